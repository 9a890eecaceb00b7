// A value beside its caption: the check's split rule reads the lines a label
// draws by itself, and the designers' labels keep a value on the line of
// its "=" or ":" and with its unit, growing to hold it where a step asks.
#include "designers/framework/ajuste.h"
#include "designers/framework/controles.h"
#include "support/lectura.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>

namespace valores_test {

using disenos::LineaDibujada;

// The lines of a label as drawn: " | " parts the word wrap's lines, a line
// feed the text's own.
std::vector<LineaDibujada> dibujadas(const QString& s) {
    std::vector<LineaDibujada> r;
    for (const QString& escrita : s.split(QLatin1Char('\n'))) {
        bool primera = true;
        for (const QString& l : escrita.split(QStringLiteral(" | "))) {
            r.push_back({l, QRect(), primera});
            primera = false;
        }
    }
    return r;
}

// What the split rule says of each drawing: the class B windows' supply
// notice and the class A windows' formula as they were drawn (the number
// parted from "es :", the formula's last word from its value), the units
// the designers write after a number, and what it lets be.
TEST(Valores, TheSplitRuleReadsTheLinesALabelDraws) {
    struct Caso {
        const char* lineas;
        const char* dice;  // what the finding says, or nullptr: none
    };
    const Caso casos[] = {
        // The supply notice (Label2 of Form10, then of Form11) and the
        // class A formula (Label16 of Form15 and form20), as drawn.
        {"La tensión mínima de fuente (Es), es : | 23.0571 Volts, coloque tensión | conveniente...",
         "splits a name from its value"},
        {"La tensión mínima de | fuente (Es), es : | 31.8682 Volts, coloque | tensión conveniente...",
         "splits a name from its value"},
        {"The minimum voltage of | source (ERes), it is : | 35.3937Volts, place | convenient voltage...",
         "splits a name from its value"},
        {"Formulas de Cálculo : \nRLw (inductiva) = 1,5 x RLw | (ohmmica)", "splits a value"},
        {" Formulate :\n\nRLw (inductive) = 1,5 x RLw | (ohmmic)", "splits a value"},
        // ... as they are drawn now.
        {"La tensión mínima de fuente (Es), | es : 23.0571 Volts, coloque tensión | conveniente...", nullptr},
        {"La tensión mínima de | fuente (Es), | es : 31.8682 Volts, | coloque tensión | conveniente...", nullptr},
        {"The minimum voltage of | source (ERes), | it is :35.3937Volts, | place convenient | voltage...", nullptr},
        {"Formulas de Cálculo : \nRLw (inductiva) = 1,5 x RLw (ohmmica)", nullptr},
        // A caption's colon: on its own, glued, on the next line; a colon
        // that opens a sentence binds nothing.
        {"El valor es: | 20.25 K", "splits a name from its value"},
        {"es | : 23.0571 Volts", "splits a name from its value"},
        {"a máxima potencia es | :2.0875 Amper", "splits a name from its value"},
        {"Paso 3 : | Registrar la potencia", nullptr},
        // A name, its bracketed part and its value; where a value ends.
        {"Eq | (min) = 0,66 x Eopp", "splits a name from its value"},
        {"Eq (min) = 0,66 x Eopp | (Volts de CC)", "splits a value"},
        {"Ein(ef) = ( Eopp / 2 | ) x 0.707", "splits a value"},
        {"Ein(pp) = Eopp / | Vg= 0.0622", "splits a value"},
        {"Resistor Rb1 : Rb1 = S x RL = 17.1667 Kohms, | (asume S=10)", nullptr},
        {"El programa asume una estabilidad S = 10 | para todo el circuito", nullptr},
        {"Eo (rms) = Raiz | cuadrada ( Po x RLw)", nullptr},
        {"Eo (rms) = Raiz cuadrada | ( Po x RLw)", nullptr},
        {"Eo (rms) = Raiz cuadrada ( Po x | RLw)", "splits a value"},
        {"la potencia (en | Watts) de salida", nullptr},
        {"the circuit, (cutt - | off frequency)", nullptr},
        // The units the designers write after a number.
        {"( fo = 200 | c/s ).", "splits a number from its unit"},
        {"Ccin= 169.0605 mF (200 | c/s)", "splits a number from its unit"},
        {"Eopp = 20 | Vpp", "splits a number from its unit"},
        {"Tamb : 90 | °C", "splits a number from its unit"},
        {"una señal desfasada 180 | ° y la otra", "splits a number from its unit"},
        {"Eg= 0.2947 | V(r.m.s.)", "splits a number from its unit"},
        {"Ein= 0.2944 | V(ef)", "splits a number from its unit"},
        {"Ein = 0.0001 | Vef", "splits a number from its unit"},
        {"Cin | 10.335 | mf", "splits a number from its unit"},
        {"C12 = 1228 | nf", "splits a number from its unit"},
        {"IRb1 = 633 | microÄ", "splits a number from its unit"},
        {"Coo = 995 | microFaradios,", "splits a number from its unit"},
        {"superiores a los 3 | Amperes...", "splits a number from its unit"},
        {"es :1.3162 | Amper", "splits a number from its unit"},
        {"generalmente 20 | hertz para un preamplificador", "splits a number from its unit"},
        {"seria : 9 | KOhms, asigne", "splits a number from its unit"},
        {"(no inferior a 2 | Volts...)", "splits a number from its unit"},
        {"Valor recomendado : 2 a 20 | mA", "splits a number from its unit"},
        {"Impedancia | (ohm)", "leaves a unit alone on a line"},
        // Not a unit; the text's own line feeds.
        {"Ganancia 10 | veces", nullptr},
        {"Cci =\n7.9618 microF", nullptr},
        {"Rlw= 0.5\nK", nullptr},
    };
    for (const Caso& c : casos) {
        const QString lineas = QString::fromUtf8(c.lineas);
        SCOPED_TRACE(lineas.toStdString());
        const auto r = prueba::corteDeValor(dibujadas(lineas));
        if (!c.dice) {
            EXPECT_FALSE(r) << r->toStdString();
            continue;
        }
        if (!r) {
            ADD_FAILURE() << "no split found";
            continue;
        }
        EXPECT_TRUE(r->contains(QLatin1String(c.dice))) << r->toStdString();
    }
}

// A designers' label at a place in pixels, left and top aligned.
QLabel* rotulo(QWidget* padre, const QString& texto, const QRect& r) {
    QLabel* l = disenos::nuevoRotulo(padre, QStringLiteral("l"), texto, 0, 0, 100, 100);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(0);
    return l;
}

// The lines a label draws, joined as in dibujadas().
QString comoDibuja(const QLabel* l) {
    QStringList escritas;
    for (const LineaDibujada& d : disenos::lineasDibujadas(l)) {
        if (d.escrita || escritas.isEmpty()) escritas << d.texto.simplified();
        else escritas.back() += QStringLiteral(" | ") + d.texto.simplified();
    }
    return escritas.join(QLatin1Char('\n'));
}

// Where the word wrap would part a value from its caption or its unit, the
// label's drawing keeps them on one line: each unit the designers write,
// a caption's colon with the number after it, the supply notice at the
// notice's place in both class B windows.
TEST(Valores, ALabelKeepsAValueWithItsCaptionAndItsUnit) {
    QWidget w;
    w.resize(800, 400);
    const QFontMetrics fm = w.fontMetrics();
    struct Caso {
        QString texto;
        QString antes;   // the text the label is just wide enough for
        QString linea;   // the line the label draws with the value whole
    };
    std::vector<Caso> casos;
    const char* const unidades[] = {"c/s", "Vpp", "°C", "°", "V(r.m.s.)", "V(ef)", "Vef", "mf", "nf", "microÄ",
                                    "microFaradios", "Amperes...", "Amper", "hertz", "Hertz", "KOhms,", "Volts...)"};
    for (const char* u : unidades)
        casos.push_back({QStringLiteral("Valor medido 12.5 ") + QString::fromUtf8(u) + QStringLiteral(" aprox"),
                         QStringLiteral("Valor medido 12.5"), QStringLiteral("12.5 ") + QString::fromUtf8(u)});
    casos.push_back({QStringLiteral("El valor de la tensión es : 20.25 K"),
                     QStringLiteral("El valor de la tensión es : 20"), QStringLiteral("es : 20.25 K")});
    casos.push_back({QStringLiteral("El valor de la tensión es:20.25 K"), QStringLiteral("El valor de la tensión es:20"),
                     QStringLiteral("es:20.25 K")});
    casos.push_back({QStringLiteral("Calcule Eq (min) = 0,66 x Eopp (Volts de CC)"),
                     QStringLiteral("Eq (min) = 0,66 x Eopp (Volts de CC)"),
                     QStringLiteral("Eq (min) = 0,66 x Eopp (Volts de CC)")});
    // A formula in brackets after the value's first word (the class B
    // driver's step): the line parts before the bracket.
    casos.push_back({QStringLiteral("Eo (rms) =  Raiz cuadrada ( Po x RLw)"),
                     QStringLiteral("Eo (rms) =  Raiz cuadrada ( Po x"), QStringLiteral("( Po x RLw)")});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        QWidget v;
        const int ancho = std::max(fm.horizontalAdvance(c.antes), fm.horizontalAdvance(c.linea)) + 2;
        v.resize(ancho, 400);
        QLabel* l = rotulo(&v, c.texto, QRect(0, 0, ancho, 120));
        const QString dibujo = comoDibuja(l);
        EXPECT_TRUE(dibujo.contains(c.linea)) << dibujo.toStdString();
        EXPECT_EQ(prueba::describir(prueba::revisarLectura(&v)).toStdString(), "");
    }
    // The supply notice in the class B windows' places (twips), grown to
    // its text as the class B steps grow what they write, in both
    // languages (the English one glues the number to its colon and its
    // unit): its value on the line of "es :", the notice a paragraph the
    // word wrap lays out.
    const std::pair<QString, QString> avisos[] = {
        {QString::fromUtf8("La tensión mínima de fuente (Es), es : 23.0571  Volts, coloque tensión conveniente..."),
         QStringLiteral("es : 23.0571 Volts,")},
        {QStringLiteral("The minimum voltage of source (ERes), it is :23.0571Volts, place convenient voltage..."),
         QStringLiteral("is :23.0571Volts,")},
    };
    for (const auto& [aviso, valor] : avisos)
        for (const QRect& tw : {QRect(6000, 0, 3500, 735), QRect(7800, 840, 2175, 975)}) {
            SCOPED_TRACE(aviso.toStdString() + " at " + std::to_string(tw.width()));
            QWidget v;
            v.resize(700, 500);
            QLabel* l = disenos::nuevoRotulo(&v, QStringLiteral("Label2"), aviso, tw.x(), tw.y(), tw.width(), tw.height());
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            disenos::crecerATexto(l);
            const QString dibujo = comoDibuja(l);
            EXPECT_TRUE(dibujo.contains(valor)) << dibujo.toStdString();
            EXPECT_EQ(prueba::describir(prueba::revisarLectura(&v)).toStdString(), "");
        }
}

// A label too narrow for a value grows to the right until the value stands
// on one line (a step's result drawn for a narrower type), as wide as the
// value and its indent; a run of blanks that fills a line by itself does
// not count.
TEST(Valores, ALabelGrowsToHoldItsWidestValue) {
    QWidget w;
    w.resize(800, 400);
    const QFontMetrics fm = w.fontMetrics();
    const QString formula = QStringLiteral(" Eq (min) = 0,66 x Eopp (Volts de CC)");
    QLabel* l = rotulo(&w, QStringLiteral("Paso 3 :\n Formulas y criterios del driver, para el circuito\n") + formula,
                       QRect(0, 0, 160, 200));
    l->setWordWrap(true);
    disenos::crecerATexto(l);
    EXPECT_GE(l->width(), fm.horizontalAdvance(formula));
    EXPECT_LT(l->width(), fm.horizontalAdvance(formula) + 8);
    EXPECT_TRUE(comoDibuja(l).contains(formula.trimmed())) << comoDibuja(l).toStdString();
    EXPECT_TRUE(prueba::revisarLectura(&w).empty()) << prueba::describir(prueba::revisarLectura(&w)).toStdString();
    // The blanks that push a formula's last line to the right fill a line
    // of their own: the label grows to the formula alone.
    const QString ultima = QStringLiteral("Ebias = Eres + 1");
    QLabel* globo = rotulo(&w, QStringLiteral("Formula para Res :\n") + QString(81, QLatin1Char(' ')) + ultima,
                           QRect(0, 220, fm.horizontalAdvance(ultima) - 10, 100));
    globo->setWordWrap(true);
    disenos::crecerATexto(globo);
    EXPECT_GE(globo->width(), fm.horizontalAdvance(ultima));
    EXPECT_LT(globo->width(), fm.horizontalAdvance(QStringLiteral("Formula para Res :")) + 8);
}

} // namespace valores_test
