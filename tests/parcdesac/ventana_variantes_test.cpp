// The variant keys of the partially bypassed window, clicked as a student
// does: which keys and pictures show after each click and the leave that
// follows it, the negative supply box, the capacitor, the gain proposal and
// the focus; the drawing follows the variant; a bypassed or
// emitter-polarised design keeps its variant when the student visits
// another window and comes back.
#include "ventana.h"

#include "platform/idioma.h"
#include "schematic/esquema.h"
#include "shell/mdiform1.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using prueba_parc::s;
using prueba_parc::VentanaParc;

namespace {

class VariantesParc : public VentanaParc {
protected:
    // The keys and pictures shown, by name, in the order of the row.
    QString mostradas() const {
        QStringList r;
        for (QWidget* w : {static_cast<QWidget*>(f->Picture2), static_cast<QWidget*>(f->Picture7),
                           static_cast<QWidget*>(f->Picture6), static_cast<QWidget*>(f->Picture1),
                           static_cast<QWidget*>(f->Picture11), static_cast<QWidget*>(f->Picture10),
                           f->image2, static_cast<QWidget*>(f->Text21)})
            if (w->isVisible()) r << w->objectName();
        return r.join(' ');
    }
    // The drawing as the window shows it now.
    QByteArray dibujo() const {
        QImage i(f->Image1->size(), QImage::Format_ARGB32);
        i.fill(Qt::white);
        f->Image1->render(&i);
        return QByteArray(reinterpret_cast<const char*>(i.constBits()), int(i.sizeInBytes()));
    }
    // Another child window becomes the active one, then this one again.
    void irYVolver() {
        QMdiArea* area = shell::MDIForm1::instancia()->mdi();
        disenos::ParcDesac* otra = nuevaVentana();
        area->setActiveSubWindow(otra->subventana());
        ASSERT_EQ(area->activeSubWindow(), otra->subventana());
        area->setActiveSubWindow(f->subventana());
        ASSERT_EQ(area->activeSubWindow(), f->subventana());
        otra->setModificado(false);
        otra->setOperCancelo(true);
        otra->cerrarVentana();
    }
};

TEST_F(VariantesParc, EscInTheFirstBoxGivesTheBypassedEmitterPolarisedDesign) {
    const QByteArray parcial = dibujo();
    tecla(Qt::Key_Escape);
    EXPECT_EQ(s(f->Text1->text()), "10");
    EXPECT_EQ(nombreFoco(), "Text3");
    // Leaving the first box added the pressed bypass key and the capacitor.
    EXPECT_EQ(s(mostradas()), "Picture1 Picture10 image2");
    EXPECT_TRUE(f->variante().polarizadoEmisor());
    EXPECT_TRUE(f->variante().desacoplado());
    EXPECT_NE(dibujo(), parcial);
    // On to QIc: its Enter asks for the negative supply.
    escribirEnter("Text3", "75");
    escribirEnter("Text4", "2.5");
    escribirEnter("Text8", "1");
    EXPECT_EQ(nombreFoco(), "Text21");
    EXPECT_TRUE(f->Text21->isVisible());
}

TEST_F(VariantesParc, BypassKeysBothWays) {
    tecla(Qt::Key_Escape);
    ASSERT_TRUE(f->Picture1->isVisible());
    // The pressed key takes the bypass away: the raised key offered, the
    // design back at its first box, whose entering step draws the partial
    // bypass capacitor again (its leave had taken it away).
    clic(f->Picture1);
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_EQ(s(mostradas()), "Picture6 image2");
    EXPECT_FALSE(f->variante().desacoplado());
    EXPECT_EQ(s(f->STA70->text()), " Pulsando DESACOPLADO, obtendra mas ganancia..");
    const QByteArray parcial = dibujo();
    // The raised key bypasses the whole emitter and proposes Vg 55.
    f->Text21->show();
    clic(f->Picture6);
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_EQ(s(mostradas()), "Picture1 image2");
    EXPECT_EQ(s(f->Text11->text()), "55");
    EXPECT_TRUE(f->variante().desacoplado());
    EXPECT_FALSE(f->variante().polarizadoEmisor());
    EXPECT_NE(dibujo(), parcial);
    EXPECT_TRUE(guion->mensajes.empty());
    // Pressed again, then the temperature box's focus takes the offer away.
    clic(f->Picture1);
    ASSERT_TRUE(f->Picture6->isVisible());
    escribirEnter("Text1", "10");
    EXPECT_EQ(nombreFoco(), "Text3");
    EXPECT_EQ(s(mostradas()), "image2");
    EXPECT_TRUE(f->variante().parcialmenteDesacoplado());
}

TEST_F(VariantesParc, EmitterPolarisationKeysAndTheirNotice) {
    tecla(Qt::Key_Escape);
    ASSERT_TRUE(f->Picture10->isVisible());
    clic(f->Picture10);
    EXPECT_FALSE(f->Picture10->isVisible());
    EXPECT_TRUE(f->Picture11->isVisible());
    EXPECT_FALSE(f->variante().polarizadoEmisor());

    plat::IdiomaIngles = true;
    avisos(1);
    clic(f->Picture11);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(s(guion->mensajes[0].texto), "The program assigned the condition  BYPASS..");
    EXPECT_EQ(s(guion->mensajes[0].titulo), "ATTENTION !!");
    EXPECT_EQ(guion->mensajes[0].estilo, 0);
    EXPECT_EQ(s(mostradas()), "Picture10 image2 Text21");
    EXPECT_EQ(s(f->Text11->text()), "55");
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_TRUE(f->Boost->isVisible());
    EXPECT_EQ(s(f->Boost->text()), "Polarized by Emitter");
    EXPECT_TRUE(f->variante().polarizadoEmisor());
}

TEST_F(VariantesParc, BootstrappingOnAndOffWithItsCapacitor) {
    f->Text12->setText("20");
    f->Text19->setText("43.9635");
    auto v = f->valores().variante;
    v = {};
    v.bootstrap = true;
    v.capacitor = true;
    f->ponerVariante(v);
    const QByteArray sinBootstrap = dibujo();
    clic(f->Picture2);
    EXPECT_EQ(s(f->statu72->text()), "Cbp2=\n3.622");
    EXPECT_EQ(s(mostradas()), "Picture7");
    for (QWidget* w : {static_cast<QWidget*>(f->statu72), static_cast<QWidget*>(f->statu71),
                       static_cast<QWidget*>(f->statu61), static_cast<QWidget*>(f->statu62)})
        EXPECT_TRUE(w->isVisible()) << s(w->objectName());
    for (QWidget* w : {static_cast<QWidget*>(f->statu31), static_cast<QWidget*>(f->statu32),
                       static_cast<QWidget*>(f->sta1)})
        EXPECT_FALSE(w->isVisible()) << s(w->objectName());
    EXPECT_TRUE(f->variante().bootstrappingElegido());
    EXPECT_EQ(s(f->Boost->text()), "Bootstrapping");
    const QByteArray conBootstrap = dibujo();
    EXPECT_NE(conBootstrap, sinBootstrap);

    clic(f->Picture7);
    EXPECT_EQ(s(mostradas()), "Picture2");
    EXPECT_FALSE(f->statu72->isVisible());
    EXPECT_TRUE(f->statu31->isVisible());
    // The balloons 5 to 9 until the mouse moves over the bare window.
    for (int n = 5; n <= 9; ++n) EXPECT_TRUE(f->status[n]->isVisible()) << n;
    f->Form_MouseMove();
    for (int n = 5; n <= 9; ++n) EXPECT_FALSE(f->status[n]->isVisible()) << n;
    EXPECT_NE(dibujo(), conBootstrap);

    // fo 0: no finite Cbp2, the caption alone; the rest as before.
    f->Text12->setText("0");
    clic(f->Picture2);
    EXPECT_EQ(s(f->statu72->text()), "Cbp2=");
    EXPECT_EQ(s(mostradas()), "Picture7");
    EXPECT_TRUE(guion->mensajes.empty());
}

TEST_F(VariantesParc, BypassedAndEmitterPolarisedDesignsKeepTheirVariantAcrossActivations) {
    // Bypassed by the raised key.
    tecla(Qt::Key_Escape);
    clic(f->Picture1);
    clic(f->Picture6);
    ASSERT_TRUE(f->variante().desacoplado());
    irYVolver();
    EXPECT_TRUE(f->variante().desacoplado());
    EXPECT_EQ(s(mostradas()), "Picture1 image2");

    // Emitter-polarised by its raised key.
    clic(f->Picture1);
    f->ponerVariante([] {
        form2::Variante v;
        v.picture10 = true;
        return v;
    }());
    clic(f->Picture10);
    avisos(1);
    clic(f->Picture11);
    ASSERT_TRUE(f->variante().polarizadoEmisor());
    irYVolver();
    EXPECT_TRUE(f->variante().polarizadoEmisor());
    EXPECT_TRUE(f->Text21->isVisible());
    EXPECT_EQ(s(mostradas()), "Picture10 image2 Text21");
    // The frame titles were set again by the activation.
    EXPECT_EQ(s(f->Label6->text()), "Parámetros del transistor");
}

} // namespace
