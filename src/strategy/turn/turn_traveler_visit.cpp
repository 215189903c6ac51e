// The travellers' monthly step: the gates of the month, their moves to other cities, the choice of
// the visiting traveller and the player's answer to his offer.
#include "strategy/turn/turn_traveler_visit.h"

#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"

namespace traveler_visit_step {

// Travellers move and visit from this month count on, and not sooner than kPause months after the
// last service.
constexpr int32_t kFirstTurn = 12;
constexpr int32_t kPause = 3;
// The month lets them move below this draw of 0..99.
constexpr int32_t kMoveChance = 30;
// The chance in percent that a traveller in a city of the player's force visits it.
constexpr int32_t kParamVisitChance = 593;
constexpr int32_t kSpeaker = 1350;
constexpr uint32_t kMsgOffer = 10068;

// The forces that still have a ruler.
int32_t nCountForces() {
    int32_t n = 0;
    for (int32_t f = 0; f < static_cast<int32_t>(CForceElement::kCapacity); ++f) {
        const CForce* force = realm_lookup::pcBoundForce(static_cast<EForce>(f));
        if (force != nullptr && force->eGetSovereign() != -1) {
            ++n;
        }
    }
    return n;
}

// Whether the month lets the travellers move: month 12 on, the pause over and the draw.
bool IsTravelMonth() {
    const SGameBlock* block = g_GameData.pGetGameBlock();
    const int32_t turn = block->nGet<SGameBlock::kTurn>();
    if (turn < kFirstTurn || turn - block->nGet<SGameBlock::kTravelerTurn>() < kPause) {
        return false;
    }
    return quorfunc::RandI(99, nCountForces(), 0, 0, 0) < kMoveChance;
}

// Each traveller goes to one of the 39 cities other than his own, with equal chance.
void MoveTraveler(CPerson& traveller) {
    int32_t r = quorfunc::RandI(static_cast<int32_t>(CCity::kCityNum) - 2, traveller.eGetNumber(), 0, 0, 0);
    if (r >= traveller.eGetLocationCity()) {
        ++r;
    }
    traveller.SetLocationCity(static_cast<ECity>(r));
}

}  // namespace traveler_visit_step

CPerson* pGetTraveler(CPerson* const* travellers) {
    const CForce* user = quorfunc::pGetUserForce();
    if (travellers == nullptr || user == nullptr) {
        return nullptr;
    }
    const int32_t chance = nAdjustParam(traveler_visit_step::kParamVisitChance);
    CPerson* candidates[traveler_visit::kTravelerNum];
    int32_t n = 0;
    for (int32_t i = 0; i < traveler_visit::kTravelerNum; ++i) {
        const CCity* city = traveler_visit::pcGetTravelerCity(travellers[i]);
        if (city == nullptr || city->eGetForce() != user->eGetNumber()) {
            continue;
        }
        if (quorfunc::RandI(99, city->eGetForce(), 0, 0, 0) < chance) {
            candidates[n++] = travellers[i];
        }
    }
    if (n == 0) {
        return nullptr;
    }
    return candidates[quorfunc::RandI(n - 1, user->eGetNumber(), 0, 0, 0)];
}

void TurnTravelerVisit() {
    using namespace traveler_visit_step;
    CPerson* travellers[traveler_visit::kTravelerNum];
    for (int32_t i = 0; i < traveler_visit::kTravelerNum; ++i) {
        travellers[i] = realm_lookup::pcValidPerson(static_cast<EPerson>(traveler_visit::kTravelers[i]));
        if (travellers[i] == nullptr) {
            return;
        }
    }
    if (!IsTravelMonth()) {
        return;
    }
    for (CPerson* traveller : travellers) {
        MoveTraveler(*traveller);
    }

    CPerson* visitor = pGetTraveler(travellers);
    if (visitor == nullptr) {
        return;
    }
    const eTravelerEventType type = eGetTravelerEventType(visitor);
    if (!bTaravelerEventExecutable(type, visitor)) {
        return;
    }
    const CPerson* ruler = realm_lookup::pcValidPerson(quorfunc::eGetUserSovereign());
    const CCity* city = traveler_visit::pcGetTravelerCity(visitor);
    if (ruler == nullptr || city == nullptr) {
        return;
    }
    CMsgArgs args(kMsgOffer);
    args.SetBase(0, realm_lookup::pcValidPerson(static_cast<EPerson>(kSpeaker)));
    args.SetBase(1, ruler);
    args.SetBase(2, visitor);
    args.SetBase(0, city);
    if (!bYesNoNarration(CreateMessage(args), nullptr)) {
        return;
    }
    ExecuteTravelerEvent(type, visitor);
}
