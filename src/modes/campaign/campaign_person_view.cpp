// One stage panel of the campaign map: its pictures composed once, its sprites drawn clipped to the
// viewport under the edge mask, its button, the cursor and the appearance of a newly opened stage.
#include "modes/campaign/campaign_person_view.h"

#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_menu_cmd_ctrl.h"
#include "modes/campaign/campaign_sprites.h"
#include "sound/sound_manager.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/font_color.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_person_view_impl {

using V = CCampaignPersonView;

// Shows one stage of the campaign map as a stack of sprites plus a button that replaces the
// picture under the cursor. Create composes the surfaces once, makes sprites for those that exist,
// then the button, and RenderSprite redraws the sprites clipped to the viewport. At rest
// ApplyVisible decides what is seen from the focus, hidden and cleared-mission state. While
// m_nFrame is 0 or more, the opening animation sets visibility, alpha and scale through
// SetSpriteData instead, and its last frame turns the locked panel into an open one.
constexpr int32_t kGroupStage = 325;
constexpr int32_t kGroupStageExtra = 327;
constexpr uint32_t kButtonPriority = 5;
constexpr int32_t kAllMissions = 3;
constexpr int32_t kNameHeight = 20;

// Each sprite's place inside the panel, its priority step and its picture (first part; for the stage
// pictures the part of stage 0, four apart from stage to stage; -1 the name's text).
struct SSprite {
    CREGION rcArea;
    uint32_t uiPriority;
    int32_t nPart;
    int32_t nFinalPart;  // the final stage's picture, 0: the same
    bool bPerStage;
};
// Rows are indexed by the view's sprite constants, so their order must follow those constants.
// Areas are relative to the panel's top left corner.
constexpr SSprite kSprite[V::kSpriteNum] = {
    {{0, 0, 180, 180}, 10, 5846, 0, true},   {{0, 113, 180, 60}, 11, 5813, 0, false},
    {{30, 121, 120, 20}, 11, -1, 0, false},  {{29, 144, 80, 16}, 11, 5818, 0, false},
    {{29, 144, 16, 16}, 11, 5817, 0, false}, {{45, 144, 16, 16}, 11, 5817, 0, false},
    {{61, 144, 16, 16}, 11, 5817, 0, false}, {{77, 144, 16, 16}, 11, 5817, 0, false},
    {{93, 144, 16, 16}, 11, 5817, 0, false}, {{113, 142, 12, 20}, 11, 5922, 0, false},
    {{122, 142, 12, 20}, 11, 5932, 0, false}, {{131, 142, 12, 20}, 11, 5925, 0, false},
    {{114, 142, 28, 20}, 11, 5805, 0, false}, {{1, 85, 64, 44}, 11, 5809, 0, false},
    {{0, 113, 180, 60}, 10, 5914, 0, false}, {{0, 0, 180, 180}, 10, 5906, 5916, false},
    {{0, 0, 180, 180}, 10, 5909, 5915, false},
};

// The surfaces beyond the sprites': the locked picture under the cursor and pressed, and the stage
// picture under the cursor, its glow and pressed (first part; the stage pictures four apart).
struct SExtraSurface {
    int32_t nSurface;
    int32_t nPart;
    int32_t nFinalPart;
    bool bPerStage;
};
constexpr SExtraSurface kExtraSurface[] = {
    {V::kSurfaceLockedFocus, 5907, 5916, false}, {V::kSurfaceLockedPush, 5908, 5916, false},
    {V::kSurfaceFocus, 5847, 0, true},           {V::kSurfaceGlow, 5848, 0, true},
    {V::kSurfacePush, 5849, 0, true},
};
// The button's images by state (normal, focus, pushed, pushed and focus, off, off and focus): of an
// open stage and of a locked one; its cursor frame, shown in the focus state only: the glow of the
// stage's picture, or the locked picture's.
constexpr int32_t kOpenImages[BTN_STATE_COUNT] = {V::kSpritePicture, V::kSurfaceFocus, V::kSurfacePush,
                                                  V::kSurfacePush,   V::kSpritePicture, V::kSurfaceFocus};
constexpr int32_t kLockedImages[BTN_STATE_COUNT] = {V::kSpriteLocked, V::kSurfaceLockedFocus, V::kSpriteLocked,
                                                    V::kSurfaceLockedFocus, V::kSpriteLocked, V::kSurfaceLockedFocus};
constexpr int32_t kCursorPart = 5848;
constexpr int32_t kLockedCursorPart = 5908;

// The stage's picture index s: the stage, or 0 for none of the fifteen.
int32_t nPictureIndex(ECampaignStage stage)
{
    const int32_t s = static_cast<int32_t>(stage);
    return s >= 0 && s < 15 ? s : 0;
}

bool isCountSprite(int32_t k) { return k >= V::kSpriteCount && k < V::kSpriteAllMissions; }

// alpha x 2.55 truncated, within 0..255.
int32_t nPercentAlpha(int32_t percent)
{
    // Integer division drops the fraction, so 50 gives 127 and 100 gives 255. Values outside 0 to
    // 100 are legal input and end at 0 or 255.
    const int32_t alpha = percent * 255 / 100;
    return alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
}

// The stage's name centred in surface.
void DrawName(CQuorSurface* surface, const char* name)
{
    if (surface == nullptr || name == nullptr) {
        return;
    }
    const CREGION whole(0, 0, surface->nGetWidth(), surface->nGetHeight());
    CTextArea area(surface);
    area.SetFontType(static_cast<EFontType>(0));
    SetFontColor(&area, static_cast<EFontColor>(0));
    area.SetArea(whole);
    LayoutHelper::DrawTextAsFormat(area, TEXT_LOCATE_CENTER, whole.width / 2, 0, name);
    surface->SetFlag(CQuorSurface::kFlagUpdate);
}

}  // namespace campaign_person_view_impl

using namespace campaign_person_view_impl;

void CCampaignPersonButton::PlaySE(int32_t id)
{
    if (id != kNoSound) {
        sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    }
}

CCampaignPersonView::~CCampaignPersonView() { Destroy(); }

// Turns the time into a frame number within the repeating cycle. The step stays 0 during the rest,
// then counts up by one per frame to one less than the length written to cycle. The first frame
// after the rest also gives 0.
int32_t CCampaignPersonButton::nGetFocusPulseStep(float time, int32_t* cycle) const
{
    *cycle = kPulseCycle - kPulseRest;
    const int32_t p = static_cast<int32_t>(time * static_cast<float>(kPulseFrames)) % kPulseCycle;
    return p < kPulseRest ? 0 : p - kPulseRest;
}

int32_t CCampaignPersonView::nClearedMissions() const
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    return data != nullptr ? data->nGetClearMissionNum(m_eStage) : 0;
}

void CCampaignPersonView::Create(ECampaignStage stage, const CREGION& region, uint32_t id, uint32_t priority,
                                 ovra::IMemoryAllocator* allocator, CField* parent)
{
    m_eStage = stage;
    m_pAllocator = pWidgetAllocator(allocator);
    m_pcParent = parent;
    CView::Create(id, priority, region, parent, m_pAllocator);
    LoadDialogParts(kGroupStage, 1);
    LoadDialogParts(kGroupStageExtra, 1);
    CreateSurfaces();
    for (int32_t k = 0; k < kSpriteNum; ++k) {
        m_anAlpha[k] = 255;
        m_afScale[k] = 1.0f;
        // Surfaces that were not made, such as the slots above the stage's grade, get no sprite,
        // so later code must expect null entries in m_apcSprite.
        if (m_apcSurface[k] == nullptr) {
            continue;
        }
        const CREGION& r = kSprite[k].rcArea;
        // The sprites belong to the parent, not to this view, so the panel's position is added to
        // each place. They start empty (part -1) and are filled by RenderSprite.
        m_apcSprite[k] = campaign_sprites::pMakePartSprite(parent, m_pAllocator,
                                                          CREGION(region.x + r.x, region.y + r.y, r.width, r.height),
                                                          priority + kSprite[k].uiPriority, -1);
    }
    // The button's step of 5 lies below the sprites' 10 and 11, so the name, plate and marks stay
    // in front of the picture it shows.
    CreateButton(id + 1, priority + kButtonPriority);
    RenderSprite();
}

void CCampaignPersonView::CreateButton(uint32_t id, uint32_t priority)
{
    m_pcButton = pNewWidgetObject<CCampaignPersonButton>(m_pAllocator);
    if (m_pcButton == nullptr) {
        return;
    }
    // Clears the cursor frame of all states first; SetButtonImages then gives one to the focus
    // state alone.
    for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
        m_pcButton->SetCursorFrame(static_cast<EButtonState>(state), static_cast<EG1T>(-1), CQuorButton::kNoPart,
                                   CQuorButton::kNoPart);
    }
    // Called on both sides of Create: before it to set the cursor frame that Create reads, and
    // after it to hand over the images, which need the button's base sprite.
    SetButtonImages();
    m_pcButton->SetCursorButtonFlag(1, nullptr);
    m_pcButton->SetFocusAnimeRelativePrio(-1);
    m_pcButton->Create(id, priority, CREGION(0, 0, kSize, kSize), this, m_pAllocator);
    AddView(m_pcButton);
    // A locked stage's button stays but cannot be pushed; UpdateAnimation makes it pushable once
    // the stage has opened.
    m_pcButton->SetPushable(m_bHidden ? 0 : 1);
    m_pcButton->SetPushSE(kSeDecide);
    m_pcButton->SetRefuseSE(kSeLocked);
    SetButtonImages();
    m_pcButton->SetVisible(0);
}

void CCampaignPersonView::SetButtonImages()
{
    if (m_pcButton == nullptr) {
        return;
    }
    // Stage pictures lie four parts apart, so stage 3 takes its cursor frame from 5848 + 12 =
    // 5860. A hidden stage uses 5908 whatever its number.
    const int32_t part = m_bHidden ? kLockedCursorPart : kCursorPart + 4 * nPictureIndex(m_eStage);
    m_pcButton->SetCursorFrame(BTN_STATE_FOCUS, static_cast<EG1T>(kGroupStage), static_cast<ESurfaceParts>(part),
                               static_cast<ESurfaceParts>(part));
    if (m_pcButton->pcGetBaseSprite() == nullptr) {
        return;  // not created yet: the frame is read by Create
    }
    const int32_t* images = m_bHidden ? kLockedImages : kOpenImages;
    CQuorSurface* surfaces[BTN_STATE_COUNT] = {};
    for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
        // The image tables hold indices into m_apcSurface, which keeps the sprites' surfaces and
        // the extra button surfaces in one array.
        surfaces[state] = m_apcSurface[images[state]];
    }
    m_pcButton->SetImageSurface(surfaces, nullptr);
    // Sets the current state again so that the new images apply to it, not just from the next
    // change of state.
    m_pcButton->SetImageState(m_pcButton->eGetState());
}

void CCampaignPersonView::CreateSurfaces()
{
    const int32_t s = nPictureIndex(m_eStage);
    const CCampaignStage* record = pcBound(cGetCampaignStageElement()->pcGetCampaignStage(m_eStage));
    // Stage 0 has no mission slots, whatever its record says.
    int32_t slots = record != nullptr && s != 0 ? record->nGetGrade() : 0;
    // The grade is bounded to the number of slot sprites the table provides.
    slots = slots < 0 ? 0 : (slots > kSlotMax ? kSlotMax : slots);
    const int32_t cleared = nClearedMissions();
    for (int32_t k = 0; k < kSpriteNum; ++k) {
        const SSprite& sprite = kSprite[k];
        // A stage of grade 3 keeps the slot sprites at offsets 0 to 2; those from offset 3 on get
        // no surface, and so no sprite.
        if (k >= kSpriteSlotFirst && k < kSpriteSlotFirst + kSlotMax && k - kSpriteSlotFirst >= slots) {
            continue;
        }
        int32_t part = s == kFinalStage && sprite.nFinalPart != 0 ? sprite.nFinalPart : sprite.nPart;
        if (sprite.bPerStage) {
            // For stage 3 the picture is part 5846 + 12 = 5858.
            part += 4 * s;
        } else if (k == kSpriteCount) {
            // The digits follow each other from the table's part: two cleared missions give 5922 +
            // 2 = 5924. From three on the digit falls back to 0, which is not seen at rest because
            // ApplyVisible shows the all-missions mark instead.
            part += cleared < kAllMissions ? cleared : 0;
        }
        m_apcSurface[k] = campaign_sprites::pMakePartSurface(m_pAllocator, sprite.rcArea.width, sprite.rcArea.height,
                                                             part);
    }
    for (const SExtraSurface& extra : kExtraSurface) {
        const int32_t part = extra.bPerStage ? extra.nPart + 4 * s
                                             : (s == kFinalStage && extra.nFinalPart != 0 ? extra.nFinalPart : extra.nPart);
        m_apcSurface[extra.nSurface] = campaign_sprites::pMakePartSurface(m_pAllocator, kSize, kSize, part);
    }
    if (record != nullptr && m_apcSurface[kSpriteName] != nullptr) {
        DrawName(m_apcSurface[kSpriteName], record->strGetName());
    }
}

void CCampaignPersonView::Destroy()
{
    // m_pAllocator marks a created view. It is reset at the end, so the destructor can call
    // Destroy again, or on a view never created, without unloading the parts twice.
    if (m_pAllocator == nullptr) {
        return;
    }
    if (m_pcButton != nullptr) {
        // The focus is given up before the button is deleted; otherwise the window system would
        // keep a pointer to a deleted view.
        if (g_WindowSystem.pGetFocusView() == m_pcButton) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        DelView(m_pcButton);
        m_pcButton->Destroy();
        DeleteWidgetObject(m_pcButton, m_pAllocator);
    }
    for (CImageSprite*& sprite : m_apcSprite) {
        campaign_sprites::Drop(sprite, m_pAllocator);
    }
    // The surfaces go after the button, which was handed them as its images.
    for (CQuorSurface*& surface : m_apcSurface) {
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    }
    // Balances the two loads in Create, in reverse order.
    LoadDialogParts(kGroupStageExtra, 0);
    LoadDialogParts(kGroupStage, 0);
    m_pAllocator = nullptr;
}

bool CCampaignPersonView::IsSpriteShown(int32_t k) const
{
    const CImageSprite* sprite = pcGetSprite(k);
    return sprite != nullptr && sprite->isVisible();
}

// Applies the resting rules to the button and sprites. Call it after a change to the focus, the
// hidden flag, the viewport state or the view's own visibility, since none of these reaches the
// sprites by itself.
void CCampaignPersonView::ApplyVisible()
{
    const bool shown = isVisible() && m_bInViewport;
    if (m_pcButton != nullptr) {
        // The button appears only under the cursor; otherwise the ordinary picture sprite stands
        // in its place.
        m_pcButton->SetVisible(shown && m_bFocused ? 1 : 0);
    }
    const int32_t cleared = nClearedMissions();
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const bool stamped = data != nullptr && data->IsGetClear(m_eStage);
    for (int32_t k = 0; k < kSpriteNum; ++k) {
        bool on = true;
        // Under the cursor the button shows the picture (or the locked one) in their place.
        if (k == kSpritePicture) {
            on = !m_bHidden && !m_bFocused;
        } else if (k == kSpriteName) {
            on = !m_bHidden;
        } else if (k == kSpriteLocked) {
            on = m_bHidden && !m_bFocused;
        } else if (k == kSpritePlateGlow || k == kSpriteGlow) {
            // The two glows belong to the opening animation and stay off at rest.
            on = false;
        } else if (isCountSprite(k)) {
            // The count sprites and the all-missions mark exclude each other: with two missions
            // cleared the count is shown, with three the mark.
            on = cleared < kAllMissions;
        } else if (k == kSpriteAllMissions) {
            on = cleared >= kAllMissions;
        } else if (k == kSpriteStamp) {
            on = stamped;
        }
        if (m_apcSprite[k] != nullptr) {
            m_apcSprite[k]->SetVisible(shown && on ? 1 : 0);
            m_apcSprite[k]->SetAlpha(static_cast<uint8_t>(m_anAlpha[k]));
        }
    }
}

void CCampaignPersonView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    ApplyVisible();
}

bool CCampaignPersonView::bAddToManager()
{
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

void CCampaignPersonView::InCursor()
{
    m_bFocused = true;
    ApplyVisible();
}

void CCampaignPersonView::OutCursor()
{
    m_bFocused = false;
    ApplyVisible();
}

// Scales a sprite about the centre of its place, so that it grows and shrinks evenly. The 180 wide
// picture at 0.8 becomes 144 wide and starts 90 - 72 = 18 pixels inside the panel.
void CCampaignPersonView::Position(int32_t k)
{
    CImageSprite* sprite = m_apcSprite[k];
    if (sprite == nullptr) {
        return;
    }
    const CREGION& area = rcGetArea();
    const CREGION& base = kSprite[k].rcArea;
    const int32_t w = static_cast<int32_t>(static_cast<float>(base.width) * m_afScale[k]);
    const int32_t h = static_cast<int32_t>(static_cast<float>(base.height) * m_afScale[k]);
    sprite->SetArea(area.x + base.x + base.width / 2 - w / 2, area.y + base.y + base.height / 2 - h / 2, w, h);
}

void CCampaignPersonView::RenderSprite()
{
    const CREGION& area = rcGetArea();
    const CNPOINT at = CCampaignMenuCmdCtrl::ptGetOnMaskPos(CNPOINT(area.x, area.y));
    // The panel counts as inside while at least one of its columns is: at x = -kSize it is just
    // out, at -kSize + 1 one column remains, and at x = kViewportWidth it is out on the right.
    m_bInViewport = !(at.x + kSize < 1 || at.x >= kViewportWidth);
    for (int32_t k = 0; k < kSpriteNum; ++k) {
        Position(k);
        const CREGION& base = kSprite[k].rcArea;
        m_anShownWidth[k] = m_bInViewport
                                ? campaign_sprites::nDrawClipped(m_apcSprite[k], m_apcSurface[k], m_pcMask,
                                                                 CNPOINT(at.x + base.x, at.y + base.y))
                                : campaign_sprites::nDrawClipped(m_apcSprite[k], nullptr, nullptr, CNPOINT(0, 0));
        m_abMasked[k] = m_pcMask != nullptr && m_anShownWidth[k] > 0;
    }
    // While the animation runs, visibility is left to SetSpriteData; applying the resting rules
    // here would hide the glows in mid-animation.
    if (m_nFrame < 0) {
        ApplyVisible();
    }
}

void CCampaignPersonView::SetSpriteData(int32_t k, float scale, int32_t alpha)
{
    CImageSprite* sprite = m_apcSprite[k];
    // Scale and alpha are stored even without a sprite, and alpha is bounded here, so callers may
    // pass values outside 0 to 255.
    m_afScale[k] = scale;
    m_anAlpha[k] = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
    if (sprite == nullptr) {
        return;
    }
    // The focus and locked rules are ignored here, so the locked and the new picture can overlap;
    // a sprite that should stay unseen must get alpha 0 or not be passed at all.
    sprite->SetVisible(isVisible() && m_bInViewport ? 1 : 0);
    sprite->SetAlpha(static_cast<uint8_t>(m_anAlpha[k]));
    Position(k);
    if (k == kSpritePlateGlow || k == kSpriteGlow) {
        // Gives the glows a grey that brightens with their scale: multiplying by 0x10101 repeats
        // one value in the three low bytes. Scale 1.0 gives 64 and colour 0x40404040, scale 1.4
        // gives 89 and 0x40595959.
        const uint32_t c = static_cast<uint32_t>(static_cast<int32_t>(64.0f * scale)) % 256u;
        sprite->SetColour(0x40000000u + c * 0x10101u);
    }
}

void CCampaignPersonView::StartAnimation()
{
    m_nFrame = 0;
    UpdateAnimation();
    // UpdateAnimation has shown frame 0 and may have moved on, so the counter is set back and the
    // next Update starts from frame 0.
    m_nFrame = 0;
}

// Two overlapping tracks for a normal stage: the locked picture is lit by the glow, then both grow
// and fade over frames 20 to 29, while the stage's picture and name fade in over frames 22 to 27.
void CCampaignPersonView::StepAnimation(int32_t f)
{
    if (f <= 21) {
        SetSpriteData(kSpritePicture, 0.8f, 0);
        SetSpriteData(kSpriteName, 1.0f, 0);
    } else if (f <= 27) {
        // Runs from 0% at frame 22 to 100% at frame 27; frame 25 gives 60%, an alpha of 153. The
        // picture's scale climbs from 0.8 to 1.0 over the same frames.
        const int32_t alpha = nPercentAlpha(20 * f - 440);
        SetSpriteData(kSpritePicture, 0.8f + 0.04f * static_cast<float>(f - 22), alpha);
        SetSpriteData(kSpriteName, 1.0f, alpha);
    } else {
        SetSpriteData(kSpritePicture, 1.0f, 255);
        SetSpriteData(kSpriteName, 1.0f, 255);
    }
    if (f <= 10) {
        SetSpriteData(kSpriteLocked, 1.0f, 255);
        SetSpriteData(kSpriteGlow, 1.0f, nPercentAlpha(10 * f));
    } else if (f <= 19) {
        SetSpriteData(kSpriteLocked, 1.0f, 255);
        SetSpriteData(kSpriteGlow, 1.0f, 255);
    } else if (f <= 29) {
        const float scale = 1.0f + 0.04f * static_cast<float>(f - 20);
        // Frame 20 is still at 100%, frame 29 is at 10%, an alpha of 25, with scale 1.36; frame 30
        // then rests at 1.4 and alpha 0.
        SetSpriteData(kSpriteLocked, scale, nPercentAlpha(300 - 10 * f));
        SetSpriteData(kSpriteGlow, scale, nPercentAlpha(300 - 10 * f));
    } else {
        SetSpriteData(kSpriteLocked, 1.4f, 0);
        SetSpriteData(kSpriteGlow, 1.4f, 0);
    }
}

// The final stage's slower sequence: the locked picture and glow fade in, hold and fade out
// growing, then the stage's picture appears, then the plate and marks, and last the plate's flash.
void CCampaignPersonView::StepFinalAnimation(int32_t f)
{
    int32_t locked = 0;
    float lockedScale = 1.0f;
    if (f <= 36) {
        // Frame 36 reaches 248, and the hold from frame 37 on completes it to 255.
        locked = 255 * f / 37;
    } else if (f <= 54) {
        locked = 255;
    } else if (f <= 66) {
        // t runs from 0 at frame 55 to 11/12 at frame 66, where alpha is 21; frame 67 leaves alpha
        // 0 and scale 1.4.
        const float t = static_cast<float>(f - 55) / 12.0f;
        locked = static_cast<int32_t>(255.0f - 255.0f * t);
        lockedScale = 1.0f + 0.4f * t;
    } else {
        lockedScale = 1.4f;
    }
    SetSpriteData(kSpriteLocked, lockedScale, locked);
    SetSpriteData(kSpriteGlow, lockedScale, locked);
    if (f <= 57) {
        SetSpriteData(kSpritePicture, 0.8f, 0);
    } else if (f <= 62) {
        const float u = static_cast<float>(f - 58) / 5.0f;
        SetSpriteData(kSpritePicture, 0.8f + 0.2f * u, static_cast<int32_t>(255.0f * u));
    } else {
        SetSpriteData(kSpritePicture, 1.0f, 255);
    }
    // Frame 72 is still 0, frame 76 gives 204 and frame 77 the full 255.
    const int32_t marks = f <= 71 ? 0 : (f <= 76 ? 255 * (f - 72) / 5 : 255);
    const int32_t cleared = nClearedMissions();
    for (int32_t k = kSpritePlate; k <= kSpriteAllMissions; ++k) {
        // SetSpriteData would make these sprites visible, so the side that does not fit the
        // cleared count is skipped: the digits from three missions on, the all-missions mark below
        // three.
        if ((isCountSprite(k) && cleared > 2) || (k == kSpriteAllMissions && cleared < kAllMissions)) {
            continue;
        }
        SetSpriteData(k, 1.0f, marks);
    }
    // The fall is 255 (1 - (f - 83) / 13) truncated: 255 (96 - f) / 13, never the one above it that
    // 255 - 255 (f - 83) / 13 gives.
    const int32_t glow = f <= 76 ? 0 : (f <= 82 ? 255 * (f - 77) / 6 : (f <= 95 ? 255 * (96 - f) / 13 : 0));
    SetSpriteData(kSpritePlateGlow, 1.0f, glow);
}

void CCampaignPersonView::UpdateAnimation()
{
    if (m_nFrame < 0) {
        return;
    }
    if (m_eStage == kFinalStage) {
        StepFinalAnimation(m_nFrame);
    } else {
        StepAnimation(m_nFrame);
    }
    // While held, the same frame is set again on every call and the counter stands still.
    if (m_bHold) {
        return;
    }
    ++m_nFrame;
    // The last frame has been shown by now. The flags must change before SetButtonImages and
    // ApplyVisible below, because both read m_bHidden; with the old value the button would keep
    // the locked pictures.
    if (m_nFrame > nLastFrame()) {
        m_nFrame = -1;
        m_bHidden = false;
        m_bNewOpen = false;
        // The locked picture and glows end enlarged and at alpha 0, so all sprites return to full
        // alpha and normal size before the resting rules take over.
        for (int32_t k = 0; k < kSpriteNum; ++k) {
            m_anAlpha[k] = 255;
            m_afScale[k] = 1.0f;
            Position(k);
        }
        if (m_pcButton != nullptr) {
            m_pcButton->SetPushable(1);
        }
        // Opened: the button shows the stage's pictures from now on.
        SetButtonImages();
        ApplyVisible();
    }
}

void CCampaignPersonView::Update(float seconds)
{
    UpdateAnimation();
    CView::Update(seconds);
}
