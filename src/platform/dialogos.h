#pragma once
// Message boxes, input boxes, the beep and the file dialogs. Every window of
// the program goes through these; the program installs the real Qt dialogs,
// tests install a scripted stand-in that records each call and answers from
// a queue. The real dialogs speak the program's language in the toolkit's
// own words too (their buttons and labels).
#include "platform/estilos.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

namespace plat {

// What a file dialog is asked for.
struct PedidoArchivo {
    bool guardar = false;         // save dialog (else open)
    QString titulo;
    QString filtro;               // "description|*.EXT|description|*.EXT"
    int indiceFiltro = 1;         // 1-based
    QString carpetaInicial;       // empty (or gone): last folder used in this run, else documents, else home
    QString nombreInicial;        // the name field's text; empty leaves it empty
    bool confirmarSobrescribir = false;
    bool debeExistir = false;
};

// Colour and font choices of the editors.
struct PedidoFuente {
    QString familia;
    double puntos = 10;
    bool negrita = false, cursiva = false;
    bool tachado = false, subrayado = false;
    unsigned color = 0;  // text colour as 0xRRGGBB
};

class Dialogos {
public:
    virtual ~Dialogos() = default;
    virtual int msgBox(const QString& texto, int estilo, const QString& titulo) = 0;
    // std::nullopt when cancelled. `lugarTw`: where the box's top-left
    // corner stands, in twips from the top-left corner of the screen (the
    // classic xpos and ypos); none: centred over the window that asks.
    virtual std::optional<QString> inputBox(const QString& texto, const QString& titulo,
                                            const QString& predeterminado, std::optional<QPoint> lugarTw) = 0;
    virtual void beep() = 0;
    // Full path chosen, or std::nullopt when cancelled.
    virtual std::optional<QString> archivo(const PedidoArchivo& pedido) = 0;
    // Colour as 0xRRGGBB, or std::nullopt when cancelled.
    virtual std::optional<unsigned> color(unsigned inicial) = 0;
    virtual std::optional<PedidoFuente> fuente(const PedidoFuente& inicial) = 0;
};

// The dialogs in force; the real ones unless a stand-in is installed.
Dialogos& dialogos();
// Installs a stand-in (or, with nullptr, the real dialogs again). Returns the previous one.
std::unique_ptr<Dialogos> instalarDialogos(std::unique_ptr<Dialogos> d);

// The main window, which owns the dialogs that no other window asks for.
void ponerVentanaPrincipal(QWidget* w);
QWidget* ventanaPrincipal();

// A question belongs to the window that asks it: while one of these lives,
// the dialogs shown have the window of `quien` (its top-level window) as
// their parent, and the window system keeps them in front of it (nullptr
// changes nothing). Without one they belong to the main window.
class Preguntando {
public:
    explicit Preguntando(const QWidget* quien);
    ~Preguntando();
    Preguntando(const Preguntando&) = delete;
    Preguntando& operator=(const Preguntando&) = delete;

private:
    QPointer<QWidget> antes_;
    bool habia_ = false;
};
// The parent window of the dialog shown now.
QWidget* padreDialogos();

// The classic calls, with the title defaulting to the program's name;
// `quien` is the window that asks (nullptr: as Preguntando says). These and
// the common dialog's do not return to the code of a window that went away
// while they were up (plat::VentanaIda, guardia.h).
int MsgBox(const QString& texto, int estilo = 0, const QString& titulo = QString(), const QWidget* quien = nullptr);
std::optional<QString> InputBox(const QString& texto, const QString& titulo = QString(),
                                const QString& predeterminado = QString(), std::optional<QPoint> lugarTw = std::nullopt,
                                const QWidget* quien = nullptr);
void Beep();

// The width a window needs for the window manager to show `titulo` whole in
// its title bar, beside the frame's icon and its three buttons, within the
// room the screen of `w` has (the primary screen's without one). Window
// managers draw titles in a font of their own, most often bold: the title is
// measured in the toolkit's title bar font made bold, beside four squares of
// the title bar's height (the icon and three buttons) and half a square of
// room around it. Every message box and input box is at least this wide; the
// program's own windows (hacerPropia) grow to it when their title changes.
int anchoParaTitulo(const QString& titulo, const QWidget* w = nullptr);

// The font dialog with its effects: family, size, style, strikethrough,
// underline and one of the classic text colours. std::nullopt when cancelled.
std::optional<PedidoFuente> elegirFuente(const PedidoFuente& inicial, QWidget* padre);

// Converts "desc|*.A|desc2|*.B" to Qt's "desc (*.A);;desc2 (*.B)". A
// description that already shows its patterns in brackets is taken as it is.
QString filtroQt(const QString& filtro);

// The real dialogs on Qt.
class DialogosQt : public Dialogos {
public:
    int msgBox(const QString& texto, int estilo, const QString& titulo) override;
    std::optional<QString> inputBox(const QString& texto, const QString& titulo,
                                    const QString& predeterminado, std::optional<QPoint> lugarTw) override;
    void beep() override;
    std::optional<QString> archivo(const PedidoArchivo& pedido) override;
    std::optional<unsigned> color(unsigned inicial) override;
    std::optional<PedidoFuente> fuente(const PedidoFuente& inicial) override;
    // The input box a call shows, set up but not yet shown.
    std::unique_ptr<QInputDialog> cajaEntrada(const QString& texto, const QString& titulo,
                                              const QString& predeterminado, std::optional<QPoint> lugarTw) const;
    // The message box a call shows, set up but not yet shown.
    std::unique_ptr<QMessageBox> cajaMensaje(const QString& texto, int estilo, const QString& titulo) const;
    // The file dialog a request shows, set up but not yet shown.
    std::unique_ptr<QFileDialog> dialogoArchivo(const PedidoArchivo& pedido) const;
    // The folder a request's dialog starts in.
    QString carpetaDe(const PedidoArchivo& pedido) const;
private:
    QString ultimaCarpeta_;
};

// The scripted stand-in: records every call, answers from queues. A call
// with nothing queued is recorded as unexpected and answered with the safe
// default (the first button; cancel for input and file dialogs).
class DialogosGuion : public Dialogos {
public:
    // Each call with the window it belongs to (padreDialogos()).
    struct Mensaje { QString texto; int estilo; QString titulo; QPointer<QWidget> padre; };
    std::vector<Mensaje> mensajes;
    std::vector<PedidoArchivo> pedidosArchivo;
    std::vector<QPointer<QWidget>> padresArchivo;   // one per file dialog
    std::vector<QString> pedidosEntrada;
    std::vector<QPointer<QWidget>> padresEntrada;   // one per input box
    std::vector<std::optional<QPoint>> lugaresEntrada;  // one per input box (twips)
    std::vector<PedidoFuente> pedidosFuente;         // what each font dialog opened with
    int beeps = 0;
    QStringList inesperados;

    std::vector<int> respuestas;                         // for msgBox, in order
    std::vector<std::optional<QString>> entradas;        // for inputBox
    std::vector<std::optional<QString>> archivos;        // for archivo
    std::vector<std::optional<unsigned>> colores;
    std::vector<std::optional<PedidoFuente>> fuentes;
    // Runs while each dialog is up, before its answer is taken: what showing
    // and answering a real one does to the program's windows (it takes the
    // activation, and gives it back), played by a test.
    std::function<void()> alMostrar;

    int msgBox(const QString& texto, int estilo, const QString& titulo) override;
    std::optional<QString> inputBox(const QString& texto, const QString& titulo,
                                    const QString& predeterminado, std::optional<QPoint> lugarTw) override;
    void beep() override { ++beeps; }
    std::optional<QString> archivo(const PedidoArchivo& pedido) override;
    std::optional<unsigned> color(unsigned inicial) override;
    std::optional<PedidoFuente> fuente(const PedidoFuente& inicial) override;
};

} // namespace plat
