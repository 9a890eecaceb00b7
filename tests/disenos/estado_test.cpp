// A change of window state is no step of a design: maximising, restoring,
// minimising and every arrangement of the workspace leave a designer window
// as it was. On a new window with its first box focused (beside another
// window of the workspace, in either language), on a design typed halfway
// and on one typed to its end. (A reopened design: reabrir_test.cpp.)
#include "designers/framework/disenador.h"
#include "disenos/apoyo.h"
#include "platform/idioma.h"
#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QApplication>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using prueba_disenos::Terminado;

using prueba_disenos::clasesDeDisenador;

class EstadoNueva : public prueba::ConGuion,
                    public ::testing::WithParamInterface<std::tuple<shell::Circuito, bool>> {};

TEST_P(EstadoNueva, WindowStateChangesRunNoStepOnTheFirstBox) {
    const shell::Circuito& c = std::get<0>(GetParam());
    plat::IdiomaIngles = std::get<1>(GetParam());
    shell::MDIForm1* m = shell::MDIForm1::instancia();
    prueba::mostrarYEsperar(m);
    const QString clase = QString::fromLatin1(c.clase);
    const QString es = QString::fromUtf8(c.es), en = QString::fromUtf8(c.en);
    // A window of the same designer behind it.
    ASSERT_NE(m->AbrirDisenador(clase, es, en), nullptr);
    auto* d = qobject_cast<disenos::Disenador*>(m->AbrirDisenador(clase, es, en));
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    ASSERT_EQ(m->hijaActiva(), d);
    // The first box holds the focus (the common-emitter window has none: the
    // student begins with a click).
    if (c.clase != std::string("Form2")) {
        ASSERT_NE(d->ev.ActiveControl(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), d->ev.ActiveControl());
    }
    EXPECT_TRUE(guion->mensajes.empty());
    prueba_disenos::cambiarEstados(d, *guion, "a new window");
}

std::string nombreNueva(const ::testing::TestParamInfo<std::tuple<shell::Circuito, bool>>& i) {
    return std::string(std::get<0>(i.param).clase) + (std::get<1>(i.param) ? "English" : "Spanish");
}

INSTANTIATE_TEST_SUITE_P(CadaDisenador, EstadoNueva,
                         ::testing::Combine(::testing::ValuesIn(clasesDeDisenador()), ::testing::Bool()),
                         nombreNueva);

class EstadoTecleado : public ::testing::TestWithParam<Terminado> {};

TEST_P(EstadoTecleado, WindowStateChangesRunNoStepHalfway) {
    GetParam().aMedias([](disenos::Disenador* d, const plat::DialogosGuion& guion) {
        prueba_disenos::cambiarEstados(d, guion, "a design typed halfway");
    });
}

TEST_P(EstadoTecleado, WindowStateChangesRunNoStepAtTheEnd) {
    QTemporaryDir dir;
    GetParam().hacer(dir.filePath(QString::fromLatin1(GetParam().archivo)),
                     [](disenos::Disenador* d, const plat::DialogosGuion& guion) {
                         prueba_disenos::cambiarEstados(d, guion, "a design typed to its end");
                     });
}

INSTANTIATE_TEST_SUITE_P(CadaDisenador, EstadoTecleado, ::testing::ValuesIn(prueba_disenos::tecleados()),
                         [](const ::testing::TestParamInfo<Terminado>& i) { return std::string(i.param.nombre); });

} // namespace
