// The widget layer's sprite kinds over the framework's sprite: a UI part or an own empty surface, made
// at once or when first reached (image sprite), an own text surface (font sprite), a second alpha surface kept in step (alpha
// sprite) and a frame animation of an image sheet with an image track and an alpha track, stepped by a
// timer or by hand (anime sprite).
#pragma once

#include <cstdint>
#include <functional>

#include "core/lowlib/geometry.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"

namespace ovra {
class IMemoryAllocator;
}

// The animation manager a sprite may name: the program defines no operation on it; the sprite keeps
// the pointer and whether it counts as registered with it.
class CAnimeManager;

// A surface the sprite kinds make: from the allocator (tag 40; null: the engine system's default
// allocator), remembering it, so that Clear gives it back. Null when no allocator or memory exists.
CQuorSurface* pNewWidgetSurface(ovra::IMemoryAllocator* allocator);
// Gives a surface of the owner's back (Clear) and nulls it; a sprite that shows it (may be null) stops
// showing it first. Nothing for a null surface.
void ReleaseShownSurface(CQuorSprite* sprite, CQuorSurface*& surface);

// Shows a UI part of the parts manager, or a surface of its own of a given size painted by the owner.
class CImageSprite : public CQuorSprite {
public:
    CImageSprite() = default;
    // Releases the own surface and the hold on the shown part's group.
    ~CImageSprite() override;

    // From now the sprite holds the group of the part it shows for as long as it shows it: for a maker
    // that loads the group only while it builds the sprite and gives it back while the sprite lives.
    // Showing another part holds that part's group; an own surface, the end of the sprite and its
    // destruction give the hold back.
    void HoldPartGroup();

    // Shows the part at pos, as large as the part, with draw type 2; false when the part's group is
    // not loaded (the own surface is released either way). The reserved integer is ignored.
    bool bInitialize(const CNPOINT& pos, uint32_t priority, ESurfaceParts part, CField* parent, int32_t reserved,
                     ovra::IMemoryAllocator* allocator);
    // Shows an own surface of size (format 9, cleared, its alpha-text bit from alphaText, a render
    // target when renderTarget is set) at pos with draw type 2; false when the surface cannot be made.
    // The four reserved arguments are ignored.
    bool bInitialize(const CNPOINT& pos, uint32_t priority, const CNPOINT& size, CField* parent, uint32_t* reserved1,
                     void* reserved2, void* reserved3, int32_t reserved4, int32_t alphaText,
                     ovra::IMemoryAllocator* allocator, int32_t renderTarget);
    // The same own surface (cleared, no alpha-text bit) made only when first reached: when it is first
    // asked for or the sprite first shown; draw, when given, then draws into it what the owner would
    // have drawn at once. The sprite stands as the first form leaves it but for the surface it shows
    // until then. For a size without area the surface is made and drawn at once, the first form's
    // answer given.
    bool bInitializeMadeWhenReached(const CNPOINT& pos, uint32_t priority, const CNPOINT& size, CField* parent,
                                    ovra::IMemoryAllocator* allocator, int32_t renderTarget,
                                    std::function<void(CQuorSurface&)> draw = {});
    // Releases the own surface, then unregisters and clears the sprite.
    void Terminate();
    // Shows another UI part at the same place (the own surface released); false, with nothing else
    // changed, when the part is not loaded. True when the source region changed.
    bool SetImageID(ESurfaceParts part);

    // The own surface, made first when it was left to be made (null when it cannot be).
    CQuorSurface* pGetOwnSurface() const
    {
        if (m_bOwnUnmade) {
            MakeOwnSurface();
        }
        return m_pOwnSurface;
    }
    // Whether the sprite has an own surface, made or left to be made; and the one made (null while it
    // is left to be made), neither making it.
    bool hasOwnSurface() const { return m_pOwnSurface != nullptr || m_bOwnUnmade; }
    CQuorSurface* pcGetOwnSurfaceMade() const { return m_pOwnSurface; }
    // Shown, the own surface left to be made is made first (the sprite stays hidden when it cannot be).
    void SetVisible(int32_t visible) override;

private:
    void ReleaseOwnSurface();
    // Makes the own surface left to be made, cleared, and shows it.
    void MakeOwnSurface() const;
    // Shows part's surface (the sprite initialised at pos first when initialize is set, else only its
    // area resized), holding the part's group while it shows it when HoldPartGroup asked. False, with
    // nothing changed, when no loaded group holds the part; changed (when given) tells whether the
    // source region changed.
    bool bShowPart(ESurfaceParts part, bool initialize, const CNPOINT& pos, uint32_t priority, CField* parent,
                   bool* changed);
    void GivePartHoldBack();

    // The part shown (-1: none), whether its group is to be held, and the hold.
    ESurfaceParts m_eShownPart = static_cast<ESurfaceParts>(-1);
    bool m_bHoldPartGroup = false;
    SPartsHold m_PartHold;
    mutable CQuorSurface* m_pOwnSurface = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    // The own surface left to be made: its size and render-target setting.
    mutable bool m_bOwnUnmade = false;
    CNPOINT m_ptOwnSize;
    int32_t m_nOwnRenderTarget = 0;
    // What is drawn into the own surface once it is made.
    mutable std::function<void(CQuorSurface&)> m_fnDrawOwn;
};

// Owns a transparent text surface into which text is drawn.
class CFontSprite : public CQuorSprite {
public:
    CFontSprite() = default;
    ~CFontSprite() override;

    // A render-target text surface of size (format 9, its alpha-text bit set) at pos with draw type 3;
    // false when the surface cannot be made.
    bool bInitialize(const CNPOINT& pos, uint32_t priority, const CNPOINT& size, CField* parent,
                     ovra::IMemoryAllocator* allocator);
    void Terminate();

    CQuorSurface* pGetOwnSurface() const { return m_pOwnSurface; }

private:
    void ReleaseOwnSurface();

    CQuorSurface* m_pOwnSurface = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// A sprite with a second, optional alpha surface (not owned) and the region of it that belongs to the
// current frame; the update bits of both surfaces are kept in step. The drawing path does not use the
// alpha surface.
class CAlphaSprite : public CQuorSprite {
public:
    CAlphaSprite() = default;

    // Unregisters and clears the sprite; the alpha region becomes empty, the alpha surface stays.
    void Terminate();
    // Stores the region; true when it differed from the stored one.
    bool SetAlphaRegion(const CREGION& region);
    bool SetAlphaRegion(const CNPOINT& pos, const CNPOINT& size) { return SetAlphaRegion(CREGION(pos, size)); }
    // Stores the surface; a surface given also sets the alpha region (the whole surface for null).
    void SetAlphaSurface(CQuorSurface* surface, const CREGION* region);
    // The alpha region of frame index in a sheet of columns x rows equal frames; nothing for a zero
    // column or row count or without alpha surface.
    void SetAlphaFrameIndex(uint32_t index, uint32_t columns, uint32_t rows);

    virtual void DrawToScreen() {}
    // False without a surface; else whether the update bit of the surface, or of the alpha surface
    // when there is one, is set.
    virtual bool isUpdateSurface() const;
    // Sets (non-zero) or clears the update bit of the surface and of the alpha surface, where present.
    virtual void SetUpdateSurface(int32_t update);

    const CREGION& rcGetAlphaRegion() const { return m_rcAlpha; }
    CQuorSurface* pGetAlphaSurface() const { return m_pAlphaSurface; }

private:
    CREGION m_rcAlpha;
    CQuorSurface* m_pAlphaSurface = nullptr;
};

// One animation track over one sheet of equal frames laid out row by row: frame f lies at column
// f mod columns, row f / columns.
struct CAnimeSpriteData {
    // Flag bits: the timer does not step the track (only StepAnime does); the track wraps round.
    static constexpr uint8_t kFlagHalt = 0x1;
    static constexpr uint8_t kFlagLoop = 0x2;

    uint32_t uiCounter = 0;  // ticks since the last step
    uint32_t uiIndex = 0;    // the current step (an index of the frame table when there is one)
    uint32_t uiColumns = 1;  // frames per row of the sheet
    uint32_t uiCount = 1;    // steps of the animation
    uint32_t uiWait = 1;     // ticks per step
    CNPOINT ptFrameSize;
    CNPOINT ptOrigin;        // the first frame's place in the sheet
    uint8_t* pbyTable = nullptr;  // owned: entry i is the frame shown at step i; null: sheet order
    uint32_t uiTableLength = 0;
    uint8_t byFlags = 0;

    // Sets the track up over a sheet: nothing for a zero frame size; index 0, one step, columns from
    // the sheet's width; then, when a row of frames fits, count steps (0: every frame of the sheet) and
    // the table (null: sheet order). A table held before is given back.
    void InitData(const CNPOINT& sheetSize, const CNPOINT& frameSize, uint32_t count, const uint8_t* table);
    // Index 0; with count non-zero, a copy of the first count entries of table (null: sheet order)
    // and count steps.
    void SetAnimeTable(const uint8_t* table, uint32_t count);
    // Gives the frame table back.
    void DestroyData();
    // One step: a looping track wraps round, another stops at its last step and halts there. A track
    // of no steps does not move. True when the index changed.
    bool bStepAnimeIndex();
    // One timer tick: nothing while halted; a step every uiWait ticks.
    bool bStepAnimeCounter();
    // One step by hand: only while halted.
    bool bStepAnime();
    // The sheet rectangle of the current frame; an index beyond the frame table is set back to 0. A
    // sheet narrower than one frame shows the first frame's place.
    CREGION rgGetFrameRgn();
};

// A frame animation: an image track for the sheet shown and an alpha track for the alpha sheet.
class CAnimeSprite : public CAlphaSprite {
public:
    CAnimeSprite() = default;

    // Placed at area under parent with draw type 2, invisible; the track records come from allocator
    // (null: the engine system's default allocator).
    void Initialize(const CREGION& area, uint32_t priority, CAnimeManager* manager, CField* parent,
                    ovra::IMemoryAllocator* allocator);
    // Gives both tracks back, then CAlphaSprite::Terminate.
    void Terminate();

    // A new image (alpha) track over sheet with frames of frameSize: count steps (0: every frame of
    // the sheet), the frame table (null: sheet order); the sprite shows (the alpha region is) the
    // first frame. A null sheet only gives the old track back.
    void SetSurface(CQuorSurface* sheet, const CNPOINT& frameSize, uint32_t count, const uint8_t* table);
    void SetAlphaSurface(CQuorSurface* sheet, const CNPOINT& frameSize, uint32_t count, const uint8_t* table);
    // Another image sheet of the same size, at the same frame; nothing for another size.
    void ChangeSurface(CQuorSurface* sheet);
    // Sets each track's index (kKeepIndex: unchanged; at or beyond the count: 0) and shows the frames.
    static constexpr uint32_t kKeepIndex = 0xFFFFFFFFu;
    void SetAnimeIndex(uint32_t imageIndex, uint32_t alphaIndex);
    // New frame tables for the tracks whose table and count are both given; those start again at 0.
    void SetAnimeTable(const uint8_t* imageTable, uint32_t imageCount, const uint8_t* alphaTable,
                       uint32_t alphaCount);
    // One step by hand of both tracks.
    void StepAnime();
    // One timer tick of both tracks; true when either changed.
    bool bStepAnimeCounter();
    void ChangeAnimeManager(CAnimeManager* manager);

    // The source region shows the image track's frame, the alpha region the alpha track's.
    virtual void SetAnimeFrame();
    // Registers with the active sprite screen's manager; with withAnime set and a manager named, the
    // sprite then counts as registered with it.
    virtual bool bAddToManager(int32_t withAnime);
    virtual bool bRemoveFromManager();
    virtual bool bTimerFunc() { return bStepAnimeCounter(); }

    // The tracks, whose halt and loop bits the owner sets directly; null before their surfaces.
    CAnimeSpriteData* pGetImageTrack() const { return m_pImage; }
    CAnimeSpriteData* pGetAlphaTrack() const { return m_pAlpha; }
    CAnimeManager* pGetAnimeManager() const { return m_pManager; }
    bool isRegistered() const { return m_nRegistered != 0; }

private:
    // A new track record over sheet in slot (the old one given back); null sheet: none.
    void MakeTrack(CAnimeSpriteData*& slot, CQuorSurface* sheet, const CNPOINT& frameSize, uint32_t count,
                   const uint8_t* table);
    void FreeTrack(CAnimeSpriteData*& slot);

    CAnimeManager* m_pManager = nullptr;
    int32_t m_nRegistered = 0;
    CAnimeSpriteData* m_pImage = nullptr;
    CAnimeSpriteData* m_pAlpha = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};
