// The constant-current source designer through the real window: its opening
// state by every road, the worked design typed box by box with the divider's
// refusals, a step reached out of order, the icons and the report.
#include "apoyo.h"

#include "designers/form12/esquema_form12.h"
#include "designers/form12/textos.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/registro.h"
#include "support/aleatorio.h"
#include "support/ajuste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

using prueba12::Ventana12;

namespace {

namespace m = form12::mensajes;

// The opening state every road must reach. The focus is in Text1 showing "1 mA", and the Rb
// placeholders are set, Rb2 with a trailing space. Text4, Text6 and Text7 are shown but disabled,
// the remaining boxes and Label7 are hidden, and the drawing is at its opening layer.
void comprobarApertura(disenos::Form12* g) {
    EXPECT_EQ(g->ev.ActiveControl(), g->Text1);
    EXPECT_EQ(g->Text1->text().toStdString(), "1 mA");
    EXPECT_EQ(g->Text6->text().toStdString(), "Rb1");
    EXPECT_EQ(g->Text7->text().toStdString(), "Rb2 ");
    // Compared against the current language's label, so the same check serves both languages.
    EXPECT_EQ(g->Text10->text(), form12::rotulos::Text10());
    for (QWidget* w : {static_cast<QWidget*>(g->Text2), static_cast<QWidget*>(g->Text3),
                       static_cast<QWidget*>(g->Text5), static_cast<QWidget*>(g->Text8),
                       static_cast<QWidget*>(g->Text9), static_cast<QWidget*>(g->Text10),
                       static_cast<QWidget*>(g->Label7)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (QLineEdit* c : {g->Text4, g->Text6, g->Text7}) {
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    EXPECT_EQ(g->SSPanel1->text(), form12::textos::Paso1());
    EXPECT_EQ(g->Label8->text(), form12::rotulos::Label8());
    EXPECT_EQ(g->capas(), unsigned(disenos::esquema12::Inicio));
}

// Returns the title of the i-th recorded message, or "(none)" when fewer were recorded, so a
// failing expectation can print it without reading past the end.
std::string titulo(const plat::DialogosGuion& g, size_t i) {
    return i < g.mensajes.size() ? g.mensajes[i].titulo.toStdString() : "(none)";
}

} // namespace

// Three roads are checked: a new window, the shell's gallery and the default window. The first two
// run in each language.
TEST_F(Ventana12, OpensWithTheCurrentBoxByEveryRoad) {
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        plat::IdiomaIngles = ingles;
        comprobarApertura(nuevaVentana());
        // File, New and the gallery (the shell's circuit table).
        auto* g = qobject_cast<disenos::Form12*>(disenos::Disenador::abrirDisenador(
            QStringLiteral("Form12"), form12::rotulos::TituloVentana.espanol(), form12::rotulos::TituloVentana.ingles()));
        ASSERT_NE(g, nullptr);
        // Lets events posted while the window opens run before its state is checked.
        QApplication::processEvents();
        comprobarApertura(g);
        // The gallery caption keeps its leading spaces and depends on the language.
        EXPECT_EQ(g->windowTitle().toStdString(), ingles ? "  D.C. source" : "  Fuente de Corriente Constante");
    }
    // The compound differential pair's label: the default window, with its
    // design-time caption.
    plat::IdiomaIngles = false;
    disenos::Form12::mostrarPredeterminada();
    QApplication::processEvents();
    auto* d = qobject_cast<disenos::Form12*>(shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form12")));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    comprobarApertura(d);
    // The default window keeps its design-time caption, which differs from the gallery caption in
    // spacing, case and the trailing dots.
    EXPECT_EQ(d->windowTitle().toStdString(), "       Fuente de corriente constante...");
    d->setOperCancelo(true);
    d->cerrarVentana();
    borrar();
}

TEST_F(Ventana12, WorkedDesignTypedWithTheDividersRefusals) {
    comprobarCadaPaso = true;
    hastaRb1();
    // After K is entered, Text5 shows it with "mA" appended, and Text6 offers 6 as Rb1.
    EXPECT_EQ(s(f->Text5->text()), "0.5mA");
    EXPECT_EQ(f->Text5->font().pointSize(), 9);
    EXPECT_EQ(s(f->Text6->text()), "6");
    EXPECT_TRUE(f->Label4->isVisible());
    EXPECT_TRUE(f->Label5->isVisible());
    // Rb1 12 gives too little divider current, 2.7 too much: back to Rb1.
    const struct {
        const char* rb1;
        const disenos::Mensaje* mensaje;
    } rechazos[] = {{"12", &m::DivisorBajo}, {"2.7", &m::DivisorAlto}};
    for (const auto& r : rechazos) {
        // Cleared on each pass, so the size check counts only this entry's message.
        guion->mensajes.clear();
        escribirEnter("Text6", r.rb1);
        ASSERT_EQ(guion->mensajes.size(), 1u) << r.rb1;
        EXPECT_EQ(guion->mensajes[0].texto, r.mensaje->texto.es);
        EXPECT_EQ(nombreFoco(), "Text6");
        EXPECT_EQ(s(f->Text6->text()), r.rb1);
    }
    guion->mensajes.clear();
    escribirEnter("Text6", "6");
    EXPECT_TRUE(guion->mensajes.empty());
    ASSERT_EQ(nombreFoco(), "Text7");
    // Accepting Rb1 drops the unit from K, formats Rb1 as "6  K" with two spaces, and proposes 7.2
    // for Rb2.
    EXPECT_EQ(s(f->Text5->text()), "0.5");
    EXPECT_EQ(s(f->Text6->text()), "6  K");
    EXPECT_EQ(s(f->Text7->text()), "7.2");
    // Rb2 3 is below Res: refused, the box shows 6 and keeps the focus; the
    // analysis box Enter asked for does not analyse the refused value.
    escribirEnter("Text7", "3");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, m::DivisorAlto.texto.es);
    EXPECT_EQ(s(f->Text7->text()), "6");
    EXPECT_EQ(nombreFoco(), "Text7");
    EXPECT_FALSE(f->Text8->isVisible());
    // Rb2 15 gives too little current: back to the Ibias box.
    guion->mensajes.clear();
    escribirEnter("Text7", "15");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, m::DivisorBajo.texto.es);
    // Too little divider current here sends the student back two boxes, to K, which is shown as
    // the prompt "K=0.5".
    ASSERT_EQ(nombreFoco(), "Text5");
    EXPECT_EQ(s(f->Text5->text()), "K=0.5");
    // K again, Rb1 as proposed, Rb2 6.8: the analysis.
    guion->mensajes.clear();
    escribirEnter("Text5", "0.5");
    enterEn("Text6");
    escribirEnter("Text7", "6.8");
    EXPECT_TRUE(guion->mensajes.empty()) << titulo(*guion, 0);
    ASSERT_EQ(nombreFoco(), "Text10");
    // The shown results agree with each other: 0.5294 × 6 ≈ 3.1765 for Eb, and ERes 3.4235 V / Res
    // 3.6 K ≈ 0.951 mA for QIc; Eq matches Eb.
    EXPECT_EQ(s(f->Text5->text()), "0.5294");
    EXPECT_EQ(s(f->Text8->text()), "3.4235V");
    EXPECT_EQ(s(f->Text7->text()), "6.8  K");
    EXPECT_EQ(s(f->Text2->text()), "3.1765 v");
    EXPECT_EQ(s(f->Text1->text()), "0.951mA");
    EXPECT_EQ(s(f->Text3->text()), "3.1765V");
    EXPECT_EQ(f->capas(), disenos::esquema12::kTodas);
    for (QWidget* w : {static_cast<QWidget*>(f->Text8), static_cast<QWidget*>(f->Label6),
                       static_cast<QWidget*>(f->Label7)})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // A click on the analysis box restarts.
    clic(f->Text10);
    // The restart puts "1 mA" back in Text1, enables Text2 again and hides the analysis box.
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_EQ(s(f->Text1->text()), "1 mA");
    EXPECT_TRUE(f->Text2->isEnabled());
    EXPECT_FALSE(f->Text10->isVisible());
}

TEST_F(Ventana12, LowCurrentQuestionCancelStartsAgain) {
    enterEn("Text1");
    escribirEnter("Text2", "3");
    escribirEnter("Text3", "3");
    enterEn("Text9");
    guion->respuestas = {plat::vbCancel};
    // A resistor of 100 raises an OK/Cancel question; Cancel sends the student back to Text1,
    // while Text4 keeps the formatted "100Kohms".
    escribirEnter("Text4", "100");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbOKCancel + plat::vbInformation);
    EXPECT_EQ(s(f->Text4->text()), "100Kohms");
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_EQ(s(f->Text1->text()), "1 mA");
}

TEST_F(Ventana12, StepReachedBeforeItsValueSendsTheStudentBack) {
    enterEn("Text1");
    escribirEnter("Text2", "3");
    escribirEnter("Text3", "3");
    guion->mensajes.clear();
    // Rb1 cannot be worked out before K is known, so the NoCalculable message sends the focus to
    // Text5 and leaves Text6 untouched.
    clic(f->Text6);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].titulo, m::NoCalculable.titulo.es);
    EXPECT_EQ(nombreFoco(), "Text5");
    EXPECT_EQ(s(f->Text6->text()), "Rb1");
    EXPECT_EQ(s(f->Text5->text()), "K=0.5");
}

TEST_F(Ventana12, ActivationLocksTheLaterBoxesWithoutRunningALeaveStep) {
    hastaRb1();
    const QString text5 = f->Text5->text();
    // Activation disables every box except Text1 without running the leave step of the box that
    // had the focus: Text5 and Text6 keep their text and no message appears.
    f->ev.ejecutar([this] { f->Form_Activate(); });
    QApplication::processEvents();
    for (QLineEdit* c : {f->Text2, f->Text3, f->Text4, f->Text5, f->Text6, f->Text7, f->Text9, f->Text10})
        EXPECT_FALSE(c->isEnabled()) << s(c->objectName());
    EXPECT_TRUE(f->Text1->isEnabled());
    EXPECT_EQ(f->Text5->text(), text5);
    EXPECT_EQ(f->Text6->text().toStdString(), "6");
    EXPECT_TRUE(guion->mensajes.empty());
    // The design starts again from the current box.
    clic(f->Text1);
    EXPECT_EQ(nombreFoco(), "Text1");
    // Clicking Text1 shows the current as a bare "1", without its unit.
    EXPECT_EQ(s(f->Text1->text()), "1");
}

TEST_F(Ventana12, ClonePairAndHelpBoxes) {
    QMdiArea* area = disenos::anfitrion().area();
    ASSERT_NE(area, nullptr);
    const int antes = area->subWindowList().size();
    // Image3 opens a new designer window and swaps to Image4 in both the old and the new window;
    // Image4 opens another window and swaps back, so the area gains two windows.
    clic(f->Image3);
    EXPECT_TRUE(f->Image4->isVisible());
    EXPECT_FALSE(f->Image3->isVisible());
    auto* primera = qobject_cast<disenos::Form12*>(area->subWindowList().last()->widget());
    ASSERT_NE(primera, nullptr);
    EXPECT_TRUE(primera->Image4->isVisible());
    EXPECT_FALSE(primera->Image3->isVisible());
    QApplication::processEvents();
    comprobarApertura(primera);  // a fresh design, its first box entered
    EXPECT_EQ(s(primera->windowTitle()), "  Fuente de Corriente Constante");
    clic(f->Image4);
    EXPECT_TRUE(f->Image3->isVisible());
    auto* segunda = qobject_cast<disenos::Form12*>(area->subWindowList().last()->widget());
    ASSERT_NE(segunda, primera);
    EXPECT_TRUE(segunda->Image3->isVisible());
    EXPECT_FALSE(segunda->Image4->isVisible());
    EXPECT_EQ(area->subWindowList().size(), antes + 2);
    for (auto* g : {primera, segunda}) {
        g->setOperCancelo(true);
        g->cerrarVentana();
    }
    borrar();

    // The help icon shows the Spanish or the English help box, placed to the right of the drawing
    // and inside the window; Image34 hides both boxes and shows the help icon again.
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        clic(f->Image35);
        EXPECT_EQ(f->Text22->isVisible(), !ingles);
        EXPECT_EQ(f->Text23->isVisible(), ingles);
        const QPlainTextEdit* t = ingles ? f->Text23 : f->Text22;
        EXPECT_TRUE(t->toPlainText().startsWith(ingles ? "Source of Constant Current" : "Fuente de Corriente Constante"));
        EXPECT_TRUE(t->toPlainText().endsWith(ingles ? "End of Help" : "Fin de Ayuda"));
        prueba::ayudaEnSuLugar(t, prueba::lugarALaDerecha(f, 6000, 5, 3735, 6400));
        EXPECT_TRUE(f->rect().contains(t->geometry())) << "inside the window";
        clic(f->Image34);
        EXPECT_FALSE(f->Text22->isVisible());
        EXPECT_FALSE(f->Text23->isVisible());
        EXPECT_TRUE(f->Image35->isVisible());
    }
}

TEST_F(Ventana12, RandomStudentNeverBreaksANumber) {
    // Random walks with seeds 12 and 2024 and 1500 steps each; the lambda adds the clone, guide
    // and report icons to what the walk may click.
    paseoAleatorio({{{12u, false}, {2024u, false}}, 1500, 4, plat::vbCancel}, [](disenos::Form12* g) {
        return QList<QWidget*>{g->Image3, g->Image4, g->Image6, g->image2};
    });
}
