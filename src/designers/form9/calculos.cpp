/*
 * Carries out the arithmetic of each design step of the phase-splitter designer as stateless
 * functions over doubles, or over box texts that are first checked with empiezaConNumero and then
 * read with plat::Val. Divisions and products go through dividir and finito, so a zero divisor or
 * a non-finite result comes back as nullopt. Values shown with four decimals also pass
 * cabeEnCuatro. Steps share helpers: divisorBase and rb1AlAceptar both end in rb1Divisor, and
 * divisorBase and acoplamiento both use zinEntrada. The caller keeps every value between steps.
 */
#include "designers/form9/calculos.h"

#include "platform/numeros.h"

#include <array>
#include <cmath>

namespace form9 {

namespace {

using disenos::cabeEnCuatro;
using disenos::dividir;
using disenos::finito;

// A value the step shows in four-decimal form.
std::optional<double> enCuatro(std::optional<double> x) {
    // An absent input stays absent, and a finite value too large for the four-decimal form also
    // becomes nullopt.
    if (!x || !cabeEnCuatro(*x)) return std::nullopt;
    return x;
}

// Values strictly below this count as missing: it is the lower limit of several clamps and the
// threshold at which salirEin falls back to the stored Eopp.
constexpr double kMinimo = 0.000001;

// In the order of the enumeration.
const std::array<disenos::Limite, 12> kLimites = {{
    {1, std::nullopt, 10, true},                 // Text4 Rg
    {0.5, std::nullopt, 0.5, true},              // Text8 QIc
    {0.1, std::nullopt, 10, true},               // Text9 RLw (10, not 0.1)
    {1, std::nullopt, 1, true},                  // Text13 Eopp
    {1, 1000, 10, false},                        // Text10 S
    {kMinimo, std::nullopt, 100, false},         // Text2 Beta
    {kMinimo, std::nullopt, 20, false},          // Text12 Fo
    {kMinimo, std::nullopt, 30, false},          // Text5 Ec max
    {kMinimo, std::nullopt, 100, false},         // Text6 Ic max
    {0.2, 0.7, 0.2, true, 0.6},                  // Text7 Vbe (above 0.7: 0.6, not 0.7)
    {kMinimo, std::nullopt, 4, false},           // Text20 Es
    {kMinimo, std::nullopt, 11, true},           // Text15 RL
}};

} // namespace

// Examples: " - 3" gives true (blanks, sign, blanks, digit), "1.2.3" gives true, ". .5" gives
// false at the second point, and "-" gives false.
bool empiezaConNumero(const QString& texto) {
    // The prefix plat::Val reads: blanks, a sign, blanks, then digits with at
    // most one point and blanks among them; a number when a digit comes
    // before any other character.
    int i = 0;
    const int n = texto.size();
    auto blanco = [&](int k) {
        return texto[k] == u' ' || texto[k] == u'\t' || texto[k] == u'\n' || texto[k] == u'\r';
    };
    while (i < n && blanco(i)) ++i;
    // Only one sign is accepted, and blanks may follow it; a second sign ends the scan as "not a
    // number".
    if (i < n && (texto[i] == u'-' || texto[i] == u'+')) {
        ++i;
        while (i < n && blanco(i)) ++i;
    }
    // Once a point has been seen, a second one before any digit is an ordinary character and
    // returns false.
    bool punto = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        // The first digit decides the result, and nothing after it is looked at.
        if (c >= u'0' && c <= u'9') return true;
        if (c == u'.' && !punto)
            punto = true;
        else if (c != u' ' && c != u'\t')
            return false;
    }
    // The text ran out with no digit, as in "", "." or "+".
    return false;
}

// ---------------------------------------------------------------------------
// Clamps

const disenos::Limite& limite(Caja c) { return kLimites[static_cast<std::size_t>(c)]; }

// reescribir is true whenever the framework clamp produced a text for the box.
Recorte recortar(Caja c, double v) {
    const disenos::Recorte r = disenos::recortar(limite(c), v);
    return Recorte{r.valor, r.reemplazado, r.texto.has_value()};
}

// ---------------------------------------------------------------------------
// Circuit data

std::optional<double> einDeEopp(double eopp, double vg) { return dividir(eopp / 2 * 0.707, vg); }

// The text check matters for Eopp: a non-numeric Eopp would read as 0 and give Ein 0 instead of
// nullopt. Example: "10" and "1" give 10 / 2 x 0.707 / 1 = 3.535.
std::optional<double> einAlClic(const QString& textoEopp, const QString& textoVg) {
    if (!empiezaConNumero(textoEopp) || !empiezaConNumero(textoVg)) return std::nullopt;
    return einDeEopp(plat::Val(textoEopp), plat::Val(textoVg));
}

// Example: Ein 3.535 gives 9.9687, not 10, because 0.707 x 1.41 is below 1.
std::optional<double> eoppDeEin(double ein) { return finito(ein * 1.41 * 2); }

// A missing Ein is rebuilt from the stored Eopp without the gain. A typed Ein is kept as typed,
// and only the Eopp box gets a new value.
std::optional<SalidaEin> salirEin(double v, double eoppGuardado) {
    if (v < kMinimo) {
        auto ein = finito(eoppGuardado / 2 * 0.707);
        if (!ein) return std::nullopt;
        return SalidaEin{*ein, std::nullopt};
    }
    auto eopp = eoppDeEin(v);
    if (!eopp) return std::nullopt;
    return SalidaEin{v, eopp};
}

double eqDeEopp(double eopp) { return eopp + 1; }

bool superaEcMax(double eq, double ecMax) { return eq > ecMax; }

bool superaIcMax(double qic, double icMax) { return qic > icMax; }

// Example: Eopp 10 gives ERL 5, Eq 11 and Emin 21. Eopp 1 gives 0.5 + 2 + 0.5 = 3, which is raised
// to 4 with elevadaA4 set.
std::optional<FuenteMinima> fuenteMinima(double eopp) {
    FuenteMinima f;
    f.ERL = 0.5 * eopp;
    f.ERe = f.ERL;
    f.Eq = eopp + 1;
    f.Emin = f.Eq + f.ERL + f.ERe;
    if (f.Emin < 4) {
        f.Emin = 4;
        f.elevadaA4 = true;
    }
    if (!cabeEnCuatro(f.Emin)) return std::nullopt;
    return f;
}

// ---------------------------------------------------------------------------
// Supply

std::optional<PasoFuente> pasoFuente(double es, double qic, double eopp, double rlw) {
    PasoFuente p;
    p.QIc = qic;
    p.Es = es;
    p.Eopp = eopp;
    p.Eq = eopp + 1;
    // The supply left over after Eq is split equally between RL and Res. Example: Es 21 and Eopp
    // 10 give Eq 11 and ERL 5. With QIc 1 mA that is RLohm 5000, and against RLw 10 kohm (10000
    // ohm) baja is set.
    p.ERL = (es - p.Eq) / 2;
    auto rl = dividir(p.ERL, qic / 1000);
    auto rlw1000 = finito(rlw * 1000);
    if (!rl || !rlw1000) return std::nullopt;
    p.RLohm = *rl;
    p.RLwOhm = *rlw1000;
    p.baja = p.RLohm < p.RLwOhm;
    // This happens when Es is below Eq, which makes ERL negative.
    p.negativa = p.RLohm / 1000 < 0;
    // After No the proposal is shown with four decimals.
    if (p.baja && !p.negativa && !cabeEnCuatro(p.RLohm / 1000)) return std::nullopt;
    return p;
}

// ---------------------------------------------------------------------------
// RL and Res

std::optional<double> rlPropuesta(double erl, double qic) {
    auto rl = dividir(erl, qic / 1000);
    if (!rl) return std::nullopt;
    return enCuatro(*rl / 1000);
}

// The clamp runs first, so ERL, Es and the check all use the clamped RL. Example: RL 5 kohm, QIc 1
// mA and Eopp 10 give ERL 5 V and Es 2 x 5 + 10 + 1 = 21; ERL / QIc (V over mA) gives 5 kohm back.
PasoRL pasoRL(double v, double qic, double eopp) {
    PasoRL p;
    p.rl = recortar(Caja::Text15, v);
    const double rl = p.rl.valor;
    p.ERL = enCuatro(finito(rl * 1000 * (qic / 1000)));
    if (p.ERL) {
        p.erlInsuficiente = *p.ERL < eopp / 2;
        p.Es = finito(2 * *p.ERL + eopp + 1);
        p.rlComprobada = enCuatro(dividir(*p.ERL, qic));
    }
    // Depends only on Eopp, so it is set even when ERL could not be computed.
    p.panelBajaVce = eopp + 1 < 3;
    return p;
}

// ---------------------------------------------------------------------------
// Base divider and Rb1

std::optional<double> rb2Propuesta(double s, double rl, double rlw) {
    return enCuatro(dividir(s * (rl * rlw), rl + rlw));
}

std::optional<Recorte> rb2AlSalir(double v, double s, double rl, double rlw) {
    // Any value from 0.00001 up is kept as typed and the box is not rewritten.
    if (!(v < 0.00001)) return Recorte{v, false, false};
    auto rb2 = rb2Propuesta(s, rl, rlw);
    if (!rb2) return std::nullopt;
    return Recorte{*rb2, true, true};
}

std::optional<double> zinEntrada(double betaRes, double rb2) { return dividir(betaRes * rb2, betaRes + rb2); }

std::optional<double> rb1Divisor(double zin, double vrb1, double erl, double vbe) {
    // The range is checked before Redondear4, so rounding only ever sees a value the four-decimal
    // form can show.
    auto rb1 = enCuatro(dividir(zin * vrb1, erl + vbe));
    if (!rb1) return std::nullopt;
    return plat::Redondear4(*rb1);
}

std::optional<DivisorBase> divisorBase(double rb2, double beta, double rl, double eopp, double qic, double vbe) {
    DivisorBase d;
    d.BetaRes = beta * rl;
    auto zin = zinEntrada(d.BetaRes, rb2);
    if (!zin) return std::nullopt;
    d.Zin = *zin;
    d.Eq = eopp + 1;
    // ERL is recomputed from the RL and QIc passed in, not taken from the supply step. Example: RL
    // 5, QIc 1, Eopp 10 and Vbe 0.6 give ERL 5 and VRb1 5 + 11 - 0.6 = 15.4.
    d.ERL = rl * 1000 * (qic / 1000);
    d.VRb1 = d.ERL + d.Eq - vbe;
    auto rb1 = rb1Divisor(d.Zin, d.VRb1, d.ERL, vbe);
    if (!rb1) return std::nullopt;
    d.Rb1 = *rb1;
    return d;
}

std::optional<double> estabilidadObtenida(double rb2, double res) { return dividir(rb2, res); }

std::optional<Recorte> rb1AlAceptar(double v, double zin, double vrb1, double erl, double vbe) {
    // The range is checked before rounding. A typed 0.00004 rounds to 0 and is therefore replaced,
    // just like a value below 0.0000001.
    if (!cabeEnCuatro(v)) return std::nullopt;
    const double retenido = plat::Redondear4(v);
    if (!(v < 0.0000001) && retenido != 0) return Recorte{retenido, false, false};
    auto rb1 = rb1Divisor(zin, vrb1, erl, vbe);
    if (!rb1) return std::nullopt;
    return Recorte{*rb1, true, true};
}

// Example: Fo 20 Hz and R 10 kohm give 1 / (10 x 0.1 x 125.6) = 1 / 125.6, about 0.00796 mF, shown
// as 7.9618.
std::optional<double> capacitor(double fo, double rKohm) { return dividir(1, rKohm * (0.1 * (fo * 6.28))); }

std::optional<Acoplamiento> acoplamiento(double rb2, double beta, double res, double fo, double rlw) {
    Acoplamiento a;
    a.BetaRes = beta * res;
    auto zin = zinEntrada(a.BetaRes, rb2);
    if (!zin) return std::nullopt;
    a.Zin = *zin;
    auto c1 = capacitor(fo, a.Zin);
    auto c2 = capacitor(fo, rlw);
    // Both capacitors must compute and fit the form before either is stored.
    if (!c1 || !c2 || !cabeEnCuatro(1000 * *c1) || !cabeEnCuatro(1000 * *c2)) return std::nullopt;
    a.C1 = *c1;
    a.C2 = *c2;
    return a;
}

std::optional<CorrienteObtenida> corrienteObtenida(double es, double qic, double res, double rb1, double rb2,
                                                   double beta) {
    CorrienteObtenida c;
    c.ERL = (qic / 1000) * (res * 1000);
    c.VRb1 = es - (c.ERL + 0.6);
    auto irb1 = dividir(c.VRb1, rb1 * 1000);
    auto irb2 = dividir(c.ERL + 0.6, rb2 * 1000);
    if (!irb1 || !irb2) return std::nullopt;
    c.IRb1 = *irb1;
    c.IRb2 = *irb2;
    // IB is negative when more current leaves through Rb2 than enters through Rb1, and IC then
    // follows its sign.
    c.IB = c.IRb1 - c.IRb2;
    c.IC = c.IB * beta * 1000;
    if (!cabeEnCuatro(c.IC)) return std::nullopt;
    return c;
}

// Example: QIc 2 mA gives a band from 1.8 to 2.2 mA; exactly 1.8 or 2.2 is inside.
bool fueraDeBanda(double ic, double qic) { return ic > qic + qic * 0.1 || ic < qic - qic * 0.1; }

// ---------------------------------------------------------------------------
// Analysis sheet

double microvatios(double vatios) { return 1000000 * vatios; }

std::optional<Analisis> analizar(double rb2, double beta, double rl, double rg, double eopp, double rlw) {
    Analisis a;
    // Zin is written out here instead of calling zinEntrada, with Beta x RL as the base
    // resistance.
    auto zin = dividir(rb2 * (beta * rl), rb2 + beta * rl);
    if (!zin) return std::nullopt;
    a.Zin = *zin;
    a.ZinOhm = 1000 * a.Zin;
    a.RgOhm = 1000 * rg;
    a.Eo = eopp / 2 * 0.707;
    const double eo2 = a.Eo * a.Eo;
    auto pout = dividir(eo2, 1000 * rlw);
    auto pin = dividir(eo2, 1000 * a.Zin);
    auto pg = dividir(eo2, 1000 * rg);
    // ZinOhm and RgOhm are plain products that never pass through finito, so they are checked
    // here.
    if (!pout || !pin || !pg || !cabeEnCuatro(microvatios(*pg)) || !std::isfinite(a.ZinOhm) || !std::isfinite(a.RgOhm))
        return std::nullopt;
    a.Pout = *pout;
    a.Pin = *pin;
    a.Pg = *pg;
    a.zinMayorQueRg = a.ZinOhm > a.RgOhm;
    return a;
}

std::optional<Analisis> analizarTextos(const QString& text16, const QString& text2, const QString& text15,
                                       const QString& text4, const QString& text13, const QString& text9) {
    // An empty or non-numeric box ends the analysis rather than being read as 0 by plat::Val.
    for (const QString* t : {&text16, &text2, &text15, &text4, &text13, &text9})
        if (!empiezaConNumero(*t)) return std::nullopt;
    return analizar(plat::Val(text16), plat::Val(text2), plat::Val(text15), plat::Val(text4), plat::Val(text13),
                    plat::Val(text9));
}

} // namespace form9
