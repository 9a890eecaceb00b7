/*
 * Draws this window's schematic through the shared voltage-feedback drawing, passing the decoupled
 * and preset flags, and lists its free places: the shared ones, then five of its own appended.
 */
#include "designers/form18/esquema_form18.h"

namespace disenos::esquema18 {

esquema::Dibujo dibujo(bool desacoplado, bool preset) {
    return esquema::realimentada::dibujo({true, desacoplado, preset});
}

std::vector<esquema::realimentada::Sitio> sitios() {
    auto v = esquema::realimentada::sitios();
    // Only Text17's shared place is swapped for this window's own RL rectangle.
    for (auto& s : v)
        if (QLatin1String(s.control) == QLatin1String("Text17")) s.rect = sitio::Text17;
    v.insert(v.end(), {{"Label28", sitio::Label28},
                       {"Text18", sitio::Text18},
                       {"Label26", sitio::Label26},
                       {"Label27", sitio::Label27},
                       {"Label29", sitio::Label29}});
    return v;
}

} // namespace disenos::esquema18
