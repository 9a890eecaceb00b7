// Worked examples of the common-emitter designer, typed box by box through
// the real window: the base divider, the preset check, the bootstrapping
// capacitor, the signal exchange between Eopp and Ein.
#include "editors/informes.h"
#include "form2/conducir.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

using disenos::Form2;

namespace {

class Ejemplos : public prueba::ConForm2 {};

TEST_F(Ejemplos, BaseDividerDesignedFromTheTypedChain) {
    disenoBase();
    EXPECT_EQ(nombre(foco()), "Text19");
    EXPECT_TRUE(guion->mensajes.empty()) << textosMensajes().join(" | ").toStdString();
    // Stability voltage and the current the standard resistor gives.
    EXPECT_EQ(f->Voltaje->text(), "1");
    EXPECT_EQ(f->VRes->text(), "1  Volt");
    EXPECT_EQ(f->Text8->text(), "1");
    // The frequency box's focus brought the gain up to date with RL 4.7 k.
    EXPECT_EQ(f->Text11->text(), "3.1973");
    EXPECT_EQ(f->statu18->text(), "Rlac = 3.1973 K");
    EXPECT_EQ(f->ER->text(), "4.7     Volts");
    EXPECT_EQ(f->statu25->text(), " Eq=  6.3 Volts");
    EXPECT_EQ(f->statu22->text(), " Rb2= 10 K         comercial...");
    // The divider: X 80 kohm, Rin 8.8889, ERb1 10.4, Rb1 57.7778, Zin 7.7037, Cin 10.335.
    EXPECT_EQ(f->statu23->text(), "B x Res=80 K\nRin=8 K");
    EXPECT_EQ(f->statu30->text(), "10.4 Volts");
    EXPECT_EQ(f->statu24->text(), " Preset  Rb1= 57.7778 K  Coloque valor comercial...");
    EXPECT_EQ(f->statu31->text(), " Zin= 7703  ohms");
    EXPECT_EQ(f->statu32->text(), "10.335 mf");
    EXPECT_NEAR(plat::Val(f->Text19->text()), 57.7778, 5e-5);
    EXPECT_FALSE(f->statu24->isHidden());
    EXPECT_FALSE(f->statu23->isHidden());
    // The preset's focus gave back the stability factor of Rb2 and Res.
    EXPECT_EQ(f->Text10->text(), "10");
    EXPECT_EQ(f->res->text(), "1000");
}

TEST_F(Ejemplos, PresetCheckAcceptsSixtyAndWarnsAtFiftySeven) {
    disenoBase();
    paso(f->Text19, "60");
    EXPECT_EQ(nombre(foco()), "Picture4");
    EXPECT_EQ(f->Label24->text(), "1.0667 mA");
    EXPECT_FALSE(f->Label24->isHidden());
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_TRUE(plat::Visible(f->Picture2));
    EXPECT_FALSE(f->statu31->isHidden());
    EXPECT_EQ(f->STA70->text(), "Si desea mayor impedancia de entrada, pulse BOOTSTRAPPING. \n"
                                "Salvo indicacion, capacitores en microFaradios        ");
    EXPECT_NEAR(f->valores().Ic, 1.0667, 5e-5);

    // The design stays open: the student changes the preset.
    clic(f->Text19);
    paso(f->Text19, "57");
    EXPECT_EQ(f->Label24->text(), "1.7965 mA");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(ultimoMensaje().texto, "Corriente de Colector obtenida es diferente a QIc diseñada...");
    EXPECT_EQ(ultimoMensaje().titulo, "Ajuste valor de Rb1");
    EXPECT_EQ(ultimoMensaje().estilo, 48);
    EXPECT_EQ(nombre(foco()), "Text19");

    // English message, and 60.3 passes again.
    plat::IdiomaIngles = true;
    escribir(f->Text19, "60.3");
    enter(f->Text19);
    EXPECT_EQ(f->Label24->text(), "0.9977 mA");
    EXPECT_EQ(guion->mensajes.size(), 1u);
    clic(f->Text19);
    paso(f->Text19, "57");
    EXPECT_EQ(ultimoMensaje().texto, " Collector currents it's different to design..");
    EXPECT_EQ(ultimoMensaje().titulo, "Adjust Preset Rb1...");
}

// A design typed to its end from the keyboard, the mouse never over the
// bare window: the start balloon went at the first box, and coming back to
// the window leaves the results uncovered.
TEST_F(Ejemplos, KeyboardDesignEndsWithTheStartBalloonGone) {
    auto* area = shell::MDIForm1::instancia()->mdi();
    f->Form_Activate();
    ASSERT_FALSE(f->status[1]->isHidden());
    disenoBase();
    paso(f->Text19, "60");
    EXPECT_TRUE(f->status[1]->isHidden());
    Form2* otra = nuevaVentana();
    area->setActiveSubWindow(otra->subventana());
    area->setActiveSubWindow(f->subventana());
    QApplication::processEvents();
    ASSERT_EQ(area->activeSubWindow(), f->subventana());
    EXPECT_TRUE(f->status[1]->isHidden());
    EXPECT_TRUE(f->Line[1]->isHidden());
    EXPECT_FALSE(f->statu32->isHidden());
    EXPECT_EQ(f->statu32->text(), "10.335 mf");
}

TEST_F(Ejemplos, BootstrappingCapacitorFromThePresetInTheBox) {
    disenoBase();
    paso(f->Text19, "60");
    ASSERT_TRUE(plat::Visible(f->Picture2));
    const struct {
        const char* rb1;
        const char* cbp2;
    } casos[] = {{"10", "Cbp2=\n15.9236"}, {"47", "Cbp2=\n3.388"}};
    for (const auto& c : casos) {
        clic(f->Text19);
        escribir(f->Text19, c.rb1);
        clic(f->Picture2);  // leaving the preset runs its check first
        EXPECT_EQ(f->statu72->text(), c.cbp2);
        EXPECT_TRUE(plat::Visible(f->Picture7));
        EXPECT_FALSE(f->statu61->isHidden());
        clic(f->Picture7);
        EXPECT_TRUE(plat::Visible(f->Picture2));
    }
}

TEST_F(Ejemplos, SignalExchangeBetweenEinAndEopp) {
    hastaRL();
    paso(f->Text17, "10");
    EXPECT_EQ(f->Text11->text(), "5");  // Rlac 5 k over Res 1 k
    paso(f->Text12, "20");
    ASSERT_EQ(nombre(foco()), "Text13");
    esc(f->Text13);
    EXPECT_EQ(f->Text13->text(), "1");
    paso(f->Text14, "0.35");
    EXPECT_EQ(f->Text13->text(), "4.935");
    EXPECT_EQ(nombre(foco()), "Text13");
    EXPECT_TRUE(f->STA70->text().endsWith("pulse Escape y coloque el valor eficaz de la senal de entrada "));
    enter(f->Text13);
    EXPECT_EQ(f->Text14->text(), "0.3489");
    EXPECT_EQ(nombre(foco()), "Text16");
    // The supply box proposes ERes + ERL + Eopp + 1 on its focus.
    EXPECT_EQ(f->Text16->text(), "16.935");
    EXPECT_TRUE(guion->mensajes.empty());
}

} // namespace

namespace {

class Hoja : public prueba::ConForm2 {};

TEST_F(Hoja, ReportIconWritesTheSheetOfTheFinishedDesign) {
    disenoBase();
    paso(f->Text19, "60");
    f->SSCommand3_Click();
    editores::EditorInformes* e = editores::EditorInformesActual();
    ASSERT_NE(e, nullptr);
    const QStringList l = e->txtEdit->toPlainText().split(QChar('\n'));
    auto tiene = [&l](const char* s) { return l.contains(QString::fromUtf8(s)) || l.contains(QString::fromUtf8(s) + '\r'); };
    EXPECT_TRUE(tiene("        Resultados de diseño polarizado por Base s/desacoplar: "));
    EXPECT_TRUE(tiene("\tCorriente Qic = 1.0667 mA"));
    EXPECT_TRUE(tiene("\tERes = 1  Volt"));
    EXPECT_TRUE(tiene("\tRb1 (kohm) = 60"));
    EXPECT_TRUE(tiene("\t Eq=  6.3 Volts"));
    // 1.0667 mA is within 10 % of the designed 1 mA: no warning lines.
    EXPECT_FALSE(tiene("\tEl valor de corriente obtenido con el ajuste de Rb1"));
}

TEST_F(Hoja, ReportOfAReopenedDesignIsTheOneOfTheSavedDesign) {
    QTemporaryDir dir;
    disenoBase();
    // 60 k gives a current within 10 % of QIc; 57 k one outside, whose
    // report carries the warning lines.
    for (const char* preset : {"60", "57"}) {
        SCOPED_TRACE(preset);
        if (nombre(foco()) != "Text19") clic(f->Text19);
        guion->respuestas = {plat::vbOK};
        paso(f->Text19, QString::fromLatin1(preset));
        auto hoja = [this](Form2* g) {
            guion->respuestas = {plat::vbOK};  // overwrite the editor's text if it asks
            g->SSCommand3_Click();
            QStringList l = editores::EditorInformesActual()->txtEdit->toPlainText().split(QChar('\n'));
            l.removeIf([](const QString& x) { return x.contains(QStringLiteral("Hora: ")); });
            return l;
        };
        const QStringList antes = hoja(f);
        const QString ruta = dir.filePath(QStringLiteral("preset%1.RPC").arg(QString::fromLatin1(preset)));
        f->setNombreArchivo(ruta);
        ASSERT_TRUE(f->Guardar());
        Form2* g = nuevaVentana();
        guion->archivos = {ruta};
        g->CDL_AbrirDatos();
        ASSERT_FALSE(g->OperCancelo());
        EXPECT_EQ(g->valores().Ic, f->valores().Ic);
        EXPECT_EQ(g->valores().ERes, f->valores().ERes);
        EXPECT_EQ(g->valores().RL, f->valores().RL);
        EXPECT_EQ(g->valores().Rlac, f->valores().Rlac);
        EXPECT_EQ(g->valores().RLw, f->valores().RLw);
        EXPECT_EQ(g->valores().ERL, f->valores().ERL);
        EXPECT_EQ(hoja(g).join('\n').toStdString(), antes.join('\n').toStdString());
        EXPECT_EQ(antes.contains(QStringLiteral("\tEl valor de corriente obtenido con el ajuste de Rb1")),
                  QByteArray(preset) == "57");
        g->setModificado(false);
        g->cerrarVentana();
    }
}

} // namespace

namespace {

// The student tunes the preset: the designed value, then 60, a click back
// into the box, 57 and 60.3; every Enter checks the value just typed. The
// main window may or may not be the active window (another top-level window
// took the activation, or no window manager ever gave it): the result is
// the same.
class Preset : public prueba::ConForm2, public ::testing::WithParamInterface<bool> {};

TEST_P(Preset, EveryEnterChecksTheValueJustTyped) {
    QWidget otra;
    if (!GetParam()) {
        otra.resize(100, 100);
        prueba::mostrarYEsperar(&otra);
        ASSERT_FALSE(f->isActiveWindow());
    }
    disenoBase();
    struct Ajuste {
        const char* preset;
        const char* ic;
        bool aviso;
        const char* foco;
    };
    const Ajuste ajustes[] = {
        {nullptr, "1.6 mA", true, "Text19"},  // the designed Rb1, 57.7778
        {"60", "1.0667 mA", false, "Picture4"},
        {"57", "1.7965 mA", true, "Text19"},
        {"60.3", "0.9977 mA", false, "Picture4"},
        {"57", "1.7965 mA", true, "Text19"},
    };
    size_t avisos = 0;
    for (const Ajuste& a : ajustes) {
        SCOPED_TRACE(a.preset ? a.preset : "designed");
        if (nombre(foco()) != "Text19") clic(f->Text19);
        if (a.preset) escribir(f->Text19, QString::fromLatin1(a.preset));
        enter(f->Text19);
        EXPECT_EQ(f->Label24->text(), a.ic);
        if (a.aviso) ++avisos;
        ASSERT_EQ(guion->mensajes.size(), avisos);
        if (a.aviso) {
            EXPECT_EQ(ultimoMensaje().texto, "Corriente de Colector obtenida es diferente a QIc diseñada...");
        }
        EXPECT_EQ(nombre(foco()), a.foco);
    }
}

INSTANTIATE_TEST_SUITE_P(VentanaActiva, Preset, ::testing::Bool());

} // namespace
