// The common-emitter designer's document: its 30-line design file, the open
// and save dialogs, the caption rule and the save question on closing.
#include "designers/form2/form2.h"
#include "platform/ansi.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using disenos::Form2;

namespace {

using prueba::bytes;

// Fixture for the document tests: each test gets its own temporary folder, and the dialog answers
// come from the base fixture's guion.
class Documento : public prueba::ConGuion {
protected:
    // QTemporaryDir removes the folder and every file written into it when the fixture is
    // destroyed, so tests never see each other's files.
    QTemporaryDir dir;
    QString ruta(const QString& n) const { return dir.filePath(n); }
    // Closed windows are deleted later, and sending the pending DeferredDelete events destroys
    // them now; this is what lets a QPointer read as null right after a close.
    static void borrar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A design with every line filled in, an empty box, a warning caption
    // and Spanish letters.
    static void llenar(Form2* f) {
        // These strings pair index by index with the boxes below, so both arrays must keep 20
        // entries. The fifth string is empty, goes to Text5 and gives the file its empty line.
        const char* cajas[] = {"3", "120", "80", "2.2", "", "200", "0.7", "1.5", "4.7", "12", "9", "25", "2", "0.222",
                               "560", "18", "5.6", "5.6", "47", "15"};
        // Text20 is left out here and set on its own, since it holds the bypass value with its
        // unit.
        QLineEdit* c[] = {f->Text1,  f->Text2,  f->Text3,  f->Text4,  f->Text5,  f->Text6,  f->Text7,
                          f->Text8,  f->Text9,  f->Text10, f->Text11, f->Text12, f->Text13, f->Text14,
                          f->Text15, f->Text16, f->Text17, f->Text18, f->Text19, f->Text21};
        for (size_t i = 0; i < std::size(c); ++i) c[i]->setText(QString::fromUtf8(cajas[i]));
        f->Voltaje->setText("1.32");
        f->Text20->setText("1420.1 microF");
        f->statu25->setText(" tensión muy baja Colector - Emisor");
        // The line break and the accented letters check that the saved file keeps an LF inside a
        // value and writes these letters as Windows-1252.
        f->statu22->setText(" Rb2= 5.6 Kohms\ncañón ü");
        f->VRes->setText("0.84  Volt");
        f->ER->setText("8.4     Volts");
        f->res->setText("560 ohms");
        f->Label24->setText("1.4987 mA");
        f->statu30->setText("9.5 Volts");
    }

    // Opens a file into a new designer through its open dialog.
    Form2* abrir(const QString& r) {
        auto* g = new Form2;
        g->show();
        // The open dialog takes its answer from this queue, so the path must be queued before
        // CDL_AbrirDatos runs.
        guion->archivos.push_back(r);
        g->CDL_AbrirDatos();
        return g;
    }
};

TEST_F(Documento, SaveAndReopenGiveTheSameValueLinesByteForByte) {
    auto* f = new Form2;
    llenar(f);
    // The save dialog takes this queued path.
    guion->archivos = {ruta("diseño.RPC")};
    ASSERT_TRUE(f->CDL_GuardarDatos());
    EXPECT_EQ(f->windowTitle(), "  Emisor Común Realimentado por Corriente");  // saving keeps the caption
    ASSERT_TRUE(f->Guardar());
    const QByteArray escrito = bytes(ruta("diseño.RPC"));
    ASSERT_TRUE(escrito.endsWith("\r\n\r\n"));
    // Thirty value lines each end in CRLF, and the empty line after them adds one more, 31 in all;
    // that last one gives the file its closing CRLF CRLF.
    EXPECT_EQ(escrito.count("\r\n"), 31);
    EXPECT_TRUE(escrito.contains("ca\xf1\xf3n \xfc"));  // Windows-1252 letters, LF kept inside
    // Text5 is empty and Text6 is 200, so the empty line sits between two CRLFs just before 200.
    EXPECT_TRUE(escrito.contains("\r\n\r\n200\r\n"));    // the empty box is an empty line

    // Read back in English: the values are kept as they were written.
    plat::IdiomaIngles = true;
    Form2* g = abrir(ruta("diseño.RPC"));
    // The caption is the file name less its last four characters, so diseño.RPC gives diseño.
    EXPECT_EQ(g->windowTitle(), "diseño");
    EXPECT_EQ(g->NombreArchivo(), ruta("diseño.RPC"));
    EXPECT_FALSE(g->modificado());
    EXPECT_FALSE(g->OperCancelo());
    EXPECT_EQ(g->statu25->text(), " tensión muy baja Colector - Emisor");
    EXPECT_FALSE(g->Label24->isHidden());
    EXPECT_FALSE(g->image2->isHidden());
    EXPECT_EQ(g->SSPanel1->text(), "Archive Circuit : Emmiter polarized");
    g->setNombreArchivo(ruta("copia.CEC"));
    ASSERT_TRUE(g->Guardar());
    // Splitting at CR only keeps the LF inside statu22 within one piece, so both files must split
    // into the same number of pieces.
    QList<QByteArray> a = escrito.split('\r'), b = bytes(ruta("copia.CEC")).split('\r');
    ASSERT_EQ(a.size(), b.size());
    // Piece 27 is dropped from both lists, and every other piece must match byte for byte.
    a.removeAt(27);
    b.removeAt(27);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

TEST_F(Documento, FileWithoutBypassValueShowsThePlainCircuit) {
    auto* f = new Form2;
    llenar(f);
    f->Text20->setText("");
    f->setNombreArchivo(ruta("plano.RPC"));
    ASSERT_TRUE(f->Guardar());
    Form2* g = abrir(ruta("plano.RPC"));
    {
        // This scope sets a variant with the capacitor and the negative supply before the file is
        // read again.
        auto v = g->variante();
        v.capacitor = v.fuenteNegativa = true;
        g->ponerVariante(v);
    }
    // When the file is read again, its empty bypass line wins over the variant just set, so the
    // capacitor picture and Text21 stay hidden.
    g->Abrir();
    EXPECT_TRUE(g->image2->isHidden());
    EXPECT_TRUE(g->Text21->isHidden());
    EXPECT_EQ(g->SSPanel1->text(), "Circuito de Archivo : Emisor Común");
}

TEST_F(Documento, CaptionIsTheFileTitleLessFourCharacters) {
    const struct {
        const char* archivo;
        const char* caption;
    } casos[] = {{"abcdef.RPC", "abcdef"}, {"ab.RPC", "ab"}, {"x.RPCD", "x."}, {"abcd", ""}};
    auto* modelo = new Form2;
    for (const auto& c : casos) {
        modelo->setNombreArchivo(ruta(c.archivo));
        ASSERT_TRUE(modelo->Guardar());
        QPointer<Form2> g = abrir(ruta(c.archivo));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->windowTitle(), c.caption) << c.archivo;
        EXPECT_FALSE(g->OperCancelo());
    }
}

// a.b has three characters, one fewer than the four the caption rule removes. Like a cancelled
// dialog, it closes the new window with no message and no save question.
TEST_F(Documento, ThreeCharacterTitleOrCancelledDialogClosesTheNewWindowWithoutAsking) {
    auto* modelo = new Form2;
    modelo->setNombreArchivo(ruta("a.b"));
    ASSERT_TRUE(modelo->Guardar());
    // The first answer is the saved three-character file, and the second is an empty optional,
    // which cancels the dialog.
    for (std::optional<QString> respuesta : {std::optional<QString>(ruta("a.b")), std::optional<QString>()}) {
        QPointer<Form2> g = new Form2;
        g->show();
        guion->archivos = {respuesta};
        g->CDL_AbrirDatos();
        borrar();
        EXPECT_FALSE(g);
    }
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(Documento, UnreadableFileSaysSoAndClosesTheWindow) {
    // The missing file brings one message naming it, and then the window is destroyed.
    QPointer<Form2> g = abrir(ruta("no-existe.RPC"));
    borrar();
    EXPECT_FALSE(g);
    ASSERT_EQ(guion->mensajes.size(), 1u);  // the message, and no save question
    EXPECT_TRUE(guion->mensajes[0].texto.contains("no-existe.RPC"));
}

TEST_F(Documento, IncompleteFileKeepsWhatWasReadAndCountsAsNeverSaved) {
    const QString r = ruta("corto.RPC");
    // Only three value lines are written, far short of the thirty a design file holds.
    ASSERT_TRUE(plat::escribirArchivoAnsi(r, "4\r\n90\r\n70\r\n"));
    Form2* g = abrir(r);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(guion->mensajes[0].texto.contains("corto.RPC"));
    EXPECT_EQ(g->Text1->text(), "4");
    EXPECT_EQ(g->Text3->text(), "70");
    // Text4 is not in the file, so it keeps 2.5.
    EXPECT_EQ(g->Text4->text(), "2.5");
    // An empty name together with the modified flag makes the window count as never saved, so a
    // later save must ask for a name.
    EXPECT_TRUE(g->NombreArchivo().isEmpty());
    EXPECT_TRUE(g->modificado());
    EXPECT_EQ(g->windowTitle(), "corto");
    // A later save asks for a name: the short file is never overwritten.
    guion->respuestas = {plat::vbYes};
    guion->archivos = {std::nullopt};
    EXPECT_FALSE(g->subventana()->close());
    EXPECT_EQ(bytes(r), QByteArray("4\r\n90\r\n70\r\n"));
}

TEST_F(Documento, FilterFollowsTheLanguage) {
    Form2 f;
    EXPECT_EQ(f.MiFiltro(), "Emisor Común Realimentado por Corriente (*.RPC)|*.RPC");
    plat::IdiomaIngles = true;
    EXPECT_EQ(f.MiFiltro(), "Common Emitter Feedback Current (*.CEC)|*.CEC");
    // A design file holds thirty value lines in either language.
    EXPECT_EQ(f.lineasDeArchivo(), 30);
}

// ---- the save question on closing, every row of the decision ----

struct FilaCierre {
    const char* caso;
    // operCancelo marks a window whose opening failed, and conNombre gives the window a file name.
    bool operCancelo;
    bool conNombre;
    bool modificado;
    // Answers to the message boxes, in the order the boxes are shown.
    std::vector<int> respuestas;
    std::vector<std::optional<QString>> archivos;  // "" = a path in a missing folder
    // Points the file at a folder that does not exist, so the write fails.
    bool falloEscritura;
    // Expected results: whether the save question appeared, whether the file exists afterwards,
    // and what close returned.
    bool pregunta;
    bool escrito;
    bool cierra;
};

// Lets googletest print the row by its case name.
void PrintTo(const FilaCierre& f, std::ostream* os) { *os << f.caso; }

class Cierre : public Documento, public ::testing::WithParamInterface<FilaCierre> {};

TEST_P(Cierre, DecisionTable) {
    const FilaCierre& c = GetParam();
    QPointer<Form2> f = new Form2;
    f->show();
    const QString destino = c.falloEscritura ? ruta("falta/x.RPC") : ruta("x.RPC");
    if (c.conNombre) f->setNombreArchivo(destino);
    f->setModificado(c.modificado);
    f->setOperCancelo(c.operCancelo);
    guion->respuestas = c.respuestas;
    // The failed write shows a message of its own, which takes this extra answer.
    if (c.falloEscritura) guion->respuestas.push_back(plat::vbOK);  // the failure message
    // Only whether an entry holds a value matters: a value becomes destino, and an empty optional
    // cancels the dialog.
    for (const auto& a : c.archivos) guion->archivos.push_back(a ? std::optional<QString>(destino) : std::nullopt);
    QPointer<QMdiSubWindow> sw = f->subventana();
    const bool cerro = sw->close();
    borrar();
    EXPECT_EQ(cerro, c.cierra);
    EXPECT_EQ(bool(f), !c.cierra);
    EXPECT_EQ(QFile::exists(destino), c.escrito);
    // The save question is recognised as a first message with style 67.
    const bool pregunto = !guion->mensajes.empty() && guion->mensajes[0].estilo == 67;
    EXPECT_EQ(pregunto, c.pregunta);
    if (pregunto) {
        EXPECT_EQ(guion->mensajes[0].texto, "El presente archivo ha cambiado. ¿Desea guardar los cambios?");
        EXPECT_EQ(guion->mensajes[0].titulo, "Velmora");
    }
    if (c.falloEscritura) {
        ASSERT_EQ(guion->mensajes.size(), 2u);
        EXPECT_TRUE(guion->mensajes[1].texto.contains("x.RPC"));
    }
    // A window that stayed open must still be marked modified if it was, and a second close
    // answered No then closes it.
    if (f) {
        EXPECT_TRUE(f->modificado() || !c.modificado);
        // A second close asks again.
        guion->respuestas = {plat::vbNo};
        EXPECT_TRUE(sw->close());
    }
    EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join(";").toStdString();
}

// The text of kElegido is not used; any held value stands for choosing destino.
const std::optional<QString> kElegido = QString("x"), kCancelado = std::nullopt;

// Each row gives operCancelo, conNombre and modificado, the answers, the dialog answers and a
// failing write, followed by the expected question, the written file and the close result. A
// failed opening closes without asking, while a never-saved window asks even when unchanged.
INSTANTIATE_TEST_SUITE_P(
    Filas, Cierre,
    ::testing::Values(
        FilaCierre{"OpenFailed", true, false, true, {}, {}, false, false, false, true},
        FilaCierre{"SavedUnchanged", false, true, false, {}, {}, false, false, false, true},
        FilaCierre{"SavedChangedYes", false, true, true, {plat::vbYes}, {}, false, true, true, true},
        FilaCierre{"SavedChangedYesWriteFails", false, true, true, {plat::vbYes}, {}, true, true, false, false},
        FilaCierre{"SavedChangedNo", false, true, true, {plat::vbNo}, {}, false, true, false, true},
        FilaCierre{"SavedChangedCancel", false, true, true, {plat::vbCancel}, {}, false, true, false, false},
        FilaCierre{"NewYesSaved", false, false, true, {plat::vbYes}, {kElegido}, false, true, true, true},
        FilaCierre{"NewYesDialogCancelled", false, false, true, {plat::vbYes}, {kCancelado}, false, true, false,
                   false},
        FilaCierre{"NewYesWriteFails", false, false, true, {plat::vbYes}, {kElegido}, true, true, false, false},
        FilaCierre{"NewNo", false, false, true, {plat::vbNo}, {}, false, true, false, true},
        FilaCierre{"NewCancel", false, false, true, {plat::vbCancel}, {}, false, true, false, false},
        FilaCierre{"NewUnchangedStillAsks", false, false, false, {plat::vbNo}, {}, false, true, false, true}),
    [](const ::testing::TestParamInfo<FilaCierre>& i) { return std::string(i.param.caso); });

// Two modified designs take the answers Yes, No and Cancel in turn. The Cancel stops the exit, so
// one design is closed, the other stays, and no program end is counted.
TEST_F(Documento, MainWindowExitStopsAtACancelInTheSecondDesign) {
    auto* principal = shell::MDIForm1::instancia();
    QPointer<Form2> a = new Form2, b = new Form2;
    a->show();
    b->show();
    a->setModificado(true);
    b->setModificado(true);
    guion->respuestas = {plat::vbYes, plat::vbNo, plat::vbCancel};
    // A false result from MDIForm_QueryUnload means the main window must not close.
    EXPECT_FALSE(principal->MDIForm_QueryUnload());
    borrar();
    EXPECT_FALSE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(finesPrograma, 0);
    EXPECT_EQ(guion->mensajes.size(), 3u);
    // Yes with a cancelled save dialog stops the exit as well.
    guion->respuestas = {plat::vbYes, plat::vbYes};
    guion->archivos = {std::nullopt};
    // The exit is refused in the same way with Yes, Yes and a cancelled save dialog.
    EXPECT_FALSE(principal->MDIForm_QueryUnload());
    borrar();
    EXPECT_TRUE(b);
    EXPECT_EQ(finesPrograma, 0);
}

} // namespace
