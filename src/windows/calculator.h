#pragma once
// Decibel calculator: the voltage gain 20 log(Eo/Ei) of a stage with equal
// impedances, or the power gain 10 log(Po/Pi) of one whose impedances differ,
// typed one value at a time into a single input line.
//
// Designers show the default instance (plat::Predeterminada<ventanas::Calculator>
// ::obtener()->show()) and unload it with ventanas::descargar<ventanas::Calculator>();
// nothing passes between them.
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "platform/propias.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace ventanas {

class Calculator : public plat::VentanaPropia {
    Q_OBJECT
public:
    Calculator();

    QLineEdit* Text1 = nullptr;  // Eo, voltage path
    QLineEdit* Text2 = nullptr;  // Ei, voltage path; then the result
    QLineEdit* Text3 = nullptr;  // Eo, power path
    QLineEdit* Text4 = nullptr;  // Ei, power path
    QLineEdit* Text5 = nullptr;  // RL, power path
    QLineEdit* Text6 = nullptr;  // Zin, power path; then the result
    QPushButton* Command3 = nullptr;  // voltage path
    QPushButton* Command4 = nullptr;  // power path
    QPushButton* Command5 = nullptr;  // hide
    QLabel* Label1 = nullptr;    // hint line that follows the mouse
    QLabel* Label2 = nullptr;    // instruction of the current step

    void Form_Activate();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // The values of the window (read by tests).
    double Eo() const { return eo_; }
    double Ei() const { return ei_; }
    double RL() const { return rl_; }
    double Zin() const { return zin_; }
    double Ganancia() const { return ganancia_; }

    plat::ModeloEventos ev{this};

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool vacio(QLineEdit* caja);
    void siguiente(QLineEdit* desde, QLineEdit* hacia, double& destino, const QString& aviso);
    void mostrarPrompt(QLineEdit* caja, const QString& aviso);
    void Text2_LostFocus();
    void Text6_LostFocus();

    double eo_ = 0, ei_ = 0, rl_ = 0, zin_ = 0;
    double ganancia_ = 0, logaritmo_ = 0;
};

} // namespace ventanas
