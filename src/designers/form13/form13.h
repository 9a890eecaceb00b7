#pragma once
// The compound differential-pair designer: its window (the full circuit and
// its current-mirror drawing, the boxes and labels on them, the three
// folding panels, the explanation label, the instruction line), icons, help
// boxes, design file and exercise sheet, built on the designer framework
// (second kind). The design steps are the step runners of pasos.h, played
// on the window's controls through form13::Superficie.
#include "designers/form13/pasos.h"
#include "designers/framework/disenador.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form13 : public Disenador {
    Q_OBJECT
public:
    Form13();
    ~Form13() override;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text13, *Text12;

    // ---- labels ----
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21,
        *Label22, *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29, *Label30, *Label31,
        *Label32, *Label33, *Label34, *Label35;
    QWidget *Shape1, *Shape2, *Shape3;
    QPushButton* SSCommand1;

    // ---- drawings and icons ----
    esquema::Esquema *Image1, *image2;
    QWidget *Image3, *Image4, *Image5, *Image6, *Image7, *Image34, *Image35;

    ::form13::Estado& estado() { return e_; }
    QWidget* control(::form13::Control c) const;

    // ---- handlers ----
    void Image3_Click();
    void Image4_Click();
    void Image35_Click();
    void Image34_Click();
    void Image6_Click();
    void Image7_Click();
    void Label18_Click();
    void Label25_Click();
    // The folding panels: Label26, Label27, Label29.
    void plegar(QLabel* panel);
    // Places a folding panel by its height, grown to its text when open.
    void colocarPanel(QLabel* panel);
    void SSCommand1_Click();

    // The window's client area in twips.
    static constexpr int kAnchoTw = 10140;
    // The band under the drawing takes the open panels' long texts.
    static constexpr int kAltoTw = 8700;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alMoverSobreVentana() override;
    void alAbrir() override;

private:
    class Vista;
    void construir();
    void construirIconos();
    void describirPasos();
    void cablearVentana();

    ::form13::Estado e_;
    std::unique_ptr<Vista> vista_;
    // The folding panels' heights in twips, compared exactly as they fold.
    std::map<QLabel*, int> alturas_;
    std::map<QLabel*, int> topes_;  // their design tops in twips
};

} // namespace disenos
