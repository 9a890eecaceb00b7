#include "designers/form10/pasos.h"

#include "designers/claseb/reinicio.h"

#include "designers/form10/textos.h"
#include "platform/estilos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

namespace form10 {

namespace {

using C = Control;

const QString lf = QStringLiteral("\n");

double val(const Superficie& s, C c) { return plat::Val(s.texto(c)); }
QString cuatro(double x) { return plat::Cuatro(x); }
QString entero(double x) { return plat::TextoEntero(x); }

// A box's clamp (its row's) on the value it holds: the box shows the value
// taken, which the step returns. `reemplazo`: the one the design gives a
// clamp whose replacement is worked out.
double recortarCaja(Superficie& s, C c, double reemplazo = 0) {
    const disenos::Limite& l = *tabla().limite(c);
    const disenos::Recorte r = disenos::recortarCon(l, val(s, c), l.reemplazoCalculado ? reemplazo : l.reemplazo);
    if (r.texto) s.ponerTexto(c, *r.texto);
    return r.valor;
}
// The value a box's clamp takes, the box left as it is.
double recortado(const Superficie& s, C c) { return disenos::recortar(*tabla().limite(c), val(s, c)).valor; }

void explicar(Superficie& s, const Texto& t) {
    s.mostrar(C::Label7, true);
    s.ponerTexto(C::Label7, t());
}

QString fuenteMinima(double efMin) {
    return claseb::textos::FuenteMinimaA() + cuatro(efMin) + claseb::textos::FuenteMinimaB();
}

// ---------------------------------------------------------------- steps 1-3

void entrarText1(Superficie& s) {
    s.blanco(C::Text1);
    s.mostrar(C::Label8, true);
    if (!s.visible(C::Text9)) s.ponerTexto(C::Label8, QStringLiteral("Capacitor Boots..."));
    s.ponerTexto(C::Label1, claseb::textos::Paso1());
    if (s.texto(C::Text1).isEmpty()) s.ponerTexto(C::Text1, QStringLiteral("4"));
}

void salirText1(Superficie& s) {
    s.gris(C::Text1);
    for (C c : {C::Text7, C::Text9, C::Text8}) s.mostrar(c, false);
    s.habilitar(C::Text4, false);
    for (C c : {C::Label14, C::Label15, C::Label8}) s.mostrar(c, false);
}

void entrarText2(Superficie& s) {
    s.blanco(C::Text2);
    if (s.texto(C::Text2).isEmpty()) s.ponerTexto(C::Text2, QStringLiteral("8"));
    s.mostrar(C::Label1, true);
    s.ponerTexto(C::Label1, claseb::textos::Paso2());
}

void salirText2(Estado& e, Superficie& s) {
    s.gris(C::Text2);
    s.mostrar(C::Text10, true);
    s.habilitar(C::Text10, true);
    s.foco(C::Text10);
    Valores& v = e.v;
    v.Po = recortarCaja(s, C::Text1);
    v.RLw = recortarCaja(s, C::Text2);
    const auto o = salida(v.Po, v.RLw);
    if (!o) return reiniciar(s);
    v.Eopp = o->Eopp;
    v.EqMin = o->EqMin;
    v.EfMin = o->EfMin;
    s.colocar(C::Label2, 5900, 0, 3575, 735);
    s.mostrar(C::Label2, true);
    s.ponerTexto(C::Label2, fuenteMinima(v.EfMin));
}

// Es, Eq and ERl from the supply box's whole text; false when they cannot
// be shown (the design restarts).
bool tomarFuente(Estado& e, Superficie& s, double es) {
    const auto f = fuente(es);
    if (!f) {
        reiniciar(s);
        return false;
    }
    e.v.Es = f->Es;
    e.v.Eq = f->Eq;
    e.v.ERl = f->ERl;
    return true;
}

QString textoEq(double eq) { return QStringLiteral("Eq=") + cuatro(eq) + QStringLiteral(" V"); }

void aceptarText10(Estado& e, Superficie& s) {
    Valores& v = e.v;
    if (!tomarFuente(e, s, val(s, C::Text10))) return;
    if (fuenteInsuficiente(v.Es, v.EfMin)) {
        if (s.mensaje(mensajes::FuenteInsuficiente) != plat::vbCancel) {
            s.foco(C::Text10);
            return;
        }
        if (cargaInsuficiente(v.ERl, v.Eopp) && s.mensaje(mensajes::CargaInsuficiente) != plat::vbCancel) {
            s.foco(C::Text10);
            return;
        }
    }
    s.mostrar(C::Text5, true);
    s.habilitar(C::Text5, true);
    s.foco(C::Text5);
    s.mostrar(C::Label3, true);
    s.ponerTexto(C::Label3, textoEq(v.Eq));
}

void salirText10(Estado& e, Superficie& s) {
    Valores& v = e.v;
    const double es = recortarCaja(s, C::Text10);
    if (!tomarFuente(e, s, es)) return;
    if (s.texto(C::Label3).startsWith(QStringLiteral("Eq="))) s.ponerTexto(C::Label3, textoEq(v.Eq));
    switch (analisisDriver(v.Es, v.ERl, v.Eopp, v.EfMin)) {
    case CasoDriver::EqInsuficiente:
        s.analisis(claseb::textos::CaptionAnalisis(), Recorte::Negativo,
                   claseb::textos::AnalisisA1() + cuatro(v.Eopp) + textos::AnalisisA2() +
                       cuatro(eqMinimaDriver(v.Eopp)) + textos::AnalisisA3());
        break;
    case CasoDriver::ERlInsuficiente:
        // Case B shows the caption of case A (the window may still carry
        // another designer's).
        s.analisis(claseb::textos::CaptionAnalisis(), Recorte::Positivo,
                   claseb::textos::AnalisisB1() + cuatro(v.Eopp) + claseb::textos::AnalisisB2() +
                       cuatro(erlMinimaDriver(v.Eopp)) + claseb::textos::AnalisisB3());
        break;
    case CasoDriver::Ninguno: break;
    }
    if (avisoColectorEmisor(v.Eq)) s.mensaje(mensajes::ColectorEmisor);
    s.gris(C::Text10);
    s.blanco(C::Text5);
    s.mostrar(C::Label4, true);
    s.ponerTexto(C::Label4, QStringLiteral("ERl =  ") + cuatro(v.ERl) + QStringLiteral(" Volts"));
    s.ponerTexto(C::Label1, textos::Paso4());
    s.mostrar(C::Label5, true);
    s.mostrar(C::Label6, true);
    s.ponerTexto(C::Label5, QStringLiteral("Erd : 0.6 V") + lf + QStringLiteral("Ibias : "));
    s.ponerTexto(C::Label6, QStringLiteral("Ed : 0.6 V"));
}

// ---------------------------------------------------------------- steps 4-6

void salirText5(Estado& e, Superficie& s) {
    Valores& v = e.v;
    s.gris(C::Text5);
    v.Ibias = recortarCaja(s, C::Text5);
    const auto d = driver(v.ERl, v.Ibias);
    if (!d) return claseb::reiniciarDiseno(s);
    v.RL = d->RL;
    v.RdCientos = d->RdCientos;
    s.mostrar(C::Label4, true);
    s.ponerTexto(C::Label4, QStringLiteral("ERl =  ") + cuatro(v.ERl) + QStringLiteral(" Volt") + lf +
                                QStringLiteral("RL(total) : ") + cuatro(v.RL) + QStringLiteral(" K"));
    s.ponerTexto(C::Label1, textos::Paso5());
    explicar(s, textos::Label7Ibias);
    s.mostrar(C::Label11, true);
    s.ponerTexto(C::Label11, QStringLiteral("  Cbb"));
    s.mostrar(C::Label12, true);
    s.ponerTexto(C::Label12, QStringLiteral(" Cba"));
    s.mostrar(C::Label13, true);
    s.ponerTexto(C::Label13, QStringLiteral("Rd= ") + cuatro(d->Rd) + lf + QStringLiteral("Ohms"));
}

// Covers the window with the results panel.
void abrirPanel(Superficie& s, const QString& texto) {
    s.colocar(C::SSPanel2, 0, 0, 9720, 6975);
    s.mostrar(C::SSPanel2, true);
    s.mostrar(C::Command1, true);
    s.ponerTexto(C::SSPanel2, texto);
}

void clicText6(Estado& e, Superficie& s) {
    Valores& v = e.v;
    const auto d = divisorRb1(v.RL, v.Eq, v.Ibias);
    if (!d) return reiniciar(s);
    v.Rb1 = d->Rb1;
    v.ERb1 = d->ERb1;
    v.IRb1 = d->IRb1;
    v.Ib = d->Ib;
    v.IRb2 = d->IRb2;
    v.Rb2 = d->Rb2;
    s.mostrar(C::Label8, true);
    for (C c : {C::Text1, C::Text2, C::Text3, C::Text4, C::Text5, C::Text6}) s.mostrar(c, false);
    s.habilitar(C::Text6, false);
    for (C c : {C::Text7, C::Text8, C::Text9, C::Text10}) s.mostrar(c, false);
    namespace t = textos;
    const auto& p = t::PanelRb1;
    const QString hoja = p[0]() + lf + p[1]() + lf + p[2]() + lf + p[3]() + lf + p[4]() + cuatro(v.Rb1) +
                         t::PanelRb1Sufijo5() + lf + p[5]() + lf + p[6]() + cuatro(v.ERb1) +
                         QStringLiteral(" Volts") + lf + p[7]() + lf + p[8]() + cuatro(v.IRb1 * 1000000) +
                         QStringLiteral(" microA") + lf + p[9]() + lf + p[10]() + cuatro(v.Ib * 1000000) +
                         QStringLiteral(" microA") + lf + p[11]() + lf + p[12]() + cuatro(v.IRb2) +
                         QStringLiteral(" microA") + lf + p[13]() + lf + p[14]() + cuatro(v.Rb2 / 1000) +
                         QStringLiteral(" Kohms");
    abrirPanel(s, hoja);
}

// Rb1a taken from its box (below 1: three quarters of Rb1).
void tomarRb1a(Estado& e, Superficie& s) { recortarCaja(s, C::Text6, reemplazoRb1a(e.v.Rb1)); }

void aceptarText6(Estado& e, Superficie& s) {
    if (!s.visible(C::Text7)) {
        s.foco(C::Text6);
        return;
    }
    if (s.habilitado(C::Text7)) return;
    tomarRb1a(e, s);
    s.habilitar(C::Text8, true);
    s.mostrar(C::Text8, true);
    s.ponerTexto(C::Text8, QStringLiteral("1"));
    s.foco(C::Text8);
}

void salirText6(Estado& e, Superficie& s) {
    s.gris(C::Text6);
    if (s.habilitado(C::Text6) || s.habilitado(C::Text7)) return;
    tomarRb1a(e, s);
    s.mostrar(C::Text8, true);
    s.habilitar(C::Text8, true);
    s.ponerTexto(C::Text8, QStringLiteral("Rb2"));
}

QString textoRb1Total(const Valores& v) {
    return QStringLiteral("Rb1(total) = ") + lf + cuatro(v.Rb1) + QStringLiteral(" Kohms") + lf +
           QStringLiteral("ERb1 = ") + cuatro(v.ERb1) + QStringLiteral(" V");
}

void entrarText7(Estado& e, Superficie& s) {
    s.ponerTexto(C::Label11, QStringLiteral("Rb1b"));
    s.ponerTexto(C::Label1, textos::Pulse6());
    s.blanco(C::Text7);
    s.ponerTexto(C::Text7, QStringLiteral("Rb1b"));
    s.mostrar(C::Label8, true);
    s.mover(C::Label8, 2640, 3000);
    s.ponerTexto(C::Label8, textoRb1Total(e.v));
    s.habilitar(C::Text8, false);
}

void clicText7(Estado& e, Superficie& s) {
    s.ponerTexto(C::Label11, QStringLiteral("Rb1b"));
    s.ponerTexto(C::Label1, textos::Preset1() + cuatro(presetRb1b(e.v.Rb1)) + textos::Preset2());
    s.ponerTexto(C::Text7, QStringLiteral("10"));
}

void aceptarText7(Estado& e, Superficie& s) {
    Valores& v = e.v;
    v.Rb1aSugerida = rb1aSugerida(v.Rb1);
    s.ponerTexto(C::Label1, textos::Rb1a1() + cuatro(v.Rb1aSugerida) + textos::Rb1a2());
    s.gris(C::Text7);
    recortarCaja(s, C::Text7, reemplazoRb1b(v.Rb1));
    s.habilitar(C::Text6, true);
    s.foco(C::Text6);
    s.ponerTexto(C::Text6, QStringLiteral("12"));
}

// ---------------------------------------------------------------- steps 7-9

void entrarText8(Estado& e, Superficie& s) {
    s.blanco(C::Text8);
    s.ponerTexto(C::Label1, textos::Rb2Pista() + cuatro(e.v.Rb2) + QStringLiteral(" Ohm"));
    s.habilitar(C::Text6, false);
    s.habilitar(C::Text7, false);
}

void aceptarText8(Estado& e, Superficie& s) {
    s.ponerTexto(C::Label1, textos::RLb1() + cuatro(rlbRecomendada(e.v.RL)) + textos::RLb2());
    s.mostrar(C::Text3, true);
    s.habilitar(C::Text3, true);
    s.foco(C::Text3);
    s.ponerTexto(C::Text3, QString());
}

void salirText8(Estado& e, Superficie& s) {
    const Valores& v = e.v;
    s.gris(C::Text8);
    recortarCaja(s, C::Text8, reemplazoRb2(v.Rb2));
    s.habilitar(C::Text3, true);
    s.habilitar(C::Text4, true);
    if (s.habilitado(C::Text7)) return;
    for (C c : {C::Text7, C::Text4, C::Text3, C::Label8, C::Label9}) s.mostrar(c, true);
    s.colocar(C::Label9, 3480, 4800, 1095, 615);
    s.colocar(C::Label10, 3600, 5680, 1215, 615);
    s.mostrar(C::Label10, true);
    s.ponerTexto(C::Label8, textoRb1Total(v));
    s.ponerTexto(C::Label9, QStringLiteral("IRb1 = ") + entero(v.IRb1 * 1000000) + QStringLiteral(" microÄ") + lf +
                                QStringLiteral("Ib =  ") + entero(v.Ib * 1000000) + QStringLiteral("microA"));
    s.ponerTexto(C::Label10, QStringLiteral("IRb2 = ") + lf + entero(v.IRb2) + QStringLiteral(" microA") + lf +
                                 QStringLiteral("Rb2 = ") + cuatro(v.Rb2 / 1000) + QStringLiteral(" K"));
}

void entrarText3(Superficie& s) {
    s.blanco(C::Text3);
    for (C c : {C::Text6, C::Text7, C::Text8, C::Text4}) s.habilitar(c, false);
    s.colocar(C::Label8, 600, -1, 3000, -1);
    s.ponerTexto(C::Label8, textos::Bootstrap());
}

void aceptarText3(Superficie& s) {
    s.habilitar(C::Text4, true);
    s.foco(C::Text4);
    s.ponerTexto(C::Text4, QString());
}

void salirText3(Estado& e, Superficie& s) {
    s.gris(C::Text3);
    recortarCaja(s, C::Text3, reemplazoRLb(e.v.RL));
}

void entrarText4(Estado& e, Superficie& s) {
    Valores& v = e.v;
    e.cargaComprobada = false;
    s.blanco(C::Text4);
    v.RLb = val(s, C::Text3);
    const double rla = rlaCalculada(v.RL, v.RLb);
    s.habilitar(C::Text6, false);
    s.habilitar(C::Text7, false);
    s.ponerTexto(C::Label1, textos::RLa1() + plat::Texto(rla) + textos::RLa2());
    s.ponerTexto(C::Label7, textos::Label7RLa());
}

// The load checks on the two boxes as they stand.
void comprobar(Estado& e, Superficie& s) {
    e.v.RLb = val(s, C::Text3);
    const Carga c = comprobarCarga(e.v.RL, s.texto(C::Text3), s.texto(C::Text4));
    s.ponerTexto(C::Text3, c.RLb);
    s.ponerTexto(C::Text4, c.RLa);
    if (c.sinBootstrap) s.mensaje(mensajes::SinBootstrap);
    e.cargaComprobada = true;
    e.cargaRLb = c.RLb;
    e.cargaRLa = c.RLa;
}

void principalText4(Estado& e, Superficie& s) {
    Valores& v = e.v;
    EntradaPrincipal in;
    in.Rb2 = val(s, C::Text8);
    in.Rb1b = val(s, C::Text7);
    in.Rb1a = val(s, C::Text6);
    in.fuente = val(s, C::Text10);
    in.RLb = val(s, C::Text3);
    in.RLa = val(s, C::Text4);
    in.RLw = v.RLw;
    in.RL = v.RL;
    in.Eopp = v.Eopp;
    const auto p = principal(in);
    if (!p) return reiniciar(s);
    v.Ibias = p->Ibias;
    v.ReT1 = p->ReT1;
    v.Zin = p->Zin;
    v.Rs = p->Rs;
    v.Cin = p->Cin;
    v.Coo = p->Coo;
    v.Cbb = p->Cbb;
    v.Cba = p->Cba;
    v.RLac = p->RLac;
    v.Vg = p->Vg;
    v.Vin = p->Vin;
    s.ponerTexto(C::Text5, cuatro(v.Ibias));
    s.ponerTexto(C::Label4, QStringLiteral("ERl =  ") + cuatro(v.ERl) + QStringLiteral(" Volts") + lf +
                                QStringLiteral("RL(total) : ") + cuatro(p->RLtotal) + QStringLiteral(" K"));
    s.habilitar(C::Text8, false);
    for (C c : {C::Text1, C::Text2, C::Text3, C::Text4, C::Text5, C::Text6, C::Text7, C::Text8, C::Text9, C::Text10})
        s.mostrar(c, false);
    const auto& t = textos::PanelPrincipal;
    const QString hoja = lf + t[0]() + lf + t[1]() + lf + t[2]() + lf + t[3]() + cuatro(v.Zin) + QStringLiteral(" Ohms") +
                         lf + t[4]() + lf + t[5]() + entero(p->RsEntero) + QStringLiteral(" ohms") + lf + t[6]() + lf +
                         t[7]() + entero(p->ZEntero) + QStringLiteral(" Ohms") + lf + t[8]() + lf + t[9]() + lf +
                         t[10]() + lf + t[11]() + entero(p->VgEntero) + QStringLiteral("  veces") + lf + t[12]() + lf +
                         t[13]() + cuatro(v.Vin) + QStringLiteral(" Volts") + lf + lf;
    abrirPanel(s, hoja);
}

void aceptarText4(Estado& e, Superficie& s) {
    comprobar(e, s);
    principalText4(e, s);
}

void salirText4(Estado& e, Superficie& s) {
    s.gris(C::Text4);
    if (e.cargaComprobada && e.cargaRLb == s.texto(C::Text3) && e.cargaRLa == s.texto(C::Text4)) {
        s.mostrar(C::Label8, true);
        return;
    }
    comprobar(e, s);
    s.mostrar(C::Label8, true);
}

// ---------------------------------------------------------------- steps 10-12

void textosRs(Estado& e, Superficie& s, bool clic) {
    const Valores& v = e.v;
    s.mostrar(C::Label8, true);
    s.mostrar(C::Text1, true);
    s.mostrar(C::Text2, true);
    s.habilitar(C::Text3, false);
    s.habilitar(C::Text4, false);
    s.colocar(C::Label9, 2200, 4800, 1095, 375);
    s.mostrar(C::Label9, true);
    s.colocar(C::Label10, 7200, 4440, 1215, 615);
    s.mostrar(C::Label10, true);
    s.colocar(C::Label8, 2640, 3100, 1335, 375);
    const QString rs = clic && !plat::IdiomaIngles ? cuatro(v.Rs / 1000) : entero(v.Rs / 1000);
    s.ponerTexto(C::Label1, textos::Rs1() + rs + textos::Rs2());
    s.ponerTexto(C::Label10, QStringLiteral("Coo = ") + entero(v.Coo * 1000000) + QStringLiteral(" microFaradios, ") +
                                 lf + QStringLiteral("( fo = 200 c/s )."));
    s.ponerTexto(C::Label9, QStringLiteral("Cin = ") + entero(v.Cin * 1000000) + QStringLiteral(" microFaradios"));
    s.ponerTexto(C::Label8, QStringLiteral("Cbp = ") + cuatro(v.Cbb * 1000000) + QStringLiteral(" microFaradios"));
    s.colocar(C::Label2, 120, 6000, 975, 375);
    s.mostrar(C::Label2, true);
    s.ponerTexto(C::Label2, QStringLiteral("Z = ") + entero((v.Rs + v.Zin) / 1000) + QStringLiteral(" K"));
    s.ponerTexto(C::Label12, QStringLiteral("Cbp = ") + entero(v.Cba * 1000000) + QStringLiteral(" microF"));
    s.mostrar(C::Label14, true);
    s.mostrar(C::Label15, true);
}

void aceptarText9(Superficie& s) {
    s.habilitar(C::Text1, false);
    s.habilitar(C::Text11, true);
    s.mostrar(C::Text11, true);
    s.foco(C::Text11);
    s.mostrar(C::Text12, true);
}

void salirText9(Estado& e, Superficie& s) {
    Valores& v = e.v;
    s.gris(C::Text9);
    // Z and Ein on three rows in the free corner left of the Rs box, above
    // the generator and clear of the window's bottom.
    s.colocar(C::Label2, 120, 4950, 1425, 375);
    s.mostrar(C::Label2, true);
    v.RsComercial = recortarCaja(s, C::Text9, reemplazoRs(v.Rs));
    const auto r = entradaConRs(v.RsComercial, v.Zin, v.Vin);
    if (!r) return reiniciar(s);
    v.RelacionRs = r->RelacionRs;
    v.Ein = r->Ein;
    s.ponerTexto(C::Label2, QStringLiteral("Z = ") + cuatro(r->Z) + QStringLiteral(" K") + lf +
                                QStringLiteral("Ein = ") + cuatro(v.Ein) + QStringLiteral("  Volts p-p"));
    s.ponerTexto(C::Label28, textos::Label28Rs());
}

QString label28Final() { return lf + QStringLiteral("      Ic(max)") + lf + lf + QStringLiteral("      Vce (sat.)"); }

void entrarText11(Superficie& s) {
    s.ponerTexto(C::Label28, label28Final());
    s.blanco(C::Text11);
    if (s.texto(C::Text11).isEmpty()) s.ponerTexto(C::Text11, QStringLiteral("1"));
    s.mostrar(C::Label1, true);
    s.ponerTexto(C::Label1, textos::Pista11());
    s.mostrar(C::Label2, true);
}

void entrarText12(Superficie& s) {
    s.blanco(C::Text12);
    if (s.texto(C::Text12).isEmpty()) s.ponerTexto(C::Text12, QStringLiteral("1"));
    s.ponerTexto(C::Label28, label28Final());
    s.mostrar(C::Label1, true);
    s.ponerTexto(C::Label1, textos::Pista12());
}

void aceptarText12(Estado& e, Superficie& s) {
    Valores& v = e.v;
    v.VceSat = val(s, C::Text12);
    v.IcMax = val(s, C::Text11);
    const auto p = picoColector(v.Eq, v.RLw, v.VceSat, v.IcMax);
    if (!p) return reiniciar(s);
    v.Res = p->Res;
    v.ERes = p->ERes;
    v.Ex = p->Ex;
    v.QIcPico = p->QIcPico;
    s.ponerTexto(C::Label1, textos::Pico1() + cuatro(v.QIcPico) + textos::Pico2());
    s.mostrar(C::Shape1, true);
    s.mostrar(C::Text13, true);
    s.ponerTexto(C::Text13, cuatro(v.QIcPico) + QStringLiteral(" Amps"));
}

} // namespace

// ---------------------------------------------------------------- runners

void entrar(C c, Estado& e, Superficie& s) {
    switch (c) {
    case C::Text1: return entrarText1(s);
    case C::Text2: return entrarText2(s);
    case C::Text10:
        s.blanco(C::Text10);
        s.mostrar(C::Label1, true);
        s.ponerTexto(C::Label1, textos::Paso3());
        return;
    case C::Text5:
        s.blanco(C::Text5);
        s.ponerTexto(C::Text5, QStringLiteral("6 mA"));
        return;
    case C::Text6:
        s.blanco(C::Text6);
        s.ponerTexto(C::Label11, QStringLiteral("Rb1b"));
        if (s.visible(C::Text7)) s.mostrar(C::Label8, true);
        return;
    case C::Text7: return entrarText7(e, s);
    case C::Text8: return entrarText8(e, s);
    case C::Text3: return entrarText3(s);
    case C::Text4: return entrarText4(e, s);
    case C::Text9:
        s.blanco(C::Text9);
        return textosRs(e, s, false);
    case C::Text11: return entrarText11(s);
    case C::Text12: return entrarText12(s);
    default: return;
    }
}

void aceptar(C c, Estado& e, Superficie& s) {
    switch (c) {
    case C::Text1: case C::Text2: case C::Text10: case C::Text5: case C::Text6: case C::Text7: case C::Text8:
    case C::Text3: case C::Text4: case C::Text9: case C::Text11: case C::Text12: break;
    default: return;
    }
    if (s.texto(c).isEmpty()) {
        s.mensaje(mensajes::CifraVacia);
        if (c != C::Text10) s.foco(c);
        return;
    }
    switch (c) {
    case C::Text1:
        s.habilitar(C::Text2, true);
        s.foco(C::Text2);
        return;
    case C::Text2:
        s.mostrar(C::Text10, true);
        s.habilitar(C::Text10, true);
        s.foco(C::Text10);
        return;
    case C::Text10: return aceptarText10(e, s);
    case C::Text5:
        s.mostrar(C::Text6, true);
        s.habilitar(C::Text6, true);
        s.ponerTexto(C::Text6, QStringLiteral("Rb1a"));
        s.foco(C::Text6);
        return;
    case C::Text6: return aceptarText6(e, s);
    case C::Text7: return aceptarText7(e, s);
    case C::Text8: return aceptarText8(e, s);
    case C::Text3: return aceptarText3(s);
    case C::Text4: return aceptarText4(e, s);
    case C::Text9: return aceptarText9(s);
    case C::Text11:
        // The box is locked as the focus leaves it: locked while it still
        // holds the focus, the window would hand the focus on by itself and
        // the Vce(sat) box's entering step would never run.
        e.bloquearIcMax = true;
        s.foco(C::Text12);
        return;
    case C::Text12: return aceptarText12(e, s);
    default: return;
    }
}

void salir(C c, Estado& e, Superficie& s) {
    switch (c) {
    case C::Text1: return salirText1(s);
    case C::Text2: return salirText2(e, s);
    case C::Text10: return salirText10(e, s);
    case C::Text5: return salirText5(e, s);
    case C::Text6: return salirText6(e, s);
    case C::Text7: s.habilitar(C::Text7, false); return;
    case C::Text11:
        if (e.bloquearIcMax) s.habilitar(C::Text11, false);
        e.bloquearIcMax = false;
        return;
    case C::Text8: return salirText8(e, s);
    case C::Text3: return salirText3(e, s);
    case C::Text4: return salirText4(e, s);
    case C::Text9: return salirText9(e, s);
    default: return;
    }
}

void clic(C c, Estado& e, Superficie& s) {
    switch (c) {
    case C::Text6: return clicText6(e, s);
    case C::Text7: return clicText7(e, s);
    case C::Text3:
        s.habilitar(C::Text9, false);
        s.mostrar(C::Text9, false);
        return;
    case C::Text9: return textosRs(e, s, true);
    default: return;
    }
}

void sobre(C c, const Estado& e, Superficie& s) {
    switch (c) {
    case C::Image1: case C::Label1: case C::Cantidad_: s.mostrar(C::Label7, false); return;
    case C::Image5: case C::Image3: case C::Image4: case C::SSCommand1: case C::SSCommand3: case C::Image34:
    case C::Image35:
        if (auto t = tabla().sobre(c)) s.ponerTexto(C::Label2, (*t)());
        return;
    default: break;
    }
    const auto t = tabla().sobre(c);
    if (!t) return;
    explicar(s, *t);
    if (c == C::Text10) s.ponerTexto(C::Label2, fuenteMinima(e.v.EfMin));
}

void cerrarPanel(Superficie& s) {
    s.mostrar(C::SSPanel2, false);
    for (C c : {C::Text1, C::Text2, C::Text10, C::Text3, C::Text4, C::Text5, C::Text6, C::Text7, C::Text8, C::Text9})
        s.mostrar(c, true);
    s.mostrar(C::Label8, false);
    for (C c : {C::Text1, C::Text10, C::Text2, C::Text6}) s.habilitar(c, false);
    s.blanco(C::Text7);
    if (s.habilitado(C::Text3) && s.habilitado(C::Text4) && !s.habilitado(C::Text6) && !s.habilitado(C::Text7)) {
        s.habilitar(C::Text8, true);
        s.gris(C::Text7);
        s.habilitar(C::Text9, true);
        s.foco(C::Text9);
    } else if (!s.habilitado(C::Text3) && !s.habilitado(C::Text4)) {
        s.habilitar(C::Text7, true);
        s.gris(C::Text7);
        s.habilitar(C::Text9, false);
        s.mostrar(C::Text9, true);
        s.foco(C::Text7);
    } else if (s.habilitado(C::Text9) && !s.habilitado(C::Text8)) {
        s.foco(C::Text9);
    }
    s.mostrar(C::Command1, false);
}

void reiniciar(Superficie& s) {
    s.mensaje(mensajes::Reinicio);
    s.habilitar(C::Text1, true);
    for (C c : {C::Text3, C::Text4, C::Text9, C::Text10, C::Text8}) {
        s.mostrar(c, false);
        s.habilitar(c, false);
    }
    s.mostrar(C::Text6, false);
    s.ponerTexto(C::Text6, QString());
    s.mostrar(C::Text7, false);
    s.mostrar(C::Text5, false);
    s.habilitar(C::Text5, false);
    s.mostrar(C::Command1, false);
    s.foco(C::Text1);
}

void restaurar(Estado& e, const Superficie& s) {
    e = Estado{};
    Valores& v = e.v;
    v.Po = recortado(s, C::Text1);
    v.RLw = recortado(s, C::Text2);
    if (const auto o = salida(v.Po, v.RLw)) {
        v.Eopp = o->Eopp;
        v.EqMin = o->EqMin;
        v.EfMin = o->EfMin;
    }
    if (const auto f = fuente(recortado(s, C::Text10))) {
        v.Es = f->Es;
        v.Eq = f->Eq;
        v.ERl = f->ERl;
    }
}

} // namespace form10
