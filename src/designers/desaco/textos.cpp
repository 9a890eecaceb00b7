/*
 * Builds this window's table of controls once and derives the design file lines from it, and holds
 * the two-language help text. filas() lists the boxes in chain order, each with its start text and
 * clamp, through form2::caja. It then lists the result labels and captions and the bypass offer
 * with its capacitor, and appends form2's column balloons last. tabla() keeps the built table in a
 * function-local static, so filas() runs only on the first call; lineasArchivo() reads that shared
 * table. The boxes carry 1 to 19 as caja's last argument, and Voltaje, Text20 and statu25 carry
 * .linea 20, 21 and 22.
 */
#include "designers/desaco/textos.h"

#include "designers/desaco/calculos.h"
#include "designers/form2/textos.h"

namespace desaco {

namespace {

using C = form2::Control;
using T = disenos::LineaArchivo::Tipo;
using disenos::Fila;
namespace lim = limites;

// The boxes and labels are the current-feedback window's (form2::fila,
// form2::caja) where this window has them alike.
std::vector<Fila<C>> filas() {
    using form2::caja;
    using form2::fila;
    // ERes and dVbe stand without a caption: their balloons say what they are.
    auto sinRotulo = [](Fila<C> f) {
        // Both pointers are cleared, so the row has neither a caption widget nor a caption text.
        // In this list only the Text4 row passes through here.
        f.rotulo = nullptr;
        f.caption = nullptr;
        return f;
    };
    // Rows keep this order in the table. The boxes follow the design chain (Text1, Text3, Text4,
    // Text8, Text15...), not their numbers. Text15, Text17, Text16, Text18 and Text19 start empty.
    // Text21 is the one box written out in full: hidden, disabled, with a fixed start text and,
    // unlike the caja rows, no clamp and no file line.
    std::vector<Fila<C>> f = {
        // ---- the boxes, in chain order ----
        caja(C::Text1, "10", lim::kText1Salir, 1),
        caja(C::Text3, "75", lim::kText3Salir, 3),
        sinRotulo(caja(C::Text4, "2.5", lim::kText4Salir, 4)),
        caja(C::Text8, "1", lim::kText8Enter, 8),
        caja(C::Text15, "", lim::kText15Salir, 15),
        caja(C::Text9, "10", lim::kText9Salir, 9),
        caja(C::Text10, "10", lim::kText10Salir, 10),
        caja(C::Text11, "55", lim::kText11Salir, 11),
        caja(C::Text17, "", lim::kText17Salir, 17),
        caja(C::Text12, "20", lim::kText12Salir, 12),
        caja(C::Text13, "1", lim::kText13Enter, 13),
        caja(C::Text14, "0.35", lim::kText14Salir, 14),
        caja(C::Text16, "", lim::kText16Enter, 16),
        {.control = C::Text21, .nombre = "Text21", .inicio = "  - Es = 20 V", .visible = false, .habilitada = false},
        caja(C::Text2, "80", lim::kText2Salir, 2),
        caja(C::Text5, "25", lim::kText5Enter, 5),
        caja(C::Text6, "100", lim::kText6Enter, 6),
        caja(C::Text7, "0.6", lim::kText7Salir, 7),
        caja(C::Text18, "", lim::kText18Salir, 18),
        caja(C::Text19, "", lim::kText19Salir, 19),

        // ---- result labels and captions ----
        {.control = C::Voltaje, .nombre = "Voltaje", .alias = "ERes", .linea = 20, .tipoLinea = T::Rotulo},
        {.control = C::Text20, .nombre = "Text20", .alias = "CE", .visible = false, .linea = 21,
         .tipoLinea = T::RotuloVisible},
        {.control = C::statu25, .nombre = "statu25", .alias = "Eq", .visible = false, .linea = 22,
         .tipoLinea = T::RotuloVisible},
        {.control = C::res, .nombre = "res"},
        {.control = C::VRes, .nombre = "VRes"},
        fila(C::statu35),
        fila(C::statu19),
        {.control = C::ER, .nombre = "ER", .alias = "ERL", .visible = false},
        {.control = C::statu21, .nombre = "statu21", .visible = false},
        {.control = C::statu22, .nombre = "statu22", .visible = false},
        {.control = C::statu23, .nombre = "statu23", .visible = false},
        {.control = C::statu24, .nombre = "statu24", .visible = false},
        {.control = C::statu30, .nombre = "statu30", .alias = "ERb1", .visible = false},
        fila(C::statu31),
        fila(C::statu32),
        fila(C::statu33),
        {.control = C::Label24, .nombre = "Label24", .alias = "Ic", .visible = false},
        fila(C::status40),
        {.control = C::statu17, .nombre = "statu17", .visible = false},
        {.control = C::statu18, .nombre = "statu18", .visible = false},
        {.control = C::sta1, .nombre = "sta1", .inicio = "Res  (ohms)", .visible = false},
        {.control = C::sta2, .nombre = "sta2", .inicio = "RL ", .visible = false},
        {.control = C::sta3, .nombre = "sta3", .inicio = "Rb2", .visible = false},
        {.control = C::sta4, .nombre = "sta4", .inicio = "Rb1", .visible = false},
        fila(C::Label19),
        fila(C::Label21),
        fila(C::Boost),
        fila(C::SSPanel1),
        fila(C::STA70),

        // ---- the bypass offer and its capacitor ----
        fila(C::Picture6),
        fila(C::Picture1),
        {.control = C::image2, .nombre = "image2"},
        fila(C::SSCommand1),
    };
    // form2 builds the balloon rows and returns them by value; they go after every row of this
    // window, so the window's own rows come first in the table.
    const std::vector<Fila<C>> globos = form2::globosColumna();
    f.insert(f.end(), globos.begin(), globos.end());
    return f;
}

} // namespace

// The table is built from filas() on the first call and shared afterwards; the language makes that
// static initialisation happen only once, even with concurrent first calls.
const disenos::Tabla<C>& tabla() {
    static const disenos::Tabla<C> t(filas());
    return t;
}

// Each call returns a new vector taken from the shared table, whose rows are already fixed.
std::vector<disenos::LineaArchivo> lineasArchivo() { return tabla().lineasArchivo(); }

} // namespace desaco

namespace desaco::textos {

// Spanish first, English second, the same es/en pair other Texto values pass around. fromUtf8
// keeps the accented Spanish letters. The formulas in the text work out as: QIc = 1 mA gives r'e =
// 25 mV / 1 mA = 25 ohms, and with Rlac = 2.5 kOhm the gain is Vg = 2500 / 25 = 100.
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
