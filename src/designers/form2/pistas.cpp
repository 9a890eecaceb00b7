/*
 * Builds the help hints for the boxes of the common-emitter designer, one function per hint, each
 * returning a fresh QString. Every public function passes fixed UTF-8 literals to the local helper
 * unir, which turns them into one line-separated text. Boxes that have a plain and an
 * emitter-polarised variant share a local template (vgCon, rlCon) that inserts the lines that
 * differ into a common body, and betaCon picks between two texts by a flag. Nothing is cached or
 * shared between calls, so each call rebuilds its string and callers that reuse a hint must keep
 * the result themselves.
 */
#include "designers/form2/pistas.h"

#include <QStringList>
#include <initializer_list>

namespace form2::pistas {

namespace {
// Each element of the list becomes exactly one line. Adjacent literals inside one element are
// concatenated by the compiler, so only the commas between elements start new lines. An empty list
// gives an empty string, a one-element list gives that line unchanged, and no line feed is added
// after the last line.
QString unir(std::initializer_list<const char*> lineas) {
    QStringList l;
    // fromUtf8 decodes each literal as UTF-8, so the accented Spanish characters in these sources
    // reach Qt as the intended characters rather than Latin-1 bytes.
    for (const char* s : lineas) l << QString::fromUtf8(s);
    // QChar(10) is the line feed; the lines are joined with it, not terminated by it.
    return l.join(QChar(10));
}
} // namespace

// Spanish hint for the Delta QIc box, six lines. It names the button ' Delta QIc...', which
// matches the caption given to this topic in the designer's table.
QString deltaQIc() {
    return unir({
        " Usted se encuentra en el cuadro correspondiente a ~Parâmetros del Circuito~, en el que se fija cuánto "
        "puede variar la corriente de reposo (QIc) con los cambios de la temperatura de trabajo.",
        " Para circuitos críticos (electromedicina) utilice valores de 1 a 3 %.",
        " Para equipos de uso militar, valores de 5 a 7 %.",
        " Si no tiene un criterio propio, deje el valor predeterminado (equipos comerciales de audio).",
        " Para saber más pulse el botón ' Delta QIc...'.",
        " Para continuar con el diseño haga CLICK en el cuadro 'Delta QIc' y luego pulse Enter.",
    });
}

// Two-line Spanish temperature hint; the same text serves the plain topic and the
// emitter-polarised topic of the temperature box.
QString temperatura() {
    return unir({
        "Usted se encuentra en el cuadro correspondiente a Parámetros del Circuito, en el que se fija la "
        "temperatura de trabajo (T). Para circuitos críticos coloque un valor lo más exacto posible; para "
        "circuitos standard, temperaturas superiores a 80 grados.",
        " La temperatura no debe superar la máxima de la cápsula que indica el manual del transistor.",
    });
}

// Single-line hint: the braced list has one element, so unir returns the concatenated literal with
// no line feed.
QString deltaVbe() {
    return unir({
        " En este cuadro UD. deberá ingresar la variación de la polarización directa por cada grado de "
        "temperatura que sube la cápsula del transistor, dato del manual: por ejemplo un transistor de "
        "silicio de baja potencia varía unos 2,5 mV por grado a la corriente de prueba del fabricante.",
    });
}

// One-line hint for QIc; its adjacent literals form a single line.
QString qic() {
    return unir({
        " Observe el cuadro superior (ERes), esta es la tensión mínima necesaria en el Emisor respecto de masa "
        "para la estabilidad pedida. Asigne la corriente a la que el manual ensayó el transistor, la más baja "
        "posible: Beta varía mucho con QIc y una corriente mayor baja la impedancia de entrada.",
    });
}

// Emitter-polarised Res hint: four lines, the last two giving the r'e formula. For example, with
// QIc = 1 mA the stated formula gives r'e = 25 mV / 1 mA = 25 ohms.
QString resPolarizado() {
    return unir({
        " En este cuadro UD, puede asignar un valor normalizado de resistencia de Emisor (Res). La tabla de "
        "resistores (5%, 10% o 20%) le ayuda a elegirlo; otro valor que el calculado cambia QIc, y ERes depende "
        "de la tensión de polarización (-Es). En este diseño se cuenta r'e porque Res está desacoplada por un "
        "capacitor. Para seguir haga click en el cuadro, coloque el valor normalizado y pulse Enter.",
        "  r'e = 25 mV / QIc ",
        "En donde 25 mV es la tensión de Schokley y QIc es la corriente de reposo (sin señal) del transistor.",
    });
}

// Plain Res hint with the same four-line shape as resPolarizado but a different first line. Its
// formula line is indented further than the one in the polarised text.
QString res() {
    return unir({
        " En este cuadro UD, puede asignar un valor normalizado de resistencia de Emisor (Res). La tabla de "
        "resistores (5%, 10% o 20%) le ayuda a elegirlo; otro valor que el calculado cambia QIc pero no la "
        "tensión de estabilidad (ERes). Valores mayores dan más estabilidad pero hacen más difícil obtener la "
        "ganancia; r'e no se cuenta por ser pequeña frente a Res.",
        "         r'e = 25 mV / QIc ",
        "En donde 25 mV es la tensión de Schokley y QIc es la corriente de reposo (sin señal) del transistor.",
    });
}

// RLw hint in four lines, warning about loads below 1 Kohm and the 40% current limit.
QString rlw() {
    return unir({
        " En este cuadro UD, puede asignar un valor de resistencia de carga (RLw). Esta es la impedancia de "
        "entrada de la etapa siguiente, un relé, un L.E.D. o un motor.",
        " Con valores por debajo de 1 Kohms es probable que el diseño fracase: el transistor debería superar el "
        "40% de la corriente máxima que admite el fabricante.",
        " Beta disminuye y la corriente de fuga Colector-Base (Ico) aumenta.",
        " Los ejercicios del Editor de Informes muestran este efecto.",
    });
}

// One-line stability hint, describing the range of S that the box expects.
QString estabilidad() {
    return unir({
        " En este cuadro UD, puede asignar un valor  de estabilidad (S). Este valór es un número sin unidad que "
        "dice cuánta corriente de polarización y de señal se deriva a masa: de 1 a 3 para circuitos críticos, "
        "10 (predeterminado) para audio; no menor que 1, y con realimentación por corriente los valores "
        "mayores que 10 hacen incierta la estabilidad.",
    });
}

namespace {
// Shared body of the two gain hints. The four fixed lines come first, then formula as line five
// and limite as line six, each inserted verbatim as its own line.
QString vgCon(const char* formula, const char* limite) {
    return unir({
        " En este cuadro UD, puede asignar un valor  de ganancia en tensión(Vg). Este es el cociente entre la "
        "señal de salida (Eopp) y la tensión del generador:",
        "     Vg = Eopp/Ein. ",
        " También está limitado por la carga de alterna y el resistor de Emisor:",
        formula,
        limite,
    });
}
} // namespace

// Polarised variant: the gain is bounded by RLac over r'e and the warning threshold is 100. For
// instance, RLac = 2.5 K with r'e = 25 ohms gives Vg = 100.
QString vgPolarizado() {
    return vgCon("     Vg = RLac / r'e ",
                 " Valores mayores que 100 traen muchos problemas (vea los ejercicios del Editor de Informes); "
                 "para más ganancia use dos etapas en cascada o un amplificador Parcialmente Desacoplado.");
}

// Plain variant: the gain is bounded by RLac over Res and the warning threshold is 10.
QString vg() {
    return vgCon("     Vg = RLac / Res ",
                 " Valores mayores que 10 traen muchos problemas (vea los ejercicios del Editor de Informes); "
                 "para más ganancia use dos etapas en cascada o un amplificador Parcialmente Desacoplado.");
}

namespace {
// Shared body of the two RL hints. rlac and deQue become lines five and six, between the fixed
// formula lines and the worked example. The example lines are identical in both variants.
QString rlCon(const char* rlac, const char* deQue) {
    return unir({
        " En este cuadro UD, puede asignar un valor de resistor de Colector (RL). Esta resistencia (en Kohms), "
        "junto con la carga RLw, recibe la potencia que entrega el transistor.",
        " RL = (RLw x RLac) / (Rlw - RLac) ",
        " En donde RLw es fija y",
        rlac,
        deQue,
        " Una ganancia grande hace que RLac supere a RLw, y RL resulta negativa.",
        "Ejemplo: RLw = 10 K y RLac = 20 K entonces:",
        " RL = (20 x 10) / (20 -10) ",
        " RL = (200 / -10) = -20 K",
        " Un resistor negativo no existe...",
        "..emtonces?? ",
    });
}
} // namespace

// RLac expressed through r'e, which the hint ties to the quiescent current QIc.
QString rlPolarizado() { return rlCon(" RLac = Vg x r'e ", " r'e queda fijada por la corriente de reposo QIc."); }

// RLac expressed through Res, which the hint ties to the requested stability.
QString rl() {
    return rlCon(" RLac = Vg x Res ",
                 " Res queda fijada por la estabilidad pedida a una temperatura dada.");
}

// Low-frequency hint; the formula line contains the character '¶' as written in the literal.
QString fo() {
    return unir({
        " En este cuadro UD, asigna un valor de frecuencia a la cuál la señal del generador cae un 10 % respecto "
        "de la señal sobre Zin.",
        " Es la frecuencia más baja que se necesita (20 hertz para un preamplificador de audio).",
        " Con ella se calculan el capacitor de entrada 'Ccin' y el de salida 'Cout':",
        "  Cout = 1 / (2 x ¶ x fo x 0.1 x Rlw )",
        " Cin y Cout fijan la menor frecuencia de trabajo.",
        " fo no puede ser muy pequeña: los capacitores resultarían demasiado grandes.",
    });
}

// Output-voltage hint in eleven lines, relating Eopp to the gain and to the minimum
// collector-emitter voltage.
QString eopp() {
    return unir({
        " En este cuadro UD, asigna el valor de tensión  alterna  que deberá manejar la carga (RLw), de pico a "
        "pico.",
        " Si no tiene este dato pulse Esc y coloque en el cuadro siguiente la tensión eficaz de entrada (Ein).",
        " Vg = Eopp / Einpp",
        " En donde Vg es la relación de ganancia,",
        " Eopp la tensión de salida de pico a pico",
        " y Einpp la de entrada de pico a pico.",
        " Los valores de pico a pico dan la tensión continua Colector-Emisor:",
        "    Eq(min) = Eopp + 1 Volt ",
        " la mínima tensión continua que contiene la onda de alterna completa (clase A)",
        " más 1 volt.",
    });
}

// Supply-voltage hint listing the terms of Es(min).
QString es() {
    return unir({
        " En este cuadro UD, asigna el valor de tensión  continua  que tiene disponible en su fuente de "
        "alimentación.",
        " Debe ser 1 volt mayor que la que el programa le pide.",
        " La tensión sobrante pasa a la tensión Colector-Emisor.",
        " Es(min) = ERes + EQ + ERL",
        " En donde:",
        " Es(min) es la tensión mínima de fuente,",
        " ERes la tensión de estabilidad del Emisor,",
        " EQ la tensión Colector-Emisor",
        " y ERL la tensión sobre RL.",
    });
}

// Hint for the negative bias supply box. It says the emitter resistor is computed from this
// voltage and QIc when Enter is pressed.
QString esNegativa() {
    return unir({
        " En este cuadro UD, asigna el valor de tensión  continua  que tiene disponible en su fuente negativa de "
        "polarización.",
        " La fuente debe ser negativa respecto de masa.",
        " Puede ser alta, mayor que la tensión de estabilidad ERes.",
        " -Es(min) = ERes + disponibilidad de tensión",
        " El resistor de Emisor se calcula con esta tensión",
        " y la corriente de reposo QIc.",
        " Con Enter el programa calcula Res.",
    });
}

namespace {
// Both branches return four Spanish lines with the same content, differing only in a few
// characters. The true branch is the text registered as the English-help variant of the Beta
// topic.
QString betaCon(bool deAyudaInglesa) {
    if (deAyudaInglesa)
        return unir({
            " En este cuadro UD, asigna el valor de Beta (a la corriente continua y a la alterna) del transistor, "
            "extraé del manual o de un medidor de hFE.",
            " Este valor etâ relativo y aproximado, ya que depende de la corriente de reposo (QIc)y de la "
            "temperatura de trabajo.",
            " Esto afecta el câlculo de continua (Rb1) y el câlculo de la impedancia de entrada (Zin),",
            " por eso Rb1 es un 'Preset' y Zin una aproximación.",
        });
    // Reached when deAyudaInglesa is false, which is the case for beta().
    return unir({
        " En este cuadro UD, asigna el valor de Beta (a la corriente continua y a la alterna) del transistor, "
        "extraido del manual o de un medidor de hFE.",
        " Este valor estâ relativo y aproximado, ya que depende de la corriente de reposo (QIc) y de la "
        "temperatura de trabajo.",
        " Esto afecta el cálculo de continua (Rb1) y el cálculo de la impedancia de entrada (Zin),",
        " por eso Rb1 es un 'Preset' y Zin una aproximación.",
    });
}
} // namespace

// Thin wrappers so callers never pass the flag themselves.
QString beta() { return betaCon(false); }
QString betaDeAyudaInglesa() { return betaCon(true); }

// Hint for the maximum collector-emitter voltage box, in three lines.
QString ecMax() {
    return unir({
        " En este cuadro UD, asigna el valor de tensión màxima que soporta el transistor entre Colector y "
        "Emisor, dato del manual.",
        " El cuadro recibe el foco sólo cuando la tensión Colector-Emisor del diseño la supera;",
        " entonces debe cambiar el tipo de transistor.",
    });
}

// Hint for the maximum collector current box, repeating the 40% limit also stated in the RLw hint.
QString icMax() {
    return unir({
        " En este cuadro UD, asigna el valor de corriente màxima que soporta el transistor en su Colector, dato "
        "del manual.",
        " Cuando la corriente Colector-Emisor supera el 40 % de este valor debe cambiar el tipo de transistor;",
        " por encima del 40 % el diseño es inestable (fuga Ico, estabilidad S y beta impredecibles).",
    });
}

// One-line hint for the junction voltage box (silicon or germanium).
QString siGe() {
    return unir({
        " En este cuadro UD, asigna el valor de tensión que corresponde al tipo de juntura del transistor, "
        "Silicio ó Germanio",
    });
}

// Rb2 hint with the rule Rb2 = S x Res. With the default S of 10 and Res = 1 K, Rb2 = 10 K.
QString rb2() {
    return unir({
        "En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de bias, "
        "juntamente con Rb1. Para una estabilidad de 10, Rb2 es 10 veces Res:",
        " Rb2 = S x Res",
        "S = factor de estàbilidad",
        "Res = resistor de emisor",
        " Cuanto menor es Rb2 mayor es la estabilidad, pero menor la impedancia de entrada que ve el generador.",
        "Es aquí donde entra en juego el criterio del diseñador",
    });
}

// Rb1 hint recommending a preset instead of a fixed resistor.
QString rb1() {
    return unir({
        "En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de bias, "
        "juntamente con Rb2. Se aconseja un 'Preset' para ajustar la corriente de reposo.",
        " Un resistor fijo no sirve: el beta del manual vale sólo en sus condiciones de prueba, y la corriente de "
        "base que necesita la QIc pedida no se conoce de antemano.",
    });
}

// First of the only three English hints. Every other box passes an empty English hint to its
// topic.
QString deltaQIcIngles() {
    return unir({
        " You are in the textbox corresponding to ~ Circuit's Parâmeters ~, it's called: ",
        "~ Delta QIc ~, and it fixes how much the Collector-Emitter current may change at the ambient "
        "temperature that you give in the next box.",
        " For critical circuits (medical uses) use values from 1 to 3.",
        " For military equipment use values from 5 to 7.",
        " If you are not sure, leave the predetermined value (commercial audio equipment).",
        " To know more, click the button ´Delta QIc´",
        " or the icon of the writing hand.",
        "to continue with the design CLICK in the  textbox 'Delta QIc' and then Enter pulse ",
    });
}

// English temperature hint in three lines; it also mentions the temperature converter beside the
// box.
QString temperaturaIngles() {
    return unir({
        " You are in the text box corresponding to ~ Circuit's Parâmeters ~, it's called:   'T'",
        " It fixes the working temperature: critical circuits need a value as exact as possible, standard "
        "circuits high temperatures, superiors to 80 grades, within the maximum of the transistor capsule that "
        "the transistor manual gives. If you are not sure, leave the predetermined value.",
        " A temperature converter (Kelvin, Fahrenheit, Centígrados) is at the left; after a conversion, a click "
        "on the box 'Delta Temp' takes the value over. To know more pulses 'Temperature... '",
    });
}

// One-line English hint, shorter than the Spanish deltaVbe text.
QString deltaVbeIngles() {
    return unir({
        "In this Box you will enter the variation on direct polarization for each grade of temperature that goes "
        "up the  transistor capsule. ",
    });
}

} // namespace form2::pistas
