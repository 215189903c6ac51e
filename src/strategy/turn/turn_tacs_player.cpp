// The player's force turn: the realm checks, the turn-start effects and the force's units, growth and
// bookkeeping, the advice, the player's command loop, then the strategy AI for the districts he does
// not rule directly.
#include <cstring>

#include "core/file/err_log_file.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "modes/promotion/batteki_turn.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/cmd_manager.h"
#include "strategy/turn/hisaku_effect.h"
#include "strategy/turn/jogen.h"
#include "strategy/turn/petition.h"
#include "strategy/turn/tacs_bgm.h"
#include "strategy/turn/tacs_dom_main.h"
#include "strategy/turn/tacs_fade.h"
#include "strategy/turn/tacs_screen.h"
#include "strategy/turn/turn_bonus.h"
#include "strategy/turn/turn_tacs.h"
#include "strategy/turn/tutorial_jogen.h"

namespace {

constexpr int32_t kPlayerCityNum = 40;
// The elapsed months at which the plan, technique and training tutorials come.
constexpr int32_t kTutorialHisakuMonth = 3;
constexpr int32_t kTutorialGihouMonth = 8;
constexpr int32_t kTutorialTrainningMonth = 5;

using THouseLevels = int32_t[kPlayerCityNum][8];

// The city the player's turn shows: the city his screen showed last while it is his, else his first
// sovereign's seat; else the one shown last, kept; -1 when there is none at all (a number that names
// no city, as a damaged save may hold, counts as none).
ECity eChoosePlayerCity() {
    const ECity current = static_cast<ECity>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kCurrentCity>());
    const CCity* shown = pcValid(cGetCityElement()->pcGetCity(current));
    if (shown != nullptr && shown->IsPlayers()) {
        return current;
    }
    for (int32_t c = 0; c < kPlayerCityNum; ++c) {
        const CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city != nullptr && city->IsSovereignCity() && city->IsPlayers()) {
            return static_cast<ECity>(c);
        }
    }
    return shown != nullptr ? current : static_cast<ECity>(-1);
}

// A new force map on city that replaces the screen, set up for the turn; false (the screen null) when
// it cannot be created.
bool bMakePlayerForceMap(CTacMainBase*& screen, ECity city) {
    screen = pCreateTacsScreen(CTacMainBase::kScreenKindForceMap, city, 1);
    if (screen == nullptr) {
        return false;
    }
    screen->SetUIVisible(1, 0, 0, 0, 0);
    screen->UpdateUI();
    screen->Open();
    return true;
}

// The turn-start steps on the force and its units (suppressed on the first pass of a new or loaded
// game); false when the game ended in the movement pass.
bool bRunPlayerTurnStart(const CForce& force, CTacMainBase*& screen, ECity city) {
    ShowTurnBeginningCard(city);
    ReflectHisakuEffect(&force);
    ExecuteHighSeijiBushouTansaku(&force);
    ExecuteHighSeijiBushouMeisei(&force);
    MihaizokuHeisyaBonus(force.eGetNumber());
    g_CmdManager.MoveAction(force.eGetNumber(), screen);
    if (isTacsGameOverOrClear()) {
        return false;
    }
    RecoveryHisakuPoint(&force);
    SpecifyHisakuEffect(&force, screen);
    g_CmdManager.ForceAction(force.eGetNumber(), screen);
    return true;
}

// Growth, combos, promotion and bookkeeping after the units, the report of the city techniques the
// player's district gained or lost, the promoted officers and the petitions.
void RunPlayerAfterUnits(const CForce& force, CTacMainBase* screen, const THouseLevels& before) {
    const EDistrict seat = force.eGetSovereignDistrict();
    DoComboStrategy(pcValid(cGetDistrictElement()->pcGetDistrict(seat)));
    HaizokuSeichou(&force);
    ExecuteGetKanshaku(&force);
    if (CForce* counted = realm_lookup::pcBoundForce(force.eGetNumber())) {
        counted->ReduceHisakuCounter();
    }
    UpdateActionUnit(&force);
    ClearDoneFlag(&force);
    AttentionCityDefence(&force);
    THouseLevels after = {};
    quorfunc::GetHouseLevelSum(seat, after);
    quorfunc::CityTechGetLoseInformationForCmd(seat, before, after, screen, 0);
    DoBattekiEvent(&force);
    DoBattekiExpedition(&force);
    DoBattekiTraining(&force);
    StartBattekiExpedition(&force);
    StartBattekiTraining(&force);
    DoPetitionBeginning(&force);
}

// The advice of the turn's beginning (the game-beginning and turn-beginning advice not after a load)
// with the screen inactive, then the appointment notices of every city cleared.
void RunPlayerAdvice(const CForce& force, CTacMainBase* screen, int32_t loadedGame) {
    const EForce f = force.eGetNumber();
    quorfunc::UpdateBushouMeikanFlag(f);
    const int32_t active = screen != nullptr ? screen->SetActive(0) : 0;
    DoMainTutorialJogen(f);
    if (loadedGame == 0) {
        DoJogenGameBeginning(f);
        DoJogenTurnBeginning(f);
    }
    DoMeiseiTutorialJogen(f);
    const int32_t month = g_GameData.nGetCurrentTurn();
    if (month == kTutorialHisakuMonth) {
        DoHisakuTutorialJogen(f);
    }
    if (month == kTutorialGihouMonth) {
        DoGihouTutorialJogen(f);
    }
    if (month == kTutorialTrainningMonth) {
        DoTrainningTutorialJogen(f);
    }
    if (screen != nullptr) {
        screen->SetActive(active);
    }
    for (int32_t c = 0; c < kPlayerCityNum; ++c) {
        if (CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)))) {
            city->SetTouyouNotice(0);
        }
    }
    if (screen != nullptr) {
        screen->UpdateUI();
        screen->DrawAll();
    }
}

}  // namespace

int32_t TurnTacsPlayer(const CForce* force, CTacMainBase*& screen, int32_t newGame, int32_t loadedGame) {
    if (force == nullptr) {
        return 0;
    }
    TurnTacsCommon(force);
    CheckDistrictPlan(force);
    const ECity city = eChoosePlayerCity();
    if (city == -1) {
        return 0;
    }
    ChangeMainBGM();
    if (screen != nullptr) {
        screen->DrawAll();
        screen->SetUIVisible(1, 0, 0, 0, 0);
        screen->BlinkCity(city, 1, 1);
        DeleteTacsScreen(screen);
    }
    // Without a screen the turn-start steps still run (every step takes a null screen); the screen
    // is asked for once more before the command loop, which never runs without one.
    bMakePlayerForceMap(screen, city);
    // The fade the pass began (a new game's, a battle's) is ended by the force turn that first shows
    // the map; when the player's force acts first nobody else would, and his screen would stay black
    // with the pad refused for good.
    FadeInIfHeld();
    const bool turnStart = newGame == 0 && loadedGame == 0;
    const EDistrict seat = force->eGetSovereignDistrict();
    THouseLevels before = {};
    quorfunc::GetHouseLevelSum(seat, before);
    bool ended = turnStart && !bRunPlayerTurnStart(*force, screen, city);
    ended = ended || isTacsGameOverOrClear();
    if (!ended) {
        if (screen != nullptr) {
            screen->RedrawMap(static_cast<EForce>(-1));
            screen->UpdateUI();
        }
        if (turnStart) {
            RunPlayerAfterUnits(*force, screen, before);
        }
        RunPlayerAdvice(*force, screen, loadedGame);
    }
    if (!isTacsGameOverOrClear()) {
        if (screen == nullptr) {
            bMakePlayerForceMap(screen, city);
        }
        if (screen != nullptr) {
            doDomMain(screen, city);
        } else {
            g_ErrLogFile.Write("the player's force map cannot be created: the command loop is skipped\n");
        }
    }
    if (isTacsGameEnded()) {
        return 1;
    }
    if (screen != nullptr) {
        screen->EnableCityButtons(0);
    }
    SetTacsWatchScreen(screen, true);
    THouseLevels forceBefore = {};
    quorfunc::GetHouseLevelSum(force->eGetNumber(), forceBefore);
    TurnTacsAlgo(force, screen);
    THouseLevels forceAfter = {};
    quorfunc::GetHouseLevelSum(force->eGetNumber(), forceAfter);
    quorfunc::CityTechGetLoseInformationForForce(force->eGetNumber(), forceBefore, forceAfter, screen);
    return 1;
}
