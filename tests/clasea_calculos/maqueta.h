#pragma once
// A plain model of a class A window for the step tests: texts, visible,
// enabled and dark red flags of the controls, the focus with the window's
// deferred moves (plat::ColaFoco, the real event model's queue), the
// messages shown, and the class A engine with a designer's row driving it.
#include "designers/clasea/pasos.h"
#include "platform/colafoco.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pruebaclasea {

class Maqueta : public clasea::Superficie {
public:
    using C = clasea::Control;

    // The window as it opens: the power box focused after its entering step.
    explicit Maqueta(const clasea::Perfil& p);

    clasea::Valores v;
    clasea::Motor motor;
    std::map<C, QString> textos;
    std::set<C> ocultos, deshabilitados, rojos;
    std::map<C, int> left;
    std::vector<clasea::Mensaje> mensajes;
    int tablas = 0;

    std::string t(C c) const { return texto(c).toStdString(); }
    std::optional<C> foco() const { return cola_.actual(); }
    bool enFoco(C c) const { return cola_.actual() == c; }

    // The student: Enter in the focused box, typing into it (replacing its
    // text), a click on a control, the mouse taking the focus elsewhere.
    void enter();
    void teclear(const char* s);
    void clic(C c);
    void llevar(C c);

    // Superficie
    QString texto(C c) const override;
    void ponerTexto(C c, const QString& s) override { textos[c] = s; }
    bool visible(C c) const override { return !ocultos.count(c); }
    void mostrar(C c, bool si) override { si ? (void)ocultos.erase(c) : (void)ocultos.insert(c); }
    void habilitar(C c, bool si) override { si ? (void)deshabilitados.erase(c) : (void)deshabilitados.insert(c); }
    void fondo(C, clasea::Fondo) override {}
    void rojo(C c) override { rojos.insert(c); }
    void mover(C c, int, int l) override {
        if (l >= 0) left[c] = l;
    }
    void foco(C c) override { cola_.moverAhora(c); }
    void volver(C c) override { cola_.solicitar(c); }
    void mensaje(const clasea::Mensaje& m) override { mensajes.push_back(m); }
    void tablaResistores() override { ++tablas; }

private:
    plat::ColaFoco<std::optional<C>> cola_;
};

} // namespace pruebaclasea
