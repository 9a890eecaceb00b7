// Every text the class B window shows fits its label or box off the worked
// road too: after each supply notice and in the analysis window, after a
// restart, and in a reopened design, in both languages.
#include "apoyo.h"
#include "platform/idioma.h"
#include "windows/form6.h"

#include <QTemporaryDir>

namespace {

class Ajuste10 : public prueba::EnIdioma<prueba10::Ventana10> {
protected:
    // Po and RLw taken, `es` typed into the supply box and entered with the
    // notices answered by `respuestas`.
    void fuente(const QString& es, std::vector<int> respuestas) {
        enterEn("Text1");
        enterEn("Text2");
        teclear(es);
        guion->respuestas = std::move(respuestas);
        enterEn("Text10");
    }
};

TEST_P(Ajuste10, SupplyNoticesAndTheAnalysisWindow) {
    const struct {
        const char* es;
        std::vector<int> respuestas;
        bool analisis;
    } casos[] = {
        {"23", {plat::vbCancel}, true},
        {"10", {plat::vbCancel, plat::vbCancel}, true},
        {"50", {plat::vbOK}, false},  // "Cuidado !!": Eq above 20 V
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.es);
        ventanas::Form6* h = plat::Predeterminada<ventanas::Form6>::obtener();
        h->hide();
        f = nuevaVentana();
        guion->mensajes.clear();
        fuente(QString::fromLatin1(c.es), c.respuestas);
        EXPECT_EQ(guion->mensajes.size(), c.respuestas.size());
        ASSERT_EQ(h->isVisible(), c.analisis);
        if (c.analisis) prueba::comprobarAjuste(h, std::string("analysis window, Es ") + c.es);
        enterEn("Text5");
        clic(f->Text6);
        clic(f->Command1);
    }
}

TEST_P(Ajuste10, RestartAndTheDesignTakenUpAgain) {
    // A supply of 2.4 V leaves nothing across Rb1: the Rb1 click restarts.
    fuente(QStringLiteral("2.4"), {plat::vbCancel, plat::vbCancel});
    plat::Predeterminada<ventanas::Form6>::obtener()->hide();
    enterEn("Text5");
    guion->mensajes.clear();
    clic(f->Text6);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    ASSERT_EQ(nombreFoco(), "Text1");
    enterEn("Text1");
    enterEn("Text2");
    teclear(QStringLiteral("24"));
    enterEn("Text10");
    enterEn("Text5");
    clic(f->Text6);
    EXPECT_TRUE(f->SSPanel2->isVisible());
}

// Every shown label and box of the window lies inside its client area: a
// label grown down to its text must not run past the window's bottom.
void dentroDeLaVentana(const QWidget* v, const std::string& donde) {
    for (const QWidget* w : v->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->parentWidget() != v ||
            !(qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w)))
            continue;
        EXPECT_TRUE(v->rect().contains(w->geometry()))
            << donde << ": " << w->objectName().toStdString() << " runs out of the window";
    }
}

TEST_P(Ajuste10, ReopenedDesign) {
    disenoCompleto();
    dentroDeLaVentana(f, "design finished");
    zYEinEnUnaLinea(f, "design finished");
    QTemporaryDir dir;
    const QString r = dir.filePath("CLASEB.CBS");
    f = guardarYReabrir(r);
    ASSERT_TRUE(f->Text13->isVisible());
    prueba::comprobarAjuste(f, "reopened");
    dentroDeLaVentana(f, "reopened");
    zYEinEnUnaLinea(f, "reopened");
    clic(f->Image35);
}

TEST_P(Ajuste10, TheHeadingsStandBesideTheirBoxesWhichTheLastBoxesCoverWhole) {
    // A power typed long is written back in full on leaving the load box:
    // the power box grows to it (while typed it scrolls, which the check
    // of each step would name).
    comprobarCadaPaso = false;
    encabezadosYCajasEnSuLugar([this] {
        teclear(QStringLiteral("4.00390625"));
        disenoCompleto();
        EXPECT_EQ(f->Text1->text().toStdString(), "4.00390625");
        EXPECT_GT(f->Text1->width(), f->Text2->width());
    });
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste10, ::testing::Bool(),
                         [](const auto& i) { return i.param ? std::string("English") : std::string("Spanish"); });

} // namespace
