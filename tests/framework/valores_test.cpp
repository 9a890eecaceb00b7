// A value beside its caption: the designers' labels keep a value on the
// line of its "=" or ":" and with its unit, growing to hold it where a step
// asks.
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
    // its text as the class B steps grow what they write: its value on the
    // line of "es :", the notice a paragraph the word wrap lays out.
    const QString aviso = QString::fromUtf8("La tensión mínima de fuente (Es), es : 23.0571  Volts, coloque tensión conveniente...");
    for (const QRect& tw : {QRect(6000, 0, 3500, 735), QRect(7800, 840, 2175, 975)}) {
        SCOPED_TRACE(tw.width());
        QWidget v;
        v.resize(700, 500);
        QLabel* l = disenos::nuevoRotulo(&v, QStringLiteral("Label2"), aviso, tw.x(), tw.y(), tw.width(), tw.height());
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        disenos::crecerATexto(l);
        const QString dibujo = comoDibuja(l);
        EXPECT_TRUE(dibujo.contains(QStringLiteral("es : 23.0571 Volts,"))) << dibujo.toStdString();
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
