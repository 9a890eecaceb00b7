#pragma once
// What both class A windows build alike: the window itself (VentanaClaseA:
// its size and type, the boxes and labels of the table, the icons, the help
// boxes, the design file, the steps and the handlers the two share), the
// steps' view of its controls (the engine's Superficie over widgets and the
// window's event model), the colours the steps give and the dark red ring
// round the QIc1 value.
#include "designers/clasea/pasos.h"
#include "designers/framework/controles.h"
#include "designers/framework/disenador.h"
#include "designers/framework/texto.h"
#include "designers/framework/vista.h"
#include "platform/eventos.h"
#include "schematic/etapas_potencia.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace disenos::ventanaclasea {

// The window's own colour: the system's button face.
QColor colorVentana();
QColor colorDe(clasea::Fondo f);
void ponerFondo(QWidget* w, const QColor& c);

// The ring round the QIc1 value: a dark red circle drawn on the picture,
// which lets the mouse through.
QWidget* nuevoAnillo(QWidget* padre, const QString& nombre);

// The steps' view of a class A window: the framework's view of the window's
// controls (filled with poner as the window builds them) plus what the
// class A steps ask besides. alCambiarCarga runs whenever a step shows,
// hides or moves a load picture.
class Vista : public disenos::Vista<clasea::Superficie> {
    using Base = disenos::Vista<clasea::Superficie>;

public:
    Vista(plat::ModeloEventos& ev, std::function<void()> alCambiarCarga)
        : Base(ev), alCambiarCarga_(std::move(alCambiarCarga)) {}

    void mostrar(clasea::Control c, bool si) override;
    void mover(clasea::Control c, int top, int left) override;
    void fondo(clasea::Control c, clasea::Fondo f) override;
    void rojo(clasea::Control c) override;

private:
    bool esCarga(clasea::Control c) const { return c == clasea::Control::Image1 || c == clasea::Control::image2; }
    std::function<void()> alCambiarCarga_;
};

} // namespace disenos::ventanaclasea

namespace disenos {

// A class A designer window: the schematic picture Picture1 holding every
// box, label and icon, the class A engine with the designer's row playing
// the steps on it. A designer derives from it, builds its picture, its
// controls (crearControl, in its own places) and what it has on top, then
// calls terminar.
class VentanaClaseA : public Disenador {
public:
    // What the two windows differ in besides their places.
    struct Propios {
        const clasea::Perfil& perfil;
        const Rasgos& rasgos;
        const char* clase;          // objectName and the clones' window class
        const char* caption;        // as designed
        Texto tituloClon;           // the clones' caption
        Texto filtro;               // MiFiltro
        Texto ayuda;                // the help boxes Text22 (Spanish) and Text23 (English)
        const char* guia;           // the lab guide, both languages
        const char* nombreClon;     // the clone icon beside the report icon
    };

    ~VentanaClaseA() override;

    // ---- the picture that fills the window and holds every control ----
    QWidget* Picture1 = nullptr;

    // ---- input boxes ----
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12;
    // Help boxes (Spanish, English).
    QPlainTextEdit *Text22, *Text23;

    // ---- labels: criteria and formulas, results, tags ----
    QLabel *Label15, *Label16;
    QLabel *Label1, *Q1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label17, *Label18, *Label19, *Label20, *Label21;

    // ---- shapes, the load pictures and the icons ----
    QWidget *Shape1 = nullptr, *Shape2 = nullptr;
    QWidget *Image1 = nullptr, *image2 = nullptr;  // the load: resistor, loudspeaker
    QWidget *Image4, *sscommand5, *SSCommand1, *SSCommand3, *Image34, *Image35;

    // The working values of the design in progress (not saved).
    clasea::Valores& valores() { return v_; }
    QWidget* control(clasea::Control c) const { return vista_->control(c); }

    // ---- handlers ----
    void Image4_Click();
    void Image35_Click();
    void Image34_Click();
    void SSCommand1_Click();
    void SSCommand3_Click();
    void sscommand5_Click();
    void Form_Click();

    // The window's client area in twips, and the picture's left margin in it.
    static constexpr int kAnchoTw = 9840;
    static constexpr int kAltoTw = 6570;
    static constexpr int kPictureLeft = 30;

protected:
    explicit VentanaClaseA(const Propios& d);

    // A control of the table at its place (twips in Picture1), with its
    // start text, state and, for a box, its background as designed.
    QWidget* crearControl(clasea::Control c, const QRect& tw, std::optional<clasea::Fondo> fondo = std::nullopt);
    // Once every control of the table is made: the fields above, the boxes'
    // order, the icons.
    void asignarControles();
    // The last of the constructor: the design file, the steps, the handlers,
    // the window loaded.
    void terminar();

    // A complete read: the stacked betas, the load-type prompt, the stage's
    // Zin and the power message hidden, the resistor boxes finished, the ring
    // shown.
    void alAbrir() override;
    void Form_Load() override;

    // The help boxes' place when shown (twips in Picture1).
    virtual QRect lugarAyuda() const = 0;
    // The drawing follows the load pictures and the meters in the leads.
    virtual void mostrarCarga() = 0;
    // The meters shown in the collector leads (the QIc1 ring, the QIc2 box).
    esquema::ventanaClaseA::Medidores medidores() const;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The first clone icon (the one beside the report icon).
    QWidget* clon() const { return clon_; }

    clasea::Motor& motor() { return *motor_; }
    clasea::Valores v_;

private:
    void construirIconos();

    const Propios d_;
    QWidget* clon_ = nullptr;
    std::unique_ptr<ventanaclasea::Vista> vista_;
    std::unique_ptr<clasea::Motor> motor_;
};

} // namespace disenos
