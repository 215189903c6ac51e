// The card acquisition presentation: the proportions its motion uses (not clamped), the card places
// and pad neighbours for one and two rows, the rarity reveal's sounds and shine for officer and online
// cards, Start before the cards are open, and the two phases with their confirms on a stepped clock.
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/stand_in_journal.h"
#include "panes_realm.h"
#include "platform/kernel/os_time.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/card_get_direction_view.h"
#include "ui/widgets/sprite_kinds.h"

namespace card_get_direction_test {

using namespace panes_realm;

TEST(CardGetProportions, StartMiddleEndPastTheEndAndEqualTimes)
{
    const struct {
        int32_t t0, a, t1, b, t, value;
    } cases[] = {{0, 0, 231, 255, 0, 0},     {0, 0, 231, 255, 115, 126}, {0, 0, 231, 255, 231, 255},
                 {0, 0, 231, 255, 300, 331}, {0, 255, 231, 0, 231, 0},   {198, 255, 495, 0, 198, 255},
                 {10, 5, 10, 99, 10, 0},     {10, 5, 10, 99, 50, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(nGetProportionValue(c.t0, c.a, c.t1, c.b, c.t), c.value) << c.t0 << "," << c.t1 << " at " << c.t;
    }
    const CNPOINT p = ptGetProportionValue(0, CNPOINT(0, 100), 10, CNPOINT(100, 0), 5);
    EXPECT_EQ(p.x, 50);
    EXPECT_EQ(p.y, 50);
    // The centre and the size move apart: (5, 5) to (20, 20) and 10 to 20 wide.
    const CREGION r = rgGetProportionValue(0, CREGION(0, 0, 10, 10), 10, CREGION(10, 10, 20, 20), 5);
    EXPECT_EQ(r.x, 5);
    EXPECT_EQ(r.y, 5);
    EXPECT_EQ(r.width, 15);
    EXPECT_EQ(r.height, 15);
}

// Places for 1, 4, 5 and 9 cards, and each card's neighbours up and down (-1 the confirm button).
TEST(CardGetLayout, PlacesAndPadNeighbours)
{
    struct SCase {
        int32_t nCount;
        std::vector<std::pair<int32_t, int32_t>> places;
        std::vector<std::pair<int32_t, int32_t>> upDown;
    };
    const SCase cases[] = {
        {1, {{462, 192}}, {{-1, -1}}},
        {4, {{237, 192}, {387, 192}, {537, 192}, {687, 192}}, {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
        {5, {{312, 114}, {462, 114}, {612, 114}, {387, 270}, {537, 270}}, {{-1, 3}, {-1, 4}, {-1, 4}, {0, -1}, {1, -1}}},
        {9,
         {{162, 114}, {312, 114}, {462, 114}, {612, 114}, {762, 114}, {237, 270}, {387, 270}, {537, 270}, {687, 270}},
         {{-1, 5}, {-1, 6}, {-1, 7}, {-1, 8}, {-1, 8}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}},
    };
    for (const SCase& c : cases) {
        for (int32_t i = 0; i < c.nCount; ++i) {
            const CREGION place = CCardGetDirectionView::rcLayout(c.nCount, i);
            EXPECT_EQ(place.x, c.places[i].first) << c.nCount << " card " << i;
            EXPECT_EQ(place.y, c.places[i].second) << c.nCount << " card " << i;
            EXPECT_EQ(place.width, 100);
            EXPECT_EQ(place.height, 140);
            int32_t up = 0;
            int32_t down = 0;
            int32_t wraps = 0;
            CCardGetDirectionView::PadNeighbours(c.nCount, i, &up, &down, &wraps);
            EXPECT_EQ(up, c.upDown[i].first) << c.nCount << " card " << i;
            EXPECT_EQ(down, c.upDown[i].second) << c.nCount << " card " << i;
        }
    }
    EXPECT_EQ(CCardGetDirectionView::rcLayout(12, 0).width, 0);
    EXPECT_EQ(CCardGetDirectionView::rcLayout(11, 5).x, 836);
    EXPECT_EQ(CCardGetDirectionView::rcLayout(11, 6).y, 270);
}

class CardGetDirection : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_Realm.Up();
        g_GameData.cGetNetCardElement()->Bind();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    }
    void TearDown() override
    {
        m_View.Destroy();
        CBalloonInfoManager::Destroy();
        m_Realm.Down();
        ModalScriptFixture::TearDown();
    }
    void Make(int32_t online, const std::vector<int32_t>& cards)
    {
        SCardGetDirectionViewParam param;
        param.nCount = static_cast<int32_t>(cards.size());
        param.nOnline = online;
        for (size_t i = 0; i < cards.size(); ++i) {
            param.anCard[i] = cards[i];
        }
        param.uiId = 0x2000;
        param.rgRegion = CREGION(0, 0, 1024, 428);
        param.uiPriority = 0x50000;
        param.rgDecide = CREGION(442, 440, 140, 56);
        param.pAllocator = &m_Heap;
        m_View.Create(param);
    }
    static void Card(int32_t n, int32_t rarity)
    {
        g_GameData.cGetNetCardElement()->pGetRecord(static_cast<uint32_t>(n))->Set<SNetCardSaveData::kRarelity>(rarity);
    }
    // Frames of step ms until phase (which runs one frame) answers true or the frames run out; the
    // frames taken.
    template <class F>
    int32_t Frames(F phase, int32_t step, int32_t most = 200)
    {
        for (int32_t f = 0; f < most; ++f) {
            if (phase()) {
                return f;
            }
            plat::SteppedClockAdvance(OSMillisecondsToTicks(step));
        }
        return most;
    }
    // The sound effects played since the journal was cleared.
    static std::vector<int32_t> Sounds()
    {
        std::vector<int32_t> ids;
        for (int32_t at = g_StandInJournal.nFind("sndmgrPlaySE"); at >= 0;
             at = g_StandInJournal.nFind("sndmgrPlaySE", static_cast<uint32_t>(at) + 1)) {
            ids.push_back(g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[0]);
        }
        return ids;
    }

    CPanesRealm m_Realm;
    CCardGetDirectionView m_View;
};

// Online cards of rarity 1, 2 and 3: each reveal's sound is 9 only from rarity 3 (the first card's
// played as the pause ends); the shine from rarity 2. The set phase waits for the first confirm, the
// open phase flips the cards with sound 11 and waits for the second. The shine is drawn with draw
// type 3, every other sprite of a card with type 2.
TEST_F(CardGetDirection, OnlineRaritiesAndBothPhases)
{
    Card(3, 1);
    Card(4, 2);
    Card(5, 3);
    Make(1, {3, 4, 5});
    for (int32_t n = CCardGetDirectionUnitView::BACK; n <= CCardGetDirectionUnitView::SHINE; ++n) {
        const CImageSprite* sprite = m_View.pcGetCard(1)->pcGetSprite(n);
        ASSERT_NE(sprite, nullptr) << n;
        EXPECT_EQ(static_cast<int32_t>(sprite->eGetDrawType()), n == CCardGetDirectionUnitView::SHINE ? 3 : 2) << n;
    }
    g_StandInJournal.Clear();
    EXPECT_EQ(m_View.nGetState(), 0);
    EXPECT_FALSE(m_View.pcGetCard(0)->isVisible());
    Frames([&] { return !m_View.bUpdateCardSet() && m_View.nGetState() == 4; }, 33);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{8, 8, 9}));
    EXPECT_EQ(m_View.pcGetCard(0)->isShining(), 0);
    EXPECT_EQ(m_View.pcGetCard(1)->isShining(), 1);
    EXPECT_EQ(m_View.pcGetCard(2)->isShining(), 1);
    EXPECT_EQ(m_View.pcGetCard(1)->rcGetArea().x, 462);
    EXPECT_FALSE(m_View.bUpdateCardSet());
    m_View.EnterDecideButton();
    EXPECT_TRUE(m_View.bUpdateCardSet());
    g_StandInJournal.Clear();
    Frames([&] { return !m_View.bUpdateCardOpen() && m_View.nGetState() == 8; }, 33, 60);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{11}));
    EXPECT_EQ(m_View.pcGetCard(0)->pcGetSprite(CCardGetDirectionUnitView::FACE)->byGetAlpha(), 255);
    EXPECT_FALSE(m_View.bUpdateCardOpen());
    m_View.EnterDecideButton();
    EXPECT_TRUE(m_View.bUpdateCardOpen());
}

// A frame at 500 ms puts every card at its place at once: the move ends at 232 ms whatever the frame
// rate.
TEST_F(CardGetDirection, TheMoveEndsWhateverTheFrameRate)
{
    Make(1, {3, 4, 5, 6, 7});
    m_View.bUpdateCardSet();
    plat::SteppedClockAdvance(OSMillisecondsToTicks(500));
    m_View.bUpdateCardSet();
    EXPECT_EQ(m_View.nGetState(), 2);
    for (int32_t i = 0; i < 5; ++i) {
        const CREGION place = CCardGetDirectionView::rcLayout(5, i);
        EXPECT_EQ(m_View.pcGetCard(i)->rcGetArea().x, place.x) << i;
        EXPECT_EQ(m_View.pcGetCard(i)->rcGetArea().y, place.y) << i;
    }
}

// An officer card's reveal sound is 9 from rarity 2 (where an online card's still is 8).
TEST_F(CardGetDirection, AnOfficerCardsRaritySound)
{
    Make(0, {kOfficerA});
    const int32_t rarity = m_View.pcGetCard(0)->eGetRarity(nullptr);
    g_StandInJournal.Clear();
    Frames([&] { return !m_View.bUpdateCardSet() && m_View.nGetState() == 4; }, 33);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{rarity >= 2 ? 9 : 8}));
    EXPECT_EQ(m_View.pcGetCard(0)->isShining(), rarity >= 2 ? 1 : 0);
}

// Start before the cards are open toggles the balloons silently; once they are open it plays sound 2.
TEST_F(CardGetDirection, StartBeforeTheCardsOpen)
{
    Make(0, {kOfficerA, kOfficerB});
    m_View.bUpdateCardSet();
    g_StandInJournal.Clear();
    m_View.on_st_up(nullptr);
    EXPECT_EQ(m_View.isBalloonOn(), 1);
    m_View.on_st_up(nullptr);
    EXPECT_EQ(m_View.isBalloonOn(), 0);
    EXPECT_TRUE(Sounds().empty());
    Frames([&] { return !m_View.bUpdateCardSet() && m_View.nGetState() == 4; }, 33);
    m_View.EnterDecideButton();
    m_View.bUpdateCardSet();
    Frames([&] { return !m_View.bUpdateCardOpen() && m_View.nGetState() == 8; }, 33, 60);
    g_StandInJournal.Clear();
    m_View.on_st_up(nullptr);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{2}));
}

}  // namespace card_get_direction_test
