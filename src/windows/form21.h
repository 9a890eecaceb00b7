#pragma once
// Topic help window: the designers' field help.
//
// How a designer uses it (always through the default instance,
// plat::Predeterminada<ventanas::Form21>::obtener(), which creates it hidden):
//   auto* f = plat::Predeterminada<ventanas::Form21>::obtener();
//   f->show();                                  // modeless, no owner
//   f->setWindowTitle(" Ayuda");                // the common-emitter designer
//   f->Text22->setVisible(true);
//   f->SSCommand1->setText(" QIc...");          // the topic key of the marked box
//   f->Text22->setText("short hint");           // lines joined by "\n"
//   f->Text23->setVisible(false);
// In English the common-emitter designer writes its hint into Label1 (with
// Text22 hidden); the other designers show Text23, the fixed English page.
// A click on the topic button replaces Text22 with the long text of the topic
// whose key equals the button's caption exactly (Form21::textoTema). Designers
// unload the window with ventanas::descargar<ventanas::Form21>() when they are
// activated again.
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "platform/propias.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace esquema { class Esquema; }

namespace ventanas {

class Form21 : public plat::VentanaPropia {
    Q_OBJECT
public:
    Form21();
    ~Form21() override;

    QLabel* Text22 = nullptr;          // hint label (Spanish hints and long texts)
    QLabel* Label1 = nullptr;          // English hint label of the common-emitter designer
    QPlainTextEdit* Text23 = nullptr;  // the fixed English page
    QPushButton* SSCommand1 = nullptr; // topic button: its caption is the topic key
    QPushButton* SSCommand2 = nullptr; // more button: next page or exit
    QWidget* Image1 = nullptr;         // the bootstrap schematic (hidden until the bootstrap topic)

    void SSCommand1_Click();
    void SSCommand2_Click();

    // Window size in twips (the bootstrap pages set it; so do some designer steps).
    void ponerTamanoTw(int ancho, int alto);

    // The long text of a topic key (exact comparison), or a null string when
    // the key has no topic.
    static QString textoTema(const QString& clave);
    // Every key that has a topic, in the order the topic button compares them.
    static QStringList clavesTema();
    // The two second pages of the gain topics.
    static QString textoVgRes();   // after " mas sobre Vg.."
    static QString textoVgRe();    // after " mas sobre Vg"
    // The bootstrap questions (the text of the key " Volver..."); the
    // common-emitter designer writes it into Text22 for its bootstrap topic.
    static QString TextoBootstrap();
    // The English page of Text23.
    static QString TextoIngles();

    plat::ModeloEventos ev{this};

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void mostrarMas(const QString& caption);
};

} // namespace ventanas
