#include "designers/parcdesac/pasos.h"

#include "designers/framework/recorte.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <initializer_list>

namespace parcdesac {

namespace {

using C = Control;
namespace tx = textos;
namespace tf = form2::textos;
using disenos::Mensaje;
using disenos::Texto;

using namespace form2::paso;

void ver(Valores& v, Superficie& s, C c, bool si) { form2::ver(v, s, c, si); }
Variante variante(const Valores& v) { return varianteDe(v.variante); }

// A balloon just shown is hidden again while a bootstrapping key shows (the
// frequency, swing and input-signal balloons test the raised key alone).
void reglaBootstrap(const Valores& v, Superficie& s, std::initializer_list<int> ns, bool tambienPuesto = true) {
    form2::paso::reglaBootstrap(v, s, ns, tambienPuesto);
}

// The stability data as the boxes hold them: T, dVbe, %dQIc.
double t(const Superficie& s) { return s.valor(C::Text3); }
double dVbe(const Superficie& s) { return s.valor(C::Text4); }
double pQIc(const Superficie& s) { return s.valor(C::Text1); }

// The empty test on leaving: the message, and the focus to the box before
// (the box itself when that one is locked).
bool vacioAlSalir(Superficie& s, C c, const Mensaje& m, C foco) {
    if (!s.texto(c).isEmpty()) return false;
    s.mensaje(m);
    s.foco(s.habilitado(foco) ? foco : c);
    return true;
}

// ---------------------------------------------------------------- entering

void entrarText1(Valores& v, Superficie& s) {
    ver(v, s, C::image2, true);
    s.mostrar(C::Label21, false);
    entrarPrimera(s, tx::t1::kExplicacionFoco, tf::t1::kInstruccionMouse);
}

void entrarText12(Valores& v, Superficie& s) {
    bloquearTrasGanancia(s);
    const auto r = FocoText12(s.valor(C::Text17), s.valor(C::Text9), s.valor(C::Text15));
    // Arriving here only refreshes the gain: without usable values the
    // labels keep what they show.
    if (!r) return;
    cargaDeGanancia(v, s, r->rl, r->rlw, r->rlac, r->statu18);
    v.VgObtenida = r->vgObtenida;
    s.ponerTexto(C::Text11, r->text11);
}

void entrarText16(Valores& v, Superficie& s) {
    if (const auto es = FocoText16(t(s), dVbe(s), pQIc(s), v.ERL, s.valor(C::Text13))) s.ponerTexto(C::Text16, *es);
    s.habilitar(C::Text5, true);
    explica(s, tf::t16::kExplicacionFoco);
    indica(s, tf::t16::kInstruccionFoco);
}

void entrarText19(Valores& v, Superficie& s) {
    s.mostrar(C::SSPanel1, true);
    explica(s, v.variante.sinRb1 ? tf::t19::kExplicacionFocoSinRb1 : tx::t19::kExplicacionFoco);
    if (const auto r = FocoText19(s.valor(C::Text18), t(s), dVbe(s), pQIc(s), s.valor(C::Text8)))
        s.ponerTexto(C::Text10, r->text10);
}

// ---------------------------------------------------------------- Enter

void aceptarText1(Valores& v, Superficie& s) {
    if (vacioAlAceptar(s, C::Text1, disenos::vacio::A)) return;
    if (v.variante.picture11) {
        ver(v, s, C::Picture10, false);
        ver(v, s, C::Picture11, false);
        indica(s, tf::t1::kInstruccionEnter);
    }
    siguiente(s, C::Text3);
}

void aceptarText8(Valores& v, Superficie& s) {
    s.ponerTexto(C::Text8, Acotar(limites::kText8Enter, s.texto(C::Text8)).texto);
    if (variante(v).polarizadoEmisor()) {
        ver(v, s, C::Text21, true);
        return siguiente(s, C::Text21);
    }
    const auto r = EnterText8(s.texto(C::Text8), t(s), dVbe(s), pQIc(s));
    if (!r) return imposible(s);
    v.TemperaturaTrabajo = t(s);
    v.ERes = r->eres;
    s.mostrar(C::res, true);
    s.ponerTexto(C::res, r->res_);
    s.mostrar(C::statu17, true);
    s.ponerTexto(C::statu17, r->statu17);
    mostrar(s, {C::sta1, C::status40}, false);
    s.mostrar(C::res, true);
    s.mostrar(C::Text15, true);
    siguiente(s, C::Text15);
    indica(s, tf::t8::kInstruccionEnter);
    s.mostrar(C::status40, false);
}

void aceptarText21(Superficie& s) {
    if (s.texto(C::Text21).isEmpty()) {
        indica(s, tf::t21::kInstruccionVacia);
        return s.foco(C::Text21);
    }
    const auto r = EnterText21(s.texto(C::Text21), s.valor(C::Text8));
    if (!r) return imposible(s);
    // The total resistor's label is shown as it is: this path does not
    // write its caption.
    fuenteNegativaAceptada(s, *r);
}

void aceptarText15(Valores& v, Superficie& s) {
    if (v.variante.fuenteNegativa) {
        if (vacioAlAceptar(s, C::Text15, disenos::vacio::B)) return;
        const auto r = EnterText15Emisor(s.valor(C::Text15), s.valor(C::Text21));
        if (!r) return imposible(s);
        v.ResTotal = r->resTotal;
        s.ponerTexto(C::Text8, r->text8);
        indica(s, tf::t15::kInstruccionEnter);
        return siguiente(s, C::Text9);
    }
    const auto r = EnterText15(s.texto(C::Text15), s.valor(C::Text8), v.ERes);
    if (!r) return imposible(s);
    s.ponerTexto(C::Text15, r->text15);
    mostrar(s, {C::Label19, C::sta1}, false);
    s.ponerTexto(C::VRes, r->vres);
    s.habilitar(C::Text6, true);
    siguiente(s, C::Text9);
    indica(s, tf::t15::kInstruccionEnter);
}

void aceptarText16(Valores& v, Superficie& s) {
    if (vacioAlAceptar(s, C::Text16, disenos::vacio::B)) return;
    s.mostrar(C::statu21, false);
    const bool emisor = variante(v).polarizadoEmisor();
    const auto r = emisor ? EnterText16Emisor(s.texto(C::Text16), s.valor(C::Text8), s.valor(C::Text17),
                                              s.valor(C::Text5))
                          : EnterText16(s.texto(C::Text16), t(s), dVbe(s), pQIc(s), s.valor(C::Text8),
                                        s.valor(C::Text17), s.valor(C::Text5));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text16, r->text16);
    switch (r->resultado) {
    case form2::ResultadoFuente::EqBaja:
        s.mensaje(emisor ? tf::t16::kMensajeEqBaja1Emisor : tf::t16::kMensajeEqBaja1);
        s.ponerTexto(C::statu25, r->statu25);
        s.mensaje(tf::t16::kMensajeEqBaja2);
        if (emisor) return siguiente(s, C::Text16);
        // Back to the output swing, which leaving this box must leave open
        // so that the student can lower it as told.
        v.volverAEopp = true;
        return siguiente(s, C::Text13);
    case form2::ResultadoFuente::SuperaEcMax:
        if (emisor) s.habilitar(C::Text2, true);
        else s.ponerTexto(C::statu25, r->statu25);
        s.mensaje(tf::t16::kMensajeEcMax);
        return s.foco(C::Text16);
    case form2::ResultadoFuente::Acepta: break;
    }
    if (emisor) s.mostrar(C::Label19, false);
    s.ponerTexto(C::statu25, r->statu25);
    s.mostrar(C::statu25, true);
    indica(s, emisor ? tf::t16::kInstruccionBetaEmisor : tf::t16::kInstruccionBeta);
    siguiente(s, C::Text2);
}

void aceptarText19(Valores& v, Superficie& s) {
    s.ponerTexto(C::Text19, Acotar(limites::kText19Enter, s.texto(C::Text19)).texto);
    const FinAlAceptar caso = CasoAlAceptarRb1(variante(v));
    switch (caso) {
    case FinAlAceptar::OfrecerBootstrapping:
        // The key is offered; once pressed it stays pressed, and Cbp2
        // follows the new Rb1.
        if (v.variante.bootstrapPuesto)
            s.ponerTexto(C::statu72, TextoStatu72(s.valor(C::Text12), s.valor(C::Text19)));
        else
            ver(v, s, C::Picture2, true);
        s.foco(C::Picture8);
        break;
    case FinAlAceptar::PolarizadoEmisor: {
        s.ponerTexto(C::Text19, QString());
        s.mostrar(C::Text20, true);
        const auto r = FinPolarizadoEmisor(s.valor(C::Text8), s.valor(C::Text12), s.valor(C::Text2),
                                           s.valor(C::Text18), s.valor(C::Text9));
        if (!r) return imposible(s);
        s.mostrar(C::statu31, true);
        s.ponerTexto(C::statu31, r->statu31);
        mostrar(s, {C::statu32, C::statu33}, true);
        s.ponerTexto(C::statu32, r->statu32);
        s.ponerTexto(C::statu33, r->statu33);
        s.ponerTexto(C::Text20, r->text20);
        indica(s, tf::t19::kInstruccionSinBootstrapping);
        s.foco(C::Picture8);
        s.habilitar(C::Picture2, false);
        return;
    }
    case FinAlAceptar::Desacoplado: {
        for (C c : {C::Picture1, C::Picture6, C::Picture2, C::Picture7}) ver(v, s, c, false);
        s.mostrar(C::Text20, true);
        const auto cbp = CapacitorEmisor(s.valor(C::Text8), s.valor(C::Text12));
        if (!cbp) return imposible(s);
        s.ponerTexto(C::Text20, TextoText20(*cbp));
        indica(s, tf::t19::kInstruccionSinBootstrapping);
        s.habilitar(C::Picture2, false);
        break;
    }
    case FinAlAceptar::Ninguno: break;
    }
    if (caso != FinAlAceptar::Desacoplado && PistaBootstrapping(variante(v)))
        indica(s, tf::t19::kInstruccionBootstrapping);
    resultadosDivisor(s);
}

// ---------------------------------------------------------------- Esc (the default not yet written)

void escaparText8(Valores& v, Superficie& s) {
    if (variante(v).polarizadoEmisor()) {
        s.mostrar(C::Label19, true);
        ver(v, s, C::Text21, true);
        s.habilitar(C::Text21, true);
        // The move runs now: the box's leave step reads the current it held.
        s.focoAhora(C::Text21);
        s.mostrar(C::res, true);
        return s.ponerTexto(C::Text8, QStringLiteral("1"));
    }
    const auto r = EscText8(t(s), dVbe(s), pQIc(s));
    if (!r) return imposible(s);
    v.TemperaturaTrabajo = t(s);
    v.ERes = r->eres;
    s.ponerTexto(C::statu17, r->statu17);
    mostrar(s, {C::sta1, C::status40}, false);
    s.mostrar(C::res, true);
    s.habilitar(C::Text15, true);
    // As above: the leave step runs with the current the box held.
    s.focoAhora(C::Text15);
    indica(s, tf::t8::kInstruccionEsc);
    mostrar(s, {C::status40, C::sta1}, false);
    mostrar(s, {C::res, C::statu17}, true);
    s.ponerTexto(C::Text8, QStringLiteral("1"));
    s.foco(C::Text15);
}

// ---------------------------------------------------------------- leaving

void salirText8(Valores& v, Superficie& s) {
    mostrar(s, {C::Text15, C::Text18}, true);
    const auto r = SalirText8(s.texto(C::Text8), t(s), dVbe(s), pQIc(s));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text8, r->text8);
    v.TemperaturaTrabajo = t(s);
    v.ERes = r->eres;
    s.mostrar(C::statu17, true);
    s.ponerTexto(C::statu17, r->statu17);
    s.ponerTexto(C::Text15, r->text15);
}

void salirText15(Superficie& s) {
    s.mostrar(C::sta1, false);
    const auto bajo = ResBajoCriterio(s.valor(C::Text15), s.valor(C::Text8));
    if (!bajo) return imposible(s);
    if (!*bajo) return;
    s.mensaje(tx::t15::kMensajeCriterio);
    s.foco(C::Text15);
}

void salirText17(Valores& v, Superficie& s) {
    s.mostrar(C::sta2, true);
    const SalidaText17 r = SalirText17(s.texto(C::Text17), s.valor(C::Text9), s.valor(C::Text11), v.VgObtenida);
    if (r.recorte) s.mensaje(tx::t17::kMensajeRLw);
    v.VgObtenida = r.vgObtenida;
    s.ponerTexto(C::Text11, r.text11);
    s.ponerTexto(C::Text17, r.text17);
}

void salirText12(Valores& v, Superficie& s) {
    if (vacioAlSalir(s, C::Text12, disenos::vacio::B, C::Text11)) return;
    const auto r = SalirText12(s.texto(C::Text12), v.ERes, s.valor(C::Text8), s.valor(C::Text15));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text12, r->text12);
    v.QIc = r->qic;
    v.ResTotal = r->resTotal;
    // With the whole emitter resistor unbypassed there is no capacitor to
    // show: the label keeps what it had.
    if (!r->sta1) return;
    s.mostrar(C::sta1, true);
    s.ponerTexto(C::sta1, *r->sta1);
}

void salirText16(Valores& v, Superficie& s) {
    // Locked every time the box is left; after the low-voltage warning the
    // output swing stays open, so the student can lower it as told.
    const bool aEopp = v.volverAEopp;
    v.volverAEopp = false;
    for (C w : {C::Text8, C::Text9, C::Text10, C::Text11, C::Text12, C::Text13, C::Text14, C::Text15, C::Text17})
        if (!(aEopp && w == C::Text13)) s.habilitar(w, false);
    if (vacioAlSalir(s, C::Text16, disenos::vacio::B, C::Text16)) return;
    const auto r = SalirText16(t(s), dVbe(s), pQIc(s), s.valor(C::Text8), s.valor(C::Text10));
    if (!r) return imposible(s);
    v.ERes = r->eres;
    s.ponerTexto(C::statu22, r->statu22);
}

void salirText18(Valores& v, Superficie& s) {
    recortar(s, C::Text18, limites::kText18Salir);
    if (s.texto(C::Text10).isEmpty()) {
        s.mensaje(disenos::vacio::B);
        // The S box was locked by the supply step: opened for the value.
        return siguiente(s, C::Text10);
    }
    const auto r = SalirText18(leerCajas<DatosDivisor>(s));
    if (!r) return imposible(s);
    v.ERes = r->eres;
    s.mostrar(C::statu23, true);
    s.ponerTexto(C::statu23, r->statu23);
    s.ponerTexto(C::statu24, r->statu24 + tf::t18::kValorComercial());
    s.ponerTexto(C::statu30, r->statu30);
    s.ponerTexto(C::statu31, r->statu31);
    s.ponerTexto(C::statu61, r->statu61);
    s.ponerTexto(C::statu71, r->statu71);
    s.ponerTexto(C::statu62, r->statu62);
    mostrar(s, {C::statu32, C::statu33}, true);
    s.ponerTexto(C::statu32, r->statu32);
    s.ponerTexto(C::statu33, r->statu33);
}

void salirText19(Valores& v, Superficie& s) {
    recortar(s, C::Text19, limites::kText19Salir);
    const FinAlSalir caso = CasoAlSalirRb1(variante(v));
    switch (caso) {
    case FinAlSalir::Preset: {
        // The bootstrapping key stays as the Enter left it: offered while
        // the instruction line invites the student to press it.
        const auto r = CorrienteConPreset(leerCajas<DatosPreset>(s));
        if (!r) return imposible(s);
        v.ERes = r->eres;
        v.RL = r->rl;
        v.CorrienteObtenida = r->corriente;
        v.Ic = r->corriente;
        return corrientePreset(s, r->label24, r->fueraDeTolerancia);
    }
    case FinAlSalir::PolarizadoEmisor:
        ver(v, s, C::Label20, true);
        s.ponerTexto(C::statu24, tf::t19::kSinRb1());
        break;
    case FinAlSalir::Desacoplado:
        // The current label is left alone: this variant computes no current.
        // The box the focus would go to is locked below; the final step
        // opens it.
        s.mostrar(C::statu24, true);
        s.ponerTexto(C::statu24, tf::t19::kAjustePreset());
        break;
    }
    // The end of the design.
    s.ponerTexto(C::Text19, QString());
    s.ensanchar(C::Text21, 1500);
    s.ponerTexto(C::Text21, TextoEbias(s.valor(C::Text8), s.valor(C::Text15)));
    deshabilitar(s, {C::Text2, C::Text6, C::Text7, C::Text19, C::Picture2});
    if (v.variante.picture1 && !v.variante.picture10) {
        for (C c : {C::Picture1, C::Picture6, C::Picture2}) ver(v, s, c, false);
        s.habilitar(C::Picture2, false);
        ver(v, s, C::Picture7, false);
    }
    if (v.variante.picture1) siguiente(s, C::Text2);
    else s.foco(C::Picture8);
}

} // namespace

// ---------------------------------------------------------------- the runners

bool tieneEsc(Control c) {
    const auto k = form2::caja(c);
    return k && ValorEsc(static_cast<Caja>(static_cast<int>(*k)), Variante{}).has_value();
}

void entrar(Control c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text1: return entrarText1(v, s);
    case C::Text15:
        s.restaurarAyuda();
        return explica(s, tf::t15::kExplicacionMouse);
    case C::Text11: return explica(s, tf::t11::kExplicacionFoco);
    case C::Text17:
        explica(s, tf::t17::kExplicacion);
        return s.mostrar(C::sta2, false);
    case C::Text12: return entrarText12(v, s);
    case C::Text16: return entrarText16(v, s);
    case C::Text2: return explica(s, tf::t2::kExplicacionFoco);
    case C::Text7: return explica(s, tf::t7::kExplicacionFoco);
    case C::Text18: return explica(s, tx::t18::kExplicacionFoco);
    case C::Text19: return entrarText19(v, s);
    // The temperature, dVbe, QIc, load, S, swing, input-signal and Ic(max)
    // boxes are entered as in the current-feedback designer.
    case C::Text3:
    case C::Text4:
    case C::Text8:
    case C::Text9:
    case C::Text10:
    case C::Text13:
    case C::Text14:
    case C::Text6: return form2::entrar(c, v, s);
    default: return;
    }
}

void aceptar(Control c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text1: return aceptarText1(v, s);
    case C::Text8: return aceptarText8(v, s);
    case C::Text21: return aceptarText21(s);
    case C::Text15: return aceptarText15(v, s);
    case C::Text16: return aceptarText16(v, s);
    case C::Text6:
        // The current the check reads is kept for the later steps.
        v.QIc = s.valor(C::Text8);
        return form2::aceptar(c, v, s);
    case C::Text19: return aceptarText19(v, s);
    // The other boxes take Enter as in the current-feedback designer.
    case C::Text3:
    case C::Text4:
    case C::Text9:
    case C::Text10:
    case C::Text11:
    case C::Text17:
    case C::Text12:
    case C::Text13:
    case C::Text14:
    case C::Text2:
    case C::Text5:
    case C::Text7:
    case C::Text18: return form2::aceptar(c, v, s);
    default: return;
    }
}

void escapar(Control c, Valores& v, Superficie& s) {
    if (!parcdesac::tieneEsc(c)) return;
    if (c == C::Text8) return escaparText8(v, s);
    // The defaults are the current-feedback designer's, and so are the
    // steps that follow them.
    form2::escapar(c, v, s);
}

void salir(Control c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text4:
        v.TemperaturaTrabajo = t(s);
        return form2::salir(c, v, s);
    case C::Text8: return salirText8(v, s);
    case C::Text15: return salirText15(s);
    case C::Text10:
        if (vacioAlSalir(s, c, disenos::vacio::B, C::Text9)) return;
        return recortar(s, c, limites::kText10Salir);
    case C::Text17: return salirText17(v, s);
    case C::Text12: return salirText12(v, s);
    case C::Text16: return salirText16(v, s);
    case C::Text2:
        s.habilitar(C::Text5, false);
        recortar(s, c, limites::kText2Salir);
        return s.habilitar(C::Text16, false);
    case C::Text18: return salirText18(v, s);
    case C::Text19: return salirText19(v, s);
    // The bypass key's faces lose the focus they took on their click. The
    // click itself sends the focus to the first box, so the leave only
    // opens it (asking for the move again would enter the box twice).
    case C::Picture6:
    case C::Picture1: salirTeclaDesacoplo(v, s, c); return;
    // The first, temperature, -Es, load, gain, swing, input-signal, Ic(max)
    // and Vbe boxes are left as in the current-feedback designer: the same
    // empty tests, clamps and leave steps.
    case C::Text1:
    case C::Text3:
    case C::Text21:
    case C::Text9:
    case C::Text11:
    case C::Text13:
    case C::Text14:
    case C::Text6:
    case C::Text7: return form2::salir(c, v, s);
    default: return;
    }
}

void clic(Control c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text1: return s.mostrar(C::Label21, false);
    // The bypass key, raised: the design starts again with the whole
    // emitter resistor bypassed.
    case C::Picture6:
        ver(v, s, C::Picture6, false);
        ver(v, s, C::Picture1, true);
        for (C w : {C::Picture2, C::Picture7, C::Picture11, C::Picture10}) ver(v, s, w, false);
        ver(v, s, C::image2, true);
        ver(v, s, C::Text21, false);
        s.ponerTexto(C::Text11, QStringLiteral("55"));
        // Hidden, the key gives up the focus it took: its leave step runs.
        return siguiente(s, C::Text1);
    // Pressed: the bypass taken away.
    case C::Picture1: return quitarDesacoplo(v, s, {C::Picture1, C::Picture10, C::Picture11});
    // The emitter-polarisation key, raised: a negative supply, the emitter
    // bypassed, the design started again.
    case C::Picture11:
        s.mostrar(C::Boost, true);
        s.ponerTexto(C::Boost, tx::variante::kBoostEmisor());
        [[fallthrough]];
    case C::Picture10: clicPolarizacion(v, s, c); return;
    // The bootstrapping key, raised: Cbp1 and Cbp2 drawn, with the input
    // impedances the divider step wrote.
    case C::Picture2:
        s.mostrar(C::Boost, true);
        s.ponerTexto(C::Boost, tx::variante::kBoostBootstrapping());
        s.mostrar(C::Line20, true);
        s.ponerTexto(C::statu72, TextoStatu72(s.valor(C::Text12), s.valor(C::Text19)));
        ver(v, s, C::image2, false);
        ver(v, s, C::Picture7, true);
        ver(v, s, C::Picture2, false);
        mostrar(s, {C::statu61, C::Picture3}, true);
        s.mostrar(C::sta1, false);
        mostrar(s, {C::statu32, C::statu31}, false);
        mostrar(s, {C::Picture5, C::statu62, C::statu72, C::statu71}, true);
        return ocultar(s, {5, 6, 7, 8, 9});
    // Pressed: bootstrapping taken away.
    case C::Picture7:
        s.mostrar(C::Boost, true);
        s.ponerTexto(C::Boost, tx::variante::kBoostBootstrapping());
        ver(v, s, C::Picture2, true);
        ver(v, s, C::Picture7, false);
        mostrar(s, {C::statu61, C::Picture3}, false);
        mostrar(s, {C::statu32, C::statu31}, true);
        mostrar(s, {C::Line20, C::Picture5, C::statu62, C::statu72, C::statu71}, false);
        // Until the mouse next moves over the window's background.
        for (int n = 5; n <= 9; ++n) {
            s.mostrar(form2::globo(n), true);
            s.mostrar(form2::lineaGlobo(n), true);
        }
        return;
    default: clicCaja(s, c); return;
    }
}

void pasarRaton(Control c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text1:
        indica(s, tf::t1::kInstruccionMouse);
        return globoExplicado(v, s, {2, 3}, 1, tx::t1::kGlobo, tx::t1::kExplicacionMouse, true);
    case C::Voltaje:
        ocultar(s, {5});
        globoN(s, 4, tf::voltaje::kGlobo);
        globoN(s, 6, tf::voltaje::kFormula);
        explica(s, tf::voltaje::kExplicacion);
        return reglaBootstrap(v, s, {4, 6});
    case C::Text15:
        s.mostrar(C::sta5, true);
        explica(s, tf::t15::kExplicacionMouse);
        // In English the balloon keeps its caption.
        if (!plat::IdiomaIngles) s.ponerTexto(C::sta5, tx::t15::kGlobo.es);
        return;
    case C::Text10:
        return globoExplicado(v, s, {5, 6, 7, 9}, 8, tx::t10::kGlobo, tf::t10::kExplicacionFoco, true);
    case C::Text11: return globoExplicado(v, s, {8, 10}, 9, tx::t11::kGlobo, tf::t11::kExplicacionFoco, true);
    case C::Text13:
        return globoExplicado(v, s, {10, 12}, 11, tx::t13::kGlobo, tf::t13::kExplicacionFoco, false);
    // The other boxes explain themselves as in the current-feedback designer.
    case C::Text3:
    case C::Text4:
    case C::Text8:
    case C::Text21:
    case C::Text9:
    case C::Text17:
    case C::Text12:
    case C::Text14:
    case C::Text2:
    case C::Text5:
    case C::Text6:
    case C::Text7: return form2::pasarRaton(c, v, s);
    default: return;
    }
}

void teclaEn(Control c, Valores&, Superficie& s) {
    if (c == C::Picture2) s.mostrar(C::status13, false);
}

void restaurar(Valores& v, const Superficie& s) {
    const auto numero = [&](C c) -> std::optional<double> {
        const QString x = s.texto(c).trimmed();
        if (x.isEmpty()) return std::nullopt;
        return plat::Val(x);
    };
    v.ERes = numero(C::Voltaje).value_or(0);
    v.ERL = numero(C::ER).value_or(0);
    v.CorrienteObtenida = numero(C::Label24);
    v.Ic = v.CorrienteObtenida.value_or(0);
    v.RL = v.RLw = v.Rlac = 0;
    v.QIc = v.ResTotal = 0;
    v.VgObtenida.reset();
    if (const auto r = FocoText12(s.valor(C::Text17), s.valor(C::Text9), s.valor(C::Text15))) {
        v.RL = r->rl;
        v.RLw = r->rlw;
        v.Rlac = r->rlac;
    }
}

void activar(Valores& v, Superficie& s) {
    // While the raised emitter-polarisation key shows, the pressed face under
    // it is part of the offer, not a choice: both go with the offer.
    if (v.variante.picture11) ver(v, s, C::Picture10, false);
    ver(v, s, C::Picture6, false);
    ver(v, s, C::Picture11, false);
}

} // namespace parcdesac
