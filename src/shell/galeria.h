#pragma once
// The gallery of possible designs: a small tool window with one picture
// button per circuit family, the two bypassed variants of the common-emitter
// stage, the lettered button and the guide-editor button. Pointing at a
// button describes the circuit on the main window's side panel; clicking
// opens a designer. Closing it ends the program (after every open designer
// has had its chance to save).
#include "platform/eventos.h"
#include "platform/propias.h"
#include "shell/tira.h"

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <array>
#include <vector>

class QTimer;

namespace shell {

// Where a window of size `tam` stands nearest to `deseado` inside `zona`
// without covering any rectangle of `ocupado` (the texts) or of `dibujo`
// (the drawings; all global coordinates): `deseado` itself when it covers
// none of them, inside the zone or not; else the nearest place inside the
// zone that covers none; else the place inside the zone that covers no
// text and the least of the drawing, the nearest of those; else the one
// that covers the least of the texts.
QPoint lugarLibre(const QSize& tam, const QPoint& deseado, const QRect& zona, const std::vector<QRect>& ocupado,
                  const std::vector<QRect>& dibujo = {});

// What the gallery must leave in sight, in global coordinates: in every
// shown window of the program (whichever stands in front, so that clicking
// another window never moves the gallery) and in the main window's strip
// and side panel, the texts the student reads or types in, the buttons, the
// scroll bars, the menu bars and the title bars. A label that keeps its text
// clear of the gallery by itself counts with the whole of its text laid out
// in its whole rectangle. The texts a circuit picture writes are texts.
// The side panel's drawing is left out: it keeps clear of the gallery with
// the labels it carries. With `dibujo`, what the circuit pictures of those
// windows draw (each symbol, each wire) and their other pictures go there:
// the gallery covers a drawing before a text.
// With `cerca` (where the gallery would stand), only the windows (and parts
// of the main window) that reach into it are looked at, and a label that
// keeps its text clear is left out while its whole text fits beside it.
std::vector<QRect> loQueNoTapa(const QWidget* galeria, const QRect& cerca = {}, std::vector<QRect>* dibujo = nullptr);

class Form16 : public plat::VentanaPropia {
    Q_OBJECT
public:
    Form16();
    ~Form16() override;

    std::array<BotonImagen*, 12> imgButton{};
    std::array<Marco*, 13> Shape1{};
    BotonImagen* Image1 = nullptr;  // the electrolytic capacitor: fully bypassed stage
    QLabel* image2 = nullptr;       // thumbnail of the partly bypassed stage
    QLabel* lblButton = nullptr;
    BotonImagen* Image29 = nullptr;

    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_MouseMove();
    void imgButton_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void imgButton_MouseDown(int Index);
    void imgButton_MouseUp(int Index);
    void imgButton_Click(int Index);
    void Image1_MouseMove();
    void image2_MouseMove();
    void Image1_Click();
    void image2_Click();
    void lblButton_MouseMove();
    void lblButton_MouseDown();
    void lblButton_MouseUp();
    void lblButton_Click();
    void Image29_MouseMove();
    void Image29_Click();
    // The exit question; true when the program ended.
    bool Form_QueryUnload();
    void GuardarPredeterminados();

    // Descriptions on the side panel (index 0..11) and the empty panel.
    void PresentarCircuito(int Index, int Button = 0, int Shift = 0, double X = 0, double Y = 0);
    void TodosLosCircuitos(int Button = 0, int Shift = 0, double X = 0, double Y = 0);

    void NuevoDiferencialSimple();
    void NuevoDiferencialCompuesto();
    void NuevoBaseComun();
    void NuevoFuenteCorriente();
    void NuevoParafase();
    void NuevoColectorComun();
    void NuevoClaseADarlington();
    void NuevoClaseASimple();
    void NuevoClaseB();
    void NuevoClaseBDarlington();
    void NuevoEmisorComun();

    // Where the gallery stands while it is shown: where it is, as long as
    // that covers nothing the student reads or clicks in the program's
    // windows and none of their drawings (loQueNoTapa); when it would, at
    // the place nearest to its own place (where it was built, or where the
    // student last put it) that covers nothing, inside the main window's
    // client area; where there is none, at one that covers no text and the
    // least of the drawings (lugarLibre). It looks again
    // whenever the program's windows or their controls show, hide, move,
    // change size or text, and when an editor's text or view changes; which
    // window is active does not move it.
    void apartarse();

    // The lock that tells whether another copy of the program runs for the
    // same user. Tests point it elsewhere; the first gallery of a run takes
    // it for the run. An empty path means this user's own lock.
    static void usarCandado(const QString& ruta);
    static QString rutaCandadoDelUsuario();
    static bool otraInstanciaEnMarcha();

    plat::ModeloEventos ev{this};

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void descripcionDesacoplo(int cual);
    void abrir(const char* itemNuevo, bool ocultarPanel);
    void apartarseLuego();
    // Whether a window manager is still to frame the gallery (it then looks
    // again a moment later).
    bool sinMarcoAun();
    int esperasMarco_ = 0;
    bool cargado_ = false;
    bool terminando_ = false;
    // Its own place, and where it last stood by its own moves.
    QPoint lugarPropio_, puesto_;
    bool apartandose_ = false;
    // Once the student has let go of it: a while after its last move.
    QTimer* soltada_ = nullptr;
};

} // namespace shell
