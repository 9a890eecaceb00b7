#pragma once
// The button strip of the main window: one picture button per circuit
// family, the voltage-feedback introduction, the launcher, the lettered
// button and the guide-editor button, with the hover frames and the hint.
// Built inside MDIForm1::Picture14 by construirTira().
#include "schematic/iconos.h"

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <array>
#include <map>

namespace shell {

class MDIForm1;

// A rectangle frame (a Shape control): a one-pixel border, transparent or
// solid, of a colour. It never takes the mouse.
class Marco : public QWidget {
public:
    explicit Marco(QWidget* padre);
    bool transparente = true;  // BorderStyle 0
    QColor color = Qt::black;  // BorderColor
    void ponerBorde(bool transparenteA, const QColor& colorA);
    void ponerColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A picture button: an icon stretched to its size; with `borde` a single
// line border (the pressed look).
class BotonImagen : public QWidget {
public:
    BotonImagen(QWidget* padre, esquema::Icono icono);
    void setBorde(bool b);
    bool borde() const { return borde_; }
    esquema::Icono icono() const { return icono_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    esquema::Icono icono_;
    bool borde_ = false;
};

// The 3D-highlight system colour of the frames.
QColor colorResalte();

class Tira : public QObject {
    Q_OBJECT
public:
    explicit Tira(MDIForm1* m);

    std::map<int, BotonImagen*> imgButton;  // 0..11 and 13
    std::array<Marco*, 14> Shape1{};
    QLabel* lblButton = nullptr;
    BotonImagen* Image29 = nullptr;
    QLabel* Label6 = nullptr;

    void imgButton_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void imgButton_MouseDown(int Index);
    void imgButton_MouseUp(int Index);
    void imgButton_Click(int Index);
    void lblButton_MouseMove();
    void lblButton_MouseDown();
    void lblButton_MouseUp();
    void lblButton_Click();
    void Image29_MouseMove();
    void Image29_Click();
    void Picture14_MouseMove();

private:
    MDIForm1* m_;
};

// Builds the strip's controls inside the main window's Picture14 (once) and
// returns it. Start-up calls it after the main window exists.
Tira* construirTira(MDIForm1* m);
// The strip built for the main window, or nullptr.
Tira* tiraDe(const MDIForm1* m);

} // namespace shell
