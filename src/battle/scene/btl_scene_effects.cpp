// The battle's field effects started from the templates its UI set up: the command-point rise and
// fall, the floating numbers, a tactic's arrows and extension and a fort's effect, coloured by their
// side and queued on the unit they belong to; none in a battle run without display.
#include "battle/scene/btl_scene_manager.h"

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/effect_anime_queue.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"

namespace btl_scene_effects {

// The battle colours of the command-point rise and fall.
constexpr int32_t kSaihaiUpColour = 0;
constexpr int32_t kSaihaiDownColour = 2;

// A unit's side by its slot.
int32_t nSideOf(const CUnitFormation& unit) { return unit.nGetUnitID() < CUnitManager::kUnitNum / 2 ? 0 : 1; }

// Enqueue finds the queue by the unit's ID and the queue number, and does nothing when the unit,
// the unit manager, the queue or the effect is null, so callers can pass on a failed create
// unchecked.
void Enqueue(const CUnitFormation* unit, int32_t queue, CEffectAnime* effect)
{
    CEffectAnimeQueue* ring =
        unit != nullptr && g_pUnitManager != nullptr ? g_pUnitManager->pcGetEffectQueue(unit->nGetUnitID(), queue) : nullptr;
    if (ring != nullptr && effect != nullptr) {
        ring->Enqueue(effect);
    }
}

// A template's set-up: its UI part (none: the arrows' own parts), offset and timings.
struct STemplate {
    int32_t nPart;
    CNPOINT ptOffset;
    // The four times go to Initialize one by one in this order, so their places in the row matter.
    int32_t anTime[4];
};
// The row number is the pool that CreateNumberEffect picks: row 0 for pool 0, row 1 for any other.
constexpr STemplate kNumbers[CBtlSceneManager::kNumberPoolNum] = {
    {0x954, CNPOINT(0, -16), {1000, 400, 200, 900}},
    {0x953, CNPOINT(0, -16), {1000, 400, 200, 900}},
};
// Row k sets up m_aEffectTemplate[k], and the create methods index that array by the kEffect
// constants. The rows must therefore stay in the order of those constants, or an effect would show
// another one's picture and times.
constexpr STemplate kPictures[CBtlSceneManager::kEffectTemplateNum] = {
    {0x98E, CNPOINT(0, -28), {2000, 1000, 250, 1750}},
    {0x98F, CNPOINT(0, 28), {2000, 1000, 250, 1750}},
    {0x92C, CNPOINT(0, -16), {1400, 400, 200, 1000}},
    {0x92D, CNPOINT(0, -16), {1400, 400, 200, 1000}},
    {0x139A, CNPOINT(0, -28), {2000, 1000, 250, 1750}},
};
// InitializeEffectTemplates never reads this row's part, as the buff template's Initialize takes
// only the offset and the times.
constexpr STemplate kBuff = {-1, CNPOINT(0, -16), {1400, 400, 200, 1000}};

// Returns the part's picture and passes region on to be filled. With no parts manager it returns
// null and leaves region as the caller built it.
CQuorSurface* pPart(int32_t part, CREGION* region)
{
    CPartsMgr* parts = pGetPartsMgr();
    return parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), region) : nullptr;
}

}  // namespace btl_scene_effects

// Sets up every template that the create methods below use, so it has to run before the first of
// them.
void CBtlSceneManager::InitializeEffectTemplates()
{
    using namespace btl_scene_effects;
    for (int32_t k = 0; k < kNumberPoolNum; ++k) {
        const STemplate& t = kNumbers[k];
        // A new region for each pass, so a part that is not found cannot inherit the region of the
        // row before.
        CREGION region;
        m_aEffectNumber[k].Initialize(pPart(t.nPart, &region), region, t.ptOffset, t.anTime[0], t.anTime[1],
                                      t.anTime[2], t.anTime[3]);
    }
    for (int32_t k = 0; k < kEffectTemplateNum; ++k) {
        const STemplate& t = kPictures[k];
        CREGION region;
        m_aEffectTemplate[k].Initialize(pPart(t.nPart, &region), region, t.ptOffset, t.anTime[0], t.anTime[1],
                                        t.anTime[2], t.anTime[3]);
    }
    m_EffectBuff.Initialize(kBuff.ptOffset, kBuff.anTime[0], kBuff.anTime[1], kBuff.anTime[2], kBuff.anTime[3]);
}

// The rise is recorded before the display check, so a battle run without display still leaves its
// entry in the journal. The effect itself is coloured but put on no unit's queue, as no unit is
// passed in.
void CBtlSceneManager::CreateSaihaiUpEffect(const CNPOINT& screen, int32_t depth)
{
    // The field's transcripts hear of it: "CBtlSceneManager::CreateSaihaiUpEffect" x, y, depth.
    g_StandInJournal.Record("CBtlSceneManager::CreateSaihaiUpEffect", screen.x, screen.y, depth);
    if (m_nMapWarNow != 0) {
        return;
    }
    // pcCreate can give null, and then there is nothing to colour.
    if (CEffectAnime* effect = m_aEffectTemplate[kEffectSaihaiUp].pcCreate(screen, static_cast<uint32_t>(depth))) {
        effect->SetBtlColor(static_cast<EBTL_COLOR>(btl_scene_effects::kSaihaiUpColour));
    }
}

void CBtlSceneManager::CreateSaihaiDownEffect(const CNPOINT& screen, int32_t depth)
{
    // The field's transcripts hear of it: "CBtlSceneManager::CreateSaihaiDownEffect" x, y, depth.
    g_StandInJournal.Record("CBtlSceneManager::CreateSaihaiDownEffect", screen.x, screen.y, depth);
    // This test stays below the Record call for the same reason as in CreateSaihaiUpEffect: the
    // entry is wanted with or without display.
    if (m_nMapWarNow != 0) {
        return;
    }
    if (CEffectAnime* effect = m_aEffectTemplate[kEffectSaihaiDown].pcCreate(screen, static_cast<uint32_t>(depth))) {
        effect->SetBtlColor(static_cast<EBTL_COLOR>(btl_scene_effects::kSaihaiDownColour));
    }
}

// Returns the new effect, or null when there is no display or none could be made. A null unit
// still gets its number shown; it is just not queued.
CEffectAnime* CBtlSceneManager::CreateNumberEffect(int32_t value, const CNPOINT& screen, uint32_t depth, int32_t pool,
                                                   CUnitFormation* unit)
{
    if (m_nMapWarNow != 0) {
        return nullptr;
    }
    // Folding pool to 0 or 1 keeps the index inside the two rows: a pool of 5 uses row 1.
    CEffectAnime* effect = m_aEffectNumber[pool != 0 ? 1 : 0].pcCreate(value, screen, depth);
    btl_scene_effects::Enqueue(unit, CUnitFormation::kEffectQueueNumbers, effect);
    return effect;
}

void CBtlSceneManager::CreateBuffEffect(const CTactics* tactic, const CNPOINT& screen, uint32_t depth,
                                        CUnitFormation* target, CUnitFormation* caster)
{
    if (m_nMapWarNow == 0) {
        m_EffectBuff.Create(tactic, screen, depth, target, caster);
    }
}

// Two units take part: the effect waits in the queue of unit but wears the colour of owner's side.
// If either is null, the effect is still returned, uncoloured and unqueued.
CEffectAnime* CBtlSceneManager::CreateExtensionEffect(const CNPOINT& screen, uint32_t depth, CUnitFormation* unit,
                                                      CUnitFormation* owner)
{
    if (m_nMapWarNow != 0) {
        return nullptr;
    }
    CEffectAnime* effect = m_aEffectTemplate[kEffectExtension].pcCreate(screen, depth);
    if (effect != nullptr && unit != nullptr && owner != nullptr) {
        effect->SetBtlColor(eGetBattleColor(btl_scene_effects::nSideOf(*owner), 0));
        btl_scene_effects::Enqueue(unit, CUnitFormation::kEffectQueueBeside, effect);
    }
    return effect;
}

// The holders let go of their effects first: the glows, the units, the fires and the arrows. The
// effect manager's own clear comes last, so no holder is asked to end an effect after that clear.
// Each manager may be absent.
void CBtlSceneManager::ClearFieldEffects()
{
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        DropHisakuGlow(side);
    }
    if (g_pUnitManager != nullptr) {
        g_pUnitManager->EndUnitEffects();
    }
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->EndFires();
    }
    if (g_pBtlArrowManager != nullptr) {
        g_pBtlArrowManager->EndFlightEffects();
    }
    if (g_pEffectManager != nullptr) {
        g_pEffectManager->ClearEffectAnimeAll(0);
    }
}

// Unlike CreateExtensionEffect, one unit gives both the side's colour and the queue.
CEffectAnime* CBtlSceneManager::CreateFortEffect(const CNPOINT& screen, uint32_t depth, CUnitFormation* unit)
{
    if (m_nMapWarNow != 0) {
        return nullptr;
    }
    CEffectAnime* effect = m_aEffectTemplate[kEffectFort].pcCreate(screen, depth);
    if (effect != nullptr && unit != nullptr) {
        effect->SetBtlColor(eGetBattleColor(btl_scene_effects::nSideOf(*unit), 0));
        btl_scene_effects::Enqueue(unit, CUnitFormation::kEffectQueueBeside, effect);
    }
    return effect;
}
