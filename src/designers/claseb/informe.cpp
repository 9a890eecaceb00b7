/*
 * Writes the class B results shared by both designers onto a sheet: the power results' title,
 * Ic(max) and Ec(max), the circuit section, the Eq tag, RLw and Po, then the generator's power.
 */
#include "designers/claseb/informe.h"

#include "platform/numeros.h"

namespace claseb {

using disenos::Hoja;

void resultados(Hoja& h, const DatosInforme& d, const QString& es, const QString& en, std::optional<double> pg) {
    disenos::hoja::resultadosPotencia(h, es, en);
    h.dato(Hoja::u("Icmáx (A)= ") + d.Text13).dato(Hoja::u("Ec(máx)) = ") + d.Label3);
    disenos::hoja::circuitoPotencia(h);
    h.dato(d.Label12).dato(Hoja::u("RLw = ") + d.Text2).dato(Hoja::u("Po (r.m.s.) = ") + d.Text1);
    // Pg is written as a whole number. When no value is given, its line is skipped.
    if (pg)
        h.dato(Hoja::u("Pg = ") + plat::TextoEntero(*pg) +
               Hoja::u(h.ingles() ? "  microW,   Value with complete and active circuit.."
                                  : "  microW,  Valor con circuito activo y completo"));
}

} // namespace claseb
