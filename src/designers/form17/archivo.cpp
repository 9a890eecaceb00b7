#include "designers/form17/archivo.h"


namespace form17 {

const std::vector<disenos::LineaArchivo>& lineasArchivo() {
    using C = Control;
    using T = disenos::LineaArchivo::Tipo;
    auto l = [](C c, T t = T::Caja, int top = -1, int left = -1) { return disenos::LineaArchivo::de(c, t, top, left); };
    static const std::vector<disenos::LineaArchivo> t = {
        l(C::Text1),   l(C::Text2),   l(C::Text3),
        l(C::Text4),   l(C::Text5),   l(C::Text6),
        l(C::Text7),   l(C::Text8),   l(C::Text9),
        l(C::Text10),  l(C::Text11),  l(C::Text12),
        l(C::Text13),  l(C::Text14),  l(C::Text15, T::CajaTardia),
        l(C::Text16, T::CajaTardia), l(C::Text17, T::CajaTardia), l(C::Text18, T::CajaTardia),
        l(C::Text20, T::CajaTardia), l(C::Label19, T::RotuloVisible),    l(C::Label20, T::RotuloVisible),
        l(C::Label21, T::RotuloVisible, 4400, -1),
        l(C::Label22, T::RotuloVisible),    l(C::Label23, T::RotuloVisible),
        l(C::Label24, T::RotuloVisible, 1300, 3680),
        l(C::Label25, T::RotuloVisible),    l(C::Label26, T::RotuloVisible),    l(C::Label28, T::RotuloVisible),
        l(C::Label30, T::RotuloVisible),    l(C::Label32, T::RotuloVisible),
    };
    return t;
}

} // namespace form17
