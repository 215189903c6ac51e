// The alpha sprite, the animation tracks and the animated sprite.
#include <cstring>
#include <new>

#include "core/lowlib/int_math.h"
#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

constexpr DRAW_TYPE kAnimeDrawType = static_cast<DRAW_TYPE>(2);

void SetUpdateBit(CQuorSurface* surface, int32_t update)
{
    // A missing surface is ignored, so callers may pass the image and alpha surfaces unchecked.
    if (surface == nullptr) {
        return;
    }
    if (update != 0) {
        surface->SetFlag(CQuorSurface::kFlagUpdate);
    } else {
        surface->ResetFlag(CQuorSurface::kFlagUpdate);
    }
}

// The surface must not be null here; callers test it first.
bool isUpdateBit(const CQuorSurface* surface) { return (surface->wGetFlag() & CQuorSurface::kFlagUpdate) != 0; }

CNPOINT ptSizeOf(const CQuorSurface* surface) { return CNPOINT(surface->nGetWidth(), surface->nGetHeight()); }

}  // namespace

// ---- alpha sprite ----

void CAlphaSprite::Terminate()
{
    CQuorSprite::Terminate();
    m_rcAlpha = CREGION(0, 0, 0, 0);
}

bool CAlphaSprite::SetAlphaRegion(const CREGION& region)
{
    // The result tells whether the region really changed.
    if (m_rcAlpha == region) {
        return false;
    }
    m_rcAlpha = region;
    return true;
}

void CAlphaSprite::SetAlphaSurface(CQuorSurface* surface, const CREGION* region)
{
    m_pAlphaSurface = surface;
    if (surface != nullptr) {
        // Without a region the whole surface is used. A null surface only detaches the alpha and
        // leaves the last region in place.
        SetAlphaRegion(region != nullptr ? *region : CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()));
    }
}

void CAlphaSprite::SetAlphaFrameIndex(uint32_t index, uint32_t columns, uint32_t rows)
{
    if (columns == 0 || rows == 0 || m_pAlphaSurface == nullptr) {
        return;
    }
    // The surface is divided into equal cells counted row by row. A 128 x 64 surface with 4
    // columns and 2 rows has 32 x 32 cells, and index 5 lies at (32, 32). The index is not
    // limited, so the caller keeps it below columns * rows.
    const int32_t w = m_pAlphaSurface->nGetWidth() / static_cast<int32_t>(columns);
    const int32_t h = m_pAlphaSurface->nGetHeight() / static_cast<int32_t>(rows);
    SetAlphaRegion(CREGION(w * static_cast<int32_t>(index % columns), h * static_cast<int32_t>(index / columns), w, h));
}

bool CAlphaSprite::isUpdateSurface() const
{
    const CQuorSurface* surface = pGetSurface();
    // Without an image surface there is nothing to update, even if the alpha surface is flagged;
    // otherwise either flag is enough.
    if (surface == nullptr) {
        return false;
    }
    return isUpdateBit(surface) || (m_pAlphaSurface != nullptr && isUpdateBit(m_pAlphaSurface));
}

void CAlphaSprite::SetUpdateSurface(int32_t update)
{
    SetUpdateBit(pGetSurface(), update);
    SetUpdateBit(m_pAlphaSurface, update);
}

// ---- animation track ----

void CAnimeSpriteData::InitData(const CNPOINT& sheetSize, const CNPOINT& frameSize, uint32_t count,
                                const uint8_t* table)
{
    // A zero dimension would divide by zero below, so the track keeps its earlier data.
    if (frameSize.x == 0 || frameSize.y == 0) {
        return;
    }
    DestroyData();
    uiIndex = 0;
    uiCount = 1;
    ptOrigin = CNPOINT(0, 0);
    uiWait = 1;
    uiCounter = 0;
    ptFrameSize = frameSize;
    byFlags = 0;
    uiColumns = static_cast<uint32_t>(sheetSize.x / frameSize.x);
    // A sheet narrower than one frame leaves a single step and no table, and rgGetFrameRgn then
    // gives the cell at the origin.
    if (uiColumns == 0) {
        return;
    }
    // Without a count every whole cell is a step: a 128 x 64 sheet of 32 x 32 frames has 4 * 2 =
    // 8. A table passed along must hold that many bytes, because its length is taken from this
    // count.
    uiCount = count != 0 ? count : uiColumns * static_cast<uint32_t>(sheetSize.y / frameSize.y);
    if (table != nullptr) {
        SetAnimeTable(table, uiCount);
    }
}

void CAnimeSpriteData::SetAnimeTable(const uint8_t* table, uint32_t count)
{
    // The track restarts even when a zero count leaves its table and length as they were.
    uiIndex = 0;
    if (count == 0) {
        return;
    }
    uiCount = count;
    // The old table goes in every case, so a null table with a count returns the track to sheet
    // order with that many steps.
    DestroyData();
    if (table != nullptr) {
        // Without memory for the copy the track plays in sheet order.
        pbyTable = new (std::nothrow) uint8_t[count];
        if (pbyTable != nullptr) {
            // The track keeps its own copy, so the caller's array need not outlive the call.
            std::memcpy(pbyTable, table, count);
            uiTableLength = count;
        }
    }
}

void CAnimeSpriteData::DestroyData()
{
    delete[] pbyTable;
    pbyTable = nullptr;
    uiTableLength = 0;
}

bool CAnimeSpriteData::bStepAnimeIndex()
{
    // A track of no steps (a sheet lower than one frame) has nowhere to go.
    if (uiCount == 0) {
        return false;
    }
    // The result tells whether another step is to be shown, so a looping track of one step reports
    // false.
    const uint32_t before = uiIndex;
    if ((byFlags & kFlagLoop) != 0) {
        uiIndex = (uiIndex + 1) % uiCount;
    } else {
        uiIndex = uiLimAdd(uiIndex, 1, uiCount - 1);
        // Without looping the halt flag is set on reaching the last step, not one step later. With
        // 4 steps, going from 2 to 3 halts the track but still returns true, so the last frame
        // gets drawn.
        if (uiIndex >= uiCount - 1) {
            byFlags = static_cast<uint8_t>(byFlags | kFlagHalt);
        }
    }
    return uiIndex != before;
}

bool CAnimeSpriteData::bStepAnimeCounter()
{
    if ((byFlags & kFlagHalt) != 0) {
        return false;
    }
    // The track moves on every uiWait-th call: with a wait of 3, two calls return false and the
    // third steps. A wait of 0 or 1 steps on each call.
    if (++uiCounter < uiWait) {
        return false;
    }
    uiCounter = 0;
    return bStepAnimeIndex();
}

// Stepping by hand works only on a halted track; a running one is moved by its counter.
bool CAnimeSpriteData::bStepAnime() { return (byFlags & kFlagHalt) != 0 ? bStepAnimeIndex() : false; }

CREGION CAnimeSpriteData::rgGetFrameRgn()
{
    uint32_t frame = uiIndex;
    if (pbyTable != nullptr && uiTableLength != 0) {
        // A table may be shorter than the index set before, so the index is put back to 0 before
        // the read. This changes the track, which is why the method is not const.
        if (uiIndex >= uiTableLength) {
            uiIndex = 0;
        }
        frame = pbyTable[uiIndex];
    }
    // The frame number is turned into a cell, row by row: with 4 columns of 32 x 32 frames and
    // origin 0, frame 5 lies at (32, 32).
    const uint32_t column = uiColumns != 0 ? frame % uiColumns : 0;
    const uint32_t row = uiColumns != 0 ? frame / uiColumns : 0;
    return CREGION(ptOrigin.x + static_cast<int32_t>(column) * ptFrameSize.x,
                   ptOrigin.y + static_cast<int32_t>(row) * ptFrameSize.y, ptFrameSize.x, ptFrameSize.y);
}

// ---- animated sprite ----

void CAnimeSprite::Initialize(const CREGION& area, uint32_t priority, CAnimeManager* manager, CField* parent,
                              ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = allocator;
    // The tracks are allocated from this allocator, so without one given the system's is used; if
    // that is missing too, MakeTrack makes no track.
    if (m_pAllocator == nullptr) {
        const ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
        m_pAllocator = system != nullptr ? system->pGetAllocator() : nullptr;
    }
    CQuorSprite::Initialize(priority, area, parent, kAnimeDrawType);
    // A registration belongs to the previous manager and must not carry over to the new one.
    if (m_pManager != nullptr) {
        m_nRegistered = 0;
    }
    m_pManager = manager;
    SetVisible(0);
}

void CAnimeSprite::FreeTrack(CAnimeSpriteData*& slot)
{
    if (slot == nullptr) {
        return;
    }
    // The table comes from new[] and the track from the allocator, so they are released
    // separately: first the table, then the destructor by hand, then the block.
    slot->DestroyData();
    slot->~CAnimeSpriteData();
    if (m_pAllocator != nullptr) {
        m_pAllocator->Free(slot);
    }
    slot = nullptr;
}

void CAnimeSprite::MakeTrack(CAnimeSpriteData*& slot, CQuorSurface* sheet, const CNPOINT& frameSize, uint32_t count,
                             const uint8_t* table)
{
    // The old track goes before the checks, so a null sheet or failed allocation leaves the slot
    // null, never pointing to old data.
    FreeTrack(slot);
    if (sheet == nullptr || m_pAllocator == nullptr) {
        return;
    }
    void* block = m_pAllocator->Alloc(sizeof(CAnimeSpriteData), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (block == nullptr) {
        return;
    }
    slot = new (block) CAnimeSpriteData();
    slot->InitData(ptSizeOf(sheet), frameSize, count, table);
}

void CAnimeSprite::Terminate()
{
    // The tracks need the allocator to be freed, so they go before the base class ends the sprite.
    FreeTrack(m_pImage);
    FreeTrack(m_pAlpha);
    CAlphaSprite::Terminate();
}

void CAnimeSprite::SetSurface(CQuorSurface* sheet, const CNPOINT& frameSize, uint32_t count, const uint8_t* table)
{
    MakeTrack(m_pImage, sheet, frameSize, count, table);
    // Without a track the sprite keeps the surface and source region it had.
    if (m_pImage == nullptr) {
        return;
    }
    const CREGION frame = m_pImage->rgGetFrameRgn();
    // The surface and region are set only when they differ, which spares the sprite needless
    // changes.
    if (pGetSurface() != sheet) {
        CQuorSprite::SetSurface(sheet);
    }
    if (!(rcGetSrcRegion() == frame)) {
        SetSrcRegion(frame);
    }
}

void CAnimeSprite::SetAlphaSurface(CQuorSurface* sheet, const CNPOINT& frameSize, uint32_t count,
                                   const uint8_t* table)
{
    MakeTrack(m_pAlpha, sheet, frameSize, count, table);
    if (m_pAlpha == nullptr) {
        return;
    }
    // The alpha region starts at the track's first frame instead of the whole sheet, which a null
    // region would select.
    const CREGION frame = m_pAlpha->rgGetFrameRgn();
    CAlphaSprite::SetAlphaSurface(sheet, &frame);
}

void CAnimeSprite::ChangeSurface(CQuorSurface* sheet)
{
    const CQuorSurface* current = pGetSurface();
    // The track's columns were worked out from the old sheet's size, so only a sheet of equal size
    // can take its place. The current step is kept, and the animation goes on with the new
    // picture.
    if (current == nullptr || sheet == nullptr || m_pImage == nullptr || !(ptSizeOf(current) == ptSizeOf(sheet))) {
        return;
    }
    const CREGION frame = m_pImage->rgGetFrameRgn();
    if (current != sheet) {
        CQuorSprite::SetSurface(sheet);
    }
    if (!(rcGetSrcRegion() == frame)) {
        SetSrcRegion(frame);
    }
}

void CAnimeSprite::SetAnimeFrame()
{
    if (m_pImage != nullptr) {
        // The source region follows the track's current step and is written only on a change;
        // SetAlphaRegion makes the same test itself.
        const CREGION frame = m_pImage->rgGetFrameRgn();
        if (!(rcGetSrcRegion() == frame)) {
            SetSrcRegion(frame);
        }
    }
    if (m_pAlpha != nullptr) {
        SetAlphaRegion(m_pAlpha->rgGetFrameRgn());
    }
}

void CAnimeSprite::SetAnimeIndex(uint32_t imageIndex, uint32_t alphaIndex)
{
    auto set = [](CAnimeSpriteData* track, uint32_t index) {
        if (track != nullptr && index != kKeepIndex) {
            // An index past the end starts the track from 0, while kKeepIndex leaves its step
            // alone.
            track->uiIndex = index < track->uiCount ? index : 0;
        }
    };
    set(m_pImage, imageIndex);
    set(m_pAlpha, alphaIndex);
    SetAnimeFrame();
}

void CAnimeSprite::SetAnimeTable(const uint8_t* imageTable, uint32_t imageCount, const uint8_t* alphaTable,
                                 uint32_t alphaCount)
{
    auto set = [](CAnimeSpriteData* track, const uint8_t* table, uint32_t count) {
        if (track == nullptr || table == nullptr || count == 0) {
            // A track without a new table reports kKeepIndex, so replacing one table does not
            // restart the other track.
            return kKeepIndex;
        }
        track->SetAnimeTable(table, count);
        return 0u;
    };
    const uint32_t image = set(m_pImage, imageTable, imageCount);
    const uint32_t alpha = set(m_pAlpha, alphaTable, alphaCount);
    // The frames are refreshed at once, so the first entry of a new table shows without waiting
    // for the next step.
    SetAnimeIndex(image, alpha);
}

bool CAnimeSprite::bStepAnimeCounter()
{
    // Both tracks are advanced before the results are combined. Joining the calls with || would
    // skip the alpha track whenever the image moved, and the two would drift apart.
    const bool image = m_pImage != nullptr && m_pImage->bStepAnimeCounter();
    const bool alpha = m_pAlpha != nullptr && m_pAlpha->bStepAnimeCounter();
    if (image || alpha) {
        SetAnimeFrame();
    }
    return image || alpha;
}

void CAnimeSprite::StepAnime()
{
    const bool image = m_pImage != nullptr && m_pImage->bStepAnime();
    const bool alpha = m_pAlpha != nullptr && m_pAlpha->bStepAnime();
    if (image || alpha) {
        SetAnimeFrame();
    }
}

bool CAnimeSprite::bAddToManager(int32_t withAnime)
{
    const bool added = CQuorSprite::bAddToManager();
    // The sprite counts as animated only if it was really added, the caller asked for it and there
    // is an animation manager.
    if (added && withAnime != 0 && m_pManager != nullptr) {
        m_nRegistered = 1;
    }
    return added;
}

bool CAnimeSprite::bRemoveFromManager()
{
    const bool removed = CQuorSprite::bRemoveFromManager();
    if (m_nRegistered == 1 && m_pManager != nullptr) {
        m_nRegistered = 0;
    }
    return removed;
}

void CAnimeSprite::ChangeAnimeManager(CAnimeManager* manager)
{
    if (manager == m_pManager) {
        return;
    }
    // The registration with the old manager ends first. A new manager then always marks the sprite
    // as registered, even if it was not before; a null one leaves it unregistered.
    if (m_pManager != nullptr) {
        m_nRegistered = 0;
    }
    m_pManager = manager;
    if (manager != nullptr) {
        m_nRegistered = 1;
    }
}
