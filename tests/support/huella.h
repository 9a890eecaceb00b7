#pragma once
// Pins whole report sheets byte for byte in one line each: the SHA-1 of a
// sheet's UTF-8 bytes against the one it had. A sheet that changed is
// printed whole, to be compared with the one expected. And a sheet's lines,
// for the tests that read it line by line.
#include <QCryptographicHash>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prueba {

struct Huella {
    std::string nombre;  // which sheet, for the message
    QString hoja;
    const char* sha1;
};

inline void revisarHuellas(const std::vector<Huella>& hojas) {
    for (const Huella& h : hojas)
        EXPECT_EQ(QCryptographicHash::hash(h.hoja.toUtf8(), QCryptographicHash::Sha1).toHex().toStdString(), h.sha1)
            << h.nombre << "\n" << h.hoja.toStdString();
}

// A sheet's lines: every line ends with CR LF, the last one too, and no
// line holds a stray CR or LF.
inline QStringList lineasDeHoja(const QString& hoja) {
    EXPECT_TRUE(hoja.endsWith(QStringLiteral("\r\n")));
    QStringList l = hoja.split(QStringLiteral("\r\n"));
    l.removeLast();  // after the last CR LF
    for (const QString& x : l) EXPECT_FALSE(x.contains(u'\r') || x.contains(u'\n')) << x.toStdString();
    return l;
}

} // namespace prueba
