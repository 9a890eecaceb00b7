#pragma once
// Compound differential-pair designer: every text of the window in both
// languages, named by the step or the situation it belongs to, and the one
// table of its controls.
#include "designers/form13/pasos.h"
#include "designers/framework/filas.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/texto.h"

#include <QString>
#include <optional>

namespace form13 {

// The help boxes, the gallery out of the way, the icons named in the red
// explanation label.
inline constexpr disenos::Rasgos kRasgos{
    .rotulosIconos = true, .cajasAyuda = true, .ocultaGaleria = true};

using disenos::Mensaje;
using disenos::Texto;

namespace mensajes {
inline const Mensaje& CifraVacia = disenos::vacio::A;
extern const Mensaje CaidaRL2;      // step 5: the drop on RL2 cannot carry half of Eopp (Yes = back)
extern const Mensaje EQAlta;        // step 8: EQ above 50 V (Yes = back to Res)
extern const Mensaje Recorte;       // step 8: the signal would clip
extern const Mensaje FuenteBaja;    // step 8: the supply is too low
extern const Mensaje ZinBaja;       // step 11: Zin of Q5 below ten times RL2
extern const Mensaje NoCalculable;  // a divisor of zero, a value not set yet, a Res beyond 32 bits
} // namespace mensajes

// The four texts a step writes: formulas (Label29), data (Label26),
// considerations (Label27), instruction line (Label25). A step that does
// not write one leaves it empty.
struct Paneles {
    std::optional<Texto> formulas, datos, criterios, indicacion;
};

namespace textos {
extern const Texto Paso1;  // Label25 on entering Text1
Paneles paso2(const Valores& v);
Paneles paso3(const Valores& v);
Paneles paso4();
Paneles paso5(const Valores& v);
// s: S(Q5) as the data panel shows it (none: the line without a value).
Paneles paso6(const Valores& v, std::optional<double> s);
Paneles paso7(const Valores& v, std::optional<double> s);
Paneles paso8(const Valores& v, std::optional<double> s);
Paneles paso9(const Valores& v, std::optional<double> s);
Paneles paso10(const Valores& v, std::optional<double> s);
Paneles salida10(const Valores& v, std::optional<double> s);
Texto Label20(const Valores& v);
Texto Label12Salida10(const Valores& v);
Texto Label12Salida11(const Valores& v);
extern const Texto CriteriosCarga;  // Label27 after the load
extern const Texto IndicacionRLw;   // Label25 on a click in Text11
extern const Texto FinCarga;        // Label25 after the load
} // namespace textos

namespace rotulos {
extern const Texto TituloVentana;  // File, New, Open and the clones
extern const Texto Filtro;
extern const Texto ArchivoGuia;    // Spanish guide / English guide
extern const Texto AyudaCaja;      // Text13 / Text12
// The run-time captions.
extern const Texto SSCommand1, Label18, Label25, Label6, Label26, Label27;
extern const Texto VerCompleto;    // SSCommand1 in the mirror view
} // namespace rotulos

// The window's controls: names, start texts and states and the design
// file's 37 lines.
const disenos::Tabla<Control>& tabla();

} // namespace form13
