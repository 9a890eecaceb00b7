#pragma once
// The partially bypassed common-emitter designer. Its window is wiring over
// the framework: the widgets are built from the control table (textos.h),
// the steps' view is disenos::Vista over the common-emitter step surface,
// every box's events and the variant keys' clicks play the step runners
// (pasos.h) on the working values, whose circuit variant the keys and the
// drawing follow. The window keeps what is its own: the schematic in each
// variant, the balloons' places, the keys' row, the icons, the mouse texts
// of icons, keys and result labels, and the report command.
#include "designers/framework/disenador.h"
#include "designers/parcdesac/calculos.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class ParcDesac : public Disenador {
    Q_OBJECT
public:
    ParcDesac();
    ~ParcDesac() override;

    // ---- input boxes (the chain) ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text21;

    // ---- frames and row captions ----
    QWidget *Shape3, *Shape4;
    QLabel *Label6, *Label11;
    QLabel *Label7, *Label8, *Label9, *Tipo, *Label1, *Label3, *Label4, *Label2, *Label12, *Label13, *Label14,
        *Label15, *Label16, *Label17, *Label18;

    // ---- result labels and captions on the schematic ----
    QLabel *Voltaje, *Text20, *statu25, *statu22, *VRes, *ER, *res, *Label24, *statu30;
    QLabel *Label19, *Label20, *sta1, *sta2, *sta3, *sta4;
    QLabel *statu17, *statu18, *statu19, *statu21, *statu23, *statu24, *statu31, *statu32, *statu33, *statu35;
    QLabel *statu61, *statu62, *statu71, *statu72;

    // ---- balloons ----
    QLabel* status[17] = {};  // status[1] .. status[16]
    QWidget* Line[21] = {};   // Line[1] .. Line[20] (Line18 does not exist)
    QLabel *statu36, *sta5, *Label21, *status40;
    QLabel* Boost;

    // ---- panel, instruction line, help boxes ----
    QLabel* SSPanel1;
    QLabel* STA70;
    QPlainTextEdit *Text22, *Text23;

    // ---- pictures, keys and icons ----
    esquema::Esquema* Image1;
    QWidget* image2;
    QWidget *Picture3, *Picture5;
    BotonImagen *Picture1, *Picture2, *Picture6, *Picture7, *Picture8, *Picture10, *Picture11;
    QWidget *Image3, *Image34, *Image35, *SSCommand1, *SSCommand3;

    // The design in progress: the working values and the circuit variant the
    // keys, the capacitor and the negative supply box follow.
    ::parcdesac::Valores& valores() { return v_; }
    // The variant as the steps test it.
    ::parcdesac::Variante variante() const;
    // Sets the variant and shows the keys, the capacitor and the negative
    // supply box as it says (a design put in a given variant at once).
    void ponerVariante(const ::form2::Variante& v);

    // ---- handlers ----
    void Image1_MouseDown(int Button, int Shift);
    void Image1_MouseMove();
    void image2_MouseMove();
    void Image3_Click();
    void Image34_Click();
    void Image35_Click();
    void SSCommand1_Click();
    void SSCommand3_Click();
    void Picture8_Click();
    void statu17_MouseMove();
    void statu18_MouseMove();
    void statu23_MouseMove();

    // The window's client area in twips.
    static constexpr int kAnchoTw = 11910;
    static constexpr int kAltoTw = 8700;

protected:
    void Form_Load() override;
    void alActivar() override;
    void alAbrir() override;
    void restaurarValores() override;

    QWidget* control(::form2::Control c) const;

private:
    class Vista;
    std::unique_ptr<Vista> vista_;

    void construir();
    void construirEsquema();
    void construirGlobos();
    void construirTeclas();
    void construirIconos();
    void describirPasos();
    void cablearVentana();
    void titulos();
    // The schematic drawn as the variant says.
    void redibujar();
    // The key name label: its text, and shown in front unless only named.
    void nombrarTecla(const char* es, const char* en, bool mostrar = true);

    ::parcdesac::Valores v_;
    bool activada_ = false;
};

} // namespace disenos
