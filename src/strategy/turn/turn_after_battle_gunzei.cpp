// The armies after a battle against a force and the city's change of hands: desertion, the winner's
// retreated units sent home in an army of their own, the defenders' withdrawal or loss, the fallen
// force's items scattered, the city passing to the attacker's district and the attacker entering it.
#include <cstdint>
#include <vector>

#include "gamedata/item.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_district.h"
#include "rules/quorfunc_gundan.h"
#include "rules/quorfunc_mibun.h"
#include "strategy/turn/turn_after_battle_gunzei.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

constexpr int32_t kGunzeiStepUnitRetreated = 1;
constexpr int32_t kMsgFallenItemTakenOne = 5417;
constexpr int32_t kMsgFallenItemTakenMany = 5418;

EForce eGunzeiStepForce(const CGunzei* army) {
    return army != nullptr ? army->eGetForce() : static_cast<EForce>(kNoIndex);
}

// The army returns to its own city (toCity -1) or enters toCity, and its record is freed.
void GunzeiStepEnterCity(const CGunzei& army, ECity toCity) {
    const EGunzei number = army.eGetNumber();
    quorfunc::GunzeiEnterCity(&number, 1, 0, toCity);
}

// The attacker's retreated units leave it for the free record, which takes them home.
void SendRetreatedUnitsHome(CGunzei& attacker, CGunzei& freeArmy) {
    std::vector<EButai> retreated;
    for (uint32_t slot = 0; slot < kBtlSortieUnitSlots; ++slot) {
        const EButai b = attacker.eGetButai(slot);
        const CButai* unit = pcBtlUnit(b);
        if (unit != nullptr && unit->nGetStatus() == kGunzeiStepUnitRetreated) {
            retreated.push_back(b);
        }
    }
    for (const EButai b : retreated) {
        attacker.RemoveButai(b, 0, 0);
        freeArmy.AddButai(b);
    }
    freeArmy.SetLeader(kNoPerson);
    freeArmy.SetDistrict(attacker.eGetDistrict());
    freeArmy.SetCity(attacker.eGetCity());
    freeArmy.SetTargetCity(attacker.eGetCity());
    freeArmy.SetYobihei(0);
    freeArmy.SetBattleResult(0);
    freeArmy.pGetRecord()->Set<SGunzeiSaveData::kForeignerDistrict>(kNoIndex);
    GunzeiStepEnterCity(freeArmy, static_cast<ECity>(kNoIndex));
}

// A beaten defender with nowhere to withdraw is lost with its soldiers; the officers still standing in
// it cannot withdraw either and are held in the city. They are taken while the army still names its
// own city: that is the city whose serving list holds them, and the status change takes them off it
// only through the army they stand in. An officer the army took off a command keeps his place in that
// command's action unit until the army is done: the units waiting at the army's city are settled now,
// so that a unit whose officer was taken ends and no longer names him.
void LoseStrandedDefender(CGunzei& defender, const CCity& city) {
    const int32_t here = CPerson::kLocationGunzeiFirst + static_cast<int32_t>(defender.eGetNumber());
    const ECity home = defender.eGetCity();
    std::vector<EPerson> stranded;
    for (uint32_t slot = 0; slot < kBtlArmyUnitSlots; ++slot) {
        const CButai* unit = pcBtlUnit(defender.eGetButai(slot));
        const CPerson* commander = unit != nullptr ? pcBtlPerson(unit->eGetCommander()) : nullptr;
        if (commander != nullptr && commander->eGetLocation() == here) {
            stranded.push_back(commander->eGetNumber());
        }
    }
    if (const CPerson* strategist = pcBtlPerson(defender.eGetStrategist());
        strategist != nullptr && strategist->eGetLocation() == here) {
        stranded.push_back(strategist->eGetNumber());
    }
    for (const EPerson p : stranded) {
        quorfunc::ChangeMibun(p, static_cast<EMibun>(kMibunHoryo), static_cast<ELocation>(city.eGetNumber()), 1);
    }
    defender.ClearGunzei();
    quorfunc::ShutsujinFlagOpe(home);
}

// Whether the city's owner falls with it: no other city of that force has a serving officer.
bool IsFallenForceLastStand(const CCity& city, EForce owner) {
    if (owner == kNoIndex) {
        return false;
    }
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* other = pcBtlCity(static_cast<ECity>(c));
        if (other != nullptr && other != &city && other->eGetForce() == owner &&
            other->nGetStayerNum(CCity::STAYERS_GENEKI) > 0) {
            return false;
        }
    }
    return true;
}

// The fallen force's items: each goes to the attacking force or is left hidden in the city, even odds.
void ScatterFallenForceItems(const CCity& city, EForce fallen, const CGunzei& attacker) {
    const EForce winner = attacker.eGetForce();
    const ECity c = city.eGetNumber();
    int32_t taken = 0;
    const CItem* best = nullptr;
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        if (item == nullptr || item->eGetForce() != fallen) {
            continue;
        }
        if (quorfunc::RandI(1, c, i, 0, 0) == 1) {
            quorfunc::ChangeItemLocation(static_cast<EItem>(i), winner, kNoPerson, 0);
            ++taken;
            if (best == nullptr || item->nGetRank() > best->nGetRank()) {
                best = item;
            }
        } else {
            item->SetOwner(kNoPerson);
            item->SetForce(static_cast<EForce>(kNoIndex));
            item->SetCity(c);
            item->SetStatus(ITEM_STATUS_HIDDEN);
        }
    }
    const CDistrict* district = pcBtlArmyDistrict(&attacker);
    if (taken == 0 || district == nullptr || !district->IsPlayers()) {
        return;
    }
    CMsgArgs args(taken == 1 ? kMsgFallenItemTakenOne : kMsgFallenItemTakenMany);
    args.SetBase(0, pcBound(cGetForceElement()->pcGetForce(fallen)));
    args.SetBase(0, best);
    if (taken > 1) {
        args.SetNum(0, taken);
    }
    Narration(CreateMessage(args), nullptr, 1, 0);
}

}  // namespace

void AfterBattle_ProcessGunzei(EGunzei* armies, CGunzei* freeArmy, CGunzei* attacker, CGunzei* defender, ECity retreat,
                               CCity* city, EBTL_SIDE winner, CTacMainBase* screen) {
    if (armies == nullptr || attacker == nullptr || city == nullptr || pcBtlCity(city->eGetNumber()) != city) {
        return;
    }
    const bool attackerWon = winner == kBattleSideAttacker;
    CGunzei* other = nullptr;
    for (int32_t position = 0; position < kBattleArmyListNum && other == nullptr; ++position) {
        CGunzei* army = pcBtlArmyAt(armies, position);
        other = army != attacker ? army : nullptr;
    }
    CGunzei* second = pcBtlArmyAt(armies, kBattleDefenderSecond);
    const EForce attackerForce = eGunzeiStepForce(attacker);
    const EForce otherForce = eGunzeiStepForce(other);
    const EForce defenderForce = eGunzeiStepForce(defender);
    const EForce secondForce = eGunzeiStepForce(second);

    // Desertion, each army where it ends up; with no second attacking army the defender is the other
    // army too and deserts twice.
    const ECity fought = city->eGetNumber();
    const auto desert = [&](CGunzei* army, ECity wonPlace) {
        if (army != nullptr) {
            army->AfterBattle_ShouheiToubou(attackerForce, otherForce, defenderForce, secondForce,
                                            attackerWon ? wonPlace : army->eGetCity(), 1);
        }
    };
    desert(attacker, fought);
    desert(other, other != nullptr ? other->eGetCity() : static_cast<ECity>(kNoIndex));
    desert(defender, retreat);
    desert(second, second != nullptr ? second->eGetCity() : static_cast<ECity>(kNoIndex));

    if (!attackerWon) {
        for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
            if (const CGunzei* army = pcBtlArmyAt(armies, position)) {
                GunzeiStepEnterCity(*army, static_cast<ECity>(kNoIndex));
            }
        }
        return;
    }

    if (pcBound(freeArmy) != nullptr && !freeArmy->IsUsed()) {
        SendRetreatedUnitsHome(*attacker, *freeArmy);
    }
    if (defender != nullptr) {
        if (pcBtlCity(retreat) != nullptr) {
            GunzeiStepEnterCity(*defender, retreat);
        } else {
            LoseStrandedDefender(*defender, *city);
        }
    }
    if (const CGunzei* army = pcBtlArmyAt(armies, kBattleDefenderSecond)) {
        GunzeiStepEnterCity(*army, static_cast<ECity>(kNoIndex));
    }

    const EForce owner = city->eGetForce();
    const bool falls = IsFallenForceLastStand(*city, owner);
    if (falls) {
        ScatterFallenForceItems(*city, owner, *attacker);
    }
    const CForce* ownerForce = pcBound(cGetForceElement()->pcGetForce(owner));
    const int32_t last = falls && ownerForce != nullptr && ownerForce->IsPlayers() ? 1 : 0;
    quorfunc::ChangeCityDistrict(fought, attacker->eGetDistrict(), last, 0, 0, screen);
    GunzeiStepEnterCity(*attacker, fought);
    for (int32_t position = 1; position < kBattleDefenderMain; ++position) {
        if (const CGunzei* army = pcBtlArmyAt(armies, position)) {
            GunzeiStepEnterCity(*army, static_cast<ECity>(kNoIndex));
        }
    }
}
