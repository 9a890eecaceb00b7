#pragma once
// The texts both class A designers write alike: the message boxes of the
// steps and most criteria and formulas texts of the steps.
#include "designers/clasea/pasos.h"
#include "designers/framework/rasgos.h"

#include <QString>
#include <initializer_list>
#include <optional>

namespace clasea {

// What both class A windows carry of the behaviour only some designers share:
// the icon under the mouse named in a caption, the help boxes, the calculator
// closed with the window, the gallery hidden on activation.
inline constexpr disenos::Rasgos kRasgos{.rotulosIconos = true,
                                         .cajasAyuda = true,
                                         .cierraCalculadora = true,
                                         .ocultaGaleria = true};

// Pieces joined by line feeds.
using disenos::piezas::lineas;

// The message boxes of the steps.
namespace mensajes {
inline const disenos::Mensaje& CifraVacia = disenos::vacio::A;
extern const disenos::Mensaje SuperaIcMax, EQ2Supera, EQ1Supera, Recorte, RLExcesiva, Cuarenta,
    Reinicio, Rb2Tolerancia, Preset25, Rb2Baja;
} // namespace mensajes
const disenos::Mensaje& mensajeComun(Aviso a);

// The criteria and formulas both designers write alike (nullopt for a note
// whose text is each designer's own). The Darlington window's formulas
// panels leave an empty line under their heading (lineaTrasTitulo); the Rs
// step's formulas have none in either.
std::optional<QString> textoComun(Nota n, const Valores& v, bool ingles, bool lineaTrasTitulo);

} // namespace clasea
