// The compound differential-pair window's tools on the real window: the
// temperature converter on the temperature box's right button (its value
// taken the next time the box gets the focus), the resistor table on the
// resistor boxes' right button and on no other box, the calculator icon and
// the clicks that close the calculator, and the lab guide in each language.
#include "apoyo.h"
#include "support/guias.h"

#include "platform/idioma.h"
#include "schematic/esquema.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "windows/form14.h"
#include "windows/form22.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace {

using prueba13::Ventana13;

QWidget* predeterminada(const char* clase) { return shell::ventanaPredeterminadaSiExiste(QString::fromLatin1(clase)); }

void descargar(const char* clase) {
    if (QWidget* w = predeterminada(clase)) delete w;
}

TEST_F(Ventana13, RightButtonConverterAndResistorTable) {
    // The converter writes the program's temperature; the box keeps its
    // text until it gets the focus again.
    QTest::mouseClick(f->Text1, Qt::RightButton);
    auto* conversor = qobject_cast<ventanas::Form22*>(predeterminada("Form22"));
    ASSERT_NE(conversor, nullptr);
    EXPECT_TRUE(conversor->isVisible());
    EXPECT_EQ(nombreFoco(), "Text1");
    guion->entradas = {QStringLiteral("373")};
    conversor->Command2_Click();
    EXPECT_EQ(shell::TemperaturaAmbiente.toDouble(), 100);
    EXPECT_EQ(s(f->Text1->text()), "90");
    enterEn("Text1");
    enterEn("Text2");
    enterEn("Text3");

    // Each box of the walk, right-clicked while it is the step's box: the
    // resistor boxes show the resistor table, the others nothing.
    struct Caso {
        const char* caja;
        const char* texto;  // typed before Enter; nullptr: Enter as it is
        bool tabla;
    };
    const Caso casos[] = {{"Text5", "12", false}, {"Text6", "8.2", true}, {"Text7", "2", true},
                          {"Text8", nullptr, false}, {"Text9", "10", false}, {"Text10", "2.5", true},
                          {"Text11", "1", true}};
    for (const auto& c : casos) {
        ASSERT_EQ(nombreFoco(), c.caja);
        descargar("Form14");
        QTest::mouseClick(foco(), Qt::RightButton);
        QWidget* tabla = predeterminada("Form14");
        EXPECT_EQ(tabla != nullptr && tabla->isVisible(), c.tabla) << c.caja;
        EXPECT_EQ(predeterminada("Form22"), nullptr) << c.caja;
        EXPECT_EQ(nombreFoco(), c.caja);
        if (std::string(c.caja) == "Text11") avisos(1);
        if (c.texto) escribirEnter(c.caja, c.texto);
        else enterEn(c.caja);
    }
    descargar("Form14");
    EXPECT_EQ(guion->mensajes.size(), 1u);  // step 11's warning only
    EXPECT_EQ(s(f->Label12->text()), "Res1=0.7143 K\nERes=6.275 V");

    // Step 1 again from the instruction line: the converted temperature.
    clic(f->Label25);
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_EQ(s(f->Text1->text()), "100");
}

TEST_F(Ventana13, CalculatorClosedByTheBackgroundAndTheDrawingsNotByActivation) {
    auto abrir = [this] {
        clic(f->Image5);
        QWidget* c = predeterminada("Calculator");
        EXPECT_TRUE(c && c->isVisible());
    };
    auto cerrada = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return predeterminada("Calculator") == nullptr;
    };
    abrir();
    f->ev.ejecutar([this] { f->Form_Activate(); });
    EXPECT_FALSE(cerrada()) << "activation";
    clic(f->Image1);
    EXPECT_TRUE(cerrada()) << "full circuit";
    abrir();
    f->SSCommand1_Click();
    clic(f->image2);
    EXPECT_TRUE(cerrada()) << "mirror drawing";
    abrir();
    // A corner of the bare window, clear of the drawing.
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 4, f->height() - 4));
    EXPECT_TRUE(cerrada()) << "background";
}

TEST_F(Ventana13, GuideOpensANewEditorWithTheGuideOfTheLanguage) {
    struct Caso {
        bool ingles;
        const char* clase;
        const char* archivo;
        const char* primeraLinea;
    };
    const Caso casos[] = {{false, "frmEdito1", "difcom.Lab", "LABORATORIO VELMORA - Guía de práctica"},
                          {true, "frmEdito3", "DifSimIng.Lab", "VELMORA LABORATORY - Practice guide"}};
    for (const auto& c : casos) {
        plat::IdiomaIngles = c.ingles;
        const QString guia = prueba::guiaAbierta(c.clase, 1, [this] { clic(f->Image6); }, c.archivo);
        EXPECT_TRUE(guia.startsWith(QString::fromUtf8(c.primeraLinea))) << c.clase;
    }
    plat::IdiomaIngles = false;
}

} // namespace
