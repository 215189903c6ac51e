// The middle map and the information window drawn through the display on the gl backend, hosted in a
// plain test view over the id-coded UI parts, against their golden pictures (half size): the map in
// its force, district and secret-plan modes with a force chosen, and the window's first page.
#include <gtest/gtest.h>

#include <memory>

#include "middle_map_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "strategy/screen/info_win.h"
#include "ui/framework/window_system.h"

namespace middle_map_test {
namespace {

using namespace realm;

class MiddleMapGl : public CMiddleMapTest {
protected:
    MiddleMapGl() { m_bGl = true; }

    // The host's sprites into the screen, one frame drawn, its TV picture at half size.
    plat::SGx2Frame Picture()
    {
        m_Host.bAddToManager();
        m_pGlScreen->Frame();
        const plat::SGx2Frame frame = m_pGlScreen->Frame();
        m_Host.bRemoveFromManager();
        return m_pGlScreen->HalfSize(frame);
    }
};

TEST_F(MiddleMapGl, TheMapInItsForceDistrictAndSecretPlanModes)
{
    struct SCase {
        EMiddleMapMode eMode;
        int32_t nChosen;  // the row chosen beforehand
        const char* pszGolden;
    };
    const SCase cases[] = {
        {MIDDLEMAP_FORCE, kOther, "middle_map_forces"},
        {MIDDLEMAP_DISTRICT, 1, "middle_map_districts"},
        {MIDDLEMAP_HISAKU_FORCE, kLate, "middle_map_secret_plan"},
    };
    for (const SCase& c : cases) {
        std::vector<CSelData>& rows = Rows();
        rows[static_cast<size_t>(c.nChosen)].SetSelected(true);
        Make(c.eMode, &rows, 40, CREGION(300, 150, 656, 428));
        EXPECT_TRUE(picture_golden::MatchesGolden(c.pszGolden, Picture())) << c.pszGolden;
        m_Map.reset();
    }
}

TEST_F(MiddleMapGl, TheInformationWindowsFirstPage)
{
    CInfoWin win;
    SInfoWinParam param;
    param.pAllocator = &m_MapHeap;
    win.Initialize(param);
    win.SetCity(static_cast<ECity>(0));
    win.SetTargetCity(static_cast<ECity>(5));
    win.Open();
    m_pGlScreen->Frame();
    const plat::SGx2Frame frame = m_pGlScreen->Frame();
    EXPECT_TRUE(picture_golden::MatchesGolden("info_window_all", m_pGlScreen->HalfSize(frame)));
    win.Close();
}

}  // namespace
}  // namespace middle_map_test
