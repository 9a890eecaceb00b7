#pragma once
// The common-emitter designer with current feedback (emitter resistor
// without bypass): the designer shown at start-up. Its window is wiring over
// the framework: the widgets are built from the control table
// (textos.h, tabla), the steps' view is disenos::Vista over form2::Superficie,
// every box's events play the step runners (pasos.h) on the values struct
// Valores, whose circuit variant the variant buttons follow. The window
// keeps only what is its own: the schematic and its overlays, the balloons'
// places, the icons, the markers, the report and the mouse-over captions of
// the buttons. The shell is reached through disenos::anfitrion().
#include "designers/form2/calculos.h"
#include "designers/framework/disenador.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace esquema { class Esquema; }


namespace disenos {

class Form2 : public Disenador {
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
    QLabel *statu17, *statu18, *statu19, *statu21, *statu23, *statu24, *statu31, *statu32, *statu33, *statu35;
    QLabel *statu61, *statu62, *statu71, *statu72;

    // ---- balloons ----
    QLabel* status[17] = {};  // status[1] .. status[16]
    QWidget* Line[21] = {};   // Line[1] .. Line[20] (Line18 does not exist)
    QLabel *statu36, *sta5, *Label21, *status40;
    QLabel* Boost;

    // ---- panel, instruction line ----
    QLabel* SSPanel1;
    QLabel* STA70;

    // ---- pictures ----
    esquema::Esquema* Image1;
    QWidget* image2;
    QWidget *Picture3, *Picture5;
    BotonImagen *Picture1, *Picture2, *Picture4, *Picture6, *Picture7, *Picture10, *Picture11;
    QWidget *Image3, *Image4, *Image5, *Image34, *Image35, *SSCommand1, *SSCommand3;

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
    void Image1_MouseDown(int Button, int Shift);
    void Image1_MouseMove();
    void image2_MouseMove();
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
    void statu17_MouseMove();
    void statu18_MouseMove();
    void statu23_MouseMove();

    // The window's size in twips.
    static constexpr int kAnchoTw = 11910;
    static constexpr int kAltoTw = 8700;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alAbrir() override;
    void restaurarValores() override;

    // The widget of a control of the steps' table.
    QWidget* control(::form2::Control c) const;

private:
    // The steps' view of the window (disenos::Vista with what form2's
    // Superficie adds).
    class Vista;
    std::unique_ptr<Vista> vista_;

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
    void rotuloVariante(const QString& es, const QString& en, bool mostrar = true);

    ::form2::Valores v_;
};

} // namespace disenos
