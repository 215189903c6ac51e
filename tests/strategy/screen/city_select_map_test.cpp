// The city picker: the small map's layout, the three colour kinds of its countries (a colour number
// outside the table tints as no owner), the glow's frames, the arrows on the next and previous city
// of the player's districts, its events and balloon, and a failed creation that leaves nothing behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "middle_map_fixture.h"
#include "strategy/screen/tac_main_base.h"
#include "support/refusing_heap.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/widgets/flags_manager.h"

namespace middle_map_test {
namespace {

using namespace realm;

TEST(CityPickerLayout, PointsAndCountriesOfTheSmallMap)
{
    EXPECT_EQ(ptGetCity(static_cast<ECity>(0)), CNPOINT(278, 20));
    EXPECT_EQ(rgGetCountry(static_cast<ECity>(0)), CREGION(256, 3, 52, 60));
    EXPECT_EQ(ptGetCity(static_cast<ECity>(39)), CNPOINT(68, 260));
    EXPECT_EQ(rgGetCountry(static_cast<ECity>(16)), CREGION(18, 99, 100, 44));
    // A number outside the map reads nothing past the tables.
    EXPECT_EQ(ptGetCity(static_cast<ECity>(40)), CNPOINT());
    EXPECT_EQ(rgGetCountry(static_cast<ECity>(-1)), CREGION());
}

// A heap that gives its first blocks and refuses every block after them.
class CLimitedHeap : public CRefusingHeap {
public:
    CLimitedHeap(ovra::IMemoryAllocator& heap, uint32_t blocks) : CRefusingHeap(heap), m_uiLeft(blocks) {}
    void* Alloc(uint32_t size, const ovra::S_MEM_ALLOC_INFO& info) override
    {
        return bTake() ? CRefusingHeap::Alloc(size, info) : nullptr;
    }
    void* Align(uint32_t size, uint32_t align, const ovra::S_MEM_ALLOC_INFO& info) override
    {
        return bTake() ? CRefusingHeap::Align(size, align, info) : nullptr;
    }

private:
    bool bTake() { return m_uiLeft > 0 && m_uiLeft-- > 0; }
    uint32_t m_uiLeft;
};

// The strategy screen the picker belongs to, keeping the narration it is handed.
class CRecordingScreen : public CTacMainBase {
public:
    void DrawNarration(const char* text) override { m_strNarration = text; }
    std::string m_strNarration;
};

class CityPicker : public CMiddleMapTest {
protected:
    void SetUp() override
    {
        CMiddleMapTest::SetUp();
        ASSERT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(0), -1, nullptr));
    }
    void TearDown() override
    {
        m_Picker.Destroy();
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(0), -1, nullptr);
        CMiddleMapTest::TearDown();
    }
    SCityMapParam Param(int32_t city)
    {
        SCityMapParam param;
        param.rgRegion = CREGION(500, 300, 300, 280);
        param.nPriority = 0x4000;
        param.eCity = static_cast<ECity>(city);
        param.pcParent = &m_Host;
        return param;
    }
    CRecordingScreen m_Owner;
    CCitySelectMap m_Picker;
};

TEST_F(CityPicker, CountriesTakeThreeColourKinds)
{
    ASSERT_TRUE(m_Picker.Create(Param(1), &m_Owner, &m_MapHeap));
    struct SCase {
        int32_t nCity;
        CCitySelectMap::EKind eKind;
        uint32_t dwTint;
        uint32_t dwDot;
    };
    const SColor_BE other = sGetForceColour(kOtherColour).cloth;
    const uint32_t otherRgb = static_cast<uint32_t>(other.byR() >> 2) << 16 |
                              static_cast<uint32_t>(other.byG() >> 2) << 8 | static_cast<uint32_t>(other.byB() >> 2);
    const SCase cases[] = {
        {0, CCitySelectMap::KIND_PLAYER, 0, 0x40404040u},
        {5, CCitySelectMap::KIND_OTHER, 0x20000000u | otherRgb, 0x60000000u | otherRgb},
        {kFirstOwnerless, CCitySelectMap::KIND_NONE, 0x20404040u, 0x40383838u},
        // The force whose colour number lies outside the table tints as no owner.
        {13, CCitySelectMap::KIND_OTHER, 0x20404040u, 0x60404040u},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CCitySelectMap::eGetKind(static_cast<ECity>(c.nCity)), c.eKind) << c.nCity;
        if (c.dwTint != 0) {
            EXPECT_EQ(CCitySelectMap::dwGetTint(static_cast<ECity>(c.nCity)), c.dwTint) << c.nCity;
        }
        EXPECT_EQ(CCitySelectMap::dwGetDotColour(static_cast<ECity>(c.nCity)), c.dwDot) << c.nCity;
    }
    // The first countries' surfaces, drawn by a new picker: the shape in the tint, then the dot;
    // the pushed states one pixel further.
    m_Picker.Destroy();
    ClearDrawCalls();
    ASSERT_TRUE(m_Picker.Create(Param(1), &m_Owner, &m_MapHeap));
    for (const int32_t city : {0, 5}) {
        const CREGION country = rgGetCountry(static_cast<ECity>(city));
        const CNPOINT point = ptGetCity(static_cast<ECity>(city));
        for (const int32_t state : {0, 2}) {
            const CQuorSurface* surface = m_Picker.pcGetStateSurface(city, state);
            EXPECT_EQ(surface->nGetWidth(), country.width + 1);
            std::vector<const SDrawCall*> draws;
            for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
                const SDrawCall* call = pGetDrawCall(i);
                if (call != nullptr && call->eCall == EDrawCall::DRAW && call->pTarget == surface) {
                    draws.push_back(call);
                }
            }
            ASSERT_GE(draws.size(), 2u) << city;
            const int32_t shift = state == 2 ? 1 : 0;
            EXPECT_EQ(draws[0]->param.rcDestination.x, shift);
            EXPECT_EQ(draws[0]->param.dwColour, CCitySelectMap::dwGetTint(static_cast<ECity>(city)));
            EXPECT_EQ(draws[1]->param.dwColour, CCitySelectMap::dwGetDotColour(static_cast<ECity>(city)));
            EXPECT_EQ(draws[1]->param.rcDestination,
                      CREGION(point.x - country.x + 2 + shift, point.y - country.y + 2 + shift, 8, 8));
        }
    }
}

// The picker's base sprite shows its copy of the background part whole: a sprite made without a
// surface has an empty source region, and drew nothing of the map under the countries.
TEST_F(CityPicker, TheBackgroundShowsTheWholeMapUnderTheCountries)
{
    CREGION background;
    ASSERT_NE(pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(132), &background), nullptr);
    ASSERT_TRUE(m_Picker.Create(Param(1), &m_Owner, &m_MapHeap));
    const CQuorSprite* base = m_Picker.pcGetBaseSprite();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(base->pGetSurface(), nullptr);
    EXPECT_EQ(base->rcGetSrcRegion(), CREGION(0, 0, background.width, background.height));
    EXPECT_EQ(base->pGetSurface()->nGetWidth(), background.width);
}

TEST_F(CityPicker, TheGlowCyclesItsSevenFrames)
{
    ASSERT_TRUE(m_Picker.Create(Param(1), &m_Owner, &m_MapHeap));
    EXPECT_EQ(m_Picker.rGetGlow().rcGetArea(), CREGION(236 - 10, 44 - 10, 20, 20));
    struct SCase {
        uint32_t uiElapsed;
        int32_t nPart;
    };
    const SCase steps[] = {{0, 180}, {227, 180}, {1, 181}, {1140, 186}, {227, 186}, {1, 180}, {1596, 180}, {500, 182}};
    for (const SCase& s : steps) {
        m_Picker.Update(s.uiElapsed);
        EXPECT_EQ(m_Picker.nGetGlowPart(), s.nPart) << m_Picker.uiGetClock();
        EXPECT_LT(m_Picker.uiGetClock(), 1596u);
    }
}

TEST_F(CityPicker, ArrowsPointAtTheNextAndPreviousCityOfThePlayersDistricts)
{
    // The player rules district 0 (cities 0 to 2) himself; district 1 has its own ruler.
    ASSERT_TRUE(m_Picker.Create(Param(1), &m_Owner, &m_MapHeap));
    m_Picker.SetVisible(1);
    EXPECT_EQ(m_Picker.eGetNextCity(), 2);
    EXPECT_EQ(m_Picker.eGetPrevCity(), 0);
    EXPECT_TRUE(m_Picker.rGetArrow(0).isVisible());
    EXPECT_EQ(m_Picker.rGetArrow(0).rcGetArea().x, 197 - 5);
    EXPECT_EQ(m_Picker.rGetArrow(1).rcGetArea().y, 20 - 17);
    m_Picker.Destroy();
    // With one other city the previous arrow stays hidden; with none, both.
    AddCity(2, 1, kNone);
    Rebuild();
    ASSERT_TRUE(m_Picker.Create(Param(1), &m_Owner, &m_MapHeap));
    m_Picker.SetVisible(1);
    EXPECT_EQ(m_Picker.eGetNextCity(), 0);
    EXPECT_EQ(m_Picker.eGetPrevCity(), -1);
    EXPECT_FALSE(m_Picker.rGetArrow(1).isVisible());
    AddCity(0, 1, 10);
    Rebuild();
    m_Picker.UpdateUI();
    EXPECT_EQ(m_Picker.eGetNextCity(), -1);
    EXPECT_FALSE(m_Picker.rGetArrow(0).isVisible());
    EXPECT_EQ(m_Picker.rGetArrow(0).rcGetArea().x, 0);
}

TEST_F(CityPicker, EventsChooseACityAndMoveTheBalloon)
{
    ASSERT_TRUE(m_Picker.Create(Param(1), &m_Owner, &m_MapHeap));
    CBalloonInfo* balloon = pGetBalloonInfo();
    const auto send = [&](int32_t type, int32_t city) {
        SEventRecord record{type, CCitySelectMap::kButtonIdBase + static_cast<uint32_t>(city)};
        m_Picker.EventHandle(record);
    };
    // Another screen's balloon left the side below: the picker's first balloon still stands above.
    balloon->SetBelow(1);
    send(SEventRecord::kTypeMouseMove, 7);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->eGetCity(), 7);
    // The button's absolute x, the picker's absolute y: host (40, 20) + region (500, 300).
    EXPECT_EQ(balloon->rcGetTargetRegion(), CREGION(40 + 500 + 235, 20 + 300, 65, 41));
    EXPECT_LE(balloon->rcGetArea().y + balloon->rcGetArea().height, 20 + 300);
    send(SEventRecord::kTypePush, 1);  // the current city
    EXPECT_EQ(m_Picker.eGetChosenCity(), -1);
    EXPECT_TRUE(balloon->isVisible());
    send(SEventRecord::kTypePush, 7);
    EXPECT_EQ(m_Picker.eGetChosenCity(), 7);
    EXPECT_FALSE(balloon->isVisible());
    send(SEventRecord::kTypeMouseMove, 7);
    SEventRecord lost{SEventRecord::kTypeKillFocus, 12345};
    m_Picker.EventHandle(lost);
    EXPECT_FALSE(balloon->isVisible());
    send(SEventRecord::kTypeFocus, 3);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CTacMainBase::OnFoucusCitySelect"), 1u);
    m_Picker.DrawNarration("abc");
    EXPECT_EQ(m_Owner.m_strNarration, "abc");
}

TEST_F(CityPicker, AFailedCreationLeavesNothingBehind)
{
    // The view needs a parent.
    SCityMapParam orphan = Param(1);
    orphan.pcParent = nullptr;
    EXPECT_FALSE(m_Picker.Create(orphan, &m_Owner, &m_MapHeap));
    // A heap that runs dry among the country buttons ends the creation: what was built is released.
    CLimitedHeap refusing(m_MapHeap, 60);
    EXPECT_FALSE(m_Picker.Create(Param(1), &m_Owner, &refusing));
    EXPECT_FALSE(m_Picker.isCreated());
    EXPECT_EQ(m_MapHeap.GetUsedSize(), 0u);
    EXPECT_EQ(m_Host.pcGetFirstChild(), nullptr);
    // A created picker cannot be created again.
    ASSERT_TRUE(m_Picker.Create(Param(1), &m_Owner, &m_MapHeap));
    EXPECT_FALSE(m_Picker.Create(Param(2), &m_Owner, &m_MapHeap));
    m_Picker.Destroy();
    EXPECT_EQ(m_MapHeap.GetUsedSize(), 0u);
}

}  // namespace
}  // namespace middle_map_test
