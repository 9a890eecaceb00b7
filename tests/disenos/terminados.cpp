/*
 * Builds the table of finished designs that the designer tests are parametrized over, and the
 * helpers that produce each one. Each row names a designer, its window class, the menu item that
 * opens it and its file name, and gives functions that run that designer's window fixture through
 * its worked design and save it, stop halfway, report after every step, or walk it with the help
 * box open. Corrida wraps a fixture and calls its SetUp and TearDown by hand, in that order around
 * each walk. hecho types each design once and caches the saved bytes and the focus moves seen
 * while typing, keyed by the row's name.
 */
#include "disenos/apoyo.h"

#include "desaco/apoyo.h"
#include "form10/apoyo.h"
#include "form11/apoyo.h"
#include "form12/apoyo.h"
#include "form13/apoyo.h"
#include "form15/apoyo.h"
#include "form17/apoyo.h"
#include "form18/apoyo.h"
#include "form2/archivos_variantes.h"
#include "form2/conducir.h"
#include "form20/apoyo.h"
#include "form3/apoyo.h"
#include "form4/apoyo.h"
#include "form8/apoyo.h"
#include "form9/apoyo.h"
#include "parcdesac/ventana.h"
#include "platform/ansi.h"
#include "platform/idioma.h"
#include "shell/mdiform1.h"
#include "support/guardado.h"
#include "support/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <map>
#include <string>

namespace shell {
// Googletest finds this overload by argument-dependent lookup and uses it to print a Circuito
// parameter, so a failing case names the class instead of dumping the struct's bytes.
void PrintTo(const Circuito& c, std::ostream* os) { *os << c.clase; }
} // namespace shell

namespace prueba_disenos {

namespace {

using AlFinal = Terminado::AlFinal;
using AlPaso = Terminado::AlPaso;

// A designer's window fixture run outside a test of its own: its set-up,
// the worked design to its end (andar) and the save, or its first steps
// (mitad), then its tear-down.
template <class F> class Corrida : public F {
public:
    // The fixtures derive from testing::Test, whose TestBody is pure virtual; this empty override
    // only makes Corrida constructible, since no test body runs through googletest here.
    void TestBody() override {}
    // Order matters: the language switch needs the window that SetUp builds, and alFinal runs
    // before the save, so whatever it changes in the window is in the saved file.
    void hacer(const QString& ruta, const AlFinal& alFinal, bool ingles) {
        this->SetUp();
        if (ingles) this->ventanaEnIdioma(true);
        andar();
        if (alFinal) alFinal(this->f, *this->guion);
        prueba::guardarComo(this->f, ruta);
        this->TearDown();
    }
    // No language switch here, so the halfway design is typed in whatever language set-up leaves.
    // enMedio gets the live window before TearDown, so callers can keep driving it.
    void aMedias(const AlFinal& enMedio) {
        this->SetUp();
        mitad();
        enMedio(this->f, *this->guion);
        this->TearDown();
    }
    void pasoAPaso(bool ingles, const AlPaso& alPaso) {
        this->SetUp();
        if (ingles) this->ventanaEnIdioma(true);
        // The first report is taken before any step, labelled "window opened".
        alPaso(this->f, "window opened");
        // The hook holds alPaso by reference, so it is cleared again before this call returns, and
        // TearDown does not report through it.
        this->trasCadaPaso = [this, &alPaso](const std::string& donde) { alPaso(this->f, donde); };
        andar();
        this->trasCadaPaso = {};
        this->TearDown();
    }

    // Clicks the help icon Image35 before the walk, then Image34 and Image35 after it, reporting
    // at each of those points and after every step.
    void conAyuda(const AlPaso& cadaPaso, bool ingles) {
        this->SetUp();
        if (ingles) this->ventanaEnIdioma(true);
        const auto ayuda = [this](const char* icono) {
            QWidget* w = this->f->template findChild<QWidget*>(QString::fromLatin1(icono));
            // ASSERT_* returns from this lambda only, so a missing or hidden icon fails the test
            // while the walk still goes on.
            ASSERT_NE(w, nullptr) << icono;
            ASSERT_TRUE(w->isVisible()) << icono;
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        };
        ayuda("Image35");
        cadaPaso(this->f, "help box shown");
        this->trasCadaPaso = [this, &cadaPaso](const std::string& donde) { cadaPaso(this->f, donde); };
        andar();
        this->trasCadaPaso = {};
        cadaPaso(this->f, "design finished");
        ayuda("Image34");
        ayuda("Image35");
        cadaPaso(this->f, "help box shown again at the end");
        this->TearDown();
    }

protected:
    // Each designer's struct below supplies andar, the whole worked design, and mitad, the steps
    // that leave it halfway.
    virtual void andar() = 0;
    virtual void mitad() = 0;
};

struct Form2Base : Corrida<prueba::ConForm2> {
    void andar() override {
        disenoBase();
        paso(f->Text19, "60");
    }
    void mitad() override { hastaRL(); }
};
struct Parc : Corrida<prueba_parc::VentanaParc> {
    void andar() override { hastaPreset(); }
    void mitad() override { hastaFuente(); }
};
struct Desaco : Corrida<prueba_desaco::VentanaDesaco> {
    void andar() override { disenoCompleto(); }
    // Halfway here means three boxes filled, each ended with Enter.
    void mitad() override {
        escribirEnter("Text1", "10");
        escribirEnter("Text3", "75");
        escribirEnter("Text4", "2.5");
    }
};
struct Form18 : Corrida<prueba18::Ventana18> {
    void andar() override {
        hastaGenerador();
        poner("1");
    }
    void mitad() override { hastaBeta(); }
};
struct Form8 : Corrida<prueba8::Ventana8> {
    void andar() override {
        hastaRg();
        teclear("1");
        enter();
    }
    void mitad() override { hastaBeta(); }
};
struct Form17 : Corrida<prueba17::Ventana17> {
    void andar() override { ejemplo(); }
    void mitad() override { hastaQIc(); }
};
struct Form4 : Corrida<prueba4::Ventana4> {
    void andar() override { ejemplo(); }
    void mitad() override { hasta("Text18"); }
};
struct Form9 : Corrida<prueba9::Ventana9> {
    void andar() override { ejemplo(); }
    void mitad() override { hastaFuente(); }
};
struct Form3 : Corrida<prueba3::Ventana3> {
    void andar() override { ejemplo(); }
    void mitad() override { enterHasta("Text5"); }
};
struct Form12 : Corrida<prueba12::Ventana12> {
    void andar() override { disenoCompleto(); }
    void mitad() override { hastaRb1(); }
};
struct Form13 : Corrida<prueba13::Ventana13> {
    void andar() override { disenoCompleto(); }
    void mitad() override { hastaPaso8(); }
};
struct Form10 : Corrida<prueba10::Ventana10> {
    void andar() override { disenoCompleto(); }
    void mitad() override { hastaPanelRb1(); }
};
struct Form11 : Corrida<prueba11::Ventana11> {
    void andar() override { disenoCompleto(); }
    void mitad() override {
        // The halfway point is reached and then left again by volver.
        hastaPanelRb1();
        volver();
    }
};
struct Form15 : Corrida<prueba15::Ventana15> {
    void andar() override { ejemplo(); }
    void mitad() override {
        enterEn("Text1");
        enterEn("Text2");
    }
};
struct Form20 : Corrida<prueba20::Ventana20> {
    void andar() override { ejemplo(); }
    void mitad() override {
        enterEn("Text1");
        enterEn("Text2");
    }
};

// The language is read from the global flag when the row is run, not when the table is built.
template <class C> void tecleado(const QString& ruta, const AlFinal& alFinal) {
    // Typed in the language the program is in when asked.
    const bool ingles = plat::IdiomaIngles;
    // A fresh Corrida on every call, so each run gets its own fixture state.
    C corrida;
    corrida.hacer(ruta, alFinal, ingles);
}
template <class C> void aMedias(const AlFinal& enMedio) {
    C corrida;
    corrida.aMedias(enMedio);
}
template <class C> void pasoAPaso(bool ingles, const AlPaso& alPaso) {
    C corrida;
    corrida.pasoAPaso(ingles, alPaso);
}
template <class C> void conAyuda(const AlPaso& cadaPaso) {
    const bool ingles = plat::IdiomaIngles;
    C corrida;
    corrida.conAyuda(cadaPaso, ingles);
}

// A file of these lines, each ended by CR LF (the last one is the empty
// line after the values).
std::function<void(const QString&, const AlFinal&)> deLineas(QStringList (*lineas)()) {
    // The AlFinal argument is ignored; these rows write fixed lines instead of typing a design.
    return [lineas](const QString& ruta, const AlFinal&) {
        QStringList l = lineas();
        // The last element is dropped whatever it holds, and CR LF twice is appended instead.
        // Lines {"a","b","x"} give "a\r\nb\r\n\r\n".
        l.removeLast();
        const QString texto = l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n");
        EXPECT_TRUE(plat::escribirArchivoAnsi(ruta, texto)) << ruta.toStdString();
    };
}

} // namespace

const std::vector<Terminado>& terminados() {
    // Built once on first use. Every row but the three Form2 file rows has aMedias, and every row
    // with aMedias but Form2Base also has conAyuda.
    static const std::vector<Terminado> t = {
        {"Form2Base", "Form2", "mnuEmisor", "base.RPC", tecleado<Form2Base>, aMedias<Form2Base>, pasoAPaso<Form2Base>},
        {"Form2Emisor", "Form2", "mnuEmisor", "emisor.RPC", deLineas(prueba::archivoForm2Emisor), {}},
        {"Form2Desacoplado", "Form2", "mnuEmisor", "desac.RPC", deLineas(prueba::archivoForm2Desacoplado), {}},
        {"ParcDesac", "ParcDesac", "MnuParc", "parc.RPCD", tecleado<Parc>, aMedias<Parc>, pasoAPaso<Parc>, conAyuda<Parc>},
        {"desaco", "desaco", "mnuDesac", "desac.DES", tecleado<Desaco>, aMedias<Desaco>, pasoAPaso<Desaco>, conAyuda<Desaco>},
        {"Form18", "Form18", "treceB", "estable.RTE", tecleado<Form18>, aMedias<Form18>, pasoAPaso<Form18>, conAyuda<Form18>},
        {"Form8", "Form8", "doceB", "simple.RPT", tecleado<Form8>, aMedias<Form8>, pasoAPaso<Form8>, conAyuda<Form8>},
        {"Form17", "Form17", "seisB", "colector.CCC", tecleado<Form17>, aMedias<Form17>, pasoAPaso<Form17>, conAyuda<Form17>},
        {"Form4", "Form4", "tresB", "base.BCC", tecleado<Form4>, aMedias<Form4>, pasoAPaso<Form4>, conAyuda<Form4>},
        {"Form9", "Form9", "cincoB", "parafase.CIF", tecleado<Form9>, aMedias<Form9>, pasoAPaso<Form9>, conAyuda<Form9>},
        {"Form3", "Form3", "unoB", "diferencial.CDS", tecleado<Form3>, aMedias<Form3>, pasoAPaso<Form3>, conAyuda<Form3>},
        {"Form12", "Form12", "cuatroB", "fuente.FCC", tecleado<Form12>, aMedias<Form12>, pasoAPaso<Form12>, conAyuda<Form12>},
        {"Form13", "Form13", "dosB", "compuesto.DCC", tecleado<Form13>, aMedias<Form13>, pasoAPaso<Form13>, conAyuda<Form13>},
        {"Form10", "Form10", "nueveB", "claseb.CBS", tecleado<Form10>, aMedias<Form10>, pasoAPaso<Form10>, conAyuda<Form10>},
        {"Form11", "Form11", "diezB", "darling.CBC", tecleado<Form11>, aMedias<Form11>, pasoAPaso<Form11>, conAyuda<Form11>},
        {"Form15", "Form15", "sieteB", "clasea.SAC", tecleado<Form15>, aMedias<Form15>, pasoAPaso<Form15>, conAyuda<Form15>},
        {"form20", "form20", "ochoB", "darling.CAD", tecleado<Form20>, aMedias<Form20>, pasoAPaso<Form20>, conAyuda<Form20>},
    };
    return t;
}

// Keeps only the first Circuito for each class name, in table order.
std::vector<shell::Circuito> clasesDeDisenador() {
    std::vector<shell::Circuito> r;
    for (const shell::Circuito& c : shell::tablaCircuitos()) {
        bool vista = false;
        // Wrapping the name in QByteArray compares the text itself; comparing the two char
        // pointers would only compare addresses.
        for (const shell::Circuito& o : r) vista = vista || QByteArray(o.clase) == c.clase;
        if (!vista) r.push_back(c);
    }
    return r;
}

std::vector<Terminado> conAyudas() {
    std::vector<Terminado> r;
    for (const Terminado& t : terminados())
        if (t.conAyuda) r.push_back(t);
    return r;
}

std::vector<Terminado> tecleados() {
    std::vector<Terminado> r;
    for (const Terminado& t : terminados())
        if (t.aMedias) r.push_back(t);
    return r;
}

namespace {

struct Hecho {
    QByteArray archivo;
    std::vector<PasoDeFoco> pasos;
};

// Walks up the parent chain. A null widget, or one outside any designer, gives null.
disenos::Disenador* disenadorDe(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* d = qobject_cast<disenos::Disenador*>(w)) return d;
    return nullptr;
}

// The cache is keyed by row name only, and std::map keeps the returned reference valid as more
// entries are added.
const Hecho& hecho(const Terminado& t) {
    static std::map<std::string, Hecho> hechos;
    const auto it = hechos.find(t.nombre);
    if (it != hechos.end()) return it->second;
    Hecho h;
    // Only moves from one line edit to another inside the same designer are recorded. atras is set
    // when following cajaSiguiente from the new box reaches the box just left. With
    // Text1→Text2→Text3, a move from Text3 to Text1 walks Text2, Text3 and sets it; a move from
    // Text1 to Text3 ends at null and leaves it false.
    const auto con = QObject::connect(qApp, &QApplication::focusChanged, [&h](QWidget* antes, QWidget* ahora) {
        auto* de = qobject_cast<QLineEdit*>(antes);
        auto* a = qobject_cast<QLineEdit*>(ahora);
        disenos::Disenador* d = disenadorDe(de);
        if (!de || !a || !d || !d->isAncestorOf(a)) return;
        const QLineEdit* s = d->cajaSiguiente(de);
        bool atras = false;
        for (const QLineEdit* c = d->cajaSiguiente(a); c && !atras; c = d->cajaSiguiente(c)) atras = c == de;
        h.pasos.push_back({de->objectName(), a->objectName(), s ? s->objectName() : QString(), atras});
    });
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QString::fromLatin1(t.archivo));
    // An empty AlFinal, so hacer saves the design exactly as the walk leaves it.
    t.hacer(ruta, {});
    // Disconnecting here keeps later focus changes out of h, which lives only until this function
    // returns.
    QObject::disconnect(con);
    // The temporary directory is removed when this function returns, so the saved bytes are read
    // now.
    h.archivo = prueba::bytes(ruta);
    return hechos[t.nombre] = std::move(h);
}

} // namespace

QByteArray archivoTerminado(const Terminado& t) { return hecho(t).archivo; }

const std::vector<PasoDeFoco>& pasosDeFoco(const Terminado& t) { return hecho(t).pasos; }

} // namespace prueba_disenos
