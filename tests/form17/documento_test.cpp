// The common-collector document: the save question on closing, the open
// dialog's failures, short and unreadable files.
#include "apoyo.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "shell/registro.h"
#include "support/disco.h"
#include "windows/form6.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cerrno>
#include <memory>

using disenos::Form17;
using prueba17::Ventana17;

namespace {

using prueba::bytes;

class Documento17 : public Ventana17 {};

// One closing case. conNombre saves under a name first, and tecla types a key. respuestas are the
// message box answers in order, and archivos are the file dialog answers, where nullopt means
// cancelled. The last three fields are the expected outcomes: the question was asked, the file was
// written, and the window closed.
struct FilaCierre {
    const char* caso;
    bool conNombre, tecla;
    std::vector<int> respuestas;
    std::vector<std::optional<QString>> archivos;  // "falta" = a folder that does not exist
    bool pregunta, escrito, cierra;
};

// Lets gtest show a row by its case name instead of its bytes.
void PrintTo(const FilaCierre& f, std::ostream* os) { *os << f.caso; }

class Cierre : public Documento17, public ::testing::WithParamInterface<FilaCierre> {};

TEST_P(Cierre, SaveQuestionOnClosing) {
    const FilaCierre& c = GetParam();
    QPointer<Form17> g = f;
    const QString destino = rutaTemporal("x.CCC");
    if (c.conNombre) {
        g->setNombreArchivo(destino);
        ASSERT_TRUE(g->Guardar());
        // The saved file is removed so that escrito is true only if closing writes it again.
        QFile::remove(destino);
    }
    if (c.tecla) QTest::keyClick(g->Text12, Qt::Key_5);
    guion->respuestas = c.respuestas;
    // Each dialog answer is mapped: an empty one stays empty, "falta" becomes a path inside a
    // folder that does not exist, and any other text becomes the destination file.
    for (const auto& a : c.archivos) guion->archivos.push_back(!a ? a : std::optional<QString>(*a == "falta" ? rutaTemporal("falta/x.CCC") : destino));
    const bool cerro = g->subventana()->close();
    borrar();
    EXPECT_EQ(cerro, c.cierra);
    // Checked after borrar(): a window that closed must leave the QPointer null.
    EXPECT_EQ(!g, c.cierra);
    // The save question is recognised only as the first message, with the title "Velmora".
    const bool pregunto = !guion->mensajes.empty() && guion->mensajes[0].titulo == "Velmora";
    EXPECT_EQ(pregunto, c.pregunta);
    if (pregunto) {
        EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8("El presente archivo ha cambiado. ¿Desea guardar los cambios?"));
        EXPECT_EQ(guion->mensajes[0].estilo, plat::vbYesNoCancel + plat::vbInformation);
    }
    EXPECT_EQ(QFile::exists(destino), c.escrito);
}

// For example, EscrituraFallida answers Yes, then the dialog gives a path in a missing folder. The
// write fails, OK dismisses the error, and the window stays open with nothing written.
INSTANTIATE_TEST_SUITE_P(
    Filas, Cierre,
    ::testing::Values(FilaCierre{"NuevaNo", false, false, {plat::vbNo}, {}, true, false, true},
                      FilaCierre{"NuevaSiGuarda", false, false, {plat::vbYes}, {QString("x")}, true, true, true},
                      FilaCierre{"NuevaSiDialogoCancelado", false, false, {plat::vbYes}, {std::nullopt}, true, false,
                                 false},
                      FilaCierre{"NuevaCancelar", false, false, {plat::vbCancel}, {}, true, false, false},
                      FilaCierre{"GuardadaSinCambios", true, false, {}, {}, false, false, true},
                      FilaCierre{"GuardadaConTeclaNo", true, true, {plat::vbNo}, {}, true, false, true},
                      FilaCierre{"GuardadaConTeclaSi", true, true, {plat::vbYes}, {}, true, true, true},
                      FilaCierre{"EscrituraFallida", false, false, {plat::vbYes, plat::vbOK}, {QString("falta")}, true,
                                 false, false}),
    [](const ::testing::TestParamInfo<FilaCierre>& i) { return std::string(i.param.caso); });

TEST_F(Documento17, CancelKeepsTheWindowAndTheNextCloseAsksAgain) {
    // Cancel on the first close keeps the window; the second close asks again, and No closes it,
    // so two messages are shown.
    guion->respuestas = {plat::vbCancel, plat::vbNo};
    EXPECT_FALSE(f->subventana()->close());
    QPointer<Form17> g = f;
    EXPECT_TRUE(f->subventana()->close());
    borrar();
    EXPECT_FALSE(g);
    EXPECT_EQ(guion->mensajes.size(), 2u);
}

TEST_F(Documento17, CancelledOpenDialogOrShortTitleClosesTheNewWindowWithoutAsking) {
    const QString corto = rutaTemporal("a.b");
    ASSERT_TRUE(plat::escribirArchivoAnsi(corto, "x\r\n"));
    // Two passes: the open dialog cancelled, then a file named "a.b" holding one line. Each must
    // close its new window without any message.
    for (std::optional<QString> r : {std::optional<QString>(), std::optional<QString>(corto)}) {
        QPointer<Form17> g = nuevaVentana();
        guion->archivos = {r};
        g->CDL_AbrirDatos();
        borrar();
        EXPECT_FALSE(g);
    }
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Documento17, UnreadableFileSaysSoAndClosesTheWindow) {
    // Opening a missing file gives exactly one message, which names the file, and the window is
    // gone.
    QPointer<Form17> g = abrirArchivo(rutaTemporal("no-existe.CCC"));
    borrar();
    EXPECT_FALSE(g);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(guion->mensajes[0].texto.contains("no-existe.CCC"));
}

// The open dialog answers with the chosen file, which something else then
// swaps for a named pipe before the designer reads it.
struct GuionCambiaPorTubo : plat::DialogosGuion {
    // Created at the path the dialog returns; when no path is returned, no pipe is made.
    std::unique_ptr<prueba::Tubo> tubo;
    std::optional<QString> archivo(const plat::PedidoArchivo& p) override {
        auto r = plat::DialogosGuion::archivo(p);
        if (r) tubo = std::make_unique<prueba::Tubo>(*r);
        return r;
    }
};

TEST_F(Documento17, ANamedPipeGivesTheUnreadableFileMessageAtOnce) {
    // In the pass where the file is swapped, a real one-line file is chosen first and becomes a
    // pipe only after the dialog answers. In the other pass, the pipe is there from the start.
    for (const bool cambiado : {false, true}) {
        SCOPED_TRACE(cambiado ? "swapped after choosing" : "chosen");
        const QString r = rutaTemporal(cambiado ? "elegido.CCC" : "tubo.CCC");
        std::unique_ptr<prueba::Tubo> tubo;
        if (cambiado) {
            ASSERT_TRUE(plat::escribirArchivoAnsi(r, "20\r\n"));
            auto g = std::make_unique<GuionCambiaPorTubo>();
            // guion is taken before the move, because g is empty once ownership passes to
            // instalarDialogos.
            guion = g.get();
            plat::instalarDialogos(std::move(g));
        } else {
            tubo = std::make_unique<prueba::Tubo>(r);
        }
        avisos(1);
        QElapsedTimer reloj;
        reloj.start();
        QPointer<Form17> g = abrirArchivo(r);
        // Opening must give up within a second, so reading must not wait on the pipe.
        EXPECT_LT(reloj.elapsed(), 1000);
        borrar();
        EXPECT_FALSE(g);
        ASSERT_EQ(guion->mensajes.size(), 1u);
        EXPECT_EQ(guion->mensajes[0].texto,
                  QString::fromUtf8("No se pudo abrir el archivo\n%1\nNo es un archivo común (es una tubería, un "
                                    "dispositivo o un enlace del sistema).").arg(r));
        EXPECT_TRUE(guion->inesperados.isEmpty());
    }
}

TEST_F(Documento17, ShortFileKeepsTheLinesReadSaysSoAndCountsAsNeverSaved) {
    const QString r = rutaTemporal("corto.CCC");
    // Four lines: the values on the second and fourth lines go to Text2 and Text4, and the rest of
    // the design is missing.
    const QByteArray contenido(" s/uso\r\n90\r\n s/uso\r\n4.7\r\n");
    {
        QFile a(r);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(contenido);
    }
    avisos(1);
    Form17* g = abrirArchivo(r);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(guion->mensajes[0].texto.contains("corto.CCC"));
    EXPECT_EQ(g->Text2->text(), "90");
    EXPECT_EQ(g->Text4->text(), "4.7");
    // The title comes from the file name without its extension, but no file name is kept and the
    // design counts as changed, so saving needs a new name.
    EXPECT_EQ(g->Text5->text(), "20");  // not in the file: as it was
    EXPECT_EQ(g->windowTitle(), "corto");
    EXPECT_TRUE(g->NombreArchivo().isEmpty());
    EXPECT_TRUE(g->modificado());
    // Closing asks, and Yes asks for a new name: the short file stays as it was.
    guion->respuestas = {plat::vbYes};
    guion->archivos = {std::nullopt};
    // Yes leads to the name dialog, which is cancelled, so the close fails and the short file's
    // bytes stay as they were.
    EXPECT_FALSE(g->subventana()->close());
    EXPECT_EQ(bytes(r), contenido);
}

TEST_F(Documento17, CarriageReturnInsideAValueIsWrittenAsABlank) {
    f->Label19->setText("uno\rdos\ntres");
    f->setNombreArchivo(rutaTemporal("cr.CCC"));
    ASSERT_TRUE(f->Guardar());
    const QByteArray b = bytes(rutaTemporal("cr.CCC"));
    // The carriage return inside Label19 adds no line end of its own: it becomes a blank, and the
    // line feed inside the value is written unchanged before the line's CRLF.
    EXPECT_EQ(b.count("\r\n"), 31);
    EXPECT_TRUE(b.contains("uno dos\ntres\r\n"));
}

// A full disk, on a small disk of the test's own where the tests may mount
// one, and as the fault the file layer reports (found only when the text
// leaves the buffers for the disk) everywhere.
class DiscoLleno17 : public Documento17, public ::testing::WithParamInterface<bool> {
protected:
    std::unique_ptr<prueba::DiscoPequeno> disco;
    std::unique_ptr<prueba::FallaInyectada> falla;
    QString carpeta;
    // Makes the disk full from now on.
    void llenar() {
        // Either fills the small mounted disk, or makes the file layer report ENOSPC at the flush
        // stage.
        if (disco) disco->llenar();
        else falla = std::make_unique<prueba::FallaInyectada>(plat::EtapaEscritura::Volcar, ENOSPC);
    }
    void SetUp() override {
        Documento17::SetUp();
        // A true parameter needs the small disk and skips the test, giving the reason, when it
        // cannot be mounted. A false parameter works in an ordinary temporary folder with the
        // injected fault.
        if (GetParam()) {
            disco = std::make_unique<prueba::DiscoPequeno>();
            if (!disco->montado()) GTEST_SKIP() << disco->motivo().toStdString();
            carpeta = disco->carpeta();
        } else {
            carpeta = carpetaTemporal();
        }
    }
};

TEST_P(DiscoLleno17, SaveKeepsTheOldFileTheChangeAndSaysSo) {
    auto* m = shell::MDIForm1::instancia();
    const QString r = carpeta + "/mio.CCC";
    f->setNombreArchivo(r);
    ASSERT_TRUE(f->Guardar());
    const QByteArray antes = bytes(r);
    llenar();
    QTest::keyClick(f->Text12, Qt::Key_5);
    ASSERT_TRUE(f->modificado());
    avisos(1);
    // Menu item 1 saves under the current name. The failure must give one exclamation message
    // naming the file and the full-disk reason, keep the design marked as changed, and leave the
    // old file's bytes untouched.
    m->mnuFile_Click(1);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8("No se pudo guardar el diseño en el archivo\n%1\n"
                                                          "No queda espacio libre en el disco.").arg(r));
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbExclamation);
    EXPECT_TRUE(f->modificado());
    EXPECT_EQ(bytes(r), antes);
    // Save as to a new name leaves no file there; the old one is whole.
    guion->archivos = {carpeta + "/otro.CCC"};
    avisos(1);
    m->mnuFile_Click(2);
    EXPECT_FALSE(QFile::exists(carpeta + "/otro.CCC"));
    EXPECT_EQ(bytes(r), antes);
    EXPECT_TRUE(f->modificado());
    // Closing with Yes: the write fails again, so the window stays with its design.
    guion->mensajes.clear();
    // Yes answers the save question, and OK answers the failure message that follows.
    guion->respuestas = {plat::vbYes, plat::vbOK};
    QPointer<Form17> g = f;
    EXPECT_FALSE(f->subventana()->close());
    borrar();
    ASSERT_TRUE(g);
    // Two messages: the question and the failure.
    EXPECT_EQ(guion->mensajes.size(), 2u);
    EXPECT_TRUE(g->modificado());
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

TEST_P(DiscoLleno17, TheReasonSpeaksEnglishInTheEnglishProgram) {
    // With the program in English, the same full-disk failure must give the English text and
    // reason.
    plat::IdiomaIngles = true;
    const QString r = carpeta + "/mine.COC";
    f->setNombreArchivo(r);
    ASSERT_TRUE(f->Guardar());
    llenar();
    f->setModificado(true);
    avisos(1);
    EXPECT_FALSE(f->Guardar());
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto,
              QString("The design could not be saved to the file\n%1\nThere is no free space left on the disk.").arg(r));
}

INSTANTIATE_TEST_SUITE_P(Modos, DiscoLleno17, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "DiscoPequeno" : "FallaInyectada");
                         });

TEST_F(Documento17, DeleteInABoxThenClosingAsksTheSaveQuestion) {
    f->setNombreArchivo(rutaTemporal("guardado.CCC"));
    ASSERT_TRUE(f->Guardar());
    ASSERT_EQ(nombreFoco(), "Text12");
    f->Text12->home(false);
    QTest::keyClick(f->Text12, Qt::Key_Delete);
    // The box held "20"; Delete at its start removes the 2 and leaves "0", which marks the design
    // changed.
    EXPECT_EQ(f->Text12->text(), "0");
    EXPECT_TRUE(f->modificado());
    guion->respuestas = {plat::vbCancel};
    EXPECT_FALSE(f->subventana()->close());
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8("El presente archivo ha cambiado. ¿Desea guardar los cambios?"));
}

TEST_F(Documento17, PastingIntoABoxFiltersAsTyping) {
    ASSERT_EQ(nombreFoco(), "Text12");
    // Pasting "a1,5x" keeps only what typing would: the letters are dropped and the comma becomes
    // a point, giving "1.5".
    QGuiApplication::clipboard()->setText("a1,5x");
    f->Text12->selectAll();
    QTest::keyClick(f->Text12, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->Text12->text(), "1.5");
    EXPECT_TRUE(f->modificado());
}

TEST_F(Documento17, EveryKeyInABoxMarksTheDesignChanged) {
    f->setModificado(false);
    // The filter drops the key and beeps once, leaving "20", yet the design still counts as
    // changed.
    QTest::keyClick(f->Text12, Qt::Key_A);  // dropped by the filter, still a key
    EXPECT_TRUE(f->modificado());
    EXPECT_EQ(f->Text12->text(), "20");
    EXPECT_EQ(guion->beeps, 1);
}

} // namespace

namespace {

TEST_F(Documento17, FileMenuNewAndOpenCreateCommonCollectorWindows) {
    auto* m = shell::MDIForm1::instancia();
    auto ultima = [m] { return qobject_cast<Form17*>(m->mdi()->subWindowList().last()->widget()); };
    // The "seis" entry opens a new window titled "  Colector Común"; "seisB" then opens the saved
    // file through the dialog, titled with its base name.
    m->pulsar("seis");
    Form17* nueva = ultima();
    ASSERT_NE(nueva, nullptr);
    ASSERT_NE(nueva, f);
    EXPECT_EQ(nueva->windowTitle(), QString::fromUtf8("  Colector Común"));
    f->setNombreArchivo(rutaTemporal("de menu.CCC"));
    ASSERT_TRUE(f->Guardar());
    guion->archivos = {rutaTemporal("de menu.CCC")};
    m->pulsar("seisB");
    Form17* abierta = ultima();
    ASSERT_NE(abierta, nullptr);
    EXPECT_EQ(abierta->windowTitle(), "de menu");
    EXPECT_EQ(abierta->NombreArchivo(), rutaTemporal("de menu.CCC"));
}

TEST_F(Documento17, ReopenedWorkedExampleShowsTheSameAnalysisSheet) {
    ejemplo();
    auto* hoja = plat::Predeterminada<ventanas::Form6>::obtener();
    QTest::mouseClick(f->Picture2, Qt::LeftButton);
    ASSERT_TRUE(hoja->isVisible());
    // Records the sheet's text and which of its pictures shows, then saves and reopens the design.
    const QString antes = hoja->Label1->text();
    const bool limpia = plat::Visible(hoja->image2);
    ASSERT_FALSE(antes.isEmpty());
    QTest::mouseClick(f->Picture1, Qt::LeftButton);
    const form17::Valores v = f->valores();
    Form17* g = guardarYReabrir(rutaTemporal("seguidor.CCC"));
    ASSERT_FALSE(g->OperCancelo());
    const form17::Valores& w = g->valores();
    // Every working value comes back from the boxes.
    for (auto [a, b] : {std::pair{v.Fo, w.Fo}, {v.EcMax, w.EcMax}, {v.IcMax, w.IcMax}, {v.Vbe, w.Vbe},
                        {v.Beta, w.Beta}, {v.Rg, w.Rg}, {v.RLw, w.RLw}, {v.Eopp, w.Eopp}, {v.QIc, w.QIc},
                        {v.Res, w.Res}, {v.ERes, w.ERes}, {v.Es, w.Es}, {v.RLac, w.RLac}, {v.S, w.S},
                        {v.Rb2, w.Rb2}, {v.Rb1, w.Rb1}, {v.Zin, w.Zin}, {v.Rp, w.Rp}, {v.Eq, w.Eq},
                        {v.EqMenosVbe, w.EqMenosVbe}})
        EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::abs(a)));
    QTest::mouseClick(g->Picture2, Qt::LeftButton);
    EXPECT_TRUE(hoja->isVisible());
    EXPECT_EQ(hoja->Label1->text(), antes);
    // image2 and Image5 must show opposite to each other, just as before the save.
    EXPECT_EQ(plat::Visible(hoja->image2), limpia);
    EXPECT_EQ(plat::Visible(hoja->Image5), !limpia);
    EXPECT_TRUE(plat::Visible(g->Picture1));
}

TEST_F(Documento17, ControlsTheIntroductionReachesByNameExist) {
    QStringList nombres{"Image3", "Label8"};
    for (int i = 1; i <= 10; ++i) nombres << QString("Text%1").arg(i);
    // Image3, Label8 and Text1 to Text10 must all be found by their object names.
    for (const QString& n : nombres) EXPECT_NE(f->findChild<QWidget*>(n), nullptr) << n.toStdString();
}

TEST_F(Documento17, ClickOnTheBareWindowHidesTheEnglishReportEditor) {
    QWidget* e = shell::ventanaPredeterminada("frmEdito3");
    ASSERT_NE(e, nullptr);
    e->show();
    // A click at (width − 4, height − 2), near the window's bottom-right corner, must hide the
    // English report editor.
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 4, f->height() - 2));
    EXPECT_TRUE(e->isHidden());
}

} // namespace
