// The main window's caption is the program's own: a maximised child shows
// its title beside it in the title bar, but the exit questions and the
// side panel's captions never carry it.
#include "apoyo.h"
#include "shell/presentacion.h"
#include "support/titulos.h"

#include <QMdiArea>

using namespace prueba_shell;
using plat::IdiomaIngles;
using shell::MDIForm1;

namespace {

class Titulo : public ConPrincipal {
protected:
    void SetUp() override {
        ConPrincipal::SetUp();
        registrarDisenador(QStringLiteral("Form2"));
        registrarFalsa(QStringLiteral("Form16"), [] { return new QWidget; });
        m->MDIForm_Load();
        prueba::mostrarYEsperar(m);
    }
    // Asks both exit questions, answering No, and gives their titles.
    QStringList titulosDeSalida() {
        guion->mensajes.clear();
        guion->respuestas = {plat::vbNo, plat::vbNo};
        m->close();
        m->pulsar(QStringLiteral("mnuSalir2"));
        QStringList t;
        for (const auto& msj : guion->mensajes) t << msj.titulo;
        return t;
    }
};

TEST_F(Titulo, ConUnaHijaMaximizadaLasPreguntasDeSalidaLlevanElProverbioSolo) {
    for (bool ingles : {false, true}) {
        IdiomaIngles = ingles;
        const QString proverbio = ingles ? "Who doesn't know how to give, doesn't know how to live... "
                                         : " El que no sabe dar, no sabe vivir...";
        QWidget* d = m->NuevoCircuito(QStringLiteral("once"));
        ASSERT_NE(d, nullptr);
        MDIForm1::marcoDe(d)->showMaximized();
        m->MDIForm_Activate();
        // The title bar names the maximised child too.
        EXPECT_EQ(m->windowTitle(), proverbio + " - [" + d->windowTitle() + "]");
        EXPECT_EQ(m->Caption(), proverbio);
        EXPECT_EQ(titulosDeSalida(), QStringList({proverbio, proverbio}));
        EXPECT_EQ(finesPrograma, 0);

        // A strip button's introduction titles the window with its circuit alone.
        for (int i : {0, 3, 11}) {
            shell::PresentarCircuito(i);
            const QString circuito = shell::introduccion(i).titulo();
            EXPECT_EQ(m->Caption(), circuito);
            EXPECT_EQ(m->windowTitle(), circuito + " - [" + d->windowTitle() + "]");
            EXPECT_EQ(titulosDeSalida(), QStringList({circuito, circuito}));
        }
        // Restoring the child leaves the program's caption in the title bar.
        MDIForm1::marcoDe(d)->showNormal();
        EXPECT_EQ(m->windowTitle(), m->Caption());
        MDIForm1::Descargar(d);
        vaciarBorrados();
    }
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

TEST_F(Titulo, LasPreguntasDeSalidaMuestranEnteroCadaTituloDeLaVentana) {
    // The exit questions carry the main window's caption: every proverb and
    // circuit title the strip, the gallery and start-up put there shows whole
    // in the box's title bar, in both languages.
    for (bool ingles : {false, true}) {
        IdiomaIngles = ingles;
        m->aplicarCaptions();
        QStringList captions = {m->Caption(), QStringLiteral("   Velmora"), QStringLiteral("Editor de Texto")};
        for (int i = 0; i < 12; ++i)
            captions << shell::introduccion(i).titulo() << shell::descripcionGaleria(i).titulo();
        for (int c : {0, 1}) captions << shell::descripcionDesacoplo(c).titulo();
        for (const QString& caption : captions) {
            SCOPED_TRACE(caption.toStdString());
            m->ponerCaption(caption);
            const QStringList titulos = titulosDeSalida();
            EXPECT_EQ(titulos, QStringList({caption, caption}));
            for (const auto& msj : guion->mensajes)
                EXPECT_EQ(prueba::cajaCortaSuTitulo(msj.texto, msj.estilo, msj.titulo), "");
        }
    }
    EXPECT_EQ(finesPrograma, 0);
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

} // namespace
