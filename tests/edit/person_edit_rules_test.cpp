// The officer editing rules: which officers may be edited, the name comparison with other officers and
// the characters of names and biographies.
#include <gtest/gtest.h>

#include "edit/creation/person_edit_util.h"
#include "edit/edit_test_support.h"
#include "shell/game_system.h"
#include "ui/framework/quor_frame_buffer.h"

namespace {

using edit_test::CEditDataTest;
using PersonEditRulesTest = CEditDataTest;

TEST_F(PersonEditRulesTest, HistoricalOfficersAndTheListedAncientOnesMayBeEdited)
{
    const struct {
        int32_t nOfficer;
        bool bEditable;
    } cases[] = {{-1, false},   {0, true},     {899, true},   {900, false},  {1000, false}, {1149, false},
                 {1150, true},  {1231, true},  {1232, false}, {1259, false}, {1260, true},  {1296, true},
                 {1297, false}, {1298, false}, {1299, false}, {1300, false}, {1500, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(PERSON_EDIT_UTIL::IsEnableHistoryPersonEdit(static_cast<EPerson>(c.nOfficer)), c.bEditable)
            << c.nOfficer;
    }
}

TEST_F(PersonEditRulesTest, ANameIsTakenOnlyByAnotherValidOfficerOfTheComparedRanges)
{
    const char* family = "\x92\xa3";
    const char* given = "\x8e\x9c";
    // Officer 850 lies outside the compared ranges; officer 20 is the officer himself.
    gd_test::SetPerson(g_GameData, 850, kMibunGeneki, -1, -1, family, given);
    gd_test::SetPerson(g_GameData, 20, kMibunGeneki, -1, -1, family, given);
    EXPECT_TRUE(PERSON_EDIT_UTIL::bCompareNameWithOtherPerson(static_cast<EPerson>(20), family, given));
    // The same family name with another given name is free.
    gd_test::SetPerson(g_GameData, 30, kMibunGeneki, -1, -1, family, "\x8e\x9d");
    EXPECT_TRUE(PERSON_EDIT_UTIL::bCompareNameWithOtherPerson(static_cast<EPerson>(20), family, given));
    // A made officer of the same name takes it.
    gd_test::SetPerson(g_GameData, 1005, kMibunGeneki, -1, -1, family, given);
    EXPECT_FALSE(PERSON_EDIT_UTIL::bCompareNameWithOtherPerson(static_cast<EPerson>(20), family, given));
    EXPECT_TRUE(PERSON_EDIT_UTIL::bCompareNameWithOtherPerson(static_cast<EPerson>(1005), "\x96\xbc", given));
}

TEST_F(PersonEditRulesTest, NamesTakeFullWidthCharactersAndNoTextTakesTheFullWidthSpace)
{
    EXPECT_TRUE(PERSON_EDIT_UTIL::bNameStringsCheck("\x92\xa3\x8e\x9c", 4));
    EXPECT_FALSE(PERSON_EDIT_UTIL::bNameStringsCheck("\x92\xa3x", 6));
    EXPECT_FALSE(PERSON_EDIT_UTIL::bNameStringsCheck("\x81\x40\x92\xa3", 6));
    const struct {
        const char* pcText;
        bool bAllowed;
    } biographies[] = {
        {"plain text", true},
        {"odd \x81\x40 place", false},
        {"x\x81\x40", false},
        {"\x81\x41\x40", true},
        {"", true},
    };
    for (const auto& b : biographies) {
        EXPECT_EQ(PERSON_EDIT_UTIL::bBiographyStringsCheck(b.pcText, 64), b.bAllowed) << b.pcText;
    }
    // The length ends the walk.
    EXPECT_TRUE(PERSON_EDIT_UTIL::bBiographyStringsCheck("ab\x81\x40", 3));
}

TEST_F(PersonEditRulesTest, AFaceIsSelectableWhenKnownUnlockedAndNotKeptForAnotherOfficer)
{
    quorframebuffer frame;
    for (int face : {1109, 1126, 1300, 500}) {
        frame.SetValidFaceID(face);
    }
    Officer(67);
    Officer(68);
    const int32_t unlocked = pGetGame()->IsFlagUnlockFace(1126) ? 1 : 0;
    pGetGame()->SetFlagUnlockFace(1126, 0);
    const struct {
        uint32_t uiFace;
        int32_t nOfficer;
        bool bSelectable;
    } cases[] = {
        {1109, 67, true},   // kept for officer 67
        {1109, 68, false},  // and for no one else
        {1300, 68, true},   // a special face needs no flag of its own
        {1126, 68, false},  // a card-reward face before its unlock
        {1110, 68, false},  // unknown to the frame buffer
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PERSON_EDIT_UTIL::bIsSelectableFace(c.uiFace, &frame, pcPerson(c.nOfficer)), c.bSelectable)
            << c.uiFace << " for " << c.nOfficer;
    }
    EXPECT_FALSE(PERSON_EDIT_UTIL::bIsSelectableFace(1109, &frame, nullptr));
    EXPECT_FALSE(PERSON_EDIT_UTIL::bIsSelectableFace(1300, nullptr, pcPerson(67)));
    // Once unlocked, face 1,126 is any officer's.
    pGetGame()->SetFlagUnlockFace(1126, 1);
    EXPECT_TRUE(PERSON_EDIT_UTIL::bIsSelectableFace(1126, &frame, pcPerson(67)));
    EXPECT_TRUE(PERSON_EDIT_UTIL::bIsSelectableFace(1126, &frame, pcPerson(68)));
    pGetGame()->SetFlagUnlockFace(1126, unlocked);
}

}  // namespace
