/*
 * Passes this window's schematic and its free places through to the shared feedback sheet, fixing
 * two of its three drawing flags.
 */
#include "designers/form8/esquema_form8.h"

namespace disenos::esquema8 {

esquema::Dibujo dibujo(bool desacoplado) { return esquema::realimentada::dibujo({false, desacoplado, true}); }

std::vector<esquema::realimentada::Sitio> sitios() { return esquema::realimentada::sitios(); }

} // namespace disenos::esquema8
