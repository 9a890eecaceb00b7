#pragma once
// Voltage-feedback introduction: a first page with the two circuits and a
// butterfly, one page of criteria per circuit, a page of formulas, and the
// start buttons that open a new simple (Form8) or stabilised (Form18)
// voltage-feedback designer.
//
// The class B Darlington designer (Form11) borrows the window as a results
// panel through the default instance:
//   auto* f = plat::Predeterminada<ventanas::Form7>::obtener();
//   f->show();
//   f->Picture1->hide(); f->Picture2->hide(); f->Command2->hide(); f->Command3->hide();
//   (and Command4, Command5, Label5 as its step needs)
//   f->Label3->setText(computation); f->Label3->show(); f->SSCommand2->show();
//   f->prestar(designer, what its back step does);
// SSCommand2 ("Volver"/"Back") then hides the window and runs that back step
// only on the designer window that opened the panel, and only while it is
// still open and the main window's active child (see SSCommand2_Click).
// Form8, Form18 and Form11 unload the window with
// ventanas::descargar<ventanas::Form7>() when they unload.
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "platform/propias.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ventanas {

class Form7 : public plat::VentanaPropia {
    Q_OBJECT
public:
    Form7();

    QWidget* Picture2 = nullptr;   // simple circuit drawing (left)
    QWidget* Picture1 = nullptr;   // stabilised circuit drawing (right)
    QLabel* Label1 = nullptr;      // title over the left drawing
    QLabel* Label2 = nullptr;      // title over the right drawing
    QPushButton* Command2 = nullptr;  // choose the simple circuit
    QPushButton* Command3 = nullptr;  // choose the stabilised circuit
    QLabel* Label3 = nullptr;      // text page (criteria; Form11's results)
    QLabel* Label4 = nullptr;      // formulas table
    QLabel* Label5 = nullptr;      // base-resistor formulas of the stabilised circuit
    QPushButton* Command1 = nullptr;  // start the stabilised designer
    QPushButton* Command4 = nullptr;  // start the simple designer
    QPushButton* Command5 = nullptr;  // formulas page
    QPushButton* SSCommand1 = nullptr;  // close
    QPushButton* SSCommand2 = nullptr;  // "Volver": back to the designer that opened the panel
    QLabel* Main = nullptr;        // the butterfly
    QLabel* OpenWings = nullptr;
    QLabel* CloseWings = nullptr;
    QTimer* Timer1 = nullptr;      // butterfly, 200 ms

    void Form_Activate();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();

    // The designer window that shows its results on this panel, and the step
    // the back button runs on it.
    void prestar(QWidget* abridor, std::function<void()> alVolver);
    void Timer1_Timer();

    // Where the butterfly is, in twips, and which wings it shows.
    int mariposaLeftTw() const { return mainLeft_; }
    int mariposaTopTw() const { return mainTop_; }
    bool alasAbiertas() const { return alasAbiertas_; }

    // The criteria page of one circuit and the formulas table (current language).
    static QString TextoCriterios(bool estable);
    static QString TextoFormulas();

    plat::ModeloEventos ev{this};

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void mostrarCriterios(bool estable);
    void abrirDisenador(const char* clase, const char* es, const char* en);
    QPointer<QWidget> abridor_;
    std::function<void()> alVolver_;
    bool bandera_ = false;
    bool alasAbiertas_ = false;
    int mainLeft_ = 2280, mainTop_ = 5760;
};

} // namespace ventanas
