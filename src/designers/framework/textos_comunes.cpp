/*
 * Holds one definition of each shared message, instruction line and caption, and builds the
 * generator's analysis sheet as one string from power figures the designer has already formatted.
 * The sheet builders pick each line's language from their ingles argument, not from the current
 * language, so a sheet's language can differ from the window's.
 */
#include "designers/framework/textos_comunes.h"

#include "platform/estilos.h"

#include <QStringList>

namespace disenos::comun {

namespace mensajes {
// Blanks, punctuation and accents here are part of what every designer bound to this shows; a
// change alters them all.
const Mensaje NoCalculable{{"No se puede calcular con estos datos (división por cero o número fuera de rango). "
                            "Corrija el valor de esta casilla.",
                            "These data cannot be computed (a division by zero or a number out of range). "
                            "Correct the value of this box."},
                           {"Error", "Error"},
                           plat::vbExclamation};
// Differs from NoCalculable only in wording and title; its style is the same exclamation.
const Mensaje NoCalculableDatos{{"Con estos datos no se puede calcular (división por cero o número fuera de rango). "
                                 "Cambie el valor de esta casilla.",
                                 "These data cannot be worked out (a division by zero or a number out of range). "
                                 "Change the value of this box."},
                                {"Error de datos", "Error of data"},
                                plat::vbExclamation};
// The English prompt starts with a blank and ends in two dots, and the title names the preset in
// English.
const Mensaje AjusteRb1{
    {"Corriente de Colector obtenida es diferente a QIc diseñada...", " Collector currents it's different to design.."},
    {"Ajuste valor de Rb1", "Adjust Preset Rb1..."},
    plat::vbExclamation};
// The only message here with the critical style; the others use exclamation.
const Mensaje QicSuperaIcMax{
    {"La corriente ' QIc ', no debe superar la máxima que soporta el transistor.",
     "The current ' QIc ' doesn't should it overcomes the maxim that supports the transistor."},
    {"Criterio de diseño...", "Design approach..."},
    plat::vbCritical};
} // namespace mensajes

namespace pistas {
// Only the Spanish text starts and ends with a blank.
const Texto RLw{" Este valor corresponde a la carga del circuito, recuerde que para valores pequeños, más exigencia de "
                "corriente y menos impedancia de entrada ",
                "This value corresponds to the load of the circuit, remember that it stops values small, more demand of "
                "current and less entrance impedance"};
const Texto Beta{" Si utiliza transistor BC548 es aconsejable un valor de Beta = 80 ",
                 " If uses transistor BC548  is advisable a value of Beta (hFE) = 80"};
// The Spanish text starts with a blank and the English one does not; IcMax and Vbe follow the same
// pattern.
const Texto EcMax{" El dato de la tensión máxima Colector - Emisor extraigalo del 'Manual de Transistores'",
                  "The date of the voltage maximum Collector - Emitter extracts it of the ' Handbook of Transistors '"};
const Texto IcMax{" El dato de la corriente máxima Colector - Emisor extraigalo del 'Manual de Transistores'",
                  "The date of the current maximum Collector - Emitter extracts it of the ' Handbook of Transistors '"};
const Texto Vbe{" Para transistores de Germanio, utilizar 0.2 Volts", "For Germanium transistor used 0.2 Volts"};
const Texto S{" Elegir valores altos numericos (pequeños de estabilidad), no implca inconvenientes, pues al ser un "
              "circuito altamente realimentado por Res, es sumamente estable...",
              "No inconvenient to choose numeric high values (small of stability), because to the being a circuit "
              "highly feedback for Res, is extremely stable..."};
const Texto Ein{" Valor eficaz de la señal acorde al valor Pico - Pico de entrada...",
                " Sing value in r.m.s. according to the sign value in peak - peak  of entrance..."};
const Texto QIc{"  Comience asignando la corriente a la cual fueron probados los parámetros del transistór, "
                "según el Manual de Transistores",
                " Begins assigning the current to which the parameters of the transistór were proven, "
                "according to the Manual of Transistors"};
} // namespace pistas

namespace rotulos {
// The two headings differ only in the case of the Spanish "transistor"; their English is the same.
const Texto ParametrosTransistor{"Parámetros del Transistor", "Transistor Parameters"};
const Texto ParametrosTransistorMinuscula{"Parámetros del transistor", "Transistor Parameters"};
// The Spanish text is the same in both; only the English differs (Circuits, Circuit).
const Texto ParametrosCircuitos{"Parámetros del Circuito", "Circuits Parameters"};
const Texto ParametrosCircuito{"Parámetros del Circuito", "Circuit Parameters"};
// The line feed makes a two-line caption, the second line being Click.
const Texto Clones{"Circuitos Clones\nClick", "Clon Circuits\nClick"};
const Texto CascadaClones{
    " Si desea ver en ' Cascada ' el ó los  circuitos CLONES, haga Click en ' Ventana '               ",
    "If you wants to see in ' Cascade ' the  circuits CLONE, make Click in ' Window '                "};
const Texto HojaAnalisis{"Hoja de Análisis", "Leaf of Analysis"};
// Begins with a line feed, so the caption opens with an empty line.
const Texto Minimizar{"\n Al minimizar haga Click sobre la pantalla para obtener más circuitos",
                      "\n If Minimized, Click in screen and obtain more circuits..."};
const Texto ValorComercial{"Coloque un valor comercial.", "Put a normalized value."};
const Texto ValorComercialPuntos{"Coloque un valor comercial...", "Put a normalized value..."};
const Texto Continuar{"Continuar", "Follow"};
const Texto ClonarCircuito{" Clonar circuito ", " Cloned Circuit"};
const Texto Calculadora{" Calculadora ", " Calculator"};
// The blanks fall differently: one before in Spanish, and one before and one after in English.
const Texto MicroW{" microW", " microW "};
// The same in both languages; zinBaja appends the input power straight after its equals sign.
const Texto EinZin{"                 Ein^2 / Zin =", "                 Ein^2 / Zin ="};
const Texto PotenciaSalida{"Potencia de salida :", "Output power :"};
const Texto EoRLw{"         Eo(eficaz)^2 / RLw =", "         Eo(r.m.s.)^2 / RLw ="};
const Texto EoRLwLarga{"       Eo(eficaz)^2 / RLw =", "       Eo(r.m.s.)^2 / RLw ="};
} // namespace rotulos

namespace analisis {

namespace {
// The text of the language asked for.
QString idioma(bool ingles, const char* es, const char* en) { return QString::fromUtf8(ingles ? en : es); }
// Unlike Texto::operator(), which follows plat::IdiomaIngles, this picks the language by the flag
// passed in.
QString idioma(bool ingles, const Texto& t) { return ingles ? t.ingles() : t.espanol(); }
} // namespace

// Four lines: heading, formula, power, verdict. The first two are spelled out because their
// English differs from rotulos::PotenciaSalida and EoRLw by a blank. Example: po "250" gives a
// third line of blanks, "250" and " microW" in Spanish, or " microW " in English.
QString zinAlta(const QString& po, bool ingles) {
    return QStringList{
        idioma(ingles, "Potencia de salida :", "Output power:"),
        idioma(ingles, "         Eo(eficaz)^2 / RLw =", "        Eo(r.m.s.)^2 / RLw ="),
        idioma(ingles, "           ", "            ") + po + idioma(ingles, rotulos::MicroW),
        idioma(ingles,
               " La Zin de entrada es lo suficientemente elevada y no presentara una carga 'pesada'  al generador",
               " The entrance Zin is the sufficiently high thing and it didn't present a load ' heavy ' to the "
               "generator"),
    }
        .join(QChar(10));
}

// Seven lines: heading, formula, output power, generator line, Pg, input warning, input power. Pg
// takes a fixed " microW" in both languages, while po and pin take rotulos::MicroW, whose English
// ends in a blank.
QString zinBaja(const QString& po, const QString& pg, const QString& pin, bool ingles) {
    return QStringList{
        idioma(ingles, "Potencia de salida :", "Output power:"),
        idioma(ingles, rotulos::EoRLwLarga),
        idioma(ingles, "           ", "             ") + po + idioma(ingles, rotulos::MicroW),
        idioma(ingles, "La potencia que puede desarrollar el generador es:",
               "The power that can develop the generator is: "),
        idioma(ingles, "             Pg = ", "            Pg = ") + pg + QStringLiteral(" microW"),
        idioma(ingles,
               " La Zin de entrada es mas pequeña que la del generador, este necesitara suministrar una potencia de :",
               "The entrance Zin is but small that that of the generator, this she/he needed to give a power of: "),
        idioma(ingles, rotulos::EinZin) + pin + idioma(ingles, rotulos::MicroW),
    }
        .join(QChar(10));
}

} // namespace analisis

} // namespace disenos::comun
