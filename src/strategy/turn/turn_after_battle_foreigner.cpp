// The armies after a battle against a foreign tribe: a beaten subjugation goes home and the tribe's
// units are restored to its army; a won one pays the subjugating districts gold and food and the
// tribe's army breaks up; in both cases the tribe turns hostile to the force and the city's broken
// gates are made passable. When the tribe won, the prisoners held in the city are put to death.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/item.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "rules/quorfunc_mibun.h"
#include "strategy/turn/foreigner_breakup.h"
#include "strategy/turn/turn_after_battle_foreigner.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

constexpr int32_t kForeignTribeWon = 0;
constexpr int32_t kForeignPercent = 100;
constexpr int32_t kForeignLootDraw = 90;
constexpr int32_t kForeignLootDrawBase = 10;
constexpr int32_t kForeignLootGoldKey = 1;
constexpr int32_t kForeignLootFoodKey = 2;
constexpr int32_t kParamLootGoldStep = 975;
constexpr int32_t kParamLootGoldMin = 976;
constexpr int32_t kParamLootGoldMax = 977;
constexpr int32_t kParamLootGoldDivisor = 989;
constexpr int32_t kParamLootFoodStep = 978;
constexpr int32_t kParamLootFoodMin = 979;
constexpr int32_t kParamLootFoodMax = 980;
constexpr int32_t kParamLootFoodDivisor = 981;
constexpr int32_t kParamLootShare = 1120;
// The base gold: parameter 810 below 5 cities, one more for every 5 cities, 817 from 35.
constexpr int32_t kParamBaseGoldFirst = 810;
constexpr int32_t kBaseGoldCitiesPerStep = 5;
constexpr int32_t kBaseGoldSteps = 7;
// A restored tribe unit: at most 30,000 soldiers, 1,000 when none are left.
constexpr int32_t kRestoredUnitMax = 30'000;
constexpr int32_t kRestoredUnitLeast = 1000;
constexpr int32_t kForeignForceLimit = 40;
constexpr uint32_t kForeignGateNum = CCity::kGateNum;
constexpr int32_t kMsgForeignSpoils = 6337;
constexpr int32_t kMsgForeignExecution = 6336;
constexpr int32_t kSeForeignSpoils = 23;

// The units of the army's ten slots that exist and whose commander is valid, in slot order.
std::vector<EButai> ForeignBattleUnits(const CGunzei& army) {
    std::vector<EButai> units;
    for (uint32_t slot = 0; slot < kBtlArmyUnitSlots; ++slot) {
        const EButai unit = army.eGetButai(slot);
        const CButai* troop = pcBtlUnit(unit);
        if (troop != nullptr && pcBtlPerson(troop->eGetCommander()) != nullptr) {
            units.push_back(unit);
        }
    }
    return units;
}

// The units leave the army made for the battle and rejoin the tribe's army.
void ReturnForeignUnits(CGunzei& tribeArmy, CForeignerGunzei& home, const std::vector<EButai>& units) {
    for (const EButai unit : units) {
        tribeArmy.RemoveButai(unit, 1, 0);
        home.AddButai(unit);
    }
}

// The army goes back into its own city and is disbanded there.
void EnterForeignBattleHome(const CGunzei* army) {
    if (army == nullptr || !army->IsUsed()) {
        return;
    }
    const EGunzei number[1] = {army->eGetNumber()};
    quorfunc::GunzeiEnterCity(number, 1, 0, static_cast<ECity>(kNoIndex));
}

int32_t nForeignAddCapped(int32_t stock, int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{stock} + amount, 0, CDistrict::kGoldMax));
}

// One loot amount: step x (draw + 10) + stock / divisor (no share of the stock without a divisor),
// held to at least min and then at most max.
int32_t nForeignLoot(int32_t step, int32_t draw, int32_t stock, int32_t divisor, int32_t least, int32_t most) {
    const int64_t byStock = divisor > 0 ? int64_t{stock} / divisor : 0;
    const int64_t loot = int64_t{step} * (draw + kForeignLootDrawBase) + byStock;
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(loot, least), most));
}

// The month of food an army's departure soldiers bring back: 0 for a force outside the realm's 40.
int32_t nForeignMonthOfFood(int32_t soldiers, EForce force) {
    if (static_cast<uint32_t>(force) >= static_cast<uint32_t>(kForeignForceLimit)) {
        return 0;
    }
    return nGetEatFoodOneMonth(soldiers, force, 0, 1);
}

// The tribe won: the beaten armies desert and go home, the tribe's units come back restored, and the
// reserve with the wounded goes back to the tribe's army.
void SettleTribeVictory(EGunzei* armies, CGunzei* freeArmy, CGunzei& tribeArmy, CGunzei& forceArmy,
                        CGunzei* secondArmy, CForeignerGunzei& home, ECity retreat, EForce f, EForce s) {
    forceArmy.AfterBattle_ShouheiToubou(static_cast<EForce>(kNoIndex), static_cast<EForce>(kNoIndex), f, s, retreat,
                                        1);
    if (secondArmy != nullptr) {
        secondArmy->AfterBattle_ShouheiToubou(static_cast<EForce>(kNoIndex), static_cast<EForce>(kNoIndex), f, s,
                                              secondArmy->eGetCity(), 1);
    }
    EnterForeignBattleHome(&forceArmy);
    EnterForeignBattleHome(pcBtlArmyAt(armies, kBattleDefenderSecond));

    const std::vector<EButai> units = ForeignBattleUnits(tribeArmy);
    for (const EButai unit : units) {
        CButai* troop = pcBtlUnit(unit);
        troop->SetStatus(0);
        const int32_t soldiers = std::min(kRestoredUnitMax, troop->nGetHeiryoku() + troop->nGetWounded());
        troop->pGetRecord()->Set<SButaiSaveData::kWounded>(0);
        troop->SetHeiryoku(soldiers > 0 ? soldiers : kRestoredUnitLeast);
    }
    ReturnForeignUnits(tribeArmy, home, units);

    tribeArmy.SetYobihei(std::min(CGunzei::kMaxSoldier, tribeArmy.nGetYobihei() + tribeArmy.nGetWounded()));
    tribeArmy.SetWounded(0);
    home.SetYobihei(tribeArmy.nGetYobihei());
    home.SetDepartureSoldier(home.CalcTotalSoldier() + tribeArmy.nGetYobihei());
    if (freeArmy != nullptr) {
        freeArmy->ClearGunzeiForForeigner();
    }
    tribeArmy.ClearGunzeiForForeigner();
}

// What the player's district received, for the narration.
struct SForeignSpoils {
    CDistrict* pDistrict = nullptr;
    int64_t nGold = 0;
    int64_t nFood = 0;
};

// The force won: both armies desert and go home, their districts share the gold and food won (and a
// month of food for their soldiers), the tribe's treasury loses the food, the tribe's units rejoin
// its army, which then breaks up.
void SettleForceVictory(CGunzei& tribeArmy, CGunzei& forceArmy, CGunzei* secondArmy, CForeignerGunzei& home,
                        CForeignerDistrict& treasury, const CCity& city, EForce f, EForce s, CTacMainBase* screen) {
    CDistrict* forceDistrict = pcBtlArmyDistrict(&forceArmy);
    CDistrict* secondDistrict = secondArmy != nullptr ? pcBtlArmyDistrict(secondArmy) : nullptr;
    forceArmy.AfterBattle_ShouheiToubou(static_cast<EForce>(kNoIndex), static_cast<EForce>(kNoIndex), f, s,
                                        forceArmy.eGetCity(), 1);
    if (secondArmy != nullptr) {
        secondArmy->AfterBattle_ShouheiToubou(static_cast<EForce>(kNoIndex), static_cast<EForce>(kNoIndex), f, s,
                                              secondArmy->eGetCity(), 1);
    }
    const int32_t a = forceArmy.nGetDepartureSoldier();
    const int32_t b = secondArmy != nullptr ? secondArmy->nGetDepartureSoldier() : 0;
    EnterForeignBattleHome(&forceArmy);
    EnterForeignBattleHome(secondArmy);

    const EForeignerForce tribe = home.eGetForeignerForce();
    const ECity c = city.eGetNumber();
    const int32_t gold = nForeignLoot(nAdjustParam(kParamLootGoldStep),
                                      quorfunc::RandI(kForeignLootDraw, f, tribe, c, kForeignLootGoldKey),
                                      nCalcAfterBattle_ProcessGunzei_for_ForeignerBattle_BaseGold(f),
                                      nAdjustParam(kParamLootGoldDivisor), nAdjustParam(kParamLootGoldMin),
                                      nAdjustParam(kParamLootGoldMax));
    const int32_t loot = nForeignLoot(nAdjustParam(kParamLootFoodStep),
                                      quorfunc::RandI(kForeignLootDraw, f, tribe, c, kForeignLootFoodKey),
                                      treasury.nGetFood(), nAdjustParam(kParamLootFoodDivisor),
                                      nAdjustParam(kParamLootFoodMin), nAdjustParam(kParamLootFoodMax));
    const int64_t monthA = nForeignMonthOfFood(a, f);
    const int64_t monthB = nForeignMonthOfFood(b, s);
    const int64_t share = nAdjustParam(kParamLootShare);
    SForeignSpoils spoils[2];
    spoils[0].pDistrict = forceDistrict;
    if (secondDistrict != nullptr) {
        spoils[0].nGold = int64_t{gold} * share / kForeignPercent;
        spoils[0].nFood = int64_t{loot} * share / kForeignPercent + monthA;
        spoils[1] = SForeignSpoils{secondDistrict, gold - int64_t{gold} * share / kForeignPercent,
                                   loot - int64_t{loot} * share / kForeignPercent + monthB};
    } else {
        spoils[0].nGold = gold;
        spoils[0].nFood = loot + monthA;
    }
    for (const SForeignSpoils& part : spoils) {
        if (CDistrict* district = part.pDistrict) {
            district->SetGold(nForeignAddCapped(district->nGetGold(), part.nGold));
            district->SetFood(nForeignAddCapped(district->nGetFood(), part.nFood));
        }
    }
    treasury.SetFood(std::max(0, treasury.nGetFood() - loot));

    ReturnForeignUnits(tribeArmy, home, ForeignBattleUnits(tribeArmy));
    tribeArmy.ClearGunzeiForForeigner();
    const EForeignerGunzei homeNumber = home.eGetNumber();
    ForeignerBreakupProcess_Notice(homeNumber, 1);

    const bool secondPlayers = secondDistrict != nullptr && secondDistrict->IsUserDistrict();
    const bool forcePlayers = forceDistrict != nullptr && forceDistrict->IsUserDistrict();
    if (secondPlayers || forcePlayers) {
        const CDistrict* told = secondPlayers ? secondDistrict : forceDistrict;
        int64_t toldGold = 0;
        int64_t toldFood = 0;
        for (const SForeignSpoils& part : spoils) {
            if (part.pDistrict == told) {
                toldGold += part.nGold;
                toldFood += part.nFood;
            }
        }
        turn_realm::PlaySE(kSeForeignSpoils);
        CMsgArgs args(kMsgForeignSpoils);
        args.SetBase(0, told);
        args.SetBase(0, &home);
        args.SetNum(0, static_cast<int32_t>(std::min<int64_t>(toldGold, INT32_MAX)));
        args.SetNum(1, static_cast<int32_t>(std::min<int64_t>(toldFood, INT32_MAX)));
        turn_realm::Narrate(args);
    }
    ForeignerBreakupProcess(homeNumber, screen);
}

// Every gate of both sets whose defence fell to 0 is set to 1.
void MendForeignBattleGates(CCity& city) {
    for (uint32_t gate = 0; gate < kForeignGateNum; ++gate) {
        if (city.nGetGateDefense(gate) == 0) {
            city.SetGateDefense(gate, 1);
        }
        if (city.nGetGateDefense2(gate) == 0) {
            city.SetGateDefense2(gate, 1);
        }
    }
}

}  // namespace

void AfterBattle_ProcessGunzei_for_ForeignerBattle(EGunzei* armies, CGunzei* freeArmy, CGunzei* tribeArmy,
                                                    CGunzei* forceArmy, CGunzei* secondArmy, ECity retreat,
                                                    CCity* city, EBTL_SIDE winner, CTacMainBase* screen) {
    if (armies == nullptr || tribeArmy == nullptr || forceArmy == nullptr || city == nullptr) {
        return;
    }
    CForeignerForce* foreignForce = pcValid(tribeArmy->pGetForeignerForce());
    const EForeignerForce tribeForce =
        foreignForce != nullptr ? foreignForce->eGetNumber() : static_cast<EForeignerForce>(kNoIndex);
    CForeignerGunzei* home = foreigner_util::pcGetForeignerGunzei(tribeForce);
    CForeigner* tribe = foreigner_util::pcGetForeigner(tribeForce);
    CForce* force = pcBtlArmyForce(forceArmy);
    CForeignerDistrict* treasury =
        pcValid(cGetForeignerDistrictElement()->pcGetForeignerDistrict(tribeArmy->eGetForeignerDistrict()));
    if (foreignForce == nullptr || home == nullptr || tribe == nullptr || force == nullptr || treasury == nullptr) {
        return;
    }
    const EForce f = force->eGetNumber();
    const EForce s = secondArmy != nullptr ? eBtlForceNumber(pcBtlArmyForce(secondArmy)) : static_cast<EForce>(kNoIndex);

    if (winner == kForeignTribeWon) {
        SettleTribeVictory(armies, freeArmy, *tribeArmy, *forceArmy, secondArmy, *home, retreat, f, s);
    } else {
        SettleForceVictory(*tribeArmy, *forceArmy, secondArmy, *home, *treasury, *city, f, s, screen);
    }
    tribe->SetFriendship(static_cast<uint32_t>(f), 0);
    MendForeignBattleGates(*city);
}

int32_t nCalcAfterBattle_ProcessGunzei_for_ForeignerBattle_BaseGold(EForce force) {
    const CForce* record = pcBtlForce(force);
    const int32_t cities = record != nullptr ? record->CalcTotalCityNum() : 0;
    return nAdjustParam(kParamBaseGoldFirst + std::clamp(cities / kBaseGoldCitiesPerStep, 0, kBaseGoldSteps));
}

void AfterBattle_ProcessPrisoner(CCity* city, CForeignerForce* tribe) {
    if (city == nullptr || city->nGetStayerNum(CCity::STAYERS_HORYO) <= 0) {
        return;
    }
    std::vector<EPerson> prisoners;
    for (int32_t i = 0; i < city->nGetStayerNum(CCity::STAYERS_HORYO); ++i) {
        if (const CPerson* prisoner = city->pcGetStayer(CCity::STAYERS_HORYO, i)) {
            prisoners.push_back(prisoner->eGetNumber());
        }
    }
    const auto isPrisoner = [&prisoners](EPerson p) {
        return p != kNoIndex && std::find(prisoners.begin(), prisoners.end(), p) != prisoners.end();
    };
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        if (item != nullptr && isPrisoner(item->eGetOwner())) {
            quorfunc::ChangeItemLocation(static_cast<EItem>(i), static_cast<EForce>(kNoIndex),
                                         static_cast<EPerson>(kNoIndex), 0);
        }
    }
    for (const EPerson prisoner : prisoners) {
        if (pcBtlPerson(prisoner) != nullptr) {
            quorfunc::KillPerson(prisoner, static_cast<EPerson>(kNoIndex), 0, 0);
        }
    }
    CMsgArgs args(kMsgForeignExecution);
    args.SetBase(0, tribe);
    turn_realm::Narrate(args);
}
