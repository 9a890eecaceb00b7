// The topic help window: the topic button against every key, the more
// button's pages and exits, and the bootstrap cycle.
#include "support/prueba.h"
#include "platform/twips.h"
#include "windows/form21.h"

#include <QTest>

namespace {

using ventanas::Form21;

// Every test starts with the default Form21 shown and waited on, and kept in f.
class TemaAyuda : public prueba::ConGuion {
protected:
    Form21* f = nullptr;
    void SetUp() override {
        ConGuion::SetUp();
        f = plat::Predeterminada<Form21>::obtener();
        prueba::mostrarYEsperar(f);
    }
    // The click handler picks the topic from the caption, so the key is written as the caption.
    // The button is shown again because keys that have a more button hide it.
    void clicTema(const QString& clave) {
        f->SSCommand1->setText(clave);
        f->SSCommand1->show();
        QTest::mouseClick(f->SSCommand1, Qt::LeftButton);
    }
    // The more button is SSCommand2; it is only visible after a key that has one.
    void clicMas() { QTest::mouseClick(f->SSCommand2, Qt::LeftButton); }
};

// One row per key that has a topic.
struct CasoClave {
    const char* clave;
    int lineas;            // lines of the long text
    const char* masBoton;  // caption of the more button, or nullptr when the buttons stay
    const char* contiene;  // a piece of the text
};

// Keys differ only in blanks, dots and accents, so each spelling is its own key. Row order matters
// because LasClavesConTemaEnSuOrden compares it with clavesTema.
const CasoClave kClaves[] = {
    {" Delta QIc...", 1, nullptr, "no mas del 10% para circuitos de audio y un mínimo del 1% para diseños críticos"},
    {" Temperatura", 3, nullptr, "Vg = RLac/Res"},
    {" Temperatura...", 7, nullptr, "r'e = 25 mV / QIc"},
    {" Delta Vbe...", 1, nullptr, "3 miliVolt por cada grado centigrado"},
    {" QIc...", 3, nullptr, "Vg = Eopp / Ein"},
    {"   QIc...", 3, nullptr, "ya que es unitario"},
    {" Resistor Emisor", 3, nullptr, "Vg = RLac / r'e."},
    {" Res..", 3, nullptr, "Vg = RLac / Res."},
    {"   Res..", 3, nullptr, "10 (diez) veces el valor de RLw"},
    {" RLw..", 12, nullptr, "P = (Eo)^2 / RLw"},
    {" S..", 3, nullptr, "S = Rb2 / Res"},
    {" S...", 3, nullptr, "Rb1 = S x RL"},
    {" Vg..", 10, " mas sobre Vg..", "Vg = Eopp / Einpp"},
    {" Vg", 10, " mas sobre Vg", "Vg = Eopp / Einpp"},
    {" más sobre RL..", 1, " Salir de RL", "Indudablemente NO podemos comprar una resistencia de valor negativo..."},
    {" fo...", 11, " Salir de fo", "Cin = 1 / (2 x ¶ x fo x 0,1 x Zin)"},
    {" Eopp...", 12, "   mas Eopp...", "ERL(min) = 1,24 volts"},
    {"  mas Eopp....", 4, "  Salir de Eopp", "Para este circuito RL es el resistor Res (resistor de Emisor)"},
    {" Eopp", 13, "   mas Eopp", "ERL(min) = Eq X 3 = 4,89 volts"},
    {" más sobre RL", 1, " Salir de RL", "tres veces el valor de Tensión Colector Emisor (EQ)"},
    {"RL..", 1, " Salir de RL", "la mitad del valor de Tensión Colector Emisor (EQ)"},
    {"Rb1", 11, "Rb1", "S = Rb1 / RL"},
    {"Rb1.", 7, "Rb1", "S = Rb1 / RLac"},
    {"Mas información", 5, "Esquema de Boots..", "Pulse el boton de abajo para ver el esquema..."},
};

// At creation only Text22 and SSCommand1 show. The English text already sits in the hidden Text23.
TEST_F(TemaAyuda, VentanaAlCrearse) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ayuda"));
    EXPECT_EQ(f->Text22->text(), QStringLiteral("         Emisor Común "));
    EXPECT_EQ(f->SSCommand1->text(), QStringLiteral("Para saber mäs..."));
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Not available"));
    EXPECT_TRUE(f->Text23->toPlainText().startsWith(QStringLiteral("         Common Emitter.")));
    EXPECT_TRUE(plat::Visible(f->Text22));
    EXPECT_FALSE(plat::Visible(f->Label1));
    EXPECT_FALSE(plat::Visible(f->Text23));
    EXPECT_FALSE(plat::Visible(f->SSCommand2));
    EXPECT_FALSE(plat::Visible(f->Image1));
}

// Each key starts on a fresh window, so page state left by an earlier key cannot leak into the
// next.
TEST_F(TemaAyuda, CadaClaveMuestraSuTextoYSusBotones) {
    for (const auto& c : kClaves) {
        SCOPED_TRACE(c.clave);
        plat::Predeterminada<Form21>::descargar();
        f = plat::Predeterminada<Form21>::obtener();
        prueba::mostrarYEsperar(f);
        clicTema(QString::fromUtf8(c.clave));
        const QString t = f->Text22->text();
        EXPECT_EQ(t, Form21::textoTema(QString::fromUtf8(c.clave)));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.contiene)));
        // Lines are separated by a line feed alone, so a one-line text must contain none. For
        // example, lineas 12 expects 11 line feeds.
        EXPECT_EQ(t.count(QChar(10)), c.lineas - 1);
        EXPECT_FALSE(t.contains(QChar(13)));
        if (c.masBoton) {
            EXPECT_FALSE(plat::Visible(f->SSCommand1));
            EXPECT_TRUE(plat::Visible(f->SSCommand2));
            EXPECT_EQ(f->SSCommand2->text(), QString::fromUtf8(c.masBoton));
        } else {
            EXPECT_TRUE(plat::Visible(f->SSCommand1));
            EXPECT_FALSE(plat::Visible(f->SSCommand2));
        }
    }
    // Across every key, guion->inesperados must stay empty.
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

TEST_F(TemaAyuda, LasClavesConTemaEnSuOrden) {
    QStringList esperadas;
    for (const auto& c : kClaves) esperadas << QString::fromUtf8(c.clave);
    // " Volver..." has a topic but no row in kClaves; its click is covered in CicloDelBootstrap.
    esperadas << QStringLiteral(" Volver...");
    EXPECT_EQ(Form21::clavesTema(), esperadas);
}

TEST_F(TemaAyuda, ClavesSinTemaNoCambianNada) {
    // Keys the designers write without a topic, near misses of real keys
    // (blanks, dots, case) and the caption at creation.
    const char* const sinTema[] = {
        " Res", "...Vg", "-Es...", " Ganancia Vg..", " Eopp..", "  Ein(rms)", " S ", "Ein", "Rg..", "Es...",
        "Beta...", "Ec(max)", "Ic(max)", "Si/Ge", "Rb2", " Vg ", "Vg", " vg", " Vg...", "RB1", "Rb1 ", " QIc..",
        "QIc...", "  mas Eopp...", " Temperatura ", "Para saber mäs...", "",
    };
    for (const char* k : sinTema) {
        SCOPED_TRACE(k);
        // Presetting Text22 to "hint" shows that a key without a topic leaves the text untouched.
        f->Text22->setText(QStringLiteral("hint"));
        clicTema(QString::fromUtf8(k));
        EXPECT_EQ(f->Text22->text(), QStringLiteral("hint"));
        EXPECT_TRUE(plat::Visible(f->SSCommand1));
        EXPECT_FALSE(plat::Visible(f->SSCommand2));
        EXPECT_EQ(f->SSCommand1->text(), QString::fromUtf8(k));
        // For such keys textoTema returns a null QString, not just an empty one.
        EXPECT_TRUE(Form21::textoTema(QString::fromUtf8(k)).isNull());
    }
}

TEST_F(TemaAyuda, LasDosClavesDeGananciaCompartenTextoYDifierenEnLaSegundaPagina) {
    // The two gain keys share their first page and differ only in the page reached by the more
    // button.
    EXPECT_EQ(Form21::textoTema(QStringLiteral(" Vg..")), Form21::textoTema(QStringLiteral(" Vg")));
    // " Vg..": first page, second page, and back again.
    clicTema(QStringLiteral(" Vg.."));
    clicMas();
    EXPECT_EQ(f->Text22->text(), Form21::textoVgRes());
    EXPECT_TRUE(f->Text22->text().contains(QStringLiteral("Vg = RLac / Res")));
    EXPECT_EQ(f->SSCommand1->text(), QStringLiteral(" Vg.."));
    EXPECT_TRUE(plat::Visible(f->SSCommand1));
    EXPECT_FALSE(plat::Visible(f->SSCommand2));
    // On the second page SSCommand1 still carries the key. Clicking it brings back the first page
    // and the more button.
    QTest::mouseClick(f->SSCommand1, Qt::LeftButton);
    EXPECT_EQ(f->Text22->text(), Form21::textoTema(QStringLiteral(" Vg..")));
    EXPECT_EQ(f->SSCommand2->text(), QStringLiteral(" mas sobre Vg.."));
    // " Vg": its second page is the one on r'e.
    clicTema(QStringLiteral(" Vg"));
    clicMas();
    EXPECT_EQ(f->Text22->text(), Form21::textoVgRe());
    EXPECT_TRUE(f->Text22->text().contains(QStringLiteral("100 ohms")));
    EXPECT_EQ(f->SSCommand1->text(), QStringLiteral(" Vg"));
    // Both second pages have five lines.
    EXPECT_EQ(Form21::textoVgRes().count(QChar(10)), 4);
    EXPECT_EQ(Form21::textoVgRe().count(QChar(10)), 4);
}

TEST_F(TemaAyuda, LasSalidasCierranLaVentana) {
    // For each of these keys, the more button leaves the window instead of opening a page.
    for (const char* clave : {" más sobre RL..", " fo...", " Eopp...", "  mas Eopp....", " Eopp", "Rb1", "Rb1."}) {
        SCOPED_TRACE(clave);
        f = plat::Predeterminada<Form21>::obtener();
        prueba::mostrarYEsperar(f);
        QPointer<Form21> vieja(f);
        clicTema(QString::fromUtf8(clave));
        clicMas();
        // The default instance is dropped at once, while the widget itself is only deleted later.
        EXPECT_FALSE(plat::Predeterminada<Form21>::existe());
        // Deletion is deferred, so the posted DeferredDelete events are dispatched before the
        // QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(vieja.isNull());
    }
    // The next use starts as at creation.
    f = plat::Predeterminada<Form21>::obtener();
    EXPECT_EQ(f->SSCommand1->text(), QStringLiteral("Para saber mäs..."));
    EXPECT_EQ(f->Text22->text(), QStringLiteral("         Emisor Común "));
}

TEST_F(TemaAyuda, CicloDelBootstrap) {
    // The designer's bootstrap topic.
    f->Image1->show();
    // Sizes are given in twips. The schematic page widens to 15480 and keeps the height of 9285;
    // going back restores the width of 14475.
    f->ponerTamanoTw(14475, 9285);
    f->SSCommand1->setText(QStringLiteral("Mas información"));
    f->Text22->setText(Form21::TextoBootstrap());
    // The bootstrap questions are also the topic behind " Volver...", which is how the back button
    // finds them.
    EXPECT_EQ(Form21::TextoBootstrap(), Form21::textoTema(QStringLiteral(" Volver...")));
    EXPECT_EQ(Form21::TextoBootstrap().count(QChar(10)), 7);

    QTest::mouseClick(f->SSCommand1, Qt::LeftButton);  // procedure page
    EXPECT_EQ(f->Text22->text(), Form21::textoTema(QStringLiteral("Mas información")));
    EXPECT_EQ(f->SSCommand2->text(), QStringLiteral("Esquema de Boots.."));
    const QString procedimiento = f->Text22->text();
    clicMas();  // schematic page
    // plat::px turns the twip sizes into pixels, so the check compares pixels with pixels.
    EXPECT_EQ(f->width(), plat::px(15480));
    EXPECT_EQ(f->height(), plat::px(9285));
    EXPECT_EQ(f->SSCommand1->text(), QStringLiteral(" Volver..."));
    EXPECT_EQ(f->Text22->text(), procedimiento);
    EXPECT_TRUE(plat::Visible(f->Image1));
    // Going back keeps Image1 visible; only the caption, the text and the width return.
    QTest::mouseClick(f->SSCommand1, Qt::LeftButton);  // questions page again
    EXPECT_EQ(f->SSCommand1->text(), QStringLiteral("Mas información"));
    EXPECT_EQ(f->Text22->text(), Form21::TextoBootstrap());
    EXPECT_EQ(f->width(), plat::px(14475));
    EXPECT_TRUE(plat::Visible(f->Image1));
}

TEST_F(TemaAyuda, EnInglesElTextoLargoVaALaEtiquetaOculta) {
    // The common-emitter designer's English field help.
    f->Label1->show();
    f->Text22->hide();
    f->Label1->setText(QStringLiteral("English hint"));
    clicTema(QStringLiteral(" fo..."));
    EXPECT_FALSE(plat::Visible(f->Text22));
    EXPECT_EQ(f->Label1->text(), QStringLiteral("English hint"));
    EXPECT_EQ(f->Text22->text(), Form21::textoTema(QStringLiteral(" fo...")));
    EXPECT_EQ(f->SSCommand2->text(), QStringLiteral(" Salir de fo"));
}

TEST_F(TemaAyuda, CerrarConElMarcoDescarga) {
    f->SSCommand1->setText(QStringLiteral(" RLw.."));
    // Closing through the frame unloads the default instance. The next obtener builds a new window
    // with the creation caption instead of " RLw..".
    f->close();
    EXPECT_FALSE(plat::Predeterminada<Form21>::existe());
    EXPECT_EQ(plat::Predeterminada<Form21>::obtener()->SSCommand1->text(), QStringLiteral("Para saber mäs..."));
}

} // namespace
