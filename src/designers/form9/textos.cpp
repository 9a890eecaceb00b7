/*
 * Holds the bilingual texts of the phase-splitter designer and the table describing its controls.
 * Each `Texto` pairs a Spanish string with an English one. The pieces are the message boxes (text,
 * title and platform flags), the instruction and caption strings, the help text, the hover texts
 * of the icons, and one row per `Control`. That row gives the control's widget name, alias,
 * starting text, visibility and enabled state, caption label, limit, hint, design-file line and
 * placement rule. `tabla()` builds the rows once, and `lineasArchivo()` derives the design-file
 * layout from that single table.
 */
#include "designers/form9/textos.h"

#include "platform/estilos.h"

namespace form9 {

namespace {
// Title of the Eopp-over-Ec-max message; the unnamed namespace keeps it private to this file, so
// only the `Mensaje` objects below use it.
const Texto kCriterio{"Criterio de diseño...", "Design approach..."};
// Title shared by `FuenteBaja` and `FuenteInsuficiente`; the doubled space inside the Spanish
// string is part of the text and appears in both titles.
const Texto kElevarFuente{"Es aconsejable elevar la fuente  de alimentación", "Is advisable to elevate the feeding source"};
} // namespace

namespace mensajes {
// Message with the text first and the title second, shown with the critical icon only, so it
// carries no yes/no choice.
const Mensaje EoppSuperaEcMax{
    {"La tensión ' Eopp ', no debe supera la máxima que soporta el transistor.",
     "The voltage ' Eopp ' doesn't should it overcomes the maxim D.C. voltage that supports the transistor."},
    kCriterio,
    plat::vbCritical};
// Both the text and the title are written out in place here rather than shared; the flag gives the
// exclamation icon.
const Mensaje GananciaUnitaria{{"La ganancia en circuitos Parafase es unitaria...",
                                "The gain in circuits Paraphase is unitary..."},
                               {"Concepto de diseño.", "Design concept."},
                               plat::vbExclamation};
// The flags are a bit set: critical icon OR a yes/no button pair, so whoever shows this message
// gets an answer back and must branch on it, unlike the OK-only messages around it.
const Mensaje FuenteBaja{{"La tensión de  fuente es baja, si elige elevarla obtendrá más impedancia  de entrada...",
                          "The source voltage is low, if chooses to elevate it you will obtain more entrance "
                          "impedance..."},
                         kElevarFuente,
                         plat::vbCritical | plat::vbYesNo};
// Asked with a button code no message box defines: shown with OK and the
// exclamation icon.
const Mensaje FuenteInsuficiente{
    {"La tensión de  fuente es insuficiente , aumentela...", "The source voltage is low, elevated please..."},
    kElevarFuente,
    plat::vbExclamation};
// In English the diagnosis is the text and the advice the title; in Spanish
// the other way round.
const Mensaje ERLInsuficiente{{"Aumente valor de RL", "  ERL Voltage isn't enought for Eopp"},
                              {"Tensión en ERL es insuficiente para Eopp", "Up value for RL"},
                              plat::vbExclamation};
} // namespace mensajes

namespace textos {
// First of the least-supply lines; both languages end in a colon and padding spaces, with more
// padding in English, so the width of the line depends on the language.
const Texto FuenteMinima1{"Tensión min. de fuente: ", "Voltage  min. of D.C. source :         "};
// Second least-supply line, asking for the available supply.
const Texto FuenteMinima2{"Coloque tensión disponible...", "Put voltage available ..."};
// Starts with the unit and a comma, so it is meant to read after a resistance value in kilohms;
// the leading spaces separate it from that number.
const Texto RLComercial{"  Kohm,         coloque valor comercial...", "  Kohm,         put normalized value..."};
// Long instruction built from adjacent string literals, which the compiler joins into one string
// per language; no line breaks are embedded.
const Texto Rb1Aceptado{
    " Click sobre  'Hoja de Análisis',  para observar la relación entre la impedancia del generador (Rg) y la Zin de "
    "entrada. Si la corriente obtenida (QIc) en el miliAmperimetro 'A' no es la pedida en ' Parámetros de Circuito', "
    "varíe Rb1 hasta igualarla.",
    " Make Click on ' Leaf of Analysis ',  and observe the relationship among the impedance of the generator (Rg) and "
    "the entrance impedance (Zin). If the current obtained in the milliAmmeter ' A '  is not the one requested in ' "
    "Parameters of Circuit ' (QIc), vary Rb1 until equaling it."};
// Heading of the low collector-emitter voltage panel; the English string has a leading space the
// Spanish one lacks.
const Texto PanelBajaVce{"Tensión COLECTOR - EMISOR es menor a 3 Volts...",
                         " Voltage COLLECTOR - EMITTER is less to 3 Volts..."};
// Caption of the panel button that returns to the Eopp box.
const Texto CambiarEopp{"Cambiar Eopp", "Change Eopp"};
} // namespace textos

namespace rotulos {
// Window title, padded with two leading spaces in both languages.
const Texto TituloVentana{"  Parafase", "  Paraphase"};
// Plain single-language strings, unlike the `Texto` pairs: the design caption and the guide file
// name are the same whatever the language.
const char* const CaptionDiseno = "Circuito Parafase";
// File dialog filter in the "description|pattern" form; the two languages use different extensions
// (*.CIF and *.PCI), so the file pattern offered depends on the language.
const Texto Filtro{"Inversor de Fase (*.CIF)|*.CIF", "Paraphase(*.PCI)|*.PCI"};
const char* const ArchivoGuia = "Parafase.Lab";
// Same Spanish caption as the `.caption` given to Text4's row in `tabla()`; the row holds only the
// Spanish string, so changing one does not change the other.
const Texto Label4{"Rg de generador     (Kohm)", "Rg of generator     (Kohm)"};

// Help text of the circuit, with lines separated by CRLF and a blank line between its six numbered
// points; the English half follows the same layout.
const Texto AyudaCaja{
    "Circuito Inversor de Fase (parafase)\r\n"
    "Qué deberiamos hacer..?\r\n"
    "\r\n"
    "1. Investigue por qué una señal que entra por la base da dos señales de igual amplitud y desfasadas 180°: "
    "una en el colector y otra en el emisor.\r\n"
    "\r\n"
    "2. Entre los datos, Rg (la resistencia interna del generador) debe ser aproximadamente igual o menor que la "
    "impedancia de entrada Zin del circuito.\r\n"
    "\r\n"
    "3. La Hoja de Análisis da la potencia que desarrolla el generador y la potencia que puede desarrollarse en la "
    "entrada del circuito según su Zin.\r\n"
    "\r\n"
    "4. Durante el diseño comprobará que una tensión de fuente más alta da resistores de mayor valor (RL y Res), lo "
    "que eleva Zin, y que al ser RL y Res iguales la ganancia Vg es unitaria.\r\n"
    "\r\n"
    "5. Redacte un informe sobre cómo cambian los parámetros del circuito cuando varía los valores de resistores que "
    "da el programa.\r\n"
    "\r\n"
    "6. La corriente de reposo QIc que muestra el instrumento 'A' debe ajustarse (con el preset Rb1) para que el "
    "circuito diseñado sea válido.",
    "Circuit Paraphase\r\n"
    "What should we make..?\r\n"
    "\r\n"
    "1. Find out why a signal entering at the base gives two signals of equal amplitude, 180° apart: one at the "
    "collector and one at the emitter.\r\n"
    "\r\n"
    "2. Among the data, Rg (the internal resistance of the generator) should be about equal to or smaller than the "
    "input impedance Zin of the circuit.\r\n"
    "\r\n"
    "3. The Leaf of Analysis gives the power the generator develops and the power that can be developed at the "
    "circuit's input according to its Zin.\r\n"
    "\r\n"
    "4. During the design you will find that a higher source voltage gives higher resistor values (RL and Res), "
    "raising Zin, and that RL and Res being equal makes the gain Vg unitary.\r\n"
    "\r\n"
    "5. Write a report on how the circuit parameters change when you vary the resistor values the program gives.\r\n"
    "\r\n"
    "6. The quiescent current QIc shown on the instrument 'A' must be adjusted (with the preset Rb1) for the "
    "designed circuit to be valid."};
} // namespace rotulos

// Looks up the hover texts of an icon by linear search over five entries; the pointer refers to
// static storage and stays valid for the whole run. Any control without an entry (Image1, Image8
// or Image9, for example) gives nullptr, so callers must check it.
const TextoIcono* textoIcono(Control c) {
    // Each entry is a control followed by three bilingual texts in a fixed order; the array is
    // built on the first call only.
    static const TextoIcono iconos[] = {
        {Control::Image10,
         {"Calculadora", " Calculator"},
         {"Puede obtener ganancias en db", "You can obtained db Gain "},
         {"Calculadora Velmora", "Velmora Calculator"}},
        {Control::Image34,
         {" Toco y me voy", " Touch and go..."},
         {"Puede obtener notas de Ayuda General en la Barra de Menus", "You can obtained Help Notes in the Menu Bar"},
         {"Ayuda se va...", "Help go home"}},
        {Control::Image35,
         {" Ayuda", " Help"},
         {"Puede obtener notas de Ayuda General en la Barra de Menus", "You can obtained Help Notes in the Menu Bar"},
         {"Ayuda de este circuito...", "Curcuit Help"}},
        {Control::Image6,
         {" Notas", " Note"},
         {"Puede obtener Clones del Editor de Textos en la Barra de Menus",
          "You can obtained clone Notes in the Menu Bar"},
         {"Editor de Textos", "Text Editor"}},
        {Control::Image7,
         {" Informes", " Report"},
         {"Puede obtener Clones del Editor de Informes en la Barra de Menus",
          "You can obtained clone report in the Menu Bar"},
         {"Editor de Informes", "Text Editor"}},
    };
    // The first entry whose control matches is returned; each control appears once, so the order
    // of entries does not change the result.
    for (const auto& i : iconos)
        if (i.control == c) return &i;
    return nullptr;
}

// Builds the control table once, as a function-local static, on first use; every later call
// returns the same object. The designated initializers must follow the field order of the row
// type, and omitted fields take that type's defaults.
const disenos::Tabla<Control>& tabla() {
    using C = Control;
    using T = disenos::LineaArchivo::Tipo;
    using L = Texto;
    // Rows give `.linea` 1 to 30, each number used once: Text1 to Text18 take their own numbers,
    // Text20 takes 19, Label19 takes 20, Label21 to Label28 take 21 to 28, Label31 takes 29 and
    // Label32 takes 30. Rows without `.linea` (Text22, Text23, the captions, panel and pictures)
    // have no design-file line. Only Label19, Label21 and Label24 carry a `.lugar` placement rule.
    // Among the chain boxes, Text4, Text8 and Text18 leave `habilitada` at its default, and the
    // rest set it false.
    static const disenos::Tabla<Control> tb({
        // ---- input boxes, in the order of the chain ----
        {.control = C::Text4, .nombre = "Text4", .alias = "Rg", .inicio = "10", .rotulo = "Label4",
         .caption = "Rg de generador     (Kohm)", .limite = limite(Caja::Text4),
         .pista = L::lineas({{" Ingrese el valor de la resistencia interna del generador (Rint), ó también llamada Zin "
                              "de trabajo.",
                              " Enters the value of the internal resistance of the generator (Rg), or also called work "
                              "immpedance."},
                             {" Ejemplo: Un microfono entrega 0.008 Volts (ef) sobre 10 K de impedancia (Rint).",
                              " Example: a microphone give 0.008 Volt (r.m.s.), over 10 K of impedance (Rg)."}}),
         .linea = 4},
        {.control = C::Text8, .nombre = "Text8", .alias = "QIc", .inicio = "1", .rotulo = "Label12",
         .caption = "QIc   (mA)", .limite = limite(Caja::Text8),
         .pista = disenos::comun::pistas::QIc,
         .linea = 8},
        {.control = C::Text9, .nombre = "Text9", .alias = "RLw", .inicio = "10", .habilitada = false,
         .rotulo = "Label13", .caption = "RLw   (Kohm)", .limite = limite(Caja::Text9),
         .pista = Texto{" Este valor corresponde a una de las cargas del circuito, recuerde que para valores pequeños, "
                        "más exigencia de corriente y menos impedancia de entrada ",
                        "This value corresponds to one of the loads of the circuit, remember that for small values, "
                        "more demand of currents and less entrance impedance"},
         .linea = 9},
        {.control = C::Text13, .nombre = "Text13", .alias = "Eopp", .inicio = "5", .habilitada = false,
         .rotulo = "Label17", .caption = "Eopp   (Vpp)", .limite = limite(Caja::Text13),
         .pista = Texto{" El nivel de señal de salida sera el mismo que el de entrada ya que esta configuración posee "
                        "ganancia unitaria...",
                        "The level of out sign and the entrance sign is the same because in this configuration the "
                        "gain is unitary..."},
         .linea = 13},
        {.control = C::Text14, .nombre = "Text14", .alias = "Ein", .inicio = ".3535", .habilitada = false,
         .rotulo = "Label18", .caption = "Ein   (V ef.)",
         .pista = disenos::comun::pistas::Ein,
         .linea = 14},
        {.control = C::Text11, .nombre = "Text11", .alias = "Vg", .inicio = "1", .habilitada = false,
         .rotulo = "Label15", .caption = "Vg", .linea = 11},
        {.control = C::Text10, .nombre = "Text10", .alias = "S", .inicio = "10", .habilitada = false,
         .rotulo = "Label14", .caption = "S", .limite = limite(Caja::Text10),
         .pista = disenos::comun::pistas::S,
         .linea = 10},
        {.control = C::Text2, .nombre = "Text2", .alias = "Beta", .inicio = "100", .habilitada = false,
         .rotulo = "Label7", .caption = "Beta  (hFE)", .limite = limite(Caja::Text2),
         .pista = disenos::comun::pistas::Beta,
         .linea = 2},
        {.control = C::Text12, .nombre = "Text12", .alias = "Fo", .inicio = "20", .habilitada = false,
         .rotulo = "Label16", .caption = "Fo   (Hz)", .limite = limite(Caja::Text12),
         .pista = Texto{" Como los valores de impedancia de entrad (Zin) y de salida (RLw), son normalmente altos, los "
                        "valores de capacitores, a frecuencias de corte (fo) bajas, son de reducido valor.",
                        "As the values of entrance impedance (Zin) and  output impedance (RLw), they are usually high, "
                        "the capacitors values, to cut-off frequencies (fo)  lower, they are of reduced value."},
         .linea = 12},
        {.control = C::Text5, .nombre = "Text5", .alias = "Ec max", .inicio = "30", .habilitada = false,
         .rotulo = "Label8", .caption = "Ec máx.   (V)", .limite = limite(Caja::Text5),
         .pista = disenos::comun::pistas::EcMax,
         .linea = 5},
        {.control = C::Text6, .nombre = "Text6", .alias = "Ic max", .inicio = "100", .habilitada = false,
         .rotulo = "Label9", .caption = "Ic máx.   (mA)", .limite = limite(Caja::Text6),
         .pista = disenos::comun::pistas::IcMax,
         .linea = 6},
        {.control = C::Text7, .nombre = "Text7", .alias = "Vbe", .inicio = ".6", .habilitada = false,
         .rotulo = "Tipo", .caption = "Si / Ge   (Vbe)", .limite = limite(Caja::Text7),
         .pista = disenos::comun::pistas::Vbe,
         .linea = 7},
        {.control = C::Text20, .nombre = "Text20", .alias = "Es", .inicio = "", .habilitada = false,
         .limite = limite(Caja::Text20),
         .pista = Texto{" De ser posible asigne tensiones mucho mas elevadas a la recomendada pues obligara al diseño a "
                        "colocar resistores de valor elevado y así obtendra una elevada impedancia de entrada (Zin)",
                        "Of being possible it, assigns voltage a lot high to the recommended then  forced to the "
                        "design to place resistors of high value and you will obtain  a high entrance impedance (Zin)"},
         .linea = 19, .tipoLinea = T::CajaTardia},
        {.control = C::Text15, .nombre = "Text15", .alias = "RL", .inicio = "1", .visible = false,
         .habilitada = false, .limite = limite(Caja::Text15),
         .pista = L::lineas({{" El valor normalizado de resistor que asigne sera colocado tambien para el resistor Res",
                              "The normalized value of resistor that assigns will also be placed for the resistor Res"},
                             {"Si el valor es superior a la decima parte de RLw, afectara a la impedancia de entrada",
                              "If the value is upper to the tenth part of RLw, it affected to the entrance impedance"}}),
         .linea = 15, .tipoLinea = T::CajaTardia},
        {.control = C::Text16, .nombre = "Text16", .alias = "Rb2", .inicio = "", .visible = false,
         .habilitada = false,
         .pista = L::lineas({{" Formula utilizada:            Rb2 = S x Res // RLw    ",
                              " Formulates used :            Rb2 = S x Res // RLw    "},
                             {"       (...podemos permitirnos colocar un valor mas alto que el calculado ya que la "
                              "estabilidad es muy buena).",
                              "       (... we can allow ourselves to place a high value because the stability since is "
                              "very good)."}}),
         .linea = 16, .tipoLinea = T::CajaTardia},
        {.control = C::Text17, .nombre = "Text17", .alias = "Rb1", .inicio = "", .visible = false,
         .habilitada = false,
         .pista = Texto{" Coloque un 'Preset' del doble de valor al resistor calculado, luego variandolo obtenga la "
                        "corriente de Colector (QIc) asignada en los Parámetros del circuito.",
                        " Places a ' Preset ' of double value to the calculated resistor, then varying it obtains  the "
                        "current of Collector (QIc) assigned in the Parameters of the Circuit."},
         .linea = 17, .tipoLinea = T::CajaTardia},
        {.control = C::Text18, .nombre = "Text18", .alias = "IC", .inicio = "Text18", .visible = false, .linea = 18,
         .tipoLinea = T::CajaTardia},
        {.control = C::Text1, .nombre = "Text1", .inicio = " s/uso", .habilitada = false, .rotulo = "Label1",
         .caption = "%/\\Qic", .linea = 1},
        {.control = C::Text3, .nombre = "Text3", .inicio = " s/uso", .habilitada = false, .rotulo = "Label3",
         .caption = "T   (ºC)", .linea = 3},
        {.control = C::Text22, .nombre = "Text22", .visible = false},
        {.control = C::Text23, .nombre = "Text23", .visible = false},
        // ---- captions of the data column ----
        {.control = C::Label1, .nombre = "Label1"},
        {.control = C::Label3, .nombre = "Label3"},
        {.control = C::Label4, .nombre = "Label4"},
        {.control = C::Label7, .nombre = "Label7"},
        {.control = C::Label8, .nombre = "Label8"},
        {.control = C::Label9, .nombre = "Label9"},
        {.control = C::Label12, .nombre = "Label12"},
        {.control = C::Label13, .nombre = "Label13"},
        {.control = C::Label14, .nombre = "Label14"},
        {.control = C::Label15, .nombre = "Label15"},
        {.control = C::Label16, .nombre = "Label16"},
        {.control = C::Label17, .nombre = "Label17"},
        {.control = C::Label18, .nombre = "Label18"},
        {.control = C::Tipo, .nombre = "Tipo"},
        {.control = C::Label6, .nombre = "Label6", .inicio = "Parámetros del Transistor"},
        {.control = C::Label11, .nombre = "Label11", .inicio = "Parámetros del Circuito"},
        // ---- result labels ----
        {.control = C::Label19, .nombre = "Label19", .visible = false, .linea = 20, .tipoLinea = T::RotuloVisible,
         .lugar = lugar::label19},
        {.control = C::Label20, .nombre = "Label20", .visible = false},
        {.control = C::Label21, .nombre = "Label21", .linea = 21, .tipoLinea = T::RotuloVisible,
         .lugar = lugar::label21},
        {.control = C::Label22, .nombre = "Label22", .visible = false, .linea = 22, .tipoLinea = T::RotuloVisible},
        {.control = C::Label23, .nombre = "Label23", .visible = false, .linea = 23, .tipoLinea = T::RotuloVisible},
        // Rb1 accepted: lifted.
        {.control = C::Label24, .nombre = "Label24", .visible = false, .linea = 24, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::deUnaLineaEnTop<1320>},
        {.control = C::Label25, .nombre = "Label25", .visible = false, .linea = 25, .tipoLinea = T::RotuloVisible},
        {.control = C::Label26, .nombre = "Label26", .inicio = "C1", .linea = 26, .tipoLinea = T::RotuloVisible},
        {.control = C::Label27, .nombre = "Label27", .inicio = "C2", .linea = 27, .tipoLinea = T::RotuloVisible},
        {.control = C::Label28, .nombre = "Label28", .inicio = "C3", .linea = 28, .tipoLinea = T::RotuloVisible},
        {.control = C::Label30, .nombre = "Label30", .visible = false},
        {.control = C::Label31, .nombre = "Label31", .visible = false, .linea = 29, .tipoLinea = T::RotuloVisible},
        {.control = C::Label32, .nombre = "Label32", .inicio = "  A", .visible = false, .linea = 30,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Voltaje, .nombre = "Voltaje", .inicio = "S/uso"},
        // ---- panel, icon caption, low Vce panel ----
        {.control = C::Label29, .nombre = "Label29", .visible = false},
        {.control = C::SSPanel2, .nombre = "SSPanel2"},
        {.control = C::Frame1, .nombre = "Frame1", .visible = false},
        {.control = C::Command1, .nombre = "Command1", .visible = false},
        {.control = C::Command2, .nombre = "Command2", .visible = false},
        {.control = C::Shape5, .nombre = "Shape5", .visible = false},
        // ---- pictures ----
        {.control = C::Picture1, .nombre = "Picture1", .visible = false},
        {.control = C::Picture2, .nombre = "Picture2", .visible = false},
        {.control = C::Image1, .nombre = "Image1"},
        {.control = C::Image6, .nombre = "Image6"},
        {.control = C::Image7, .nombre = "Image7"},
        {.control = C::Image8, .nombre = "Image8"},
        {.control = C::Image9, .nombre = "Image9", .visible = false},
        {.control = C::Image10, .nombre = "Image10"},
        {.control = C::Image34, .nombre = "Image34", .visible = false},
        {.control = C::Image35, .nombre = "Image35"},
    });
    // The reference points at the static table, so it outlives every caller.
    return tb;
}

// Asks the shared table for its file lines on every call; the vector is returned by value, so
// callers may change it without touching the table.
std::vector<disenos::LineaArchivo> lineasArchivo() { return tabla().lineasArchivo(); }

} // namespace form9
