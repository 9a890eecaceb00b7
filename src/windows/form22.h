#pragma once
// Temperature converter: asks for a temperature in Fahrenheit, Kelvin or
// Celsius, hands it over in degrees Celsius through shell::TemperaturaAmbiente
// and closes.
//
// Designers show the default instance on a right click of their temperature
// box (plat::Predeterminada<ventanas::Form22>::obtener()->show()) and read
// shell::TemperaturaAmbiente when that box next gets the focus.
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "platform/propias.h"

#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace ventanas {

class Form22 : public plat::VentanaPropia {
    Q_OBJECT
public:
    Form22();

    QPushButton* Command1 = nullptr;  // Fahrenheit
    QPushButton* Command2 = nullptr;  // Kelvin
    QPushButton* Command3 = nullptr;  // Centigrados (holds the focus when the window opens)

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // Conversions; each reads a number or a text holding one.
    static double Cent(const QVariant& Kelvi);        // Kelvin to Celsius
    static double Farengeit(const QVariant& x);       // Celsius to Fahrenheit
    static double Kelvin(const QVariant& x);          // Celsius to Kelvin
    static double Centigrade(const QVariant& x);      // Fahrenheit to Celsius

    plat::ModeloEventos ev{this};

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void convertir(const char* es, const char* en, const char* predeterminado, double (*conversion)(double));
};

} // namespace ventanas
