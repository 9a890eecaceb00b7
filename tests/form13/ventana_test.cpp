// The compound differential-pair window driven as a student does: the worked
// design typed box by box, the design file saved, compared and reopened, the
// activation (and no phantom simple-pair window), the folding panels, the
// current-source label, the exercise sheet.
#include "apoyo.h"

#include "designers/form13/informe.h"
#include "designers/form13/textos.h"
#include "platform/ansi.h"
#include "platform/twips.h"
#include "platform/idioma.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "support/guardado.h"
#include "support/ajuste.h"

#include <QFile>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using prueba13::Ventana13;

namespace {

using prueba::bytes;

TEST_F(Ventana13, WorkedDesignSavedComparedAndReopened) {
    EXPECT_EQ(s(f->Text1->text()), "90");
    EXPECT_EQ(s(f->Label25->text()), "Click para empezar...");
    enterEn("Text1");
    enterEn("Text2");
    enterEn("Text3");
    // The minimum supply proposed.
    EXPECT_EQ(s(f->Text5->text()), "11.5");
    hastaPaso8DesdeFuente();
    EXPECT_EQ(s(f->Label19->text()), "Ein = 0.0011 Vef");
    EXPECT_EQ(s(f->Label23->text()), "Eopp = 3 Vpp\nEo(r.m.s.) = 1.0605 V");
    EXPECT_EQ(s(f->Label14->text()), "EQ4 = 4.375 V");
    EXPECT_EQ(s(f->Label30->text()), "Zin = 200 K");
    EXPECT_EQ(s(f->Label31->text()), "0.625");
    EXPECT_EQ(s(f->Text7->text()), "Res :2 K");
    EXPECT_TRUE(f->Label26->text().contains(" S (Q5) = 3.28\n"));
    enterEn("Text8");
    EXPECT_EQ(s(f->Text9->text()), "11.4");
    escribirEnter("Text9", "10");
    EXPECT_EQ(s(f->Label32->text()), "Zin1= 8 K");
    EXPECT_EQ(s(f->Label19->text()), "Ein = 0.0001 Vef");
    EXPECT_EQ(s(f->Text10->text()), "2.5");
    escribirEnter("Text10", "2.5");
    EXPECT_EQ(s(f->Label22->text()), "Rb1= 5.618 K");
    EXPECT_EQ(s(f->Label35->text()), " C1 = 14.172 microF");
    EXPECT_EQ(s(f->Label30->text()), "Zin = 250 K");
    EXPECT_EQ(s(f->Label7->text()), "QIc(3y4) =\n1.25 mA");
    avisos(1);
    escribirEnter("Text11", "1");
    EXPECT_EQ(nombreFoco(), "SSCommand1");
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(s(f->Label12->text()), "Res1=0.7143 K\nERes=6.275 V");
    EXPECT_EQ(s(f->Label30->text()), "Zin= 71.4286 K");

    QTemporaryDir dir;
    const auto [r, b, l] = prueba::guardarComo(f, dir.filePath("COMPUESTO.DCC"));
    EXPECT_FALSE(f->modificado());
    ASSERT_EQ(l.size(), 39);  // 37 values, the empty line, and nothing after the last CR LF
    EXPECT_EQ(l.mid(0, 11), QStringList({"90", "1000", "3", "", "12", "8.2", "Res :2 K", "Click", "10", "2.5", "1"}))
        << s(l.mid(0, 11).join('|'));
    EXPECT_EQ(l[11], "Es = 12 V");
    EXPECT_EQ(l[22], "Res1=0.7143 K\nERes=6.275 V");
    EXPECT_EQ(l[32], "Eopp = 3 Vpp\nEo(r.m.s.) = 1.0605 V");
    EXPECT_EQ(l[35], "0.625");
    EXPECT_EQ(l[36], "8.785");
    EXPECT_EQ(l[37], "");

    disenos::Form13* g = abrirArchivo(r);
    EXPECT_EQ(s(g->windowTitle()), "COMPUESTO");
    EXPECT_FALSE(g->modificado());
    EXPECT_TRUE(g->Text7->isVisible());
    EXPECT_FALSE(g->Text7->isEnabled());
    EXPECT_TRUE(g->Text11->isVisible());
    EXPECT_FALSE(g->Text11->isEnabled());
    EXPECT_TRUE(g->Label18->isVisible());
    for (QWidget* w : {g->Shape1, g->Shape2, g->Shape3}) EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(s(g->Label12->text()), "Res1=0.7143 K\nERes=6.275 V");
    const QString r2 = dir.filePath("OTRA.DCC");
    g->setNombreArchivo(r2);
    ASSERT_TRUE(g->Guardar());
    EXPECT_EQ(bytes(r2), b);
}

TEST_F(Ventana13, ActivationWithoutAPhantomSimplePairWindow) {
    enterEn("Text1");
    enterEn("Text2");
    shell::TemperaturaAmbiente = 40;
    f->Form_Activate();
    EXPECT_EQ(shell::TemperaturaAmbiente.toDouble(), 90);
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_TRUE(f->Text1->isVisible());
    EXPECT_EQ(s(f->Label25->text()), "Click para empezar...");
    EXPECT_EQ(s(f->Label26->text()), "Datos");
    EXPECT_EQ(s(f->SSCommand1->text()), "Ver espejo");
    EXPECT_EQ(f->Text7->palette().color(QPalette::Base), f->palette().color(QPalette::Button));
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form3")), nullptr);

    // Leaving the program asks about this design alone: no other design was
    // made behind the student's back.
    const auto hijas = shell::MDIForm1::instancia()->mdi()->subWindowList();
    for (QMdiSubWindow* h : hijas) ASSERT_NE(qobject_cast<disenos::Form13*>(h->widget()), nullptr);
    guion->respuestas.assign(hijas.size(), plat::vbNo);
    ASSERT_TRUE(shell::MDIForm1::instancia()->cerrarHijas());
    ASSERT_EQ(guion->mensajes.size(), size_t(hijas.size()));
    for (const auto& m : guion->mensajes) EXPECT_TRUE(m.texto.startsWith("El presente archivo ha cambiado. ")) << s(m.texto);
}

TEST_F(Ventana13, FoldingPanelsAndTheCurrentSourceLabel) {
    auto alto = [](QWidget* w) { return plat::tw(w->height()); };
    for (auto [panel, secuencia] : {std::pair{f->Label26, std::vector<int>{1575, 200, 1575}},
                                    {f->Label27, std::vector<int>{975, 200, 975}},
                                    {f->Label29, std::vector<int>{200, 1935, 200}}}) {
        for (int h : secuencia) {
            f->plegar(panel);
            EXPECT_NEAR(alto(panel), h, 15) << s(panel->objectName());
        }
    }
    f->Label18_Click();
    QWidget* fuente = shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form12"));
    ASSERT_NE(fuente, nullptr);
    EXPECT_TRUE(fuente->isVisible());
    f->Label18_Click();
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form12")), fuente);
    fuente->close();
}

TEST(Informe13, LineCountsIndentsAndTheClock) {
    for (auto [ingles, texto] : {std::pair{false, 29}, {true, 36}}) {
        const QString h = form13::informe(QStringLiteral("14/12/2026"), QStringLiteral("22:50"), ingles);
        EXPECT_TRUE(h.endsWith(QStringLiteral("\r\n\r\n")));
        const QStringList l = h.split(QStringLiteral("\r\n"));
        int conTexto = 0;
        for (const QString& x : l) conTexto += !x.isEmpty();
        EXPECT_EQ(conTexto, texto) << ingles;
        EXPECT_EQ(l[0], QString(16, ' ') + (ingles ? "Report Design" : QString::fromUtf8("Elaboración de Informe : Diferencial Compuesto")));
        EXPECT_EQ(l[4], QString(8, ' ') + (ingles ? "Date: " : "Fecha: ") + "14/12/2026");
        EXPECT_TRUE(h.contains(QString::fromUtf8("\tT (ºC) = 90 °\r\n")));
    }
}

} // namespace

namespace {

TEST_F(Ventana13, HelpBoxesReportAndCurrentTooltip) {
    // The help icon shows the box of the language at the click.
    f->Image35_Click();
    EXPECT_TRUE(f->Text13->isVisible());
    EXPECT_FALSE(f->Text12->isVisible());
    EXPECT_TRUE(f->Image34->isVisible());
    prueba::ayudaEnSuLugar(f->Text13, prueba::lugarALaDerecha(f, 100, 50, 3735, 6400));
    f->Image34_Click();
    EXPECT_FALSE(f->Text13->isVisible());
    EXPECT_TRUE(f->Image35->isVisible());

    // The report icon writes the fixed sheet into the Spanish report editor.
    f->Image7_Click();
    QWidget* editor = shell::ventanaPredeterminadaSiExiste(QStringLiteral("frmEdito2"));
    ASSERT_NE(editor, nullptr);
    auto* txt = editor->findChild<QPlainTextEdit*>(QStringLiteral("txtEdit"));
    ASSERT_NE(txt, nullptr);
    EXPECT_TRUE(txt->toPlainText().contains(QString::fromUtf8("Elaboración de Informe : Diferencial Compuesto")));
    EXPECT_TRUE(txt->toPlainText().contains(QString::fromUtf8("\tVg = 41000")));

    // The current marker of Q3-Q4 names its current in the tooltip, in
    // Spanish; a button released over it hides the tooltip. (The student
    // comes back to the window from the report first.)
    shell::MDIForm1::instancia()->mdi()->setActiveSubWindow(f->subventana());
    hastaPaso8();
    plat::IdiomaIngles = true;
    f->ev.on(f->Label31).MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(f->Label34->isVisible());
    EXPECT_EQ(s(f->Label34->text()), "Corriente en transistor Q3 ó Q4 \n QIc(3-4) = 0.625  mA");
    f->ev.on(f->Label31).MouseUp(1, 0, 0, 0);
    EXPECT_FALSE(f->Label34->isVisible());
    plat::IdiomaIngles = false;
}

} // namespace

namespace {

// A message box closing mid-step hands the activation back to the program
// (with no window manager the program loses it as a whole first): the
// step in progress stays. Coming back from another window is the window's
// activation: step 1 again with the run-time captions.
TEST_F(Ventana13, AMessageBoxClosingIsNoActivation) {
    enterEn("Text1");
    enterEn("Text2");
    enterEn("Text3");
    ASSERT_EQ(nombreFoco(), "Text5");
    const QString linea = f->Label25->text(), datos = f->Label26->text();
    ASSERT_NE(s(linea), "Click para empezar...");
    shell::TemperaturaAmbiente = 40;
    ASSERT_TRUE(prueba::volverDeUnaCaja(shell::MDIForm1::instancia()));
    EXPECT_EQ(nombreFoco(), "Text5");
    EXPECT_EQ(s(f->Label25->text()), s(linea));
    EXPECT_EQ(s(f->Label26->text()), s(datos));
    EXPECT_EQ(shell::TemperaturaAmbiente.toDouble(), 40);

    disenos::Form13* otra = nuevaVentana();
    ASSERT_EQ(shell::MDIForm1::instancia()->mdi()->activeSubWindow(), otra->subventana());
    shell::MDIForm1::instancia()->mdi()->setActiveSubWindow(f->subventana());
    QApplication::processEvents();
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_EQ(s(f->Label25->text()), "Click para empezar...");
    EXPECT_EQ(s(f->Label26->text()), "Datos");
    EXPECT_EQ(shell::TemperaturaAmbiente.toDouble(), 90);
}

} // namespace

namespace {

// The help boxes: the language at the click chooses the box, a change of
// language while it is open does not switch it; the mouse over the clone
// icon leaves the icon that closes them.
TEST_F(Ventana13, HelpBoxesFollowTheLanguageAtTheClick) {
    clic(f->Image35);
    ASSERT_FALSE(f->Text13->isHidden());
    QMouseEvent sobre(QEvent::MouseMove, QPointF(4, 4), f->Image3->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->Image3, &sobre);
    EXPECT_FALSE(f->Image34->isHidden());
    EXPECT_EQ(s(f->Label6->text()), "Clonar Circuito");
    plat::IdiomaIngles = true;
    EXPECT_FALSE(f->Text13->isHidden());
    EXPECT_TRUE(f->Text12->isHidden());
    clic(f->Image34);
    EXPECT_TRUE(f->Text13->isHidden());
    EXPECT_TRUE(f->Text12->isHidden());
    clic(f->Image35);
    EXPECT_TRUE(f->Text13->isHidden());
    EXPECT_FALSE(f->Text12->isHidden());
    EXPECT_TRUE(f->Text12->toPlainText().contains("Compound differential"));
    plat::IdiomaIngles = false;
}

} // namespace

namespace {

// The mouse over the English help box's text, or over the Res, Rb1 and C1
// boxes, takes the explanation label away; over the Spanish help box it
// stays. The box still takes the mouse itself, and no step runs.
TEST_F(Ventana13, MouseOverTheEnglishHelpBoxTakesTheExplanationAway) {
    plat::IdiomaIngles = true;
    clic(f->Image35);
    ASSERT_FALSE(f->Text12->isHidden());
    f->Text13->show();
    const std::string antes = nombreFoco();
    const struct {
        const char* nombre;
        QWidget* donde;
        bool oculta;
    } casos[] = {{"Text12", f->Text12->viewport(), true}, {"Text7", f->Text7, true},
                 {"Text10", f->Text10, true},           {"Text11", f->Text11, true},
                 {"Text13", f->Text13->viewport(), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QMouseEvent icono(QEvent::MouseMove, QPointF(4, 4), f->Image3->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f->Image3, &icono);
        ASSERT_FALSE(f->Label6->isHidden());
        QMouseEvent sobre(QEvent::MouseMove, QPointF(6, 6), c.donde->mapToGlobal(QPointF(6, 6)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c.donde, &sobre);
        EXPECT_EQ(f->Label6->isHidden(), c.oculta);
    }
    EXPECT_EQ(nombreFoco(), antes);
    // A click in the English box's text: the box takes it (no step), and
    // the "off" icon then hands the focus back to the box whose step is
    // running, and to no other.
    QTest::mouseClick(f->Text12->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), f->Text12);
    EXPECT_EQ(nombreFoco(), antes);
    clic(f->Image34);
    EXPECT_TRUE(f->Text12->isHidden());
    EXPECT_EQ(nombreFoco(), antes);
    EXPECT_EQ(QApplication::focusWidget(), foco());
}

} // namespace
