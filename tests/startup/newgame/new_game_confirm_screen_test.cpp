// The new-game confirmation over the sample realm: the date line (month + 1, BC years), the force line
// and the face of the force's ruler (empty for force 40 and above), the fourteen setting rows with
// the value texts of the game object's settings as they stand, and CheckConfirm answering 8 when A
// (a release of the right face button) accepts and 5 when B refuses.
#include "startup/newgame/new_game_confirm.h"

#include <gtest/gtest.h>

#include <string>

#include "newgame_screen_fixture.h"
#include "rules/realm_lookup.h"
#include "startup/startup_setting_texts.h"
#include "ui/framework/font_mgr.h"
#include "ui/widgets/sprite_kinds.h"

namespace new_game_confirm_screen_test {

class NewGameConfirmScreenTest : public newgame_screen::NewGameScreenFixture {
protected:
    void SetUp() override
    {
        NewGameScreenFixture::SetUp();
        LoadSampleRealm();
    }
    void Open(int32_t force)
    {
        m_Parent.Create(1, 10, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
        m_View.Create(4097, 11, CREGION(0, 0, 1280, 720), &m_Parent, &m_Heap, content_builder::kSampleScenario2,
                      force);
    }
    void Close()
    {
        m_View.Destroy();
        m_Parent.Destroy();
    }
    CView m_Parent;
    CStartupConfirmationView m_View;
};

TEST_F(NewGameConfirmScreenTest, TheDateTheForceAndTheSettingsAsTheyStand)
{
    pGetGame()->SetGameLevel(2);
    pGetGame()->SetGoldIncome(3);
    Open(1);
    // Scenario 2 starts in the second month of 184.
    EXPECT_EQ(std::string(m_View.pszGetDateLine()).substr(0, 11), "184\x94\x4e 2\x8c\x8e  ");
    const CPerson* ruler =
        realm_lookup::pcValidPerson(realm_lookup::pcValidForce(static_cast<EForce>(1))->eGetSovereign());
    EXPECT_EQ(std::string(m_View.pszGetForceLine()), std::string("\x92\x53\x93\x96\x90\xa8\x97\xcd\x81\x46") +
                                                         ruler->strGetFullName());
    EXPECT_STREQ(m_View.pszGetRowLabel(0), "\x93\xef\x88\xd5\x93\x78");
    EXPECT_STREQ(m_View.pszGetRowValue(0), "\x8f\xe3\x8b\x89");  // the third level
    EXPECT_STREQ(m_View.pszGetRowValue(11), "\x91\xbd\x82\xdf");  // "多め"
    for (int32_t row = 0; row < CStartupConfirmationView::kRowNum; ++row) {
        EXPECT_NE(m_View.pcGetRow(row), nullptr);
        EXPECT_STRNE(m_View.pszGetRowValue(row), "") << row;
    }
    // The screen is drawn once: a setting changed under it leaves it as it is; made again (coming back
    // from the configuration), it shows the new value text.
    pGetGame()->SetGameLevel(0);
    EXPECT_STREQ(m_View.pszGetRowValue(0), "\x8f\xe3\x8b\x89");
    Close();
    Open(1);
    EXPECT_STREQ(m_View.pszGetRowValue(0), "\x8f\x89\x8b\x89");
    Close();
}

// The ruler's face is drawn over the lower part of the force line's frame: the line's letters stand
// in the frame above the face, not under it.
TEST_F(NewGameConfirmScreenTest, TheForceLineStandsInItsFrameAboveTheFace)
{
    Open(1);
    ASSERT_NE(m_View.pcGetForceText(), nullptr);
    ASSERT_NE(m_View.pcGetFace(), nullptr);
    ASSERT_NE(m_View.pcGetFrame(), nullptr);
    const CREGION text = m_View.pcGetForceText()->rcGetArea();
    const CREGION face = m_View.pcGetFace()->rcGetArea();
    const CREGION frame = m_View.pcGetFrame()->rcGetArea();
    ASSERT_LT(face.y, frame.y + frame.height) << "the face overlaps the frame";
    EXPECT_GE(text.y, frame.y);
    EXPECT_LE(text.y + CFontMgr::ptGetTypeCellSize(FONT_TYPE_20).y, face.y);
    Close();
}

TEST_F(NewGameConfirmScreenTest, AForceOfFortyOrMoreShowsNoFaceAndNoForceLine)
{
    for (const int32_t force : {40, 41, -1, 30}) {
        SCOPED_TRACE(force);
        Open(force);
        EXPECT_STREQ(m_View.pszGetForceLine(), "");
        EXPECT_EQ(m_View.nGetShownFace(), -1);
        Close();
    }
}

TEST_F(NewGameConfirmScreenTest, BcYearsAndTheMonthPlusOne)
{
    char line[96];
    CStartupConfirmationView::FormatDateLine(-5, 2, "T", line, sizeof(line));
    EXPECT_STREQ(line, "\x8b\x49\x8c\xb3\x91\x4f  5\x94\x4e 3\x8c\x8e\x81\x40T");
    CStartupConfirmationView::FormatDateLine(190, 11, "T", line, sizeof(line));
    EXPECT_STREQ(line, "190\x94\x4e" "12\x8c\x8e  T");
}

TEST_F(NewGameConfirmScreenTest, CheckConfirmAcceptsWithTheRightFaceButtonAndRefusesWithB)
{
    const struct {
        const char* pszScript;
        ESTARTUP_STATUS eResult;
    } cases[] = {{"wait 10\npress A\nwait 10\n", STARTUP_STATUS_SELECTED},
                 {"wait 10\npress B\nwait 10\n", STARTUP_STATUS_REOPEN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszScript);
        for (const ESTARTUP_STATUS given : {STARTUP_STATUS_CONFIRM, STARTUP_STATUS_NONE}) {
            EXPECT_EQ(Run(c.pszScript, [&] { return CheckConfirm(given, content_builder::kSampleScenario2, 0); }),
                      c.eResult);
        }
    }
}

}  // namespace new_game_confirm_screen_test
