// Benchmarks: start-up of the program against a bare multiple-document
// window, a whole common-emitter design typed box by box, saving and
// reopening a design, and the keys typed while a help balloon that finds no
// free place is shown. Run headless: `make bench`.
#include "bench_disenos.h"
#include "platform/aplicacion.h"
#include "platform/dialogos.h"
#include "platform/instancias.h"
#include "shell/inicio.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

void cerrarTodo() {
    QList<QPointer<QWidget>> ventanas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) ventanas << w;
    for (auto& w : ventanas) delete w.data();
    QCoreApplication::processEvents();
}

void BM_ArranqueVelmora(benchmark::State& state) {
    for (auto _ : state) {
        shell::Main();
        QCoreApplication::processEvents();
        state.PauseTiming();
        cerrarTodo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArranqueVelmora)->Unit(benchmark::kMillisecond);

void BM_ArranqueVentanaVacia(benchmark::State& state) {
    for (auto _ : state) {
        auto* w = new QMainWindow;
        w->setCentralWidget(new QMdiArea);
        w->show();
        w->setWindowState(Qt::WindowMaximized);
        QCoreApplication::processEvents();
        state.PauseTiming();
        cerrarTodo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArranqueVentanaVacia)->Unit(benchmark::kMillisecond);

// Keeps the mean real time of every benchmark to print the start-up ratio.
class Registro : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> tiempos;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) tiempos[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::instalarDialogos(std::make_unique<plat::DialogosGuion>());
    plat::ponerFinPrograma([] {});
    registrarBancosDeDisenos();
    benchmark::Initialize(&argc, argv);
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    const auto v = registro.tiempos.find("BM_ArranqueVelmora");
    const auto b = registro.tiempos.find("BM_ArranqueVentanaVacia");
    if (v != registro.tiempos.end() && b != registro.tiempos.end() && b->second > 0)
        std::printf("Start-up: Velmora %.2f ms, bare window %.2f ms, ratio %.2f\n", v->second, b->second,
                    v->second / b->second);
    benchmark::Shutdown();
    return 0;
}
