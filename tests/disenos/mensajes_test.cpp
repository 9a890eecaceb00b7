// What a student types after answering a message lands the same however
// long the message stayed up. Every designer is walked by the random
// student twice with the same seed: once with each message answered at
// once, once with each message held open while time passes (the window gets
// the activation back only after the step that showed it has returned and
// its focus move has run, as a window manager hands it back once the
// student has read it). After every action both walks show the same: the
// same box holds the window's focus and the toolkit's, and every box the
// same text, cursor and selection, so the next key lands at the same place.
#include "designers/framework/disenador.h"
#include "disenos/apoyo.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "shell/mdiform1.h"
#include "support/aleatorio.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Vuelta = prueba::DialogosConActivacion::Vuelta;

// What the next key meets: who holds the focus (the window's and the
// toolkit's), and each box's text, cursor and selection (a box without the
// focus shows its beginning; a click places the cursor by what it shows).
struct Foto {
    std::string texto;
    bool operator==(const Foto&) const = default;
};

std::string nombreDe(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("(none)"); }

Foto foto(disenos::Disenador* d, size_t mensajes) {
    std::ostringstream o;
    o << "focus " << nombreDe(d->ev.ActiveControl()) << ", toolkit " << nombreDe(QApplication::focusWidget())
      << ", messages " << mensajes << "\n";
    for (QLineEdit* c : d->findChildren<QLineEdit*>()) {
        if (c->isHidden()) continue;
        o << "  " << nombreDe(c) << " '" << c->text().toStdString() << "' cursor " << c->cursorPosition();
        if (c->hasSelectedText()) o << " selected " << c->selectionStart() << "+" << c->selectedText().size();
        o << "\n";
    }
    return {o.str()};
}

struct Paseo {
    std::vector<Foto> fotos;
    int mensajesConFoco = 0;  // actions where a message came up and the focus moved
    int conMensaje = 0;       // actions where a message came up
};

constexpr int kAcciones = 250;

// The random student on the window of a design typed halfway, each message
// answered at once or held open.
Paseo pasear(disenos::Disenador* ventana, quint32 semilla, Vuelta vuelta) {
    Paseo p;
    QPointer<disenos::Disenador> d = ventana;
    auto* guion = dynamic_cast<plat::DialogosGuion*>(&plat::dialogos());
    EXPECT_NE(guion, nullptr);
    if (!guion) return p;
    QApplication::processEvents();
    guion->mensajes.clear();
    guion->respuestas.assign(4 * kAcciones, plat::vbOK);
    prueba::DialogosConActivacion activacion(*guion, shell::MDIForm1::instancia(), vuelta);
    // The boxes and the steps' own buttons (the icons open other windows,
    // which take the activation on their own), and the class A windows'
    // load pictures.
    static const QRegularExpression boton(QStringLiteral("^Command\\d+$"));
    prueba::EntradaAleatoria azar(d, semilla, [](QWidget* w) {
        return qobject_cast<QLineEdit*>(w) || boton.match(w->objectName()).hasMatch();
    });
    QList<QWidget*> cargas;
    for (const char* n : {"Image1", "image2"})
        if (d->objectName().compare(QStringLiteral("Form15"), Qt::CaseInsensitive) == 0
            || d->objectName().compare(QStringLiteral("form20"), Qt::CaseInsensitive) == 0)
            if (auto* c = d->findChild<QWidget*>(QString::fromLatin1(n))) cargas << c;
    azar.clicEnImagenes(cargas);
    for (int i = 0; i < kAcciones && d; ++i) {
        QWidget* antes = d->ev.ActiveControl();
        const size_t mensajes = guion->mensajes.size();
        azar.ejecutar(1);
        activacion.devolver();
        if (!d) break;
        if (guion->mensajes.size() > mensajes && d->ev.ActiveControl() != antes) ++p.mensajesConFoco;
        if (guion->mensajes.size() > mensajes) ++p.conMensaje;
        p.fotos.push_back(foto(d, guion->mensajes.size()));
    }
    EXPECT_TRUE(d) << "the designer went away";
    if (d) d->setModificado(false);
    return p;
}

class MensajesDemorados : public ::testing::TestWithParam<prueba_disenos::Terminado> {};

TEST_P(MensajesDemorados, WhatIsTypedAfterAMessageLandsTheSameHoweverLongItStayedUp) {
    int conFoco = 0, conMensaje = 0;
    for (quint32 semilla : {7u, 2026u}) {
        SCOPED_TRACE("seed " + std::to_string(semilla));
        Paseo alInstante, demorado;
        GetParam().aMedias([&](disenos::Disenador* d, const plat::DialogosGuion&) {
            alInstante = pasear(d, semilla, Vuelta::AlInstante);
        });
        GetParam().aMedias([&](disenos::Disenador* d, const plat::DialogosGuion&) {
            demorado = pasear(d, semilla, Vuelta::Demorada);
        });
        ASSERT_EQ(demorado.fotos.size(), alInstante.fotos.size());
        for (size_t i = 0; i < alInstante.fotos.size(); ++i) {
            if (demorado.fotos[i] == alInstante.fotos[i]) continue;
            ADD_FAILURE() << "after action " << i + 1 << "\nanswered at once:\n"
                          << alInstante.fotos[i].texto << "held open:\n"
                          << demorado.fotos[i].texto;
            break;
        }
        conFoco += alInstante.mensajesConFoco;
        conMensaje += alInstante.conMensaje;
    }
    // Every walk met messages held open; together they meet steps that show
    // a message and move the focus in every designer but the two
    // voltage-feedback ones, whose such steps lie past what the walks reach.
    EXPECT_GT(conMensaje, 0);
    const std::string nombre = GetParam().nombre;
    if (nombre != "Form8" && nombre != "Form18") {
        EXPECT_GT(conFoco, 0) << "no message the walks met came with a move of the focus";
    }
    RecordProperty("messagesThenFocusMoves", conFoco);
}

// The designs typed halfway: one row for each designer.
std::vector<prueba_disenos::Terminado> aMedias() {
    std::vector<prueba_disenos::Terminado> r;
    for (const prueba_disenos::Terminado& t : prueba_disenos::terminados())
        if (t.aMedias) r.push_back(t);
    return r;
}

INSTANTIATE_TEST_SUITE_P(CadaDisenador, MensajesDemorados, ::testing::ValuesIn(aMedias()),
                         [](const ::testing::TestParamInfo<prueba_disenos::Terminado>& i) {
                             return std::string(i.param.nombre);
                         });

} // namespace
