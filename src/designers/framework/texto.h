#pragma once
// Texts and messages of the designers, in both languages, without any
// widget: the steps name them, the window shows them (disenos::mostrar in
// vista.h is the only call that puts a message on the screen).
#include "platform/estilos.h"
#include "platform/idioma.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace disenos {

// A text in Spanish and English, picked in the current language at the
// moment it is used (operator()). It may be composed: lines joined by LF
// (lineas), pieces joined (+).
struct Texto {
    QString es;
    QString en;

    Texto() = default;
    Texto(const char* es_, const char* en_) : es(QString::fromUtf8(es_)), en(QString::fromUtf8(en_)) {}
    Texto(QString es_, QString en_) : es(std::move(es_)), en(std::move(en_)) {}

    QString operator()() const { return plat::IdiomaIngles ? en : es; }
    QString espanol() const { return es; }
    QString ingles() const { return en; }
    bool vacio() const { return es.isEmpty() && en.isEmpty(); }

    friend Texto operator+(const Texto& a, const Texto& b) { return {a.es + b.es, a.en + b.en}; }
    friend bool operator==(const Texto& a, const Texto& b) { return a.es == b.es && a.en == b.en; }
    // The texts joined by a line feed (character 10), language by language.
    static Texto lineas(std::initializer_list<Texto> l) {
        Texto r;
        bool primero = true;
        for (const Texto& t : l) {
            if (!primero) {
                r.es += QChar(10);
                r.en += QChar(10);
            }
            r.es += t.es;
            r.en += t.en;
            primero = false;
        }
        return r;
    }
};

// Pieces to write texts with: a UTF-8 literal as a QString, n blanks, lines
// joined by a line feed (character 10), and a text that is the same in both
// languages. A texts file takes the ones it uses (`using disenos::piezas::u;`).
namespace piezas {
inline QString u(const char* s) { return QString::fromUtf8(s); }
inline Texto igual(const char* s) { return {s, s}; }
inline Texto igual(const QString& s) { return {s, s}; }
inline QString blancos(int n) { return QString(n, QLatin1Char(' ')); }
QString lineas(std::initializer_list<QString> l);
QString lineas(std::initializer_list<const char*> l);
} // namespace piezas

// A message box: prompt, title and style (buttons + icon, plat::Estilo).
struct Mensaje {
    Texto texto;
    Texto titulo;
    int estilo = 0;
};

// The empty-box messages the designers share.
namespace vacio {
// "Debe colocar una cifra..." titled "Error", exclamation (Enter in an empty box).
extern const Mensaje A;
// "Debe colocar una cifra" / "It should place a value", titled "Error de datos".
extern const Mensaje B;
// The same with "It should place a figure".
extern const Mensaje BCifra;
// No text, titled "Error de datos" / "Error of date".
extern const Mensaje C;
} // namespace vacio

} // namespace disenos
