// The weapons of the fighting units returned to their armies' pools after a battle: what each unit
// kept of its arm's weapons (its count less its losses in the battle record).
#include <algorithm>
#include <cstdint>

#include "battle/scene/btl_record.h"
#include "strategy/turn/turn_after_battle_accounts.h"
#include "strategy/turn/turn_battle_lookup.h"

namespace {

constexpr int32_t kHeisouUnitCaptured = 2;
constexpr int32_t kHeisouUnitKilled = 3;
// The arms that carry weapons, each with its pool in the army record.
constexpr int32_t kHeisouArmJuusou = 2;
constexpr int32_t kHeisouArmOotate = 3;
constexpr int32_t kHeisouArmKogai = 4;
constexpr int32_t kHeisouArmSensha = 5;
constexpr int32_t kHeisouArmRendo = 6;

// The battle-record row of the officer, searched over both sides' rows; null when he has none.
const SBtlRecord* pcHeisouRecordOf(EPerson officer) {
    for (int32_t side = 0; side < CBtlRecord::kSideNum; ++side) {
        for (int32_t index = 0; index < CBtlRecord::kIndexMax; ++index) {
            const SBtlRecord* row = CBtlRecord::psGetBtlRecord(side, index);
            if (row != nullptr && row->ePerson == officer) {
                return row;
            }
        }
    }
    return nullptr;
}

// The weapons the unit kept: its count less its losses, at least 0; -1 when it has no record.
int32_t nHeisouRemaining(const CButai& unit) {
    const SBtlRecord* row = pcHeisouRecordOf(unit.eGetCommander());
    return row != nullptr ? std::max(0, unit.nGetEquipment() - row->nDamageCount) : -1;
}

void ClearHeisouUnitEquipment(CButai& unit) { unit.pGetRecord()->Set<SButaiSaveData::kEquipment>(0); }

int32_t nHeisouPool(int32_t pool, int32_t count) {
    return static_cast<int32_t>(std::min<int64_t>(CGunzei::kMaxKakutoku, int64_t{pool} + count));
}

}  // namespace

void ProcessHeisou(EGunzei* armies) {
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        CGunzei* army = pcBtlArmyAt(armies, position);
        for (uint32_t slot = 0; army != nullptr && slot < kBtlArmyUnitSlots; ++slot) {
            CButai* unit = pcBtlUnit(army->eGetButai(slot));
            if (unit == nullptr || unit->nGetStatus() == kHeisouUnitCaptured ||
                unit->nGetStatus() == kHeisouUnitKilled || unit->eGetHeisou() == kNoIndex) {
                continue;
            }
            const int32_t remaining = nHeisouRemaining(*unit);
            const int32_t arm = unit->eGetHeisou();
            if (remaining < 0 || arm < kHeisouArmJuusou || arm > kHeisouArmRendo) {
                continue;
            }
            AddHeisou_Sub(army, unit, remaining);
            ClearHeisouUnitEquipment(*unit);
        }
    }
}

void AddHeisou(CGunzei* army, CButai* unit) {
    if (army == nullptr || unit == nullptr || unit->eGetHeisou() == kNoIndex) {
        return;
    }
    const int32_t remaining = nHeisouRemaining(*unit);
    if (remaining < 0) {
        return;
    }
    ClearHeisouUnitEquipment(*unit);
    AddHeisou_Sub(army, unit, remaining);
}

void AddHeisou_Sub(CGunzei* army, CButai* unit, int32_t count) {
    if (army == nullptr || unit == nullptr) {
        return;
    }
    switch (unit->eGetHeisou()) {
    case kHeisouArmJuusou: army->SetKakutokuJuusou(nHeisouPool(army->nGetKakutokuJuusou(), count)); break;
    case kHeisouArmOotate: army->SetKakutokuOotate(nHeisouPool(army->nGetKakutokuOotate(), count)); break;
    case kHeisouArmKogai: army->SetKakutokuKogai(nHeisouPool(army->nGetKakutokuKogai(), count)); break;
    case kHeisouArmSensha: army->SetKakutokuSensha(nHeisouPool(army->nGetKakutokuSensha(), count)); break;
    case kHeisouArmRendo: army->SetKakutokuRendo(nHeisouPool(army->nGetKakutokuRendo(), count)); break;
    default: break;
    }
}
