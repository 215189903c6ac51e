// The image lists' ring arithmetic against a slow model of it (values brought into the ring by adding
// its length while negative, steps counted one by one), over ring sizes, lengths and positions with
// negative ones among them; and a lapped list lower than its pictures, whose ring has a negative
// length, answers at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "ui/lists/image_list_kinds.h"
#include "ui/lists/image_list_ring.h"
#include "ui/lists/sel_data.h"

namespace image_list_ring_test {

// The slow model: n added while x is negative, then x modulo n; n of 0 leaves x.
int32_t nSlowNormalize(int32_t x, int32_t n)
{
    if (n == 0) {
        return x;
    }
    int64_t v = x;
    while (v < 0) {
        v += n;
    }
    return static_cast<int32_t>(v % n);
}

// The slow model of the whole steps below x: step added while x is negative, counting; then x ÷ step
// less the count.
int32_t nSlowFloorSteps(int32_t x, int32_t step)
{
    int64_t v = x;
    int32_t count = 0;
    while (v < 0) {
        v += step;
        ++count;
    }
    return static_cast<int32_t>(v / step) - count;
}

TEST(ImageListRing, NormalizingAndStepsMatchTheSlowModel)
{
    std::mt19937 random(80);
    std::uniform_int_distribution<int32_t> sizes(1, 40);
    std::uniform_int_distribution<int32_t> values(-5000, 5000);
    for (int32_t i = 0; i < 20000; ++i) {
        const int32_t n = sizes(random);
        const int32_t x = values(random);
        ASSERT_EQ(image_list_ring::nNormalize(x, n), nSlowNormalize(x, n)) << x << " by " << n;
        ASSERT_EQ(image_list_ring::nFloorSteps(x, n), nSlowFloorSteps(x, n)) << x << " by " << n;
    }
    // A ring of no places, or a negative length, leaves the value; far values come back at once.
    EXPECT_EQ(image_list_ring::nNormalize(-7, 0), -7);
    EXPECT_EQ(image_list_ring::nNormalize(-7, -3), -7);
    EXPECT_EQ(image_list_ring::nNormalize(INT32_MIN, 7), nSlowNormalize(INT32_MIN % 7, 7));
    EXPECT_EQ(image_list_ring::nNormalize(INT32_MAX, 1000), INT32_MAX % 1000);
    EXPECT_EQ(image_list_ring::nFloorSteps(INT32_MIN, 1), INT32_MIN);
    EXPECT_EQ(image_list_ring::nFloorSteps(12, 0), 0);
    EXPECT_EQ(image_list_ring::nFloorSteps(12, -4), 0);
    EXPECT_EQ(image_list_ring::nRingLength(-201, 7), 0);
    EXPECT_EQ(image_list_ring::nRingLength(201, 7), 1407);
}

// A list whose layout values a test sets, over the ring arithmetic alone (it makes no buttons).
class CRingList : public CLappedImageList {
public:
    CRingList(CSelData* rows, uint32_t count, int32_t step, int32_t buttons, int32_t page, int32_t base)
        : CLappedImageList(1, CREGION(0, 0, 150, 600), count, count, rows, 1, CNPOINT(10, 10), CNPOINT(5, 5),
                           CNPOINT(10, 10), page, nullptr, nullptr)
    {
        SetStep(step);
        SetButtonCount(buttons);
        SetPage(page);
        SetBaseSlot(base);
        SetLastSlot(base);
    }
};

// The list's index functions as the slow model gives them.
struct SModel {
    int32_t nStep, nButtons, nBase, nCount;
    int32_t nImgAtBase(int32_t p) const
    {
        if (nStep <= 0) {
            return 0;
        }
        const int32_t x = nStep * nBase + nStep / 2 - p + nStep / 2;
        return nSlowNormalize(nSlowFloorSteps(x, nStep), nCount);
    }
    int32_t nBtnAtBase(int32_t p) const
    {
        if (nStep <= 0) {
            return 0;
        }
        return nSlowNormalize(nSlowFloorSteps(nStep * (nBase + 1) - p, nStep), nButtons);
    }
};

TEST(ImageListRing, TheListsIndexFunctionsMatchTheSlowModel)
{
    std::mt19937 random(1984);
    std::uniform_int_distribution<int32_t> steps(-3, 60);
    std::uniform_int_distribution<int32_t> buttons(0, 12);
    std::uniform_int_distribution<int32_t> counts(0, 30);
    std::uniform_int_distribution<int32_t> positions(-3000, 3000);
    CSelData rows[30];
    for (int32_t i = 0; i < 400; ++i) {
        const SModel model{steps(random), buttons(random), 0, counts(random)};
        const SModel m{model.nStep, model.nButtons, model.nButtons / 2, model.nCount};
        CRingList list(rows, static_cast<uint32_t>(m.nCount), m.nStep, m.nButtons, 5, m.nBase);
        for (int32_t j = 0; j < 20; ++j) {
            const int32_t p = positions(random);
            ASSERT_EQ(list.nGetImgIndexOfBasePosition(p), m.nImgAtBase(p))
                << "step " << m.nStep << " buttons " << m.nButtons << " rows " << m.nCount << " at " << p;
            ASSERT_EQ(list.nGetBtnIndexOfBasePosition(p), m.nBtnAtBase(p))
                << "step " << m.nStep << " buttons " << m.nButtons << " at " << p;
        }
        // Every button's slot and row lie in the ring and the rows.
        for (int32_t b = 0; b < m.nButtons; ++b) {
            const int32_t slot = list.nGetPositionOfBtn(b);
            EXPECT_TRUE(slot >= 0 && slot < m.nButtons);
            const int32_t row = list.nGetImgIndex(static_cast<uint32_t>(b));
            EXPECT_TRUE(m.nCount == 0 || (row >= 0 && row < m.nCount)) << row;
        }
    }
}

// A carousel lower than its side pictures has a negative step: its ring has no length, and the
// layout pass, the animation and the index functions answer at once.
TEST(ImageListRing, ALappedListLowerThanItsPicturesAnswersAtOnce)
{
    CSelData rows[8];
    CLappedImageList list(1, CREGION(0, 0, 150, 40), 8, 8, rows, 1, CNPOINT(135, 192), CNPOINT(67, 96),
                          CNPOINT(135, 192), 5, nullptr, nullptr);
    EXPECT_LT(list.nGetStep(), 0);
    EXPECT_EQ(list.nGetRingLength(), 0);
    EXPECT_EQ(list.nGetImgIndexOfBasePosition(-100000), 0);
    EXPECT_EQ(list.nGetBtnIndexOfBasePosition(-100000), 0);
    EXPECT_TRUE(list.IsMarettaCursor(3, 1));
    list.SetTarget(-5000);
    list.AdjustImageArea();
    list.TimerEventHandle(list.uiGetTimerId(), 1);
    CREGION region(1, 2, 3, 4);
    list.GetCursorRegion(0, &region);
    EXPECT_EQ(region, CREGION(1, 2, 3, 4));
}

}  // namespace image_list_ring_test
