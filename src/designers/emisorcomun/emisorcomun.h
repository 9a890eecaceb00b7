#pragma once
// The base of the common-emitter designer windows: current feedback (Form2),
// fully bypassed (desaco) and partially bypassed (ParcDesac). The three
// share one table of controls (form2::Control) and one step surface
// (form2::Superficie); this base holds what their windows do alike:
//  - the steps' view of the window: disenos::Vista over form2::Superficie,
//    with the balloons, the explanation panel, the working temperature the
//    temperature converter shares and the focus moves inside a handler;
//  - the boxes' events handed to the designer's step runners;
//  - the mouse on the circuit picture (the main window's menus by button and
//    shift; the balloons it hides), on the bypass capacitor, on the formula
//    balloons of r'e, Rlac and the input resistance, on the bypass key and on
//    the toolbar icons the three have;
//  - what the report sheet reads of the design.
// A window creates the shared widgets below (with these object names) among
// its own, then calls ponerTablaControles, cablearPasos and cablearComunes.
#include "designers/emisorcomun/informe.h"
#include "designers/form2/pasos.h"
#include "designers/framework/disenador.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace esquema {
class Esquema;
struct Colocacion;
}

namespace disenos {

class VentanaEmisorComun : public Disenador {
    Q_OBJECT
public:
    ~VentanaEmisorComun() override;

    // ---- the widgets the three windows share ----
    // The boxes of the chain and the data column's frames and row captions
    // (desaco's dVbe and ERes rows have no caption: Label4 and Label2 stay
    // null there).
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr,
              *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr,
              *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr, *Text19 = nullptr, *Text21 = nullptr;
    QWidget *Shape3 = nullptr, *Shape4 = nullptr;
    QLabel *Label6 = nullptr, *Label11 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Tipo = nullptr, *Label1 = nullptr,
           *Label3 = nullptr, *Label4 = nullptr, *Label2 = nullptr, *Label12 = nullptr, *Label13 = nullptr,
           *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr;
    // The result labels and captions on the schematic.
    QLabel *Voltaje = nullptr, *Text20 = nullptr, *statu25 = nullptr, *statu22 = nullptr, *VRes = nullptr,
           *ER = nullptr, *res = nullptr, *Label24 = nullptr, *statu30 = nullptr;
    QLabel *Label19 = nullptr, *sta1 = nullptr, *sta2 = nullptr, *sta3 = nullptr, *sta4 = nullptr;
    QLabel *statu19 = nullptr, *statu21 = nullptr, *statu24 = nullptr, *statu31 = nullptr, *statu32 = nullptr,
           *statu33 = nullptr, *statu35 = nullptr;
    // The emitter-polarised mark and the bootstrapping's labels (Form2 and
    // ParcDesac; null in desaco).
    QLabel *Label20 = nullptr, *statu61 = nullptr, *statu62 = nullptr, *statu71 = nullptr, *statu72 = nullptr;
    QLabel* status[17] = {};  // status[1] .. status[16], the balloons of the data column
    QWidget* Line[21] = {};   // Line[1] .. Line[20] (Line18 does not exist)
    QLabel *statu17 = nullptr, *statu18 = nullptr, *statu23 = nullptr;  // results that explain their formula
    QLabel *statu36 = nullptr, *sta5 = nullptr, *Label21 = nullptr;  // the formula balloons
    QLabel* status40 = nullptr;  // warnings over the column
    QLabel* Boost = nullptr;     // names the variant key under the mouse
    QLabel* SSPanel1 = nullptr;  // explanation panel
    QLabel* STA70 = nullptr;     // instruction line
    esquema::Esquema* Image1 = nullptr;  // the schematic
    QWidget* image2 = nullptr;           // the emitter bypass capacitor
    BotonImagen *Picture1 = nullptr, *Picture6 = nullptr;  // the bypass key, pressed and raised
    QWidget *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr, *Image34 = nullptr, *Image35 = nullptr,
            *SSCommand1 = nullptr, *SSCommand3 = nullptr;

    // ---- mouse handlers ----
    // A button pressed on the schematic: left, the File menu; right with
    // Ctrl alone, Options; right with Shift alone, the circuits; right
    // otherwise, the general help. Then the window's own part.
    void Image1_MouseDown(int Button, int Shift);
    // The mouse over the schematic hides the balloons that stand over it.
    virtual void Image1_MouseMove();
    // The bypass capacitor explains why the gain rises.
    void image2_MouseMove();
    // The formula balloons of the schematic's result labels.
    void statu17_MouseMove();
    void statu18_MouseMove();
    void statu23_MouseMove();

protected:
    using C = ::form2::Control;

    VentanaEmisorComun();

    // The steps' surface played on this window, and the widget of a control.
    ::form2::Superficie& superficie();
    QWidget* control(C c) const;
    // Maps the table's controls to the widgets of their names, with the
    // visible and enabled states the window opens with.
    void ponerTablaControles(const Tabla<C>& tabla);

    // The step runners of a designer, one event of one box each.
    struct Corredores {
        std::function<void(C)> entrar, aceptar, escapar, salir, clic, pasarRaton;
        std::function<bool(C)> tieneEsc;
        // The boxes that have steps; empty: every box of the chain.
        std::function<bool(C)> conPasos;
    };
    // Every box of the chain (Text1 .. Text19) plays its events through the
    // runners; the mouse over the ERes label too.
    void cablearPasos(const Corredores& r);
    // The same for a designer's runners over its working values `v`, in
    // the order entrar, aceptar, escapar, salir, clic, pasarRaton, tieneEsc.
    template <class V> struct Pasos {
        using Corredor = void (*)(C, V&, ::form2::Superficie&);
        Corredor entrar, aceptar, escapar, salir, clic, pasarRaton;
        bool (*tieneEsc)(C);
    };
    template <class V>
    void cablearPasos(V& v, const Pasos<V>& p, std::function<bool(C)> conPasos = {}) {
        auto de = [this, &v](typename Pasos<V>::Corredor f) { return [this, &v, f](C c) { f(c, v, superficie()); }; };
        cablearPasos(Corredores{de(p.entrar), de(p.aceptar), de(p.escapar), de(p.salir), de(p.clic),
                                de(p.pasarRaton), p.tieneEsc, std::move(conPasos)});
    }
    // The mouse handlers above, the instruction line hidden by a click on
    // it, the variant key's name over the bypass key,
    // and the mouse texts of the toolbar icons; the clone icons' are the
    // window's own (an empty text: the icon explains nothing).
    void cablearComunes(const Texto& image5, const Texto& image4);

    // The data column of the large windows (Form2, ParcDesac), in twips:
    // two frames, the transistor's rows over the circuit's, a caption and a
    // box each row, the ERes result in the place of its box.
    struct Columna {
        static constexpr int captionLeft = 120, captionWidth = 2160;
        static constexpr int boxLeft = 2340, boxWidth = 960, boxHeight = 300;
        static constexpr int fila = 360;
        static constexpr int filaTransistor = 480, filaCircuito = 2460;  // the first row of each frame
    };
    // Builds that column from the table's rows, the frames titled as given.
    void construirColumnaDatos(const Tabla<C>& tabla, const QString& tituloTransistor, const QString& tituloCircuito);
    // That column's balloons (construirGlobosColumna) in a column at `left`.
    void construirGlobosColumnaDatos(int left, int ancho);

    // The boxes and labels standing on the schematic, in this order (a later
    // one over an earlier one), each made from its row of the table and
    // moved onto its place of the drawing's grid. A label taller than one
    // line wraps its text; a one-line label keeps its runs of blanks.
    void colocarEnEsquema(const Tabla<C>& tabla, const esquema::Colocacion& k,
                          std::initializer_list<std::pair<C, QRectF>> sitios);

    // The data column's balloons (twips): status[1] .. status[16], each with
    // its arrow line from the boxes' right edge to the balloon beside its
    // row (status6, the ERes formula, wider, right of the others), and the
    // warning status40 over the column, white on black.
    struct ColumnaGlobos {
        int filaTransistor, filaCircuito;  // the first row of each frame
        int fila;                          // the rows' pitch
        int bordeCajas, altoCaja;          // the boxes' right edge and height
        int left, ancho;                   // the balloons' column
    };
    void construirGlobosColumna(const ColumnaGlobos& g);
    // Hands the framework every balloon in the order the bare window hides
    // them: the column's, `primeros` first, then statu36, sta5, Boost and
    // Label21.
    void ponerOrdenGlobos(std::initializer_list<int> primeros = {});

    // A toolbar icon `lado` twips square at (left, top), drawn by `pintor`,
    // under the pointing hand.
    Imagen* icono(const char* nombre, Pintor pintor, int left, int top, int lado);

    // The variant key under the mouse names itself.
    void rotuloVariante(const Texto& nombre, bool mostrar = true);
    // The variant keys both the common-emitter and the partially bypassed
    // designers offer name themselves under the mouse: the emitter key
    // offered and pressed, the bootstrapping key pressed and the partially
    // bypassed one. (The bootstrapping key offered hides balloons too, each
    // window its own.)
    void nombrarTeclasVariante(QWidget* emisorOfrecido, QWidget* emisorPulsado, QWidget* bootsPulsado,
                               QWidget* parcial);
    // The two frames' headings (Label6, Label11) in the current language.
    void ponerTitulos();
    // The topic help window goes with this designer (the steps close it,
    // size it and show its button through the host).
    void ponerVentanaTemas(bool si) { temas_ = si; }

    // ---- the window's own part ----
    // After the schematic's menus.
    virtual void alPulsarEsquema() {}
    // A step showed or hid a control (after the widget changed).
    virtual void alMostrarControl(C c, bool si) {
        (void)c;
        (void)si;
    }
    // Whether the r'e balloon stays hidden (its caption is still written).
    virtual bool formulaReOculta() const { return false; }

    // The boxes and result captions the report sheet copies, as shown.
    void leerDatos(emisorcomun::DatosInforme& d) const;

private:
    class Vista;
    std::unique_ptr<Vista> vista_;
    bool temas_ = false;

    // The member that holds a control's box or label (null: not one of the
    // shared ones).
    QLineEdit** cajaDeControl(C c);
    QLabel** rotuloDeControl(C c);
};

} // namespace disenos
