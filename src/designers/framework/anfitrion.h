#pragma once
// The shell as the designer framework sees it: every service of the main
// window and of the shared windows that a designer window uses, behind one
// interface. The shell installs its own host as the program starts
// (src/shell/anfitrion_principal.cpp); the framework's tests install a small
// fake one and need no main window.
//
// Nothing in the framework names the main window, the gallery or the topic
// help window's controls: it asks the host.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QMdiArea;
class QWidget;

namespace plat { class CommonDialog; }
namespace editores { class EditorTexto; }

namespace disenos {

// A tool window the student asks for (the resistor table, the temperature
// converter, the calculator, the topic help) opens beside the control that
// asked for it and covers neither that control nor the box the student is
// filling (the one that holds the focus at that moment) nor the box the
// student fills next nor the help balloons of the asking window.
struct Junto {
    const QWidget* pidio = nullptr;
    const QWidget* foco = nullptr;
    const QWidget* siguiente = nullptr;
    std::vector<const QWidget*> globos;  // those that show at the moment count
};

// What the topic help window is to show for the field help.
struct PaginaTema {
    enum class Donde {
        Pista,          // the Spanish hint box, under the topic button
        PistaEnRotulo,  // the English hint label, under the topic button
        PaginaInglesa,  // the window's own English page
    };
    Donde donde = Donde::Pista;
    bool titulada = false;  // the window is captioned " Ayuda"
    // The topic button's caption and the hint; none: both keep what they
    // showed before (no box is marked).
    std::optional<QString> clave, pista;
    // The box the help is for: the window opens beside it.
    Junto junto;
};

// How the workspace arranges its windows (the Window menu's items).
// Ninguno: as ordenarVentanas's choice with no item checked, the windows
// stay where they are and no item is checked.
enum class Arreglo { Cascada, Horizontal, Vertical, Ninguno };

class Anfitrion {
public:
    virtual ~Anfitrion() = default;

    // The workspace designer windows are shown in; nullptr: none, a designer
    // window is then a window of its own.
    virtual QMdiArea* area() = 0;
    // The main window's side panel and its button strip, which a designer
    // keeps out of the way.
    virtual void ocultarPanel() = 0;
    virtual void ocultarBarra() = 0;
    // The gallery window while it exists, else nullptr.
    virtual QWidget* galeria() = 0;
    // The program's one open and save dialog.
    virtual plat::CommonDialog& dialogoArchivos() = 0;
    // Arranges the workspace as the checked Window menu item says; with
    // none checked, as sinMarca says, and checks that item.
    virtual void ordenarVentanas(Arreglo sinMarca) = 0;
    // Checks the Window menu item of an arrangement (the one the next
    // ordering follows) without arranging anything.
    virtual void marcarArreglo(Arreglo a) = 0;
    // The general help (the Help menu's command).
    virtual void ayudaGeneral() = 0;
    // A tool window by class ("Form14", "Form22", "Calculator"), its default
    // window, shown beside the control that asked for it (colocarJunto);
    // nullptr for a class that is not built.
    virtual QWidget* mostrarJunto(const QString& clase, const Junto& junto);
    // The topic help window: shown with a page (beside its box), or closed.
    virtual void mostrarTema(const PaginaTema& p) = 0;
    virtual void cerrarTemas() = 0;
    // More of the topic help window (loaded hidden when it is not yet):
    // its topic button shown; its height set (twips); the bootstrapping
    // page shown with the bootstrapped stage's drawing, beside the control
    // that asked for it. A host without the window does nothing.
    virtual void mostrarBotonTemas() {}
    virtual void alturaTemas(int altoTw) { (void)altoTw; }
    virtual void temaBootstrap(const Junto& junto) { (void)junto; }
    // Pops up one of the main window's menus (by its objectName, "mnuOp")
    // at the mouse. A host without a main window does nothing.
    virtual void menuEmergente(const QString& nombre) { (void)nombre; }
    // The report editor of the current language (created on first use).
    virtual editores::EditorTexto* editorInformes() = 0;
    // Window classes by name: a new window; the default window (created
    // hidden on first use); the default window only if it exists. nullptr
    // for a class that is not built.
    virtual QWidget* nuevaVentana(const QString& clase) = 0;
    virtual QWidget* ventana(const QString& clase) = 0;
    virtual QWidget* ventanaSiExiste(const QString& clase) = 0;
    // The main window's width (pixels), which some help boxes align to;
    // nullopt when there is none.
    virtual std::optional<int> anchoPrincipal() { return std::nullopt; }
};

// Where a tool window's frame of size `marco` stands beside the rectangle
// `pidio`, inside `zona` (all global coordinates; the result is the frame's
// top-left corner). First, in the room the designers leave: the nearest
// place to the right of `pidio`, level with its top (plat::lugarLibre,
// platform/lugares.h), that keeps a small gap from `pidio` and from each of
// `cajas` (the boxes the student fills) and covers none of `disenadores`
// (the designer windows), `ventanas` (the other tool windows) and `globos`
// (the help balloons shown). Where the screen has no such place, over the
// designers: one that keeps that gap from the boxes and covers no balloon
// and none of the windows, covering the least of `aLaVista` (what the
// designers show to read or click: texts, boxes, icons, buttons; where it
// can, none), the nearest of those; where every place covers one of those
// windows, the one that keeps clear of the boxes and the balloons and
// covers the least of the windows (the nearest of those); else the one
// that covers least of the boxes and the balloons.
QPoint lugarJunto(const QSize& marco, const QRect& pidio, const std::vector<QRect>& cajas, const QRect& zona,
                  const std::vector<QRect>& ventanas = {}, const std::vector<QRect>& disenadores = {},
                  const std::vector<QRect>& globos = {}, const std::vector<QRect>& aLaVista = {});

// Puts a top-level window (shown or about to be) beside the control that
// asked for it, by lugarJunto: inside that control's screen, below the menu
// bar of the control's window, clear of the box being filled and the next
// one and of the asking window's balloons, in the room the workspace's
// windows (or the asking window, when it stands alone) leave free where
// the screen has it, else where they show nothing to read or click, and,
// where it can, clear of the program's other top-level windows. While
// the window stays open it keeps clear: when it changes size and then
// leaves that zone or covers one of those controls, it is placed again.
// Without a control nothing moves.
void colocarJunto(QWidget* herramienta, const Junto& junto);

// Puts a top-level window with a place of its own (the guide editor a
// designer opens) beside the control that asked for it, in the room the
// designers leave on the screen, as colocarJunto's first choice (once: it
// does not follow the window after); where the screen has no such room the
// window keeps its own place.
void colocarEnLibre(QWidget* ventana, const Junto& junto);

// The installed host.
Anfitrion& anfitrion();
// Installs a host and returns the one it replaces (a test puts it back).
Anfitrion* ponerAnfitrion(Anfitrion* a);

} // namespace disenos
