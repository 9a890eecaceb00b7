// The real file dialog as a request sets it up: the folder it starts in,
// the name field and the filters it shows. The real message and input
// boxes are as wide as their titles need.
#include "platform/dialogos.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plat;

TEST(FiltroQt, EachPatternShowsOnce) {
    struct Caso { const char* filtro; const char* qt; };
    const Caso casos[] = {
        {"Colector Común (*.CCC)|*.CCC", "Colector Común (*.CCC)"},
        {"Archivos de Laboratorio (*.LAB)|*.Lab|Archivos detexto(*.txt)|*.txt|Todos los archivos (*.*)|*.*",
         "Archivos de Laboratorio (*.LAB);;Archivos detexto(*.txt);;Todos los archivos (*.*)"},
        {"Files of Laboratory   (*.LAB)|*.Lab", "Files of Laboratory   (*.LAB)"},
        {"Prueba|*.PRB", "Prueba (*.PRB)"},
        {"Dos|*.a;*.b", "Dos (*.a *.b)"},
        {"Otro (*.A)|*.B", "Otro (*.A) (*.B)"},  // a different pattern is still shown
    };
    for (const auto& c : casos) EXPECT_EQ(filtroQt(QString::fromUtf8(c.filtro)), QString::fromUtf8(c.qt)) << c.filtro;
}

namespace {
QString nombreEnDialogo(QFileDialog& d) {
    auto* e = d.findChild<QLineEdit*>("fileNameEdit");
    return e ? e->text() : QStringLiteral("<no name field>");
}
} // namespace

TEST(DialogoArchivo, ASaveDialogStartsInAFolderThatExistsWithTheNameItIsGiven) {
    // The test's home folder is fresh: it has no documents folder.
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir(documentos).removeRecursively();
    DialogosQt d;
    PedidoArchivo p;
    p.guardar = true;
    p.filtro = QString::fromUtf8("Colector Común (*.CCC)|*.CCC");
    {
        auto dlg = d.dialogoArchivo(p);
        EXPECT_EQ(QDir(dlg->directory()).canonicalPath(), QDir(QDir::homePath()).canonicalPath());
        EXPECT_EQ(nombreEnDialogo(*dlg), "");
        EXPECT_EQ(dlg->nameFilters(), QStringList{QString::fromUtf8("Colector Común (*.CCC)")});
    }
    ASSERT_TRUE(QDir().mkpath(documentos));
    {
        auto dlg = d.dialogoArchivo(p);
        EXPECT_EQ(QDir(dlg->directory()).canonicalPath(), QDir(documentos).canonicalPath());
        EXPECT_EQ(nombreEnDialogo(*dlg), "");
    }
    QTemporaryDir propia;
    p.carpetaInicial = propia.path();
    p.nombreInicial = "mio.CCC";
    {
        auto dlg = d.dialogoArchivo(p);
        EXPECT_EQ(QDir(dlg->directory()).canonicalPath(), QDir(propia.path()).canonicalPath());
        EXPECT_EQ(nombreEnDialogo(*dlg), "mio.CCC");
    }
    // A folder that has gone is not taken for a file name.
    p.carpetaInicial = propia.filePath("borrada");
    p.nombreInicial.clear();
    EXPECT_EQ(d.carpetaDe(p), documentos);
    QDir(documentos).removeRecursively();
}

namespace {

// Titles and the width from which the window manager the program is looked
// at with (openbox and its default theme, on Xvfb) shows each whole beside
// its frame's icon and three buttons: a pixel narrower and it cuts it.
struct Medido {
    const char* titulo;
    int ancho;
};
const Medido kMedidos[] = {
    {"Temp", 144},
    {"Error de datos", 199},
    {"Rb1 es muy pequeña respecto de RLw...", 366},
    {"Tensión COLECTOR - EMISOR es menor a 3 Volts...", 426},
};

QString u(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(AnchoParaTitulo, CoversWhatTheWindowManagerNeedsAndStaysWithinTheScreen) {
    for (const Medido& m : kMedidos) EXPECT_GE(anchoParaTitulo(u(m.titulo)), m.ancho) << m.titulo;
    // A longer title needs more; one longer than the screen, the screen.
    EXPECT_GT(anchoParaTitulo(u("Rb1 es muy pequeña respecto de RLw...")), anchoParaTitulo(u("Rb1")));
    const int pantalla = QGuiApplication::primaryScreen()->availableGeometry().width();
    const QString largo = QString(u("Tensión COLECTOR - EMISOR es menor a 3 Volts... ")).repeated(6);
    EXPECT_LT(anchoParaTitulo(largo), pantalla);
    EXPECT_GT(anchoParaTitulo(largo), pantalla - 20);
}

TEST(AnchoParaTitulo, EveryMessageBoxAndInputBoxIsAsWideAsItsTitle) {
    // A short text with the buttons and icons of every style: the box alone
    // would be as narrow as its text and buttons.
    const QString titulos[] = {u("Error"), u("tensión Eq muy baja"), u("Rb1 es muy pequeña respecto de RLw..."),
                               u("    Tensión COLECTOR - EMISOR es menor a 3 Volts..."),
                               QString(u("Help. (ain't got nobody) ")).repeated(4)};
    const int estilos[] = {vbOKOnly, vbOKOnly + vbExclamation, vbYesNo + vbQuestion,
                           vbYesNoCancel + vbInformation, vbOKCancel + vbCritical};
    DialogosQt reales;
    const int pantalla = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (const QString& t : titulos) {
        SCOPED_TRACE(t.toStdString());
        const int necesario = anchoParaTitulo(t);
        for (int estilo : estilos) {
            const auto caja = reales.cajaMensaje(u("Disminuya Eopp, o Vg"), estilo, t);
            caja->show();
            EXPECT_GE(caja->width(), necesario) << "style " << estilo;
            EXPECT_LE(caja->frameGeometry().width(), pantalla) << "style " << estilo;
            caja->hide();
        }
        const auto entrada = reales.cajaEntrada(u("Coloque la temperatura en Kelvin"), t, u("300"), std::nullopt);
        entrada->show();
        EXPECT_GE(entrada->width(), necesario);
        EXPECT_LE(entrada->frameGeometry().width(), pantalla);
        entrada->hide();
    }
}
