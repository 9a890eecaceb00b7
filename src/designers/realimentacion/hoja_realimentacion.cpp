/*
 * Shows the shared Form6 analysis sheet at Top 1200 with its text, and makes exactly one of its
 * two trace images visible.
 */
#include "designers/realimentacion/hoja_realimentacion.h"

#include "platform/instancias.h"
#include "windows/form6.h"

namespace realimentacion {

void mostrarHojaAnalisis(const QString& texto, bool limpia) {
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    h->show();
    h->Top(1200);
    h->Label1->setText(texto);
    h->image2->setVisible(limpia);
    h->Image5->setVisible(!limpia);
}

} // namespace realimentacion
