// The 30-line design file.
#include "designers/form17/archivo.h"
#include "designers/form17/textos.h"
#include "platform/ansi.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using C = form17::Control;
using T = disenos::LineaArchivo::Tipo;

namespace {
// The file text of the table, each control giving its value.
template <class F> QString textoArchivo(F valor) {
    // The file lines store controls as plain ints, so the caller's per-control function is adapted
    // here.
    return disenos::textoArchivo(form17::lineasArchivo(), [&](int id) { return valor(static_cast<C>(id)); });
}
C control(const disenos::LineaArchivo& l) { return static_cast<C>(l.control); }
} // namespace

// The file has 30 lines in a fixed order: the boxes first, then the labels.
TEST(Archivo, LayoutOfTheThirtyLines) {
    const auto& l = form17::lineasArchivo();
    ASSERT_EQ(l.size(), 30u);
    const char* nombres[] = {"Text1",   "Text2",   "Text3",   "Text4",   "Text5",   "Text6",   "Text7",   "Text8",
                             "Text9",   "Text10",  "Text11",  "Text12",  "Text13",  "Text14",  "Text15",  "Text16",
                             "Text17",  "Text18",  "Text20",  "Label19", "Label20", "Label21", "Label22", "Label23",
                             "Label24", "Label25", "Label26", "Label28", "Label30", "Label32"};
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(form17::tabla().nombre(control(l[i])), nombres[i]) << i + 1;
        const T esperado = i < 14 ? T::Caja : i < 19 ? T::CajaTardia : T::RotuloVisible;
        EXPECT_EQ(l[i].tipo, esperado) << i + 1;
    }
    // Rb2's and Rb1's labels stand where the step that wrote the text read
    // put it: an accepted value (one line) lowered or lifted, a tag or a
    // proposal with its advice at the label's own place.
    const auto lugar = [](C c, const char* texto) { return form17::tabla().fila(c)->lugar(QString::fromUtf8(texto)); };
    // Only the accepted one-line Rb2 text moves the label, to top 4560. The proposal with its
    // advice and the bare tag give no position.
    EXPECT_EQ(lugar(C::Label21, "      Rb2 = 100 K"), disenos::Lugar{.top = 4560});
    EXPECT_EQ(lugar(C::Label21, "Rb2 =100 Kohm\nColoque un valor comercial."), std::nullopt);
    EXPECT_EQ(lugar(C::Label21, "\n\n                   Rb2"), std::nullopt);
    // An accepted Rb1 goes to top 1320. With the advice added, the label keeps its own place.
    EXPECT_EQ(lugar(C::Label24, "Rb1 = 11.4744 Kohm"), disenos::Lugar{.top = 1320});
    EXPECT_EQ(lugar(C::Label24, "Rb1 = 11.4744 Kohm\nColoque un valor comercial..."), std::nullopt);
}

// Every line gets a distinct value, v1 to v30 in file order. Three are then replaced: a caption
// with an embedded LF, an empty value, and text with non-ASCII letters that must survive ANSI.
TEST(Archivo, WritesEveryValueWithCrLfAndReadsItBack) {
    std::map<C, QString> valores;
    int k = 0;
    for (const auto& l : form17::lineasArchivo()) valores[control(l)] = QString("v%1").arg(++k);
    valores[C::Label21] = QString::fromUtf8("Rb2 =100 Kohm\nColoque un valor comercial.");
    valores[C::Text3] = "";
    valores[C::Label19] = QString::fromUtf8("señal ñ º");
    auto valor = [&](C c) { return valores[c]; };
    const QString texto = textoArchivo(valor);
    // The file holds 30 lines plus one closing blank line, so there are 31 CRLFs. The LF inside
    // the Rb2 caption is not one of them.
    EXPECT_TRUE(texto.endsWith("v30\r\n\r\n"));
    EXPECT_EQ(texto.count("\r\n"), 31);
    EXPECT_TRUE(texto.contains("Rb2 =100 Kohm\nColoque un valor comercial.\r\n")) << "a caption's LF stays inside its line";

    // Through a real file in ANSI.
    QTemporaryDir dir;
    const QString ruta = dir.filePath("seguidor.CCC");
    ASSERT_TRUE(plat::escribirArchivoAnsi(ruta, texto));
    const auto leido = plat::leerArchivoAnsi(ruta);
    ASSERT_TRUE(leido.has_value());
    // The read expects 30 values in file order. It is complete only when all of them are present.
    const auto r = disenos::leerDatos(*leido, 30);
    ASSERT_TRUE(r.completa());
    int i = 0;
    for (const auto& l : form17::lineasArchivo()) EXPECT_EQ(r.valores[i++], valores[control(l)]);
}

TEST(Archivo, CarriageReturnInsideAValueCannotSplitTheLine) {
    auto valor = [](C c) { return c == C::Label19 ? QString("a\rb") : QString("x"); };
    const auto r = disenos::leerDatos(textoArchivo(valor), 30);
    ASSERT_TRUE(r.completa());
    EXPECT_EQ(r.valores[19], "a b");
    EXPECT_EQ(r.valores[29], "x");
}

// A file of 12 lines is marked incomplete and still counts the 12 it read. An empty text is
// incomplete too.
TEST(Archivo, ShortFileIsReportedIncomplete) {
    QString texto;
    for (int i = 1; i <= 12; ++i) texto += QString("%1\r\n").arg(i);
    const auto r = disenos::leerDatos(texto, 30);
    EXPECT_EQ(r.estado, disenos::LecturaArchivo::Estado::Incompleta);
    EXPECT_EQ(r.leidas(), 12);
    EXPECT_FALSE(disenos::leerDatos(QString(), 30).completa());
}
