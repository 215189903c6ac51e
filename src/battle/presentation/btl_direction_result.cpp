// The battle's result cut-ins. Win: the still fades in with the commander's portrait and victory
// cry, the caption is painted stroke by stroke, flashes, and all fades out (5.9 s). Lose: the still,
// the music faded, the defeat sound and the caption sliding 80 pixels down into place, held to 8.17 s
// and gone by 8.77 s. Draw: the same without sound or slide, gone by 6.49 s. Each marks the scene's
// state while it plays and sets the battle-over bit at its end; none can be skipped.
#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/allocator_array.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

const CREGION kStillRegion(0, 0, 1280, 448);
constexpr uint32_t kStillPriority = 0x30000;
constexpr uint32_t kCaptionPriority = 0x30001;
constexpr uint32_t kNeutralColour = 0xFF404040u;
constexpr int32_t kBgmFadeMs = 300;

constexpr CBtlDirectionResult::SResultArt kWinArt{125, 419, 2271};
constexpr CBtlDirectionResult::SResultArt kLoseArt{126, 417, 2296};
constexpr CBtlDirectionResult::SResultArt kDrawArt{132, 418, 2655};

constexpr int32_t kWinSound = 123;
constexpr int32_t kLoseSound = 124;
constexpr int32_t kVictoryVoice = 7;
// Stroke n is part 2272 + n, in the same order as the delays and rectangles below.
constexpr int32_t kFirstStrokePart = 2272;
// The strokes' delays count from this time: the last one, 1763, falls due after 2100 + 1763 = 3863
// ms, before the finished caption replaces them at 4100.
constexpr uint32_t kStrokesFrom = 2100;
// Must stay in ascending order, because the win tests just the delay of the next stroke; a smaller
// value after a larger one would wait for the larger.
constexpr uint32_t kStrokeDelay[CBtlDirectionWin::kStrokeNum] = {0,   82,  164, 205, 246,  287,  328,  410,
                                                                 492, 574, 656, 738, 820,  902,  984,  1066,
                                                                 1189, 1312, 1394, 1476, 1517, 1599, 1681, 1763};
const CREGION kStroke[CBtlDirectionWin::kStrokeNum] = {
    {241, 232, 48, 144},  {268, 166, 72, 248},  {277, 236, 32, 40},   {275, 244, 76, 84},  {363, 176, 40, 32},
    {369, 153, 116, 72},  {358, 193, 92, 76},   {343, 213, 156, 72},  {323, 149, 108, 192}, {414, 187, 108, 152},
    {357, 288, 108, 124}, {342, 275, 92, 124},  {553, 151, 124, 140}, {553, 215, 116, 96}, {612, 194, 40, 216},
    {566, 250, 84, 104},  {566, 259, 112, 112}, {681, 202, 36, 104},  {697, 154, 92, 252}, {255, 232, 32, 36},
    {294, 166, 46, 30},   {298, 166, 42, 246},  {697, 154, 88, 143},  {740, 154, 46, 252},
};
// The strokes' rectangles stand in the caption's design place (229, 140).
constexpr int32_t kStrokeOriginX = 229;
constexpr int32_t kStrokeOriginY = 140;

// Copies one byte into red, green and blue with full alpha: 64 (0x40) gives 0xFF404040, the same
// value as kNeutralColour.
uint32_t uiGrey(int32_t g) { return 0xFF000000u | static_cast<uint32_t>(g & 0xFF) * 0x010101u; }

}  // namespace

// Raises the state bit of this kind of result while the cut-in runs. The other flags are kept, and
// Action takes the bit away again.
void CBtlDirectionResult::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    SetState(1);
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->SetStateFlags(scene->uiGetStateFlags() | m_uiStateBit);
    }
}

// Clears the running bit and sets kStateOver in one write, so there is no moment with neither set.
// CBtlDirectionSenpou::Execute reads kStateOver and then refuses to carry out a tactic.
void CBtlDirectionResult::Action()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->SetStateFlags((scene->uiGetStateFlags() & ~m_uiStateBit) | kStateOver);
    }
}

// Replaces the base method and does not call it: the end is reported to the scene.
void CBtlDirectionResult::EndDirection()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->EndDirection();
    }
}

// Covers a cut-in destroyed before it reached its end. After a normal end the sprites are already
// gone and DestroySprites returns at once.
void CBtlDirectionResult::Destroy()
{
    DestroySprites();
    CBtlDirectionBase::Destroy();
}

// The group is loaded first because the caption's part comes from it. With ownCaption the caption
// is an image of its own that can be painted on, as the win needs; otherwise it is a plain sprite
// of the part.
void CBtlDirectionResult::CreateSprites(int32_t group, int32_t still, int32_t caption, bool ownCaption)
{
    m_nGroup = group;
    btl_direction::LoadGroup(group);
    m_pStillSurface = btl_direction::pcLoadStill(m_pAllocator, static_cast<uint32_t>(still));
    m_pStill = btl_direction::pcMakeSprite(m_pAllocator, m_pStillSurface, kStillRegion, kStillPriority);
    if (!ownCaption) {
        m_pCaption = btl_direction::pcMakePartSprite(m_pAllocator, caption, kCaptionPriority);
    } else if ((m_pCaptionImage = ovra::pNewArray<CImageSprite>(m_pAllocator, 1)) != nullptr) {
        CREGION region;
        CPartsMgr* parts = pGetPartsMgr();
        if (parts != nullptr) {
            parts->pGetParts(static_cast<ESurfaceParts>(caption), &region);
        }
        m_pCaptionImage->bInitialize(btl_direction::ptCentred(region.width, region.height), kCaptionPriority,
                                     CNPOINT(region.width, region.height), nullptr, nullptr, nullptr, nullptr, 0, 0, m_pAllocator, 0);
        m_pCaptionImage->bAddToManager();
        m_pCaptionImage->SetVisible(1);
        // Cleared so that the caption can be visible from the start and still show nothing until
        // the first stroke is drawn.
        if (CQuorSurface* surface = m_pCaptionImage->pGetOwnSurface()) {
            surface->DrawFillClear(1);
        }
        // A second pointer to the same object, so that alpha and colour are set through m_pCaption
        // for both kinds of caption. If the image could not be allocated this is not reached,
        // which is why users test m_pCaption.
        m_pCaption = m_pCaptionImage;
    }
    // Set even when a sprite or surface could not be made, because the group is loaded by now and
    // has to be unloaded.
    m_bSpritesCreated = true;
}

void CBtlDirectionResult::DestroySprites()
{
    if (!m_bSpritesCreated) {
        return;
    }
    DestroyPersonSprite();
    // The sprite goes before the still's surface that it shows, and the group is unloaded last,
    // after the sprites that use its parts.
    btl_direction::FreeSprite(m_pAllocator, m_pStill);
    btl_direction::FreeStill(m_pAllocator, m_pStillSurface);
    if (m_pCaptionImage != nullptr) {
        m_pCaptionImage->bRemoveFromManager();
        m_pCaptionImage->Terminate();
        ovra::DeleteArray(m_pAllocator, m_pCaptionImage, 1);
        // m_pCaption points at the image just deleted; cleared so that FreeSprite below is not
        // handed the same object again.
        m_pCaption = nullptr;
    }
    btl_direction::FreeSprite(m_pAllocator, m_pCaption);
    btl_direction::UnloadGroup(m_nGroup);
    m_bSpritesCreated = false;
}

// Last step of the three results. The scene is rendered once more if sprites were still there to
// remove; the draw has removed its own in state 19 and skips that. False tells the caller that the
// cut-in is over.
bool CBtlDirectionResult::bEnd()
{
    if (m_bSpritesCreated) {
        DestroySprites();
        DefaultRenderScene();
    }
    Action();
    EndDirection();
    return false;
}

void CBtlDirectionResult::SetStillAndCaptionAlpha(int32_t alpha)
{
    if (m_pStill != nullptr) {
        m_pStill->SetAlpha(static_cast<uint8_t>(alpha));
    }
    if (m_pCaption != nullptr) {
        m_pCaption->SetAlpha(static_cast<uint8_t>(alpha));
    }
}

// ---- win ----

void CBtlDirectionWin::Execute(SBtlDirectionData& data)
{
    // The base call comes first: it sets state 1 and the scene's flag. The stroke counter starts
    // from 0 again for each request.
    CBtlDirectionResult::Execute(data);
    m_pUnit = btl_direction::pcUnit(data.anParam[0]);
    m_nFace = data.anParam[1];
    m_nStroke = 0;
}

// The states run 1, 17, 13, 12, 14, 16, 0, 18 and then the end. Entering a state does not restart
// the clock, so the times compared below are all counted from the reset in state 1.
bool CBtlDirectionWin::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    const uint32_t t = m_uiElapsed;
    switch (m_nState) {
    case 1:
        if (bFirstOfStep()) {
            CreateSprites(kWinArt.nGroup, static_cast<int32_t>(kWinArt.uiStill), kWinArt.nCaption, true);
            CreatePersonSprite(m_pUnit);
            sndmgrFadeOutBGM(kBgmFadeMs);
            btl_direction::PlaySE(kWinSound);
            // Restarted after the sprites are made, so that the time spent loading does not eat
            // into the first 300 ms.
            ResetElapsed();
        } else if (t >= 300) {
            SetState(17);
        }
        return true;
    case 17:
        if (bFirstOfStep()) {
            if (m_pStill != nullptr) {
                // Alpha goes to 0 before the sprite is shown; in the other order it could appear
                // at full strength before the fade.
                m_pStill->SetAlpha(0);
                m_pStill->SetVisible(1);
            }
            SetPersonSpriteAlpha(0);
            SetPersonSpriteVisible(1);
            // The portrait is placed by the top edge of the still, or by 0 when there is no still.
            AdjustPersonSpritePos(m_pStill != nullptr ? static_cast<uint32_t>(m_pStill->rcGetArea().y) : 0u);
        }
        if (m_pStill != nullptr) {
            m_pStill->SetAlpha(btl_direction::byFadeIn(300, 500, t));
        }
        SetPersonSpriteAlpha(btl_direction::byFadeIn(300, 500, t));
        if (t >= 500) {
            SetState(13);
        }
        return true;
    case 13:
        if (bFirstOfStep()) {
            btl_direction::PlayVoice(m_pUnit, kVictoryVoice);
        }
        if (t >= 1900) {
            SetState(12);
        }
        return true;
    case 12:
        // Just the portrait fades; the still remains as the background of the caption.
        SetPersonSpriteAlpha(btl_direction::byFadeOut(1900, 2100, t));
        if (t >= 2100) {
            SetState(14);
        }
        return true;
    case 14: {
        if (bFirstOfStep()) {
            return true;
        }
        CQuorSurface* surface = m_pCaptionImage != nullptr ? m_pCaptionImage->pGetOwnSurface() : nullptr;
        // At most one stroke is drawn per call, so after a long frame the overdue strokes follow
        // on the next calls, in order. The bound on m_nStroke is tested first and protects the
        // delay table.
        if (m_nStroke < kStrokeNum && t > kStrokesFrom + kStrokeDelay[m_nStroke]) {
            CREGION from;
            CPartsMgr* parts = pGetPartsMgr();
            CQuorSurface* stroke =
                parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(kFirstStrokePart + m_nStroke), &from) : nullptr;
            // The rectangle is moved into the caption image by taking off the origin: the first
            // one, at (241, 232), is drawn at (241 - 229, 232 - 140) = (12, 92).
            const CREGION& at = kStroke[m_nStroke];
            if (surface != nullptr && stroke != nullptr) {
                surface->DrawSurface(stroke, from, CREGION(at.x - kStrokeOriginX, at.y - kStrokeOriginY, at.width, at.height), 255,
                                     0x40404040u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(3), 0);
            }
            // Counted even if the part or the surface is absent; otherwise the state would wait
            // for that stroke for ever.
            ++m_nStroke;
        }
        // Both conditions are needed: the time alone could cut off strokes that are still overdue
        // after slow frames.
        if (m_nStroke >= kStrokeNum && t >= 4100) {
            CREGION whole;
            CPartsMgr* parts = pGetPartsMgr();
            CQuorSurface* caption =
                parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(kWinArt.nCaption), &whole) : nullptr;
            if (surface != nullptr) {
                // The painted strokes are wiped before the finished caption is blended in, so that
                // the two do not lie on top of each other.
                surface->DrawFillClear(1);
                if (caption != nullptr) {
                    surface->DrawSurfaceBlend(caption, whole, CREGION(0, 0, whole.width, whole.height), 255);
                }
            }
            SetState(16);
        }
        return true;
    }
    case 16:
        if (m_pCaption != nullptr) {
            const int32_t at = static_cast<int32_t>(std::min<uint32_t>(t, 4900));
            // The flash rises from grey 64 at 4100 ms to 255 at 4500 and falls back to 64 at 4900.
            // For example, 4300 gives (821300 - 757500) / 400 = 159. The time is capped at 4900 so
            // that a late frame does not go darker than 64.
            m_pCaption->SetColour(uiGrey(at <= 4500 ? (191 * at - 757500) / 400 : (961500 - 191 * at) / 400));
        }
        if (t >= 4900) {
            if (m_pCaption != nullptr) {
                m_pCaption->SetColour(kNeutralColour);
            }
            SetState(0);
        }
        return true;
    case 0:
        if (t >= 5700) {
            SetState(18);
        }
        return true;
    case 18:
        SetStillAndCaptionAlpha(btl_direction::byFadeOut(5700, 5900, t));
        if (t >= 5900) {
            SetState(kStateEnd);
        }
        return true;
    case kStateEnd:
        return bEnd();
    default:
        return true;
    }
}

// ---- lose and draw ----

// The timeline of a still and a caption: the still fades in from 120 to 370 ms, the caption from 370
// to its time (sliding 80 pixels down into place for the lose), both hold and fade out, the sprites go
// at the end.
struct CBtlDirectionResult::STimeline {
    SResultArt art;
    // Also the length of the slide: the lose takes 1170 - 370 = 800 ms, the draw fades its caption
    // in over 1000 ms without moving it.
    uint32_t uiCaptionIn;
    uint32_t uiHoldEnd;
    uint32_t uiFadeEnd;
    // When this is later than uiFadeEnd, state 19 waits until then and removes the sprites; when
    // equal, as for the lose, the end step follows the fade directly.
    uint32_t uiEnd;
    bool bSlideAndSound;
};

bool CBtlDirectionResult::bUpdateTimeline(const STimeline& line, uint32_t frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    const uint32_t t = m_uiElapsed;
    // Worked out from the caption's size on each call, so the slide sets a position from the
    // centre and does not add up small moves.
    const CNPOINT centre =
        m_pCaption != nullptr ? btl_direction::ptCentred(m_pCaption->rcGetArea().width, m_pCaption->rcGetArea().height)
                              : CNPOINT();
    const auto slide = [&](int32_t up) {
        if (line.bSlideAndSound && m_pCaption != nullptr) {
            m_pCaption->SetAreaPos(CNPOINT(centre.x, centre.y - up));
        }
    };
    switch (m_nState) {
    case 1:
        if (bFirstOfStep()) {
            CreateSprites(line.art.nGroup, static_cast<int32_t>(line.art.uiStill), line.art.nCaption, false);
            // The timeline starts here, after loading; the 120 ms and the later times are counted
            // from this point.
            ResetElapsed();
        } else if (t >= 120) {
            SetState(2);
        }
        return true;
    case 2:
        if (bFirstOfStep()) {
            if (m_pStill != nullptr) {
                m_pStill->SetAlpha(0);
                m_pStill->SetVisible(1);
            }
            // Puts the caption 80 pixels above its place while it is still hidden, ready for state
            // 14.
            slide(80);
        }
        if (m_pStill != nullptr) {
            m_pStill->SetAlpha(btl_direction::byFadeIn(120, 370, t));
        }
        if (t >= 370) {
            // For the lose, the music fades and the defeat sound starts when the still has fully
            // appeared, together with the caption's fade.
            if (line.bSlideAndSound) {
                sndmgrFadeOutBGM(kBgmFadeMs);
                btl_direction::PlaySE(kLoseSound);
            }
            SetState(14);
        }
        return true;
    case 14:
        if (bFirstOfStep() && m_pCaption != nullptr) {
            m_pCaption->SetAlpha(0);
            m_pCaption->SetVisible(1);
        }
        if (m_pCaption != nullptr) {
            m_pCaption->SetAlpha(btl_direction::byFadeIn(370, line.uiCaptionIn, t));
        }
        // One pixel per 10 ms: with uiCaptionIn at 1170, the caption is 80 up at 370 ms, 40 up at
        // 770 and in place at 1170. The comparison comes first because the unsigned difference
        // would wrap around afterwards.
        slide(t < line.uiCaptionIn ? static_cast<int32_t>(line.uiCaptionIn - t) / 10 : 0);
        if (t >= line.uiCaptionIn) {
            SetState(9);
        }
        return true;
    case 9:
        // The hold lasts 8170 - 1170 = 7000 ms for the lose and 5370 - 1370 = 4000 ms for the
        // draw.
        if (t >= line.uiHoldEnd) {
            SetState(15);
        }
        return true;
    case 15:
        SetStillAndCaptionAlpha(btl_direction::byFadeOut(line.uiHoldEnd, line.uiFadeEnd, t));
        if (t >= line.uiFadeEnd) {
            SetState(line.uiEnd > line.uiFadeEnd ? 19 : kStateEnd);
        }
        return true;
    case 19:
        if (t >= line.uiEnd) {
            // Sprites go here, one call before bEnd, which then finds nothing left to remove.
            DestroySprites();
            SetState(kStateEnd);
        }
        return true;
    case kStateEnd:
        return bEnd();
    default:
        return true;
    }
}

bool CBtlDirectionLose::bUpdate(const uint32_t& frameMs)
{
    static constexpr STimeline kLine{kLoseArt, 1170, 8170, 8770, 8770, true};
    return bUpdateTimeline(kLine, frameMs);
}

bool CBtlDirectionDraw::bUpdate(const uint32_t& frameMs)
{
    static constexpr STimeline kLine{kDrawArt, 1370, 5370, 6370, 6490, false};
    return bUpdateTimeline(kLine, frameMs);
}
