#pragma once
// Compound differential-pair designer: the step runners. Each plays one
// event of one box in the order the window does it, through `Superficie`
// (the framework's disenos::Superficie plus the ambient temperature the
// shell keeps). The window plays them on its widgets; the tests on the
// framework's plain model.
//
// The Enter chain: Text1 Tamb, Text2 Vg, Text3 Eopp (empty: Text4 Ein),
// Text5 Es, Text6 RL2, Text7 Res, Text8 the continue box, Text9 RL1,
// Text10 Res1, Text11 RLw, then the mirror button SSCommand1. Every step
// computes in the entering runner of the next box; Text4, Text7, Text10
// and Text11 also have a leave step. Every key press first passes
// shell::FiltroTeclaNumerica and sets modificado (the framework's); only
// Enter calls aceptar, which shows the empty-box message itself.
//
// A step that meets a value it cannot work with (a zero divisor, a value not
// set yet because the student clicked ahead, a Res beyond 32 bits) shows
// mensajes::NoCalculable once and keeps the results it had. An entering
// step keeps the focus in its box; step 8 sends the student back to Res;
// a leave step lets the focus go (pulling it back could lock the student
// in a box whose inputs only earlier steps set).
#include "designers/form13/calculos.h"
#include "designers/framework/superficie.h"

namespace form13 {

// The controls the steps read or write, named as on the window.
enum class Control : int {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
    Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20,
    Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label28, Label29, Label30,
    Label31, Label32, Label33, Label34, Label35,
    Shape1, Shape2, Shape3, SSCommand1,
    Image1, image2, Image3, Image4, Image5, Image6, Image7, Image34, Image35,
    Cantidad_  // number of controls; not a control
};

// The design in progress (never saved: a reopened design starts from zeros).
struct Estado {
    Valores v;
};

class Superficie : public disenos::Superficie<Control> {
public:
    // The shell's ambient temperature (the converter writes it, activation
    // sets it to 90).
    virtual double temperaturaAmbiente() const = 0;
    // Whether a control is shown (the mirror view places some labels only
    // when their step has shown them).
    virtual bool esVisible(Control c) const = 0;
};

void entrar(Control c, Estado& e, Superficie& s);
// Enter in a box: the empty-box message, or the box's Enter action.
void aceptar(Control c, Estado& e, Superficie& s);
void salir(Control c, Estado& e, Superficie& s);
void clic(Control c, Estado& e, Superficie& s);

// The run-time captions, set on load and on every activation after the
// focus went to Text1.
void captions(Superficie& s);

// A click on the mirror button: the mirror drawing or the full circuit, by
// the button's caption.
void espejo(Superficie& s);
// The mouse over a current marker (Label4, Label31, Label33): the tooltip.
void corriente(Control marcador, const Estado& e, Superficie& s);

} // namespace form13
