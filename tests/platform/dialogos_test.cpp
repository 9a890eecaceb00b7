// The real file dialog as a request sets it up: the folder it starts in,
// the name field and the filters it shows.
#include "platform/dialogos.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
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
