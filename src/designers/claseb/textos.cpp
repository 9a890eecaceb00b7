/*
 * Holds the class B designers' fixed wording as Spanish and English pairs, and the current
 * language picks one of each pair. It covers the four message boxes, with their titles and
 * buttons, and the texts that the shared steps in pasos.h and reinicio.h show whole or place
 * around computed values. Where a text is split into A/B or 1/2/3 parts, the steps insert a value
 * between the parts, so each part carries its own spaces and units.
 */
#include "designers/claseb/textos.h"

#include "platform/estilos.h"

namespace claseb {

namespace mensajes {
// This box offers OK and Cancel. fuenteAceptada sends the student back to the supply box on any
// answer but Cancel, so Cancel is the only way past a short supply.
const Mensaje FuenteInsuficiente{{" Tensión Eq no puede manejar Eopp", "Voltage Eq can not manage  Eopp "},
                                 {"Criterio de diseño", "design Approach"},
                                 plat::vbOKCancel + plat::vbInformation};
// Asked only after Cancel on the supply message, and only when ERl is short. Cancel here also lets
// the design go on to the Ibias box.
const Mensaje CargaInsuficiente{{" Tensión ERL es insuficiente..(ERl < 1/2 Eopp)",
                                 "Insufficient voltage ERL.. (ERl < 1/2 Eopp)"},
                                {"Criterio de diseño", "Design Approach"},
                                plat::vbOKCancel + plat::vbInformation};
// Exclamation only: pasoCuatro shows it when its warning flag is set and ignores the answer, so it
// never stops the step.
const Mensaje ColectorEmisor{
    {"Debe tener presente que la tensión Colector Emisor no sobrepase a  la especificada por el fabricante..",
     " Should have present that the voltage Emitter - Collector doesn't surpass the one specified by the date of "
     "Manual.."},
    {"Cuidado !!", "Care!!"},
    plat::vbExclamation};
// reiniciarDiseno shows this before step 1's box is enabled again and the later boxes are hidden.
const Mensaje Reinicio{{"El diseño se reiniciara...", "The DESIGN was RESTARTED"},
                       {"Ha colocado datos inesperados...", "Parameters outside of control..."},
                       plat::vbExclamation};
} // namespace mensajes

namespace textos {
// fuenteMinima joins A, then the least supply as plat::Cuatro writes it, then B, which supplies
// the unit.
const Texto FuenteMinimaA{"La tensión mínima de fuente (Es), es : ", "The minimum voltage of source (ERes), it is :"};
const Texto FuenteMinimaB{"  Volts, coloque tensión conveniente...", "Volts, place convenient voltage..."};
const Texto CaptionAnalisis{"Análisis de tensiones en Driver ", " Driver voltage analysis"};
// analisisEq follows A1 with Eopp, then places the designer's own pieces around Eq(min).
const Texto AnalisisA1{"La señal de  salida es ", "The output sign is: "};
// analisisCarga reads B1, Eopp, B2, the least ERl, then B3. B2 opens with " V" because it carries
// Eopp's unit.
const Texto AnalisisB1{"Tensión  en ERl no puede manejar la mitad de EOPP, la señal de  salida es ",
                       "Voltage in ERl can not manage half of EOPP, the output sign is "};
const Texto AnalisisB2{" V, para ello es necesaria una tensión mínima  Erl de ",
                       " V, for it is necessary a minimum voltage Erl of: "};
const Texto AnalisisB3{" , es  aconsejable elevar  la tensión de fuente..",
                       ", it is advisable to elevate the source voltage.."};
const Texto SobreCarga{"Esta carga representa la impedancia del parlante, para el rango de frcuencias el cual trabajara, "
                       "no el valor ohmico puro...",
                       "This load represents the speaker's impedance, for the frecuency range which worked, not the "
                       "value ohmmico of the wire.."};
const Texto Paso1 = Texto::lineas({{" Paso 1: ", " Step 1: "},
                                   {" Registrar la máxima potencia salida r.m.s. (eficaz) deseada:  Po (rms)",
                                    " Register the maximum Out Power r.m.s. (effective) wanted: Po (rms)"}});
// entrarCarga puts this in the instruction line on entering the load box, after filling an empty
// box with 8.
const Texto Paso2 = Texto::lineas({{" Paso 2:", " Step 2:"},
                                   {"Registrar la impedancia de carga , RLw", "Register the load impedance, RLw"},
                                   {"Pulse  Enter para continuar...", "Enter to continue..."}});
const Texto Sobre4{"Ingrese un valor comercial, presione Enter para observar las      ' Formulas y Criterios ' utilizadas "
                   "en el cálculo de impedancias y capacitores ...",
                   " Input a commercial value, press ' ENTER ' to observe those '  Formulate and Approaches ' used in "
                   "the calculation of impedances and capacitors..."};
const Texto Sobre5{"Esta corriente (en mA), evita la 'distorsión por cruce'. ",
                   "This current (in mA), it avoids the ' distortion for crossing- over '. "};
const Texto Sobre7{"Al colocar un preset variable para  Rb1b,  podemos dividir la tensión de fuente al 50% para el punto "
                   "de union de los transistores de salida...",
                   "When placing a variable preset for Rb1b, we can divide the source voltage to 50% for the point of "
                   "union of the output transistors..."};
const Texto Sobre8{"Si coloca  un valor menor al calculado, disminuira la corriente de colector, es preferible colocar el "
                   "inmediato superior, en la escala de normalizados..",
                   "If it places a smaller value to the one calculated, it will diminish the collector current, it is "
                   "preferable to place the immediate superior, in the scale of having normalized.."};
// pasoCinco shows this in the explanation label when the student leaves the Ibias box.
const Texto Label7Ibias{"Las bases de los transistores de salida pueden cargar  a Rl, solucionando esto el resistor Rd  de "
                        "ajuste de polarización",
                        "The Base of the Output transistors can load Rl, solving this the resistor Rd of polarization "
                        "adjustment"};
const Texto Label7RLa{"El Preset Rd regula la corriente  de reposo de los transistores de salida para evitar la distorsion "
                      "por cruce...",
                      "The Preset Rd regulates the quiescent current  of the output transistors to avoid the distortion "
                      "for crossing, (crossing over).."};
// entrarIcMax shows this in the instruction line. Pista12 does the same for the Vce(sat) box.
const Texto Pista11{"Coloque la corriente máxima, Ic(max), en Amperes segun el transistor elegido...",
                    "It places the maximum current, Ic(max), in Amps according to the elected transistor..."};
const Texto Pista12 = Texto::lineas(
    {{" Paso final:", "End step: "},
     {"Coloque la tensión Colector Emisor de saturacion, VCE(sat),segun el transistor elegido...",
      " Places the voltage  Collector - Emitter of saturation, VCE(sat), according the elected transistor..."}});
// mostrarPico writes this, then the peak current and the designer's closing words, but only when
// the peak could be worked out.
const Texto Pico1{" La corriente pico que circula a máxima potencia es :",
                  " The current pick that circulates to maximum power is :"};
// Its embedded line breaks split the panel into lines. Rs1 ends just before the advised Rs value,
// and Rs2 follows that value with its unit and a request for a commercial value.
const Texto Rs1 = Texto{QStringLiteral("Agregamos un resistor serie, (Rs), que evita cargar a las redes de realimentación "
                                       " o al generador de señales.\n Valor aconsejado: \n     Rs= "),
                        QStringLiteral("We add a resistor , (Rs) that avoids to load to the feedback nets or the "
                                       "generator of signs.\n Advised value :\n     Rs =")};
const Texto Rs2 = Texto{QStringLiteral(" KOhms\nAsigne un valor comercial..."),
                        QStringLiteral(" KOhm \n Assigns a commercial value...")};
// When Enter is pressed in the Rb2 box, aceptarRb2 writes RLb1, the advised RLb, then RLb2 in the
// instruction line.
const Texto RLb1 = Texto{QStringLiteral("El valor recomendado para RLb es el 25 % de el total :\n          RLb = "),
                         QStringLiteral("The valued recommended for RLb is 25% of  the total :\n          RLb = ")};
const Texto RLb2 = Texto{QStringLiteral(" K\nColoque un valor comercial..."),
                         QStringLiteral(" K \n Places to commercial valued...")};
} // namespace textos

} // namespace claseb
