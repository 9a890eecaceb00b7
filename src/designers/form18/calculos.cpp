/*
 * Implements the Form18 step functions declared in calculos.h. Each one takes the working Valores
 * and the values read from the boxes, and computes with dividir, finito, cabeEnCuatro and
 * realimentacion's formulas. It writes to Valores only at the points its checks allow, and returns
 * a struct that names the outcome and the box to go back to. The steps feed one another through
 * Valores: entrarBeta leaves ERl and re, continuar and salirFuente leave Eq and Rb1, salirRb1
 * leaves IRb1, Zin and a recomputed Vg, and entrarRg, analizar and variante read them.
 */
#include "designers/form18/calculos.h"

#include "designers/form18/textos.h"
#include "platform/numeros.h"

#include <cmath>

namespace form18 {

namespace {

using disenos::dividir;
using disenos::finito;
using realimentacion::guardar;

// Output coupling capacitor, multiplied in the order the step writes it:
// 1 / (6.28 x Fo x 0.1 x RLw x 1000), RLw in kohm.
std::optional<double> capacitorSalida(double fo, double rlwKohm) {
    // The product is 0 when fo or RLw is 0, and dividir then yields nullopt. Example: fo = 1000,
    // RLw = 10 gives 6.28 x 1000 x 0.1 x 10 x 1000 = 6 280 000, so Cco is about 1.59e-7 F.
    return dividir(1, kDosPi * fo * kDecimo * rlwKohm * 1000);
}

} // namespace

// ---------------------------------------------------------------------------
// Plain formulas

std::optional<double> rlacLineaCarga(double re, double vg) { return finito(re * vg); }

// The comparison is strict, so an Rb2 of exactly 0.1 kohm still counts as enough supply.
bool fuenteInsuficiente(double rb2) { return rb2 < kRb2Minima; }

// Both bounds are inclusive. Example: q = 2 mA accepts 1.8 to 2.2 mA, so 0.0023 A (2.3 mA) is out
// of tolerance.
bool fueraDeTolerancia(double qicObtenidaA, double q) {
    const double ma = 1000 * qicObtenidaA;
    return ma < q - q * kToleranciaQIc || ma > q + q * kToleranciaQIc;
}

// ---------------------------------------------------------------------------
// Clamps

Recorte recortar(Caja caja, double leido) { return tabla().recortar(control(caja), leido); }

// ---------------------------------------------------------------------------
// Steps 1 to 10

EcMax comprobarEcMax(Valores& v, double leido) { return realimentacion::comprobarEcMax<Caja>(v, leido); }

SalidaQIc salirQIc(Valores& v, double leido, double icMax) {
    return realimentacion::salirQIc<Caja>(v, leido, icMax);
}

// Built from the value before any clamp, so Label24 shows exactly what was typed.
QString textoRLw(double leido) { return QStringLiteral("RLw = \n") + plat::Texto(leido) + QStringLiteral(" K"); }

Recorte salirRLw(Valores& v, double leido) { return guardar(v.RLw, Caja::Text9, leido); }
Recorte salirEopp(Valores& v, double leido) { return guardar(v.Eopp, Caja::Text13, leido); }
Recorte salirVg(Valores& v, double leido) { return guardar(v.Vg, Caja::Text11, leido); }
Recorte salirS(Valores& v, double leido) { return guardar(v.S, Caja::Text10, leido); }

// Vg and Eopp are stored before any check, so they keep the box values even when nullopt is
// returned.
std::optional<QString> entrarEin(Valores& v, double vgCaja, double eoppCaja) {
    v.Vg = vgCaja;
    v.Eopp = eoppCaja;
    const auto ein = einDeEopp(v.Eopp, v.Vg);
    if (!ein || !cabeEnCuatro(*ein)) return std::nullopt;
    v.Ein = *ein;
    return plat::Cuatro(*ein);
}

// 0.00001 or more leaves everything untouched. Below it, Ein comes from the working Eopp and Vg,
// and the Eopp text is worked back from that Ein; v.Eopp itself is not written.
std::optional<SalidaEin> salirEin(Valores& v, double leido) {
    if (leido >= kEinMinima) return SalidaEin{};
    const auto ein = einDeEopp(v.Eopp, v.Vg);
    if (!ein) return std::nullopt;
    const auto eopp = eoppDeEin(*ein, v.Vg);
    if (!eopp || !cabeEnCuatro(*eopp)) return std::nullopt;
    v.Ein = *ein;
    return SalidaEin{true, plat::Texto(*ein), plat::Cuatro(*eopp)};
}

// ---------------------------------------------------------------------------
// Step 11

LineaCarga entrarBeta(Valores& v, double qicCaja, double vgCaja, double rlwCaja, double eoppCaja) {
    LineaCarga r;
    const auto re = reDinamica(qicCaja);
    // Only QIc, Vg and RLw are stored here; re and everything after it keep their earlier values.
    if (!re || !cabeEnCuatro(*re)) {
        // No r'e to speak of: the quiescent current is what must change.
        r.salida = Salida::ErlBaja;
        r.corregir = Caja::Text8;
        v.QIc = qicCaja;
        v.Vg = vgCaja;
        v.RLw = rlwCaja;
        return r;
    }
    const auto rlac = rlacLineaCarga(*re, vgCaja);
    if (!rlac || !cabeEnCuatro(*rlac)) {
        r.salida = Salida::SinCalculo;
        r.corregir = Caja::Text11;
        return r;
    }
    r.re = re;
    r.Rlac = rlac;
    // Rlac is in ohm and RLw in kohm, hence /1000. Example: QIc = 2 mA gives r'e = 12.5 ohm; Vg =
    // 10 gives Rlac = 125 ohm, so with RLw = 10 the difference is 9.875 kohm.
    const double diferencia = rlwCaja - *rlac / 1000;
    r.RL = rlCalculada(rlwCaja, *rlac);
    if (r.RL) r.ERl = finito(*r.RL * qicCaja);
    // An ERl that is not finite drops RL too, so RL and ERl are always present or absent together.
    if (r.RL && !r.ERl) r.RL.reset();

    // Short-circuit order matters: *r.ERl is read only when RL exists, which by the line above
    // means ERl exists.
    const bool baja = !r.RL || diferencia <= 0 || erlInsuficiente(*r.ERl, eoppCaja);
    if (!baja) {
        r.Eq = eqDeEopp(eoppCaja);
        r.Es = r.Eq + *r.ERl;
        // An Eq that does not fit points to the Eopp box; otherwise Es is at fault and QIc must
        // change. The optionals are cleared so the caller shows nothing, and v has not been
        // touched yet.
        if (!cabeEnCuatro(r.Eq) || !cabeEnCuatro(r.Es)) {
            r.salida = Salida::SinCalculo;
            r.corregir = cabeEnCuatro(r.Eq) ? Caja::Text8 : Caja::Text13;
            r.re.reset();
            r.Rlac.reset();
            r.RL.reset();
            r.ERl.reset();
            return r;
        }
    }

    // Reached by both Ok and ErlBaja, so the box values and the load-line results are stored even
    // when the student is sent back to QIc.
    v.QIc = qicCaja;
    v.Vg = vgCaja;
    v.RLw = rlwCaja;
    v.re = *re;
    v.Rlac = *rlac;
    if (r.RL) {
        v.RL = *r.RL;
        v.ERl = *r.ERl;
    }
    v.Eopp = eoppCaja;
    if (baja) {
        r.salida = Salida::ErlBaja;
        r.corregir = Caja::Text8;
        return r;
    }
    // Eq and Es change only on the Ok path.
    v.Eq = r.Eq;
    v.Es = r.Es;
    return r;
}

// ---------------------------------------------------------------------------
// Steps 12 and 13

Banda salirRL(Valores& v, double rlTecleada, double qicCaja, double vgCaja, double rlwCaja) {
    // The box values are stored first. Each derived value is stored as far as the chain gets, so
    // SinRL can leave re, Rlac or even RL updated.
    v.QIc = qicCaja;
    v.Vg = vgCaja;
    v.RLw = rlwCaja;
    const auto re = reDinamica(qicCaja);
    if (!re) return Banda::SinRL;
    v.re = *re;
    const auto rlac = rlacLineaCarga(*re, vgCaja);
    if (!rlac) return Banda::SinRL;
    v.Rlac = *rlac;
    const auto rl = rlCalculada(rlwCaja, *rlac);
    if (!rl || rlwCaja - *rlac / 1000 <= 0) return Banda::SinRL;
    v.RL = *rl;
    return fueraDeBanda(rlTecleada, *rl) ? Banda::Fuera : Banda::Dentro;
}

namespace {
// The supply's two steps with the chosen RL and the S, Beta and Vbe boxes:
// Rb1 = S x RL; Eq, RL, Beta, Vbe, S and Rb1 stored. false, nothing
// stored: Eq or Rb1 beyond the four-decimal form.
bool elegirRL(Valores& v, double eq, double rlCaja, double betaCaja, double vbeCaja, double sCaja) {
    const double rb1 = sCaja * rlCaja;
    // Checked before any store, so a false result leaves v unchanged.
    if (!disenos::todosCabenEnCuatro({eq, rb1})) return false;
    v.Eq = eq;
    v.RL = rlCaja;
    v.Beta = betaCaja;
    v.Vbe = vbeCaja;
    v.S = sCaja;
    v.Rb1 = rb1;
    return true;
}
} // namespace

std::optional<Propuesta> continuar(Valores& v, double esCaja, double rlCaja, double betaCaja, double vbeCaja,
                                   double sCaja) {
    // Eq uses the ERl the load line left. Es is stored only when elegirRL succeeds.
    if (!elegirRL(v, esCaja - v.ERl, rlCaja, betaCaja, vbeCaja, sCaja)) return std::nullopt;
    v.Es = esCaja;
    return Propuesta{v.Eq, v.Rb1};
}

SalidaFuente salirFuente(Valores& v, double leido, double rlCaja, double betaCaja, double vbeCaja, double sCaja) {
    SalidaFuente r;
    // Example: ERl = 6 and Eq = 7 give a minimum of 13. A reading of 0.5 becomes 13; 12 sets bajo.
    // Es is stored even on the bajo path.
    r.minimo = v.ERl + v.Eq;
    if (!std::isfinite(r.minimo)) {
        r.sinCalculo = true;
        return r;
    }
    v.Es = r.minimo;
    const double valor = leido < 1 ? r.minimo : leido;
    if (valor < r.minimo) {
        r.bajo = true;
        return r;
    }
    const double erl = v.QIc * rlCaja;
    // Eq is taken as the value minus the ERl held before this call; the new ERl = QIc x RL
    // replaces it only afterwards.
    if (!std::isfinite(erl) || !elegirRL(v, valor - v.ERl, rlCaja, betaCaja, vbeCaja, sCaja)) {
        r.sinCalculo = true;
        return r;
    }
    v.ERl = erl;
    r.Eq = v.Eq;
    r.ERl = erl;
    r.Rb1 = v.Rb1;
    return r;
}

// ---------------------------------------------------------------------------
// Step 14

Paso14 salirRb1(Valores& v, const CajasRb1& c) {
    Paso14 r;
    r.rb1 = recortar(Caja::Text19, c.rb1);
    const double rb1n = r.rb1.valor;

    // Units: Rb1 kohm x 1000 to ohm, QIc mA / 1000 to A. Example: Eq = 7, Vbe = 0.7, Rb1 = 100
    // gives IRb1 = 63 uA; QIc = 2, Beta = 100 gives Ib = 20 uA, so IRb2 = 43 uA and Rb2 is about
    // 16.2791 kohm.
    const auto irb1 = dividir(v.Eq - c.vbe, 1000 * rb1n);
    const auto ib = dividir(v.QIc / 1000, c.beta);
    const auto irb2 = (irb1 && ib) ? finito(*irb1 - *ib) : std::nullopt;
    if (!irb2) {
        // A Beta of 0 (or so small that the base current has no size).
        r.corregir = Caja::Text2;
        return r;
    }
    // The stored Rb1 is the RL x S proposal. The clamped box value rb1n feeds only the currents
    // and the input side.
    const auto rb1Propuesta = finito(c.rl * c.s);
    if (!rb1Propuesta) {
        r.corregir = Caja::Text17;
        return r;
    }
    r.calculado = true;
    v.S = c.s;
    v.RL = c.rl;
    v.Rb1 = *rb1Propuesta;
    v.Vbe = c.vbe;
    v.Beta = c.beta;
    r.IRb1 = *irb1;
    r.Ib = *ib;
    r.IRb2 = *irb2;
    v.IRb1 = r.IRb1;
    v.Ib = r.Ib;
    v.IRb2 = r.IRb2;

    // No current through Rb2: no Rb2 the step can propose; the supply is
    // what must change, as for an Rb2 below 0.1 kohm.
    const auto rb2Crudo = dividir(c.vbe, r.IRb2);
    std::optional<double> rb2;
    // The raw Rb2 is in ohm; it is rounded to four decimals in kohm only when that form can hold
    // it.
    if (rb2Crudo && cabeEnCuatro(*rb2Crudo / 1000)) rb2 = plat::Redondear4(*rb2Crudo / 1000);
    if (!rb2) {
        // calculado stays true, corregir unset and entrada empty; the working Rb2 of 0 makes step
        // 15 show the supply message.
        v.Rb2 = 0;
        return r;
    }
    r.Rb2 = rb2;
    v.Rb2 = *rb2;
    const bool fuenteBaja = fuenteInsuficiente(*rb2);

    // The values stored above stay. The box to correct is named only when Rb2 is not below 0.1,
    // because otherwise the supply message takes precedence.
    const auto falla = [&](Caja caja) {
        if (!fuenteBaja) r.corregir = caja;
        return r;
    };
    const auto rlac = paralelo(c.rl, c.rlw);
    if (!rlac) return falla(Caja::Text17);
    // The bias-side Rlac is in kohm, so x 1000 to ohm before dividing by r'e to get the gain.
    const auto vg = dividir(1000 * *rlac, v.re);
    if (!vg) return falla(Caja::Text17);
    const auto a = dividir(1000 * rb1n, *vg);
    const double b = c.beta * v.re;
    if (!a) return falla(Caja::Text17);
    const auto rin = paralelo(*a, b);
    if (!rin) return falla(Caja::Text17);
    const auto zin = dividir(*rin * 1000 * *rb2, *rin + 1000 * *rb2);
    if (!zin || !cabeEnCuatro(*zin)) return falla(Caja::Text17);
    const auto cin = capacitor(c.fo, *zin);
    const auto cco = capacitorSalida(c.fo, c.rlw);
    // A zero Fo is reported on the Fo box; any other failure points to RL.
    if (!cin || !cco) return falla(c.fo == 0 ? Caja::Text12 : Caja::Text17);
    // The check is on the micro-scaled values that the captions show.
    if (!disenos::todosCabenEnCuatro({*cin * kMicro, *cco * kMicro})) return falla(Caja::Text17);

    // The input-side values reach v only after every check has passed.
    r.entrada = EntradaRb1{*rlac, *vg, *rin, *zin, *cin, *cco};
    v.RL = c.rl;
    v.RLw = c.rlw;
    v.Rlac = *rlac;
    v.Vg = *vg;
    v.Fo = c.fo;
    v.Rin = *rin;
    v.Zin = *zin;
    v.Cin = *cin;
    v.Cco = *cco;
    return r;
}

// ---------------------------------------------------------------------------
// Steps 15 and 16

EntradaRg entrarRg(Valores& v, double ecMaxCaja, double rb2Caja, double betaCaja, double vbeCaja, double qicCaja) {
    EntradaRg r;
    const double rb2 = plat::Redondear4(rb2Caja);
    // An Rb2 that rounds to 0 makes the divisor 0, and nothing is stored.
    const auto irb2 = dividir(vbeCaja, 1000 * rb2);
    if (irb2) {
        const double ib = v.IRb1 - *irb2;
        // Beta x Ib is in A, unlike the QIc box in mA.
        const double qic = betaCaja * ib;
        if (cabeEnCuatro(qic)) {
            v.Rb2 = rb2;
            v.Beta = betaCaja;
            v.Vbe = vbeCaja;
            v.IRb2 = *irb2;
            v.Ib = ib;
            v.QIcObtenida = qic;
            r.QIcObtenida = qic;
        }
    }
    r.eqExcesiva = v.Eq > ecMaxCaja;
    // The tolerance check runs only when there is no Eq message and a current was obtained.
    if (!r.eqExcesiva && r.QIcObtenida) r.fueraDeTolerancia = fueraDeTolerancia(*r.QIcObtenida, qicCaja);
    return r;
}

Analisis analizar(Valores& v, double rgLeido) {
    Analisis r;
    r.rg = recortar(Caja::Text15, rgLeido);
    const double rg = r.rg.valor;
    // Example: Eopp = 10 gives eo = 0.707 x 5 = 3.535. With RLw = 10, Po is about 12.496 / 10000 =
    // 0.00125 W, shown as 1250 microW.
    const double eo = kEficaz * v.Eopp / 2;
    const auto po = dividir(eo * eo, 1000 * v.RLw);
    const auto pin = dividir(v.Ein * v.Ein, v.Zin);
    const auto pg = dividir(v.Ein * v.Ein, 1000 * rg);
    if (!po || !pin || !pg || !disenos::todosCabenEnCuatro({*po * kMicro, *pin * kMicro, *pg * kMicro})) {
        r.salida = Salida::SinCalculo;
        return r;
    }
    // Rg and the powers are stored only after all three powers fit.
    v.Rg = rg;
    v.Po = *po;
    v.Pin = *pin;
    v.Pg = *pg;
    r.Po = *po;
    r.Pin = *pin;
    r.Pg = *pg;
    // Zin is in ohm and Rg in kohm, hence /1000.
    r.hojaCorta = v.Zin / 1000 > rg;
    return r;
}

// ---------------------------------------------------------------------------
// Variant buttons

std::optional<Variante> variante(Valores& v, bool desacoplado, const CajasVariante& c) {
    const double rb2 = plat::Redondear4(c.rb2);
    std::optional<double> a;
    // Decoupled: A is half of Rb1 in ohm. Plain: A is Rb1 in ohm divided by the gain.
    if (desacoplado)
        a = finito(c.rb1 / 2 * 1000);
    else
        a = dividir(c.rb1 * 1000, c.vg);
    if (!a) return std::nullopt;
    const double b = c.beta * v.re;
    const auto rin = paralelo(*a, b);
    if (!rin) return std::nullopt;
    const auto zin = dividir(*rin * (rb2 * 1000), *rin + rb2 * 1000);
    if (!zin) return std::nullopt;
    const auto cin = capacitor(c.fo, *zin);
    // Cco uses the working RLw, not a box value.
    const auto cco = capacitorSalida(c.fo, v.RLw);
    if (!cin || !cco || !disenos::todosCabenEnCuatro({*cin * kMicro, *cco * kMicro})) return std::nullopt;
    Variante r{*rin, *zin, *cin, *cco, std::nullopt};
    if (desacoplado) {
        // Checked before anything is stored, so a failing Cdp leaves v unchanged.
        const auto cdp = capacitor(c.fo, *a);
        if (!cdp || !cabeEnCuatro(*cdp * kMicro)) return std::nullopt;
        r.Cdp = cdp;
        v.Cdp = *cdp;
    }
    v.Beta = c.beta;
    v.Rb2 = rb2;
    v.Rb1 = c.rb1;
    v.Vg = c.vg;
    v.Fo = c.fo;
    v.Rin = r.Rin;
    v.Zin = r.Zin;
    v.Cin = r.Cin;
    v.Cco = r.Cco;
    return r;
}

// ---------------------------------------------------------------------------
// Captions

QString textoRlacLinea(double rlacOhm) {
    return QStringLiteral(" (Rlac)=           ") + plat::Cuatro(rlacOhm) + QStringLiteral("  ohm");
}

QString textoErlLinea(double erl) { return QStringLiteral("ERl = ") + plat::Texto(erl) + QStringLiteral(" Volt"); }

QString textoEqLinea(double eq) { return QStringLiteral("Eq =") + plat::Cuatro(eq) + QStringLiteral(" Volts"); }

QString textoEq(double eq) { return QStringLiteral("Eq= ") + plat::Cuatro(eq) + QStringLiteral(" Volt"); }

QString textoErl(double erl) { return QStringLiteral("ERl= ") + plat::Texto(erl) + QStringLiteral(" Volt"); }

QString textoZinCuatro(double zin) { return QStringLiteral("Zin= ") + plat::Cuatro(zin) + QStringLiteral(" ohms"); }

QString textoQIcObtenida(double a) { return plat::Cuatro(a) + QStringLiteral("A"); }

// TextoEntero truncates toward zero. Example: 0.00125 W gives 1250.
QString textoMicroEntero(double w) { return plat::TextoEntero(w * kMicro); }

QString textoMicro(double w) { return plat::Cuatro(w * kMicro); }

} // namespace form18
