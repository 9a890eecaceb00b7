#include "platform/archivos.h"

#include "platform/idioma.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

FallaEscritura& fallaInstalada() {
    static FallaEscritura f;
    return f;
}

// The injected error of a step, or 0.
int falla(EtapaEscritura etapa, const QString& ruta) {
    const FallaEscritura& f = fallaInstalada();
    return f ? f(etapa, ruta) : 0;
}

QString noEsArchivo(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return L("Es una carpeta, no un archivo.", "It is a folder, not a file.");
    return L("No es un archivo común (es una tubería, un dispositivo o un enlace del sistema).",
             "It is not an ordinary file (it is a pipe, a device or a system link).");
}

void ponerMotivo(QString* motivo, const QString& texto) {
    if (motivo) *motivo = texto;
}

int abrir(const QByteArray& ruta, int flags, mode_t modo = 0) {
    int fd;
    do fd = ::open(ruta.constData(), flags | O_CLOEXEC, modo);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

QString motivoDeError(int numero) {
    switch (numero) {
    case ENOSPC: return L("No queda espacio libre en el disco.", "There is no free space left on the disk.");
    case EDQUOT: return L("Se ha llenado el espacio de disco asignado al usuario.", "The user's disk quota is full.");
    case EACCES:
    case EPERM:
        return L("No tiene permiso para usar este archivo o su carpeta.",
                 "You have no permission to use this file or its folder.");
    case EROFS: return L("El disco es de solo lectura.", "The disk is read-only.");
    case ENOENT: return L("El archivo o su carpeta no existe.", "The file or its folder does not exist.");
    case ENOTDIR: return L("Una parte de la ruta no es una carpeta.", "A part of the path is not a folder.");
    case EISDIR: return L("Es una carpeta, no un archivo.", "It is a folder, not a file.");
    case ENAMETOOLONG: return L("El nombre del archivo es demasiado largo.", "The file name is too long.");
    case ELOOP: return L("La ruta da vueltas entre enlaces.", "The path loops through links.");
    case EIO: return L("El disco informó un error de lectura o escritura.", "The disk reported a read or write error.");
    case EFBIG: return L("El archivo es demasiado grande.", "The file is too large.");
    case EMFILE:
    case ENFILE: return L("Hay demasiados archivos abiertos.", "Too many files are open.");
    case EBUSY:
    case ETXTBSY: return L("El archivo está en uso.", "The file is in use.");
    case ENOMEM: return L("No hay memoria suficiente.", "There is not enough memory.");
    default: break;
    }
    return L("Error del sistema número %1.", "System error number %1.").arg(numero);
}

std::optional<QByteArray> leerArchivo(const QString& ruta, QString* motivo, qint64 tope, qint64* tamano) {
    if (tamano) *tamano = -1;
    // Without O_NONBLOCK opening a named pipe would wait for a writer for ever.
    const int fd = abrir(QFile::encodeName(ruta), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        ponerMotivo(motivo, motivoDeError(errno));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ponerMotivo(motivo, motivoDeError(errno));
        ::close(fd);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        ponerMotivo(motivo, noEsArchivo(st));
        ::close(fd);
        return std::nullopt;
    }
    if (tamano) *tamano = qint64(st.st_size);
    const auto grande = [&](qint64 bytes) { return tope >= 0 && bytes > tope; };
    if (grande(qint64(st.st_size))) {
        ponerMotivo(motivo, motivoDeError(EFBIG));
        ::close(fd);
        return std::nullopt;
    }
    QByteArray datos;
    if (st.st_size > 0) datos.reserve(qsizetype(st.st_size));
    char bloque[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ponerMotivo(motivo, motivoDeError(errno));
            ::close(fd);
            return std::nullopt;
        }
        datos.append(bloque, n);
        // A file that grows while it is read stops at the limit all the same.
        if (grande(datos.size())) {
            if (tamano) *tamano = datos.size();
            ponerMotivo(motivo, motivoDeError(EFBIG));
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return datos;
}

namespace {

// The file a path names at the end of its links (the path itself when it is
// no link). A link may name a file yet to be made. 0, or the error.
int alFinalDeLosEnlaces(const QByteArray& ruta, QByteArray& destino) {
    destino = ruta;
    // As many links as the system itself follows before it gives up.
    for (int vueltas = 0;; ++vueltas) {
        struct stat st {};
        if (::lstat(destino.constData(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        if (vueltas >= 40) return ELOOP;
        QByteArray objetivo(4096, '\0');
        ssize_t n;
        while ((n = ::readlink(destino.constData(), objetivo.data(), size_t(objetivo.size()))) ==
               ssize_t(objetivo.size()))
            objetivo.resize(objetivo.size() * 2);
        if (n < 0) return errno;
        objetivo.truncate(qsizetype(n));
        // A relative link names its file from the link's own folder.
        if (!objetivo.startsWith('/')) objetivo.prepend(destino.left(destino.lastIndexOf('/') + 1));
        destino = objetivo;
    }
}

// Whether the folder alone forbids the safe way: it lets no new file be made
// in it, or no file be replaced.
bool carpetaLoImpide(int error) { return error == EACCES || error == EPERM; }

// Writes all the bytes from the start of the file; 0 or the error.
int escribirDesdeElPrincipio(int fd, const QByteArray& bytes, const QString& ruta, bool conFallas) {
    qsizetype hecho = 0;
    while (hecho < bytes.size()) {
        if (conFallas)
            if (const int e = falla(EtapaEscritura::Escribir, ruta)) return e;
        const ssize_t n = ::pwrite(fd, bytes.constData() + hecho, size_t(bytes.size() - hecho), off_t(hecho));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        hecho += n;
    }
    return ::ftruncate(fd, off_t(bytes.size())) == 0 ? 0 : errno;
}

// The file's old contents put back after a failed write in place.
void reponer(int fd, const QByteArray& viejo) {
    if (escribirDesdeElPrincipio(fd, viejo, QString(), false) == 0) (void)::fsync(fd);
}

// The bytes written over the file itself, where its folder forbids the safe
// way. The old contents are read first and written back on any failure.
bool escribirEnSitio(const QByteArray& nombre, const QByteArray& bytes, const QString& ruta, QString* motivo) {
    int fd = -1;
    int error = falla(EtapaEscritura::Abrir, ruta);
    if (!error) {
        fd = abrir(nombre, O_RDWR | O_NOCTTY);
        if (fd < 0) error = errno;
    }
    struct stat st {};
    if (!error && ::fstat(fd, &st) != 0) error = errno;
    if (!error && !S_ISREG(st.st_mode)) error = EINVAL;
    QByteArray viejo;
    for (char bloque[65536]; !error;) {
        const ssize_t n = ::pread(fd, bloque, sizeof bloque, off_t(viejo.size()));
        if (n == 0) break;
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) viejo.append(bloque, n);
    }
    if (error) {
        if (fd >= 0) ::close(fd);
        ponerMotivo(motivo, motivoDeError(error));
        return false;
    }

    auto fallar = [&](int e) {
        if (fd >= 0) {
            reponer(fd, viejo);
            ::close(fd);
        } else {
            const int otro = abrir(nombre, O_WRONLY | O_NOCTTY);
            if (otro >= 0) {
                reponer(otro, viejo);
                ::close(otro);
            }
        }
        ponerMotivo(motivo, motivoDeError(e));
        return false;
    };
    if (const int e = escribirDesdeElPrincipio(fd, bytes, ruta, true)) return fallar(e);
    if (const int e = falla(EtapaEscritura::Volcar, ruta)) return fallar(e);
    if (::fsync(fd) != 0) return fallar(errno);
    if (const int e = falla(EtapaEscritura::Cerrar, ruta)) return fallar(e);
    const int r = ::close(fd);
    fd = -1;
    if (r != 0 && errno != EINTR) return fallar(errno);
    return true;
}

} // namespace

bool escribirArchivo(const QString& ruta, const QByteArray& bytes, QString* motivo) {
    // A link, or a chain of them, is followed: the file at its end is the
    // one replaced.
    QByteArray nombre;
    if (const int e = alFinalDeLosEnlaces(QFile::encodeName(ruta), nombre)) {
        ponerMotivo(motivo, motivoDeError(e));
        return false;
    }

    struct stat viejo {};
    const bool existe = ::stat(nombre.constData(), &viejo) == 0;
    if (existe) {
        if (!S_ISREG(viejo.st_mode)) {
            ponerMotivo(motivo, noEsArchivo(viejo));
            return false;
        }
        // A read-only file stays as it is.
        if (::access(nombre.constData(), W_OK) != 0) {
            ponerMotivo(motivo, motivoDeError(errno));
            return false;
        }
    }

    // The new file, beside the old one so that the rename cannot cross disks.
    const qsizetype barra = nombre.lastIndexOf('/');
    const QByteArray carpeta = nombre.left(barra + 1), archivo = nombre.mid(barra + 1);
    QByteArray temporal;
    int fd = -1;
    int error = falla(EtapaEscritura::Crear, ruta);
    for (int intento = 0; !error && fd < 0 && intento < 100; ++intento) {
        temporal = carpeta + '.' + archivo + '.' +
                   QByteArray::number(QRandomGenerator::global()->generate() % 1000000000u) + ".tmp";
        fd = abrir(temporal, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno != EEXIST) error = errno;
    }
    if (fd < 0) {
        // A folder that lets no file be made in it: the file itself, when it
        // may be written.
        if (existe && carpetaLoImpide(error)) return escribirEnSitio(nombre, bytes, ruta, motivo);
        ponerMotivo(motivo, motivoDeError(error ? error : EEXIST));
        return false;
    }
    // The new file keeps the old one's permissions.
    if (existe) (void)::fchmod(fd, viejo.st_mode & 07777);

    auto fallar = [&](int e) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporal.constData());
        ponerMotivo(motivo, motivoDeError(e));
        return false;
    };

    qsizetype hecho = 0;
    while (hecho < bytes.size()) {
        if (const int e = falla(EtapaEscritura::Escribir, ruta)) return fallar(e);
        const ssize_t n = ::write(fd, bytes.constData() + hecho, size_t(bytes.size() - hecho));
        if (n < 0) {
            if (errno == EINTR) continue;
            return fallar(errno);
        }
        if (n == 0) return fallar(EIO);
        hecho += n;
    }
    if (const int e = falla(EtapaEscritura::Volcar, ruta)) return fallar(e);
    if (::fsync(fd) != 0) return fallar(errno);
    {
        const int e = falla(EtapaEscritura::Cerrar, ruta);
        const int r = ::close(fd);
        fd = -1;
        if (e) return fallar(e);
        if (r != 0 && errno != EINTR) return fallar(errno);
    }
    int e = falla(EtapaEscritura::Renombrar, ruta);
    if (!e && ::rename(temporal.constData(), nombre.constData()) != 0) e = errno;
    if (e) {
        fallar(e);
        // A folder that lets its files be written but not replaced (one
        // shared by several users keeps a file for its owner).
        if (existe && carpetaLoImpide(e)) return escribirEnSitio(nombre, bytes, ruta, motivo);
        return false;
    }
    return true;
}

FallaEscritura inyectarFallaEscritura(FallaEscritura f) {
    FallaEscritura previa = std::move(fallaInstalada());
    fallaInstalada() = std::move(f);
    return previa;
}

} // namespace plat
