#include "support/informe.h"

#include "editors/informes.h"
#include "platform/idioma.h"
#include "support/orden.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace prueba {

QString informeSinPregunta(QWidget* icono, const plat::DialogosGuion& guion) {
    sinOrdenMarcado();
    QTest::mouseClick(icono, Qt::LeftButton);
    EXPECT_EQ(ordenMarcado(), "mnuVert");
    editores::EditorInformes* e = editores::EditorInformesActual();
    EXPECT_NE(e, nullptr);
    if (!e) return {};
    EXPECT_EQ(e->objectName().toStdString(), plat::IdiomaIngles ? "frmEdito3" : "frmEdito2");
    const QString hoja = e->txtEdit->toPlainText();
    e->InformeEnUso = true;
    e->txtEdit->setPlainText(QStringLiteral("mis notas"));
    QTest::mouseClick(icono, Qt::LeftButton);
    EXPECT_EQ(e->txtEdit->toPlainText().toStdString(), "mis notas");
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(guion.mensajes.empty());
    e->InformeEnUso = false;
    return hoja;
}

} // namespace prueba
