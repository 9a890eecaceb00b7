#include "support/galeria.h"

#include "schematic/esquema.h"
#include "shell/mdiform1.h"
#include "shell/tira.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <map>

namespace prueba {

namespace {

QRect enPantalla(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// A widget's name; one without a name by its class, in its named container.
std::string nombre(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    std::string r = w->metaObject()->className();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            return p->objectName().toStdString() + "." + r;
    return r;
}

std::string corto(const QString& s) { return s.left(40).simplified().toStdString(); }

// Where a label lays its text, on the screen: its lines as the font sets
// them inside its contents, margin and indent, by its alignment (the whole
// contents for a rich text). Empty for a picture or no text.
QRect textoDe(const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
    QRect cr = l->contentsRect();
    const int m = l->margin();
    cr.adjust(m, m, -m, -m);
    int sangria = l->indent();
    if (sangria < 0 && l->frameWidth() > 0) sangria = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    const Qt::Alignment a = l->alignment();
    if (sangria > 0) {
        if (a & Qt::AlignLeft) cr.setLeft(cr.left() + sangria);
        if (a & Qt::AlignRight) cr.setRight(cr.right() - sangria);
        if (a & Qt::AlignTop) cr.setTop(cr.top() + sangria);
        if (a & Qt::AlignBottom) cr.setBottom(cr.bottom() - sangria);
    }
    const bool rico = l->textFormat() == Qt::RichText
                      || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    const int banderas = int(a) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect t = rico ? cr : l->fontMetrics().boundingRect(cr, banderas, l->text());
    return t.translated(l->mapToGlobal(QPoint(0, 0)));
}

// The line of an editor's text at a point of its view (global), if any.
bool lineaEnPunto(const QPlainTextEdit* e, const QPoint& g, QString* texto) {
    const QPoint p = e->viewport()->mapFromGlobal(g);
    const QTextCursor c = e->cursorForPosition(p);
    const QTextBlock b = c.block();
    if (!b.isValid() || !b.layout()) return false;
    const QTextLine linea = b.layout()->lineForTextPosition(c.positionInBlock());
    if (!linea.isValid()) return false;
    const QRect cursor = e->cursorRect(c);
    const double izquierda =
        cursor.left() - linea.cursorToX(c.positionInBlock()) + linea.naturalTextRect().left();
    const QRectF tinta(izquierda, cursor.top(), linea.naturalTextWidth(), linea.height());
    if (!tinta.contains(p)) return false;
    *texto = b.text().mid(linea.textStart(), linea.textLength());
    return true;
}

bool esBoton(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || dynamic_cast<const shell::BotonImagen*>(w)
           || (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor);
}

// The ink of a side panel's schematic: the smallest rectangle (global
// coordinates) that holds all of the picture, as it paints itself, that is
// not white; the labels it carries are texts of their own. Painted at half
// the size: a pixel of ink stands for two.
QRect tintaDe(const QWidget* w) {
    QImage im((w->size() + QSize(1, 1)) / 2, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        QPainter p(&im);
        p.scale(0.5, 0.5);
        const_cast<QWidget*>(w)->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    QRect r;
    for (int y = 0; y < im.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < im.width(); ++x)
            if ((fila[x] & 0xffffff) != 0xffffff) r |= QRect(x, y, 1, 1);
    }
    if (r.isEmpty()) return r;
    return QRect(r.x() * 2 - 1, r.y() * 2 - 1, r.width() * 2 + 2, r.height() * 2 + 2)
        .translated(w->mapToGlobal(QPoint(0, 0)));
}

bool esDibujoDelPanel(const QWidget* w) {
    const shell::MDIForm1* m = shell::MDIForm1::siExiste();
    if (!m) return false;
    for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
        if (w == m->picture(n)) return true;
    return false;
}

// What a widget shows the student, by its kind.
enum class Clase {
    Nada,    // paints nothing of its own over what lies under it
    Opaco,   // paints over what lies under it, and nothing to read or click
    Texto,   // a label: its text (zona), opaque or not
    Cosa,    // a box, a button, a scroll bar, the menu bar: all of it
    Editor,  // an editor's view: its lines
    Marco,   // a frame of the workspace: its title bar (zona)
    Dibujo,  // a picture of the side panel: its ink (zona)
    Esquema, // a designer's circuit picture: the texts it writes (rotulos)
};

// The shown widgets of a window, each with the part of the screen its
// containers let it show, in the order they are painted (each one's
// container before it, a sibling raised later after it).
struct Pieza {
    const QWidget* w;
    QRect r;
    Clase clase = Clase::Nada;
    QRect zona;  // a picture's ink: measured when first asked for
    bool opaco = false;
    std::string que;
    std::vector<std::pair<QRect, std::string>> rotulos;  // a circuit picture's texts, on the screen
    bool medida = true;
    const QRect& donde() {
        if (!medida) {
            zona = tintaDe(w);
            medida = true;
        }
        return zona;
    }
};

void recorrer(const QWidget* w, const QPoint& origen, const QRect& recorte, std::vector<Pieza>& r) {
    const QRect mio = QRect(origen, w->size()) & recorte;
    if (mio.isEmpty()) return;
    r.push_back({w, mio});
    for (const QObject* o : w->children())
        if (o->isWidgetType()) {
            const auto* c = static_cast<const QWidget*>(o);
            if (!c->isHidden() && !c->isWindow()) recorrer(c, origen + c->pos(), mio, r);
        }
}

void clasificar(Pieza& p) {
    const QWidget* w = p.w;
    p.opaco = w->autoFillBackground();
    if (const auto* b = qobject_cast<const QScrollBar*>(w)) {
        p.clase = Clase::Cosa;
        p.que = b->orientation() == Qt::Horizontal ? "horizontal scroll bar" : "vertical scroll bar";
    } else if (qobject_cast<const QMenuBar*>(w)) {
        p.clase = Clase::Cosa;
        p.que = "menu bar";
    } else if (esBoton(w)) {
        const auto* b = qobject_cast<const QAbstractButton*>(w);
        p.clase = Clase::Cosa;
        p.que = "button '" + (b ? corto(b->text()) : std::string()) + "'";
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        p.clase = Clase::Cosa;
        p.que = "box '" + corto(e->text()) + "'";
    } else if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)) {
        p.clase = Clase::Cosa;
        p.que = "box";
    } else if (const auto* e = qobject_cast<const QPlainTextEdit*>(w->parentWidget()); e && e->viewport() == w) {
        p.clase = Clase::Editor;
    } else if (const auto* sw = qobject_cast<const QMdiSubWindow*>(w)) {
        p.clase = Clase::Marco;
        p.opaco = true;
        if (sw->widget())
            p.zona = QRect(p.r.topLeft(), QPoint(p.r.right(), sw->widget()->mapToGlobal(QPoint(0, 0)).y() - 1)) & p.r;
        p.que = "title bar '" + corto(sw->windowTitle()) + "'";
    } else if (esDibujoDelPanel(w)) {
        p.clase = Clase::Dibujo;
        p.opaco = true;
        p.medida = false;
        p.que = "drawing";
    } else if (const auto* e = qobject_cast<const esquema::Esquema*>(w)) {
        // The labels of its symbols and its free texts ("Ent 1", "Q1").
        const QTransform t = e->transformacion();
        const QPoint origen = e->mapToGlobal(QPoint(0, 0));
        for (const esquema::Pieza& pz : e->piezas())
            if (!pz.rotulo.isEmpty())
                p.rotulos.push_back({t.mapRect(pz.rotulo).toAlignedRect().translated(origen),
                                     "drawn text '" + corto(pz.etiqueta) + "'"});
        p.clase = p.rotulos.empty() ? Clase::Nada : Clase::Esquema;
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
        p.zona = textoDe(l);
        p.clase = p.zona.isEmpty() ? Clase::Nada : Clase::Texto;
        p.que = "text '" + corto(l->text()) + "'";
    }
    if (p.clase == Clase::Nada && p.opaco) p.clase = Clase::Opaco;
}

// Those of them that reach into `donde` (global coordinates), each with
// what it shows.
std::vector<Pieza> mapa(const QWidget* ventana, const QRect& donde) {
    std::vector<Pieza> r;
    const QPoint origen = ventana->mapToGlobal(QPoint(0, 0));
    recorrer(ventana, origen, QRect(origen, ventana->size()), r);
    r.erase(std::remove_if(r.begin(), r.end(), [&](const Pieza& p) { return !p.r.intersects(donde); }), r.end());
    for (Pieza& p : r) clasificar(p);
    return r;
}

// What the student sees at a point of a window, from the widget painted
// last down: a text, a box, a button, a scroll bar, a title bar, the
// schematic's ink (`que` says which), or something opaque with none of
// those (`que` empty), or nothing at all (`w` null).
struct Visto {
    const QWidget* w = nullptr;
    std::string que;
};

Visto loQueSeVe(std::vector<Pieza>& piezas, const QPoint& g) {
    for (auto it = piezas.rbegin(); it != piezas.rend(); ++it) {
        Pieza& p = *it;
        if (p.clase == Clase::Nada || !p.r.contains(g)) continue;
        switch (p.clase) {
        case Clase::Cosa: return {p.w, p.que};
        case Clase::Editor: {
            QString linea;
            const auto* e = static_cast<const QPlainTextEdit*>(p.w->parentWidget());
            if (lineaEnPunto(e, g, &linea)) return {e, "editor line '" + corto(linea) + "'"};
            return {p.w, {}};
        }
        case Clase::Texto:
        case Clase::Marco:
        case Clase::Dibujo:
            if (p.donde().contains(g)) return {p.w, p.que};
            if (p.opaco) return {p.w, {}};
            break;
        case Clase::Esquema:
            for (const auto& [r, que] : p.rotulos)
                if (r.contains(g)) return {p.w, que};
            if (p.opaco) return {p.w, {}};
            break;
        default: return {p.w, {}};
        }
    }
    return {};
}

// The windows of the program a point of the screen may show, the one in
// front first: the windows of their own before the main window.
std::vector<const QWidget*> ventanas(const QWidget* salvo) {
    std::vector<const QWidget*> r;
    const QWidget* m = shell::MDIForm1::siExiste();
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != salvo && w != m && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            r.push_back(w);
    if (m && m->isVisible() && !m->isMinimized()) r.push_back(m);
    return r;
}

// The points looked at between two edges: every fourth pixel and the last.
std::vector<int> pasos(int desde, int hasta) {
    std::vector<int> r;
    for (int v = desde; v < hasta; v += 4) r.push_back(v);
    r.push_back(hasta);
    return r;
}

void anotar(std::vector<std::string>& r, std::string s) {
    if (std::find(r.begin(), r.end(), s) == r.end()) r.push_back(std::move(s));
}

} // namespace

std::vector<std::string> bajo(const QRect& marco, const QWidget* salvo) {
    std::vector<std::string> r;
    const std::vector<const QWidget*> delante = ventanas(salvo);
    std::map<const QWidget*, std::vector<Pieza>> mapas;
    for (const QWidget* w : delante) mapas.emplace(w, mapa(w, marco));
    for (int y : pasos(marco.top(), marco.bottom()))
        for (int x : pasos(marco.left(), marco.right())) {
            const QPoint p(x, y);
            for (const QWidget* w : delante) {
                if (!w->frameGeometry().contains(p)) continue;
                if (!w->geometry().contains(p)) {
                    if (p.y() < w->geometry().top()) anotar(r, nombre(w) + ": title bar");
                } else if (const Visto v = loQueSeVe(mapas[w], p); v.w && !v.que.empty()) {
                    anotar(r, nombre(w) + ": " + nombre(v.w) + " " + v.que);
                }
                break;
            }
        }
    return r;
}

std::vector<std::string> bajoLaGaleria(const QWidget* g) {
    if (!g || g->isHidden()) return {};
    std::vector<std::string> r = bajo(g->frameGeometry(), g);
    if (g->screen() && !g->screen()->availableGeometry().contains(g->frameGeometry()))
        r.insert(r.begin(), "out of its screen");
    return r;
}

std::vector<std::string> textosCortados(const QWidget* raiz) {
    std::vector<std::string> r;
    std::vector<const QLabel*> etiquetas;
    if (const auto* l = qobject_cast<const QLabel*>(raiz)) etiquetas.push_back(l);
    for (const QLabel* l : raiz->findChildren<QLabel*>()) etiquetas.push_back(l);
    for (const QLabel* l : etiquetas) {
        if (!l->isVisible()) continue;
        const QRect t = textoDe(l);
        if (t.isEmpty()) continue;
        const std::string quien = nombre(l) + " '" + corto(l->text()) + "'";
        const QRect dentro = l->contentsRect().translated(l->mapToGlobal(QPoint(0, 0)));
        if (!dentro.contains(t))
            anotar(r, quien + " runs past its label: needs " + std::to_string(t.width()) + "x" + std::to_string(t.height())
                          + ", has " + std::to_string(dentro.width()) + "x" + std::to_string(dentro.height()));
        QRect visible = enPantalla(l);
        for (const QWidget* p = l->parentWidget(); p; p = p->parentWidget()) visible &= enPantalla(p);
        if (!visible.contains(t)) anotar(r, quien + " cut by its containers");
        // What is painted after it over its text, its own controls aside.
        const std::vector<Pieza> piezas = mapa(l->window(), t & visible);
        auto propia = std::find_if(piezas.begin(), piezas.end(), [&](const Pieza& p) { return p.w == l; });
        if (propia == piezas.end()) continue;
        for (auto it = propia + 1; it != piezas.end(); ++it) {
            if (l->isAncestorOf(it->w) || it->clase == Clase::Nada) continue;
            const bool tapa = it->clase == Clase::Texto && !it->opaco ? it->zona.intersects(t) : it->r.intersects(t);
            if (tapa) anotar(r, quien + " under " + nombre(it->w));
        }
    }
    return r;
}

} // namespace prueba
