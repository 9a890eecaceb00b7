#include "shell/presentacion.h"

#include "platform/idioma.h"
#include "platform/twips.h"
#include "schematic/circuitos.h"
#include "schematic/iconos.h"
#include "shell/mdiform1.h"
#include "shell/registro.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace shell {

// ---- Twips ----

int leftTw(const QWidget* w) { return plat::tw(w->x()); }
int topTw(const QWidget* w) { return plat::tw(w->y()); }
int anchoTw(const QWidget* w) { return plat::tw(w->width()); }
int altoTw(const QWidget* w) { return plat::tw(w->height()); }
void ponerLeft(QWidget* w, int tw) { w->move(plat::px(tw), w->y()); }
void ponerTop(QWidget* w, int tw) { w->move(w->x(), plat::px(tw)); }
void ponerAncho(QWidget* w, int tw) { w->resize(std::max(0, plat::px(tw)), w->height()); }
void ponerAlto(QWidget* w, int tw) { w->resize(w->width(), std::max(0, plat::px(tw))); }

void ocultarPicturesSalvo(MDIForm1* m, int salvo) {
    for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16})
        if (n != salvo)
            if (QLabel* p = m->picture(n)) p->hide();
}

void ordenarColumna(MDIForm1* m) {
    QWidget* columna = m->Picture2;
    if (!columna) return;
    // Where the program put each label, and where this function put it last:
    // a place that differs from the last one given here is the program's.
    static const char* const kPuesto = "columna.puesto";
    static const char* const kDado = "columna.dado";
    int abajo = -1;  // where the text above ends, in the column's pixels
    for (QLabel* l : {m->Label1, m->Label21, m->Label33, m->Label24, m->Label25, m->Label26}) {
        if (!l) continue;
        if (l->geometry() != l->property(kDado).toRect()) l->setProperty(kPuesto, l->geometry());
        const QRect puesto = l->property(kPuesto).toRect();
        QRect r = puesto;
        int margen = 0;
        if (!l->isHidden() && !l->text().isEmpty()) {
            r.setWidth(std::max(0, std::min(puesto.width(), columna->width() - puesto.left())));
            // The label stays where it was put (the mouse on it stays on it);
            // its text starts below the text above.
            if (abajo >= 0) margen = std::max(0, abajo + l->fontMetrics().height() / 2 - r.top());
            if (l->contentsMargins() != QMargins(0, margen, 0, 0)) l->setContentsMargins(0, margen, 0, 0);
            const int alto = l->heightForWidth(r.width());
            r.setHeight(std::max(puesto.height(), alto));
            abajo = r.top() + alto;
        } else if (l->contentsMargins() != QMargins()) {
            l->setContentsMargins(QMargins());
        }
        l->setProperty(kDado, r);
        if (l->geometry() != r) l->setGeometry(r);
    }
    // A column shorter than its texts grows to hold them.
    if (abajo > columna->height()) columna->resize(columna->width(), abajo + columna->fontMetrics().height() / 2);
}

void ponerTituloGaleria(const QString& t) {
    if (QWidget* g = ventanaPredeterminada(QStringLiteral("Form16"))) g->setWindowTitle(t);
}

// ---- Artwork of the panel ----

namespace {

// Where a drawing of that sheet stands largest inside `area` without
// reaching under `tapa` (both in the same coordinates): the whole area when
// the drawing fitted there keeps clear of it, else the part below, above,
// left or right of it that holds the drawing largest.
QRectF lugarDelDibujo(const esquema::Dibujo& d, const QRectF& area, const QRectF& tapa) {
    const QRectF hoja(d.origen, d.tamano);
    auto dibujoEn = [&](const QRectF& r) { return esquema::ajuste(d, r, Qt::AlignLeft | Qt::AlignTop).mapRect(hoja); };
    const QRectF sobre = tapa & area;
    if (sobre.isEmpty() || !dibujoEn(area).intersects(sobre)) return area;
    // A little room between the drawing and the window over it.
    constexpr double kHueco = 4;
    const QRectF candidatos[] = {
        QRectF(QPointF(area.left(), sobre.bottom() + kHueco), area.bottomRight()),
        QRectF(area.topLeft(), QPointF(area.right(), sobre.top() - kHueco)),
        QRectF(area.topLeft(), QPointF(sobre.left() - kHueco, area.bottom())),
        QRectF(QPointF(sobre.right() + kHueco, area.top()), area.bottomRight()),
    };
    QRectF mejor;
    double escala = 0;
    for (const QRectF& c : candidatos) {
        if (c.width() <= 0 || c.height() <= 0) continue;
        const double e = std::min(c.width() / d.tamano.width(), c.height() / d.tamano.height());
        if (e > escala) {
            escala = e;
            mejor = c;
        }
    }
    return mejor.isEmpty() ? area : mejor;
}

// Paints a schematic over a picture box, fitted to its size at the top left,
// and keeps the labels that belong to the picture in their place on it. The
// drawing keeps clear of the gallery where the gallery stands over the box:
// it takes the largest part of the box the gallery leaves free, and follows
// the gallery when it moves, shows or hides.
class PintorEsquema : public QObject {
public:
    PintorEsquema(QLabel* caja, esquema::Dibujo d, std::function<void(QLabel*, const QTransform&)> ubicar = {})
        : QObject(caja), caja_(caja), dibujo_(std::move(d)), ubicar_(std::move(ubicar)) {
        caja->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == caja_ && e->type() == QEvent::Paint) {
            QPainter p(caja_);
            p.fillRect(caja_->rect(), Qt::white);
            esquema::pintar(p, dibujo_, destino_, Qt::AlignLeft | Qt::AlignTop);
            return true;
        }
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            recolocar();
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
    // Where the drawing goes now, and the labels with it.
    void recolocar() {
        // Found once, then followed as a plain widget: its own hiding as it
        // is destroyed reaches here too.
        if (!galeria_) galeria_ = ventanaPredeterminadaSiExiste(QStringLiteral("Form16"));
        QWidget* galeria = galeria_.data();
        vigilar(galeria);
        for (QWidget* w = caja_->parentWidget(); w; w = w->parentWidget()) vigilar(w);
        const QRectF area = QRectF(caja_->rect()).adjusted(4, 4, -4, -4);
        QRectF tapa;
        if (galeria && galeria->isVisible() && caja_->isVisible()) {
            const QRect f = galeria->frameGeometry();
            tapa = QRectF(QRect(caja_->mapFromGlobal(f.topLeft()), f.size()));
        }
        const QRectF destino = lugarDelDibujo(dibujo_, area, tapa);
        if (destino == destino_ && !ubicado_.isNull()) return;
        destino_ = destino;
        ubicado_ = caja_;
        if (ubicar_) ubicar_(caja_, esquema::ajuste(dibujo_, destino_, Qt::AlignLeft | Qt::AlignTop));
        caja_->update();
    }

    QLabel* caja_;
    esquema::Dibujo dibujo_;
    std::function<void(QLabel*, const QTransform&)> ubicar_;
    QRectF destino_;
    QPointer<QLabel> ubicado_;
    QPointer<QWidget> galeria_;
    std::vector<QPointer<QWidget>> vigiladas_;
};

// Paints the splash background of the side panel.
class PintorPortada : public QObject {
public:
    explicit PintorPortada(QWidget* panel) : QObject(panel), panel_(panel) { panel->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == panel_ && e->type() == QEvent::Paint) {
            QPainter p(panel_);
            esquema::pintarPortada(p, QRectF(panel_->rect()));
            return false;  // the frame still draws its own border
        }
        return false;
    }

private:
    QWidget* panel_;
};

} // namespace

void decorarPanel(MDIForm1* m) {
    new PintorPortada(m->SSPanel1);
    using esquema::Circuito;
    const std::pair<int, Circuito> pictures[] = {
        {1, Circuito::ClaseB},           {3, Circuito::DiferencialSimple},   {4, Circuito::ClaseBDarlington},
        {5, Circuito::BaseComun},        {6, Circuito::FuenteCorriente},     {8, Circuito::InversorFase},
        {9, Circuito::ClaseA},           {10, Circuito::ColectorComun},      {11, Circuito::ClaseADarlington},
        {12, Circuito::EmisorComun},     {13, Circuito::RealimentacionTension},
        {15, Circuito::EmisorComunDesacoplado}, {16, Circuito::EmisorComunParcial},
    };
    for (const auto& [n, c] : pictures)
        if (QLabel* p = m->picture(n)) new PintorEsquema(p, esquema::dibujo(c));
    // The compound pair's picture carries its negative supply label as a
    // control: it stays under the supply bar of the drawing.
    if (m->Picture7) {
        // The compound pair's picture carries its negative supply label and
        // its symbol legend as controls: they follow the drawing, the label
        // under the supply bar, the legend in the room left below it.
        QLabel* ebias = m->Label18;
        QLabel* leyenda = m->Label20;
        const esquema::Dibujo d = esquema::dibujo(Circuito::DiferencialCompuesto);
        new PintorEsquema(m->Picture7, d, [ebias, leyenda, d](QLabel*, const QTransform& t) {
            if (ebias) {
                const QPointF punto = t.map(esquema::puntoEbiasCompuesto());
                ebias->adjustSize();
                ebias->move(static_cast<int>(punto.x() - ebias->width() / 2.0), static_cast<int>(punto.y() + 4));
            }
            if (leyenda) {
                const QPointF esquina = t.map(QPointF(d.origen.x() + 1.5, d.origen.y() + d.tamano.height() - 5.5));
                leyenda->move(esquina.toPoint());
            }
        });
    }
    for (QLabel* l : {m->Label20, m->Label22, m->Label18})
        if (l) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
            l->setPalette(pal);
        }
    m->ev.on(m->Label21).MouseMove = [](int, int, double, double) { Label21_MouseMove(); };
    m->ev.on(m->SSPanel1).MouseMove = [](int, int, double, double) { SSPanel1_MouseMove(); };
}

// ---- The main window's introductions ----

namespace {

enum class Alto { PanelMenosTira, PanelMenosTira140, SinCambio };

struct Disposicion {
    Alto alto;
    bool ajustaPanel;   // the panel's height follows the window first
    bool mueveColumna;  // left column to Left 0, Width 2415
    int top, left;      // the proverb label's place (top < 0: no proverb)
};

const Disposicion kDisposicion[12] = {
    {Alto::PanelMenosTira140, true, true, 4000, 100},  // simple differential pair
    {Alto::SinCambio, false, true, 4400, 20},          // compound differential pair
    {Alto::PanelMenosTira, false, true, 4000, 100},    // common base
    {Alto::PanelMenosTira140, false, true, -1, 0},     // constant-current source
    {Alto::PanelMenosTira, false, true, 3400, 20},     // phase splitter
    {Alto::SinCambio, false, true, -1, 0},             // common collector
    {Alto::PanelMenosTira, false, true, 3400, 100},    // class A Darlington
    {Alto::SinCambio, false, true, 3520, 50},          // class A
    {Alto::PanelMenosTira140, true, true, 4000, 100},  // class B
    {Alto::PanelMenosTira140, true, true, 3500, 100},  // class B Darlington
    {Alto::PanelMenosTira, false, false, 3500, 100},   // common emitter, current feedback
    {Alto::PanelMenosTira, false, false, 4000, 100},   // common emitter, voltage feedback
};

} // namespace

void PresentarCircuito(int indice, int, int, double, double) {
    if (indice < 0 || indice > 11) return;
    MDIForm1* m = MDIForm1::instancia();
    const Introduccion& t = introduccion(indice);
    const Disposicion& d = kDisposicion[indice];
    QLabel* pic = m->picture(pictureDeCircuito(indice));

    // Texts.
    m->ponerCaption(t.titulo());
    ponerTituloGaleria(t.tituloGaleria());
    m->Label1->setText(unirLineas(t.descripcionEs, t.descripcionEn));
    m->Label1->show();
    // Proverb.
    if (d.top >= 0) {
        m->Label21->show();
        m->Label21->setText(t.proverbio());
        plat::moverTw(m->Label21, d.left, d.top, 2000, 2000);
    } else {
        m->Label21->hide();
    }
    // The panel's height follows the window.
    if (d.ajustaPanel) ponerAlto(m->SSPanel1, plat::tw(m->frameGeometry().height()) - altoTw(m->Picture14));
    // The class A stage sizes its description from the column as it was.
    if (indice == 7) {
        ponerAlto(m->Label1, altoTw(m->Picture2) - 500);
        ponerAncho(m->Label1, anchoTw(m->Picture2) - 50);
    }
    // Left column.
    if (d.mueveColumna) {
        ponerLeft(m->Picture2, 0);
        ponerAncho(m->Picture2, 2415);
        if (indice == 0) ponerAlto(m->Picture2, altoTw(m->SSPanel1) - altoTw(m->Picture14));
    }
    // The circuit's picture right of the column.
    ponerLeft(pic, anchoTw(m->Picture2));
    ponerAncho(pic, anchoTw(m->SSPanel1) - anchoTw(m->Picture2));
    const int panelMenosTira = altoTw(m->SSPanel1) - altoTw(m->Picture14);
    if (d.alto == Alto::PanelMenosTira) ponerAlto(pic, panelMenosTira);
    else if (d.alto == Alto::PanelMenosTira140) ponerAlto(pic, panelMenosTira - 140);
    // Visibility.
    ocultarPicturesSalvo(m, pictureDeCircuito(indice));
    pic->show();
    m->Picture2->show();
    m->SSPanel1->show();
    // Description label.
    if (indice == 0) {
        ponerAlto(m->Label1, altoTw(m->Picture2) - 500);
        ponerAncho(m->Label1, anchoTw(m->Picture2) - 50);
        ponerLeft(m->Label1, 50);
    } else if (indice == 7 || indice == 10 || indice == 4) {
        ponerLeft(m->Label1, 20);
    }
    ordenarColumna(m);
}

void Label21_MouseMove() {
    MDIForm1* m = MDIForm1::instancia();
    m->Label20->show();
    m->Label22->show();
    m->Label33->hide();
    if (plat::Visible(m->Picture8)) m->Label24->show();
    if (plat::Visible(m->Picture6) || plat::Visible(m->Picture9)) m->Label25->show();
    if (plat::Visible(m->Picture11) || plat::Visible(m->Picture4)) m->Label26->show();
    if (plat::Visible(m->Picture12)) m->Label33->show();
    m->Label21->show();
    if (plat::Visible(m->Picture13)) {
        // The poem takes the description and the proverb.
        m->Label1->setText(poemaDescripcion());
        plat::moverTw(m->Label21, 120, plat::IdiomaIngles ? 3800 : 3500, 2415, 1335);
        m->Label21->setText(poemaCierre());
    }
    m->Label20->setText(textoLabel20());
    m->Label22->setText(textoLabel22());
    m->Label24->setText(textoLabel24());
    m->Label25->setText(textoLabel25());
    m->Label26->setText(textoLabel26());
    m->Label33->setText(textoLabel33());
    // The sayings the pictures carry as tall as their text.
    for (QLabel* l : {m->Label20, m->Label22}) l->resize(l->width(), std::max(l->height(), l->heightForWidth(l->width())));
    ordenarColumna(m);
}

void SSPanel1_MouseMove() {
    MDIForm1* m = MDIForm1::instancia();
    m->SSPanel1->hide();
    m->Picture2->hide();
    m->Label1->hide();
}

} // namespace shell
