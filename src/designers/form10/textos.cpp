/*
 * Holds the Class B push-pull designer's texts as Spanish/English pairs, and the one table that
 * describes every control of its window. Multi-line texts are either built from line pairs with
 * Texto::lineas or written as literals with their own line breaks. Texts that begin or end with a
 * blank and a unit are fragments that the steps place around a computed value. The table is built
 * once, on first use, and gives each control its name, alias, start text, visibility, entry limit,
 * hover text and design-file line; lineasArchivo then adds five label lines to that list.
 */
#include "designers/form10/textos.h"

#include "platform/estilos.h"

namespace form10 {

namespace mensajes {
// The first pair is the box title and the second is its message, shown with the exclamation icon.
// In the table below, the RLb row uses a least value of 0.00011.
const Mensaje SinBootstrap{{"Sin Bootstrapping", "No Bootstrapping"}, {"Rl1b muy bajo...", "Rlb very low.."},
                           plat::vbExclamation};
} // namespace mensajes

namespace textos {
using L = Texto;

// Step 3 as ten line pairs. The last pair is the prompt to press Enter; the others give the
// Eq(min), Eo(rms) and Eopp formulas that the step describes.
const Texto Paso3 = L::lineas(
    {{"Paso 3 : ", "Step 3 : "},
     {" Formulas y criterios : ", " Formulate and approaches:"},
     {" El programa calcula la tensión Colector - Emisor, (Eq) de el transistor (driver) T1",
      "The program calculates the voltage Collector - Emitter, (Eq) of the transistor (driver) Q1"},
     {" mediante la formula correspondiente a la del", " This formulates corresponding to  the"},
     {" transistor realimentado por tensión, driver,", "  feedback voltage transistor driver,"},
     {" ya vista en practica correspondiente...", "already view in  practices corresponding..."},
     {" Eq (min) = 0,66 x Eopp (Volts de CC)", "Eq (min) = 0,66 x Eopp (Volts of DC)"},
     {"Eo (rms) =  Raiz cuadrada ( Po x RLw)", "Eo (rms) = Square Root (Po x RLw)"},
     {"Eopp = Eo (rms) x 1.41 x 2", " Eopp = Eo (rms) x 1.41 x 2"},
     {"Pulse  Enter para continuar", " Enter to continue"}});
// Step 4 covers the ERl formula, what Ed and Erd stand for, and the advised Ibias range of 2 to 20
// mA. The range is only text here: the Ibias row of the table just replaces values under 1 with 6.
const Texto Paso4 = L::lineas(
    {{"Paso 4: ", "Step 4: "},
     {" El programa calculo ERl mediante la siguiente formula:  ",
      " The program calculate ERl by means of the following  formulates:  "},
     {"   ERl = 0.5 Es - (Ed + Erd)", "   ERl = 0.5 ERes - (Ed + Erd)"},
     {"   Ed = tensión sobre diodo estabilizador D1", "   Ed = voltage over diode stabilizer D1"},
     {"   Erd = tensión sobre preset Rd", "   Erd = voltage over preset Rd"},
     {"Asignaremos a continuacion la corriente Ibias, corriente de colector  del Driver, la cual es conveniente sea "
      "igual a Qic, corriente de reposo de los transistores de salida",
      " We will assign the current Ibias next, current of collector of the Driver, which is convenient is similar to "
      "Qic, quiescent current of the output transistors"},
     {"Valor recomendado : 2 a 20 mA", "Recommended value : 2 to 20 mA"}});
// Steps 5, 6 and the start of 7 share one text, so the request to click Rb1 appears together with
// the RL and Rb1 formulas. The S = 10 stated here matches the suffix of the Rb1 panel.
const Texto Paso5 = L::lineas({{"Paso 5 : ", "Step 5 : "},
                                {"Formula para cálculo de RL :", "Formulate for  calculate of RL :"},
                                {"   RL = ERl / Ibias", "   RL = ERl / Ibias"},
                                {"Paso 6 : ", "Step 6 : "},
                                {"Calcular Rb1 : ", "Calculate Rb1 : "},
                                {"  Rb1 = S x RL(T1)", "  Rb1 = S x RL(T1)"},
                                {"El programa asume una estabilidad S = 10 ", "The programs assumed a stability S = 10 "},
                                {"Paso 7 :", "Step 7 :"},
                                {"Haga CLICK sobre Rb1 para continuar...", "Make CLICK over Rb1 to continue..."}});
// A single-line hint, so it is built straight from the pair rather than through lineas.
const Texto Pulse6{"Pulse Click sobre Rb1b", "Push Click over Rb1b"};

// Hover text of the power box (Text1 in the table), giving Po from Eo(rms) and RLw.
const Texto Sobre1 = L::lineas({{"Formula de cálculo: ", "Formulate: "},
                                 {"    Po = Eo^2(rms) / RLw", "    Po = Eo^2(rms) / RLw"}});
// Hover text of the supply box (Text10).
const Texto Sobre10 = L::lineas({{"Formula utilizada : ", " Formulates used:"},
                                  {" EF(min) = EQ(min x 2 ", "EF(min) = EQ(min) x 2"},
                                  {"Es conveniente colocar unos volts mas para  compensar caidas en Vbe",
                                   "it is convenient to place some volts more,  to compensate voltage Vbe"}});
// Hover text of the Rb1a box (Text6). It is one pair with no line breaks of its own.
const Texto Sobre6{"Se divide a Rb1 para la conexion de 'Cba' que provee la realimentación de Bootstrap, logrando mayor "
                   "Eopp sin deformacion y aumenta la gananciia de tensión de la etapa..",
                   "It is divided at Rb1 for the connection of ' Cba ' that provides the feedback of Bootstrap, "
                   "achieving bigger Eopp without deformation and the gain of voltage of the stage increases.."};
// Unlike the lineas texts, this hover text of the RLb box carries its own line breaks and leading
// blanks inside each literal, so the two languages break at different places.
const Texto Sobre3 = Texto{QStringLiteral("   Al variar los valores de RLa o\n   RLb, por valores normalizados\n   "
                                          "cambia la corriente de la rama,\n   conservando fija la caida de\n   "
                                          "tensión sobre las resistencias \n   pues se varia Rb1 hasta darle un \n"
                                          "   valor igual a la mitad de la fuente."),
                           QStringLiteral("When varying the values of RLa or\n RLb, for normalized values\nit changes "
                                          "the current of the branch, conserving fixed the fall of\nvoltage on the "
                                          "resistors \nbecause when varied Rb1 until giving him a same value halfway "
                                          "the source.")};
// Hover text of the Rs box (Text9): the series resistor and the total input impedance.
const Texto Sobre9 = L::lineas({{"Formula utilizada: ", "Formulates used :"},
                                 {"        Rs = 20 x Zin", "        Rs = 20 x Zin"},
                                 {"Impedancia total de entrada, (Z): ", "Impedance of entrance, (Z): "},
                                 {"         Z = Rs + Zin", "         Z = Rs + Zin"}});
// Hover text of the Vce(sat) box (Text12). It chains Eo peak, Ex, ERes and the peak collector
// current.
const Texto Sobre12 = L::lineas({{"Formulas : ", "Formulate : "},
                                  {"Señal de Rlw pico(Eo)= (Es/2) - Ex", "Sign of Rlw peak(Eo)= (Es/2) - Ex"},
                                  {"Ex = Vce - ERes", "Ex = Vce - ERes"},
                                  {"ERes = Ic(max) x Res", "ERes = Ic(max) x Res"},
                                  {"QIc (pico) = Eo (pico) / RLw", "QIc (peak) = Eo (peak) / RLw"}});

// A fragment: it starts with " V" to complete the unit of the value written before it, and ends
// with a blank before the Eq value that follows.
const Texto AnalisisA2{" V, para ello es necesaria una tensión mínima de Eq de ",
                       " V, for it is necessary a minimum voltage of Eq : "};
// Two lines. The second ends in ": " and is followed by the preset value, then by Preset2.
const Texto Preset1 = L::lineas({{"A la mitad del valor de Rb1 le asignamos un Preset de doble valor  comercial..",
                                   "Halfway the value of Rb1 we assign him a Preset of double commercial value.."},
                                  {"En nuestro caso el preset seria : ", "In our case the preset is: "}});
// Begins with the unit of the value placed just before it.
const Texto Preset2{" KOhms, asigne un valor comercial...", " KOhms, assign a commercial value..."};
// Ends with "Rb1= " so the Rb1 value follows directly. The Spanish version breaks the line and
// indents; the English one stays on one line.
const Texto Rb1a1 = Texto{QStringLiteral("El valor de Rb1a debe ser 3/4 del valor total de Rb1:\n         Rb1= "),
                          QStringLiteral("The value of Rb1a should be 3/4 of the total value of Rb1:          Rb1 =")};
// Opens with the kohm unit of that value, then a line break before the request for a commercial
// value.
const Texto Rb1a2 = Texto{QStringLiteral(" Kohms\n Asigne un valor comercial"),
                          QStringLiteral(" Kohms \n Assigns a commercial value")};
// The recommended value is appended after the trailing blank.
const Texto Rb2Pista = Texto{QStringLiteral(" Coloque un valor comercial a RB2...\nValor recomendado : "),
                             QStringLiteral(" Put a normalized value of RB2...\nRecommended value : ")};
// Gives both bootstrap capacitor formulas. The empty pair leaves a blank line before the
// definition of fo.
const Texto Bootstrap = L::lineas({{"   Cálculo de capacitores Bootstrap: ", "   Capacitor calculation Bootstrap: "},
                                    {"     Cba = 1 / ( 2 ¶ x fo x 0.1 x RLb)", "     Cba = 1 / (2  x fo x 0.1 x RLb)"},
                                    {"     Cbb = 1 / ( 2 ¶ x fo x 0.1 x Rb1a)", "      Cbb = 1 / (2  x fo x 0.1 x Rb1a)"},
                                    {"", ""},
                                    {"       fo = Frecuencia de corte...", "       fo = cut off Frequency..."}});
// Ends with a blank so the calculated RLa can be appended; RLa2 continues after it.
const Texto RLa1 = Texto{QStringLiteral("Coloque un valor comercial a Rla...\n Valor calculado : "),
                         QStringLiteral(" it places a commercial value to Rla...\n Calculated value:")};
// Starts with "  K" as the unit of that value, then explains the Rb1b preset after a line break.
const Texto RLa2 = Texto{
    QStringLiteral("  K\n El  ajuste de el Preset (Rb1b) posibilita dividir la  fuente de alimentacion  a la mitad en el "
                   "punto de union de los resistores de emisores de salida."),
    QStringLiteral(" K \n The adjustment of the Preset (Rb1b)  facilitates to divide the feeding source in half in the "
                   "point of union of the resistor of  Emitter.")};
// Two lines asking for the transistor's Ic(max).
const Texto Label28Rs = L::lineas({{" Coloque valor de", " It places value of"},
                                    {"Ic(max) del manual...", "Ic(max) of the manual..."}});
// Starts with the unit of the peak current written before it, then warns to change the component
// or lower the power.
const Texto Pico2 = Texto{
    QStringLiteral("  Amper\n Si la misma es superior a la que soporta el transistor, cambie el componente o disminuya el "
                   "requerimiento de potencia\n\n La solución a los problemas\n ecológicos es la\nextinción de la "
                   "especie que\nlos causa..."),
    QStringLiteral(" Amps \nIf the same one is superior to the one that supports the transistor, change the component "
                   "or diminish the requirement of power\n\nCondemned for the birds of your conscience,\nliberate "
                   "remorses opening up\nthe cage of your head...")};
// Column headings built by padding: 33 blanks, the power heading, then a gap sized per language so
// the impedance heading starts at the same column. Spanish "Potencia   (W)" is 14 characters and
// 33 + 14 + 42 = 89; English "Power   (W)" is 11 and 33 + 11 + 45 = 89. Rewording either heading
// needs its gap changed to keep column 89.
const Texto Label28Inicio{QString(33, QLatin1Char(' ')) + QStringLiteral("Potencia   (W)") +
                              QString(42, QLatin1Char(' ')) + QStringLiteral("Impedancia  (ohm)"),
                          QString(33, QLatin1Char(' ')) + QStringLiteral("Power   (W)") + QString(45, QLatin1Char(' ')) +
                              QStringLiteral("Impedance  (ohm)")};

// The size is fixed at 15: with fewer initializers the last entries are default-constructed, and
// with more the code does not compile. Entries 0 and 2 are empty spacer lines. Entries 4, 6, 8,
// 10, 12 and 14, the ones ending in "= ", are those a computed value is written after.
const Texto PanelRb1[15] = {
    {"", ""},
    {"         Criterios y Formulas : ", "        Approaches and Formulate : "},
    {"", ""},
    {"    El programa realizara los siguientes cálculos:", "    The program carried out the following calculations:"},
    {"    Resistor Rb1 : Rb1 = S x RL =  ", "    Resistor Rb1 : Rb1 = S x RL =  "},
    {"    Tensión sobre Rb1 :   ERb1= Eq(Q1) - Vj, (asume Vj = 0.6 V)",
     "    Voltage over Rb1 :   ERb1= Eq(T1) - Vj, (it assumes  Vj = 0.6 V)"},
    {"    ERb1= ", "    ERb1= "},
    {"    Corriente de resistor de Rb1(Q1), IRb1 :  IRb1 = ERb1 / Rb1",
     "    Current in resistor  Rb1(Q1), IRb1 :  IRb1 = ERb1 / Rb1"},
    {"    IRb1 = ", "   IRb1 = "},
    {"    Cálculo de corriente de base (Q1), Ib :   Ib = QIc / B  ( Beta = 100)",
     "    Calculation of base current  (Q1), Ib :   Ib = QIc / B  ( Beta = 100)"},
    {"    Ib =  ", "    Ib =  "},
    {"    Cálculo de corriente en Rb2, IRb2 :  IRb2 = IRb1 - Ib",
     "    Current calculation in  Rb2, IRb2 :  IRb2 = IRb1 - Ib"},
    {"    IRb2 =  ", "    IRb2 =  "},
    {"    Resistor de base, Rb2 :   Rb2 = Vj / IRb2 ", "    Base resistor, Rb2 :   Rb2 = Vj / IRb2 "},
    {"    Rb2 =  ", "    Rb2 =  "},
};
// Follows the Rb1 value written after entry 4, giving its unit and the S assumed.
const Texto PanelRb1Sufijo5{" Kohms, (asume S=10)", " Kohms, (it assumes  S=10)"};

namespace {
// Prefixes 22 blanks to indent the main panel's lines. fromUtf8 decodes the literal as UTF-8,
// which the accented Spanish words need.
QString b22(const char* t) { return QString(22, QLatin1Char(' ')) + QString::fromUtf8(t); }
// The same indented text for both languages, for formula lines that need no translation.
Texto igual22(const char* t) { return {b22(t), b22(t)}; }
} // namespace

// Element i is panel line i + 2. Values go after elements 3, 5, 7, 11 and 13, which are "Zin = ",
// "Rs = 20 x Zin = ", "Z = Zin + Rs = ", "Vg = " and "Es = ". The last element is padded by hand
// with 23 blanks instead of the 22 from b22.
const Texto PanelPrincipal[14] = {
    {"      Criterios y Formulas : ", "      Approaches and Formulate : "},
    {b22("Impedancia de entrada:"), b22("Entrance Impedance :")},
    igual22("Zin = Rb2 // B x r'e(T1) // Rb1b                       "),
    igual22("Zin = "),
    {b22("Resistor en serie con la entrada :"), b22("Resistor in the  entrance :")},
    igual22("Rs = 20 x Zin = "),
    {b22("Impedancia total,(Z):"), b22("Impedance total,(Z):")},
    igual22("Z = Zin + Rs = "),
    {b22("Cálculo de señal de entrada: "), b22("Calculation of  entrance sign: ")},
    igual22("Vg(T1) = RLac / r' e"),
    igual22("RLac = RL // B(T2) x  Rlw "),
    igual22("Vg = "),
    {"   La  señal  necesaria sin considerar Rs, es:  Vin = Eopp / Vg",
     "   The necessary sign without considering Rs, is:  Vin = Eopp / Vg"},
    {QString(23, QLatin1Char(' ')) + QStringLiteral("Es = "), QString(23, QLatin1Char(' ')) + QStringLiteral("Es = ")},
};
} // namespace textos

namespace rotulos {
// Window title in both languages.
const Texto TituloVentana{"  Amplificador de Potencia Clase B", "  Power Amplifier Class B"};
// A single-language caption, kept as a plain C string rather than a Texto.
const char* const CaptionDiseno = "Amplificador Clase B";
// Each text is a description and a pattern separated by "|". Only the description is translated;
// both keep the *.CBS pattern.
const Texto Filtro{"Clase B Simple (*.CBS)|*.CBS", "Class B Simple (*.CBS)|*.CBS"};
// A file name, the same in both languages.
const char* const ArchivoGuia = "Emisor común realimentado por corriente.Lab";
// The help text for the Text22/Text23 boxes, which the table starts hidden. Each language is one
// literal joined from adjacent pieces, with "\n\n" between paragraphs.
const Texto AyudaCaja{
    "Amplificador Clase B\nSimple\nQue hay para hacer...?\n\n"
    "Este programa le permite diseñar el circuito en pantalla cuantas veces quiera, para optimizar los resultados "
    "según la potencia y la carga requeridas.\n\n"
    "La teoría del funcionamiento en clase B queda a cargo de la bibliografía.\n\n"
    "En las etapas de clase A la corriente de reposo QIc del driver y de los transistores de salida es siempre la "
    "máxima, aun sin señal del generador.\n\n"
    "Aquí el driver Q1 trabaja en clase A y los transistores de salida Q2-Q3 en clase B: sin señal su corriente de "
    "reposo es mínima (la justa para evitar la distorsión por cruce) y se elige igual a la del driver. La corriente "
    "máxima de salida Ic circula cuando la señal del generador entrega la potencia eficaz pedida.",
    "Amplifier Class B Simple \nThat it is necessary to make...? \n\n"
    "This program lets you design the circuit on the screen as many times as you wish, to optimise the results for "
    "the required power and load.\n\n"
    "The theory of class B operation is left to the literature.\n\n"
    "In the class A stages the quiescent current QIc of the driver and of the output transistors is always the "
    "maximum, even without generator signal.\n\n"
    "Here the driver Q1 works in class A and the output transistors Q2-Q3 in class B: without signal their quiescent "
    "current is minimal (just enough to avoid crossover distortion) and is chosen equal to the driver's. The maximum "
    "output current Ic flows when the generator signal gives the required r.m.s. power."};
} // namespace rotulos

namespace {
// Leaving the box, a value below the least becomes `reemplazo`; the box
// shows the value taken in full form.
disenos::Limite fijo(double minimo, double reemplazo) {
    // Fields are given in declaration order, as designated initializers require; the fields left
    // out take their defaults.
    return {.minimo = minimo, .reemplazo = reemplazo, .escribeSiempre = true};
}
// The same with a replacement the step works out from the design (Rb1,
// the recommended Rb2, RL, the advised Rs), rounded to four decimals.
disenos::Limite calculado(double minimo) {
    // No reemplazo is set, so it keeps its default. The flag marks that the replacement comes from
    // the step instead.
    return {.minimo = minimo, .escribeSiempre = true, .reemplazoCalculado = true};
}
} // namespace

// Returns a function-local static, so the table is built once, on the first call; C++ makes that
// initialization safe across threads, and every caller shares the same object.
const disenos::Tabla<Control>& tabla() {
    using C = Control;
    using T = disenos::LineaArchivo::Tipo;
    namespace t = textos;
    // Each row names its fields in the order the row type declares them, and omitted fields take
    // defaults. The linea values 1 to 23 are positions in the design file: Text1 to Text13 take 1
    // to 13, then Label4, Label1, Label2, Label3 and Label5 to Label10 take 14 to 23. Rows such as
    // Text22, Text23 or the images get no linea here. An inicio such as "RLb" or "Rb1a" is the
    // placeholder shown before a value is set.
    static const disenos::Tabla<Control> tb({
        {.control = C::Text1, .nombre = "Text1", .alias = "Po", .inicio = "4", .limite = fijo(1, 4), .sobre = t::Sobre1,
         .linea = 1},
        {.control = C::Text2, .nombre = "Text2", .alias = "RLw", .inicio = "8", .limite = fijo(1, 8),
         .sobre = claseb::textos::SobreCarga, .linea = 2},
        {.control = C::Text3, .nombre = "Text3", .alias = "RLb", .inicio = "RLb", .visible = false,
         .habilitada = false, .limite = calculado(0.00011), .sobre = t::Sobre3, .linea = 3},
        {.control = C::Text4, .nombre = "Text4", .alias = "RLa", .inicio = "RLa", .visible = false,
         .habilitada = false, .sobre = t::Sobre4, .linea = 4},
        {.control = C::Text5, .nombre = "Text5", .alias = "Ibias", .inicio = "6", .visible = false,
         .limite = fijo(1, 6), .sobre = t::Sobre5, .linea = 5},
        {.control = C::Text6, .nombre = "Text6", .alias = "Rb1a", .inicio = "Rb1a", .visible = false,
         .limite = calculado(1), .sobre = t::Sobre6, .linea = 6},
        {.control = C::Text7, .nombre = "Text7", .alias = "Rb1b", .inicio = "Rb1b", .visible = false,
         .limite = calculado(1), .sobre = t::Sobre7, .linea = 7},
        {.control = C::Text8, .nombre = "Text8", .alias = "Rb2", .inicio = "Rb2", .visible = false,
         .habilitada = false, .limite = calculado(1), .sobre = t::Sobre8, .linea = 8},
        {.control = C::Text9, .nombre = "Text9", .alias = "Rs", .inicio = "", .visible = false, .limite = calculado(1),
         .sobre = t::Sobre9, .linea = 9},
        {.control = C::Text10, .nombre = "Text10", .alias = "Es", .inicio = "24", .visible = false,
         .limite = fijo(1, 24), .sobre = t::Sobre10, .linea = 10},
        {.control = C::Text11, .nombre = "Text11", .alias = "Ic(max)", .inicio = "", .visible = false, .linea = 11},
        {.control = C::Text12, .nombre = "Text12", .alias = "Vce(sat)", .inicio = "", .visible = false,
         .sobre = t::Sobre12, .linea = 12},
        {.control = C::Text13, .nombre = "Text13", .alias = "QIc", .inicio = "  QIc", .visible = false,
         .habilitada = false, .linea = 13},
        {.control = C::Text22, .nombre = "Text22", .visible = false},
        {.control = C::Text23, .nombre = "Text23", .visible = false},
        {.control = C::Label4, .nombre = "Label4", .visible = false, .linea = 14, .tipoLinea = T::RotuloVisible},
        {.control = C::Label1, .nombre = "Label1", .linea = 15, .tipoLinea = T::RotuloVisible},
        {.control = C::Label2, .nombre = "Label2", .linea = 16, .tipoLinea = T::RotuloVisible,
         .lugar = lugar::label2},
        {.control = C::Label3, .nombre = "Label3", .visible = false, .linea = 17, .tipoLinea = T::RotuloVisible},
        {.control = C::Label5, .nombre = "Label5", .visible = false, .linea = 18, .tipoLinea = T::RotuloVisible},
        {.control = C::Label6, .nombre = "Label6", .visible = false, .linea = 19, .tipoLinea = T::RotuloVisible},
        {.control = C::Label7, .nombre = "Label7", .visible = false, .linea = 20, .tipoLinea = T::RotuloVisible},
        {.control = C::Label8, .nombre = "Label8", .visible = false, .linea = 21, .tipoLinea = T::RotuloVisible,
         .lugar = lugar::label8},
        {.control = C::Label9, .nombre = "Label9", .visible = false, .linea = 22, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::porInicio<lugar::kLabel9>},
        {.control = C::Label10, .nombre = "Label10", .visible = false, .linea = 23, .tipoLinea = T::RotuloVisible,
         .lugar = disenos::porInicio<lugar::kLabel10>},
        {.control = C::Label11, .nombre = "Label11", .visible = false},
        {.control = C::Label12, .nombre = "Label12", .visible = false},
        {.control = C::Label13, .nombre = "Label13", .visible = false},
        {.control = C::Label14, .nombre = "Label14", .inicio = "0.47 ohm 2W", .visible = false},
        {.control = C::Label15, .nombre = "Label15", .inicio = "0.47 ohm 2W", .visible = false},
        {.control = C::Label28, .nombre = "Label28"},
        {.control = C::SSPanel2, .nombre = "SSPanel2", .visible = false},
        {.control = C::Command1, .nombre = "Command1", .inicio = "Click", .visible = false},
        {.control = C::Shape1, .nombre = "Shape1", .visible = false},
        {.control = C::Image1, .nombre = "Image1"},
        {.control = C::Image5, .nombre = "Image5", .sobre = Texto{" Hacer Informe ", " Make Report"}},
        {.control = C::Image3, .nombre = "Image3", .sobre = Texto{" Clonar circuito ", " Clon Circuit"}},
        {.control = C::Image4, .nombre = "Image4", .visible = false,
         .sobre = Texto{" Clonar circuito ", " Circuit Clon"}},
        {.control = C::SSCommand3, .nombre = "SSCommand3", .sobre = Texto{" calculadora ", " Calculator"}},
        {.control = C::SSCommand1, .nombre = "SSCommand1", .sobre = Texto{" Ejercicios ", " Exercises"}},
        {.control = C::Image35, .nombre = "Image35", .sobre = Texto{" Ayuda ", " Help"}},
        {.control = C::Image34, .nombre = "Image34", .visible = false,
         .sobre = Texto{" Clic y se va... ", " Click and Go.."}},
    });
    return tb;
}

// The file's 28 lines are the table's 23 followed by five more for Label1 to Label5. Those five
// labels are therefore written twice: first as visible captions, then as plain labels.
std::vector<disenos::LineaArchivo> lineasArchivo() {
    using C = Control;
    using T = disenos::LineaArchivo::Tipo;
    auto l = tabla().lineasArchivo();
    for (C c : {C::Label1, C::Label2, C::Label3, C::Label4, C::Label5}) l.push_back(disenos::LineaArchivo::de(c, T::Rotulo));
    return l;
}

} // namespace form10
