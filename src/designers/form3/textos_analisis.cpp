/*
 * Builds every bilingual text the differential-pair designer shows while the circuit is analysed:
 * the explanations after a signal is dropped on an input, the readings between the collectors, the
 * sixteen measurement texts, the instrument's messages, the status lines, the unit captions, the
 * exclamations and the explanation panel's sentences. Each public overload of texto switches over
 * one enum and returns a Texto that holds a Spanish and an English field, mostly built by helpers
 * in the anonymous namespace. The measurement texts exist in only one language each, so igual
 * copies them into both fields, and the ParTexto overload takes each language from a different
 * entry. The panel texts in textosPanel are namespace-scope constants, built once while the
 * program initialises its globals.
 */
#include "designers/form3/textos_analisis.h"

#include <QStringList>

namespace form3 {

namespace {

using disenos::Texto;
using T = TextoAnalisis;

using disenos::piezas::blancos;
using disenos::piezas::u;
using disenos::piezas::igual;
using disenos::piezas::lineas;

// ---- after a drop: the other base at signal ground, and what the temperature does
Texto masaSenal(const char* puntuacion) {
    // Builds five lines with Texto::lineas. The puntuacion argument only reaches the Spanish side
    // of the last sentence; the English side always has a semicolon there. MasaSenal passes ";"
    // and MasaSenalSal2 passes ",", so those two texts differ in that one character. The first
    // line is prefixed with blancos(66) in Spanish but blancos(64) in English, so the two
    // languages get different padding widths.
    return Texto::lineas(
        {Texto(blancos(66) + u("Al ingresar una señal asumimos en forma predeterminada que la otra base se encuentra a "
                               "masa para la señal"),
               blancos(64) + u("When entering a sign we assume in predetermined form that the other base is to "
                               "ground for the sign")),
         Texto(" Accion con la temperatura:  ", "Action with the temperature:  "),
         Texto(" Cuando la temperatura ambiente sube, aumenta la corriente por Res y con ella la tensión sobre este "
               "resistor, lo que REDUCE la polarización directa de la juntura base-emisor de ambos transistores y "
               "hace bajar la corriente de colector.",
               " When the ambient temperature rises, the current through Res rises and with it the voltage across "
               "that resistor, which REDUCES the forward bias of the base-emitter junction of both transistors and "
               "lowers the collector current."),
         Texto(" Esto es realimentación negativa: hacer mayor a Res para lograr más estabilidad NO reduce la ganancia "
               "del circuito.",
               " This is negative feedback: making Res larger for more stability does NOT reduce the gain of the "
               "circuit."),
         Texto(u(" Esto se cumple mientras r'e (la resistencia dinámica de la juntura) no cambie") + u(puntuacion) +
                   u(" medir en los puntos del circuito le dará más detalles."),
               u(" This holds while r'e (the dynamic resistance of the junction) does not change; measure on the "
                 "points of the circuit for more detail."))});
}

// ---- the common-mode gain: the first sentence is the program's, the rest explains it
Texto modoComun() {
    // Only returns the explanation itself. ModoComun and EjemploSMC each append their own tail
    // with Texto's operator+, so the closing "measure in the emitter" lines belong to those
    // callers and not to this helper. The Spanish side is padded by blancos(76) and the English
    // side by blancos(77).
    return Texto(blancos(76) +
                     u("Si ambas señales son iguales  en fase y amplitud, el resistor de emisor prooverá tanta "
                       "realimentacion negativa , que la  salida se aproximara a .") +
                     u(" Así lo mostraría un amplificador ideal; en la realidad las diferencias entre los dos "
                       "transistores dejan una pequeña ganancia fraccionaria, menor que uno, conocida como ' "
                       "ganancia de modo Común'. Cuanto menor sea este número, mejor será el amplificador."),
                 blancos(77) +
                     u("If both signs are same in phase and width, the resistor of Emitter will surrender so much "
                       "negative feedback, that the exit approached to zero volt.") +
                     u(" That is what an ideal amplifier would show; in reality the differences between the two "
                       "transistors leave a small fractional gain, below one, known as the ' Common Mode Signal '. "
                       "The smaller this number, the better the amplifier."));
}

// ---- the readings between the collectors (A to E): statement, example, closing line
Texto lectura(const char* primeraEs, const char* primeraEn, std::initializer_list<const char*> es,
              std::initializer_list<const char*> en) {
    // Each language gets its own QStringList. Its first entry is the given first line, then come
    // the statement lines in order, then the fixed closing line. The lists are joined with '\n',
    // so a reading has as many lines as its list plus two. For example, textoA passes five Spanish
    // lines and gets seven: an empty first line, the five lines, and "( Ver instrumento). ". The
    // two language lists are handled separately, so they need not have the same length.
    QStringList a{u(primeraEs)}, b{u(primeraEn)};
    for (const char* s : es) a << u(s);
    for (const char* s : en) b << u(s);
    // The closing instrument line is appended here for every reading, so the callers' lists must
    // not repeat it.
    a << u(" ( Ver instrumento). ");
    b << u(" (Look instrument). ");
    return Texto(a.join(QLatin1Char('\n')), b.join(QLatin1Char('\n')));
}

// Reading A: a single-ended output, collector to ground. Its worked example uses a gain of 100 on
// a 0.1 V input.
Texto textoA() {
    return lectura("", "",
                   {"La medicion  la esta realizando entre  colector y masa, asi la señal obtenida es la mitad de la "
                    "disponible entre los dos colectores  ",
                    " Ejemplo :", " Vg = 100", " Ent 1 = 0.1 Volts", " Sal 3 = 20 Volts "},
                   {"You has testing between Collector and Ground,  the obtained sign is this way half of the "
                    "available one among the two Collectors",
                    " Example :", "Vg = 100", "Ent 1 = 0.1 V", " Out 3 = 20 V"});
}

// Reading B gives the same example figures as A but a different explanation. Only the statement
// line changes between the two, because lectura supplies the first and closing lines.
Texto textoB() {
    return lectura("", "",
                   {"La medición  la está realizando entre  colector y colector, asi la señal obtenida es el doble de "
                    "la disponible entre colector y masa.  ",
                    " Ejemplo :", " Vg = 100", " Ent 1 = 0.1 Volts", " Sal 3 = 20 Volts "},
                   {"You has testing between Collector and Ground,  the obtained sign is double the available one in "
                    "the connection Collector - Ground",
                    " Example :", "Vg = 100", "Ent 1 = 0.1 V", " Out 3 = 20 V"});
}

// Reading C starts with an empty first line, like A and B, and keeps the explanation's leading
// spaces as they are written.
Texto textoC() {
    return lectura("", "",
                   {"  La medición  la está realizando entre los dos colectores, así la señal obtenida es el doble de "
                    "la disponible en la conexion de salida simple. ",
                    " Ejemplo :", "  Vg = 100 ", "  Ent 1 = 0.1 Volts ", " Sal 3 = 20 Volts  "},
                   {" You are testing among the two Collectors, the obtained sign is double the available one in the "
                    "connection of simple exit.",
                    " Example :", " Vg = 100", "Ent 1 = 0.1 Volts", "Out 3 = 20 V"});
}

// Reading D passes a single space, not an empty string, as the first line of both languages. Its
// text therefore opens with a line that holds one space. This is the case of equal inputs, so its
// example output is 0 V.
Texto textoD() {
    return lectura(" ", " ",
                   {"  La medición  la está realizando entre los dos colectores, asi la señal obtenida es la tensión "
                    "diferencial entre ambas, al ser iguales en amplitud y fase el resistor de emisor prooverá tanta "
                    "realimentación negativa , que la salida se aproximará a cero Volts",
                    " Tambien un cambio de temperatura en ambos transistores no produce cambios en la corriente de "
                    "colector. ",
                    " Ejemplo :", " Vg (T1 y T2)= 100 ", " Ent 1 = 0.1 Volts", " Ent 2 = 0.1 Volts ",
                    " Sal 3 = 0 Volts   "},
                   {" You are testing among the two Collectors, the obtained sign is the differential tensión among "
                    "both, to the same being in width and phase, in  the resistor of  Emitter, will be so much "
                    "negative feedback that in the Out will approach to  Voltage zero",
                    "Also a change of temperature in both transistors doesn't produce changes in the Collector "
                    "current. ",
                    " Example :", "Vg (T1 and T2) = 100", " Ent 1 = 0.1 V", " Ent 2 = 0.1 V", " Out 3 = 0 Volts"});
}

// Reading E's example uses unequal inputs of 0.1 V and 0.15 V, and the output reads 5 V.
Texto textoE() {
    return lectura("", "",
                   {"     La medición  la está realizando entre los dos colectores, asi la señal obtenida es la "
                    "tensión diferencial entre ambas. ",
                    " Ejemplo :", "  Vg (Q1 y Q2)= 100 ", "  Ent 1 = 0.1 Volts  ", "  Ent 2 = 0.15 Volts ",
                    " Sal 3 = 5 Volts "},
                   {" You are testing among the two Collectors,the obtained sign is the differential sign among both.",
                    " Example :", " Vg (Q1 and Q2) = 100", "Ent 1 = 0.1 Volts", "  Ent 2 = 0.15 V ", "Out 3 = 5 V"});
}

// ---- the measurement texts 1 to 16 (each in one language; a row pairs two)
QString medida(int n) {
    // This shared sentence is used by the English cases 1, 3, 7 and 10. The other English cases
    // write their own first sentence.
    static const char* const colectores =
        "You has testing between Collector and Ground,  the obtained sign is this way half of the available one "
        "among the two Collectors";
    // Odd n give English texts and even n give Spanish texts, from 1 to 16. Each odd case is the
    // English counterpart of the even case after it. Every case starts with an empty or one-space
    // line and ends with the instrument line. Because lineas receives the lines directly, that
    // closing line is written out in each case rather than added by lectura.
    switch (n) {
    case 1: return lineas({"", colectores, " Example :", "Vg = 100", "Ent 1 = 0.1 Volts", " Out 1 = 10 Volts",
                           " (Look instrument). "});
    case 2:
        return lineas({"", "  La medición  la esta realizando entre  colector y masa, asi la señal obtenida es la mitad "
                           "de la disponible entre los dos colectores",
                       "  Ejemplo :", "Vg = 100", "  Ent 1 = 0.1 Volts", "Sal 1 = 10 Volts", "( Ver instrumento). "});
    case 3: return lineas({"", colectores, " Example :", "Vg = 100", "Ent 1 = 0.1 V", " Out 1 = 10 V",
                           " (Look instrument). "});
    case 4:
        return lineas({"", " La medición  la está realizando entre  colector y masa, asi la señal obtenida es la mitad "
                           "de la disponible entre los dos colectores ",
                       "  Ejemplo :", "Vg = 100", "  Ent 1 = 0.1 Volts ", " Sal 1 = 10 Volts", " ( Ver instrumento). "});
    case 5:
        return lineas({" ", "La medicion  la esta realizando entre  colector y masa, asi la señal obtenida es la mitad de "
                            "la disponible entre los dos colectores  ",
                       " Ejemplo :", " Vg = 100", " Ent 1 = 0.1 Volts", " Sal 1 = 10 Volts ", " ( Ver instrumento). "});
    case 6:
        return lineas({" ", "La medición  la está realizando entre  colector y masa, asi la señal obtenida es la mitad de "
                            "la disponible entre los dos colectores  ",
                       " Ejemplo :", " Vg = 100", " Ent 1 = 0.1 Volts", " Sal 1 = 10 Volts ", " ( Ver instrumento). "});
    case 7: return lineas({"", colectores, " Example :", "Vg = 100", "Ent 1 = 0.1 V", " Out 1 = 0 V",
                           " (Look instrument). "});
    case 8:
        return lineas({" ", "La medicion  la esta realizando entre  colector y masa, asi la señal obtenida es la mitad de "
                            "la disponible entre los dos colectores  ",
                       " Ejemplo :", " Vg = 100", " Ent 1 = 0.1 Volts", " Sal 1 = 0 Volts ", " ( Ver instrumento). "});
    case 9:
        return lineas({"", "La medición  la está realizando entre  colector y masa, así la señal obtenida es la mitad de "
                           "la disponible entre los dos colectores  ",
                       " Ejemplo :", " Vg = 100", " Ent 1 = 0.1 Volts", " Sal 1 = 10 Volts ", " ( Ver instrumento). "});
    case 10: return lineas({"", colectores, "Example :      Vg = 100 ", "Ent 1 = 0.1 V", " Out 1 = 10 V",
                            " (Look instrument). "});
    case 11:
        return lineas({"", "La medición  la está realizando entre  colector y masa, asi la señal obtenida es la mitad de "
                           "la disponible entre los dos colectores ",
                       "Ejemplo :      Vg = 100 ", " Ent 1 = 0.1 Volts", " Sal 1 = 10 Volts", " ( Ver instrumento). "});
    case 12:
        return lineas({"", "La medicion  la esta realizando entre  colector y masa, asi la señal obtenida es la mitad de "
                           "la disponible entre los dos colectores ",
                       "Ejemplo :      Vg = 100 ", " Ent 1 = 0.1 Volts", " Sal 1 = 10 Volts", " ( Ver instrumento). "});
    case 13:
        return lineas({"", "You has testing between Collector and Ground,  the obtained sign is the same  of the "
                           "available one among the two Collectors",
                       "Example :      Vg = 100 ", "Ent 1 = 0.1 V", " Out 2 = 0 V", " (Look instrument). "});
    case 14:
        return lineas({"", "La medicion  se esta realizando entre  colector y masa, asi la señal obtenida es la misma "
                           "en los dos colectores.",
                       " Ejemplo :", " Vg = 100", " Ent 1 = 0.1 Volts", " Sal 2= 0 Volts", " ( Ver instrumento). "});
    case 15:
        return lineas({"", "You has testing between Collector and Ground,  the obtained sign is : ",
                       "Example :      Vg = 100 ", "Ent 1 = 0.1 V", " Out 1 = 10 V", " (Look instrument). "});
    case 16:
        return lineas({"", " La medicion  se esta realizando entre  colector y masa, asi la señal obtenida es: ",
                       " Ejemplo :", " Vg = 100", " Ent 1 = 0.1 Volts", " Sal 1 = 10 Volts ", " ( Ver instrumento). "});
    // Any n outside 1 to 16 returns an empty QString. The caller still wraps it with igual, so
    // both fields come out empty.
    default: return QString();
    }
}

} // namespace

// Dispatches each named TextoAnalisis value to its text. The sixteen measurement values are
// handled together in the default branch.
Texto texto(TextoAnalisis t) {
    switch (t) {
    // Both values share masaSenal and differ only in the punctuation inside the Spanish closing
    // sentence.
    case T::MasaSenal: return masaSenal(";");
    case T::MasaSenalSal2: return masaSenal(",");
    case T::MasaBase:
        return Texto(blancos(64) + u("La base del transistor  se encuentra a masa en lo que a la señal concierne a "
                                     "travez de el capacitor de desacople. La corriente de base circula  por R que "
                                     "debe ser semejante a  la resistencia interna del generador en  paralelo con la "
                                     "otra resistencia de base."),
                     blancos(64) + u("The base of the transistor is to Ground through the capacitor for the sign. The "
                                     "base current circulates for R that should be similar to the internal "
                                     "resistance of the generator in parallel with the other base resistor."));
    case T::IgualSenal:
        return Texto(blancos(68) + u("El ingresar dos señales de igual amplitud y fase equivale a unir las bases e "
                                     "inyectar una sola señal...      "),
                     blancos(68) + u("Entering two signs of same width and phase is equal to unite the two base and "
                                     "to inject a single sign... "));
    case T::A: return textoA();
    case T::B: return textoB();
    case T::C: return textoC();
    case T::D: return textoD();
    case T::E: return textoE();
    case T::ModoComun:
        // Appends the emitter-measurement prompt after modoComun's explanation. The two language
        // tails differ by a leading space on the English side.
        return modoComun() + Texto("\n\nMida en el emisor...", "\n\n Measures in the Emitter...");
    case T::FormulaCMRR:
        // Draws the fraction as three lines of spaced text: Vg on top, a dashed bar with "CMRR =",
        // and SMC below. The column alignment depends entirely on the number of spaces in each
        // literal, in each language. With the figures from EjemploCMRR, Vg = 100 and SMC = 1 give
        // a CMRR of 100.
        return Texto(lineas({"",
                             " Otra figura de mérito utilizada es la relación  de rechazo de modo común, la cual se "
                             "estima con la siguiente formula:",
                             "", "                                Vg", "          CMRR = -----------",
                             "                                SMC", "",
                             "En donde Vg es la ganancia deseada aplicando la señal a una  entrada  en tanto la otra "
                             "esta a masa.  ",
                             "Observamos en la misma que cuanto mas pequeño sea el valor de SMC, mayor sera CMRR, "
                             "dando ello una idea de mejor calidad del circuito..",
                             "", "Mida en el emisor..."}),
                     lineas({"",
                             " Another figure of merit is the Common Mode Rejection Radio, which is considered with "
                             "the formulates:",
                             "", "                                Vg", "          CMRR = --------------",
                             "                               SMC", "",
                             "Where Vg is the wanted gain applying the sign  to an entrance and the other  to "
                             "ground. ",
                             "We observe that how so much small it is the value of SMC, too much will be the value "
                             "of CMRR, giving it an idea of better quality of the circuit..",
                             "", "measures in the Emitter..."}));
    case T::EjemploSMC:
        // Adds a worked example after the common-mode explanation. The gains of 100 and 98 in the
        // two transistors differ by 2, which is the figure the SMC2 instrument message shows. The
        // tail is passed through u because it contains non-ASCII characters.
        return modoComun() + Texto(u("\n\nMida en el emisor... \n\nEjemplo :\n           Ganancia transistor 1 = "
                                     "100 \n            Ganancia transistor 2 = 98\n\n   Vea el instrumento..."),
                                   u("\n\n Measures in the Emitter...\n\nExample :\n           Gain in transistor 1 "
                                     "= 100 \n            Gain in transistor 2 = 98\n\n   Look instrument..."));
    case T::EjemploCMRR:
        // blancos(76) pads only the first line of each language, because it is concatenated before
        // the joined lines. The example divides Vg = 100 by SMC = 1 through CMRR = Vg / SMC,
        // giving 100, the value the CMRR100 instrument message shows.
        return Texto(blancos(76) + lineas({"Supongamos que ingresamos una señal por una de las bases y la otra fue "
                                           "puesta a masa, mediremos una cierta ganancia Vg : ",
                                           "               Vg = 100",
                                           ".., luego levantando la conexion de masa , unimos esta  base a la otra, "
                                           "(ganancia en modo Común, SMC), medimos sobre el emisor el SMC, reultando :",
                                           "            SMC =  1",
                                           " Reemplazando en la formula :             CMRR = Vg / SMC ", "", "",
                                           "   Vea el instrumento..."}),
                     blancos(76) + lineas({"We suppose that we enter a sign for one Base and the other one was put to "
                                           "ground, we will measure a certain gain Vg:",
                                           "               Vg = 100",
                                           ".., then lifting the connection of ground, we unite this base to the "
                                           "other one, (Commond Mode Rejection, CMR), we measure on the Emitter the "
                                           "CMR, result:",
                                           "            CMR = 1", "Replacing in it formulates :             CMRR = Vg / CMR",
                                           "", "", "  Look the instrument..."}));
    case T::InvitaSMC:
        // The padding is asymmetric: 140 before the Spanish sentence, and 160 before plus 10 after
        // the English one.
        return Texto(blancos(140) + u("Haga click para realizar la medición de ganancia en  modo Común..."),
                     blancos(160) + u("Click for test Signal Common Mode...") + blancos(10));
    case T::InvitaCMRR:
        return Texto(" Haga click para realizar la medición de relación de rechazo de modo Común...",
                     "  Make click for testing the Common Mode Rejection Ratio...");
    // For example, T1 gives n = 1 and T16 gives n = 16. This relies on T1 to T16 being consecutive
    // enumerators. Any value that reaches this branch outside that run gives an n outside 1 to 16,
    // for which medida returns an empty string.
    default: {
        // T1 .. T16: a text of one language, the same in both fields.
        const int n = static_cast<int>(t) - static_cast<int>(T::T1) + 1;
        // The one-language measurement text fills both fields. A caller that wants a proper pair
        // should go through the ParTexto overload.
        return igual(medida(n));
    }
    }
}

// Evaluates texto for both entries, then keeps only the Spanish field of the first and the English
// field of the second. Measurement texts carry a single language copied into both fields, so for
// example p.es = T2 with p.en = T1 yields Spanish from measurement 2 and English from measurement
// 1.
Texto texto(ParTexto p) { return Texto(texto(p.es).espanol(), texto(p.en).ingles()); }

// Short captions for the instrument display. Blanco, SMC2 and CMRR100 read the same in both
// languages.
Texto texto(MensajeInstrumento m) {
    using M = MensajeInstrumento;
    switch (m) {
    // A single space rather than an empty Texto. The display therefore still receives a
    // one-character text when it is blanked.
    case M::Blanco: return igual(" ");
    case M::MidaSalidas: return Texto(" Mida en una de las salidas  ", " Test in Out  ");
    case M::MidaEmisor: return Texto(" Mida en el Emisor", " Test in  Emitter ");
    case M::MedicionSMC: return Texto(" Medición de  SMC", " Test of  SMC    ");
    case M::MedicionCMRR: return Texto(" Medición de  CMRR", "  Testing  CMRR   ");
    case M::SMC2: return igual("SMC = 2");
    case M::CMRR100: return igual("CMRR = 100");
    // The four zero-volt variants carry different padding and wording in each language. They are
    // kept apart so that each output case gets its own string.
    case M::CeroSal1: return Texto(" Cero Volts", " Voltage Zero");
    case M::CeroVolts: return Texto("    Cero volts ", "  Voltage Zero ");
    case M::CeroSal2Fase180: return Texto("    Cero volts ", " Zero Voltage");
    case M::CeroSal3Fase0: return Texto("  Cero volts ", "  Votage Zero ");
    }
    // Reached only for a value matching no enumerator in the switch. It returns a
    // default-constructed Texto.
    return {};
}

// Status-line texts for the common-mode measurements. GMC and SMC share the same heading sentence;
// GMC adds its own English tail, while SMC repeats the Spanish line in both fields through igual.
Texto texto(TextoEstado e) {
    switch (e) {
    case TextoEstado::GMC:
        return Texto("        Ganancia en Modo Común ( GMC )  ó Common Mode Signal ( CMS )           La  señales de "
                     "las entradas deben ser iguales..",
                     "        Ganancia en Modo Común ( GMC )  ó Common Mode Signal ( CMS )              The signs in "
                     "the entrance should be same ...");
    case TextoEstado::RRMC:
        return igual("        Realacion de Rechazo de Modo Común (RRMC) ó Common Mode  Rejection Ratio (CMRR) ");
    case TextoEstado::SMC:
        return igual("        Ganancia en Modo Común ( SMC )  ó Common Mode Signal ( CMS )           La  señales de "
                     "las entradas deben ser iguales..");
    }
    // Reached only for a value outside the three handled cases. It returns a default-constructed
    // Texto.
    return {};
}

// Captions that describe what each value box holds and in which unit. Pairs that share a Spanish
// caption, such as TensionEficazDerecha and TensionEficazSal2, differ only in their English
// padding and wording.
Texto texto(Unidad x) {
    using U = Unidad;
    switch (x) {
    case U::EinCorte:
        return Texto("  ' Ein ' necesaria, en valor eficaz, a la frecuencia de corte ' fo '. ",
                     "  ' Ein ' necesary, in r.m.s., to the cut-off frecuency ' fo '. ");
    case U::PotenciaCorte:
        return Texto(" Potencia que se debe desarrollar  (en mW), a la frecuencia de corte . ",
                     " Power ( in mW) to the cut-off frecuency");
    case U::ZinCorte:
        return Texto("  Impedancia de entrada en Ohms a la frecuencia de corte. ",
                     "  Input impedance (ohms) to the cut-off frecuency");
    case U::TensionBase: return Texto(" tensión en Volts  ", " Voltage in Volts  ");
    case U::CorrienteBase: return Texto(" Corriente de base en mA ", " Current Base in mA ");
    case U::EinEficaz: return Texto(" Tensión de entrada en valor eficaz ", " Entrance voltage (r.m.s.) ");
    case U::PotenciaBase:
        return Texto(" Potencia que se debe desarrollar en la base (en mW), para máxima salida. ",
                     " Power in Base (in mW), for maximum ratings. ");
    case U::ZinBase: return Texto("  Impedancia de entrada en Ohms. ", "  Entrance impedance ( Ohms ). ");
    case U::TensionFuente: return Texto("   tensión en Volts ", "      Volt          ");
    case U::CorrienteTotal: return Texto("  Corriente total en mA  ", "  Current in mA          ");
    case U::PotenciaConsumo: return Texto("   Potencia de consumo en Watts  ", "       Power Entrance (W)        ");
    case U::TensionRiel: return Texto("   tensión en Volts ", "       Volts        ");
    case U::CorrienteRiel: return Texto("  Corriente  en mA   ", "  Curent in mA     ");
    case U::TensionEficazDerecha: return Texto("   tensión eficaz en Volts   ", "   Voltage (r.m.s.) in Volts ");
    case U::TensionEficazSal2: return Texto("   tensión eficaz en Volts   ", "       Voltage r.m.s.        ");
    case U::PotenciaEficazCarga: return Texto("   Potencia eficaz en Watts   ", "   Power (r.m.s.) in Watts    ");
    case U::ImpedanciaCargaDerecha:
        return Texto("   Impedancia de carga en Ohms   ", "   Load impedance in Ohms        ");
    case U::ImpedanciaCargaSal2: return Texto("   Impedancia de carga en Ohms   ", "     Load impedance in Ohms      ");
    case U::TensionDC: return Texto("   Tensión en Volts ", "   Voltage in V     ");
    case U::CorrienteDC: return Texto("  Corriente  en mA  ", "  Current in mA     ");
    case U::TensionAC: return Texto("   Tensión eficaz en Volts   ", "     Voltage in R.M.S.       ");
    case U::PotenciaAC: return Texto("   Potencia eficaz en Watts   ", "   Power (R.M.S.) in Watts    ");
    }
    // Reached only for a Unidad value with no case above. It returns a default-constructed Texto.
    return {};
}

// Returns a plain QString rather than a Texto, so these exclamations are the same whatever the
// language.
QString texto(Exclamacion e) {
    switch (e) {
    case Exclamacion::AhJa: return QStringLiteral("Ah ja.!");
    case Exclamacion::Hmm: return QStringLiteral("Hmm...");
    case Exclamacion::Guau: return QStringLiteral("Guau !");
    }
    // Reached only for an Exclamacion value outside the three cases. It returns an empty string.
    return {};
}

namespace textosPanel {

namespace {
// The six sentences about the circuit, each after a line feed; the first
// one is written two ways.
Texto circuito(const char* primeraEs, const char* primeraEn) {
    // The list starts with an empty Texto, so the joined result begins with a blank line. Only the
    // second line varies between callers; the five sentences after it are fixed and shared by both
    // panel constants.
    return Texto::lineas(
        {Texto("", ""), Texto(primeraEs, primeraEn),
         Texto(" Una de las entradas entrega a la salida una señal desfasada 180 ° y la otra una señal en fase.",
               " One input gives an output 180 ° out of phase, the other an output in phase."),
         Texto(" Usando ambas entradas el circuito amplifica la diferencia algebraica de las dos señales.",
               " With both inputs used, the circuit amplifies the algebraic difference of the two signals."),
         Texto(" La salida puede tomarse entre cualquiera de los colectores y masa, o entre los dos colectores como "
               "salida balanceada flotante.",
               " The output may be taken between either collector and ground, or between the two collectors as a "
               "balanced floating output."),
         Texto(" También puede tomarse una señal de cada colector, en oposición de fase.",
               " A signal may also be taken from each collector, in phase opposition."),
         Texto(" Comience arrastrando una de las  señales del instrumento hacia una de las entradas...",
               "Beginning dragging one of the signs of the instrument toward one of the entrances...")});
}
} // namespace

// The resting text of the explanation panel. It differs from CircuitoSobreInstrumento only in its
// first sentence: a leading space in both languages and an accent in the Spanish verb.
const Texto Circuito = circuito(
    " El circuito posee dos entradas,   se puede utilizar  una cualquiera  o ambas simultaneamente . ",
    " The circuit possesses two entrances, you can use a simultaneously anyone or both. ");
// Built by the same helper, so any change to the shared sentences in circuito reaches both panel
// texts.
const Texto CircuitoSobreInstrumento = circuito(
    "El circuito poseé dos entradas,   se puede utilizar  una cualquiera  o ambas simultaneamente . ",
    "The circuit possesses two entrances, you can use a simultaneously anyone or both. ");
// Plain two-language captions for the instruments. They need no helper because each is a single
// line.
const Texto Generador("Generador de señales", "Signal Generator");
const Texto Multimetro("Multimetro Velmora", " Velmora Multimeter ");
// Tells the user how to switch the instrument off. The English side reverses the order of the two
// phrases.
const Texto Apagar("Doble Click, apagado", "Off, Double Click");

} // namespace textosPanel

} // namespace form3
