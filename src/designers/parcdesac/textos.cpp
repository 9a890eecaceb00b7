/*
 * Builds the partially bypassed common-emitter window's one control table and the design file's
 * line layout from it. The rows are the window's boxes in step order, each with its default text,
 * clamp and file line, then the result labels kept in the file, the other labels and pictures, and
 * the current-feedback window's explanation balloons. tabla() builds that table once and
 * lineasArchivo() derives the file's lines from it, adding the skipped bypass-capacitor line.
 */
#include "designers/parcdesac/textos.h"

namespace parcdesac {

namespace {

using C = Control;
using T = disenos::LineaArchivo::Tipo;
using disenos::Fila;
namespace lim = limites;

// The boxes and labels are the current-feedback window's (form2::fila,
// form2::caja) where this window has them alike.
std::vector<Fila<C>> filas() {
    using form2::caja;
    using form2::fila;
    std::vector<Fila<C>> r = {
        // ---- the boxes, in the order of the steps ----
        caja(C::Text1, "5", lim::kText1Salir, 1),
        caja(C::Text3, "80", lim::kText3Salir, 3),
        caja(C::Text4, "2.5", lim::kText4Salir, 4),
        caja(C::Text8, "1", lim::kText8Enter, 8),
        caja(C::Text21, "  - Es = 20 V", lim::kText21Enter, 21),
        caja(C::Text15, "", std::nullopt, 15),
        caja(C::Text9, "8", lim::kText9Salir, 9),
        caja(C::Text10, "10", lim::kText10Salir, 10),
        caja(C::Text11, "10", lim::kText11Salir, 11),
        caja(C::Text17, "", std::nullopt, 17),
        caja(C::Text12, "20", lim::kText12Salir, 12),
        caja(C::Text13, "3", lim::kText13Enter, 13),
        caja(C::Text14, "0.35", lim::kText14Salir, 14),
        caja(C::Text16, "", lim::kText16Enter, 16),
        caja(C::Text2, "200", lim::kText2Salir, 2),
        caja(C::Text6, "100", lim::kText6Enter, 6),
        caja(C::Text5, "50", lim::kText5Enter, 5),
        caja(C::Text7, "0.6", lim::kText7Salir, 7),
        caja(C::Text18, "", lim::kText18Salir, 18),
        caja(C::Text19, "", lim::kText19Salir, 19),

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
        fila(C::statu19),
        {.control = C::statu23, .nombre = "statu23", .visible = false},
        {.control = C::statu24, .nombre = "statu24", .visible = false},
        fila(C::statu31),
        fila(C::statu32),
        fila(C::statu33),
        fila(C::statu61),
        fila(C::statu62),
        fila(C::statu71),
        fila(C::statu72),
        fila(C::status40),
        {.control = C::statu21, .nombre = "statu21", .inicio = "Es"},
        fila(C::statu35),
        fila(C::sta1),
        {.control = C::sta2, .nombre = "sta2", .inicio = "RL "},
        {.control = C::sta3, .nombre = "sta3", .inicio = "Rb2"},
        {.control = C::sta4, .nombre = "sta4", .inicio = "Rb1"},
        fila(C::Label19),
        fila(C::Label20),
        fila(C::Boost),
        fila(C::SSPanel1),
        fila(C::STA70),

        fila(C::Label21),

        // ---- the variant keys, the capacitor drawings, the icons ----
        fila(C::Picture1),
        fila(C::Picture2),
        fila(C::Picture6),
        fila(C::Picture7),
        fila(C::Picture10),
        fila(C::Picture11),
        fila(C::Picture8),
        {.control = C::image2, .nombre = "image2"},
        fila(C::Picture3),
        fila(C::Picture5),
        fila(C::Line20),
        fila(C::SSCommand1),
    };
    // The explanation balloons and their arrow lines, hidden as the window
    // opens.
    const std::vector<Fila<C>> globos = form2::globosColumna();
    // The balloon rows go after the window's own rows, so the window and the model hide them when
    // it opens.
    r.insert(r.end(), globos.begin(), globos.end());
    // These four plain rows come last, after the balloons, with default state.
    for (C c : {C::statu36, C::Line17, C::sta5, C::Line19}) r.push_back(fila(c));
    return r;
}

} // namespace

// Every caller gets the same table, which is built on the first call.
const disenos::Tabla<Control>& tabla() {
    // A function-local static is initialised once, even with concurrent first calls, so filas()
    // runs a single time.
    static const disenos::Tabla<Control> t(filas());
    return t;
}

const std::vector<disenos::LineaArchivo>& lineasArchivo() {
    // Runs once, on the first call; later calls return the same vector.
    static const std::vector<disenos::LineaArchivo> t = [] {
        std::vector<disenos::LineaArchivo> l = tabla().lineasArchivo();
        // Index 26 makes this the 27th line. If the table's 28 lines come in file-line order (1 to
        // 26, then 28 and 29), inserting here gives the 29 lines that kLineasArchivo expects.
        l.insert(l.begin() + 26, disenos::LineaArchivo::omitida(QStringLiteral("0")));
        return l;
    }();
    return t;
}

} // namespace parcdesac
