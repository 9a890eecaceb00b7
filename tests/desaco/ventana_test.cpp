// The fully bypassed designer window driven as a student does: how it
// opens, the worked design typed box by box to the preset that gives QIc,
// saved, compared line by line and reopened, and the caption a file gives.
#include "apoyo.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "support/guardado.h"

#include <QFile>
#include <QTemporaryDir>

using prueba_desaco::VentanaDesaco;
using prueba_desaco::s;
using prueba_desaco::bytes;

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
    const auto [r, b, l] = prueba::guardarComo(f, dir.filePath("amp1.DES"));
    EXPECT_EQ(l, QStringList({"10", "80", "75", "2.5", "25", "100", "0.6", "1", "10", "8", "55", "20", "1",
                              "0.0064", "1375", "12", "1.59420289855072", "12", "56.61", "1.375", "318 microF",
                              " Eq=  9.0308 Volts", "", ""}));

    disenos::desaco* g = abrirArchivo(r);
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
    const auto [r, b, l] = prueba::guardarComo(f, dir.filePath("amp1.DESI"));
    EXPECT_EQ(l, QStringList({"10", "80", "75", "2.5", "25", "100", "0.6", "1", "10", "10", "55", "20", "1", "0.35",
                              "", "", "", "", "", "", "", "", "", ""}));
    plat::IdiomaIngles = true;
    disenos::desaco* g = abrirArchivo(r);
    EXPECT_EQ(s(g->windowTitle()), "amp1.");
    EXPECT_EQ(s(g->SSPanel1->text()), "Archive Circuit : Common Emitter, Bypass");
    EXPECT_EQ(s(g->Label6->text()), "Transistor Parameters");
    plat::IdiomaIngles = false;
}

// A file shorter than the design: the values read stay, a message names the
// file, and the design counts as never saved, so that a later save cannot
// overwrite the short file with a half-read design.
TEST_F(VentanaDesaco, FileOfFiveLinesKeepsWhatWasReadAndCountsAsNeverSaved) {
    QTemporaryDir dir;
    const QString r = dir.filePath("corto.DES");
    ASSERT_TRUE(plat::escribirArchivoAnsi(r, "4\r\n90\r\n70\r\n3\r\n30\r\n"));
    disenos::desaco* g = nuevaVentana();
    guion->archivos = {r};
    guion->respuestas = {plat::vbOK};
    g->CDL_AbrirDatos();
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(guion->mensajes[0].texto.contains("corto.DES"));
    const std::pair<QLineEdit*, const char*> leidos[] = {{g->Text1, "4"}, {g->Text2, "90"}, {g->Text3, "70"},
                                                         {g->Text4, "3"}, {g->Text5, "30"}, {g->Text6, "100"},
                                                         {g->Text8, "1"}};
    for (const auto& [caja, texto] : leidos) EXPECT_EQ(s(caja->text()), texto) << s(caja->objectName());
    EXPECT_FALSE(g->Text20->isVisible());
    EXPECT_TRUE(g->NombreArchivo().isEmpty());
    EXPECT_TRUE(g->modificado());
    EXPECT_EQ(s(g->windowTitle()), "corto");
    // Closing asks to save; the dialog cancelled keeps the window and the file.
    guion->respuestas = {plat::vbYes};
    guion->archivos = {std::nullopt};
    EXPECT_FALSE(g->subventana()->close());
    EXPECT_EQ(bytes(r), QByteArray("4\r\n90\r\n70\r\n3\r\n30\r\n"));
}

// Esc in a box without an Esc step only marks the design changed: the text
// and the focus stay.
TEST_F(VentanaDesaco, EscWithoutAStepOnlyMarksTheDesignChanged) {
    for (QLineEdit* c : {f->Text1, f->Text3, f->Text8, f->Text15}) {
        abrirCaja(c);
        c->setText(QStringLiteral("7"));
        f->setModificado(false);
        tecla(Qt::Key_Escape);
        EXPECT_TRUE(f->modificado()) << s(c->objectName());
        EXPECT_EQ(s(c->text()), "7");
        EXPECT_EQ(foco(), c);
    }
    EXPECT_TRUE(guion->mensajes.empty());
}
