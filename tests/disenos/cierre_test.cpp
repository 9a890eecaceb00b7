// A designer window that goes away while a message or a file dialog of its
// own is up (closed by the window manager, or its frame deleted, the
// toolkit's loop run by the dialog deleting it): what showed the dialog ends
// there, quietly. Nothing of the window is touched after the dialog returns,
// no further message of it shows, nothing is written, and the window is gone
// once the event loop has the control again. Every designer's steps: Enter
// in a new window's first box, emptied ("Debe colocar una cifra..." and its
// kin in every designer), and the random student on the design typed
// halfway until a step shows its first message, whatever it says. The
// framework's own dialogs, the same for every designer: File, Save and Save
// as, File, Open, the save question on closing, the report's question.
#include "designers/framework/disenador.h"
#include "editors/editor.h"
#include "editors/informes.h"
#include "disenos/apoyo.h"
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "support/aleatorio.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

namespace cierre_test {

using prueba_disenos::Terminado;

// After the window was closed under the step's message: it is gone with its
// frame once the event loop runs, and the one message up was the last one
// the step showed.
void comprobarFinQuieto(const QPointer<disenos::Disenador>& d, const QPointer<QMdiSubWindow>& marco,
                        const plat::DialogosGuion& guion, const prueba::CierreBajoDialogo& cierre,
                        size_t mensajesAntes) {
    EXPECT_TRUE(cierre.cerrada());
    QApplication::processEvents();
    EXPECT_TRUE(d.isNull()) << "the window closed is still there";
    EXPECT_TRUE(marco.isNull()) << "its frame is still there";
    // The step's message and the save question the closing asked.
    EXPECT_EQ(guion.mensajes.size(), mensajesAntes + 1 + size_t(cierre.preguntas()));
    EXPECT_TRUE(guion.inesperados.isEmpty()) << guion.inesperados.join(" | ").toStdString();
}

class CierreNueva : public prueba::ConGuion, public ::testing::WithParamInterface<shell::Circuito> {};

// A new window: Enter in its first box, emptied (the common-emitter window,
// which opens with none, has the student click into it first).
TEST_P(CierreNueva, EnterInAnEmptiedBoxEndsQuietlyWithTheWindowGone) {
    shell::MDIForm1* m = shell::MDIForm1::instancia();
    prueba::mostrarYEsperar(m);
    QPointer<disenos::Disenador> d = qobject_cast<disenos::Disenador*>(
        m->AbrirDisenador(QString::fromLatin1(GetParam().clase), QString::fromUtf8(GetParam().es),
                          QString::fromUtf8(GetParam().en)));
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    auto* caja = qobject_cast<QLineEdit*>(d->ev.ActiveControl());
    if (!caja) {
        caja = d->findChild<QLineEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(caja, nullptr);
        QTest::mouseClick(caja, Qt::LeftButton);
    }
    SCOPED_TRACE("Enter in " + caja->objectName().toStdString());
    ASSERT_EQ(d->ev.ActiveControl(), caja);
    caja->clear();
    guion->respuestas.assign(4, plat::vbOK);
    const size_t antes = guion->mensajes.size();
    const QPointer<QMdiSubWindow> marco = d->subventana();
    const prueba::CierreBajoDialogo cierre(*guion, d);
    QTest::keyClick(caja, Qt::Key_Return);
    ASSERT_GT(guion->mensajes.size(), antes) << "no message for an empty box";
    comprobarFinQuieto(d, marco, *guion, cierre, antes);
}

INSTANTIATE_TEST_SUITE_P(CadaDisenador, CierreNueva, ::testing::ValuesIn(prueba_disenos::clasesDeDisenador()),
                         [](const ::testing::TestParamInfo<shell::Circuito>& i) { return std::string(i.param.clase); });

class CierreBajoMensaje : public ::testing::TestWithParam<Terminado> {};

TEST_P(CierreBajoMensaje, TheFirstMessageOfARandomWalkEndsItsStepQuietly) {
    int cerradas = 0;
    for (quint32 semilla : {7u, 2026u, 31u}) {
        SCOPED_TRACE("seed " + std::to_string(semilla));
        GetParam().aMedias([semilla, &cerradas](disenos::Disenador* ventana, const plat::DialogosGuion& g) {
            auto& guion = const_cast<plat::DialogosGuion&>(g);
            QPointer<disenos::Disenador> d = ventana;
            guion.respuestas.assign(8, plat::vbOK);
            const size_t antes = guion.mensajes.size();
            const QPointer<QMdiSubWindow> marco = d->subventana();
            const prueba::CierreBajoDialogo cierre(guion, d);
            // The boxes and the steps' own buttons (the icons open other
            // windows, which take the activation on their own).
            static const QRegularExpression boton(QStringLiteral("^Command\\d+$"));
            prueba::EntradaAleatoria azar(d, semilla, [](QWidget* w) {
                return qobject_cast<QLineEdit*>(w) || boton.match(w->objectName()).hasMatch();
            });
            for (int i = 0; i < 400 && !cierre.cerrada(); ++i) azar.ejecutar(1);
            if (!cierre.cerrada()) return;  // no message on this walk
            ++cerradas;
            comprobarFinQuieto(d, marco, guion, cierre, antes);
        });
    }
    EXPECT_GT(cerradas, 0) << "no walk met a message";
}

// The framework's dialogs, on the designers named.
class CierreDocumento : public prueba::ConGuion {
public:
    QTemporaryDir dir;
    shell::MDIForm1* m = nullptr;
    plat::DialogosGuion& dialogos() { return *guion; }

    void SetUp() override {
        ConGuion::SetUp();
        m = shell::MDIForm1::instancia();
        prueba::mostrarYEsperar(m);
    }
    disenos::Disenador* nueva(const char* clase) {
        auto* d = qobject_cast<disenos::Disenador*>(
            m->AbrirDisenador(QString::fromLatin1(clase), QStringLiteral("x"), QStringLiteral("x")));
        QApplication::processEvents();
        return d;
    }
    QString ruta(const char* nombre) const { return dir.filePath(QString::fromLatin1(nombre)); }
    void escribir(const char* nombre, const QByteArray& bytes) const {
        QFile f(ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(CierreDocumento, AWindowGoneUnderTheFrameworksDialogsEndsWhatShowedThemQuietly) {
    using Como = prueba::CierreBajoDialogo::Como;
    struct Caso {
        const char* camino;
        const char* clase;
        // Before: the state the window is in. Returns the window (nullptr:
        // the command makes it).
        std::function<disenos::Disenador*(CierreDocumento&)> preparar;
        std::function<void(CierreDocumento&, disenos::Disenador*)> hacer;
        int enDialogo;  // the dialog under which the window goes
        Como como;
        int mensajes;  // the messages shown, besides the closing's save question
    };
    // File, Open of the common-collector circuit on the file `nombre` of
    // the case's folder (written first with `bytes`, when given).
    auto abrir = [](const char* nombre, QByteArray bytes) {
        return [nombre, bytes](CierreDocumento& t) -> disenos::Disenador* {
            if (!bytes.isEmpty()) t.escribir(nombre, bytes);
            t.dialogos().archivos = {t.ruta(nombre)};
            t.dialogos().respuestas = {plat::vbOK};
            return nullptr;
        };
    };
    const auto abrirColector = [](CierreDocumento& t, disenos::Disenador*) { t.m->pulsar(QStringLiteral("seisB")); };
    const Caso casos[] = {
        {"File, Save: the save dialog of a design never saved", "Form17",
         [](CierreDocumento& t) {
             t.dialogos().archivos = {t.ruta("nuevo.CCC")};
             return t.nueva("Form17");
         },
         [](CierreDocumento& t, disenos::Disenador*) { t.m->pulsar(QStringLiteral("mnuFile(1)")); }, 1,
         Como::Cerrada, 0},
        {"File, Save as: the save dialog of a saved design", "Form17",
         [](CierreDocumento& t) {
             disenos::Disenador* d = t.nueva("Form17");
             d->setNombreArchivo(t.ruta("guardado.CCC"));
             EXPECT_TRUE(d->Guardar());
             t.dialogos().archivos = {t.ruta("nuevo.CCC")};
             return d;
         },
         [](CierreDocumento& t, disenos::Disenador*) { t.m->pulsar(QStringLiteral("mnuFile(2)")); }, 1,
         Como::Cerrada, 0},
        {"File, Open: the open dialog", "Form17", abrir("guardado.CCC", {}), abrirColector, 1, Como::Cerrada, 0},
        {"File, Open: the question before a file in another layout", "Form17",
         abrir("ajeno.CCC", "1\r\n2\r\n\r\n"), abrirColector, 2, Como::Cerrada, 1},
        {"File, Open: the message of a file that cannot be read", "Form17", abrir("no-existe.CCC", {}),
         abrirColector, 2, Como::Cerrada, 1},
        {"closing: the save question", "Form17",
         [](CierreDocumento& t) {
             t.dialogos().respuestas = {plat::vbNo};
             return t.nueva("Form17");
         },
         [](CierreDocumento&, disenos::Disenador* d) { d->subventana()->close(); }, 1, Como::Borrada, 1},
        {"closing: the save dialog after Yes to the save question", "Form17",
         [](CierreDocumento& t) {
             t.dialogos().respuestas = {plat::vbYes};
             t.dialogos().archivos = {t.ruta("nuevo.CCC")};
             return t.nueva("Form17");
         },
         [](CierreDocumento&, disenos::Disenador* d) { d->subventana()->close(); }, 2, Como::Borrada, 1},
        {"the report icon: the question before the student's notes are overwritten", "ParcDesac",
         [](CierreDocumento& t) {
             disenos::Disenador* d = t.nueva("ParcDesac");
             QTest::mouseClick(d->findChild<QWidget*>(QStringLiteral("SSCommand3")), Qt::LeftButton);
             editores::EditorInformes* e = editores::EditorInformesActual();
             EXPECT_NE(e, nullptr);
             if (e) e->InformeEnUso = true;
             t.dialogos().respuestas = {plat::vbOK};
             return d;
         },
         [](CierreDocumento&, disenos::Disenador* d) {
             QTest::mouseClick(d->findChild<QWidget*>(QStringLiteral("SSCommand3")), Qt::LeftButton);
         },
         1, Como::Cerrada, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.camino);
        *guion = plat::DialogosGuion{};
        QPointer<disenos::Disenador> d = c.preparar(*this);
        if (HasFatalFailure()) return;
        const QByteArray guardado = prueba::bytes(ruta("guardado.CCC"));
        guion->mensajes.clear();
        guion->pedidosArchivo.clear();
        QPointer<QMdiSubWindow> marco = d ? d->subventana() : nullptr;
        const prueba::CierreBajoDialogo cierre(
            *guion,
            [this, &d, &marco]() -> QWidget* {
                // The window the command opened, in front.
                if (!d) d = qobject_cast<disenos::Disenador*>(m->hijaActiva());
                if (d) marco = d->subventana();
                return d;
            },
            c.enDialogo, c.como);
        c.hacer(*this, d);
        EXPECT_TRUE(cierre.cerrada());
        QApplication::processEvents();
        EXPECT_TRUE(d.isNull()) << "the window is still there";
        EXPECT_TRUE(marco.isNull()) << "its frame is still there";
        EXPECT_EQ(int(guion->mensajes.size()), c.mensajes + cierre.preguntas());
        EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join(" | ").toStdString();
        // Nothing written: no new file, the saved one as it was.
        EXPECT_FALSE(QFile::exists(ruta("nuevo.CCC")));
        EXPECT_EQ(prueba::bytes(ruta("guardado.CCC")), guardado);
    }
}

std::vector<Terminado> aMedias() { return prueba_disenos::tecleados(); }

INSTANTIATE_TEST_SUITE_P(CadaDisenador, CierreBajoMensaje, ::testing::ValuesIn(aMedias()),
                         [](const ::testing::TestParamInfo<Terminado>& i) { return std::string(i.param.nombre); });

} // namespace cierre_test
