#pragma once
// Fixture of the editor tests: a program folder of its own for every test,
// print jobs sent into a PDF file, and the main window on screen for the
// editors that live in it.
#include "editors/editor.h"
#include "editors/impresora.h"
#include "platform/ansi.h"
#include "platform/instancias.h"
#include "shell/mdiform1.h"
#include "shell/modulo.h"
#include "support/prueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace prueba {

class Editores : public ConGuion {
protected:
    QTemporaryDir datos;

    void SetUp() override {
        ConGuion::SetUp();
        ASSERT_TRUE(datos.isValid());
        qputenv("VELMORA_DATA", datos.path().toLocal8Bit());
        QDir(datos.path()).mkpath(QStringLiteral("Archivos"));
        shell::ArchivoEditor.clear();
        shell::NombrePrograma.clear();
        editores::Impresora::ponerDestino(editores::Impresora::Destino::Pdf, rutaPdf());
    }

    void TearDown() override {
        ConGuion::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editores::Impresora::ponerDestino(editores::Impresora::Destino::Sistema);
        qunsetenv("VELMORA_DATA");
        shell::ArchivoEditor.clear();
    }

    QString rutaPdf() const { return datos.filePath(QStringLiteral("impreso.pdf")); }
    QString ruta(const QString& relativa) const { return datos.filePath(relativa); }

    // Writes raw bytes into the test's program folder.
    void escribir(const QString& relativa, const QByteArray& bytes) {
        QFile f(ruta(relativa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray leer(const QString& rutaCompleta) {
        QFile f(rutaCompleta);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

    // A new editor window of class T that loads the guide `guia`.
    template <class T>
    T* nuevo(const QString& guia) {
        shell::ArchivoEditor = guia;
        return new T();
    }

    // The main window, shown, for the editors that are its children.
    shell::MDIForm1* principal() {
        auto* m = shell::MDIForm1::instancia();
        if (!m->isVisible()) mostrarYEsperar(m);
        return m;
    }

    // Destroys what closing left for later.
    static void terminarCierres() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QStringList textosMensajes() const {
        QStringList r;
        for (const auto& m : guion->mensajes) r << m.texto;
        return r;
    }
};

} // namespace prueba
