#include "designers/framework/anfitrion.h"

namespace disenos {

namespace {
Anfitrion* instalado = nullptr;
} // namespace

Anfitrion& anfitrion() { return *instalado; }

Anfitrion* ponerAnfitrion(Anfitrion* a) {
    Anfitrion* antes = instalado;
    instalado = a;
    return antes;
}

} // namespace disenos
