#include "support/ajuste.h"

#include "support/lectura.h"
#include "platform/idioma.h"

#include <QFile>
#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdlib>

namespace prueba {

namespace {

// With VELMORA_AJUSTE_INFORME naming a file, every finding is also added to
// it as a line: window, language, step, rule, control, text and what is
// wrong (a whole run's findings in one list).
void anotar(const QWidget* ventana, const std::string& donde, const QString& linea) {
    const char* ruta = std::getenv("VELMORA_AJUSTE_INFORME");
    if (!ruta || !*ruta) return;
    QFile f(QString::fromLocal8Bit(ruta));
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    const QString l = QStringLiteral("%1\t%2\t%3\t%4\n")
                          .arg(ventana->objectName(), plat::IdiomaIngles ? QStringLiteral("English") : QStringLiteral("Spanish"),
                               QString::fromStdString(donde), linea);
    f.write(l.toUtf8());
}

} // namespace

void comprobarAjuste(const QWidget* ventana, const std::string& donde) {
    ASSERT_NE(ventana, nullptr);
    // The check means something only on the screen and with the font the
    // layouts are made for.
    ASSERT_EQ(ventana->logicalDpiY(), 96) << donde;
    ASSERT_EQ(QFontInfo(ventana->font()).family().toStdString(), "DejaVu Sans") << donde;
    for (const auto& t : textosQueNoCaben(ventana)) {
        const QString d = describir({t});
        anotar(ventana, donde, QStringLiteral("[fit] ") + d);
        ADD_FAILURE() << donde << ": " << d.toStdString();
    }
    for (const auto& h : revisarLectura(ventana)) {
        const QString d = describir({h});
        anotar(ventana, donde, d);
        ADD_FAILURE() << donde << ": " << d.toStdString();
    }
}

} // namespace prueba
