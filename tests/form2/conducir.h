#pragma once
// Driving the common-emitter designer through its real widgets: clicks into
// boxes, typed values, Enter and Esc, and the chain's focus as the window's
// event model sees it.
#include "designers/form2/form2.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "shell/mdiform1.h"
#include "support/ajuste.h"
#include "support/prueba.h"
#include "support/ventana.h"

#include <QLineEdit>
#include <QTest>
#include <initializer_list>
#include <string>
#include <utility>

namespace prueba {

// The shared window fixture on the common-emitter designer, with the
// moves its tests write by widget rather than by the focused box.
class ConForm2 : public VentanaDe<disenos::Form2> {
protected:
    static std::string nombre(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("(none)"); }

    static void clic(QWidget* c, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(c, b); }
    // Replaces the box's text as a student does: select all, then type.
    static void escribir(QLineEdit* c, const QString& t) {
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        if (t.isEmpty()) QTest::keyClick(c, Qt::Key_Backspace);
        else QTest::keyClicks(c, t);
    }
    static void enter(QLineEdit* c) { QTest::keyClick(c, Qt::Key_Return); }
    static void esc(QLineEdit* c) { QTest::keyClick(c, Qt::Key_Escape); }

    // One step of the chain: the focus must already be in the box; the value
    // is typed and accepted with Enter.
    void paso(QLineEdit* c, const QString& valor) {
        EXPECT_EQ(nombre(foco()), nombre(c)) << "typing " << valor.toStdString();
        escribir(c, valor);
        enter(c);
        comprobar("Enter in " + nombre(c) + " with '" + valor.toStdString() + "'");
    }

    // The last message box shown, or an empty one.
    plat::DialogosGuion::Mensaje ultimoMensaje() const {
        return guion->mensajes.empty() ? plat::DialogosGuion::Mensaje{} : guion->mensajes.back();
    }
    QStringList textosMensajes() const {
        QStringList r;
        for (const auto& m : guion->mensajes) r << m.texto;
        return r;
    }

    // Each value typed into its box in turn, as `paso` does.
    void pasos(std::initializer_list<std::pair<QLineEdit*, const char*>> cadena) {
        for (const auto& [c, v] : cadena) paso(c, QString::fromUtf8(v));
    }

    // The first box typed, then the pressed bypass button, as leaving the
    // first box leaves it when it finds the emitter bypass chosen: Picture1
    // and the capacitor shown.
    void primeraDesacoplada() {
        clic(f->Text1);
        paso(f->Text1, "10");
        auto v = f->variante();
        v.picture6 = false;
        v.picture1 = true;
        v.capacitor = true;
        f->ponerVariante(v);
    }

    // The first boxes of the worked examples, typed up to the gain; stops
    // with the focus in the RL box.
    void hastaRL() {
        clic(f->Text1);
        paso(f->Text1, "10");
        paso(f->Text3, "60");
        paso(f->Text4, "2.5");
        paso(f->Text8, "1");
        paso(f->Text15, "1000");
        paso(f->Text9, "10");
        paso(f->Text10, "10");
        paso(f->Text11, "5");
    }

    // The base-polarised design of the worked examples, typed from the first
    // box to the preset: T 60 gives ERes 1 V, so QIc 1 mA proposes Res 1000.
    // Stops with the focus in the preset box, which holds the designed Rb1.
    void disenoBase(const QString& rl = QStringLiteral("4.7"), const QString& es = QStringLiteral("12")) {
        hastaRL();
        paso(f->Text17, rl);
        paso(f->Text12, "20");
        paso(f->Text13, "1");
        paso(f->Text16, es);
        paso(f->Text2, "80");
        paso(f->Text6, "100");
        paso(f->Text7, "0.6");
        paso(f->Text18, "10");
    }
};

} // namespace prueba
