// Field help topics and markers, mouse-over texts, hints in both languages.
#include "designers/form17/calculos.h"
#include "designers/form17/textos.h"
#include "maqueta.h"
#include "platform/dialogos.h"
#include "platform/idioma.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>
#include <map>

// This file's own names, kept from its folder's other files compiled with it.
namespace textos_test {

using C = form17::Control;
using prueba17::Maqueta;

namespace {
// Control name from the table, used in failure messages.
std::string n(C c) { return form17::tabla().nombre(c).toStdString(); }
}

// Each row gives a topic's key, its line count, whether the topic leads to the resistor table, and
// how its text begins. The rows must follow the table's topic order exactly.
TEST(Temas, OrderKeysLineCountsAndResistorTable) {
    struct K {
        C caja;
        const char* clave;
        int lineas;
        bool tabla;
        const char* comienzo;
    };
    const K esperado[] = {
        {C::Text4, "Rg..", 3, false, "En este cuadro UD, asigna el valor de resistencia interna de generador"},
        {C::Text8, "   QIc...", 3, false, "Usted puede càlcular si desea la corriente"},
        {C::Text15, "   Res..", 2, true, "En este cuadro UD, puede asignar un valor normalizado de resistencia de Emisor (Res)"},
        {C::Text9, " RLw..", 4, false, "En este cuadro UD, puede asignar un valor de resistencia de carga (RLw)"},
        {C::Text12, " fo...", 6, false, "En este cuadro UD, asigna un valor de frecuencia a la cuál la señal del generador diminuye un 10 %"},
        {C::Text13, "  mas Eopp....", 11, false, "En este cuadro UD, asigna el valor de tensión  alterna  que deberá manejar la carga (RLw)"},
        {C::Text14, "  Ein(rms)", 12, false, "En este cuadro UD, asigna el valor de tensión  alterna  que deberá manejar la carga (Zin)"},
        {C::Text20, "Es...", 9, false, "En este cuadro UD, asigna el valor de tensión  continua  que tiene disponible en su fuente de alimentación."},
        {C::Text2, "Beta...", 4, false, "En este cuadro UD, asigna el valor de Beta"},
        {C::Text5, "Ec(max)", 3, false, "En este cuadro UD, asigna el valor de tensión màxima que soporta el transistor entre Colector - Emisor"},
        {C::Text6, "Ic(max)", 3, false, "En este cuadro UD, asigna el valor de corriente màxima que soporta el transistor entre Colector - Emisor"},
        {C::Text7, "Si/Ge", 1, false, " En este cuadro UD, asigna el valor de tensión que corresponde al tipo de juntura del transistor, Silicio ó Germanio"},
        {C::Text16, "Rb2", 6, true, "En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de bias, juntamente con Rb1"},
        {C::Text17, "Rb1.", 2, true, "En este cuadro UD, asigna el valor de resistencia que actúa como drenaje de la corriente de bias, juntamente con Rb2"},
    };
    const auto temas = form17::tabla().conTema();
    // The count is asserted first so that esperado[i] below can never be read past its end.
    ASSERT_EQ(temas.size(), std::size(esperado));
    for (size_t i = 0; i < temas.size(); ++i) {
        const auto& t = *form17::tabla().tema(temas[i]);
        const auto& e = esperado[i];
        EXPECT_EQ(temas[i], e.caja) << i;
        EXPECT_EQ(t.clave.es, QString::fromUtf8(e.clave)) << n(e.caja);
        // despues is null for topics that lead nowhere, so it is checked before it is turned into
        // a QString.
        EXPECT_EQ(t.despues != nullptr && QString(t.despues) == "Form14", e.tabla) << n(e.caja);
        const QString texto = t.texto.es;
        // Lines are the pieces between newlines. The endsWith check further down ensures that no
        // empty trailing piece adds to the count.
        EXPECT_EQ(texto.split('\n').size(), e.lineas) << n(e.caja);
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8(e.comienzo))) << n(e.caja);
        EXPECT_FALSE(texto.endsWith('\n')) << n(e.caja);
    }
    // The formulas the topics name are part of their texts.
    auto de = [](C c) { return form17::tabla().tema(c)->texto.es; };
    EXPECT_TRUE(de(C::Text8).contains(" QIc = Eopp / (2 x Rlw)"));
    EXPECT_TRUE(de(C::Text12).contains(QString::fromUtf8("  Cout = 1 / (2 x ¶ x fo x 0.1 x Rlw )")));
    EXPECT_TRUE(de(C::Text13).contains("    Eq(min) = Eopp + 1 Volt "));
    EXPECT_TRUE(de(C::Text14).contains(" Ein(rms) = (Einpp/2 ) x 0.707 "));
    EXPECT_TRUE(de(C::Text14).contains(" Pin(rms) = (Ein(rms)^2) / Zin"));
    EXPECT_TRUE(de(C::Text20).contains(" Es(min) = ERes + EQ + ERL"));
    EXPECT_TRUE(de(C::Text16).contains(" Rb2 = S x Res"));
    EXPECT_TRUE(de(C::Text4).contains(" El valor debe ser asignado en Kohm"));
    // Text10 and Text11 have no topic, which is why the ordered list above does not include them.
    EXPECT_EQ(form17::tabla().tema(C::Text10), nullptr);
    EXPECT_EQ(form17::tabla().tema(C::Text11), nullptr);
}

// temaMarcado returns the first marked box in topic order, not the most recently marked one.
TEST(Temas, TheFirstMarkedBoxInTopicOrderGivesTheTopic) {
    std::map<C, QString> marcas;
    // Marked: the marker reads as the number 1 (the framework's rule).
    auto marcada = [&](C c) {
        const QString t = marcas.count(c) ? marcas[c].trimmed() : QString();
        // A box counts as marked only if its trimmed marker is non-empty and Val reads it as
        // exactly 1, so "1.0" counts and "0" or "" do not.
        return !t.isEmpty() && plat::Val(t) == 1.0;
    };
    auto clave = [&] {
        auto c = form17::tabla().temaMarcado(marcada);
        return c ? form17::tabla().tema(*c)->clave.es : QString("(none)");
    };
    EXPECT_EQ(clave(), "(none)") << "no box marked";
    marcas[C::Text17] = "1";
    marcas[C::Text9] = "1";
    // Text9 comes before Text17 in the topic order, so Text9 wins while both are marked.
    EXPECT_EQ(clave(), " RLw..") << "Text9 comes before Text17";
    marcas[C::Text9] = "0";
    EXPECT_EQ(clave(), "Rb1.");
    marcas[C::Text17] = "";
    EXPECT_EQ(clave(), "(none)") << "an empty marker is not marked";
    marcas[C::Text4] = "1.0";
    EXPECT_EQ(clave(), "Rg..") << "reads as the number 1";
}

// The clearing list holds 19 boxes: every topic box must be in it, and Text1 and Text3 must not
// be.
TEST(Temas, ClearingOrderCoversEveryMarkedBox) {
    const auto orden = form17::tabla().marcasALimpiar();
    EXPECT_EQ(orden.size(), 19u);
    for (C c : form17::tabla().conTema())
        EXPECT_NE(std::find(orden.begin(), orden.end(), c), orden.end()) << n(c);
    EXPECT_EQ(std::find(orden.begin(), orden.end(), C::Text1), orden.end());
    EXPECT_EQ(std::find(orden.begin(), orden.end(), C::Text3), orden.end());
}

TEST(Raton, IconTextsAndLabelVisibility) {
    // IdiomaIngles is global, so the language is set explicitly here and set back to Spanish at
    // the end for the tests that follow.
    plat::IdiomaIngles = false;
    Maqueta m;
    // The calculator icon names itself but leaves the icon label's visibility alone.
    EXPECT_FALSE(form17::sobre(C::Image5, m, "1/2/2024"));
    EXPECT_FALSE(m.visible(C::Label29));
    EXPECT_EQ(m.texto(C::Label29).toStdString(), "Calculadora Velmora");
    // The clone icon shows it and appends the date.
    form17::sobre(C::Image3, m, "1/2/2024");
    EXPECT_TRUE(m.visible(C::Label29));
    EXPECT_EQ(m.texto(C::Label29), "Circuitos Clones\nClick");
    EXPECT_TRUE(m.texto(C::SSPanel2).endsWith("RESTAURAR               1/2/2024"));
    // The traffic light hides the main window's strip; the amber one does not.
    EXPECT_TRUE(form17::sobre(C::Picture3, m, ""));
    EXPECT_FALSE(form17::sobre(C::Picture1, m, ""));
    EXPECT_EQ(m.texto(C::SSPanel2), QString::fromUtf8("Cuando el Semaforo esté en Verde , podrá ver la Hoja de Análisis"));
    // Boxes write the panel and, for some, the note label.
    form17::sobre(C::Text13, m, "");
    // Text13 writes its note into Label19 and its hint into SSPanel2.
    EXPECT_EQ(m.texto(C::Label19), form17::notas::Eopp.espanol());
    EXPECT_EQ(m.texto(C::SSPanel2), form17::tabla().pista(C::Text13)->espanol());
    form17::sobre(C::Image1, m, "");
    EXPECT_EQ(m.texto(C::SSPanel2), QString::fromUtf8("\n Al minimizar haga Click sobre la pantalla para obtener más circuitos"));
    // No text for these.
    for (C c : {C::Text11, C::Text18, C::Text1, C::Text3}) {
        // These four controls have neither a mouse-over text nor a table entry, so moving over
        // them changes nothing.
        EXPECT_EQ(form17::textoRaton(c), nullptr) << n(c);
        EXPECT_FALSE(form17::tabla().sobre(c).has_value()) << n(c);
    }

    plat::IdiomaIngles = true;
    // In English the date is appended after a run of spaces, the same as in the Spanish clone
    // text.
    form17::sobre(C::Image4, m, "d");
    EXPECT_EQ(m.texto(C::SSPanel2), "If you wants to see in ' Cascade ' the  circuits CLONE, make Click in ' Window '                d");
    form17::sobre(C::Text15, m, "");
    EXPECT_TRUE(m.texto(C::SSPanel2).contains("(Zin).You can assign"));
    plat::IdiomaIngles = false;
}

TEST(Pistas, EnteringABoxWritesItsHintInTheCurrentLanguage) {
    for (bool ingles : {false, true}) {
        plat::IdiomaIngles = ingles;
        for (C c : {C::Text12, C::Text5, C::Text6, C::Text7, C::Text2, C::Text4, C::Text9, C::Text13, C::Text14,
                    C::Text8, C::Text10}) {
            Maqueta m;
            // RLw and Eopp are given nonzero values before each box is entered.
            m.v.RLw = 0.5;
            m.v.Eopp = 1;
            form17::entrar(c, m.v, m);
            const auto p = form17::tabla().pista(c);
            ASSERT_TRUE(p.has_value()) << n(c);
            // The panel must show the table's hint in whichever language is current when the box
            // is entered.
            EXPECT_EQ(m.texto(C::SSPanel2), ingles ? p->ingles() : p->espanol()) << n(c);
        }
    }
    plat::IdiomaIngles = false;
    // These two hints span exactly two lines each.
    EXPECT_EQ(form17::tabla().pista(C::Text4)->espanol().count('\n'), 1);
    EXPECT_EQ(form17::tabla().pista(C::Text8)->ingles().count('\n'), 1);
}

TEST(Mensajes, TextsTitlesAndStyles) {
    namespace m = form17::mensajes;
    struct K {
        const form17::Mensaje* msg;
        const char* tituloEs;
        const char* tituloEn;
        int estilo;
    };
    const K casos[] = {
        {&m::CifraVacia, "Error", "Error", 48},
        {&m::EoppSuperaEcMax, "Criterio de diseño...", "Design approach...", 16},
        {&m::IcMaxSuperada, "Es conveniente elegir otro transistor...", "..it is convenient to choose another transistor.", 48},
        {&m::EcMaxSuperadaRes, "Cambie el transistor...", "Change the transistor...", 48},
        {&m::PreguntaMenor3V, "    Tensión COLECTOR - EMISOR es menor a 3 Volts...", "    Voltage COLLECTOR - EMITTER is smaller to 3 Volts...", 36},
        {&m::EcMaxSuperadaFuente, "Cambie el transistor...", "Change the transistor...", 48},
        {&m::FuenteInsuficiente, "    Tensión COLECTOR - EMISOR es menor a 1 Volts...", "    Voltage COLLECTOR - EMITTER more small to 1 Volt...", 48},
        {&m::AjusteRb1, "Ajuste valor de Rb1", "Adjust Preset Rb1...", 48},
    };
    for (const K& k : casos) {
        EXPECT_EQ(k.msg->titulo.espanol(), QString::fromUtf8(k.tituloEs));
        EXPECT_EQ(k.msg->titulo.ingles(), QString::fromUtf8(k.tituloEn));
        EXPECT_EQ(k.msg->estilo, k.estilo) << k.tituloEs;
        EXPECT_FALSE(k.msg->texto.espanol().isEmpty());
        EXPECT_FALSE(k.msg->texto.ingles().isEmpty());
    }
    // The English text is checked character for character, exactly as the window shows it.
    EXPECT_EQ(m::FuenteInsuficiente.texto.ingles(), "Not enugth source");
}

TEST(Rotulos, WindowCaptionsAndFilter) {
    EXPECT_EQ(form17::rotulos::TituloVentana.espanol(), QString::fromUtf8("  Colector Común"));
    EXPECT_EQ(form17::rotulos::TituloVentana.ingles(), "  Common Collector");
    // The filter has a description, then "|", then the file pattern, and the extension differs
    // between languages.
    EXPECT_EQ(form17::rotulos::Filtro.espanol(), QString::fromUtf8("Colector Común (*.CCC)|*.CCC"));
    EXPECT_EQ(form17::rotulos::Filtro.ingles(), "Common Collector(*.COC)|*.COC");
    EXPECT_STREQ(form17::rotulos::ArchivoGuia, "Coleco.Lab");
    // Every control of the window has its row, found by its name.
    for (int i = 0; i < form17::kControles; ++i) {
        const auto c = static_cast<C>(i);
        EXPECT_EQ(form17::tabla().porNombre(form17::tabla().nombre(c)), c);
    }
}

} // namespace textos_test
