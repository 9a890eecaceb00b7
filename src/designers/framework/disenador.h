#pragma once
// The designer framework: the behaviour every circuit designer window
// repeats, written once.
//
//  - the circuit document (shell::DocumentoCircuito) with its four fields,
//    the design file written and read from ONE table of lines, the shared
//    open and save dialogs and the save question on closing;
//  - the life cycle: construction, load, activation and painting (which keep
//    the main window's strip and side panel out of the way), the mouse over
//    the bare window (which hides the balloons), the unload, and life as a
//    child of the main window's workspace;
//  - the input boxes as step cards (PasoCaja): key filter, the modified
//    flag, Enter and Esc, the clamp on leaving, the empty-box messages,
//    field markers, balloons and the right button's help;
//  - help balloons, the explanation panel, the instruction line;
//  - field markers and the topic help of a per-designer table of topics;
//  - the toolbar icons: clone, guide, report, calculator, help.
//
// A designer derives from Disenador, builds its controls, describes its
// file lines (lineasArchivo), its filter, topics and step cards, and calls
// cargar() at the end of its constructor (README.md in this folder).
//
// The main window, the gallery, the topic help window, the report editor
// and the other windows are reached through the host (anfitrion.h), never
// by their controls.
#include "designers/framework/anfitrion.h"
#include "designers/framework/archivo.h"
#include "designers/framework/controles.h"
#include "designers/framework/rasgos.h"
#include "designers/framework/recorte.h"
#include "designers/framework/texto.h"
#include "designers/framework/vista.h"
#include "platform/eventos.h"
#include "schematic/lienzo.h"
#include "shell/documento.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QMdiSubWindow;
namespace ventanas {
class Form6;
}

namespace esquema { class Esquema; }

namespace plat { class CommonDialog; }

namespace disenos {

// ---- widgets from the control table ----

// A row of a data column (colocarFilas) from a control's row of the table:
// its caption, and its box when caja is given (else the row leaves the
// box's place to the caller).
template <class C> FilaDatos filaDe(const Tabla<C>& t, C c, QLabel*& rotulo, QLineEdit** caja = nullptr) {
    const Fila<C>* f = t.fila(c);
    return FilaDatos{&rotulo, f->rotulo, f->caption, caja, caja ? f->nombre : nullptr, caja ? f->inicio : nullptr};
}
// The rows of one table with their caption and box, as a window names them:
// `const FilasDe fila{tabla}; ... fila(Label8, Text5, C::Text5)`.
template <class C> struct FilasDe {
    const Tabla<C>& tabla;
    FilaDatos operator()(QLabel*& rotulo, QLineEdit*& caja, C c) const { return filaDe(tabla, c, rotulo, &caja); }
};
// An input box or a label named and filled as a control's row says, for the
// caller to place.
template <class C> Caja* cajaDe(QWidget* padre, const Tabla<C>& t, C c) {
    const Fila<C>* f = t.fila(c);
    return nuevaCaja(padre, QString::fromLatin1(f->nombre), QString::fromUtf8(f->inicio), 0, 0, 100, 100);
}
template <class C> QLabel* rotuloDe(QWidget* padre, const Tabla<C>& t, C c) {
    const Fila<C>* f = t.fila(c);
    return nuevoRotulo(padre, QString::fromLatin1(f->nombre), QString::fromUtf8(f->inicio), 0, 0, 100, 100);
}

// The analysis sheet loaded (not shown) and placed low at the left edge,
// under the designer's picture: Top 4100, Left 40 twips.
ventanas::Form6* hojaAnalisisAbajo();

// ---- the circuit picture and the controls standing on it ----

// The circuit picture: a schematic named `nombre` over the whole sheet of
// `k`, under every control made before it.
esquema::Esquema* nuevoEsquema(QWidget* padre, const QString& nombre, esquema::Dibujo d, const esquema::Colocacion& k);
// A control moved onto a rectangle of the picture's grid, over the picture.
void colocarEn(QWidget* w, const esquema::Colocacion& k, const QRectF& r);
// A box or a label made from its row (cajaDe, rotuloDe), on the picture.
template <class C>
Caja* cajaEn(QWidget* padre, const Tabla<C>& t, C c, const esquema::Colocacion& k, const QRectF& r) {
    Caja* w = cajaDe(padre, t, c);
    colocarEn(w, k, r);
    return w;
}
template <class C>
QLabel* rotuloEn(QWidget* padre, const Tabla<C>& t, C c, const esquema::Colocacion& k, const QRectF& r) {
    QLabel* w = rotuloDe(padre, t, c);
    colocarEn(w, k, r);
    return w;
}
// The boxes and labels of one window's picture, from its table and its
// placement: `const EnEsquema en(this, tabla, k); en.caja(Text15, C::Text15, s::Text15);`
template <class C> class EnEsquema {
public:
    EnEsquema(QWidget* padre, const Tabla<C>& t, const esquema::Colocacion& k) : padre_(padre), t_(t), k_(k) {}
    Caja* caja(QLineEdit*& c, C control, const QRectF& r) const {
        Caja* w = cajaEn(padre_, t_, control, k_, r);
        c = w;
        return w;
    }
    QLabel* rotulo(QLabel*& l, C control, const QRectF& r) const { return l = rotuloEn(padre_, t_, control, k_, r); }
    // A label whose place is more than two and a half rows of the grid high
    // wraps its words; a one-line label keeps its runs of blanks.
    QLabel* rotuloPartido(QLabel*& l, C control, const QRectF& r) const {
        rotulo(l, control, r)->setWordWrap(r.height() > 2.5);
        return l;
    }

private:
    QWidget* padre_;
    const Tabla<C>& t_;
    const esquema::Colocacion& k_;
};

// ---- step cards ----

// Field marker changes that one event of a box makes (before its actions).
struct CambioMarcas {
    std::optional<QString> propia;      // the box's own marker
    std::vector<QWidget*> limpiar;      // these get "0"
    bool todas = false;                 // LimpiarMarcas first
    bool vacio() const { return !propia && limpiar.empty() && !todas; }
};

// What an input box does, event by event. The framework wires the events
// once; the card is read each time an event comes, so a designer may fill
// it in pieces.
struct PasoCaja {
    QLineEdit* caja = nullptr;

    // Enter. With vacioEnter, an empty box shows that message and keeps the
    // focus; otherwise enter runs.
    std::optional<Mensaje> vacioEnter;
    std::function<void()> enter;
    // Esc: a box with a default writes it into the box, then esc runs. A box
    // without either ignores Esc.
    std::optional<QString> escDefecto;
    std::function<void()> esc;

    // Leaving the box, in this order: marker changes, antesDeSalir, the
    // empty test, the clamp, alSalir.
    std::function<void()> antesDeSalir;
    // An empty box shows this message and the focus goes to focoSiVacio (or
    // stays in the box when none is given or it is disabled); nothing else
    // of the leave runs.
    std::optional<Mensaje> vacioSalir;
    QWidget* focoSiVacio = nullptr;
    // The clamp (the box is written back as the clamp says).
    std::optional<Limite> limite;
    std::function<void()> alSalir;

    // Focus and click (after their marker changes).
    CambioMarcas marcasEntrar, marcasClick, marcasSalir;
    std::function<void()> alEntrar, alClick;
    // Mouse over the box.
    std::function<void()> alPasarRaton;
    // Right button (any shift state): optionally mark the box, show a window
    // before the help, the field help, a window after it.
    bool derechoMarca = false;
    bool derechoLimpia = false;  // LimpiarMarcas before the box is marked
    bool derechoAyuda = false;
    QString derechoAntes, derechoDespues;  // window classes ("Form14", "Form22")
    // The right button does not give the box the focus: its help comes
    // without the box's entering step (the focus stays where it was).
    bool derechoSinFoco = false;
};

// ---- the designer ----

class Disenador : public QWidget, public shell::DocumentoCircuito {
    Q_OBJECT
public:
    explicit Disenador(QWidget* padre = nullptr);
    ~Disenador() override;

    // The circuit document.
    bool OperCancelo() const override { return OperCancelo_; }
    void setOperCancelo(bool fOperCanceloA) override { OperCancelo_ = fOperCanceloA; }
    QString MiFiltro() const override;
    bool modificado() const override { return modificado_; }
    void setModificado(bool fModificadoA) override { modificado_ = fModificadoA; }
    void Abrir() override;
    bool Guardar() override;
    QString Datos() const override;
    bool CDL_GuardarDatos() override;
    void CDL_AbrirDatos() override;
    QString NombreArchivo() const override { return NombreArchivo_; }
    void setNombreArchivo(const QString& sNombreArchivoA) override { NombreArchivo_ = sNombreArchivoA; }

    // The number of value lines of this designer's file.
    int lineasDeArchivo() const { return int(lineas_.size()); }
    // The extensions of this designer's files, the Spanish filter's first.
    QStringList extensionesPropias() const;

    // The workspace frame that holds the window, or nullptr.
    QMdiSubWindow* subventana() const;
    // Shows the window as a child of the main window (its frame comes once).
    void setVisible(bool visible) override;
    // The window closes itself (through its frame when it has one).
    void cerrarVentana();

    plat::ModeloEventos ev{this};

    // ---- field markers ----
    static QString Tag(const QWidget* w);
    static void ponerTag(QWidget* w, const QString& valor);
    // Marked for the field help: the marker reads as the number 1. An empty
    // marker counts as not marked.
    static bool marcada(const QWidget* w);
    void LimpiarMarcas();
    // The field help, its window beside the box that asked for it (none:
    // where the window stands).
    void AyudaCampo(const QWidget* pidio = nullptr);

    // ---- panel, instruction line, balloons ----
    void RestaurarAyuda();
    void SSPanel1_Click();
    void STA70_Click();
    void explicar(const QString& es, const QString& en);
    void indicar(const QString& es, const QString& en);
    void ocultarGlobos();

    // ---- step cards ----
    PasoCaja& paso(QLineEdit* caja);
    // A box that takes the focus from a left click only: the right button
    // gives its help without entering it (whose step would run first), the
    // middle one does nothing; Tab and the steps still give it the focus.
    static void focoSoloConClicIzquierdo(QLineEdit* caja);
    // Moves the focus to a box the student must correct, enabling it first.
    void enfocarParaCorregir(QWidget* w);
    // A button's click runs `f` straight away, outside the event model's
    // handlers, as the window's own code: a message its step shows may see
    // the window go away, and the step ends there (plat::enVentana).
    void alPulsar(QAbstractButton* boton, std::function<void()> f);

    // A designer's step runners, one event of one box each (entering,
    // Enter, leaving, the left click), over its working values V and its
    // steps' surface S; a runner left null is not wired.
    template <class S, class V> struct Corredores {
        using C = typename S::Control;
        using Corredor = void (*)(C, V&, S&);
        Corredor entrar = nullptr, aceptar = nullptr, salir = nullptr, clic = nullptr;
    };
    // The cards of these boxes wired to the runners, played over `v` on the
    // window's view; `ademas` then adds what a box's card carries besides
    // (its mouse-over, the right button's window).
    template <class S, class V>
    void cablearCorredores(Vista<S>& vista, V& v, const std::type_identity_t<Corredores<S, V>>& r,
                           std::initializer_list<typename S::Control> cajas,
                           const std::function<void(typename S::Control, PasoCaja&)>& ademas = {}) {
        using C = typename S::Control;
        // The values and the view are the window's own: they outlive its cards.
        V* pv = &v;
        S* ps = &vista;
        auto de = [pv, ps](void (*f)(C, V&, S&), C c) { return [f, c, pv, ps] { f(c, *pv, *ps); }; };
        for (C c : cajas) {
            PasoCaja& p = paso(static_cast<QLineEdit*>(vista.control(c)));
            if (r.entrar) p.alEntrar = de(r.entrar, c);
            if (r.aceptar) p.enter = de(r.aceptar, c);
            if (r.salir) p.alSalir = de(r.salir, c);
            if (r.clic) p.alClick = de(r.clic, c);
            if (ademas) ademas(c, p);
        }
    }

    // ---- handlers of the life cycle ----
    void Form_Activate();
    void Form_MouseMove();
    // False when the window stays open.
    bool Form_Unload();
    // False when the window must stay open (Cancel, or Yes with a cancelled
    // save dialog or a failed write).
    bool GuardarSiCambio();
    bool PreguntarGuardar();

    // ---- icons ----
    // Arranges the workspace's windows by the checked Window item; with
    // none checked, reports tile vertically and guides cascade, and
    // SiMarcado leaves the windows where they are.
    enum class Orden { Guia, Informe, SiMarcado };
    static void OrdenarVentanas(Orden para);
    // A new designer window of a class, shown in the workspace with its
    // caption; nullptr when the class is not built.
    static QWidget* abrirDisenador(const QString& clase, const QString& captionEs, const QString& captionEn);
    // The pair of clone icons: a click on the shown one (`pulsado`) shows
    // `otro` in its place and opens a copy of this designer as abrirDisenador
    // does; with `copiaIgual`, the copy shows the pair swapped as well.
    static void clonarConPar(QWidget* pulsado, QWidget* otro, const QString& clase, const QString& captionEs,
                             const QString& captionEn, bool copiaIgual);
    // Opens a lab guide in a new editor window, beside this designer where
    // the screen has room (colocarEnLibre).
    void abrirGuia(const QString& archivo, const QString& claseEditor) const;
    // This designer's guide (Ventana::guia) in the editor of the current
    // language.
    void abrirGuia() const;
    // This designer's pair of clone icons (clonarConPar): the copy is a window
    // of this class, captioned Ventana::titulo.
    void clonar(QWidget* pulsado, QWidget* otro, bool copiaIgual) const;
    // A click on the bare window hides the English report editor; only one
    // that exists is hidden, none is made for it.
    static void ocultarEditorIngles();
    // The click on the bare window most designers wire: it hides the English
    // report editor (ocultarEditorIngles).
    void Form_Click() { ocultarEditorIngles(); }
    // The report button: shows the report editor of the current language
    // and writes the sheet (Informe); with preguntar, an editor in use asks
    // before its text is overwritten.
    void abrirInforme(bool preguntar, Orden orden = Orden::Informe);
    // The same, asking as the designer's features say.
    void abrirInforme();
    // A results sheet: the workspace arranged as `orden` says, then the
    // sheet into the text editor of the current language ("frmEdito1",
    // "frmEdito3"), shown in its normal state, replacing whatever it held.
    static void mostrarResultados(const QString& hoja, Orden orden = Orden::Informe);
    // The calculator, beside the icon that asked for it.
    void mostrarCalculadora(const QWidget* icono);
    // A window of the program's own that a step shows at a place of its own
    // (the analysis sheet), moved beside this designer where the screen has
    // room for it (colocarEnLibre); else it stays where the step put it.
    void alLado(QWidget* ventana) const;
    // A tool window asked for by `pidio`, as the host places it: beside it,
    // clear of it, of the box that holds the focus now and of the box after
    // that one (cajaSiguiente).
    Junto junto(const QWidget* pidio) const;
    // The boxes in the order the steps lead the student through them (by
    // name), and the box the student fills after `caja` by that order: the
    // next one the window shows; nullptr after the last one or for a box
    // out of the order.
    void ponerOrdenCajas(std::vector<QString> nombres) { ordenCajas_ = std::move(nombres); }
    QLineEdit* cajaSiguiente(const QWidget* caja) const;
    // Closes the calculator, when one is open.
    static void cerrarCalculadora();
    // The help boxes at the main window's right edge (its width less the
    // box's width and `margen`), kept inside this window (twips).
    void mostrarCajasAyudaALaDerecha(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo,
                                     int margen, int top, int ancho, int alto);
    static void mostrarAyudaGeneral();
    // The help boxes of the current language shown at `lugar` (twips, in
    // their parent's coordinates), over the window, the icon that shows them
    // hidden and the one that closes them shown. A shown box hides whole
    // what it reaches of the window (texts, boxes, pictures, the drawing's
    // parts and labels) or leaves it clear, and keeps clear of the icons,
    // of the instruction (ponerIndicaciones) and of the box the student
    // types into and the next one: its edges move from its designed place
    // as far as that takes, or it stands elsewhere in the window where its
    // designed place keeps less than half of it (disenos::lugarTapando),
    // again after each handler, as what lies under it changes.
    void mostrarCajasAyuda(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo,
                           const QRect& lugar);
    void mostrarCajasAyuda(QPlainTextEdit* es, QPlainTextEdit* en, QWidget* iconoSi, QWidget* iconoNo, int left,
                           int top, int width, int height);
    // The two help boxes, the Spanish "Text22" and the English "Text23", with
    // the designer's help text, at `lugar` (twips), hidden.
    void nuevasCajasAyuda(QPlainTextEdit*& es, QPlainTextEdit*& en, const Texto& texto, const QRect& lugar);
    // A circuit picture pressed: the main window's menus by button and
    // shift (left: File; right with Ctrl: Options; right with Shift:
    // circuits; right otherwise: the general help), at the mouse.
    static void menuPorBoton(int Button, int Shift);

protected:
    // ---- what a designer describes ----
    // What the constructor of every designer window sets first.
    struct Ventana {
        QString nombre;   // the window class ("Form17")
        QString caption;  // the design-time caption (none: the window keeps its own)
        int anchoTw = 0, altoTw = 0;  // the client area, also the least size (twips)
        Rasgos rasgos;
        Texto filtro;  // the design file's filter, both languages
        Texto titulo;  // the caption of a copy the clone icons open
        Texto guia;    // the lab guide's file in each language (the same name twice: one guide)
        bool letraChica = true;  // false: the window keeps the program's type
        // A complete read of a design file: once restaurarValores and alAbrir
        // have run, the control of every file line grows to its text
        // (crecerATexto), as a step's writing would make it.
        bool crecerAlAbrir = false;
    };
    // Name, caption, size, features and filter, in the small type of the
    // classic designer windows (unless letraChica is off), so that the
    // numbers fit their boxes.
    void prepararVentana(const Ventana& v);
    void ponerFiltro(const QString& es, const QString& en) { filtroEs_ = es; filtroEn_ = en; }
    // The design file's table of lines (archivo.h) and the widget of each
    // control id it names.
    void ponerArchivo(std::vector<LineaArchivo> lineas, std::function<QWidget*(int)> control) {
        lineas_ = std::move(lineas);
        controlArchivo_ = std::move(control);
    }
    // The same with the widgets of the steps' view (disenos::Vista), which
    // outlives the reads (it is the window's own). A complete read then puts
    // each line's control where the text read puts it (Vista::colocarPorTexto),
    // as the step that wrote that text did.
    template <class V>
        requires requires { typename V::C; }
    void ponerArchivo(std::vector<LineaArchivo> lineas, V& vista) {
        using C = typename V::C;
        ponerArchivo(std::move(lineas), [&vista](int id) { return vista.control(static_cast<C>(id)); });
        colocarLeido_ = [&vista](int id) { vista.colocarPorTexto(static_cast<C>(id)); };
    }
    // A complete read: the variant marks that follow from the values, the
    // controls a design shows besides its lines' own. It runs no step: the
    // texts of the file's lines are put back as read after it.
    virtual void alAbrir() {}
    // A complete read: the working values the steps carry from box to box
    // (never saved) worked out again from the boxes just read, with the
    // steps' own conversions, so that later steps, the analysis sheet and
    // the report work on a reopened design as they did before it was saved.
    virtual void restaurarValores() {}
    // Panel and instruction line, with the panel's open and closed widths.
    void ponerPanel(QLabel* panel, int abiertoTw = 8775, int cerradoTw = 600);
    // The instruction line (`indicar` writes it); `junto`, the labels beside
    // it that give the current step's instruction too (criteria, formulas).
    // A help box leaves them all in sight.
    void ponerIndicaciones(QLabel* linea, std::initializer_list<QLabel*> junto = {}) {
        indicaciones_ = linea;
        indicacionesJunto_.assign(junto.begin(), junto.end());
    }
    // Balloons and their lines, in the order the bare window hides them.
    // Where they stand now is their designed place.
    void ponerGlobos(std::vector<std::pair<QWidget*, QWidget*>> globos);
    void mostrarGlobo(QLabel* globo, QWidget* linea, const QString& es, const QString& en);
    // The mouse is over `control`: a balloon shown from its handler keeps
    // clear of it. Said at the start of a mouse handler; it holds until the
    // outermost handler has returned.
    void ratonSobre(QWidget* control) { raton_ = control; }
    // Every shown balloon where it covers no shown text (plat::lugarLibre
    // from its designed place; the control the mouse was over when it came
    // up kept clear too), its arrow line moved with it. The window does it
    // after each handler and whenever it shows a balloon.
    void colocarGlobos();
    // Every shown help box at its place (mostrarCajasAyuda).
    void colocarCajasAyuda();

    // Field help: the boxes LimpiarMarcas clears, and the topics in the
    // order the field help tests them (a box may have several topics, each
    // with its condition).
    struct Tema {
        QWidget* caja = nullptr;
        std::function<bool()> cuando;  // empty: always
        QString clave;
        QString pista;        // Spanish hint, lines joined by LF
        QString pistaIngles;  // English hint; empty: the Spanish one
        QString claveIngles;  // key in English; empty: the same key
    };
    void ponerMarcasALimpiar(std::vector<QWidget*> cajas) { marcasALimpiar_ = std::move(cajas); }
    void ponerTemas(std::vector<Tema> temas) { temas_ = std::move(temas); }
    // The same from the control table: the boxes whose marker it clears,
    // and each box's topic (its Spanish key and hint) in the table's order.
    template <class S> void ponerMarcasALimpiar(const Tabla<typename S::Control>& t, const Vista<S>& vista) {
        std::vector<QWidget*> cajas;
        for (auto c : t.marcasALimpiar()) cajas.push_back(vista.control(c));
        ponerMarcasALimpiar(std::move(cajas));
    }
    template <class S> void ponerTemas(const Tabla<typename S::Control>& t, const Vista<S>& vista) {
        std::vector<Tema> temas;
        for (auto c : t.conTema()) {
            const disenos::Tema* tema = t.tema(c);
            temas.push_back(Tema{vista.control(c), {}, tema->clave.es, tema->texto.es, {}, {}});
        }
        ponerTemas(std::move(temas));
    }
    // The first marked topic, or nullptr.
    const Tema* temaMarcado() const;

    // ---- life cycle hooks ----
    // Hides the main window's side panel and runs Form_Load; the designer's
    // constructor calls it last.
    void cargar();
    virtual void Form_Load() {}
    // The designer's own part of the activation (after the common part).
    virtual void alActivar() {}
    // The designer's own part of the mouse over the bare window.
    virtual void alMoverSobreVentana() {}
    // Closing for good: what the designer closes with it.
    virtual void alDescargar() {}
    // The box that holds the focus when the window opens: its entering step
    // runs once, when the window first becomes the active child, by whatever
    // road it was opened and whether or not the system activates windows;
    // never for a design read into the window.
    void ponerPrimeraCaja(QWidget* caja) { primeraCaja_ = caja; }

public:
    // What this designer carries of the behaviour only some share.
    const Rasgos& rasgos() const { return rasgos_; }

protected:
    void ponerRasgos(const Rasgos& r) { rasgos_ = r; }
    // The report sheet: the designer writes it with ponerInforme.
    virtual void Informe() {}
    // Replaces the whole text of the report editor of the current language.
    static void ponerInforme(const QString& hoja);

    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

    // Shows a message about the file (an error), both languages.
    static void avisoArchivo(const QString& es, const QString& en);

private:
    // The question before a file that may be another circuit's design is
    // read (ajeno, archivo.h): true when the student says to read it.
    bool leerAjeno(Ajeno por, int lineasEnArchivo) const;
    // Puts the values read into the controls of their lines.
    void ponerLeidos(const LecturaArchivo& r);
    // The host's shared file dialog, set up for this designer.
    plat::CommonDialog& dialogo(const QString& titulo, int flags) const;
    void cablear(PasoCaja& p);
    void aplicarMarcas(const CambioMarcas& m, QWidget* propia);
    void teclaCaja(PasoCaja& p, int& KeyAscii);
    void salirCaja(PasoCaja& p);
    void derechoCaja(PasoCaja& p, int Button);
    // Keeps the right button from giving a box the focus (derechoSinFoco).
    class FiltroDerecho;
    FiltroDerecho* filtroDerecho_ = nullptr;
    static void ocultarBarrasPrincipal();
    // False when the window went away under a message of its step.
    bool entrarPrimeraCaja();
    // What a complete read does after putting the values in (restaurarValores,
    // alAbrir, the texts read put back and placed as their steps place them,
    // the growing of Ventana::crecerAlAbrir).
    void terminarLectura(const LecturaArchivo& r);
    // The texts read put into the controls of their lines where they differ.
    void ponerTextosLeidos(const LecturaArchivo& r);

    QString NombreArchivo_;
    bool modificado_ = false;
    bool CierreCancelado_ = false;
    bool OperCancelo_ = false;

    QString filtroEs_, filtroEn_;
    Texto titulo_, guia_;
    std::vector<LineaArchivo> lineas_;
    std::function<QWidget*(int)> controlArchivo_;
    std::function<void(int)> colocarLeido_;
    QPointer<QLabel> panel_;
    int panelAbierto_ = 8775, panelCerrado_ = 600;
    QPointer<QLabel> indicaciones_;
    std::vector<QPointer<QLabel>> indicacionesJunto_;
    struct Globo {
        QPointer<QWidget> globo, linea;
        QPoint lugar;   // designed place
        QLineF trazo;   // the line's designed ends
        QPointer<QWidget> raton;  // the control the mouse was over when it came up
        bool visto = false;       // shown at the last placing
        // The last placing's question and answer: asked again, the same.
        std::vector<QRect> estorbos;
        QRect pedido, cliente, lugarDado;
    };
    std::vector<Globo> globos_;
    // A pair of help boxes (Spanish, English) shown over the window, with
    // the icon that closes them.
    struct CajasAyuda {
        QPointer<QPlainTextEdit> es, en;
        QPointer<QWidget> cierre;
        QRect lugar;  // the designed place, in pixels of the boxes' parent
    };
    // The pairs the window has shown.
    std::vector<CajasAyuda> ayudas_;
    QPointer<QWidget> raton_;
    size_t firmaGlobos_ = 0;  // what the window showed at the last placing
    std::vector<QString> ordenCajas_;
    std::vector<QWidget*> marcasALimpiar_;
    std::vector<Tema> temas_;
    std::map<QLineEdit*, PasoCaja> pasos_;
    QPointer<QWidget> primeraCaja_;
    bool primeraEntrada_ = false;
    Rasgos rasgos_;
    bool metiendo_ = false;
    bool conectadoArea_ = false;
    bool mostrada_ = false;  // shown at least once
    bool crecerAlAbrir_ = false;
};

} // namespace disenos
