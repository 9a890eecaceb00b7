// Every box of the chain typed through the real window: values below, at and
// above each limit, the empty box by Enter and by leaving, and Esc, with the
// messages in both languages and where the focus goes.
#include "form2/conducir.h"

#include <QTest>

using disenos::Form2;

namespace {

struct Fila {
    bool ingles;
    const char* caja;
    char accion;           // 'S' leave by a click elsewhere, 'E' Enter, 'X' Esc
    const char* tecleado;
    const char* queda;     // the box's text afterwards
    const char* mensaje;   // nullptr: no message; "*": not checked
    const char* titulo;
    const char* foco;      // nullptr: not checked
    const char* apagada = nullptr;  // a box disabled before the row
};

void PrintTo(const Fila& f, std::ostream* os) {
    *os << f.caja << " " << f.accion << " '" << f.tecleado << "'" << (f.ingles ? " en" : "");
}

const char* const A_ES = "Debe colocar una cifra...";
const char* const A_EN = " Place a number...";
const char* const CIFRA_ES = "Debe colocar una cifra";
const char* const CIFRA_EN = "It should place a figure";
const char* const B_EN = "It should place a value";
const char* const DATOS_ES = "Error de datos";
const char* const DATOS_EN = "Error of data";
const char* const TODO = "*";

const Fila kFilas[] = {
    // Text1 %dQIc: 1 to 10, otherwise 10; empty Enter: kind A; Esc 10.
    {false, "Text1", 'S', "0.5", "10", nullptr, nullptr, "Text17"},
    {false, "Text1", 'S', "1", "1", nullptr, nullptr, nullptr},
    {false, "Text1", 'S', "10", "10", nullptr, nullptr, nullptr},
    {false, "Text1", 'S', "10.5", "10", nullptr, nullptr, nullptr},
    {false, "Text1", 'S', "", "10", nullptr, nullptr, "Text17"},
    {false, "Text1", 'S', "1.2.3", "1.2", nullptr, nullptr, nullptr},
    {false, "Text1", 'E', "", "", A_ES, "Error", "Text1"},
    {true, "Text1", 'E', "", "", A_EN, "Error", "Text1"},
    {false, "Text1", 'X', "3", "10", nullptr, nullptr, "Text3"},
    // Text3 T: 25 to 200, otherwise 25; Esc 70.
    {false, "Text3", 'S', "20", "25", nullptr, nullptr, nullptr},
    {false, "Text3", 'S', "25", "25", nullptr, nullptr, nullptr},
    {false, "Text3", 'S', "200", "200", nullptr, nullptr, nullptr},
    {false, "Text3", 'S', "201", "25", nullptr, nullptr, nullptr},
    {false, "Text3", 'S', "", "25", nullptr, nullptr, nullptr},
    {false, "Text3", 'E', "", "", CIFRA_ES, DATOS_ES, "Text3"},
    {true, "Text3", 'E', "", "", CIFRA_EN, DATOS_EN, "Text3"},
    {false, "Text3", 'X', "150", "70", nullptr, nullptr, "Text4"},
    // Text4 dVbe: 2 to 3, otherwise 2.5; Esc 2.5.
    {false, "Text4", 'S', "1.9", "2.5", nullptr, nullptr, nullptr},
    {false, "Text4", 'S', "2", "2", nullptr, nullptr, nullptr},
    {false, "Text4", 'S', "3", "3", nullptr, nullptr, nullptr},
    {false, "Text4", 'S', "3.1", "2.5", nullptr, nullptr, nullptr},
    {false, "Text4", 'S', "", "2.5", nullptr, nullptr, nullptr},
    {true, "Text4", 'E', "", "", CIFRA_EN, DATOS_EN, "Text4"},
    {false, "Text4", 'X', "3", "2.5", nullptr, nullptr, "Text8"},
    // Text8 QIc: Enter raises values below 0.4 to 1; an empty box leaves as 1.
    {false, "Text8", 'E', "0.3", "1", nullptr, nullptr, "Text15"},
    {false, "Text8", 'E', "0.4", "0.4", nullptr, nullptr, "Text15"},
    {false, "Text8", 'E', "", "1", nullptr, nullptr, "Text15"},
    {false, "Text8", 'S', "", "1", nullptr, nullptr, "Text17"},
    {false, "Text8", 'S', "0.3", "0.3", nullptr, nullptr, nullptr},
    {false, "Text8", 'X', "7", "1", nullptr, nullptr, "Text15"},
    // Text21 -Es: Enter raises values below 1 to 20; leaving, to ERes (1 V).
    {false, "Text21", 'E', "0.5", "20", nullptr, nullptr, "Text15"},
    {false, "Text21", 'E', "", "", nullptr, nullptr, "Text21"},
    {false, "Text21", 'S', "0.5", "1", nullptr, nullptr, nullptr},
    {false, "Text21", 'S', "3", "3", nullptr, nullptr, nullptr},
    {false, "Text21", 'X', "3", "3", nullptr, nullptr, "Text21"},
    // Text15 Res: below 1E-08 leaves as 1; no Esc.
    {false, "Text15", 'S', "0.000000001", "1", nullptr, nullptr, nullptr},
    {false, "Text15", 'S', "0.00000001", "1E-08", nullptr, nullptr, nullptr},
    {false, "Text15", 'S', "", "1", nullptr, nullptr, nullptr},
    {false, "Text15", 'E', "0.005", "0.01", TODO, nullptr, nullptr},
    {false, "Text15", 'E', "1000", "1000", nullptr, nullptr, "Text9"},
    {false, "Text15", 'X', "470", "470", nullptr, nullptr, "Text15"},
    // Text9 RLw: below 0.1 gives 10, an empty box too, without a message.
    {false, "Text9", 'S', "0.05", "10", nullptr, nullptr, nullptr},
    {false, "Text9", 'S', "0.1", "0.1", nullptr, nullptr, nullptr},
    {false, "Text9", 'S', "", "10", nullptr, nullptr, "Text17"},
    {false, "Text9", 'E', "", "10", nullptr, nullptr, "Text10"},
    {false, "Text9", 'X', "2.2", "10", nullptr, nullptr, "Text10"},
    // Text10 S: 1 to 20, otherwise 10; empty: kind B and back to RLw.
    {false, "Text10", 'S', "0.9", "10", nullptr, nullptr, nullptr},
    {false, "Text10", 'S', "1", "1", nullptr, nullptr, nullptr},
    {false, "Text10", 'S', "20", "20", nullptr, nullptr, nullptr},
    {false, "Text10", 'S', "20.5", "10", nullptr, nullptr, nullptr},
    {false, "Text10", 'S', "", "", CIFRA_ES, DATOS_ES, "Text9"},
    {true, "Text10", 'S', "", "", B_EN, DATOS_EN, "Text9"},
    {false, "Text10", 'X', "4", "10", nullptr, nullptr, "Text11"},
    // Text11 Vg: below 1 gives 5; empty: kind C and back to S.
    {false, "Text11", 'S', "0.5", "5", nullptr, nullptr, "Text17"},
    {false, "Text11", 'S', "1", "1", nullptr, nullptr, nullptr},
    {false, "Text11", 'S', "", "", "", DATOS_ES, "Text10"},
    {true, "Text11", 'S', "", "", "", "Error of date", "Text10"},
    {false, "Text11", 'X', "9", "5", nullptr, nullptr, "Text17"},
    // Text17 RL: below 0.1 leaves as 0.1; empty Enter: kind B; no Esc.
    {false, "Text17", 'S', "0.05", "0.1", nullptr, nullptr, nullptr},
    {false, "Text17", 'S', "0.1", "0.1", nullptr, nullptr, nullptr},
    {false, "Text17", 'S', "", "0.1", nullptr, nullptr, "Text10"},
    {false, "Text17", 'E', "", "", CIFRA_ES, DATOS_ES, "Text17"},
    {true, "Text17", 'E', "", "", B_EN, DATOS_EN, "Text17"},
    {false, "Text17", 'X', "3.3", "3.3", nullptr, nullptr, "Text17"},
    // Text12 fo: below 1 gives 20; empty: kind B and back to Vg.
    {false, "Text12", 'S', "0.5", "20", nullptr, nullptr, nullptr},
    {false, "Text12", 'S', "1", "1", nullptr, nullptr, nullptr},
    {false, "Text12", 'S', "", "", CIFRA_ES, DATOS_ES, "Text11"},
    {false, "Text12", 'X', "50", "20", nullptr, nullptr, "Text13"},
    // Text13 Eopp: Enter raises values below 1E-05 to 1; empty leave: kind C.
    {false, "Text13", 'E', "0.000001", "1", nullptr, nullptr, "Text16"},
    {false, "Text13", 'E', "0.00001", "1E-05", nullptr, nullptr, "Text16"},
    {false, "Text13", 'E', "", "1", nullptr, nullptr, "Text16"},
    {false, "Text13", 'S', "", "", "", DATOS_ES, "Text12"},
    {false, "Text13", 'X', "3", "1", nullptr, nullptr, "Text14"},
    // Text14 Ein: below 1E-10 leaves as 0.001; empty leave: kind B; Enter on
    // an empty box takes the Ein of the present Eopp.
    {false, "Text14", 'S', "0.00000000001", "0.001", nullptr, nullptr, nullptr},
    {false, "Text14", 'S', "0.0000000001", "1E-10", nullptr, nullptr, nullptr},
    {false, "Text14", 'S', "", "", CIFRA_ES, DATOS_ES, "Text13"},
    {false, "Text14", 'E', "", "0.3535", nullptr, nullptr, "Text13"},
    {false, "Text14", 'X', "0.2", "0.2", nullptr, nullptr, "Text14"},
    // Text16 Es: Enter raises values below 0.001 to 21; empty: kind B, stays.
    {false, "Text16", 'E', "0", "21", nullptr, nullptr, "Text2"},
    {false, "Text16", 'E', "", "", CIFRA_ES, DATOS_ES, "Text16"},
    // (back in the box, its focus proposes ERes + ERL + Eopp + 1 again)
    {false, "Text16", 'S', "", "3", CIFRA_ES, DATOS_ES, "Text16"},
    {true, "Text16", 'S', "", "3", B_EN, DATOS_EN, "Text16"},
    {false, "Text16", 'X', "30", "25", nullptr, nullptr, "Text2"},
    // Text2 Beta: below 0.001 leaves as 80; Esc 80.
    {false, "Text2", 'S', "0", "80", nullptr, nullptr, nullptr},
    {false, "Text2", 'S', "0.001", "0.001", nullptr, nullptr, nullptr},
    {false, "Text2", 'S', "", "80", nullptr, nullptr, nullptr},
    {false, "Text2", 'E', "", "", CIFRA_ES, DATOS_ES, "Text2"},
    {false, "Text2", 'X', "120", "80", nullptr, nullptr, "Text6"},
    // Text5 Ec(max): Enter raises values below 1 to 25 and returns to Es.
    {false, "Text5", 'E', "0.5", "25", nullptr, nullptr, "Text16"},
    {false, "Text5", 'E', "1", "1", nullptr, nullptr, "Text16"},
    {false, "Text5", 'X', "7", "7", nullptr, nullptr, "Text5"},
    // Text6 Ic(max): Enter raises values below 10 to 100; left empty with
    // Ec(max) locked: the message, and the focus stays.
    {false, "Text6", 'E', "9", "100", nullptr, nullptr, "Text7"},
    {false, "Text6", 'E', "10", "10", nullptr, nullptr, "Text7"},
    {false, "Text6", 'E', "", "100", nullptr, nullptr, "Text7"},
    {false, "Text6", 'S', "", "", CIFRA_ES, DATOS_ES, "Text6", "Text5"},
    {false, "Text6", 'X', "50", "100", nullptr, nullptr, "Text7"},
    // Text7 Vbe: 0.2 to 0.7, otherwise 0.6.
    {false, "Text7", 'S', "0.19", "0.6", nullptr, nullptr, nullptr},
    {false, "Text7", 'S', "0.2", "0.2", nullptr, nullptr, nullptr},
    {false, "Text7", 'S', "0.7", "0.7", nullptr, nullptr, nullptr},
    {false, "Text7", 'S', "0.71", "0.6", nullptr, nullptr, nullptr},
    {false, "Text7", 'S', "", "0.6", nullptr, nullptr, nullptr},
    {true, "Text7", 'E', "", "", CIFRA_EN, DATOS_EN, "Text7"},
    {false, "Text7", 'X', "0.2", "0.6", nullptr, nullptr, "Text18"},
    // Text18 Rb2: below 0.001 leaves as 12; empty Enter: kind B; no Esc.
    {false, "Text18", 'S', "0", "12", nullptr, nullptr, nullptr},
    {false, "Text18", 'S', "0.001", "0.001", TODO, nullptr, nullptr},
    {false, "Text18", 'S', "", "12", nullptr, nullptr, nullptr},
    {false, "Text18", 'E', "", "", CIFRA_ES, DATOS_ES, "Text18"},
    {false, "Text18", 'X', "22", "22", nullptr, nullptr, "Text18"},
    // Text19 Rb1: below 0.001 gives 120, on Enter and on leaving.
    {false, "Text19", 'S', "0", "120", TODO, nullptr, nullptr},
    {false, "Text19", 'S', "", "120", TODO, nullptr, nullptr},
    {false, "Text19", 'S', "0.001", "0.001", TODO, nullptr, nullptr},
    {false, "Text19", 'X', "47", "47", nullptr, nullptr, "Text19"},
};

class Cajas : public prueba::ConForm2, public ::testing::WithParamInterface<Fila> {
protected:
    QLineEdit* caja(const char* n) const { return f->findChild<QLineEdit*>(QString::fromLatin1(n)); }

    // A base-polarised design with every box holding a usable value and
    // every box open, so that each row meets only its own box's rules.
    void preparar() {
        f->ponerVariante(::form2::Variante{});  // no offer and nothing pressed: base-polarised
        const struct {
            const char* caja;
            const char* texto;
        } valores[] = {{"Text1", "10"}, {"Text3", "60"},  {"Text4", "2.5"}, {"Text8", "1"},   {"Text15", "1000"},
                       {"Text9", "10"}, {"Text10", "10"}, {"Text11", "5"},  {"Text17", "4.7"}, {"Text12", "20"},
                       {"Text13", "1"}, {"Text14", "0.1"}, {"Text16", "12"}, {"Text2", "80"},  {"Text5", "25"},
                       {"Text6", "100"}, {"Text7", "0.6"}, {"Text18", "10"}, {"Text19", "60"}};
        for (const auto& v : valores) caja(v.caja)->setText(QString::fromLatin1(v.texto));
        for (QLineEdit* c : f->findChildren<QLineEdit*>()) c->setEnabled(true);
        f->valores().ERes = 1.0;
        f->valores().RL = 10000.0;
    }
};

TEST_P(Cajas, LimitsMessagesAndFocus) {
    const Fila& r = GetParam();
    plat::IdiomaIngles = r.ingles;
    preparar();
    QLineEdit* c = caja(r.caja);
    ASSERT_NE(c, nullptr);
    if (c == f->Text21) c->show();
    QLineEdit* destino = c == f->Text17 ? f->Text10 : c == f->Text16 ? f->Text2 : f->Text17;
    clic(c);
    ASSERT_EQ(nombre(foco()), nombre(c));
    if (r.apagada) caja(r.apagada)->setEnabled(false);
    escribir(c, QString::fromUtf8(r.tecleado));
    const size_t antes = guion->mensajes.size();
    guion->respuestas = {plat::vbOK, plat::vbOK, plat::vbOK};
    switch (r.accion) {
    case 'S': clic(destino); break;
    case 'E': enter(c); break;
    case 'X': esc(c); break;
    }
    EXPECT_EQ(c->text().toStdString(), r.queda);
    if (!r.mensaje) {
        EXPECT_EQ(guion->mensajes.size(), antes) << textosMensajes().join(" | ").toStdString();
    } else if (QString::fromUtf8(r.mensaje) != TODO) {
        ASSERT_EQ(guion->mensajes.size(), antes + 1) << textosMensajes().join(" | ").toStdString();
        EXPECT_EQ(ultimoMensaje().texto.toStdString(), r.mensaje);
        EXPECT_EQ(ultimoMensaje().titulo.toStdString(), r.titulo);
    }
    if (r.foco) {
        EXPECT_EQ(nombre(foco()), r.foco);
    }
    EXPECT_TRUE(f->modificado());
}

INSTANTIATE_TEST_SUITE_P(CadaCaja, Cajas, ::testing::ValuesIn(kFilas));

} // namespace
