// The resistor table, the analysis sheet, the general help, the power-stage
// instructions and the transistor pictures.
#include "support/prueba.h"
#include "support/titulos.h"
#include "platform/twips.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "windows/form14.h"
#include "windows/form19.h"
#include "windows/form6.h"
#include "windows/transistores.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <vector>

namespace {

// The fixture adds nothing to ConGuion.
class Ventanas : public prueba::ConGuion {};

TEST_F(Ventanas, TablaDeResistores) {
    const QString t = ventanas::Form14::TextoTabla();
    // The table ends with CR LF, so splitting on it leaves one empty element at the end.
    const QStringList lineas = t.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.last(), QString());  // the last line ends with CR LF too
    const QStringList esperadas = {
        QStringLiteral(" 20, 10  "), QStringLiteral(" y  5 %  "),
        // 20 % series (E6)
        QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2.2"), QStringLiteral("3.3"), QStringLiteral("4.7"),
        QStringLiteral("6.8"), QStringLiteral("10"),
        // added by the 10 % series (E12)
        QStringLiteral("  10  y 5 %"), QStringLiteral("1.2 "), QStringLiteral("1.8"), QStringLiteral("2.7"),
        QStringLiteral("3.9"), QStringLiteral("5.6"), QStringLiteral("8.2"),
        // added by the 5 % series (E24)
        QStringLiteral("      5 %"), QStringLiteral("1.1"), QStringLiteral("1.3"), QStringLiteral("1.6"),
        QStringLiteral("2"), QStringLiteral("2.4"), QStringLiteral("3"), QStringLiteral("3.6"), QStringLiteral("4.3"),
        QStringLiteral("5.1"), QStringLiteral("6.2"), QStringLiteral("7.5"), QStringLiteral("9.1"),
        QStringLiteral("Mult :"), QStringLiteral("x 10"), QStringLiteral("x 100"), QStringLiteral("x 1000"),
        QStringLiteral("x 10000"), QStringLiteral("x 1 mega"), QStringLiteral("x 10 mega"),
    };
    // Every element but that trailing empty one must match the expected list.
    EXPECT_EQ(lineas.mid(0, lineas.size() - 1), esperadas);
    // There are 36 expected lines. Matching counts of CR and of LF mean every break is a CR LF
    // pair, with no stray CR or LF.
    EXPECT_EQ(t.count(QChar(13)), esperadas.size());
    EXPECT_EQ(t.count(QChar(10)), esperadas.size());

    auto* f = plat::Predeterminada<ventanas::Form14>::obtener();
    // The text box splits on LF into exactly the 36 lines with no empty element at the end, so it
    // holds the table without its final line break.
    EXPECT_EQ(f->Text1->toPlainText().split(QChar(10)), esperadas);
    prueba::mostrarYEsperar(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("  Resistores"));
    EXPECT_EQ(f->Frame1->title(), QStringLiteral("Normalizado"));
    // The window is hidden and shown again with English switched on, and the captions then change.
    plat::IdiomaIngles = true;
    f->hide();
    prueba::mostrarYEsperar(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("   Resistor"));
    EXPECT_EQ(f->Frame1->title(), QStringLiteral("Normalized"));
    // Looking the window up by its name returns this same instance.
    EXPECT_EQ(shell::ventanaPredeterminada(QStringLiteral("Form14")), f);
}

TEST_F(Ventanas, HojaDeAnalisis) {
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    EXPECT_EQ(h->SSPanel1->text(), QStringLiteral("Hoja de Análisis"));
    EXPECT_EQ(h->Label1->text(), QStringLiteral("                Sin datos..."));
    EXPECT_EQ(h->Label2->text(), QStringLiteral("Label2"));
    // The hidden label counts as not visible even though the window itself is not yet shown.
    EXPECT_FALSE(plat::Visible(h->Label2));
    EXPECT_TRUE(plat::Visible(h->image2));
    for (QWidget* w : {h->Image3, h->Image4, h->Image5}) EXPECT_FALSE(plat::Visible(w));
    h->show();
    // Top and Left take twips. The pixel position must equal their conversion through px.
    h->Top(1200);
    h->Left(40);
    EXPECT_EQ(h->pos(), QPoint(plat::px(40), plat::px(1200)));
    // Unloading destroys the instance, so the next obtener builds a new one with the English
    // caption.
    ventanas::descargar<ventanas::Form6>();
    EXPECT_FALSE(plat::Predeterminada<ventanas::Form6>::existe());
    plat::IdiomaIngles = true;
    EXPECT_EQ(plat::Predeterminada<ventanas::Form6>::obtener()->SSPanel1->text(), QStringLiteral("Leaf of Analysis"));
}

TEST_F(Ventanas, AyudaGeneral) {
    auto* principal = shell::MDIForm1::instancia();
    principal->resize(plat::px(12000), plat::px(9000));
    auto* a = plat::Predeterminada<ventanas::Form19>::obtener();
    // The help window's x is 12000 − 3735 − 100 = 8165 twips. That puts its right side 100 twips
    // inside the main window's 12000-twip width.
    EXPECT_EQ(a->x(), plat::px(12000 - 3735 - 100));
    EXPECT_EQ(a->size(), QSize(plat::px(3735), plat::px(6400)));
    a->show();
    // The window is centred vertically in twips, taking the difference of the two heights and
    // halving it. This is checked only after show.
    EXPECT_EQ(a->y(), plat::px((plat::tw(principal->height()) - plat::tw(a->height())) / 2));
    EXPECT_TRUE(a->Text1->toPlainText().startsWith(QStringLiteral("               Para que Ayuda..?")));
    EXPECT_TRUE(a->Text1->toPlainText().endsWith(QStringLiteral("         ........  FIN  ................")));
    EXPECT_TRUE(a->Text2->toPlainText().startsWith(QStringLiteral("So that  Helps..? ")));
    a->Text2->show();
    // Both text boxes follow a pixel resize to fill the window, whichever of them is showing.
    a->resize(300, 500);
    EXPECT_EQ(a->Text2->size(), QSize(300, 500));
    EXPECT_EQ(a->Text1->size(), QSize(300, 500));
}

TEST_F(Ventanas, LaAyudaGeneralMuestraSuTituloEnteroJuntoAlBordeDeLaPrincipal) {
    // The Help item titles the window "Ayuda,(no necesito a nadie..)" /
    // "Help. (ain't got nobody)": it grows to show it whole and keeps its
    // right side where it stands, beside the main window's right edge.
    auto* principal = shell::MDIForm1::instancia();
    principal->resize(plat::px(12000), plat::px(9000));
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        plat::IdiomaIngles = ingles;
        principal->mnuayuda_Click();
        auto* a = plat::Predeterminada<ventanas::Form19>::obtener();
        QApplication::processEvents();
        EXPECT_EQ(a->windowTitle(), ingles ? QStringLiteral("Help. (ain't got nobody)")
                                           : QStringLiteral("Ayuda,(no necesito a nadie..)"));
        EXPECT_EQ(prueba::tituloCortado(a), "");
        EXPECT_GT(a->width(), plat::px(3735));
        // Where the right side of its frame stands at its first width.
        const int marco = a->frameGeometry().width() - a->width();
        // The frame's right edge stays at the first x plus the first width plus the borders, less
        // 1 because QRect::right is inclusive. Since the window grew wider, it must have grown to
        // the left.
        EXPECT_EQ(a->frameGeometry().right(), plat::px(12000 - 3735 - 100) + plat::px(3735) + marco - 1);
        EXPECT_EQ(a->height(), plat::px(6400));
        EXPECT_EQ(a->Text1->width(), a->width());
        // The window is unloaded so that the next language round's menu click builds a fresh one.
        ventanas::descargar<ventanas::Form19>();
    }
}

TEST_F(Ventanas, CadaVentanaPropiaMuestraSuTituloEntero) {
    // Every window of the program's own that stands apart from the main
    // window shows its caption whole, in both languages: the tools, the help
    // windows, the gallery under each caption its pictures give it.
    auto* principal = shell::MDIForm1::instancia();
    // The main window is loaded and shown before the lookups by name.
    principal->MDIForm_Load();
    prueba::mostrarYEsperar(principal);
    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles ? "English" : "Spanish");
        plat::IdiomaIngles = ingles;
        for (const char* clase : {"Calculator", "Form5", "Form6", "Form7", "Form14", "Form21", "Form22", "frmDrag",
                                  "infoform", "frmFind", "frmReplace"}) {
            SCOPED_TRACE(clase);
            QWidget* w = shell::ventanaPredeterminada(QString::fromLatin1(clase));
            ASSERT_NE(w, nullptr);
            w->show();
            QApplication::processEvents();
            // Windows placed inside the main window's area have no title bar of their own, so only
            // windows that stand apart are measured.
            if (w->isWindow()) {
                EXPECT_EQ(prueba::tituloCortado(w), "");
            }
            w->hide();
        }
        principal->mnuayuda_Click();
        EXPECT_EQ(prueba::tituloCortado(plat::Predeterminada<ventanas::Form19>::obtener()), "");
        auto* galeria = static_cast<shell::Form16*>(shell::ventanaPredeterminada(QStringLiteral("Form16")));
        galeria->show();
        // Each mouse-move handler gives the gallery a different caption, and every one is checked
        // after its events are processed.
        std::vector<std::function<void()>> pasadas = {[galeria] { galeria->Image1_MouseMove(); },
                                                      [galeria] { galeria->image2_MouseMove(); },
                                                      [galeria] { galeria->Image29_MouseMove(); },
                                                      [galeria] { galeria->Form_MouseMove(); }};
        // The buttons are indexes 0 to 11, each moved over once.
        for (int i = 0; i < 12; ++i) pasadas.push_back([galeria, i] { galeria->imgButton_MouseMove(i, 0, 0, 0, 0); });
        for (const auto& pasar : pasadas) {
            pasar();
            QApplication::processEvents();
            EXPECT_EQ(prueba::tituloCortado(galeria), "");
        }
    }
}

TEST_F(Ventanas, InstruccionesDePotencia) {
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        auto* f = plat::Predeterminada<ventanas::Form5>::obtener();
        EXPECT_EQ(f->windowTitle(), ingles ? QStringLiteral("For not damaging the power transistors...")
                                           : QStringLiteral("Para no dañar los transistores de potencia..."));
        EXPECT_EQ(f->Command1->text(), ingles ? QStringLiteral("Back") : QStringLiteral("Volver"));
        EXPECT_EQ(f->Label9->text(), ingles ? QStringLiteral("Point 6") : QStringLiteral("Punto 6"));
        EXPECT_EQ(f->Label8->text(), ingles ? QStringLiteral("Substitute diode 1N4000")
                                            : QStringLiteral("Diodos provisorios 1N4000"));
        EXPECT_EQ(f->Label4->text(), QStringLiteral("Q2"));
        EXPECT_EQ(f->Label5->text(), QStringLiteral("Q3"));
        EXPECT_EQ(f->Label6->text(), QStringLiteral("A"));
        EXPECT_EQ(f->Label7->text(), QStringLiteral("B"));
        EXPECT_TRUE(f->Label1->text().startsWith(ingles ? QStringLiteral("Recommendations for the setting in march:")
                                                        : QStringLiteral("Recomendaciones para la puesta en marcha: ")));
        EXPECT_TRUE(f->Label1->text().contains(ingles ? QStringLiteral(" 1. - Concluded the armed one")
                                                      : QStringLiteral(" 1.- Finalizado el armado")));
        // Four LFs mean Label1 holds five lines, Label2 four and Label3 two, in both languages.
        EXPECT_EQ(f->Label1->text().count(QChar(10)), 4);
        EXPECT_EQ(f->Label2->text().count(QChar(10)), 3);
        EXPECT_EQ(f->Label3->text().count(QChar(10)), 1);
        // The designer makes the steps visible.
        f->show();
        f->Label1->show();
        // Clicking Command1 (Volver or Back) unloads the instructions window.
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_FALSE(plat::Predeterminada<ventanas::Form5>::existe());
    }
}

TEST_F(Ventanas, LaminasDeTransistoresSonHijas) {
    auto* principal = shell::MDIForm1::instancia();
    prueba::mostrarYEsperar(principal);
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        auto* b = static_cast<ventanas::trbaja*>(shell::ventanaPredeterminada(QStringLiteral("trbaja")));
        b->show();
        // marco() is the subwindow that hosts the sheet in the main window's MDI area.
        ASSERT_NE(b->marco(), nullptr);
        EXPECT_TRUE(principal->mdi()->subWindowList().contains(b->marco()));
        // The caption stays in Spanish in both languages.
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Transistores baja Potencia"));
        // The frame size is given in twips and converted through px.
        EXPECT_EQ(b->marco()->size(), QSize(plat::px(7755), plat::px(8610)));
        auto* a = plat::Predeterminada<ventanas::altapot>::obtener();
        a->show();
        EXPECT_EQ(a->windowTitle(), QStringLiteral("Transistores Alta Potencia"));
        EXPECT_EQ(a->marco()->size(), QSize(plat::px(13320), plat::px(8700)));
        // Showing it again keeps one frame.
        a->show();
        // Only the two sheets' frames are in the area, so showing the window twice added nothing.
        EXPECT_EQ(principal->mdi()->subWindowList().size(), 2);
        // Closing the frame unloads the window; unloading removes the frame.
        b->marco()->close();
        EXPECT_FALSE(plat::Predeterminada<ventanas::trbaja>::existe());
        plat::Predeterminada<ventanas::altapot>::descargar();
        // Deferred deletes are processed so that the removed frames have left the list before it
        // is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(principal->mdi()->subWindowList().isEmpty());
    }
}

} // namespace
