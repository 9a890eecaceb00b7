// The fit check: which shown texts do not fit the control that shows them.
#include "designers/framework/ajuste.h"
#include "designers/framework/controles.h"
#include "platform/twips.h"
#include "support/prueba.h"

#include <QLineEdit>

using namespace disenos;

namespace {

QStringList nombres(const std::vector<TextoQueNoCabe>& l) {
    QStringList r;
    for (const auto& t : l) r << t.control;
    return r;
}

TEST(Ajuste, NamesEveryShownLabelAndBoxTooSmallForItsText) {
    QWidget w;
    w.resize(600, 400);
    // One line of 9-point type needs 14 pixels (210 twips).
    QLabel* cabe = nuevoRotulo(&w, "cabe", "Zin= 7703  ohms", 0, 0, 2400, 240);
    QLabel* corto = nuevoRotulo(&w, "corto", "Zin= 7703  ohms", 0, 300, 600, 240);  // the value cut off
    QLabel* bajo = nuevoRotulo(&w, "bajo", "22 K", 0, 600, 2400, 120);             // letters' bottoms cut
    // Word-wrapped: four lines do not fit in the height of one.
    QLabel* envuelto = nuevoRotulo(&w, "envuelto",
                                   "Pulse Click...   y ajuste el valor del preset hasta obtener la QIc deseada...", 0,
                                   900, 1400, 300);
    QLabel* oculto = nuevoRotulo(&w, "oculto", "un texto largo que no cabe", 0, 1300, 300, 200);
    oculto->hide();
    QLineEdit* numero = nuevaCaja(&w, "numero", "57.7777777777778", 3000, 0, 960, 300);
    QLineEdit* ancho = nuevaCaja(&w, "ancho", "57.7777777777778", 3000, 400, 2200, 330);
    for (QLabel* l : {cabe, corto, bajo}) l->setWordWrap(false);  // one-line labels
    (void)envuelto;
    (void)ancho;
    const auto r = textosQueNoCaben(&w);
    EXPECT_EQ(nombres(r), QStringList({"corto", "bajo", "envuelto", "numero"})) << describir(r).toStdString();
    // What it says names the control, its sizes and its text.
    const QString d = describir(r);
    EXPECT_TRUE(d.contains("corto needs")) << d.toStdString();
    EXPECT_TRUE(d.contains("\"57.7777777777778\"")) << d.toStdString();
    // Growing the labels as the message says fixes them.
    corto->resize(r[0].necesita.width() + 2, corto->height());
    bajo->resize(bajo->width(), r[1].necesita.height());
    envuelto->resize(envuelto->width(), r[2].necesita.height());
    numero->resize(numero->width() + r[3].necesita.width() - r[3].tiene.width(), numero->height());
    EXPECT_TRUE(textosQueNoCaben(&w).empty()) << describir(textosQueNoCaben(&w)).toStdString();
    // A control inside a hidden container is not shown either.
    auto* marco = new QWidget(&w);
    nuevoRotulo(marco, "dentro", "un texto largo que no cabe", 0, 0, 300, 200);
    marco->hide();
    EXPECT_TRUE(textosQueNoCaben(&w).empty());
}

TEST(Ajuste, ARunOfBlanksOpeningALabelFillsALineByItself) {
    QWidget w;
    // The blanks of the classic instruction line push the words to the
    // second line; the toolkit alone would let the first word run off the edge.
    const QString texto = QString(84, QLatin1Char(' ')) + QStringLiteral("Especificacion circuital...       Esc...valor");
    QLabel* l = nuevoRotulo(&w, "STA70", texto, 0, 0, 5280, 840);
    EXPECT_EQ(textoDibujado(l), QStringLiteral("\nEspecificacion circuital...       Esc...valor"));
    EXPECT_TRUE(textosQueNoCaben(&w).empty()) << describir(textosQueNoCaben(&w)).toStdString();
    // A few blanks before a word that fits are kept as typed.
    l->setText(QStringLiteral("   Mueva el Mouse y encontrara ayuda..."));
    EXPECT_EQ(textoDibujado(l), l->text());
    // A plain label (not the designers' own) is measured as the toolkit lays it out.
    QLabel simple(&w);
    simple.setWordWrap(true);
    simple.setGeometry(0, 100, 352, 56);
    simple.setText(texto);
    EXPECT_EQ(nombres(textosQueNoCaben(&w)), QStringList({""}));
}

} // namespace

namespace {

TEST(Ajuste, APanelsTextMovesOutFromUnderAWindowStandingOverIt) {
    QWidget w;
    w.resize(700, 200);
    // 621 x 132 pixels; the text takes three lines at full width.
    QLabel* panel = nuevoRotulo(&w, "SSPanel1",
                                "Ayuda:  Criterio de diseño: Para que los Parámetros de diseño se cumplan, debera "
                                "ajustar el ' Preset ' que reemplaza a Rb1 hasta obtener una corriente de colector "
                                "(QIc), igual a la asignada en los  'Parámetros del Circuito'",
                                0, 0, 9315, 1980);
    panel->setFrameShape(QFrame::Panel);
    panel->setMargin(4);
    struct Caso {
        const char* donde;
        QRect cubre;  // in the panel's coordinates
        bool cabe;    // whether the whole text still fits beside it
    };
    const Caso casos[] = {
        {"a band across the top", QRect(200, 0, 440, 50), true},
        {"a band across the bottom", QRect(0, 85, 640, 60), true},
        {"down the right side", QRect(380, -20, 300, 200), true},
        {"down the left side", QRect(-10, -10, 250, 200), true},
        {"all its width but a line above and below", QRect(-10, 30, 700, 75), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        apartarTexto(panel, QRect(panel->mapToGlobal(c.cubre.topLeft()), c.cubre.size()));
        const QRect texto = rectanguloTexto(panel);
        EXPECT_FALSE(texto.isEmpty());
        EXPECT_FALSE(texto.intersects(c.cubre));
        EXPECT_EQ(textosQueNoCaben(&w).empty(), c.cabe) << describir(textosQueNoCaben(&w)).toStdString();
    }
    // Once nothing stands over it, the text has the whole panel again.
    apartarTexto(panel, QRect());
    EXPECT_EQ(panel->contentsMargins(), QMargins());
    EXPECT_TRUE(textosQueNoCaben(&w).empty());
}

} // namespace
