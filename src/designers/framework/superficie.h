#pragma once
// What a designer's step runners need of its window, over the designer's
// own control enum (which ends with Cantidad_): read a box, write a box or a
// label, enable, show, move, ask for the focus, show a message. The window
// implements it on its widgets once, in the framework (disenos::Vista in
// vista.h); the step tests implement it on a plain model (prueba::Maqueta in
// tests/support/maqueta.h). A designer that needs one more thing of its
// window (loading a sheet, say) derives its own interface from this one.
#include "designers/framework/texto.h"
#include "platform/numeros.h"

#include <QString>

namespace disenos {

template <class C> class Superficie {
public:
    using Control = C;
    static constexpr int kControles = static_cast<int>(C::Cantidad_);

    virtual ~Superficie() = default;
    // Text of a box or caption of a label as shown.
    virtual QString texto(C c) const = 0;
    virtual void ponerTexto(C c, const QString& t) = 0;
    virtual bool habilitado(C c) const = 0;
    virtual void habilitar(C c, bool si) = 0;
    virtual void mostrar(C c, bool si) = 0;
    // Moves a control; a negative coordinate keeps that one (twips).
    virtual void mover(C c, int top, int left) = 0;
    // Deferred focus move (ignored for a hidden or disabled box).
    virtual void foco(C c) = 0;
    // Modal message box in the current language; returns the answer
    // (plat::vbOK, vbYes, vbNo).
    virtual int mensaje(const Mensaje& m) = 0;
    // Whether a control is shown (its own flag, not its window's).
    virtual bool visible(C c) const = 0;
    // A focus move that runs inside the current handler: the control left
    // runs its leave step before the call returns. Most steps ask with foco,
    // which waits for the outermost handler.
    virtual void focoAhora(C c) = 0;

    // The number a box shows (plat::Val of its text).
    double valor(C c) const { return plat::Val(texto(c)); }
};

} // namespace disenos
