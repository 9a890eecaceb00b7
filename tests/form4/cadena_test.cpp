// The common-base worked chain typed through the real window from the start
// texts, saved and compared line by line with the expected file, reopened;
// and the same walk with every shown text checked to fit, in both languages.
#include "apoyo.h"
#include "designers/form4/archivo.h"
#include "designers/form4/textos.h"
#include "platform/idioma.h"
#include "shell/modulo.h"

#include <QFile>
#include <QTemporaryDir>

using prueba4::Ventana4;

namespace {

std::string t(const QLineEdit* c) { return c->text().toStdString(); }
std::string t(const QLabel* l) { return l->text().toStdString(); }

TEST_F(Ventana4, FirstBoxTakesTheFocusWithItsStep) {
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_EQ(f->Label33->text(), form4::tabla().pista(form4::Control::Text1)->espanol());
    EXPECT_EQ(t(f->Label20), "\n\n                Res");
    EXPECT_EQ(t(f->Label30), "\n       RLw");
    EXPECT_EQ(f->Label33->font().pointSize(), 8);
    for (QLineEdit* c : {f->Text3, f->Text4, f->Text8, f->Text7}) EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(f->Text2->isEnabled() == false);
    for (QLineEdit* c : {f->Text18, f->Text20, f->Text15, f->Text16, f->Text17}) EXPECT_TRUE(c->isHidden());
    EXPECT_TRUE(plat::Visible(f->image2));  // shown on activation
    EXPECT_FALSE(f->image2->isEnabled());
    EXPECT_TRUE(f->Label2->isHidden());
}

TEST_F(Ventana4, WorkedChainSavedAndReopened) {
    shell::TemperaturaAmbiente = 40;
    hasta("Text3");
    EXPECT_EQ(shell::TemperaturaAmbiente.toDouble(), 75);
    EXPECT_EQ(t(f->Text3), "75");
    hasta("Text14");
    EXPECT_EQ(t(f->Text14), "0.007575");
    hasta("Text18");
    EXPECT_EQ(t(f->Label32), "Res= 1.375 KOhm\nColoque valor comercial...");
    EXPECT_EQ(t(f->Text18), "1.375");
    EXPECT_EQ(t(f->Label20), "Tensión de estabilidad:\nEres = 1.375 V");
    enter();
    EXPECT_EQ(t(f->Text8), "1");
    EXPECT_EQ(t(f->Label32), "r'e = 25 Ohms");
    EXPECT_EQ(t(f->Text18), "1.375 K");
    ASSERT_EQ(nombreFoco(), "Text20");
    EXPECT_EQ(t(f->Text20), "6.875");
    enter();
    EXPECT_EQ(t(f->Label19), "RL = 5  Kohm");
    ASSERT_EQ(nombreFoco(), "Text15");
    EXPECT_EQ(t(f->Text15), "5.3846");
    escribirEnter("Text15", QStringLiteral("5.6"));
    EXPECT_EQ(t(f->Label22), "ERl = 5.6 V");
    EXPECT_EQ(t(f->Label23), "Eq =4 V");
    EXPECT_EQ(t(f->Text20), "10.975");
    EXPECT_EQ(t(f->Text11), "143.589743589744");
    EXPECT_EQ(t(f->Label10), "RLac = 3.5897 Kohms");
    escribirEnter("Text16", QStringLiteral("15"));
    EXPECT_EQ(t(f->Text17), "61.631");
    EXPECT_EQ(t(f->Text10), "10.9090909090909");
    guion->respuestas.push_back(plat::vbOK);
    enter();
    EXPECT_EQ(t(f->Label30), "Zin=25 Ohm");
    EXPECT_EQ(t(f->Label26), "318.4713 mF");
    EXPECT_EQ(t(f->Label28), "318.4713 mF");
    EXPECT_EQ(t(f->Label27), "7.9618 mF");
    EXPECT_EQ(t(f->Label2), "1.4364 mA");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].titulo, "Ajuste valor de Rb1");
    ASSERT_EQ(nombreFoco(), "Text17");
    escribirEnter("Text17", QStringLiteral("63.53"));
    EXPECT_EQ(nombreFoco(), "Picture2");
    EXPECT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(f->Label33->text(), QString::fromUtf8(" Haga CLICK sobre el cuadro superior para obtener el Análisis del Circuito."));

    QTemporaryDir dir;
    const QString ruta = dir.filePath("base1.BCC");
    f->setNombreArchivo(ruta);
    ASSERT_TRUE(f->Guardar());
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // 32 values and the empty line, each ended by CR LF; captions of two
    // lines keep their bare LF inside the value.
    const QByteArray esperado =
        "10\r\n100\r\n75\r\n2.5\r\n30\r\n100\r\n0.6\r\n1\r\n10\r\n10.9090909090909\r\n143.589743589744\r\n20\r\n3\r\n"
        "0.007575\r\n5.6\r\n15\r\n63.53\r\n1.375 K\r\n10.975\r\n" +
        f->Label2->text().toLatin1() +
        "\r\nRLac = 3.5897 Kohms\r\nRL = 5.6 Kohm\r\n      Rb2 = 15 K\r\nERl = 5.6 V\r\nEq =4 V\r\n"
        "Rb1 = 63.53 Kohm\r\nZin=25 Ohm\r\n318.4713 mF\r\n7.9618 mF\r\n318.4713 mF\r\n10\nK\r\nr'e = 25 Ohms\r\n\r\n";
    archivo.seek(0);
    EXPECT_EQ(archivo.readAll().toStdString(), esperado.toStdString());

    disenos::Form4* g = abrirArchivo(ruta);
    EXPECT_EQ(g->Text18->text(), "1.375 K");
    EXPECT_EQ(g->Label31->text(), "10\nK");
    for (QLineEdit* c : {g->Text15, g->Text16, g->Text17, g->Text18, g->Text20}) {
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    EXPECT_FALSE(g->Label2->isHidden());
    EXPECT_FALSE(g->image2->isHidden());
    EXPECT_FALSE(g->modificado());
    EXPECT_EQ(g->windowTitle(), "base1");
    EXPECT_EQ(g->Datos(), f->Datos());
}

// A walk through a whole design, the supply warning, the questions and the
// analysis with its comparison, every shown text checked after each Enter.
using Ajuste4 = prueba::EnIdioma<Ventana4>;

TEST_P(Ajuste4, EveryTextFitsThroughAWholeDesign) {
    f->Form_Activate();
    hasta("Text20");
    teclear(QStringLiteral("5"));
    guion->respuestas.push_back(plat::vbOK);
    enter();
    ASSERT_EQ(nombreFoco(), "Text20");
    teclear(QStringLiteral("6.875"));
    desdeFuente();
    prueba::comprobarAjuste(f, "finished design");
    QTest::mouseClick(f->Picture2, Qt::LeftButton);
    prueba::comprobarAjuste(f, "analysis");
    f->Image4_DragDrop(f->image2);
    prueba::comprobarAjuste(f, "comparison");
    QTest::mouseClick(f->Picture1, Qt::LeftButton);
    prueba::comprobarAjuste(f, "return");
}

// The low-current road (No to the question: the load's advice in the RL
// label) and the worked design read back into a new window, where the
// labels take their places for a read design and the comparison's Zin shows
// in the common base.
TEST_P(Ajuste4, TheLowCurrentRoadAndAReadDesign) {
    f->Form_Activate();
    hasta("Text11");
    teclear(QStringLiteral("2.78"));
    hasta("Text20");
    guion->respuestas.push_back(plat::vbNo);
    enter();
    ASSERT_EQ(nombreFoco(), "Text15");
    EXPECT_TRUE(f->Label19->text().startsWith(QStringLiteral("= 0.07")));

    f = nuevaVentana();
    f->Form_Activate();
    ejemplo();
    auto* g = guardarReabrirYComprobar(QStringLiteral("A.BCO"));
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->Label25->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste4, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
