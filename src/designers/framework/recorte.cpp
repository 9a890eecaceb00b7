#include "designers/framework/recorte.h"

#include "platform/numeros.h"

#include <cmath>

namespace disenos {

Recorte recortar(const Limite& l, double x, QString (*formato)(double)) {
    Recorte r;
    r.reemplazado = !std::isfinite(x) || x < l.minimo || (l.maximo && x > *l.maximo);
    r.valor = r.reemplazado ? l.reemplazo : x;
    if (l.escribeSiempre || r.reemplazado) r.texto = formato ? formato(r.valor) : plat::Texto(r.valor);
    return r;
}

} // namespace disenos
