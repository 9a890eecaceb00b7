// The simple class A window: the start state, the worked design typed through
// the real window, the load pictures, the icons, the help boxes and the report.
#include "apoyo.h"
#include "designers/form15/esquema_form15.h"
#include "editors/informes.h"
#include "schematic/piezas.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/registro.h"
#include "support/ajuste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

// This file's own names, kept from its folder's other files compiled with it.
namespace ventana_test {

using disenos::Form15;
using prueba15::Ventana15;

namespace {

// Gives EXPECT_EQ a std::string, so it compares contents against a literal and prints both texts
// on failure.
std::string s(const QString& q) { return q.toStdString(); }

// The fixture's new window before any key: the power box holds the default 0.78 W and has the
// focus, while the 16 ohm load box cannot be typed in yet.
TEST_F(Ventana15, StartStateFocusInThePowerBoxWithItsStep) {
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_EQ(s(f->Text1->text()), "0.78");
    EXPECT_EQ(s(f->Text2->text()), "16");
    EXPECT_FALSE(plat::Enabled(f->Text2));
    // The power box's entering step hid the pair boxes that lie over it.
    EXPECT_FALSE(plat::Visible(f->Text10));
    EXPECT_FALSE(plat::Visible(f->Text11));
    // Every later box of the chain starts hidden; the streamed name shows which one failed.
    for (QLineEdit* c : {f->Text3, f->Text4, f->Text5, f->Text6, f->Text7, f->Text8, f->Text9, f->Text12})
        EXPECT_FALSE(plat::Visible(c)) << s(c->objectName());
    EXPECT_TRUE(f->Label15->text().startsWith(QStringLiteral(" Criterios :\n")));
    EXPECT_TRUE(f->Label16->text().startsWith(QString::fromUtf8("Formulas de Cálculo : \n")));
    // The power column heading is preceded by 33 spaces.
    EXPECT_TRUE(f->Label28->text().startsWith(QString(33, QLatin1Char(' ')) + QStringLiteral("Potencia   (W)")));
    EXPECT_EQ(f->Label28->palette().color(QPalette::Window), f->palette().color(QPalette::Button));
    EXPECT_TRUE(plat::Visible(f->Image1));
    EXPECT_FALSE(plat::Visible(f->image2));
    EXPECT_TRUE(plat::Visible(f->Image3));
    EXPECT_FALSE(plat::Visible(f->Image4));
    EXPECT_TRUE(plat::Visible(f->Image35));
    EXPECT_FALSE(plat::Visible(f->Text22));
    EXPECT_EQ(s(f->windowTitle()), "         Amplificador de Potencia . Clase A (Simple)");
    // MiFiltro reads plat::IdiomaIngles on each call. The flag is global, so it is set back to
    // false here, or later tests would get English texts.
    EXPECT_EQ(f->MiFiltro(), QStringLiteral("Clase A Simple (*.SAC)|*.SAC"));
    plat::IdiomaIngles = true;
    EXPECT_EQ(f->MiFiltro(), QStringLiteral("Class A Simple (*.CAS)|*.CAS"));
    plat::IdiomaIngles = false;
    EXPECT_EQ(f->lineasDeArchivo(), 34);
    // A fresh window counts as unmodified and has raised no message.
    EXPECT_FALSE(f->modificado());
    EXPECT_TRUE(guion->mensajes.empty());
}

// Each entry names the box where Enter is pressed and the control texts expected after it; the
// lambda then checks further state after the named step.
TEST_F(Ventana15, WorkedDesignTypedThroughTheWindow) {
    disenoTecleado(
        {
            {"Text2", {{"Q1", "Eq= 6.5947 V"}}},
            {"Text11", {{"Text3", "0.4121"}}},
            {"Text3", {{"Text4", "13.1872"}}},
            {"Text4",
             {{"Label1", "EQ2= 6.5936 V"},
              {"Q1", "EQ1= 7.1936 V"},
              {"Label10", "ERL= 5.9936 V"},
              {"Text5", "160"},
              {"Label19", "Zin= 1600 Ohm"}}},
            {"Text5", {{"Label8", "0.0375\n   A"}, {"Text6", "160"}, {"Label16", "Rb1 (total)= 1.6 K", true}}},
            {"Text6", {{"Text7", "1440"}}},
            {"Text7", {{"Text8", "160.1537"}, {"Label5", "Cbp= 49.7611 mF"}}},
            {"Text8", {{"Text6", "159.9996"}}},
            {"Rb2",
             {{"Text6", "338.2412"},
              {"Label13", "Zin= 47 Ohms"},
              {"Label2", "Ccin= 169.0605 mF (200 c/s)"},
              {"Text9", "941"},
              {"Label21", "Vg (Q1)= 239 "},
              {"Label20", "Eg= 0.2947 V(r.m.s.)"}}},
            {"Text9",
             {{"Label20", "Ein= 0.2944 V(ef)"},
              {"Text1", "1.3582"},
              {"Label18", "Este circuito entrega una Potencia (r.m.s.) = 1.3582 Watts"}}},
        },
        [this](const std::string& paso) {
            // Leaving the load box moves the focus to Text12 and offers the loudspeaker picture
            // next to the resistor one.
            if (paso == "Text2") {
                EXPECT_EQ(nombreFoco(), "Text12");
                EXPECT_TRUE(plat::Visible(f->image2));
                EXPECT_EQ(plat::tw(f->image2->x()), 7275);  // 7280 twips, to the pixel
            } else if (paso == "Text5") {
                EXPECT_TRUE(plat::Visible(f->Shape2));
            } else if (paso == "Text8") {
                // This is the first recorded message: the four-decimal Rb1b proposal falls just
                // below 10 x RLw.
                EXPECT_EQ(s(guion->mensajes[0].titulo), "Rb1 es muy pequeña respecto de RLw...");
                EXPECT_EQ(guion->mensajes[0].estilo, 48);
            } else if (paso == "Text9") {
                EXPECT_TRUE(plat::Visible(f->Label18));
                // Same place as the model's 5850 twips; the y coordinate is checked after rounding
                // to whole pixels.
                EXPECT_EQ(plat::tw(f->Label18->y()), 5850);  // along the foot of the picture
                // Finished boxes take the window's colour; the dark red of a
                // warning never came.
                for (QLineEdit* c : {f->Text5, f->Text6, f->Text7, f->Text8, f->Text9})
                    EXPECT_EQ(c->palette().color(QPalette::Base), f->palette().color(QPalette::Button))
                        << s(c->objectName());
                // By the last step the window counts as modified.
                EXPECT_TRUE(f->modificado());
            }
        });
}

// With a Beta of 50 for Q2 the proposed RL of 160 gives too little driver
// current: refused, the focus back in the RL box; 80 passes with the
// notice of a driver current above 40 % of Ic(max).
TEST_F(Ventana15, BetaQ2FiftyRefusesRL160AndTakes80WithTheFortyPercentNotice) {
    enterEn("Text1");
    enterEn("Text2");
    // The resistor load is chosen; the focus goes to Text10, where 50 replaces the Q2 beta.
    clic(f->Image1);
    teclear(QStringLiteral("50"));
    enterEn("Text10");
    // With Beta 50, Zin halves from 1600 to 800 ohm, while the RL proposal stays 160.
    for (const char* n : {"Text11", "Text3", "Text4"}) enterEn(n);
    EXPECT_EQ(s(f->Text5->text()), "160");
    avisos(1);
    enterEn("Text5");
    // Only the refusal was recorded: the focus stays in the RL box and Shape2 stays hidden.
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(s(guion->mensajes[0].texto), "QIc1 no es suficiente para la  Zin de Q2");
    EXPECT_EQ(s(guion->mensajes[0].titulo), "Disminuya el valor de RL...");
    EXPECT_EQ(nombreFoco(), "Text5");
    EXPECT_FALSE(plat::Visible(f->Shape2));
    teclear(QStringLiteral("80"));
    avisos(1);
    enter();
    // At 80 ohm the design goes on with the notice, and the driver current is about twice that of
    // RL 160 (0.0749 A against 0.0375 A).
    ASSERT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(s(guion->mensajes[1].texto), "QIc no debe superar el 40 % de Ic(max)");
    EXPECT_EQ(s(guion->mensajes[1].titulo), "Criterio de diseño...");
    EXPECT_EQ(s(f->Label8->text()), "0.0749\n   A");
    // The Rb1b proposal does not depend on RL: it stays 10 x RLw = 160.
    EXPECT_EQ(s(f->Text6->text()), "160");
    EXPECT_EQ(nombreFoco(), "Text6");
}

// The loudspeaker takes 70 % of the typed load: 16 x 0.7 = 11.2, and a second click takes 70 %
// again, 11.2 x 0.7 = 7.84.
TEST_F(Ventana15, LoudspeakerPictureTakesTheResistorsPlace) {
    enterEn("Text1");
    enterEn("Text2");
    clic(f->image2);
    EXPECT_EQ(nombreFoco(), "Text10");
    EXPECT_EQ(s(f->Text2->text()), "11.2");
    EXPECT_EQ(s(f->Label14->text()), "RLw= 11.2 Ohms");
    EXPECT_FALSE(plat::Visible(f->Image1));
    EXPECT_FALSE(plat::Visible(f->Text12));
    // Once chosen, the picture moves left from 7280 to 6240 twips, into the place of the hidden
    // resistor picture.
    EXPECT_EQ(plat::tw(f->image2->x()), 6240);
    clic(f->image2);
    EXPECT_EQ(s(f->Text2->text()), "7.84");
}

// The schematic shows the load the pictures offer, and each picture's click
// zone lies over the symbol it stands for: the resistor RLw under Image1, the
// loudspeaker under image2 wherever the step puts it.
TEST_F(Ventana15, SchematicDrawsTheLoadUnderTheLoadPictures) {
    using esquema::CargaClaseA;
    // Turns a widget's pixel geometry, through twips, into the schematic's coordinates with the
    // layout kColocacion, so it can be compared with the drawn parts' bodies.
    auto zona = [](QWidget* w) {
        return esquema::enRejilla(disenos::esquemaform15::kColocacion, plat::tw(w->x()), plat::tw(w->y()),
                                  plat::tw(w->width()), plat::tw(w->height()));
    };
    // The drawn RLw resistor (null when none is drawn) and the body of each drawn loudspeaker.
    struct Dibujado {
        const esquema::Pieza* resistor = nullptr;  // RLw
        std::vector<QRectF> parlantes;
    };
    // The resistor pointer points into `ps`, which the caller owns; comprobar declares the vector
    // before the call so the pointer stays valid while it is checked.
    auto dibujado = [this](std::vector<esquema::Pieza>& ps) {
        ps = prueba::piezas(f->esquema()->dibujo());
        Dibujado d;
        for (const auto& p : ps) {
            if (p.tipo == QLatin1String("LS")) d.parlantes.push_back(p.cuerpo);
            else if (p.etiqueta == QLatin1String("RLw") && p.tipo != QLatin1String("TXT")) d.resistor = &p;
        }
        return d;
    };
    auto comprobar = [&](CargaClaseA esperada, const char* cuando) {
        SCOPED_TRACE(cuando);
        std::vector<esquema::Pieza> ps;
        const Dibujado d = dibujado(ps);
        // Eleccion expects both symbols, Altavoz only the loudspeaker, Resistor only the resistor.
        const bool resistor = esperada != CargaClaseA::Altavoz, parlante = esperada != CargaClaseA::Resistor;
        EXPECT_EQ(d.resistor != nullptr, resistor);
        // ASSERT, so parlantes[0] below is read only when exactly one loudspeaker was drawn.
        ASSERT_EQ(d.parlantes.size(), parlante ? 1u : 0u);
        EXPECT_EQ(plat::Visible(f->image2), parlante);
        if (resistor) {
            EXPECT_TRUE(zona(f->Image1).intersects(d.resistor->cuerpo));
        }
        if (parlante) {
            EXPECT_TRUE(zona(f->image2).contains(d.parlantes[0].center()));
        }
        // While both are offered, the loudspeaker's click zone must not cover the resistor, so
        // each click reaches the load it shows.
        if (esperada == CargaClaseA::Eleccion) {
            EXPECT_FALSE(zona(f->image2).intersects(d.resistor->cuerpo));
        }
    };
    comprobar(CargaClaseA::Resistor, "new window");
    enterEn("Text1");
    enterEn("Text2");
    comprobar(CargaClaseA::Eleccion, "load-type prompt");
    clic(f->image2);
    comprobar(CargaClaseA::Altavoz, "loudspeaker chosen");
    // A second pass offers both again, and the resistor takes the load back.
    f->ev.SetFocusAhora(f->Text1);
    enterEn("Text1");
    enterEn("Text2");
    comprobar(CargaClaseA::Eleccion, "prompt after the loudspeaker");
    clic(f->Image1);
    comprobar(CargaClaseA::Resistor, "resistor chosen");
}

// 1.0001 A is just above the 1 A that passes without a warning: the step warns, colours the
// current text 192,0,0 and still moves on to the supply box.
TEST_F(Ventana15, WarningsTurnTheirTextDarkRed) {
    enterEn("Text1");
    enterEn("Text2");
    clic(f->Image1);
    enterEn("Text10");
    enterEn("Text11");
    teclear(QStringLiteral("1.0001"));
    avisos(1);
    enter();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(s(guion->mensajes[0].texto), "Corriente Colector Emisor no debe superar a Ic(max)...");
    EXPECT_EQ(f->Text3->palette().color(QPalette::Text), QColor(192, 0, 0));
    EXPECT_EQ(nombreFoco(), "Text4");
}

// ---- icons

TEST_F(Ventana15, IconNamesStayInTheSupplyTag) {
    // Hovering an icon writes its name into Label11.
    moverSobre(f->Image3);
    EXPECT_EQ(s(f->Label11->text()), " Clonar circuito ");
    moverSobre(f->SSCommand3);
    EXPECT_EQ(s(f->Label11->text()), " Calculadora ");
    moverSobre(f->Picture1);
    // Moving onto Picture1 leaves the last name in place.
    EXPECT_EQ(s(f->Label11->text()), " Calculadora ");
    plat::IdiomaIngles = true;
    // The name is chosen in the language set at hover time.
    moverSobre(f->Image3);
    EXPECT_EQ(s(f->Label11->text()), " Cloned Circuit");
    plat::IdiomaIngles = false;
}

TEST_F(Ventana15, CloneIconsAlternateAndOpenEmptyWindows) {
    auto* m = shell::MDIForm1::instancia();
    // Windows are counted before cloning so the check at the end does not depend on how many other
    // tests left open.
    const int antes = int(m->mdi()->subWindowList().size());
    // The clone becomes the active MDI child, a different Form15 from the one clicked.
    f->Image3_Click();
    auto* g = qobject_cast<Form15*>(m->hijaActiva());
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g, f);
    // Both windows then show Image4 and hide Image3; the clone opens with its own title and the
    // focus in its power box.
    EXPECT_FALSE(plat::Visible(f->Image3));
    EXPECT_TRUE(plat::Visible(f->Image4));
    EXPECT_TRUE(plat::Visible(g->Image4));
    EXPECT_FALSE(plat::Visible(g->Image3));
    EXPECT_EQ(s(g->windowTitle()), "  Amplificador de Potencia Clase A Simple");
    EXPECT_EQ(g->ev.ActiveControl(), g->Text1);
    f->Image4_Click();
    EXPECT_TRUE(plat::Visible(f->Image3));
    // One window for each clone icon clicked, so two more in all.
    EXPECT_EQ(int(m->mdi()->subWindowList().size()), antes + 2);
}

TEST_F(Ventana15, HelpBoxesCoverTheLeftOfTheSchematicInTheLanguageOfTheClick) {
    // The Spanish help box opens because the language flag is Spanish at the moment of the click.
    f->Image35_Click();
    EXPECT_TRUE(plat::Visible(f->Text22));
    EXPECT_FALSE(plat::Visible(f->Text23));
    // Under the panel framing the first two boxes, which it leaves whole
    // (its edges and the boxes in it), from Picture1's left + 50, as wide
    // as reaches the driver's collector column and the QIc1 ring on it, not
    // into them.
    prueba::ayudaEnSuLugar(f->Text22, plat::rectTw(plat::tw(f->Picture1->x()) + 50, 1605, 3250,
                                                   plat::tw(f->Picture1->height()) - 1605 - 50));
    // The same parent, so the geometries below are in the same coordinates.
    ASSERT_EQ(f->SSPanel1->parentWidget(), f->Text22->parentWidget());
    EXPECT_GT(f->Text22->y(), f->SSPanel1->geometry().bottom());
    EXPECT_LE(f->Text22->geometry().right(), f->Text7->x());
    EXPECT_LT(f->Text22->geometry().right(), f->Shape2->x());
    EXPECT_TRUE(f->Text22->toPlainText().startsWith(QStringLiteral("\nAmplificador de Potencia\nClase A Simple")));
    // Image35 opens and Image34 closes; only one of the two shows at a time.
    EXPECT_FALSE(plat::Visible(f->Image35));
    EXPECT_TRUE(plat::Visible(f->Image34));
    f->Image34_Click();
    EXPECT_FALSE(plat::Visible(f->Text22));
    EXPECT_TRUE(plat::Visible(f->Image35));
    // The language is read again at the click: English opens Text23 and leaves Text22 hidden.
    plat::IdiomaIngles = true;
    f->Image35_Click();
    EXPECT_TRUE(plat::Visible(f->Text23));
    EXPECT_FALSE(plat::Visible(f->Text22));
    plat::IdiomaIngles = false;
}

TEST_F(Ventana15, CalculatorClosedByAClickOnTheSchematicOrThePanels) {
    // The calculator is opened again before each of the three clicks.
    for (QWidget* donde : {static_cast<QWidget*>(f->Picture1), static_cast<QWidget*>(f->Label15),
                           static_cast<QWidget*>(f->Label16)}) {
        f->SSCommand3_Click();
        QWidget* c = shell::ventanaPredeterminadaSiExiste(QStringLiteral("Calculator"));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isVisible());
        clic(donde);
        // Runs the pending deferred deletions, so a window closed with deleteLater is really gone
        // before the lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shell::ventanaPredeterminadaSiExiste(QStringLiteral("Calculator")), nullptr)
            << s(donde->objectName());
    }
}

// Vg 239 and Po 1.3582 are the figures of the worked design typed in
// WorkedDesignTypedThroughTheWindow.
TEST_F(Ventana15, ReportOfANewWindowAndOfTheFinishedDesign) {
    // The new window's report, then the finished design's.
    informes({QStringLiteral("\tBeta Q1 = 100"),
              QStringLiteral("\tRLw = 16"),
              QStringLiteral("\tPo (r.m.s.) = 0.78"),
              QStringLiteral("\tVg (Q1)= 0   "),
              QStringLiteral("\tEopp = 0   "),
              QStringLiteral("\tQIc2")},
             {QStringLiteral("\tVg (Q1)= 239   "),
              // The power box's recomputation replaced Eopp: 0.4121 x 2 x 16.
              QStringLiteral("\tEopp = 13.1872   "),
              QStringLiteral("\tPo (r.m.s.) = 1.3582")});
}

TEST_F(Ventana15, RightButtonOnTheResistorBoxesShowsTheTable) {
    // The finished worked design is entered first, so every resistor box holds a value.
    ejemplo();
    for (QLineEdit* c : {f->Text5, f->Text6, f->Text7, f->Text8, f->Text9}) {
        QWidget* t = tablaTrasClicDerecho(c);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isVisible()) << s(c->objectName());
    }
    // The other boxes have no table.
    for (QLineEdit* c : {f->Text1, f->Text3, f->Text4}) {
        // A widget comes back for these boxes too; it only stays hidden.
        QWidget* t = tablaTrasClicDerecho(c);
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->isVisible()) << s(c->objectName());
    }
}

} // namespace

// Rb2 typed after its notice lands the same whether the notice was answered
// at once or stayed up while time passed.
TEST_F(Ventana15, Rb2TypedAfterTheNoticeLandsTheSameHoweverLongItStayedUp) { rb2TrasElAviso(); }

} // namespace ventana_test
