// Printing: the line wrap at 8 inches and the print job.
#include "comun.h"
#include "platform/aplicacion.h"

#include <QProcess>

using editores::AjustarLineas;
using editores::Impresora;

namespace {

// Every character 960 twips wide: twelve make exactly 8 inches.
double ancho960(QChar c) { return (c == u'\r' || c == u'\n') ? 0 : 960; }
// Every printable character is 1000 twips wide. Eight inches is 11520 twips, so eleven characters
// (11000) fit on a line and a twelfth (12000) does not. The word-breaking cases rely on this.
double ancho1000(QChar c) { return (c == u'\r' || c == u'\n') ? 0 : 1000; }

// Each case gives a width function, an input and the expected result. A break shows up as a lone
// '\r'. In "uno dos tres" at 1000 twips, the s is the twelfth character (12000 > 11520), so the
// line breaks after the last blank. In "tres cuatro " the break falls after "tres " because the
// blank after "cuatro" is the twelfth character, which shows that blanks count toward the width.
TEST(AjustarLineas, TablaDeCortes) {
    struct Caso {
        const char* nombre;
        double (*ancho)(QChar);
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"vacio", ancho960, "", ""},
        {"lineas cortas", ancho960, "uno\r\ndos\r\n", "uno\r\ndos\r\n"},
        {"exactamente 8 pulgadas", ancho960, "abcde fghijk", "abcde fghijk"},
        {"una mas corta en el ultimo blanco", ancho960, "abcde fghijkl", "abcde \rfghijkl"},
        {"parrafo largo", ancho1000, "uno dos tres cuatro cinco seis",
         "uno dos \rtres \rcuatro \rcinco seis"},
        {"el salto de linea empieza la linea siguiente", ancho960, "ab\r\ncdefghij klmn",
         "ab\r\ncdefghij \rklmn"},
        // A word wider than the line is broken at the line width.
        {"palabra mas ancha que la linea", ancho1000, "abcdefghijklmnopqrstuvwxyz",
         "abcdefghijk\rlmnopqrstuv\rwxyz"},
        {"palabra larga tras un blanco", ancho1000, "ab cdefghijklmnop", "ab \rcdefghijklm\rnop"},
    };
    // EXPECT_EQ rather than ASSERT keeps the loop going after a failing case. SCOPED_TRACE adds
    // that case's name to the failure report.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(AjustarLineas(QString::fromUtf8(c.texto), c.ancho), QString::fromUtf8(c.esperado));
    }
}

// Rounding happens on the running total at each character, not once at the end. So a half-twip
// excess that rounds down every time never adds up.
TEST(AjustarLineas, ElAnchoSeRedondeaAlTwipParConCadaCaracter) {
    // 960.5 rounds to 960, then 1920.5 to 1920 ...: twelve still fit.
    auto medioTwip = [](QChar) { return 960.5; };
    EXPECT_EQ(AjustarLineas(QStringLiteral("abcde fghijk"), medioTwip), QStringLiteral("abcde fghijk"));
    // 961.5 rounds up to 962 every time: the twelfth no longer fits.
    auto masDeMedio = [](QChar) { return 961.5; };
    EXPECT_EQ(AjustarLineas(QStringLiteral("abcde fghijk"), masDeMedio), QStringLiteral("abcde \rfghijk"));
    // The line feed after a line break counts in the next line.
    auto conSalto = [](QChar c) { return c == u'\n' ? 960.0 : (c == u'\r' ? 0.0 : 960.0); };
    // The line feed is 960 wide here, so the second line holds 13 characters ("\nbcdef ghijkl"),
    // 12480 twips, over 11520. The break therefore lands after "bcdef ", although twelve visible
    // characters alone would fit.
    EXPECT_EQ(AjustarLineas(QStringLiteral("a\r\nbcdef ghijkl"), conSalto), QStringLiteral("a\r\nbcdef \rghijkl"));
}

TEST(AjustarLineas, UnCaracterMasAnchoQueLaLineaNoDetieneElCorte) {
    auto enorme = [](QChar c) { return c == u'W' ? 20000.0 : 100.0; };
    // 'W' alone (20000) is wider than the line. It is broken off before and after, with no blank,
    // so "a", "W" and "b" each take a line and wrapping goes on past it.
    EXPECT_EQ(AjustarLineas(QStringLiteral("aWb"), enorme), QStringLiteral("a\rW\rb"));
}

// Reads the printed PDF back as text through the pdftotext tool. -layout keeps the page lines, so
// lines can be counted, and "-" sends the text to standard output.
class Imprimir : public prueba::Editores {
protected:
    QString textoPdf() {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), rutaPdf(), QStringLiteral("-")});
        // If the tool does not finish within 30 seconds, the result is an empty string, so every
        // contains() check below fails rather than hangs.
        if (!p.waitForFinished(30000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(Imprimir, ElDocumentoLlegaAlPdf) {
    auto* e = nuevo<editores::frmEdito1>(QString());
    QString texto = QString::fromUtf8("Guía de práctica Velmora\r\nSegunda línea del documento\r\n");
    // A paragraph far wider than 8 inches, and a word wider than a line.
    for (int i = 0; i < 40; ++i) texto += QStringLiteral("palabra%1 ").arg(i);
    texto += QStringLiteral("\r\n") + QString(300, u'X') + QStringLiteral("\r\ncierre del texto");
    e->txtEdit->setPlainText(texto);
    e->mnuImprimir_Click();
    EXPECT_TRUE(guion->mensajes.empty());
    ASSERT_TRUE(QFile::exists(rutaPdf()));
    const QString pdf = textoPdf();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("Guía de práctica Velmora"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("Segunda línea del documento")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("palabra0")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("palabra39")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("cierre del texto"))) << pdf.toStdString();
    // The 300-character word must be broken across lines with no character lost or repeated.
    EXPECT_EQ(pdf.count(u'X'), 300);
    // The long paragraph went out on several lines.
    const QStringList lineas = pdf.split(u'\n');
    int conPalabras = 0;
    for (const QString& l : lineas)
        if (l.contains(QStringLiteral("palabra"))) ++conPalabras;
    // Forty words of about ten characters each cannot fit in one 8-inch line, so at least two
    // output lines must contain "palabra".
    EXPECT_GE(conPalabras, 2);
    delete e;
}

TEST_F(Imprimir, UnTextoVacioImprimeUnaPaginaSinFallar) {
    auto* e = nuevo<editores::frmEdito1>(QString());
    e->mnuImprimir_Click();
    EXPECT_TRUE(guion->mensajes.empty());
    // Even with nothing typed, the print job must write a PDF file and show no message box.
    EXPECT_TRUE(QFile::exists(rutaPdf()));
    delete e;
}

// With no printer as the destination, both languages expect the same Spanish message, with OK only
// and the program's title, and no PDF may be written.
TEST_F(Imprimir, SinImpresoraSeAvisa) {
    Impresora::ponerDestino(Impresora::Destino::Ninguna);
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        guion->mensajes.clear();
        principal();
        auto* e = nuevo<editores::frmEdito3>(QString());
        e->txtEdit->setPlainText(QStringLiteral("texto"));
        e->mnuImprimir_Click();
        ASSERT_EQ(guion->mensajes.size(), 1u);
        EXPECT_EQ(guion->mensajes[0].texto, QStringLiteral("No se ha podido imprimir el documento."));
        EXPECT_EQ(guion->mensajes[0].estilo, plat::vbOKOnly);
        EXPECT_EQ(guion->mensajes[0].titulo, plat::TituloPrograma());
        delete e;
    }
    EXPECT_FALSE(QFile::exists(rutaPdf()));
}

// The printer settings are one shared object, so each print changes them for the next. frmEdito1
// copies bold but leaves the size at 10. frmEdito2 sets 22, which frmEdito1 then keeps.
TEST_F(Imprimir, SoloLosEditoresDeInformesLlevanElTamanoALaImpresora) {
    Impresora::Printer().FontSize = 10;
    auto* a = nuevo<editores::frmEdito1>(QString());
    QFont f = a->txtEdit->font();
    f.setPointSizeF(22);
    f.setBold(true);
    a->txtEdit->setFont(f);
    a->txtEdit->setPlainText(QStringLiteral("uno"));
    a->mnuImprimir_Click();
    EXPECT_DOUBLE_EQ(Impresora::Printer().FontSize, 10);
    EXPECT_TRUE(Impresora::Printer().FontBold);
    auto* b = nuevo<editores::frmEdito2>(QString());
    b->txtEdit->setFont(f);
    b->txtEdit->setPlainText(QStringLiteral("dos"));
    b->mnuImprimir_Click();
    EXPECT_DOUBLE_EQ(Impresora::Printer().FontSize, 22);
    // The printer keeps that size for the next print of the text editor.
    a->mnuImprimir_Click();
    EXPECT_DOUBLE_EQ(Impresora::Printer().FontSize, 22);
    EXPECT_TRUE(guion->mensajes.empty());
    // Puts the shared size back to 10 so later tests start from it.
    Impresora::Printer().FontSize = 10;
    delete a;
    delete b;
}

} // namespace
