#pragma once
// The steps' view of a designer window: disenos::Superficie played on the
// window's widgets, for any designer. The window fills the control map
// (poner) as it builds its widgets; a designer whose Superficie asks for
// more derives from Vista and adds those calls.
#include "designers/framework/filas.h"
#include "designers/framework/hoja.h"
#include "designers/framework/superficie.h"
#include "designers/framework/texto.h"
#include "platform/eventos.h"
#include "platform/twips.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace disenos {

// Shows a message box in the current language; returns the answer
// (plat::vbOK, vbYes, vbNo ...). The one call that puts a step's message on
// the screen.
int mostrar(const Mensaje& m);

// Text of a box, a label, a help box, a frame's title or a button's caption;
// empty for other widgets.
QString textoDeControl(const QWidget* w);
void ponerTextoEnControl(QWidget* w, const QString& t);
// Moves a widget (twips); a negative coordinate keeps that one.
void moverControl(QWidget* w, int top, int left);
// Moves and sizes a widget (twips); a negative value keeps that one.
void colocarControl(QWidget* w, int left, int top, int width, int height);
// A control about to be hidden lets go of the keyboard focus it or a child
// of it holds, so that the toolkit does not hand the focus on to the next
// box of its own accord: the focus goes back to the box whose step is
// running (plat::ModeloEventos::soltar), unless a step moves it elsewhere.
void soltarFoco(QWidget* w);

template <class Sup> class Vista : public Sup {
public:
    using C = typename Sup::Control;

    // `ev` is the window's event model (focus moves go through it).
    explicit Vista(plat::ModeloEventos& ev) : ev_(ev) {}

    void poner(C c, QWidget* w) { controles_[i(c)] = w; }
    // Maps every control of the table to the window's widget of its name,
    // and gives each the visible and enabled state the window opens with.
    // Where each stands then is its own place (Fila::lugar).
    void ponerTabla(QWidget* ventana, const Tabla<C>& t) {
        for (const auto& f : t.filas()) {
            QWidget* w = ventana->findChild<QWidget*>(QString::fromLatin1(f.nombre));
            poner(f.control, w);
            if (!w) continue;
            w->setVisible(f.visible);
            w->setEnabled(f.habilitada);
            lugares_[i(f.control)] = f.lugar;
            propios_[i(f.control)] = w->geometry();
        }
    }
    QWidget* control(C c) const { return controles_[i(c)]; }
    // Controls that share one spot: the one just shown comes to the front.
    void alFrenteAlMostrar(std::vector<C> cs) { alFrente_ = std::move(cs); }
    // Boxes shown in another's place, each pair {over, under}: the first,
    // once shown, comes to the front and covers the second whole, also the
    // room the second has grown to for a long value.
    void cubrirAlMostrar(std::vector<std::pair<C, C>> pares) { cubre_ = std::move(pares); }
    // A control that holds the keyboard focus and is locked by a step (or
    // also hidden by one) gives the focus to the window first, so that the
    // toolkit does not hand it to a box of its own choosing, whose steps
    // would then run.
    enum class Soltar { AlBloquear, AlBloquearYOcultar };
    void focoAVentana(QWidget* ventana, Soltar cuando = Soltar::AlBloquear) {
        ventanaFoco_ = ventana;
        soltarAlOcultar_ = cuando == Soltar::AlBloquearYOcultar;
    }

    QString texto(C c) const override { return textoDeControl(control(c)); }
    // A control whose row places it by its text (Fila::lugar) stands where
    // the text written puts it.
    void ponerTexto(C c, const QString& t) override {
        QWidget* w = control(c);
        ponerTextoEnControl(w, t);
        const LugarDeTexto lugar = lugares_[i(c)];
        if (!w || !lugar) return;
        if (const std::optional<Lugar> l = lugar(t)) ponerEnLugar(c, *l);
        else w->setGeometry(propios_[i(c)]);
    }
    // A design read: the control stands where its text puts it, as if a
    // step had just written that text (the window's growing to the text
    // included). Nothing for a control not placed by its text.
    void colocarPorTexto(C c) {
        if (lugares_[i(c)]) ponerTexto(c, texto(c));
    }
    bool habilitado(C c) const override { return plat::Enabled(control(c)); }
    void habilitar(C c, bool si) override {
        QWidget* w = control(c);
        if (!w) return;
        if (!si) darFocoAVentana(w);
        w->setEnabled(si);
    }
    void mostrar(C c, bool si) override {
        QWidget* w = control(c);
        if (!w) return;
        if (!si && soltarAlOcultar_) darFocoAVentana(w);
        w->setVisible(si);
        if (!si) return;
        for (C f : alFrente_)
            if (f == c) w->raise();
        for (const auto& [encima, debajo] : cubre_) {
            if (encima != c || !control(debajo)) continue;
            w->setGeometry(w->geometry() | control(debajo)->geometry());
            w->raise();
        }
    }
    void mover(C c, int top, int left) override { moverControl(control(c), top, left); }
    void foco(C c) override { ev_.SetFocus(control(c)); }
    int mensaje(const Mensaje& m) override { return disenos::mostrar(m); }

    bool visible(C c) const override { return plat::Visible(control(c)); }
    void focoAhora(C c) override { ev_.SetFocusAhora(control(c)); }

protected:
    // Puts a control at the place its text gives it. A window that places
    // its controls its own way (an offset, a size kept as its own) does it
    // here as its steps do.
    virtual void ponerEnLugar(C c, const Lugar& l) {
        mover(c, l.top, l.left);
        if (QWidget* w = control(c); w && (l.width >= 0 || l.height >= 0))
            w->resize(l.width >= 0 ? plat::px(l.width) : w->width(), l.height >= 0 ? plat::px(l.height) : w->height());
    }

private:
    static size_t i(C c) { return static_cast<size_t>(c); }
    void darFocoAVentana(QWidget* w) {
        if (ventanaFoco_) ev_.alaVentana(w);
    }
    plat::ModeloEventos& ev_;
    std::array<QWidget*, Sup::kControles> controles_{};
    std::array<LugarDeTexto, Sup::kControles> lugares_{};
    std::array<QRect, Sup::kControles> propios_{};
    std::vector<C> alFrente_;
    std::vector<std::pair<C, C>> cubre_;
    QWidget* ventanaFoco_ = nullptr;
    bool soltarAlOcultar_ = false;
};

// The report sheet's data (hoja.h) as the window shows it: each control's
// text, with the short date and time.
template <class S> DatosHoja<typename S::Control> datosHoja(const Vista<S>& v) {
    return {[&v](typename S::Control c) { return v.texto(c); }, fechaCorta(), horaCorta()};
}

} // namespace disenos
