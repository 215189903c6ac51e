// The opening cut-in: the wide still slides in as a thin band and opens to full height, the
// commander's portrait fades in and he gives his battle cry, the still shakes, the caption comes in
// and leaves with its light and echo, and everything fades out; at its end the battle UI is shown and
// the opening bit cleared.
#include <algorithm>
#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/memory_allocator_if.h"
#include "shell/frame_pump.h"
#include "ui/framework/quor_sprite.h"

namespace {
namespace opening {

constexpr int32_t kGroup = 130;
constexpr uint32_t kStillArchive = 421;
constexpr int32_t kStillW = 1280;
constexpr int32_t kStillH = 448;
constexpr int32_t kBandH = 40;
constexpr int32_t kCaptionPart = 2306;
constexpr uint32_t kStillPriority = 0x30000;
constexpr uint32_t kCaptionPriority = 0x80000;
constexpr int32_t kSoundIn = 131;
constexpr int32_t kSoundShake = 138;
constexpr uint32_t kCaptionOutColour = 0xFF404040u;

// The still's shake offsets, each 80/3 ms.
constexpr CNPOINT kShake[30] = {{-8, -8}, {-3, 6},  {-6, 8},  {10, -5}, {-8, 5},  {-11, -8}, {12, 8},  {-7, -3},
                                {6, 5},   {10, -6}, {-2, 7},  {10, -4}, {8, 6},   {3, 4},    {-1, -10}, {6, -3},
                                {-10, 6}, {9, -7},  {3, -8},  {-4, 4},  {6, -7},  {4, 2},    {-10, -4}, {10, 7},
                                {-1, 6},  {10, -8}, {4, 1},   {3, 4},   {-10, -8}, {8, 7}};

// Centres the sprite at size (w, h), moved by offset.
void CentreAt(CQuorSprite* sprite, int32_t w, int32_t h, CNPOINT offset = CNPOINT(0, 0))
{
    // Size and position are set together, so the sprite stays centred whatever its size; a missing
    // sprite is ignored.
    if (sprite != nullptr) {
        const CNPOINT at = btl_direction::ptCentred(w, h);
        sprite->SetAreaSize(CNPOINT(w, h));
        sprite->SetAreaPos(CNPOINT(at.x + offset.x, at.y + offset.y));
    }
}

void Show(CQuorSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
    }
}

}  // namespace opening
}  // namespace

bool CBtlDirectionOpening::bCreate(ovra::IMemoryAllocator* allocator)
{
    const bool created = CBtlDirectionBase::bCreate(allocator);
    m_pUnit = nullptr;
    m_nSide = -1;
    m_nFace = -1;
    return created;
}

// Takes the unit's slot from the first parameter. Without a battle scene nothing is started, not
// even the base class's part.
void CBtlDirectionOpening::Execute(SBtlDirectionData& data)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    CBtlDirectionBase::Execute(data);
    m_pUnit = btl_direction::pcUnit(data.anParam[0]);
    m_nFace = btl_direction::nFace(m_pUnit);
    m_nSide = m_pUnit != nullptr ? m_pUnit->eGetBattleSide() : -1;
    // The pictures need a unit, a face and a side. If one is missing the cut-in goes straight to
    // its end state, where Action still ends the opening, so the battle is not held up.
    SetState(m_pUnit != nullptr && m_nFace != -1 && m_nSide != -1 ? 1 : kStateEnd);
    // Set on both paths, with or without pictures; the other flags are kept.
    scene->SetStateFlags(scene->uiGetStateFlags() | CBtlSceneManager::kStateOpening);
}

void CBtlDirectionOpening::CreateSprites()
{
    btl_direction::LoadGroup(opening::kGroup);
    m_pStill = btl_direction::pcLoadStill(m_pAllocator, opening::kStillArchive);
    m_arcRegion[0] = CREGION(0, 0, opening::kStillW, opening::kStillH);
    m_apSprite[0] = btl_direction::pcMakeSprite(m_pAllocator, m_pStill, m_arcRegion[0], opening::kStillPriority);
    // Slot 0 is the still; the others are copies of one caption part. Step 14 fades in slot 1
    // alone; in step 15 slots 1 and 2 become the echoes and slot 3 the caption that stays.
    for (int32_t i = 1; i < kSpriteNum; ++i) {
        m_apSprite[i] = btl_direction::pcMakePartSprite(m_pAllocator, opening::kCaptionPart, opening::kCaptionPriority);
        m_arcRegion[i] = m_apSprite[i] != nullptr ? m_apSprite[i]->rcGetSrcRegion() : CREGION();
    }
    for (CQuorSprite* sprite : m_apSprite) {
        if (sprite != nullptr) {
            sprite->SetAreaPos(CNPOINT(0, 0));
        }
    }
    CreatePersonSprite(m_pUnit);
    btl_direction::PlaySE(opening::kSoundIn);
    m_bSpritesCreated = true;
}

// Called from both the end state and Destroy; the flag makes the second call do nothing. The
// sprites go before the still they were made from.
void CBtlDirectionOpening::FreeSprites()
{
    if (!m_bSpritesCreated) {
        return;
    }
    DestroyPersonSprite();
    for (CQuorSprite*& sprite : m_apSprite) {
        btl_direction::FreeSprite(m_pAllocator, sprite);
    }
    btl_direction::FreeStill(m_pAllocator, m_pStill);
    btl_direction::UnloadGroup(opening::kGroup);
    m_bSpritesCreated = false;
}

void CBtlDirectionOpening::Destroy()
{
    FreeSprites();
    CBtlDirectionBase::Destroy();
}

// Step 1 loads and waits until 300 ms, then the steps run 2, 4, 11, 13, 6, 14, 15, 19. Returns
// true while the cut-in goes on; the end state and an unknown step return false.
bool CBtlDirectionOpening::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    switch (m_nState) {
    case 1:
        if (bFirstOfStep()) {
            DefaultRenderScene();
            // Starts the timeline; the times in UpdateSteps count from here and not from the start
            // of each step.
            ResetElapsed();
            if (!m_bSpritesCreated) {
                CreateSprites();
            }
        } else if (m_uiElapsed >= 300) {
            SetState(2);
        }
        return true;
    case 2:
    case 4:
    case 11:
    case 13:
    case 6:
    case 14:
    case 15:
    case 19:
        UpdateSteps(m_uiElapsed);
        return true;
    case kStateEnd:
        // The pictures are released first, then Action ends the opening; without pictures
        // FreeSprites simply returns.
        FreeSprites();
        Action();
        EndDirection();
        return false;
    default:
        return false;
    }
}

void CBtlDirectionOpening::UpdateSteps(uint32_t t)
{
    const CNPOINT screen = btl_direction::ptScreen();
    const int64_t w = screen.x;
    CQuorSprite* still = m_apSprite[0];
    // The region of slot 1 gives the size for all caption slots, which are made from the same
    // part.
    const CREGION& caption = m_arcRegion[1];
    switch (m_nState) {
    case 2: {
        // The middle band slides in from the right edge.
        const int32_t y = (screen.y - opening::kBandH) / 2;
        if (bFirstOfStep() && still != nullptr) {
            // The source is cut to the 40 rows in the middle of the still, 204 to 243, and the
            // area gets the same height so that nothing is stretched.
            still->SetSrcRegion(CREGION(0, (opening::kStillH - opening::kBandH) / 2, opening::kStillW, opening::kBandH));
            still->SetAreaSize(CNPOINT(opening::kStillW, opening::kBandH));
            still->SetVisible(1);
        }
        const int64_t cx = (w - opening::kStillW) / 2;
        // A straight line from the right edge at 300 ms to the centre at 550 ms. On a screen 1920
        // wide, t = 425 gives 280000 / 250 = 1120, half way between 1920 and 320.
        const int64_t x = t >= 550 ? cx : ((cx - w) * t + w * 550 - cx * 300) / 250;
        if (still != nullptr) {
            still->SetAreaPos(CNPOINT(static_cast<int32_t>(x), y));
        }
        if (t >= 550) {
            opening::CentreAt(still, opening::kStillW, opening::kBandH);
            SetState(4);
        }
        break;
    }
    case 4: {
        // The band opens to full height.
        const int32_t ti = static_cast<int32_t>(std::min<uint32_t>(t, 950));
        // hh is half the visible height, from 20 at 550 ms to 224 at 950 ms. At t = 750 it is
        // (153000 + 19000 - 123200) / 400 = 122, so 244 rows show, starting at row 102. Source and
        // area grow alike, so the picture opens without stretching.
        const int32_t hh = t >= 950 ? opening::kStillH / 2 : ((opening::kStillH / 2 - 20) * ti + 19000 - (opening::kStillH / 2) * 550) / 400;
        if (still != nullptr) {
            still->SetSrcRegion(CREGION(0, opening::kStillH / 2 - hh, opening::kStillW, 2 * hh));
        }
        opening::CentreAt(still, opening::kStillW, 2 * hh);
        if (t >= 950) {
            SetState(11);
        }
        break;
    }
    case 11:
        // The portrait fades in above the still.
        if (bFirstOfStep()) {
            SetPersonSpriteAlpha(0);
            SetPersonSpriteVisible(1);
            // Placed by the top of the still at full height, which it has reached by now.
            AdjustPersonSpritePos(static_cast<uint32_t>(btl_direction::ptCentred(opening::kStillW, opening::kStillH).y));
        }
        SetPersonSpriteAlpha(btl_direction::byFadeIn(950, 1950, t));
        if (t >= 1950) {
            SetState(13);
        }
        break;
    case 13:
        if (bFirstOfStep()) {
            btl_direction::PlayVoice(m_pUnit, 0);
        }
        // The voice starts on the first frame, and the step then waits until 4950 ms by the clock,
        // even if the voice is shorter or longer.
        if (t >= 4950) {
            SetState(6);
        }
        break;
    case 6: {
        if (bFirstOfStep()) {
            btl_direction::PlaySE(opening::kSoundShake);
        }
        // Picks one of the 30 offsets over 800 ms; t = 5000 gives 15 / 8 = 1, the offset (-3, 6).
        // The limit to 29 is needed because t = 5750 would give 30, past the table's end. From
        // then on the still is back in the centre.
        const int64_t n = std::clamp<int64_t>(((30 * int64_t{t} - 148500) / 100) / 8, 0, 29);
        opening::CentreAt(still, opening::kStillW, opening::kStillH, t >= 5750 ? CNPOINT(0, 0) : opening::kShake[n]);
        if (t >= 5750) {
            SetState(14);
        }
        break;
    }
    case 14:
        if (bFirstOfStep()) {
            opening::CentreAt(m_apSprite[1], caption.width, caption.height);
            opening::Show(m_apSprite[1], 1);
        }
        if (m_apSprite[1] != nullptr) {
            m_apSprite[1]->SetAlpha(btl_direction::byFadeIn(5750, 6550, t));
        }
        if (t >= 6550) {
            SetState(15);
        }
        break;
    case 15: {
        if (bFirstOfStep()) {
            for (int32_t i = 1; i < kSpriteNum; ++i) {
                opening::CentreAt(m_apSprite[i], caption.width, caption.height);
                opening::Show(m_apSprite[i], 1);
            }
        }
        if (t >= 7550) {
            // The echoes go and slot 3 stays, set to 0x40 grey because the last frame of the light
            // rarely ends exactly there.
            opening::Show(m_apSprite[1], 0);
            opening::Show(m_apSprite[2], 0);
            if (m_apSprite[3] != nullptr) {
                m_apSprite[3]->SetColour(opening::kCaptionOutColour);
            }
            SetState(19);
            break;
        }
        // The light and the echo: the grey rises to the midpoint and falls back, the two echoes part.
        const int32_t u = static_cast<int32_t>(255 * (int64_t{t} - 6550) / 1000);
        // a runs from -255 to 253, so 255 - a * a / 255 is a parabola. The grey g starts at 64,
        // reaches 127 at 7050 ms and falls back towards 64; at t = 6800, u is 63, a is -129, b is
        // 47 and g is 111.
        const int32_t a = std::clamp(u, 0, 254) * 2 - 255;
        const int32_t b = std::clamp(std::clamp(255 - a * a / 255, 0, 254) * 64 / 255, 0, 191);
        const uint32_t g = static_cast<uint32_t>((b + 64) % 256);
        const uint32_t grey = g << 16 | g << 8 | g;
        // The echoes fade from 63 at 6550 ms to 0 at 7550 ms, so even at their start they are
        // about a quarter as strong as slot 3.
        const uint32_t echoAlpha = static_cast<uint32_t>((475650 - 63 * int64_t{t}) / 1000) & 0xFF;
        // One pixel for every 10 ms: the echoes drift apart to just under 100 pixels on either
        // side, while slot 3 keeps the centred place given on the step's first frame.
        const int32_t d = static_cast<int32_t>((t - 6550) / 10);
        for (int32_t i = 1; i < kSpriteNum; ++i) {
            if (m_apSprite[i] != nullptr) {
                m_apSprite[i]->SetColour((i == 3 ? 0xFFu : echoAlpha) << 24 | grey);
                m_apSprite[i]->SetAlpha(i == 3 ? 255 : static_cast<uint8_t>(echoAlpha));
            }
        }
        opening::CentreAt(m_apSprite[1], caption.width, caption.height, CNPOINT(d, 0));
        opening::CentreAt(m_apSprite[2], caption.width, caption.height, CNPOINT(-d, 0));
        break;
    }
    case 19:
        // Everything fades out; the dark caption stays to the end.
        if (t < 8050) {
            // Still and portrait fade over 500 ms and are then hidden. Slot 3 is not touched, so
            // it stands alone from 8050 to 9050 ms, until FreeSprites removes it.
            const uint8_t alpha = btl_direction::byFadeOut(7550, 8050, t);
            if (still != nullptr) {
                still->SetAlpha(alpha);
            }
            SetPersonSpriteAlpha(alpha);
        } else {
            opening::Show(still, 0);
            SetPersonSpriteVisible(0);
        }
        if (t >= 9050) {
            SetState(kStateEnd);
        }
        break;
    default:
        break;
    }
}

// Also reached when Execute skipped the pictures, so it relies on the scene alone and not on the
// unit or the sprites.
void CBtlDirectionOpening::Action()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->EndOpening();
    }
}
