#pragma once
// The common-collector designer (emitter follower): its window, icons,
// traffic light and analysis sheet, design file and field help, built on the
// designer framework (second variant). The design steps themselves are the
// step functions of calculos.h, played on the window's controls through
// form17::Superficie.
#include "designers/form17/calculos.h"
#include "designers/framework/disenador.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form17 : public Disenador {
    Q_OBJECT
public:
    Form17();
    ~Form17() override;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text20;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text22, *Text23;

    // ---- frames, headings and row captions ----
    QWidget *Shape3, *Shape4;
    QLabel *Label6, *Label11;
    QLabel *Label16, *Label8, *Label9, *Tipo, *Label7, *Label4, *Label13, *Label17, *Label18, *Label12, *Label15,
        *Label14, *Label1, *Label3;

    // ---- result labels on the drawing ----
    QLabel *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label28, *Label30,
        *Label32;

    // ---- panel, icon caption ----
    QLabel* SSPanel2;  // instruction line and explanation panel
    QLabel* Label29;   // names the icon under the mouse

    // ---- pictures ----
    esquema::Esquema* Image1;
    QWidget *Picture1, *Picture2, *Picture3;  // traffic light: amber, green, all lamps
    QWidget *Image3, *Image4, *Image5, *Image6, *Image7, *Image34, *Image35;

    // The working values of the design in progress (not saved).
    ::form17::Valores& valores() { return v_; }
    // The control of a step's name.
    QWidget* control(::form17::Control c) const;

    // ---- handlers ----
    void Picture2_Click();
    void Picture1_Click();
    void Image3_Click();
    void Image4_Click();
    void Image5_Click();
    void Image6_Click();
    void Image7_Click();
    void Image35_Click();
    void Image34_Click();
    void Form_Click();

    // The window's size in twips.
    static constexpr int kAnchoTw = 12720;
    static constexpr int kAltoTw = 7380;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alMoverSobreVentana() override;
    void alDescargar() override;
    void restaurarValores() override;

private:
    class Vista;
    void construir();
    void construirEsquema();
    void construirIconos();
    void describirArchivo();
    void describirPasos();
    void describirTemas();
    void cablearVentana();
    // Mouse over a control with a mouse-over text.
    void pasarRaton(::form17::Control c);

    ::form17::Valores v_;
    std::unique_ptr<Vista> vista_;
};

} // namespace disenos
