#pragma once
// The class A designers' step chain: what each input box does when it is
// entered, when Enter is pressed in it, when it is left, clicked or right
// clicked, played on the window's controls through the small interface
// `Superficie`. The numbers are the step functions of calculos.h; the texts
// come from the designer's own table (`Perfil::texto`, `Perfil::mensaje`),
// so the simple designer (Form15) and the Darlington one (form20) run the
// same chain, each with its row.
//
// Box -> event -> runner (the window registers exactly these):
//   Text1  Po      entrar (recomputes the delivered power of a finished design),
//                  aceptar, salir (clamp)
//   Text2  RLw     entrar, aceptar, salir (the load step)
//   Text12 prompt  entrar (the load pictures wait for a click); no keys
//   Image1         clic: resistor load
//   image2         clic: loudspeaker load (70 % of what was typed)
//   Text10 Beta Q2 entrar, aceptar, salir
//   Text11 Beta Q1 entrar, aceptar, salir (proposes QIc2)
//   Text3  QIc2    entrar, aceptar, salir (the current step)
//   Text4  Es      entrar, aceptar, salir (the supply step; in a row with
//                  Variante::pasosAlEnter on Enter only)
//   Text5  RL      entrar (Zin of Q2), aceptar, salir (the driver-load step;
//                  likewise)
//   Text6  Rb1b    entrar, aceptar, salir
//   Text7  Rb1a    entrar, aceptar, salir
//   Text8  Rb2     entrar, aceptar, salir
//   Text9  Rs      clic, entrar, aceptar, salir (Darlington: then RL split
//                  into RLb and RLa)
// Every KeyPress of a numeric box first passes shell::FiltroTeclaNumerica and
// sets modificado (the framework's); only Enter (13) calls aceptar. The right
// button on Text5 to Text9 shows the resistor table (the framework's, set
// by the window).
//
// Focus moves asked for by a runner (Superficie::focoAhora) take effect
// inside the call: the leave runner of the box that had the focus and then
// the enter runner of the box entered run before the runner's next
// statement. A leave runner that sends the focus back to a box (a warning, a
// restart) asks with Superficie::foco: that move waits until the outermost
// handler returns, and the box that was being entered gets no event at all.
#include "designers/clasea/calculos.h"
#include "designers/framework/filas.h"
#include "designers/framework/superficie.h"
#include "designers/framework/texto.h"

#include <QString>
#include <optional>

namespace clasea {

// The controls the steps or the design file read or write, named as on the
// window (their names, start texts and states are the rows of each
// designer's table, filas.h).
enum class Control : int {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
    Text22, Text23,
    Label1, Label2, Label5, Label8, Label10, Label13, Label14, Label15, Label16, Label17, Label18, Label19,
    Label20, Label21, Label28, Q1,
    // Tags of the schematic that only the design file writes.
    Label3, Label4, Label6, Label7, Label9, Label11, Label12,
    Shape2, Image1, image2,
    // The Darlington window's RLa label and its heading label over the
    // stacked boxes (the simple window's legend is Label28).
    Label22, SSPanel1,
    Cantidad_  // number of controls; not a control
};
constexpr int kControles = static_cast<int>(Control::Cantidad_);

// Background colours the steps give the boxes: the focused box white, the
// one before it grey, the light grey of the late boxes as designed, and the
// window's own colour (the system button face) for a box whose step is done.
enum class Fondo { Blanco, Gris, GrisClaro, Ventana };

// Every text a step writes, named by where and when. A designer's table
// gives each its text in the language asked for; nullopt: that designer's
// step writes nothing there.
enum class Nota {
    // The legend of the two stacked box places (Perfil::leyenda).
    LeyendaPotencia,      // Form_Load: power and load
    LeyendaActivacion,    // Form_Activate: power and load, narrow
    RotuloRL,             // Label9 at Form_Activate: the whole collector load
    LeyendaBetaQ2,        // entering Text10
    LeyendaBetas,         // entering Text11
    LeyendaCorriente,     // entering Text3 (power and load again)
    // Label15 (criteria) and Label16 (formulas) of each step.
    CriteriosPotencia, FormulasPotencia,        // entering Text1
    CriteriosCarga, FormulasCarga,              // entering Text2
    CriteriosTipoCarga, FormulasTipoCarga,      // entering Text12
    CriteriosBeta, FormulasBetaQ2,              // entering Text10
    FormulasBetaQ1,                             // entering Text11
    CifrasCarga, FormulasCifrasCarga,           // leaving Text11: the load step's figures
    CriteriosCorriente, FormulasCorriente,      // entering Text3 (Eopp, QIc2, ERLw)
    CriteriosFuente, FormulasFuente,            // leaving Text3
    CriteriosRL, FormulasRL,                    // entering Text5
    CriteriosQIc1,                              // leaving Text5 (BetaQ2, QIc1Minima)
    FormulasRb1,                                // leaving Text5, accepted (Rb1Total, RLw)
    CriteriosRb1b, FormulasRb1b,                // leaving Text6
    CriteriosRb2, FormulasRb2,                  // leaving Text7
    CriteriosRs, FormulasRs,                    // leaving Text8, accepted (EinPP)
    // The help box of the current language (Text22 / Text23).
    AyudaCarga, AyudaTipoCarga, AyudaBetaQ2, AyudaCorriente /* QIcRLw */, AyudaRL, AyudaRb2, AyudaRs,
    // Other captions.
    TipoCarga,            // Text12: the load-type prompt
    EtiquetaQ2,           // Label1 when the power box is left
    PotenciaEntregada,    // Label18: the power the finished circuit delivers (Po)
};

// The message boxes of the steps.
enum class Aviso {
    CifraVacia,       // Enter in an empty box
    SuperaIcMax,      // QIc2 above 1 A
    EQ2Supera,        // EQ2 above 30 V
    EQ1Supera,        // EQ1 above 30 V
    RLExcesiva,       // 10 x RL above Zin, or QIc1 below the least Q2 needs
    Recorte,          // ERL below half of Eopp: the wave clips at the top
    Cuarenta,         // QIc1 above 0.04 A
    Reinicio,         // the design restarts
    Rb2Tolerancia,    // Rb2 outside +-20 % of the held one
    Preset25,         // Rb1b above 25 % of Rb1
    Rb2Baja,          // Rb1b below 10 x RLw
};

// A designer's row of the engine: its numbers (calculos.h), its texts and
// the few window facts the steps use.
struct Perfil {
    const Variante& var;
    // The designer's one table of controls (filas.h): names, start texts
    // and states, design file lines.
    const disenos::Tabla<Control>& (*tabla)();
    // The text of a step, or nullopt when this designer writes none there.
    std::optional<QString> (*texto)(Nota n, const Valores& v, bool ingles);
    // The message box of a step (both languages).
    const disenos::Mensaje& (*mensaje)(Aviso a);
    // Label18's top when the delivered power is shown (twips).
    int topPotenciaEntregada;
    // image2's left at the load-type prompt and once the loudspeaker is
    // chosen (twips).
    int leftParlanteEleccion, leftParlanteElegido;
    // The label that heads the stacked boxes.
    Control leyenda = Control::Label28;
    // Entering the power box hides the output transistor's voltage label.
    bool potenciaOcultaLabel1 = true;
    // The boxes of each stacked place show one at a time: the load choice
    // hides Text1 under Text10, Text10's Enter hides Text2 under Text11, and
    // Text11's Enter shows Text1 and Text2 again.
    bool cajasApiladas = false;
    // Choosing the loudspeaker hides the resistor picture.
    bool parlanteOcultaResistor = true;
    // Entering Rb1b gives its box the window colour; entering Rb2 writes
    // EQ2 into Label1 again.
    bool rb1bPintaCaja = true;
    bool rb2RotulaEQ2 = true;
    // A restart also shows the power box (it may lie hidden under Text10).
    bool reinicioMuestraPotencia = false;
};

// What a step needs of the window: the framework's surface (its foco is the
// move that waits for the outermost handler, see above) and these.
class Superficie : public disenos::Superficie<Control> {
public:
    virtual void fondo(Control c, Fondo f) = 0;
    // The control's text turns dark red (192, 0, 0); nothing sets it back.
    virtual void rojo(Control c) = 0;
};

// The chain of one window: its row, its working values and its controls.
class Motor {
public:
    Motor(const Perfil& p, Valores& v, Superficie& s) : p_(p), v_(v), s_(s) {}

    // Entering a box (GotFocus).
    void entrar(Control caja);
    // Enter in a box: the empty-box message, or the box's Enter action.
    void aceptar(Control caja);
    // Leaving a box (LostFocus): its clamp and its computation.
    void salir(Control caja);
    // Left click on a box or a load picture.
    void clic(Control c);

    // Form_Load's legend.
    void cargar();
    // Form_Activate: the narrow legend and the collector load's label.
    void activar();
    // A design read whole: what the step it was saved at hid besides its
    // lines' controls.
    void abierto();

private:
    void escribir(Control c, Nota n);
    void ayuda(Nota n);
    void avisar(Aviso a);
    void reiniciar();
    void siguiente(Control c, bool habilitar = true);

    void entrarPotencia();
    void salirCarga();
    void salirCorriente();
    Fin salirFuente();
    Fin salirRL();
    void aceptarFuente();
    void aceptarRL();
    void clicCarga();
    void salirRb1b();
    void salirRb1a();
    void salirRb2();
    void salirRs();
    void clicParlante();

    const Perfil& p_;
    Valores& v_;
    Superficie& s_;
};

} // namespace clasea
