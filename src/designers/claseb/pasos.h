#pragma once
// The steps the two class B push-pull designers (simple and Darlington)
// take alike, over any control enum with their box and label names (Text1
// power ... Text12 Vce(sat), Label1 instruction line, Label4 the load
// voltage, Label7 explanation ...). What differs between the two comes in as
// a value, a text or a callable (a box's clamp); the designers' pasos.cpp
// keep the order of their own steps around these pieces.
#include "designers/claseb/textos.h"
#include "designers/framework/filas.h"
#include "designers/framework/superficie.h"
#include "platform/estilos.h"
#include "platform/numeros.h"

#include <QString>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>

namespace claseb {

// What the class B steps ask of their window besides the framework's surface.
template <class C> class Superficie : public disenos::Superficie<C> {
public:
    // Paints a box white (it has the focus) or light grey (it was left).
    virtual void blanco(C c) = 0;
    virtual void gris(C c) = 0;
    // Moves and sizes a control (twips; a negative value keeps that one).
    virtual void colocar(C c, int left, int top, int width, int height) = 0;
};

// ---------------------------------------------------------------- texts around values

inline const QString lf = QStringLiteral("\n");

// Lines of a panel: the pieces of `t` in the current language, each followed
// by the value text of its index (if any), joined by line feeds.
template <std::size_t N>
QString hoja(const Texto (&t)[N], std::initializer_list<std::pair<std::size_t, QString>> valores) {
    QString r;
    for (std::size_t i = 0; i < N; ++i) {
        if (i) r += lf;
        r += t[i]();
        for (const auto& [j, v] : valores)
            if (j == i) r += v;
    }
    return r;
}

// Where Label2 stands for its text: Z while Rs is entered at `rs`, Z with
// Ein under it at `z`, the least supply's notice (and any other text) at
// `fuente`; empty, where the window built it.
template <const disenos::Lugar& fuente, const disenos::Lugar& rs, const disenos::Lugar& z>
std::optional<disenos::Lugar> lugarLabel2(const QString& texto) {
    if (texto.isEmpty()) return std::nullopt;
    if (!texto.startsWith(QStringLiteral("Z = "))) return fuente;
    return texto.contains(lf) ? z : rs;
}

// The icon label's notice of the least supply.
inline QString fuenteMinima(double esMinima) {
    return textos::FuenteMinimaA() + plat::Cuatro(esMinima) + textos::FuenteMinimaB();
}
// Eq under the driver.
inline QString textoEq(double eq) { return QStringLiteral("Eq=") + plat::Cuatro(eq) + QStringLiteral(" V"); }
// The load voltage label: ERl alone, or ERl and the driver's whole load
// (`unidad`: the volts as the step writes them).
inline QString textoCarga(double erl, const char* unidad = " Volts") {
    return QStringLiteral("ERl =  ") + plat::Cuatro(erl) + QString::fromLatin1(unidad);
}
inline QString textoCarga(double erl, double rl, const char* unidad = " Volts") {
    return textoCarga(erl, unidad) + lf + QStringLiteral("RL(total) : ") + plat::Cuatro(rl) + QStringLiteral(" K");
}
// The analysis sheet's text: Eq short (its words after Eopp and Eq(min) are
// the designer's) or ERl short.
inline QString analisisEq(double eopp, const Texto& a2, double eqMinima, const Texto& a3) {
    return textos::AnalisisA1() + plat::Cuatro(eopp) + a2() + plat::Cuatro(eqMinima) + a3();
}
inline QString analisisCarga(double eopp, double erlMinima) {
    return textos::AnalisisB1() + plat::Cuatro(eopp) + textos::AnalisisB2() + plat::Cuatro(erlMinima) +
           textos::AnalisisB3();
}
// The caption of the last two boxes (Ic(max), Vce(sat)).
inline QString label28Final() {
    return lf + QStringLiteral("      Ic(max)") + lf + lf + QStringLiteral("      Vce (sat.)");
}

// ---------------------------------------------------------------- working values

// The supply's values (Es, Eq, ERl) into the working values.
template <class V, class F> void tomarFuente(V& v, const F& f) {
    v.Es = f.Es;
    v.Eq = f.Eq;
    v.ERl = f.ERl;
}

// ---------------------------------------------------------------- the base divider

// The base divider's results (both designers name them alike) into the
// working values.
template <class V, class D> void tomarDivisor(V& v, const D& d) {
    v.Rb1 = d.Rb1;
    v.ERb1 = d.ERb1;
    v.IRb1 = d.IRb1;
    v.Ib = d.Ib;
    v.IRb2 = d.IRb2;
    v.Rb2 = d.Rb2;
}

// The results panel of the divider: the lines of `t`, the six values from
// line `primera` on, every second line (Rb1 followed by `sufijoRb1`).
template <std::size_t N, class V>
QString hojaDivisor(const Texto (&t)[N], std::size_t primera, const QString& sufijoRb1, const V& v) {
    return hoja(t, {{primera, plat::Cuatro(v.Rb1) + sufijoRb1},
                    {primera + 2, plat::Cuatro(v.ERb1) + QStringLiteral(" Volts")},
                    {primera + 4, plat::Cuatro(v.IRb1 * 1000000) + QStringLiteral(" microA")},
                    {primera + 6, plat::Cuatro(v.Ib * 1000000) + QStringLiteral(" microA")},
                    {primera + 8, plat::Cuatro(v.IRb2) + QStringLiteral(" microA")},
                    {primera + 10, plat::Cuatro(v.Rb2 / 1000) + QStringLiteral(" Kohms")}});
}

// ---------------------------------------------------------------- steps

// The explanation label with a text.
template <class C> void explicar(Superficie<C>& s, const Texto& t) {
    s.mostrar(C::Label7, true);
    s.ponerTexto(C::Label7, t());
}

// Mouse over a control: over the background (`fondo`) the explanation
// hides, over an icon its name goes to `rotuloIconos`, over a box its
// explanation shows. True when a box was explained.
template <class C>
bool sobre(C c, Superficie<C>& s, const disenos::Tabla<C>& tabla, std::initializer_list<C> fondo,
           std::initializer_list<C> iconos, C rotuloIconos) {
    for (C f : fondo)
        if (c == f) {
            s.mostrar(C::Label7, false);
            return false;
        }
    const auto t = tabla.sobre(c);
    for (C i : iconos)
        if (c == i) {
            if (t) s.ponerTexto(rotuloIconos, (*t)());
            return false;
        }
    if (!t) return false;
    explicar(s, *t);
    return true;
}

// The twelve input boxes (the others have no Enter).
template <class C> bool esCaja(C c) {
    switch (c) {
    case C::Text1: case C::Text2: case C::Text10: case C::Text5: case C::Text6: case C::Text7: case C::Text8:
    case C::Text3: case C::Text4: case C::Text9: case C::Text11: case C::Text12: return true;
    default: return false;
    }
}

// Enter in a box, where both designers do the same: the empty-box message
// (the focus back, but in the supply box) and the Enter of the power, load,
// Ibias, RLb and Rs boxes. False: the designer's own Enter runs.
template <class C> bool aceptarComun(C c, Superficie<C>& s) {
    if (s.texto(c).isEmpty()) {
        s.mensaje(disenos::vacio::A);
        if (c != C::Text10) s.foco(c);
        return true;
    }
    switch (c) {
    case C::Text1:
        s.habilitar(C::Text2, true);
        s.foco(C::Text2);
        return true;
    case C::Text2:
        s.mostrar(C::Text10, true);
        s.habilitar(C::Text10, true);
        s.foco(C::Text10);
        return true;
    case C::Text5:
        s.mostrar(C::Text6, true);
        s.habilitar(C::Text6, true);
        s.ponerTexto(C::Text6, QStringLiteral("Rb1a"));
        s.foco(C::Text6);
        return true;
    case C::Text3:
        s.habilitar(C::Text4, true);
        s.foco(C::Text4);
        s.ponerTexto(C::Text4, QString());
        return true;
    case C::Text9:
        s.habilitar(C::Text1, false);
        s.habilitar(C::Text11, true);
        s.mostrar(C::Text11, true);
        s.foco(C::Text11);
        s.mostrar(C::Text12, true);
        return true;
    default: return false;
    }
}

// A click on the RLb box hides the Rs box.
template <class C> bool clicComun(C c, Superficie<C>& s) {
    if (c != C::Text3) return false;
    s.habilitar(C::Text9, false);
    s.mostrar(C::Text9, false);
    return true;
}

// Entering the load box.
template <class C> void entrarCarga(Superficie<C>& s) {
    s.blanco(C::Text2);
    if (s.texto(C::Text2).isEmpty()) s.ponerTexto(C::Text2, QStringLiteral("8"));
    s.mostrar(C::Label1, true);
    s.ponerTexto(C::Label1, textos::Paso2());
}

// Enter in the supply box once Es, Eq and ERl are taken: a supply below the
// least asks (OK keeps the student in the box), then an ERl below half of
// Eopp asks the same; past them the Ibias box and the Eq label show. False:
// the student stays in the supply box.
template <class C> bool fuenteAceptada(Superficie<C>& s, bool fuenteCorta, bool cargaCorta) {
    if (fuenteCorta) {
        if (s.mensaje(mensajes::FuenteInsuficiente) != plat::vbCancel) {
            s.foco(C::Text10);
            return false;
        }
        if (cargaCorta && s.mensaje(mensajes::CargaInsuficiente) != plat::vbCancel) {
            s.foco(C::Text10);
            return false;
        }
    }
    s.mostrar(C::Text5, true);
    s.habilitar(C::Text5, true);
    s.foco(C::Text5);
    s.mostrar(C::Label3, true);
    return true;
}

// Leaving the supply box after the driver analysis: the 20 V warning, step
// 4's line, ERl, and the drops over Rd (`erd`, in volts) and the diodes
// (`ed`: Label6 as it reads).
template <class C>
void pasoCuatro(Superficie<C>& s, bool avisoColectorEmisor, double erl, const Texto& paso4, const char* erd,
                const char* ed) {
    if (avisoColectorEmisor) s.mensaje(mensajes::ColectorEmisor);
    s.gris(C::Text10);
    s.blanco(C::Text5);
    s.mostrar(C::Label4, true);
    s.ponerTexto(C::Label4, textoCarga(erl));
    s.ponerTexto(C::Label1, paso4());
    s.mostrar(C::Label5, true);
    s.mostrar(C::Label6, true);
    s.ponerTexto(C::Label5, QStringLiteral("Erd : ") + QString::fromLatin1(erd) + lf + QStringLiteral("Ibias : "));
    s.ponerTexto(C::Label6, QString::fromLatin1(ed));
}

// Leaving the Ibias box once RL is worked out: the load label, steps 5 to 7
// and the bootstrap capacitors' tags.
template <class C> void pasoCinco(Superficie<C>& s, const QString& label4, const Texto& paso5) {
    s.mostrar(C::Label4, true);
    s.ponerTexto(C::Label4, label4);
    s.ponerTexto(C::Label1, paso5());
    explicar(s, textos::Label7Ibias);
    s.mostrar(C::Label11, true);
    s.ponerTexto(C::Label11, QStringLiteral("  Cbb"));
    s.mostrar(C::Label12, true);
    s.ponerTexto(C::Label12, QStringLiteral(" Cba"));
}

// Enter in the Rb1a box: only once the preset box shows and is locked, Rb1a
// is taken (`tomar`: its clamp) and the Rb2 box opens.
template <class C, class F> void aceptarRb1a(Superficie<C>& s, F tomar) {
    if (!s.visible(C::Text7)) {
        s.foco(C::Text6);
        return;
    }
    if (s.habilitado(C::Text7)) return;
    tomar();
    s.habilitar(C::Text8, true);
    s.mostrar(C::Text8, true);
    s.ponerTexto(C::Text8, QStringLiteral("1"));
    s.foco(C::Text8);
}

// Leaving the Rb1a box with both divider boxes locked: Rb1a taken, the Rb2
// box shown with its name.
template <class C, class F> void salirRb1a(Superficie<C>& s, F tomar) {
    if (s.habilitado(C::Text6) || s.habilitado(C::Text7)) return;
    tomar();
    s.mostrar(C::Text8, true);
    s.habilitar(C::Text8, true);
    s.ponerTexto(C::Text8, QStringLiteral("Rb2"));
}

// A click on the preset box: the preset the design gives between the
// designer's two texts, and the box's proposal.
template <class C>
void clicPreset(Superficie<C>& s, const Texto& antes, double preset, const Texto& despues, const QString& propuesta) {
    s.ponerTexto(C::Label11, QStringLiteral("Rb1b"));
    s.ponerTexto(C::Label1, antes() + plat::Cuatro(preset) + despues());
    s.ponerTexto(C::Text7, propuesta);
}

// Enter in the preset box: the advised Rb1a between the designer's two
// texts, the preset taken (`tomar`: its clamp), back to the Rb1a box with
// `propuesta`.
template <class C, class F>
void aceptarPreset(Superficie<C>& s, const Texto& antes, double rb1a, const Texto& despues, F tomar,
                   const QString& propuesta) {
    s.ponerTexto(C::Label1, antes() + plat::Cuatro(rb1a) + despues());
    s.gris(C::Text7);
    tomar();
    s.habilitar(C::Text6, true);
    s.foco(C::Text6);
    s.ponerTexto(C::Text6, propuesta);
}

// Enter in the Rb2 box: the advised RLb, on to the RLb box.
template <class C> void aceptarRb2(Superficie<C>& s, double rlb) {
    s.ponerTexto(C::Label1, textos::RLb1() + plat::Cuatro(rlb) + textos::RLb2());
    s.mostrar(C::Text3, true);
    s.habilitar(C::Text3, true);
    s.foco(C::Text3);
    s.ponerTexto(C::Text3, QString());
}

// Leaving the Rb2 box: Rb2 taken (`tomar`: its clamp), the load boxes open.
template <class C, class F> void salirRb2(Superficie<C>& s, F tomar) {
    s.gris(C::Text8);
    tomar();
    s.habilitar(C::Text3, true);
    s.habilitar(C::Text4, true);
}

// Entering the RLb box: every earlier divider box and RLa locked.
template <class C> void entrarRLb(Superficie<C>& s) {
    s.blanco(C::Text3);
    for (C c : {C::Text6, C::Text7, C::Text8, C::Text4}) s.habilitar(c, false);
}

// Entering the Ic(max) box; `soloVacia`: the proposal only in an empty box.
template <class C> void entrarIcMax(Superficie<C>& s, bool soloVacia) {
    s.ponerTexto(C::Label28, label28Final());
    s.blanco(C::Text11);
    if (!soloVacia || s.texto(C::Text11).isEmpty()) s.ponerTexto(C::Text11, QStringLiteral("1"));
    s.mostrar(C::Label1, true);
    s.ponerTexto(C::Label1, textos::Pista11());
}

// Entering the Vce(sat) box; `soloVacia` as above.
template <class C> void entrarVceSat(Superficie<C>& s, bool soloVacia) {
    s.blanco(C::Text12);
    if (!soloVacia || s.texto(C::Text12).isEmpty()) s.ponerTexto(C::Text12, QStringLiteral("1"));
    s.ponerTexto(C::Label28, label28Final());
    s.mostrar(C::Label1, true);
    s.ponerTexto(C::Label1, textos::Pista12());
}

// The peak current at full power (none: it could not be worked out, the
// labels keep what they had) with the designer's closing words.
template <class C> void mostrarPico(Superficie<C>& s, const std::optional<double>& pico, const Texto& despues) {
    if (pico) s.ponerTexto(C::Label1, textos::Pico1() + plat::Cuatro(*pico) + despues());
    s.mostrar(C::Shape1, true);
    s.mostrar(C::Text13, true);
    if (pico) s.ponerTexto(C::Text13, plat::Cuatro(*pico) + QStringLiteral(" Amps"));
}

} // namespace claseb
