#pragma once
// The design file of each worked common-emitter variant typed to its end,
// line by line: 31 lines, the last the empty one after the values.
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace prueba {

inline QStringList lineasForm2(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) r << QString::fromUtf8(s);
    return r;
}

// Polarised by its base divider, the preset 60.
inline QStringList archivoForm2Base() {
    return lineasForm2({"10", "80", "60", "2.5", "1", "25", "100", "0.6", "1", "10", "10", "3.1973", "20", "1",
                        "0.1106", "1000", "12", "4.7", "10", "60", "", "  - Es = 20 V", " Eq=  6.3 Volts",
                        " Rb2= 10 K         comercial...", "1  Volt", "4.7     Volts", "1000", "0", "1.0667 mA",
                        "10.4 Volts", ""});
}

// Polarised by its emitter from a negative supply of 12 V.
inline QStringList archivoForm2Emisor() {
    return lineasForm2({"10", "80", "60", "2.5", "1", "25", "100", "0.6", "1", "10", "0", "52.1739", "20", "1",
                        "0.0068", "12000", "10", "1.5", "10", "", "318 microF", "- Ebias =12 Volts",
                        " Eq=  8.5 Volts", " Rb2= 120 K         comercial...", "", "1.5     Volts", "12000", "0",
                        "", "", ""});
}

// The emitter bypassed, the preset 60.
inline QStringList archivoForm2Desacoplado() {
    return lineasForm2({"10", "80", "60", "2.5", "1", "25", "100", "0.6", "1", "10", "10", "99.2481", "20", "1",
                        "0.0036", "1000", "12", "3.3", "10", "60", "318 microF", "  - Es = 20 V", " Eq=  7.7 Volts",
                        " Rb2= 10 K         comercial...", "1  Volt", "3.3     Volts", "1000", "0", "", "10.4 Volts",
                        ""});
}

} // namespace prueba
