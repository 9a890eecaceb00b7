/*
 * Builds the analysis sheet window. A bold, raised title line runs across the top. Four
 * oscilloscope pictures sit on the same rectangle at the left, and only image2 starts visible. A
 * hidden text label covers that same rectangle, and a label at the right starts with a placeholder
 * text. Closing the window unloads it through descargarDesdeDentro.
 */
#include "windows/form6.h"

#include "platform/idioma.h"
#include "shell/registro.h"
#include "windows/comun.h"
#include "windows/dibujos.h"

#include <QCloseEvent>

namespace ventanas {

namespace {
const shell::Registro<Form6> registroForm6("Form6");

// Each picture is a Pintura that repaints through pintarOsciloscopio inside a rectangle inset by 2
// on every side. All four get the same rectangle (120, 600, 4200, 3300), so which one is seen
// depends only on which are shown.
QWidget* osciloscopio(QWidget* padre, const char* nombre, Traza traza, const char* leyenda) {
    auto* w = new Pintura(
        [traza, leyenda](QPainter& p, const QRectF& r) {
            pintarOsciloscopio(p, r.adjusted(2, 2, -2, -2), traza, QString::fromUtf8(leyenda));
        },
        padre);
    w->setObjectName(QString::fromUtf8(nombre));
    plat::moverTw(w, 120, 600, 4200, 3300);
    return w;
}
} // namespace

Form6::Form6() : plat::VentanaPropia(plat::Propia::Herramienta) {
    setObjectName(QStringLiteral("Form6"));
    setFixedSize(plat::px(9000), plat::px(4200));
    SSPanel1 = nuevaEtiqueta(this, QStringLiteral("SSPanel1"), QString(), 0, 0, 9000, 480);
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setAlignment(Qt::AlignCenter);
    QFont f = SSPanel1->font();
    f.setBold(true);
    SSPanel1->setFont(f);
    image2 = osciloscopio(this, "image2", Traza::Limpia, "");
    Image3 = osciloscopio(this, "Image3", Traza::RecortePositivo, "Insuficiente ERL");
    Image4 = osciloscopio(this, "Image4", Traza::RecorteNegativo, "Insuficiente Eq");
    Image5 = osciloscopio(this, "Image5", Traza::RecorteAmbos, "");
    Image3->hide();
    Image4->hide();
    Image5->hide();
    // Label2 covers exactly the pictures' rectangle.
    Label2 = nuevaEtiqueta(this, QStringLiteral("Label2"), QStringLiteral("Label2"), 120, 600, 4200, 3300);
    Label2->hide();
    Label1 = nuevaEtiqueta(this, QStringLiteral("Label1"), QStringLiteral("                Sin datos..."), 4440, 600,
                           4440, 3480);
    ev.on(SSPanel1);
    ev.on(Label1);
    ev.on(Label2);
    // Load: the title line.
    SSPanel1->setText(plat::L("Hoja de Análisis", "Leaf of Analysis"));
}

// Only one coordinate changes here; the other keeps its current pixel value.
void Form6::Top(int twips) { move(x(), plat::px(twips)); }
void Form6::Left(int twips) { move(plat::px(twips), y()); }

void Form6::closeEvent(QCloseEvent* e) {
    e->accept();
    descargarDesdeDentro(this);
}

} // namespace ventanas
