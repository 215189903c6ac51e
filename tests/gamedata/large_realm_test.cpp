// The large realm the benchmarks play on, loaded as the game loads it: every city held, sixteen
// forces, about a thousand serving officers and the other kinds of officer, every kind of facility,
// armies and moves under way, the tribe's army, secret plans held, the three travellers; a sound
// realm by the invariants the computer-only run checks every month; and its cities' incomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content_builder/full_realm.h"
#include "content_builder/large_realm.h"
#include "gamedata/adjust_param.h"
#include "gamedata/content_fixture.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm_content_folder.h"
#include "rules/quorfunc.h"
#include "shell/headless/realm_invariants.h"

namespace large_realm_test {

class CLargeRealmTest : public scn_test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(scn_test::PutLargeRealmContent(m_Folders.Content()));
    }
    void TearDown() override {
        std::destroy_at(&g_AdjustParamElement);
        std::construct_at(&g_AdjustParamElement);
        *pGetGame() = CGame();
        ContentFixture::TearDown();
    }
};

TEST_F(CLargeRealmTest, HoldsWhatTheBenchmarksNeed) {
    g_AdjustParamElement.Initialize();
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));

    int32_t forces = 0;
    int32_t plans = 0;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
        if (force == nullptr) {
            continue;
        }
        ++forces;
        EXPECT_GE(force->CalcTotalCityNum(), 2) << f;
        for (uint32_t i = 0; i < 3; ++i) {
            plans += force->eGetHisaku(i) != -1 ? 1 : 0;
        }
    }
    EXPECT_EQ(forces, static_cast<int32_t>(content_builder::kLargeRealmForceNum));
    EXPECT_EQ(plans, forces * 3);

    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        EXPECT_NE(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c))->eGetForce(), -1) << c;
    }

    int32_t byMibun[7] = {};
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person != nullptr && person->eGetMibun() >= 0 && person->eGetMibun() < 7) {
            ++byMibun[person->eGetMibun()];
        }
    }
    EXPECT_GE(byMibun[kMibunGeneki], 950);
    EXPECT_GE(byMibun[kMibunZaiya], 80);
    EXPECT_GE(byMibun[kMibunMihakken], 40);
    EXPECT_GE(byMibun[kMibunHoryo], 40);
    EXPECT_GE(byMibun[kMibunMitoujou], 40);

    bool kinds[CHouseDesign::kKindNum] = {};
    for (int32_t h = 0; h < CHouse::kHouseNum; ++h) {
        const CHouse* house = g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h));
        if (house != nullptr && !house->IsAkichi()) {
            const int32_t kind = static_cast<int32_t>(house->eGetDesign()) / CHouseDesign::kMaxLevel;
            if (kind >= 0 && kind < CHouseDesign::kKindNum) {
                kinds[kind] = true;
            }
        }
    }
    for (int32_t k = 0; k < CHouseDesign::kKindNum; ++k) {
        EXPECT_TRUE(kinds[k]) << "facility kind " << k;
    }

    int32_t armies = 0;
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
        armies += army != nullptr && army->IsUsed() && army->eGetTargetCity() != -1 ? 1 : 0;
    }
    EXPECT_EQ(armies, static_cast<int32_t>(content_builder::kLargeRealmArmyNum));
    int32_t moves = 0;
    for (uint32_t u = 0; u < CActionUnitElement::kCapacity; ++u) {
        const CActionUnit* unit = g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
        moves += unit != nullptr && static_cast<int32_t>(unit->eGetCommand()) == 12 ? 1 : 0;
    }
    EXPECT_EQ(moves, static_cast<int32_t>(content_builder::kLargeRealmMoveNum));
    const CForeignerGunzei* tribeArmy =
        g_GameData.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(0));
    ASSERT_NE(tribeArmy, nullptr);
    EXPECT_NE(tribeArmy->eGetLeader(), -1);

    // The three travellers, whom the game moves from city to city, serve nobody: no serving officer of
    // the realm may be given their numbers.
    for (const int32_t traveller : {1300, 1301, 1306}) {
        const CPerson* person = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(traveller)));
        ASSERT_NE(person, nullptr) << traveller;
        EXPECT_EQ(person->eGetMibun(), kMibunMitoujou) << traveller;
        EXPECT_EQ(person->eGetDistrict(), -1) << traveller;
        EXPECT_NE(person->pGetLocationCity(), nullptr) << traveller;
    }

    // The force order of the scenario lists the sixteen forces; the rest holds nothing.
    EXPECT_EQ(realm_invariants::RealmProblems(), std::vector<std::string>{});
}

// What a long game on the large realm needs: the full realm's resource bundles (its battle maps and
// the battle AI's map data among them; without them no battle had a field), castle gates that stand
// (a city without gate defences has gates the attacker can neither break nor pass), and forces of
// every rating (the computer weighs negotiations only in the months its rating allows). And what
// keeps the computer's diplomacy going: a force proposes an alliance only when its sovereign favours
// a neighbour's sovereign or its rating is the highest, and it can pay for one with gold only while
// the other's seat holds less than parameter 367: every sovereign but one favours the sovereign of a
// force next to his, and the large realm's 367 stands above the full realm's.
// Whether a Shift-JIS name holds a Latin letter, half-width or full-width.
bool HasLatinLetter(const char* name) {
    for (const char* p = name; p != nullptr && *p != '\0';) {
        const auto c = static_cast<uint8_t>(p[0]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            if (p[1] == '\0') {
                return false;
            }
            const uint32_t code = c << 8 | static_cast<uint8_t>(p[1]);
            if ((code >= 0x8260 && code <= 0x8279) || (code >= 0x8281 && code <= 0x829A)) {
                return true;
            }
            p += 2;
            continue;
        }
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return true;
        }
        ++p;
    }
    return false;
}

TEST_F(CLargeRealmTest, OfficersForcesAndCitiesReadAsNames) {
    // Forces take their rulers' names: no officer, force or city is a letter and a number, and the
    // officers' names are their own.
    g_AdjustParamElement.Initialize();
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    std::map<std::string, int32_t> names;
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person == nullptr || person->strGetFullName()[0] == '\0') {
            continue;
        }
        EXPECT_FALSE(HasLatinLetter(person->strGetFullName())) << "officer " << p;
        const auto [at, fresh] = names.emplace(person->strGetFullName(), p);
        EXPECT_TRUE(fresh) << "officers " << at->second << " and " << p << " share a name";
    }
    EXPECT_GE(names.size(), 950u);
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (const CForce* force = pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)))) {
            EXPECT_FALSE(HasLatinLetter(force->strGetName())) << "force " << f;
        }
    }
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        if (const CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c))) {
            EXPECT_FALSE(HasLatinLetter(city->strGetName())) << "city " << c;
        }
    }
}

TEST_F(CLargeRealmTest, CarriesWhatALongGameNeeds) {
    // The large realm's whole tree as the builder writes it: the folder the tests play on holds it
    // file for file (its bundles linked from the full realm's folder), and its bundles are the full
    // realm's. Each built file is let go once it is compared.
    const scn_test::SWrittenRealm& full = scn_test::FullRealmFolder();
    const scn_test::SWrittenRealm& written = scn_test::LargeRealmFolder();
    ASSERT_TRUE(full.bOk) << full.error;
    ASSERT_TRUE(written.bOk) << written.error;
    // The folder played on is the build's, not one built here because the build's was stale.
    scn_test::SWrittenRealm taken;
    ASSERT_TRUE(scn_test::bTakeBuiltRealm(QUOR_BUILT_LARGE_REALM_DIR, QUOR_CONTENT_BUILDER_PROGRAM, taken))
        << taken.error;
    EXPECT_EQ(written.folder.content, taken.folder.content);
    std::vector<content_builder::SContentFile> tree = content_builder::BuildLargeRealmContent();
    // A value of the online tuning file: a 24-byte header, then the values big-endian.
    const auto param = [](const std::vector<uint8_t>& online, size_t n) {
        const size_t at = 24 + 4 * n;
        return at + 4 <= online.size() ? static_cast<int32_t>(static_cast<uint32_t>(online[at]) << 24 |
                                                               static_cast<uint32_t>(online[at + 1]) << 16 |
                                                               static_cast<uint32_t>(online[at + 2]) << 8 | online[at + 3])
                                       : -1;
    };
    const std::set<std::string> fullNames(full.folder.names.begin(), full.folder.names.end());
    std::vector<std::string> names;
    int32_t bundles = 0;
    for (content_builder::SContentFile& file : tree) {
        const std::string& name = file.strName;
        names.push_back(name);
        EXPECT_TRUE(scn_test::RealmFileBytes(written.folder, name) == file.data) << name;
        if (name.rfind("resfiles_", 0) == 0) {
            ++bundles;
            EXPECT_TRUE(fullNames.count(name) == 1 && scn_test::RealmFileBytes(full.folder, name) == file.data) << name;
        }
        if (name == kAdjustParamOnlineFileName) {
            ASSERT_EQ(fullNames.count(name), 1u);
            EXPECT_EQ(param(scn_test::RealmFileBytes(full.folder, name), 367), 20000);
            EXPECT_EQ(param(file.data, 367), 100000);
        }
        std::vector<uint8_t>().swap(file.data);
    }
    EXPECT_EQ(written.folder.names, names);
    // Every bundle of the full realm's is among them.
    EXPECT_EQ(bundles, std::count_if(full.folder.names.begin(), full.folder.names.end(),
                                     [](const std::string& name) { return name.rfind("resfiles_", 0) == 0; }));
    EXPECT_GT(bundles, 0);

    g_AdjustParamElement.Initialize();
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        ASSERT_NE(city, nullptr) << c;
        for (uint32_t g = 0; g < 3; ++g) {
            EXPECT_GT(city->nGetGateDefense(g), 0) << "city " << c << ", gate " << g;
        }
    }
    std::set<int32_t> ratings;
    for (int32_t f = 0; f < static_cast<int32_t>(content_builder::kLargeRealmForceNum); ++f) {
        ratings.insert(quorfunc::HanteiSeiryokuKakudsuke(static_cast<EForce>(f)));
    }
    EXPECT_EQ(ratings, (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(nAdjustParam(367), 100000);

    const auto force = [](int32_t f) { return pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f))); };
    const int32_t forceNum = static_cast<int32_t>(content_builder::kLargeRealmForceNum);
    int32_t courting = 0;
    for (int32_t f = 0; f < forceNum; ++f) {
        const CPerson* sovereign = g_GameData.cGetPersonElement()->pcGetPerson(force(f)->eGetSovereign());
        ASSERT_NE(sovereign, nullptr) << f;
        std::set<int32_t> neighbours;
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            const CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            for (uint32_t n = 0; city->eGetForce() == f && n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
                const CCity* nearby = g_GameData.cGetCityElement()->pcGetCity(city->eGetNearbyCity(n));
                if (nearby != nullptr && nearby->eGetForce() != f) {
                    neighbours.insert(nearby->eGetForce());
                }
            }
        }
        int32_t favoured = 0;
        for (int32_t g = 0; g < forceNum; ++g) {
            if (g != f && sovereign->IsFavorite(force(g)->eGetSovereign())) {
                ++favoured;
                EXPECT_EQ(neighbours.count(g), 1u) << "force " << f << " favours force " << g << ", no neighbour";
            }
        }
        courting += favoured > 0 ? 1 : 0;
    }
    EXPECT_EQ(courting, forceNum - 1);
}

// The realm is laid out unevenly, so that the computer's sorties (which want an attack of 120 percent
// of the target and its best helper together) find weak targets: three capitals of twelve plots and
// many soldiers, each the seat of a great house whose sovereign is of the highest nature rank and
// whose land borders a lesser house of two cities; small towns of two or three plots, at least a third of the
// realm, none with a fifth of a capital's soldiers.
TEST_F(CLargeRealmTest, GreatCapitalsStandAmongSmallTowns) {
    g_AdjustParamElement.Initialize();
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    const auto city = [](int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); };
    const auto force = [](int32_t f) { return pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f))); };
    int32_t leastCapital = INT32_MAX;
    int32_t mostTown = 0;
    int32_t towns = 0;
    std::set<int32_t> greatHouses;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* here = city(c);
        ASSERT_NE(here, nullptr) << c;
        if (here->nGetHouseSlotNum() == CHouse::kHousePerCity) {
            leastCapital = std::min(leastCapital, here->nGetSoldier());
            const CForce* owner = force(here->eGetForce());
            ASSERT_NE(owner, nullptr) << c;
            EXPECT_GE(owner->CalcTotalCityNum(), 4) << "capital " << c;
            const CPerson* sovereign = g_GameData.cGetPersonElement()->pcGetPerson(owner->eGetSovereign());
            ASSERT_NE(sovereign, nullptr) << c;
            EXPECT_EQ(sovereign->pGetLocationCity(), here) << "capital " << c;
            EXPECT_EQ(sovereign->nGetNatureRank(), 3) << "capital " << c;
            greatHouses.insert(here->eGetForce());
        } else if (here->nGetHouseSlotNum() <= 3) {
            mostTown = std::max(mostTown, here->nGetSoldier());
            ++towns;
        }
    }
    EXPECT_EQ(greatHouses.size(), 3u);
    EXPECT_GE(towns, CCity::kCityNum / 3);
    EXPECT_GE(leastCapital, 5 * mostTown);
    for (const int32_t great : greatHouses) {
        bool bordersLesser = false;
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            for (uint32_t n = 0; city(c)->eGetForce() == great && n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
                const CCity* nearby = city(c)->eGetNearbyCity(n) != -1 ? city(city(c)->eGetNearbyCity(n)) : nullptr;
                const CForce* other = nearby != nullptr ? force(nearby->eGetForce()) : nullptr;
                bordersLesser = bordersLesser || (other != nullptr && other->CalcTotalCityNum() == 2);
            }
        }
        EXPECT_TRUE(bordersLesser) << "great house " << great;
    }
}

// A city's income of each output is its base, every house's own income above nothing and its idle
// houses' bonus, on the large realm's every kind of facility, worked and idle, as loaded and with the
// enemy plans that take a share of a house's output in force (boosted or not): the city passes over
// the houses that cannot yield the output without asking their income, and misses none that can.
TEST_F(CLargeRealmTest, CityIncomeSumsEveryHouseOfEveryOutput) {
    g_AdjustParamElement.Initialize();
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    const int32_t forceNum = static_cast<int32_t>(content_builder::kLargeRealmForceNum);
    // The realm starts with no work under way: two houses of every three get one of the city's
    // serving officers as their worker, the third stays idle.
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        const int32_t officers = city->nGetStayerNum(CCity::STAYERS_GENEKI);
        for (int32_t k = 0; CHouse* house = city->pcGetHouseSlot(k); ++k) {
            if (officers > 0 && k % 3 != 2) {
                house->SetWorker(city->pcGetStayer(CCity::STAYERS_GENEKI, k % officers)->eGetNumber());
            }
        }
    }
    // The large realm's plans take no share: the shares, boosted and not, of both plans.
    static int32_t shares[] = {30, 10, 40, 20};
    const int32_t shareParams[] = {63, 64, 400, 401};
    for (uint32_t i = 0; i < 4; ++i) {
        g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(shareParams[i]))
            ->Initialize(SAdjustParamInit{&shares[i]});
    }
    // As loaded (-1), then every force with plan 1, then with plan 2, against the next force.
    for (const int32_t plan : {-1, 1, 2}) {
        for (int32_t f = 0; plan != -1 && f < forceNum; ++f) {
            CForce* force = pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
            ASSERT_NE(force, nullptr) << f;
            force->SetHisakuActive(static_cast<EHisaku>(plan));
            force->SetHisakuTargetForce(static_cast<EForce>((f + 1) % forceNum));
            force->pGetRecord()->Set<SForceSaveData::kHisakuBoost>(f % 2);
        }
        int32_t earning = 0;
        int32_t taken = 0;
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            const CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            for (const EProductionType type : {PRODUCTION_TYPE_GOLD, PRODUCTION_TYPE_FOOD, PRODUCTION_TYPE_SOLDIER,
                                               PRODUCTION_TYPE_FAME}) {
                int32_t plain = city->CalcBaseIncome(type, 0) + city->nGetMihaizokuShisetsuShuunyuu(type, 0, nullptr);
                for (int32_t k = 0; const CHouse* house = city->pcGetHouseSlot(k); ++k) {
                    const int32_t income = house->CalcHouseIncome(type, nullptr);
                    plain += income > 0 ? income : 0;
                    earning += income > 0 ? 1 : 0;
                    int32_t share = 0;
                    taken += plan != -1 && house->bCalcHisakuEffect(static_cast<EHisaku>(plan), share, static_cast<EForce>(-1)) &&
                                     share > 0
                                 ? 1
                                 : 0;
                }
                ASSERT_EQ(city->CalcCityIncome(type), plain) << "plan " << plan << ", city " << c << ", output " << type;
            }
        }
        // The realm's houses earn, and the plans take their share, so the sums above are not empty.
        EXPECT_GT(earning, 50) << plan;
        EXPECT_EQ(taken > 0, plan != -1) << plan;
    }
}

}  // namespace large_realm_test
