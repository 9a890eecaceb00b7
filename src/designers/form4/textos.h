#pragma once
// Common-base designer: the window's controls as the steps name them, and
// every text of the window in both languages (picked in the current
// language when shown). The table of controls holds what is data about
// each control: its name, start text and state, caption, hint, topic and
// design file line.
#include "designers/form4/calculos.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"
#include "designers/framework/textos_comunes.h"

#include <QString>
#include <optional>
#include <vector>

namespace form4 {

// What the window carries of the behaviour only some designers share.
inline constexpr disenos::Rasgos kRasgos{.marcasCampo = true,
                                         .rotulosIconos = true,
                                         .cajasAyuda = true,
                                         .cierraCalculadora = true,
                                         .ocultaGaleria = true};

using disenos::Mensaje;
using disenos::Texto;

// The controls the steps, the file and the report read or write, named as on
// the window.
enum class Control : int {
    Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10,
    Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text20,
    Text22, Text23,
    Label2, Label5, Label10, Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27,
    Label28, Label29, Label30, Label31, Label32, Label33,
    Picture1, Picture2,
    image2, Image1, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image34, Image35,
    Cantidad_  // number of controls; not a control
};

// The control of an input box of the chain.
Control control(Caja c);
// The box of the chain a control is, if it is one.
std::optional<Caja> caja(Control c);

namespace mensajes {
inline const Mensaje& CifraVacia = disenos::vacio::A;
// Eq above Ec max (Enter in the Ec max box).
extern const Mensaje EcMaxSuperada;
// QIc above Ic max (Enter in the Ic max box).
inline const Mensaje& IcMaxSuperada = disenos::comun::mensajes::QicSuperaIcMax;
// The supply is below the least supply.
extern const Mensaje FuenteInsuficiente;
// RL too small: raise QIc? (Yes / No)
extern const Mensaje CorrienteBaja;
// After No, RL far too small.
extern const Mensaje NoInsista;
// 2 x ERL below Eopp (Yes / No).
extern const Mensaje ErlMenor;
// Obtained collector current outside QIc' +-10 %.
inline const Mensaje& AjusteRb1 = disenos::comun::mensajes::AjusteRb1;
// Left click on the Ein box without Vg and Eopp.
extern const Mensaje ClicEin;
// A value a step cannot work out (a zero divisor, a number beyond what the
// boxes show): the student is sent to the box to correct.
inline const Mensaje& NoCalculable = disenos::comun::mensajes::NoCalculable;
} // namespace mensajes

namespace notas {
extern const Texto ValorComercialRes;  // second line of the Res label
extern const Texto Estabilidad;        // first line of the stability voltage label
extern const Texto FuenteMinima;       // first line of the least supply
extern const Texto VoltsFuente;        // unit after the least supply
extern const Texto TensionDisponible;  // last line of the least supply
extern const Texto RLComercial;        // after the RL of a No to the low-current question
extern const Texto ValorComercialRb2;  // second line of the Rb2 label
extern const Texto PresetRb1;          // second line of the Rb1 label
extern const Texto PistaRb1Hoja;       // instruction of the Rb1 box with the analysis sheet shown
extern const Texto PistaAnalisis;      // instruction after Enter in the Rb1 box
extern const Texto PistaVolver;        // instruction after the comparison
} // namespace notas

// The analysis sheet's lines (pieces; the values go between them).
namespace hoja {
// The analysis: Potencia, EoRLw, Generador, EinZin, Adaptador.
inline const Texto& Potencia = disenos::comun::rotulos::PotenciaSalida;
inline const Texto& EoRLw = disenos::comun::rotulos::EoRLw;
extern const Texto Generador, Adaptador;
inline const Texto& EinZin = disenos::comun::rotulos::EinZin;
// The comparison: the common-base panel (B) and the common-emitter panel (E).
extern const Texto B1, B2, B3, B4, B5, B6, B7, B7fin;
inline const Texto& B5fin = disenos::comun::rotulos::MicroW;
extern const Texto E1, E2, E6, E7;
} // namespace notas

namespace rotulos {
extern const Texto TituloVentana;  // "  Base Común"
extern const Texto Filtro;         // MiFiltro
inline const Texto& Label6 = disenos::comun::rotulos::ParametrosTransistorMinuscula;  // heading, set on activation
inline const Texto& Label11 = disenos::comun::rotulos::ParametrosCircuito;  // heading, set on activation
extern const char* const GuiaEspanol;  // lab guide
extern const char* const GuiaIngles;
extern const Texto AyudaCaja;      // Text22 (Spanish) / Text23 (English)
inline const Texto& Clones = disenos::comun::rotulos::Clones;  // Label29 over the clone icons
extern const Texto Analisis;       // Label29 over the analysis button
extern const Texto PistaBotonAnalisis;  // the instruction line when the analysis button takes the focus
} // namespace rotulos

// The window's controls: names, start texts and states, captions, hints,
// field help topics and the design file's lines. The boxes come first, in
// the order the field help looks for the marked one.
const disenos::Tabla<Control>& tabla();

// The field markers a box writes when it takes the focus or is clicked:
// clear all first, clear these, then its own marker.
struct Marcas {
    bool todas = false;
    std::vector<Control> limpiar;
    std::optional<const char*> propia;
};
Marcas marcasAlEntrar(Control c);
Marcas marcasAlClic(Control c);

// Mouse-over texts of the icons (Label29 / Label5 and the instruction line).
struct TextoRaton {
    Control control;
    Control rotulo;   // Label29 or Label5
    Texto texto;
    bool conFecha = false;  // the date and time follow
};
const std::vector<TextoRaton>& textosRaton();

} // namespace form4
