#pragma once
// The partially bypassed common-emitter designer. Its window is wiring over
// the common-emitter window base (emisorcomun.h): the widgets are built from
// the control table (textos.h), every box's events and the variant keys'
// clicks play the step runners (pasos.h) on the working values, whose
// circuit variant the keys and the drawing follow. The window keeps what is
// its own: the schematic in each variant, the balloons' places, the keys'
// row and their names, the help boxes and icons, the clone key and the
// report.
#include "designers/emisorcomun/emisorcomun.h"
#include "designers/parcdesac/pasos.h"

#include <QLabel>
#include <QLineEdit>

namespace disenos {

class ParcDesac : public VentanaEmisorComun {
    Q_OBJECT
public:
    ParcDesac();
    ~ParcDesac() override;

    // ---- its own result labels and captions on the schematic (the boxes, the
    // data column and the shared result labels are the base's) ----

    // ---- help boxes, the bootstrapping capacitors' drawings and the keys
    // (the balloons, panel, schematic, bypass key and icons are the base's) ----
    QPlainTextEdit *Text22, *Text23;
    QWidget *Picture3, *Picture5;
    BotonImagen *Picture2, *Picture7, *Picture8, *Picture10, *Picture11;

    // The design in progress: the working values and the circuit variant the
    // keys, the capacitor and the negative supply box follow.
    ::parcdesac::Valores& valores() { return v_; }
    // The variant as the steps test it.
    ::parcdesac::Variante variante() const;
    // Sets the variant and shows the keys, the capacitor and the negative
    // supply box as it says (a design put in a given variant at once).
    void ponerVariante(const ::form2::Variante& v);

    // ---- handlers ----
    void Image1_MouseMove() override;
    void Image3_Click();
    void Image34_Click();
    void Image35_Click();
    void SSCommand1_Click();
    void SSCommand3_Click();
    void Picture8_Click();

    // The window's client area in twips.
    static constexpr int kAnchoTw = 11910;
    static constexpr int kAltoTw = 8700;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alAbrir() override;
    void restaurarValores() override;
    void alPulsarEsquema() override;
    void alMostrarControl(::form2::Control c, bool si) override;
    bool formulaReOculta() const override;

private:
    void construir();
    void construirEsquema();
    void construirGlobos();
    void construirTeclas();
    void construirIconos();
    void describirPasos();
    void cablearVentana();
    // The schematic drawn as the variant says.
    void redibujar();

    ::parcdesac::Valores v_;
};

} // namespace disenos
