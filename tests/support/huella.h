#pragma once
// Pins whole report sheets byte for byte in one line each: the SHA-1 of a
// sheet's UTF-8 bytes against the one it had. A sheet that changed is
// printed whole, to be compared with the one expected.
#include <QCryptographicHash>
#include <QString>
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

} // namespace prueba
