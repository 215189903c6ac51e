// Test support for the middle map: the rules' realm laid out in memory (four forces with colours, one
// of them the player's with two districts, an empty force slot, a force whose colour number lies
// outside the table, cities without owner), the widget screen with the map's UI-part groups given
// archives of the test's own (id-coded parts: the areas in their layout sizes, the markers, ring,
// icons and foreign army), a plain host view that forwards its events to the map and records them,
// and a heap of the map's own that must be empty again when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_block.h"
#include "gamedata/heika.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/result.h"
#include "gamedata/tactics.h"
#include "gamedata/realm/force.h"
#include "content_builder/sample_startup.h"
#include "rules/realm_fixture.h"
#include "strategy/screen/city_select_map.h"
#include "strategy/screen/picker_parts.h"
#include "strategy/screen/middle_map.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/nar_button.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace middle_map_test {

using realm_test::kNone;

// The realm: force 0 the player's (colour 3, sovereign 10 in city 0) with district 0 (cities 0-2)
// and district 1 (cities 3, 4; ruler 11 in city 3); force 1 (colour 7, sovereign 20 in city 5) with
// district 2 (cities 5-9); force slot 2 empty; force 5 (colour 12, sovereign 50 in city 10) with
// district 5 (cities 10-12); force 6 (colour number 100, outside the table; sovereign 60 in city 13)
// with district 6 (city 13). Cities 14-39 have no owner.
namespace realm {
inline constexpr int32_t kPlayer = 0;
inline constexpr int32_t kOther = 1;
inline constexpr int32_t kEmpty = 2;
inline constexpr int32_t kLate = 5;
inline constexpr int32_t kBadColour = 6;
inline constexpr int32_t kPlayerColour = 3;
inline constexpr int32_t kOtherColour = 7;
inline constexpr int32_t kLateColour = 12;
inline constexpr int32_t kBadColourNumber = 100;
inline constexpr int32_t kFirstOwnerless = 14;
}  // namespace realm

// The widget screen as a part of another fixture.
class CMapScreen : public widget_screen_fixture::WidgetScreenFixture {
public:
    void TestBody() override {}
    // Parts of the map's groups: own archives 1850 (group 84), 1851 (group 281) and 1853 (group 249).
    void Start(bool fullBackground)
    {
        WidgetScreenFixture::SetUp();
        const std::vector<widget_parts_fixture::SOwnGroup> own = OwnGroups(fullBackground);
        WriteOwnGroups(own);
        StartScreen({});
        LoadOwnTable(own);
    }
    void Stop() { WidgetScreenFixture::TearDown(); }

    static std::vector<widget_parts_fixture::SOwnGroup> OwnGroups(bool fullBackground)
    {
        std::vector<content_builder::SIdCodedPartSize> map;
        for (int32_t part = 1091; part <= 1188; ++part) {
            content_builder::SIdCodedPartSize size{0, 0};
            if (part <= 1096) {
                size = {16, 16};  // the selection marker's frames
            } else if (part == 1114 || part == 1115) {
                size = {12, 10};  // the union markers
            } else if (part >= 1117 && part <= 1122) {
                size = {24, 16};  // the colour chips
            } else if (part == 1124) {
                size = {10, 8};   // the city sprite
            } else if (part == 1130) {
                size = fullBackground ? content_builder::SIdCodedPartSize{656, 428}
                                      : content_builder::SIdCodedPartSize{32, 20};
            } else if (part >= 1131 && part <= 1170) {
                const CREGION area = CMiddleMap::rgGetCityArea(part - 1131);
                size = {static_cast<uint16_t>(area.width), static_cast<uint16_t>(area.height)};
            } else if (part >= 1181) {
                size = {static_cast<uint16_t>(30 + (part - 1181)), 30};  // the ring's frames
            }
            map.push_back(size);
        }
        std::vector<content_builder::SIdCodedPartSize> icons;
        for (int32_t part = 4865; part <= 4881; ++part) {
            icons.push_back(part == 4881 ? content_builder::SIdCodedPartSize{24, 24}
                                         : content_builder::SIdCodedPartSize{12, 12});
        }
        // Group 0: the city picker's; group 249: the L and R arrows beside tab rows (20 x 20).
        return {{84, 1850, 1091, 1188, map},
                {281, 1851, 4865, 4881, icons},
                {249, 1853, 4516, 4521, std::vector<content_builder::SIdCodedPartSize>(6, {20, 20})},
                {picker_parts::kGroup, 1400, picker_parts::kFirstPart, picker_parts::kLastPart, picker_parts::PartSizes()}};
    }

    using WidgetScreenFixture::nRefs;
    using WidgetScreenFixture::Sounds;
};

// The same screen over the graphics device on the gl backend, for the pictures: the map's groups with
// the full background, the information window's frame (group 101) and the button groups.
class CMapGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    // extra: more groups of the sample content, those it carries (a dialog's frame and panels).
    void Start(const std::vector<int32_t>& extra = {})
    {
        WidgetGlFixture::SetUp();
        for (const content_builder::SSampleUiGroup& g : content_builder::kSampleUiGroups) {
            if (std::find(extra.begin(), extra.end(), g.nGroup) != extra.end()) {
                WriteGroup(g.nGroup);
            }
        }
        std::vector<widget_parts_fixture::SOwnGroup> own = CMapScreen::OwnGroups(true);
        own.push_back({101, 1852, 1582, 1590, std::vector<content_builder::SIdCodedPartSize>(9, {8, 8})});
        StartScreen({79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234}, own);
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    using WidgetGlFixture::Frame;
    using WidgetGlFixture::HalfSize;
};

// The plain view the map stands in: it forwards the events of its buttons to the map and keeps those
// the map passes back on.
class CTestHost : public CView {
public:
    void EventHandle(SEventRecord& record) override
    {
        if (m_bInMap || m_pMap == nullptr) {
            m_aEvents.push_back(record);
            return;
        }
        m_bInMap = true;
        m_pMap->EventHandle(record);
        m_bInMap = false;
    }
    CMiddleMap* m_pMap = nullptr;
    std::vector<SEventRecord> m_aEvents;
    bool m_bInMap = false;
};

class CMiddleMapTest : public realm_test::CRealmTest {
protected:
    static constexpr uint32_t kMapHeapSize = 48u << 20;

    void SetUp() override
    {
        CRealmTest::SetUp();
        BuildRealm();
        ResetListManagerForTests();
        if (m_bGl) {
            m_pGlScreen = std::make_unique<CMapGlScreen>();
            m_pGlScreen->Start(m_aGlGroups);
        } else {
            m_pScreen = std::make_unique<CMapScreen>();
            m_pScreen->Start(false);
        }
        m_pMapMemory.reset(new uint8_t[kMapHeapSize]);
        ASSERT_TRUE(m_MapHeap.Init(m_pMapMemory.get(), kMapHeapSize, 4, 4, 16));
        m_Host.Create(1, 0x1000, CREGION(40, 20, 800, 600), nullptr, &m_MapHeap);
        CBalloonInfoManager::Create(nullptr);
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        m_Map.reset();
        m_Host.Destroy();
        CBalloonInfoManager::Destroy();
        EXPECT_EQ(m_MapHeap.GetUsedSize(), 0u) << "the map left a block of its heap";
        ResetListManagerForTests();
        if (m_pGlScreen != nullptr) {
            m_pGlScreen->Stop();
            m_pGlScreen.reset();
        }
        if (m_pScreen != nullptr) {
            m_pScreen->Stop();
            m_pScreen.reset();
        }
        CRealmTest::TearDown();
    }

    void BuildRealm()
    {
        using namespace realm;
        AddForce(kPlayer, 10, true);
        SetColour(kPlayer, kPlayerColour);
        AddDistrict(0, kPlayer, 10);
        AddDistrict(1, kPlayer, 11);
        for (int32_t c = 0; c <= 4; ++c) {
            AddCity(c, c <= 2 ? 0 : 1, c == 0 ? 10 : c == 3 ? 11 : kNone);
        }
        Officer(10, 0, 0);
        Officer(11, 1, 3);
        AddForce(kOther, 20);
        SetColour(kOther, kOtherColour);
        AddDistrict(2, kOther, 20);
        for (int32_t c = 5; c <= 9; ++c) {
            AddCity(c, 2, c == 5 ? 20 : kNone);
        }
        Officer(20, 2, 5);
        AddForce(kLate, 50);
        SetColour(kLate, kLateColour);
        AddDistrict(5, kLate, 50);
        for (int32_t c = 10; c <= 12; ++c) {
            AddCity(c, 5, c == 10 ? 50 : kNone);
        }
        Officer(50, 5, 10);
        AddForce(kBadColour, 60);
        SetColour(kBadColour, kBadColourNumber);
        AddDistrict(6, kBadColour, 60);
        AddCity(13, 6, 60);
        Officer(60, 6, 13);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(-1);
        // The catalogues the information window walks: bound, their records empty.
        g_GameData.cGetRankElement()->Bind();
        g_GameData.cGetCityTypeElement()->Bind();
        g_GameData.cGetHeikaElement()->Bind();
        g_GameData.cGetTacticsElement()->Bind();
        g_GameData.cGetCityTechElement()->Bind();
        g_GameData.cGetResultElement()->Bind();
        for (uint32_t r = 0; r < CResultElement::kCapacity; ++r) {
            g_GameData.cGetResultElement()->pGetRecord(r)->Set<SResultSaveData::kDistrict>(-1);
        }
        CForeignerGunzeiElement* armies = g_GameData.cGetForeignerGunzeiElement();
        armies->Bind();
        for (uint32_t a = 0; a < 6; ++a) {
            armies->pGetRecord(a)->Set<SForeignerGunzeiSaveData::kNumber>(static_cast<int32_t>(a));
            armies->pGetRecord(a)->Set<SForeignerGunzeiSaveData::kLeader>(-1);
            armies->pGetRecord(a)->Set<SForeignerGunzeiSaveData::kCity>(-1);
        }
        Rebuild();
    }

    static void SetColour(int32_t force, int32_t colour)
    {
        g_GameData.cGetForceElement()->pGetRecord(static_cast<uint32_t>(force))->Set<SForceSaveData::kColor>(colour);
    }

    // Rows for the mode: 40 (6 for foreign forces), each selectable.
    std::vector<CSelData>& Rows(int32_t count = CMiddleMap::kCityNum)
    {
        m_aRows.assign(static_cast<size_t>(count), CSelData(nullptr, true));
        return m_aRows;
    }

    // The map made in mode over the rows (none: no rows) with the maximum selection, in the host.
    CMiddleMap& Make(EMiddleMapMode mode, std::vector<CSelData>* rows, int32_t maxSel = 40,
                     CREGION region = CREGION(60, 50, 656, 428))
    {
        SStrategyMiddleMapParam param;
        param.rgMap = region;
        param.nPriority = 0x2000;
        param.pcParent = &m_Host;
        param.eMode = mode;
        param.pRows = rows != nullptr ? rows->data() : nullptr;
        param.nRowNum = rows != nullptr ? static_cast<int32_t>(rows->size()) : 0;
        param.nMaxSel = maxSel;
        param.eStartCity = static_cast<ECity>(14);
        m_Map = std::make_unique<CMiddleMap>();
        m_Host.m_pMap = m_Map.get();
        m_Map->Create(param, &m_MapHeap, nullptr);
        m_Map->SetVisible(1);
        m_Map->SetCreated(1);
        return *m_Map;
    }

    // A push on the city's button as the player makes it: the button flips, then the host hears it.
    void Push(int32_t city)
    {
        CQuorNarButton* button = m_Map->pcGetButton(city);
        ASSERT_NE(button, nullptr);
        button->SetToggle(!button->isToggle());
        SEventRecord record{SEventRecord::kTypePush, CMiddleMap::kButtonIdBase + static_cast<uint32_t>(city)};
        m_Host.EventHandle(record);
    }
    void Focus(int32_t city)
    {
        SEventRecord record{SEventRecord::kTypeFocus, CMiddleMap::kButtonIdBase + static_cast<uint32_t>(city)};
        m_Host.EventHandle(record);
    }

    bool isOn(int32_t city) const { return m_Map->pcGetButton(city)->isPush(); }
    std::vector<int32_t> Selected() const
    {
        std::vector<int32_t> selected;
        for (size_t i = 0; i < m_aRows.size(); ++i) {
            if (m_aRows[i].isSelected()) {
                selected.push_back(static_cast<int32_t>(i));
            }
        }
        return selected;
    }
    std::vector<int32_t> OnCities() const
    {
        std::vector<int32_t> on;
        for (int32_t c = 0; c < CMiddleMap::kCityNum; ++c) {
            if (isOn(c)) {
                on.push_back(c);
            }
        }
        return on;
    }

    // Set by a picture test's constructor: the screen over the gl backend. Only the screen in use is
    // made (two resource fixtures cannot stand side by side).
    bool m_bGl = false;
    // The sample content's groups the picture test's screen carries besides the map's.
    std::vector<int32_t> m_aGlGroups;
    std::unique_ptr<CMapScreen> m_pScreen;
    std::unique_ptr<CMapGlScreen> m_pGlScreen;
    std::unique_ptr<uint8_t[]> m_pMapMemory;
    ovra::CMemoryAllocator m_MapHeap;
    CTestHost m_Host;
    std::unique_ptr<CMiddleMap> m_Map;
    std::vector<CSelData> m_aRows;
};

}  // namespace middle_map_test
