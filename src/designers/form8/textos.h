#pragma once
// Simple voltage-feedback designer: every text of the window in both
// languages, named by the control or the situation it belongs to. Texts are
// picked in the current language at the moment they are shown (operator()).
#include "designers/form8/pasos.h"

#include <QString>
#include <optional>
#include <vector>

namespace form8 {

// A text in Spanish and English (UTF-8 literals).
struct Texto2 {
    const char* es;
    const char* en;
    QString operator()() const;  // in the current language
    QString espanol() const { return QString::fromUtf8(es); }
    QString ingles() const { return QString::fromUtf8(en); }
};

// A message box: prompt, title and style (buttons + icon).
struct Mensaje {
    Texto2 texto;
    Texto2 titulo;
    int estilo;
};

namespace mensajes {
// Enter in an empty box (" Place a number..." in English).
extern const Mensaje CifraVacia;
// Enter in the empty supply or generator box ("It should place a value...").
extern const Mensaje ValorVacio;
// Enter in the Ec max box: 0.66 x Eopp above the transistor's maximum.
extern const Mensaje EoppSuperaEcMax;
// Leaving the QIc box: QIc above 40 % of Ic max.
extern const Mensaje Cuarenta;
// Entering the Beta box: ERl below half of Eopp.
extern const Mensaje ErlBaja;
// Leaving the RL box outside +-20 % of the least RL (Yes / No).
extern const Mensaje BandaRL;
// Leaving the Rb1 box with a preset outside +-20 % of the calculated Rb1.
extern const Mensaje BandaPreset;
// Entering the generator box with Eq above ERl.
extern const Mensaje EqSuperaErl;
} // namespace mensajes

// The instruction written into Label33 when one of the first ten boxes is
// entered; nullopt for the other boxes.
std::optional<Texto2> pista(Control caja);

// Other texts of the instruction line.
namespace notas {
extern const Texto2 Beta;         // entering the Beta box
extern const Texto2 RL;           // entering the RL box
extern const Texto2 FuenteMayor;  // Yes to the RL question, "Cambiar", a low supply
extern const Texto2 Continuar;    // after "Continuar"
extern const Texto2 Rb1;          // after the supply step
extern const Texto2 Rg;           // entering the generator box
} // namespace notas

// Captions the steps and the window write.
namespace rotulos {
extern const Texto2 TituloVentana;      // "  Circuito Realimentado por Tensión Simple" (openers, clones)
extern const char* const CaptionDiseno; // design-time caption of the window
extern const Texto2 Filtro;             // MiFiltro
extern const Texto2 Label11;            // headings, set on load and activation
extern const Texto2 Label6;
extern const Texto2 Label5;             // set on load only
extern const char* const Label10;       // "RL (Kohms)" once the Beta step ran
extern const Texto2 Label25;            // the generator's heading from the Rg step on
extern const char* const AvisoFuente;   // statu18 after the Eq-above-ERl warning (both languages)
extern const char* const SinS;          // Text10 after that warning
extern const Texto2 Frame1;             // the supply question
extern const Texto2 Command1;           // "Cambiar"
extern const Texto2 Command2;           // "Continuar"
extern const Texto2 AyudaCaja;          // Text22 (Spanish) / Text23 (English)
} // namespace rotulos

// Design-time text of a box or caption of a label (controls named as on
// the window).
struct TextoDiseno {
    Control control;
    const char* texto;
};
const std::vector<TextoDiseno>& textosDiseno();
const char* textoDiseno(Control c);

// Right-button help: the boxes in the order the marked one is looked for.
struct Tema {
    Control caja;
    const char* clave;     // caption of the help window's topic button
    const char* texto;     // short topic text (Spanish; lines joined by LF)
    bool tablaResistores;  // the right click also shows the resistor table
};
const std::vector<Tema>& temas();
const Tema* temaDe(Control caja);

// The analysis sheet's text (lines joined by LF) for the outcome of the Rg
// step, in the current language.
QString hojaAnalisis(const Analisis& a);

} // namespace form8
