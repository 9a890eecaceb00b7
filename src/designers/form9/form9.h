#pragma once
// The phase-splitter designer: its window (the data column, the schematic
// with the late boxes and result labels at their places, the low
// collector-emitter voltage panel), the icon row with the traffic light of
// the analysis sheet, help boxes, design file and report, built on the
// designer framework (second kind). The design steps are the step runners of
// pasos.h, played on the window's controls through form9::Superficie.
#include "designers/form9/pasos.h"
#include "designers/framework/disenador.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form9 : public Disenador {
    Q_OBJECT
public:
    Form9();
    ~Form9() override;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text20;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text22, *Text23;

    // ---- frames, headings and row captions ----
    QWidget *Shape3, *Shape4;
    QLabel *Label6, *Label11;
    QLabel *Label8, *Label9, *Tipo, *Label7, *Label4, *Label12, *Label13, *Label17, *Label18, *Label15, *Label14,
        *Label16, *Label1, *Label3;

    // ---- result labels on the drawing ----
    QLabel *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28,
        *Label30, *Label31, *Label32, *Voltaje;

    // ---- instruction line and explanation panel, icon caption ----
    QLabel* SSPanel2;
    QLabel* Label29;

    // ---- the low collector-emitter voltage panel ----
    QGroupBox* Frame1;
    QPushButton *Command1, *Command2;
    QWidget* Shape5;

    // ---- pictures ----
    esquema::Esquema* Image1;
    QWidget *Picture1, *Picture2;  // traffic light: red, green
    QWidget *Image6, *Image7, *Image8, *Image9, *Image10, *Image34, *Image35;

    // The working values of the design in progress (not saved).
    ::form9::Valores& valores() { return v_; }
    QWidget* control(::form9::Control c) const;

    // ---- handlers ----
    void Picture2_Click();
    void Picture1_Click();
    void Image8_Click();
    void Image9_Click();
    void Image6_Click();
    void Image7_Click();
    void Image10_Click();
    void Image35_Click();
    void Image34_Click();
    void Command1_Click();
    void Command2_Click();

    // The window's client area in twips.
    static constexpr int kAnchoTw = 11880;
    static constexpr int kAltoTw = 6960;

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
    void describirPasos();
    void cablearVentana();
    void pasarRaton(::form9::Control c);

    ::form9::Valores v_;
    std::unique_ptr<Vista> vista_;
};

} // namespace disenos
