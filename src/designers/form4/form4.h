#pragma once
// The common-base designer: its window, icons, analysis sheet and the
// comparison with the bypassed common emitter, design file, field help and
// exercise sheet, built on the designer framework (second variant). The
// design steps are form4's step runners (pasos.h), played on the window's
// controls.
#include "designers/form4/pasos.h"
#include "designers/framework/disenador.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form4 : public Disenador {
    Q_OBJECT
public:
    Form4();
    ~Form4() override;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text20;
    QPlainTextEdit *Text22, *Text23;  // help boxes (Spanish, English)

    // ---- frames, headings and row captions ----
    QWidget *Shape3, *Shape4;
    QLabel *Label6, *Label11;
    QLabel *Label1, *Label3, *Label4, *Label12, *Label13, *Label17, *Label15, *Label18, *Label14, *Label7, *Label16,
        *Label8, *Label9, *Tipo;

    // ---- result labels on the drawing ----
    QLabel *Label2, *Label10, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26,
        *Label27, *Label28, *Label30, *Label31, *Label32;
    QLabel* Label33;  // instruction line
    QLabel *Label29, *Label5;  // icon captions

    // ---- pictures ----
    QWidget* Image1;                      // the drawing's place
    esquema::Esquema *Image3, *Image5;    // common base / bypassed common emitter
    esquema::Esquema* image2;             // the signal generator the student drags
    QWidget* Image4;                      // drop target over the base capacitor
    QWidget *Picture1, *Picture2;         // return from the analysis / analysis
    QWidget *Image6, *Image7, *Image8, *Image9, *Image10, *Image34, *Image35;

    ::form4::Valores& valores() { return v_; }
    QWidget* control(::form4::Control c) const;

    // ---- handlers ----
    void Picture2_Click();
    void Picture1_Click();
    // A control dropped on the input capacitor: only the generator counts.
    void Image4_DragDrop(QWidget* fuente);
    void Image8_Click();
    void Image9_Click();
    void Image6_Click();
    void Image7_Click();
    void Image35_Click();
    void Image34_Click();

    static constexpr int kAnchoTw = 13380;
    static constexpr int kAltoTw = 6960;

protected:
    void Informe() override;
    void alActivar() override;
    void alMoverSobreVentana() override;
    void alDescargar() override;
    void alAbrir() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class Vista;
    void construir();
    void construirEsquema();
    void construirIconos();
    void describirPasos();
    void cablearVentana();
    void pasarRaton(::form4::Control c);
    // Places the generator and the comparison's Zin label as an arrangement has them.
    void arreglo(bool emisor);

    ::form4::Valores v_;
    std::unique_ptr<Vista> vista_;
    bool arrastrando_ = false;
};

} // namespace disenos
