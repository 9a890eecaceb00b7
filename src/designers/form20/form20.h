#pragma once
// The class A Darlington power amplifier designer: its window (the
// schematic picture holding every box, label and icon), icons, help boxes,
// status line and design file, the class A window
// (designers/clasea/ventana_clasea.h) with this designer's row (perfil.h),
// places and schematic.
#include "designers/clasea/ventana_clasea.h"
#include "schematic/esquema.h"

#include <QLabel>

namespace disenos {

class Form20 : public VentanaClaseA {
    Q_OBJECT
public:
    Form20();
    ~Form20() override;

    // The schematic, stretched over the left and middle of the picture.
    esquema::Esquema* Image3;
    QLabel* SSPanel1;    // the headings of the stacked boxes
    QLabel* StatusBar1;  // the icon under the mouse, with the date and time
    QLabel* Label22;     // RLa and Cbp1
    QLabel *Label23, *Label24, *Label25;  // the transistor tags
    QWidget* SS;         // the outer frame of the stacked boxes
    QWidget* Image5;     // the clone icon

    void Image5_Click() { clonar(Image5, Image4, true); }

protected:
    void Informe() override;
    void alActivar() override;
    void alAbrir() override;
    QRect lugarAyuda() const override;
    void mostrarCarga() override;

private:
    void construir();
    void cablearPistas();
    void estado(const QString& es, const QString& en);
};

} // namespace disenos
