#pragma once
// The Window menu's arrangement items (Cascade, Horizontal, Vertical): the
// one carrying the check mark is how the guides and reports arrange the
// workspace; with none marked each falls back to its own arrangement.
#include "shell/mdiform1.h"

#include <string>

namespace prueba {

// The arrangement items in menu order.
inline constexpr const char* kItemsOrden[] = {"mnuCas", "mnuHoriz", "mnuVert"};

// Clears the mark of every arrangement item, as before the student chose one.
void sinOrdenMarcado(shell::MDIForm1* m = shell::MDIForm1::instancia());

// The names of the marked arrangement items, in menu order ("" when none).
std::string ordenMarcado(shell::MDIForm1* m = shell::MDIForm1::instancia());

} // namespace prueba
