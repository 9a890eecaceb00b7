/*
 * Reads and writes numbers without ever producing or showing a non-finite value: each function
 * passes its input or result through finito, which turns NaN into 0 and an infinity into the
 * largest double of that sign. Val collects the characters of a leading number into a narrow
 * string and lets strtod read them. Cuatro and TextoEntero round or truncate first, then hand the
 * result to Texto, which reshapes Qt's exponent.
 */
#include "platform/numeros.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace plat {

namespace {
constexpr double kMax = std::numeric_limits<double>::max();

// strtod gives an infinity for an overflowing exponent, so "1E999" ends up as the largest double.
double finito(double v) {
    if (std::isnan(v)) return 0.0;
    if (std::isinf(v)) return v > 0 ? kMax : -kMax;
    return v;
}
} // namespace

double Val(const QString& texto) {
    // Collect the longest prefix that forms a number, skipping blanks, tabs
    // and line feeds anywhere as the classic reader did.
    std::string num;
    int i = 0;
    const int n = texto.size();
    auto saltar = [&]() {
        while (i < n && (texto[i] == u' ' || texto[i] == u'\t' || texto[i] == u'\n' || texto[i] == u'\r'))
            ++i;
    };
    saltar();
    if (i < n && (texto[i] == u'-' || texto[i] == u'+')) {
        if (texto[i] == u'-') num += '-';
        ++i;
        saltar();
    }
    bool digitos = false, punto = false;
    // A second "." ends the number, so "1.2.3" reads 1.2. Blanks and tabs between digits are
    // dropped, so "1 2.5x" reads 12.5, but a line feed stops the number here.
    while (i < n) {
        QChar c = texto[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            num += char(c.unicode());
            digitos = true;
        } else if (c == u'.' && !punto) {
            num += '.';
            punto = true;
        } else if (c == u' ' || c == u'\t') {
            // blanks inside the number are skipped
        } else {
            break;
        }
        ++i;
    }
    if (!digitos) return 0.0;
    // Optional exponent.
    if (i < n && (texto[i] == u'E' || texto[i] == u'e' || texto[i] == u'D' || texto[i] == u'd')) {
        int j = i + 1;
        std::string exp = "e";
        if (j < n && (texto[j] == u'-' || texto[j] == u'+')) {
            exp += char(texto[j].unicode());
            ++j;
        }
        bool expDig = false;
        while (j < n && texto[j].unicode() >= '0' && texto[j].unicode() <= '9') {
            exp += char(texto[j].unicode());
            expDig = true;
            ++j;
        }
        // An exponent letter with no digits after it is dropped, so "5E" reads 5, while "2D3"
        // reads 2000.
        if (expDig) num += exp;
    }
    double v = std::strtod(num.c_str(), nullptr);
    return finito(v);
}

QString Texto(double v) {
    v = finito(v);
    if (v == 0.0) return QStringLiteral("0");
    QString s = QString::number(v, 'g', 15);
    // Qt writes "1e-05" / "1e+16": upper-case exponent with at least two digits.
    int e = s.indexOf(u'e');
    // Example: 1e-05 splits into "1", sign "-" and digits "05", giving "1E-05"; a single exponent
    // digit gets a leading zero.
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        QChar sign = exp[0];
        QString digits = exp.mid(1);
        while (digits.size() < 2) digits.prepend(u'0');
        s = mant + u'E' + sign + digits;
    }
    return s;
}

double Redondear4(double v) {
    v = finito(v);
    // Values of magnitude 9e14 or more come back unchanged. Below that, nearbyint under the
    // default rounding mode breaks ties to even.
    if (std::fabs(v) >= 9.0e14) return v;
    double r = std::nearbyint(v * 1e4) / 1e4;
    return r == 0.0 ? 0.0 : r;  // no "-0"
}

QString Cuatro(double v) {
    return Texto(Redondear4(v));
}

double Fix(double v) {
    v = finito(v);
    double r = std::trunc(v);
    return r == 0.0 ? 0.0 : r;
}

double CIntPar(double v) {
    v = finito(v);
    double r = std::nearbyint(v);
    return r == 0.0 ? 0.0 : r;
}

QString TextoEntero(double v) {
    return Texto(Fix(v));
}

} // namespace plat
