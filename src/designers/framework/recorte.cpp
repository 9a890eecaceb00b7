#include "designers/framework/recorte.h"

#include "platform/numeros.h"

#include <cmath>

namespace disenos {

Recorte recortar(const Limite& l, double x, QString (*formato)(double)) {
    Recorte r;
    const bool alto = std::isfinite(x) && l.maximo && x > *l.maximo;
    r.reemplazado = !std::isfinite(x) || x < l.minimo || alto;
    r.valor = !r.reemplazado ? x : alto && l.reemplazoAlto ? *l.reemplazoAlto : l.reemplazo;
    if (l.escribeSiempre || r.reemplazado) r.texto = formato ? formato(r.valor) : plat::Texto(r.valor);
    return r;
}

} // namespace disenos
