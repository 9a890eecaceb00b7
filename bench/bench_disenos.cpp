// Design benchmarks: a whole common-emitter design typed box by box from the
// first box to the preset, and saving and reopening a finished design.
#include "bench_disenos.h"

#include "designers/form2/form2.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using disenos::Form2;

void tecla(QWidget* w, Qt::Key k, const QString& texto = QString(), Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent p(QEvent::KeyPress, k, m, texto);
    QCoreApplication::sendEvent(w, &p);
    QKeyEvent s(QEvent::KeyRelease, k, m, texto);
    QCoreApplication::sendEvent(w, &s);
}

void clic(QWidget* w) {
    const QPointF c(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent p(QEvent::MouseButtonPress, c, w->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &p);
    QMouseEvent s(QEvent::MouseButtonRelease, c, w->mapToGlobal(c), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &s);
}

// Select all, type the value, Enter: one step of the chain.
void paso(QLineEdit* c, const char* valor) {
    tecla(c, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    for (const QChar ch : QString::fromLatin1(valor)) {
        const Qt::Key k = ch == u'.' ? Qt::Key_Period : Qt::Key(Qt::Key_0 + (ch.unicode() - u'0'));
        tecla(c, k, QString(ch));
    }
    tecla(c, Qt::Key_Return, QStringLiteral("\r"));
}

Form2* nuevo() {
    auto* principal = shell::MDIForm1::instancia();
    if (!principal->isVisible()) {
        principal->show();
        QApplication::setActiveWindow(principal);
    }
    auto* f = new Form2;
    f->show();
    return f;
}

void cerrar(Form2* f) {
    f->setModificado(false);
    f->setOperCancelo(true);
    f->cerrarVentana();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The base-polarised design of the worked example: Es 12 V, QIc 1 mA,
// Res 1000 ohms, Beta 80, Vbe 0.6 V, Rb2 10 k, then the preset 60 k.
void disenar(Form2* f) {
    clic(f->Text1);
    paso(f->Text1, "10");
    paso(f->Text3, "60");
    paso(f->Text4, "2.5");
    paso(f->Text8, "1");
    paso(f->Text15, "1000");
    paso(f->Text9, "10");
    paso(f->Text10, "10");
    paso(f->Text11, "5");
    paso(f->Text17, "4.7");
    paso(f->Text12, "20");
    paso(f->Text13, "1");
    paso(f->Text16, "12");
    paso(f->Text2, "80");
    paso(f->Text6, "100");
    paso(f->Text7, "0.6");
    paso(f->Text18, "10");
    paso(f->Text19, "60");
}

void BM_DisenoForm2Completo(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Form2* f = nuevo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        disenar(f);
        state.PauseTiming();
        if (f->Label24->text() != QStringLiteral("1.0667 mA")) state.SkipWithError("the design did not reach the preset");
        cerrar(f);
        state.ResumeTiming();
    }
}

void BM_GuardarYReabrirForm2(benchmark::State& state) {
    QTemporaryDir dir;
    Form2* modelo = nuevo();
    disenar(modelo);
    const QString ruta = dir.filePath(QStringLiteral("diseno.RPC"));
    for (auto _ : state) {
        modelo->setNombreArchivo(ruta);
        if (!modelo->Guardar()) state.SkipWithError("save failed");
        auto* g = new Form2;
        g->setNombreArchivo(ruta);
        g->Abrir();
        benchmark::DoNotOptimize(g->Datos());
        state.PauseTiming();
        if (g->Datos() != modelo->Datos()) state.SkipWithError("the reopened design differs");
        g->setOperCancelo(true);
        delete g;
        state.ResumeTiming();
    }
    cerrar(modelo);
}

} // namespace

void registrarBancosDeDisenos() {
    benchmark::RegisterBenchmark("BM_DisenoForm2Completo", BM_DisenoForm2Completo)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_GuardarYReabrirForm2", BM_GuardarYReabrirForm2)->Unit(benchmark::kMicrosecond);
}
