// The key guides: strips that tell the player which GamePad button does what, drawn on a sprite's own
// surface. CKeyGuideHelper draws one or two texts of key glyphs and words, with or without the key-guide
// plate (with nobody watching, when first drawn to the screen or handed out), and keeps a master switch
// over its visibility; CShopKeyGuide draws a number beside an icon in one of six fixed shop layouts.
#pragma once

#include <cstdint>
#include <string>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"
#include "ui/lists/list_ctrl.h"

namespace ovra {
class IMemoryAllocator;
}

// A guide sprite's own surface, shared by both guides.
class CGuideSprite : public CQuorSprite {
public:
    CGuideSprite() = default;
    // Releases the own surface.
    ~CGuideSprite() override;

    // Releases the own surface, then unregisters and clears the sprite.
    void Terminate();
    CQuorSurface* pGetOwnSurface() const { return m_pSurface; }

protected:
    // The own surface made from the allocator at size (format 9, cleared, with the text bit when textBit
    // is set) and shown over (position, size) with draw type 2, an earlier one released first. False,
    // with no surface kept, when it cannot be made.
    bool bInitSurface(const CNPOINT& position, uint32_t priority, const CNPOINT& size, CField* parent,
                      ovra::IMemoryAllocator* allocator, bool textBit);
    // Clears the surface for a new drawing; false without one.
    bool bBegin();

    CQuorSurface* m_pSurface = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

class CKeyGuideHelper : public CGuideSprite {
public:
    CKeyGuideHelper() = default;

    // An own surface of size (format 9, cleared, its text bit set) shown over (position, size) with
    // draw type 2, an earlier one released first; false when the surface cannot be made.
    bool bInitialize(const CNPOINT& position, uint32_t priority, const CNPOINT& size, CField* parent,
                     ovra::IMemoryAllocator* allocator)
    {
        m_Pending = SGuide{};
        return bInitSurface(position, priority, size, parent, allocator, true);
    }

    // Every form clears the surface first and does nothing before bInitialize. With nobody watching
    // (and no input script playing) the guide is drawn only when the sprite is first drawn or its
    // surface handed out, the same picture then.
    // text1 (and text2 right-aligned after it when width2 is 1 or more), the pair centred by the
    // widths; on the plate unless the without-plate flag is set.
    void SetText(const char* text1, int32_t width1, const char* text2, int32_t width2, int32_t gap);
    // The plate with left at the left edge, right right-aligned at the right edge and centre centred.
    void SetText(const char* left, const char* right, const char* centre);
    // The plate, and the text in the second string style inside region.
    void SetText(const char* text, int32_t unused, CREGION region);
    // The list guide: the key glyph 0x8760 with "list" for types 0 and 3, "map" for 1 and 2; any other
    // type leaves the guide as it is.
    void SetText(E_LISTTYPE type);

    // Records the request; the guide shows only while the master switch is on.
    void SetVisible(int32_t visible) override;
    void SetVisibleMaster(int32_t visible);

    // Owners set it before drawing to get the text without the plate.
    int32_t m_nWithoutPlate = 0;

    bool isMasterVisible() const { return m_nMaster != 0; }
    bool isRequestedVisible() const { return m_nRequest != 0; }

    // The own surface, the guide left to draw drawn into it first.
    CQuorSurface* pGetOwnSurface() const
    {
        DrawPendingGuide();
        return m_pSurface;
    }
    // Whether a guide is left to draw.
    bool isGuidePending() const { return m_Pending.eForm != EForm::NONE; }
    // The texts of the guide last asked for, in order, joined (a null text left out).
    const std::string& strGetText() const { return m_strText; }
    // The screen's passes draw the guide left to draw first.
    void ManagedDrawToOffScreen() override;
    void PrepareDrawToOffScreen() override;
    // The preparation draws the guide waiting to be drawn first.
    bool isPreparingOnlyItsStencilDraw() const override { return !isGuidePending(); }

private:
    // A guide as one of the forms of SetText asks for it, its texts kept (a null text stays null).
    enum class EForm { NONE, PAIR, THREE, REGION };
    struct SGuide {
        EForm eForm = EForm::NONE;
        std::string astrText[3];
        bool abText[3] = {};
        int32_t nWidth1 = 0;
        int32_t nWidth2 = 0;
        int32_t nGap = 0;
        CREGION rcRegion;
        int32_t nWithoutPlate = 0;
        const char* pszText(int32_t i) const { return abText[i] ? astrText[i].c_str() : nullptr; }
    };
    static SGuide Guide(EForm form, const char* text0, const char* text1, const char* text2);
    // Draws the guide now, or keeps it to draw while nobody watches (in place of one kept before).
    void Request(const SGuide& guide);
    void DrawGuide(const SGuide& guide) const;
    void DrawPendingGuide() const;

    int32_t m_nMaster = 1;
    int32_t m_nRequest = 0;
    mutable SGuide m_Pending;
    std::string m_strText;
};

class CShopKeyGuide : public CGuideSprite {
public:
    static constexpr int32_t kModeCount = 6;
    // The most characters a number text of modes 0, 1, 3, 4 and 5 holds.
    static constexpr int32_t kNumberMax = 7;

    CShopKeyGuide() = default;

    // As the key guide's, at the size of the layout mode (a mode of 6 or more takes mode 0's) and
    // without the text bit.
    bool bInitialize(const CNPOINT& position, uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator)
    {
        return bInitSurface(position, priority, ptGetModeSize(m_byMode), parent, allocator, false);
    }

    // The layout of modes 0 and 1 (and 6 or more): plate, button icon and text (mode 0 only), icon,
    // number. Nothing before bInitialize.
    void SetText(int32_t button, const char* text, int32_t number);
    // The layouts of modes 2 to 5.
    void DrawNumberWithBuyGuide(int32_t number);
    void DrawNumberS(int32_t number);
    void DrawNumberWithText(const char* text, int32_t number);
    void DrawNumberWithTextL(const char* text, int32_t number);

    // The size of a mode's surface.
    static CNPOINT ptGetModeSize(uint8_t mode);
    // The number as format shows it, cut to kNumberMax characters.
    static void FormatNumber(char (&out)[kNumberMax + 1], const char* format, int32_t number);

    uint8_t m_byMode = 0;  // set before bInitialize

private:
    void DrawNumberWithTextAt(const char* text, int32_t number, int32_t iconX, int32_t textX);
};
