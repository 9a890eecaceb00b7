// The box a student fills next, as the designer tells it to the tool
// windows that must keep clear of it: in every designer's worked design,
// each box the steps move the focus on to is the next box after the one
// left, or a box before it (a step that sends the student back).
#include "designers/framework/disenador.h"
#include "disenos/apoyo.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using prueba_disenos::Terminado;

disenos::Disenador* disenadorDe(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* d = qobject_cast<disenos::Disenador*>(w)) return d;
    return nullptr;
}

class CajaSiguiente : public ::testing::TestWithParam<Terminado> {};

TEST_P(CajaSiguiente, IsWhereTheStepsLeadTheStudent) {
    const Terminado& t = GetParam();
    int adelante = 0;
    QStringList fallos;
    const auto con = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget* antes, QWidget* ahora) {
        auto* de = qobject_cast<QLineEdit*>(antes);
        auto* a = qobject_cast<QLineEdit*>(ahora);
        disenos::Disenador* d = disenadorDe(de);
        if (!de || !a || !d || !d->isAncestorOf(a)) return;
        if (d->cajaSiguiente(de) == a) {
            ++adelante;
            return;
        }
        // Back to a box the student filled before.
        for (const QLineEdit* c = d->cajaSiguiente(a); c; c = d->cajaSiguiente(c))
            if (c == de) return;
        const QLineEdit* s = d->cajaSiguiente(de);
        fallos << QStringLiteral("%1 -> %2 (next: %3)").arg(de->objectName(), a->objectName(),
                                                            s ? s->objectName() : QStringLiteral("none"));
    });
    QTemporaryDir dir;
    t.hacer(dir.filePath(QString::fromLatin1(t.archivo)), {});
    QObject::disconnect(con);
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QStringLiteral(", ")).toStdString();
    EXPECT_GE(adelante, 7);
}

INSTANTIATE_TEST_SUITE_P(Disenos, CajaSiguiente, ::testing::ValuesIn(prueba_disenos::tecleados()),
                         [](const auto& i) { return std::string(i.param.nombre); });

} // namespace
