// Every text the compound differential-pair window shows fits its label or
// box, in both languages and both views: through the worked design with its
// warning, step 5's question, the mirror view and a reopened design.
#include "apoyo.h"

#include "designers/framework/ajuste.h"
#include "platform/idioma.h"
#include "platform/twips.h"
#include "support/ajuste.h"

#include <QMouseEvent>
#include <QStringList>
#include <set>

namespace {

using Ajuste13 = prueba::EnIdioma<prueba13::Ventana13>;

TEST_P(Ajuste13, WorkedDesignMirrorViewAndTheReopenedDesign) {
    comprobar("opening");
    disenoCompleto();
    f->SSCommand1_Click();
    comprobar("mirror view");
    f->SSCommand1_Click();
    EXPECT_NE(guardarReabrirYComprobar(QStringLiteral("A.DCC")), nullptr);
}

// An open folding panel grown to its text keeps its last line clear of its
// bottom border, at each step that fills the panels with a long text.
TEST_P(Ajuste13, OpenPanelsKeepRoomUnderTheirLastLine) {
    auto revisar = [this](const std::string& donde) {
        for (QLabel* p : {f->Label26, f->Label27, f->Label29}) {
            if (p->isHidden() || p->height() <= plat::px(200) + 1) continue;
            const QRect r = disenos::rectanguloTexto(p);
            const int alto = disenos::tamanoTexto(p, r.width()).height();
            EXPECT_GE(r.height() - alto, 3) << donde << ": " << p->objectName().toStdString() << " \""
                                            << p->text().left(40).toStdString() << "\"";
        }
    };
    enterEn("Text1");
    revisar("step 2");
    enterEn("Text2");
    enterEn("Text3");
    hastaPaso8DesdeFuente();
    revisar("step 8");
    disenoCompletoDesdePaso8();
    revisar("finished design");
}

// The formulas panel wraps only its sentences (a line ending in ":" or
// "..."): each formula, and each part of one laid out over several lines,
// stands on one line of it, at every step that writes the panel.
TEST_P(Ajuste13, EachFormulaOnALineOfItsOwn) {
    std::set<QString> vistos;
    auto revisar = [&](const std::string& donde) {
        if (f->Label29->isHidden()) return;
        vistos.insert(f->Label29->text());
        const auto lineas = disenos::lineasDibujadas(f->Label29);
        for (size_t i = 0; i < lineas.size(); ++i) {
            if (!lineas[i].escrita) continue;
            QStringList vistas{lineas[i].texto.trimmed()};
            QString escrita = lineas[i].texto;
            for (size_t k = i + 1; k < lineas.size() && !lineas[k].escrita; ++k) {
                escrita += lineas[k].texto;
                vistas << lineas[k].texto.trimmed();
            }
            const QString l = escrita.trimmed();
            if (vistas.size() > 1 && !l.endsWith(QLatin1Char(':')) && !l.endsWith(QStringLiteral("...")))
                ADD_FAILURE() << donde << ": \"" << vistas.join(QStringLiteral("\" | \"")).toStdString() << "\"";
        }
    };
    enterEn("Text1");
    revisar("step 2");
    enterEn("Text2");
    revisar("step 3");
    const std::pair<const char*, const char*> pasos[] = {
        {"Text3", "3"}, {"Text5", "12"}, {"Text6", "8.2"}, {"Text7", "2"},
        {"Text8", nullptr}, {"Text9", "10"}, {"Text10", "2.5"},
    };
    for (const auto& [caja, valor] : pasos) {
        if (valor) escribirEnter(caja, valor);
        else enterEn(caja);
        revisar(std::string("Enter in ") + caja);
    }
    EXPECT_GE(vistos.size(), 8u);
}

// The current tooltip of each marker, in both views of the finished design,
// and the explanation of each box and icon under the mouse.
TEST_P(Ajuste13, TooltipsAndExplanationsUnderTheMouse) {
    disenoCompleto();
    auto sobre = [this](QWidget* w, const std::string& donde) {
        const QPointF c(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent e(QEvent::MouseMove, c, w->mapToGlobal(c), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
        comprobar(donde + ", mouse over " + w->objectName().toStdString());
    };
    for (const char* vista : {"full circuit", "mirror view"}) {
        for (QLabel* m : {f->Label4, f->Label31, f->Label33}) {
            if (m->isHidden()) continue;
            sobre(m, vista);
            EXPECT_TRUE(f->Label34->isVisible()) << vista << " " << m->objectName().toStdString();
        }
        f->SSCommand1_Click();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f->Text7, f->Text10, f->Text11, f->Image3, f->Image5, f->Image6,
                                                      f->Image7, f->Image35, f->SSCommand1})
        sobre(w, "finished design");
}

TEST_P(Ajuste13, OutputTooLargeAnsweredNo) {
    enterEn("Text1");
    enterEn("Text2");
    guion->respuestas = {plat::vbNo};
    escribirEnter("Text3", "12");
    ASSERT_EQ(nombreFoco(), "Text5");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Ajuste13, ::testing::Bool(), prueba::nombreIdioma);

} // namespace
