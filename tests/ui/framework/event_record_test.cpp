// The input records: clearing an event record keeps this frame's consumed masks, and a timer slot
// is free by its id alone.
#include "ui/framework/event_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace event_record_test {

// Fills an input record with non-zero values, clears it and compares it byte for byte with a
// zeroed record that holds just the two done masks, then takes a timer slot from free to taken and
// back to free.
TEST(EventRecordTest, InitializeClearsEverythingButTheConsumedMasks) {
    uint8_t stop = 1;
    uint32_t repeat = WIDGET_PADFLAG_LU;
    EVENT_DATA event{};
    event.dwWord0 = 1;
    event.dwParam = 2;
    event.fValue = 3.0f;
    event.ptPos = CNPOINT(4, 5);
    event.ptExt = CNPOINT(6, 7);
    event.dwKey = 8;
    event.dwWord8 = 9;
    event.wDoneMask = wPadDoneBit(PAD_BUTTON_RR);
    event.wRepeatDoneMask = wPadDoneBit(PAD_BUTTON_LU);
    event.fLStickX = -1.0f;
    event.fRStickY = 1.0f;
    event.pbStop = &stop;
    event.pdwRepeat = &repeat;
    event.touch.xDown = -1;
    event.Initialize();

    EVENT_DATA expected{};
    // The masks must come back as the single bits set above, 0x0100 for RR and 0x8000 for LU.
    expected.wDoneMask = 0x0100;
    expected.wRepeatDoneMask = 0x8000;
    EXPECT_EQ(std::memcmp(&event, &expected, sizeof(event)), 0);
}

TEST(EventRecordTest, ATimerSlotIsFreeByItsIdAlone) {
    TIMER_DATA slot;
    EXPECT_TRUE(slot.isFree());
    EXPECT_EQ(slot.uiInterval, 0xFFFFFFFFu);
    EXPECT_EQ(slot.uiNext, 0xFFFFFFFFu);
    EXPECT_EQ(slot.pView, nullptr);
    // Interval and next time are set while the id is not, so a free check that looked at either
    // would fail here.
    slot.uiInterval = 100;
    slot.uiNext = 5;
    EXPECT_TRUE(slot.isFree());
    slot.uiID = 0x20110512;
    EXPECT_FALSE(slot.isFree());
    slot.Initialize();
    EXPECT_TRUE(slot.isFree());
    EXPECT_EQ(slot.uiNext, 0xFFFFFFFFu);
}

}  // namespace event_record_test
