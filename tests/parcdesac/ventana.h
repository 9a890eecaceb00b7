#pragma once
// A partially bypassed designer window in the main window's workspace,
// driven as a student does.
#include "designers/parcdesac/parcdesac.h"
#include "support/ventana.h"

#include <QFile>
#include <QString>
#include <string>

namespace prueba_parc {

inline std::string s(const QString& q) { return q.toStdString(); }

inline QByteArray bytes(const QString& r) {
    QFile f(r);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class VentanaParc : public prueba::VentanaDe<disenos::ParcDesac> {
protected:
    void TearDown() override {
        plat::IdiomaIngles = false;
        prueba::VentanaDe<disenos::ParcDesac>::TearDown();
    }
    void escribirEnter(const char* nombre, const char* texto) {
        ASSERT_EQ(nombreFoco(), nombre);
        teclear(QString::fromUtf8(texto));
        enter();
    }
    // The picture of the main window with this window filling it.
    void encuadrar() {
        shell::MDIForm1::instancia()->resize(f->width() + 40, f->height() + 120);
        if (QWidget* marco = f->subventana()) {
            marco->move(0, 0);
            marco->resize(f->width() + 16, f->height() + 40);
        }
    }
};

} // namespace prueba_parc
