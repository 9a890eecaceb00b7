// The compound differential-pair window as a document: the save question on
// closing, a design file that ends early or is missing, a cancelled open
// dialog, and the clone icons.
#include "apoyo.h"

#include "platform/ansi.h"
#include "platform/idioma.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>

namespace {

using prueba13::Ventana13;

TEST_F(Ventana13, SaveQuestionOnClosing) {
    QTemporaryDir dir;
    struct Caso {
        const char* caso;
        bool guardada, cambiada;
        int respuesta;  // 0: no question expected
        bool cierra, escribe;
    };
    const Caso casos[] = {
        {"never saved, nothing typed: Cancel keeps it", false, false, plat::vbCancel, false, false},
        {"never saved: No closes without writing", false, true, plat::vbNo, true, false},
        {"never saved: Yes saves through the dialog", false, false, plat::vbYes, true, true},
        {"saved, changed: Yes writes", true, true, plat::vbYes, true, true},
        {"saved, unchanged: no question", true, false, 0, true, false},
    };
    int n = 0;
    for (const auto& c : casos) {
        QPointer<disenos::Form13> g = nuevaVentana();
        const QString ruta = dir.filePath(QStringLiteral("D%1.DCC").arg(++n));
        if (c.guardada) g->setNombreArchivo(ruta);
        g->setModificado(c.cambiada);
        guion->mensajes.clear();
        guion->respuestas.clear();
        if (c.respuesta) guion->respuestas.push_back(c.respuesta);
        if (c.escribe && !c.guardada) guion->archivos = {ruta};
        EXPECT_EQ(g->subventana()->close(), c.cierra) << c.caso;
        borrar();
        EXPECT_EQ(g.isNull(), c.cierra) << c.caso;
        ASSERT_EQ(guion->mensajes.size(), c.respuesta ? 1u : 0u) << c.caso;
        if (c.respuesta) {
            EXPECT_EQ(guion->mensajes[0].estilo, plat::vbYesNoCancel + plat::vbInformation);
            EXPECT_EQ(guion->mensajes[0].texto.toStdString(),
                      "El presente archivo ha cambiado. \u00bfDesea guardar los cambios?");
        }
        EXPECT_EQ(QFile::exists(ruta), c.escribe) << c.caso;
        if (g) {
            g->setOperCancelo(true);
            g->cerrarVentana();
            borrar();
        }
    }
    EXPECT_TRUE(guion->inesperados.isEmpty()) << s(guion->inesperados.join('\n'));
}

// A file of 20 lines fills the eleven boxes and Label1 to Label9, leaves the
// other labels as they were, says so, and leaves the design without a name
// (a save cannot write a half-read design over the file). A missing file and
// a cancelled open dialog close the window without the save question.
TEST_F(Ventana13, ShortMissingAndCancelledFiles) {
    QTemporaryDir dir;
    const QString corto = dir.filePath("CORTO.DCC");
    {
        QFile a(corto);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 20; ++i) a.write(plat::aAnsi(QStringLiteral("v%1\r\n").arg(i)));
    }
    avisos(1);
    guion->archivos = {corto};
    f->CDL_AbrirDatos();
    const QList<QWidget*> leidos{f->Text1, f->Text2, f->Text3,  f->Text4,  f->Text5,  f->Text6, f->Text7,
                                 f->Text8, f->Text9, f->Text10, f->Text11, f->Label1, f->Label2, f->Label3,
                                 f->Label4, f->Label5, f->Label6, f->Label7, f->Label8, f->Label9};
    for (int i = 0; i < leidos.size(); ++i) {
        const QWidget* w = leidos[i];
        const QString t = qobject_cast<const QLineEdit*>(w) ? qobject_cast<const QLineEdit*>(w)->text()
                                                            : qobject_cast<const QLabel*>(w)->text();
        EXPECT_EQ(s(t), "v" + std::to_string(i + 1)) << s(w->objectName());
    }
    EXPECT_EQ(s(f->Label10->text()), "RL1");
    EXPECT_EQ(s(f->Label23->text()), "Eopp");
    EXPECT_EQ(guion->mensajes.size(), 1u);
    EXPECT_TRUE(f->NombreArchivo().isEmpty());
    EXPECT_TRUE(f->modificado());

    for (const std::optional<QString>& eleccion : {std::optional<QString>(dir.filePath("FALTA.DCC")),
                                                   std::optional<QString>()}) {
        guion->mensajes.clear();
        QPointer<disenos::Form13> g = nuevaVentana();
        guion->archivos = {eleccion};
        if (eleccion) avisos(1);
        g->CDL_AbrirDatos();
        borrar();
        EXPECT_TRUE(g.isNull());
        EXPECT_EQ(guion->mensajes.size(), eleccion ? 1u : 0u);  // the missing file's notice, no save question
    }
    EXPECT_TRUE(guion->inesperados.isEmpty()) << s(guion->inesperados.join('\n'));
}

// The visible clone icon opens a new empty design with the circuit's caption
// and swaps the two icons; clicking the other one swaps them back.
TEST_F(Ventana13, CloneIconsAlternate) {
    escribirEnter("Text1", "50");
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        QWidget* visible = f->Image3->isHidden() ? f->Image4 : f->Image3;
        const auto antes = shell::MDIForm1::instancia()->mdi()->subWindowList().size();
        clic(visible);
        const auto hijas = shell::MDIForm1::instancia()->mdi()->subWindowList();
        ASSERT_EQ(hijas.size(), antes + 1);
        auto* nueva = qobject_cast<disenos::Form13*>(shell::MDIForm1::instancia()->mdi()->activeSubWindow()->widget());
        ASSERT_NE(nueva, nullptr);
        ASSERT_NE(nueva, f);
        EXPECT_EQ(s(nueva->windowTitle()),
                  ingles ? "Long Tail Pairs Compound" : "  Diferencial Compuesto \u00f3 Cascode");
        EXPECT_TRUE(nueva->Label17->isHidden());  // an empty design: step 1 only
        EXPECT_EQ(f->Image3->isHidden(), !ingles) << "after click " << ingles;
        EXPECT_EQ(f->Image4->isHidden(), ingles);
        // The first icon makes the new window's second icon visible too.
        EXPECT_EQ(nueva->Image4->isHidden(), ingles);
    }
    plat::IdiomaIngles = false;
}

} // namespace
