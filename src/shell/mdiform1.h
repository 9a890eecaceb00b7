#pragma once
// The multiple-document main window: menu bar, button strip, side panel,
// the workspace of child windows and the shared file dialog.
//
// Other windows reach it through MDIForm1::instancia() and use:
//  - the side panel's controls below (public, named as the window names them);
//  - AbrirDisenador: a new designer as a titled child window in front;
//  - mostrarHija: any window as a child of the workspace;
//  - OrdenarVentanas / Arrange: the Window menu's arrangements;
//  - the public handlers (mnuayuda_Click, mnuFlotante_Click, MDIForm_Click,
//    the New items through NuevoCircuito, the guide editor through
//    AbrirEditorGuia).
#include "platform/commondialog.h"
#include "platform/eventos.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace shell {

// A line control: drawn from (x1, y1) to (x2, y2), twips of its container.
class Linea : public QWidget {
public:
    Linea(QWidget* padre, const QString& nombre, int x1, int y1, int x2, int y2, const QColor& color);
    QColor color;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint desde_, hasta_;
};

// One row of the circuit table of the File menu.
struct Circuito {
    const char* nuevo;   // New item ("uno" ... "trece"; "" for the open-only rows)
    const char* abrir;   // Open item ("" when the New item has none)
    const char* clase;   // designer window class
    const char* es;      // Spanish title, leading blanks included
    const char* en;      // English title
};
// The thirteen New rows, then the three common-emitter open items.
const std::vector<Circuito>& tablaCircuitos();

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    MDIForm1();
    ~MDIForm1() override;

    // The default instance.
    static MDIForm1* instancia();
    static MDIForm1* siExiste();

    QMdiArea* mdi() const { return mdi_; }
    // A menu item (or submenu's item) by its name, e.g. "mnuFile(1)".
    QAction* item(const QString& nombre) const;
    QMenu* menu(const QString& nombre) const;
    // What an item does when clicked (replaces any earlier action).
    void alPulsar(const QString& nombre, std::function<void()> f);
    // Clicks an item as the student would.
    void pulsar(const QString& nombre);

    // The shared file dialog of the designers.
    plat::CommonDialog CommonDialog1;

    // ---- Furniture: the strip, the side panel and its controls ----
    // Positions in twips (plat::moverTw) relative to the container.
    QWidget* Picture14 = nullptr;  // button strip, top-attached
    QFrame* SSPanel1 = nullptr;    // side panel, top-attached below the strip
    // Picture boxes of the side panel: a pixmap shown at the top-left corner,
    // unscaled (setPixmap). Picture2 is the left column and has no picture.
    QLabel* Picture1 = nullptr;   // class B power stage
    QLabel* Picture2 = nullptr;   // left column
    QLabel* Picture3 = nullptr;   // simple differential pair
    QLabel* Picture4 = nullptr;   // class B Darlington
    QLabel* Picture5 = nullptr;   // common-base stages (holds Label22)
    QLabel* Picture6 = nullptr;   // constant-current source
    QLabel* Picture7 = nullptr;   // compound differential pair (holds Label20, Label18)
    QLabel* Picture8 = nullptr;   // phase splitter
    QLabel* Picture9 = nullptr;   // class A power stage
    QLabel* Picture10 = nullptr;  // common collector
    QLabel* Picture11 = nullptr;  // class A Darlington
    QLabel* Picture12 = nullptr;  // current-feedback common emitter
    QLabel* Picture13 = nullptr;  // voltage-feedback common emitter
    QLabel* Picture15 = nullptr;  // common emitter, emitter fully bypassed
    QLabel* Picture16 = nullptr;  // common emitter, emitter partly bypassed
    // Labels of the left column Picture2.
    QLabel* Label1 = nullptr;   // description
    QLabel* Label21 = nullptr;  // proverb
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label33 = nullptr;
    // Labels inside circuit pictures.
    QLabel* Label18 = nullptr;  // in Picture7
    QLabel* Label20 = nullptr;  // in Picture7
    QLabel* Label22 = nullptr;  // in Picture5
    // Title labels on the panel itself.
    QLabel* Label35 = nullptr;  // program title
    QLabel* Label2 = nullptr;   // credits
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    std::array<Linea*, 2> Line1{};
    Linea* Line2 = nullptr;

    // Picture1 ... Picture13 by number (1 to 13), Picture15 and Picture16 too.
    QLabel* picture(int n) const;

    // ---- Load, layout, activation and language ----
    void MDIForm_Load();
    void MDIForm_Activate();
    void MDIForm_Resize();
    void MDIForm_MouseDown(int Button);
    void MDIForm_Click();
    void mnuIng_Click();
    void mnuEsp_Click();
    void mnuLenguaje_Click(int Index);
    // Re-applies captions of the current language to every menu item and the window.
    void aplicarCaptions();
    // The window's caption as the program set it last: the proverb, or what
    // a mouse-over of the strip or the gallery put there. While a child is
    // maximised the title bar shows "caption - [child]"; the program always
    // reads its own caption from here, never back from the title bar.
    const QString& Caption() const { return caption_; }
    void ponerCaption(const QString& caption);

    // ---- Exit ----
    void MDIForm_Unload();
    void mnuSalir2_Click();
    // False when the settings could not be written (the student was told).
    bool GuardarPredeterminados();
    // Asks the exit question and, on Yes, closes every child window (each
    // may ask to save and cancel). True when the program ended.
    bool MDIForm_QueryUnload();
    // Closes every child window in turn; false as soon as one refuses (a
    // designer whose save question was answered with Cancel).
    bool cerrarHijas();

    // ---- Child windows ----
    // Shows a window as the active child of the workspace, in front of the
    // others. A window that puts itself into the workspace when shown keeps
    // its own frame; any other gets one that closes it (its close handler
    // may refuse) and unloads with it, and that goes away when the window
    // unloads itself. Returns the frame (nullptr if the window went away).
    QMdiSubWindow* mostrarHija(QWidget* w);
    // The frame of a child window, or nullptr.
    static QMdiSubWindow* marcoDe(QWidget* w);
    // Closes (unloads) a window: through its frame when it is a child.
    // False when its close handler refused.
    static bool Descargar(QWidget* w);
    // The frame of the child the student sees in front: the workspace's
    // active child, or while none is (a dialog or another program holds the
    // activation), the topmost child shown, or with every child shown
    // minimised the one used last; nullptr when no child is shown.
    QMdiSubWindow* marcoAlFrente() const;
    // That child's own window (the widget inside the frame), or nullptr.
    QWidget* hijaActiva() const;
    // The size a child's frame was designed with: its size when it was first
    // shown in normal state (an invalid size before that). No arrangement
    // makes a window smaller than this.
    static QSize tamanoDisenado(const QMdiSubWindow* sw);
    // Moves a child in normal state that reaches past the visible workspace
    // back inside it, as far as its size lets it (its top-left corner stays
    // visible). Every child is checked so each time it is shown. A child
    // shown maximised or minimised before it ever stood in the workspace (a
    // new child the workspace maximises because its active child is) gets
    // the place it comes back to fitted so instead.
    void meterEnArea(QMdiSubWindow* sw);

    // ---- File menu ----
    // A new window of a designer class as a child: shown (which makes it the
    // active child), captioned with the title of the current language,
    // brought to the front (the gallery's openers pass alFrente false to
    // skip that step), the main window maximised. nullptr (and nothing
    // visible) while the class is not built.
    QWidget* AbrirDisenador(const QString& clase, const QString& tituloEs, const QString& tituloEn,
                            bool alFrente = true);
    // The New item of the circuit table ("uno" ... "trece"), as the strip
    // and the gallery use them.
    QWidget* NuevoCircuito(const QString& itemNuevo, bool alFrente = true);
    // An Open item ("unoB" ... "treceB", "mnuEmisor", "mnuDesac", "MnuParc").
    void AbrirCircuito(const QString& itemAbrir);
    // 0 Open (nothing), 1 Save, 2 Save as, 3 Close, on the active child.
    void mnuFile_Click(int Index);

    // ---- Window menu ----
    enum Arreglo : int { vbCascade = 0, vbTileHorizontal = 1, vbTileVertical = 2, ninguno = -1 };
    // Arranges the child windows that are neither hidden nor minimised (the
    // check marks are not touched); a maximised child is restored first.
    // Cascade moves each window down and right of the one behind it and keeps
    // its size, never below its designed size. The tiles give each window
    // its own band of the workspace, side by side: a designer or an editor
    // takes its band as it is and shows what fits of it; the transistor
    // pictures, the launcher and the find windows keep their designed size.
    // Every arrangement leaves free the rows at the bottom where the
    // minimised windows lie. No window starts outside the workspace.
    void Arrange(int arreglo);
    void mnuCas_Click();
    void mnuHoriz_Click();
    void mnuVert_Click();
    // Arranges the child windows by the Window item that carries the check
    // mark (Cascade, Horizontal, Vertical, tested in that order). With none
    // checked, arranges `sinMarca` (ninguno: nothing) and puts the check
    // mark on the item of `marcar` (ninguno: none). Callers:
    //   Tools, Edit and the strip's editor button: (vbTileHorizontal, vbCascade)
    //   Help, Project and the designers' guide icons: (vbCascade, vbCascade)
    //   the designers' report icons: (vbTileVertical, vbTileVertical)
    //   windows that arrange nothing without a mark: (ninguno, ninguno)
    void OrdenarVentanas(int sinMarca, int marcar);

    // ---- Tools, Options and Help ----
    void mnuEdit_Click();
    // The steps of Tools, Edit with the Spanish guide given (the strip's
    // editor button passes "guia2.Lab"); the English guide is always
    // "Feedback current.Lab".
    void AbrirEditorGuia(const QString& guiaEspanol);
    void mnuImpor_Click();
    void mnuBaja_Click();
    void mnuFlotante_Click();
    void mnuOp_Click();
    void mnuScreen_Click(int Index);
    void mnuayuda_Click();
    void mnuAcerca_Click();
    void mnuActu_Click();
    void mnuProy_Click();
    void mnudise_Click();

    plat::ModeloEventos ev{this};

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void construirMenus();
    void construirPanel();
    void conectarComandos();
    void ubicarMarco();
    void ocultarPanelSobre(std::initializer_list<QLabel*> antes);
    void vigilarHija(QObject* hija);
    // A child restored from maximised or minimised gets back its place.
    void volverASuLugar(QMdiSubWindow* sw);
    QString caption_;
    QWidget* marco_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    std::map<QString, QAction*> items_;
    std::map<QString, QMenu*> menus_;
    std::map<QString, std::function<void()>> acciones_;
    bool terminando_ = false;
    bool volviendoDeDialogo_ = false;
};

} // namespace shell
