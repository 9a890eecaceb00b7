#pragma once
// The simple voltage-feedback designer (a common-emitter stage whose bias
// resistor Rb1 runs from the collector to the base): its window, icons and
// capacitor variants, design file, field help and markers, reports and
// analysis sheet, built on the designer framework (second variant). The
// design steps themselves are the step runners of pasos.h, played on the
// window's controls through form8::Superficie.
#include "designers/form8/informe.h"
#include "designers/form8/pasos.h"
#include "designers/framework/disenador.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form8 : public Disenador {
    Q_OBJECT
public:
    Form8();
    ~Form8() override;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text19;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text22, *Text23;

    // ---- frames, headings and row captions ----
    QWidget *Shape1, *Shape2, *Shape3, *Shape4, *Shape5;
    QLabel *Label6, *Label11, *Label5;
    QLabel *Label16, *Label8, *Label9, *Tipo, *Label7, *Label12, *Label13, *Label17, *Label15, *Label18, *Label14,
        *Label1, *Label3, *Label4, *Label2, *Voltaje;

    // ---- labels on the drawing and the instruction line ----
    QLabel *Label10, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label32, *statu18,
        *statu32, *statu33, *stas;
    QLabel* Label33;

    // ---- the supply question ----
    QGroupBox* Frame1;
    QPushButton *Command1, *Command2;

    // ---- pictures ----
    esquema::Esquema* Image1;
    QWidget* Picture4;  // the decoupling network: while shown, the drawing splits Rb1 with Cdp
    QWidget *image2, *Image8, *Image3, *Image4, *Image5, *Image6, *Image7, *Image34, *Image35;

    // The working values of the design in progress (not saved).
    ::form8::Valores& valores() { return v_; }
    // The control of a step's name.
    QWidget* control(::form8::Control c) const;

    // ---- handlers ----
    void Command1_Click();
    void Command2_Click();
    void Image8_Click();
    void image2_Click();
    void Image3_Click();
    void Image4_Click();
    void Image5_Click();
    void Image6_Click();
    void Image7_Click();
    void Image35_Click();
    void Image34_Click();

    // The window's size in twips.
    static constexpr int kAnchoTw = 12720;
    static constexpr int kAltoTw = 7440;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alDescargar() override;

private:
    class Vista;
    void construir();
    void construirEsquema();
    void construirIconos();
    void describirArchivo();
    void describirPasos();
    void cablearVentana();
    ::form8::DatosInforme datosInforme() const;
    void mostrarVariante(bool desacoplado);

    ::form8::Valores v_;
    std::unique_ptr<Vista> vista_;
};

} // namespace disenos
