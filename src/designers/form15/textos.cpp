#include "designers/form15/textos.h"

#include "platform/idioma.h"
#include "platform/numeros.h"

#include <initializer_list>

namespace form15 {

using clasea::Aviso;
using clasea::Nota;

QString Texto2::operator()() const { return en_(plat::IdiomaIngles); }

namespace {

constexpr int kExclamacion = 48;

// Pieces joined by line feeds.
QString lineas(std::initializer_list<QString> piezas) {
    QString s;
    bool primera = true;
    for (const QString& p : piezas) {
        if (!primera) s += QLatin1Char('\n');
        s += p;
        primera = false;
    }
    return s;
}

QString u(const char* s) { return QString::fromUtf8(s); }
QString blancos(int n) { return QString(n, QLatin1Char(' ')); }

// The legend beside the stacked boxes of the power and the load.
QString leyendaPotencia(bool ingles) {
    return ingles ? blancos(33) + u("Power   (W)") + u("\n\n") + u(" Impedance  (ohm)")
                  : blancos(33) + u("Potencia   (W)") + u("\n\n") + u(" Impedancia  (ohm)");
}

const char* const kFormulasEs = "Formulas de Cálculo : ";

} // namespace

std::optional<QString> texto(Nota n, const clasea::Valores& v, bool ingles) {
    auto L = [ingles](QString es, QString en) { return ingles ? en : es; };
    switch (n) {
    // ---- the legend
    case Nota::LeyendaPotencia: return leyendaPotencia(ingles);
    case Nota::LeyendaBetaQ2:
        return L(blancos(32) + u("Beta   (Q2)") + u("\n\n") + u(" Impedancia (RLw)"),
                 blancos(30) + u("Beta hFE (Q2)") + u("\n\n") + u(" Impedance (RLw)"));
    case Nota::LeyendaBetas: return blancos(33) + u("Beta   (Q2)") + blancos(45) + u("Beta (Q1)");
    case Nota::LeyendaCorriente:
        return L(leyendaPotencia(false),
                 blancos(33) + u("Power   (W) ") + u("\n\n") + u("Impedance  (ohm)"));

    // ---- power
    case Nota::CriteriosPotencia:
        return L(lineas({u(" Criterios :"),
                         u("               Ingrese la potencia eficaz (rms) que se desarrollará en la carga (RLw), "
                           "esta puede ser ohmmica ó inductiva. ")}),
                 lineas({u(" Approaches :"),
                         u("               Enters the effective power (rms) that will be developed in the load "
                           "(RLw), this it can be resistive or inductive. ")}));
    case Nota::FormulasPotencia:
        return L(lineas({u(kFormulasEs), u("La potencia útil ó eficaz (Po)es la potencia Pico dividida la Raiz "
                                           "Cuadrada (SQR) de 2")}),
                 lineas({u("Formulate of  Calculate:"), u("The useful or effective power (Po r.m.s.) is the  Peak "
                                                         "power divided the Square Root (SQR) of 2")}));
    case Nota::PotenciaEntregada:
        return L(u("Este circuito entrega una Potencia (r.m.s.) = ") + plat::Cuatro(v.Po) + u(" Watts"),
                 u("This circuit gives a Power (r.m.s.) = ") + plat::Cuatro(v.Po) + u(" Watts "));
    case Nota::EtiquetaQ2: return u("EQ");

    // ---- load
    case Nota::AyudaCarga:
        return L(u(" En Clase A la corriente de reposo (con ó sin señal de entrada) es la máxima que circulara por "
                   "Colector - Emisor."),
                 u(" In Class A the current  (with or without entrance sign) it is the maxim that circulated for "
                   "Collector - Emitter."));
    case Nota::CriteriosCarga:
        return L(lineas({u(" Criterios :"),
                         u("               Ingrese el valor de la carga en Ohms; con valores pequeños (carga "
                           "pesada), demandaremos gran cantidad de corriente de reposo (QIc2).")}),
                 lineas({u(" Approaches :"),
                         u("               Enters the value of the load in Ohms; with small values (loads heavy), "
                           "we will demand great quantity of current  (QIc2).")}));
    case Nota::FormulasCarga:
        return L(lineas({u(kFormulasEs),
                         u("La potencia Po (eficaz) que se puede desarrollar en la carga depende de la relación  "
                           "entre  la tensión eficaz (Eo) elevada al cuadrado y la carga (Rlw)")}),
                 lineas({u(" Formulate of  Calculate:"),
                         u("The power Po (effective) that you can develop in the load it depends on the "
                           "relationship : Eo^2 / RLw ")}));

    // ---- load type
    case Nota::TipoCarga: return L(u("Click en Resistencia ó Parlante"), u("Click in Resistor or Speaker"));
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
    case Nota::FormulasTipoCarga:
        return L(lineas({u(kFormulasEs), u("RLw (inductiva) = 1,5 x RLw (ohmmica)")}),
                 lineas({u(" Formulate :"), u("RLw (inductive) = 1,5 x RLw (ohmmic)")}));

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
    case Nota::CriteriosBeta:
        return L(lineas({u(" Criterios :"),
                         u("               Ingrese el valor de Beta (dato del Manual), según transistor a utilizar")}),
                 lineas({u(" Approaches : "), u("                Enters the value of Beta - hFE (date of the Manual), "
                                                "according to transistor to use")}));
    case Nota::FormulasBetaQ2:
        return L(lineas({u(kFormulasEs), u(" Corriente de Base (Ib) :"), u("        Ib = QIc2 / Beta ")}),
                 lineas({u(" Formulate of Calculate:"), u("Current of Base (Ib) :"), u("        Ib = QIc2 / Beta ")}));
    case Nota::FormulasBetaQ1:
        return L(lineas({u(kFormulasEs), u(" Corriente de Base (Ib) :"), u("        Ib = QIc1 / Beta ")}),
                 lineas({u("Formulate : "), u(" Current of Base (Ib) :"), u("        Ib = QIc1 / Beta ")}));

    // ---- quiescent current
    case Nota::AyudaCorriente:
        return L(u("La corriente mínima requerida para producir esta tensión sobre la carga es :") + blancos(27) +
                     plat::Cuatro(v.QIcRLw) + u(" A") + blancos(19) +
                     u("Compare estos dos valores y asigne QIc2 definitivo"),
                 u("The minimum current required to produce this voltage on the load is :") + blancos(29) +
                     plat::Cuatro(v.QIcRLw) + u(" A") + blancos(28) +
                     u("Compares these two values and assign QIc2 definitive"));
    case Nota::CriteriosCorriente:
        return L(lineas({u("La corriente necesaria   ( QIc2 ) para obtener Eopp,"),
                         u("   ( ") + plat::Cuatro(v.Eopp) + u(" Volts") + u(" ), es de "),
                         blancos(15) + plat::Cuatro(v.QIc2) + u(" A   "), u("La tensión de c.c. sobre RLw es"),
                         blancos(13) + plat::Cuatro(v.ERLw) + u(" Volts")}),
                 lineas({u("The necessary current (QIc2) to obtain Eopp, ( ") + plat::Cuatro(v.Eopp) + u(" Volts ") +
                             u("),  is :"),
                         blancos(15) + plat::Cuatro(v.QIc2) + u(" A   "), u("The D.C. voltage  on RLw  is"),
                         blancos(13) + plat::Cuatro(v.ERLw) + u(" Volts ")}));
    case Nota::FormulasCorriente:
        return lineas({ingles ? u("Formulate of Calculate : ") : u(kFormulasEs), u("  Eopp = SQR(Po.8.RLw)"),
                       u("  Eq = 0.66 x Eopp"), u("  QIc2(min) = Eopp / (2 x RLw)"),
                       u("  ERLw = Eq(Q1) - Vbe( 0.6 Volt)"),
                       ingles ? u("  Current to produce ERLw = >") : u("  Corriente para producir ERLw =>"),
                       u("  QIc(RLw) = ERLw / RLw")});

    // ---- supply
    case Nota::CriteriosFuente:
        return L(u("\n") + lineas({u("La tensión necesaria "), u("resulta acorde a: "),
                                   blancos(18) + u("ERLw = Eq2"), u("Asigne un valor...")}),
                 u("\n") + lineas({u("The necessary voltage is"), u("this way according to approach:"),
                                   blancos(19) + u("ERLw = Eq2"), u("Assigns a value...")}));
    case Nota::FormulasFuente:
        return L(lineas({u(kFormulasEs), u("   ERLw = QIc2 (asignado) x RLw"), u("   Es = ERLw x 2 ")}),
                 lineas({u("Formulate of  Calculate:"), u("   ERLw = QIc2 (assigned) x RLw"), u("  Es = ERLw x 2")}));

    // ---- driver load
    case Nota::AyudaRL:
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
    case Nota::FormulasRL:
        return lineas({ingles ? u(" Formulate of  Calculate:") : u(kFormulasEs), u("EQ1 = ERLw + Vbe "),
                       u("ERL = Es - EQ1"), ingles ? u("Stability  => S = 10") : u("Estabilidad => S = 10"),
                       u("RL = S x RLw"), u("QIc1 = ERL / RL"),
                       ingles ? u("Zin = Beta (hFE) x RLw") : u("Zin = Beta x RLw")});
    case Nota::CriteriosQIc1:
        return L(lineas({u("La corriente mínima (QIc1),"), u(" con  Beta = ") + plat::Texto(v.BetaQ2) +
                                                                u(" para  Q2, es de :"),
                         blancos(8) + plat::Cuatro(v.QIc1Minima) + u(" A"),
                         u(" si el valór obtenido no es suficiente cambie el valor de RL")}),
                 lineas({u("The minimum current (QIc1),"), u(" with  Beta = ") + plat::Texto(v.BetaQ2) +
                                                                u(" for Q2, is  :"),
                         blancos(8) + plat::Cuatro(v.QIc1Minima) + u(" A"),
                         u(" if the obtained value is not enough it changes the value of RL")}));
    case Nota::FormulasRb1:
        return lineas({ingles ? u("Formulate : ") : u(kFormulasEs), u("     Rb1 (total) = S x RL"),
                       u("     Rb1 (total)= ") + plat::Cuatro(v.Rb1Total / 1000) + u(" K"),
                       u("     Rb1b = 10 x RLw =") + plat::Cuatro(10 * v.RLw) + u(" Ohm"),
                       ingles ? u(" Put a normalized value...") : u(" Coloque un valor comercial...")});

    // ---- base network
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
    case Nota::FormulasRb1b:
        return lineas({ingles ? u("Formulate of  Calculate:") : u(kFormulasEs),
                       u("         Rb1a = Rb1 (total) - Rb1b")});
    case Nota::CriteriosRb2:
        return L(lineas({u("Criterio de diseño:"), u("Asigne un valor comercial a Rb2..."),
                         u("Este no debe ser diferente a un 20 % del calculado.")}),
                 lineas({u("Design approach:"), u("Assigns a commercial value at Rb2..."),
                         u("This it should not be different to 20% of the one calculated.")}));
    case Nota::FormulasRb2:
        return lineas({ingles ? u("Formulate of Calculate : ") : u(kFormulasEs), u("        ERb1 = ERes - Vbe"),
                       u("        IRb1 = ERb1 / Rb1"), u("        Ib = QIc1 / Beta (Q1)"),
                       u("        IRb2 = IRb1 - Ib"),
                       ingles ? u("        Rb2 = Vbe / IRb2") : u("        Rb2 = Vbe / IRb2 ")});
    case Nota::AyudaRb2:
        return L(u("El programa analiza la corriente QIc de Q1 obtenido con el valor de Rb2 asignado, de no ser "
                   "correcto apareceran mensajes pidiendole que cambie Rb2, simplemente asigne un valor mediato "
                   "superior ó inferior normalizado..."),
                 u("The program analyzes the current QIc of Q1 obtained with the assigned value of Rb2, if not being "
                   "correct, messages will appear requesting him that it changes Rb2, simply assign a value mediate "
                   "superior or normalized inferior..."));

    // ---- input
    case Nota::CriteriosRs:
        return L(lineas({u("Criterio de diseño:"),
                         u("Asigne un valor comercial a Rs, esta aislara de la baja impedancia de entrada (Zin) al "
                           "generador, debiendo entregar mas tensión eficaz de entrada...")}),
                 lineas({u("Design approach :"),
                         u(" Assigns a commercial value to Rs, this it isolated of the drop entrance impedance (Zin) "
                           "to the generator, should surrender more effective voltage (r.m.s.) at the entrance...")}));
    case Nota::FormulasRs:
        return L(lineas({u("Formulas de Cálculo :"), u("        Vg = RL / ré"), u("        Rs = 20 x Zin"),
                         u("        Tensión de entrada en Ccin: "),
                         u("        Ein(pp) = Eopp / Vg= ") + plat::Cuatro(v.EinPP),
                         u("        Ein(ef) = ( Eopp / 2 ) x 0.707"), u("        Eg (ef) = 20 x Ein ")}),
                 lineas({u("Formulate of Calculation :"), u("        Vg = RL / ré"), u("        Rs = 20 x Zin"),
                         u("        Entrance voltage in Ccin :"),
                         u("         Ein(pp) = Eopp / Vg= ") + plat::Cuatro(v.EinPP),
                         u("        Ein(ef) = (Eopp / 2) x 0.707"), u("        Eg (ef) = 20 x Ein")}));
    case Nota::AyudaRs:
        return L(u(" Si bien un valor más elevado, que el recomendado por el programa, de Rs, (resistor serie de "
                   "entrada), favorece a que el Generador se encuentre con una Zin (impedancia de entrada )más "
                   "elevada, se nos presenta el inconveniente de la poca respuesta de el equipo en altas "
                   "frecuencias."),
                 u(" Although a higher value that the one recommended by the program, of Rs, (resister entrance "
                   "series), it favors to that the Generator is with a Zin (entrance impedance), is presented the "
                   "inconvenience of the little answer of the equipe in high frequencies."));
    }
    return std::nullopt;
}

clasea::Mensaje mensaje(Aviso a, bool ingles) {
    auto m = [ingles](const char* es, const char* en, const char* tEs, const char* tEn) {
        return clasea::Mensaje{u(ingles ? en : es), u(ingles ? tEn : tEs), kExclamacion};
    };
    switch (a) {
    case Aviso::CifraVacia: return m("Debe colocar una cifra...", " Place a number...", "Error", "Error");
    case Aviso::SuperaIcMax:
        return m("Corriente Colector Emisor no debe superar a Ic(max)...", "Current Collector Emitter no upper to "
                 "Ic(max)...", "Atención!!", "Attention!!");
    case Aviso::EQ2Supera:
        return m("Tensión EQ2 no debe superar a Ec(max)...", "Voltage EQ2 no upper to Ec(max)...", "Atención!!",
                 "Attention!!");
    case Aviso::EQ1Supera:
        return m("Tensión EQ1 no debe superar a Ec(max)...", "Voltage EQ1 upper to Ec(max)...", "Atención!!",
                 "Attention!!");
    case Aviso::RLExcesiva:
        return m("QIc1 no es suficiente para la  Zin de Q2", " QIc1 are not enough for the Zin Q2",
                 "Disminuya el valor de RL...", "Diminishes the value of RL...");
    case Aviso::Cuarenta:
        return m("QIc no debe superar el 40 % de Ic(max)", "QIc should not overcome 40% of Ic(max)",
                 "Criterio de diseño...", "design Approach...");
    case Aviso::Reinicio:
        return m("EL DISEñO SE REINICIARA", "The DESIGN was RESTARTED", "Parámetros fuera de control...",
                 "Parameters outside of control...");
    case Aviso::Rb2Tolerancia:
        return m("El valor asignado a Rb2 no es conveniente...", "The value assigned at Rb2 is not convenient...",
                 "Acorde al criterio de diseño :", "Chord to the design approach");
    case Aviso::Preset25:
        return m("...este NO debe superar el 25 % de Rb1", "... this it should not overcome 25% of Rb1",
                 "Ya que decidió cambiar Rb1b por un PRESET...", "Since you decided to change Rb1b for a PRESET...");
    case Aviso::Rb2Baja:
        return m("Eleve el valor de Rb2...", "Up the value of Rb2...", "Rb1 es muy pequeña respecto de RLw...",
                 "Rb1 are very small regarding RLw...");
    }
    return {};
}

namespace rotulos {

const char* const CaptionDiseno = "         Amplificador de Potencia . Clase A (Simple)";
const Texto2 TituloVentana{"  Amplificador de Potencia Clase A Simple", "  Power Amplifier Class A Simple"};
const Texto2 Filtro{"Clase A Simple (*.SAC)|*.SAC", "Class A Simple (*.CAS)|*.CAS"};
const char* const ArchivoGuia = "Clase A simple.Lab";
const Texto2 Clonar{" Clonar circuito ", " Cloned Circuit"};
const Texto2 Calculadora{" Calculadora ", " Calculator"};

const Texto2 AyudaCaja{
    "\n"
    "Amplificador de Potencia\n"
    "Clase A Simple\n"
    "\n"
    "Qué hay para hacer...?\n"
    "Los diseños de potencia no parten de\n"
    "una hoja de datos fija: el transistor\n"
    "se elige según la potencia pedida\n"
    "(Po eficaz) y la carga RLw en ohms.\n"
    "\n"
    "Qué hay para ver?\n"
    "El Beta del transistor de salida Q2\n"
    "fija su impedancia de entrada Zin, y\n"
    "ella decide la resistencia de carga\n"
    "RL de Q1: Zin debe ser por lo menos\n"
    "10 veces RL; si no, Zin le quita\n"
    "corriente a Q1 y el diseño pierde\n"
    "validez.\n"
    "La influencia de RLw se ve duplicando\n"
    "la carga propuesta o usando cargas\n"
    "menores: cambian la fuente y las\n"
    "corrientes que pide el circuito.\n"
    "\n"
    "Un circuito real no debería superar\n"
    "8 W eficaces ni usar cargas menores\n"
    "de 8 ohms: más potencia es más\n"
    "disipación, más tensión de fuente y\n"
    "más corriente de Q1, y la estabilidad\n"
    "se vuelve difícil de controlar.\n"
    "\n"
    "Para más potencia o más carga deje\n"
    "este diseño y pase al circuito de\n"
    "potencia Clase A mejorado.\n",
    "\n"
    "Power Amplifier\n"
    "Class A Simple\n"
    "\n"
    "What is it necessary to make...?\n"
    "Power designs start from no fixed\n"
    "data sheet: the transistor is chosen\n"
    "from the power asked for (Po r.m.s.)\n"
    "and the load RLw in ohms.\n"
    "\n"
    "The Beta of the output transistor Q2\n"
    "sets its input impedance Zin, which\n"
    "decides the load resistor RL of Q1:\n"
    "Zin must be at least 10 times RL.\n"
    "Doubling the proposed load, or using\n"
    "smaller ones, shows what RLw does to\n"
    "the supply and to the currents.\n"
    "\n"
    "A real circuit should not go beyond\n"
    "8 W r.m.s. nor use a load under\n"
    "8 ohms: the stability of its current\n"
    "is then very difficult to control.\n"
    "\n"
    "For more power or load, call the\n"
    "Class A Darlington power circuit.\n"};

} // namespace rotulos

} // namespace form15
