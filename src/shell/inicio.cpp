#include "shell/inicio.h"

#include "platform/aplicacion.h"
#include "platform/locale.h"
#include "platform/traduccion.h"
#include "shell/mdiform1.h"

#include <QScreen>
#include "shell/presentacion.h"
#include "shell/tira.h"
#include "shell/modulo.h"
#include "shell/registro.h"

namespace shell {

void Main() {
    const QString app = plat::TituloPrograma();
    IdiomaIngles = TextoABooleano(plat::GetSetting(app, QStringLiteral("Predeterminados"), QStringLiteral("fCastIng"),
                                                   QStringLiteral("0")));
    // The toolkit's own words (dialog buttons, text box menus) in the same language.
    QString motivo;
    if (!plat::IdiomaDelToolkit(&motivo)) qWarning("%s", qPrintable(motivo));
    (void)plat::GetSetting(app, QStringLiteral("Predeterminados"), QStringLiteral("Pantalla"), QStringLiteral("1"));
    plat::SetLocaleInfoA(plat::LOCALE_USER_DEFAULT, plat::LOCALE_SDECIMAL, QStringLiteral("."));
    plat::SetLocaleInfoA(plat::LOCALE_USER_DEFAULT, plat::LOCALE_IMEASURE, QStringLiteral("0"));
    MDIForm1* principal = MDIForm1::instancia();
    principal->MDIForm_Load();
    construirTira(principal);
    decorarPanel(principal);
    principal->show();
    principal->MDIForm_Activate();
    // Fill the screen even where no window manager honours the maximised state.
    if (QScreen* pantalla = principal->screen()) principal->setGeometry(pantalla->availableGeometry());
    principal->setWindowState(principal->windowState() | Qt::WindowMaximized);
    principal->Picture14->show();
    // The start-up designer and the gallery, once they are built.
    if (QWidget* f2 = ventanaPredeterminada(QStringLiteral("Form2"))) f2->show();
    if (QWidget* galeria = ventanaPredeterminada(QStringLiteral("Form16"))) galeria->show();
    ModoPantalla = 1;
}

} // namespace shell
