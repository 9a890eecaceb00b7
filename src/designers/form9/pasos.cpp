/*
 * Implements the phase-splitter's design steps: entrar, aceptar, salir and clic run on a box's
 * focus, Enter, exit and click, and sobre runs on hover. Each one dispatches on the control. The
 * circuit data boxes come first, in tab order. The supply box Text20 then switches them off, and
 * the chain continues through RL (Text15), Rb2 (Text16) and Rb1 (Text17). That last step works out
 * Zin, the coupling capacitors and the measured collector current. The calculations come from
 * pasos.h functions that return optionals, and an empty result leads to falla. Valores carries
 * working values between steps, and many steps read them back from the boxes first because the
 * user may have edited them.
 */
#include "designers/form9/pasos.h"

#include "designers/form9/textos.h"
#include "designers/framework/paso.h"
#include "platform/estilos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

namespace form9 {

namespace {

using C = Control;

const QString lf = QStringLiteral("\n");

QString plano(double x) { return plat::Texto(x); }
QString cuatro(double x) { return plat::Cuatro(x); }
QString entero(double x) { return plat::TextoEntero(x); }

// Writes the table hint for c into SSPanel2.
void pista(Superficie& s, C c) { disenos::ponerPista(s, tabla(), c, C::SSPanel2); }

// A value no step can work out: our message, and the focus to the box that
// must change, switched on again when the chain had switched it off.
void falla(Superficie& s, C culpable) { disenos::falla(s, mensajes::NoCalculable, culpable, false); }

// The clamp of a box from the control table, the box written as it says.
double recortarCaja(Superficie& s, C c) { return disenos::recortarCaja(s, tabla(), c).valor; }

void siguiente(Superficie& s, C c) { disenos::siguiente(s, c, false); }

// The circuit-data boxes the supply step switches off.
constexpr C kDatos[] = {C::Text12, C::Text5, C::Text6,  C::Text7,  C::Text1,  C::Text3,  C::Text4,
                        C::Text8,  C::Text9, C::Text13, C::Text11, C::Text14, C::Text10, C::Text2};

// ---------------------------------------------------------------- circuit data

void entrarText4(Valores& v, Superficie& s) {
    pista(s, C::Text4);
    s.mostrar(C::Label21, true);
    // QChar(10) is a line feed, so the tag falls to the fifth line of Label21's tall rectangle.
    s.ponerTexto(C::Label21, QString(4, QChar(10)) + QStringLiteral("               Rb2"));
    s.mostrar(C::Label20, true);
    s.ponerTexto(C::Label20, lf + QStringLiteral("      Res"));
    s.mostrar(C::SSPanel2, true);
    v.RgZin = 10;
}

// The Ein box's focus and click could not work Ein out: the Vg box opens.
void abrirVg(Superficie& s) {
    s.habilitar(C::Text11, true);
    s.foco(C::Text11);
}

void entrarText14(Valores& v, Superficie& s) {
    pista(s, C::Text14);
    v.Vg = s.valor(C::Text11);
    v.Eopp = s.valor(C::Text13);
    const auto ein = einDeEopp(v.Eopp, v.Vg);
    // If Ein cannot be derived from Eopp and Vg, the Vg box opens instead.
    if (!ein) return abrirVg(s);
    v.Ein = *ein;
    s.ponerTexto(C::Text14, plano(*ein));
}

void salirText14(Valores& v, Superficie& s) {
    const auto r = salirEin(s.valor(C::Text14), v.Eopp);
    if (!r) return falla(s, C::Text14);
    v.Ein = r->ein;
    s.ponerTexto(C::Text14, plano(r->ein));
    // salirEin may also correct Eopp, and if it does, Text13 is rewritten.
    if (r->eopp) s.ponerTexto(C::Text13, plano(*r->eopp));
}

void aceptarText5(Valores& v, Superficie& s) {
    const double x = s.valor(C::Text5);
    v.Eq = eqDeEopp(v.Eopp);
    v.EcMax = x;
    if (recortar(Caja::Text5, x).reemplazado) s.ponerTexto(C::Text5, plano(limite(Caja::Text5).reemplazo));
    // When Eq exceeds EcMax the step stops with focus on Text5, so the chain does not move on to
    // Text6.
    if (superaEcMax(v.Eq, x)) {
        s.mensaje(mensajes::EoppSuperaEcMax);
        s.foco(C::Text5);
        return;
    }
    siguiente(s, C::Text6);
}

void aceptarText6(Valores& v, Superficie& s) {
    v.IcMax = s.valor(C::Text6);
    v.QIc = s.valor(C::Text8);
    if (superaIcMax(v.QIc, v.IcMax)) {
        s.mensaje(mensajes::QicSuperaIcMax);
        s.foco(C::Text6);
        return;
    }
    siguiente(s, C::Text7);
}

// The least supply from the Eopp box; false when it cannot be shown.
bool tomarFuenteMinima(Valores& v, Superficie& s, FuenteMinima& f) {
    // Eopp is read from the box, and ERL, ERe, Eq and Emin are copied only when fuenteMinima
    // succeeds.
    v.Eopp = s.valor(C::Text13);
    const auto m = fuenteMinima(v.Eopp);
    if (!m) {
        falla(s, C::Text13);
        return false;
    }
    f = *m;
    v.ERL = f.ERL;
    v.ERe = f.ERe;
    v.Eq = f.Eq;
    v.Emin = f.Emin;
    return true;
}

void salirText7(Valores& v, Superficie& s) {
    v.Vbe = recortarCaja(s, C::Text7);
    FuenteMinima f;
    if (!tomarFuenteMinima(v, s, f)) return;
    s.mostrar(C::Label19, true);
    // Three lines: FuenteMinima1, Emin in volts, FuenteMinima2. lugar::label19 recognises the
    // first line to choose Label19's place.
    s.ponerTexto(C::Label19, textos::FuenteMinima1() + lf + cuatro(f.Emin) + QStringLiteral("   Volts") + lf +
                                 textos::FuenteMinima2());
    s.ponerTexto(C::Text20, cuatro(f.Emin));
}

// ---------------------------------------------------------------- supply and RL

void entrarText20(Valores& v, Superficie& s) {
    // Entering the supply box locks all 14 circuit-data boxes and hides the RL and Rb2 boxes.
    for (C c : kDatos) s.habilitar(c, false);
    pista(s, C::Text20);
    s.mostrar(C::Text15, false);
    s.mostrar(C::Text16, false);
    v.Es = s.valor(C::Text20);
    FuenteMinima f;
    if (!tomarFuenteMinima(v, s, f)) return;
    if (f.elevadaA4) {
        // The supply is raised to 4, and Emin is read back from the box so the two agree.
        s.ponerTexto(C::Text20, plano(4));
        v.Emin = s.valor(C::Text20);
    }
}

void abrirRL(Superficie& s) {
    s.mostrar(C::Text15, true);
    s.habilitar(C::Text15, true);
    s.foco(C::Text15);
}

void aceptarText20(Valores& v, Superficie& s) {
    const double es = s.valor(C::Text20);
    if (recortar(Caja::Text20, es).reemplazado) s.ponerTexto(C::Text20, plano(limite(Caja::Text20).reemplazo));
    const auto p = pasoFuente(es, s.valor(C::Text8), s.valor(C::Text13), s.valor(C::Text9));
    if (!p) return falla(s, C::Text20);
    v.QIc = p->QIc;
    v.Es = p->Es;
    v.Eopp = p->Eopp;
    v.Eq = p->Eq;
    v.ERL = p->ERL;
    // ERe takes ERL because RL and Res are equal in this circuit.
    v.ERe = p->ERL;
    v.RL = p->RLohm;
    v.RLwOhm = p->RLwOhm;
    // When the supply is low, answering yes returns to Text20 to raise it. Answering no with a
    // negative result returns too, with a message. Otherwise Label19 gives RL in four digits with
    // the commercial-value advice, and the RL box opens.
    if (p->baja) {
        if (s.mensaje(mensajes::FuenteBaja) == plat::vbYes) {
            s.mostrar(C::Label19, true);
            s.foco(C::Text20);
            return;
        }
        if (p->negativa) {
            s.mensaje(mensajes::FuenteInsuficiente);
            s.foco(C::Text20);
            return;
        }
        s.mostrar(C::Label19, true);
        s.ponerTexto(C::Label19, QStringLiteral("RL = ") + cuatro(p->RLohm / 1000) + textos::RLComercial());
        return abrirRL(s);
    }
    s.mostrar(C::Label19, true);
    // RLohm is in ohms, so dividing by 1000 gives kOhm. Label20 shows Res equal to RL.
    s.ponerTexto(C::Label19, QStringLiteral("RL= ") + entero(p->RLohm / 1000) + QStringLiteral("  Kohm"));
    s.ponerTexto(C::Label20, QStringLiteral("Res= ") + entero(p->RLohm / 1000) + QStringLiteral("  Kohm"));
    s.mostrar(C::Label20, true);
    abrirRL(s);
}

void entrarText15(Valores& v, Superficie& s) {
    if (const auto rl = rlPropuesta(v.ERL, v.QIc)) {
        // v.RL stores the proposal times 1000, while the box shows it as proposed.
        v.RL = *rl * 1000;
        s.ponerTexto(C::Text15, cuatro(*rl));
    }
    pista(s, C::Text15);
}

void aceptarText15(Superficie& s) {
    s.mostrar(C::Label19, true);
    s.mostrar(C::Label20, true);
    // Res is copied as the RL box's text.
    s.ponerTexto(C::Label20, QStringLiteral("Res = ") + s.texto(C::Text15) + QStringLiteral(" Kohm"));
    s.mostrar(C::Text16, true);
    s.habilitar(C::Text16, true);
    s.foco(C::Text16);
    s.mostrar(C::Label21, true);
}

// Leaving the RL box: each action that cannot be carried out sends the focus
// to the supply box and the step goes on with the next one.
void salirText15(Valores& v, Superficie& s) {
    for (C c : {C::Text16, C::Label22, C::Label23}) s.mostrar(c, true);
    v.Eopp = s.valor(C::Text13);
    v.QIc = s.valor(C::Text8);
    const PasoRL p = pasoRL(s.valor(C::Text15), v.QIc, v.Eopp);
    s.ponerTexto(C::Text15, plano(p.rl.valor));
    v.RL = p.rl.valor;
    v.Res = p.rl.valor;
    // ERl is shown only if cuatroEnRango produces text; otherwise focus goes to the supply box.
    // The step does not return on any of these branches.
    const auto erl = p.ERL ? cuatroEnRango(*p.ERL) : std::nullopt;
    if (erl) {
        v.ERL = *p.ERL;
        s.ponerTexto(C::Label22, QStringLiteral("ERl = ") + *erl + QStringLiteral(" Volts"));
    } else {
        s.foco(C::Text20);
    }
    if (p.erlInsuficiente) {
        s.mensaje(mensajes::ERLInsuficiente);
        s.foco(C::Text15);
    }
    if (erl) s.ponerTexto(C::Voltaje, *erl);
    if (const auto eq = cuatroEnRango(v.Eq))
        s.ponerTexto(C::Label23, QStringLiteral("Eq =") + *eq + QStringLiteral(" Volts"));
    else
        s.foco(C::Text20);
    if (p.Es) {
        v.Es = *p.Es;
        s.ponerTexto(C::Text20, plano(*p.Es));
    } else {
        s.foco(C::Text20);
    }
    if (p.rlComprobada)
        s.ponerTexto(C::Label19, QStringLiteral("RL=") + cuatro(*p.rlComprobada) + QStringLiteral(" Kohm"));
    else
        s.foco(C::Text20);
    // The panel offers two choices: Command1 runs continuar and Command2 runs cambiarEopp.
    if (p.panelBajaVce) {
        s.mostrar(C::Frame1, true);
        s.ponerTexto(C::Frame1, textos::PanelBajaVce());
        s.mostrar(C::Command1, true);
        s.ponerTexto(C::Command1, textos::Continuar());
        s.mostrar(C::Command2, true);
        s.ponerTexto(C::Command2, textos::CambiarEopp());
        s.mostrar(C::Shape5, true);
    }
}

// ---------------------------------------------------------------- base divider

// Rb2 proposed from S, the stored RL and RLw into Label21 (whole) and the box.
bool proponerRb2(Valores& v, Superficie& s, const QString& segundaLinea) {
    // S and RLw come from their boxes, while RL is the stored value. The second line is empty on
    // entry to Text16 and carries the commercial-value advice when it comes from continuar.
    v.S = s.valor(C::Text10);
    v.RLw = s.valor(C::Text9);
    const auto rb2 = rb2Propuesta(v.S, v.RL, v.RLw);
    if (!rb2) {
        falla(s, C::Text16);
        return false;
    }
    v.Rb2 = *rb2;
    s.mostrar(C::Label21, true);
    s.ponerTexto(C::Label21, QStringLiteral("Rb2 =") + entero(*rb2) + QStringLiteral(" Kohm") + segundaLinea);
    s.ponerTexto(C::Text16, cuatro(*rb2));
    return true;
}

void entrarText16(Valores& v, Superficie& s) {
    // Once Rb2 is reached, the RL and supply boxes are locked.
    s.habilitar(C::Text15, false);
    s.habilitar(C::Text20, false);
    proponerRb2(v, s, QString());
    pista(s, C::Text16);
}

void aceptarText16(Valores& v, Superficie& s) {
    s.mostrar(C::Label21, true);
    v.Rb2 = s.valor(C::Text16);
    // The text ends in " K", which lugar::label21 reads to move Label21 to top 4560.
    if (const auto t = cuatroEnRango(v.Rb2)) s.ponerTexto(C::Label21, QStringLiteral("Rb2 = ") + *t + QStringLiteral(" K"));
    s.mostrar(C::Label24, true);
    s.mostrar(C::Text17, true);
    s.habilitar(C::Text17, true);
    s.foco(C::Text17);
}

void salirText16(Valores& v, Superficie& s) {
    const auto r = rb2AlSalir(s.valor(C::Text16), v.S, v.RL, v.RLw);
    if (!r) return falla(s, C::Text16);
    v.Rb2 = r->valor;
    if (r->reemplazado) {
        s.ponerTexto(C::Label21, QStringLiteral("Rb2 = ") + cuatro(r->valor) + QStringLiteral(" K"));
        s.ponerTexto(C::Text16, plano(r->valor));
    }
    // The divider is worked out from the current Rb2, Beta, RL/Res, Eopp, Qic and Vbe boxes. The
    // stored values are updated only after it succeeds.
    const auto d = divisorBase(v.Rb2, s.valor(C::Text2), s.valor(C::Text15), s.valor(C::Text13), s.valor(C::Text8),
                               s.valor(C::Text7));
    if (!d) return falla(s, C::Text16);
    v.Beta = s.valor(C::Text2);
    v.Res = s.valor(C::Text15);
    v.BetaRes = d->BetaRes;
    v.ZinDivisor = d->Zin;
    v.Eopp = s.valor(C::Text13);
    v.Eq = d->Eq;
    v.QIc = s.valor(C::Text8);
    v.RL = v.Res;
    v.ERL = d->ERL;
    v.Vbe = s.valor(C::Text7);
    v.VRb1 = d->VRb1;
    v.Rb1 = d->Rb1;
    s.ponerTexto(C::Label24,
                 QStringLiteral("Rb1 = ") + entero(d->Rb1) + QStringLiteral(" Kohm") + lf + textos::ValorComercialRb1());
    s.ponerTexto(C::Text17, plano(d->Rb1));
}

void entrarText17(Valores& v, Superficie& s) {
    v.Res = s.valor(C::Text15);
    v.Rb2 = s.valor(C::Text16);
    // The stability obtained is written in plain form into the S box.
    if (const auto st = estabilidadObtenida(v.Rb2, v.Res)) s.ponerTexto(C::Text10, plano(*st));
    // Entering Rb1 hides the low-voltage panel and reopens only the generator box.
    for (C c : {C::Command1, C::Command2, C::Frame1, C::Shape5}) s.mostrar(c, false);
    s.habilitar(C::Text4, true);
    pista(s, C::Text17);
}

void aceptarText17(Valores& v, Superficie& s) {
    const auto r = rb1AlAceptar(s.valor(C::Text17), v.ZinDivisor, v.VRb1, v.ERL, v.Vbe);
    if (!r) return falla(s, C::Text17);
    if (r->reemplazado) s.ponerTexto(C::Text17, plano(r->valor));
    // The panel text is replaced, which ends the step hints for this stage.
    s.ponerTexto(C::SSPanel2, textos::Rb1Aceptado());
    s.mostrar(C::Label32, true);
    v.Rb1 = r->valor;
    s.ponerTexto(C::Label24, QStringLiteral("Rb1 = ") + plano(v.Rb1) + QStringLiteral(" Kohm"));
    s.mostrar(C::Text17, true);
    v.Rb2 = s.valor(C::Text16);
    v.Beta = s.valor(C::Text2);
    v.Res = s.valor(C::Text15);
    v.Fo = s.valor(C::Text12);
    v.RLw = s.valor(C::Text9);
    // acoplamiento gives Zin, C1 and C2 from Rb2, Beta, Res, fo and RLw.
    const auto a = acoplamiento(v.Rb2, v.Beta, v.Res, v.Fo, v.RLw);
    if (!a) return falla(s, C::Text17);
    v.BetaRes = a->BetaRes;
    v.RgZin = a->Zin;
    v.C1 = a->C1;
    v.C2 = a->C2;
    s.mostrar(C::Label25, true);
    s.ponerTexto(C::Label25, QStringLiteral("Zin=") + entero(a->Zin) + QStringLiteral(" K"));
    s.ponerTexto(C::Label26, cuatro(1000 * a->C1) + QStringLiteral(" mF"));
    s.ponerTexto(C::Label27, cuatro(1000 * a->C2) + QStringLiteral(" mF"));
    // Label28, the emitter-side C3, shows C2's value, and each capacitor is multiplied by 1000 for
    // display.
    s.ponerTexto(C::Label28, cuatro(1000 * a->C2) + QStringLiteral(" mF"));
    // The green light appears, so the analysis sheet can now be opened.
    s.mostrar(C::Picture2, true);
    s.mostrar(C::Picture1, false);
    const auto i = corrienteObtenida(s.valor(C::Text20), s.valor(C::Text8), v.Res, v.Rb1, v.Rb2, v.Beta);
    if (!i) return falla(s, C::Text17);
    v.Es = s.valor(C::Text20);
    v.QIc = s.valor(C::Text8);
    v.ERL = i->ERL;
    v.VRb1 = i->VRb1;
    v.IRb1 = i->IRb1;
    v.IRb2 = i->IRb2;
    v.IB = i->IB;
    v.IC = i->IC;
    s.mostrar(C::Text18, true);
    s.ponerTexto(C::Text18, cuatro(i->IC) + QStringLiteral(" mA"));
    // If the current obtained falls outside the band around Qic, a message asks for an Rb1
    // adjustment and focus returns to the preset box.
    if (fueraDeBanda(i->IC, v.QIc)) {
        s.mensaje(mensajes::AjusteRb1);
        s.foco(C::Text17);
    }
}

// The stored value a box's focus or click sets.
double* guardado(Valores& v, C c) {
    // The Valores field a plain box fills. Boxes not listed return nullptr, and entrar and clic
    // then leave them alone.
    switch (c) {
    case C::Text4: return &v.RgZin;
    case C::Text8: return &v.QIc;
    case C::Text9: return &v.RLw;
    case C::Text13: return &v.Eopp;
    case C::Text14: return &v.Ein;
    case C::Text11: return &v.Vg;
    case C::Text10: return &v.S;
    case C::Text2: return &v.Beta;
    case C::Text12: return &v.Fo;
    case C::Text5: return &v.EcMax;
    case C::Text6: return &v.IcMax;
    case C::Text7: return &v.Vbe;
    default: return nullptr;
    }
}

// The default a click puts into a box.
std::optional<double> predeterminado(C c) {
    // Text14 has no default because clic derives Ein itself. Text1, Text3 and the late boxes get
    // nothing from a click.
    switch (c) {
    case C::Text4: return 10;
    case C::Text8: return 1;
    case C::Text9: return 10;
    case C::Text13: return 5;
    case C::Text11: return 1;
    case C::Text10: return 10;
    case C::Text2: return 100;
    case C::Text12: return 20;
    case C::Text5: return 30;
    case C::Text6: return 100;
    case C::Text7: return 0.6;
    default: return std::nullopt;
    }
}

} // namespace

// ---------------------------------------------------------------- runners

void entrar(C c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text4: return entrarText4(v, s);
    case C::Text14: return entrarText14(v, s);
    // Vg is stored without writing a hint.
    case C::Text11: v.Vg = s.valor(c); return;
    case C::Text20: return entrarText20(v, s);
    case C::Text15: return entrarText15(v, s);
    case C::Text16: return entrarText16(v, s);
    case C::Text17: return entrarText17(v, s);
    default: break;
    }
    // For every other box that has a stored field, its hint is shown and the value is taken from
    // the box.
    if (double* g = guardado(v, c)) {
        pista(s, c);
        *g = s.valor(c);
    }
}

void aceptar(C c, Valores& v, Superficie& s) {
    // Text18, Text1, Text3 and every control ordered after Text20 in Control ignore Enter.
    if (c == C::Text18 || c == C::Text1 || c == C::Text3 || c > C::Text20) return;
    // An empty box shows CifraVacia and stops here.
    if (disenos::vacioAlAceptar(s, c, mensajes::CifraVacia)) return;
    switch (c) {
    case C::Text4:
        // If Text8 is still enabled, the data entry is in progress. Otherwise the supply step has
        // locked it, and Enter on the generator box leads straight to Rb1 with the late boxes
        // shown.
        if (s.habilitado(C::Text8)) {
            s.foco(C::Text8);
        } else {
            s.mostrar(C::Text17, true);
            siguiente(s, C::Text17);
            s.mostrar(C::Text16, true);
            s.mostrar(C::Text15, true);
        }
        return;
    case C::Text8: return siguiente(s, C::Text9);
    case C::Text9: {
        // The RLw value with "K" on a second line goes onto both load labels.
        const QString rlw = s.texto(C::Text9) + lf + QStringLiteral("K");
        for (C l : {C::Label30, C::Label31}) {
            s.mostrar(l, true);
            s.ponerTexto(l, rlw);
        }
        return siguiente(s, C::Text13);
    }
    case C::Text13: return siguiente(s, C::Text14);
    case C::Text14: return siguiente(s, C::Text10);
    // Vg is reset to 1 with a message, and focus returns to Ein.
    case C::Text11:
        s.mensaje(mensajes::GananciaUnitaria);
        s.ponerTexto(C::Text11, QStringLiteral("1"));
        s.foco(C::Text14);
        return;
    case C::Text10: return siguiente(s, C::Text2);
    case C::Text2: return siguiente(s, C::Text12);
    case C::Text12: return siguiente(s, C::Text5);
    case C::Text5: return aceptarText5(v, s);
    case C::Text6: return aceptarText6(v, s);
    case C::Text7: return siguiente(s, C::Text20);
    case C::Text20: return aceptarText20(v, s);
    case C::Text15: return aceptarText15(s);
    case C::Text16: return aceptarText16(v, s);
    case C::Text17: return aceptarText17(v, s);
    default: return;
    }
}

void salir(C c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text4: v.RgZin = recortarCaja(s, c); return;
    case C::Text8: v.QIc = recortarCaja(s, c); return;
    case C::Text9: v.RLw = recortarCaja(s, c); return;
    case C::Text13:
        // Leaving Eopp resets Vg to 1 before Eopp is clamped.
        s.ponerTexto(C::Text11, QStringLiteral("1"));
        v.Eopp = recortarCaja(s, c);
        return;
    case C::Text14: return salirText14(v, s);
    case C::Text10: v.S = recortarCaja(s, c); return;
    case C::Text2: v.Beta = recortarCaja(s, c); return;
    case C::Text12: v.Fo = recortarCaja(s, c); return;
    case C::Text6: v.IcMax = recortarCaja(s, c); return;
    case C::Text7: return salirText7(v, s);
    case C::Text15: return salirText15(v, s);
    case C::Text16: return salirText16(v, s);
    default: return;
    }
}

void clic(C c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text14: {
        // Ein is worked out from the Eopp and Vg texts; if that fails, the Vg box opens.
        const auto ein = einAlClic(s.texto(C::Text13), s.texto(C::Text11));
        if (!ein) return abrirVg(s);
        v.Ein = *ein;
        s.ponerTexto(C::Text14, plano(*ein));
        return;
    }
    case C::Text20:
        // Clicking the supply box hides Res and the RL and Rb2 boxes until the supply is accepted
        // again.
        s.mostrar(C::Label20, false);
        s.mostrar(C::Text16, false);
        s.mostrar(C::Text15, false);
        return;
    default: break;
    }
    const auto d = predeterminado(c);
    double* g = guardado(v, c);
    // Example: clicking Text7 writes 0.6 into the box and into v.Vbe. A box with no default or no
    // field is left untouched.
    if (!d || !g) return;
    s.ponerTexto(c, plano(*d));
    *g = *d;
}

void sobre(C c, Superficie& s, const QString& ahora) {
    switch (c) {
    case C::Cantidad_:
        s.mostrar(C::Label29, false);
        s.ponerTexto(C::SSPanel2, textos::Minimizar());
        return;
    case C::Image1: s.ponerTexto(C::SSPanel2, textos::Minimizar()); return;
    case C::Image8:
    case C::Image9:
        // Only this case uses ahora: the timestamp goes after the clones text.
        s.ponerTexto(C::Label29, textos::RotuloClones());
        s.ponerTexto(C::SSPanel2, textos::Clones() + ahora);
        return;
    case C::Picture2:
        s.mostrar(C::Label29, true);
        s.ponerTexto(C::Label29, textos::RotuloAnalisis());
        return;
    default: break;
    }
    if (const TextoIcono* t = textoIcono(c)) {
        s.mostrar(C::Label29, true);
        s.ponerTexto(C::SSPanel2, t->titulo() + lf + t->texto());
        s.ponerTexto(C::Label29, t->nombre() + lf + QStringLiteral("Click"));
        return;
    }
    // Vg and the measured current have no hover hint.
    if (c == C::Text11 || c == C::Text18) return;
    if (const auto t = tabla().sobre(c)) s.ponerTexto(C::SSPanel2, (*t)());
}

void continuar(Valores& v, Superficie& s) {
    // The panel is hidden and Rb2 is proposed along with the advice line. If the proposal fails,
    // falla has already moved the focus, so nothing further happens.
    for (C c : {C::Command1, C::Command2, C::Frame1, C::Shape5}) s.mostrar(c, false);
    pista(s, C::Text16);
    if (!proponerRb2(v, s, lf + textos::ValorComercialRb2())) return;
    s.mostrar(C::Text16, true);
    s.foco(C::Text16);
    s.habilitar(C::Text15, false);
    s.habilitar(C::Text20, false);
}

void cambiarEopp(Superficie& s) {
    for (C c : {C::Command1, C::Command2, C::Frame1, C::Shape5}) s.mostrar(c, false);
    // Returns to the Eopp box to enter a new output swing.
    siguiente(s, C::Text13);
}

std::optional<HojaAnalisis> hojaAnalisis(Valores& v, const Superficie& s) {
    // analizarTextos reads the six boxes' texts. If any of them does not give a number, nothing is
    // stored and the sheet stays closed.
    const auto a = analizarTextos(s.texto(C::Text16), s.texto(C::Text2), s.texto(C::Text15), s.texto(C::Text4),
                                  s.texto(C::Text13), s.texto(C::Text9));
    if (!a) return std::nullopt;
    v.Rb2 = s.valor(C::Text16);
    v.Beta = s.valor(C::Text2);
    v.Res = s.valor(C::Text15);
    v.BetaRes = v.Beta * v.Res;
    v.RgZin = a->Zin;
    v.RLw = s.valor(C::Text9);
    v.Eopp = s.valor(C::Text13);
    // Pout is converted to microwatts and written as a whole number. The text chosen depends on
    // whether Zin exceeds Rg.
    const QString pout = entero(microvatios(a->Pout));
    namespace hoja = disenos::comun::analisis;
    if (a->zinMayorQueRg) return HojaAnalisis{hoja::zinAlta(pout, plat::IdiomaIngles), true};
    return HojaAnalisis{
        hoja::zinBaja(pout, cuatro(microvatios(a->Pg)), entero(microvatios(a->Pin)), plat::IdiomaIngles), false};
}

void restaurar(Valores& v, const Superficie& s) {
    using V = Valores;
    // Every field is reset before 16 of them are read from their boxes. Res has no box, so it
    // takes RL.
    v = Valores{};
    disenos::leerDeCajas(v, s, {{&V::RgZin, C::Text4}, {&V::QIc, C::Text8}, {&V::RLw, C::Text9}, {&V::Eopp, C::Text13},
                                {&V::Vg, C::Text11}, {&V::Ein, C::Text14}, {&V::S, C::Text10}, {&V::Beta, C::Text2},
                                {&V::Fo, C::Text12}, {&V::EcMax, C::Text5}, {&V::IcMax, C::Text6}, {&V::Vbe, C::Text7},
                                {&V::Es, C::Text20}, {&V::RL, C::Text15}, {&V::Rb2, C::Text16}, {&V::Rb1, C::Text17}});
    v.Res = v.RL;
}

std::optional<disenos::Lugar> lugar::label19(const QString& texto) {
    // Matches the supply text in either language, or any text starting with "RL"; each RL form
    // written by the supply and RL steps does. Any other text returns nullopt.
    if (texto.startsWith(textos::FuenteMinima1.es) || texto.startsWith(textos::FuenteMinima1.en)) return Label19Fuente;
    if (texto.startsWith(QStringLiteral("RL"))) return Label19RL;
    return std::nullopt;
}

std::optional<disenos::Lugar> lugar::label21(const QString& texto) {
    // Only texts ending in " K", written when Rb2 is accepted or replaced, move Label21. Only its
    // top is set, 4560, matching Label21Rb2.
    if (!texto.endsWith(QStringLiteral(" K"))) return std::nullopt;
    return disenos::Lugar{.top = 4560};
}

} // namespace form9
