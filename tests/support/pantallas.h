#pragma once
// The screens of the headless tests. Beside its own 800 x 800 screen (the
// first, where every window opens) the platform is given the screens
// students work on, 1024 x 768, 1366 x 768 and 1920 x 1080, so that a test
// can put the main window on one of them and see what a student sees there.
#include <QByteArray>
#include <QSize>
#include <QString>

class QScreen;
class QWidget;

namespace prueba {

// The platform argument that gives the headless platform those screens; the
// description is written into `carpeta`, which must outlive the application.
QByteArray plataformaConPantallas(const QString& carpeta);

// The screen of that size, or nullptr (a real display without one).
QScreen* pantallaDe(const QSize& tam);

// The main window maximised on that screen, as start-up leaves it on the
// student's screen. Before start-up: start-up keeps it there.
void principalEn(QScreen* pantalla);

// Whether the top-level window `ventana` stands on the main window's
// screen, clear of every workspace window.
bool libreDeLasHijas(const QWidget* ventana);

} // namespace prueba
