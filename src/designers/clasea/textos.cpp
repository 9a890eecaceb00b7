/*
 * Holds the steps' message boxes in Spanish and English and picks one for each Aviso. Also builds
 * the criteria and formulas texts that both class A designers share, choosing the language by a
 * flag. A formulas panel can get an empty line under its heading when the caller asks for one. A
 * few texts embed current working values, so they must be built at the moment the step writes
 * them. Any note not handled here comes back as nullopt, and the designer's own table supplies
 * that text instead.
 */
#include "designers/clasea/textos.h"

#include "platform/numeros.h"

namespace clasea {

namespace {

// The icon value that every message box in this file carries, so all of them show alike.
constexpr int kExclamacion = 48;

using disenos::piezas::u;

// The Spanish heading shared by most formulas panels. Its trailing space is part of the text; the
// Rs step spells out a heading of its own.
const char* const kFormulasEs = "Formulas de Cálculo : ";

} // namespace

namespace mensajes {
using disenos::Mensaje;
// Each message holds its text as a Spanish/English pair, then a second pair in the same order,
// then the icon value.
const Mensaje SuperaIcMax{{"Corriente Colector Emisor no debe superar a Ic(max)...",
                           "Current Collector Emitter no upper to Ic(max)..."},
                          {"Atención!!", "Attention!!"},
                          kExclamacion};
const Mensaje EQ2Supera{{"Tensión EQ2 no debe superar a Ec(max)...", "Voltage EQ2 no upper to Ec(max)..."},
                        {"Atención!!", "Attention!!"},
                        kExclamacion};
const Mensaje EQ1Supera{{"Tensión EQ1 no debe superar a Ec(max)...", "Voltage EQ1 upper to Ec(max)..."},
                        {"Atención!!", "Attention!!"},
                        kExclamacion};
const Mensaje Recorte{{"Tensión ERL debe superar la mitad de Eopp, eleve la Fuente...",
                       "Voltage ERL should overcome half of Eopp, elevate the Source..."},
                      {"Atención!!, recorte en la parte superior de la onda...",
                       "Attention!!, clip in the upper part of the wave..."},
                      kExclamacion};
const Mensaje RLExcesiva{{"QIc1 no es suficiente para la  Zin de Q2", " QIc1 are not enough for the Zin Q2"},
                         {"Disminuya el valor de RL...", "Diminishes the value of RL..."},
                         kExclamacion};
const Mensaje Cuarenta{{"QIc no debe superar el 40 % de Ic(max)", "QIc should not overcome 40% of Ic(max)"},
                       {"Criterio de diseño...", "design Approach..."},
                       kExclamacion};
const Mensaje Reinicio{{"EL DISEñO SE REINICIARA", "The DESIGN was RESTARTED"},
                       {"Parámetros fuera de control...", "Parameters outside of control..."},
                       kExclamacion};
const Mensaje Rb2Tolerancia{{"El valor asignado a Rb2 no es conveniente...",
                             "The value assigned at Rb2 is not convenient..."},
                            {"Acorde al criterio de diseño :", "Chord to the design approach"},
                            kExclamacion};
const Mensaje Preset25{{"...este NO debe superar el 25 % de Rb1", "... this it should not overcome 25% of Rb1"},
                       {"Ya que decidió cambiar Rb1b por un PRESET...",
                        "Since you decided to change Rb1b for a PRESET..."},
                       kExclamacion};
const Mensaje Rb2Baja{{"Eleve el valor de Rb2...", "Up the value of Rb2..."},
                      {"Rb1 es muy pequeña respecto de RLw...", "Rb1 are very small regarding RLw..."},
                      kExclamacion};
} // namespace mensajes

// Maps each Aviso to its message. CifraVacia resolves to the framework's shared empty-box message
// through the alias declared in textos.h; every other Aviso maps to a message defined above.
const disenos::Mensaje& mensajeComun(Aviso a) {
    namespace m = mensajes;
    // Each enumerator has a case here; adding an Aviso without one lets it fall through to the
    // Reinicio message below.
    switch (a) {
    case Aviso::CifraVacia: return m::CifraVacia;
    case Aviso::SuperaIcMax: return m::SuperaIcMax;
    case Aviso::EQ2Supera: return m::EQ2Supera;
    case Aviso::EQ1Supera: return m::EQ1Supera;
    case Aviso::Recorte: return m::Recorte;
    case Aviso::RLExcesiva: return m::RLExcesiva;
    case Aviso::Cuarenta: return m::Cuarenta;
    case Aviso::Reinicio: return m::Reinicio;
    case Aviso::Rb2Tolerancia: return m::Rb2Tolerancia;
    case Aviso::Preset25: return m::Preset25;
    case Aviso::Rb2Baja: return m::Rb2Baja;
    }
    // Reached only for a value outside the enumeration, for example an integer cast to Aviso.
    return m::Reinicio;
}

// The n argument selects the text, v supplies the figures some texts embed, ingles selects
// English, and lineaTrasTitulo adds the empty line under a formulas heading.
std::optional<QString> textoComun(Nota n, const Valores& v, bool ingles, bool lineaTrasTitulo) {
    // Both arguments are built before one is chosen, so each branch's QString is constructed on
    // every call.
    auto L = [ingles](QString es, QString en) { return ingles ? en : es; };
    // A formulas panel: its heading, an empty line where the window leaves
    // one, and its lines.
    auto formulas = [lineaTrasTitulo](std::initializer_list<QString> piezas) {
        // The pieces are joined by line feeds, so the heading ends at the first line feed.
        QString s = lineas(piezas);
        if (lineaTrasTitulo) {
            // Worked example: pieces {"H", "a"} give "H\na". The insertion at the first line feed
            // makes that "H\n\na". A single piece has no line feed, so the line feed is appended
            // at its end instead.
            const qsizetype fin = s.indexOf(QLatin1Char('\n'));
            s.insert(fin < 0 ? s.size() : fin, QLatin1Char('\n'));
        }
        return s;
    };
    // Only the notes listed below are shared. Every other Nota (legends, help boxes, the load and
    // current criteria, RL formulas and the rest) reaches the default case and returns nullopt.
    switch (n) {
    case Nota::CriteriosPotencia:
        return L(lineas({u(" Criterios :"),
                         u("               Ingrese la potencia eficaz (rms) que se desarrollará en la carga (RLw), "
                           "esta puede ser ohmmica ó inductiva. ")}),
                 lineas({u(" Approaches :"),
                         u("               Enters the effective power (rms) that will be developed in the load "
                           "(RLw), this it can be resistive or inductive. ")}));
    case Nota::FormulasPotencia:
        return L(formulas({u(kFormulasEs), u("La potencia útil ó eficaz (Po)es la potencia Pico dividida la Raiz "
                                           "Cuadrada (SQR) de 2")}),
                 formulas({u("Formulate of  Calculate:"), u("The useful or effective power (Po r.m.s.) is the  Peak "
                                                         "power divided the Square Root (SQR) of 2")}));
    case Nota::FormulasCarga:
        return L(formulas({u(kFormulasEs),
                         u("La potencia Po (eficaz) que se puede desarrollar en la carga depende de la relación  "
                           "entre  la tensión eficaz (Eo) elevada al cuadrado y la carga (Rlw)")}),
                 formulas({u(" Formulate of  Calculate:"),
                         u("The power Po (effective) that you can develop in the load it depends on the "
                           "relationship : Eo^2 / RLw ")}));

    // A plain caption for the Text12 prompt, not a panel, so it gets no heading or empty line.
    case Nota::TipoCarga: return L(u("Click en Resistencia ó Parlante"), u("Click in Resistor or Speaker"));
    case Nota::FormulasTipoCarga:
        return L(formulas({u(kFormulasEs), u("RLw (inductiva) = 1,5 x RLw (ohmmica)")}),
                 formulas({u(" Formulate :"), u("RLw (inductive) = 1,5 x RLw (ohmmic)")}));

    case Nota::CriteriosBeta:
        return L(lineas({u(" Criterios :"),
                         u("               Ingrese el valor de Beta (dato del Manual), según transistor a utilizar")}),
                 lineas({u(" Approaches : "), u("                Enters the value of Beta - hFE (date of the Manual), "
                                                "according to transistor to use")}));
    case Nota::FormulasBetaQ2:
        return L(formulas({u(kFormulasEs), u(" Corriente de Base (Ib) :"), u("        Ib = QIc2 / Beta ")}),
                 formulas({u(" Formulate of Calculate:"), u("Current of Base (Ib) :"), u("        Ib = QIc2 / Beta ")}));
    case Nota::FormulasBetaQ1:
        return L(formulas({u(kFormulasEs), u(" Corriente de Base (Ib) :"), u("        Ib = QIc1 / Beta ")}),
                 formulas({u("Formulate : "), u(" Current of Base (Ib) :"), u("        Ib = QIc1 / Beta ")}));

    case Nota::FormulasCorriente:
        // Most formula lines are the same in both languages; only the heading and the "current to
        // produce ERLw" line switch on ingles.
        return formulas({ingles ? u("Formulate of Calculate : ") : u(kFormulasEs), u("  Eopp = SQR(Po.8.RLw)"),
                       u("  Eq = 0.66 x Eopp"), u("  QIc2(min) = Eopp / (2 x RLw)"),
                       u("  ERLw = Eq(Q1) - Vbe( 0.6 Volt)"),
                       ingles ? u("  Current to produce ERLw = >") : u("  Corriente para producir ERLw =>"),
                       u("  QIc(RLw) = ERLw / RLw")});

    case Nota::FormulasFuente:
        return L(formulas({u(kFormulasEs), u("   ERLw = QIc2 (asignado) x RLw"), u("   Es = ERLw x 2 ")}),
                 formulas({u("Formulate of  Calculate:"), u("   ERLw = QIc2 (assigned) x RLw"), u("  Es = ERLw x 2")}));

    case Nota::FormulasRb1:
        // The figures are read from v when the note is built. Worked example: Rb1Total = 47000
        // passes 47 to plat::Cuatro and is shown with " K", and RLw = 8 passes 80 for Rb1b, shown
        // in ohms.
        return formulas({ingles ? u("Formulate : ") : u(kFormulasEs), u("     Rb1 (total) = S x RL"),
                       u("     Rb1 (total)= ") + plat::Cuatro(v.Rb1Total / 1000) + u(" K"),
                       u("     Rb1b = 10 x RLw =") + plat::Cuatro(10 * v.RLw) + u(" Ohm"),
                       ingles ? u(" Put a normalized value...") : u(" Coloque un valor comercial...")});

    case Nota::FormulasRb1b:
        return formulas({ingles ? u("Formulate of  Calculate:") : u(kFormulasEs),
                       u("         Rb1a = Rb1 (total) - Rb1b")});
    case Nota::FormulasRb2:
        return formulas({ingles ? u("Formulate of Calculate : ") : u(kFormulasEs), u("        ERb1 = ERes - Vbe"),
                       u("        IRb1 = ERb1 / Rb1"), u("        Ib = QIc1 / Beta (Q1)"),
                       u("        IRb2 = IRb1 - Ib"),
                       ingles ? u("        Rb2 = Vbe / IRb2") : u("        Rb2 = Vbe / IRb2 ")});
    // Criteria texts use lineas directly, so lineaTrasTitulo never adds an empty line to them.
    case Nota::CriteriosRb1b:
        return L(lineas({u("Es conveniente que Rb1b sea un preset variable para ajustar la corriente de polarización "
                           "de Q1"),
                         u("Rb1b no debe superar el 25 % del total de Rb1"),
                         u("La porción mayor de Rb1 debe ser para Rb1a, así Cbp no carga a la entrada"),
                         u("Cbp (Bootstrapping), hará elevar la Zin de entrada del equipo...")}),
                 lineas({u("Is convenient that Rb1b are a variable preset to adjust the quiescent current of Q1"),
                         u("Rb1b should not overcome 25% of the total of Rb1"),
                         u("The portion bigger than Rb1 should be for Rb1a, Cbp doesn't load this way to the "
                           "entrance"),
                         u("Cbp (Bootstrapping),  will make elevate the Zin of entrance of the amplifier...")}));
    // The 20 % here is the tolerance the Rb2Tolerancia message enforces when the box is left.
    case Nota::CriteriosRb2:
        return L(lineas({u("Criterio de diseño:"), u("Asigne un valor comercial a Rb2..."),
                         u("Este no debe ser diferente a un 20 % del calculado.")}),
                 lineas({u("Design approach:"), u("Assigns a commercial value at Rb2..."),
                         u("This it should not be different to 20% of the one calculated.")}));
    case Nota::CriteriosRs:
        return L(lineas({u("Criterio de diseño:"),
                         u("Asigne un valor comercial a Rs, esta aislara de la baja impedancia de entrada (Zin) al "
                           "generador, debiendo entregar mas tensión eficaz de entrada...")}),
                 lineas({u("Design approach :"),
                         u(" Assigns a commercial value to Rs, this it isolated of the drop entrance impedance (Zin) "
                           "to the generator, should surrender more effective voltage (r.m.s.) at the entrance...")}));
    // Built with lineas rather than formulas, so neither window gets an empty line under this
    // heading. EinPP is embedded as it stands when the note is asked for.
    case Nota::FormulasRs:
        return L(lineas({u("Formulas de Cálculo :"), u("        Vg = RL / ré"), u("        Rs = 20 x Zin"),
                         u("        Tensión de entrada en Ccin: "),
                         u("        Ein(pp) = Eopp / Vg= ") + plat::Cuatro(v.EinPP),
                         u("        Ein(ef) = ( Eopp / 2 ) x 0.707"), u("        Eg (ef) = 20 x Ein ")}),
                 lineas({u("Formulate of Calculation :"), u("        Vg = RL / ré"), u("        Rs = 20 x Zin"),
                         u("        Entrance voltage in Ccin :"),
                         u("         Ein(pp) = Eopp / Vg= ") + plat::Cuatro(v.EinPP),
                         u("        Ein(ef) = (Eopp / 2) x 0.707"), u("        Eg (ef) = 20 x Ein")}));
    // Notes without a shared text end here and return nullopt below.
    default: break;
    }
    return std::nullopt;
}

} // namespace clasea
