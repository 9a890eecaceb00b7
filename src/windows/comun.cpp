/*
 * Builds labels and buttons placed in twips, joins caption lines, sets and reads background
 * colours, and converts widget sizes between twips and pixels. HijaMdi puts a window into the main
 * window's workspace the first time it is shown. setVisible wraps it in a subwindow that is
 * deleted when it closes, gives that frame any twip size stored earlier, and calls Form_Activate
 * whenever that frame becomes the active one. The destructor hides the frame and schedules its
 * deletion, so unloading the window leaves no empty frame behind.
 */
#include "windows/comun.h"

#include "shell/mdiform1.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ventanas {

QString lineas(std::initializer_list<const char*> partes) {
    QStringList l;
    for (const char* p : partes) l << QString::fromUtf8(p);
    // Joined with character 10, so one part comes back unchanged and an empty list gives an empty
    // string.
    return l.join(QChar(10));
}

QString lineas(const QStringList& partes) { return partes.join(QChar(10)); }

QLabel* nuevaEtiqueta(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                      int height) {
    return ponerEtiqueta(new QLabel(padre), nombre, texto, left, top, width, height);
}

QLabel* ponerEtiqueta(QLabel* l, const QString& nombre, const QString& texto, int left, int top, int width,
                      int height) {
    l->setObjectName(nombre);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setText(texto);
    plat::moverTw(l, left, top, width, height);
    return l;
}

QPushButton* nuevoBoton(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                        int height) {
    auto* b = new QPushButton(padre);
    b->setObjectName(nombre);
    b->setText(texto);
    b->setAutoDefault(false);
    plat::moverTw(b, left, top, width, height);
    return b;
}

void ponerFondo(QWidget* w, const QColor& c) {
    if (!w) return;
    QPalette p = w->palette();
    // Input boxes paint their content with the Base role and other widgets with Window; fondoDe
    // reads the same role, so a colour set here is the one read back.
    const bool entrada = qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
    p.setColor(entrada ? QPalette::Base : QPalette::Window, c);
    w->setPalette(p);
    // A Window colour only shows when the widget fills its own background.
    if (!entrada) w->setAutoFillBackground(true);
}

QColor fondoDe(const QWidget* w) {
    const bool entrada = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
                         || qobject_cast<const QPlainTextEdit*>(w);
    return w->palette().color(entrada ? QPalette::Base : QPalette::Window);
}

void ponerAnchoTw(QWidget* w, int twips) { w->resize(plat::px(twips), w->height()); }
void ponerAltoTw(QWidget* w, int twips) { w->resize(w->width(), plat::px(twips)); }
int anchoTw(const QWidget* w) { return plat::tw(w->width()); }
int altoTw(const QWidget* w) { return plat::tw(w->height()); }

HijaMdi::HijaMdi(QWidget* padre) : QWidget(padre) {}

HijaMdi::~HijaMdi() {
    // Unloaded directly: the empty frame goes too.
    if (auto* sw = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sw->hide();
        sw->deleteLater();
    }
}

QWidget* HijaMdi::marco() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void HijaMdi::ponerTamanoTw(int ancho, int alto) {
    anchoTw_ = ancho;
    altoTw_ = alto;
    if (QWidget* m = marco()) m->resize(plat::px(ancho), plat::px(alto));
    else resize(plat::px(ancho), plat::px(alto));
}

void HijaMdi::setVisible(bool visible) {
    // metiendo_ marks the set-up below; a call made while it is set only changes this widget's own
    // visibility and leaves the frame alone.
    if (visible && !parentWidget() && !metiendo_) {
        metiendo_ = true;
        auto* principal = shell::MDIForm1::instancia();
        QMdiSubWindow* sw = principal->mdi()->addSubWindow(this);
        sw->setAttribute(Qt::WA_DeleteOnClose);
        // A size stored earlier by ponerTamanoTw goes to the new frame; zero means none was
        // stored.
        if (anchoTw_ > 0) sw->resize(plat::px(anchoTw_), plat::px(altoTw_));
        connect(principal->mdi(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* activa) {
            if (activa && activa == marco()) Form_Activate();
        });
        QWidget::setVisible(true);
        sw->show();
        principal->mdi()->setActiveSubWindow(sw);
        metiendo_ = false;
        // Form_Activate runs here directly once the frame is active; the connection above handles
        // later activations.
        Form_Activate();
        return;
    }
    QWidget::setVisible(visible);
    if (metiendo_) return;
    if (auto* sw = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (visible) {
            sw->show();
            if (auto* area = sw->mdiArea()) area->setActiveSubWindow(sw);
        } else {
            sw->hide();
        }
    }
}

} // namespace ventanas
