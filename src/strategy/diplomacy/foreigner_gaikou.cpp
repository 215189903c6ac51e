// The negotiation of a force's envoy with a foreign tribe: the player's scene around the choice, the
// computer's request checked against the rules, the tribe's deal, growth, return and the break-up
// of a withdrawn army.
#include "strategy/diplomacy/foreigner_gaikou.h"

#include <array>

#include "gamedata/action_unit.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/foreigner_util.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/diplomacy/foreigner_gaikou_bg.h"
#include "strategy/diplomacy/foreigner_gaikou_cmd_ctrl.h"
#include "strategy/diplomacy/gaikou_com.h"
#include "strategy/turn/foreigner_breakup.h"
#include "strategy/turn/foreigner_visit.h"
#include "strategy/turn/tacs_bgm.h"
#include "strategy/turn/turn_realm_report.h"

namespace foreigner_gaikou {

constexpr int32_t kVoiceEnvoy = 6;
constexpr int32_t kBgmForeignerGaikou = 13;
constexpr int32_t kBgmFade = 2000;
constexpr uint32_t kMsgSalutation = 11406;
constexpr uint32_t kMsgRequest = 11407;
constexpr uint32_t kMsgChiefAnswer = 11408;
constexpr uint32_t kMsgNoVisit = 11429;
constexpr uint32_t kMsgAccepted = 11430;
constexpr uint32_t kMsgRefused = 11431;
// These values are the visit's purposes as stored in the unit and in SForeignerGaikouData, so they
// must stay equal to the numbers listed there.
constexpr int32_t kPurposeRaid = 8;
constexpr int32_t kPurposeWithdraw = 9;
constexpr int32_t kPurposeHire = 10;
constexpr int32_t kPurposeFood = 11;
// Size of the buffer that receives the attackable cities. The callee gets only a pointer, so the
// buffer has to hold every city.
constexpr int32_t kCityNum = 40;

// Used below as an existence test: a result other than null shows that the chief is present and
// belongs to a valid district.
CForeignerDistrict* pcChiefDistrict(const CPerson* chief) {
    return chief != nullptr
               ? pcValid(cGetForeignerDistrictElement()->pcGetForeignerDistrict(chief->eGetForeignerDistrict()))
               : nullptr;
}

// Null for a null tribe, which pcChiefDistrict passes on. One test of the chief's district
// therefore covers tribe, chief and district, and the tribe may be used after it.
CPerson* pcChief(const CForeignerForce* tribe) {
    return tribe != nullptr ? realm_lookup::pcValidPerson(tribe->eGetSovereign()) : nullptr;
}

void Speak(const CPerson* speaker, uint32_t message, const CPerson* listener) {
    turn_realm::Speak(speaker, turn_realm::MakeSpeechArgs(message, speaker, listener));
}

// The raid asked of a tribe: it must be free to go and the city one it can attack for the force.
bool bCheckRaid(EForeignerForce tribe, const CForeignerForce* tribeForce, const CForeigner* record, EForce force,
                const SForeignerGaikouData& data, int32_t districtGold) {
    // The tribe must have no army out, not be on a mission and be open to attack requests, and the
    // price must be within the district's gold. Only then is the city list built.
    if (foreigner_util::IsExistForeignerGunzei(tribe) || record->IsMission() || !tribeForce->IsEnableAttackRequest() ||
        data.nGold > districtGold) {
        return false;
    }
    std::array<ECity, kCityNum> cities{};
    // The list depends on the asking force as well as the tribe. If it returned cities 4 and 17, a
    // request for 17 would pass and one for 5 would fail.
    const int32_t n = foreigner_util::nCalcAttackableCity(tribe, force, cities.data());
    for (int32_t i = 0; i < n && i < kCityNum; ++i) {
        if (cities[static_cast<uint32_t>(i)] == data.eCity) {
            return true;
        }
    }
    return false;
}

}  // namespace foreigner_gaikou

// Used for the computer's envoys; a player's request is filled in by the dialog instead. For a
// purpose outside the four services only purpose and city are written, and the price keeps its
// incoming value.
void SetForeignerGaikouData(CActionUnit* unit, EForeignerForce tribe, EPerson envoy, SForeignerGaikouData& data) {
    using namespace foreigner_gaikou;
    if (unit == nullptr) {
        return;
    }
    data.ePurpose = unit->eGetGaikouPurpose();
    data.eCity = unit->eGetSecondCity();
    switch (data.ePurpose) {
    case kPurposeRaid:
    case kPurposeWithdraw:
        // Raid and withdrawal have no second quantity, so null is passed and nSecond stays as it
        // was.
        data.nGold = foreigner_util::nCalcRequestGold(data.ePurpose, tribe, envoy, nullptr);
        break;
    case kPurposeHire:
    case kPurposeFood:
        data.nGold = foreigner_util::nCalcRequestGold(data.ePurpose, tribe, envoy, &data.nSecond);
        break;
    default:
        break;
    }
}

// Changes nothing, so it can be called before any deal is made. The envoy's own district is the
// one that must be able to pay, not the force as a whole.
bool bCheckForeignerGaikouData(EForeignerForce tribe, EPerson envoy, const SForeignerGaikouData& data) {
    using namespace foreigner_gaikou;
    const CPerson* person = realm_lookup::pcValidPerson(envoy);
    const CDistrict* district = person != nullptr ? realm_lookup::pcValidDistrict(person->eGetDistrict()) : nullptr;
    const CForeignerForce* tribeForce = pcValid(cGetForeignerForceElement()->pcGetForeignerForce(tribe));
    // The record is looked up only for a valid tribe, so a record that is not null also proves
    // tribeForce is usable in the raid check.
    const CForeigner* record = tribeForce != nullptr ? foreigner_util::pcGetForeigner(tribe) : nullptr;
    if (district == nullptr || record == nullptr) {
        return false;
    }
    // May be null when the tribe has no army, so each use below tests it first.
    const CForeignerGunzei* army = foreigner_util::pcGetForeignerGunzei(tribe);
    const EForce force = person->eGetForce();
    switch (data.ePurpose) {
    case kPurposeRaid:
        return bCheckRaid(tribe, tribeForce, record, force, data, district->nGetGold());
    case kPurposeWithdraw:
        // A withdrawal needs an army in use. It then goes on to the same location and gold tests
        // as hiring and food purchase.
        if (army == nullptr || !army->IsUsed()) {
            return false;
        }
        [[fallthrough]];
    case kPurposeHire:
    case kPurposeFood: {
        // Without an army out nothing stands in the envoy's lands.
        if (army != nullptr) {
            const CCity* city = realm_lookup::pcBoundCity(army->eGetCity());
            // The request fails while the tribe's army is at a city held by the envoy's own force.
            // An army at no known city does not block it.
            if (city != nullptr && city->eGetForce() == force) {
                return false;
            }
        }
        // A price equal to the gold passes: 800 asked of a district holding 800 is accepted.
        return data.nGold <= district->nGetGold();
    }
    // Other purposes pass without a gold test; ForeignerGaikouKoushou then runs no deal for them
    // and nAccepted keeps its value.
    default:
        return true;
    }
}

// Expects data to start as kForeignerGaikouDataEmpty, because the early returns leave fields
// untouched and the caller reads them afterwards.
void ForeignerGaikouKoushou(CActionUnit* unit, CForce* force, CForeignerForce* tribe, SForeignerGaikouData& data,
                            ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b, CTacMainBase* /*tac*/) {
    using namespace foreigner_gaikou;
    CPerson* envoy = unit != nullptr ? pcValid(unit->pGetPerson(0)) : nullptr;
    CPerson* chief = pcChief(tribe);
    // Both rulers, the envoy's district, the chief's district and the tribe's record must exist
    // before anything is asked or paid.
    if (envoy == nullptr || force == nullptr || realm_lookup::pcValidPerson(force->eGetSovereign()) == nullptr ||
        realm_lookup::pcValidDistrict(envoy->eGetDistrict()) == nullptr || pcChiefDistrict(chief) == nullptr ||
        foreigner_util::pcGetForeigner(tribe->eGetNumber()) == nullptr) {
        return;
    }
    const EForeignerForce ff = tribe->eGetNumber();
    const EPerson envoyNumber = envoy->eGetNumber();
    if (force->IsPlayers()) {
        CStrategyForeignerGaikouKousyouCmdCtrl::DoCommand(tribe, envoy, data, a, b);
        // The player left without choosing a service, so there is no deal to run.
        if (data.ePurpose == kNoIndex) {
            return;
        }
    } else {
        SetForeignerGaikouData(unit, ff, envoyNumber, data);
        if (!bCheckForeignerGaikouData(ff, envoyNumber, data)) {
            // Marks a computer request that failed its check; nAccepted is left alone, so from an
            // empty request the visit counts as not accepted.
            data.nNoVisit = 1;
            return;
        }
    }
    // By now data is complete for both player and computer, so the deals are shared. Only hiring
    // and food purchase pass on nSecond, and only the raid passes a city.
    switch (data.ePurpose) {
    case kPurposeRaid:
        data.nAccepted =
            ForeignerVisitProcess_Visit_Attack(ff, envoyNumber, data.nGold, static_cast<ECity>(data.eCity), 1);
        break;
    case kPurposeWithdraw:
        data.nAccepted = ForeignerVisitProcess_Visit_Withdraw(ff, envoyNumber, data.nGold);
        break;
    case kPurposeHire:
        data.nAccepted = ForeignerVisitProcess_Visit_Enlistment(ff, envoyNumber, data.nGold, data.nSecond);
        break;
    case kPurposeFood:
        data.nAccepted = ForeignerVisitProcess_Visit_Sale(ff, envoyNumber, data.nGold, data.nSecond);
        break;
    default:
        break;
    }
}

// Runs the visit in a fixed order: opening scene, negotiation, closing scene, growth, the unit's
// return and last the break-up of a withdrawn army. The scene parts are played for the player's
// force alone.
void BeginForeignerGaikouKoushou(CActionUnit* unit, CForce* force, CForeignerForce* tribe, ovra::IMemoryAllocator* a,
                                 ovra::IMemoryAllocator* b, CTacMainBase* tac) {
    using namespace foreigner_gaikou;
    CPerson* envoy = unit != nullptr ? pcValid(unit->pGetPerson(0)) : nullptr;
    CPerson* chief = pcChief(tribe);
    if (envoy == nullptr || force == nullptr || realm_lookup::pcValidPerson(force->eGetSovereign()) == nullptr ||
        pcChiefDistrict(chief) == nullptr) {
        return;
    }
    // Looked up before the deal and the unit's return, and used again only at the end, where null
    // means there is no army to break up.
    CForeignerGunzei* army = foreigner_util::pcGetForeignerGunzei(tribe->eGetNumber());
    CForeignerGaikouBg bg;
    // Read once, so the opening and closing parts agree and the background and music started here
    // are also ended.
    const bool players = force->IsPlayers();
    if (players) {
        sndmgrPlaySenryakuVoice(envoy, nullptr, static_cast<E_SENRYAKU_VOICE>(kVoiceEnvoy));
        Speak(envoy, kMsgSalutation, chief);
        bg.PutOnBG(a);
        sndmgrChangeBGM(static_cast<eBGM_ID>(kBgmForeignerGaikou), true, kBgmFade);
        Speak(envoy, kMsgRequest, chief);
        Speak(chief, kMsgChiefAnswer, envoy);
    } else if (unit->eGetGaikouPurpose() == kNoIndex) {
        unit->pExecuteReturnProcess();
        return;
    }
    SForeignerGaikouData data = kForeignerGaikouDataEmpty;
    ForeignerGaikouKoushou(unit, force, tribe, data, a, b, tac);
    if (players) {
        const uint32_t closing = data.nNoVisit != 0 ? kMsgNoVisit : data.nAccepted != 0 ? kMsgAccepted : kMsgRefused;
        Speak(envoy, closing, chief);
        bg.PutOffBG();
        ChangeMainBGM();
    }
    // Runs after refused and broken-off visits too, with the outcome passed along.
    DoGaikouGrowUp(envoy, force, data.nAccepted);
    unit->pExecuteReturnProcess();
    if (army != nullptr && data.ePurpose == kPurposeWithdraw && data.nAccepted != 0) {
        // The number is read before the break-up starts and serves both calls; the notice comes
        // first, while the army has not yet been broken up.
        const EForeignerGunzei number = army->eGetNumber();
        ForeignerBreakupProcess_Notice(number, 0);
        ForeignerBreakupProcess(number, tac);
    }
}
