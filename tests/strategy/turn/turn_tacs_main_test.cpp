// The force turns of one month over recording steps: the screen the pass opens and closes, the walk
// from position 39 down to 0 with the music at every position, what each force does after its turn,
// the first pass after a load, the no-player mode, the city-technology settlement of a computer
// force's first district, the game-end stops, a screen lost in the operations or the marches, and one
// pass over the game's own steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/turn/tacs_screen.h"
#include "strategy/turn/turn_main.h"
#include "strategy/turn/turn_tacs_main.h"
#include "turn_tacs_fixture.h"
#include "ui/framework/quor_sprite_screen.h"

namespace turn_tacs_main_test {

using namespace turn_tacs_fixture;

// A third force for the walks: the computer's, sovereign 30 in city 12 of district 2.
constexpr int32_t kThirdForce = 2;
constexpr int32_t kThirdSovereign = 30;
constexpr int32_t kThirdSeat = 12;

// What the recording steps do beside recording: end the game in one step of one force, close the
// screen in one step without opening another, run something inside the computer turn, and keep
// what the city-technology settlement was given.
struct SStepScript {
    std::string strEndAt;
    int32_t nEndForce = -1;
    std::function<void()> endGame;
    std::string strDropAt;
    int32_t nDropForce = -1;
    bool bFailRemake = false;  // and the next force map cannot be made
    std::function<void(const CForce*)> onComp;
    struct SCityTech {
        int32_t nDistrict;
        int32_t nBefore;  // the market levels of city kCompSeat in the two snapshots
        int32_t nAfter;
    };
    std::vector<SCityTech> cityTech;
};

SStepScript& Script() {
    static SStepScript script;
    return script;
}

int32_t nForceOf(const CForce* force) { return force != nullptr ? force->eGetNumber() : -1; }

// Records the step with the force and whether a screen was there, then does what the script says.
void Step(const char* name, const char* label, const CForce* force, CTacMainBase** screen, int32_t extra = 0) {
    g_StandInJournal.Record(name, nForceOf(force), screen != nullptr && *screen != nullptr ? 1 : 0, extra);
    SStepScript& script = Script();
    if (screen != nullptr && script.strDropAt == label && script.nDropForce == nForceOf(force)) {
        DeleteTacsScreen(*screen);
        if (script.bFailRemake) {
            g_StandInJournal.FailNext("CForceMap::Create");
        }
    }
    if (script.strEndAt == label && script.nEndForce == nForceOf(force)) {
        script.endGame();
    }
}

const SForceTurnSteps kRecordingSteps = {
    .pfnChangeMainBGM = [] { g_StandInJournal.Record("Step::BGM"); },
    .pfnTurnTacsPlayer =
        [](const CForce* force, CTacMainBase*& screen, int32_t newGame, int32_t loadedGame) {
            Step("Step::Player", "Player", force, &screen, newGame * 10 + loadedGame);
            return 1;
        },
    .pfnTurnTacsComp =
        [](const CForce* force, CTacMainBase* screen) {
            Step("Step::Comp", "Comp", force, &screen);
            if (Script().onComp) {
                Script().onComp(force);
            }
            return 1;
        },
    .pfnDoHouseResultOpe = [](CForce* force) { Step("Step::Result", "Result", force, nullptr); },
    .pfnCityTechGetLoseInformationForCmd =
        [](EDistrict district, const int32_t (*before)[kTacsHouseLevelKinds],
           const int32_t (*after)[kTacsHouseLevelKinds], CTacMainBase* screen, int32_t foreignerAction) {
            g_StandInJournal.Record("Step::CityTech", district, screen != nullptr ? 1 : 0, foreignerAction);
            Script().cityTech.push_back({district, before[kCompSeat][0], after[kCompSeat][0]});
        },
    .pfnDoBushouOperation =
        [](const CForce* force, CTacMainBase*& screen) {
            Step("Step::Bushou", "Bushou", force, &screen);
            return 1;
        },
    .pfnDoToubatsuButaiOperation =
        [](const CForce* force, CTacMainBase*& screen) { Step("Step::Toubatsu", "Toubatsu", force, &screen); },
    .pfnDoButaiOperation =
        [](const CForce* force, CTacMainBase*& screen) { Step("Step::Butai", "Butai", force, &screen); },
    .pfnUpdateBushouMeikanFlag = [](EForce force) { g_StandInJournal.Record("Step::Meikan", force); },
};

// The short forms of the trace: the steps with their force (the player's turn also with its flags
// as new x 10 + loaded), the screens' calls with the arguments that matter.
struct SLabel {
    const char* pszName;
    const char* pszLabel;
    int32_t nArgs;
};
constexpr SLabel kLabels[] = {
    {"Step::BGM", "BGM", 0},
    {"Step::Player", "Player", 1},
    {"Step::Comp", "Comp", 1},
    {"Step::Result", "Result", 1},
    {"Step::CityTech", "CityTech", 1},
    {"Step::Bushou", "Bushou", 1},
    {"Step::Toubatsu", "Toubatsu", 1},
    {"Step::Butai", "Butai", 1},
    {"Step::Meikan", "Meikan", 1},
    {"CForceMap::Create", "Create", 3},
    {"CForceMap::Open", "Open", 0},
    {"CForceMap::Close", "Close", 0},
    {"CForceMap::Destroy", "Destroy", 0},
    {"CForceMap::~CForceMap", "Delete", 0},
    {"CTacMainBase::SetUIVisible", "UI", 1},
    {"CTacMainBase::DrawAll", "DrawAll", 0},
    {"CTacMainBase::EnableCityButtons", "Buttons", 1},
    {"CTacMainBase::SetActive", "Active", 1},
    {"CTacMainBase::RedrawMap", "Redraw", 1},
    {"EventPullTrigger", "Event", 1},
};

// The trace of the labelled calls; with without, the labels named there are left out.
std::vector<std::string> StepTrace(const std::vector<std::string>& without = {"BGM"}) {
    std::vector<std::string> trace;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        for (const SLabel& l : kLabels) {
            if (std::string(call->pszName) != l.pszName) {
                continue;
            }
            if (std::find(without.begin(), without.end(), l.pszLabel) != without.end()) {
                break;
            }
            std::string text = l.pszLabel;
            for (int32_t a = 0; a < l.nArgs; ++a) {
                text += (a == 0 ? "(" : ",") + std::to_string(call->anArg[a]);
            }
            trace.push_back(l.nArgs > 0 ? text + ")" : text);
            break;
        }
    }
    return trace;
}

// The labels of what follows one force's turn, screen calls included; district: the first district
// whose city technologies are settled (-1: none).
std::vector<std::string> AfterTurn(int32_t force, int32_t district = -1) {
    const std::string f = "(" + std::to_string(force) + ")";
    std::vector<std::string> steps = {"Result" + f};
    if (district >= 0) {
        steps.push_back("CityTech(" + std::to_string(district) + ")");
    }
    const std::vector<std::string> rest = {"Bushou" + f, "UI(10000)", "Toubatsu" + f, "Redraw" + f,
                                           "UI(10000)",  "Butai" + f, "UI(10000)",    "Meikan" + f};
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The screen the pass opens on the city, and the one it closes at its end.
std::vector<std::string> Opening(int32_t city) {
    return {"Create(1," + std::to_string(city) + ",0)", "Open", "UI(10000)", "DrawAll", "Buttons(0)"};
}
const std::vector<std::string> kClosing = {"Close", "Destroy", "Delete"};

// The realm of the turn fixture (force 0 the player's, force 1 the computer's) with every position of
// the order empty, the recording steps in place and the script empty.
class TacsTurnMainTest : public CTurnTacsTest {
protected:
    void SetUp() override {
        CTurnTacsTest::SetUp();
        for (uint32_t p = 0; p < 40; ++p) {
            g_GameData.SetForceOrder(p, static_cast<EForce>(-1));
        }
        Script() = SStepScript{};
        Script().endGame = [] { pGetGame()->GameOver(0); };
        turn_script::SetForceTurnSteps(&kRecordingSteps);
    }
    void TearDown() override {
        turn_script::SetForceTurnSteps(nullptr);
        Script() = SStepScript{};
        auto& conditions = CTacDomainCity::GetHouseConditionTable();
        for (auto& row : conditions) {
            for (int32_t& c : row) {
                c = 0;
            }
        }
        CTurnTacsTest::TearDown();
    }

    static void Order(std::initializer_list<std::pair<uint32_t, int32_t>> positions) {
        for (const auto& [position, force] : positions) {
            g_GameData.SetForceOrder(position, static_cast<EForce>(force));
        }
    }
    void AddThirdForce() {
        AddRealm(kThirdForce, 2, kThirdSeat, kThirdSovereign);
        Rebuild();
    }
    static int32_t nPass(int32_t newGame = 0, int32_t loadedGame = 0) {
        g_StandInJournal.Clear();
        return TacsTurnMain(newGame, loadedGame);
    }
};

// The pass opens a force map on the player's sovereign's city with the city buttons off; the music
// changes at every position, the empty and invalid ones too; each force takes its turn and then its
// results, operations and marches; the pass closes the screen and recomputes the facility conditions.
TEST_F(TacsTurnMainTest, APassWalksTheOrderFromTheLastPosition) {
    // An invalid force (no sovereign) at position 3 is skipped like an empty one.
    Order({{3, 7}, {1, kPlayerForce}, {0, kCompForce}});
    CTacDomainCity::GetHouseConditionTable()[3][4] = 7;
    SHouseSaveData* changing = g_GameData.cGetHouseElement()->pGetRecord(2 * 12 + 1);
    changing->Set<SHouseSaveData::kConstructCounter>(3);

    ASSERT_EQ(nPass(), 1);

    EXPECT_EQ(StepTrace(), Join({Opening(kPlayerSeat), {"Player(0)"}, AfterTurn(kPlayerForce), {"Comp(1)"},
                             AfterTurn(kCompForce, 1), kClosing}));
    // 38 positions above the player's, then one before each force.
    const std::vector<std::string> all = StepTrace({});
    const auto firstPlayer = std::find(all.begin(), all.end(), "Player(0)");
    EXPECT_EQ(std::count(all.begin(), firstPlayer, "BGM"), 38 + 1);
    EXPECT_EQ(*(firstPlayer - 1), "BGM");
    EXPECT_EQ(*(std::find(all.begin(), all.end(), "Comp(1)") - 1), "BGM");
    EXPECT_EQ(std::count(all.begin(), all.end(), "BGM"), 40);
    EXPECT_EQ(pGetForceMap(), nullptr);
    EXPECT_FALSE(isZeroNinMode());
    EXPECT_EQ(CTacDomainCity::GetHouseConditionTable()[3][4], 0);
    EXPECT_EQ(CTacDomainCity::GetHouseConditionTable()[2][1], 1);
}

// The first pass after a load runs nothing for the computer forces before the player's (they acted
// before the save), then the player's turn with the loaded flag and full turns for the rest; in the
// no-player mode the whole pass is skipped. The flags reach the player's turn only.
TEST_F(TacsTurnMainTest, TheLoadedFlagSkipsTheComputerForcesBeforeThePlayers) {
    AddThirdForce();
    Order({{25, kThirdForce}, {20, kPlayerForce}, {0, kCompForce}});
    struct SCase {
        const char* pszName;
        bool bPlayer;
        int32_t nNewGame;
        int32_t nLoaded;
        std::vector<std::string> steps;
    };
    const std::vector<std::string> labels = {"Player", "Comp", "Result", "Butai"};
    const SCase kCases[] = {
        {"an ordinary pass", true, 0, 0,
         {"Comp(2)", "Result(2)", "Butai(2)", "Player(0)", "Result(0)", "Butai(0)", "Comp(1)", "Result(1)",
          "Butai(1)"}},
        {"after a load", true, 0, 1, {"Player(0)", "Result(0)", "Butai(0)", "Comp(1)", "Result(1)", "Butai(1)"}},
        {"a new game", true, 1, 0,
         {"Comp(2)", "Result(2)", "Butai(2)", "Player(0)", "Result(0)", "Butai(0)", "Comp(1)", "Result(1)",
          "Butai(1)"}},
        {"after a load without a player", false, 0, 1, {}},
        {"an ordinary pass without a player", false, 0, 0,
         {"Comp(2)", "Result(2)", "Butai(2)", "Comp(0)", "Result(0)", "Butai(0)", "Comp(1)", "Result(1)",
          "Butai(1)"}},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        pcForce(kPlayerForce)->SetPlayers(c.bPlayer);
        ASSERT_EQ(nPass(c.nNewGame, c.nLoaded), 1);
        std::vector<std::string> steps;
        for (const std::string& line : StepTrace()) {
            for (const std::string& label : labels) {
                if (line.rfind(label + "(", 0) == 0) {
                    steps.push_back(line);
                }
            }
        }
        EXPECT_EQ(steps, c.steps);
        const std::vector<std::string> all = StepTrace({});
        EXPECT_EQ(std::count(all.begin(), all.end(), "BGM"), 40);
        const int32_t player = g_StandInJournal.nFind("Step::Player");
        if (c.bPlayer) {
            ASSERT_GE(player, 0);
            EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(player))->anArg[2], c.nNewGame * 10 + c.nLoaded);
        }
    }
}

// The no-player mode is decided afresh on every pass: on exactly when no valid force carries the
// player flag. It shows in the screen the pass opens (the ruler's city of the force at position 0)
// and in the watching settings after the marches.
TEST_F(TacsTurnMainTest, TheNoPlayerModeIsDecidedOnEveryPass) {
    Order({{1, kPlayerForce}, {0, kCompForce}});
    // Force 3 carries the player flag but has no sovereign: it does not count.
    AddForce(3, -1, true);
    struct SCase {
        const char* pszName;
        bool bPlayerFlag;
        bool bModeBefore;
        bool bMode;
        int32_t nCity;
    };
    const SCase kCases[] = {
        {"a player's force", true, true, false, kPlayerSeat},
        {"a player's force, mode already off", true, false, false, kPlayerSeat},
        {"no player's force", false, false, true, kCompSeat},
        {"no player's force, mode already on", false, true, true, kCompSeat},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        pcForce(kPlayerForce)->SetPlayers(c.bPlayerFlag);
        SetZeroNinMode(c.bModeBefore);
        ASSERT_EQ(nPass(), 1);
        EXPECT_EQ(isZeroNinMode(), c.bMode);
        const std::vector<std::string> trace = StepTrace();
        EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 5), Opening(c.nCity));
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "UI(10101)"), c.bMode ? 2 : 0);
    }
}

// No pass starts without the strategy AI manager, without a force to open the screen on (no player's
// force and position 0 empty) or without a screen: 0, and no force turn, no music.
TEST_F(TacsTurnMainTest, NoPassWithoutManagerForceOrScreen) {
    struct SCase {
        const char* pszName;
        bool bManager;
        bool bPlayer;
        bool bForceAtZero;
        bool bCreateFails;
    };
    const SCase kCases[] = {
        {"no manager", false, true, true, false},
        {"no player's force and position 0 empty", true, false, false, false},
        {"the force map cannot be made", true, true, true, true},
    };
    CStrategyAlgoManager* manager = g_pStrategyAlgoManager;
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        for (uint32_t p = 0; p < 40; ++p) {
            g_GameData.SetForceOrder(p, static_cast<EForce>(-1));
        }
        Order({{5, kPlayerForce}});
        if (c.bForceAtZero) {
            Order({{0, kCompForce}});
        }
        pcForce(kPlayerForce)->SetPlayers(c.bPlayer);
        g_pStrategyAlgoManager = c.bManager ? manager : nullptr;
        g_StandInJournal.Clear();
        if (c.bCreateFails) {
            g_StandInJournal.FailNext("CForceMap::Create");
        }
        EXPECT_EQ(TacsTurnMain(0, 0), 0);
        EXPECT_EQ(g_StandInJournal.nFind("TacsTurnMain"), 0);
        EXPECT_EQ(g_StandInJournal.nFind("Step::BGM"), -1);
        EXPECT_EQ(pGetForceMap(), nullptr);
    }
    g_pStrategyAlgoManager = manager;
}

// The game-end state stops the walk after the player's turn, after a computer turn, after the
// subjugation marches (the map redrawn first) and after the officer directory; the operations' or the
// marches' end waits for the next of these tests. The pass still closes its screen and answers 1.
TEST_F(TacsTurnMainTest, TheGameEndStopsTheWalkAtItsTests) {
    AddThirdForce();
    Order({{2, kCompForce}, {1, kPlayerForce}, {0, kThirdForce}});
    const std::vector<std::string> compUntilRedraw = {"Comp(1)", "Result(1)", "CityTech(1)", "Bushou(1)",
                                                      "UI(10000)", "Toubatsu(1)", "Redraw(1)"};
    struct SCase {
        const char* pszStep;
        int32_t nForce;
        std::function<void()> end;
        std::vector<std::string> trace;  // after the opening
    };
    const SCase kCases[] = {
        {"Comp", kCompForce, [] { pGetGame()->GameOver(0); }, {"Comp(1)"}},
        {"Bushou", kCompForce, [] { pGetGame()->GameReloadTacs(); }, compUntilRedraw},
        {"Toubatsu", kCompForce, [] { pGetGame()->GameLoad(2); }, compUntilRedraw},
        {"Butai", kCompForce, [] { pGetGame()->GameOver(0); }, Join({{"Comp(1)"}, AfterTurn(kCompForce, 1)})},
        {"Player", kPlayerForce, [] { pGetGame()->GameOver(0); },
         Join({{"Comp(1)"}, AfterTurn(kCompForce, 1), {"Player(0)"}})},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszStep);
        pGetGame()->ClearGameEndState();
        Script().strEndAt = c.pszStep;
        Script().nEndForce = c.nForce;
        Script().endGame = c.end;
        ASSERT_EQ(nPass(), 1);
        EXPECT_EQ(StepTrace(), Join({Opening(kPlayerSeat), c.trace, kClosing}));
    }
    // The officer directory's test: the game ended by another step of the same force's end.
    pGetGame()->ClearGameEndState();
    Script() = SStepScript{};
    SForceTurnSteps ending = kRecordingSteps;
    ending.pfnUpdateBushouMeikanFlag = [](EForce force) {
        g_StandInJournal.Record("Step::Meikan", force);
        pGetGame()->GameOver(0);
    };
    turn_script::SetForceTurnSteps(&ending);
    ASSERT_EQ(nPass(), 1);
    EXPECT_EQ(StepTrace(), Join({Opening(kPlayerSeat), {"Comp(1)"}, AfterTurn(kCompForce, 1), kClosing}));
    turn_script::SetForceTurnSteps(&kRecordingSteps);
}

// The city technologies are settled for the first district of a computer force only, between the
// level sums before its turn and after its results: not for its second district, not for the player's
// force, not for a computer force that manages no district (which still takes its turn, results,
// operations and marches).
TEST_F(TacsTurnMainTest, TheCityTechnologiesOfAComputerForcesFirstDistrictOnly) {
    CHouseDesignElement* designs = g_GameData.cGetHouseDesignElement();
    designs->Bind();
    for (int32_t level = 1; level <= 5; ++level) {
        SHouseDesignSaveData* r = designs->pGetRecord(static_cast<uint32_t>(level - 1));
        r->Set<SHouseDesignSaveData::kNumber>(level - 1);
        r->Set<SHouseDesignSaveData::kKind>(0);
        r->Set<SHouseDesignSaveData::kLevel>(level);
    }
    // The computer's second district: city 9, ruled by officer 21.
    AddDistrict(3, kCompForce, 21);
    AddCity(9, 3, 21);
    Officer(21, 3, 9);
    // A force of its own without a district.
    AddForce(kThirdForce, kThirdSovereign);
    Officer(kThirdSovereign, 2, kThirdSeat);
    Rebuild();
    ASSERT_EQ(pcForce(kCompForce)->nGetManagingDistrictNum(), 2);
    ASSERT_EQ(pcForce(kThirdForce)->nGetManagingDistrictNum(), 0);
    const auto market = [](int32_t city, int32_t level) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(city))->Set<SCitySaveData::kHouseSlotNum>(1);
        SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(city * 12));
        r->Set<SHouseSaveData::kNumber>(city * 12);
        r->Set<SHouseSaveData::kDesign>(level - 1);
        r->Set<SHouseSaveData::kStatus>(HOUSE_STATUS_COMPLETED);
    };
    market(kCompSeat, 1);
    market(9, 1);
    Script().onComp = [&](const CForce* force) {
        if (nForceOf(force) == kCompForce) {
            market(kCompSeat, 3);
            market(9, 4);
        }
    };
    Order({{2, kThirdForce}, {1, kCompForce}, {0, kPlayerForce}});

    ASSERT_EQ(nPass(), 1);

    ASSERT_EQ(Script().cityTech.size(), 1u);
    EXPECT_EQ(Script().cityTech[0].nDistrict, 1);
    EXPECT_EQ(Script().cityTech[0].nBefore, 1);
    EXPECT_EQ(Script().cityTech[0].nAfter, 3);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind("Step::CityTech")))->anArg[1], 1);
    EXPECT_EQ(StepTrace(), Join({Opening(kPlayerSeat), {"Comp(2)"}, AfterTurn(kThirdForce), {"Comp(1)"},
                             AfterTurn(kCompForce, 1), {"Player(0)"}, AfterTurn(kPlayerForce), kClosing}));
}

// A screen the operations or a march closed without opening another is made again as at the start
// of the pass before anything else uses it, so that the rest of the force's steps and the next force
// have one; when it cannot be made the pass ends through its normal end.
TEST_F(TacsTurnMainTest, AScreenLostInTheOperationsOrMarchesIsMadeAgain) {
    Order({{1, kCompForce}, {0, kPlayerForce}});
    const std::vector<std::string> remake = Opening(kPlayerSeat);
    const std::vector<std::string> lost = {"Close", "Destroy", "Delete"};
    struct SCase {
        const char* pszStep;
        std::vector<std::string> before;  // the force's steps up to the one that loses the screen
        std::vector<std::string> after;   // its steps after the screen is back
    };
    const SCase kCases[] = {
        {"Bushou",
         {"Comp(1)", "Result(1)", "CityTech(1)", "Bushou(1)"},
         {"UI(10000)", "Toubatsu(1)", "Redraw(1)", "UI(10000)", "Butai(1)", "UI(10000)", "Meikan(1)"}},
        {"Toubatsu",
         {"Comp(1)", "Result(1)", "CityTech(1)", "Bushou(1)", "UI(10000)", "Toubatsu(1)"},
         {"Redraw(1)", "UI(10000)", "Butai(1)", "UI(10000)", "Meikan(1)"}},
        {"Butai",
         {"Comp(1)", "Result(1)", "CityTech(1)", "Bushou(1)", "UI(10000)", "Toubatsu(1)", "Redraw(1)", "UI(10000)",
          "Butai(1)"},
         {"UI(10000)", "Meikan(1)"}},
    };
    for (const SCase& c : kCases) {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(std::string(c.pszStep) + (fails ? ": the new screen fails" : ""));
            Script().strDropAt = c.pszStep;
            Script().nDropForce = kCompForce;
            Script().bFailRemake = fails;
            CTacDomainCity::GetHouseConditionTable()[3][4] = 7;
            g_StandInJournal.Clear();
            ASSERT_EQ(TacsTurnMain(0, 0), 1);
            if (fails) {
                EXPECT_EQ(StepTrace(), Join({Opening(kPlayerSeat), c.before, lost, {"Create(1,5,0)", "Delete"}}));
            } else {
                EXPECT_EQ(StepTrace(), Join({Opening(kPlayerSeat), c.before, lost, remake, c.after, {"Player(0)"},
                                         AfterTurn(kPlayerForce), kClosing}));
                const int32_t player = g_StandInJournal.nFind("Step::Player");
                ASSERT_GE(player, 0);
                EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(player))->anArg[1], 1);
            }
            EXPECT_EQ(CTacDomainCity::GetHouseConditionTable()[3][4], 0);
            EXPECT_EQ(pGetForceMap(), nullptr);
        }
    }
}

// A new game opens with the screen inactive: on a shuffled map the fade that the set-up left ends,
// otherwise the events of a new game run; the screen's active state comes back afterwards. The first
// pass after a load fades the screen in.
TEST_F(TacsTurnMainTest, ANewGameOpensItsMapAndALoadFadesIn) {
    Order({{0, kPlayerForce}});
    CQuorSpriteScreen sprites;
    CQuorSpriteScreenManager::AddSpriteScreen(&sprites);
    CQuorScreenEffect* fade = sprites.pGetScreenEffect();
    struct SCase {
        const char* pszName;
        int32_t nNewGame;
        int32_t nLoaded;
        int32_t nShuffle;
        std::vector<std::string> opening;  // after the screen's opening, before the player's turn
    };
    const SCase kCases[] = {
        {"a new game", 1, 0, 0, {"Active(0)", "Event(0)", "Active(0)"}},
        {"a new game on a shuffled map", 1, 0, 3, {"Active(0)", "Active(0)"}},
        {"a loaded game", 0, 1, 3, {}},
        {"an ordinary pass", 0, 0, 3, {}},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        pGetGame()->SetMapShuffleMode(c.nShuffle);
        fade->bBeginEffect(0xFFFFFFFFu, 255, static_cast<EFFECT_TYPE>(0), 1, 0, 0);
        ASSERT_EQ(nPass(c.nNewGame, c.nLoaded), 1);
        const std::vector<std::string> trace = StepTrace();
        const auto player = std::find(trace.begin(), trace.end(), "Player(0)");
        ASSERT_NE(player, trace.end());
        EXPECT_EQ(std::vector<std::string>(trace.begin() + 5, player), c.opening);
        const bool ended = c.nShuffle != 0 && (c.nNewGame != 0 || c.nLoaded != 0);
        EXPECT_EQ(fade->nGetNestCount(), ended ? 0 : 1);
        while (fade->nGetNestCount() > 0) {
            fade->bEndEffect(0, 0, 1);
        }
    }
    pGetGame()->SetMapShuffleMode(0);
    CQuorSpriteScreenManager::RemoveSpriteScreen(&sprites);
}

// The game's own steps run a pass over the fixture's two forces: the player's turn on its own force
// map, the computer's turn shown on the pass's map, and every screen closed at the end.
TEST_F(TacsTurnMainTest, TheGamesOwnStepsRunAPass) {
    turn_script::SetForceTurnSteps(nullptr);
    g_GameData.cGetCityTypeElement()->Bind();
    Order({{1, kPlayerForce}, {0, kCompForce}});
    ASSERT_EQ(nPass(), 1);
    EXPECT_GE(g_StandInJournal.uiCountOf("sndmgrChangeBGM"), 40u);
    // The player's turn on a force map of its own, then the computer's turn with its AI run.
    const int32_t pass = g_StandInJournal.nFind("CForceMap::Create");
    const int32_t player = g_StandInJournal.nFind("CForceMap::Create", static_cast<uint32_t>(pass + 1));
    ASSERT_GE(player, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(player))->anArg[2], 1);
    EXPECT_GT(g_StandInJournal.nFind("CTacMainBase::DrawForceInfo"), player);
    EXPECT_GT(g_StandInJournal.nFind("CStrategyAlgoManager::Update"), player);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CForceMap::Create"), g_StandInJournal.uiCountOf("CForceMap::~CForceMap"));
    EXPECT_EQ(pGetForceMap(), nullptr);
    // Every screen the pass made left the list of those still up as it was deleted.
    EXPECT_EQ(CTacMainBase::pFirstHeapScreen(), nullptr);
    EXPECT_EQ(pGetGame()->nGetGameEndState(), 0);
}

}  // namespace turn_tacs_main_test
