/*
 * Builds the widgets designer windows are made of: input boxes, labels, headings, help balloons,
 * arrows, frames, drawn shapes, painted icons and pictograms, each placed in twips by
 * plat::moverTw. Caja keeps its cursor at the start whenever it lacks the focus, and sends pasted,
 * middle-clicked and dropped text through its filtroPegado. Encabezados spreads one caption's
 * headings over lines level with a list of row widgets and tunes its top margin so that each line
 * sits nearest its row. Balloons and help boxes are created hidden. A balloon grows to its text
 * each time it is shown, and the help boxes are shown and hidden as a pair, one per language, with
 * two icons swapped.
 */
#include "designers/framework/controles.h"

#include "designers/framework/ajuste.h"
#include "designers/framework/vista.h"

#include "platform/idioma.h"
#include "platform/lugares.h"
#include "platform/twips.h"
#include "windows/comun.h"

#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyle>
#include <QStylePainter>
#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>
#include <cmath>

namespace disenos {

namespace {

class Flecha : public QWidget {
public:
    // Lets clicks through to the controls under the line. The line is placed unclipped here
    // because the parent may not have its size yet.
    Flecha(QWidget* padre, QPointF a, QPointF b) : QWidget(padre) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        situar(QLineF(a, b), false);
    }

    // In the parent's pixels.
    QLineF extremos() const { return QLineF(a_, b_).translated(pos()); }
    void ponerExtremos(const QLineF& l) { situar(l, true); }

private:
    // Built, the line may stand before its parent has its size.
    void situar(const QLineF& l, bool dentro) {
        // The box is the line's bounds grown by 4 px on each side, so the arrow head, which
        // reaches 3 px to each side of the line, and the pen stay inside the widget.
        QRect caja = QRectF(l.p1(), l.p2()).normalized().adjusted(-4, -4, 4, 4).toAlignedRect();
        if (const QWidget* p = parentWidget(); p && dentro) {
            // On a later move the box is cut to the parent's client area. The stored ends can then
            // lie outside the widget, and the part outside is not drawn.
            if (const QRect cliente = plat::areaCliente(p); !cliente.isEmpty()) caja &= cliente;
        }
        setGeometry(caja);
        // The ends are kept relative to the widget, which is why extremos adds pos() back.
        a_ = l.p1() - caja.topLeft();
        b_ = l.p2() - caja.topLeft();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(a_, b_);
        // Arrow head at the balloon's end.
        const QPointF d = b_ - a_;
        const double largo = std::hypot(d.x(), d.y());
        // A line shorter than a pixel has no direction to point the head along, and dividing by
        // its length would blow up.
        if (largo < 1) return;
        const QPointF u = d / largo;
        const QPointF n(-u.y(), u.x());
        // A triangle with its tip at b_, its base 6 px back along the line, and 3 px to each side
        // of the line.
        QPolygonF cabeza{b_, b_ - u * 6 + n * 3, b_ - u * 6 - n * 3};
        p.setBrush(Qt::black);
        p.drawPolygon(cabeza);
    }

private:
    QPointF a_, b_;
};

// Balloons grow to the height their text needs whenever they are shown.
class AjusteGlobo : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // ShowToParent comes on every show, not only the first, so the balloon is fitted each
        // time. Returning false lets the label handle the event as usual. The cast holds because
        // nuevoGlobo installs this filter only on labels.
        if (e->type() == QEvent::ShowToParent) ajustarGlobo(static_cast<QLabel*>(o));
        return false;
    }
};

class Rectangulo : public QWidget {
public:
    explicit Rectangulo(QWidget* padre) : QWidget(padre) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(0, 0, 128), 1));
        // A 1 px pen draws one pixel past the right and bottom of the rectangle, so it is shrunk
        // by one to keep all four sides visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

class FormaDibujada : public QWidget {
public:
    FormaDibujada(QWidget* padre, const Forma& f) : QWidget(padre), f_(f) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Only ellipses are antialiased; rectangle edges stay on whole pixels.
        p.setRenderHint(QPainter::Antialiasing, f_.elipse);
        p.setPen(QPen(f_.linea, f_.ancho));
        p.setBrush(f_.relleno ? QBrush(*f_.relleno) : QBrush(Qt::NoBrush));
        // The shape is inset by half the pen width so the stroke stays inside the widget: a width
        // of 4 takes 2 px off each side.
        const double m = f_.ancho / 2.0;
        const QRectF r = QRectF(rect()).adjusted(m, m, -m, -m);
        if (f_.elipse) p.drawEllipse(r);
        else p.drawRect(r);
    }

private:
    Forma f_;
};

} // namespace

QWidget* nuevaForma(QWidget* padre, const QString& nombre, const Forma& forma, int left, int top, int width,
                    int height) {
    auto* w = new FormaDibujada(padre, forma);
    w->setObjectName(nombre);
    plat::moverTw(w, left, top, width, height);
    return w;
}

Caja::Caja(QWidget* padre) : QLineEdit(padre) {
    // A box without the focus stands at the beginning of its text, whatever
    // moved its cursor: a step's write (of another text or the same one), a
    // click whose focus the steps sent elsewhere.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int ahora) {
        // Runs on every cursor move, including those made by setText, and snaps back to 0 unless
        // the box holds the focus.
        if (ahora != 0 && !tieneFoco()) setCursorPosition(0);
    });
}

// Also true while the window is inactive but this box is still its focus widget, so a box that
// lost only the activation is not reset.
bool Caja::tieneFoco() const { return hasFocus() || (window() && window()->focusWidget() == this); }

void Caja::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // A click places the cursor itself, Tab selects the whole text, and a
    // window coming back keeps the cursor where it was.
    if (e->reason() == Qt::OtherFocusReason) end(false);
}

void Caja::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A message box or a menu borrows the activation: the box keeps its place.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) setCursorPosition(0);
}

bool Caja::pegar(bool seleccion) {
    // Returns false when there is no filter or the box is read-only, so the caller falls back to
    // QLineEdit's own handling.
    if (!filtroPegado || isReadOnly()) return false;
    QClipboard* p = QGuiApplication::clipboard();
    // The selection clipboard exists only on some platforms; without it nothing is pasted and
    // false is returned.
    if (seleccion && !p->supportsSelection()) return false;
    const QString texto = filtroPegado(p->text(seleccion ? QClipboard::Selection : QClipboard::Clipboard));
    // An empty filtered text still replaces a selected text, deleting it; with nothing selected it
    // inserts nothing. Either way true is returned, so the key or click is consumed.
    if (!texto.isEmpty() || hasSelectedText()) insert(texto);
    return true;
}

void Caja::keyPressEvent(QKeyEvent* e) {
    // When pegar refuses, the Paste key falls through to QLineEdit.
    if (e->matches(QKeySequence::Paste) && pegar(false)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void Caja::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton && filtroPegado && !isReadOnly()) {
        QClipboard* p = QGuiApplication::clipboard();
        if (p->supportsSelection()) {
            // Deselecting first keeps insert from replacing whatever was selected. The cursor then
            // moves to the clicked character, so the text goes where the middle button was
            // released.
            deselect();
            setCursorPosition(cursorPositionAt(e->position().toPoint()));
            pegar(true);
            e->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(e);
}

void Caja::dropEvent(QDropEvent* e) {
    // Without a filter, or for a drop that carries no text, the drop is handled unchanged.
    if (!filtroPegado || !e->mimeData() || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    // The box drops the filtered text where the original would have gone.
    QMimeData filtrado;
    filtrado.setText(filtroPegado(e->mimeData()->text()));
    // The copy carries everything of the original but the text. Its drop action and acceptance are
    // written back afterwards so the drag source learns the outcome.
    QDropEvent copia(e->position(), e->possibleActions(), &filtrado, e->buttons(), e->modifiers(), e->type());
    copia.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&copia);
    e->setDropAction(copia.dropAction());
    e->setAccepted(copia.isAccepted());
}

Caja* nuevaCaja(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                int height) {
    auto* c = new Caja(padre);
    c->setObjectName(nombre);
    c->setText(texto);
    // With no context menu, text comes in only by typing, the Paste key, the middle button and
    // drops, all of which Caja filters.
    c->setContextMenuPolicy(Qt::PreventContextMenu);
    c->setFrame(true);
    c->setTextMargins(1, 0, 1, 0);
    plat::moverTw(c, left, top, width, height);
    return c;
}

void Rotulo::paintEvent(QPaintEvent* e) {
    const QString dibujado = textoDibujado(this);
    // When textoDibujado matches the caption, the default QLabel painting is used. Otherwise the
    // frame and the other string are drawn, word-wrapped, in rectanguloTexto with the label's
    // alignment and enabled state.
    if (dibujado == text()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, rectanguloTexto(this), int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(),
                          dibujado, foregroundRole());
}

QLabel* nuevoRotulo(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                    int height) {
    return ventanas::ponerEtiqueta(new Rotulo(padre), nombre, texto, left, top, width, height);
}

void Encabezados::ponerFilas(std::vector<const QWidget*> filas) {
    // The rows are kept in the order given, and that order decides which heading goes on which
    // line.
    filas_ = std::move(filas);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    alinear();
}

void Encabezados::alinear() {
    if (filas_.empty()) return;
    // The top margin (less than a line) that brings the headings' lines
    // nearest their rows: the one whose farthest line is nearest.
    QMargins m = contentsMargins();
    // The margin is reset to 0 first so that `base` is measured without the offset a previous call
    // set.
    m.setTop(0);
    setContentsMargins(m);
    const int base = rectanguloTexto(this).top();
    const int paso = std::max(1, fontMetrics().lineSpacing());
    int mejor = 0, menor = std::numeric_limits<int>::max();
    // Tries every offset below one line spacing and keeps the one whose worst distance between a
    // line's middle and its row's middle is smallest. Ties keep the smaller offset, because the
    // test is strict.
    for (int arriba = 0; arriba < paso; ++arriba) {
        int peor = 0;
        for (const auto& [fila, linea] : lineas(base + arriba))
            peor = std::max(peor, std::abs(base + arriba + linea * paso + fontMetrics().height() / 2 - medio(fila)));
        if (peor < menor) {
            menor = peor;
            mejor = arriba;
        }
    }
    m.setTop(mejor);
    setContentsMargins(m);
    update();
}

std::vector<std::pair<const QWidget*, int>> Encabezados::lineas(int arriba) const {
    const QFontMetrics fm = fontMetrics();
    const double paso = std::max(1, fm.lineSpacing());
    std::vector<std::pair<const QWidget*, int>> r;
    int linea = -1;
    for (const QWidget* f : filas_) {
        const int cerca = int(std::lround((medio(f) - arriba - fm.height() / 2.0) / paso));
        linea = std::max(linea + 1, cerca);
        r.emplace_back(f, linea);
    }
    return r;
}

int Encabezados::medio(const QWidget* fila) const {
    // Goes through global coordinates, so the rows may belong to any parent.
    return mapFromGlobal(fila->mapToGlobal(QPoint(0, fila->height() / 2))).y();
}

void Encabezados::changeEvent(QEvent* e) {
    Rotulo::changeEvent(e);
    // A font change alters the line spacing, so the lines are fitted again.
    if (e->type() == QEvent::FontChange) alinear();
}

void Encabezados::moveEvent(QMoveEvent* e) {
    Rotulo::moveEvent(e);
    // A move changes where the rows fall relative to this label.
    alinear();
}

// Splits the caption at gaps of at least kSeparacion blanks, or with two or more line feeds. A
// shorter gap stays inside its heading: a single line feed as one "\n", blanks as they are. A CR
// counts as a blank, and gaps before the first heading and after the last are dropped. "A\n\nB"
// gives "A" and "B", while "A\nB" gives the one heading "A\nB".
QStringList Encabezados::encabezados(const QString& caption) {
    QStringList r;
    QString actual, hueco;
    auto cerrar = [&] {
        if (!actual.isEmpty()) r << actual;
        actual.clear();
    };
    auto seguir = [&](QChar c) {
        if (!hueco.isEmpty()) {
            if (hueco.size() >= kSeparacion || hueco.count(QLatin1Char('\n')) >= 2) cerrar();
            else if (!actual.isEmpty()) actual += hueco.contains(QLatin1Char('\n')) ? QStringLiteral("\n") : hueco;
            hueco.clear();
        }
        actual += c;
    };
    for (QChar c : caption) {
        if (c == QLatin1Char('\r')) hueco += QLatin1Char(' ');
        else if (c == QLatin1Char(' ') || c == QLatin1Char('\n')) hueco += c;
        else seguir(c);
    }
    cerrar();
    return r;
}

QString Encabezados::enFilas() const {
    const QString caption = text();
    const QStringList partes = encabezados(caption);
    // The caption is used unchanged unless there is exactly one heading per row and every heading
    // is a single line.
    if (filas_.empty() || partes.size() != qsizetype(filas_.size())) return caption;
    for (const QString& p : partes)
        if (p.contains(QLatin1Char('\n'))) return caption;
    QString r;
    int anterior = 0;
    int i = 0;
    for (const auto& [fila, linea] : lineas(rectanguloTexto(this).top())) {
        // Each heading on its line: the line feeds that reach it.
        r += QString(linea - anterior, QLatin1Char('\n')) + partes[i++];
        anterior = linea;
    }
    return r;
}

Encabezados* nuevosEncabezados(QWidget* padre, const QString& nombre, const QString& texto, int left, int top,
                               int width, int height) {
    auto* e = new Encabezados(padre);
    ventanas::ponerEtiqueta(e, nombre, texto, left, top, width, height);
    return e;
}

void ajustarGlobo(QLabel* globo) {
    const int alto = globo->heightForWidth(globo->width());
    // Only grows: a balloon whose text needs less keeps its given height.
    if (alto > globo->height()) globo->resize(globo->width(), alto);
}

QLabel* nuevoGlobo(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                   int height) {
    QLabel* l = nuevoRotulo(padre, nombre, texto, left, top, width, height);
    l->setFrameShape(QFrame::Box);
    l->setLineWidth(1);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kColorGlobo);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setMargin(2);
    l->hide();
    // The filter is parented to the balloon, so it is deleted with it.
    l->installEventFilter(new AjusteGlobo(l));
    return l;
}

QLabel* nuevoTitulo(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                    int height) {
    QLabel* l = nuevoRotulo(padre, nombre, texto, left, top, width, height);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QWidget* nuevaLinea(QWidget* padre, const QString& nombre, int x1, int y1, int x2, int y2) {
    // The ends are given in twips and converted to pixels. The arrow starts hidden.
    auto* f = new Flecha(padre, QPointF(plat::px(x1), plat::px(y1)), QPointF(plat::px(x2), plat::px(y2)));
    f->setObjectName(nombre);
    f->hide();
    return f;
}

QLineF extremosLinea(const QWidget* linea) {
    // A widget that is not an arrow gives a null line, and ponerExtremosLinea leaves such widgets
    // alone.
    const auto* f = dynamic_cast<const Flecha*>(linea);
    return f ? f->extremos() : QLineF();
}

void ponerExtremosLinea(QWidget* linea, const QLineF& extremos) {
    if (auto* f = dynamic_cast<Flecha*>(linea)) f->ponerExtremos(extremos);
}

QWidget* nuevoMarco(QWidget* padre, const QString& nombre, int left, int top, int width, int height) {
    auto* r = new Rectangulo(padre);
    r->setObjectName(nombre);
    plat::moverTw(r, left, top, width, height);
    // Lowered beneath its siblings so it does not cover the controls it frames.
    r->lower();
    return r;
}

BotonImagen::BotonImagen(QWidget* padre, const QString& nombre, bool presionado, Pintor pintor)
    : QPushButton(padre), presionado_(presionado), pintor_(std::move(pintor)) {
    setObjectName(nombre);
    setFocusPolicy(Qt::StrongFocus);
    // Never the automatic default button, so Enter in a box does not press it.
    setAutoDefault(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void BotonImagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px edge lines on pixel centres.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), presionado_ ? QColor(200, 200, 200) : QColor(225, 225, 225));
    // Raised: light top-left edge; pressed: dark top-left edge.
    const QColor claro(255, 255, 255), oscuro(110, 110, 110);
    p.setPen(presionado_ ? oscuro : claro);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(presionado_ ? claro : oscuro);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    QRectF dentro = r.adjusted(3, 3, -3, -3);
    // When pressed, the picture shifts 1 px down and right, together with the swapped edge shades.
    if (presionado_) dentro.translate(1, 1);
    if (pintor_) pintor_(p, dentro);
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(2, 2, -2, -2));
    }
}

Imagen::Imagen(QWidget* padre, const QString& nombre, Pintor pintor) : QWidget(padre), pintor_(std::move(pintor)) {
    setObjectName(nombre);
    setFocusPolicy(Qt::NoFocus);
}

void Imagen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (pintor_) pintor_(p, QRectF(rect()));
}

Imagen* nuevoIcono(QWidget* padre, const char* nombre, Pintor pintor, int left, int top, int width, int height) {
    auto* w = new Imagen(padre, QString::fromLatin1(nombre), std::move(pintor));
    plat::moverTw(w, left, top, width, height);
    w->setCursor(Qt::PointingHandCursor);
    w->hacerIcono();
    return w;
}

int nuevosIconos(QWidget* padre, const IconosBarra& i, int left, int top, int ancho, int alto) {
    // Each spot is the icon's width plus 105 twips from the last. The seven icons use five spots
    // because each pair shares one. With ancho 300 the spots start at 0, 405, 810, 1215 and 1620,
    // and left + 2025, the next free place, is returned.
    const int paso = ancho + 105;
    const std::pair<const IconoDe&, Pintor> iconos[] = {
        {i.clonar, pictogramas::clonar},     {i.clonarAlterno, pictogramas::clonarAlterno},
        {i.calculadora, pictogramas::calculadora}, {i.guia, pictogramas::guia},
        {i.informe, pictogramas::informe},   {i.ayuda, preguntaAmarilla()},
        {i.ayudaFuera, preguntaAzul()},
    };
    // The two icons of a pair share their spot.
    const int lugar[] = {0, 0, 1, 2, 3, 4, 4};
    for (size_t k = 0; k < std::size(iconos); ++k)
        iconos[k].first.w = nuevoIcono(padre, iconos[k].first.nombre, iconos[k].second, left + lugar[k] * paso, top,
                                       ancho, alto);
    return left + 5 * paso;
}

void colorTexto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    // Sets the colour for labels, edit boxes and buttons alike, whichever kind w is.
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void fondoIcono(QPainter& p, const QRectF& r, const QColor& fondo) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(fondo);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

Pintor conFondo(const QColor& fondo, Pintor pictograma) {
    return [fondo, pictograma](QPainter& p, const QRectF& r) {
        fondoIcono(p, r, fondo);
        // The pictogram is drawn inset by 12% of the width and 10% of the height, inside the
        // rounded background.
        pictograma(p, r.adjusted(r.width() * 0.12, r.height() * 0.1, -r.width() * 0.12, -r.height() * 0.1));
    };
}

Pintor preguntaDe(const QColor& fondo, const QColor& signo) {
    return [fondo, signo](QPainter& p, const QRectF& r) {
        fondoIcono(p, r, fondo);
        QFont f = p.font();
        f.setBold(true);
        // The question mark is 75% of the icon's height.
        f.setPixelSize(int(r.height() * 0.75));
        p.setFont(f);
        p.setPen(signo);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    };
}

Pintor preguntaAmarilla() { return preguntaDe(QColor(255, 240, 150), QColor(170, 120, 0)); }

Pintor preguntaAzul() { return preguntaDe(QColor(215, 230, 255), QColor(0, 0, 170)); }

namespace pictogramas {

namespace {
void marcoIcono(QPainter& p, const QRectF& r, const QColor& fondo) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(fondo);
    // Inset by 1 px so the border's pen stays inside the icon.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
}
} // namespace

void clonar(QPainter& p, const QRectF& r) {
    marcoIcono(p, r, QColor(235, 245, 255));
    const double w = r.width(), h = r.height();
    p.setPen(QPen(QColor(0, 0, 128), 1.2));
    p.setBrush(Qt::white);
    // Two overlapping sheets, the second offset down and right; clonarAlterno draws the same
    // shapes with the fills and the border colour changed.
    p.drawRect(QRectF(r.left() + w * 0.18, r.top() + h * 0.18, w * 0.45, h * 0.5));
    p.setBrush(QColor(255, 255, 200));
    p.drawRect(QRectF(r.left() + w * 0.38, r.top() + h * 0.34, w * 0.45, h * 0.5));
}

void clonarAlterno(QPainter& p, const QRectF& r) {
    marcoIcono(p, r, QColor(255, 245, 225));
    const double w = r.width(), h = r.height();
    p.setPen(QPen(QColor(128, 0, 0), 1.2));
    p.setBrush(QColor(255, 255, 200));
    p.drawRect(QRectF(r.left() + w * 0.18, r.top() + h * 0.18, w * 0.45, h * 0.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + w * 0.38, r.top() + h * 0.34, w * 0.45, h * 0.5));
}

void informe(QPainter& p, const QRectF& r) {
    marcoIcono(p, r, QColor(240, 255, 240));
    const double w = r.width(), h = r.height();
    const QRectF hoja(r.left() + w * 0.25, r.top() + h * 0.15, w * 0.5, h * 0.7);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(hoja);
    // Four rule lines split the sheet's height into fifths, each kept 3 px from the sheet's sides.
    for (int i = 1; i <= 4; ++i) {
        const double y = hoja.top() + hoja.height() * i / 5.0;
        p.drawLine(QPointF(hoja.left() + 3, y), QPointF(hoja.right() - 3, y));
    }
    // The writing hand's pen.
    p.setPen(QPen(QColor(0, 90, 0), 2));
    p.drawLine(QPointF(hoja.right() - 2, hoja.bottom() - 2), QPointF(r.right() - w * 0.08, hoja.top() + h * 0.2));
}

void guia(QPainter& p, const QRectF& r) {
    marcoIcono(p, r, QColor(255, 250, 230));
    const double w = r.width(), h = r.height();
    p.setPen(QPen(QColor(90, 50, 0), 1.2));
    p.setBrush(QColor(250, 230, 180));
    const QPointF c(r.center().x(), r.top() + h * 0.25);
    // Two quadrilaterals that meet at the centre line, like the pages of an open book.
    p.drawPolygon(QPolygonF{QPointF(r.left() + w * 0.15, r.top() + h * 0.3), c, c + QPointF(0, h * 0.5),
                            QPointF(r.left() + w * 0.15, r.top() + h * 0.8)});
    p.drawPolygon(QPolygonF{QPointF(r.right() - w * 0.15, r.top() + h * 0.3), c, c + QPointF(0, h * 0.5),
                            QPointF(r.right() - w * 0.15, r.top() + h * 0.8)});
}

void calculadora(QPainter& p, const QRectF& r) {
    marcoIcono(p, r, QColor(235, 235, 235));
    const double w = r.width(), h = r.height();
    const QRectF cuerpo(r.left() + w * 0.22, r.top() + h * 0.12, w * 0.56, h * 0.76);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(cuerpo, 2, 2);
    p.setBrush(QColor(180, 220, 180));
    p.drawRect(QRectF(cuerpo.left() + 2, cuerpo.top() + 2, cuerpo.width() - 4, cuerpo.height() * 0.22));
    p.setBrush(Qt::white);
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) {
            // Three keys plus two 2 px gaps and 2 px margins fill the body's width: a body 20 px
            // wide gives keys 4 px wide.
            const double bw = (cuerpo.width() - 8) / 3, bh = cuerpo.height() * 0.16;
            p.drawRect(QRectF(cuerpo.left() + 2 + c * (bw + 2), cuerpo.top() + cuerpo.height() * 0.32 + f * (bh + 2),
                              bw, bh));
        }
}

void ayuda(QPainter& p, const QRectF& r) {
    marcoIcono(p, r, QColor(230, 240, 255));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(r.height() * 0.6));
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

void ayudaAmarilla(QPainter& p, const QRectF& r) {
    marcoIcono(p, r, QColor(255, 240, 150));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(r.height() * 0.6));
    p.setFont(f);
    p.setPen(QColor(170, 120, 0));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

namespace {
// A dark housing standing upright with three lamps, red on top, amber,
// green at the bottom; `lit` is the lamp that is on (0, 1 or 2).
void semaforo(QPainter& p, const QRectF& r, int lit) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF caja = r.adjusted(r.width() * 0.25, 0.5, -r.width() * 0.25, -0.5);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(caja, 3, 3);
    // The lamp's diameter is at most 70% of the housing's width and 27% of its height. The centres
    // stand at 20%, 50% and 80% of the height.
    const double d = std::min(caja.width() * 0.7, caja.height() * 0.27);
    const QColor encendido[] = {QColor(230, 20, 20), QColor(255, 170, 0), QColor(20, 210, 40)};
    for (int i = 0; i < 3; ++i) {
        const QPointF c(caja.center().x(), caja.top() + caja.height() * (0.2 + 0.3 * i));
        // An unlit lamp is its lit colour darkened to a quarter of its brightness.
        p.setBrush(i == lit ? encendido[i] : encendido[i].darker(400));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, d / 2, d / 2);
    }
}
} // namespace

void semaforoRojo(QPainter& p, const QRectF& r) { semaforo(p, r, 0); }

void semaforoVerde(QPainter& p, const QRectF& r) { semaforo(p, r, 2); }

void bootstrap(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 1.2));
    const double cx = r.center().x(), w = r.width(), h = r.height();
    // Two plates with a looped arrow.
    p.drawLine(QPointF(cx - w * 0.3, r.top() + h * 0.45), QPointF(cx + w * 0.3, r.top() + h * 0.45));
    p.drawLine(QPointF(cx - w * 0.3, r.top() + h * 0.6), QPointF(cx + w * 0.3, r.top() + h * 0.6));
    p.drawLine(QPointF(cx, r.top() + h * 0.1), QPointF(cx, r.top() + h * 0.45));
    // Leads run from the top edge to the upper plate and from the lower plate to the bottom edge.
    p.drawLine(QPointF(cx, r.top() + h * 0.6), QPointF(cx, r.bottom() - h * 0.1));
}

void desacoplado(QPainter& p, const QRectF& r) {
    // Draws exactly the vertical capacitor.
    capacitorVertical(p, r);
}

void polarizadoEmisor(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 1.2));
    const double cx = r.center().x(), w = r.width(), h = r.height();
    p.drawLine(QPointF(cx, r.top() + h * 0.1), QPointF(cx, r.top() + h * 0.6));
    p.drawLine(QPointF(cx - w * 0.3, r.top() + h * 0.6), QPointF(cx + w * 0.3, r.top() + h * 0.6));
    QFont f = p.font();
    f.setPixelSize(int(h * 0.35));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(r.left(), r.top() + h * 0.6, w, h * 0.4), Qt::AlignCenter, QStringLiteral("-E"));
}

void parcial(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 1.2));
    const double cx = r.center().x(), w = r.width(), h = r.height();
    // A resistor in series with a bypassed one.
    p.drawRect(QRectF(cx - w * 0.4, r.top() + h * 0.1, w * 0.2, h * 0.35));
    p.drawRect(QRectF(cx - w * 0.4, r.top() + h * 0.55, w * 0.2, h * 0.35));
    p.drawLine(QPointF(cx + w * 0.05, r.top() + h * 0.68), QPointF(cx + w * 0.4, r.top() + h * 0.68));
    p.drawLine(QPointF(cx + w * 0.05, r.top() + h * 0.78), QPointF(cx + w * 0.4, r.top() + h * 0.78));
}

void capacitorVertical(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 1.4));
    const double cx = r.center().x(), w = r.width(), h = r.height();
    // The flat plate lies at 42% of the height and the curved plate bows around 56%, with leads to
    // the top and bottom edges. A "+" marks the flat plate's side, in a font of at least 8 px.
    const double y1 = r.top() + h * 0.42, y2 = r.top() + h * 0.56;
    p.drawLine(QPointF(cx, r.top()), QPointF(cx, y1));
    p.drawLine(QPointF(cx - w * 0.35, y1), QPointF(cx + w * 0.35, y1));
    QPainterPath curva;
    curva.moveTo(cx - w * 0.35, y2 + h * 0.05);
    curva.quadTo(cx, y2 - h * 0.04, cx + w * 0.35, y2 + h * 0.05);
    p.setBrush(Qt::NoBrush);
    p.drawPath(curva);
    p.drawLine(QPointF(cx, y2), QPointF(cx, r.bottom()));
    QFont f = p.font();
    f.setPixelSize(std::max(8, int(h * 0.16)));
    p.setFont(f);
    p.drawText(QRectF(cx - w * 0.5, y1 - h * 0.2, w * 0.3, h * 0.18), Qt::AlignCenter, QStringLiteral("+"));
}

} // namespace pictogramas

// Lays the rows out top-down, paso twips apart, with each caption offset by captionDy and 270
// twips high. A box is made only when the row has a place for one. Returns each row's top:
// starting at 100 with a paso of 400 gives 100, 500, 900.
std::vector<int> colocarFilas(QWidget* padre, const ColumnaDatos& c, int top, std::initializer_list<FilaDatos> filas) {
    std::vector<int> tops;
    for (const FilaDatos& f : filas) {
        *f.rotulo = nuevoRotulo(padre, QString::fromLatin1(f.nombreRotulo), QString::fromUtf8(f.caption),
                                c.captionLeft, top + c.captionDy, c.captionWidth, 270);
        (*f.rotulo)->setWordWrap(false);  // keeps the runs of blanks on one line
        if (f.caja)
            *f.caja = nuevaCaja(padre, QString::fromLatin1(f.nombreCaja), QString::fromUtf8(f.texto), c.boxLeft, top,
                                c.boxWidth, c.boxHeight);
        tops.push_back(top);
        top += c.paso;
    }
    return tops;
}

QPlainTextEdit* nuevaCajaAyuda(QWidget* padre, const QString& nombre, const QString& texto, int left, int top,
                               int width, int height) {
    auto* t = new QPlainTextEdit(padre);
    t->setObjectName(nombre);
    t->setPlainText(texto);
    t->setReadOnly(true);
    // Read-only, with no horizontal scroll bar and no context menu. It stays hidden until
    // mostrarCajasAyuda shows it.
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setContextMenuPolicy(Qt::PreventContextMenu);
    plat::moverTw(t, left, top, width, height);
    t->hide();
    return t;
}

void mostrarCajasAyuda(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo, int left, int top,
                       int width, int height) {
    // Both boxes move to the same place and rise above the design, then only the current
    // language's box is shown and the two icons trade places.
    for (QPlainTextEdit* t : {es, en}) {
        plat::moverTw(t, left, top, width, height);
        t->raise();
    }
    es->setVisible(!plat::IdiomaIngles);
    en->setVisible(plat::IdiomaIngles);
    iconoSi->hide();
    iconoNo->show();
}

void mostrarCajasAyuda(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo, const QRect& lugar) {
    // Takes the rectangle in twips, the same units as the other overload, since its fields are
    // passed straight through.
    mostrarCajasAyuda(es, en, iconoSi, iconoNo, lugar.x(), lugar.y(), lugar.width(), lugar.height());
}

void ocultarCajasAyuda(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo) {
    // Undoes the icon swap made by mostrarCajasAyuda.
    iconoNo->hide();
    iconoSi->show();
    // A box the student clicked into gives the focus up first: hidden with
    // it, it would hand it on to an input box behind the student's back.
    soltarFoco(es);
    soltarFoco(en);
    es->hide();
    en->hide();
}

} // namespace disenos
