#pragma once
// The constant-current source designer: its window (the schematic that grows
// with the design, with the boxes inside its meters), the instruction line,
// icons, help boxes, design file and report, built on the designer framework
// (second kind). The design steps are the step runners of pasos.h, played on
// the window's controls through form12::Superficie.
#include "designers/form12/pasos.h"
#include "designers/framework/disenador.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form12 : public Disenador {
    Q_OBJECT
public:
    Form12();
    ~Form12() override;

    // Shows the class's default window (the compound differential pair's
    // current-source label): created on first use, it keeps its design-time
    // caption.
    static void mostrarPredeterminada();

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text22, *Text23;

    // ---- labels: the schematic's, the icons' and the instruction line ----
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label10, *Label11;
    QLabel* SSPanel1;
    QWidget *Shape13, *Shape14;

    // ---- schematic and icons ----
    esquema::Esquema* Image1;
    QWidget *image2, *Image3, *Image4, *Image6, *Image34, *Image35;

    // The design in progress (not saved).
    ::form12::Estado& estado() { return e_; }
    QWidget* control(::form12::Control c) const;
    // The schematic's layers shown (esquema_form12.h).
    unsigned capas() const { return capas_; }

    // ---- handlers ----
    void image2_Click();
    void Image3_Click();
    void Image4_Click();
    void Image35_Click();
    void Image34_Click();
    void Image6_Click();

    // The window's client area in twips.
    static constexpr int kAnchoTw = 13800;
    static constexpr int kAltoTw = 6600;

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
    void mostrarCapas(unsigned capas);

    ::form12::Estado e_;
    unsigned capas_;
    std::unique_ptr<Vista> vista_;
};

} // namespace disenos
