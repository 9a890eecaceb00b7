/*
 * Supplies the class A engine with this designer's texts, message boxes and control table. texto
 * maps each step's Nota to a string in Spanish or English, building some from the current Valores.
 * It returns nullopt for the help and current-step notes listed near its end, and sends every
 * other unmatched note to the shared class A texts. mensaje replaces only the 40 % prompt, and
 * tabla adds this window's rows to the class A table, built once.
 */
#include "designers/form20/textos.h"

#include "designers/form20/calculos.h"

#include "designers/clasea/textos.h"
#include "platform/numeros.h"

namespace form20 {

using clasea::Aviso;
using clasea::lineas;
using clasea::Nota;

namespace {

using disenos::piezas::blancos;
using disenos::piezas::u;

// The headings over the stacked boxes of the power and the load, on one line
// of the heading label: `hueco` blanks between the two.
QString encabezado(bool ingles, int sangria, int hueco) {
    // Layout: sangria blanks, the power heading, hueco blanks, then the impedance heading. The
    // English power heading is three characters shorter, so callers pass a wider gap for English.
    // For the wide heading, 59 + 14 + 136 = 209 in Spanish against 59 + 11 + 140 = 210 in English.
    return ingles ? blancos(sangria) + u("Power   (W)") + blancos(hueco) + u("Impedance  (ohm)")
                  : blancos(sangria) + u("Potencia   (W)") + blancos(hueco) + u("Impedancia  (ohm)");
}
// The narrow headings (activation and the current step).
QString encabezadoAngosto(bool ingles) { return encabezado(ingles, 33, ingles ? 45 : 42); }

} // namespace

// Returns the text for note n in the chosen language. It returns nullopt for the notes grouped
// near the end. Notes not named here go to clasea::textoComun with true as its last argument.
std::optional<QString> texto(Nota n, const clasea::Valores& v, bool ingles) {
    // L only picks one of two finished strings, so both language versions, number formatting
    // included, are built on every call that uses it.
    auto L = [ingles](QString es, QString en) { return ingles ? en : es; };
    switch (n) {
    // ---- the heading label and the collector load's label
    case Nota::LeyendaPotencia: return encabezado(ingles, 59, ingles ? 140 : 136);
    // Activation and current share the narrow heading. Spanish 33 + 14 + 42 and English 33 + 11 +
    // 45 both put the impedance heading after 89 characters.
    case Nota::LeyendaActivacion:
    case Nota::LeyendaCorriente: return encabezadoAngosto(ingles);
    case Nota::LeyendaBetaQ2:
        // The English first heading is two characters longer and its gap two shorter, so the
        // second heading starts after 32 + 11 + 45 = 32 + 13 + 43 = 88 characters in both
        // languages.
        return L(blancos(32) + u("Beta   (Q2)") + blancos(45) + u("Impedancia (RLw)"),
                 blancos(32) + u("Beta hFE (Q2)") + blancos(43) + u("Impedance (RLw)"));
    // Identical in both languages, so L is not used.
    case Nota::LeyendaBetas: return blancos(33) + u("Beta   (Q2)") + blancos(45) + u("Beta (Q1)");
    case Nota::RotuloRL: return L(u(" Valor total de RL"), u(" Total value of RL"));

    // ---- power
    case Nota::PotenciaEntregada:
        // Both versions break the line after the equals sign and indent the plat::Cuatro value by
        // six blanks. Only the English one ends with a trailing blank.
        return L(u("Este circuito entrega una Potencia (r.m.s.) = \n") + blancos(6) + plat::Cuatro(v.Po) + u(" Watts"),
                 u("This circuit gives a Power (r.m.s.) = \n") + blancos(6) + plat::Cuatro(v.Po) + u(" Watts "));
    // The second transistor's tag reads EQ3 here, in line with the QIc3 caption and the Q3 names
    // in the formula texts.
    case Nota::EtiquetaQ2: return u("EQ3");

    // ---- load
    case Nota::CriteriosCarga:
        // Each entry of the list passed to clasea::lineas is one line of the criteria text. The
        // long entries are single string literals split across source lines.
        return L(lineas({u(" Criterios :"),
                         u("               Ingrese el valor de la carga en Ohms; con valores pequeños (carga "
                           "pesada), demandaremos gran cantidad de corriente de reposo (QIc2)."),
                         u("En Clase A la corriente de reposo (con ó sin señal de entrada) es la máxima que circulara "
                           "por Colector - Emisor.")}),
                 lineas({u(" Approaches :"),
                         u("               Enters the value of the load in Ohms; with small values (loads heavy), "
                           "we will demand great quantity of current  (QIc2)."),
                         u("In Class A the current  (with or without entrance sign) it is the maxim that circulated "
                           "for Collector - Emitter.")}));
    case Nota::CriteriosTipoCarga:
        return L(lineas({u(" Criterios :"),
                         u("               Si la bobina móvil del altoparlante sirve a la vez como carga simultánea "
                           "a la c.c. y a la c.a., el programa tomará el dato (RLw) como la impedancia reflejada a una "
                           "cierto rango de frecuencia  y lo convertirá al valor ohmmico del alambre del mismo.")}),
                 lineas({u(" Approaches :"),
                         u("               If the mobile reel of the speaker serves at the same time like "
                           "simultaneous load to the d.c. and to the c.a., the program will take the fact (RLw) as "
                           "the impedance reflected to a certain range of frequency and it will convert it to the "
                           "value ohmic of the wire of the same one.")}));

    // ---- the load step's figures, shown when the second beta is left
    case Nota::CifrasCarga:
        // The current needed for Eopp is read from v.QIc2, though the text calls it QIc3. It is
        // followed by the DC voltage on RLw (v.ERLw) and the minimum current for that voltage
        // (v.QIcRLw), and the text asks the user to compare the two.
        return L(lineas({u("La corriente necesaria ( QIc3 ) para obtener Eopp, ( ") + plat::Cuatro(v.Eopp) +
                             u(" Volts ), es de "),
                         blancos(15) + plat::Cuatro(v.QIc2) + u(" A   "), u("La tensión de c.c. sobre RLw es"),
                         blancos(13) + plat::Cuatro(v.ERLw) + u(" Volts"),
                         u("La corriente mínima requerida para producir esta tensión sobre la carga es"),
                         blancos(13) + plat::Cuatro(v.QIcRLw) + u(" A"),
                         u("Compare estos dos valores y asigne QIc2 definitivo")}),
                 lineas({u("The necessary current (QIc3) to obtain Eopp, ( ") + plat::Cuatro(v.Eopp) +
                             u(" Volts ),  is :"),
                         blancos(15) + plat::Cuatro(v.QIc2) + u(" A   "), u("The D.C. voltage  on RLw  is"),
                         blancos(13) + plat::Cuatro(v.ERLw) + u(" Volts "),
                         u("The minimum current required to produce this voltage on the load is"),
                         blancos(13) + plat::Cuatro(v.QIcRLw) + u(" A"),
                         u(" Compares these two values and assign QIc2 definitive")}));
    // Calls clasea::textoComun directly under Nota::FormulasCorriente. Asking texto for that note
    // here would give nullopt, because this window returns nothing for it below.
    case Nota::FormulasCifrasCarga: return clasea::textoComun(Nota::FormulasCorriente, v, ingles, true);

    // ---- supply
    case Nota::CriteriosFuente:
        // A leading newline comes first. The ERLw = Eq2 line is indented by 18 blanks in Spanish
        // and 19 in English.
        return L(u("\n") + lineas({u("        La tensión necesaria resulta"), u("        así según criterio: "),
                                   blancos(18) + u("ERLw = Eq2"), u("       Asigne un valor...")}),
                 u("\n") + lineas({u("        The necessary voltage is"), u("        this way according to approach:"),
                                   blancos(19) + u("ERLw = Eq2"), u("       Assigns a value...")}));

    // ---- driver load
    case Nota::CriteriosRL:
        // The criterion is static text; no value from v goes into it.
        return L(lineas({u("El valor de RL debe ser 10 veces inferior, (ó mas), al valor de la resistencia de entrada "
                           "de Q2, (Zin), sino parte de la corriente de colector de Q1 se derivará por Base de Q2"),
                         u("Si necesitamos más estabilidad 'S', disminuya RL")}),
                 lineas({u("The value of RL should be 10 times less, (or more), to the value of the resistance of "
                           "entrance of Q2, (Zin), the current of collector of Q1 will be derived for Base of Q2"),
                         u("If we need more stability ' S ', RL diminish")}));
    case Nota::FormulasRL:
        // Only formula text for display; nothing here computes RL or QIc1. The Spanish and English
        // lists have the same eight lines, the second one empty.
        return L(lineas({u(" Formulas de Cálculo : "), u(""), u(" EQ1 = Eopp x 0.66 "), u(" ERL = Es - EQ1"),
                         u("Estabilidad => S = 10"), u("RL = S x B(Q3) x RLw"), u("QIc1 = ERL / RL"),
                         u("Zin = Beta(Q3) x Beta(Q2) x RLw")}),
                 lineas({u(" Formulate of  Calculate:"), u(""), u(" EQ1 = Eopp x 0.66"), u(" ERL = Es - EQ1"),
                         u("Stability = > S = 10"), u("RL = S x B(Q3) x RLw"), u("QIc1 = ERL / RL"),
                         u("Zin = Beta(Q3) x Beta(Q2) x RLw")}));
    case Nota::CriteriosQIc1: {
        // The product of the two betas, formatted once by plat::Texto and used in both languages.
        // For example, betas 50 and 40 give 2000. The text names the factors Beta Q2 and Beta Q3
        // while the code multiplies BetaQ2 by BetaQ1.
        const QString superBeta = plat::Texto(v.BetaQ2 * v.BetaQ1);
        return L(lineas({u("La corriente mínima (QIc1),"), u(" con superBeta = ") + superBeta,
                         u(" (Beta Q2 x Beta Q3), es de :"), blancos(8) + plat::Cuatro(v.QIc1Minima) + u(" A"),
                         u(" Aqui vemos la diferencia con el Clase A simple..."),
                         u("Si desea más estabilidad ' S ' puede disminuir RL")}),
                 lineas({u("The minimum current (QIc1),"), u(" with superBeta =") + superBeta,
                         u(" (Beta Q2 x Beta Q3), it is :"), blancos(8) + plat::Cuatro(v.QIc1Minima) + u(" A"),
                         u(" Here we do the difference with the Class A simple..."),
                         u(" If you wants more stability ' S ',  RL can diminish")}));
    }

    // ---- the help boxes keep their own texts; the current step's entering
    // keeps the figures the second beta wrote
    case Nota::AyudaCarga:
    // Named case by case so that these notes return nullopt instead of falling to the shared texts
    // in the default branch.
    case Nota::AyudaTipoCarga:
    case Nota::AyudaBetaQ2:
    case Nota::AyudaCorriente:
    case Nota::AyudaRL:
    case Nota::AyudaRb2:
    case Nota::AyudaRs:
    case Nota::CriteriosCorriente:
    case Nota::FormulasCorriente: return std::nullopt;

    // Every other note, including those of the shared class A steps, uses the common text with the
    // same values and language.
    default: return clasea::textoComun(n, v, ingles, true);
    }
}

// Returns the shared message for every Aviso but Cuarenta. Cuarenta gets a static copy, built on
// first use and returned by reference, that keeps the Spanish text, the title and the style and
// puts a blank before the English text.
const disenos::Mensaje& mensaje(Aviso a) {
    // The English 40 % prompt of this window begins with a blank.
    static const disenos::Mensaje cuarenta{
        {clasea::mensajes::Cuarenta.texto.es, QLatin1Char(' ') + clasea::mensajes::Cuarenta.texto.en},
        clasea::mensajes::Cuarenta.titulo, clasea::mensajes::Cuarenta.estilo};
    return a == Aviso::Cuarenta ? cuarenta : clasea::mensajeComun(a);
}

const clasea::Tabla& tabla() {
    using C = clasea::Control;
    using T = disenos::LineaArchivo::Tipo;
    // Built once on the first call: the class A rows for kVariante plus this window's own rows.
    // Each row gives a control, its object name and, for the saved ones, a design file line with
    // its kind; the SSPanel1 row has no line.
    static const clasea::Tabla t = clasea::tablaClaseA(kVariante, {
        {.control = C::Label1, .nombre = "Label1", .linea = 14, .tipoLinea = T::RotuloVisible},
        {.control = C::Label9, .nombre = "Label9", .inicio = "RL total (ohms)", .linea = 21,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label12, .nombre = "Label12", .inicio = "QIc3", .linea = 24, .tipoLinea = T::RotuloVisible},
        {.control = C::Label22, .nombre = "Label22", .inicio = "RLa", .linea = 34, .tipoLinea = T::RotuloVisible},
        {.control = C::Q1, .nombre = "Q1", .linea = 35, .tipoLinea = T::RotuloVisible},
        // The heading label over the stacked boxes.
        {.control = C::SSPanel1, .nombre = "SSPanel1", .inicio = "Label28"},
    });
    // A reference to the function-local static, valid for the whole run.
    return t;
}

} // namespace form20
