#pragma once
// Small moves the step runners of every designer make over their surface and
// their table of controls: a box clamped by its row, the "cannot compute"
// road, a box's hint into the hint panel. Qt Core only.
#include "designers/framework/filas.h"
#include "designers/framework/recorte.h"
#include "designers/framework/superficie.h"
#include "designers/framework/texto.h"

#include <initializer_list>
#include <optional>

namespace disenos {

// Applies a box's clamp (its row's) to the value it holds and writes the box
// as the clamp says. `reemplazo`: the replacement the design gives a row
// whose replacement is worked out; without it (and for the other rows) the
// row's own replacement.
// A clamp's text, when it replaced the value read, written back into its box.
template <class C> void escribirRecorte(Superficie<C>& s, C c, const Recorte& r) {
    if (r.texto) s.ponerTexto(c, *r.texto);
}

template <class C>
Recorte recortarCaja(Superficie<C>& s, const Tabla<C>& tabla, C c, std::optional<double> reemplazo = std::nullopt) {
    const Limite& l = *tabla.limite(c);
    const Recorte r = recortarCon(l, s.valor(c), l.reemplazoCalculado && reemplazo ? *reemplazo : l.reemplazo);
    escribirRecorte(s, c, r);
    return r;
}

// A value the step cannot work out: the designer's message, and the focus to
// the box that must change, enabled again (and shown too, with `mostrar`)
// so that it can take it.
template <class C> void falla(Superficie<C>& s, const Mensaje& m, C culpable, bool mostrar) {
    s.mensaje(m);
    s.habilitar(culpable, true);
    if (mostrar) s.mostrar(culpable, true);
    s.foco(culpable);
}

// The next box of the chain: shown (with `mostrar`), enabled and given the
// focus.
template <class C> void siguiente(Superficie<C>& s, C c, bool mostrar) {
    if (mostrar) s.mostrar(c, true);
    s.habilitar(c, true);
    s.foco(c);
}

// Enter in an empty box: the designer's message and the focus back to the
// box. True when the box was empty (the step then does nothing else).
template <class C> bool vacioAlAceptar(Superficie<C>& s, C c, const Mensaje& m) {
    if (!s.texto(c).isEmpty()) return false;
    s.mensaje(m);
    s.foco(c);
    return true;
}

// A working value and the box it is read back from as a design is reopened.
template <class V, class C> struct DeCaja {
    double V::*valor;
    C caja;
};
// Each value of the list takes the number its box shows.
template <class V, class C>
void leerDeCajas(V& v, const Superficie<C>& s, std::initializer_list<DeCaja<V, C>> lista) {
    for (const DeCaja<V, C>& d : lista) v.*d.valor = s.valor(d.caja);
}

// Moving on from a box: the boxes of the list enabled, the focus to `destino`.
template <class C> void pasar(Superficie<C>& s, std::initializer_list<C> habilitar, C destino) {
    for (C c : habilitar) s.habilitar(c, true);
    s.foco(destino);
}

// A box's hint (its row's) into the hint panel; a box without one leaves the
// panel as it is.
template <class C> void ponerPista(Superficie<C>& s, const Tabla<C>& tabla, C c, C panel) {
    if (const auto t = tabla.pista(c)) s.ponerTexto(panel, (*t)());
}

} // namespace disenos
