/*
 * Holds every bilingual text of the compound differential designer, plus its control table. Each
 * text is a Texto pair with Spanish first and English second. The mensajes constants pair two such
 * texts with a message-box style. The step functions read the current Valores and build a Paneles:
 * formulas, data, considerations and instruction, each optional. The rotulos constants are fixed
 * captions. tabla() builds, on its first call, the static list of controls and their design-file
 * lines. Numbers reach the texts only through the helpers q, e and s, so both languages show the
 * same figure.
 */
#include "designers/form13/textos.h"

#include "platform/estilos.h"
#include "platform/numeros.h"

namespace form13 {

namespace mensajes {
// Per the VB-style flag names, the summed style asks for Yes/No buttons, an exclamation icon and
// the second button as default. Enter therefore picks No, which this message's own option text
// calls "Proseguir" / "Continue".
const Mensaje CaidaRL2{{" La caida de tensión en ERL2 no es suficiente para manejar la mitad de Eopp...",
                        "The voltage in ERL2 is not enough to manage half of Eopp... "},
                       {" Opciones :  SI = Volver   NO =  Proseguir", " Options :  Yes = Back   No =  Continue"},
                       plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2};
// Uses the same style sum as CaidaRL2, so here too Enter takes No and the design goes on past the
// warning.
const Mensaje EQAlta{{" La caida de tensión en EQ no puede  superar la máxima que soporta el transistor",
                      "The voltage in EQ can not overcome the maxim that supports the transistor"},
                     {" Opciones :  SI = Volver   NO =  Proseguir", "Options: Yes = Return    No = Continue"},
                     plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2};
// Only the exclamation flag is set, with no Yes/No set, so this notice offers the user no choice
// to branch on.
const Mensaje Recorte{{"Pruebe disminuyendo Res, caso contrario imposible continuar..!",
                       " Diminishing Res, impossible contrary case to continue..!"},
                      {"Menos corriente.., menos tensión en RL2.., recorte de la señal !!",
                       "Low current.., low voltage in RL2.., cut sign !!"},
                      plat::vbExclamation};
// Same style as Recorte: an informative notice that suggests raising the supply or Res, with no
// choice attached.
const Mensaje FuenteBaja{{"Deberá aumentar la tensión de fuente ó aumentar Res",
                          "The source voltage will increase or to increase Res"},
                         {"Mas corriente.., mas tensión en RL2.., menos tensión EQ!!",
                          "High current.., high voltage in RL2.., minus voltage EQ!!"},
                         plat::vbExclamation};
// The second text tells the user either to raise RLw or to design a new circuit.
const Mensaje ZinBaja{{"La resistencia estática de entrada del circuito, influye sobre la corriente de colector del "
                       "diferencial que lo alimenta... ",
                       "The static resistance of entrance of the circuit, influences on the current of collector of "
                       "the differential that feeds him... "},
                      {"Eleve el valor de RLw o diseñe un nuevo circuito... ",
                       " Elevates the value of RLw or design a new circuit... "},
                      plat::vbExclamation};
// The first text names the possible causes (a zero divisor or an unfinished earlier step), so a
// single message covers every case that cannot be computed.
const Mensaje NoCalculable{{"Este paso no puede calcularse con los valores actuales (un divisor vale cero o un paso "
                            "anterior no se completó). Revise los valores anteriores.",
                            "This step cannot be computed with the present values (a divisor is zero or an earlier "
                            "step was not completed). Check the earlier values."},
                           {"No se puede calcular", "Cannot be computed"},
                           plat::vbExclamation};
} // namespace mensajes

namespace textos {

namespace {
using L = Texto;
using disenos::piezas::igual;
// A number in both languages: the shown form, the whole part.
Texto q(double x) { return igual(plat::Cuatro(x)); }
// Same-in-both-languages pair built from plat::TextoEntero; unlike q, which uses plat::Cuatro,
// this shows only the whole part.
Texto e(double x) { return igual(plat::TextoEntero(x)); }
// An absent value gives an empty QString in both languages, so a line such as " S (Q5) = " still
// appears, just with nothing after the sign.
Texto s(std::optional<double> x) { return x ? q(*x) : Texto{QString(), QString()}; }
// Spanish comes first, matching the order of every Texto brace initializer in this file.
Texto t(const char* es, const char* en) { return {es, en}; }

// kCriterios and kCriteriosB differ only by the trailing space in the English text; each step
// picks one, so the heading keeps the spacing that step shows.
const Texto kCriterios = t("Consideraciones y criterios:", "Considerations and approaches:");
// Defined before CriteriosCarga, which uses it. Within one translation unit, namespace-scope
// constants are initialized in definition order, so moving this below CriteriosCarga would hand it
// an unconstructed Texto.
const Texto kCriteriosB = t("Consideraciones y criterios:", "Considerations and approaches: ");

// "Datos" with Tamb, Vg and S(Q5) as steps 6 to 10 write it.
Texto datosS(const char* titulo, const char* tituloEn, const Valores& v, double vg, const char* veces,
             std::optional<double> sq5) {
    // Builds four lines: title, Tamb, gain and S(Q5). The Spanish gain suffix is always " Veces";
    // only the English suffix varies through veces. The vg parameter lets salida10 show VgTotal
    // instead of Vg. For example, Tamb 25, Vg 1000 and no sq5 give " Tamb: 25 °C", " Vg = 1000
    // Veces" and " S (Q5) = ".
    return L::lineas({t(titulo, tituloEn), igual(" Tamb: ") + e(v.Tamb) + igual(" °C"),
                      igual(" Vg = ") + e(vg) + t(" Veces", veces), igual(" S (Q5) = ") + s(sq5)});
}
} // namespace

// A fixed text rather than a function, because step 1 shows no computed value.
const Texto Paso1{" Coloque la temperatura ambiente donde opera el circuito...",
                  "Ambient temperature to which the circuit worked..."};

// Fills all four panels. The formula panel draws ERes as a fraction, using a row of dashes between
// the numerator line and the "(dQic)" line.
Paneles paso2(const Valores& v) {
    // The data panel is built by joining with an explicit "\n" instead of L::lineas. Its English
    // label has no space after the colon, unlike the Spanish one.
    return {L::lineas({t("Formulas : ", "Formulates : "),
                       t("              (Tamb. - 25°) x 2.5mV", "            (Tamb. - 25°) x 2.5mV"),
                       igual("ERes = ----------------------"), igual("                    (dQic)")}),
            Texto{"Datos", " Data "} + igual("\n") +
                Texto{QStringLiteral(" Temperatura ambiente: ") + plat::TextoEntero(v.Tamb) + QString::fromUtf8(" °C"),
                      QStringLiteral("Ambient Temperature:") + plat::TextoEntero(v.Tamb) + QString::fromUtf8(" °C ")},
            L::lineas({kCriterios,
                       t(" Al par diferencial Q3-4 le asignaremos la corriente mínima (1 mA), pues la configuracion "
                         "seguidor emisor  de Q5, hace que no presente una carga significativa a la etapa",
                         "To the differential couple Q3-4 will assign him the minimum current (1 MA), because the "
                         "configuration Common Emitter of Q5, makes him to not present a significant load to the "
                         "stage")}),
            t(" Especifique un valor de ganancia superior a 1000.", "Specifies a value of superior gain at 1000.")};
}

Paneles paso3(const Valores& v) {
    return {L::lineas({t("Formulas : ", " Formulate: "), igual(""),
                       t("   Ganancia (Vg) = Eopp / Ein", " Gain (Vg) = Eopp / Ein")}),
            L::lineas({t("Datos", " Data "), igual(" Tamb: ") + e(v.Tamb) + t(" °C", " °C "),
                       t(" Vg = ", "Vg =") + e(v.Vg) + t(" Veces", " (Gain) ")}),
            L::lineas({t("Consideraciones y criterios:", " Considerations and approaches:"),
                       t(" La tensión de señal de salida sera la misma que se desarrolle sobre el Colector-Emisor de Q4",
                         "The out signal voltages  will be the same one that is developed on the Collector-Emitter "
                         "of Q4"),
                       t(" Sin datos, deje vacio el casillero...", "Without data, leave hole the textbox...")}),
            t("  Cual es la señal pico a pico de salida, (Eopp)..?",
              " Which is the out - sign,  peak  to peak, (Eopp)..?")};
}

// Takes no Valores because nothing in it is computed. The std::nullopt in the datos slot means
// step 4 writes no data panel.
Paneles paso4() {
    return {L::lineas({t("Formulas : ", "Formulate: "), igual(""),
                       t("    Eopp = Vg x Ein(pp)", " Eopp = Vg x Ein(pp)")}),
            std::nullopt,
            L::lineas({kCriteriosB,
                       t("Obtendremos una  impedancia de entrada de Q5 elevada, ( B x Res), si la carga RLw es "
                         "superior a Res en 10 veces....",
                         "We will obtain an high impedance entrance of Q5, (B x Res), if the load RLw is superior to  "
                         "10 * Res ....")}),
            t(" Coloque el valor de la señal de entrada en valor eficaz...",
              "Places the value of the entrance sign in  r.m.s....")};
}

// The data line " S (Q5) =  4" is a fixed literal, not read from Valores. Only the instruction
// line carries a computed figure, EsMinima, formatted through q.
Paneles paso5(const Valores& v) {
    return {L::lineas({t("Formulas: ", "Formulate: "), igual(" RL2= S(Q5) x  Res(Q5)"), igual(" EQ(3-4) = 1 + Eopp")}),
            L::lineas({t("Datos", "data"), igual(" Tamb: ") + e(v.Tamb) + igual(" °C"),
                       igual(" Vg = ") + e(v.Vg) + t(" Veces", " Gain"), igual(" S (Q5) =  4")}),
            L::lineas({kCriteriosB,
                       t("Asignamos el mismo valor resistivo al emisor de Q5 que al Emisor de Q3, asegurandonos la "
                         "mínima tensión de Estabilidad (ERes)",
                         "We assign the same value of  resistance to the Emitter of Q5 as the Emitter of Q3, making "
                         "sure the minimum Voltage of Stability (ERes)")}),
            t("  Tensión mínima de fuente es : ", "  Source Voltage (minimum) : ") + q(v.EsMinima)};
}

// Uses datosS, so its data panel also gets the S(Q5) line, and that line is blank when sq5 is
// absent.
Paneles paso6(const Valores& v, std::optional<double> sq5) {
    return {L::lineas({t("Formulas: ", "Formulate: "), igual("ERL2 = Es - (Eq + ERes)"), igual(" RL2 = ERl2 / QIc")}),
            datosS("Datos", "data", v, v.Vg, " Gain", sq5),
            L::lineas({kCriteriosB,
                       t("Recalculamos RL2 ante una nueva tensión de fuente, que de ser superior, provocará una mayor "
                         "caida en dicha resistencia, pudiendo manejar mas Eopp.., pero dicho procedimiento "
                         "perjudicara a la estabilidad (S)",
                         "We calculate RL2 for a new source voltage that of being high, it caused a bigger voltage in "
                         "this resistance, being able to manage to much Eopp.., but this procedure harmed to the "
                         "Stability (S)")}),
            t(" Asigne valor comercial al resistor RL2...", " Put normalized value of RL2...")};
}

// Builds its data lines by hand instead of with datosS. The texts match datosS apart from the
// spacing of the English labels, such as " Tamb : " and "Vg =".
Paneles paso7(const Valores& v, std::optional<double> sq5) {
    return {L::lineas({t("  Formulas :", "Formulate:"),
                       t(" El cambio del resistor Res se traducira en una variación en QIc...",
                         " The change of the resistor Res will be translated in a variation in QIc...")}),
            L::lineas({t("Datos", " Data "), t(" Tamb: ", " Tamb : ") + e(v.Tamb) + t(" °C", " °C "),
                       t(" Vg = ", "Vg =") + e(v.Vg) + t(" Veces", " Gain "), t(" S (Q5) = ", "S (Q5) =") + s(sq5)}),
            L::lineas({kCriteriosB,
                       t("Valores elevados de RL2 se traduce en baja estabilidad (S), valores mas bajos pueden "
                         "producir distorsion en la señal, (debe manejar la tensión de continua la mitad de Eopp...)",
                         "Value high of RL2  is translated in low stability (S), low value  can produce distortion in "
                         "the sign, ( should manage the voltage of continuous the  half of Eopp...)")}),
            t(" Asigne valor comercial  al resistor Res..", "Assigns commercial value to the resister Res..")};
}

// Shows VgQ34 twice, in the formula panel and again under "Resultados". The considerations panel
// adds ZinQ5 with a " K" suffix and does not divide the value first.
Paneles paso8(const Valores& v, std::optional<double> sq5) {
    return {L::lineas({t("  Formulas :", "  Formulate :"),
                       t(" La ganancia (Vg),  para el diferencial  Q3-4 es :",
                         " The gain (Vg), for the differential Q3-4  is:"),
                       t("   Vg = RLac/2.5 R'e  ", "   Vg = RLac/2.5 R'e   "), t("   Vg = ", "    Vg = ") + q(v.VgQ34)}),
            L::lineas({t("Datos", " Data "), t(" Tamb: ", " Tamb : ") + e(v.Tamb) + t(" °C", " °C "),
                       igual(" Vg = ") + e(v.Vg) + t(" Veces", " Gain "), igual(" S (Q5) = ") + s(sq5),
                       t("Resultados", "Results "), igual("Vg(Q3-4) = ") + q(v.VgQ34)}),
            L::lineas({kCriterios,
                       t("Para el Cálculo de la ganancia (Vg) del par Q3-4, reemplazamos en la formula a RLac por RL2, "
                         "pues RLw es igual a Zin de Q5",
                         "The gain (Vg) of the couple Q3-4, we replace in  formulates  to RLac for RL2, because RLw is "
                         "similar to Zin of Q5"),
                       igual("   RLw = Zin = B(Q5) x Res(Q5) = ") + q(v.ZinQ5) + igual("  K")}),
            t(" A continuación el programa realiza los cálculos para Q1-2. Pulse click ó Enter....",
              "Next the program carries out the calculations for Q1-2. Press click or Enter....")};
}

// Nests datosS inside L::lineas, so the four data lines come first and the results follow. Its
// Spanish text spells out the assumed constants Vj = 0.6 V and S = 5.7.
Paneles paso9(const Valores& v, std::optional<double> sq5) {
    return {L::lineas({t(" Formulas :", " Formulate :"), t("ERes = (Fuente de corriente) ", "ERes = (DC current source) "),
                       igual("       EQ(1-2) =  ERes + Vj"), igual("       RL1 =  S(Q3) x Res(Q3)"),
                       t("       S (estabilidad) =  5.7", "       S (stbility) =  5.7")}),
            L::lineas({datosS("Datos", "Date", v, v.Vg, " Gain", sq5), t("Resultados", "Result"),
                       igual("Vg(Q3-4) = ") + q(v.VgQ34)}),
            L::lineas({kCriterios,
                       t("Al utilizar un Resistor de emisor Activo, (Fuente de Corriente Constante), omitimos el "
                         "Cálculo de Eres",
                         "When using a Resistor of Active Emitter, (Source of Constant Current), we omit the  "
                         "calculate of  ERes"),
                       t("Asume el programa : Vj = 0.6 Volts ", " Assumes the program: Vj = 0.6 Volts"),
                       t("Asume el programa : S = 5.7.., utilizar cálculos de Resistor Activo.",
                         " Assumes the program: S = 5.7.., to use calculations of Active Resistor.")}),
            t(" Coloque un valor comercial a RL1...", " Put a normalized value for RL1...")};
}

namespace {
// The results of the data panel of step 10 (entering and leaving).
Texto resultados10(const Valores& v) {
    // VgQ34 goes through q, while VgQ12 and VgTotal go through e. The two stage gains can
    // therefore show decimals differently, and the total always shows only its whole part.
    return L::lineas({t("Resultados", "Result"), igual("Vg(Q3-4) = ") + q(v.VgQ34),
                      igual("Vg(Q1-2) = ") + e(v.VgQ12), t("Vg(total)= ", "Vg = ") + e(v.VgTotal)});
}
} // namespace

// Shows Zin1Estatica through e followed by " K", so a value such as 12.8 appears as its whole
// part.
Paneles paso10(const Valores& v, std::optional<double> sq5) {
    return {L::lineas({t("     Formulas :", "     Formulates :"),
                       t("     Impedancia de entrada  ", "     Dynamic Impedance of  "),
                       t("    dinamica, Zin (Q3-4) : ", "    entrance, Zin (Q3-4) : "),
                       igual("     Zin(Q3-4) = 2 x Beta x R'e"),
                       t("     Zin1 (estatica)= B x Res", "     Zin1 (estatic)= B x Res"),
                       igual("     Zin1 = ") + e(v.Zin1Estatica) + igual(" K"), igual("     Rlac = Zin // RL1"),
                       igual("     Vg(Q1-2) = "), igual("      = RLac / 1.25 x R'e ")}),
            L::lineas({datosS("Datos", "Data", v, v.Vg, " Gain", sq5), resultados10(v)}),
            L::lineas({kCriterios,
                       t("La incidencia de la Zin1(estatica) es que tomara muy poca corriente de la corriente de "
                         "colector de Q1-2",
                         "The incidence of Zin1(estatic)  is that she took very little current of the current of "
                         "Collector  Q1-2"),
                       t(" La Zin(dinámica) sera RLw en el Cálculo de RLac...",
                         " The Zin(dynámic) will be RLw in the calculate of RLac..."),
                       t("El factor 1.25 se utiliza pues la salida es doble entre colectores",
                         "The factor 1.25 is used because the sing out  is double, among collectors")}),
            t(" Coloque un valor comercial a Res1...", " Put a normalized  value for Res1...")};
}

// The same results block as paso10, but the data panel's gain line is fed VgTotal. The instruction
// slot holds two lines: modify Res1, or place RLw.
Paneles salida10(const Valores& v, std::optional<double> sq5) {
    return {L::lineas({t("  Formulas :", "  Formulates :"), igual("   ERes1="), igual("   = ERes(3-4) + EQ(3-4) - Vj"),
                       igual("   Qic(Q5) = ERes1 / Res1"), igual("   Zin= 2 x B x Ré")}),
            // " Vg = " carries the overall gain here.
            L::lineas({datosS("Datos", "datas", v, v.VgTotal, " gain", sq5), resultados10(v)}),
            L::lineas({t("Consideraciones y criterios:", "Considerations and approaches :"),
                       t("Una resistencia de carga RLw 'mas pesada' incidirá  en que Q5 debera proveer  mayor "
                         "corriente, para ello debemos reducir Res1, en consecuencia disminuira la impedancia de "
                         "entrada, pudiendo afectar a la corriente de colector de la etapa anterior...  ",
                         "A load resistance RLw so heavy , will impact in that Q5 will provide bigger current,  we "
                         "should reduce Res1, in consequence will diminish the entrance impedance, being able to "
                         "affect to the current of collector of the previous stage... ")}),
            L::lineas({t(" Puede modificar Res1...", " Can modify Res1..."),
                       t("...ó colocar una resistencia de carga (RLw)", "... or to place a load resistance (RLw)")})};
}

// ZinEntrada is divided by 1000 once and the result z is reused. For example, ZinEntrada = 25000
// shows 25 in Cuatro's form, followed by " K", on both the Zin line and the generator line.
Texto Label20(const Valores& v) {
    const Texto z = q(v.ZinEntrada / 1000);
    return L::lineas({igual("Zin= ") + z + igual(" K"), t("R (interna) de Generador =", "Rg (internal generator) ="),
                      z + igual(" K")});
}
// Shows Res1 after step 10. The Salida11 variant shows Res1Total instead, with the same ERes1
// value.
Texto Label12Salida10(const Valores& v) {
    return L::lineas({igual("Res1=") + q(v.Res1) + igual(" K"), igual("Eres= ") + q(v.ERes1) + igual(" V")});
}
// Res1Total is the figure after the load is placed. The label here reads "ERes=", while the
// step-10 version reads "Eres=".
Texto Label12Salida11(const Valores& v) {
    return L::lineas({igual("Res1=") + q(v.Res1Total) + igual(" K"), igual("ERes=") + q(v.ERes1) + igual(" V")});
}

// Built at static initialization through L::lineas from kCriteriosB, which is why kCriteriosB must
// stay defined above it.
const Texto CriteriosCarga = L::lineas(
    {kCriteriosB,
     t(" El valor de RLw hara disminuir el valor total de Res1, haciendo cambiar la corriente del circuito. El valor "
       "obtenido de Res1 es la resistencia que resulta del paralelo de Res1 (precalculada), con Rlw...",
       "The value of RLw will make diminish the  value of Res1, making change the current of the circuit. The "
       "obtained value of Res1 is the parallel of the  Res1  with  Rlw..."),
     t("Secreto: si rediseña un nuevo circuito, coloque un valor menor para RL2 y suba la fuente de alimentación, (de "
       "nada...)",
       "...secrete: if  redraws a new circuit, place a smaller value for RL2 and go up the power supply, (for "
       "anything...)")});
// A plain pair with no number in it, so it is a constant rather than a function.
const Texto IndicacionRLw{"Coloque un valor de RLw....", "Put a value of RLw...."};
// A two-line instruction telling the user that changing RLw means entering Res1 again.
const Texto FinCarga = L::lineas({t(" Para modificar RLw,", "..to modify RLw,"),
                                  t("debe colocar nuevamente Res1...", " should place Res1 again...")});
} // namespace textos

namespace rotulos {
// Shared by the window title and by File, New, Open and the clones, so changing it renames all of
// them at once.
const Texto TituloVentana{"  Diferencial Compuesto ó Cascode", "Long Tail Pairs Compound"};
// Each language's filter joins a description and a pattern with '|'. The two languages use
// different extensions, .DCC and .LTC.
const Texto Filtro{"Diferencial Compuesto (*.DCC)|*.DCC", "Long Tail Pair Compound (*.LTC)|*.LTC"};
// The guide file name differs per language rather than being translated inside one file.
const Texto ArchivoGuia{"difcom.Lab", "DifSimIng.Lab"};
const Texto SSCommand1{"Ver espejo", "View mirror"};
const Texto VerCompleto{"Ver circuito", "View circuit"};
const Texto Label18{"Fuente de Corriente Constante", "DC Source Current"};
const Texto Label25{"Click para empezar...", "Click to beginning..."};
// Also used as the hover text of Text2 in tabla(). The Label6 control's start text repeats only
// the Spanish version, as a literal.
const Texto Label6{"Haciendo click sobre carteles de Formulas, ó Consideraciones, ó Datos, logra minimizarlos ó "
                   "maximizarlos...",
                   "Make Click over  Formulate, ó Considerations, or Date :     then, minimized or maximized..."};
const Texto Label26{"Datos", "Date"};
const Texto Label27{"Consideraciones y Criterios : ", "Considerations and approaches:"};
} // namespace rotulos

} // namespace form13

namespace form13 {

// Function-local static, so the table is built once, on the first call. Initialization of such a
// static is thread-safe from C++11 on, and the returned reference stays valid for the whole run.
const disenos::Tabla<Control>& tabla() {
    using C = Control;
    using T = disenos::LineaArchivo::Tipo;
    using disenos::Texto;
    static const disenos::Tabla<Control> tb({
        {.control = C::Text1, .nombre = "Text1", .alias = "Tamb", .inicio = "90", .visible = false,
         .sobre = Texto{"Haciendo Click con el Boton Medio del Mouse, coloca Temperatura en otras unidades...",
                        "Making Click with Middle Buttons of the Mouse, obtains temperature in Kelvin or Fahrenheit"},
         .linea = 1, .tipoLinea = T::CajaVisible},
        {.control = C::Text2, .nombre = "Text2", .alias = "Vg", .inicio = "1000", .visible = false,
         .sobre = rotulos::Label6, .linea = 2},
        {.control = C::Text3, .nombre = "Text3", .alias = "Eopp", .inicio = "3", .visible = false, .linea = 3},
        {.control = C::Text4, .nombre = "Text4", .alias = "Ein", .inicio = "", .visible = false, .linea = 4},
        {.control = C::Text5, .nombre = "Text5", .alias = "Es", .inicio = "", .visible = false, .linea = 5},
        {.control = C::Text6, .nombre = "Text6", .alias = "RL2", .inicio = "", .visible = false,
         .sobre = Texto{"El valor de RL2 debe ser 10 veces menor que el que obtenga de Zin en Q5",
                        "The value of RL2 should be 10 times minor that the obtains in Zin of Q5"},
.linea = 6},
        {.control = C::Text7, .nombre = "Text7", .alias = "Res", .inicio = "Res",
.linea = 7, .tipoLinea = T::CajaTardia},
        {.control = C::Text8, .nombre = "Text8", .inicio = "Click", .visible = false,
         .sobre = Texto{"Observe valor de RL2, debe ser 10 veces menor que el que obtenga de Zin en Q5",
                        "Look the value of RL2, should be 10 times minor that the obtains in Zin of Q5"},
         .linea = 8},
        {.control = C::Text9, .nombre = "Text9", .alias = "RL1", .inicio = "Text9", .visible = false,
         .sobre = Texto{"Si asigna un valor mas pequeño que el calculado, obtendra más corriente y más ganancia, pero "
                        "disminuira Zin y recuerde NO exceder Ic(máx)...",
                        "If it assigns a value more small that the one calculated, will obtain more current and more "
                        "gain, but Zin will diminish and remember to not exceed Ic(máx)..."},
         .linea = 9},
        {.control = C::Text10, .nombre = "Text10", .alias = "Res1", .inicio = "", .visible = false,
.linea = 10},
        {.control = C::Text11, .nombre = "Text11", .alias = "RLw", .inicio = "Click", .visible = false,
.linea = 11, .tipoLinea = T::CajaTardia},
        {.control = C::Text12, .nombre = "Text12", .visible = false},
        {.control = C::Text13, .nombre = "Text13", .visible = false},
        {.control = C::Label1, .nombre = "Label1", .inicio = "Es", .visible = false, .linea = 12,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label2, .nombre = "Label2", .inicio = "RL1", .linea = 13, .tipoLinea = T::RotuloVisible},
        {.control = C::Label3, .nombre = "Label3", .inicio = "ERL1", .visible = false, .linea = 14,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label4, .nombre = "Label4", .inicio = "QIc", .visible = false, .linea = 15,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label5, .nombre = "Label5", .inicio = "RL2", .linea = 16, .tipoLinea = T::RotuloVisible},
        {.control = C::Label6, .nombre = "Label6", .inicio = "Haciendo click sobre carteles de Formulas, ó "
                                                             "Consideraciones, ó Datos, logra minimizarlos ó "
                                                             "maximizarlos...",
         .visible = false, .linea = 17, .tipoLinea = T::RotuloVisible},
        {.control = C::Label7, .nombre = "Label7", .inicio = "QIc", .visible = false, .linea = 18,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label8, .nombre = "Label8", .inicio = "RL2", .linea = 19, .tipoLinea = T::RotuloVisible},
        {.control = C::Label9, .nombre = "Label9", .inicio = "ERL2", .visible = false, .linea = 20,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label10, .nombre = "Label10", .inicio = "RL1", .linea = 21, .tipoLinea = T::RotuloVisible},
        {.control = C::Label11, .nombre = "Label11", .inicio = "ERL1", .visible = false, .linea = 22,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label12, .nombre = "Label12", .inicio = "Res1", .linea = 23, .tipoLinea = T::RotuloVisible},
        {.control = C::Label13, .nombre = "Label13", .inicio = "Q2", .linea = 24, .tipoLinea = T::RotuloVisible},
        {.control = C::Label14, .nombre = "Label14", .inicio = "Q4", .linea = 25, .tipoLinea = T::RotuloVisible},
        {.control = C::Label15, .nombre = "Label15", .inicio = "Q3", .linea = 26, .tipoLinea = T::RotuloVisible},
        {.control = C::Label16, .nombre = "Label16", .inicio = "Q1", .linea = 27, .tipoLinea = T::RotuloVisible},
        {.control = C::Label17, .nombre = "Label17", .inicio = "", .visible = false, .linea = 28,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label18, .nombre = "Label18", .inicio = "Fuente de Corriente constante", .visible = false,
         .linea = 29, .tipoLinea = T::RotuloVisible},
        {.control = C::Label19, .nombre = "Label19", .inicio = "Ein", .linea = 30, .tipoLinea = T::RotuloVisible},
        {.control = C::Label20, .nombre = "Label20", .inicio = "Zin", .visible = false, .linea = 31,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label21, .nombre = "Label21", .inicio = "Q5", .linea = 32, .tipoLinea = T::RotuloVisible},
        {.control = C::Label22, .nombre = "Label22", .inicio = "Rb2", .visible = false},
        {.control = C::Label23, .nombre = "Label23", .inicio = "Eopp", .visible = false, .linea = 33,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label24, .nombre = "Label24", .inicio = "RLw", .visible = false},
        {.control = C::Label25, .nombre = "Label25", .inicio = "&Haga Click para empezar..."},
        {.control = C::Label26, .nombre = "Label26", .inicio = "Datos:", .linea = 34, .tipoLinea = T::RotuloVisible},
        {.control = C::Label27, .nombre = "Label27", .inicio = "Consideraciones y criterios:", .linea = 35,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label28, .nombre = "Label28", .inicio = "Label28"},
        {.control = C::Label29, .nombre = "Label29", .inicio = "Formulas : ", .visible = false},
        {.control = C::Label30, .nombre = "Label30", .inicio = "Zin", .visible = false},
        {.control = C::Label31, .nombre = "Label31", .inicio = "", .visible = false, .linea = 36,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label32, .nombre = "Label32", .inicio = "Label32", .visible = false},
        {.control = C::Label33, .nombre = "Label33", .inicio = "", .visible = false, .linea = 37,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label34, .nombre = "Label34", .inicio = "Label34", .visible = false},
        {.control = C::Label35, .nombre = "Label35", .inicio = "", .visible = false},
        {.control = C::Shape1, .nombre = "Shape1", .visible = false},
        {.control = C::Shape2, .nombre = "Shape2", .visible = false},
        {.control = C::Shape3, .nombre = "Shape3", .visible = false},
        {.control = C::SSCommand1, .nombre = "SSCommand1"},
        {.control = C::Image1, .nombre = "Image1"},
        {.control = C::image2, .nombre = "image2", .visible = false},
        {.control = C::Image3, .nombre = "Image3"},
        {.control = C::Image4, .nombre = "Image4", .visible = false},
        {.control = C::Image5, .nombre = "Image5"},
        {.control = C::Image6, .nombre = "Image6"},
        {.control = C::Image7, .nombre = "Image7"},
        {.control = C::Image34, .nombre = "Image34", .visible = false},
        {.control = C::Image35, .nombre = "Image35"},
    });
    // Callers may keep this reference, since the static outlives every call.
    return tb;
}

} // namespace form13

namespace form13::rotulos {
// Uses "\r\n" line breaks in both languages, so the text box shows each paragraph on its own line.
// The Spanish and English texts keep the same paragraph order.
const Texto AyudaCaja{
    "\r\n          Diferencial Compuesto\r\n"
    "\r\n"
    "Lea cada aviso que el programa muestre mientras diseña: cada uno explica un límite del circuito.\r\n"
    "\r\n"
    "El ejemplo didáctico del informe (Vg = 41.000 con RLw = 1 K) no conviene armarlo. Si lo arma de todos modos, "
    "use un preset de buena calidad en lugar de Res y una fuente variable que se comporte como fuente de corriente "
    "constante para fijar las tensiones de continua.\r\n"
    "\r\n"
    "La carga RLw disminuye la impedancia de entrada del seguidor emisor Q5: cuanto más pesada la carga, menor la "
    "Zin de Q5. Esa Zin debe ser por lo menos 10 veces RL2 del transistor que lo alimenta (Q4); si no lo es, elija "
    "un RL2 menor donde el diseño lo permita.\r\n"
    "\r\n"
    "Con la misma corriente QIc, un RL2 menor deja poca caída para manejar Eopp: entonces se eleva la tensión de "
    "fuente.\r\n"
    "\r\n"
    "Nada de esto se ve hasta asignar RLw (1 K).\r\n"
    "\r\n"
    "Cuando un aviso informa la baja Zin de Q5, el diseño no es válido: clone el circuito y empiece de nuevo.\r\n"
    "\r\n"
    "Si Vg resulta menor que la especificada, baje RL1; si la impedancia de entrada de Q1 es menor que la pedida, "
    "agregue un FET a la entrada.\r\n"
    "\r\n"
    "Fin de Ayuda",
    "\r\n          Compound differential\r\n"
    "\r\n"
    "Read every notice the program shows while you design: each one explains a limit of the circuit.\r\n"
    "\r\n"
    "Better not build the didactic example of the report (Vg = 41,000 with RLw = 1 K). If you build it all the "
    "same, use a good-quality preset in place of Res and a variable supply that behaves as a constant-current "
    "source to set the DC voltages.\r\n"
    "\r\n"
    "The load RLw lowers the input impedance of the emitter follower Q5: the heavier the load, the lower the Zin of "
    "Q5. That Zin must be at least 10 times RL2 of the transistor that feeds it (Q4); otherwise choose a smaller RL2 "
    "where the design allows it.\r\n"
    "\r\n"
    "At the same current QIc, a smaller RL2 leaves too little drop to handle Eopp: then the supply voltage is "
    "raised.\r\n"
    "\r\n"
    "None of this shows until RLw is assigned (1 K).\r\n"
    "\r\n"
    "When a notice reports the low Zin of Q5 the design is not valid: clone the circuit and start again.\r\n"
    "\r\n"
    "When Vg comes out below the specified value, lower RL1; when the input impedance of Q1 is below the one "
    "requested, add a FET at the input.\r\n"
    "\r\n"
    "End of Help"};
} // namespace form13::rotulos
