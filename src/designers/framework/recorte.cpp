/*
 * Decides whether a value read from a box is replaced, with which value, and what text goes back
 * into the box.
 */
#include "designers/framework/recorte.h"

#include "platform/numeros.h"

#include <cmath>

namespace disenos {

Recorte recortarCon(const Limite& l, double x, double reemplazo, QString (*formato)(double)) {
    Recorte r;
    const bool alto = std::isfinite(x) && l.maximo && x > *l.maximo;
    r.reemplazado = !std::isfinite(x) || x < l.minimo || (l.minimoIncluido && x == l.minimo) || alto;
    // Example: minimo 0, maximo 10, reemplazoAlto 5: 12 becomes 5, and -1 or NaN becomes
    // reemplazo.
    r.valor = !r.reemplazado ? x : alto ? l.reemplazoAlto.value_or(reemplazo) : reemplazo;
    if (l.escribeSiempre || r.reemplazado) r.texto = formato ? formato(r.valor) : plat::Texto(r.valor);
    return r;
}

Recorte recortar(const Limite& l, double x, QString (*formato)(double)) {
    return recortarCon(l, x, l.reemplazo, formato);
}

} // namespace disenos
