/*
 * Filters typed keys and pasted text so numeric fields keep only digits, the period and control
 * keys, turning a comma into a period and beeping at rejected printable characters. Each filter
 * also sets the user's decimal separator to a period. Also gives the circuit dialogs' titles in
 * the current language, reads a setting's text as a boolean, and writes a list of settings,
 * reporting the first that fails.
 */
#include "shell/modulo.h"

#include "platform/ansi.h"
#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/locale.h"

#include <QDir>

namespace shell {

namespace {
// One key of the numeric filter: the code it becomes (0 drops it) and
// whether dropping it beeps.
int filtrarCodigo(int k, bool* pita) {
    *pita = false;
    // Space through '+' (codes 32 to 43) are dropped with a beep.
    if (k >= 32 && k <= 43) {
        *pita = true;
        return 0;
    }
    // A comma becomes a period, so typing 3,5 yields 3.5.
    if (k == 44) return 46;
    // Minus and slash are dropped without a beep.
    if (k == 45 || k == 47) return 0;
    // Everything from ':' to 255 (letters, symbols, accented characters) is dropped with a beep;
    // digits, the period, controls and codes above 255 pass unchanged.
    if (k >= 58 && k <= 255) {
        *pita = true;
        return 0;
    }
    return k;
}
} // namespace

std::int16_t FiltroTeclaNumerica(std::int16_t& KeyAscii) {
    bool pita = false;
    KeyAscii = static_cast<std::int16_t>(filtrarCodigo(KeyAscii, &pita));
    if (pita) plat::Beep();
    plat::SetLocaleInfoA(plat::LOCALE_USER_DEFAULT, plat::LOCALE_SDECIMAL, QStringLiteral("."));
    return KeyAscii;
}

QString FiltrarTextoNumerico(const QString& texto) {
    QString salida;
    bool algunPitido = false;
    for (const QChar c : texto) {
        // The code the key of this character would carry.
        int k = c.unicode();
        bool ansi = false;
        // A character with an ANSI code is filtered by that byte, so ',' gives 44 and comes out as
        // '.'.
        const QByteArray b = plat::aAnsi(QString(c), &ansi);
        if (ansi) k = static_cast<unsigned char>(b[0]);
        if (k < 32) continue;  // line breaks and other controls are no text to insert
        bool pita = false;
        const int r = filtrarCodigo(k, &pita);
        algunPitido = algunPitido || pita;
        if (r == 0) continue;
        salida += r < 256 ? plat::desdeAnsi(QByteArray(1, char(r))) : QString(QChar(char16_t(r)));
    }
    // One beep for the whole text, however many characters were rejected.
    if (algunPitido) plat::Beep();
    plat::SetLocaleInfoA(plat::LOCALE_USER_DEFAULT, plat::LOCALE_SDECIMAL, QStringLiteral("."));
    return salida;
}

// Codes outside the 16-bit range skip the filter, but the decimal separator is still set.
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

// Any text other than "0", the empty text included, reads as true.
bool TextoABooleano(const QString& texto) { return texto != QStringLiteral("0"); }

bool GuardarAjustes(std::initializer_list<Ajuste> ajustes) {
    const QString app = plat::TituloPrograma();
    for (const Ajuste& a : ajustes) {
        QString motivo;
        // Settings are written in order; the first failure stops the loop, so earlier ones stay
        // saved and later ones are never tried.
        if (plat::SaveSetting(app, a.seccion, a.clave, a.valor, &motivo)) continue;
        const QString archivo = QDir::toNativeSeparators(plat::ArchivoAjustes(app));
        // The message names the settings file and the reason the platform reported.
        plat::MsgBox(plat::L(QStringLiteral("No se pudieron guardar las preferencias del programa en el archivo\n%1\n%2"),
                             QStringLiteral("The program's settings could not be saved to the file\n%1\n%2"))
                         .arg(archivo, motivo),
                     plat::vbExclamation, app);
        return false;
    }
    return true;
}

} // namespace shell
