/*
 * Plays the analysis-panel events onto the window's controls through Superficie, and keeps the
 * panel's own state in Panel: view, inputs, test, function, coupling and the generador, multimetro
 * and cajasOcultas flags. The decisions come from analysis functions that return small records
 * (Soltado, Explicacion, Lectura, Efecto) whose optional fields say which controls to touch. Local
 * helpers turn each record into control writes in a fixed order. abrirAnalisis sets the flags that
 * cerrarAnalisis, clicGlobo and antesDeEnfocar later clear. The hover runners work on a copy of
 * Panel, so a mouse move never changes the stored state.
 */
#include "designers/form3/panel.h"

#include "designers/form3/textos_analisis.h"

#include <optional>

namespace form3 {

namespace {

using C = Control;

// Maps a clicked control to its measuring point. Any control that is not a point gives nullopt,
// and medir then does nothing.
std::optional<Punto> punto(C c) {
    switch (c) {
    case C::Image4: return Punto::Image4;
    case C::Image5: return Punto::Image5;
    case C::Image6: return Punto::Image6;
    case C::Image7: return Punto::Image7;
    case C::Image8: return Punto::Image8;
    case C::Image9: return Punto::Image9;
    case C::Image10: return Punto::Image10;
    case C::Image11: return Punto::Image11;
    case C::Image12: return Punto::Image12;
    case C::Image22: return Punto::Image22;
    case C::Image24: return Punto::Image24;
    case C::Image26: return Punto::Image26;
    default: return std::nullopt;
    }
}

// Sets the visibility of each listed control in list order.
void ocultar(Superficie& s, std::initializer_list<C> cs) {
    for (C c : cs) s.mostrar(c, false);
}
void mostrar(Superficie& s, std::initializer_list<C> cs) {
    for (C c : cs) s.mostrar(c, true);
}

// Hides both phase pictures on the instrument face.
void ocultarFases(Superficie& s) { ocultar(s, {C::Image23, C::Image25}); }

// The six pictures of the inputs: one per input shows its signal.
void mostrarEntradas(Superficie& s, Entradas e) {
    // Each input has three pictures, and at most one shows. A signal value other than these three
    // hides all three pictures of that input.
    s.mostrar(C::Image16, e.ent1 == Senal::Fase0);
    s.mostrar(C::Image20, e.ent1 == Senal::Fase180);
    s.mostrar(C::Image19, e.ent1 == Senal::Masa);
    s.mostrar(C::Image18, e.ent2 == Senal::Fase0);
    s.mostrar(C::Image21, e.ent2 == Senal::Fase180);
    s.mostrar(C::Image17, e.ent2 == Senal::Masa);
}

// A signal explanation: the column, the inverted and in-phase pictures, the
// instrument's message, in this order.
void explicar(Superficie& s, const Explicacion& x) {
    s.ponerTexto(C::SSPanel4, texto(x.texto)());
    s.mostrar(C::Image23, x.fases.invertida);
    s.mostrar(C::Image25, x.fases.enFase);
    s.ponerTexto(C::SSPanel3, texto(x.mensaje)());
}

// A reading: the display, the unit line, the exclamation.
void leer(Superficie& s, const Lectura& l) {
    // Vaciar clears the display and Valor writes the reading; any other Display value leaves the
    // display as it was.
    if (l.display == Lectura::Display::Vaciar) s.ponerTexto(C::SSPanel2, QString());
    if (l.display == Lectura::Display::Valor) s.ponerTexto(C::SSPanel2, l.valor);
    // The unit line is shown before its text is set. Nothing in leer hides it again.
    if (l.unidad) {
        s.mostrar(C::SSPanel1, true);
        s.ponerTexto(C::SSPanel1, texto(*l.unidad)());
    }
    // Once shown, the exclamation stays until cerrarAnalisis hides Label37.
    if (l.exclamacion) {
        s.mostrar(C::Label37, true);
        s.ponerTexto(C::Label37, texto(*l.exclamacion));
    }
}

// Applies a test effect. Each optional field touches only its own control, so an empty Efecto
// changes nothing. Here the in-phase picture is set before the inverted one, the reverse of
// explicar.
void efecto(Panel& p, Superficie& s, const Efecto& e) {
    // When p is a copy made by a hover runner, this change to the test is dropped with the copy.
    if (e.prueba) p.prueba = *e.prueba;
    if (e.estado) s.ponerTexto(C::StatusBar1, texto(*e.estado)());
    if (e.fases) {
        s.mostrar(C::Image25, e.fases->enFase);
        s.mostrar(C::Image23, e.fases->invertida);
    }
    if (e.explicacion) s.ponerTexto(C::SSPanel4, texto(*e.explicacion)());
    if (e.mensaje) s.ponerTexto(C::SSPanel3, texto(*e.mensaje)());
}

// The sixteen data boxes, Text1 to Text16, that the generator hides when it opens. antesDeEnfocar
// closes the panel when focus moves into any of them.
constexpr C kCajasOcultas[] = {C::Text1,  C::Text2,  C::Text3,  C::Text4,  C::Text5,  C::Text6,
                               C::Text7,  C::Text8,  C::Text9,  C::Text10, C::Text11, C::Text12,
                               C::Text13, C::Text14, C::Text15, C::Text16};

} // namespace

// Opening depends on the view. Over the finished circuit, only the multimeter shows (instrument,
// keys, display and options) and multimetro is set. Over the design, the generator shows with the
// explanation column, the message, the two signals and the test buttons. It also hides the data
// boxes and sets generador and cajasOcultas.
void abrirAnalisis(Panel& p, Superficie& s) {
    // The circuit explanation is written in both views, though only the design view shows SSPanel4
    // here.
    s.ponerTexto(C::SSPanel4, textosPanel::Circuito());
    ocultarFases(s);
    if (p.vista == Vista::Circuito) {
        s.mostrar(C::Image24, false);
        mostrar(s, {C::Image3, C::c1, C::C3, C::c4, C::c5, C::SSPanel2, C::Option1, C::Option2});
        p.multimetro = true;
        return;
    }
    s.habilitar(C::Image24, true);
    s.mostrar(C::Image24, true);
    s.mostrar(C::SSPanel4, true);
    s.ponerTexto(C::SSPanel3, QString());
    mostrar(s, {C::SSPanel3, C::Image3, C::Image14, C::Image15, C::c6, C::c7});
    for (C c : kCajasOcultas) s.mostrar(c, false);
    p.generador = true;
    p.cajasOcultas = true;
}

// Only Text1 to Text15 are shown again, so Text16 stays hidden if the generator hid it. Text8 is
// always shown; mantenerText8 decides only whether it stays enabled.
void cerrarAnalisis(Panel& p, Superficie& s, bool mantenerText8) {
    ocultar(s, {C::SSPanel4, C::SSPanel3, C::Image3, C::Image14, C::Image15});
    ocultar(s, {C::c1, C::C3, C::c4, C::c5, C::c6, C::c7});
    ocultar(s, {C::SSPanel2, C::Option1, C::Option2, C::Label37});
    ocultar(s, {C::Image17, C::Image18, C::Image16, C::Image20, C::Image21, C::Image19});
    // Both inputs go back to the default Entradas. The six input pictures are already hidden
    // above, so the window and the state agree.
    p.entradas = Entradas{};
    mostrar(s, {C::Text1, C::Text2, C::Text3, C::Text4, C::Text5, C::Text6, C::Text7});
    s.mostrar(C::Text8, true);
    if (!mantenerText8) s.habilitar(C::Text8, false);
    mostrar(s, {C::Text9, C::Text10, C::Text11, C::Text12, C::Text13, C::Text14, C::Text15});
    p.generador = p.multimetro = false;
    p.cajasOcultas = false;
}

// The explanation column, message, signals and test buttons stay as they are; only the two
// instrument flags drop.
void clicGlobo(Panel& p, Superficie& s) {
    ocultar(s, {C::Image3, C::c1, C::C3, C::c4, C::c5, C::SSPanel2, C::Option1, C::Option2});
    p.generador = p.multimetro = false;
}

// Enables the other three keys first and then disables the pressed one, so exactly one key is left
// disabled. An f not in the table leaves all four enabled.
void pulsarTecla(Panel& p, Superficie& s, Funcion f) {
    const std::pair<Funcion, C> teclas[] = {{Funcion::V, C::c1}, {Funcion::Z, C::C3}, {Funcion::A, C::c4},
                                            {Funcion::W, C::c5}};
    for (const auto& [fn, c] : teclas)
        if (fn != f) s.habilitar(c, true);
    for (const auto& [fn, c] : teclas)
        if (fn == f) s.habilitar(c, false);
    // The display is cleared so that a reading taken under the old function is not read against
    // the new one.
    s.ponerTexto(C::SSPanel2, QString());
    p.funcion = f;
}

void elegirAcoplamiento(Panel& p, Acoplamiento a) { p.acoplamiento = a; }

// A drop on Image26 goes to input 2 with the Out 2 flag set. Drops on any other control return
// before Panel or the window change.
void soltarSenal(Panel& p, Superficie& s, C destino, Arrastre a) {
    Soltado r;
    if (destino == C::Image12) r = soltarEnEntrada1(p.entradas, a);
    else if (destino == C::Image11 || destino == C::Image26)
        r = soltarEnEntrada2(p.entradas, a, destino == C::Image26);
    else return;
    if (r.ocultaFases) ocultarFases(s);
    if (r.mensajeSalidas) s.ponerTexto(C::SSPanel3, texto(MensajeInstrumento::MidaSalidas)());
    // The input pictures are repainted when the signals changed, or when the dragged item was one
    // of the generator's signals. Another item's drop that changes nothing leaves them alone.
    if (r.entradas != p.entradas || a != Arrastre::Otro) mostrarEntradas(s, r.entradas);
    // The new inputs are stored only after the comparison above, which needs the old ones.
    p.entradas = r.entradas;
    if (r.explicacion) s.ponerTexto(C::SSPanel4, texto(*r.explicacion)());
}

// In the design view, Image4 gives only an explanation and Image8 gives only the emitter effect;
// neither gives a reading. At the other points, the phases may be hidden and an explanation shown.
// Every point except Image22 and Image24 then takes a reading, so those two only explain. In the
// circuit view, Image4 and Image8 read but do not explain.
void medir(Panel& p, Superficie& s, C c, const Valores& v) {
    const std::optional<Punto> pt = punto(c);
    if (!pt) return;
    // Between the collectors and at the emitters the finished circuit reads
    // the design; the design picture explains.
    if (*pt == Punto::Image4 && p.vista == Vista::Diseno) {
        if (const auto x = explicacion(*pt, p.entradas)) explicar(s, *x);
        return;
    }
    if (*pt == Punto::Image8 && p.vista == Vista::Diseno) return efecto(p, s, clicEmisor(p.entradas, p.prueba));
    if (ocultaFasesAlPulsar(*pt)) ocultarFases(s);
    if (*pt != Punto::Image4 && *pt != Punto::Image8)
        if (const auto x = explicacion(*pt, p.entradas)) explicar(s, *x);
    if (*pt != Punto::Image22 && *pt != Punto::Image24) leer(s, lectura(*pt, p.vista, p.acoplamiento, p.funcion, v));
}

void probarModoComun(Panel& p, Superficie& s, PruebaModoComun boton) {
    efecto(p, s, pulsarPrueba(boton, p.entradas));
}

// The copy lets sobrePrueba's effect update the window without storing a changed test in the real
// Panel.
void pasarSobrePrueba(const Panel& p, Superficie& s, PruebaModoComun boton) {
    Panel q = p;
    efecto(q, s, sobrePrueba(boton, p.entradas, p.prueba));
}

void pasarSobreEmisor(const Panel& p, Superficie& s) {
    Panel q = p;
    efecto(q, s, sobreEmisor(p.prueba));
}

// Label36 is shown even when no caption fits. A closed panel under an icon other than Image30 or
// Image33 keeps the label's earlier text.
void pasarSobreIcono(const Panel& p, Superficie& s, C icono) {
    s.mostrar(C::Label36, true);
    if (p.abierto()) s.ponerTexto(C::Label36, textosPanel::Apagar());
    else if (icono == C::Image30) s.ponerTexto(C::Label36, textosPanel::Generador());
    else if (icono == C::Image33) s.ponerTexto(C::Label36, textosPanel::Multimetro());
}

void pasarSobreInstrumento(Superficie& s) {
    s.ponerTexto(C::SSPanel4, textosPanel::CircuitoSobreInstrumento());
    s.mostrar(C::Label36, false);
}

// Acts only while the generator has the boxes hidden. Focusing one of them closes the panel with
// mantenerText8 false, so Text8 is disabled.
void antesDeEnfocar(Panel& p, Superficie& s, C c) {
    if (!p.cajasOcultas) return;
    for (C x : kCajasOcultas)
        if (x == c) return cerrarAnalisis(p, s);
}

// After a design file is read, the view becomes the finished circuit, and the explanation column,
// the Z key and the CMRR button are hidden.
void alAbrirDiseno(Panel& p, Superficie& s) {
    p.vista = Vista::Circuito;
    ocultar(s, {C::SSPanel4, C::C3, C::c7});
}

} // namespace form3
