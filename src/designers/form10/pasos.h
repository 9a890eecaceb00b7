#pragma once
// Class B push-pull designer: the step runners. Each plays one event of one
// control in the order the window does it, through `Superficie` (the class
// B surface of claseb/pasos.h plus the analysis window); what both class B
// designers do alike is claseb/pasos.h's. The window plays them on its
// widgets; the tests on the framework's plain model.
//
// Map box -> event -> runner (a runner does nothing for an event its box has
// no step for):
//   Text1  Po        entrar / aceptar / salir
//   Text2  RLw       entrar / aceptar / salir (Po, RLw and the minimum supply)
//   Text10 Es        entrar / aceptar (the two supply notices) / salir (clamp,
//                    driver analysis, 20 V warning, the step-4 texts)
//   Text5  Ibias     entrar ("6 mA") / aceptar / salir (RL and Rd)
//   Text6  Rb1a      entrar / clic (the Rb1 panel) / aceptar / salir
//   Text7  Rb1b      entrar / clic (the preset) / aceptar / salir
//   Text8  Rb2       entrar / aceptar / salir
//   Text3  RLb       entrar / aceptar / salir / clic
//   Text4  RLa       entrar / aceptar (load checks, main computation) / salir
//   Text9  Rs        entrar / clic (the same texts) / aceptar / salir
//   Text11 Ic(max)   entrar / aceptar
//   Text12 Vce(sat)  entrar / aceptar (the peak current)
//   Command1         cerrarPanel
// Every key press of a box first passes shell::FiltroTeclaNumerica and sets
// modificado; only Enter calls aceptar, after the empty-box message.
#include "designers/form10/calculos.h"
#include "designers/claseb/pasos.h"
#include "designers/framework/filas.h"

#include <QString>
#include <optional>

namespace form10 {

// The places of the labels whose place follows the text a step writes there
// (twips), each result on lines of its own clear of the drawing and of the
// other labels, and the rule of each label (its row's `lugar`): the
// window's steps and the reading of a design place them by it alike.
namespace lugar {
using disenos::Lugar;
// The least supply, and the explanation of the icon under the mouse, right
// of the help icon.
inline constexpr Lugar Label2Fuente{6000, 0, 3500, 735};
inline constexpr Lugar Label2Rs{120, 6000, 975, 375};       // Z while Rs is entered, left of the generator
inline constexpr Lugar Label2Z{560, 4500, 2250, 390};       // Z and Ein, above the Rs box
inline constexpr Lugar Label8Inicio{3360, 1305, 1500, 255};  // the bootstrap tag, above Cba, left of RLb
inline constexpr Lugar Label8Rb1{3000, 2715, 1335, 690};     // Rb1(total) and ERb1
inline constexpr Lugar Label8Formulas{180, 3000, 3300, 735}; // the bootstrap formulas (RLb step)
inline constexpr Lugar Label8Cbb{180, 4245, 2430, 255};      // Cbb's value, under the instruction line
// The base currents under the Ibias box, clear of Rb1b's lead and Q1;
// Rb2's current and value under them, left of Q1's emitter.
inline constexpr Lugar Label9Rb1{3495, 5040, 1590, 390};
inline constexpr Lugar Label10Rb2{3600, 5680, 1400, 615};
inline constexpr Lugar Label9Cin{1650, 6540, 2400, 255};     // Cin's value, along the bottom edge
inline constexpr Lugar Label10Coo{7050, 4620, 2500, 615};    // Coo's value, under the loudspeaker's ground, clear of Q3
inline constexpr auto label2 = claseb::lugarLabel2<Label2Fuente, Label2Rs, Label2Z>;
// The bootstrap formulas are known by their text, in either language.
std::optional<Lugar> label8(const QString& texto);
inline constexpr disenos::InicioLugar kLabel9[] = {{"IRb1", Label9Rb1}, {"Cin", Label9Cin}};
inline constexpr disenos::InicioLugar kLabel10[] = {{"IRb2", Label10Rb2}, {"Coo", Label10Coo}};
} // namespace lugar

// The window's client area (twips): the results panel covers it whole.
inline constexpr int kAnchoVentana = 9555, kAltoVentana = 6855;

// The controls the steps read or write, named as on the window.
enum class Control : int {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13,
    Text22, Text23,
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13,
    Label14, Label15, Label28,
    SSPanel2, Command1, Shape1, Image1,
    Image3, Image4, Image5, SSCommand1, SSCommand3, Image34, Image35,
    Cantidad_  // number of controls; not a control
};
constexpr int kControles = static_cast<int>(Control::Cantidad_);

// The design in progress: the working values and what the RLa box's Enter
// leaves for its leave step.
struct Estado {
    Valores v;
    // The load checks already ran at Enter on these two texts: the leave
    // step has nothing to correct (and must not warn a second time).
    bool cargaComprobada = false;
    QString cargaRLb, cargaRLa;
    // Enter in the Ic(max) box: the box is locked when the focus leaves it.
    bool bloquearIcMax = false;
};

// Which picture the analysis window shows.
enum class Recorte { Negativo, Positivo };  // Image4 (Eq short), Image3 (ERl short)

class Superficie : public claseb::Superficie<Control> {
public:
    // Shows the analysis window with the caption, the picture and the text.
    virtual void analisis(const QString& caption, Recorte r, const QString& texto) = 0;
};

void entrar(Control c, Estado& e, Superficie& s);
// Enter in a box: the empty-box message, or the box's Enter action.
void aceptar(Control c, Estado& e, Superficie& s);
void salir(Control c, Estado& e, Superficie& s);
void clic(Control c, Estado& e, Superficie& s);
// Mouse over a control: the explanation label, the icon label or hiding the
// explanation (background, picture, instruction line).
void sobre(Control c, const Estado& e, Superficie& s);
// The results panel's close button.
void cerrarPanel(Superficie& s);
// The design restart after values that cannot be worked out.
void reiniciar(Superficie& s);
// A design read from its file: the working values the steps carry, worked
// out again from the boxes (what the file does not hold stays 0).
void restaurar(Estado& e, const Superficie& s);

} // namespace form10
