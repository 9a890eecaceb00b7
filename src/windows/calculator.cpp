/*
 * Builds a small decibel calculator with two input paths that share a single row of line edits
 * stacked in the same place, only one of them visible at a time. The Eo/Ei button opens the
 * voltage path: output voltage, then input voltage, which gives 20·log10(Eo/Ei). The Po/Pi button
 * opens the power path: output voltage, input voltage, load impedance and input impedance, which
 * give 10·log10 of the output power over the input power. In each box, Enter stores the value and
 * opens the next box with a selected prompt, and losing the focus clamps the stored value and
 * shows it. Two labels share one spot, one for pointer hints and one for instructions.
 */
#include "windows/calculator.h"

#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "shell/registro.h"
#include "windows/comun.h"

#include <QCloseEvent>
#include <cmath>

namespace ventanas {

namespace {
// This static object registers the class under its name while the program starts.
const shell::Registro<Calculator> registroCalculator("Calculator");

// Every box gets the same geometry, so the path logic decides which one is visible by hiding and
// showing them.
QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromUtf8(nombre));
    plat::moverTw(t, 120, 120, 4095, 375);
    return t;
}
} // namespace

Calculator::Calculator() : plat::VentanaPropia(plat::Propia::Herramienta) {
    setObjectName(QStringLiteral("Calculator"));
    setFixedSize(plat::px(4335), plat::px(1995));
    Text1 = caja(this, "Text1");
    Text2 = caja(this, "Text2");
    Text3 = caja(this, "Text3");
    Text4 = caja(this, "Text4");
    Text5 = caja(this, "Text5");
    Text6 = caja(this, "Text6");
    // Only Text1 starts visible. Each path reopens and reconfigures the other boxes itself.
    for (QLineEdit* t : {Text2, Text3, Text4, Text5, Text6}) t->hide();
    Label1 = nuevaEtiqueta(this, QStringLiteral("Label1"), QStringLiteral("Velmora Service"), 120, 600, 4095, 735);
    Label2 = nuevaEtiqueta(this, QStringLiteral("Label2"), QString(), 120, 600, 4095, 735);
    Label2->hide();
    Command3 = nuevoBoton(this, QStringLiteral("Command3"), QStringLiteral(" Eo/Ei Po/Pi"), 120, 1440, 1455, 375);
    Command4 = nuevoBoton(this, QStringLiteral("Command4"), QStringLiteral("Po / Pi"), 1680, 1440, 1215, 375);
    Command5 = nuevoBoton(this, QStringLiteral("Command5"), QStringLiteral("Off"), 3000, 1440, 1215, 375);

    // Enter moves on; an empty box answers with a message and keeps the focus.
    ev.on(Text1).KeyPress = [this](int& k) {
        // Key 13 is Enter, and any other key goes on to the box unchanged. An empty box gets a
        // message and keeps the focus, and the handler stops there.
        if (k != 13 || vacio(Text1)) return;
        siguiente(Text1, Text2, eo_, plat::L("Señal de entrada eficaz... ", "Input sign (r.m.s.)... "));
        Label2->setText(plat::L("Ingrese valor medido en la entrada y pulse Enter...",
                                "Enter the input value of voltage effective measure  and shut. . . "));
    };
    ev.on(Text1).LostFocus = [this] {
        // The clamp keeps the voltage positive, so the later logarithm gets a positive ratio. For
        // example, typing 0 stores 1E-09.
        if (eo_ < 1E-09) eo_ = 1E-09;
        Text1->setText(plat::Texto(eo_));
    };
    ev.on(Text2).KeyPress = [this](int& k) {
        if (k != 13 || vacio(Text2)) return;
        ev.SetFocus(Command3);
        // The input voltage is stored here. The gain itself is computed in Text2_LostFocus once
        // the box loses the focus.
        ei_ = plat::Val(Text2->text());
        Command3->setText(QStringLiteral("Eo/Ei Po/Pi"));
    };
    ev.on(Text2).LostFocus = [this] { Text2_LostFocus(); };

    ev.on(Text3).KeyPress = [this](int& k) {
        if (k != 13 || vacio(Text3)) return;
        siguiente(Text3, Text4, eo_, plat::L("Señal de entrada eficaz... ", "Input Signal (r.m.s.)... "));
    };
    ev.on(Text3).LostFocus = [this] {
        if (eo_ < 1E-09) eo_ = 1E-09;
        Text3->setText(plat::Texto(eo_));
    };
    ev.on(Text4).KeyPress = [this](int& k) {
        if (k != 13 || vacio(Text4)) return;
        siguiente(Text4, Text5, ei_, plat::L("Impedancia de carga (Ohms)...", "Input Load (Ohm)... "));
    };
    ev.on(Text4).LostFocus = [this] {
        if (ei_ < 1E-09) ei_ = 1E-09;
        Text4->setText(plat::Texto(ei_));
    };
    ev.on(Text5).KeyPress = [this](int& k) {
        if (k != 13 || vacio(Text5)) return;
        siguiente(Text5, Text6, rl_, plat::L("Impedancia de entrada (Ohms)...", "Input Inpedance (Ohm)... "));
    };
    ev.on(Text5).LostFocus = [this] {
        if (rl_ < 1E-09) rl_ = 1E-09;
        Text5->setText(plat::Texto(rl_));
    };
    ev.on(Text6).KeyPress = [this](int& k) {
        if (k != 13 || vacio(Text6)) return;
        ev.SetFocus(Command4);
        Text5->hide();
        // Ends the power path by storing the input impedance. Text6_LostFocus computes the gain
        // from it.
        zin_ = plat::Val(Text6->text());
    };
    ev.on(Text6).LostFocus = [this] { Text6_LostFocus(); };

    ev.on(Command3).Click = [this] { Command3_Click(); };
    ev.on(Command4).Click = [this] { Command4_Click(); };
    ev.on(Command5).Click = [this] { Command5_Click(); };

    // Mouse texts.
    ev.on(Command3).MouseMove = [this](int, int, double, double) {
        Label1->setText(plat::L("Ingrese señal de salida (Volt) ó Potencia (Watts) cuando Impedancia de entrada es "
                                "igual a la de salida (Zi = Zo)",
                                "Signal Out (Volt) or Power(Watts) when Zi = Zo"));
    };
    ev.on(Command4).MouseMove = [this](int, int, double, double) {
        Label1->show();
        Label2->hide();
        Label1->setText(plat::L("Ingrese Señal de Salida - Entrada (Volt) cuando Zi diferente de Zo y luego pulse ENTER",
                                " Signal Out and In (Volt) when Zi  different to Zo and ENTER"));
    };
    ev.on(Command5).MouseMove = [this](int, int, double, double) {
        Label1->show();
        Label1->setText(plat::L("Ocultar", "Me Hide"));
    };
    ev.on(this).MouseMove = [this](int, int, double x, double y) {
        // A move over a button that passes the event on is not over bare window.
        if (childAt(QPoint(plat::px(int(x)), plat::px(int(y))))) return;
        Label1->show();
        Label2->hide();
        Label1->setText(QStringLiteral("Calculadora Velmora"));
    };
    ev.on(Label2).MouseMove = [this](int, int, double, double) {
        Label1->show();
        Label2->hide();
    };
    ev.on(Label1);
}

void Calculator::Form_Activate() {
    setWindowTitle(plat::L(" Calculadora Velmora", "Velmora Calculator "));
    Command3->setText(QStringLiteral("Eo/Ei Po/Pi"));
}

// Returns true when the box is empty, after warning the user and putting the focus back in the
// box.
bool Calculator::vacio(QLineEdit* caja) {
    if (!caja->text().isEmpty()) return false;
    plat::MsgBox(plat::L("Debe colocar una cifra...", "It should place a figure"), plat::vbExclamation,
                 plat::L("Error", "Error of data"), this);
    ev.SetFocus(caja);
    return true;
}

void Calculator::mostrarPrompt(QLineEdit* caja, const QString& aviso) {
    caja->setText(aviso);
    // The prompt stands until the student types over it.
    caja->selectAll();
}

// Enter in one box of a path: the box's value is kept, the box hides and the
// next one opens with its prompt. The box that is left clamps and shows its
// value as it loses the focus.
void Calculator::siguiente(QLineEdit* desde, QLineEdit* hacia, double& destino, const QString& aviso) {
    // The value is read before the box is hidden. The next box is cleared, enabled and given the
    // focus before the prompt goes into it.
    destino = plat::Val(desde->text());
    hacia->clear();
    hacia->setEnabled(true);
    hacia->show();
    ev.SetFocusAhora(hacia);
    desde->hide();
    mostrarPrompt(hacia, aviso);
}

// Resets the calculator to the start of the voltage path. Every other box is hidden and disabled
// so that it can take neither focus nor input.
void Calculator::Command3_Click() {
    Label1->hide();
    Label2->show();
    Text3->hide();
    for (QLineEdit* t : {Text4, Text5, Text6, Text2}) {
        t->hide();
        t->setEnabled(false);
    }
    Text1->clear();
    Text1->show();
    Text1->setEnabled(true);
    ev.SetFocusAhora(Text1);
    mostrarPrompt(Text1, plat::L("Señal de salida en valor eficaz...", "Out sign in r.m.s...."));
    Label2->setText(plat::L("Ingrese valor de tensión eficaz medida en la carga y pulse Enter...",
                            "Enter value of voltage effective measure in the load (r.m.s.). and shut. . . "));
}

void Calculator::Text2_LostFocus() {
    // For example, Eo = 10 and Ei = 1 give log10(10) = 1, and 20·1 = 20 db. If the result is not
    // finite, for example after an overflowing ratio, ganancia_ keeps its previous value and the
    // box shows only the clamped input.
    if (ei_ < 1E-17) ei_ = 1E-17;
    Text2->setText(plat::Texto(ei_));
    // A base-10 logarithm, so that powers of ten give exact decibels.
    logaritmo_ = std::log10(eo_ / ei_);
    const double g = 20 * logaritmo_;
    if (std::isfinite(g)) {
        ganancia_ = g;
        Text2->setText(plat::L("Ganancia: ", "Gain: ") + plat::TextoEntero(ganancia_) + QStringLiteral(" db"));
    }
    Label2->setText(plat::L("Ganancia en db, cuando Zin = Zo", " Gain in db, when Zin = Zo "));
}

// Opens the power path at Text3 and hides every other box, whichever path was in use before.
void Calculator::Command4_Click() {
    for (QLineEdit* t : {Text2, Text1}) {
        t->hide();
        t->setEnabled(false);
    }
    Text3->show();
    Text3->setEnabled(true);
    ev.SetFocusAhora(Text3);
    for (QLineEdit* t : {Text4, Text5, Text6}) {
        t->hide();
        t->setEnabled(false);
    }
    mostrarPrompt(Text3, plat::L("Señal de salida en valor eficaz...", "Out Sign in r.m.s...."));
}

void Calculator::Text6_LostFocus() {
    if (zin_ < 1E-17) zin_ = 1E-17;
    Text6->setText(plat::Texto(zin_));
    // For example, Eo = 10 V into RL = 100 Ω gives Po = 1 W, and Ei = 1 V into Zin = 1000 Ω gives
    // Pi = 0.001 W. The ratio 1000 has log10 3, so the gain is 30 db. The clamps on rl_ and zin_
    // keep both divisors above zero.
    const double po = eo_ * eo_ / rl_;
    const double pi = ei_ * ei_ / zin_;
    logaritmo_ = std::log10(po / pi);
    const double g = 10 * logaritmo_;
    if (std::isfinite(g)) {
        ganancia_ = g;
        Text6->setText(plat::L("Ganancia en Potencia: ", "Power Gain: ") + plat::TextoEntero(ganancia_)
                       + QStringLiteral(" db"));
    }
}

// Off only hides the window. The stored values stay for the next time it is shown, whereas closing
// the window unloads it.
void Calculator::Command5_Click() { hide(); }

void Calculator::changeEvent(QEvent* e) {
    // The title and the button text are reset only when the window gains activation, not when it
    // loses it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QWidget::changeEvent(e);
}

void Calculator::showEvent(QShowEvent* e) {
    Form_Activate();
    QWidget::showEvent(e);
}

void Calculator::closeEvent(QCloseEvent* e) {
    e->accept();
    descargarDesdeDentro(this);
}

} // namespace ventanas
