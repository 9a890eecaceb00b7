#include "shell/modulo.h"

#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/locale.h"

#include <QDir>

namespace shell {

std::int16_t FiltroTeclaNumerica(std::int16_t& KeyAscii) {
    const int k = KeyAscii;
    if (k >= 32 && k <= 43) {
        KeyAscii = 0;
        plat::Beep();
    } else if (k == 44) {
        KeyAscii = 46;
    } else if (k == 45 || k == 47) {
        KeyAscii = 0;
    } else if (k >= 58 && k <= 255) {
        KeyAscii = 0;
        plat::Beep();
    }
    plat::SetLocaleInfoA(plat::LOCALE_USER_DEFAULT, plat::LOCALE_SDECIMAL, QStringLiteral("."));
    return KeyAscii;
}

int FiltroTeclaNumerica(int& KeyAscii) {
    // Key codes are 16-bit in the classic events; wider values pass as they are.
    if (KeyAscii < INT16_MIN || KeyAscii > INT16_MAX) {
        plat::SetLocaleInfoA(plat::LOCALE_USER_DEFAULT, plat::LOCALE_SDECIMAL, QStringLiteral("."));
        return KeyAscii;
    }
    std::int16_t k = static_cast<std::int16_t>(KeyAscii);
    FiltroTeclaNumerica(k);
    KeyAscii = k;
    return KeyAscii;
}

QString TituloAbrirCircuito() { return IdiomaIngles ? QStringLiteral("Open Circuit") : QStringLiteral("Abrir Circuito"); }
QString TituloGuardarCircuito() {
    return IdiomaIngles ? QStringLiteral("Save Circuit") : QStringLiteral("Guardar Circuito");
}

bool TextoABooleano(const QString& texto) { return texto != QStringLiteral("0"); }

bool GuardarAjustes(std::initializer_list<Ajuste> ajustes) {
    const QString app = plat::TituloPrograma();
    for (const Ajuste& a : ajustes) {
        QString motivo;
        if (plat::SaveSetting(app, a.seccion, a.clave, a.valor, &motivo)) continue;
        const QString archivo = QDir::toNativeSeparators(plat::ArchivoAjustes(app));
        plat::MsgBox(plat::L(QStringLiteral("No se pudieron guardar las preferencias del programa en el archivo\n%1\n%2"),
                             QStringLiteral("The program's settings could not be saved to the file\n%1\n%2"))
                         .arg(archivo, motivo),
                     plat::vbExclamation, app);
        return false;
    }
    return true;
}

} // namespace shell
