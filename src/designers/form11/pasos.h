#pragma once
// Class B Darlington designer: the step runners. Each plays one event of one
// control in the order the window does it, through `Superficie` (the class
// B surface of claseb/pasos.h plus the focus move after an event, the
// analysis sheet and the results panel); what both class B designers do
// alike is claseb/pasos.h's. The window plays them on its widgets; the tests
// on the framework's plain model.
//
// A step that gives a box the focus runs, inside that call, the leave step
// of the box left and the entering step of the box entered (`foco`); what it
// writes into that box afterwards replaces the entering step's proposal. A
// leave step that sends the focus on asks for the move after the event
// (`volver`), so that the box the student was going to gets no event.
//
// Map box -> event -> runner (a runner does nothing for an event its box has
// no step for):
//   Text1  Po        entrar / aceptar / salir
//   Text2  RLw       entrar / aceptar / salir (Po, RLw and the least supply)
//   Text10 Es        entrar (the proposal) / aceptar (the two supply notices)
//                    / salir (clamp, driver analysis, 20 V warning, step 4)
//   Text5  Ibias     entrar / aceptar / salir (RL, Res, Rd)
//   Text6  Rb1a      entrar ("Click") / clic (the Rb1 panel) / aceptar / salir
//   Text7  Rb1b      entrar (step 8) / clic (the preset) / aceptar / salir
//   Text8  Rb2       entrar (Cba) / aceptar / salir
//   Text3  RLb       entrar / aceptar / salir / clic (hides the Rs box)
//   Text4  RLa       entrar / aceptar (the input network and its panel) / salir
//   Text9  Rs        entrar (capacitors, Z) / aceptar / salir (Z and Ein)
//   Text11 Ic(max)   entrar / aceptar
//   Text12 Vce(sat)  entrar / aceptar (the peak current)
//   the panel's back button: volver; the window's activation: activar.
// Every key press of a box first passes shell::FiltroTeclaNumerica and sets
// modificado; only Enter calls aceptar, after the empty-box message.
#include "designers/form11/calculos.h"
#include "designers/claseb/pasos.h"
#include "designers/framework/filas.h"

#include <QString>
#include <optional>

namespace form11 {

// The controls the steps read or write, named as on the window.
enum class Control : int {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
    Text22, Text23,
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13,
    Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22, Label23, Label24, Label25,
    Label26, Label27, Label28, Label29, Label30,
    Shape1, Image1, Image3, Image4, image2, Image5, Image6, Image7, Image34, Image35, SSCommand1, SSCommand3,
    Cantidad_  // number of controls; not a control
};
constexpr int kControles = static_cast<int>(Control::Cantidad_);

// The design in progress: the working values (none of them is saved) and
// which of the input network's values its last computation could not give
// (their captions are then not rewritten).
struct Estado {
    Valores v;
    bool sinCin = false, sinCoo = false, sinCbp1 = false;
};

// Which picture the analysis sheet shows.
enum class Lamina { Image3, Image4 };
// Which computation the results panel shows (the panel hides more of its
// own controls for the Rb1 computation).
enum class Panel { Rb1, Red };

class Superficie : public claseb::Superficie<Control> {
public:
    // Focus move after the event that asks for it (a leave step's).
    virtual void volver(Control c) = 0;
    // Shows the analysis sheet with the caption (none: it keeps its own),
    // the picture and the text.
    virtual void analisis(const QString& caption, Lamina l, const QString& texto) = 0;
    // Shows the results panel with a computation; its back button then runs
    // volver() on this window.
    virtual void panel(Panel p, const QString& texto) = 0;
};

void entrar(Control c, Estado& e, Superficie& s);
// Enter in a box: the empty-box message, or the box's Enter action.
void aceptar(Control c, Estado& e, Superficie& s);
void salir(Control c, Estado& e, Superficie& s);
void clic(Control c, Estado& e, Superficie& s);
// Mouse over a control: the explanation label or the icon label.
void sobre(Control c, Superficie& s);
// The window becomes the active one: step 8 shown again while the Rb1a box
// is disabled.
void activar(const Estado& e, Superficie& s);
// The results panel's back button, on the window that opened the panel.
void volver(const Estado& e, Superficie& s);
// The design restart after values that cannot be worked out.
void reiniciar(Superficie& s);

// The places of the labels whose place follows the text a step writes there
// (twips), and the rule of each label (its row's `lugar`): the window's
// steps and the reading of a design place them by it alike.
namespace lugar {
using disenos::Lugar;
inline constexpr Lugar Label2Fuente{7800, 840, 2175, 975};  // the least supply's notice
inline constexpr Lugar Label2Rs{120, 5400, 1260, 375};      // Z while Rs is entered, left of the generator
inline constexpr Lugar Label2Z{60, 6180, 2250, 650};        // Z and Ein after Rs, under the generator
inline constexpr Lugar Label8Rb1{3375, 4200, 1335, 585};    // Rb1(total) and ERb1 (preset step)
inline constexpr Lugar Label9Rb1{3360, 4800, 975, 390};     // IRb1 and Ib (preset step), under Label8
inline constexpr Lugar Label9Cin{1800, 4720, 1400, 255};    // Cin (Rs step), above Rs's box
inline constexpr Lugar Label9C{2520, 4800, 495, 255};       // "C=" with Cin (a design read, power step)
inline constexpr Lugar Label10Rb2{3480, 5520, 885, 855};    // IRb2 and Rb2 (preset step)
inline constexpr Lugar Label10Coo{7860, 3840, 1500, 795};   // Coo (Rs step), under Coo
inline constexpr Lugar Label12Cbp1{2620, 1770, 1860, 255};  // Cbp1 (Rs step), left of its capacitor
inline constexpr auto label2 = claseb::lugarLabel2<Label2Fuente, Label2Rs, Label2Z>;
inline constexpr disenos::InicioLugar kLabel8[] = {{"Rb1(total)", Label8Rb1}};
inline constexpr disenos::InicioLugar kLabel9[] = {{"IRb1", Label9Rb1}, {"Cin", Label9Cin}, {"C=", Label9C}};
inline constexpr disenos::InicioLugar kLabel10[] = {{"IRb2", Label10Rb2}, {"Coo", Label10Coo}};
inline constexpr disenos::InicioLugar kLabel12[] = {{"Cbp1", Label12Cbp1}};
} // namespace lugar

} // namespace form11
