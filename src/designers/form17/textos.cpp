/*
 * Defines the Spanish and English texts of the common-collector designer and the description of
 * its window: message boxes with their style flags, notes and hints for the boxes, captions, a
 * help text, and the table of controls. That table records each control's name, alias, initial
 * text, visibility, caption, limits, help topic and numbered line. textosRaton then lists the
 * mouse-over texts of icons and labels, and textoRaton finds one entry by control. tabla and
 * textosRaton each build their data once, in a function-local static, and return references to it,
 * so pointers into that data stay valid for the rest of the program.
 */
#include "designers/form17/textos.h"

#include "platform/estilos.h"
#include "platform/idioma.h"

namespace form17 {

namespace mensajes {
// Each Mensaje holds two Spanish/English text pairs, Spanish first, and a set of platform
// message-box flags. This one, about Eopp exceeding the transistor's maximum voltage, is the only
// one here that uses the critical style.
const Mensaje EoppSuperaEcMax{
    {"La tensión ' Eopp ', no debe supera la máxima que soporta el transistor.",
     "The voltage ' Eopp ' doesn't should it overcomes the maxim that supports the transistor."},
    {"Criterio de diseño...", "Design approach..."},
    plat::vbCritical};
// A warning for a collector current above ICmax, shown with the exclamation style. Its second pair
// advises choosing another transistor.
const Mensaje IcMaxSuperada{{"Corriente de Colector supera ICmax...", "Current of Collector ICmax overcomes..."},
                            {"Es conveniente elegir otro transistor...", "..it is convenient to choose another transistor."},
                            plat::vbExclamation};
// Shares its Spanish texts and its flags with EcMaxSuperadaFuente. The two differ only in the
// English wording of the first pair, so a caller can tell them apart only by name.
const Mensaje EcMaxSuperadaRes{{"Tensión Colector -Emisor supera a Ecmax...", "Voltage Clollector - Emitter upper to  Ecmax..."},
                               {"Cambie el transistor...", "Change the transistor..."},
                               plat::vbExclamation};
// The only message here that asks a question. It adds the yes/no button set to the question icon,
// and both languages spell out the meaning of each answer: Yes continues, No changes the source.
const Mensaje PreguntaMenor3V{{"Desea continuar..? (Si)   Cambiar Fuente...(No)", "Continue..? (Yes)   Change Source...(No)"},
                              {"    Tensión COLECTOR - EMISOR es menor a 3 Volts...",
                               "    Voltage COLLECTOR - EMITTER is smaller to 3 Volts..."},
                              plat::vbYesNo + plat::vbQuestion};
// The same Spanish texts and flags as EcMaxSuperadaRes, with its own English wording for the first
// pair.
const Mensaje EcMaxSuperadaFuente{
    {"Tensión Colector -Emisor supera a Ecmax...", " Collector -Emitter voltage overcomes Ecmax..."},
    {"Cambie el transistor...", "Change the transistor..."},
    plat::vbExclamation};
// The low-supply warning for a collector-emitter voltage under 1 Volt. It is shown as an
// exclamation, not as a question like the 3 Volt case.
const Mensaje FuenteInsuficiente{{"Insuficiente Fuente", "Not enugth source"},
                                 {"    Tensión COLECTOR - EMISOR es menor a 1 Volts...",
                                  "    Voltage COLLECTOR - EMITTER more small to 1 Volt..."},
                                 plat::vbExclamation};
// Explains that no analysis is possible when the input impedance, the load or the generator
// resistance is zero. Its second pair names the analysis sheet.
const Mensaje SinAnalisis{{"No se puede realizar el análisis: la impedancia de entrada, la carga o la resistencia "
                           "del generador es cero. Corrija el valor de esta casilla.",
                           "The analysis cannot be made: the input impedance, the load or the generator resistance "
                           "is zero. Correct the value of this box."},
                          {"Hoja de Análisis", "Leaf of Analysis"},
                          plat::vbExclamation};
} // namespace mensajes

namespace notas {
// A note about choosing a transistor with higher Beta so that Res, and with it the input
// impedance, can be raised.
const Texto Vbe{"Si elige transistores con Beta mas elevado, podra elevar el valor de Res y así obtener mayor impedancia "
                 "de entrada...",
                 "If chooses transistors with Beta (hFE) more high, rot to elevate the value of Res and this way to "
                 "obtain bigger entrance impedance..."};
// Attached to the RLw box as its note in the table. It warns that loads as low as 0.25 ohms need
// the transistor to handle more than 3 Amperes.
const Texto RLw{"Puede colocar valores tan bajos como 0.25 ohms, pero el transistor debera manejar valores de corriente "
                 "superiores a los 3 Amperes...",
                 "It can place values so low as 0.25 ohms, but the transistor will manage superior current values to "
                 "the 3 Amperes..."};
// Attached as the note of the Eopp box. Because this stage has unity gain, Eopp also fixes the
// input level. With the default Eopp of 1 Vpp, the Ein box's formula (Einpp/2) x 0.707 gives 0.5 x
// 0.707 = 0.3535, which is the Ein box's initial text.
const Texto Eopp{"Si coloca valores altos de Eopp no podra manejar cargas (RLw) 'pesadas', pues demandaria mucha "
                  "corriente del transistor... ",
                  "If it places high values of Eopp it doesn't rot to manage loads (RLw) ' heavy ', because it would "
                  "demand a lot of current of the transistor... "};
// The note of the QIc box. The formula in that box's hint is QIc = Eopp / (2 x RLw). With the
// defaults Eopp = 1 Vpp and RLw = 0.5 Kohm this gives 1 / (2 x 0.5) = 1 mA, which matches the QIc
// box's initial "1".
const Texto QIc{"Este valor representa la corriente necesaria para satisfacer los Parámetros del circuito, en cuanto a "
                 "nivel de Eopp y RLw se refiere..",
                 "This value represents the necessary current to satisfy the parameters of the circuit, as for level "
                 "of Eopp and RLw , it refers.."};
// A hint to lower Res when the voltage ERes is too high. The English text leaves out the name
// ERes.
const Texto ERes{"Si la tensión ERes es muy elevada disminuya el valor del resistor Res..",
                  "If the voltage  is very high , diminishes the value of the resistor Res.."};
// The note of the supply box Text20. It warns against a supply voltage above the transistor's
// collector-emitter maximum, the limit that EcMaxSuperadaFuente reports.
const Texto Fuente{" No debera colocar valores de tensión de fuente tan grandes que sobrepasen la máxima que soporta el "
                    "transistor en Colector - Emisor ",
                    "It won't place values of source voltage so big that they surpass the maxim that supports the "
                    "transistor in Collector - Emitter"};
// The note of the Rb1 box. It says that QIc was analysed from the resistor values that were
// placed.
const Texto AnalisisQic{" El programa realizo un Análisis de Qic según valores de resistencias  colocadas...",
                         "The program carries out an Analysis of Qic according to values of placed resistances..."};
// States the rule that Res is set to twenty times RLw to keep the input impedance high. Higher
// values need a high-Beta transistor and a higher supply.
const Texto PistaRes{" El programa asigna un valor de resistor (Res) veinte veces superior a la carga RLw, para  una "
                      "elevada impedancia de entrada (Zin). Puede asignar valores superiores si cuenta con un transistor "
                      "de Beta elevado, (y una fuente elevada...).",
                      "The program assigns a resistor value (Res) twenty times upper to the load RLw, to assure a high "
                      "entrance impedance (Zin). It can assign upper values if it has a transistor of hFE so high, (and a "
                      "high source...)."};
// The embedded "\n" puts the formula on its own line, above the remark. Here "//" means resistors
// in parallel, as in RLac = RLw // Res in the help text. Example: with S = 10, Res = 1 and RLw =
// 0.5, the parallel value is 1 x 0.5 / 1.5 = 0.333, so Rb2 = 3.33.
const Texto FormulaRb2Res{" Formula utilizada:            Rb2 = S x Res // RLw    \n       (...podemos permitirnos "
                           "colocar un valor mas alto que el calculado ya que la estabilidad es muy buena).",
                           " Formulate used:            Rb2 = S x Res // RLw    \n       (... we can allow ourselves "
                           "to place a value so high that the one calculated, the stability is very good)."};
// The text shown over the Rb2 box in the table. It uses the plain formula Rb2 = S x Res. With the
// default S of 10 and Res of 1 this gives 10, which matches the Rb2 box's initial "10".
const Texto FormulaRb2{" Formula utilizada:            Rb2 = S x Res         \n       (...podemos permitirnos colocar "
                        "un valor mas alto que el calculado ya que la estabilidad es muy buena).",
                        " Formula utilizada:            Rb2 = S x Res         \n       (... we can allow ourselves to "
                        "place a high value because the stability since is very good)."};
// Shown over the supply box Text20. It says that any extra supply voltage goes to EQ, the
// collector-emitter voltage, as that box's help topic also explains.
const Texto PistaFuente{" Al colocar mas tensión de Fuente se asignara a EQ...",
                         " When placing more voltage of Source,  was assigned to EQ..."};
// Shown over the Rb1 box. It recommends a preset of twice the calculated resistance, adjusted
// until the collector current matches the QIc set in the parameters.
const Texto PistaRb1{" Coloque un 'Preset' del doble de valor al resistor calculado, luego variandolo obtenga la "
                      "corriente de Colector (QIc) asignada en los Parámetros del circuito.",
                      "Put a ' Preset ' of double value to the calculated resistor, then varying obtains  the current "
                      "of Collector (QIc) assigned in the parameters of the circuit."};
// Points the user to the traffic light, which opens the analysis sheet comparing the generator
// impedance with Zin.
const Texto Semaforo{" En el semáforo se encuentra la 'Hoja de Análisis', haga Click sobre el mismo para observar la "
                      "relación entre la impedancia del generador (Rin) y la Zin de entrada. ",
                      "In the traffic light is the ' Leaf of Analysis ', make Click on the same one to observe the "
                      "relationship among the impedance of the generator (Rg) and the entrance impedance (Zin)."};
} // namespace notas

namespace rotulos {
// The window title in both languages. The leading spaces are part of the text as shown.
const Texto TituloVentana{"  Colector Común", "  Common Collector"};
// A single-language caption, a plain C string rather than a Texto pair, so it does not change with
// the language setting.
const char* const CaptionDiseno = "  Circuito  Colector Comun";
// A file-dialog filter in the "description|pattern" form. Each language has its own description
// and extension pattern.
const Texto Filtro{"Colector Común (*.CCC)|*.CCC", "Common Collector(*.COC)|*.COC"};
// A Spanish/English caption for Label4. The table names Label4 as the label of the Rg box Text4,
// whose own caption entry is " Rg".
const Texto Label4{"Rg de generador (Kohm)", "Rg of generator (Kohm)"};
// The name of a file, given once and used for both languages.
const char* const ArchivoGuia = "Coleco.Lab";
// The help text of the design. Both versions start with an empty line and use "\n" for paragraph
// breaks. The English one adds a heading line, and the Spanish one has a fourth point, about a
// small Res lowering the Po / Pi ratio, that the English one lacks.
const Texto AyudaCaja{
    "\n"
    "Que hay para imaginar..?\n"
    "\n"
    "Imagine que la señal entra por la Base y sale por el Emisor, sobre Res: toda la señal de salida vuelve a la "
    "entrada (realimentación total), por eso la ganancia de tensión (Vg) de esta etapa es uno. No espere que "
    "\"amplifique\" la tensión: aquí nadie grita más fuerte que el generador.\n"
    "\n"
    "Si conectara una carga RLw menor que la resistencia interna del generador directamente a él, le pediría más "
    "corriente (más potencia) de la que puede dar. El Colector Común se pone en el medio: la impedancia de entrada "
    "(Zin), que es la carga que ve el generador, es mucho mayor que RLw.\n"
    "Así el circuito gana corriente y potencia, no tensión.\n"
    "\n"
    "Que hay para hacer..?\n"
    "\n"
    "Elegir el resistor de Emisor Res:\n"
    "1) Unas diez veces RLw (en el límite, igual a RLw).\n"
    "2) No tan bajo que Zin se achique; puede compensarlo a costa de la estabilidad S, elevando el Rb2 que propone "
    "el programa.\n"
    "3) No tan alto que necesite una tensión de fuente elevada para la QIc elegida (si no, un buen preset "
    "reemplaza a Rb1).\n"
    "4) Un Res pequeño frente a RLw da una RLac = RLw // Res pequeña: parece dar más potencia, pero baja Zin y le "
    "pide más potencia al generador, así la relación Po / Pi resulta mucho menor.\n"
    "\n"
    "Cuando el semáforo le dé paso, la Hoja de Análisis le informará la potencia a la entrada, a la salida y la "
    "del generador.",
    "\n"
    "Common Collector\n"
    "\n"
    "That it is necessary to imagine..?\n"
    "\n"
    "Imagine the signal going in at the Base and out at the Emitter, across Res: the whole output signal is fed "
    "back to the input, so the voltage gain (Vg) of this stage is one. Do not expect it to raise the voltage: "
    "nobody here shouts louder than the generator.\n"
    "\n"
    "A load RLw below the internal resistance of the signal generator, tied straight to it, would ask for more "
    "current (more power) than the generator can give. The Common Collector stands in between: its input "
    "impedance (Zin), the load the generator sees, is much higher than RLw.\n"
    "So the circuit gains current and power, not voltage.\n"
    "\n"
    "What is there to do..?\n"
    "\n"
    "Choose the emitter resistor Res:\n"
    "1) About ten times RLw (at the limit, equal to RLw).\n"
    "2) Not so low that Zin shrinks; you may make up for it at the cost of the stability S, raising the Rb2 the "
    "program proposes.\n"
    "3) Not so high that a high supply voltage is needed for the chosen QIc (otherwise a good preset replaces "
    "Rb1).\n"
    "\n"
    "When the traffic light lets you pass, the Leaf of Analysis reports the power at the input, at the output and "
    "of the generator."};
} // namespace rotulos

// ---------------------------------------------------------------------------
// The table of the window's controls

const disenos::Tabla<Control>& tabla() {
    using C = Control;
    using T = disenos::LineaArchivo::Tipo;
    // Boxes with a topic first, in the order the field help looks for the
    // marked one; then the other boxes, the result labels and the rest.
    static const disenos::Tabla<Control> t({
        {.control = C::Text4,
         .nombre = "Text4",
         .alias = "Rg",
         .inicio = "10",
         .habilitada = false,
         .rotulo = "Label4",
         .caption = " Rg",
         .limite = disenos::Limite{1, {}, 10, true},
         .pista = Texto{" Ingrese el valor de la resistencia interna del generador de señales (Rint), ó también llamada Impedancia "
              "de Salida del generador de señales.\n Ejemplo: Generador de funciones con 0.5 K de Zout (Rint).",
              " Enters the value of the internal resistance of the generator (Rg), or also called work immpedance.\n "
              "Example: Function Generator with Zout 0.5 K of impedance (Rg)."},
         .tema = disenos::Tema{{"Rg..", ""},
                       {"En este cuadro UD, asigna el valor de resistencia interna de generador de señales (Rg).\n"
                                 "Una vez diseñado el circuito, el programa la compara con la impedancia de entrada (Zin) y le ofrece una "
                                 "Hoja de Análisis con los resultados posibles.\n"
                                 " El valor debe ser asignado en Kohm",
                        ""}},
         .limpiaMarca = true,
         .linea = 4},
        {.control = C::Text8,
         .nombre = "Text8",
         .alias = "QIc",
         .inicio = "1",
         .habilitada = false,
         .rotulo = "Label12",
         .caption = " QIc                 ( mA )",
         .limite = disenos::Limite{0.1, {}, 0.1, true},
         .pista = Texto{" Este valor de corriente resulta de la  formula :  QIc = Eopp / 2 x Rlw . \n El criterio es asignar un "
              "valor de Res, veinte veces mayor a RLw, entonces la carga para señal (RLac) es :    RLac = RLw  ",
              "This current value is : QIc = Eopp / 2 x Rlw. \nThe approach is to assign a value of Res, twenty times "
              "bigger to RLw, then the load for sign (RLac) it is: RLac = RLw"},
         .nota = notas::QIc,
         .tema = disenos::Tema{{"   QIc...", ""},
                       {"Usted puede càlcular si desea la corriente de reposo de Colector con la fórmula:\n"
                                 " QIc = Eopp / (2 x Rlw)\n"
                                 "Si no desea calcularla, deje el valor que le ofrece el programa, que soluciona casi todos los problemas...",
                        ""}},
         .limpiaMarca = true,
         .linea = 8},
        {.control = C::Text15,
         .nombre = "Text15",
         .alias = "Res",
         .inicio = "1",
         .visible = false,
         .habilitada = false,
         .limite = disenos::Limite{0.000001, {}, 11, true},
         .sobre = Texto{" El programa asigna un valor de resistor (Res) veinte veces superior a la carga RLw, para asegurar una "
                    "elevada impedancia de entrada (Zin). Puede asignar valores superiores si cuenta con un transistor de "
                    "Beta elevado, (y una fuente elevada...).",
                    "The program assigns a resistor value (Res) twenty times upper to the load RLw, to assure a high "
                    "entrance impedance (Zin).You can assign upper values if it has a transistor of Beta so high, (and a "
                    "high source...)."},
         .tema = disenos::Tema{{"   Res..", ""},
                       {"En este cuadro UD, puede asignar un valor normalizado de resistencia de Emisor (Res), ayudándose con la "
                                 "tabla de valores según la tolerancia del resistor (5%, 10% ó 20%). Un valor menor al calculado no cambia "
                                 "QIc, pero sí la tensión de estabilidad ERes; valores mayores dan más estabilidad pero exigen más tensión "
                                 "de fuente. La resistencia de Shockley r'e se desprecia por ser pequeña frente a Res. Aquí la estabilidad "
                                 "no preocupa, pero Res se mantiene 20 veces RLw, lo que exige una fuente elevada.\n"
                                 " Si necesitaramos disminuir Res, entonces...",
                        ""},
                       "Form14"},
         .limpiaMarca = true,
         .linea = 15,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text9,
         .nombre = "Text9",
         .alias = "RLw",
         .inicio = ".5",
         .habilitada = false,
         .rotulo = "Label13",
         .caption = " RLw           ( Kohms )",
         .limite = disenos::Limite{0.001, {}, 0.05, true},
         .pista = disenos::comun::pistas::RLw,
         .nota = notas::RLw,
         .tema = disenos::Tema{{" RLw..", ""},
                       {"En este cuadro UD, puede asignar un valor de resistencia de carga (RLw), que representa la impedancia de "
                                 "entrada de la etapa siguiente, un relé, un LED o un motor.\n"
                                 "El programa calcula la corriente QIc necesaria para manejarla.\n"
                                 "Con valores menores a 0.5 Kohms el diseño probablemente fallará, pues el transistor debería entregar más "
                                 "del 40% de la corriente máxima del fabricante; además Beta disminuye y crece la corriente de fuga "
                                 "Colector - Base (Ico).\n"
                                 "Los ejercicios del icono del Editor de Informes lo demuestran.",
                        ""}},
         .limpiaMarca = true,
         .linea = 9},
        {.control = C::Text12,
         .nombre = "Text12",
         .alias = "Fo",
         .inicio = "20",
         .rotulo = "Label16",
         .caption = " Fo                   ( Hz )",
         .limite = disenos::Limite{0.000001, {}, 20, false},
         .pista = Texto{" Como los valores de impedancia de entrada (Zin) , son normalmente altos, los valores de capacitores, a "
              "frecuencias de corte (fo) bajas,( 20 Hz ), son de reducido valor.",
              "As the values of entrance impedance (Zin), they are usually high, the capacitors values, to cut off "
              "frequencies (fo) so lower, (20 Hz), they are of reduced value."},
         .tema = disenos::Tema{{" fo...", ""},
                       {"En este cuadro UD, asigna un valor de frecuencia a la cuál la señal del generador diminuye un 10 % "
                                 "respecto de la señal sobre Zin.\n"
                                 "Es la frecuencia más baja requerida (generalmente 20 hertz para un preamplificador de audio),\n"
                                 "con ella se calcula el capacitor de acoplamiento de entrada 'Ccin', entre el generador y la red Rb1/Rb2.\n"
                                 "Con la misma fo se calcula el capacitor de salida:  Cout = 1 / (2 x ¶ x fo x 0.1 x Rlw )\n"
                                 "Cin y Cout fijan la frecuencia de trabajo más baja del circuito.\n"
                                 "fo no puede ser muy pequeña, o los capacitores resultarán demasiado grandes.",
                        ""}},
         .limpiaMarca = true,
         .linea = 12},
        {.control = C::Text13,
         .nombre = "Text13",
         .alias = "Eopp",
         .inicio = "1",
         .habilitada = false,
         .rotulo = "Label17",
         .caption = " Eopp             ( Vpp )",
         .limite = disenos::Limite{0.01, {}, 0.1, true},
         .pista = Texto{" El nivel de señal de salida sera el mismo que el de entrada ya que esta configuración posee ganancia "
              "unitaria...",
              "The level of out sign will be the same one that in the entrance, this configuration since possesses "
              "unitary gain..."},
         .nota = notas::Eopp,
         .tema = disenos::Tema{{"  mas Eopp....", ""},
                       {"En este cuadro UD, asigna el valor de tensión  alterna  que deberá manejar la carga (RLw)\n"
                                 "Eopp es la tensión alterna de salida sobre RLw.\n"
                                 "La fórmula de ganancia es:\n"
                                 " Vg = Eopp / Einpp\n"
                                 "Vg: relación de ganancia; Eopp: tensión de salida pico a pico; Einpp: tensión de entrada pico a pico.\n"
                                 "Los valores pico a pico sirven para calcular la tensión continua Colector - Emisor:\n"
                                 "    Eq(min) = Eopp + 1 Volt \n"
                                 "la mínima tensión continua que sostiene la onda alterna durante todo su período en clase A,\n"
                                 "más 1 Volt para que el transistor nunca se quede sin tensión.\n"
                                 "En este circuito Vg es uno,\n"
                                 "por lo tanto Eopp = Einpp.",
                        ""}},
         .limpiaMarca = true,
         .linea = 13},
        {.control = C::Text14,
         .nombre = "Text14",
         .alias = "Ein",
         .inicio = ".3535",
         .habilitada = false,
         .rotulo = "Label18",
         .caption = "Ein           ( V eficaz )",
         .pista = disenos::comun::pistas::Ein,
         .tema = disenos::Tema{{"  Ein(rms)", ""},
                       {"En este cuadro UD, asigna el valor de tensión  alterna  que deberá manejar la carga (Zin)\n"
                                 "Ein es la tensión alterna a la entrada del amplificador.\n"
                                 "La fórmula de ganancia es:\n"
                                 " Vg = Eopp / Einpp\n"
                                 "Vg: relación de ganancia; Eopp: salida pico a pico; Einpp: entrada pico a pico.\n"
                                 "La tensión eficaz de entrada es:\n"
                                 " Ein(rms) = (Einpp/2 ) x 0.707 \n"
                                 "La potencia eficaz de entrada es:\n"
                                 " Pin(rms) = (Ein(rms)^2) / Zin\n"
                                 "donde Zin es la impedancia de entrada del circuito, en ohms.\n"
                                 "Pin es la potencia que debe entregar el generador de señales\n"
                                 "(un micrófono o la salida de otro preamplificador).",
                        ""}},
         .limpiaMarca = true,
         .linea = 14},
        {.control = C::Text20,
         .nombre = "Text20",
         .alias = "Es",
         .inicio = "",
         .habilitada = false,
         .limite = disenos::Limite{2, {}, 6, false},
         .sobre = notas::PistaFuente,
         .nota = notas::Fuente,
         .tema = disenos::Tema{{"Es...", ""},
                       {"En este cuadro UD, asigna el valor de tensión  continua  que tiene disponible en su fuente de "
                                 "alimentación.\n"
                                 "La fuente debe ser 1 Volt mayor que la que solicita el programa.\n"
                                 "Con una fuente muy elevada, todo el excedente se asigna a la tensión Colector - Emisor.\n"
                                 "La fuente mínima es:\n"
                                 " Es(min) = ERes + EQ + ERL\n"
                                 "Es(min): tensión mínima de fuente.\n"
                                 "ERes: tensión de estabilidad sobre el resistor de Emisor.\n"
                                 "EQ: tensión Colector - Emisor.\n"
                                 "ERL: tensión sobre la carga RL.",
                        ""}},
         .limpiaMarca = true,
         .linea = 19,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text2,
         .nombre = "Text2",
         .alias = "Beta",
         .inicio = "100",
         .habilitada = false,
         .rotulo = "Label7",
         .caption = " Beta     (hFE)",
         .limite = disenos::Limite{0.000001, {}, 100, false},
         .pista = disenos::comun::pistas::Beta,
         .tema = disenos::Tema{{"Beta...", ""},
                       {"En este cuadro UD, asigna el valor de Beta (hFE) de continua y de alterna del transistor, según el "
                                 "Manual.\n"
                                 "Medido con un medidor de hFE o tomado del Manual es un valor relativo y aproximado, pues en "
                                 "funcionamiento depende de QIc y de la temperatura de trabajo.\n"
                                 "Esto afecta las predicciones de Rb1, Rb2 y Zin;\n"
                                 "por eso Rb1 se reemplaza por un preset y Zin es una aproximación.",
                        ""}},
         .limpiaMarca = true,
         .linea = 2},
        {.control = C::Text5,
         .nombre = "Text5",
         .alias = "EcMax",
         .inicio = "20",
         .habilitada = false,
         .rotulo = "Label8",
         .caption = " Ec máx.             ( V )",
         .limite = disenos::Limite{0.000001, {}, 30, false},
         .pista = disenos::comun::pistas::EcMax,
         .tema = disenos::Tema{{"Ec(max)", ""},
                       {"En este cuadro UD, asigna el valor de tensión màxima que soporta el transistor entre Colector - Emisor\n"
                                 "según el Manual de Transistores.\n"
                                 "Este cuadro toma el foco sólo cuando la tensión Colector - Emisor supera su valor: entonces debe cambiar "
                                 "el tipo de transistor.",
                        ""}},
         .limpiaMarca = true,
         .linea = 5},
        {.control = C::Text6,
         .nombre = "Text6",
         .alias = "IcMax",
         .inicio = "100",
         .habilitada = false,
         .rotulo = "Label9",
         .caption = " Ic máx.            ( mA )",
         .limite = disenos::Limite{0.000001, {}, 100, false},
         .pista = disenos::comun::pistas::IcMax,
         .tema = disenos::Tema{{"Ic(max)", ""},
                       {"En este cuadro UD, asigna el valor de corriente màxima que soporta el transistor entre Colector - Emisor\n"
                                 "según el Manual. Si la corriente Colector - Emisor supera el 40 % de este valor debe cambiar el tipo de "
                                 "transistor;\n"
                                 "por encima del 40 % el diseño es totalmente inestable: Ico, S y Beta se vuelven impredecibles.",
                        ""}},
         .limpiaMarca = true,
         .linea = 6},
        {.control = C::Text7,
         .nombre = "Text7",
         .alias = "Vbe",
         .inicio = ".6",
         .habilitada = false,
         .rotulo = "Tipo",
         .caption = "      Si / Ge  ",
         .limite = disenos::Limite{0.2, 0.7, 0.6, true},
         .pista = disenos::comun::pistas::Vbe,
         .tema = disenos::Tema{{"Si/Ge", ""},
                       {" En este cuadro UD, asigna el valor de tensión que corresponde al tipo de juntura del transistor, Silicio ó "
                                 "Germanio",
                        ""}},
         .limpiaMarca = true,
         .linea = 7},
        {.control = C::Text16,
         .nombre = "Text16",
         .alias = "Rb2",
         .inicio = "10",
         .visible = false,
         .habilitada = false,
         .sobre = notas::FormulaRb2,
         .tema = disenos::Tema{{"Rb2", ""},
                       {"En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de bias, "
                                 "juntamente con Rb1\n"
                                 "Para una estabilidad de 10, Rb2 vale 10 veces el resistor de Emisor Res.\n"
                                 "La estabilidad S se estima según el tipo de diseño y Rb2 resulta de: Rb2 = S x Res (S: factor de "
                                 "estabilidad, Res: resistor de Emisor).\n"
                                 "Cuanto menor es Rb2, mayor es la estabilidad 'S', pues se drena mucha corriente a masa:\n"
                                 "el circuito es estable pero consume mucha potencia del generador (baja impedancia de entrada).\n"
                                 " Es aquí donde entra en juego el criterio del diseñador",
                        ""},
                       "Form14"},
         .limpiaMarca = true,
         .linea = 16,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text17,
         .nombre = "Text17",
         .alias = "Rb1",
         .inicio = "20",
         .visible = false,
         .habilitada = false,
         .sobre = notas::PistaRb1,
         .nota = notas::AnalisisQic,
         .tema = disenos::Tema{{"Rb1.", ""},
                       {"En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de bias, "
                                 "juntamente con Rb2\n"
                                 "Es aconsejable un preset (resistor ajustable) para fijar la corriente de reposo QIc según los parámetros "
                                 "del circuito; no se usa un resistor fijo como el calculado porque la Beta del Manual vale sólo a cierta "
                                 "temperatura y corriente: hFE es impredecible y no se puede conocer de antemano la corriente de base "
                                 "necesaria para la QIc pedida.",
                        ""},
                       "Form14"},
         .limpiaMarca = true,
         .linea = 17,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text10,
         .nombre = "Text10",
         .alias = "S",
         .inicio = "10",
         .habilitada = false,
         .rotulo = "Label14",
         .caption = " S",
         .limite = disenos::Limite{0.000001, {}, 10, false},
         .pista = disenos::comun::pistas::S,
         .limpiaMarca = true,
         .linea = 10},
        {.control = C::Text11,
         .nombre = "Text11",
         .alias = "Vg",
         .inicio = "1",
         .habilitada = false,
         .rotulo = "Label15",
         .caption = " Vg",
         .limpiaMarca = true,
         .linea = 11},
        {.control = C::Text1,
         .nombre = "Text1",
         .alias = "DeltaQic",
         .inicio = " s/uso",
         .habilitada = false,
         .rotulo = "Label1",
         .caption = "%/\\Qic               ( % )",
         .linea = 1},
        {.control = C::Text3,
         .nombre = "Text3",
         .alias = "T",
         .inicio = " s/uso",
         .habilitada = false,
         .rotulo = "Label3",
         .caption = " T*              ( *C )",
         .linea = 3},
        {.control = C::Text18,
         .nombre = "Text18",
         .alias = "IcObtenida",
         .inicio = "",
         .visible = false,
         .habilitada = false,
         .limpiaMarca = true,
         .linea = 18,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text22, .nombre = "Text22", .visible = false, .limpiaMarca = true},
        {.control = C::Text23, .nombre = "Text23", .visible = false, .limpiaMarca = true},
        {.control = C::Label19, .nombre = "Label19", .visible = false, .linea = 20, .tipoLinea = T::RotuloVisible},
        {.control = C::Label20, .nombre = "Label20", .inicio = "Res", .linea = 21, .tipoLinea = T::RotuloVisible},
        // Rb2 accepted: lowered under its box. Rb1 accepted: lifted.
        {.control = C::Label21, .nombre = "Label21", .inicio = "Rb2", .linea = 22, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::deUnaLineaEnTop<4560>},
        {.control = C::Label22, .nombre = "Label22", .inicio = "Erl", .visible = false, .linea = 23, .tipoLinea = T::RotuloVisible},
        {.control = C::Label23, .nombre = "Label23", .inicio = "Eq", .visible = false, .linea = 24, .tipoLinea = T::RotuloVisible},
        {.control = C::Label24, .nombre = "Label24", .inicio = "Rb1", .linea = 25, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::deUnaLineaEnTop<1320>},
        {.control = C::Label25, .nombre = "Label25", .inicio = "Zin", .visible = false, .linea = 26, .tipoLinea = T::RotuloVisible},
        {.control = C::Label26, .nombre = "Label26", .inicio = "C1", .linea = 27, .tipoLinea = T::RotuloVisible},
        {.control = C::Label28, .nombre = "Label28", .inicio = "C3", .linea = 28, .tipoLinea = T::RotuloVisible},
        {.control = C::Label29, .nombre = "Label29", .visible = false},
        {.control = C::Label30, .nombre = "Label30", .inicio = "RLw", .visible = false, .linea = 29, .tipoLinea = T::RotuloVisible},
        {.control = C::Label32, .nombre = "Label32", .inicio = "  A", .visible = false, .linea = 30, .tipoLinea = T::RotuloVisible},
        {.control = C::SSPanel2, .nombre = "SSPanel2"},
        {.control = C::Picture1, .nombre = "Picture1"},
        {.control = C::Picture2, .nombre = "Picture2"},
        {.control = C::Picture3, .nombre = "Picture3"},
        {.control = C::Image1, .nombre = "Image1"},
        {.control = C::Image3, .nombre = "Image3"},
        {.control = C::Image4, .nombre = "Image4", .visible = false},
        {.control = C::Image5, .nombre = "Image5"},
        {.control = C::Image6, .nombre = "Image6"},
        {.control = C::Image7, .nombre = "Image7"},
        {.control = C::Image34, .nombre = "Image34", .visible = false},
        {.control = C::Image35, .nombre = "Image35"},
    });
    return t;
}

// Returns the mouse-over texts of the window's icons, pictures and two labels, again built once in
// a static and shared by reference. Text boxes have no entry here; their hints live in the table.
const std::vector<TextoRaton>& textosRaton() {
    using C = Control;
    // Declared before t, so this static, like semaforoRotulo, is already built when t's
    // initializers read it; C++ initialises local statics in the order control reaches them. Both
    // Picture3 and Picture1 use it.
    static const Texto semaforoPanel{"Cuando el Semaforo esté en Verde , podrá ver la Hoja de Análisis",
                                      "When the Traffic Light is green, you see the Leaf of Analysis"};
    // The traffic-light caption, shared by the Picture3 and Picture1 entries.
    static const Texto semaforoRotulo{"Semaforo", "Traffic Light"};
    // Entries are positional: the control, a text, a third field that is std::nullopt in every
    // entry here, a caption, then up to three flags. Flags left out take the member defaults, so
    // Image1 and Label19 carry none. Picture3 is the only entry that sets the third flag. Each
    // control appears once.
    static const std::vector<TextoRaton> t = {
        {C::Image1, notas::Minimizar, std::nullopt, std::nullopt},
        {C::Label19, notas::Minimizar, std::nullopt, std::nullopt},
        // Icons and traffic light.
        {C::Picture3, semaforoPanel, std::nullopt, semaforoRotulo, false, false, true},
        {C::Picture2, std::nullopt, std::nullopt, disenos::comun::rotulos::HojaAnalisis, true},
        {C::Picture1, semaforoPanel, std::nullopt, semaforoRotulo, false},
        {C::Image3,
         Texto{" Si desea ver en ' Cascada ' el ó los  circuitos CLONES, haga Click en RESTAURAR               ",
                "If you wants to see in ' Cascade ' the  circuits CLONE, make Click in ' Window '                "},
         std::nullopt, disenos::comun::rotulos::Clones, true, true},
        {C::Image4, disenos::comun::rotulos::CascadaClones,
         std::nullopt, disenos::comun::rotulos::Clones, true, true},
        {C::Image5,
         Texto{"Para cálculos de logaritmos, decibeles ó raíz cuadrada, haga Click",
                " Logarithm, db Gain or SQR , make Click"},
         std::nullopt, Texto{"Calculadora Velmora", "Calculator Velmora"}, false},
        {C::Image6,
         Texto{" Notas\nPuede obtener Clones del Editor de Textos en la Barra de Menus",
                " Note\nYou can obtained clone Notes in the Menu Bar"},
         std::nullopt, std::nullopt},
        {C::Image7,
         Texto{"Para informe y más datos, haga Click", "Circuit's report and more date ,make Click"}, std::nullopt,
         Texto{"Informes Velmora", "Velmora Report"}, false},
        {C::Image35,
         Texto{" Ayuda\nPuede obtener notas de Ayuda General en la Barra de Menus",
                " Help\nYou can obtained Help Notes in the Menu Bar"},
         std::nullopt, Texto{"Ayuda de este circuito...\nClick", "Curcuit Help\nClick"}, true},
        {C::Image34,
         Texto{" Toco y me voy\nPuede obtener notas de Ayuda General en la Barra de Menus",
                " Touch and go...\nYou can obtained Help Notes in the Menu Bar"},
         std::nullopt, Texto{"Ayuda se va...\nClick", "Help go home\nClick"}, true},
    };
    // Callers keep pointers into this vector through textoRaton. Nothing in this file changes the
    // vector after it is built, so its elements stay where they are.
    return t;
}

// Returns the address of the first entry whose control matches, or nullptr when none does. For
// example, textoRaton(Control::Picture2) finds the entry captioned with the analysis-sheet
// caption, while textoRaton(Control::Text4) returns nullptr because no text box has an entry.
const TextoRaton* textoRaton(Control c) {
    // A linear scan. It is enough because the list has only twelve entries and each control
    // appears once, so the first match is the only one.
    for (const auto& t : textosRaton())
        if (t.control == c) return &t;
    // A control without a mouse-over text. Callers must check for null before reading through the
    // result.
    return nullptr;
}

} // namespace form17
