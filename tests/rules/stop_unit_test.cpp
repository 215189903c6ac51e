// Stopping an action unit early: what the player is told by command, the refunds of development,
// research, transport and return with their caps, the officers back in the unit's city, units
// without district or city, and numbers that name no unit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "death_fixture.h"
#include "rules/quorfunc.h"
#include "support/content_messages.h"

namespace stop_unit_test {
namespace {

using namespace death_test::family;

constexpr int32_t kUnit = 9;
constexpr int32_t kGold = 1000;
constexpr int32_t kCitySoldiers = 5000;
constexpr int32_t kUnitSoldiers = 3000;
// Both words are stored as raw bytes because they are searched for inside the narrated text. The
// address of kRamName also matters: the English check further down compares pointers to tell which
// weapon a case expects.
const std::string kRamName = "\x8f\xd5\x8e\xd4";
const std::string kCatapultName = "\x93\x8a\x90\xce";

class StopUnitTest : public death_test::CDeathTest {
protected:
    // The family realm with a unit of two officers in city 0 for district 0 on the command.
    CActionUnit* Prepare(bool player, int32_t command) {
        // BuildFamily comes first, since the lines below look up its district, city and force and
        // then fix their gold and soldiers. Every later expectation is measured from those
        // amounts.
        BuildFamily(player);
        pcDistrict(0)->SetGold(kGold);
        pcCity(0)->SetSoldier(kCitySoldiers);
        CActionUnit* unit = Unit(kUnit, command, 0, 0, 0, {kRetainer, kElderSon});
        unit->SetSoldier(kUnitSoldiers);
        // A unit developing a plan (5) or doing research (6) is also recorded in its force.
        // Setting that here gives the later check for -1 something to clear.
        if (command == 5) {
            pcForce(kForce)->SetHisakuUnit(static_cast<EActionUnit>(kUnit));
        } else if (command == 6) {
            pcForce(kForce)->SetTechnologyUnit(static_cast<EActionUnit>(kUnit));
        }
        return unit;
    }
    // Walks the created messages from index 0 until pGetCreatedMessage returns null, and takes
    // argument 0 of the wanted kind from the first message with this number. A null result can
    // mean that the message was never made.
    static const CObject* pArgOf(uint32_t number, int32_t kind) {
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            if (m->args.uiGetMessageNumber() == number) {
                return m->args.pGetBase(kind, 0);
            }
        }
        return nullptr;
    }
};

TEST_F(StopUnitTest, NoticeAndRefundByCommand) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    struct SCase {
        const char* pszName;
        int32_t nCommand;
        bool bPlayer;
        int32_t nQuiet;
        int32_t nRams;
        int32_t nCatapults;
        uint32_t uiMessage;  // 0: nothing said
        const std::string* pWeapon;
        bool bGoldBack;
        bool bTroopsBack;
    };
    const SCase cases[] = {
        {"research of the player", 6, true, 0, 0, 0, 5048, nullptr, true, false},
        {"research of the player, quiet", 6, true, 1, 0, 0, 0, nullptr, true, false},
        {"research of a computer force", 6, false, 0, 0, 0, 0, nullptr, true, false},
        {"plan development of the player", 5, true, 0, 0, 0, 5047, nullptr, true, false},
        {"production holding rams and catapults", 3, true, 0, 2, 1, 5046, &kRamName, false, false},
        {"production holding catapults only", 3, true, 0, 0, 4, 5046, &kCatapultName, false, false},
        {"production holding neither", 3, true, 0, 0, 0, 0, nullptr, false, false},
        {"transport of a computer force", 11, false, 0, 2, 1, 0, nullptr, false, true},
        {"return of the player", 13, true, 0, 2, 1, 0, nullptr, false, true},
        {"conscription", 2, true, 0, 0, 0, 0, nullptr, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Each row needs a fresh realm without messages from the row before. gtest has already run
        // SetUp once and will run TearDown at the end, so tearing down first keeps the calls
        // paired.
        TearDown();
        SetUp();
        CActionUnit* unit = Prepare(c.bPlayer, c.nCommand);
        unit->SetHeisouNum(static_cast<EHeisou>(0), c.nRams);
        unit->SetHeisouNum(static_cast<EHeisou>(1), c.nCatapults);
        // The 40 pieces of arm 2 are loaded in every row, so even a unit without rams or catapults
        // carries something that must stay out of the city unless the row expects troops back.
        unit->SetHeisouNum(static_cast<EHeisou>(2), 40);
        // Prepare sets no stock of arms in the city, so the starting counts are read here, before
        // the stop can change them.
        const int32_t rams = pcCity(0)->nGetHeisouNum(static_cast<EHeisou>(0));
        const int32_t heavy = pcCity(0)->nGetHeisouNum(static_cast<EHeisou>(2));
        int32_t cost = 0;
        if (c.nCommand == 5) {
            cost = pcCity(0)->CalcCostToStudyHisaku(static_cast<EHisaku>(0));
        } else if (c.nCommand == 6) {
            cost = pcCity(0)->CalcCostToStudyTechnology(static_cast<ETechnology>(0));
        }
        // Guards the gold check below: with a cost of 0, a missing refund would go unnoticed. Rows
        // without a refund leave cost at 0 and so expect exactly kGold.
        ASSERT_EQ(cost > 0, c.bGoldBack);

        quorfunc::StopBushouUnit(static_cast<EActionUnit>(kUnit), c.nQuiet);

        EXPECT_TRUE(IsFreeUnit(kUnit));
        EXPECT_EQ(pcPerson(kRetainer)->eGetLocation(), 0);
        EXPECT_EQ(pcPerson(kElderSon)->eGetLocation(), 0);
        EXPECT_EQ(pcForce(kForce)->eGetHisakuUnit(), -1);
        EXPECT_EQ(pcForce(kForce)->eGetTechnologyUnit(), -1);
        EXPECT_EQ(pcDistrict(0)->nGetGold(), kGold + cost);
        // Turns the flag into a factor. A transport gives 5000 + 1 * 3000 = 8000 soldiers and 2
        // more rams, while stopped production stays at 5000 and gains none of its 2 rams.
        const int32_t back = c.bTroopsBack ? 1 : 0;
        EXPECT_EQ(pcCity(0)->nGetSoldier(), kCitySoldiers + back * kUnitSoldiers);
        EXPECT_EQ(pcCity(0)->nGetHeisouNum(static_cast<EHeisou>(0)), rams + back * c.nRams);
        EXPECT_EQ(pcCity(0)->nGetHeisouNum(static_cast<EHeisou>(2)), heavy + back * 40);

        // Checks all three notices in every row, so a wrong extra one fails as well. With
        // uiMessage 0 none of them may have been narrated.
        for (uint32_t number : {5046u, 5047u, 5048u}) {
            EXPECT_EQ(Narrated(number) != "", number == c.uiMessage) << number;
        }
        if (c.uiMessage != 0) {
            EXPECT_EQ(pArgOf(c.uiMessage, OBJECT_KIND_CITY), pcCity(0));
        }
        if (c.pWeapon != nullptr) {
            EXPECT_NE(Narrated(5046).find(*c.pWeapon), std::string::npos) << Narrated(5046);
            // The player's text names the weapon in English, by its number beside the program's word.
            for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
                if (m->args.uiGetMessageNumber() == 5046u) {
                    // With 2 rams and 1 catapult aboard, the text must name the rams; catapults
                    // are named only in the row that has no rams.
                    EXPECT_EQ(content.strShown(m), "Production of " +
                                                       std::string(c.pWeapon == &kRamName ? "battering rams" : "catapults") +
                                                       " in " + pcCity(0)->strGetName() + " has stopped.");
                }
            }
        }
        if (c.uiMessage == 5047) {
            // Compares addresses, so the argument must be the game's own record 0, the same plan
            // whose cost was taken above.
            EXPECT_EQ(pArgOf(5047, OBJECT_KIND_HISAKU), g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(0)));
        }
        if (c.uiMessage == 5048) {
            EXPECT_EQ(pArgOf(5048, OBJECT_KIND_TECHNOLOGY),
                      g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(0)));
        }
        EXPECT_REALM_CONSISTENT();
    }
}

TEST_F(StopUnitTest, RefundsStopAtTheirCaps) {
    // Research gold cannot lift the district past 10,000,000.
    Prepare(false, 6);
    // One below the cap, so any refund above 1 has to be cut.
    pcDistrict(0)->SetGold(CDistrict::kGoldMax - 1);
    quorfunc::StopBushouUnit(static_cast<EActionUnit>(kUnit), 0);
    EXPECT_EQ(pcDistrict(0)->nGetGold(), CDistrict::kGoldMax);

    // A return fills the city up to 999,999 soldiers, and each arm up to its own cap.
    TearDown();
    SetUp();
    CActionUnit* unit = Prepare(false, 13);
    CCity* city = pcCity(0);
    // 998,999 soldiers plus the unit's 3000 would make 1,001,999, so the city must end at 999,999.
    city->SetSoldier(CCity::kSoldierMax - 1000);
    // Arm 0 would reach 498 + 5 = 503 and is held at 500. Arm 2 would end 5 above kSoldierMax,
    // which is its cap too.
    city->SetShousha(498);
    city->SetJuusou(CCity::kSoldierMax - 5);
    unit->SetHeisouNum(static_cast<EHeisou>(0), 5);
    unit->SetHeisouNum(static_cast<EHeisou>(2), 10);
    quorfunc::StopBushouUnit(static_cast<EActionUnit>(kUnit), 0);
    EXPECT_EQ(city->nGetSoldier(), CCity::kSoldierMax);
    EXPECT_EQ(city->nGetHeisouNum(static_cast<EHeisou>(0)), 500);
    EXPECT_EQ(city->nGetHeisouNum(static_cast<EHeisou>(2)), CCity::kSoldierMax);
    // The unit is dissolved even though part of its load found no room.
    EXPECT_TRUE(IsFreeUnit(kUnit));
}

// A unit whose district is missing: the officers only change place, nothing is said or given back.
// One whose city is missing is still reported to the player, gives nothing back and leaves its
// officers without a place.
TEST_F(StopUnitTest, UnitsWithoutDistrictOrCity) {
    struct SCase {
        const char* pszName;
        int32_t nDistrict;
        int32_t nCity;
        int32_t nLocationAfter;
        std::vector<uint32_t> aMessages;
    };
    const SCase cases[] = {
        {"no district record", 7, 0, 0, {}},
        {"no district at all", -1, 0, 0, {}},
        {"no city", 0, -1, -1, {5048}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Prepare(true, 6);
        // Fills the same slot again with the row's district and city and the retainer alone, so
        // only his place is checked. Soldiers and the force's research entry are set again
        // afterwards, so the test does not depend on what Unit keeps.
        CActionUnit* unit = Unit(kUnit, 6, c.nDistrict, c.nCity, 0, {kRetainer});
        unit->SetSoldier(kUnitSoldiers);
        pcForce(kForce)->SetTechnologyUnit(static_cast<EActionUnit>(kUnit));

        quorfunc::StopBushouUnit(static_cast<EActionUnit>(kUnit), 0);

        EXPECT_TRUE(IsFreeUnit(kUnit));
        EXPECT_EQ(pcPerson(kRetainer)->eGetLocation(), c.nLocationAfter);
        // Holds in the row without a city too, although district 0 exists there and could have
        // taken the gold.
        EXPECT_EQ(pcDistrict(0)->nGetGold(), kGold);
        EXPECT_EQ(pcCity(0)->nGetSoldier(), kCitySoldiers);
        // Compares the whole list, so an additional or repeated message fails too.
        EXPECT_EQ(Messages(), c.aMessages);
    }
}

TEST_F(StopUnitTest, NumbersThatNameNoUnitDoNothing) {
    // A live research unit stands in slot 9, so a call that hit the wrong unit would show in its
    // officers, gold or messages.
    Prepare(true, 6);
    // A free slot that still names an officer is no unit either.
    Unit(kUnit + 1, -1, 0, 0, 0, {kDeputy});
    // The realm is not rebuilt between these calls, so the checks also catch effects that add up.
    // The last number is slot 10, filled above with command -1.
    for (int32_t u : {-1, 1300, 4096, kUnit + 1}) {
        SCOPED_TRACE(u);
        quorfunc::StopBushouUnit(static_cast<EActionUnit>(u), 0);
        EXPECT_FALSE(IsFreeUnit(kUnit));
        // An officer in a unit has the unit's number added to kLocationActionUnitFirst as his
        // location: + 9 for the retainer, + 10 for the deputy. The deputy must keep his although
        // his slot counts as free.
        EXPECT_EQ(pcPerson(kRetainer)->eGetLocation(), CPerson::kLocationActionUnitFirst + kUnit);
        EXPECT_EQ(pcPerson(kDeputy)->eGetLocation(), CPerson::kLocationActionUnitFirst + kUnit + 1);
        EXPECT_EQ(pcDistrict(0)->nGetGold(), kGold);
        EXPECT_EQ(pcForce(kForce)->eGetTechnologyUnit(), kUnit);
        EXPECT_EQ(Messages(), std::vector<uint32_t>{});
    }
}

}  // namespace
}  // namespace stop_unit_test
