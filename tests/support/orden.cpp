/*
 * Clears and reads the check marks of the Window menu's arrangement items, looking each one up on
 * the main window by name.
 */
#include "support/orden.h"

#include <QAction>
#include <gtest/gtest.h>

namespace prueba {

void sinOrdenMarcado(shell::MDIForm1* m) {
    for (const char* n : kItemsOrden) {
        QAction* a = m->item(QString::fromLatin1(n));
        // A missing item fails the test, but the loop goes on without it.
        EXPECT_NE(a, nullptr) << n;
        if (a) a->setChecked(false);
    }
}

std::string ordenMarcado(shell::MDIForm1* m) {
    std::string r;
    for (const char* n : kItemsOrden) {
        QAction* a = m->item(QString::fromLatin1(n));
        EXPECT_NE(a, nullptr) << n;
        // Marked names are joined with no separator, e.g. "mnuCasmnuVert".
        if (a && a->isChecked()) r += n;
    }
    return r;
}

} // namespace prueba
