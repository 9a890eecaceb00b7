/*
 * Holds the simple differential-pair designer's fixed texts, each a Spanish and English pair, and
 * builds the window's control table. The pop-up messages pair a text, a title and a plat icon; the
 * hints, formula balloons, captions and icon captions are plain pairs that the steps and the
 * window pick by language. tabla() builds the control table once and hands every caller that same
 * table. Each design box's starting text and clamp come from the box table through fila(Caja), so
 * this file only supplies names, visibility, enabled state, hover text and saved-file line.
 */
#include "designers/form3/textos.h"

#include "platform/estilos.h"

namespace form3 {

namespace {
using disenos::piezas::blancos;
using disenos::piezas::u;

// The title of the 40 % message. The anonymous namespace keeps it private to this file, where only
// Cuarenta uses it.
const Texto kCuarentaTitulo{"Crierio de estabilidad...", "Approach of stability..."};
} // namespace

namespace mensajes {
// The 40 % rule on the quiescent current, the check the chain runs when Enter is pressed in the
// Qic box (Text9). It uses the critical icon, like EcMax and BajoMinimo; the other messages use
// the exclamation icon.
const Mensaje Cuarenta{{"La corriente de reposo no debe superar el 40 % de la máxima que soporta el transistor.",
                        "The quiescent current should not overcome 40% of the maxim that supports the transistor."},
                       kCuarentaTitulo,
                       plat::vbCritical};
// Each Mensaje is built as {text, title, icon}, and each of the first two is a Spanish/English
// pair.
const Mensaje Reinicio{{"El diseño se reiniciara...", "The design was restarted..."},
                       {"Ha colocado datos inesperados...", "you has placed unexpected data..."},
                       plat::vbExclamation};
// Written only in Spanish: shown so in both languages.
const Mensaje Estabilidad{{"El amplificador NO cumplira los requerimientos de estabilidad...",
                           "El amplificador NO cumplira los requerimientos de estabilidad..."},
                          {"Eleve la Fuente de Alimentación...", "Eleve la Fuente de Alimentación..."},
                          plat::vbExclamation};
// Its text tells the student what to raise or lower: Qic first, then the source voltage or Res.
// Its title says why: Qic cannot drive the load RLw.
const Mensaje CorrienteInsuficiente{{"Primero suba Qic, luego la tensión de fuente o disminuya Res...",
                                     "First Qic ascends, then the source voltage or diminish Res..."},
                                    {"Qic es insuficiente para manejar RLw...", "Qic is insufficient to manage RLw..."},
                                    plat::vbExclamation};
// Asks for a larger resistor. Its title gives the rule that the voltage across ERL must be half of
// Eopp.
const Mensaje ErlBajo{{"Debe colocar una resistencia de superior valor...", " Should place a resistor of superior value..."},
                      {"La tensión en ERL debe ser 1/2 de Eopp.", "The voltage in ERL must be 1/2 of Eopp."},
                      plat::vbExclamation};
// The collector-emitter voltage must stay below the transistor's maximum (the Ec max box, Text2).
const Mensaje EcMax{{"La tensión Colector Emisor no debe supera la máxima que soporta el transistor.",
                     "The voltage Collector Emitter should not  the maxim that supports the transistor."},
                    {"Critério de diseño...", "Approach of design..."},
                    plat::vbCritical};
// The source voltage is below the minimum. Its title says Eq cannot handle the output swing Eopp.
const Mensaje BajoMinimo{{"La tensión de fuente debe superar a la mínima...",
                          "The source voltage should overcome to the minimum ..."},
                         {"Eq no es suficiente para manejar Eopp...", "Eq is not enough to manage Eopp..."},
                         plat::vbCritical};
} // namespace mensajes

namespace textos {
// Plain text pairs for the instruction line and the explanation panel, with no title or icon.
const Texto Predeterminados{"Enter, valores predeterminados..", "Enter, default value.."};
const Texto ValorEnKohms{"Colocar valor en Kohms... ", "Put value in Kohms..."};
// The hover variant of ValorEnKohms. The Spanish text differs only by the trailing space; the
// English wording differs.
const Texto ValorEnKohmsSobre{"Colocar valor en Kohms...", "Value in KOHMS..."};
// The Spanish half repeats Predeterminados, while the English half speaks of the white
// specification boxes.
const Texto EsSobre{"Enter, valores predeterminados..", "Specifications textbox in WHITE color"};
const Texto SeguirFlujo{"   Pulse Tab ó Enter para seguir flujo de diseño. ", "Presses Tab or Enter to follow design flow. "};
const Texto ColocarComercial{" Coloque valor comercial...", " put normalized resistor..."};
// ResValor1 and ResValor2 read as the two halves of one sentence, with the resistor value between
// them.
const Texto ResValor1{"El valor  es:", "The  value is: "};
const Texto ResValor2{" K  Coloque valor comercial", "K  Put normalized resistor"};
const Texto EsMinima1{"Es mínima = ", "Source (min) = "};
const Texto TensionMinima{"tensión mínima:", "Voltage min.:"};
// FuenteMinima1 and FuenteMinima2 frame the minimum source voltage the same way. Only the Spanish
// halves carry the blancos padding (36 here, 44 in the hover pair below), which lines up the
// sentence after the number on the panel.
const Texto FuenteMinima1{"Tensión mínima de fuente:  ", "Minimum source:  "};
const Texto FuenteMinima2{u("   Volts,") + blancos(36) + u("Coloque disponible... "), u("   V,  Place available ..")};
const Texto FuenteMinimaSobre1{"Tensión mínima de fuente:  ", " Minimum  source: "};
const Texto FuenteMinimaSobre2{u(" Volts,") + blancos(44) + u("Coloque disponible... "), u(" V, Place available... ")};
// The explanation panel's resting sentence. ReposoCircuito, the variant for the finished picture,
// differs only in its English half, which is the textoReposo(circuito) choice.
const Texto Reposo{" Mueva el Mouse sobre las especificaciones y encontrara ayuda...",
                   " Move the Mouse over especifications and can you see help..."};
const Texto ReposoCircuito{" Mueva el Mouse sobre las especificaciones y encontrara ayuda...",
                           " Move the Mouse over especifications to see help..."};
// Both halves start with the same 62-character padding, so the note sits in the same place in
// either language.
const Texto NotaDidactica{blancos(62) + u("Ejemplo de caracter didactico,  no apto para diseño..."),
                          blancos(62) + u("Example of didactic character, not capable for design.")};
} // namespace textos

namespace formulas {
// Each Texto::lineas entry is one line of the formula balloon as a Spanish/English pair, and the
// padding stacks numerator, bar and denominator into a fraction. The shown rule is r'e = 25 mV /
// Qic; for Qic = 1 mA this gives r'e = 25 ohms.
const Texto re = Texto::lineas({
    {u("  La resistencia de juntura  r'e  en") + blancos(12) + u("Base-Emisor se obtiene de la") + blancos(14) +
         u("formula : "),
     u("  The resistance dynamic of juncture r'e in Base-Emitter is obtained of with this formulates:")},
    {blancos(25) + u("25 mV"), blancos(25) + u("25 mV")},
    {blancos(14) + u("r'e = ------------"), blancos(12) + u("r'e = ------------")},
    {blancos(26) + u("Qic"), blancos(29) + u("Qic ")},
});
// The minimum emitter bias for the chosen drift: ERes = (Tamb - 25) x dVbe x 100 / dQic. For
// example, Tamb = 45 °C, dVbe = 0.0025 V and dQic = 10 % give 20 x 0.0025 x 100 / 10 = 0.5 V.
const Texto ERes = Texto::lineas({
    {"La tensión mínima de fuente se obtiene mediante la siguiente formula: ",
     "The minimum voltage of source is obtained by this formulates:"},
    {blancos(16) + u("(Tamb. - 25°) x (dVbe) x100 "), blancos(16) + u("(Tamb. - 25°) x (dVbe) x100 ")},
    {"ERes =  --------------------------------------", "ERes = --------------------------------------"},
    {blancos(30) + u("(dQic)"), blancos(30) + u("(dQic)")},
});
// Res = Ebias / (2 x Qic), the 2 because both transistors share Res. With ERes = 0.5 V, Ebias =
// 0.5 + 1 = 1.5 V, and Qic = 1 mA, this gives 1.5 / 0.002 = 750 ohms. The last line is padded by
// 81 so that it falls below the fraction.
const Texto Res = Texto::lineas({
    {"Formula para Res : ", "Calculations for Res : "},
    {blancos(21) + u("Ebias"), blancos(21) + u("Ebias")},
    {blancos(6) + u("Res = --------------"), blancos(6) + u("Res = --------------")},
    {blancos(22) + u("2 x Qic"), blancos(22) + u("2 x Qic")},
    {blancos(81) + u("Ebias = Eres + 1"), blancos(81) + u("Ebias = Eres + 1")},
});
// The empty pair is a blank line between the two formulas. For example, Vg = 10 and r'e = 25 ohms
// give RLac = 625 ohms; with RLw = 10 k this gives RL = 10000 x 625 / 9375, about 667 ohms. RLw
// must be larger than RLac or the denominator is zero or negative.
const Texto RL = Texto::lineas({
    {"  Las formulas utilizadas son:", "Calculations used : "},
    {blancos(5) + u("RLac = Vg x 2.5 x r'e "), blancos(5) + u("RLac = Vg x 2.5 x r'e ")},
    {"", ""},
    {blancos(13) + u("RLw x RLac"), blancos(13) + u("RLw x RLac")},
    {blancos(5) + u("Rl = ------------------"), blancos(5) + u("Rl = ------------------")},
    {blancos(14) + u("RLw - RLac"), blancos(14) + u("RLw - RLac")},
});
// For example, Eopp = 8 V gives EQ(min) = 9 V, and with ERl = 4 V this gives Es(min) = 13 V.
const Texto Es = Texto::lineas({
    {"  Las formulas utilizadas son:", "  Formulate them used they are:"},
    {"", ""},
    {blancos(5) + u("EQ(min) = 1 + Eopp"), blancos(5) + u("EQ(min) = 1 + Eopp")},
    {"", ""},
    {blancos(5) + u("Es(min) = EQ(min) + ERl"), blancos(5) + u("Es(min) = EQ(min) + ERl")},
});
} // namespace formulas

namespace rotulos {
// Window and file captions. CaptionDiseno and the guide file names are single strings, not pairs,
// so they do not change with the language.
const Texto TituloVentana{"  Diferencial Simple", "  Long Tail Pairs  -  Differential Amplifier"};
const char* const CaptionDiseno = "Diferencial Simple";
// The file dialog filter: each language saves and opens under its own extension, so a design saved
// in one language is filtered out of the other language's dialog.
const Texto Filtro{"Circuito Diferencial Simple (*.CDS)|*.CDS", "Long Tail Pair (*.LTP)|*.LTP"};
// The notes guide file, with ArchivoGuiaEn as the English one.
const char* const ArchivoGuia = "difsim.Lab";
const char* const ArchivoGuiaEn = "difsimin.Lab";
// The bilingual name for Label8, the label of the temperature box (Text6). The table row below
// gives that box only the Spanish caption.
const Texto Label8{"Temperatura", "Temperature"};

// The help box text, with lines broken by CR LF. The two languages differ in both order and count:
// the Spanish version has five points and starts with the signal experiment, while the English
// version has four and ends with it.
const Texto AyudaCaja{
    "Diferencial Simple\r\n"
    "Que hay para hacer...?\r\n"
    "\r\n"
    "1. Haga Click sobre el icono del generador de señales, tome una de las ondas senoidales y, con el botón del "
    "mouse apretado, arrástrela hasta una de las entradas (Ent 1 ó Ent 2). Suéltela allí y mida en las salidas.\r\n"
    "\r\n"
    "2. Pruebe luego con la otra entrada y con las dos a la vez: compare la fase de cada salida con la de la "
    "señal que entra.\r\n"
    "\r\n"
    "Que hay para ver..?\r\n"
    "\r\n"
    "3. Una carga RLw más pesada (de menos ohms) pide más corriente de reposo QIc; el programa se la pide paso a "
    "paso.\r\n"
    "\r\n"
    "4. Cambie la temperatura ambiente y observe cómo cambia la tensión de polarización de emisor -Ebias que hace "
    "falta para mantener la estabilidad S.\r\n"
    "\r\n"
    "5. Con Res fija para la QIc mínima, una Ebias más alta da más corriente, una r'e más pequeña y por lo tanto "
    "más ganancia Vg.\r\n"
    "\r\n"
    "Dicho popular: \"Dos que se equilibran no se caen.\"",
    "Long tail pair\r\n"
    "That it is necessary to see..?\r\n"
    "\r\n"
    "1. A heavier load RLw (fewer ohms) needs more quiescent current QIc; the program asks for it step by step.\r\n"
    "\r\n"
    "2. Change the ambient temperature and watch how the emitter bias -Ebias needed to keep the stability S "
    "changes with it.\r\n"
    "\r\n"
    "3. With Res fixed for the minimum QIc, a higher Ebias gives more current, a smaller r'e and so more gain "
    "Vg.\r\n"
    "\r\n"
    "4. Feed a signal into one input, then into the other, then into both: compare the phase of each output with "
    "the phase of the input.\r\n"
    "\r\n"
    "A saying: \"Two that balance each other never fall.\""};
} // namespace rotulos

// Gives the caption shown by an icon. The calculator, report, notes, clone, help and Image34 icons
// each get a function-local static pair, built on the first call; any other control gets nullptr,
// so callers must check for null.
const Texto* rotuloIcono(Control c) {
    static const Texto calculadora{"Calculadora Velmora", "Velmora Calculator "};
    static const Texto informe{"Informe ", "Report "};
    static const Texto notas{"   Notas", "   Notes"};
    static const Texto clonar{"Clonar circuitos", "Circuits clone "};
    static const Texto ayuda{"Ayuda..?", "Help..?"};
    static const Texto click{"Click", "Click"};
    // Image31, the other half of the clone pair, has no entry here and falls to the default like
    // every non-icon control.
    switch (c) {
    case Control::Image27: return &calculadora;
    case Control::Image28: return &informe;
    case Control::Image29: return &notas;
    case Control::Image32: return &clonar;
    case Control::Image35: return &ayuda;
    case Control::Image34: return &click;
    default: return nullptr;
    }
}

// Builds the table that describes every control: its name, starting text, visibility, enabled
// state, name and caption labels, clamp, hover text and saved-file line. Three lambdas fill the
// fields for the three kinds of row; all other fields keep their Fila defaults.
const disenos::Tabla<Control>& tabla() {
    using C = Control;
    using T = disenos::LineaArchivo::Tipo;
    using L = Texto;
    // Turns a box's limit from the box table into the framework's Limite, copying the minimum,
    // maximum and replacement and setting escribeSiempre for every box.
    auto lim = [](Caja k) -> std::optional<disenos::Limite> {
        const auto& l = fila(k).limite;
        // A box whose table row has no limit gets no clamp at all.
        if (!l) return std::nullopt;
        return disenos::Limite{.minimo = l->minimo, .maximo = l->maximo, .reemplazo = l->reemplazo,
                               .escribeSiempre = true};
    };
    // A design box: its texts and clamp from the box table, its hint, its file line.
    auto caja = [&](C c, const char* nombre, bool visible, bool habilitada, const char* rotulo, const char* caption,
                    Texto sobre) {
        // It is qualified as form3::caja because the bare name would refer to this lambda. The
        // dereference needs c to be one of the eighteen design boxes (Text1 to Text18); each call
        // below keeps to that.
        const Caja k = *form3::caja(c);
        // Reading a design switches every box but the first off.
        const T tipo = c == C::Text1 ? T::Caja : T::CajaTardia;
        return disenos::Fila<C>{.control = c, .nombre = nombre, .inicio = fila(k).inicial, .visible = visible,
                                .habilitada = habilitada, .rotulo = rotulo, .caption = caption, .limite = lim(k),
                                .sobre = std::move(sobre), .linea = static_cast<int>(c) + 1, .tipoLinea = tipo};
    };
    // A title, unit, picture or panel row has no file line, clamp or hover text, and is visible
    // unless told otherwise.
    auto rotulo = [](C c, const char* nombre, const char* inicio, bool visible = true) {
        return disenos::Fila<C>{.control = c, .nombre = nombre, .inicio = inicio, .visible = visible};
    };
    // A result caption starts empty and hidden, and is saved on its given line as a visible
    // caption (RotuloVisible).
    auto resultado = [](C c, const char* nombre, int linea) {
        return disenos::Fila<C>{.control = c, .nombre = nombre, .inicio = "", .visible = false, .linea = linea,
                                .tipoLinea = T::RotuloVisible};
    };
    // This static is built on the first call and shared after that. Only Text1 starts enabled, and
    // Text16 to Text18 start hidden along with their labels. Text8 and Text16 to Text18 have no
    // name label or caption. Label22 is written out in full because it is the only result with a
    // hover text. Image24 is the only measuring point that starts hidden and disabled. The help
    // boxes Text19 to Text21 have no file line.
    static const disenos::Tabla<Control> tb({
        // ---- the design boxes, in chain order ----
        caja(C::Text1, "Text1", true, true, "Label7", "% delta Qic",
             L{"  Variacion de la corriente de reposo segun cambio de temperatura.                     Enter sobre el "
               "casillero y comienza...",
               " Variation of the quiescent current  according to change of temperature. Make  Enter  and beginning..."}),
        caja(C::Text6, "Text6", true, false, "Label8", "Temperatura",
             L{"  Temperatura ambiente a la cual trabajara el transistor.                    Coloque un numero "
               "superior a 25 (grados)...",
               "Ambient temperature to which the transistor worked. Place a  number superior at 25 ..."}),
        caja(C::Text7, "Text7", true, false, "Label9", "delta Vbe",
             L{"  Variación de tensión de base - emisor segun cambios de temperatura y corriente Ic.   Para  Ic=1 mA, "
               "corresponde 2.5 mV por °C.",
               "Variation of  Base - Emitter voltage, according to changes of temperature and average Ic.   For Ic=1 "
               "MA, it corresponds 2.5 mV for °C."}),
        caja(C::Text9, "Text9", true, false, "Label11", "Qic",
             L{"  Corriente de reposo, es conveniente comenzar asignando la que utiliza el manual bajo condiciones de "
               "prueba",
               "  Quiescent current, is convenient to begin assigning that uses the Manual low test conditions"}),
        caja(C::Text10, "Text10", true, false, "Label12", "RLw",
             L{"  Carga a la señal para un transistor en una salida. La misma es determinante del valor de corriente "
               "de reposo ",
               " It loads to the sign for a transistor in an exit. The same one is decisive of the value of quiescent "
               "current."}),
        caja(C::Text11, "Text11", true, false, "Label13", "S",
             L{"  Factor de estabilidad, en esta configuración suele ser excelente .",
               "  Factor of stability, in this configuration is usually excellent."}),
        caja(C::Text12, "Text12", true, false, "Label14", "Vg",
             L{"  Ganancia del circuito.-  Formulas utilizadas:  Vg= RLac / 2.5 x r'e   y   Vg= Eopp / Ein(pp),  ( Ver "
               "ayuda sobre estos valores)",
               "  Gain of the circuit. - formulate used: Vg = RLac / 2.5 x r'e   and   Vg = Eopp / Ein(pp), (see help "
               "about these ratings)"}),
        caja(C::Text13, "Text13", true, false, "Label15", "Fo",
             L{"   Frecuencia de corte a partir de la cual la ganancia del circuito disminuye mas de un 10 %.",
               " Cut - off  frequency, starting from which the gain of the circuit diminishes a 10%."}),
        caja(C::Text14, "Text14", true, false, "Label16", "Eopp",
             L{"   Tensión Pico a Pico de señal de salida , sin datos, asigne un valor a Ein...          Formula "
               "utilizada:  Eopp= Vg x Ein(pp)",
               "   Voltage Peak to Peak of Out signal, without data, assign a value to Ein...              Formulates "
               "used:  Eopp= Vg x Ein(pp)"}),
        caja(C::Text15, "Text15", true, false, "Label17", "Eim",
             L{"   Tensión eficaz de entrada :  (asigne valor eficaz).                          Formula utilizada:   "
               "Ein (pp) = Eopp/ Vg",
               "   Assigns  value of Voltage r.m.s. in  entrance                                Formulates used:   "
               "Ein (pp) = Eopp/ Vg"}),
        caja(C::Text5, "Text5", true, false, "Label5", "Beta",
             L{u("   Ganancia de corriente estatica, (Beta minimo del manual)") + blancos(47) +
                   u("Formula: B = Ic / Ib"),
               u("   Current gain estatic, (Beta minimum of the Manual...)") + blancos(47) +
                   u("Formulate: B = Ic / Ib")}),
        caja(C::Text2, "Text2", true, false, "Label2", "Ec máx",
             L{"   Tensión máxima que soporta el transistor entre Colector-Emisor, (dato de el manual).",
               "Maximum voltage that supports the transistor among Collector-Emitter, ( date of the Semiconductors "
               "Manual Types)."}),
        caja(C::Text3, "Text3", true, false, "Label3", "Ic máx",
             L{"   Corriente máxima que soporta el transistor, coloque el valor en mA.  Dato de el Manual de "
               "Transistores.",
               "Maximum current that supports the transistor, put value in mA ( date of the Semiconductors Manual "
               "Types)."}),
        caja(C::Text4, "Text4", true, false, "Label4", "Vj (Si/Ge)",
             L{u("   Para transistor de Germanio el valor es 0.2 Volts, para Silicio, 0.6 Volts") + blancos(24) +
                   u("Coloque solo numeros."),
               u("    Germanium transistor the value is 0.2 V,  Silicon, 0.6 V") + blancos(24)}),
        caja(C::Text8, "Text8", true, false, nullptr, nullptr,
             L{" Tamb = Temperatura ambiente;  dVbe = Variación de tensión Base-Emisor en Volts;  dQic = % de "
               "variacion de corriente QIc",
               " Tamb = ambient Temperature;  dVbe = Variation of Base-Emitter voltage;  dQic = % of variation of  "
               "QIc"}),
        caja(C::Text16, "Text16", false, false, nullptr, nullptr,
             L{u(" La tensión de fuente  de distribuye asi :  Ebias = Eres + Vj") + blancos(24) +
                   u("Asigne un valor comercial a Res "),
               u(" The way of source voltage is:   Ebias = Eres + Vj") + blancos(24) +
                   u("put normalized resistor for Res ")}),
        caja(C::Text17, "Text17", false, false, nullptr, nullptr,
             L{"    Rlac es la resistencia a la señal alterna compuesta por el paralelo de RL y RLw :   Rlac = (Rlw x "
               "RL) / (RLw + RL)",
               "    Rlac is the load resistance for the sign, compound for the parallel  RL y RLw :   Rlac = (Rlw x "
               "RL) / (RLw + RL)"}),
        caja(C::Text18, "Text18", false, false, nullptr, nullptr,
             L{"  Si utiliza una fuente de menor valor al mínimo, la señal se recorta en los ciclos inferiores pues "
               "EQ es inferior a EQ(min)",
               "If  uses a source of smaller value to the minimum, the sign is clipped in the inferior cycles because "
               "EQ is inferior to EQ(min)"}),
        // ---- help boxes and the resistor table ----
        {.control = C::Text19, .nombre = "Text19", .inicio = "", .visible = false},
        {.control = C::Text20, .nombre = "Text20", .inicio = "", .visible = false},
        {.control = C::Text21, .nombre = "Text21", .inicio = "", .visible = false},
        // ---- titles and units ----
        rotulo(C::Label1, "Label1", "Parámetros del Transistor"),
        rotulo(C::Label6, "Label6", "Parámetros del Circuito"),
        rotulo(C::Label19, "Label19", "%"),
        rotulo(C::Label20, "Label20", "º C"),
        rotulo(C::Label21, "Label21", "mV"),
        rotulo(C::Label23, "Label23", "mA"),
        rotulo(C::Label24, "Label24", "Hz"),
        rotulo(C::Label25, "Label25", "Vpp"),
        rotulo(C::Label26, "Label26", "V rms"),
        // ---- results, in file order ----
        {.control = C::Label22, .nombre = "Label22", .inicio = "", .visible = false,
         .sobre = L{"   Si QIc es de valor elevado, entonces (r'e) sera mas pequeña y disminuira la impedancia de "
                    "entrada Zin.",
                    "   If QIc is of high value, then (r'e) it will be but small and it will diminish the entrance "
                    "impedance , (Zin)."},
         .linea = 19, .tipoLinea = T::RotuloVisible},
        resultado(C::Label28, "Label28", 20),
        resultado(C::Label29, "Label29", 21),
        resultado(C::Label30, "Label30", 22),
        resultado(C::Label31, "Label31", 23),
        resultado(C::Label32, "Label32", 24),
        resultado(C::Label33, "Label33", 25),
        resultado(C::Label35, "Label35", 26),
        resultado(C::Label38, "Label38", 27),
        resultado(C::Label39, "Label39", 28),
        resultado(C::Label40, "Label40", 29),
        rotulo(C::Label42, "Label42", "Out 1"),
        rotulo(C::Label43, "Label43", "Out 2"),
        rotulo(C::Label44, "Label44", "Out 3", false),
        // ---- balloon, icon caption, instruction line, explanation panel ----
        rotulo(C::Label34, "Label34", "", false),
        rotulo(C::Label36, "Label36", "", false),
        rotulo(C::SSPanel1, "SSPanel1", "", false),
        rotulo(C::StatusBar1, "StatusBar1", ""),
        // ---- pictures and icons ----
        rotulo(C::Image1, "Image1", ""),
        rotulo(C::image2, "image2", "", false),
        rotulo(C::Image30, "Image30", ""),
        rotulo(C::Image33, "Image33", "", false),
        rotulo(C::Image27, "Image27", ""),
        rotulo(C::Image28, "Image28", ""),
        rotulo(C::Image29, "Image29", ""),
        rotulo(C::Image32, "Image32", ""),
        rotulo(C::Image31, "Image31", "", false),
        rotulo(C::Image35, "Image35", ""),
        rotulo(C::Image34, "Image34", "", false),
        // ---- the analysis panel, closed as the window loads ----
        rotulo(C::Image3, "Image3", "", false),
        rotulo(C::SSPanel3, "SSPanel3", "", false),
        rotulo(C::Label37, "Label37", "Label37", false),
        rotulo(C::Image25, "Image25", "", false),
        rotulo(C::Image23, "Image23", "", false),
        rotulo(C::Option1, "Option1", "AC", false),
        rotulo(C::Option2, "Option2", "DC", false),
        rotulo(C::c5, "c5", "W", false),
        rotulo(C::C3, "C3", "Z", false),
        rotulo(C::c4, "c4", "A", false),
        rotulo(C::c1, "c1", "V", false),
        rotulo(C::Image14, "Image14", "", false),
        rotulo(C::Image15, "Image15", "", false),
        rotulo(C::SSPanel2, "SSPanel2", "", false),
        rotulo(C::c6, "c6", "", false),
        rotulo(C::c7, "c7", "", false),
        rotulo(C::SSPanel4, "SSPanel4", "", false),
        rotulo(C::Image16, "Image16", "", false),
        rotulo(C::Image20, "Image20", "", false),
        rotulo(C::Image19, "Image19", "", false),
        rotulo(C::Image18, "Image18", "", false),
        rotulo(C::Image21, "Image21", "", false),
        rotulo(C::Image17, "Image17", "", false),
        rotulo(C::Image4, "Image4", ""),
        rotulo(C::Image5, "Image5", ""),
        rotulo(C::Image6, "Image6", ""),
        rotulo(C::Image7, "Image7", ""),
        rotulo(C::Image8, "Image8", ""),
        rotulo(C::Image9, "Image9", ""),
        rotulo(C::Image10, "Image10", ""),
        rotulo(C::Image11, "Image11", ""),
        rotulo(C::Image12, "Image12", ""),
        rotulo(C::Image22, "Image22", ""),
        {.control = C::Image24, .nombre = "Image24", .inicio = "", .visible = false, .habilitada = false},
        rotulo(C::Image26, "Image26", ""),
    });
    // The reference points to the function's static, so it stays valid for the rest of the
    // program.
    return tb;
}

} // namespace form3
