#pragma once
// Constant-current source designer: the step runners. Each plays one event
// of one box in the order the window does it, through `Superficie` (the
// framework's disenos::Superficie plus the schematic's layers and the size of
// the K / Ibias box's type). The window plays them on its widgets; the tests
// on the framework's plain model.
//
// The Enter chain: Text1 QIc, Text2 Eb, Text3 EQ, Text9 Ebias, Text4 Res,
// Text5 K (later Ibias), Text6 Rb1, Text7 Rb2, Text10 the analysis (a click
// on it restarts). Every box has entrar / aceptar / salir / clic but Text10,
// which has entrar and clic only. Every key press first passes
// shell::FiltroTeclaNumerica and sets modificado (the framework's); only
// Enter calls aceptar, which shows the empty-box message itself.
//
// A step that meets a value it cannot work with (a zero divisor, a value
// not set yet because the student clicked ahead, a number beyond what a
// value holds) changes nothing, shows mensajes::NoCalculable and sends the
// student to the box that sets that value.
#include "designers/form12/calculos.h"
#include "designers/framework/superficie.h"

#include <optional>

namespace form12 {

// The controls the steps read or write, named as on the window.
enum class Control : int {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10,
    Text22, Text23,
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label10, Label11,
    SSPanel1,
    Image1, image2, Image3, Image4, Image6, Image34, Image35,
    Cantidad_  // number of controls; not a control
};

// The design in progress: the working values and what one box's event
// leaves for the next event.
struct Estado {
    Valores v;
    // A leave step sent the focus back to its own box (after a message):
    // the box was never left, so its entering step does not run again.
    std::optional<Control> quedarse;
    // The entering step of this box could not work (a value not set yet):
    // the box was never really entered, so its leave and click steps do
    // nothing until it is entered again.
    std::optional<Control> sinEntrar;
};

// The schematic's layers as the steps reveal them (the same bits as the
// drawing's disenos::esquema12::Capa, which the window checks).
namespace capa {
inline constexpr unsigned Paso1 = 2u;  // QIc left: the Eb voltmeter
inline constexpr unsigned Paso2 = 4u;  // Eb left: the EQ voltmeter
inline constexpr unsigned Paso3 = 8u;  // EQ left: the Ebias voltmeter
inline constexpr unsigned Paso9 = 16u; // the analysis entered: the ERes voltmeter
inline constexpr unsigned Todas = 31u; // a design file read
} // namespace capa

class Superficie : public disenos::Superficie<Control> {
public:
    // Reveals layers of the schematic; nothing hides a layer again.
    virtual void mostrarCapas(unsigned capas) = 0;
    // The point size of a box's type.
    virtual void letra(Control c, int puntos) = 0;
};

void entrar(Control c, Estado& e, Superficie& s);
// Enter in a box: the empty-box message, or the box's Enter action.
void aceptar(Control c, Estado& e, Superficie& s);
void salir(Control c, Estado& e, Superficie& s);
void clic(Control c, Estado& e, Superficie& s);

// The window's activation: steps 2 to 9 locked and the step-1 prompt.
void activar(Superficie& s);
// A design file read whole: the whole schematic and the file notice.
void abierto(Superficie& s);

} // namespace form12
