#include "windows/form22.h"

#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "windows/comun.h"

#include <QCloseEvent>

namespace ventanas {

namespace {
const shell::Registro<Form22> registroForm22("Form22");

// A number, or the number a text holds (read as Val reads it). A number
// passes through its plain text first, as the classic Val of a number does:
// 134.99999999999997 reads back as 135.
double numero(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) return plat::Val(v.toString());
    return plat::Val(plat::Texto(v.toDouble()));
}
} // namespace

Form22::Form22() : plat::VentanaPropia(plat::Propia::Herramienta) {
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("Temp"));
    setFixedSize(plat::px(2160), plat::px(1500));
    Command1 = nuevoBoton(this, QStringLiteral("Command1"), QStringLiteral("Fahrenheit"), 0, 1000, 2160, 500);
    Command2 = nuevoBoton(this, QStringLiteral("Command2"), QStringLiteral("Kelvin"), 0, 500, 2160, 500);
    Command3 = nuevoBoton(this, QStringLiteral("Command3"), QStringLiteral("Centigrados"), 0, 0, 2160, 500);
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command1);
    ev.on(Command1).Click = [this] { Command1_Click(); };
    ev.on(Command2).Click = [this] { Command2_Click(); };
    ev.on(Command3).Click = [this] { Command3_Click(); };
}

double Form22::Cent(const QVariant& Kelvi) { return numero(Kelvi) - 273; }
double Form22::Farengeit(const QVariant& x) { return numero(QVariant(numero(x) / (5.0 / 9.0))) + 32; }
double Form22::Kelvin(const QVariant& x) { return numero(x) + 273; }
double Form22::Centigrade(const QVariant& x) { return numero(QVariant(numero(x) - 32)) * 5 / 9; }

void Form22::convertir(const char* es, const char* en, const char* predeterminado, double (*conversion)(double)) {
    // The box stands at a fixed place near the screen's top-left corner.
    const auto r = plat::InputBox(plat::L(es, en), plat::L("Conversion de Grados", "Grade Convert"),
                                  QString::fromUtf8(predeterminado), QPoint(2400, 2100), this);
    // Only Cancel keeps the working temperature as it was. An empty answer
    // counts as 0 on the button's scale (0 Fahrenheit is -17.78 degrees),
    // any other answer as the number it begins with (0 when none).
    if (r) shell::TemperaturaAmbiente = conversion(plat::Val(*r));
    descargarDesdeDentro(this);
}

void Form22::Command1_Click() {
    convertir("Coloque la temperatura en Fahrenheit", "Put the Temperature in Fahrenheit", "175",
              [](double v) { return Centigrade(v); });
}

void Form22::Command2_Click() {
    convertir("Coloque la temperatura en Kelvin", "Put the Temperature in Kelvin", "300",
              [](double v) { return Cent(v); });
}

void Form22::Command3_Click() {
    convertir("Coloque la temperatura en Centigrados", "Put the Temperature in Centigrade", "75",
              [](double v) { return Centigrade(Farengeit(v)); });
}

void Form22::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Command3->setFocus(Qt::OtherFocusReason);
}

void Form22::closeEvent(QCloseEvent* e) {
    e->accept();
    descargarDesdeDentro(this);
}

} // namespace ventanas
