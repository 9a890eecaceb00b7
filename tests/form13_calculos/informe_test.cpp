// The compound differential-pair exercise sheet, byte for byte in both
// languages, with a fixed date and time.
#include "designers/form13/informe.h"
#include "support/huella.h"

namespace {

TEST(Form13Informe, WholeSheetsAreUnchanged) {
    prueba::revisarHuellas({
        {"Spanish", form13::informe("F", "H", false), "3536701007b37d343780589899b9716e30ce90ca"},
        {"English", form13::informe("F", "H", true), "9ddb729a9d3e5251f06ed232d1a71775d3296b28"},
    });
}

} // namespace
