/*
 * Builds the common-emitter window that designers share: the frames and data column with its
 * balloons, the boxes and labels placed on the schematic, and the mouse texts of the shared
 * widgets. cablearPasos hooks every box's enter, Enter, Esc, leave, click and mouse-move events to
 * a Corredores set of callbacks, which a designer fills with its own step runners. The runners act
 * on the window through the nested Vista, which maps their surface calls onto these widgets, the
 * host's topics panel and the shell's ambient temperature. ponerTablaControles hands the table to
 * vista_, and control() and the report's leerDatos look controls up through that view.
 */
#include "designers/emisorcomun/emisorcomun.h"

#include "designers/form2/textos.h"
#include "designers/framework/anfitrion.h"
#include "designers/framework/textos_comunes.h"
#include "designers/framework/vista.h"
#include "platform/idioma.h"
#include "schematic/esquema.h"
#include "platform/twips.h"
#include "shell/modulo.h"

#include <QLineEdit>
#include <algorithm>

namespace disenos {

// ---------------------------------------------------------------- the steps' view of the window

class VentanaEmisorComun::Vista : public disenos::Vista<::form2::Superficie> {
public:
    // Holds a reference back to the window; the window owns the view through vista_, so the window
    // outlives it.
    Vista(plat::ModeloEventos& ev, VentanaEmisorComun& f) : disenos::Vista<::form2::Superficie>(ev), f_(f) {}

    // The steps pass text already in the current language (globoN calls t()), so the same string
    // is given as both the Spanish and the English text. qobject_cast yields null if the balloon
    // control is not a QLabel.
    void globo(C g, C linea, const QString& texto) override {
        f_.mostrarGlobo(qobject_cast<QLabel*>(control(g)), control(linea), texto, texto);
    }
    void restaurarAyuda() override { f_.RestaurarAyuda(); }
    // The three topics calls reach the host only when the window has temas_; otherwise they do
    // nothing.
    void cerrarTemas() override {
        if (f_.temas_) anfitrion().cerrarTemas();
    }
    void botonTemas() override {
        if (f_.temas_) anfitrion().mostrarBotonTemas();
    }
    void alturaTemas(int altoTw) override {
        if (f_.temas_) anfitrion().alturaTemas(altoTw);
    }
    // The temperature is a shell-wide value, so what a step writes here, such as the Text1 leave
    // step's reset, stays after this window.
    double temperaturaAmbiente() const override { return shell::TemperaturaAmbiente.toDouble(); }
    void ponerTemperaturaAmbiente(double t) override { shell::TemperaturaAmbiente = t; }
    void ensanchar(C c, int anchoTw) override {
        // Only widens: the width becomes the larger of the asked twips in pixels and the current
        // width, so a wider box keeps its size. A control with no widget is ignored.
        if (QWidget* w = control(c)) w->resize(std::max(plat::px(anchoTw), w->width()), w->height());
    }
    // The warning over the column stands in front and is painted before the
    // message that explains it comes up.
    void mostrar(C c, bool si) override {
        // The base view changes the state first, then the window's own hook runs. Only showing
        // status40 raises and repaints it.
        disenos::Vista<::form2::Superficie>::mostrar(c, si);
        f_.alMostrarControl(c, si);
        if (si && c == C::status40) {
            control(c)->raise();
            control(c)->repaint();
        }
    }

private:
    VentanaEmisorComun& f_;
};

// ---------------------------------------------------------------- the window

VentanaEmisorComun::VentanaEmisorComun() : vista_(std::make_unique<Vista>(ev, *this)) {}

// Defaulted here, where Vista is a complete type, because destroying the unique_ptr needs Vista's
// full definition.
VentanaEmisorComun::~VentanaEmisorComun() = default;

::form2::Superficie& VentanaEmisorComun::superficie() { return *vista_; }

// Controls are found through the view, which knows them from the table given in
// ponerTablaControles.
QWidget* VentanaEmisorComun::control(C c) const { return vista_->control(c); }

void VentanaEmisorComun::ponerTablaControles(const Tabla<C>& tabla) {
    // The view must have the table before the box order is set by name.
    vista_->ponerTabla(this, tabla);
    // The order follows the design chain, by widget name, not the box numbers.
    ponerOrdenCajas({"Text1", "Text3", "Text4", "Text8", "Text15", "Text9", "Text10", "Text11", "Text17", "Text12",
                     "Text13", "Text16", "Text21", "Text2", "Text6", "Text7", "Text18", "Text19"});
}

// Walks every enum value from 0 up to Text19 and casts each control to QLineEdit, so the enum must
// keep all those values as boxes. When conPasos is set and returns false the control is skipped;
// when it is empty every one is wired. Each handler captures r and c by value, so it stays valid
// after this call returns.
void VentanaEmisorComun::cablearPasos(const Corredores& r) {
    for (int i = 0; i <= static_cast<int>(C::Text19); ++i) {
        const C c = static_cast<C>(i);
        if (r.conPasos && !r.conPasos(c)) continue;
        PasoCaja& p = paso(static_cast<QLineEdit*>(control(c)));
        p.alEntrar = [r, c] { r.entrar(c); };
        p.enter = [r, c] { r.aceptar(c); };
        // Esc gets a handler only where the runner says so; desaco's tieneEsc, for example, is
        // true for Text4, whose Esc default is 2.5.
        if (r.tieneEsc(c)) p.esc = [r, c] { r.escapar(c); };
        p.alSalir = [r, c] { r.salir(c); };
        p.alClick = [r, c] { r.clic(c); };
        p.alPasarRaton = [r, c] { r.pasarRaton(c); };
    }
    // Voltaje is a label shown in a box's place, so it gets only a mouse-move: the window marks
    // the mouse over it, then the runner's pasarRaton runs.
    ev.on(control(C::Voltaje)).MouseMove = [this, r](int, int, double, double) {
        ratonSobre(control(C::Voltaje));
        r.pasarRaton(C::Voltaje);
    };
}

// Wires the widgets every common-emitter designer has; only the texts of Image5 and Image4 come
// from the designer.
void VentanaEmisorComun::cablearComunes(const Texto& image5, const Texto& image4) {
    ev.on(Image1).MouseDown = [this](int b, int s, double, double) { Image1_MouseDown(b, s); };
    ev.on(Image1).MouseMove = [this](int, int, double, double) { Image1_MouseMove(); };
    ev.on(image2).MouseMove = [this](int, int, double, double) { image2_MouseMove(); };
    ev.on(STA70).Click = [this] { STA70_Click(); };
    ev.on(statu17).MouseMove = [this](int, int, double, double) {
        ratonSobre(statu17);
        statu17_MouseMove();
    };
    ev.on(statu18).MouseMove = [this](int, int, double, double) {
        ratonSobre(statu18);
        statu18_MouseMove();
    };
    ev.on(statu23).MouseMove = [this](int, int, double, double) {
        ratonSobre(statu23);
        statu23_MouseMove();
    };
    // The balloon of the temperature row stays while the mouse is on it.
    ev.on(status[2]).MouseMove = [this](int, int, double, double) {
        // Showing balloon 2 and its line again on each move keeps them up while the schematic's
        // move handler would hide them.
        status[2]->show();
        Line[2]->show();
    };
    // Both faces of the bypass offer show the same name in the Boost label.
    for (QWidget* b : {static_cast<QWidget*>(Picture6), static_cast<QWidget*>(Picture1)})
        ev.on(b).MouseMove = [this, b](int, int, double, double) {
            ratonSobre(b);
            rotuloVariante({"Desacoplado", "Bypass"});
        };

    // An empty Texto leaves the widget without a move handler. t is copied into the handler, so
    // the caller's value may go.
    auto texto = [this](QWidget* w, Texto t) {
        if (t.vacio()) return;
        ev.on(w).MouseMove = [this, t](int, int, double, double) { explicar(t.es, t.en); };
    };
    texto(Image3, {" Calculadora", " Calculator"});
    texto(Image35, {" Click para recibir ayuda ...", " Click and Help"});
    texto(Image34, {" Click y Ayuda se va...", " Click and go Help"});
    texto(Image5, image5);
    texto(Image4, image4);
    texto(SSCommand1, {"Puede abrir los archivos de texto que ud. desee y editarlos. Para ello haga click aqui. "
                       "Minimizando el circuito que este diseñando, tiene acceso a todos ellos...",
                       "You can open the text files that you want and to publish them. For you makes it here click. "
                       "Minimizing the circuit that this designing, you has access to all them..."});
    texto(SSCommand3, {" Elaborar informe : Le permite tomar los datos del circuito y guardarlos a través del "
                       "Editor de Textos",
                       " Make Report"});
}

// ---------------------------------------------------------------- the controls on the schematic

void VentanaEmisorComun::colocarEnEsquema(const Tabla<C>& tabla, const esquema::Colocacion& k,
                                          std::initializer_list<std::pair<C, QRectF>> sitios) {
    // A control with a box slot gets a box; any other control must have a label slot, which only
    // the debug-build assert checks. Labels taller than 2.0, in the rectangle's units, wrap their
    // words.
    for (const auto& [c, r] : sitios) {
        if (QLineEdit** caja = cajaDeControl(c)) {
            *caja = cajaEn(this, tabla, c, k, r);
            continue;
        }
        QLabel** rotulo = rotuloDeControl(c);
        Q_ASSERT(rotulo);
        *rotulo = rotuloDe(this, tabla, c);
        (*rotulo)->setWordWrap(r.height() > 2.0);
        colocarEn(*rotulo, k, r);
    }
}

// Maps a control to the member that holds its box, so colocarEnEsquema can fill it. It returns
// null for every control that is not a box, which sends the caller to rotuloDeControl.
QLineEdit** VentanaEmisorComun::cajaDeControl(C c) {
    switch (c) {
    case C::Text1: return &Text1;
    case C::Text2: return &Text2;
    case C::Text3: return &Text3;
    case C::Text4: return &Text4;
    case C::Text5: return &Text5;
    case C::Text6: return &Text6;
    case C::Text7: return &Text7;
    case C::Text8: return &Text8;
    case C::Text9: return &Text9;
    case C::Text10: return &Text10;
    case C::Text11: return &Text11;
    case C::Text12: return &Text12;
    case C::Text13: return &Text13;
    case C::Text14: return &Text14;
    case C::Text15: return &Text15;
    case C::Text16: return &Text16;
    case C::Text17: return &Text17;
    case C::Text18: return &Text18;
    case C::Text19: return &Text19;
    case C::Text21: return &Text21;
    default: return nullptr;
    }
}

// Maps a control to the member that holds its label; it returns null for controls that have none
// here.
QLabel** VentanaEmisorComun::rotuloDeControl(C c) {
    switch (c) {
    case C::Voltaje: return &Voltaje;
    case C::Text20: return &Text20;
    case C::statu25: return &statu25;
    case C::statu22: return &statu22;
    case C::VRes: return &VRes;
    case C::ER: return &ER;
    case C::res: return &res;
    case C::Label24: return &Label24;
    case C::statu30: return &statu30;
    case C::Label19: return &Label19;
    case C::sta1: return &sta1;
    case C::sta2: return &sta2;
    case C::sta3: return &sta3;
    case C::sta4: return &sta4;
    case C::statu19: return &statu19;
    case C::statu21: return &statu21;
    case C::statu24: return &statu24;
    case C::statu31: return &statu31;
    case C::statu32: return &statu32;
    case C::statu33: return &statu33;
    case C::statu35: return &statu35;
    case C::Label20: return &Label20;
    case C::statu61: return &statu61;
    case C::statu62: return &statu62;
    case C::statu71: return &statu71;
    case C::statu72: return &statu72;
    case C::statu17: return &statu17;
    case C::statu18: return &statu18;
    case C::statu23: return &statu23;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------- the data column and its balloons

void VentanaEmisorComun::construirColumnaDatos(const Tabla<C>& tabla, const QString& tituloTransistor,
                                               const QString& tituloCircuito) {
    using K = Columna;
    // Two frames, one for the transistor rows and one below it for the circuit rows, each with a
    // title at its top.
    Shape3 = nuevoMarco(this, QStringLiteral("Shape3"), 60, 60, 3360, 1890);
    Shape4 = nuevoMarco(this, QStringLiteral("Shape4"), 60, 2040, 3360, 4440);
    Label6 = nuevoTitulo(this, QStringLiteral("Label6"), tituloTransistor, 120, 120, 3240, 285);
    Label11 = nuevoTitulo(this, QStringLiteral("Label11"), tituloCircuito, 120, 2100, 3240, 285);

    // The column geometry comes from the Columna constants; filas of the same table give each
    // row's caption and box.
    const ColumnaDatos columna{K::captionLeft, K::captionWidth, 30, K::boxLeft, K::boxWidth, K::boxHeight, K::fila};
    const FilasDe fila{tabla};
    colocarFilas(this, columna, K::filaTransistor,
                 {fila(Label7, Text2, C::Text2), fila(Label8, Text5, C::Text5), fila(Label9, Text6, C::Text6),
                  fila(Tipo, Text7, C::Text7)});
    // colocarFilas returns each row's top. Index 3 is the fourth circuit row, filaDe(tabla,
    // C::Voltaje, Label2), which has a caption but no box.
    const std::vector<int> tops = colocarFilas(
        this, columna, K::filaCircuito,
        {fila(Label1, Text1, C::Text1), fila(Label3, Text3, C::Text3), fila(Label4, Text4, C::Text4),
         filaDe(tabla, C::Voltaje, Label2), fila(Label12, Text8, C::Text8), fila(Label13, Text9, C::Text9),
         fila(Label14, Text10, C::Text10), fila(Label15, Text11, C::Text11), fila(Label16, Text12, C::Text12),
         fila(Label17, Text13, C::Text13), fila(Label18, Text14, C::Text14)});
    // The ERes result takes the place of a box.
    Voltaje = nuevoRotulo(this, QStringLiteral("Voltaje"), QString(), K::boxLeft, tops[3], K::boxWidth, K::boxHeight);
    // The sunken panel makes the ERes label look like the boxes around it.
    Voltaje->setFrameShape(QFrame::Panel);
    Voltaje->setFrameShadow(QFrame::Sunken);
    Voltaje->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void VentanaEmisorComun::construirGlobosColumnaDatos(int left, int ancho) {
    using K = Columna;
    // Balloons start at the boxes' right edge, with the column rows as their tops.
    construirGlobosColumna(
        {K::filaTransistor, K::filaCircuito, K::fila, K::boxLeft + K::boxWidth, K::boxHeight, left, ancho});
}

// Builds balloons 1 to 16, each beside one row, with a connector line from the boxes' edge to the
// balloon, and then the hidden status40 warning.
void VentanaEmisorComun::construirGlobosColumna(const ColumnaGlobos& g) {
    struct G {
        int n, fila, alto;
        bool transistor = false;
    };
    // The row each balloon stands beside, and its first height (a balloon
    // grows to its text when shown).
    const G globos[] = {{1, 0, 900},        {2, 1, 600},        {3, 2, 900},         {4, 3, 600},
                        {5, 4, 600},        {6, 3, 1100},       {7, 5, 600},         {8, 6, 900},
                        {9, 7, 900},        {10, 8, 600},       {11, 9, 900},        {12, 10, 600},
                        {13, 0, 900, true}, {14, 1, 600, true}, {15, 2, 600, true},  {16, 3, 600, true}};
    for (const G& b : globos) {
        // For example, balloon 8 stands at row 6: top = filaCircuito + 6 * fila. Balloons 13 to 16
        // count from the transistor rows instead.
        const int top = (b.transistor ? g.filaTransistor : g.filaCircuito) + b.fila * g.fila;
        const int left = b.n == 6 ? g.left + g.ancho + 120 : g.left;
        status[b.n] = nuevoGlobo(this, QStringLiteral("status%1").arg(b.n), QString(), left, top - 60,
                                 b.n == 6 ? 3300 : g.ancho, b.alto);
        // The line runs level at the box's mid-height; integer division rounds an odd height down.
        const int y = top + g.altoCaja / 2;
        Line[b.n] = nuevaLinea(this, QStringLiteral("Line%1").arg(b.n), g.bordeCajas, y, left, y);
    }
    // The warning covers the column from circuit row 5 down, white on black, and stays hidden
    // until a step shows it.
    status40 = nuevoRotulo(this, QStringLiteral("status40"), QString(), g.left, g.filaCircuito + 5 * g.fila, 3600,
                           1200);
    status40->setAutoFillBackground(true);
    QPalette p = status40->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    status40->setPalette(p);
    status40->hide();
}

// Puts the given balloons first, in the order given, then the rest of 1 to 16 in ascending order,
// then four fixed balloons. For example, {8, 3} gives 8, 3, 1, 2, 4, 5, 6, 7, 9 ... 16, then
// statu36, sta5, Boost and Label21. A number given twice appears twice.
void VentanaEmisorComun::ponerOrdenGlobos(std::initializer_list<int> primeros) {
    std::vector<std::pair<QWidget*, QWidget*>> orden;
    for (int n : primeros) orden.emplace_back(status[n], Line[n]);
    for (int n = 1; n <= 16; ++n)
        if (std::find(primeros.begin(), primeros.end(), n) == primeros.end()) orden.emplace_back(status[n], Line[n]);
    orden.emplace_back(statu36, Line[17]);
    orden.emplace_back(sta5, Line[19]);
    orden.emplace_back(Boost, nullptr);
    orden.emplace_back(Label21, nullptr);
    ponerGlobos(std::move(orden));
}

// ---------------------------------------------------------------- mouse

void VentanaEmisorComun::Image1_MouseDown(int Button, int Shift) {
    // The menu for the pressed button comes first, then the window's own reaction to the click.
    menuPorBoton(Button, Shift);
    alPulsarEsquema();
}

void VentanaEmisorComun::Image1_MouseMove() {
    // Moving over the schematic hides these balloons and lines, the ones other handlers raise.
    for (QWidget* w : {static_cast<QWidget*>(status[2]), static_cast<QWidget*>(status[13]),
                       static_cast<QWidget*>(status[16]), static_cast<QWidget*>(statu36), static_cast<QWidget*>(sta5),
                       static_cast<QWidget*>(Label21), Line[2], Line[13], Line[16], Line[17],
                       static_cast<QWidget*>(Boost)})
        w->hide();
}

void VentanaEmisorComun::image2_MouseMove() {
    // In English only the panel text changes and the method returns; STA70's text is set only in
    // Spanish.
    if (plat::IdiomaIngles) {
        SSPanel1->setText(QStringLiteral("  The signal of A.C. is absorbed by this  capacitor, (Bypass) in consequence "
                                         "the voltage gain in  the circuit will depend exclusively on the "
                                         "relationship: Vg = Rlac/r´e") +
                          QChar(10) + QStringLiteral("RLac = Rl // RLw and r´e = 25 mV/QIc"));
        return;
    }
    SSPanel1->setText(QStringLiteral(" La señal de alterna es absorbida por este capacitor de desacople, (Bypass) en "
                                     "consecuencia la ganancia en tensión el circuito dependera exclusivamente de la "
                                     "relación: Vg = Rlac/r´e ") +
                      QChar(10) + QStringLiteral("Siendo RLac = Rl // RLw y r´e = 25 mV/QIc"));
    STA70->setText(QStringLiteral("r´e es la resistencia interna entre la juntura Base-Emisor y depende de la tensión "
                                  "de shockley (25 mv) y la corriente de reposo (QIc)"));
}

void VentanaEmisorComun::statu17_MouseMove() {
    // Balloon 5 gives way to the r'e balloon; when formulaReOculta holds, that balloon is hidden
    // again at once.
    status[5]->hide();
    Line[5]->hide();
    mostrarGlobo(sta5, Line[19],
                 QStringLiteral(" La resistencia de juntura   Base-Emisor, R'e se          obtiene de dividir la          "
                                "tensión de juntura,            tensión Shockley, y la       corriente de reposo Qic:       "
                                "R'e= 25 mV/Qic"),
                 QStringLiteral("The resistance of Base-Emitter juncture, R'e is obtained of dividing the juncture "
                                "voltage,  Shockley voltage, and the quiescent current  Qic: R'e = 25 mV/Qic"));
    if (formulaReOculta()) {
        sta5->hide();
        Line[19]->hide();
    }
}

void VentanaEmisorComun::statu18_MouseMove() {
    mostrarGlobo(statu36, Line[17],
                 QStringLiteral("Rlac es el valor de la resistencia de carga a la corriente alterna, resultado del "
                                "paralelo de RL y RLw"),
                 QStringLiteral("Rlac is the value from the load resistance to the alternating current, result of "
                                "the parallel one of RL and RLw"));
}

void VentanaEmisorComun::statu23_MouseMove() {
    // This balloon has no connector line.
    mostrarGlobo(Label21, nullptr,
                 QStringLiteral("  Resistencia que       encontraria el            generador de           señales, "
                                "sin estar         Rb1"),
                 QStringLiteral("Resistance that would find the generator of signs, without Rb1 being"));
}

// The name is always written. The label is shown and raised only when mostrar is set, so it can
// change while hidden.
void VentanaEmisorComun::rotuloVariante(const Texto& nombre, bool mostrar) {
    Boost->setText(nombre());
    if (mostrar) {
        Boost->show();
        Boost->raise();
    }
}

void VentanaEmisorComun::nombrarTeclasVariante(QWidget* emisorOfrecido, QWidget* emisorPulsado,
                                               QWidget* bootsPulsado, QWidget* parcial) {
    namespace v = ::form2::textos::variante;
    // Each key's handler keeps the address of the variant text. Since nombre is a reference, that
    // is the address of the form2 constant, not of this local array, so it outlives the method.
    const struct {
        QWidget* tecla;
        const Texto& nombre;
        bool mostrar;  // false: over the pressed emitter key only the name changes
    } teclas[] = {
        {emisorOfrecido, v::kBoostEmisorOfrecido, true},
        {emisorPulsado, v::kBoostEmisor, false},
        {bootsPulsado, v::kBoostBoots, true},
        {parcial, v::kBoostParcial, true},
    };
    for (const auto& t : teclas)
        ev.on(t.tecla).MouseMove = [this, tecla = t.tecla, nombre = &t.nombre, mostrar = t.mostrar](int, int, double,
                                                                                                 double) {
            ratonSobre(tecla);
            rotuloVariante(*nombre, mostrar);
        };
}

// Both titles come from the shared captions, in the current language.
void VentanaEmisorComun::ponerTitulos() {
    Label6->setText(comun::rotulos::ParametrosTransistorMinuscula());
    Label11->setText(comun::rotulos::ParametrosCircuito());
}

Imagen* VentanaEmisorComun::icono(const char* nombre, Pintor pintor, int left, int top, int lado) {
    auto* w = nuevoIcono(this, nombre, std::move(pintor), left, top, lado, lado);
    return w;
}

// ---------------------------------------------------------------- report

void VentanaEmisorComun::leerDatos(emisorcomun::DatosInforme& d) const {
    // The language is read when the report is made, so a change after the window opened is
    // followed; the boxes are then read through the view.
    d.ingles = plat::IdiomaIngles;
    emisorcomun::leerCajas(d, *vista_);
}

} // namespace disenos
