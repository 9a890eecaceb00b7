// The class B Darlington design file: a new design's 30 lines, the worked
// design saved line by line, reopened into a new window with what reading
// shows, and saved again unchanged; the report of the window.
#include "apoyo.h"
#include "designers/form11/informe.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "support/ajuste.h"
#include "support/guardado.h"

#include <QFile>
#include <QTemporaryDir>

using prueba11::Ventana11;

namespace {

using prueba::bytes;

} // namespace

TEST_F(Ventana11, NewWindowSavedAtOnceWritesThirtyLinesAndAnEmptyOne) {
    QTemporaryDir dir;
    const QStringList l = prueba::guardarComo(f, dir.filePath("nuevo.CBC")).lineas;
    ASSERT_EQ(l.size(), 32);  // 31 CR LF
    EXPECT_EQ(l.mid(0, 11),
              QStringList({"10", "8", "RLb", "RLa", "3", "Rb1a", "Rb1b", "Rb2", "Rs", "36", "  QIc"}));
    EXPECT_EQ(l[13], "Q1");
    EXPECT_EQ(l.mid(25, 4), QStringList({"Re1 470 ohm", "Re1 470 ohm", "0.47 ohm 2W", "0.47 ohm 2W"}));
    EXPECT_EQ(l[29], "");
    EXPECT_EQ(l[30], "");
    EXPECT_EQ(l[31], "");
}

TEST_F(Ventana11, WorkedDesignSavedReopenedAndSavedAgainUnchanged) {
    disenoCompleto();
    QTemporaryDir dir;
    const auto [r, b, l] = prueba::guardarComo(f, dir.filePath("DARLING.CBC"));
    EXPECT_FALSE(f->modificado());
    EXPECT_TRUE(b.endsWith("\r\n\r\n"));
    ASSERT_EQ(l.size(), 32);
    EXPECT_EQ(l.mid(0, 11), QStringList({"8", "8", "1.2", "3.9", "3.5294", "46.8", "47", "3", "1.2", "36",
                                         "2.0875 Amps"}));
    EXPECT_EQ(l[13], "Eq=18 V");
    EXPECT_EQ(l[14], "ERl =  15.6 Volts\nRL(total) : 5.1 K");  // a caption of several rows stays one line
    EXPECT_EQ(l[12], "Z = 2.4887 K\nEin = 0.9746  Volts (r.ms.)");
    EXPECT_EQ(l[19], "Cin = 6 microF");
    EXPECT_EQ(l[20], "Coo=995 microF\n (fo = 200 c/s)");
    EXPECT_EQ(l[22], "Cbp1 = 2.0415 microF");
    EXPECT_EQ(l[23], "Res = 100 Ohms");
    EXPECT_EQ(l[24], "Rd = 100 Ohms");
    EXPECT_EQ(l[29], "Cba= 0.1701 mF");
    EXPECT_EQ(l[18], "Rb1(total) =\n52 Kohms\nERb1 = 17.1 V");

    auto* g = abrirArchivo(r);
    EXPECT_FALSE(g->modificado());
    EXPECT_EQ(g->windowTitle(), "DARLING");
    EXPECT_EQ(g->Text13->text(), f->Text13->text());
    for (QWidget* w : {static_cast<QWidget*>(g->Text3), static_cast<QWidget*>(g->Text10), g->Shape1, g->Image3,
                       g->Image4, static_cast<QWidget*>(g->Label26)})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : {g->Text5, g->Text6, g->Text7, g->Text10}) EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(g->Text11->isVisible());
    EXPECT_EQ(g->Label2->pos(), QPoint(plat::px(60), plat::px(6180)));  // Z and Ein under the generator
    EXPECT_EQ(g->Label8->geometry().topLeft(), QPoint(plat::px(3375), plat::px(4200)));
    // Saved again: the same lines, the step text and Cin among them (no
    // step ran as the design came back).
    const auto [r2, b2, l2] = prueba::guardarComo(g, dir.filePath("OTRA.CBC"));
    ASSERT_EQ(l2.size(), 32);
    EXPECT_EQ(l2[11].toStdString(), l[11].toStdString());
    EXPECT_EQ(l2[19], "Cin = 6 microF");
    EXPECT_EQ(l2, l);
    EXPECT_EQ(b2, b);
}

// A design saved back from the Rb1 panel reads back as the window showed
// it: the Rb1 results where the preset step put them (not over the emitter
// resistor's tag and Q5, nor under the Rs box), the supply notice apart from
// the explanation, and the boxes the steps had not reached (still named
// RLb, RLa, Rb2, Rs) hidden as they were.
TEST_F(Ventana11, ADesignSavedBackFromTheRb1PanelReadsBackAsShown) {
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        ventanaEnIdioma(ingles);
        hastaPanelRb1();
        volver();
        QTemporaryDir dir;
        auto* g = guardarYReabrir(dir.filePath("mitad.CBC"));
        for (const char* n : {"Label2", "Label7", "Label8", "Label9", "Label10"}) {
            const QLabel* vivo = f->findChild<QLabel*>(n);
            const QLabel* leido = g->findChild<QLabel*>(n);
            ASSERT_TRUE(vivo && leido) << n;
            EXPECT_TRUE(leido->isVisible()) << n;
            EXPECT_EQ(leido->text(), vivo->text()) << n;
            EXPECT_EQ(leido->geometry(), vivo->geometry()) << n;
        }
        EXPECT_EQ(g->Label10->pos(), QPoint(plat::px(3480), plat::px(5520)));
        for (QLineEdit* c : {g->Text3, g->Text4, g->Text8, g->Text9})
            EXPECT_FALSE(c->isVisible()) << c->text().toStdString();
        EXPECT_TRUE(g->Text7->isVisible());
        prueba::comprobarAjuste(g, "read back");
    }
}

TEST_F(Ventana11, ReportOfTheWorkedDesignInBothLanguages) {
    disenoCompleto();
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        const QString h = form11::informe(
            {f->Text1->text(), f->Text2->text(), f->Text5->text(), f->Text10->text(), f->Text13->text(),
             f->Label3->text(), f->Label12->text(), f->estado().v.Eopp, f->estado().v.Vg, f->estado().v.Zin,
             f->estado().v.RsComercial, f->estado().v.Ein, "1/1/26", "10:00"},
            ingles);
        EXPECT_TRUE(h.contains(ingles ? "\tIcmáx (A)= 2.0875 Amps\r\n" : "\tIcmáx (A)= 2.0875 Amps\r\n"));
        EXPECT_TRUE(h.contains("\tCbp1 = 2.0415 microF\r\n"));
        EXPECT_TRUE(h.contains("\tVg (Q1)= 16 "));
        EXPECT_TRUE(h.contains("\tEopp = 22.6274 "));
        EXPECT_TRUE(h.contains("\tPg = "));
    }
    plat::IdiomaIngles = false;
}
