/*
 * Plays a class A design box by box on plain strings. Each step writes the typed text into the map
 * t (nullptr keeps the held text) and clamps it with its row of the variant's table or with a
 * given check. It then runs the matching calculation on the shared Valores v, records the step's
 * Resultado and writes the captions and proposals the window would show. Later steps read earlier
 * boxes through val, so the worked numbers need the design's order, which hastaRb2 plays up to the
 * Rb2 box. campos and iguales flatten and compare the working values.
 */
#include "diseno.h"

#include "designers/clasea/filas.h"
#include "designers/form15/calculos.h"
#include "designers/form15/textos.h"
#include "designers/form20/textos.h"
#include "platform/numeros.h"

namespace pruebaclasea {

using namespace clasea;

// A field added to Valores must be added here too.
static_assert(sizeof(Valores) == 40 * sizeof(double));

std::vector<double> campos(const Valores& v) {
    return {v.Po,    v.RLw,  v.RLwIngresada, v.Eopp, v.Eq,    v.QIc2,     v.ERLw,  v.QIcRLw, v.BetaQ2,
            v.BetaQ1, v.Es,  v.EQ2,          v.EQ1,  v.ERL,   v.RL,       v.Zin,   v.QIc1Minima, v.QIc1,
            v.Rb1Total, v.Rb1b, v.Rb1a,      v.Rb2,  v.ERb1,  v.IRb1,     v.Ib,    v.IRb2,   v.Cbp,
            v.Ccin,  v.re,   v.Rbase,        v.Rpar, v.Rs,    v.Vg,       v.EinPP, v.EgPP,   v.EgEficaz,
            v.RLb,   v.RLa,  v.Cbp1};
}

// Vector equality uses == on each number: a NaN field makes two otherwise equal values differ, and
// 0.0 equals -0.0.
bool iguales(const Valores& a, const Valores& b) {
    return campos(a) == campos(b) && a.cargaCalculada == b.cargaCalculada;
}

// These are the start texts of the power, load and both beta boxes. The second beta's start text
// comes from the variant; the Darlington worked design reads 50 from it.
Diseno::Diseno(const Variante& variante) : var(variante) {
    t["Text1"] = QStringLiteral("0.78");
    t["Text2"] = QStringLiteral("16");
    t["Text10"] = QString::fromLatin1(var.betaQ2Inicial);
    t["Text11"] = QStringLiteral("100");
}

std::string Diseno::texto(const std::string& control) const {
    auto i = t.find(control);
    return i == t.end() ? std::string() : i->second.toStdString();
}

double Diseno::val(const std::string& control) const {
    auto i = t.find(control);
    // A box never written reads as 0.
    return i == t.end() ? 0.0 : plat::Val(i->second);
}

void Diseno::escribir(const std::string& control, const char* tecleado) {
    // nullptr leaves the held text, which is how a call without arguments accepts the box's
    // proposal.
    if (tecleado) t[control] = QString::fromUtf8(tecleado);
}

namespace {
// The designer's table of a variant: its rows hold the boxes' clamps.
const Tabla& tablaDe(const Variante& var) { return &var == &form15::kVariante ? form15::tabla() : form20::tabla(); }
} // namespace

bool Diseno::tomar(const std::string& control, const char* tecleado) {
    // The control's row in the variant's table supplies the clamp applied to the number now in the
    // box.
    const auto c = tablaDe(var).porNombre(QString::fromStdString(control));
    return tomar(control, tecleado, [&](double x) { return recortarCaja(tablaDe(var), *c, x, v); });
}

bool Diseno::tomar(const std::string& control, const char* tecleado,
                   const std::function<std::optional<disenos::Recorte>(double)>& recortar) {
    escribir(control, tecleado);
    // The clamp sees the number in the box, whether it was typed or kept.
    const auto r = recortar(val(control));
    if (!r) {
        // With no result the replacement cannot be worked out: a Reinicio result is recorded so
        // that ultimo() reports the restart, and the calling step skips its calculation.
        anotar({Fin::Reinicio});
        return false;
    }
    // A result without text keeps what the box holds.
    if (r->texto) t[control] = *r->texto;
    return true;
}


void Diseno::potencia(const char* tecleado) {
    tomar("Text1", tecleado);
}

void Diseno::carga(const char* tecleado) {
    tomar("Text2", tecleado);
    // pasoCarga runs even when the clamp failed and reads both boxes as they stand. The Eq and RLw
    // captions change only when the result is Sigue.
    anotar(pasoCarga(v, val("Text1"), val("Text2"), var));
    if (ultimo().fin != Fin::Sigue) return;
    t["Q1"] = rotulos::eq(v.Eq);
    t["Label14"] = rotulos::rlw(v.RLw);
}

void Diseno::parlante() {
    // The loudspeaker picture sets the load from the box's text and writes RLw back in four
    // decimals; no result is recorded.
    cargaParlante(v, val("Text2"));
    t["Label14"] = rotulos::rlw(v.RLw);
    t["Text2"] = plat::Cuatro(v.RLw);
}

void Diseno::betaQ2(const char* tecleado) {
    tomar("Text10", tecleado);
    // The beta is stored from the box after clamping, not from the raw typed text.
    v.BetaQ2 = val("Text10");
}

void Diseno::betaQ1(const char* tecleado) {
    tomar("Text11", tecleado);
    v.BetaQ1 = val("Text11");
    // For the simple worked design this proposes 0.4121, which is 1.1 times QIcRLw (0.37466875) to
    // four decimals.
    t["Text3"] = plat::Cuatro(propuestaQIc2(v.QIcRLw));
}

void Diseno::corriente(const char* tecleado) {
    if (!tomar("Text3", tecleado)) return;
    anotar(pasoCorriente(v, val("Text3")));
    if (ultimo().fin == Fin::Sigue) t["Text4"] = plat::Cuatro(v.Es);
}

void Diseno::fuente(const char* tecleado) {
    if (!tomar("Text4", tecleado)) return;
    anotar(pasoFuente(v, val("Text4"), var));
    // Any result but Reinicio writes the captions, so a warning result still shows them.
    if (ultimo().fin == Fin::Reinicio) return;
    t["Label1"] = rotulos::eq2(v.EQ2, var);
    // Worked: the simple stage shows EQ1 = 7.1936 (ERLw 6.5936 + 0.6), while the Darlington stage
    // shows 6.5947, its Eq.
    t["Q1"] = rotulos::eq1(var.eq1 == Eq1::ERLwMasVbe ? v.EQ1 : v.Eq);
    t["Label10"] = rotulos::erl(v.ERL);
    t["Text5"] = plat::Cuatro(v.RL);
    t["Label17"] = rotulos::erlw(v.ERLw);
}

void Diseno::entrarRL() {
    // Entering the RL box has no text to take; only the Zin step runs and is recorded.
    anotar(pasoZin(v, var));
    if (ultimo().fin == Fin::Sigue) t["Label19"] = rotulos::zinSalida(v.Zin);
}

void Diseno::rl(const char* tecleado) {
    if (!tomar("Text5", tecleado)) return;
    anotar(pasoRL(v, val("Text5"), var));
    if (ultimo().fin != Fin::Sigue) return;
    t["Text6"] = plat::Cuatro(v.Rb1b);
    t["Label8"] = rotulos::qic1(v.QIc1);
}

void Diseno::rb1b(const char* tecleado) {
    if (!tomar("Text6", tecleado)) return;
    anotar(pasoRb1b(v, val("Text6")));
    // The Rb1a proposal is written whatever pasoRb1b returned.
    t["Text7"] = plat::Cuatro(v.Rb1a);
}

void Diseno::rb1a(const char* tecleado) {
    if (!tomar("Text7", tecleado)) return;
    anotar(pasoRb1a(v, val("Text7"), var));
    if (ultimo().fin != Fin::Sigue) return;
    t["Text8"] = plat::Cuatro(v.Rb2);
    t["Label5"] = rotulos::cbp(v.Cbp, var);
}

void Diseno::rb2(const char* tecleado) {
    // The Rb2 box uses the tolerance check instead of a table row, and records whether the entry
    // was replaced.
    const bool tomado = tomar("Text8", tecleado, [&](double x) {
        const auto r = toleranciaRb2(x, v);
        rb2Rechazado = r && r->reemplazado;
        return r;
    });
    if (!tomado) return;
    anotar(pasoRb2(v, val("Text8")));
    const Fin fin = ultimo().fin;
    // Rb2Baja still rewrites the Rb1b proposal. In the simple worked design the kept 160.1537
    // gives 159.9996, and a typed 180 then gives 338.2412.
    if (fin == Fin::Sigue || fin == Fin::Rb2Baja) t["Text6"] = plat::Cuatro(v.Rb1b);
    if (fin != Fin::Sigue) return;
    // Rb1a is written with plat::Texto and Rs as a whole number, not in four decimals.
    t["Text7"] = plat::Texto(v.Rb1a);
    t["Label13"] = rotulos::zinEtapa(v.Zin);
    t["Label2"] = rotulos::ccin(v.Ccin, var);
    t["Text9"] = plat::TextoEntero(v.Rs);
    t["Label21"] = rotulos::vg(v.Vg, var);
    t["Label20"] = rotulos::eg(v.EgEficaz);
}

void Diseno::rs(const char* tecleado) {
    if (!tomar("Text9", tecleado)) return;
    anotar(pasoRs(v, val("Text9")));
    if (ultimo().fin != Fin::Sigue) return;
    t["Label20"] = rotulos::ein(v.EgEficaz);
    // Only variants that divide RL split it. For the Darlington worked design, RL 8000 gives RLb
    // 6400 and RLa 1600.
    if (!var.divideRL) return;
    anotar(pasoDivisionRL(v, val("Text5")));
    if (ultimo().fin != Fin::Sigue) return;
    t["Label9"] = rotulos::rlb(v.RLb);
    t["Label22"] = rotulos::rlaCbp1(v.RLa, v.Cbp1);
}

void Diseno::entrarPotencia() {
    // The flag tells recalculaPotencia whether an Eg/Ein caption exists, which only the Rb2 and Rs
    // steps write. The delivered power is then worked out from the current box.
    if (!recalculaPotencia(v, t.count("Label20") > 0)) return;
    if (auto po = potenciaEntregada(v, val("Text3"))) t["Text1"] = plat::Cuatro(*po);
}

void Diseno::hastaRb2() {
    // Each call without text accepts the box's held proposal. parlante, rb2 and rs are not played.
    potencia();
    carga();
    betaQ2();
    betaQ1();
    corriente();
    fuente();
    entrarRL();
    rl();
    rb1b();
    rb1a();
}

} // namespace pruebaclasea
