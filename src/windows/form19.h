#pragma once
// General help window: a narrow page of questions and answers about using
// the program, docked at the right edge of the main window.
//
// The callers (the main window's Help item and the common-emitter designer's
// help picture) show the default instance and pick the text of the language:
//   auto* f = plat::Predeterminada<ventanas::Form19>::obtener();
//   f->show();
//   f->setWindowTitle(...); f->Text2->setVisible(ingles); f->Text1->setVisible(!ingles);
//   f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
#include "platform/eventos.h"
#include "platform/instancias.h"
#include "platform/propias.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace ventanas {

class Form19 : public plat::VentanaPropia {
    Q_OBJECT
public:
    Form19();

    QPlainTextEdit* Text1 = nullptr;  // Spanish help
    QPlainTextEdit* Text2 = nullptr;  // English help

    void Form_Activate();

    static QString TextoEspanol();
    static QString TextoIngles();

    plat::ModeloEventos ev{this};

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

} // namespace ventanas
