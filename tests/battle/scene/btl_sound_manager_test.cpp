// The battle's sound effects: flat and positional starts on the channels' slots, the refusals (a
// battle without display, a busy effect's time window, a third close looping copy), channel and pool
// exhaustion, loops and releases at a sound's end, StopAll, and slots outside the battle's share.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/scene/btl_sound_manager.h"
#include "gamedata/stand_in_journal.h"

#include "battle/battle_fixture.h"
#include "support/test_sound_manager.h"

namespace btl_sound_manager_test {

using battle_test::CBattleTest;

// The sound manager's side: what was asked of it, and which slots sound.
struct SOutput {
    std::vector<std::string> asLines;
    std::set<int32_t> setSounding;
    bool bRefuse = false;
};
SOutput* s_pOut = nullptr;

const SBtlSoundOutput kRecorder{
    [](int32_t slot, int32_t effect, int32_t loop, float x, float y, float z) {
        s_pOut->asLines.push_back("play " + std::to_string(slot) + " " + std::to_string(effect) + " " + std::to_string(loop) +
                                  " " + std::to_string(static_cast<int32_t>(x)) + "," + std::to_string(static_cast<int32_t>(y)) +
                                  "," + std::to_string(static_cast<int32_t>(z)));
        if (s_pOut->bRefuse) {
            return false;
        }
        s_pOut->setSounding.insert(slot);
        return true;
    },
    [](int32_t slot, int32_t fade) {
        s_pOut->asLines.push_back("stop " + std::to_string(slot) + " " + std::to_string(fade));
        s_pOut->setSounding.erase(slot);
    },
    [](int32_t slot) { return s_pOut->setSounding.count(slot) != 0; },
    [](int32_t slot, float x, float, float z) {
        s_pOut->asLines.push_back("move " + std::to_string(slot) + " " + std::to_string(static_cast<int32_t>(x)) + "," +
                                  std::to_string(static_cast<int32_t>(z)));
    },
    [](float* x, float* y, float* z) {
        *x = 7.0f;
        *y = 5000.0f;
        *z = 9.0f;
        return true;
    },
    [](int32_t effect, int32_t flag) {
        s_pOut->asLines.push_back("flat " + std::to_string(effect) + " " + std::to_string(flag));
        return 3;
    },
};

class BtlSoundTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        s_pOut = &m_Out;
        SetBtlSoundOutput(&kRecorder);
        m_Clock.uiNow = 10'000;
    }
    void TearDown() override
    {
        SetBtlSoundOutput(nullptr);
        s_pOut = nullptr;
        CBattleTest::TearDown();
    }
    std::vector<std::string> Take()
    {
        std::vector<std::string> lines;
        lines.swap(m_Out.asLines);
        return lines;
    }
    // A position in millimetres of whole metres.
    static CNPOINT At(int32_t x, int32_t y) { return CNPOINT(x << 10, y << 10); }

    SOutput m_Out;
    CBtlSoundManager m_Sound;
};

using V = std::vector<std::string>;

// A flat effect plays in the first channel's slot 11, a positional one in the next at its position
// scaled to the sound manager's space; a flat effect follows the listener once heard; a flat effect
// outside the pool goes straight out. In a battle without display everything is refused.
TEST_F(BtlSoundTest, FlatAndPositionalEffectsAndTheMapWar)
{
    CBtlSEObject* flat = m_Sound.pcPlay2D(300, 0, 1);
    ASSERT_NE(flat, nullptr);
    EXPECT_TRUE(flat->isActive());
    CBtlSEObject* placed = m_Sound.pcPlay3D(301, At(40, 60), 1, 0);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(Take(), (V{"play 11 300 0 0,0,0", "play 12 301 1 40,0,60"}));
    EXPECT_EQ(m_Sound.Play2DNotReserve(302, 1), 3);
    EXPECT_EQ(Take(), V{"flat 302 1"});
    m_Sound.Update(16);
    EXPECT_EQ(Take(), V{"move 11 7,9"}) << "heard: the flat one sits at the listener";
    placed->Update3DPosition(At(50, 60));
    EXPECT_EQ(Take(), V{"move 12 50,60"});

    m_Scene.SetMapWar(1);
    EXPECT_EQ(m_Sound.pcPlay2D(300, 0, 0), nullptr);
    EXPECT_EQ(m_Sound.pcPlay3D(301, At(1, 1), 0, 0), nullptr);
    EXPECT_EQ(m_Sound.Play2DNotReserve(302, 0), -1);
    EXPECT_EQ(Take(), V{});
    m_Scene.SetMapWar(0);
}

// A limited effect starts once per 200 ms window (effect 206: 700 ms); a refused start does not renew
// the window; an effect off the list is never limited.
TEST_F(BtlSoundTest, BusyEffectsStartOncePerTimeWindow)
{
    struct SCase {
        int32_t nEffect;
        uint32_t uiFirst;  // the clock at the first start and at the second
        uint32_t uiSecond;
        bool bStarts;
    };
    const SCase cases[] = {
        {132, 10'000, 10'000, false}, {132, 10'000, 10'199, false}, {132, 10'000, 10'200, true},
        {206, 9'800, 10'499, false}, {206, 9'800, 10'500, true},  // windows of 700 ms: 14 up to 10,499
        {300, 10'000, 10'000, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nEffect << " at " << c.uiSecond);
        CBtlSoundManager sound;
        m_Clock.uiNow = c.uiFirst;
        ASSERT_NE(sound.pcPlay3D(c.nEffect, At(1, 1), 0, 1), nullptr);
        m_Clock.uiNow = c.uiSecond;
        EXPECT_EQ(sound.pcPlay3D(c.nEffect, At(1, 1), 0, 1) != nullptr, c.bStarts);
    }
    EXPECT_TRUE(m_Sound.bCheckSimultaneously(133));
    EXPECT_FALSE(m_Sound.bCheckSimultaneously(133));
    m_Clock.uiNow += 200;
    EXPECT_TRUE(m_Sound.bCheckSimultaneously(133));
}

// Two looping copies of an effect sounding within 256,000 refuse a third close one; a far one, a
// one-shot close one or another effect still start.
TEST_F(BtlSoundTest, AThirdCloseLoopIsRefused)
{
    ASSERT_NE(m_Sound.pcPlay3D(156, At(100, 100), 1, 1), nullptr);
    ASSERT_NE(m_Sound.pcPlay3D(156, At(150, 100), 1, 1), nullptr);
    EXPECT_EQ(m_Sound.pcPlay3D(156, At(120, 120), 1, 1), nullptr);
    EXPECT_NE(m_Sound.pcPlay3D(156, At(400, 100), 1, 1), nullptr) << "250 m from the nearest but 400 m from the first";
    EXPECT_NE(m_Sound.pcPlay3D(156, At(120, 120), 0, 1), nullptr) << "a one-shot is not tested";
    EXPECT_NE(m_Sound.pcPlay3D(157, At(120, 120), 1, 1), nullptr);
}

// With all 53 channels busy an effect waits in its object and starts in the first update after a
// channel frees; the 81st object is refused. A releasing effect frees itself when it ends, a looping
// one plays again.
TEST_F(BtlSoundTest, ChannelsAndThePoolRunOut)
{
    CBtlSEObject* first = m_Sound.pcPlay3D(300, At(1, 1), 0, 1);
    CBtlSEObject* loop = m_Sound.pcPlay3D(301, At(1, 1), 1, 1);
    for (int32_t k = 2; k < CBtlSoundManager::kChannelNum; ++k) {
        ASSERT_NE(m_Sound.pcPlay3D(310, At(k, 1), 0, 0), nullptr);
    }
    CBtlSEObject* waiting = m_Sound.pcPlay3D(302, At(1, 1), 0, 1);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->isReserved());
    EXPECT_FALSE(waiting->isActive());
    for (int32_t k = CBtlSoundManager::kChannelNum + 1; k < CBtlSoundManager::kObjNum; ++k) {
        ASSERT_NE(m_Sound.pcPlay3D(311, At(k, 1), 0, 0), nullptr);
    }
    EXPECT_EQ(m_Sound.pcPlay3D(312, At(1, 1), 0, 0), nullptr) << "the pool is full";
    m_Sound.Update(16);  // every active one is heard
    Take();

    m_Out.setSounding.erase(11);
    m_Out.setSounding.erase(12);
    m_Sound.Update(16);
    EXPECT_TRUE(first->isFree()) << "released at its end";
    EXPECT_TRUE(loop->isActive()) << "a loop plays again";
    EXPECT_EQ(loop->nSlot, 12);
    EXPECT_FALSE(waiting->isActive()) << "the channel frees at the end of this update";
    EXPECT_EQ(Take(), (V{"stop 12 0", "play 12 301 1 1,0,1"}));
    m_Sound.Update(16);
    EXPECT_TRUE(waiting->isActive());
    EXPECT_EQ(waiting->nSlot, 11);
    EXPECT_EQ(m_Sound.pcGetChannel(0), waiting);
}

// StopAll lets an active loop run out its pass and frees every other object at once (a sounding
// one is faded out).
TEST_F(BtlSoundTest, StopAllLetsLoopsRunOut)
{
    CBtlSEObject* loop = m_Sound.pcPlay3D(301, At(1, 1), 1, 1);
    CBtlSEObject* once = m_Sound.pcPlay2D(300, 0, 0);
    m_Sound.Update(16);
    Take();
    m_Sound.StopAll();
    EXPECT_TRUE(loop->isActive());
    EXPECT_EQ(loop->uiFlags & CBtlSEObject::kFlagLoop, 0u);
    EXPECT_TRUE(once->isFree());
    EXPECT_EQ(Take(), V{"stop 12 1000"});
    m_Out.setSounding.erase(11);
    m_Sound.Update(16);
    EXPECT_TRUE(loop->isFree()) << "its pass over, it is released";
    m_Sound.ReleaseAll();
    EXPECT_EQ(m_Sound.pcGetChannel(0), nullptr);
}

// Only slots 11 to 63 are ever asked for: a channel outside 0..52 is refused before the sound
// manager hears of it.
TEST_F(BtlSoundTest, ASlotOutsideTheBattlesShareIsRefused)
{
    struct SCase {
        int32_t nChannel;
        bool bPlays;
    };
    for (const SCase& c : {SCase{-12, false}, SCase{-1, false}, SCase{0, true}, SCase{52, true}, SCase{53, false}, SCase{1000, false}}) {
        SCOPED_TRACE(c.nChannel);
        CBtlSEObject object;
        object.Reserve3D(300, At(2, 3), 0, 1);
        EXPECT_EQ(object.bActive(c.nChannel), c.bPlays);
        EXPECT_EQ(Take().size(), c.bPlays ? 1u : 0u);
        EXPECT_EQ(object.isActive(), c.bPlays);
        object.Inactive();
        Take();
    }
}

// Without an output of its own the battle asks the game's sound manager through its call interface:
// a positional start names the channel's slot and the effect (a manager without its device refuses
// it, and the object waits for the next update to try again); a sound being heard is asked by slot.
TEST_F(BtlSoundTest, TheGameSoundManagerIsAskedThroughItsCallInterface)
{
    SetBtlSoundOutput(nullptr);
    ASSERT_NE(pStartTestSoundManager(), nullptr);
    g_StandInJournal.Clear();
    CBtlSEObject* placed = m_Sound.pcPlay3D(301, At(40, 60), 0, 1);
    ASSERT_NE(placed, nullptr);
    const int32_t play = g_StandInJournal.nFind("sndmgrPlay3DSE");
    ASSERT_GE(play, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(play))->anArg[0], 11);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(play))->anArg[1], 301);
    EXPECT_FALSE(placed->isActive());
    m_Sound.Update(16);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlay3DSE"), 2u) << "a refused start is tried again";
    placed->Inactive();
    DiscardSNDMGR();
}

}  // namespace btl_sound_manager_test
