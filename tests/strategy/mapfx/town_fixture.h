// What the town's tests share: a realm with one city on the stepped clock, a flat height grid, a
// sprite screen for the clouds and birds, and small road networks built by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "battle/field/btl_map_grid.h"
#include "rules/realm_fixture.h"
#include "strategy/mapfx/citizen_manager.h"
#include "support/test_heap.h"
#include "ui/framework/quor_sprite_screen.h"

namespace town_test {

inline constexpr int32_t kM = 1024;  // millimetres to the metre

inline CNPOINT Metres(int32_t x, int32_t y) { return CNPOINT(x * kM, y * kM); }

class TownTest : public realm_test::CRealmTest {
protected:
    static constexpr int32_t kForce = 0;
    static constexpr int32_t kDistrict = 0;
    static constexpr int32_t kCity = 5;
    static constexpr int32_t kSovereign = 10;

    void SetUp() override
    {
        realm_test::CRealmTest::SetUp();
        ASSERT_TRUE(m_Screen.bCreate());
        AddRealm(kForce, kDistrict, kCity, kSovereign, true);
        Rebuild();
        for (int32_t& h : btl_map_grid::GetHeightTable()) {
            h = 0;
        }
        m_pManager = std::make_unique<CCitizenManager>();
        m_pSaved = g_pCitizenManager;
        g_pCitizenManager = m_pManager.get();
    }
    void TearDown() override
    {
        m_pManager->Destroy();
        g_pCitizenManager = m_pSaved;
        m_pManager.reset();
        m_Screen.Destroy();
        realm_test::CRealmTest::TearDown();
    }

    // The manager's intersection i at a point in metres.
    CCitizenInterSection& Point(int32_t i, int32_t x, int32_t y)
    {
        CCitizenInterSection& p = m_pManager->rInterSection(i);
        p.bCreate(Metres(x, y));
        return p;
    }
    // The manager's road i between two of its intersections, width in metres.
    CCitizenRoad& Road(int32_t i, int32_t a, int32_t b, int32_t width, uint32_t arch = 0)
    {
        CCitizenBasePoint* const ends[2] = {&m_pManager->rInterSection(a), &m_pManager->rInterSection(b)};
        CCitizenRoad& road = m_pManager->rRoad(i);
        road.bCreate(ends, width * kM, arch);
        return road;
    }
    // Runs the manager's frames of ms each on the stepped clock.
    void Frames(int32_t n, int32_t ms = 16)
    {
        for (int32_t k = 0; k < n; ++k) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(ms));
            m_pManager->Update();
        }
    }

    CQuorSpriteScreen m_Screen;
    CTestHeap m_Heap{1u << 20};
    std::unique_ptr<CCitizenManager> m_pManager;
    CCitizenManager* m_pSaved = nullptr;
};

}  // namespace town_test
