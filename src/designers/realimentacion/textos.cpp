/*
 * Defines the shared bilingual texts declared in textos.h. Messages pair a Spanish and English
 * body with a title pair and the dialog's button and icon flags; hints and captions are
 * Spanish/English pairs. The two analysis-sheet builders assemble their lines in the current
 * language and join them with line feeds.
 */
#include "designers/realimentacion/textos.h"

#include "platform/dialogos.h"
#include "platform/idioma.h"

#include <QStringList>

namespace realimentacion {

namespace mensajes {
// Body pair, title pair, then flags: an empty box gets a warning with the exclamation icon.
const Mensaje CifraVaciaValor{{"Debe colocar una cifra...", "It should place a value..."},
                            {"Error", "Error"},
                            plat::vbExclamation};
// Shown by aceptarEcMax when 0.66 x Eopp is above the Ec max read. The critical icon marks it as a
// design-criterion stop, and the focus stays in Text5.
const Mensaje EoppSuperaEcMax{
    {"La tensión ' Eopp ', no debe supera la máxima que soporta el transistor.",
     "The voltage ' Eopp ', it doesn't should it overcomes the maxim that supports the transistor."},
    {"Criterio de diseño...", "Design Approach..."},
    plat::vbCritical};
// Shown by salirCajaQIc when the stored QIc is strictly above 0.4 x Ic max. For example, with Ic
// max 100 mA, any QIc above 40 mA raises it.
const Mensaje CuarentaPorCiento{{"La corriente de Colector  no debe superar el 40% de la máxima del manual.",
                               "The current of Collector should not overcome 40% of the maxim of the manual."},
                              {"Criterio de diseño...", "Design Approach..."},
                              plat::vbCritical};
// The only message here that asks a question: its flags add Yes/No buttons to the question icon.
// The title carries the RL complaint, while the body asks about changing the supply.
const Mensaje BandaRL{{"Cambiar el valor de fuente..? ", "To change the source value..? "},
                    {"    El valor de RL asignado no es posible...", "    The value of assigned RL is not possible..."},
                    plat::vbYesNo + plat::vbQuestion};
} // namespace mensajes

namespace pistas {
// Each hint is a Spanish text followed by its English one; this one is Text12's hint for fo.
const Texto Fo{" Como los valores de impedancia de entrada (Zin), son normalmente bajos, los valores de capacitores, "
               "a frecuencias de corte (fo) bajas, son de elevado valor.",
               "As the values of entrance impedance (Zin), they are usually low, the capacitor values, to cutt off "
               "frequencies (fo) you lower, they are of high value."};
const Texto EcMax{" El dato de la tensión máxima Colector - Emisor extraigalo del 'Manual de Transistores'",
                  " The date of the voltage maximum Collector - Emitter extracts it of the ' Manual of Transistors '"};
const Texto IcMax{" El dato de la corriente máxima Colector - Emisor extraigalo del 'Manual de Transistores'",
                  "The date of the current maximum Collector - Emitter extracts it of the ' Manual of Transistors '"};
const Texto Vbe{" Para transistores de Germanio, utilizar 0.2 Volts", "For transistors of Germanium, to use 0.2 Volts"};
const Texto QIc{"  Comience asignando la corriente a la cual fueron probados los parámetros del transistór, según el "
                "Manual de Transistores",
                "Begin assigning the current to which the parameters of the transistór were proven, according to the "
                "Manual of Transistors"};
// Vg's hint states the gain rule of this configuration, Vg = Rlac / r'e, built from the r'e of
// reDinamica and the Rlac that the calculos captions show.
const Texto Vg{"En este tipo de configuración la ganancia de tensión es elevada...( Vg = Rlac / r'e ); el resistor Res "
               "no se encuentra en el cicuito ",
               "In this configuration type the gain of voltage is high... (Vg = Rlac / r'e); the resistor Res is not "
               "in the cicuit"};
const Texto Ein{" Ingrese la señal de entrada en valor eficaz si no posee el dato de la tensión de salida (Eopp). Caso "
                "contrario pulse ENTER",
                " Enters in the entrance sign in r.m.s. value, if it doesn't possess the fact of the output  voltage "
                "(Eopp). Contrary case presses ENTER"};
const Texto RL{" Coloque un valor normalizado de RL...", " It places a normalized value of RL..."};
// Shown for a supply below the calculated minimum; the hint says RL will then be raised.
const Texto Fuente{" Es aconsejable asignar un valor mas elevado al minimo calculado, (el programa elevará el valor del "
                   "resistor RL)",
                   "It is advisable to assign a value more high to the calculated minimum, (the program will elevate "
                   "the value of the resistor RL)"};
const Texto Rb1{" Coloque un valor normalizado para Rb1, ( es preferible un Preset de más valor que el calculado...).",
                "It places a value normalized for Rb1, (it is preferable a Preset of more value that the one "
                "calculated...)."};
const Texto Rb1Fuente{" Coloque un valór normalizado para Rb1, (es preferible un Preset de más elevado valor...).",
                      "It places a valór normalized for Rb1, (it is preferable a Preset of higher value...)."};
const Texto Generador{"Haga Click sobre el boton superior para hacer Bootstrapping ó ingrese la resistencia interna "
                      "del generador (Rint) en KOhms...",
                      "You makes Click on the superior button to make Bootstrapping or Enter the internal resistance "
                      "of the generator (Rg) in KOhms..."};
} // namespace pistas

namespace pregunta {
// The supply question shown from the RL box; its Continuar button reuses the common caption.
const Texto Frame1{"Cambia Fuente de Alimentación?", "DC Volt Change?"};
const Texto Command1{"Cambiar", "Change"};
} // namespace pregunta

namespace rotulos {
const Texto Label5{"Tensión de estabilidad", "Stability Voltage"};
} // namespace rotulos

namespace hoja {

namespace {
// Unit suffix, with its leading space, for every microwatt figure both sheets print.
const QString kMicroW = QStringLiteral(" microW");
}

// The short sheet has four lines: the output-power heading, the Eo/RLw line, and the output power
// indented eleven spaces, as an integer string the caller formats. The last line notes that Zin is
// high enough.
QString corta(const QString& poMicroEntero) {
    return QStringList{
        plat::L("Potencia de salida :", "Output  power :"),
        disenos::comun::rotulos::EoRLw(),
        QStringLiteral("           ") + poMicroEntero + kMicroW,
        plat::L(" La Zin de entrada es lo suficientemente elevada y no presentara una carga 'pesada'  al generador",
                "The entrance Zin is the sufficiently high thing and it didn't present a load ' heavy ' to the "
                "generator"),
    }
        .join(QChar(10));
}

// The long sheet has seven lines: the output-power heading and formula, then Po, then the
// generator's power heading and Pg. Next comes the caller's menorZin line, taken in the current
// language, and finally the input power after the Ein/Zin caption. All figures arrive already
// formatted.
QString larga(const QString& poMicro, const QString& pgMicro, const QString& pinMicro, const Texto& menorZin) {
    return QStringList{
        disenos::comun::rotulos::PotenciaSalida(),
        disenos::comun::rotulos::EoRLwLarga(),
        QStringLiteral("           ") + poMicro + kMicroW,
        plat::L("La potencia que puede desarrollar el generador es:", "The power that can develop the generator is:"),
        QStringLiteral("             Pg = ") + pgMicro + kMicroW,
        menorZin(),
        disenos::comun::rotulos::EinZin() + pinMicro + kMicroW,
    }
        .join(QChar(10));
}

} // namespace hoja

} // namespace realimentacion
