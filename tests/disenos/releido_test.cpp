// A design saved at any step reads back as the window showed it. Every
// designer's worked design is typed step by step in either language; the
// design as the window would save it after each step (and as the window
// opens) is opened by the File menu's Open item into a new window, which
// passes the fit check the live window passes (every text whole, none over
// another nor over the drawing) and shows each text the live window showed
// where that window showed it.
#include "designers/framework/ajuste.h"
#include "designers/framework/disenador.h"
#include "disenos/apoyo.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "shell/mdiform1.h"
#include "support/ajuste.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace releido_test {

using prueba_disenos::Terminado;

// Where a window shows a text: a label's ink, a box's corner (a box grown
// for a longer value before holds a shorter one at the same place).
struct Visto {
    QString texto;
    QRect lugar;
};
// The shown labels and boxes with a text, by name.
using Vistos = std::map<QString, Visto>;

Vistos vistos(const disenos::Disenador* d) {
    Vistos r;
    for (const disenos::TextoPintado& t : disenos::textosPintados(d)) {
        const QString nombre = t.control->objectName();
        if (t.texto.trimmed().isEmpty() || nombre.isEmpty()) continue;
        if (qobject_cast<const QLabel*>(t.control)) r[nombre] = {t.texto, t.area};
        else if (qobject_cast<const QLineEdit*>(t.control)) r[nombre] = {t.texto, QRect(t.origen, QSize())};
    }
    return r;
}

std::string lugar(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class Releido : public prueba::ConGuion, public ::testing::WithParamInterface<std::tuple<Terminado, bool>> {
protected:
    const Terminado& fila() const { return std::get<0>(GetParam()); }
    bool ingles() const { return std::get<1>(GetParam()); }

    // A step of the typed design: where the walk was, what a save there
    // writes and what the window showed.
    struct Paso {
        std::string donde;
        QString datos;
        Vistos vistos;
    };
    std::vector<Paso> pasos;
    QTemporaryDir dir;
    shell::MDIForm1* m = nullptr;

    void SetUp() override {
        // The design is typed in a window fixture of its own, before this
        // case's scripted dialogs are installed.
        fila().pasoAPaso(ingles(), [this](disenos::Disenador* d, const std::string& donde) {
            pasos.push_back({donde, d->Datos(), vistos(d)});
        });
        ConGuion::SetUp();
        plat::IdiomaIngles = ingles();
        m = shell::MDIForm1::instancia();
        prueba::mostrarYEsperar(m);
    }

    // The design `datos` saved as the window saves it and opened by the
    // Open item into a new window, checked to fit and closed: what it
    // showed.
    Vistos leer(const QString& datos, const std::string& donde) {
        const QString ruta = dir.filePath(QString::fromLatin1(fila().archivo));
        EXPECT_TRUE(plat::escribirArchivoAnsi(ruta, datos + QStringLiteral("\r\n")));
        guion->archivos = {ruta};
        m->pulsar(QString::fromLatin1(fila().abrir));
        QApplication::processEvents();
        auto* d = qobject_cast<disenos::Disenador*>(m->hijaActiva());
        EXPECT_NE(d, nullptr);
        if (!d) return {};
        EXPECT_EQ(d->objectName().toStdString(), fila().clase);
        EXPECT_EQ(d->NombreArchivo(), ruta);
        EXPECT_EQ(d->Datos(), datos);
        EXPECT_TRUE(guion->mensajes.empty());
        prueba::comprobarAjuste(d, donde + ", read back");
        Vistos r = vistos(d);
        d->setModificado(false);
        d->cerrarVentana();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return r;
    }
};

TEST_P(Releido, EveryStepSavedReadsBackAsTheWindowShowedIt) {
    ASSERT_GT(pasos.size(), 3u);
    // Steps that leave the design as it was (a click that only shows a
    // panel) read back the same window: it is opened once.
    std::map<QString, Vistos> leidos;
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.donde);
        auto it = leidos.find(p.datos);
        if (it == leidos.end()) it = leidos.emplace(p.datos, leer(p.datos, p.donde)).first;
        for (const auto& [nombre, visto] : p.vistos) {
            const auto l = it->second.find(nombre);
            if (l == it->second.end() || l->second.texto != visto.texto) continue;
            EXPECT_EQ(lugar(l->second.lugar), lugar(visto.lugar))
                << nombre.toStdString() << " \"" << visto.texto.toStdString() << "\" read back elsewhere";
        }
    }
}

std::string nombreCaso(const ::testing::TestParamInfo<std::tuple<Terminado, bool>>& i) {
    return std::string(std::get<0>(i.param).nombre) + (std::get<1>(i.param) ? "English" : "Spanish");
}

INSTANTIATE_TEST_SUITE_P(CadaDisenador, Releido,
                         ::testing::Combine(::testing::ValuesIn(prueba_disenos::tecleados()), ::testing::Bool()),
                         nombreCaso);

} // namespace releido_test
