/*
 * Runs the designer's steps: entrar, aceptar, salir and clic send a control to that box's step,
 * and each step reads and writes the shared Estado values and shows results on labels and panels
 * through Superficie. The calculations return an empty optional when a value can't be worked out;
 * the step then shows NoCalculable and returns at that point, so nothing after the check is
 * stored. aceptar stores the box's number and moves the focus to the next box, whose entering step
 * then computes from it. captions, espejo and corriente set the run-time captions, switch between
 * the mirror and the full drawing, and fill the current tooltips.
 */
#include "designers/form13/pasos.h"

#include "designers/form13/textos.h"
#include "designers/framework/paso.h"
#include "platform/estilos.h"
#include "platform/numeros.h"

namespace form13 {

namespace {

using C = Control;

// Every number shown in a box or label below goes through this one four-figure format.
QString cuatro(double x) { return plat::Cuatro(x); }
// Turns UTF-8 literals into QString for the accented tooltip texts in corriente.
QString q(const char* a) { return QString::fromUtf8(a); }

// Writes only the panels a step supplies; a null member keeps that panel's current text, so a step
// can update one panel and leave the others.
void paneles(Superficie& s, const Paneles& p) {
    if (p.formulas) s.ponerTexto(C::Label29, (*p.formulas)());
    if (p.datos) s.ponerTexto(C::Label26, (*p.datos)());
    if (p.criterios) s.ponerTexto(C::Label27, (*p.criterios)());
    if (p.indicacion) s.ponerTexto(C::Label25, (*p.indicacion)());
}

// The box is shown before it is focused, so the focus can land on it and its entering step runs.
void siguiente(Superficie& s, C c) {
    s.mostrar(c, true);
    s.foco(c);
}

// ---------------------------------------------------------------- steps 1-4

void entrarText1(Superficie& s) {
    // Text1 starts from the shell's ambient temperature, turned into box form by
    // temperaturaEnCaja.
    s.ponerTexto(C::Text1, plat::Texto(temperaturaEnCaja(s.temperaturaAmbiente())));
    s.ponerTexto(C::Label25, textos::Paso1());
}

void entrarText2(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // Tamb is clamped, written to the box and read back, so v.Tamb holds exactly the four-figure
    // value the box shows.
    v.Tamb = acotarTemperatura(v.Tamb);
    s.ponerTexto(C::Text1, cuatro(v.Tamb));
    v.Tamb = s.valor(C::Text1);
    s.mostrar(C::Text1, false);
    s.mostrar(C::Text2, true);
    const std::optional<double> eres = eresEstabilidad(v.Tamb);
    // Res1 needs ERes, so a missing ERes skips res1Inicial and both failures give a single
    // NoCalculable message.
    const std::optional<double> res1 = eres ? res1Inicial(*eres) : std::nullopt;
    if (!res1) return void(s.mensaje(mensajes::NoCalculable));
    v.ERes = *eres;
    v.QIc34 = kQIc34;
    v.Res1 = *res1;
    for (C c : {C::Label29, C::Label24, C::Label17, C::Label12}) s.mostrar(c, true);
    s.ponerTexto(C::Label24, QStringLiteral("RLw => 10 x Res"));
    s.ponerTexto(C::Label12, QStringLiteral("Res1= ") + cuatro(v.Res1) + QStringLiteral(" K"));
    s.ponerTexto(C::Label17, QStringLiteral("Eres1= ") + cuatro(v.ERes) + QStringLiteral(" V"));
    paneles(s, textos::paso2(v));
    s.mostrar(C::Label14, true);
    s.mostrar(C::Label21, true);
}

void entrarText3(Estado& e, Superficie& s) {
    // Vg is clamped by acotarGanancia and shown back in Text2 before step 3's panels are filled.
    e.v.Vg = acotarGanancia(e.v.Vg);
    s.ponerTexto(C::Text2, cuatro(e.v.Vg));
    paneles(s, textos::paso3(e.v));
}

// ---------------------------------------------------------------- steps 5-7

void entrarText5(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // Only a negative Eopp or Ein is replaced by its clamped value and shown; otherwise the value
    // that aceptar stored is used as it is.
    if (v.Eopp < 0) {
        v.Eopp = acotarEopp(v.Eopp);
        s.ponerTexto(C::Text3, cuatro(v.Eopp));
    }
    if (v.Ein < 0) {
        v.Ein = acotarEin(v.Ein);
        s.ponerTexto(C::Text4, cuatro(v.Ein));
    }
    // All four results are computed before any is stored, so if one fails, none of them replaces
    // its earlier value.
    const std::optional<double> ein = einEficaz(v.Eopp, v.Vg);
    const std::optional<PropuestaQ34> p = propuestaQ34(v.ERes);
    const std::optional<double> eq = eqMinima(v.Eopp);
    const std::optional<double> eo = eoEficaz(v.Eopp);
    if (!ein || !p || !eq || !eo) return void(s.mensaje(mensajes::NoCalculable));
    v.Ein = *ein;
    v.QIcQ3 = p->QIcQ3;
    v.Res = p->Res;
    v.RL2Propuesta = p->RL2Propuesta;
    v.ERL2Propuesta = p->ERL2Propuesta;
    // A proposed RL2 drop too small for Eopp asks the student: Yes hides Text5 and moves the focus
    // to Text3 to change Eopp, while No sets the proposed drop to half of Eopp through mitadEopp
    // and shows Text5.
    if (caidaInsuficiente(v.ERL2Propuesta, v.Eopp)) {
        if (s.mensaje(mensajes::CaidaRL2) == plat::vbYes) {
            s.mostrar(C::Text5, false);
            siguiente(s, C::Text3);
        } else {
            v.ERL2Propuesta = mitadEopp(v.Eopp);
            s.mostrar(C::Text5, true);
        }
    }
    v.EQMinima = *eq;
    // The minimum source comes from the proposed RL2 drop, ERes and EQMinima, and Text5 offers it
    // as the default Es.
    const std::optional<double> esMin = esMinima(v.ERL2Propuesta, v.ERes, v.EQMinima);
    if (!esMin) return void(s.mensaje(mensajes::NoCalculable));
    v.EsMinima = *esMin;
    s.ponerTexto(C::Text5, cuatro(v.EsMinima));
    const QString rl2 = QStringLiteral("RL2= ") + cuatro(v.RL2Propuesta) + QStringLiteral(" K");
    for (C c : {C::Label5, C::Label8}) {
        s.mostrar(c, true);
        s.ponerTexto(c, rl2);
    }
    s.mover(C::Label14, -1, 3720);
    s.mostrar(C::Label14, true);
    s.ponerTexto(C::Label14, QStringLiteral(" EQ4 = ") + cuatro(v.EQMinima) + QStringLiteral(" V"));
    // EQ3 and EQ4 get the same value, because both transistors of the pair take EQMinima.
    s.ponerTexto(C::Label15, QStringLiteral(" EQ3 = ") + cuatro(v.EQMinima) + QStringLiteral(" V"));
    s.mostrar(C::Label19, true);
    s.ponerTexto(C::Label19, QStringLiteral("Ein = ") + cuatro(v.Ein) + QStringLiteral(" Vef"));
    s.mostrar(C::Label23, true);
    // Label23 shows Eopp and, on a second line, the r.m.s. output from eoEficaz.
    s.ponerTexto(C::Label23, QStringLiteral("Eopp = ") + cuatro(v.Eopp) + QStringLiteral(" Vpp\nEo(r.m.s.) = ") +
                                 cuatro(*eo) + QStringLiteral(" V"));
    paneles(s, textos::paso5(v));
}

// Keeps Label5 and Label8 carrying the same RL2 text; steps 6 and 7 call it after RL2 changes.
void rl2EnEtiquetas(const Valores& v, Superficie& s) {
    const QString t = QStringLiteral("RL2= ") + cuatro(v.RL2) + QStringLiteral(" K");
    s.ponerTexto(C::Label5, t);
    s.ponerTexto(C::Label8, t);
}

void entrarText6(Estado& e, Superficie& s) {
    Valores& v = e.v;
    s.mostrar(C::Label14, false);
    // An Es below 0.0001 counts as unset and is replaced by acotarFuente against EsMinima. Es is
    // then read back from Text5, so a value the student typed takes precedence over v.Es.
    if (v.Es < 0.0001) {
        v.Es = acotarFuente(v.Es, v.EsMinima);
        s.ponerTexto(C::Text5, cuatro(v.Es));
    }
    // Once Es is taken, the input boxes Text1 to Text5 are hidden.
    for (C c : {C::Text1, C::Text2, C::Text3, C::Text4, C::Text5}) s.mostrar(c, false);
    v.Es = s.valor(C::Text5);
    const std::optional<double> erl2 = caidaRL2(v.Es, v.EQMinima, v.ERes);
    // RL2 comes from the drop caidaRL2 gives and from QIcQ3; a missing drop skips rl2DeCaida, and
    // the step stops with RL2 and ERL2 unchanged.
    const std::optional<double> rl2 = erl2 ? rl2DeCaida(*erl2, v.QIcQ3) : std::nullopt;
    if (!rl2) return void(s.mensaje(mensajes::NoCalculable));
    v.ERL2 = *erl2;
    v.RL2 = *rl2;
    s.ponerTexto(C::Text6, cuatro(v.RL2));
    rl2EnEtiquetas(v, s);
    paneles(s, textos::paso6(v, estabilidadQ5(v.RL2, v.Res)));
    s.mostrar(C::Label1, true);
    s.ponerTexto(C::Label1, QStringLiteral("Es = ") + cuatro(v.Es) + QStringLiteral(" V"));
}

void entrarText7(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // An RL2 below 0.0001 counts as unset, and rl2Acotada rebuilds it from ERL2 and QIcQ3; if that
    // fails, the step stops before Text6 is hidden.
    if (v.RL2 < 0.0001) {
        const std::optional<double> rl2 = rl2Acotada(v.RL2, v.ERL2, v.QIcQ3);
        if (!rl2) return void(s.mensaje(mensajes::NoCalculable));
        v.RL2 = *rl2;
        s.ponerTexto(C::Text6, cuatro(v.RL2));
    }
    s.mostrar(C::Text6, false);
    v.RL2 = s.valor(C::Text6);
    // Res is offered as a whole number, because resDeCaja accepts Res only as a whole number.
    s.ponerTexto(C::Text7, plat::TextoEntero(v.Res));
    rl2EnEtiquetas(v, s);
    paneles(s, textos::paso7(v, estabilidadQ5(v.RL2, v.Res)));
}

// Res from the box (Enter and leave of Text7): a whole number, or the
// message and the box again when it is beyond 32 bits.
bool resDeCaja(Estado& e, Superficie& s) {
    // When resEntero refuses the value, the focus goes back to Text7 so the student can correct
    // it, and the false return stops aceptar from moving on to Text8.
    const std::optional<double> r = resEntero(s.valor(C::Text7));
    if (!r) {
        s.mensaje(mensajes::NoCalculable);
        s.foco(C::Text7);
        return false;
    }
    e.v.Res = *r;
    return true;
}

// ---------------------------------------------------------------- steps 8-9

void volverARes(Superficie& s) {
    // Step 8's way back: Text7 is shown and focused again, so after Res is corrected, Enter reruns
    // step 8 through Text8.
    s.mostrar(C::Text7, true);
    s.foco(C::Text7);
}

void entrarText8(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // An unset Res (below 0.0001) is first filled from Tamb and QIcQ3 when resDesdeTemperatura
    // can; otherwise it stays as it is.
    if (v.Res < 0.0001)
        if (const std::optional<double> r = resDesdeTemperatura(v.Tamb, v.QIcQ3)) v.Res = *r;
    // resLeidaPaso8 reads Res from Text7 and also gets ResPaso8, the Res of the last step 8 that
    // succeeded.
    const std::optional<double> r = resLeidaPaso8(s.valor(C::Text7), v.ResPaso8);
    const std::optional<SegundoPar> p =
        r ? segundoPar(*r, v.ERes, v.RL2, v.Es, v.EQMinima, v.Eopp) : std::nullopt;
    if (!p) {
        s.mensaje(mensajes::NoCalculable);
        return volverARes(s);
    }
    v.QIcQ3 = p->QIcQ3;
    v.ERL2 = p->ERL2;
    v.EQ34 = p->EQ34;
    // If EQ is too high and the student answers Yes, Text8 is hidden and the focus goes back to
    // Res.
    if (p->preguntaEQ && s.mensaje(mensajes::EQAlta) == plat::vbYes) {
        s.mostrar(C::Text8, false);
        volverARes(s);
    }
    v.EsMinima = p->EsMinima;
    // Clipping and a source too low each end the step with their own message and the focus on Res.
    // QIcQ3, ERL2, EQ34 and EsMinima are already stored by this point.
    if (p->recorte) {
        s.mensaje(mensajes::Recorte);
        return volverARes(s);
    }
    if (p->fuenteInsuficiente) {
        s.mensaje(mensajes::FuenteBaja);
        return volverARes(s);
    }
    const std::optional<ResultadosPaso8> res = resultadosPaso8(*r, v.QIcQ3, v.RL2, v.ERes, v.Es);
    if (!res) {
        s.mensaje(mensajes::NoCalculable);
        return volverARes(s);
    }
    s.mostrar(C::Label9, true);
    s.ponerTexto(C::Label14, QStringLiteral("EQ4 = ") + cuatro(v.EQ34) + QStringLiteral(" V"));
    s.ponerTexto(C::Label15, QStringLiteral("EQ3 = ") + cuatro(v.EQ34) + QStringLiteral(" V"));
    s.ponerTexto(C::Label9, QStringLiteral("ERL2= ") + cuatro(v.ERL2) + QStringLiteral(" V"));
    v.ReQ34 = res->ReQ34;
    v.VgQ34 = res->VgQ34;
    v.Res = res->Res;
    v.ZinQ5 = res->ZinQ5;
    v.EQ12 = res->EQ12;
    v.ResQ3 = res->ResQ3;
    v.RL1 = res->RL1;
    v.ERL1 = res->ERL1;
    // ResPaso8 is set only after every check has passed, so the next run of step 8 sees the last
    // accepted Res.
    v.ResPaso8 = *r;
    s.mostrar(C::Label30, true);
    s.ponerTexto(C::Label30, QStringLiteral("Zin = ") + cuatro(v.ZinQ5) + QStringLiteral(" K"));
    paneles(s, textos::paso8(v, estabilidadQ5(v.RL2, v.ERes)));
    // Text7 is reused to show ResQ3 as text with the "Res :" prefix and the K unit.
    s.ponerTexto(C::Text7, QStringLiteral("Res :") + cuatro(v.ResQ3) + QStringLiteral(" K"));
    s.mostrar(C::Shape2, true);
    s.mostrar(C::Label31, true);
    s.ponerTexto(C::Label31, cuatro(v.QIcQ3));
}

void entrarText9(Estado& e, Superficie& s) {
    const Valores& v = e.v;
    // Step 9 only shows what step 8 computed (RL1, ERL1, EQ12); it calls no calculation, so it
    // can't fail.
    s.ponerTexto(C::Text9, cuatro(v.RL1));
    for (C c : {C::Label16, C::Label3, C::Label11, C::Label2, C::Label10}) s.mostrar(c, true);
    s.ponerTexto(C::Label3, QStringLiteral("ERL1= ") + cuatro(v.ERL1) + QStringLiteral(" V"));
    s.ponerTexto(C::Label11, QStringLiteral("ERL1 = ") + cuatro(v.ERL1) + QStringLiteral(" V"));
    s.ponerTexto(C::Label2, QStringLiteral("RL1= ") + cuatro(v.RL1));
    s.ponerTexto(C::Label10, QStringLiteral("RL1 = ") + cuatro(v.RL1));
    s.mover(C::Label13, -1, 4920);
    s.ponerTexto(C::Label13, QStringLiteral("EQ2 = ") + cuatro(v.EQ12) + QStringLiteral(" V"));
    s.ponerTexto(C::Label16, QStringLiteral("EQ1 = ") + cuatro(v.EQ12) + QStringLiteral(" V"));
    paneles(s, textos::paso9(v, estabilidadQ5(v.RL2, v.ERes)));
}

// ---------------------------------------------------------------- steps 10-11

void entrarText10(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // Text7 and Text11 stay disabled from here; aceptarText10 enables Text11 again, and Enter in
    // Text6 enables Text7.
    s.habilitar(C::Text7, false);
    s.habilitar(C::Text11, false);
    // ResQ3 is recomputed from ERes, and RL1 is clamped against it before the first pair is
    // designed from the second pair's ReQ34 and VgQ34.
    const std::optional<double> resQ3 = resQ3Paso10(v.ERes);
    const std::optional<double> rl1 = resQ3 ? rl1Acotada(v.RL1, *resQ3) : std::nullopt;
    if (!rl1) return void(s.mensaje(mensajes::NoCalculable));
    v.ResQ3 = *resQ3;
    s.ponerTexto(C::Label24, QStringLiteral("RLw=>"));
    v.RL1 = *rl1;
    s.ponerTexto(C::Text9, cuatro(v.RL1));
    s.ponerTexto(C::Label2, QStringLiteral("RL1= ") + cuatro(v.RL1) + QStringLiteral("K"));
    s.ponerTexto(C::Label10, QStringLiteral("RL1 = ") + cuatro(v.RL1) + QStringLiteral("K"));
    s.ponerTexto(C::Label3, QStringLiteral("ERL1 = ") + cuatro(v.ERL1) + QStringLiteral("V"));
    const std::optional<PrimerPar> p = primerPar(v.ERL1, v.RL1, v.ReQ34, v.ResQ3, v.VgQ34, v.Eopp);
    if (!p) return void(s.mensaje(mensajes::NoCalculable));
    v.QIcQ1 = p->QIcQ1;
    s.mostrar(C::Shape1, true);
    s.mostrar(C::Label4, true);
    s.ponerTexto(C::Label4, cuatro(v.QIcQ1) + QStringLiteral("\nmA"));
    v.ReQ12 = p->ReQ12;
    v.ZinQ34 = p->ZinQ34;
    v.Zin1Estatica = p->Zin1Estatica;
    v.RLac = p->RLac;
    v.VgQ12 = p->VgQ12;
    v.VgTotal = p->VgTotal;
    s.mostrar(C::Label32, true);
    // Zin1 is ZinQ34 divided by 1000, shown as a whole number with K.
    s.ponerTexto(C::Label32, QStringLiteral("Zin1= ") + plat::TextoEntero(v.ZinQ34 / 1000) + QStringLiteral(" K"));
    paneles(s, textos::paso10(v, estabilidadQ5(v.RL2, v.ERes)));
    // Label19 now shows the first pair's EinEficaz, while v.Ein keeps its earlier value.
    s.ponerTexto(C::Label19, QStringLiteral("Ein = ") + cuatro(p->EinEficaz) + QStringLiteral(" Vef"));
    // Text10 offers the current Res1 as its default.
    s.ponerTexto(C::Text10, cuatro(v.Res1));
    s.mostrar(C::Label18, true);
}

void aceptarText10(Estado& e, Superficie& s) {
    // The mirror button and Text11 are enabled before the focus moves to Text11. Res1 then passes
    // through res1Aceptada, and the box shows the accepted value.
    s.habilitar(C::SSCommand1, true);
    s.habilitar(C::Text11, true);
    siguiente(s, C::Text11);
    e.v.Res1 = res1Aceptada(s.valor(C::Text10));
    s.ponerTexto(C::Text10, plat::Texto(e.v.Res1));
}

void salirText10(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // Text11 is reset (cleared, enabled, with the RLw label text) only when it is already shown.
    if (s.esVisible(C::Text11)) {
        s.ponerTexto(C::Label24, QStringLiteral("RLw =>"));
        s.habilitar(C::Text11, true);
        s.ponerTexto(C::Text11, QString());
    }
    // Q5's output stage is computed from EQ34 of step 8, ReQ12 of step 10, ERes, Res1 and Es.
    const std::optional<SalidaQ5> q5 = salidaQ5(v.EQ34, v.ERes, v.Res1, v.Es, v.ReQ12);
    if (!q5) return void(s.mensaje(mensajes::NoCalculable));
    v.ERes1 = q5->ERes1;
    s.mostrar(C::Label33, true);
    s.mostrar(C::Shape3, true);
    v.QIcQ5 = q5->QIcQ5;
    v.EQ5 = q5->EQ5;
    v.ZinEntrada = q5->ZinEntrada;
    v.ZinQ5 = q5->ZinQ5;
    s.ponerTexto(C::Label33, cuatro(v.QIcQ5));
    s.mostrar(C::Label22, true);
    s.ponerTexto(C::Label22, QStringLiteral("Rb1= ") + cuatro(q5->Rb1) + QStringLiteral(" K"));
    s.mostrar(C::Label35, true);
    s.ponerTexto(C::Label35, QStringLiteral(" C1 = ") + cuatro(q5->C1) + QStringLiteral(" microF"));
    s.mostrar(C::Label20, true);
    s.ponerTexto(C::Label20, textos::Label20(v)());
    s.ponerTexto(C::Label12, textos::Label12Salida10(v)());
    paneles(s, textos::salida10(v, estabilidadQ5(v.RL2, v.ERes)));
    s.ponerTexto(C::Label30, QStringLiteral("Zin = ") + cuatro(v.ZinQ5) + QStringLiteral(" K"));
    s.ponerTexto(C::Label21, QStringLiteral(" EQ5 = ") + cuatro(v.EQ5) + QStringLiteral(" V"));
}

void entrarText11(Estado& e, Superficie& s) {
    // Entering Text11 only shows the total current of Q3 and Q4, which corrienteTotalQ34 derives
    // from QIcQ3.
    const std::optional<double> total = corrienteTotalQ34(e.v.QIcQ3);
    if (!total) return void(s.mensaje(mensajes::NoCalculable));
    s.mostrar(C::Label7, true);
    s.ponerTexto(C::Label7, QStringLiteral("QIc(3y4) =\n") + plat::Texto(*total) + QStringLiteral(" mA"));
}

void salirText11(Estado& e, Superficie& s) {
    Valores& v = e.v;
    // RLw is clamped by rlwAcotada against Res1, and Q5's load is computed from the result; both
    // must succeed before anything is stored.
    const std::optional<double> rlw = rlwAcotada(v.RLw, v.Res1);
    const std::optional<CargaQ5> c = rlw ? cargaQ5(v.Res1, *rlw, v.ERes1, v.Es, v.RL2) : std::nullopt;
    if (!c) return void(s.mensaje(mensajes::NoCalculable));
    v.RLw = *rlw;
    s.ponerTexto(C::Text11, plat::Texto(v.RLw));
    v.Res1Total = c->Res1Total;
    s.ponerTexto(C::Label12, textos::Label12Salida11(v)());
    s.ponerTexto(C::Label27, textos::CriteriosCarga());
    v.QIcQ5 = c->QIcQ5;
    v.EQ5 = c->EQ5;
    v.ZinQ5 = c->ZinQ5;
    s.ponerTexto(C::Label33, cuatro(v.QIcQ5));
    s.ponerTexto(C::Label30, QStringLiteral("Zin= ") + cuatro(v.ZinQ5) + QStringLiteral(" K"));
    // A low Zin only warns: the results just stored stay.
    if (c->zinBaja) s.mensaje(mensajes::ZinBaja);
    // RLw is read back after the clamped value is written, so it holds what the box shows. Text11
    // is then disabled and Label25 shows the closing text.
    v.RLw = s.valor(C::Text11);
    s.habilitar(C::Text11, false);
    s.ponerTexto(C::Label25, textos::FinCarga());
}

// Relies on the enum order: Text1 to Text11 come first, so these eleven count as boxes and Text12,
// Text13 and every later control do not.
bool esCaja(C c) { return static_cast<int>(c) <= static_cast<int>(C::Text11); }

} // namespace

// ---------------------------------------------------------------- runners

void entrar(C c, Estado& e, Superficie& s) {
    // Any control not listed does nothing on entry.
    switch (c) {
    case C::Text1: return entrarText1(s);
    case C::Text2: return entrarText2(e, s);
    case C::Text3: return entrarText3(e, s);
    // Text4 (Ein) computes nothing on entry: it disables the mirror button and shows step 4's
    // panels.
    case C::Text4:
        s.habilitar(C::SSCommand1, false);
        return paneles(s, textos::paso4());
    case C::Text5: return entrarText5(e, s);
    case C::Text6: return entrarText6(e, s);
    case C::Text7: return entrarText7(e, s);
    case C::Text8: return entrarText8(e, s);
    case C::Text9: return entrarText9(e, s);
    case C::Text10: return entrarText10(e, s);
    case C::Text11: return entrarText11(e, s);
    default: return;
    }
}

void aceptar(C c, Estado& e, Superficie& s) {
    // Only the boxes Text1 to Text11 act on Enter.
    if (!esCaja(c)) return;
    Valores& v = e.v;
    // The continue box moves on whatever it holds; an empty output box
    // leads to the input box, without a message.
    if (c == C::Text8) return siguiente(s, C::Text9);
    if (c == C::Text3 && s.texto(c).isEmpty()) return siguiente(s, C::Text4);
    // On an empty box this shows CifraVacia and stops before anything is stored.
    if (disenos::vacioAlAceptar(s, c, mensajes::CifraVacia)) return;
    const double x = s.valor(c);
    switch (c) {
    case C::Text1: v.Tamb = x; return siguiente(s, C::Text2);
    case C::Text2: v.Vg = x; return siguiente(s, C::Text3);
    case C::Text3:
        // Text3 skips Text4 and goes on to Text5. Ein is derived from Eopp and Vg by einPicoAPico,
        // and keeps its old value when that fails.
        siguiente(s, C::Text5);
        v.Eopp = x;
        if (const std::optional<double> ein = einPicoAPico(v.Eopp, v.Vg)) v.Ein = *ein;
        return;
    case C::Text4: v.Ein = x; return siguiente(s, C::Text5);
    case C::Text5: v.Es = x; return siguiente(s, C::Text6);
    case C::Text6:
        // Text7 is enabled here because step 10 disables it.
        s.habilitar(C::Text7, true);
        v.RL2 = x;
        return siguiente(s, C::Text7);
    case C::Text7:
        // A Res beyond 32 bits keeps the focus on Text7.
        if (resDeCaja(e, s)) siguiente(s, C::Text8);
        return;
    case C::Text9: v.RL1 = x; return siguiente(s, C::Text10);
    case C::Text10: return aceptarText10(e, s);
    case C::Text11:
        // The mirror button enabled first, so that it takes the focus and
        // the load's leave step runs.
        s.habilitar(C::SSCommand1, true);
        s.foco(C::SSCommand1);
        v.RLw = x;
        return;
    default: return;
    }
}

void salir(C c, Estado& e, Superficie& s) {
    switch (c) {
    case C::Text4:
        // Leaving Text4 derives Eopp back from Vg and Ein, so a design entered through Ein still
        // has the Eopp that step 5 needs.
        if (const std::optional<double> eopp = eoppDeEin(e.v.Vg, e.v.Ein)) e.v.Eopp = *eopp;
        return;
    // Leaving Text7 also takes Res, so clicking away doesn't skip resDeCaja's check.
    case C::Text7: return void(resDeCaja(e, s));
    case C::Text10: return salirText10(e, s);
    case C::Text11: return salirText11(e, s);
    default: return;
    }
}

void clic(C c, Estado&, Superficie& s) {
    switch (c) {
    // Clicking Text1 hides the formulas panel (Label29).
    case C::Text1: return s.mostrar(C::Label29, false);
    // A click on the continue box moves on, just as Enter does.
    case C::Text8: return siguiente(s, C::Text9);
    case C::Text11:
        // Clicking Text11 clears it and puts the RLw instructions in Label25.
        s.ponerTexto(C::Text11, QString());
        return s.ponerTexto(C::Label25, textos::IndicacionRLw());
    default: return;
    }
}

void captions(Superficie& s) {
    s.ponerTexto(C::SSCommand1, rotulos::SSCommand1());
    s.ponerTexto(C::Label18, rotulos::Label18());
    s.ponerTexto(C::Label25, rotulos::Label25());
    s.ponerTexto(C::Label6, rotulos::Label6());
    s.ponerTexto(C::Label26, rotulos::Label26());
    s.ponerTexto(C::Label27, rotulos::Label27());
}

void espejo(Superficie& s) {
    for (C c : {C::Label15, C::Label10, C::Label11, C::Label13, C::Label35}) s.mostrar(c, false);
    s.mostrar(C::Label14, true);
    // The button's caption decides the direction: while it reads SSCommand1's caption, the click
    // switches to the mirror drawing and the caption becomes VerCompleto's; otherwise it goes back
    // to the full circuit and restores the caption.
    const bool aEspejo = s.texto(C::SSCommand1) == rotulos::SSCommand1();
    s.ponerTexto(C::SSCommand1, aEspejo ? rotulos::VerCompleto() : rotulos::SSCommand1());
    s.mostrar(C::image2, aEspejo);
    s.mostrar(C::Image1, !aEspejo);
    for (C c : {C::Label2, C::Label3}) s.mover(c, -1, aEspejo ? 1580 : 1380);
    // These labels show only in the full circuit.
    for (C c : {C::Label10, C::Label11, C::Label13, C::Label15, C::Label35, C::Label22}) s.mostrar(c, !aEspejo);
    if (aEspejo) {
        s.mostrar(C::Label25, true);
    } else {
        s.mostrar(C::Label5, true);
        // In the full view, Label14 shows only while Text1 is visible.
        s.mostrar(C::Label14, s.esVisible(C::Text1));
    }
    // Res1's label back between Res1 and the load (clear of the load's
    // resistor) in the full view.
    if (s.esVisible(C::Label12)) s.mover(C::Label12, aEspejo ? 3200 : 3050, aEspejo ? 7900 : 7980);
    if (s.esVisible(C::Label24)) s.mover(C::Label24, aEspejo ? 2880 : 2680, -1);
    // The Q1 and Q5 current markers are placed for the current drawing only while Text10 is
    // visible.
    if (s.esVisible(C::Text10)) {
        s.mover(C::Shape1, -1, aEspejo ? 1890 : 1680);
        s.mover(C::Label4, -1, aEspejo ? 1890 : 1750);
        s.mover(C::Shape3, aEspejo ? 2640 : 2450, aEspejo ? 7200 : 7500);
        s.mover(C::Label33, aEspejo ? 2740 : 2500, aEspejo ? 7270 : 7550);
    }
    // Q3's marker and its frame follow the view only while Text8 is visible: hidden in the mirror
    // drawing, shown in the full circuit.
    if (s.esVisible(C::Text8)) {
        s.mostrar(C::Shape2, !aEspejo);
        s.mostrar(C::Label31, !aEspejo);
    }
}

// Only the three marker labels produce a tooltip. Each shows its current as last stored in Estado,
// and any other control leaves Label34 as it is.
void corriente(C marcador, const Estado& e, Superficie& s) {
    QString t;
    switch (marcador) {
    case C::Label4: t = q(" Corriente en transistor Q1 ó Q2\n QIc(1-2) = ") + cuatro(e.v.QIcQ1) + q(" mA"); break;
    case C::Label31: t = q("Corriente en transistor Q3 ó Q4 \n QIc(3-4) = ") + cuatro(e.v.QIcQ3) + q("  mA"); break;
    case C::Label33: t = q("Corriente en Transistor Q5\n QIc(5) = ") + cuatro(e.v.QIcQ5) + q("  mA"); break;
    default: return;
    }
    s.mostrar(C::Label34, true);
    s.ponerTexto(C::Label34, t);
}

} // namespace form13
