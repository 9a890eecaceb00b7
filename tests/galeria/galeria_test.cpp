// The button strip, the gallery and the side panel's presentations.
#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/revision.h"
#include "shell/documento.h"
#include "shell/galeria.h"
#include "shell/mdiform1.h"
#include "shell/presentacion.h"
#include "shell/registro.h"
#include "shell/tira.h"
#include "support/galeria.h"
#include "support/prueba.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

using shell::Form16;
using shell::MDIForm1;

// Each test starts from the main frame loaded, shown and activated, with the button strip built on
// Picture14, the side panel decorated and the default gallery shown. The events are processed
// before the first check. The gallery's lock file is put inside the run's temporary folder, so a
// lock held at any other path does not produce the other-copy warning that
// AvisoDeOtraCopiaEnMarcha checks for.
class Galeria : public prueba::ConGuion {
protected:
    // The main frame is a single instance shared by all tests; the strip and the gallery are
    // rebuilt or fetched in each SetUp. `dir` owns the lock files and is removed with the fixture.
    MDIForm1* m = nullptr;
    shell::Tira* tira = nullptr;
    Form16* g = nullptr;
    QTemporaryDir dir;

    void SetUp() override {
        prueba::ConGuion::SetUp();
        // The lock path must be set before the gallery is fetched below, since showing a Form16 is
        // what checks the lock.
        Form16::usarCandado(dir.filePath("velmora.lock"));
        m = MDIForm1::instancia();
        m->MDIForm_Load();
        m->resize(1200, 800);
        m->show();
        m->MDIForm_Activate();
        m->Picture14->show();
        // The strip is built only after Picture14 is shown, because the strip's buttons and frames
        // live on that picture.
        tira = shell::construirTira(m);
        shell::decorarPanel(m);
        g = plat::Predeterminada<Form16>::obtener();
        g->show();
        // Lets pending show, resize and layout events run, so visibility and geometry checks see
        // the settled windows.
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        prueba::ConGuion::TearDown();
        // Let go of the run's lock while its folder still exists.
        Form16::usarCandado(dir.filePath("velmora.lock"));
    }
};

// One row per strip button. `picture` is the number of the main frame's Picture that alone must be
// visible after the hover. The titles and text openings are the expected Spanish main title,
// English gallery title, Spanish description start and Spanish proverb start.
struct CasoTira {
    int indice;
    int picture;
    const char* tituloEs;
    const char* tituloGaleriaEn;
    const char* empiezaEs;
    const char* proverbioEs;  // nullptr: proverb hidden
};

// The picture numbers do not follow the button order. For example, button 8 (class B) shows
// Picture1 and button 0 shows Picture3.
const CasoTira kTira[] = {
    {0, 3, " Amplificador Diferencial Simple", " Long Tail Pairs Simple",
     "En este programa podremos realizar mediciones de señal de salida, de fase y de",
     "Si Ud. comprendió, es que ya sabia, el profesor tan solo le ayudó a encontrar el camino..."},
    {1, 7, "Amplificador Diferencial Compuesto", "Long Tail Pairs Compound",
     "Cuando en las especificaciones del circuito figura: ", "Si tu mâscara es celeste"},
    {2, 5, " Circuito con Base Común", " Common Base",
     " El primer circuito está polarizado p/base y su Base esta 'a masa ' para la",
     "Empiece, empiece... el tiempo pasa y nada ni nadie lo esperará"},
    {3, 6, " Fuente de Corriente Constante", " DC Current Source",
     " Fuente de Corriente Constante ó también denominado ' Resistor de Emisor Activo", nullptr},
    {4, 8, " Inversor de Fase", " Paraphase", " La característica de este circuito es la de entregar dos señales de salida,",
     "La solución a los problemas ecológicos es la desaparición de la especie que los causa..."},
    {5, 10, " Colector Común", " Common Collector", "En este circuito la ganancia de tensión es unitaria ", nullptr},
    {6, 11, " Potencia en Clase A mejorada...", "Power Amplifier. (Class A - Darlington)",
     " Este Amplificador en Clase A, seguidor por emisor, consta solo de tres",
     "Peces en el agua, hombres en el aire, mujeres descalzas en la tierra..."},
    {7, 9, " Amplificador Clase A Simple ", " Power Amplifier Class A Simple ",
     " Este Amplificador en Clase A, seguidor por emisor, consta solo de dos",
     "Es muy positivo realizar todo tipo de actividad, si le entregamos poco tiempo a cada una de ellas..."},
    {8, 1, " Amplificador Clase B ", " Power Amplifier Class B ",
     " En este diseño la etapa excitadora (driver) suministra la misma tensión de",
     "Si el conocimiento va acompañado de solidaridad, este da razón de ser a nuestra especie... "},
    {9, 4, " Clase B mejorado...", " Power Amplifier Class B Darlington.", " La disposición circuital de los transistores :",
     "Amantes...sin tiempo, preguntas ni condiciones"},
    {10, 12, " Emisor Común Realimentado por Corriente    (clase A)", "Common Emmiter (class A, feedback for current)",
     "El criterio de esta practica es mantener la tensión de Emisor (ERes) calculada",
     "Silencio, silencio.., quizas así me puedas escuchar."},
    {11, 13, " Emisor Común Realimentado por Tensión    (clase A)", "Common Emmiter (class A, feedback for Voltage)",
     "En este präctico realizaremos dos diseños:", "Si no sabes hablar, ni sabes hacer,.. excelente carne de cañon!"},
};

// Checks that, of Pictures 1, 3 to 13, 15 and 16, exactly Picture n is visible; `caso` only labels
// the failure. Picture2 and Picture14 are left out: the tests check Picture2 on its own beside the
// panel, and Picture14 holds the strip.
void esperarSoloPicture(MDIForm1* m, int n, const char* caso) {
    for (int k : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
        EXPECT_EQ(plat::Visible(m->picture(k)), k == n) << caso << " Picture" << k;
}

// For each button, the Spanish pass checks the main title, the description, the one visible
// picture, the panel, the proverb and the frames. The English pass checks only the gallery's
// title. Finally the compound pair's proverb layout is checked.
TEST_F(Galeria, PasarSobreCadaBotonDeLaTiraPresentaSuCircuito) {
    for (const auto& c : kTira) {
        SCOPED_TRACE(c.indice);
        // Reset on every pass because the English hover at the end of the previous pass leaves
        // IdiomaIngles true.
        plat::IdiomaIngles = false;
        // The real cursor is placed over the button first. The handler is then called directly
        // with its four trailing arguments all 0.
        QTest::mouseMove(tira->imgButton.at(c.indice), QPoint(5, 5));
        tira->imgButton_MouseMove(c.indice, 0, 0, 0, 0);
        EXPECT_EQ(m->windowTitle(), QString::fromUtf8(c.tituloEs));
        EXPECT_TRUE(m->Label1->text().startsWith(QString::fromUtf8(c.empiezaEs)));
        // The description may start with the given text but must not end in a line feed.
        EXPECT_FALSE(m->Label1->text().endsWith('\n'));
        esperarSoloPicture(m, c.picture, "strip");
        EXPECT_TRUE(plat::Visible(m->SSPanel1));
        EXPECT_TRUE(plat::Visible(m->Picture2));
        if (c.proverbioEs) {
            EXPECT_TRUE(plat::Visible(m->Label21));
            EXPECT_TRUE(m->Label21->text().startsWith(QString::fromUtf8(c.proverbioEs)));
        } else {
            EXPECT_FALSE(plat::Visible(m->Label21));
        }
        // Exactly the hovered frame is drawn, in the highlight colour.
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(tira->Shape1[static_cast<size_t>(k)]->transparente, k != c.indice) << "frame " << k;
        EXPECT_EQ(tira->Shape1[static_cast<size_t>(c.indice)]->color, shell::colorResalte());
        plat::IdiomaIngles = true;
        tira->imgButton_MouseMove(c.indice, 0, 0, 0, 0);
        // Only the gallery's title is compared in English; the main title is not checked in this
        // language.
        EXPECT_EQ(g->windowTitle(), QString::fromUtf8(c.tituloGaleriaEn));
    }
    // The compound pair's proverb has the signature line of 14 blanks.
    plat::IdiomaIngles = false;
    tira->imgButton_MouseMove(1, 0, 0, 0, 0);
    const QStringList lineas = m->Label21->text().split('\n');
    ASSERT_EQ(lineas.size(), 2);
    // The signature line has exactly 14 leading blanks: position 14 must hold a non-blank
    // character.
    EXPECT_TRUE(lineas[1].startsWith(QString(14, ' ')));
    EXPECT_NE(lineas[1].at(14), QChar(' '));
}

// Button 13 and Image29 are not circuits. They hide the side panel and name their action in
// Label6, while moving over Picture14 (the strip's ground) hides that label.
TEST_F(Galeria, TiraLanzadorLetraYFondo) {
    // Hovering button 3 first shows that button 13 hides the panel a circuit had opened.
    tira->imgButton_MouseMove(3, 0, 0, 0, 0);
    tira->imgButton_MouseMove(13, 0, 0, 0, 0);
    EXPECT_FALSE(plat::Visible(m->SSPanel1));
    EXPECT_TRUE(plat::Visible(tira->Label6));
    EXPECT_EQ(tira->Label6->text(), "Importar");
    EXPECT_FALSE(tira->Shape1[13]->transparente);
    // Frame 13 lies next to the lettered button, not around button 13.
    EXPECT_EQ(tira->Shape1[13]->x(), plat::px(4380));
    tira->Image29_MouseMove();
    EXPECT_EQ(tira->Label6->text(), "Editor");
    tira->Picture14_MouseMove();
    EXPECT_FALSE(plat::Visible(tira->Label6));
    // Lettered button: the empty panel, no frame drawn.
    tira->imgButton_MouseMove(10, 0, 0, 0, 0);
    tira->lblButton_MouseMove();
    EXPECT_TRUE(plat::Visible(m->SSPanel1));
    for (int k = 1; k <= 13; ++k) EXPECT_FALSE(plat::Visible(m->picture(k))) << k;
    for (int k = 0; k <= 12; ++k) EXPECT_TRUE(tira->Shape1[static_cast<size_t>(k)]->transparente) << k;
    // Press and release: the pressed look and the frame.
    tira->imgButton_MouseDown(4);
    // While pressed, the button shows its border and its frame is hidden; releasing reverses both.
    EXPECT_TRUE(tira->imgButton.at(4)->borde());
    EXPECT_TRUE(tira->Shape1[4]->isHidden());
    tira->imgButton_MouseUp(4);
    EXPECT_FALSE(tira->imgButton.at(4)->borde());
    EXPECT_FALSE(tira->Shape1[4]->isHidden());
    // Re-layout lines buttons and frames up.
    EXPECT_NE(tira->imgButton.at(1)->x(), tira->Shape1[1]->x());
    tira->lblButton_Click();
    for (int k = 0; k <= 11; ++k)
        EXPECT_EQ(tira->imgButton.at(k)->x(), tira->Shape1[static_cast<size_t>(k)]->x()) << k;
    EXPECT_EQ(tira->imgButton.at(1)->x(), plat::px(390));
    // A click on a circuit whose designer is not built does nothing.
    if (!shell::hayVentana("Form11")) {
        tira->imgButton_Click(9);
        EXPECT_TRUE(m->mdi()->subWindowList().isEmpty());
    }
}

// The proverb label's mouse move reveals the hovered circuit's saying in a column label. For the
// voltage-feedback stage, it turns the description and proverb into the poem. The panel's own
// surface hides everything.
TEST_F(Galeria, ElProverbioRevelaDichosYElPoema) {
    // No saying stands in the column, empty, before the proverb reveals it.
    tira->imgButton_MouseMove(9, 0, 0, 0, 0);
    // Button 9 is hovered first so the check covers a proverb that has not been revealed yet:
    // Label24 to Label26 stay hidden.
    for (QLabel* l : {m->Label24, m->Label25, m->Label26}) EXPECT_FALSE(plat::Visible(l)) << l->objectName().toStdString();
    tira->imgButton_MouseMove(4, 0, 0, 0, 0);  // phase splitter
    shell::Label21_MouseMove();
    EXPECT_TRUE(plat::Visible(m->Label24));
    // Label24 gets button 4's proverb, the same text as row 4 of kTira.
    EXPECT_EQ(m->Label24->text(), QString::fromUtf8("Peces en el agua, hombres en el aire, mujeres descalzas en la tierra..."));
    // The saying stays across another introduction.
    tira->imgButton_MouseMove(2, 0, 0, 0, 0);
    EXPECT_TRUE(plat::Visible(m->Label24));
    // The voltage-feedback stage shows the poem.
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        tira->imgButton_MouseMove(11, 0, 0, 0, 0);
        shell::Label21_MouseMove();
        const QStringList verso = m->Label1->text().split('\n');
        // Spanish gives 26 verse lines and 3 closing lines, the last indented by 20 blanks;
        // English gives 25, 4 and 14.
        EXPECT_EQ(verso.size(), ingles ? 25 : 26);
        EXPECT_EQ(verso.first(), ingles ? QString("The sounds formed") : QString("Los sonidos formaron "));
        const QStringList cierre = m->Label21->text().split('\n');
        EXPECT_EQ(cierre.size(), ingles ? 4 : 3);
        EXPECT_EQ(cierre.first(), ingles ? QString(" I will begin to fight") : QString("por el sendero de mi destino,"));
        EXPECT_TRUE(cierre.last().startsWith(QString(ingles ? 14 : 20, ' ')));
        // The closing lines' label stands at its place (300 twips lower in
        // English), under the mouse; its lines below the verses: the poem
        // is read whole.
        EXPECT_EQ(m->Label21->y(), plat::px(ingles ? 3800 : 3500));
        // An empty list means no label on Picture2 clips its text, so the whole poem is readable.
        EXPECT_EQ(prueba::textosCortados(m->Picture2), std::vector<std::string>{});
    }
    // The panel's own surface hides it.
    shell::SSPanel1_MouseMove();
    EXPECT_FALSE(plat::Visible(m->SSPanel1));
    EXPECT_FALSE(plat::Visible(m->Picture2));
}

// Gallery buttons present the same circuits as the strip. The gallery's own title may be shorter
// than the main title, as with buttons 10 and 11, which drop "(clase A)".
TEST_F(Galeria, DescripcionesDeLaGaleria) {
    struct Caso {
        // `top`, `alto` and `ancho` are twips for Label21, which stands 20 twips from the left; a
        // `top` of -1 means the proverb is hidden. The line counts are Label1's lines in each
        // language.
        int indice, picture, top, alto, ancho;
        const char* tituloEs;
        const char* galeriaEs;
        int lineasEs, lineasEn;
    };
    const Caso casos[] = {
        {1, 7, 4600, 4000, 2000, "Amplificador Diferencial Compuesto", "Amplificador Diferencial Compuesto", 8, 6},
        {2, 5, -1, 0, 0, " Circuito con Base Común", " Circuito con Base Común", 3, 3},
        {6, 11, 3500, 4000, 2000, " Potencia en Clase A mejorada...", " Potencia en Clase A mejorada...", 2, 2},
        {8, 1, 4920, 3000, 2000, " Amplificador Clase B ", " Amplificador Clase B ", 3, 2},
        {10, 12, 3700, 2000, 2000, " Emisor Común Realimentado por Corriente  (clase A) ",
         " Emisor Común Realimentado por Corriente ", 2, 2},
        {11, 13, 4920, 3000, 2000, " Emisor Común Realimentado por tensión    (clase A)",
         " Emisor Común Realimentado por tensión   ", 5, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        plat::IdiomaIngles = false;
        g->imgButton_MouseMove(c.indice, 0, 0, 0, 0);
        EXPECT_EQ(m->windowTitle(), QString::fromUtf8(c.tituloEs));
        EXPECT_EQ(g->windowTitle(), QString::fromUtf8(c.galeriaEs));
        EXPECT_EQ(m->Label1->text().split('\n').size(), c.lineasEs);
        esperarSoloPicture(m, c.picture, "gallery");
        if (c.top >= 0) {
            EXPECT_TRUE(plat::Visible(m->Label21));
            EXPECT_EQ(m->Label21->geometry(), plat::rectTw(20, c.top, c.ancho, c.alto));
        } else {
            EXPECT_FALSE(plat::Visible(m->Label21));
        }
        // The hovered gallery frame is drawn; unlike the strip test, the other frames are not
        // checked here.
        EXPECT_FALSE(g->Shape1[static_cast<size_t>(c.indice)]->transparente);
        plat::IdiomaIngles = true;
        g->imgButton_MouseMove(c.indice, 0, 0, 0, 0);
        EXPECT_EQ(m->Label1->text().split('\n').size(), c.lineasEn);
    }
    // Class B's Spanish middle line.
    plat::IdiomaIngles = false;
    g->imgButton_MouseMove(8, 0, 0, 0, 0);
    EXPECT_EQ(m->Label1->text().split('\n').at(1),
              QString::fromUtf8(" Este es un seguidor emisor y el driver  un diseño de reglamentación por tensión."));
    // Lettered button: empty panel, program title.
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        g->lblButton_MouseMove();
        EXPECT_EQ(m->windowTitle(), "   Velmora");
        EXPECT_EQ(g->windowTitle(), ingles ? " All circuits..." : " Todos...");
        EXPECT_TRUE(plat::Visible(m->SSPanel1));
        EXPECT_FALSE(plat::Visible(m->Picture2));
        for (int k = 0; k <= 12; ++k) EXPECT_TRUE(g->Shape1[static_cast<size_t>(k)]->transparente) << k;
    }
    // Bypass pictures.
    plat::IdiomaIngles = false;
    // Image1 and image2 are the bypass pictures and show Pictures 15 and 16. Image29 names the
    // text editor in both windows' titles.
    g->Image1_MouseMove();
    EXPECT_EQ(m->windowTitle(), " Amplificador Clase A Totalmente Desacoplado ");
    EXPECT_TRUE(m->Label1->text().startsWith(
        QString::fromUtf8("Permite esta practica desacoplar el Emisor, pudiéndose observar el aumento en la ganancia (Vg)")));
    esperarSoloPicture(m, 15, "bypass");
    g->image2_MouseMove();
    EXPECT_EQ(g->windowTitle(), " Amplificador Clase A Parcial,emte Desacoplado ");
    esperarSoloPicture(m, 16, "bypass");
    g->Image29_MouseMove();
    EXPECT_EQ(g->windowTitle(), "Editor de Texto");
    EXPECT_EQ(m->windowTitle(), "Editor de Texto");
}

// With the main frame minimized, a new description changes the title and Label21's place.
// Picture11, shown for button 6 before minimizing, stays visible, and class B's Picture1 is not
// shown.
TEST_F(Galeria, DescripcionConLaVentanaMinimizadaSoloCambiaTextos) {
    g->imgButton_MouseMove(6, 0, 0, 0, 0);
    m->showMinimized();
    // Waits until the window system reports the frame minimized, because showMinimized may take
    // effect later.
    QTRY_VERIFY(m->isMinimized());
    g->imgButton_MouseMove(8, 0, 0, 0, 0);
    EXPECT_EQ(m->windowTitle(), " Amplificador Clase B ");
    EXPECT_TRUE(plat::Visible(m->Picture11));
    EXPECT_FALSE(plat::Visible(m->Picture1));
    EXPECT_EQ(m->Label21->geometry(), plat::rectTw(20, 4920, 2000, 3000));
}

// A designer that keeps a design and asks to save it when closed.
class DisenadorFalso : public QWidget, public shell::DocumentoCircuito {
public:
    // Counts saves across all instances, because a designer deleted when the program ends can no
    // longer be read.
    static inline int totalGuardados = 0;
    bool mod = true;
    int guardados = 0;
    QString nombre;
    bool cancelo = false;
    bool OperCancelo() const override { return cancelo; }
    void setOperCancelo(bool v) override { cancelo = v; }
    QString MiFiltro() const override { return "Circuito|*.RPC"; }
    bool modificado() const override { return mod; }
    void setModificado(bool v) override { mod = v; }
    void Abrir() override {}
    bool Guardar() override {
        ++guardados;
        ++totalGuardados;
        mod = false;
        return true;
    }
    QString Datos() const override { return "1\r\n"; }
    bool CDL_GuardarDatos() override {
        nombre = "/tmp/x.RPC";
        return true;
    }
    void CDL_AbrirDatos() override {}
    QString NombreArchivo() const override { return nombre; }
    void setNombreArchivo(const QString& s) override { nombre = s; }

protected:
    // Cancel refuses the close. Yes asks for a file name first when there is none, then saves. Any
    // other answer closes without saving.
    void closeEvent(QCloseEvent* e) override {
        if (!mod) return e->accept();
        const int r = plat::MsgBox("El presente archivo ha cambiado. ¿Desea guardar los cambios?", 67, "Velmora");
        if (r == plat::vbCancel) return e->ignore();
        if (r == plat::vbYes) {
            if (nombre.isEmpty()) CDL_GuardarDatos();
            Guardar();
        }
        e->accept();
    }
};

// Closing the gallery first asks whether to leave the program. On Yes, each open designer asks to
// save; a Cancel there keeps the program running. `respuestas` are the scripted answers in the
// order the questions come.
TEST_F(Galeria, CerrarLaGaleriaPreguntaALosDisenadores) {
    struct Caso {
        std::vector<int> respuestas;
        bool termina;
        int guardados;
    };
    const Caso casos[] = {
        {{plat::vbNo}, false, 0},                 // stays open, nobody asked
        {{plat::vbYes, plat::vbCancel}, false, 0}, // the designer's Cancel keeps the program running
        {{plat::vbYes, plat::vbYes}, true, 1},     // saved, then the end
        {{plat::vbYes, plat::vbNo}, true, 0},      // dropped, then the end
    };
    for (const auto& c : casos) {
        // The trace value is the answer count times 10 plus the last answer, which tells the four
        // cases apart.
        SCOPED_TRACE(c.respuestas.size() * 10 + c.respuestas.back());
        finesPrograma = 0;
        guion->mensajes.clear();
        // Settings are cleared so the checks at 978 and 979 see only what this close writes.
        prueba::ConGuion::borrarAjustes();
        const int guardadosAntes = DisenadorFalso::totalGuardados;
        QPointer<DisenadorFalso> d = new DisenadorFalso;
        m->mostrarHija(d);
        guion->respuestas.assign(c.respuestas.begin(), c.respuestas.end());
        g->setWindowTitle(" Clase B mejorado...");
        g->close();
        QCoreApplication::processEvents();
        ASSERT_FALSE(guion->mensajes.empty());
        EXPECT_EQ(guion->mensajes.front().texto, QString::fromUtf8("¿Desea abandonar Velmora?"));
        EXPECT_EQ(guion->mensajes.front().estilo, 36);
        EXPECT_EQ(guion->mensajes.front().titulo, " Clase B mejorado...");
        EXPECT_EQ(finesPrograma, c.termina ? 1 : 0);
        // One message per scripted answer: after a No to the first question, the designer is never
        // asked.
        EXPECT_EQ(guion->mensajes.size(), c.respuestas.size());
        if (c.termina) {
            EXPECT_TRUE(d.isNull());
            EXPECT_EQ(plat::GetSetting(plat::TituloPrograma(), "international", "sDecimal", ""), ".");
            EXPECT_EQ(plat::GetSetting(plat::TituloPrograma(), "Predeterminados", "fCastIng", ""), "0");
        } else {
            ASSERT_FALSE(d.isNull());
            EXPECT_EQ(d->guardados, 0);
            EXPECT_TRUE(plat::Visible(g));
            // The designer's MDI frame is deleted so the next case starts with no open children.
            delete shell::MDIForm1::marcoDe(d);
        }
        EXPECT_EQ(DisenadorFalso::totalGuardados - guardadosAntes, c.guardados);
        EXPECT_TRUE(guion->inesperados.empty());
        // A fresh gallery for the next case.
        if (c.termina) {
            // When the program has ended, the gallery is unloaded and a new default one is shown
            // for the next case.
            plat::Predeterminada<Form16>::descargar();
            g = plat::Predeterminada<Form16>::obtener();
            g->show();
        }
    }
}

// When another holder owns the lock file, a new gallery warns once, in either language, and keeps
// running; with a free lock there is no warning.
TEST_F(Galeria, AvisoDeOtraCopiaEnMarcha) {
    // The fixture's gallery is deleted so that only the galleries made here show warnings.
    delete g;
    g = nullptr;
    const QString ruta = dir.filePath("otra.lock");
    Form16::usarCandado(ruta);
    QLockFile otra(ruta);
    // A timeout of 0 makes tryLock return at once; this lock stands for another running copy.
    ASSERT_TRUE(otra.tryLock(0));
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        guion->mensajes.clear();
        // Set again before each new gallery, since each construction reads the path in force.
        Form16::usarCandado(ruta);
        auto* nueva = new Form16;
        nueva->show();
        ASSERT_EQ(guion->mensajes.size(), 1u);
        const auto& msj = guion->mensajes.front();
        EXPECT_EQ(msj.estilo, 48);
        EXPECT_EQ(msj.titulo, plat::TituloPrograma());
        EXPECT_TRUE(msj.texto.startsWith(ingles ? "The program " : "El programa "));
        EXPECT_TRUE(msj.texto.endsWith(ingles ? " already  this executing ." : " ya se esta ejecutando."));
        // The gallery carries on.
        EXPECT_TRUE(nueva->isVisible());
        EXPECT_EQ(finesPrograma, 0);
        delete nueva;
    }
    otra.unlock();
    // Alone, no warning.
    guion->mensajes.clear();
    Form16::usarCandado(dir.filePath("sola.lock"));
    auto* sola = new Form16;
    sola->show();
    EXPECT_TRUE(guion->mensajes.empty());
    delete sola;
}

// The lock path is derived per user from HOME and XDG_RUNTIME_DIR. An empty path makes the gallery
// use that per-user path, as the two starts below show.
TEST_F(Galeria, DosUsuariosConCarpetasDelMismoNombreArrancanAmbos) {
    // Two users whose home folders end alike ("/aulas/a/alumno" and
    // "/aulas/b/alumno"), each with the runtime folder of their own.
    delete g;
    g = nullptr;
    const QByteArray home = qgetenv("HOME"), runtime = qgetenv("XDG_RUNTIME_DIR");
    // Points HOME and XDG_RUNTIME_DIR at the named classroom's folders, with the run folder
    // readable, writable and searchable by its owner only, and returns the lock path for that
    // user.
    auto usuario = [this](const char* aula) {
        const QString base = dir.filePath(QString::fromUtf8(aula));
        QDir().mkpath(base + "/alumno");
        QDir().mkpath(base + "/run");
        QFile::setPermissions(base + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("HOME", (base + "/alumno").toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", (base + "/run").toLocal8Bit());
        return Form16::rutaCandadoDelUsuario();
    };
    const QString rutaA = usuario("a");
    const QString rutaB = usuario("b");
    EXPECT_NE(rutaA, rutaB);
    EXPECT_TRUE(rutaA.startsWith(dir.filePath("a/run/")));
    // The first user's run holds its lock.
    QLockFile primera(rutaA);
    ASSERT_TRUE(primera.tryLock(0));
    // The second user starts without a warning...
    usuario("b");
    guion->mensajes.clear();
    Form16::usarCandado(QString());
    auto* segunda = new Form16;
    segunda->show();
    EXPECT_TRUE(guion->mensajes.empty());
    delete segunda;
    // ...while a second run of the first user is told that one runs.
    usuario("a");
    Form16::usarCandado(QString());
    auto* otra = new Form16;
    otra->show();
    EXPECT_EQ(guion->mensajes.size(), 1u);
    delete otra;
    primera.unlock();
    // The environment is restored, and XDG_RUNTIME_DIR is unset again if it was absent before the
    // test.
    qputenv("HOME", home);
    if (runtime.isNull()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", runtime);
}

// The gallery's Spanish title comes from construction. Activation sets the lettered button to " M"
// in both languages and, in English, the title "Designing...".
TEST_F(Galeria, LetraDeLaGaleriaYTitulo) {
    EXPECT_EQ(g->windowTitle(), QString::fromUtf8("        Diseños posibles en Velmora."));
    g->Form_Activate();
    EXPECT_EQ(g->lblButton->text(), " M");
    plat::IdiomaIngles = true;
    g->Form_Activate();
    EXPECT_EQ(g->windowTitle(), "Designing...");
    EXPECT_EQ(g->lblButton->text(), " M");
    // Deactivation blackens the last frame but keeps it drawn.
    g->imgButton_MouseMove(5, 0, 0, 0, 0);
    // Deactivation keeps the last hovered frame opaque but turns it black.
    g->Form_Deactivate();
    EXPECT_FALSE(g->Shape1[5]->transparente);
    EXPECT_EQ(g->Shape1[5]->color, QColor(Qt::black));
}

// Pictures for a person to look at.
TEST_F(Galeria, Revision) {
    const QString carpeta = prueba::carpetaRevision("galeria");
    if (carpeta.isEmpty()) GTEST_SKIP() << "VELMORA_REVIEW not set";
    m->resize(1280, 760);
    QCoreApplication::processEvents();
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        const QString idioma = ingles ? "en" : "es";
        for (int i : {0, 4, 10, 11, 8}) {
            tira->imgButton_MouseMove(i, 0, 0, 0, 0);
            // Buttons 4 and 11 also reveal their saying and the poem before the capture.
            if (i == 4 || i == 11) shell::Label21_MouseMove();
            QCoreApplication::processEvents();
            ASSERT_TRUE(m->grab().save(QString("%1/principal_%2_%3.png").arg(carpeta, idioma).arg(i)));
        }
        g->imgButton_MouseMove(1, 0, 0, 0, 0);
        shell::Label21_MouseMove();
        QCoreApplication::processEvents();
        ASSERT_TRUE(m->grab().save(QString("%1/principal_%2_galeria1.png").arg(carpeta, idioma)));
        g->Image1_MouseMove();
        ASSERT_TRUE(m->grab().save(QString("%1/principal_%2_desacoplado.png").arg(carpeta, idioma)));
        ASSERT_TRUE(m->Picture14->grab().save(QString("%1/tira_%2.png").arg(carpeta, idioma)));
        g->Form_Activate();
        // The gallery is saved at three times its size.
        ASSERT_TRUE(g->grab().scaled(g->size() * 3).save(QString("%1/galeria_%2.png").arg(carpeta, idioma)));
    }
}

} // namespace
