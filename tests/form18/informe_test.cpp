// The results report and the exercise sheet: built from what the window
// shows, every line with its leader and CR LF, into the editor of the
// current language; the results report always replaces, the exercise sheet
// only when the report editor is not in use.
#include "apoyo.h"
#include "designers/form18/informe.h"
#include "editors/editor.h"
#include "editors/informes.h"
#include "platform/instancias.h"
#include "platform/idioma.h"
#include "support/orden.h"

#include <QStringList>

using prueba18::Ventana18;
using C = form18::Control;

namespace {

class Informe18 : public Ventana18 {
protected:
    form18::DatosInforme datos() const {
        form18::DatosInforme d;
        d.valor = [this](C c) { return texto(c); };
        d.fecha = "14/12/2026";
        d.hora = "10:30";
        return d;
    }
    static QStringList lineas(const QString& hoja) {
        EXPECT_TRUE(hoja.endsWith("\r\n"));
        QStringList l = hoja.split("\r\n");
        l.removeLast();
        return l;
    }
};

TEST_F(Informe18, FourSheetsOfAFreshWindow) {
    const struct {
        bool resultados, ingles;
        int lineas;
        const char* primera;
        const char* ultima;
    } casos[] = {
        {true, false, 42, "                Elaboración de Informe",
         "\trealimentados por tensión, Estabilizado por base, respecto del No Estabilizado..?"},
        {true, true, 43, "                Report Design", "\tpolarized by Emitter..?"},
        {false, false, 69, "                Elaboración de Informe",
         "\tAconsejo continuar con el diseño de Fuente de Corriente"},
        {false, true, 65, "                Report Design", "\tpolarized by Emitter..?"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.resultados) + std::to_string(c.ingles));
        const QString hoja = c.resultados ? form18::informeResultados(datos(), c.ingles) : form18::informe(datos(), c.ingles);
        const QStringList l = lineas(hoja);
        ASSERT_EQ(l.size(), c.lineas);  // the rows and the empty line after the title
        EXPECT_EQ(l.first(), QString::fromUtf8(c.primera));
        EXPECT_EQ(l.last(), QString::fromUtf8(c.ultima));
        EXPECT_EQ(l[3], (c.ingles ? "        Date: " : "        Fecha: ") + QStringLiteral("14/12/2026"));
        EXPECT_EQ(l[4], (c.ingles ? "        Time: " : "        Hora: ") + QStringLiteral("10:30"));
        EXPECT_TRUE(l[6].isEmpty());
        // The values are the texts the window opens with.
        EXPECT_TRUE(l.contains("\t%/\\Qic = S/uso"));
        EXPECT_TRUE(l.contains("\tBeta (hFE) = 100"));
        EXPECT_TRUE(l.contains("\tfo = 20"));
        EXPECT_TRUE(l.contains("\tEopp = 2.5"));
        EXPECT_TRUE(l.contains("\tEq"));
        EXPECT_TRUE(l.contains("\tCdp = Cdp"));
        for (const QString& x : l) EXPECT_TRUE(x.isEmpty() || x.startsWith("\t") || x.startsWith("        ")) << x.toStdString();
    }
}

TEST_F(Informe18, Rb2RowCarriesTheLabelsOwnEqualsSign) {
    hastaRb1();
    f->Text18->setText("4.7");
    const QStringList l = lineas(form18::informeResultados(datos(), false));
    EXPECT_EQ(l[30 - 1 + 1], "\tRb2(Kohm)= = 4.7 K ");  // row 30, after the empty line
    EXPECT_EQ(l[29 - 1 + 1], QString::fromUtf8("\tRg del Generador (kohms) =  K "));  // Label25, hidden, and Rg empty
    EXPECT_FALSE(lineas(form18::informeResultados(datos(), true)).join("\n").contains("Rb2(Kohm)="));
}

TEST_F(Informe18, ExerciseSheetCarriesTheCurrentObtained) {
    hastaGenerador();
    const QStringList es = lineas(form18::informe(datos(), false));
    EXPECT_TRUE(es.contains("\tQIc (obtenida) = 0.0004A"));
    const QStringList en = lineas(form18::informe(datos(), true));
    EXPECT_TRUE(en.contains("\tQIc (obtained in A)= 0.0004A"));
    // The Rg heading as the activation captioned it (in Spanish here).
    EXPECT_TRUE(en.contains(QString::fromUtf8("\tRg del Generador (kohms) =  K ")));
}

TEST_F(Informe18, IconsWriteIntoTheEditorsOfTheLanguage) {
    // Each new window checks the vertical arrangement; with no Window item
    // checked the icons arrange nothing and check nothing.
    auto* m = shell::MDIForm1::instancia();
    EXPECT_TRUE(m->item("mnuVert")->isChecked());
    prueba::sinOrdenMarcado(m);
    // Results report: always replaces frmEdito1's text.
    auto* e1 = plat::Predeterminada<editores::frmEdito1>::obtener();
    e1->txtEdit->setPlainText("apuntes del alumno");
    clic(f->Image6);
    EXPECT_TRUE(e1->txtEdit->toPlainText().startsWith(QString::fromUtf8("                Elaboración de Informe")));
    // Exercise sheet: into frmEdito2 while it is not in use; in use, only shown.
    clic(f->Image7);
    auto* e2 = editores::EditorInformesActual();
    EXPECT_TRUE(e2->txtEdit->toPlainText().contains("Ejercicio N° 4 "));
    e2->txtEdit->setPlainText("mi informe");
    e2->InformeEnUso = true;
    clic(f->Image7);
    EXPECT_EQ(e2->txtEdit->toPlainText(), "mi informe");
    EXPECT_TRUE(guion->mensajes.empty());
    // English: both go to frmEdito3; the results report overwrites the sheet.
    plat::IdiomaIngles = true;
    clic(f->Image7);
    auto* e3 = plat::Predeterminada<editores::frmEdito3>::obtener();
    EXPECT_TRUE(e3->txtEdit->toPlainText().contains("Exercise N° 4 "));
    clic(f->Image6);
    EXPECT_TRUE(e3->txtEdit->toPlainText().contains("\tAnswer the following questionnaire : "));
    EXPECT_FALSE(e3->txtEdit->toPlainText().contains("Exercise N° 4 "));
    EXPECT_EQ(prueba::ordenMarcado(m), "");
}

} // namespace
