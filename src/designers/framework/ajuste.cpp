#include "designers/framework/ajuste.h"

#include "designers/framework/controles.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStringList>
#include <QStyleOptionFrame>
#include <QWidget>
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

namespace {

std::optional<TextoQueNoCabe> medirRotulo(const QLabel* l) {
    const QString texto = l->text();
    if (texto.isEmpty() || !l->pixmap().isNull()) return std::nullopt;
    const QString dibujado = qobject_cast<const Rotulo*>(l) ? textoDibujado(l) : texto;
    const QRect cr = rectanguloTexto(l);
    int banderas = int(l->alignment()) | Qt::TextExpandTabs;
    if (l->wordWrap()) banderas |= Qt::TextWordWrap;
    const QRect br = l->fontMetrics().boundingRect(QRect(0, 0, std::max(cr.width(), 1), std::numeric_limits<int>::max() / 4),
                                                   banderas, dibujado);
    if (br.width() <= cr.width() && br.height() <= cr.height()) return std::nullopt;
    return TextoQueNoCabe{l->objectName(), texto, br.size(), cr.size()};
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

} // namespace disenos
