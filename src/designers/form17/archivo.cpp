#include "designers/form17/archivo.h"

#include "platform/ansi.h"

namespace form17 {

const std::vector<LineaArchivo>& lineasArchivo() {
    using C = Control;
    using T = LineaArchivo::Tipo;
    static const std::vector<LineaArchivo> t = {
        {C::Text1, T::TextoCaja},   {C::Text2, T::TextoCaja},   {C::Text3, T::TextoCaja},
        {C::Text4, T::TextoCaja},   {C::Text5, T::TextoCaja},   {C::Text6, T::TextoCaja},
        {C::Text7, T::TextoCaja},   {C::Text8, T::TextoCaja},   {C::Text9, T::TextoCaja},
        {C::Text10, T::TextoCaja},  {C::Text11, T::TextoCaja},  {C::Text12, T::TextoCaja},
        {C::Text13, T::TextoCaja},  {C::Text14, T::TextoCaja},  {C::Text15, T::CajaTardia},
        {C::Text16, T::CajaTardia}, {C::Text17, T::CajaTardia}, {C::Text18, T::CajaTardia},
        {C::Text20, T::CajaTardia}, {C::Label19, T::Rotulo},    {C::Label20, T::Rotulo},
        {C::Label21, T::Rotulo, 4400, -1},
        {C::Label22, T::Rotulo},    {C::Label23, T::Rotulo},
        {C::Label24, T::Rotulo, 1300, 3680},
        {C::Label25, T::Rotulo},    {C::Label26, T::Rotulo},    {C::Label28, T::Rotulo},
        {C::Label30, T::Rotulo},    {C::Label32, T::Rotulo},
    };
    return t;
}

QString datos(const std::function<QString(Control)>& valor) {
    QString s;
    for (const auto& l : lineasArchivo()) {
        QString v = valor(l.control);
        v.replace(QLatin1Char('\r'), QLatin1Char(' '));
        s += plat::lineaCRLF(v);
    }
    return s;
}

QString textoArchivo(const std::function<QString(Control)>& valor) { return plat::lineaCRLF(datos(valor)); }

LecturaArchivo leerDatos(const QString& texto) {
    LecturaArchivo r;
    plat::LectorLineas lector(texto);
    QString linea;
    while (r.valores.size() < kLineasArchivo && lector.leer(linea)) r.valores << linea;
    r.completo = r.valores.size() == kLineasArchivo;
    return r;
}

} // namespace form17
