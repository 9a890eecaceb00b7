/*
 * Keeps, for this process only, the decimal separator and measurement system last requested
 * through SetLocaleInfoA, and a log of every call, which the readers return and
 * LimpiarLlamadasLocale empties.
 */
#include "platform/locale.h"

namespace plat {

namespace {
struct Estado {
    QString decimal;
    QString medida;
    std::vector<LlamadaLocale> llamadas;
};
Estado& estado() {
    static Estado e;
    return e;
}
} // namespace

// With 10001 entries logged, a call drops the oldest 5000 and then adds its own, leaving 5002.
int SetLocaleInfoA(int lcid, int tipo, const QString& valor) {
    auto& e = estado();
    // Keep the log bounded: every key press in a numeric box makes a call.
    if (e.llamadas.size() > 10000) e.llamadas.erase(e.llamadas.begin(), e.llamadas.begin() + 5000);
    e.llamadas.push_back({lcid, tipo, valor});
    // Other types are logged but change neither value.
    if (tipo == LOCALE_SDECIMAL) e.decimal = valor;
    else if (tipo == LOCALE_IMEASURE) e.medida = valor;
    return 1;
}

QString SeparadorDecimalPedido() { return estado().decimal; }
QString SistemaMedidaPedido() { return estado().medida; }
const std::vector<LlamadaLocale>& LlamadasLocale() { return estado().llamadas; }
void LimpiarLlamadasLocale() {
    estado().llamadas.clear();
    estado().decimal.clear();
    estado().medida.clear();
}

} // namespace plat
