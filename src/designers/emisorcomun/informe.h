#pragma once
// What the exercise and result sheets of the common-emitter designers
// (current feedback, fully and partially bypassed) read of a design: the
// boxes and the result captions exactly as the window shows them, the
// language, date and time. Each designer's sheet data adds what is its own.
// Qt Core only.
#include "designers/framework/hoja.h"

#include <QString>
#include <initializer_list>
#include <optional>

namespace form2 { class Superficie; }

namespace emisorcomun {

struct DatosInforme {
    bool ingles = false;  // the language of the sheet
    QString fecha, hora;  // the date and time as the user's locale writes them

    // Box texts, as shown.
    QString text1, text3, text4, text8, text15, text9, text10, text11, text17, text12, text13, text16, text2, text6,
        text7, text18, text19, text21;
    // Label captions, as shown.
    QString label24, vres, er, statu25;
};

// Copies the boxes and result captions as the steps' surface shows them
// (the language, date and time are the caller's).
void leerCajas(DatosInforme& d, const form2::Superficie& s);

// The design values, from %dQIc to Rb1, under the captions the sheets use.
void valoresInforme(disenos::Hoja& h, const DatosInforme& d);

// The Spanish sheets' warning that the current the preset gives is not the
// Qic asked for: two fixed lines, then `consejo`.
void avisoCorriente(disenos::Hoja& h, const QString& consejo);
// Whether the warning is written: I = the obtained current at four decimals
// (empty: 0); Q = Val(Text8); it is when Q lies outside I - I x 0.1 ..
// I + I x 0.1 (the bounds pass).
bool FilasDeCorrienteEnInforme(std::optional<double> corrienteObtenida, const QString& text8);

// The Spanish questionnaire: the questions on the stability voltage, the
// load and the gain, `quinta` (the question on raising the emitter
// resistance, as the stage words it), the clipping and the input
// impedance, then `propias` (the stage's questions on its advantages and
// the advice on the next design).
void cuestionario(disenos::Hoja& h, const char* quinta, std::initializer_list<const char*> propias);

// The last questions of the bypassed stages' Spanish questionnaire.
inline constexpr std::initializer_list<const char*> kVentajasDesacoplado = {
    "Cuales son las ventajas  y desventajas de utilizar circuitos desacoplados ..?",
    "Cuales son las ventajas  y desventajas de utilizar circuitos polarizados por Emisor ..?",
    "Aconsejo continuar con el diseño de Inversor de Fase"};

// Exercises 2 to 4 and the closing advice, in English, with the heading
// words as a sheet spells them ("Exercise N° ", "Make a design with the
// following data : ") and the gains exercises 3 and 4 ask for, and the line
// that holds only the leader.
void ejerciciosIngleses(disenos::Hoja& h, const char* ejercicio, const char* diseno, const char* vg3 = "Vg =  55",
                        const char* vg4 = "Vg = 200");

// What an English sheet says of its circuit, as the designer and the
// circuit variant word it.
struct HojaInglesa {
    const char* titulo = nullptr;  // the circuit's title; nullptr: no exercises, the closing advice alone
    bool ajusteRb1 = false;        // after the first exercise, the line on adjusting Rb1
    const char* vg3 = "Vg =  55";  // the gains exercises 3 and 4 ask for
    const char* vg4 = "Vg = 200";
    const char* resultados = nullptr;  // the results' heading; nullptr: none
};

// The English sheet of the common-emitter designers: the heading, the
// circuit's title and the four exercises, the design's results and the
// questionnaire.
QString InformeIngles(const DatosInforme& d, const HojaInglesa& hoja);

// The English sheet of the bypassed designers (fully and partially): the
// circuit's title, the line on adjusting Rb1 when `ajusteRb1`, and the
// results headed "Result of Bypass design: ".
QString InformeInglesDesacoplado(const DatosInforme& d, const char* titulo, bool ajusteRb1);

} // namespace emisorcomun
