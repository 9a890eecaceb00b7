#pragma once
// The common dialog: one object with the properties the windows set before
// each use (title, filter, initial folder, flags) and the results they read
// after it (full path and file title). A cancelled dialog answers false and
// clears the file name, so the name of an earlier use is never handed back.
#include "platform/dialogos.h"

#include <QString>

namespace plat {

class CommonDialog {
public:
    // Flags as the classic component numbers them.
    enum : int { cdlOFNOverwritePrompt = 0x2, cdlOFNHideReadOnly = 0x4, cdlOFNPathMustExist = 0x800,
                 cdlOFNFileMustExist = 0x1000 };

    QString DialogTitle;
    QString Filter;
    int FilterIndex = 1;
    QString InitDir;
    QString FileName;    // full path of the last accepted use
    QString FileTitle;   // its file name without folder
    int Flags = 0;
    unsigned Color = 0;
    PedidoFuente Fuente;
    // The window the dialogs belong to (nullptr: the main window).
    QWidget* Propietaria = nullptr;

    // True when the student chose a file.
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();
    bool ShowFont();

private:
    bool mostrar(bool guardar);
};

} // namespace plat
