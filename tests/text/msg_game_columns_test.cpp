// The message columns the game data answers for the foreign armies: the army known by its leader's
// name, the leader, the city it stands in, its target and its number, with the empty text and -1 for
// what does not resolve. (The realm's armies answer through the army columns of the catalogue.)
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "gamedata/foreigner_gunzei.h"
#include "gamedata/realm/gunzei.h"
#include "rules/foreign_fixture.h"
#include "text/msg_param_source.h"

namespace msg_game_columns_test {

// "Force", the word an army's name ends in.
constexpr const char* kForce = "\x90\xa8";

class MsgGameColumnsTest : public foreign_test::CForeignTest {
protected:
    void SetUp() override
    {
        CForeignTest::SetUp();
        RegisterGameDataMsgColumns();  // other tests of this program put their own columns in their place
        AddRealm(0, 0, 0, 10).Name("Liu", "Bei");
        AddRealm(1, 1, 1, 20).Name("Cao", "Cao");
        Officer(11, 0, 0).Name("Guan", "Yu");
        Officer(12, 1, 1).Name("Xu", "Chu");
        std::memcpy(g_GameData.cGetCityElement()->pGetRecord(0)->pbyGet<SCitySaveData::kName>(), "Xuzhou", 7);
        std::memcpy(g_GameData.cGetCityElement()->pGetRecord(1)->pbyGet<SCitySaveData::kName>(), "Wan", 4);
        Army(3, 0, 1, 0, 11);
        g_GameData.cGetGunzeiElement()->pGetRecord(3)->Set<SGunzeiSaveData::kCity>(0);
        Army(5, 0, 100, 0, -1);  // a free slot: no leader, a target past the cities
        ForeignArmy(2, 0, 1, 12);
        ForeignArmy(4, 0, -1, -1);
    }
    static const CGunzei* pcArmy(int32_t g)
    {
        return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
    }
    static const CForeignerGunzei* pcForeignArmy(int32_t g)
    {
        return g_GameData.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(g));
    }
};

TEST_F(MsgGameColumnsTest, ArmiesAreKnownByTheirLeaders)
{
    struct SCase {
        const char* pszWhat;
        EMsgObjectKind eKind;
        const CObject* pObject;
        uint32_t uiColumn;
        std::string strText;
        int32_t nValue;
    };
    const SCase cases[] = {
        {"foreign army name", MSG_OBJ_FOREIGNER_GUNZEI, pcForeignArmy(2), 0, std::string("XuChu") + kForce, 2},
        {"foreign army leader", MSG_OBJ_FOREIGNER_GUNZEI, pcForeignArmy(2), 1, "XuChu", 12},
        {"foreign army city", MSG_OBJ_FOREIGNER_GUNZEI, pcForeignArmy(2), 6, "Wan", 1},
        {"foreign army without a target", MSG_OBJ_FOREIGNER_GUNZEI, pcForeignArmy(2), 7, "", -1},
        {"foreign army index", MSG_OBJ_FOREIGNER_GUNZEI, pcForeignArmy(2), 10, "2", 2},
        {"leaderless foreign army", MSG_OBJ_FOREIGNER_GUNZEI, pcForeignArmy(4), 0, kForce, 4},
        {"an army handle read as a foreign army", MSG_OBJ_FOREIGNER_GUNZEI, pcArmy(3), 0, "", 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        char text[kMsgParamTextSize] = "stale";
        EXPECT_EQ(nReadMsgColumn(c.eKind, c.uiColumn, c.pObject, text), c.nValue);
        EXPECT_EQ(std::string(text), c.strText);
        EXPECT_EQ(nReadMsgColumn(c.eKind, c.uiColumn, c.pObject, nullptr), c.nValue);
    }
}

}  // namespace msg_game_columns_test
