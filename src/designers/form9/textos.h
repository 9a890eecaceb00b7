#pragma once
// Phase-splitter designer: every text of the window in both languages, named
// by the control or the situation it belongs to, and the one table of its
// controls.
#include "designers/form9/pasos.h"
#include "designers/framework/archivo.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"
#include "designers/framework/textos_comunes.h"

#include <optional>
#include <vector>

namespace form9 {

// What the window carries of the behaviour only some designers share.
inline constexpr disenos::Rasgos kRasgos{.rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true};

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
inline const Mensaje& CifraVacia = disenos::vacio::A;
extern const Mensaje EoppSuperaEcMax;     // Enter in the Ec max box, Eq > Ec max
inline const Mensaje& QicSuperaIcMax = disenos::comun::mensajes::QicSuperaIcMax;  // Enter in the Ic max box, QIc > Ic max
extern const Mensaje GananciaUnitaria;    // Enter in the Vg box
extern const Mensaje FuenteBaja;          // supply Enter, RL < RLw (Yes / No)
extern const Mensaje FuenteInsuficiente;  // after No, RL negative
extern const Mensaje ERLInsuficiente;     // leaving the RL box, ERL < Eopp / 2
inline const Mensaje& AjusteRb1 = disenos::comun::mensajes::AjusteRb1;  // Rb1 Enter, IC off QIc by more than 10 %
inline const Mensaje& NoCalculable = disenos::comun::mensajes::NoCalculableDatos;  // a value no step can work out
} // namespace mensajes

namespace textos {
extern const Texto FuenteMinima1, FuenteMinima2;  // Label19 on leaving Vbe, around Emin
extern const Texto RLComercial;                   // after "RL = " and the proposed RL (supply No)
inline const Texto& ValorComercialRb2 = disenos::comun::rotulos::ValorComercial;  // second line of Label21 (Command1)
inline const Texto& ValorComercialRb1 = disenos::comun::rotulos::ValorComercialPuntos;  // second line of Label24 (leaving Rb2)
extern const Texto Rb1Aceptado;                   // SSPanel2 on Enter in the Rb1 box
extern const Texto PanelBajaVce;                  // Frame1's caption
inline const Texto& Continuar = disenos::comun::rotulos::Continuar;  // Command1
extern const Texto CambiarEopp;                   // Command2
inline const Texto& Minimizar = disenos::comun::rotulos::Minimizar;  // the bare window and the drawing
inline const Texto& Clones = disenos::comun::rotulos::CascadaClones;  // SSPanel2 over a clone icon (the date follows)
inline const Texto& RotuloClones = disenos::comun::rotulos::Clones;  // Label29 over a clone icon
inline const Texto& RotuloAnalisis = disenos::comun::rotulos::HojaAnalisis;  // Label29 over the green light
} // namespace textos

namespace rotulos {
extern const Texto TituloVentana;        // File, New and the clones
extern const char* const CaptionDiseno;  // design-time caption
extern const Texto Filtro;
extern const char* const ArchivoGuia;
extern const Texto AyudaCaja;  // Text22 / Text23
extern const Texto Label4;  // set on load, with Label6 and Label11
inline const Texto& Label6 = disenos::comun::rotulos::ParametrosTransistor;
inline const Texto& Label11 = disenos::comun::rotulos::ParametrosCircuitos;
} // namespace rotulos

// The icons' mouse-over texts: title and text of SSPanel2, name of Label29.
struct TextoIcono {
    Control control;
    Texto titulo, texto, nombre;
};
const TextoIcono* textoIcono(Control c);

// The window's controls: names, start texts and states, captions, clamps,
// hints and the design file's lines.
const disenos::Tabla<Control>& tabla();
std::vector<disenos::LineaArchivo> lineasArchivo();

} // namespace form9
