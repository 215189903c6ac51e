// A computer force's turn on the force map: its city shown blinking, the realm checks, its plans and
// units, growth and bookkeeping, then the strategy AI's decisions.
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "shell/frame_pump.h"
#include "shell/zero_nin_mode.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/cmd_manager.h"
#include "strategy/turn/hisaku_effect.h"
#include "strategy/turn/tacs_fade.h"
#include "strategy/turn/tacs_screen.h"
#include "strategy/turn/turn_bonus.h"
#include "strategy/turn/turn_tacs.h"
#include "ui/framework/input_script.h"

namespace {

// How long the no-player mode shows a computer force's city before it acts.
constexpr uint32_t kCompWatchMs = 200;

// Frames for kCompWatchMs, sleeping a millisecond between the checks.
void WatchCompForce() {
    const uint32_t start = uiOSGetTimeMs32();
    while (uiOSGetTimeMs32() - start < kCompWatchMs) {
        DefaultRenderScene();
        OSSleepTicks(OSMillisecondsToTicks(1));
    }
}

}  // namespace

int32_t TurnTacsComp(const CForce* force, CTacMainBase* screen) {
    if (isTacsGameOverOrClear() || force == nullptr) {
        return 0;
    }
    const CPerson* sovereign = realm_lookup::pcValidPerson(force->eGetSovereign());
    if (sovereign == nullptr || !sovereign->IsGeneki()) {
        return 0;
    }
    const EForce f = force->eGetNumber();
    const ECity city = quorfunc::eGetPersonShozokuCity(sovereign->eGetNumber());
    uint32_t blink = 0;
    int32_t blinkA = 0;
    int32_t blinkB = 0;
    if (screen != nullptr) {
        screen->RedrawMap(f);
        screen->DrawForceInfo(f);
        blink = screen->BlinkCityStart(city, blinkA, blinkB);
    }
    SetTacsWatchScreen(screen, false);
    FadeIn();
    if (isZeroNinMode() && screen != nullptr) {
        // The watched force's turn has faded in, its seat city blinking from the next frame on.
        input_script::ReachPoint(input_script::kPointWatching);
        screen->SetActive(1);
        if (!isZeroNinUnseen()) {
            WatchCompForce();
        }
        screen->SetActive(0);
    }
    if (isTacsGameEnded()) {
        return 1;
    }
    TurnTacsCommon(force);
    ReflectHisakuEffect(force);
    g_CmdManager.MoveAction(f, screen);
    RecoveryHisakuPoint(force);
    // The plans' inspection takes the screen by reference; the force map stays the caller's.
    CTacMainBase* inspected = screen;
    SpecifyHisakuEffect(force, inspected);
    g_CmdManager.ForceAction(f, screen);
    if (screen != nullptr) {
        if (!isZeroNinMode()) {
            screen->SetUIVisible(1, 0, 0, 0, 0);
        }
        screen->UpdateUI();
    }
    HaizokuSeichou(force);
    MihaizokuHeisyaBonus(f);
    ExecuteGetKanshaku(force);
    if (CForce* counted = realm_lookup::pcBoundForce(f)) {
        counted->ReduceHisakuCounter();
    }
    UpdateActionUnit(force);
    ClearDoneFlag(force);
    quorfunc::UpdateBushouMeikanFlag(f);
    TurnTacsAlgo(force, screen);
    if (screen != nullptr) {
        screen->BlinkCityEnd(city, blink, blinkA, blinkB);
    }
    return 1;
}
