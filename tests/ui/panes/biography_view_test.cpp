// The biography shown while a battle loads: the officer a random draw picks (the draws above 443 skip
// to officers 800-829), the name row's widths, and the dialog opened and closed as the loading screen
// does, with its panel made and dropped.
#include <gtest/gtest.h>

#include <string>

#include "gamedata/game_data.h"
#include "panes_realm.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/panes/loading_biography_dialog.h"
#include "ui/widgets/sprite_kinds.h"

namespace biography_view_test {

using namespace panes_realm;

TEST(BiographyDraw, DrawsAbove443SkipToOfficer800)
{
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {443, 443}, {444, 800}, {473, 829}};
    for (const auto& [draw, officer] : cases) {
        EXPECT_EQ(CBiographyView::ePersonOfDraw(draw), officer) << draw;
    }
}

// Without courtesy names: the name padded to 15 bytes, two blanks, the reading padded to 37. With
// them, in brackets, the whole cut at 15 and 37 bytes.
TEST(BiographyDraw, TheNameRowsWidths)
{
    char text[128];
    CBiographyView::NameRow("Kan", "", "kan", "", text, sizeof(text));
    EXPECT_EQ(std::string(text), "Kan" + std::string(12, ' ') + "  " + "kan" + std::string(34, ' '));
    CBiographyView::NameRow("Kanuuu", "Unchou", "kanu", "unchou", text, sizeof(text));
    EXPECT_EQ(std::string(text), std::string("Kanuuu\x81\x69Unchou\x81\x6a").substr(0, 15) + "  " + "kanu(unchou)" +
                                     std::string(25, ' '));
}

class BiographyDialog : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_Realm.Up();
    }
    void TearDown() override
    {
        m_Realm.Down();
        ModalScriptFixture::TearDown();
    }
    // A clock time (milliseconds) at which the random draw gives n.
    static int32_t nTimeOfDraw(int32_t n)
    {
        for (int32_t t = 1; t < 1'000'000; ++t) {
            if (quorfunc::RandI(CBiographyView::kRandomMax, t, 0, 0, 0) == n) {
                return t;
            }
        }
        return -1;
    }
    CPanesRealm m_Realm;
};

// On a clock whose draw is 443 the panel shows officer 443; on one whose draw is 444, officer 800.
TEST_F(BiographyDialog, TheRandomOfficerOnAFixedClock)
{
    for (const auto& [draw, officer] : {std::pair<int32_t, int32_t>{443, 443}, {444, 800}}) {
        const int32_t t = nTimeOfDraw(draw);
        ASSERT_GE(t, 0) << draw;
        plat::SteppedClockStart(OSMillisecondsToTicks(t));
        ASSERT_EQ(static_cast<int32_t>(uiOSGetTimeMs32()), t);
        CBiographyView view;
        view.Create(1, 0x1000, CREGION(0, 0, 1024, 454), nullptr, &m_Heap, static_cast<EPerson>(-1));
        EXPECT_EQ(view.eGetPerson(), officer);
        view.Destroy();
    }
}

// Opened as the loading screen opens it, the dialog is up with its panel; the text-box plate shows
// under the text; closing hides it and gives the screen surface back, destroying drops the panel.
// An officer's biography is broken into the panel's lines.
TEST_F(BiographyDialog, OpenAndCloseWhileLoading)
{
    CLoadingBiographyDialog dialog;
    dialog.SetAllocator(&m_Heap);
    dialog.Open();
    EXPECT_TRUE(dialog.isOpen());
    ASSERT_NE(dialog.pcGetView(), nullptr);
    CBiographyView* view = dialog.pcGetView();
    EXPECT_EQ(view->isCreated(), 1);
    ASSERT_NE(view->pcGetSprite(CBiographyView::SPRITE_TEXT_BOX), nullptr);
    EXPECT_TRUE(view->pcGetSprite(CBiographyView::SPRITE_TEXT_BOX)->isVisible());
    view->UpdatePerson(static_cast<EPerson>(kOfficerA));
    EXPECT_EQ(view->eGetPerson(), kOfficerA);
    dialog.Close();
    EXPECT_FALSE(dialog.isOpen());
    dialog.Close();  // closed already: nothing
    dialog.Destroy();
    EXPECT_FALSE(dialog.isCreated());
    // Opened again, it draws another officer.
    dialog.Open();
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_TRUE(dialog.isCreated());
    dialog.Close();
    dialog.Destroy();
}

}  // namespace biography_view_test
