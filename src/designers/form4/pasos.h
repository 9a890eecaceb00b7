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

// Where the labels the steps move stand for the text written there (the
// twips of the classic window), and the rule of each (its row's `lugar`):
// the window's steps and the reading of a design place them by it alike.
// RL, or the least supply with its advice, above RL's lead.
namespace lugar {
inline constexpr disenos::Lugar Label19{7200, 1200, 1935, 495};
inline constexpr disenos::Lugar Label19Fuente{7300, 600, 2310, 735};
std::optional<disenos::Lugar> label19(const QString& texto);
} // namespace lugar

} // namespace form4
