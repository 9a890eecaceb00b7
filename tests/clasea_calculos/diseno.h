#pragma once
// The numbers of a class A design played box by box, as the window passes
// them: each call is the student leaving a box, with a typed text or with
// the text the box holds (a proposal). Box texts and label captions are kept
// by control name; every step's result is recorded.
#include "designers/clasea/calculos.h"
#include "designers/framework/recorte.h"

#include <QString>
#include <functional>
#include <optional>
#include <map>
#include <string>
#include <vector>

namespace pruebaclasea {

// Every number of the working values, in declaration order.
std::vector<double> campos(const clasea::Valores& v);
bool iguales(const clasea::Valores& a, const clasea::Valores& b);

class Diseno {
public:
    explicit Diseno(const clasea::Variante& var);

    const clasea::Variante& var;
    clasea::Valores v;
    std::map<std::string, QString> t;    // Text1 ... Text12, Label1 ... Label22, Q1
    std::vector<clasea::Resultado> resultados;
    bool rb2Rechazado = false;           // the last Rb2 entry was outside +-20 %

    std::string texto(const std::string& control) const;
    const clasea::Resultado& ultimo() const { return resultados.back(); }

    // Leaving a box; nullptr keeps the text it holds.
    void potencia(const char* tecleado = nullptr);
    void carga(const char* tecleado = nullptr);
    void parlante();
    void betaQ2(const char* tecleado = nullptr);
    void betaQ1(const char* tecleado = nullptr);
    void corriente(const char* tecleado = nullptr);
    void fuente(const char* tecleado = nullptr);
    void entrarRL();
    void rl(const char* tecleado = nullptr);
    void rb1b(const char* tecleado = nullptr);
    void rb1a(const char* tecleado = nullptr);
    void rb2(const char* tecleado = nullptr);
    void rs(const char* tecleado = nullptr);
    // Entering the power box: the delivered power when the design is finished.
    void entrarPotencia();

    // The whole chain with every proposal accepted, up to the Rb2 box.
    void hastaRb2();

private:
    double val(const std::string& control) const;
    void escribir(const std::string& control, const char* tecleado);
    // Types into a box, applies its clamp (its row's, or `recortar`) and
    // writes the replacement; false when the replacement cannot be computed
    // (the design restarts).
    bool tomar(const std::string& control, const char* tecleado);
    bool tomar(const std::string& control, const char* tecleado,
               const std::function<std::optional<disenos::Recorte>(double)>& recortar);
    void anotar(const clasea::Resultado& r) { resultados.push_back(r); }
};

} // namespace pruebaclasea
