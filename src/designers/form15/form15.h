#pragma once
// The simple class A power amplifier designer: its window (the schematic
// picture holding every box, label and icon), icons, help boxes and design
// file, built on the designer framework (second kind). The design steps are
// the class A engine's runners (designers/clasea/pasos.h) with this
// designer's row (perfil.h), played on the window's controls.
#include "designers/clasea/pasos.h"
#include "designers/clasea/ventana_clasea.h"
#include "designers/framework/disenador.h"
#include "schematic/esquema.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>
#include <memory>

namespace disenos {

class Form15 : public Disenador {
    Q_OBJECT
public:
    Form15();
    ~Form15() override;

    // ---- the picture that fills the window and holds every control ----
    QWidget* Picture1;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text22, *Text23;

    // ---- labels ----
    QLabel *Label15, *Label16;  // criteria and formulas
    QLabel* Label28;            // the legend of the stacked boxes
    QLabel* Label11;            // "Es", and the icon under the mouse
    QLabel *Label1, *Q1, *Label2, *Label5, *Label8, *Label10, *Label13, *Label14, *Label17, *Label18, *Label19,
        *Label20, *Label21;
    QLabel *Label3, *Label4, *Label6, *Label7, *Label9, *Label12, *Label22, *Label23;  // tags

    // ---- shapes and pictures ----
    QWidget *Shape1, *SSPanel1, *Shape2;
    QWidget *Image1, *image2;  // the load: resistor, loudspeaker
    QWidget *Image3, *Image4, *sscommand5, *SSCommand1, *SSCommand3, *Image34, *Image35;

    // The schematic Picture1 shows, in the state of the load choice.
    const esquema::Esquema* esquema() const { return esquema_; }

    // The working values of the design in progress (not saved).
    clasea::Valores& valores() { return v_; }
    QWidget* control(clasea::Control c) const { return vista_->control(c); }

    // ---- handlers ----
    void Image3_Click();
    void Image4_Click();
    void Image35_Click();
    void Image34_Click();
    void SSCommand1_Click();
    void SSCommand3_Click();
    void sscommand5_Click();
    void Form_Click();

    // The window's client area in twips.
    static constexpr int kAnchoTw = 9480;
    static constexpr int kAltoTw = 6570;

protected:
    void Informe() override;
    void Form_Load() override;
    void alAbrir() override;

private:
    void construir();
    void construirIconos();
    void describirArchivo();
    void describirPasos();
    void cablearVentana();
    void rotuloIcono(const QString& texto);
    void mostrarCarga();

    esquema::Esquema* esquema_ = nullptr;
    clasea::Valores v_;
    std::unique_ptr<ventanaclasea::Vista> vista_;
    std::unique_ptr<clasea::Motor> motor_;
};

} // namespace disenos
