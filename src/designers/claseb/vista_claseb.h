#pragma once
// The steps' view of a class B window (widget side): disenos::Vista plus
// what the class B steps ask of their window besides the framework's
// surface: whether a control is shown, the box colours, places with sizes
// (a label grows to the text a step gives it), and the analysis sheet.
// A box that holds the focus and is hidden or locked by a step gives the
// focus to the window first: otherwise the toolkit hands it to the next box
// of the chain, whose entering step would run on its own.
#include "designers/framework/ajuste.h"
#include "designers/framework/controles.h"
#include "designers/framework/disenador.h"
#include "designers/framework/vista.h"
#include "platform/instancias.h"
#include "platform/twips.h"
#include "windows/comun.h"
#include "windows/form6.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace claseb {

using disenos::kBlanco;
inline const QColor kGris(224, 224, 224);

// The analysis sheet with a caption, one of its two pictures (Image3: the
// supply short for RL; Image4: short because of Eq) and its text; beside
// the designer `d` where the screen has room for it.
inline void hojaAnalisis(const QString& caption, bool image3, const QString& texto, const disenos::Disenador& d) {
    auto* h = plat::Predeterminada<ventanas::Form6>::obtener();
    h->show();
    h->setWindowTitle(caption);
    h->image2->hide();
    h->Image5->hide();
    h->Image4->setVisible(!image3);
    h->Image3->setVisible(image3);
    h->Label1->setText(texto);
    d.alLado(h);
}

template <class Sup> class VistaClaseB : public disenos::Vista<Sup> {
    using Base = disenos::Vista<Sup>;

public:
    using C = typename Base::C;
    VistaClaseB(plat::ModeloEventos& ev, disenos::Disenador* ventana) : Base(ev), ventana_(ventana) {
        this->focoAVentana(ventana, Base::Soltar::AlBloquearYOcultar);
    }

    void ponerTexto(C c, const QString& t) override {
        Base::ponerTexto(c, t);
        if (crece(c)) crecer(this->control(c));
    }
    void blanco(C c) override {
        if (QWidget* w = this->control(c)) ventanas::ponerFondo(w, kBlanco);
    }
    void gris(C c) override {
        if (QWidget* w = this->control(c)) ventanas::ponerFondo(w, kGris);
    }
    // Moves and sizes a control (twips; a negative value keeps that one).
    void colocar(C c, int left, int top, int width, int height) override {
        QWidget* w = this->control(c);
        if (!w) return;
        disenos::colocarControl(w, left, top, width, height);
        if (crece(c)) crecer(w);
    }

    // A label or box too small for the text a step gives it grows (to the
    // right and down) until the text fits: the window's places are drawn for
    // a narrower type than the one the screen may give.
    static void crecer(QWidget* w) { disenos::crecerATexto(w); }

protected:
    void ponerEnLugar(C c, const disenos::Lugar& l) override { colocar(c, l.left, l.top, l.width, l.height); }
    // The analysis sheet beside this window (hojaAnalisis).
    void hoja(const QString& caption, bool image3, const QString& texto) const {
        hojaAnalisis(caption, image3, texto, *ventana_);
    }
    // Whether a control grows to the text a step gives it (a window may keep
    // one at its drawn size).
    virtual bool crece(C) const { return true; }

private:
    disenos::Disenador* ventana_;
};

} // namespace claseb
