#include "designers/form20/archivo.h"

namespace form20 {

const std::array<clasea::LineaArchivo, kLineasArchivo>& lineasArchivo() {
    using C = clasea::Control;
    using L = clasea::Lectura;
    static const std::array<clasea::LineaArchivo, kLineasArchivo> t = {{
        {C::Text1, L::Nada},
        {C::Text2, L::Nada},
        {C::Text3, L::Mostrar},
        {C::Text4, L::Mostrar},
        {C::Text5, L::MostrarTerminada},
        {C::Text6, L::MostrarTerminada},
        {C::Text7, L::MostrarTerminada},
        {C::Text8, L::MostrarTerminada},
        {C::Text9, L::MostrarTerminada},
        {C::Text10, L::Ocultar},
        {C::Text11, L::Ocultar},
        {C::Text12, L::Ocultar},
        {C::Label4, L::MostrarTrasLabel14},
        {C::Label1, L::Mostrar},
        {C::Label2, L::Mostrar},
        {C::Label3, L::Mostrar},
        {C::Label5, L::Mostrar},
        {C::Label6, L::Mostrar},
        {C::Label7, L::MostrarTrasLabel17},
        {C::Label8, L::Mostrar},
        {C::Label9, L::Mostrar},
        {C::Label10, L::Mostrar},
        {C::Label11, L::Mostrar},
        {C::Label12, L::Mostrar},
        {C::Label13, L::Ocultar},
        {C::Label14, L::Mostrar},
        {C::Label15, L::Mostrar},
        {C::Label16, L::Mostrar},
        {C::Label17, L::Mostrar},
        {C::Label18, L::Ocultar},
        {C::Label19, L::Mostrar},
        {C::Label20, L::Mostrar},
        {C::Label21, L::Mostrar},
        {C::Label22, L::Mostrar},
        {C::Q1, L::Mostrar},
    }};
    return t;
}

} // namespace form20
