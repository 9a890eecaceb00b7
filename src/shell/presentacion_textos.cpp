// The texts of the side panel's presentations, in both languages.
#include "platform/idioma.h"
#include "shell/presentacion.h"

#include <array>

namespace shell {

namespace {

// Turns a source literal into a QString as UTF-8, so accented letters such as ñ, ó or ° come out
// as single characters on screen. Every Spanish and English text in this file goes through it or
// through lineas.
QString u(const char* s) { return QString::fromUtf8(s); }
// Builds a list with one element per literal, in the given order. Adjacent literals with no comma
// between them join into one element, so a long paragraph can span several source lines and still
// be one line of text. An empty list gives an empty QStringList.
QStringList lineas(std::initializer_list<const char*> l) {
    QStringList r;
    // Each element is decoded as UTF-8, the same as u does, so lists and single texts display
    // accents the same way.
    for (const char* s : l) r << QString::fromUtf8(s);
    return r;
}
// The signature under a saying or a poem: blanks and a neutral placeholder.
QString firma(int blancos) { return QString(blancos, QLatin1Char(' ')) + QStringLiteral("N. N."); }

// ---- Descriptions shared by the main window and the gallery ----

const QStringList kBaseComunEs = lineas({
    " El primer circuito está polarizado p/base y su Base esta 'a masa ' para la señal a través del "
    "capacitor de desacople Cb.",
    " El segundo circuito está polarizado por emisor y su Base está conectada directamente a masa.",
    " Ambos se diseñan con los diseños de Emisor Común; la práctica agrega el cálculo del capacitor de "
    "desacople de Base.",
});
// Shared by entry 2 (common base) of both introduccion and descripcionGaleria. The Spanish and
// English lists are picked at display time by unirLineas, so both must stay in step line by line
// if a line is added.
const QStringList kBaseComunEn = lineas({
    " The first circuit is polarized  for Base and its Base this ' to mass ' for the signal through the "
    "bypass capacitor Cb.",
    " The second circuit is polarized for Emitter and its Base is connected directly to ground.",
    " Both are designed with the Common Emitter designs; the practice adds the calculation of the Base "
    "bypass capacitor.",
});
// Entry 3 (constant-current source) of both tables uses this pair. Neither table gives that entry
// a proverb, so the description is the only text shown for it.
const QStringList kFuenteEs = lineas({
    " Fuente de Corriente Constante ó también denominado ' Resistor de Emisor Activo ', reemplaza al "
    "resistor Res del amplificador diferencial.",
    " Necesita una fuente de polarización (Ebias) mucho menor para la misma corriente de emisor y "
    "presenta una resistencia dinámica de emisor muy alta.",
    " La Vbe se estabiliza con la tensión de fijación sobre el resistor de emisor y el diodo de "
    "compensación D1.",
});
// English counterpart of kFuenteEs, which unirLineas uses when the program runs in English.
const QStringList kFuenteEn = lineas({
    " The D.C. Current Source or also denominated : ' Resistor of Active Emitter ', replaces the "
    "resistor Res of the differential amplifier.",
    " It needs a much smaller bias supply (Ebias) for the same emitter current and it presents a very "
    "high dynamic emitter resistance.",
    " Vbe is stabilised by the clamping voltage on the emitter resistor and by the compensating diode D1.",
});
// Entry 4 (phase splitter) of both tables. Each element becomes one line of the description label
// once unirLineas joins the list with line feeds.
const QStringList kFaseEs = lineas({
    " La característica de este circuito es la de entregar dos señales de salida, una invertida 180° "
    "respecto de la otra, sobre dos cargas (RLw).",
    " La impedancia de entrada crece a medida que aumentan Res y RL, y la ganancia de tensión es unitaria.",
});
// English counterpart of kFaseEs; it has the same count of lines.
const QStringList kFaseEn = lineas({
    " The characteristic of this circuit is the one of giving two output signal, one inverted 180° with "
    "respect to the other, on two loads (RLw).",
    " The input impedance grows as Res and RL increase, and the voltage gain is unitary.",
});
// Only the English side is shared: both tables give entry 5 (common collector) their own Spanish
// list but this one English list.
const QStringList kColectorEn = lineas({
    "In this circuit the voltage gain is unitary",
    "so the practice measures the power gain.",
    "With the load RLw much smaller than Zin the transistor gives more current and Zin falls,",
    "so the signal generator must supply more power.",
    "The analysis sheet gives the ratio of the output power to the input power.",
});
// English description of entry 6 (class A Darlington) in both tables; each table writes its own
// Spanish wording.
const QStringList kClaseADarlingtonEn = lineas({
    " This Amplifier in Class A, Common Emitter, consists alone of three transistors: the first one, "
    "with voltage feedback, gives the large output swing (Eopp); the Darlington pair gives the current "
    "gain for the load (Rlw).",
    " The voltage gain is unitary.",
});
// Entry 7 (class A) of both tables. PresentarCircuito sizes the description label for this index
// from the left column before the text is laid out.
const QStringList kClaseAEs = lineas({
    " Este Amplificador en Clase A, seguidor por emisor, consta solo de dos transistores: el primero, "
    "realimentado por tensión, entrega la gran excursión de señal (Eopp) y el segundo la ganancia de "
    "corriente para la carga (Rlw).",
    " La ganancia de tensión es unitaria.",
});
// English counterpart of kClaseAEs. The elements carry no leading blank, unlike the Spanish ones,
// so the lines start flush left.
const QStringList kClaseAEn = lineas({
    "This Amplifier in Class A, Common Enitter, consists alone of two transistors. The first one, with "
    "voltage feedback, gives the large signal swing (Eopp) and the second one the current gain for the "
    "load (Rlw).",
    "The voltage gain is unitary.",
});
// Entry 9 (class B Darlington) of both tables. Short lines here give line breaks of their own
// instead of relying on the label's word wrap.
const QStringList kClaseBDarlingtonEs = lineas({
    " La disposición circuital de los transistores :",
    " (Q2 - Q4) y (Q3 - Q5) multiplica sus betas y da una gran ganancia de corriente,",
    " para amplificadores muy estables de hasta 25 watts.",
    " El driver Q1 lleva un pequeño resistor de emisor que eleva la impedancia de entrada.",
});
// English counterpart of kClaseBDarlingtonEs, with four lines like the Spanish.
const QStringList kClaseBDarlingtonEn = lineas({
    "The disposition circuital of the transistors :",
    "(Q2 - Q4) and (Q3 - Q5) multiplies their betas and gives a high current gain,",
    "for very stable amplifiers of up to 25 watts.",
    "The driver Q1 has a small emitter resistor that raises the input impedance.",
});
// Entry 10 (common emitter, current feedback) of both tables.
const QStringList kCorrienteEs = lineas({
    "El criterio de esta practica es mantener la tensión de Emisor (ERes) calculada en el diseño, para "
    "que la etapa se mantenga estable frente a la temperatura.",
    "La corriente de reposo calculada se ajusta con Rb1 convertido en un preset.",
});
// English counterpart of kCorrienteEs.
const QStringList kCorrienteEn = lineas({
    "The approach of this practices it is to maintain the Emitter voltage (ERes) found in the design, so "
    "that the stage stays stable against temperature.",
    "The computed quiescent current is set with Rb1 made a preset.",
});
// Entry 11 (common emitter, voltage feedback) of both tables. The poem that Label21_MouseMove
// shows replaces this description when picture 13 is visible.
const QStringList kTensionEs = lineas({
    "En este präctico realizaremos dos diseños:",
    "Simple: un resistor entre colector y base.",
    "Estabilizado: se agrega un resistor de base a masa.",
    "El primero conviene con fuentes pequeñas (baja tensión colector-emisor),",
    "el segundo para grandes señales de salida con fuentes grandes.",
});
// English counterpart of kTensionEs, with five lines like the Spanish.
const QStringList kTensionEn = lineas({
    "In this  practice we will carry out two designs:",
    "Simple: a resistor between collector and base.",
    "Stabilised: a resistor from base to ground is added.",
    "The first one suits small supplies (low collector-emitter voltage),",
    "the second one large output signals with large supplies.",
});

// Proverb of entry 1 (compound differential pair). introduccion appends a line feed and firma(14),
// so the signature falls on its own line, indented by 14 blanks.
const QString kCompuestoEs = u("Si tu mâscara es celeste, yo te la puedo quitar; si tu mâscara no existe, "
                               "vayamos a jugar...");
// English counterpart of kCompuestoEs, joined to the signature the same way.
const QString kCompuestoEn =
    u("If your chewed  is celestial, I can steal it; if your chewed doesn't exist, we will play...");

} // namespace

// Reads plat::IdiomaIngles on every call and caches nothing, so a language switch shows in the
// next text fetched. An empty TextoIdioma, such as a missing proverb, gives an empty string in
// either language.
QString TextoIdioma::operator()() const { return plat::IdiomaIngles ? en : es; }

// Picks the list for the current language and joins its lines with line feeds, without a trailing
// one. For example {"a", "b"} gives "a\nb", and an empty list gives an empty string.
QString unirLineas(const QStringList& es, const QStringList& en) {
    return (plat::IdiomaIngles ? en : es).join(QLatin1Char('\n'));
}

// Maps a strip index to the number of the side panel picture that decorarPanel painted with that
// circuit. For example, index 1 gives 7, the compound pair's picture, whose labels follow the
// drawing.
int pictureDeCircuito(int indice) {
    // Follows the same index order as introduccion, descripcionGaleria and kDisposicion: 0 simple
    // differential pair through 11 voltage feedback. Numbers 2 and 14 never appear, which matches
    // the picture list of ocultarPicturesSalvo.
    static const int tabla[12] = {3, 7, 5, 6, 8, 10, 11, 9, 1, 4, 12, 13};
    // Any index outside 0..11 gives 0. That number is not in ocultarPicturesSalvo's list, so
    // passing it hides every circuit picture.
    return (indice >= 0 && indice < 12) ? tabla[indice] : 0;
}

// Returns a reference to a table entry that lives until the program ends. Callers may keep it
// without copying.
const Introduccion& introduccion(int indice) {
    // Built once, on the first call, as a function-local static; the namespace-scope lists above
    // are copied into it at that moment. Each entry holds the caption, the gallery caption, the
    // Spanish and English description lines, and the proverb. Entries 3 and 5 have an empty
    // proverb, matching the top of -1 that kDisposicion gives them, which hides the proverb label.
    static const std::array<Introduccion, 12> t = {{
        {{u(" Amplificador Diferencial Simple"), u(" Long Tail Pairs Simple ")},
         {u(" Amplificador Diferencial Simple"), u(" Long Tail Pairs Simple")},
         lineas({"En este programa podremos realizar mediciones de señal de salida, de fase y de rechazo en "
                 "modo común (CMRR) del amplificador diferencial.",
                 "Luego armaremos un circuito con una sola entrada y una salida en fase con ella; después "
                 "uniremos ambas bases y mediremos lo mismo.",
                 "Por último diseñaremos para alta temperatura, buena estabilidad y una carga pesada."}),
         lineas({"In this program we will be able to carry out mensurations of exit sign, of phase and of "
                 "common-mode rejection (CMRR) of the differential amplifier.",
                 "Then we will assemble a circuit with a single input and an output in phase with it; then we "
                 "will join both bases and measure the same.",
                 "Lastly we will design for high temperature, good stability and a heavy load."}),
         {u("Si Ud. comprendió, es que ya sabia, el profesor tan solo le ayudó a encontrar el camino..."),
          u("If you understood, it is that already wise, the professor so alone helps him to find the road...  ")}},
        {{u("Amplificador Diferencial Compuesto"), u("Long Tail Pairs Compound")},
         {u("Amplificador Diferencial Compuesto"), u("Long Tail Pairs Compound")},
         lineas({"Cuando en las especificaciones del circuito figura: ",
                 "Alta ganancia (Vg) y frecuencia de corte (fo) igual a cero, se utiliza este circuito "
                 "diferencial en cascada.",
                 "Q1 y Q2 están polarizados por emisor mediante una fuente de corriente constante (-Ebias).",
                 "Q3 y Q4 forman un diferencial polarizado por base,",
                 "que excita al seguidor por emisor Q5."}),
         lineas({"When in the specifications of the circuit it figures: High gain (Vg)and cut-off frequency "
                 "(fo) equal to zero, this cascaded differential circuit is used.",
                 "Its direct coupling lets it amplify from direct current upwards."}),
         {kCompuestoEs + u("\n") + firma(14), kCompuestoEn + u("\n") + firma(14)}},
        {{u(" Circuito con Base Común"), u(" Common Base ")},
         {u(" Circuito con Base Común"), u(" Common Base")},
         kBaseComunEs,
         kBaseComunEn,
         {u("Empiece, empiece... el tiempo pasa y nada ni nadie lo esperará"),
          u("Begins, begin... the time passes and anything neither nobody waited for you")}},
        {{u(" Fuente de Corriente Constante"), u(" DC Current Source")},
         {u(" Fuente de Corriente Constante"), u(" DC Current Source")},
         kFuenteEs,
         kFuenteEn,
         {}},
        {{u(" Inversor de Fase"), u(" Paraphase")},
         {u(" Inversor de Fase"), u(" Paraphase")},
         kFaseEs,
         kFaseEn,
         {u("La solución a los problemas ecológicos es la desaparición de la especie que los causa..."),
          u("The solution to the ecological problems is the disappearance of the species that cause it... ")}},
        {{u(" Colector Común"), u(" Common Collector")},
         {u(" Colector Común"), u(" Common Collector")},
         lineas({"En este circuito la ganancia de tensión es unitaria ",
                 "por lo que se mide la ganancia de potencia.",
                 "La carga RLw debe ser mucho menor que Zin.",
                 "Entonces el transistor entrega más corriente",
                 "y Zin disminuye,",
                 "por lo que el generador de señal debe entregar más potencia.",
                 "La hoja de análisis da la relación entre la potencia de salida y la de entrada."}),
         kColectorEn,
         {}},
        {{u(" Potencia en Clase A mejorada..."), u(" Power Amplifier. (Class A - Darlington) ")},
         {u("  Potencia en Clase A mejorada..."), u("Power Amplifier. (Class A - Darlington)")},
         lineas({" Este Amplificador en Clase A, seguidor por emisor, consta solo de tres transistores: el "
                 "primero, realimentado por tensión, entrega la gran excursión de salida (Eopp); el par "
                 "Darlington aporta la ganancia de corriente para la carga (Rlw).",
                 " La ganancia de tensión es unitaria."}),
         kClaseADarlingtonEn,
         {u("Peces en el agua, hombres en el aire, mujeres descalzas en la tierra..."),
          u("Fish in the water, men in the air, barefoot women in the earth...")}},
        {{u(" Amplificador Clase A Simple "), u(" Power Amplifier Class A Simple  ")},
         {u(" Amplificador Clase A Simple "), u(" Power Amplifier Class A Simple ")},
         kClaseAEs,
         kClaseAEn,
         {u("Es muy positivo realizar todo tipo de actividad, si le entregamos poco tiempo a cada una de "
            "ellas..."),
          u("It is very positive to carry out all activity type, if we give little time to each one of "
            "them... ")}},
        {{u(" Amplificador Clase B "), u(" Power Amplifier Class B ")},
         {u(" Amplificador Clase B "), u(" Power Amplifier Class B ")},
         lineas({" En este diseño la etapa excitadora (driver) suministra la misma tensión de salida (Eopp) "
                 "que el transistor de salida.",
                 " La etapa de salida es un seguidor por emisor y el driver un diseño realimentado por tensión.",
                 " El diseño pide primero los datos del transistor excitador y luego los del transistor de "
                 "potencia, tomados del manual de transistores."}),
         lineas({"In this design the excitatory stage (driver) it gives the same Eopp , at  the output as the "
                 "output transistor.",
                 "The design asks first for the data of the driver transistor and then for those of the power "
                 "transistor, taken from the transistor data book."}),
         {u("Si el conocimiento va acompañado de solidaridad, este da razón de ser a nuestra especie... "),
          u("Don't wonder, (neither wonder), if we love each other, so alone you follow me.")}},
        {{u(" Clase B mejorado..."), u(" Power Amplifier Class B Darlington.")},
         {u(" Clase B mejorado..."), u(" Power Amplifier Class B Darlington.")},
         kClaseBDarlingtonEs,
         kClaseBDarlingtonEn,
         {u("Amantes...sin tiempo, preguntas ni condiciones"), u("Love.., without times, questions and conditions.")}},
        {{u(" Emisor Común Realimentado por Corriente    (clase A)"),
          u("Common Emmiter (class A, feedback for current)")},
         {u(" Emisor Común Realimentado por Corriente    (clase A)"),
          u("Common Emmiter (class A, feedback for current)")},
         kCorrienteEs,
         kCorrienteEn,
         {u("Silencio, silencio.., quizas así me puedas escuchar."),
          u("Hush, hush.., maybe this way you can listen to me. ")}},
        {{u(" Emisor Común Realimentado por Tensión    (clase A)"),
          u(" Common Emmiter (class A, feedback for Voltage)")},
         {u(" Emisor Común Realimentado por Tensión    (clase A)"),
          u("Common Emmiter (class A, feedback for Voltage)")},
         kTensionEs,
         kTensionEn,
         {u("Si no sabes hablar, ni sabes hacer,.. excelente carne de cañon!"),
          u("If you don't know how to speak, neither you know how to make.., excellent canyon meat! ")}},
    }};
    // at() throws std::out_of_range for an index outside 0..11 instead of reading past the array.
    // PresentarCircuito rejects such indices before it calls here.
    return t.at(static_cast<size_t>(indice));
}

// Gallery versions of the same twelve circuits, in the same index order as introduccion. Some
// descriptions and proverbs differ from the main window's.
const DescripcionGaleria& descripcionGaleria(int indice) {
    // The last three numbers of each entry are the proverb label's top, height and width in twips.
    // For example, entry 1 gives top 4600, height 4000 and width 2000. Entries 2 to 5 have no
    // proverb, and all three of their numbers are 0.
    static const std::array<DescripcionGaleria, 12> t = {{
        {{u(" Amplificador Diferencial Simple"), u(" Long Tail Pairs Simple ")},
         {u(" Amplificador Diferencial Simple"), u(" Long Tail Pairs Simple")},
         lineas({"En este programa podremos realizar mediciones de señal de salida, de fase y de rechazo en "
                 "modo común; luego armaremos un circuito de una sola entrada con la salida en fase.",
                 "Por último, un diseño para alta temperatura, buena estabilidad y carga pesada."}),
         lineas({"In this program we will be able to carry out mensurations of exit sign, of phase and of "
                 "common-mode rejection; then we will assemble a circuit of a single input with the output in "
                 "phase.",
                 "Lastly, a design for high temperature, good stability and heavy load."}),
         {u("Prefiero esperar a tener que sufrir una decision apresurada"),
          u("I prefer to wait to have to suffer an accelerated decision")},
         4000, 2000, 2000},
        {{u("Amplificador Diferencial Compuesto"), u("Long Tail Pairs Compound")},
         {u("Amplificador Diferencial Compuesto"), u("Long Tail Pairs Compound")},
         lineas({"Cuando en las especificaciones del circuito figura: ", "- Alta ganancia (Vg)",
                 "- Frecuencia de corte (fo) = 0", "se emplea este circuito diferencial en cascada.",
                 "Q1 y Q2 se polarizan por emisor con una", "fuente de corriente constante (- Ebias).",
                 "Q3 y Q4 forman un diferencial polarizado por base", "que excita al seguidor por emisor Q5."}),
         lineas({"When in the specifications of the circuit it figures: High gain (Vg)and",
                 "cut-off frequency (fo) = 0, this cascaded differential circuit is used.",
                 "Q1 and Q2 are emitter-biased through a", "constant-current source (- Ebias).",
                 "Q3 and Q4 form a base-biased differential", "that drives the emitter follower Q5."}),
         {u("Donde termina el esfuerzo, empieza el fracaso..."), u("Where it finishes the effort, the failure begins... ")},
         4600, 4000, 2000},
        {{u(" Circuito con Base Común"), u(" Common Base ")},
         {u(" Circuito con Base Común"), u(" Common Base")},
         kBaseComunEs, kBaseComunEn, {}, 0, 0, 0},
        {{u(" Fuente de Corriente Constante"), u(" DC Current Source")},
         {u(" Fuente de Corriente Constante"), u(" DC Current Source")},
         kFuenteEs, kFuenteEn, {}, 0, 0, 0},
        {{u(" Inversor de Fase"), u(" Paraphase")},
         {u(" Inversor de Fase"), u(" Paraphase")},
         kFaseEs, kFaseEn, {}, 0, 0, 0},
        {{u(" Colector Común"), u(" Common Collector")},
         {u(" Colector Común"), u(" Common Collector")},
         lineas({"En este circuito la ganancia de tensión es unitaria ",
                 "y por eso la práctica mide la ganancia de potencia.",
                 "Con la carga RLw mucho menor que Zin el transistor entrega más corriente y Zin disminuye,",
                 "de modo que el generador de señal debe entregar más potencia.",
                 "La hoja de análisis da la potencia de salida sobre la de entrada."}),
         kColectorEn, {}, 0, 0, 0},
        {{u(" Potencia en Clase A mejorada..."), u(" Power Amplifier. (Class A - Darlington) ")},
         {u(" Potencia en Clase A mejorada..."), u("Power Amplifier. (Class A - Darlington)")},
         lineas({" Este Amplificador en Clase A, seguidor por emisor, consta solo de tres transistores. El "
                 "primero, con realimentación por tensión, da la excursión de salida Eopp y el par Darlington "
                 "la ganancia de corriente sobre la carga.",
                 " Su ganancia de tensión es unitaria."}),
         kClaseADarlingtonEn,
         {u("La tarea de los politicos es la del buen mediador entre las distintas fuerzas sociales "),
          u("The task of the politicians is to be good mediator among the different social forces")},
         3500, 4000, 2000},
        {{u(" Amplificador Clase A Simple "), u(" Power Amplifier Class A Simple  ")},
         {u(" Amplificador Clase A Simple "), u(" Power Amplifier Class A Simple ")},
         kClaseAEs, kClaseAEn,
         {u("Empiece, empiece... el tiempo pasa y nada ni nadie lo esperará"),
          u("Begins, begin... the time passes and anything neither nobody waited for you")},
         3500, 2000, 2000},
        {{u(" Amplificador Clase B "), u(" Power Amplifier Class B ")},
         {u(" Amplificador Clase B "), u(" Power Amplifier Class B ")},
         lineas({" En este diseño la etapa excitadora (driver) suministra la misma tensión de salida Eopp que "
                 "el transistor de salida.",
                 " Este es un seguidor emisor y el driver  un diseño de reglamentación por tensión.",
                 " Se piden primero los datos del transistor del driver y luego los del transistor de "
                 "potencia, del manual de transistores."}),
         lineas({"In this design the excitatory stage (driver) it gives the same Eopp , at  the output, as the "
                 "power transistor.",
                 "First the driver's transistor data are asked for, then the power transistor's, from a "
                 "transistor data book."}),
         {u("Es preferible equivocarse y arrepentirse que el equívoco del obstinado error"),
          u("It is preferable to make a mistake and to be sorry that the misunderstanding of the obstinate error ")},
         4920, 3000, 2000},
        {{u(" Clase B mejorado..."), u(" Power Amplifier Class B Darlington.")},
         {u(" Clase B mejorado..."), u(" Power Amplifier Class B Darlington.")},
         kClaseBDarlingtonEs, kClaseBDarlingtonEn,
         {u("La mejor definición de una verdad es uma mentira contada 100 veces..."),
          u("The best definition of a true is  a lie related 100 times... ")},
         4920, 2000, 2000},
        {{u(" Emisor Común Realimentado por Corriente  (clase A) "), u("Common Emmiter (class A, feedback for current)")},
         {u(" Emisor Común Realimentado por Corriente "), u("Common Emmiter (feedback for current)")},
         kCorrienteEs, kCorrienteEn,
         {u("Aceptemoslo, siempre estamos solos"), u("Let us accept it, we are always alone ")},
         3700, 2000, 2000},
        {{u(" Emisor Común Realimentado por tensión    (clase A)"), u(" Common Emmiter (class A, feedback for Voltage)")},
         {u(" Emisor Común Realimentado por tensión   "), u("Common Emmiter (feedback for Voltage)")},
         kTensionEs, kTensionEn,
         {u("El pensamiento abstracto es el ejercicio más hermoso que podemos realizar"),
          u("The abstract thought is the most beautiful exercise that we can carry out ")},
         4920, 3000, 2000},
    }};
    // Throws std::out_of_range outside 0..11, as introduccion does.
    return t.at(static_cast<size_t>(indice));
}

// Only 0 (fully bypassed) and 1 (partly bypassed) are valid; any other value throws from at().
const DescripcionDesacoplo& descripcionDesacoplo(int cual) {
    // Unlike the other tables, each entry starts with the proverb, then the caption, then the
    // gallery caption, and ends with the description as a single paragraph. The aggregate braces
    // must follow this field order.
    static const std::array<DescripcionDesacoplo, 2> t = {{
        {{u("Silencio, aquiete su mente y descubrirá su propia luz.."),
          u("Silence, quiet your mind and you will discover your own light..")},
         {u(" Amplificador Clase A Totalmente Desacoplado "), u(" Class A Amplifier Fully Bypassed ")},
         {u(" Amplificador Clase A Totalmente Desacoplado "), u(" Class A Amplifier Fully Bypassed ")},
         {u("Permite esta practica desacoplar el Emisor, pudiéndose observar el aumento en la ganancia (Vg) "
            "y la disminución de la impedancia de entrada. Con el Emisor totalmente desacoplado la ganancia "
            "para la señal alterna depende de la relación entre la resistencia de carga y la resistencia "
            "base-emisor del transistor r'e, que cambia con la corriente y la temperatura: la ganancia es "
            "alta pero menos estable."),
          u("This practice allows to bypass the Emitter, being able to observe the increase in the gain (Vg) "
            "and the decrease of the input impedance. With the Emitter fully bypassed the gain for the "
            "alternating signal depends on the ratio of the load resistance to the base-emitter resistance of "
            "the transistor r'e, which changes with current and temperature: the gain is high but less "
            "stable.")}},
        {{u("Si quiere una religion que sea percibir la naturaleza y vea lo que encuentra"),
          u("If you want a religion, let it be to perceive nature, and see what you find")},
         {u(" Amplificador Clase A Parcialmente Desacoplado "), u(" Class A Amplifier Partially Bypassed ")},
         {u(" Amplificador Clase A Parcial,emte Desacoplado "), u(" Class A Amplifier Partially Bypassed ")},
         {u("   Emisor Común Parcialmente Desacoplado. Este tipo de diseño cumple con las siguientes "
            "especificaciones: cargas menores de 10 Kohms, impedancias de entrada mayores de 3 Kohms y "
            "ganancias de 10 a 20 con fuentes de alimentación pequeñas. Solo una parte del resistor de "
            "emisor queda desacoplada."),
          u("   Common Emitter Partially Bypassed. This type of design fulfills the following "
            "specifications: loads under 10 Kohms, input impedances above 3 Kohms and gains of 10 to 20 with "
            "small supplies. Only a part of the emitter resistor is bypassed.")}},
    }};
    // Same lifetime as the other tables: the reference stays valid for the whole run.
    return t.at(static_cast<size_t>(cual));
}

// ---- The poem and the sayings of the proverb label ----

QString poemaDescripcion() {
    // Static lists built once; unirLineas still picks the language on every call.
    // Label21_MouseMove puts this text in the description label when picture 13 is visible, and
    // poemaCierre's lines continue the verses there.
    static const QStringList es = lineas({
        "Los sonidos formaron ", "palabras en el viento,", "las palabras, caminos,", "los caminos, intentos.",
        "Bajo la luz del taller", "el estaño se funde,", "la corriente despierta", "y el silencio se hunde.",
        "Cada resistor guarda", "un número paciente,", "cada condensador", "un latido presente.",
        "Aprendí de la chispa", "que nada es para siempre,", "que la señal se pierde", "si nadie la comprende.",
        "Y aprendí del maestro", "que la duda es semilla,", "que el error enseña", "más que la maravilla.",
        "Hoy mis manos conocen", "el pulso del metal,", "y mi voz ya no teme", "al ruido ni al final:",
        "seguiré caminando", "con el alma encendida",
    });
    // The English verses are grouped differently from the Spanish ones, and the last English verse
    // here leads straight into poemaCierre's English lines.
    static const QStringList en = lineas({
        "The sounds formed", "words upon the wind,", "the words became roads,", "the roads, attempts.",
        "Under the workshop light", "the solder melts,", "the current wakes", "and the silence sinks.",
        "Every resistor keeps", "a patient number,", "every capacitor", "a present heartbeat.",
        "I learned from the spark", "that nothing lasts forever,", "that the signal is lost",
        "if nobody understands it.", "And I learned from the teacher", "that doubt is a seed,",
        "that a mistake teaches", "more than a wonder.", "Today my hands know", "the pulse of the metal,",
        "and my voice no longer fears", "the noise nor the end:", "with my soul alight",
    });
    // Each verse becomes one line of the description label, because the join uses line feeds.
    return unirLineas(es, en);
}

// Built again on each call, not cached. Label21_MouseMove writes it into the proverb label after
// moving that label lower in English (top 3800) than in Spanish (top 3500).
QString poemaCierre() {
    // The empty QString becomes a blank line between the verse and the signature. With verse v
    // this gives "v\n\n", then 20 blanks, then the placeholder.
    const QStringList es = {u("por el sendero de mi destino,"), QString(), firma(20)};
    // The English text has three verse lines and a signature indented by 14 blanks, with no blank
    // line before the signature.
    const QStringList en = {u(" I will begin to fight"), u("along the path"), u("of my destiny."), firma(14)};
    // The result is the same shape as poemaDescripcion: one line per element, joined with line
    // feeds.
    return unirLineas(es, en);
}

// The symbol legend that Label21_MouseMove shows on Label20. Its embedded line feeds give it
// several lines, so that handler grows the label to the height its text needs at its width.
QString textoLabel20() {
    // The first argument is the Spanish text and the second its English one, as in every
    // textoLabel function below.
    return plat::L("Simbologia\nhFE = ganancia de corriente sin señal\nhfe = Ganancia para pequeñas señales",
                   "Letter symbol\nhFE = D.C. gain (static value of the forward current transfer ratio; (output "
                   "voltage held constant)\nhfe = Small - signal current gain ");
}
// Saying for Label22, which Label21_MouseMove shows and grows to fit its text in the same way as
// Label20.
QString textoLabel22() {
    return plat::L("Si tu mâscara es celeste, te la puedo quitar; si tu mâscara no existe, vayamos a jugar...",
                   "If your chewed it is celestial, I can steal it; if your chewed it doesn't exist, we will play...");
}
// Saying for Label24, which Label21_MouseMove shows only while picture 8 is visible.
QString textoLabel24() {
    return plat::L("Peces en el agua, hombres en el aire, mujeres descalzas en la tierra...",
                   "Fish in the water, men in the air, barefoot women in the earth...");
}
// Saying for Label25, shown while picture 6 or picture 9 is visible.
QString textoLabel25() {
    return plat::L("Silencio, silencio.., quizas así me puedas escuchar.", "Hush, hush.., maybe this way you can listen to me. ");
}
// Saying for Label26, shown while picture 11 or picture 4 is visible.
QString textoLabel26() {
    return plat::L("Si no sabes hablar, ni sabes hacer,.. excelente carne de cañon!",
                   "If you don't know how to speak, neither you know how to make.., excellent canyon meat! ");
}
// Saying for Label33. Label21_MouseMove hides this label first and shows it again only while
// picture 12 is visible.
QString textoLabel33() {
    // The English text starts with a blank, so it renders one space in from the label's left edge.
    return plat::L("Empiece, empiece... el tiempo pasa y nada ni nadie lo esperara",
                   " Begins, begin... the time passes and anything neither nobody waited for you");
}

} // namespace shell
