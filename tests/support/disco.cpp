/*
 * Gives a test three helpers for write failures: a tiny tmpfs disk it can fill, a write fault that
 * chains onto whichever fault was installed before it and restores that one on exit, and a named
 * pipe whose watcher thread releases anyone blocked opening it for reading.
 */
#include "support/disco.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prueba {

DiscoPequeno::DiscoPequeno() {
    if (::geteuid() != 0) {
        motivo_ = QStringLiteral("mounting a small disk needs root");
        return;
    }
    const QByteArray punto = QFile::encodeName(dir_.path());
    // The 64 KB size cap lets llenar exhaust the disk in a moment.
    if (::mount("tmpfs", punto.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
        motivo_ = QStringLiteral("cannot mount a small disk: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    montado_ = true;
}

DiscoPequeno::~DiscoPequeno() {
    // MNT_DETACH unmounts even while a file there is still open; dir_ is destroyed after this
    // body, so its folder is removed only once unmounted.
    if (montado_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

void DiscoPequeno::llenar() {
    const int fd = ::open(QFile::encodeName(ruta(QStringLiteral("relleno"))).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const QByteArray bloque(512, 'x');
    // 512-byte writes go on until one returns 0 or -1 (no space left).
    while (::write(fd, bloque.constData(), size_t(bloque.size())) > 0) {
    }
    // The last partial block.
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

FallaInyectada::FallaInyectada(plat::EtapaEscritura etapa, int numero) {
    // The fault installed before this one goes on at the other steps.
    previa_ = plat::inyectarFallaEscritura({});
    plat::inyectarFallaEscritura(
        [etapa, numero, veces = veces_, previa = previa_](plat::EtapaEscritura e, const QString& ruta) {
            // Other steps go to the previous fault, or return 0 when there was none.
            if (e != etapa) return previa ? previa(e, ruta) : 0;
            ++*veces;
            return numero;
        });
}

FallaInyectada::~FallaInyectada() { plat::inyectarFallaEscritura(std::move(previa_)); }

Tubo::Tubo(const QString& ruta) : ruta_(ruta) {
    const QByteArray nombre = QFile::encodeName(ruta);
    ::unlink(nombre.constData());
    creado_ = ::mkfifo(nombre.constData(), 0644) == 0;
    if (!creado_) return;
    vigia_ = std::thread([this, nombre] {
        // 200 rounds of 25 ms: the watcher gives up after about five seconds, or sooner once the
        // destructor sets fin_.
        for (int i = 0; i < 200 && !fin_; ++i) {
            // Succeeds only while someone waits to read: opening and closing
            // the writing end lets that reader go with an empty file.
            const int fd = ::open(nombre.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
            ::usleep(25000);
        }
    });
}

Tubo::~Tubo() {
    // Set before joining so the watcher leaves within one sleep.
    fin_ = true;
    if (vigia_.joinable()) vigia_.join();
}

QStringList archivosDe(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace prueba
