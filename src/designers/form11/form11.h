#pragma once
// The class B Darlington power amplifier designer: its window (the schematic
// with every box and label at its place, the substitute circuit and the Rb1a
// capacitor drawn on it when shown), icons, help boxes, design file and
// report, built on the designer framework (second kind). The design steps
// are the step runners of pasos.h, played on the window's controls through
// form11::Superficie; its two computations are shown on the
// voltage-feedback introduction window, borrowed as a results panel.
#include "designers/claseb/ventana_claseb.h"
#include "designers/form11/pasos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form11 : public VentanaClaseB {
    Q_OBJECT
public:
    Form11();
    ~Form11() override;

    // ---- the labels and icons of this stage (the shared widgets are VentanaClaseB's) ----
    QLabel *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25,
        *Label26, *Label27, *Label29, *Label30;
    // The substitute for Rd and the diodes, and the capacitor across Rb1a:
    // drawn on the schematic while shown.
    QWidget *Image3, *Image4;
    QWidget *image2, *Image5, *Image6, *Image7;

    // The design in progress (not saved).
    ::form11::Estado& estado() { return e_; }
    QWidget* control(::form11::Control c) const;

    // ---- handlers ----
    void image2_Click();
    void Image7_Click();
    void Image5_Click();
    void Image6_Click();

    // The window's client area in twips.
    static constexpr int kAnchoTw = 10500;
    static constexpr int kAltoTw = 7560;
    // The instruction line's width as designed, in twips: each text a step
    // gives it takes it again, wider only for a value that needs it.
    static constexpr int kAnchoLabel1Tw = 2450;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alAbrir() override;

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
