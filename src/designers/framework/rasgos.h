#pragma once
// What a designer window carries of the behaviour that only some designers
// share, named one by one. Each designer states its own (a constexpr in its
// calculation files) and hands it to the framework with ponerRasgos; the
// framework acts on the ones it implements, the designer's window on the
// others.
namespace disenos {

struct Rasgos {
    // The window's own parts.
    bool marcasCampo = false;        // field markers: the right button marks a box for the field help
    bool panelExplicacion = false;   // the explanation panel beside the instruction line
    bool rotulosIconos = false;      // the icon under the mouse names itself in a caption
    bool cajasAyuda = false;         // the help icon shows the help boxes (Spanish, English)
    bool escPredeterminados = false; // Esc writes a box's default and moves on
    bool globos = false;             // help balloons beside the boxes
    // What the framework does for the window.
    bool preguntaSobrescribirInforme = false;  // the report editor in use asks before its text is replaced
    bool pistaInglesEnRotulo = false;  // English field help in the help window's hint label (else its English page)
    bool cierraCalculadora = false;    // closing the window closes the calculator
    bool ayudaTitulada = false;        // the field help window is titled " Ayuda"
    bool ocultaGaleria = false;        // activating the window hides the gallery

    friend bool operator==(const Rasgos&, const Rasgos&) = default;
};

} // namespace disenos
