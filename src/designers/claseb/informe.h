#pragma once
// What the sheets of the two class B designers (simple and Darlington) read
// of the window and write alike: the output transistors' and the circuit's
// results down to the power the generator gives. Qt Core only.
#include "designers/framework/hoja_potencia.h"

#include <QString>
#include <optional>

namespace claseb {

struct DatosInforme {
    // As the window shows them: Po, RLw, Ibias (Darlington), Es
    // (Darlington), Ic(max); the tags of the Rs box and of the Eq box.
    QString Text1, Text2, Text5, Text10, Text13, Label3, Label12;
    double Eopp = 0, Vg = 0, Zin = 0, RsComercial = 0, Ein = 0;
    QString fecha, hora;
};

// From the results' title to the generator's power (`pg`, in microwatts;
// its line is left out when it has no value).
void resultados(disenos::Hoja& h, const DatosInforme& d, const QString& es, const QString& en,
                std::optional<double> pg);

} // namespace claseb
