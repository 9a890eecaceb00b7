#include "designers/claseb/ventana_claseb.h"

#include "designers/claseb/vista_claseb.h"
#include "designers/framework/controles.h"
#include "platform/twips.h"
#include "windows/comun.h"
#include "windows/form6.h"
#include "windows/form7.h"

namespace disenos {

namespace {
// Where the help boxes stand (twips).
constexpr QRect kLugarAyudaClaseB{0, 5, 3735, 6400};
// The headings' left edge and the boxes' (twips): the inner frame stands at 270.
constexpr int kLeftEncabezados = 315;
constexpr int kLeftCajas = 1920;
// The name a box of the stage opens with, when it opens with one.
constexpr const char* kNombreInicial = "nombreInicial";
} // namespace

void VentanaClaseB::construirMarcos(const QString& encabezados) {
    SSPanel1 = nuevaForma(this, QStringLiteral("SSPanel1"), Forma{false, claseb::kBlanco, 2, {}}, 210, 150, 2565, 1395);
    Shape2 = nuevaForma(this, QStringLiteral("Shape2"), Forma{false, claseb::kBlanco, 1, {}}, 270, 210, 2415, 1275);
    // From just inside the inner frame to just before the boxes: the
    // longest heading, "Impedancia  (ohm)", needs all of that room.
    Label28 = nuevosEncabezados(this, QStringLiteral("Label28"), encabezados, kLeftEncabezados, 330,
                                kLeftCajas - kLeftEncabezados - 15, 1065);
}

void VentanaClaseB::encabezarCajas() { static_cast<Encabezados*>(Label28)->ponerFilas({Text1, Text2}); }

QLineEdit* VentanaClaseB::caja(const char* nombre, const QString& inicio, int left, int top, int width, int height) {
    QLineEdit* c = nuevaCaja(this, QString::fromLatin1(nombre), inicio, left, top, width, height);
    bool numero = false;
    (void)inicio.trimmed().toDouble(&numero);
    if (!inicio.isEmpty() && !numero) c->setProperty(kNombreInicial, inicio);
    QPalette p = c->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    c->setPalette(p);
    return c;
}

void VentanaClaseB::mostrarAlcanzadas(std::initializer_list<QLineEdit*> cajas) {
    for (QLineEdit* c : cajas) {
        const QVariant nombre = c->property(kNombreInicial);
        c->setVisible(!nombre.isValid() || c->text() != nombre.toString());
    }
}

void VentanaClaseB::construirAyuda(const Texto& ayuda) {
    nuevasCajasAyuda(Text22, Text23, ayuda, kLugarAyudaClaseB);
    ponerIndicaciones(Label1);
}

void VentanaClaseB::cablearIconos() {
    ev.on(Image35).Click = [this] { Image35_Click(); };
    ev.on(Image34).Click = [this] { Image34_Click(); };
    ev.on(SSCommand1).Click = [this] { SSCommand1_Click(); };
    ev.on(SSCommand3).Click = [this] { SSCommand3_Click(); };
}

void VentanaClaseB::Image35_Click() {
    mostrarCajasAyuda(Text22, Text23, Image35, Image34, kLugarAyudaClaseB);
}

void VentanaClaseB::Image34_Click() { ocultarCajasAyuda(Text22, Text23, Image35, Image34); }

void VentanaClaseB::SSCommand1_Click() { abrirGuia(); }

void VentanaClaseB::SSCommand3_Click() { mostrarCalculadora(SSCommand3); }

void VentanaClaseB::alMoverSobreVentana() { Label7->hide(); }

void VentanaClaseB::alDescargar() {
    ventanas::descargar<ventanas::Form6>();
    ventanas::descargar<ventanas::Form7>();
}

} // namespace disenos
