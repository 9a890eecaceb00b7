#pragma once
// The fully bypassed common-emitter designer. Its window is wiring over the
// common-emitter window base (emisorcomun.h): the widgets are built from the
// control table (textos.h), every box's events play the step runners
// (pasos.h). The window keeps what is its own: the schematic with the bypass
// capacitor, the balloons' places, the bypass offer, the icons and the
// report.
#include "designers/desaco/pasos.h"
#include "designers/emisorcomun/emisorcomun.h"

#include <QLabel>
#include <QLineEdit>

namespace disenos {

class desaco : public VentanaEmisorComun {
    Q_OBJECT
public:
    desaco();
    ~desaco() override;

    // ---- help boxes (the boxes, captions, result labels, balloons, panel,
    // schematic, bypass key and icons are the base's) ----
    QPlainTextEdit *Text22, *Text23;

    // The design in progress.
    ::desaco::Estado& estado() { return e_; }

    void Image3_Click();
    void Image35_Click();
    void Image34_Click();
    void Image5_Click();
    void Image4_Click();
    void SSCommand1_Click();
    void SSCommand3_Click();

    // The window's client area in twips.
    static constexpr int kAnchoTw = 9660;
    static constexpr int kAltoTw = 6945;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alAbrir() override;
    void restaurarValores() override;
    void alPulsarEsquema() override;
    void alMostrarControl(::desaco::Control c, bool si) override;

private:
    void construir();
    void construirEsquema();
    void construirGlobos();
    void construirIconos();
    void describirPasos();
    void cablearVentana();

    ::desaco::Estado e_;
};

} // namespace disenos
