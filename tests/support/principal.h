#pragma once
// The main window as the windows tests start with it: loaded and shown at
// 1024 x 740, no guide or report file chosen; child windows opened by the
// File menu's New items.
#include "shell/mdiform1.h"
#include "support/prueba.h"

#include <QMdiSubWindow>

namespace prueba {

class ConPrincipal : public ConGuion {
protected:
    shell::MDIForm1* m = nullptr;

    void SetUp() override;

    // A designer opened by its New item, as the File menu opens it: its frame.
    QMdiSubWindow* nuevo(const char* item);
    // Runs deferred deletions (closed frames, unloaded windows) and the
    // events they leave.
    static void vaciar();
};

} // namespace prueba
