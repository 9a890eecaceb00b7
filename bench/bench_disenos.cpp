// Design benchmarks: a whole common-emitter design typed box by box from the
// first box to the preset, saving and reopening a finished design, and the
// keys a student types while a help balloon that finds no free place is
// shown (the balloons are placed again after every handler).
#include "bench_disenos.h"

#include "designers/form2/form2.h"
#include "designers/framework/controles.h"
#include "designers/framework/visibles.h"
#include "platform/lugares.h"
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
        // The main window as on a 1024 x 768 screen.
        principal->setGeometry(0, 0, 1024, 768);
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

// What the balloon Label21 keeps clear of, as the window shows now.
std::vector<QRect> estorbosDelGlobo(Form2* f) {
    return disenos::estorbosDeGlobo(disenos::textosPintados(f), f->Label21);
}

// The formula balloon Label21 shown with a text long enough that wherever
// it stands in the window at 1024 x 768 it covers some text, and no longer
// (the window then has the most places to try); nullptr when it finds a
// free place after all.
QLabel* globoSinLugar(Form2* f) {
    QString texto;
    for (int i = 0; i < 8; ++i) texto += QStringLiteral("Una línea de la ayuda del globo, la %1\n").arg(i);
    f->Label21->setText(texto);
    disenos::ajustarGlobo(f->Label21);
    f->Label21->show();
    // The next handlers place it.
    tecla(f->Text19, Qt::Key_5, QStringLiteral("5"));
    tecla(f->Text19, Qt::Key_Backspace, QStringLiteral("\b"));
    QCoreApplication::processEvents();
    return plat::cubierto(f->Label21->geometry(), estorbosDelGlobo(f), disenos::kSolapeTexto) > 0 ? f->Label21
                                                                                              : nullptr;
}

// One key in the box being filled, the balloon shown: a digit, then the
// Backspace that takes it back. With `moviendo`, a result on the window has
// moved a pixel before each key, so that the balloon looks for its place
// again; else nothing changed and it stays.
void teclasConGloboSinLugar(benchmark::State& state, bool moviendo) {
    Form2* f = nuevo();
    disenar(f);
    if (!globoSinLugar(f)) state.SkipWithError("the balloon found a free place");
    bool borrar = false;
    const QPoint lugar = f->Label24->pos();
    for (auto _ : state) {
        if (moviendo) f->Label24->move(lugar + QPoint(borrar ? 0 : 1, 0));
        if (borrar) tecla(f->Text19, Qt::Key_Backspace, QStringLiteral("\b"));
        else tecla(f->Text19, Qt::Key_5, QStringLiteral("5"));
        borrar = !borrar;
    }
    cerrar(f);
}
void BM_TeclaConGloboSinLugar(benchmark::State& state) { teclasConGloboSinLugar(state, false); }
void BM_TeclaConGloboSinLugarBuscando(benchmark::State& state) { teclasConGloboSinLugar(state, true); }

// The preset step typed again with another value (a click into its box, the
// value, Enter), the balloon shown: the quiescent current it gives changes
// on the window, so that the balloon looks for its place again after every
// step. The window searches again only when what the balloon keeps clear of
// has changed: the two values are checked to give two different sets.
void BM_PasoConGloboSinLugar(benchmark::State& state) {
    Form2* f = nuevo();
    disenar(f);
    if (!globoSinLugar(f)) state.SkipWithError("the balloon found a free place");
    const char* const valores[] = {"47", "60"};
    std::vector<QRect> estorbos[2];
    for (int i = 0; i < 2; ++i) {
        clic(f->Text19);
        paso(f->Text19, valores[i]);
        estorbos[i] = estorbosDelGlobo(f);
    }
    if (estorbos[0] == estorbos[1]) state.SkipWithError("the step changes nothing the balloon keeps clear of");
    int cual = 0;
    for (auto _ : state) {
        clic(f->Text19);
        paso(f->Text19, valores[cual]);
        cual = 1 - cual;
    }
    if (!f->Label21->isVisible()) state.SkipWithError("the balloon went");
    cerrar(f);
}

} // namespace

void registrarBancosDeDisenos() {
    benchmark::RegisterBenchmark("BM_DisenoForm2Completo", BM_DisenoForm2Completo)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_GuardarYReabrirForm2", BM_GuardarYReabrirForm2)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TeclaConGloboSinLugar", BM_TeclaConGloboSinLugar)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TeclaConGloboSinLugarBuscando", BM_TeclaConGloboSinLugarBuscando)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PasoConGloboSinLugar", BM_PasoConGloboSinLugar)->Unit(benchmark::kMicrosecond);
}
