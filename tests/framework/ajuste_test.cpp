// The fit check: which shown texts do not fit the control that shows them.
#include "designers/framework/ajuste.h"
#include "support/ayudas.h"
#include "designers/framework/visibles.h"
#include "designers/framework/controles.h"
#include "designers/framework/disenador.h"
#include "platform/twips.h"
#include "schematic/esquema.h"
#include "support/ajuste.h"
#include "support/lectura.h"
#include "support/tapados.h"
#include "support/prueba.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <algorithm>
#include <optional>

using namespace disenos;
using namespace prueba;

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

namespace {

// A designers' label at a place in pixels.
QLabel* rotuloPx(QWidget* padre, const char* nombre, const QString& texto, const QRect& r,
                 Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
    QLabel* l = nuevoRotulo(padre, nombre, texto, 0, 0, 100, 100);
    l->setGeometry(r);
    l->setAlignment(a);
    return l;
}

QStringList nombresDe(const std::vector<ControlConTexto>& l) {
    QStringList r;
    for (const auto& c : l) r << c.control->objectName();
    r.sort();
    r.removeDuplicates();  // an editor comes once per line of text
    return r;
}

// What a rectangle over a window covers: the labels by where their text
// stands (their alignment, their containers' edges), the boxes (empty too)
// and the editors by their text area until they are shown, by their lines
// of text once they are; hidden controls, pictures and blank labels not at
// all.
TEST(Ajuste, ControlsWhoseTextARectangleCovers) {
    QWidget w;
    w.resize(400, 300);
    rotuloPx(&w, "izquierda", "Zin", QRect(10, 10, 200, 20));
    rotuloPx(&w, "derecha", "Zout", QRect(10, 40, 200, 20), Qt::AlignRight | Qt::AlignTop);
    rotuloPx(&w, "centro", "Ein = 2 V", QRect(10, 70, 200, 20), Qt::AlignHCenter | Qt::AlignTop);
    QLineEdit* caja = nuevaCaja(&w, "caja", "", 0, 0, 100, 100);
    caja->setGeometry(10, 100, 80, 22);
    auto* editor = new QPlainTextEdit(QStringLiteral("Informe"), &w);
    editor->setObjectName("editor");
    editor->setGeometry(220, 10, 150, 120);
    rotuloPx(&w, "oculto", "RL", QRect(10, 130, 100, 20))->hide();
    rotuloPx(&w, "blanco", "   ", QRect(10, 160, 100, 20));
    QPixmap px(20, 20);
    px.fill(Qt::red);
    rotuloPx(&w, "imagen", "", QRect(10, 190, 20, 20))->setPixmap(px);
    auto* marco = new QWidget(&w);
    marco->setGeometry(220, 150, 100, 40);
    rotuloPx(marco, "cortado", "Rb1 = 47 K  (comercial)", QRect(10, 0, 200, 20));
    auto* cerrado = new QWidget(&w);
    cerrado->setGeometry(10, 220, 100, 40);
    rotuloPx(cerrado, "dentro", "Eq", QRect(0, 0, 100, 20));
    cerrado->hide();

    struct Caso {
        const char* donde;
        QRect cubre;  // in the window's coordinates
        QStringList bajo;
        std::optional<QStringList> bajoSinMostrar = std::nullopt;  // before the window shows, when it differs
    };
    const Caso casos[] = {
        {"the blank right part of a left-aligned label", QRect(150, 10, 60, 20), {}},
        {"the text of a right-aligned label", QRect(180, 40, 30, 20), {"derecha"}},
        {"the blank left part of a right-aligned label", QRect(10, 40, 60, 20), {}},
        {"the middle of a centred label", QRect(105, 70, 20, 20), {"centro"}},
        {"the blank ends of a centred label", QRect(10, 70, 30, 20), {}},
        {"an empty box", QRect(80, 105, 30, 5), {"caja"}},
        {"an editor's line", QRect(228, 16, 8, 6), {"editor"}},
        {"the blank rest of an editor's page", QRect(300, 50, 10, 10), {}, QStringList{"editor"}},
        {"a hidden label, a blank one, a picture", QRect(10, 130, 50, 90), {}},
        {"a label's text past its container's edge", QRect(321, 150, 60, 20), {}},
        {"the same text inside the container", QRect(240, 150, 20, 20), {"cortado"}},
        {"the whole window", w.rect(), {"caja", "centro", "cortado", "derecha", "editor", "izquierda"}},
    };
    // Before the window is shown and once it is (its editor laid out).
    for (bool mostrada : {false, true}) {
        SCOPED_TRACE(mostrada ? "shown" : "not shown yet");
        if (mostrada) {
            w.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        }
        const QPoint g = w.mapToGlobal(QPoint());
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.donde);
            EXPECT_EQ(nombresDe(prueba::controlesBajo(&w, c.cubre.translated(g))),
                      !mostrada && c.bajoSinMostrar ? *c.bajoSinMostrar : c.bajo);
        }
    }
    // The areas are global, inside the control, and the texts are the controls'.
    for (const ControlConTexto& c : controlesConTexto(&w)) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        const QRect en(c.control->mapToGlobal(QPoint()), c.control->size());
        EXPECT_TRUE(en.contains(c.area)) << c.area.x() << "," << c.area.y();
        if (c.control == caja) {
            EXPECT_TRUE(c.texto.isEmpty());
        }
        if (c.control == editor) {
            EXPECT_EQ(c.texto, QStringLiteral("Informe"));
        }
    }
}

// A shown editor's text is the lines it has in view, each with its own
// text: not those scrolled out of view, not the blank page below the text;
// where the student types counts while the editor takes typing.
TEST(Ajuste, AnEditorsTextIsItsLinesInView) {
    QWidget w;
    w.resize(400, 300);
    auto* e = new QPlainTextEdit(&w);
    e->setObjectName("editor");
    e->setGeometry(10, 10, 300, 6 * e->fontMetrics().lineSpacing());
    e->setReadOnly(true);
    QStringList lineas;
    for (int i = 0; i < 30; ++i) lineas << QStringLiteral("linea %1").arg(i);
    e->setPlainText(lineas.join('\n'));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QWidget* v = e->viewport();
    const QRect vista(v->mapToGlobal(QPoint()), v->size());
    auto enVista = [&] {
        QStringList r;
        for (const ControlConTexto& c : controlesConTexto(&w)) {
            EXPECT_TRUE(vista.contains(c.area)) << c.texto.toStdString();
            r << c.texto;
        }
        return r;
    };

    // From the first line down to the one the viewport's bottom cuts.
    QStringList vistas = enVista();
    ASSERT_GE(vistas.size(), 3);
    EXPECT_LT(vistas.size(), 8);
    EXPECT_EQ(vistas, lineas.mid(0, vistas.size()));
    // Scrolled: the lines now in view.
    e->verticalScrollBar()->setValue(10);
    QCoreApplication::processEvents();
    vistas = enVista();
    ASSERT_FALSE(vistas.isEmpty());
    EXPECT_EQ(vistas, lineas.mid(10, vistas.size()));

    // Two short lines: the page below them and right of them is blank.
    e->setPlainText(QStringLiteral("Zin\n\nZout"));
    QCoreApplication::processEvents();
    EXPECT_EQ(enVista(), (QStringList{"Zin", "Zout"}));
    const QRect abajo(vista.left(), vista.top() + 4 * e->fontMetrics().lineSpacing(), vista.width(), 10);
    EXPECT_TRUE(prueba::controlesBajo(&w, abajo).empty());
    EXPECT_TRUE(prueba::controlesBajo(&w, QRect(vista.left() + 200, vista.top(), 50, 50)).empty());

    // The cursor on the blank line between them, where the student types.
    QTextCursor c(e->document()->findBlockByNumber(1));
    e->setTextCursor(c);
    const QRect cursor(v->mapToGlobal(e->cursorRect().topLeft()), e->cursorRect().size());
    EXPECT_TRUE(prueba::controlesBajo(&w, cursor).empty()) << "read-only";
    e->setReadOnly(false);
    EXPECT_EQ(nombresDe(prueba::controlesBajo(&w, cursor)), QStringList{"editor"});

    // A line the word wrap breaks: each part where it stands.
    const QString larga = QStringLiteral("Rb1 = 47 K, Rb2 = 10 K, Re = 1 K, Rc = 4K7, Vcc = 12 V, Ic = 1 mA");
    e->setReadOnly(true);
    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    e->setPlainText(larga);
    QCoreApplication::processEvents();
    vistas = enVista();
    EXPECT_GE(vistas.size(), 2);
    EXPECT_EQ(vistas.join(QString()), larga);
}

// The lines a label draws: those the text writes, those the word wrap
// makes, each line's ink by the label's alignment.
TEST(Ajuste, TheLinesALabelDraws) {
    QWidget w;
    const QFontMetrics fm = w.fontMetrics();
    QLabel* l = rotuloPx(&w, "l", "Rb1 =\ncircuito de entrada", QRect(0, 0, fm.horizontalAdvance("circuito de") + 8, 60));
    l->setMargin(0);
    auto lineas = lineasDibujadas(l);
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[0].texto, "Rb1 =");
    EXPECT_TRUE(lineas[0].escrita);
    EXPECT_TRUE(lineas[1].escrita);   // after the written line feed
    EXPECT_FALSE(lineas[2].escrita);  // the word wrap's
    EXPECT_EQ(lineas[2].texto.trimmed(), "entrada");
    EXPECT_LT(lineas[0].tinta.bottom(), lineas[1].tinta.top() + 1);
    EXPECT_NEAR(lineas[0].tinta.left(), 0, 1);  // the ink, less the first letter's bearing
    // Centred and right-aligned, each line by itself.
    const QString dos = QStringLiteral("Zin\ncircuito");
    for (Qt::Alignment a : {Qt::AlignHCenter, Qt::AlignRight}) {
        l->setText(dos);
        l->setAlignment(a | Qt::AlignTop);
        lineas = lineasDibujadas(l);
        ASSERT_EQ(lineas.size(), 2u);
        const int derecha = l->width() - 1;
        if (a == Qt::AlignRight) {
            EXPECT_NEAR(lineas[0].tinta.right(), derecha, 1);
            EXPECT_NEAR(lineas[1].tinta.right(), derecha, 1);
        } else {
            EXPECT_NEAR(lineas[0].tinta.center().x(), l->width() / 2, 1);
            EXPECT_NEAR(lineas[1].tinta.center().x(), l->width() / 2, 1);
        }
        EXPECT_LT(lineas[0].tinta.width(), lineas[1].tinta.width());
        EXPECT_EQ(areaTexto(l), lineas[0].tinta | lineas[1].tinta);
    }
    // Blanks are not ink.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setText(QStringLiteral("     Eq"));
    lineas = lineasDibujadas(l);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_NEAR(lineas[0].tinta.left(), fm.horizontalAdvance(QStringLiteral("     ")), 1);
}

// Each finding of the window as "rule: control", in order.
using Hallados = std::vector<std::string>;
std::string hallazgo(Regla r, const QString& control) {
    return std::string(nombreRegla(r)) + ": " + control.toStdString();
}
Hallados hallados(const QWidget* w, const std::vector<Solape>& solapes = {}) {
    Hallados r;
    for (const Hallazgo& h : revisarLectura(w, solapes)) r.push_back(hallazgo(h.regla, h.control));
    std::sort(r.begin(), r.end());
    return r;
}

// A value split by the word wrap: from its unit, from its name; a written
// line feed is the text's own. Where the whole group fits a line the label
// keeps it together, so the wrap breaks before it.
TEST(Ajuste, AValueTheWordWrapSplits) {
    QWidget w;
    w.resize(600, 400);
    const QFontMetrics fm = w.fontMetrics();
    const int todo = fm.horizontalAdvance(QStringLiteral("Cci = 7.9618 microF"));
    const int valor = fm.horizontalAdvance(QStringLiteral("7.9618 microF"));
    const int numero = fm.horizontalAdvance(QStringLiteral("Cci = 7.9618"));
    struct Caso {
        const char* donde;
        QString texto;
        int ancho;   // of the text
        bool falla;  // the check finds a split
    };
    const Caso casos[] = {
        {"one line", "Cci = 7.9618 microF", todo + 4, false},
        {"the value and its unit on the second line", "Cci = 7.9618 microF", valor + 4, true},
        {"the unit alone on the second line", "Cci = 7.9618 microF", std::max(numero, valor) - 2, true},
        {"a line feed the text writes", "Cci =\n7.9618 microF", valor + 4, false},
        {"a line feed between the number and the unit", "Rlw= 0.5\nK", numero, false},
        {"the name and the value kept on the prose's next line",
         "El programa asume una estabilidad S = 10 para todo el circuito",
         fm.horizontalAdvance(QStringLiteral("El programa asume una estabilidad S =")) + 2, false},
        {"a heading's unit alone on a line", "Impedancia  (ohm)",
         fm.horizontalAdvance(QStringLiteral("Impedancia  (oh")), true},
        {"a value after a colon kept with its unit", "El valor es:20.25 K",
         fm.horizontalAdvance(QStringLiteral("El valor es:20.25")) + 2, false},
        {"a plain word after a number", "Ganancia 10 veces", fm.horizontalAdvance(QStringLiteral("Ganancia 10")) + 2,
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        // A window as narrow as the label: the text may take several lines.
        QWidget v;
        v.resize(c.ancho, 400);
        QLabel* l = rotuloPx(&v, "l", c.texto, QRect(0, 0, c.ancho, 80));
        l->setMargin(0);
        const auto h = hallados(&v);
        const Hallados esperado = c.falla ? Hallados{hallazgo(Regla::Partido, "l")} : Hallados{};
        EXPECT_EQ(h, esperado) << describir(revisarLectura(&v)).toStdString();
        EXPECT_TRUE(textosQueNoCaben(&v).empty()) << describir(textosQueNoCaben(&v)).toStdString();
    }
    // Joining never makes a text need more room than its label has: here
    // the number and unit joined would take a third line.
    w.resize(fm.horizontalAdvance(QStringLiteral("Ccin= 169.0605 m")), 400);
    QLabel* l = rotuloPx(&w, "bajo", "Ccin= 169.0605 mF (200 c/s)",
                         QRect(0, 0, fm.horizontalAdvance(QStringLiteral("Ccin= 169.0605 m")), 2 * fm.height() + 2));
    l->setMargin(0);
    EXPECT_EQ(textoDibujado(l), l->text());
    EXPECT_TRUE(textosQueNoCaben(&w).empty()) << describir(textosQueNoCaben(&w)).toStdString();
    EXPECT_EQ(hallados(&w), (Hallados{hallazgo(Regla::Partido, "bajo")}));
}

// A caption written without a line feed, short enough for the window's
// width, is drawn on one line whatever its words (no list of units needed):
// where the word wrap parts a value, the split rule names it first; a
// sentence (eight words or more, no "="), a text the student reads as a
// paragraph (a balloon, the instruction line) and one wider than the
// window wrap as they must.
TEST(Ajuste, ACaptionWrittenOnOneLineShowsOnOneLine) {
    const QFontMetrics fm = QWidget().fontMetrics();
    const QString vg = QStringLiteral("Vg (Q1)= 239");
    const QString carga = QStringLiteral("Click en Resistencia o Parlante");
    const QString frase = QStringLiteral("La corriente de reposo circula por el colector y el emisor");
    const QString conValor = QStringLiteral("El valor de la carga RLw = 8 ohms del parlante");
    struct Caso {
        const char* donde;
        QString texto;
        int ancho;           // of the label
        const char* regla;   // the finding, or none
        bool globo = false;  // shown as a balloon
    };
    const Caso casos[] = {
        {"on one line", vg, fm.horizontalAdvance(vg) + 4, nullptr},
        {"its last word on a line of its own", carga, fm.horizontalAdvance(QStringLiteral("Click en Resistencia o")) + 4,
         "one line"},
        {"a name the wrap parts from its value", QStringLiteral("Ein= 0.2944 V(ef)"),
         fm.horizontalAdvance(QStringLiteral("Ein= 0.2944")) + 4, "split"},
        {"a name's first word the wrap parts from the rest", vg, fm.horizontalAdvance(QStringLiteral("(Q1)= 239")) + 4,
         "split"},
        {"a line feed the text writes", QStringLiteral("Ein= 0.2944\nV(ef)"),
         fm.horizontalAdvance(QStringLiteral("Ein= 0.2944")) + 4, nullptr},
        {"a written line of several the wrap breaks", QStringLiteral("Formulas:\nResistencia o Parlante"),
         fm.horizontalAdvance(QStringLiteral("Resistencia o")) + 4, "one line"},
        {"a formula the wrap breaks", QStringLiteral("Formulas:\nEb = Eq(Q1) - Vj"),
         fm.horizontalAdvance(QStringLiteral("Eb = Eq(Q1) -")) + 4, "split"},
        {"a sentence", frase, fm.horizontalAdvance(QStringLiteral("La corriente de reposo circula")) + 4, nullptr},
        {"a sentence with a value", conValor, fm.horizontalAdvance(QStringLiteral("El valor de la carga RLw = 8 ohms")) + 4,
         "one line"},
        {"a balloon's paragraph", QStringLiteral("Resistencia de carga del circuito"),
         fm.horizontalAdvance(QStringLiteral("Resistencia de")) + 8, nullptr, true},
        {"wider than the window", QString(60, QLatin1Char('x')) + QStringLiteral(" yy"), 300, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        QWidget v;
        v.resize(400, 300);
        QLabel* l = c.globo ? nuevoGlobo(&v, "l", c.texto, 0, 0, 100, 100) : rotuloPx(&v, "l", c.texto, QRect());
        l->setGeometry(0, 0, c.ancho, 80);
        l->setMargin(0);
        l->show();
        const Hallados esperado = c.regla ? Hallados{std::string(c.regla) + ": l"} : Hallados{};
        EXPECT_EQ(hallados(&v), esperado) << describir(revisarLectura(&v)).toStdString();
    }
    // A one-line label too narrow for its text: the fit names it.
    QWidget v;
    QLabel* l = rotuloPx(&v, "corto", QStringLiteral("R'e =12.5 ohms"), QRect(0, 0, 60, 20));
    l->setWordWrap(false);
    EXPECT_EQ(textosQueNoCaben(&v).size(), 1u);
}

} // namespace

namespace {

// How many times the window's check names a control under a rule.
long cuantos(const QWidget* w, Regla r, const char* control, const std::vector<Solape>& solapes = {}) {
    const Hallados h = hallados(w, solapes);
    return std::count(h.begin(), h.end(), hallazgo(r, QString::fromLatin1(control)));
}

// A label, box or balloon over another control's text; the controls that
// share a place on purpose, declared by the window, are let be.
TEST(Ajuste, AControlOverAnotherOnesText) {
    QWidget w;
    w.resize(400, 300);
    rotuloPx(&w, "zin", "Zin = 2500 ohms", QRect(10, 10, 200, 20));
    nuevaCaja(&w, "caja", "12", 0, 0, 100, 100)->setGeometry(60, 12, 60, 22);  // over Zin's value
    rotuloPx(&w, "rl", "RL", QRect(20, 60, 100, 20));
    QLabel* globo = nuevoGlobo(&w, "globo", "Resistencia de carga", 0, 0, 100, 100);
    globo->setGeometry(10, 50, 150, 40);
    globo->show();
    // Their rectangles overlap, their texts do not: both transparent.
    rotuloPx(&w, "eq", "Eq", QRect(10, 100, 200, 20));
    rotuloPx(&w, "volts", "12 V", QRect(100, 100, 100, 20));
    rotuloPx(&w, "rb1", "Rb1 = 47 K", QRect(10, 130, 200, 20));
    rotuloPx(&w, "rb2", "Rb2", QRect(30, 130, 100, 20));
    // Two boxes on one place, one shown over the other.
    for (const char* n : {"Text8", "Text9"}) nuevaCaja(&w, n, "10", 0, 0, 100, 100)->setGeometry(10, 170, 60, 22);
    // Text9, made later, is painted over Text8.
    const std::vector<Solape> solapes{{"Text9", "Text8"}};
    const Hallados esperado{hallazgo(Regla::Tapa, "caja"), hallazgo(Regla::Tapa, "globo"), hallazgo(Regla::Tapa, "rb2")};
    EXPECT_EQ(hallados(&w, solapes), esperado) << describir(revisarLectura(&w, solapes)).toStdString();
    // What it says names both controls and the covered text.
    const QString d = describir(revisarLectura(&w, solapes));
    EXPECT_TRUE(d.contains("covers zin")) << d.toStdString();
    EXPECT_TRUE(d.contains("\"Zin = 2500 ohms\"")) << d.toStdString();
    // Without the declarations the boxes on one place are found too; a
    // declaration holds one way only.
    EXPECT_EQ(cuantos(&w, Regla::Tapa, "Text9"), 1);
    EXPECT_EQ(cuantos(&w, Regla::Tapa, "Text9", {{"Text8", "Text9"}}), 1);
    // An editor shown over the window is a control like any other.
    QPlainTextEdit* ayuda = nuevaCajaAyuda(&w, "Text22", "Ayuda", 0, 0, 100, 100);
    ayuda->setGeometry(0, 0, 130, 200);
    ayuda->show();
    EXPECT_GE(cuantos(&w, Regla::Tapa, "Text22", solapes), 3);
}

// A designer with an instruction line, a help icon pair and help boxes.
class ConAyuda : public Disenador {
public:
    ConAyuda() {
        // Named as a designer whose help boxes and instruction line bear
        // these names.
        setObjectName("desaco");
        resize(600, 400);
        ponerIndicaciones(linea = rotuloPx(this, "STA70", "Coloque el valor de RL...", QRect(10, 360, 400, 20)));
        si = nuevoIcono(this, "Image35", [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::blue); }, 0, 0, 300, 300);
        no = nuevoIcono(this, "Image34", [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::blue); }, 0, 0, 300, 300);
        si->move(560, 10);
        no->move(560, 10);
        no->hide();
        es = nuevaCajaAyuda(this, "Text22", "Ayuda", 0, 0, 100, 100);
        en = nuevaCajaAyuda(this, "Text23", "Help", 0, 0, 100, 100);
    }
    QLabel* linea;
    QWidget *si, *no;
    QPlainTextEdit *es, *en;
};

// A help box hides whole what it reaches of the texts and pictures under it,
// or leaves it clear; it never covers its close icon nor the instruction
// line; a declared cover is held to the same.
TEST(Ajuste, AHelpBoxHidesWholeWhatItReaches) {
    ConAyuda w;
    rotuloPx(&w, "Label6", "Parámetros del transistor", QRect(10, 10, 200, 20));
    nuevaCaja(&w, "Text1", "0.6", 0, 0, 100, 100)->setGeometry(10, 40, 60, 22);
    nuevoIcono(&w, "Image4", [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::black); }, 0, 0, 100, 100)
        ->setGeometry(10, 300, 20, 20);
    const std::string ayuda = hallazgo(Regla::Ayuda, "Text22");
    struct Caso {
        const char* donde;
        QRect lugar;  // pixels
        long cuantos;  // help box findings
    };
    const Caso casos[] = {
        {"clear of everything", QRect(300, 50, 200, 250), 0},
        {"over the right half of a caption", QRect(80, 0, 200, 250), 1},
        {"hiding the caption and the box whole", QRect(0, 0, 250, 200), 0},
        {"over half a box", QRect(40, 35, 200, 100), 1},
        {"over half an icon", QRect(20, 250, 100, 60), 1},
        {"over the instruction line", QRect(100, 200, 200, 190), 1},
        {"over its close icon", QRect(400, 0, 195, 100), 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        // Shown there by the window, the box moves its edges as far as the
        // rule takes, inside the window, keeping most of its place.
        w.mostrarCajasAyuda(w.es, w.en, w.si, w.no, plat::tw(c.lugar.x()), plat::tw(c.lugar.y()),
                            plat::tw(c.lugar.width()), plat::tw(c.lugar.height()));
        EXPECT_EQ(cuantos(&w, Regla::Ayuda, "Text22"), 0) << describir(revisarLectura(&w)).toStdString();
        EXPECT_TRUE(w.rect().contains(w.es->geometry()));
        prueba::ayudaEnSuLugar(w.es, c.lugar);
        EXPECT_EQ(w.es->geometry() == c.lugar, c.cuantos == 0);
        // Put there as it is, the check finds what it cuts.
        w.es->setGeometry(c.lugar);
        const Hallados h = hallados(&w);
        EXPECT_EQ(std::count(h.begin(), h.end(), ayuda), c.cuantos) << describir(revisarLectura(&w)).toStdString();
        EXPECT_EQ(cuantos(&w, Regla::Tapa, "Text22"), 0);
    }
    // A panel the window declares over whatever it reaches.
    w.es->hide();
    QLabel* panel = rotuloPx(&w, "SSPanel4", "Explicacion", QRect(80, 0, 200, 250));
    panel->setAutoFillBackground(true);
    EXPECT_EQ(cuantos(&w, Regla::Ayuda, "SSPanel4", {{"SSPanel4", kCualquiera}}), 1);
    panel->setGeometry(0, 0, 250, 200);
    EXPECT_EQ(cuantos(&w, Regla::Ayuda, "SSPanel4", {{"SSPanel4", kCualquiera}}), 0);
}

// A help box leaves in sight the box the student types into and the next
// one, and the icons; it hides whole or leaves clear each part of the
// circuit drawing and each part's label, while the wires run on under its
// edge. Where its designed place keeps less than half of it, it stands
// elsewhere in the window, about its designed size.
TEST(Ajuste, AHelpBoxLeavesTheNextMoveInSightAndCutsNoPartOfTheDrawing) {
    using P = QPointF;
    ConAyuda w;
    std::vector<QLineEdit*> cajas;
    for (int i = 0; i < 3; ++i) {
        cajas.push_back(nuevaCaja(&w, QString("Text%1").arg(i + 1), "10", 0, 0, 100, 100));
        cajas.back()->setGeometry(10, 40 + 40 * i, 60, 22);
    }
    w.ponerOrdenCajas({"Text1", "Text2", "Text3"});
    nuevoIcono(&w, "Image4", [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::black); }, 0, 0, 100, 100)
        ->setGeometry(10, 300, 20, 20);
    auto* boton = new QPushButton("Click", &w);
    boton->setObjectName("Command1");
    boton->setGeometry(100, 340, 80, 24);
    // 10 pixels a grid unit: a wire along the top, a resistor hanging from
    // it with its label at its right.
    auto* e = new esquema::Esquema(esquema::Dibujo{QSizeF(30, 20),
                                                   [](esquema::Lienzo& l) {
                                                       l.cable({P(1, 2), P(29, 2)});
                                                       l.resistor(P(15, 2), P(15, 16), QStringLiteral("R1"));
                                                   }},
                                   &w);
    e->setObjectName("Image1");
    e->setGeometry(250, 100, 300, 200);
    w.ev.SetFocusAhora(cajas[0]);
    ASSERT_EQ(w.ev.ActiveControl(), cajas[0]);
    const auto r1 = std::find_if(e->piezas().begin(), e->piezas().end(),
                                 [](const esquema::Pieza& p) { return p.etiqueta == "R1"; });
    ASSERT_NE(r1, e->piezas().end());
    const QRect cuerpo = e->aWidget(r1->cuerpo).toAlignedRect().translated(e->pos());
    const QRect rotulo = e->aWidget(r1->rotulo).toAlignedRect().translated(e->pos());
    ASSERT_LT(cuerpo.right(), rotulo.left());
    struct Caso {
        const char* donde;
        QRect lugar;   // pixels
        long cuantos;  // help box findings there
        bool queda;    // by the rule it stays at its place, else it stands elsewhere
    };
    const Caso casos[] = {
        {"hiding the third box whole", QRect(0, 110, 120, 60), 0, true},
        {"over the box typed into", QRect(40, 20, 160, 50), 1, true},
        {"over the next box", QRect(40, 70, 160, 40), 1, true},
        {"hiding an icon whole", QRect(0, 280, 120, 60), 1, true},
        {"over half a button", QRect(140, 300, 100, 50), 1, true},
        {"over the top half of the resistor", QRect(cuerpo.left() - 60, 60, rotulo.left() - 2 - (cuerpo.left() - 60), cuerpo.center().y() - 60), 1, true},
        {"over the right half of its label", QRect(rotulo.center().x(), rotulo.top() - 40, 100, 120), 1, true},
        {"hiding the resistor and its label whole, the wire running on", QRect(cuerpo.left() - 30, 60, rotulo.right() - cuerpo.left() + 40, cuerpo.bottom() - 40), 0, true},
        {"its place mostly over the boxes typed into", QRect(0, 20, 110, 100), 2, false},
    };
    const std::string ayuda = hallazgo(Regla::Ayuda, "Text22");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        w.mostrarCajasAyuda(w.es, w.en, w.si, w.no, plat::tw(c.lugar.x()), plat::tw(c.lugar.y()),
                            plat::tw(c.lugar.width()), plat::tw(c.lugar.height()));
        EXPECT_TRUE(revisarAyudas(&w).empty()) << describir(revisarAyudas(&w)).toStdString();
        EXPECT_TRUE(w.rect().contains(w.es->geometry()));
        EXPECT_EQ(w.es->geometry() == c.lugar, c.cuantos == 0);
        const QRect comun = w.es->geometry() & c.lugar;
        EXPECT_EQ(3 * comun.width() * comun.height() >= c.lugar.width() * c.lugar.height(), c.queda);
        prueba::ayudaDeSuTamano(w.es, c.lugar);
        // Put there as it is, the check finds what it hides or cuts.
        w.es->setGeometry(c.lugar);
        const Hallados h = hallados(&w);
        EXPECT_EQ(std::count(h.begin(), h.end(), ayuda), c.cuantos) << describir(revisarAyudas(&w)).toStdString();
    }
}

// A help box stays over what the window shows after it, which it then hides
// whole or stands clear of; a panel laid over all of its place (the
// results) hides it with the rest.
TEST(Ajuste, AHelpBoxStaysOverWhatTheStepsShowAfterIt) {
    ConAyuda w;
    QLabel* tarde = rotuloPx(&w, "Label23", "Eq= 8.3333 Volt", QRect(180, 100, 120, 16));
    tarde->hide();
    QLabel* resultados = rotuloPx(&w, "SSPanel2", "Criterios y Formulas", QRect(0, 0, 600, 400));
    resultados->setAutoFillBackground(true);
    resultados->hide();
    const QRect lugar(200, 50, 200, 250);
    w.mostrarCajasAyuda(w.es, w.en, w.si, w.no, plat::tw(lugar.x()), plat::tw(lugar.y()), plat::tw(lugar.width()),
                        plat::tw(lugar.height()));
    ASSERT_EQ(w.es->geometry(), lugar);
    const auto encima = [&w](const QWidget* a, const QWidget* b) {
        return w.children().indexOf(const_cast<QWidget*>(a)) > w.children().indexOf(const_cast<QWidget*>(b));
    };
    // A step shows a label over its left edge, on top.
    tarde->show();
    tarde->raise();
    EXPECT_FALSE(revisarAyudas(&w).empty());
    emit w.ev.manejadoresTerminados();
    EXPECT_TRUE(encima(w.es, tarde));
    EXPECT_TRUE(revisarAyudas(&w).empty()) << describir(revisarAyudas(&w)).toStdString();
    // The results over the whole window.
    resultados->show();
    resultados->raise();
    emit w.ev.manejadoresTerminados();
    EXPECT_TRUE(encima(resultados, w.es));
    EXPECT_TRUE(revisarAyudas(&w).empty()) << describir(revisarAyudas(&w)).toStdString();
}

// A caption over a wire or a part of the circuit picture, whether painted
// over it or under it; its own background hides the picture; a marker
// meant to stand on its lead is declared. A two-terminal part counts by its
// body and its lead, not by the rectangle round both.
TEST(Ajuste, ACaptionOverTheCircuitPicture) {
    using P = QPointF;
    int veces = 0;  // how many times a drawing was drawn
    auto dibujo = [&veces](double yCable) {
        return esquema::Dibujo{QSizeF(40, 30), [yCable, &veces](esquema::Lienzo& l) {
                                   ++veces;
                                   l.cable({P(2, yCable), P(38, yCable)});
                                   l.resistor(P(20, 12), P(20, 28), QStringLiteral("R1"));
                                   l.voltimetro(P(5, 12), P(5, 28));
                               }};
    };
    QWidget w;
    w.resize(400, 300);
    // 10 pixels a grid unit.
    rotuloPx(&w, "debajo", "Vcc", QRect(300, 92, 60, 16));
    auto* e = new esquema::Esquema(dibujo(10), &w);
    e->setObjectName("Image1");
    e->setGeometry(0, 0, 400, 300);
    rotuloPx(&w, "sobreCable", "Eq = 12 V", QRect(100, 92, 100, 20));
    rotuloPx(&w, "junto", "Rb1 = 47 K", QRect(100, 42, 100, 16));
    rotuloPx(&w, "sobreR", "Rb", QRect(190, 190, 100, 20));
    rotuloPx(&w, "junto al voltimetro", "Vx", QRect(70, 125, 60, 15));
    rotuloPx(&w, "marcador", "0.6", QRect(170, 92, 40, 16));
    QLabel* globo = nuevoGlobo(&w, "globo", "Ayuda", 0, 0, 100, 100);
    globo->setGeometry(240, 85, 50, 30);
    globo->show();
    // The pieces are drawn once per drawing, however often they are asked for.
    e->piezas();
    e->piezas();
    EXPECT_EQ(veces, 1);
    const std::vector<Solape> solapes{{"marcador", kDibujo}};
    const Hallados esperado{
        hallazgo(Regla::SobreDibujo, "debajo"), hallazgo(Regla::SobreDibujo, "sobreCable"), hallazgo(Regla::SobreDibujo, "sobreR")};
    EXPECT_EQ(hallados(&w, solapes), esperado) << describir(revisarLectura(&w, solapes)).toStdString();
    const QString d = describir(revisarLectura(&w, solapes));
    EXPECT_TRUE(d.contains("R R1 ")) << d.toStdString();
    // The check reads the pieces and draws the ink once for the drawing,
    // however often it runs; another drawing is drawn anew.
    EXPECT_EQ(veces, 2);
    e->setDibujo(dibujo(5));
    const Hallados otro{hallazgo(Regla::SobreDibujo, "junto"), hallazgo(Regla::SobreDibujo, "sobreR")};
    EXPECT_EQ(hallados(&w, solapes), otro) << describir(revisarLectura(&w, solapes)).toStdString();
    EXPECT_EQ(hallados(&w, solapes), otro);
    EXPECT_EQ(veces, 4);
    // A hidden picture is no picture.
    e->hide();
    EXPECT_TRUE(hallados(&w, solapes).empty());
}

// A caption that touches the picture's ink, or comes within two pixels of
// it, reads with it ("+RLa"); a box hides the wire under it; a caption
// three pixels clear of the ink, a box beside the wire, are let be.
TEST(Ajuste, ACaptionTouchingTheDrawingOrABoxOverAWire) {
    const esquema::Dibujo d{QSizeF(40, 30), [](esquema::Lienzo& l) {
                                l.cable({QPointF(2, 10), QPointF(38, 10)});
                                l.cable({QPointF(30, 12), QPointF(30, 28)});
                            }};
    QWidget w;
    w.resize(400, 300);
    auto* e = new esquema::Esquema(d, &w);
    e->setObjectName("Image1");
    e->setGeometry(0, 0, 400, 300);
    // The first row of the horizontal wire's ink, at x = 100.
    const QImage img = esquema::imagen(d, QSize(400, 300), Qt::transparent);
    int arriba = 0;
    while (arriba < 300 && qAlpha(img.pixel(100, arriba)) < 128) ++arriba;
    ASSERT_LT(arriba, 300);
    QLabel* rla = rotuloPx(&w, "rla", "RLa = 1600 Ohm", QRect(60, 0, 150, 20));
    rla->setMargin(0);
    const int bajo = lineasDibujadas(rla)[0].tinta.bottom();
    QLineEdit* caja = nuevaCaja(&w, "caja", "46.8", 0, 0, 100, 100);
    struct Caso {
        const char* donde;
        int hueco;      // rows between the caption's ink and the wire's
        QPoint lugarCaja;
        Hallados esperado;
    };
    const Caso casos[] = {
        {"touching the wire, the box over the other", 0, QPoint(280, 180),
         {hallazgo(Regla::SobreDibujo, "caja"), hallazgo(Regla::SobreDibujo, "rla")}},
        {"two rows clear of it, still reading with it", 2, QPoint(320, 180), {hallazgo(Regla::SobreDibujo, "rla")}},
        {"three rows clear of it, the box beside it", 3, QPoint(320, 180), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        rla->move(60, arriba - 1 - c.hueco - bajo);
        caja->setGeometry(QRect(c.lugarCaja, QSize(50, 22)));
        EXPECT_EQ(hallados(&w), c.esperado) << describir(revisarLectura(&w)).toStdString();
    }
}

// A frame's lines are part of the window's picture: a caption whose letters
// cross them reads with them; one inside the frame, clear of its lines, and
// a shape that is not a frame are let be.
TEST(Ajuste, ACaptionAcrossAFramesLine) {
    QWidget w;
    w.resize(400, 300);
    // The frame's top line at y = 20, from x = 20 to 219.
    nuevoMarco(&w, "Shape3", 300, 300, 3000, 1500);
    nuevaForma(&w, "Shape1", Forma{}, 300, 3000, 3000, 900);
    rotuloPx(&w, "cruza", QString::fromUtf8("Parámetros"), QRect(40, 12, 100, 16));
    rotuloPx(&w, "dentro", "Beta", QRect(40, 40, 100, 16));
    rotuloPx(&w, "sobreForma", "Beta", QRect(40, 192, 100, 16));
    EXPECT_EQ(hallados(&w), Hallados{hallazgo(Regla::SobreDibujo, "cruza")})
        << describir(revisarLectura(&w)).toStdString();
}

// A thin wire between two columns of pixels is drawn on both at half
// strength: under a box it is a wire all the same.
TEST(Ajuste, ABoxOverAWireBetweenTwoColumnsOfPixels) {
    // 7.5 pixels a grid unit: the wire, under a pixel wide, straddles the
    // columns 224 and 225.
    const esquema::Dibujo d{QSizeF(40, 30), [](esquema::Lienzo& l) { l.cable({QPointF(30, 2), QPointF(30, 28)}); }};
    QWidget w;
    w.resize(300, 225);
    auto* e = new esquema::Esquema(d, &w);
    e->setObjectName("Image1");
    e->setGeometry(0, 0, 300, 225);
    const QImage img = esquema::imagen(d, QSize(300, 225), Qt::transparent);
    for (int x = 220; x < 230; ++x) {
        SCOPED_TRACE(x);
        if (x == 224 || x == 225) {
            EXPECT_GT(qAlpha(img.pixel(x, 100)), 64);
        }
        EXPECT_LT(qAlpha(img.pixel(x, 100)), 128);
    }
    nuevaCaja(&w, "caja", "46.8", 0, 0, 100, 100)->setGeometry(200, 90, 50, 22);
    EXPECT_EQ(hallados(&w), Hallados{hallazgo(Regla::SobreDibujo, "caja")})
        << describir(revisarLectura(&w)).toStdString();
}

// A control partly outside the client area the window was designed for
// (also when the window is larger) or outside its container; a picture by
// what it draws, not by its sheet.
TEST(Ajuste, AControlOutOfTheWindow) {
    QWidget w;
    w.setMinimumSize(300, 200);
    w.resize(400, 300);
    rotuloPx(&w, "dentro", "Zin", QRect(10, 10, 100, 20));
    rotuloPx(&w, "pasado", "Zout", QRect(250, 10, 100, 20));
    nuevaCaja(&w, "izquierda", "", 0, 0, 100, 100)->setGeometry(-3, 50, 60, 22);
    auto* marco = new QWidget(&w);
    marco->setObjectName("marco");
    marco->setGeometry(10, 100, 100, 50);
    rotuloPx(marco, "hijo", "Si / Ge", QRect(50, 0, 100, 20));
    rotuloPx(&w, "oculto", "RL", QRect(290, 180, 100, 40))->hide();
    // A sheet a little wider than the window, drawn in its middle.
    auto* e = new esquema::Esquema(
        esquema::Dibujo{QSizeF(30, 5), [](esquema::Lienzo& l) { l.cable({QPointF(2, 2), QPointF(20, 2)}); }}, &w);
    e->setObjectName("Image1");
    e->setGeometry(-8, 150, 300, 50);
    const Hallados esperado{hallazgo(Regla::Fuera, "hijo"), hallazgo(Regla::Fuera, "izquierda"), hallazgo(Regla::Fuera, "pasado")};
    EXPECT_EQ(hallados(&w), esperado) << describir(revisarLectura(&w)).toStdString();
    // Drawn from the sheet's edge, the picture runs out.
    e->setDibujo(esquema::Dibujo{QSizeF(30, 5), [](esquema::Lienzo& l) { l.cable({QPointF(0, 2), QPointF(20, 2)}); }});
    EXPECT_EQ(cuantos(&w, Regla::Fuera, "Image1"), 1);
}

} // namespace
