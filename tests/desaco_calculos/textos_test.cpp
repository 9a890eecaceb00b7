// The texts of the fully bypassed steps where they are not the
// current-feedback designer's: the first box's explanation and instruction,
// the Rb2 box's explanation, and the balloons of %dQIc, S, Vg and Eopp, in
// both languages, as the student reads them.
#include "maqueta.h"
#include "platform/idioma.h"

#include <gtest/gtest.h>

using C = desaco::Control;
using prueba_desaco::Maqueta;

namespace {

// One expectation: the box touched (by mouse or by focus), the control that must then show text,
// and its exact Spanish and English texts; `que` only labels a failure.
struct Caso {
    const char* que;
    bool raton;  // the mouse over the box; else its focus
    C caja;
    C donde;     // the control the text goes to
    const char* es;
    const char* en;
};

// Texts are compared whole, byte for byte, so doubled blanks, trailing blanks and embedded line
// breaks in the program's strings are part of what each row pins down.
const Caso kCasos[] = {
    {"first box's explanation", false, C::Text1, C::SSPanel1,
     "Ingrese la variación máxima de corriente de reposo admisible con los cambios de temperatura de trabajo. Para "
     "circutos criticos (electromedicina) utilice valores de 1 a 3. ",
     "it enters the maximum variation of quiescent current acceptable  with the changes of work temperature. For "
     "critical circutos (electro medicine) used values of 1 at 3. "},
    {"first box's instruction", false, C::Text1, C::STA70,
     "Con Enter ó Esc comienza el diseño de un amplificador 'Clase A', realimentado por corriente, polarizado por "
     "base. En botones encontrara otras opciones...",
     "With Enter or Esc the design of an amplifier begins 'Class A', feedback for current, polarized by Base. In "
     "bottons you found other options..."},
    {"Rb2's explanation", false, C::Text18, C::SSPanel1,
     "Si asigna valores mas bajos que los calculados obtendrá mejor estabilidad ( S ), pero... menor impedancia de "
     "entrada ( Zin ).Si asigna valores mas altos de Rb2, el circuito se torna mas inestable, (menos 'Drenaje' de "
     "señal, pero...mas Zin de entrada).",
     "If  assigns values but first floor that those calculated will obtain better stability (S), but... smaller "
     "entrance impedance (Zin).If  assigns values more high of Rb2, the circuit restitution more unstable, (less ' "
     "Drainage ' of sign, but... more entrance Zin)."},
    {"Rb1's explanation", false, C::Text19, C::SSPanel1,
     "Ayuda:  Criterio de diseño: Para que los Parámetros de diseño se cumplan, debera ajustar el ' Preset ' que "
     "reemplaza a Rb1 hasta obtener una corriente de colector (QIc), igual a la asignada en los  'Parámetros del "
     "Circuito'",
     "Helps: design Approach: so that the design parameters are completed, it will adjust the ' Preset ' that "
     "replaces at Rb1 until obtaining a collector current (QIc), similar to the one assigned in those ' Parameters "
     "of the Circuit '"},
    {"%dQIc balloon", true, C::Text1, C::status1,
     " Máxima variacion permitida de corriente de reposo, a temperatura ambiente",
     " Maximum allowed variation of quiescent current , to ambient temperature"},
    {"%dQIc panel", true, C::Text1, C::SSPanel1,
     "QIc es corriente de reposo, corriente Colector-Emisor sin señal de entrada, DeltaQIC es la variación de esa "
     "corriente, en porcentaje, con los cambios de temperatura ambiente",
     "QIc is quiet current Collector-Emmiter without entrance sign, DeltaQIC is the variation of that current, in "
     "percentage, with the changes of ambient temperature"},
    {"S balloon", true, C::Text10, C::status8, " Factor de estabilidad,\n      1 a 10 ", " Stability  \n      1 a 10 "},
    {"Vg balloon", true, C::Text11, C::status9,
     " Veces que se amplifica la       tensión de entrada, (Ein)      respecto de salida, (Eopp)",
     " Times that the entrance voltage is amplified, (Ein) regarding output, (Eopp)"},
    {"Eopp balloon", true, C::Text13, C::status11, " Máxima tensión de salida    pico a pico, Sin datos...Esc.",
     " Maximum voltage of output   pick to pick, Without data... Esc."},
};

TEST(TextosDesaco, WhereTheyAreNotTheCurrentFeedbackOnes) {
    // Spanish runs first, then English; the language flag is global to the process, so it is set
    // once per pass and restored after both.
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        for (const Caso& c : kCasos) {
            // A fresh mock-up for each case in each language, so no text left by an earlier case
            // can satisfy a later one.
            Maqueta m;
            // Mouse cases go through the mock-up's mouse-over; focus cases call the form's enter
            // handler with the mock-up's state and the mock-up itself.
            if (c.raton) m.raton(c.caja);
            else desaco::entrar(c.caja, m.e, m);
            // The expected column follows the flag: with `ingles` true the English text, else the
            // Spanish one.
            EXPECT_EQ(m.texto(c.donde).toStdString(), ingles ? c.en : c.es) << c.que;
            // Visibility is checked only for the balloon rows: mouse cases whose target is not
            // SSPanel1, so the %dQIc panel row checks its text alone.
            if (c.raton && c.donde != C::SSPanel1) {
                EXPECT_TRUE(m.visible(c.donde)) << c.que;
            }
        }
    }
    // Restored to Spanish so tests that run later in the same process start from the default
    // language.
    plat::IdiomaIngles = false;
}

// With the design finished (the Rb1 box open), the first box explains how to
// set the preset instead.
TEST(TextosDesaco, FirstBoxOnAFinishedDesign) {
    Maqueta m;
    // Enabling the Rb1 box alone is what marks the design as finished here; no other step of the
    // design is run.
    m.habilitar(C::Text19, true);
    // Focus on the first box, the same entry as the explanation row in the table, now taking the
    // finished-design branch.
    desaco::entrar(C::Text1, m.e, m);
    // Expected in Spanish, since the previous test restored the flag to false.
    EXPECT_EQ(m.texto(C::SSPanel1).toStdString(),
              "varíe de a valores unitarios el valor de Rb1 hasta obtener la QIc especificada en 'Parámetros del "
              "Circuito ' cumpliendose así la distribución de tensiones...");
    // The same entry also leaves Text8 disabled and Picture6 shown.
    EXPECT_FALSE(m.habilitado(C::Text8));
    EXPECT_TRUE(m.visible(C::Picture6));
}

} // namespace
