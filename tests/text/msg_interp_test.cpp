// The message interpreter on compiled message source: guards and their fall-through, selects,
// calls, jumps and returns, parameters of every kind, conditions and arithmetic, kana widening and
// the codes passed on to the text drawer.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "text/msg_source_fixture.h"

namespace msg_interp_test {

using msg_test::Sjis;

// Messages 1 and 2 made with number 0 set to nValue.
struct STwoMessages {
    int32_t nValue;
    const char* pszOne;
    const char* pszTwo;
};

class MsgInterp : public msg_test::MsgSourceFixture {
protected:
    template <size_t N>
    void ExpectBoth(const STwoMessages (&cases)[N])
    {
        for (const STwoMessages& c : cases) {
            SCOPED_TRACE(c.nValue);
            m_Params.numbers[0] = c.nValue;
            EXPECT_EQ(Make(1), c.pszOne);
            EXPECT_EQ(Make(2), c.pszTwo);
        }
    }
};

// The first guard that holds is shown; with none, the else; a message whose guards all fail shows
// nothing and never runs on into the message after it.
TEST_F(MsgInterp, GuardsChooseTheFirstAlternativeThatHolds)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1\n"
                                 "  when num0 > 10: big {num0}\n"
                                 "  when num0 = 3 | num0 = 4: three or four\n"
                                 "  else: other\n"
                                 "message 2\n"
                                 "  when num0 = 1: one\n"
                                 "  when num0 = 2: two\n"
                                 "message 3: NEXT\n"));
    const STwoMessages cases[] = {{11, "big 11", ""}, {10, "other", ""}, {3, "three or four", ""}, {4, "three or four", ""},
                                  {1, "other", "one"},  {2, "other", "two"},  {-5, "other", ""}};
    ExpectBoth(cases);
}

// A select shows case n for n within its cases and the default for any other value.
TEST_F(MsgInterp, SelectShowsItsCaseOrTheDefault)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1\n"
                                 "  when num1 = 1: guarded\n"
                                 "  select num0 - 1: <\n"
                                 "    case: zero>\n"
                                 "    case: one>\n"
                                 "    case: two>\n"
                                 "    default: default>\n"
                                 "message 2\n"
                                 "  select num0: \n"
                                 "    case: only\n"
                                 "message 3: NEXT\n"));
    const STwoMessages cases[] = {{1, "<zero>", ""},      {2, "<one>", ""},          {3, "<two>", ""},
                                  {4, "<default>", ""}, {0, "<default>", "only"}, {INT_MIN, "<default>", ""},
                                  {INT_MAX, "<default>", ""}};
    ExpectBoth(cases);
    m_Params.numbers = {1, 1};
    EXPECT_EQ(Make(1), "guarded");
}

// A call shows the other message and comes back (across files too); a jump does not come back.
TEST_F(MsgInterp, CallsReturnAndJumpsDoNot)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1: [{call 2}|{call 5001}]\n"
                                 "message 2\n"
                                 "  when num0 = 1: two-a{call 3}\n"
                                 "  else: two-b\n"
                                 "message 3: three\n"
                                 "message 4: before {jump 3} never\n"
                                 "section 1\n"
                                 "message 5001: far {call 3}!\n"));
    m_Params.numbers[0] = 1;
    EXPECT_EQ(Make(1), "[two-athree|far three!]");
    m_Params.numbers[0] = 0;
    EXPECT_EQ(Make(1), "[two-b|far three!]");
    EXPECT_EQ(Make(4), "before three");
    EXPECT_EQ(m_pManager->dwStackDepth(), 0u);
}

// Parameters of every object kind go to the source with their slot and column; missing objects give
// 0 and read nothing more; numbers are written unsigned.
TEST_F(MsgInterp, ParametersOfEveryKind)
{
    const char* const kinds[] = {"officer", "force", "district", "city", "army", "unit", "plan",
                                 "tech", "item", "fforce", "fdistrict", "farmy", "citytech"};
    std::string source = "section 0\n";
    for (uint32_t k = 0; k < MSG_OBJ_KIND_COUNT; ++k) {
        source += "message " + std::to_string(k) + ": {" + kinds[k] + "1.#1}|{" +
                  kinds[k] + "2.#" + std::to_string(uiMsgObjectColumnCount(static_cast<EMsgObjectKind>(k)) - 1) + "}\n";
    }
    source += "message 20: {officer0.skill(num0 * 2)}/{officer0.skill(200)}\n"
              "message 21: {num3} {num4} [{text2}] {force0.name}\n"
              "message 22: {officer0.name}{num0}\n";
    ASSERT_NO_FATAL_FAILURE(Load(source));
    for (uint32_t k = 0; k < MSG_OBJ_KIND_COUNT; ++k) {
        SCOPED_TRACE(kinds[k]);
        m_Params.present[k][1] = true;
        m_Params.present[k][2] = true;
        const uint32_t last = uiMsgObjectColumnCount(static_cast<EMsgObjectKind>(k)) - 1;
        EXPECT_EQ(Make(k), "K" + std::to_string(k) + "S1C1|K" + std::to_string(k) + "S2C" +
                               std::to_string(last));
    }
    m_Params.present[MSG_OBJ_PERSON][0] = true;
    m_Params.numbers[0] = 3;
    EXPECT_EQ(Make(20), "K0S0C122/0");  // column 116 + 6; 316 is past the officer's columns
    m_Params.numbers = {0, 0, 0, 1234, -5};
    m_Params.texts[2] = "given text";
    EXPECT_EQ(Make(21), "1234 4294967291 [given text] 02");  // no force: 0, and its column byte stays text
    m_Params.present[MSG_OBJ_PERSON][0] = false;
    m_Params.numbers[0] = 7;
    EXPECT_EQ(Make(22), "027");  // "0" for the officer, then its column byte '2' as text, then 7
}

// A manager without a parameter source has no parameters: no objects, numbers 0 and tests 0, and
// each parameter's operands are still read past.
TEST_F(MsgInterp, WithoutASourceThereAreNoParameters)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\nmessage 1: {city4.name}{num2}{check6(officer0, officer3)}[{text1}]\n"));
    m_Params.present[MSG_OBJ_CITY][4] = true;
    m_Params.numbers[2] = 7;
    m_Params.texts[1] = "given";
    m_Params.checkResults[6] = 1;
    EXPECT_EQ(Make(1), "K3S4C0" "7" "1" "[given]");
    m_pManager->SetParamSource(nullptr);
    m_Params.checks.clear();
    m_Params.uiPresenceQuestions = 0;
    EXPECT_EQ(Make(1), "0" "2" "0" "0" "[0]");  // no city: 0, and its column byte stays in the text
    EXPECT_EQ(m_Params.uiPresenceQuestions, 0u);
    EXPECT_TRUE(m_Params.checks.empty());
}

// Tests receive their operands in the form each takes.
TEST_F(MsgInterp, TestsReadTheirOperands)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1: {check6(officer2, officer7)}{check21(force1, force8)}{check32(officer5)}"
                                 "{check43(city6)}{check48(item3)}{check0(num0 + 5)}{check2}\n"));
    m_Params.numbers[0] = 10;
    m_Params.checkResults[2] = -200;
    EXPECT_EQ(Make(1), "000000" "4294967096");
    ASSERT_EQ(m_Params.checks.size(), 7u);
    struct SExpected {
        uint32_t n;
        int32_t nValue;
        uint32_t a;
        uint32_t b;
    };
    const SExpected expected[] = {{6, 0, 2, 7}, {21, 0, 1, 8}, {32, 0, 5, 0}, {43, 0, 6, 0},
                                  {48, 0, 3, 0}, {0, 15, 0, 0}, {2, 0, 0, 0}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_Params.checks[i].first, expected[i].n);
        EXPECT_EQ(m_Params.checks[i].second.nValue, expected[i].nValue);
        EXPECT_EQ(m_Params.checks[i].second.uiSlotA, expected[i].a);
        EXPECT_EQ(m_Params.checks[i].second.uiSlotB, expected[i].b);
    }
}

// Expressions run left to right in wrapping 32-bit arithmetic; division and remainder by 0 leave
// the value, by -1 they never trap.
TEST_F(MsgInterp, ArithmeticWrapsAsThirtyTwoBits)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1: {check0(num0 + num1)}{check0(num0 - num1)}{check0(num0 * num1)}"
                                 "{check0(num0 / num1)}{check0(num0 % num1)}{check0(2 + 3 * 4 - 6 / 7)}\n"));
    struct SCase {
        int32_t a;
        int32_t b;
        int32_t sum, difference, product, quotient, remainder;
    };
    const SCase cases[] = {
        {7, 2, 9, 5, 14, 3, 1},
        {-7, 2, -5, -9, -14, -3, -1},
        {INT_MAX, 1, INT_MIN, INT_MAX - 1, INT_MAX, INT_MAX, 0},
        {INT_MIN, -1, INT_MAX, INT_MIN + 1, INT_MIN, INT_MIN, 0},
        {INT_MIN, 1, INT_MIN + 1, INT_MAX, INT_MIN, INT_MIN, 0},
        {9, 0, 9, 9, 0, 9, 9},
        {65536, 65536, 131072, 0, 0, 1, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
        m_Params.checks.clear();
        m_Params.numbers = {c.a, c.b};
        Make(1);
        ASSERT_EQ(m_Params.checks.size(), 6u);
        EXPECT_EQ(m_Params.checks[0].second.nValue, c.sum);
        EXPECT_EQ(m_Params.checks[1].second.nValue, c.difference);
        EXPECT_EQ(m_Params.checks[2].second.nValue, c.product);
        EXPECT_EQ(m_Params.checks[3].second.nValue, c.quotient);
        EXPECT_EQ(m_Params.checks[4].second.nValue, c.remainder);
        EXPECT_EQ(m_Params.checks[5].second.nValue, 2);  // ((2 + 3) * 4 - 6) / 7
    }
}

// Comparisons and joins; the side a join does not need is read without asking for objects.
TEST_F(MsgInterp, ConditionsJoinLeftToRightAndSkipUnneededSides)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1\n"
                                 "  when num0 != 1 & officer0.age >= 30 | num1 <= 0: A\n"
                                 "  when num0 < num1 & num1 > 3 & officer1.name = 1001: B\n"
                                 "  else: C\n"
                                 "message 2\n"
                                 "  when num0 = 5: 5{num0}6\n"));
    struct SCase {
        int32_t a;
        int32_t b;
        bool bOfficer;
        const char* psz;
    };
    const SCase cases[] = {
        {2, 5, true, "A"},    // 65 >= 30
        {1, 5, true, "B"},    // the officer column is skipped, then num0 < num1 & 5 > 3 & 1000 = 1001 fails: C
        {1, 0, false, "A"},   // num1 <= 0
        {0, 5, false, "C"},
    };
    m_Params.present[MSG_OBJ_PERSON][1] = true;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.psz);
        m_Params.present[MSG_OBJ_PERSON][0] = c.bOfficer;
        m_Params.numbers = {c.a, c.b};
        const std::string made = Make(1);
        if (std::string(c.psz) == "B") {
            EXPECT_EQ(made, "C");
        } else {
            EXPECT_EQ(made, c.psz);
        }
    }
    // A literal that ends a condition is kept apart from digits of the text.
    m_Params.numbers = {5};
    EXPECT_EQ(Make(2), "556");
    m_Params.present[MSG_OBJ_PERSON][0] = false;
    m_Params.numbers = {1, 5};
    m_Params.uiPresenceQuestions = 0;
    Make(1);
    EXPECT_EQ(m_Params.uiPresenceQuestions, 1u);  // only officer1 in the second guard is asked for
}

// Kana come out in their full-width forms whatever form the compiler packed them in, and a control
// byte ends the katakana mode.
TEST_F(MsgInterp, KanaAreWidenedBackToTheirSource)
{
    const char* const texts[] = {
        "ひらがなとカタカナ、がぎぐげご ぱぴぷぺぽ",
        "ヴァイオリン ヴ ガンダーラ ーあー",
        "アイウ{num0}あいう",
        "ｱｲｳｴｵ ｶﾞｷﾞ ﾊﾟﾋﾟ ｰ ｡｢｣､･ あ",
        "カタカナ\\nかたかな",
        "漢字とカナ混じりテキスト、ＡＢＣ１２３",
    };
    std::string source = "section 0\n";
    for (size_t i = 0; i < std::size(texts); ++i) {
        source += "message " + std::to_string(i) + ": " + texts[i] + "\n";
    }
    ASSERT_NO_FATAL_FAILURE(Load(source));
    m_Params.numbers[0] = 9;
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        std::string expected = texts[i];
        const size_t param = expected.find("{num0}");
        if (param != std::string::npos) {
            expected.replace(param, 6, "9");
        }
        const size_t newline = expected.find("\\n");
        if (newline != std::string::npos) {
            expected.replace(newline, 2, "\n");
        }
        EXPECT_EQ(Make(static_cast<uint32_t>(i)), Sjis(expected));
    }
    // Packed kana take fewer bytes than their Shift-JIS form (entry 0 and its end mark).
    const uint8_t* table = m_Images[0].data() + kMessageFileHeaderSize;
    EXPECT_LT(uiReadBe32(table + kMessageOffsetSize) - uiReadBe32(table), Sjis(texts[0]).size());
}

// Colour, font, button-picture and link codes are written for the text drawer.
TEST_F(MsgInterp, DrawingCodesPassThrough)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1: a{color 12}b{/color}c{half}d{/half}{key 875F}{key 8774}{link 123}e{/link}\n"));
    EXPECT_EQ(Make(1), std::string("a\x1b[12xb\x1b[0xc\x1b[hd\x1b[z\x87\x5f\x87\x74\x1c[\x1cI00000123" "e\x1c]"));
}

}  // namespace msg_interp_test
