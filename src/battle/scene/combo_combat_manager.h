// The battle's relationship combos: the pairs of units (or a unit and its side's strategist) whose
// officers form a combo, chosen when a battle is created by keyed draws over the candidates, and their
// activation in battle, which puts the combo's tactic effect on both units once per battle. Also the
// information messages the field objects ask for.
#pragma once

#include <cstdint>

#include "battle/scene/combo_sprite_manager.h"
#include "gamedata/data_index.h"

class CUnitFormation;

// One chosen or candidate combo: the two units (either may be absent when a strategist takes part),
// the combo (-1: empty or already fired) and the strategist (-1 for a pair of units).
struct SComboUnit {
    CUnitFormation* pFirst = nullptr;
    CUnitFormation* pSecond = nullptr;
    int32_t eCombo = -1;
    int32_t eStrategist = -1;
};

struct CSingleCombatResult;

class CComboCombatManager {
public:
    static constexpr int32_t kChosenMax = 5;
    static constexpr int32_t kTypeNum = 5;
    static constexpr int32_t kGroupNum = 3;
    static constexpr int32_t kBucketMax = 100;
    // Activation starts past this tick.
    static constexpr int32_t kFirstTick = 100;
    // Information messages: 0 headquarters attacked, 1 fort taken, 2 fort lost, 3 gate attacked, 4
    // headquarters under long attack.
    enum EInfoMes : int32_t {
        INFO_HEADQUARTERS_ATTACKED = 0,
        INFO_FORT_TAKEN = 1,
        INFO_FORT_LOST = 2,
        INFO_GATE_ATTACKED = 3,
        INFO_HEADQUARTERS_LONG_ATTACK = 4,
    };

    // The entries emptied and the count 0 (a new battle).
    void Init();
    // Chooses this battle's combos from the unit manager's units and the set-up record's strategists.
    void ChoiceCombo();
    // Fires every chosen combo whose units act as it asks; nothing until the battle is past tick 100.
    void Update();
    // Fires one chosen entry: both its units receive the combo's tactic effect from themselves, a
    // unique combo is remembered as seen, and the entry is emptied.
    void ActivateCombo(SComboUnit& entry, bool strategist);
    // The condition of the first chosen entry with that unit id, or whose officer (either unit's or the
    // strategist) is that officer; -1 when none.
    int32_t CheckChosenUnit(int32_t unitId) const;
    int32_t CheckChosenUnit(EPerson officer) const;
    // Chosen entry n, null outside the chosen count.
    const SComboUnit* psGetComboUnit(int32_t n) const;
    int32_t nGetChosenCount() const { return m_nChosen; }
    // The messenger's banner of a message, unless a banner is on screen (recorded:
    // "CComboCombatManager::SetInfoMesDirection": message).
    void SetInfoMesDirection(int32_t message);
    // The duel's banner put at the head of the queue (recorded: "CComboCombatManager::SetSingleCombatDirection":
    // the result's first two words, drawn, loser only).
    void SetSingleCombatDirection(const CSingleCombatResult& result, int32_t drawn, int32_t loserOnly);
    // The banners: chosen entry n's banner is built into slot n when the combos are chosen in a shown
    // battle, and queued when the entry fires.
    CComboSpriteManager& rGetBanners() { return m_Banners; }
    void BuildBanners();

    // The combo's tactic: 202 + 5 x type + effect, 25 more with a strategist; -1 for a combo that is not
    // in the combo table or whose type or effect is outside 0..4.
    static int32_t nGetComboTactics(int32_t combo, bool strategist);

private:
    CComboSpriteManager m_Banners;
    int32_t m_nChosen = 0;
    SComboUnit m_aChosen[kChosenMax] = {};
};
