// A design file in another layout than the designer's own (another
// circuit's design, a line lost or added, another circuit's extension) is
// read only on the student's word. Also: a designer window that was never
// shown closes without the save question.
#include "designers/framework/disenador.h"
#include "platform/ansi.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "support/prueba.h"

#include <QPointer>
#include <QTemporaryDir>

namespace {

class Compartido : public disenos::Disenador {
public:
    QLineEdit *A, *B, *C;
    QLabel* R;
    int marcas = 0;  // complete reads

    Compartido() {
        A = disenos::nuevaCaja(this, "A", "a", 120, 120, 900);
        B = disenos::nuevaCaja(this, "B", "b", 120, 480, 900);
        C = disenos::nuevaCaja(this, "C", "c", 120, 840, 900);
        R = disenos::nuevoRotulo(this, "R", "r", 1500, 120, 2000, 300);
        ponerFiltro("Prueba (*.PRB)|*.PRB", "Test (*.FVS)|*.FVS");
        using L = disenos::LineaArchivo;
        ponerArchivo({L::de(0), L::de(1), L::de(2, L::Tipo::Rotulo), L::de(3)},
                     [this](int id) { return std::vector<QWidget*>{A, B, R, C}.at(size_t(id)); });
        cargar();
    }

protected:
    void alAbrir() override { ++marcas; }
};

class ArchivoAjeno : public prueba::ConGuion {
protected:
    QTemporaryDir dir;
    QString escribir(const QString& nombre, const QString& texto) {
        const QString r = dir.filePath(nombre);
        EXPECT_TRUE(plat::escribirArchivoAnsi(r, texto));
        return r;
    }
};

TEST(LineasDeValores, CountsTheLinesLessTheClosingOneAndABlankTail) {
    const struct {
        const char* texto;
        int propias;  // the designer's own count
        int lineas;
    } casos[] = {
        {"", 2, 0},
        {"\r\n", 2, 0},                   // only the closing line
        {"a\r\n", 2, 1},                  // no closing line
        {"a\r\n\r\n", 2, 1},
        {"a\r\nb", 2, 2},                 // the last line without its end
        {"a\nb\r\nc\r\n\r\n", 2, 2},      // a line feed inside a value
        {"a\r\n\r\n\r\n", 2, 2},          // an empty value before the closing line
        {"a\rb\r\n\r\n", 2, 2},           // a lone CR ends a line too
        // What an editor leaves after the design: no values.
        {"a\r\nb\r\n\r\n\r\n", 2, 2},      // a blank line added
        {"a\r\nb\r\n\r\n  \r\n\t\r\n", 2, 2},  // lines of blanks added
        {"a\r\nb\r\n\r\n   ", 2, 2},       // blanks after the last line end
        {"a\r\nb\r\n   ", 2, 2},           // blanks on the closing line
        {"a \r\nb \r\n \r\n", 2, 2},        // blanks before every line end
        {"a\nb\n\n", 2, 2},                // LF line ends, with no CR at all
        // ... but only past the designer's own count: its own empty values
        // are values, and a line of another layout counts.
        {"a\r\n\r\n\r\n\r\n", 3, 3},
        {"a\r\n\r\n\r\n\r\n", 2, 2},
        {"a\r\n\r\n\r\n", 3, 2},
        {"a\r\nb\r\nc\r\n\r\n", 2, 3},
    };
    for (const auto& c : casos)
        EXPECT_EQ(disenos::lineasDeValores(QString::fromLatin1(c.texto), c.propias), c.lineas) << c.texto;
}

// What the boxes receive: the lines as the program wrote them, also when an
// editor ended every line with blanks; the blanks the program itself writes
// at the end of a caption stay.
TEST(LineasDeDiseno, BlanksAnEditorPutBeforeEveryLineEndAreTakenOff) {
    const struct {
        const char* caso;
        const char* texto;
        QStringList lineas;
    } casos[] = {
        {"the program's own", "10\r\nEQ1=  10.9  V \r\nRb2 \r\n\r\n\r\n", {"10", "EQ1=  10.9  V ", "Rb2 ", "", ""}},
        {"a blank each", "10 \r\nEQ1=  10.9  V  \r\nRb2  \r\n \r\n \r\n", {"10", "EQ1=  10.9  V ", "Rb2 ", "", ""}},
        {"two blanks and a tab each", "10  \t\r\n  \t\r\n", {"10", ""}},
        {"padded, with an empty line added after", "10 \r\n \r\n\r\n", {"10", "", ""}},
        {"LF line ends", "10 \n \n", {"10", ""}},
        // Without a line of blanks alone, the blanks are the values' own.
        {"every value ending in a blank", "10 \r\nRb2 \r\n", {"10 ", "Rb2 "}},
        {"the closing line left empty", "1 \r\n\r\n", {"1 ", ""}},
    };
    for (const auto& c : casos) EXPECT_EQ(disenos::lineasDeDiseno(QString::fromLatin1(c.texto)), c.lineas) << c.caso;
}

TEST(ExtensionesDeFiltro, TheFilterPatternsExtensions) {
    const struct {
        const char* filtro;
        const char* extensiones;
    } casos[] = {
        {"Emisor Común(*.RPC)|*.RPC", "RPC"},
        {"Emisor Común Realimentado por Corriente Parcialmente Desacoplado(*.RPCD)|*.RPCD", "RPCD"},
        {"A (*.AB)|*.AB|B (*.CD;*.ef)|*.CD;*.ef", "AB,CD,ef"},
        {"A (*.AB)|*.ab", "ab"},  // the pattern, not the description
        {"Todos (*.*)|*.*", ""},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(disenos::extensionesDeFiltro(QString::fromUtf8(c.filtro)).join(u',').toStdString(), c.extensiones)
            << c.filtro;
}

TEST(Ajeno, TheCountThenTheExtensionOfTheFileName) {
    using disenos::Ajeno;
    const QStringList propias{"RPC", "CEC"};
    const struct {
        int lineas;
        const char* ruta;
        Ajeno esperado;
    } casos[] = {
        {30, "/d/diseno.RPC", Ajeno::No},
        {30, "/d/diseno.cec", Ajeno::No},           // either language's, any case
        {30, "C:\\d\\diseno.Rpc", Ajeno::No},
        {29, "/d/diseno.RPC", Ajeno::Lineas},
        {31, "/d/diseno.CBC", Ajeno::Lineas},
        {30, "/d/diseno.CCC", Ajeno::Extension},    // another circuit's, by chance the same count
        {30, "/d/diseno.RPCD", Ajeno::Extension},
        {30, "/d/diseno", Ajeno::Extension},        // none
        {30, "/d.RPC/diseno", Ajeno::Extension},    // a folder's dot is not the file's
        {30, "/d/diseno.RPC.bak", Ajeno::Extension},
    };
    for (const auto& c : casos)
        EXPECT_EQ(disenos::ajeno(c.lineas, 30, QString::fromUtf8(c.ruta), propias), c.esperado) << c.ruta;
    // Without extensions of its own, the count alone decides.
    EXPECT_EQ(disenos::ajeno(30, 30, "/d/diseno.txt", {}), Ajeno::No);
}

// The designer's own layout reads without a question: as the program
// writes it, without the closing empty line, with the last line unended, in
// either language's extension and any case.
TEST_F(ArchivoAjeno, OwnLayoutIsReadWithoutAQuestion) {
    const struct {
        const char* nombre;
        const char* texto;
    } casos[] = {
        {"propio.FVS", "1\r\n2\r\nEq\r\n3\r\n\r\n"},
        {"propio.prb", "1\r\n2\r\nEq\r\n3\r\n\r\n"},
        {"sin-cierre.PRB", "1\r\n2\r\nEq\r\n3\r\n"},
        {"sin-fin.PRB", "1\r\n2\r\nEq\r\n3"},
        {"salto.PRB", "1\r\n2\r\nE\nq\r\n3\r\n\r\n"},  // a bare line feed stays inside its value
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString r = escribir(c.nombre, QString::fromLatin1(c.texto));
        auto* d = new Compartido;
        d->setNombreArchivo(r);
        d->Abrir();
        EXPECT_TRUE(guion->mensajes.empty());
        EXPECT_EQ(d->C->text(), "3");
        EXPECT_EQ(d->NombreArchivo(), r);
        EXPECT_FALSE(d->modificado());
        EXPECT_EQ(d->marcas, 1);
        delete d;
        guion->mensajes.clear();
    }
}

// OK reads the other design by position; the design is left without a name,
// so that a later save asks for one instead of writing over that file.
TEST_F(ArchivoAjeno, OtherNumberOfLinesAsksAndOkReadsItUnnamed) {
    const struct {
        const char* caso;
        const char* texto;
        int lineas;
        const char* c;      // what the last box holds afterwards
        int marcas;         // complete reads
    } casos[] = {
        {"shorter", "1\r\n2\r\n\r\n", 2, "c", 0},
        {"longer", "1\r\n2\r\nEq\r\n3\r\n4\r\n\r\n", 5, "3", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        guion->mensajes.clear();
        const QString r = escribir("otro.FVS", QString::fromLatin1(c.texto));
        auto* d = new Compartido;
        d->setNombreArchivo(r);
        guion->respuestas = {plat::vbOK};
        d->Abrir();
        ASSERT_EQ(guion->mensajes.size(), 1u);  // one message, not also the short-file one
        const auto& m = guion->mensajes[0];
        EXPECT_EQ(m.estilo, plat::vbOKCancel + plat::vbExclamation);
        EXPECT_TRUE(m.texto.contains("otro.FVS"));
        EXPECT_TRUE(m.texto.contains(QStringLiteral("tiene %1 líneas").arg(c.lineas))) << m.texto.toStdString();
        EXPECT_TRUE(m.texto.contains("tiene 4:")) << m.texto.toStdString();
        EXPECT_EQ(d->A->text(), "1");
        EXPECT_EQ(d->B->text(), "2");
        EXPECT_EQ(d->C->text(), c.c);
        EXPECT_TRUE(d->NombreArchivo().isEmpty());
        EXPECT_TRUE(d->modificado());
        EXPECT_EQ(d->marcas, c.marcas);
        delete d;
    }
}

TEST_F(ArchivoAjeno, CancelClosesTheWindowWithoutReadingOrAsking) {
    const QString r = escribir("otro.FVS", "1\r\n2\r\n\r\n");
    plat::IdiomaIngles = true;
    QPointer<Compartido> d = new Compartido;
    d->setNombreArchivo(r);
    guion->respuestas = {plat::vbCancel};
    d->Abrir();
    ASSERT_EQ(guion->mensajes.size(), 1u);  // the warning, and no save question
    EXPECT_TRUE(guion->mensajes[0].texto.contains("holds 2 value lines")) << guion->mensajes[0].texto.toStdString();
    EXPECT_EQ(guion->mensajes[0].titulo, "File");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d);
}

// A file of the right count under another circuit's extension, or none, is
// asked about too; the question names the designer's own extensions.
TEST_F(ArchivoAjeno, ForeignExtensionWithTheRightCountAsks) {
    for (const char* nombre : {"otro.CEC", "otro", "otro.PRB.bak"}) {
        SCOPED_TRACE(nombre);
        guion->mensajes.clear();
        const QString r = escribir(nombre, "1\r\n2\r\nEq\r\n3\r\n\r\n");
        auto* d = new Compartido;
        d->setNombreArchivo(r);
        guion->respuestas = {plat::vbOK};
        d->Abrir();
        ASSERT_EQ(guion->mensajes.size(), 1u);
        const auto& m = guion->mensajes[0];
        EXPECT_EQ(m.estilo, plat::vbOKCancel + plat::vbExclamation);
        EXPECT_TRUE(m.texto.contains(QStringLiteral("no lleva la extensión de los diseños de este circuito (.PRB o "
                                                    ".FVS): puede ser el diseño de otro circuito")))
            << m.texto.toStdString();
        EXPECT_EQ(d->C->text(), "3");
        EXPECT_EQ(d->marcas, 1);
        EXPECT_TRUE(d->NombreArchivo().isEmpty());
        EXPECT_TRUE(d->modificado());
        delete d;
    }
}

// A window whose boxes and labels are drawn small for the texts a design file
// may bring back.
class Estrecho : public disenos::Disenador {
public:
    QLineEdit* A;
    QLabel* R;

    explicit Estrecho(bool crecer) {
        prepararVentana({.nombre = QStringLiteral("Estrecho"), .anchoTw = 6000, .altoTw = 3000,
                         .crecerAlAbrir = crecer});
        A = disenos::nuevaCaja(this, "A", "a", 120, 120, 300);
        R = disenos::nuevoRotulo(this, "R", "r", 1500, 120, 300, 300);
        using L = disenos::LineaArchivo;
        ponerArchivo({L::de(0), L::de(1, L::Tipo::Rotulo)},
                     [this](int id) { return id == 0 ? static_cast<QWidget*>(A) : R; });
        cargar();
    }
};

// A complete read grows the controls of the file's lines to their texts
// where the window asks for it, and leaves them at their size elsewhere.
TEST_F(ArchivoAjeno, ACompleteReadGrowsTheControlsReadWhereTheWindowAsks) {
    const QString r = escribir("largo.PRB", "12345678901234567890\r\nun texto largo para un rotulo chico\r\n\r\n");
    for (const bool crecer : {false, true}) {
        auto* d = new Estrecho(crecer);
        const QSize caja = d->A->size(), rotulo = d->R->size();
        d->setNombreArchivo(r);
        d->Abrir();
        EXPECT_TRUE(guion->mensajes.empty());
        EXPECT_EQ(d->A->text(), "12345678901234567890");
        EXPECT_EQ(d->A->width() > caja.width(), crecer);
        EXPECT_EQ(d->R->width() > rotulo.width() || d->R->height() > rotulo.height(), crecer);
        delete d;
    }
}

TEST_F(ArchivoAjeno, WindowNeverShownClosesWithoutTheSaveQuestion) {
    QPointer<Compartido> d = new Compartido;
    d->setModificado(true);
    EXPECT_TRUE(d->close());
    EXPECT_TRUE(guion->mensajes.empty());
}

} // namespace
