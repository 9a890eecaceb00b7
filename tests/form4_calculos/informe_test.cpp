// The common-base exercise sheet, byte for byte in both languages, with
// each control showing a text of its own and a fixed date and time.
#include "designers/form4/informe.h"
#include "support/huella.h"

namespace {

TEST(Form4Informe, WholeSheetsAreUnchanged) {
    const auto texto = [](form4::Control c) { return QStringLiteral("<%1>").arg(int(c)); };
    prueba::revisarHuellas({
        {"Spanish", form4::informe(texto, "F", "H", false), "8cb9ad135058f03d79f18df1f7e53ba1cb6e4ebd"},
        {"English", form4::informe(texto, "F", "H", true), "7a544107f0c552c3d86b107d16e50206cc24f53f"},
    });
}

} // namespace
