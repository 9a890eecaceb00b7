#pragma once
// Pictures for a person to look at: written only when VELMORA_REVIEW names a
// folder (never into the source tree).
#include <QDir>
#include <QString>

namespace prueba {

inline QString carpetaRevision(const QString& sub = {}) {
    const QString base = qEnvironmentVariable("VELMORA_REVIEW");
    if (base.isEmpty()) return {};
    const QString carpeta = sub.isEmpty() ? base : base + QLatin1Char('/') + sub;
    QDir().mkpath(carpeta);
    return carpeta;
}

} // namespace prueba
