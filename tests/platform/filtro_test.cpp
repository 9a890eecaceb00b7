/*
 * Tests the shell module's numeric-key filter: which key codes pass unchanged, which become a
 * decimal point, and which are dropped silently or with a beep. Beeps are counted through the
 * fixture's counter, and locale calls through a recorder. It also checks the pasted-text filter,
 * dialog titles per language flag, and the text-to-boolean conversion.
 */
#include "platform/locale.h"
#include "shell/modulo.h"
#include "support/prueba.h"

using namespace plat;

class FiltroTecla : public prueba::ConGuion {};

TEST_F(FiltroTecla, EveryCodeRange) {
    // Each case gives an input code, the code expected afterwards, and whether one beep is
    // expected. For example, 44 becomes 46, and 45 and 47 are zeroed silently. Other codes from 32
    // to 255 outside 44 to 57 are zeroed with a beep, while codes below 32 or from 256 pass
    // unchanged.
    struct Caso { int codigo; int resultado; bool pita; };
    const Caso casos[] = {
        {-5, -5, false}, {0, 0, false}, {8, 8, false}, {13, 13, false}, {22, 22, false}, {31, 31, false},
        {32, 0, true}, {33, 0, true}, {43, 0, true}, {44, 46, false}, {45, 0, false}, {46, 46, false},
        {47, 0, false}, {48, 48, false}, {57, 57, false}, {58, 0, true}, {69, 0, true}, {101, 0, true},
        {241, 0, true}, {255, 0, true}, {256, 256, false}, {1000, 1000, false},
    };
    for (const auto& c : casos) {
        // Clearing the recorded calls and reading the beep count first lets each case check only
        // its own effects.
        LimpiarLlamadasLocale();
        const int antes = guion->beeps;
        // The filter takes the key by reference and rewrites it, so both the result and k are
        // checked.
        std::int16_t k = static_cast<std::int16_t>(c.codigo);
        const std::int16_t r = shell::FiltroTeclaNumerica(k);
        EXPECT_EQ(r, c.resultado) << c.codigo;
        EXPECT_EQ(k, c.resultado) << c.codigo;
        EXPECT_EQ(guion->beeps - antes, c.pita ? 1 : 0) << c.codigo;
        // Every call puts the decimal point back, whatever the key.
        ASSERT_EQ(LlamadasLocale().size(), 1u) << c.codigo;
        EXPECT_EQ(LlamadasLocale()[0].tipo, LOCALE_SDECIMAL);
        EXPECT_EQ(LlamadasLocale()[0].valor, ".");
    }
}

TEST_F(FiltroTecla, IntOverloadPassesWideCodes) {
    // 70000 does not fit in int16, so this exercises the int overload, which also rewrites its
    // argument.
    int k = 70000;
    EXPECT_EQ(shell::FiltroTeclaNumerica(k), 70000);
    k = 44;
    EXPECT_EQ(shell::FiltroTeclaNumerica(k), 46);
    EXPECT_EQ(k, 46);
}

TEST_F(FiltroTecla, PastedTextPassesTheFilterKeyByKey) {
    struct Caso { const char* texto; const char* queda; int pitidos; };
    const Caso casos[] = {
        {"a1,5x", "1.5", 1}, {"12.5", "12.5", 0}, {"-3/4", "34", 0}, {"1 000,25", "1000.25", 1},
        {"4.7 kΩ", "4.7Ω", 1},  // as typed: a key beyond the ANSI page passes the filter
        {"2\r\n3\t", "23", 0}, {"", "", 0}, {"€ñ", "", 1},
    };
    for (const auto& c : casos) {
        LimpiarLlamadasLocale();
        const int antes = guion->beeps;
        EXPECT_EQ(shell::FiltrarTextoNumerico(QString::fromUtf8(c.texto)), QString::fromUtf8(c.queda)) << c.texto;
        EXPECT_EQ(guion->beeps - antes, c.pitidos) << c.texto;
        // The decimal point is reset once per pasted string, not once per character.
        ASSERT_EQ(LlamadasLocale().size(), 1u) << c.texto;
    }
}

TEST_F(FiltroTecla, DialogTitlesFollowTheLanguage) {
    IdiomaIngles = false;
    EXPECT_EQ(shell::TituloAbrirCircuito(), "Abrir Circuito");
    EXPECT_EQ(shell::TituloGuardarCircuito(), "Guardar Circuito");
    IdiomaIngles = true;
    EXPECT_EQ(shell::TituloAbrirCircuito(), "Open Circuit");
    EXPECT_EQ(shell::TituloGuardarCircuito(), "Save Circuit");
}

TEST(TextoABooleano, OnlyZeroIsFalse) {
    EXPECT_FALSE(shell::TextoABooleano("0"));
    // Only the exact text "0" is false; empty, padded or any other text is true.
    for (const char* t : {"1", "", " 0", "00", "0 ", "-1", "no"}) EXPECT_TRUE(shell::TextoABooleano(t)) << t;
}
