#pragma once
// Table of standard resistor values (the 20 %, 10 % and 5 % series and the
// decade multipliers). Designers show the default instance on a right click
// of a resistor box: plat::Predeterminada<ventanas::Form14>::obtener()->show().
// The main window hides it whenever the main window is activated.
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "platform/propias.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QWidget>

namespace ventanas {

class Form14 : public plat::VentanaPropia {
    Q_OBJECT
public:
    Form14();

    QGroupBox* Frame1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;  // the table

    void Form_Activate();

    // The table text, each line ended by CR LF (the last one too).
    static QString TextoTabla();

    plat::ModeloEventos ev{this};

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

} // namespace ventanas
