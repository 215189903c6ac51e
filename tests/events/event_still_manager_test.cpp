// The still manager of an event scene over the stepped clock: the queue of each slot, fades in and out
// with their timings, the sepia and gray steps, the fast-forward, item pictures, the slots refused and
// a still that cannot be loaded.
#include <gtest/gtest.h>

#include "event_presentation_fixture.h"
#include "events/event_still_manager.h"
#include "platform/kernel/os_time.h"
#include "text/mes_win.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"

namespace {

// Still 141 shows officer 12 made for face 5: with another face he is drawn from the face cache, so the
// still needs no picture file.
constexpr int32_t kPortraitStill = 141;
constexpr int32_t kPortraitOfficer = 12;
// A still number without a picture.
constexpr int32_t kMissingStill = 120;

class EventStillManager : public event_test::EventPresentationTest {
protected:
    void SetUp() override {
        EventPresentationTest::SetUp();
        Person(kPortraitOfficer).Put<SPersonSaveData::kFace>(77);
        m_Stills.Initialize();
    }
    void TearDown() override {
        m_Stills.Release();
        pGetMesWin()->SetEventSkip(0);
        EventPresentationTest::TearDown();
    }
    // Frames of ms each until the manager stands still (at most limit frames); the frames run.
    int32_t Play(uint32_t ms, int32_t limit = 1000) { return PlayUntilStill(m_Stills, ms, limit); }
    void Step(uint32_t ms) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(ms));
        m_Stills.Update();
    }
    uint8_t Alpha(int32_t slot) const { return m_Stills.pcGetSprite(slot)->byGetAlpha(); }

    CEventStillManager m_Stills;
};

TEST_F(EventStillManager, AStillFadesInOverItsDurationAndOutAgainFreeingItsSlot) {
    ASSERT_NE(m_Stills.pcGetSprite(0), nullptr);
    m_Stills.RegistStill(0, kPortraitStill);
    ASSERT_TRUE(m_Stills.isInUse(0));
    EXPECT_TRUE(m_Stills.IsMoving());
    // The first frame starts the order; f = e^2 / d^2: a quarter of the way at half the time.
    m_Stills.Update();
    Step(400);
    EXPECT_EQ(Alpha(0), 63);
    EXPECT_TRUE(m_Stills.pcGetSprite(0)->isVisible());
    Step(400);
    EXPECT_EQ(Alpha(0), 255);
    EXPECT_FALSE(m_Stills.IsMoving());
    // Centred on the screen, 94 higher (a still of type 3), at full size.
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CREGION area = m_Stills.pcGetSprite(0)->rcGetArea();
    EXPECT_EQ(area.x + area.width / 2, screen.x / 2);
    EXPECT_EQ(area.y + area.height / 2, screen.y / 2 - 94);

    const uint32_t out = 200;
    m_Stills.UnRegistStill(0, &out);
    // Registered again while the fade-out runs: refused, the slot is still in use.
    m_Stills.RegistStill(0, kPortraitStill);
    EXPECT_EQ(Play(50), 4);
    EXPECT_FALSE(m_Stills.isInUse(0));
    EXPECT_FALSE(m_Stills.pcGetSprite(0)->isVisible());
}

TEST_F(EventStillManager, PositionsZeroDurationsAndTheFastForward) {
    const uint32_t none = 0;
    m_Stills.RegistStill(1, kPortraitStill, &none, STILL_POS_LEFT);
    m_Stills.RegistStill(2, kPortraitStill, &none, STILL_POS_RIGHT);
    // A zero duration reaches its target in the first frame.
    EXPECT_EQ(Play(10), 0);
    EXPECT_EQ(Alpha(1), 255);
    const CREGION left = m_Stills.pcGetSprite(1)->rcGetArea();
    const CREGION right = m_Stills.pcGetSprite(2)->rcGetArea();
    EXPECT_EQ(right.x - left.x, 300);

    // With the event fast-forward on, an 800 ms fade takes about 267 ms.
    pGetMesWin()->SetEventSkip(1);
    m_Stills.RegistStill(0, kPortraitStill);
    EXPECT_EQ(Play(10), 27);
    pGetMesWin()->SetEventSkip(0);
    m_Stills.UnRegistStill(0);
    EXPECT_EQ(Play(10), 80);
}

TEST_F(EventStillManager, SepiaAndGrayTurnARegisteredPictureAndLeaveItOpaque) {
    const uint32_t none = 0;
    m_Stills.RegistStill(0, kPortraitStill, &none);
    Play(10);
    m_Stills.RegistStill(0, kPortraitStill, nullptr, STILL_POS_CENTRE, STILL_EFFECT_GRAY);
    m_Stills.Update();
    Step(400);
    EXPECT_GT(m_Stills.pGetBase(0)->byGray, 0);
    EXPECT_LT(m_Stills.pGetBase(0)->byGray, 255);
    Play(100);
    EXPECT_EQ(m_Stills.pGetBase(0)->byGray, 255);
    EXPECT_EQ(m_Stills.pGetBase(0)->bySepia, 0);
    EXPECT_EQ(Alpha(0), 255);
    m_Stills.RegistStill(0, kPortraitStill, nullptr, STILL_POS_CENTRE, STILL_EFFECT_SEPIA);
    Play(100);
    EXPECT_EQ(m_Stills.pGetBase(0)->bySepia, 255);
    // On a free slot the colour effects do nothing.
    m_Stills.RegistStill(3, kPortraitStill, nullptr, STILL_POS_CENTRE, STILL_EFFECT_GRAY);
    EXPECT_FALSE(m_Stills.isInUse(3));
    EXPECT_FALSE(m_Stills.IsMoving());
}

TEST_F(EventStillManager, TheQueueOfASlot) {
    m_Stills.RegistStill(0, kPortraitStill);
    const SStillOrder* queue = m_Stills.pGetQueue(0);
    SStillOrder order = queue[0];
    // Five orders fill the queue; a sixth makes entry 0 count as finished and goes to entry 4.
    for (int32_t i = 1; i <= 5; ++i) {
        order.nX = i;
        m_Stills.AddOrder(0, order);
    }
    EXPECT_EQ(queue[0].nX, 1);
    EXPECT_EQ(queue[4].nX, 5);
    EXPECT_EQ(m_Stills.pGetBase(0)->nX, g_WindowSystem.ptGetScreenSize().x / 2);
    // A hide order in entry 4: a new order moves it to entry 0 and clears the rest.
    SStillOrder hide = order;
    hide.nKind = STILL_ORDER_HIDE;
    m_Stills.AddOrder(0, hide);
    order.nX = 7;
    m_Stills.AddOrder(0, order);
    EXPECT_EQ(queue[0].nKind, STILL_ORDER_HIDE);
    for (int32_t i = 1; i < 4; ++i) {
        EXPECT_EQ(queue[i].nKind, STILL_ORDER_NONE) << i;
    }
    EXPECT_EQ(queue[4].nX, 7);
    // An order behind an empty entry never starts: the hide ends and frees the slot.
    Play(100);
    EXPECT_FALSE(m_Stills.isInUse(0));
    // Every order cleared: a registered slot then stands still.
    m_Stills.RegistStill(1, kPortraitStill);
    m_Stills.AllClearOrder();
    EXPECT_FALSE(m_Stills.IsMoving());
    // Orders on a free slot are dropped.
    m_Stills.AddOrder(2, order);
    EXPECT_EQ(m_Stills.pGetQueue(2)[0].nKind, STILL_ORDER_NONE);
}

TEST_F(EventStillManager, SlotsRefusedItemPicturesAndStillsThatCannotLoad) {
    // Slot 5 and beyond are ignored.
    m_Stills.RegistStill(5, kPortraitStill);
    m_Stills.UnRegistStill(7);
    EXPECT_FALSE(m_Stills.IsMoving());
    // A still that cannot be loaded keeps its slot without an order and draws nothing.
    m_Stills.RegistStill(0, kMissingStill);
    EXPECT_TRUE(m_Stills.isInUse(0));
    EXPECT_FALSE(m_Stills.IsMoving());
    EXPECT_FALSE(m_Stills.pcGetSprite(0)->isVisible());
    EXPECT_EQ(m_Stills.nGetFadeOutActiveNum(), 1);
    // A portrait still never dims the screen.
    m_Stills.RegistStill(1, kPortraitStill);
    EXPECT_EQ(m_Stills.nGetFadeOutActiveNum(), 1);
    // An item picture fades in like a still, 246 pixels square.
    m_Stills.RegistItemStill(2, static_cast<EItem>(3));
    ASSERT_TRUE(m_Stills.isInUse(2));
    Play(100);
    EXPECT_EQ(m_Stills.pcGetSprite(2)->rcGetArea().width, 246);
    EXPECT_EQ(Alpha(2), 255);
    // A missing item is refused.
    m_Stills.RegistItemStill(3, static_cast<EItem>(100000));
    EXPECT_FALSE(m_Stills.isInUse(3));
}

}  // namespace
