#include "designers/parcdesac/textos.h"

namespace parcdesac {

namespace {

using C = Control;
using T = disenos::LineaArchivo::Tipo;
using disenos::Fila;
namespace lim = limites;

std::vector<Fila<C>> filas() {
    std::vector<Fila<C>> r = {
        // ---- the boxes, in the order of the steps ----
        {.control = C::Text1, .nombre = "Text1", .alias = "DeltaQIc", .inicio = "5", .rotulo = "Label1",
         .caption = " Delta QIc        ( *C )", .limite = lim::kText1Salir, .linea = 1},
        {.control = C::Text3, .nombre = "Text3", .alias = "T", .inicio = "80", .rotulo = "Label3",
         .caption = " T*                   ( *C )", .limite = lim::kText3Salir, .linea = 3},
        {.control = C::Text4, .nombre = "Text4", .alias = "DeltaVbe", .inicio = "2.5", .rotulo = "Label4",
         .caption = " /\\Vbe            ( mV )", .limite = lim::kText4Salir, .linea = 4},
        {.control = C::Text8, .nombre = "Text8", .alias = "QIc", .inicio = "1", .habilitada = false,
         .rotulo = "Label12", .caption = " QIc               ( mA )", .limite = lim::kText8Enter, .linea = 8},
        {.control = C::Text21, .nombre = "Text21", .alias = "-Es", .inicio = "  - Es = 20 V", .visible = false,
         .habilitada = false, .limite = lim::kText21Enter, .linea = 21},
        {.control = C::Text15, .nombre = "Text15", .alias = "Res", .habilitada = false, .linea = 15},
        {.control = C::Text9, .nombre = "Text9", .alias = "RLw", .inicio = "8", .habilitada = false,
         .rotulo = "Label13", .caption = " RLw         ( Kohms )", .limite = lim::kText9Salir, .linea = 9},
        {.control = C::Text10, .nombre = "Text10", .alias = "S", .inicio = "10", .habilitada = false,
         .rotulo = "Label14", .caption = " S", .limite = lim::kText10Salir, .linea = 10},
        {.control = C::Text11, .nombre = "Text11", .alias = "Vg", .inicio = "10", .habilitada = false,
         .rotulo = "Label15", .caption = " Vg", .limite = lim::kText11Salir, .linea = 11},
        {.control = C::Text17, .nombre = "Text17", .alias = "RL", .habilitada = false, .linea = 17},
        {.control = C::Text12, .nombre = "Text12", .alias = "fo", .inicio = "20", .habilitada = false,
         .rotulo = "Label16", .caption = " Fo                 ( Hz )", .limite = lim::kText12Salir, .linea = 12},
        {.control = C::Text13, .nombre = "Text13", .alias = "Eopp", .inicio = "3", .habilitada = false,
         .rotulo = "Label17", .caption = " Eopp            ( Vpp )", .limite = lim::kText13Enter, .linea = 13},
        {.control = C::Text14, .nombre = "Text14", .alias = "Ein", .inicio = "0.35", .habilitada = false,
         .rotulo = "Label18", .caption = " Ein             ( V r.m.s. )", .limite = lim::kText14Salir, .linea = 14},
        {.control = C::Text16, .nombre = "Text16", .alias = "Es", .habilitada = false, .limite = lim::kText16Enter,
         .linea = 16},
        {.control = C::Text2, .nombre = "Text2", .alias = "Beta", .inicio = "200", .habilitada = false,
         .rotulo = "Label7", .caption = " Beta", .limite = lim::kText2Salir, .linea = 2},
        {.control = C::Text6, .nombre = "Text6", .alias = "IcMax", .inicio = "100", .habilitada = false,
         .rotulo = "Label9", .caption = " Ic  (max)            ( mA )", .limite = lim::kText6Enter, .linea = 6},
        {.control = C::Text5, .nombre = "Text5", .alias = "EcMax", .inicio = "50", .habilitada = false,
         .rotulo = "Label8", .caption = " Ec  (max)            ( V )", .limite = lim::kText5Enter, .linea = 5},
        {.control = C::Text7, .nombre = "Text7", .alias = "Vbe", .inicio = "0.6", .habilitada = false,
         .rotulo = "Tipo", .caption = "  Si / Ge              (Volt)", .limite = lim::kText7Salir, .linea = 7},
        {.control = C::Text18, .nombre = "Text18", .alias = "Rb2", .habilitada = false, .limite = lim::kText18Salir,
         .linea = 18},
        {.control = C::Text19, .nombre = "Text19", .alias = "Rb1", .habilitada = false, .limite = lim::kText19Salir,
         .linea = 19},

        // ---- result labels, kept in the design file ----
        {.control = C::Text20, .nombre = "Text20", .alias = "CE", .visible = false, .linea = 20,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Voltaje, .nombre = "Voltaje", .alias = "ERes", .rotulo = "Label2",
         .caption = " Eres             (Volt)", .linea = 22, .tipoLinea = T::Rotulo},
        {.control = C::statu25, .nombre = "statu25", .alias = "Eq", .visible = false, .linea = 23,
         .tipoLinea = T::RotuloVisible},
        {.control = C::statu22, .nombre = "statu22", .visible = false, .linea = 24, .tipoLinea = T::RotuloVisible},
        {.control = C::VRes, .nombre = "VRes", .visible = false, .linea = 25, .tipoLinea = T::RotuloVisible},
        {.control = C::ER, .nombre = "ER", .alias = "ERL", .visible = false, .linea = 26,
         .tipoLinea = T::RotuloVisible},
        {.control = C::Label24, .nombre = "Label24", .alias = "Ic", .visible = false, .linea = 28,
         .tipoLinea = T::RotuloVisible},
        {.control = C::statu30, .nombre = "statu30", .alias = "ERb1", .visible = false, .linea = 29,
         .tipoLinea = T::RotuloVisible},

        // ---- the other result labels and the captions on the schematic ----
        {.control = C::res, .nombre = "res", .visible = false},
        {.control = C::statu17, .nombre = "statu17", .visible = false},
        {.control = C::statu18, .nombre = "statu18", .visible = false},
        {.control = C::statu19, .nombre = "statu19", .visible = false},
        {.control = C::statu23, .nombre = "statu23", .visible = false},
        {.control = C::statu24, .nombre = "statu24", .visible = false},
        {.control = C::statu31, .nombre = "statu31", .visible = false},
        {.control = C::statu32, .nombre = "statu32", .visible = false},
        {.control = C::statu33, .nombre = "statu33", .visible = false},
        {.control = C::statu61, .nombre = "statu61", .visible = false},
        {.control = C::statu62, .nombre = "statu62", .visible = false},
        {.control = C::statu71, .nombre = "statu71", .inicio = "Cbp1", .visible = false},
        {.control = C::statu72, .nombre = "statu72", .inicio = "Cbp2", .visible = false},
        {.control = C::status40, .nombre = "status40", .visible = false},
        {.control = C::statu21, .nombre = "statu21", .inicio = "Es"},
        {.control = C::statu35, .nombre = "statu35", .inicio = "Rlw"},
        {.control = C::sta1, .nombre = "sta1", .inicio = "Res  (ohms)"},
        {.control = C::sta2, .nombre = "sta2", .inicio = "RL "},
        {.control = C::sta3, .nombre = "sta3", .inicio = "Rb2"},
        {.control = C::sta4, .nombre = "sta4", .inicio = "Rb1"},
        {.control = C::Label19, .nombre = "Label19", .inicio = "Tension negativa de fuente (Ebias)", .visible = false},
        {.control = C::Label20, .nombre = "Label20", .visible = false},
        {.control = C::Boost, .nombre = "Boost", .visible = false},
        {.control = C::SSPanel1, .nombre = "SSPanel1"},
        {.control = C::STA70, .nombre = "STA70", .inicio = "   Mueva el Mouse y encontrara ayuda..."},

        {.control = C::Label21, .nombre = "Label21", .visible = false},

        // ---- the variant keys, the capacitor drawings, the icons ----
        {.control = C::Picture1, .nombre = "Picture1", .visible = false},
        {.control = C::Picture2, .nombre = "Picture2", .visible = false},
        {.control = C::Picture6, .nombre = "Picture6"},
        {.control = C::Picture7, .nombre = "Picture7", .visible = false},
        {.control = C::Picture10, .nombre = "Picture10"},
        {.control = C::Picture11, .nombre = "Picture11"},
        {.control = C::Picture8, .nombre = "Picture8"},
        {.control = C::image2, .nombre = "image2"},
        {.control = C::Picture3, .nombre = "Picture3", .visible = false},
        {.control = C::Picture5, .nombre = "Picture5", .visible = false},
        {.control = C::Line20, .nombre = "Line20", .visible = false},
        {.control = C::SSCommand1, .nombre = "SSCommand1"},
    };
    // The explanation balloons and their arrow lines: the current-feedback
    // window's, hidden as the window opens.
    for (int k = 1; k <= 16; ++k)
        for (C c : {form2::globo(k), form2::lineaGlobo(k)}) r.push_back(*form2::tabla().fila(c));
    for (C c : {C::statu36, C::Line17, C::sta5, C::Line19}) r.push_back(*form2::tabla().fila(c));
    return r;
}

} // namespace

const disenos::Tabla<Control>& tabla() {
    static const disenos::Tabla<Control> t(filas());
    return t;
}

const std::vector<disenos::LineaArchivo>& lineasArchivo() {
    static const std::vector<disenos::LineaArchivo> t = [] {
        std::vector<disenos::LineaArchivo> l = tabla().lineasArchivo();
        l.insert(l.begin() + 26, disenos::LineaArchivo::omitida(QStringLiteral("0")));
        return l;
    }();
    return t;
}

} // namespace parcdesac
