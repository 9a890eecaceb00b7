#include "designers/framework/texto.h"

namespace disenos::vacio {

const Mensaje A{{"Debe colocar una cifra...", " Place a number..."}, {"Error", "Error"}, plat::vbExclamation};
const Mensaje B{{"Debe colocar una cifra", "It should place a value"}, {"Error de datos", "Error of data"}, 0};
const Mensaje BCifra{{"Debe colocar una cifra", "It should place a figure"}, {"Error de datos", "Error of data"}, 0};
const Mensaje C{{"", ""}, {"Error de datos", "Error of date"}, 0};

} // namespace disenos::vacio
