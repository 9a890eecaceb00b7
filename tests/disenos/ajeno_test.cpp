// Every designer, opening a design file by its File, Open item: a file in
// another layout (another circuit's design, a line lost, a line more, the
// designer's own count under another circuit's extension) is read only on
// the student's word. Cancel opens nothing; OK reads it into a design
// without a name, so that File, Save asks for one and never writes over the
// file. The designer's own file, also without its closing empty line or
// with its last line unended, opens as its own and saves unchanged.
#include "designers/framework/disenador.h"
#include "disenos/apoyo.h"
#include "platform/ansi.h"
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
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

TEST_P(AbrirAjeno, OwnFileWithoutItsLastLineEndsOpensAsItsOwn) {
    const QString propia = extension(GetParam().archivo);
    const struct {
        const char* caso;
        QString nombre;
        QByteArray bytes;
    } casos[] = {
        {"without the closing empty line", QStringLiteral("sin-cierre.") + propia, propio.chopped(2)},
        {"the last line unended, the extension in small letters", QStringLiteral("sin-fin.") + propia.toLower(),
         propio.chopped(4)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        guion->mensajes.clear();
        const QString ruta = escribir(c.nombre, c.bytes);
        disenos::Disenador* d = abrir(ruta);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(guion->mensajes.empty());
        EXPECT_EQ(d->NombreArchivo(), ruta);
        EXPECT_FALSE(d->modificado());
        EXPECT_EQ(d->windowTitle(), c.nombre.chopped(4));
        // Saved unchanged: the design as the program writes it.
        const size_t pedidos = guion->pedidosArchivo.size();
        m->pulsar(QStringLiteral("mnuFile(1)"));
        EXPECT_EQ(guion->pedidosArchivo.size(), pedidos);
        EXPECT_EQ(prueba::bytes(ruta).toStdString(), propio.toStdString());
        cerrar(d, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(CadaDisenador, AbrirAjeno, ::testing::ValuesIn(unoPorDisenador()),
                         [](const ::testing::TestParamInfo<Terminado>& i) { return std::string(i.param.clase); });

} // namespace
