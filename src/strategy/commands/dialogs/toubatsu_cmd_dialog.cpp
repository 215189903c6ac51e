// The subjugation formation dialog: what differs from the sortie's: the record it edits, the officers
// it gathers, the reserve without limit, the automatic formation's budget against the tribe, the
// request test against the foreign force and the header naming the tribe.
#include "strategy/commands/dialogs/toubatsu_cmd_dialog.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/gunzei.h"
#include "params/param_person.h"
#include "rules/quorfunc_houshin.h"
#include "rules/realm_lookup.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/widgets/widget_alloc.h"

namespace toubatsu_cmd_dialog_cpp {

// The kParam values are the numbers under which CalcAutoBudget asks nAdjustParam for its figures:
// the least soldiers, the food rate and the rate against the enemy's strength.
constexpr int32_t kParamLeastSoldier = 31;
constexpr int32_t kParamFoodRate = 290;
constexpr int32_t kParamEnemyRate = 431;
constexpr int32_t kYobiheiNoLimit = 500000;
constexpr uint32_t kMsgKeyGuide = 7175;
constexpr char kArmyFormat[] = "%s\x8c\x52";  // %s軍

// Gives the army back only if its number is not negative, the bounded lookup finds it and it is in
// use. Callers therefore need a single null test.
const CGunzei* pcUsedArmy(EGunzei g) {
    const CGunzei* army = g >= 0 ? pcBound(cGetGunzeiElement()->pcGetGunzei(g)) : nullptr;
    return army != nullptr && army->IsUsed() ? army : nullptr;
}

}  // namespace toubatsu_cmd_dialog_cpp

using namespace toubatsu_cmd_dialog_cpp;

void CToubatsuCmdDialog::SetParam(const SStrategyToubatsuCmdParam& record) {
    // The base edits a converted sortie record, so the foreign force and the advised flag stay in
    // this class's own members, from which GetParam puts them back. Setting them first means they
    // are in place while the base takes its record.
    m_eForeignerForce = record.eTargetForce;
    m_bAdvised = record.bAdvised != 0;
    CShutsujinCmdDialog::SetParam(MakeSortieRecord(record));
}

// Rebuilds the subjugation record from the base's sortie record, the reverse of SetParam. A field
// added to the record must be copied here too, or the caller and the officer columns fed by
// SetListArmy would not see it. The result is true whatever the record holds.
bool CToubatsuCmdDialog::GetParam(SStrategyToubatsuCmdParam& record) const {
    const SStrategyShutsujinCmdParam& sortie = rGetRecord();
    for (int32_t i = 0; i < kUnitNum; ++i) {
        record.sUnit[i] = sortie.sUnit[i];
    }
    record.eCity = sortie.eCity;
    record.eTargetCity = sortie.eTargetCity;
    record.eYouseiCity = sortie.eYouseiCity;
    record.eGunzei = sortie.eGunzei;
    // The sortie record carries the tribe's army number in its ordinary target-army field, so it
    // is cast back to the foreign army type on the way out.
    record.eTargetGunzei = static_cast<EForeignerGunzei>(sortie.eTargetGunzei);
    record.eMainGunzei = sortie.eMainGunzei;
    record.eEnemyEngunGunzei = sortie.eEnemyEngunGunzei;
    record.eTargetForce = m_eForeignerForce;
    record.nYobihei = sortie.nYobihei;
    record.bSpeech = sortie.bSpeech;
    record.eType = sortie.eType;
    record.eStrategist = sortie.eStrategist;
    record.bAdvised = m_bAdvised ? 1 : 0;
    return true;
}

void CToubatsuCmdDialog::SetListArmy(bool open) {
    if (open) {
        // The record is refreshed before the static pointer is set, so the columns see the
        // formation as it stands at opening. It is a copy: later edits reach them only after
        // another call with true. Closing clears the pointer, which otherwise would still lead
        // into this dialog.
        GetParam(m_ListRecord);
    }
    SParamPerson::pToubatsuParam = open ? &m_ListRecord : nullptr;
}

const CForeignerGunzei* CToubatsuCmdDialog::pcGetForeignerGunzei() const {
    const EForeignerGunzei g = static_cast<EForeignerGunzei>(rGetRecord().eTargetGunzei);
    const CForeignerGunzei* army = g >= 0 ? pcBound(cGetForeignerGunzeiElement()->pcGetForeignerGunzei(g)) : nullptr;
    return army != nullptr && army->IsUsed() ? army : nullptr;
}

int32_t CToubatsuCmdDialog::nGetMaxYobihei(CCity** city) const {
    // The out city is cleared because no city sets the limit here; callers may pass null if they
    // do not want it.
    if (city != nullptr) {
        *city = nullptr;
    }
    return kYobiheiNoLimit;
}

ETypeShutsuzin CToubatsuCmdDialog::eCandidateType() const {
    return rGetRecord().eType == SHUTSUZIN_GEIGEKI ? SHUTSUZIN_SHUTSUJIN : SHUTSUZIN_GEIGEKI_ENGUN;
}

uint32_t CToubatsuCmdDialog::uiKeyGuideMessage() const { return kMsgKeyGuide; }

bool CToubatsuCmdDialog::bCanAskCity(ECity city, int32_t& reason) const {
    const CCity* source = pcSource();
    // The type passed is fixed to the reinforcement, whatever type the record has. Without a
    // source city the force goes in as -1.
    return quorfunc::IsToubatsuAtackable(city, reason, m_eForeignerForce, SHUTSUZIN_GEIGEKI_ENGUN,
                                        source != nullptr ? source->eGetForce() : static_cast<EForce>(-1));
}

int32_t CToubatsuCmdDialog::nCountUnrequestedAllies(const ECity* candidates, int32_t count) const {
    int32_t able = 0;
    for (int32_t i = 0; i < count; ++i) {
        int32_t reason = 0;
        able += bCanAskCity(candidates[i], reason) ? 1 : 0;
    }
    return able;
}

// The budget is the smallest of three caps (soldiers available, the enemy's strength over its
// rate, soldiers the food supports), raised to the least soldiers m. With m 1000, a 9000, enemy
// 4000, q 80 and f 6000, a subjugation gets min(9000, 5000, 6000) = 5000; with f 600 the floor
// lifts it to 1000.
void CToubatsuCmdDialog::CalcAutoBudget(int32_t& budget, CStrategyAlgoUtil::ESituation& situation,
                                        const CGunzei*& opposed) const {
    const int64_t m = nAdjustParam(kParamLeastSoldier);
    const int64_t a = nGetShutsujinEnableNokoriHeiryoku();
    const CCity* source = pcSource();
    const CDistrict* district = source != nullptr ? realm_lookup::pcValidDistrict(source->eGetDistrict()) : nullptr;
    // Food 20000 at a rate of 5 gives 2000000 / 500 = 4000. The lower bound of 1 on the divisor
    // covers a rate of zero, and a missing district counts as no food.
    const int64_t f = static_cast<int64_t>(district != nullptr ? district->nGetFood() : 0) * 100 /
                      std::max<int64_t>(1, static_cast<int64_t>(nAdjustParam(kParamFoodRate)) * 100);
    // This rate is a divisor below, so zero is replaced by 1.
    const int64_t q = nAdjustParam(kParamEnemyRate) != 0 ? nAdjustParam(kParamEnemyRate) : 1;
    int64_t b = m;
    if (rGetRecord().eType == SHUTSUZIN_GEIGEKI) {
        const CForeignerGunzei* tribe = pcGetForeignerGunzei();
        const int64_t enemy = tribe != nullptr ? tribe->nGetDepartureSoldier() : 0;
        b = std::max(m, std::min({a, enemy * 100 / q, f}));
        situation = CStrategyAlgoUtil::SITUATION_GEIGEKI;
        opposed = pcUsedArmy(rGetRecord().eMainGunzei);
    } else {
        const CGunzei* asking = pcUsedArmy(rGetRecord().eEnemyEngunGunzei);
        const int64_t enemy = asking != nullptr ? asking->nGetDepartureSoldier() : 0;
        // A reinforcement keeps m soldiers back from what is available: with a 9000 and m 1000 the
        // cap is 8000. With a 1500 it is 500, and the floor raises the result to 1000 again.
        b = std::max(m, std::min({a - m, enemy * 100 / q, f}));
        situation = CStrategyAlgoUtil::SITUATION_GEIGEKI_ENGUN;
        opposed = nullptr;
    }
    // The sums run in 64 bits, so an oversized result is cut to the 32-bit range instead of
    // wrapping.
    budget = static_cast<int32_t>(std::clamp<int64_t>(b, INT32_MIN, INT32_MAX));
}

void CToubatsuCmdDialog::RunStrategistAdvice() {
    SStrategyShutsujinCmdParam advice;
    // The advice starts from a fresh record with only the cities, the type and two flags filled
    // in, so units already placed in the dialog are not handed on.
    advice.eCity = rGetRecord().eCity;
    advice.eTargetCity = rGetRecord().eTargetCity;
    advice.eType = rGetRecord().eType;
    advice.bAdvised = m_bAdvised ? 1 : 0;
    advice.bSpeech = 1;
    DoStrategistAdvice(advice, nGetCandidateNum(), pGetCandidates());
}

void CToubatsuCmdDialog::MakeHeader() {
    CShutsujinCmdDialog::MakeHeader();
    char text[64];
    const CGunzei* main = pcUsedArmy(rGetRecord().eMainGunzei);
    const CForeignerGunzei* tribe = pcGetForeignerGunzei();
    const CForeignerForce* force =
        m_eForeignerForce >= 0 ? pcBound(cGetForeignerForceElement()->pcGetForeignerForce(m_eForeignerForce)) : nullptr;
    // An army in eMainGunzei takes precedence: its own foreign force replaces the one from the
    // record, even when that lookup yields null and the name is left empty.
    if (main != nullptr) {
        force = pcBound(cGetForeignerForceElement()->pcGetForeignerForce(main->eGetForeignerForce()));
    }
    std::snprintf(text, sizeof(text), kArmyFormat, force != nullptr ? force->strGetName() : "");
    SetHeader(4, text);
    SetHeader(5, pcTarget() != nullptr ? pcTarget()->strGetName() : "");
    const int32_t soldiers = main != nullptr ? main->nGetDepartureSoldier()
                                             : (tribe != nullptr ? tribe->nGetDepartureSoldier() : 0);
    std::snprintf(text, sizeof(text), "\x95\xba\x97\xcd %8d", soldiers);
    SetHeader(6, text);
}

const CGunzei* CToubatsuCmdDialog::pcHeaderArmy() const {
    return rGetRecord().eType == SHUTSUZIN_GEIGEKI_ENGUN ? pcArmy(3) : pcArmy(2);
}

CShutsujinCmdDialog::SArmyFigures CToubatsuCmdDialog::sMainArmyFigures() const { return sFiguresOf(pcArmy(3)); }

CShutsujinCmdDialog::SArmyFigures CToubatsuCmdDialog::sEnemyFigures() const {
    if (const CGunzei* main = pcArmy(2); main != nullptr) {
        return sFiguresOf(main);
    }
    return sFiguresOf(pcGetForeignerGunzei());
}

void CToubatsuCmdDialog::GetBattlefield(ECity& attacking, ECity& defending, int32_t& attacker) const {
    const CCity* source = pcSource();
    const ECity own = source != nullptr ? source->eGetNumber() : static_cast<ECity>(-1);
    // The attacker value stays 0 except in a subjugation without a tribe's army, where this side
    // marches: attacking is then the own city and defending the target, or the own city again if
    // there is no target.
    attacker = 0;
    if (rGetRecord().eType == SHUTSUZIN_GEIGEKI) {
        const CForeignerGunzei* tribe = pcGetForeignerGunzei();
        attacking = tribe != nullptr ? tribe->eGetCity() : own;
        defending = tribe != nullptr ? own : (pcTarget() != nullptr ? pcTarget()->eGetNumber() : own);
        attacker = tribe != nullptr ? 0 : 1;
        return;
    }
    const CGunzei* main = pcUsedArmy(rGetRecord().eMainGunzei);
    attacking = main != nullptr ? main->eGetCity() : own;
    defending = pcTarget() != nullptr ? pcTarget()->eGetNumber() : static_cast<ECity>(-1);
}

void CToubatsuCmdDialog::ShowArmyRoster() {
    // The reinforcement lists the army reinforced; the subjugation the tribe's army it attacks, its
    // leader first, then its units' commanders.
    if (rGetRecord().eType == SHUTSUZIN_GEIGEKI_ENGUN) {
        PlayDialogSE(1);
        EnterListButton(pcUsedArmy(rGetRecord().eMainGunzei), nullptr, nullptr);
        return;
    }
    const CForeignerGunzei* tribe = pcGetForeignerGunzei();
    if (tribe == nullptr) {
        return;
    }
    PlayDialogSE(1);
    // One entry more than the unit slots, for the leader who is listed first.
    EPerson list[CForeignerGunzei::kButaiSlots + 1];
    int32_t count = 0;
    if (realm_lookup::pcValidPerson(tribe->eGetLeader()) != nullptr) {
        list[count++] = tribe->eGetLeader();
    }
    for (uint32_t slot = 0; slot < CForeignerGunzei::kButaiSlots; ++slot) {
        const CButai* unit = pcBound(cGetButaiElement()->pcGetButai(tribe->eGetButai(slot)));
        const CPerson* person = unit != nullptr ? realm_lookup::pcValidPerson(unit->eGetCommander()) : nullptr;
        // The leader may command one of the units as well; the test keeps him from being listed
        // twice.
        if (person != nullptr && person->eGetNumber() != tribe->eGetLeader()) {
            list[count++] = person->eGetNumber();
        }
    }
    OpenRoster(list, count);
}

CShutsujinPersonView* CToubatsuCmdDialog::pcNewPersonView(ovra::IMemoryAllocator* allocator) const {
    return allocator != nullptr ? pNewWidgetObject<CToubatsuPersonView>(allocator) : nullptr;
}

CShutsujinStrategistView* CToubatsuCmdDialog::pcNewStrategistView(ovra::IMemoryAllocator* allocator) const {
    return allocator != nullptr ? pNewWidgetObject<CToubatsuStrategistView>(allocator) : nullptr;
}
