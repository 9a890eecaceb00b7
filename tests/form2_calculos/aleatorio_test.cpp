// Many thousands of random inputs, including 0, negative, huge, tiny and
// empty texts, through every step: no text may show "inf", "nan" or "1.#",
// and every number a step hands back is finite.
#include "designers/form2/calculos.h"
#include "designers/form2/informe.h"
#include "platform/idioma.h"
#include "platform/numeros.h"
#include "support/aleatorio.h"
#include "support/azar.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace form2;

namespace {

// The formulas' random numbers, around this designer's values, and the
// texts a box may hold: now and then an odd one, else a number as the
// program writes it.
class Azar : public prueba::AzarFormulas {
public:
    // The special values mix both signed zeros, the largest finite double, the smallest subnormal
    // and numbers far past any sane design with ordinary ones near this designer's values, so each
    // formula meets overflow, underflow and division by zero as well as typical inputs; the four
    // trailing numbers are passed to AzarFormulas as they stand.
    explicit Azar(unsigned semilla)
        : AzarFormulas(semilla, {{0, -0.0, 1, -1, 1e-300, -1e-300, 1e300, -1e300, 1.7976931348623157e308,
                                  -1.7976931348623157e308, 4.9e-324, 0.5, 20, 25, 1000, 1e15, 9.2e14, -5, 2, 10,
                                  60, 100, 200},
                                 -10, 10, 1, 1000}) {}

    // 1E999 and -1E999 lie beyond the range of a double, 1E-999 lies below its smallest subnormal
    // and the long run of nines lies beyond any integer type, so a step that parses these texts
    // meets overflow and underflow; the empty, blank and malformed texts cover input that is not a
    // number at all.
    QString texto() {
        static const char* const raros[] = {"", ".", "-", "1.2.3", "abc", "1E999", "-1E999", "1E-999",
                                            "  - Es = 20 V", "0", "00000", "9999999999999999999999999",
                                            "1e308", "4.9E-324", " "};
        return AzarFormulas::texto(raros, 3);
    }

    // Each of the four picture flags comes from its own coin toss, so over the 12000 rounds all
    // sixteen combinations of load and circuit choices reach SalirText11, SalirText18 and
    // EnterText19.
    Variante variante() {
        Variante v;
        v.picture1 = moneda();
        v.picture6 = moneda();
        v.picture10 = moneda();
        v.picture11 = moneda();
        return v;
    }
};

// The detector itself is pinned by TheCheckSeesGarbage below, so every check in the big loop
// relies on what that test shows.
bool esBasura(const QString& t) { return prueba::EntradaAleatoria::numeroRoto(t); }
void limpio(const QString& t, const char* donde) { EXPECT_FALSE(esBasura(t)) << donde << ": " << t.toStdString(); }
// A field the step left unset is skipped rather than failed, since an empty optional means the
// step writes nothing there.
void limpio(const std::optional<QString>& t, const char* donde) {
    if (t) limpio(*t, donde);
}
// std::isfinite rejects both infinities and NaN, so a single check covers every broken number a
// step can hand back.
void finito(double v, const char* donde) { EXPECT_TRUE(std::isfinite(v)) << donde << ": " << v; }

} // namespace

// The broken forms are found at any place in the text and in any letter case, yet the words that
// merely contain "inf" and the finite 1E+308 are not flagged, so a caption or a huge but valid
// value gives no false failure.
TEST(Aleatorio, TheCheckSeesGarbage) {
    for (const char* malo : {"inf", "-inf ohms", "Rlac = nan K", "1.#INF", "-1.#IND", "NaN"})
        EXPECT_TRUE(esBasura(QString::fromUtf8(malo))) << malo;
    for (const char* bueno : {"influence", "1.0667 mA", "Infinito", "1E+308", "financiar"})
        EXPECT_FALSE(esBasura(QString::fromUtf8(bueno))) << bueno;
}

TEST(Aleatorio, NoStepShowsInfNanOrGarbage) {
    // A fixed seed makes the 12000 rounds repeat exactly, so any failure can be reproduced by
    // running the test again.
    Azar a(20240611u);
    for (int i = 0; i < 12000; ++i) {
        // The language is tossed each round so both languages' captions pass through the same
        // checks; the shared flag is put back after the loop.
        plat::IdiomaIngles = a.moneda();
        const Variante v = a.variante();

        // Every box from 1 to 21 is tried, and a clamp is checked only where the box has a limit
        // on leaving or on Enter.
        for (int c = 1; c <= 21; ++c) {
            const Caja caja = static_cast<Caja>(c);
            const QString t = a.texto();
            if (auto l = LimiteAlSalir(caja)) limpio(Acotar(*l, t).texto, "leave clamp");
            if (auto l = LimiteAlEnter(caja)) limpio(Acotar(*l, t).texto, "Enter clamp");
        }
        limpio(TextoTemperaturaAmbiente(a.numero()), "temperature");

        const SalidaText4 t4 = SalirText4(a.texto(), a.numero(), a.numero());
        limpio(t4.text4, "Text4");
        limpio(t4.voltaje, "Voltaje");
        if (t4.eres) finito(*t4.eres, "ERes");

        // A step that rejects its input returns nothing and is skipped; its texts and numbers are
        // checked only when it produces a result.
        if (auto r = EnterText8(a.texto(), a.numero(), a.numero(), a.numero())) {
            for (const QString& s : {r->text8, r->res_, r->statu17, r->text15}) limpio(s, "Text8 Enter");
            finito(r->res, "Res");
        }
        if (auto r = EscText8(a.numero(), a.numero(), a.numero()))
            for (const QString& s : {r->res_, r->statu17, r->text15}) limpio(s, "Text8 Esc");
        if (auto r = SalirText8(a.texto(), a.numero(), a.numero(), a.numero())) {
            limpio(r->text8, "Text8 leave");
            limpio(r->text15, "Text8 leave");
        }
        if (auto r = EnterText21(a.texto(), a.numero()))
            for (const QString& s : {r->text21, r->res_, r->statu17, r->text15}) limpio(s, "Text21");
        limpio(SalirText21(a.texto(), a.numero()), "Text21 leave");

        if (auto r = EnterText15Base(a.texto(), a.numero(), a.numero(), a.numero(), a.numero(), a.numero(),
                                     a.numero())) {
            for (const QString& s : {r->text15, r->text8, r->vres}) limpio(s, "Text15");
            limpio(r->res_, "Text15 res");
            finito(r->qicMA, "QIc");
        }
        if (auto r = EnterText15Emisor(a.texto(), a.numero())) {
            limpio(r->text15, "Text15 emitter");
            limpio(r->text8, "Text15 emitter");
        }
        const SalidaText9 t9 = SalirText9(a.texto());
        limpio(t9.statu35, "statu35");
        finito(t9.cargaRLw, "CargaRLw");

        if (auto r = SalirText11(a.texto(), v, a.numero(), a.numero(), a.numero(), a.numero())) {
            for (const QString& s : {r->text11, r->statu18, r->statu19, r->text17}) limpio(s, "Text11");
            finito(r->rlac, "Rlac");
            finito(r->rl, "RL");
        }
        if (auto r = EnterText17(a.texto(), a.numero(), a.numero())) {
            limpio(r->text17, "Text17");
            limpio(r->er, "ER");
            finito(r->erl, "ERL");
        }
        if (auto r = FocoText12(a.numero(), a.numero(), a.texto(), a.numero(), a.moneda()))
            for (const QString& s : {r->statu18, r->res_, r->text11}) limpio(s, "Text12 focus");
        if (auto r = EnterText13(a.texto(), a.numero(), a.numero(), a.numero()))
            for (const QString& s : {r->text13, r->text14}) limpio(s, "Text13");
        if (auto r = EnterText14(a.texto(), a.numero(), a.numero()))
            for (const QString& s : {r->text14, r->text13}) limpio(s, "Text14");

        limpio(PropuestaFuente(a.numero(), a.numero(), a.numero()), "proposal");
        if (auto r = EnterText16Base(a.texto(), a.numero(), a.numero(), a.numero(), a.numero()))
            for (const QString& s : {r->text16, r->statu25}) limpio(s, "Text16");
        if (auto r = EnterText16Emisor(a.texto(), a.numero(), a.numero(), a.numero())) limpio(r->statu25, "Text16 em");
        if (auto r = EscText16Base(a.numero(), a.numero(), a.numero())) limpio(r->statu25, "Text16 Esc");
        limpio(SalirText16(a.numero(), a.numero()), "statu22");

        // The divider's numbers are each drawn at random, but its picture flags come from this
        // round's variante, so the divider sees the same load and circuit choice as the Text11 and
        // Text19 steps.
        DatosDivisor d;
        d.text18 = a.texto();
        d.res = a.numero();
        d.qic = a.numero();
        d.beta = a.numero();
        d.vbe = a.numero();
        d.es = a.numero();
        d.fo = a.numero();
        d.rlwK = a.numero();
        d.picture1 = v.picture1;
        d.picture10 = v.picture10;
        if (auto r = SalirText18(d)) {
            for (const QString& s : {r->text18, r->statu23, r->statu24, r->statu71, r->statu32, r->statu33,
                                     r->statu62, r->text19})
                limpio(s, "Text18");
            limpio(r->statu30, "statu30");
            limpio(r->statu31, "statu31");
            limpio(r->statu61, "statu61");
            for (double x : {r->rb1, r->zin, r->zc1, r->zc12, r->cin, r->cout, r->c12, r->cbp1}) finito(x, "divider");
        }

        if (auto r = FocoText19(a.numero(), a.numero())) limpio(r->text10, "Text19 focus");
        DatosPreset p;
        p.text19 = a.texto();
        p.rb2 = a.numero();
        p.res = a.numero();
        p.qic = a.numero();
        p.beta = a.numero();
        p.es = a.numero();
        p.rlK = a.numero();
        p.fo = a.numero();
        p.rlwK = a.numero();
        if (auto r = EnterText19(p, v)) {
            limpio(r->text19, "Text19 Enter");
            limpio(r->text20, "Text20");
            limpio(r->statu31, "Text19 statu31");
            limpio(r->statu32, "Text19 statu32");
            limpio(r->statu33, "Text19 statu33");
        }
        if (auto r = ComprobarPreset(p)) {
            limpio(r->label24, "Label24");
            finito(r->ic, "Ic");
        }
        limpio(TextoLabel24(a.numero()), "Label24");
        limpio(TextoEbias(a.numero(), a.numero()), "Ebias");
        limpio(TextoCbp2(a.numero(), a.numero()), "Cbp2");

        // The report is the costliest step, so it is built only every 20th round, 600 times in
        // all, each time with its own random language and flags.
        if (i % 20 == 0) {
            DatosInforme inf;
            inf.ingles = a.moneda();
            inf.image2 = a.moneda();
            inf.text21Visible = a.moneda();
            inf.text8 = a.texto();
            inf.corrienteObtenida = a.numero();
            limpio(Informe(inf), "sheet");
        }
    }
    // The language flag is shared by the whole process, so it is set back to false for the tests
    // that run after this one.
    plat::IdiomaIngles = false;
}
