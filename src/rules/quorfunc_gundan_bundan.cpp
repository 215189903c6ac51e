// Cut-off cities: which cities lie out of reach of their force's ruler, the soldiers a newly cut-off
// city loses, and the narrations of the changes.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace quorfunc {

namespace {

// Rebuilds the cut-off flags of the cities and applies what follows from each change.
// RecalcBundanFlags saves the old flags by city number, clears them and has each valid force
// update its own; CalcExsistBundan then compares the saved flags with the new ones, sorts the
// cities that differ and handles them in turn. The saved copy is the sole record of the earlier
// state, so it must be taken before the clearing.
static_assert(gundan_detail::kBundanCityNum == CCity::kCityNum);
// The share (percent) of its soldiers a city loses when it is cut off.
constexpr int32_t kParamBundanLoss = 492;
constexpr uint32_t kMsgNowCutOff = 5082;
constexpr uint32_t kMsgJoinedAgain = 5083;

// A null loss leaves the number argument unset, for the message that has none. It is a pointer so
// that a loss of 0, from a city without soldiers, can still be told.
void NarrateCity(uint32_t message, const CCity& city, const CPerson& ruler, const int32_t* loss) {
    CMsgArgs args(message);
    args.SetBase(0, &city);
    args.SetBase(0, &ruler);
    if (loss != nullptr) {
        args.SetNum(0, *loss);
    }
    Narration(CreateMessage(args), nullptr, 1, 0);
}

// The soldiers a city loses on being cut off: the parameter's share, at least one while it has any.
int32_t nCutOffLoss(const CCity& city) {
    const int64_t soldiers = city.nGetSoldier();
    if (soldiers <= 0) {
        return 0;
    }
    // Integer division rounds down, hence the lower limit of 1: at 10 percent, 250 soldiers lose
    // 25, while 5 give 50 / 100 = 0 and lose 1. The upper limit keeps a parameter above 100 from
    // taking more than the city has.
    const int64_t share = soldiers * nGetAdjustParam(static_cast<EAdjustParam>(kParamBundanLoss)) / 100;
    return static_cast<int32_t>(FuncMinMax<int64_t>(1, share, soldiers));
}

}  // namespace

namespace gundan_detail {

void RecalcBundanFlags(int32_t (&before)[kBundanCityNum]) {
    CalcAllCityDistanceData();
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        before[c] = city != nullptr ? city->nGetBundanFlag() : 0;
        if (city != nullptr) {
            // Cleared before the forces run, so a city that no valid force updates ends up as not
            // cut off.
            city->SetBundanFlag(0);
        }
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f)); force != nullptr) {
            force->UpdateBundanFlag();
        }
    }
}

}  // namespace gundan_detail

void CalcExsistBundan() {
    int32_t before[CCity::kCityNum];
    gundan_detail::RecalcBundanFlags(before);

    ECity changed[CCity::kCityNum];
    uint32_t count = 0;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        // Both sides are reduced to zero or non-zero, so a flag going from 1 to 2 is no change.
        if (city != nullptr && (city->nGetBundanFlag() != 0) != (before[c] != 0)) {
            changed[count++] = static_cast<ECity>(c);
        }
    }
    if (count == 0) {
        return;
    }
    const E_CITYSORT keys[2] = {CITYSORT_FORCE, CITYSORT_NUMBER};
    const int32_t ascending[2] = {1, 1};
    sort_func::bCitySort(changed, count, keys, ascending, 2, static_cast<ECity>(-1));

    for (uint32_t i = 0; i < count; ++i) {
        CCity* city = pcBound(cGetCityElement()->pcGetCity(changed[i]));
        const CForce* force = city != nullptr ? pcBound(cGetForceElement()->pcGetForce(city->eGetForce())) : nullptr;
        const CPerson* ruler = force != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(force->eGetSovereign())) : nullptr;
        // Without a ruler who is in a city there is nothing to be cut off from: the soldiers stay
        // and nothing is told.
        if (ruler == nullptr || ruler->eGetLocationCity() == -1) {
            continue;
        }
        if (city->nGetBundanFlag() != 0) {
            const int32_t loss = nCutOffLoss(*city);
            city->SetSoldier(FuncMax(0, city->nGetSoldier() - loss));
            // The loss above applies even when the game is not running; just the message waits on
            // that. A cut-off is told for any force, a rejoining for the player's alone.
            if (pGetGame()->isGameRunning()) {
                NarrateCity(kMsgNowCutOff, *city, *ruler, &loss);
            }
        } else if (pGetGame()->isGameRunning() && force->IsPlayers()) {
            NarrateCity(kMsgJoinedAgain, *city, *ruler, nullptr);
        }
    }
}

}  // namespace quorfunc
