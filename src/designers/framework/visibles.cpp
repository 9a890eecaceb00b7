#include "designers/framework/visibles.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>
#include <cmath>

namespace disenos {

namespace {

// The lines of text a shown editor has in view, and where its cursor
// stands when the student may type there (with the text of its line), in
// its viewport's coordinates.
std::vector<std::pair<QString, QRect>> lineasEditor(const QPlainTextEdit* e) {
    std::vector<std::pair<QString, QRect>> r;
    const QRect vista = e->viewport()->rect();
    if (!e->isReadOnly()) r.push_back({e->textCursor().block().text(), e->cursorRect() & vista});
    // From the first block in view down to the viewport's bottom.
    for (QTextBlock b = e->cursorForPosition(QPoint(0, 0)).block(); b.isValid(); b = b.next()) {
        const QTextLayout* capa = b.layout();
        if (!b.isVisible() || !capa) continue;
        for (int i = 0; i < capa->lineCount(); ++i) {
            const QTextLine linea = capa->lineAt(i);
            QTextCursor c(b);
            c.setPosition(b.position() + linea.textStart());
            const QRect inicio = e->cursorRect(c);
            if (inicio.top() > vista.bottom()) return r;
            const int ancho = int(std::ceil(linea.naturalTextWidth()));
            if (ancho > 0)
                r.push_back({b.text().mid(linea.textStart(), linea.textLength()),
                             QRect(inicio.left(), inicio.top(), ancho, inicio.height()) & vista});
        }
    }
    return r;
}

} // namespace

std::vector<ControlConTexto> controlesConTexto(const QWidget* ventana) {
    std::vector<ControlConTexto> r;
    if (!ventana) return r;
    const QPoint global = ventana->mapToGlobal(QPoint());
    for (const TextoPintado& t : textosPintados(ventana)) {
        const QRect area = t.area.translated(global), huella = t.huella.translated(global);
        // A shown editor's text is its lines, not the blank rest of its page.
        const auto* editor = qobject_cast<const QPlainTextEdit*>(t.control);
        if (!editor || !editor->isVisible()) {
            r.push_back({t.control, t.texto, area, huella});
            continue;
        }
        const QPoint vista = editor->viewport()->mapToGlobal(QPoint());
        for (const auto& [texto, linea] : lineasEditor(editor))
            if (const QRect a = linea.translated(vista) & area; !a.isEmpty()) r.push_back({editor, texto, a, huella});
    }
    return r;
}

std::vector<QRect> estorbosDeGlobo(const std::vector<TextoPintado>& textos, const QWidget* globo, const QRect& evitar) {
    std::vector<QRect> r;
    r.reserve(textos.size() + 1);
    for (const TextoPintado& t : textos)
        if (t.control != globo && !(globo && globo->isAncestorOf(t.control))) r.push_back(t.huella);
    if (!evitar.isEmpty()) r.push_back(evitar);
    return r;
}

} // namespace disenos
