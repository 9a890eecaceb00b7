#pragma once
// The stabilised voltage-feedback designer: its window, toolbar, supply
// question, input-network buttons, design file, field help and reports,
// built on the designer framework (second kind, with field markers). The
// design steps are the runners of pasos.h, played on the window's controls
// through the framework's widget adapter (disenos::Vista).
#include "designers/form18/calculos.h"
#include "designers/form18/informe.h"
#include "designers/form18/pasos.h"
#include "designers/framework/disenador.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <memory>

namespace esquema { class Esquema; }

namespace disenos {

class Form18 : public Disenador {
    Q_OBJECT
public:
    Form18();
    ~Form18() override;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text22, *Text23;

    // ---- group titles, headings and fixed captions ----
    QLabel *Label6, *Label11, *Label5;
    QLabel *Label16, *Label8, *Label9, *Tipo, *Label12, *Label13, *Label17, *Label15, *Label18, *Label14, *Label7,
        *Label1, *Label3, *Label4, *Label2, *Voltaje;
    QLabel *Label10, *Label19, *Label20, *Label25, *Label32;

    // ---- result labels ----
    QLabel *Label21, *Label22, *Label23, *Label24, *Label26, *Label27, *Label29;
    QLabel *statu18, *statu32, *statu33, *stas;
    QLabel* Label33;  // the instruction line
    QLabel* Label28;  // names the icon under the mouse

    // ---- the supply question ----
    QGroupBox* Frame1;
    QPushButton *Command1, *Command2;
    QWidget *Shape5, *Shape6;

    // ---- pictures ----
    esquema::Esquema* Image1;
    QWidget *Image3, *Image4, *Image5, *Image6, *Image7, *Image34, *Image35;
    QWidget *image2, *Image8;  // input network: decoupled, plain

    // What the schematic shows: the decoupled input network (Picture4) and
    // Rb1 as a preset (the marks Shape2, Line1 to Line3).
    bool desacoplado() const { return desacoplado_; }
    bool preset() const { return preset_; }

    // The working values of the design in progress (not saved).
    ::form18::Valores& valores() { return v_; }
    // The widget of a control, or nullptr for the drawing's parts
    // (Picture4, Shape2, Line1 to Line3).
    QWidget* control(::form18::Control c) const;

    // ---- handlers ----
    void Command1_Click();
    void Command2_Click();
    void image2_Click();
    void Image8_Click();
    void Image3_Click();
    void Image4_Click();
    void Image5_Click();
    void Image6_Click();
    void Image7_Click();
    void Image35_Click();
    void Image34_Click();

    // The window's size in twips.
    static constexpr int kAnchoTw = 12840;
    static constexpr int kAltoTw = 7245;

protected:
    void Informe() override;
    void Form_Load() override;
    void alActivar() override;
    void alMoverSobreVentana() override;
    void alDescargar() override;
    void alAbrir() override;
    void restaurarValores() override;

private:
    class Vista;
    void construir();
    void construirColumna();
    void construirHoja();
    void construirIconos();
    void describirArchivo();
    void describirPasos();
    void cablearVentana();
    void nombrarIcono(::form18::Control c);
    void dibujar();
    QString InformeResultados() const;
    ::form18::DatosInforme datosInforme() const;

    ::form18::Valores v_;
    std::unique_ptr<Vista> vista_;
    bool desacoplado_ = false;
    bool preset_ = false;
};

} // namespace disenos
