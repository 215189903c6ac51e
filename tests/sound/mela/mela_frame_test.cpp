// The sound library's frame: creation in a caller's block and its failures, the intrusive object
// list, the numeric helpers, the fade controller's curves and time bases, and the random numbers.
#include "mela_fixture.h"
#include "sound/mela/mela_fade_ctrl.h"
#include "sound/mela/mela_obj_list.h"
#include "sound/mela/mela_rand_gen.h"

#include <cmath>
#include <limits>

namespace {

using melatest::CDeviceTest;
using melatest::SDeviceBlock;

TEST_F(CDeviceTest, CreationFailuresLeaveTheOutPointerNullAndNothingUp)
{
    const MELADEVICEINITPARAM param{1};
    const uint32_t size = static_cast<uint32_t>(CMelaDevice::GetContextSize(param));
    EXPECT_EQ(size, sizeof(CMelaDeviceCore) + 936448u);
    SDeviceBlock block(size);
    EXPECT_EQ(CMelaDevice::CreateInstance(nullptr, param, block.pData, size), -5);
    struct SCase {
        void* pBlock;
        uint32_t uiSize;
    };
    const SCase cases[] = {{block.pData, size - 1}, {nullptr, size}, {block.pData, 0}};
    for (const SCase& c : cases) {
        CMelaDevice* out = reinterpret_cast<CMelaDevice*>(block.pData);
        EXPECT_EQ(CMelaDevice::CreateInstance(&out, param, c.pBlock, c.uiSize), -5);
        EXPECT_EQ(out, nullptr);
        EXPECT_FALSE(AXIsInit());
        const uint64_t before = plat::AxRenderedFrames();
        plat::AxRenderFrames(1);
        EXPECT_EQ(plat::AxRenderedFrames(), before);
    }
    // The exact size is enough; deleting brings the platform down again.
    CMelaDevice* device = nullptr;
    ASSERT_EQ(CMelaDevice::CreateInstance(&device, param, block.pData, size), 0);
    EXPECT_EQ(static_cast<void*>(device), static_cast<void*>(block.pData));
    EXPECT_TRUE(AXIsInit());
    device->DeleteInstance();
    EXPECT_FALSE(AXIsInit());
}

struct SItem : CMelaObj {
    int nValue = 0;
};

TEST(MelaObjList, EmptyAndOneMemberLists)
{
    CTypedMelaObjList<SItem> list;
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_EQ(list.RemoveTail(), nullptr);
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.m_uiCount, 0u);

    // One member, taken out each of the three ways.
    for (int way = 0; way < 3; ++way) {
        SItem item;
        list.AddTail(&item);
        EXPECT_EQ(list.GetHead(), &item);
        EXPECT_EQ(list.m_pTail, &item);
        EXPECT_EQ(list.m_uiCount, 1u);
        CMelaObj* out = way == 0 ? list.RemoveHead() : (way == 1 ? list.RemoveTail() : list.Remove(&item));
        EXPECT_EQ(out, &item);
        EXPECT_EQ(list.m_pHead, nullptr);
        EXPECT_EQ(list.m_pTail, nullptr);
        EXPECT_EQ(list.m_uiCount, 0u);
        EXPECT_EQ(item.m_pNext, nullptr);
        EXPECT_EQ(item.m_pPrev, nullptr);
    }
}

TEST(MelaObjList, LinksStayConsistentThroughInsertAndRemove)
{
    SItem a, b, c, d;
    CTypedMelaObjList<SItem> list;
    list.AddHead(&b);
    list.AddHead(&a);
    list.Insert(&b, &d);  // after the tail: d becomes the tail
    EXPECT_EQ(list.m_pTail, &d);
    list.Insert(&b, &c);  // in the middle: d's previous link becomes c
    EXPECT_EQ(d.m_pPrev, &c);
    const SItem* expected[] = {&a, &b, &c, &d};
    int i = 0;
    for (SItem* it = list.GetHead(); it != nullptr; it = list.GetNext(it)) {
        ASSERT_LT(i, 4);
        EXPECT_EQ(it, expected[i++]);
    }
    EXPECT_EQ(list.m_uiCount, 4u);
    list.Remove(&b);
    EXPECT_EQ(a.m_pNext, &c);
    EXPECT_EQ(c.m_pPrev, &a);
    EXPECT_EQ(list.RemoveTail(), &d);
    EXPECT_EQ(list.m_pTail, &c);
    EXPECT_EQ(c.m_pNext, nullptr);
    // RemoveAll forgets the members; their links stay as they were.
    list.RemoveAll();
    EXPECT_EQ(list.m_uiCount, 0u);
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(a.m_pNext, &c);
    EXPECT_EQ(c.m_pPrev, &a);
}

TEST(MelaHelpers, FiniteDistancesAndLinearScale)
{
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(MelaIsFinite(inf));
    EXPECT_FALSE(MelaIsFinite(-inf));
    EXPECT_FALSE(MelaIsFinite(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(MelaIsFinite(std::numeric_limits<float>::max()));
    EXPECT_TRUE(MelaIsFinite(-0.0f));
    struct SRange {
        float fMin;
        float fMax;
        bool bLegal;
    };
    const SRange ranges[] = {{0.0f, 1.0f, false}, {1.0f, 1.0f, true},  {2.0f, 1.0f, false},
                             {1.0e-38f, 1.0f, false}, {1.0f, inf, false}, {std::nanf(""), 1.0f, false}};
    for (const SRange& r : ranges) {
        EXPECT_EQ(IsLegalMinMaxDistance(r.fMin, r.fMax) != 0, r.bLegal) << r.fMin << " " << r.fMax;
    }
    EXPECT_FLOAT_EQ(ConvLinearScale(7.0f, 1.0f, 1.0f, 0.0f, -1.0f), -0.5f);
    EXPECT_FLOAT_EQ(ConvLinearScale(3.0f, 0.0f, 2.0f, 0.0f, 1.0f), 1.5f);
    EXPECT_EQ(OvraErrToMelaErr(ovra::OVRA_FS_E_NOT_OPEN), -1);
    EXPECT_FLOAT_EQ(MelaPeakToDb(0), -96.0f);
    EXPECT_FLOAT_EQ(MelaPeakToDb(32768), 0.0f);
}

TEST(MelaRandGen, FirstValuesFromSeedOne)
{
    CMelaRandGen rand;
    EXPECT_EQ(rand.GetRand(), 16838u);
    EXPECT_EQ(rand.GetRand(), 5758u);
    EXPECT_EQ(rand.GetRand(), 10113u);
    // Every start draws the same sequence; ranges and reals from the same raw values.
    CMelaRandGen again;
    CMelaRandGen ranged;
    CMelaRandGen real;
    for (int i = 0; i < 100; ++i) {
        const uint32_t raw = again.GetRand();
        EXPECT_EQ(ranged.GetRand(0, 1), raw < 16384 ? 0 : 1) << i;
        EXPECT_FLOAT_EQ(real.GetRandF(), static_cast<float>(raw) / 32767.0f) << i;
    }
    EXPECT_EQ(ranged.GetRand(5, 5), 5);
    CMelaRandGen top(7);
    for (int i = 0; i < 1000; ++i) {
        const int32_t r = top.GetRand(-3, 3);
        EXPECT_TRUE(r >= -3 && r <= 3) << r;
        const float f = top.GetRandF(2.0f, 4.0f);
        EXPECT_TRUE(f >= 2.0f && f <= 4.0f) << f;
    }
}

// A running fade from `from` to `to` over 1,000 ms on the millisecond time base, absolute times.
CMelaFadeCtrlEx RunningFade(float from, float to, ECurveType curve)
{
    CMelaFadeCtrlEx fade;
    fade.SetTimeBase(1000, false);
    fade.Setup(1000, from, to, curve);
    fade.m_bPaused = 0;
    return fade;
}

TEST(MelaFadeCtrl, CurvesAtQuarterPoints)
{
    struct SCase {
        ECurveType eCurve;
        float expected[3];
    };
    const SCase cases[] = {
        {MELA_CURVE_LINEAR, {0.25f, 0.5f, 0.75f}},
        {MELA_CURVE_SINE, {0.3826834f, 0.7071068f, 0.9238795f}},
        {MELA_CURVE_SQUARE, {0.0625f, 0.25f, 0.5625f}},
        {MELA_CURVE_S, {0.1464466f, 0.5f, 0.8535534f}},
        {static_cast<ECurveType>(0), {0.25f, 0.5f, 0.75f}},  // unknown types are linear
        {static_cast<ECurveType>(9), {0.25f, 0.5f, 0.75f}},
    };
    for (const SCase& c : cases) {
        for (int q = 0; q < 3; ++q) {
            CMelaFadeCtrlEx fade = RunningFade(0.0f, 1.0f, c.eCurve);
            EXPECT_EQ(fade.Process(static_cast<uint32_t>(250 * (q + 1))), 1);
            EXPECT_NEAR(fade.m_fCurrent, c.expected[q], 1e-5) << "curve " << c.eCurve << " point " << q;
        }
    }
    // From above to: the curve runs backwards from the far end.
    CMelaFadeCtrlEx down = RunningFade(1.0f, 0.0f, MELA_CURVE_SQUARE);
    down.Process(250);
    EXPECT_NEAR(down.m_fCurrent, 0.5625f, 1e-6);
    // The end: the target, the fade over, nothing more to do.
    EXPECT_EQ(down.Process(1000), 1);
    EXPECT_EQ(down.m_fCurrent, 0.0f);
    EXPECT_EQ(down.m_fFadeTime, 0.0f);
    EXPECT_EQ(down.Process(2000), 0);
}

TEST(MelaFadeCtrl, CurveValuesAtTheEndsAndTimeBaseZero)
{
    CMelaFadeCtrlEx fade;
    for (ECurveType curve : {MELA_CURVE_LINEAR, MELA_CURVE_SINE, MELA_CURVE_SQUARE, MELA_CURVE_S}) {
        fade.SetCurveType(curve);
        EXPECT_NEAR(fade.GetCurveVal(0.0f), 0.0f, 1e-6) << curve;
        EXPECT_NEAR(fade.GetCurveVal(1.0f), 1.0f, 1e-6) << curve;
    }
    // A time base of 0 counts as one unit a second: no division by zero, 1 unit = 1,000 ms.
    fade.SetTimeBase(0, true);
    EXPECT_EQ(fade.m_uiNumerator, 1000u);
    EXPECT_EQ(fade.m_uiDenominator, 1u);
    fade.Setup(2000, 0.0f, 1.0f, MELA_CURVE_LINEAR);
    fade.m_bPaused = 0;
    EXPECT_EQ(fade.Process(1), 1);
    EXPECT_FLOAT_EQ(fade.m_fCurrent, 0.5f);
    EXPECT_TRUE(fade.IsActive());
    fade.Process(1);
    EXPECT_FALSE(fade.IsActive());
    // Clear: everything at the value, paused, no fade.
    fade.Clear(0.3f);
    EXPECT_TRUE(fade.IsPaused());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(fade.m_fFrom, 0.3f);
    EXPECT_EQ(fade.m_fTo, 0.3f);
    EXPECT_EQ(fade.Process(5), 0);
    EXPECT_EQ(fade.m_fCurrent, 0.3f);
}

TEST(MelaFadeCtrl, SetupPausesAndAddingModeAddsDeltas)
{
    CMelaFadeCtrlEx fade;
    fade.SetTimeBase(1000, true);
    EXPECT_EQ(fade.m_uiNumerator, 1u);
    EXPECT_EQ(fade.m_uiDenominator, 1u);
    EXPECT_EQ(fade.m_bAdding, 1);
    fade.Setup(1000, 0.2f, 1.0f, MELA_CURVE_LINEAR);
    EXPECT_EQ(fade.m_fCurrent, 0.2f);
    EXPECT_EQ(fade.Process(100), 0);  // paused until the caller clears it
    fade.m_bPaused = 0;
    for (int i = 0; i < 4; ++i) {
        fade.Process(100);
    }
    EXPECT_EQ(fade.m_uiElapsed, 400u);
    EXPECT_NEAR(fade.m_fCurrent, 0.2f + 0.8f * 0.4f, 1e-6);
    // A zero-time set-up is already at its target.
    fade.Setup(0, 0.2f, 0.7f, MELA_CURVE_LINEAR);
    EXPECT_EQ(fade.m_fCurrent, 0.7f);
    // Another unit: sixtieths of a second count 50/3 ms each.
    fade.SetTimeBase(60, false);
    EXPECT_EQ(fade.m_uiNumerator, 50u);
    EXPECT_EQ(fade.m_uiDenominator, 3u);
    EXPECT_EQ(CMelaFadeCtrlEx::CalcGCD(1000, 48), 8u);
}

}  // namespace
