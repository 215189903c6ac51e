// The city lists' cells over the realms' cities: on every tab of the city tab sets (the commands' set
// with each command's first tab, the city lists' set, the templates and the new force's short set),
// each cell's text, set as the list sets it (10 pixels a byte, placed by the column's alignment, the
// columns one after another with a gap between), stays clear of the texts of the cells beside it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "content_builder/large_realm.h"
#include "content_fixture.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm_content_folder.h"
#include "params/list_param.h"
#include "params/param_city.h"
#include "support/screen/meeting_areas.h"
#include "ui/widgets/draw_list_line.h"

namespace city_list_cells_layout_test {
namespace {

class CityListCellsTest : public scn_test::ContentFixture {};

// The text areas of one line of a tab: its item columns (the name column stands on a surface of its
// own) from x 0, each cell's text as wide as its bytes.
std::vector<meeting_areas::SNamedArea> CellsOf(const LIST_TAB_PARAM& tab, CCity* city)
{
    std::vector<meeting_areas::SNamedArea> cells;
    int32_t x = 0;
    for (const int32_t* column = tab.pnColumns + 1; *column >= 0; ++column) {
        const LIST_PARAM* param = SParamCity::GetListParam(*column);
        const int32_t bytes = param->pfnText != nullptr ? static_cast<int32_t>(std::strlen(param->pfnText(city))) : 0;
        if (bytes > 0) {
            const int32_t at = nGetListCellTextX(x, param->nWidth, param->uiAlign, bytes);
            cells.push_back({"column " + std::to_string(*column), CREGION(at, 0, bytes * CDrawListLine::kByteWidth,
                                                                          CDrawListLine::kSubRowHeight)});
        }
        x += nGetListColumnCells(param->nWidth) * CDrawListLine::kByteWidth + CDrawListLine::kColumnGap;
    }
    return cells;
}

TEST_F(CityListCellsTest, NoCellsTextRunsIntoTheNextCellsOnAnyTabOfEitherRealm)
{
    const struct {
        const char* pszRealm;
        std::function<void()> put;
    } realms[] = {
        {"the sample realm", [this] { scn_test::PutFullRealmContent(m_Folders.Content()); }},
        {"the large realm",
         [this] { scn_test::PutContentTree(content_builder::LargeRealmContent(), m_Folders.Content()); }},
    };
    for (const auto& realm : realms) {
        SCOPED_TRACE(realm.pszRealm);
        ASSERT_NO_FATAL_FAILURE(realm.put());
        CGameData& g = g_GameData;
        ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
        g.Initialize();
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
                for (const std::string& pair : meeting_areas::MeetingPairs(CellsOf(*tab, city))) {
                    faults.push_back(std::string("city ") + std::to_string(c) + ", tab " + tab->strTitle + ": " + pair);
                }
            }
        }
        EXPECT_GT(lines, 40 * tabs.size() / 2);
        std::string first;
        for (size_t i = 0; i < faults.size() && i < 5; ++i) {
            first += "\n" + faults[i];
        }
        EXPECT_TRUE(faults.empty()) << faults.size() << " cells run into the next:" << first;
    }
}

}  // namespace
}  // namespace city_list_cells_layout_test
