// The stabilised voltage-feedback design file: the 32 values and the empty
// line of the worked design, byte for byte; reopening it; a simple
// voltage-feedback design under the shared English extension; and the
// windows no design of the student's depends on.
#include "apoyo.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "shell/registro.h"
#include "windows/form7.h"

#include <QFile>
#include <QStringList>
#include <QPointer>
#include <QTemporaryDir>

using disenos::Form18;
using prueba18::Ventana18;

namespace {

using prueba::bytes;

class Documento18 : public Ventana18 {};

const char* const kEjemplo[] = {
    "S/uso", "100", "S/uso", "S/uso", "20", "100", "0.6", "1", "4", "16.6", "100", "20", "2.5", "0.0088", "1", "15",
    "6.8", "10", "120", "Eres                (Volts)", "RL (Kohm)", "Es(volts)=", "Zin= 751.7401 ohms",
    "ERl= 6.8 Volt", "Eq= 8.3333 Volt", "RLw = \n4 K", "Rg del Generador (kohms)", "0.0004A", "Rb2(Kohm)=",
    ("Haga Click sobre el boton superior para hacer Bootstrapping ó ingrese la resistencia interna del generador "
     "(Rint) en KOhms..."),
    "Cin= 105.9114 mF", "Cco= 19.9045 mF",
};

TEST_F(Documento18, WorkedDesignSavedLineByLineAndReopened) {
    hastaGenerador();
    poner("1");
    QByteArray esperado;
    for (const char* v : kEjemplo) esperado += plat::aAnsi(QString::fromUtf8(v)) + "\r\n";
    esperado += "\r\n";
    const QString r = rutaTemporal("estable.RTE");
    f->setNombreArchivo(r);
    ASSERT_TRUE(f->Guardar());
    EXPECT_EQ(bytes(r), esperado);
    EXPECT_EQ(plat::partirLineas(plat::desdeAnsi(bytes(r))).size(), 33);
    EXPECT_FALSE(f->modificado());

    Form18* g = abrirArchivo(r);
    EXPECT_TRUE(guion->mensajes.empty()) << ultimoMensaje();
    EXPECT_EQ(g->windowTitle(), "estable");
    // The same lines come back, the instruction line as it was saved.
    const QStringList leidas = g->Datos().split("\r\n"), escritas = f->Datos().split("\r\n");
    ASSERT_EQ(leidas.size(), escritas.size());
    for (int i = 0; i < leidas.size(); ++i) EXPECT_EQ(leidas[i], escritas[i]) << "line " << i + 1;
    EXPECT_EQ(g->Label24->text(), "RLw = \n4 K");  // the inner line feed comes back
    for (QLineEdit* c : {g->Text2, g->Text15, g->Text16, g->Text17, g->Text18, g->Text19}) {
        EXPECT_FALSE(plat::Enabled(c)) << c->objectName().toStdString();
        EXPECT_TRUE(plat::Visible(c)) << c->objectName().toStdString();
    }
    EXPECT_FALSE(plat::Visible(g->Label22));
    EXPECT_FALSE(plat::Visible(g->Label23));
    EXPECT_TRUE(g->Label33->text().startsWith("Haga Click sobre el boton superior para hacer Bootstrapping"));
    EXPECT_TRUE(plat::Visible(g->Label33));
    EXPECT_TRUE(g->preset());
    EXPECT_FALSE(g->modificado());
    EXPECT_EQ(g->NombreArchivo(), r);
}

TEST_F(Documento18, FilterAndLinesOfBothLanguages) {
    EXPECT_EQ(f->MiFiltro(), QString::fromUtf8("Realimentado por Tensión Estable(*.RTE)|*.RTE"));
    plat::IdiomaIngles = true;
    EXPECT_EQ(f->MiFiltro(), "Feedback Voltage Stable(*.FVS)|*.FVS");
    EXPECT_EQ(f->lineasDeArchivo(), 32);
}

// A simple voltage-feedback design (30 values) under "FVS": one warning;
// OK reads it by position and leaves the design unnamed; Cancel closes.
TEST_F(Documento18, SimpleDesignUnderTheSharedExtensionAsksFirst) {
    plat::IdiomaIngles = true;
    QString texto;
    for (int i = 1; i <= 30; ++i) texto += QString::number(i) + "\r\n";
    texto += "\r\n";
    const QString r = rutaTemporal("simple.FVS");
    ASSERT_TRUE(plat::escribirArchivoAnsi(r, texto));

    guion->respuestas = {plat::vbOK};
    Form18* g = abrirArchivo(r);
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(guion->mensajes[0].texto.contains("holds 30 value lines")) << ultimoMensaje();
    EXPECT_TRUE(guion->mensajes[0].texto.contains("holds 32:")) << ultimoMensaje();
    EXPECT_EQ(guion->mensajes[0].estilo, plat::vbOKCancel + plat::vbExclamation);
    EXPECT_EQ(g->Text19->text(), "19");
    EXPECT_EQ(g->Label22->text(), "24");
    EXPECT_EQ(g->statu32->text(), "");     // the closing empty line, read as a value
    EXPECT_EQ(g->statu33->text(), "Cco");  // the reading stopped at the file's end
    EXPECT_FALSE(g->preset());
    EXPECT_TRUE(g->NombreArchivo().isEmpty());
    EXPECT_TRUE(g->modificado());

    guion->mensajes.clear();
    guion->respuestas = {plat::vbCancel};
    QPointer<Form18> h = abrirArchivo(r);
    borrar();
    EXPECT_FALSE(h);
    EXPECT_EQ(guion->mensajes.size(), 1u);  // no save question
}

// The introduction's "Estable" page loads a stabilised designer without
// showing it; it closes without a question, and closing one designer
// closes no other.
TEST_F(Documento18, NoPhantomWindows) {
    auto* intro = plat::Predeterminada<ventanas::Form7>::obtener();
    intro->Command3_Click();
    QPointer<QWidget> oculta = shell::ventanaPredeterminadaSiExiste("Form18");
    ASSERT_TRUE(oculta);
    EXPECT_TRUE(oculta->isHidden());
    QPointer<Form18> otra = nuevaVentana();
    f->setModificado(false);
    f->setNombreArchivo(rutaTemporal("x.RTE"));
    EXPECT_TRUE(f->subventana()->close());
    borrar();
    EXPECT_TRUE(otra);
    EXPECT_TRUE(oculta);
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_TRUE(oculta->close());
    borrar();
    EXPECT_TRUE(guion->mensajes.empty());
    // The background click hides the English editor only when it exists.
    otra->Form_Click();
    EXPECT_EQ(shell::ventanaPredeterminadaSiExiste("frmEdito3"), nullptr);
}

} // namespace
