#pragma once
// The text editor windows: one window class with three profiles.
//  - frmEdito1: the Spanish text and guide editor, a top-level window.
//  - frmEdito2: the Spanish report editor, a child of the main window.
//  - frmEdito3: the English report editor and English guide viewer, a child
//    of the main window.
// Every window reads the guide named by shell::ArchivoEditor when it is
// created, and every command acts on the window whose menu runs it.
//
// Children of the main window enter its workspace the first time they are
// shown (show(), Show(), showNormal(), showMaximized()); setting the window
// state on the editor (setWindowState, showNormal ...) acts on its sub-window.
#include "platform/commondialog.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <map>
#include <optional>

class QMdiSubWindow;

namespace editores {

enum class Clase { Edito1 = 1, Edito2 = 2, Edito3 = 3 };

struct Perfil;

class EditorTexto : public QMainWindow {
    Q_OBJECT
public:
    ~EditorTexto() override;

    // The text box that holds the whole document. Setting its text replaces
    // the document and marks it changed, as a report does.
    QPlainTextEdit* txtEdit = nullptr;

    // Report-editor protocol: True from the window's first deactivation
    // (another child window of the main window became active) until it
    // unloads. Only the window itself writes it.
    bool InformeEnUso = false;

    // The document text as the files keep it: lines ended by CR LF.
    QString Texto() const;

    Clase clase() const { return clase_; }

    // Modeless show that brings the window to the front.
    void Show();
    // 0 normal, 1 minimised, 2 maximised.
    void WindowState(int estado);

    // Document marks.
    const QString& ArchivoActual() const { return ArchivoActual_; }
    bool DocumentoNuevo() const { return DocumentoNuevo_; }
    bool Cambiado() const { return Cambiado_; }
    bool OperacionCancelada() const { return OperacionCancelada_; }

    // A menu item by its control name ("mnuFilenew", "mnuEditItem(0)" ...).
    QAction* item(const QString& nombre) const;
    QMenu* menu(const QString& nombre) const;
    // Clicks a menu item as the student would.
    void pulsar(const QString& nombre);

    // The window's sub-window in the main window's workspace, if it is in one.
    QMdiSubWindow* subVentana() const;

    // The window's own dialog component.
    plat::CommonDialog CMDialog1;

    // Menu commands.
    void mnuFilenew_Click();
    void mnuFileOpen_Click();
    void mnuFileSaveAs_Click();
    void mnuFileItem_Click();
    void mnuImprimir_Click();
    void mnuFileexit_Click();
    void mnuEditItem_Click(int Index);
    void mnuEdit_Click();
    void mnuBackColorItem_Click();
    void mnuForeColorItem_Click();
    void mnuFontSizesItem_Click();
    void mnuArrange_Click(int modo);
    void mnuBuscar_Click();
    void mnuBr_Click();
    void mnuAbout_Click();

    void setVisible(bool visible) override;

protected:
    explicit EditorTexto(Clase c);
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    const Perfil& perfil() const;
    void construirMenus();
    QAction* agregar(QMenu* m, const QString& nombre, const QString& texto, void (EditorTexto::*f)());
    void Form_Load();
    bool Form_QueryUnload();
    void Form_Unload();
    void Form_Deactivate();
    // The change question of New, Open and Exit; false when Cancel ends the command.
    bool preguntarCambios(bool salir);
    void AbrirDocumento();
    void GuardarComo();
    void NuevoSinTitulo();
    void ConfirmarSalida();
    // A text file as the editor shows it; std::nullopt (with the reason) when it cannot be read.
    static std::optional<QString> leerTexto(const QString& ruta, QString* motivo);
    // The font dialog's settings taken from the text box.
    void tomarFuenteDelTexto();
    void entrarEnAreaHijas();
    void avisarFalla(bool nuevo);

    Clase clase_;
    QString ArchivoActual_;
    bool DocumentoNuevo_ = true;
    bool Cambiado_ = false;
    bool OperacionCancelada_ = false;
    bool cerrando_ = false;
    bool mostrando_ = false;
    bool activa_ = false;
    std::map<QString, QAction*> items_;
    std::map<QString, QMenu*> menus_;
    QMdiSubWindow* sub_ = nullptr;
};

class frmEdito1 : public EditorTexto {
    Q_OBJECT
public:
    frmEdito1() : EditorTexto(Clase::Edito1) {}
};

class frmEdito2 : public EditorTexto {
    Q_OBJECT
public:
    frmEdito2() : EditorTexto(Clase::Edito2) {}
};

class frmEdito3 : public EditorTexto {
    Q_OBJECT
public:
    frmEdito3() : EditorTexto(Clase::Edito3) {}
};

// The editor window a widget is or sits in (also its sub-window), or nullptr.
EditorTexto* editorDe(QWidget* w);

} // namespace editores
