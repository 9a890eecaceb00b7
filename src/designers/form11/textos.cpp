/*
 * Defines every bilingual text of the class B Darlington designer window and the table of its
 * controls. Each Texto holds a Spanish and an English string, given either as a pair or built by
 * L::lineas from a list of Spanish/English line pairs. The texts are then used in two ways: tabla
 * attaches many of them to controls as mouse-over texts, and the designer's steps place the rest
 * around computed values. The table's rows also fix each control's start text, visibility and
 * enabled state, and its numbered line in the design file. lineasArchivo derives that file's lines
 * from the same table, so the window and the file cannot disagree about which control a line
 * belongs to.
 */
#include "designers/form11/textos.h"

namespace form11 {

namespace textos {
using L = Texto;

// In every two-string entry of this file the first string is Spanish and the second English;
// L::lineas takes a list of such pairs, one pair per line, so both languages get the same number
// of lines.
const Texto Sobre1 = L::lineas({{"Formula de Cálculo: ", "Formulate : "},
                                 {"    Po = Eo^2(rms) / RLw", "    Po = Eo^2(rms) / RLw"}});
// Sobre10 and Sobre9 share the formula line but differ in their heading and closing sentence, so
// an edit to one does not carry over to the other.
const Texto Sobre10 = L::lineas({{"Formula utilizada : ", " Formulates used:"},
                                  {" EF(min) = EQ(min x 2 ", " EF(min) = EQ(min x 2 "},
                                  {"Es conveniente colocar unos volts mas para  compensar caidas en Vbe",
                                   "it is convenient to place some volts more,  to compensate voltage Vbe"}});
const Texto Sobre6{"Utilizaremos a  Rb1  para lograr el ' Punto Medio' en la división de la tensión de fuente...",
                   " We will use at Rb1 to achieve the ' Half Point ' in the division of the source voltage..."};
// The empty pair leaves a blank line in both languages between the two formulas and the note on
// fo.
const Texto Sobre3 = L::lineas({{"   Cálculo de capacitores Bootstrap: ", "   Capacitor calculation Bootstrap: "},
                                 {"     Cba = 1 / ( 2 ¶ x fo x 0.1 x RLb)", "     Cba = 1 / ( 2 ¶ x fo x 0.1 x RLb)"},
                                 {"     Cbb = 1 / ( 2 ¶ x fo x 0.1 x Rb1a)", "     Cbb = 1 / ( 2 ¶ x fo x 0.1 x Rb1a)"},
                                 {"", ""},
                                 {"       fo = Frecuencia de corte...", "       fo = cut off Frequency..."}});
const Texto Sobre9 = L::lineas({{"Formula utilizada : ", "Formulates used :"},
                                 {" EF(min) = EQ(min x 2 ", " EF(min) = EQ(min x 2 "},
                                 {"Es conveniente colocar unos volts mas para  compensar caidas en Vbe",
                                  "It is convenient to place more volts , to compensate fallen in Vbe"}});

const Texto Sustituto{"Circuito sustituto de Rd y Diodos, para mejor control de corriente de reposo",
                      "Circuit substitute of Rd and Diodes, for better control of quiescent current "};
const Texto CriteriosArmado = L::lineas({{"Click ... : ", "Click ... : "}, {"Criterios de Armado", "Approaches of Armed"}});

// The long Spanish line is two adjacent literals that the compiler joins into one string, so that
// pair still adds a single line; the English half of the same pair is much shorter.
const Texto Paso3 = L::lineas(
    {{"Paso 3 : ", "Paso 3 : "},
     {" Formulas y criterios : ", "Approaches and  Formulate :"},
     {" El programa calcula la tensión Colector - Emisor, (Eq) de el transistor (driver) T1, mediante  formulas y "
      "criterios adoptados para los circuitos realimentados por tensión...",
      "The program calculates the voltage Collector - Emitter, (Eq) of the transistor (driver) Q1"},
     {" Eq (min) = 0,66 x Eopp (Volts de CC)", " Eq (min) = 0,66 x Eopp (Volts of D.C.)"},
     {"Eo (rms) =  Raiz cuadrada ( Po x RLw)", "Eo (rms) = Square Root ( Po x RLw)"},
     {"Eopp = Eo (rms) x 1.41 x 2", "Eopp = Eo (rms) x 1.41 x 2"},
     {"Pulse  Enter para continuar", " Enter to continue"}});
// The 0.3 V drops for Rd and Res appear here only as text; no value in this file is computed from
// them.
const Texto Paso4 = L::lineas(
    {{"Paso 4: ", "Step 4: "},
     {" El programa Cálculo ERl mediante la siguiente formula:  ",
      " The program calculate ERl by means of the following  formulates:  "},
     {"   ERl = 0.5 Es - (Ed x 3 + Erd + ERes)", "   ERl = 0.5 Es - (Ed x 3 + Erd + ERes)"},
     {"Ed = tensión sobre diodos estabilizadores D1, D2, D3", " Ed = voltage over diode stabilizer D1, D2, D3"},
     {"Erd = tensión sobre resistor Rd = 0.3 V", " Erd = voltage over preset Rd = 0.3 V"},
     {"ERes = tensión en resistor  Res = 0.3 V", "ERes = voltage in resistor  Res = 0.3 V"},
     {"Asignaremos a continuacion la corriente Ibias, corriente de colector  del Driver, la cual es conveniente sea "
      "igual a Qic, corriente de reposo de los transistores de salida.",
      " We will assign the current Ibias next, current of collector of the Driver, which is convenient is similar to "
      "Qic, quiescent current of the output transistors"}});
// The Spanish text has an empty line before step 7, the English one none.
const Texto Paso5{
    L::lineas({{"Si los valores de Res y Rd no son normalizados, cambie la corriente Ibias...", ""},
               {"Paso 5 : ", ""},
               {"Formula para Cálculo de RL :", ""},
               {"   RL = ERl / Ibias", ""},
               {"Paso 6 : ", ""},
               {"Calcular Rb1 : ", ""},
               {"  Rb1 = S x RL(T1)", ""},
               {"El programa asume  estabilidad S = 10 ", ""},
               {"", ""},
               {"Paso 7 :", ""},
               {"Haga CLICK sobre Rb1 para continuar...", ""}})
        .es,
    L::lineas({{"", "If the value of Res y Rd are not normalized, change the current Ibias..."},
               {"", "Step 5 : "},
               {"", "Formulate for  calculate of RL :"},
               {"", "   RL = ERl / Ibias"},
               {"", "Step 6 : "},
               {"", "Calculate Rb1 : "},
               {"", "  Rb1 = S x RL(T1)"},
               {"", "The programs assumed a stability S = 10 "},
               {"", "Step 7 :"},
               {"", "Make CLICK over Rb1 to continue..."}})
        .en};
// Begins with the unit and ends in mid-sentence, so it only reads correctly when a number is
// placed before it and another after it; the leading spaces keep the number and the unit apart.
const Texto AnalisisA2{" V, para ello es necesaria una tensión mínima de Eq de ",
                       " V, for it is necessary a minimum voltage of Eq :"};
const Texto AnalisisA3{" , es  aconsejable elevar  la tensión de fuente..",
                       " ,it is advisable to elevate the source voltage.."};

// The last line ends in "Prst = " with no value after it, so whatever is shown next continues that
// line.
const Texto Paso8 = L::lineas({{"Paso 8 :", "Step 8 :"},
                                {"A continuacion asignaremos un valor normalizado al Preset Rb1b",
                                 "Next we will assign a value normalized the Preset Rb1b"},
                                {"Valor recomendado...", "Recommended Value..."},
                                {"Prst = ", "Prst = "}});
// Paso8Activar and Paso8Foco carry alternative wordings of the same instruction, one for a click
// only and one for a click or Enter.
const Texto Paso8Activar{"Haga CLICK sobre Rb1b...", "Makes CLICK on Rb1b..."};
const Texto Paso8Foco{" CLICK ó Enter sobre Rb1b...", "CLICK or Enter over Rb1b..."};
// The final empty pair adds a trailing blank line in both languages after "the preset is:".
const Texto Preset1 = L::lineas({{"Al valor de Rb1 le restamos un 10 % y asignamos un Preset de valor  comercial..",
                                  "To the value of Rb1 we subtract him 10% and we assign a Preset of commercial value.."},
                                 {"En nuestro caso el preset seria : ", "In our case the preset is: "},
                                 {"", ""}});
// Starts with spaces and the unit, so it must follow a number directly.
const Texto Preset2{"  KOhms, asigne un valor comercial...", " KOhms, assign a commercial value..."};
// QStringLiteral is used so the text can carry an explicit line break. The Spanish string puts
// "Rb1a =" on a new indented line, while the English string keeps it on the same line, separated
// only by spaces.
const Texto Rb1a1{QStringLiteral("El valor de Rb1a debe ser igual al valor de el Preset : \n        Rb1a = "),
                  QStringLiteral("The value of Rb1a should be similar to the value of the Preset:          Rb1a = ")};
// The first line is just the unit, which completes the "Rb1a = " value begun by Rb1a1.
const Texto Rb1a2 = L::lineas({{" Kohms", " Kohms"}, {" Asigne un valor comercial", " Put a normalized value"}});
const Texto Rb2Pista{" Coloque un valor comercial a RB2...", " Put a normalized value of RB2..."};
// RLa1 ends with "Calculated value: " and RLa2 begins with the unit "  K". This leaves room for
// the computed RLa to sit between the two texts.
const Texto RLa1 = L::lineas({{"Coloque un valor comercial a Rla...", "it places a commercial value to Rla..."},
                              {" Valor calculado : ", " Calculated value: "}});
const Texto RLa2 = L::lineas(
    {{"  K", "  K"},
     {" El  ajuste de el Preset (Rb1b) posibilita dividir la  fuente de alimentacion  a la mitad en el punto de union "
      "de los resistores de emisores de salida.",
      " The adjustment of the Preset (Rb1b)  facilitates to divide the feeding source in half in the point of union "
      "of the resistor of  Emitter."}});
// The Spanish string is two adjacent literals joined by the compiler; the English string is one
// literal.
const Texto Label30{" Si disminuye el valor de la frecuencia de corte, aumente en la misma proporción el valor de los "
                    "capacitores",
                    " If disminished cut frecuency then elevated the capacitor's valuen in the sam proportions"};
// The closing verse has five lines in Spanish and three in English.
const Texto Pico2{
    QStringLiteral("  Amper\n Si la misma es superior a la que soporta el transistor, cambie el componente o disminuya el "
                   "requerimiento de potencia\n\n Condenado por los pajaros \nde su conciencia,\n libero "
                   "remordimientos\n abriendo la jaula \nde su cabeza..."),
    QStringLiteral(" Amps \nIf the same one is superior to the one that supports the transistor, change the component "
                   "or diminish the requirement of power\n\nCondemned for the birds of your conscience,\nliberate "
                   "remorses opening up\nthe cage of your head...")};
// Each of the two lines is prefixed with 33 spaces built by QString(33, ' '), so both labels start
// in the same column; the line break inside the first literal splits them.
const Texto Label28Inicio{QString(33, QLatin1Char(' ')) + QStringLiteral("Potencia   (W)\n") +
                              QString(33, QLatin1Char(' ')) + QStringLiteral("Impedancia  (ohm)"),
                          QString(33, QLatin1Char(' ')) + QStringLiteral("Power   (W)\n") +
                              QString(33, QLatin1Char(' ')) + QStringLiteral("Impedance  (ohm)")};

using disenos::piezas::igual;

// Rows built with igual take a single string instead of a Spanish/English pair. Each formula line
// is followed by a short line ending in "= ". The array size must match the extern declaration of
// 13, or the two declarations conflict and the code does not compile.
const Texto PanelRb1[13] = {
    {"Criterios y Formulas : ", "Approaches and Formulate :  "},
    {"                       El programa realizara los siguientes Cálculos:",
     "                      The program carried out the following calculations:"},
    igual("Resistor Rb1 :      Rb1 = S x RL =  "),
    {"Tensión sobre Rb1 :   ERb1 =  Eq(T1) - (Vj + ERes) ( Vj = 0.6 V)",
     "Voltage over Rb1 :   ERb1 =  Eq(T1) - (Vj + ERes) ( Vj = 0.6 V)"},
    igual("                           ERb1 = "),
    {"Corriente de resistor de Rb1(T1), IRb1 :   IRb1 = ERb1 / Rb1",
     "Current in resistor Rb1(T1), IRb1 :   IRb1 = ERb1 / Rb1"},
    igual("                           IRb1 = "),
    {"Cálculo de corriente de base (T1), Ib :   Ib = QIc / B  ( Beta = 100)",
     "Calculation of base current (T1), Ib :   Ib = QIc / B  ( Beta = 100)"},
    igual("                           Ib =  "),
    {"Cálculo de corriente en Rb2, IRb2 :  IRb2 = IRb1 - Ib", "Current calculation in  Rb2, IRb2 :  IRb2 = IRb1 - Ib"},
    igual("                            IRb2 =  "),
    {"Resistor de base, Rb2 :   Rb2 = (Vj +ERes) /  IRb2 ", "Base resistor , Rb2 :   Rb2 = (Vj +ERes) /  IRb2 "},
    igual("                             Rb2 =  "),
};

// Same layout as PanelRb1, but here the last two igual rows before the closing pair state formulas
// (RLac and Vg) rather than results; the declared size of 14 must match the header.
const Texto PanelRed[14] = {
    {"Criterios y Formulas : ", "Approaches and Formulate : "},
    {"                      Impedancia de entrada:", "                      Entrance Impedance:"},
    igual("                            Zin = Rb2 // B x r'e(T1) // (Rb1b /Vg)"),
    igual("                            Zin = "),
    {"                      Resistor en serie con la entrada :", "                      Resistor in the  entrance :"},
    igual("                      Rs =  Zin = "),
    {"                      Impedancia total,(Z):", "                      Impedance total,(Z):"},
    igual("                      Z = Zin + Rs = "),
    {"                      Cálculo de señal de entrada: ", "                      Calculation of  entrance sign: "},
    igual("                      Vg(T1) = RLac / (Res + r' e)"),
    igual("                      RLac = RLa // B(T2) x  B(T3) x Rlw , (B = 20)"),
    igual("                      Vg = "),
    {"   La  señal  necesaria sin considerar Rs, es:  Vin = Eopp / Vg",
     "  The necessary sign without considering Rs, is:  Vin = Eopp / Vg"},
    igual("                       Es = "),
};
// The leading spaces separate this text from the number printed before it. The English wording is
// "gain", not a literal translation of "veces".
const Texto Veces{"  veces", "  gain"};
const Texto VoltsPicoPico{" Volts pico-pico", " Volts peak-peak"};
} // namespace textos

namespace rotulos {
const Texto TituloVentana{"  Amplificador de Potencia Clase B Mejorado", "  Power Amplifier Class B Darlington"};
// A plain char pointer rather than a Texto, so the same single string serves both languages;
// ArchivoGuia below is built the same way.
const char* const CaptionDiseno = "Clase B Complementaria";
// Each language carries its own description and pattern, separated by '|'. The patterns themselves
// differ between the languages (*.CBC against *.CBD).
const Texto Filtro{"Clase B Compuesto (*.CBC)|*.CBC", "Class B Darlington (*.CBD)|*.CBD"};
const char* const ArchivoGuia = "lc7.Lab";
// Each language is a single string made of many adjacent literals. Embedded single line breaks end
// lines, and double line breaks separate the question-and-answer paragraphs.
const Texto AyudaCaja{
    "     Amplificador Clase B (Darlington)\n"
    " Que hay para ver..?\n"
    " El circuito Clase B Simple es apto para  \n"
    " diseños hasta 10 Watt; para  un  \n"
    " requerimiento mayor conviene este circuito, cuyos transistores de salida son pares Darlington: su ganancia "
    "de corriente (Beta de Q2 por Beta de Q4) permite que el driver Q1 entregue poca corriente aun con cargas de "
    "pocos ohms.\n\n"
    " Cuanta potencia mas se puede pedir..?\n"
    " Depende del transistor de salida elegido (su Ic(máx), su Vce(sat) y su disipación), de la carga RLw y de la "
    "estabilidad del circuito frente a la temperatura y a las condiciones de trabajo.\n\n"
    " Por que importa la estabilidad..?\n"
    " Un pequeño cambio de la corriente de reposo de Q1 cambia las tensiones de su rama de colector; unos pocos "
    "milivolts mas de polarización base emisor en Q2 y Q3 elevan la corriente por encima de la Icmáx del fabricante "
    "y la cápsula se recalienta. Por eso el preset Rd (o su circuito sustituto) y los diodos fijan esa tensión.\n\n"
    " En la practica no conviene superar los 50 W eficaces (r.m.s.).",
    "       Amplifier Clase B (Darlington) \n"
    " That it is necessary to see..? \n"
    " The simple class B circuit suits designs up to 10 W; for a larger requirement this circuit is better: its "
    "output transistors are Darlington pairs, whose current gain (Beta of Q2 times Beta of Q4) lets the driver Q1 "
    "give little current even into loads of a few ohms.\n\n"
    " How much more power may one ask..?\n"
    " It depends on the output transistor chosen (its Ic(max), its Vce(sat) and its dissipation), on the load RLw "
    "and on the stability of the circuit against temperature and operating conditions.\n\n"
    " Why does stability matter..?\n"
    " A small change of the quiescent current of Q1 changes the voltages of its collector branch; a few millivolts "
    "more of base-emitter bias on Q2 and Q3 raise the current beyond the maker's Ic(max) and the case overheats. "
    "That is why the preset Rd (or its substitute circuit) and the diodes set that voltage.\n\n"
    " In practice do not exceed 50 W r.m.s."};
} // namespace rotulos

// Returns the same table object on every call; callers hold a reference into it and must not
// expect a fresh copy.
const disenos::Tabla<Control>& tabla() {
    using C = Control;
    using T = disenos::LineaArchivo::Tipo;
    namespace t = textos;
    // As a function-local static, the table is constructed on the first call only, and C++ makes
    // that first initialization thread-safe. The designated initializers must appear in the member
    // declaration order of the row type, so a field added to a row has to go in that order. Across
    // the rows that set .linea, the values run from 1 to 30 with no gaps or repeats. Text5, Text6,
    // Text7 and Text10 are the only rows marked CajaTardia; the labels that carry a line are
    // marked RotuloVisible.
    static const disenos::Tabla<Control> tb({
        {.control = C::Text1, .nombre = "Text1", .alias = "Po", .inicio = "10", .sobre = t::Sobre1, .linea = 1},
        {.control = C::Text2, .nombre = "Text2", .alias = "RLw", .inicio = "8", .sobre = claseb::textos::SobreCarga,
         .linea = 2},
        {.control = C::Text3, .nombre = "Text3", .alias = "RLb", .inicio = "RLb", .visible = false, .sobre = t::Sobre3,
         .linea = 3},
        {.control = C::Text4, .nombre = "Text4", .alias = "RLa", .inicio = "RLa", .visible = false, .sobre = t::Sobre4,
         .linea = 4},
        {.control = C::Text5, .nombre = "Text5", .alias = "Ibias", .inicio = "3", .visible = false, .sobre = t::Sobre5,
         .linea = 5, .tipoLinea = T::CajaTardia},
        {.control = C::Text6, .nombre = "Text6", .alias = "Rb1a", .inicio = "Rb1a", .visible = false,
         .sobre = t::Sobre6, .linea = 6, .tipoLinea = T::CajaTardia},
        {.control = C::Text7, .nombre = "Text7", .alias = "Rb1b", .inicio = "Rb1b", .visible = false,
         .sobre = t::Sobre7, .linea = 7, .tipoLinea = T::CajaTardia},
        {.control = C::Text8, .nombre = "Text8", .alias = "Rb2", .inicio = "Rb2", .visible = false, .sobre = t::Sobre8,
         .linea = 8},
        {.control = C::Text9, .nombre = "Text9", .alias = "Rs", .inicio = "Rs", .visible = false, .sobre = t::Sobre9,
         .linea = 9},
        {.control = C::Text10, .nombre = "Text10", .alias = "Es", .inicio = "36", .visible = false,
         .sobre = t::Sobre10, .linea = 10, .tipoLinea = T::CajaTardia},
        {.control = C::Text11, .nombre = "Text11", .alias = "Ic(max)", .inicio = "", .visible = false},
        {.control = C::Text12, .nombre = "Text12", .alias = "Vce(sat)", .inicio = "", .visible = false},
        {.control = C::Text13, .nombre = "Text13", .alias = "IPico", .inicio = "  QIc", .visible = false,
         .habilitada = false, .linea = 11},
        {.control = C::Text22, .nombre = "Text22", .visible = false},
        {.control = C::Text23, .nombre = "Text23", .visible = false},
        {.control = C::Label1, .nombre = "Label1", .linea = 12, .tipoLinea = T::RotuloVisible},
        {.control = C::Label2, .nombre = "Label2", .visible = false, .linea = 13, .tipoLinea = T::RotuloVisible,
         .lugar = lugar::label2},
        {.control = C::Label3, .nombre = "Label3", .inicio = "Q1", .linea = 14, .tipoLinea = T::RotuloVisible},
        {.control = C::Label4, .nombre = "Label4", .visible = false, .linea = 15, .tipoLinea = T::RotuloVisible},
        {.control = C::Label5, .nombre = "Label5", .visible = false, .linea = 16, .tipoLinea = T::RotuloVisible},
        {.control = C::Label6, .nombre = "Label6", .visible = false, .linea = 17, .tipoLinea = T::RotuloVisible},
        {.control = C::Label7, .nombre = "Label7", .visible = false, .linea = 18, .tipoLinea = T::RotuloVisible},
        {.control = C::Label8, .nombre = "Label8", .visible = false, .linea = 19, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::porInicio<lugar::kLabel8>},
        {.control = C::Label9, .nombre = "Label9", .visible = false, .linea = 20, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::porInicio<lugar::kLabel9>},
        {.control = C::Label10, .nombre = "Label10", .visible = false, .linea = 21, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::porInicio<lugar::kLabel10>},
        {.control = C::Label11, .nombre = "Label11", .visible = false, .linea = 22, .tipoLinea = T::RotuloVisible},
        {.control = C::Label12, .nombre = "Label12", .visible = false, .linea = 23, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::porInicio<lugar::kLabel12>},
        {.control = C::Label13, .nombre = "Label13", .visible = false, .linea = 24, .tipoLinea = T::RotuloVisible},
        {.control = C::Label14, .nombre = "Label14", .visible = false, .linea = 25, .tipoLinea = T::RotuloVisible},
        {.control = C::Label15, .nombre = "Label15", .inicio = "Re1 470 ohm", .linea = 26,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label16, .nombre = "Label16", .inicio = "Re1 470 ohm", .linea = 27,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label17, .nombre = "Label17", .inicio = "0.47 ohm 2W", .linea = 28,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label18, .nombre = "Label18", .inicio = "0.47 ohm 2W", .linea = 29,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label19, .nombre = "Label19", .inicio = "A"},
        {.control = C::Label20, .nombre = "Label20", .inicio = "B"},
        {.control = C::Label21, .nombre = "Label21", .inicio = "Q2"},
        {.control = C::Label22, .nombre = "Label22", .inicio = "Q3"},
        {.control = C::Label23, .nombre = "Label23", .inicio = "Q4"},
        {.control = C::Label24, .nombre = "Label24", .inicio = "Q5"},
        {.control = C::Label25, .nombre = "Label25", .inicio = "Ps = 4.7 K"},
        {.control = C::Label26, .nombre = "Label26", .visible = false, .linea = 30, .tipoLinea = T::RotuloVisible},
        {.control = C::Label27, .nombre = "Label27", .visible = false},
        {.control = C::Label28, .nombre = "Label28"},
        {.control = C::Label29, .nombre = "Label29"},
        {.control = C::Label30, .nombre = "Label30", .visible = false},
        {.control = C::Shape1, .nombre = "Shape1", .visible = false},
        {.control = C::Image1, .nombre = "Image1"},
        {.control = C::Image3, .nombre = "Image3", .visible = false},
        {.control = C::Image4, .nombre = "Image4", .visible = false},
        {.control = C::image2, .nombre = "image2"},
        {.control = C::Image5, .nombre = "Image5", .visible = false},
        {.control = C::Image6, .nombre = "Image6", .sobre = Texto{" Elaborar informe ", " Make Report"}},
        {.control = C::Image7, .nombre = "Image7", .sobre = disenos::comun::rotulos::ClonarCircuito},
        {.control = C::SSCommand3, .nombre = "SSCommand3", .sobre = disenos::comun::rotulos::Calculadora},
        {.control = C::SSCommand1, .nombre = "SSCommand1", .sobre = Texto{" Ejercicios ", " Exercises"}},
        {.control = C::Image35, .nombre = "Image35", .sobre = Texto{" Ayuda ", " Help"}},
        {.control = C::Image34, .nombre = "Image34", .visible = false,
         .sobre = Texto{" Clic y se va... ", " Click and Go"}},
    });
    // Returning a reference is valid because the static table lives until the program ends.
    return tb;
}

// Builds a new vector from the table on each call, so the result can be modified without touching
// the shared table.
std::vector<disenos::LineaArchivo> lineasArchivo() { return tabla().lineasArchivo(); }

} // namespace form11
