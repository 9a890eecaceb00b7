// The simple class A design file: a new window saved at once, the worked
// design saved and reopened byte for byte, what reading does to the window,
// and the power of a reopened design.
#include "apoyo.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "support/guardado.h"

#include <QFile>
#include <QTemporaryDir>

using disenos::Form15;
using prueba15::Ventana15;

namespace {

using prueba::bytes;

std::string s(const QString& q) { return q.toStdString(); }

class Documento15 : public Ventana15 {};

TEST_F(Documento15, NewWindowSavedAtOnce) {
    f->setNombreArchivo(rutaTemporal("nuevo.SAC"));
    ASSERT_TRUE(f->Guardar());
    const QByteArray b = bytes(rutaTemporal("nuevo.SAC"));
    // 35 CR LF: 34 values and the empty last line (the panels' lines are
    // joined by LF alone).
    ASSERT_EQ(b.count("\r\n"), 35);
    EXPECT_TRUE(b.endsWith("\r\n\r\n"));
    QByteArray esperado = "0.78\r\n16\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n100\r\n100\r\nClick en Resistencia \xF3 Parlante\r\n"
                          "Rb2 (ohms)\r\nQ2\r\nCcin\r\nRs\r\nCbp\r\nRb1a\r\nRb1b\r\nQIc1\r\nRL (ohms)\r\nERL\r\nEs\r\n"
                          "QIc2\r\nZin\r\nRLw\r\n";
    EXPECT_TRUE(b.startsWith(esperado)) << b.left(400).toStdString();
    // Lines 27 and 28: the power step's criteria and formulas, one line each.
    EXPECT_TRUE(b.contains(" Criterios :\n               Ingrese la potencia eficaz (rms)"));
    EXPECT_TRUE(b.endsWith("ERLw\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_FALSE(f->modificado());
}

TEST_F(Documento15, WorkedDesignSavedAndReopened) {
    ejemplo();
    auto [r, b, lineas] = prueba::guardarComo(f, rutaTemporal("AMPLI.SAC"));
    ASSERT_EQ(lineas.size(), 36);  // 35 CR LF
    EXPECT_EQ(lineas[34], "");
    EXPECT_EQ(lineas[35], "");
    const char* esperadas[] = {"1.3582", "16", "0.4121", "13.1872", "160", "338.2412", "1440", "180", "941",
                               "100", "100", "Click en Resistencia ó Parlante", "Rb2 (ohms)", "EQ2= 6.5936 V",
                               "Ccin= 169.0605 mF (200 c/s)", "Rs", "Cbp= 49.7611 mF", "Rb1a", "Rb1b",
                               "0.0375\n   A", "RL (ohms)", "ERL= 5.9936 V", "Es", "QIc2", "Zin= 47 Ohms",
                               "RLw= 16 Ohms"};
    for (size_t i = 0; i < std::size(esperadas); ++i) EXPECT_EQ(s(lineas[int(i)]), esperadas[i]) << i + 1;
    EXPECT_EQ(s(lineas[28]), "ERLw= 6.5936 V");
    EXPECT_TRUE(lineas[29].startsWith(QStringLiteral("Este circuito entrega")));
    EXPECT_EQ(s(lineas[30]), "Zin= 1600 Ohm");
    EXPECT_EQ(s(lineas[31]), "Ein= 0.2944 V(ef)");
    EXPECT_EQ(s(lineas[32]), "Vg (Q1)= 239 ");
    EXPECT_EQ(s(lineas[33]), "EQ1= 7.1936 V");

    Form15* g = abrirArchivo(r);
    EXPECT_EQ(s(g->windowTitle()), "AMPLI");
    EXPECT_FALSE(g->modificado());
    EXPECT_EQ(g->NombreArchivo(), r);
    // Saved again unchanged: the same bytes.
    const QString copia = rutaTemporal("COPIA.SAC");
    g->setNombreArchivo(copia);
    ASSERT_TRUE(g->Guardar());
    EXPECT_EQ(bytes(copia), b);
}

TEST_F(Documento15, ReadingShowsAFinishedDesignWithItsBoxesLocked) {
    ejemplo();
    const QString r = rutaTemporal("A.SAC");
    Form15* g = guardarYReabrir(r);
    EXPECT_TRUE(plat::Enabled(g->Text1));
    EXPECT_FALSE(plat::Enabled(g->Text2));
    for (QLineEdit* c : {g->Text3, g->Text4, g->Text5, g->Text6, g->Text7, g->Text8, g->Text9}) {
        EXPECT_TRUE(plat::Visible(c)) << s(c->objectName());
        EXPECT_FALSE(plat::Enabled(c)) << s(c->objectName());
    }
    for (QLineEdit* c : {g->Text5, g->Text6, g->Text7, g->Text8, g->Text9})
        EXPECT_EQ(c->palette().color(QPalette::Base), g->palette().color(QPalette::Button)) << s(c->objectName());
    for (QWidget* w : {static_cast<QWidget*>(g->Text10), static_cast<QWidget*>(g->Text11),
                       static_cast<QWidget*>(g->Text12), static_cast<QWidget*>(g->Label13),
                       static_cast<QWidget*>(g->Label18)})
        EXPECT_FALSE(plat::Visible(w)) << s(w->objectName());
    EXPECT_EQ(s(g->Label13->text()), "Zin= 47 Ohms");
    for (QLabel* l : {g->Label1, g->Label2, g->Label5, g->Label8, g->Label10, g->Label14, g->Label17, g->Label19,
                      g->Label20, g->Label21, g->Q1})
        EXPECT_TRUE(plat::Visible(l)) << s(l->objectName());
    EXPECT_TRUE(plat::Visible(g->Shape2));
    // The load's labels widened as far as the picture's right edge (4600
    // and 4940 twips would run out of the window).
    for (QLabel* l : {g->Label14, g->Label17}) {
        EXPECT_GT(l->width(), plat::px(1500)) << s(l->objectName());
        EXPECT_EQ(l->geometry().right() + 1, g->Picture1->width()) << s(l->objectName());
    }
}

TEST_F(Documento15, ReopenedDesignKeepsItsPowerUntilTheLoadStepRunsAgain) {
    ejemplo();
    const QString r = rutaTemporal("A.SAC");
    Form15* g = guardarYReabrir(r);
    f = g;
    // The power box holds the focus: its entering step neither writes a 0
    // nor shows the power message, and its leave keeps the saved power.
    EXPECT_EQ(s(g->Text1->text()), "1.3582");
    EXPECT_FALSE(plat::Visible(g->Label18));
    enterEn("Text1");
    EXPECT_EQ(s(g->Text1->text()), "1.3582");
    // The report of the reopened design: the box texts, gain and Eopp 0.
    EXPECT_DOUBLE_EQ(g->valores().Vg, 0);
    EXPECT_DOUBLE_EQ(g->valores().Eopp, 0);
    // Once the load step runs, the power box shows the circuit's power.
    enterEn("Text2");
    clic(g->Image1);
    g->ev.SetFocusAhora(g->Text1);
    EXPECT_TRUE(plat::Visible(g->Label18));
    EXPECT_EQ(s(g->Text1->text()), "1.3582");
}

TEST_F(Documento15, ShortFileKeepsWhatWasRead) {
    const QString r = rutaTemporal("CORTO.SAC");
    QFile a(r);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("2\r\n8\r\n0.5\r\n");
    a.close();
    guion->respuestas = {plat::vbOK};
    Form15* g = abrirArchivo(r);
    EXPECT_EQ(s(g->Text1->text()), "2");
    EXPECT_EQ(s(g->Text3->text()), "0.5");
    EXPECT_FALSE(plat::Visible(g->Shape2));
    EXPECT_TRUE(g->NombreArchivo().isEmpty());
}

} // namespace
