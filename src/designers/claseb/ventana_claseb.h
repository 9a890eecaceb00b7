#pragma once
// The window both class B power amplifier designers are built on: the
// widgets they share (the first two boxes in their white frames, the boxes
// and labels of the stage, the help boxes and the toolbar icons), the help,
// guide and calculator icons, the instruction line hidden by the bare
// window, the sheets closed with the window and the report's shared values.
// A designer derives from it, builds these widgets with the calls below and
// its own ones in its constructor, and wires its steps.
#include "designers/framework/disenador.h"
#include "designers/framework/hoja.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <initializer_list>

namespace esquema { class Esquema; }

namespace disenos {

class VentanaClaseB : public Disenador {
    Q_OBJECT
public:
    // ---- input boxes ----
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr,
              *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text22 = nullptr, *Text23 = nullptr;

    // ---- labels ----
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label28 = nullptr;

    // ---- frames, shapes, the schematic, icons ----
    QWidget *SSPanel1 = nullptr, *Shape2 = nullptr, *Shape1 = nullptr;
    esquema::Esquema* Image1 = nullptr;
    QWidget *SSCommand1 = nullptr, *SSCommand3 = nullptr, *Image34 = nullptr, *Image35 = nullptr;

    // ---- handlers ----
    void Image35_Click();
    void Image34_Click();
    void SSCommand1_Click();
    void SSCommand3_Click();

protected:
    // The two white frames round the first boxes and, inside them, the
    // label of the boxes' headings Label28 (with its start text).
    void construirMarcos(const QString& encabezados = {});
    // Once Text1 and Text2 are built: each heading of Label28 stands beside
    // its box (Text11 and Text12 take the same places later).
    void encabezarCajas();
    // A box of the stage: named and filled from its row, at its place
    // (twips); locked by a step it keeps its text readable on the grey.
    QLineEdit* caja(const char* nombre, const QString& inicio, int left, int top, int width, int height);
    // A design read: of these boxes of the later steps, those the steps had
    // reached are shown. One still holding the name it opens with ("RLb",
    // "Rb2": a box the steps fill holds a number) was never reached and
    // stays hidden, as the steps left it when the design was saved.
    void mostrarAlcanzadas(std::initializer_list<QLineEdit*> cajas);
    // The help boxes with the designer's text in each language, which leave
    // the instruction line (Label1, built before) in sight.
    void construirAyuda(const Texto& ayuda);
    // The wiring of the icons both windows have.
    void cablearIconos();

    // The report's values both sheets share, as the window shows them and
    // as the steps left them (v: the working values).
    template <class D, class V> void llenarInforme(D& d, const V& v) const {
        d.Text1 = Text1->text();
        d.Text2 = Text2->text();
        d.Text13 = Text13->text();
        d.Label3 = Label3->text();
        d.Label12 = Label12->text();
        d.Eopp = v.Eopp;
        d.Vg = v.Vg;
        d.Zin = v.Zin;
        d.RsComercial = v.RsComercial;
        d.Ein = v.Ein;
        d.fecha = fechaCorta();
        d.hora = horaCorta();
    }

    void alMoverSobreVentana() override;
    void alDescargar() override;
};

} // namespace disenos
