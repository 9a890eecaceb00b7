#pragma once
// Simple voltage-feedback designer: the step runners. Each plays one event of
// one box (or button, or icon) in the exact order the window does it, using
// the formulas of calculos.h, through `Superficie` (the framework's
// disenos::Superficie and what this window adds). The window implements it
// on its controls (disenos::Vista); the tests on a plain model
// (prueba::Maqueta).
//
// Map control -> event -> runner (the window registers exactly these):
//   Text12, Text5, Text6, Text7, Text8, Text9, Text13, Text11, Text14, Text10
//                 GotFocus entrar (hint, LimpiarResultados), Enter aceptar,
//                 LostFocus salir (Text5: nothing)
//   Text2  Beta   GotFocus entrar (the load line), Enter aceptar, LostFocus salir
//   Text17 RL     GotFocus entrar, Enter aceptar (the supply question),
//                 LostFocus salir (the +-20 % question)
//   Text16 Es     Enter aceptar, LostFocus salir (the supply step)
//   Text19 Rb1    GotFocus entrar, Enter aceptar, LostFocus salir (the preset)
//   Text15 Rg     GotFocus entrar (S, the ERl-above-Eq check), Enter aceptar
//                 (the analysis sheet)
//   Command1 "Cambiar", Command2 "Continuar": cambiar / continuarClick
//   Image8 / image2: the capacitor icons, varianteClick
// Every KeyPress first passes the key filter and sets modificado; Enter in an
// empty box shows the empty-box message (`mensajeVacio`) before any runner.
// The field markers, the right button's help and the left clicks (markers
// only) are the window's.
#include "designers/form8/calculos.h"
#include "designers/framework/superficie.h"
#include "designers/framework/texto.h"

#include <QString>
#include <optional>

namespace form8 {

using disenos::Mensaje;

// The controls the steps read or write, named as on the window (their
// names, start texts and states are the rows of tabla(), textos.h).
enum class Control : int {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10,
    Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text19,
    Label2, Label10, Label19, Label21, Label22, Label23, Label24, Label25, Label32, Label33,
    statu18, statu32, statu33, stas,
    Frame1, Command1, Command2, Shape2, Shape5,
    Picture4, image2, Image7, Image8,
    Cantidad_  // number of controls; not a control
};
constexpr int kControles = static_cast<int>(Control::Cantidad_);

// The control of a stage-1 box name.
Control control(Caja c);

// What a step needs of the window: the framework's surface, and three
// things this window has on top.
class Superficie : public disenos::Superficie<Control> {
public:
    // statu18's text turns red for the rest of the window's life.
    virtual void rojo(Control c) = 0;
    // The supply question's frame and shape take the window's background.
    virtual void fondoVentana(Control c) = 0;
    // The analysis sheet: shown at Top 1200 with its text and the clean
    // (hojaA) or the clipped trace.
    virtual void hojaAnalisis(bool hojaA, const QString& texto) = 0;
};

// The message of Enter in an empty box.
const Mensaje& mensajeVacio(Control caja);

// Entering a box (GotFocus), after its marker step.
void entrar(Control caja, Valores& v, Superficie& s);
// Enter in a box that is not empty.
void aceptar(Control caja, Valores& v, Superficie& s);
// Leaving a box (LostFocus).
void salir(Control caja, Valores& v, Superficie& s);

// The result clearing of the first ten boxes' entering step.
void LimpiarResultados(Superficie& s);

// "Cambiar" and "Continuar" of the supply question.
void cambiar(Superficie& s);
void continuarClick(Valores& v, Superficie& s);

// The capacitor icons: Image8 (decoupled) and image2 (simple).
void varianteClick(bool desacoplado, Valores& v, Superficie& s);

} // namespace form8
