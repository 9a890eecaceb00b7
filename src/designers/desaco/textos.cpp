#include "designers/desaco/textos.h"

#include "designers/desaco/calculos.h"

namespace desaco {

namespace {

using C = form2::Control;
using T = disenos::LineaArchivo::Tipo;
using disenos::Fila;
namespace lim = limites;

std::vector<Fila<C>> filas() {
    std::vector<Fila<C>> f = {
        // ---- the boxes, in chain order ----
        {.control = C::Text1, .nombre = "Text1", .alias = "DeltaQIc", .inicio = "10", .rotulo = "Label1",
         .caption = " Delta QIc        ( *C )", .limite = lim::kText1Salir, .linea = 1},
        {.control = C::Text3, .nombre = "Text3", .alias = "T", .inicio = "75", .rotulo = "Label3",
         .caption = " T*                   ( *C )", .limite = lim::kText3Salir, .linea = 3},
        {.control = C::Text4, .nombre = "Text4", .alias = "DeltaVbe", .inicio = "2.5", .limite = lim::kText4Salir,
         .linea = 4},
        {.control = C::Text8, .nombre = "Text8", .alias = "QIc", .inicio = "1", .habilitada = false,
         .rotulo = "Label12", .caption = " QIc               ( mA )", .limite = lim::kText8Enter, .linea = 8},
        {.control = C::Text15, .nombre = "Text15", .alias = "Res", .habilitada = false, .limite = lim::kText15Salir,
         .linea = 15},
        {.control = C::Text9, .nombre = "Text9", .alias = "RLw", .inicio = "10", .habilitada = false,
         .rotulo = "Label13", .caption = " RLw         ( Kohms )", .limite = lim::kText9Salir, .linea = 9},
        {.control = C::Text10, .nombre = "Text10", .alias = "S", .inicio = "10", .habilitada = false,
         .rotulo = "Label14", .caption = " S", .limite = lim::kText10Salir, .linea = 10},
        {.control = C::Text11, .nombre = "Text11", .alias = "Vg", .inicio = "55", .habilitada = false,
         .rotulo = "Label15", .caption = " Vg", .limite = lim::kText11Salir, .linea = 11},
        {.control = C::Text17, .nombre = "Text17", .alias = "RL", .habilitada = false, .limite = lim::kText17Salir,
         .linea = 17},
        {.control = C::Text12, .nombre = "Text12", .alias = "fo", .inicio = "20", .habilitada = false,
         .rotulo = "Label16", .caption = " Fo                 ( Hz )", .limite = lim::kText12Salir, .linea = 12},
        {.control = C::Text13, .nombre = "Text13", .alias = "Eopp", .inicio = "1", .habilitada = false,
         .rotulo = "Label17", .caption = " Eopp            ( Vpp )", .limite = lim::kText13Enter, .linea = 13},
        {.control = C::Text14, .nombre = "Text14", .alias = "Ein", .inicio = "0.35", .habilitada = false,
         .rotulo = "Label18", .caption = " Ein             ( V r.m.s. )", .limite = lim::kText14Salir, .linea = 14},
        {.control = C::Text16, .nombre = "Text16", .alias = "Es", .habilitada = false, .limite = lim::kText16Enter,
         .linea = 16},
        {.control = C::Text21, .nombre = "Text21", .inicio = "  - Es = 20 V", .visible = false, .habilitada = false},
        {.control = C::Text2, .nombre = "Text2", .alias = "Beta", .inicio = "80", .habilitada = false,
         .rotulo = "Label7", .caption = " Beta", .limite = lim::kText2Salir, .linea = 2},
        {.control = C::Text5, .nombre = "Text5", .alias = "EcMax", .inicio = "25", .habilitada = false,
         .rotulo = "Label8", .caption = " Ec  (max)            ( V )", .limite = lim::kText5Enter, .linea = 5},
        {.control = C::Text6, .nombre = "Text6", .alias = "IcMax", .inicio = "100", .habilitada = false,
         .rotulo = "Label9", .caption = " Ic  (max)            ( mA )", .limite = lim::kText6Enter, .linea = 6},
        {.control = C::Text7, .nombre = "Text7", .alias = "Vbe", .inicio = "0.6", .habilitada = false,
         .rotulo = "Tipo", .caption = "  Si / Ge              (Volt)", .limite = lim::kText7Salir, .linea = 7},
        {.control = C::Text18, .nombre = "Text18", .alias = "Rb2", .habilitada = false, .limite = lim::kText18Salir,
         .linea = 18},
        {.control = C::Text19, .nombre = "Text19", .alias = "Rb1", .habilitada = false, .limite = lim::kText19Salir,
         .linea = 19},

        // ---- result labels and captions ----
        {.control = C::Voltaje, .nombre = "Voltaje", .alias = "ERes", .linea = 20, .tipoLinea = T::Rotulo},
        {.control = C::Text20, .nombre = "Text20", .alias = "CE", .visible = false, .linea = 21,
         .tipoLinea = T::RotuloVisible},
        {.control = C::statu25, .nombre = "statu25", .alias = "Eq", .visible = false, .linea = 22,
         .tipoLinea = T::RotuloVisible},
        {.control = C::res, .nombre = "res"},
        {.control = C::VRes, .nombre = "VRes"},
        {.control = C::statu35, .nombre = "statu35", .inicio = "Rlw"},
        {.control = C::statu19, .nombre = "statu19", .visible = false},
        {.control = C::ER, .nombre = "ER", .alias = "ERL", .visible = false},
        {.control = C::statu21, .nombre = "statu21", .visible = false},
        {.control = C::statu22, .nombre = "statu22", .visible = false},
        {.control = C::statu23, .nombre = "statu23", .visible = false},
        {.control = C::statu24, .nombre = "statu24", .visible = false},
        {.control = C::statu30, .nombre = "statu30", .alias = "ERb1", .visible = false},
        {.control = C::statu31, .nombre = "statu31", .visible = false},
        {.control = C::statu32, .nombre = "statu32", .visible = false},
        {.control = C::statu33, .nombre = "statu33", .visible = false},
        {.control = C::Label24, .nombre = "Label24", .alias = "Ic", .visible = false},
        {.control = C::status40, .nombre = "status40", .visible = false},
        {.control = C::statu17, .nombre = "statu17", .visible = false},
        {.control = C::statu18, .nombre = "statu18", .visible = false},
        {.control = C::sta1, .nombre = "sta1", .inicio = "Res  (ohms)", .visible = false},
        {.control = C::sta2, .nombre = "sta2", .inicio = "RL ", .visible = false},
        {.control = C::sta3, .nombre = "sta3", .inicio = "Rb2", .visible = false},
        {.control = C::sta4, .nombre = "sta4", .inicio = "Rb1", .visible = false},
        {.control = C::Label19, .nombre = "Label19", .inicio = "Tension negativa de fuente (Ebias)", .visible = false},
        {.control = C::Label21, .nombre = "Label21", .visible = false},
        {.control = C::Boost, .nombre = "Boost", .visible = false},
        {.control = C::SSPanel1, .nombre = "SSPanel1"},
        {.control = C::STA70, .nombre = "STA70", .inicio = "   Mueva el Mouse y encontrara ayuda..."},

        // ---- the bypass offer and its capacitor ----
        {.control = C::Picture6, .nombre = "Picture6"},
        {.control = C::Picture1, .nombre = "Picture1", .visible = false},
        {.control = C::image2, .nombre = "image2"},
        {.control = C::SSCommand1, .nombre = "SSCommand1"},
    };
    // The balloons of the data column and their arrow lines, hidden.
    static const char* const globos[] = {"status1",  "status2",  "status3",  "status4", "status5",  "status6",
                                         "status7",  "status8",  "status9",  "status10", "status11", "status12",
                                         "status13", "status14", "status15", "status16"};
    static const char* const lineas[] = {"Line1",  "Line2",  "Line3",  "Line4",  "Line5",  "Line6",
                                         "Line7",  "Line8",  "Line9",  "Line10", "Line11", "Line12",
                                         "Line13", "Line14", "Line15", "Line16"};
    for (int n = 1; n <= 16; ++n) {
        f.push_back({.control = form2::globo(n), .nombre = globos[n - 1], .visible = false});
        f.push_back({.control = form2::lineaGlobo(n), .nombre = lineas[n - 1], .visible = false});
    }
    return f;
}

} // namespace

const disenos::Tabla<C>& tabla() {
    static const disenos::Tabla<C> t(filas());
    return t;
}

std::vector<disenos::LineaArchivo> lineasArchivo() { return tabla().lineasArchivo(); }

} // namespace desaco

namespace desaco::textos {

const disenos::Texto kAyuda{
    QString::fromUtf8(
        "EMISOR COMÚN TOTALMENTE DESACOPLADO\n\n"
        "El capacitor CE pone a masa el emisor para la señal: la ganancia depende sólo de la carga de alterna y de "
        "la resistencia interna de emisor:\n    Vg = Rlac / r'e,  Rlac = RL // RLw,  r'e = 25 mV / QIc.\n\n"
        "Res no cuenta para la señal, pero fija la tensión de estabilidad ERes, que compensa la variación de Vbe "
        "con la temperatura:\n    ERes = (T - 20) x DeltaVbe x 100 / %DeltaQIc.\n\n"
        "Pasos: variación admitida de QIc, temperatura, DeltaVbe, QIc, Res normalizado (QIc no debe superar el 40 % "
        "de Ic(max)), carga RLw, estabilidad S, ganancia Vg, RL, frecuencia mínima fo, Eopp y Ein, fuente Es "
        "(Ec(max) del manual), Beta, Ic(max), Vbe, y el divisor de base: Rb2 cerca de S x Res y el preset Rb1, "
        "que se ajusta hasta que la corriente obtenida quede dentro del 10 % de QIc.\n\n"
        "Los capacitores: Cin y Cout con una reactancia de un décimo de Zin y de RLw a fo; CE con una reactancia "
        "igual a r'e.\n\n"
        "Esc escribe el valor predeterminado donde lo hay. Click derecho en Res, RL, Rb2 o Rb1 abre la tabla de "
        "valores normalizados; en T, el conversor de temperatura."),
    QString::fromUtf8(
        "COMMON EMITTER, FULLY BYPASSED\n\n"
        "Capacitor CE grounds the emitter for the signal: the gain depends only on the a.c. load and the emitter's "
        "internal resistance:\n    Vg = Rlac / r'e,  Rlac = RL // RLw,  r'e = 25 mV / QIc.\n\n"
        "Res does not count for the signal, but it sets the stability voltage ERes, which makes up for the change "
        "of Vbe with temperature:\n    ERes = (T - 20) x DeltaVbe x 100 / %DeltaQIc.\n\n"
        "Steps: allowed change of QIc, temperature, DeltaVbe, QIc, standard Res (QIc must not exceed 40 % of "
        "Ic(max)), load RLw, stability S, gain Vg, RL, lowest frequency fo, Eopp and Ein, supply Es (Ec(max) from "
        "the data book), Beta, Ic(max), Vbe, and the base divider: Rb2 near S x Res and the preset Rb1, turned "
        "until the current obtained lies within 10 % of QIc.\n\n"
        "The capacitors: Cin and Cout with a reactance of a tenth of Zin and of RLw at fo; CE with a reactance "
        "equal to r'e.\n\n"
        "Esc writes the default value where a box has one. A right click on Res, RL, Rb2 or Rb1 opens the table "
        "of standard values; on T, the temperature converter.")};

} // namespace desaco::textos
