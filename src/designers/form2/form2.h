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

    // ---- its own captions and result labels (the boxes, the data column and
    // the shared result labels are the base's) ----
    QLabel *Label22;
    QLabel *Label10;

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
    // The student has begun: the first box was left (by Enter, Esc, Tab or a
    // click elsewhere), or a design was read from a file. The start balloon
    // then goes and no activation brings it back, so that it never covers a
    // result.
    void empezar();

    ::form2::Valores v_;
    bool empezado_ = false;
};

} // namespace disenos
