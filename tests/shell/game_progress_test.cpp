// The progress check at the title and the scenario rewards: the extra scenario opened once, each
// unified scenario's two ancient officers granted once with its message and sound, the reward for all
// of them, and what happens when the officers' records are missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/system_data.h"
#include "shell/game_system.h"
#include "text/mes_transcript.h"

namespace game_progress_test {

// A scenario's reward: the officers and the message that names them.
struct SReward {
    int32_t nScenario;
    int32_t nPersonA;
    int32_t nPersonB;
    int32_t nMessage;
};
// In the order the check visits them.
const SReward kRewards[] = {
    {8, 1172, 1177, 5158},  {7, 1227, 1228, 5159},  {11, 1188, 1181, 5160}, {1, 1174, 1169, 5161},
    {2, 1183, 1167, 5162},  {9, 1190, 1168, 5163},  {3, 1178, 1187, 5164},  {20, 1166, 1229, 5165},
    {4, 1230, 1170, 5166},  {5, 1179, 1180, 5167},  {21, 1182, 1189, 5168}, {6, 1173, 1184, 5169},
    {10, 1165, 1171, 5170},
};
constexpr int32_t kMsgEtcOpen = 5144;
constexpr int32_t kMsgAllClear = 5171;
const int32_t kAllClearPersons[] = {1175, 1225, 1176, 1185};

// A shown message: its number and the officers named as its arguments, in order.
struct SShown {
    int32_t nMessage;
    std::vector<int32_t> persons;
    bool operator==(const SShown&) const = default;
};

void PrintTo(const SShown& s, std::ostream* os)
{
    *os << s.nMessage << " (";
    for (const int32_t p : s.persons) {
        *os << " " << p;
    }
    *os << " )";
}

class CGameProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_SavedImage = g_SystemData;
        m_Saved = *pGetGame();
        *pGetGame() = CGame();
        pGetGame()->pGetSystemData()->Reset();
        ResetGameData(true);
        mes_transcript::Clear();
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        g_SystemData = m_SavedImage;
        *pGetGame() = m_Saved;
        ResetGameData(false);
        mes_transcript::Clear();
        g_StandInJournal.Clear();
    }

    // A fresh game data, its records bound (officers exist, the ancient ones numbered so that the
    // messages name them) or not (no officer record exists).
    static void ResetGameData(bool bound)
    {
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
        if (!bound) {
            return;
        }
        g_GameData.Initialize();
        for (int32_t p = 1150; p < 1300; ++p) {
            CPerson* person = cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
            ASSERT_NE(person, nullptr);
            person->pGetRecord()->Set<SPersonSaveData::kNumber>(p);
        }
    }
    // The game object's unification flag, set as a game won by a clear that marks no scenario.
    static void SetTouitsuFlag()
    {
        pGetGame()->GameEnding(1, static_cast<EPerson>(-1));
        pGetGame()->ClearGameEndState();
    }
    static void Unify(int32_t scenario) { pGetGame()->SetFlagTouitsu(scenario, 1); }

    // The messages shown since the transcript was cleared.
    static std::vector<SShown> Shown()
    {
        std::vector<SShown> shown;
        for (uint32_t i = 0; i < mes_transcript::uiGetCount(); ++i) {
            const SMesTranscriptEntry* e = mes_transcript::pGetEntry(i);
            if (e == nullptr) {
                continue;
            }
            SShown s{e->message.nMessage, {}};
            for (uint32_t a = 0; a < e->message.uiArgCount; ++a) {
                s.persons.push_back(e->message.aArg[a].nObjectNumber);
            }
            shown.push_back(s);
        }
        return shown;
    }
    static uint32_t uiRewardSounds()
    {
        uint32_t sounds = 0;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            if (call != nullptr && std::string(call->pszName) == "sndmgrPlaySE") {
                EXPECT_EQ(call->anArg[0], 23);
                EXPECT_EQ(call->anArg[1], 0);
                EXPECT_EQ(call->anArg[2], 3);
                ++sounds;
            }
        }
        return sounds;
    }
    static bool isUnlocked(int32_t p) { return pGetGame()->IsFlagInishie(static_cast<EPerson>(p)); }

    // Marks the system-data image, so that a save of the settings (which copies them into it) shows.
    static void MarkSystemImage() { std::memset(g_SystemData.aby + 16, 0xA5, CGameSystemData::kBytes); }
    static bool isSaved()
    {
        return std::memcmp(g_SystemData.aby + 16, pGetGame()->pGetSystemData()->aby, CGameSystemData::kBytes) == 0;
    }

private:
    CGame m_Saved;
    SSystemData m_SavedImage;
};

// A first unification opens the extra scenario with its message, then the scenario's reward follows;
// the next check shows and plays nothing.
TEST_F(CGameProgressTest, FirstUnificationOpensTheExtraScenarioAndRewardsOnce)
{
    CGame* game = pGetGame();
    Unify(5);
    ASSERT_FALSE(game->IsEnableScenario(static_cast<EScenario>(8)));
    game->CheckEtcFlags();
    EXPECT_TRUE(game->IsEnableScenario(static_cast<EScenario>(8)));
    EXPECT_TRUE(isUnlocked(1179));
    EXPECT_TRUE(isUnlocked(1180));
    EXPECT_FALSE(isUnlocked(1172));
    EXPECT_EQ(Shown(), (std::vector<SShown>{{kMsgEtcOpen, {}}, {5167, {1179, 1180}}}));
    EXPECT_EQ(uiRewardSounds(), 1u);

    mes_transcript::Clear();
    g_StandInJournal.Clear();
    game->CheckEtcFlags();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(uiRewardSounds(), 0u);
}

// Which unified scenarios open the extra scenario: 1 to 21 only.
TEST_F(CGameProgressTest, OnlyScenariosOneToTwentyOneOpenTheExtraScenario)
{
    const struct {
        int32_t nScenario;
        bool bOpens;
    } cases[] = {{0, false}, {1, true}, {12, true}, {21, true}, {22, false}, {63, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nScenario);
        pGetGame()->pGetSystemData()->Reset();
        mes_transcript::Clear();
        Unify(c.nScenario);
        pGetGame()->CheckEtcFlags();
        EXPECT_EQ(pGetGame()->IsEtcScenarioFlag(), c.bOpens);
        const std::vector<SShown> shown = Shown();
        EXPECT_EQ(!shown.empty() && shown[0].nMessage == kMsgEtcOpen, c.bOpens);
    }
}

// Each rewarded scenario alone: its two officers, its message naming them, one sound.
TEST_F(CGameProgressTest, EachScenarioGrantsItsOwnOfficers)
{
    for (const SReward& r : kRewards) {
        SCOPED_TRACE(r.nScenario);
        pGetGame()->pGetSystemData()->Reset();
        pGetGame()->SetEtcScenarioFlag(1);
        mes_transcript::Clear();
        g_StandInJournal.Clear();
        Unify(r.nScenario);
        pGetGame()->CheckEtcFlags();
        EXPECT_EQ(Shown(), (std::vector<SShown>{{r.nMessage, {r.nPersonA, r.nPersonB}}}));
        EXPECT_EQ(uiRewardSounds(), 1u);
        for (const SReward& other : kRewards) {
            EXPECT_EQ(isUnlocked(other.nPersonA), other.nScenario == r.nScenario) << other.nPersonA;
            EXPECT_EQ(isUnlocked(other.nPersonB), other.nScenario == r.nScenario) << other.nPersonB;
        }
    }
}

// Every rewarded scenario unified: the rewards in the table's order, then the four officers of the
// whole set; the next check grants nothing.
TEST_F(CGameProgressTest, AllScenariosUnifiedGrantTheFinalReward)
{
    pGetGame()->SetEtcScenarioFlag(1);
    for (const SReward& r : kRewards) {
        Unify(r.nScenario);
    }
    SetTouitsuFlag();
    pGetGame()->CheckEtcFlags();
    std::vector<SShown> expected;
    for (const SReward& r : kRewards) {
        expected.push_back({r.nMessage, {r.nPersonA, r.nPersonB}});
    }
    expected.push_back({kMsgAllClear, {1175, 1225, 1176, 1185}});
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(uiRewardSounds(), 14u);
    for (const int32_t p : kAllClearPersons) {
        EXPECT_TRUE(isUnlocked(p)) << p;
    }
    EXPECT_EQ(pGetGame()->nGetTouitsuFlag(), 0);

    mes_transcript::Clear();
    g_StandInJournal.Clear();
    pGetGame()->CheckEtcFlags();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(uiRewardSounds(), 0u);
}

// A scenario whose rewards were granted already counts as unified for the final reward, and twelve of
// thirteen are not enough.
TEST_F(CGameProgressTest, FinalRewardNeedsEveryScenario)
{
    pGetGame()->SetEtcScenarioFlag(1);
    for (const SReward& r : kRewards) {
        if (r.nScenario != 10) {
            Unify(r.nScenario);
        }
    }
    pGetGame()->CheckEtcFlags();
    EXPECT_FALSE(isUnlocked(1175));
    mes_transcript::Clear();
    Unify(10);
    pGetGame()->CheckEtcFlags();
    EXPECT_EQ(Shown(), (std::vector<SShown>{{5170, {1165, 1171}}, {kMsgAllClear, {1175, 1225, 1176, 1185}}}));
}

// Without officer records the flags are still set, but nothing is shown or played; the final reward
// returns at once and leaves the unification flag set.
TEST_F(CGameProgressTest, MissingRecordsUnlockSilently)
{
    ResetGameData(false);
    CGame* game = pGetGame();
    game->SetEtcScenarioFlag(1);
    for (const SReward& r : kRewards) {
        Unify(r.nScenario);
    }
    SetTouitsuFlag();
    game->CheckEtcFlags();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(uiRewardSounds(), 0u);
    for (const SReward& r : kRewards) {
        EXPECT_TRUE(isUnlocked(r.nPersonA) && isUnlocked(r.nPersonB)) << r.nScenario;
    }
    for (const int32_t p : kAllClearPersons) {
        EXPECT_TRUE(isUnlocked(p)) << p;
    }
    EXPECT_EQ(game->nGetTouitsuFlag(), 1);
}

// The reward itself: nothing when both officers are unlocked already; the sound but no message for a
// scenario without one.
TEST_F(CGameProgressTest, ScenarioRewardAnswers)
{
    CGame* game = pGetGame();
    const EPerson a = static_cast<EPerson>(1150);
    const EPerson b = static_cast<EPerson>(1151);

    EXPECT_FALSE(game->bGetScenarioClearGohoubi(static_cast<EScenario>(0), a, b));
    EXPECT_TRUE(isUnlocked(1150) && isUnlocked(1151));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(uiRewardSounds(), 1u);

    g_StandInJournal.Clear();
    EXPECT_FALSE(game->bGetScenarioClearGohoubi(static_cast<EScenario>(5), a, b));
    EXPECT_EQ(uiRewardSounds(), 0u);

    game->SetFlagInishie(b, 0);
    EXPECT_TRUE(game->bGetScenarioClearGohoubi(static_cast<EScenario>(5), a, b));
    EXPECT_EQ(Shown(), (std::vector<SShown>{{5167, {1150, 1151}}}));
    EXPECT_EQ(uiRewardSounds(), 1u);
}

// The system data is saved when the check changed something or a game was just won by unification
// (the settings differ from their last-saved copy throughout, so any save shows); the unification
// flag is cleared afterwards, except when the final reward's officers do not exist.
TEST_F(CGameProgressTest, SavesWhenSomethingChangedOrAGameWasWon)
{
    const struct {
        const char* pszWhat;
        std::vector<int32_t> unified;  // the scenarios marked unified
        bool bEtcOpen;
        bool bWon;
        bool bRecords;
        bool bSaved;
        int32_t nTouitsuFlagAfter;
    } cases[] = {
        {"nothing new", {}, true, false, true, false, 0},
        {"a game won, nothing new", {}, true, true, true, true, 0},
        {"unified scenario 0 only", {0}, true, false, true, false, 0},
        {"extra scenario opened", {15}, false, false, true, true, 0},
        {"a reward granted", {6}, true, false, true, true, 0},
        {"final reward", {8, 7, 11, 1, 2, 9, 3, 20, 4, 5, 21, 6, 10}, true, true, true, true, 0},
        {"final reward without records", {8, 7, 11, 1, 2, 9, 3, 20, 4, 5, 21, 6, 10}, true, true, false, false, 1},
        {"a game won, its reward's records missing", {6}, true, true, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        *pGetGame() = CGame();
        ResetGameData(c.bRecords);
        CGame* game = pGetGame();
        game->pGetSystemData()->Reset();
        game->SetEtcScenarioFlag(c.bEtcOpen ? 1 : 0);
        for (const int32_t s : c.unified) {
            Unify(s);
        }
        if (c.bWon) {
            SetTouitsuFlag();
        }
        MarkSystemImage();
        game->CheckEtcFlags();
        EXPECT_EQ(isSaved(), c.bSaved);
        EXPECT_EQ(game->nGetTouitsuFlag(), c.nTouitsuFlagAfter);
    }
}

}  // namespace game_progress_test
