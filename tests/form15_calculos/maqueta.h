#pragma once
// A plain model of the simple class A window for the step tests: texts,
// visible and enabled flags, backgrounds, dark red texts, places, the focus
// with the window's two kinds of focus move (inside the call, and from a
// leave step after the outermost handler), and the messages shown.
#include "designers/clasea/pasos.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace prueba15 {

using clasea::Control;

class Maqueta : public clasea::Superficie {
public:
    // The window as designed, loaded, with the focus in the power box (its
    // entering step run).
    Maqueta();

    // Superficie
    QString texto(Control c) const override { return textos_[i(c)]; }
    void ponerTexto(Control c, const QString& t) override;
    bool visible(Control c) const override { return visible_[i(c)]; }
    void mostrar(Control c, bool si) override { visible_[i(c)] = si; }
    void habilitar(Control c, bool si) override { habil_[i(c)] = si; }
    void fondo(Control c, clasea::Fondo f) override { fondos_[i(c)] = f; }
    void rojo(Control c) override { rojo_[i(c)] = true; }
    void mover(Control c, int top, int left) override;
    void foco(Control c) override;
    void volver(Control c) override;
    void mensaje(const clasea::Mensaje& m) override { mensajes.push_back(m); }
    void tablaResistores() override { ++tablas; }

    // What the student does.
    void teclear(const QString& t);        // replaces the text of the focused box
    void enter();                          // Enter in the focused box
    void teclearEnter(const QString& t) { teclear(t); enter(); }
    void enfocar(Control c);               // a click that moves the focus to a box
    void clic(Control c);                  // a click on a picture or a box (focus first for a box)
    void derecho(Control c);               // right button on a box

    bool habilitado(Control c) const { return habil_[i(c)]; }
    std::optional<clasea::Fondo> colorFondo(Control c) const { return fondos_[i(c)]; }
    bool enRojo(Control c) const { return rojo_[i(c)]; }
    std::pair<int, int> lugar(Control c) const { return lugares_[i(c)]; }  // left, top
    std::optional<Control> focoActual() const { return actual_; }

    clasea::Valores v;
    clasea::Motor motor;
    std::vector<clasea::Mensaje> mensajes;
    int tablas = 0;

    // The message of a step in the current language.
    static clasea::Mensaje aviso(clasea::Aviso a);
    bool huboAviso(clasea::Aviso a) const;
    // Forgets the messages shown so far.
    void olvidarMensajes() { mensajes.clear(); }

private:
    static int i(Control c) { return static_cast<int>(c); }
    template <class F> void manejador(F f) {
        ++profundidad_;
        f();
        --profundidad_;
        if (profundidad_ == 0) aplicar();
    }
    bool puede(Control c) const { return visible_[i(c)] && habil_[i(c)]; }
    void moverFoco(std::optional<Control> desde, Control hacia);
    void aplicar();

    std::array<QString, clasea::kControles> textos_{};
    std::array<bool, clasea::kControles> visible_{};
    std::array<bool, clasea::kControles> habil_{};
    std::array<std::optional<clasea::Fondo>, clasea::kControles> fondos_{};
    std::array<bool, clasea::kControles> rojo_{};
    std::array<std::pair<int, int>, clasea::kControles> lugares_{};
    std::optional<Control> actual_, pendiente_;
    int profundidad_ = 0;
};

} // namespace prueba15
