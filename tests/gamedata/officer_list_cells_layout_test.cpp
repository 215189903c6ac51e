// The officer lists' cells over the realms' officers: on every tab of the officer tab sets and on each
// related tab the commands copy over the first tab, each cell's text (readings of up to 12 bytes in
// their 120-pixel column among them) stays clear of the texts of the cells beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_fixture.h"
#include "gamedata/person.h"
#include "gamedata/realm_content_folder.h"
#include "params/list_param.h"
#include "params/param_person.h"
#include "support/lists/list_line_cells.h"

namespace officer_list_cells_layout_test {
namespace {

class OfficerListCellsTest : public scn_test::ContentFixture {};

// Every tab an officer list may open on: the nineteen sets' tabs and the related tabs.
std::vector<const LIST_TAB_PARAM*> OfficerTabs()
{
    std::vector<const LIST_TAB_PARAM*> tabs;
    for (int32_t set = 1; set <= 19; ++set) {
        for (const LIST_TAB_PARAM* tab = SParamPerson::pGetTabSet(set); tab != nullptr && tab->pnColumns != nullptr;
             ++tab) {
            tabs.push_back(tab);
        }
    }
    for (int32_t n = 1; n <= 64; ++n) {
        if (const LIST_TAB_PARAM* tab = SParamPerson::pcGetRelatedTab(n); tab != nullptr && tab->pnColumns != nullptr) {
            tabs.push_back(tab);
        }
    }
    return tabs;
}

TEST_F(OfficerListCellsTest, NoCellsTextRunsIntoTheNextCellsOnAnyTabOfEitherRealm)
{
    const std::vector<const LIST_TAB_PARAM*> tabs = OfficerTabs();
    ASSERT_GT(tabs.size(), 100u);
    for (const scn_test::SNamedRealm& realm : scn_test::BothRealms(m_Folders.Content())) {
        SCOPED_TRACE(realm.pszRealm);
        ASSERT_NO_FATAL_FAILURE(realm.start());
        CGameData& g = g_GameData;
        std::vector<std::string> faults;
        size_t officers = 0;
        for (uint32_t n = 0; n < 1500; ++n) {
            CPerson* person = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
            if (person == nullptr || !person->IsDataValid()) {
                continue;
            }
            ++officers;
            for (const LIST_TAB_PARAM* tab : tabs) {
                for (const std::string& pair :
                     meeting_areas::MeetingPairs(list_line_cells::CellsOf(*tab, &SParamPerson::GetListParam, person))) {
                    faults.push_back("officer " + std::to_string(n) + ", tab " + tab->strTitle + ": " + pair);
                }
            }
        }
        EXPECT_GT(officers, 40u);
        EXPECT_TRUE(faults.empty()) << faults.size() << " cells run into the next:"
                                    << list_line_cells::strFirstFaults(faults);
    }
}

}  // namespace
}  // namespace officer_list_cells_layout_test
