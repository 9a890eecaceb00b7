#include "designers/framework/vista.h"

#include "platform/dialogos.h"

namespace disenos {

int mostrar(const Mensaje& m) { return plat::MsgBox(m.texto(), m.estilo, m.titulo()); }

} // namespace disenos
