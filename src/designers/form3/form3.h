#pragma once
// The simple differential-pair designer: its window (the data column, the
// design picture and the finished circuit with the late boxes and result
// labels at their places), the instruction line, the explanation panel, the
// formula balloon, the resistor table, icons, help boxes, design file and
// report, built on the designer framework (second kind). The design steps
// are the step runners of pasos.h, played on the window's controls through
// form3::Superficie. The analysis panel's icons (generator, multimeter) have
// their places in the icon row.
#include "designers/form3/analisis.h"
#include "designers/form3/pasos.h"
#include "designers/framework/disenador.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form3 : public Disenador {
    Q_OBJECT
public:
    Form3();
    ~Form3() override;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18;
    // Help boxes (English, Spanish) and the table of standard resistor values.
    QPlainTextEdit *Text19, *Text20, *Text21;

    // ---- titles, names and units ----
    QLabel *Label1, *Label6, *Label8;
    // ---- results, outputs, balloon, icon caption, instruction line, explanation panel ----
    QLabel *Label22, *Label28, *Label29, *Label30, *Label31, *Label32, *Label33, *Label35, *Label38, *Label39,
        *Label40;
    QLabel *Label42, *Label43, *Label44;
    QLabel *Label34, *Label36, *SSPanel1, *StatusBar1;

    // ---- pictures and icons ----
    esquema::Esquema *Image1, *image2;
    QWidget *Image27, *Image28, *Image29, *Image30, *Image31, *Image32, *Image33, *Image34, *Image35;

    // ---- the analysis panel ----
    // The instrument, its message, exclamation and phase pictures, the
    // options and keys, the generator's signals, the display, the
    // common-mode test buttons and the explanation column.
    QWidget *Image3, *Image25, *Image23, *Image14, *Image15;
    QLabel *SSPanel3, *Label37, *SSPanel2, *SSPanel4;
    QRadioButton *Option1, *Option2;
    QPushButton *c1, *C3, *c4, *c5, *c6, *c7;
    // What each input carries (in phase, inverted, at signal ground).
    QWidget *Image16, *Image20, *Image19, *Image18, *Image21, *Image17;
    // The measuring points over the drawing.
    QWidget *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image10, *Image11, *Image12, *Image22, *Image24,
        *Image26;

    // The panel's state (the controls show it).
    const ::form3::Panel& panel() const { return panel_; }

    // The working values of the design in progress (not saved).
    ::form3::Valores& valores() { return v_; }
    QWidget* control(::form3::Control c) const;

    // ---- handlers ----
    void Image1_MouseDown(int Button, int Shift);
    void Image1_MouseMove();
    void image2_MouseMove();
    void Image27_Click();
    void Image28_Click();
    void Image29_Click();
    void Image31_Click();
    void Image32_Click();
    void Image34_Click();
    void Text20_Change();
    void Image35_Click();
    void Label34_Click();
    void image2_Click();
    // The analysis panel: its icons, and the closing every click on the
    // window, the design picture or a box runs.
    void Image30_Click();
    void Image30_DblClick();
    void CerrarAnalisis();

    // The date and time now, in the system's general form (short date, long time).
    static QString ahora();
    // The resting text of the explanation panel, now.
    static QString reposo(bool circuito = false);

    // The window's client area in twips (wide enough for the formula
    // balloon and the instruction line right of the resistor table).
    static constexpr int kAnchoTw = 14100;
    static constexpr int kAltoTw = 7140;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alMoverSobreVentana() override;
    void alAbrir() override;

private:
    class Vista;
    void construir();
    void construirEsquema();
    void construirIconos();
    void describirPasos();
    void cablearVentana();
    void pasarRaton(::form3::Control c);
    void construirPanel();
    void cablearPanel();
    // The pointer over the pictures: the probe's while the instrument shows.
    void punteroEsquemas();
    // The steps' and the panel's view of this window.
    ::form3::Superficie& sup();

    ::form3::Valores v_;
    ::form3::Panel panel_;
    std::unique_ptr<Vista> vista_;
};

} // namespace disenos
