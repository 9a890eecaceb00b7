#include "designers/form2/textos.h"

#include "platform/dialogos.h"

namespace form2::textos {

int Mensaje::mostrar() const { return plat::MsgBox(texto(), estilo, titulo()); }

} // namespace form2::textos
