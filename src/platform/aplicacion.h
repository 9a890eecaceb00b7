#pragma once
// Facts about the application: its title, where its data (guides, the
// "Archivos" folder) lives, and the per-user settings store.
#include <QString>

namespace plat {

// The program's title, used as the settings application name and as the
// title of the save question.
QString TituloPrograma();

// The folder that holds the program's data files (the lab guides and the
// "Archivos" folder). The environment variable VELMORA_DATA overrides it.
QString CarpetaPrograma();

// Finds a file in a folder ignoring the case of its name; returns the full
// path of the match, or the plain joined path when there is none.
QString BuscarSinMayusculas(const QString& carpeta, const QString& nombre);

// Per-user settings: section and key as text; values as text. A missing or
// unreadable store reads as no settings.
QString GetSetting(const QString& aplicacion, const QString& seccion, const QString& clave,
                   const QString& predeterminado = QString());
// False with the reason (in the student's language) when the store could
// not be written; the stored values are then as they were.
bool SaveSetting(const QString& aplicacion, const QString& seccion, const QString& clave, const QString& valor,
                 QString* motivo = nullptr);
// The file that holds a program's settings.
QString ArchivoAjustes(const QString& aplicacion);

} // namespace plat

#include <functional>

namespace plat {
// Ends the program at once: every window disappears. Tests replace the
// ending with their own so that the test process goes on.
void End();
std::function<void()> ponerFinPrograma(std::function<void()> f);
} // namespace plat
