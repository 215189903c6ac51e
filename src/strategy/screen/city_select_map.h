// The city picker: the small country map inside the city view, 40 country-shaped buttons over a
// background picture, the current city marked by an animated glow and the previous and next city of
// the player's districts by two arrows. Focusing a country shows the city's balloon; pushing another
// city leaves it as the chosen city, which the city view reads. Also the small map's shared layout.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/view.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

class CQuorSurface;
class CTacMainBase;

// The small map's point of a city and its country rectangle; (0, 0) and an empty rectangle for a
// number outside 0 to 39.
CNPOINT ptGetCity(ECity city);
CREGION rgGetCountry(ECity city);

// The picker's creation record.
struct SCityMapParam {
    CREGION rgRegion;          // the picker's area in its parent
    int32_t nModal = 0;        // non-zero: the picker becomes the modal view
    int32_t nReserved = 0;
    int32_t nPriority = 0;     // Q: the view Q + 1, the buttons Q + 2, the sprites Q + 3
    ECity eCity = static_cast<ECity>(-1);  // the city view's current city
    CView* pcParent = nullptr;
};

class CCitySelectMap : public CView {
public:
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kStateNum = BTN_STATE_COUNT;
    static constexpr uint32_t kViewId = 0x7FFF;
    static constexpr uint32_t kButtonIdBase = 0x8040042;
    // The glow: seven frames of 228 units each, cycling every 1,596.
    static constexpr uint32_t kGlowFrameUnits = 228;
    static constexpr uint32_t kGlowCycle = 1596;
    // The surfaces' kinds: the player's city, another force's, a city of no force.
    enum EKind : int32_t { KIND_PLAYER = 0, KIND_OTHER = 1, KIND_NONE = 2 };

    CCitySelectMap() = default;
    ~CCitySelectMap() override;

    using CView::Update;
    // False, with everything it had built released, when already created, without a parent view,
    // without UI part 132 or when a surface cannot be had.
    bool Create(const SCityMapParam& param, CTacMainBase* owner, ovra::IMemoryAllocator* allocator);
    // Releases every part that exists and clears the created flag.
    void Destroy() override;
    // Advances the glow by elapsed units.
    void Update(uint32_t elapsed);
    // The next and previous city again, and the arrows on them.
    void UpdateUI();
    void UpdateBalloon(ECity city);
    void EventHandle(SEventRecord& record) override;
    void SetVisible(int32_t visible) override;
    void SetEnable(int32_t enable) override;
    void DrawNarration(const char* text) override;

    bool isCreated() const { return m_bCreated; }
    ECity eGetChosenCity() const { return m_eChosen; }
    ECity eGetNextCity() const { return m_eNext; }
    ECity eGetPrevCity() const { return m_ePrev; }
    uint32_t uiGetClock() const { return m_uiClock; }
    // The glow frame shown now: part 180 + clock / 228.
    int32_t nGetGlowPart() const { return 180 + static_cast<int32_t>(m_uiClock / kGlowFrameUnits); }
    CQuorNarButton* pcGetButton(int32_t city) { return city >= 0 && city < kCityNum ? &m_aButton[city] : nullptr; }
    CQuorSurface* pcGetStateSurface(int32_t city, int32_t state) const;
    const CImageSprite& rGetGlow() const { return m_Glow; }
    const CImageSprite& rGetArrow(int32_t prev) const { return m_aArrow[prev != 0 ? 1 : 0]; }
    // A city's kind and its tint (alpha 0x20 and the owner's main colour in the sprite scale).
    static EKind eGetKind(ECity city);
    static uint32_t dwGetTint(ECity city);
    // The colour of the city's dot: neutral for the player's, the tint at alpha 0x60 for another
    // force's, a dim grey for a city of no force.
    static uint32_t dwGetDotColour(ECity city);

private:
    bool CreateButtons();
    void DrawCountry(int32_t city);
    void PlaceArrow(int32_t which, ECity city);
    // A sprite of its own surface holding a copy of part; false when the part or the surface is missing.
    bool bCopySprite(CImageSprite& sprite, int32_t part, const CNPOINT& pos);

    SCityMapParam m_Param;
    ECity m_eChosen = static_cast<ECity>(-1);
    CImageSprite m_Glow;
    CImageSprite m_aArrow[2];  // the next city's, then the previous city's
    ECity m_eNext = static_cast<ECity>(-1);
    ECity m_ePrev = static_cast<ECity>(-1);
    CQuorNarButton m_aButton[kCityNum];
    bool m_abButtonMade[kCityNum] = {};
    CQuorSurface* m_apcSurface[kCityNum][kStateNum] = {};
    CQuorSurface* m_pcBase = nullptr;
    uint32_t m_uiClock = 0;
    bool m_bCreated = false;
    bool m_bViewMade = false;
    CTacMainBase* m_pOwner = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};
