#pragma once
// The class B push-pull power amplifier designer: its window (the schematic
// with every box and label at its place), the results panel, icons, help
// boxes, design file and report, built on the designer framework (second
// kind). The design steps are the step runners of pasos.h, played on the
// window's controls through form10::Superficie.
#include "designers/form10/pasos.h"
#include "designers/framework/disenador.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form10 : public Disenador {
    Q_OBJECT
public:
    Form10();
    ~Form10() override;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text22, *Text23;

    // ---- labels ----
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label28;

    // ---- results panel, shapes, pictures ----
    QLabel* SSPanel2;
    QPushButton* Command1;
    QWidget *SSPanel1, *Shape2, *Shape1;
    esquema::Esquema* Image1;
    QWidget *Image3, *Image4, *Image5, *SSCommand1, *SSCommand3, *Image34, *Image35;

    // The design in progress (not saved).
    ::form10::Estado& estado() { return e_; }
    QWidget* control(::form10::Control c) const;

    // ---- handlers ----
    void Command1_Click();
    void Image1_MouseDown(int Button, int Shift);
    void Image3_Click();
    void Image4_Click();
    void Image5_Click();
    void Image35_Click();
    void Image34_Click();
    void SSCommand1_Click();
    void SSCommand3_Click();
    void Form_Click();

    // The window's client area in twips.
    static constexpr int kAnchoTw = 9555;
    static constexpr int kAltoTw = 6855;

protected:
    void Informe() override;
    void Form_Load() override;
    void alAbrir() override;
    void restaurarValores() override;
    void alMoverSobreVentana() override;
    void alDescargar() override;

private:
    class Vista;
    void construir();
    void construirIconos();
    void describirPasos();
    void cablearVentana();
    // Grows every label and box of the window to its text.
    void crecerControles();

    ::form10::Estado e_;
    std::unique_ptr<Vista> vista_;
};

} // namespace disenos
