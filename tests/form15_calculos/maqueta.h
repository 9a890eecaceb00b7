#pragma once
// The class A engine's window model with the simple class A designer's row.
#include "clasea_calculos/maqueta.h"
#include "designers/form15/perfil.h"

namespace prueba15 {

using clasea::Control;

class Maqueta : public pruebaclasea::Maqueta {
public:
    Maqueta() : pruebaclasea::Maqueta(form15::kPerfil) {}
    // The message of a step.
    static const disenos::Mensaje& aviso(clasea::Aviso a) { return form15::mensaje(a); }
};

} // namespace prueba15
