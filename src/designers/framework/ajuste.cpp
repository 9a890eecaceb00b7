#include "designers/framework/ajuste.h"

#include "designers/framework/controles.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPointer>
#include <QStyle>
#include <QStringList>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>

namespace disenos {

QRect rectanguloTexto(const QLabel* l) {
    QRect cr = l->contentsRect();
    const int m = l->margin();
    cr.adjust(m, m, -m, -m);
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int sangria = l->indent();
    if (sangria < 0 && l->frameWidth()) sangria = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (sangria > 0) {
        if (a & Qt::AlignLeft) cr.setLeft(cr.left() + sangria);
        if (a & Qt::AlignRight) cr.setRight(cr.right() - sangria);
        if (a & Qt::AlignTop) cr.setTop(cr.top() + sangria);
        if (a & Qt::AlignBottom) cr.setBottom(cr.bottom() - sangria);
    }
    return cr;
}

QString textoDibujado(const QLabel* l) {
    if (const auto* e = qobject_cast<const Encabezados*>(l)) return e->enFilas();
    const QString texto = l->text();
    if (!l->wordWrap() || !texto.contains(QStringLiteral("  "))) return texto;
    const int ancho = rectanguloTexto(l).width();
    const QFontMetrics fm = l->fontMetrics();
    QStringList parrafos = texto.split(QLatin1Char('\n'));
    bool cambio = false;
    for (QString& p : parrafos) {
        int blancos = 0;
        while (blancos < p.size() && p[blancos] == QLatin1Char(' ')) ++blancos;
        if (blancos == 0 || blancos == p.size()) continue;
        int fin = blancos;
        while (fin < p.size() && p[fin] != QLatin1Char(' ')) ++fin;
        if (fm.horizontalAdvance(p.left(fin)) <= ancho) continue;
        p = QLatin1Char('\n') + p.mid(blancos);
        cambio = true;
    }
    return cambio ? parrafos.join(QLatin1Char('\n')) : texto;
}

QSize tamanoTexto(const QLabel* l, int ancho) {
    const QString dibujado = qobject_cast<const Rotulo*>(l) ? textoDibujado(l) : l->text();
    int banderas = int(l->alignment()) | Qt::TextExpandTabs;
    if (l->wordWrap()) banderas |= Qt::TextWordWrap;
    return l->fontMetrics()
        .boundingRect(QRect(0, 0, std::max(ancho, 1), std::numeric_limits<int>::max() / 4), banderas, dibujado)
        .size();
}

void apartarTexto(QLabel* l, const QRect& cubre) {
    QMargins elegido;
    const QRect sobre = cubre.isEmpty() ? QRect() : QRect(l->mapFromGlobal(cubre.topLeft()), cubre.size()) & l->rect();
    if (!sobre.isEmpty()) {
        // The text's rectangle without any of this label's own margins.
        const QMargins ahora = l->contentsMargins();
        const QRect base = rectanguloTexto(l).marginsAdded(ahora);
        const QRect r = l->rect();
        const QMargins candidatos[] = {
            {0, sobre.bottom() + 1 - r.top(), 0, 0},   // below the window
            {0, 0, 0, r.bottom() + 1 - sobre.top()},   // above it
            {0, 0, r.right() + 1 - sobre.left(), 0},   // at its left
            {sobre.right() + 1 - r.left(), 0, 0, 0},   // at its right
        };
        int mejor = -1;
        for (const QMargins& m : candidatos) {
            const QRect libre = base.marginsRemoved(m);
            if (libre.width() <= 0 || libre.height() <= 0) continue;
            const QSize t = tamanoTexto(l, libre.width());
            if (t.width() <= libre.width() && t.height() <= libre.height()) {
                elegido = m;
                mejor = -2;
                break;
            }
            if (libre.width() * libre.height() > mejor) {
                mejor = libre.width() * libre.height();
                elegido = m;
            }
        }
    }
    if (l->contentsMargins() != elegido) l->setContentsMargins(elegido);
}

namespace {

// Lays the label's text out again before each paint, and asks for a paint
// when the window over it, or the label or one of its containers, moves,
// changes size, shows or hides.
class TextoLibre : public QObject {
public:
    TextoLibre(QLabel* l, std::function<QWidget*()> ventana) : QObject(l), l_(l), ventana_(std::move(ventana)) {
        l->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Paint:
            if (o == l_) apartar();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (o != l_) l_->update();
            break;
        default: break;
        }
        return false;
    }

private:
    void vigilar(QWidget* w) {
        if (!w || std::find(vigiladas_.begin(), vigiladas_.end(), w) != vigiladas_.end()) return;
        vigiladas_.emplace_back(w);
        w->installEventFilter(this);
    }
    void apartar() {
        QWidget* v = ventana_ ? ventana_() : nullptr;
        // The containers are known only once the label's window stands
        // where it is shown (a child window is framed after it is built).
        vigilar(v);
        for (QWidget* w = l_->parentWidget(); w; w = w->parentWidget()) vigilar(w);
        apartarTexto(l_, v && v->isVisible() ? v->frameGeometry() : QRect());
    }

    QLabel* l_;
    std::function<QWidget*()> ventana_;
    std::vector<QPointer<QWidget>> vigiladas_;
};

} // namespace

void mantenerTextoLibre(QLabel* l, std::function<QWidget*()> ventana) { new TextoLibre(l, std::move(ventana)); }

namespace {

std::optional<TextoQueNoCabe> medirRotulo(const QLabel* l) {
    const QString texto = l->text();
    if (texto.isEmpty() || !l->pixmap().isNull()) return std::nullopt;
    const QRect cr = rectanguloTexto(l);
    const QSize t = tamanoTexto(l, cr.width());
    if (t.width() <= cr.width() && t.height() <= cr.height()) return std::nullopt;
    return TextoQueNoCabe{l->objectName(), texto, t, cr.size()};
}

std::optional<TextoQueNoCabe> medirCaja(const QLineEdit* c) {
    const QString texto = c->displayText();
    if (texto.isEmpty()) return std::nullopt;
    // The box's text area as the box paints it: inside the style's frame
    // and the text margins, less the two pixels the box keeps at each side.
    QStyleOptionFrame op;
    op.initFrom(c);
    op.rect = c->contentsRect();
    op.lineWidth = c->hasFrame() ? c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, c) : 0;
    op.midLineWidth = 0;
    op.state |= QStyle::State_Sunken;
    op.features = QStyleOptionFrame::None;
    QRect r = c->style()->subElementRect(QStyle::SE_LineEditContents, &op, c);
    r = r.marginsRemoved(c->textMargins());
    constexpr int kMargenHorizontal = 2;
    const QSize tiene(r.width() - 2 * kMargenHorizontal, r.height());
    const QFontMetrics fm = c->fontMetrics();
    const QSize necesita(fm.horizontalAdvance(texto), fm.height());
    if (necesita.width() <= tiene.width() && necesita.height() <= tiene.height()) return std::nullopt;
    return TextoQueNoCabe{c->objectName(), texto, necesita, tiene};
}

} // namespace

std::vector<TextoQueNoCabe> textosQueNoCaben(const QWidget* ventana) {
    std::vector<TextoQueNoCabe> r;
    if (!ventana) return r;
    for (const QLabel* l : ventana->findChildren<QLabel*>()) {
        if (l->isHidden() || !l->isVisibleTo(ventana)) continue;
        if (auto d = medirRotulo(l)) r.push_back(*d);
    }
    for (const QLineEdit* c : ventana->findChildren<QLineEdit*>()) {
        if (c->isHidden() || !c->isVisibleTo(ventana)) continue;
        if (auto d = medirCaja(c)) r.push_back(*d);
    }
    return r;
}

QString describir(const std::vector<TextoQueNoCabe>& lista) {
    QStringList l;
    for (const auto& t : lista) {
        QString texto = t.texto;
        texto.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        l << QStringLiteral("%1 needs %2x%3 px, has %4x%5: \"%6\"")
                 .arg(t.control)
                 .arg(t.necesita.width())
                 .arg(t.necesita.height())
                 .arg(t.tiene.width())
                 .arg(t.tiene.height())
                 .arg(texto);
    }
    return l.join(QLatin1Char('\n'));
}

void crecerATexto(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QRect r = rectanguloTexto(l);
        const QSize n = tamanoTexto(l, r.width());
        const int dw = std::max(0, n.width() - r.width()), dh = std::max(0, n.height() - r.height());
        if (dw || dh) l->resize(l->width() + dw, l->height() + dh);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const int n = e->fontMetrics().horizontalAdvance(e->text()) + 12;
        const int h = e->fontMetrics().height() + 6;
        if (n > e->width() || h > e->height()) e->resize(std::max(n, e->width()), std::max(h, e->height()));
    }
}

} // namespace disenos
