// Every text the phase-splitter window shows fits its label or box, at each
// step of the worked design and of the other roads through the supply and RL
// steps, in a reopened design and on the analysis sheet, in both languages.
#include "apoyo.h"
#include "platform/idioma.h"
#include "windows/form6.h"


namespace {

using Ajuste9 = prueba::EnIdioma<prueba9::Ventana9>;

// Every shown label and box lies inside the window's client area.
void dentroDeLaVentana(const QWidget* v, const std::string& donde) {
    for (const QWidget* w : v->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->parentWidget() != v) continue;
        EXPECT_TRUE(v->rect().contains(w->geometry())) << donde << ": " << w->objectName().toStdString();
    }
}

// Every box of the data column lies inside its frame, with the texts the
// design gave them (the stability in full among them).
void dentroDeSusMarcos(const disenos::Form9* v, const std::string& donde) {
    for (QLineEdit* c : {v->Text5, v->Text6, v->Text7, v->Text2})
        EXPECT_TRUE(v->Shape3->geometry().contains(c->geometry())) << donde << ": " << c->objectName().toStdString();
    for (QLineEdit* c : {v->Text4, v->Text8, v->Text9, v->Text13, v->Text14, v->Text11, v->Text10, v->Text12,
                         v->Text1, v->Text3})
        EXPECT_TRUE(v->Shape4->geometry().contains(c->geometry())) << donde << ": " << c->objectName().toStdString();
}

TEST_P(Ajuste9, WorkedDesignAnalysisSheetHelpAndReopening) {
    prueba::comprobarAjuste(f, "window opened");
    ejemplo();
    dentroDeLaVentana(f, "worked design");
    ASSERT_EQ(f->Text10->text().size(), 16);
    dentroDeSusMarcos(f, "worked design");
    clic(f->Picture2);
    prueba::comprobarAjuste(plat::Predeterminada<ventanas::Form6>::obtener(), "analysis sheet");
    for (QWidget* w : {f->Image10, f->Image6, f->Image7, f->Image8, f->Image35}) {
        f->ev.on(w).MouseMove(0, 0, 0, 0);
        prueba::comprobarAjuste(f, "mouse over " + w->objectName().toStdString());
    }
    clic(f->Image35);

    auto* g = guardarReabrirYComprobar("P.CIF");
    ASSERT_NE(g, nullptr);
    dentroDeLaVentana(g, "reopened design");
    dentroDeSusMarcos(g, "reopened design");
}

TEST_P(Ajuste9, SupplyAndRLRoads) {
    // RL equal to RLw: straight on with whole kilohms; then a low ERL and the
    // low collector-emitter voltage panel with Eopp 1.9.
    hastaFuente();
    teclear(QStringLiteral("25.98435"));
    enter();
    ASSERT_EQ(nombreFoco(), "Text15");
    teclear(QStringLiteral("1"));
    f->Text13->setText(QStringLiteral("1.9"));
    avisos(1);
    enter();
    ASSERT_TRUE(f->Frame1->isVisible());
    dentroDeLaVentana(f, "low Vce panel");
    clic(f->Command1);
    // The insufficient supply after No.
    f = nuevaVentana();
    hastaFuente();
    teclear(QStringLiteral("3"));
    guion->respuestas = {plat::vbNo, plat::vbOK};
    enter();
    EXPECT_EQ(nombreFoco(), "Text20");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste9, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
