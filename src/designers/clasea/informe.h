#pragma once
// The class A exercise sheet: a header for the student, five exercises, the
// main data and results of the design on the screen and a questionnaire.
// Both designers write it alike; their sheets differ in the circuit's name,
// the exercises' data and a few lines (the row PerfilInforme).
#include "designers/framework/hoja_potencia.h"

#include <QString>

namespace clasea {

struct DatosInforme {
    // Box texts as shown: Po, RLw as used, the quiescent current QIc2, the
    // Beta of Q2 and of Q1.
    QString Text1, Text2, Text3, Text10, Text11;
    // The tags of the QIc2 box and of the Rs box.
    QString Label12, Label3;
    // The voltage gain of Q1 and the peak-to-peak output voltage (0 until
    // their steps run).
    double Vg = 0, Eopp = 0;
    QString fecha, hora;
};

// What a designer's sheet has of its own (UTF-8).
struct PerfilInforme {
    const char* claseEs;             // "Clase A Simple": the heading and the results' title
    const char* disenoEn;            // the English heading of the design
    const char* resultadosEn;        // the English results' title
    disenos::hoja::EjerciciosPotencia ejercicios;
    bool betasYEtiqueta;             // the Spanish results give both betas and the QIc2 box's tag
    bool corrienteEnResultados;      // the results end with the quiescent current (Text3)
    bool preguntasEntrada;           // the questionnaire asks about the generator of exercise 3
};

// The sheet; every line, the last one included, ends with CR LF.
QString informe(const PerfilInforme& hoja, const DatosInforme& d, bool ingles);

} // namespace clasea
