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

    // ---- input boxes (the chain) ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text21;

    // ---- frames and row captions ----
    QWidget *Shape3, *Shape4;
    QLabel *Label6, *Label11;
    QLabel *Label7, *Label8, *Label9, *Tipo, *Label1, *Label3, *Label12, *Label13, *Label14, *Label15, *Label16,
        *Label17, *Label18;

    // ---- result labels ----
    QLabel *Voltaje, *Text20, *statu25, *statu22, *VRes, *ER, *res, *Label24, *statu30;
    QLabel *Label19, *sta1, *sta2, *sta3, *sta4;
    QLabel *statu19, *statu21, *statu24, *statu31, *statu32, *statu33, *statu35;

    // ---- help boxes (the balloons, panel, schematic, bypass key and icons are the base's) ----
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
    void titulos();

    ::desaco::Estado e_;
};

} // namespace disenos
