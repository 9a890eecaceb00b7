/*
 * Builds line-joined strings for the texts files and defines the empty-box messages the designers
 * share.
 */
#include "designers/framework/texto.h"

namespace disenos::piezas {

QString lineas(std::initializer_list<QString> l) {
    QString r;
    bool primero = true;
    for (const QString& s : l) {
        // The line feed goes only between items, so one item comes back unchanged and an empty
        // list gives an empty string.
        if (!primero) r += QChar(10);
        r += s;
        primero = false;
    }
    return r;
}

QString lineas(std::initializer_list<const char*> l) {
    QString r;
    bool primero = true;
    for (const char* s : l) {
        if (!primero) r += QChar(10);
        // Each literal is read as UTF-8 through u.
        r += u(s);
        primero = false;
    }
    return r;
}

} // namespace disenos::piezas

namespace disenos::vacio {

const Mensaje A{{"Debe colocar una cifra...", " Place a number..."}, {"Error", "Error"}, plat::vbExclamation};
const Mensaje B{{"Debe colocar una cifra", "It should place a value"}, {"Error de datos", "Error of data"}, 0};
const Mensaje BCifra{{"Debe colocar una cifra", "It should place a figure"}, {"Error de datos", "Error of data"}, 0};
const Mensaje C{{"", ""}, {"Error de datos", "Error of date"}, 0};

} // namespace disenos::vacio
