// The program played by input scripts from prepared save slots: a player's game saved after its
// first month (tests/shell/scripts/new_game_first_month.txt, on the null GPU backend, a second or
// two), fields of its records changed through tests/support/prepared_slot.h, and the slot loaded from
// the title. Every run plays on the null backend (a few seconds), and each is checked on its chronicle
// and on the game it saved at the month's end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/fs/core_fs_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/content_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "platform/fs/fs_client.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_district.h"
#include "rules/quorfunc_force_life.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_game_end.h"
#include "rules/realm_lookup.h"
#include "shell/headless/sjis_text.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "support/kaisou_records.h"
#include "support/prepared_slot.h"
#include "support/temp_dir.h"
#include "support/long_program_run.h"
#include "platform/gx2/gl/picture_golden.h"
#include "strategy/turn/cmd_unit_fill.h"
#include "strategy/turn/foreigner_gunzei_make.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "rules/quorfunc_mibun.h"

namespace prepared_slot_program_test {
namespace {

namespace fs = std::filesystem;

#ifdef QUOR_PROGRAM
// The new game's player: force 1, whose seat city 15 the strategy screen opens on. Its plots hold a
// market, fields, a recruiting office, an idle technique institute (plot 3), a workshop, a stratagem
// office, a worked patrol station (plot 6), a free plot and a second idle institute on the last plot
// (research needs two institutes).
constexpr int32_t kPlayerForce = 1;
constexpr int32_t kSeatCity = 15;
constexpr int32_t kInstitutePlot = 3;
constexpr int32_t kPatrolPlot = 6;
// The institute's design at level 2 (kind 5 of five levels each).
constexpr int32_t kInstituteLevel2 = HOUSE_DESIGN_KIND_GAKUSHA * CHouseDesign::kMaxLevel + 1;
// The search order.
constexpr int32_t kTansakuCommand = 7;

class PreparedSlotProgram : public scn_test::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // The scenario load reads the very content the program plays.
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, QUOR_PLAYER_CONTENT_DIR));
        fs::create_directories(m_Work.Path() / "save");
    }

    // Runs the program headless on the null backend with the script and the extra options; its status.
    // Without headless, the message windows wait for the script's presses, and the frames the script
    // dumps go into the work folder's dump/.
    int nRun(const char* script, const std::string& options, const char* chronicle, bool headless = true)
    {
        const std::string dump = headless ? std::string() : " QUOR_GPU_DUMP='" + m_Work.Host("dump") + "' QUOR_GPU_DUMP_FRAMES=none";
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0") + dump + " '" + QUOR_PROGRAM +
                                    "' " + (headless ? "--headless " : "") + "--clock=stepped --gpu=null '--input=" +
                                    QUOR_SHELL_SCRIPT_DIR + "/" +
                                    script + "' '--content=" + QUOR_PLAYER_CONTENT_DIR + "' '--save=" + strSave() +
                                    "' '--chronicle=" + m_Work.Host(chronicle) + "' " + options + " > '" +
                                    m_Work.Host("out.log") + "' 2> '" + m_Work.Host("err.log") + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string strErr() const { return fstest::ReadHostFile(m_Work.Host("err.log")); }
    std::string strChronicle(const char* name) const { return fstest::ReadHostFile(m_Work.Host(name)); }
    std::string strSave() const { return m_Work.Host("save"); }
    fs::path SlotFile(int32_t slot) const
    {
        return m_Work.Path() / "save" / "01" / "QuorUx" / ("SaveDatUx_0" + std::to_string(slot) + ".vqx");
    }

    // The player's game saved after its first month into slot 0. The game's seed is given: without it
    // the seed is the clock's at the new game, which moves with how long the menus take to load, and
    // with it the order of the forces' turns (the plan test needs force 0's turn before the player's).
    void SaveFirstMonth()
    {
        ASSERT_EQ(nRun("new_game_first_month.txt", "--save-at=1 --slot=0 --seed=3", "first.txt"), 0) << strErr();
        ASSERT_EQ(strErr(), "");
        ASSERT_NE(strChronicle("first.txt").find("  saved to slot 0\n"), std::string::npos);
        ASSERT_TRUE(fs::exists(SlotFile(0)));
    }

    // Slot 0 prepared by the edit (the program's rules run over the loaded game); an empty text, or what
    // went wrong. With QUOR_PREPARED_SLOT_DIR set, the save folder as prepared is also copied into
    // DIR/<test name>/, so that the state can be played by hand in the window (its --save folder).
    std::string strPrepareSlot0(const std::function<std::string()>& edit)
    {
        const std::string failed = prepared_slot::strPrepare(SlotFile(0), SlotFile(0), edit);
        const char* keep = std::getenv("QUOR_PREPARED_SLOT_DIR");
        if (failed.empty() && keep != nullptr && keep[0] != '\0') {
            const fs::path to = fs::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
            std::error_code ec;
            fs::remove_all(to, ec);
            fs::create_directories(to, ec);
            fs::copy(m_Work.Path() / "save", to, fs::copy_options::recursive, ec);
            if (ec) {
                return "cannot copy the prepared slot to " + to.string() + ": " + ec.message();
            }
        }
        return failed;
    }

    // The game data of a slot file, its derived data built, with the tuning table the program plays by.
    void LoadSlot(const fs::path& file)
    {
        std::vector<uint8_t> image = prepared_slot::ReadFile(file);
        ASSERT_EQ(prepared_slot::strLoad(image, file.string()), "");
        g_GameData.Initialize();
        cGetAdjustParamElement()->Initialize();
        ASSERT_GT(nGetAdjustParam(static_cast<EAdjustParam>(2)), 0) << "no tuning table in the content";
    }

    testsupport::CTempDir m_Work{"quor_prepared_slot"};
};

CHouse* pHouse(int32_t city, int32_t plot)
{
    return cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city * CHouse::kHousePerCity + plot));
}

uint8_t* pbyHouseRecord(int32_t city, int32_t plot)
{
    return prepared_slot::pbyRecord(cGetHouseElement(), static_cast<uint32_t>(city * CHouse::kHousePerCity + plot));
}

// The technologies the force is researching.
int32_t nStudying(int32_t force)
{
    const CForce* f = cGetForceElement()->pcGetForce(static_cast<EForce>(force));
    int32_t n = 0;
    for (int32_t t = 0; f != nullptr && t < CForce::kTechnologyNum; ++t) {
        n += f->IsGetTechnologyStudying(t) ? 1 : 0;
    }
    return n;
}

TEST_F(PreparedSlotProgram, UneditedSlotKeepsItsBytesAndAnEditedOneLoadsWithTheEdit)
{
    SaveFirstMonth();
    const std::vector<uint8_t> saved = prepared_slot::ReadFile(SlotFile(0));
    const std::span<const prepared_slot::SFieldEdit> noEdits;
    ASSERT_EQ(prepared_slot::strPrepare(SlotFile(0), m_Work.Path() / "same.vqx", noEdits), "");
    EXPECT_TRUE(prepared_slot::ReadFile(m_Work.Path() / "same.vqx") == saved);

    const prepared_slot::SFieldEdit edits[] = {
        {pbyHouseRecord(kSeatCity, kPatrolPlot), SHouseSaveData::kDesign, kInstituteLevel2},
    };
    ASSERT_EQ(prepared_slot::strPrepare(SlotFile(0), m_Work.Path() / "edited.vqx", edits), "");
    const std::vector<uint8_t> edited = prepared_slot::ReadFile(m_Work.Path() / "edited.vqx");
    ASSERT_EQ(edited.size(), saved.size());
    EXPECT_FALSE(edited == saved);
    scn_test::ResetGlobalTables();
    LoadSlot(m_Work.Path() / "edited.vqx");
    EXPECT_EQ(pHouse(kSeatCity, kPatrolPlot)->eGetKind(), HOUSE_DESIGN_KIND_GAKUSHA);
    EXPECT_EQ(pHouse(kSeatCity, kPatrolPlot)->nGetLevel(), 2);
    EXPECT_EQ(pHouse(kSeatCity, kInstitutePlot)->eGetKind(), HOUSE_DESIGN_KIND_GAKUSHA);

    // A field that cannot hold the value is refused, and nothing is written.
    const prepared_slot::SFieldEdit tooWide[] = {
        {pbyHouseRecord(kSeatCity, kPatrolPlot), SHouseSaveData::kStatus, 100},
    };
    EXPECT_NE(prepared_slot::strPrepare(SlotFile(0), m_Work.Path() / "wide.vqx", tooWide), "");
    EXPECT_FALSE(fs::exists(m_Work.Path() / "wide.vqx"));
}

// The player assigns an idle technique institute of a city with two: the research dialog opens, and
// the research its dialogs are answered with is committed. The game saved at the month's end holds
// it: the force researches one technology, the institute that was idle is worked, and the research's
// cost is paid.
TEST_F(PreparedSlotProgram, AssigningAnIdleInstituteOpensTheResearchAndCommitsIt)
{
    SaveFirstMonth();
    const prepared_slot::SFieldEdit edits[] = {
        {pbyHouseRecord(kSeatCity, kPatrolPlot), SHouseSaveData::kDesign, kInstituteLevel2},
    };
    ASSERT_EQ(prepared_slot::strPrepare(SlotFile(0), SlotFile(0), edits), "");
    scn_test::ResetGlobalTables();
    LoadSlot(SlotFile(0));
    ASSERT_EQ(nStudying(kPlayerForce), 0);
    ASSERT_EQ(pHouse(kSeatCity, kInstitutePlot)->pGetWorker(), nullptr);
    const int32_t gold = cGetForceElement()->pcGetForce(static_cast<EForce>(kPlayerForce))->nGetGoldTotal();

    ASSERT_EQ(nRun("research_from_institute.txt", "--save-at=1 --slot=1", "research.txt"), 0) << strErr();
    EXPECT_EQ(strErr(), "");
    const std::string chronicle = strChronicle("research.txt");
    ASSERT_NE(chronicle.find("== loaded from slot 0: month 1 "), std::string::npos) << chronicle;
    ASSERT_NE(chronicle.find("  saved to slot 1\n"), std::string::npos) << chronicle;

    scn_test::ResetGlobalTables();
    LoadSlot(SlotFile(1));
    EXPECT_EQ(nStudying(kPlayerForce), 1);
    EXPECT_NE(pHouse(kSeatCity, kInstitutePlot)->pGetWorker(), nullptr);
    EXPECT_LT(cGetForceElement()->pcGetForce(static_cast<EForce>(kPlayerForce))->nGetGoldTotal(), gold);
}

// The realm one step from the player's unification: forces 0, 3, 4 and 5 gone as an event ends a
// force (silently), force 2 left without soldiers, its friendship to the player at its height, the
// player's fame far above its own and his cities on its border strong, and the player's envoy arrived
// at its court (a diplomacy unit at the end of its journey). The scenario starts in 200 before the
// era (years before 100 before the era lie within the playable calendar), and the reminiscence table
// holds three entries of a kind in use, of its first three years, out of date order in the table.
constexpr int32_t kRival = 2;
constexpr int32_t kStartYearBeforeEra = -200;
constexpr int32_t kKaisouKind = 40;

std::string strOneStepFromUnification()
{
    // The game's rules work on the records with their derived data built.
    g_GameData.Initialize();
    for (int32_t f : {0, 3, 4, 5}) {
        const CForce* force = cGetForceElement()->pcGetForce(static_cast<EForce>(f));
        if (force == nullptr) {
            return "no force " + std::to_string(f);
        }
        quorfunc::DisappearForceFromEvent(static_cast<EForce>(f), force->eGetSovereignDistrict());
    }
    CForce* player = cGetForceElement()->pcGetForce(static_cast<EForce>(kPlayerForce));
    CForce* rival = cGetForceElement()->pcGetForce(static_cast<EForce>(kRival));
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        CCity* city = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        if (city == nullptr) {
            continue;
        }
        if (city->eGetForce() == kRival) {
            city->SetSoldier(0);
            city->SetWoundSoldier(0);
        } else if (city->eGetForce() == kPlayerForce && city->IsNearByForce(static_cast<EForce>(kRival))) {
            city->SetSoldier(CCity::kSoldierMax);
        }
    }
    rival->SetFriendship(kPlayerForce, 100);
    rival->SetFaith(0);
    player->SetFaith(CForce::kFaithMax);

    // The envoy: the ablest politician free for an order in the seat city, but the sovereign.
    CCity* seat = cGetCityElement()->pcGetCity(static_cast<ECity>(kSeatCity));
    EPerson officers[64];
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(seat, officers, 64, count, 0, 0, 0);
    CPerson* envoy = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        CPerson* p = cGetPersonElement()->pcGetPerson(officers[i]);
        if (p != nullptr && !p->IsSovereign() && (envoy == nullptr || p->nGetSeiji() > envoy->nGetSeiji())) {
            envoy = p;
        }
    }
    if (envoy == nullptr) {
        return "no envoy in the seat city";
    }
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    if (quorfunc::HanteiKankoku(static_cast<EForce>(kPlayerForce), static_cast<EForce>(kRival), reason) == 0) {
        return "the surrender cannot be demanded (reason " + std::to_string(reason) + ")";
    }
    // His word carries the surrender whatever the rival's ruler thinks of him.
    envoy->pGetRecord()->Set<SPersonSaveData::kSeijiBase>(120);
    CActionUnit* unit = cGetActionUnitElement()->pcGetEmptyActionUnit();
    if (unit == nullptr) {
        return "no free action unit";
    }
    const EPerson persons[CActionUnit::kPersonSlots] = {envoy->eGetNumber(), kNoPerson, kNoPerson, kNoPerson,
                                                        kNoPerson};
    const EHouse houses[CActionUnit::kPersonSlots] = {static_cast<EHouse>(-1), static_cast<EHouse>(-1),
                                                      static_cast<EHouse>(-1), static_cast<EHouse>(-1),
                                                      static_cast<EHouse>(-1)};
    unit->Clear();
    unit->MakeUnit(static_cast<EQuorCmd>(kQuorCmdGaikou), persons, envoy->eGetDistrict(), seat->eGetNumber(), kRival,
                   0, 0, 0, 0, 0, 0, 0, houses, static_cast<EGaikouPurpose>(-1), static_cast<ECity>(-1),
                   static_cast<ESupplyKind>(-1));

    g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kStartYear>(kStartYearBeforeEra);
    kaisou_records::Clear();
    kaisou_records::Kind(kKaisouKind, 0, 10);
    kaisou_records::Put(0, kKaisouKind, 24, true, kPlayerForce, -1, kSeatCity);
    kaisou_records::Put(1, kKaisouKind, 0, false, kRival, -1, kSeatCity);
    kaisou_records::Put(2, kKaisouKind, 13, false, kRival, -1, kSeatCity);
    return {};
}

// The player's envoy demands the surrender of the last force but his own, and it is accepted: the land
// is united, and the game clear plays the reminiscence of the three entries to its end, in date order,
// each narrated with its year before the era; then the game ends.
TEST_F(PreparedSlotProgram, ASurrenderThatUnitesTheLandPlaysTheReminiscence)
{
    SaveFirstMonth();
    ASSERT_EQ(strPrepareSlot0(strOneStepFromUnification), "");
    // The slot loads with the player's force and its rival alone, and his envoy at the rival's court.
    scn_test::ResetGlobalTables();
    LoadSlot(SlotFile(0));
    EXPECT_EQ(quorfunc::HanteiTouitsu(), -1);
    std::vector<int32_t> forces;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (realm_lookup::pcValidForce(static_cast<EForce>(f)) != nullptr) {
            forces.push_back(f);
        }
    }
    EXPECT_EQ(forces, (std::vector<int32_t>{kPlayerForce, kRival}));
    const CActionUnit* envoy = cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(0));
    ASSERT_NE(envoy, nullptr);
    EXPECT_EQ(envoy->eGetCommand(), kQuorCmdGaikou);
    EXPECT_EQ(envoy->nGetTarget(), kRival);
    EXPECT_EQ(envoy->nGetCounter(), 0);

    ASSERT_EQ(nRun("surrender_unites.txt", "--exit-after-frames=20000", "clear.txt"), 0) << strErr();
    EXPECT_EQ(strErr(), "");
    // The envoy's surrender came in the loaded game's first pass, which the chronicle lists under
    // its line: the negotiation agreed and the rival destroyed. The game then ended, and what its end
    // showed comes before the chronicle's last line: the reminiscence's three narrations in date
    // order (the sample's narration of category 0 names the year, before the era, and with no officer
    // says that the struggle began; the chronicle writes its line feed as "?"), and nothing else.
    const auto narration = [&](int32_t year) {
        return "  message 5090: \"In " + std::to_string(year) + " BC the struggle for the realm?began.\"\n";
    };
    const std::string chronicle = strChronicle("clear.txt");
    const std::string loaded = "== loaded from slot 0: month 1 (month counter 0), year -200 month 1 ==\n";
    const std::string end = narration(200) + narration(199) + narration(198) + "== the game ended in month 1 ==\n";
    ASSERT_GT(chronicle.size(), loaded.size() + end.size()) << chronicle;
    EXPECT_EQ(chronicle.substr(0, loaded.size()), loaded) << chronicle;
    EXPECT_EQ(chronicle.substr(chronicle.size() - end.size()), end) << chronicle;
    const std::string pass = chronicle.substr(loaded.size(), chronicle.size() - loaded.size() - end.size());
    EXPECT_NE(pass.find("  negotiation of force 1 "), std::string::npos) << pass;
    EXPECT_NE(pass.find("; agreed\n"), std::string::npos) << pass;
    EXPECT_NE(pass.find("  force 2 "), std::string::npos) << pass;
    EXPECT_NE(pass.find(" is destroyed\n"), std::string::npos) << pass;
    EXPECT_EQ(pass.find("message 5090"), std::string::npos) << pass;
}


// The realm the month after a load brings an enemy army to the player's door: force 0, whose turn comes
// before the player's, has sent an army of foot soldiers from its city 4 against his city 5, in the
// district he rules directly. The army is formed as the rules form a sortie (the officers city 4 would
// send), its soldiers few, so that the battle is short. The game is one without the promotion of
// officers, whose offer after a battle would otherwise come at random months' ends.
constexpr int32_t kEnemy = 0;
constexpr int32_t kEnemyCity = 4;
constexpr int32_t kPlayerCity = 5;
constexpr int32_t kEnemySoldiers = 300;

// An army formed by the rules from city from against target (the officers the city would send),
// naming asked (-1 none) as the city to ask for help, its officers leading soldiers between them as
// foot soldiers (troop kind 0 takes nothing from the city's weapon stock); and the promotion of
// officers switched off in the game. An empty text, or what went wrong.
std::string strMarch(const CCity& from, const CCity& target, int32_t asked, int32_t soldiers)
{
    SStrategyShutsujinCmdParam param;
    param.eType = SHUTSUZIN_SHUTSUJIN;
    param.eCity = from.eGetNumber();
    param.eTargetCity = target.eGetNumber();
    param.eYouseiCity = static_cast<ECity>(asked);
    const int32_t units = CStrategyShutsujinCmdCtrl::nFormAutomatically(
        from, &target, SHUTSUZIN_SHUTSUJIN, CStrategyAlgoUtil::SITUATION_SHUTSUJIN, SStrategyShutsujinCmdParam::kUnitNum,
        soldiers, nullptr, param.sUnit, param.nYobihei, param.eStrategist);
    if (units == 0) {
        return "city " + std::to_string(from.eGetNumber()) + " forms no army";
    }
    for (int32_t i = 0; i < units; ++i) {
        param.sUnit[i].eHeika = static_cast<EHeika>(0);
        param.sUnit[i].nHeiryoku = soldiers / units;
    }
    param.nYobihei = 0;
    EGunzei army = static_cast<EGunzei>(-1);
    CStrategyShutsujinCmdCtrl::PostProcess(param, &army);
    SGameBlock* block = g_GameData.pGetGameBlock();
    block->Set<SGameBlock::kGameFlags>(
        static_cast<int32_t>(block->uiGet<SGameBlock::kGameFlags>() | SGameBlock::kGameFlagNoBatteki));
    return army != -1 ? std::string() : "the army is not formed";
}

std::string strEnemyMarchesOnThePlayer()
{
    g_GameData.Initialize();
    const CCity* from = cGetCityElement()->pcGetCity(static_cast<ECity>(kEnemyCity));
    const CCity* target = cGetCityElement()->pcGetCity(static_cast<ECity>(kPlayerCity));
    if (from == nullptr || target == nullptr || from->eGetForce() != kEnemy || !target->IsUserDistricts()) {
        return "city 4 is not force 0's, or city 5 not in the district the player rules";
    }
    return strMarch(*from, *target, -1, kEnemySoldiers);
}

// The armies in use of a force.
std::vector<const CGunzei*> ArmiesOf(int32_t force)
{
    std::vector<const CGunzei*> armies;
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
        if (army != nullptr && army->IsUsed() && army->eGetForce() == force) {
            armies.push_back(army);
        }
    }
    return armies;
}

// The enemy's army reaches the player's city in the month after the load: the interception is his
// district's to form, so the formation dialog opens in the middle of the turn; the script forms it
// automatically and decides, decides the war council and the deployment, hands his army to the battle
// AI, confirms the result and ends the month. The chronicle's battle line counts his army on the
// defenders' side (without it the city would have fallen without a battle), and his formation is
// committed as the player's. The game's battle log lists the battle's executed orders, each in the
// battle log's order form, none given after the battle's last tick.
TEST_F(PreparedSlotProgram, AnEnemyMarchOnHisCityIsMetByTheArmyHeForms)
{
    SaveFirstMonth();
    ASSERT_EQ(strPrepareSlot0(strEnemyMarchesOnThePlayer), "");
    scn_test::ResetGlobalTables();
    LoadSlot(SlotFile(0));
    const std::vector<const CGunzei*> marching = ArmiesOf(kEnemy);
    ASSERT_EQ(marching.size(), 1u);
    EXPECT_EQ(marching[0]->eGetCity(), kEnemyCity);
    EXPECT_EQ(marching[0]->eGetTargetCity(), kPlayerCity);
    EXPECT_TRUE(ArmiesOf(kPlayerForce).empty());

    ASSERT_EQ(nRun("intercept_enemy.txt", "--save-at=2 --slot=1 '--battle-log=" + m_Work.Host("battle.txt") + "'",
                   "intercept.txt"),
              0)
        << strErr();
    EXPECT_EQ(strErr(), "");
    const std::string chronicle = strChronicle("intercept.txt");
    ASSERT_NE(chronicle.find("== month 2 (month counter 1)"), std::string::npos) << chronicle;
    ASSERT_NE(chronicle.find("  saved to slot 1\n"), std::string::npos) << chronicle;
    // His own formation, committed in the month.
    EXPECT_NE(chronicle.find("  commit CStrategyShutsujinCmdCtrl::PostProcess (outside the AI): "), std::string::npos)
        << chronicle;
    const size_t battle = chronicle.find("  battle at city 5 ");
    ASSERT_NE(battle, std::string::npos) << chronicle;
    const std::string line = chronicle.substr(battle, chronicle.find('\n', battle) - battle);
    const size_t against = line.find(" against force 1 ");
    ASSERT_NE(against, std::string::npos) << line;
    EXPECT_NE(line.find("force 0 "), std::string::npos) << line;
    EXPECT_NE(line.find(", 1 army, ", against), std::string::npos) << line;
    EXPECT_EQ(chronicle.find("capture of city 5 "), std::string::npos) << chronicle;

    std::smatch ticks;
    ASSERT_TRUE(std::regex_search(line, ticks, std::regex("ticks ([0-9]+)"))) << line;
    const std::string log = fstest::ReadHostFile(m_Work.Host("battle.txt"));
    const std::regex order("order ([0-9]+) [01] [im] [0-9]+ -?[0-9]+ -?[0-9]+ -?[0-9]+");
    std::istringstream lines(log);
    int32_t count = 0;
    for (std::string entry; std::getline(lines, entry); ++count) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(entry, m, order)) << entry;
        EXPECT_LE(std::stoi(m[1]), std::stoi(ticks[1])) << entry;
    }
    EXPECT_GT(count, 0) << "no order in the battle log";
}

// The realm the month after a load brings an ally's request for help to the player: force 3, allied
// with him, has sent an army from its city 31 against force 2's city 34 and named his city 28, next
// to it, as the city to ask. Force 3 takes the player's place in the order of the forces' turns, so
// that its army marches in the next month before his turn (the loaded month's chronicle holds one
// line). City 28 is moved into the district he rules directly, so that the army he sends from it is
// his to form. The game is one without the promotion of officers, as above.
constexpr int32_t kAlly = 3;
constexpr int32_t kAllyCity = 31;
constexpr int32_t kAllyTarget = 34;
constexpr int32_t kAskedCity = 28;
constexpr int32_t kAllySoldiers = 300;

std::string strAllyAsksThePlayerForHelp()
{
    g_GameData.Initialize();
    CCity* asked = cGetCityElement()->pcGetCity(static_cast<ECity>(kAskedCity));
    const CCity* seat = cGetCityElement()->pcGetCity(static_cast<ECity>(kSeatCity));
    CForce* ally = cGetForceElement()->pcGetForce(static_cast<EForce>(kAlly));
    CForce* player = cGetForceElement()->pcGetForce(static_cast<EForce>(kPlayerForce));
    const CCity* from = cGetCityElement()->pcGetCity(static_cast<ECity>(kAllyCity));
    const CCity* target = cGetCityElement()->pcGetCity(static_cast<ECity>(kAllyTarget));
    if (asked == nullptr || seat == nullptr || ally == nullptr || player == nullptr || from == nullptr ||
        target == nullptr || asked->eGetForce() != kPlayerForce || from->eGetForce() != kAlly ||
        target->eGetForce() == kAlly || target->eGetForce() == kPlayerForce) {
        return "the cities are not the ally's, the player's and a third force's";
    }
    quorfunc::ChangeCityDistrict(asked->eGetNumber(), seat->eGetDistrict(), 1, 1, 1, nullptr);
    if (!asked->IsUserDistricts()) {
        return "city 28 is not in the district the player rules";
    }
    // The sample allies force 3 with force 2: that alliance ends, and force 3 takes the player's.
    CForce* enemy = cGetForceElement()->pcGetForce(target->eGetForce());
    ally->SetAliance(target->eGetForce(), 0);
    enemy->SetAliance(kAlly, 0);
    ally->SetAliance(kPlayerForce, 12);
    player->SetAliance(kAlly, 12);
    if (!ally->IsEnemy(target->eGetForce()) || !player->IsEnemy(target->eGetForce())) {
        return "force 2 is not an enemy of force 3 and of the player";
    }
    // The turns go from the last position of the order to the first.
    uint32_t allyAt = SGameBlock::kForceOrderNum;
    uint32_t playerAt = SGameBlock::kForceOrderNum;
    for (uint32_t p = 0; p < SGameBlock::kForceOrderNum; ++p) {
        allyAt = g_GameData.eGetForceOrder(p) == kAlly ? p : allyAt;
        playerAt = g_GameData.eGetForceOrder(p) == kPlayerForce ? p : playerAt;
    }
    if (allyAt >= SGameBlock::kForceOrderNum || playerAt >= SGameBlock::kForceOrderNum) {
        return "force 3 or the player has no place in the order";
    }
    if (allyAt < playerAt) {
        g_GameData.SetForceOrder(allyAt, static_cast<EForce>(kPlayerForce));
        g_GameData.SetForceOrder(playerAt, static_cast<EForce>(kAlly));
    }
    return strMarch(*from, *target, kAskedCity, kAllySoldiers);
}

// The ally's army reaches city 34 in the month after the load and asks the player for help: the
// middle map opens on the city attacked for him to choose the city that sends it, the script moves
// the pad to city 28 and picks it, the formation dialog opens for that city (his district's), is
// formed automatically and decided, and the battle is fought with the battle AI for him. The month's
// chronicle commits his formation, and its battle line counts two armies on the ally's side.
TEST_F(PreparedSlotProgram, AnAllysRequestIsAnsweredFromTheCityHePicksOnTheMap)
{
    SaveFirstMonth();
    ASSERT_EQ(strPrepareSlot0(strAllyAsksThePlayerForHelp), "");
    scn_test::ResetGlobalTables();
    LoadSlot(SlotFile(0));
    const std::vector<const CGunzei*> marching = ArmiesOf(kAlly);
    ASSERT_EQ(marching.size(), 1u);
    EXPECT_EQ(marching[0]->eGetCity(), kAllyCity);
    EXPECT_EQ(marching[0]->eGetTargetCity(), kAllyTarget);
    EXPECT_EQ(marching[0]->eGetSecondCity(), kAskedCity);
    EXPECT_TRUE(ArmiesOf(kPlayerForce).empty());

    ASSERT_EQ(nRun("reinforce_ally.txt", "--save-at=2 --slot=1", "reinforce.txt"), 0) << strErr();
    EXPECT_EQ(strErr(), "");
    const std::string chronicle = strChronicle("reinforce.txt");
    ASSERT_NE(chronicle.find("== month 2 (month counter 1)"), std::string::npos) << chronicle;
    ASSERT_NE(chronicle.find("  saved to slot 1\n"), std::string::npos) << chronicle;
    EXPECT_NE(chronicle.find("  commit CStrategyShutsujinCmdCtrl::PostProcess (outside the AI): "), std::string::npos)
        << chronicle;
    const size_t battle = chronicle.find("  battle at city 34 ");
    ASSERT_NE(battle, std::string::npos) << chronicle;
    const std::string line = chronicle.substr(battle, chronicle.find('\n', battle) - battle);
    const size_t against = line.find(" against force 2 ");
    ASSERT_NE(against, std::string::npos) << line;
    EXPECT_NE(line.find("force 3 "), std::string::npos) << line;
    EXPECT_NE(line.substr(0, against).find(", 2 armies, "), std::string::npos) << line;
}

// A tribe's army come out at the player's seat city: the first foreign force whose army the rules
// make there (its tribe's officers and soldiers as they would come out), so that the subjugation is
// his to order in the loaded month.
std::string strATribeStaysAtHisSeatCity()
{
    g_GameData.Initialize();
    // The army's soldiers come from the tuning table the program plays by.
    cGetAdjustParamElement()->Initialize();
    const CCity* seat = cGetCityElement()->pcGetCity(static_cast<ECity>(kSeatCity));
    if (seat == nullptr || !seat->IsUserDistricts() || seat->eGetStayForeignerGunzei() != -1) {
        return "the seat city is not the player's, or a tribe already stays there";
    }
    for (uint32_t f = 0; f < CForeignerForceElement::kCapacity && seat->eGetStayForeignerGunzei() == -1; ++f) {
        ForeignerMakeGunzeiProcess(static_cast<EForeignerForce>(f), seat->eGetNumber());
    }
    return seat->eGetStayForeignerGunzei() != -1 ? std::string() : "no tribe's army can be made at the seat city";
}

// A tribe staying at his seat city is subdued from it: Army, Subdue (greyed while no tribe stays, as
// in a new game) opens the formation dialog against the tribe's army; formed automatically and
// decided, the subjugation is committed as the player's, from the seat city against it.
TEST_F(PreparedSlotProgram, ATribeStayingAtHisSeatCityIsSubduedByTheArmyHeForms)
{
    SaveFirstMonth();
    ASSERT_EQ(strPrepareSlot0(strATribeStaysAtHisSeatCity), "");
    scn_test::ResetGlobalTables();
    LoadSlot(SlotFile(0));
    const CCity* seat = cGetCityElement()->pcGetCity(static_cast<ECity>(kSeatCity));
    ASSERT_NE(seat, nullptr);
    const CForeignerGunzei* tribe = seat->pcGetStayForeignerGunzei();
    ASSERT_NE(tribe, nullptr);
    EXPECT_GT(tribe->CalcTotalSoldier(), 0);
    int32_t reason = 0;
    ASSERT_TRUE(quorfunc::IsToubatsuAtackable(seat->eGetNumber(), reason, static_cast<EForeignerForce>(-1),
                                              SHUTSUZIN_GEIGEKI, static_cast<EForce>(-1)))
        << "reason " << reason;

    ASSERT_EQ(nRun("subdue_tribe.txt", "", "subdue.txt"), 0) << strErr();
    EXPECT_EQ(strErr(), "");
    const std::string chronicle = strChronicle("subdue.txt");
    const size_t commit = chronicle.find("  commit CStrategyToubatsuCmdCtrl::PostProcess (outside the AI): ");
    ASSERT_NE(commit, std::string::npos) << chronicle;
    EXPECT_EQ(chronicle.find("  commit CStrategyToubatsuCmdCtrl::PostProcess", commit + 1), std::string::npos) << chronicle;
}

// The seat city's patrol station rebuilt as a search facility, its worker able in everything and on a
// search order, and one officer not yet discovered, fond of the player's ruler, moved to the seat
// city: the month's search finds him there, and he would serve.
std::string strAnOfficerToBeFound()
{
    g_GameData.Initialize();
    CHouse* station = pHouse(kSeatCity, kPatrolPlot);
    CPerson* searcher = station != nullptr ? realm_lookup::pcValidPerson(station->eGetWorker()) : nullptr;
    if (searcher == nullptr) {
        return "the patrol station has no worker";
    }
    cGetHouseElement()
        ->pGetRecord(static_cast<uint32_t>(station->eGetNumber()))
        ->Set<SHouseSaveData::kDesign>(HOUSE_DESIGN_KIND_TANSAKU * CHouseDesign::kMaxLevel);
    searcher->pGetRecord()->Set<SPersonSaveData::kTousotsuBase>(120);
    searcher->pGetRecord()->Set<SPersonSaveData::kBuryokuBase>(120);
    searcher->pGetRecord()->Set<SPersonSaveData::kChiryokuBase>(120);
    searcher->pGetRecord()->Set<SPersonSaveData::kSeijiBase>(120);
    CActionUnit* unit = nullptr;
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum && unit == nullptr; ++u) {
        CActionUnit* each = cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
        unit = each != nullptr && each->eGetCommand() >= 0 && each->pGetTopPerson() == searcher ? each : nullptr;
    }
    if (unit != nullptr) {
        unit->pGetRecord()->Set<SActionUnitSaveData::kCommand>(kTansakuCommand);
    } else if (cmd_unit_fill::pMakeHouseUnit(static_cast<EQuorCmd>(kTansakuCommand), searcher, station->eGetNumber(),
                                             -1, 0, 0) == nullptr) {
        return "no free action unit";
    }
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        CPerson* person = realm_lookup::pcValidPerson(static_cast<EPerson>(n));
        if (person != nullptr && person->IsMihakken()) {
            quorfunc::ChangeMibun(person, static_cast<EMibun>(kMibunMihakken),
                                  cGetCityElement()->pcGetCity(static_cast<ECity>(kSeatCity)));
            // He holds the player's ruler dear, so that he is willing whatever the month's draws (the
            // new game's key goes by the clock of the run that saved the slot).
            const CPerson* ruler = quorfunc::pGetUserSovereign();
            if (ruler == nullptr) {
                return "the slot has no player's ruler";
            }
            person->pGetRecord()->SetAt<SPersonSaveData::kFavorites>(0, static_cast<int32_t>(ruler->eGetNumber()));
            return {};
        }
    }
    return "no officer left to discover";
}

// An officer found at the month's end in the player's seat district: the loaded game's month ends, the
// search of the seat city's facility finds the officer moved there, its officer reports that he would
// serve (the recruitment sheet's line; the headless run's reader leaves the sheet unasked, so that he
// is taken) and he joins the player's force.
TEST_F(PreparedSlotProgram, AnOfficerFoundAtTheMonthsEndInTheSeatDistrictIsOfferedToThePlayer)
{
    SaveFirstMonth();
    ASSERT_EQ(strPrepareSlot0(strAnOfficerToBeFound), "");
    ASSERT_EQ(nRun("officer_found.txt", "--exit-after-frames=20000", "found.txt"), 0) << strErr();
    EXPECT_EQ(strErr(), "");
    const std::string chronicle = strChronicle("found.txt");
    std::smatch offered;
    ASSERT_TRUE(std::regex_search(chronicle, offered, std::regex("message 10140: \"(\\S+), whom we found, would serve us\\.\"")))
        << chronicle;
    EXPECT_NE(chronicle.find(" " + offered[1].str() + " joins force 1 "), std::string::npos) << chronicle;
}

// The same month as the player meets it, without the headless reader: each window of the month's start
// read with A, the recruitment sheet opens drawn (the gl backend from the month's end on) and is
// compared with tests/shell/golden/joining_officer_program_player.png (the found officer's portrait,
// name and reading, age, city and city of service, abilities, arms, tactic, skills and plans, the
// Recruit and No buttons, on the dialog's own background); A takes him, and he speaks as he joins.
TEST_F(PreparedSlotProgram, TheFoundOfficersRecruitmentSheetAsThePlayerSeesIt)
{
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    SaveFirstMonth();
    ASSERT_EQ(strPrepareSlot0(strAnOfficerToBeFound), "");
    fs::create_directories(m_Work.Path() / "dump");
    ASSERT_EQ(nRun("officer_found_sheet.txt", "--exit-after-frames=4000", "sheet.txt", false), 0) << strErr();
    EXPECT_EQ(strErr(), "");
    plat::SGx2Frame sheet = {};
    ASSERT_TRUE(picture_golden::bReadPng((m_Work.Path() / "dump" / "joining_officer_program_player.png").string(), &sheet));
    EXPECT_TRUE(picture_golden::MatchesGolden("joining_officer_program_player", sheet));
    const std::string chronicle = strChronicle("sheet.txt");
    EXPECT_NE(chronicle.find("message 10142: "), std::string::npos) << chronicle;
}

// The realm the month after a load brings a computer's secret plan against the player: force 0, whose
// turn comes before his, holds plan points enough to use a plan at once, its officers know no plan but
// its ruler plan 22, which works on another force, and it is at peace with every force but the
// player's, so that he is the one target the plan can have. His ruler knows the plan that guards
// against it, and his force holds at least the plan points the guard costs. The game is played at
// level 1, at which the computer uses plans from the game's second month on.
constexpr int32_t kGuardedPlan = 22;
constexpr int32_t kEnemyPlanPoints = 2000;
constexpr int32_t kPlayerPlanPoints = 1000;
constexpr int32_t kPlanLevel = 1;

std::string strComputerPlanAgainstThePlayer()
{
    g_GameData.Initialize();
    CForce* enemy = realm_lookup::pcValidForce(static_cast<EForce>(kEnemy));
    CForce* player = realm_lookup::pcValidForce(static_cast<EForce>(kPlayerForce));
    CPerson* enemyRuler = enemy != nullptr ? realm_lookup::pcValidPerson(enemy->eGetSovereign()) : nullptr;
    CPerson* playerRuler = player != nullptr ? realm_lookup::pcValidPerson(player->eGetSovereign()) : nullptr;
    if (enemyRuler == nullptr || playerRuler == nullptr) {
        return "force 0 or the player's force has no ruler";
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        CForce* other = realm_lookup::pcValidForce(static_cast<EForce>(f));
        if (other != nullptr && f != kEnemy && f != kPlayerForce) {
            enemy->SetAliance(f, 12);
            other->SetAliance(kEnemy, 12);
        }
    }
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        CPerson* person = realm_lookup::pcValidPerson(static_cast<EPerson>(p));
        if (person != nullptr && person->eGetForce() == kEnemy) {
            for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
                person->SetHisaku(i, static_cast<EHisaku>(-1));
            }
        }
    }
    enemyRuler->SetHisaku(0, static_cast<EHisaku>(kGuardedPlan));
    enemy->SetHisakuActive(static_cast<EHisaku>(-1));
    enemy->SetHisakuPoint(kEnemyPlanPoints);
    enemy->SetHisakuKaikin(0);
    const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(kGuardedPlan)));
    if (plan == nullptr) {
        return "no plan 22";
    }
    playerRuler->SetHisaku(0, plan->eGetGuardHisaku());
    player->SetHisakuPoint(kPlayerPlanPoints);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(kPlanLevel);
    return player->eCalcGuardHisaku(static_cast<EHisaku>(kGuardedPlan)) != -1 ? std::string()
                                                                               : "the player has no guard against plan 22";
}

// Force 0 turns plan 22 against the player in the month after the load: his guard, who knows the plan
// that guards against it, tells him of it (the acting ruler and the plan named), and he is asked
// whether to guard, with the guard's chance, its cost and the points his force holds, each in its
// place; the headless reader answers yes. The guard so tried, the guard (here his ruler) then tells
// how it went, in words that suit the ruler as well as a strategist: that the plan was stopped, or
// that it went through, as the game saved at the month's end holds (force
// 0's plan active against him only when it went through).
TEST_F(PreparedSlotProgram, AComputersPlanAgainstHimAsksWhetherToGuard)
{
    SaveFirstMonth();
    ASSERT_EQ(strPrepareSlot0(strComputerPlanAgainstThePlayer), "");
    scn_test::ResetGlobalTables();
    LoadSlot(SlotFile(0));
    const EHisaku planNumber = static_cast<EHisaku>(kGuardedPlan);
    const CForce* player = cGetForceElement()->pcGetForce(static_cast<EForce>(kPlayerForce));
    const CForce* enemy = cGetForceElement()->pcGetForce(static_cast<EForce>(kEnemy));
    const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(planNumber);
    ASSERT_EQ(player->nGetHisakuPoint(), kPlayerPlanPoints);
    const EPerson guard = player->eCalcGuardHisaku(planNumber);
    const CPerson* actingRuler = cGetPersonElement()->pcGetPerson(enemy->eGetSovereign());
    ASSERT_NE(actingRuler, nullptr);
    const std::string guardSpeaks = "  speech of officer " + std::to_string(guard) + " ";
    const std::string planName = headless_text::strSjisToUtf8(plan->strGetName());
    const std::string rulerName = headless_text::strSjisToUtf8(actingRuler->strGetFullName());
    const int32_t rate = player->nCalcGuardHisakuRate(planNumber, actingRuler->eGetNumber());
    const int32_t cost = plan->nCalcGuardHisakuPoint();
    // The sample's guard has a chance and a price: the question offers something to weigh.
    EXPECT_GT(rate, 0);
    EXPECT_GT(cost, 0);

    // The month's end saves the game; the run goes on into the next month until its frames run out.
    ASSERT_EQ(nRun("guard_against_plan.txt", "--save-at=2 --slot=1 --exit-after-frames=20000", "guard.txt"), 0)
        << strErr();
    EXPECT_EQ(strErr(), "");
    const std::string chronicle = strChronicle("guard.txt");
    const size_t month = chronicle.find("== month 2 (month counter 1)");
    ASSERT_NE(month, std::string::npos) << chronicle;
    ASSERT_NE(chronicle.find("  saved to slot 1\n"), std::string::npos) << chronicle;
    std::istringstream lines(chronicle.substr(month));
    std::vector<std::string> guardLines;
    for (std::string line; std::getline(lines, line) && line.find("message 10103:") == std::string::npos;) {
        for (const char* message : {"message 10219:", "message 10220:", "message 10531:", "message 10533:",
                                    "message 10534:"}) {
            if (line.find(message) != std::string::npos) {
                guardLines.push_back(line);
            }
        }
    }
    ASSERT_EQ(guardLines.size(), 3u) << chronicle;
    // The offer, spoken by the guard, names the acting ruler and the plan; the chronicle writes the
    // text's line feed as "?".
    EXPECT_EQ(guardLines[0].find(guardSpeaks), 0u) << guardLines[0];
    EXPECT_NE(guardLines[0].find("message 10220: \"" + rulerName + " is turning the plan " + planName + "?against us!\""),
              std::string::npos)
        << guardLines[0];
    EXPECT_EQ(guardLines[1], "  question answered yes, message 10531: \"Guard against " + planName + " (" +
                                 std::to_string(rate) + "% sure)??It costs " + std::to_string(cost) + " of our " +
                                 std::to_string(kPlayerPlanPoints) + " plan points.\"");
    // The outcome, spoken by the guard, names the acting ruler and the plan; the guard may be the
    // ruler himself, so it addresses no one.
    EXPECT_EQ(guardLines[2].find(guardSpeaks), 0u) << guardLines[2];
    const bool stopped = guardLines[2].find("message 10533:") != std::string::npos;
    const std::string outcome = stopped ? "message 10533: \"I have blocked " + rulerName + "'s plan " + planName + ".\""
                                        : "message 10534: \"" + rulerName + "'s plan " + planName +
                                              " has gone through?my guard.\"";
    EXPECT_NE(guardLines[2].find(outcome), std::string::npos) << guardLines[2];

    scn_test::ResetGlobalTables();
    LoadSlot(SlotFile(1));
    const CForce* acted = cGetForceElement()->pcGetForce(static_cast<EForce>(kEnemy));
    EXPECT_EQ(acted->eGetHisakuActive() == planNumber, !stopped);
    if (!stopped) {
        EXPECT_EQ(acted->eGetHisakuTargetForce(), kPlayerForce);
    }
}

#endif

}  // namespace
}  // namespace prepared_slot_program_test
