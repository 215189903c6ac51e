// Stopping an officer's action unit early: the player's notice, the refunds, the officers back in the
// unit's city and the slot freed.
#include <cstdint>

#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/str_enum_text.h"

namespace {

constexpr uint32_t kMsgSeizouStopped = 5046;
constexpr uint32_t kMsgHisakuStopped = 5047;
constexpr uint32_t kMsgKenkyuuStopped = 5048;

constexpr EHeisou kArmShousha = static_cast<EHeisou>(0);  // battering ram
constexpr EHeisou kArmTouseki = static_cast<EHeisou>(1);  // catapult

// The district when it exists; null otherwise.
using realm_lookup::pcValidDistrict;

// The siege weapon a production unit holds (rams before catapults); -1 for neither.
int32_t nHeldWeapon(const CActionUnit& unit) {
    if (unit.nGetHeisouNum(kArmShousha) >= 1) {
        return kArmShousha;
    }
    if (unit.nGetHeisouNum(kArmTouseki) >= 1) {
        return kArmTouseki;
    }
    return -1;
}

// Tells the player which work ended.
void NotifyStopped(const CActionUnit& unit, const CCity* city) {
    const int32_t command = unit.eGetCommand();
    const int32_t target = unit.nGetTarget();
    if (command == kQuorCmdSeizou) {
        const int32_t weapon = nHeldWeapon(unit);
        if (weapon == -1) {
            return;
        }
        CMsgArgs args(kMsgSeizouStopped);
        args.SetBase(0, city);
        args.SetNum(0, weapon);  // the weapon, for a text that names it in its own words
        args.SetStr(0, str::strGetHeisou(static_cast<EHeisou>(weapon)));
        Narration(CreateMessage(args), nullptr, 1, 0);
    } else if (command == kQuorCmdHisakuKaihatsu) {
        CMsgArgs args(kMsgHisakuStopped);
        args.SetBase(0, city);
        args.SetBase(0, cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(target)));
        Narration(CreateMessage(args), nullptr, 1, 0);
    } else if (command == kQuorCmdKenkyuu) {
        CMsgArgs args(kMsgKenkyuuStopped);
        args.SetBase(0, city);
        args.SetBase(0, cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(target)));
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
}

// Gives back what the unit had taken: a development's or research's cost to the district, a
// transport's or return's soldiers and arms to the city.
void Refund(const CActionUnit& unit, CDistrict& district, CCity& city) {
    const int32_t command = unit.eGetCommand();
    const int32_t target = unit.nGetTarget();
    if (command == kQuorCmdHisakuKaihatsu || command == kQuorCmdKenkyuu) {
        const int32_t cost = command == kQuorCmdHisakuKaihatsu
                                 ? city.CalcCostToStudyHisaku(static_cast<EHisaku>(target))
                                 : city.CalcCostToStudyTechnology(static_cast<ETechnology>(target));
        const int64_t gold = static_cast<int64_t>(district.nGetGold()) + cost;
        district.SetGold(static_cast<int32_t>(gold < CDistrict::kGoldMax ? gold : CDistrict::kGoldMax));
    } else if (command == kQuorCmdYusou || command == kQuorCmdKikan) {
        const int64_t soldiers = static_cast<int64_t>(city.nGetSoldier()) + unit.nGetSoldier();
        city.SetSoldier(static_cast<int32_t>(soldiers < CCity::kSoldierMax ? soldiers : CCity::kSoldierMax));
        for (int32_t arm = 0; arm < CActionUnit::kHeisouNum; ++arm) {
            city.AddHeisouNum(static_cast<EHeisou>(arm), unit.nGetHeisouNum(static_cast<EHeisou>(arm)));
        }
    }
}

}  // namespace

namespace quorfunc {

void ReturnUnitOfficers(const CActionUnit& unit) {
    const ECity city = unit.eGetCity();
    for (uint32_t slot = 0; slot < CActionUnit::kPersonSlots; ++slot) {
        if (CPerson* person = unit.pGetPerson(slot); person != nullptr) {
            person->SetLocationCity(static_cast<uint32_t>(city) < static_cast<uint32_t>(CCity::kCityNum)
                                        ? city
                                        : static_cast<ECity>(-1));
        }
    }
}

void StopBushouUnit(EActionUnit unit, int32_t quiet) {
    CActionUnit* u = cGetActionUnitElement()->pcGetActionUnit(unit);
    // Nothing to stop: no such slot, or a slot with no unit in it.
    if (u == nullptr || u->eGetCommand() == -1) {
        return;
    }
    CDistrict* district = pcValidDistrict(u->eGetDistrict());
    if (district == nullptr) {
        ReturnUnitOfficers(*u);
        u->DisappearUnit();
        return;
    }
    CCity* city = cGetCityElement()->pcGetCity(u->eGetCity());
    const CForce* force = district->pGetForce();
    if (quiet == 0 && force != nullptr && force->IsPlayers() && pGetGame()->isGameRunning()) {
        NotifyStopped(*u, city);
    }
    if (city != nullptr) {
        Refund(*u, *district, *city);
    }
    ReturnUnitOfficers(*u);
    u->DisappearUnit();
}

}  // namespace quorfunc
