/*
 * Builds a file request from the dialog's properties and turns the chosen path into FileName and
 * FileTitle; colour and font requests go straight through with Color and Fuente. Each show holds a
 * Preguntando so the dialog belongs to Propietaria's window, with a window check before and after
 * it.
 */
#include "platform/commondialog.h"

#include "platform/guardia.h"

#include <QFileInfo>

namespace plat {

bool CommonDialog::mostrar(bool guardar) {
    PedidoArchivo p;
    p.guardar = guardar;
    p.titulo = DialogTitle;
    p.filtro = Filter;
    p.indiceFiltro = FilterIndex;
    p.carpetaInicial = InitDir;
    // Only the name part of an earlier FileName fills the name field: "/home/x/b.txt" gives
    // "b.txt".
    p.nombreInicial = QFileInfo(FileName).fileName();
    p.confirmarSobrescribir = guardar && (Flags & cdlOFNOverwritePrompt);
    p.debeExistir = !guardar && (Flags & cdlOFNFileMustExist);
    comprobarVentana();
    const Preguntando pregunta(Propietaria);
    auto r = dialogos().archivo(p);
    comprobarVentana();
    // An empty path counts as a cancel too, and clears both results.
    if (!r || r->isEmpty()) {
        FileName.clear();
        FileTitle.clear();
        return false;
    }
    FileName = *r;
    FileTitle = QFileInfo(*r).fileName();
    return true;
}

bool CommonDialog::ShowOpen() { return mostrar(false); }
bool CommonDialog::ShowSave() { return mostrar(true); }

bool CommonDialog::ShowColor() {
    comprobarVentana();
    const Preguntando pregunta(Propietaria);
    auto r = dialogos().color(Color);
    comprobarVentana();
    if (!r) return false;
    Color = *r;
    return true;
}

bool CommonDialog::ShowFont() {
    comprobarVentana();
    const Preguntando pregunta(Propietaria);
    auto r = dialogos().fuente(Fuente);
    comprobarVentana();
    if (!r) return false;
    Fuente = *r;
    return true;
}

} // namespace plat
