#pragma once
// The number locale. The program reads and shows numbers with "." whatever
// the desktop's locale is, and never changes the user's or the system's
// locale: the classic calls that set the user locale's decimal separator and
// measurement system are recorded here, in this process only.
#include <QString>
#include <vector>

namespace plat {

constexpr int LOCALE_USER_DEFAULT = 1024;
constexpr int LOCALE_SDECIMAL = 14;
constexpr int LOCALE_IMEASURE = 13;

struct LlamadaLocale { int lcid; int tipo; QString valor; };

// Records the request; returns nonzero as the classic call does on success.
int SetLocaleInfoA(int lcid, int tipo, const QString& valor);

// What the program last asked for (in-process only).
QString SeparadorDecimalPedido();
QString SistemaMedidaPedido();
const std::vector<LlamadaLocale>& LlamadasLocale();
void LimpiarLlamadasLocale();

} // namespace plat
