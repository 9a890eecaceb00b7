/*
 * Builds three windows of transistor notes. Form5 is a fixed-size page of setup steps for an
 * output stage, shown beside its schematic, with red marks for Q2, Q3, A and B placed on the
 * drawing. trbaja and altapot each show one painted sheet of low- or high-power transistors that
 * fills the window. Form5 takes all its texts from the current language once, in its constructor,
 * and unloads through descargarDesdeDentro both from its Back button and on close. trbaja and
 * altapot give up their default-instance slot when closed.
 */
#include "windows/transistores.h"

#include "platform/idioma.h"
#include "schematic/esquema.h"
#include "shell/registro.h"
#include "windows/dibujos.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace ventanas {

namespace {
const shell::Registro<Form5> registroForm5("Form5");
const shell::Registro<trbaja> registroBaja("trbaja");
const shell::Registro<altapot> registroAlta("altapot");

// A bold dark-red label sized to its text by adjustSize, so it has its final size before it is
// positioned on the drawing.
QLabel* marca(QWidget* padre, const char* nombre, const char* texto) {
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    l->setObjectName(QString::fromUtf8(nombre));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #b00000;"));
    l->adjustSize();
    return l;
}
} // namespace

Form5::Form5() : plat::VentanaPropia(plat::Propia::Documento) {
    setObjectName(QStringLiteral("Form5"));
    // A fixed size keeps the layout, set in twips, and the once-computed mark positions valid.
    setFixedSize(plat::px(12600), plat::px(8340));
    Label1 = nuevaEtiqueta(this, QStringLiteral("Label1"), QString(), 120, 120, 6240, 3360);
    Label2 = nuevaEtiqueta(this, QStringLiteral("Label2"), QString(), 120, 3540, 6240, 2880);
    Label3 = nuevaEtiqueta(this, QStringLiteral("Label3"), QString(), 120, 6480, 6240, 1680);
    // The three step labels start hidden; their texts are still set below.
    for (QLabel* l : {Label1, Label2, Label3}) l->hide();
    Label9 = nuevaEtiqueta(this, QStringLiteral("Label9"), QStringLiteral("Punto 6:"), 6600, 120, 5760, 300);
    QFont negrita = Label9->font();
    negrita.setBold(true);
    Label9->setFont(negrita);
    // The schematic is drawn on a white background.
    auto* dibujo = new esquema::Esquema(dibujoEtapaSalida(), this);
    dibujo->setFondo(Qt::white);
    Image1 = dibujo;
    Image1->setObjectName(QStringLiteral("Image1"));
    plat::moverTw(Image1, 6600, 480, 5760, 5520);
    Label8 = nuevaEtiqueta(this, QStringLiteral("Label8"), QString(), 6600, 6060, 5760, 360);
    Command1 = nuevoBoton(this, QStringLiteral("Command1"), QString(), 10560, 7560, 1800, 495);

    // The marks sit by their parts on the drawing.
    Label4 = marca(this, "Label4", "Q2");
    Label5 = marca(this, "Label5", "Q3");
    Label6 = marca(this, "Label6", "A");
    Label7 = marca(this, "Label7", "B");
    const QPoint origen = Image1->pos();
    // The drawing converts a grid point to its own coordinates, and Image1's position is added
    // because the marks are children of the window, not of the drawing.
    auto poner = [&](QLabel* l, QPointF grid) { l->move(origen + dibujo->aWidget(grid).toPoint()); };
    poner(Label4, QPointF(17.6, 8.2));
    poner(Label5, QPointF(12.4, 21.0));
    poner(Label6, QPointF(10.0, 7.9));
    poner(Label7, QPointF(10.0, 16.9));
    // raise keeps the marks above the drawing in the stacking order.
    for (QLabel* l : {Label4, Label5, Label6, Label7}) l->raise();

    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9}) ev.on(l);
    ev.on(Command1).Click = [this] { Command1_Click(); };

    // Load: the texts of the current language.
    const bool en = plat::IdiomaIngles;
    setWindowTitle(plat::L("Para no dañar los transistores de potencia...", "For not damaging the power transistors..."));
    Command1->setText(plat::L("Volver", "Back"));
    Label9->setText(plat::L("Punto 6", "Point 6"));
    Label8->setText(plat::L("Diodos provisorios 1N4000", "Substitute diode 1N4000"));
    // Spanish texts; the English ones below follow the same split, with steps 1 to 4, 5 to 8, and
    // 9 and 10 in the three labels.
    if (!en) {
        Label1->setText(lineas({
            "Recomendaciones para la puesta en marcha: ",
            " 1.- Finalizado el armado, no conecte los transistores de potencia (Q4, Q5 ) ni sus excitadores "
            "(Q2, Q3 ).",
            " 2.- Puentee la barra de punto medio (donde se unen los resistores de Emisor de los pares "
            "complementarios) con el Colector de Q1; conecte la fuente y lleve el potenciómetro de realimentación "
            "de señal al máximo.",
            " 3.- Conecte un voltímetro de continua entre el Colector de T1 y masa, y ajuste a la mitad de la "
            "tensión de fuente.",
            " 4.- Pase las puntas del voltímetro a los terminales marcados A y B.",
        }));
        Label2->setText(lineas({
            " 5.- Gire el preset del transistor Q8 hasta leer una tensión continua de unos 2.2 Volts; desconecte la "
            "fuente y retire el voltímetro.",
            " 6.- Retire el puente, coloque Q2 y Q3 y conecte provisoriamente dos diodos de la serie 1N4000 en "
            "paralelo con los resistores de Emisor; vuelva a conectar la fuente y ajuste la tensión de punto medio: "
            "la caída sobre los diodos debe estar entre 0.45 y 0.5 Volts.",
            " 7.- Desconecte la fuente, retire los diodos provisorios y conecte Q4 y Q5.",
            " 8.- Ajuste nuevamente el punto medio y la corriente de reposo.",
        }));
        Label3->setText(lineas({
            " 9.- La corriente de reposo se ajusta con un miliamperímetro entre el Colector de un transistor de "
            "salida y la fuente, girando el preset de Q8 hasta leer entre 2.5 y 10 mA, según el valor diseñado.",
            "10.- Con el resistor variable (Ps) de realimentación de señal, ajuste la máxima salida sin recorte con "
            "1 Volts (eficaz) en la entrada.",
        }));
    } else {
        Label1->setText(lineas({
            "Recommendations for the setting in march:",
            " 1. - Concluded the armed one, do not connect the power transistors (Q4, Q5 ) nor their drivers "
            "(Q2, Q3 ).",
            " 2. - Bridge the mid-point bar (where the emitter resistors of the complementary pairs join) to the "
            "collector of Q1; connect the supply and set the signal feedback potentiometer to its maximum.",
            " 3. - Connect a DC voltmeter between the collector of Q1 and ground, and adjust to half the supply "
            "voltage.",
            " 4. - Move the tips of the voltmeter to the terminals marked A and B.",
        }));
        Label2->setText(lineas({
            " 5. - Turn the preset of transistor Q8 until a DC voltage of about 2.2 Volts is read; disconnect the "
            "supply and remove the voltmeter.",
            " 6. - Lift the bridge, fit Q2 and Q3 and connect provisionally two diodes of the 1N4000 series in "
            "parallel with the emitter resistors; connect the supply again and adjust the mid-point voltage: the "
            "drop across the diodes must be between 0.45 and 0.5 Volts.",
            " 7. - Disconnect the supply, remove the provisional diodes and connect Q4 and Q5.",
            " 8. - Adjust the mid-point and the quiescent current again.",
        }));
        Label3->setText(lineas({
            " 9. - The quiescent current is set with a milliammeter between the collector of an output transistor "
            "and the supply, turning the preset of Q8 until it reads between 2.5 and 10 mA, according to the "
            "designed value.",
            "10. - With the variable resistor (Ps) of signal feedback, adjust for the maximum output without "
            "clipping with 1 Volts (rms) at the input.",
        }));
    }
}

// Back unloads the window the same way a close does.
void Form5::Command1_Click() { descargarDesdeDentro(this); }

void Form5::closeEvent(QCloseEvent* e) {
    // The close is accepted before unloading.
    e->accept();
    descargarDesdeDentro(this);
}

namespace {
// One painted widget in a margin-free vertical layout, so the drawing fills the window and follows
// its size.
QWidget* lamina(QWidget* padre, Pintura::Pintor pintor) {
    auto* caja = new QVBoxLayout(padre);
    caja->setContentsMargins(0, 0, 0, 0);
    auto* w = new Pintura(std::move(pintor), padre);
    w->setObjectName(QStringLiteral("Image1"));
    caja->addWidget(w);
    return w;
}
} // namespace

trbaja::trbaja() {
    setObjectName(QStringLiteral("trbaja"));
    setWindowTitle(QStringLiteral("Transistores baja Potencia"));
    Image1 = lamina(this, [](QPainter& p, const QRectF& r) { pintarBajaPotencia(p, r); });
    ev.on(Image1);
    // Size in twips.
    ponerTamanoTw(7755, 8610);
}

void trbaja::closeEvent(QCloseEvent* e) {
    // Same close handling as frmDrag: the default slot is cleared only for this window, and
    // deletion is deferred unless marco() is set.
    if (plat::Predeterminada<trbaja>::siExiste() == this) plat::Predeterminada<trbaja>::adoptar(nullptr);
    e->accept();
    if (!marco()) deleteLater();
}

altapot::altapot() {
    setObjectName(QStringLiteral("altapot"));
    setWindowTitle(QStringLiteral("Transistores Alta Potencia"));
    Image1 = lamina(this, [](QPainter& p, const QRectF& r) { pintarAltaPotencia(p, r); });
    ev.on(Image1);
    // Larger sheet than trbaja: 13320 by 8700 twips.
    ponerTamanoTw(13320, 8700);
}

void altapot::closeEvent(QCloseEvent* e) {
    // Same close handling as trbaja.
    if (plat::Predeterminada<altapot>::siExiste() == this) plat::Predeterminada<altapot>::adoptar(nullptr);
    e->accept();
    if (!marco()) deleteLater();
}

} // namespace ventanas
