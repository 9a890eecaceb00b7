#pragma once
// Common-collector design file: 30 values, one a line, each ended by CR LF,
// and one more CR LF at the end. The same table drives writing (Datos) and
// reading (Abrir), so their order can never disagree.
#include "designers/form17/calculos.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace form17 {

struct LineaArchivo {
    enum class Tipo {
        TextoCaja,   // a box's text; its enabled state is left alone on reading
        CajaTardia,  // a box of the late steps: on reading it is disabled, shown, then written
        Rotulo,      // a label's caption: on reading the label is moved (when top/left >= 0), shown, then written
    };
    Control control;
    Tipo tipo;
    int top = -1;   // twips, -1: not moved
    int left = -1;  // twips, -1: not moved
};

constexpr int kLineasArchivo = 30;

// The 30 lines in file order.
const std::vector<LineaArchivo>& lineasArchivo();

// The design as file text: each value followed by CR LF, in table order. A CR
// inside a value is written as a blank so it cannot split the line; a bare LF
// (second line of a caption) stays.
QString datos(const std::function<QString(Control)>& valor);

// What is written to the file: the design text and one more CR LF.
QString textoArchivo(const std::function<QString(Control)>& valor);

// The values of a file text in table order (at most 30). `completo` is false
// when the file holds fewer than 30 lines.
struct LecturaArchivo {
    QStringList valores;
    bool completo = false;
};
LecturaArchivo leerDatos(const QString& texto);

// File types of the two languages.
inline const char* const kExtensionEspanol = "CCC";
inline const char* const kExtensionIngles = "COC";

} // namespace form17
