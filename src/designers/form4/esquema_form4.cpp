#include "designers/form4/esquema_form4.h"

#include "schematic/etapas.h"

namespace disenos::esquema4 {

namespace {

using P = QPointF;

// Where each arrangement's generator hangs from the stage: the top middle of
// its place, on the wire that comes down to it.
P borneGenerador(Arreglo a) {
    return a == Arreglo::BaseComun ? P(42, sitio::image2Base.top()) : P(5, sitio::image2Emisor.top());
}

void dibujarGenerador(esquema::Lienzo& l, Arreglo a) {
    if (a == Arreglo::BaseComun) esquema::generadorAMasa(l, borneGenerador(a), 39.5, 43.5);
    // At the top of its place: the labels of the input impedance and Rb2
    // take the width under it.
    else esquema::generadorAMasa(l, borneGenerador(a), 24.5, 27);
}

void dibujarEtapa(esquema::Lienzo& l, Arreglo a) {
    // Supply rail from the divider to RL, fed from the supply terminal.
    l.cable({P(20, 4), P(33, 4)});
    esquema::bornePorEncima(l, P(22, 4), 1.5);
    // Base divider and the base.
    esquema::divisorConPreset(l, 20, 4, 20, 36);
    const auto q = l.npn(P(30, 20));
    l.cable({P(20, 20), q.base});
    // Collector: RL, and the output through C2 into the load.
    l.resistor(P(33, 4), P(33, 13));
    l.cable({P(33, 13), q.colector});
    esquema::salidaACarga(l, P(33, 14), 40, 58, 26);
    // Emitter: Res to ground, and C1.
    l.cable({q.emisor, P(33, 26)});
    l.nodo(P(33, 26));
    l.resistor(P(33, 26), P(33, 38));
    l.masa(P(33, 38));
    l.cable({P(33, 26), P(37, 26)});
    l.electrolitico(P(37, 26), P(42, 26));
    // C3 at the base node.
    l.cable({P(20, 20), P(16, 20)});
    l.electrolitico(P(16, 20), P(11, 20));
    const P gen = borneGenerador(a);
    if (a == Arreglo::BaseComun) {
        // The signal enters at the emitter; C3 holds the base at signal ground.
        l.cable({P(42, 26), gen});
        l.cable({P(11, 20), P(11, 23)});
        l.masa(P(11, 23));
    } else {
        // The signal enters at the base; C1 bypasses the emitter.
        l.cable({P(42, 26), P(42, 28)});
        l.masa(P(42, 28));
        l.cable({P(11, 20), P(gen.x(), 20), gen});
    }
    l.libre(gen);  // the generator `image2` hangs there
}

} // namespace

esquema::Dibujo dibujo(Arreglo a) {
    return kColocacion.dibujo([a](esquema::Lienzo& l) { dibujarEtapa(l, a); });
}

esquema::Dibujo generador(Arreglo a) {
    const QRectF& lugar = a == Arreglo::BaseComun ? sitio::image2Base : sitio::image2Emisor;
    return esquema::Dibujo{lugar.size(), [a](esquema::Lienzo& l) { dibujarGenerador(l, a); }, lugar.topLeft()};
}

esquema::Dibujo conGenerador(Arreglo a) {
    return kColocacion.dibujo([a](esquema::Lienzo& l) {
        dibujarEtapa(l, a);
        dibujarGenerador(l, a);
    });
}

std::vector<esquema::Sitio> sitios(Arreglo a) {
    using namespace sitio;
    std::vector<esquema::Sitio> s = {
        {"Text20", "Text20", Text20},
        {"Label19", "Label19", Label19},
        {"Label19", "Label19Fuente", Label19Fuente},
        {"Text15", "Text15", Text15},
        {"Label22", "Label22", Label22},
        {"Label2", "Label2", Label2},
        {"Label27", "Label27", Label27},
        {"Label23", "Label23", Label23},
        {"Label26", "Label26", Label26},
        {"Label31", "Label31", Label31},
        {"Label10", "Label10", Label10},
        {"Text17", "Text17", Text17},
        {"Label24", "Label24", Label24},
        {"Label24", "Label24Preset", Label24Preset},
        {"Label28", "Label28", Label28},
        {"Text16", "Text16", Text16},
        {"Label21", "Label21", Label21},
        {"Label21", "Label21Rb2", Label21Rb2},
        {"Text18", "Text18", Text18},
        {"Label32", "Label32", Label32},
        {"Label20", "Label20", Label20},
    };
    if (a == Arreglo::BaseComun) {
        s.push_back({"Label30", "Label30", Label30});
        s.push_back({"image2", "image2Base", image2Base});
    } else {
        s.push_back({"Label25", "Label25", Label25});
        s.push_back({"image2", "image2Emisor", image2Emisor});
    }
    return s;
}

} // namespace disenos::esquema4
