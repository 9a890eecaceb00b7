#pragma once
// The common-emitter designer with current feedback (emitter resistor
// without bypass): the designer shown at start-up. Its window is wiring over
// the common-emitter window base (emisorcomun.h): the widgets are built from
// the control table (textos.h, tabla), every box's events play the step
// runners (pasos.h) on the values struct Valores, whose circuit variant the
// variant buttons follow. The window keeps only what is its own: the
// schematic and its overlays, the balloons' places, the variant keys, the
// icons, the markers and the report. The shell is reached through
// disenos::anfitrion().
#include "designers/emisorcomun/emisorcomun.h"
#include "designers/form2/calculos.h"

#include <QLabel>
#include <QLineEdit>

namespace esquema { class Esquema; }


namespace disenos {

class Form2 : public VentanaEmisorComun {
    Q_OBJECT
public:
    Form2();
    ~Form2() override;

    // ---- input boxes (the chain) ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text21;

    // ---- frames and row captions ----
    QWidget *Shape3, *Shape4;
    QLabel *Label6, *Label11, *Label22;
    QLabel *Label7, *Label8, *Label9, *Tipo, *Label1, *Label3, *Label4, *Label2, *Label12, *Label13, *Label14,
        *Label15, *Label16, *Label17, *Label18;

    // ---- result labels ----
    QLabel *Voltaje, *Text20, *statu25, *statu22, *VRes, *ER, *res, *Label24, *statu30;
    QLabel *Label10, *Label19, *Label20, *sta1, *sta2, *sta3, *sta4;
    QLabel *statu19, *statu21, *statu24, *statu31, *statu32, *statu33, *statu35;
    QLabel *statu61, *statu62, *statu71, *statu72;

    // ---- pictures (the balloons, panel, schematic, bypass key and icons are the base's) ----
    QWidget *Picture3, *Picture5;
    BotonImagen *Picture2, *Picture4, *Picture7, *Picture10, *Picture11;

    // ---- the working values of a design in progress and the circuit variant ----
    ::form2::Valores& valores() { return v_; }
    const ::form2::Variante& variante() const;  // the value the variant buttons follow
    // Sets the variant and shows the buttons, the bypass capacitor, the
    // negative supply box and the Rb1 mark as it says.
    void ponerVariante(const ::form2::Variante& v);
    bool EsPolarizadoPorEmisor() const;   // Picture10 pressed, Picture11 not offered
    bool EsEmisorDesacoplado() const;     // the bypassed emitter
    bool PolarizacionOfrecida() const;    // Picture11 offered
    bool HayCapacitorDesacople() const;   // the bypass capacitor drawn
    bool HayFuenteNegativa() const;       // the negative supply box shown

    // ---- handlers ----
    void Label10_MouseMove();
    void Image3_Click();
    void Image35_Click();
    void Image5_Click();
    void Image4_Click();
    void Picture6_Click();
    void Picture6_LostFocus();
    void Picture1_Click();
    void Picture1_LostFocus();
    void Picture11_Click();
    void Picture10_Click();
    void Picture2_Click();
    void Picture7_Click();
    void Picture4_Click();
    void SSCommand1_Click();
    void SSCommand3_Click();

    // The window's size in twips.
    static constexpr int kAnchoTw = 11910;
    static constexpr int kAltoTw = 8700;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alAbrir() override;
    void restaurarValores() override;
    // Bootstrapping on: the r'e balloon stays hidden.
    bool formulaReOculta() const override;

private:
    void construir();
    void construirEsquema();
    void construirGlobos();
    void construirBotones();
    void construirIconos();
    void describirArchivo();
    void describirMarcas();
    void describirTemas();
    // The boxes' events played by the step runners (pasos.h).
    void describirPasos();
    void cablearVentana();

    ::form2::Valores v_;
};

} // namespace disenos
