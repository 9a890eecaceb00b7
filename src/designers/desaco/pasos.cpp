#include "designers/desaco/pasos.h"

#include "designers/desaco/textos.h"
#include "designers/form2/textos.h"
#include "designers/parcdesac/textos.h"
#include "designers/framework/recorte.h"

#include <initializer_list>

namespace desaco {

namespace {

using C = Control;
namespace tx = form2::textos;
// The texts this stage shares with the partially bypassed one, where they
// are not the current-feedback stage's.
namespace pt = parcdesac::textos;
using disenos::Mensaje;
using disenos::Texto;

using namespace form2::paso;

// This designer's box of a control (the same numbering as form2's).
std::optional<Caja> cajaDe(C c) {
    const auto k = form2::caja(c);
    if (!k) return std::nullopt;
    return static_cast<Caja>(static_cast<int>(*k));
}

// A balloon of the data column with this designer's text.
void globoN(Superficie& s, int n, const Texto& t) { s.globo(form2::globo(n), form2::lineaGlobo(n), t()); }

// ---------------------------------------------------------------- entering

void entrarText1(Estado& e, Superficie& s) {
    form2::ver(e.v, s, C::Picture6, true);
    s.mostrar(C::Label21, false);
    entrarPrimera(s, pt::t1::kExplicacionFoco, tx::t1::kInstruccionMouse);
}

// ---------------------------------------------------------------- Enter

void aceptarText15(Estado& e, Superficie& s) {
    const auto r = EnterText15(s.texto(C::Text15), e.v.ERes, s.valor(C::Text3), s.valor(C::Text4), s.valor(C::Text1),
                               s.valor(C::Text6));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text15, r->text15);
    e.v.ERes = r->eres;
    if (!r->eresRecalculada) s.mostrar(C::Label19, false);
    resistenciaEmisorAceptada(s, r->text8, r->vres, r->superaIcMax);
}

void aceptarText16(Estado& e, Superficie& s) {
    if (vacioAlAceptar(s, C::Text16, disenos::vacio::B)) return;
    s.mostrar(C::statu21, false);
    const auto r = EnterText16(s.texto(C::Text16), s.valor(C::Text8), s.valor(C::Text15), s.valor(C::Text17),
                               s.valor(C::Text5));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text16, r->text16);
    s.ponerTexto(C::statu25, r->statu25);
    switch (r->resultado) {
    case form2::ResultadoFuente::EqBaja:
        s.mensaje(tx::t16::kMensajeEqBaja1);
        s.mensaje(tx::t16::kMensajeEqBaja2);
        // Back to the output signal, which leaving this box must not lock.
        e.v.volverAEopp = true;
        return siguiente(s, C::Text13);
    case form2::ResultadoFuente::SuperaEcMax:
        s.mensaje(tx::t16::kMensajeEcMax);
        return s.foco(C::Text16);
    case form2::ResultadoFuente::Acepta: break;
    }
    s.mostrar(C::statu25, true);
    indica(s, tx::t16::kInstruccionBeta);
    siguiente(s, C::Text2);
}

void aceptarText19(Superficie& s) {
    const auto r = EnterText19(s.texto(C::Text19), s.valor(C::Text8), s.valor(C::Text12));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text19, r->text19);
    s.mostrar(C::Text20, true);
    s.foco(C::Text18);
    s.ponerTexto(C::Text20, r->text20);
    indica(s, tx::t19::kInstruccionSinBootstrapping);
    resultadosDivisor(s);
}

// ---------------------------------------------------------------- leaving

void salirText11(Estado& e, Superficie& s) {
    const auto r = SalirText11(s.texto(C::Text11), s.valor(C::Text8), s.valor(C::Text9));
    if (!r) return imposible(s);
    e.v.Rlac = r->rlac;
    s.ponerTexto(C::statu18, r->statu18);
    e.v.RLw = r->rlw;
    if (r->resultado == form2::ResultadoGanancia::CargaInsuficiente) {
        s.mensaje(tx::t11::kMensajeCarga);
        return siguiente(s, C::Text8);
    }
    e.v.RL = r->rl;
    s.ponerTexto(C::statu19, r->statu19);
    s.ponerTexto(C::Text17, r->text17);
    if (r->resultado != form2::ResultadoGanancia::RLBaja) return;
    mostrar(s, {C::Text18, C::Text15}, false);
    s.ponerTexto(C::status40, tx::t11::kStatus40());
    s.mostrar(C::status40, true);
    s.mensaje(tx::t11::kMensajeElevarVg);
    siguiente(s, C::Text8);
    if (r->segundo == form2::SegundoMensajeRL::Ninguno) return;
    s.mensaje(tx::t11::kMensajeElevarVg2);
    s.mostrar(C::status40, false);
    s.foco(C::Text8);
}

void salirText18(Superficie& s) {
    if (s.texto(C::Text10).isEmpty()) {
        s.mensaje(disenos::vacio::B);
        // The S box was locked by the supply step: opened for the value.
        return siguiente(s, C::Text10);
    }
    const auto r = SalirText18(leerCajas<DatosDivisor>(s));
    if (!r) return imposible(s);
    s.ponerTexto(C::statu23, r->statu23);
    s.ponerTexto(C::statu24, r->statu24 + tx::t18::kValorComercial());
    s.ponerTexto(C::statu30, r->statu30);
    s.ponerTexto(C::statu31, r->statu31);
    s.ponerTexto(C::statu32, r->statu32);
    s.ponerTexto(C::statu33, r->statu33);
    s.ponerTexto(C::Text20, r->text20);
    if (r->rb2MenorQueRes) {
        s.mensaje(tx::t18::kMensajeRb2MenorRes);
        s.foco(C::Text18);
    }
}

void salirText19(Estado& e, Superficie& s) {
    const auto r = SalirText19(form2::datosPreset(s));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text19, r->text19);
    e.v.ERes = r->eres;
    e.v.RL = r->rl;
    e.v.Ic = r->ic;
    e.corrienteObtenida = r->ic;
    corrientePreset(s, r->label24, r->fueraDeTolerancia);
}

// The empty test on leaving, for the boxes whose leave step is this
// designer's own: the message and where the focus goes.
bool vacioAlSalir(C c, Superficie& s, const Mensaje& m, C foco) {
    if (!s.texto(c).isEmpty()) return false;
    s.mensaje(m);
    siguiente(s, foco);
    return true;
}

} // namespace

bool tieneEsc(Control c) {
    const auto k = cajaDe(c);
    return k && ValorEsc(*k).has_value();
}

void entrar(Control c, Estado& e, Superficie& s) {
    switch (c) {
    case C::Text1: return entrarText1(e, s);
    case C::Text18: return explica(s, pt::t18::kExplicacionFoco);
    case C::Text11: return explica(s, tx::t11::kExplicacionFoco);
    // The partially bypassed stage's explanation (its English differs).
    case C::Text19: return entrarPreset(s, pt::t19::kExplicacionFoco);
    case C::Text12: {
        bloquearTrasGanancia(s);
        const auto r = FocoText12(s.valor(C::Text17), s.valor(C::Text9), s.texto(C::Text15), s.valor(C::Text8));
        // Arriving here only refreshes the gain: without usable values the
        // labels keep what they show.
        if (!r) return;
        cargaDeGanancia(e.v, s, r->rl, r->rlw, r->rlac, r->statu18);
        s.ponerTexto(C::res, r->res_);
        return s.ponerTexto(C::Text11, r->text11);
    }
    default: return form2::entrar(c, e.v, s);
    }
}

void aceptar(Control c, Estado& e, Superficie& s) {
    switch (c) {
    case C::Text1:
        if (vacioAlAceptar(s, C::Text1, disenos::vacio::A)) return;
        indica(s, tx::t1::kInstruccionEnter);
        return siguiente(s, C::Text3);
    case C::Text15: return aceptarText15(e, s);
    case C::Text16: return aceptarText16(e, s);
    case C::Text19: return aceptarText19(s);
    case C::Text21: return;
    default: return form2::aceptar(c, e.v, s);
    }
}

void escapar(Control c, Estado& e, Superficie& s) {
    if (!desaco::tieneEsc(c)) return;
    form2::escapar(c, e.v, s);
}

void salir(Control c, Estado& e, Superficie& s) {
    const auto recortarPropio = [&] {
        if (const auto k = cajaDe(c))
            if (const auto l = LimiteAlSalir(*k)) recortar(s, c, *l);
    };
    switch (c) {
    case C::Text1:
        s.mostrar(C::Label24, false);
        recortarPropio();
        return s.ponerTemperaturaAmbiente(kTemperaturaAlSalirText1);
    case C::Text10:
        if (vacioAlSalir(c, s, disenos::vacio::B, C::Text9)) return;
        return recortarPropio();
    case C::Text11:
        if (vacioAlSalir(c, s, disenos::vacio::C, C::Text10)) return;
        recortarPropio();
        return salirText11(e, s);
    // Left empty, the focus stays: the Ec(max) box it once sent the student
    // to is locked by then.
    case C::Text6:
        if (s.texto(c).isEmpty()) {
            s.mensaje(disenos::vacio::BCifra);
            s.foco(C::Text6);
        }
        return;
    case C::Text18:
        recortarPropio();
        return salirText18(s);
    case C::Text19:
        recortarPropio();
        return salirText19(e, s);
    // The bypass offer's faces lose the focus they took on their click. The
    // click itself sends the focus to the first box, so the leave only
    // opens it (asking for the move again would enter the box twice).
    case C::Picture6:
    case C::Picture1: salirTeclaDesacoplo(e.v, s, c); return;
    // The other boxes leave as in the current-feedback designer: the same
    // empty tests, clamps and leave steps.
    default: return form2::salir(c, e.v, s);
    }
}

void clic(Control c, Estado& e, Superficie& s) {
    switch (c) {
    case C::Text1:
        form2::ver(e.v, s, C::Picture6, true);
        return s.mostrar(C::Label21, false);
    case C::Picture6:
        form2::ver(e.v, s, C::Picture6, false);
        form2::ver(e.v, s, C::Picture1, true);
        form2::ver(e.v, s, C::image2, true);
        s.mostrar(C::Text21, false);
        s.ponerTexto(C::Text11, QStringLiteral("55"));
        // Hidden, the button gives up the focus it took: its leave step runs.
        return siguiente(s, C::Text1);
    case C::Picture1: return quitarDesacoplo(e.v, s, {C::Picture1});
    default: clicCaja(s, c); return;
    }
}

void pasarRaton(Control c, Estado& e, Superficie& s) {
    form2::pasarRaton(c, e.v, s);
    // The balloons and panel texts that are not the current-feedback stage's.
    switch (c) {
    case C::Text1:
        globoN(s, 1, pt::t1::kGlobo);
        return explica(s, pt::t1::kExplicacionMouse);
    case C::Text10: return globoN(s, 8, pt::t10::kGlobo);
    case C::Text11: return globoN(s, 9, pt::t11::kGlobo);
    case C::Text13: return globoN(s, 11, pt::t13::kGlobo);
    default: return;
    }
}

} // namespace desaco
