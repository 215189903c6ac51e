// Research: making the unit, the level check, the countdown shown on the facilities, the end's
// announcement, the level rise, the faith of the first force to reach a level and a researcher's
// growth.
#include "strategy/turn/cmd_action_kenkyuu.h"

#include <algorithm>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_growth.h"
#include "rules/quorfunc_produce.h"
#include "sound/sound_manager.h"
#include "strategy/turn/cmd_unit_fill.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/still_mes.h"
#include "ui/dialogs/hanyou_still.h"

namespace {

constexpr int32_t kKenkyuuLevelMax = 5;
constexpr EHouse kKenkyuuNoHouse = static_cast<EHouse>(kNoIndex);

// What the facilities show: still under way, done.
constexpr EResultKind kKenkyuuResultUnderWay = static_cast<EResultKind>(3);
constexpr EResultKind kKenkyuuResultDone = static_cast<EResultKind>(4);

// The announcements: the player's own research, another force's, the level already at its maximum.
constexpr uint32_t kMsgKenkyuuAtMax = 10128;
constexpr uint32_t kMsgKenkyuuDone = 10129;
constexpr uint32_t kMsgKenkyuuOther = 10130;
constexpr int32_t kKenkyuuSeDone = 129;
constexpr int32_t kKenkyuuSeOther = 21;
constexpr int32_t kKenkyuuSeFade = 200;
// The still of a technology of troops (a troop kind, or technology 9), and of any other.
constexpr int32_t kKenkyuuStillTroops = 7;
constexpr int32_t kKenkyuuStillOther = 8;
constexpr int32_t kKenkyuuTroopsTechnology = 9;
constexpr EPerson kKenkyuuNoAdviser = static_cast<EPerson>(1350);

// The first force to reach a level: faith per level, never for technologies of kind 4.
constexpr int32_t kParamKenkyuuFaith = 610;
constexpr int32_t kKenkyuuKindNoBonus = 4;
constexpr int32_t kKenkyuuBonusSe = 23;
constexpr int32_t kKenkyuuBonusStillKind = 0;
constexpr int32_t kKenkyuuBonusStill = 49;
constexpr uint32_t kMsgKenkyuuBonus = 10131;

// A researcher's growth: the chance at level 1 and per further level, what made him grow.
constexpr int32_t kParamKenkyuuGrowBase = 475;
constexpr int32_t kParamKenkyuuGrowPerLevel = 476;
constexpr EGrowUpTrigger kKenkyuuGrowTrigger = static_cast<EGrowUpTrigger>(3);
constexpr ESkill kKenkyuuNoSkill = static_cast<ESkill>(-1);

// The record the research stands on; null pointers for what is missing.
struct SKenkyuuPlace {
    CCity* pCity;
    CDistrict* pDistrict;
    CForce* pForce;
    CTechnology* pTechnology;
};

SKenkyuuPlace KenkyuuPlaceOf(const CActionUnit& unit) {
    SKenkyuuPlace place{};
    place.pCity = pcBound(cGetCityElement()->pcGetCity(unit.eGetCity()));
    place.pDistrict = pcValid(cGetDistrictElement()->pcGetDistrict(unit.eGetDistrict()));
    place.pForce =
        place.pCity != nullptr ? pcValid(cGetForceElement()->pcGetForce(place.pCity->eGetForce())) : nullptr;
    place.pTechnology = pcBound(cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(unit.nGetTarget())));
    return place;
}

const CPerson* pcKenkyuuPerson(EPerson p) { return pcBound(cGetPersonElement()->pcGetPerson(p)); }

// The end told to the player: his own research with the still and its leader's words, another
// force's through his adviser; nothing in the no-player mode.
void AnnounceKenkyuu(const CActionUnit& unit, const SKenkyuuPlace& place, const CForce* user) {
    const CTechnology& technology = *place.pTechnology;
    if (place.pDistrict->IsPlayers()) {
        EPerson officers[CActionUnit::kPersonSlots];
        int32_t n = 0;
        for (uint32_t slot = 0; slot < CActionUnit::kPersonSlots; ++slot) {
            if (const CPerson* person = unit.pGetPerson(slot); person != nullptr) {
                officers[n++] = person->eGetNumber();
            }
        }
        const CPerson* leader = pcKenkyuuPerson(quorfunc::eGetKenkyuuLeader(officers, n));
        const int32_t volume = sndmgrGetVolumeBGM();
        sndmgrSetVolumeBGM(0);
        const int32_t slot =
            sndmgrPlaySE(static_cast<eSE_ID>(kKenkyuuSeDone), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        CHanyouStill still;
        const bool troops = technology.eGetHeika() != kNoIndex || unit.nGetTarget() == kKenkyuuTroopsTechnology;
        still.Open(troops ? kKenkyuuStillTroops : kKenkyuuStillOther);
        CMsgArgs args(kMsgKenkyuuDone);
        args.SetBase(0, leader);
        args.SetBase(1, pcKenkyuuPerson(place.pForce->eGetSovereign()));
        args.SetBase(0, &technology);
        PersonMes(leader, CreateMessage(args), 1, 0);
        sndmgrStopSE(slot, kKenkyuuSeFade);
        sndmgrSetVolumeBGM(volume);
        return;
    }
    if (user == nullptr) {
        return;
    }
    int32_t districtNum = 0;
    CDistrict* const* districts = user->pGetManagingDistrictsArray(&districtNum);
    const EPerson adviser =
        districtNum > 0 && districts[0] != nullptr ? quorfunc::eGetAdviserPerson(districts[0]) : kKenkyuuNoAdviser;
    const CPerson* speaker = pcKenkyuuPerson(adviser);
    const int32_t slot =
        sndmgrPlaySE(static_cast<eSE_ID>(kKenkyuuSeOther), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    CMsgArgs args(kMsgKenkyuuOther);
    args.SetBase(0, speaker);
    args.SetBase(1, pcKenkyuuPerson(user->eGetSovereign()));
    args.SetBase(0, place.pForce);
    args.SetBase(0, &technology);
    PersonMes(speaker, CreateMessage(args), 1, 0);
    sndmgrStopSE(slot, kKenkyuuSeFade);
}

// The faith of the first force to reach level: only when another valid force exists and every
// other one is below it, and no force has reached it before; the technology's record of the highest
// level reached then follows.
void GrantKenkyuuSakigake(CForce& force, CTechnology& technology, ETechnology number, int32_t level,
                          const CForce* user) {
    bool bonus = technology.nGetKind() != kKenkyuuKindNoBonus;
    bool otherSeen = false;
    for (int32_t f = 0; bonus && f < CForce::kForceNum; ++f) {
        const CForce* other = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
        if (other == nullptr || other == &force) {
            continue;
        }
        otherSeen = true;
        if (other->nGetTechnologyLevelBase(number) >= level) {
            bonus = false;
        }
    }
    if (bonus && otherSeen && technology.nGetMaxLevel() < level) {
        const int32_t before = force.nGetFaith();
        force.SetFaith(std::clamp(before + nAdjustParam(kParamKenkyuuFaith) * level, 0, CForce::kFaithMax));
        if (force.nGetFaith() > before && user != nullptr) {
            sndmgrPlaySE(static_cast<eSE_ID>(kKenkyuuBonusSe), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
            CMsgArgs args(kMsgKenkyuuBonus);
            args.SetBase(0, pcKenkyuuPerson(force.eGetSovereign()));
            args.SetBase(0, &technology);
            args.SetNum(0, level);
            StillMes(kKenkyuuBonusStillKind, kKenkyuuBonusStill, CreateMessage(args), 1, 0);
        }
    }
    if (technology.nGetMaxLevel() < level) {
        technology.pGetRecord()->SetMinMax<STechnologySaveData::kMaxLevel, 0, kKenkyuuLevelMax>(level);
    }
}

// One of the researchers who can still grow in the technology's first ability, each a candidate by
// the chance of the new level, may grow by one point.
void GrowKenkyuuResearcher(const CActionUnit& unit, const CTechnology& technology, ETechnology number, int32_t level,
                           bool announce) {
    const EParamPerson ability = technology.eGetParam(0);
    const int32_t chance = nAdjustParam(kParamKenkyuuGrowBase) + nAdjustParam(kParamKenkyuuGrowPerLevel) * (level - 1);
    EPerson candidates[CActionUnit::kPersonSlots];
    int32_t n = 0;
    for (uint32_t slot = 0; slot < CActionUnit::kPersonSlots; ++slot) {
        const CPerson* person = unit.pGetPerson(slot);
        if (person == nullptr || !person->IsEnableGrow(ability)) {
            continue;
        }
        if (chance > quorfunc::RandI(99, static_cast<int32_t>(slot), number, 0, 0)) {
            candidates[n++] = person->eGetNumber();
        }
    }
    if (n == 0) {
        return;
    }
    const EPerson grower = candidates[quorfunc::RandI(n - 1, n, number, 0, 0)];
    quorfunc::DoBushouGrowUp(grower, ability, 1, kKenkyuuNoSkill, kKenkyuuGrowTrigger, announce ? 1 : 0,
                             announce ? 1 : 0);
}

}  // namespace

CActionUnit* CStraegyKenkyuuCmdAction::ExecuteCommand(const SStrategyKenkyuuCmdParam& param) {
    const CCity* city = pcBound(param.pCity);
    const CTechnology* technology = pcBound(param.pTechnology);
    const CPerson* first = pcBound(param.apPerson[0]);
    const CPerson* second = pcBound(param.apPerson[1]);
    if (city == nullptr || technology == nullptr || first == nullptr) {
        return nullptr;
    }
    const EPerson persons[CActionUnit::kPersonSlots] = {first->eGetNumber(),
                                                        second != nullptr ? second->eGetNumber() : kNoPerson,
                                                        kNoPerson, kNoPerson, kNoPerson};
    const EHouse houses[CActionUnit::kPersonSlots] = {param.aeHouse[0], param.aeHouse[1], kKenkyuuNoHouse,
                                                      kKenkyuuNoHouse, kKenkyuuNoHouse};
    const cmd_unit_fill::SUnitFill fill{static_cast<EQuorCmd>(kQuorCmdKenkyuu), city->eGetDistrict(),
                                        city->eGetNumber(), technology->eGetIndex(), param.nTurn, 0};
    return cmd_unit_fill::pMakeUnit(fill, persons, houses);
}

int32_t CStraegyKenkyuuCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    if (pcBound(unit) == nullptr) {
        return kCmdResultNothing;
    }
    const SKenkyuuPlace place = KenkyuuPlaceOf(*unit);
    if (place.pCity == nullptr || place.pDistrict == nullptr || place.pForce == nullptr ||
        place.pTechnology == nullptr) {
        // The unit stays as it is and is tried again next turn.
        return kCmdResultNothing;
    }
    CForce& force = *place.pForce;
    CTechnology& technology = *place.pTechnology;
    const ETechnology number = static_cast<ETechnology>(unit->nGetTarget());
    const CForce* user = quorfunc::pGetUserForce();

    if (force.nGetTechnologyLevelBase(number) >= force.nGetMaxTechnologyLevel(number)) {
        quorfunc::StopBushouUnit(static_cast<EActionUnit>(unit->nGetSlot()), 1);
        if (force.IsPlayers()) {
            CMsgArgs args(kMsgKenkyuuAtMax);
            args.SetBase(0, &technology);
            Narration(CreateMessage(args), nullptr, 1, 0);
        }
        return kCmdResultReturn;
    }

    unit->SetCounter(std::max(0, unit->nGetCounter() - 1));
    const int32_t counter = unit->nGetCounter();
    EHouse houses[3];
    const int32_t houseNum = unit->GetHouse(houses);
    for (int32_t i = 0; i < houseNum; ++i) {
        quorfunc::SetResult(houses[i], counter > 0 ? kKenkyuuResultUnderWay : kKenkyuuResultDone, number, counter);
    }
    if (counter > 0) {
        return kCmdResultUnderWay;
    }

    AnnounceKenkyuu(*unit, place, user);
    force.SetTechnologyLevel(number, std::min(kKenkyuuLevelMax, force.nGetTechnologyLevelBase(number) + 1));
    force.SetTechnologyUnit(static_cast<EActionUnit>(kNoIndex));
    const int32_t level = force.nGetTechnologyLevelBase(number);
    GrantKenkyuuSakigake(force, technology, number, level, user);
    GrowKenkyuuResearcher(*unit, technology, number, level, force.IsPlayers());
    Clear(unit);
    return kCmdResultDone;
}
