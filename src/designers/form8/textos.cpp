/*
 * Holds this window's bilingual texts and its control table, and turns an Analisis into the
 * analysis sheet's text. Each Texto pair lists Spanish first and English second. Each Mensaje adds
 * a second pair and a plat icon constant. The plain const char* captions exist in one language
 * only. tabla() builds its rows once, on the first call, and returns that same object afterwards.
 * hojaAnalisis picks the short or the long sheet from Analisis::hojaA and scales the powers
 * through the realimentacion::hoja formatters.
 */
#include "designers/form8/textos.h"

#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <QStringList>

namespace form8 {

namespace mensajes {
// Each Mensaje is built from two Spanish/English pairs followed by the icon constant. This is the
// only message here with plat::vbCritical; the other two use plat::vbExclamation. Its second pair
// states the rule being broken: the minimum ERl is half of Eopp.
const Mensaje ErlBaja{{"Soluciones: De ser posible elevar o disminuir valor de  QIc.",
                       "Solution: Of being possible to elevate or disminishvalue of QIc."},
                      {"Tensión de ERl mínima debe ser la mitad de Eopp...",
                       "Voltage of minimum ERl should be half of Eopp..."},
                      plat::vbCritical};
// The first pair states the ±20 % adjustment band around the calculated preset value. Any change
// to that percentage in the step logic must be mirrored in both languages here, because the text
// carries the number literally.
const Mensaje BandaPreset{{"El preset debe ser ajustado dentro de un rango del 20% del valor calculado...",
                           "The preset should be adjusted inside a range of 20% of the calculated value..."},
                          {"Que no le tiemble el pulso..!", "That doesn't tremble him the pulse..!"},
                          plat::vbExclamation};
// The text pairs ERl-above-EQ with keeping the stability S. It is the message for the check that
// ERl stays above Eq. Both language variants must keep the same meaning because only one is shown,
// by language.
const Mensaje EqSuperaErl{{"El valor de tensión en ERl debe ser superior a EQ para conservar la estabilidad S",
                           "The value of voltage in ERl should be superior to EQ to conserve the stability S"},
                          {"El resultado NO es el esperado, El circuito funcionara incorrecto...",
                           "The result is not the prospective one, Bad Circuits..."},
                          plat::vbExclamation};
} // namespace mensajes

namespace notas {
// Each element keeps its leading space. The Spanish one also keeps a trailing space, so the note
// lines up when placed after other text in a caption.
const Texto Beta{" Si utiliza transistor BC548 es aconsejable un valor de Beta = 480 ",
                  " If it uses transistor BC548 it is advisable a value of Beta = 480"};
} // namespace notas

namespace rotulos {
// The window title keeps two leading spaces in both languages. CaptionDiseno below carries the
// same Spanish wording without them, and it has no English form.
const Texto TituloVentana{"  Circuito Realimentado por Tensión Simple", "  Feedback  Voltage Circuits Simple"};
const char* const CaptionDiseno = "Circuito Realimentado por Tensión Simple";
const Texto Filtro{"Realimentado por Tensión Simple(*.RPT)|*.RPT", "Feedback Voltage Simple(*.FVS)|*.FVS"};
// Spanish and English share this one caption, so it is a plain const char*. Its spacing differs
// from the table's Label10 start text "RL( Kohm )", so the two strings are not interchangeable
// when comparing texts.
const char* const Label10 = "RL (Kohms)";
// This caption matches the "Zin del Generador" start text of the hidden Label25 row in tabla(). It
// adds the unit, in Kohm, the unit the Rg help asks for.
const Texto Label25{"Zin del Generador (Kohm)", "Zin of Generator (Kohm)"};
// Spanish only, with a leading space. It has no English counterpart, so it shows in Spanish
// whatever language is active.
const char* const AvisoFuente = " Asigne un nuevo valor de ES";
const char* const SinS = "..?";

// The help text gives the formulas the steps follow. Worked example from the start values: QIc = 1
// mA gives r'e = 25 mV / 1 mA = 25 ohms, and Vg = 100 then needs RLac = 100 × 25 = 2.5 K. Eq =
// Eopp / 1.5 with Eopp = 2.5 Vpp gives Eq ≈ 1.67 V, which is the same rule as the Eopp topic's
// Eq(min) = Eopp × 0.66. Both languages hold the same paragraphs in the same order, so an edit to
// one needs the matching edit to the other.
const Texto AyudaCaja{
    "Circuito Realimentado por Tensión.\n"
    "\n"
    "Las fórmulas de este circuito son pocas y sencillas: con ellas puede observar cómo varían los parámetros del "
    "circuito al cambiar los resistores, la fuente de alimentación, la frecuencia de corte y la carga.\n"
    "Hasta que tenga experiencia, complete un diseño con los valores predeterminados y déjelo abierto; llame a un "
    "clon (el icono de clonar) y cambie en él un solo parámetro por clon. Compare luego los resultados en la hoja "
    "del Editor de Informes.\n"
    "\n"
    "Fórmulas:\n"
    "  Vg = RLac / r'e\n"
    "  r'e = 25mV / QIc\n"
    "  (más QIc da una r'e menor y más ganancia, al precio de una Zin mucho menor)\n"
    "  Zin = (Rb1 / Vg) // B x r'e\n"
    "  con el capacitor de desacoplo:\n"
    "  Zin = ( Rb1/2 ) // B x r'e\n"
    "  (\"//\" significa en paralelo)\n"
    "  Factor de estabilidad:  S = Rb1 / RL\n"
    "\n"
    "Criterio de diseño de este ejercicio: la tensión sobre RL es por lo menos tres veces Eq. Cuando cambia la "
    "fuente, el programa cambia RL y conserva Eq, calculada como  Eq = Eopp / 1.5 , relación que se cumple para Eq "
    "entre 5 y 20 Volts con un transistor BC548.\n"
    "\n"
    "Consejos: reemplace Rb1 por un preset más un capacitor de desacoplo; el preset toma la porción de Rb1 entre el "
    "capacitor y el Colector. Pruebe distintos valores de RLw. Recuerde que cada clon usa memoria del sistema.\n"
    "\n"
    "Fin, (por fin...) de Ayuda y comentarios",
    "Feedback for Voltage Circuit.\n"
    "\n"
    "The formulas of this circuit are few and simple: with them you can watch how the circuit parameters vary when "
    "you change the resistors, the supply, the cut-off frequency and the load.\n"
    "Until you are experienced, complete a design with the default values and leave it open; call a clone (the "
    "clone icon) and change only one parameter in each clone. Then compare the results in the sheet of the Report "
    "Editor.\n"
    "\n"
    "Formulas:\n"
    "  Vg = RLac / r'e\n"
    "  r'e = 25mV / QIc\n"
    "  (more QIc gives a smaller r'e and more gain, at the price of a much smaller Zin)\n"
    "  Zin = (Rb1 / Vg) // B x r'e\n"
    "  with the decoupling capacitor:\n"
    "  Zin = ( Rb1/2 ) // B x r'e\n"
    "  (\"//\" means in parallel)\n"
    "  Stability factor:  S = Rb1 / RL\n"
    "\n"
    "Design criterion of this exercise: the voltage across RL is at least three times Eq. When the supply changes, "
    "the program changes RL and keeps Eq, computed as  Eq = Eopp / 1.5 , a relation that holds for Eq between 5 and "
    "20 Volts with a BC548 transistor.\n"
    "\n"
    "Advice: replace Rb1 by a preset plus a decoupling capacitor; the preset takes the portion of Rb1 between the "
    "capacitor and the Collector. Try different RLw values. Remember that every clone uses system memory.\n"
    "\n"
    "End, (finally...) of Help and comments"};
} // namespace rotulos

namespace {

using disenos::Limite;
// Topics of the field help in Spanish (English shows the topic window's own
// page); the resistor boxes then show the table.
using disenos::temaEspanol;
using T = disenos::LineaArchivo::Tipo;

} // namespace

// Rows are written with designated initializers, so within a row the fields must keep the member
// declaration order of the row type, although any of them may be left out. The control field must
// match the nombre string (Control::Text8 with "Text8"); nothing in this function checks that the
// two agree. The linea values follow the box number (Text8 is 8), except Text19, which takes 18
// because no Text18 row exists. The labels then run 19 to 28, and statu32 and statu33 take 29 and
// 30. statu18, stas, the supply-question controls and the icons carry no linea.
const disenos::Tabla<Control>& tabla() {
    using C = Control;
    namespace p = realimentacion::pistas;
    // A function-local static, so it is built on the first call only; C++ makes that first
    // initialization happen once even with concurrent callers. Four boxes (Text17, Text16, Text15,
    // Text19) use CajaTardia, and every label row with a line uses RotuloVisible. Five boxes carry
    // no Limite: Text17, Text16, Text14, Text15 and Text19. Text7 is the only row whose Limite has
    // a fifth argument, 0.6, equal to its start text ".6". The Text10 start text is "s/uso", lower
    // case, while the three dead boxes use "S/uso".
    static const disenos::Tabla<Control> t({
        // ---- the fifteen boxes, in the order the field help looks for the marked one ----
        {.control = C::Text8, .nombre = "Text8", .inicio = "1", .habilitada = false,
         .rotulo = "Label12", .caption = " QIc                    ( mA )", .limite = Limite{0.01, {}, 0.01, true},
         .pista = p::QIc,
         .tema = temaEspanol(" QIc...",
                      "Asigne la corriente a la que fue probado el transistor según el Manual de Transistores; podrá cambiarla más "
                      "adelante si no alcanza para alimentar la carga RLw. Asigne la menor corriente posible, pues Beta (HFE y "
                      "hFE) varía a medida que crece QIc, y cuanto mayor es la corriente Colector - Emisor, menor es la impedancia "
                      "de entrada del circuito."),
         .limpiaMarca = true, .linea = 8},
        {.control = C::Text9, .nombre = "Text9", .inicio = "4", .habilitada = false,
         .rotulo = "Label13", .caption = " RLw           ( Kohms )", .limite = Limite{0.05, {}, 0.05, true},
         .pista = p::RLw,
         .tema = temaEspanol(" RLw..",
                      "En este cuadro UD, puede asignar un valor de resistencia de carga (RLw), que representa la impedancia de "
                      "entrada de una etapa siguiente, un relé, un LED o un motor.\n"
                      "No asigne otro valor que el que se le pide: el programa calcula la QIc necesaria para esa carga.\n"
                      "Con valores menores a 1 Kohms el diseño será probablemente imposible, pues el transistor debería entregar "
                      "más del 40% de la corriente máxima del fabricante; además Beta disminuye y crece la corriente de fuga "
                      "Colector - Base (Ico).\n"
                      "Los ejercicios del icono del Editor de Informes lo demuestran."),
         .limpiaMarca = true, .linea = 9},
        {.control = C::Text10, .nombre = "Text10", .inicio = "s/uso", .habilitada = false,
         .rotulo = "Label14", .caption = " S", .limite = Limite{1, 200, 1, true},
         .pista = Texto{" El valor de estabilidad (S) no se asigna para cajculo de el valor del resistor Rb1.",
                        "Not assigned the value of stability (S) "},
         .tema = temaEspanol(" S ",
                      "En este cuadro UD no debe asignar un valor  de estabilidad (S).\n"
                      "S no interviene en las fórmulas, porque en este circuito no hay resistor Rb2.\n"
                      "Este circuito tiene impedancias de entrada muy bajas y el Bootstrapping es absolutamente necesario.\n"
                      "Rb1 = (Eq - Vj) / Ib"),
         .limpiaMarca = true, .linea = 10},
        {.control = C::Text11, .nombre = "Text11", .inicio = "100", .habilitada = false,
         .rotulo = "Label15", .caption = " Vg", .limite = Limite{1, {}, 1, true},
         .pista = p::Vg,
         .tema = temaEspanol(" Vg",
                      "En este cuadro UD, puede asignar un valor  de ganancia en tensión(Vg): un número sin unidad, la relación "
                      "entre la señal de salida Eopp y la tensión del generador (por ejemplo, un micrófono).\n"
                      "Vg = Eopp/Ein.\n"
                      "No puede tomar cualquier valor: la limitan la carga para señal y la resistencia de emisor, Vg = RLac / r'e\n"
                      "Por encima de 100 el diseño encuentra muchos problemas (resuelva los ejercicios del Editor de Informes).\n"
                      "Ganancias mayores necesitan dos etapas en cascada.\n"
                      "Si no tiene este dato, pulse Enter."),
         .limpiaMarca = true, .linea = 11},
        {.control = C::Text17, .nombre = "Text17", .inicio = "",
         .tema = temaEspanol(" más sobre RL",
                      "En este cuadro UD, puede asignar un valor de resistor de Colector (RL), en Kohms.\n"
                      "Sobre RL, junto con RLw, se desarrolla la potencia del transistor (Eopp y corriente de señal).\n"
                      "RL = (RLw x RLac) / (Rlw - RLac)\n"
                      "donde RLw es una carga fija y\n"
                      "RLac = Vg x r'e\n"
                      "siendo r'e la resistencia de Shockley (25 mV / QIc).\n"
                      "Cuanto mayor es Vg, mayor es RLac; si RLac supera a RLw, RL resulta negativa:\n"
                      "RLw = 10 K,   RLac = 20 K\n"
                      "RL = (10 x 20) / (10 - 20) = 200 / -10\n"
                      "RL = -20 K\n"
                      "..emtonces?? ", "Form14"),
         .limpiaMarca = true, .linea = 17, .tipoLinea = T::CajaTardia},
        {.control = C::Text12, .nombre = "Text12", .inicio = "20",
         .rotulo = "Label16", .caption = " Fo                     ( Hz )", .limite = Limite{0.000001, {}, 20},
         .pista = p::Fo,
         .tema = temaEspanol(" fo...",
                      "En este cuadro UD, asigna un valor de frecuencia a la cuál la señal del generador diminuye un 10 % respecto "
                      "de la señal sobre Zin.\n"
                      "Es la menor frecuencia requerida (en general 20 hertz para un preamplificador de audio), con la que se "
                      "calcula el capacitor de acople de entrada 'Ccin', entre el generador y la red Rb1/Rb2.\n"
                      "Con la misma fo se calcula el capacitor de salida:\n"
                      "Cout = 1 / (2 x ¶ x fo x 0.1 x Rlw )     ( ¶ = pi )\n"
                      "Cin y Cout fijan la menor frecuencia de trabajo del circuito.\n"
                      "En la práctica fo no puede ser muy pequeña: los capacitores resultarían demasiado grandes."),
         .limpiaMarca = true, .linea = 12},
        {.control = C::Text13, .nombre = "Text13", .inicio = "2.5", .habilitada = false,
         .rotulo = "Label17", .caption = " Eopp             ( Vpp )", .limite = Limite{0.001, {}, 0.001, true},
         .pista = Texto{"Tensión de señal de salida en valor Pico - Pico, de no poseer este dato , pulse Enter...",
                        "Voltage of output sign in value Peak-Peak, of not possessing this date, Enter pulse..."},
         .tema = temaEspanol(" Eopp",
                      "En este cuadro UD, asigna el valor de tensión  alterna  que deberá manejar la carga (RLw): Eopp, la tensión "
                      "de salida.\n"
                      "Si no tiene este dato pulse ENTER y asigne la señal de entrada Ein (en valor eficaz) en su cuadro.\n"
                      "Vg = Eopp / Einpp\n"
                      "Vg: relación de ganancia.\n"
                      "Eopp: tensión de salida pico a pico.\n"
                      "Einpp: tensión de entrada pico a pico.\n"
                      "Los valores pico a pico sirven para calcular la tensión continua Colector - Emisor:\n"
                      "Eq(min) = Eopp X 0.66\n"
                      "la menor tensión continua que sostiene la onda alterna durante todo su período.\n"
                      "A diferencia del circuito realimentado por corriente, aquí Eq puede ser menor que Eopp."),
         .limpiaMarca = true, .linea = 13},
        {.control = C::Text16, .nombre = "Text16", .inicio = "       Es",
         .tema = temaEspanol("Es...",
                      "En este cuadro UD, asigna el valor de tensión  continua  que tiene disponible en su fuente de alimentación.\n"
                      "Una fuente muy elevada deja el excedente sobre RL, que con QIc fija resulta mayor y da más estabilidad.\n"
                      "Es(min) =  EQ + ERL\n"
                      "Es(min): la menor tensión de fuente.\n"
                      "EQ: tensión Colector - Emisor.\n"
                      "ERL: tensión sobre RL.\n"
                      "Si la fuente cambia, el programa conserva EQ y cambia RL."),
         .limpiaMarca = true, .linea = 16, .tipoLinea = T::CajaTardia},
        {.control = C::Text2, .nombre = "Text2", .inicio = "100", .habilitada = false,
         .rotulo = "Label7", .caption = " Beta", .limite = Limite{0.000001, {}, 100},
         .tema = temaEspanol("Beta...",
                      "En este cuadro UD, asigna el valor de Beta (hFE) del transistor, para continua y para alterna, según el "
                      "Manual de Transistores.\n"
                      "Medido o tomado del manual es un valor relativo y aproximado: en funcionamiento depende de QIc y de la "
                      "temperatura de trabajo.\n"
                      "Esto afecta las predicciones de Rb1 (continua) y de Zin.\n"
                      "Por eso un preset reemplaza a Rb1, y Zin es una aproximación."),
         .limpiaMarca = true, .linea = 2},
        {.control = C::Text5, .nombre = "Text5", .inicio = "20",
         .rotulo = "Label8", .caption = " Ec máx.             ( V )", .limite = Limite{0.000001, {}, 30},
         .pista = p::EcMax,
         .tema = temaEspanol("Ec(max)",
                      "En este cuadro UD, asigna el valor de tensión màxima que soporta el transistor entre Colector - Emisor, según "
                      "el Manual de Transistores.\n"
                      "Este cuadro toma el foco sólo cuando la tensión Colector - Emisor supera su valor;\n"
                      "en ese caso debe cambiar el tipo de transistor.\n"
                      "Es aconsejable tomar un valor un 20% menor que el máximo del manual."),
         .limpiaMarca = true, .linea = 5},
        {.control = C::Text6, .nombre = "Text6", .inicio = "100",
         .rotulo = "Label9", .caption = " Ic máx.            ( mA )", .limite = Limite{0.000001, {}, 100},
         .pista = p::IcMax,
         .tema = temaEspanol("Ic(max)",
                      "En este cuadro UD, asigna el valor de corriente màxima que soporta el transistor entre Colector - Emisor, "
                      "según el Manual de Transistores.\n"
                      "Cuando la corriente Colector - Emisor supera el 40 % de este valor debe cambiar el tipo de transistor.\n"
                      "Por encima del 40 % el diseño es totalmente inestable: Ico, S y Beta se vuelven impredecibles."),
         .limpiaMarca = true, .linea = 6},
        {.control = C::Text7, .nombre = "Text7", .inicio = ".6",
         .rotulo = "Tipo", .caption = " Si / Ge  ", .limite = Limite{0.2, 0.6, 0.2, true, 0.6},
         .pista = p::Vbe,
         .tema = temaEspanol("Si/Ge",
                      "En este cuadro UD, asigna el valor de tensión que corresponde al tipo de juntura del transistor, Silicio ó "
                      "Germanio"),
         .limpiaMarca = true, .linea = 7},
        {.control = C::Text14, .nombre = "Text14", .inicio = ".00883", .habilitada = false,
         .rotulo = "Label18", .caption = "Ein           ( V eficaz )",
         .pista = p::Ein,
         .tema = temaEspanol("Ein",
                      "En este cuadro UD, asigna el valor de la tensión de señal alterna (en valor eficaz) que entrega el "
                      "generador.\n"
                      "Si no tiene este dato, pulse ENTER\n"
                      " Algunas consideraciones: el generador debe tener una impedancia muy baja, pues la impedancia de entrada de "
                      "este circuito es muy baja.\n"
                      "Siempre hace falta Bootstrapping, y además un resistor de Emisor de 100 ohms que realimente por corriente y "
                      "mejore S, Zin y la distorsión."),
         .limpiaMarca = true, .linea = 14},
        {.control = C::Text15, .nombre = "Text15", .inicio = "", .visible = false,
         .tema = temaEspanol("Rg..",
                      "En este cuadro UD, asigna el valor de resistencia interna de generador (Rg).\n"
                      "El programa la compara con la Zin del circuito y le ofrece una Hoja de Análisis con los resultados posibles.\n"
                      " El valor debe ser asignado en Kohm\n"
                      "Haciendo Click sobre el icono del capacitor agrega o quita el Bootstrapping, para ver la diferencia en Zin."),
         .limpiaMarca = true, .linea = 15, .tipoLinea = T::CajaTardia},
        {.control = C::Text19, .nombre = "Text19", .inicio = "",
         .tema = temaEspanol("Rb1",
                      "En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de bias. Es "
                      "aconsejable un preset (resistor ajustable), para fijar la corriente de reposo QIc a los parámetros del "
                      "circuito.\n"
                      "No se usa un resistor fijo como el calculado porque el Beta del manual vale sólo a cierta temperatura y "
                      "corriente: hFE es impredecible y no se puede saber de antemano la corriente de base necesaria para la QIc "
                      "pedida.", "Form14"), .linea = 18, .tipoLinea = T::CajaTardia},
        // ---- the dead boxes of the stability frame ----
        {.control = C::Text1, .nombre = "Text1", .inicio = "S/uso", .habilitada = false, .rotulo = "Label1",
         .caption = "%/\\Qic               ( % )", .linea = 1},
        {.control = C::Text3, .nombre = "Text3", .inicio = "S/uso", .habilitada = false, .rotulo = "Label3",
         .caption = " T*                       ( *C )", .linea = 3},
        {.control = C::Text4, .nombre = "Text4", .inicio = "S/uso", .habilitada = false, .rotulo = "Label4",
         .caption = "/\\Vbe              ( mV )", .linea = 4},
        // ---- captions and results ----
        {.control = C::Label2, .nombre = "Label2", .inicio = "Eres                (Volts)", .linea = 19,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label10, .nombre = "Label10", .inicio = "RL( Kohm )", .linea = 20, .tipoLinea = T::RotuloVisible},
        {.control = C::Label19, .nombre = "Label19", .inicio = "Es(volts)=", .linea = 21, .tipoLinea = T::RotuloVisible},
        {.control = C::Label21, .nombre = "Label21", .inicio = "Label21", .visible = false, .linea = 22,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label22, .nombre = "Label22", .inicio = "Erl", .linea = 23, .tipoLinea = T::RotuloVisible},
        {.control = C::Label23, .nombre = "Label23", .inicio = "Eq", .linea = 24, .tipoLinea = T::RotuloVisible},
        {.control = C::Label24, .nombre = "Label24", .inicio = "RLw", .linea = 25, .tipoLinea = T::RotuloVisible},
        {.control = C::Label25, .nombre = "Label25", .inicio = "Zin del Generador", .visible = false, .linea = 26,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label32, .nombre = "Label32", .inicio = "", .visible = false, .linea = 27,
         .tipoLinea = T::RotuloVisible},
        // The instruction line: read back as it was saved, as every line is.
        {.control = C::Label33, .nombre = "Label33",
         .inicio = "\"Para que los valores de tensiones obtenidas se cumplan, ajuste el preset que reemplaza a Rb1 "
                   "hasta medir en el Colector la tensión Eq calculada.\"",
         .linea = 28, .tipoLinea = T::RotuloVisible},
        {.control = C::statu18, .nombre = "statu18", .inicio = "  Rlac", .visible = false},
        {.control = C::statu32, .nombre = "statu32", .inicio = "Cin", .linea = 29, .tipoLinea = T::RotuloVisible},
        {.control = C::statu33, .nombre = "statu33", .inicio = "Cco", .linea = 30, .tipoLinea = T::RotuloVisible},
        {.control = C::stas, .nombre = "stas", .inicio = "Cdp", .visible = false},
        // ---- the supply question ----
        {.control = C::Frame1, .nombre = "Frame1", .inicio = "Desea cambiar Fuente de Alimentacion?", .visible = false},
        {.control = C::Command1, .nombre = "Command1", .inicio = "Cambiar", .visible = false},
        {.control = C::Command2, .nombre = "Command2", .inicio = "Continuar", .visible = false},
        {.control = C::Shape2, .nombre = "Shape2", .visible = false},
        {.control = C::Shape5, .nombre = "Shape5", .visible = false},
        // ---- the decoupling network and the icons ----
        {.control = C::Picture4, .nombre = "Picture4", .visible = false},
        {.control = C::image2, .nombre = "image2", .visible = false},
        {.control = C::Image7, .nombre = "Image7"},
        {.control = C::Image8, .nombre = "Image8", .visible = false},
    });
    // The reference stays valid for the rest of the program, so callers may keep it rather than
    // call tabla() again.
    return t;
}

// Builds the sheet text from an Analisis in one of two ways. When hojaA is set, only Po is used
// and it is formatted as a whole number. Otherwise Po, Pg and Pin are each formatted with
// plat::Cuatro and passed to the long layout with the low-Zin sentence. The text depends only on
// its argument and the active language.
QString hojaAnalisis(const Analisis& a) {
    namespace h = realimentacion::hoja;
    // The short sheet ignores Pg and Pin entirely. Po is scaled by kMicro before plat::TextoEntero
    // turns it into a whole number, so Po must be stored in the unit that kMicro converts from.
    if (a.hojaA) return h::corta(plat::TextoEntero(a.Po * kMicro));
    // Built once, on the first call that reaches the long-sheet path. Its English wording is used
    // exactly as written. It becomes the last argument of h::larga.
    static const Texto menorZin{" La Zin de entrada es mas pequeña que la del generador, este necesitara suministrar "
                                "una potencia de :",
                                " The entrance Zin is too small that that of the generator,  he needed to give a "
                                "power of :"};
    // Po is scaled by kMicro, as in the short sheet, while Pg and Pin share kFactorPgPin. A change
    // to that factor moves the generator power and the input power together, and leaves Po
    // untouched.
    return h::larga(plat::Cuatro(a.Po * kMicro), plat::Cuatro(a.Pg * kFactorPgPin), plat::Cuatro(a.Pin * kFactorPgPin),
                    menorZin);
}

} // namespace form8
