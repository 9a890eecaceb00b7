// The shell's host of the designer windows: the main window, its workspace
// and shared dialog, the gallery, the topic help window, the report editors
// and the window registry, as disenos::Anfitrion names them.
#include "designers/framework/anfitrion.h"
#include "editors/informes.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/form21.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace shell {

namespace {

// Implements disenos::Anfitrion over MDIForm1 and the window registry. Methods that reach the main
// window through siExiste do nothing, or give nullopt, when it does not exist; the others go
// through instancia.
class Principal final : public disenos::Anfitrion {
public:
    QMdiArea* area() override { return MDIForm1::instancia()->mdi(); }
    void ocultarPanel() override {
        if (auto* m = MDIForm1::siExiste(); m && m->SSPanel1) m->SSPanel1->hide();
    }
    void ocultarBarra() override {
        if (auto* m = MDIForm1::siExiste(); m && m->Picture14) m->Picture14->hide();
    }
    QWidget* galeria() override { return ventanaPredeterminadaSiExiste(QStringLiteral("Form16")); }
    plat::CommonDialog& dialogoArchivos() override { return MDIForm1::instancia()->CommonDialog1; }

    // Any arrangement item that is already checked wins and is clicked again. Only when none is
    // checked does sinMarca choose; its item is then clicked and checked, so later calls repeat
    // it. For example, with mnuHoriz checked and sinMarca Cascada, mnuHoriz is clicked and nothing
    // more happens.
    void ordenarVentanas(disenos::Arreglo sinMarca) override {
        auto* m = MDIForm1::instancia();
        // Items are tried in this order, and the first checked one ends the call.
        for (const char* nombre : {"mnuCas", "mnuHoriz", "mnuVert"}) {
            QAction* a = m->item(QString::fromLatin1(nombre));
            if (a && a->isChecked()) {
                m->pulsar(QString::fromLatin1(nombre));
                return;
            }
        }
        // Nothing checked and Ninguno asked: the windows stay as they are.
        if (sinMarca == disenos::Arreglo::Ninguno) return;
        const QString nombre = sinMarca == disenos::Arreglo::Cascada      ? QStringLiteral("mnuCas")
                               : sinMarca == disenos::Arreglo::Horizontal ? QStringLiteral("mnuHoriz")
                                                                          : QStringLiteral("mnuVert");
        m->pulsar(nombre);
        if (QAction* a = m->item(nombre)) a->setChecked(true);
    }

    // Checks the item without clicking it, so the windows are not rearranged here.
    void marcarArreglo(disenos::Arreglo a) override {
        auto* m = MDIForm1::siExiste();
        if (!m || a == disenos::Arreglo::Ninguno) return;
        const QString nombre = a == disenos::Arreglo::Cascada      ? QStringLiteral("mnuCas")
                               : a == disenos::Arreglo::Horizontal ? QStringLiteral("mnuHoriz")
                                                                   : QStringLiteral("mnuVert");
        if (QAction* x = m->item(nombre)) x->setChecked(true);
    }

    void ayudaGeneral() override { MDIForm1::instancia()->pulsar(QStringLiteral("mnuayuda")); }

    // The page is placed beside p.junto and shown first. Then Text22, Label1 and Text23 each
    // become visible only for their own Donde value, so at most one of them shows.
    void mostrarTema(const disenos::PaginaTema& p) override {
        using D = disenos::PaginaTema::Donde;
        auto* f = plat::Predeterminada<ventanas::Form21>::obtener();
        disenos::colocarJunto(f, p.junto);
        f->show();
        if (p.titulada) f->setWindowTitle(QStringLiteral(" Ayuda"));
        f->Text22->setVisible(p.donde == D::Pista);
        f->Label1->setVisible(p.donde == D::PistaEnRotulo);
        // The English page keeps the topic button's caption.
        f->Text23->setVisible(p.donde == D::PaginaInglesa);
        // On the English page, or with no key, the button caption and the hint text keep what they
        // already held.
        if (p.donde == D::PaginaInglesa || !p.clave) return;
        f->SSCommand1->setText(*p.clave);
        // A missing hint clears the field that shows it rather than leaving old text there.
        if (p.donde == D::Pista) f->Text22->setText(p.pista.value_or(QString()));
        else f->Label1->setText(p.pista.value_or(QString()));
    }
    void cerrarTemas() override { ventanas::descargar<ventanas::Form21>(); }
    void mostrarBotonTemas() override { plat::Predeterminada<ventanas::Form21>::obtener()->SSCommand1->setVisible(true); }
    // The current width is converted to twips and passed back, so only the height changes.
    void alturaTemas(int altoTw) override {
        auto* f = plat::Predeterminada<ventanas::Form21>::obtener();
        f->ponerTamanoTw(plat::tw(f->width()), altoTw);
    }
    void temaBootstrap(const disenos::Junto& junto) override {
        auto* f = plat::Predeterminada<ventanas::Form21>::obtener();
        // The page's size first, then its place for that size, then shown:
        // a window resized as it is mapped may keep the size it was mapped
        // with (the window manager's answer to the map can come after the
        // resize), and this page was narrow and short until now.
        f->Image1->setVisible(true);
        // The size is in twips; the comment above explains why it is set before the page is placed
        // and shown.
        f->ponerTamanoTw(14475, 9285);
        disenos::colocarJunto(f, junto);
        f->show();
        f->SSCommand1->setVisible(true);
        f->SSCommand1->setText(QStringLiteral("Mas información"));
        f->Text22->setText(ventanas::Form21::TextoBootstrap());
    }
    void menuEmergente(const QString& nombre) override {
        // A name with no menu does nothing; a found menu pops up at the mouse pointer.
        if (QMenu* m = MDIForm1::instancia()->menu(nombre)) m->popup(QCursor::pos());
    }

    editores::EditorTexto* editorInformes() override { return editores::EditorInformesActual(); }

    QWidget* nuevaVentana(const QString& clase) override { return crearVentana(clase); }
    QWidget* ventana(const QString& clase) override { return ventanaPredeterminada(clase); }
    QWidget* ventanaSiExiste(const QString& clase) override { return ventanaPredeterminadaSiExiste(clase); }
    // The main window's width in pixels, or nullopt when there is no main window.
    std::optional<int> anchoPrincipal() override {
        if (auto* m = MDIForm1::siExiste()) return m->width();
        return std::nullopt;
    }
};

Principal principal;
// The comma operator lets the registration run as a namespace-scope initializer and still yield a
// bool; it runs during static initialization, in no fixed order relative to statics in other
// files.
const bool instalado = (disenos::ponerAnfitrion(&principal), true);

} // namespace

} // namespace shell
