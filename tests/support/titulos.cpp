/*
 * Checks whether windows show their titles whole. anchoMinimoDeTitulo estimates the width a title
 * needs. tituloCortado compares a window's frame with that width, capped by its screen's available
 * width. cajaCortaSuTitulo builds the real message box for a message, shows it, and applies the
 * same check plus a screen-width check.
 */
#include "support/titulos.h"

#include "platform/dialogos.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>

namespace prueba {

int anchoMinimoDeTitulo(const QString& titulo) {
    QFont fuente = QApplication::font("QMdiSubWindowTitleBar");
    fuente.setBold(true);
    // Example: a title 200 px wide in bold, with a 20 px title bar, needs 200 + 4 × 20 = 280 px.
    return QFontMetrics(fuente).horizontalAdvance(titulo) + 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

std::string tituloCortado(const QWidget* w) {
    const QScreen* pantalla = w->screen();
    if (!pantalla) return "no screen";
    const QRect lugar = pantalla->availableGeometry();
    const int ancho = w->frameGeometry().width();
    const int necesario = anchoMinimoDeTitulo(w->windowTitle());
    // Where the screen is narrower than the title needs, the window takes
    // the screen's width (but for its frame).
    const int holgura = 2 * QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    // Example: a title needing 1200 px on a 1024-px screen with 4-px frames is capped at 1024 − 8
    // = 1016, so a 1016-px window passes.
    if (ancho >= std::min(necesario, lugar.width() - holgura)) return {};
    return "the window is " + std::to_string(ancho) + " px wide, its title needs " + std::to_string(necesario) +
           " ('" + w->windowTitle().toStdString() + "')";
}

std::string cajaCortaSuTitulo(const QString& texto, int estilo, const QString& titulo) {
    plat::DialogosQt reales;
    const auto caja = reales.cajaMensaje(texto, estilo, titulo);
    // The box is shown and exposed so that its frame geometry and screen are those it has on
    // display.
    caja->show();
    (void)QTest::qWaitForWindowExposed(caja.get());
    std::string r = tituloCortado(caja.get());
    const QScreen* pantalla = caja->screen();
    if (pantalla && caja->frameGeometry().width() > pantalla->availableGeometry().width())
        r += (r.empty() ? "" : "; ") + std::string("the box is wider than its screen");
    caja->hide();
    return r;
}

} // namespace prueba
