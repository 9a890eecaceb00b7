#include "support/ajuste.h"

#include "designers/framework/ajuste.h"

#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace prueba {

void comprobarAjuste(const QWidget* ventana, const std::string& donde) {
    ASSERT_NE(ventana, nullptr);
    // The check means something only on the screen and with the font the
    // layouts are made for.
    ASSERT_EQ(ventana->logicalDpiY(), 96) << donde;
    ASSERT_EQ(QFontInfo(ventana->font()).family().toStdString(), "DejaVu Sans") << donde;
    for (const auto& t : disenos::textosQueNoCaben(ventana))
        ADD_FAILURE() << donde << ": " << disenos::describir({t}).toStdString();
}

} // namespace prueba
