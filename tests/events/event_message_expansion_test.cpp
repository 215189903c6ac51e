// The expansion of event texts over the small realm: each escape kind, numbers in their forms, script
// strings, whole messages with their arguments and voices, full-width widening, the operand reader,
// and the cut at the buffer's end on a whole character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "event_realm_fixture.h"
#include "gamedata/stand_in_journal.h"

namespace {

using event_test::EventRealmTest;

// Officer 12's names as the fixture writes them: family, given, and both.
const std::string kFamily = "\x92\xa3";
const std::string kGiven = "\x8e\x9c";
// Globals in one source file are initialised from top to bottom, so this must stay below the two
// names it joins.
const std::string kFull = kFamily + kGiven;

class EventMessageExpansion : public EventRealmTest {
protected:
    // The base set-up runs first, so the names written here replace whatever it left in those
    // records. The voice number starts at -1, so a number found later must come from an expansion.
    void SetUp() override {
        EventRealmTest::SetUp();
        SetText(g_GameData.cGetCityElement()->pGetRecord(kCity)->pbyGet<SCitySaveData::kName>(), "\x8d\x91");
        SetText(g_GameData.cGetItemElement()->pGetRecord(5)->pbyGet<SItemSaveData::kName>(), "\x8c\x95");
        SetText(g_GameData.cGetKingdomElement()->pGetRecord(4)->pbyGet<SKingdomSaveData::kName>(), "\x8d\x91\x89\xa4");
        SetText(g_GameData.cGetRankElement()->pGetRecord(3)->pbyGet<SRankSaveData::kName>(), "\x8f\xab");
        Event()->SetVoiceNumber(-1);
    }
    // Copies the terminator as well, so the field needs room for the text plus one byte.
    static void SetText(uint8_t* field, const char* text) { std::memcpy(field, text, std::strlen(text) + 1); }

    // The text is copied into a string before the message is destroyed. A null result becomes
    // "<null>", since a std::string cannot be built from a null pointer, and the failure then
    // shows up in the comparison.
    static std::string Expand(const char* text, int32_t speaker = -1, int32_t listener = -1) {
        char* out = Event()->NewExtractMessage(text, static_cast<EPerson>(speaker), static_cast<EPerson>(listener));
        std::string result = out != nullptr ? out : "<null>";
        Event()->DestroyMessage(out);
        return result;
    }
};

TEST_F(EventMessageExpansion, EachEscapeInsertsItsNameNumberOrString) {
    Event()->SetString(static_cast<EEventScriptString>(0), "s0");
    Event()->SetString(static_cast<EEventScriptString>(2), "\x82\xa0");
    Event()->SetVariable(static_cast<EEventScriptVariable>(EV_VAR_PERSON_BANK), kSovereign);
    // nVariable38 is stored in the number variable before the case is expanded. The operand 026 is
    // hexadecimal for 38, so \+026 reads it back.
    struct SCase {
        const char* pszName;
        int32_t nVariable38;
        const char* pszText;
        std::string strExpected;
    };
    // For \# the operand holds a form in steps of 0x800 above the officer's number: 0x080C is
    // 0x800 + 12, form 1 of officer 12, and 0x180C would be form 3, which inserts nothing. 0x05DC
    // is below 0x800, so it is the full name form with number 1500, taken from the bank variable.
    // Inserted strings are not widened: "s0" stays single-byte, while letters typed in the text
    // become double-byte.
    const SCase cases[] = {
        {"letters widened", 0, "abc", "\x82\x81\x82\x82\x82\x83"},
        {"digits stay", 0, "123", "123"},
        {"punctuation widened", 0, "A!", "\x82\x60\x81\x49"},
        {"double-byte copied", 0, "\x93\xfa", "\x93\xfa"},
        {"full name by code", 0, "\\x00C", kFull},
        {"full name form", 0, "\\#000C", kFull},
        {"given name form", 0, "\\#080C", kGiven},
        {"family name form", 0, "\\#100C", kFamily},
        {"no such form", 0, "\\#180C", ""},
        {"officer from the bank", 0, "\\#05DC", kFull},
        {"no such officer", 0, "\\x3E7", ""},
        {"city", 0, "\\F003", "\x8d\x91"},
        {"no such city", 0, "\\F07F", ""},
        {"force by its sovereign", 0, "\\U002", kFull},
        {"district by its ruler", 0, "\\M001", kFull},
        {"item", 0, "\\g005", "\x8c\x95"},
        {"kingdom", 0, "\\l004", "\x8d\x91\x89\xa4"},
        {"rank", 0, "\\{003", "\x8f\xab"},
        {"script string", 0, "\\$002", "\x82\xa0"},
        {"script string, second form", 0, "\\1002", "\x82\xa0"},
        {"no string 10", 0, "\\$00A", ""},
        {"operand cut by the end", 0, "\\$00", "s0"},
        {"small number full-width", 7, "\\+026", "\x82\x56"},
        {"large number half-width", 12, "\\+026", "12"},
        {"nothing escape takes three", 0, "\\&123ab", "\x82\x81\x82\x82"},
        {"table escape without meaning", 0, "\\A123a", "\x82\x81"},
        {"backslash pair takes three", 0, "\\\\12ab", "\x82\x82"},
        {"lower letters are escapes too", 0, "\\z12ab", "\x82\x82"},
        {"not an escape", 0, "\\(", "\x81\x69"},
    };
    for (const SCase& c : cases) {
        Event()->SetVariable(static_cast<EEventScriptVariable>(EV_VAR_NUMBER_BANK), c.nVariable38);
        EXPECT_EQ(Expand(c.pszText), c.strExpected) << c.pszName;
    }
    // A negative number takes the full-width conversion too, which writes its unsigned value.
    Event()->SetVariable(static_cast<EEventScriptVariable>(EV_VAR_NUMBER_BANK), -3);
    // -3 read as unsigned is 4294967293, written as ten digits of two bytes each.
    EXPECT_EQ(Expand("\\+026"), "\x82\x53\x82\x51\x82\x58\x82\x53\x82\x58\x82\x55\x82\x56\x82\x51\x82\x58\x82\x52");
}

// The reader moves the caller's pointer, so both the value and the distance moved are checked.
// Letters go on past F up to Z = 35 and are added, not masked: "1aZ" gives (1 * 16 + 10) * 16 + 35
// = 451. A character that is no digit, such as '-', counts as 0 but is still consumed, and the end
// of the text stops the reading early.
TEST_F(EventMessageExpansion, OperandsAndEscapeCharacters) {
    struct SCase {
        const char* pszText;
        int32_t nWidth;
        uint32_t uiValue;
        uint32_t uiConsumed;
    };
    const SCase cases[] = {
        {"1aZ", 3, 0x100 + 0xA0 + 35, 3}, {"7", 3, 7, 1}, {"", 4, 0, 0}, {"-1x", 3, 0x10 + 33, 3}, {"00FFz", 4, 0xFF, 4},
    };
    for (const SCase& c : cases) {
        const char* p = c.pszText;
        EXPECT_EQ(CEventEnvironment::GetHexNumber(p, c.nWidth), c.uiValue) << c.pszText;
        EXPECT_EQ(static_cast<uint32_t>(p - c.pszText), c.uiConsumed) << c.pszText;
    }
    EXPECT_EQ(GetEventMessageEscapeSequenceCharactor(0), '#');
    EXPECT_EQ(GetEventMessageEscapeSequenceCharactor(4), '*');
    EXPECT_EQ(GetEventMessageEscapeSequenceCharactor(112), 0x96);
    // Index 112 is the last entry of the table, and an index past it gives 0.
    EXPECT_EQ(GetEventMessageEscapeSequenceCharactor(113), 0);
    EXPECT_EQ(GetEventMessageEscapeSequence('\\'), 54);
    EXPECT_EQ(GetEventMessageEscapeSequence('z'), 84);
    // A character that is not in the table gives 114, not -1. This is why "\\(" above expands to a
    // plain widened bracket.
    EXPECT_EQ(GetEventMessageEscapeSequence('('), 114);
}

TEST_F(EventMessageExpansion, AnInsertedMessageRemembersItsVoice) {
    // Without message files the message inserts nothing, but its voice is remembered.
    EXPECT_EQ(Expand("\\%0001a"), "\x82\x81");
    // The operand 0001 is added to 25000 to make the voice number.
    EXPECT_EQ(Event()->nGetVoiceNumber(), 25001);

    g_StandInJournal.Clear();
    CEventEnvironment::PlayEventVoice(25001);
    const int32_t played = g_StandInJournal.nFind("sndmgrPlaySE");
    // This has to be an ASSERT, because the next line uses the result as an index and -1 would
    // turn into a huge unsigned one.
    ASSERT_GE(played, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(played))->anArg[0], 207);
    // Without this second clear, the search at the end would find the call made for 25001.
    g_StandInJournal.Clear();
    // Numbers on either side of the voice range return -1 and must not reach the sound call at
    // all.
    EXPECT_EQ(CEventEnvironment::PlayEventVoice(25521), -1);
    EXPECT_EQ(CEventEnvironment::PlayEventVoice(25000), -1);
    EXPECT_EQ(g_StandInJournal.nFind("sndmgrPlaySE"), -1);
}

TEST_F(EventMessageExpansion, TheExpansionStopsAtTheBufferOnAWholeCharacter) {
    // Digits: 2,047 single bytes fit, the rest is cut.
    EXPECT_EQ(Expand(std::string(3000, '1').c_str()), std::string(2047, '1'));
    // Widened letters: the character that would reach byte 2,048 is left out whole.
    const std::string widened = Expand(std::string(1500, 'a').c_str());
    // 1,023 pairs make 2,046 bytes. One more pair would fill byte 2,048, which the terminator
    // needs.
    EXPECT_EQ(widened.size(), 2046u);
    // Inserted strings are cut the same way.
    std::string kana;
    for (int32_t i = 0; i < 127; ++i) {
        kana += "\x82\xa0";
    }
    Event()->SetString(static_cast<EEventScriptString>(1), kana.c_str());
    // The single leading digit puts the pairs at odd offsets, so 1 + 2 * 1,023 fills all 2,047
    // bytes. Each insert adds 254 bytes, so eight reach 2,033 and the ninth is cut after seven
    // characters.
    std::string many = "1";
    for (int32_t i = 0; i < 10; ++i) {
        many += "\\$001";
    }
    const std::string cut = Expand(many.c_str());
    EXPECT_EQ(cut.size(), 2047u);
    EXPECT_EQ(cut.substr(cut.size() - 2), "\x82\xa0");
    // A lead byte right before the terminator is dropped, in the text and in an inserted string.
    EXPECT_EQ(Expand("ab\x82"), "\x82\x81\x82\x82");
    Event()->SetString(static_cast<EEventScriptString>(1), "1\x82");
    // If the stray lead byte were kept, it would join the following "2" into one double-byte
    // character.
    EXPECT_EQ(Expand("\\$0012"), "12");
}

}  // namespace
