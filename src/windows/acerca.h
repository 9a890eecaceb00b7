#pragma once
// The about window (frmAbout, shown modally by the editors and the Help
// menu) and the contact window (infoform), each with a butterfly whose wings
// open and close.
//
//   plat::Predeterminada<ventanas::frmAbout>::obtener()->mostrarModal();  // waits until it closes
//
//   auto* c = plat::Predeterminada<ventanas::infoform>::obtener();        // the contact item
//   c->Label1->show(); c->Label2->hide(); c->show();
// The launcher uses infoform as a notice panel: Label1 hidden, Label2 shown
// with the notice (see frmDrag).
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "platform/propias.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>

namespace ventanas {

class frmAbout : public plat::VentanaPropia {
    Q_OBJECT
public:
    frmAbout();

    QLabel* Label3 = nullptr;   // title line
    QLabel* Label4 = nullptr;   // basis line
    QWidget* Image1 = nullptr;  // picture
    QLabel* Main = nullptr;     // the butterfly
    QLabel* OpenWings = nullptr;
    QLabel* CloseWings = nullptr;
    std::array<QLabel*, 1> Label1{};  // Label1(0): story and acknowledgements
    QLabel* Label2 = nullptr;   // software credits
    QPushButton* Command1 = nullptr;  // "Click": second page
    QPushButton* Command2 = nullptr;  // "OK": close
    QTimer* Timer1 = nullptr;   // wings, 1000 ms

    // Shows the window modally and returns when it has closed.
    void mostrarModal();

    void Form_Activate();
    void Command1_Click();
    void Command2_Click();
    void AleteoMariposa();
    bool alasAbiertas() const { return alasAbiertas_; }

    plat::ModeloEventos ev{this};

signals:
    void oculta();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool bandera_ = false;
    bool alasAbiertas_ = true;
};

class infoform : public plat::VentanaPropia {
    Q_OBJECT
public:
    infoform();

    QLabel* Label1 = nullptr;   // contact text
    QLabel* Label2 = nullptr;   // notice text (the launcher's)
    QLabel* Main = nullptr;
    QLabel* OpenWings = nullptr;
    QLabel* CloseWings = nullptr;
    QTimer* Timer2 = nullptr;   // wings, 200 ms

    void Form_Activate();
    void AleteoMariposa();
    bool alasAbiertas() const { return alasAbiertas_; }

    // The contact text of the current language.
    static QString TextoContacto();

    plat::ModeloEventos ev{this};

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool bandera_ = false;
    bool alasAbiertas_ = true;
};

} // namespace ventanas
