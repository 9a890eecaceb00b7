#pragma once
// Simple differential-pair designer: the texts of the analysis panel in both
// languages, by the names analisis.h gives them.
#include "designers/form3/analisis.h"
#include "designers/framework/texto.h"

namespace form3 {

disenos::Texto texto(TextoAnalisis t);
// A row's pair: the Spanish of one text and the English of another.
disenos::Texto texto(ParTexto p);
disenos::Texto texto(MensajeInstrumento m);
disenos::Texto texto(TextoEstado e);
disenos::Texto texto(Unidad u);
QString texto(Exclamacion e);

namespace textosPanel {
// The explanation column when the panel opens: the circuit and how to begin.
extern const disenos::Texto Circuito;
// The same six sentences with the mouse over the instrument.
extern const disenos::Texto CircuitoSobreInstrumento;
// The icon caption over the generator and the multimeter, and over either
// while the instrument shows.
extern const disenos::Texto Generador, Multimetro, Apagar;
} // namespace textosPanel

} // namespace form3
