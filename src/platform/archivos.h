#pragma once
// Whole files on disk: every read and every write of the program (designs,
// texts and reports, settings) goes through here.
//
// A write never touches the old file until the new text is safely on the
// disk: the bytes go to a new file beside it, every step is checked (each
// write, the flush to the disk, the close) and only then is the new file
// renamed over the old one. Any failure removes the new file, so the old one
// stays byte for byte. A full disk is often reported only when the data
// leaves the buffers, at the flush or the close: those steps are checked
// like the writes. A path that is a link, or a chain of links, is followed
// to its end: the file there is the one written, and the links stay.
//
// Where the folder forbids that way (no new file may be made in it, or the
// old one may not be replaced) but the file itself may be written, the file
// is written in place: its old contents are kept in memory until the new
// ones are on the disk, and any failure writes them back.
//
// A read opens only ordinary files and never waits: a named pipe, a device
// or a folder is refused at once.
//
// Failures come back as a reason in the student's language.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace plat {

// The whole contents of an ordinary file; std::nullopt with the reason when
// it cannot be read. With a `tope` (not negative) a file of more bytes is
// refused before anything is read. *tamano (when given) gets the size of the
// ordinary file opened, also when it is refused for it; -1 when none was.
std::optional<QByteArray> leerArchivo(const QString& ruta, QString* motivo = nullptr, qint64 tope = -1,
                                      qint64* tamano = nullptr);

// Replaces (or creates) the file with these bytes. False with the reason on
// failure; the old file is then as it was.
bool escribirArchivo(const QString& ruta, const QByteArray& bytes, QString* motivo = nullptr);

// The reason for a system error number, in the current language.
QString motivoDeError(int numero);

// The steps of a write, in order. Tests make one of them fail as the system
// would, with an error number, to see what the program does then. A write in
// place has no new file to make or rename: it opens the file (Abrir) and then
// writes, flushes and closes it as the safe way does.
enum class EtapaEscritura { Crear, Escribir, Volcar, Cerrar, Renombrar, Abrir };
// Asked at every step of every write: 0 lets the step run, an error number
// makes it fail with that error.
using FallaEscritura = std::function<int(EtapaEscritura etapa, const QString& ruta)>;
// Installs the fault (an empty function removes it); returns the previous one.
FallaEscritura inyectarFallaEscritura(FallaEscritura falla);

} // namespace plat
