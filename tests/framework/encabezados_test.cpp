// The headings label of the power stages' stacked boxes: a caption that
// runs the headings together with blanks is drawn one heading beside each
// box, whatever the type; any other caption as written.
#include "designers/framework/ajuste.h"
#include "designers/framework/controles.h"
#include "support/encabezados.h"
#include "support/lectura.h"

#include <QLineEdit>

using namespace disenos;
using prueba::describir;
using prueba::textosQueNoCaben;

namespace {

QString blancos(int n) { return QString(n, QLatin1Char(' ')); }

TEST(Encabezados, TheCaptionsHeadingsAreItsWordsPartedByLongBlankRunsOrBlankLines) {
    const struct {
        QString caption;
        QStringList encabezados;
    } casos[] = {
        // One line of blanks and words, as the word wrap of the classic windows wanted it.
        {blancos(33) + "Potencia   (W)" + blancos(42) + "Impedancia  (ohm)", {"Potencia   (W)", "Impedancia  (ohm)"}},
        {blancos(59) + "Power   (W)" + blancos(140) + "Impedance  (ohm)", {"Power   (W)", "Impedance  (ohm)"}},
        // A line feed with a run of blanks, and a blank line.
        {blancos(33) + "Potencia   (W)\n" + blancos(33) + "Impedancia  (ohm)", {"Potencia   (W)", "Impedancia  (ohm)"}},
        {blancos(32) + "Beta   (Q2)\n\n Impedancia (RLw)", {"Beta   (Q2)", "Impedancia (RLw)"}},
        {"\n      Ic(max)\n\n      Vce (sat.)", {"Ic(max)", "Vce (sat.)"}},
        // Short runs of blanks stay inside a heading; a single line feed too.
        {" Coloque valor de\nIc(max) del manual...", {"Coloque valor de\nIc(max) del manual..."}},
        {"Beta hFE (Q2)", {"Beta hFE (Q2)"}},
        {blancos(12), {}},
        {QString(), {}},
    };
    for (const auto& c : casos) EXPECT_EQ(Encabezados::encabezados(c.caption), c.encabezados) << c.caption.toStdString();
}

// Two boxes 450 twips apart, the label beside them, as in the power windows.
class Encabezados2 : public ::testing::Test {
protected:
    QWidget w;
    QLineEdit* arriba = nuevaCaja(&w, "arriba", "0.78", 1920, 345, 615, 360);
    QLineEdit* abajo = nuevaCaja(&w, "abajo", "16", 1920, 900, 615, 360);
    Encabezados* l = nuevosEncabezados(&w, "Label28", QString(), 315, 330, 1590, 1065);

    void SetUp() override {
        w.resize(400, 200);
        l->ponerFilas({arriba, abajo});
    }
};

TEST_F(Encabezados2, EachHeadingStandsBesideItsOwnBoxInAnyTypeTheTextStayingTheCaption) {
    const QString captions[] = {
        blancos(33) + "Potencia   (W)" + blancos(42) + "Impedancia  (ohm)",
        blancos(59) + "Power   (W)" + blancos(140) + "Impedance  (ohm)",
        blancos(33) + "Power   (W)\n" + blancos(33) + "Impedance  (ohm)",
        "\n      Ic(max)\n\n      Vce (sat.)",
    };
    for (double puntos : {8.0, 6.0, 7.0, 10.0, 13.0}) {
        QFont f = l->font();
        f.setPointSizeF(puntos);
        l->setFont(f);
        for (const QString& c : captions) {
            // A heading wider than the room would wrap in any layout.
            bool cabe = true;
            for (const QString& e : Encabezados::encabezados(c))
                cabe = cabe && l->fontMetrics().horizontalAdvance(e) <= rectanguloTexto(l).width();
            if (!cabe) continue;
            l->setText(c);
            EXPECT_EQ(l->text(), c);
            prueba::comprobarEncabezados(l, {arriba, abajo}, std::to_string(puntos) + " points");
            // The fit check measures what the label draws.
            EXPECT_EQ(textoDibujado(l).split('\n', Qt::SkipEmptyParts).size(), 2);
            EXPECT_TRUE(textosQueNoCaben(&w).empty()) << describir(textosQueNoCaben(&w)).toStdString();
        }
    }
}

TEST_F(Encabezados2, ACaptionThatIsNotOneHeadingPerBoxIsDrawnAsWritten) {
    const QString captions[] = {
        " Coloque valor de\nIc(max) del manual...",
        blancos(20) + "Po" + blancos(20) + "RLw" + blancos(20) + "Es",
        "Beta hFE (Q2)",
    };
    for (const QString& c : captions) {
        l->setText(c);
        EXPECT_EQ(l->enFilas(), c);
    }
    // The same without rows.
    Encabezados* suelto = nuevosEncabezados(&w, "suelto", blancos(33) + "Potencia   (W)" + blancos(42) + "Ohm", 0, 0,
                                            1500, 1000);
    EXPECT_EQ(suelto->enFilas(), suelto->text());
}

} // namespace
