// Withdrawing the district plans (conquest and transport targets) that lost their ground after cities
// changed hands or the diplomatic situation changed.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_houshin.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace quorfunc {

namespace {

constexpr EDistrictPlan kPlanNoConquest = static_cast<EDistrictPlan>(2);
constexpr ETransPlan kTransPlanNoTransport = static_cast<ETransPlan>(2);
constexpr ECity kNoCity = static_cast<ECity>(-1);
constexpr int32_t kReasonGroundLost = 3;  // the reason shown when the plan city is out of reach
constexpr int32_t kSeWithdrawn = 21;
constexpr uint32_t kMsgConquestWithdrawn = 5041;
constexpr uint32_t kMsgTransportWithdrawn = 5042;

template <class T>
bool IsListed(const T* list, int32_t count, T value) {
    for (int32_t i = 0; list != nullptr && i < count; ++i) {
        if (list[i] == value) {
            return true;
        }
    }
    return false;
}

using realm_lookup::pcBoundCity;

// Whether a neighbour of city p belongs to district d.
bool IsTouchingDistrict(const CCity& p, EDistrict d) {
    for (int32_t n = 0; n < CCity::kNearbyNum; ++n) {
        const CCity* near = pcBoundCity(p.eGetNearbyCity(static_cast<uint32_t>(n)));
        if (near != nullptr && near->eGetDistrict() == d) {
            return true;
        }
    }
    return false;
}

// Whether some city of district d other than t reaches t (a positive cost in t's movement-cost table).
bool IsReachingCity(const CCity& t, ECity tNumber, EDistrict d) {
    for (int32_t n = 0; n < CCity::kCityNum; ++n) {
        const CCity* city = pcBoundCity(static_cast<ECity>(n));
        if (n != tNumber && city != nullptr && city->eGetDistrict() == d && t.GetCityCostData().anCost[n] > 0) {
            return true;
        }
    }
    return false;
}

// The sound and, while the game runs, the narration of a withdrawn plan.
void Announce(const CDistrict& district, ECity c, uint32_t message, int32_t reason) {
    sndmgrPlaySE(static_cast<eSE_ID>(kSeWithdrawn), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    const CCity* city = pcBoundCity(c);
    if (city == nullptr || !pGetGame()->isGameRunning()) {
        return;
    }
    CMsgArgs args(message);
    args.SetBase(0, &district);
    args.SetBase(0, city);
    args.SetNum(0, reason);
    Narration(CreateMessage(args), nullptr, 1, 0);
}

}  // namespace

void InitializeGundanHoushin(const ECity* cities, int32_t cityCount, const EForce* forces, int32_t forceCount,
                             int32_t reason, int32_t silent) {
    for (int32_t n = 0; n < CDistrict::kDistrictNum; ++n) {
        const EDistrict d = static_cast<EDistrict>(n);
        CDistrict* district = pcBound(cGetDistrictElement()->pcGetDistrict(d));
        if (district == nullptr || district->eGetRuler() == -1) {
            continue;
        }
        if (realm_lookup::pcValidForce(district->eGetForce()) == nullptr) {
            continue;
        }
        if (forceCount > 0 && !IsListed(forces, forceCount, district->eGetForce())) {
            continue;
        }
        const bool tell = silent == 0 && district->IsPlayers();

        // The conquest plan: withdrawn for every district, the player's and the computer's alike.
        const ECity p = district->eGetPlanTarget();
        const CCity* pCityHandle = pcBoundCity(p);
        const bool pListed = IsListed(cities, cityCount, p);
        if (pListed || (pCityHandle != nullptr && !IsTouchingDistrict(*pCityHandle, d))) {
            const int32_t shown = !pListed && reason == 0 ? kReasonGroundLost : reason;
            if (tell) {
                Announce(*district, p, kMsgConquestWithdrawn, shown);
            }
            district->SetPlan(kPlanNoConquest);
            district->SetPlanTarget(kNoCity);
        }

        // The transport plan: only the player is told and loses it; the computer keeps its own.
        const ECity t = district->eGetTransTarget();
        if (t == kNoCity || !tell) {
            continue;
        }
        const CCity* tCityHandle = pcBoundCity(t);
        const bool tListed = IsListed(cities, cityCount, t);
        if (tListed || tCityHandle == nullptr || !IsReachingCity(*tCityHandle, t, d)) {
            const int32_t shown = !tListed && reason == 0 ? kReasonGroundLost : reason;
            Announce(*district, t, kMsgTransportWithdrawn, shown);
            district->SetTransPlan(kTransPlanNoTransport);
            district->SetTransTarget(kNoCity);
        }
    }
}

}  // namespace quorfunc
