#pragma once
// Stabilised voltage-feedback designer: the step runners. Each plays one
// event of one control in the order the window does it, with the numbers of
// calculos.h, through the small interface `Superficie` (read and write a
// box or a label, enable, show, ask for the focus, show a message, fill the
// analysis sheet). The window implements Superficie on its controls; a test
// may implement it on a plain model.
//
// Box -> event -> runner (the window registers these for every box of the
// chain; the key filter, the modified flag, the field markers and the right
// button are the framework's):
//   Text12 .. Text15   GotFocus entrar, Enter aceptar, LostFocus salir
//   Text16 (supply)    Enter aceptar, LostFocus salir (no focus step)
//   Text19 (Rb1)       also Click clic (the plain input network again)
//   Command1 "Cambiar" cambiar; Command2 "Continuar" continuar
//   image2 / Image8    variante(true) / variante(false)
// Every Enter on an empty box shows "Debe colocar una cifra..." and keeps
// the focus; a step that cannot compute with the values given shows
// realimentacion::avisos::NoCalculable and sends the focus to the box to
// correct (enabled and shown first).
#include "designers/form18/calculos.h"
#include "designers/framework/superficie.h"
#include "designers/realimentacion/textos.h"

#include <QString>
#include <optional>

namespace form18 {

// The controls the steps read or write, named as on the window.
enum class Control : int {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10,
    Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19,
    Text22, Text23,
    Label2, Label10, Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label28,
    Label29, Label32, Label33,
    statu18, statu32, statu33, stas,
    Frame1, Command1, Command2, Shape5, Shape6,
    Shape2, Line1, Line2, Line3,
    image2, Image8, Picture4,
    Image1, Image3, Image4, Image5, Image6, Image7, Image34, Image35,
    Cantidad_  // number of controls; not a control
};
constexpr int kControles = static_cast<int>(Control::Cantidad_);

// The control of an input box of calculos.h.
Control control(Caja c);

// What a step needs of the window: the framework's, and the analysis sheet.
class Superficie : public disenos::Superficie<Control> {
public:
    // The analysis sheet: shown (not modal) at Top 1200 twips, its text, and
    // the clean trace (corta) or the clipped one.
    virtual void hojaAnalisis(const QString& texto, bool corta) = 0;
};

// Entering a box (GotFocus), after the framework's markers.
void entrar(Control caja, Valores& v, Superficie& s);
// Enter in a box: the empty-box message, or the box's Enter action.
void aceptar(Control caja, Valores& v, Superficie& s);
// Leaving a box (LostFocus): its clamp and its computation.
void salir(Control caja, Valores& v, Superficie& s);
// Left click on a box (after its entering step when it took the focus).
void clic(Control caja, Valores& v, Superficie& s);
// The supply question: "Cambiar" and "Continuar".
void cambiar(Valores& v, Superficie& s);
void continuar(Valores& v, Superficie& s);
// The input-network buttons: image2 (decoupled) and Image8 (plain). A click
// whose values give no result changes nothing.
void variante(bool desacoplado, Valores& v, Superficie& s);
// A design just read from its file: the working values the boxes hold, as
// the steps that store them read them (QIc, RLw, Eopp, Vg, Ein, S, Beta,
// Vbe, Fo, RL, Es, Rb2, Rg, r'e). A reopened design's late boxes are
// locked, so the student passes the chain again, and every step recomputes
// the rest before a later one reads it.
void restaurar(Valores& v, const Superficie& s);

} // namespace form18
