// Default window instances: a window on its way out is no longer the
// default instance, also for the handlers that its own closing runs.
#include "platform/instancias.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

class VentanaDePrueba : public QWidget {};

// Notes what the default instance is when the window hides.
class AlOcultarse : public QObject {
public:
    std::optional<bool> existia;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) existia = plat::Predeterminada<VentanaDePrueba>::siExiste() != nullptr;
        return false;
    }
};

TEST(Predeterminada, UnaVentanaQueSeDestruyeYaNoEsLaPredeterminada) {
    AlOcultarse testigo;
    VentanaDePrueba* w = plat::Predeterminada<VentanaDePrueba>::obtener();
    ASSERT_EQ(plat::Predeterminada<VentanaDePrueba>::obtener(), w);
    w->installEventFilter(&testigo);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Destroyed while it is shown: the window closes as it goes.
    delete w;
    ASSERT_TRUE(testigo.existia.has_value());
    EXPECT_FALSE(*testigo.existia);
    EXPECT_FALSE(plat::Predeterminada<VentanaDePrueba>::existe());
    // The next use makes a fresh one.
    VentanaDePrueba* otra = plat::Predeterminada<VentanaDePrueba>::obtener();
    ASSERT_NE(otra, nullptr);
    EXPECT_TRUE(otra->isHidden());
    plat::Predeterminada<VentanaDePrueba>::descargar();
    EXPECT_FALSE(plat::Predeterminada<VentanaDePrueba>::existe());
}

} // namespace
