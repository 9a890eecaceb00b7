#pragma once
// Seeded random input for any designer window: keys into the box that holds
// the focus, clicks and right clicks on its input boxes and picture buttons,
// focus moves with Tab, mouse moves over its labels and over the bare window.
// After every action the texts of the window's boxes and labels are checked
// for numbers that went wrong ("inf", "nan", "1.#"): the designers must
// never show one, whatever the student does.
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace disenos {
class Disenador;
}

namespace prueba {

class EntradaAleatoria {
public:
    // `ventana` is the designer; `permitido` can keep controls out of reach
    // (for example buttons that open other designers).
    EntradaAleatoria(QWidget* ventana, quint32 semilla, std::function<bool(QWidget*)> permitido = {});

    // Pictures that answer a click without being buttons (the load pictures
    // of the class A designers): the random student clicks them too.
    void clicEnImagenes(QList<QWidget*> imagenes) { imagenes_ = std::move(imagenes); }

    // Runs n random actions. Stops early when the window goes away.
    void ejecutar(int n);

    int acciones() const { return acciones_; }
    // "control: text" of every text found with a broken number (first 20).
    const QStringList& defectos() const { return defectos_; }
    // The names of the controls that held the focus at some point.
    const QSet<QString>& enfocados() const { return enfocados_; }

    // Whether a text shows a broken number: "inf" or "nan" as a word (any
    // case), or "1.#" (the classic "1.#INF", "1.#QNAN").
    static bool numeroRoto(const QString& texto);

private:
    void accion();
    void teclear();
    void clicEnCaja(bool derecho);
    void clicEnBoton();
    void moverRaton();
    void revisar();
    void reactivar();
    template <class T>
    QList<T*> alcanzables() const;

    QWidget* ventana_;
    QRandomGenerator azar_;
    std::function<bool(QWidget*)> permitido_;
    int acciones_ = 0;
    QStringList defectos_;
    QSet<QString> enfocados_;
    QList<QWidget*> imagenes_;
};

// The random student on one designer window, in `tandas` stretches of 100
// actions with `entreTandas` after each: the window never goes away, every
// action runs, some key reaches a box (the design is modified), and no box
// or label shows a broken number. False when the window went away.
bool tandasEnDisenador(disenos::Disenador* ventana, quint32 semilla, int tandas,
                       std::function<bool(QWidget*)> permitido, const std::function<void()>& entreTandas);

} // namespace prueba
