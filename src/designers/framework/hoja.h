#pragma once
// The exercise and results sheet a designer writes into the report editor,
// line by line: titles and statements after 16 blanks, header and section
// lines after 8, data, values and questions after a tab; every line ends
// with CR LF. Qt Core only.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace disenos {

class Hoja {
public:
    Hoja& titulo(const QString& t) { return linea(QString(16, QLatin1Char(' ')) + t); }
    Hoja& seccion(const QString& t) { return linea(QString(8, QLatin1Char(' ')) + t); }
    Hoja& dato(const QString& t) { return linea(QLatin1Char('\t') + t); }
    Hoja& vacia() { return linea(QString()); }
    Hoja& linea(const QString& t) {
        texto_ += t + QStringLiteral("\r\n");
        return *this;
    }
    QString texto() const { return texto_; }

private:
    QString texto_;
};

// The current date and time as the system's short formats write them.
inline QString fechaCorta() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }
inline QString horaCorta() { return QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat); }

} // namespace disenos
