#pragma once
// Small helpers shared by the auxiliary windows: building controls at twip
// positions, joining caption lines, background colours, unloading a default
// instance from inside its own handlers, and the child-window placement.
#include "platform/instancias.h"
#include "platform/twips.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

namespace ventanas {

// Lines joined by a line feed (character 10), as the multi-line captions are.
QString lineas(std::initializer_list<const char*> partes);
QString lineas(const QStringList& partes);

// A label placed in twips, plain text, wrapping its words.
QLabel* nuevaEtiqueta(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                      int height);
// The same set-up for a label of any class the caller made.
QLabel* ponerEtiqueta(QLabel* l, const QString& nombre, const QString& texto, int left, int top, int width,
                      int height);
// A command button placed in twips.
QPushButton* nuevoBoton(QWidget* padre, const QString& nombre, const QString& texto, int left, int top, int width,
                        int height);

// The BackColor of a control (its fill, or the base of an input box).
void ponerFondo(QWidget* w, const QColor& c);
QColor fondoDe(const QWidget* w);

// Window size in twips.
void ponerAnchoTw(QWidget* w, int twips);
void ponerAltoTw(QWidget* w, int twips);
int anchoTw(const QWidget* w);
int altoTw(const QWidget* w);

// The default instance stops being the default at once (the next use makes
// a fresh one); the window itself goes away when its handlers have returned.
// Safe to call from inside one of the window's own event handlers.
template <class T>
void descargarDesdeDentro(T* w) {
    if (plat::Predeterminada<T>::siExiste() == w) plat::Predeterminada<T>::adoptar(nullptr);
    w->hide();
    w->deleteLater();
}

// Unloads the default instance of T if it exists (nothing otherwise).
template <class T>
void descargar() {
    if (T* w = plat::Predeterminada<T>::siExiste()) descargarDesdeDentro(w);
}

// A window that lives as a child of the main window: showing it puts it into
// the main window's workspace (once); closing its frame unloads it, and
// unloading it removes the frame too.
class HijaMdi : public QWidget {
    Q_OBJECT
public:
    explicit HijaMdi(QWidget* padre = nullptr);
    ~HijaMdi() override;
    void setVisible(bool visible) override;
    // The frame that holds it in the workspace, or nullptr.
    QWidget* marco() const;
    // Window size in twips, applied to the frame when there is one.
    void ponerTamanoTw(int ancho, int alto);
    // Runs whenever the window becomes the active child (and when shown).
    virtual void Form_Activate() {}

private:
    bool metiendo_ = false;
    int anchoTw_ = 0, altoTw_ = 0;
};

} // namespace ventanas
