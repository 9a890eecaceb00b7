/*
 * Supplies the simple class A window's own texts to the shared class A engine. texto answers each
 * note in Spanish or English, formatting the values it is given at each call. Notes that both
 * class A windows word alike go to clasea::textoComun, and notes this window has no text for
 * return nullopt. mensaje takes every warning from the shared set. rotulos holds the captions, the
 * file filter, the guide file name and the help box text, and tabla builds the window's control
 * table once from the variant and this window's rows.
 */
#include "designers/form15/textos.h"

#include "designers/form15/calculos.h"

#include "designers/clasea/textos.h"

#include "platform/idioma.h"
#include "platform/numeros.h"

namespace form15 {

using clasea::Aviso;
using clasea::lineas;
using clasea::Nota;

namespace {

using disenos::piezas::blancos;
using disenos::piezas::u;

// The legend beside the stacked boxes of the power and the load.
QString leyendaPotencia(bool ingles) {
    // 33 blanks lead the power heading, two line breaks separate it from the impedance heading,
    // and that heading opens with a blank; the two languages differ only in wording.
    return ingles ? blancos(33) + u("Power   (W)") + u("\n\n") + u(" Impedance  (ohm)")
                  : blancos(33) + u("Potencia   (W)") + u("\n\n") + u(" Impedancia  (ohm)");
}

// The Spanish heading of the RL formulas; FormulasRL writes the English heading inline.
const char* const kFormulasEs = "Formulas de Cálculo : ";

} // namespace

// Returns nullopt for a note this window writes nothing for; otherwise the text in the chosen
// language, built from v on each call, so any figure shows the value of the moment it is asked
// for.
std::optional<QString> texto(Nota n, const clasea::Valores& v, bool ingles) {
    // Both arguments are built before L picks one, so each figure in a note is formatted for both
    // languages on every call.
    auto L = [ingles](QString es, QString en) { return ingles ? en : es; };
    switch (n) {
    // ---- the legend
    case Nota::LeyendaPotencia: return leyendaPotencia(ingles);
    // Both first lines come to 43 characters: 32 blanks plus the 11 of "Beta   (Q2)" in Spanish,
    // and 30 plus the 13 of "Beta hFE (Q2)" in English, so the heading ends at the same column.
    case Nota::LeyendaBetaQ2:
        return L(blancos(32) + u("Beta   (Q2)") + u("\n\n") + u(" Impedancia (RLw)"),
                 blancos(30) + u("Beta hFE (Q2)") + u("\n\n") + u(" Impedance (RLw)"));
    // One line for both languages: 33 blanks, the Q2 heading, 45 blanks, then the Q1 heading, with
    // no line break between them.
    case Nota::LeyendaBetas: return blancos(33) + u("Beta   (Q2)") + blancos(45) + u("Beta (Q1)");
    // Spanish reuses the Spanish power legend; English has its own text, with a blank after (W)
    // and none before the impedance heading.
    case Nota::LeyendaCorriente:
        return L(leyendaPotencia(false),
                 blancos(33) + u("Power   (W) ") + u("\n\n") + u("Impedance  (ohm)"));

    // ---- power
    case Nota::PotenciaEntregada:
        // v.Po is formatted by plat::Cuatro in both languages; the English text adds a blank after
        // Watts.
        return L(u("Este circuito entrega una Potencia (r.m.s.) = ") + plat::Cuatro(v.Po) + u(" Watts"),
                 u("This circuit gives a Power (r.m.s.) = ") + plat::Cuatro(v.Po) + u(" Watts "));
    // The same tag in both languages.
    case Nota::EtiquetaQ2: return u("EQ");
    // The simple window has no activation legend, no RL caption to put back
    // and no load-step figures on leaving the second beta.
    case Nota::LeyendaActivacion:
    case Nota::RotuloRL:
    case Nota::CifrasCarga:
    case Nota::FormulasCifrasCarga: return std::nullopt;

    // ---- load
    case Nota::AyudaCarga:
        // Fixed help text: no value of v enters it.
        return L(u(" En Clase A la corriente de reposo (con ó sin señal de entrada) es la máxima que circulara por "
                   "Colector - Emisor."),
                 u(" In Class A the current  (with or without entrance sign) it is the maxim that circulated for "
                   "Collector - Emitter."));
    // clasea::lineas gets the heading and the criterion as separate lines.
    case Nota::CriteriosCarga:
        return L(lineas({u(" Criterios :"),
                         u("               Ingrese el valor de la carga en Ohms; con valores pequeños (carga "
                           "pesada), demandaremos gran cantidad de corriente de reposo (QIc2).")}),
                 lineas({u(" Approaches :"),
                         u("               Enters the value of the load in Ohms; with small values (loads heavy), "
                           "we will demand great quantity of current  (QIc2).")}));
    // ---- load type
    case Nota::AyudaTipoCarga:
        return L(u("Si la bobina móvil del altoparlante sirve a la vez como carga simultánea a la c.c. y a la c.a.,"
                   "el programa tomará el dato (RLw) como la impedancia reflejada a una cierto rango de frecuencia  "
                   "y lo convertirá al valor ohmmico del alambre del mismo."),
                 u("If the mobile reel of the speaker serves at the same time like simultaneous load to the d.c. and "
                   "to the c.a., the program will take the fact (RLw) as the impedance reflected to a certain range "
                   "of frequency and it will convert it to the value ohmic of the wire of the same one."));
    case Nota::CriteriosTipoCarga:
        return L(lineas({u(" Criterios :"),
                         u(" El programa tomará el dato (RLw) como la impedancia reflejada a una cierto rango de "
                           "frecuencia  y lo convertirá al valor ohmmico del alambre del mismo.")}),
                 lineas({u(" Approaches :"),
                         u("The program will take the fact (RLw) as the impedance reflected to a certain range of "
                           "frequency and it will convert it to the value ohmic of the wire of the same one.")}));
    // ---- betas
    case Nota::AyudaBetaQ2:
        // Only the Spanish box is written; the English one keeps its text.
        if (ingles) return std::nullopt;
        return u(" Beta de Q1 es determinante de la impedancia de entrada (Zin), como así también de el valor de RL "
                 "(carga del transistor Q1), pues RL debe ser 10 veces menor que Zin, como condición mínima. También "
                 "debe cumplir la condición de que el valor de la caida de tensión en C.C. sea mínimo la mitad de la "
                 "tensión de señal de salida Eopp. Complicado..?, aun falta lo peor, si disminuimos demasiado RL "
                 "aumentará la corriente de Q1 y este valor (QIc) no debe superar el 40% de la corriente máxima "
                 "(Icmáx) especificada por el fabricante. ");
    // ---- quiescent current
    case Nota::AyudaCorriente:
        // Reads v.QIcRLw; the runs of blanks differ by language, 27 and 19 in Spanish against 29
        // and 28 in English.
        return L(u("La corriente mínima requerida para producir esta tensión sobre la carga es :") + blancos(27) +
                     plat::Cuatro(v.QIcRLw) + u(" A") + blancos(19) +
                     u("Compare estos dos valores y asigne QIc2 definitivo"),
                 u("The minimum current required to produce this voltage on the load is :") + blancos(29) +
                     plat::Cuatro(v.QIcRLw) + u(" A") + blancos(28) +
                     u("Compares these two values and assign QIc2 definitive"));
    // Spanish gives five lines and English four, because English puts the Eopp figure on its
    // heading line; v.Eopp, v.QIc2 and v.ERLw all go through plat::Cuatro.
    case Nota::CriteriosCorriente:
        return L(lineas({u("La corriente necesaria   ( QIc2 ) para obtener Eopp,"),
                         u("   ( ") + plat::Cuatro(v.Eopp) + u(" Volts") + u(" ), es de "),
                         blancos(15) + plat::Cuatro(v.QIc2) + u(" A   "), u("La tensión de c.c. sobre RLw es"),
                         blancos(13) + plat::Cuatro(v.ERLw) + u(" Volts")}),
                 lineas({u("The necessary current (QIc2) to obtain Eopp, ( ") + plat::Cuatro(v.Eopp) + u(" Volts ") +
                             u("),  is :"),
                         blancos(15) + plat::Cuatro(v.QIc2) + u(" A   "), u("The D.C. voltage  on RLw  is"),
                         blancos(13) + plat::Cuatro(v.ERLw) + u(" Volts ")}));
    // ---- supply
    case Nota::CriteriosFuente:
        // Both start with a line break before their four lines; no value of v is used.
        return L(u("\n") + lineas({u("La tensión necesaria "), u("resulta acorde a: "),
                                   blancos(18) + u("ERLw = Eq2"), u("Asigne un valor...")}),
                 u("\n") + lineas({u("The necessary voltage is"), u("this way according to approach:"),
                                   blancos(19) + u("ERLw = Eq2"), u("Assigns a value...")}));
    // ---- driver load
    case Nota::AyudaRL:
        // The English help is a single sentence, much shorter than the Spanish one.
        return L(u("Observe el valor recomendado por el programa de RL, ó el asignado por ud., debe ser menor en 10 "
                   "veces a la ZIN de entrada de Q2, , sino parte de la corriente de colector de Q1 se derivará por "
                   "Base de Q2. No se alarme por los mensajes emergentes, simplemente cambie el valor de RL por uno "
                   "normalizado menor."),
                 u("Do not alarmed, changed the value of the resistor RL for one minus normalized..."));
    case Nota::CriteriosRL:
        return L(u("El valor de RL debe ser 10 veces inferior, (ó mas), al valor de la resistencia de entrada de Q2, "
                   "(Zin)"),
                 u("The value of RL should be 10 times less, (or more), to the value of the resistance of entrance "
                   "of Q2, (Zin)"));
    // Seven lines; only the heading, the stability line and the Zin line change with the language.
    case Nota::FormulasRL:
        return lineas({ingles ? u(" Formulate of  Calculate:") : u(kFormulasEs), u("EQ1 = ERLw + Vbe "),
                       u("ERL = Es - EQ1"), ingles ? u("Stability  => S = 10") : u("Estabilidad => S = 10"),
                       u("RL = S x RLw"), u("QIc1 = ERL / RL"),
                       ingles ? u("Zin = Beta (hFE) x RLw") : u("Zin = Beta x RLw")});
    // v.BetaQ2 goes through plat::Texto and v.QIc1Minima through plat::Cuatro; the last line asks
    // for a new RL when the current found is not enough.
    case Nota::CriteriosQIc1:
        return L(lineas({u("La corriente mínima (QIc1),"), u(" con  Beta = ") + plat::Texto(v.BetaQ2) +
                                                                u(" para  Q2, es de :"),
                         blancos(8) + plat::Cuatro(v.QIc1Minima) + u(" A"),
                         u(" si el valór obtenido no es suficiente cambie el valor de RL")}),
                 lineas({u("The minimum current (QIc1),"), u(" with  Beta = ") + plat::Texto(v.BetaQ2) +
                                                                u(" for Q2, is  :"),
                         blancos(8) + plat::Cuatro(v.QIc1Minima) + u(" A"),
                         u(" if the obtained value is not enough it changes the value of RL")}));
    // ---- the texts both class A windows share
    case Nota::CriteriosPotencia:
    case Nota::FormulasPotencia:
    case Nota::FormulasCarga:
    case Nota::TipoCarga:
    case Nota::FormulasTipoCarga:
    case Nota::CriteriosBeta:
    case Nota::FormulasBetaQ2:
    case Nota::FormulasBetaQ1:
    case Nota::FormulasCorriente:
    case Nota::FormulasFuente:
    case Nota::FormulasRb1:
    case Nota::FormulasRb1b:
    case Nota::FormulasRb2:
    case Nota::CriteriosRb1b:
    case Nota::CriteriosRb2:
    case Nota::CriteriosRs:
    // Each of these notes takes the shared class A wording from textoComun, which gets the note,
    // the values and the language as given, with false as its last argument.
    case Nota::FormulasRs: return clasea::textoComun(n, v, ingles, false);
    case Nota::AyudaRb2:
        return L(u("El programa analiza la corriente QIc de Q1 obtenido con el valor de Rb2 asignado, de no ser "
                   "correcto apareceran mensajes pidiendole que cambie Rb2, simplemente asigne un valor mediato "
                   "superior ó inferior normalizado..."),
                 u("The program analyzes the current QIc of Q1 obtained with the assigned value of Rb2, if not being "
                   "correct, messages will appear requesting him that it changes Rb2, simply assign a value mediate "
                   "superior or normalized inferior..."));

    // ---- input
    case Nota::AyudaRs:
        return L(u(" Si bien un valor más elevado, que el recomendado por el programa, de Rs, (resistor serie de "
                   "entrada), favorece a que el Generador se encuentre con una Zin (impedancia de entrada )más "
                   "elevada, se nos presenta el inconveniente de la poca respuesta de el equipo en altas "
                   "frecuencias."),
                 u(" Although a higher value that the one recommended by the program, of Rs, (resister entrance "
                   "series), it favors to that the Generator is with a Zin (entrance impedance), is presented the "
                   "inconvenience of the little answer of the equipe in high frequencies."));
    }
    // A note the switch does not name ends here with no text, the same result as the notes this
    // window leaves out.
    return std::nullopt;
}

// This window adds no warnings of its own: every Aviso gets the shared class A message.
const disenos::Mensaje& mensaje(Aviso a) { return clasea::mensajeComun(a); }

namespace rotulos {

// The designer caption, one text for both languages, led by a run of blanks.
const char* const CaptionDiseno = "         Amplificador de Potencia . Clase A (Simple)";
const disenos::Texto TituloVentana{"  Amplificador de Potencia Clase A Simple", "  Power Amplifier Class A Simple"};
// Each language has its own filter: the Spanish one lists *.SAC and the English one *.CAS, so the
// pattern offered follows the language.
const disenos::Texto Filtro{"Clase A Simple (*.SAC)|*.SAC", "Class A Simple (*.CAS)|*.CAS"};
// The guide file name, the same in both languages.
const char* const ArchivoGuia = "Clase A simple.Lab";

// Adjacent literals join into one text per language. Explicit line breaks end only headings and
// paragraphs, and each piece inside a paragraph ends in a blank so the words stay apart when
// joined.
const disenos::Texto AyudaCaja{
    "\n"
    "Amplificador de Potencia\n"
    "Clase A Simple\n"
    "\n"
    "Qué hay para hacer...?\n"
    "Los diseños de potencia no parten de "
    "una hoja de datos fija: el transistor "
    "se elige según la potencia pedida "
    "(Po eficaz) y la carga RLw en ohms.\n"
    "\n"
    "Qué hay para ver?\n"
    "El Beta del transistor de salida Q2 "
    "fija su impedancia de entrada Zin, y "
    "ella decide la resistencia de carga "
    "RL de Q1: Zin debe ser por lo menos "
    "10 veces RL; si no, Zin le quita "
    "corriente a Q1 y el diseño pierde "
    "validez. "
    "La influencia de RLw se ve duplicando "
    "la carga propuesta o usando cargas "
    "menores: cambian la fuente y las "
    "corrientes que pide el circuito.\n"
    "\n"
    "Un circuito real no debería superar "
    "8 W eficaces ni usar cargas menores "
    "de 8 ohms: más potencia es más "
    "disipación, más tensión de fuente y "
    "más corriente de Q1, y la estabilidad "
    "se vuelve difícil de controlar.\n"
    "\n"
    "Para más potencia o más carga deje "
    "este diseño y pase al circuito de "
    "potencia Clase A mejorado.\n",
    "\n"
    "Power Amplifier\n"
    "Class A Simple\n"
    "\n"
    "What is it necessary to make...?\n"
    "Power designs start from no fixed "
    "data sheet: the transistor is chosen "
    "from the power asked for (Po r.m.s.) "
    "and the load RLw in ohms.\n"
    "\n"
    "The Beta of the output transistor Q2 "
    "sets its input impedance Zin, which "
    "decides the load resistor RL of Q1: "
    "Zin must be at least 10 times RL. "
    "Doubling the proposed load, or using "
    "smaller ones, shows what RLw does to "
    "the supply and to the currents.\n"
    "\n"
    "A real circuit should not go beyond "
    "8 W r.m.s. nor use a load under "
    "8 ohms: the stability of its current "
    "is then very difficult to control.\n"
    "\n"
    "For more power or load, call the "
    "Class A Darlington power circuit.\n"};

} // namespace rotulos

// Built once, on the first call, from the variant's numbers and this window's rows, and shared by
// every caller; archivo.cpp copies its file lines from it.
const clasea::Tabla& tabla() {
    using C = clasea::Control;
    using T = disenos::LineaArchivo::Tipo;
    static const clasea::Tabla t = clasea::tablaClaseA(kVariante, {
        {.control = C::Label1, .nombre = "Label1", .inicio = "Q2", .linea = 14, .tipoLinea = T::RotuloVisible},
        {.control = C::Label9, .nombre = "Label9", .inicio = "RL (ohms)", .linea = 21, .tipoLinea = T::RotuloVisible},
        {.control = C::Label12, .nombre = "Label12", .inicio = "QIc2", .linea = 24, .tipoLinea = T::RotuloVisible},
        {.control = C::Q1, .nombre = "Q1", .linea = 34, .tipoLinea = T::RotuloVisible},
        // The legend of the stacked boxes, made of blanks.
        {.control = C::Label28, .nombre = "Label28"},
    });
    return t;
}

} // namespace form15
