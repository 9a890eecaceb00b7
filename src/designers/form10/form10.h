#pragma once
// The class B push-pull power amplifier designer: its window (the schematic
// with every box and label at its place), the results panel, icons, help
// boxes, design file and report, built on the designer framework (second
// kind). The design steps are the step runners of pasos.h, played on the
// window's controls through form10::Superficie.
#include "designers/claseb/ventana_claseb.h"
#include "designers/form10/pasos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form10 : public VentanaClaseB {
    Q_OBJECT
public:
    Form10();
    ~Form10() override;

    // ---- results panel, icons (the shared widgets are VentanaClaseB's) ----
    QLabel* SSPanel2;
    QPushButton* Command1;
    QWidget *Image3, *Image4, *Image5;

    // The design in progress (not saved).
    ::form10::Estado& estado() { return e_; }
    QWidget* control(::form10::Control c) const;

    // ---- handlers ----
    void Command1_Click();
    void Image1_MouseDown(int Button, int Shift);
    void Image3_Click();
    void Image4_Click();
    void Image5_Click();

    // The window's client area in twips.
    static constexpr int kAnchoTw = ::form10::kAnchoVentana;
    static constexpr int kAltoTw = ::form10::kAltoVentana;

protected:
    void Informe() override;
    void Form_Load() override;
    void alAbrir() override;
    void restaurarValores() override;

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
