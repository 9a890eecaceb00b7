// Every designer, opening a design file by its File, Open item: a file in
// another layout (another circuit's design, a line lost, a line more, the
// designer's own count under another circuit's extension) is read only on
// the student's word. Cancel opens nothing; OK reads it into a design
// without a name, so that File, Save asks for one and never writes over the
// file. The designer's own file as editors leave it (without its closing
// empty line, its last line unended, blank lines or blanks after it, blanks
// before every line end, in UTF-8 with its byte-order mark, with LF line
// ends) opens as its own and saves unchanged; a file far larger than any
// design is refused before it is read.
#include "designers/framework/archivo.h"
#include "designers/framework/disenador.h"
#include "disenos/apoyo.h"
#include "platform/ansi.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "shell/mdiform1.h"
#include "support/disco.h"
#include "support/prueba.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace {

using prueba_disenos::Terminado;

// One row a designer class: the first of its finished designs.
std::vector<Terminado> unoPorDisenador() {
    std::vector<Terminado> r;
    for (const Terminado& t : prueba_disenos::terminados()) {
        bool visto = false;
        for (const Terminado& u : r) visto = visto || std::string(u.clase) == t.clase;
        if (!visto) r.push_back(t);
    }
    return r;
}

// The next designer's row after `t` (another class), cyclically.
const Terminado& otroDisenador(const Terminado& t) {
    static const std::vector<Terminado> filas = unoPorDisenador();
    for (size_t i = 0; i < filas.size(); ++i)
        if (std::string(filas[i].clase) == t.clase) return filas[(i + 1) % filas.size()];
    return filas.front();
}

QString extension(const char* archivo) { return QFileInfo(QString::fromLatin1(archivo)).suffix(); }

// The file's lines split at CR LF (after the last one, an empty item).
QList<QByteArray> lineas(const QByteArray& b) { return b.split('\n'); }
QByteArray unidas(const QList<QByteArray>& l) { return l.join('\n'); }

class AbrirAjeno : public prueba::ConGuion, public ::testing::WithParamInterface<Terminado> {
protected:
    QTemporaryDir dir;
    shell::MDIForm1* m = nullptr;
    QByteArray propio, otro;  // this designer's finished design, and the next one's

    void SetUp() override {
        // Typed by the designers' own fixtures, before this case's scripted
        // dialogs are installed.
        propio = prueba_disenos::archivoTerminado(GetParam());
        otro = prueba_disenos::archivoTerminado(otroDisenador(GetParam()));
        ConGuion::SetUp();
        ASSERT_TRUE(propio.endsWith("\r\n\r\n"));
        m = shell::MDIForm1::instancia();
        prueba::mostrarYEsperar(m);
    }

    QString escribir(const QString& nombre, const QByteArray& bytes) {
        const QString ruta = dir.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return ruta;
    }

    // The designer windows of the row's class in the workspace.
    std::vector<disenos::Disenador*> ventanas() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<disenos::Disenador*> r;
        for (QMdiSubWindow* s : m->mdi()->subWindowList())
            if (auto* d = qobject_cast<disenos::Disenador*>(s->widget()); d && d->objectName() == GetParam().clase)
                r.push_back(d);
        return r;
    }

    // Closes a designer window, answering its save question where one is
    // due.
    void cerrar(disenos::Disenador* d, std::optional<int> respuesta) {
        guion->mensajes.clear();
        guion->respuestas.clear();
        if (respuesta) guion->respuestas = {*respuesta};
        d->subventana()->close();
        EXPECT_TRUE(ventanas().empty());
        EXPECT_EQ(guion->mensajes.size(), respuesta ? 1u : 0u);
    }

    // File, Open of the row's circuit on `ruta`; the window it opened, or
    // nullptr when none stayed open.
    disenos::Disenador* abrir(const QString& ruta) {
        guion->archivos = {ruta};
        m->pulsar(QString::fromLatin1(GetParam().abrir));
        QApplication::processEvents();
        const auto v = ventanas();
        EXPECT_LE(v.size(), 1u);
        return v.empty() ? nullptr : v.front();
    }
};

TEST_P(AbrirAjeno, AnotherLayoutIsReadOnlyOnTheStudentsWord) {
    const Terminado& siguiente = otroDisenador(GetParam());
    const QString propia = extension(GetParam().archivo), ajena = extension(siguiente.archivo);
    QList<QByteArray> sinLinea = lineas(propio), conOtra = lineas(propio);
    sinLinea.removeAt(1);
    conOtra.insert(1, conOtra[1]);
    const struct {
        const char* caso;
        QString nombre;
        QByteArray bytes;
    } casos[] = {
        {"another circuit's design", QString::fromLatin1(siguiente.archivo), otro},
        {"a line missing", QStringLiteral("falta.") + propia, unidas(sinLinea)},
        {"a line more", QStringLiteral("sobra.") + propia, unidas(conOtra)},
        {"the own count under another circuit's extension", QStringLiteral("ajena.") + ajena, propio},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString ruta = escribir(c.nombre, c.bytes);

        // Cancel: nothing opens.
        guion->mensajes.clear();
        guion->respuestas = {plat::vbCancel};
        EXPECT_EQ(abrir(ruta), nullptr);
        ASSERT_EQ(guion->mensajes.size(), 1u);
        EXPECT_EQ(guion->mensajes[0].estilo, plat::vbOKCancel + plat::vbExclamation);
        EXPECT_TRUE(guion->mensajes[0].texto.contains(QStringLiteral("puede ser el diseño de otro circuito")))
            << guion->mensajes[0].texto.toStdString();

        // OK: read, without the file's name.
        guion->mensajes.clear();
        guion->respuestas = {plat::vbOK};
        disenos::Disenador* d = abrir(ruta);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(guion->mensajes.size(), 1u);
        EXPECT_TRUE(d->NombreArchivo().isEmpty());
        EXPECT_TRUE(d->modificado());

        // File, Save asks for a name; cancelled, the file is as it was.
        const size_t pedidos = guion->pedidosArchivo.size();
        guion->archivos = {std::nullopt};
        m->pulsar(QStringLiteral("mnuFile(1)"));
        ASSERT_EQ(guion->pedidosArchivo.size(), pedidos + 1);
        EXPECT_TRUE(guion->pedidosArchivo.back().guardar);
        EXPECT_EQ(prueba::bytes(ruta), c.bytes);
        EXPECT_TRUE(d->NombreArchivo().isEmpty());
        EXPECT_TRUE(d->modificado());
        cerrar(d, plat::vbNo);
    }
}

// A design file as editors leave it. What opening each shape does:
enum class Abre {
    ComoPropio,  // the designer's own design: no question, the file's name, saved unchanged as the program writes it
    Pregunta,    // the other-layout question, which says `aviso`
    Rechazado,   // refused before it is read, with a message that says `aviso`; no window stays
};

struct Forma {
    const char* caso;
    QString nombre;
    QByteArray bytes;
    Abre abre = Abre::ComoPropio;
    QString aviso;
    int respuesta = plat::vbOK;  // to the question
    QString primera;              // what the design's first line holds after OK
    bool ingles = false;
};

// The file's text in UTF-8 after the byte-order mark.
QByteArray utf8ConMarca(const QByteArray& ansi) { return "\xEF\xBB\xBF" + plat::desdeAnsi(ansi).toUtf8(); }

QByteArray reemplazado(QByteArray b, const QByteArray& de, const QByteArray& a) { return b.replace(de, a); }

TEST_P(AbrirAjeno, FilesAsEditorsLeaveThem) {
    const QString propia = extension(GetParam().archivo);
    // The design's value lines: the last CR LF ends the closing empty line.
    const int propias = int(propio.count("\r\n")) - 1;
    const QString primera = plat::desdeAnsi(propio.left(propio.indexOf("\r\n")));

    // With LF line ends, a caption of several lines is several lines: the
    // design is then asked about with the count the file holds.
    const QByteArray conLF = reemplazado(propio, "\r\n", "\n");
    const int lineasLF = int(conLF.split('\n').size()) - 2;
    const QString otraCuenta = QStringLiteral("tiene %1 líneas de valores y un diseño de este circuito tiene %2:");
    const QString unaLinea = QStringLiteral("tiene 1 línea de valores y un diseño de este circuito tiene %1:").arg(propias);

    // A file larger than any design: made without writing its bytes.
    const QString grande = dir.filePath(QStringLiteral("grande.") + propia);
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(disenos::kTopeArchivoDiseno + 1));
    }

    const Forma formas[] = {
        {"without the closing empty line", QStringLiteral("sin-cierre.") + propia, propio.chopped(2)},
        {"the last line unended, the extension in small letters", QStringLiteral("sin-fin.") + propia.toLower(),
         propio.chopped(4)},
        {"a blank line added at the end", QStringLiteral("mas-linea.") + propia, propio + "\r\n"},
        {"lines of blanks added at the end", QStringLiteral("mas-blancos.") + propia, propio + "  \r\n\t\r\n"},
        {"blanks after the last line end", QStringLiteral("tras-fin.") + propia, propio + "   "},
        {"blanks before every line end", QStringLiteral("blancos.") + propia, reemplazado(propio, "\r\n", " \r\n")},
        {"UTF-8 with its byte-order mark", QStringLiteral("utf8.") + propia, utf8ConMarca(propio)},
        {"all of it: the mark, blanks before every line end and a line after",
         QStringLiteral("todo.") + propia, utf8ConMarca(reemplazado(propio, "\r\n", "  \r\n") + "\r\n")},
        {"LF line ends, with no CR at all", QStringLiteral("lf.") + propia, conLF,
         lineasLF == propias ? Abre::ComoPropio : Abre::Pregunta, otraCuenta.arg(lineasLF).arg(propias),
         plat::vbOK, primera},
        {"one value line", QStringLiteral("una.") + propia, "10\r\n\r\n", Abre::Pregunta, unaLinea, plat::vbOK,
         QStringLiteral("10")},
        {"one value line, in English", QStringLiteral("one.") + propia, "10\n", Abre::Pregunta,
         QStringLiteral("holds 1 value line and a design of this circuit holds %1:").arg(propias), plat::vbCancel,
         {}, true},
        {"as large as a design may be: read, and asked about", QStringLiteral("tope.") + propia,
         QByteArray(disenos::kTopeArchivoDiseno, '7'), Abre::Pregunta, unaLinea, plat::vbCancel},
        {"larger than any design", grande, {}, Abre::Rechazado,
         QStringLiteral("El archivo\n%1\nocupa 4 MB: es demasiado grande para ser un diseño (un diseño ocupa unos "
                        "pocos kilobytes). No se abre.")
             .arg(grande)},
    };
    for (const Forma& c : formas) {
        SCOPED_TRACE(c.caso);
        plat::IdiomaIngles = c.ingles;
        const QString ruta = c.abre == Abre::Rechazado ? c.nombre : escribir(c.nombre, c.bytes);
        guion->mensajes.clear();
        guion->respuestas = {c.respuesta};
        disenos::Disenador* d = abrir(ruta);
        plat::IdiomaIngles = false;

        switch (c.abre) {
        case Abre::ComoPropio: {
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(guion->mensajes.empty()) << guion->mensajes.front().texto.toStdString();
            EXPECT_EQ(d->NombreArchivo(), ruta);
            EXPECT_FALSE(d->modificado());
            EXPECT_EQ(d->windowTitle(), c.nombre.chopped(4));
            // Saved unchanged: the design as the program writes it, its
            // boxes and captions as the program wrote them.
            const size_t pedidos = guion->pedidosArchivo.size();
            m->pulsar(QStringLiteral("mnuFile(1)"));
            EXPECT_EQ(guion->pedidosArchivo.size(), pedidos);
            EXPECT_EQ(prueba::bytes(ruta).toStdString(), propio.toStdString());
            cerrar(d, std::nullopt);
            break;
        }
        case Abre::Pregunta:
            ASSERT_EQ(guion->mensajes.size(), 1u);
            EXPECT_EQ(guion->mensajes[0].estilo, plat::vbOKCancel + plat::vbExclamation);
            EXPECT_TRUE(guion->mensajes[0].texto.contains(c.aviso))
                << guion->mensajes[0].texto.toStdString() << "\nwithout: " << c.aviso.toStdString();
            if (c.respuesta == plat::vbCancel) {
                EXPECT_EQ(d, nullptr);
                break;
            }
            ASSERT_NE(d, nullptr);
            // Read by lines, not whole into the first box.
            EXPECT_EQ(d->Datos().section(QStringLiteral("\r\n"), 0, 0).toStdString(), c.primera.toStdString());
            EXPECT_TRUE(d->NombreArchivo().isEmpty());
            cerrar(d, plat::vbNo);
            break;
        case Abre::Rechazado:
            EXPECT_EQ(d, nullptr);
            ASSERT_EQ(guion->mensajes.size(), 1u);
            EXPECT_EQ(guion->mensajes[0].estilo, plat::vbExclamation);
            EXPECT_EQ(guion->mensajes[0].titulo, "Archivo");
            EXPECT_EQ(guion->mensajes[0].texto.toStdString(), c.aviso.toStdString());
            break;
        }
    }
}

// The largest design a student can write, every box filled to the most a box
// takes, stays far under the size at which a file is refused as no design,
// and opens as the designer's own.
TEST_P(AbrirAjeno, TheLargestDesignIsFarUnderTheLimit) {
    const QString ruta = escribir(QStringLiteral("lleno.") + extension(GetParam().archivo), propio);
    disenos::Disenador* d = abrir(ruta);
    ASSERT_NE(d, nullptr);
    for (QLineEdit* caja : d->findChildren<QLineEdit*>()) caja->setText(QString(caja->maxLength(), u'9'));
    m->pulsar(QStringLiteral("mnuFile(1)"));
    const QByteArray lleno = prueba::bytes(ruta);
    EXPECT_GT(lleno.size(), 10 * propio.size());
    EXPECT_LE(4 * lleno.size(), disenos::kTopeArchivoDiseno) << lleno.size();
    cerrar(d, std::nullopt);

    guion->mensajes.clear();
    d = abrir(ruta);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_FALSE(d->modificado());
    m->pulsar(QStringLiteral("mnuFile(1)"));
    EXPECT_EQ(prueba::bytes(ruta), lleno);
    cerrar(d, std::nullopt);
}

// File, Save as onto a chain of links writes the design at the chain's end
// and leaves the links; in a folder that forbids the safe way (no new file
// may be made beside the old one) the design is written over its file in
// place, and a write in place that fails keeps the old file byte for byte,
// says so, and leaves the design changed.
TEST_P(AbrirAjeno, SaveAsThroughLinksAndInAFolderThatForbidsTheSafeWay) {
    const QString propia = extension(GetParam().archivo);
    disenos::Disenador* d = abrir(escribir(QStringLiteral("propio.") + propia, propio));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("fin")));
    const QString final = escribir(QStringLiteral("fin/final.") + propia, "viejo\r\n");
    const QString medio = dir.filePath(QStringLiteral("medio.") + propia);
    const QString primero = dir.filePath(QStringLiteral("primero.") + propia);
    ASSERT_TRUE(QFile::link(final, medio));
    ASSERT_TRUE(QFile::link(medio, primero));

    guion->mensajes.clear();
    guion->archivos = {primero};
    d->setModificado(true);
    m->pulsar(QStringLiteral("mnuFile(2)"));
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_EQ(prueba::bytes(final), propio);
    EXPECT_EQ(QFileInfo(primero).symLinkTarget(), medio);
    EXPECT_EQ(QFileInfo(medio).symLinkTarget(), final);
    EXPECT_FALSE(d->modificado());

    {
        // The folder lets no file be made in it.
        prueba::FallaInyectada carpeta(plat::EtapaEscritura::Crear, EACCES);
        escribir(QStringLiteral("fin/final.") + propia, "viejo\r\n");
        d->setModificado(true);
        m->pulsar(QStringLiteral("mnuFile(1)"));
        EXPECT_TRUE(guion->mensajes.empty());
        EXPECT_EQ(prueba::bytes(final), propio);
        EXPECT_FALSE(d->modificado());

        escribir(QStringLiteral("fin/final.") + propia, "viejo\r\n");
        d->setModificado(true);
        prueba::FallaInyectada disco(plat::EtapaEscritura::Volcar, ENOSPC);
        m->pulsar(QStringLiteral("mnuFile(1)"));
        ASSERT_EQ(guion->mensajes.size(), 1u);
        EXPECT_EQ(guion->mensajes[0].texto, QStringLiteral("No se pudo guardar el diseño en el archivo\n%1\n"
                                                           "No queda espacio libre en el disco.")
                                                .arg(primero));
        EXPECT_EQ(prueba::bytes(final), "viejo\r\n");
        EXPECT_TRUE(d->modificado());
        EXPECT_EQ(prueba::archivosDe(dir.path() + QStringLiteral("/fin")), QStringList{QStringLiteral("final.") + propia});
    }
    guion->mensajes.clear();
    cerrar(d, plat::vbNo);
}

INSTANTIATE_TEST_SUITE_P(CadaDisenador, AbrirAjeno, ::testing::ValuesIn(unoPorDisenador()),
                         [](const ::testing::TestParamInfo<Terminado>& i) { return std::string(i.param.clase); });

} // namespace
