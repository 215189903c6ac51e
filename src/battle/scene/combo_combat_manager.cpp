// The relationship combos of a battle: the candidates by pair rules, the keyed choice of at most one
// combo per type, the activation when the two units act together (or against each other) and the
// combo's tactic effect on both.
#include "battle/scene/combo_combat_manager.h"

#include <algorithm>
#include <vector>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/combo_util.h"
#include "core/file/err_log_file.h"
#include "gamedata/adjust_param.h"
#include "gamedata/combo.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/tactics.h"
#include "rules/quorfunc.h"
#include "shell/game_system.h"
#include "ui/panes/balloon_info.h"

namespace {

using C = SComboSaveData;

// Combo tactics are numbered from this base by type and effect; the strategist's versions lie 25
// further on. Type 0 with effect 0 is 202, or 227 with a strategist.
constexpr int32_t kComboTacticBase = 202;
constexpr int32_t kComboTacticStrategist = 25;
// Tutorial officers left out of combos in a tutorial of type 2.
constexpr int32_t kTutorialOfficerFirst = 1'373;
// Both ends of the range belong to it.
constexpr int32_t kTutorialOfficerLast = 1'406;
// The tuning parameters of the number of combos and of the group weights.
constexpr int32_t kParamCount = 695;
// Parameters 695 to 699 are the thresholds for one to five combos; 700 + g is the weight of group
// g.
constexpr int32_t kParamGroup = 700;
// Conditions: the same army and target; opposite sides attacking each other.
constexpr int32_t kConditionTogether = 0;
constexpr int32_t kConditionRivals = 1;
// Combos of this type need no attack: Update activates them as soon as their units are in battle.
constexpr int32_t kTypeAtOnce = 2;

// The combo's table entry, null when it is not in the table.
const SComboSaveData* psEntry(int32_t combo)
{
    const CCombo* entry = pcBound(cGetComboElement()->pcGetCombo(static_cast<ECombo>(combo)));
    return entry != nullptr ? entry->pGetRecord() : nullptr;
}

const CPerson* pcComboOfficer(EPerson p) { return pcBound(cGetPersonElement()->pcGetPerson(p)); }

// Anything but the defence side counts as side 0.
int32_t nSide(const CUnitFormation& unit) { return unit.eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0; }

// Null is accepted, so Update can pass an entry's pointers straight in.
bool bInBattle(const CUnitFormation* unit) { return unit != nullptr && unit->isCreated() && !unit->isOutOfPlay(); }

bool bAttacking(const CUnitFormation& unit)
{
    const int32_t state = unit.eGetState();
    return state == UNIT_STATE_ATTACK || state == UNIT_STATE_DESTRUCT || state == UNIT_STATE_ATTACK_EXCLUSION;
}

// The units of a list in its order.
std::vector<CUnitFormation*> Units(const CFocusableObjList* list)
{
    std::vector<CUnitFormation*> out;
    for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr; node = node->pNext) {
        // The type test is what makes the downcast below valid; other objects in the list are
        // skipped. A null list gives an empty result.
        if (node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT) {
            out.push_back(static_cast<CUnitFormation*>(node->pObj));
        }
    }
    return out;
}

int32_t nParam(int32_t n) { return nAdjustParam(n); }

// The banner order of a chosen entry: which officer comes first.
void OrderEntry(SComboUnit& entry)
{
    const CPerson* a = entry.pFirst != nullptr ? pcComboOfficer(entry.pFirst->eGetBushouID()) : nullptr;
    const int32_t combo = entry.eCombo;
    const bool strategist = entry.eStrategist >= 0;
    const CPerson* b = strategist ? pcComboOfficer(static_cast<EPerson>(entry.eStrategist))
                                  : entry.pSecond != nullptr ? pcComboOfficer(entry.pSecond->eGetBushouID()) : nullptr;
    // Without both officers there is nothing to compare, so the entry keeps the order in which it
    // was built.
    if (a == nullptr || b == nullptr) {
        return;
    }
    bool swap = false;
    if (combo == ComboUtil::kComboGikyoudai || combo == ComboUtil::kComboKyoudai) {
        // The younger (later-born) first; a unit keeps its place on equal years.
        swap = b->nGetBirthYear() > a->nGetBirthYear();
    } else if (combo == ComboUtil::kComboHaiguusha) {
        // When the two differ, the officer whose value is 1 ends up second.
        swap = a->nGetSex() == 1;
    } else if (combo == ComboUtil::kComboOyako) {
        // The parent first.
        swap = a->IsParent(b->eGetNumber());
    } else if (combo == ComboUtil::kComboHate) {
        // The player's unit is put first. A swap is needed when it stands second and the first
        // unit is the other side's; a pair with a strategist keeps its order.
        swap = !strategist && nSide(*entry.pSecond) == CBtlSceneManager::eGetPlayerSide() &&
               nSide(*entry.pFirst) != CBtlSceneManager::eGetPlayerSide();
    } else if (combo == ComboUtil::kComboShinai) {
        // A strategist is put ahead of the unit here, whatever the officers are.
        swap = strategist;
    } else if (const SComboSaveData* record = psEntry(combo)) {
        // For the remaining combos the table decides: the officer in kPerson1 comes first, so any
        // other officer in first place causes a swap.
        swap = record->nGet<C::kPerson1>() != static_cast<int32_t>(a->eGetNumber());
    }
    if (!swap) {
        return;
    }
    // A strategist has no unit, so his place is a null pointer. Swapping moves the unit to pSecond
    // and leaves pFirst null, which later code has to expect.
    if (strategist) {
        entry.pSecond = entry.pFirst;
        entry.pFirst = nullptr;
    } else {
        std::swap(entry.pFirst, entry.pSecond);
    }
}

// The chosen combos of the running battle for the council's information balloons.
int32_t nBalloonCombos(SBalloonCombo* out, int32_t max)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || out == nullptr) {
        return 0;
    }
    const CComboCombatManager& combos = scene->rGetComboManager();
    int32_t n = 0;
    // Stops at the caller's limit; the return value is the number of elements written, 0 without a
    // scene or an output array.
    for (int32_t k = 0; k < combos.nGetChosenCount() && n < max; ++k) {
        const SComboUnit* e = combos.psGetComboUnit(k);
        out[n++] = SBalloonCombo{e->pFirst, e->pSecond, e->eCombo, e->eStrategist,
                                 CComboSpriteManager::nUnitColour(e->pFirst),
                                 CComboSpriteManager::nUnitColour(e->pSecond)};
    }
    return n;
}

}  // namespace

int32_t CComboCombatManager::nGetComboTactics(int32_t combo, bool strategist)
{
    const SComboSaveData* record = psEntry(combo);
    if (record == nullptr) {
        return -1;
    }
    const int32_t type = static_cast<int32_t>(record->uiGet<C::kTacticsA>());
    const int32_t effect = static_cast<int32_t>(record->uiGet<C::kTacticsB>());
    // A value out of range would give the number of a different combination or leave the block of
    // combo tactics, so it yields -1. Unsigned values too large for int32_t turn negative in the
    // cast and are caught here as well.
    if (type < 0 || type >= kTypeNum || effect < 0 || effect >= kTypeNum) {
        return -1;
    }
    // Type 1 with effect 2 gives 202 + kTypeNum + 2, plus 25 for the strategist's version.
    return kComboTacticBase + kTypeNum * type + effect + (strategist ? kComboTacticStrategist : 0);
}

void CComboCombatManager::Init()
{
    // Registers the function through which the balloons read the chosen combos. ChoiceCombo starts
    // with Init, so the hook is in place even when nothing gets chosen.
    SetBalloonComboHook(&nBalloonCombos);
    m_nChosen = 0;
    for (SComboUnit& entry : m_aChosen) {
        entry = SComboUnit{};
    }
}

// Gathers candidates into buckets by type and group, decides how many types survive, then takes
// one candidate from each of those. The keys of all draws derive from the officer numbers of both
// sides, not from a running seed. Each early return leaves an empty choice, because Init has
// already cleared the last one.
void CComboCombatManager::ChoiceCombo()
{
    Init();
    CUnitManager* units = g_pUnitManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (units == nullptr || scene == nullptr) {
        return;
    }
    const CBtlSceneManager::SInitParam* param = scene->pcGetInitParam();
    // This tutorial changes two things below: some officers form no pairs, and no type is dropped.
    const bool tutorial2 = param != nullptr && param->nTutorialType == 2 && scene->isTutorialBattle();
    // 1. The buckets, one per type and group; a full bucket takes no more.
    std::vector<std::vector<SComboUnit>> buckets(kTypeNum * kGroupNum);
    // Callers must have found the combo's table entry already, as the record is used here without
    // a null test.
    const auto keep = [&buckets](const SComboUnit& candidate) {
        const SComboSaveData* record = psEntry(candidate.eCombo);
        const int32_t type = static_cast<int32_t>(record->uiGet<C::kTacticsA>());
        const int32_t group = record->nGet<C::kGroup>();
        // Type and group form the bucket index, so values outside the table are logged and dropped
        // before they can index past the vector.
        if (type < 0 || type >= kTypeNum || group < 0 || group >= kGroupNum) {
            g_ErrLogFile.Write("battle combos: a combo of a type or group outside the table is not chosen\n");
            return;
        }
        std::vector<SComboUnit>& bucket = buckets[type * kGroupNum + group];
        // Later candidates for a full bucket are lost, so the order of the unit lists decides
        // which ones get in.
        if (static_cast<int32_t>(bucket.size()) < kBucketMax) {
            bucket.push_back(candidate);
        }
    };
    // 2. Pairs of units.
    const std::vector<CUnitFormation*> all = Units(units->pcGetListAll());
    for (size_t i = 0; i < all.size(); ++i) {
        CUnitFormation* u1 = all[i];
        if (!bInBattle(u1)) {
            continue;
        }
        // Starting at i + 1 visits each pair once and never pairs a unit with itself; u1 is the
        // one earlier in the list.
        for (size_t j = i + 1; j < all.size(); ++j) {
            CUnitFormation* u2 = all[j];
            if (!bInBattle(u2)) {
                continue;
            }
            const int32_t combo = ComboUtil::eGetCombo(u1->eGetBushouID(), u2->eGetBushouID());
            const SComboSaveData* record = combo >= 0 ? psEntry(combo) : nullptr;
            if (record == nullptr || !record->isSet<C::kUnique>()) {
                continue;
            }
            // The test looks at u1, the earlier unit of the pair.
            const int32_t officer = static_cast<int32_t>(u1->eGetBushouID());
            if (tutorial2 && officer >= kTutorialOfficerFirst && officer <= kTutorialOfficerLast) {
                continue;
            }
            const int32_t condition = record->nGet<C::kKind>();
            // A combo of the first condition needs equal nGetGunzei() values, one of the second
            // needs opposite sides. A pair that meets neither is passed over even though its
            // officers have a combo.
            if ((condition == kConditionTogether && u1->nGetGunzei() == u2->nGetGunzei()) ||
                (condition == kConditionRivals && nSide(*u1) != nSide(*u2))) {
                keep(SComboUnit{u1, u2, combo, -1});
            }
        }
    }
    // 3. A unit and its side's strategist.
    for (int32_t side = 0; side < btl::kSideNum && param != nullptr; ++side) {
        const EPerson strategist = param->aeStrategist[side];
        if (static_cast<int32_t>(strategist) < 0) {
            continue;
        }
        for (CUnitFormation* unit : Units(units->pcGetListSides(side))) {
            // Units with an odd nGetGunzei() are left out: 4 can pair with the strategist, 5
            // cannot.
            if (!bInBattle(unit) || unit->nGetGunzei() % 2 != 0) {
                continue;
            }
            const int32_t combo = ComboUtil::eGetCombo(unit->eGetBushouID(), strategist);
            const SComboSaveData* record = combo >= 0 ? psEntry(combo) : nullptr;
            // Rival combos are excluded here, since the strategist belongs to the unit's own side.
            if (record != nullptr && record->isSet<C::kUnique>() && record->nGet<C::kKind>() == kConditionTogether) {
                // The null second unit together with a strategist number of 0 or more marks this
                // kind of entry for OrderEntry and Update.
                keep(SComboUnit{unit, nullptr, combo, static_cast<int32_t>(strategist)});
            }
        }
    }
    // 4. The present types.
    std::vector<int32_t> present;
    for (int32_t t = 0; t < kTypeNum; ++t) {
        // Groups 0 to 2 are tested by name, so a change of kGroupNum has to be carried over to
        // this line.
        if (!buckets[t * kGroupNum].empty() || !buckets[t * kGroupNum + 1].empty() || !buckets[t * kGroupNum + 2].empty()) {
            present.push_back(t);
        }
    }
    const int32_t n = static_cast<int32_t>(present.size());
    if (n == 0) {
        return;
    }
    // 5. The key, the number of combos and the types dropped.
    uint32_t sums[2] = {};
    // Units out of play are counted too. The sums are unsigned, so wrapping is well defined.
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        for (const CUnitFormation* unit : Units(units->pcGetListSides(side))) {
            sums[side] += static_cast<uint32_t>(unit->eGetBushouID());
        }
    }
    // Officers 10 and 20 against 5 and 7 give 30 x 12 = 360. If one side has no units the key is
    // 0.
    const int32_t key = static_cast<int32_t>(sums[0] * sums[1]);
    const auto draw = [](int32_t max, int32_t k) { return quorfunc::RandI(max, k, 0, 0, 0); };
    // With four types or fewer the roll is capped just below the threshold at index n, so that
    // with rising thresholds no more than n combos come out. Were they 0, 40, 70, 90 and 97, two
    // types would roll up to 69, and 55 would give two combos.
    const int32_t r = n <= 4 ? draw(nParam(kParamCount + n) - 1, key) : draw(100, key);
    int32_t m = 0;
    // Goes from the highest threshold down, so the first one reached gives the largest number. A
    // roll below all of them leaves m at 0 and the battle without combos.
    for (int32_t k = 4; k >= 0; --k) {
        if (r >= nParam(kParamCount + k)) {
            m = k + 1;
            break;
        }
    }
    // Replaces the rolled number, even a 0, so all present types are kept.
    if (tutorial2) {
        m = n;
    }
    if (m == 0) {
        return;
    }
    // Drops one type per round until m are left; nothing is dropped if there are no more than m.
    // Each round adds a different odd number to the key: 360 gives 361, 363, 365.
    for (int32_t i = 0; static_cast<int32_t>(present.size()) > m; ++i) {
        const int32_t c = static_cast<int32_t>(present.size());
        // The clamp keeps the index inside the shrinking list whatever the draw returns.
        const int32_t at = std::clamp(draw(c - 1, static_cast<int32_t>(static_cast<uint32_t>(key) + 2u * i + 1u)), 0, c - 1);
        present.erase(present.begin() + at);
    }
    // 6. One candidate of each type left, by the groups' weights.
    for (int32_t t : present) {
        int32_t weight = 0;
        for (int32_t g = 0; g < kGroupNum; ++g) {
            // Empty groups add no weight, so the roll is spread over groups that can supply a
            // candidate.
            weight += buckets[t * kGroupNum + g].empty() ? 0 : nParam(kParamGroup + g);
        }
        // The type is part of the key, so types do not share one roll: key 360 gives 1,080 for
        // type 0 and 1,800 for type 2.
        int32_t s = draw(weight, static_cast<int32_t>(static_cast<uint32_t>(key) * static_cast<uint32_t>(t + 3)));
        const std::vector<SComboUnit>* taken = nullptr;
        for (int32_t g = 0; g < kGroupNum; ++g) {
            const std::vector<SComboUnit>& bucket = buckets[t * kGroupNum + g];
            if (bucket.empty()) {
                continue;
            }
            // Set before the weight is tested, so the last group with candidates is the fallback
            // if the roll outlasts all weights.
            taken = &bucket;
            // With weights 50, 30 and 20 and group 1 empty, a roll of 60 exceeds 50, leaves 10,
            // and then stops at group 2.
            if (s <= nParam(kParamGroup + g)) {
                break;
            }
            s -= nParam(kParamGroup + g);
        }
        if (taken == nullptr || m_nChosen >= kChosenMax) {
            continue;
        }
        const int32_t count = static_cast<int32_t>(taken->size());
        // This key leaves the type out, so buckets of equal size get the same position. A single
        // candidate always gives 0.
        const int32_t at = std::clamp(draw(count - 1, static_cast<int32_t>(static_cast<uint32_t>(key) * 13u)), 0, count - 1);
        m_aChosen[m_nChosen++] = (*taken)[at];
    }
    // 7. Which officer comes first on the banner.
    for (int32_t k = 0; k < m_nChosen; ++k) {
        // Left until now because it may null pFirst, and because just the chosen entries need an
        // order.
        OrderEntry(m_aChosen[k]);
    }
}

void CComboCombatManager::Update()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // Nothing activates up to and including kFirstTick.
    if (scene == nullptr || scene->nGetTick() <= kFirstTick) {
        return;
    }
    for (int32_t k = 0; k < m_nChosen; ++k) {
        SComboUnit& entry = m_aChosen[k];
        // Activated entries are blanked, not removed, so the other entries keep their numbers; an
        // entry without a combo is passed over here.
        const SComboSaveData* record = entry.eCombo >= 0 ? psEntry(entry.eCombo) : nullptr;
        if (record == nullptr) {
            continue;
        }
        const int32_t type = static_cast<int32_t>(record->uiGet<C::kTacticsA>());
        const int32_t condition = record->nGet<C::kKind>();
        if (entry.eStrategist >= 0) {
            // OrderEntry may have moved the unit to the second place, so whichever pointer is set
            // is taken.
            CUnitFormation* unit = entry.pFirst != nullptr ? entry.pFirst : entry.pSecond;
            if (bInBattle(unit) && (type == kTypeAtOnce || bAttacking(*unit))) {
                ActivateCombo(entry, true);
            }
            continue;
        }
        CUnitFormation* a = entry.pFirst;
        CUnitFormation* b = entry.pSecond;
        // The entry stays as it is, so the combo can still activate once both units are in battle.
        if (!bInBattle(a) || !bInBattle(b)) {
            continue;
        }
        // Comes before the target tests, so the condition plays no part for this type.
        if (type == kTypeAtOnce) {
            ActivateCombo(entry, false);
            continue;
        }
        const IBtlFocusableObj* ta = a->rGetStateStack().pcGetAttackTarget();
        const IBtlFocusableObj* tb = b->rGetStateStack().pcGetAttackTarget();
        // Having a target is not enough: both units must also be in an attacking state during the
        // same update.
        if (ta == nullptr || tb == nullptr || !bAttacking(*a) || !bAttacking(*b)) {
            continue;
        }
        bool fire = false;
        if (condition == kConditionTogether) {
            const EBtlObjType kind = ta->eGetObjType();
            // The kinds must match before the casts below. Units are compared by their ID,
            // buildings by address; two targets of any other kind do not activate the combo.
            if (kind == tb->eGetObjType()) {
                if (kind == BTL_OBJ_UNIT) {
                    fire = static_cast<const CUnitFormation*>(ta)->nGetUnitID() == static_cast<const CUnitFormation*>(tb)->nGetUnitID();
                } else if (kind == BTL_OBJ_HEADQUARTERS || kind == BTL_OBJ_FORT || kind == BTL_OBJ_DOOR) {
                    fire = ta == tb;
                }
            }
        } else if (condition == kConditionRivals) {
            // Each must be the other's target; attacking the same third unit does not count for
            // rivals.
            fire = ta == b && tb == a;
        }
        if (fire) {
            ActivateCombo(entry, false);
        }
    }
}

void CComboCombatManager::ActivateCombo(SComboUnit& entry, bool strategist)
{
    // A number of -1 leaves the tactic null, and SetTacticsEffect is still called with it on the
    // units present.
    const int32_t number = nGetComboTactics(entry.eCombo, strategist);
    const CTactics* tactic = number >= 0 ? pcBound(cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(number))) : nullptr;
    // With a strategist one of the two pointers is null, so the effect goes to his partner unit
    // alone.
    for (CUnitFormation* unit : {entry.pFirst, entry.pSecond}) {
        if (unit != nullptr) {
            unit->SetTacticsEffect(unit, tactic);
        }
    }
    // Unique combos are also reported to the game object, outside this battle's own list; without
    // a game the step is skipped.
    if (ComboUtil::isUniqueCombo(static_cast<ECombo>(entry.eCombo))) {
        if (CGame* game = pGetGame()) {
            game->SetComboActivated(static_cast<ECombo>(entry.eCombo));
        }
    }
    // The position in m_aChosen is the banner slot, the same number BuildBanners hands to
    // bSetCombo. It is guarded because entry could be a reference from outside the array.
    const auto n = static_cast<int32_t>(&entry - m_aChosen);
    if (n >= 0 && n < m_nChosen) {
        m_Banners.PushQueue(n);
    }
    // Must come last, as the steps above still read the entry. Blanking it keeps Update from
    // activating the combo again on the next tick.
    entry = SComboUnit{};
}

// Answers with the condition of the first entry the unit is in: 0 for acting together, 1 for
// rivals, -1 for none.
int32_t CComboCombatManager::CheckChosenUnit(int32_t unitId) const
{
    for (int32_t k = 0; k < m_nChosen; ++k) {
        const SComboUnit& e = m_aChosen[k];
        if ((e.pFirst != nullptr && e.pFirst->nGetUnitID() == unitId) || (e.pSecond != nullptr && e.pSecond->nGetUnitID() == unitId)) {
            const SComboSaveData* record = psEntry(e.eCombo);
            return record != nullptr ? record->nGet<C::kKind>() : -1;
        }
    }
    return -1;
}

int32_t CComboCombatManager::CheckChosenUnit(EPerson officer) const
{
    for (int32_t k = 0; k < m_nChosen; ++k) {
        const SComboUnit& e = m_aChosen[k];
        // Unlike the lookup by unit, this one also matches the strategist, who has no unit to be
        // found by.
        if ((e.pFirst != nullptr && e.pFirst->eGetBushouID() == officer) ||
            (e.pSecond != nullptr && e.pSecond->eGetBushouID() == officer) || e.eStrategist == static_cast<int32_t>(officer)) {
            const SComboSaveData* record = psEntry(e.eCombo);
            return record != nullptr ? record->nGet<C::kKind>() : -1;
        }
    }
    return -1;
}

const SComboUnit* CComboCombatManager::psGetComboUnit(int32_t n) const
{
    // The pointer leads into the live array, so its contents change when Update activates the
    // combo or ChoiceCombo runs again.
    return n >= 0 && n < m_nChosen ? &m_aChosen[n] : nullptr;
}

void CComboCombatManager::SetInfoMesDirection(int32_t message)
{
    // Recorded before the test below, so the journal also holds messages that are then dropped.
    g_StandInJournal.Record("CComboCombatManager::SetInfoMesDirection", message);
    // A report that comes while a banner plays is not told.
    if (!m_Banners.isOnScreen()) {
        m_Banners.bSetInfoFromMessenger(message);
    }
}

void CComboCombatManager::BuildBanners()
{
    // Has to run after ChoiceCombo and before an entry activates, since activation blanks the
    // entry and queues no more than its slot number.
    for (int32_t n = 0; n < m_nChosen; ++n) {
        const SComboUnit& e = m_aChosen[n];
        m_Banners.bSetCombo(n, e.pFirst, e.pSecond, e.eStrategist, e.eCombo);
    }
}

void CComboCombatManager::SetSingleCombatDirection(const CSingleCombatResult& result, int32_t drawn, int32_t loserOnly)
{
    g_StandInJournal.Record("CComboCombatManager::SetSingleCombatDirection", result.anWord[0], result.anWord[1],
                            drawn, loserOnly);
    // The duel's slot is queued only when the banners accept the result; otherwise the call leaves
    // nothing but the journal record.
    if (m_Banners.bSetSingleCombatDirection(result, drawn, loserOnly)) {
        m_Banners.PushQueueInterrupt(CComboSpriteManager::kDuelSlot);
    }
}
