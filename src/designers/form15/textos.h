#pragma once
// Simple class A power amplifier designer: every text of the window in both
// languages, named by the control or the situation it belongs to.
#include "designers/clasea/filas.h"
#include "designers/clasea/pasos.h"
#include "designers/clasea/textos.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"
#include "designers/framework/textos_comunes.h"

#include <QString>
#include <optional>

namespace form15 {

// What the window carries of the behaviour only some designers share: the
// class A kind.
inline constexpr disenos::Rasgos kRasgos = clasea::kRasgos;


// The window's one table of controls: the class A rows (clasea/filas.h) and
// its own (the Q2 tag, RL and QIc2 captions, the legend
// Label28); 34 design file lines.
const clasea::Tabla& tabla();

// The text a step writes (see clasea::Nota), in the language asked for.
std::optional<QString> texto(clasea::Nota n, const clasea::Valores& v, bool ingles);
// The message boxes of the steps.
const disenos::Mensaje& mensaje(clasea::Aviso a);

namespace rotulos {
extern const char* const CaptionDiseno;  // design-time caption of the window
extern const disenos::Texto TituloVentana;       // the clone icons' caption
extern const disenos::Texto Filtro;              // MiFiltro
extern const char* const ArchivoGuia;    // the lab guide, both languages
extern const disenos::Texto AyudaCaja;           // Text22 (Spanish) / Text23 (English) as designed
inline const disenos::Texto& Clonar = disenos::comun::rotulos::ClonarCircuito;  // Label11 under the clone icons
inline const disenos::Texto& Calculadora = disenos::comun::rotulos::Calculadora;  // Label11 under the calculator icon
} // namespace rotulos

} // namespace form15
