#pragma once
// A worked design checked step by step: after each step, what some boxes and
// labels show. The same table shape serves the steps played on a window and
// on a widget-free model.
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace prueba {

// What a box or a label shows after a step: its whole text, or (`parte`) a
// piece of it.
struct Muestra {
    const char* control;
    const char* texto;
    bool parte = false;
};
// The samples of the steps, by the step's name.
using MuestrasPorPaso = std::map<std::string, std::vector<Muestra>>;

// Checks the samples of step `paso` (a step with none checks nothing);
// `texto` gives a control's text, nothing where the control does not exist.
inline void comprobarMuestras(const MuestrasPorPaso& muestras, const std::string& paso,
                              const std::function<std::optional<QString>(const char*)>& texto) {
    const auto it = muestras.find(paso);
    if (it == muestras.end()) return;
    for (const Muestra& m : it->second) {
        const std::optional<QString> t = texto(m.control);
        if (!t) {
            ADD_FAILURE() << "no control " << m.control;
            continue;
        }
        if (m.parte)
            EXPECT_TRUE(t->contains(QString::fromUtf8(m.texto))) << m.control << ": " << t->toStdString();
        else
            EXPECT_EQ(t->toStdString(), m.texto) << m.control;
    }
}

} // namespace prueba
