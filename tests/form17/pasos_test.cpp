// The common-collector design chain through the real window: every box's
// clamp and message, the worked example typed box by box, saved, compared
// line by line with the expected file and reopened.
#include "apoyo.h"
#include "designers/form17/textos.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "windows/form6.h"

#include <QFile>
#include <QTemporaryDir>

using prueba17::Ventana17;

namespace {

// One row of the clamp table: the object name of the box, the text typed into it, and the text the
// box must hold once it has been left.
struct FilaRecorte {
    const char* caja;
    const char* tecleado;
    const char* queda;
};

// Google Test calls this to print a row in failure messages and test listings. It shows the box
// and the typed text but not the expected result, which the failing EXPECT already reports.
void PrintTo(const FilaRecorte& f, std::ostream* os) { *os << f.caja << " '" << f.tecleado << "'"; }

// Joins the window fixture with one FilaRecorte per instantiated test, so each row runs against a
// freshly built window.
class Recortes : public Ventana17, public ::testing::WithParamInterface<FilaRecorte> {};

// Enter along the chain (design-time texts) until the box holds the focus,
// type the value, Enter: leaving the box applies its clamp.
TEST_P(Recortes, LeavingTheBoxByEnterClampsItsValue) {
    const FilaRecorte& r = GetParam();
    // Each Enter moves the focus one box along the chain. The 12-step cap stops a box that is off
    // the chain, or further than twelve steps, from looping forever; the ASSERT below then fails
    // instead.
    for (int i = 0; i < 12 && nombreFoco() != r.caja; ++i) enter();
    ASSERT_EQ(nombreFoco(), r.caja);
    teclear(QString::fromUtf8(r.tecleado));
    // Leaving the box by Enter is what applies the clamp. The check that the focus has moved shows
    // the value was accepted rather than stopped with a message.
    enter();
    EXPECT_NE(nombreFoco(), r.caja);
    // The box is looked up by name because the row carries only a string. A name that matches no
    // QLineEdit would leave c null.
    auto* c = f->findChild<QLineEdit*>(r.caja);
    EXPECT_EQ(c->text().toStdString(), r.queda);
    // The typing alone marks the design as changed, even when the clamp ends up putting back the
    // same text.
    EXPECT_TRUE(f->modificado());
}

// Rows come in pairs that bracket each limit. For example, Text7 turns 0.19 and 0.75 into the
// default 0.6 but keeps 0.2 and 0.7, so both ends of that range are accepted. Text12 drops
// 0.0000009 yet keeps 0.000001. Other rows pin the text handling: "2,50" becomes 2.5 (comma as
// decimal point, trailing zero gone), "1a5" becomes 15, "-2" loses its sign, and ".65" gains a
// leading zero. The test name is the index plus the box, for example 0Text12, because a box
// repeats across rows.
INSTANTIATE_TEST_SUITE_P(
    Cajas, Recortes,
    ::testing::Values(FilaRecorte{"Text12", "0", "20"}, FilaRecorte{"Text12", "0.0000009", "20"},
                      FilaRecorte{"Text12", "0.000001", "0.000001"}, FilaRecorte{"Text12", "50", "50"},
                      FilaRecorte{"Text6", "0", "100"}, FilaRecorte{"Text6", "250", "250"},
                      FilaRecorte{"Text7", "0.19", "0.6"}, FilaRecorte{"Text7", "0.75", "0.6"},
                      FilaRecorte{"Text7", "0.2", "0.2"}, FilaRecorte{"Text7", "0.7", "0.7"},
                      FilaRecorte{"Text7", ".65", "0.65"}, FilaRecorte{"Text2", "0", "100"},
                      FilaRecorte{"Text2", "80", "80"}, FilaRecorte{"Text4", "0.5", "10"},
                      FilaRecorte{"Text4", "1", "1"}, FilaRecorte{"Text4", "2,50", "2.5"},
                      FilaRecorte{"Text4", "1a5", "15"}, FilaRecorte{"Text9", "0.0009", "0.05"},
                      FilaRecorte{"Text9", ".5", "0.5"}, FilaRecorte{"Text13", "0.009", "0.1"},
                      FilaRecorte{"Text13", "-2", "2"}, FilaRecorte{"Text14", "0.5", "0.5"},
                      FilaRecorte{"Text8", "0.05", "0.1"}, FilaRecorte{"Text8", "2", "2"}),
    [](const ::testing::TestParamInfo<FilaRecorte>& i) { return std::to_string(i.index) + i.param.caja; });

TEST_F(Ventana17, AcceptedEinRewritesEoppAndAnEmptyEinTakesTheProposal) {
    // From Text12, eight Enters reach Ein (Text14): Text5, Text6, Text7, Text2, Text4, Text9,
    // Text13, Text14.
    for (int i = 0; i < 8; ++i) enter();
    ASSERT_EQ(nombreFoco(), "Text14");
    // With the default Eopp of 1, the proposal is 1 / 2 x 0.707 = 0.3535.
    EXPECT_EQ(f->Text14->text(), "0.3535");
    teclear("0.5");
    enter();
    EXPECT_EQ(f->Text13->text(), "1.41");  // 2 x 1.41 x 0.5
    // Back in Ein with the box emptied: Eopp / 2 x 0.707, Eopp left alone.
    f->Text13->setText("1");
    f->valores().Eopp = 1;
    ir(f->Text14);
    f->Text14->clear();
    // Moving the focus to an unrelated box makes Ein lose the focus, and that is when an empty Ein
    // is filled.
    abrirCaja(f->Text18);
    EXPECT_EQ(f->Text14->text(), "0.3535");
    EXPECT_EQ(f->Text13->text(), "1");
}

TEST_F(Ventana17, StabilityBoxClampsOnLeaving) {
    const struct {
        const char* tecleado;
        const char* queda;
    } casos[] = {{"0", "10"}, {"5", "5"}, {"0.0000001", "10"}};
    // Each case reopens Text10 and leaves it for Text18. The clamp runs on leaving, not on Enter,
    // and 0.0000001 falls to the default 10 just as 0 does.
    for (const auto& c : casos) {
        abrirCaja(f->Text10);
        teclear(c.tecleado);
        abrirCaja(f->Text18);
        EXPECT_EQ(f->Text10->text(), c.queda) << c.tecleado;
    }
    // Unlike an empty box, a clamped stability value raises no message.
    EXPECT_TRUE(guion->mensajes.empty());
}

// Enter in an empty box, at every step of the chain: the message, the focus
// stays, nothing computed; then the design goes on.
TEST_F(Ventana17, EmptyBoxOnEnterAtEveryStep) {
    // Collects, in order, the name of every box where the empty-box message appeared. This proves
    // the walk covered the whole chain.
    std::vector<std::string> vistas;
    for (int i = 0; i < 13; ++i) {
        auto* c = qobject_cast<QLineEdit*>(foco());
        ASSERT_NE(c, nullptr);
        // The original text is kept so it can be put back after the message. The design then goes
        // on with valid values.
        const QString antes = c->text();
        // Message count taken before the Enter, so exactly one new message can be required.
        const size_t n = guion->mensajes.size();
        c->clear();
        avisos(1);
        enter();
        // Exactly one new message: the empty box must not also trigger a later step's warning.
        ASSERT_EQ(guion->mensajes.size(), n + 1) << c->objectName().toStdString();
        EXPECT_EQ(guion->mensajes.back().texto, "Debe colocar una cifra...");
        EXPECT_EQ(guion->mensajes.back().titulo, "Error");
        EXPECT_EQ(guion->mensajes.back().estilo, plat::vbExclamation);
        EXPECT_EQ(foco(), c);
        vistas.push_back(c->objectName().toStdString());
        // With the value back in place, the Enter at the end of the loop moves on to the next box.
        c->setText(antes);
        // The Enter that leaves Text15 asks the 3 V question. A queued Yes keeps the chain going
        // to Text16; No would divert to the supply box.
        if (c == f->Text15) guion->respuestas.push_back(plat::vbYes);
        // Text17 is the last box of the chain, so the loop stops here. It must not press Enter
        // past the end.
        if (c == f->Text17) break;
        enter();
    }
    EXPECT_EQ(vistas, (std::vector<std::string>{"Text12", "Text5", "Text6", "Text7", "Text2", "Text4", "Text9",
                                                 "Text13", "Text14", "Text8", "Text15", "Text16", "Text17"}));
    // The boxes outside the chain say the same, in English too.
    plat::IdiomaIngles = true;
    // Text10, Text20 and Text18 are not on the Enter chain, so each is opened directly. The
    // English message begins with a space, as the expected text shows.
    for (QLineEdit* c : {f->Text10, f->Text20, f->Text18}) {
        abrirCaja(c);
        c->clear();
        avisos(1);
        const size_t n = guion->mensajes.size();
        enter();
        ASSERT_EQ(guion->mensajes.size(), n + 1);
        EXPECT_EQ(guion->mensajes.back().texto, " Place a number...");
        EXPECT_EQ(guion->mensajes.back().titulo, "Error");
        EXPECT_EQ(foco(), c);
    }
    // On failure, the unexpected entries are joined with "|" so all of them appear in one message.
    EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join("|").toStdString();
}

TEST_F(Ventana17, EcMaxTypedAsZeroShowsThirtyWarnsAndTheSecondEnterAccepts) {
    // One Enter takes the focus from Text12 to Ec max (Text5).
    enter();
    teclear("0");
    avisos(1);
    enter();
    EXPECT_EQ(f->Text5->text(), "30");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8("La tensión ' Eopp ', no debe supera la máxima que soporta el transistor."));
    EXPECT_EQ(guion->mensajes[0].titulo, QString::fromUtf8("Criterio de diseño..."));
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbCritical);
    EXPECT_EQ(nombreFoco(), "Text5");
    // The second Enter accepts the 30 now in the box, moves to Text6 and leaves the first box
    // disabled behind it.
    enter();
    EXPECT_EQ(nombreFoco(), "Text6");
    EXPECT_FALSE(plat::Enabled(f->Text12));
}

TEST_F(Ventana17, IcMaxOfTwoMilliampereSendsTheStudentBackToIcMax) {
    // Two Enters reach Ic max (Text6), where 2 is typed. The six Enters that follow pass Text7,
    // Text2, Text4, Text9 and Text13 and land on Ein (Text14).
    enter();
    enter();
    teclear("2");
    for (int i = 0; i < 6; ++i) enter();
    avisos(1);
    ASSERT_EQ(nombreFoco(), "Text14");
    enter();  // entering QIc proposes 1 mA, above 0.4 x 2
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, "Corriente de Colector supera ICmax...");
    EXPECT_EQ(nombreFoco(), "Text6");
    // The student is sent back with QIc disabled again, so the chain restarts from Ic max.
    EXPECT_FALSE(plat::Enabled(f->Text8));
    EXPECT_TRUE(plat::Enabled(f->Text6));
}

TEST_F(Ventana17, EcMaxOfOneVoltStopsTheEmitterResistorStep) {
    enter();
    teclear("1");
    // From Text5, nine Enters reach Text15: Text6, Text7, Text2, Text4, Text9, Text13, Text14,
    // Text8, Text15.
    for (int i = 0; i < 9; ++i) enter();
    ASSERT_EQ(nombreFoco(), "Text15");
    avisos(1);
    enter();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8("Tensión Colector -Emisor supera a Ecmax..."));
    EXPECT_EQ(guion->mensajes[0].titulo, QString::fromUtf8("Cambie el transistor..."));
    // The 1 V Ec max fails here and sends the focus back to the Ec max box.
    EXPECT_EQ(nombreFoco(), "Text5");
    EXPECT_EQ(f->Text20->text(), "");  // nothing after the Ec max test ran
}

TEST_F(Ventana17, NoToTheThreeVoltQuestionGoesToTheSupplyBox) {
    hastaQIc();
    enter();
    guion->respuestas = {plat::vbNo};
    // A queued No answers the 3 V question, so the supply box opens instead of Rb2.
    enter();
    ASSERT_EQ(nombreFoco(), "Text20");
    EXPECT_EQ(f->Text20->text(), "12.464005");  // Eopp + 1 + ERes, full form
    EXPECT_EQ(f->SSPanel2->text(), QString::fromUtf8(" Al colocar mas tensión de Fuente se asignara a EQ..."));
    teclear("1");
    avisos(1);
    enter();
    // A supply of 1 is replaced by 6 in the box. The second message, after the 3 V question, is
    // the warning, and the focus stays put.
    EXPECT_EQ(f->Text20->text(), "6");
    ASSERT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(guion->mensajes[1].texto, "Insuficiente Fuente");
    EXPECT_EQ(nombreFoco(), "Text20");
    // A supply that leaves room: on to Rb2.
    teclear("20");
    enter();
    EXPECT_EQ(nombreFoco(), "Text16");
    EXPECT_FALSE(plat::Enabled(f->Text15));
    // EQ is the supply minus ERes: 20 - 10.4671 = 9.5329, where ERes is the figure the worked
    // example saves.
    EXPECT_EQ(f->Label23->text(), "EQ = 9.5329 Volts");
}

TEST_F(Ventana17, PresetOutsideTheToleranceAsksForAnAdjustment) {
    ejemplo();
    // The worked example ends with the focus in the Rb1 preset box.
    ASSERT_EQ(nombreFoco(), "Text17");
    // 9 is far from the calculated 11.4744, so the collector current it gives misses the designed
    // QIc.
    teclear("9");
    avisos(1);
    const size_t n = guion->mensajes.size();
    enter();
    ASSERT_EQ(guion->mensajes.size(), n + 1);
    EXPECT_EQ(guion->mensajes.back().texto, QString::fromUtf8("Corriente de Colector obtenida es diferente a QIc diseñada..."));
    EXPECT_EQ(guion->mensajes.back().titulo, "Ajuste valor de Rb1");
    EXPECT_EQ(nombreFoco(), "Text17");
    // An emptied-to-zero preset takes the calculated Rb1 again.
    teclear("0");
    enter();
    EXPECT_TRUE(f->Text17->text().startsWith("11.474")) << f->Text17->text().toStdString();
    EXPECT_EQ(f->Text18->text(), "1.1067 mA");
}

// ---- the worked example, saved and reopened ----

class Ejemplo : public Ventana17 {
protected:
    // A temporary directory owned by the fixture; it is removed with the fixture, together with
    // the saved file.
    QTemporaryDir dir;
};

TEST_F(Ejemplo, WorkedExampleTypedSavedComparedAndReopened) {
    ejemplo();
    EXPECT_EQ(f->Text14->text(), "0.3535");
    EXPECT_EQ(f->Text13->text(), "0.99687");
    EXPECT_EQ(f->Text8->text(), "1.0467135 mA");
    EXPECT_EQ(f->Text15->text(), "10");
    EXPECT_EQ(f->Text20->text(), "12.464");
    EXPECT_EQ(f->Text16->text(), "100");
    EXPECT_EQ(f->Text17->text(), "11.4744");
    // Zin: the preset, Rb2 and Beta x RLac in parallel, 8.4638 kohm.
    EXPECT_EQ(f->Label25->text(), "Zin = 8 K");
    EXPECT_EQ(f->Label26->text(), "9.4069 mF");
    EXPECT_EQ(f->Label28->text(), "159.2357 mF");
    EXPECT_EQ(f->Text18->text(), "1.1067 mA");
    EXPECT_EQ(f->Text10->text(), "10");
    // The two labels are placed in twips by the steps; px converts the twips so the positions can
    // be compared in pixels.
    EXPECT_EQ(f->Label24->y(), plat::px(1320));
    EXPECT_EQ(f->Label21->y(), plat::px(4560));
    EXPECT_TRUE(plat::Visible(f->Picture2));
    EXPECT_FALSE(plat::Visible(f->Picture3));
    EXPECT_TRUE(plat::Visible(f->Text18));
    EXPECT_TRUE(plat::Visible(f->Label32));
    EXPECT_EQ(nombreFoco(), "Text17");
    EXPECT_TRUE(f->modificado());
    // Only one message for the whole example means that no clamp or check fired along the way.
    ASSERT_EQ(guion->mensajes.size(), 1u);  // only the 3 V question
    EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join("|").toStdString();
    // The analysis sheet was loaded, placed and not shown.
    auto* hoja = plat::Predeterminada<ventanas::Form6>::siExiste();
    ASSERT_NE(hoja, nullptr);
    EXPECT_FALSE(hoja->isVisible());
    EXPECT_EQ(hoja->y(), plat::px(4100));

    // Saved: the expected file, line by line.
    const QString ruta = dir.filePath("seguidor.CCC");
    // The path is queued in guion for the save to use.
    guion->archivos = {ruta};
    // Both calls must succeed, in this order. Only after the second one does the window stop
    // reporting changes.
    ASSERT_TRUE(f->CDL_GuardarDatos());
    ASSERT_TRUE(f->Guardar());
    EXPECT_FALSE(f->modificado());
    // Thirty values, one per line, and then an empty string. The file ends in two CRLFs, so after
    // the last two characters are cut, splitting still leaves an empty element at the end. The Rlw
    // entry keeps a bare \n, which the CRLF split does not break.
    const QStringList esperado = {
        " s/uso", "100", " s/uso", "10", "20", "100", "0.6", "1.0467135 mA", "0.5", "10", "1", "20", "0.99687",
        "0.3535", "10", "100", "11.4744", "1.1067 mA", "12.464",
        QString::fromUtf8(" El programa realizo un Análisis de Qic según valores de resistencias  colocadas..."),
        "ERes= 10.4671  Volts", "      Rb2 = 100 K", "ERb1= 1.3969 Volts", "Eq =1.9969 Volts", "Rb1 = 11.4744 Kohm",
        "Zin = 8 K", "9.4069 mF", "159.2357 mF", " Rlw=\n0.5K", "  A", ""};
    const auto texto = plat::leerArchivoAnsi(ruta);
    ASSERT_TRUE(texto.has_value());
    ASSERT_TRUE(texto->endsWith("\r\n\r\n"));
    const QStringList lineas = texto->left(texto->size() - 2).split("\r\n");
    ASSERT_EQ(lineas.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) EXPECT_EQ(lineas[i], esperado[i]) << "line " << i + 1;
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // The raw bytes check that the accented letters are stored one byte each, not as UTF-8.
    EXPECT_TRUE(archivo.readAll().contains("An\xe1lisis de Qic seg\xfan"));  // the ANSI code page

    // Reopened in a new window: the same 30 values, late boxes shown and
    // disabled, the labels shown where the steps put them.
    disenos::Form17* g = abrirArchivo(ruta);
    // The title is the file name without its extension.
    EXPECT_EQ(g->windowTitle(), "seguidor");
    EXPECT_EQ(g->NombreArchivo(), ruta);
    EXPECT_FALSE(g->modificado());
    // Datos must match the saved window value for value, so reopening loses nothing of the 30
    // lines.
    EXPECT_EQ(g->Datos(), f->Datos());
    for (QLineEdit* c : {g->Text15, g->Text16, g->Text17, g->Text18, g->Text20}) {
        EXPECT_TRUE(plat::Visible(c)) << c->objectName().toStdString();
        EXPECT_FALSE(plat::Enabled(c)) << c->objectName().toStdString();
    }
    for (QLabel* l : {g->Label19, g->Label20, g->Label21, g->Label22, g->Label23, g->Label24, g->Label25, g->Label26,
                      g->Label28, g->Label30, g->Label32})
        EXPECT_TRUE(plat::Visible(l)) << l->objectName().toStdString();
    // Each reopened label is compared with the label of the same name in the first window. This
    // shows the positions were restored, not left at their defaults.
    for (QLabel* l : {g->Label21, g->Label24})
        EXPECT_EQ(l->pos(), f->findChild<QLabel*>(l->objectName())->pos()) << l->objectName().toStdString();
    EXPECT_EQ(g->Label21->y(), plat::px(4560));
    EXPECT_EQ(g->Label24->y(), plat::px(1320));
    EXPECT_EQ(g->Label30->text(), " Rlw=\n0.5K");
    EXPECT_TRUE(plat::Enabled(g->Text12));  // the student goes on from the first box
    // Unchanged, it closes without a question.
    const size_t n = guion->mensajes.size();
    // close() returns true with no new message, because the reopened window is unchanged.
    EXPECT_TRUE(g->subventana()->close());
    EXPECT_EQ(guion->mensajes.size(), n);
}

TEST_F(Ventana17, EnglishWorkedExampleWritesTheSameNumbers) {
    plat::IdiomaIngles = true;
    // The English run types the same example, so every number must match the Spanish one. Only the
    // texts and the file filter change.
    ejemplo();
    EXPECT_EQ(f->Text18->text(), "1.1067 mA");
    EXPECT_EQ(guion->mensajes[0].texto, "Continue..? (Yes)   Change Source...(No)");
    EXPECT_EQ(f->Label24->text(), "Rb1 = 11.4744 Kohm");
    EXPECT_EQ(f->Label19->text(), "The program carries out an Analysis of Qic according to values of placed resistances...");
    // English designs use their own extension, COC, instead of CCC.
    EXPECT_EQ(f->MiFiltro(), "Common Collector(*.COC)|*.COC");
}

} // namespace
