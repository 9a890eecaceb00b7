#pragma once
// The simple class A power amplifier designer: its window (the schematic
// picture holding every box, label and icon), icons, help boxes and design
// file, the class A window (designers/clasea/ventana_clasea.h) with this
// designer's row (perfil.h), places and schematic.
#include "designers/clasea/ventana_clasea.h"
#include "schematic/esquema.h"

#include <QLabel>

namespace disenos {

class Form15 : public VentanaClaseA {
    Q_OBJECT
public:
    Form15();
    ~Form15() override;

    QLabel* Label28;  // the legend of the stacked boxes
    QLabel *Label22, *Label23;  // the transistor tags
    QWidget* SSPanel1;          // the raised panel that frames the stacked boxes
    QWidget* Image3;            // the clone icon

    // The schematic Picture1 shows, in the state of the load choice.
    const esquema::Esquema* esquema() const { return esquema_; }

    void Image3_Click() { clonar(Image3, Image4, true); }

protected:
    void Informe() override;
    void Form_Load() override;
    void alAbrir() override;
    QRect lugarAyuda() const override;
    void mostrarCarga() override;

private:
    void construir();
    void rotuloIcono(const QString& texto);

    esquema::Esquema* esquema_ = nullptr;
};

} // namespace disenos
