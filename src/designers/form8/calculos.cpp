/*
 * Carries out the simple voltage-feedback designer's steps as plain functions over one shared
 * Valores, with most formulas taken from realimentacion and the clamps from the window's table.
 * Most steps compute into a local result, check each divisor and each shown number against the
 * four-decimal form, and only then write working values. A failure gives nullopt or SinCalculo
 * naming the box to correct. Later steps read what earlier ones stored: the load line, continuar
 * and the supply feed Eq, ERl and Rb1 to the preset, whose Vg, Zin, S and fo feed entrarRg,
 * analizar and variante.
 */
#include "designers/form8/calculos.h"

#include "designers/form8/textos.h"

#include "platform/numeros.h"

#include <cmath>

namespace form8 {

namespace {

using disenos::cabeEnCuatro;
using disenos::dividir;
using disenos::finito;

// A step's result marked as computing nothing, naming the box to go back to.
template <class R>
R sinCalculo(R r, Caja corregir) {
    // Only salida and corregir are set; fields the step filled before failing stay in the returned
    // copy.
    r.salida = Salida::SinCalculo;
    r.corregir = corregir;
    return r;
}

using realimentacion::guardar;

} // namespace

// ---------------------------------------------------------------------------
// Number forms

double mostrado(double v) { return plat::Val(plat::Cuatro(v)); }

// ---------------------------------------------------------------------------
// Clamps

Recorte recortar(Caja caja, double leido) { return tabla().recortar(control(caja), leido); }

// ---------------------------------------------------------------------------
// Transistor and signal data

EcMax comprobarEcMax(Valores& v, double leido) { return realimentacion::comprobarEcMax<Caja>(v, leido); }

SalidaQIc salirQIc(Valores& v, double leido, double icMax) {
    return realimentacion::salirQIc<Caja>(v, leido, icMax);
}

Recorte salirRLw(Valores& v, double leido) { return guardar(v.RLw, Caja::Text9, leido); }
Recorte salirEopp(Valores& v, double leido) { return guardar(v.Eopp, Caja::Text13, leido); }
Recorte salirVg(Valores& v, double leido) { return guardar(v.Vg, Caja::Text11, leido); }
Recorte salirS(Valores& v, double leido) { return guardar(v.S, Caja::Text10, leido); }

QString textoRLw(double rlw) { return QStringLiteral("RLw = ") + plat::Texto(rlw) + QStringLiteral(" K"); }

std::optional<double> entrarEin(Valores& v, double vgCaja, double eoppCaja) {
    v.Vg = vgCaja;
    v.Eopp = eoppCaja;
    auto ein = einDeEopp(v.Eopp, v.Vg);
    if (!ein || !cabeEnCuatro(*ein)) return std::nullopt;
    return ein;
}

std::optional<SalidaEin> salirEin(const Valores& v, double leido) {
    SalidaEin r;
    r.ein = leido;
    if (leido < kEinMinima) {
        auto ein = einDeEopp(v.Eopp, v.Vg);
        if (!ein) return std::nullopt;
        r.ein = *ein;
        r.textoEin = plat::Texto(r.ein);
    }
    // Eopp is recomputed from whichever Ein ended in r.ein, typed or replaced, and is only shown,
    // since v is const here.
    auto eopp = eoppDeEin(r.ein, v.Vg);
    if (!eopp || !cabeEnCuatro(*eopp)) return std::nullopt;
    r.textoEopp = plat::Cuatro(*eopp);
    return r;
}

// ---------------------------------------------------------------------------
// Load line, supply and bias

std::optional<double> rb1DeEq(double eq, double vbe, double qic, double beta) {
    // QIc is in mA, so /1000 gives amperes and Rb1 comes out in ohms: Eq 5, Vbe 0.6, QIc 2 and
    // Beta 100 give Ib 0.00002 A and Rb1 220000.
    auto ib = dividir(qic / 1000, beta);
    if (!ib) return std::nullopt;
    return dividir(eq - vbe, *ib);
}

LineaCarga entrarBeta(Valores& v, double qic, double vg, double rlw, double eopp) {
    LineaCarga r;
    auto falta = [&r](Caja c) { return sinCalculo(r, c); };
    auto re = reDinamica(qic);
    if (!re || !cabeEnCuatro(*re)) return falta(Caja::Text8);
    const double rlac = *re * vg;
    if (!cabeEnCuatro(rlac)) return falta(Caja::Text11);
    r.re = *re;
    r.Rlac = rlac;
    // Rlac equal to RLw leaves no RL: it counts as 0, as in a new window, and
    // the ERl check below then sends the student back to QIc.
    auto rl = rlCalculada(rlw, rlac);
    r.rlCalculado = rl && cabeEnCuatro(*rl);
    r.RL = r.rlCalculado ? *rl : 0;
    // kohm times mA gives volts directly: RL 2.2 and QIc 2 give ERl 4.4.
    r.ERl = r.RL * qic;
    if (!cabeEnCuatro(r.ERl)) return falta(Caja::Text8);
    if (realimentacion::erlInsuficiente(r.ERl, eopp)) {
        r.salida = Salida::ErlBaja;
    } else {
        r.Eq = eqDeEopp(eopp);
        r.Es = r.ERl + r.Eq;
        if (!cabeEnCuatro(r.Eq) || !cabeEnCuatro(r.Es)) return falta(Caja::Text13);
        v.Eq = r.Eq;
    }
    // These stores run for ErlBaja too, so the boxes read on entry become working values even when
    // the student is sent back to QIc.
    v.QIc = qic;
    v.Vg = vg;
    v.RLw = rlw;
    v.re = r.re;
    v.Eopp = eopp;
    v.ERl = r.ERl;
    return r;
}

Salida salirRL(Valores& v, double rl, double qic, double vg, double rlw) {
    auto re = reDinamica(qic);
    if (!re) return Salida::SinCalculo;
    // These are stored before RLmin is tried, so a Rlac equal to RLw still leaves them stored
    // under SinCalculo.
    v.QIc = qic;
    v.Vg = vg;
    v.RLw = rlw;
    v.re = *re;
    auto minima = rlCalculada(rlw, *re * vg);
    if (!minima) return Salida::SinCalculo;
    const double m = *minima;
    return realimentacion::fueraDeBanda(rl, m) ? Salida::FueraDeBanda : Salida::Ok;
}

std::optional<Continuar> continuar(Valores& v, double qic, double es, double rl, double beta, double vbe) {
    Continuar c;
    // Eq follows the kept supply: Es 12, RL 2.2 and QIc 2 give ERl 4.4 and Eq 7.6.
    c.ERl = rl * qic;
    c.Eq = es - c.ERl;
    auto rb1 = rb1DeEq(c.Eq, vbe, qic, beta);
    if (!rb1 || !cabeEnCuatro(c.ERl) || !cabeEnCuatro(c.Eq) || !cabeEnCuatro(*rb1 / 1000)) return std::nullopt;
    c.Rb1 = *rb1;
    v.QIc = qic;
    v.ERl = c.ERl;
    v.Eq = c.Eq;
    v.Beta = beta;
    v.Rb1 = c.Rb1;
    return c;
}

SalidaFuente salirFuente(Valores& v, double es, double rlw, double beta, double vbe) {
    SalidaFuente r;
    // bajo compares with the working ERl and Eq, not the boxes, and does not stop the step.
    r.bajo = es < v.ERl + v.Eq;
    r.textoEs = plat::Texto(es);
    Fuente f;
    // With Eq fixed, the whole raise goes to ERl: Eq 7.6, Es 15 and QIc 2 give ERl 7.4 and RL 3.7.
    f.ERl = es - v.Eq;
    auto rl = dividir(f.ERl, v.QIc);
    if (!rl || !cabeEnCuatro(f.ERl) || !cabeEnCuatro(*rl)) return r;
    f.RL = *rl;
    // The parallel load is worked out from the RL box as it now shows RL.
    auto rlac = paralelo(rlw, mostrado(f.RL));
    auto rb1 = rb1DeEq(v.Eq, vbe, v.QIc, beta);
    if (!rlac || !rb1 || !cabeEnCuatro(*rb1 / 1000)) return r;
    f.Rlac = *rlac;
    f.Rb1 = *rb1;
    v.ERl = f.ERl;
    v.RLw = rlw;
    v.Beta = beta;
    v.Rb1 = f.Rb1;
    r.calculo = f;
    return r;
}

// ---------------------------------------------------------------------------
// Preset, coupling and generator

Preset salirPreset(Valores& v, double preset, double rl, double rlw, double fo) {
    Preset p;
    auto falta = [&p](Caja c) { return sinCalculo(p, c); };
    // P is in kohm and Rb1 in ohm, hence the /1000; out of band returns before anything is
    // computed or stored.
    if (realimentacion::fueraDeBanda(preset, v.Rb1 / 1000)) {
        p.salida = Salida::FueraDeBanda;
        return p;
    }
    auto rlac = paralelo(rlw, rl);
    if (!rlac) return falta(Caja::Text17);
    // Rlac is in kohm here: Rlac 1.5 and r'e 12.5 give Vg 1500 / 12.5 = 120.
    auto vg = dividir(1000 * *rlac, v.re);
    if (!vg || *vg == 0) return falta(Caja::Text17);
    // Rb1 is divided by the gain and put in parallel with Beta x r'e: Rb1 220000, Vg 120, Beta 100
    // and r'e 12.5 give about 743 ohm.
    const double rb1Vg = v.Rb1 / *vg;
    auto zin = dividir(rb1Vg * v.Beta * v.re, v.Beta * v.re + rb1Vg);
    if (!zin || *zin == 0) return falta(Caja::Text17);
    if (fo == 0) return falta(Caja::Text12);
    auto cin = capacitor(fo, *zin);
    auto cco = capacitor(fo, rlw * 1000);
    if (!cin || !cco || !cabeEnCuatro(*cin * kMicro) || !cabeEnCuatro(*cco * kMicro)) return falta(Caja::Text17);
    auto s = dividir(preset, rl);
    if (!s) return falta(Caja::Text17);
    p.Rlac = *rlac;
    p.Vg = *vg;
    p.Zin = *zin;
    p.Cin = *cin;
    p.Cco = *cco;
    // Fix keeps the integer part: P 230 and RL 2.2 give S 104.
    p.S = plat::Fix(*s);
    // Every store waits for every check, so a failed preset leaves Valores as it was.
    v.RLw = rlw;
    v.Vg = p.Vg;
    v.fo = fo;
    v.Zin = p.Zin;
    v.S = p.S;
    return p;
}

EntradaRg entrarRg(Valores& v, double preset, double rl) {
    EntradaRg r;
    r.textoS = plat::Texto(v.S);
    auto s = dividir(preset, rl);
    r.sCalculado = s.has_value();
    if (s) v.S = plat::Fix(*s);
    r.aviso = v.Eq > v.ERl;
    return r;
}

Analisis analizar(const Valores& v, double rg) {
    Analisis a;
    a.Rg = rg < kRgMinima ? kRgMinima : rg;
    a.textoRg = plat::Texto(a.Rg);
    // Half the peak-to-peak swing is taken to r.m.s.: Eopp 8 gives 4 x 0.707 = 2.828 V.
    a.Eo = v.Eopp / 2 * kEficaz;
    const double eo2 = a.Eo * a.Eo;
    auto po = dividir(eo2, v.RLw * 1000);
    auto pin = dividir(eo2, v.Zin);
    auto pg = dividir(eo2, a.Rg * 1000);
    if (!po || !pin || !pg || !cabeEnCuatro(*po * kMicro) || !cabeEnCuatro(*pin * kFactorPgPin) || !cabeEnCuatro(*pg * kFactorPgPin)) {
        a.salida = Salida::SinCalculo;
        return a;
    }
    a.Po = *po;
    a.Pin = *pin;
    a.Pg = *pg;
    a.hojaA = v.Zin / 1000 > a.Rg;
    return a;
}

Variante variante(Valores& v, bool desacoplado, double foCaja) {
    Variante r;
    // A zero working fo means no preset has been accepted, so the box's frequency is used.
    const double fo = v.fo != 0 ? v.fo : foCaja;
    const double br = v.Beta * v.re;
    // Decoupled, the base sees half of Rb1; simple, Rb1 divided by the gain. In the simple variant
    // a zero Vg leaves Zin and Cin unset, yet Cco is still tried.
    std::optional<double> visto = desacoplado ? std::optional<double>(v.Rb1 / 2) : dividir(v.Rb1, v.Vg);
    if (visto) {
        r.Zin = dividir(*visto * br, *visto + br);
        if (r.Zin) v.Zin = *r.Zin;
        if (desacoplado) {
            r.Cdp = capacitor(fo, *visto);
            if (r.Cdp && !cabeEnCuatro(*r.Cdp * kMicro)) r.Cdp.reset();
        }
    }
    if (r.Zin) r.Cin = capacitor(fo, *r.Zin);
    r.Cco = capacitor(fo, v.RLw * 1000);
    // A capacitor too large to show in microfarads is dropped, so its caption stays.
    for (auto* c : {&r.Cin, &r.Cco})
        if (*c && !cabeEnCuatro(**c * kMicro)) c->reset();
    return r;
}

// ---------------------------------------------------------------------------
// Captions

QString textoRlacBeta(double rlacOhm) {
    return QStringLiteral(" (Rlac)=           ") + plat::Cuatro(rlacOhm) + QStringLiteral("  ohms");
}

QString textoErl(double erl) { return QStringLiteral("ERl = ") + plat::Cuatro(erl) + QStringLiteral(" Volts"); }

QString textoEqBeta(double eq) { return QStringLiteral("Eq =") + plat::Cuatro(eq) + QStringLiteral(" Volt"); }

QString textoErlContinuar(double erl) { return plat::Cuatro(erl) + QStringLiteral(" Volt"); }

QString textoEqContinuar(double eq) { return QStringLiteral("Eq= ") + plat::Cuatro(eq) + QStringLiteral(" volt"); }

} // namespace form8
