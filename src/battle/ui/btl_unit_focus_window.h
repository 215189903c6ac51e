// The battle's unit information pop-up beside the cursor: the officer's name, up to five status icons,
// leadership, war ability and intelligence, attack, defence and siege, troops and maximum troops, the
// tactic with its cost and description, the unit's mode and arms, the ten battle-skill slots and the
// name of what the unit fights. A full layout and a compact one without the tactic description.
#pragma once

#include <cstdint>

#include "ui/framework/quor_sprite.h"
#include "ui/framework/view.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/sprite_number.h"

class CUnitFormation;
class IBtlFocusableObj;

class CBtlUnitFocusWindow : public CView {
public:
    static constexpr int32_t kWidth = 196;
    static constexpr int32_t kFullHeight = 218;
    static constexpr int32_t kCompactHeight = 182;
    // What the compact layout moves up.
    static constexpr int32_t kCompactShift = 36;
    static constexpr int32_t kStatusNum = 5;
    static constexpr int32_t kStatusKindNum = 8;
    static constexpr int32_t kSkillSlotNum = 10;
    static constexpr int32_t kSpriteNum = 14;
    // The numbers, in order.
    enum ENumber : int32_t {
        NUMBER_TOUSOTSU = 0,
        NUMBER_BURYOKU,
        NUMBER_CHIRYOKU,
        NUMBER_ATTACK,
        NUMBER_DEFENCE,
        NUMBER_SIEGE,
        NUMBER_TROOPS,
        NUMBER_TROOPS_MAX,
        NUMBER_COST,
        NUMBER_NUM,
    };
    // The sprites, in order: tactic name, tactic description, the ten skill slots, mode, arms.
    enum ESprite : int32_t {
        SPRITE_TACTIC_NAME = 0,
        SPRITE_TACTIC_TEXT = 1,
        SPRITE_SKILL_FIRST = 2,
        SPRITE_MODE = 12,
        SPRITE_ARMS = 13,
    };
    // Number colours: normal, raised, lowered.
    static constexpr uint32_t kColourNormal = 0x3F3F372Fu;
    static constexpr uint32_t kColourRaised = 0x3F2D3C3Fu;
    static constexpr uint32_t kColourLowered = 0x3F3F170Eu;

    CBtlUnitFocusWindow() = default;
    ~CBtlUnitFocusWindow() override;

    // The window under the battle scene with its two backgrounds, numbers, sprites and icons, hidden.
    // False for a null allocator or when the base sprite cannot be made.
    bool bCreate(uint32_t flags, uint64_t priority, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    bool isCreated() const { return m_bCreated; }
    // Shows the window for unit at position (snapped in place to the 3-pixel grid), in the compact
    // layout when compact is set. Nothing for a unit without officer record.
    using CView::Update;
    void Update(const CUnitFormation* unit, CNPOINT& position, int32_t compact);
    // Shows or hides the window with its icons, numbers and sprites; shown, the numbers are redrawn
    // for the last unit.
    void SetVisible(int32_t visible) override;
    // The base sprite's size; (-1, -1) and false without one.
    bool bGetAreaSize(CNPOINT& size) const;
    void SetAreaPos(const CNPOINT& position) override { CView::SetAreaPos(position); }
    using CView::SetAreaPos;
    void SetAreaSize(const CNPOINT& size) override { CView::SetAreaSize(size); }
    using CView::SetAreaSize;

    // The snap of a position: x to a multiple of 3, y to a multiple of 3 plus 1 (truncating).
    static CNPOINT ptSnap(const CNPOINT& position) { return CNPOINT(position.x / 3 * 3, position.y / 3 * 3 + 1); }

    // ---- what tests read ----
    const CUnitFormation* pcGetLastUnit() const { return m_pLastUnit; }
    const IBtlFocusableObj* pcGetLastTarget() const { return m_pLastTarget; }
    // The kind (0..7) shown at status icon i, -1 for the condition sign kept as it was set, -2 none.
    int32_t nGetStatusKind(int32_t i) const { return i >= 0 && i < kStatusNum ? m_anStatusKind[i] : -2; }
    int32_t isStatusShown(int32_t i) const { return i >= 0 && i < kStatusNum ? m_anStatusShown[i] : 0; }
    const CQuorSprite& rGetStatusSprite(int32_t i) const { return m_aStatus[i < 0 || i >= kStatusNum ? 0 : i]; }
    int32_t nGetNumber(int32_t k) const { return k >= 0 && k < NUMBER_NUM ? m_anNumber[k] : 0; }
    uint32_t uiGetNumberColour(int32_t k) const { return k >= 0 && k < NUMBER_NUM ? m_auiColour[k] : 0; }
    const CQuorSprite& rGetSprite(int32_t k) const { return m_aSprite[k < 0 || k >= kSpriteNum ? 0 : k]; }
    // The part each sprite shows (-1 none), and how often the unit's pictures were redrawn.
    int32_t nGetSpritePart(int32_t k) const { return k >= 0 && k < kSpriteNum ? m_anSpritePart[k] : -1; }
    int32_t nGetUnitRedraws() const { return m_nUnitRedraws; }
    const char* pszGetName() const { return m_szName; }
    const char* pszGetTargetText() const { return m_szTarget; }
    int32_t isCompact() const { return m_nCompact; }

private:
    void CreateBackground(CQuorSurface*& surface, int32_t height, int32_t shift);
    void UpdateStatusIcon(const CUnitFormation& unit);
    void UpdateNumber(const CUnitFormation& unit, bool newUnit);
    void UpdateSprite(const CUnitFormation& unit);
    void UpdateTarget(const CUnitFormation& unit);
    void AdjustSpritePos();
    void ShowPart(int32_t k, int32_t part);
    void DrawText(CFontSprite& sprite, const char* text, const CNPOINT& drawSize);
    void SetNumber(int32_t k, int32_t value, uint32_t colour);

    CQuorSprite m_aStatus[kStatusNum];
    int32_t m_anStatusShown[kStatusNum] = {};
    int32_t m_anStatusKind[kStatusNum] = {-2, -2, -2, -2, -2};
    CQuorSurface* m_pCompact = nullptr;
    CQuorSurface* m_pFull = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CSpriteNumber m_aNumber[NUMBER_NUM];
    int32_t m_anNumber[NUMBER_NUM] = {};
    uint32_t m_auiColour[NUMBER_NUM] = {};
    CQuorSprite m_aSprite[kSpriteNum];
    int32_t m_anSpritePart[kSpriteNum] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    CQuorSurface* m_apStatusSurface[kStatusKindNum] = {};
    CREGION m_arcStatusSource[kStatusKindNum];
    CFontSprite m_Name;
    CFontSprite m_Target;
    const CUnitFormation* m_pLastUnit = nullptr;
    const IBtlFocusableObj* m_pLastTarget = nullptr;
    char m_szName[48] = {};
    char m_szTarget[48] = {};
    uint32_t m_uiPriority = 0;
    int32_t m_nCompact = 0;
    int32_t m_nUnitRedraws = 0;
    bool m_bCreated = false;
};
