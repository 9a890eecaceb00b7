// The partially bypassed design file on the real window: 29 value lines and
// an empty one, written and read back byte for byte (Spanish letters too),
// the picture line written "0" and skipped, the caption a file gives, a file
// without its final empty line, and a short file.
#include "ventana.h"

#include "platform/ansi.h"
#include "platform/idioma.h"

#include <QPointer>
#include <QTemporaryDir>

using prueba_parc::bytes;
using prueba_parc::s;
using prueba_parc::VentanaParc;

namespace {

class ArchivoParc : public VentanaParc {
protected:
    // The file's lines as the writer ended them: the 29 values, the empty
    // 30th line, and nothing after its CR LF.
    static QStringList lineas(const QString& r) {
        QStringList l = plat::desdeAnsi(bytes(r)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(l.takeLast(), QString());
        return l;
    }

    // The labels a complete read shows.
    static QList<QWidget*> rotulosLeidos(disenos::ParcDesac* g) {
        return {g->Text20, g->statu25, g->statu22, g->VRes, g->ER, g->Label24, g->statu30};
    }
};

TEST_F(ArchivoParc, NewWindowSavedAtOnceGivesTheStartValuesAndReopensTheSame) {
    const QString r = rutaTemporal("nuevo.RPCD");
    f->setNombreArchivo(r);
    ASSERT_TRUE(f->Guardar());
    EXPECT_FALSE(f->modificado());
    EXPECT_EQ(s(lineas(r).join('|')), s(QStringList({"5", "200", "80", "2.5", "50", "100", "0.6", "1", "8", "10", "10", "20", "3",
                                      "0.35", "", "", "", "", "", "", "  - Es = 20 V", "", "", "", "", "", "0", "",
                                      "", ""}).join('|')));
    disenos::ParcDesac* g = abrirArchivo(r);
    const QString otra = rutaTemporal("otra.RPCD");
    g->setNombreArchivo(otra);
    ASSERT_TRUE(g->Guardar());
    EXPECT_EQ(bytes(otra), bytes(r));
}

TEST_F(ArchivoParc, FilledDesignComesBackIntoTheSameControlsByteForByte) {
    const char* cajas[] = {"3", "120", "75", "2.2", "45", "200", "0.7", "1.5", "4.7", "9", "5.0526", "25", "2",
                           "0.222", "250", "18", "1.5", "12", "43.9635", "12"};
    QLineEdit* c[] = {f->Text1,  f->Text2,  f->Text3,  f->Text4,  f->Text5,  f->Text6,  f->Text7,
                      f->Text8,  f->Text9,  f->Text10, f->Text11, f->Text12, f->Text13, f->Text14,
                      f->Text15, f->Text16, f->Text17, f->Text18, f->Text19, f->Text21};
    for (size_t i = 0; i < std::size(c); ++i) c[i]->setText(QString::fromUtf8(cajas[i]));
    f->Voltaje->setText("1.375");
    f->Text20->setText("318 microF");
    f->statu25->setText(QString::fromUtf8(" tensión muy baja Colector - Emisor"));
    f->statu22->setText(QString::fromUtf8(" Rb2= 13.75 K\ncañón ü"));
    f->VRes->setText("0.25  Volt");
    f->ER->setText("1.5     Volts");
    f->Label24->setText("1.4364 mA");
    f->statu30->setText("8.025 Volts");
    const QString r = rutaTemporal("lleno.RPCD");
    f->setNombreArchivo(r);
    ASSERT_TRUE(f->Guardar());
    const QStringList l = lineas(r);
    ASSERT_EQ(l.size(), 30);
    EXPECT_EQ(s(l[19]), "318 microF");
    EXPECT_EQ(s(l[20]), "12");
    EXPECT_EQ(s(l[21]), "1.375");
    EXPECT_EQ(s(l[22]), s(QString::fromUtf8(" tensión muy baja Colector - Emisor")));
    EXPECT_EQ(s(l[26]), "0");
    EXPECT_EQ(s(l[28]), "8.025 Volts");
    EXPECT_TRUE(bytes(r).contains("tensi\xf3n"));  // Windows-1252, as the classic files

    disenos::ParcDesac* g = abrirArchivo(r);
    EXPECT_FALSE(g->modificado());
    EXPECT_EQ(s(g->windowTitle()), "lleno.");
    for (size_t i = 0; i < std::size(c); ++i) EXPECT_EQ(s(g->findChild<QLineEdit*>(c[i]->objectName())->text()), cajas[i]);
    EXPECT_EQ(g->statu22->text(), QString::fromUtf8(" Rb2= 13.75 K\ncañón ü"));
    for (QWidget* w : rotulosLeidos(g)) EXPECT_TRUE(w->isVisible()) << s(w->objectName());
    EXPECT_TRUE(g->image2->isVisible());
    EXPECT_TRUE(g->valores().variante.capacitor);
    EXPECT_EQ(s(g->SSPanel1->text()), "Circuito de Archivo : Emisor Común");
    // The negative supply box keeps its visibility.
    EXPECT_FALSE(g->Text21->isVisible());
    const QString otra = rutaTemporal("otra.RPCD");
    g->setNombreArchivo(otra);
    ASSERT_TRUE(g->Guardar());
    EXPECT_EQ(bytes(otra), bytes(r));
}

TEST_F(ArchivoParc, FileWithoutItsFinalEmptyLineIsCompleteAndThePictureLineIsIgnored) {
    // 29 value lines, each ended by CR LF, without the empty 30th; line 27
    // holds a picture number of another run. The last value is not empty
    // (were it, the file could as well be one with a line lost, and is
    // asked about).
    QStringList v{"4", "90", "70", "2.5", "50", "100", "0.6", "1", "8", "10", "10", "20", "3", "0.35", "137.5", "",
                  "", "", "", "", "  - Es = 20 V", "1.25", "", "", "", "", "48213", "", "8.9 Volts"};
    const QString r = rutaTemporal("sinfin.CECB");
    ASSERT_TRUE(plat::escribirArchivoAnsi(r, v.join("\r\n") + "\r\n"));
    plat::IdiomaIngles = true;
    disenos::ParcDesac* g = abrirArchivo(r);
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_EQ(s(g->windowTitle()), "sinfin.");
    EXPECT_EQ(s(g->Text15->text()), "137.5");
    EXPECT_EQ(s(g->Voltaje->text()), "1.25");
    EXPECT_FALSE(g->modificado());
    EXPECT_EQ(g->NombreArchivo(), r);
    EXPECT_TRUE(g->image2->isVisible());
    EXPECT_EQ(s(g->SSPanel1->text()), "Archive Circuit : Common Emitter");
    // Saved again, the picture line reads "0" and the empty line is back.
    ASSERT_TRUE(g->Guardar());
    v[26] = "0";
    EXPECT_EQ(plat::desdeAnsi(bytes(r)), v.join("\r\n") + "\r\n\r\n");
}

TEST_F(ArchivoParc, ShortFileKeepsWhatWasReadAndCountsAsNeverSaved) {
    QStringList v{"4", "90", "70", "2.5", "50", "100", "0.6", "1", "8", "10", "10", "20", "3", "0.35", "137.5", "",
                  "", "", "", ""};
    const QString r = rutaTemporal("corto.RPCD");
    ASSERT_TRUE(plat::escribirArchivoAnsi(r, v.join("\r\n") + "\r\n"));
    f->image2->hide();
    disenos::ParcDesac* g = abrirArchivo(r);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(guion->mensajes[0].texto.contains("corto.RPCD"));
    EXPECT_EQ(s(g->Text1->text()), "4");
    EXPECT_EQ(s(g->Text15->text()), "137.5");
    EXPECT_TRUE(g->NombreArchivo().isEmpty());
    EXPECT_TRUE(g->modificado());
    EXPECT_NE(s(g->SSPanel1->text()), "Circuito de Archivo : Emisor Común");
    // A later close asks for a name first: the short file is never overwritten.
    guion->respuestas = {plat::vbYes};
    guion->archivos = {std::nullopt};
    g->subventana()->close();
    EXPECT_EQ(plat::desdeAnsi(bytes(r)), v.join("\r\n") + "\r\n");
}

TEST_F(ArchivoParc, FilterAndCaptionFollowTheLanguageAndTheFileTitle) {
    EXPECT_EQ(f->MiFiltro(),
              QString::fromUtf8("Emisor Común Realimentado por Corriente Parcialmente Desacoplado(*.RPCD)|*.RPCD"));
    plat::IdiomaIngles = true;
    EXPECT_EQ(f->MiFiltro(), "Bypass Common Emitter Feedback Current (*.CECB)|*.CECB");
    EXPECT_EQ(f->lineasDeArchivo(), 29);
    plat::IdiomaIngles = false;
    const struct {
        const char* archivo;
        const char* caption;
    } casos[] = {{"amp1.RPCD", "amp1."}, {"amp1.CECB", "amp1."}, {"ab.RPC", "ab"}};
    for (const auto& c : casos) {
        QPointer<disenos::ParcDesac> g = guardarYReabrir(rutaTemporal(c.archivo));
        ASSERT_TRUE(g);
        EXPECT_EQ(s(g->windowTitle()), c.caption) << c.archivo;
        EXPECT_FALSE(g->OperCancelo());
    }
}

} // namespace
