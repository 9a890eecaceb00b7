/*
 * Works out, as plain data, what a two-input amplifier window shows. It covers the input signals
 * after a drop, the explanation and phase markers each test point gives for an input pair, the
 * meter reading at each point, and the effect of the common-mode test buttons. Calculations run on
 * optional doubles, so a missing value, a zero divisor or a non-finite result gives an empty
 * reading instead of a number. Explanations come from small per-point tables matched on the exact
 * input pair. No state is kept: the caller passes back the inputs and the marked test on every
 * call.
 */
#include "designers/form3/analisis.h"

#include "platform/numeros.h"

#include <cmath>

namespace form3 {

namespace {

using S = Senal;
using T = TextoAnalisis;
using M = MensajeInstrumento;
using O = std::optional<double>;

O finito(double x) {
    // Turns infinity and NaN into no value, so each later step sees either a finite number or
    // nothing.
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

O dividir(O a, O b) {
    // Empty when either side is empty or the divisor is exactly zero. A tiny nonzero divisor that
    // overflows is caught by finito.
    if (!a || !b || *b == 0) return std::nullopt;
    return finito(*a / *b);
}

O multiplicar(O a, O b) {
    if (!a || !b) return std::nullopt;
    return finito(*a * *b);
}

// k converts to an optional implicitly, so the result is empty only when a is empty or the product
// is not finite.
O escalar(double k, O a) { return multiplicar(k, a); }

// x + x / 10 and x - x / 10, the tenth computed apart from the same value.
O masDecimo(O x) {
    if (!x) return std::nullopt;
    // For example, 2.0 gives 2.2 here and 1.8 in menosDecimo.
    return finito(*x + *x / 10);
}
O menosDecimo(O x) {
    if (!x) return std::nullopt;
    return finito(*x - *x / 10);
}

// The r.m.s. output: (Eopp / 2) x 0.707.
O tensionEficaz(O eopp) {
    if (!eopp) return std::nullopt;
    // For example, Eopp = 20 gives 10 x 0.707 = 7.07.
    return finito((*eopp / 2) * 0.707);
}
// The r.m.s. output power on the AC load: ((Eopp / 2) x 0.707)^2 / RLac.
O potenciaEficaz(O eopp, O rlac) {
    // With Eopp = 20 and RLac = 8: 7.07 x 7.07 / 8 ≈ 6.25. The result is empty when RLac is zero
    // or missing.
    O v = tensionEficaz(eopp);
    return dividir(multiplicar(v, v), rlac);
}
// The power the input must develop, mW: 1000 x Ein^2 / Zin.
O potenciaEntrada(O ein, O zin) { return dividir(escalar(1000, multiplicar(ein, ein)), zin); }
// A supply's consumption, W: E x IT x 2 / 1000.
O potenciaConsumo(O e, O it) {
    // For example, E = 15 and IT = 500 give 15 x 500 x 2 / 1000 = 15.
    O p = escalar(2, multiplicar(e, it));
    return dividir(p, 1000.0);
}

// The text comes from f4. It stays unset when x is empty or f4 gives nothing, while the unit and
// exclamation are set either way.
Lectura valor(O x, std::optional<Unidad> u = std::nullopt, std::optional<Exclamacion> e = std::nullopt) {
    Lectura l;
    l.display = Lectura::Display::Valor;
    if (x)
        if (auto t = f4(*x)) l.valor = *t;
    l.unidad = u;
    l.exclamacion = e;
    return l;
}

// Like valor, but formatted by plat::TextoEntero and with no exclamation; the impedance readings
// use it.
Lectura entero(O x, Unidad u) {
    Lectura l;
    l.display = Lectura::Display::Valor;
    if (x) l.valor = plat::TextoEntero(*x);
    l.unidad = u;
    return l;
}

// A reading that tells the display to clear, as opposed to {}, which keeps Lectura's defaults.
Lectura vaciar() {
    Lectura l;
    l.display = Lectura::Display::Vaciar;
    return l;
}

// The multimeter between the collectors in the finished view: the DC
// collector-emitter voltage or current, the AC output voltage or power.
Lectura multimetro(Acoplamiento a, Funcion f, const Valores& v) {
    // DC gives EQ with the Guau exclamation, or IT. AC gives the r.m.s. output voltage or power.
    // Other pairings, such as DC with W, fall through to a default Lectura.
    if (a == Acoplamiento::DC) {
        if (f == Funcion::V) return valor(v.EQ, Unidad::TensionDC, Exclamacion::Guau);
        if (f == Funcion::A) return valor(v.IT, Unidad::CorrienteDC);
    } else {
        if (f == Funcion::V) return valor(tensionEficaz(v.Eopp), Unidad::TensionAC);
        if (f == Funcion::W) return valor(potenciaEficaz(v.Eopp, v.RLac), Unidad::PotenciaAC);
    }
    return {};
}

// The right point and Out 2: the output on the load, less a tenth.
Lectura salida(Acoplamiento a, Funcion f, const Valores& v, bool sal2) {
    if (a == Acoplamiento::DC) return vaciar();
    switch (f) {
    case Funcion::V:
        return valor(menosDecimo(tensionEficaz(v.Eopp)),
                     sal2 ? Unidad::TensionEficazSal2 : Unidad::TensionEficazDerecha, Exclamacion::Hmm);
    case Funcion::W: return valor(menosDecimo(potenciaEficaz(v.Eopp, v.RLac)), Unidad::PotenciaEficazCarga);
    case Funcion::Z:
        // The load impedance reads 1000 x RLw, so RLw = 8 shows 8000.
        return valor(escalar(1000, v.RLw), sal2 ? Unidad::ImpedanciaCargaSal2 : Unidad::ImpedanciaCargaDerecha);
    default: return {};
    }
}

// A supply terminal or the collector rail (DC only).
Lectura fuente(Acoplamiento a, Funcion f, O tension, O corriente, O potencia, Unidad uv, Unidad ua) {
    // Supplies read only in DC; AC clears the display.
    if (a == Acoplamiento::AC) return vaciar();
    switch (f) {
    case Funcion::V: return valor(tension, uv);
    case Funcion::A: return valor(corriente, ua);
    case Funcion::W: return valor(potencia, Unidad::PotenciaConsumo);
    default: return {};
    }
}

// One table row: the exact input pair it matches and the explanation it yields.
struct Fila {
    Senal ent1, ent2;
    Explicacion e;
};

// Linear search in which the first row matching both inputs wins. A pair with no row gives
// nullopt.
std::optional<Explicacion> buscar(std::initializer_list<Fila> filas, Entradas e) {
    for (const Fila& f : filas)
        if (f.ent1 == e.ent1 && f.ent2 == e.ent2) return f.e;
    return std::nullopt;
}

// The four settings of the two phase flags used by the explanation tables.
constexpr Fases kNinguna{false, false};
constexpr Fases kEnFase{true, false};
constexpr Fases kInvertida{false, true};
constexpr Fases kAmbas{true, true};

} // namespace

// True only when both inputs carry the same phase, 0 or 180. Both grounded is not common mode.
bool modoComun(Entradas e) { return e.ent1 == e.ent2 && (e.ent1 == S::Fase0 || e.ent1 == S::Fase180); }

// ---------------------------------------------------------------------------
// Drops

Soltado soltarEnEntrada1(Entradas e, Arrastre a) {
    // Every drop on input 1 hides the phases, even Otro, which changes no input. A phase drop
    // grounds input 2, so input 1 ends up driven alone. Only the in-phase drop sets an
    // explanation.
    Soltado r;
    r.entradas = e;
    r.ocultaFases = true;
    if (a == Arrastre::Otro) return r;
    r.mensajeSalidas = true;
    r.entradas.ent2 = S::Masa;
    if (a == Arrastre::EnFase) {
        r.entradas.ent1 = S::Fase0;
        r.explicacion = T::MasaSenal;
    } else {
        r.entradas.ent1 = S::Fase180;
    }
    return r;
}

Soltado soltarEnEntrada2(Entradas e, Arrastre a, bool sobreSal2) {
    // Unlike input 1, this sets neither ocultaFases nor mensajeSalidas.
    Soltado r;
    r.entradas = e;
    if (a == Arrastre::Otro) return r;
    const T masa = sobreSal2 ? T::MasaSenalSal2 : T::MasaSenal;
    // An in-phase drop keeps input 1 when it is already Fase0, giving common mode with no
    // explanation. Otherwise input 1 is grounded and the ground explanation is set.
    if (a == Arrastre::EnFase) {
        r.entradas.ent2 = S::Fase0;
        if (e.ent1 != S::Fase0) {
            r.entradas.ent1 = S::Masa;
            r.explicacion = masa;
        }
        return r;
    }
    // A 180 drop keeps Fase180 on input 1 (common mode) and also keeps Fase0 there. So Fase0 on
    // input 1 becomes Fase0/Fase180 and still gets the ground explanation; any other signal is
    // grounded.
    r.entradas.ent2 = S::Fase180;
    if (e.ent1 == S::Fase180) return r;
    if (e.ent1 != S::Fase0) r.entradas.ent1 = S::Masa;
    r.explicacion = masa;
    return r;
}

// ---------------------------------------------------------------------------
// Test points

bool ocultaFasesAlPulsar(Punto p) { return p == Punto::Image11 || p == Punto::Image12 || p == Punto::Image26; }

// Only Image11, Image22, Image26, Image24 and Image4 have tables. The drops in this file never
// produce Fase180/Fase0, so Fase0/Fase180 is the only mixed pair the tables list.
std::optional<Explicacion> explicacion(Punto p, Entradas e) {
    switch (p) {
    case Punto::Image11:
        // This table has four rows. Masa/Fase0, Fase180/Fase180 and Fase0/Fase180 give nullopt at
        // this point.
        return buscar({{S::Fase0, S::Masa, {{T::MasaBase, T::MasaBase}, kNinguna}},
                       {S::Fase180, S::Masa, {{T::MasaBase, T::MasaBase}, kNinguna}},
                       {S::Fase0, S::Fase0, {{T::IgualSenal, T::IgualSenal}, kNinguna}},
                       {S::Masa, S::Fase180, {{T::T2, T::T1}, kEnFase}}},
                      e);
    case Punto::Image22:
        // Both common-mode pairs give the same texts and the CeroSal1 message, with no phase
        // marked.
        return buscar({{S::Fase0, S::Masa, {{T::T4, T::T3}, kInvertida}},
                       {S::Fase180, S::Masa, {{T::T5, T::T3}, kEnFase}},
                       {S::Masa, S::Fase0, {{T::T6, T::T3}, kEnFase}},
                       {S::Masa, S::Fase180, {{T::T5, T::T3}, kInvertida}},
                       {S::Fase0, S::Fase0, {{T::T8, T::T7}, kNinguna, M::CeroSal1}},
                       {S::Fase180, S::Fase180, {{T::T8, T::T7}, kNinguna, M::CeroSal1}},
                       {S::Fase0, S::Fase180, {{T::T9, T::T1}, kInvertida}}},
                      e);
    case Punto::Image26:
        // Here the two common-mode pairs differ only in their message: CeroVolts for 0 and
        // CeroSal2Fase180 for 180.
        return buscar({{S::Fase0, S::Masa, {{T::T11, T::T10}, kEnFase}},
                       {S::Fase180, S::Masa, {{T::T12, T::T10}, kInvertida}},
                       {S::Masa, S::Fase180, {{T::T11, T::T10}, kEnFase}},
                       {S::Masa, S::Fase0, {{T::T11, T::T10}, kInvertida}},
                       {S::Fase0, S::Fase0, {{T::T14, T::T13}, kNinguna, M::CeroVolts}},
                       {S::Fase180, S::Fase180, {{T::T14, T::T13}, kNinguna, M::CeroSal2Fase180}},
                       {S::Fase0, S::Fase180, {{T::T16, T::T15}, kEnFase}}},
                      e);
    case Punto::Image24:
        // The mixed pair is the only one that marks both phases.
        return buscar({{S::Fase0, S::Masa, {{T::A, T::A}, kEnFase}},
                       {S::Fase180, S::Masa, {{T::B, T::B}, kInvertida}},
                       {S::Fase0, S::Fase0, {{T::D, T::D}, kNinguna, M::CeroSal3Fase0}},
                       {S::Fase180, S::Fase180, {{T::D, T::D}, kNinguna, M::CeroVolts}},
                       {S::Masa, S::Fase180, {{T::C, T::C}, kEnFase}},
                       {S::Masa, S::Fase0, {{T::C, T::C}, kInvertida}},
                       {S::Fase0, S::Fase180, {{T::E, T::E}, kAmbas}}},
                      e);
    case Punto::Image4:
        // The opposite phase from "Sal 3" whenever one input is driven.
        return buscar({{S::Fase0, S::Masa, {{T::C, T::C}, kInvertida}},
                       {S::Fase180, S::Masa, {{T::C, T::C}, kEnFase}},
                       {S::Fase0, S::Fase180, {{T::E, T::E}, kAmbas}},
                       {S::Fase0, S::Fase0, {{T::D, T::D}, kNinguna, M::CeroVolts}},
                       {S::Fase180, S::Fase180, {{T::D, T::D}, kNinguna, M::CeroVolts}},
                       {S::Masa, S::Fase180, {{T::C, T::C}, kInvertida}},
                       {S::Masa, S::Fase0, {{T::C, T::C}, kEnFase}}},
                      e);
    default: return std::nullopt;
    }
}

// Picks the reading by point, then coupling, then function. Any combination not handled returns a
// default Lectura from {}.
Lectura lectura(Punto p, Vista vista, Acoplamiento a, Funcion f, const Valores& v) {
    const bool dc = a == Acoplamiento::DC;
    switch (p) {
    case Punto::Image12:  // Ent 1, before the input capacitor: a tenth more
        if (dc) return vaciar();
        if (f == Funcion::V) return valor(masDecimo(v.Ein), Unidad::EinCorte);
        if (f == Funcion::W) return valor(masDecimo(potenciaEntrada(v.Ein, v.Zin)), Unidad::PotenciaCorte);
        if (f == Funcion::Z) return entero(masDecimo(v.Zin), Unidad::ZinCorte);
        return {};
    case Punto::Image9: {  // left base
        // DC gives the base current IT / Beta and the base voltage (IT / Beta) x Rb2; for example,
        // IT = 1, Beta = 100 and Rb2 = 1000 give 0.01 and 10. AhJa is set even when the function
        // has no reading.
        if (dc) {
            Lectura l;
            if (f == Funcion::V)
                l = valor(multiplicar(dividir(v.IT, v.Beta), v.Rb2), Unidad::TensionBase);
            else if (f == Funcion::A)
                l = valor(dividir(v.IT, v.Beta), Unidad::CorrienteBase);
            l.exclamacion = Exclamacion::AhJa;
            return l;
        }
        if (f == Funcion::V) return valor(v.Ein, Unidad::EinEficaz);
        if (f == Funcion::W) return valor(potenciaEntrada(v.Ein, v.Zin), Unidad::PotenciaBase);
        if (f == Funcion::Z) return entero(v.Zin, Unidad::ZinBase);
        return {};
    }
    case Punto::Image10:  // right base: no unit line
        // The same DC numbers as the left base but with no unit. AC clears the display.
        if (!dc) return vaciar();
        if (f == Funcion::V) return valor(multiplicar(dividir(v.IT, v.Beta), v.Rb2));
        if (f == Funcion::A) return valor(dividir(v.IT, v.Beta));
        return {};
    case Punto::Image5:  // negative supply, shown as the positive Ebias
        // Both supply terminals report 2 x IT as their current, while the rail reports IT itself.
        // All three report consumption as E x IT x 2 / 1000.
        return fuente(a, f, v.Ebias, escalar(2, v.IT), potenciaConsumo(v.Ebias, v.IT), Unidad::TensionFuente,
                      Unidad::CorrienteTotal);
    case Punto::Image6:  // positive supply
        return fuente(a, f, v.Es, escalar(2, v.IT), potenciaConsumo(v.Es, v.IT), Unidad::TensionFuente,
                      Unidad::CorrienteTotal);
    case Punto::Image7:  // the rail that feeds both RL
        return fuente(a, f, v.Es, v.IT, potenciaConsumo(v.Es, v.IT), Unidad::TensionRiel, Unidad::CorrienteRiel);
    case Punto::Image11: return salida(a, f, v, false);
    case Punto::Image26: return salida(a, f, v, true);
    case Punto::Image4:
        // The multimeter reads only in the Circuito view; other views get a default Lectura.
        if (vista == Vista::Circuito) return multimetro(a, f, v);
        return {};
    case Punto::Image8:  // the emitters: Vj or the stored current, no unit line
        // Reads only in the Circuito view and in DC. V gives v.Vj and A gives v.IT.
        if (vista == Vista::Circuito && dc) {
            if (f == Funcion::V) return valor(v.Vj);
            if (f == Funcion::A) return valor(v.IT);
        }
        return {};
    default: return {};
    }
}

// ---------------------------------------------------------------------------
// Common-mode tests

Efecto pulsarPrueba(PruebaModoComun boton, Entradas e) {
    Efecto r;
    // Does nothing unless the inputs are in common mode and a test is chosen. SMC adds the
    // MidaEmisor message, while the other test shows only the CMRR formula text.
    if (!modoComun(e) || boton == PruebaModoComun::Ninguna) return r;
    r.prueba = boton;
    if (boton == PruebaModoComun::SMC) {
        r.mensaje = M::MidaEmisor;
        r.explicacion = T::ModoComun;
    } else {
        r.explicacion = T::FormulaCMRR;
    }
    return r;
}

Efecto sobrePrueba(PruebaModoComun boton, Entradas e, PruebaModoComun marcada) {
    Efecto r;
    // The status text is set on every hover over a button. The invitation message and text come
    // only in common mode and when this button is not already the marked test.
    if (boton == PruebaModoComun::Ninguna) return r;
    const bool smc = boton == PruebaModoComun::SMC;
    r.estado = smc ? TextoEstado::GMC : TextoEstado::RRMC;
    if (modoComun(e) && marcada != boton) {
        r.mensaje = smc ? M::MedicionSMC : M::MedicionCMRR;
        r.explicacion = smc ? T::InvitaSMC : T::InvitaCMRR;
    }
    return r;
}

Efecto sobreEmisor(PruebaModoComun marcada) {
    Efecto r;
    // Only a marked SMC test changes the status over the emitter.
    if (marcada == PruebaModoComun::SMC) r.estado = TextoEstado::SMC;
    return r;
}

Efecto clicEmisor(Entradas e, PruebaModoComun marcada) {
    Efecto r;
    // Requires common mode and a marked test. Both markers are then cleared, and the worked
    // example is shown: SMC gets its own, and any other marked test gets the CMRR one.
    if (!modoComun(e) || marcada == PruebaModoComun::Ninguna) return r;
    r.fases = kNinguna;
    if (marcada == PruebaModoComun::SMC) {
        r.explicacion = T::EjemploSMC;
        r.mensaje = M::SMC2;
    } else {
        r.explicacion = T::EjemploCMRR;
        r.mensaje = M::CMRR100;
    }
    return r;
}

} // namespace form3
