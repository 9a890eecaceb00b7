#pragma once
// The framework's plain window model (support/maqueta.h) playing the
// common-base steps, with the working values, the instruction line's font,
// the analysis sheet's visibility and the shared working temperature.
#include "designers/form4/pasos.h"
#include "support/maqueta.h"

namespace prueba4 {

using form4::Control;

class Maqueta : public prueba::Maqueta<form4::Superficie> {
public:
    Maqueta() : prueba::Maqueta<form4::Superficie>(form4::tabla()) {
        ponerPasos(v, form4::entrar, form4::aceptar, form4::salir, form4::clic);
    }
    void letraIndicaciones(int puntos) override { letra = puntos; }
    bool hojaVisible() const override { return hoja; }
    double temperaturaAmbiente() const override { return temperatura; }
    void ponerTemperaturaAmbiente(double t) override { temperatura = t; }

    // The window takes the focus in its first box.
    void abrir() { foco(Control::Text1); }

    form4::Valores v;
    int letra = 0;
    bool hoja = false;
    double temperatura = 0;
};

} // namespace prueba4
