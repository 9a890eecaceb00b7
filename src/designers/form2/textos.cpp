/*
 * Describes every control of the common-emitter designer as a row (disenos::Fila<Control>): name,
 * alias, starting text, caption label, entry limit, help topic, file line and visibility. filas()
 * lists the rows once, and tabla() keeps them in a static disenos::Tabla that the other functions
 * look rows up in. caja copies a row and overrides its entry settings, globosColumna gathers the
 * sixteen balloons with their lines, and lineasArchivo derives the file layout from the table and
 * adds one extra entry. temaPolarizado and rigeTemaPolarizado supply alternate help topics for
 * four boxes and decide when those alternates apply.
 */
#include "designers/form2/textos.h"

#include "designers/form2/pistas.h"

namespace form2 {

namespace {

using C = Control;
using T = disenos::LineaArchivo::Tipo;
using disenos::Fila;
using disenos::Tema;
using disenos::Texto;
namespace lim = limites;

// A topic: the button's caption (the English one when it differs) and the
// hint (the English one where the box has its own).
Tema tema(const char* clave, const QString& pista, const QString& pistaIngles = {}, const char* claveIngles = "",
          const char* despues = nullptr) {
    // clave and claveIngles are the two captions, and pista and pistaIngles the two hints. An
    // empty claveIngles or pistaIngles leaves the English side empty; only the Text3 topics pass
    // an English caption. despues is passed through unchanged and is null unless a form name such
    // as "Form22" or "Form14" is given.
    return Tema{Texto(QString::fromUtf8(clave), QString::fromUtf8(claveIngles)), Texto(pista, pistaIngles), despues};
}

// Every pistas function is called once per filas() call. Through tabla() that happens a single
// time, so the hint texts are built once.
std::vector<Fila<C>> filas() {
    namespace p = pistas;
    return {
        // ---- the boxes, in the field help's order ----
        {.control = C::Text1, .nombre = "Text1", .alias = "DeltaQIc", .inicio = "10", .rotulo = "Label1",
         .caption = " Delta QIc        ( *C )", .limite = lim::kText1Salir,
         .tema = tema(" Delta QIc...", p::deltaQIc(), p::deltaQIcIngles()), .limpiaMarca = false, .linea = 1},
        {.control = C::Text3, .nombre = "Text3", .alias = "T", .inicio = "75", .rotulo = "Label3",
         .caption = " T*                   ( *C )", .limite = lim::kText3Salir,
         .tema = tema(" Temperatura", p::temperatura(), p::temperaturaIngles(), " Temperatura...", "Form22"),
         .linea = 3},
        {.control = C::Text4, .nombre = "Text4", .alias = "DeltaVbe", .inicio = "2.5", .rotulo = "Label4",
         .caption = " /\\Vbe            ( mV )", .limite = lim::kText4Salir,
         .tema = tema(" Delta Vbe...", p::deltaVbe(), p::deltaVbeIngles()), .linea = 4},
        {.control = C::Text8, .nombre = "Text8", .alias = "QIc", .inicio = "1", .habilitada = false,
         .rotulo = "Label12", .caption = " QIc               ( mA )", .limite = lim::kText8Enter,
         .tema = tema(" QIc...", p::qic()), .limpiaMarca = true, .linea = 9},
        {.control = C::Text15, .nombre = "Text15", .alias = "Res", .habilitada = false, .limite = lim::kText15Salir,
         .tema = tema(" Res..", p::res(), {}, "", "Form14"), .limpiaMarca = true, .linea = 16},
        {.control = C::Text9, .nombre = "Text9", .alias = "RLw", .inicio = "10", .habilitada = false,
         .rotulo = "Label13", .caption = " RLw         ( Kohms )", .limite = lim::kText9Salir,
         .tema = tema(" RLw..", p::rlw()), .limpiaMarca = true, .linea = 10},
        {.control = C::Text10, .nombre = "Text10", .alias = "S", .inicio = "10", .habilitada = false,
         .rotulo = "Label14", .caption = " S", .limite = lim::kText10Salir, .tema = tema(" S..", p::estabilidad()),
         .limpiaMarca = true, .linea = 11},
        {.control = C::Text11, .nombre = "Text11", .alias = "Vg", .inicio = "5", .habilitada = false,
         .rotulo = "Label15", .caption = " Vg", .limite = lim::kText11Salir, .tema = tema(" Vg..", p::vg()),
         .limpiaMarca = true, .linea = 12},
        {.control = C::Text17, .nombre = "Text17", .alias = "RL", .habilitada = false, .limite = lim::kText17Salir,
         .tema = tema(" más sobre RL..", p::rl(), {}, "", "Form14"), .limpiaMarca = true, .linea = 18},
        {.control = C::Text12, .nombre = "Text12", .alias = "fo", .inicio = "20", .habilitada = false,
         .rotulo = "Label16", .caption = " Fo                 ( Hz )", .limite = lim::kText12Salir,
         .tema = tema(" fo...", p::fo()), .limpiaMarca = true, .linea = 13},
        {.control = C::Text13, .nombre = "Text13", .alias = "Eopp", .inicio = "1", .habilitada = false,
         .rotulo = "Label17", .caption = " Eopp            ( Vpp )", .limite = lim::kText13Enter,
         .tema = tema(" Eopp...", p::eopp()), .limpiaMarca = true, .linea = 14},
        {.control = C::Text14, .nombre = "Text14", .alias = "Ein", .inicio = "0.35", .habilitada = false,
         .rotulo = "Label18", .caption = " Ein             ( V r.m.s. )", .limite = lim::kText14Salir, .linea = 15},
        {.control = C::Text16, .nombre = "Text16", .alias = "Es", .habilitada = false, .limite = lim::kText16Enter,
         .tema = tema("Es...", p::es()), .limpiaMarca = true, .linea = 17},
        {.control = C::Text21, .nombre = "Text21", .alias = "-Es", .inicio = "  - Es = 20 V", .visible = false,
         .habilitada = false, .limite = lim::kText21Enter, .tema = tema("-Es...", p::esNegativa()),
         .limpiaMarca = true, .linea = 22},
        {.control = C::Text2, .nombre = "Text2", .alias = "Beta", .inicio = "80", .habilitada = false,
         .rotulo = "Label7", .caption = " Beta", .limite = lim::kText2Salir,
         .tema = tema("Beta...", p::beta(), p::betaDeAyudaInglesa()), .linea = 2},
        {.control = C::Text5, .nombre = "Text5", .alias = "EcMax", .inicio = "25", .habilitada = false,
         .rotulo = "Label8", .caption = " Ec  (max)            ( V )", .limite = lim::kText5Enter,
         .tema = tema("Ec(max)", p::ecMax()), .limpiaMarca = true, .linea = 6},
        {.control = C::Text6, .nombre = "Text6", .alias = "IcMax", .inicio = "100", .habilitada = false,
         .rotulo = "Label9", .caption = " Ic  (max)            ( mA )", .limite = lim::kText6Enter,
         .tema = tema("Ic(max)", p::icMax()), .limpiaMarca = true, .linea = 7},
        {.control = C::Text7, .nombre = "Text7", .alias = "Vbe", .inicio = "0.6", .habilitada = false,
         .rotulo = "Tipo", .caption = "  Si / Ge              (Volt)", .limite = lim::kText7Salir,
         .tema = tema("Si/Ge", p::siGe()), .limpiaMarca = true, .linea = 8},
        {.control = C::Text18, .nombre = "Text18", .alias = "Rb2", .habilitada = false, .limite = lim::kText18Salir,
         .tema = tema("Rb2", p::rb2()), .limpiaMarca = true, .linea = 19},
        {.control = C::Text19, .nombre = "Text19", .alias = "Rb1", .habilitada = false, .limite = lim::kText19,
         .tema = tema("Rb1", p::rb1()), .limpiaMarca = true, .linea = 20},

        // ---- result labels and captions ----
        {.control = C::Voltaje, .nombre = "Voltaje", .alias = "ERes", .rotulo = "Label2",
         .caption = " Eres             (Volt)", .linea = 5, .tipoLinea = T::Rotulo},
        {.control = C::Text20, .nombre = "Text20", .alias = "CE", .linea = 21, .tipoLinea = T::RotuloVisible},
        {.control = C::statu25, .nombre = "statu25", .alias = "Eq", .inicio = "Eq", .linea = 23,
         .tipoLinea = T::RotuloVisible},
        {.control = C::statu22, .nombre = "statu22", .inicio = "Resit base", .visible = false, .linea = 24,
         .tipoLinea = T::RotuloVisible},
        {.control = C::VRes, .nombre = "VRes", .linea = 25, .tipoLinea = T::RotuloVisible},
        {.control = C::ER, .nombre = "ER", .alias = "ERL", .linea = 26, .tipoLinea = T::RotuloVisible},
        {.control = C::res, .nombre = "res", .linea = 27, .tipoLinea = T::RotuloVisible},
        {.control = C::Label24, .nombre = "Label24", .alias = "Ic", .visible = false, .linea = 29,
         .tipoLinea = T::RotuloVisible},
        {.control = C::statu30, .nombre = "statu30", .alias = "ERb1", .visible = false, .linea = 30,
         .tipoLinea = T::RotuloVisible},
        {.control = C::statu17, .nombre = "statu17", .inicio = "R'e", .visible = false},
        {.control = C::statu18, .nombre = "statu18", .inicio = "Rlac", .visible = false},
        {.control = C::statu19, .nombre = "statu19", .visible = false},
        {.control = C::statu21, .nombre = "statu21", .inicio = "Es", .visible = false},
        {.control = C::statu23, .nombre = "statu23", .inicio = "Rint y B x Res y Erb1", .visible = false},
        {.control = C::statu24, .nombre = "statu24", .inicio = "ERb1 y Rb1", .visible = false},
        {.control = C::statu31, .nombre = "statu31", .visible = false},
        {.control = C::statu32, .nombre = "statu32", .visible = false},
        {.control = C::statu33, .nombre = "statu33", .visible = false},
        {.control = C::statu35, .nombre = "statu35", .inicio = "Rlw"},
        {.control = C::statu61, .nombre = "statu61", .visible = false},
        {.control = C::statu62, .nombre = "statu62", .visible = false},
        {.control = C::statu71, .nombre = "statu71", .inicio = "Cbp1", .visible = false},
        {.control = C::statu72, .nombre = "statu72", .inicio = "Cbp2", .visible = false},
        {.control = C::sta1, .nombre = "sta1", .inicio = "Res  (ohms)"},
        {.control = C::sta2, .nombre = "sta2", .inicio = "RL (Kohm)"},
        {.control = C::sta3, .nombre = "sta3", .inicio = "Rb2 (Kohm)"},
        {.control = C::sta4, .nombre = "sta4", .inicio = "Rb1 (Kohm)"},
        {.control = C::Label19, .nombre = "Label19", .inicio = "Tension negativa de fuente (Ebias)", .visible = false},
        {.control = C::Label20, .nombre = "Label20", .visible = false},
        {.control = C::Label21, .nombre = "Label21", .visible = false},
        {.control = C::status40, .nombre = "status40", .visible = false},
        {.control = C::Boost, .nombre = "Boost", .visible = false},
        {.control = C::SSPanel1, .nombre = "SSPanel1"},
        {.control = C::STA70, .nombre = "STA70", .inicio = "   Mueva el Mouse y encontrara ayuda..."},

        // ---- the balloons of the data column (texts set by the steps) ----
        {.control = C::status1, .nombre = "status1", .visible = false},
        {.control = C::status2, .nombre = "status2", .visible = false},
        {.control = C::status3, .nombre = "status3", .visible = false},
        {.control = C::status4, .nombre = "status4", .visible = false},
        {.control = C::status5, .nombre = "status5", .visible = false},
        {.control = C::status6, .nombre = "status6", .visible = false},
        {.control = C::status7, .nombre = "status7", .visible = false},
        {.control = C::status8, .nombre = "status8", .visible = false},
        {.control = C::status9, .nombre = "status9", .visible = false},
        {.control = C::status10, .nombre = "status10", .visible = false},
        {.control = C::status11, .nombre = "status11", .visible = false},
        {.control = C::status12, .nombre = "status12", .visible = false},
        {.control = C::status13, .nombre = "status13", .visible = false},
        {.control = C::status14, .nombre = "status14", .visible = false},
        {.control = C::status15, .nombre = "status15", .visible = false},
        {.control = C::status16, .nombre = "status16", .visible = false},
        {.control = C::Line1, .nombre = "Line1", .visible = false},
        {.control = C::Line2, .nombre = "Line2", .visible = false},
        {.control = C::Line3, .nombre = "Line3", .visible = false},
        {.control = C::Line4, .nombre = "Line4", .visible = false},
        {.control = C::Line5, .nombre = "Line5", .visible = false},
        {.control = C::Line6, .nombre = "Line6", .visible = false},
        {.control = C::Line7, .nombre = "Line7", .visible = false},
        {.control = C::Line8, .nombre = "Line8", .visible = false},
        {.control = C::Line9, .nombre = "Line9", .visible = false},
        {.control = C::Line10, .nombre = "Line10", .visible = false},
        {.control = C::Line11, .nombre = "Line11", .visible = false},
        {.control = C::Line12, .nombre = "Line12", .visible = false},
        {.control = C::Line13, .nombre = "Line13", .visible = false},
        {.control = C::Line14, .nombre = "Line14", .visible = false},
        {.control = C::Line15, .nombre = "Line15", .visible = false},
        {.control = C::Line16, .nombre = "Line16", .visible = false},

        // ---- the variant buttons, the bypass capacitor, the guide icon ----
        {.control = C::Picture1, .nombre = "Picture1", .visible = false},
        {.control = C::Picture2, .nombre = "Picture2", .visible = false},
        {.control = C::Picture4, .nombre = "Picture4"},
        {.control = C::Picture6, .nombre = "Picture6"},
        {.control = C::Picture7, .nombre = "Picture7", .visible = false},
        {.control = C::Picture10, .nombre = "Picture10"},
        {.control = C::Picture11, .nombre = "Picture11"},
        {.control = C::image2, .nombre = "image2", .visible = false},
        {.control = C::SSCommand1, .nombre = "SSCommand1"},
        {.control = C::statu36, .nombre = "statu36", .visible = false},
        {.control = C::Line17, .nombre = "Line17", .visible = false},
        {.control = C::sta5, .nombre = "sta5", .visible = false},
        {.control = C::Line19, .nombre = "Line19", .visible = false},
        {.control = C::Picture3, .nombre = "Picture3", .visible = false},
        {.control = C::Picture5, .nombre = "Picture5", .visible = false},
        {.control = C::Line20, .nombre = "Line20", .visible = false},
        {.control = C::Picture8, .nombre = "Picture8"},
    };
}

} // namespace

// The function-local static is built on first call, and C++ makes that initialization run once
// even under concurrent first calls. Later calls return the same table.
const disenos::Tabla<Control>& tabla() {
    static const disenos::Tabla<Control> t(filas());
    return t;
}

// Dereferences the lookup result without a check, so c must be one of the controls listed in
// filas(). The row is returned by value, so callers can modify their copy freely.
disenos::Fila<Control> fila(Control c) { return *tabla().fila(c); }

// Copies the row of c and replaces its starting text, limit and file line. Passing std::nullopt as
// limite clears the limit.
disenos::Fila<Control> caja(Control c, const char* inicio, std::optional<disenos::Limite> limite, int linea) {
    disenos::Fila<Control> f = fila(c);
    f.inicio = inicio;
    f.limite = limite;
    f.linea = linea;
    // The copy drops the help topic and has limpiaMarca turned off, whatever the original row set,
    // so a box reused this way carries neither.
    f.tema.reset();
    f.limpiaMarca = false;
    return f;
}

// For n from 1 to 16 this appends the row of globo(n) and then the row of lineaGlobo(n), giving 32
// rows in pairs. Each call to fila aborts nothing but requires both controls to exist in the
// table.
std::vector<disenos::Fila<Control>> globosColumna() {
    std::vector<disenos::Fila<Control>> r;
    for (int n = 1; n <= 16; ++n)
        for (Control c : {globo(n), lineaGlobo(n)}) r.push_back(fila(c));
    return r;
}

// Built once, on first call, from the table's own file-line list.
const std::vector<disenos::LineaArchivo>& lineasArchivo() {
    static const std::vector<disenos::LineaArchivo> t = [] {
        std::vector<disenos::LineaArchivo> l = tabla().lineasArchivo();
        // Inserts an omitted entry holding "0" at index 27, the 28th position; every entry from
        // the old index 27 onward moves one place later. The table's list must already have at
        // least 27 entries, since insert is only valid up to end().
        l.insert(l.begin() + 27, disenos::LineaArchivo::omitida(QStringLiteral("0")));
        return l;
    }();
    return t;
}

// Four alternate topics, created on first call and returned by address, so the pointers stay valid
// for the rest of the program. Any other control gets nullptr.
const disenos::Tema* temaPolarizado(Control c) {
    namespace p = pistas;
    // Differs from the Text3 row's topic only in its Spanish caption, " Temperatura..." instead of
    // " Temperatura".
    static const Tema temperatura =
        tema(" Temperatura...", p::temperatura(), p::temperaturaIngles(), " Temperatura...", "Form22");
    // Res and RL alternates keep "Form14" as despues, like their default rows; the Vg alternate
    // has none.
    static const Tema res = tema(" Res", p::resPolarizado(), {}, "", "Form14");
    static const Tema vg = tema("...Vg", p::vgPolarizado());
    static const Tema rl = tema("RL..", p::rlPolarizado(), {}, "", "Form14");
    switch (c) {
    case C::Text3: return &temperatura;
    case C::Text15: return &res;
    case C::Text11: return &vg;
    case C::Text17: return &rl;
    default: return nullptr;
    }
}

// False for any control that has no alternate topic. Text3 follows capacitor and the other three
// follow fuenteNegativa. For example, Text11 with capacitor true and fuenteNegativa false returns
// false.
bool rigeTemaPolarizado(Control c, bool capacitor, bool fuenteNegativa) {
    if (!temaPolarizado(c)) return false;
    return c == C::Text3 ? capacitor : fuenteNegativa;
}

} // namespace form2
