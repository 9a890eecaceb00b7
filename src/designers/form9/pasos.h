#pragma once
// Phase-splitter designer: the step runners. Each plays one event of one
// control in the order the window does it, through `Superficie` (the
// framework's disenos::Superficie plus places with sizes). The window plays
// them on its widgets; the tests on the framework's plain model.
//
// Map box -> event -> runner (a runner does nothing for an event its box has
// no step for):
//   Text4  Rg       entrar (placeholders, stored Rg 10) / aceptar / salir / clic
//   Text8  QIc      entrar / aceptar / salir / clic
//   Text9  RLw      entrar / aceptar (the two load labels) / salir / clic
//   Text13 Eopp     entrar / aceptar / salir (the Vg box "1") / clic
//   Text14 Ein      entrar (Ein from Eopp and Vg) / aceptar / salir / clic
//   Text11 Vg       entrar / aceptar (the unity-gain message) / clic
//   Text10 S, Text2 Beta, Text12 Fo   entrar / aceptar / salir / clic
//   Text5  Ec max   entrar / aceptar (the voltage criterion) / clic
//   Text6  Ic max   entrar / aceptar (the current criterion) / salir / clic
//   Text7  Vbe      entrar / aceptar / salir (the minimum supply) / clic
//   Text20 Es       entrar / aceptar (the supply question) / salir / clic
//   Text15 RL       entrar (the proposal) / aceptar / salir (ERL, Es, the panel)
//   Text16 Rb2      entrar (the proposal) / aceptar / salir (the base divider)
//   Text17 Rb1      entrar (S obtained) / aceptar (Zin, C1 to C3, the current check)
//   Text18 IC       nothing (key filter and modified flag only)
//   Command1, Command2  the low collector-emitter voltage panel's buttons
// Every key press of a box first passes the key filter and sets modificado;
// only Enter calls aceptar, which shows the empty-box message itself.
#include "designers/form9/calculos.h"
#include "designers/framework/filas.h"
#include "designers/framework/superficie.h"

#include <QString>
#include <optional>

namespace form9 {

// The controls the steps read or write, named as on the window.
enum class Control : int {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text14,
    Text15, Text16, Text17, Text18, Text20,
    Text22, Text23,
    // Captions of the data column and the two frame headings.
    Label1, Label3, Label4, Label7, Label8, Label9, Label12, Label13, Label14, Label15, Label16, Label17, Label18,
    Tipo, Label6, Label11,
    // Result labels on the drawing.
    Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label28, Label30, Label31,
    Label32, Voltaje,
    // Icon caption, instruction line and explanation panel.
    Label29, SSPanel2,
    // The low collector-emitter voltage panel.
    Frame1, Command1, Command2, Shape5,
    // Traffic light (red, green), drawing and icons.
    Picture1, Picture2, Image1, Image6, Image7, Image8, Image9, Image10, Image34, Image35,
    Cantidad_  // number of controls; not a control
};
constexpr int kControles = static_cast<int>(Control::Cantidad_);

class Superficie : public disenos::Superficie<Control> {
public:
    // Moves and sizes a control (twips; a negative value keeps that one).
    virtual void colocar(Control c, int left, int top, int width, int height) = 0;
};

// Where the labels the steps move stand for the text written there (twips),
// and the rule of each (its row's `lugar`): the window's steps and the
// reading of a design place them by it alike.
namespace lugar {
// The least supply's three lines at the top of the square the supply box's
// focus gives Label19; RL once the supply is left.
inline constexpr disenos::Lugar Label19Fuente{7680, 600, 1900, 1900};
inline constexpr disenos::Lugar Label19RL{7680, 900, 1935, 495};
std::optional<disenos::Lugar> label19(const QString& texto);
// Rb2 accepted ("Rb2 = 19.95 K", not the proposal "Rb2 =20 Kohm"): lowered
// under its box.
std::optional<disenos::Lugar> label21(const QString& texto);
} // namespace lugar

void entrar(Control c, Valores& v, Superficie& s);
// Enter in a box: the empty-box message, or the box's Enter action.
void aceptar(Control c, Valores& v, Superficie& s);
void salir(Control c, Valores& v, Superficie& s);
void clic(Control c, Valores& v, Superficie& s);
// Mouse over a control: the box's hint, an icon's texts, the window's note.
// `ahora` is the current date and time as text (the clone icons show it).
// Control::Cantidad_ stands for the window's bare background.
void sobre(Control c, Superficie& s, const QString& ahora);
// The low collector-emitter voltage panel: "Continuar" goes on at Rb2,
// "Cambiar Eopp" back to the Eopp box.
void continuar(Valores& v, Superficie& s);
void cambiarEopp(Superficie& s);

// The analysis sheet of the green light: its text and which picture it
// shows. nullopt (a box empty or without a number, a zero divisor): the
// sheet stays as it was.
struct HojaAnalisis {
    QString texto;               // Label1
    bool zinMayorQueRg = false;  // text A with image2; otherwise text B with Image5
};
std::optional<HojaAnalisis> hojaAnalisis(Valores& v, const Superficie& s);

// A design read from its file: the working values the steps carry, read
// again from the boxes (what the boxes do not hold stays 0).
void restaurar(Valores& v, const Superficie& s);

} // namespace form9
