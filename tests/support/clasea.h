#pragma once
// The two class A designer windows (the simple one and the Darlington) take
// the same steps in the same boxes and offer the same two load pictures; the
// fixture and the walks both are put through live here, each window's folder
// naming only what is its own (its window class, its Rb2, its icons).
#include "designers/framework/ajuste.h"
#include "designers/framework/visibles.h"
#include "designers/framework/vista.h"
#include "editors/informes.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "shell/registro.h"
#include "support/aleatorio.h"
#include "support/ajuste.h"
#include "support/captura.h"
#include "support/encabezados.h"
#include "support/muestras.h"
#include "support/ventana.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

template <class W> class VentanaClaseA : public VentanaDe<W> {
protected:
    // `rb2`: what the worked design types into the Rb2 box.
    explicit VentanaClaseA(QString rb2) : rb2_(std::move(rb2)) {}

    // The worked design: every proposal accepted (one notice), Rb2 typed,
    // Rs accepted; the focus back in the power box.
    void ejemplo() {
        this->enterEn("Text1");
        this->enterEn("Text2");
        ASSERT_EQ(this->nombreFoco(), "Text12");
        this->clic(this->f->Image1);
        for (const char* n : {"Text10", "Text11", "Text3", "Text4", "Text5", "Text6", "Text7"}) this->enterEn(n);
        this->avisos(1);
        this->enterEn("Text8");
        ASSERT_EQ(this->nombreFoco(), "Text8");
        this->teclear(rb2());
        this->enter();
        this->enterEn("Text9");
    }

    // The worked design typed box by box as ejemplo() does, each window's
    // texts checked after the step they follow: after the load prompt
    // ("Text2"), the resistor's click ("Image1"), the Enter in each box, and
    // the Rb2 typed ("Rb2"). `ademas` runs after each of those steps too, for
    // the checks that are one window's own. The steps speak once: the notice
    // to raise Rb2.
    void disenoTecleado(const MuestrasPorPaso& muestras, const std::function<void(const std::string&)>& ademas) {
        auto tras = [&](const std::string& paso) {
            SCOPED_TRACE("after " + paso);
            comprobarMuestras(muestras, paso, [this](const char* control) -> std::optional<QString> {
                auto* w = this->f->template findChild<QWidget*>(QString::fromLatin1(control));
                if (!w) return std::nullopt;
                return disenos::textoDeControl(w);
            });
            ademas(paso);
        };
        this->enterEn("Text1");
        this->enterEn("Text2");
        tras("Text2");
        this->clic(this->f->Image1);
        EXPECT_EQ(this->nombreFoco(), "Text10");
        tras("Image1");
        this->enterEn("Text10");
        for (const char* n : {"Text11", "Text3", "Text4", "Text5", "Text6", "Text7"}) {
            this->enterEn(n);
            tras(n);
        }
        this->avisos(1);
        this->enterEn("Text8");
        ASSERT_EQ(this->guion->mensajes.size(), 1u);
        EXPECT_EQ(this->guion->mensajes[0].texto.toStdString(), "Eleve el valor de Rb2...");
        EXPECT_EQ(this->nombreFoco(), "Text8");
        tras("Text8");
        this->teclear(rb2());
        this->enter();
        tras("Rb2");
        this->enterEn("Text9");
        EXPECT_EQ(this->nombreFoco(), "Text1");
        tras("Text9");
        EXPECT_EQ(this->guion->mensajes.size(), 1u);
    }

    // The worked design up to Rb1a; Enter in the Rb2 box with its proposal
    // shows the notice to raise Rb2 ("Eleve el valor de Rb2..."), answered at
    // once or after it stayed up. The student then clears the box with
    // Backspace and types Rb2 with real keys: the box holds what was typed,
    // either way, and takes it.
    void rb2TrasElAviso() {
        this->tecleadoTrasMensaje(
            [this] {
                this->enterEn("Text1");
                this->enterEn("Text2");
                this->clic(this->f->Image1);
                for (const char* n : {"Text10", "Text11", "Text3", "Text4", "Text5", "Text6", "Text7"})
                    this->enterEn(n);
                ASSERT_EQ(this->nombreFoco(), "Text8");
                this->guion->mensajes.clear();
                this->avisos(1);
            },
            [this] { this->enterEn("Text8"); }, "Text8", rb2());
        ASSERT_EQ(this->guion->mensajes.size(), 1u);
        EXPECT_EQ(this->guion->mensajes[0].texto.toStdString(), "Eleve el valor de Rb2...");
        this->enter();
        EXPECT_EQ(this->nombreFoco(), "Text9");
        EXPECT_EQ(this->guion->mensajes.size(), 1u);
    }

    // 40 typed into the power box, the loudspeaker chosen, the next box
    // accepted and `texto11` typed into Text11 (not yet entered).
    void parlanteCon(const QString& texto11) {
        this->enterEn("Text1");
        this->teclear(QStringLiteral("40"));
        this->enterEn("Text2");
        this->clic(this->f->image2);
        this->enterEn("Text10");
        this->enterEn("Text11");
        this->teclear(texto11);
    }

    // The report of the window as opened holds every line of `antes`; that of
    // the worked design finished, every line of `despues`. Both come through
    // the report icon.
    void informes(const QStringList& antes, const QStringList& despues) {
        this->f->sscommand5_Click();
        editores::EditorInformes* e = editores::EditorInformesActual();
        ASSERT_NE(e, nullptr);
        const QString hoja = e->txtEdit->toPlainText();
        for (const QString& l : antes) EXPECT_TRUE(hoja.contains(l)) << l.toStdString();
        ejemplo();
        e->InformeEnUso = false;
        this->f->sscommand5_Click();
        const QString final_ = e->txtEdit->toPlainText();
        for (const QString& l : despues) EXPECT_TRUE(final_.contains(l)) << l.toStdString();
    }

    // The mouse passing over the middle of a control.
    static void moverSobre(QWidget* w) {
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

    // A right click on box `c` (enabled first), the resistor table hidden
    // before it; the table's window afterwards (null where none exists).
    static QWidget* tablaTrasClicDerecho(QLineEdit* c) {
        if (QWidget* t = shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form14"))) t->hide();
        c->setEnabled(true);
        QTest::mouseClick(c, Qt::RightButton);
        return shell::ventanaPredeterminadaSiExiste(QStringLiteral("Form14"));
    }

    // Thousands of seeded random keys, clicks and focus moves on fresh
    // windows, the load pictures included, three seeds in each language: no
    // crash, and never a broken number in a box or a label. `iconos` names a
    // window's icons that open other windows; those are left out. Every
    // message box is answered OK; the random student gets to the
    // driver-load step at least, not only the first boxes.
    void estudianteAleatorio(const std::function<QList<QWidget*>(W*)>& iconos) {
        this->paseoAleatorio({this->enCadaIdioma({11u, 2024u, 77777u}), 2500, 8, plat::vbOK}, iconos,
                             [](W* g, EntradaAleatoria& azar) { azar.clicEnImagenes({g->Image1, g->image2}); });
    }

    const QString& rb2() const { return rb2_; }

private:
    QString rb2_;
};

// A class A window with every shown text checked against its label or box at
// each Enter and click, made in the language of the parameter (true:
// English).
template <class V> class AjusteClaseA : public EnIdioma<V> {
protected:

    // The headings of the stacked boxes (the label `encabezados`) stand
    // beside the power and load boxes at each step that rewrites them: as
    // opened, at the load prompt, at the betas, at the quiescent current,
    // and after the window is activated again.
    void encabezadosEnSusCajas(QWidget* encabezados) {
        auto* g = this->f;
        auto comprobar = [&](const char* donde) { comprobarEncabezados(encabezados, {g->Text1, g->Text2}, donde); };
        comprobar("opened");
        this->enterEn("Text1");
        this->enterEn("Text2");
        comprobar("load prompt");
        this->clic(g->Image1);
        comprobar("beta of Q2");
        this->enterEn("Text10");
        comprobar("both betas");
        this->enterEn("Text11");
        comprobar("quiescent current");
        g->ev.ejecutar([g] { g->Form_Activate(); });
        comprobar("activated");
    }

    // The help box opened on a fresh window and left open through the worked
    // design: at the start and at the end it hides each text it reaches
    // whole, none sticks out at its edge.
    void ayudaSobreElDiseno() {
        auto* g = this->f;
        this->clic(g->Image35);
        ayudaCubreEntero("opened");
        g->ev.SetFocusAhora(g->Text1);
        this->ejemplo();
        ayudaCubreEntero("design finished");
    }

    void ayudaCubreEntero(const char* donde) {
        auto* g = this->f;
        const QPlainTextEdit* caja = plat::IdiomaIngles ? g->Text23 : g->Text22;
        ASSERT_TRUE(caja->isVisible()) << donde;
        const QRect panel(caja->mapToGlobal(QPoint()), caja->size());
        int tapados = 0;
        for (const auto& c : disenos::controlesConTexto(g)) {
            if (c.control == caja || !c.area.intersects(panel)) continue;
            ++tapados;
            EXPECT_TRUE(panel.contains(c.area))
                << donde << ": " << c.control->objectName().toStdString() << " \"" << c.texto.toStdString()
                << "\" sticks out of the help box";
        }
        EXPECT_GT(tapados, 0) << donde;
    }

    // The worked design saved as `archivo` and read into a new window (the
    // load's labels at their place for a read design), then designed again
    // there from the power box up to the driver's load.
    void disenoReabierto(const char* archivo) {
        this->ejemplo();
        auto* g = this->guardarReabrirYComprobar(QString::fromLatin1(archivo));
        ASSERT_NE(g, nullptr);
        this->f = g;
        g->ev.SetFocusAhora(g->Text1);
        this->enterEn("Text1");
        this->enterEn("Text2");
        this->clic(g->Image1);
        for (const char* n : {"Text10", "Text11", "Text3", "Text4", "Text5"}) this->enterEn(n);
        EXPECT_EQ(this->nombreFoco(), "Text6");
    }

    // At the load-type prompt the student clicks back into the power box
    // (still open to him): the load's labels come back while the
    // loudspeaker is still offered; then the design goes on with the
    // resistor.
    void vueltaALaPotencia() {
        auto* g = this->f;
        this->enterEn("Text1");
        this->enterEn("Text2");
        ASSERT_EQ(this->nombreFoco(), "Text12");
        this->clic(g->Text1);
        ASSERT_EQ(this->nombreFoco(), "Text1");
        EXPECT_TRUE(g->Label17->isVisible());
        this->enterEn("Text1");
        this->enterEn("Text2");
        this->clic(g->Image1);
        EXPECT_EQ(this->nombreFoco(), "Text10");
    }

    // The window as opened, the worked design with the resistor, and the help box.
    void disenoConResistencia() {
        comprobarAjuste(this->f, "window opened");
        this->ejemplo();
        this->clic(this->f->Image35);
        comprobarAjuste(this->f, "help box");
    }
};

// Pictures of a fresh class A window at each step of the worked design, of
// its help box and of the loudspeaker chosen, in the language of the
// parameter; `conRs` pictures the Rs step too.
template <class V> class CapturaClaseA : public Capturas<V> {
protected:
    void fotosDelDiseno(const char* ventana, bool conRs) {
        this->prefijo = ventana;
        auto* g = this->nuevaVentana();
        this->f = g;
        auto foto = [&](const char* nombre) { this->fotoYPantalla(g, nombre); };
        foto("inicio");
        this->enterEn("Text1");
        this->enterEn("Text2");
        foto("eleccion");
        this->clic(g->Image1);
        foto("beta");
        this->enterEn("Text10");
        foto("betas");
        for (const char* n : {"Text11", "Text3", "Text4", "Text5"}) this->enterEn(n);
        foto("rl");
        for (const char* n : {"Text6", "Text7"}) this->enterEn(n);
        this->avisos(1);
        this->enterEn("Text8");
        this->teclear(this->rb2());
        this->enter();
        if (conRs) foto("rs");
        this->enterEn("Text9");
        foto("final");
        g->Image35_Click();
        foto("ayuda");
        g->Image34_Click();
        // The loudspeaker chosen.
        g->ev.SetFocusAhora(g->Text1);
        this->enterEn("Text1");
        this->enterEn("Text2");
        this->clic(g->image2);
        foto("parlante");
    }
};

} // namespace prueba
