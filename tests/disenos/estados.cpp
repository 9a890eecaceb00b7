#include "disenos/apoyo.h"

#include "designers/framework/disenador.h"
#include "designers/framework/vista.h"
#include "platform/dialogos.h"
#include "shell/mdiform1.h"
#include "support/orden.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <vector>

namespace prueba_disenos {

namespace {

struct Control {
    std::string nombre;
    QString texto;
    bool oculto, habilitado;
};

// What a step could change in the window.
struct Estado {
    QWidget* foco;    // the window's focus holder
    QWidget* focoQt;  // the toolkit's focus in the main window (another window may hold the activation)
    bool modificado;
    size_t mensajes;
    qsizetype hijas;  // the workspace's windows
    std::map<QWidget*, Control> controles;
};

Estado estado(disenos::Disenador* d, const plat::DialogosGuion& guion) {
    Estado e{d->ev.ActiveControl(), shell::MDIForm1::instancia()->focusWidget(), d->modificado(),
             guion.mensajes.size(), shell::MDIForm1::instancia()->mdi()->subWindowList().size(), {}};
    for (QWidget* w : d->findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            e.controles[w] = {w->objectName().toStdString(), disenos::textoDeControl(w), w->isHidden(), w->isEnabled()};
    return e;
}

std::string nombre(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("(none)"); }

void comparar(const Estado& antes, disenos::Disenador* d, const plat::DialogosGuion& guion,
              const std::string& cambio, bool minimizada) {
    SCOPED_TRACE(cambio);
    const Estado ahora = estado(d, guion);
    EXPECT_EQ(ahora.mensajes, antes.mensajes);
    for (size_t i = antes.mensajes; i < guion.mensajes.size(); ++i)
        ADD_FAILURE() << "message: " << guion.mensajes[i].texto.toStdString();
    EXPECT_EQ(nombre(ahora.foco), nombre(antes.foco));
    // Minimised, the window's controls are out of sight and the toolkit's
    // focus rests on the frame. Otherwise it is where it was: on the focused
    // control, or where a window whose focus is in no box holds it (its
    // frame), never on a box of the toolkit's choosing.
    if (!minimizada) {
        EXPECT_EQ(ahora.focoQt, antes.focoQt) << nombre(ahora.focoQt) << " instead of " << nombre(antes.focoQt);
    }
    EXPECT_EQ(ahora.modificado, antes.modificado);
    EXPECT_EQ(ahora.hijas, antes.hijas);
    EXPECT_EQ(ahora.controles.size(), antes.controles.size());
    for (const auto& [w, a] : antes.controles) {
        const auto b = ahora.controles.find(w);
        if (b == ahora.controles.end()) {
            ADD_FAILURE() << "gone: " << a.nombre;
            continue;
        }
        EXPECT_EQ(b->second.texto.toStdString(), a.texto.toStdString()) << a.nombre;
        EXPECT_EQ(b->second.oculto, a.oculto) << a.nombre;
        EXPECT_EQ(b->second.habilitado, a.habilitado) << a.nombre;
    }
}

} // namespace

void cambiarEstados(disenos::Disenador* d, const plat::DialogosGuion& guion, const std::string& donde) {
    SCOPED_TRACE(donde);
    QApplication::processEvents();
    shell::MDIForm1* m = shell::MDIForm1::instancia();
    QMdiSubWindow* sw = d->subventana();
    ASSERT_NE(sw, nullptr);
    // Another window of the workspace besides this one: the arrangements
    // move both, and minimising this one leaves the other in sight. Where
    // there is none, one is opened and the student comes back from it (the
    // window's activation, before what is compared).
    QPointer<QMdiSubWindow> otra;
    if (m->mdi()->subWindowList().size() < 2) {
        otra = m->mdi()->addSubWindow(new QWidget);
        otra->resize(300, 200);
        otra->show();
        m->mdi()->setActiveSubWindow(sw);
        QApplication::processEvents();
    }
    const Estado antes = estado(d, guion);
    const struct {
        const char* nombre;
        std::function<void()> hacer;
        bool minimizada;
    } cambios[] = {
        {"maximise", [sw] { sw->showMaximized(); }, false},
        {"restore", [sw] { sw->showNormal(); }, false},
        {"minimise", [sw] { sw->showMinimized(); }, true},
        {"restore from minimised", [sw] { sw->showNormal(); }, false},
        {"maximise again", [sw] { sw->showMaximized(); }, false},
        {"Window, Cascade", [m] { m->pulsar(QStringLiteral("mnuCas")); }, false},
        {"Window, Horizontal", [m] { m->pulsar(QStringLiteral("mnuHoriz")); }, false},
        {"maximised, then Window, Vertical",
         [m, sw] {
             sw->showMaximized();
             m->pulsar(QStringLiteral("mnuVert"));
         },
         false},
        {"the report icon's arrangement, none marked",
         [m] {
             prueba::sinOrdenMarcado(m);
             disenos::Disenador::OrdenarVentanas(disenos::Disenador::Orden::Informe);
         },
         false},
        {"the guide icon's arrangement, none marked",
         [m] {
             prueba::sinOrdenMarcado(m);
             disenos::Disenador::OrdenarVentanas(disenos::Disenador::Orden::Guia);
         },
         false},
    };
    for (const auto& c : cambios) {
        c.hacer();
        QApplication::processEvents();
        comparar(antes, d, guion, c.nombre, c.minimizada);
    }
    prueba::sinOrdenMarcado(m);
    if (otra) otra->close();
    QApplication::processEvents();
}

} // namespace prueba_disenos
