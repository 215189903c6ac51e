// The battle's banners: the queue (appended, put at the head, full at fifteen without touching the
// banner on screen), message banners shown newest first ahead of a waiting combo banner, a two-line
// conversation standing at the head twice and shown once, the wait while a cut-in runs, the duel banner
// once per battle in its one- and two-line forms, and a banner's slide, hold and end.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/scene/combo_sprite_manager.h"
#include "battle/scene/combo_util.h"
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"
#include "ui/framework/portrait_environment.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/window_system.h"

#include "battle/battle_fixture.h"

namespace combo_sprite_manager_test {

using battle_test::CBattleTest;

class ComboSpriteTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        m_Banners.Init(m_Main.pGet());
    }
    void TearDown() override
    {
        m_Banners.Destroy();
        CBattleTest::TearDown();
    }
    // The slots shown, in order, over frames.
    std::vector<int32_t> Shown(int32_t frames)
    {
        std::vector<int32_t> out;
        int32_t last = -1;
        for (int32_t f = 0; f < frames; ++f) {
            m_Banners.Update();
            if (m_Banners.nGetCurrent() != last && m_Banners.nGetCurrent() >= 0) {
                out.push_back(m_Banners.nGetCurrent());
            }
            last = m_Banners.nGetCurrent();
        }
        return out;
    }
    CComboSpriteManager m_Banners;
};

TEST_F(ComboSpriteTest, TheQueueTakesFifteen)
{
    EXPECT_EQ(m_Banners.PopQueue(), -1);
    for (int32_t slot = 0; slot < CComboSpriteManager::kSlotNum; ++slot) {
        EXPECT_TRUE(m_Banners.PushQueue(slot));
    }
    EXPECT_FALSE(m_Banners.PushQueue(3));
    EXPECT_FALSE(m_Banners.PushQueueInterrupt(3));
    EXPECT_EQ(m_Banners.nGetQueued(), 15);
    EXPECT_EQ(m_Banners.PopQueue(), 0);
    EXPECT_TRUE(m_Banners.PushQueueInterrupt(9));
    EXPECT_EQ(m_Banners.PopQueue(), 9);
    EXPECT_EQ(m_Banners.PopQueue(), 1);
}

// Two messenger banners of one frame are shown newest first, both before the combo banner waiting in
// the queue; a full queue drops the newest banner and leaves the one on screen as it is.
TEST_F(ComboSpriteTest, MessagesGoFirstAndAFullQueueDropsTheNewest)
{
    ASSERT_TRUE(m_Banners.bSetCombo(0, nullptr, nullptr, 100, 98));
    m_Banners.PushQueue(0);
    ASSERT_TRUE(m_Banners.bSetMessangerMessage(1));
    ASSERT_TRUE(m_Banners.bSetInfoFromMessenger(2));
    EXPECT_EQ(Shown(3 * CComboSpriteManager::kEndFrame), (std::vector<int32_t>{7, 6, 0}));
    EXPECT_FALSE(m_Banners.bSetMessangerMessage(-1));

    ASSERT_TRUE(m_Banners.bSetMessangerMessage(0));
    m_Banners.Update();
    const int32_t onScreen = m_Banners.nGetCurrent();
    ASSERT_GE(onScreen, 0);
    for (int32_t n = 0; n < CComboSpriteManager::kSlotNum; ++n) {
        m_Banners.PushQueue(1);
    }
    EXPECT_FALSE(m_Banners.PushQueueInterrupt(2));
    EXPECT_EQ(m_Banners.nGetCurrent(), onScreen);
    EXPECT_NE(m_Banners.pcGetLine(onScreen, 0), nullptr);
}

// A conversation stands at the head twice (once per line) and is shown once, with both its lines.
TEST_F(ComboSpriteTest, AConversationIsShownOnce)
{
    ASSERT_TRUE(m_Banners.bSetEventMessage(nullptr, 1, nullptr, 2));
    EXPECT_EQ(m_Banners.nGetQueued(), 2);
    EXPECT_EQ(m_Banners.nGetQueueAt(0), m_Banners.nGetQueueAt(1));
    const int32_t slot = m_Banners.nGetQueueAt(0);
    EXPECT_NE(m_Banners.pcGetLine(slot, 1), nullptr);
    EXPECT_EQ(Shown(2 * CComboSpriteManager::kEndFrame), std::vector<int32_t>{slot});
    EXPECT_EQ(m_Banners.pcGetLine(slot, 0), nullptr);
}

// While a cut-in is queued or plays, the banner waits.
TEST_F(ComboSpriteTest, BannersWaitForTheCutIns)
{
    ASSERT_TRUE(m_Banners.bSetMessangerMessage(3));
    ASSERT_TRUE(m_Cutins.bCreate(m_Third.pGet()));
    m_Cutins.SetDirectionData(DIRECTION_WAIT, 500);
    ASSERT_GT(m_Cutins.nGetQueuedCount(), 0);
    m_Banners.Update();
    EXPECT_EQ(m_Banners.nGetCurrent(), -1);
    // The wait runs out.
    for (int32_t f = 0; f < 60 && (m_Cutins.isActive() || m_Cutins.nGetQueuedCount() > 0); ++f) {
        m_Cutins.Update(16);
    }
    m_Cutins.Destroy();
    m_Banners.Update();
    EXPECT_GE(m_Banners.nGetCurrent(), 0);
}

// The duel banner: refused without a margin, one line for a draw or the loser alone, two otherwise;
// only the first duel of the battle gets one.
TEST_F(ComboSpriteTest, TheDuelBanner)
{
    struct SCase {
        int32_t nMargin;
        int32_t nDrawn;
        int32_t nLoserOnly;
        bool bMade;
        bool bSecondLine;
    };
    for (const SCase& c : {SCase{0, 0, 0, false, false}, SCase{0, 1, 0, true, false}, SCase{120, 0, 1, true, false},
                           SCase{250, 0, 0, true, true}}) {
        m_Banners.Destroy();
        m_Banners.Init(m_Main.pGet());
        const CSingleCombatResult result{{-1, -1, c.nMargin, 0}};
        EXPECT_EQ(m_Banners.bSetSingleCombatDirection(result, c.nDrawn, c.nLoserOnly), c.bMade) << c.nMargin;
        EXPECT_EQ(m_Banners.pcGetLine(CComboSpriteManager::kDuelSlot, 0) != nullptr, c.bMade);
        EXPECT_EQ(m_Banners.pcGetLine(CComboSpriteManager::kDuelSlot, 1) != nullptr, c.bSecondLine);
        if (c.bMade) {
            EXPECT_FALSE(m_Banners.bSetSingleCombatDirection(result, c.nDrawn, c.nLoserOnly));
        }
    }
}

// Every banner draws a speaker by the face number of his record, not his officer number: combo lines
// for the units' officers and for the strategist standing in for a missing unit, the duel winner and
// the messenger on the loser's line, the messenger's report, and a conversation's speakers.
TEST_F(ComboSpriteTest, BannersShowTheSpeakersFace)
{
    portrait_test::CPortraitEnvironment portraits;
    portraits.Up();
    const int32_t kFirst = 7;
    const int32_t kSecond = 9;
    const int32_t kStrategist = 12;
    Person(kFirst).Put<SPersonSaveData::kFace>(3);
    Person(kSecond).Put<SPersonSaveData::kFace>(5);
    Person(kStrategist).Put<SPersonSaveData::kFace>(14);
    Person(CComboSpriteManager::kMessengerOfficer).Put<SPersonSaveData::kFace>(11);
    CUnitFormation first;
    CUnitFormation second;
    first.SetBushouID(static_cast<EPerson>(kFirst));
    second.SetBushouID(static_cast<EPerson>(kSecond));
    m_Units.SetUnit(0, &first);
    m_Units.SetUnit(9, &second);
    // The faces asked of the portrait cache in small size (the banners' size) while building.
    const auto faces = [](const auto& build) {
        ClearDrawCalls();
        EXPECT_TRUE(build());
        std::vector<int32_t> out;
        for (uint32_t i = 0; const SDrawCall* call = pGetDrawCall(i); ++i) {
            if (call->eCall == EDrawCall::FRAME_BUFFER && call->nX == 3) {
                out.push_back(call->nValue);
            }
        }
        return out;
    };
    struct SCase {
        const char* pszBanner;
        std::function<bool()> build;
        std::vector<int32_t> faces;  // plain and bright drawing of each line, line by line
    };
    const std::vector<SCase> cases = {
        {"combo of two units", [&] { return m_Banners.bSetCombo(0, &first, &second, kStrategist, 98); }, {3, 3, 5, 5}},
        {"combo without a second unit",
         [&] { return m_Banners.bSetCombo(1, &first, nullptr, kStrategist, 98); }, {3, 3, 3, 3}},
        {"combo of the strategist alone",
         [&] { return m_Banners.bSetCombo(2, nullptr, nullptr, kStrategist, 98); }, {14, 14, 14, 14}},
        {"duel", [&] { return m_Banners.bSetSingleCombatDirection(CSingleCombatResult{{0, 9, 150, 0}}, 0, 0); }, {3, 11}},
        {"messenger", [&] { return m_Banners.bSetMessangerMessage(0); }, {11}},
        {"conversation", [&] { return m_Banners.bSetEventMessage(&second, 1, &first, 2); }, {5, 3}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(faces(c.build), c.faces) << c.pszBanner;
    }
    m_Units.SetUnit(0, nullptr);
    m_Units.SetUnit(9, nullptr);
}

// At frame 24 of a two-line duel banner the winner speaks: his voice type with variant 9 in the first
// half of the year and 8 in the second; officer 194 speaking type 21 and officer 251 with face 1126
// play their own sound effects instead; a one-line banner says nothing.
TEST_F(ComboSpriteTest, TheDuelWinnerSpeaksAtFrame24)
{
    Person(30).VoiceType(5);
    Person(194).VoiceType(21);
    Person(251).Put<SPersonSaveData::kFace>(1126);
    struct SCase {
        int32_t nOfficer;
        int32_t nTurn;
        int32_t nMargin;
        int32_t nLoserOnly;
        const char* pszCall;
        int32_t nArg0;
        int32_t nArg1;
    };
    for (const SCase& c : {SCase{30, 0, 250, 0, "sndmgrPlayIkkiuchiVoiceType", 5, 9},
                           SCase{30, 7, 250, 0, "sndmgrPlayIkkiuchiVoiceType", 5, 8},
                           SCase{194, 3, 150, 0, "sndmgrPlaySE", 1005, 0},
                           SCase{194, 9, 150, 0, "sndmgrPlaySE", 1004, 0},
                           SCase{251, 2, 150, 0, "sndmgrPlaySE", 1412, 0},
                           SCase{251, 6, 150, 0, "sndmgrPlaySE", 1411, 0},
                           SCase{30, 0, 150, 1, nullptr, 0, 0}}) {
        g_GameData.SetCurrentTurn(c.nTurn);
        m_Banners.Destroy();
        m_Banners.Init(m_Main.pGet());
        CUnitFormation winner;
        CUnitFormation loser;
        winner.SetBushouID(static_cast<EPerson>(c.nOfficer));
        loser.SetBushouID(static_cast<EPerson>(31));
        m_Units.SetUnit(0, &winner);
        m_Units.SetUnit(9, &loser);
        ASSERT_TRUE(m_Banners.bSetSingleCombatDirection(CSingleCombatResult{{0, 9, c.nMargin, 0}}, 0, c.nLoserOnly));
        m_Banners.PushQueue(CComboSpriteManager::kDuelSlot);
        m_Banners.Update();
        for (int32_t f = 0; f < 24; ++f) {
            m_Banners.Update();
        }
        g_StandInJournal.Clear();
        m_Banners.Update();
        std::vector<std::pair<std::string, std::vector<int32_t>>> sounds;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            if (name == "sndmgrPlayIkkiuchiVoiceType" || name == "sndmgrPlaySE") {
                sounds.push_back({name, {call->anArg[0], call->anArg[1]}});
            }
        }
        if (c.pszCall == nullptr) {
            EXPECT_TRUE(sounds.empty()) << c.nOfficer;
        } else {
            ASSERT_EQ(sounds.size(), 1u) << c.nOfficer << " turn " << c.nTurn;
            EXPECT_EQ(sounds[0].first, c.pszCall);
            EXPECT_EQ(sounds[0].second[0], c.nArg0) << c.nOfficer << " turn " << c.nTurn;
            if (sounds[0].first == "sndmgrPlayIkkiuchiVoiceType") {
                EXPECT_EQ(sounds[0].second[1], c.nArg1);
            }
        }
        m_Banners.Destroy();
        m_Units.SetUnit(0, nullptr);
        m_Units.SetUnit(9, nullptr);
    }
}

// A special unique combo speaks its rarer texts when the draw over both sides' reserves is at most 20;
// another unique combo never does.
TEST_F(ComboSpriteTest, ASpecialUniqueCombosRarerWords)
{
    EXPECT_TRUE(ComboUtil::isSpecialUniqueCombo(static_cast<ECombo>(0)));
    EXPECT_TRUE(ComboUtil::isSpecialUniqueCombo(static_cast<ECombo>(78)));
    EXPECT_FALSE(ComboUtil::isSpecialUniqueCombo(static_cast<ECombo>(5)));
    EXPECT_FALSE(ComboUtil::isSpecialUniqueCombo(static_cast<ECombo>(98)));
    int32_t special = 0;
    int32_t plain = 0;
    for (int32_t reserve = 0; reserve < 40; ++reserve) {
        m_Scene.SetYobihei(reserve * 100, 0);
        const bool rare = quorfunc::RandI(100, m_Scene.nGetYobihei(0), m_Scene.nGetYobihei(1), 0, 0) <= 20;
        for (const int32_t combo : {0, 5, 78, 98}) {
            uint32_t texts[2] = {};
            CComboSpriteManager::GetComboTexts(combo, texts);
            const std::vector<uint32_t> want = combo == 98  ? std::vector<uint32_t>{6503, 6504}
                                               : combo != 5 && rare ? std::vector<uint32_t>{6501, 6502}
                                                                     : std::vector<uint32_t>{6339, 6420};
            EXPECT_EQ((std::vector<uint32_t>{texts[0], texts[1]}), want) << "reserve " << reserve << " combo " << combo;
        }
        ASSERT_TRUE(m_Banners.bSetCombo(0, nullptr, nullptr, 100, 0));
        (rare ? special : plain) += 1;
    }
    EXPECT_GT(special, 0);
    EXPECT_GT(plain, 0);
}

// A message line slides in from 100 pixels to the left over 25 frames to rest fully opaque at the
// anchor, where the draw puts it, holds, fades from frame 204 and is gone at frame 234.
TEST_F(ComboSpriteTest, ABannersSlideHoldAndEnd)
{
    ASSERT_TRUE(m_Banners.bSetMessangerMessage(0));
    m_Banners.Update();
    const int32_t slot = m_Banners.nGetCurrent();
    const CComboSprite* line = m_Banners.pcGetLine(slot, 0);
    ASSERT_NE(line, nullptr);
    // The place the draw puts the line at: its area (a line has no parent).
    const auto place = [line] { return CNPOINT(line->rcGetArea().x, line->rcGetArea().y); };
    EXPECT_EQ(place(), CNPOINT(CComboSpriteManager::kAnchorX - 100, CComboSpriteManager::kAnchorY));
    m_Banners.Update();
    EXPECT_EQ(line->byGetAlpha(), 0);
    for (int32_t f = 1; f <= 24; ++f) {
        m_Banners.Update();
    }
    EXPECT_EQ(line->byGetAlpha(), 255);
    EXPECT_EQ(place(), CNPOINT(CComboSpriteManager::kAnchorX, CComboSpriteManager::kAnchorY));
    for (int32_t f = 25; f <= CComboSpriteManager::kFadeFrame + 5; ++f) {
        m_Banners.Update();
    }
    EXPECT_LT(line->byGetAlpha(), 255);
    while (m_Banners.nGetCurrent() >= 0) {
        m_Banners.Update();
    }
    EXPECT_EQ(m_Banners.pcGetLine(slot, 0), nullptr);
}


// The battle UI laid out again: each combo line goes back to where its slide has it at the banner's
// frame (line 1 sliding in over frames 0..24, line 2 over 30..54, each from half a screen to the right
// of its rest), a combo banner still waiting stands at its start, and a message line keeps its place.
TEST_F(ComboSpriteTest, ResettingThePlacesPutsEachComboLineWhereItsSlideHasIt)
{
    ASSERT_TRUE(m_Banners.bSetCombo(0, nullptr, nullptr, 100, 98));
    ASSERT_TRUE(m_Banners.bSetCombo(1, nullptr, nullptr, 100, 99));
    ASSERT_TRUE(m_Banners.PushQueue(0));
    ASSERT_TRUE(m_Banners.PushQueue(1));
    const int32_t half = g_WindowSystem.nGetScreenWidth() / 2;
    const int32_t step = half / 24;
    const auto place = [this](int32_t slot, int32_t line) {
        const CComboSprite* sprite = m_Banners.pcGetLine(slot, line);
        return sprite != nullptr ? CNPOINT(sprite->rcGetArea().x, sprite->rcGetArea().y) : CNPOINT(-1, -1);
    };
    const CNPOINT rest[2] = {CNPOINT(CComboSpriteManager::kAnchorX, CComboSpriteManager::kAnchorY),
                             CNPOINT(CComboSpriteManager::kAnchorX, CComboSpriteManager::kAnchorY + CComboSprite::kHeight)};
    struct SCase {
        int32_t nUpdates;  // frames played since the banner was taken from the queue
        int32_t anOffset[2];
    };
    const SCase cases[] = {
        {0, {half, half}},          {1, {half - step, half}},           {24, {half - 24 * step, half}},
        {25, {0, half}},            {30, {0, half}},                    {31, {0, half - step}},
        {54, {0, half - 24 * step}}, {55, {0, 0}},                      {150, {0, 0}},
    };
    m_Banners.Update();  // slot 0 taken from the queue, frame 0 next
    ASSERT_EQ(m_Banners.nGetCurrent(), 0);
    int32_t played = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nUpdates);
        for (; played < c.nUpdates; ++played) {
            m_Banners.Update();
        }
        ASSERT_EQ(m_Banners.nGetFrame(), c.nUpdates);
        for (int32_t line = 0; line < 2; ++line) {
            EXPECT_EQ(place(0, line), rest[line] + CNPOINT(c.anOffset[line], 0)) << "the slide, line " << line;
        }
        for (int32_t slot = 0; slot < 2; ++slot) {
            for (int32_t line = 0; line < 2; ++line) {
                const_cast<CComboSprite*>(m_Banners.pcGetLine(slot, line))->SetAreaPos(CNPOINT(3, 7));
            }
        }
        m_Banners.ResetSpritePos();
        for (int32_t line = 0; line < 2; ++line) {
            EXPECT_EQ(place(0, line), rest[line] + CNPOINT(c.anOffset[line], 0)) << "reset, line " << line;
            EXPECT_EQ(place(1, line), rest[line] + CNPOINT(half, 0)) << "the waiting banner, line " << line;
        }
    }
    // A message line is not a combo line: it keeps the place it has.
    ASSERT_TRUE(m_Banners.bSetMessangerMessage(2));
    const int32_t message = m_Banners.nGetQueueAt(0);
    const_cast<CComboSprite*>(m_Banners.pcGetLine(message, 0))->SetAreaPos(CNPOINT(3, 7));
    m_Banners.ResetSpritePos();
    EXPECT_EQ(place(message, 0), CNPOINT(3, 7));
}

}  // namespace combo_sprite_manager_test
