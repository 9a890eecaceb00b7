/*
 * Helpers both voltage-feedback windows call: one shows the Form6 analysis sheet and then places
 * it beside the designer, the other sets their frame headings in the current language.
 */
#include "designers/realimentacion/ventana_realimentacion.h"

#include "designers/framework/disenador.h"
#include "designers/realimentacion/textos.h"
#include "platform/instancias.h"
#include "windows/form6.h"

#include <QLabel>

namespace realimentacion {

void mostrarHojaAnalisis(const QString& texto, bool limpia, const disenos::Disenador& d) {
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    h->show();
    h->Top(1200);
    h->Label1->setText(texto);
    h->image2->setVisible(limpia);
    h->Image5->setVisible(!limpia);
    d.alLado(h);
}

void ponerTitulos(QLabel* circuito, QLabel* transistor, QLabel* estabilidad) {
    circuito->setText(rotulos::Label11());
    transistor->setText(rotulos::Label6());
    // The stability heading is optional: a null label is skipped.
    if (estabilidad) estabilidad->setText(rotulos::Label5());
}

} // namespace realimentacion
