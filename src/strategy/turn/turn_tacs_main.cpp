// The force turns of one month: the force map the pass opens, the walk over the force order from its
// last position to its first with what every force does after its turn, and the pass's end.
#include "strategy/turn/turn_tacs_main.h"

#include "events/event_situation.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "shell/screen_fade.h"
#include "shell/zero_nin_mode.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/tacs_bgm.h"
#include "strategy/turn/tacs_fade.h"
#include "strategy/turn/tacs_screen.h"
#include "strategy/turn/turn_butai_operation.h"
#include "strategy/turn/turn_main.h"
#include "strategy/turn/turn_tacs.h"
#include "strategy/turn/turn_toubatsu.h"
#include "ui/framework/quor_sprite_screen.h"

namespace {

constexpr int32_t kTacsOrderPositions = 40;
// The new game's opening: the fade of a shuffled map ends over two seconds; otherwise the events of
// trigger kind 0 run.
constexpr int32_t kTacsShuffleFadeMs = 2000;

constexpr SForceTurnSteps kGameForceTurnSteps = {
    .pfnChangeMainBGM = [] { ChangeMainBGM(); },
    .pfnTurnTacsPlayer = [](const CForce* force, CTacMainBase*& screen, int32_t newGame, int32_t loadedGame) {
        return TurnTacsPlayer(force, screen, newGame, loadedGame);
    },
    .pfnTurnTacsComp = [](const CForce* force, CTacMainBase* screen) { return TurnTacsComp(force, screen); },
    .pfnDoHouseResultOpe = [](CForce* force) { DoHouseResultOpe(force); },
    .pfnCityTechGetLoseInformationForCmd =
        [](EDistrict district, const int32_t (*before)[kTacsHouseLevelKinds],
           const int32_t (*after)[kTacsHouseLevelKinds], CTacMainBase* screen, int32_t foreignerAction) {
            quorfunc::CityTechGetLoseInformationForCmd(district, before, after, screen, foreignerAction);
        },
    .pfnDoBushouOperation = [](const CForce* force, CTacMainBase*& screen) { return DoBushouOperation(force, screen); },
    .pfnDoToubatsuButaiOperation = [](const CForce* force, CTacMainBase*& screen) {
        DoToubatsuButaiOperation(force, screen);
    },
    .pfnDoButaiOperation = [](const CForce* force, CTacMainBase*& screen) { DoButaiOperation(force, screen); },
    .pfnUpdateBushouMeikanFlag = [](EForce force) { quorfunc::UpdateBushouMeikanFlag(force); },
};

const SForceTurnSteps* s_pForceTurnSteps = nullptr;

// One pass of the force turns: its steps, its screen (replaced by the steps that take it by
// reference), the city the screen opens on, the first-pass flags and the two house-level snapshots.
struct STacsPass {
    const SForceTurnSteps* pSteps = nullptr;
    CTacMainBase* pScreen = nullptr;
    ECity eCity = static_cast<ECity>(kNoIndex);
    int32_t nNewGame = 0;
    int32_t nLoadedGame = 0;
    TTacsHouseLevels anBefore = {};
    TTacsHouseLevels anAfter = {};
};

// The force the pass's screen opens on: the first valid force with the player flag, walking the order
// from position 39 down; without one the force at position 0, valid or not; null when that position
// names no force record.
const CForce* pcTacsOpeningForce() {
    for (int32_t position = kTacsOrderPositions - 1; position >= 0; --position) {
        const CForce* force = realm_lookup::pcValidForce(g_GameData.eGetForceOrder(static_cast<uint32_t>(position)));
        if (force != nullptr && force->IsPlayers()) {
            return force;
        }
    }
    return realm_lookup::pcBoundForce(g_GameData.eGetForceOrder(0));
}

// A force map on city for watching, opened and shown with its city buttons off; null when it could
// not be created.
CTacMainBase* pOpenTacsPassScreen(ECity city) {
    CTacMainBase* screen = pCreateTacsScreen(CTacMainBase::kScreenKindForceMap, city, 0);
    if (screen == nullptr) {
        return nullptr;
    }
    screen->Open();
    screen->SetUIVisible(1, 0, 0, 0, 0);
    screen->DrawAll();
    screen->EnableCityButtons(0);
    return screen;
}

// The no-player mode holds exactly when no valid force carries the player flag.
void DecideTacsZeroNinMode() {
    SetZeroNinMode(false);
    for (int32_t f = 0; f < kTacsOrderPositions; ++f) {
        const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f));
        if (force != nullptr && force->IsPlayers()) {
            return;
        }
    }
    SetZeroNinMode(true);
}

// The opening of a new game, with the screen inactive: a shuffled map's fade ends, otherwise the
// events of a new game run.
void RunTacsNewGameOpening(CTacMainBase& screen) {
    const int32_t active = screen.SetActive(0);
    if (pGetGame()->nGetMapShuffleMode() != 0) {
        if (CQuorSpriteScreen* sprites = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
            sprites->pGetScreenEffect()->bEndEffect(kTacsShuffleFadeMs, 0, 0);
        }
        WaitScreenFadeLevel(0);
    } else {
        EventPullTrigger(event_situation::TurnStart());
    }
    screen.SetActive(active);
}

// The steps after a turn may have closed the screen without opening another (a screen that could not
// be made again after a battle): a new one is opened as at the start of the pass. False when that
// fails too: the pass then ends.
bool bKeepTacsPassScreen(STacsPass& pass) {
    if (pass.pScreen == nullptr) {
        pass.pScreen = pOpenTacsPassScreen(pass.eCity);
    }
    return pass.pScreen != nullptr;
}

// The first district the force manages (the sovereign's stands first); null when it manages none.
const CDistrict* pcTacsFirstDistrict(const CForce& force) {
    int32_t count = 0;
    CDistrict* const* districts = force.pGetManagingDistrictsArray(&count);
    for (int32_t i = 0; i < count; ++i) {
        if (districts[i] != nullptr) {
            return districts[i];
        }
    }
    return nullptr;
}

// The force at one position of the order takes its turn and what follows it. False when the walk
// stops (the game-end state, or no screen to go on with).
bool bRunTacsPosition(STacsPass& pass, int32_t position) {
    const SForceTurnSteps& step = *pass.pSteps;
    step.pfnChangeMainBGM();
    CForce* force = realm_lookup::pcValidForce(g_GameData.eGetForceOrder(static_cast<uint32_t>(position)));
    if (force == nullptr) {
        return true;
    }
    force->CalcCityCostData();
    const bool player = force->IsPlayers();
    const CDistrict* district = nullptr;
    if (player) {
        step.pfnTurnTacsPlayer(force, pass.pScreen, pass.nNewGame, pass.nLoadedGame);
        pass.nNewGame = 0;
        pass.nLoadedGame = 0;
        if (isTacsGameEnded()) {
            return false;
        }
    } else if (pass.nLoadedGame == 0) {
        district = pcTacsFirstDistrict(*force);
        if (district != nullptr) {
            quorfunc::GetHouseLevelSum(district->eGetNumber(), pass.anBefore);
        }
        step.pfnTurnTacsComp(force, pass.pScreen);
        if (isTacsGameEnded()) {
            return false;
        }
    }
    // A computer force before the player's on the first pass after a load acted before the save.
    if (pass.nLoadedGame != 0) {
        return true;
    }
    step.pfnDoHouseResultOpe(force);
    if (!player && district != nullptr) {
        quorfunc::GetHouseLevelSum(district->eGetNumber(), pass.anAfter);
        step.pfnCityTechGetLoseInformationForCmd(district->eGetNumber(), pass.anBefore, pass.anAfter, pass.pScreen, 0);
    }
    step.pfnDoBushouOperation(force, pass.pScreen);
    if (!bKeepTacsPassScreen(pass)) {
        return false;
    }
    pass.pScreen->SetUIVisible(1, 0, 0, 0, 0);
    step.pfnDoToubatsuButaiOperation(force, pass.pScreen);
    if (!bKeepTacsPassScreen(pass)) {
        return false;
    }
    const EForce number = force->eGetNumber();
    pass.pScreen->RedrawMap(number);
    if (isTacsGameEnded()) {
        return false;
    }
    pass.pScreen->SetUIVisible(1, 0, 0, 0, 0);
    step.pfnDoButaiOperation(force, pass.pScreen);
    if (!bKeepTacsPassScreen(pass)) {
        return false;
    }
    const int32_t watching = isZeroNinMode() ? 1 : 0;
    pass.pScreen->SetUIVisible(1, 0, watching, 0, watching);
    step.pfnUpdateBushouMeikanFlag(number);
    return !isTacsGameEnded();
}

}  // namespace

const SForceTurnSteps& GetGameForceTurnSteps() { return kGameForceTurnSteps; }

namespace turn_script {

void SetForceTurnSteps(const SForceTurnSteps* steps) { s_pForceTurnSteps = steps; }

}  // namespace turn_script

int32_t TacsTurnMain(int32_t newGame, int32_t loadedGame) {
    g_StandInJournal.Record("TacsTurnMain", newGame, loadedGame);
    turn_script::CallHook("TacsTurnMain");
    if (g_pStrategyAlgoManager == nullptr) {
        return 0;
    }
    const CForce* opening = pcTacsOpeningForce();
    if (opening == nullptr) {
        return 0;
    }
    STacsPass pass;
    pass.pSteps = s_pForceTurnSteps != nullptr ? s_pForceTurnSteps : &kGameForceTurnSteps;
    pass.eCity = quorfunc::eGetPersonShozokuCity(opening->eGetSovereign());
    pass.pScreen = pOpenTacsPassScreen(pass.eCity);
    if (pass.pScreen == nullptr) {
        return 0;
    }
    pass.nNewGame = newGame;
    pass.nLoadedGame = loadedGame;
    if (loadedGame != 0) {
        FadeIn();
    }
    DecideTacsZeroNinMode();
    if (newGame != 0) {
        RunTacsNewGameOpening(*pass.pScreen);
    }
    for (int32_t position = kTacsOrderPositions - 1; position >= 0; --position) {
        if (!bRunTacsPosition(pass, position)) {
            break;
        }
    }
    CTacDomainCity::UpdateHouseCondition();
    DeleteTacsScreen(pass.pScreen);
    return 1;
}
