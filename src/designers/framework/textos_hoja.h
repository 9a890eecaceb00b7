#pragma once
// Lines that the sheets of several designers write alike (UTF-8; the lists
// of texts each after a tab): the closing advice of the exercises, the first
// exercise of the stages biased through the base and the questionnaire of
// the feedback stages. Qt Core only.
#include "designers/framework/hoja.h"

#include <array>

namespace disenos::hoja {

// The Spanish exercises close with this advice.
inline constexpr std::array<const char*, 3> kCierre{
    "Llegue al final de los ejercicios asignando valores predeterminados y normalizados.",
    "Recuerde salvar los resultados obtenidos para cada diseño en un archivo",
    "con el Editor de Textos",
};

// The English closing of the feedback stages (common emitter, common base,
// voltage feedback).
inline constexpr std::array<const char*, 2> kCierreIngles{
    " Arrives at the end of the exercises assigning predetermined  and normalized values.",
    " Remembers to save the results in a file with the Text Editor",
};

// The English closing of the power stages (class A, class B, current
// source).
inline constexpr std::array<const char*, 3> kCierreInglesPotencia{
    "Arrives at the end of the exercises assigning predetermined values and normalized.",
    "Remembers to save the results obtained for each design in a file report",
    "with the Text Editor  ",
};

// The English closing of the differential pairs.
inline constexpr std::array<const char*, 3> kCierreInglesDiferencial{
    " Arrives at the end of the exercises assigning predetermined values and normalized.",
    "Remembers to save the results obtained for each design in a file",
    "with the Editor of Texts",
};

// The first exercise of the sheets of the stages biased through the base:
// a design with the default data, then Rb1 adjusted for the current; and
// the heading of the second.
inline constexpr Renglon<int> kEjercicioRb1[] = {
    {Sangria::Seccion, "Ejercicio N° 1 ", "Exercise N° 1 "},
    {Sangria::Titulo, "Realice un diseño con datos predeterminados: ", "Make a design with predetermined data : "},
    {Sangria::Titulo, "Luego varíe Rb1 hasta obtener la corriente Qic según Parámetros circuitales... ",
     "Then it varied Rb1 until obtaining the current Qic according to Circuit  Parameters... "},
    {Sangria::Seccion, "Ejercicio N° 2 ", "Exercise N° 2 "},
    {Sangria::Titulo, "Realice un diseño con los siguientes datos : ", "Make a design with the following data : "},
};

// The Spanish question on what clips the output signal.
inline constexpr const char* kPreguntaRecorte =
    "Mencione y justifique cuales son las tensiones que influyen en el recorte de la señal..?";

// The English questionnaire of the feedback stages.
inline constexpr std::array<const char*, 12> kCuestionarioIngles{
    "Answer the following questionnaire : ",
    "That parameters define the voltage of stability, ERes..?",
    "To that parameters influence the different load values Rlw..?",
    "To that parameters influence to elevate Vg..?",
    "To that parameters influence to rise ERes..?",
    "Does you mention and do justify which voltage  influence ",
    "in the cutting off the output sign Eopp..?",
    "Like bigger entrance impedance is obtained..?",
    "Which the advantages and disadvantages are of using ",
    "circuits Bypass..?",
    "Which the advantages and disadvantages are of using circuits",
    "polarized by Emitter..?",
};

} // namespace disenos::hoja
