// The officer cut-ins: death (4.25 s: the still slides in, the face fades in with the voice, the
// still scrolls down as the face turns grey and fades, a spear falls, smoke rises, the caption comes
// down), arrest (3.28 s: the caption drops in and pulses) and withdrawal (2.7 s: the still pans inside
// its frame, the caption's halves close in). At the end the fate's bit on the unit (withdrawn 0x200,
// killed 0x100, captured 0x80) after its reawake state, with the fate's effect where the viewing side
// sees the unit; the instant form gives the voice, the caption's sound and the fate.
#include <algorithm>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/allocator_array.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

// The effect that marks an officer's fate on the field.
constexpr int32_t kFateEffect = 25;
// Priorities settle how the layers stack: the still's canvas lowest at 0x30000, spear and portrait
// at 0x30001, smoke at 0x30002, the officer captions at 0x3000A. A new layer needs a value that
// fits between these.
constexpr uint32_t kCanvasPriority = 0x30000;
constexpr uint32_t kSpearPriority = 0x30001;
constexpr uint32_t kSmokePriority = 0x30002;
constexpr uint32_t kOfficerCaptionPriority = 0x3000A;
// The largest signed 32-bit value, so no sprite with a signed priority can rank above the arrest
// caption.
constexpr uint32_t kArrestCaptionPriority = 0x7FFFFFFF;
constexpr uint32_t kPortraitPriority = 0x30001;
// 0x40 in every channel is the resting level of the caption: the arrest pulse starts from 64 and
// is set back to this value when it ends.
constexpr uint32_t kNeutral = 0x40404040u;
// The still draws over the frame with this colour and draw type.
constexpr uint32_t kStillColour = 0x404040u;
constexpr int32_t kStillDrawType = 6;

// Death's pictures.
constexpr uint32_t kDeathStill = 416;
constexpr int32_t kDeathFrame = 2304;
constexpr int32_t kDeathSpear = 2302;
constexpr int32_t kDeathSmoke = 2303;
constexpr int32_t kDeathCaption = 2301;
constexpr int32_t kDeathCanvasW = 1280;
constexpr int32_t kDeathCanvasH = 900;
// These are used as area positions as they stand; unlike the still, spear and caption, they are
// not centred on the screen size.
constexpr CNPOINT kSmokeStart[3] = {{250, 300}, {180, 330}, {300, 380}};
// Arrest's pictures.
constexpr uint32_t kArrestStill = 415;
constexpr int32_t kArrestCaption = 2305;
constexpr int32_t kStillW = 1280;
constexpr int32_t kStillH = 448;
// Withdrawal's pictures.
constexpr uint32_t kTettaiStill = 420;
constexpr int32_t kTettaiFrame = 2309;
constexpr int32_t kTettaiCaption[2] = {2307, 2308};
constexpr int32_t kTettaiCanvasW = 1500;

// Takes 64 bits so that a product such as 256 * t can be limited before it is narrowed; the cast
// then cannot lose anything.
int32_t nClamp(int64_t value, int32_t low, int32_t high)
{
    return static_cast<int32_t>(value <= low ? low : (value <= high ? value : high));
}

// For fades whose formula may leave 0..255: the value is limited first, because a plain cast to
// uint8_t would wrap, turning 256 into 0.
uint8_t byAlpha(int64_t value) { return static_cast<uint8_t>(nClamp(value, 0, 255)); }

// Only the part's source rectangle, for layout sums. Without a parts manager the region keeps its
// default value.
CREGION rcPart(int32_t part)
{
    CREGION region;
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->pGetParts(static_cast<ESurfaceParts>(part), &region);
    }
    return region;
}

// Returns the surface holding the part and fills in its rectangle there; null without a parts
// manager, in which case region is left untouched.
CQuorSurface* pcPart(int32_t part, CREGION* region)
{
    CPartsMgr* parts = pGetPartsMgr();
    return parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), region) : nullptr;
}

// A canvas: an image sprite with a surface of its own, hidden, not yet in the sprite manager.
CImageSprite* pcMakeCanvas(ovra::IMemoryAllocator* allocator, const CNPOINT& at, int32_t w, int32_t h)
{
    CImageSprite* canvas = ovra::pNewArray<CImageSprite>(allocator, 1);
    if (canvas != nullptr) {
        canvas->bInitialize(at, kCanvasPriority, CNPOINT(w, h), nullptr, nullptr, nullptr, nullptr, 0, 0, allocator, 0);
        // Hidden until SlideIn shows it, so a freshly built canvas is not seen during the 300 ms
        // of step 1.
        canvas->SetVisible(0);
    }
    return canvas;
}

// The order matters: the canvas leaves the sprite manager before it is terminated and its memory
// released, so the manager never holds a freed sprite. The reference is nulled, which makes a
// second call do nothing.
void FreeCanvas(ovra::IMemoryAllocator* allocator, CImageSprite*& canvas)
{
    if (canvas != nullptr) {
        canvas->bRemoveFromManager();
        canvas->Terminate();
        ovra::DeleteArray(allocator, canvas, 1);
        canvas = nullptr;
    }
}

// The frame part onto the canvas, then the still's source rectangle over it.
void DrawFramedStill(CImageSprite* canvas, int32_t framePart, CQuorSurface* still, const CREGION& from,
                     const CREGION& frame)
{
    CQuorSurface* surface = canvas != nullptr ? canvas->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    CREGION region;
    if (CQuorSurface* picture = pcPart(framePart, &region)) {
        // The frame is copied first on each draw and covers what the last draw left there, so the
        // still can be drawn again at another offset without traces of the old one.
        surface->DrawSurfaceCopy(picture, region, CNPOINT(0, 0), 1);
    }
    if (still != nullptr) {
        // The target always has the frame's size. A source rectangle of that same size is drawn
        // one to one, a larger one is shrunk to fit.
        surface->DrawSurface(still, from, CREGION(0, 0, frame.width, frame.height), 255, kStillColour, 0, 0, 0, 0,
                             static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(kStillDrawType), 0);
    }
}

void Show(CQuorSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
    }
}

}  // namespace

// ---- the skeleton ----

bool CBtlDirectionOfficer::bCreate(ovra::IMemoryAllocator* allocator)
{
    // Cleared before anything is loaded, so a Destroy without a cut-in having been played does not
    // try to free sprites or unload the group.
    m_bSpritesCreated = false;
    return CBtlDirectionBase::bCreate(allocator);
}

// Covers a cut-in broken off midway: the same release as in the end state, but without the fate.
// Sprites go before the still, since they may draw from its surface. The flag keeps the two places
// from releasing twice.
void CBtlDirectionOfficer::Destroy()
{
    if (m_bSpritesCreated) {
        DestroySprites();
        DestroyPersonSprite();
        btl_direction::FreeStill(m_pAllocator, m_pStill);
        btl_direction::UnloadGroup(m_Kind.nGroup);
        m_bSpritesCreated = false;
    }
    CBtlDirectionBase::Destroy();
}

CUnitFormation* CBtlDirectionOfficer::pcUnit() const { return btl_direction::pcUnit(m_nSlot); }

// The first parameter is the unit's slot. Step 1 is entered only if the slot holds a unit; the
// slot, not a pointer, is kept, and pcUnit() looks the unit up anew at each use.
void CBtlDirectionOfficer::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_nSlot = data.anParam[0];
    if (pcUnit() != nullptr) {
        SetState(1);
    }
}

// Runs the shared skeleton: step 1 loads, the subclass plays its own steps through UpdateSteps, 19
// holds the finished picture, and the end state releases everything and applies the fate. Returns
// true while the cut-in goes on and false once it is over.
bool CBtlDirectionOfficer::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    const uint32_t t = m_uiElapsed;
    switch (m_nState) {
    case -1:
        // No unit in the slot: nothing to apply.
        return false;
    case 1:
        if (bFirstOfStep()) {
            btl_direction::LoadGroup(m_Kind.nGroup);
            CreateSprites(pcUnit());
            // The timeline starts here. Thresholds in the later steps, such as 650 or 1650, count
            // from this reset and not from the start of their own step, so moving one step means
            // moving all that follow.
            ResetElapsed();
            // Set even if CreateSprites gave up early, so that whatever was made, and the loaded
            // group, is released later.
            m_bSpritesCreated = true;
        } else if (t >= 300) {
            SetState(2);
        }
        return true;
    case 19:
        // Holds the finished picture for the rest of the kind's total time. Death's caption lands
        // at 3650 of 4250 ms, which leaves 600 ms to read it.
        if (t >= m_Kind.uiTotalMs) {
            SetState(kStateEnd);
        }
        return true;
    case kStateEnd:
        if (m_bSpritesCreated) {
            DestroySprites();
            DestroyPersonSprite();
            btl_direction::FreeStill(m_pAllocator, m_pStill);
            btl_direction::UnloadGroup(m_Kind.nGroup);
            m_bSpritesCreated = false;
        }
        // The fate is applied here, after the pictures are gone and before the cut-in reports its
        // end; during the play the unit's state is left as it was.
        Action();
        EndDirection();
        return false;
    // Every other step number belongs to the subclass. The numbers are labels, not an order: death
    // goes 2, 11, 13, 3, 7, 8, 14, 19.
    default:
        UpdateSteps(t);
        return true;
    }
}

// Called by a subclass when its caption has arrived: the sound marks that moment and step 19 then
// waits out the total time.
void CBtlDirectionOfficer::CaptionInPlace()
{
    SetState(19);
    btl_direction::PlaySE(m_Kind.nCaptionSound);
}

bool CBtlDirectionOfficer::SlideIn(CQuorSprite* still, int32_t cx, int32_t y, uint32_t t0, uint32_t t1, uint32_t t,
                                   int32_t next)
{
    // Must be read before SetState below, as the caller gets it as the return value and may
    // prepare its picture on that first frame.
    const bool first = bFirstOfStep();
    if (first) {
        Show(still, 1);
        btl_direction::PlaySE(kSlideSound);
    }
    const int64_t w = btl_direction::ptScreen().x;
    // A straight line from the right screen edge at t0 to cx at t1. With w 1920, cx 320 and
    // 300..700 ms, t = 500 gives (-800000 + 1344000 - 96000) / 400 = 1120, half way. From t1 on it
    // is cx exactly, so a long frame cannot overshoot.
    const int64_t x = t >= t1 ? cx : ((cx - w) * t + w * t1 - int64_t{cx} * t0) / (int64_t{t1} - t0);
    if (still != nullptr) {
        still->SetAreaPos(CNPOINT(static_cast<int32_t>(x), y));
    }
    if (t >= t1) {
        SetState(next);
    }
    return first;
}

// Shows the portrait at alpha 0 on the first frame, then fades it in between t0 and t1. The fade
// runs on the common timeline, so t0 should equal the end of the step before.
void CBtlDirectionOfficer::PortraitIn(int32_t stillY, uint32_t t0, uint32_t t1, uint32_t t, int32_t next)
{
    if (bFirstOfStep()) {
        ShowPortrait(stillY);
    }
    SetPersonSpriteAlpha(btl_direction::byFadeIn(t0, t1, t));
    if (t >= t1) {
        SetState(next);
    }
}

// The voice starts once, on the step's first frame. The step ends at t1 by the clock, whether or
// not the voice has finished.
void CBtlDirectionOfficer::VoiceStep(uint32_t t1, uint32_t t, int32_t next)
{
    if (bFirstOfStep()) {
        btl_direction::PlayVoice(pcUnit(), m_Kind.nVoice);
    }
    if (t >= t1) {
        SetState(next);
    }
}

void CBtlDirectionOfficer::ShowPortrait(int32_t stillY)
{
    AdjustPersonSpritePos(static_cast<uint32_t>(stillY));
    // Alpha goes to 0 before the portrait is made visible, so it cannot flash at a former
    // strength.
    SetPersonSpriteAlpha(0);
    SetPersonSpriteVisible(1);
}

// Does nothing if the slot no longer holds a unit. The effect starts only where the viewing side
// sees the unit, while the reawake reset and the fate apply regardless of visibility.
void CBtlDirectionOfficer::Action()
{
    CUnitFormation* unit = pcUnit();
    if (unit == nullptr) {
        return;
    }
    if (g_pUnitManager != nullptr && g_pUnitManager->bIsVisibleFromViewSide(unit->nGetUnitID())) {
        btl_direction::pcStartEffectAtUnit(kFateEffect, unit);
    }
    unit->SetReawake(0);
    // The fate bit is added to the state and the other bits are kept: 0x001 with the killed bit
    // 0x100 becomes 0x101.
    unit->SetState(unit->dwGetState() | m_Kind.uiStateBit);
}

// The form without pictures: voice, caption sound and fate in one call. It needs no sprites or
// loaded group; an empty slot gives neither sound nor fate.
void CBtlDirectionOfficer::InstantAction()
{
    const CUnitFormation* unit = pcUnit();
    if (unit == nullptr) {
        return;
    }
    btl_direction::PlayVoice(unit, m_Kind.nVoice);
    btl_direction::PlaySE(m_Kind.nCaptionSound);
    Action();
}

// ---- death ----

CBtlDirectionDeath::CBtlDirectionDeath()
    : CBtlDirectionOfficer(SKind{CUnitFormation::kStateKilled, 4, 136, 4250, 128})
{
}

void CBtlDirectionDeath::CreateSprites(CUnitFormation* unit)
{
    m_pStill = btl_direction::pcLoadStill(m_pAllocator, kDeathStill);
    // Without the still no sprite is made here, yet the steps still run by the clock, so the fate
    // is applied at the usual time.
    if (m_pStill == nullptr) {
        return;
    }
    m_rcFrame = rcPart(kDeathFrame);
    m_pCanvas = pcMakeCanvas(m_pAllocator, CNPOINT(0, 0), kDeathCanvasW, kDeathCanvasH);
    if (m_pCanvas != nullptr) {
        // The whole still, shrunk into the frame, until it begins to scroll down.
        DrawFramedStill(m_pCanvas, kDeathFrame, m_pStill, CREGION(0, 0, kDeathCanvasW, kDeathCanvasH), m_rcFrame);
        // The canvas surface is 1280 by 900, but the framed picture fills only its top left
        // corner; source and area are cut down to the frame so the rest is not shown.
        m_pCanvas->SetSrcRegion(CREGION(0, 0, m_rcFrame.width, m_rcFrame.height));
        m_pCanvas->SetAreaSize(CNPOINT(m_rcFrame.width, m_rcFrame.height));
        m_pCanvas->bAddToManager();
    }
    // The full rectangle is kept apart from the sprite, because step 7 narrows the sprite's own
    // source region while the spear falls.
    m_rcSpear = rcPart(kDeathSpear);
    m_pSpear = btl_direction::pcMakePartSprite(m_pAllocator, kDeathSpear, kSpearPriority);
    for (int32_t i = 0; i < 3; ++i) {
        m_apSmoke[i] = btl_direction::pcMakePartSprite(m_pAllocator, kDeathSmoke, kSmokePriority);
    }
    m_pCaption = btl_direction::pcMakePartSprite(m_pAllocator, kDeathCaption, kOfficerCaptionPriority);
    CreatePersonSprite(unit);
}

void CBtlDirectionDeath::DestroySprites()
{
    btl_direction::FreeSprite(m_pAllocator, m_pCaption);
    for (CQuorSprite*& smoke : m_apSmoke) {
        btl_direction::FreeSprite(m_pAllocator, smoke);
    }
    btl_direction::FreeSprite(m_pAllocator, m_pSpear);
    FreeCanvas(m_pAllocator, m_pCanvas);
}

// dy is the first row of the still that shows in the frame. This picture is one to one, whereas
// the one drawn at creation is shrunk.
void CBtlDirectionDeath::DrawStill(int32_t dy)
{
    DrawFramedStill(m_pCanvas, kDeathFrame, m_pStill, CREGION(0, dy, m_rcFrame.width, m_rcFrame.height), m_rcFrame);
}

void CBtlDirectionDeath::UpdateSteps(uint32_t t)
{
    const CNPOINT screen = btl_direction::ptScreen();
    const int32_t cx = (screen.x - m_rcFrame.width) / 2;
    const int32_t canvasY = (screen.y - m_rcFrame.height) / 2;
    switch (m_nState) {
    case 2:
        SlideIn(m_pCanvas, cx, canvasY, 300, 650, t, 11);
        break;
    case 11:
        PortraitIn(canvasY, 650, 950, t, 13);
        break;
    case 13:
        VoiceStep(1650, t, 3);
        break;
    case 3: {
        // The first frame of the step only marks its start; scrolling and greying begin with the
        // next.
        if (bFirstOfStep()) {
            break;
        }
        // Limited to the end time so that a late frame cannot read below the still. For a frame
        // 500 high, t = 2050 gives row 400 * 400 / 800 = 200, and 2450 gives 400, the last full
        // window of the 900 rows.
        const int64_t at = std::min<uint32_t>(t, 2450);
        DrawStill(static_cast<int32_t>((at - 1650) * (kDeathCanvasH - m_rcFrame.height) / 800));
        if (t < 1850) {
            // ChangeGray alters the face's own surface, so the portrait is redrawn first;
            // otherwise each frame's greying would add to the last.
            RedrawBushou(pcUnit());
            CQuorSurface* face = pcGetFaceSprite() != nullptr ? pcGetFaceSprite()->pGetOwnSurface() : nullptr;
            if (face != nullptr) {
                // Runs from 0 at 1650 ms to 255 at 1850 ms; t = 1750 gives 25500 / 200 = 127.
                face->ChangeGray(static_cast<uint8_t>((int64_t{255} * t - 420750) / 200));
            }
        } else if (t < 2450) {
            // Fades from 255 at 1850 ms to 0 at 2450 ms, while the still goes on scrolling.
            SetPersonSpriteAlpha(byAlpha((624750 - int64_t{255} * t) / 600));
        } else {
            SetPersonSpriteVisible(0);
            SetState(7);
        }
        break;
    }
    case 7: {
        if (bFirstOfStep() && m_pSpear != nullptr) {
            m_pSpear->SetSrcRegion(CREGION());
            m_pSpear->SetAreaSize(CNPOINT(0, 0));
            m_pSpear->SetVisible(1);
        }
        const int64_t at = std::min<uint32_t>(t, 2750);
        // k is the part of the spear cut off at its top, from half its height down to none. A
        // spear 400 high at t = 2600 has k = 150 * 200 / 300 = 100, so its lower 300 rows show.
        const int32_t k = static_cast<int32_t>((2750 - at) * (m_rcSpear.height / 2) / 300);
        const int32_t h = m_rcSpear.height - k;
        // The tip falls with the square of the time, so it speeds up: 90 below the canvas top
        // after 150 ms, 360 after 300 ms.
        const int64_t bottom = canvasY + static_cast<int64_t>(static_cast<uint64_t>(4 * (at - 2450) * (at - 2450)) / 1000u);
        if (m_pSpear != nullptr) {
            m_pSpear->SetSrcRegion(CREGION(m_rcSpear.x, m_rcSpear.y + k, m_rcSpear.width, h));
            m_pSpear->SetArea(CREGION((screen.x - m_rcSpear.width) / 2, static_cast<int32_t>(bottom) - h, m_rcSpear.width, h));
        }
        if (t >= 2750) {
            SetState(8);
        }
        break;
    }
    case 8: {
        const bool first = bFirstOfStep();
        const int64_t at = std::min<uint32_t>(t, 3150);
        for (int32_t i = 0; i < 3; ++i) {
            CQuorSprite* smoke = m_apSmoke[i];
            if (smoke == nullptr) {
                continue;
            }
            const int64_t y0 = kSmokeStart[i].y;
            // Each puff rises 30 pixels between 2750 and 3150 ms while its alpha drops from 255 to
            // 0. The first one at t = 2950 stands at y 285 with alpha 127.
            smoke->SetAreaPos(CNPOINT(kSmokeStart[i].x, static_cast<int32_t>((-30 * at + y0 * 3150 - (y0 - 30) * 2750) / 400)));
            smoke->SetAlpha(byAlpha((803250 - 255 * at) / 400));
            if (first) {
                smoke->SetVisible(1);
            }
        }
        if (t >= 3150) {
            SetState(14);
        }
        break;
    }
    case 14: {
        // A missing caption keeps the timing and the sound: the step still ends at 3650 ms.
        if (m_pCaption == nullptr) {
            if (t >= 3650) {
                CaptionInPlace();
            }
            break;
        }
        const CREGION& area = m_pCaption->rcGetArea();
        const int32_t x = (screen.x - area.width) / 2;
        const int64_t cy = (screen.y - area.height) / 2;
        if (bFirstOfStep()) {
            m_pCaption->SetAreaPos(CNPOINT(x, canvasY));
            m_pCaption->SetAlpha(0);
            m_pCaption->SetVisible(1);
        }
        const int64_t at = std::min<uint32_t>(t, 3650);
        // Moves from the canvas top at 3150 ms to the screen's middle at 3650 ms, with alpha going
        // from 0 to 255 over the same 500 ms.
        const int64_t y = ((cy - canvasY) * at + int64_t{canvasY} * 3650 - cy * 3150) / 500;
        m_pCaption->SetAreaPos(CNPOINT(x, static_cast<int32_t>(y)));
        m_pCaption->SetAlpha(byAlpha((255 * at - 803250) / 500));
        if (t >= 3650) {
            CaptionInPlace();
        }
        break;
    }
    default:
        break;
    }
}

// ---- arrest ----

CBtlDirectionArrest::CBtlDirectionArrest()
    : CBtlDirectionOfficer(SKind{CUnitFormation::kStateCaptured, 3, 135, 3280, 129})
{
}

void CBtlDirectionArrest::CreateSprites(CUnitFormation* unit)
{
    m_pStill = btl_direction::pcLoadStill(m_pAllocator, kArrestStill);
    // Both on the battle scene's field.
    CField* field = g_pBtlSceneManager;
    m_pStillSprite =
        btl_direction::pcMakeSprite(m_pAllocator, m_pStill, CREGION(0, 0, kStillW, kStillH), kCanvasPriority, field);
    m_pCaption = btl_direction::pcMakePartSprite(m_pAllocator, kArrestCaption, kArrestCaptionPriority, field);
    // If either sprite is missing the portrait is not made; the one that was made is released by
    // DestroySprites.
    if (m_pStillSprite == nullptr || m_pCaption == nullptr) {
        return;
    }
    CreatePersonSprite(unit);
}

void CBtlDirectionArrest::DestroySprites()
{
    btl_direction::FreeSprite(m_pAllocator, m_pStillSprite);
    btl_direction::FreeSprite(m_pAllocator, m_pCaption);
}

void CBtlDirectionArrest::UpdateSteps(uint32_t t)
{
    const CNPOINT screen = btl_direction::ptScreen();
    const int32_t cx = (screen.x - kStillW) / 2;
    const int32_t stillY = (screen.y - kStillH) / 2;
    // A copy, so moving the caption below does not change the sizes used here; empty if there is
    // no caption.
    const CREGION caption = m_pCaption != nullptr ? m_pCaption->rcGetArea() : CREGION();
    switch (m_nState) {
    case 2:
        SlideIn(m_pStillSprite, cx, stillY, 300, 700, t, 11);
        break;
    case 11:
        PortraitIn(stillY, 700, 1100, t, 13);
        break;
    case 13:
        VoiceStep(1800, t, 14);
        break;
    case 14: {
        const int32_t x = (screen.x - caption.width) / 2;
        if (bFirstOfStep() && m_pCaption != nullptr) {
            m_pCaption->SetAreaPos(CNPOINT(x, stillY - caption.height / 2));
            m_pCaption->SetAlpha(0);
            m_pCaption->SetVisible(1);
        }
        if (t < 2080) {
            // k goes from 0 at 1800 ms to 256 at 2080 ms and scales y from the screen's top to the
            // centred position. With a screen 1080 high and a caption of 200, t = 1940 gives k 128
            // and y 440 * 128 / 256 = 220.
            const int32_t k = nClamp((int64_t{256} * t - 460800) / 280, 0, 256);
            const int64_t y = (int64_t{(screen.y + caption.height) / 2} - caption.height) * k / 256;
            if (m_pCaption != nullptr) {
                m_pCaption->SetAreaPos(CNPOINT(x, static_cast<int32_t>(y)));
                // No limit is needed: VoiceStep hands over no earlier than 1800 ms and this branch
                // ends before 2080, so the value stays within 0..254.
                m_pCaption->SetAlpha(static_cast<uint8_t>((int64_t{255} * t - 459000) / 280));
            }
            break;
        }
        if (m_pCaption != nullptr) {
            m_pCaption->SetAreaPos(btl_direction::ptCentred(caption.width, caption.height));
            m_pCaption->SetAlpha(255);
        }
        // CaptionInPlace is not used here, because the pulse of step 16 comes between the
        // caption's sound and the hold.
        SetState(16);
        btl_direction::PlaySE(m_Kind.nCaptionSound);
        break;
    }
    case 16:
        if (bFirstOfStep()) {
            break;
        }
        if (t < 2680) {
            const int32_t s = nClamp((int64_t{256} * t - 532480) / 600, 0, 255);
            // A parabola gives the pulse: brightness 64 at both ends and 127 in the middle. At t =
            // 2230, s is 64, d is -128, b is 256 - 64 = 192 and c is 64 + 48 = 112.
            const int32_t d = 2 * s - 256;
            const int32_t b = nClamp(256 - d * d / 256, 0, 255);
            const uint32_t c = static_cast<uint32_t>(64 + nClamp(b * 64 / 256, 0, 63));
            if (m_pCaption != nullptr) {
                m_pCaption->SetColour(0xFF000000u | c * 0x010101u);
            }
            break;
        }
        if (m_pCaption != nullptr) {
            // The last frame of the pulse rarely falls on its exact end, so the resting colour is
            // set outright.
            m_pCaption->SetColour(kNeutral);
        }
        SetState(19);
        break;
    default:
        break;
    }
}

// ---- withdrawal ----

CBtlDirectionTettai::CBtlDirectionTettai()
    : CBtlDirectionOfficer(SKind{CUnitFormation::kStateWithdrawn, 5, 137, 2700, 131})
{
}

// d is the gap from the screen's middle to each half: half 0 ends d to its left, half 1 starts d
// to its right. On a screen 1280 wide with a left half of 200, d = 60 gives 380 and 700, and d = 0
// makes them meet at 640.
int32_t CBtlDirectionTettai::nGetCaptionPosX(int32_t half, int32_t d) const
{
    const int32_t w = btl_direction::ptScreen().x;
    if (half == 0) {
        return w / 2 - rcPart(kTettaiCaption[0]).width - d;
    }
    return half == 1 ? w / 2 + d : -1;
}

void CBtlDirectionTettai::CreateSprites(CUnitFormation* unit)
{
    for (int32_t half = 0; half < 2; ++half) {
        m_apCaption[half] = btl_direction::pcMakePartSprite(m_pAllocator, kTettaiCaption[half], kOfficerCaptionPriority);
    }
    m_pStill = btl_direction::pcLoadStill(m_pAllocator, kTettaiStill);
    m_rcFrame = rcPart(kTettaiFrame);
    m_pCanvas = pcMakeCanvas(m_pAllocator, btl_direction::ptCentred(kTettaiCanvasW, kStillH), kTettaiCanvasW, kStillH);
    if (m_pCanvas == nullptr || m_pCanvas->pGetOwnSurface() == nullptr) {
        return;
    }
    DrawSlideStill(kTettaiCanvasW - m_rcFrame.width);
    m_pCanvas->SetSrcRegion(CREGION(0, 0, m_rcFrame.width, m_rcFrame.height));
    m_pCanvas->SetAreaSize(CNPOINT(m_rcFrame.width, m_rcFrame.height));
    CreatePersonSprite(unit);
    // Without face or plate the canvas is not added to the manager, so the still does not appear;
    // FreeCanvas releases it all the same.
    if (pcGetFaceSprite() == nullptr || pcGetPlateSprite() == nullptr) {
        return;
    }
    pcGetFaceSprite()->ChangePriority(kPortraitPriority);
    pcGetPlateSprite()->ChangePriority(kPortraitPriority);
    m_pCanvas->bAddToManager();
}

void CBtlDirectionTettai::DestroySprites()
{
    for (CQuorSprite*& half : m_apCaption) {
        btl_direction::FreeSprite(m_pAllocator, half);
    }
    FreeCanvas(m_pAllocator, m_pCanvas);
    // The camera lock is released together with the sprites, so this also happens when the cut-in
    // is destroyed before its end.
    btl_direction::SetCameraLock(0);
}

// offset is the first column of the still seen through the frame: 1500 less the frame's width is
// its right end, 0 its left.
void CBtlDirectionTettai::DrawSlideStill(int32_t offset)
{
    DrawFramedStill(m_pCanvas, kTettaiFrame, m_pStill, CREGION(offset, 0, m_rcFrame.width, m_rcFrame.height), m_rcFrame);
}

void CBtlDirectionTettai::UpdateSteps(uint32_t t)
{
    const CNPOINT screen = btl_direction::ptScreen();
    const int32_t cx = (screen.x - m_rcFrame.width) / 2;
    const int32_t canvasY = (screen.y - m_rcFrame.height) / 2;
    switch (m_nState) {
    case 2:
        if (SlideIn(m_pCanvas, cx, canvasY, 300, 600, t, 3)) {
            DrawSlideStill(kTettaiCanvasW - m_rcFrame.width);
        }
        break;
    case 3:
        if (bFirstOfStep()) {
            Show(m_pCanvas, 1);
            ShowPortrait(canvasY);
        }
        if (t < 1100) {
            // The pan goes from the right end at 600 ms to the left at 1100 ms. With a frame 1280
            // wide, t = 850 gives 250 * 220 / 500 = 110.
            DrawSlideStill(static_cast<int32_t>((1100 - int64_t{t}) * (kTettaiCanvasW - m_rcFrame.width) / 500));
            SetPersonSpriteAlpha(static_cast<uint8_t>((int64_t{255} * t - 153000) / 500));
            break;
        }
        // Sets the exact end values, since the last frame before 1100 ms stops short of them.
        SetPersonSpriteAlpha(255);
        DrawSlideStill(0);
        SetState(13);
        break;
    case 13:
        VoiceStep(1600, t, 14);
        break;
    case 14: {
        if (bFirstOfStep()) {
            for (CQuorSprite* half : m_apCaption) {
                if (half != nullptr) {
                    half->SetAlpha(0);
                    half->SetVisible(1);
                }
            }
        }
        // The left half's height serves for both, which keeps the two halves on one line.
        const int32_t y = (kStillH - rcPart(kTettaiCaption[0]).height) / 2 + canvasY;
        const bool in = t >= 2200;
        // The gap closes from 120 at 1600 ms to 0 at 2200 ms while the halves fade in; t = 1900
        // gives a gap of 60 and alpha 127.
        const int32_t d = in ? 0 : static_cast<int32_t>((264000 - int64_t{120} * t) / 600);
        for (int32_t half = 0; half < 2; ++half) {
            if (m_apCaption[half] != nullptr) {
                m_apCaption[half]->SetAreaPos(CNPOINT(nGetCaptionPosX(half, d), y));
                m_apCaption[half]->SetAlpha(in ? 255 : static_cast<uint8_t>((int64_t{255} * t - 408000) / 600));
            }
        }
        if (in) {
            CaptionInPlace();
        }
        break;
    }
    default:
        break;
    }
}
