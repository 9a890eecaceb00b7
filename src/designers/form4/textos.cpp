/*
 * Holds the common-base designer's fixed data and the small lookups over it. control and caja
 * translate between the Caja enum and the window's Control ids. The mensajes, notas, hoja and
 * rotulos namespaces hold bilingual texts, each a Spanish then an English version. tabla builds,
 * on its first call, one row per control with its start text, limits, hint, help topic and
 * design-file line. marcasAlEntrar and marcasAlClic pick the field markers that entering or
 * clicking a box writes, and textosRaton lists which image puts which text into which label.
 */
#include "designers/form4/textos.h"

#include "designers/form4/pasos.h"
#include "platform/estilos.h"

namespace form4 {

namespace {
using C = Control;
}

// Maps each of the nineteen Caja values to the Control of the same name. The cases follow the
// enum's declaration order, not the boxes' numbers: Text13 comes before Text11, and Text2 comes
// after Text10.
Control control(Caja c) {
    switch (c) {
    case Caja::Text1: return C::Text1;
    case Caja::Text3: return C::Text3;
    case Caja::Text4: return C::Text4;
    case Caja::Text8: return C::Text8;
    case Caja::Text9: return C::Text9;
    case Caja::Text13: return C::Text13;
    case Caja::Text11: return C::Text11;
    case Caja::Text14: return C::Text14;
    case Caja::Text10: return C::Text10;
    case Caja::Text2: return C::Text2;
    case Caja::Text12: return C::Text12;
    case Caja::Text5: return C::Text5;
    case Caja::Text6: return C::Text6;
    case Caja::Text7: return C::Text7;
    case Caja::Text18: return C::Text18;
    case Caja::Text20: return C::Text20;
    case Caja::Text15: return C::Text15;
    case Caja::Text16: return C::Text16;
    case Caja::Text17: return C::Text17;
    }
    // Reached only for a Caja value that none of the cases names, such as an integer cast into the
    // enum. Such a value falls back to Text1, so the result is always a valid Control.
    return C::Text1;
}

// Reverse of control: it tries every enum value in turn and returns the first one that maps to c.
// The search can take up to nineteen steps, and it sees every box only if Caja's values run
// consecutively from zero with Text17 last.
std::optional<Caja> caja(Control c) {
    for (int i = 0; i <= static_cast<int>(Caja::Text17); ++i)
        if (control(static_cast<Caja>(i)) == c) return static_cast<Caja>(i);
    // Text22, Text23, labels and images have no Caja, so a caller gets an empty optional for them
    // rather than a box.
    return std::nullopt;
}

namespace mensajes {
// Each Mensaje holds a Spanish and English body, a Spanish and English title, and a style. The
// style here is the platform's critical icon alone; the other messages add a button set to an
// icon, as in plat::vbYesNo + plat::vbCritical.
const Mensaje EcMaxSuperada{
    {"La tensión ' Eopp ', no debe superar la máxima que soporta el transistor.",
     "The voltage ' Eopp ' doesn't should it overcomes the maxim that supports the transistor."},
    {"Criterio de diseño...", "Design approach..."},
    plat::vbCritical};
// Only this message pairs its text with the exclamation icon; every other message uses the
// critical or question icon.
const Mensaje FuenteInsuficiente{
    {"Al ser el valor de Fuente de Alimentación menor a la mínima necesaria, se produciran recortes de la señal...",
     "The value of Source Voltage is smaller to the minimum one necessary, cuttings of the sign will take place..."},
    {"El diseño NO cumplira con las especificaciones circuitales...",
     "The design won't fulfill the specifications circuitales..."},
    plat::vbExclamation};
// Yes/No with the critical icon. NoInsista below has the same buttons and icon, so a caller can
// tell the two apart only by their text.
const Mensaje CorrienteBaja{
    {"La corriente asignada QIc es baja, debera  elevarla aunque obtenga  menos impedancia  de entrada...",
     "The assigned current QIc is low, it will elevate it although obtains less entrance impedance..."},
    {"Es aconsejable elevar la corriente QIc", "it is advisable to elevate the current QIc"},
    plat::vbYesNo + plat::vbCritical};
const Mensaje NoInsista{{"Lo siento, la corriente asignada QIc es demasiado baja, debera  elevarla ...",
                         "Sorry, the assigned current QIc is too low, it will elevate it..."},
                        {"No insista...", "You doesn't insist..."},
                        plat::vbYesNo + plat::vbCritical};
// The only question-style message. Its body asks the user to pick between Yes and No, so a caller
// has to act on the button the user pressed.
const Mensaje ErlMenor{{"En tiempo de diseño, la pequeña Vg asignada hace una ERL de insuficiente valor Continua..? "
                        "(Si)   Cambia Vg ...(No)",
                        "In time of design, the litlle Vg asignated make a small ERL Continue..? (Yes)   Change Vg "
                        "...(No)"},
                       {"    Voltaje ERL es menor a 1/2 Eopp ...", "    Voltage ERL is less to 1/2 Eopp ..."},
                       plat::vbYesNo + plat::vbQuestion};
// OK only, so a caller gets no choice back from this message, unlike the Yes/No ones above.
const Mensaje ClicEin{{"Debe tener lleno los casilleros de Vg y Eopp...", "Should have full the textbox of Vg and Eopp..."},
                      {"Error", "Error"},
                      plat::vbOKOnly + plat::vbCritical};
} // namespace mensajes

namespace notas {
// Short notes, Spanish first and English second, with no title or style. Several end in "..." to
// invite typing. TensionDisponible's English text ends in ". .", so English and Spanish do not
// match character for character.
const Texto ValorComercialRes{"Coloque valor comercial...", "Put normalized value..."};
const Texto Estabilidad{"Tensión de estabilidad:", "Voltage  of stability:"};
// FuenteMinima and VoltsFuente carry their own padding spaces, so whatever joins them needs no
// added separator.
const Texto FuenteMinima{"Tensión min. de fuente:", "Source voltage min.: "};
const Texto VoltsFuente{"   Volts", "   V"};
const Texto TensionDisponible{"Coloque tensión disponible...", "Place available voltage.. ."};
// The leading spaces and unit are part of both versions, so the text can follow a number written
// just before it.
const Texto RLComercial{"  Kohm, coloque valor comercial...", "  Kohm, put normalized value..."};
const Texto ValorComercialRb2{"Coloque un valor comercial.", "Put normalized value..."};
const Texto PresetRb1{"Coloque valores al 'Preset'y pulse Enter...", "Assign  values to the  'Preset' and push Enter..."};
// The two hints start with a space in both languages, like the sheet texts below, so they keep a
// gap from any text joined in front of them.
const Texto PistaRb1Hoja{" Intente llevar la señal que entra por emisor hacia el capacitor de entrada...",
                         " Drag drop the signal emmiter to the entrance capacitor..."};
const Texto PistaAnalisis{" Haga CLICK sobre el cuadro superior para obtener el Análisis del Circuito.",
                          " Make CLICK over Box up to see ' Leaf of Analysis '."};
const Texto PistaVolver{" Haga click sobre el boton de Hoja de Análisis, para volver al circuito...",
                        " Make Click over botton  ' Leaf of Analysis ', to return at the circuit..."};
} // namespace notas

namespace hoja {
// Lines of the analysis and comparison sheets. B-prefixed texts belong to the common-base panel
// and E-prefixed ones to the emitter-bypass panel, as B1 and E1 title them. Generador and B4
// differ only in the accent of "deberá".
const Texto Generador{"El generador debera suministrar una potencia de :", "The generator will give a power-out: "};
const Texto Adaptador{" Cuando el generador posee baja resistencia interna, resulta este circuito ideal como adaptador "
                      "de impedancias...",
                      " When the generator possesses low internal resistance, it is this ideal circuit as adapter of "
                      "impedances..."};
const Texto B1{"     Base a Masa", "     Common Base"};
const Texto B2{"Potencia de salida :", "Output Power :"};
// The Spanish and English versions differ in the RMS abbreviation inside the parentheses, "eficaz"
// versus "r.m.s.".
const Texto B3{"Eo(eficaz)^2 / RLw =", "Eo(r.m.s.)^2 / RLw ="};
const Texto B4{"El generador deberá suministrar una potencia de :", "The generator will give a power of:"};
const Texto B5{"Ein^2 / Zin =", " Ein^2 / Zin ="};
const Texto B6{" El Generador deberá suministrar  gran cantidad de corriente...",
               "The Generator will give great quantity of current..."};
// B7 opens the input-impedance line, and B7fin holds the unit that ends it, identical in both
// languages.
const Texto B7{"Zin =  r'e = ", "Zin = r'e ="};
const Texto B7fin{" Ohms", " Ohms"};
const Texto E1{"     Emisor Desacoplado", "     Emitter Bypass"};
const Texto E2{"Potencia de salida :", "Output Power  :"};
const Texto E6{" La ganancia de potencia se debe a la Zin de entrada más elevada...",
               "The power gain  is due to the input impedance, Zin , too high... "};
// E7's formula text is identical in both languages, and so is B7fin's unit.
const Texto E7{"Zin = Beta x r'e =", "Zin = Beta x r'e ="};
} // namespace hoja

namespace rotulos {
// The leading two spaces belong to both languages' titles.
const Texto TituloVentana{"  Base Común", "  Common Base"};
const Texto Filtro{"Base Común (*.BCC)|*.BCC", "Common Base(*.BCI)|*.BCI"};
// Plain C strings rather than Texto pairs: one name per language, picked by the caller.
const char* const GuiaEspanol = "bascom.Lab";
const char* const GuiaIngles = "basicom.Lab";
// The long help shown for the boxes. Each version is one string with "\n" breaks, and the Spanish
// and English versions carry the same formulas Zin = r'e and Vg = RLac / r'e.
const Texto AyudaCaja{
    "Base Común\n"
    "Que hay para hacer...?\n\n"
    "La etapa de base común da una ganancia de tensión (Vg) elevada con una impedancia de entrada muy baja.\n\n"
    "La señal entra por el emisor; la resistencia dinámica de la juntura r'e queda en paralelo con el resistor de "
    "emisor Res y, por ser mucho menor, fija la impedancia de entrada: Zin = r'e.\n\n"
    "La ganancia se mantiene alta porque Res queda en paralelo con r'e:\n"
    "     Vg = RLac / r'e\n\n"
    "Cuando termine el circuito, pida la Hoja de Análisis. Luego arrastre la señal que entra por el emisor hasta "
    "el capacitor de la base, pida otra vez la Hoja de Análisis y compare un circuito de emisor común con uno de "
    "base común.",
    "Base Common\n"
    "That it is necessary to make...?\n\n"
    "The common-base stage gives a high voltage gain (Vg) with a very low input impedance.\n\n"
    "The signal enters at the emitter; the junction's dynamic resistance r'e lies in parallel with the emitter "
    "resistor Res and, being much smaller, sets the input impedance: Zin = r'e.\n\n"
    "The gain stays high because Res is shunted by r'e:\n"
    "     Vg = Rlac / r'e\n\n"
    "When the circuit is finished, call the Leaf of Analysis. Then drag the signal that enters at the emitter over "
    "to the capacitor of the base, call the Leaf of Analysis again and compare a common-emitter circuit with a "
    "common-base one."};
// Button caption with an embedded line break between its two parts, in both languages.
const Texto Analisis{"Hoja de Análisis\n Haga Click...", "Leaf of Analysis\n make Click..."};
// The Spanish text is the same as notas::PistaAnalisis, but the English text differs, so the two
// cannot be merged without changing the English hint.
const Texto PistaBotonAnalisis{" Haga CLICK sobre el cuadro superior para obtener el Análisis del Circuito.",
                               " Make Click over the picture - box and view the circuits analysis "};
} // namespace rotulos

namespace {

using disenos::Limite;
using disenos::Tema;
using T = disenos::LineaArchivo::Tipo;

// A topic of the field help: its key and its Spanish parts (the topic window
// shows its own English page).
Tema tema(const char* clave, const char* texto, const char* despues = nullptr) {
    // Builds a help topic from Spanish parts only. The key serves as both the Spanish and English
    // key, and the English body is empty; despues stays null unless a topic names a follow-up, as
    // the late boxes do with "Form14".
    return Tema{Texto{clave, clave}, Texto{texto, ""}, despues};
}

} // namespace

// Returns one table built at the first call and kept for the program's life. C++ guarantees a
// function-local static is initialised once, even under concurrent first calls, so every caller
// shares the same rows by reference.
const disenos::Tabla<Control>& tabla() {
    static const disenos::Tabla<Control> t({
        // ---- the nineteen boxes, in the order the field help looks for the marked one ----
        {.control = C::Text1, .nombre = "Text1", .alias = "%dQIc", .inicio = " 10", .rotulo = "Label1",
         .caption = "%/\\Qic              ( % )",
         .limite = Limite{1, 10, 1, true},
         .pista = Texto{"Máxima variación de la corriente de reposo (delta QIc) a la máxima temperatura de trabajo (T°)",
                        "Maximum variation of quiescent current (delta QIc) to the maximum work temperature (T°)"},
         .tema = tema(" Delta QIc...",
                      " Usted se encuentra en el cuadro correspondiente a ~Parâmetros del Circuito~, en el casillero "
                      "de la variación admitida de la corriente de reposo (delta QIc), en por ciento.\n"
                      "Es cuánto puede cambiar la corriente de colector a la temperatura de trabajo que fijará en el "
                      "cuadro siguiente.\n"
                      "Para circuitos críticos (equipos médicos) asigne de 1 a 3 %; para equipos militares de 5 a 7 %.\n"
                      "Para audio comercial deje el valor propuesto.\n"
                      "Para saber más, haga click en el botón del tema o en el icono de la mano que escribe.\n"
                      "Para seguir, haga click en el cuadro y pulse Enter."),
         .limpiaMarca = true, .linea = 1},
        {.control = C::Text3, .nombre = "Text3", .alias = "T", .inicio = " 75", .habilitada = false,
         .rotulo = "Label3", .caption = " T*                   ( *C )",
         .limite = Limite{25, 200, 25, true},
         .pista = Texto{"Máxima temperatura ambiente donde trabajara el circuito",
                        "Maximum ambient temperature where the circuit worked"},
         .tema = tema(" Temperatura...",
                      "Usted se encuentra en el cuadro correspondiente a Parámetros del Circuito, en el cuadro de "
                      "texto llamado: T°. Es la máxima temperatura ambiente en que trabajará el circuito: un valor "
                      "exacto para circuitos críticos, más de 80 grados para los comunes (cuide el límite de la "
                      "cápsula que da el manual); si duda, deje el valor propuesto.\n"
                      "A la izquierda tiene el conversor de temperaturas (Kelvin, Fahrenheit, Celsius); después de "
                      "convertir, haga click en el cuadro y el valor queda tomado. Pulse Enter para seguir."),
         .linea = 3},
        {.control = C::Text4, .nombre = "Text4", .alias = "dVbe", .inicio = "2.5", .habilitada = false,
         .rotulo = "Label4", .caption = "Delta Vbe     (mV)",
         .limite = Limite{2, 3, 2.5, true},
         .pista = Texto{"Variación de la tensión Base Emisor en milivolts, por grado de temperatura superior a la "
                        "temperatura que fue probado el transistor, (dato de manual). Este valor oscila entre 2 y 3 "
                        "mV para corrientes entre 20 y 1 mA respectivamente",
                        "Variation of the voltage Base -  Emitter on mV, for degree of superior temperature to the "
                        "temperature that the transistor was proven, ( date of manual). This value oscillates between "
                        "2 and 3 mV for currents between 20 and 1 mA respectively"},
         .tema = tema(" Delta Vbe...",
                      " En este cuadro UD. deberá ingresar la variación de la polarización directa de la juntura Base "
                      "- Emisor por cada grado de temperatura, según el manual. Ejemplo: el BC548A varía 2 mV por "
                      "grado con QIc = 1 mA, y hasta 3 mV con corrientes mayores. El diseño conservador mantiene "
                      "seguro el resultado."),
         .limpiaMarca = true, .linea = 4},
        {.control = C::Text8, .nombre = "Text8", .alias = "QIc", .inicio = "1", .habilitada = false,
         .rotulo = "Label12", .caption = " QIc                ( mA )",
         .limite = Limite{0.5, {}, 0.5, true},
         .pista = disenos::comun::pistas::QIc,
         .tema = tema(" QIc...",
                      " Asigne la corriente a la que fue probado el transistor según el Manual, la menor posible: "
                      "Beta cambia con QIc, y a mayor corriente, menor impedancia de entrada."),
         .limpiaMarca = true, .linea = 8},
        {.control = C::Text18, .nombre = "Text18", .alias = "Res", .inicio = "", .visible = false,
         .pista = Texto{"Cuando coloque un valor normalizado de resistor de emisor (Res), la tensión de estabilidad "
                        "(ERes) mantendrá su valor,  variando automaticamente la corriente de reposo (QIc).",
                        "When it places a normalized value of Emitter resistor (Res), the voltage of stability ( "
                        "ERes) will maintain their value, varying the quiescent current automatically (QIc)."},
         .tema = tema(" Resistor Emisor",
                      " En este cuadro UD, puede asignar un valor normalizado de resistencia de Emisor (Res), "
                      "elegido de la tabla de referencia según su tolerancia (5 %, 10 % ó 20 %). Otro valor cambia "
                      "QIc pero no ERes; valores mayores dan más estabilidad.\n"
                      "Aquí cuenta r'e, que fija la ganancia. Haga click, escriba el valor normalizado y pulse "
                      "Enter.\n"
                      "         r'e = 25 mV / QIc \n"
                      "25 mV es la tensión de Shockley y QIc la corriente de reposo.",
                      "Form14"),
         .limpiaMarca = true, .linea = 18, .tipoLinea = T::CajaTardia},
        {.control = C::Text9, .nombre = "Text9", .alias = "RLw", .inicio = "10", .habilitada = false,
         .rotulo = "Label13", .caption = " RLw       ( Kohms )",
         .limite = Limite{1, {}, 10, true},
         .pista = disenos::comun::pistas::RLw,
         .tema = tema(" RLw..",
                      " En este cuadro UD, puede asignar un valor de resistencia de carga (RLw): la etapa "
                      "siguiente, un relé, un LED o un motor.\n"
                      "Por debajo de 1 Kohm el diseño puede ser imposible: la corriente superaría el 40 % de la "
                      "máxima.\n"
                      "Con más corriente Beta cae e Ico crece.\n"
                      "Los ejercicios del icono del editor de informes lo muestran."),
         .limpiaMarca = true, .linea = 9},
        {.control = C::Text10, .nombre = "Text10", .alias = "S", .inicio = "10", .habilitada = false,
         .rotulo = "Label14", .caption = " S",
         .limite = Limite{1, 10, 10, false},
         .pista = Texto{" El valor de estabilidad (S) se asigna entre 1 a 10 y fijará el valor del resistor Rb2.",
                        " The value of stability (S) is assigned among 1 at 10 and it will fix the value of the "
                        "resistor Rb2."},
         .tema = tema(" S..",
                      " En este cuadro UD, puede asignar un valor  de estabilidad (S): cuánta corriente de "
                      "polarización y de señal va a masa. De 1 a 3 para circuitos críticos (médicos); el 10 "
                      "propuesto alcanza para audio. Rb2 no debe ser menor que Res, por eso S no baja de 1; por "
                      "encima de 10 la estabilidad en continua de los amplificadores con realimentación de corriente "
                      "se vuelve incierta."),
         .limpiaMarca = true, .linea = 10},
        {.control = C::Text11, .nombre = "Text11", .alias = "Vg", .inicio = "140", .habilitada = false,
         .rotulo = "Label15", .caption = " Vg",
         .limite = Limite{0.000001, {}, 1, false},
         .pista = Texto{"En este tipo de configuración la ganancia de tensión es elevada...( Vg = Rlac / r'e ); el "
                        "resistor Res esta en paralelo con la juntura Base Emisor., de no poseer este dato , pulse "
                        "Enter...",
                        "In this configuration the gain of voltage is high... (Vg = Rlac / r'e); the resistor Res "
                        "this in parallel with the juncture Base -  Emitter."},
         .tema = tema(" Ganancia Vg..",
                      " En este cuadro UD, puede asignar un valor  de ganancia en tensión(Vg). \n"
                      "Es un número sin unidad: la tensión de salida sobre la del generador.\n"
                      "     Vg = Eopp/Ein. \n"
                      "Está acotada por la carga para señal y por r'e:\n"
                      "     Vg = RLac / r'e \n"
                      "Con la base a masa para señal, el generador ve:\n"
                      "    Res // r'e\n"
                      "y como r'e es muy pequeña, sólo cuenta r'e.\n"
                      "Una Vg mayor de 100 trae muchos problemas."),
         .limpiaMarca = true, .linea = 11},
        {.control = C::Text15, .nombre = "Text15", .alias = "RL", .inicio = "", .visible = false,
         .limite = Limite{0.000001, {}, 11, true},
         .pista = Texto{" Cuando asigne un valor normalizado afectará el valor de RLac (RLac = RL // RLw) y por ende "
                        "a la ganancia (Vg) del circuito:             ( Vg = RLac / r'e ). El programa recalcularâ el "
                        "valor de Fuente necesaria.",
                        "When  you assigns a normalized value it will affect the value of RLac (RLac = RL / / RLw) "
                        "and  to the gain (Vg) of the circuit: (Vg = RLac / r'e). The program resolved  the value of "
                        "necessary Source."},
         .tema = tema(" más sobre RL..",
                      " En este cuadro UD, puede asignar un valor de resistor de Colector (RL), en Kohm.\n"
                      "RL y RLw se reparten la potencia.\n"
                      " RL = (RLw x RLac) / (Rlw - RLac) \n"
                      " RLac = Vg x r'e \n"
                      "Una Vg grande puede hacer RLac mayor que RLw, y RL resulta negativo.\n"
                      " Ejemplo: RLw = 10 K y RLac = 20 K entonces:\n"
                      " RL = (20 x 10) / (20 -10) \n"
                      " RL = (200 / -10) = -20 K\n"
                      "..emtonces?? \n"
                      "Baje la ganancia o eleve la corriente QIc.\n"
                      "El resistor de colector nunca puede ser negativo.",
                      "Form14"),
         .limpiaMarca = true, .linea = 15, .tipoLinea = T::CajaTardia},
        {.control = C::Text12, .nombre = "Text12", .alias = "fo", .inicio = "20", .habilitada = false,
         .rotulo = "Label16", .caption = " Fo                   ( Hz )",
         .limite = Limite{0.000001, {}, 20, false},
         .pista = Texto{" La impedancia de entrada (Zin) es de valor aproximado a r'e, (muy pequeño), si fijamos "
                        "valores bajos de frecuencia de corte (fo) tendremos  que colocar capacitores en entrada y "
                        "base muy elevados.",
                        "The entrance impedance (Zin) is from approximate value to r'e, (very small), if we fix low "
                        "values of cut - off frequency (fo) we will have to place capacitors in entrance of very high "
                        "value."},
         .tema = tema(" fo...",
                      " En este cuadro UD, asigna un valor de frecuencia a la cuál la señal del generador diminuye un "
                      "10 %.\n"
                      "Es la menor frecuencia de trabajo (en preamplificadores de audio, 20 Hz).\n"
                      "Con ella se calcula el capacitor de entrada 'Ccin' y el de salida:\n"
                      "  Cout = 1 / (2 x ¶ x fo x 0.1 x Rlw )\n"
                      "Cin y Cout fijan la menor frecuencia de trabajo.\n"
                      "Una fo muy pequeña da capacitores demasiado grandes."),
         .limpiaMarca = true, .linea = 12},
        {.control = C::Text13, .nombre = "Text13", .alias = "Eopp", .inicio = "3", .habilitada = false,
         .rotulo = "Label17", .caption = " Eopp          ( Vpp )",
         .limite = Limite{0.000001, {}, 1, true},
         .pista = Texto{"Tensión de señal de salida en valor Pico - Pico, de no poseer este dato , pulse Enter...",
                        "Output sign voltage (peak - peak), if not possessing this date, then  push  Enter .. ."},
         .tema = tema(" Eopp...",
                      " En este cuadro UD, asigna el valor de tensión  alterna  que deberá manejar la carga (RLw).\n"
                      "Es la tensión de salida sobre la carga.\n"
                      "Si no tiene este dato, pulse Enter y asigne Ein en el cuadro siguiente.\n"
                      " Vg = Eopp / Einpp\n"
                      "con la ganancia, la salida y la entrada en valores pico a pico.\n"
                      "Se usa el valor pico a pico porque de él sale la tensión continua Colector - Emisor:\n"
                      "    Eq(min) = Eopp + 1 Volt \n"
                      "El volt de más mantiene alimentado al transistor en clase A durante todo el período.\n"
                      "Así la señal no se recorta.\n"
                      "Pulse Enter para seguir."),
         .limpiaMarca = true, .linea = 13},
        {.control = C::Text20, .nombre = "Text20", .alias = "Es", .inicio = "", .visible = false,
         .pista = Texto{"Asigne tensión de fuente en volts...", "Put a source voltage (V)..."},
         .tema = tema("Es...",
                      " En este cuadro UD, asigna el valor de tensión  continua  que tiene disponible en su fuente de "
                      "alimentación.\n"
                      "Debe superar en 1 V a la pedida; el exceso cae entre Colector y Emisor.\n"
                      " Es(min) = ERes + EQ + ERL\n"
                      "Es(min): tensión mínima de fuente.\n"
                      "ERes: tensión de estabilidad del resistor de emisor.\n"
                      "Eq: tensión Colector - Emisor.\n"
                      "ERL: tensión sobre RL.\n"
                      "Con menos tensión la señal se recorta.\n"
                      "Pulse Enter para seguir."),
         .limpiaMarca = true, .linea = 19, .tipoLinea = T::CajaTardia},
        {.control = C::Text2, .nombre = "Text2", .alias = "Beta", .inicio = "100", .habilitada = false,
         .rotulo = "Label7", .caption = " Beta             (hFE)",
         .limite = Limite{0.000001, {}, 100, false},
         .pista = Texto{" Si utiliza transistor BC548 es aconsejable un valor de Beta = 80 ",
                        " If the transistor is BC548 the  value of HFE ( Beta ) = 80 "},
         .tema = tema("Beta...",
                      " En este cuadro UD, asigna el valor de Beta (a la corriente continua y a la alterna).\n"
                      "El valor del manual o el medido es aproximado: Beta depende de QIc y de la temperatura.\n"
                      "Beta afecta a Rb1 y a Zin.\n"
                      "Por eso un 'Preset' reemplaza a Rb1 y Zin es una aproximación."),
         .limpiaMarca = true, .linea = 2},
        {.control = C::Text5, .nombre = "Text5", .alias = "Ec(max)", .inicio = "30", .habilitada = false,
         .rotulo = "Label8", .caption = " Ec                     ( V )",
         .limite = Limite{.minimo = 0.000001, .reemplazo = 30, .alEnter = true},
         .pista = Texto{" El dato de la tensión máxima Colector - Emisor se toma del 'Manual de Transistores'",
                        "The date of the voltage maximum Collector - Emitter you taking of the ' Manual of "
                        "Transistors '"},
         .tema = tema("Ec(max)",
                      " En este cuadro UD, asigna el valor de tensión màxima que soporta el transistor entre Colector "
                      "- Emisor.\n"
                      "El cuadro retiene el cursor sólo cuando la tensión Colector - Emisor la supera.\n"
                      "Entonces hay que cambiar el transistor."),
         .limpiaMarca = true, .linea = 5},
        {.control = C::Text6, .nombre = "Text6", .alias = "Ic(max)", .inicio = "100", .habilitada = false,
         .rotulo = "Label9", .caption = " Ic                   ( mA )",
         .limite = Limite{0.000001, {}, 100, false},
         .pista = Texto{" El dato de la corriente máxima Colector - Emisor se toma del 'Manual de Transistores'",
                        "The date of the current maximum Collector - Emitter you taking of the ' Manual of "
                        "Transistors '"},
         .tema = tema("Ic(max)",
                      " En este cuadro UD, asigna el valor de corriente màxima que soporta el transistor entre "
                      "Colector - Emisor.\n"
                      "Si la corriente supera el 40 % de ella hay que cambiar el transistor.\n"
                      "Por encima del 40 % el diseño es inestable: Ico, S y Beta se vuelven impredecibles."),
         .limpiaMarca = true, .linea = 6},
        {.control = C::Text7, .nombre = "Text7", .alias = "Vbe", .inicio = ".6", .habilitada = false,
         .rotulo = "Tipo", .caption = " Si / Ge              (V)",
         .limite = Limite{0.2, 0.7, 0.6, true},
         .pista = Texto{" Para transistores de Germanio, utilizar 0.2 Volts", " Germanium transistor's , assignate 0.2 V"},
         .tema = tema("Si/Ge", " En este cuadro UD, asigna el valor de tensión que corresponde al tipo de juntura del "
                               "transistor, Silicio ó Germanio"),
         .limpiaMarca = true, .linea = 7},
        {.control = C::Text16, .nombre = "Text16", .alias = "Rb2", .inicio = "10", .visible = false,
         .pista = Texto{" Asigne un valor normalizado cercano al calculado...",
                        " Assign a near normalized value to the calculated..."},
         .tema = tema("Rb2",
                      "En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de "
                      "bias, juntamente con Rb1.\n"
                      "Para una estabilidad de 10, Rb2 vale 10 veces Res:\n"
                      " Rb2 = S x Res\n"
                      "S = factor de estàbilidad\n"
                      "Res = resistor de emisor. Un Rb2 menor da una estabilidad mayor.",
                      "Form14"),
         .limpiaMarca = true, .linea = 16, .tipoLinea = T::CajaTardia},
        {.control = C::Text14, .nombre = "Text14", .alias = "Ein", .inicio = ".3535", .habilitada = false,
         .rotulo = "Label18", .caption = "Ein         ( V r.m.s. )",
         .pista = Texto{" Ingrese la señal de entrada en valor eficaz si no posee el dato de la tensión de salida "
                        "(Eopp). Caso contrario pulse ENTER",
                        "Put the entrance sign in r.m.s. value. If you doesn't possess the date of the output voltage "
                        "(Eopp) then  presses ENTER"},
         .tema = tema("Ein",
                      "En este cuadro UD, asigna el valor de la tension de señal alterna (en valor eficaz).\n"
                      "Si no tiene este dato, pulse ENTER\n"
                      " Algunas consideraciones: \n"
                      "El generador debe tener una impedancia muy baja: la resistencia de entrada de este circuito "
                      "es de 25 ohms o menos."),
         .limpiaMarca = true, .linea = 14},
        {.control = C::Text17, .nombre = "Text17", .alias = "Rb1", .inicio = "20", .visible = false,
         .pista = Texto{" Para que la distribución de tensiones se cumpla, ajuste el ' Preset ' que reemplaza a Rb1 "
                        "hasta obtener una corriente  (QIc), igual a la asignada en ' Parámetros del Circuito '. Haga "
                        "CLICK en Rb1 y cuando termine el ajuste , CLICK sobre Hoja de Análisis .",
                        "So that the distribution of voltage is completed, adjust the ' Preset ' that replaces at Rb1 "
                        "until obtaining a current (QIc), similar to the one assigned in ' Circuit Parameters '. Make "
                        "CLICK in Rb1 and when it finishes the adjustment, CLICK over ' Leaf of Analysis '."},
         .tema = tema("Rb1",
                      "En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de "
                      "bias, juntamente con Rb2. Un 'Preset' fija la corriente de reposo.\n"
                      "No se usa un resistor fijo porque el Beta del manual vale sólo a cierta temperatura y "
                      "corriente: la corriente de base que pide la QIc deseada no se conoce de antemano.",
                      "Form14"),
         .limpiaMarca = true, .linea = 17, .tipoLinea = T::CajaTardia},
        {.control = C::Text22, .nombre = "Text22", .visible = false, .limpiaMarca = true},
        {.control = C::Text23, .nombre = "Text23", .visible = false, .limpiaMarca = true},
        // ---- result labels on the drawing ----
        {.control = C::Label2, .nombre = "Label2", .visible = false, .linea = 20, .tipoLinea = T::RotuloVisible},
        {.control = C::Label10, .nombre = "Label10", .linea = 21, .tipoLinea = T::RotuloVisible},
        {.control = C::Label19, .nombre = "Label19", .visible = false, .linea = 22, .tipoLinea = T::RotuloVisible,
         .lugar = lugar::label19},
        // Rb2 accepted: lowered under its box. Rb1 accepted: lifted.
        {.control = C::Label21, .nombre = "Label21", .linea = 23, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::deUnaLineaEnTop<4560>},
        {.control = C::Label22, .nombre = "Label22", .inicio = "Erl", .visible = false, .linea = 24,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label23, .nombre = "Label23", .inicio = "Eq", .visible = false, .linea = 25,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label24, .nombre = "Label24", .visible = false, .linea = 26, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::deUnaLineaEnTop<1320>},
        {.control = C::Label25, .nombre = "Label25", .visible = false, .linea = 27, .tipoLinea = T::RotuloVisible},
        {.control = C::Label26, .nombre = "Label26", .inicio = "C1", .linea = 28, .tipoLinea = T::RotuloVisible},
        {.control = C::Label27, .nombre = "Label27", .inicio = "C2", .linea = 29, .tipoLinea = T::RotuloVisible},
        {.control = C::Label28, .nombre = "Label28", .inicio = "C3", .linea = 30, .tipoLinea = T::RotuloVisible},
        {.control = C::Label31, .nombre = "Label31", .visible = false, .linea = 31, .tipoLinea = T::RotuloVisible},
        {.control = C::Label32, .nombre = "Label32", .visible = false, .linea = 32, .tipoLinea = T::RotuloVisible},
        {.control = C::Label20, .nombre = "Label20", .visible = false},
        {.control = C::Label30, .nombre = "Label30", .visible = false},
        {.control = C::Label33, .nombre = "Label33"},
        {.control = C::Label29, .nombre = "Label29", .visible = false},
        {.control = C::Label5, .nombre = "Label5", .visible = false},
        // ---- pictures and icons ----
        {.control = C::Picture1, .nombre = "Picture1", .visible = false},
        {.control = C::Picture2, .nombre = "Picture2", .visible = false},
        {.control = C::image2, .nombre = "image2", .visible = false, .habilitada = false},
        {.control = C::Image1, .nombre = "Image1"},
        {.control = C::Image3, .nombre = "Image3"},
        {.control = C::Image4, .nombre = "Image4", .habilitada = false},
        {.control = C::Image5, .nombre = "Image5", .visible = false},
        {.control = C::Image6, .nombre = "Image6"},
        {.control = C::Image7, .nombre = "Image7"},
        {.control = C::Image8, .nombre = "Image8"},
        {.control = C::Image9, .nombre = "Image9", .visible = false},
        {.control = C::Image10, .nombre = "Image10"},
        {.control = C::Image34, .nombre = "Image34", .visible = false},
        {.control = C::Image35, .nombre = "Image35"},
    });
    // The reference stays valid after return because t is static.
    return t;
}

namespace {

// The marker step of a box: "0" into every box of its list but itself (the
// supply box only for the RL and supply boxes), "1" into its own.
Marcas pasoDeMarcas(Control b) {
    // Example: for b = Text18 the list gets the other fourteen boxes of the loop, each to receive
    // "0". For b = Text15 it first gets Text20 and then fourteen boxes, fifteen in all. For b =
    // Text20 it gets Text20 itself and then all fifteen loop boxes, because Text20 is not in the
    // loop.
    Marcas m;
    // Text20 goes first only for these two boxes; every other box leaves it out of its list.
    if (b == C::Text15 || b == C::Text20) m.limpiar.push_back(C::Text20);
    // Text1, Text3, Text4 and Text20 are not in this list, so this step never clears their
    // markers. A control that is no box, such as a label reaching the default case, clears all
    // fifteen.
    for (C c : {C::Text18, C::Text7, C::Text6, C::Text2, C::Text5, C::Text15, C::Text16, C::Text8, C::Text9,
                C::Text11, C::Text12, C::Text17, C::Text13, C::Text14, C::Text10})
        if (c != b) m.limpiar.push_back(c);
    m.propia = "1";
    return m;
}

// Sets the leading flag with an empty list and writes "1" into the box itself, unlike
// pasoDeMarcas, which lists the boxes one by one and leaves the flag false.
Marcas limpiarYMarcar() { return Marcas{true, {}, "1"}; }

} // namespace

Marcas marcasAlEntrar(Control c) {
    switch (c) {
    // The first box writes "0" into itself and touches no other box.
    case C::Text1: return Marcas{false, {}, "0"};
    // Text3 and Text4 each clear only the box before them in the chain and write "2" into
    // themselves.
    case C::Text3: return Marcas{false, {C::Text1}, "2"};
    case C::Text4: return Marcas{false, {C::Text3}, "2"};
    case C::Text8:
    case C::Text11:
    // These set the same flag as limpiarYMarcar but write no marker of their own, since the
    // optional is empty.
    case C::Text2: return Marcas{true, {}, std::nullopt};
    case C::Text9:
    case C::Text10:
    case C::Text13:
    case C::Text14: return limpiarYMarcar();
    // Reached by Text18, Text15, Text12, Text20, Text5, Text6, Text7, Text16, Text17 and every
    // non-box control.
    default: return pasoDeMarcas(c);
    }
}

// Differs from entering for several boxes. A click on Text3 or Text4 writes "0" and clears
// nothing, where entering writes "2" and clears the box before. Text8, Text2, Text12 and Text5
// switch to limpiarYMarcar on a click. Only Text11 does the same thing either way.
Marcas marcasAlClic(Control c) {
    switch (c) {
    case C::Text1:
    case C::Text3:
    case C::Text4: return Marcas{false, {}, "0"};
    // Same markers as entering Text11: the flag set, with no own marker.
    case C::Text11: return Marcas{true, {}, std::nullopt};
    case C::Text8:
    case C::Text9:
    case C::Text10:
    case C::Text2:
    case C::Text12:
    case C::Text5:
    case C::Text13:
    case C::Text14: return limpiarYMarcar();
    // Reached by Text18, Text20, Text15, Text6, Text7, Text16, Text17 and every non-box control.
    default: return pasoDeMarcas(c);
    }
}

// A list built once, as tabla is. Each entry gives an image, the label that shows its text, the
// text, and an optional fourth flag. Image10, Image34, Image35 and Image7 write into Label5, which
// the table starts hidden. Image6, Image8 and Image9 write into Label33 and set the flag.
const std::vector<TextoRaton>& textosRaton() {
    static const std::vector<TextoRaton> t{
        {C::Image10, C::Label5, {"Calculadora", "Calculator"}},
        {C::Image34, C::Label5, {"Salir Ayuda, click", "Out Help, click"}},
        {C::Image35, C::Label5, {" Ayuda", "Help"}},
        {C::Image7, C::Label5, {"Informe", "Report"}},
        {C::Image6, C::Label33,
         {" Editor de Textos                   Puede obtener Clones del Editor de Textos en la Barra de Menus         "
          "            ",
          " Text editor                    You can obtained clone Notes in the Menu Bar                 "},
         true},
        {C::Image8, C::Label33, disenos::comun::rotulos::CascadaClones, true},
        {C::Image9, C::Label33, disenos::comun::rotulos::CascadaClones, true},
    };
    // Returned by const reference to the static list, so it stays valid for the caller.
    return t;
}

} // namespace form4
