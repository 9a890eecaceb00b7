// Renders every auxiliary window, in both languages and on its pages, so
// that a person can look at them. The pictures go to the folder named by
// VELMORA_CAPTURAS (nothing is written when it is not set); the test itself
// checks that every control of a window lies inside it.
#include "support/prueba.h"
#include "windows/acerca.h"
#include "windows/calculator.h"
#include "windows/form14.h"
#include "windows/form19.h"
#include "windows/form21.h"
#include "windows/form22.h"
#include "windows/form6.h"
#include "windows/form7.h"
#include "windows/frmdrag.h"
#include "windows/transistores.h"
#include "shell/mdiform1.h"
#include "support/captura.h"

#include <QMdiArea>
#include <QTest>

namespace {

class Capturas : public prueba::ConGuion {
protected:
    // Events are processed before the grab so that show, hide and text changes made just before
    // appear in the picture. The grab is checked even when no folder is set.
    void guardar(QWidget* w, const QString& nombre) {
        const QString carpeta = prueba::carpetaCapturas();
        QCoreApplication::processEvents();
        const QPixmap px = w->grab();
        EXPECT_FALSE(px.isNull()) << nombre.toStdString();
        if (carpeta.isEmpty()) return;
        // The file name is the folder, a slash, the given name and .png, for example
        // form21_inicio_es.png.
        px.save(carpeta + QStringLiteral("/") + nombre + QStringLiteral(".png"));
    }
    // Every visible control of the window lies inside its client area.
    void dentro(QWidget* w) {
        const QRect area = w->rect();
        // Only direct children are checked, since their geometry is in the window's own
        // coordinates, the same as rect(). Hidden children and the one named Main are skipped.
        for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (c->isHidden() || c->objectName() == QStringLiteral("Main")) continue;
            EXPECT_TRUE(area.contains(c->geometry()))
                << w->objectName().toStdString() << ": " << c->objectName().toStdString();
        }
    }
};

TEST_F(Capturas, VentanasSueltas) {
    // Both passes repeat every window, and sufijo keeps the two languages' file names apart.
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        const QString sufijo = ingles ? QStringLiteral("_en") : QStringLiteral("_es");

        auto* f21 = plat::Predeterminada<ventanas::Form21>::obtener();
        prueba::mostrarYEsperar(f21);
        dentro(f21);
        guardar(f21, QStringLiteral("form21_inicio") + sufijo);
        // Setting SSCommand1's caption and calling its click handler picks that topic without a
        // mouse click, as clicTema does in form21_test.
        f21->SSCommand1->setText(QStringLiteral(" RLw.."));
        f21->SSCommand1_Click();
        guardar(f21, QStringLiteral("form21_rlw") + sufijo);
        f21->SSCommand1->setText(QStringLiteral(" Eopp"));
        f21->SSCommand1_Click();
        guardar(f21, QStringLiteral("form21_eopp") + sufijo);
        // Hiding Text22 and showing Text23 gives the English layout for this picture.
        f21->Text22->hide();
        f21->Text23->show();
        guardar(f21, QStringLiteral("form21_ingles") + sufijo);
        // The window is reloaded so the bootstrap sequence starts from the captions it has at
        // creation.
        plat::Predeterminada<ventanas::Form21>::descargar();
        f21 = plat::Predeterminada<ventanas::Form21>::obtener();
        prueba::mostrarYEsperar(f21);
        f21->SSCommand1->setText(QStringLiteral(" Volver..."));
        // " Volver..." opens the bootstrap questions. The next click, under the caption "Mas
        // información", shows the procedure, and SSCommand2 then shows the schematic.
        f21->SSCommand1_Click();
        guardar(f21, QStringLiteral("form21_bootstrap") + sufijo);
        f21->SSCommand1_Click();
        f21->SSCommand2_Click();
        guardar(f21, QStringLiteral("form21_esquema") + sufijo);
        plat::Predeterminada<ventanas::Form21>::descargar();

        auto* calc = plat::Predeterminada<ventanas::Calculator>::obtener();
        prueba::mostrarYEsperar(calc);
        dentro(calc);
        guardar(calc, QStringLiteral("calculator") + sufijo);
        // Command3_Click opens the voltage path with its first prompt.
        calc->Command3_Click();
        guardar(calc, QStringLiteral("calculator_tension") + sufijo);
        plat::Predeterminada<ventanas::Calculator>::descargar();

        auto* f22 = plat::Predeterminada<ventanas::Form22>::obtener();
        prueba::mostrarYEsperar(f22);
        dentro(f22);
        guardar(f22, QStringLiteral("form22") + sufijo);
        plat::Predeterminada<ventanas::Form22>::descargar();

        auto* f14 = plat::Predeterminada<ventanas::Form14>::obtener();
        prueba::mostrarYEsperar(f14);
        dentro(f14);
        guardar(f14, QStringLiteral("form14") + sufijo);
        plat::Predeterminada<ventanas::Form14>::descargar();

        auto* f6 = plat::Predeterminada<ventanas::Form6>::obtener();
        prueba::mostrarYEsperar(f6);
        dentro(f6);
        guardar(f6, QStringLiteral("form6_limpia") + sufijo);
        // Each picture and label is set directly, so these pictures show each state without
        // running a calculation.
        f6->image2->hide();
        f6->Image3->show();
        f6->Label1->setText(QStringLiteral("Po = 1.25 W\nPg = 0.01 W"));
        guardar(f6, QStringLiteral("form6_erl") + sufijo);
        f6->Image3->hide();
        f6->Image4->show();
        guardar(f6, QStringLiteral("form6_eq") + sufijo);
        f6->Image4->hide();
        f6->Image5->show();
        guardar(f6, QStringLiteral("form6_ambos") + sufijo);
        plat::Predeterminada<ventanas::Form6>::descargar();

        auto* f7 = plat::Predeterminada<ventanas::Form7>::obtener();
        prueba::mostrarYEsperar(f7);
        dentro(f7);
        guardar(f7, QStringLiteral("form7_inicio") + sufijo);
        f7->Command3_Click();
        guardar(f7, QStringLiteral("form7_estable") + sufijo);
        f7->Command5_Click();
        guardar(f7, QStringLiteral("form7_formulas") + sufijo);
        plat::Predeterminada<ventanas::Form7>::descargar();

        auto* f19 = plat::Predeterminada<ventanas::Form19>::obtener();
        prueba::mostrarYEsperar(f19);
        // Form19 gets no dentro check. Only the text box for the current language is shown.
        f19->Text1->setVisible(!ingles);
        f19->Text2->setVisible(ingles);
        guardar(f19, QStringLiteral("form19") + sufijo);
        plat::Predeterminada<ventanas::Form19>::descargar();

        auto* f5 = plat::Predeterminada<ventanas::Form5>::obtener();
        prueba::mostrarYEsperar(f5);
        // All three labels are shown before dentro, so they are checked too.
        f5->Label1->show();
        f5->Label2->show();
        f5->Label3->show();
        dentro(f5);
        guardar(f5, QStringLiteral("form5") + sufijo);
        plat::Predeterminada<ventanas::Form5>::descargar();

        auto* ab = plat::Predeterminada<ventanas::frmAbout>::obtener();
        prueba::mostrarYEsperar(ab);
        dentro(ab);
        guardar(ab, QStringLiteral("frmabout") + sufijo);
        // Command1_Click moves to the second page, as the mouse does in acerca_test.
        ab->Command1_Click();
        guardar(ab, QStringLiteral("frmabout_2") + sufijo);
        plat::Predeterminada<ventanas::frmAbout>::descargar();

        auto* info = plat::Predeterminada<ventanas::infoform>::obtener();
        prueba::mostrarYEsperar(info);
        dentro(info);
        guardar(info, QStringLiteral("infoform") + sufijo);
        // One tick shows the closed wings.
        info->AleteoMariposa();
        guardar(info, QStringLiteral("infoform_cerrada") + sufijo);
        plat::Predeterminada<ventanas::infoform>::descargar();
    }
}

TEST_F(Capturas, HijasDeLaVentanaPrincipal) {
    // The child windows live in the main window, so it is sized and shown once before both passes.
    auto* principal = shell::MDIForm1::instancia();
    principal->resize(1280, 900);
    prueba::mostrarYEsperar(principal);
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        const QString sufijo = ingles ? QStringLiteral("_en") : QStringLiteral("_es");
        auto* baja = plat::Predeterminada<ventanas::trbaja>::obtener();
        baja->show();
        // Each child is captured through its marco() widget, not through the child itself.
        guardar(baja->marco(), QStringLiteral("trbaja") + sufijo);
        plat::Predeterminada<ventanas::trbaja>::descargar();
        auto* alta = plat::Predeterminada<ventanas::altapot>::obtener();
        alta->show();
        guardar(alta->marco(), QStringLiteral("altapot") + sufijo);
        plat::Predeterminada<ventanas::altapot>::descargar();
        auto* drag = plat::Predeterminada<ventanas::frmDrag>::obtener();
        drag->show();
        guardar(drag->marco(), QStringLiteral("frmdrag") + sufijo);
        plat::Predeterminada<ventanas::frmDrag>::descargar();
        // Lets pending events from the unloaded children run before the next language pass.
        QCoreApplication::processEvents();
    }
}

} // namespace
