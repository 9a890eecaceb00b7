#pragma once
// Simple differential-pair designer: the step runners. Each plays one event
// of one box in the order the window does it, through `Superficie` (the
// framework's disenos::Superficie plus box colours, the shared working
// temperature and the two circuit views). The window plays them on its
// widgets; the tests on the framework's plain model.
//
// The chain (Enter switches the next box on and focuses it):
//   Text1 %dQic, Text6 T, Text7 dVbe, Text9 QIc (the 40 % check on Enter),
//   Text10 RLw, Text11 S, Text12 Vg, Text13 Fo, Text14 Eopp, Text15 Ein,
//   Text5 Beta, Text2 Ec max, Text3 Ic max, Text4 Vj, Text8 Ebias,
//   Text16 Res, Text17 RL, Text18 Es, then back to Text1.
// Unlike the other designers, an empty box is checked when it is LEFT (not
// on Enter): each box then puts its default in and goes on, keeps the focus,
// or sends the student to an earlier box (form3::vacioAlSalir).
//
// Every key press first passes the key filter and sets modificado (the
// framework's); only Enter calls aceptar. Every step's numbers come from
// calculos.h.
#include "designers/form3/calculos.h"
#include "designers/framework/superficie.h"

#include <QString>
#include <optional>

namespace form3 {

// The controls the steps read or write, named as on the window.
enum class Control : int {
    // The eighteen design boxes (the same order as Caja).
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9,
    Text10, Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18,
    // Help boxes (English, Spanish) and the resistor table.
    Text19, Text20, Text21,
    // Titles and the names and units of the boxes.
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label11, Label12, Label13,
    Label14, Label15, Label16, Label17, Label19, Label20, Label21, Label23, Label24, Label25, Label26,
    // Result captions on the drawing.
    Label22, Label28, Label29, Label30, Label31, Label32, Label33, Label35, Label38, Label39, Label40,
    // "Out 1", "Out 2", "Out 3" by the outputs.
    Label42, Label43, Label44,
    // Formula balloon, icon caption, instruction line, explanation panel.
    Label34, Label36, SSPanel1, StatusBar1,
    // The two circuit pictures, the analysis panel's generator and multimeter icons.
    Image1, image2, Image30, Image33,
    // Icons: calculator, report, notes guide, clone pair, help pair.
    Image27, Image28, Image29, Image32, Image31, Image35, Image34,
    // The analysis panel: the instrument, its message, exclamation, phase
    // pictures (in phase, inverted), AC/DC options, function keys, the
    // generator's two signals, the display, the common-mode test buttons and
    // the explanation column.
    Image3, SSPanel3, Label37, Image25, Image23, Option1, Option2, c5, C3, c4, c1, Image14, Image15, SSPanel2,
    c6, c7, SSPanel4,
    // The signal at input 1 (in phase, inverted, ground) and at input 2.
    Image16, Image20, Image19, Image18, Image21, Image17,
    // The measuring points (transparent, over the drawing).
    Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11, Image12, Image22, Image24, Image26,
    Cantidad_  // number of controls; not a control
};

Control control(Caja c);
std::optional<Caja> caja(Control c);

// A box's background: white while it has the focus, light grey once left.
enum class Fondo { Enfocada, Aceptada };

class Superficie : public disenos::Superficie<Control> {
public:
    virtual void fondo(Control c, Fondo f) = 0;
    // The shared working temperature (degrees C; empty until first written).
    virtual std::optional<double> temperaturaAmbiente() const = 0;
    virtual void ponerTemperaturaAmbiente(double t) = 0;
    // The finished circuit's view: image2 instead of Image1, the multimeter
    // icon instead of the generator's.
    virtual void vistaCircuito() = 0;
};

void entrar(Control c, Valores& v, Superficie& s);
// Enter in a box (no empty check here: that is done on leaving).
void aceptar(Control c, Valores& v, Superficie& s);
void salir(Control c, Valores& v, Superficie& s);
void clic(Control c, Valores& v, Superficie& s);
// Mouse over a control: the explanation panel, the instruction line, the
// formula balloon and the resistor table as the control has them.
// `reposo` is the panel's resting text (with the date and time).
void sobre(Control c, const Valores& v, Superficie& s, const QString& reposo);

// The explanation panel's resting text: the sentence padded to 102
// characters and the date and time. `circuito`: the finished picture's
// English variant.
QString textoReposo(const QString& fechaHora, bool circuito = false);

} // namespace form3
