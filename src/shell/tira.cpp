/*
 * Builds and drives the main window's button strip. Tira's constructor creates the picture buttons
 * listed in kLugares, the lettered label, the editor button, the hint label and fourteen frames
 * inside Picture14. It hooks each control's mouse events through m->ev to a handler, passing the
 * button's index. Hover handlers clear every frame, then outline one frame and show a hint;
 * pressing hides the frame and borders the control, and releasing undoes both. Clicks open a new
 * circuit, the Form7 default window, the import command or the guide editor, and construirTira
 * builds at most one Tira per window.
 */
#include "shell/tira.h"

#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/presentacion.h"
#include "shell/registro.h"

#include <QApplication>
#include <QPainter>

namespace shell {

// ---- Frames and picture buttons ----

Marco::Marco(QWidget* padre) : QWidget(padre) {
    // Frames are raised above the buttons, so they must let mouse events fall through to the
    // buttons beneath them. With no system background, only the border is painted.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

// When the frame is transparent, paintEvent draws nothing, whatever colour is stored.
void Marco::ponerBorde(bool transparenteA, const QColor& colorA) {
    transparente = transparenteA;
    color = colorA;
    update();
}

// Changes only the colour, so a transparent frame stays invisible until ponerBorde makes it solid.
void Marco::ponerColor(const QColor& c) {
    color = c;
    update();
}

void Marco::paintEvent(QPaintEvent*) {
    if (transparente) return;
    QPainter p(this);
    p.setPen(QPen(color, 1));
    // The adjusted rectangle keeps the one-pixel line inside the widget: a 20-pixel-wide frame
    // draws from x=0 to x=19.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

BotonImagen::BotonImagen(QWidget* padre, esquema::Icono icono) : QWidget(padre), icono_(icono) {}

void BotonImagen::setBorde(bool b) {
    borde_ = b;
    update();
}

void BotonImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The icon is inset by 1.5 on each side so it does not overlap the border line drawn when
    // borde_ is set.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    esquema::pintarIcono(p, icono_, r);
    if (borde_) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Read from the application palette on every call.
QColor colorResalte() { return QApplication::palette().color(QPalette::Light); }

// ---- The strip ----

namespace {

// One place on the strip. indice keys imgButton and chooses the icon; left and ancho go to
// plat::moverTw with top 0 and height 300.
struct Lugar {
    int indice;
    int left, ancho;        // the button
    int marco;              // its frame's Left
    const char* itemNuevo;  // the File, New item it opens ("" for none)
};

// No entry uses index 12, because that place belongs to lblButton. Index 13 is the import button
// at 8400.
const Lugar kLugares[] = {
    {0, 30, 345, 0, "uno"},        {1, 420, 345, 450, "Dos"},     {2, 810, 300, 750, "tres"},
    {3, 1140, 345, 1110, "cuatro"}, {4, 1500, 345, 1470, "cinco"}, {5, 1890, 345, 1860, "seis"},
    {6, 2250, 345, 2220, "siete"}, {7, 2580, 345, 2580, "ocho"},  {8, 2970, 345, 2910, "nueve"},
    {9, 3300, 345, 3270, "diez"},  {10, 3660, 345, 3630, "once"}, {11, 3995, 300, 3995, ""},
    {13, 8400, 300, 4380, ""},
};

// Searches the places in order. An unlisted index yields the empty string, as does a place whose
// itemNuevo is empty.
const char* itemNuevo(int indice) {
    for (const auto& l : kLugares)
        if (l.indice == indice) return l.itemNuevo;
    return "";
}

} // namespace

// Parenting the Tira to Picture14 ties its lifetime to the strip and lets tiraDe find it by object
// name.
Tira::Tira(MDIForm1* m) : QObject(m->Picture14), m_(m) {
    setObjectName(QStringLiteral("tira"));
    QWidget* franja = m->Picture14;
    auto& ev = m->ev;
    for (const auto& l : kLugares) {
        auto* b = new BotonImagen(franja, esquema::iconoDeBoton(l.indice));
        b->setObjectName(QStringLiteral("imgButton(%1)").arg(l.indice));
        plat::moverTw(b, l.left, 0, l.ancho, 300);
        imgButton[l.indice] = b;
        // Each lambda captures its own copy of the index.
        const int i = l.indice;
        auto& h = ev.on(b);
        h.MouseMove = [this, i](int Button, int Shift, double X, double Y) { imgButton_MouseMove(i, Button, Shift, X, Y); };
        h.MouseDown = [this, i](int, int, double, double) { imgButton_MouseDown(i); };
        h.MouseUp = [this, i](int, int, double, double) { imgButton_MouseUp(i); };
        h.Click = [this, i] { imgButton_Click(i); };
    }
    lblButton = new QLabel(franja);
    lblButton->setObjectName(QStringLiteral("lblButton"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(12);
    f.setBold(true);
    lblButton->setFont(f);
    plat::moverTw(lblButton, 4380, 0, 345, 300);
    auto& hl = ev.on(lblButton);
    lblButton->setText(QStringLiteral(" T"));
    hl.MouseMove = [this](int, int, double, double) { lblButton_MouseMove(); };
    hl.MouseDown = [this](int, int, double, double) { lblButton_MouseDown(); };
    hl.MouseUp = [this](int, int, double, double) { lblButton_MouseUp(); };
    hl.Click = [this] { lblButton_Click(); };

    // Image29 gets only hover and click handlers, so it never shows a pressed border.
    Image29 = new BotonImagen(franja, esquema::Icono::Editor);
    Image29->setObjectName(QStringLiteral("Image29"));
    plat::moverTw(Image29, 7800, 0, 375, 300);
    auto& he = ev.on(Image29);
    he.MouseMove = [this](int, int, double, double) { Image29_MouseMove(); };
    he.Click = [this] { Image29_Click(); };

    Label6 = new QLabel(franja);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    plat::moverTw(Label6, 4680, 0, 3255, 255);
    ev.on(Label6);
    Label6->hide();

    // Frames: one per button place, over the buttons but never in the mouse's way.
    const int lefts[14] = {0, 450, 750, 1110, 1470, 1860, 2220, 2580, 2910, 3270, 3630, 3995, 4350, 4380};
    // Frame i lines up with place i. Shape1[12] sits at 4350 for lblButton, and Shape1[1] is 30
    // lower and shorter. raise() puts each frame above the buttons, which were created before it.
    for (int i = 0; i < 14; ++i) {
        Shape1[static_cast<size_t>(i)] = new Marco(franja);
        Shape1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        if (i == 1) plat::moverTw(Shape1[1], lefts[i], 30, 345, 255);
        else plat::moverTw(Shape1[static_cast<size_t>(i)], lefts[i], 0, 345, 300);
        Shape1[static_cast<size_t>(i)]->raise();
    }
    ev.on(franja).MouseMove = [this](int, int, double, double) { Picture14_MouseMove(); };
    // The strip may already be on screen: its new controls show themselves.
    for (auto& [i, b] : imgButton) b->show();
    for (auto* s : Shape1) s->show();
    lblButton->show();
    Image29->show();
}

void Tira::imgButton_MouseMove(int Index, int Button, int Shift, double X, double Y) {
    // First every frame turns transparent while keeping its colour, so at most one is visible. For
    // example, hovering over index 3 leaves only Shape1[3] solid, in the highlight colour.
    for (auto* s : Shape1) s->ponerBorde(true, s->color);
    if (Index >= 0 && Index < 14) Shape1[static_cast<size_t>(Index)]->ponerBorde(false, colorResalte());
    // Indexes 0 to 11 go to PresentarCircuito. Index 13 replaces SSPanel1 with the Import hint in
    // Label6.
    if (Index >= 0 && Index <= 11) {
        PresentarCircuito(Index, Button, Shift, X, Y);
    } else if (Index == 13) {
        m_->SSPanel1->hide();
        Label6->show();
        Label6->setText(plat::L("Importar", "Import"));
    }
}

void Tira::imgButton_MouseDown(int Index) {
    // find is used instead of operator[] so that an index without a button adds no null entry to
    // the map.
    if (auto it = imgButton.find(Index); it != imgButton.end()) it->second->setBorde(true);
    // The frame stays hidden while the button is pressed, leaving only the button's own border;
    // imgButton_MouseUp restores both.
    if (Index >= 0 && Index < 14) Shape1[static_cast<size_t>(Index)]->hide();
}

void Tira::imgButton_MouseUp(int Index) {
    if (Index >= 0 && Index < 14) Shape1[static_cast<size_t>(Index)]->show();
    if (auto it = imgButton.find(Index); it != imgButton.end()) it->second->setBorde(false);
}

void Tira::imgButton_Click(int Index) {
    // Indexes 0 to 10 open a new circuit named by that place's item. Index 11 opens Form7 only if
    // it is registered, and index 13 imports.
    if (Index >= 0 && Index <= 10) {
        m_->NuevoCircuito(QString::fromUtf8(itemNuevo(Index)));
    } else if (Index == 11) {
        // The default window is created hidden on first use, so it has to be shown, raised and
        // activated here.
        if (QWidget* w = ventanaPredeterminada(QStringLiteral("Form7"))) {
            w->show();
            w->raise();
            w->activateWindow();
        }
    } else if (Index == 13) {
        m_->mnuImpor_Click();
    }
}

void Tira::lblButton_MouseMove() {
    // Pictures that picture() returns as nullptr are skipped.
    for (int n = 1; n <= 13; ++n)
        if (QLabel* p = m_->picture(n)) p->hide();
    m_->Label1->hide();
    m_->SSPanel1->show();
    // Frames 0 to 12 turn transparent; Shape1[13] is left as it is.
    for (int i = 0; i <= 12; ++i) Shape1[static_cast<size_t>(i)]->ponerBorde(true, Shape1[static_cast<size_t>(i)]->color);
    // The frame of the lettered button takes the colour but stays transparent.
    Shape1[12]->ponerColor(colorResalte());
}

void Tira::lblButton_MouseDown() {
    // A box frame on the label stands in for the pressed border that BotonImagen draws.
    lblButton->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1[12]->hide();
}

void Tira::lblButton_MouseUp() {
    lblButton->setFrameStyle(QFrame::NoFrame);
    Shape1[12]->show();
}

void Tira::lblButton_Click() {
    // Buttons and frames line up again, in this order.
    const std::pair<int, int> orden[] = {{0, 30},    {4, 1470},  {5, 1860},  {2, 750},  {3, 1110}, {9, 3270},
                                         {8, 2910},  {7, 2550},  {6, 2250},  {1, 390},  {10, 3630}, {11, 3990}};
    // Each pair gives a button index and its new left. The frames of the same indexes then get the
    // same lefts, so buttons and frames move together; button 13 does not move.
    for (const auto& [i, left] : orden) ponerLeft(imgButton[i], left);
    ponerLeft(lblButton, 4350);
    for (const auto& [i, left] : orden) ponerLeft(Shape1[static_cast<size_t>(i)], left);
    ponerLeft(Shape1[12], 4350);
    // Indexes 0 to 11 all have buttons from kLugares, so operator[] adds no entries.
    for (int i = 0; i <= 11; ++i) imgButton[i]->show();
    // The strip's own Top (270) is left to the window's layout, which keeps
    // it attached to the top edge.
}

void Tira::Image29_MouseMove() {
    Label6->show();
    Label6->setText(plat::L("Editor", "Edit"));
}

void Tira::Image29_Click() { m_->AbrirEditorGuia(QStringLiteral("guia2.Lab")); }

// Moving over the bare strip clears both hints, while the frames keep the state the last hover
// left.
void Tira::Picture14_MouseMove() {
    Label6->hide();
    m_->SSPanel1->hide();
}

Tira* construirTira(MDIForm1* m) {
    // Returns the existing strip if there is one, so repeated calls build the controls only once.
    if (Tira* t = tiraDe(m)) return t;
    return new Tira(m);
}

Tira* tiraDe(const MDIForm1* m) {
    if (!m || !m->Picture14) return nullptr;
    // Matches only a Tira parented directly to Picture14 under the object name set in its
    // constructor.
    return m->Picture14->findChild<Tira*>(QStringLiteral("tira"), Qt::FindDirectChildrenOnly);
}

} // namespace shell
