#pragma once
// Analysis sheet: a title line, a picture of the measured trace at the left
// and the analysis text at the right. It has no logic of its own: the
// designer that shows it writes everything.
//
// Designers use the default instance:
//   auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
//   h->show();
//   h->Top(1200); h->Left(40);                 // twips, when the designer places it
//   h->setWindowTitle(...);                    // Caption
//   h->Label1->setText(texto);                 // analysis text, lines joined by "\n"
//   h->Label2->setText(...); h->Label2->show();
//   h->image2->hide(); h->Image5->show();      // the picture to be seen
//   ventanas::descargar<ventanas::Form6>();    // when the designer unloads
// Pictures: image2 a clean sine trace; Image3 the positive half-waves
// clipped ("Insuficiente ERL"); Image4 the negative half-waves clipped
// ("Insuficiente Eq"); Image5 both halves clipped.
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "platform/propias.h"

#include <QLabel>
#include <QWidget>

namespace ventanas {

class Form6 : public plat::VentanaPropia {
    Q_OBJECT
public:
    Form6();

    QLabel* SSPanel1 = nullptr;  // title line
    QWidget* image2 = nullptr;
    QWidget* Image3 = nullptr;
    QWidget* Image4 = nullptr;
    QWidget* Image5 = nullptr;
    QLabel* Label2 = nullptr;    // text in the left half
    QLabel* Label1 = nullptr;    // analysis text

    // Window position in twips.
    void Top(int twips);
    void Left(int twips);

    plat::ModeloEventos ev{this};

protected:
    void closeEvent(QCloseEvent* e) override;
};

} // namespace ventanas
