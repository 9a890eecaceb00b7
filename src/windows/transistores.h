#pragma once
// Display-only windows: the start-up instructions of the class B Darlington
// power stage (Form5, top-level) and the pin-out charts of low-power (trbaja)
// and high-power (altapot) transistors, child windows of the main window.
//
// The class B Darlington designer shows the instructions and their steps:
//   auto* f = plat::Predeterminada<ventanas::Form5>::obtener();
//   f->show(); f->Label1->show(); f->Label2->show(); f->Label3->show();
// The main window's Options items show trbaja and altapot (their default
// instances): showing one puts it into the main window's workspace.
#include "platform/eventos.h"
#include "platform/propias.h"
#include "windows/comun.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace ventanas {

class Form5 : public plat::VentanaPropia {
    Q_OBJECT
public:
    Form5();

    QLabel* Label1 = nullptr;  // heading and steps 1 to 4 (hidden until the designer shows them)
    QLabel* Label2 = nullptr;  // steps 5 to 8
    QLabel* Label3 = nullptr;  // steps 9 and 10
    QWidget* Image1 = nullptr; // the output stage with the provisional diodes
    QLabel* Label4 = nullptr;  // "Q2"
    QLabel* Label5 = nullptr;  // "Q3"
    QLabel* Label6 = nullptr;  // "A"
    QLabel* Label7 = nullptr;  // "B"
    QLabel* Label8 = nullptr;  // note on the drawing
    QLabel* Label9 = nullptr;  // title of the drawing
    QPushButton* Command1 = nullptr;  // closes the window

    void Command1_Click();

    plat::ModeloEventos ev{this};

protected:
    void closeEvent(QCloseEvent* e) override;
};

class trbaja : public HijaMdi {
    Q_OBJECT
public:
    trbaja();
    QWidget* Image1 = nullptr;
    plat::ModeloEventos ev{this};

protected:
    void closeEvent(QCloseEvent* e) override;
};

class altapot : public HijaMdi {
    Q_OBJECT
public:
    altapot();
    QWidget* Image1 = nullptr;
    plat::ModeloEventos ev{this};

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace ventanas
