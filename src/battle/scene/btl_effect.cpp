// The battle's picture effects: one picture's frame and motion, the tactic's arrow column at a unit
// in its side's battle colour, and numbers built from digit pictures, started through the effect
// manager.
#include "battle/scene/btl_effect.h"

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/tactics.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace {

// One frame of the picture, its anchor in its middle; a configuration of that one key.
void SetFrame(const CQuorSurface& surface, const CREGION& region, int32_t t, SEffectKey* key, SEffectConfig* config)
{
    // The key holds fractions of the picture, so x 64 in a picture 256 wide becomes 0.25. A size
    // of zero or less counts as 1 to avoid dividing by zero.
    const float width = static_cast<float>(surface.nGetWidth() > 0 ? surface.nGetWidth() : 1);
    const float height = static_cast<float>(surface.nGetHeight() > 0 ? surface.nGetHeight() : 1);
    key->fU = static_cast<float>(region.x) / width;
    key->fV = static_cast<float>(region.y) / height;
    key->fW = static_cast<float>(region.width) / width;
    key->fH = static_cast<float>(region.height) / height;
    key->fAnchorX = key->fW / 2.0f;
    key->fAnchorY = key->fH / 2.0f;
    config->uiKeyCount = 1;
    // A t of 50 gives a rate of 20; 0 is taken as 1 and gives 1000.
    config->fFrameRate = 1000.0f / static_cast<float>(t != 0 ? t : 1);
    config->fScale = 1.0f;
    config->dwFlags = 1;
    // The configuration only points to the key, so the key must stay at its address while the
    // configuration is in use. The callers pass members of the same object for both.
    config->pKeys = key;
}

SEffectControl Control(const CNPOINT& offset, int32_t a, int32_t b, int32_t c)
{
    return SEffectControl{offset.x, offset.y, a, b, c};
}

CEffectAnime* pcStart(CQuorSurface* surface, SEffectConfig* config, SEffectControl* control, const CNPOINT& pos,
                      uint32_t priority)
{
    // Without a picture or an effect manager nothing starts, and callers have to expect the null.
    if (surface == nullptr || g_pEffectManager == nullptr) {
        return nullptr;
    }
    return g_pEffectManager->pcCreateEffect(surface, config, control, pos, priority, 0, 0, CEffectManager::BUFFER_AUTO);
}

// The ability of each arrow pair and the value at which it shows no arrow.
struct SPair {
    int32_t (CTactics::*pfnValue)(const CUnitFormation*, const CUnitFormation*) const;
    int32_t nNeutral;
};
// Row n serves arrows 2n (value above neutral) and 2n + 1 (value below), so the row order must
// match the arrow pictures. The first three rows must also stay first, because nChoose puts the
// total power in their place.
constexpr SPair kPairs[CBtlEffectBuff::kArrowNum / 2] = {
    {&CTactics::nGetOffence, 0},     {&CTactics::nGetProtection, 0},   {&CTactics::nGetHakaiPower, 0},
    {&CTactics::nGetMobilePower, 10}, {&CTactics::nGetBuryoku, 0},     {&CTactics::nGetIntelligence, 0},
    {&CTactics::nGetView, 10},       {&CTactics::nGetTousotsu, 0},     {&CTactics::nGetRange, 10},
    {&CTactics::nGetKougekiSokudo, 0},
};

}  // namespace

// ---- CBtlEffect ----

void CBtlEffect::Initialize(CQuorSurface* surface, const CREGION& region, CNPOINT offset, int32_t t, int32_t a,
                            int32_t b, int32_t c)
{
    // A null picture leaves the object as it was.
    if (surface == nullptr) {
        return;
    }
    m_pSurface = surface;
    SetFrame(*surface, region, t, &m_Key, &m_Config);
    m_Control = Control(offset, a, b, c);
}

CEffectAnime* CBtlEffect::pcCreate(const CNPOINT& pos, uint32_t priority)
{
    return pcStart(m_pSurface, &m_Config, &m_Control, pos, priority);
}

// ---- CBtlEffectBuff ----

void CBtlEffectBuff::Initialize(CNPOINT offset, int32_t t, int32_t a, int32_t b, int32_t c)
{
    CPartsMgr* parts = pGetPartsMgr();
    for (int32_t i = 0; i < kArrowNum; ++i) {
        CREGION region;
        // Without the parts manager the surface is null and the arrow's Initialize does nothing.
        // The pictures are consecutive parts from kFirstPart.
        CQuorSurface* surface = parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(kFirstPart + i), &region) : nullptr;
        // The two arrows of a pair move in opposite directions: an offset of (0, -4) stays so for
        // the even arrow and becomes (0, 4) for the odd one.
        const int32_t sign = i % 2 == 0 ? 1 : -1;
        m_aArrow[i].Initialize(surface, region, CNPOINT(offset.x * sign, offset.y * sign), t, a, b, c);
    }
}

CEffectAnime* CBtlEffectBuff::pcCreate(EType type, const CNPOINT& pos, uint32_t priority)
{
    return type >= 0 && type < kArrowNum ? m_aArrow[type].pcCreate(pos, priority) : nullptr;
}

// Fills chosen from the front with arrow numbers in rising order and returns how many; the entries
// after them are not set.
int32_t CBtlEffectBuff::nChoose(const CTactics* tactic, int32_t chosen[kArrowNum])
{
    if (tactic == nullptr) {
        return 0;
    }
    int32_t values[kArrowNum];
    for (int32_t pair = 0; pair < kArrowNum / 2; ++pair) {
        // Both arrows start from the same value, and the test below lets the even one show above
        // neutral and the odd one below it.
        values[2 * pair] = values[2 * pair + 1] = (tactic->*kPairs[pair].pfnValue)(nullptr, nullptr);
    }
    // The total power stands for the first three abilities.
    const int32_t total = tactic->nGetTotalPower(nullptr, nullptr);
    // These rows have neutral 0, so 1 or -1 is enough to show the arrow. Only the arrow on the
    // total's side is overwritten; the other keeps the ability's own value, and a total of 0
    // changes neither.
    for (int32_t i = 0; i < 6; i += 2) {
        if (total > 0) {
            values[i] = 1;
        } else if (total < 0) {
            values[i + 1] = -1;
        }
    }
    int32_t count = 0;
    for (int32_t i = 0; i < kArrowNum; ++i) {
        const int32_t neutral = kPairs[i / 2].nNeutral;
        // For the range, with neutral 10, a value of 12 shows arrow 16, 8 shows arrow 17 and 10
        // shows neither.
        if (i % 2 == 0 ? values[i] > neutral : values[i] < neutral) {
            chosen[count++] = i;
        }
    }
    return count;
}

void CBtlEffectBuff::Create(const CTactics* tactic, const CNPOINT& pos, uint32_t priority, CUnitFormation* unit,
                            const CUnitFormation* sideUnit)
{
    int32_t chosen[kArrowNum];
    const int32_t count = nChoose(tactic, chosen);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    for (int32_t k = 0; k < count; ++k) {
        // k counts shown arrows, not arrow numbers, so the column has no gaps: arrows 3 and 12
        // alone take places 0 and 1.
        CEffectAnime* effect = pcCreate(static_cast<EType>(chosen[k]), CNPOINT(pos.x, pos.y - kStep * k), priority);
        // With either unit null the arrow has still been started at pos; it just gets no side
        // colour and joins no queue.
        if (effect == nullptr || unit == nullptr || sideUnit == nullptr) {
            continue;
        }
        if (scene != nullptr) {
            // The colour follows sideUnit while the queue below belongs to unit, so the two may be
            // of different sides. The lower half of the unit ids is side 0.
            const int32_t side = sideUnit->nGetUnitID() < CUnitManager::kUnitNum / 2 ? 0 : 1;
            effect->SetBtlColor(scene->eGetBattleColor(side, 0));
        }
        if (CEffectAnimeQueue* queue = g_pUnitManager != nullptr ? g_pUnitManager->pcGetEffectQueue(unit->nGetUnitID(), CUnitFormation::kEffectQueueBeside) : nullptr) {
            queue->Enqueue(effect);
        }
    }
}

// ---- CBtlEffectNumber ----

void CBtlEffectNumber::Initialize(CQuorSurface* surface, const CREGION& region, CNPOINT offset, int32_t t, int32_t a,
                                  int32_t b, int32_t c)
{
    if (surface == nullptr) {
        return;
    }
    m_pSurface = surface;
    for (int32_t d = 0; d < kDigitMax; ++d) {
        // Only the region's corner is used: digit d is cut kDigitWidth * d to its right, so the
        // pictures must lie in one row from 0 upward.
        SetFrame(*surface, CREGION(region.x + kDigitWidth * d, region.y, kDigitWidth, kDigitHeight), t, &m_aKey[d],
                 &m_aConfig[d]);
    }
    m_Control = Control(offset, a, b, c);
}

CEffectAnime* CBtlEffectNumber::pcCreate(int32_t value, const CNPOINT& pos, uint32_t priority)
{
    CEffectAnime* digits[kDigitMax] = {};
    int32_t count = 0;
    // From the least significant digit; 0 gives the one digit 0.
    do {
        // A negative value shows a single 0: its remainder is not above zero, and the loop ends
        // after one turn. Digits reach 9, so kDigitMax must stay at least 10 for this index.
        const int32_t digit = value % 10;
        digits[count++] = pcStart(m_pSurface, &m_aConfig[digit < 0 ? 0 : digit], &m_Control, pos, priority);
        value /= 10;
    } while (count < kDigitMax && value > 0);
    // For 352 the array holds 2, 5, 3 and the 5 is the centre. For 47 it holds 7, 4 and the 4 is,
    // so a number with an even digit count reaches further to the right of pos.
    const int32_t middle = count / 2;
    CEffectAnime* centre = digits[middle];
    if (centre != nullptr) {
        centre->SetCenterPos(pos);
    }
    for (int32_t i = 0; i < count; ++i) {
        if (i == middle || digits[i] == nullptr) {
            continue;
        }
        // Without the digit they hang on, the others would stand alone at pos.
        if (centre == nullptr) {
            digits[i]->Inactive();
            continue;
        }
        digits[i]->SetPositionalParent(centre);
        // An offset from the centre digit, not a place on the field. The minus turns the order
        // round: in 352 the 2 (i = 0) lands one spacing to the right and the 3 (i = 2) one to the
        // left.
        digits[i]->SetCenterPos(CNPOINT(-kDigitSpacing * (i - middle), 0));
    }
    // The other digits hang on this one; null means that no digit of the number was left active.
    return centre;
}
