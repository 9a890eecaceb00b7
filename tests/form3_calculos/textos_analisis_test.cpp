// The analysis panel's texts: the leading blanks that place a sentence in
// the explanation column, and the quoted sentences they begin with.
#include "designers/form3/textos_analisis.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace form3;

namespace {

int blancosAlFrente(const QString& s) {
    int n = 0;
    while (n < s.size() && s[n] == QLatin1Char(' ')) ++n;
    return n;
}

} // namespace

TEST(TextosAnalisis, LeadingBlanksAndFirstSentences) {
    using T = TextoAnalisis;
    struct K {
        T t;
        int es, en;  // leading blanks
        const char* inicioEs;
        const char* inicioEn;
    };
    const K casos[] = {
        {T::MasaSenal, 66, 64, "Al ingresar una señal asumimos", "When entering a sign we assume"},
        {T::MasaBase, 64, 64, "La base del transistor  se encuentra", "The base of the transistor is to Ground"},
        {T::IgualSenal, 68, 68, "El ingresar dos señales", "Entering two signs of same width"},
        {T::ModoComun, 76, 77, "Si ambas señales son iguales  en fase", "If both signs are same in phase"},
        {T::EjemploSMC, 76, 77, "Si ambas señales son iguales  en fase", "If both signs are same in phase"},
        {T::EjemploCMRR, 76, 76, "Supongamos que ingresamos", "We suppose that we enter a sign"},
        {T::InvitaSMC, 140, 160, "Haga click para realizar la medición de ganancia", "Click for test Signal Common"},
    };
    for (const K& k : casos) {
        const disenos::Texto x = texto(k.t);
        EXPECT_EQ(blancosAlFrente(x.es), k.es) << int(k.t);
        EXPECT_EQ(blancosAlFrente(x.en), k.en) << int(k.t);
        EXPECT_TRUE(x.es.mid(k.es).startsWith(QString::fromUtf8(k.inicioEs))) << int(k.t);
        EXPECT_TRUE(x.en.mid(k.en).startsWith(QString::fromUtf8(k.inicioEn))) << int(k.t);
    }
    EXPECT_TRUE(texto(T::InvitaSMC).en.endsWith(QStringLiteral("Mode...") + QString(10, QLatin1Char(' '))));
    EXPECT_TRUE(texto(T::ModoComun).en.endsWith(QStringLiteral("\n\n Measures in the Emitter...")));
    EXPECT_TRUE(texto(T::EjemploSMC).es.endsWith(QString::fromUtf8("\n\n   Vea el instrumento...")));
    // The CMRR example: two empty lines before the last.
    EXPECT_TRUE(texto(T::EjemploCMRR).en.endsWith(QStringLiteral("CMRR = Vg / CMR\n\n\n  Look the instrument...")));
}

// A row pairs the Spanish of one measurement text with the English of
// another; each text keeps its own lines.
TEST(TextosAnalisis, MeasurementTextsByLines) {
    using T = TextoAnalisis;
    const disenos::Texto p = texto(ParTexto{T::T2, T::T1});
    const QStringList es = p.es.split(QLatin1Char('\n'));
    const QStringList en = p.en.split(QLatin1Char('\n'));
    ASSERT_EQ(es.size(), 7);
    ASSERT_EQ(en.size(), 7);
    EXPECT_EQ(es[0], QString());
    EXPECT_EQ(es[4], QStringLiteral("  Ent 1 = 0.1 Volts"));
    EXPECT_EQ(en[5], QStringLiteral(" Out 1 = 10 Volts"));
    EXPECT_EQ(texto(T::T5).es.split(QLatin1Char('\n'))[0], QStringLiteral(" "));
    EXPECT_EQ(texto(T::T7).en.split(QLatin1Char('\n'))[5], QStringLiteral(" Out 1 = 0 V"));
    EXPECT_EQ(texto(T::T8).es.split(QLatin1Char('\n'))[5], QStringLiteral(" Sal 1 = 0 Volts "));
    EXPECT_EQ(texto(T::T14).es.split(QLatin1Char('\n'))[5], QStringLiteral(" Sal 2= 0 Volts"));
    // Text D has its second sentence before the example.
    const QStringList d = texto(T::D).en.split(QLatin1Char('\n'));
    EXPECT_TRUE(d[2].startsWith(QStringLiteral("Also a change of temperature")));
    EXPECT_EQ(d.last(), QStringLiteral(" (Look instrument). "));
}
