// The common-base window: the analysis sheet and the comparison (the
// generator dragged onto the input capacitor), the field markers and the
// topic help, the icons and the exercise sheet, random input.
#include "apoyo.h"
#include "support/guias.h"
#include "designers/form4/informe.h"
#include "designers/form4/textos.h"
#include "editors/informes.h"
#include "platform/idioma.h"
#include "shell/modulo.h"
#include "shell/registro.h"
#include "support/aleatorio.h"
#include "windows/form21.h"
#include "windows/form6.h"

#include <QMouseEvent>
#include <QPointer>
#include <cmath>

using prueba4::Ventana4;

namespace {

ventanas::Form6* hoja() { return plat::Predeterminada<ventanas::Form6>::siExiste(); }

class Analisis4 : public Ventana4 {
protected:
    // The case of the analysis: Eopp 2, Vg 10, RLw 1, r'e 25, Beta 100.
    void valores(double erl) {
        auto& v = f->valores();
        v.Eopp = 2;
        v.Vg = 10;
        v.RLw = 1;
        v.re = 25;
        v.Zin = 25;
        v.Beta = 100;
        v.Fo = 20;
        v.ERL = erl;
        f->Text18->setText(QStringLiteral("1.375 K"));
        f->Picture2->show();
    }
    // Drags the generator with the mouse and lets it go over the input capacitor.
    void arrastrar() {
        QTest::mousePress(f->image2, Qt::LeftButton, {}, QPoint(5, 5));
        const QPoint sobre = f->image2->mapFrom(f, f->Image4->geometry().center());
        QTest::mouseRelease(f->image2, Qt::LeftButton, {}, sobre);
    }
};

TEST_F(Analisis4, AnalysisComparisonAndReturn) {
    valores(1);  // Eopp exactly 2 x ERL: the clean trace
    QTest::mouseClick(f->Picture2, Qt::LeftButton);
    ASSERT_NE(hoja(), nullptr);
    EXPECT_TRUE(hoja()->isVisible());
    const QString l1 = hoja()->Label1->text();
    EXPECT_TRUE(l1.contains("           499.849 microW")) << l1.toStdString();
    EXPECT_TRUE(l1.contains("                 Ein^2 / Zin =199.9396 microW")) << l1.toStdString();
    EXPECT_EQ(l1.count('\n'), 5);
    EXPECT_FALSE(hoja()->image2->isHidden());
    EXPECT_TRUE(hoja()->Image3->isHidden());
    EXPECT_EQ(f->Label33->font().pointSize(), 12);
    EXPECT_TRUE(f->Image4->isEnabled());
    EXPECT_FALSE(f->Picture1->isHidden());

    // Another control dropped on the capacitor does nothing.
    const QString c1 = f->Label26->text();
    f->Image4_DragDrop(f->Text1);
    EXPECT_TRUE(f->Label25->isHidden());
    EXPECT_EQ(f->Label26->text(), c1);

    arrastrar();
    EXPECT_FALSE(f->Label25->isHidden());
    EXPECT_EQ(f->Label25->text(), " Zin = 2500 Ohms");
    EXPECT_FALSE(f->Image5->isHidden());
    EXPECT_TRUE(f->Image3->isHidden());
    const QString l2 = hoja()->Label2->text();
    EXPECT_TRUE(l2.contains("Ein^2 / Zin =1.9994 microW")) << l2.toStdString();
    EXPECT_TRUE(l2.endsWith("Zin = Beta x r'e =2500 Ohms")) << l2.toStdString();
    EXPECT_TRUE(hoja()->Label1->text().startsWith("     Base a Masa\n"));
    EXPECT_NE(f->Label26->text(), f->Label28->text());

    QTest::mouseClick(f->Picture1, Qt::LeftButton);
    EXPECT_EQ(f->Label26->text(), f->Label28->text());
    EXPECT_EQ(f->Label26->text(), "318.4713 mF");
    EXPECT_EQ(hoja(), nullptr);
    EXPECT_TRUE(f->Image5->isHidden());
    EXPECT_FALSE(f->Image3->isHidden());
    EXPECT_FALSE(f->image2->isEnabled());
    EXPECT_EQ(f->Label30->text(), "Zin=25 Ohm");
    EXPECT_EQ(f->Label25->text(), " Zin = 25 Ohms");
}

TEST_F(Analisis4, ClippedTraceAndZeroDivisorsKeepTheCaptions) {
    valores(0.9);  // 2 x ERL below Eopp
    QTest::keyClick(f->Picture2, Qt::Key_A);  // any character key
    ASSERT_NE(hoja(), nullptr);
    EXPECT_FALSE(hoja()->Image3->isHidden());
    QTest::mouseClick(f->Picture1, Qt::LeftButton);
    // Nothing worked out: Vg and r'e zero; the sheet keeps its design text.
    f->valores() = {};
    f->Label26->setText("C1");
    QTest::mouseClick(f->Picture2, Qt::LeftButton);
    ASSERT_NE(hoja(), nullptr);
    EXPECT_FALSE(prueba::EntradaAleatoria::numeroRoto(hoja()->Label1->text()));
    f->Image4_DragDrop(f->image2);
    EXPECT_EQ(f->Label26->text(), "C1");
    EXPECT_FALSE(prueba::EntradaAleatoria::numeroRoto(hoja()->Label2->text()));
    QTest::mouseClick(f->Picture1, Qt::LeftButton);
    EXPECT_EQ(f->Label26->text(), "C1");
}

// Markers and the topic help (right button), as the field help reads them.
TEST_F(Ventana4, MarkersAndFieldHelp) {
    auto derecho = [](QWidget* w) { QTest::mousePress(w, Qt::RightButton, {}, QPoint(3, 3)); };
    auto clave = [] {
        auto* h = plat::Predeterminada<ventanas::Form21>::siExiste();
        return h ? h->SSCommand1->text().toStdString() : std::string("(none)");
    };
    for (QLineEdit* c : f->findChildren<QLineEdit*>()) {
        c->show();
        c->setEnabled(true);
    }
    // Right button on the temperature box marks it and opens the converter;
    // a left click on QIc clears the others but not the temperature box.
    derecho(f->Text3);
    EXPECT_EQ(disenos::Disenador::Tag(f->Text3), "1");
    EXPECT_EQ(clave(), " Temperatura...");
    EXPECT_NE(shell::ventanaPredeterminadaSiExiste("Form22"), nullptr);
    QTest::mouseClick(f->Text8, Qt::LeftButton);
    EXPECT_EQ(f->Text8->text(), "0.1");
    derecho(f->Text9);
    EXPECT_EQ(clave(), " Temperatura...");
    // The right button of a box that writes no marker shows the topic of the
    // box marked before; with none marked the topic window keeps its topic.
    ir(f->Text12);
    f->LimpiarMarcas();
    disenos::Disenador::ponerTag(f->Text3, "0");
    disenos::Disenador::ponerTag(f->Text9, "1");
    derecho(f->Text12);
    EXPECT_EQ(clave(), " RLw..");
    f->LimpiarMarcas();
    derecho(f->Text12);
    EXPECT_EQ(clave(), " RLw..");
    // A box earlier in the order that is still marked wins over the clicked one.
    ir(f->Text18);
    f->LimpiarMarcas();
    disenos::Disenador::ponerTag(f->Text8, "1");
    derecho(f->Text18);
    EXPECT_EQ(clave(), " QIc...");
    EXPECT_NE(shell::ventanaPredeterminadaSiExiste("Form14"), nullptr);
    f->LimpiarMarcas();
    derecho(f->Text18);
    EXPECT_EQ(clave(), " Resistor Emisor");
    // Other buttons do nothing; in English the topic window shows its page.
    QTest::mousePress(f->Text1, Qt::MiddleButton, {}, QPoint(3, 3));
    EXPECT_EQ(disenos::Disenador::Tag(f->Text1), "0");
    plat::IdiomaIngles = true;
    derecho(f->Text1);
    auto* h = plat::Predeterminada<ventanas::Form21>::siExiste();
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->Text23->isHidden());
    EXPECT_EQ(clave(), " Resistor Emisor");
}

TEST_F(Ventana4, FocusAndClickMarkers) {
    for (QLineEdit* c : f->findChildren<QLineEdit*>()) {
        c->show();
        c->setEnabled(true);
    }
    ir(f->Text3);
    EXPECT_EQ(disenos::Disenador::Tag(f->Text3), "2");
    ir(f->Text13);
    EXPECT_EQ(disenos::Disenador::Tag(f->Text13), "1");
    ir(f->Text2);
    EXPECT_EQ(disenos::Disenador::Tag(f->Text2), "0");
    ir(f->Text12);
    EXPECT_EQ(disenos::Disenador::Tag(f->Text12), "1");
    EXPECT_EQ(disenos::Disenador::Tag(f->Text13), "0");
    EXPECT_TRUE(guion->mensajes.empty());
    QTest::mouseClick(f->Text11, Qt::LeftButton);
    for (QLineEdit* c : f->findChildren<QLineEdit*>())
        if (c != f->Text3) {
            EXPECT_NE(disenos::Disenador::Tag(c), "1") << c->objectName().toStdString();
        }
    EXPECT_EQ(f->Text11->text(), "140");
    // The Ein click without Vg: the message, and the focus to the Vg box.
    ir(f->Text14);
    f->Text11->clear();
    guion->respuestas.push_back(plat::vbOK);
    QTest::mouseClick(f->Text14, Qt::LeftButton);
    ASSERT_FALSE(guion->mensajes.empty());
    EXPECT_EQ(guion->mensajes.back().texto, "Debe tener lleno los casilleros de Vg y Eopp...");
    EXPECT_EQ(nombreFoco(), "Text11");
}

TEST_F(Ventana4, GuideOpensExactlyOneEditorInEachLanguage) {
    for (bool en : {false, true}) {
        plat::IdiomaIngles = en;
        const char* clase = en ? "frmEdito3" : "frmEdito1";
        EXPECT_EQ(prueba::editoresAbiertosPor(clase, [this] { QTest::mouseClick(f->Image6, Qt::LeftButton); }).size(), 1)
            << clase;
        EXPECT_EQ(shell::ArchivoEditor.toLower(), en ? "basicom.lab" : "bascom.lab");
    }
}

TEST_F(Ventana4, ReportSheetInBothLanguages) {
    for (bool en : {false, true}) {
        const QString h = form4::informe([&](form4::Control c) { return disenos::textoDeControl(f->control(c)); }, "1/2/26", "10:00", en);
        EXPECT_EQ(h.count("\r\n"), 58) << en;
        EXPECT_TRUE(h.endsWith("\r\n"));
        const QStringList l = h.split("\r\n");
        EXPECT_EQ(l[0], QString(16, ' ') + (en ? "Report Design" : QString::fromUtf8("Elaboración de Informe")));
        EXPECT_EQ(l[3], QString(8, ' ') + (en ? "Date: 1/2/26" : "Fecha: 1/2/26"));
        EXPECT_EQ(l[6], "");
        // The Res placeholder of the first step goes in with its line feeds.
        EXPECT_TRUE(h.contains("\t\n\n                Res\r\n"));
        if (en) {
            EXPECT_EQ(l[29], "\tQic (mA) = 1");
            EXPECT_EQ(l[57], "\tpolarized by Emitter..?");
        } else {
            EXPECT_EQ(l[26], "\t");
            EXPECT_EQ(l[31], "\tQIc = ");  // Label2 still empty
            EXPECT_EQ(l[36], "\tRb1 (kohm) = 20");
        }
    }
    // The icon writes it into the editor of the language.
    QTest::mouseClick(f->Image7, Qt::LeftButton);
    editores::EditorInformes* e = editores::EditorInformesActual();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->txtEdit->toPlainText().contains(QString::fromUtf8("Base Común Realimentado p/ corriente")));
}

TEST_F(Ventana4, HelpBoxesAndBackgroundClick) {
    QTest::mouseClick(f->Image35, Qt::LeftButton);
    EXPECT_FALSE(f->Text22->isHidden());
    EXPECT_TRUE(f->Text22->toPlainText().startsWith(QString::fromUtf8("Base Común\nQue hay para hacer...?")));
    EXPECT_TRUE(f->Image35->isHidden());
    QTest::mouseClick(f->Image34, Qt::LeftButton);
    EXPECT_TRUE(f->Text22->isHidden());
    // The background click hides the English editor only when it exists.
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste("frmEdito3"), nullptr);
    f->Form_Click();
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste("frmEdito3"), nullptr);
}

class Aleatorio4 : public Ventana4, public ::testing::WithParamInterface<quint32> {};

TEST_P(Aleatorio4, NoBrokenNumberWhateverTheStudentDoes) {
    if (GetParam() % 2) ejemplo();
    QStringList defectos;
    ASSERT_TRUE(prueba::tandasEnDisenador(
        f, GetParam(), 8, [this](QWidget* w) { return w != f->Image8 && w != f->Image9; }, [&] {
            if (plat::Visible(f->Picture2)) QTest::mouseClick(f->Picture2, Qt::LeftButton);
            if (f->image2->isEnabled()) {
                QTest::mousePress(f->image2, Qt::LeftButton, {}, QPoint(5, 5));
                QTest::mouseRelease(f->image2, Qt::LeftButton, {},
                                    f->image2->mapFrom(f, f->Image4->geometry().center()));
            }
            if (auto* h = hoja())
                for (QLabel* l : {h->Label1, h->Label2})
                    if (prueba::EntradaAleatoria::numeroRoto(l->text())) defectos << l->text();
            if (plat::Visible(f->Picture1)) QTest::mouseClick(f->Picture1, Qt::LeftButton);
        }));
    EXPECT_TRUE(defectos.isEmpty()) << defectos.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Semillas, Aleatorio4, ::testing::Values(1u, 2u, 41u, 2026u));

} // namespace
