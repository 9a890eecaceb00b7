#pragma once
// Every text the design steps of the common-emitter current-feedback designer
// (Form2) put into message boxes, the instruction line STA70, the
// explanation panel SSPanel1 and the help balloons, in Spanish and English.
// A text is picked in the current language at the moment it is used:
// `textos::t1::kInstruccionFoco()`.
//
// Names: one namespace per box (t1 = Text1 ...); kInstruccion* go to STA70,
// kExplicacion* to SSPanel1, kGlobo* to the box's balloon (statusN), kMensaje*
// are message boxes (text, title, style).
#include "designers/form2/calculos.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"
#include "designers/framework/textos_comunes.h"
#include "platform/idioma.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace form2 {

// What the window carries of the behaviour only some designers share: the
// common-emitter kind (Esc defaults, balloons, the report overwrite
// question, the English hint label, the calculator closed with the window,
// the help window titled).
inline constexpr disenos::Rasgos kRasgos{.marcasCampo = true,
                                         .panelExplicacion = true,
                                         .escPredeterminados = true,
                                         .globos = true,
                                         .preguntaSobrescribirInforme = true,
                                         .pistaInglesEnRotulo = true,
                                         .cierraCalculadora = true,
                                         .ayudaTitulada = true};

// The one table of the window's controls: a row per box and label the
// steps, the file and the field help name, holding its objectName, the
// circuit's name for its value, its start text and state, its caption, its
// clamp (calculos.h, limites), its topic, whether LimpiarMarcas clears its
// marker and its line of the design file. The window builds its data column
// and the boxes and labels on the schematic from it, the step tests' model
// starts from it, and the design file's lines are its rows' lines
// (lineasArchivo). Its order of boxes is the order the field help looks
// for the marked box.
const disenos::Tabla<Control>& tabla();

// The rows the bypassed common-emitter windows (desaco, ParcDesac) take from
// this table. fila: a control's row as it is here. caja: a box's row
// (objectName, alias, caption beside it, start state) with the other
// window's start text, clamp and design-file line, and without this
// window's field help and marker (those windows have neither).
// globosColumna: the balloons of the data column and their arrow lines,
// hidden as the window opens, balloon and line by turns.
disenos::Fila<Control> fila(Control c);
disenos::Fila<Control> caja(Control c, const char* inicio, std::optional<disenos::Limite> limite, int linea);
std::vector<disenos::Fila<Control>> globosColumna();

// The design file's 30 lines in file order: the rows' lines, and line 28,
// the bypass capacitor's picture value, written "0" and skipped on reading.
constexpr int kLineasArchivo = 30;
const std::vector<disenos::LineaArchivo>& lineasArchivo();

// The field help of a box in the emitter-polarised circuit where it differs
// from its row's topic: Text3 while the bypass capacitor shows, Text15,
// Text11 and Text17 while the negative supply box shows. nullptr for the
// other boxes.
const disenos::Tema* temaPolarizado(Control c);
// Whether temaPolarizado's topic of a box is the one in force: its
// condition is the bypass capacitor for Text3, the negative supply for the
// others.
bool rigeTemaPolarizado(Control c, bool capacitor, bool fuenteNegativa);

} // namespace form2

namespace form2::textos {

// A text in both languages; a message box (text, title, style).
using Bilingue = disenos::Texto;
using Mensaje = disenos::Mensaje;

using disenos::piezas::blancos;
using disenos::piezas::lineas;
using disenos::piezas::u;

// ---------------------------------------------------------------------------
// Messages shared by several boxes
// ---------------------------------------------------------------------------

// The empty-box messages are the framework's (disenos::vacio).

// A step that cannot compute with the values in the boxes (a zero divisor or
// a number too large): nothing is written, the focus stays.
inline const Mensaje kCalculoImposible{
    {"No se puede calcular con estos valores. Revise los datos ingresados en los pasos anteriores.",
     "These values cannot be calculated. Check the data entered in the earlier steps."},
    {"Error de datos", "Error of data"}, 0};

// ---------------------------------------------------------------------------
// The variant buttons
// ---------------------------------------------------------------------------
namespace variante {
// Emitter polarisation pressed.
inline const Mensaje kMensajeDesacoplado{
    {"El programa asignara la condicion DESACOPLADO..", "The program assigned the condition  BYPASS.."},
    {u("ATENCIÓN !!"), u("ATTENTION !!")}, 0};
// The bypass pressed.
inline const Bilingue kInstruccionDesacoplado{" Pulsando DESACOPLADO, obtendra mas ganancia..",
                                              "Pressing Bypass, you will obtain more gain.."};
// Boost: the name of the variant a key stands for, under the mouse and once
// it is pressed.
inline const Bilingue kBoostEmisor{"Polarizado p/Emisor", "Polarized by Emitter"};
inline const Bilingue kBoostEmisorOfrecido{"Polarizado p/emisor", "Polarized by Emitter"};
inline const Bilingue kBoostBoots{"Boots...", "Boots..."};
inline const Bilingue kBoostBootstrapping{"Bootstrapping", "Bootstrapping"};
inline const Bilingue kBoostParcial{"Parcialmente desacoplado", "Parcial Bypass"};
} // namespace variante

// ---------------------------------------------------------------------------
// Text1: %dQIc
// ---------------------------------------------------------------------------
namespace t1 {
inline const Bilingue kExplicacionFoco{
    lineas({u("Ingrese la variación mâxima de corriente de reposo admisible con los cambios de temperatura de "
              "trabajo. Para circutos criticos (electromedicina) utilice valores de 1 a 3. "),
            u("Derecho del Mouse es Ayuda...")}),
    u("it enters the maximum variation of quiescent current acceptable  with the changes of work temperature. "
      "For critical circutos (electro medicine) used values of 1 at 3. ")};
// On focus when Text19 is enabled (a finished design).
inline const Bilingue kExplicacionFocoFinal{
    "varíe de a valores unitarios el valor de Rb1 hasta obtener la QIc especificada en 'Parámetros del Circuito ' "
    "cumpliendose así la distribución de tensiones...",
    "it varied of to unitary values the value of Rb1 until obtaining the QIc specified in ' Parameters of the "
    "Circuit ' being completed this way the distribution of voltage..."};
inline const Bilingue kInstruccionFoco{
    "Con Enter ó Esc comienza el diseño de un amplificador 'Clase A', realimentado por corriente, polarizado por "
    "base. En BOTONES encontrara otras opciones...",
    "With Enter or Esc the design of an amplifier begins 'Class A', feedback for current, polarized by Base. In "
    "BOTTONS you found other options..."};
// Enter with the polarisation offer visible, and Esc.
inline const Bilingue kInstruccionEnter{u(" Colocar cifra superior a 20, sin unidades") + blancos(21),
                                        u("To place value superior at 20, without units")};
inline const Bilingue kGlobo{
    lineas({u(" Máxima variación permitida de corriente de reposo, a temperatura ambiente"),
            u("Derecho del Mouse es Ayuda...")}),
    u(" Maximum allowed variation of quiescent current , to ambient temperature")};
inline const Bilingue kExplicacionMouse{
    "QIc es corriente de reposo, corriente Colector-Emisor sin señal de entrada, DeltaQIC es la variación de esa "
    "corriente en porcentaje, con los cambios de temperatura ambiente",
    "QIc is quiet current Collector-Emmiter without entrance sign, DeltaQIC is the variation of that current, in "
    "percentage, with the changes of ambient temperature"};
inline const Bilingue kInstruccionMouse{
    "Con Enter ó Esc comienza el diseño de un amplificador 'Clase A', realimentado por corriente, polarizado por "
    "base. En botones encontrara otras opciones...",
    "With Enter or Esc the design of an amplifier begins 'Class A', feedback for current, polarized by Base. In "
    "bottons you found other options..."};
} // namespace t1

// ---------------------------------------------------------------------------
// Text3: working temperature
// ---------------------------------------------------------------------------
namespace t3 {
inline const Bilingue kExplicacionFoco{
    " Coloque la temperatura ambiente en la que operará el circuito, esta será determinante de la variacion de "
    "polarizacion directa Base - Emisor",
    "It places the ambient temperature in which will operate the circuit, this it will be decisive of the "
    "variation of polarization direct Base - Emitter"};
// Enter and Esc: the hint of the dVbe box.
inline const Bilingue kInstruccionEnter{
    lineas({u("Para Qic inferior a 10 mA coloque cifra de 2,5 a 3  "),
            blancos(10) + u("Para Qic superior a 10 mA coloque la cifra 3")}),
    lineas({u("For inferior Qic to 10 MA places value from 2,5 to 3"),
            blancos(14) + u("For Qic superior to 10 mA places the value 3")})};
inline const Bilingue kGlobo{lineas({u(" Temperatura ambiente"), u("Boton medio en °F y °K")}),
                             lineas({u(" Ambient temperature"), u("Middle Button in F y K")})};
inline const Bilingue kExplicacionMouse{"Temperatura en la cuál trabajará el equipo que está diseñando",
                                        "Work's temperature of the circuit that you are designing "};
// The mouse also writes kExplicacionFoco into the instruction line.
} // namespace t3

// ---------------------------------------------------------------------------
// Text4: dVbe, and the Voltaje label
// ---------------------------------------------------------------------------
namespace t4 {
inline const Bilingue kExplicacionFoco{
    " En el proximo paso obtendra la tensión mínima de estabilidad que debe estar presente en el Emisor, acorde a "
    "la temperatura ambiente de trabajo y el corrimiento de corriente de reposo (delta QIc) elegido.",
    " In the next step you will obtain the minimum voltage of stability that should be present in the Emitter, "
    "chord to the ambient temperature of work and the landslide of quiescent current  (delta QIc) elect."};
inline const Bilingue kInstruccionEnter{" Escape... valor predeterminado.  ", " Esc...  predeterminated value.  "};
inline const Bilingue kInstruccionEsc{blancos(84) + u("Escape... valor predeterminado.  "),
                                      blancos(84) + u("Esc...predeterminated value.  ")};
// Balloon status3; the mouse also writes it into the instruction line.
inline const Bilingue kGlobo{
    " Aumento de tensión de polarizacion directa x grado de temperatura, segun corriente Qic, (2 a 3 mV)",
    " Increase of value of direct polarization x grade of temperature, according to current Qic, (2 to 3 mV)"};
inline const Bilingue kExplicacionMouse{
    "El aumento de polarización directa  aumenta la corriente y la temperatura y nuevamente la polarización "
    "directa, provocando lo que se conoce como efecto avalancha",
    " The increase of direct polarization increases the current and the temperature and again the direct "
    "polarization, causing the effect call avalanche"};
} // namespace t4

namespace voltaje {
// Balloon status4.
inline const Bilingue kGlobo{"  Tensión de Emisor necesaria  para estabilizar el circuito",
                             "  Necessary voltage of Emitter to stabilize the circuit"};
// Balloon status6: the ERes formula.
inline const Bilingue kFormula{
    lineas({u("   Formula:   "), blancos(18) + u("(T* - 20 ) x /\\Vbe"),
            blancos(6) + u("Eres=") + QString(24, QChar(u'-')), blancos(22) + u("%/\\Qic")}),
    lineas({u("   Formulate: "), blancos(18) + u("(T* - 20 ) x /\\Vbe"),
            blancos(6) + u("Eres=") + QString(24, QChar(u'-')), blancos(22) + u("%/\\Qic")})};
inline const Bilingue kExplicacion{
    " Voltaje de Corriente Continua minimo para estabilizar el circuito a los cambios de temperatura ambiente",
    "Necessary voltage (D.C. current) of Emitter to stabilize the circuit"};
} // namespace voltaje

// ---------------------------------------------------------------------------
// Text8: QIc, and Text21: -Es
// ---------------------------------------------------------------------------
namespace t8 {
inline const Bilingue kExplicacionFoco{
    " Es aconsejable asignar la corriente a la cual fueron probados los Parámetros del transistor, segun datos "
    "del manual",
    " It is advisable to assign the current to which the parameters of the transistor were proven, according to "
    "data of the manual"};
inline const Bilingue kInstruccionEnter{blancos(99) + u("Coloque un valor normalizado...  "),
                                        blancos(109) + u("Put a normalized value...  ")};
inline const Bilingue kInstruccionEsc{blancos(92) + u("Coloque un valor normalizado...  "),
                                      blancos(92) + u("Place a normalized value...  ")};
inline const Bilingue kGlobo{" Corriente de reposo posible, (1 a 40 % de Ic max)",
                             " Possible Quiescent current , (1 to 40% of Ic max)"};
// Spanish only: in English the panel keeps its text (en is empty).
inline const Bilingue kExplicacionMouse{
    "QIc es corriente de reposo, corriente Colector-Emisor sin señal de entrada, dependerá su valor final de la "
    "carga (RLw) a utilizar.",
    ""};
} // namespace t8

namespace t21 {
inline const Bilingue kInstruccionEnter{
    blancos(84) + u("Especificacion circuital...       Esc...valor predeterminado "),
    blancos(84) + u("Circuit especification ...       Esc... predeterminated value")};
// Enter in the empty box (no message box).
inline const Bilingue kInstruccionVacia{
    lineas({u(" Coloque valor del Manual de Transistor, este debe ser superior al valor de  Eq calculado."),
            u("Esc...predeterminado")}),
    lineas({u("It places value of the Manual of Transistor, this it should be superior to the value of calculated "
              "Eq."),
            u(" Esc... predetermined")})};
} // namespace t21

// ---------------------------------------------------------------------------
// Text15: Res
// ---------------------------------------------------------------------------
namespace t15 {
inline const Bilingue kExplicacionFoco{
    "El valor normalizado de resistor harâ cambiar la corriente de reposo, pero NO la Tensión de Estabilidad "
    "(ERes)",
    "The normalized value will make change the quiescent current , but NOT the Voltage of Stability (ERes)"};
inline const Bilingue kExplicacionMouse{
    "El valor normalizado de resistor hara cambiar la corriente de reposo, pero NO la Tensión de Estabilidad "
    "(ERes)",
    "The normalized value will make change the quiescent current , but NOT the Voltage of Stability (ERes)"};
inline const Mensaje kMensajeIcMax{
    {"Corriente de colector no debe superar el 40% de la máxima...",
     "Collector current should not overcome 40% of the maxim..."},
    {"Criterio de diseño...", "Design approach..."}, 0};
// Enter accepted: the hint of the load box.
inline const Bilingue kInstruccionEnter{
    blancos(6) + u("Especificacion circuital...") + blancos(7) + u("Esc...valor predeterminado "),
    blancos(6) + u("Specification circuital...") + blancos(8) + u("Esc...predetermined value")};
} // namespace t15

// ---------------------------------------------------------------------------
// Text9: RLw
// ---------------------------------------------------------------------------
namespace t9 {
// Focus and mouse move.
inline const Bilingue& kExplicacion = disenos::comun::pistas::RLw;
inline const Bilingue kInstruccionEnter{
    lineas({u("Escape ...valor predeterminado. "), u("Para circuitos criticos, valores de 1 a 6 ")}),
    lineas({u("Esc... predetermined value. "), u("For critical circuits, values of 1 at 6")})};
inline const Bilingue kGlobo{" Carga resistiva donde se dasarrolla la tensión de salida Eopp",
                             " It's  resistive loads  on which the output voltage Eopp works "};
} // namespace t9

// ---------------------------------------------------------------------------
// Text10: S
// ---------------------------------------------------------------------------
namespace t10 {
inline const Bilingue kExplicacionFoco{
    " El valor de estabilidad (S) se asigna entre 1 a 10 y fijará el valor del resistor Rb2.",
    " The value of stability (S) it is assigned among 1 at 10 and it will fix the value of the resistor Rb2."};
inline const Bilingue kInstruccionEnter{
    " Especificacion circuital que indica las 'VECES' que debe amplificar el circuito la señal de entrada ",
    "Specification circuital that indicates those ' TIMES ' that should amplify the circuit the entrance sign"};
inline const Bilingue kGlobo{lineas({u(" Factor de estabilidad,"), u("      1 a 20 ")}),
                             lineas({u(" Stability  "), u("      1 a 20 ")})};
} // namespace t10

// ---------------------------------------------------------------------------
// Text11: Vg
// ---------------------------------------------------------------------------
namespace t11 {
inline const Bilingue kExplicacionFoco{
    " Pruebe de colocar valores elevados de ganancia, a modo de ejercicio didactico...",
    "It proves of placing high values of gain, by way of didactic exercise..."};
inline const Bilingue kInstruccionEnter{
    " Valor de RL que cumple junto con Rlw el valor de carga necesario para obtener la Vg especificada",
    "Value of RL that completes together with Rlw the necessary load value to obtain the specified Vg (gain)"};
inline const Bilingue kGlobo{
    " Veces que se amplifica la tensión de entrada, (Ein) respecto de salida,(Eopp)",
    " Times that the entrance voltage is amplified, (Ein) regarding output, (Eopp)"};
inline const Mensaje kMensajeCarga{
    {"No circula suficiente corriente..., pruebe elevar QIc o disminuir Vg..",
     "Enough current doesn't circulate..., prove to elevate QIc or to diminish Vg.."},
    {"Error, RL es de muy elevado valor", "Error, RL is of very high value"}, 0};
// status40, shown while the first RL message is open.
inline const Bilingue kStatus40{
    lineas({u("Es imposible proseguir el circuito, la RL obtenida no cumple las condiciones necesarias para la "
              "C.A. y C.C. "),
            u(" Disminuya QIc ó llame a un nuevo circuito")}),
    lineas({u("It is impossible to continue the circuit, the obtained RL doesn't complete the necessary "
              "conditions for the C.A. and C.C"),
            u(" QIc diminishes or call to a new circuit")})};
inline const Mensaje kMensajeElevarVg{
    {"Es aconsejable elevar el valor de la ganancia Vg", "It is advisable to elevate the value of the gain Vg"},
    {"Error ", "Error "}, 0};
inline const Mensaje kMensajeElevarVg2{
    {"Es aconsejable elevar el valor de la ganancia Vg", "It is advisable to elevate the value of the gain Vg "},
    {"Error ", " Error "}, 0};
inline const Mensaje kMensajeDisminuirVg{
    {"Es aconsejable disminuir el valor de la ganancia Vg o elevar Qic",
     "It is advisable to diminish the value of the gain Vg or to elevate Qic"},
    {" Error ", " Error "}, 0};
} // namespace t11

// ---------------------------------------------------------------------------
// Text17: RL
// ---------------------------------------------------------------------------
namespace t17 {
// Focus and mouse move.
inline const Bilingue kExplicacion{
    "El valor de tensión continua que se desarrolle sobre este resistor (ERl), debera ser minimo la mitad  de la "
    "tensión pico - pico de salida (Eopp).",
    "The value of continuous voltage  that is developed on this resistor (ERl), it will be minimum half of the "
    "voltage peak - peak  of output (Eopp)."};
inline const Bilingue kInstruccionEnter{
    " Valor de frecuencia mínima que operara el circuito, (frecuencia de corte)",
    "Value of minimum frequency that operated the circuit, (cutt - off frequency)"};
} // namespace t17

// ---------------------------------------------------------------------------
// Text12: fo
// ---------------------------------------------------------------------------
namespace t12 {
inline const Bilingue kInstruccionEnter{
    " Sin dato de tensión pico - pico  en la salida pulse Escape y coloque el valor eficaz de la senal de entrada "
    ".      Eopp no debe superar el doble de la tensión ERL",
    "Without fact of peak - peak voltage  in the output it presses Esc and place the effective value (r.m.s.) of "
    "the entrance sign. Eopp should not overcome double the voltage ERL"};
inline const Bilingue kGlobo{" Menor frecuencia de interes ", " Smaller frequency of interest"};
inline const Bilingue kExplicacionMouse{"A esta frecuencia la amplitud de la ganancia disminuira en un 10 %",
                                        "Smaller frequency of interest"};
} // namespace t12

// ---------------------------------------------------------------------------
// Text13: Eopp
// ---------------------------------------------------------------------------
namespace t13 {
inline const Bilingue kExplicacionFoco{
    "Tensión de señal de salida en valor Pico - Pico, de no poseer este dato , pulse Esc...",
    "Voltage of exit sign in value Peak - Peak, of not possessing this fact, Esc..."};
inline const Bilingue kExplicacionMouse{
    "Tensión de señal de salida en valor Pico - Pico, de no poseer este dato , pulse Esc...",
    "Voltage of exit sign in value Peak - Peak, if you not possessing this fact, Esc..."};
inline const Mensaje kMensajeRLBaja{
    {u("Tensión mínima de RL debe ser la mitad de Eopp.") + blancos(12) + u("Solucion: Eleve Vg o disminuya Eopp"),
     u("Minimum Voltage of RL should be half of Eopp.") + blancos(15) + u("Solution: Vg Rises or Eopp diminish")},
    {"tensión Resistor RL  muy baja", "Voltage Resistor very low RL"}, 0};
inline const Bilingue kInstruccionEnter{
    u(" Coloque cifra superior a la tensión mínima...") + blancos(35) + u("Esc.., valor predeterminado de 25 voltios"),
    u(" It places superior values to the minimum voltage...") + blancos(29) +
        u("Esc.., predetermined value of 25 volts")};
inline const Bilingue kInstruccionEsc{
    blancos(79) + u("Pulse Enter, o modifique al valor deseado, luego...  ENTER"),
    blancos(79) + u("Pulses Enter, or modify to the wanted value, then... ENTER")};
inline const Bilingue kGlobo{lineas({u(" Máxima tensión de salida pico a pico"), u(" Sin datos...Esc.")}),
                             u(" Maximum voltage of output   pick to pick, Without data... Esc.")};
} // namespace t13

// ---------------------------------------------------------------------------
// Text14: Ein
// ---------------------------------------------------------------------------
namespace t14 {
// Focus and mouse move.
inline const Bilingue kExplicacion{
    "Tensión de señal de entrada en valor eficaz, de no poseer este dato, asigne valores a Eopp...",
    "Input Voltage sign in value R.M.S., if not possessing this date, put value in Eopp..."};
// There is no English text for this line: English shows a Spanish one.
inline const Bilingue kInstruccionEnter{
    blancos(81) + u("Sin dato de tensión pico - pico  en la salida. pulse Escape y coloque el valor eficaz de la "
                    "senal de entrada "),
    u(" Sin dato de tensión pico - pico  en la salida. pulse Escape y coloque el valor eficaz de la señal de "
      "entrada ")};
inline const Bilingue kGlobo{
    " Tensión eficaz de entrada     para producir Eopp, segun      Vg = Eopp/Ein",
    " Effective voltage of entrance (r.m.s.) to produce Eopp, according to Vg = Eopp/Ein"};
} // namespace t14

// ---------------------------------------------------------------------------
// Text16: Es
// ---------------------------------------------------------------------------
namespace t16 {
inline const Bilingue kExplicacionFoco{
    "Si la fuente da un valor inusualmente alto, asignelo, (sin miedo...), recuerde que ud. maneja la corriente "
    "de reposo.",
    "If the source gives a value too high , assign it, (without fear...), remember that you manages the "
    "quiescent current ."};
inline const Bilingue kInstruccionFoco{
    lineas({u(" Coloque cifra superior a la tensión mínima...") + blancos(35) +
                u("Esc.., valor predeterminado de 25 voltios"),
            u(" Puede asignar valor de EC(max) del manual...")}),
    lineas({u("It places hight value to the minimum voltage... Esc.., predetermined value of 25 volts"),
            u("it can assign the value  EC(max) of the manual...")})};
// statu25 after Enter with Eq below 3.
inline const Bilingue kEqBaja{" tensión muy baja Colector - Emisor", "Voltage very low Collector - Emitter"};
// statu25 after Esc with Eq below 1.
inline const Bilingue kEqBajaEsc{" Tensión muy baja Colector - Emisor", " Collector - Emitter Voltage very low "};
// Instruction after an accepted Es: base-polarised Enter, emitter-polarised Enter, base-polarised Esc.
inline const Bilingue kInstruccionBeta{
    lineas({u(" El Manual brinda un valor de Beta segun Qic."), u("Esc..., valor predeterminado de 80 ")}),
    lineas({u("The Manual offers a value of Beta according to Qic."), u(" Esc..., predetermined value of 80")})};
inline const Bilingue kInstruccionBetaEmisor{
    u("El Manual brinda un valor de Beta segun Qic.") + blancos(24) + u("Esc..., valor predeterminado de 80 "),
    u("The Manual offers a value of Beta (hFE) according to Qic.") + blancos(11) +
        u("Esc..., predetermined value of 80")};
inline const Bilingue kInstruccionBetaEsc{
    lineas({u(" El Manual brinda un valor de Beta segun Qic. "), u(" Esc..., valor predeterminado de 80 ")}),
    lineas({u("The Manual offers a value of Beta according to Qic. "), u("Esc..., predetermined value of 80")})};
inline const Mensaje kMensajeEqBaja1{{"Aumentar tensión de fuente alimentacion", "To increase voltage of source feeding (Es)"},
                                     {"tensión Colector - Emisor muy baja", "Voltage Colector - Emitter very low "},
                                     0};
inline const Mensaje kMensajeEqBaja1Emisor{
    {"Aumentar tensión de fuente alimentacion ", "To increase voltage of source feeding (Es)"},
    {"tensión Colector - Emisor muy baja", "Voltage Colector - Emitter very low "}, 0};
inline const Mensaje kMensajeEqBaja2{{"Disminuya Eopp, o Vg", "Eopp, or Vg Diminishes"},
                                     {"tensión Eq muy baja", " Very low Eq"}, 0};
inline const Mensaje kMensajeEcMax{
    {"tensión Colector Emisor no debe superar la máxima  que especifica el manual...",
     "Voltage Collector-Emitter should not overcome the maxim that specifies the manual..."},
    {"Criterio de diseño...", "Design approach..."}, 0};
} // namespace t16

// ---------------------------------------------------------------------------
// Transistor data: Text2 Beta, Text5 Ec(max), Text6 Ic(max), Text7 Vbe
// ---------------------------------------------------------------------------
namespace t2 {
inline const Bilingue kExplicacionFoco{
    " Observe la tensión Colector - Emisor, si es superior a Ec(máx) cambie por un transistor que soporte dicha "
    "tensión, asignandolo con un Click en el cuadro siguiente...",
    " Observes the Voltage Collector - Emitter, if it is superior to Ec(máx) it changes for a transistor that "
    "supports this voltage, assigning it with a Click in the next textbox..."};
// Enter and Esc (the same text as t21::kInstruccionVacia).
inline const Bilingue kInstruccionEnter{
    lineas({u(" Coloque valor del Manual de Transistor, este debe ser superior al valor de  Eq calculado."),
            u("Esc...predeterminado")}),
    lineas({u("It places value of the Manual of Transistor, this it should be superior to the value of calculated "
              "Eq."),
            u(" Esc... predetermined")})};
inline const Bilingue kGlobo{
    " Ganancia de corriente estatica, (hFE),.. Ic/Ib. Distinguir respecto de Hfe,.. Beta para la señal",
    "Gain of static current, (hFE),.. Ic/Ib. To distinguish regarding Hfe,.. Beta for the sign"};
} // namespace t2

namespace t5 {
// Click, and Enter.
inline const Bilingue kInstruccionClick{
    lineas({u(" Coloque valor del Manual de Transistores. "), u("Esc = 100 mA")}),
    lineas({u("It places value of the Manual of Transistors. "), u("Esc = 100 mA")})};
inline const Bilingue kGlobo{" tensión máxima de colector-emisor, dato del manual",
                             "Maximum voltage of Collector-Emitter, fact of the manual"};
} // namespace t5

namespace t6 {
inline const Bilingue kInstruccionFoco{
    " Coloque la corriente máxima que brinda el manual, segun el tipo de transistor.",
    "Maximum current of Collector-Emitter, fact of the manual"};
inline const Bilingue kExplicacionFoco{" El programa NO acepta valores inferiores a 10 mA",
                                       " ...than less  10 mA No accept"};
// Enter and Esc: the hint of the Vbe box.
inline const Bilingue kInstruccionEnter{
    u(" Coloque la corriente máxima que brinda el manual, segun el tipo de transistor."),
    lineas({u("If Esc pulses, it corresponds to transistor of Silicon. "),
            u("If it uses transistor of Germanium, assign 0,2 volt")})};
inline const Mensaje kMensajeLimite{
    {"La corriente ' QIc ', no debe superar el 40% de la máxima que soporta el transistor.",
     "The current ' QIc ' doesn't should it overcomes the 40% of maxim that supports the transistor."},
    {"Criterio de diseño...", "Design approach..."}, 16};
inline const Bilingue kGlobo{" Corriente máxima de colector. Dato del manual",
                             "Maximum current of collector. Date of the manual"};
} // namespace t6

namespace t7 {
inline const Bilingue kExplicacionFoco{"Pocas opciones.., mejores decisiones !!", "Few options.., better decisions!!"};
inline const Bilingue kInstruccionEnter{
    lineas({u("Coloque un valor normalizado. "), u("El Cálculo de Rb2 se obtiene mediante la formula: "),
            u("      Rb2 = S x Res")}),
    lineas({u("It places a normalized value. "),
            u(" The Calculation of Rb2 is obtained by means of  that formulates it: "), u("      Rb2 = S x Res")})};
inline const Bilingue kGlobo{" Si pulsa Enter se asigna 0,6 volts para trans. de silicio",
                             "If Enter presses 0,6 volts it is assigned for  silicon"};
} // namespace t7

// ---------------------------------------------------------------------------
// Text18: Rb2
// ---------------------------------------------------------------------------
namespace t18 {
inline const Bilingue kExplicacionFoco{
    "Si asigna valores mas bajos que los calculados obtendrá mejor estabilidad ( S ), pero... la corriente de "
    "polarización que se va a masa por Rb2 aumenta y la impedancia de entrada del circuito disminuye. Si asigna "
    "valores más altos obtendrá mayor impedancia de entrada, pero el circuito será menos estable con los cambios "
    "de temperatura.",
    "If  assigns values but first floor that those calculated will obtain better stability (S), but... the bias "
    "current that flows to ground through Rb2 grows and the input impedance of the circuit falls. Higher values "
    "give a higher input impedance, but the circuit is less stable with the changes of temperature."};
// Enter in the base-polarised design.
inline const Bilingue kInstruccionEnter{"Coloque un preset de valor doble normalizado, respecto de Rb1   ",
                                        "It places a preset of normalized double value, regarding Rb1"};
// Enter in the other variants.
inline const Bilingue kInstruccionEnterVariante{
    " Los valores de impedancia de entrada NO difieren de los valores obtenidos al polarizarlos por Base..",
    "The values of entrance impedance don't differ of the values obtained when polarizing them for Base.."};
// statu24 after Enter in the other variants.
inline const Bilingue kSinRb1Enter{" Sin resistor Rb1...pulse ENTER", "Without resister Rb1... press ENTER"};
// statu24 when the divider has no Rb1 (leaving Text18).
inline const Bilingue kSinRb1{" Sin resistor Rb1...pulse ENTER", "Without resistor Rb1... ENTER pulse"};
// The end of statu24 after the designed Rb1.
inline const Bilingue kValorComercial{"  Coloque valor comercial...", "  Put normalized value..."};
inline const Mensaje kMensajeRb2MenorRes{
    {"Es conveniente que Rb2 no sea menor a Res...", "It is convenient that Rb2 are not smaller to Res..."},
    {"Criterio de diseño", "Design approach"}, 0};
} // namespace t18

// ---------------------------------------------------------------------------
// Text19: the Rb1 preset and the end of the design
// ---------------------------------------------------------------------------
namespace t19 {
inline const Bilingue kInstruccionClick{
    "Para que los valores de tensiones obtenidas se cumplan, debera ajustar el ' Preset ' que reemplaza a Rb1 hasta "
    "obtener una corriente de colector (QIc), igual a la asignada en los ' Parámetros del Circuito '",
    "So that the values of obtained voltage are completed, it will adjust the ' Preset ' that replaces at Rb1 "
    "until obtaining a collector current (QIc), similar to the one assigned in those ' Parameters of the Circuit '"};
// Focus while Label20 is hidden.
inline const Bilingue kExplicacionFoco{
    "Ayuda:  Criterio de diseño: Para que los Parámetros de diseño se cumplan, debera ajustar el ' Preset ' que "
    "reemplaza a Rb1 hasta obtener una corriente de colector (QIc), igual a la asignada en los  'Parámetros del "
    "Circuito'",
    " Design Approach: so that the design parameters are completed, it will adjust the ' Preset ' that replaces "
    "at Rb1 until obtaining a collector current (QIc), similar to the one assigned in those ' Parameters of the "
    "Circuit '"};
// Focus while Label20 is visible (a design without Rb1).
inline const Bilingue kExplicacionFocoSinRb1{
    "Ayuda:  Los valores de los capacitores son en microFaradios",
    "Helps: design Approach: so that the design parameters are completed, it will adjust the ' Preset ' that "
    "replaces at Rb1 until obtaining a collector current (QIc), similar to the one assigned in those ' Parameters "
    "of the Circuit '"};
// Enter, tests B and C.
inline const Bilingue kInstruccionSinBootstrapping{
    lineas({u(" No se puede  realizar Bootstrapping "), u(" Salvo indicacion, capacitores en microfaradios")}),
    lineas({u("Bootstrapping can not be carried out"), u("Except for indication, capacitors in microfarade")})};
// Enter, test D (the base-polarised design).
inline const Bilingue kInstruccionBootstrapping{
    lineas({u("Si desea mayor impedancia de entrada, pulse BOOTSTRAPPING. "),
            u("Salvo indicacion, capacitores en microFaradios") + blancos(8)}),
    lineas({u("If you wants bigger entrance impedance, BOOTSTRAPPING pulse. "),
            u("Except for indication, capacitores in microFarade")})};
// statu24 after the collector current check.
inline const Bilingue kAjustePreset{
    "Pulse Click...   y ajuste el valor del preset hasta obtener la QIc deseada...",
    "Click pulses... and adjust the value of the preset until obtaining the wanted QIc..."};
// statu24 when leaving a design without Rb1.
inline const Bilingue kSinRb1{" Sin resistor Rb1...pulse ENTER", "Without resister Rb1... ENTER pulse"};
inline const Mensaje& kMensajeIc = disenos::comun::mensajes::AjusteRb1;
} // namespace t19

} // namespace form2::textos
