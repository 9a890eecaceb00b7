// The class A Darlington window: the worked design typed through the real
// window, the load choice with its drawing, the design file and the report.
#include "apoyo.h"
#include "designers/form20/esquema_form20.h"
#include "editors/informes.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/piezas.h"
#include "shell/registro.h"
#include "support/guardado.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>

using disenos::Form20;
using prueba20::Ventana20;

namespace {

std::string s(const QString& q) { return q.toStdString(); }

// The workspace makes `w` its active child, as the student's click does.
void activar(QWidget* w) {
    auto* d = qobject_cast<disenos::Disenador*>(w);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->subventana(), nullptr);
    shell::MDIForm1::instancia()->mdi()->setActiveSubWindow(d->subventana());
    QCoreApplication::processEvents();
}

TEST_F(Ventana20, StartStateWithTheFirstStepsTexts) {
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_EQ(s(f->Text1->text()), "0.78");
    EXPECT_FALSE(plat::Enabled(f->Text2));
    EXPECT_FALSE(plat::Visible(f->Text10));
    EXPECT_FALSE(plat::Visible(f->Text11));
    EXPECT_TRUE(f->Label15->text().startsWith(QStringLiteral(" Criterios :\n")));
    EXPECT_EQ(s(f->Label9->text()), " Valor total de RL");
    EXPECT_TRUE(f->SSPanel1->text().startsWith(QString(33, QLatin1Char(' ')) + QStringLiteral("Potencia   (W)")));
    EXPECT_EQ(s(f->windowTitle()), "  Clase A mejorada...");
}

TEST_F(Ventana20, WorkedDesignTypedThroughTheWindow) {
    disenoTecleado(
        {
            {"Text2", {{"Q1", "Eq= 6.5947 V"}}},
            {"Text11",
             {{"Label15", "9.992", true},
              {"Label15", "0.3122", true},
              {"Label15", "5.3947", true},
              {"Label15", "0.3372", true},
              {"Text3", "0.3709"}}},
            {"Text3", {{"Text4", "11.8688"}}},
            {"Text4",
             {{"Label1", "EQ3= 5.9344 V"},
              {"Q1", "EQ1= 6.5947 V"},
              {"Label10", "ERL= 5.2741 V"},
              {"Text5", "8000"},
              {"Label19", "Zin= 80000 Ohm"}}},
            {"Text5",
             {{"Label15", "superBeta = 5000", true},
              {"Label8", "0.0007\n   A"},
              {"Text6", "160"},
              {"Label16", "Rb1 (total)= 80 K", true}}},
            {"Text6", {{"Text7", "79840"}}},
            {"Text7", {{"Text8", "8779.4867"}, {"Label5", "Cbp= 49 mF"}}},
            {"Text8", {{"Text6", "159.9998"}}},
            {"Rb2",
             {{"Text6", "1988.528"},
              {"Label13", "Zin= 2581 Ohms"},
              {"Label2", "Ccin= 3 mF (200 c/s)"},
              {"Text9", "51634"},
              {"Label21", "Vg (Q1)= 210"},
              {"Label20", "Eg= 0.3349 V(r.m.s.)"}}},
            {"Text9",
             {{"Label9", "RLb = 6400 Ohm"},
              {"Label22", "RLa = 1600 Ohm\nCbp1 = 4 mF"},
              {"Text1", "1.1002"},
              {"Label18", "Este circuito entrega una Potencia (r.m.s.) = \n      1.1002 Watts"}}},
        },
        [this](const std::string& paso) {
            if (paso == "Text2") {
                EXPECT_EQ(plat::tw(f->image2->x()), 5685);  // 5680 twips, to the pixel
            } else if (paso == "Image1") {
                EXPECT_FALSE(plat::Visible(f->Text1));
            }
        });
}

// The drawing follows the load choice; the loudspeaker's zone lies over the
// loudspeaker drawn, wherever the step puts it.
TEST_F(Ventana20, SchematicFollowsTheLoadChoice) {
    auto parlantes = [this] {
        std::vector<QRectF> v;
        for (const auto& p : prueba::piezas(f->Image3->dibujo()))
            if (p.tipo == QLatin1String("LS")) v.push_back(p.cuerpo);
        return v;
    };
    auto zona = [](QWidget* w) {
        return esquema::enRejilla(disenos::esquemaform20::kColocacion, plat::tw(w->x()), plat::tw(w->y()),
                                  plat::tw(w->width()), plat::tw(w->height()));
    };
    EXPECT_TRUE(parlantes().empty());
    enterEn("Text1");
    enterEn("Text2");
    ASSERT_EQ(parlantes().size(), 1u);
    EXPECT_TRUE(zona(f->image2).contains(parlantes()[0].center()));
    clic(f->image2);
    EXPECT_EQ(s(f->Text2->text()), "11.2");
    EXPECT_TRUE(plat::Visible(f->Image1));
    EXPECT_EQ(nombreFoco(), "Text10");
    ASSERT_EQ(parlantes().size(), 1u);
    EXPECT_TRUE(zona(f->image2).contains(parlantes()[0].center()));
    clic(f->image2);
    EXPECT_EQ(s(f->Text2->text()), "7.84");
    clic(f->Image1);
    EXPECT_TRUE(parlantes().empty());
}

TEST_F(Ventana20, NewWindowSavedAtOnceAndA40LineFileOpened) {
    QTemporaryDir dir;
    const auto [r, b, lineas] = prueba::guardarComo(f, dir.filePath(QStringLiteral("nuevo.CAD")));
    ASSERT_EQ(b.count("\r\n"), 36);
    EXPECT_TRUE(b.startsWith("0.78\r\n16\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n50\r\n100\r\nClick en Resistencia \xF3 Parlante\r\n"
                             "Rb2 (ohms)\r\n\r\nCcin\r\nRs\r\nCbp\r\nRb1a\r\nRb1b\r\nQIc1\r\n Valor total de RL\r\n"));
    EXPECT_TRUE(lineas[26].startsWith(QStringLiteral(" Criterios :\n")));
    EXPECT_TRUE(lineas[27].startsWith(QStringLiteral("Formulas de Cálculo : \n\n")));
    EXPECT_EQ(s(lineas[33]), "RLa");

    // A file of five more lines is asked about; read on the student's word,
    // the five are ignored, an RLb caption on line 21 shows, and the design
    // is left without a name.
    QStringList otras = lineas.mid(0, 35);
    otras[20] = QStringLiteral("RLb = 6400 Ohm");
    const QString r40 = dir.filePath(QStringLiteral("AMP1.CAD"));
    QFile g(r40);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(plat::aAnsi(otras.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n1\r\n2\r\n3\r\n4\r\n5\r\n\r\n")));
    g.close();
    guion->mensajes.clear();
    guion->respuestas = {plat::vbOK};
    Form20* h = abrirArchivo(r40);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(guion->mensajes[0].texto.contains(QStringLiteral("tiene 40 líneas de valores")))
        << guion->mensajes[0].texto.toStdString();
    EXPECT_EQ(s(h->windowTitle()), "AMP1");
    EXPECT_EQ(s(h->Label9->text()), "RLb = 6400 Ohm");
    EXPECT_TRUE(plat::Visible(h->Text5));
    EXPECT_TRUE(plat::Enabled(h->Text5));
    EXPECT_TRUE(h->modificado());
    EXPECT_TRUE(h->NombreArchivo().isEmpty());
}

// The worked design saved, compared line by line, saved again unchanged
// from the reopened window (the same bytes); the reopened power box keeps
// the power the design was saved with.
TEST_F(Ventana20, WorkedDesignSavedAndReopened) {
    ejemplo();
    QTemporaryDir dir;
    const auto [r, b, lineas] = prueba::guardarComo(f, dir.filePath(QStringLiteral("AMPLI.CAD")));
    ASSERT_EQ(lineas.size(), 37);  // 36 CR LF
    EXPECT_EQ(lineas[35], "");
    const std::pair<int, const char*> esperadas[] = {
        {1, "1.1002"},         {2, "16"},
        {3, "0.3709"},         {4, "11.8688"},
        {5, "8000"},           {6, "1988.528"},
        {8, "9000"},           {9, "51634"},
        {10, "50"},            {11, "100"},
        {13, "Rb2 (ohms)"},    {14, "EQ3= 5.9344 V"},
        {15, "Ccin= 3 mF (200 c/s)"}, {17, "Cbp= 49 mF"},
        {20, "0.0007\n   A"},  {21, "RLb = 6400 Ohm"},
        {22, "ERL= 5.2741 V"}, {24, "QIc3"},
        {25, "Zin= 2581 Ohms"}, {26, "RLw= 16 Ohms"},
        {29, "ERLw= 5.9344 V"}, {31, "Zin= 80000 Ohm"},
        {33, "Vg (Q1)= 210"},  {34, "RLa = 1600 Ohm\nCbp1 = 4 mF"},
        {35, "EQ1= 6.5947 V"},
    };
    for (const auto& [n, t] : esperadas) EXPECT_EQ(s(lineas[n - 1]), t) << "line " << n;

    Form20* g = abrirArchivo(r);
    EXPECT_EQ(s(g->windowTitle()), "AMPLI");
    EXPECT_EQ(g->Datos().toStdString(), plat::desdeAnsi(b).chopped(2).toStdString());
    // The power box entered and left on the reopened design keeps its power.
    g->ev.SetFocusAhora(g->Text1);
    EXPECT_EQ(s(g->Text1->text()), "1.1002");
    EXPECT_FALSE(plat::Visible(g->Label18));
    g->ev.SetFocusAhora(g->Text3);
    EXPECT_EQ(s(g->Text1->text()), "1.1002");
}

TEST_F(Ventana20, ReportOfANewWindowAndOfTheFinishedDesign) {
    // The new window's report, then the finished design's.
    informes({QStringLiteral("\tVg (Q1)= 0   Valor con circuito activo y completo"),
              QStringLiteral("\tEopp = 0   Valor con circuito activo"),
              QStringLiteral("\tPo (r.m.s.) = 0.78")},
             {QStringLiteral("\tVg (Q1)= 210   "),
              QStringLiteral("\tIcm\u00e1x (A)= 0.3709")});
}

// ---- icons, hints and activation

// The text under the mouse in the current language, followed directly by
// the date and time; nothing clears it when the mouse moves on.
TEST_F(Ventana20, StatusLineNamesTheControlUnderTheMouseWithTheDateAndTime) {
    struct Pista {
        QWidget* w;
        const char* es;
        const char* en;
    };
    const Pista pistas[] = {
        {f->Image3, "   Si desea ver en ' Cascada ' el \u00f3 los  circuitos clones, haga Click en ' Ventana '  ",
         "   If you wants to see in ' Cascade ' the  clone circuits , make Click in 'Window ' "},
        {f->Image35, " Toqueme y  ayuda...   ", " Touch and Help... "},
        {f->Image34, " Toqueme y  ayuda...   ", " Touch and Help... "},
        {f->Image4,
         " Click, Clonar Circuito   Si desea ver en ' Cascada ' el \u00f3 los  circuitos clones, haga Click en ' Ventana '  ",
         " Click, Clon Circuits     If you wants to see in ' Cascade ' the  circuits clone, make Click in ' Window '  "},
        {f->Image5,
         " Click, Clonar Circuito   Si desea ver en ' Cascada ' el \u00f3 los  circuitos clones, haga Click en ' Ventana '   ",
         " Click, Clon Circuits     If you wants to see in ' Cascade ' the  circuits clone, make Click in ' Window '   "},
        {f->SSCommand1,
         " Editor de Textos                   Puede obtener Clones del Editor de Textos en la Barra de Menus            ",
         " Text editor                    You can obtained clone Notes in the Menu Bar            "},
        {f->SSCommand3, " Toqueme y  Calculadora...   ", " Touch and Calculator... "},
        {f->sscommand5, " Click, Informe, si desea puede CLONAR el Informe...   ",
         " Click, Report     If you wants, make CLONE to the Report.   "},
    };
    auto ahora = [] { return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat); };
    for (const bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        for (const Pista& p : pistas) {
            const QString texto = QString::fromUtf8(ingles ? p.en : p.es);
            const QString antes = ahora();
            moverSobre(p.w);
            const QString despues = ahora();
            const QString linea = f->StatusBar1->text();
            EXPECT_TRUE(linea == texto + antes || linea == texto + despues)
                << s(p.w->objectName()) << (ingles ? " (English): " : ": ") << s(linea);
        }
        // The mouse leaving for a control without a hint leaves the line.
        const QString ultima = f->StatusBar1->text();
        moverSobre(f->Picture1);
        moverSobre(f->Label15);
        EXPECT_EQ(f->StatusBar1->text(), ultima);
    }
    plat::IdiomaIngles = false;
}

// Each clone click opens one new, empty window; the icon of the clicked
// window alternates, and the window opened by Image5 shows Image4.
TEST_F(Ventana20, CloneIconsAlternateAndEachClickOpensOneEmptyWindow) {
    auto* m = shell::MDIForm1::instancia();
    // Which of the pair of clone icons a window shows.
    auto muestraImage5 = [](Form20* w, bool image5) {
        EXPECT_EQ(plat::Visible(w->Image5), image5) << s(w->windowTitle());
        EXPECT_EQ(plat::Visible(w->Image4), !image5) << s(w->windowTitle());
    };
    enterEn("Text1");
    const int antes = int(m->mdi()->subWindowList().size());
    f->Image5_Click();
    auto* g = qobject_cast<Form20*>(m->hijaActiva());
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g, f);
    EXPECT_EQ(int(m->mdi()->subWindowList().size()), antes + 1);
    muestraImage5(f, false);
    muestraImage5(g, false);
    EXPECT_EQ(s(g->windowTitle()), "  Clase A mejorada...");
    EXPECT_EQ(s(g->Text1->text()), "0.78");
    EXPECT_FALSE(plat::Enabled(g->Text2));
    EXPECT_EQ(g->ev.ActiveControl(), g->Text1);

    f->Image4_Click();
    auto* h = qobject_cast<Form20*>(m->hijaActiva());
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h, g);
    EXPECT_EQ(int(m->mdi()->subWindowList().size()), antes + 2);
    muestraImage5(f, true);
    muestraImage5(h, true);

    plat::IdiomaIngles = true;
    h->Image5_Click();
    plat::IdiomaIngles = false;
    auto* k = qobject_cast<Form20*>(m->hijaActiva());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(s(k->windowTitle()), "  Power Amplifier. (Class A - Darlington)");
}

// The help box is shown right-aligned 50 twips inside the picture, 55
// twips down (and kept of about that size where that place hides what the
// student must see), in the language of the click; switching the language
// while it is open changes nothing until it is opened again.
TEST_F(Ventana20, HelpBoxesInTheLanguageOfTheClick) {
    const int picture = plat::tw(f->Picture1->width());
    auto colocada = [&](QPlainTextEdit* t) {
        prueba::ayudaDeSuTamano(t, plat::rectTw(picture - 3550 - 50, 55, 3550, 6450));
    };
    f->Image35_Click();
    EXPECT_TRUE(plat::Visible(f->Text22));
    EXPECT_FALSE(plat::Visible(f->Text23));
    colocada(f->Text22);
    EXPECT_TRUE(f->Text22->toPlainText().contains(QStringLiteral("Amplificador Clase A Mejorada")));
    EXPECT_FALSE(plat::Visible(f->Image35));
    EXPECT_TRUE(plat::Visible(f->Image34));
    plat::IdiomaIngles = true;
    activar(f);
    EXPECT_TRUE(plat::Visible(f->Text22));
    EXPECT_FALSE(plat::Visible(f->Text23));
    f->Image34_Click();
    EXPECT_FALSE(plat::Visible(f->Text22));
    EXPECT_FALSE(plat::Visible(f->Text23));
    EXPECT_TRUE(plat::Visible(f->Image35));
    EXPECT_FALSE(plat::Visible(f->Image34));
    f->Image35_Click();
    plat::IdiomaIngles = false;
    EXPECT_TRUE(plat::Visible(f->Text23));
    EXPECT_FALSE(plat::Visible(f->Text22));
    colocada(f->Text23);
    EXPECT_TRUE(f->Text23->toPlainText().contains(QStringLiteral("Amplifier Class A Improved")));
    f->Image34_Click();
}

// The Rs step writes RLb over the RL tag; the tag comes back, in the
// language of the moment, whenever the student returns to the window.
TEST_F(Ventana20, RlTagRewrittenWhenTheStudentComesBack) {
    ejemplo();
    ASSERT_EQ(s(f->Label9->text()), "RLb = 6400 Ohm");
    Form20* otra = nuevaVentana();
    activar(otra);
    EXPECT_EQ(s(f->Label9->text()), "RLb = 6400 Ohm");
    activar(f);
    EXPECT_EQ(s(f->Label9->text()), " Valor total de RL");
    plat::IdiomaIngles = true;
    activar(otra);
    activar(f);
    plat::IdiomaIngles = false;
    EXPECT_EQ(s(f->Label9->text()), " Total value of RL");
}

// The right button on a resistor box shows the resistor table; on the
// supply box it does not.
TEST_F(Ventana20, RightButtonOnTheResistorBoxesShowsTheTable) {
    ejemplo();
    for (QLineEdit* c : {f->Text4, f->Text5, f->Text9}) {
        QWidget* t = tablaTrasClicDerecho(c);
        EXPECT_EQ(t && t->isVisible(), c != f->Text4) << s(c->objectName());
    }
}

} // namespace

// Rb2 typed after its notice lands the same whether the notice was answered
// at once or stayed up while time passed.
TEST_F(Ventana20, Rb2TypedAfterTheNoticeLandsTheSameHoweverLongItStayedUp) { rb2TrasElAviso(); }
