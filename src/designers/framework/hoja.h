#pragma once
// The exercise and results sheet a designer writes into the report editor,
// line by line: titles and statements after 16 blanks, header and section
// lines after 8, data, values and questions after a tab; every line ends
// with CR LF. Qt Core only.
//
// A sheet is written in the language it is made for (`Hoja(ingles)`). Its
// fixed lines are best given as a table of `Renglon`s, one row per line with
// the Spanish and the English text side by side (`renglones`); the lines
// every sheet shares (the student's heading, the closing advice) are written
// here once.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

namespace disenos {

// Where a line of a sheet starts.
enum class Sangria {
    Titulo,   // 16 blanks
    Seccion,  // 8 blanks
    Dato,     // a tab
};

// One line of a sheet in both languages: its leader, its fixed text in
// Spanish and in English (UTF-8; nullptr: the sheet of that language has no
// such line), what follows the text (`V`, turned into text by the sheet's
// writer), and how many empty lines follow it.
template <class V> struct Renglon {
    Sangria sangria;
    const char* es;
    const char* en;
    std::optional<V> valor{};
    int vacias = 0;
};

// A sheet that reads the window's boxes and captions as they are shown,
// through the control enumeration `C`, and the moment it is written.
template <class C> struct DatosHoja {
    std::function<QString(C)> valor;
    QString fecha, hora;  // as the system writes them (fechaCorta, horaCorta)
};

// What follows a row's text on such a sheet: a box's text or a label's
// caption, or a caption, " = " and a box ("Zin del Generador (Kohm) = 1"),
// then a unit.
template <class C> struct Valor {
    constexpr Valor(C c, const char* tras = "") : c(c), tras(tras) {}
    constexpr Valor(C rotulo, C caja, const char* tras) : c(rotulo), caja(caja), tras(tras) {}
    C c;
    std::optional<C> caja;
    const char* tras;

    QString de(const DatosHoja<C>& d) const {
        QString t = d.valor(c);
        if (caja) t += QStringLiteral(" = ") + d.valor(*caja);
        return t + QString::fromUtf8(tras);
    }
};
template <class C> using RenglonDe = Renglon<Valor<C>>;

class Hoja {
public:
    explicit Hoja(bool ingles = false) : ingles_(ingles) {}

    Hoja& titulo(const QString& t) { return linea(QString(16, QLatin1Char(' ')) + t); }
    Hoja& seccion(const QString& t) { return linea(QString(8, QLatin1Char(' ')) + t); }
    Hoja& dato(const QString& t) { return linea(QLatin1Char('\t') + t); }
    Hoja& vacia() { return linea(QString()); }
    Hoja& linea(const QString& t) {
        texto_ += t + QStringLiteral("\r\n");
        return *this;
    }
    Hoja& con(Sangria s, const QString& t) {
        switch (s) {
        case Sangria::Titulo: return titulo(t);
        case Sangria::Seccion: return seccion(t);
        case Sangria::Dato: return dato(t);
        }
        return linea(t);
    }

    // The student's heading: name and course left blank for the student to
    // fill in, then the date and the time.
    Hoja& alumno(const QString& fecha, const QString& hora) {
        return seccion(u(ingles_ ? "Student: " : "Alumno: "))
            .seccion(u(ingles_ ? "Course: " : "Curso: "))
            .seccion(u(ingles_ ? "Date: " : "Fecha: ") + fecha)
            .seccion(u(ingles_ ? "Time: " : "Hora: ") + hora);
    }

    // The heading of the feedback stages' sheets: "Elaboración de Informe"
    // or "Report Design", the student's heading, then the circuit's title
    // and an empty line.
    Hoja& encabezado(const char* circuitoEs, const char* circuitoEn, const QString& fecha, const QString& hora) {
        return titulo(u(ingles_ ? "Report Design" : "Elaboración de Informe"))
            .alumno(fecha, hora)
            .titulo(u(ingles_ ? circuitoEn : circuitoEs))
            .vacia();
    }

    // The sheet's title, then the student's heading between empty lines.
    Hoja& portada(const QString& t, const QString& fecha, const QString& hora) {
        return titulo(t).vacia().alumno(fecha, hora).vacia();
    }

    // The heading of most sheets: in Spanish "Elaboración de Informe : " and
    // the circuit, in English "Report Design" and, after the student's
    // heading, the design's name.
    Hoja& portada(const char* circuito, const char* diseno, const QString& fecha, const QString& hora) {
        if (!ingles_) return portada(u("Elaboración de Informe : ") + u(circuito), fecha, hora);
        return portada(u("Report Design"), fecha, hora).titulo(u("Design :   ") + u(diseno)).vacia();
    }

    // Lines after a tab, from UTF-8 texts (a questionnaire, a list of data).
    template <class Lineas> Hoja& datos(const Lineas& lineas) {
        for (const char* l : lineas) dato(u(l));
        return *this;
    }
    Hoja& datos(std::initializer_list<const char*> lineas) { return datos<>(lineas); }

    // The rows of the sheet's language, in order; `valor(v)` gives the text
    // that follows a row's fixed text.
    template <class Filas, class F> Hoja& renglonesCon(const Filas& filas, F&& valor) {
        for (const auto& f : filas) {
            const char* t = ingles_ ? f.en : f.es;
            if (!t) continue;
            con(f.sangria, f.valor ? u(t) + valor(*f.valor) : u(t));
            for (int i = 0; i < f.vacias; ++i) vacia();
        }
        return *this;
    }
    // Rows whose values are the window's boxes and captions.
    template <class Filas, class C> Hoja& renglones(const Filas& filas, const DatosHoja<C>& d) {
        return renglonesCon(filas, [&d](const Valor<C>& v) { return v.de(d); });
    }
    // Rows that carry no value.
    template <class Filas> Hoja& renglones(const Filas& filas) {
        return renglonesCon(filas, [](const auto&) { return QString(); });
    }

    bool ingles() const { return ingles_; }
    QString texto() const { return texto_; }

    static QString u(const char* s) { return QString::fromUtf8(s); }

private:
    bool ingles_;
    QString texto_;
};

// The current date and time as the system's short formats write them.
inline QString fechaCorta() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }
inline QString horaCorta() { return QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat); }

} // namespace disenos
