#include "platform/aplicacion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace plat {

QString TituloPrograma() { return QStringLiteral("Velmora"); }

QString CarpetaPrograma() {
    const QByteArray env = qgetenv("VELMORA_DATA");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    // Installed next to the executable as share/velmora, else the source tree's data.
    const QString junto = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velmora");
    if (QFileInfo::exists(junto + QStringLiteral("/Archivos"))) return QDir::cleanPath(junto);
#ifdef VELMORA_DATA_DIR
    return QStringLiteral(VELMORA_DATA_DIR);
#else
    return QCoreApplication::applicationDirPath();
#endif
}

QString BuscarSinMayusculas(const QString& carpeta, const QString& nombre) {
    QDir dir(carpeta);
    if (dir.exists(nombre)) return dir.filePath(nombre);
    const QStringList entradas = dir.entryList(QDir::Files);
    for (const QString& e : entradas)
        if (e.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return dir.filePath(nombre);
}

namespace {
QSettings almacen(const QString& aplicacion) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, aplicacion, aplicacion);
}
} // namespace

QString GetSetting(const QString& aplicacion, const QString& seccion, const QString& clave,
                   const QString& predeterminado) {
    QSettings s = almacen(aplicacion);
    const QString k = seccion + u'/' + clave;
    if (!s.contains(k)) return predeterminado;
    return s.value(k).toString();
}

void SaveSetting(const QString& aplicacion, const QString& seccion, const QString& clave, const QString& valor) {
    QSettings s = almacen(aplicacion);
    s.setValue(seccion + u'/' + clave, valor);
    s.sync();
}

} // namespace plat

#include <QApplication>
#include <QWidget>

namespace plat {
namespace {
std::function<void()>& finPrograma() {
    static std::function<void()> f;
    return f;
}
} // namespace

void End() {
    if (finPrograma()) {
        finPrograma()();
        return;
    }
    const auto ventanas = QApplication::topLevelWidgets();
    for (QWidget* w : ventanas) w->hide();
    QCoreApplication::exit(0);
}

std::function<void()> ponerFinPrograma(std::function<void()> f) {
    auto previo = std::move(finPrograma());
    finPrograma() = std::move(f);
    return previo;
}
} // namespace plat
