// The situation record and its matcher, and the event environment: variables and strings with their
// bounds, the resets, the situation's words reaching the variables, and every lookup's answers.
#include "events/event_environment.h"

#include <gtest/gtest.h>

#include <string>

#include "event_realm_fixture.h"
#include "platform/kernel/os_time.h"

namespace {

using event_test::EventRealmTest;

// Compares words from 0 up to the length of the list, so a list of six checks words 0 to 5 and
// leaves the rest untested. The index printed on failure tells which word differs.
void ExpectWords(const CEventSituation& s, std::initializer_list<int32_t> words) {
    uint32_t i = 0;
    for (const int32_t w : words) {
        EXPECT_EQ(s.nGetWord(i), w) << "word " << i;
        ++i;
    }
}

TEST(EventSituation, ResetAndTheFourConstructors) {
    // The full list holds 23 words, 0 to 22, and is the baseline for the constructors below: 255
    // as the kind, -1 in words 1 to 5 and 15, and 3, 4, 2, 2 in words 16 to 19.
    ExpectWords(CEventSituation(), {255, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 3, 4, 2, 2, 0, 0, 0});
    ExpectWords(CEventSituation(EVENT_TRIGGER_SETTLEMENT), {3, -1, -1, -1, -1, -1});
    // The casts pick the constructor. An ERank as third argument lands in word 5 and leaves the
    // officer at -1, while an EPerson in the same place lands in word 1 and leaves the rank at -1.
    const CEventSituation rank(EVENT_TRIGGER_RANK, static_cast<EForce>(4), static_cast<ERank>(20), 2);
    ExpectWords(rank, {8, -1, -1, -1, 4, 20});
    EXPECT_EQ(rank.nGetValue(), 2);
    const CEventSituation person(EVENT_TRIGGER_PRISONERS, static_cast<EForce>(4), static_cast<EPerson>(66), 0);
    ExpectWords(person, {6, 66, -1, -1, 4, -1});
    // The direct event always names officer 1297.
    const CEventSituation direct(EVENT_TRIGGER_DIRECT, 1001, 7, 1);
    // The three plain numbers land far apart: 1001 in word 13, 7 in word 14 and the final 1 in
    // word 22.
    ExpectWords(direct, {5, 1297, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 1001, 7, -1, 3, 4, 2, 2, 0, 0, 1});
    CEventSituation s(direct);
    // Word 23 is one past the last, so the write is dropped and the read answers 0 instead of 9.
    s.SetWord(23, 9);
    EXPECT_EQ(s.nGetWord(23), 0);
    s.Reset();
    EXPECT_EQ(s.eGetKind(), EVENT_TRIGGER_NONE);
}

// What each caller hands the event system, word by word (kind, officer, -, -, force, rank, then words
// 13 number, 14 value, 20 campaign, 21 standalone and 22 extra), as the callers' list gives it.
TEST(EventSituation, EveryCallersWords) {
    // Force and officer have different numbers, so a caller that put one in the other's word would
    // be noticed.
    const EForce force = static_cast<EForce>(4);
    const EPerson officer = static_cast<EPerson>(66);
    struct SCase {
        const char* pszCaller;
        CEventSituation situation;
        int32_t anWord[6];
        int32_t nNumber, nValue, nCampaign, nStandalone, nExtra;
    };
    // The last three rows share kind 5 and officer 1297. What tells them apart is word 20, set for
    // the battle still, and word 21, set for the two standalone events, together with their
    // numbers.
    const SCase cases[] = {
        {"forces' phase", event_situation::TurnStart(), {0, -1, -1, -1, -1, -1}, 0, 0, 0, 0, 0},
        {"game clear", event_situation::GameClear(), {2, -1, -1, -1, -1, -1}, 0, 0, 0, 0, 0},
        {"settlement", event_situation::Settlement(), {3, -1, -1, -1, -1, -1}, 0, 0, 0, 0, 0},
        {"captured officers", event_situation::Prisoners(force, officer), {6, 66, -1, -1, 4, -1}, 0, 0, 0, 0, 0},
        {"official rank", event_situation::Rank(force, static_cast<ERank>(20), 2), {8, -1, -1, -1, 4, 20}, 0, 2, 0, 0, 0},
        {"expedition", event_situation::Expedition(force, officer, 7), {9, 66, -1, -1, 4, -1}, 0, 7, 0, 0, 0},
        {"battle still", event_situation::BattleStill(3, 12, 1), {5, 1297, -1, -1, -1, -1}, 3, 12, 1, 0, 1},
        {"campaign tutorial", event_situation::Standalone(event_situation::kCampaignTutorialEvent),
         {5, 1297, -1, -1, -1, -1}, 1001, 0, 0, 1, 0},
        {"new-officer editor", event_situation::Standalone(event_situation::kNewOfficerEvent),
         {5, 1297, -1, -1, -1, -1}, 1000, 0, 0, 1, 0},
    };
    // The first six words are compared by position and the other five through the named word
    // constants, so this also ties those constants to the values a caller passes.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszCaller);
        for (uint32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(c.situation.nGetWord(i), c.anWord[i]) << "word " << i;
        }
        EXPECT_EQ(c.situation.nGetWord(CEventSituation::kWordNumber), c.nNumber);
        EXPECT_EQ(c.situation.nGetWord(CEventSituation::kWordValue), c.nValue);
        EXPECT_EQ(c.situation.nGetWord(CEventSituation::kWordCampaign), c.nCampaign);
        EXPECT_EQ(c.situation.nGetWord(CEventSituation::kWordStandalone), c.nStandalone);
        EXPECT_EQ(c.situation.nGetWord(CEventSituation::kWordExtra), c.nExtra);
    }
}

TEST(EventSituation, OnlyKindsOtherThanOneAndSevenMatch) {
    CEventSituationHolder holder;
    uint8_t record[20] = {5, 0, 0, 0};
    // The matcher takes a raw record as its header and, on a match, answers the address 16 bytes
    // further on, where the data after the header starts. The record needs more than 16 bytes for
    // that address to be inside it.
    const auto* header = reinterpret_cast<const EventFileHeader::SEventTriggerHeader*>(record);
    // The range runs one past the last accepted kind: 0, 2 to 6, 8 and 9 match, while 1, 7 and 10
    // answer null. The holder reports the kind it was given either way.
    for (int32_t kind = 0; kind <= 10; ++kind) {
        holder.SetSituation(CEventSituation(static_cast<EEventTriggerKind>(kind)));
        const bool matches = kind != 1 && kind != 7 && kind != 10;
        EXPECT_EQ(holder.psIsMatchSituation(header), matches ? record + 16 : nullptr) << kind;
        EXPECT_EQ(holder.eGetTriggerKind(), kind);
    }
    // A default situation has kind 255, which matches no record.
    holder.SetSituation(CEventSituation());
    EXPECT_EQ(holder.psIsMatchSituation(header), nullptr);
    // A kind that matches is set first, so the null answer can come only from the null header.
    holder.SetSituation(CEventSituation(EVENT_TRIGGER_TURN_START));
    EXPECT_EQ(holder.psIsMatchSituation(nullptr), nullptr);
    EXPECT_FALSE(CEventSituationHolder::IsMatchSituationBattle(0, 0));
    EXPECT_FALSE(CEventSituationHolder::IsMatchSituationGameScene(0));
    EXPECT_STREQ(CEventSituationHolder::strEvTriggerFHName(3), "");
}

class EventEnvironment : public EventRealmTest {
protected:
    // Dereferences the result of Event() without a check, so it may be called only while the
    // fixture has an event manager in place.
    static CEventManager& Env() { return *Event(); }
    // The casts let a test pass plain numbers, including ones outside the valid range such as -1
    // and 256.
    static int32_t Var(int32_t n) { return Env().GetVariable(static_cast<EEventScriptVariable>(n)); }
    static void SetVar(int32_t n, int32_t v) { Env().SetVariable(static_cast<EEventScriptVariable>(n), v); }
};

TEST_F(EventEnvironment, VariablesReadTheGameAndTheSituation) {
    g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(3);
    g_GameData.SetCurrentTurn(14);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(77);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kHistoryEventMode>(3);
    // This constructor fills force and rank but leaves the officer at -1, so word 1 is set by
    // hand. Variables 8, 9 and 10 then answer rank 20, force 2 and officer 12.
    CEventSituation s(EVENT_TRIGGER_RANK, static_cast<EForce>(2), static_cast<ERank>(20), 1);
    s.SetWord(1, 12);
    Env().SetSituation(s);
    // The marker 999 equals none of the exact values expected below, so a variable that answered
    // from storage instead of from the game or the situation would fail its check.
    for (int32_t n = 0; n <= 10; ++n) {
        SetVar(n, 999);  // stored, never read back
    }
    EXPECT_EQ(Var(0), 0);
    // Variable 1 has no fixed value to expect, so only its 16-bit range is checked.
    EXPECT_GE(Var(1), 0);
    EXPECT_LE(Var(1), 65535);
    // Variable 2 lies between 0 and 100 and has to repeat: a second read with the same game state
    // and situation gives the same number.
    const int32_t keyed = Var(2);
    EXPECT_GE(keyed, 0);
    EXPECT_LE(keyed, 100);
    EXPECT_EQ(Var(2), keyed);
    EXPECT_EQ(Var(3), 201);
    EXPECT_EQ(Var(4), 3);
    EXPECT_EQ(Var(5), 3);
    EXPECT_EQ(Var(6), -1);
    EXPECT_EQ(Var(7), 77);
    EXPECT_EQ(Var(8), 20);
    EXPECT_EQ(Var(9), 2);
    EXPECT_EQ(Var(10), 12);
    // Variables above 255 read 0 and are not stored.
    SetVar(255, 5);
    // Index 256 is the first one outside the table. The write must be dropped without disturbing
    // variable 255, which still reads 5.
    SetVar(256, 6);
    EXPECT_EQ(Var(255), 5);
    EXPECT_EQ(Var(256), 0);
    EXPECT_EQ(Var(-1), 0);
}

TEST_F(EventEnvironment, TheContainerVariablesAndTheResets) {
    Env().GetContainer().Push(4);
    Env().GetContainer().Push(5);
    // Variable 35 answers how many entries were pushed, here 2, and not the 5 written to it.
    SetVar(35, 5);
    EXPECT_EQ(Var(35), 2);
    // Variable 36 checks what it is given: 1 is taken while the container has two entries, 2000 is
    // refused and leaves the 1 in place, and -1 is taken.
    SetVar(36, 1);
    EXPECT_EQ(Var(36), 1);
    SetVar(36, 2000);
    EXPECT_EQ(Var(36), 1);
    SetVar(36, -1);
    EXPECT_EQ(Var(36), -1);

    // These writes give the reset something to clear. Variable 40 is the counterexample, as it
    // must keep its 41 while 26 and 34 go back to 0.
    SetVar(40, 41);
    SetVar(26, 1);
    SetVar(34, 1);
    SetVar(35, 0);
    Env().SetString(static_cast<EEventScriptString>(9), "kept until the reset");
    // Moves the clock on by 2,500 ms, as kTicksPerSecond / 1000 is the ticks in one millisecond. A
    // time counter left from before the reset would then differ from the current time.
    plat::SteppedClockAdvance(2500 * (kTicksPerSecond / 1000));
    Env().ResetVariable();
    EXPECT_EQ(Var(40), 41);
    EXPECT_EQ(Var(26), 0);
    EXPECT_EQ(Var(34), 0);
    EXPECT_EQ(Var(35), 0);
    EXPECT_EQ(Var(36), -1);
    EXPECT_STREQ(Env().GetString(static_cast<EEventScriptString>(9)), "");
    // The two times are compared exactly, which works only with a clock that does not move between
    // the reset and this read.
    EXPECT_EQ(Env().uiGetTimeCounter(), uiOSGetTimeMs32());
    // The leader starts at 0, so the -1 expected below proves that GetAxisData wrote it. The
    // members array starts unset, so the call must also fill its last entry before that is read.
    EForce leader = static_cast<EForce>(0);
    int32_t members[40];
    Env().GetAxisData(leader, members);
    EXPECT_EQ(leader, -1);
    EXPECT_EQ(members[39], 0);

    // Words 6-14 of the situation become variables 17-25.
    CEventSituation s(EVENT_TRIGGER_DIRECT, 1000, 44, 0);
    // Word w goes to variable w + 11, and the value 100 + w shows which word arrived: word 6 gives
    // variable 17 the value 106. Words 13 and 14 already hold 1000 and 44 from the constructor.
    for (uint32_t w = 6; w <= 12; ++w) {
        s.SetWord(w, static_cast<int32_t>(100 + w));
    }
    // The situation has to be in place before SetSit2EvLocalVariable copies its words. Variables
    // 16 and 26, on either side of the copied run, must stay 0.
    Env().SetSituation(s);
    Env().SetSit2EvLocalVariable();
    EXPECT_EQ(Var(16), 0);
    EXPECT_EQ(Var(17), 106);
    EXPECT_EQ(Var(23), 112);
    EXPECT_EQ(Var(24), 1000);
    EXPECT_EQ(Var(25), 44);
    EXPECT_EQ(Var(26), 0);
}

TEST_F(EventEnvironment, StringsKeepTwoHundredFiftyFiveBytesWithoutSplittingACharacter) {
    const std::string single(300, 'a');
    Env().SetString(static_cast<EEventScriptString>(3), single.c_str());
    // Of 300 bytes the first 255 are kept.
    EXPECT_EQ(std::string(Env().GetString(static_cast<EEventScriptString>(3))), single.substr(0, 255));
    // A two-byte character at bytes 254 and 255 is left out whole.
    std::string split(254, 'b');
    // The first byte of the character would still fit as byte 254, the last one kept, but half a
    // character must not remain, so the string ends after 254 bytes.
    split += "\x82\xa0tail";
    Env().SetString(static_cast<EEventScriptString>(3), split.c_str());
    EXPECT_EQ(std::string(Env().GetString(static_cast<EEventScriptString>(3))), std::string(254, 'b'));
    // Index 10 is just past the last string and -1 is before the first. A write there is ignored,
    // and a read answers an empty string, not null.
    Env().SetString(static_cast<EEventScriptString>(10), "ignored");
    EXPECT_STREQ(Env().GetString(static_cast<EEventScriptString>(10)), "");
    EXPECT_STREQ(Env().GetString(static_cast<EEventScriptString>(-1)), "");
}

TEST_F(EventEnvironment, LookupsAnswerRecordsVariablesAndNone) {
    // Each variable holds 1000 plus its own number, so an answer shows which variable a lookup
    // read: 1064 means variable 64.
    for (int32_t n = 64; n <= 143; ++n) {
        SetVar(n, 1000 + n);
    }
    struct SCase {
        const char* pszWhat;
        int32_t (CEventEnvironment::*pfnLookup)(int32_t) const;
        // For forces and districts, a code from 128 on is 128 plus an officer's number: 158 asks
        // for the force or district of officer 30. Officer number 1527 has no answer there either.
        int32_t nCode;
        int32_t nExpected;
    };
    // The rows sit on the edges of each code range. Below the limit a code answers itself; a bank
    // code reads a variable, as person 1500 reads variable 64 and 1525 reads 89; a player's code
    // asks the game; the gaps answer -1. Code 117 reads variable 90 for a city but 108 for a
    // force, so the banks do not overlap.
    const SCase cases[] = {
        {"person 0", &CEventEnvironment::GetPersonIndex, 0, 0},
        {"person 1499", &CEventEnvironment::GetPersonIndex, 1499, 1499},
        {"person bank 1500", &CEventEnvironment::GetPersonIndex, 1500, 1064},
        {"person bank 1523", &CEventEnvironment::GetPersonIndex, 1523, 1087},
        {"person bank 1525", &CEventEnvironment::GetPersonIndex, 1525, 1089},
        {"player's sovereign", &CEventEnvironment::GetPersonIndex, 1526, 12},
        {"person 1527", &CEventEnvironment::GetPersonIndex, 1527, -1},
        {"person -1", &CEventEnvironment::GetPersonIndex, -1, -1},
        {"city 39", &CEventEnvironment::GetCityIndex, 39, 39},
        {"city 40", &CEventEnvironment::GetCityIndex, 40, -1},
        {"city 116", &CEventEnvironment::GetCityIndex, 116, -1},
        {"city bank 117", &CEventEnvironment::GetCityIndex, 117, 1090},
        {"city bank 125", &CEventEnvironment::GetCityIndex, 125, 1098},
        {"player sovereign's city", &CEventEnvironment::GetCityIndex, 126, 3},
        {"city 127", &CEventEnvironment::GetCityIndex, 127, -1},
        {"force 40", &CEventEnvironment::GetForceIndex, 40, -1},
        {"force bank 117", &CEventEnvironment::GetForceIndex, 117, 1108},
        {"player's force", &CEventEnvironment::GetForceIndex, 126, 2},
        {"force 127", &CEventEnvironment::GetForceIndex, 127, -1},
        {"force of officer 30", &CEventEnvironment::GetForceIndex, 128 + 30, 5},
        {"force of a free officer", &CEventEnvironment::GetForceIndex, 128 + 40, -1},
        {"force of officer 1527", &CEventEnvironment::GetForceIndex, 128 + 1527, -1},
        {"district bank 125", &CEventEnvironment::GetDistrictIndex, 125, 1107},
        {"player's district", &CEventEnvironment::GetDistrictIndex, 126, 1},
        {"district 127", &CEventEnvironment::GetDistrictIndex, 127, -1},
        {"district of officer 30", &CEventEnvironment::GetDistrictIndex, 128 + 30, 6},
        {"district of officer 1527", &CEventEnvironment::GetDistrictIndex, 128 + 1527, -1},
        {"item 299", &CEventEnvironment::GetItemIndex, 299, 299},
        {"item 300", &CEventEnvironment::GetItemIndex, 300, -1},
        {"item 501", &CEventEnvironment::GetItemIndex, 501, -1},
        {"item bank 510", &CEventEnvironment::GetItemIndex, 510, 1125},
        {"item 511", &CEventEnvironment::GetItemIndex, 511, -1},
        {"kingdom 42", &CEventEnvironment::GetKingdomIndex, 42, 42},
        {"kingdom 43", &CEventEnvironment::GetKingdomIndex, 43, -1},
        {"kingdom bank 126", &CEventEnvironment::GetKingdomIndex, 126, 1143},
        {"kingdom 127", &CEventEnvironment::GetKingdomIndex, 127, -1},
        {"rank 81", &CEventEnvironment::GetRankIndex, 81, 81},
        {"rank 82", &CEventEnvironment::GetRankIndex, 82, -1},
        {"rank bank 118", &CEventEnvironment::GetRankIndex, 118, 1126},
        {"rank 127", &CEventEnvironment::GetRankIndex, 127, -1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ((Env().*c.pfnLookup)(c.nCode), c.nExpected) << c.pszWhat;
    }
    // Without a player force the player's codes name nothing.
    pcForce(kPlayerForce)->pGetRecord()->Set<SForceSaveData::kPlayer>(0);
    // These four codes answered 12, 3, 2 and 1 in the table above, so the table has to run before
    // the player flag is cleared.
    EXPECT_EQ(Env().GetPersonIndex(1526), -1);
    EXPECT_EQ(Env().GetCityIndex(126), -1);
    EXPECT_EQ(Env().GetForceIndex(126), -1);
    EXPECT_EQ(Env().GetDistrictIndex(126), -1);
    EXPECT_EQ(Env().GetElectedBushou(static_cast<EElectedBushouCategory>(2), static_cast<EElectedBushouType>(0)), -1);
    EXPECT_EQ(Env().GetElectedBushou(static_cast<EElectedBushouCategory>(0), static_cast<EElectedBushouType>(3)), -1);
    EXPECT_EQ(Env().GetElectedBushou(static_cast<EElectedBushouCategory>(1), static_cast<EElectedBushouType>(2)), -1);
}

}  // namespace
