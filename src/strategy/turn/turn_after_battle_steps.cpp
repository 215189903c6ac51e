// The after-battle settlement's own small steps: the winner side and the unit table it works with,
// the secret plans' cost, the friendship lost, the facilities and security damaged when the last line
// fell, and the wounded taken in by medical cities.
#include <algorithm>
#include <cstdint>

#include "battle/scene/btl_record.h"
#include "gamedata/adjust_param.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/quorfunc_domestic.h"
#include "strategy/turn/turn_after_battle.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

// Tuning parameters: the chance (percent) that a facility breaks; the security loss's lower and upper
// bound; the medical cities' base intake and its cap as a percentage of the losses.
constexpr int32_t kParamHouseBrokenChance = 406;
constexpr int32_t kParamSecurityLossMin = 982;
constexpr int32_t kParamSecurityLossMax = 983;
constexpr int32_t kParamMedicalBase = 634;
constexpr int32_t kParamMedicalCapPercent = 520;

constexpr int32_t kAfterBattleFriendshipLoss = 100;
constexpr int32_t kMsgBattleHouseAndSecurity = 5412;
constexpr int32_t kMsgBattleHouseOnly = 5411;
constexpr int32_t kMsgBattleSecurityOnly = 5413;
constexpr int32_t kMsgBattleMedicalIntake = 5424;
constexpr int32_t kMedicalCityType = 5;
constexpr int32_t kMedicalIntakeDraw = 1000;
constexpr int32_t kAfterBattleArmyWon = 0;

void NarrateAfterBattleDamage(const CMsgArgs& args) { Narration(CreateMessage(args), nullptr, 1, 0); }

// A city of type 5 (a medical city); with needForce, only one a force holds.
CCity* pcMedicalCity(ECity c, bool needForce) {
    CCity* city = pcBtlCity(c);
    if (city == nullptr || city->eGetCityType() != kMedicalCityType || (needForce && city->eGetForce() == kNoIndex)) {
        return nullptr;
    }
    return city;
}

}  // namespace

// The attacking army's own battle result decides: 0 gives the attacker the win, and every other
// value, like a null attacker, counts for the defender.
EBTL_SIDE eGetBattleWinnerSide(const CGunzei* attacker) {
    return attacker != nullptr && attacker->nGetBattleResult() == kAfterBattleArmyWon ? kBattleSideAttacker
                                                                                 : kBattleSideDefender;
}

void FillBattleUnitTable(TBattleUnitRow* table) {
    if (table == nullptr) {
        return;
    }
    // A row is an army number in the realm table, not a position in the battle list, and a slot
    // holds the army's unit number stored as an officer number. Rows without a record are filled
    // with kNoPerson, so a reader never meets uninitialised entries.
    for (int32_t row = 0; row < kBattleUnitTableRows; ++row) {
        const CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(row)));
        for (int32_t slot = 0; slot < kBattleUnitTableSlots; ++slot) {
            table[row][slot] = army != nullptr ? static_cast<EPerson>(army->eGetButai(static_cast<uint32_t>(slot)))
                                               : kNoPerson;
        }
    }
}

void AffterBattle_UsedHisaku(CGunzei* attacker, CGunzei* defender) {
    // The array order must match the record's sides, since the index that picks the army also
    // picks the plan: 0 is the attacker, 1 the defender.
    CGunzei* const armies[CBtlRecord::kSideNum] = {attacker, defender};
    for (int32_t side = 0; side < CBtlRecord::kSideNum; ++side) {
        const EHisaku plan = CBtlRecord::eGetEffectedHisaku(side);
        CForce* force = pcBtlArmyForce(armies[side]);
        if (armies[side] == nullptr || plan == kNoIndex || force == nullptr) {
            continue;
        }
        // Only the point cost depends on the strategist, because he calculates it. Without one in
        // use the force pays nothing, yet a player's force still has the plan counted below.
        if (const CPerson* strategist = pcBtlPerson(armies[side]->eGetStrategist())) {
            force->SetHisakuPoint(force->nGetHisakuPoint() - strategist->nCalcHisakuPoint(plan));
        }
        if (force->IsPlayers()) {
            quorfunc::AddHisakuCnt(plan, force->eGetNumber());
        }
    }
}

void AfterBattle_ProcessFriendship(CForce* attacker, CForce* defender, CForce* secondDefender) {
    const auto ruled = [](const CForce* force) { return pcBound(force) != nullptr && force->IsDataValid(); };
    // One valid defending force is enough to go on, so the other may still be null in the loop
    // below and is tested there again.
    if (!ruled(attacker) || (!ruled(defender) && !ruled(secondDefender))) {
        return;
    }
    for (CForce* force : {defender, secondDefender}) {
        if (pcBound(force) != nullptr) {
            force->SubFriendship(attacker->eGetNumber(), kAfterBattleFriendshipLoss);
        }
    }
}

void AfterBattle_HouseBroken(CCity* city, int32_t playerRuled) {
    if (city == nullptr || !CBtlRecord::IsLastLineFallen()) {
        return;
    }
    // The fall of the last line is consumed here, before the remaining checks. A second call for
    // the same fall returns at the test above and damages nothing twice.
    CBtlRecord::ClearLastLineFallen();
    const ECity c = city->eGetNumber();
    // The facility numbers below are worked out from the city's number, so the pointer has to be
    // the table's own record for that number.
    if (pcBtlCity(c) != city) {
        return;
    }

    // Facilities are first collected and only removed at the end, so that the messages and the
    // level sums can be made while they still stand. The slot count is clamped to the size of this
    // array, which therefore cannot overflow.
    CHouse* broken[CHouse::kHousePerCity];
    int32_t brokenCount = 0;
    const int32_t slots = std::clamp(city->nGetHouseSlotNum(), 0, CHouse::kHousePerCity);
    for (int32_t slot = 0; slot < slots; ++slot) {
        // Each city owns a consecutive block of facility numbers: slot 2 of city 1 is
        // kHousePerCity + 2.
        const int32_t number = c * CHouse::kHousePerCity + slot;
        if (number >= CHouse::kHouseNum) {
            break;
        }
        // The draw is made for each slot before its record is looked up. A draw below the
        // parameter breaks the facility, so a higher parameter breaks more of them.
        if (quorfunc::RandI(99, number, 0, 0, 0) >= nAdjustParam(kParamHouseBrokenChance)) {
            continue;
        }
        CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(static_cast<EHouse>(number)));
        if (house != nullptr && !house->IsAkichi() && !house->IsBuilding()) {
            broken[brokenCount++] = house;
        }
    }

    int32_t loss = 0;
    const int32_t security = city->nGetSecurity();
    // With security at 0 or less the loss stays 0, which also keeps the security messages below
    // from appearing.
    if (security >= 1) {
        const int32_t low = nAdjustParam(kParamSecurityLossMin);
        // An upper bound below the lower one gives a span of 0 instead of a negative range for the
        // draw.
        const int32_t span = std::max(0, nAdjustParam(kParamSecurityLossMax) - low);
        // The loss is limited to what the city has: a drawn 12 against a security of 8 takes 8 and
        // leaves 0.
        loss = std::min(low + quorfunc::RandI(span, c, 0, 0, 0), security);
        city->SetSecurity(security - loss);
    }

    // Nobody is told unless the player ruled the city; the damage itself is the same either way.
    if (playerRuled != 0) {
        if (brokenCount > 0 && loss > 0) {
            CMsgArgs args(kMsgBattleHouseAndSecurity);
            args.SetNum(0, loss);
            NarrateAfterBattleDamage(args);
        } else if (brokenCount > 0) {
            NarrateAfterBattleDamage(CMsgArgs(kMsgBattleHouseOnly));
        } else if (loss > 0) {
            CMsgArgs args(kMsgBattleSecurityOnly);
            args.SetNum(0, loss);
            NarrateAfterBattleDamage(args);
        }
    }

    if (brokenCount == 0) {
        return;
    }
    // The level sums are taken on both sides of the removal, and the city tech report gets the two
    // to compare. Moving either call across the loop would hide the change.
    int32_t before[quorfunc::kCityTechHouseKindNum] = {};
    int32_t after[quorfunc::kCityTechHouseKindNum] = {};
    quorfunc::GetHouseLevelSum(c, before);
    for (int32_t i = 0; i < brokenCount; ++i) {
        broken[i]->Remove(0);
        broken[i]->SetWorker(kNoPerson);
        broken[i]->SetDesign(static_cast<EHouseDesign>(kNoIndex));
        broken[i]->ClearHouseStatus();
    }
    quorfunc::GetHouseLevelSum(c, after);
    quorfunc::CityTechInformationHouseBroken(playerRuled != 0 ? CITY_TECH_GET_LOSE_BATTLE_ALERT
                                                              : CITY_TECH_GET_LOSE_BATTLE,
                                             c, before, after);
}

void AfterBattle_MedicalCity(int32_t lostSide0, int32_t lostSide1, CCity* city) {
    if (city == nullptr || pcBtlCity(city->eGetNumber()) != city) {
        return;
    }
    // Room for the city itself and all its neighbours. The city itself may be without a force,
    // while a neighbour must be held by one.
    ECity listed[1 + CCity::kNearbyNum];
    int32_t count = 0;
    if (pcMedicalCity(city->eGetNumber(), false) != nullptr) {
        listed[count++] = city->eGetNumber();
    }
    for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
        // A neighbour entry outside the city table comes back as null from the look-up and is
        // passed over.
        if (pcMedicalCity(city->eGetNearbyCity(n), true) != nullptr) {
            listed[count++] = city->eGetNearbyCity(n);
        }
    }

    const int32_t total = lostSide0 + lostSide1;
    // The cap applies to each listed city separately and is not shared out. With a parameter of
    // 30, losses of 2000 let every city take in at most 600. The product is formed in 64 bits so
    // that large losses cannot overflow before the division.
    const int64_t cap = int64_t{total} * nAdjustParam(kParamMedicalCapPercent) / 100;
    const EDistrict user = quorfunc::eGetUserDistrict();
    for (int32_t i = 0; i < count; ++i) {
        CCity* medical = pcMedicalCity(listed[i], false);
        if (medical == nullptr) {
            break;
        }
        // A loss below zero (more soldiers standing than set out) brings nobody in.
        const int64_t gain =
            std::max<int64_t>(0, std::min<int64_t>(nAdjustParam(kParamMedicalBase) +
                                                       quorfunc::RandI(kMedicalIntakeDraw, total, 0, 0, 0),
                                                   cap));
        const int32_t before = medical->nGetWoundSoldier();
        // The sum stops at kSoldierMax, so a nearly full city may take in less than its gain.
        medical->SetWoundSoldier(static_cast<int32_t>(std::min<int64_t>(CCity::kSoldierMax, before + gain)));
        // Read back from the record, so the message names the wounded actually added: with room
        // for 50, a gain of 300 is told as 50. A full city gives 0 and no message.
        const int32_t rise = medical->nGetWoundSoldier() - before;
        if (user != kNoIndex && medical->eGetDistrict() == user && rise > 0) {
            CMsgArgs args(kMsgBattleMedicalIntake);
            args.SetBase(0, medical);
            args.SetNum(0, rise);
            NarrateAfterBattleDamage(args);
        }
    }
}
