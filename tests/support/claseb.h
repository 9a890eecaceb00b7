#pragma once
// The two class B designer windows (the complementary pair and the
// Darlington) open the same way, show the same help box and alternate their
// pair of clone icons alike; each window's folder names only what is its own.
#include "platform/idioma.h"
#include "platform/twips.h"
#include "shell/mdiform1.h"
#include "support/encabezados.h"
#include "support/sitios.h"
#include "support/ventana.h"
#include "support/ajuste.h"
#include "support/lectura.h"
#include "designers/framework/ajuste.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QRect>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace prueba {

template <class W> class VentanaClaseB : public VentanaDe<W> {
protected:
    // The window as it opens: the power and load boxes alone shown, the
    // focus in the power box with step 1's instruction.
    static void comprobarApertura(W* g) {
        for (QLineEdit* c : {g->Text3, g->Text4, g->Text5, g->Text6, g->Text7, g->Text8, g->Text9, g->Text10,
                             g->Text11, g->Text12, g->Text13})
            EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_TRUE(g->Text1->isVisible());
        EXPECT_TRUE(g->Text2->isVisible());
        EXPECT_EQ(g->ev.ActiveControl(), g->Text1);
        EXPECT_EQ(g->Label1->text().toStdString(),
                  " Paso 1: \n Registrar la máxima potencia salida r.m.s. (eficaz) deseada:  Po (rms)");
    }

    // The help box in the language of the click, of the size it is shown at
    // (the top left, which the instruction and the first boxes keep it
    // off); the other icon closes it.
    void ayudaDelIdioma() {
        for (bool ingles : {false, true}) {
            plat::IdiomaIngles = ingles;
            this->clic(this->f->Image35);
            EXPECT_EQ(this->f->Text22->isVisible(), !ingles);
            EXPECT_EQ(this->f->Text23->isVisible(), ingles);
            prueba::ayudaDeSuTamano(ingles ? this->f->Text23 : this->f->Text22, plat::rectTw(0, 5, 3735, 6400));
            EXPECT_TRUE(prueba::revisarAyudas(this->f).empty()) << prueba::describir(prueba::revisarAyudas(this->f)).toStdString();
            this->clic(this->f->Image34);
            EXPECT_FALSE(this->f->Text22->isVisible());
            EXPECT_FALSE(this->f->Text23->isVisible());
        }
        plat::IdiomaIngles = false;
    }

    // The icon label holds the least supply's notice, a paragraph, and later
    // Z and Ein: each line it writes then shows on one line, whole.
    static void zYEinEnUnaLinea(W* g, const std::string& donde) {
        ASSERT_TRUE(g->Label2->isVisible()) << donde;
        ASSERT_TRUE(g->Label2->text().contains(QStringLiteral("Ein"))) << donde;
        for (const auto& l : disenos::lineasDibujadas(g->Label2))
            EXPECT_TRUE(l.escrita || l.texto.trimmed().isEmpty())
                << donde << ": the word wrap breaks \"" << g->Label2->text().toStdString() << "\" before \""
                << l.texto.toStdString() << "\"";
        EXPECT_TRUE(prueba::textosQueNoCaben(g).empty()) << donde;
    }

    // The headings of the first boxes, in the language of the moment: as
    // the window opens beside the power and load boxes; after `terminar`
    // (the design finished) beside the Ic(max) and Vce(sat) boxes, which
    // stand in their places and cover them whole, the power box grown to a
    // long value included.
    void encabezadosYCajasEnSuLugar(const std::function<void()>& terminar) {
        W* g = this->f;
        comprobarEncabezados(g->Label28, {g->Text1, g->Text2}, "opened");
        terminar();
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_TRUE(g->Text1->isVisible());
        comprobarEncabezados(g->Label28, {g->Text11, g->Text12}, "finished");
        EXPECT_TRUE(g->Text11->geometry().contains(g->Text1->geometry())) << lugar(g->Text11) << " " << lugar(g->Text1);
        EXPECT_TRUE(g->Text12->geometry().contains(g->Text2->geometry())) << lugar(g->Text12) << " " << lugar(g->Text2);
    }

    // A click on the clone icon `primero` opens a window and shows `segundo`
    // in its place; a click on that opens another and brings `primero`
    // back. Of the two new windows, one shows `segundo`. `cadaClon` checks
    // each new window.
    void clonesAlternan(QWidget* W::*primero, QWidget* W::*segundo, const std::function<void(W*)>& cadaClon = {}) {
        auto* m = shell::MDIForm1::instancia();
        const auto antes = m->mdi()->subWindowList().size();
        this->clic(this->f->*primero);
        EXPECT_TRUE((this->f->*segundo)->isVisible());
        EXPECT_FALSE((this->f->*primero)->isVisible());
        this->clic(this->f->*segundo);
        EXPECT_TRUE((this->f->*primero)->isVisible());
        EXPECT_EQ(m->mdi()->subWindowList().size(), antes + 2);
        int conSegundo = 0;
        for (W* v : m->template findChildren<W*>()) {
            if (v == this->f) continue;
            if ((v->*segundo)->isVisible()) ++conSegundo;
            if (cadaClon) cadaClon(v);
        }
        EXPECT_EQ(conSegundo, 1);
    }
};

} // namespace prueba
