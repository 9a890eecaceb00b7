#pragma once
// Common-emitter designer with current feedback: what its design steps
// need of the window beyond the framework's disenos::Superficie. The
// window implements it on its widgets (Form2::Vista over disenos::Vista),
// the step tests on the framework's plain model (tests/support/maqueta.h).
#include "designers/form2/calculos.h"
#include "designers/form2/textos.h"
#include "designers/framework/superficie.h"

namespace form2 {

// What a step needs of the window beyond the framework's.
class Superficie : public disenos::Superficie<Control> {
public:
    // A balloon of the data column with its arrow line: the text, the balloon
    // grown to hold it, both shown in front.
    virtual void globo(Control globo, Control linea, const QString& texto) = 0;
    // The explanation panel, when closed, shows "Ayuda" / "Help".
    virtual void restaurarAyuda() = 0;
    // The topic help window: closed; its "more information" button shown
    // (loading the window hidden when needed); its height (twips, loading it
    // hidden when needed).
    virtual void cerrarTemas() = 0;
    virtual void botonTemas() = 0;
    virtual void alturaTemas(int altoTw) = 0;
    // The topic help window with the bootstrapping page.
    virtual void temasBootstrap() = 0;
    // The working temperature the temperature converter shares.
    virtual double temperaturaAmbiente() const = 0;
    virtual void ponerTemperaturaAmbiente(double t) = 0;
    // Makes a control at least this wide (twips).
    virtual void ensanchar(Control c, int anchoTw) = 0;
    // A focus move that runs inside the current handler (the control being
    // left runs its leave step before this call returns).
    virtual void focoAhora(Control c) = 0;
};

} // namespace form2
