#include "designers/form8/archivo.h"

namespace form8 {

const std::vector<LineaArchivo>& lineasArchivo() {
    using C = Control;
    using T = LineaArchivo::Tipo;
    static const std::vector<LineaArchivo> t = {
        {C::Text1, T::TextoCaja},    {C::Text2, T::TextoCaja},   {C::Text3, T::TextoCaja},
        {C::Text4, T::TextoCaja},    {C::Text5, T::TextoCaja},   {C::Text6, T::TextoCaja},
        {C::Text7, T::TextoCaja},    {C::Text8, T::TextoCaja},   {C::Text9, T::TextoCaja},
        {C::Text10, T::TextoCaja},   {C::Text11, T::TextoCaja},  {C::Text12, T::TextoCaja},
        {C::Text13, T::TextoCaja},   {C::Text14, T::TextoCaja},  {C::Text15, T::CajaTardia},
        {C::Text16, T::CajaTardia},  {C::Text17, T::CajaTardia}, {C::Text19, T::CajaTardia},
        {C::Label2, T::Rotulo},      {C::Label10, T::Rotulo},    {C::Label19, T::Rotulo},
        {C::Label21, T::Rotulo},     {C::Label22, T::Rotulo},    {C::Label23, T::Rotulo},
        {C::Label24, T::Rotulo},     {C::Label25, T::Rotulo},    {C::Label32, T::Rotulo},
        {C::Label33, T::Indicacion}, {C::statu32, T::Rotulo},    {C::statu33, T::Rotulo},
    };
    return t;
}

} // namespace form8
