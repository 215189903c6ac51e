// The officer edit view and the birth and death editor as the display shows them on the gl backend,
// over the sample content's realm with id-coded UI parts and the synthetic font: a made officer in a
// test dialog that hosts the view (its first page in the normal mode and in the campaign mode), and
// the group dialog of the birth and death years with its sliders and the age panel. Each settled frame
// at half size is compared with its golden under tests/edit/golden/ (QUOR_UPDATE_GOLDEN=1 rewrites
// them).
#include <gtest/gtest.h>

#include "edit/creation/birth_death_edit_view.h"
#include "person_edit_gl_fixture.h"
#include "startup/startup_util.h"
#include "ui/lists/sel_data.h"

namespace person_edit_view_gl_test {

using person_edit_gl_fixture::PersonEditViewGl;

TEST_F(PersonEditViewGl, TheFirstPageOfAMadeOfficer)
{
    const plat::SGx2Frame picture = HostPicture(0);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "person_edit_view", picture));
}

TEST_F(PersonEditViewGl, TheFirstPageOfACampaignOfficer)
{
    const plat::SGx2Frame picture = HostPicture(1);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "person_edit_view_campaign", picture));
}

TEST_F(PersonEditViewGl, TheBirthAndDeathYearsWithTheAgePanel)
{
    CPerson* officer = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kMade));
    CSelData rows[1] = {CSelData(officer)};
    const plat::SGx2Frame picture = Picture([&] {
        CBirthDeathEditDlg dialog(rows, 1);
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(&m_Heap, 16, CREGION(0, 0, screen.x, screen.y), 0x10000,
                                                               CBirthDeathEditDlg::kCaption);
        dialog.Initialize(param);
        dialog.DoModal(nullptr);
    });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "birth_death_edit", picture));
}

}  // namespace person_edit_view_gl_test
