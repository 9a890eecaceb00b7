/*
 * Runs the design steps of the simple differential-pair window, through Superficie and the shared
 * Valores: entering, Enter, leaving, clicking and hovering each data box. entrar paints the box,
 * puts its default in and runs the box's extras. aceptar only moves focus along a fixed chain.
 * salir first handles an empty box through salirVacia, then marks the box accepted and recomputes
 * through pasoVj, pasoEbias, pasoRes, pasoRL or pasoEs. Each of these returns a record whose
 * salida picks between a message with focus sent back, or writing results into labels and moving
 * on. Later steps read values earlier steps stored in Valores (ERes, RLcalc, Esmin, Res, re, Beta,
 * RLw), and each defaults to 0 when its step never ran.
 */
#include "designers/form3/pasos.h"

#include "designers/form3/textos.h"
#include "designers/framework/paso.h"
#include "platform/numeros.h"

namespace form3 {

namespace {

using C = Control;

const QString lf = QStringLiteral("\n");

// Three number formats (full, four-figure and integer). Each label keeps the format it always
// uses.
QString pleno(double x) { return plat::Texto(x); }
QString cuatro(double x) { return plat::Cuatro(x); }
QString entero(double x) { return plat::TextoEntero(x); }

// A value no box can show: our message, the focus stays in the box left.
void falla(Superficie& s, C culpable) { disenos::falla(s, mensajes::NoCalculable, culpable, false); }

// The clamp of a box from the control table; the box always rewritten.
double recortarCaja(Superficie& s, C c) { return disenos::recortarCaja(s, tabla(), c).valor; }

void siguiente(Superficie& s, C c) { disenos::siguiente(s, c, true); }

// The instruction line is made visible before its text is written.
void instruccion(Superficie& s, const QString& t) {
    s.mostrar(C::SSPanel1, true);
    s.ponerTexto(C::SSPanel1, t);
}

// Ein could not be derived: the design starts again at the first box.
void reiniciar(Superficie& s) {
    s.mensaje(mensajes::Reinicio);
    s.foco(C::Text1);
}

// Ein from the Eopp and Vg boxes into Text15. False on failure (message
// and the focus to Text1); Ein keeps a quotient the box could not show.
bool derivarEin(Valores& v, Superficie& s) {
    // Vg and Eopp are stored before the derivation, so they stay stored even when it fails.
    v.Vg = s.valor(C::Text12);
    v.Eopp = s.valor(C::Text14);
    const auto ein = einDeEopp(*v.Eopp, *v.Vg);
    // A quotient is formatted only when one was derived. A missing quotient and a quotient f4
    // cannot show both count as failure.
    const auto t = ein ? f4(*ein) : std::nullopt;
    if (ein) v.Ein = *ein;
    if (!t) {
        reiniciar(s);
        return false;
    }
    s.ponerTexto(C::Text15, *t);
    return true;
}

// The boxes Text9's focus switches off: the chain must be walked again.
constexpr C kTrasQic[] = {C::Text10, C::Text11, C::Text12, C::Text13, C::Text14,
                          C::Text15, C::Text2,  C::Text3,  C::Text4,  C::Text5};

// For example, rl 2.2 and erl 5 give "Rl= " with the full 2.2, then " K", a line break, " ERl = ",
// the four-figure 5, and " Volts".
QString captionRL(double rl, double erl) {
    return QStringLiteral("Rl= ") + pleno(rl) + QStringLiteral(" K") + lf + QStringLiteral(" ERl = ") +
           cuatro(erl) + QStringLiteral(" Volts");
}

// ---------------------------------------------------------------- entering

void entrarText8(Superficie& s) {
    // Ebias decides everything after it, so the Res, RL and Es boxes are disabled on entering it.
    for (C c : {C::Text16, C::Text17, C::Text18}) s.habilitar(c, false);
}

void entrarText17(Superficie& s) {
    s.mostrar(C::Label44, true);
    instruccion(s, textos::SeguirFlujo());
}

// value_or(0) shows zeros in the caption until salirText17 has stored RL and ERl.
void entrarText18(const Valores& v, Superficie& s) {
    s.mostrar(C::Text21, false);
    s.mostrar(C::Label30, true);
    s.ponerTexto(C::Label30, captionRL(v.RL.value_or(0), v.ERL.value_or(0)));
}

// The box's own focus step, after its default.
void entrarPropio(C c, Valores& v, Superficie& s) {
    // Text15 derives Ein on every entry. Text5 stores Beta as it stands on entry and again,
    // clamped, on leaving.
    switch (c) {
    case C::Text1: instruccion(s, textos::Predeterminados()); return;
    case C::Text9:
        for (C x : kTrasQic) s.habilitar(x, false);
        return;
    case C::Text15: derivarEin(v, s); return;
    case C::Text5: v.Beta = s.valor(c); return;
    case C::Text8: entrarText8(s); return;
    case C::Text16: instruccion(s, textos::ValorEnKohms()); return;
    case C::Text17: entrarText17(s); return;
    case C::Text18: entrarText18(v, s); return;
    default: return;
    }
}

// GotFocus as a step calls it: white, the default when empty, its extras.
void enfocada(C c, Valores& v, Superficie& s) {
    // Text6 is refilled with the ambient temperature on every entry, before the empty check below.
    if (c == C::Text6) s.ponerTexto(c, textoTemperatura(s.temperaturaAmbiente()));
    s.fondo(c, Fondo::Enfocada);
    if (s.texto(c).isEmpty())
        if (const char* d = fila(*caja(c)).alEntrar) s.ponerTexto(c, QString::fromUtf8(d));
    entrarPropio(c, v, s);
}

// ---------------------------------------------------------------- leaving

// The outcome that leaves no current to size the load for.
void corrienteInsuficiente(Superficie& s) {
    // No current is left to size the load for, so the RL box is disabled and hidden and focus goes
    // back to the current box.
    s.habilitar(C::Text17, false);
    s.mostrar(C::Text17, false);
    s.mensaje(mensajes::CorrienteInsuficiente);
    s.foco(C::Text9);
}

void salirText4(Valores& v, Superficie& s) {
    // Vj is clamped and written back before anything else. The four later boxes are enabled even
    // when pasoVj then fails.
    const double vj = recortarVj(s.valor(C::Text4));
    s.ponerTexto(C::Text4, pleno(vj));
    for (C c : {C::Text8, C::Text16, C::Text17, C::Text18}) s.habilitar(c, true);
    // pasoVj reads the Qic percentage, temperature and ΔVbe boxes, not Vj.
    const auto p = pasoVj(s.valor(C::Text1), s.valor(C::Text6), s.valor(C::Text7));
    if (!p) return falla(s, C::Text4);
    v.dQic = p->dQic;
    v.Tamb = p->Tamb;
    v.dVbe = p->dVbe;
    v.ERes = p->ERes;
    s.mostrar(C::Text8, true);
    s.ponerTexto(C::Text8, cuatro(p->propuesta));
    entrarText8(s);
    s.foco(C::Text8);
    instruccion(s, textos::FuenteMinima1() + cuatro(p->propuesta) + textos::FuenteMinima2());
}

void salirText8(Valores& v, Superficie& s) {
    // ERes is 0 when Text4 was never left.
    const PasoEbias p = pasoEbias(s.valor(C::Text8), v.ERes.value_or(0), s.valor(C::Text9));
    if (p.advertencia) s.mensaje(mensajes::Estabilidad);
    // Ebias and QIc are written and stored before salida is checked, so every outcome keeps them.
    s.ponerTexto(C::Text8, pleno(p.Ebias));
    s.mostrar(C::Text8, true);
    v.Ebias = p.Ebias;
    v.QIc = p.QIc;
    if (p.salida == Salida::CorrienteInsuficiente) return corrienteInsuficiente(s);
    if (p.salida != Salida::Ok) return falla(s, C::Text8);
    v.Res = p.Res;
    s.mostrar(C::Label28, true);
    s.ponerTexto(C::Label28, textos::ResValor1() + cuatro(p.Res) + textos::ResValor2());
    s.mostrar(C::Text16, true);
    s.ponerTexto(C::Text16, cuatro(p.Res));
    siguiente(s, C::Text16);
}

void salirText16(Valores& v, Superficie& s) {
    // Vg comes from Valores, set by derivarEin or by leaving Text15, and is 0 before either runs.
    const PasoRes p = pasoRes(s.valor(C::Text16), s.valor(C::Text8), s.valor(C::Text4), s.valor(C::Text3),
                              s.valor(C::Text10), v.Vg.value_or(0));
    s.ponerTexto(C::Text16, pleno(p.Res));
    v.Res = p.Res;
    v.Ebias = p.Ebias;
    v.Vj = p.Vj;
    if (p.salida == Salida::FueraDeRango) return falla(s, C::Text16);
    if (p.salida == Salida::CorrienteInsuficiente && p.re == 0) return corrienteInsuficiente(s);
    v.IT = p.IT;
    v.re = p.re;
    v.ERes = p.ERes;
    s.mostrar(C::Label22, true);
    s.ponerTexto(C::Label22, QStringLiteral("r'e = ") + entero(p.re) + QStringLiteral(" ohms"));
    s.ponerTexto(C::Label28, QStringLiteral("Res: ") + pleno(p.Res) + QStringLiteral("  K") + lf +
                                 QStringLiteral("ERes: ") + pleno(p.ERes) + QStringLiteral(" V"));
    // Text9 gets half of the IT value pasoRes returns. An IT of 4 writes 2.
    s.ponerTexto(C::Text9, cuatro(p.IT / 2));
    v.QIc = p.QIc;
    v.IcMax = p.IcMax;
    // Past the forty-percent limit, focus goes to Text3 instead of the current box.
    if (p.salida == Salida::Cuarenta) {
        s.mensaje(mensajes::Cuarenta);
        s.foco(C::Text3);
        return;
    }
    v.RLw = p.RLw;
    v.RLac = p.RLac;
    if (p.salida == Salida::CorrienteInsuficiente) return corrienteInsuficiente(s);
    v.RLcalc = p.RLcalc;
    s.mostrar(C::Label29, true);
    s.ponerTexto(C::Label29, QStringLiteral("Rlac = ") + entero(p.RLac) + QStringLiteral(" ohms"));
    s.mostrar(C::Label30, true);
    // RLcalc is divided by 1000 for the K caption and the box, so 4700 shows as 4.7.
    s.ponerTexto(C::Label30, QStringLiteral("RL=") + cuatro(p.RLcalc / 1000) + QStringLiteral(" K ") + lf +
                                 textos::ColocarComercial());
    s.ponerTexto(C::Text17, cuatro(p.RLcalc / 1000));
    siguiente(s, C::Text17);
}

void salirText17(Valores& v, Superficie& s) {
    const PasoRL p = pasoRL(s.valor(C::Text17), v.RLcalc.value_or(0), s.valor(C::Text9), s.valor(C::Text14));
    if (p.salida == Salida::FueraDeRango) return falla(s, C::Text17);
    s.ponerTexto(C::Text17, pleno(p.RL));
    v.RL = p.RL;
    v.IT = p.IT;
    v.ERL = p.ERL;
    v.Eopp = p.Eopp;
    if (p.salida == Salida::CorrienteInsuficiente) return corrienteInsuficiente(s);
    s.ponerTexto(C::Label30, captionRL(p.RL, p.ERL));
    // When ERl is too low, the supply box stays hidden, and Text17 gets the suggested integer RL
    // with the focus back on it.
    if (p.salida == Salida::ErlBajo) {
        // Enter showed the supply box; it does not appear until RL passes.
        s.habilitar(C::Text18, false);
        s.mostrar(C::Text18, false);
        s.mensaje(mensajes::ErlBajo);
        s.ponerTexto(C::Text17, entero(p.sugerido));
        s.foco(C::Text17);
        return;
    }
    v.EQmin = p.EQmin;
    v.Esmin = p.Esmin;
    s.mostrar(C::Label31, true);
    s.ponerTexto(C::Label31, textos::EsMinima1() + cuatro(p.Esmin) + QStringLiteral(" V"));
    s.mostrar(C::Text18, true);
    // The order is: show, caption, enable, focus. Esmin is written last, after the focus moves.
    entrarText18(v, s);
    s.habilitar(C::Text18, true);
    s.foco(C::Text18);
    s.ponerTexto(C::Text18, cuatro(p.Esmin));
}

void salirText18(Valores& v, Superficie& s) {
    // The values stored by earlier steps, each 0 when its step never ran.
    const Almacenados a{v.Res.value_or(0), v.re.value_or(0), v.Beta.value_or(0), v.RLw.value_or(0)};
    const PasoEs p = pasoEs(s.valor(C::Text18), v.Esmin.value_or(0), s.valor(C::Text17), s.valor(C::Text9),
                            s.valor(C::Text2), s.valor(C::Text14), s.valor(C::Text11), s.valor(C::Text13), a);
    s.mostrar(C::Label44, false);
    if (p.salida == Salida::FueraDeRango) return falla(s, C::Text18);
    v.RL = p.RL;
    v.IT = p.IT;
    v.ERL = p.ERL;
    s.ponerTexto(C::Text18, pleno(p.Es));
    v.Es = p.Es;
    v.EcMax = p.EcMax;
    v.EQ = p.EQ;
    // When Ec max is exceeded, the step moves on to the Ec max box Text2 instead of finishing.
    if (p.salida == Salida::EcMaxSuperada) {
        s.mensaje(mensajes::EcMax);
        siguiente(s, C::Text2);
        return;
    }
    const QString eq = cuatro(p.EQ) + QStringLiteral("   V ");
    s.mostrar(C::Label32, true);
    s.ponerTexto(C::Label32, QStringLiteral("EQ1=  ") + eq);
    s.mostrar(C::Label35, true);
    s.ponerTexto(C::Label35, QStringLiteral("EQ2=  ") + eq);
    v.Eopp = p.Eopp;
    v.EQmin = p.EQmin;
    v.Esmin = p.Esmin;
    s.ponerTexto(C::Label31, textos::TensionMinima() + pleno(p.Esmin) + QStringLiteral(" V"));
    // Below the minimum, Text18 is reset to the minimum supply and the step moves on from Text18.
    if (p.salida == Salida::BajoMinimo) {
        s.mensaje(mensajes::BajoMinimo);
        s.ponerTexto(C::Text18, pleno(p.Esmin));
        siguiente(s, C::Text18);
        return;
    }
    // completo is read only after the FueraDeRango, EcMaxSuperada and BajoMinimo outcomes have
    // returned.
    const Completo& c = *p.completo;
    const QString rl = QStringLiteral(" RL=") + pleno(p.RL) + QStringLiteral("  K") + lf + QStringLiteral(" ERl =") +
                       pleno(p.ERL) + QStringLiteral("  Volts");
    s.ponerTexto(C::Label29, rl);
    s.ponerTexto(C::Label30, rl);
    // A finished design switches the drawing to the circuit view before the component labels are
    // written.
    s.vistaCircuito();
    v.S = c.S;
    v.Fo = c.Fo;
    v.Rb2 = c.Rb2;
    v.Zin = c.Zin;
    v.Cci = c.Cci;
    v.Cco = c.Cco;
    // The capacitances are multiplied by 10^6 for microfarads: 0.000047 shows as 47. Both Cci
    // labels get the same text.
    const QString cci = QStringLiteral("Cci = ") + cuatro(c.Cci * 1000000) + QStringLiteral(" microF");
    for (C l : {C::Label33, C::Label38, C::Label39, C::Label40}) s.mostrar(l, true);
    s.ponerTexto(C::Label33, QStringLiteral("Rb2=") + lf + pleno(c.Rb2) + QStringLiteral(" K"));
    s.ponerTexto(C::Label38, cci);
    s.ponerTexto(C::Label39, QStringLiteral("Cco = ") + cuatro(c.Cco * 1000000) + QStringLiteral(" microF"));
    s.ponerTexto(C::Label40, cci);
    v.RL = p.RL;
    v.VgReal = c.VgReal;
    s.ponerTexto(C::Text12, pleno(c.VgReal));
    s.mostrar(C::Label42, false);
    s.mover(C::Label43, -1, 9040);
}

// Leaving an empty box; true when the step goes on with the default.
bool salirVacia(C c, Valores& v, Superficie& s) {
    // Every empty box gets the same CifraVacia message. The box table's vacioAlSalir then picks
    // the outcome, and only Predeterminado lets salir continue.
    const Caja k = *caja(c);
    if (c == C::Text17) s.mostrar(C::Text21, false);
    if (c == C::Text18) {
        s.habilitar(C::Text17, false);
        s.habilitar(C::Text16, false);
        s.mostrar(C::Text21, false);
    }
    s.mensaje(mensajes::CifraVacia);
    switch (vacioAlSalir(k)) {
    case Vacio::Predeterminado:
        if (c == C::Text8) {
            // The focus step puts its own default in first; the step goes on with 20.
            s.mostrar(C::Text8, true);
            enfocada(C::Text8, v, s);
            s.foco(C::Text8);
        }
        s.ponerTexto(c, QString::fromUtf8(fila(k).alSalir));
        return true;
    // The box is entered again and the chain moves on from it. Returning false stops salir before
    // the accepted colour.
    case Vacio::PredeterminadoYFoco:
        if (c == C::Text17) s.ponerTexto(c, QString::fromUtf8(fila(k).alSalir));
        enfocada(c, v, s);
        siguiente(s, c);
        return false;
    case Vacio::SinValorAText1: s.foco(C::Text1); return false;
    case Vacio::SinValorAText17:
        enfocada(C::Text18, v, s);
        s.mostrar(C::Text18, true);
        siguiente(s, C::Text17);
        return false;
    }
    // Reached only for a Vacio value outside the four cases.
    return false;
}

} // namespace

// Caja and Control share numbering for the boxes. caja rejects every control ordered after Text18,
// so the data boxes must come first in Control.
Control control(Caja c) { return static_cast<Control>(static_cast<int>(c)); }

std::optional<Caja> caja(Control c) {
    if (c > Control::Text18) return std::nullopt;
    return static_cast<Caja>(static_cast<int>(c));
}

// ---------------------------------------------------------------- runners

void entrar(C c, Valores& v, Superficie& s) {
    if (caja(c)) enfocada(c, v, s);
}

// The Enter chain runs Text1, 6, 7, 9, then 10 to 15, then 5, 2, 3, 4, 8, 16, 17, 18, and back to
// Text1. Only Text9 is checked against the forty-percent limit before moving on. Non-box controls
// do nothing.
void aceptar(C c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text1: return siguiente(s, C::Text6);
    case C::Text6: return siguiente(s, C::Text7);
    case C::Text7: return siguiente(s, C::Text9);
    case C::Text9:
        v.QIc = s.valor(C::Text9);
        v.IcMax = s.valor(C::Text3);
        if (superaCuarentaPorCiento(*v.QIc, *v.IcMax)) {
            s.mensaje(mensajes::Cuarenta);
            s.foco(C::Text9);
            return;
        }
        return siguiente(s, C::Text10);
    case C::Text10: return siguiente(s, C::Text11);
    case C::Text11: return siguiente(s, C::Text12);
    case C::Text12: return siguiente(s, C::Text13);
    case C::Text13: return siguiente(s, C::Text14);
    case C::Text14: return siguiente(s, C::Text15);
    case C::Text15: return siguiente(s, C::Text5);
    case C::Text5: return siguiente(s, C::Text2);
    case C::Text2: return siguiente(s, C::Text3);
    case C::Text3: return siguiente(s, C::Text4);
    case C::Text4: return siguiente(s, C::Text8);
    case C::Text8: return siguiente(s, C::Text16);
    case C::Text16: return siguiente(s, C::Text17);
    case C::Text17: return siguiente(s, C::Text18);
    case C::Text18: s.foco(C::Text1); return;
    default: return;
    }
}

// Non-boxes are ignored. An empty box stops here unless salirVacia put in a default to go on with.
// Text2 only takes the accepted colour, and any box without its own case is only clamped.
void salir(C c, Valores& v, Superficie& s) {
    if (!caja(c)) return;
    if (s.texto(c).isEmpty() && !salirVacia(c, v, s)) return;
    s.fondo(c, Fondo::Aceptada);
    switch (c) {
    case C::Text1:
        recortarCaja(s, c);
        // After Text1, the ambient temperature is set to a fixed value, which Text6 picks up on
        // its next entry.
        s.ponerTemperaturaAmbiente(kTemperaturaAlSalirText1);
        return;
    case C::Text2: return;
    case C::Text4: return salirText4(v, s);
    case C::Text5: v.Beta = recortarCaja(s, c); return;
    case C::Text8: return salirText8(v, s);
    case C::Text14:
        recortarCaja(s, c);
        // A new Eopp derives Ein again. On failure the design restarts at Text1.
        derivarEin(v, s);
        return;
    // The inverse of derivarEin: a typed Ein gives Eopp into Text14. If the quotient is missing or
    // cannot be shown, the design restarts at Text1.
    case C::Text15: {
        recortarCaja(s, c);
        v.Vg = s.valor(C::Text12);
        v.Ein = s.valor(C::Text15);
        const auto eopp = eoppDeEin(*v.Ein, *v.Vg);
        const auto t = eopp ? f4(*eopp) : std::nullopt;
        if (!t) return reiniciar(s);
        v.Eopp = *eopp;
        s.ponerTexto(C::Text14, *t);
        return;
    }
    case C::Text16: return salirText16(v, s);
    case C::Text17:
        s.mostrar(C::Text21, false);
        return salirText17(v, s);
    case C::Text18:
        s.habilitar(C::Text17, false);
        s.habilitar(C::Text16, false);
        s.mostrar(C::Text21, false);
        return salirText18(v, s);
    default: recortarCaja(s, c); return;
    }
}

void clic(C c, Valores& v, Superficie& s) {
    switch (c) {
    case C::Text9:
    case C::Text14:
    case C::Text17: s.foco(c); return;
    case C::Text15: {
        // The derivation again; a failure is handled as on entering.
        derivarEin(v, s);
        return;
    }
    // Clicking the Vj box disables the boxes that depend on it, so the chain from Vj has to be
    // walked again.
    case C::Text4:
        for (C x : {C::Text8, C::Text16, C::Text17, C::Text18}) s.habilitar(x, false);
        s.foco(C::Text4);
        return;
    case C::Text8: enfocada(C::Text8, v, s); return;
    default: return;
    }
}

QString textoReposo(const QString& fechaHora, bool circuito) {
    const QString frase = circuito ? textos::ReposoCircuito() : textos::Reposo();
    // The phrase is padded with spaces to 102 characters before the date and time; a 40-character
    // phrase gets 62 spaces. A longer phrase is not cut.
    return frase.leftJustified(102, QLatin1Char(' ')) + fechaHora;
}

// The status bar first takes the control's table text. Some boxes then add an instruction, the
// resistor table or a formula balloon. Label30 restores the resting status text and hides the
// instruction, and any other control shows its icon caption when it has one.
void sobre(C c, const Valores& v, Superficie& s, const QString& reposo) {
    auto globo = [&s](const Texto& f) {
        s.mostrar(C::Label34, true);
        s.ponerTexto(C::Label34, f());
    };
    auto tablaResistores = [&s] {
        // The resistor table is moved to a fixed twips position before it is shown.
        s.mover(C::Text21, 690, 9600);
        s.mostrar(C::Text21, true);
    };
    if (const auto t = tabla().sobre(c)) s.ponerTexto(C::StatusBar1, (*t)());
    switch (c) {
    case C::Text8: {
        // The instruction proposes ERes plus one: an ERes of 5 gives 6.
        const QString eres = cuatro(v.ERes.value_or(0) + 1);
        instruccion(s, textos::FuenteMinimaSobre1() + eres + textos::FuenteMinimaSobre2());
        return globo(formulas::ERes);
    }
    case C::Text16:
        instruccion(s, textos::ValorEnKohmsSobre());
        tablaResistores();
        return globo(formulas::Res);
    case C::Text17:
        instruccion(s, textos::SeguirFlujo());
        tablaResistores();
        return globo(formulas::RL);
    case C::Text18:
        instruccion(s, textos::EsSobre());
        return globo(formulas::Es);
    case C::Label22: return globo(formulas::re);
    case C::Label30:
        s.ponerTexto(C::StatusBar1, reposo);
        s.mostrar(C::SSPanel1, false);
        return;
    default: break;
    }
    if (const Texto* r = rotuloIcono(c)) {
        s.mostrar(C::Label36, true);
        s.ponerTexto(C::Label36, (*r)());
    }
}

} // namespace form3
