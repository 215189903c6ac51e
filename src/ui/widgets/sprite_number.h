// A number shown with one sprite per digit from a digit sheet: a fixed count of digit positions,
// leading zeros hidden, the shown digits aligned left, right or centred at a point, all parented to a
// placement view that moves as a whole.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"
#include "ui/widgets/sprite_number_manager.h"

class CField;
class CQuorSprite;
class CQuorSurface;

enum ESPRITE_NUMBER_ALIGNMENT : int32_t {
    SPRITE_NUMBER_ALIGN_LEFT = 0,
    SPRITE_NUMBER_ALIGN_RIGHT = 1,
    SPRITE_NUMBER_ALIGN_CENTRE = 2,
};

class CSpriteNumber {
public:
    static constexpr int32_t kMaxDigits = 15;

    CSpriteNumber() = default;
    ~CSpriteNumber();
    CSpriteNumber(const CSpriteNumber&) = delete;
    CSpriteNumber& operator=(const CSpriteNumber&) = delete;

    // digits positions (1 to 15) of the kind's sheet, spacing pixels apart, hidden, registered with
    // the sprite manager, at priority under a placement view under parent; position is the alignment
    // point. False without an allocator, for an alignment of 3 or more (a negative one keeps the
    // digits where the placement view stands), a kind without loaded sheet or another digit count
    // (nothing is then made).
    bool bCreate(ESPRITE_NUMBER_TYPE kind, int32_t spacing, uint32_t digits, ovra::IMemoryAllocator* allocator,
                 uint32_t priority, CNPOINT position, CField* parent, ESPRITE_NUMBER_ALIGNMENT alignment);
    // Shows value (a negative value as 0): its last digits, as many as there are positions, leading
    // zeros hidden (0 shows one zero); while not visible every digit is hidden. An update that would
    // show what the last one showed, with nothing of the digits or the placement view changed since
    // by the number itself (or handed out by pGetDigitSprite), leaves them as they are.
    void Update(int32_t value);
    void Destroy();
    // Moves the number so that its alignment point is at position.
    void SetAreaPos(CNPOINT position);
    void SetColor(uint32_t colour);
    void SetZAlpha(uint32_t z);
    void SetZTest(int32_t on);
    void SetZWriting(int32_t on);
    void SetAlpha(uint8_t alpha);
    void ChangePriority(uint32_t priority);
    // The place of digit sprite i in the placement view.
    CNPOINT ptGetSpritePos(uint32_t i) const;

    // The visible switch Update reads (the owner sets it, then updates).
    void SetVisibleFlag(int32_t visible) { m_nVisible = visible; }
    bool isCreated() const { return m_nCreated != 0; }
    int32_t nGetDigits() const { return m_nDigits; }
    // A digit sprite for the caller to read or change: the next Update sets every digit again.
    CQuorSprite* pGetDigitSprite(uint32_t i) const;
    const CView& GetPlacementView() const { return m_View; }

private:
    template <class F>
    void ForEachSprite(F f);

    int32_t m_nDigits = 0;
    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    int32_t m_nSpacing = 0;
    CNPOINT m_ptPosition;
    CQuorSurface* m_pSheet = nullptr;
    CQuorSprite* m_pSprites = nullptr;
    CView m_View;
    int32_t m_nCreated = 0;
    int32_t m_nVisible = 1;
    int32_t m_eAlignment = -1;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    // What the last Update left the digits showing (the visible switch, and the value while visible),
    // while nothing else has set them since.
    mutable bool m_bShownKept = false;
    int32_t m_nShownVisible = 0;
    uint32_t m_uiShownValue = 0;
};
