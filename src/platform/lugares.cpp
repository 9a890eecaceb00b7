#include "platform/lugares.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace plat {

// ---- rectangles ----

qint64 areaComun(const QRect& a, const QRect& b) {
    const QRect i = a & b;
    return i.isEmpty() ? 0 : qint64(i.width()) * i.height();
}

qint64 cubierto(const QRect& r, const std::vector<QRect>& estorbos, int solape, qint64 tope) {
    qint64 a = 0;
    for (const QRect& e : estorbos) {
        const QRect x = r & e;
        if (x.width() < solape || x.height() < solape) continue;
        a += qint64(x.width()) * x.height();
        if (a >= tope) break;
    }
    return a;
}

namespace {

// The places along one way: in line with the wanted one, against the zone's
// two ends, and against each end of what to keep clear of, those the zone
// holds (`v`, taken); in order, each once.
std::vector<int> lugaresEnLinea(std::vector<int> v, int desde, int hasta) {
    size_t n = 0;
    for (const int c : v)
        if (c >= desde && c <= hasta) v[n++] = c;
    v.resize(n);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Those places nearest the wanted one first (of two as near, the lower
// first): outwards from it.
std::vector<int> desdeElDeseado(const std::vector<int>& v, int deseado) {
    std::vector<int> r;
    r.reserve(v.size());
    const int* a = v.data();
    ptrdiff_t abajo = std::lower_bound(v.begin(), v.end(), deseado) - v.begin() - 1, arriba = abajo + 1;
    const ptrdiff_t n = ptrdiff_t(v.size());
    while (abajo >= 0 || arriba < n) {
        if (arriba >= n || (abajo >= 0 && deseado - a[abajo] <= a[arriba] - deseado)) r.push_back(a[abajo--]);
        else r.push_back(a[arriba++]);
    }
    return r;
}

qint64 cuadrado(qint64 d) { return d * d; }

// Where the rectangle covers one to keep clear of, in a column of places (one
// x): as its top y goes down it covers `ancho` times the rows they share, a
// sum of ramps each starting at a row of its own (a change of slope): it
// starts to cover it from above, is past its top, reaches its bottom, is past
// it. A rectangle shared fewer than `solape` rows does not count: those rows
// are taken off again (a correction of `signo` rows).
struct Quiebre {
    int y;
    int signo;  // the slope changes by `signo` times the columns shared
    int cual;   // the rectangle
};

// The columns on one side of the wanted one, taken from it outwards, with
// the rectangles each column meets and their changes of slope in order of
// rows, kept from one column to the next.
class Lado {
public:
    // `subiendo`: the columns come from left to right. `cuentan`: the
    // rectangles to keep clear of, each at least `solape` pixels each way.
    Lado(const std::vector<QRect>& cuentan, bool subiendo, int w, int h, int solape)
        : cuentan_(cuentan.data()), subiendo_(subiendo), w_(w), h_(h), solape_(solape) {
        // In the order they are met.
        std::vector<std::pair<int, int>> orden;
        orden.reserve(cuentan.size());
        for (int i = 0; i < int(cuentan.size()); ++i)
            orden.push_back({subiendo ? desde(i) : -hasta(i), i});
        std::sort(orden.begin(), orden.end());
        orden_.reserve(orden.size());
        for (const auto& [clave, i] : orden) orden_.push_back(i);
    }

    // Those the column at x meets, after those the column before met.
    void ir(int x) {
        bool alguno = false;
        for (int& i : activos_)
            if (pasado(i, x)) {
                i = -1;
                alguno = true;
            }
        if (alguno) {
            std::erase(activos_, -1);
            quitar(quiebres_, x);
            quitar(correcciones_, x);
        }
        for (; siguiente_ < orden_.size(); ++siguiente_) {
            const int i = orden_[siguiente_];
            if (subiendo_ ? desde(i) > x : hasta(i) < x) break;
            if (pasado(i, x)) continue;
            activos_.push_back(i);
            const QRect& e = cuentan_[i];
            meter(quiebres_, {e.top() - h_, 1, i});
            meter(quiebres_, {e.top(), -1, i});
            meter(quiebres_, {e.bottom() + 1 - h_, -1, i});
            meter(quiebres_, {e.bottom() + 1, 1, i});
            for (int k = 1; k < solape_; ++k) {
                meter(correcciones_, {e.top() - h_ + k, k, i});
                meter(correcciones_, {e.bottom() + 1 - k, k, i});
            }
        }
    }
    const std::vector<Quiebre>& quiebres() const { return quiebres_; }
    const std::vector<Quiebre>& correcciones() const { return correcciones_; }

private:
    // The columns x for which the rectangle `i` is met `solape` columns wide.
    int desde(int i) const { return cuentan_[i].left() - w_ + solape_; }
    int hasta(int i) const { return cuentan_[i].right() - solape_ + 1; }
    bool pasado(int i, int x) const { return subiendo_ ? hasta(i) < x : desde(i) > x; }
    void quitar(std::vector<Quiebre>& v, int x) const {
        Quiebre* q = v.data();
        size_t n = 0;
        for (size_t k = 0, total = v.size(); k < total; ++k)
            if (!pasado(q[k].cual, x)) q[n++] = q[k];
        v.resize(n);
    }
    // Into its place by rows, after those of the same row.
    static void meter(std::vector<Quiebre>& v, const Quiebre& q) {
        v.push_back(q);
        Quiebre* a = v.data();
        size_t j = v.size() - 1;
        for (; j > 0 && a[j - 1].y > q.y; --j) a[j] = a[j - 1];
        a[j] = q;
    }

    const QRect* cuentan_;
    bool subiendo_;
    int w_, h_, solape_;
    std::vector<int> orden_, activos_;
    size_t siguiente_ = 0;
    std::vector<Quiebre> quiebres_, correcciones_;
};

} // namespace

QPoint lugarLibre(const QSize& tam, const QPoint& deseado, const QRect& zona, const std::vector<QRect>& estorbos,
                  int solape, const std::vector<qint64>& pesos) {
    if (tam.isEmpty()) return deseado;
    const int w = tam.width(), h = tam.height();
    const int maxX = zona.right() + 1 - w, maxY = zona.bottom() + 1 - h;
    if (maxX < zona.left() || maxY < zona.top()) return deseado;
    solape = std::max(solape, 1);
    if (zona.contains(QRect(deseado, tam)) && cubierto(QRect(deseado, tam), estorbos, solape, 1) == 0) return deseado;

    // The places: the columns nearest the wanted one first, the rows in order.
    std::vector<int> xs{deseado.x(), zona.left(), maxX}, ys{deseado.y(), zona.top(), maxY};
    xs.reserve(2 * estorbos.size() + 3);
    ys.reserve(2 * estorbos.size() + 3);
    for (const QRect& e : estorbos) {
        xs.push_back(e.left() - w);
        xs.push_back(e.right() + 1);
        ys.push_back(e.top() - h);
        ys.push_back(e.bottom() + 1);
    }
    xs = desdeElDeseado(lugaresEnLinea(std::move(xs), zona.left(), maxX), deseado.x());
    const std::vector<int> filas = lugaresEnLinea(std::move(ys), zona.top(), maxY);

    // What can count at all: a rectangle shares `solape` pixels each way only
    // with one that has them.
    std::vector<QRect> cuentan;
    std::vector<qint64> peso;
    cuentan.reserve(estorbos.size());
    peso.reserve(estorbos.size());
    if (w >= solape && h >= solape)
        for (size_t i = 0; i < estorbos.size(); ++i)
            if (const QRect& e = estorbos[i]; e.width() >= solape && e.height() >= solape) {
                cuentan.push_back(e);
                peso.push_back(i < pesos.size() ? pesos[i] : 1);
            }
    Lado derecha(cuentan, true, w, h, solape), izquierda(cuentan, false, w, h, solape);
    const QRect* e = cuentan.data();

    // Every place of every column: the nearest that covers nothing; while
    // there is none, the one that covers least, the nearest of those. Swept
    // down a column's rows, the changes of slope passed give the cover at
    // each row at once. Once a free place is found, farther places have
    // nothing better.
    std::optional<QPoint> libre;
    qint64 mejor = std::numeric_limits<qint64>::max();
    QPoint menor = deseado;
    qint64 menos = std::numeric_limits<qint64>::max(), cerca = std::numeric_limits<qint64>::max();
    const int* fila = filas.data();
    const size_t nf = filas.size();
    for (const int x : xs) {
        const qint64 dx = cuadrado(x - deseado.x());
        if (libre && dx >= mejor) break;
        Lado& lado = x >= deseado.x() ? derecha : izquierda;
        lado.ir(x);
        const Quiebre* quiebres = lado.quiebres().data();
        const Quiebre* correcciones = lado.correcciones().data();
        const size_t nq = lado.quiebres().size(), nc = lado.correcciones().size();
        const int derechaX = x + w - 1;
        // The columns shared, times the rectangle's weight.
        const auto ancho = [&](int cual) {
            return qint64(std::min(derechaX, e[cual].right()) - std::max(x, e[cual].left()) + 1) * peso[cual];
        };
        qint64 pendiente = 0, suma = 0;
        size_t q = 0, c = 0;
        for (size_t f = 0; f < nf; ++f) {
            const int y = fila[f];
            for (; q < nq && quiebres[q].y < y; ++q) {
                const qint64 a = quiebres[q].signo * ancho(quiebres[q].cual);
                pendiente += a;
                suma += a * quiebres[q].y;
            }
            qint64 cubre = pendiente * y - suma;
            for (; c < nc && correcciones[c].y < y; ++c) {}
            for (size_t k = c; k < nc && correcciones[k].y == y; ++k)
                cubre -= correcciones[k].signo * ancho(correcciones[k].cual);
            const qint64 d = dx + cuadrado(y - deseado.y());
            if (y > deseado.y() && d >= mejor) break;
            if (cubre == 0) {
                if (d < mejor) {
                    mejor = d;
                    libre = QPoint(x, y);
                }
            } else if (!libre && (cubre < menos || (cubre == menos && d < cerca))) {
                menos = cubre;
                cerca = d;
                menor = QPoint(x, y);
            }
        }
    }
    return libre ? *libre : menor;
}

// ---- windows ----

QRect areaCliente(const QWidget* ventana) {
    if (!ventana) return {};
    const QSize m = ventana->minimumSize();
    return QRect(0, 0, m.width() > 0 ? m.width() : ventana->width(), m.height() > 0 ? m.height() : ventana->height());
}

} // namespace plat
