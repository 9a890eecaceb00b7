#include "editors/buscar.h"

#include "editors/editor.h"
#include "platform/activacion.h"
#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/instancias.h"
#include "platform/propias.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"

#include <QKeyEvent>
#include <QStyle>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextDocument>

namespace editores {

namespace {
QPointer<EditorTexto>& destino() {
    static QPointer<EditorTexto> d;
    return d;
}

// Upper case one character at a time, so that positions stay in step.
QString mayusculas(const QString& s) {
    QString r = s;
    for (QChar& c : r) c = c.toUpper();
    return r;
}

const shell::Registro<frmFind> registroFind("frmFind");
const shell::Registro<frmReplace> registroReplace("frmReplace");
} // namespace

EditorTexto* EditorDestino() { return destino().data(); }

QSize marcoSubVentana(const QMdiSubWindow* sub) {
    const QStyle* st = sub->style();
    const int borde = st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
    const int titulo = st->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    return QSize(2 * borde, titulo + borde);
}

void mostrarBuscar(EditorTexto* editor, bool reemplazar) {
    VentanaBuscar* w = reemplazar ? static_cast<VentanaBuscar*>(plat::Predeterminada<frmReplace>::obtener())
                                  : static_cast<VentanaBuscar*>(plat::Predeterminada<frmFind>::obtener());
    // Shown for another editor: it comes back over that one.
    if (destino() != editor && w->isWindow()) w->hide();
    destino() = editor;
    w->show();
    if (QMdiSubWindow* sw = w->subVentana()) {
        if (QMdiArea* mdi = sw->mdiArea()) mdi->setActiveSubWindow(sw);
        sw->raise();
    } else {
        // In front of the editor, ready for the text to look for.
        w->colocarSobreEditor();
        plat::alFrente(w);
    }
    w->Form_Activate();
}

void buscarEnEditor(EditorTexto* editor, QString& Buscar, int IgnoreCase, const QString& mensajeNoEncontrado) {
    if (IgnoreCase != 0) Buscar = mayusculas(Buscar);
    if (Buscar.isEmpty() || !editor) return;
    QPlainTextEdit* t = editor->txtEdit;
    // Positions of the raw text are the positions of the text cursor.
    const QString texto = t->document()->toRawText();
    const qsizetype n = Buscar.size();
    const qsizetype L = texto.size();
    QTextCursor c = t->textCursor();
    for (qsizetype p = c.selectionStart(); p + n <= L; ++p) {
        const QString trozo = texto.mid(p, n);
        if ((IgnoreCase != 0 ? mayusculas(trozo) : trozo) == Buscar) {
            c.setPosition(int(p));
            c.setPosition(int(p + n), QTextCursor::KeepAnchor);
            t->setTextCursor(c);
            return;
        }
    }
    c.movePosition(QTextCursor::End);
    t->setTextCursor(c);
    plat::MsgBox(mensajeNoEncontrado + Buscar, plat::vbOKOnly + plat::vbInformation, QStringLiteral("Buscar"), editor);
}

// ---- the common window ----

VentanaBuscar::VentanaBuscar() { setAttribute(Qt::WA_DeleteOnClose); }

void VentanaBuscar::setVisible(bool visible) {
    if (mostrando_) {
        QWidget::setVisible(visible);
        return;
    }
    mostrando_ = true;
    // For an editor that is a window of its own (the Spanish text editor),
    // the window is owned by that editor and stays in front of it, so that
    // the editor and the text found stay in sight; for an editor in the
    // workspace, it is a child window of the workspace too.
    EditorTexto* editor = EditorDestino();
    const bool sobreEditor = visible && editor && editor->isWindow();
    if (sobreEditor && sub_) salirDelArea();
    if (visible && !sobreEditor && !sub_) {
        QMdiArea* mdi = shell::MDIForm1::instancia()->mdi();
        const QSize tam = size();
        sub_ = mdi->addSubWindow(this, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowCloseButtonHint);
        sub_->setAttribute(Qt::WA_DeleteOnClose);
        sub_->resize(tam + marcoSubVentana(sub_));
        sub_->setWindowTitle(windowTitle());
        connect(this, &QWidget::windowTitleChanged, sub_, &QWidget::setWindowTitle);
        // Only a move from another child activates the window: the same child
        // made active again as a message box closes keeps its place.
        if (!vigilaActivacion_) {
            vigilaActivacion_ = true;
            connect(plat::ActivacionHijas::de(mdi), &plat::ActivacionHijas::activada, this,
                    [this](QMdiSubWindow* w) {
                        if (w && w == sub_) Form_Activate();
                    });
        }
    }
    if (sobreEditor && (!isWindow() || windowType() != Qt::Tool))
        plat::hacerPropia(this, plat::Propia::Herramienta, [] { return static_cast<QWidget*>(EditorDestino()); });
    const bool yaMostrada = visible && !isHidden();
    QWidget::setVisible(visible);
    if (sub_) sub_->setVisible(visible);
    else if (yaMostrada && !isMinimized()) plat::alFrente(this);
    mostrando_ = false;
}

void VentanaBuscar::salirDelArea() {
    QMdiSubWindow* marco = sub_;
    sub_ = nullptr;
    marco->hide();
    marco->setWidget(nullptr);
    marco->deleteLater();
}

void VentanaBuscar::colocarSobreEditor() {
    EditorTexto* editor = EditorDestino();
    if (!editor || !isWindow() || !editor->isWindow()) return;
    // Over the editor's text, near its top-left corner: where the find
    // window stands in the workspace, measured from the editor's text box;
    // its title bar (as tall as the editor's own) below the editor's menus.
    const int barra = editor->geometry().top() - editor->frameGeometry().top();
    move(editor->txtEdit->mapToGlobal(QPoint(plat::px(48), plat::px(200) + barra)));
}

void VentanaBuscar::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        auto* enfocado = qobject_cast<QPushButton*>(focusWidget());
        (enfocado ? enfocado : botonPredeterminado())->click();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        botonCancelar()->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

QString VentanaBuscar::noEncontradoIngles() const { return QStringLiteral("No se ha encontrado "); }

void VentanaBuscar::lookFor(QString& Buscar, int& IgnoreCase) {
    buscarEnEditor(EditorDestino(), Buscar, IgnoreCase, QStringLiteral("No se ha encontrado "));
}

void VentanaBuscar::lookFore(QString& Buscar, int& IgnoreCase) {
    // The English search acts on the same editor window as the Spanish one.
    buscarEnEditor(EditorDestino(), Buscar, IgnoreCase, noEncontradoIngles());
}

// ---- find ----

frmFind::frmFind() {
    setObjectName(QStringLiteral("frmFind"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    cmdFind = new QPushButton(this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setDefault(true);
    chkIgnoreCase = new QCheckBox(this);
    chkIgnoreCase->setObjectName(QStringLiteral("chkIgnoreCase"));
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    plat::moverTw(txtFind, 120, 150, 3600, 330);
    plat::moverTw(cmdFind, 3900, 120, 1455, 390);
    plat::moverTw(chkIgnoreCase, 120, 630, 3600, 330);
    plat::moverTw(cmdCancel, 3900, 600, 1455, 390);
    setTabOrder(txtFind, cmdFind);
    setTabOrder(cmdFind, chkIgnoreCase);
    setTabOrder(chkIgnoreCase, cmdCancel);
    setFixedSize(plat::px(5520), plat::px(1140));
    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Activate();
}

void frmFind::Form_Activate() {
    setWindowTitle(plat::L("Buscando a alguien...", "Looking for someone..."));
    cmdFind->setText(plat::L("Buscar", "Find"));
    cmdCancel->setText(plat::L("Cancelar", "Cancel"));
    chkIgnoreCase->setText(plat::L("Ignorar Mayúsculas/Minúsculas", "Ignore Word"));
    // Its place in the workspace: a maximised or minimised window stays
    // where the workspace holds it.
    if (QMdiSubWindow* sw = subVentana()) {
        if (!(sw->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) sw->move(plat::px(48), plat::px(200));
    } else {
        colocarSobreEditor();
    }
}

void frmFind::cmdFind_Click() {
    hide();
    QString buscar = txtFind->text();
    int ignorar = chkIgnoreCase->isChecked() ? 1 : 0;
    if (plat::IdiomaIngles) lookFore(buscar, ignorar);
    else lookFor(buscar, ignorar);
}

void frmFind::cmdCancel_Click() { hide(); }

// ---- find and replace ----

frmReplace::frmReplace() {
    setObjectName(QStringLiteral("frmReplace"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    cmdReplace = new QPushButton(this);
    cmdReplace->setObjectName(QStringLiteral("cmdReplace"));
    cmdReplace->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    chkIgnoreCase = new QCheckBox(this);
    chkIgnoreCase->setObjectName(QStringLiteral("chkIgnoreCase"));
    Label1->setTextFormat(Qt::PlainText);
    Label2->setTextFormat(Qt::PlainText);
    plat::moverTw(Label1, 120, 60, 3240, 270);
    plat::moverTw(txtFind, 120, 330, 3240, 330);
    plat::moverTw(Label2, 120, 780, 3240, 270);
    plat::moverTw(txtReplace, 120, 1050, 3240, 330);
    plat::moverTw(cmdReplace, 3540, 120, 1455, 390);
    plat::moverTw(cmdCancel, 3540, 570, 1455, 390);
    plat::moverTw(chkIgnoreCase, 3540, 1050, 3300, 330);
    setTabOrder(txtFind, txtReplace);
    setTabOrder(txtReplace, cmdReplace);
    setTabOrder(cmdReplace, cmdCancel);
    setTabOrder(cmdCancel, chkIgnoreCase);
    setFixedSize(plat::px(6960), plat::px(1530));
    connect(cmdReplace, &QPushButton::clicked, this, [this] { cmdReplace_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Activate();
}

QString frmReplace::noEncontradoIngles() const { return QStringLiteral("No Found "); }

void frmReplace::Form_Activate() {
    setWindowTitle(plat::L("Reemplazar", "Replace"));
    cmdReplace->setText(plat::L("Reemplazar", "Replace"));
    cmdCancel->setText(plat::L("Cancelar", "Cancel"));
    chkIgnoreCase->setText(plat::L("Ignorar Mayúsculas/Minúsculas", "Ignore Word"));
    Label1->setText(plat::L("Buscar", "Find"));
    Label2->setText(plat::L("Reemplazar con...", "Replace with.."));
}

void frmReplace::cmdReplace_Click() {
    hide();
    QString buscar = txtFind->text();
    // Without a text to look for there is nothing to replace.
    if (buscar.isEmpty()) return;
    int ignorar = chkIgnoreCase->isChecked() ? 1 : 0;
    if (plat::IdiomaIngles) lookFore(buscar, ignorar);
    else lookFor(buscar, ignorar);
    EditorTexto* e = EditorDestino();
    if (!e) return;
    QTextCursor c = e->txtEdit->textCursor();
    if (!c.hasSelection()) {
        plat::MsgBox(QStringLiteral("No found ") + txtFind->text(), plat::vbOKOnly, plat::TituloPrograma(), e);
        return;
    }
    c.insertText(txtReplace->text());
    e->txtEdit->setTextCursor(c);
}

void frmReplace::cmdCancel_Click() { hide(); }

} // namespace editores
