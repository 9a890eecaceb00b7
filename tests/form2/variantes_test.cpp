// One complete design in each circuit variant, typed through the real window
// to its end and saved: the file's 31 lines are compared line by line.
#include "form2/archivos_variantes.h"
#include "form2/conducir.h"
#include "platform/ansi.h"

#include <QTemporaryDir>
#include <QTest>

using disenos::Form2;

namespace {

class Variantes : public prueba::ConForm2 {
protected:
    QTemporaryDir dir;

    // Saves the design through the save dialog and returns the file's lines.
    QStringList guardar(const QString& nombre) {
        const QString ruta = dir.filePath(nombre);
        guion->archivos.push_back(ruta);
        EXPECT_TRUE(f->CDL_GuardarDatos());
        EXPECT_TRUE(f->Guardar());
        const auto texto = plat::leerArchivoAnsi(ruta);
        EXPECT_TRUE(texto.has_value());
        EXPECT_TRUE(texto->endsWith("\r\n\r\n"));
        QStringList l = texto->split(QStringLiteral("\r\n"));
        l.removeLast();  // after the last CR LF
        return l;
    }
    static void comparar(const QStringList& hay, const QStringList& esperado) {
        ASSERT_EQ(hay.size(), 31);
        ASSERT_EQ(esperado.size(), 31);
        for (int i = 0; i < 31; ++i)
            EXPECT_EQ(hay[i].toStdString(), esperado[i].toStdString()) << "line " << i + 1;
    }
};

TEST_F(Variantes, BasePolarisedDesignToThePreset) {
    disenoBase();
    paso(f->Text19, "60");
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_FALSE(f->HayCapacitorDesacople());
    comparar(guardar("base.RPC"), prueba::archivoForm2Base());
    // The design stays open in this variant: the preset box keeps its value.
    EXPECT_TRUE(plat::Enabled(f->Text19));
    EXPECT_FALSE(f->modificado());
}

TEST_F(Variantes, EmitterPolarisedDesignToItsEnd) {
    guion->respuestas = {plat::vbOK};
    clic(f->Picture11);
    EXPECT_EQ(nombre(foco()), "Text1");
    EXPECT_EQ(f->Text11->text(), "55");
    paso(f->Text1, "10");
    EXPECT_TRUE(f->EsPolarizadoPorEmisor());
    EXPECT_TRUE(f->EsEmisorDesacoplado());
    paso(f->Text3, "60");
    paso(f->Text4, "2.5");
    paso(f->Text8, "1");
    // The negative supply comes before the emitter resistor.
    paso(f->Text21, "12");
    EXPECT_EQ(f->res->text(), "12000 ohms");
    EXPECT_EQ(f->statu17->text(), " R'e =25     ohms");
    paso(f->Text15, "12000");
    EXPECT_EQ(f->Text8->text(), "1");
    paso(f->Text9, "10");
    paso(f->Text10, "10");
    paso(f->Text11, "55");
    // The gain is set against r'e: Rlac = 55 x 25 ohms, RL = 1.5942 k.
    EXPECT_EQ(f->statu18->text(), " (Rlac)=           1375  ohms");
    EXPECT_EQ(f->Text17->text(), "1.59420289855072");
    paso(f->Text17, "1.5");
    paso(f->Text12, "20");
    paso(f->Text13, "1");
    EXPECT_EQ(f->Text16->text(), "4.5");  // ERes 1 + ERL 1.5 + Eopp 1 + 1
    paso(f->Text16, "10");
    EXPECT_TRUE(f->Label19->isHidden());
    paso(f->Text2, "80");
    paso(f->Text6, "100");
    paso(f->Text7, "0.6");
    paso(f->Text18, "10");
    EXPECT_FALSE(f->Label20->isHidden());  // no Rb1 in this variant
    EXPECT_EQ(f->Text19->text(), "0");
    paso(f->Text19, "");
    // The end of the design: the preset box is emptied and locked, the
    // negative supply box shows the bias voltage, the focus rests on a button.
    EXPECT_EQ(nombre(foco()), "Picture4");
    EXPECT_FALSE(plat::Enabled(f->Text19));
    EXPECT_FALSE(plat::Enabled(f->Text2));
    EXPECT_FALSE(plat::Enabled(f->Picture2));
    EXPECT_EQ(f->statu31->text(), " Zin= 1666  ohms");
    EXPECT_EQ(f->STA70->text(), " No se puede  realizar Bootstrapping \n Salvo indicacion, capacitores en microfaradios");
    ASSERT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(guion->mensajes[1].texto, "Es conveniente que Rb2 no sea menor a Res...");
    comparar(guardar("emisor.RPC"), prueba::archivoForm2Emisor());
}

TEST_F(Variantes, BypassedDesignToThePreset) {
    primeraDesacoplada();
    ASSERT_TRUE(f->EsEmisorDesacoplado());
    ASSERT_FALSE(f->EsPolarizadoPorEmisor());
    paso(f->Text3, "60");
    paso(f->Text4, "2.5");
    paso(f->Text8, "1");
    paso(f->Text15, "1000");
    paso(f->Text9, "10");
    paso(f->Text10, "10");
    paso(f->Text11, "100");
    // Rlac = Vg x r'e = 2500 ohms against RLw 10 k gives RL 3.3333 k.
    EXPECT_EQ(f->Text17->text(), "3.33333333333333");
    paso(f->Text17, "3.3");
    paso(f->Text12, "20");
    EXPECT_EQ(f->Text11->text(), "99.2481");
    paso(f->Text13, "1");
    paso(f->Text16, "12");
    paso(f->Text2, "80");
    paso(f->Text6, "100");
    paso(f->Text7, "0.6");
    paso(f->Text18, "10");
    // X = Beta x r'e = 2 k: Rin 1.6667 k, Rb1 10.8333 k, Zin (Rb1 || Rb2) || X = 1.4444 k.
    EXPECT_EQ(f->statu23->text(), "B x Res=2 K\nRin=1 K");
    EXPECT_EQ(f->statu24->text(), " Preset  Rb1= 10.8333 K  Coloque valor comercial...");
    EXPECT_EQ(f->statu31->text(), " Zin= 1444  ohms");
    paso(f->Text19, "60");
    // Accepting the preset shows the emitter capacitor and withdraws the
    // bypass button; the focus stays for the preset.
    EXPECT_EQ(f->Text20->text(), "318 microF");
    EXPECT_FALSE(plat::Visible(f->Picture1));
    EXPECT_EQ(nombre(foco()), "Text19");
    EXPECT_TRUE(guion->mensajes.empty());
    comparar(guardar("desac.RPC"), prueba::archivoForm2Desacoplado());
}

} // namespace
