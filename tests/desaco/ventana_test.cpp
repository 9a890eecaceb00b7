// The fully bypassed designer window driven as a student does: how it
// opens, the worked design typed box by box to the preset that gives QIc,
// saved, compared line by line and reopened, and the caption a file gives.
#include "designers/desaco/desaco.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "support/ventana.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

std::string s(const QString& q) { return q.toStdString(); }

QByteArray bytes(const QString& r) {
    QFile f(r);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class VentanaDesaco : public prueba::VentanaDe<disenos::desaco> {
protected:
    void escribirEnter(const char* nombre, const char* texto) {
        ASSERT_EQ(nombreFoco(), nombre);
        teclear(QString::fromUtf8(texto));
        enter();
    }
    // The worked design: 10, 75, 2.5, QIc 1, Res 1375, RLw 10, S 10, Vg 55,
    // RL as proposed, fo 20, Eopp 1, Es first as proposed (too low: two
    // messages, back to Eopp), then 12; Beta 80, Ic(max) 100, Vbe 0.6, Rb2
    // 12, Enter on the empty preset (120: the current message), then the
    // preset 56.61, which gives QIc.
    void disenoCompleto() {
        escribirEnter("Text1", "10");
        escribirEnter("Text3", "75");
        escribirEnter("Text4", "2.5");
        EXPECT_EQ(s(f->Voltaje->text()), "1.375");
        escribirEnter("Text8", "1");
        EXPECT_EQ(s(f->res->text()), "1375 ohms");
        EXPECT_EQ(s(f->Text15->text()), "1375");
        escribirEnter("Text15", "1375");
        escribirEnter("Text9", "10");
        escribirEnter("Text10", "10");
        escribirEnter("Text11", "55");
        EXPECT_EQ(s(f->Text17->text()), "1.59420289855072");
        enterEn("Text17");
        EXPECT_EQ(s(f->statu18->text()), "Rlac = 1.375 K");
        escribirEnter("Text12", "20");
        escribirEnter("Text13", "1");
        EXPECT_EQ(s(f->Text16->text()), "4.96920289855072");
        avisos(2);
        enterEn("Text16");
        escribirEnter("Text13", "1");
        escribirEnter("Text16", "12");
        EXPECT_EQ(s(f->statu25->text()), " Eq=  9.0308 Volts");
        escribirEnter("Text2", "80");
        escribirEnter("Text6", "100");
        escribirEnter("Text7", "0.6");
        escribirEnter("Text18", "12");
        EXPECT_EQ(s(f->statu24->text()), " Preset  Rb1= 54.9201 K  Coloque valor comercial...");
        EXPECT_EQ(s(f->Text10->text()), "8");
        avisos(1);
        enterEn("Text19");
        EXPECT_EQ(s(f->Text20->text()), "318 microF");
        ASSERT_EQ(nombreFoco(), "Text19");
        teclear(QStringLiteral("56.61"));
        ir(f->Text18);
        EXPECT_EQ(s(f->Label24->text()), "1.0004 mA");
    }
};

} // namespace

TEST_F(VentanaDesaco, OpensOnTheFirstBoxWithTheBypassOffer) {
    EXPECT_EQ(nombreFoco(), "Text1");
    EXPECT_TRUE(f->Picture6->isVisible());
    EXPECT_FALSE(f->Picture1->isVisible());
    EXPECT_TRUE(f->image2->isVisible());
    EXPECT_FALSE(f->Text8->isEnabled());
    EXPECT_FALSE(f->Text21->isVisible());
    EXPECT_EQ(s(f->Label6->text()), "Parámetros del transistor");
    EXPECT_EQ(s(f->Label11->text()), "Parámetros del Circuito");
    for (QWidget* w : {static_cast<QWidget*>(f->statu25), static_cast<QWidget*>(f->Text20),
                       static_cast<QWidget*>(f->sta1), static_cast<QWidget*>(f->Label24)})
        EXPECT_FALSE(w->isVisible()) << s(w->objectName());
    EXPECT_EQ(s(f->statu35->text()), "Rlw");
}

TEST_F(VentanaDesaco, WorkedDesignSavedComparedAndReopened) {
    disenoCompleto();
    EXPECT_TRUE(guion->respuestas.empty());
    QTemporaryDir dir;
    const QString r = dir.filePath("amp1.DES");
    f->setNombreArchivo(r);
    ASSERT_TRUE(f->Guardar());
    const QStringList l = plat::desdeAnsi(bytes(r)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l, QStringList({"10", "80", "75", "2.5", "25", "100", "0.6", "1", "10", "8", "55", "20", "1",
                              "0.0064", "1375", "12", "1.59420289855072", "12", "56.61", "1.375", "318 microF",
                              " Eq=  9.0308 Volts", "", ""}));

    disenos::desaco* g = nuevaVentana();
    guion->archivos = {r};
    g->CDL_AbrirDatos();
    EXPECT_EQ(s(g->windowTitle()), "amp1");
    EXPECT_FALSE(g->modificado());
    EXPECT_EQ(s(g->Text19->text()), "56.61");
    EXPECT_EQ(s(g->Text20->text()), "318 microF");
    EXPECT_TRUE(g->Text20->isVisible());
    EXPECT_TRUE(g->statu25->isVisible());
    EXPECT_TRUE(g->sta1->isVisible());
    EXPECT_EQ(s(g->SSPanel1->text()), "Circuito de Archivo : Emisor Común Desacoplado");
    // Enabled states untouched by reading.
    EXPECT_FALSE(g->Text8->isEnabled());
}

TEST_F(VentanaDesaco, NewWindowSavedAtOnceAndTheEnglishCaption) {
    QTemporaryDir dir;
    const QString r = dir.filePath("amp1.DESI");
    f->setNombreArchivo(r);
    ASSERT_TRUE(f->Guardar());
    const QStringList l = plat::desdeAnsi(bytes(r)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l, QStringList({"10", "80", "75", "2.5", "25", "100", "0.6", "1", "10", "10", "55", "20", "1", "0.35",
                              "", "", "", "", "", "", "", "", "", ""}));
    plat::IdiomaIngles = true;
    disenos::desaco* g = nuevaVentana();
    guion->archivos = {r};
    g->CDL_AbrirDatos();
    EXPECT_EQ(s(g->windowTitle()), "amp1.");
    EXPECT_EQ(s(g->SSPanel1->text()), "Archive Circuit : Common Emitter, Bypass");
    EXPECT_EQ(s(g->Label6->text()), "Transistor Parameters");
    plat::IdiomaIngles = false;
}
