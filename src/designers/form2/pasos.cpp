/*
 * Runs Form2's box events as steps on the working values Valores and a Superficie that reads and
 * writes the controls. The public runners entrar, aceptar, escapar, salir, clic and pasarRaton
 * switch on the control. They call per-box helpers, which pass box texts to the calculation
 * functions and write back the results while they hide, show and enable controls and move the
 * focus. In this file the variant flags change only inside ver, which also shows or hides the
 * matching control, so the variant and its picture stay in step. mostrarVariante redraws from the
 * variant alone, and restaurar rebuilds the working values from what the boxes show.
 */
#include "designers/form2/pasos.h"

#include "designers/framework/recorte.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <initializer_list>

namespace form2 {

namespace {

using C = Control;
namespace tx = textos;
using disenos::Mensaje;
using disenos::Texto;

using namespace paso;

// A box's row clamp, as the leave step (or the Enter step) applies it.
void recortarCaja(Superficie& s, C c) { recortar(s, c, *tabla().limite(c)); }
// Returns the box's text clamped to its table limit but writes nothing. aceptarText8, aceptarText5
// and aceptarText6 write the result back themselves.
QString acotada(const Superficie& s, C c) { return Acotar(*tabla().limite(c), s.texto(c)).texto; }

// ---------------------------------------------------------------- entering

void entrarText3(Valores& v, Superficie& s) {
    // While the bypass key Picture6 is set, entering the temperature takes the Picture6, Picture1
    // and Picture10 buttons out of the variant as well as off the screen.
    s.ponerTexto(C::Text3, TextoTemperaturaAmbiente(s.temperaturaAmbiente()));
    if (v.variante.picture6) {
        ver(v, s, C::Picture6, false);
        ver(v, s, C::Picture1, false);
        ver(v, s, C::Picture10, false);
    }
    deshabilitar(s, {C::Text18, C::Text19});
    s.mostrar(C::Label24, false);
    s.mostrar(C::SSPanel1, true);
    explica(s, tx::t3::kExplicacionFoco);
    s.restaurarAyuda();
}

void entrarText12(Valores& v, Superficie& s) {
    bloquearTrasGanancia(s);
    // The last argument is true when either Picture10 or Picture1 is set in the variant.
    const auto r = FocoText12(s.valor(C::Text17), s.valor(C::Text9), s.texto(C::Text15), s.valor(C::Text8),
                              v.variante.picture10 || v.variante.picture1);
    // Arriving here only refreshes the gain: without usable values the
    // labels keep what they show.
    if (!r) return;
    // The loads are stored in Valores as well, because salirText11 later reads Rlac back from
    // there.
    cargaDeGanancia(v, s, r->rl, r->rlw, r->rlac, r->statu18);
    s.ponerTexto(C::res, r->res_);
    s.ponerTexto(C::Text11, r->text11);
}

void entrarText19(Valores& v, Superficie& s) {
    // Once the Label20 mark (no Rb1) is set, the focus explanation switches to its no-Rb1 text.
    entrarPreset(s, v.variante.sinRb1 ? tx::t19::kExplicacionFocoSinRb1 : tx::t19::kExplicacionFoco);
}

// ---------------------------------------------------------------- Enter

void aceptarText8(Valores& v, Superficie& s) {
    s.ponerTexto(C::Text8, acotada(s, C::Text8));
    // With emitter bias, Enter keeps only the clamped Text8. The negative supply box Text21 is
    // added to the variant and takes the focus, and res stays hidden until Text21 is accepted.
    if (v.variante.polarizadoEmisor()) {
        ver(v, s, C::Text21, true);
        siguiente(s, C::Text21);
        s.mostrar(C::res, false);
        return;
    }
    const auto r = EnterText8(s.texto(C::Text8), s.valor(C::Text3), s.valor(C::Text4), s.valor(C::Text1));
    // Each calculation result is optional. When it is empty the step stops after imposible, and
    // whatever was written before that point stays.
    if (!r) return imposible(s);
    // ERes is kept because Text15's Enter step passes it to EnterText15Base.
    v.ERes = r->eres;
    s.ponerTexto(C::res, r->res_);
    s.ponerTexto(C::statu17, r->statu17);
    mostrar(s, {C::sta1, C::status40}, false);
    mostrar(s, {C::res, C::statu17, C::Text15}, true);
    siguiente(s, C::Text15);
    indica(s, tx::t8::kInstruccionEnter);
    s.mostrar(C::status40, false);
}

void aceptarText21(Valores& v, Superficie& s) {
    // An empty negative supply box only repeats the instruction, and the focus does not move.
    if (s.texto(C::Text21).isEmpty()) return indica(s, tx::t21::kInstruccionVacia);
    const auto r = EnterText21(s.texto(C::Text21), s.valor(C::Text8));
    if (!r) return imposible(s);
    (void)v;
    s.ponerTexto(C::res, r->res_);
    s.mostrar(C::sta1, false);
    fuenteNegativaAceptada(s, *r);
}

void aceptarText15(Valores& v, Superficie& s) {
    // When the negative supply is in the variant, Text15 is worked from Text21's value, and
    // EnterText15Emisor also rewrites Text8. An empty Text15 stops before anything is enabled.
    if (v.variante.fuenteNegativa) {
        if (vacioAlAceptar(s, C::Text15, disenos::vacio::B)) return;
        s.habilitar(C::Text21, true);
        const auto r = EnterText15Emisor(s.texto(C::Text15), s.valor(C::Text21));
        if (!r) return imposible(s);
        s.ponerTexto(C::Text15, r->text15);
        s.ponerTexto(C::Text8, r->text8);
        indica(s, tx::t15::kInstruccionEnter);
        siguiente(s, C::Text9);
        return;
    }
    const auto r = EnterText15Base(s.texto(C::Text15), v.ERes, s.valor(C::Text3), s.valor(C::Text4), s.valor(C::Text1),
                                   s.valor(C::Text8), s.valor(C::Text6));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text15, r->text15);
    // When EnterText15Base recalculated ERes, the new value and its res caption replace the old
    // ones. Otherwise only the Label19 caption is hidden.
    if (r->eresRecalculada) {
        v.ERes = r->eres;
        s.ponerTexto(C::res, *r->res_);
    } else {
        s.mostrar(C::Label19, false);
    }
    resistenciaEmisorAceptada(s, r->text8, r->vres, r->superaIcMax);
}

void aceptarText17(Valores& v, Superficie& s) {
    if (vacioAlAceptar(s, C::Text17, disenos::vacio::B)) return;
    // ERL is stored for the entering step of Text16, whose supply proposal reads it.
    const auto r = EnterText17(s.texto(C::Text17), v.RL, s.valor(C::Text8));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text17, r->text17);
    s.mostrar(C::statu19, false);
    v.ERL = r->erl;
    s.ponerTexto(C::ER, r->er);
    mostrar(s, {C::ER, C::sta2}, true);
    siguiente(s, C::Text12);
    indica(s, tx::t17::kInstruccionEnter);
}

void aceptarText13(Superficie& s) {
    s.mostrar(C::statu21, true);
    const auto r = EnterText13(s.texto(C::Text13), s.valor(C::Text17), s.valor(C::Text8), s.valor(C::Text11));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text13, r->text13);
    // When the load is too low, the focus goes back to Text12 with a message and Text14 is left as
    // it was. Otherwise Text14 is filled and the focus goes on to the supply box Text16.
    if (r->rlBaja) {
        siguiente(s, C::Text12);
        s.mensaje(tx::t13::kMensajeRLBaja);
    } else {
        siguiente(s, C::Text16);
        s.ponerTexto(C::Text14, r->text14);
    }
    indica(s, tx::t13::kInstruccionEnter);
}

void aceptarText14(Superficie& s) {
    // Text14's Enter also rewrites Text13 and gives the focus back to Text13, so the next Enter
    // there decides where the design goes.
    const auto r = EnterText14(s.texto(C::Text14), s.valor(C::Text13), s.valor(C::Text11));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text14, r->text14);
    indica(s, tx::t14::kInstruccionEnter);
    s.mostrar(C::statu21, true);
    s.ponerTexto(C::Text13, r->text13);
    s.foco(C::Text13);
}

void aceptarText16(Valores& v, Superficie& s) {
    if (vacioAlAceptar(s, C::Text16, disenos::vacio::B)) return;
    s.mostrar(C::statu21, false);
    // Emitter bias computes the supply from Text8, Text17 and Text5. Base bias uses Text15 as
    // well.
    const bool emisor = v.variante.polarizadoEmisor();
    const auto r = emisor ? EnterText16Emisor(s.texto(C::Text16), s.valor(C::Text8), s.valor(C::Text17),
                                              s.valor(C::Text5))
                          : EnterText16Base(s.texto(C::Text16), s.valor(C::Text8), s.valor(C::Text15),
                                            s.valor(C::Text17), s.valor(C::Text5));
    if (!r) return imposible(s);
    s.ponerTexto(C::Text16, r->text16);
    // EqBaja shows two messages with statu25 between them. With base bias it also sets
    // volverAEopp, so that leaving Text16 next keeps Text13 enabled. SuperaEcMax keeps the focus
    // in Text16. Only Acepta moves on to Text2.
    switch (r->resultado) {
    case ResultadoFuente::EqBaja:
        s.mensaje(emisor ? tx::t16::kMensajeEqBaja1Emisor : tx::t16::kMensajeEqBaja1);
        s.ponerTexto(C::statu25, r->statu25);
        s.mensaje(tx::t16::kMensajeEqBaja2);
        if (emisor) {
            siguiente(s, C::Text16);
        } else {
            // Back to the output signal, which leaving this box must not lock.
            v.volverAEopp = true;
            siguiente(s, C::Text13);
        }
        return;
    case ResultadoFuente::SuperaEcMax:
        if (emisor) s.habilitar(C::Text2, true);
        else s.ponerTexto(C::statu25, r->statu25);
        s.mensaje(tx::t16::kMensajeEcMax);
        s.foco(C::Text16);
        return;
    case ResultadoFuente::Acepta: break;
    }
    if (emisor) s.mostrar(C::Label19, false);
    s.ponerTexto(C::statu25, r->statu25);
    s.mostrar(C::statu25, true);
    indica(s, emisor ? tx::t16::kInstruccionBetaEmisor : tx::t16::kInstruccionBeta);
    siguiente(s, C::Text2);
}

void aceptarText5(Superficie& s) {
    // While Text16 is still enabled, Text5 is being corrected from the supply step, so its clamped
    // text is written and the focus returns to Text16. Otherwise an empty Text5 stops, and a
    // filled one moves on to Text6.
    if (s.habilitado(C::Text16)) {
        s.ponerTexto(C::Text5, acotada(s, C::Text5));
        indica(s, tx::t5::kInstruccionClick);
        siguiente(s, C::Text16);
        return;
    }
    if (vacioAlAceptar(s, C::Text5, disenos::vacio::BCifra)) return;
    s.mostrar(C::status40, false);
    indica(s, tx::t5::kInstruccionClick);
    siguiente(s, C::Text6);
}

void aceptarText6(Superficie& s) {
    s.ponerTexto(C::Text6, acotada(s, C::Text6));
    indica(s, tx::t6::kInstruccionEnter);
    // When Qic from Text8 and Text6 is over the limit, the focus stays in Text6 with a message.
    // Otherwise the focus goes to Text7 if a supply is already in Text16, or back to Text15 if
    // not.
    if (QIcSuperaLimite(s.valor(C::Text8), s.valor(C::Text6))) {
        s.mensaje(tx::t6::kMensajeLimite);
        s.foco(C::Text6);
        return;
    }
    if (!s.texto(C::Text16).isEmpty()) siguiente(s, C::Text7);
    else s.foco(C::Text15);
}

void aceptarText18(Valores& v, Superficie& s) {
    // With neither Picture1 nor Picture10 set, the divisor captions statu23, statu24, statu30 and
    // sta3 are shown. With either set, only statu24 is shown, carrying the no-Rb1 text.
    if (!v.variante.picture1 && !v.variante.picture10) {
        s.mostrar(C::sta4, false);
        indica(s, tx::t18::kInstruccionEnter);
        s.mostrar(C::statu22, false);
        mostrar(s, {C::statu23, C::statu24, C::statu30, C::sta3}, true);
    } else {
        indica(s, tx::t18::kInstruccionEnterVariante);
        s.mostrar(C::statu24, true);
        s.ponerTexto(C::statu24, tx::t18::kSinRb1Enter());
    }
    siguiente(s, C::Text19);
}

void aceptarText19(Valores& v, Superficie& s) {
    const auto r = EnterText19(datosPreset(s), v.variante);
    if (!r) return imposible(s);
    s.ponerTexto(C::Text19, r->text19);
    // When the result offers bootstrapping, Picture2 is added to the variant and the focus goes to
    // Picture4 before the case below is handled.
    if (r->ofrecerBootstrapping) {
        ver(v, s, C::Picture2, true);
        s.foco(C::Picture4);
    }
    // SinRb1 clears Text19, fills Text20 and the statu31–33 captions, and disables Picture2, then
    // returns before resultadosDivisor. Desacoplado takes the four variant pictures away. Base
    // only changes the instruction.
    switch (r->caso) {
    case CasoPreset::SinRb1:
        s.ponerTexto(C::Text19, QString());
        s.mostrar(C::Text20, true);
        s.mostrar(C::statu31, true);
        s.ponerTexto(C::statu31, *r->statu31);
        mostrar(s, {C::statu32, C::statu33}, true);
        s.ponerTexto(C::statu32, *r->statu32);
        s.ponerTexto(C::statu33, *r->statu33);
        s.ponerTexto(C::Text20, r->text20);
        indica(s, tx::t19::kInstruccionSinBootstrapping);
        s.foco(C::Picture4);
        s.habilitar(C::Picture2, false);
        return;
    case CasoPreset::Desacoplado:
        // Hiding these through ver also clears picture1, picture6, bootstrap and bootstrapPuesto
        // in the variant.
        for (C c : {C::Picture1, C::Picture6, C::Picture2, C::Picture7}) ver(v, s, c, false);
        s.mostrar(C::Text20, true);
        s.ponerTexto(C::Text20, r->text20);
        indica(s, tx::t19::kInstruccionSinBootstrapping);
        s.habilitar(C::Picture2, false);
        break;
    case CasoPreset::Base: indica(s, tx::t19::kInstruccionBootstrapping); break;
    case CasoPreset::Otro: break;
    }
    resultadosDivisor(s);
}

// ---------------------------------------------------------------- Esc (after the default)

void escaparText16(Valores& v, Superficie& s) {
    const bool emisor = v.variante.polarizadoEmisor();
    // The Esc value for Text16 depends on the bias, which is why escapar does not write this box
    // itself. escapar only comes here after tieneEsc(Text16) held.
    s.ponerTexto(C::Text16, *ValorEsc(Caja::Text16, emisor));
    s.mostrar(C::statu21, false);
    if (emisor) return;
    const auto r = EscText16Base(s.valor(C::Text8), s.valor(C::Text15), s.valor(C::Text17));
    if (!r) return imposible(s);
    s.ponerTexto(C::statu25, r->statu25);
    // When the default supply is not enough, statu25 gets its text but is not shown, and the focus
    // does not move.
    if (!r->suficiente) return;
    s.mostrar(C::statu25, true);
    indica(s, tx::t16::kInstruccionBetaEsc);
    siguiente(s, C::Text2);
}

void escaparText8(Valores& v, Superficie& s) {
    // With emitter bias, Esc on Text8 works like Enter: Text21 is added to the variant and takes
    // the focus. The difference is that Label19 is also shown.
    if (v.variante.polarizadoEmisor()) {
        s.mostrar(C::Label19, true);
        ver(v, s, C::Text21, true);
        // The student types the negative supply there next.
        siguiente(s, C::Text21);
        s.mostrar(C::res, false);
        return;
    }
    // EscText8 works from Text3, Text4 and Text1 alone, because the Esc default has already
    // replaced Text8's text.
    const auto r = EscText8(s.valor(C::Text3), s.valor(C::Text4), s.valor(C::Text1));
    if (!r) return imposible(s);
    v.ERes = r->eres;
    s.ponerTexto(C::res, r->res_);
    s.ponerTexto(C::statu17, r->statu17);
    mostrar(s, {C::sta1, C::status40}, false);
    s.mostrar(C::res, true);
    siguiente(s, C::Text15);
    indica(s, tx::t8::kInstruccionEsc);
    mostrar(s, {C::status40, C::sta1}, false);
    mostrar(s, {C::res, C::statu17}, true);
}

// ---------------------------------------------------------------- leaving (after the clamp)

void salirText1(Valores& v, Superficie& s) {
    const Variante& x = v.variante;
    // With Picture1 or Picture10 set, leaving the first box removes Picture6 if it is on; if it is
    // off, it shows Picture1 and the bypass capacitor. Separately, when Picture6 and Picture11 are
    // both still set, all four variant buttons go.
    if (x.picture1 || x.picture10) {
        if (x.picture6) {
            ver(v, s, C::Picture6, false);
        } else {
            ver(v, s, C::Picture1, true);
            ver(v, s, C::image2, true);
        }
    }
    if (x.picture6 && x.picture11)
        for (C c : {C::Picture6, C::Picture11, C::Picture10, C::Picture1}) ver(v, s, c, false);
    // Sets the room temperature to 75; entrarText3 later shows it in Text3 through
    // TextoTemperaturaAmbiente.
    s.ponerTemperaturaAmbiente(75);
}

void salirText11(Valores& v, Superficie& s) {
    // Rlac goes in and comes back out: SalirText11 receives the previous Rlac, and its result
    // replaces it below.
    const auto r = SalirText11(s.texto(C::Text11), v.variante, s.valor(C::Text8), s.valor(C::Text15), v.Rlac,
                               s.valor(C::Text9));
    if (!r) return imposible(s);
    v.Rlac = r->rlac;
    s.ponerTexto(C::statu18, r->statu18);
    v.RLw = r->rlw;
    // CargaInsuficiente stores Rlac and RLw but leaves RL, statu19 and Text17 as they were, and
    // sends the focus back to Text8.
    if (r->resultado == ResultadoGanancia::CargaInsuficiente) {
        s.mensaje(tx::t11::kMensajeCarga);
        siguiente(s, C::Text8);
        return;
    }
    v.RL = r->rl;
    s.ponerTexto(C::statu19, r->statu19);
    s.ponerTexto(C::Text17, r->text17);
    // Only RLBaja continues past this point. It hides Text18 and Text15, shows status40 while the
    // messages are up and hides it again afterwards. The second message depends on r->segundo.
    if (r->resultado != ResultadoGanancia::RLBaja) return;
    mostrar(s, {C::Text18, C::Text15}, false);
    s.ponerTexto(C::status40, tx::t11::kStatus40());
    s.mostrar(C::status40, true);
    s.mensaje(tx::t11::kMensajeElevarVg);
    siguiente(s, C::Text8);
    switch (r->segundo) {
    case SegundoMensajeRL::ElevarVg: s.mensaje(tx::t11::kMensajeElevarVg2); break;
    case SegundoMensajeRL::DisminuirVg: s.mensaje(tx::t11::kMensajeDisminuirVg); break;
    case SegundoMensajeRL::Ninguno: break;
    }
    s.mostrar(C::status40, false);
}

void salirText18(Valores& v, Superficie& s) {
    // The test is on Text10, not on the box being left. If Text10 is empty, the message appears
    // and the step stops without moving the focus.
    if (s.texto(C::Text10).isEmpty()) {
        s.mensaje(disenos::vacio::B);
        return;
    }
    // leerCajas fills DatosDivisor from the boxes, and the two bias flags are added from the
    // variant in Valores.
    DatosDivisor d = leerCajas<DatosDivisor>(s);
    d.picture1 = v.variante.picture1;
    d.picture10 = v.variante.picture10;
    const auto r = SalirText18(d);
    if (!r) return imposible(s);
    s.ponerTexto(C::Text18, r->text18);
    s.ponerTexto(C::statu23, r->statu23);
    if (r->sinRb1) ver(v, s, C::Label20, true);
    s.ponerTexto(C::statu24, r->statu24);
    // The three optional captions are written only when the result carries them. The others are
    // written every time.
    if (r->statu30) s.ponerTexto(C::statu30, *r->statu30);
    if (r->statu31) s.ponerTexto(C::statu31, *r->statu31);
    if (r->statu61) s.ponerTexto(C::statu61, *r->statu61);
    s.ponerTexto(C::statu71, r->statu71);
    s.ponerTexto(C::statu32, r->statu32);
    s.ponerTexto(C::statu33, r->statu33);
    s.ponerTexto(C::statu62, r->statu62);
    if (r->rb2MenorQueRes) s.mensaje(tx::t18::kMensajeRb2MenorRes);
    s.ponerTexto(C::Text19, r->text19);
}

void salirText19(Valores& v, Superficie& s) {
    const Variante& x = v.variante;
    // With plain base bias (neither Picture1 nor Picture10), Picture7 is taken away and the preset
    // is checked. ERes, RL and Ic are stored, and corrientePreset shows the current.
    if (!x.picture1 && !x.picture10) {
        ver(v, s, C::Picture7, false);
        const auto r = ComprobarPreset(datosPreset(s));
        if (!r) return imposible(s);
        v.ERes = r->eres;
        v.RL = r->rl;
        v.Ic = r->ic;
        return corrientePreset(s, r->label24, r->fueraDeTolerancia);
    }
    // Picture10 without Picture1 sets the no-Rb1 mark. Otherwise the preset-adjust text is shown
    // together with the stored Ic.
    if (x.picture10 && !x.picture1) {
        ver(v, s, C::Label20, true);
        s.ponerTexto(C::statu24, tx::t19::kSinRb1());
    } else {
        s.mostrar(C::statu24, true);
        s.ponerTexto(C::statu24, tx::t19::kAjustePreset());
        s.mostrar(C::Label24, true);
        s.ponerTexto(C::Label24, TextoLabel24(v.Ic));
    }
    // The end of the design.
    s.ponerTexto(C::Text19, QString());
    // At least 1500 twips wide, and never narrower than the box was made to
    // hold the bias text.
    s.ensanchar(C::Text21, 1500);
    // Text21 now shows the bias voltage worked from Text8 and Text15, rather than the negative
    // supply.
    s.ponerTexto(C::Text21, TextoEbias(s.valor(C::Text8), s.valor(C::Text15)));
    // The finished design locks the late boxes and Picture2. Picture1 alone also takes the four
    // keys off the variant, and Text2 is enabled again whenever Picture1 is set.
    deshabilitar(s, {C::Text2, C::Text6, C::Text7, C::Text19, C::Picture2});
    if (x.picture1 && !x.picture10)
        for (C c : {C::Picture1, C::Picture6, C::Picture2, C::Picture7}) ver(v, s, c, false);
    if (x.picture1) s.habilitar(C::Text2, true);
    s.foco(C::Picture4);
}

// ---------------------------------------------------------------- the leave event's parts

// What a box does on leaving before its empty test.
void antesDeSalir(C c, Valores& v, Superficie& s) {
    // Runs before the empty test in salir, so these changes happen even when the box is left
    // empty.
    switch (c) {
    case C::Text1: s.mostrar(C::Label24, false); break;
    case C::Text4:
        s.habilitar(C::Voltaje, true);
        s.habilitar(C::Text8, true);
        break;
    case C::Text11: s.mostrar(C::SSCommand1, true); break;
    case C::Text17: s.mostrar(C::sta2, true); break;
    case C::Text13:
        // Left empty: back to the frequency box, enabled for the correction.
        if (s.texto(C::Text13).isEmpty()) s.habilitar(C::Text12, true);
        break;
    // volverAEopp is read and cleared together, so it spares Text13 only on the next leave of
    // Text16. All other earlier boxes in the list are disabled.
    case C::Text16: {
        const bool aEopp = v.volverAEopp;
        v.volverAEopp = false;
        for (C w : {C::Text8, C::Text9, C::Text10, C::Text11, C::Text12, C::Text13, C::Text14, C::Text15, C::Text17})
            if (!(aEopp && w == C::Text13)) s.habilitar(w, false);
        break;
    }
    case C::Text2: s.habilitar(C::Text5, false); break;
    default: break;
    }
}

// The empty test on leaving: the message and the box the focus goes to
// (the box itself when that one cannot take it).
struct VacioAlSalir {
    // Points to one of the disenos::vacio messages taken by address in vacioAlSalir.
    const Mensaje* mensaje;
    C foco;
};
// Only these seven boxes have the empty test. For Text16 the fallback box is Text16 itself.
std::optional<VacioAlSalir> vacioAlSalir(C c) {
    namespace v = disenos::vacio;
    switch (c) {
    // For example, leaving Text10 empty shows message B and moves the focus to Text9 if it is
    // enabled, otherwise back to Text10.
    case C::Text10: return VacioAlSalir{&v::B, C::Text9};
    case C::Text11: return VacioAlSalir{&v::C, C::Text10};
    case C::Text12: return VacioAlSalir{&v::B, C::Text11};
    case C::Text13: return VacioAlSalir{&v::C, C::Text12};
    case C::Text14: return VacioAlSalir{&v::B, C::Text13};
    case C::Text16: return VacioAlSalir{&v::B, C::Text16};
    case C::Text6: return VacioAlSalir{&v::BCifra, C::Text5};
    default: return std::nullopt;
    }
}

} // namespace

// ---------------------------------------------------------------- the runners' pieces

void paso::recortar(Superficie& s, Control c, const LimiteCaja& l) {
    // Clamps the box's current numeric value to the limit and writes the outcome through
    // escribirRecorte.
    disenos::escribirRecorte(s, c, disenos::recortar(l, s.valor(c)));
}

void paso::entrarPreset(Superficie& s, const disenos::Texto& explicacion) {
    s.mostrar(C::SSPanel1, true);
    explica(s, explicacion);
    // FocoText19 works from Text18 and Text15. Without a result, the panel and explanation stay,
    // but res and Text10 are left untouched.
    const auto r = FocoText19(s.valor(C::Text18), s.valor(C::Text15));
    if (!r) return;
    s.ponerTexto(C::res, r->res_);
    s.ponerTexto(C::Text10, r->text10);
}

void paso::corrientePreset(Superficie& s, const QString& label24, bool fueraDeTolerancia) {
    s.mostrar(C::statu24, true);
    s.ponerTexto(C::statu24, tx::t19::kAjustePreset());
    s.mostrar(C::Label24, true);
    s.ponerTexto(C::Label24, label24);
    // Within tolerance the focus is not moved. Out of tolerance, a message appears and the focus
    // returns to Text19.
    if (!fueraDeTolerancia) return;
    s.mensaje(tx::t19::kMensajeIc);
    s.foco(C::Text19);
}

void paso::globoExplicado(const Valores& v, Superficie& s, std::initializer_list<int> ocultos, int n,
                          const disenos::Texto& globo, const disenos::Texto& explicacion, bool tambienPuesto) {
    // Hides the listed balloons, shows balloon n with its text and the explanation, then applies
    // reglaBootstrap to n alone, passing tambienPuesto through.
    ocultar(s, ocultos);
    globoN(s, n, globo);
    explica(s, explicacion);
    reglaBootstrap(v, s, {n}, tambienPuesto);
}

void paso::entrarPrimera(Superficie& s, const disenos::Texto& explicacion, const disenos::Texto& instruccion) {
    // Once Text19 is enabled the final explanation replaces the given one. Text1, Text17, Text18
    // and Text19 are not in the disable list.
    explica(s, s.habilitado(C::Text19) ? tx::t1::kExplicacionFocoFinal : explicacion);
    indica(s, instruccion);
    deshabilitar(s, {C::Text2, C::Text3, C::Text4, C::Voltaje, C::Text8, C::Text15, C::Text9, C::Text10, C::Text11,
                     C::Text12, C::Text16, C::Text13, C::Text14, C::Text5, C::Text6, C::Text7, C::Text21});
    s.restaurarAyuda();
}

// Returns whether the click was handled. When it returns false, clic passes the click on to
// clicPolarizacion.
bool paso::clicCaja(Superficie& s, Control c) {
    switch (c) {
    case C::Text3:
    case C::Text4:
    case C::Text8:
    case C::Text15: s.restaurarAyuda(); return true;
    case C::Text16: s.habilitar(C::Text16, true); return true;
    case C::Text5:
        s.habilitar(C::Text16, true);
        indica(s, tx::t5::kInstruccionClick);
        return true;
    case C::Text19: indica(s, tx::t19::kInstruccionClick); return true;
    default: return false;
    }
}

bool paso::clicPolarizacion(Valores& v, Superficie& s, Control c) {
    switch (c) {
    // Picture11 switches to emitter bias: the capacitor and Text21 join the variant, and Picture10
    // replaces Picture11. Both bypass keys go, a message appears, the focus moves to Text1 and
    // Text11 is set to 55.
    case C::Picture11:
        ver(v, s, C::image2, true);
        ver(v, s, C::Text21, true);
        ver(v, s, C::Picture11, false);
        ver(v, s, C::Picture10, true);
        ver(v, s, C::Picture6, false);
        ver(v, s, C::Picture1, false);
        s.mensaje(tx::variante::kMensajeDesacoplado);
        siguiente(s, C::Text1);
        s.ponerTexto(C::Text11, QStringLiteral("55"));
        return true;
    // Picture10 hands the choice back, offering Picture11 again.
    case C::Picture10:
        ver(v, s, C::Picture10, false);
        ver(v, s, C::Picture11, true);
        return true;
    default: return false;
    }
}

// Leaving Picture6 draws the bypass capacitor and leaving Picture1 removes it. Text1 is enabled in
// both cases, and any other control returns false.
bool paso::salirTeclaDesacoplo(Valores& v, Superficie& s, Control c) {
    if (c != C::Picture6 && c != C::Picture1) return false;
    ver(v, s, C::image2, c == C::Picture6);
    s.habilitar(C::Text1, true);
    return true;
}

void paso::quitarDesacoplo(Valores& v, Superficie& s, std::initializer_list<Control> ocultos) {
    s.habilitar(C::Text1, true);
    // The move runs now, while the key still holds the focus: its leave step
    // takes the capacitor away, and the first box's entering step runs
    // before the instruction is written.
    s.focoAhora(C::Text1);
    indica(s, tx::variante::kInstruccionDesacoplado);
    // After the focus move, Picture6 is set again and each listed control is taken out of the
    // variant.
    ver(v, s, C::Picture6, true);
    for (Control c : ocultos) ver(v, s, c, false);
}

void paso::resistenciaEmisorAceptada(Superficie& s, const QString& text8, const QString& vres, bool superaIcMax) {
    mostrar(s, {C::res, C::statu17}, false);
    s.ponerTexto(C::Text8, text8);
    s.ponerTexto(C::VRes, vres);
    s.mostrar(C::sta1, true);
    s.habilitar(C::Text6, true);
    // Text8, VRes and the enabling of Text6 are done before this test. Above the maximum collector
    // current, only the focus and the message differ: the focus goes back to Text15.
    if (superaIcMax) {
        s.mensaje(tx::t15::kMensajeIcMax);
        s.foco(C::Text15);
        return;
    }
    siguiente(s, C::Text9);
    indica(s, tx::t15::kInstruccionEnter);
}

void paso::fuenteNegativaAceptada(Superficie& s, const ResultadoText21& r) {
    s.ponerTexto(C::Text21, r.text21);
    s.ponerTexto(C::statu17, r.statu17);
    mostrar(s, {C::res, C::statu17}, true);
    // Text15 receives its computed text after the focus moves to it.
    siguiente(s, C::Text15);
    s.ponerTexto(C::Text15, r.text15);
    indica(s, tx::t21::kInstruccionEnter);
}

void paso::resultadosDivisor(Superficie& s) {
    mostrar(s, {C::statu22, C::statu23, C::statu24}, false);
    // Swaps the preset captions statu22–24 for the divisor results, Boost and sta4.
    mostrar(s, {C::statu31, C::statu32, C::statu33, C::Boost, C::sta4}, true);
}

void paso::bloquearTrasGanancia(Superficie& s) {
    deshabilitar(s, {C::Text16, C::Text2, C::Text5, C::Text6, C::Text7, C::Text19, C::Text18, C::Text13, C::Text14});
}

void paso::cargaDeGanancia(Valores& v, Superficie& s, double rl, double rlw, double rlac, const QString& statu18) {
    // Stores the three loads, and shows statu18 with its text.
    v.RL = rl;
    v.RLw = rlw;
    v.Rlac = rlac;
    s.mostrar(C::statu18, true);
    s.ponerTexto(C::statu18, statu18);
}

// ---------------------------------------------------------------- the variant

void ver(Valores& v, Superficie& s, Control c, bool si) {
    // For the nine variant controls, the matching flag follows si. Any other control changes only
    // its visibility. The control is shown or hidden in every case.
    Variante& x = v.variante;
    switch (c) {
    case C::Picture1: x.picture1 = si; break;
    case C::Picture6: x.picture6 = si; break;
    case C::Picture10: x.picture10 = si; break;
    case C::Picture11: x.picture11 = si; break;
    case C::Picture2: x.bootstrap = si; break;
    case C::Picture7: x.bootstrapPuesto = si; break;
    case C::image2: x.capacitor = si; break;
    case C::Text21: x.fuenteNegativa = si; break;
    case C::Label20: x.sinRb1 = si; break;
    default: break;
    }
    s.mostrar(c, si);
}

// Redraws the nine variant controls from the flags without changing them.
void mostrarVariante(const Variante& x, Superficie& s) {
    s.mostrar(C::Picture1, x.picture1);
    s.mostrar(C::Picture6, x.picture6);
    s.mostrar(C::Picture10, x.picture10);
    s.mostrar(C::Picture11, x.picture11);
    s.mostrar(C::Picture2, x.bootstrap);
    s.mostrar(C::Picture7, x.bootstrapPuesto);
    s.mostrar(C::image2, x.capacitor);
    s.mostrar(C::Text21, x.fuenteNegativa);
    s.mostrar(C::Label20, x.sinRb1);
}

bool tieneEsc(Control c) {
    // True only for a control that has a Caja and a default Esc value. Text16 is tested through
    // the one-argument ValorEsc.
    const auto k = caja(c);
    return k && ValorEsc(*k).has_value();
}

// ---------------------------------------------------------------- the runners

void entrar(Control c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text1:
        // Entering the first box sets Picture6 in the variant and hides Label21 before the shared
        // first-box step.
        ver(v, s, C::Picture6, true);
        s.mostrar(C::Label21, false);
        return entrarPrimera(s, tx::t1::kExplicacionFoco, tx::t1::kInstruccionFoco);
    case C::Text3: return entrarText3(v, s);
    case C::Text4:
        explica(s, tx::t4::kExplicacionFoco);
        return s.restaurarAyuda();
    case C::Text8:
        deshabilitar(s, {C::Text1, C::Text3, C::Text4});
        explica(s, tx::t8::kExplicacionFoco);
        return s.restaurarAyuda();
    case C::Text15:
        s.restaurarAyuda();
        return explica(s, tx::t15::kExplicacionFoco);
    case C::Text9:
        s.habilitar(C::Text6, false);
        s.habilitar(C::Text17, true);
        s.habilitar(C::Text16, false);
        return explica(s, tx::t9::kExplicacion);
    case C::Text10: return explica(s, tx::t10::kExplicacionFoco);
    case C::Text11:
        s.mostrar(C::SSCommand1, false);
        return explica(s, tx::t11::kExplicacionFoco);
    case C::Text17:
        s.botonTemas();
        explica(s, tx::t17::kExplicacion);
        return s.mostrar(C::sta2, false);
    case C::Text12: return entrarText12(v, s);
    case C::Text13: return explica(s, tx::t13::kExplicacionFoco);
    case C::Text14: return explica(s, tx::t14::kExplicacion);
    case C::Text16:
        s.habilitar(C::Text16, true);
        // Each entry overwrites Text16 with a proposal worked from the stored ERes and ERL and
        // from Text13.
        s.ponerTexto(C::Text16, PropuestaFuente(v.ERes, v.ERL, s.valor(C::Text13)));
        s.habilitar(C::Text5, true);
        explica(s, tx::t16::kExplicacionFoco);
        return indica(s, tx::t16::kInstruccionFoco);
    case C::Text2:
        s.habilitar(C::Text16, true);
        return explica(s, tx::t2::kExplicacionFoco);
    case C::Text5: return s.habilitar(C::Text16, true);
    case C::Text6:
        indica(s, tx::t6::kInstruccionFoco);
        return explica(s, tx::t6::kExplicacionFoco);
    case C::Text7:
        s.alturaTemas(1815);
        return explica(s, tx::t7::kExplicacionFoco);
    case C::Text18:
        s.alturaTemas(7380);
        return explica(s, tx::t18::kExplicacionFoco);
    case C::Text19: return entrarText19(v, s);
    default: return;
    }
}

void aceptar(Control c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text1:
        if (vacioAlAceptar(s, c, disenos::vacio::A)) return;
        // While Picture11 is still set, Enter on Text1 takes both bias buttons away, enables Text3
        // and closes the topics. An empty Text1 stops before any of this.
        if (v.variante.picture11) {
            ver(v, s, C::Picture10, false);
            ver(v, s, C::Picture11, false);
            indica(s, tx::t1::kInstruccionEnter);
            s.habilitar(C::Text3, true);
            s.cerrarTemas();
        }
        return siguiente(s, C::Text3);
    case C::Text3:
        if (vacioAlAceptar(s, c, disenos::vacio::BCifra)) return;
        indica(s, tx::t3::kInstruccionEnter);
        return siguiente(s, C::Text4);
    case C::Text4:
        if (vacioAlAceptar(s, c, disenos::vacio::BCifra)) return;
        siguiente(s, C::Text8);
        s.cerrarTemas();
        return indica(s, tx::t4::kInstruccionEnter);
    case C::Text8: return aceptarText8(v, s);
    case C::Text21: return aceptarText21(v, s);
    case C::Text15: return aceptarText15(v, s);
    case C::Text9:
        siguiente(s, C::Text10);
        return indica(s, tx::t9::kInstruccionEnter);
    case C::Text10:
        siguiente(s, C::Text11);
        return indica(s, tx::t10::kInstruccionEnter);
    case C::Text11:
        s.mostrar(C::status40, false);
        mostrar(s, {C::ER, C::statu19, C::statu18}, true);
        siguiente(s, C::Text17);
        indica(s, tx::t11::kInstruccionEnter);
        return s.mostrar(C::status40, false);
    case C::Text17: return aceptarText17(v, s);
    case C::Text12:
        s.mostrar(C::statu18, false);
        indica(s, tx::t12::kInstruccionEnter);
        return siguiente(s, C::Text13);
    case C::Text13: return aceptarText13(s);
    case C::Text14: return aceptarText14(s);
    case C::Text16: return aceptarText16(v, s);
    case C::Text2:
        if (vacioAlAceptar(s, c, disenos::vacio::BCifra)) return;
        indica(s, tx::t2::kInstruccionEnter);
        return siguiente(s, C::Text6);
    case C::Text5: return aceptarText5(s);
    case C::Text6: return aceptarText6(s);
    case C::Text7:
        if (vacioAlAceptar(s, c, disenos::vacio::BCifra)) return;
        s.mostrar(C::sta3, false);
        indica(s, tx::t7::kInstruccionEnter);
        s.mostrar(C::statu22, true);
        return siguiente(s, C::Text18);
    case C::Text18:
        if (vacioAlAceptar(s, c, disenos::vacio::B)) return;
        return aceptarText18(v, s);
    case C::Text19: return aceptarText19(v, s);
    default: return;
    }
}

void escapar(Control c, Valores& v, Superficie& s) {
    const auto k = caja(c);
    // Only boxes with a default Esc value respond. The default is written first, except for
    // Text16, whose value depends on the bias.
    if (!k || !tieneEsc(c)) return;
    if (c != C::Text16) s.ponerTexto(c, *ValorEsc(*k));
    switch (c) {
    case C::Text1:
        // With Picture11 set, Esc clears both bias buttons. Otherwise it sets Picture10.
        if (v.variante.picture11) {
            ver(v, s, C::Picture10, false);
            ver(v, s, C::Picture11, false);
        } else {
            ver(v, s, C::Picture10, true);
        }
        indica(s, tx::t1::kInstruccionEnter);
        return siguiente(s, C::Text3);
    case C::Text3:
        indica(s, tx::t3::kInstruccionEnter);
        s.cerrarTemas();
        return siguiente(s, C::Text4);
    case C::Text4:
        siguiente(s, C::Text8);
        return indica(s, tx::t4::kInstruccionEsc);
    case C::Text8: return escaparText8(v, s);
    case C::Text9:
    case C::Text2:
    case C::Text7:
    // These four boxes continue exactly as Enter would, now holding the default.
    case C::Text12: return aceptar(c, v, s);
    case C::Text10:
        siguiente(s, C::Text11);
        indica(s, tx::t10::kInstruccionEnter);
        return s.mostrar(C::status40, false);
    case C::Text11:
        mostrar(s, {C::sta2, C::status40}, false);
        indica(s, tx::t11::kInstruccionEnter);
        mostrar(s, {C::statu18, C::statu19}, true);
        siguiente(s, C::Text17);
        return s.cerrarTemas();
    case C::Text13:
        indica(s, tx::t13::kInstruccionEsc);
        s.mostrar(C::statu21, false);
        return siguiente(s, C::Text14);
    case C::Text16: return escaparText16(v, s);
    case C::Text6:
        indica(s, tx::t6::kInstruccionEnter);
        return siguiente(s, C::Text7);
    default: return;
    }
}

void salir(Control c, Valores& v, Superficie& s) {
    // Order: the before-leave work, then the empty test, the clamp and the per-box step. An empty
    // tested box stops after its message, so it is never clamped or computed.
    antesDeSalir(c, v, s);
    if (const auto vacio = vacioAlSalir(c); vacio && s.texto(c).isEmpty()) {
        s.mensaje(*vacio->mensaje);
        s.foco(s.habilitado(vacio->foco) ? vacio->foco : c);
        return;
    }
    if (const auto k = caja(c); k && LimiteAlSalir(*k)) recortarCaja(s, c);
    switch (c) {
    case C::Text1: return salirText1(v, s);
    case C::Text4: {
        // The result itself is not optional. Its eres field decides: when eres is empty the step
        // stops and Voltaje is left unwritten.
        const auto r = SalirText4(s.texto(C::Text4), s.valor(C::Text3), s.valor(C::Text1));
        if (!r.eres) return imposible(s);
        v.ERes = *r.eres;
        return s.ponerTexto(C::Voltaje, r.voltaje);
    }
    case C::Text8: {
        // Text15 and Text18 are shown before the calculation, so they stay visible even when it
        // fails.
        mostrar(s, {C::Text15, C::Text18}, true);
        const auto r = SalirText8(s.texto(C::Text8), s.valor(C::Text3), s.valor(C::Text4), s.valor(C::Text1));
        if (!r) return imposible(s);
        s.ponerTexto(C::Text8, r->text8);
        v.ERes = r->eres;
        return s.ponerTexto(C::Text15, r->text15);
    }
    // SalirText21 rewrites the box from its own text and the stored ERes.
    case C::Text21: return s.ponerTexto(C::Text21, SalirText21(s.texto(C::Text21), v.ERes));
    case C::Text9: {
        const auto r = SalirText9(s.texto(C::Text9));
        // SalirText9 cannot fail here. RLw is replaced on every leave of Text9.
        v.RLw = r.cargaRLw;
        return s.ponerTexto(C::statu35, r.statu35);
    }
    case C::Text11: return salirText11(v, s);
    case C::Text16: {
        const auto r = SalirText16(s.valor(C::Text15), s.valor(C::Text10));
        if (!r) return imposible(s);
        return s.ponerTexto(C::statu22, *r);
    }
    // Leaving Text2 disables Text16 again, which entering or clicking Text2 had enabled.
    case C::Text2: return s.habilitar(C::Text16, false);
    case C::Text18: return salirText18(v, s);
    case C::Text19: return salirText19(v, s);
    default: return;
    }
}

void clic(Control c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text1:
        // Clicking the first box sets both Picture11 and Picture6 in the variant.
        ver(v, s, C::Picture11, true);
        ver(v, s, C::Picture6, true);
        return s.mostrar(C::Label21, false);
    case C::Text11: return s.botonTemas();
    case C::Text2: return s.habilitar(C::Text16, true);
    // The variant buttons.
    case C::Picture1:
        if (v.variante.picture1) {
            s.habilitar(C::Text1, true);
            // The move runs now, while the button still holds the focus: its
            // leave step takes the bypass capacitor away.
            s.focoAhora(C::Text1);
            indica(s, tx::variante::kInstruccionDesacoplado);
        }
        // In every case Picture6 is then set and Picture1, Picture10 and Picture11 are cleared.
        ver(v, s, C::Picture6, true);
        ver(v, s, C::Picture1, false);
        ver(v, s, C::Picture10, false);
        return ver(v, s, C::Picture11, false);
    default:
        // Any other control tries the box clicks first and then the bias buttons. Unknown controls
        // do nothing.
        if (!clicCaja(s, c)) clicPolarizacion(v, s, c);
        return;
    }
}

void pasarRaton(Control c, Valores& v, Superficie& s) {
    switch (c) {
    // Balloons are numbered 1–16 along the design. Each case hides neighbours, shows its own
    // balloon and applies reglaBootstrap, with tambienPuesto false only for Text12, Text13 and
    // Text14.
    case C::Text1:
        indica(s, tx::t1::kInstruccionMouse);
        return globoExplicado(v, s, {2, 3}, 1, tx::t1::kGlobo, tx::t1::kExplicacionMouse, true);
    case C::Text3:
        ocultar(s, {1, 3});
        globoN(s, 2, tx::t3::kGlobo);
        explica(s, tx::t3::kExplicacionMouse);
        indica(s, tx::t3::kExplicacionFoco);
        return reglaBootstrap(v, s, {2}, true);
    case C::Text4:
        ocultar(s, {1, 2});
        globoN(s, 3, tx::t4::kGlobo);
        explica(s, tx::t4::kExplicacionMouse);
        indica(s, tx::t4::kGlobo);
        return reglaBootstrap(v, s, {3}, true);
    case C::Voltaje:
        ocultar(s, {3, 5});
        globoN(s, 4, tx::voltaje::kGlobo);
        globoN(s, 6, tx::voltaje::kFormula);
        explica(s, tx::voltaje::kExplicacion);
        return reglaBootstrap(v, s, {4, 6}, true);
    case C::Text8:
        ocultar(s, {6, 4, 7});
        globoN(s, 5, tx::t8::kGlobo);
        // In English the Text8 hover leaves the explanation as it was.
        if (!plat::IdiomaIngles) explica(s, tx::t8::kExplicacionMouse);
        return reglaBootstrap(v, s, {5}, true);
    // Text21, Text15 and Text17 show no balloon of their own.
    case C::Text21: return s.mostrar(C::Label19, true);
    case C::Text15:
        ocultar(s, {5});
        return explica(s, tx::t15::kExplicacionMouse);
    case C::Text9: return globoExplicado(v, s, {5, 6, 8}, 7, tx::t9::kGlobo, tx::t9::kExplicacion, true);
    case C::Text10:
        ocultar(s, {7});
        globoN(s, 8, tx::t10::kGlobo);
        ocultar(s, {5, 6, 9});
        explica(s, tx::t10::kExplicacionFoco);
        return reglaBootstrap(v, s, {8}, true);
    case C::Text11: return globoExplicado(v, s, {8, 10}, 9, tx::t11::kGlobo, tx::t11::kExplicacionFoco, true);
    case C::Text17: return explica(s, tx::t17::kExplicacion);
    case C::Text12:
        ocultar(s, {9});
        globoN(s, 10, tx::t12::kGlobo);
        ocultar(s, {11});
        explica(s, tx::t12::kExplicacionMouse);
        return reglaBootstrap(v, s, {10}, false);
    case C::Text13:
        ocultar(s, {10});
        globoN(s, 11, tx::t13::kGlobo);
        ocultar(s, {12});
        explica(s, tx::t13::kExplicacionMouse);
        return reglaBootstrap(v, s, {11}, false);
    case C::Text14: return globoExplicado(v, s, {11}, 12, tx::t14::kGlobo, tx::t14::kExplicacion, false);
    case C::Text2:
        ocultar(s, {14});
        globoN(s, 13, tx::t2::kGlobo);
        return reglaBootstrap(v, s, {13}, true);
    case C::Text5:
        ocultar(s, {13, 15});
        globoN(s, 14, tx::t5::kGlobo);
        return reglaBootstrap(v, s, {14}, true);
    case C::Text6:
        ocultar(s, {16, 14, 13});
        globoN(s, 15, tx::t6::kGlobo);
        return reglaBootstrap(v, s, {15}, true);
    case C::Text7:
        ocultar(s, {15});
        globoN(s, 16, tx::t7::kGlobo);
        return reglaBootstrap(v, s, {16}, true);
    default: return;
    }
}

// Reads the preset's inputs from the boxes through leerCajas.
DatosPreset datosPreset(const Superficie& s) { return leerCajas<DatosPreset>(s); }

void restaurar(Valores& v, const Superficie& s) {
    // Everything starts at zero, so a value whose source box is empty stays 0.
    v.ERes = v.ERL = v.RL = v.Rlac = v.RLw = v.Ic = 0;
    // The bias flag passed here is always false, whatever Picture1 or Picture10 hold.
    if (const auto r = FocoText12(s.valor(C::Text17), s.valor(C::Text9), s.texto(C::Text15), s.valor(C::Text8), false)) {
        v.RL = r->rl;
        v.RLw = r->rlw;
        v.Rlac = r->rlac;
    }
    if (s.valor(C::Text17) >= 0.001)
        if (const auto r = EnterText17(s.texto(C::Text17), 0, s.valor(C::Text8))) v.ERL = r->erl;
    // Later sources win. For example, with both Voltaje and Text19 filled, ERes is first set from
    // Voltaje and then replaced by ComprobarPreset's value.
    if (!s.texto(C::Voltaje).trimmed().isEmpty()) v.ERes = s.valor(C::Voltaje);
    if (!s.texto(C::Text19).trimmed().isEmpty()) {
        if (const auto r = ComprobarPreset(datosPreset(s))) {
            v.ERes = r->eres;
            v.RL = r->rl;
            v.Ic = r->ic;
        }
    } else if (!s.texto(C::Label24).trimmed().isEmpty()) {
        v.Ic = s.valor(C::Label24);
    }
}

} // namespace form2
