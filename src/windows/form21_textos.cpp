// The long texts of the topic help window. Each text is a list of lines
// joined by a single line feed.
#include "windows/comun.h"
#include "windows/form21.h"

#include <map>
#include <utility>
#include <vector>

namespace ventanas {

namespace {

// This opening paragraph is shared by " Resistor Emisor" and " Res..". The two topics differ only
// in their gain formula line and their closing paragraph.
const char* const kMismaPrimeraRes =
    "Sobre este resistor se desarrolla la misma tensión de señal alterna que en la entrada, en amplitud y en fase, "
    "la cual se opone a la señal sobre la carga alterna RLac (el resistor de Colector RL en paralelo con la carga "
    "RLw, RL//RLW), de donde sale la fórmula de la ganancia:";

// The Eopp pieces are shared among three keys. " Eopp...", "  mas Eopp...." and " Eopp" all start
// with the three kEoppInicio lines. Only the first and the third add the worked example and
// kEoppFin.
const char* const kEoppInicio1 =
    "La tensión Eopp nos dice tambien que valor mínimo en tensión continua debe tener el resistor RL:";
const char* const kEoppInicio2 = "ERL(min) = Eopp / 2";
const char* const kEoppInicio3 = "para evitar que se recorte la parte superior de la señal de salida.";
const char* const kEoppEjemplo1 =
    "Un ejemplo práctico: un micrófono entrega 100 milivolts a un amplificador que necesita 1 volt eficaz en su "
    "salida:";
const char* const kEoppEjemplo2 = "Vg = Eo(rms) / Ein(rms)";
const char* const kEoppEjemplo3 = "Vg = 10 (veces)";
const char* const kEoppEjemplo4 = "Eopp = Eo(rms) x 1.41 x 2";
const char* const kEoppEjemplo5 = "Eopp = 2.48 Volts pico pico";
const char* const kEoppFin = "EQ(min y ERL(min) son valores de tensión continua.";

// These opening lines are shared by the "Rb1" and "Rb1." topics.
const char* const kRbInicio1 = "Algunas inquisiciones:";
const char* const kRbInicio2 = "Primero:";
const char* const kRbInicio3 = "al pulsar Enter el programa calcula la estabilidad que resulta con el Rb1 elegido:";

// textoSobreRL builds one paragraph from fixed text. corriente is inserted after "bajar el valor
// de" and continua right after "la mitad de Eopp". Three keys use it, each with its own pair of
// inserts.
QString textoSobreRL(const char* corriente, const char* continua) {
    return QString::fromUtf8("Indudablemente NO podemos comprar una resistencia de valor negativo... pero sí podemos "
                             "aumentar la corriente de reposo QIc para bajar el valor de ")
           + QString::fromUtf8(corriente)
           + QString::fromUtf8(
               ". La tarea principal del programa es calcular RL a partir de la corriente QIc que asigna el usuario, "
               "y cuando esa corriente es demasiado alta o demasiado baja pide otra; el parámetro que decide es la "
               "carga RLw. La tensión continua sobre RL debe ser como mínimo (Ecmin) la mitad de Eopp")
           + QString::fromUtf8(continua)
           + QString::fromUtf8(". Conviene cambiar QIc de a 1 mA, ya que los valores excesivos también hacen "
                               "imposible el diseño.");
}

// The table is built once, on the first call, by the lambda that initialises the static local; C++
// makes that initialisation happen only once even with concurrent callers. A vector of pairs keeps
// insertion order, which is the order textoTema scans and clavesTema reports.
const std::vector<std::pair<QString, QString>>& tabla() {
    static const std::vector<std::pair<QString, QString>> t = [] {
        std::vector<std::pair<QString, QString>> v;
        // poner converts the key from UTF-8 and appends it. Duplicates are not rejected, and
        // textoTema would return the first of them.
        auto poner = [&v](const char* clave, const QString& texto) { v.emplace_back(QString::fromUtf8(clave), texto); };

        poner(" Delta QIc...",
              lineas({"Si como diseñadores del circuito nos hacemos la pregunta: ¿en qué porcentaje permitiremos que "
                      "varíe la corriente de trabajo (QIc) cuando la temperatura ambiente llegue a su valor más alto?, "
                      "la respuesta es Delta QIc. El criterio es conservador: en los circuitos realimentados por "
                      "corriente (un resistor en el Emisor que estabiliza la polarización) variaciones de temperatura "
                      "de mas del 200% no afectan al circuito. Como regla elegimos no mas del 10% para circuitos de "
                      "audio y un mínimo del 1% para diseños críticos, como la electrónica médica o los usos "
                      "militares."}));

        // " Temperatura" is the case where the emitter resistor sets the gain (Vg = RLac/Res). "
        // Temperatura..." below is the bypassed-emitter case, where r'e sets it.
        poner(" Temperatura",
              lineas({"El trabajar el circuito en ambientes con temperaturas muy elevadas obliga a colocar un resistor "
                      "de Emisor (Res) de gran valor, lo que hace muy difícil alcanzar la ganancia (Vg) deseada, ya "
                      "que:",
                      "Vg = RLac/Res",
                      "En algunos casos el diseño es imposible: pruebe con Vg = 15; RLw = 2K; Temperatura = 180 Grados "
                      "Centigrados. Haría falta una fuente de 420 volts (una tensión poco práctica) y circularían 35 mA "
                      "por Colector y Emisor, donde el Beta del transistor se vuelve impredecible."}));

        poner(" Temperatura...",
              lineas({"El trabajar el circuito en ambientes con temperaturas muy elevadas obliga a colocar un resistor "
                      "de Emisor (Res) de gran valor, pero en este circuito esto no provocara dificultad para alcanzar "
                      "la ganancia, porque el Emisor está desacoplado y:",
                      "Vg = RLac/r'e",
                      "Vg = ganancia del circuito en alterna",
                      "Rlac = resistencia de carga a la señal alterna",
                      "r'e = resistencia de juntura Base - Emisor",
                      "r'e = 25 mV / QIc",
                      "En donde 25 mV es la tensión de Schokley y QIc es la corriente de reposo (sin señal) del "
                      "transistor."}));

        poner(" Delta Vbe...",
              lineas({"Cuando se opera el transistor en corientes de Colector-Emisor inferior a 1 miliAmper, la "
                      "tensión de polarización Base-Emisor varía 3 miliVolt por cada grado centigrado de temperatura "
                      "de la cápsula; entre 1 mA y 10 mA varía 2.5 mV x °C, y desde 10 mA en adelante varía "
                      "2 miliVolts x °C."}));

        poner(" QIc...",
              lineas({"Los parámetros que influyen para tener que asignar más corriente (QIc) al transistor son la "
                      "carga (RLw), que cuanto más pequeña más corriente exige, y una ganancia elevada, que es la "
                      "relación entre la tensión de salida y la de entrada:",
                      "Vg = Eopp / Ein",
                      "Como criterio, la corriente asignada no debería superar el 40% de la corriente máxima del "
                      "transistor (Icmax) que indica el manual de transistores."}));

        // This key differs from " QIc..." only by its leading spaces; its text is for a unity-gain
        // stage.
        poner("   QIc...",
              lineas({"Los parámetros que influyen para tener que asignar más corriente (QIc) al transistor son la "
                      "carga (RLw), que cuanto más pequeña más corriente exige; la ganancia aquí no tiene importancia "
                      "ya que es unitario, la salida repite a la entrada:",
                      "Vg = Eopp / Ein",
                      "Como criterio, la corriente asignada no debería superar el 40% de la corriente máxima del "
                      "transistor (Icmax) que indica el manual de transistores."}));

        poner(" Resistor Emisor",
              lineas({kMismaPrimeraRes, "Vg = RLac / r'e.",
                      "Sobre la carga la señal está en fase con la de entrada, y el resistor actúa como una verdadera "
                      "carga del circuito de entrada."}));

        poner(" Res..",
              lineas({kMismaPrimeraRes, "Vg = RLac / Res.",
                      "Si Res fuese igual a RLac la ganancia sería uno; sobre la carga la señal está desfasada 180° "
                      "respecto de la que hay sobre Res, y el resistor actúa como una verdadera resistencia de carga "
                      "del circuito."}));

        // The three leading spaces make this key distinct from " Res..".
        poner("   Res..",
              lineas({"...entonces, si es una etapa amplificadora posterior y la señal pasa a la etapa siguiente sin "
                      "capacitor de acoplamiento, Res no podrá ser menor de 10 (diez) veces el valor de RLw.",
                      "Con un capacitor de salida (Ccout) Res puede ser menor, pero la corriente Colector-Emisor QIc "
                      "no debería superar el 10 % de la máxima que da el manual de transistores.",
                      "En ese caso la impedancia de entrada baja notablemente, y no debe ser menor que la pedida en "
                      "los parámetros del circuito."}));

        poner(" RLw..",
              lineas({"Cuando nos referimos a 'RLw' representamos a la carga de todo el circuito,",
                      "llamada Resistencia de carga en donde se realiza un trabajo:",
                      "R = Resistencia (Resistance)",
                      "L = Carga (Load)",
                      "W = Watt",
                      "Se expresa en ohms y puede ser una lámpara, un relé o, lo más común, la entrada de otra etapa "
                      "amplificadora.",
                      "La potencia que se desarrolla sobre ella es:",
                      "P = (Eo)^2 / RLw",
                      "en donde:",
                      "P  = Potencia en Watts",
                      "(Eo)^2 = Tension de salida en valor eficaz elevada al cuadrado",
                      "Rlw = carga en ohms"}));

        // estabilidad fills three slots of a shared paragraph: the word for variation, the formula
        // line and the stability range. The two S keys use it with different values.
        auto estabilidad = [](const char* variacion, const char* formula, const char* rango) {
            return lineas(QStringList{
                QString::fromUtf8("La ganancia en corriente de un transistor depende en gran medida de los resistores "
                                  "de polarización Rb1 y Rb2. Rb2 deriva a masa parte de la corriente de la señal de "
                                  "entrada (efecto Miller), lo que hace más estable la entrada: se reduce la ")
                    + QString::fromUtf8(variacion)
                    + QString::fromUtf8(" de Beta con la temperatura, con el punto de trabajo (QIc) y al reemplazar el "
                                        "transistor, y la ganancia se vuelve casi independiente de beta. La fórmula "
                                        "que se utiliza es:"),
                QString::fromUtf8(formula),
                QString::fromUtf8("No se considera el Beta porque influye poco con estabilidades (S) de ")
                    + QString::fromUtf8(rango) + QStringLiteral(".")});
        };
        poner(" S..", estabilidad("variacion", "S = Rb2 / Res", "1 a 10"));
        poner(" S...", estabilidad("variación", "Rb1 = S x RL", "10 a 20"));

        // One text serves both " Vg.." and " Vg". The keys lead to different second pages,
        // textoVgRes and textoVgRe.
        const QString vg =
            lineas({"Veamos los componentes de la formula:",
                    "Vg = Eopp / Einpp",
                    "en donde:",
                    "Eopp = tensión de salida pico a pico",
                    "Einpp = tensión de entrada pico a pico",
                    "La mayor señal que puede manejar el circuito está limitada por la tensión máxima continua "
                    "Colector-Emisor del transistor (Ecmáx) que figura en sus datos.",
                    "La mayor ganancia depende de la carga (RLw): más ganancia exige más corriente de Colector (QIc),",
                    "lo que trae problemas: un aumento de corriente hasta un 40 % de la máxima del transistor "
                    "significa",
                    "una tensión de fuente muy elevada",
                    "y una impedancia de entrada (Zin) muy baja."});
        poner(" Vg..", vg);
        poner(" Vg", vg);

        // The three RL topics share textoSobreRL and differ in what is inserted: here Res with its
        // stability voltage.
        poner(" más sobre RL..", textoSobreRL("Res manteniendo la tensión de estabilidad (ERes)",
                                              " para evitar el recorte de la señal"));
        poner(" fo...",
              lineas({"Veamos la fórmula de cálculo de 'Cin':",
                      "Cin = 1 / (2 x ¶ x fo x 0,1 x Zin)",
                      "(2 x ¶) es el comportamiento de la función sobre 180° de la onda;",
                      "(fo) es la frecuencia de corte elegida;",
                      "(0,1 x Zin) es el 10% de la impedancia de entrada: la reactancia en serie que el capacitor "
                      "presenta a la señal del generador,",
                      "de modo que, por la primera ley de Kirchhoff, sobre él cae el 10% de la tensión de entrada.",
                      "Con una fo baja resulta un Cin alto.",
                      "Escrita de otra manera:",
                      "Xc (0,1 x Zin) = 1 / (2 x ¶ x fo x Cin)",
                      "con una fo baja la Xc es alta, y para 'fo' = 0 (corriente continua) la Xc es infinita.",
                      "Lo cual tiene logica, ¿verdad..?"}));
        // This is the variant with the worked example and the two minimum voltages. It appears in
        // SSCommand1_Click's rows, with "   mas Eopp..." as its "more" caption.
        poner(" Eopp...",
              lineas({kEoppInicio1, kEoppInicio2, kEoppInicio3, kEoppEjemplo1, kEoppEjemplo2, kEoppEjemplo3,
                      kEoppEjemplo4, kEoppEjemplo5, "entonces:", "EQ(min) = 3,48 volts", "ERL(min) = 1,24 volts",
                      kEoppFin}));
        // The shortest Eopp variant: the shared opening plus one line naming Res as the RL of this
        // circuit.
        poner("  mas Eopp....",
              lineas({kEoppInicio1, kEoppInicio2, kEoppInicio3,
                      "Para este circuito RL es el resistor Res (resistor de Emisor)"}));
        // Same shared pieces as " Eopp...", plus the stability line and different minimum values.
        poner(" Eopp",
              lineas({kEoppInicio1, kEoppInicio2, kEoppInicio3,
                      "Pero por cuestiones de estabilidad (S), necesitamos hacer la ERL tres veces mas grande que EQ, "
                      "entonces:",
                      kEoppEjemplo1, kEoppEjemplo2, kEoppEjemplo3, kEoppEjemplo4, kEoppEjemplo5, "entonces:",
                      "EQ(min) = Eopp X 0.66 = 1,63 volts", "ERL(min) = Eq X 3 = 4,89 volts", kEoppFin}));
        // r'e is inserted as the resistance to lower, with a continua text that asks for three
        // times EQ.
        poner(" más sobre RL",
              textoSobreRL("r'e (resistecia de Schockley)",
                           " y, en continua, como mínimo tres veces el valor de Tensión Colector Emisor (EQ), para "
                           "evitar el recorte de la señal y asegurar la estabilidad (S)"));
        // Same as " más sobre RL" except that continua asks for half of EQ and leaves out the
        // stability remark.
        poner("RL..",
              textoSobreRL("r'e (resistecia de Schockley)",
                           " y, en continua, como mínimo la mitad del valor de Tensión Colector Emisor (EQ), para "
                           "evitar el recorte de la señal"));
        // "Rb1" and "Rb1." share their opening and differ in the formula (RL or RLac) and in the
        // second case they describe.
        poner("Rb1",
              lineas({kRbInicio1, kRbInicio2, kRbInicio3, "S = Rb1 / RL", "Segundo caso:",
                      "el Rb1 calculado se divide en dos, un preset y un resistor fijo, ambos de valor aproximado, "
                      "porque se conecta un capacitor de bootstrapping (se explica más adelante).",
                      "Ejemplo:", "Rb1 = 105 kohm", "Preset = 47 Kohm", "Resistor fijo = 68 kohm",
                      "El capacitor se conecta en la unión del preset con el resistor fijo (capacitor de Boot....)."}));
        poner("Rb1.",
              lineas({kRbInicio1, kRbInicio2, kRbInicio3, "S = Rb1 / RLac", "Segundo caso:",
                      "la S obtenida es la estabilidad para la señal alterna, porque se calcula con",
                      "RLac = Res // Rlw"}));
        // This key is also the caption that " Volver..." writes back onto the topic button, which
        // is what keeps the bootstrap pages cycling.
        poner("Mas información",
              lineas({"Un procedimiento similar es elque se utiliza para Rb1:",
                      "si el Rb1 calculado vale 180 Kohms, un extremo de un preset de 200 Kohm va a la fuente y se "
                      "ajusta en 120 Kohm, (2/3 de 180); al otro extremo del preset se conectan un resistor "
                      "normalizado de 47 Kohm y el capacitor Cbp2.",
                      "El otro extremo del resistor de 47 Kohm va a la Base del transistor, y el extremo libre del "
                      "capacitor a su Emisor.",
                      "Y para que sirve...? Eleva la impedancia de entrada del circuito, es decir la resistencia que el "
                      "circuito presenta a la señal alterna del generador que lo alimenta (un micrófono, por ejemplo).",
                      "Pulse el boton de abajo para ver el esquema..."}));
        // The " Volver..." topic reuses TextoBootstrap, the same text the common-emitter designer
        // writes directly into Text22.
        poner(" Volver...", Form21::TextoBootstrap());
        return v;
    }();
    return t;
}

} // namespace

// textoTema scans the table in insertion order and compares keys exactly, case and spaces
// included. With no match it returns a null QString, which SSCommand1_Click checks with isNull.
QString Form21::textoTema(const QString& clave) {
    for (const auto& [k, texto] : tabla())
        if (k == clave) return texto;
    return QString();
}

// clavesTema lists the keys in table order, duplicates included. The cast to void only silences
// the unused text binding.
QStringList Form21::clavesTema() {
    QStringList l;
    for (const auto& [k, texto] : tabla()) {
        (void)texto;
        l << k;
    }
    return l;
}

// TextoBootstrap holds the three bootstrap questions and their answers. Its last line invites the
// button click that leads on through the bootstrap pages.
QString Form21::TextoBootstrap() {
    return lineas({"Que es Bootstrap?",
                   "Como se hace?",
                   "Para que sirve...?",
                   "La primer pregunta se responde si entendemos que al ingresar una parte de la señal de entrada por "
                   "Emisor, (realimentación), la corriente sigue a la tensión con más lentitud y la resistencia que "
                   "presenta la entrada a la señal alterna aumenta.",
                   "La segunda pregunta se responde conectando dos capacitores electroliticos de la siguiente manera: "
                   "un extremo de ambos al Emisor del transistor y los extremos libres sobre Rb1 y Rb2.",
                   "Se divide Rb1 en tres partes y a las 2/3  partes comenzando de masa se conecta el capacitor Cbp1.",
                   "Ejemplo; si Rb2 vale 12 Kohms, entonces la reemplazo por un Presetde 10 Kohm ajustado en 7,3 Kohm "
                   "y en serie un resistor de 4,7 Kohm cuyo otro extremo va a la Base.",
                   "Pulse el boton.."});
}

// textoVgRes is the second page reached from " mas sobre Vg..", for the case where Res sets the
// gain.
QString Form21::textoVgRes() {
    return lineas({"Para el análisis :",
                   "Vg = RLac / Res",
                   "Cuanto mayor es Res, menor es la ganancia (Vg) y más estable es el circuito, ya que en Res se "
                   "produce mucha realimentación negativa.",
                   "El técnico debe elegir entre la estabilidad con la temperatura (ERes) y una ganancia (Vg) alta.",
                   "Si no es posible un compromiso, debería considerarse un diseño 'Parcialmente Desacoplado'."});
}

// textoVgRe is the second page reached from " mas sobre Vg", for the case where r'e sets the gain.
QString Form21::textoVgRe() {
    return lineas({"Para el análisis :",
                   "Vg = RLac / r'e",
                   "Cuanto mayor es r'e, menor es la ganancia (Vg) y más estable es el circuito, ya que circula menos "
                   "corriente QIc.",
                   "Hay que elegir entre la estabilidad y una ganancia alta.",
                   "Es conveniente colocar un resistor de 100 ohms en el Emisor una vez terminado el diseño, para "
                   "tener algo de realimentación por corriente al trabajar con corrientes (QIc) bajas."});
}

// Unlike the other texts, which lineas builds, this page is a single literal with CR LF line ends,
// and it has no line end after its last line.
QString Form21::TextoIngles() {
    return QStringLiteral(
               "         Common Emitter.\r\n"
               "\r\n"
               "What can I do with this designer?\r\n"
               "Click the icon \"Boots...\": two bypass capacitors are added which, charged along with the "
               "current, simulate a bigger input impedance (Zin).\r\n"
               "\r\n"
               "What should I observe?\r\n"
               "How the load (RLw) sets the working current (QIc) that the circuit needs.\r\n"
               "\r\n"
               "And the temperature?\r\n"
               "Change the ambient temperature and see its influence on the emitter bias (ERes) that the requested "
               "stability (S) needs.\r\n"
               "\r\n"
               "When is the designed circuit valid?\r\n"
               "When the assigned current QIc is reached; for that, Rb1 is replaced by a preset of higher value.\r\n"
               "\r\n"
               "What happens when the emitter is bypassed?\r\n"
               "The gain (Vg) rises and Zin falls.\r\n"
               "\r\n"
               "Anything else?\r\n"
               "Try biasing by the emitter and describe the differences in a report.\r\n"
               "Each of these variants begins a new circuit through \"Clon Circuit\".");
}

} // namespace ventanas
