#pragma once
// The class B Darlington power amplifier designer: its window (the schematic
// with every box and label at its place, the substitute circuit and the Rb1a
// capacitor drawn on it when shown), icons, help boxes, design file and
// report, built on the designer framework (second kind). The design steps
// are the step runners of pasos.h, played on the window's controls through
// form11::Superficie; its two computations are shown on the
// voltage-feedback introduction window, borrowed as a results panel.
#include "designers/form11/pasos.h"
#include "designers/framework/disenador.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form11 : public Disenador {
    Q_OBJECT
public:
    Form11();
    ~Form11() override;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text22, *Text23;

    // ---- labels ----
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22,
        *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29, *Label30;

    // ---- shapes, pictures, icons ----
    QWidget *SSPanel1, *Shape2, *Shape1;
    esquema::Esquema* Image1;
    // The substitute for Rd and the diodes, and the capacitor across Rb1a:
    // drawn on the schematic while shown.
    QWidget *Image3, *Image4;
    QWidget *image2, *Image5, *Image6, *Image7, *SSCommand1, *SSCommand3, *Image34, *Image35;

    // The design in progress (not saved).
    ::form11::Estado& estado() { return e_; }
    QWidget* control(::form11::Control c) const;

    // ---- handlers ----
    void image2_Click();
    void Image35_Click();
    void Image34_Click();
    void Image7_Click();
    void Image5_Click();
    void Image6_Click();
    void SSCommand1_Click();
    void SSCommand3_Click();

    // The window's client area in twips.
    static constexpr int kAnchoTw = 10500;
    static constexpr int kAltoTw = 7560;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alAbrir() override;
    void alMoverSobreVentana() override;
    void alDescargar() override;

private:
    class Vista;
    void construir();
    void construirIconos();
    void describirPasos();
    void cablearVentana();
    // The schematic as the two pictures on it are shown.
    void redibujar();
    // Grows every label and box of the window to its text.
    void crecerControles();

    ::form11::Estado e_;
    std::unique_ptr<Vista> vista_;
};

} // namespace disenos
