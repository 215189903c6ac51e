// The officers' portraits of an event scene over the stepped clock: the places of each situation,
// portraits entering at each position, speaking and listening, locked, moved onto another position,
// shaken, leaving, officers not shown or without a record, queued orders and the fast-forward.
#include <gtest/gtest.h>

#include "event_presentation_fixture.h"
#include "events/event_person_still_manager.h"
#include "text/mes_win.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

constexpr auto kLiu = static_cast<EPerson>(12);
constexpr auto kCao = static_cast<EPerson>(30);
constexpr auto kSun = static_cast<EPerson>(40);

class EventPersonStill : public event_test::EventPresentationTest {
protected:
    void SetUp() override {
        EventPresentationTest::SetUp();
        m_Persons.Initialize();
    }
    void TearDown() override {
        m_Persons.Release();
        pGetMesWin()->SetEventSkip(0);
        EventPresentationTest::TearDown();
    }
    // Frames of ms until the portraits stand still (at most limit frames): the frames run.
    int32_t Play(uint32_t ms, int32_t limit = 1000) { return PlayUntilStill(m_Persons, ms, limit); }
    // The centre of a position's portrait on the screen and its drawn width.
    CNPOINT Centre(int32_t pos) const {
        const CREGION area = m_Persons.pcGetSprite(pos)->rcGetArea();
        return CNPOINT(area.x + area.width / 2, area.y + area.height / 2);
    }
    int32_t Width(int32_t pos) const { return m_Persons.pcGetSprite(pos)->rcGetArea().width; }
    bool Shown(int32_t pos) const { return m_Persons.pcGetSprite(pos)->isVisible(); }

    CEventPersonStillManager m_Persons;
};

TEST_F(EventPersonStill, ThePlacesOfTheSituations) {
    ASSERT_EQ(g_WindowSystem.ptGetScreenSize().x, 1280);
    ASSERT_EQ(g_WindowSystem.ptGetScreenSize().y, 720);
    struct SCase {
        int32_t nSituation;
        int32_t nListenX;
        int32_t nListenY;
        int32_t nSpeakX;
    };
    const SCase cases[] = {
        {0, 640, 312, 640}, {1, 340, 342, 640}, {2, 340, 342, 460},
        {3, 340, 342, 340}, {4, 460, 342, 640}, {5, 460, 342, 460}, {9, 640, 312, 640},
    };
    for (const SCase& c : cases) {
        m_Persons.SetSituation(c.nSituation);
        SEventStillBaseData listen;
        SEventStillBaseData speak;
        m_Persons.GetStillBaseData(STILL_POS_LEFT, PERSON_STILL_LISTEN, listen);
        m_Persons.GetStillBaseData(STILL_POS_LEFT, PERSON_STILL_SPEAK, speak);
        EXPECT_EQ(listen.nX, c.nListenX) << c.nSituation;
        EXPECT_EQ(listen.nY, c.nListenY) << c.nSituation;
        EXPECT_FLOAT_EQ(listen.fScale, 0.8f) << c.nSituation;
        EXPECT_EQ(speak.nX, c.nSpeakX) << c.nSituation;
        EXPECT_EQ(speak.nY, 312) << c.nSituation;
        EXPECT_FLOAT_EQ(speak.fScale, 1.0f) << c.nSituation;
        // The right position mirrors the left around the centre.
        SEventStillBaseData right;
        m_Persons.GetStillBaseData(STILL_POS_RIGHT, PERSON_STILL_LISTEN, right);
        EXPECT_EQ(right.nX - 640, 640 - listen.nX) << c.nSituation;
    }
    // Each speaking placement takes the next priority; listening ones the base priority.
    SEventStillBaseData a;
    SEventStillBaseData b;
    m_Persons.GetStillBaseData(STILL_POS_CENTRE, PERSON_STILL_SPEAK, a);
    m_Persons.GetStillBaseData(STILL_POS_CENTRE, PERSON_STILL_SPEAK, b);
    EXPECT_EQ(b.uiPriority, a.uiPriority + 1);
    m_Persons.GetStillBaseData(STILL_POS_CENTRE, PERSON_STILL_LISTEN, a);
    EXPECT_EQ(a.uiPriority, CEventPersonStillManager::kPriority);
}

TEST_F(EventPersonStill, PortraitsEnterAtEachPositionSpeakAndListen) {
    m_Persons.SetSituation(2);
    m_Persons.RegistPerson(STILL_POS_LEFT, kLiu);
    m_Persons.RegistPerson(STILL_POS_RIGHT, kCao);
    m_Persons.RegistPerson(STILL_POS_CENTRE, kSun);
    // Registered portraits are hidden until an order shows them.
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(m_Persons.eGetPos(kCao), STILL_POS_RIGHT);
    // Fading in at the listening place (effect 2) and at once at the speaking place (effect 1).
    m_Persons.MovePerson(kLiu, STILL_POS_LEFT, 2);
    m_Persons.MovePerson(kCao, STILL_POS_RIGHT, 2);
    m_Persons.MovePerson(kSun, STILL_POS_CENTRE, 1);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(Centre(0).x, 640);
    EXPECT_EQ(Play(50), 8);
    EXPECT_EQ(Centre(1).x, 340);
    EXPECT_EQ(Centre(2).x, 940);
    EXPECT_EQ(Width(1), 288);
    EXPECT_EQ(m_Persons.pcGetSprite(1)->byGetAlpha(), 255);

    // Liu speaks: he goes to his speaking place at full size; the others listen, darkened by 21/64.
    m_Persons.SpeakPerson(kLiu);
    Play(50);
    EXPECT_EQ(Centre(1).x, 460);
    EXPECT_EQ(Centre(1).y, 312);
    EXPECT_EQ(Width(1), 360);
    EXPECT_EQ(m_Persons.pcGetSprite(1)->dwGetColour(), 0x40404040u);
    EXPECT_EQ(m_Persons.pcGetSprite(2)->dwGetColour(), 0x402B2B2Bu);
    EXPECT_GT(m_Persons.pcGetSprite(1)->uiGetPriority(), m_Persons.pcGetSprite(2)->uiGetPriority());

    // A locked portrait keeps its place; an officer not shown sends every other one to listen.
    m_Persons.LockPerson(kLiu, 1);
    m_Persons.SpeakPerson(static_cast<EPerson>(99));
    Play(50);
    EXPECT_EQ(Centre(1).x, 460);
    EXPECT_EQ(m_Persons.nGetLock(1), 1);
}

TEST_F(EventPersonStill, MovingOntoAnotherPositionShakingAndLeaving) {
    m_Persons.SetSituation(2);
    m_Persons.RegistPerson(STILL_POS_LEFT, kLiu);
    m_Persons.RegistPerson(STILL_POS_RIGHT, kCao);
    m_Persons.MovePerson(kLiu, STILL_POS_LEFT, 0);
    m_Persons.MovePerson(kCao, STILL_POS_RIGHT, 0);
    // Liu onto Cao's position: Cao goes at once, Liu changes position without changing on the screen.
    const CREGION before = m_Persons.pcGetSprite(1)->rcGetArea();
    const uint32_t at = 0;
    m_Persons.MovePerson(kLiu, STILL_POS_RIGHT, 7, &at);
    EXPECT_EQ(m_Persons.eGetPos(kCao), -1);
    EXPECT_FALSE(m_Persons.isInUse(STILL_POS_LEFT));
    EXPECT_EQ(m_Persons.pcGetSprite(2)->rcGetArea().x, before.x);
    m_Persons.Update();
    EXPECT_EQ(Centre(2).x, 940);

    // Shaking with 0 ms swings goes on until stopped, 32 pixels out on alternating sides.
    m_Persons.ShakePerson(kLiu, 0, 0);
    EXPECT_EQ(Play(10, 20), 20);
    EXPECT_EQ(m_Persons.nGetRunningKind(2), STILL_ORDER_SHAKE);
    EXPECT_GE(m_Persons.nGetShakeCount(2), 20);
    m_Persons.StopShakePerson(kLiu);
    EXPECT_FALSE(m_Persons.IsMoving());
    // Three swings of 100 ms end by themselves; a quarter of the way out at half a swing (f = e^2 / d^2),
    // the next swing on the other side.
    m_Persons.ShakePerson(kLiu, 100, 3);
    m_Persons.Update();
    AdvanceMs(50);
    m_Persons.Update();
    EXPECT_EQ(Centre(2).x, 940 + 16);
    AdvanceMs(100);
    m_Persons.Update();
    AdvanceMs(50);
    m_Persons.Update();
    EXPECT_EQ(Centre(2).x, 940 - 16);
    Play(10);
    EXPECT_EQ(m_Persons.nGetShakeCount(2), 3);

    // Leaving: the portrait fades out where it stands and frees its position.
    EXPECT_EQ(m_Persons.UnRegistPerson(kCao), -1);
    EXPECT_EQ(m_Persons.UnRegistPerson(kLiu), STILL_POS_RIGHT);
    EXPECT_EQ(Play(50), 8);
    EXPECT_FALSE(m_Persons.isInUse(STILL_POS_RIGHT));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(m_Persons.eGetPos(kLiu), -1);
}

TEST_F(EventPersonStill, QueuedOrdersAndTheFastForwardSpeedThePortraitsUp) {
    m_Persons.SetSituation(2);
    m_Persons.RegistPerson(STILL_POS_LEFT, kLiu);
    m_Persons.MovePerson(kLiu, STILL_POS_LEFT, 0);
    // One move of 400 ms alone takes 400 ms.
    m_Persons.MovePerson(STILL_POS_LEFT, PERSON_STILL_SPEAK, 400);
    EXPECT_EQ(Play(10), 40);
    // With three orders queued behind it the running one plays four times faster.
    m_Persons.MovePerson(STILL_POS_LEFT, PERSON_STILL_LISTEN, 400);
    m_Persons.Update();
    for (int32_t i = 0; i < 3; ++i) {
        m_Persons.MovePerson(STILL_POS_LEFT, i % 2 == 0 ? PERSON_STILL_SPEAK : PERSON_STILL_LISTEN, 400);
    }
    int32_t frames = 0;
    while (m_Persons.nGetRunningKind(STILL_POS_LEFT) != STILL_ORDER_NONE) {
        AdvanceMs(10);
        m_Persons.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    Play(10);
    // The event fast-forward makes a lone move at least three times as fast.
    pGetMesWin()->SetEventSkip(1);
    m_Persons.MovePerson(STILL_POS_LEFT, PERSON_STILL_SPEAK, 400);
    EXPECT_EQ(Play(10), 14);
}

TEST_F(EventPersonStill, OfficersWithoutARecordOrNotShownChangeNothing) {
    // The number after the last officer has no record: nothing is registered.
    m_Persons.RegistPerson(STILL_POS_CENTRE, static_cast<EPerson>(1500));
    m_Persons.RegistPerson(STILL_POS_LEFT, static_cast<EPerson>(-1));
    EXPECT_FALSE(m_Persons.isInUse(STILL_POS_CENTRE));
    EXPECT_FALSE(m_Persons.isInUse(STILL_POS_LEFT));
    EXPECT_EQ(m_Persons.eGetPos(static_cast<EPerson>(-1)), -1);
    // Operations on officers not shown do nothing.
    m_Persons.MovePerson(kLiu, STILL_POS_LEFT, 2);
    m_Persons.ShakePerson(kLiu, 100, 1);
    m_Persons.LockPerson(kLiu, 1);
    m_Persons.AllClear();
    EXPECT_FALSE(m_Persons.IsMoving());
    EXPECT_EQ(m_Persons.nGetFadeOutActiveNum(), 0);
}

}  // namespace
