// A foreign army's moves, its monthly break-up roll and replenishment, and the break-up that ends it
// with its announcement.
#include "strategy/turn/foreigner_breakup.h"

#include <algorithm>
#include <array>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/record_table.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/foreigner_mission.h"
#include "strategy/turn/foreigner_report.h"
#include "strategy/turn/foreigner_turn.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

constexpr int32_t kBreakupArmies = 6;
constexpr int32_t kBreakupCityNum = 40;
constexpr int32_t kBreakupNearbyNum = 6;
constexpr int32_t kBreakupSecurityPerfect = 1000;
constexpr int32_t kBreakupDraw = 99;
// First and last number are both inclusive, which makes 60 generic officers, 1350 to 1409.
constexpr int32_t kBreakupGenericFirst = 1350;
constexpr int32_t kBreakupGenericLast = 1409;
constexpr int32_t kBreakupForeignCityLocation = 64;
constexpr int32_t kBreakupCounterMax = 15;
constexpr int32_t kRecoverPercent = 60;
constexpr int32_t kRecoverReserveMax = 800'000;
constexpr int32_t kRecoverUnitMax = 30'000;
constexpr int32_t kButaiCaptured = 2;
constexpr int32_t kButaiKilled = 3;
constexpr int32_t kParamRecoverChance = 660;
constexpr int32_t kParamHoldBack = 1022;

constexpr int32_t kMsgMove = 11326;
constexpr int32_t kMsgRecoverSpeech = 11352;
constexpr int32_t kMsgRecoverNarration = 11353;
constexpr int32_t kMsgClientAfterBattle = 11350;
constexpr int32_t kMsgClient = 11349;
constexpr int32_t kMsgUserAfterBattle = 11348;
constexpr int32_t kMsgUser = 11347;
constexpr int32_t kMsgBreakup = 11351;
constexpr int32_t kMsgMarchEnds = 11436;
constexpr int32_t kSeBreakupElsewhere = 21;
constexpr int32_t kSeBreakupConcerned = 22;
constexpr int32_t kSeBreakupOwnCity = 24;

// Gives null for an unused slot as well as for a missing record, so callers need one null test to
// know that the army is really in the field.
CForeignerGunzei* pcUsedArmy(EForeignerGunzei army) {
    CForeignerGunzei* record = pcBound(cGetForeignerGunzeiElement()->pcGetForeignerGunzei(army));
    return record != nullptr && record->IsUsed() ? record : nullptr;
}
CCity* pcBreakupCity(int32_t city) { return pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(city))); }
CPerson* pcBreakupPerson(int32_t p) { return pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p))); }
CButai* pcBreakupUnit(int32_t u) { return pcBound(cGetButaiElement()->pcGetButai(static_cast<EButai>(u))); }
// A sovereign or a dead officer is not generic here even when his number lies in the range.
// ForeignerBreakupProcess has to allow for the dead ones separately.
bool IsBreakupGeneric(const CPerson& person) {
    const int32_t n = person.eGetNumber();
    return n >= kBreakupGenericFirst && n <= kBreakupGenericLast && !person.IsSovereign() && !person.IsShibou();
}
bool IsOutOfField(const CButai& unit) {
    return unit.nGetStatus() == kButaiCaptured || unit.nGetStatus() == kButaiKilled;
}
bool IsPlayersForceNumber(int32_t force) {
    const CForce* user = quorfunc::pGetUserForce();
    return user != nullptr && user->eGetNumber() == force;
}
// The realm's armies in use whose destination is city, by number.
template <class TVisit>
void ForEachMarchOn(int32_t city, TVisit visit) {
    // Walks by number and fetches each record afresh, so the visitor may end the march it is given
    // without disturbing the loop.
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        CGunzei* march = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        if (march != nullptr && march->IsUsed() && march->eGetTargetCity() == city) {
            visit(*march);
        }
    }
}
int32_t nPercentOf(int32_t v, int32_t percent, int32_t most) {
    // The product is formed in 64 bits, and the clamp comes before the narrowing. Fractions are
    // dropped: 60 % of 4,999 is 2,999. With a limit of 30,000, 60 % of 60,000 gives 30,000 and not
    // 36,000.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} * percent / 100, 0, most));
}

}  // namespace

void ForeignerMove() {
    // Armies move one after another in slot order, so an army's test for an occupied city runs
    // after those in lower slots have moved.
    for (int32_t g = 0; g < kBreakupArmies; ++g) {
        if (pcUsedArmy(static_cast<EForeignerGunzei>(g)) != nullptr) {
            ForeignerActionProcess_Move(static_cast<EForeignerGunzei>(g));
        }
    }
}

void ForeignerActionProcess_Move(EForeignerGunzei army) {
    CForeignerGunzei* record = pcUsedArmy(army);
    const CForeignerForce* force = foreigner_util::pcGetForeignerForce(army);
    if (record == nullptr || force == nullptr || foreigner_util::pcGetForeigner(army) == nullptr ||
        pcBreakupCity(record->eGetCity()) == nullptr) {
        return;
    }
    // Kept because the city field is overwritten below, while the map needs both ends of the move.
    const ECity from = record->eGetCity();
    ECity to = from;
    const ECity destination = record->eGetTargetCity();
    // A set destination is reached in one step, without a test for neighbourhood or security. If
    // another army holds it, the army waits where it is; it does not fall back on choosing a
    // neighbour, which happens only without a valid destination.
    if (static_cast<uint32_t>(destination) < kBreakupCityNum) {
        if (!foreigner_util::IsExistForeignerGunzei(destination, force->eGetNumber())) {
            to = destination;
        }
    } else if (const ECity chosen = ForeignerActionProcess_Move_ChoiceCity(army); chosen != kNoIndex) {
        to = chosen;
    }
    CCity* place = pcBreakupCity(to);
    // Staying put ends here, so a blocked army or one without a suitable neighbour causes no
    // sound, message or animation.
    if (to == from || place == nullptr) {
        return;
    }
    record->pGetRecord()->Set<SForeignerGunzeiSaveData::kCity>(to);
    turn_realm::PlaySE(place->IsPlayers() ? kSeBreakupOwnCity : kSeBreakupElsewhere);
    CMsgArgs narration(kMsgMove);
    narration.SetBase(0, place);
    narration.SetBase(0, record);
    turn_realm::Narrate(narration);
    if (CForceMap* map = pGetForceMap(); map != nullptr) {
        map->DoForeignerMove(force->eGetNumber(), from, to);
    }
    foreigner_report::PointOutCity(to);
}

ECity ForeignerActionProcess_Move_ChoiceCity(EForeignerGunzei army) {
    const CForeignerGunzei* record = pcUsedArmy(army);
    const CForeignerForce* force = foreigner_util::pcGetForeignerForce(army);
    const CForeigner* tribe = foreigner_util::pcGetForeigner(army);
    const CCity* here = record != nullptr ? pcBreakupCity(record->eGetCity()) : nullptr;
    if (force == nullptr || tribe == nullptr || here == nullptr) {
        return static_cast<ECity>(kNoIndex);
    }
    // Two lists of the lowest security seen: all suitable neighbours, and those held by a force.
    struct SLowest {
        std::array<ECity, kBreakupNearbyNum> aeCity{};
        int32_t nCount = 0;
        // Starting at 1000 means that the first city below perfect security replaces it and opens
        // the list.
        int32_t nSecurity = kBreakupSecurityPerfect;
        void Offer(ECity c, int32_t security) {
            // A lower value restarts the list and an equal one joins it. Offers of 700, 400, 400
            // and 500 leave the two cities at 400. The count test keeps the list within its six
            // places.
            if (security < nSecurity) {
                nSecurity = security;
                nCount = 0;
            }
            if (security == nSecurity && nCount < kBreakupNearbyNum) {
                aeCity[static_cast<uint32_t>(nCount++)] = c;
            }
        }
    };
    SLowest all;
    SLowest owned;
    for (uint32_t n = 0; n < kBreakupNearbyNum; ++n) {
        const ECity c = here->eGetNearbyCity(n);
        const CCity* near = pcBreakupCity(c);
        if (near == nullptr || foreigner_util::IsExistForeignerGunzei(c, force->eGetNumber()) || !tribe->IsCity(c) ||
            near->nGetSecurity() == kBreakupSecurityPerfect) {
            continue;
        }
        all.Offer(c, near->nGetSecurity());
        // Cities held by a force enter both lists, so the second list is a subset of the first
        // with a lowest value of its own.
        if (pcValid(cGetForceElement()->pcGetForce(near->eGetForce())) != nullptr) {
            owned.Offer(c, near->nGetSecurity());
        }
    }
    // Ownership goes before security: a held city at 600 is preferred to an ownerless one at 200.
    // The full list matters only if no suitable neighbour is held.
    const SLowest& pick = owned.nCount > 0 ? owned : all;
    if (pick.nCount == 0) {
        return static_cast<ECity>(kNoIndex);
    }
    const int32_t i = quorfunc::RandI(pick.nCount - 1, army, here->eGetNumber(), pick.nSecurity, 0);
    return pick.aeCity[static_cast<uint32_t>(std::clamp(i, 0, pick.nCount - 1))];
}

void ForeignerActionProcess_Breakup(EForeignerGunzei army) {
    const CForeignerGunzei* record = pcUsedArmy(army);
    const CForeigner* tribe = foreigner_util::pcGetForeigner(army);
    if (record == nullptr || tribe == nullptr || pcBreakupCity(record->eGetCity()) == nullptr) {
        return;
    }
    // The rate comes from the tribe's counter, not from the army, and wins when it exceeds the
    // draw. The 0 given to the notice selects the wording for an end without a battle.
    const int32_t rate = foreigner_util::nCalcForeignerGunzeiBreakupRate(tribe->nGetCounter());
    if (rate > quorfunc::RandI(kBreakupDraw, army, record->eGetCity(), 0, 0)) {
        ForeignerBreakupProcess_Notice(army, 0);
        ForeignerBreakupProcess(army, pGetForceMap());
    }
}

void ForeignerActionProcess_RecoverSoldier(EForeignerGunzei army) {
    CForeignerGunzei* record = pcUsedArmy(army);
    const CForeignerForce* force = foreigner_util::pcGetForeignerForce(army);
    CPerson* leader = force != nullptr ? pcBreakupPerson(force->eGetSovereign()) : nullptr;
    if (record == nullptr || foreigner_util::pcGetForeigner(army) == nullptr || leader == nullptr) {
        return;
    }
    // A unit without a valid commander is never weak. The half is rounded down: for a formation of
    // 5,001 the limit is 2,500, so 2,500 men count as weak and 2,501 do not.
    auto weakUnit = [](const CButai* unit) {
        return unit != nullptr && pcBreakupPerson(unit->eGetCommander()) != nullptr &&
               unit->nGetHeiryoku() <= unit->nGetFormationSoldier() / 2;
    };
    bool needed = false;
    for (uint32_t i = 0; i < CForeignerGunzei::kButaiSlots; ++i) {
        needed = needed || weakUnit(pcBreakupUnit(record->eGetButai(i)));
    }
    // Unlike the units' test this one is strict: with an initial reserve of 10,000, 4,999 is low
    // but 5,000 is not.
    const int32_t initial = record->pGetRecord()->nGet<SForeignerGunzeiSaveData::kInitialYobihei>();
    const bool reserveLow = record->nGetYobihei() < initial / 2;
    if (!needed && !reserveLow) {
        return;
    }
    // The chance is rolled once for the whole army, and only after a need has been found, so an
    // army in good order never draws.
    if (nAdjustParam(kParamRecoverChance) <= quorfunc::RandI(kBreakupDraw, army, 0, 0, 0)) {
        return;
    }
    if (reserveLow) {
        // The reserve is set to 60 % of its initial size, not raised by that much: 3,000 left of
        // 10,000 become 6,000.
        record->SetYobihei(nPercentOf(initial, kRecoverPercent, kRecoverReserveMax));
    }
    int64_t soldiers = record->nGetYobihei();
    for (uint32_t i = 0; i < CForeignerGunzei::kButaiSlots; ++i) {
        CButai* unit = pcBreakupUnit(record->eGetButai(i));
        if (unit == nullptr) {
            continue;
        }
        if (weakUnit(unit)) {
            // The men are new and are not taken from the reserve. A unit of 4,000 in a formation
            // of 10,000 goes to 6,000, while one at 5,500 is left alone.
            unit->SetHeiryoku(nPercentOf(unit->nGetFormationSoldier(), kRecoverPercent, kRecoverUnitMax));
        }
        // Added after the refill, and for every unit present, weak or not, so the total matches
        // the army's new strength.
        soldiers += unit->nGetHeiryoku();
    }
    // The recorded departure strength is brought up to the new total of reserve and units. The
    // limit of 800,000 is applied before the cast, which keeps the 64-bit sum within range.
    record->SetDepartureSoldier(static_cast<int32_t>(std::min<int64_t>(soldiers, kRecoverReserveMax)));

    CMsgArgs speech(kMsgRecoverSpeech);
    speech.SetBase(0, leader);
    turn_realm::Speak(leader, speech);
    turn_realm::PlaySE(kSeBreakupElsewhere);
    CMsgArgs narration(kMsgRecoverNarration);
    narration.SetBase(0, record);
    turn_realm::Narrate(narration);
    foreigner_report::PointOutCity(record->eGetCity());
}

void ForeignerBreakupProcess(EForeignerGunzei army, CTacMainBase* screen) {
    CForeignerGunzei* record = pcUsedArmy(army);
    CForeignerForce* force = foreigner_util::pcGetForeignerForce(army);
    CForeigner* tribe = foreigner_util::pcGetForeigner(army);
    CForeignerDistrict* treasury =
        record != nullptr ? pcBound(cGetForeignerDistrictElement()->pcGetForeignerDistrict(record->eGetForeignerDistrict()))
                          : nullptr;
    // All four records are required before anything is changed, so a missing one leaves the army
    // whole instead of half broken up.
    if (record == nullptr || force == nullptr || tribe == nullptr || treasury == nullptr) {
        return;
    }
    // Copied now because marches, local officers and the final clearing of the record all follow,
    // and the officers need the city's number.
    const ECity city = record->eGetCity();
    ForEachMarchOn(city, [](CGunzei& march) {
        const EGunzei number = march.eGetNumber();
        quorfunc::GunzeiEnterCity(&number, 1, 0, static_cast<ECity>(kNoIndex));
    });
    // Generic commanders die; the others leave: local officers free in the city, the rest home.
    for (uint32_t i = 0; i < CForeignerGunzei::kButaiSlots; ++i) {
        const CButai* unit = pcBreakupUnit(record->eGetButai(i));
        const CPerson* officer = unit != nullptr ? pcBreakupPerson(unit->eGetCommander()) : nullptr;
        // Generic commanders are killed in a pass of their own, before any other officer is moved.
        if (officer != nullptr && IsBreakupGeneric(*officer)) {
            quorfunc::KillPerson(officer->eGetNumber(), static_cast<EPerson>(kNoIndex), 0, 0);
        }
    }
    for (uint32_t i = 0; i < CForeignerGunzei::kButaiSlots; ++i) {
        const CButai* unit = pcBreakupUnit(record->eGetButai(i));
        const CPerson* officer = unit != nullptr ? pcBreakupPerson(unit->eGetCommander()) : nullptr;
        // Captured and killed commanders keep their state. The last condition catches dead
        // generics, whom IsBreakupGeneric no longer reports; without it they would be moved like
        // living officers. A living sovereign with a generic number does pass and is handled
        // below.
        if (officer == nullptr || IsOutOfField(*unit) || IsBreakupGeneric(*officer) ||
            (officer->IsShibou() && officer->eGetNumber() >= kBreakupGenericFirst &&
             officer->eGetNumber() <= kBreakupGenericLast)) {
            continue;
        }
        const EPerson p = officer->eGetNumber();
        // This needs the tribe's list of local persons, which is why the list is cleared only
        // after the loop.
        if (tribe->IsIncludeLocalPerson(p)) {
            quorfunc::ChangeBushouDistrict(p, static_cast<EDistrict>(kNoIndex), static_cast<ELocation>(city),
                                           static_cast<EMibun>(kMibunZaiya), 1, 0, 0,
                                           static_cast<EForeignerDistrict>(kNoIndex));
        } else {
            // Foreign city 2 becomes location 66, the reverse of the subtraction in
            // TurnForeignerBushouToujou.
            quorfunc::ChangeMibun(p, static_cast<EMibun>(kMibunGeneki),
                                  static_cast<ELocation>(kBreakupForeignCityLocation + tribe->eGetForeignerCity()), 1);
        }
    }
    tribe->ClearLocalPerson();
    // Comes after both officer passes, since they read the unit slots from this record. The
    // treasury was looked up through it at the start for the same reason.
    record->ClearForeignerGunzei();
    treasury->SetGold(0);
    treasury->SetFood(0);
    foreigner_mission::Clear(*force, *tribe);
    // The clamp holds the counter between 0 and 15, so a parameter of 20 gives 15.
    // DecForeignerCounter then counts it down, and the tribe cannot appear at random before it
    // reaches 0.
    tribe->SetCounter(std::clamp(nAdjustParam(kParamHoldBack), 0, kBreakupCounterMax));
    if (screen != nullptr) {
        screen->Update();
    }
}

void ForeignerBreakupProcess_Notice(EForeignerGunzei army, int32_t afterBattle) {
    CForeignerGunzei* record = pcUsedArmy(army);
    const CForeignerForce* force = foreigner_util::pcGetForeignerForce(army);
    CCity* city = record != nullptr ? pcBreakupCity(record->eGetCity()) : nullptr;
    // A missing army needs no test of its own, because the city is then null too.
    if (force == nullptr || city == nullptr) {
        return;
    }
    CPerson* leader = pcBreakupPerson(record->eGetLeader());
    // The leader's number serves both as a person and as a unit number, so the same value finds
    // his unit.
    const CButai* own = pcBreakupUnit(record->eGetLeader());
    // A captured or killed leader says nothing, but the sound and the narration below still
    // follow.
    if (leader != nullptr && own != nullptr && !IsOutOfField(*own)) {
        const CForce* client = pcValid(cGetForceElement()->pcGetForce(force->eGetMissionClient()));
        // A player who is the client gets the client's speech even when the army stands in one of
        // the player's own districts; the second branch is for a city in those districts without
        // such a contract.
        if (client != nullptr && IsPlayersForceNumber(client->eGetNumber())) {
            CMsgArgs speech(afterBattle != 0 ? kMsgClientAfterBattle : kMsgClient);
            speech.SetBase(0, leader);
            speech.SetBase(1, pcBreakupPerson(client->eGetSovereign()));
            turn_realm::Speak(leader, speech);
        } else if (city->IsUserDistricts()) {
            CMsgArgs speech(afterBattle != 0 ? kMsgUserAfterBattle : kMsgUser);
            speech.SetBase(0, leader);
            turn_realm::Speak(leader, speech);
        }
    }
    turn_realm::PlaySE(city->IsPlayers() ? kSeBreakupConcerned : kSeBreakupElsewhere);
    CMsgArgs narration(kMsgBreakup);
    narration.SetBase(0, record);
    turn_realm::Narrate(narration);
    if (city->IsPlayers()) {
        // Only announces the marches that lose their goal; ForeignerBreakupProcess ends them
        // afterwards. That is another reason to show this notice first, while they still have the
        // city as their destination.
        ForEachMarchOn(city->eGetNumber(), [&](CGunzei& march) {
            turn_realm::PlaySE(kSeBreakupElsewhere);
            CMsgArgs told(kMsgMarchEnds);
            told.SetBase(0, city);
            told.SetBase(0, &march);
            told.SetBase(0, record);
            turn_realm::Narrate(told);
        });
    }
}
