// The recruitment confirmation sheet as the player sees it, through the gl backend in the player's
// look: the officer's parameter plates and markers stand side by side, none drawn over its neighbour.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "support/screen/screen_regions.h"
#include "strategy/commands/dialogs/touyou_cmd_dialog.h"

namespace touyou_dialog_picture_test {

using namespace ai_realm_fixture::realm;
using command_dialog_fixture::CCommandDialogTest;
using command_dialog_fixture::rgOnScreen;

class TouyouDialogPictureTest : public CCommandDialogTest {
protected:
    static SStrategyTouyouCmdParam Record() {
        SStrategyTouyouCmdParam record{};
        record.pPerson = pcPerson(12);
        record.pTarget = pcPerson(kFreeOfficer);
        record.eHouse = static_cast<EHouse>(-1);
        std::snprintf(record.szTargetCity, sizeof(record.szTargetCity), "%s", "\x81\x7c");
        std::snprintf(record.szHouseCity, sizeof(record.szHouseCity), "%s", "\x81\x7c");
        return record;
    }
};

// In each of the sheet's kinds every parameter plate and every marker holds a place of its own: no two
// of their areas on the screen meet (a plate laid under its neighbour shows the neighbour's value over
// its own label). The confirmation sheet of the new year's officers is the player's picture golden.
TEST_F(TouyouDialogPictureTest, TheSheetsPlatesAndMarkersStandClearOfEachOther) {
    struct SCase {
        const char* pszName;
        uint32_t uiMode;
        int32_t nHeight;
        const char* pszGolden;
    };
    const SCase cases[] = {
        {"confirmation", CTouyouCmdDialog::kModeConfirm, 454, "touyou_sheet_player"},
        {"recruitment", CTouyouCmdDialog::kModeRecruit, 500, nullptr},
        {"prisoner", CTouyouCmdDialog::kModePrisoner, 426, nullptr},
    };
    command_dialog_fixture::CPlayerGlScreen screen;
    screen.Start();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SQuorDialogParam param = command_dialog_fixture::MakeParam(screen.pHeap(), c.nHeight, 437, 41);
        CTouyouCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(Record());
        dialog.SetMode(c.uiMode);
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        const plat::SGx2Frame picture = screen.Picture();
        std::vector<meeting_areas::SNamedArea> areas;
        for (int32_t r = 0; r < CTouyouCmdDialog::kRowNum; ++r) {
            ASSERT_NE(dialog.pcGetRow(r), nullptr) << r;
            areas.push_back({"row " + std::to_string(r), rgOnScreen(*dialog.pcGetRow(r))});
        }
        for (int32_t m = 0; m < CTouyouCmdDialog::kMarkerNum; ++m) {
            ASSERT_NE(dialog.pcGetMarker(m), nullptr) << m;
            areas.push_back({"marker " + std::to_string(m), rgOnScreen(*dialog.pcGetMarker(m))});
        }
        for (const std::string& meeting : meeting_areas::MeetingPairs(areas)) {
            ADD_FAILURE() << meeting;
        }
        if (c.pszGolden != nullptr) {
            EXPECT_TRUE(picture_golden::MatchesGolden(c.pszGolden, picture));
        }
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

}  // namespace touyou_dialog_picture_test
