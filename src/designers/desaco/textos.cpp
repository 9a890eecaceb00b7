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
        "Emisor Común totalmente desacoplado.\n\n"
        "Que hay para hacer...?\n\n"
        "En este ejercicio el capacitor CE desacopla el emisor: para la señal, el resistor de emisor Res ya no "
        "realimenta la entrada. Por eso la ganancia Vg sube y la impedancia de entrada Zin baja. La ganancia en "
        "alterna depende sólo de la relación entre la carga de alterna y la resistencia interna base-emisor r'e "
        "del transistor:\n    Vg = Rlac / r'e,   Rlac = RL // RLw,   r'e = 25 mV / QIc.\n"
        "Res sigue fijando la tensión de estabilidad ERes para la continua.\n\n"
        "Ejercicio 1: cambie la carga RLw y observe cómo influye en la corriente de reposo QIc que el circuito "
        "puede tener.\n"
        "Ejercicio 2: cambie la temperatura ambiente y observe su influencia en la tensión de emisor ERes y en la "
        "estabilidad S.\n\n"
        "El diseño se cumple cuando se obtiene la QIc asignada: para eso Rb1 se reemplaza por un preset de valor "
        "mayor, que se ajusta hasta que la corriente obtenida quede dentro del 10 % de QIc.\n\n"
        "Compare con el circuito realimentado por corriente (segundo icono de clonar): allí puede polarizar por "
        "emisor y aplicar bootstrapping, que eleva Zin con dos capacitores. Informe las diferencias con la "
        "polarización por base.\n\n"
        "Un circuito nuevo comienza con un click en el icono de clonar."),
    QString::fromUtf8(
        "Common Emitter, fully bypassed.\n\n"
        "That it is necessary to make...?\n\n"
        "In this exercise capacitor CE bypasses the emitter: for the signal, the emitter resistor Res no longer "
        "feeds the input back. So the gain Vg rises and the input impedance Zin falls. The a.c. gain depends only "
        "on the ratio of the a.c. load to the transistor's base-emitter resistance r'e:\n"
        "    Vg = Rlac / r'e,   Rlac = RL // RLw,   r'e = 25 mV / QIc.\n"
        "Res still sets the stability voltage ERes for d.c.\n\n"
        "Exercise 1: change the load RLw and watch its effect on the quiescent current QIc the circuit can "
        "carry.\n"
        "Exercise 2: change the ambient temperature and watch its influence on the emitter voltage ERes and on "
        "the stability S.\n\n"
        "The design holds when the assigned QIc is obtained: for that Rb1 is replaced by a preset of higher value, "
        "turned until the current obtained lies within 10 % of QIc.\n\n"
        "Compare with the current-feedback circuit (second clone icon): there you can bias by the emitter and "
        "bootstrap the divider, which raises Zin with two capacitors. Report the differences from bias by the "
        "base.\n\n"
        "A new circuit begins with a click on the clone icon.")};

} // namespace desaco::textos
