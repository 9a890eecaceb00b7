// The font dialog of the editors: the toolkit's font chooser (family, style,
// size, strikethrough and underline) with the colour list of the classic
// font dialog below it.
#include "platform/dialogos.h"
#include "platform/idioma.h"

#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace plat {

namespace {

// Builds the font dialog by placing the toolkit's font chooser, without buttons of its own, inside
// a dialog that has a colour list under it and Ok and Cancel below. Each colour entry carries a
// swatch, a name in the program's language and the colour as item data. On Ok, the chooser's
// current family, size, style and effects and the selected entry's data come back as a
// PedidoFuente; a cancel returns nothing.
struct ColorClasico {
    unsigned rgb;
    const char* es;
    const char* en;
};

// The sixteen colours the classic font dialog offers, in its order.
constexpr ColorClasico kColores[] = {
    {0x000000, "Negro", "Black"},        {0x800000, "Granate", "Maroon"},   {0x008000, "Verde", "Green"},
    {0x808000, "Oliva", "Olive"},        {0x000080, "Azul marino", "Navy"}, {0x800080, "Púrpura", "Purple"},
    {0x008080, "Verde azulado", "Teal"}, {0x808080, "Gris", "Gray"},        {0xC0C0C0, "Plateado", "Silver"},
    {0xFF0000, "Rojo", "Red"},           {0x00FF00, "Lima", "Lime"},        {0xFFFF00, "Amarillo", "Yellow"},
    {0x0000FF, "Azul", "Blue"},          {0xFF00FF, "Fucsia", "Fuchsia"},   {0x00FFFF, "Aguamarina", "Aqua"},
    {0xFFFFFF, "Blanco", "White"},
};

// A 24 by 14 pixel swatch with a black border; the rectangle is shrunk by one so its right and
// bottom edges stay inside the pixmap.
QIcon muestra(unsigned rgb) {
    QPixmap p(24, 14);
    p.fill(QColor::fromRgb(QRgb(rgb)));
    QPainter pintor(&p);
    pintor.setPen(Qt::black);
    pintor.drawRect(p.rect().adjusted(0, 0, -1, -1));
    return QIcon(p);
}

} // namespace

std::optional<PedidoFuente> elegirFuente(const PedidoFuente& inicial, QWidget* padre) {
    QDialog dlg(padre);
    dlg.setWindowTitle(L("Fuente", "Font"));
    auto* columna = new QVBoxLayout(&dlg);

    QFont f(inicial.familia);
    // A size of zero or less leaves the font's default size.
    if (inicial.puntos > 0) f.setPointSizeF(inicial.puntos);
    f.setBold(inicial.negrita);
    f.setItalic(inicial.cursiva);
    f.setStrikeOut(inicial.tachado);
    f.setUnderline(inicial.subrayado);
    auto* fuentes = new QFontDialog(f, &dlg);
    // No native dialog and no buttons, so the chooser sits as a plain widget inside this dialog,
    // whose own Ok and Cancel end it.
    fuentes->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fuentes->setWindowFlags(Qt::Widget);
    fuentes->setSizeGripEnabled(false);
    columna->addWidget(fuentes);

    auto* fila = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Color:"), &dlg);
    auto* colores = new QComboBox(&dlg);
    rotulo->setBuddy(colores);
    for (const auto& c : kColores) colores->addItem(muestra(c.rgb), L(c.es, c.en), c.rgb);
    // Only the low 24 bits are compared: 0xFF800000 finds Maroon.
    int indice = colores->findData(inicial.color & 0xFFFFFF);
    if (indice < 0) {
        // A colour of the text box outside the list stays choosable.
        colores->addItem(muestra(inicial.color), L("Personalizado", "Custom"), inicial.color & 0xFFFFFF);
        indice = colores->count() - 1;
    }
    colores->setCurrentIndex(indice);
    fila->addWidget(rotulo);
    fila->addWidget(colores, 1);
    fila->addStretch(1);
    columna->addLayout(fila);

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    QObject::connect(botones, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    columna->addWidget(botones);

    // The chooser and the list are children of dlg, so they are read before it goes out of scope.
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    const QFont r = fuentes->currentFont();
    PedidoFuente elegida;
    elegida.familia = r.family();
    elegida.puntos = r.pointSizeF();
    elegida.negrita = r.bold();
    elegida.cursiva = r.italic();
    elegida.tachado = r.strikeOut();
    elegida.subrayado = r.underline();
    // The custom entry's data is masked too, so the colour returned is always 0xRRGGBB.
    elegida.color = colores->currentData().toUInt();
    return elegida;
}

} // namespace plat
