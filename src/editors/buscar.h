#pragma once
// The find and the find-and-replace windows of the text editor. Each is a
// single window that hides itself after every use, so what was typed stays
// for the next time. Both act on the editor window whose Buscar menu showed
// them last: over an editor that is a window of its own they are tool
// windows owned by it, in front of it; over an editor in the main window's
// workspace they are child windows of the workspace.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QMdiSubWindow;

namespace editores {

class EditorTexto;

// What the frame and title bar of a sub-window add to its contents.
QSize marcoSubVentana(const QMdiSubWindow* sub);

// Shows the find window (or the replace window) for an editor window.
void mostrarBuscar(EditorTexto* editor, bool reemplazar);
// The editor window the find and replace windows act on (nullptr when it closed).
EditorTexto* EditorDestino();

// Searches the target editor from its caret forward for Buscar (upper-cased
// in place when IgnoreCase is not 0) and selects the first occurrence; a miss
// leaves the caret at the end of the text and shows mensajeNoEncontrado
// followed by Buscar. An empty Buscar does nothing.
void buscarEnEditor(EditorTexto* editor, QString& Buscar, int IgnoreCase, const QString& mensajeNoEncontrado);

class VentanaBuscar : public QWidget {
    Q_OBJECT
public:
    void setVisible(bool visible) override;
    // Its frame in the workspace; nullptr while it is a window of its own.
    QMdiSubWindow* subVentana() const { return sub_.data(); }
    // As a window of its own, over the text of the editor it acts on.
    void colocarSobreEditor();
    virtual void Form_Activate() = 0;
    // The searches of the two languages; both act on EditorDestino().
    void lookFor(QString& Buscar, int& IgnoreCase);
    void lookFore(QString& Buscar, int& IgnoreCase);

protected:
    VentanaBuscar();
    void keyPressEvent(QKeyEvent* e) override;
    virtual QPushButton* botonPredeterminado() const = 0;
    virtual QPushButton* botonCancelar() const = 0;
    // The miss message of lookFore.
    virtual QString noEncontradoIngles() const;

private:
    // Leaves its frame in the workspace (which goes away).
    void salirDelArea();
    QPointer<QMdiSubWindow> sub_;
    bool mostrando_ = false;
    bool vigilaActivacion_ = false;
};

class frmFind : public VentanaBuscar {
    Q_OBJECT
public:
    frmFind();
    QLineEdit* txtFind;
    QPushButton* cmdFind;
    QCheckBox* chkIgnoreCase;
    QPushButton* cmdCancel;

    void cmdFind_Click();
    void cmdCancel_Click();
    void Form_Activate() override;

protected:
    QPushButton* botonPredeterminado() const override { return cmdFind; }
    QPushButton* botonCancelar() const override { return cmdCancel; }
};

class frmReplace : public VentanaBuscar {
    Q_OBJECT
public:
    frmReplace();
    QLabel* Label1;
    QLineEdit* txtFind;
    QLabel* Label2;
    QLineEdit* txtReplace;
    QPushButton* cmdReplace;
    QPushButton* cmdCancel;
    QCheckBox* chkIgnoreCase;

    void cmdReplace_Click();
    void cmdCancel_Click();
    void Form_Activate() override;

protected:
    QPushButton* botonPredeterminado() const override { return cmdReplace; }
    QPushButton* botonCancelar() const override { return cmdCancel; }
    QString noEncontradoIngles() const override;
};

} // namespace editores
