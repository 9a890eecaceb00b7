/*
 * Drives a designer's report icon against the report editor of the current language. The first
 * click writes the sheet. The editor is then marked in use and filled with test notes, and later
 * clicks must keep or replace them. Scripted dialogue answers and recorded messages show whether a
 * box appeared.
 */
#include "support/informe.h"

#include "editors/informes.h"
#include "platform/idioma.h"
#include "support/orden.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace prueba {

QString informeSinPregunta(QWidget* icono, const plat::DialogosGuion& guion) {
    // With no arrangement marked beforehand, the click's vertical tiling is the only one
    // ordenMarcado can report.
    sinOrdenMarcado();
    QTest::mouseClick(icono, Qt::LeftButton);
    EXPECT_EQ(ordenMarcado(), "mnuVert");
    editores::EditorInformes* e = editores::EditorInformesActual();
    EXPECT_NE(e, nullptr);
    if (!e) return {};
    EXPECT_EQ(e->objectName().toStdString(), plat::IdiomaIngles ? "frmEdito3" : "frmEdito2");
    const QString hoja = e->txtEdit->toPlainText();
    // Marking the editor in use with foreign text sets up the second click's keep-or-overwrite
    // test. It is cleared before returning, so later tests start with the editor free.
    e->InformeEnUso = true;
    e->txtEdit->setPlainText(QStringLiteral("mis notas"));
    QTest::mouseClick(icono, Qt::LeftButton);
    EXPECT_EQ(e->txtEdit->toPlainText().toStdString(), "mis notas");
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(guion.mensajes.empty());
    e->InformeEnUso = false;
    return hoja;
}

InformePreguntado informeConPregunta(const std::function<void()>& pulsar, plat::DialogosGuion& guion) {
    // Only the message boxes raised by this helper's own clicks are counted.
    guion.mensajes.clear();
    pulsar();
    editores::EditorInformes* e = editores::EditorInformesActual();
    EXPECT_NE(e, nullptr);
    if (!e) return {};
    EXPECT_EQ(e->objectName().toStdString(), plat::IdiomaIngles ? "frmEdito3" : "frmEdito2");
    InformePreguntado r;
    r.hoja = e->txtEdit->toPlainText();
    EXPECT_TRUE(guion.mensajes.empty());

    e->InformeEnUso = true;
    e->txtEdit->setPlainText(QStringLiteral("mis notas"));
    // Each scripted answer serves one message box: Cancel for this click, then OK for the third.
    guion.respuestas = {plat::vbCancel};
    pulsar();
    EXPECT_EQ(guion.mensajes.size(), 1u);
    if (guion.mensajes.size() == 1) {
        const auto& m = guion.mensajes[0];
        EXPECT_EQ(m.estilo, 65);
        EXPECT_EQ(m.titulo.toStdString(), plat::IdiomaIngles ? "Warning !!!!" : " Cuidado!!!");
        EXPECT_EQ(m.texto.toStdString(),
                  plat::IdiomaIngles
                      ? " Acept, delete edit date, Cancel return... "
                      : "Si Acepta, lo escrito por ud. se perdera, (los datos del circuito no se pierden)");
    }
    EXPECT_EQ(e->txtEdit->toPlainText().toStdString(), "mis notas");
    EXPECT_TRUE(e->isVisible());

    guion.respuestas = {plat::vbOK};
    pulsar();
    r.despues = e->txtEdit->toPlainText();
    e->InformeEnUso = false;
    return r;
}

} // namespace prueba
