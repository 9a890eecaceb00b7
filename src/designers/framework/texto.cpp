#include "designers/framework/texto.h"

namespace disenos::vacio {

const Mensaje A{{"Debe colocar una cifra...", " Place a number..."}, {"Error", "Error"}, plat::vbExclamation};
const Mensaje B{{"Debe colocar una cifra", "It should place a value"}, {"Error de datos", "Error of data"}, 0};
const Mensaje BCifra{{"Debe colocar una cifra", "It should place a figure"}, {"Error de datos", "Error of data"}, 0};
const Mensaje C{{"", ""}, {"Error de datos", "Error of date"}, 0};

} // namespace disenos::vacio

namespace disenos {

const Mensaje NoCalculable{{"No se puede calcular con estos datos (división por cero o número fuera de rango). "
                            "Corrija el valor de esta casilla.",
                            "These data cannot be computed (a division by zero or a number out of range). "
                            "Correct the value of this box."},
                           {"Error", "Error"},
                           plat::vbExclamation};

} // namespace disenos
