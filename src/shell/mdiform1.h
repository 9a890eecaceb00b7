#pragma once
// The multiple-document main window: menu bar, button strip, side panel,
// the workspace of child windows and the shared file dialog.
#include "platform/commondialog.h"
#include "platform/eventos.h"

#include <QAction>
#include <QFrame>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <functional>
#include <map>

namespace shell {

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    MDIForm1();
    ~MDIForm1() override;

    // The default instance.
    static MDIForm1* instancia();
    static MDIForm1* siExiste();

    QMdiArea* mdi() const { return mdi_; }
    // A menu item (or submenu's item) by its name, e.g. "mnuFile(1)".
    QAction* item(const QString& nombre) const;
    QMenu* menu(const QString& nombre) const;
    // What an item does when clicked (replaces any earlier action).
    void alPulsar(const QString& nombre, std::function<void()> f);
    // Clicks an item as the student would.
    void pulsar(const QString& nombre);

    // The shared file dialog of the designers.
    plat::CommonDialog CommonDialog1;

    QWidget* Picture14 = nullptr;  // button strip
    QFrame* SSPanel1 = nullptr;    // side panel

    // Handlers.
    void MDIForm_Load();
    void MDIForm_Activate();
    void MDIForm_Unload();
    void mnuSalir2_Click();
    void mnuIng_Click();
    void mnuEsp_Click();
    void mnuLenguaje_Click(int Index);
    void GuardarPredeterminados();
    // Asks the exit question and, on Yes, closes every child window (each
    // may ask to save and cancel). True when the program ended.
    bool MDIForm_QueryUnload();

    // Re-applies captions of the current language to every menu item.
    void aplicarCaptions();

    plat::ModeloEventos ev{this};

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void construirMenus();
    QMdiArea* mdi_ = nullptr;
    std::map<QString, QAction*> items_;
    std::map<QString, QMenu*> menus_;
    std::map<QString, std::function<void()>> acciones_;
    bool terminando_ = false;
};

} // namespace shell
