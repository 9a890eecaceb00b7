/*
 * Drives one designer window with seeded random input and watches its texts for broken numbers.
 * `ejecutar` loops over `accion`, which picks typing, box clicks, button or picture clicks, mouse
 * moves or Tab by a weighted draw, and then calls `revisar`, which scans every box and label. The
 * action count, the defect list capped at 20 and the set of focused control names build up across
 * calls on the same object. `tandasEnDisenador` runs such stretches on a designer and turns the
 * totals into test expectations. The same seed gives the same sequence of draws.
 */
#include "support/aleatorio.h"

#include "designers/framework/disenador.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace prueba {

EntradaAleatoria::EntradaAleatoria(QWidget* ventana, quint32 semilla, std::function<bool(QWidget*)> permitido)
    : ventana_(ventana), azar_(semilla), permitido_(std::move(permitido)) {}

// A word counts only when bounded by a non-letter or the text's ends: "x = inf" and "NaN" match,
// while "info" or "nano" do not; "1.#" is matched anywhere.
bool EntradaAleatoria::numeroRoto(const QString& texto) {
    static const QRegularExpression palabra(QStringLiteral("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return texto.contains(QStringLiteral("1.#")) || palabra.match(texto).hasMatch();
}

// Controls the random student may touch: shown and visible up to `ventana_`, enabled, and passed
// by `permitido_` when one is set.
template <class T>
QList<T*> EntradaAleatoria::alcanzables() const {
    QList<T*> r;
    for (T* w : ventana_->findChildren<T*>()) {
        if (w->isHidden() || !w->isVisibleTo(ventana_)) continue;
        if (!w->isEnabled()) continue;
        if (permitido_ && !permitido_(w)) continue;
        r << w;
    }
    return r;
}

// The window is watched through a QPointer so the loop stops as soon as an action destroys it;
// that action is still counted. At i = 0, 64, 128… deferred deletions are flushed and the window
// is made active again.
void EntradaAleatoria::ejecutar(int n) {
    QPointer<QWidget> vivo(ventana_);
    for (int i = 0; i < n && vivo; ++i) {
        accion();
        ++acciones_;
        if (!vivo) break;
        revisar();
        if (i % 64 == 0) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            reactivar();
        }
    }
}

// Keeps the designer's top-level window active, so `QApplication::focusWidget` keeps pointing
// inside it after a click has activated some other window.
void EntradaAleatoria::reactivar() {
    QWidget* arriba = ventana_->window();
    if (QApplication::activeWindow() != arriba) {
        arriba->activateWindow();
        QApplication::setActiveWindow(arriba);
    }
}

void EntradaAleatoria::accion() {
    // Draw from 0 to 99: 0–49 types (50 %), 50–69 left-clicks a box (20 %), 70–73 right-clicks one
    // (4 %), 74–78 clicks a button (5 %), 79–88 moves the mouse (10 %), 89–99 presses Tab or
    // Backtab (11 %).
    const int d = int(azar_.bounded(100));
    if (d < 50) teclear();
    else if (d < 70) clicEnCaja(false);
    else if (d < 74) clicEnCaja(true);
    else if (d < 79) clicEnBoton();
    else if (d < 89) moverRaton();
    else {
        // Tab: Qt moves the focus along its chain.
        if (QWidget* f = QApplication::focusWidget(); f && ventana_->isAncestorOf(f))
            QTest::keyClick(f, azar_.bounded(2) ? Qt::Key_Tab : Qt::Key_Backtab);
        else
            clicEnCaja(false);
    }
}

// With no focus inside the window, a box is clicked instead so a later key has somewhere to land.
void EntradaAleatoria::teclear() {
    QWidget* f = QApplication::focusWidget();
    if (!f || !ventana_->isAncestorOf(f)) {
        clicEnCaja(false);
        return;
    }
    struct Tecla {
        Qt::Key k;
        Qt::KeyboardModifiers m;
        int peso;
    };
    static const Tecla teclas[] = {
        {Qt::Key_0, {}, 6},          {Qt::Key_1, {}, 6},       {Qt::Key_2, {}, 5},       {Qt::Key_5, {}, 5},
        {Qt::Key_9, {}, 5},          {Qt::Key_Period, {}, 4},  {Qt::Key_Comma, {}, 2},   {Qt::Key_Minus, {}, 1},
        {Qt::Key_X, {}, 1},          {Qt::Key_E, {}, 1},       {Qt::Key_Backspace, {}, 4},
        {Qt::Key_Return, {}, 12},    {Qt::Key_Escape, {}, 6},  {Qt::Key_A, Qt::ControlModifier, 3},
        {Qt::Key_Delete, {}, 1},     {Qt::Key_Space, {}, 1},
    };
    // The weights add up to 63, so Return comes about 12 times in 63 and Escape 6.
    int total = 0;
    for (const Tecla& t : teclas) total += t.peso;
    // Now and then a whole number far out of any range, or nothing at all.
    if (azar_.bounded(40) == 0) {
        if (auto* c = qobject_cast<QLineEdit*>(f)) {
            QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(c, azar_.bounded(2) ? QStringLiteral("99999999999999999999") : QStringLiteral("0.0000000001"));
        }
        return;
    }
    // Walks the table subtracting weights: r = 7 passes Key_0 (weight 6, leaving 1) and presses
    // Key_1.
    int r = int(azar_.bounded(total));
    for (const Tecla& t : teclas) {
        if (r < t.peso) {
            QTest::keyClick(f, t.k, t.m);
            return;
        }
        r -= t.peso;
    }
}

void EntradaAleatoria::clicEnCaja(bool derecho) {
    const auto cajas = alcanzables<QLineEdit>();
    if (cajas.isEmpty()) return;
    QLineEdit* c = cajas[int(azar_.bounded(qsizetype(cajas.size())))];
    QTest::mouseClick(c, derecho ? Qt::RightButton : Qt::LeftButton);
    if (derecho) reactivar();
}

void EntradaAleatoria::clicEnBoton() {
    QList<QWidget*> botones;
    for (QAbstractButton* b : alcanzables<QAbstractButton>()) botones << b;
    for (QWidget* w : imagenes_)
        if (!w->isHidden() && w->isVisibleTo(ventana_) && w->isEnabled()) botones << w;
    if (botones.isEmpty()) return;
    QWidget* b = botones[int(azar_.bounded(qsizetype(botones.size())))];
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
    reactivar();
}

void EntradaAleatoria::moverRaton() {
    QList<QWidget*> sitios;
    for (QLabel* l : alcanzables<QLabel>()) sitios << l;
    for (QLineEdit* c : alcanzables<QLineEdit>()) sitios << c;
    sitios << ventana_;
    QWidget* w = sitios[int(azar_.bounded(qsizetype(sitios.size())))];
    const QPoint p(int(azar_.bounded(qMax(1, w->width()))), int(azar_.bounded(qMax(1, w->height()))));
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The focused control is recorded before the cap check, so `enfocados_` keeps growing after 20
// defects are found; hidden boxes and labels are scanned too.
void EntradaAleatoria::revisar() {
    if (QWidget* f = QApplication::focusWidget(); f && ventana_->isAncestorOf(f)) enfocados_ << f->objectName();
    if (defectos_.size() >= 20) return;
    auto ver = [this](QWidget* w, const QString& texto) {
        if (numeroRoto(texto) && defectos_.size() < 20)
            defectos_ << QStringLiteral("%1 after %2 actions: %3").arg(w->objectName()).arg(acciones_).arg(texto);
    };
    for (QLineEdit* c : ventana_->findChildren<QLineEdit*>()) ver(c, c->text());
    for (QLabel* l : ventana_->findChildren<QLabel*>()) ver(l, l->text());
}

// Each stretch is `ejecutar(100)`, so when the window survives, at least 100 × `tandas` actions
// must have run; `modificado` shows that some key changed the design.
bool tandasEnDisenador(disenos::Disenador* ventana, quint32 semilla, int tandas,
                       std::function<bool(QWidget*)> permitido, const std::function<void()>& entreTandas) {
    QPointer<disenos::Disenador> vivo(ventana);
    EntradaAleatoria azar(ventana, semilla, std::move(permitido));
    for (int tanda = 0; tanda < tandas && vivo; ++tanda) {
        azar.ejecutar(100);
        if (vivo && entreTandas) entreTandas();
    }
    EXPECT_TRUE(vivo) << "the designer went away";
    if (!vivo) return false;
    EXPECT_GE(azar.acciones(), 100 * tandas);
    EXPECT_TRUE(ventana->modificado()) << "no key reached a box";
    EXPECT_TRUE(azar.defectos().isEmpty()) << azar.defectos().join("\n").toStdString();
    return true;
}

} // namespace prueba
