#pragma once
// The design restart of the class B push-pull designers: the message, step 1
// enabled again, every later box hidden in the order the windows hide them,
// and the focus back on the power box. Labels already written stay. Any
// control enum with these box names will do.
#include "designers/claseb/textos.h"
#include "designers/framework/superficie.h"

namespace claseb {

template <class C> void reiniciarDiseno(disenos::Superficie<C>& s) {
    s.mensaje(mensajes::Reinicio);
    s.habilitar(C::Text1, true);
    for (C c : {C::Text3, C::Text4, C::Text9, C::Text10, C::Text8, C::Text6, C::Text7, C::Text5}) s.mostrar(c, false);
    s.foco(C::Text1);
}

} // namespace claseb
