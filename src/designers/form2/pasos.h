#pragma once
// Common-emitter designer with current feedback: the step runners. Each
// plays one event of one control in the order the window does it, with the
// formulas of calculos.h and the texts of textos.h, through
// form2::Superficie: the window plays them on its widgets (Form2::Vista
// over disenos::Vista), the tests on the framework's plain model
// (tests/support/maqueta.h, tests/form2_calculos/maqueta.h).
//
// For every box of the chain the window registers entrar (GotFocus, after
// the box's marker changes), aceptar (Enter), escapar (Esc; only for the
// boxes tieneEsc names, the others let Esc through), salir (LostFocus, after
// the marker changes), clic (left click) and pasarRaton (mouse over). A
// runner does nothing for an event its control has no step for. Every key
// press first passes the framework's key filter and sets modificado.
//
//   box     entrar  aceptar  escapar  salir (empty test -> focus; clamp)  clic  raton
//   Text1     x       x(A)     10      x (-; row)                          x     x
//   Text3     x       x(B)     70      (-; row)                            x     x
//   Text4     x       x(B)     2.5     x (-; row)                          x     x
//   Text8     x       x        1       x                                   x     x
//   Text21            x                x                                         x
//   Text15    x       x                (-; row)                            x     x
//   Text9     x       x        10      x (-; row)                                x
//   Text10    x       x        10      (B -> Text9; row)                         x
//   Text11    x       x        5       x (C -> Text10; row)                x     x
//   Text17    x       x(B)             x (-; row)                                x
//   Text12    x       x        20      (B -> Text11; row)                        x
//   Text13    x       x        1       x (C -> Text12)                           x
//   Text14    x       x                (B -> Text13; row)                        x
//   Text16    x       x(B)     25/10   x (B -> Text16)                     x
//   Text2     x       x(B)     80      x (-; row)                          x     x
//   Text5     x       x                                                    x     x
//   Text6     x       x        100     (B -> Text5)                              x
//   Text7     x       x(B)     0.6     (-; row)                                  x
//   Text18    x       x(B)             x (-; row)
//   Text19    x       x                x (-; row)                          x
// (A, B, C: the framework's empty-box messages disenos::vacio.) The mouse
// over the Voltaje label is pasarRaton(Voltaje); the variant buttons'
// clicks are clic(Picture11 / Picture10 / Picture1).
//
// The circuit variant is a value (Valores::variante): the runners read it,
// and change the variant buttons, the bypass capacitor, the negative supply
// box and the Rb1 mark through ver(), which keeps the value and shows or
// hides the control with it. Nothing reads the variant back from the
// window.
#include "designers/form2/calculos.h"
#include "designers/form2/textos.h"
#include "designers/framework/paso.h"
#include "designers/framework/superficie.h"
#include "platform/numeros.h"

#include <initializer_list>

namespace form2 {

// What a step needs of the window beyond the framework's.
class Superficie : public disenos::Superficie<Control> {
public:
    // A balloon of the data column with its arrow line: the text, the balloon
    // grown to hold it, both shown in front.
    virtual void globo(Control globo, Control linea, const QString& texto) = 0;
    // The explanation panel, when closed, shows "Ayuda" / "Help".
    virtual void restaurarAyuda() = 0;
    // The topic help window: closed; its "more information" button shown
    // (loading the window hidden when needed); its height (twips, loading it
    // hidden when needed).
    virtual void cerrarTemas() = 0;
    virtual void botonTemas() = 0;
    virtual void alturaTemas(int altoTw) = 0;
    // The working temperature the temperature converter shares.
    virtual double temperaturaAmbiente() const = 0;
    virtual void ponerTemperaturaAmbiente(double t) = 0;
    // Makes a control at least this wide (twips).
    virtual void ensanchar(Control c, int anchoTw) = 0;
};

// The small pieces the common-emitter designers' runners are written with
// (this designer's, the fully and the partially bypassed ones').
namespace paso {
// The explanation panel and the instruction line.
inline void explica(Superficie& s, const disenos::Texto& t) { s.ponerTexto(Control::SSPanel1, t()); }
inline void indica(Superficie& s, const disenos::Texto& t) { s.ponerTexto(Control::STA70, t()); }
inline void mostrar(Superficie& s, std::initializer_list<Control> cs, bool si) {
    for (Control c : cs) s.mostrar(c, si);
}
inline void deshabilitar(Superficie& s, std::initializer_list<Control> cs) {
    for (Control c : cs) s.habilitar(c, false);
}
// The next box of the chain: enabled, then focused.
inline void siguiente(Superficie& s, Control c) { disenos::siguiente(s, c, false); }
// The boxes a late step (the divider, the preset) works over, read into the
// fields its data struct has: the number each box shows, or its text where
// the step clamps the box itself (text18, text19). Each designer's struct
// names only the boxes its formulas take.
template <class D> D leerCajas(const Superficie& s) {
    using C = Control;
    D d;
    if constexpr (requires { d.t; }) d.t = s.valor(C::Text3);
    if constexpr (requires { d.deltaVbe; }) d.deltaVbe = s.valor(C::Text4);
    if constexpr (requires { d.porcientoQIc; }) d.porcientoQIc = s.valor(C::Text1);
    if constexpr (requires { d.qic; }) d.qic = s.valor(C::Text8);
    if constexpr (requires { d.beta; }) d.beta = s.valor(C::Text2);
    if constexpr (requires { d.res; }) d.res = s.valor(C::Text15);
    if constexpr (requires { d.vbe; }) d.vbe = s.valor(C::Text7);
    if constexpr (requires { d.es; }) d.es = s.valor(C::Text16);
    if constexpr (requires { d.rlK; }) d.rlK = s.valor(C::Text17);
    if constexpr (requires { d.rlwK; }) d.rlwK = s.valor(C::Text9);
    if constexpr (requires { d.fo; }) d.fo = s.valor(C::Text12);
    if constexpr (requires { d.rb2; }) d.rb2 = s.valor(C::Text18);
    if constexpr (requires { d.text18; }) d.text18 = s.texto(C::Text18);
    if constexpr (requires { d.rb1; }) d.rb1 = s.valor(C::Text19);
    if constexpr (requires { d.text19; }) d.text19 = s.texto(C::Text19);
    return d;
}
// The balloons of the data column by number, with their lines.
inline void ocultar(Superficie& s, std::initializer_list<int> ns) {
    for (int n : ns) {
        s.mostrar(globo(n), false);
        s.mostrar(lineaGlobo(n), false);
    }
}
inline void globoN(Superficie& s, int n, const disenos::Texto& t) { s.globo(globo(n), lineaGlobo(n), t()); }
// Balloons just shown are hidden again while a bootstrapping key is offered
// (or, with tambienPuesto, while bootstrapping is on).
inline void reglaBootstrap(const Valores& v, Superficie& s, std::initializer_list<int> ns, bool tambienPuesto) {
    if (v.variante.bootstrap || (tambienPuesto && v.variante.bootstrapPuesto)) ocultar(s, ns);
}
// A step that cannot compute with the values in the boxes.
inline void imposible(Superficie& s) { s.mensaje(textos::kCalculoImposible); }
// A clamp, written back in the full form when it replaced the value.
void recortar(Superficie& s, Control c, const LimiteCaja& l);
// The empty-box message on Enter: shown, and the focus stays.
using disenos::vacioAlAceptar;
// The collector current the chosen preset gives, under the hint to adjust
// the preset; when it is not QIc, the message and the focus back to the
// preset box.
void corrientePreset(Superficie& s, const QString& label24, bool fueraDeTolerancia);
// A balloon of the data column over a box: the other balloons named hidden,
// this one shown with its text, the panel's explanation, and the bootstrap
// rule for it.
void globoExplicado(const Valores& v, Superficie& s, std::initializer_list<int> ocultos, int n,
                    const disenos::Texto& globo, const disenos::Texto& explicacion, bool tambienPuesto);
// Entering the first box (the stability factor): the explanation (the final
// one once the preset box is open), the instruction, every later box locked.
void entrarPrimera(Superficie& s, const disenos::Texto& explicacion, const disenos::Texto& instruccion);
// The clicks on the boxes that every common-emitter stage takes alike: the
// help panel restored, the supply box opened, the preset hint. False for a
// control it has no step for.
bool clicCaja(Superficie& s, Control c);
// The emitter-polarisation key: raised, a negative supply with the emitter
// bypassed and the design started again; pressed, back to raised. False for
// any other control.
bool clicPolarizacion(Valores& v, Superficie& s, Control c);
// The bypass key's faces losing the focus their click gave them: the
// capacitor drawn or taken away, the first box opened (the click already
// sent the focus there). False for any other control.
bool salirTeclaDesacoplo(Valores& v, Superficie& s, Control c);
// The bypass key, pressed: the capacitor taken away (the first box's leave
// and entering steps run now), the raised face shown and the controls named
// hidden.
void quitarDesacoplo(Valores& v, Superficie& s, std::initializer_list<Control> ocultos);
// The emitter resistor taken on Enter: the QIc and VRes it gives written,
// the Ic(max) box opened; past Ic(max) the message and the focus stay, else
// on to the load box.
void resistenciaEmisorAceptada(Superficie& s, const QString& text8, const QString& vres, bool superaIcMax);
// The negative supply taken on Enter: the clamped value, the total emitter
// resistor's label and value written, on to the emitter resistor box.
void fuenteNegativaAceptada(Superficie& s, const ResultadoText21& r);
// Once Rb1 is taken: the supply, divider and preset labels give way to the
// divider's results and the circuit notes.
void resultadosDivisor(Superficie& s);
// Entering the preset box: the explanation panel shown with this text, and
// the S the chosen Rb2 gives (with the emitter resistor it is worked out
// over).
void entrarPreset(Superficie& s, const disenos::Texto& explicacion);
// Entering the gain box: the boxes after it locked.
void bloquearTrasGanancia(Superficie& s);
// The load the gain box works with, kept, and the gain label it gives.
void cargaDeGanancia(Valores& v, Superficie& s, double rl, double rlw, double rlac, const QString& statu18);
} // namespace paso

// Shows or hides a control; for the controls the variant holds, the value
// changes with it.
void ver(Valores& v, Superficie& s, Control c, bool si);
// Shows every control the variant holds as the value says.
void mostrarVariante(const Variante& v, Superficie& s);

// Whether Esc has a step in a box (the others let the key through).
bool tieneEsc(Control caja);

void entrar(Control caja, Valores& v, Superficie& s);
void aceptar(Control caja, Valores& v, Superficie& s);
// Esc: the box's default written into it, then its Esc step.
void escapar(Control caja, Valores& v, Superficie& s);
// Leaving: the steps before the empty test, the empty test, the clamp, the
// leave step.
void salir(Control caja, Valores& v, Superficie& s);
void clic(Control c, Valores& v, Superficie& s);
void pasarRaton(Control c, Valores& v, Superficie& s);

// The preset step's inputs, read from the boxes.
DatosPreset datosPreset(const Superficie& s);
// A design just read from its file: the working values its last steps
// leave behind, worked out again from the boxes (the load step's focus, the
// collector resistor's Enter, the ERes result and the preset check where
// the preset box holds a value, else the current the collector label shows).
void restaurar(Valores& v, const Superficie& s);

} // namespace form2
