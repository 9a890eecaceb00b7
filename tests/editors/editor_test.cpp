// The text and report editor windows: loading guides, the change questions,
// saving and opening, closing, the edit menu and cloning.
#include "comun.h"
#include "editors/informes.h"
#include "platform/aplicacion.h"
#include "shell/registro.h"
#include "support/disco.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <memory>

using editores::EditorTexto;
using editores::frmEdito1;
using editores::frmEdito2;
using editores::frmEdito3;

namespace {

// Raw bytes of a guide as the program stores them, used as they stand.
const QByteArray kGuia = "Primera l\xEDnea\r\nSegunda \x80 l\xEDnea\r\nTercera";  // no line end at the end
// What an editor shows after reading kGuia: the same lines, with a CR LF added after the last
// line.
const QString kGuiaTexto = QString::fromUtf8("Primera línea\r\nSegunda € línea\r\nTercera\r\n");

class EditorGuias : public prueba::Editores {};

// ---- loading a guide ----

TEST_F(EditorGuias, CadaClaseLeeLaGuiaDeSuCarpeta) {
    // The guide is written at the top of the test's folder and the report under Archivos. In the
    // table, frmEdito1 and frmEdito3 find Guia.Lab but not Informe.Lab, and frmEdito2 finds only
    // Informe.Lab.
    escribir(QStringLiteral("Guia.Lab"), kGuia);
    escribir(QStringLiteral("Archivos/Informe.Lab"), "Hoja\r\n");
    const QString carpeta = datos.path();
    struct Caso {
        const char* clase;
        QString guia;
        QString texto;       // empty: nothing read
        QString titulo;
    } casos[] = {
        {"frmEdito1", "Guia.Lab", kGuiaTexto, "Laboratorio Velmora"},
        // Names are matched without regard to case.
        {"frmEdito1", "GUIA.lab", kGuiaTexto, "Laboratorio Velmora"},
        {"frmEdito1", "Informe.Lab", "", "Editor de textos Velmora ...doble click "},
        {"frmEdito1", "", "", "Editor de textos Velmora ...doble click "},
        {"frmEdito2", "Informe.Lab", "Hoja\r\n", "Informe Velmora" + carpeta + "/Archivos/Informe.Lab"},
        {"frmEdito2", "Guia.Lab", "", "Editor de Informes Velmora ..."},
        {"frmEdito2", "", "", "Editor de Informes Velmora ..."},
        {"frmEdito3", "Guia.Lab", kGuiaTexto, " Velmora Report" + carpeta + "/Archivos/Guia.Lab"},
        {"frmEdito3", "Informe.Lab", "", "Velmora Report editor "},
        {"frmEdito3", "", "", "Velmora Report editor "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + c.guia.toStdString());
        shell::ArchivoEditor = c.guia;
        // crearVentana builds the window from its class name, and editorDe reaches its editor.
        auto* e = editores::editorDe(shell::crearVentana(QString::fromUtf8(c.clase)));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Texto(), c.texto);
        EXPECT_EQ(e->windowTitle(), c.titulo);
        // In this table a document counts as new exactly when no guide was read.
        EXPECT_EQ(e->DocumentoNuevo(), c.texto.isEmpty());
        // Loading a guide does not count as a change.
        EXPECT_FALSE(e->Cambiado());
        delete e;
    }
    // A guide that cannot be read is no reason for a message.
    EXPECT_TRUE(guion->mensajes.empty());
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

// A missing guide leaves the editor empty and unchanged, so New asks nothing and keeps the default
// caption. With nothing changed, Open skips the change question and goes straight to the file
// dialog.
TEST_F(EditorGuias, UnaGuiaQueFaltaDejaElEditorVacioYNuevoNoHaceNada) {
    auto* e = nuevo<frmEdito1>(QStringLiteral("no-existe.Lab"));
    EXPECT_TRUE(e->Texto().isEmpty());
    e->mnuFilenew_Click();
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Editor de textos Velmora ...doble click "));
    EXPECT_TRUE(guion->mensajes.empty());
    // Open goes straight to the file dialog.
    escribir(QStringLiteral("otro.txt"), "otro\r\n");
    // guion->archivos answers the file dialogs in order. std::nullopt stands for a cancelled
    // dialog.
    guion->archivos = {ruta(QStringLiteral("otro.txt"))};
    e->mnuFileOpen_Click();
    EXPECT_EQ(e->Texto(), QStringLiteral("otro\r\n"));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Laboratorio Velmora") + ruta(QStringLiteral("otro.txt")));
    EXPECT_FALSE(e->DocumentoNuevo());
    EXPECT_FALSE(e->Cambiado());
    EXPECT_TRUE(guion->mensajes.empty());
    // Exactly one file dialog was shown, an open dialog rather than a save dialog.
    ASSERT_EQ(guion->pedidosArchivo.size(), 1u);
    EXPECT_FALSE(guion->pedidosArchivo[0].guardar);
    EXPECT_EQ(guion->pedidosArchivo[0].filtro,
              QStringLiteral("Archivos de Laboratorio (*.LAB)|*.Lab|Archivos detexto(*.txt)|*.txt|"
                             "Todos los archivos (*.*)|*.*"));
}

// With VELMORA_DATA unset, the guides come from the program's own data. "Feedback current" and
// "Feedback Current" both open. The same name Proy.Lab gives Spanish text in frmEdito1 and English
// text in frmEdito3.
TEST_F(EditorGuias, LasGuiasDelProgramaAbrenEnLosEditores) {
    qunsetenv("VELMORA_DATA");
    struct Caso {
        const char* clase;
        const char* guia;
        const char* palabra;
    } casos[] = {
        {"frmEdito1", "guia1.Lab", "Objetivo"},
        {"frmEdito1", "polemisor.Lab", "Objetivo"},
        {"frmEdito3", "Feedback current.Lab", "Objective"},
        {"frmEdito3", "Feedback Current.Lab", "Objective"},
        {"frmEdito1", "Proy.Lab", "Proyecto"},
        {"frmEdito3", "Proy.Lab", "Course project"},
        {"frmEdito1", "Emisor común realimentado por corriente.Lab", "Ejercicios"},
        {"frmEdito2", "guia2.Lab", "Objetivo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guia);
        shell::ArchivoEditor = QString::fromUtf8(c.guia);
        auto* e = editores::editorDe(shell::crearVentana(QString::fromUtf8(c.clase)));
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->Texto().contains(QString::fromUtf8(c.palabra)));
        EXPECT_FALSE(e->DocumentoNuevo());
        delete e;
    }
}

// A cancelled Save As sets OperacionCancelada. Yes to the close question closes the default
// window, and once the deferred deletes run it no longer exists. The next default window loads the
// guide and starts without the flag, so the flag belongs to one window.
TEST_F(EditorGuias, UnaCancelacionAnteriorNoImpideCargarLaGuia) {
    escribir(QStringLiteral("Guia.Lab"), kGuia);
    auto* e = plat::Predeterminada<frmEdito1>::obtener();
    e->txtEdit->setPlainText(QStringLiteral("algo"));
    guion->archivos = {std::nullopt};
    e->mnuFileSaveAs_Click();
    EXPECT_TRUE(e->OperacionCancelada());
    guion->respuestas = {plat::vbYes};
    e->close();
    terminarCierres();
    ASSERT_FALSE(plat::Predeterminada<frmEdito1>::existe());
    shell::ArchivoEditor = QStringLiteral("Guia.Lab");
    auto* otra = plat::Predeterminada<frmEdito1>::obtener();
    EXPECT_EQ(otra->Texto(), kGuiaTexto);
    EXPECT_FALSE(otra->OperacionCancelada());
}

// ---- the change questions of New, Open and Exit ----

enum class Estado { VacioNuevo, NuevoConTexto, GuiaCambiada, GuiaSinCambios };
// The three menu commands that ask about changes.
enum class Orden { Nuevo, Abrir, Salir };
// The answers are the plat constants themselves, so they can be queued as they are; Ninguna means
// no question is expected.
enum Respuesta { Ninguna = 0, Si = plat::vbYes, No = plat::vbNo, Cancelar = plat::vbCancel };

// One row of the change-question table.
struct CasoCambio {
    Estado estado;
    Orden orden;
    Respuesta respuesta;  // to the change question; Si means Save as is cancelled
    bool pregunta;        // the change question is asked
    bool accion;          // the command's action then runs
};

// Runs SigueLaTabla once for each CasoCambio in the Tabla instantiation.
class PreguntaCambios : public prueba::Editores, public ::testing::WithParamInterface<CasoCambio> {};

TEST_P(PreguntaCambios, SigueLaTabla) {
    const CasoCambio c = GetParam();
    escribir(QStringLiteral("Guia.Lab"), kGuia);
    escribir(QStringLiteral("otro.txt"), "otro\r\n");
    // A case with a guide loads Guia.Lab. Any other case names a missing file, which leaves a new,
    // empty document.
    const bool conGuia = c.estado == Estado::GuiaCambiada || c.estado == Estado::GuiaSinCambios;
    auto* e = nuevo<frmEdito1>(conGuia ? QStringLiteral("Guia.Lab") : QStringLiteral("falta.Lab"));
    QPointer<EditorTexto> vivo(e);
    // The editor must be shown so that the typed keys reach its text box. Typing marks the text as
    // changed, as it would for a student.
    prueba::mostrarYEsperar(e);
    if (c.estado == Estado::NuevoConTexto || c.estado == Estado::GuiaCambiada) {
        e->txtEdit->setFocus();
        QTest::keyClicks(e->txtEdit, QStringLiteral("xyz"));
        ASSERT_TRUE(e->Cambiado());
    }
    const QString antes = e->Texto();
    const QString tituloAntes = e->windowTitle();

    // The answers are queued in the order the code asks for them. First comes the change question.
    // For Si, the Save As dialog that follows is cancelled.
    if (c.pregunta) guion->respuestas.push_back(c.respuesta);
    if (c.respuesta == Si) guion->archivos.push_back(std::nullopt);
    const bool accion = c.accion;
    // Only when the command goes on does Open reach its own file dialog, which then picks
    // otro.txt.
    if (accion && c.orden == Orden::Abrir) guion->archivos.push_back(ruta(QStringLiteral("otro.txt")));
    // When Exit goes on, its confirmation is answered Cancel so the window stays open for the
    // checks below.
    if (accion && c.orden == Orden::Salir) guion->respuestas.push_back(plat::vbCancel);

    switch (c.orden) {
    // pulsar issues the command through its menu item name.
    case Orden::Nuevo: e->pulsar(QStringLiteral("mnuFilenew")); break;
    case Orden::Abrir: e->pulsar(QStringLiteral("mnuFileOpen")); break;
    case Orden::Salir: e->pulsar(QStringLiteral("mnuFileexit")); break;
    }
    EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join(u'\n').toStdString();

    // n counts the messages matched so far. At the end it must equal the number of messages shown,
    // so no question goes unexpected.
    size_t n = 0;
    if (c.pregunta) {
        ASSERT_GT(guion->mensajes.size(), n);
        const auto& m = guion->mensajes[n++];
        // Exit's change question differs in text and in title, which has a trailing space, from
        // the one asked by New and Open.
        if (c.orden == Orden::Salir) {
            EXPECT_EQ(m.texto, QString::fromUtf8("Este documento ha cambiado... \nguarda los cambios ...?"));
            EXPECT_EQ(m.titulo, QStringLiteral("Laboratorio Velmora "));
        } else {
            EXPECT_EQ(m.texto, QString::fromUtf8("Este documento ha cambiado\n¿Desea guardar los cambios?"));
            EXPECT_EQ(m.titulo, QStringLiteral("Laboratorio Velmora"));
        }
        EXPECT_EQ(m.estilo, plat::vbYesNoCancel + plat::vbQuestion);
    }
    switch (c.orden) {
    case Orden::Nuevo:
        if (accion) {
            EXPECT_TRUE(e->Texto().isEmpty());
            // After New the text is empty, the document is new and unchanged, and the caption is
            // the untitled one.
            EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Visor de fuentes - Sin título"));
            EXPECT_TRUE(e->DocumentoNuevo());
            EXPECT_FALSE(e->Cambiado());
        } else {
            EXPECT_EQ(e->Texto(), antes);
            EXPECT_EQ(e->windowTitle(), tituloAntes);
        }
        break;
    case Orden::Abrir:
        // Open replaces the text with the file's text only when the command goes on.
        EXPECT_EQ(e->Texto(), accion ? QStringLiteral("otro\r\n") : antes);
        break;
    case Orden::Salir:
        if (accion) {
            ASSERT_GT(guion->mensajes.size(), n);
            // The confirmation asked by Exit itself; it was answered Cancel.
            EXPECT_EQ(guion->mensajes[n].texto, QStringLiteral("abandona el editor ?"));
            EXPECT_EQ(guion->mensajes[n].titulo, QStringLiteral("Laboratorio Velmora "));
            EXPECT_EQ(guion->mensajes[n].estilo, plat::vbOKCancel + plat::vbQuestion);
            ++n;
        }
        EXPECT_EQ(e->Texto(), antes);
        break;
    }
    EXPECT_EQ(guion->mensajes.size(), n);
    terminarCierres();
    // Exit was either refused or cancelled at its confirmation, so the window must outlive the
    // deferred deletes.
    EXPECT_FALSE(vivo.isNull());
}

// For example, GuiaCambiada with New and Si: Yes leads to Save As, its dialog is cancelled, and
// New does not go on. VacioNuevo with New asks nothing and does nothing.
INSTANTIATE_TEST_SUITE_P(
    Tabla, PreguntaCambios,
    ::testing::Values(
        CasoCambio{Estado::VacioNuevo, Orden::Nuevo, Ninguna, false, false},
        CasoCambio{Estado::VacioNuevo, Orden::Abrir, Ninguna, false, true},
        CasoCambio{Estado::VacioNuevo, Orden::Salir, Ninguna, false, true},
        CasoCambio{Estado::NuevoConTexto, Orden::Nuevo, No, true, true},
        CasoCambio{Estado::NuevoConTexto, Orden::Nuevo, Cancelar, true, false},
        CasoCambio{Estado::NuevoConTexto, Orden::Abrir, No, true, true},
        CasoCambio{Estado::NuevoConTexto, Orden::Salir, No, true, true},
        CasoCambio{Estado::NuevoConTexto, Orden::Salir, Cancelar, true, false},
        CasoCambio{Estado::GuiaCambiada, Orden::Nuevo, No, true, true},
        CasoCambio{Estado::GuiaCambiada, Orden::Nuevo, Si, true, false},
        CasoCambio{Estado::GuiaCambiada, Orden::Abrir, Cancelar, true, false},
        CasoCambio{Estado::GuiaCambiada, Orden::Abrir, Si, true, false},
        CasoCambio{Estado::GuiaCambiada, Orden::Salir, Si, true, true},
        CasoCambio{Estado::GuiaSinCambios, Orden::Nuevo, Ninguna, false, true},
        CasoCambio{Estado::GuiaSinCambios, Orden::Abrir, Ninguna, false, true},
        CasoCambio{Estado::GuiaSinCambios, Orden::Salir, Ninguna, false, true}));

class EditorDocumento : public prueba::Editores {};

// Yes starts a save, and the dialog picks a file that already exists. The replace question
// follows, with the second button, Cancel, as the default. Cancel leaves the file untouched and
// stops New, so the text stays.
TEST_F(EditorDocumento, SiAGuardarYCancelarElReemplazoConservaElTexto) {
    escribir(QStringLiteral("existe.txt"), "viejo\r\n");
    auto* e = nuevo<frmEdito1>(QString());
    e->txtEdit->setPlainText(QStringLiteral("valioso"));
    guion->respuestas = {plat::vbYes, plat::vbCancel};
    guion->archivos = {ruta(QStringLiteral("existe.txt"))};
    e->mnuFilenew_Click();
    ASSERT_EQ(guion->mensajes.size(), 2u);
    EXPECT_EQ(guion->mensajes[1].texto, QStringLiteral("Desea reemplazar el archivo existente?"));
    EXPECT_EQ(guion->mensajes[1].estilo, plat::vbOKCancel + plat::vbQuestion + plat::vbDefaultButton2);
    EXPECT_EQ(guion->mensajes[1].titulo, QStringLiteral("Laboratorio Velmora"));
    EXPECT_EQ(e->Texto(), QStringLiteral("valioso"));
    EXPECT_EQ(leer(ruta(QStringLiteral("existe.txt"))), QByteArray("viejo\r\n"));
    delete e;
}

// The save writes the text with a CR LF added. New then empties the text and resets the caption,
// but ArchivoActual still names the saved file.
TEST_F(EditorDocumento, SiAGuardarEscribeYLuegoHaceNuevo) {
    auto* e = nuevo<frmEdito1>(QString());
    e->txtEdit->setPlainText(QStringLiteral("guardame"));
    guion->respuestas = {plat::vbYes};
    guion->archivos = {ruta(QStringLiteral("nuevo.Lab"))};
    e->mnuFilenew_Click();
    EXPECT_EQ(leer(ruta(QStringLiteral("nuevo.Lab"))), QByteArray("guardame\r\n"));
    EXPECT_TRUE(e->Texto().isEmpty());
    EXPECT_EQ(e->ArchivoActual(), ruta(QStringLiteral("nuevo.Lab")));
    EXPECT_EQ(e->windowTitle(), QString::fromUtf8("Visor de fuentes - Sin título"));
    delete e;
}

// Save As writes the text byte by byte in the program's single-byte form, with one CR LF added at
// the end.
TEST_F(EditorDocumento, GuardarComoEscribeByteAByteYReleeIgual) {
    auto* e = nuevo<frmEdito1>(QString());
    const QString texto = QString::fromUtf8("Año 1999: ñandú €\r\n\r\n  sangría\tfin");
    e->txtEdit->setPlainText(texto);
    guion->archivos = {ruta(QStringLiteral("copia.txt"))};
    e->mnuFileSaveAs_Click();
    EXPECT_TRUE(guion->mensajes.empty());
    const QByteArray esperado = "A\xF1o 1999: \xF1\x61nd\xFA \x80\r\n\r\n  sangr\xED\x61\tfin\r\n";
    EXPECT_EQ(leer(ruta(QStringLiteral("copia.txt"))), esperado);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Laboratorio Velmora") + ruta(QStringLiteral("copia.txt")));
    // Save as leaves the marks alone: the text still counts as changed.
    EXPECT_TRUE(e->Cambiado());
    EXPECT_TRUE(e->DocumentoNuevo());
    // Reading the file back gives the text and its line end.
    guion->respuestas = {plat::vbNo};
    guion->archivos = {ruta(QStringLiteral("copia.txt"))};
    e->mnuFileOpen_Click();
    // Reading the file back gives the text and its line end.
    EXPECT_EQ(e->Texto(), texto + QStringLiteral("\r\n"));
    // Saving again writes exactly what was read plus one line end.
    guion->archivos = {ruta(QStringLiteral("copia2.txt"))};
    e->mnuFileSaveAs_Click();
    // Each save adds one more line end, so a save after a reread ends with two CR LF pairs.
    EXPECT_EQ(leer(ruta(QStringLiteral("copia2.txt"))), esperado + "\r\n");
    delete e;
}

// A text as other editors leave it: LF line ends with no CR at all, UTF-8
// after its byte-order mark (which is not shown). Saved, the program's own
// form: Windows-1252 and CR LF.
TEST_F(EditorDocumento, UnTextoConFinesLFOEnUtf8SeLeeComoSeEscribio) {
    const struct {
        const char* caso;
        QByteArray bytes;
    } casos[] = {
        {"fines LF", "A\xF1o 1999:\n\xF1\x61nd\xFA \x80\n\n  fin\n"},
        {"UTF-8 con su marca", "\xEF\xBB\xBF" "A\xC3\xB1o 1999:\r\n\xC3\xB1\x61nd\xC3\xBA \xE2\x82\xAC\r\n\r\n  fin\r\n"},
        {"UTF-8 con su marca y fines LF", "\xEF\xBB\xBF" "A\xC3\xB1o 1999:\n\xC3\xB1\x61nd\xC3\xBA \xE2\x82\xAC\n\n  fin\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        escribir(QStringLiteral("otro.txt"), c.bytes);
        auto* e = nuevo<frmEdito1>(QString());
        guion->archivos = {ruta(QStringLiteral("otro.txt"))};
        e->mnuFileOpen_Click();
        // Each of the three files reads as the same text, with CR LF line ends and one line end at
        // the end.
        EXPECT_EQ(e->Texto(), QString::fromUtf8("Año 1999:\r\nñandú €\r\n\r\n  fin\r\n"));
        guion->archivos = {ruta(QStringLiteral("copia.txt"))};
        e->mnuFileSaveAs_Click();
        // The file is written in the program's form. It ends with two CR LF pairs, the text's own
        // line end plus the one the save adds.
        EXPECT_EQ(leer(ruta(QStringLiteral("copia.txt"))), QByteArray("A\xF1o 1999:\r\n\xF1\x61nd\xFA \x80\r\n\r\n  fin\r\n\r\n"));
        // The copy is removed so that the next case's Save As meets no existing file and no
        // replace question.
        QFile::remove(ruta(QStringLiteral("copia.txt")));
        delete e;
    }
}

// A save that fails, either because the folder does not exist or because Ω has no byte in the
// program's encoding, gives an English notice. The text stays changed, no file is left behind, and
// the caption stays.
TEST_F(EditorDocumento, UnaEscrituraFallidaSeAvisaYElTextoSigueCambiado) {
    struct Caso {
        const char* nombre;
        QString texto;
        QString destino;
    } casos[] = {
        {"carpeta inexistente", QStringLiteral("hola"), ruta(QStringLiteral("no/existe/x.txt"))},
        {"caracter sin ANSI", QString::fromUtf8("resistencia de 10 Ω"), ruta(QStringLiteral("omega.txt"))},
    };
    plat::IdiomaIngles = true;  // the English editor, as the English program opens it
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion->mensajes.clear();
        auto* e = nuevo<frmEdito3>(QString());
        e->txtEdit->setPlainText(c.texto);
        // Yes to the change question that New asks, then OK to the failure notice.
        guion->respuestas = {plat::vbYes, plat::vbOK};
        guion->archivos = {c.destino};
        e->mnuFilenew_Click();
        ASSERT_EQ(guion->mensajes.size(), 2u);
        EXPECT_EQ(guion->mensajes[0].texto, QStringLiteral("This document has changed \nkeep the changes ...?"));
        EXPECT_TRUE(guion->mensajes[1].texto.startsWith(QStringLiteral("The file could not be saved")));
        EXPECT_EQ(guion->mensajes[1].estilo, plat::vbExclamation);
        // The New that asked for the save does not go on.
        EXPECT_EQ(e->Texto(), c.texto);
        EXPECT_TRUE(e->Cambiado());
        // The failed save marks the command as cancelled, so New stops.
        EXPECT_TRUE(e->OperacionCancelada());
        EXPECT_FALSE(QFile::exists(c.destino));
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Velmora Report editor "));
        delete e;
    }
}

// A full disk, on a small disk of the test's own where the tests may mount
// one, and as the fault the file layer reports at the flush everywhere.
class DiscoLlenoEditor : public prueba::Editores, public ::testing::WithParamInterface<bool> {};

// True runs on a small disk the test fills, and skips if that disk cannot be mounted. False
// injects ENOSPC at the flush stage. In both, the old file keeps its bytes, and the text keeps its
// changed mark and caption.
TEST_P(DiscoLlenoEditor, GuardarComoConservaElArchivoViejoElCambioYElTitulo) {
    std::unique_ptr<prueba::DiscoPequeno> disco;
    QString carpeta = datos.path();
    if (GetParam()) {
        disco = std::make_unique<prueba::DiscoPequeno>();
        if (!disco->montado()) GTEST_SKIP() << disco->motivo().toStdString();
        carpeta = disco->carpeta();
    }
    const QString r = carpeta + QStringLiteral("/informe.txt");
    const QByteArray viejo = "Informe guardado\r\n\r\n";
    // The old file is written first so that the failed save has something to overwrite.
    ASSERT_TRUE(plat::escribirArchivoAnsi(r, QString::fromLatin1(viejo)));
    auto* e = nuevo<frmEdito1>(QString());
    guion->archivos = {r};
    e->mnuFileOpen_Click();
    const QString titulo = e->windowTitle();
    // Appending marks the text as changed, so the save has something new to write.
    e->txtEdit->appendPlainText(QStringLiteral("Una línea más que no cabe en el disco"));
    ASSERT_TRUE(e->Cambiado());
    std::unique_ptr<prueba::FallaInyectada> falla;
    if (disco) disco->llenar();
    else falla = std::make_unique<prueba::FallaInyectada>(plat::EtapaEscritura::Volcar, ENOSPC);
    guion->archivos = {r};
    guion->respuestas = {plat::vbOK, plat::vbOK};  // replace it; the notice
    e->mnuFileSaveAs_Click();
    ASSERT_EQ(guion->mensajes.size(), 2u);
    // The notice names the file and says the disk has no free space left.
    EXPECT_EQ(guion->mensajes[1].texto, QStringLiteral("No se ha podido guardar el archivo:\n%1\n"
                                                       "No queda espacio libre en el disco.").arg(r));
    EXPECT_EQ(leer(r), viejo);
    EXPECT_TRUE(e->Cambiado());
    EXPECT_EQ(e->windowTitle(), titulo);
    EXPECT_TRUE(guion->inesperados.isEmpty());
    delete e;
}

// Opening a named pipe must return within a second. The caption stays and the document is still
// new.
TEST_F(EditorDocumento, UnaTuberiaNoDetieneElEditor) {
    auto* e = nuevo<frmEdito1>(QString());
    const QString titulo = e->windowTitle();
    prueba::Tubo tubo(ruta(QStringLiteral("tubo.Lab")));
    ASSERT_TRUE(tubo.creado());
    guion->archivos = {ruta(QStringLiteral("tubo.Lab"))};
    guion->respuestas = {plat::vbOK};  // a notice, where the editor gives one
    QElapsedTimer reloj;
    reloj.start();
    e->mnuFileOpen_Click();
    EXPECT_LT(reloj.elapsed(), 1000);
    EXPECT_EQ(e->windowTitle(), titulo);
    EXPECT_TRUE(e->DocumentoNuevo());
    delete e;
}

// Names each case after the kind of full disk it uses.
INSTANTIATE_TEST_SUITE_P(Modos, DiscoLlenoEditor, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "DiscoPequeno" : "FallaInyectada");
                         });

// An Open that cannot read the chosen file gives a notice and leaves the editor as it was. The
// cases are a file gone after the dialog, a folder that bears a file's name, and a file with no
// read permission.
TEST_F(EditorDocumento, UnArchivoIlegibleSeAvisaYElTextoQueda) {
    principal();
    escribir(QStringLiteral("Guia.Lab"), kGuia);
    escribir(QStringLiteral("cerrado.txt"), "secreto\r\n");
    // The owner may only write the file, so a normal user cannot read it.
    QFile::setPermissions(ruta(QStringLiteral("cerrado.txt")), QFileDevice::WriteOwner);
    QDir(datos.path()).mkpath(QStringLiteral("carpeta.txt"));
    // Root reads any file: the closed file only counts for other users.
    const bool sinPermiso = !QFile(ruta(QStringLiteral("cerrado.txt"))).open(QIODevice::ReadOnly);
    struct Caso {
        const char* archivo;
        bool ingles;
    };
    const Caso casos[] = {
        {"borrado-tras-elegirlo.txt", false},  // gone between the dialog and the read
        {"carpeta.txt", true},
        {"cerrado.txt", false},
    };
    for (const auto& c : casos) {
        // The closed-file case is skipped where the probe could read the file.
        if (QLatin1String(c.archivo) == QLatin1String("cerrado.txt") && !sinPermiso) continue;
        SCOPED_TRACE(c.archivo);
        plat::IdiomaIngles = c.ingles;
        guion->mensajes.clear();
        EditorTexto* e = c.ingles ? static_cast<EditorTexto*>(nuevo<frmEdito3>(QStringLiteral("Guia.Lab")))
                                  : nuevo<frmEdito1>(QStringLiteral("Guia.Lab"));
        // Appending marks the guide as changed, so Open asks its change question first.
        e->txtEdit->appendPlainText(QStringLiteral("y lo que el alumno escribi\u00f3"));
        const QString texto = e->Texto();
        const QString titulo = e->windowTitle();
        const QString archivo = e->ArchivoActual();
        guion->respuestas = {plat::vbNo, plat::vbOK};  // go on without saving; the notice
        guion->archivos = {ruta(QString::fromUtf8(c.archivo))};
        e->mnuFileOpen_Click();
        // The text, its marks, the file name and the caption stay.
        EXPECT_EQ(e->Texto(), texto);
        EXPECT_TRUE(e->Cambiado());
        EXPECT_FALSE(e->DocumentoNuevo());
        EXPECT_EQ(e->ArchivoActual(), archivo);
        EXPECT_EQ(e->windowTitle(), titulo);
        // The student hears which file and why, in the student's language.
        ASSERT_EQ(guion->mensajes.size(), 2u);
        const auto& aviso = guion->mensajes.back();
        // The notice has three lines: a heading, the file in native separators, and a reason that
        // is not empty.
        const QStringList lineas = aviso.texto.split(QLatin1Char('\n'));
        ASSERT_EQ(lineas.size(), 3);
        EXPECT_EQ(lineas[0], c.ingles ? "The file could not be opened" : "No se pudo abrir el archivo");
        EXPECT_EQ(lineas[1], QDir::toNativeSeparators(ruta(QString::fromUtf8(c.archivo))));
        EXPECT_FALSE(lineas[2].trimmed().isEmpty());
        EXPECT_EQ(aviso.estilo, plat::vbExclamation);
        delete e;
        terminarCierres();
    }
    EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join(" | ").toStdString();
}

// The two report editors' captions, messages and filters, in Spanish for frmEdito2 and in English
// for frmEdito3.
TEST_F(EditorDocumento, LosTextosDeLosEditoresDeInformes) {
    principal();
    struct Caso {
        bool ingles;
        QString nuevo, abrirTitulo, salir, salirTitulo, filtro, cierre;
    } casos[] = {
        {false, QString::fromUtf8("Visor de fuentes - Sin título"), "Informes Velmora",
         "Abandona el editor de Informes ?", "Informe Velmora ",
         "Archivos de Laboratorio (*.LAB)|*.Lab|Archivos detexto(*.txt)|*.txt|Todos los archivos (*.*)|*.*",
         QString::fromUtf8("¿Desea abandonar Informes Velmora?\n Recuerde salvar el Archivo...")},
        {true, "Velmora Report - Untitle", "Report Velmora ", "abandon the editor ?", "Report Velmora ",
         "Files of Laboratory   (*.LAB)|*.Lab|text Files (*.txt)|*.txt|All Files  (*.*)|*.*",
         QString::fromUtf8("¿Do you wish EXIT of Report Editor?\n Remember to Save Archive...")},
    };
    escribir(QStringLiteral("a.txt"), "a\r\n");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ingles);
        guion->mensajes.clear();
        EditorTexto* e = c.ingles ? static_cast<EditorTexto*>(nuevo<frmEdito3>(QString()))
                                  : static_cast<EditorTexto*>(nuevo<frmEdito2>(QString()));
        e->show();
        QPointer<EditorTexto> vivo(e);
        e->txtEdit->setPlainText(QStringLiteral("x"));
        // No answers the change question that New asks, since the text "x" counts as changed.
        guion->respuestas = {plat::vbNo};
        e->mnuFilenew_Click();
        EXPECT_EQ(e->windowTitle(), c.nuevo);
        guion->archivos = {ruta(QStringLiteral("a.txt"))};
        e->mnuFileOpen_Click();
        EXPECT_EQ(e->windowTitle(), c.abrirTitulo + ruta(QStringLiteral("a.txt")));
        EXPECT_EQ(guion->pedidosArchivo.back().filtro, c.filtro);
        // Exit: OK to the confirmation, then the close question follows the language flag.
        plat::IdiomaIngles = true;
        // OK to Exit's confirmation, then Yes to the close question, so the window closes.
        guion->respuestas = {plat::vbOK, plat::vbYes};
        const QString tituloAntes = e->windowTitle();
        e->mnuFileexit_Click();
        plat::IdiomaIngles = false;
        // Three messages: New's change question, Exit's confirmation and the close question. Open
        // asks nothing because New left the text unchanged.
        ASSERT_EQ(guion->mensajes.size(), 3u);
        EXPECT_EQ(guion->mensajes[1].texto, c.salir);
        EXPECT_EQ(guion->mensajes[1].titulo, c.salirTitulo);
        EXPECT_EQ(guion->mensajes[2].estilo, plat::vbYesNo + plat::vbQuestion);
        // The close question is titled with the caption the window had before Exit.
        EXPECT_EQ(guion->mensajes[2].titulo, tituloAntes);
        if (c.ingles) EXPECT_EQ(guion->mensajes[2].texto, c.cierre);
        else EXPECT_EQ(guion->mensajes[2].texto, QString::fromUtf8("¿Do you wish EXIT of Velmora Reports?\n Remember to Save Archive..."));
        terminarCierres();
        EXPECT_TRUE(vivo.isNull());
        // SetUp clears NombrePrograma, so closing the report editor is what sets it to "Velmora".
        EXPECT_EQ(shell::NombrePrograma, QStringLiteral("Velmora"));
    }
}

// ---- closing ----

TEST_F(EditorDocumento, SalirConAceptarYNoAlCierreDejaLaVentanaAbierta) {
    auto* e = nuevo<frmEdito1>(QString());
    QPointer<EditorTexto> vivo(e);
    prueba::mostrarYEsperar(e);
    guion->respuestas = {plat::vbOK, plat::vbNo};
    e->mnuFileexit_Click();
    terminarCierres();
    ASSERT_FALSE(vivo.isNull());
    ASSERT_EQ(guion->mensajes.size(), 2u);
    // The close question is titled with the text editor's caption.
    EXPECT_EQ(guion->mensajes[1].texto, QString::fromUtf8("¿Desea abandonar Editor de Textos?"));
    EXPECT_EQ(guion->mensajes[1].titulo, QStringLiteral("Editor de textos Velmora ...doble click "));
    EXPECT_TRUE(e->isVisible());
    // The close box with Yes closes without any save question.
    e->txtEdit->setPlainText(QStringLiteral("cambios"));
    guion->mensajes.clear();
    plat::IdiomaIngles = true;
    guion->respuestas = {plat::vbYes};
    // The close box with Yes closes the window even though the text was changed. Only the close
    // question is asked, in English because the flag is set.
    e->close();
    terminarCierres();
    EXPECT_TRUE(vivo.isNull());
    ASSERT_EQ(guion->mensajes.size(), 1u);
    EXPECT_EQ(guion->mensajes[0].texto, QString::fromUtf8("¿Do you wish EXIT of Text Editor?"));
    EXPECT_EQ(shell::NombrePrograma, QStringLiteral("Velmora"));
}

// ---- the edit menu ----

TEST_F(EditorDocumento, CortarCopiarYPegarActuanEnSuVentana) {
    // These guides have no line end; reading adds one, which the later checks show.
    escribir(QStringLiteral("a.Lab"), "uno dos");
    escribir(QStringLiteral("b.Lab"), "tres");
    auto* a = nuevo<frmEdito1>(QStringLiteral("a.Lab"));
    auto* b = nuevo<frmEdito1>(QStringLiteral("b.Lab"));
    ASSERT_FALSE(a->Cambiado());
    QTextCursor c = a->txtEdit->textCursor();
    c.setPosition(0);
    a->txtEdit->setTextCursor(c);
    a->mnuEdit_Click();
    EXPECT_FALSE(a->item(QStringLiteral("mnuEditItem(0)"))->isEnabled());
    EXPECT_FALSE(a->item(QStringLiteral("mnuEditItem(1)"))->isEnabled());
    EXPECT_TRUE(a->item(QStringLiteral("mnuEditItem(2)"))->isEnabled());
    c.setPosition(3, QTextCursor::KeepAnchor);
    a->txtEdit->setTextCursor(c);
    a->mnuEdit_Click();
    EXPECT_TRUE(a->item(QStringLiteral("mnuEditItem(0)"))->isEnabled());
    EXPECT_TRUE(a->item(QStringLiteral("mnuEditItem(1)"))->isEnabled());
    a->mnuEditItem_Click(1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("uno"));
    // Copying does not count as a change.
    EXPECT_FALSE(a->Cambiado());
    a->mnuEditItem_Click(0);
    // Cutting "uno" from "uno dos\r\n" leaves " dos\r\n" and marks the text as changed.
    EXPECT_EQ(a->Texto(), QStringLiteral(" dos\r\n"));
    EXPECT_TRUE(a->Cambiado());
    // Cutting in one window does not touch the other.
    EXPECT_FALSE(b->Cambiado());
    QTextCursor cb = b->txtEdit->textCursor();
    cb.setPosition(4);
    b->txtEdit->setTextCursor(cb);
    // Pasting at 4, the end of "tres", inserts the "uno" on the clipboard before the line end.
    b->mnuEditItem_Click(2);
    EXPECT_EQ(b->Texto(), QStringLiteral("tresuno\r\n"));
    EXPECT_TRUE(b->Cambiado());
    delete a;
    delete b;
}

// Pasting with an empty clipboard leaves the text as it was.
TEST_F(EditorDocumento, PegarSinTextoEnElPortapapelesNoAgregaNada) {
    auto* a = nuevo<frmEdito1>(QString());
    a->txtEdit->setPlainText(QStringLiteral("abc"));
    QGuiApplication::clipboard()->clear();
    a->mnuEditItem_Click(2);
    EXPECT_EQ(a->Texto(), QStringLiteral("abc"));
    delete a;
}

// ---- colours and fonts ----

TEST_F(EditorDocumento, ColoresYFuentes) {
    auto* a = nuevo<frmEdito1>(QString());
    auto* b = nuevo<frmEdito2>(QString());
    // guion->colores answers the colour dialogs in order: green for the background, then a
    // cancelled dialog for the foreground.
    guion->colores = {0x00FF00u, std::nullopt};
    a->mnuBackColorItem_Click();
    EXPECT_EQ(a->txtEdit->palette().color(QPalette::Base), QColor(0, 255, 0));
    a->mnuForeColorItem_Click();  // cancelled: nothing changes
    // The text colour still matches an untouched editor's, so the cancelled dialog changed
    // nothing.
    EXPECT_EQ(a->txtEdit->palette().color(QPalette::Text), b->txtEdit->palette().color(QPalette::Text));
    // The colour commands leave CMDialog1.Flags at 0. The font command sets it to 259.
    EXPECT_EQ(a->CMDialog1.Flags, 0);
    const double tamano = a->txtEdit->font().pointSizeF();
    // The answers are queued in order, the first for a and the second for b. The third and fourth
    // fields are bold and italic, as the checks below show.
    guion->fuentes = {plat::PedidoFuente{QStringLiteral("Courier"), 20, true, true},
                      plat::PedidoFuente{QStringLiteral("Courier"), 20, true, false}};
    a->mnuFontSizesItem_Click();
    EXPECT_EQ(a->CMDialog1.Flags, 259);
    EXPECT_TRUE(a->txtEdit->font().bold());
    EXPECT_TRUE(a->txtEdit->font().italic());
    // The text editor keeps its size; the report editors take the size too.
    EXPECT_DOUBLE_EQ(a->txtEdit->font().pointSizeF(), tamano);
    b->mnuFontSizesItem_Click();
    // The report editor takes the chosen size, and italic off from the second answer.
    EXPECT_DOUBLE_EQ(b->txtEdit->font().pointSizeF(), 20);
    EXPECT_FALSE(b->txtEdit->font().italic());
    delete a;
    delete b;
}

// pedidosFuente records the settings each font dialog opened with. The chosen strike-out,
// underline and colour reach the text box, and the next dialog opens with them.
TEST_F(EditorDocumento, LaFuenteLlevaEfectosYColorEnLosDosSentidos) {
    for (bool informes : {false, true}) {
        SCOPED_TRACE(informes ? "frmEdito2" : "frmEdito1");
        guion->pedidosFuente.clear();
        EditorTexto* e = informes ? static_cast<EditorTexto*>(nuevo<frmEdito2>(QString()))
                                  : nuevo<frmEdito1>(QString());
        // The first dialog opens with the text box's own settings.
        guion->fuentes = {std::nullopt};
        e->mnuFontSizesItem_Click();
        ASSERT_EQ(guion->pedidosFuente.size(), 1u);
        EXPECT_FALSE(guion->pedidosFuente[0].tachado);
        EXPECT_FALSE(guion->pedidosFuente[0].subrayado);
        // The text colour is compared without its alpha byte.
        EXPECT_EQ(guion->pedidosFuente[0].color, e->txtEdit->palette().color(QPalette::Text).rgb() & 0xFFFFFFu);

        plat::PedidoFuente elegida{QStringLiteral("DejaVu Serif"), 14, true, true};
        elegida.tachado = true;
        elegida.subrayado = true;
        elegida.color = 0x000080;
        plat::PedidoFuente sinEfectos = elegida;
        sinEfectos.tachado = false;
        sinEfectos.subrayado = false;
        sinEfectos.color = 0x800000;
        // One answer for each of the three dialogs that follow. std::nullopt cancels the last one.
        guion->fuentes = {elegida, sinEfectos, std::nullopt};
        e->mnuFontSizesItem_Click();
        const QFont f = e->txtEdit->font();
        EXPECT_TRUE(f.strikeOut());
        EXPECT_TRUE(f.underline());
        EXPECT_TRUE(f.bold());
        EXPECT_TRUE(f.italic());
        EXPECT_EQ(e->txtEdit->palette().color(QPalette::Text), QColor(0, 0, 128));
        // Taken back: the next dialog opens with them, and turning them off
        // there turns them off in the text.
        e->mnuFontSizesItem_Click();
        // The third dialog opened with the effects and colour that the second one chose.
        ASSERT_EQ(guion->pedidosFuente.size(), 3u);
        EXPECT_TRUE(guion->pedidosFuente[2].tachado);
        EXPECT_TRUE(guion->pedidosFuente[2].subrayado);
        EXPECT_EQ(guion->pedidosFuente[2].color, 0x000080u);
        EXPECT_FALSE(e->txtEdit->font().strikeOut());
        EXPECT_FALSE(e->txtEdit->font().underline());
        EXPECT_EQ(e->txtEdit->palette().color(QPalette::Text), QColor(128, 0, 0));
        // A cancelled dialog changes nothing, and it opened with the new settings.
        e->mnuFontSizesItem_Click();
        // The cancelled fourth dialog opened with the settings the third one applied.
        ASSERT_EQ(guion->pedidosFuente.size(), 4u);
        EXPECT_FALSE(guion->pedidosFuente[3].tachado);
        EXPECT_EQ(guion->pedidosFuente[3].color, 0x800000u);
        EXPECT_EQ(e->txtEdit->palette().color(QPalette::Text), QColor(128, 0, 0));
        delete e;
    }
    EXPECT_TRUE(guion->inesperados.isEmpty());
}

// ---- clone ----

TEST_F(EditorDocumento, ClonarAbreLaGuiaQueNombraArchivoEditor) {
    // The clone loads whatever guide ArchivoEditor names when the command runs, not the guide of
    // the window it was cloned from.
    principal();
    escribir(QStringLiteral("Otra.Lab"), "otra guia\r\n");
    auto* e = nuevo<frmEdito1>(QString());
    shell::ArchivoEditor = QStringLiteral("Otra.Lab");
    e->mnuFileItem_Click();
    QList<frmEdito1*> editores1;
    // Spanish text editors are top-level windows, so both editors are found among the
    // application's top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<frmEdito1*>(w)) editores1 << x;
    ASSERT_EQ(editores1.size(), 2);
    EditorTexto* clon = editores1[0] == e ? editores1[1] : editores1[0];
    EXPECT_EQ(clon->Texto(), QStringLiteral("otra guia\r\n"));
    EXPECT_TRUE(clon->isVisible());
    // In English the clone is an English editor window in the main window.
    plat::IdiomaIngles = true;
    e->mnuFileItem_Click();
    // With the flag set, the clone is a frmEdito3 and the only child of the workspace.
    auto subs = principal()->mdi()->subWindowList();
    ASSERT_EQ(subs.size(), 1);
    auto* ingles = qobject_cast<frmEdito3*>(subs[0]->widget());
    ASSERT_NE(ingles, nullptr);
    EXPECT_EQ(ingles->Texto(), QStringLiteral("otra guia\r\n"));
}

// ---- the report-editor protocol, as a designer uses it ----

class ProtocoloInformes : public prueba::Editores {};

// For each language in turn, the current report editor is the default window of the matching
// class. It is not in use when shown. It becomes in use when another child is activated, and stays
// in use after reactivation and after a refused close. Once it closes, the next report gets a
// fresh editor that is not in use.
TEST_F(ProtocoloInformes, EnUsoDesdeLaPrimeraDesactivacionHastaQueSeCierra) {
    auto* m = principal();
    QMdiArea* mdi = m->mdi();
    // A plain child stands in the workspace as the designer that the student clicks back into.
    auto* disenador = mdi->addSubWindow(new QWidget);
    disenador->show();

    for (bool ingles : {false, true}) {
        SCOPED_TRACE(ingles);
        plat::IdiomaIngles = ingles;
        guion->mensajes.clear();
        editores::EditorInformes* e = editores::EditorInformesActual();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->clase(), ingles ? editores::Clase::Edito3 : editores::Clase::Edito2);
        EXPECT_EQ(shell::ventanaPredeterminada(ingles ? QStringLiteral("frmEdito3") : QStringLiteral("frmEdito2")), e);
        EXPECT_FALSE(e->InformeEnUso);
        e->Show();
        // WindowState(0) puts the child window in its normal state.
        e->WindowState(0);
        e->txtEdit->setPlainText(QStringLiteral("Hoja de resultados\r\nVg = 10\r\n"));
        ASSERT_NE(e->subVentana(), nullptr);
        EXPECT_TRUE(e->subVentana()->isVisible());
        EXPECT_EQ(mdi->activeSubWindow(), e->subVentana());
        // Setting the text through the text box counts as a change.
        EXPECT_TRUE(e->Cambiado());
        EXPECT_FALSE(e->InformeEnUso);
        // The student clicks back into the designer.
        mdi->setActiveSubWindow(disenador);
        EXPECT_TRUE(e->InformeEnUso);
        mdi->setActiveSubWindow(e->subVentana());
        EXPECT_TRUE(e->InformeEnUso);
        // No to the close question: it stays, still in use.
        guion->respuestas = {plat::vbNo};
        e->subVentana()->close();
        terminarCierres();
        // No to the close question keeps the same editor in place.
        ASSERT_EQ(editores::EditorInformesSiExiste(), e);
        EXPECT_TRUE(e->InformeEnUso);
        // Yes: it closes; the next report finds a fresh editor not in use.
        guion->respuestas = {plat::vbYes};
        e->subVentana()->close();
        terminarCierres();
        EXPECT_EQ(editores::EditorInformesSiExiste(), nullptr);
        EXPECT_EQ(shell::NombrePrograma, QStringLiteral("Velmora"));
        EXPECT_FALSE(editores::EditorInformesActual()->InformeEnUso);
        EXPECT_TRUE(guion->inesperados.isEmpty());
    }
}

// The English report editor is a workspace child whose caption matches the editor's.
// WindowState(2) maximizes it and WindowState(0) restores it. Hiding the editor hides its child
// window.
TEST_F(ProtocoloInformes, LasVentanasHijasEntranAlAreaDeLaVentanaPrincipal) {
    auto* m = principal();
    escribir(QStringLiteral("Guia.Lab"), kGuia);
    shell::ArchivoEditor = QStringLiteral("Guia.Lab");
    QWidget* w = shell::crearVentana(QStringLiteral("frmEdito3"));
    ASSERT_NE(w, nullptr);
    w->show();
    w->showNormal();
    auto* e = editores::editorDe(w);
    ASSERT_NE(e->subVentana(), nullptr);
    EXPECT_EQ(e->subVentana()->mdiArea(), m->mdi());
    EXPECT_EQ(e->subVentana()->windowTitle(), e->windowTitle());
    e->WindowState(2);
    EXPECT_TRUE(e->subVentana()->isMaximized());
    e->WindowState(0);
    EXPECT_FALSE(e->subVentana()->isMaximized());
    // A designer may hide the English report editor.
    w->setVisible(false);
    EXPECT_FALSE(e->subVentana()->isVisible());
    // The Spanish text editor is a window of its own.
    QWidget* t = shell::crearVentana(QStringLiteral("frmEdito1"));
    t->show();
    EXPECT_TRUE(t->isWindow());
    EXPECT_EQ(editores::editorDe(t)->subVentana(), nullptr);
}

} // namespace

namespace {

// The shell's guide commands open the guides that come with the program.
TEST_F(ProtocoloInformes, LasOrdenesDeGuiaDeLaVentanaPrincipal) {
    // The guides come from the program's own data. The test is skipped when the main window lacks
    // either menu item.
    qunsetenv("VELMORA_DATA");
    auto* m = principal();
    if (!m->item(QStringLiteral("mnuEdit")) || !m->item(QStringLiteral("mnuProy"))) GTEST_SKIP();
    m->pulsar(QStringLiteral("mnuEdit"));
    frmEdito1* guia = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<frmEdito1*>(w); x && x->isVisible()) guia = x;
    ASSERT_NE(guia, nullptr);
    EXPECT_TRUE(guia->Texto().contains(QString::fromUtf8("emisor común con realimentación por corriente")));
    EXPECT_EQ(guia->windowTitle(), QStringLiteral("Laboratorio Velmora"));

    plat::IdiomaIngles = true;
    m->pulsar(QStringLiteral("mnuProy"));
    // In English, mnuProy opens the default frmEdito3 as a maximized workspace child.
    auto* proyecto = plat::Predeterminada<frmEdito3>::siExiste();
    ASSERT_NE(proyecto, nullptr);
    ASSERT_NE(proyecto->subVentana(), nullptr);
    EXPECT_TRUE(proyecto->subVentana()->isMaximized());
    EXPECT_TRUE(proyecto->Texto().contains(QStringLiteral("Course project")));
    EXPECT_TRUE(guion->inesperados.isEmpty()) << guion->inesperados.join(u'\n').toStdString();
}

// Tools, Edit again with its guide open: each further guide opens a step
// down and right of the one before, as a classic workspace does, never
// over it; in Spanish windows of their own on the main window's screen, in
// English windows of the workspace.
TEST_F(ProtocoloInformes, CadaGuiaNuevaAbreEscalonadaYNoEncimaDeLaAnterior) {
    // mnuEdit runs three times in each language. The three Spanish guides are sorted by x. Each
    // differs from the one before by the same step in x and y, and all lie within the main
    // window's screen. The three English children all have different positions.
    qunsetenv("VELMORA_DATA");
    auto* m = principal();
    if (!m->item(QStringLiteral("mnuEdit"))) GTEST_SKIP();
    for (int i = 0; i < 3; ++i) m->pulsar(QStringLiteral("mnuEdit"));
    std::vector<QRect> guias;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<frmEdito1*>(w); x && x->isVisible()) guias.push_back(x->frameGeometry());
    ASSERT_EQ(guias.size(), 3u);
    std::sort(guias.begin(), guias.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    const int paso = guias[1].x() - guias[0].x();
    EXPECT_GT(paso, 0);
    // The step is equal in x and y, so each guide sits diagonally below and right of the previous
    // one.
    EXPECT_EQ(guias[1].topLeft() - guias[0].topLeft(), QPoint(paso, paso));
    EXPECT_EQ(guias[2].topLeft() - guias[1].topLeft(), QPoint(paso, paso));
    for (const QRect& g : guias) EXPECT_TRUE(m->screen()->availableGeometry().contains(g));

    plat::IdiomaIngles = true;
    for (int i = 0; i < 3; ++i) m->pulsar(QStringLiteral("mnuEdit"));
    std::vector<QPoint> hijas;
    for (QMdiSubWindow* sw : m->mdi()->subWindowList())
        if (qobject_cast<frmEdito3*>(sw->widget()) && sw->isVisible()) hijas.push_back(sw->pos());
    ASSERT_EQ(hijas.size(), 3u);
    for (size_t i = 0; i < hijas.size(); ++i)
        for (size_t j = i + 1; j < hijas.size(); ++j) EXPECT_NE(hijas[i], hijas[j]);
}

} // namespace
