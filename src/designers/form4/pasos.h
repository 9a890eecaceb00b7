#pragma once
// Common-base designer: the step runners. Each plays one event of one box in
// the order the window does it, with the formulas of calculos.h, through
// form4::Superficie: the window plays them on its widgets, the tests on the
// framework's plain model.
//
// Every box of the chain has all four runners (a runner does nothing for an
// event its box has no step for). Every key press first passes the key
// filter and sets modificado (the framework's); only Enter calls aceptar.
// The field markers each event writes are marcasAlEntrar / marcasAlClic in
// textos.h.
#include "designers/form4/calculos.h"
#include "designers/form4/textos.h"
#include "designers/framework/superficie.h"

#include <optional>
#include <utility>

namespace form4 {

// What a step needs of the window beyond the framework's.
class Superficie : public disenos::Superficie<Control> {
public:
    // Font size of the instruction line (points).
    virtual void letraIndicaciones(int puntos) = 0;
    // Width and height of a control (twips).
    virtual void dimensionar(Control c, int ancho, int alto) = 0;
    // Whether the analysis sheet is shown.
    virtual bool hojaVisible() const = 0;
    // The working temperature the temperature converter shares.
    virtual double temperaturaAmbiente() const = 0;
    virtual void ponerTemperaturaAmbiente(double t) = 0;
};

// Entering a box (GotFocus, after its markers).
void entrar(Control caja, Valores& v, Superficie& s);
// Enter in a box: the empty-box message, or the box's Enter step.
void aceptar(Control caja, Valores& v, Superficie& s);
// Leaving a box (LostFocus): its clamp and its computation.
void salir(Control caja, Valores& v, Superficie& s);
// Left click on a box (after its entering step when it took the focus).
void clic(Control caja, Valores& v, Superficie& s);

// The analysis sheet's text (Label1), when both powers were worked out.
std::optional<QString> hojaAnalisis(const Analisis& a);
// The comparison's two panels (common base, common emitter), each when all
// its values were worked out; Pout is the last analysis's.
std::pair<std::optional<QString>, std::optional<QString>> hojaComparacion(const Valores& v, const Comparacion& c);

// Label19's three places (twips: left, top, width, height).
struct Geometria {
    int left, top, ancho, alto;
};
inline constexpr Geometria kLabel19Fuente{7300, 600, 2310, 735};
inline constexpr Geometria kLabel19{7200, 1200, 1935, 495};
inline constexpr Geometria kLabel19No{7680, 1200, 1935, 495};

} // namespace form4
