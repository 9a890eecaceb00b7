// The simple voltage-feedback document: the worked design saved line by
// line and reopened, a design saved before the late steps, the File menu's
// items, the background click and a window that is loaded and never shown.
#include "apoyo.h"
#include "designers/form8/textos.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "shell/registro.h"
#include "windows/form7.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>

using disenos::Form8;
using prueba8::Ventana8;

namespace {

class Documento8 : public Ventana8 {
protected:
    QStringList lineas(const QString& r) {
        const auto texto = plat::leerArchivoAnsi(r);
        if (!texto || !texto->endsWith("\r\n\r\n")) return {};
        return texto->left(texto->size() - 2).split("\r\n");
    }
};

TEST_F(Documento8, WorkedDesignSavedLineByLineAndReopened) {
    hastaRg();
    teclear("1");
    enter();
    const QString r = rutaTemporal("ejemplo.RPT");
    guion->archivos = {r};
    ASSERT_TRUE(f->CDL_GuardarDatos());
    ASSERT_TRUE(f->Guardar());
    EXPECT_FALSE(f->modificado());
    const QStringList esperado = {
        "S/uso", "100", "S/uso", "S/uso", "20", "100", "0.6", "1", "4", "9", "115", "20", "2.5", "0.0088", "1", "12",
        "10.35", "100", "Eres                (Volts)", "RL (Kohms)", "Es(volts)=", "Zin= 667 ohms",
        "ERl = 10.35 Volts", "Eq =1.65 Volt", "RLw = 4 K", "Zin del Generador (Kohm)", "r'e = 25 Ohms",
        form8::notas::Rg.espanol(), "Cin= 119.3515 mF", "Cco= 19.9045 mF", ""};
    const QStringList l = lineas(r);
    ASSERT_EQ(l.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) EXPECT_EQ(l[i], esperado[i]) << "line " << i + 1;
    QFile archivo(r);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archivo.readAll().contains("ingrese la resistencia interna del generador"));

    Form8* g = abrirArchivo(r);
    EXPECT_EQ(g->windowTitle(), "ejemplo");
    EXPECT_FALSE(g->modificado());
    for (QLineEdit* c : {g->Text15, g->Text16, g->Text17, g->Text19}) {
        EXPECT_TRUE(plat::Visible(c)) << c->objectName().toStdString();
        EXPECT_FALSE(plat::Enabled(c)) << c->objectName().toStdString();
    }
    for (QLabel* w : {g->Label2, g->Label10, g->Label19, g->Label21, g->Label22, g->Label23, g->Label24, g->Label25,
                      g->Label32, g->statu32, g->statu33})
        EXPECT_TRUE(plat::Visible(w)) << w->objectName().toStdString();
    // Every line comes back, the instruction line as it was saved.
    EXPECT_EQ(g->Label33->text(), form8::notas::Rg.espanol());
    EXPECT_TRUE(plat::Visible(g->Label33));
    QStringList reabierto = lineas(r);
    g->setNombreArchivo(rutaTemporal("otra.RPT"));
    ASSERT_TRUE(g->Guardar());
    const QStringList otra = lineas(rutaTemporal("otra.RPT"));
    ASSERT_EQ(otra.size(), 31);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(otra[i], reabierto[i]) << "line " << i + 1;
    // Nothing is recomputed and no working value comes back.
    EXPECT_EQ(g->valores().QIc, 0);
    EXPECT_FALSE(plat::Visible(g->Picture4));
    EXPECT_FALSE(plat::Visible(g->Image8));
    const size_t n = guion->mensajes.size();
    EXPECT_TRUE(g->subventana()->close());
    EXPECT_EQ(guion->mensajes.size(), n);
}

TEST_F(Documento8, ADesignSavedEarlyShowsItsLateBoxesDisabled) {
    const QString r = rutaTemporal("temprano.RPT");
    f->setNombreArchivo(r);
    f->Text16->setText("       Es");
    ASSERT_TRUE(f->Guardar());
    const QStringList l = lineas(r);
    ASSERT_EQ(l.size(), 31);
    EXPECT_EQ(l[15], "       Es");
    EXPECT_EQ(l[17], "");
    EXPECT_EQ(l[19], "RL( Kohm )");
    EXPECT_EQ(l[23], "Eq");
    Form8* g = abrirArchivo(r);
    EXPECT_FALSE(plat::Enabled(g->Text16));
    EXPECT_TRUE(plat::Visible(g->Text15));
    EXPECT_TRUE(plat::Visible(g->Label21));
    EXPECT_EQ(g->Label21->text(), "Label21");
}

// A stabilised design (the same English file type, 32 value lines) is read
// by position only on the student's word, and then counts as never saved.
TEST_F(Documento8, AStabilisedDesignAsksBeforeItIsRead) {
    QString texto;
    for (int i = 1; i <= 32; ++i) texto += QString("v%1\r\n").arg(i);
    const QString r = rutaTemporal("estable.FVS");
    ASSERT_TRUE(plat::escribirArchivoAnsi(r, texto + "\r\n"));
    plat::IdiomaIngles = true;
    guion->respuestas = {plat::vbCancel};
    QPointer<Form8> g = abrirArchivo(r);
    borrar();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(guion->mensajes[0].texto.contains("holds 32 value lines and a design of this circuit holds 30"));
    EXPECT_FALSE(g);
    guion->respuestas = {plat::vbOK};
    g = abrirArchivo(r);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Text17->text(), "v17");
    EXPECT_EQ(g->Text19->text(), "v18");  // the stabilised designer's Text18
    EXPECT_EQ(g->Label2->text(), "v19");
    EXPECT_EQ(g->statu33->text(), "v30");
    EXPECT_TRUE(g->NombreArchivo().isEmpty());
    EXPECT_TRUE(g->modificado());
    // A design of this circuit asks nothing.
    f->setNombreArchivo(rutaTemporal("propio.FVS"));
    ASSERT_TRUE(f->Guardar());
    const size_t n = guion->mensajes.size();
    Form8* propio = abrirArchivo(rutaTemporal("propio.FVS"));
    EXPECT_EQ(guion->mensajes.size(), n);
    EXPECT_FALSE(propio->modificado());
}

// The introduction's start button opens a window in the state File, New
// gives, the first box's entering step done.
TEST_F(Documento8, TheIntroductionsStartButtonOpensAReadyWindow) {
    auto* m = shell::MDIForm1::instancia();
    plat::Predeterminada<ventanas::Form7>::obtener()->Command4_Click();
    auto* g = qobject_cast<Form8*>(m->mdi()->subWindowList().last()->widget());
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g, f);
    EXPECT_EQ(g->windowTitle(), QString::fromUtf8("  Circuito Realimentado por Tensión Simple"));
    EXPECT_EQ(g->ev.ActiveControl(), g->Text12);
    EXPECT_EQ(g->Label33->text(), form8::tabla().pista(form8::Control::Text12)->espanol());
    EXPECT_EQ(g->Text16->text(), "Es");
}

TEST_F(Documento8, FileMenuNewAndOpenCreateSimpleVoltageFeedbackWindows) {
    auto* m = shell::MDIForm1::instancia();
    auto ultima = [m] { return qobject_cast<Form8*>(m->mdi()->subWindowList().last()->widget()); };
    m->pulsar("doce");
    Form8* nueva = ultima();
    ASSERT_NE(nueva, nullptr);
    ASSERT_NE(nueva, f);
    EXPECT_EQ(nueva->windowTitle(), QString::fromUtf8("  Circuito Realimentado por Tensión Simple"));
    EXPECT_EQ(nueva->ev.ActiveControl(), nueva->Text12);
    f->setNombreArchivo(rutaTemporal("de menu.RPT"));
    ASSERT_TRUE(f->Guardar());
    guion->archivos = {rutaTemporal("de menu.RPT")};
    m->pulsar("doceB");
    Form8* abierta = ultima();
    ASSERT_NE(abierta, nullptr);
    EXPECT_EQ(abierta->windowTitle(), "de menu");
}

TEST_F(Documento8, ControlsTheIntroductionReachesByNameExist) {
    QStringList nombres{"Image3", "Label8"};
    for (int i = 1; i <= 10; ++i) nombres << QString("Text%1").arg(i);
    for (const QString& n : nombres) EXPECT_NE(f->findChild<QWidget*>(n), nullptr) << n.toStdString();
}

// The background click hides the English report editor, and makes none
// when there is none.
TEST_F(Documento8, ClickOnTheBareWindowHidesOnlyAnExistingEnglishEditor) {
    const QPoint fondo(f->width() - 4, f->height() - 2);
    QTest::mouseClick(f, Qt::LeftButton, {}, fondo);
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste("frmEdito3"), nullptr);
    QWidget* e = shell::ventanaPredeterminada("frmEdito3");
    ASSERT_NE(e, nullptr);
    e->show();
    QTest::mouseClick(f, Qt::LeftButton, {}, fondo);
    EXPECT_TRUE(e->isHidden());
}

// The introduction's "Simple" page loads a window it never shows: that
// window asks nothing when the program ends, and the introduction's back
// button leaves the active simple voltage-feedback window alone.
TEST_F(Documento8, TheIntroductionNeverDrivesThisWindow) {
    auto* intro = plat::Predeterminada<ventanas::Form7>::obtener();
    intro->Command2_Click();
    ASSERT_NE(plat::Predeterminada<Form8>::siExiste(), nullptr);
    EXPECT_FALSE(plat::Predeterminada<Form8>::siExiste()->isVisible());
    intro->show();
    const bool antes5 = plat::Enabled(f->Text5), antes3 = plat::Visible(f->Image3);
    intro->SSCommand2_Click();
    EXPECT_TRUE(intro->isHidden());
    EXPECT_EQ(plat::Enabled(f->Text5), antes5);
    EXPECT_EQ(plat::Visible(f->Image3), antes3);
    EXPECT_EQ(nombreFoco(), "Text12");
    guion->respuestas = {plat::vbNo};
    EXPECT_TRUE(shell::MDIForm1::instancia()->cerrarHijas());
    EXPECT_EQ(guion->mensajes.size(), 1u);  // this window's question only
}

TEST_F(Documento8, ClosingUnloadsTheAnalysisSheetAndTheIntroduction) {
    plat::Predeterminada<ventanas::Form7>::obtener();
    guion->respuestas = {plat::vbNo};
    ASSERT_TRUE(f->subventana()->close());
    borrar();
    EXPECT_EQ(plat::Predeterminada<ventanas::Form7>::siExiste(), nullptr);
}

} // namespace
