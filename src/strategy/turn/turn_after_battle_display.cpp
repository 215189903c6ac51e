// The result of a shown battle: the after-battle music, the dialog's record filled from the armies'
// accounts by group, and the officers captured and killed on each side, each list bounded.
#include <cstdint>
#include <vector>

#include "battle/scene/btl_scene_manager.h"
#include "modes/campaign/after_battle_ctrl.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/turn/turn_after_battle_accounts.h"
#include "strategy/turn/turn_after_battle_display.h"
#include "strategy/turn/turn_battle_lookup.h"

namespace {

constexpr int32_t kDisplayBgmAfterBattle = 23;
constexpr int32_t kDisplayBgmFadeMs = 2000;
constexpr int32_t kDisplayUnitCaptured = 2;
constexpr int32_t kDisplayUnitKilled = 3;
constexpr int32_t kDisplaySidePositions = 10;
// The lists the strategy game fills: captured and killed on each side.
constexpr int32_t kDisplayListNum = 4;

// An officer list of the result: officers are appended only while it has room.
class CDisplayOfficerList {
public:
    void Add(EPerson officer) {
        if (static_cast<int32_t>(m_aePerson.size()) < kAfterBattleListMax) {
            m_aePerson.push_back(officer);
        }
    }
    SAfterBattleDlgList GetDlgList() const {
        return SAfterBattleDlgList{m_aePerson.empty() ? nullptr : m_aePerson.data(),
                                   static_cast<int32_t>(m_aePerson.size())};
    }

private:
    std::vector<EPerson> m_aePerson;
};

void AddDisplayAccount(SAfterBattleDlgGroup& group, const SGunzeiAfterBattle& account) {
    group.nDeparture += account.nDeparture;
    group.nStanding += account.nStanding;
    group.nWounded += account.nWounded;
    group.nRations += account.nRations;
    group.nAcquiredSoldiers += account.nAcquiredSoldiers;
    group.nAcquiredWounded += account.nAcquiredWounded;
    group.nLost += account.nLost;
}

// The officers of the battle in the lists' order: the commanders of captured (list side x 2) and
// killed (side x 2 + 1) units, the captured strategists, then those taken in the fallen city (to the
// loser's captured list) when the attacker won.
void GatherDisplayOfficers(CDisplayOfficerList (&lists)[kDisplayListNum], const EGunzei* armies, EBTL_SIDE winner,
                           const EPerson* capturedInCity, int32_t capturedInCityCount) {
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        const CGunzei* army = pcBtlArmyAt(armies, position);
        const int32_t side = position / kDisplaySidePositions;
        for (uint32_t slot = 0; army != nullptr && slot < kBtlSortieUnitSlots; ++slot) {
            const CButai* unit = pcBtlUnit(army->eGetButai(slot));
            if (unit == nullptr) {
                continue;
            }
            if (unit->nGetStatus() == kDisplayUnitCaptured) {
                lists[side * 2].Add(unit->eGetCommander());
            } else if (unit->nGetStatus() == kDisplayUnitKilled) {
                lists[side * 2 + 1].Add(unit->eGetCommander());
            }
        }
    }
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        const CGunzei* army = pcBtlArmyAt(armies, position);
        if (army != nullptr && army->IsStrategistCaptured() && pcBtlPerson(army->eGetStrategist()) != nullptr) {
            lists[position / kDisplaySidePositions * 2].Add(army->eGetStrategist());
        }
    }
    if (winner != kBattleSideAttacker || capturedInCity == nullptr) {
        return;
    }
    for (int32_t i = 0; i < capturedInCityCount && i < kAfterBattleListMax; ++i) {
        lists[kBattleSideDefender * 2].Add(capturedInCity[i]);
    }
}

}  // namespace

void AfterBattle_ShowResult(const SGunzeiAfterBattle* accounts, EGunzei* armies, EBTL_SIDE winner,
                            const EPerson* capturedInCity, int32_t capturedInCityCount,
                            ovra::IMemoryAllocator* allocator) {
    sndmgrChangeBGM(static_cast<eBGM_ID>(kDisplayBgmAfterBattle), true, kDisplayBgmFadeMs);
    if (accounts == nullptr || armies == nullptr) {
        return;
    }
    SAfterBattleDlgParam param{};
    for (int32_t position = 0; position < kBattleArmyListNum; ++position) {
        if (pcBtlArmyAt(armies, position) == nullptr) {
            continue;
        }
        const int32_t side = position / kDisplaySidePositions;
        const bool first = position % kDisplaySidePositions == 0;
        const int32_t group = side * 2 + (first ? 0 : 1);
        if (!first) {
            param.anReinforced[side] = 1;
        }
        param.aeGunzei[group] = armies[position];
        AddDisplayAccount(param.asGroup[group], accounts[position]);
    }
    for (int32_t side = 0; side < SAfterBattleDlgParam::kSideNum; ++side) {
        param.anWinner[side] = side == winner ? 1 : 0;
    }
    const int32_t playerSide = CBtlSceneManager::eGetPlayerSide();
    param.nShownSide = playerSide == kBattleSideAttacker || playerSide == kBattleSideDefender ? playerSide : winner;
    param.nCityCaptured = winner == kBattleSideAttacker && capturedInCityCount > 0 ? 1 : 0;

    // The lists' arrays live until the dialog has closed.
    CDisplayOfficerList lists[kDisplayListNum];
    GatherDisplayOfficers(lists, armies, winner, capturedInCity, capturedInCityCount);
    for (int32_t slot = 0; slot < kDisplayListNum; ++slot) {
        param.asList[slot] = lists[slot].GetDlgList();
    }
    if (!isZeroNinMode()) {
        CAfterBattleCtrl::DoCommand(param, allocator);
    }
}
