// The city lists' cells over the realms' cities: on every tab of the city tab sets (the commands' set
// with each command's first tab, the city lists' set, the templates and the new force's short set),
// each cell's text, set as the list sets it (10 pixels a byte, placed by the column's alignment, the
// columns one after another with a gap between), stays clear of the texts of the cells beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_fixture.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm_content_folder.h"
#include "params/list_param.h"
#include "params/param_city.h"
#include "support/lists/list_line_cells.h"

namespace city_list_cells_layout_test {
namespace {

class CityListCellsTest : public scn_test::ContentFixture {};

TEST_F(CityListCellsTest, NoCellsTextRunsIntoTheNextCellsOnAnyTabOfEitherRealm)
{
    for (const scn_test::SNamedRealm& realm : scn_test::BothRealms(m_Folders.Content())) {
        SCOPED_TRACE(realm.pszRealm);
        ASSERT_NO_FATAL_FAILURE(realm.start());
        CGameData& g = g_GameData;
        // The commands' first tab is each template in turn (the transport's among them).
        std::vector<const LIST_TAB_PARAM*> tabs;
        for (const int32_t set : {SParamCity::kTabSetCommand, SParamCity::kTabSetCityList, SParamCity::kTabSetTemplate}) {
            for (const LIST_TAB_PARAM* tab = SParamCity::pGetTabSet(set); tab != nullptr && tab->pnColumns != nullptr;
                 ++tab) {
                tabs.push_back(tab);
            }
        }
        ASSERT_GT(tabs.size(), 20u);
        std::vector<std::string> faults;
        size_t lines = 0;
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            CCity* city = g.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            if (city == nullptr || !city->IsDataValid()) {
                continue;
            }
            for (const LIST_TAB_PARAM* tab : tabs) {
                ++lines;
                for (const std::string& pair :
                     meeting_areas::MeetingPairs(list_line_cells::CellsOf(*tab, &SParamCity::GetListParam, city))) {
                    faults.push_back(std::string("city ") + std::to_string(c) + ", tab " + tab->strTitle + ": " + pair);
                }
            }
        }
        EXPECT_GT(lines, 40 * tabs.size() / 2);
        EXPECT_TRUE(faults.empty()) << faults.size() << " cells run into the next:"
                                    << list_line_cells::strFirstFaults(faults);
    }
}

}  // namespace
}  // namespace city_list_cells_layout_test
