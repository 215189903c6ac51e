// The pad manager over the scripted host controllers: the button mapping of both controllers, the
// controller choice, the window system's snapshot, the integer sticks, and tap versus flick.
#include "ui/framework/cafe_pad_manager.h"

#include <gtest/gtest.h>

#include "shell/game_system.h"
#include "ui/framework/event_record.h"
#include "ui/framework/pad_test_fixture.h"

namespace cafe_pad_manager_test {

class CafePadManagerTest : public pad_test_fixture::CPadFixture {
protected:
    void SetUp() override {
        systest::SystemFixture::SetUp();
        StartPads(false);
        m_pPads = CCafePadManager::pGetInstance();
    }
    void TearDown() override {
        StopPads();
        pGetGame()->SetControllerType(0);
        systest::SystemFixture::TearDown();
    }
    // One frame of the GamePad with a touch reading.
    void TouchFrame(bool touched, uint16_t x, uint16_t y) {
        VPADStatus sample = vpad_script::MakeSample(0);
        sample.tpNormal = VPADTouchData{x, y, static_cast<uint16_t>(touched ? 1 : 0), 0};
        vpad_script::PushSample(sample);
        m_pPads->Update();
    }

    CCafePadManager* m_pPads = nullptr;
};

// Each logical button from the platform buttons of the GamePad and of the Pro Controller.
TEST_F(CafePadManagerTest, MapsEachControllersButtonsToTheLogicalCodes) {
    struct SCase {
        uint32_t dwLogical;
        uint32_t uiGamePad;
        uint32_t uiPro;
    };
    const SCase cases[] = {
        {0x0001, 0x0004, 0x1000},  {0x0002, 0x0008, 0x0400},  {0x0004, 0x0200, 0x0001},
        {0x0008, 0x0400, 0x8000},  {0x0010, 0x0100, 0x4000},  {0x0020, 0x0800, 0x0002},
        {0x0040, 0x40000, 0x20000}, {0x0080, 0x20000, 0x10000}, {0x0100, 0x0080, 0x0080},
        {0x0200, 0x0040, 0x0004},  {0x0400, 0x0020, 0x2000},  {0x0800, 0x0010, 0x0200},
        {0x1000, 0x2000, 0x0008},  {0x2000, 0x8000, 0x0010},  {0x4000, 0x4000, 0x0040},
        {0x8000, 0x1000, 0x0020},
    };
    vpad_script::SetConnected(true);
    for (const SCase& c : cases) {
        vpad_script::PushSample(vpad_script::MakeSample(c.uiGamePad));
        m_pPads->PadDataUpdate();
        EXPECT_EQ(m_pPads->dwHold, c.dwLogical) << std::hex << c.uiGamePad;
    }
    // The HOME button (0x2 on the GamePad) and nothing else maps to nothing.
    vpad_script::PushSample(vpad_script::MakeSample(0x0002));
    m_pPads->PadDataUpdate();
    EXPECT_EQ(m_pPads->dwHold, 0u);

    vpad_script::SetConnected(false);
    kpad_script::SetConnected(1, true);
    for (const SCase& c : cases) {
        kpad_script::PushSample(1, kpad_script::MakeSample(c.uiPro));
        m_pPads->PadDataUpdate();
        EXPECT_EQ(m_pPads->dwHold, c.dwLogical) << std::hex << c.uiPro;
    }
    // All of a platform mask: A and B together give rr and rd, and only the pressed frame triggers.
    kpad_script::PushSample(1, kpad_script::MakeSample(0x0010 | 0x0040));
    m_pPads->PadDataUpdate();
    EXPECT_EQ(m_pPads->dwHold, 0x6000u);
    EXPECT_EQ(m_pPads->dwTrigger, 0x6000u & ~0x8000u);
}

// Which controller's buttons are read, from what answers and the game's controller setting.
TEST_F(CafePadManagerTest, ChoosesTheControllerFromConnectionAndSetting) {
    struct SCase {
        const char* pcName;
        bool bGamePad;
        int32_t nProChannel;       // -1: none
        uint8_t byOtherExtension;  // a controller on channel 0 that is not a Pro Controller (0: none)
        int32_t nSetting;
        uint32_t bValid;
        uint32_t bUseKpad;
        int32_t nKpadChannel;
        uint32_t dwHold;
    };
    constexpr uint32_t kFromPad = WIDGET_PADFLAG_RR;  // A on the GamePad
    constexpr uint32_t kFromPro = WIDGET_PADFLAG_RD;  // B on the Pro Controller
    const SCase cases[] = {
        {"both, setting 0: GamePad", true, 2, 0, 0, 1, 0, 2, kFromPad},
        {"both, setting 1: Pro Controller", true, 2, 0, 1, 1, 1, 2, kFromPro},
        {"Pro Controller alone", false, 3, 0, 0, 1, 1, 3, kFromPro},
        {"GamePad alone, setting 1", true, -1, 0, 1, 1, 0, -1, kFromPad},
        {"another controller is skipped", false, 2, 1, 0, 1, 1, 2, kFromPro},
        {"only another controller", false, -1, 1, 0, 0, 0, -1, 0},
        {"nothing answers", false, -1, 0, 1, 0, 0, -1, 0},
    };
    for (const SCase& c : cases) {
        vpad_script::Clear();
        kpad_script::Clear();
        pGetGame()->SetControllerType(c.nSetting);
        vpad_script::SetConnected(c.bGamePad);
        vpad_script::PushSample(vpad_script::MakeSample(0x8000));
        if (c.byOtherExtension != 0) {
            kpad_script::SetConnected(0, true, c.byOtherExtension);
            kpad_script::PushSample(0, kpad_script::MakeSample(0x0010));
        }
        if (c.nProChannel >= 0) {
            kpad_script::SetConnected(c.nProChannel, true);
            kpad_script::PushSample(c.nProChannel, kpad_script::MakeSample(0x0040));
        }
        m_pPads->bSystemEvent = 1;
        m_pPads->dwWidgetHold = 0;
        const uint32_t previousUse = m_pPads->bUseKpad;
        m_pPads->PadDataUpdate();
        EXPECT_EQ(m_pPads->bValid, c.bValid) << c.pcName;
        EXPECT_EQ(m_pPads->nKpadChannel, c.nKpadChannel) << c.pcName;
        EXPECT_EQ(m_pPads->bVpadConnected, c.bGamePad ? 1u : 0u) << c.pcName;
        EXPECT_EQ(m_pPads->bKpadConnected, c.nProChannel >= 0 ? 1u : 0u) << c.pcName;
        // Without an answering controller the choice of the last read stays.
        EXPECT_EQ(CAFEPAD_GetEnablePadType(), static_cast<int32_t>(c.bValid != 0 ? c.bUseKpad : previousUse))
            << c.pcName;
        EXPECT_EQ(m_pPads->IsPushKey(0xFFFF) ? m_pPads->dwWidgetHold : 0u, c.dwHold) << c.pcName;
    }
}

// The snapshot moves only on a read that asked for it: a press and release between two asked reads
// is never a trigger, and a held button triggers once.
TEST_F(CafePadManagerTest, SnapshotChangesOnlyOnRequestedReads) {
    vpad_script::SetConnected(true);
    const struct {
        uint32_t uiHold;
        bool bRequest;
        bool bHeld;
        bool bTrigger;
    } frames[] = {
        {0x8000, false, false, false},  // pressed in another caller's read
        {0x0000, false, false, false},  // released there too
        {0x0000, true, false, false},   // the window system sees nothing
        {0x8000, true, true, true},
        {0x8000, true, true, false},
        {0x0000, false, true, false},   // an unrequested read keeps the snapshot
        {0x0000, true, false, false},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        vpad_script::PushSample(vpad_script::MakeSample(frames[i].uiHold));
        m_pPads->bSystemEvent = frames[i].bRequest ? 1 : 0;
        m_pPads->Update();
        EXPECT_EQ(m_pPads->IsPushKey(WIDGET_PADFLAG_RR), frames[i].bHeld) << i;
        EXPECT_EQ(m_pPads->IsPushKeyOneShot(WIDGET_PADFLAG_RR), frames[i].bTrigger) << i;
        EXPECT_EQ(m_pPads->bSystemEvent, 0u) << i;
    }
    // A connected GamePad without a new sample reads as all released.
    m_pPads->bSystemEvent = 1;
    m_pPads->Update();
    EXPECT_EQ(m_pPads->dwHold, 0u);
    EXPECT_FALSE(m_pPads->IsPushKey(0xFFFF));
}

TEST_F(CafePadManagerTest, SticksAsIntegersAndUntouchedWithoutController) {
    const struct {
        float fValue;
        int32_t nValue;
    } cases[] = {{1.0f, 127}, {-1.0f, -128}, {0.0f, 0}, {0.5f, 64}, {-0.5f, -64}, {0.001f, 0}};
    vpad_script::SetConnected(true);
    for (const auto& c : cases) {
        VPADStatus sample = vpad_script::MakeSample(0);
        sample.leftStick = VPADVec2D{c.fValue, -c.fValue};
        sample.rightStick = VPADVec2D{c.fValue, 0.0f};
        vpad_script::PushSample(sample);
        m_pPads->PadDataUpdate();
        int32_t x = 99;
        int32_t y = 99;
        m_pPads->GetLeftAnalogStick(&x, &y);
        EXPECT_EQ(x, c.nValue) << c.fValue;
        EXPECT_EQ(y, CCafePadManager::nStickToInt(-c.fValue)) << c.fValue;
        m_pPads->GetRightAnalogStick(&x, &y);
        EXPECT_EQ(x, c.nValue) << c.fValue;
        EXPECT_EQ(y, 0) << c.fValue;
    }
    vpad_script::SetConnected(false);
    m_pPads->PadDataUpdate();
    EXPECT_EQ(m_pPads->bValid, 0u);
    float fx = 7.0f;
    float fy = 8.0f;
    m_pPads->GetLeftAnalogStick(&fx, &fy);
    EXPECT_EQ(fx, 7.0f);
    EXPECT_EQ(fy, 8.0f);
}

// A touch's length and movement decide tap, flick or neither at its release.
TEST_F(CafePadManagerTest, TapFlickOrNeitherByLengthAndMovement) {
    const struct {
        int32_t nFrames;
        uint16_t usMove;  // x distance between the first and last touched point
        bool bTap;
        bool bFlick;
    } cases[] = {
        {1, 0, true, false},   {2, 30, true, false},  {3, 4, false, true},  {3, 3, false, false},
        {9, 50, false, true},  {10, 50, false, false}, {20, 0, false, false},
    };
    vpad_script::SetConnected(true);
    EXPECT_EQ(m_pPads->info.xDown, -1);
    EXPECT_EQ(m_pPads->info.yUp, -1);
    for (const auto& c : cases) {
        TouchFrame(false, 0, 0);
        for (int32_t f = 0; f < c.nFrames; ++f) {
            TouchFrame(true, static_cast<uint16_t>(100 + (f + 1 == c.nFrames ? c.usMove : 0)), 200);
            EXPECT_FALSE(m_pPads->IsTap());
            EXPECT_FALSE(m_pPads->IsFlick());
        }
        EXPECT_EQ(m_pPads->info.xDown, 100);
        TouchFrame(false, 0, 0);
        EXPECT_EQ(m_pPads->info.bRelease, 1u);
        EXPECT_EQ(m_pPads->info.xUp, 100 + c.usMove) << c.nFrames;
        EXPECT_EQ(m_pPads->IsTap(), c.bTap) << c.nFrames << " frames, " << c.usMove;
        EXPECT_EQ(m_pPads->IsFlick(), c.bFlick) << c.nFrames << " frames, " << c.usMove;
    }
    // Without the GamePad the touch is cleared every frame; the last down point stays.
    vpad_script::SetConnected(false);
    m_pPads->Update();
    EXPECT_EQ(m_pPads->info.bRelease, 0u);
    EXPECT_EQ(m_pPads->info.xDown, 100);
}

}  // namespace cafe_pad_manager_test
