/*
 * Holds the fixed texts of the stabilised voltage-feedback designer and the tables the framework
 * reads for it. The mensajes and rotulos are Spanish/English pairs, plus a few plain Spanish
 * strings, that the step runners write into labels, boxes and message boxes. tabla() describes
 * every control once: name, starting text, enabled and visible state, caption label, clamp, hint,
 * help topic and design-file line; lineasArchivo() is derived from it. The marker lists name the
 * boxes the framework marks at each stage or on a click, and nombresIconos() gives each icon its
 * caption pair and flag.
 */
#include "designers/form18/textos.h"

#include "platform/dialogos.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>

namespace form18 {

using C = Control;

using disenos::piezas::lineas;

namespace mensajes {
// Shown by the load-line step and by leaving the RL box when no RL is possible; both then return
// the student to the QIc box. Each Mensaje holds two Spanish/English pairs and one of plat's
// message-box style flags.
const Mensaje ErlBaja{{"Soluciones: De ser posible elevar valor de  QIc.",
                     "Solution: Of being possible to elevate value of QIc."},
                    {"Tensión de ERl mínima debe ser la mitad de Eopp...",
                     "Voltage of minimum ERl should be half of Eopp..."},
                    plat::vbCritical};
// Shown when salirFuente reports the supply too low on leaving the supply box. The student then
// stays in that box with the supply hint.
const Mensaje FuenteBaja{{"Cambiar el valor de fuente..! ", "To change the source value..! "},
                       {"    El valor de Es asignado no es posible...",
                        "    The value of Es assigned it is not possible..."},
                       plat::vbOKOnly};
// Shown on entering the Rb2 box when fuenteInsuficiente judges the stored Rb2. The supply box is
// then enabled and focused.
const Mensaje FuenteInsuficiente{{"La tensión de fuente no es suficiente, pruebe cambiarla...",
                                "The source voltage is not enough, prove to change it..."},
                               {"Error", "Error"},
                               plat::vbExclamation};
// Shown on entering the Rg box when entrarRg reports Eq above Ec max. The S box then shows DudaS
// and the focus goes to the Ec max box.
const Mensaje EqSuperaEcMax{{"El valor de tensión en ERl debe ser superior a Ecmáx...",
                           "The value of voltage in Eq should be superior to Ecmax..."},
                          {"El resultado NO es el esperado...", "The result is not the prospective one..."},
                          plat::vbExclamation};
} // namespace mensajes

namespace rotulos {
// TituloVentana and Filtro are language pairs, while CaptionDiseno is a single Spanish string.
// Filtro uses the description|pattern form and gives each language its own extension, RTE or FVS.
const Texto TituloVentana{"  Circuito Realimentado por Tensión Estable", "  Feedback  Voltage Circuits Stable"};
const char* const CaptionDiseno = "Circuito Realimentado por Tensión Estable";
const Texto Filtro{"Realimentado por Tensión Estable(*.RTE)|*.RTE", "Feedback Voltage Stable(*.FVS)|*.FVS"};
// The Rg caption pair. The table starts Label25 hidden with the Spanish text, and entering the
// generator box shows it.
const Texto Label25{"Rg del Generador (kohms)", "Rg Generator (kohm)"};
// Written into Label27 each time the generator box is entered, together with showing Shape2 and
// the three lines; pasos.cpp takes its text with rotulos::Label27().
const Texto Label27{"Al variar el valor de Rb2 cambiara la corriente QIc. Pruebe valores",
                    "If varied Rb2 changed quiescent current"};
// Label29 shows this only while entrarRg reports the obtained QIc out of tolerance; otherwise the
// label is hidden.
const Texto Label29{"El valor de QIc es distinto al calculado...", "It's not QIc value..."};
// Label32 first holds r'e from the load line. Entering the Rb1 box gives it this caption, and the
// Spanish report prints it beside Text18 with " K ".
const char* const Label32Rb2 = "Rb2(Kohm)=";
// Label10's caption once the load line proposes an RL; the table starts it as "RL( Kohm )".
const char* const Label10RL = "RL (Kohm)";
// Replaces the number in the S box (Text10) when Eq exceeds Ec max, so that box no longer holds a
// value.
const char* const DudaS = "..?";
// The note for the long analysis sheet, used only when the analysis result is not hojaCorta.
const Texto MenorZin{" La Zin de entrada es mas pequeña que la del generador, este necesitará suministrar una potencia "
                     "de :",
                     " The entrance Zin is too small that that of the generator,  he needed to give a power of :"};
// The designer's help text, a Spanish/English pair. Its lines are split by \n inside the literals,
// unlike the field topics in the table, which are built with lineas().
const Texto AyudaCaja{
    "Realimentado por Tensión\n"
    "Estabilizado por Base\n"
    "\n"
    "Que hay para hacer...?\n"
    "\n"
    "Todo lo dicho para el circuito Realimentado por Tensión simple vale también para este circuito "
    "estabilizado, salvo el criterio con que se asigna la tensión de la Fuente de Alimentación.\n"
    "\n"
    "En el circuito simple el sobrante de tensión de la fuente se llevaba a RL. En este diseño el sobrante se "
    "asigna a la tensión Colector - Emisor Eq, ya que cualquier exceso de corriente se drena a masa por Rb2.\n"
    "\n"
    "Para saber más, lea la ayuda del circuito Realimentado por Tensión simple: allí están las fórmulas de la "
    "ganancia, de la impedancia de entrada y de los capacitores, que valen también aquí.\n"
    "\n"
    "Fin de la Ayuda y comentarios.",
    "Feedback for Voltage\n"
    "Stabilized by Base\n"
    "\n"
    "That it is necessary to make...?\n"
    "\n"
    "Everything said for the simple voltage-feedback circuit also holds for this stabilised circuit, except the "
    "criterion for assigning the supply voltage.\n"
    "\n"
    "In the simple circuit the surplus of the supply voltage went to RL. In this design the surplus is given to "
    "the collector - emitter voltage Eq, since any excess current is drained to ground through Rb2.\n"
    "\n"
    "To learn more, read the help of the simple voltage-feedback circuit: the formulas of the gain, of the input "
    "impedance and of the capacitors given there hold here too.\n"
    "\n"
    "End of Help and comments."};
} // namespace rotulos

// ---------------------------------------------------------------- the control table

const disenos::Tabla<Control>& tabla() {
    using disenos::Limite;
    using T = disenos::LineaArchivo::Tipo;
    namespace p = realimentacion::pistas;
    // The boxes with a topic first, in the order the field help looks for
    // the marked one; then the other boxes, the labels and the rest.
    static const disenos::Tabla<Control> t({
        {.control = C::Text8,
         .nombre = "Text8",
         .inicio = "1",
         .habilitada = false,
         .rotulo = "Label12",
         .caption = " QIc                  ( mA )",
         .limite = Limite{0.01, {}, 0.01, true},
         .pista = p::QIc,
         .tema = disenos::Tema{{" QIc...", ""},
                               {lineas({
                    " Asigne la corriente a la que fue probado el transistor según el Manual de Transistores; si "
                    "luego no alcanza para alimentar la carga RLw de los parámetros del circuito, súbala. Asigne la"
                    " menor corriente posible, pues el Beta (HFE y hFE) cambia mucho al crecer QIc, y cuanto más "
                    "corriente circula entre Colector y Emisor, menor es la impedancia de entrada del circuito.",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 8},
        {.control = C::Text14,
         .nombre = "Text14",
         .inicio = ".00883",
         .habilitada = false,
         .rotulo = "Label18",
         .caption = "Ein           ( V eficaz )",
         .pista = p::Ein,
         .tema = disenos::Tema{{"Ein", ""},
                               {lineas({
                    "En este cuadro UD, asigna el valor de la tensión de señal alterna (en valor eficaz) que le "
                    "provee un equipo o generador el cual Ud. quiere amplificar",
                    "Si no tiene este dato, pulse ENTER",
                    " Algunas consideraciones: ",
                    "El generador que nos suministre la señal deberá tener muy baja impedancia, pues la resistencia"
                    " de entrada a la corriente alterna de este circuito es muy baja; por eso siempre hará falta el"
                    " Bootstrapping, con un resistor de Emisor de 100 ohms como realimentación de corriente, que "
                    "mejora la estabilidad S, la impedancia de entrada Zin y la distorsión.",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 14},
        {.control = C::Text9,
         .nombre = "Text9",
         .inicio = "4",
         .habilitada = false,
         .rotulo = "Label13",
         .caption = " RLw          ( Kohms )",
         .limite = Limite{1, {}, 1, true},
         .pista = p::RLw,
         .tema = disenos::Tema{{" RLw..", ""},
                               {lineas({
                    " En este cuadro UD, puede asignar un valor de resistencia de carga (RLw). Esta resistencia en "
                    "Ohms representa la impedancia de entrada de una etapa amplificadora posterior ó un Relee ó un "
                    "L.E.D. ó un motor.",
                    " No colocar un valor menor o mayor al pedido: el programa calcula la corriente de reposo QIc "
                    "necesaria, y con cargas menores a 1 Kohms el diseño puede no ser posible, pues el transistor "
                    "debería entregar más del 40% de la corriente máxima que permite el fabricante.",
                    " Otro problema es que baja mucho el valor del Beta como así también aumenta la corriente de "
                    "pérdida Colector-Base (Ico) lo cual hace que los resultados obtenidos no serian los esperados."
                    " ",
                    " Los ejercicios propuestos en el icono 'Editor de Informes' tratan de demostrar esta "
                    "situación.",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 9},
        {.control = C::Text10,
         .nombre = "Text10",
         .inicio = "16.6",
         .habilitada = false,
         .rotulo = "Label14",
         .caption = " S",
         .limite = Limite{1, 200, 1, true},
         .pista = Texto{" El valor de estabilidad (S) se asigna entre 1 a 10 y fijará el valor del resistor Rb1.",
                     "The value of stability (S) it is assigned among 1 at 10 and it will fix the value of the "
                     "resistor Rb1."},
         .tema = disenos::Tema{{" S...", ""},
                               {lineas({
                    " En este cuadro UD, puede asignar un valor  de estabilidad (S). S es un número sin unidad que "
                    "indica cuánta corriente continua de polarización y cuánta corriente de señal alterna se drenan"
                    " a masa; con valores cercanos a 10 el circuito es muy estable, pero su impedancia de entrada "
                    "es muy baja.",
                    "Puedo colocar valores de hasta 200, obteniendo buenas Zin, pero muy inestables a los cambios "
                    "de temperatura y variaciones de señal de entrada.",
                    "Es el criterio del diseñador el que decidira esta situacion",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 10},
        {.control = C::Text11,
         .nombre = "Text11",
         .inicio = "100",
         .habilitada = false,
         .rotulo = "Label15",
         .caption = " Vg",
         .limite = Limite{10, {}, 10, true},
         .pista = p::Vg,
         .tema = disenos::Tema{{" Vg", ""},
                               {lineas({
                    " En este cuadro UD, puede asignar un valor  de ganancia en tensión(Vg). Vg es un número sin "
                    "unidad: la relación entre la señal de salida Eopp que necesita la etapa siguiente o la carga y"
                    " la tensión que entrega el generador (por ejemplo, un micrófono).",
                    "     Vg = Eopp/Ein. ",
                    "Podemos colocar cualquier valor?, seguramente que no pues este valor, Vg, està también "
                    "condicionado por la relación entre la carga a la corriente alterna y el valor del resistor de "
                    "Emisor ",
                    "     Vg = RLac / r'e ",
                    " Para valores que superen a 100 tendremos muchos inconvenientes en el diseño. Trate de "
                    "resolver los problemas que le propone el ' Editor de Informes' para entender mejor esta "
                    "circunstancia. De necesitar un amplificador con ganancias superiores deberá recurrir a dos "
                    "etapas en cascáda.",
                    " de no poseer este dato pulse Enter..",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 11},
        {.control = C::Text17,
         .nombre = "Text17",
         .pista = p::RL,
         .tema = disenos::Tema{{" más sobre RL..", ""},
                               {lineas({
                    " En este cuadro UD, puede asignar un valor de resistor de Colector (RL). Esta resistencia (en "
                    "Kohms), juntamente con la resistencia de carga (RLw), es en donde se desarrollarâ la potencia "
                    "suministrada por el transistor, es decir el voltaje pico a pico (Eopp) y la corriente de la "
                    "señal.",
                    " El cálculo de este resistor resulta de la formula:  ",
                    " RL = (RLw x RLac) / (Rlw - RLac) ",
                    " RLw = es un valor fijo de carga ",
                    " RLac = Vg x Res ",
                    " Res (resistor de emisor) está determinado por la estabilidad a cierta temperatura ",
                    " Vg es la ganancia deseada, es decir cuanto más grande es Vg, más grande es RLac; entonces si "
                    "observamos la formula de RL, veremos que RLac puede ser mas grande que RLw y entonces el "
                    "resultado seria una RL negativa:  ",
                    " Ejemplo: RLw = 10 K y RLac = 20 K entonces:",
                    " RL = (20 x 10) / (20 -10) ",
                    " RL = (200 / -10) = -20 K",
                    "..emtonces?? ",
                                }),
                                QString()}, "Form14"},
         .limpiaMarca = true,
         .linea = 17,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text12,
         .nombre = "Text12",
         .inicio = "20",
         .rotulo = "Label16",
         .caption = " Fo                     ( Hz )",
         .limite = Limite{0.000001, {}, 20, false},
         .pista = p::Fo,
         .tema = disenos::Tema{{" fo...", ""},
                               {lineas({
                    " En este cuadro UD, asigna un valor de frecuencia a la cuál la señal del generador diminuye un"
                    " 10 % respecto de la señal que se desarrolla en la impedancia de entrada (Zin).",
                    " Esta frecuencia es la menor requerida (por lo general 20 hertz para un preamplificador de "
                    "audio) y con ella se calcula el capacitor de acoplamiento 'Ccin' entre el generador y la red "
                    "Rb1 - Rb2.",
                    " La misma frecuencia (fo) se utiliza para calcular el capacitor de salida 'Cout' acorde a la "
                    "formula: ",
                    "  Cout = 1 / (2 x ¶ x fo x 0.1 x Rlw )",
                    " Asi los valores de capacitores Cin y Cout fijan la frecuencia menor a la cual trabajará "
                    "nuestro circuito.",
                    " Desde el punto de vista práctico el valor de 'fo' no puede ser muy pequeño pues se "
                    "agrandarian excesivamente estos capacitores",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 12},
        {.control = C::Text13,
         .nombre = "Text13",
         .inicio = "2.5",
         .habilitada = false,
         .rotulo = "Label17",
         .caption = " Eopp             ( Vpp )",
         .limite = Limite{0.001, {}, 0.001, true},
         .pista = p::Vg,
         .tema = disenos::Tema{{" Eopp..", ""},
                               {lineas({
                    " En este cuadro UD, asigna el valor de tensión  alterna  que deberá manejar la carga (RLw) a "
                    "la salida del amplificador. Supongamos que ud. no tiene este valor, entonces simplemente pulsa"
                    " ENTER y asigna el valor de tensión eficaz (Ein) en el cuadro correspondiente ",
                    " Revisamos los componentes de la fórmula de ganancia..?",
                    " Vg = Eopp / Einpp",
                    " Vg :      Relación de ganancia ",
                    " Eopp:   Tensión de salida en valor pico-pico",
                    " Einpp:   Tensión de entrada en valor pico-pico ",
                    "  Porqué utilizamos valores pico-pico en lugar de utilizar valor eficaz a la salida? ",
                    "  Porque con este dáto cálculamos la tensión continua Colector - Emisor ",
                    "    Eq(min) = Eopp X 0.66 ",
                    "  Eq(min) es la mínima tensión continua necesaria para 'sostener' a la onda de alterna en todo"
                    " su período, observar que a diferencia del circuito 'Realimentado por Corriente', la tension "
                    "en Eq puede ser menor a Eopp",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 13},
        {.control = C::Text2,
         .nombre = "Text2",
         .inicio = "100",
         .habilitada = false,
         .rotulo = "Label7",
         .caption = " Beta                (hFE)",
         .limite = Limite{0.000001, {}, 100, false},
         .pista = Texto{" Si utiliza transistor BC548 es aconsejable un valor de Beta = 80 ",
                     " If it uses transistor BC548 it is advisable a value of Beta = 80"},
         .tema = disenos::Tema{{"Beta...", ""},
                               {lineas({
                    " En este cuadro UD, asigna el valor de Beta (a la corriente continua y a la alterna), que "
                    "corresponde al transistor empleado, cuyo dato extraé del Manual de Transistores.",
                    "  El valor por Ud. medido (en un medidor de hFE) ó el extraido del manual que escribirâ en "
                    "este cuadro de texto, es un valor relativo y aproximado, pues la relación entre la corriente "
                    "de Colector y la corriente de Base (Beta), una ves que etâ en funcionamiento el circuito, "
                    "depende de:",
                    " La corriente de reposo que ajustemos el equipo (QIc)y de la temperatura de trabajo del "
                    "circuito",
                    "Esto afecta a nuestras predicciones en el câlculo para corriente continua (Rb1) y también para"
                    " el câlculo de la impedancia de entrada (Zin). ",
                    " Por ello al momento del ajuste usamos un 'Preset' reemplazando a Rb1, (ajuste en continua) y "
                    "la 'Zin' es absolutamente por aproximación",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 2},
        {.control = C::Text5,
         .nombre = "Text5",
         .inicio = "20",
         .rotulo = "Label8",
         .caption = " Ec máx.             ( V )",
         .limite = Limite{.minimo = 0.000001, .reemplazo = 30, .alEnter = true},
         .pista = p::EcMax,
         .tema = disenos::Tema{{"Ec(max)", ""},
                               {lineas({
                    " En este cuadro UD, asigna el valor de tensión màxima que soporta el transistor entre Colector"
                    " - Emisor, tomado de los paràmetros del transistor que provee el Manual de Transistores.",
                    " Este cuadro toma el foco solo cuando la tensón Colector - Emisor excede el valor colocado en "
                    "este cuadro. ",
                    "Para este caso deberà cambiar el tipo de transistor.",
                    "Es acosejable que este valor este un 20% por debajo del valor máximo que figura en las "
                    "caracteristicas del Manual de Transistores",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 5},
        {.control = C::Text6,
         .nombre = "Text6",
         .inicio = "100",
         .rotulo = "Label9",
         .caption = " Ic máx.            ( mA )",
         .limite = Limite{0.000001, {}, 100, false},
         .pista = p::IcMax,
         .tema = disenos::Tema{{"Ic(max)", ""},
                               {lineas({
                    " En este cuadro UD, asigna el valor de corriente màxima que soporta el transistor entre "
                    "Colector - Emisor, tomado de los paràmetros del transistor que provee el Manual de "
                    "Transistores.",
                    "  Cuando la corriente Colector - Emisor excede el 40 % del valor colocado en este cuadro "
                    "entonces deberà cambiar el tipo de transistor. ",
                    " Considera el autor que valores superiores al 40 % de la màxima corriente soportada por el "
                    "transistor hace un diseño totalmente inestable, pues entran a jugar otros factores como la "
                    "pérdida de corriente Colector - Base (Ico), estabilidad (S) y beta (B) totalmente "
                    "impredecible.",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 6},
        {.control = C::Text7,
         .nombre = "Text7",
         .inicio = ".6",
         .rotulo = "Tipo",
         .caption = "      Si / Ge  ",
         .limite = Limite{.minimo = 0.2, .maximo = 0.6, .reemplazo = 0.2, .escribeSiempre = true,
                          .reemplazoAlto = 0.6},
         .pista = p::Vbe,
         .tema = disenos::Tema{{"Si/Ge", ""},
                               {lineas({
                    " En este cuadro UD, asigna el valor de tensión que corresponde al tipo de juntura del "
                    "transistor, Silicio ó Germanio",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 7},
        {.control = C::Text18,
         .nombre = "Text18",
         .visible = false,
         .habilitada = false,
         .limite = Limite{.minimo = 0, .reemplazo = 0.001, .minimoIncluido = true},
         .tema = disenos::Tema{{"Rb2", ""},
                               {lineas({
                    "En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de "
                    "bias, juntamente con Rb1. Para este tipo de configuración y pretendiendo tener una estabilidad"
                    " de 10, Rb2 es 10 veces menor que  el valor del resistor de Rb1.",
                    "Es conveniente colocar un 'Preset' para poder asi controlar la corriente de Colector del "
                    "Transistor,(QIc). De esta manera NO es necesario que Rb1 sea un 'Preset' , utilizando alli un "
                    "resistor fijo. ",
                    " Cuanto màs pequeño es el valor de Rb2, mas grande es la estabilidad 'S',porque en continua ó "
                    "alterna 'drena' mucha corriente a masa, obtenemos así un circuito estable pero con mucho "
                    "consumo de potencia del generador de señal que excíta a nuestro pre-amplificador, (baja "
                    "impedancia de entrada)",
                    " Es aquí donde entra en juego el criterio del diseñador",
                                }),
                                QString()}, "Form14"},
         .limpiaMarca = true,
         .linea = 18,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text19,
         .nombre = "Text19",
         .habilitada = false,
         .limite = Limite{1, {}, 1, false},
         .tema = disenos::Tema{{"Rb1", ""},
                               {lineas({
                    "En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de "
                    "bias, juntamente con Rb2. En esta configuración es aconsejable un 'Preset' o resistor "
                    "ajustable, para llevar la corriente de reposo Qic a la de los parámetros del circuito.",
                    " ¿Por qué no colocamos un resistor fijo tal cual nos brindan las formulas de cálculo? Porque "
                    "el cálculo toma el Beta del Manual de Transistores, válido sólo a ciertas temperaturas y "
                    "corrientes de Colector, que en el circuito cambian: el hFE es impredecible y no se puede saber"
                    " de antemano la corriente de Base que dará la QIc pedida.",
                                }),
                                QString()}, "Form14"},
         .linea = 19,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text15,
         .nombre = "Text15",
         .visible = false,
         .limite = Limite{.minimo = 0.001, .reemplazo = 0.001, .escribeSiempre = true, .alEnter = true},
         .tema = disenos::Tema{{"Rg..", ""},
                               {lineas({
                    "En este cuadro UD, asigna el valor de resistencia interna de generador ",
                    "el programa la compara con la impedancia de entrada del circuito (Zin) y brinda una hoja de "
                    "analisis con posibles resultados y posibilidades.",
                    " El valor debe ser asignado en Kohm",
                    " Pulsando sobre el Icono del capacitor puede hacer ó quitar el Bootstrapping para asi ver la "
                    "diferencia de impedancia de entrada (Zin)",
                                }),
                                QString()}},
         .limpiaMarca = true,
         .linea = 15,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text16,
         .nombre = "Text16",
         .inicio = "       Es",
         .limpiaMarca = true,
         .linea = 16,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text1,
         .nombre = "Text1",
         .inicio = "S/uso",
         .habilitada = false,
         .rotulo = "Label1",
         .caption = "%/\\Qic               ( % )",
         .linea = 1},
        {.control = C::Text3,
         .nombre = "Text3",
         .inicio = "S/uso",
         .habilitada = false,
         .rotulo = "Label3",
         .caption = " T*                       ( *C )",
         .linea = 3},
        {.control = C::Text4,
         .nombre = "Text4",
         .inicio = "S/uso",
         .habilitada = false,
         .rotulo = "Label4",
         .caption = "/\\Vbe               ( mV )",
         .limpiaMarca = true,
         .linea = 4},
        {.control = C::Label10,
         .nombre = "Label10",
         .inicio = "RL( Kohm )",
         .linea = 21,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label19,
         .nombre = "Label19",
         .inicio = "Es(volts)=",
         .linea = 22,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label20,
         .nombre = "Label20",
         .inicio = "Rb1( Kohm ) ="},
        {.control = C::Label25,
         .nombre = "Label25",
         .inicio = "Rg del Generador (kohms)",
         .visible = false,
         .linea = 27,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label32,
         .nombre = "Label32",
         .visible = false,
         .linea = 29,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label2,
         .nombre = "Label2",
         .inicio = "Eres                (Volts)",
         .linea = 20,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label21,
         .nombre = "Label21",
         .inicio = "Zin",
         .visible = false,
         .linea = 23,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label22,
         .nombre = "Label22",
         .inicio = "Erl",
         .linea = 24,
         .tipoLinea = T::Rotulo},
        {.control = C::Label23,
         .nombre = "Label23",
         .inicio = "Eq",
         .linea = 25,
         .tipoLinea = T::Rotulo},
        {.control = C::Label24,
         .nombre = "Label24",
         .inicio = "RLw",
         .linea = 26,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label26,
         .nombre = "Label26",
         .visible = false,
         .linea = 28,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label27,
         .nombre = "Label27",
         .visible = false},
        {.control = C::Label29,
         .nombre = "Label29",
         .visible = false},
        {.control = C::statu18,
         .nombre = "statu18",
         .visible = false},
        {.control = C::statu32,
         .nombre = "statu32",
         .inicio = "Cin",
         .linea = 31,
         .tipoLinea = T::RotuloVisible},
        {.control = C::statu33,
         .nombre = "statu33",
         .inicio = "Cco",
         .linea = 32,
         .tipoLinea = T::RotuloVisible},
        {.control = C::stas,
         .nombre = "stas",
         .inicio = "Cdp",
         .visible = false},
        {.control = C::Label28,
         .nombre = "Label28"},
        {.control = C::Label33,
         .nombre = "Label33",
         .linea = 30,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Text22,
         .nombre = "Text22",
         .visible = false,
         .limpiaMarca = true},
        {.control = C::Text23,
         .nombre = "Text23",
         .visible = false,
         .limpiaMarca = true},
        {.control = C::Frame1,
         .nombre = "Frame1",
         .visible = false},
        {.control = C::Command1,
         .nombre = "Command1",
         .visible = false},
        {.control = C::Command2,
         .nombre = "Command2",
         .visible = false},
        {.control = C::Shape5,
         .nombre = "Shape5",
         .visible = false},
        {.control = C::Shape6,
         .nombre = "Shape6",
         .visible = false},
        {.control = C::Shape2,
         .nombre = "Shape2",
         .visible = false},
        {.control = C::Line1,
         .nombre = "Line1",
         .visible = false},
        {.control = C::Line2,
         .nombre = "Line2",
         .visible = false},
        {.control = C::Line3,
         .nombre = "Line3",
         .visible = false},
        {.control = C::Picture4,
         .nombre = "Picture4",
         .visible = false},
        {.control = C::image2,
         .nombre = "image2",
         .visible = false},
        {.control = C::Image8,
         .nombre = "Image8",
         .visible = false},
        {.control = C::Image1,
         .nombre = "Image1"},
        {.control = C::Image3,
         .nombre = "Image3"},
        {.control = C::Image4,
         .nombre = "Image4",
         .visible = false},
        {.control = C::Image5,
         .nombre = "Image5"},
        {.control = C::Image6,
         .nombre = "Image6"},
        {.control = C::Image7,
         .nombre = "Image7"},
        {.control = C::Image34,
         .nombre = "Image34",
         .visible = false},
        {.control = C::Image35,
         .nombre = "Image35"},
    });
    // t is a function-local static, so the table is built on the first call and every caller
    // shares it; entrar in pasos.cpp reads hints with tabla().pista(caja). The five late boxes RL,
    // Rb2, Rb1, Rg and Es are typed CajaTardia. Most listed labels are RotuloVisible, while
    // Label22 and Label23, which hold ERl and Eq, are Rotulo. Entries such as Label20, Label27,
    // Label29 and the shapes set no linea.
    return t;
}

// Returns true for Ec max, Ic max, Vbe, QIc, RLw and Fo (Text5, 6, 7, 8, 9 and 12). Every other
// control gives false, including the other boxes that have topics.
bool limpiaAntesDeTema(Control caja) {
    switch (caja) {
    case C::Text5: case C::Text6: case C::Text7: case C::Text8: case C::Text9: case C::Text12: return true;
    default: return false;
    }
}

const std::vector<disenos::LineaArchivo>& lineasArchivo() {
    // Derived from tabla() on the first call and kept. Changing a .linea or .tipoLinea in the
    // table changes these lines with it.
    static const std::vector<disenos::LineaArchivo> t = tabla().lineasArchivo();
    return t;
}

// ---------------------------------------------------------------- markers

const std::vector<Control>& marcasPaso() {
    // The fourteen boxes Text2 and Text5 to Text17, without Rb2 (Text18) or Rb1 (Text19).
    // marcasBase holds the same set in control order.
    static const std::vector<Control> t = {C::Text7,  C::Text6,  C::Text2,  C::Text5,  C::Text15, C::Text16, C::Text8,
                                           C::Text9,  C::Text11, C::Text12, C::Text17, C::Text13, C::Text14, C::Text10};
    return t;
}

const std::vector<Control>& marcasPasoTardio() {
    // marcasPaso with Rb1 put first and Rb2 placed right after RL, sixteen controls in all.
    static const std::vector<Control> t = {C::Text19, C::Text7,  C::Text6,  C::Text2,  C::Text5,  C::Text15,
                                           C::Text16, C::Text8,  C::Text9,  C::Text11, C::Text12, C::Text17,
                                           C::Text18, C::Text13, C::Text14, C::Text10};
    return t;
}

const std::vector<Control>& marcasPasoRb1() {
    // marcasPaso with Rb1 placed right after RL, fifteen controls, still without Rb2.
    static const std::vector<Control> t = {C::Text7,  C::Text6,  C::Text2,  C::Text5,  C::Text15,
                                           C::Text16, C::Text8,  C::Text9,  C::Text11, C::Text12,
                                           C::Text17, C::Text19, C::Text13, C::Text14, C::Text10};
    return t;
}

const std::vector<Control>& marcasBase() {
    // The same fourteen controls as marcasPaso, in control order; marcasClic starts from this
    // list.
    static const std::vector<Control> t = {C::Text2,  C::Text5,  C::Text6,  C::Text7,  C::Text8,  C::Text9,  C::Text10,
                                           C::Text11, C::Text12, C::Text13, C::Text14, C::Text15, C::Text16, C::Text17};
    return t;
}

// Returns a new vector at each call, so the caller may change it without touching the static
// lists.
std::vector<Control> marcasClic(Control caja) {
    std::vector<Control> t;
    switch (caja) {
    // Beta, Ec max, S, Vg, Fo, Eopp and Ein take the base list.
    case C::Text2: case C::Text5: case C::Text10: case C::Text11: case C::Text12: case C::Text13: case C::Text14:
        t = marcasBase();
        break;
    case C::Text15: case C::Text17: case C::Text18:
        // Rg, RL and Rb2 add Rb2 and Rb1 to it. For example, a click on Rb2 gives 14 + 2 = 16
        // controls, and 15 once the box itself is removed.
        t = marcasBase();
        t.push_back(C::Text18);
        t.push_back(C::Text19);
        break;
    // Rb1 takes the base list as it is. Rb1 is not in that list, so the removal below leaves all
    // 14 controls.
    case C::Text19: t = marcasBase(); break;
    // Ic max, Vbe, QIc, RLw, Es and every control that is not in the listed cases get an empty
    // list.
    default: return {};
    }
    // The clicked box is removed wherever it appears, so it never marks itself; for example, a
    // click on S (Text10) gives 13 controls.
    t.erase(std::remove(t.begin(), t.end(), caja), t.end());
    return t;
}

// ---------------------------------------------------------------- icons

const std::vector<NombreIcono>& nombresIconos() {
    // Caption pairs of the icons, in the order listed. image2 and Image8 share one caption, and
    // image2 is the only entry with false in the last field.
    static const std::vector<NombreIcono> t = {
        {C::Image3, {"  Clonar Circuitos ", "  Clon Circuts... "}, true},
        {C::Image4, {"  Clonar Circuito ", "  Clon Circuits "}, true},
        {C::Image5, {"  Calculadora", "  Calculator "}, true},
        {C::Image6, {"  Editor de Textos ", "  Text Editor "}, true},
        {C::Image7, {"  Editor de Informes ", "  Report Edit"}, true},
        {C::image2, {"  Desacople ", "  Bootstrapping "}, false},
        {C::Image8, {"  Desacople ", "  Bootstrapping "}, true},
        {C::Image35, {"  Ayuda..? ", "  Help..? "}, true},
        {C::Image34, {"  Quitar Ayuda ", "  Help Off "}, true},
    };
    return t;
}

} // namespace form18
