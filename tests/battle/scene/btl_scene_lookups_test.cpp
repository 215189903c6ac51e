// The scene's lookups: the shortened army name (whole up to its maximum, else cut on a whole character
// with the mark, always terminated in the caller's buffer), the small arms icons, the movable windows'
// start positions and the online types.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "battle/scene/btl_scene_manager.h"

#include "battle/battle_fixture.h"

namespace btl_scene_lookups_test {

using battle_test::CBattleTest;

class BtlLookupsTest : public CBattleTest {};

TEST(BtlLookups, TheShortArmyName)
{
    struct SCase {
        const char* pszName;
        const char* pszFormat;
        int32_t nMax;
        uint32_t uiSize;
        const char* pszOut;
    };
    // "\x8c\x52" is one double-byte character; "\x81\x63" the mark.
    const SCase cases[] = {
        {"ABCDEFGHIJ", "%s", 10, 32, "ABCDEFGHIJ"},
        {"ABCDEFGHIJK", "%s", 10, 32, "ABCDEFGH\x81\x63"},
        // The eighth byte would split a character: seven bytes and the mark.
        {"ABCDEFG\x8c\x52XYZ", "%s", 10, 32, "ABCDEFG\x81\x63"},
        {"ABC", "%s\x8c\x52", 10, 32, "ABC\x8c\x52"},
        // A small buffer: terminated, and never half a character.
        {"ABC", "%s\x8c\x52", 10, 5, "ABC"},
        {"ABCD", "%s", 10, 3, "AB"},
        {nullptr, "%s", 10, 8, ""},
    };
    for (const SCase& c : cases) {
        char out[32];
        std::memset(out, 'Z', sizeof(out));
        CBtlSceneManager::GetShortGunzeiName(out, c.uiSize, c.pszFormat, c.pszName, c.nMax);
        EXPECT_EQ(std::string(out), std::string(c.pszOut)) << (c.pszName != nullptr ? c.pszName : "(null)");
        EXPECT_LT(std::strlen(out), c.uiSize);
    }
}

TEST(BtlLookups, TheArmsIcons)
{
    struct SCase {
        int32_t nColour;
        int32_t nArms;
        int32_t nLarge;
        int32_t nPart;
    };
    for (const SCase& c : {SCase{0, 0, 0, 2508}, SCase{3, 0, 1, 2515}, SCase{1, 2, 0, 2494}, SCase{2, 4, 1, 2529},
                           SCase{0, 5, 0, 0}, SCase{0, 17, 1, 0}, SCase{4, 0, 0, 0}}) {
        EXPECT_EQ(CBtlSceneManager::eGetHeikaPartsIndex(static_cast<EBTL_COLOR>(c.nColour), static_cast<EHeika>(c.nArms),
                                                        c.nLarge),
                  c.nPart)
            << c.nColour << " " << c.nArms;
    }
}

// The movable windows' start positions by kind; a kind outside 0..4 leaves the shared point as the
// last call set it.
TEST(BtlLookups, TheMovableWindowsStartPositions)
{
    using S = CBtlSceneManager;
    struct SCase {
        int32_t nKind;
        CNPOINT pt;
    };
    for (const SCase& c : {SCase{0, CNPOINT(31, 23)}, SCase{1, CNPOINT(43, 523)}, SCase{2, CNPOINT(772, 26)},
                           SCase{7, CNPOINT(772, 26)}, SCase{3, CNPOINT(1040, 467)}, SCase{4, CNPOINT(551, 425)},
                           SCase{-1, CNPOINT(551, 425)}}) {
        EXPECT_EQ(S::ptGetMovableObjectInitialPos(static_cast<S::EMOVABLE_OBJJECT>(c.nKind)), c.pt) << c.nKind;
    }
    EXPECT_EQ(&S::ptGetMovableObjectInitialPos(S::MOVABLE_OBJ_MINI_MAP), &S::ptGetMovableObjectInitialPos(S::MOVABLE_OBJ_TOTAL_INFO));
}

TEST_F(BtlLookupsTest, TheOnlineTypes)
{
    for (int32_t type = 0; type <= 5; ++type) {
        m_Scene.SetOnlineType(type);
        EXPECT_EQ(m_Scene.isOnlineTutorial(0), type == 4);
        EXPECT_EQ(m_Scene.isOnlineMimic(1), type == 5);
        EXPECT_FALSE(m_Scene.isOnlinePvPLan(0));
    }
}

}  // namespace btl_scene_lookups_test
