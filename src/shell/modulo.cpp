#include "shell/modulo.h"

#include "platform/dialogos.h"
#include "platform/locale.h"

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

} // namespace shell
