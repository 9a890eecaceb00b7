#include "designers/form13/calculos.h"

#include "designers/framework/cifras.h"
#include "platform/numeros.h"

#include <cmath>

namespace form13 {

namespace {

// Limits of a 32-bit whole number.
constexpr double kEnteroMinimo = -2147483648.0;
constexpr double kEnteroMaximo = 2147483647.0;

using disenos::dividir;
using disenos::finito;
using disenos::todosFinitos;

} // namespace

// ---------------------------------------------------------------------------
// Common pieces

std::optional<double> resEntero(double x) {
    // Rejects NaN and infinities before rounding, so the range test below only sees real numbers.
    if (!std::isfinite(x)) return std::nullopt;
    const double r = plat::CIntPar(x);
    // The range is tested after rounding: 2147483647.4 rounds to 2147483647 and passes, while
    // 2147483647.6 rounds to 2147483648 and is refused.
    if (r < kEnteroMinimo || r > kEnteroMaximo) return std::nullopt;
    return r;
}

std::optional<double> estabilidadQ5(double rl2, double divisor) { return dividir(rl2, divisor); }

// ---------------------------------------------------------------------------
// Steps 1-4

double temperaturaEnCaja(double temperaturaAmbiente) { return plat::CIntPar(temperaturaAmbiente); }

double acotarTemperatura(double tamb) {
    // An out-of-range value falls back to the minimum, not to the nearest limit: 210 becomes 25,
    // while 200 and 25 themselves stay.
    return (tamb < kTemperaturaMinima || tamb > kTemperaturaMaxima) ? kTemperaturaMinima : tamb;
}

// Example: Tamb 90 gives (70 x 0.0025 x 100) / 7 = 17.5 / 7 = 2.5 V.
std::optional<double> eresEstabilidad(double tamb) { return finito(((tamb - 20) * 0.0025 * 100) / 7); }

std::optional<double> res1Inicial(double eres) { return dividir(eres, kQIc34); }

double acotarGanancia(double vg) { return vg < kGananciaMinima ? kGananciaMinima : vg; }

std::optional<double> einPicoAPico(double eopp, double vg) { return dividir(eopp, vg); }

// Example: Vg 1000 and Ein 0.01 give 1000 x 0.01 x 1.41 x 2 = 28.2 V.
std::optional<double> eoppDeEin(double vg, double ein) { return finito(vg * ein * 1.41 * 2); }

// ---------------------------------------------------------------------------
// Step 5

double acotarEopp(double eopp) { return eopp < 0 ? 0.001 : eopp; }

double acotarEin(double ein) { return ein < 0 ? 0.000001 : ein; }

std::optional<double> einEficaz(double eopp, double vg) {
    auto pp = dividir(eopp, vg);
    if (!pp) return std::nullopt;
    return finito((*pp / 2) * 0.707);
}

std::optional<double> eoEficaz(double eopp) { return finito((eopp / 2) * 0.707); }

std::optional<PropuestaQ34> propuestaQ34(double eres) {
    auto cociente = dividir(eres, kQIc34);
    if (!cociente) return std::nullopt;
    auto res = resEntero(*cociente);
    if (!res) return std::nullopt;
    PropuestaQ34 p;
    p.QIcQ3 = kQIcQ3Inicial;
    p.Res = *res;
    // RL2Propuesta uses the unrounded quotient while Res is rounded: ERes 2.5 gives Res 2 (half to
    // even), RL2Propuesta 10 and ERL2Propuesta 0.5 x 10 = 5 V.
    p.RL2Propuesta = kEstabilidadQ5 * *cociente;
    p.ERL2Propuesta = p.QIcQ3 * p.RL2Propuesta;
    if (!todosFinitos({p.RL2Propuesta, p.ERL2Propuesta})) return std::nullopt;
    return p;
}

bool caidaInsuficiente(double erl2, double eopp) { return erl2 < eopp / 2; }

double mitadEopp(double eopp) { return eopp / 2; }

std::optional<double> eqMinima(double eopp) { return finito(eopp + 1); }

std::optional<double> esMinima(double erl2, double eres, double eqMinima) {
    return finito((erl2 + eres) + eqMinima);
}

// ---------------------------------------------------------------------------
// Steps 6 and 7

double acotarFuente(double es, double esMinima) { return es < 0.0001 ? esMinima : es; }

// No check on sign: Es 30, EQMinima 29.2 and ERes 2.5 give -1.7 V, which is returned as is.
std::optional<double> caidaRL2(double es, double eqMinima, double eres) { return finito(es - (eqMinima + eres)); }

std::optional<double> rl2DeCaida(double erl2, double qicQ3) { return dividir(erl2, qicQ3); }

std::optional<double> rl2Acotada(double rl2, double erl2, double qicQ3) {
    if (rl2 < 0.0001) return rl2DeCaida(erl2, qicQ3);
    return finito(rl2);
}

// ---------------------------------------------------------------------------
// Step 8

std::optional<double> resDesdeTemperatura(double tamb, double qicQ3) {
    // Example: Tamb 90 and QIcQ3 0.5 give 2.5 / 1 = 2.5, which resEntero rounds to 2.
    auto r = dividir(((tamb - 20) * 0.0025 * 100) / 7, qicQ3 * 2);
    if (!r) return std::nullopt;
    return resEntero(*r);
}

std::optional<double> resLeidaPaso8(double valorCaja, double resPaso8) {
    // Any nonzero box value wins, even a negative one; only an exact 0 falls back.
    if (valorCaja != 0) return finito(valorCaja);
    // The fallback is used only when it is positive and finite, so a value of 0 left from a new
    // window gives std::nullopt.
    if (resPaso8 > 0 && std::isfinite(resPaso8)) return resPaso8;
    return std::nullopt;
}

std::optional<SegundoPar> segundoPar(double r, double eres, double rl2, double es, double eqMinima, double eopp) {
    auto q = dividir(eres, r);
    if (!q) return std::nullopt;
    SegundoPar p;
    // The quotient is the pair's total current, shared by Q3 and Q4: r 2 and ERes 2.5 give 1.25 /
    // 2 = 0.625 mA.
    p.QIcQ3 = *q / 2;
    p.ERL2 = p.QIcQ3 * rl2;
    p.EQ34 = es - (p.ERL2 + eres);
    p.EsMinima = (p.ERL2 + eres) + eqMinima;
    if (!todosFinitos({p.QIcQ3, p.ERL2, p.EQ34, p.EsMinima})) return std::nullopt;
    p.preguntaEQ = p.EQ34 > kEQMaxima;
    p.recorte = caidaInsuficiente(p.ERL2, eopp);
    // Set only when recorte is false, so at most one of the two refusing flags is true; preguntaEQ
    // is independent of both.
    p.fuenteInsuficiente = !p.recorte && p.EsMinima > es;
    return p;
}

std::optional<ResultadosPaso8> resultadosPaso8(double r, double qicQ3, double rl2, double eres, double es) {
    // Example: QIcQ3 0.625 gives ReQ34 = 40 ohm.
    auto re = dividir(25, qicQ3);
    if (!re) return std::nullopt;
    // RL2 is converted from kohm to ohm to match ReQ34, which is in ohm.
    auto vg = dividir(rl2 * 1000, 2.5 * *re);
    auto res = resEntero(r);
    if (!vg || !res) return std::nullopt;
    ResultadosPaso8 p;
    p.ReQ34 = *re;
    p.VgQ34 = *vg;
    p.Res = *res;
    // A product of doubles: the value is whole as Res is.
    p.ZinQ5 = p.Res * kBeta;
    p.EQ12 = eres + kVj;
    // ResQ3 keeps the unrounded r, while Res above holds its rounded value.
    p.ResQ3 = r;
    p.RL1 = kEstabilidadQ12 * p.ResQ3;
    p.ERL1 = es - p.EQ12;
    if (!todosFinitos({p.ZinQ5, p.EQ12, p.ResQ3, p.RL1, p.ERL1})) return std::nullopt;
    return p;
}

// ---------------------------------------------------------------------------
// Step 10

std::optional<double> resQ3Paso10(double eres) { return dividir(eres, kQIc34); }

std::optional<double> rl1Acotada(double rl1, double resQ3) {
    if (rl1 < 0.0001) return finito(kEstabilidadQ12 * resQ3);
    return finito(rl1);
}

std::optional<PrimerPar> primerPar(double erl1, double rl1, double reQ34, double resQ3, double vgQ34, double eopp) {
    PrimerPar p;
    auto qic = dividir(erl1, rl1);
    if (!qic) return std::nullopt;
    p.QIcQ1 = *qic;
    auto re = dividir(25, p.QIcQ1);
    if (!re) return std::nullopt;
    p.ReQ12 = *re;
    p.ZinQ34 = 200 * reQ34;
    p.Zin1Estatica = 100 * resQ3;
    // RL1 is converted to ohm so that it can combine with ZinQ34, and RLac stays in ohm; a zero
    // sum gives std::nullopt.
    auto rlac = dividir(rl1 * 1000 * p.ZinQ34, rl1 * 1000 + p.ZinQ34);
    if (!rlac) return std::nullopt;
    p.RLac = *rlac;
    auto vg12 = dividir(p.RLac, 1.25 * p.ReQ12);
    if (!vg12) return std::nullopt;
    p.VgQ12 = *vg12;
    p.VgTotal = p.VgQ12 * vgQ34;
    auto ein = dividir(eopp, p.VgTotal);
    if (!ein) return std::nullopt;
    p.EinEficaz = (*ein / 2) * 0.707;
    if (!todosFinitos({p.ZinQ34, p.Zin1Estatica, p.VgTotal, p.EinEficaz})) return std::nullopt;
    return p;
}

double res1Aceptada(double v) { return v < 0.001 ? 0.001 : v; }

std::optional<double> c1MicroFaradios(double zinEntradaOhm) {
    // k is 12.56: ZinEntrada 4000 ohm gives 1 / 50240 x 1000000, about 19.9 microfarads.
    const double k = 6.28 * 20 * 0.1;
    auto c = dividir(1, k * zinEntradaOhm);
    if (!c) return std::nullopt;
    return finito(*c * 1000000);
}

std::optional<SalidaQ5> salidaQ5(double eq34, double eres, double res1, double es, double reQ12) {
    SalidaQ5 p;
    p.ERes1 = (eq34 + eres) - kVj;
    auto q = dividir(p.ERes1, res1);
    if (!q) return std::nullopt;
    p.QIcQ5 = *q;
    p.EQ5 = es - p.ERes1;
    p.ZinEntrada = 200 * reQ12;
    p.ZinQ5 = 100 * res1;
    p.Rb1 = p.ZinEntrada / 1000;
    auto c1 = c1MicroFaradios(p.ZinEntrada);
    if (!c1) return std::nullopt;
    p.C1 = *c1;
    // C1 is left out of this list because c1MicroFaradios has already checked it.
    if (!todosFinitos({p.ERes1, p.EQ5, p.ZinEntrada, p.ZinQ5, p.Rb1})) return std::nullopt;
    return p;
}

// ---------------------------------------------------------------------------
// Step 11

std::optional<double> corrienteTotalQ34(double qicQ3) { return finito(2 * qicQ3); }

std::optional<double> rlwAcotada(double rlw, double res1) {
    if (rlw < 0.0001) return finito(10 * res1);
    return finito(rlw);
}

std::optional<CargaQ5> cargaQ5(double res1, double rlw, double eres1, double es, double rl2) {
    CargaQ5 p;
    // Parallel combination: Res1 2 and RLw 20 give 40 / 22, about 1.82 kohm.
    auto total = dividir(res1 * rlw, res1 + rlw);
    if (!total) return std::nullopt;
    p.Res1Total = *total;
    auto q = dividir(eres1, p.Res1Total);
    if (!q) return std::nullopt;
    p.QIcQ5 = *q;
    p.EQ5 = es - eres1;
    p.ZinQ5 = 100 * p.Res1Total;
    if (!todosFinitos({p.EQ5, p.ZinQ5})) return std::nullopt;
    // Computed after the finiteness test; a true value does not stop the result from being
    // returned.
    p.zinBaja = p.ZinQ5 < 10 * rl2;
    return p;
}

} // namespace form13
