// The sheets of both voltage-feedback designers (simple and stabilised),
// byte for byte, with each control showing a text of its own and a fixed
// date and time: they share their exercises, values and questions.
#include "designers/form18/informe.h"
#include "designers/form8/informe.h"

#include "support/huella.h"

namespace {

template <class C> disenos::DatosHoja<C> rotulados() {
    return {[](C c) { return QStringLiteral("<%1>").arg(int(c)); }, "F", "H"};
}

TEST(RealimentacionInforme, WholeSheetsAreUnchanged) {
    const auto simple = rotulados<form8::Control>();
    const auto estabilizada = rotulados<form18::Control>();
    const struct {
        const char* hoja;
        std::function<QString(bool)> escribir;
        const char* sha1[2];  // Spanish, English
    } casos[] = {
        {"simple, exercises", [&](bool en) { return form8::informe(simple, en); },
         {"f7b7fe5f5149ce30a7416776446e01e0daf47602", "35658aab8c181463b14f378b0628418c930cb043"}},
        {"simple, results", [&](bool en) { return form8::informeResultados(simple, en); },
         {"bf34510cf43165a7bad826fe50a4422cbe80d619", "c1ab1a5cf2ee50e61357a2fd7277e7651328f049"}},
        {"stabilised, exercises", [&](bool en) { return form18::informe(estabilizada, en); },
         {"8ad4f7e187f2f0a0a3d32b091d67fe4a9c08795a", "a2b38c70953d8a9635fab59684d8b49dcea7b7f1"}},
        {"stabilised, results", [&](bool en) { return form18::informeResultados(estabilizada, en); },
         {"3eb806056710db4aa419ed931ca130a30a8d4b67", "8fce16342c8d23e1bd5881701d121060efbc8223"}},
    };
    std::vector<prueba::Huella> hojas;
    for (const auto& c : casos)
        for (bool en : {false, true})
            hojas.push_back({c.hoja + std::string(en ? ", English" : ", Spanish"), c.escribir(en), c.sha1[en]});
    prueba::revisarHuellas(hojas);
}

} // namespace
