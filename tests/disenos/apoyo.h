#pragma once
// What the tests over every designer share.
//
// The fifteen designers' worked designs finished and saved, one row each
// (the common-emitter designer once per circuit variant, whose files
// differ): typed to their end through the designer's real window by its own
// window fixture, or written from the lines its window tests compare the
// saved file with. A typed design can also stop halfway.
#include <QByteArray>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace disenos {
class Disenador;
}
namespace shell {
struct Circuito;
void PrintTo(const Circuito& c, std::ostream* os);
}
namespace plat {
class DialogosGuion;
}

namespace prueba_disenos {

struct Terminado {
    const char* nombre;  // the row's name in the test's name
    const char* clase;   // the designer window class
    const char* abrir;   // the File, Open item that reads it
    const char* archivo; // a file name with the extension of the designer's filter
    // Writes the finished design's file at `ruta`. A design is typed in the
    // language the program is in when it is asked for. A typed design runs
    // `alFinal` (when given) on its window, with the fixture's scripted
    // dialogs, just before the save.
    using AlFinal = std::function<void(disenos::Disenador*, const plat::DialogosGuion&)>;
    std::function<void(const QString& ruta, const AlFinal& alFinal)> hacer;
    // For a typed design: its first steps typed on a new window, which is
    // then given to `enMedio` (else empty).
    std::function<void(const AlFinal& enMedio)> aMedias;
    // For a typed design: typed to its end on a new window in the language
    // `ingles` names, with `alPaso` run on the window as it opens and after
    // every step (each Enter and click), given the step reached (else empty).
    using AlPaso = std::function<void(disenos::Disenador*, const std::string& donde)>;
    std::function<void(bool ingles, const AlPaso& alPaso)> pasoAPaso;
    // For a typed design of a designer with help boxes: a new window in the
    // language the program is in, its help box shown by its icon, then the
    // design typed to its end. `cadaPaso` runs on the window (named by the
    // moment) once the help box is shown, after every Enter and click of
    // the design, at its end, and once more after the help box is closed
    // and shown again there (else empty).
    std::function<void(const AlPaso& cadaPaso)> conAyuda;
};

const std::vector<Terminado>& terminados();
// Those that are typed (halfway and at their end).
std::vector<Terminado> tecleados();
// Those typed with their help box shown (conAyuda).
std::vector<Terminado> conAyudas();

// Every designer window class once, with the New or Open row of the
// circuits table that makes it.
std::vector<shell::Circuito> clasesDeDisenador();

// A row's finished design file, made once for the whole run (in Spanish).
QByteArray archivoTerminado(const Terminado& t);

// A move of the focus from one box of the designer to another while its
// design was typed for archivoTerminado, with what the window said then of
// the box the student fills next.
struct PasoDeFoco {
    QString de, a;
    QString siguiente;  // the box after `de` (cajaSiguiente); empty: none
    bool atras;         // `a` comes before `de` in the window's order of boxes
};
// Those of a typed row, in order (its design typed first when it was not).
const std::vector<PasoDeFoco>& pasosDeFoco(const Terminado& t);

inline void PrintTo(const Terminado& t, std::ostream* os) { *os << t.nombre; }

// The name of a case over a row and a language (true: English).
inline std::string nombreEnIdioma(const ::testing::TestParamInfo<std::tuple<Terminado, bool>>& i) {
    return std::string(std::get<0>(i.param).nombre) + (std::get<1>(i.param) ? "English" : "Spanish");
}

// A designer window taken through every change of window state a student
// can make: maximise, restore, minimise, restore, and each arrangement of
// the workspace (the Window menu's three, and those the report and guide
// icons make with no item marked). None is a step of the design: after each
// one no message has shown, the same control holds the window's focus, the
// toolkit's is where it was (on that control, or on the frame of a window
// with no box focused), the design's modified flag is as it was and every
// control shows the same text, shown and enabled as before.
void cambiarEstados(disenos::Disenador* d, const plat::DialogosGuion& guion, const std::string& donde);

} // namespace prueba_disenos
