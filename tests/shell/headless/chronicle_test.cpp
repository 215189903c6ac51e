// The chronicle of a computer-only game: a month's block on a small realm laid out in memory (every
// kind of line, in its order, names converted from Shift-JIS), the journals forgotten after each
// block, messages the transcript no longer kept, the loaded pass's line; the Shift-JIS conversion; the
// realm's invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/realm/butai.h"
#include "modes/promotion/batteki_notes.h"
#include "rules/realm_fixture.h"
#include "shell/headless/chronicle.h"
#include "shell/headless/realm_invariants.h"
#include "shell/headless/sjis_text.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/hisaku_outcome_journal.h"
#include "text/mes_transcript.h"
#include "text/msg_args.h"

namespace chronicle_test {

// "張慈", the name the realm fixture gives every officer, and two city names.
constexpr const char* kOfficerName = "張慈";
constexpr const char* kCityFiveSjis = "\x97\x8d";  // 絡
constexpr const char* kCitySixSjis = "\x89\xa9";   // 黄

class CChronicleTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        mes_transcript::Clear();
        g_CommitJournal.Clear();
        g_CommitJournal.SetDecision(-1, -1);
        hisaku_outcome_journal::Clear();
        // Force 0 holds cities 5 and 6, force 1 city 8, force 2 city 9.
        AddRealm(0, 0, 5, 10);
        AddCity(6, 0);
        AddRealm(1, 1, 8, 20);
        AddRealm(2, 2, 9, 30);
        NameCity(5, kCityFiveSjis);
        NameCity(6, kCitySixSjis);
        NameCity(8, "Ye");
        NameCity(9, "Wan");
        Person(40);                 // not yet appeared
        Officer(41, 0, 5);          // to die
        Officer(42, 0, 6);          // to change sides
        Officer(43, 0, 5);          // to be captured
        for (int32_t d = 0; d < 3; ++d) {
            pcDistrict(d)->SetGold(1000 * (d + 1));
            pcDistrict(d)->SetFood(5000 * (d + 1));
        }
        pcCity(5)->SetSoldier(7000);
        pcCity(6)->SetSoldier(2000);
        pcCity(8)->SetSoldier(4000);
        pcCity(9)->SetSoldier(3000);
        Rebuild();
    }
    void TearDown() override {
        m_Chronicle.End();
        mes_transcript::Clear();
        g_CommitJournal.Clear();
        hisaku_outcome_journal::Clear();
        CRealmTest::TearDown();
    }

    static void NameCity(int32_t c, const char* sjis) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        std::memset(r->pbyGet<SCitySaveData::kName>(), 0, SCitySaveData::kName.uiLength);
        std::memcpy(r->pbyGet<SCitySaveData::kName>(), sjis, std::strlen(sjis));
    }

    // A message shown as the message window shows it: built, then added to the transcript.
    static SMesTranscriptEntry* Show(EMesKind kind, int32_t speaker, const CMsgArgs& args, const char* text) {
        mes_transcript::RememberMade(args, text);
        return mes_transcript::pAdd(kind, speaker, text);
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        EXPECT_EQ(start, text.size()) << "the text ends without a line end";
        return lines;
    }

    chronicle::CChronicle m_Chronicle;
};

// One month with a message of each kind (a made text written without its font codes, an empty one by
// the message's arguments), commits in and outside the AI, a battle and a capture, cities
// changing hands, a force destroyed and officers appearing, dying, changing sides and being captured:
// every line in its place, then the summaries of the forces left.
TEST_F(CChronicleTest, MonthBlockWritesWhatTheMonthShowedAndChanged) {
    m_Chronicle.Begin();

    CMsgArgs attack(10704);
    attack.SetBase(0, pcCity(6));
    attack.SetNum(0, 3000);
    Show(MES_KIND_NARRATION, -1, attack, "\x1b[6x\x89\xa9\x1b[0x 3000");  // the city's name in its colour
    CMsgArgs speech(5000);
    speech.SetBase(0, pcPerson(20));
    speech.SetStr(0, "\x82\xa0");
    Show(MES_KIND_PERSON, 10, speech, "");  // an empty text: the message's arguments are written
    mes_transcript::pAdd(MES_KIND_NARRATION, -1, "\x82\xa0\x01");  // built from no numbered message
    CMsgArgs question(5358);
    Show(MES_KIND_YES_NO, -1, question, "#5358")->nAnswer = 0;

    g_CommitJournal.SetDecision(17, 0);
    g_CommitJournal.Append("CStrategyHaizokuCmdCtrl::PostProcess", {41, 5, -1, 0});
    g_CommitJournal.SetDecision(-1, -1);
    g_CommitJournal.Append("CStrategyShutsujinCmdCtrl::PostProcess", {1, 2});

    STurnBattleNote battle{};
    battle.eKind = STurnBattleNote::KIND_BATTLE;
    battle.nCity = 9;
    battle.nCityForceBefore = 2;
    battle.nCityForceAfter = 2;
    battle.anForce[0] = 1;
    battle.anForce[1] = 2;
    battle.anArmy[0] = 3;
    battle.anArmy[1] = 4;
    battle.anArmies[0] = 2;
    battle.anArmies[1] = 1;
    battle.anSoldiersBefore[0] = 5000;
    battle.anSoldiersBefore[1] = 3000;
    battle.anSoldiersAfter[0] = 4000;
    battle.anSoldiersAfter[1] = 1500;
    battle.nOutcome = kAvanBattleUnseen;
    battle.nWinnerSide = 0;
    battle.nTicks = 1234;
    battle.nEndReason = 1;
    m_Chronicle.OnTurnBattle(battle);
    STurnBattleNote capture{};
    capture.eKind = STurnBattleNote::KIND_CAPTURE;
    capture.nCity = 6;
    capture.nCityForceBefore = 0;
    capture.nCityForceAfter = 1;
    capture.anForce[0] = 1;
    capture.anForce[1] = -1;
    capture.nOutcome = kAvanBattleNone;
    capture.nWinnerSide = 0;
    m_Chronicle.OnTurnBattle(capture);
    STurnBattleNote nothing = capture;
    nothing.eKind = STurnBattleNote::KIND_NONE;
    m_Chronicle.OnTurnBattle(nothing);

    // The realm at the month's end: cities 6 and 9 are force 1's, force 2 is gone (its sovereign a
    // captive), officer 40 appeared free, 41 died, 42 serves force 1, 43 is a captive.
    AddCity(6, 1);
    AddCity(9, 1);
    NameCity(6, kCitySixSjis);
    NameCity(9, "Wan");
    g_GameData.cGetForceElement()->pGetRecord(2)->Set<SForceSaveData::kSovereign>(-1);
    g_GameData.cGetDistrictElement()->pGetRecord(2)->Set<SDistrictSaveData::kForce>(-1);
    Person(30).Mibun(kMibunHoryo).District(1);
    Person(40).Mibun(kMibunZaiya).Location(6);
    Person(41).Mibun(kMibunShibou).Location(-1);
    Person(42).District(1);
    Person(43).Mibun(kMibunHoryo).District(1).Location(8);
    Rebuild();
    g_GameData.SetCurrentTurn(4);

    const std::string city6 = "city 6 黄";
    const std::string force0 = std::string("force 0 ") + kOfficerName;
    const std::string force1 = std::string("force 1 ") + kOfficerName;
    const std::string force2 = std::string("force 2 ") + kOfficerName;
    const std::string officer = std::string(" ") + kOfficerName;
    const std::vector<std::string> expected = {
        "== month 5 (month counter 4), year 200 month 5 ==",
        "  message 10704: \"黄 3000\"",
        "  speech of officer 10" + officer + ", message 5000: officer 20" + officer + ", \"あ\"",
        "  text \"あ?\"",
        "  question answered no, message 5358: \"#5358\"",
        "  commit CStrategyHaizokuCmdCtrl::PostProcess (officer assignment, decision 17, district 0): 41 5 -1 0",
        "  commit CStrategyShutsujinCmdCtrl::PostProcess (outside the AI): 1 2",
        "  battle at city 9 Wan (unseen): " + force1 + " (army 3, 2 armies, 5000 soldiers) against " + force2 +
            " (army 4, 1 army, 3000 soldiers); the attackers win; losses 1000 and 1500; ticks 1234, end reason 1",
        "  capture of " + city6 + " by " + force1 + " from " + force0 + " without a battle",
        "  " + city6 + " passes from " + force0 + " to " + force1,
        "  city 9 Wan passes from " + force2 + " to " + force1,
        "  " + force2 + " is destroyed",
        "  officer 30" + officer + " leaves " + force2 + " (now captive)",
        "  officer 40" + officer + " appears (free)",
        "  officer 41" + officer + " dies",
        "  officer 42" + officer + " leaves " + force0 + " for " + force1,
        "  officer 43" + officer + " leaves " + force0 + " (now captive)",
        "  " + force0 + ": cities 1, officers 1, gold 1000, food 5000, soldiers 7000",
        "  " + force1 + ": cities 3, officers 2, gold 2000, food 10000, soldiers 9000",
    };
    EXPECT_EQ(Lines(m_Chronicle.strMonthPassed()), expected);

    // The journals were forgotten and the month's end is the next month's start: a quiet month has
    // only its header and the summaries.
    EXPECT_EQ(mes_transcript::uiGetCount(), 0u);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    g_GameData.SetCurrentTurn(5);
    EXPECT_EQ(Lines(m_Chronicle.strMonthPassed()),
              (std::vector<std::string>{"== month 6 (month counter 5), year 200 month 6 ==", expected[17],
                                        expected[18]}));
}

// The secret plans' outcomes of the month follow the commits: an aimed plan not guarded for want of a
// guard officer, one guarded and blocked by its draw, plan 4's hastened units, plan 24's sealed
// techniques and its end; the record is forgotten with the month.
TEST_F(CChronicleTest, ThePlansGuardsAndEffectsFollowTheCommits) {
    m_Chronicle.Begin();
    const auto add = [](SHisakuOutcome::EKind kind, int32_t plan, int32_t force, int32_t target, int32_t guard,
                        int32_t tried, int32_t rate, int32_t draw, int32_t blocked, int32_t count) {
        SHisakuOutcome o;
        o.eKind = kind;
        o.eHisaku = static_cast<EHisaku>(plan);
        o.eForce = static_cast<EForce>(force);
        o.eTargetForce = static_cast<EForce>(target);
        o.eGuard = static_cast<EPerson>(guard);
        o.bTried = tried;
        o.nRate = rate;
        o.nDraw = draw;
        o.bBlocked = blocked;
        o.nCount = count;
        hisaku_outcome_journal::Add(o);
    };
    g_CommitJournal.Append("CStrategyHisakuCmdCtrl::PostProcess", {2, 1, 2, 10, 60});
    add(SHisakuOutcome::KIND_GUARD, 2, 1, 2, -1, 0, 0, -1, 0, 0);
    add(SHisakuOutcome::KIND_GUARD, 24, 0, 1, 20, 1, 40, 35, 1, 0);
    add(SHisakuOutcome::KIND_GUARD, 24, 0, 2, 20, 1, 40, 75, 0, 0);
    add(SHisakuOutcome::KIND_SEAL, 24, 0, 2, 20, 1, 40, 75, 0, 3);
    add(SHisakuOutcome::KIND_HASTE, 4, 1, 1, -1, 0, 0, -1, 0, 2);
    add(SHisakuOutcome::KIND_UNSEAL, 24, -1, 2, -1, 0, 0, -1, 0, 3);
    const std::string force0 = std::string("force 0 ") + kOfficerName;
    const std::string force1 = std::string("force 1 ") + kOfficerName;
    const std::string force2 = std::string("force 2 ") + kOfficerName;
    const std::string guard = std::string("officer 20 ") + kOfficerName;
    const std::vector<std::string> expected = {
        "  commit CStrategyHisakuCmdCtrl::PostProcess (outside the AI): 2 1 2 10 60",
        "  plan 2 of " + force1 + " against " + force2 + ": no guard officer",
        "  plan 24 of " + force0 + " against " + force1 + ": guarded by " + guard + ", rate 40 against draw 35, blocked",
        "  plan 24 of " + force0 + " against " + force2 + ": guarded by " + guard + ", rate 40 against draw 75, passes",
        "  plan 24 of " + force0 + ": 3 city techniques of " + force2 + " sealed",
        "  plan 4 of " + force1 + ": 2 moves and transports set to one turn",
        "  plan 24 against " + force2 + " ends: 3 city techniques work again",
    };
    const std::vector<std::string> lines = Lines(m_Chronicle.strMonthPassed());
    ASSERT_GE(lines.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    EXPECT_EQ(hisaku_outcome_journal::uiGetCount(), 0u);
}

// A force takes a city that no force held and, in the same month, joins another force with all it
// holds: the capture names the force that took the city, the city's change over the month runs from
// no force to the force it ended with, and the month shows the taker destroyed and its other city
// passing too, so that the two lines read together.
TEST_F(CChronicleTest, ACityTakenAndHandedOnInOneMonthShowsBothSteps) {
    m_Chronicle.Begin();
    STurnBattleNote capture{};
    capture.eKind = STurnBattleNote::KIND_CAPTURE;
    capture.nCity = 12;
    capture.nCityForceBefore = -1;
    capture.nCityForceAfter = 2;
    capture.anForce[0] = 2;
    capture.anForce[1] = -1;
    capture.nOutcome = kAvanBattleNone;
    capture.nWinnerSide = 0;
    m_Chronicle.OnTurnBattle(capture);

    // Force 2 joined force 1: its cities 9 and 12 are force 1's, its sovereign serves force 1.
    AddCity(9, 1);
    AddCity(12, 1);
    g_GameData.cGetForceElement()->pGetRecord(2)->Set<SForceSaveData::kSovereign>(-1);
    g_GameData.cGetDistrictElement()->pGetRecord(2)->Set<SDistrictSaveData::kForce>(-1);
    Rebuild();
    g_GameData.SetCurrentTurn(4);

    const std::string force1 = std::string("force 1 ") + kOfficerName;
    const std::string force2 = std::string("force 2 ") + kOfficerName;
    const std::vector<std::string> lines = Lines(m_Chronicle.strMonthPassed());
    ASSERT_GE(lines.size(), 5u);
    const std::vector<std::string> expected = {
        "== month 5 (month counter 4), year 200 month 5 ==",
        "  capture of city 12 by " + force2 + " from no force without a battle",
        "  city 9 Wan passes from " + force2 + " to " + force1,
        "  city 12 passes from no force to " + force1,
        "  " + force2 + " is destroyed",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), expected);
}

// The chronicle hears the marches only while it is begun.
// A battle may lose soldiers, never make them: a side left with more soldiers, reserves and wounded
// than it had is one problem line, taken once; captures are not battles.
TEST_F(CChronicleTest, ABattleThatMakesSoldiersIsAProblem) {
    STurnBattleNote battle{};
    battle.eKind = STurnBattleNote::KIND_BATTLE;
    battle.nCity = 9;
    battle.anSoldiersBefore[0] = 5000;
    battle.anWoundedBefore[0] = 100;
    battle.anSoldiersAfter[0] = 4000;
    battle.anWoundedAfter[0] = 1100;  // wounded from the fallen: as many as before
    battle.anSoldiersBefore[1] = 3000;
    battle.anSoldiersAfter[1] = 3001;
    m_Chronicle.OnTurnBattle(battle);
    STurnBattleNote capture = battle;
    capture.eKind = STurnBattleNote::KIND_CAPTURE;
    m_Chronicle.OnTurnBattle(capture);
    const std::vector<std::string> problems = m_Chronicle.TakeBattleProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("side 1 3001 soldiers and wounded of 3000"), std::string::npos) << problems[0];
    EXPECT_TRUE(m_Chronicle.TakeBattleProblems().empty());
}

TEST_F(CChronicleTest, ListensToTheMarchesWhileBegun) {
    EXPECT_EQ(pGetTurnBattleListener(), nullptr);
    m_Chronicle.Begin();
    EXPECT_EQ(pGetTurnBattleListener(), &m_Chronicle);
    m_Chronicle.End();
    EXPECT_EQ(pGetTurnBattleListener(), nullptr);
}

// The promoted officer's lines follow the month's messages while the chronicle listens, and only then.
TEST_F(CChronicleTest, ThePromotedOfficersLinesFollowTheMessages) {
    m_Chronicle.Begin();
    CMsgArgs args(7000);
    Show(MES_KIND_NARRATION, -1, args, "#7000");
    batteki::NoteTraining(0, 7, 2);
    batteki::NoteExpeditionEnd(750, 3);
    std::vector<std::string> lines = Lines(m_Chronicle.strMonthPassed());
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "  message 7000: \"#7000\"");
    EXPECT_EQ(lines[2], "  batteki training 0 kind=7 successes=2");
    EXPECT_EQ(lines[3], "  batteki expedition end officer=750 status=3");
    m_Chronicle.End();
    batteki::NoteTraining(1, 8, 1);
    m_Chronicle.Begin();
    lines = Lines(m_Chronicle.strMonthPassed());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("batteki") != std::string::npos; }),
              0);
    m_Chronicle.End();
}

// The promoted officer's record is written dead into an empty slot and held so while he trains and
// travels: the chronicle enters him out of play (no appearance, no death), says nothing while he is
// held, and has him appear and join when he comes into play serving; a death after that is a death.
TEST_F(CChronicleTest, ARecordEnteredDeadNeitherAppearsNorDiesUntilItComesIntoPlay) {
    const std::string who = std::string("  officer 750 ") + kOfficerName;
    const std::string force0 = std::string("force 0 ") + kOfficerName;
    m_Chronicle.Begin();
    // Only the lines about officer 750, each month in turn.
    const auto changesOf750 = [&]() {
        std::vector<std::string> lines = Lines(m_Chronicle.strMonthPassed());
        std::erase_if(lines, [](const std::string& line) { return line.find("officer 750") == std::string::npos; });
        return lines;
    };
    struct SMonth {
        const char* name;
        int32_t mibun;
        std::vector<std::string> expected;
    };
    const SMonth months[] = {
        {"written dead by the promotion", kMibunShibou, {who + " is entered out of play"}},
        {"held while he trains", kMibunShibou, {}},
        {"serving at the expedition's end", kMibunGeneki, {who + " appears (serving)", who + " joins " + force0}},
        {"a death in service", kMibunShibou, {who + " dies"}},
    };
    for (const SMonth& month : months) {
        SCOPED_TRACE(month.name);
        Person(750).Mibun(month.mibun).District(0).Location(month.mibun == kMibunGeneki ? 5 : -1);
        Rebuild();
        EXPECT_EQ(changesOf750(), month.expected);
    }
}

// More messages than the transcript keeps: the lost ones are counted, the kept ones written.
TEST_F(CChronicleTest, MessagesTheTranscriptDroppedAreCounted) {
    m_Chronicle.Begin();
    const uint32_t shown = mes_transcript::kKept + 3;
    for (uint32_t i = 0; i < shown; ++i) {
        CMsgArgs args(7000);
        args.SetNum(0, static_cast<int32_t>(i));
        const std::string text = "#7000 " + std::to_string(i);
        Show(MES_KIND_NARRATION, -1, args, text.c_str());
    }
    const std::vector<std::string> lines = Lines(m_Chronicle.strMonthPassed());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "  (3 earlier messages of the month were not kept)");
    EXPECT_EQ(lines[2], "  message 7000: \"#7000 3\"");
    EXPECT_EQ(lines[1 + mes_transcript::kKept], "  message 7000: \"#7000 " + std::to_string(shown - 1) + "\"");
}

// A loaded game's first pass is its line and what the pass showed (it plays the rest of a month saved
// in the player's turn); then the transcript is forgotten, and an empty pass is the line alone.
TEST_F(CChronicleTest, LoadedPassListsWhatThePassShowedThenForgetsIt) {
    g_GameData.SetCurrentTurn(17);
    m_Chronicle.Begin();
    Show(MES_KIND_NARRATION, -1, CMsgArgs(7276), "#7276");
    EXPECT_EQ(m_Chronicle.strLoadedPass(3), "== loaded from slot 3: month 18 (month counter 17), year 201 month 6 ==\n"
                                            "  message 7276: \"#7276\"\n");
    EXPECT_EQ(mes_transcript::uiGetCount(), 0u);
    EXPECT_EQ(chronicle::nPlayMonth(), 18);
    EXPECT_EQ(m_Chronicle.strLoadedPass(3), "== loaded from slot 3: month 18 (month counter 17), year 201 month 6 ==\n");
}

TEST(ChronicleSjisText, ConvertsShiftJisToUtf8OnOneLine) {
    struct SCase {
        const char* pszSjis;
        size_t length;
        const char* pszUtf8;
    };
    const SCase cases[] = {
        {"\x92\xa3\x8e\x9c", 4, "張慈"},
        {"Ye \x82\xa0", 5, "Ye あ"},
        {"\xb1\xb2", 2, "ｱｲ"},              // half-width katakana, one byte each
        {"\x92\xa3\x8e\x9c", 2, "張"},       // cut at the length
        {"\x92\xa3\0\x8e\x9c", 5, "張"},     // ends at its zero byte
        {"\x82", 1, "?"},                   // a lead byte with nothing after it
        {"\x82\x20x", 3, "? x"},            // a lead byte before a byte that cannot follow it
        {"a\nb\x7f", 4, "a?b?"},            // control bytes
        {"", 0, ""},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(headless_text::strSjisToUtf8(c.pszSjis, c.length), c.pszUtf8) << c.pszUtf8;
    }
    EXPECT_EQ(headless_text::strSjisToUtf8(nullptr), "");
    EXPECT_EQ(headless_text::strSjisToUtf8("\x89\xa9"), "黄");
}

// ---- the realm's invariants ----

class CRealmInvariantsTest : public CChronicleTest {};

TEST_F(CRealmInvariantsTest, ASoundRealmBreaksNothing) {
    g_GameData.SetForceOrder(0, static_cast<EForce>(1));
    g_GameData.SetForceOrder(1, static_cast<EForce>(0));
    g_GameData.SetForceOrder(2, static_cast<EForce>(2));
    for (uint32_t i = 3; i < SGameBlock::kForceOrderNum; ++i) {
        g_GameData.SetForceOrder(i, static_cast<EForce>(-1));
    }
    EXPECT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{});
}

// Each kind of fault, laid into a sound realm, is named by one line.
TEST_F(CRealmInvariantsTest, EachBrokenInvariantIsNamed) {
    struct SCase {
        const char* pszFault;
        void (*pfnBreak)();
        std::vector<std::string> expected;
    };
    const auto order = [] {
        g_GameData.SetForceOrder(0, static_cast<EForce>(0));
        g_GameData.SetForceOrder(1, static_cast<EForce>(1));
        g_GameData.SetForceOrder(2, static_cast<EForce>(2));
        for (uint32_t i = 3; i < SGameBlock::kForceOrderNum; ++i) {
            g_GameData.SetForceOrder(i, static_cast<EForce>(-1));
        }
    };
    const SCase cases[] = {
        {"gold", [] { g_GameData.cGetDistrictElement()->pGetRecord(1)->Set<SDistrictSaveData::kGold>(10'000'001); },
         {"gold of district 1 is 10000001 (0..10000000)"}},
        {"food", [] { g_GameData.cGetDistrictElement()->pGetRecord(0)->Set<SDistrictSaveData::kFood>(-1); },
         {"food of district 0 is -1 (0..10000000)"}},
        {"soldiers", [] { g_GameData.cGetCityElement()->pGetRecord(8)->Set<SCitySaveData::kSoldier>(1'000'000); },
         {"soldiers of city 8 is 1000000 (0..999999)"}},
        {"wounded", [] { g_GameData.cGetCityElement()->pGetRecord(9)->Set<SCitySaveData::kWoundSoldier>(-5); },
         {"wounded of city 9 is -5 (0..999999)"}},
        {"security", [] { g_GameData.cGetCityElement()->pGetRecord(5)->Set<SCitySaveData::kSecurity>(1001); },
         {"security of city 5 is 1001 (0..1000)"}},
        {"loyalty", [] { g_GameData.cGetPersonElement()->pGetRecord(41)->Set<SPersonSaveData::kChuusei>(-1); },
         {"loyalty of officer 41 is -1 (0..255)"}},
        {"stipend", [] { g_GameData.cGetPersonElement()->pGetRecord(42)->Set<SPersonSaveData::kHouroku>(5001); },
         {"stipend of officer 42 is 5001 (0..5000)"}},
        {"location", [] { g_GameData.cGetPersonElement()->pGetRecord(43)->Set<SPersonSaveData::kLocation>(40); },
         {"location of officer 43 is 40"}},
        {"a force listed twice", [] { g_GameData.SetForceOrder(3, static_cast<EForce>(1)); },
         {"existing force 1 stands in the force order 2 times"}},
        {"a force missing", [] { g_GameData.SetForceOrder(2, static_cast<EForce>(-1)); },
         {"existing force 2 stands in the force order 0 times"}},
        {"a force ended this month, listed until the order is rebuilt",
         [] { g_GameData.SetForceOrder(5, static_cast<EForce>(7)); }, {}},
        {"a missing force listed twice", [] {
             g_GameData.SetForceOrder(5, static_cast<EForce>(7));
             g_GameData.SetForceOrder(6, static_cast<EForce>(7));
         }, {"missing force 7 stands in the force order 2 times"}},
        {"a commander without units",
         [] { g_GameData.cGetGunzeiElement()->pGetRecord(4)->Set<SGunzeiSaveData::kLeader>(41); },
         {"army 4 has a commander and no unit"}},
        {"units without a commander",
         [] { g_GameData.cGetGunzeiElement()->pGetRecord(5)->SetAt<SGunzeiSaveData::kButai>(2, 42); },
         {"army 5 holds units without a commander"}},
        {"a commander outside his units", [] {
             SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(6);
             r->Set<SGunzeiSaveData::kLeader>(41);
             r->SetAt<SGunzeiSaveData::kButai>(0, 42);
         }, {"army 6: its commander leads none of its units"}},
        {"a unit whose officer stands outside the army", [] {
             SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(7);
             r->Set<SGunzeiSaveData::kLeader>(41);
             r->SetAt<SGunzeiSaveData::kButai>(0, 41);
             r->SetAt<SGunzeiSaveData::kButai>(1, 42);
             g_GameData.cGetButaiElement()->pGetRecord(41)->Set<SButaiSaveData::kCommander>(41);
             g_GameData.cGetButaiElement()->pGetRecord(42)->Set<SButaiSaveData::kCommander>(42);
             pcPerson(41)->SetLocationGunzei(static_cast<EGunzei>(7));
         }, {"army 7: the officer of unit 42 does not stand in it"}},
        {"a negative stock", [] { g_GameData.cGetCityElement()->pGetRecord(8)->Set<SCitySaveData::kJuusou>(-3); },
         {"stock of arm 2 of city 8 is -3 (0..999999)"}},
        {"rams beyond the city's room",
         [] { g_GameData.cGetCityElement()->pGetRecord(9)->Set<SCitySaveData::kShousha>(501); },
         {"stock of arm 0 of city 9 is 501 (0..500)"}},
        {"two stayer lists", [] { pcCity(8)->AddStayer(CCity::STAYERS_ZAIYA, static_cast<EPerson>(41)); },
         {"officer 41 stands in the free list of city 8 with status 3", "officer 41 stands in two stayer lists"}},
        {"an action unit naming an officer who stands elsewhere", [] {
             SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(3);
             r->Set<SActionUnitSaveData::kCommand>(9);
             r->SetAt<SActionUnitSaveData::kPerson>(0, 41);
         }, {"action unit 3 names officer 41, who is not located in it"}},
        {"a prisoner in the serving list",
         [] { g_GameData.cGetPersonElement()->pGetRecord(41)->Set<SPersonSaveData::kMibun>(kMibunHoryo); },
         {"officer 41 stands in the serving list of city 5 with status 4"}},
    };
    bool first = true;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszFault);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        order();
        ASSERT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{});
        c.pfnBreak();
        EXPECT_EQ(realm_invariants::RealmProblems(), c.expected);
    }
}

TEST(ChronicleLocations, EveryKindOfPlaceIsAValidLocation) {
    const std::pair<int32_t, bool> cases[] = {
        {-1, true},    {0, true},     {39, true},    {40, false},   {63, false},   {64, true},
        {69, true},    {70, false},   {255, false},  {256, true},   {1555, true},  {1556, false},
        {2047, false}, {2048, true},  {2089, true},  {2090, false}, {2100, true},  {2105, true},
        {2106, false}, {2304, false}, {-2, false},
    };
    for (const auto& [code, valid] : cases) {
        EXPECT_EQ(realm_invariants::bValidLocation(code), valid) << code;
    }
}

}  // namespace chronicle_test
