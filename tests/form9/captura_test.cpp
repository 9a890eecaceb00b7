// Pictures of the phase-splitter window for looking at it: written only when
// VELMORA_CAPTURAS names a folder (run under a real X server, they hold the
// whole screen, the window manager's frames included). The check that
// always runs: no two boxes or result labels of the drawing overlap.
#include "support/sitios.h"
#include "apoyo.h"
#include "support/captura.h"
#include "schematic/esquema.h"
#include "windows/form6.h"

using prueba9::Ventana9;

namespace {

TEST_F(Ventana9, BoxesAndLabelsOfTheDrawingHaveTheirOwnPlaces) {
    ejemplo();
    const QRect dibujo = f->Image1->geometry();
    prueba::dentroDe(dibujo, QList<QLineEdit*>{f->Text15, f->Text16, f->Text17, f->Text18, f->Text20});
    const QList<QWidget*> sitios{f->Text15, f->Text16, f->Text17, f->Text18, f->Text20, f->Label19, f->Label20,
                                 f->Label21, f->Label22, f->Label23, f->Label24, f->Label25, f->Label26, f->Label27,
                                 f->Label28, f->Label30, f->Label31, f->Label32, f->Voltaje};
    prueba::sinSolapes(sitios, prueba::seVe);
}

class Captura9 : public prueba::Capturas<Ventana9> {
protected:
    void foto(const QString& nombre) { pantalla(nombre); }
};

TEST_P(Captura9, PicturesOfTheDesign) {
    shell::MDIForm1::instancia()->resize(1000, 720);
    disenos::Form9* g = nuevaVentana();
    if (QWidget* s = g->subventana()) s->showMaximized();
    f = g;
    foto("inicio");
    ejemplo();
    foto("final");
    g->Picture2_Click();
    foto("analisis");
    g->Picture1_Click();
    g->Image35_Click();
    foto("ayuda");
    g->Image34_Click();
    // The low collector-emitter voltage panel, in a window of its own.
    g->setModificado(false);
    g->setOperCancelo(true);
    g->cerrarVentana();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    disenos::Form9* p = nuevaVentana();
    if (QWidget* s = p->subventana()) s->showMaximized();
    f = p;
    hastaFuente();
    guion->respuestas = {plat::vbNo};
    enter();
    p->Text13->setText(QStringLiteral("1.9"));
    enter();
    foto("panel");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Captura9, ::testing::Values(false, true));

} // namespace
