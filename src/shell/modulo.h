#pragma once
// The program's module variables and the shared module procedures every
// designer calls: the numeric key filter and the file dialogs' titles.
#include "platform/idioma.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <initializer_list>

namespace shell {

using plat::IdiomaIngles;

// Screen option, stored as "Pantalla" at exit.
inline std::uint8_t ModoPantalla = 0;
// Name of the guide file the next editor window loads.
inline QString ArchivoEditor;
// Working temperature (degrees Celsius) handed over by the temperature
// converter; no value until something sets it.
inline QVariant TemperaturaAmbiente;
// Scratch value of the common-emitter designers' clamps.
inline QVariant ValorPrueba;
// The program's name, set by the editors when they unload.
inline QString NombrePrograma;

// Key filter of every numeric input box: returns the filtered code and also
// writes it back into the argument.
std::int16_t FiltroTeclaNumerica(std::int16_t& KeyAscii);
// Same, for handlers that carry the key as an int.
int FiltroTeclaNumerica(int& KeyAscii);
// Text pasted or dropped into a numeric box, filtered as its keys would be
// one by one ("a1,5x" gives "1.5"); line breaks and other control characters
// are dropped. A text that loses a character the filter beeps at beeps once.
QString FiltrarTextoNumerico(const QString& texto);

QString TituloAbrirCircuito();
QString TituloGuardarCircuito();

// "0" gives false, any other text true.
bool TextoABooleano(const QString& texto);

// Writes settings of the program in order. On the first one that cannot be
// written the student is told why and the rest are not tried; the stored
// values stay as they were. False when one failed.
struct Ajuste {
    QString seccion, clave, valor;
};
bool GuardarAjustes(std::initializer_list<Ajuste> ajustes);

} // namespace shell
