// The Window menu's arrangements and the arrangement before an editor
// opens; the Tools, Options and Help commands.
#include "apoyo.h"
#include "support/orden.h"

#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace prueba_shell;
using plat::IdiomaIngles;
using shell::MDIForm1;

namespace {

// Main window loaded, resized to 900×700 and shown, with three 150×100 children titled "hija 0" to
// "hija 2"; `tres` holds their frames in that order.
class Ventanas : public ConPrincipal {
protected:
    QList<QMdiSubWindow*> tres;
    void SetUp() override {
        ConPrincipal::SetUp();
        m->MDIForm_Load();
        m->resize(900, 700);
        m->show();
        for (int i = 0; i < 3; ++i) {
            auto* w = new QWidget;
            w->setWindowTitle(QStringLiteral("hija %1").arg(i));
            w->resize(150, 100);
            tres << m->mostrarHija(w);
        }
    }
    // One character per item of `prueba::kItemsOrden`; the tests below read "100" as Cascade,
    // "010" as Horizontal and "001" as Vertical.
    QString marcas() const {
        QString s;
        for (const char* n : prueba::kItemsOrden) s += m->item(n)->isChecked() ? '1' : '0';
        return s;
    }
    // The viewport's own rectangle starts at (0, 0), the origin the frames' positions are compared
    // with.
    QRect area() const { return m->mdi()->viewport()->rect(); }
    // Stacking order runs from back to front; with fewer than two windows this is true.
    bool enCascada() const {
        // Each window down and right of the one behind it.
        const auto lista = m->mdi()->subWindowList(QMdiArea::StackingOrder);
        for (int i = 1; i < lista.size(); ++i) {
            if (lista[i]->x() <= lista[i - 1]->x() || lista[i]->y() <= lista[i - 1]->y()) return false;
        }
        return true;
    }
    // Only the three fixture frames are checked: each spans the full width at x = 0, and their
    // sorted tops match integer thirds of the height; a height of 600 gives 0, 200 and 400.
    bool enFilas() const {
        QList<int> ys;
        for (auto* sw : tres) {
            if (sw->x() != 0 || sw->width() != area().width()) return false;
            ys << sw->y();
        }
        std::sort(ys.begin(), ys.end());
        const int alto = area().height();
        return ys == QList<int>{0, alto / 3, alto * 2 / 3};
    }
    // Same as `enFilas` turned sideways: full height at y = 0, lefts at integer thirds of the
    // width.
    bool enColumnas() const {
        QList<int> xs;
        for (auto* sw : tres) {
            if (sw->y() != 0 || sw->height() != area().height()) return false;
            xs << sw->x();
        }
        std::sort(xs.begin(), xs.end());
        const int ancho = area().width();
        return xs == QList<int>{0, ancho / 3, ancho * 2 / 3};
    }
    // Frames at (40,40), (47,35) and (54,30), all 120×90: x grows while y shrinks, so no stacking
    // order passes `enCascada`, and with no frame at x = 0 neither tiling check passes either.
    void desordenar() {
        for (int i = 0; i < tres.size(); ++i) tres[i]->setGeometry(40 + 7 * i, 40 - 5 * i, 120, 90);
    }
};

} // namespace

// No item is marked at start; each Window item arranges and leaves only its own mark.
TEST_F(Ventanas, ThreeArrangementsWithASingleCheckMark) {
    EXPECT_EQ(marcas(), "000");
    m->pulsar("mnuHoriz");
    EXPECT_TRUE(enFilas());
    EXPECT_EQ(marcas(), "010");
    m->pulsar("mnuVert");
    EXPECT_TRUE(enColumnas());
    EXPECT_EQ(marcas(), "001");
    m->pulsar("mnuCas");
    EXPECT_TRUE(enCascada());
    EXPECT_EQ(marcas(), "100");
}

// Tiling restores the maximised frame and leaves the minimised fourth one alone at the bottom of
// the workspace.
TEST_F(Ventanas, TilingSkipsMinimisedWindowsAndRestoresMaximisedOnes) {
    tres[0]->showMaximized();
    auto* cuarta = m->mostrarHija(new QWidget);
    cuarta->showMinimized();
    m->pulsar("mnuVert");
    EXPECT_FALSE(tres[0]->isMaximized());
    EXPECT_TRUE(cuarta->isMinimized());
    // The columns fill the workspace above the row of the minimised window.
    ASSERT_GT(cuarta->y(), 0);
    EXPECT_EQ(cuarta->geometry().bottom(), area().bottom());
    QList<int> xs;
    for (auto* sw : tres) {
        EXPECT_EQ(sw->y(), 0);
        // The columns end exactly where the minimised frame's row begins.
        EXPECT_EQ(sw->height(), cuarta->y());
        EXPECT_FALSE(sw->geometry().intersects(cuarta->geometry()));
        xs << sw->x();
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (QList<int>{0, area().width() / 3, area().width() * 2 / 3}));
    // With no window minimised they fill it whole.
    cuarta->showNormal();
    cuarta->close();
    m->pulsar("mnuVert");
    EXPECT_TRUE(enColumnas());
}

// Without any editor registered, Edit still arranges: with no mark it tiles in rows yet marks
// Cascade, so the second press cascades.
TEST_F(Ventanas, ToolsEditWithNoMarkTilesHorizontallyAndMarksCascade) {
    desordenar();
    m->pulsar("mnuEdit");
    EXPECT_TRUE(enFilas());
    EXPECT_EQ(marcas(), "100");
    desordenar();
    m->pulsar("mnuEdit");  // the next opener cascades
    EXPECT_TRUE(enCascada());
    EXPECT_EQ(marcas(), "100");
}

// With no mark, Project cascades where Edit tiled in rows, and both leave Cascade marked.
TEST_F(Ventanas, ProjectWithNoMarkCascadesAndMarksCascade) {
    desordenar();
    m->pulsar("mnuProy");
    EXPECT_TRUE(enCascada());
    EXPECT_EQ(marcas(), "100");
}

// A marked Vertical or Horizontal is repeated by Edit and Project, and its mark is kept instead of
// being replaced by Cascade.
TEST_F(Ventanas, CheckedVerticalIsRepeatedAndKeepsItsMark) {
    m->pulsar("mnuVert");
    desordenar();
    m->pulsar("mnuEdit");
    EXPECT_TRUE(enColumnas());
    EXPECT_EQ(marcas(), "001");
    m->pulsar("mnuHoriz");
    desordenar();
    m->pulsar("mnuProy");
    EXPECT_TRUE(enFilas());
    EXPECT_EQ(marcas(), "010");
}

TEST_F(Ventanas, OrdenarVentanasFallbacksByCaller) {
    // Report icons: tile vertically and mark Vertical.
    desordenar();
    m->OrdenarVentanas(MDIForm1::vbTileVertical, MDIForm1::vbTileVertical);
    EXPECT_TRUE(enColumnas());
    EXPECT_EQ(marcas(), "001");
    // A mark decides, whatever the caller's fallback.
    desordenar();
    m->OrdenarVentanas(MDIForm1::vbCascade, MDIForm1::vbCascade);
    EXPECT_TRUE(enColumnas());
    EXPECT_EQ(marcas(), "001");
    // No mark and a caller that arranges nothing: nothing moves.
    prueba::sinOrdenMarcado(m);
    desordenar();
    const QRect antes = tres[1]->geometry();
    m->OrdenarVentanas(MDIForm1::ninguno, MDIForm1::ninguno);
    EXPECT_EQ(tres[1]->geometry(), antes);
    EXPECT_EQ(marcas(), "000");
    // Guide icons: cascade and mark Cascade.
    m->OrdenarVentanas(MDIForm1::vbCascade, MDIForm1::vbCascade);
    EXPECT_TRUE(enCascada());
    EXPECT_EQ(marcas(), "100");
    // Order of the tests: Cascade before Horizontal before Vertical.
    m->item("mnuVert")->setChecked(true);
    desordenar();
    m->OrdenarVentanas(MDIForm1::ninguno, MDIForm1::ninguno);
    EXPECT_TRUE(enCascada());
}

// In Spanish each Edit builds a new `frmEdito1`, so the factory runs twice and two windows stay
// open.
TEST_F(Ventanas, ToolsEditOpensAFurtherSpanishGuideEditorEachTime) {
    int creados = 0;
    registrarFalsa("frmEdito1", [&] {
        ++creados;
        auto* w = new QWidget;
        // The property records `ArchivoEditor` at construction, so the check below proves the
        // guide was set before the editor was built.
        w->setProperty("guia", shell::ArchivoEditor);
        return w;
    });
    m->pulsar("mnuEdit");
    m->pulsar("mnuEdit");
    EXPECT_EQ(creados, 2);
    EXPECT_EQ(shell::ArchivoEditor, "guia1.Lab");
    int visibles = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("guia").toString() == "guia1.Lab" && !w->isHidden()) {
            ++visibles;
            EXPECT_EQ(w->windowState(), Qt::WindowNoState);
            EXPECT_EQ(MDIForm1::marcoDe(w), nullptr);  // a top-level window
        }
    EXPECT_EQ(visibles, 2);
}

// In English the editor is `frmEdito3`, shown unmaximised inside a frame, which makes four
// children with the three fixture ones.
TEST_F(Ventanas, ToolsEditInEnglishOpensTheEnglishEditorAsAChild) {
    IdiomaIngles = true;
    registrarFalsa("frmEdito3", [] {
        auto* w = new QWidget;
        w->setObjectName("frmEdito3");
        w->setProperty("guia", shell::ArchivoEditor);
        return w;
    });
    m->pulsar("mnuEdit");
    QWidget* e = m->hijaActiva();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->objectName(), "frmEdito3");
    EXPECT_EQ(e->property("guia").toString(), "Feedback current.Lab");
    EXPECT_FALSE(MDIForm1::marcoDe(e)->isMaximized());
    EXPECT_EQ(hijas().size(), 4);
}

// Spanish keeps the guide the strip button passes; English replaces it with the English feedback
// guide.
TEST_F(Ventanas, StripEditorButtonUsesItsOwnSpanishGuide) {
    registrarFalsa("frmEdito1", [] {
        auto* w = new QWidget;
        w->setProperty("guia", shell::ArchivoEditor);
        return w;
    });
    m->AbrirEditorGuia("guia2.Lab");
    EXPECT_EQ(shell::ArchivoEditor, "guia2.Lab");
    IdiomaIngles = true;
    m->AbrirEditorGuia("guia2.Lab");
    EXPECT_EQ(shell::ArchivoEditor, "Feedback current.Lab");
}

// Project reuses the default instance: two presses run the factory once, and the Spanish editor is
// maximised as its own window.
TEST_F(Ventanas, ProjectShowsOneMaximisedDefaultEditor) {
    int creados = 0;
    registrarFalsa("frmEdito1", [&] {
        ++creados;
        return new QWidget;
    });
    m->pulsar("mnuProy");
    m->pulsar("mnuProy");
    EXPECT_EQ(creados, 1);
    EXPECT_EQ(shell::ArchivoEditor, "Proy.Lab");
    QWidget* e = shell::ventanaPredeterminadaSiExiste("frmEdito1");
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->isHidden());
    EXPECT_TRUE(e->windowState() & Qt::WindowMaximized);
    // English: the English editor's default instance, as a maximised child.
    IdiomaIngles = true;
    registrarFalsa("frmEdito3", [] { return new QWidget; });
    m->pulsar("mnuProy");
    QWidget* e3 = shell::ventanaPredeterminadaSiExiste("frmEdito3");
    ASSERT_NE(e3, nullptr);
    ASSERT_NE(MDIForm1::marcoDe(e3), nullptr);
    EXPECT_TRUE(MDIForm1::marcoDe(e3)->isMaximized());
}

// With no factories registered every command does nothing: no child is added and no message is
// shown.
TEST_F(Ventanas, EditorsNotBuiltYetOpenNothing) {
    m->pulsar("mnuEdit");
    m->pulsar("mnuProy");
    m->pulsar("mnuImpor");
    m->pulsar("mnuBaja");
    m->pulsar("mnuFlotante");
    m->pulsar("mnuayuda");
    m->pulsar("mnuAcerca");
    m->pulsar("mnuActu");
    m->pulsar("mnudise");
    EXPECT_EQ(hijas().size(), 3);
    EXPECT_TRUE(guion->mensajes.empty());
}

// A second Launcher press reactivates the existing `frmDrag`, so three new children give six in
// total.
TEST_F(Ventanas, LauncherAndTransistorPicturesShowTheirDefaultInstancesAsChildren) {
    for (const char* c : {"frmDrag", "trbaja", "altapot"}) {
        registrarFalsa(c, [c] {
            auto* w = new QWidget;
            w->setObjectName(c);
            return w;
        });
    }
    m->pulsar("mnuImpor");
    EXPECT_EQ(m->hijaActiva()->objectName(), "frmDrag");
    m->pulsar("mnuBaja");
    EXPECT_EQ(m->hijaActiva()->objectName(), "trbaja");
    m->pulsar("mnuFlotante");
    EXPECT_EQ(m->hijaActiva()->objectName(), "altapot");
    m->pulsar("mnuImpor");  // the same default instance again
    EXPECT_EQ(m->hijaActiva()->objectName(), "frmDrag");
    EXPECT_EQ(hijas().size(), 6);
}

// Spanish shows Text1 and hides Text2, English the reverse; calling the handler again also
// restores a minimised help window.
TEST_F(Ventanas, GeneralHelpInTheCurrentLanguage) {
    registrarFalsa("Form19", [] {
        auto* w = new QWidget;
        auto* t1 = new QWidget(w);
        t1->setObjectName("Text1");
        auto* t2 = new QWidget(w);
        t2->setObjectName("Text2");
        return w;
    });
    m->pulsar("mnuayuda");
    QWidget* h = shell::ventanaPredeterminadaSiExiste("Form19");
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->isHidden());
    EXPECT_EQ(h->windowTitle(), "Ayuda,(no necesito a nadie..)");
    EXPECT_FALSE(h->findChild<QWidget*>("Text1")->isHidden());
    EXPECT_TRUE(h->findChild<QWidget*>("Text2")->isHidden());
    IdiomaIngles = true;
    h->showMinimized();
    m->mnuayuda_Click();
    EXPECT_EQ(h->windowTitle(), "Help. (ain't got nobody)");
    EXPECT_TRUE(h->findChild<QWidget*>("Text1")->isHidden());
    EXPECT_FALSE(h->findChild<QWidget*>("Text2")->isHidden());
    EXPECT_FALSE(h->windowState() & Qt::WindowMinimized);
}

// `DialogoFalso` records that it ran modally; it is hidden once the command returns.
TEST_F(Ventanas, AboutIsModal) {
    registrarFalsa("frmAbout", [] { return new DialogoFalso; });
    m->pulsar("mnuAcerca");
    auto* d = dynamic_cast<DialogoFalso*>(shell::ventanaPredeterminadaSiExiste("frmAbout"));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->corrioModal);
    EXPECT_TRUE(d->isHidden());
}

// A plain widget closes itself after 20 ms; because the command waits until it closes, it is
// already hidden when checked, and it was made application modal.
TEST_F(Ventanas, AboutThatIsNotADialogStillWaitsUntilItCloses) {
    bool cerradaAlVolver = false;
    registrarFalsa("frmAbout", [] {
        auto* w = new QWidget;
        QTimer::singleShot(20, w, [w] { w->close(); });
        return w;
    });
    m->pulsar("mnuAcerca");
    QWidget* w = shell::ventanaPredeterminadaSiExiste("frmAbout");
    ASSERT_NE(w, nullptr);
    cerradaAlVolver = w->isHidden();
    EXPECT_TRUE(cerradaAlVolver);
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
}

// The factory hides Label1 and the command shows it, keeps Label2 hidden, and shows the window as
// a top-level one.
TEST_F(Ventanas, ContactShowsItsContactLabel) {
    registrarFalsa("infoform", [] {
        auto* w = new QWidget;
        (new QWidget(w))->setObjectName("Label1");
        (new QWidget(w))->setObjectName("Label2");
        w->findChild<QWidget*>("Label1")->hide();
        return w;
    });
    m->pulsar("mnuActu");
    QWidget* w = shell::ventanaPredeterminadaSiExiste("infoform");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(MDIForm1::marcoDe(w), nullptr);
    EXPECT_FALSE(w->findChild<QWidget*>("Label1")->isHidden());
    EXPECT_TRUE(w->findChild<QWidget*>("Label2")->isHidden());
}

// The menu's mark follows `ModoPantalla == 1` only when `aboutToShow` is emitted, so it is set
// again on each opening.
TEST_F(Ventanas, OptionsMenuShowsTheScreenOptionWhenItOpens) {
    QMenu* op = m->menu("mnuOp");
    shell::ModoPantalla = 1;
    EXPECT_FALSE(m->item("mnuScreen(1)")->isChecked());
    emit op->aboutToShow();
    EXPECT_TRUE(m->item("mnuScreen(1)")->isChecked());
    shell::ModoPantalla = 0;
    emit op->aboutToShow();
    EXPECT_FALSE(m->item("mnuScreen(1)")->isChecked());
    // The item sets the option and shows the gallery; its mark waits for the next opening.
    registrarFalsa("Form16", [] { return new QWidget; });
    m->pulsar("mnuScreen(1)");
    EXPECT_EQ(shell::ModoPantalla, 1);
    EXPECT_FALSE(m->item("mnuScreen(1)")->isChecked());
    QWidget* g = shell::ventanaPredeterminadaSiExiste("Form16");
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isHidden());
    emit op->aboutToShow();
    EXPECT_TRUE(m->item("mnuScreen(1)")->isChecked());
}

// Designs shows the gallery as a top-level window, not inside a frame.
TEST_F(Ventanas, DesignsShowsTheGallery) {
    registrarFalsa("Form16", [] { return new QWidget; });
    m->pulsar("mnudise");
    QWidget* g = shell::ventanaPredeterminadaSiExiste("Form16");
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isHidden());
    EXPECT_EQ(MDIForm1::marcoDe(g), nullptr);
}

// The three children are closed and their deletions flushed so that clicks land on the bare
// viewport.
TEST_F(Ventanas, ClickOnTheEmptyWorkspaceShowsTheGalleryAndARightPressHidesTheStrip) {
    registrarFalsa("Form16", [] { return new QWidget; });
    for (auto* sw : tres) sw->close();
    vaciarBorrados();
    m->Picture14->show();
    prueba::mostrarYEsperar(m);
    QWidget* fondo = m->mdi()->viewport();
    QTest::mouseClick(fondo, Qt::MiddleButton, {}, QPoint(20, 20));
    QTest::mouseClick(fondo, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(m->Picture14->isHidden());
    QWidget* g = shell::ventanaPredeterminadaSiExiste("Form16");
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isHidden());
    // Hiding the gallery first lets the checks below show that a right press does not bring it
    // back; the main window is made active again after it.
    g->hide();
    m->activateWindow();
    QTest::mousePress(fondo, Qt::RightButton, {}, QPoint(30, 30));
    QTest::mouseRelease(fondo, Qt::RightButton, {}, QPoint(30, 30));
    EXPECT_TRUE(m->Picture14->isHidden());
    EXPECT_TRUE(g->isHidden());
    QTest::mousePress(fondo, Qt::RightButton, {}, QPoint(30, 30));  // already hidden: stays so
    EXPECT_TRUE(m->Picture14->isHidden());
}
