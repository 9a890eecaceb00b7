#pragma once
// What both class A windows build alike: the steps' view of the window's
// controls (the engine's Superficie over widgets and the window's event
// model), the colours the steps give, the dark red ring round the QIc1
// value and the help icons.
#include "designers/clasea/pasos.h"
#include "designers/framework/controles.h"
#include "designers/framework/disenador.h"
#include "designers/framework/vista.h"
#include "platform/eventos.h"

#include <QColor>
#include <functional>

namespace disenos::ventanaclasea {

// The window's own colour: the system's button face.
QColor colorVentana();
QColor colorDe(clasea::Fondo f);
void ponerFondo(QWidget* w, const QColor& c);
inline const QColor kRojo(192, 0, 0);

// The ring round the QIc1 value: a dark red circle that lets the mouse through.
QWidget* nuevoAnillo(QWidget* padre, const QString& nombre);

// Help icon pair: a yellow question mark (help on) and a blue one (off).
Pintor pregunta(const QColor& fondo, const QColor& signo);

// Registers the engine's runners on a class A window's boxes, load pictures
// and load-type prompt; the resistor boxes show the resistor table on a
// right click.
void cablearPasos(Disenador& d, clasea::Motor& motor, const std::function<QWidget*(clasea::Control)>& control);

// The steps' view of a class A window: the framework's view of the window's
// controls (filled with poner as the window builds them) plus what the
// class A steps ask besides. alCambiarCarga runs whenever a step shows,
// hides or moves a load picture.
class Vista : public disenos::Vista<clasea::Superficie> {
    using Base = disenos::Vista<clasea::Superficie>;

public:
    Vista(plat::ModeloEventos& ev, std::function<void()> alCambiarCarga)
        : Base(ev), ev_(ev), alCambiarCarga_(std::move(alCambiarCarga)) {}

    void mostrar(clasea::Control c, bool si) override;
    void mover(clasea::Control c, int top, int left) override;
    bool visible(clasea::Control c) const override;
    void fondo(clasea::Control c, clasea::Fondo f) override;
    void rojo(clasea::Control c) override;
    void focoAhora(clasea::Control c) override;
    void tablaResistores() override;

private:
    bool esCarga(clasea::Control c) const { return c == clasea::Control::Image1 || c == clasea::Control::image2; }
    plat::ModeloEventos& ev_;
    std::function<void()> alCambiarCarga_;
};

} // namespace disenos::ventanaclasea
