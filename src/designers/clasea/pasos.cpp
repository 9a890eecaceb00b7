/*
 * Runs the class A design on the window. Motor reads and writes controls through s_, keeps the
 * design's numbers in v_, and takes its texts, table and switches from the profile p_. entrar
 * prepares a box (colours, help, criteria and formulas), aceptar moves on to the next box on
 * Enter, salir clamps the value read with recortarCaja and runs the matching design step, and clic
 * handles the load pictures. Each step reports a Fin: Reinicio calls reiniciar, other ends warn
 * and keep the focus, and Sigue writes results and proposals into later boxes and labels. Each
 * step uses values earlier steps left in v_, so the box order matters.
 */
#include "designers/clasea/pasos.h"

#include "designers/clasea/filas.h"

#include "platform/idioma.h"
#include "platform/numeros.h"

#include <array>

namespace clasea {

namespace {

using C = Control;

} // namespace

// ---------------------------------------------------------------- helpers

void Motor::escribir(Control c, Nota n) {
    // p_.texto may give no text for a note in this language or with these values; the control then
    // keeps what it shows.
    if (auto s = p_.texto(n, v_, plat::IdiomaIngles)) s_.ponerTexto(c, *s);
}

// Only the help box of the current language is written.
void Motor::ayuda(Nota n) {
    if (auto s = p_.texto(n, v_, plat::IdiomaIngles)) s_.ponerTexto(plat::IdiomaIngles ? C::Text23 : C::Text22, *s);
}

void Motor::avisar(Aviso a) { s_.mensaje(p_.mensaje(a)); }

void Motor::abierto() {
    // Saved while Rb1b or Rb1a was entered (the criteria of QIc1 or of Rb1b
    // in Label15): those steps hide Q2's voltage, which the criteria run over.
    const QString criterios = s_.texto(C::Label15);
    // Both languages and both notes are tried, and a match on any of the four hides Label1.
    for (bool ingles : {false, true})
        for (Nota n : {Nota::CriteriosQIc1, Nota::CriteriosRb1b}) {
            // Valores{} gives the note with no design numbers. Only its first line, up to the
            // first LF (char 10), is compared, so whatever the saved caption holds after that line
            // doesn't matter.
            const std::optional<QString> t = p_.texto(n, Valores{}, ingles);
            if (t && criterios.startsWith(t->section(QChar(10), 0, 0))) s_.mostrar(C::Label1, false);
        }
}

// The design restarts: the message, then the first box enabled and focused.
// Nothing else is reset: values, texts, states and labels stay as they are.
void Motor::reiniciar() {
    avisar(Aviso::Reinicio);
    // Text1 can be hidden at this point, because with stacked boxes clicCarga hides it while the
    // Beta of Q2 is entered.
    if (p_.reinicioMuestraPotencia) s_.mostrar(C::Text1, true);
    s_.habilitar(C::Text1, true);
    s_.foco(C::Text1);
}

// Only Text12 is passed false, so it is shown and focused but its enabled state isn't touched.
void Motor::siguiente(Control c, bool habilitar) {
    s_.mostrar(c, true);
    if (habilitar) s_.habilitar(c, true);
    s_.focoAhora(c);
}

void Motor::cargar() { escribir(p_.leyenda, Nota::LeyendaPotencia); }

void Motor::activar() {
    escribir(p_.leyenda, Nota::LeyendaActivacion);
    escribir(C::Label9, Nota::RotuloRL);
}

// ---------------------------------------------------------------- Enter

void Motor::aceptar(Control caja) {
    // Text12 is the load-type prompt; Enter there does nothing, and the choice is made by clicking
    // a picture (clic).
    if (caja == C::Text12) return;
    // An empty box gets a warning and keeps the focus, and no step is taken.
    if (s_.texto(caja).isEmpty()) {
        avisar(Aviso::CifraVacia);
        s_.focoAhora(caja);
        return;
    }
    // Enter goes Text1, Text2, Text12; a picture then leads to Text10, Text11, Text3, Text4 and so
    // on to Text9, and back to Text1. Each case also disables a box already passed.
    switch (caja) {
    case C::Text1: siguiente(C::Text2); break;
    case C::Text2: siguiente(C::Text12, false); break;
    case C::Text10:
        // Text11 takes the load's place.
        if (p_.cajasApiladas) s_.mostrar(C::Text2, false);
        siguiente(C::Text11);
        break;
    case C::Text11:
        // With stacked boxes, the power and load boxes come back once both betas are entered,
        // because clicCarga hid Text1 and the Text10 case hid Text2.
        if (p_.cajasApiladas) {
            s_.mostrar(C::Text1, true);
            s_.mostrar(C::Text2, true);
        }
        siguiente(C::Text3);
        break;
    case C::Text3:
        s_.habilitar(C::Text10, false);
        s_.habilitar(C::Text11, false);
        siguiente(C::Text4);
        break;
    case C::Text4:
        // With pasosAlEnter the supply and RL steps run here, and salir skips them for these two
        // boxes.
        if (p_.var.pasosAlEnter) {
            aceptarFuente();
            break;
        }
        s_.habilitar(C::Text3, false);
        siguiente(C::Text5);
        break;
    case C::Text5:
        if (p_.var.pasosAlEnter) {
            aceptarRL();
            break;
        }
        s_.habilitar(C::Text3, false);
        siguiente(C::Text6);
        s_.fondo(C::Text5, Fondo::Ventana);
        break;
    case C::Text6:
        s_.habilitar(C::Text4, false);
        siguiente(C::Text7);
        break;
    case C::Text7:
        s_.habilitar(C::Text5, false);
        siguiente(C::Text8);
        break;
    case C::Text8:
        s_.habilitar(C::Text6, false);
        siguiente(C::Text9);
        break;
    case C::Text9:
        // The end of a pass: back to the power box.
        s_.habilitar(C::Text8, false);
        s_.habilitar(C::Text1, true);
        s_.focoAhora(C::Text1);
        break;
    default: break;
    }
}

// The supply step taken on Enter: the RL box is shown first, so that on the
// clipping warning it already holds its proposal while the focus stays here.
void Motor::aceptarFuente() {
    s_.habilitar(C::Text3, false);
    s_.mostrar(C::Text5, true);
    s_.habilitar(C::Text5, true);
    // The supply clamp's replacement is worked out from the design; nullopt means it cannot be
    // computed, and the design restarts.
    const auto r = recortarCaja(p_.tabla(), C::Text4, plat::Val(s_.texto(C::Text4)), v_);
    if (!r) {
        reiniciar();
        return;
    }
    if (r->texto) s_.ponerTexto(C::Text4, *r->texto);
    // Reinicio has already been handled inside salirFuente. OndaRecortada warns, turns the Q1
    // caption red and keeps the focus on the supply box for another value; any other end moves on
    // to RL.
    switch (salirFuente()) {
    case Fin::Reinicio: return;
    case Fin::OndaRecortada:
        avisar(Aviso::Recorte);
        s_.rojo(C::Q1);
        s_.focoAhora(C::Text4);
        return;
    default: s_.focoAhora(C::Text5); return;
    }
}

// The driver-load step taken on Enter.
void Motor::aceptarRL() {
    const auto r = recortarCaja(p_.tabla(), C::Text5, plat::Val(s_.texto(C::Text5)), v_);
    if (!r) {
        reiniciar();
        return;
    }
    if (r->texto) s_.ponerTexto(C::Text5, *r->texto);
    // Any end other than Sigue leaves things as salirRL set them: either a restart, or a warning
    // with the focus back on Text5.
    if (salirRL() != Fin::Sigue) return;
    s_.habilitar(C::Text3, false);
    siguiente(C::Text6);
    s_.fondo(C::Text5, Fondo::Ventana);
}

// ---------------------------------------------------------------- entering

void Motor::entrar(Control caja) {
    switch (caja) {
    case C::Text1: entrarPotencia(); break;
    case C::Text2:
        s_.habilitar(C::Text9, false);
        // White marks the box being entered, grey the box before it, and Ventana (the window
        // colour) a finished box.
        s_.fondo(C::Text1, Fondo::Gris);
        s_.fondo(C::Text2, Fondo::Blanco);
        ayuda(Nota::AyudaCarga);
        escribir(C::Label15, Nota::CriteriosCarga);
        escribir(C::Label16, Nota::FormulasCarga);
        break;
    case C::Text12:
        s_.mostrar(C::image2, true);
        s_.mostrar(C::Label14, false);
        s_.mostrar(C::Label17, false);
        escribir(C::Text12, Nota::TipoCarga);
        ayuda(Nota::AyudaTipoCarga);
        escribir(C::Label15, Nota::CriteriosTipoCarga);
        escribir(C::Label16, Nota::FormulasTipoCarga);
        s_.mover(C::image2, -1, p_.leftParlanteEleccion);
        s_.mostrar(C::Image1, true);
        break;
    case C::Text10:
        s_.mostrar(C::Label17, true);
        s_.mostrar(C::Label14, true);
        s_.mostrar(C::Text12, false);
        escribir(p_.leyenda, Nota::LeyendaBetaQ2);
        s_.fondo(C::Text11, Fondo::Gris);
        s_.fondo(C::Text10, Fondo::Blanco);
        ayuda(Nota::AyudaBetaQ2);
        escribir(C::Label15, Nota::CriteriosBeta);
        escribir(C::Label16, Nota::FormulasBetaQ2);
        break;
    case C::Text11:
        escribir(p_.leyenda, Nota::LeyendaBetas);
        s_.fondo(C::Text10, Fondo::Gris);
        s_.fondo(C::Text11, Fondo::Blanco);
        escribir(C::Label16, Nota::FormulasBetaQ1);
        break;
    case C::Text3:
        ayuda(Nota::AyudaCorriente);
        escribir(C::Label15, Nota::CriteriosCorriente);
        escribir(C::Label16, Nota::FormulasCorriente);
        s_.mostrar(C::Text10, false);
        s_.mostrar(C::Text11, false);
        s_.habilitar(C::Text1, false);
        s_.habilitar(C::Text2, false);
        escribir(p_.leyenda, Nota::LeyendaCorriente);
        s_.fondo(C::Text2, Fondo::Gris);
        s_.fondo(C::Text3, Fondo::Blanco);
        break;
    case C::Text4:
        s_.fondo(C::Text3, Fondo::Gris);
        s_.fondo(C::Text4, Fondo::Blanco);
        break;
    case C::Text5:
        ayuda(Nota::AyudaRL);
        escribir(C::Label15, Nota::CriteriosRL);
        escribir(C::Label16, Nota::FormulasRL);
        s_.fondo(C::Text4, Fondo::Gris);
        // The stage's Zin is computed on entering the RL box, before any RL is read. A restart
        // here skips the Zin label.
        if (pasoZin(v_, p_.var).fin == Fin::Reinicio) {
            reiniciar();
            return;
        }
        s_.mostrar(C::Label19, true);
        s_.ponerTexto(C::Label19, rotulos::zinSalida(v_.Zin));
        break;
    case C::Text6:
        s_.mostrar(C::Label1, false);
        if (p_.rb1bPintaCaja) s_.fondo(C::Text6, Fondo::Ventana);
        break;
    case C::Text7:
        s_.fondo(C::Text6, Fondo::Ventana);
        s_.mostrar(C::Label1, false);
        break;
    case C::Text8:
        // Label1 is hidden on entering Rb1b and Rb1a, and salirRb1a shows it again; with this
        // switch its EQ2 text is also rewritten here.
        if (p_.rb2RotulaEQ2) s_.ponerTexto(C::Label1, rotulos::eq2(v_.EQ2, p_.var));
        s_.fondo(C::Text7, Fondo::Ventana);
        ayuda(Nota::AyudaRb2);
        break;
    case C::Text9:
        s_.habilitar(C::Text7, false);
        s_.fondo(C::Text8, Fondo::Ventana);
        ayuda(Nota::AyudaRs);
        break;
    default: break;
    }
}

void Motor::entrarPotencia() {
    s_.fondo(C::Text1, Fondo::Blanco);
    // The beta boxes share the power box's place, so they are hidden while power is entered.
    s_.mostrar(C::Text10, false);
    s_.mostrar(C::Text11, false);
    s_.mostrar(C::Label14, true);
    s_.mostrar(C::Label17, true);
    if (p_.potenciaOcultaLabel1) s_.mostrar(C::Label1, false);
    escribir(C::Label15, Nota::CriteriosPotencia);
    escribir(C::Label16, Nota::FormulasPotencia);
    // A finished design shows the power its quiescent current delivers; a
    // design reopened from its file holds none of its numbers until the load
    // step runs again, and keeps the power it was saved with.
    if (!recalculaPotencia(v_, s_.visible(C::Label20))) return;
    // The delivered power comes from the QIc2 box's text. With nullopt, Text1 keeps its value and
    // Label18 stays as it was.
    const auto po = potenciaEntregada(v_, plat::Val(s_.texto(C::Text3)));
    if (!po) return;
    s_.ponerTexto(C::Text1, plat::Cuatro(*po));
    // Label18 is moved to topPotenciaEntregada and shown with its message; leaving Text1 hides it
    // again.
    s_.mover(C::Label18, p_.topPotenciaEntregada, -1);
    s_.mostrar(C::Label18, true);
    escribir(C::Label18, Nota::PotenciaEntregada);
}

// ---------------------------------------------------------------- leaving

void Motor::salir(Control caja) {
    // x is read once, before any replacement is written. The steps read the box again after
    // recorte, so they see the replacement and not x.
    const double x = plat::Val(s_.texto(caja));
    // Writes a clamp's replacement; false when it could not be computed.
    auto recorte = [&](const std::optional<disenos::Recorte>& r) {
        if (!r) {
            reiniciar();
            return false;
        }
        if (r->texto) s_.ponerTexto(caja, *r->texto);
        return true;
    };
    switch (caja) {
    case C::Text1:
        escribir(C::Label1, Nota::EtiquetaQ2);
        s_.mostrar(C::Label18, false);
        recorte(recortarCaja(p_.tabla(), C::Text1, x, v_));
        break;
    case C::Text2:
        recorte(recortarCaja(p_.tabla(), C::Text2, x, v_));
        salirCarga();
        break;
    case C::Text10:
        recorte(recortarCaja(p_.tabla(), C::Text10, x, v_));
        // This is read back from the box rather than taken from x, so a refused beta counts as its
        // replacement; for example, 0.5 becomes 50.
        v_.BetaQ2 = plat::Val(s_.texto(C::Text10));
        s_.habilitar(C::Text9, false);
        break;
    case C::Text11:
        recorte(recortarCaja(p_.tabla(), C::Text11, x, v_));
        v_.BetaQ1 = plat::Val(s_.texto(C::Text11));
        escribir(C::Label15, Nota::CifrasCarga);
        escribir(C::Label16, Nota::FormulasCifrasCarga);
        // The proposal for QIc2 is computed from QIcRLw and placed in the current box, ready for
        // the next step.
        s_.ponerTexto(C::Text3, plat::Cuatro(propuestaQIc2(v_.QIcRLw)));
        break;
    case C::Text3:
        if (recorte(recortarCaja(p_.tabla(), C::Text3, x, v_))) salirCorriente();
        break;
    // With the steps on Enter, leaving these boxes computes nothing.
    case C::Text4:
        if (!p_.var.pasosAlEnter && recorte(recortarCaja(p_.tabla(), C::Text4, x, v_))) salirFuente();
        break;
    case C::Text5:
        if (!p_.var.pasosAlEnter && recorte(recortarCaja(p_.tabla(), C::Text5, x, v_))) salirRL();
        break;
    case C::Text6:
        if (recorte(recortarCaja(p_.tabla(), C::Text6, x, v_))) salirRb1b();
        break;
    case C::Text7:
        s_.fondo(C::Text7, Fondo::Ventana);
        if (recorte(recortarCaja(p_.tabla(), C::Text7, x, v_))) salirRb1a();
        break;
    case C::Text8: {
        s_.fondo(C::Text8, Fondo::Ventana);
        // Rb2 uses its tolerance band instead of the table's clamp. A replaced value warns first,
        // and then it is written and checked for a restart like the other boxes.
        const auto r = toleranciaRb2(x, v_);
        if (r && r->reemplazado) avisar(Aviso::Rb2Tolerancia);
        if (recorte(r)) salirRb2();
        break;
    }
    case C::Text9:
        if (recorte(recortarCaja(p_.tabla(), C::Text9, x, v_))) salirRs();
        break;
    default: break;
    }
}

void Motor::salirCarga() {
    // Po and RLw are read from the boxes after the clamps have written any replacements.
    const double po = plat::Val(s_.texto(C::Text1)), rlw = plat::Val(s_.texto(C::Text2));
    if (pasoCarga(v_, po, rlw, p_.var).fin == Fin::Reinicio) {
        reiniciar();
        return;
    }
    // The Q1 caption shows Eq and Label14 shows RLw as the load step set them.
    s_.ponerTexto(C::Q1, rotulos::eq(v_.Eq));
    s_.ponerTexto(C::Label14, rotulos::rlw(v_.RLw));
}

void Motor::salirCorriente() {
    const Resultado r = pasoCorriente(v_, plat::Val(s_.texto(C::Text3)));
    if (r.fin == Fin::Reinicio) {
        reiniciar();
        return;
    }
    // An excessive current only warns and marks the box red; the supply proposal Es is still
    // written into Text4.
    if (r.superaIcMax) {
        avisar(Aviso::SuperaIcMax);
        s_.rojo(C::Text3);
    }
    s_.ponerTexto(C::Text4, plat::Cuatro(v_.Es));
    escribir(C::Label15, Nota::CriteriosFuente);
    escribir(C::Label16, Nota::FormulasFuente);
}

// Returns the Fin so that aceptarFuente can act on it; after a restart it returns Reinicio.
Fin Motor::salirFuente() {
    const Resultado r = pasoFuente(v_, plat::Val(s_.texto(C::Text4)), p_.var);
    if (r.fin == Fin::Reinicio) {
        reiniciar();
        return r.fin;
    }
    if (r.eq2Supera) {
        avisar(Aviso::EQ2Supera);
        s_.rojo(C::Label1);
    }
    s_.mostrar(C::Label1, true);
    s_.ponerTexto(C::Label1, rotulos::eq2(v_.EQ2, p_.var));
    if (r.eq1Supera) {
        avisar(Aviso::EQ1Supera);
        s_.rojo(C::Q1);
    }
    // With Eq1::ERLwMasVbe the Q1 caption shows EQ1; otherwise it shows Eq from the load step.
    s_.ponerTexto(C::Q1, rotulos::eq1(p_.var.eq1 == Eq1::ERLwMasVbe ? v_.EQ1 : v_.Eq));
    s_.ponerTexto(C::Label10, rotulos::erl(v_.ERL));
    // The RL proposal goes into Text5, which is why aceptarFuente shows that box before this step
    // runs.
    s_.ponerTexto(C::Text5, plat::Cuatro(v_.RL));
    s_.ponerTexto(C::Label17, rotulos::erlw(v_.ERLw));
    return r.fin;
}

Fin Motor::salirRL() {
    const Resultado r = pasoRL(v_, plat::Val(s_.texto(C::Text5)), p_.var);
    switch (r.fin) {
    case Fin::Reinicio: reiniciar(); return r.fin;
    case Fin::RLExcesiva:
        avisar(Aviso::RLExcesiva);
        s_.foco(C::Text5);
        return r.fin;
    default: break;
    }
    // The least driver current Q2 needs, also when it is not reached.
    escribir(C::Label15, Nota::CriteriosQIc1);
    // RLExcesiva returns before the criteria are written and CorrienteInsuficiente after them;
    // both give the same warning and put the focus back on Text5.
    if (r.fin == Fin::CorrienteInsuficiente) {
        avisar(Aviso::RLExcesiva);
        s_.foco(C::Text5);
        return r.fin;
    }
    // Going past forty only warns, and the design goes on with the proposal for Rb1b.
    if (r.superaCuarenta) avisar(Aviso::Cuarenta);
    s_.ponerTexto(C::Text6, plat::Cuatro(v_.Rb1b));
    s_.mostrar(C::Shape2, true);
    s_.mostrar(C::Label8, true);
    s_.ponerTexto(C::Label8, rotulos::qic1(v_.QIc1));
    escribir(C::Label16, Nota::FormulasRb1);
    // The supply box is disabled only once an RL has been accepted.
    s_.habilitar(C::Text4, false);
    return r.fin;
}

void Motor::salirRb1b() {
    const Resultado r = pasoRb1b(v_, plat::Val(s_.texto(C::Text6)));
    // Rb1a is shown even when it ends the design.
    s_.ponerTexto(C::Text7, plat::Cuatro(v_.Rb1a));
    if (r.fin == Fin::Reinicio) {
        reiniciar();
        return;
    }
    // These criteria in Label15 are among those that abierto looks for when a design file is
    // reopened.
    escribir(C::Label15, Nota::CriteriosRb1b);
    escribir(C::Label16, Nota::FormulasRb1b);
}

void Motor::salirRb1a() {
    if (pasoRb1a(v_, plat::Val(s_.texto(C::Text7)), p_.var).fin == Fin::Reinicio) {
        reiniciar();
        return;
    }
    // The proposal for Rb2 and the Cbp caption follow from the Rb1a just accepted.
    s_.ponerTexto(C::Text8, plat::Cuatro(v_.Rb2));
    s_.ponerTexto(C::Label5, rotulos::cbp(v_.Cbp, p_.var));
    s_.mostrar(C::Label1, true);
    escribir(C::Label15, Nota::CriteriosRb2);
    escribir(C::Label16, Nota::FormulasRb2);
}

void Motor::salirRb2() {
    const Resultado r = pasoRb2(v_, plat::Val(s_.texto(C::Text8)));
    switch (r.fin) {
    case Fin::Reinicio: reiniciar(); return;
    // A preset that is too large warns and returns the focus to the Rb2 box, and nothing is
    // written.
    case Fin::PresetExcesivo:
        avisar(Aviso::Preset25);
        s_.foco(C::Text8);
        return;
    case Fin::Rb2Baja:
        // With Rb2 too low, the recomputed Rb1b is shown, and the Rb2 box is enabled again and
        // focused for another value.
        s_.ponerTexto(C::Text6, plat::Cuatro(v_.Rb1b));
        avisar(Aviso::Rb2Baja);
        s_.habilitar(C::Text8, true);
        s_.foco(C::Text8);
        return;
    default: break;
    }
    s_.ponerTexto(C::Text6, plat::Cuatro(v_.Rb1b));
    // Rb1a is written with plat::Texto here and Rs with plat::TextoEntero, unlike the Cuatro used
    // for the other proposals.
    s_.ponerTexto(C::Text7, plat::Texto(v_.Rb1a));
    s_.ponerTexto(C::Label13, rotulos::zinEtapa(v_.Zin));
    s_.ponerTexto(C::Label2, rotulos::ccin(v_.Ccin, p_.var));
    s_.ponerTexto(C::Text9, plat::TextoEntero(v_.Rs));
    s_.mostrar(C::Label21, true);
    s_.ponerTexto(C::Label21, rotulos::vg(v_.Vg, p_.var));
    // Label20 being visible is what entrarPotencia passes to recalculaPotencia to decide whether
    // the delivered power is recomputed.
    s_.mostrar(C::Label20, true);
    s_.ponerTexto(C::Label20, rotulos::eg(v_.EgEficaz));
    escribir(C::Label15, Nota::CriteriosRs);
    escribir(C::Label16, Nota::FormulasRs);
}

void Motor::salirRs() {
    if (pasoRs(v_, plat::Val(s_.texto(C::Text9))).fin == Fin::Reinicio) {
        reiniciar();
        return;
    }
    s_.mostrar(C::Label20, true);
    // Label20 is kept but now shows ein, the input voltage after Rs.
    s_.ponerTexto(C::Label20, rotulos::ein(v_.EgEficaz));
    s_.fondo(C::Text9, Fondo::Ventana);
    // Only variants with divideRL split the load.
    if (!p_.var.divideRL) return;
    // RL as its box shows it, split into RLb and the bootstrapped RLa.
    if (pasoDivisionRL(v_, plat::Val(s_.texto(C::Text5))).fin == Fin::Reinicio) {
        reiniciar();
        return;
    }
    s_.ponerTexto(C::Label9, rotulos::rlb(v_.RLb));
    s_.ponerTexto(C::Label22, rotulos::rlaCbp1(v_.RLa, v_.Cbp1));
}

// ---------------------------------------------------------------- clicks

void Motor::clic(Control c) {
    switch (c) {
    case C::Image1:
        // The resistor load: on to the Beta of Q2; RLw stays as the load
        // step set it.
        clicCarga();
        s_.mostrar(C::Text12, false);
        s_.mostrar(C::image2, false);
        break;
    case C::image2: clicParlante(); break;
    // A click on the Rs box only lightens its background.
    case C::Text9: s_.fondo(C::Text9, Fondo::GrisClaro); break;
    default: break;
    }
}

// A picture of the load chosen: on to the Beta of Q2, which takes the power
// box's place.
void Motor::clicCarga() {
    if (p_.cajasApiladas) {
        s_.mostrar(C::Text10, true);
        s_.mostrar(C::Text1, false);
    }
    siguiente(C::Text10);
}

void Motor::clicParlante() {
    // This goes on to the Beta of Q2 like the resistor does. Then cargaParlante recomputes RLw
    // from the load box, and RLw is written into Label14 and back into Text2.
    clicCarga();
    s_.mostrar(C::Text12, false);
    if (p_.parlanteOcultaResistor) s_.mostrar(C::Image1, false);
    s_.mover(C::image2, -1, p_.leftParlanteElegido);
    cargaParlante(v_, plat::Val(s_.texto(C::Text2)));
    s_.mostrar(C::Label14, true);
    s_.ponerTexto(C::Label14, rotulos::rlw(v_.RLw));
    s_.ponerTexto(C::Text2, plat::Cuatro(v_.RLw));
}

} // namespace clasea
