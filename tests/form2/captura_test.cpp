// Pictures of the designer window for looking at it: written only when
// VELMORA_CAPTURAS names a folder. The checks that always run: every box on
// the schematic lies inside the picture and no two boxes overlap.
#include "support/sitios.h"
#include "designers/form2/form2.h"
#include "platform/idioma.h"
#include "schematic/esquema.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"
#include "support/captura.h"
#include "support/prueba.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QTest>

using disenos::Form2;

namespace {

class Captura : public prueba::ConGuion {};

TEST_F(Captura, BoxesSitInsideTheSchematicWithoutOverlapping) {
    Form2 f;
    const QRect dibujo = f.Image1->geometry();
    QList<QLineEdit*> enEsquema{f.Text15, f.Text16, f.Text17, f.Text18, f.Text19, f.Text21};
    prueba::dentroDe(dibujo, enEsquema);
    prueba::sinSolapes(f.findChildren<QLineEdit*>());
    EXPECT_TRUE(f.rect().contains(f.SSPanel1->geometry()));
    EXPECT_TRUE(f.rect().contains(f.Image35->geometry()));
}

TEST_F(Captura, PicturesInBothLanguages) {
    const QString carpeta = prueba::carpetaCapturas();
    // Without a folder named in VELMORA_CAPTURAS the test is skipped, so an ordinary run writes no
    // pictures.
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_CAPTURAS not set";
    // The same window is built, filled and photographed once in Spanish and once in English; the
    // flag is left set to English when the loop ends.
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        auto* f = new Form2;
        f->show();
        f->Form_Activate();
        (void)QTest::qWaitForWindowExposed(f);
        // The first picture is the window exactly as it opens, before anything is filled.
        prueba::guardarFoto(f, QDir(carpeta).filePath(ingles ? "form2_en_inicio.png" : "form2_es_inicio.png"));
        // The variant parts and their result labels are shown with sample texts for the second
        // picture.
        f->image2->show();
        f->Text21->show();
        f->Label19->show();
        f->Text20->setText("1420.1 microF");
        f->res->setText("560 ohms");
        f->VRes->setText("0.84  Volt");
        prueba::guardarFoto(f, QDir(carpeta).filePath(ingles ? "form2_en_variante.png" : "form2_es_variante.png"));
        // Balloons and the explanation panel showing, and every result label filled.
        f->status[5]->setText(ingles ? " Possible Quiescent current , (1 to 40% of Ic max)"
                                     : " Corriente de reposo posible, (1 a 40 % de Ic max)");
        f->status[5]->show();
        f->Line[5]->show();
        f->status[6]->setText("   Formula:   \n                  (T* - 20 ) x /\\Vbe\n      Eres = ----------\n"
                              "                       Delta QIc");
        f->status[6]->show();
        f->Line[6]->show();
        // image2, Text21 and Label19 are shown again after the mouse-move handlers run, so the
        // third picture includes them whatever those handlers changed.
        f->statu18_MouseMove();
        f->image2->show();
        f->Text21->show();
        f->Label19->show();
        f->image2_MouseMove();
        // Every schematic box gets the same five-digit number, so the picture shows whether a long
        // value fits each box.
        for (QLineEdit* c : {f->Text15, f->Text16, f->Text17, f->Text18, f->Text19}) c->setText("12.345");
        // Only empty labels get the sample text, so res, VRes and Text20, filled above, keep their
        // own texts.
        for (QLabel* l : {f->res, f->VRes, f->ER, f->Label24, f->statu30, f->statu22, f->statu23, f->statu24,
                          f->Text20, f->statu17, f->statu18, f->statu32, f->statu33, f->statu31})
            if (l->text().isEmpty()) l->setText("1.2345 Volts");
        for (QLabel* l : {f->Label24, f->statu30, f->statu22, f->statu23, f->statu24, f->statu17, f->statu18,
                          f->statu32, f->statu33, f->statu31})
            l->show();
        f->Picture2->show();
        // Pending events, such as the shows above, are handled before the last picture is taken.
        QCoreApplication::processEvents();
        prueba::guardarFoto(f, QDir(carpeta).filePath(ingles ? "form2_en.png" : "form2_es.png"));
        f->subventana()->close();
    }
}

} // namespace

namespace {
TEST_F(Captura, BalloonsGrowToTheirText) {
    auto* f = new Form2;
    f->show();
    (void)QTest::qWaitForWindowExposed(f);
    f->status[5]->setText(" Possible Quiescent current , (1 to 40% of Ic max) and a few more words to wrap");
    f->status[5]->show();
    // A balloon with long text must be at least as tall as its wrapped text needs at its current
    // width.
    EXPECT_GE(f->status[5]->height(), f->status[5]->heightForWidth(f->status[5]->width()));
}
} // namespace

namespace {
TEST_F(Captura, StartUpDesignerLivesInTheMainWindow) {
    auto* principal = shell::MDIForm1::instancia();
    // The main window is made large enough to hold the whole designer in its sub-window.
    principal->resize(1100, 760);
    prueba::mostrarYEsperar(principal);
    QWidget* f = shell::ventanaPredeterminada("Form2");
    ASSERT_NE(f, nullptr);
    f->show();
    auto* sw = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(sw, nullptr);
    // The designer inside the MDI sub-window must be at least its design size, converted from
    // twips to pixels by plat::px.
    EXPECT_GE(sw->widget()->width(), plat::px(Form2::kAnchoTw));
    EXPECT_GE(sw->widget()->height(), plat::px(Form2::kAltoTw));
    const QString carpeta = prueba::carpetaCapturas();
    // The picture is saved only when a folder is named; the size checks above always run.
    if (!carpeta.isEmpty()) prueba::guardarFoto(principal, QDir(carpeta).filePath("principal_form2.png"));
}
} // namespace
