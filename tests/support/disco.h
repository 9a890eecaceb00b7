#pragma once
// A small disk of a test's own that it can fill up, to see what the program
// does when a write finds no space left: a 64 KB memory file system mounted
// on a temporary folder. Mounting needs root; elsewhere montado() is false
// and the test skips. Also the fault a test injects at the platform's file
// layer, removed again when it goes out of scope.
#include "platform/archivos.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <thread>

namespace prueba {

class DiscoPequeno {
public:
    DiscoPequeno();
    ~DiscoPequeno();
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool montado() const { return montado_; }
    // Why it could not be mounted (for the skip message).
    const QString& motivo() const { return motivo_; }
    QString carpeta() const { return dir_.path(); }
    QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }
    // Takes every free byte with a filler file.
    void llenar();

private:
    QTemporaryDir dir_;
    bool montado_ = false;
    QString motivo_;
};

// Makes every write fail at one step with an error number while it lives;
// one made while another lives adds its step to the other's.
class FallaInyectada {
public:
    FallaInyectada(plat::EtapaEscritura etapa, int numero);
    ~FallaInyectada();
    FallaInyectada(const FallaInyectada&) = delete;
    FallaInyectada& operator=(const FallaInyectada&) = delete;
    // How many writes it made fail.
    int veces() const { return *veces_; }

private:
    std::shared_ptr<int> veces_ = std::make_shared<int>(0);
    plat::FallaEscritura previa_;
};

// A named pipe at a path. Were the program to wait on it for a writer, a
// watcher lets it go after a few seconds, so that such a fault shows as a
// slow test instead of a hung one.
class Tubo {
public:
    // Makes the pipe (an existing file there is replaced).
    explicit Tubo(const QString& ruta);
    ~Tubo();
    Tubo(const Tubo&) = delete;
    Tubo& operator=(const Tubo&) = delete;
    bool creado() const { return creado_; }

private:
    QString ruta_;
    bool creado_ = false;
    std::atomic<bool> fin_{false};
    std::thread vigia_;
};

// The regular files of a folder, by name (to see that a failed write left
// no new file behind).
QStringList archivosDe(const QString& carpeta);

} // namespace prueba
