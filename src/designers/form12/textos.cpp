/*
 * Holds the designer's texts in both languages. These are the message boxes with caption and
 * button set, the step prompts, and the explanations for the instruction line. There are also
 * window labels, the file filters, the help text, and the control table that drives the window's
 * build and the design file lines. Explicacion interleaves fixed pieces with numbers formatted by
 * plat::Cuatro, so each explanation is filled from the values the step passes. tabla builds its
 * table once, on first call.
 */
#include "designers/form12/textos.h"

#include "platform/estilos.h"
#include "platform/numeros.h"

namespace form12 {

namespace mensajes {
// Shown by the QIc leave step when salirQIc reports Criterio. It is a warning only, and the value
// stays.
const Mensaje Criterio{{" La corriente elegida no debe superar el 40 % de la máxima que soporta el transistor...",
                        "The elected quiescent current,  should not overcome the 40%"},
                       {" Criterio de diseño...", " Design Approach..."},
                       plat::vbExclamation};
// Its OK and Cancel buttons decide the Res leave step. OK keeps the resistor, and any other answer
// restarts at QIc.
const Mensaje CorrienteBaja{{" La corriente del transistor es muy baja...", "The current of the transistor is very low..."},
                            {"No se justifica el diseño...", "Not justified the design..."},
                            plat::vbOKCancel + plat::vbInformation};
// Used by the Rb1 and Rb2 leave steps when the divider current exceeds the pre-calculated one.
const Mensaje DivisorAlto{{"La corriente de polarización de base supera al valor pre-calculado...",
                           "The current of Base polarization overcomes to the pre-calculated value..."},
                          {"Error", "Error"},
                          plat::vbExclamation};
// Used when the divider current falls short, and also by the Rb2 leave step's ControlBajo case.
const Mensaje DivisorBajo{{"La corriente de polarización de base es inferior al valor pre-calculado...",
                           "The current of Base polarization is smaller to the pre-calculated value..."},
                          {"Error", "Error"},
                          plat::vbExclamation};
// The single message of falla, shown before the focus moves to the box that needs filling.
const Mensaje NoCalculable{{"Este paso necesita un valor que todavía no fue fijado (o que vale cero). "
                            "Complete primero la casilla que queda seleccionada.",
                            "This step needs a value that is not set yet (or that is zero). "
                            "Fill in the box that is now selected first."},
                           {"Falta un valor", "A value is missing"},
                           plat::vbExclamation};
} // namespace mensajes

// Alternates a piece with the next value, putting a value only between two pieces. Extra values
// are ignored, and missing values leave the pieces joined. For example, Rb1 gets {S, Rb1} and
// gives piece0, Cuatro(S), piece1, Cuatro(Rb1), piece2.
QString Explicacion::operator()(std::initializer_list<double> valores) const {
    QString r;
    auto v = valores.begin();
    for (size_t i = 0; i < piezas.size(); ++i) {
        r += piezas[i]();
        // The i + 1 test keeps any value from following the last piece.
        if (i + 1 < piezas.size() && v != valores.end()) r += plat::Cuatro(*v++);
    }
    return r;
}

namespace textos {
using L = Texto;

// A prompt: a line feed, then its two rows.
Texto indicacion(const Texto& a, const Texto& b) { return L::lineas({{"", ""}, a, b}); }

// Shown when QIc is entered or clicked. Its English form is also the English side of Activacion.
const Texto Paso1 = indicacion({" Coloque el requerimiento de corriente", " Places the current requirement "},
                               {"(en miliamper), del amplificador diferencial a alimentar...",
                                "(in miliampere), of the differential amplifier to feed..."});
// Shown when Eb is entered or clicked.
const Texto Paso2 = indicacion({" Elegir una tensión de base superior a 2 Volts", " To choose a voltage of Base,  2V high too"},
                               {" (asegurandonos asi la mejor estabilidad para el circuito) ",
                                " (this way is the best stability for the circuit)"});
// Shown when EQ is entered or clicked.
const Texto Paso3 = indicacion({" Elegir una tensión de Colector igual a Eb", "To choose a voltage of Collector similar to Eb"},
                               {" (no inferior a 2 Volts...) ", " (not minus to 2 Volts...) "});
// The Spanish form is one row; the English one is the step's own prompt.
const Texto Activacion{QStringLiteral("\n") + QString::fromUtf8(" Coloque el requerimiento de corriente              "
                                                                 "(en miliamper),  del amplificador diferencial a "
                                                                 "alimentar..."),
                       Paso1.en};

// Two pieces around a single value, the proposed Ebias.
const Explicacion Ebias{{
    {"\n La formula utilizada para la tensión de bias es :\n      Ebias = EQ + Eb + 1.2  Volts  \n\n La tensión de 1.2 Volts es para compensar las caidas Base-Emisor del transistor de fuente y del diferencial...\n\n          Ebias = ",
     "\n Formulates  used for the bias voltage it is :\n     Ebias = EQ + Eb + 1.2 V\n\n The Voltage of 1.2 Volts is to compensate the falls Base-Emitter of the source transistor and of the differential...\n\n         Ebias ="},
    {" Volt\n\nSi asigna mas de la calculada, se colocara sobre EQ...",
     " V \n\n Assigns voltage calculated,  was placed on EQ..."},
}};
// Two pieces around the proposed Res.
const Explicacion Res{{
    {"\n La formula utilizada para obtener resistor Res es: \n      Res = ( Ebias - (Eb + Vj) ) /  QIc  \n\n Asume el programa a Vj = 0.6 Volts \n\n          Res = ",
     "\nThe formulates  used to obtain resistor Res  is:\n     Res = (Ebias - (Eb + Vj)) / QIc\n\nit Assumes the program to Vj = 0.6 V\n\n          Res ="},
    {" KOhms\n\n Asigne un valor comercial al resistor, si es superior obtendriamos menos corriente QIc...",
     " KOhms \n\n Assigns a normalized value to the resistor, if it is high we would obtain less current QIc..."},
}};
// Two pieces around the default Ibias that panelK computes from QIc.
const Explicacion K{{
    {"\n Asigne un valor a Ibias entre 0.3 a 1 vez , el valor de Qic...\n\n El valor predeterminado es 0.5 de QIc:   \n Ibias =  ",
     "\n Assigns a value of Ibias among 0.3 to 1 , the value of Qic...\n\n The predetermined value is 0.5 of QIc:   \nIbias ="},
    {" mA\n Asigne un valor...\n\n Al hacer Ibias dentro de los valores mencionados, obtendremos un valor de estabilidad ( S ), igual al reciproco del factor utilizado ( k = 0.3 a 1)  :\n              S = 1 / K",
     " mA \n Assigns a value...\n\n When making Ibias inside the mentioned values, we will obtain a value of stability (S), similar to the  reciprocate of the used factor (k = 0.3 at 1):\n              S = 1 / K"},
}};
// Three pieces and two values, the stability S and then Rb1, in the order textosRb1 needs to fill
// them.
const Explicacion Rb1{{
    {"\n El valor de estabilidad es:\n                S =  ",
     "\nThe value of stability is:\n                 S = "},
    {" \n\n Asigne un valor comercial a Rb1...\n\n     Rb1 =  Eb / Ibias =  ",
     " \n\n Assigns a commercial value at Rb1...\n\n     Rb1 = Eb / Ibias =  "},
    {"  Kohms\n\n El diodo D1 es conveniente reemplazarlo por un transistor de las mismas caracteristicas, uniendo el colector con la Base...\n\n         Tensión en D1 = 0.6 Volts",
     "  Kohms \n\n Is convenient to replace the diode D1  for a transistor of the same characteristics, uniting the Collector with the Base...\n\n          Voltage in D1 = 0.6 V"},
}};
// Two pieces around the proposed Rb2.
const Explicacion Rb2{{
    {"\n Formula de Cálculo para Rb2 : \n\n       Rb2 = ( Ebias - (Eb + EQ) ) /  Ibias  \n       Rb2 = ",
     "\n Formulates of calculate for Rb2 : \n\n       Rb2 = ( Ebias - (Eb + EQ) ) / Ibias  \n       Rb2 = "},
    {" \n\n Asigne un valor comercial ...\n\n El programa realiza un Análisis de funcionamiento segun los valores de resistencias y tensiones asignados....",
     " \n\n Assigns a commercial value...\n\n The program carries out an operation analysis according to the values of resistors and assigned voltages...."},
}};
// Two pieces around ERes. It is shown by the analysis step.
const Explicacion Analisis{{
    {"\n Formulas de Análisis : \n\n         Ibias = ( Ebias  -  ( Eb + Vj ) )  /  Rb2 \n\n         Eb = Rb1 * Ibias  \n\n         Qic = (Ebias - (Eb + Vj)) / Res\n\n          ERes = ",
     "\n Analysis formulate : \n\n         Ibias = ( Ebias  -  ( Eb + Vj ) )  /  Rb2 \n\n         Eb = Rb1 * Ibias  \n\n         Qic = (Ebias - (Eb + Vj)) / Res\n\n          ERes = "},
    {" Volts\n\n Sume las caidas de tensiones, le toca pensar...",
     " V\n\n Sinks the  resistor voltages, is your turn, to think..."},
}};

// The file notice that abierto puts on the instruction line.
const Texto Archivo{"\n                   Circuito de Archivo", "\n                    Archive circuits"};
} // namespace textos

namespace rotulos {
// The window caption in each language.
const Texto TituloVentana{"  Fuente de Corriente Constante", "  D.C. source"};
// A single-language caption, with no English form.
const char* const CaptionDiseno = "       Fuente de corriente constante...";
// Each language's filter names its own extension, *.FCC for Spanish and *.DCS for English.
const Texto Filtro{"Fuente de Corriente constante (*.FCC)|*.FCC", "D.C. Source (*.DCS)|*.DCS"};
const char* const ArchivoGuia = "fucoco.Lab";
// The analysis box's restart hint. The table gives the same box its Spanish text as the start
// text.
const Texto Text10{" Click... para recomenzar", " Click... and begin."};
const Texto Label8{"Informe", "Reports"};

// Help text with CR LF line ends, one block per value in Enter-chain order, closing with an end
// marker.
const Texto AyudaCaja{
    "Fuente de Corriente Constante\r\n"
    "\r\n"
    "QIc\r\n"
    "Es la mayor corriente que la fuente puede entregar para una caída de tensión dada; en este circuito, los "
    "0.6 V de las junturas base-emisor del amplificador diferencial que alimenta. La fuente entrega la misma "
    "corriente cualquiera sea la carga: es la QIc del par diferencial.\r\n"
    "\r\n"
    "Eb\r\n"
    "Un voltímetro pide luego la tensión de la base respecto de masa, Eb, cerca de la mitad de la tensión "
    "disponible. El programa analiza y vuelve a calcular después de cada valor: valores imposibles llevan a "
    "propuestas impracticables, como resistores negativos o corrientes extremas.\r\n"
    "\r\n"
    "EQ\r\n"
    "El tercer instrumento pide la tensión colector-emisor. Escriba 5000 volts y observe qué ocurre. EQ no debe "
    "superar la Ec(max) del transistor.\r\n"
    "\r\n"
    "Ebias y Res\r\n"
    "Con la Ebias recomendada se elige un resistor de emisor normalizado; pruebe varios valores y compare la "
    "corriente que resulta.\r\n"
    "\r\n"
    "Ibias\r\n"
    "Otro instrumento toma la parte de QIc que circula por el divisor de base: entre 0.3 y 1 vez la corriente de "
    "colector.\r\n"
    "\r\n"
    "Variar los valores\r\n"
    "Cambiar los valores recomendados muestra cómo responde el circuito: cada cambio se refleja en las corrientes "
    "y tensiones de los instrumentos.\r\n"
    "\r\n"
    "Informe\r\n"
    "Los ejercicios de la hoja de informe cierran el trabajo.\r\n"
    "\r\n"
    "Fin de Ayuda",
    "Source of Constant Current\r\n"
    "\r\n"
    "QIc\r\n"
    "It is the largest current the source can supply for a given voltage drop; in this circuit, the 0.6 V of the "
    "base-emitter junctions of the differential amplifier it feeds. The source supplies the same current whatever "
    "the load does: it is the QIc of the differential pair.\r\n"
    "\r\n"
    "Eb\r\n"
    "A voltmeter then asks for the voltage from the base to ground, Eb, about half the available supply. The "
    "program analyses and computes again after every value: impossible values lead to impractical proposals, such "
    "as negative resistors or extreme currents.\r\n"
    "\r\n"
    "EQ\r\n"
    "The third instrument asks for the collector-emitter voltage. Type 5000 volts and see what happens. EQ must not "
    "exceed the transistor's Ec(max).\r\n"
    "\r\n"
    "Ebias and Res\r\n"
    "With the recommended Ebias a standard emitter resistor is chosen; try several values and compare the current "
    "they give.\r\n"
    "\r\n"
    "Ibias\r\n"
    "A further instrument takes the part of QIc that flows through the base divider: 0.3 to 1 times the collector "
    "current.\r\n"
    "\r\n"
    "Varying the values\r\n"
    "Changing the recommended values shows how the circuit answers: each change shows in the currents and voltages "
    "of the instruments.\r\n"
    "\r\n"
    "Report\r\n"
    "The exercises of the report sheet close the work.\r\n"
    "\r\n"
    "End of Help"};
} // namespace rotulos

// One entry per control, giving its object name, file alias, start text, starting visibility and
// enablement. Text1 to Text10 also get their design file line, 1 to 10, which follows the box
// numbers rather than the Enter chain. Fields left out keep the struct's defaults.
const disenos::Tabla<Control>& tabla() {
    using C = Control;
    using T = disenos::LineaArchivo::Tipo;
    // A function-local static, built on the first call and shared by every later call.
    static const disenos::Tabla<Control> tb({
        {.control = C::Text1, .nombre = "Text1", .alias = "QIc", .inicio = "  QIc", .linea = 1},
        {.control = C::Text2, .nombre = "Text2", .alias = "Eb", .inicio = "  Eb", .visible = false, .linea = 2,
         .tipoLinea = T::CajaVisible},
        {.control = C::Text3, .nombre = "Text3", .alias = "EQ", .inicio = "   Eq", .visible = false, .linea = 3,
         .tipoLinea = T::CajaVisible},
        {.control = C::Text4, .nombre = "Text4", .alias = "Res", .inicio = "Res", .habilitada = false, .linea = 4,
         .tipoLinea = T::CajaVisible},
        {.control = C::Text5, .nombre = "Text5", .alias = "Ibias", .inicio = " Ibias", .visible = false,
         .habilitada = false, .linea = 5, .tipoLinea = T::CajaVisible},
        {.control = C::Text6, .nombre = "Text6", .alias = "Rb1", .inicio = " Rb1", .habilitada = false, .linea = 6,
         .tipoLinea = T::CajaVisible},
        {.control = C::Text7, .nombre = "Text7", .alias = "Rb2", .inicio = " Rb2", .habilitada = false, .linea = 7,
         .tipoLinea = T::CajaVisible},
        {.control = C::Text8, .nombre = "Text8", .alias = "ERes", .inicio = "ERes", .visible = false, .linea = 8,
         .tipoLinea = T::CajaVisible},
        {.control = C::Text9, .nombre = "Text9", .alias = "Ebias", .inicio = "", .visible = false, .linea = 9,
         .tipoLinea = T::CajaVisible},
        {.control = C::Text10, .nombre = "Text10", .inicio = " Click... para recomenzar", .visible = false,
         .linea = 10, .tipoLinea = T::CajaVisible},
        {.control = C::Text22, .nombre = "Text22", .visible = false},
        {.control = C::Text23, .nombre = "Text23", .visible = false},
        {.control = C::Label1, .nombre = "Label1", .inicio = "Eb", .visible = false},
        {.control = C::Label2, .nombre = "Label2", .inicio = "EQ", .visible = false},
        {.control = C::Label3, .nombre = "Label3", .inicio = "Ebias", .visible = false},
        {.control = C::Label4, .nombre = "Label4", .inicio = "Ibias", .visible = false},
        {.control = C::Label5, .nombre = "Label5", .inicio = "D1", .visible = false},
        {.control = C::Label6, .nombre = "Label6", .inicio = "ERes", .visible = false},
        {.control = C::Label7, .nombre = "Label7", .inicio = "Qic", .visible = false},
        {.control = C::Label8, .nombre = "Label8", .inicio = "Informes"},
        {.control = C::Label10, .nombre = "Label10", .inicio = "Clon"},
        {.control = C::Label11, .nombre = "Label11", .inicio = "Edit."},
        {.control = C::SSPanel1, .nombre = "SSPanel1",
         .inicio = "                                                                         Circuito de Archivo"},
        {.control = C::Image1, .nombre = "Image1"},
        {.control = C::image2, .nombre = "image2"},
        {.control = C::Image3, .nombre = "Image3"},
        {.control = C::Image4, .nombre = "Image4", .visible = false},
        {.control = C::Image6, .nombre = "Image6"},
        {.control = C::Image34, .nombre = "Image34", .visible = false},
        {.control = C::Image35, .nombre = "Image35"},
    });
    // Returns a reference to the single static table. Callers read it and do not get their own
    // copy.
    return tb;
}

} // namespace form12
