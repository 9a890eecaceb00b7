#pragma once
// The steps the two voltage-feedback designers (simple and stabilised) play
// alike on their windows: the Enter of the Ec max box and the leave of the
// QIc box. Templates over the designer's controls (Text5, Text6, Text8) and
// working values; the numbers are the designer's own comprobarEcMax and
// salirQIc (calculos.h there), found through its working values.
#include "designers/framework/paso.h"
#include "designers/framework/superficie.h"
#include "designers/realimentacion/calculos.h"
#include "designers/realimentacion/textos.h"

#include <QString>

namespace realimentacion {

// Enter in the Ec max box: "30" for a value below the least; when 0.66 x
// Eopp is above it, the design-criterion message and the focus kept there.
// True when the step goes on to Ic max.
template <class C, class V> bool aceptarEcMax(V& v, disenos::Superficie<C>& s) {
    const EcMax r = comprobarEcMax(v, s.valor(C::Text5));
    if (r.treinta) s.ponerTexto(C::Text5, QStringLiteral("30"));
    if (!r.aviso) return true;
    s.mensaje(mensajes::EoppSuperaEcMax);
    s.foco(C::Text5);
    return false;
}

// Leaving the QIc box: its clamp written back; QIc above 40 % of Ic max, the
// message and the focus back to the box.
template <class C, class V> void salirCajaQIc(V& v, disenos::Superficie<C>& s) {
    const SalidaQIc r = salirQIc(v, s.valor(C::Text8), s.valor(C::Text6));
    disenos::escribirRecorte(s, C::Text8, r.recorte);
    if (!r.aviso) return;
    s.mensaje(mensajes::CuarentaPorCiento);
    s.foco(C::Text8);
}

} // namespace realimentacion
