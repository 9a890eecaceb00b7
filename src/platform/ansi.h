#pragma once
// Text files as the program keeps them: Windows-1252 ("ANSI"), lines ended by
// CR LF. Reading ends a line at CR (a following LF is skipped) and keeps a
// bare LF inside the line, so multi-line captions survive. A text without a
// single CR (as an editor on Linux saves it) has LF as its line end. A file
// that begins with the UTF-8 byte-order mark is read as UTF-8, without the
// mark. The files are read and written whole through the platform's file
// layer (archivos.h).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace plat {

// Windows-1252 encoding. Characters that have no byte make ok false and the
// position of the first one is stored in *posicionMala (when given).
QByteArray aAnsi(const QString& texto, bool* ok = nullptr, int* posicionMala = nullptr);
QString desdeAnsi(const QByteArray& bytes);

// Splits file text into lines as a sequential line reader does: at CR,
// or at LF in a text with no CR at all. A line end at the very end opens no
// further line.
QStringList partirLineas(const QString& texto);

// The text of a file's bytes: UTF-8 after a UTF-8 byte-order mark (the mark
// left out), else Windows-1252.
QString textoDeArchivo(const QByteArray& bytes);

// Reads a whole text file (textoDeArchivo). std::nullopt (with the reason,
// in the student's language) when it cannot be read, is not an ordinary file
// or holds more than `tope` bytes (leerArchivo).
std::optional<QString> leerArchivoAnsi(const QString& ruta, QString* error = nullptr, qint64 tope = -1,
                                       qint64* tamano = nullptr);

// Writes the text as ANSI: a failed write leaves the old file byte for byte.
// False with the reason on failure (also for characters that
// cannot be written in ANSI).
bool escribirArchivoAnsi(const QString& ruta, const QString& texto, QString* error = nullptr);

// A line followed by CR LF, as the classic "Print #" writes it.
inline QString lineaCRLF(const QString& s) { return s + QStringLiteral("\r\n"); }

} // namespace plat
