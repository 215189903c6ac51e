// The title screen: its view (sky, backdrop, logo, bottom line and blinking prompt, the flare and the
// clouds, the pan) and its dialog (the press, the pan's timing, the time-out and the end).
#include "startup/startup_title_dialog.h"

#include <iterator>

#include "core/system/cafe_system.h"
#include "platform/config/run_script.h"
#include "platform/kernel/os_time.h"
#include "shell/screen_fade.h"
#include "startup/startup_anime.h"
#include "strategy/mapfx/cloud_manager.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_title_dialog {

// The parts of the logo, the bottom line and the prompt, the pictures of the sky and the backdrop.
constexpr int32_t kLogoPart = 5179;
constexpr int32_t kLinePart = 5187;
constexpr int32_t kPromptPart = 1263;
constexpr uint32_t kSkyPicture = 23;
// The groups the title holds while open, and those its sprites are drawn from: the bottom line's
// part lies in group 278, which nothing else holds.
constexpr int32_t kOpenGroups[] = {82, 46, 86};
// Group 86 is in both lists. CreateSprite runs inside the dialog's Open, so its own load and
// release of that group fall within the time the dialog holds it.
constexpr int32_t kSpriteGroups[] = {86, 290, 278};
// The elements' sizes: the logo by title mode, the bottom line, the prompt.
constexpr CNPOINT kLogoSize{652, 384};
constexpr CNPOINT kWideLogoSize{820, 320};
constexpr CNPOINT kLineSize{740, 40};
constexpr CNPOINT kPromptSize{436, 36};
// Priorities over the view's: backdrop, sky, flare, logo, line, prompt.
constexpr uint32_t kBackdropPriority = 16;
constexpr uint32_t kSkyPriority = 32;
constexpr uint32_t kFlarePriority = 37;
constexpr uint32_t kLogoPriority = 48;
constexpr uint32_t kLinePriority = 49;
constexpr uint32_t kPromptPriority = 50;
// The flare's centre and colour.
constexpr CNPOINT kFlareCentre{640, 336};
constexpr uint32_t kFlareColour = 0x20404040u;
constexpr ECloudType kTitleClouds = static_cast<ECloudType>(3);
// How fast the logo and texts fade during the pan and the sky after it, per frame.
constexpr int32_t kPanFadeStep = 32;
constexpr int32_t kSkyFadeStep = 8;
// The sound of a press.
constexpr int32_t kPressSound = 0;
constexpr DRAW_TYPE kScaled = static_cast<DRAW_TYPE>(2);

// Releases in the reverse order of loading: {82, 46, 86} is loaded from left to right and released
// as 86, 46, 82.
void LoadGroups(const int32_t* groups, size_t count, int32_t load)
{
    for (size_t i = 0; i < count; ++i) {
        LoadDialogParts(groups[load != 0 ? i : count - 1 - i], load);
    }
}

// An own-surface sprite of size at pos under parent; null when it cannot be made.
CImageSprite* pMakeSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CNPOINT& pos, const CNPOINT& size,
                          uint32_t priority)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite != nullptr &&
        !sprite->bInitialize(pos, priority, size, parent, nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
    }
    return sprite;
}

// Draws a UI part over the whole of a sprite's surface and marks the surface changed.
void DrawPartOver(CImageSprite* sprite, int32_t part)
{
    if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
        return;
    }
    CQuorSurface* surface = sprite->pGetOwnSurface();
    LayoutHelper::CreateFromSingleParts(DialogPart(part), surface,
                                        CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), kScaled,
                                        static_cast<DRAW_ACCESS_MODE>(0));
    surface->SetFlag(CQuorSurface::kFlagUpdate);
}

// Draws start-up picture id (when it loads) from source over the whole of a sprite's surface; whether
// it was drawn.
bool bDrawPictureOver(CImageSprite* sprite, uint32_t id, const CREGION& source, ovra::IMemoryAllocator* allocator)
{
    if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
        return false;
    }
    CQuorSurface* picture = nullptr;
    // The count is needed again to free the stream's surfaces. When it is 0 there is nothing to
    // draw or free, and the false result tells CreateSprite to keep its fallback.
    uint32_t count = CStartupBaseDialog::CreateFromStreamAtOpening(id, picture, allocator);
    if (count == 0) {
        return false;
    }
    CQuorSurface* surface = sprite->pGetOwnSurface();
    LayoutHelper::DrawSurface(surface, picture, CStartupBaseDialog::rgPictureSource(picture, source),
                              CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), 255,
                              static_cast<DRAW_ACCESS_MODE>(0), kScaled);
    surface->SetFlag(CQuorSurface::kFlagUpdate);
    // The picture is only a source. Once its pixels are on the sprite's own surface it can go.
    CQuorSurface::DestroyFromStream(picture, count);
    return true;
}

void SetAlphaOf(CImageSprite* sprite, int32_t alpha)
{
    if (sprite != nullptr) {
        // Clamped before the cast because a fade may step below zero: 20 - 32 = -12 would
        // otherwise become 244 and light the sprite up again.
        sprite->SetAlpha(static_cast<uint8_t>(alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha)));
    }
}

void Hide(CImageSprite* sprite)
{
    if (sprite != nullptr) {
        sprite->SetVisible(0);
    }
}

// Moves a sprite up by dy.
void MoveUp(CImageSprite* sprite, int32_t dy)
{
    // A positive dy lowers y and so moves the sprite towards the top of the screen; x is kept.
    if (sprite != nullptr) {
        const CREGION& area = sprite->rcGetArea();
        sprite->SetAreaPos(CNPOINT(area.x, area.y - dy));
    }
}

// Whether the title is pressed at once: when the run script answers the menus, or when no controller
// answers (a headless run), so that nobody could press it.
bool bPressedAtOnce()
{
    const plat::SRunScript& script = plat::GetRunScript();
    if (script.isNamingStart()) {
        return true;
    }
    const CCafePadManager* pads = CCafePadManager::pGetInstance();
    return pads == nullptr || (pads->bVpadConnected == 0 && pads->bKpadConnected == 0);
}

}  // namespace startup_title_dialog

// ======== the view ========

CStartupTitleView::~CStartupTitleView() { DeleteSprite(); }

bool CStartupTitleView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                               ovra::IMemoryAllocator* allocator)
{
    using namespace startup_title_dialog;
    m_pAllocator = pWidgetAllocator(allocator);
    const bool made = CView::Create(id, priority, region, parent, m_pAllocator);
    CreateSprite();
    // The flag records whether there is a flare, so that Update and Destroy touch it only if it
    // was made.
    m_nFlareMade = m_Flare.bCreate(priority + kFlarePriority, kFlareCentre.x, kFlareCentre.y, kFlareColour, 0) ? 1 : 0;
    if (g_pCloudManager != nullptr) {
        // The cloud manager is shared and may be absent. The flag marks the clouds as made by this
        // view, so that Destroy ends only those.
        m_nCloudsMade = g_pCloudManager->bCreate(m_pAllocator, kTitleClouds) ? 1 : 0;
    }
    return made;
}

void CStartupTitleView::Destroy()
{
    DeleteSprite();
    if (m_nFlareMade != 0) {
        m_Flare.Destroy();
        m_nFlareMade = 0;
    }
    if (m_nCloudsMade != 0 && g_pCloudManager != nullptr) {
        g_pCloudManager->Destroy();
    }
    m_nCloudsMade = 0;
    CView::Destroy();
}

void CStartupTitleView::CreateSprite()
{
    using namespace startup_title_dialog;
    // An existing sky means the sprites are already made. Going on would overwrite their pointers
    // and lose them.
    if (m_pAllocator == nullptr || m_apcSprite[SPRITE_SKY] != nullptr) {
        return;
    }
    // The groups are needed only while the parts are drawn into the sprites' own surfaces, so they
    // are released again at the end of this method.
    LoadGroups(kSpriteGroups, std::size(kSpriteGroups), 1);
    CREGION s;
    CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(s);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const uint32_t q = uiGetPriority();
    // The sky, taller than the screen: its lower part comes into view during the pan.
    m_apcSprite[SPRITE_SKY] = pMakeSprite(this, m_pAllocator, CNPOINT(s.x, s.y),
                                          CNPOINT(s.width, kSkyHeight * s.height / CStartupBaseDialog::kBandHeight),
                                          q + kSkyPriority);
    bDrawPictureOver(m_apcSprite[SPRITE_SKY], kSkyPicture, CREGION(0, 0, 1280, kSkyHeight), m_pAllocator);
    // The backdrop waits below the screen and comes up with the sky.
    m_apcSprite[SPRITE_BACKDROP] = pMakeSprite(this, m_pAllocator, CNPOINT(s.x, s.y), CNPOINT(s.width, s.height),
                                               q + kBackdropPriority);
    // Stands when the backdrop picture cannot be drawn; the backdrop then stays where it was made
    // and the pan covers s.y only.
    m_nPanDistance = s.y;
    if (bDrawPictureOver(m_apcSprite[SPRITE_BACKDROP], CStartupBaseDialog::kBackdropPicture,
                         CREGION(0, 0, 1280, CStartupBaseDialog::kBandHeight), m_pAllocator)) {
        const int32_t y = kBackdropStart * s.height / CStartupBaseDialog::kBandHeight;
        m_apcSprite[SPRITE_BACKDROP]->SetAreaPos(CNPOINT(s.x, y));
        // The way from the backdrop's start to the top of the standard region, so that the pan
        // ends with the backdrop exactly filling that region.
        m_nPanDistance = y - s.y;
    }
    // The logo a little above the middle, the line near the bottom, the prompt between them.
    const CNPOINT logo = m_nTitleMode == 0 ? kLogoSize : kWideLogoSize;
    m_apcSprite[SPRITE_LOGO] = pMakeSprite(this, m_pAllocator, CNPOINT(0, 0), logo, q + kLogoPriority);
    DrawPartOver(m_apcSprite[SPRITE_LOGO], kLogoPart);
    // Stays 0 when there is no logo, and the prompt is then centred between the top of the screen
    // and the bottom line.
    int32_t logoBottom = 0;
    if (CImageSprite* sprite = m_apcSprite[SPRITE_LOGO]; sprite != nullptr) {
        // On a 1280 by 720 screen the smaller logo gets x = (1280 - 652) / 2 = 314 and y = 336 *
        // 39 / 100 = 131, so its bottom is at 515.
        sprite->SetAreaPos(CNPOINT((screen.x - logo.x) / 2, (screen.y - logo.y) * 39 / 100));
        logoBottom = sprite->rcGetArea().y + logo.y;
    }
    // The line's middle lies at 95 percent of the height: for 720 that is 684 - 20 = 664 as its
    // top.
    const int32_t lineTop = screen.y * 95 / 100 - kLineSize.y / 2;
    m_apcSprite[SPRITE_LINE] = pMakeSprite(this, m_pAllocator, CNPOINT((screen.x - kLineSize.x) / 2, lineTop),
                                           kLineSize, q + kLinePriority);
    DrawPartOver(m_apcSprite[SPRITE_LINE], kLinePart);
    // Half of the free space goes above the prompt. With the logo ending at 515 and the line at
    // 664, that is (664 - 36 - 515) / 2 = 56, so the prompt starts at 571.
    m_apcSprite[SPRITE_PROMPT] = pMakeSprite(
        this, m_pAllocator,
        CNPOINT((screen.x - kPromptSize.x) / 2, logoBottom + (lineTop - kPromptSize.y - logoBottom) / 2), kPromptSize,
        q + kPromptPriority);
    DrawPartOver(m_apcSprite[SPRITE_PROMPT], kPromptPart);
    LoadGroups(kSpriteGroups, std::size(kSpriteGroups), 0);
}

void CStartupTitleView::DeleteSprite()
{
    for (CImageSprite*& sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->Terminate();
        }
        DeleteWidgetObject(sprite, m_pAllocator);
    }
}

// One blink cycle counted in frames: phases 0 to 29 fade in, 30 to 89 hold kBlinkAlpha, and 90 to
// the end of the cycle fade out. The caller must keep phase below kBlinkCycle.
int32_t CStartupTitleView::nBlinkAlpha(int32_t phase)
{
    constexpr int32_t kIn = 30;
    constexpr int32_t kOut = 90;
    // Only receives an output of fGetTimeRate; its value is not used.
    int32_t outside = 0;
    if (phase < kIn) {
        return static_cast<int32_t>(kBlinkAlpha * LayoutHelper::fGetTimeRate(static_cast<uint32_t>(phase), 0, kIn,
                                                                             outside, 0));
    }
    if (phase < kOut) {
        return kBlinkAlpha;
    }
    const float rate = LayoutHelper::fGetTimeRate(static_cast<uint32_t>(phase), kOut, kBlinkCycle, outside, 0);
    return static_cast<int32_t>(kBlinkAlpha * (1.0f - rate));
}

// Runs the states in order: waiting until EnterButton, panning until the distance is covered,
// fading the sky, finished. The dialog reads the state and supplies the pan target by the clock,
// while blinking and fading go one step per call.
void CStartupTitleView::Update(float seconds)
{
    using namespace startup_title_dialog;
    if (m_nState == kStateWaiting) {
        const int32_t alpha = nBlinkAlpha(m_nBlink % kBlinkCycle);
        ++m_nBlink;
        SetAlphaOf(m_apcSprite[SPRITE_PROMPT], alpha);
    } else if (m_nState == kStatePanning) {
        if (m_nPanned < m_nPanDistance) {
            // Only the difference from the last call is moved: with 100 done and a target of 130,
            // both sprites go up 30. A target not ahead of the position moves nothing.
            const int32_t delta = m_nPanTarget > m_nPanned ? m_nPanTarget - m_nPanned : 0;
            MoveUp(m_apcSprite[SPRITE_SKY], delta);
            MoveUp(m_apcSprite[SPRITE_BACKDROP], delta);
            m_nPanned = m_nPanTarget;
            for (ESprite fading : {SPRITE_LOGO, SPRITE_LINE, SPRITE_PROMPT}) {
                if (CImageSprite* sprite = m_apcSprite[fading]; sprite != nullptr) {
                    // Starts from the alpha the sprite has now, since the press may catch the
                    // prompt anywhere in its blink. From 255, steps of 32 reach 0 in eight calls.
                    SetAlphaOf(sprite, sprite->rGetDrawParameter().byAlpha - kPanFadeStep);
                }
            }
        } else {
            // Only the state changes in this call; the sky's first fade step comes with the next
            // one.
            m_nState = kStateFadingSky;
            m_nSkyAlpha = 255;
        }
    } else {
        Hide(m_apcSprite[SPRITE_LOGO]);
        if (m_nSkyAlpha > 0) {
            // From 255 the alpha falls by 8 to 7 in 31 calls, and the 32nd sets it to 0 instead of
            // going below. The call after that hides the sky and finishes.
            m_nSkyAlpha = m_nSkyAlpha > kSkyFadeStep ? m_nSkyAlpha - kSkyFadeStep : 0;
            SetAlphaOf(m_apcSprite[SPRITE_SKY], m_nSkyAlpha);
        } else {
            Hide(m_apcSprite[SPRITE_SKY]);
            m_nState = kStateFinished;
        }
        Hide(m_apcSprite[SPRITE_LINE]);
        Hide(m_apcSprite[SPRITE_PROMPT]);
    }
    CView::Update(seconds);
    if (m_nFlareMade != 0) {
        // Flare and clouds get the whole distance panned so far, not the step, and negative
        // because the scene moves up.
        m_Flare.Update(0, -m_nPanned, static_cast<uint32_t>(seconds * 1000.0f));
    }
    if (m_nCloudsMade != 0 && g_pCloudManager != nullptr) {
        g_pCloudManager->Update(0, -m_nPanned);
    }
}

// Showing the view also shows sprites that the sky fade has hidden. In that state and the finished
// one, the next Update hides the logo, line and prompt again, and the sky too once its alpha is 0.
void CStartupTitleView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
}

void CStartupTitleView::EnterButton()
{
    // Only the first press counts. A later one, or the same press reported by another handler,
    // neither restarts the pan nor repeats the sound.
    if (m_nState != kStateWaiting) {
        return;
    }
    m_nState = kStatePanning;
    PlayDialogSE(startup_title_dialog::kPressSound);
}

// This handler and the five after it differ only in the input that calls them; all leave the
// decision to the state check in EnterButton.
int32_t CStartupTitleView::on_ru_up(EVENT_DATA* /*event*/)
{
    EnterButton();
    return 0;
}

int32_t CStartupTitleView::on_rd_up(EVENT_DATA* /*event*/)
{
    EnterButton();
    return 0;
}

int32_t CStartupTitleView::on_rl_up(EVENT_DATA* /*event*/)
{
    EnterButton();
    return 0;
}

int32_t CStartupTitleView::on_rr_up(EVENT_DATA* /*event*/)
{
    EnterButton();
    return 0;
}

int32_t CStartupTitleView::on_st_up(EVENT_DATA* /*event*/)
{
    EnterButton();
    return 0;
}

int32_t CStartupTitleView::on_tap(EVENT_DATA* /*event*/)
{
    EnterButton();
    return 0;
}

void CStartupTitleView::EventHandle(SEventRecord& record)
{
    // Takes the whole span of record types from kTypePush to kTypeRightDouble, so the order of
    // those constants matters here.
    if (record.nType >= SEventRecord::kTypePush && record.nType <= SEventRecord::kTypeRightDouble) {
        EnterButton();
    }
}

bool CStartupTitleView::bAddToManager()
{
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

// ======== the dialog ========

CStartupTitleDialog::CStartupTitleDialog() : m_uiOpeningTime(uiOSGetTimeMs32())
{
    m_eHelpId = static_cast<EHelpId>(kHelpId);
}

CStartupTitleDialog::~CStartupTitleDialog() { DeleteMainView(); }

// The dialog asks for the whole screen. The caption is left at -1 here, and Open sets the title's
// own later.
SQuorDialogParam CStartupTitleDialog::UsualParam()
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(nullptr);
    param.uiPriority = 16;
    param.rgRequest = CREGION(0, 0, screen.x, screen.y);
    param.uiDialogId = 0x10000;
    param.eCaption = static_cast<E_DLGCAPTION>(-1);
    param.rgBase = CREGION(0, 0, 1024, 576);
    return param;
}

int32_t CStartupTitleDialog::DoModal()
{
    // Without a window system no frame reaches the title and nobody can press it: it is passed.
    if (g_SystemManager.pGetWindowSystem() == nullptr) {
        // The same result that EnterCancelButton sets, so callers see the title as passed.
        m_nResult = 1;
        return m_nResult;
    }
    return CStartupBaseDialog::DoModal(nullptr);
}

void CStartupTitleDialog::Open()
{
    using namespace startup_title_dialog;
    LoadGroups(kOpenGroups, std::size(kOpenGroups), 1);
    CreateBase();
    CreateButton();
    // Needs the base view from CreateBase as parent and the open groups already loaded.
    CreateMainView();
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 0);
    CStartupBaseDialog::Open();
    SetVisibleBaseButton(0);
    SetVisibleBaseHelp(0);
    g_WindowSystem.SetTimer(this, kTimerId, 1);
}

void CStartupTitleDialog::Close()
{
    using namespace startup_title_dialog;
    // Keeps the timer and the groups balanced with Open when Close is called more than once.
    if (!isOpen()) {
        return;
    }
    g_WindowSystem.KillTimer(this, kTimerId);
    CStartupBaseDialog::Close();
    LoadGroups(kOpenGroups, std::size(kOpenGroups), 0);
}

void CStartupTitleDialog::CreateMainView()
{
    if (m_pcView != nullptr) {
        return;
    }
    m_pcView = pNewWidgetObject<CStartupTitleView>(pGetAllocator());
    if (m_pcView == nullptr) {
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Must come before Create, which makes the sprites at once and picks the logo's size from the
    // mode.
    m_pcView->SetTitleMode(m_nTitleMode);
    m_pcView->Create(uiGetChildIdBase() + 1, uiGetPriority() + 1, CREGION(0, 0, screen.x, screen.y), pcGetBaseView(),
                     pGetAllocator());
    // Gives the new view the focus, so that the press handlers it implements receive the input.
    g_WindowSystem.SetFocusView(m_pcView, 0);
}

void CStartupTitleDialog::DeleteMainView() { DeleteContentView(m_pcView); }

bool CStartupTitleDialog::bAddToManager()
{
    AddContentView(m_pcView);
    return CStartupBaseDialog::bAddToManager();
}

bool CStartupTitleDialog::bRemoveFromManager()
{
    DeleteMainView();
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

void CStartupTitleDialog::SetVisible(int32_t visible)
{
    // The request goes to the content view alone; the base class is not called.
    if (m_pcView != nullptr) {
        m_pcView->SetVisible(visible);
    }
}

void CStartupTitleDialog::EventHandle(SEventRecord& record)
{
    // A deactivation record is dropped, so the base class does not react to it while the title
    // runs.
    if (record.nType != SEventRecord::kTypeDeactivate) {
        CStartupBaseDialog::EventHandle(record);
    }
}

void CStartupTitleDialog::EnterCancelButton()
{
    // TimeOut ends the title through this method too, so the result alone does not tell the two
    // apart; m_uiTimeOut does.
    m_nResult = 1;
    CInpEvent::s_dwValue = 0;
}

void CStartupTitleDialog::TimeOut()
{
    // The frames pumped below update this dialog again: they must not begin the time-out again.
    m_nTimingOut = 1;
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    // With no active screen or no effect on it the fade is left out and the title ends at once.
    if (CQuorScreenEffect* effect = screen != nullptr ? screen->pGetScreenEffect() : nullptr; effect != nullptr) {
        effect->bBeginEffect(0xFFFFFFFFu, CQuorScreenEffect::kLevelMax, static_cast<EFFECT_TYPE>(0), 0, kTimeOutFadeMs,
                             0);
        WaitScreenFadeLevel(CQuorScreenEffect::kLevelMax);
    }
    EnterCancelButton();
    m_uiTimeOut = 1;
}

// Decides when things happen, while the view does the drawing: it presses for an unattended run,
// watches the time-out, turns the time since the press into a pan target and ends the dialog once
// the view has finished. While the sky fades none of the branches applies and only the base
// class's Update runs.
void CStartupTitleDialog::Update(float seconds)
{
    using namespace startup_title_dialog;
    if (m_pcView == nullptr) {
        CStartupBaseDialog::Update(seconds);
        return;
    }
    // Read once for the whole call, so a press made below is handled as panning only from the next
    // Update on.
    const int32_t state = m_pcView->nGetState();
    if (m_nTimingOut != 0) {
        // The time-out's fade is pumping frames: the title only waits for it.
    } else if (state == CStartupTitleView::kStateWaiting) {
        if (m_nListening == 0) {
            // From here a press is taken: an input script waiting for the title may go on.
            m_nListening = 1;
            input_script::ReachPoint(input_script::kPointTitle);
        }
        // The automatic press is tried before the time-out and is made only once.
        if (m_nScriptPressed == 0 && bPressedAtOnce()) {
            m_nScriptPressed = 1;
            m_pcView->EnterButton();
        } else if (uiOSGetTimeMs32() - m_uiOpeningTime >= kTimeOutMs) {
            // The time counts from the dialog's construction, not from Open. The unsigned
            // difference stays right when the 32-bit clock wraps: from 4294967000 to 704 is 1000
            // ms.
            TimeOut();
        }
    } else if (state == CStartupTitleView::kStatePanning) {
        if (m_nPressFrames <= 0) {
            // While the count is negative the press time is taken anew each frame, so these frames
            // do not use up pan time. From -2, the calls at -2 and -1 set the time, the call at 0
            // only waits, and the pan starts with the next.
            if (m_nPressFrames < 0) {
                m_uiPressTime = uiOSGetTimeMs32();
            }
            ++m_nPressFrames;
            // Leaves without calling the base class's Update for these first frames.
            return;
        }
        const int32_t distance = m_pcView->nGetPanDistance();
        if (m_pcView->nGetPanned() < distance) {
            int32_t elapsed = nStartupElapsedMs(m_uiPressTime);
            // Kept between 1 and kPanMs, so a late frame cannot carry the target past the full
            // distance.
            elapsed = elapsed < 1 ? 1 : (elapsed > kPanMs ? kPanMs : elapsed);
            // The pan is linear in time: a distance of 600 with half of kPanMs gone gives 300. The
            // product is formed in 64 bits so that it cannot overflow before the division.
            const int32_t target = static_cast<int32_t>(int64_t{distance} * elapsed / kPanMs);
            m_pcView->SetPanTarget(target < distance ? target : distance);
        } else {
            m_pcView->SetPanTarget(distance);
        }
    } else if (state >= CStartupTitleView::kStateFinished) {
        // Reached only after the view has hidden the sky, so the dialog does not close in the
        // middle of the fade.
        EnterDecideButton();
    }
    CStartupBaseDialog::Update(seconds);
}
