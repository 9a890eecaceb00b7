#pragma once
// The one table of a designer's controls: a row per control the steps or
// the file name (input boxes, result labels, the panel, icons), holding
// everything about it that is data rather than behaviour. The window
// builds its boxes and labels from it, the step tests' model starts from
// it, and the design file, the clamps, the hints, the mouse-over texts, the
// field help and the markers are read from it.
//
// Rows are written with designated initializers, naming only what a row has:
//   {.control = C::Text12, .nombre = "Text12", .alias = "Fo", .inicio = "20",
//    .rotulo = "Label16", .caption = " Fo   ( Hz )", .limite = Limite{0.000001, {}, 20},
//    .pista = Texto{"...", "..."}, .tema = Tema{{"fo...", ""}, {"...", ""}}, .linea = 12}
// The table's order is the order the field help looks for the marked box.
#include "designers/framework/archivo.h"
#include "designers/framework/recorte.h"
#include "designers/framework/texto.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

namespace disenos {

// The right button's help on a box: the topic window's button caption and
// text (an empty English text: the Spanish one), and the window shown after
// the help, if any (the resistor table "Form14").
struct Tema {
    Texto clave;
    Texto texto;
    const char* despues = nullptr;
};

// A topic with a Spanish text only: the topic window shows its own English
// page, and the key is the same in both languages.
inline Tema temaEspanol(const char* clave, const char* texto, const char* despues = nullptr) {
    return Tema{Texto{clave, clave}, Texto{texto, ""}, despues};
}

// Where a control stands, in twips (the classic Left, Top, Width, Height); a
// negative value keeps that one.
struct Lugar {
    int left = -1, top = -1, width = -1, height = -1;
    friend bool operator==(const Lugar&, const Lugar&) = default;
};
// Where a label stands for the text it shows: the place the step that
// writes such a text gives it, or none for its own place (where the window
// built it). It is the one rule of the label's places: the steps' writing
// places the label by it (disenos::Vista), and so does the reading of a
// design, whatever step the design was saved at.
using LugarDeTexto = std::optional<Lugar> (*)(const QString& texto);

// The rule of a label whose texts tell their places by how they begin: the
// place of the first of `inicios` the text begins with, else its own.
struct InicioLugar {
    const char* inicio;  // Latin-1
    Lugar lugar;
};
template <const auto& inicios> std::optional<Lugar> porInicio(const QString& texto) {
    for (const InicioLugar& i : inicios)
        if (texto.startsWith(QLatin1String(i.inicio))) return i.lugar;
    return std::nullopt;
}

// The rule of a label that holds a tag or a proposal with its note (several
// lines) at its own place, and a value the student accepted (one line) at
// Top `top` (twips), as far left as before.
template <int top> std::optional<Lugar> deUnaLineaEnTop(const QString& texto) {
    if (texto.isEmpty() || texto.contains(QChar(10))) return std::nullopt;
    return Lugar{.top = top};
}

template <class C> struct Fila {
    C control;
    const char* nombre = "";            // the widget's objectName
    const char* alias = nullptr;        // the circuit's name for the value ("Fo", "Rb1")
    const char* inicio = "";            // text or caption as the window opens (UTF-8)
    bool visible = true;                // as the window opens
    bool habilitada = true;             // as the window opens
    const char* rotulo = nullptr;       // the caption beside the box: objectName ...
    const char* caption = nullptr;      // ... and its text as the window opens
    std::optional<Limite> limite;       // the clamp its leave (or Enter) step applies
    std::optional<Texto> pista;         // the instruction line its entering step writes
    std::optional<Texto> sobre;         // the panel text on mouse-over (none: the hint)
    std::optional<Texto> nota;          // the note label's text on mouse-over
    std::optional<Tema> tema;           // the right button's field help
    bool limpiaMarca = false;           // LimpiarMarcas writes "0" into its marker
    int linea = 0;                      // its line of the design file (1-based); 0: none
    LineaArchivo::Tipo tipoLinea = LineaArchivo::Tipo::Caja;
    LugarDeTexto lugar = nullptr;       // where it stands for its text (none: where it was built)
};

template <class C> class Tabla {
public:
    explicit Tabla(std::vector<Fila<C>> filas) : filas_(std::move(filas)) {}

    const std::vector<Fila<C>>& filas() const { return filas_; }
    // The row of a control, or nullptr.
    const Fila<C>* fila(C c) const {
        for (const auto& f : filas_)
            if (f.control == c) return &f;
        return nullptr;
    }
    QString nombre(C c) const {
        const Fila<C>* f = fila(c);
        return f ? QString::fromLatin1(f->nombre) : QString();
    }
    std::optional<C> porNombre(const QString& n) const {
        for (const auto& f : filas_)
            if (n == QLatin1String(f.nombre)) return f.control;
        return std::nullopt;
    }
    const Limite* limite(C c) const {
        const Fila<C>* f = fila(c);
        return f && f->limite ? &*f->limite : nullptr;
    }
    // The clamp of c's row applied to x; a row without a clamp keeps x (and
    // the box its text).
    Recorte recortar(C c, double x) const {
        const Limite* l = limite(c);
        return l ? disenos::recortar(*l, x) : Recorte{x, false, std::nullopt};
    }
    std::optional<Texto> pista(C c) const {
        const Fila<C>* f = fila(c);
        return f ? f->pista : std::nullopt;
    }
    // The panel text of the mouse over a box (its own, else its hint).
    std::optional<Texto> sobre(C c) const {
        const Fila<C>* f = fila(c);
        if (!f) return std::nullopt;
        return f->sobre ? f->sobre : f->pista;
    }
    const Tema* tema(C c) const {
        const Fila<C>* f = fila(c);
        return f && f->tema ? &*f->tema : nullptr;
    }
    // The boxes with a topic, in the order the field help looks for the marked one.
    std::vector<C> conTema() const { return donde([](const Fila<C>& f) { return f.tema.has_value(); }); }
    std::vector<C> conLimite() const { return donde([](const Fila<C>& f) { return f.limite.has_value(); }); }
    std::vector<C> marcasALimpiar() const { return donde([](const Fila<C>& f) { return f.limpiaMarca; }); }
    // The first box, in topic order, whose marker reads as the number 1.
    template <class F> std::optional<C> temaMarcado(F marcada) const {
        for (C c : conTema())
            if (marcada(c)) return c;
        return std::nullopt;
    }
    // The design file's lines, in line order.
    std::vector<LineaArchivo> lineasArchivo() const {
        std::vector<const Fila<C>*> en;
        for (const auto& f : filas_)
            if (f.linea > 0) en.push_back(&f);
        std::sort(en.begin(), en.end(), [](auto* a, auto* b) { return a->linea < b->linea; });
        std::vector<LineaArchivo> r;
        for (auto* f : en) r.push_back(LineaArchivo::de(f->control, f->tipoLinea));
        return r;
    }

private:
    template <class P> std::vector<C> donde(P p) const {
        std::vector<C> r;
        for (const auto& f : filas_)
            if (p(f)) r.push_back(f.control);
        return r;
    }
    std::vector<Fila<C>> filas_;
};

} // namespace disenos
