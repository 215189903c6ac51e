// The brave change: its gauge rules, its parts, the bar run, the title change and the gains told.
#include "online/scenes/online_change_brave.h"

#include <algorithm>
#include <cstdio>

#include "core/lowlib/wait.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"
#include "online/core/online_layer_events.h"
#include "online/scenes/online_anime_keys.h"
#include "online/scenes/online_run_answers.h"
#include "params/list_param.h"
#include "platform/kernel/os_time.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

using online_anime::byAlpha;
using online_anime::nKey;
using online_anime::pActiveEffect;

using Brave = COnlineChangeBrave;
using LayoutHelper::S_ANIME_PARAM;
using SParams = SOnlineChangeBraveInitParam;

// The content view is centred in the scene: (1024 - 624) / 2 = 200 across and (412 - 304) / 2 = 54
// down. The regions in the tables below are relative to that view, not to the scene.
constexpr CNPOINT kSceneSize{1024, 412};
constexpr CNPOINT kContentSize{624, 304};
constexpr int32_t kPartsGroup = 149;

// Each sprite's region in the content view, the UI parts it is drawn from (last 0: one part
// stretched; first 0: drawn later) and the group those parts are in (0: the scene's own group).
struct SSprite {
    CREGION region;
    int32_t first;
    int32_t last;
    int32_t group;
};
// The rows follow the order of the sprite ids, so a new id needs its row at the same place.
// Regions with first 0 start as empty surfaces that DrawTitle and DrawBanner fill.
constexpr SSprite kSprites[Brave::SPR_NUM] = {
    {{112, -11, 400, 88}, 640, 648, 65},  {{184, -4, 252, 72}, 0, 0, 0},       {{184, -4, 252, 72}, 0, 0, 0},
    {{112, 167, 400, 24}, 2204, 2206, 113}, {{116, 167, 392, 24}, 2217, 0, 117}, {{28, 160, 80, 36}, 667, 675, 68},
    {{516, 160, 80, 36}, 667, 675, 68},   {{68, 131, 96, 96}, 3001, 0, 0},     {{96, 105, 432, 179}, 0, 0, 0},
    {{96, 105, 432, 179}, 0, 0, 0},
};
// The title's number is added to this part, so title 4 is drawn from part 3012; the title parts
// must stay consecutive.
constexpr int32_t kTitlePart = 3008;
constexpr int32_t kRiseBanner = 3007;
constexpr int32_t kFallBanner = 3006;
// Half of the light's 96 pixels. With kLightY the light's middle lies at 131 + 48 = 179, the
// middle of the gauge at 167 + 12.
constexpr int32_t kLightHalf = 48;
constexpr int32_t kLightY = 131;
constexpr CREGION kTexts[Brave::TEXT_NUM] = {{38, 168, 60, 20}, {526, 168, 60, 20}};
constexpr CREGION kRows[Brave::ROW_NUM] = {{174, 108, 276, 36}, {197, 210, 230, 36}};
// The rows: a caption, the value right-aligned, and on the brave row the change still to come, after
// a divider drawn over the 20 between the value's end and the change.
constexpr CParamView2::SLayoutParam kBraveRow{10, 70, 0, 80, 96, 1, 0};
constexpr CParamView2::SLayoutParam kNextRow{10, 130, 0, 140, 80, 1, 0};
constexpr CParamView2::SAppendLayoutParam kBraveAppend[1] = {{196, 74, 1, 1}};
constexpr char kBraveCaption[] = "\x97\x45\x96\xBC";                          // "勇名"
constexpr char kNextCaption[] = "\x8E\x9F\x82\xCC\x8F\xCC\x8D\x86\x82\xDC\x82\xC5";  // "次の称号まで"

// The title change's key tables (frames of 1/30 s; alphas in percent, offsets in pixels).
constexpr S_ANIME_PARAM kGaugeGroupAlpha[] = {{0, 100}, {20, 0}};
// A rise and a fall have their own timings. In both, the old title is gone before the next one
// begins to show: at frame 30 for a rise, at frame 51 for a fall.
constexpr S_ANIME_PARAM kRiseTitleAlpha[] = {{20, 100}, {30, 0}};
constexpr S_ANIME_PARAM kFallTitleAlpha[] = {{36, 100}, {51, 0}};
constexpr S_ANIME_PARAM kRiseNextAlpha[] = {{30, 0}, {40, 100}};
constexpr S_ANIME_PARAM kFallNextAlpha[] = {{51, 0}, {71, 100}};
// The offset is added to the banner's y: a rise brings it up from 30 pixels below its place, a
// fall brings it down from 30 above.
constexpr S_ANIME_PARAM kRiseBannerOffset[] = {{30, 30}, {36, 0}};
constexpr S_ANIME_PARAM kRiseBannerAlpha[] = {{30, 0}, {36, 100}};
constexpr S_ANIME_PARAM kFallBannerOffset[] = {{36, -30}, {46, 0}};
constexpr S_ANIME_PARAM kFallBannerAlpha[] = {{36, 0}, {46, 100}};
constexpr S_ANIME_PARAM kFlashAlpha[] = {{35, 0}, {45, 100}, {56, 0}};

// The darkening behind the title change.
constexpr int32_t kDarkLevel = 127;
constexpr uint32_t kDarkMs = 666;
constexpr uint32_t kRiseSoundFadeMs = 500;
// The pause before the run: 5 tenths of a second.
constexpr uint32_t kStartPause = 5;

// Returns the handle of the sound. Only the rise sound's handle is kept, because EndTitleChange
// has to stop it.
int32_t nPlaySe(int32_t id) { return sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

void SetKeyGuide(const char* text)
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetKeyGuide(text);
    }
}

}  // namespace

// ---- the rules ----

int32_t COnlineChangeBrave::nLowerBrave(int32_t title)
{
    // The top title's floor is its own thousand, like every other title's.
    return title >= net_util::GetMaxShougou() ? net_util::GetMaxShougou() * 1000 : net_util::GetBrave(title);
}

// The upper bound is the floor of the next title, so it no longer belongs to this title. The top
// title has no next one and ends at the maximum brave instead.
int32_t COnlineChangeBrave::nUpperBrave(int32_t title)
{
    return title >= net_util::GetMaxShougou() ? net_util::GetMaxBrave() : nLowerBrave(title + 1);
}

// The filled pixels of the gauge for current between lower and upper: 1250 between 1000 and 2000
// gives a quarter of kGaugeWidth.
int32_t COnlineChangeBrave::nGaugeWidthOf(int32_t current, int32_t lower, int32_t upper)
{
    const int64_t span = int64_t{upper} - lower;
    // An empty or reversed span counts as a full gauge, which also keeps the division below away
    // from zero.
    if (span <= 0) {
        return kGaugeWidth;
    }
    const int64_t width = int64_t{kGaugeWidth} * (int64_t{current} - lower) / span;
    // The clamp is needed in normal play: on a fall UpdateBar leaves current at lower - 1 during
    // the title change, which would give a width below 0.
    return static_cast<int32_t>(std::clamp<int64_t>(width, 0, kGaugeWidth));
}

// Brave points per second, chosen so that the end of the fill moves at kGaugePixelsPerSecond
// whatever the span of the title is. A span twice as wide runs through twice the points in the
// same time.
int32_t COnlineChangeBrave::nBarSpeed(int32_t lower, int32_t upper)
{
    const int64_t speed = (int64_t{upper} - lower) * kGaugePixelsPerSecond / kGaugeWidth;
    // At least 1, because a small span could round down to 0 and the bar would then never reach
    // its end.
    return static_cast<int32_t>(std::clamp<int64_t>(speed, 1, INT32_MAX));
}

// ---- set-up ----

COnlineChangeBrave::~COnlineChangeBrave() { DestroyParts(); }

// Resets the run to the brave before the change. The param is stored first, since the values below
// are worked out from it.
void COnlineChangeBrave::SetInitParam(const SOnlineChangeBraveInitParam& param)
{
    m_Param = param;
    m_nCurrent = nBefore();
    m_nTitle = net_util::GetShougou(nBefore());
    m_nBarBase = m_nCurrent;
}

void COnlineChangeBrave::Note(const char* line) const
{
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
}

// Makes the content view, the rows, the sprites and the texts in that order, and stops at the
// first failure. What was made until then stays and the other pointers remain null, which is why
// the drawing methods test them.
bool COnlineChangeBrave::bCreateParts()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    m_pcContent = pNewWidgetObject<CView>(a);
    if (m_pcContent == nullptr) {
        return false;
    }
    m_pcContent->Create(0, uiGetPriority() + 1,
                        CREGION((kSceneSize.x - kContentSize.x) / 2, (kSceneSize.y - kContentSize.y) / 2, kContentSize.x,
                                kContentSize.y),
                        this, a);
    AddView(m_pcContent);
    m_apcRow[ROW_BRAVE] =
        newgame_parts::pMakeRow(m_pcContent, a, 0, uiGetPriority() + 1, kRows[ROW_BRAVE], kBraveRow, kBraveCaption);
    m_apcRow[ROW_NEXT] =
        newgame_parts::pMakeRow(m_pcContent, a, 0, uiGetPriority() + 1, kRows[ROW_NEXT], kNextRow, kNextCaption);
    if (m_apcRow[ROW_BRAVE] == nullptr || m_apcRow[ROW_NEXT] == nullptr) {
        return false;
    }
    m_apcRow[ROW_BRAVE]->CreateAppend(kBraveAppend, 1, 0);
    m_apcRow[ROW_BRAVE]->DrawKugiri();
    for (int32_t i = 0; i < SPR_NUM; ++i) {
        const SSprite& s = kSprites[i];
        // A foreign parts group is loaded just for drawing this one sprite and released right
        // after. The scene's own group stays loaded from Open to Close, as titles and banners are
        // redrawn during the run.
        if (s.group != 0) {
            LayoutHelper::LoadParts(static_cast<EG1T>(s.group), 1);
        }
        m_apcSprite[i] = s.first != 0 ? newgame_parts::pMakePartSprite(m_pcContent, a, s.region, uiGetPriority() + 1,
                                                                      s.first, s.last)
                                      : STARTUP_UTIL::pMakeSprite(m_pcContent, a, CNPOINT(s.region.x, s.region.y),
                                                                  CNPOINT(s.region.width, s.region.height),
                                                                  uiGetPriority() + 1);
        if (s.group != 0) {
            LayoutHelper::LoadParts(static_cast<EG1T>(s.group), 0);
        }
        if (m_apcSprite[i] == nullptr) {
            return false;
        }
        m_apcSprite[i]->SetArea(s.region);
        // The flash gets a draw type of its own because it carries the same picture as the banner
        // and lies on the same region.
        m_apcSprite[i]->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(i == SPR_FLASH ? 6 : 2);
        m_apcSprite[i]->SetVisible(1);
    }
    for (int32_t i = 0; i < TEXT_NUM; ++i) {
        // One priority step above the sprites, as the two numbers lie over the frames at the ends
        // of the gauge.
        m_apcText[i] = newgame_parts::pMakeText(m_pcContent, a, kTexts[i], uiGetPriority() + 2);
        if (m_apcText[i] == nullptr) {
            return false;
        }
    }
    return true;
}

// The content view goes last, since the texts, sprites and rows were made inside it. Both Close
// and the destructor come here, so it can run twice for one scene.
void COnlineChangeBrave::DestroyParts()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    for (CFontSprite*& text : m_apcText) {
        newgame_parts::Drop(text, a);
    }
    for (CImageSprite*& sprite : m_apcSprite) {
        newgame_parts::Drop(sprite, a);
    }
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, a);
    }
    newgame_parts::DropView(m_pcContent, a);
}

// Brings the scene up and starts its clock; nothing moves until Update is called. SetInitParam has
// to come before, as the log line and the run use its values.
void COnlineChangeBrave::Open()
{
    // Read before anything plays, because a rise sets the music volume to 0 and both
    // EndTitleChange and Close go back to this value.
    m_nSavedVolume = sndmgrGetVolumeBGM();
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 1);
    m_bPartsLoaded = true;
    COnlineBaseView::Create(kSceneSize, 1, 0);
    // Parts that cannot be made leave the scene showing what it has.
    (void)bCreateParts();
    SetHelpID(static_cast<EHelpId>(kHelpId));
    COnlineBaseView::Open();
    m_nNarrated = 0;
    m_nNarrating = 0;
    m_nAnswered = 0;
    if (m_pManager != nullptr) {
        m_pManager->SetCurrentHelpId(static_cast<EHelpId>(kHelpId));
        m_pManager->SetCaption(COnlineMainManager::CAPTION_CHANGE_BRAVE, 0);
        m_pManager->SetHelpButton(0);
        m_pManager->SetVisibleHelpButton(0);
        m_pManager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                              COnlineMainManager::E_THIRD_BUTTON_NONE);
    }
    // All times of the scene are milliseconds since this moment. Both states are set to
    // STATE_START, so the first Update sees no change of state and the start state begins at 0.
    m_uiStart = uiOSGetTimeMs32();
    m_nStateStart = 0;
    m_nTime = 0;
    m_nPrevTime = 0;
    m_eState = STATE_START;
    m_ePrevState = STATE_START;
    if (m_pManager != nullptr) {
        for (CQuorButton* button : {static_cast<CQuorButton*>(m_pManager->pcGetDecide()),
                                    static_cast<CQuorButton*>(m_pManager->pcGetCancel())}) {
            if (button != nullptr) {
                // Neither button can be pushed during the run. ChangeState makes the decide button
                // pushable again at STATE_END, and until then on_rr_up ignores the press.
                button->SetPushable(0);
            }
        }
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetOneNarration("");
        bar->SetKeyGuide("");
    }
    g_WindowSystem.SetFocusView(this, 0);
    char line[96];
    std::snprintf(line, sizeof(line), "brave run start %d title %d to %d", static_cast<int>(nBefore()),
                  static_cast<int>(m_nTitle), static_cast<int>(nAfter()));
    Note(line);
}

// May come in the middle of a title change, so it also ends the darkening and brings back the
// music volume, which EndTitleChange would otherwise have done.
void COnlineChangeBrave::Close()
{
    COnlineBaseView::Close();
    DestroyParts();
    Destroy();
    if (m_bPartsLoaded) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 0);
        m_bPartsLoaded = false;
    }
    if (m_bDarkened) {
        if (CQuorScreenEffect* effect = pActiveEffect(); effect != nullptr) {
            effect->bEndEffect(1, 0, 0);
        }
        m_bDarkened = false;
    }
    sndmgrSetVolumeBGM(m_nSavedVolume);
    SetKeyGuide("");
}

// ---- drawing ----

void COnlineChangeBrave::DrawTitle(int32_t sprite, int32_t title)
{
    CImageSprite* s = m_apcSprite[sprite];
    CQuorSurface* surface = s != nullptr ? s->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    // The surface is used again for each new title; without clearing it the old title would remain
    // under the new one.
    surface->DrawFillClear(0);
    const CREGION& r = kSprites[sprite].region;
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kTitlePart + title), surface,
                                        CREGION(0, 0, r.width, r.height), static_cast<DRAW_TYPE>(2),
                                        static_cast<DRAW_ACCESS_MODE>(1));
}

void COnlineChangeBrave::DrawBanner()
{
    // Banner and flash get the same picture. They differ in draw type and in their alpha keys, so
    // the flash lights up over the banner and fades while the banner stays.
    for (const int32_t sprite : {SPR_BANNER, SPR_FLASH}) {
        CImageSprite* s = m_apcSprite[sprite];
        CQuorSurface* surface = s != nullptr ? s->pGetOwnSurface() : nullptr;
        if (surface == nullptr) {
            continue;
        }
        surface->DrawFillClear(0);
        const CREGION& r = kSprites[sprite].region;
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(isRising() ? kRiseBanner : kFallBanner), surface,
                                            CREGION(0, 0, r.width, r.height), static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(1));
    }
}

void COnlineChangeBrave::UpdateGauge()
{
    CImageSprite* gauge = m_apcSprite[SPR_GAUGE];
    if (gauge == nullptr) {
        return;
    }
    const CREGION& r = kSprites[SPR_GAUGE].region;
    const int32_t width = nGaugeWidthOf(m_nCurrent, nLower(), nUpper());
    // Area and source region are cut to the same width, so the gauge picture is cropped at the
    // right and not squeezed.
    gauge->SetArea(CREGION(r.x, r.y, width, kGaugeHeight));
    gauge->SetSrcRegion(CREGION(0, 0, width, kGaugeHeight));
    if (CImageSprite* light = m_apcSprite[SPR_LIGHT]; light != nullptr) {
        const CREGION& l = kSprites[SPR_LIGHT].region;
        // Puts the middle of the light on the end of the fill. With a width of 100 and the gauge
        // at x 116, the light starts at 168 and its middle is at 216.
        light->SetArea(CREGION(r.x + width - kLightHalf, kLightY, l.width, l.height));
    }
}

void COnlineChangeBrave::UpdateRows()
{
    if (CParamView2* row = m_apcRow[ROW_BRAVE]; row != nullptr) {
        row->set_right(m_nCurrent);
        char change[24];
        // The change shown is what is still to come, and it counts down to 0. From 1200 to 1500
        // with the bar at 1300 it reads +200; from 1500 to 1200 at the same point it reads -100.
        // An unchanged brave reads +0.
        if (nAfter() >= nBefore()) {
            std::snprintf(change, sizeof(change), "+%d", static_cast<int>(nAfter() - m_nCurrent));
            row->SetSlotColour(CParamView2::SPRITE_APPEND, static_cast<EFontColor>(2));
        } else {
            std::snprintf(change, sizeof(change), "-%d", static_cast<int>(m_nCurrent - nAfter()));
            row->SetSlotColour(CParamView2::SPRITE_APPEND, static_cast<EFontColor>(1));
        }
        row->set_append(0, change);
    }
    if (CParamView2* row = m_apcRow[ROW_NEXT]; row != nullptr) {
        row->set_right(nUpper() - m_nCurrent);
    }
}

void COnlineChangeBrave::UpdateTexts()
{
    const int32_t values[TEXT_NUM] = {nLower(), nUpper()};
    for (int32_t i = 0; i < TEXT_NUM; ++i) {
        newgame_parts::DrawText(m_apcText[i], SParam::ParamStr(values[i], 0), TEXT_LOCATE_CENTER,
                                static_cast<EFontColor>(0));
    }
}

// Redraws everything that depends on the title and the current brave. SetVisible comes last
// because it picks what shows in the present state.
void COnlineChangeBrave::UpdateAll()
{
    DrawTitle(SPR_TITLE, m_nTitle);
    DrawTitle(SPR_NEXT_TITLE, isRising() ? m_nTitle + 1 : m_nTitle - 1);
    DrawBanner();
    UpdateGauge();
    UpdateRows();
    UpdateTexts();
    SetVisible(1);
}

// First gives every part the same visibility, then narrows it by state: the light only while a
// rising bar runs, the next title and the banner only in the title change, the flash only when
// that change is a rise. The narrowing must stay after the loops, which would undo it.
void COnlineChangeBrave::SetVisible(int32_t visible)
{
    COnlineBaseView::SetVisible(visible);
    for (CImageSprite* sprite : m_apcSprite) {
        newgame_parts::Show(sprite, visible);
    }
    for (CFontSprite* text : m_apcText) {
        newgame_parts::Show(text, visible);
    }
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisible(visible);
        }
    }
    const bool on = visible != 0;
    newgame_parts::Show(m_apcSprite[SPR_LIGHT], on && m_eState == STATE_BAR && isRising() ? 1 : 0);
    newgame_parts::Show(m_apcSprite[SPR_NEXT_TITLE], on && m_eState == STATE_CHANGE ? 1 : 0);
    newgame_parts::Show(m_apcSprite[SPR_BANNER], on && m_eState == STATE_CHANGE ? 1 : 0);
    newgame_parts::Show(m_apcSprite[SPR_FLASH], on && m_eState == STATE_CHANGE && isRising() ? 1 : 0);
}

bool COnlineChangeBrave::bAddToManager()
{
    AddSprites(m_apcSprite, m_apcText);
    return COnlineBaseView::bAddToManager();
}

bool COnlineChangeBrave::bRemoveFromManager()
{
    RemoveSprites(m_apcSprite, m_apcText);
    return COnlineBaseView::bRemoveFromManager();
}

void COnlineChangeBrave::SetSpriteAlpha(int32_t sprite, uint8_t alpha)
{
    if (m_apcSprite[sprite] != nullptr) {
        m_apcSprite[sprite]->SetAlpha(alpha);
    }
}

void COnlineChangeBrave::SetGaugeGroupAlpha(uint8_t alpha)
{
    // Runs over the ids from the gauge base to the upper frame, so it depends on the order of the
    // enum: an id put between them would fade along with the gauge.
    for (int32_t i = SPR_GAUGE_BASE; i <= SPR_UPPER_FRAME; ++i) {
        SetSpriteAlpha(i, alpha);
    }
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetAlpha(alpha);
        }
    }
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr) {
            text->SetAlpha(alpha);
        }
    }
}

// ---- the run ----

void COnlineChangeBrave::ChangeState(STATE_ID state)
{
    // Only the state is set here. m_nStateStart is moved by the next Update, so the rest of the
    // calling method still sees the start time of the old state.
    m_eState = state;
    // What shows by state follows at once, not a frame later.
    SetVisible(1);
    if (state == STATE_BAR) {
        // Each bar run counts its elapsed time from 0 again, so it needs the present brave as its
        // base; with the old base the bar would jump back after a title change.
        m_nBarBase = m_nCurrent;
    } else if (state == STATE_END) {
        if (m_pManager != nullptr && m_pManager->pcGetDecide() != nullptr) {
            m_pManager->pcGetDecide()->SetPushable(1);
        }
        SetKeyGuide(newgame_parts::pszMessage(kMesFinished));
        char line[64];
        std::snprintf(line, sizeof(line), "brave run end %d title %d", static_cast<int>(m_nCurrent),
                      static_cast<int>(m_nTitle));
        Note(line);
    }
}

void COnlineChangeBrave::Update(float seconds)
{
    // While the gains are being told the clock and the states stand still, so an Update that
    // arrives during the narration cannot begin the same title change end again.
    if (m_nNarrating == 0) {
        m_nPrevTime = m_nTime;
        // The unsigned subtraction stays right when the 32-bit clock wraps: from 0xFFFFFFF0 to
        // 0x10 gives 32 ms.
        m_nTime = static_cast<int32_t>(uiOSGetTimeMs32() - m_uiStart);
        if (m_eState != m_ePrevState) {
            // A new state begins with the time of its first Update. The pause of STATE_START and
            // the time taken by the narration are therefore not counted in the bar run that
            // follows.
            m_nStateStart = m_nTime;
            m_ePrevState = m_eState;
        }
        SetVisible(1);
        switch (m_eState) {
        case STATE_START:
            (void)bFixWait(kStartPause);
            // With no change in brave there is nothing to run, and the scene goes straight to its
            // end.
            ChangeState(nBefore() == nAfter() ? STATE_END : STATE_BAR);
            break;
        case STATE_BAR:
            UpdateBar();
            break;
        case STATE_CHANGE:
            UpdateTitleChange();
            break;
        case STATE_END:
            break;
        }
        // The effects are moved on by the same clock as the run, and only when it has advanced.
        if (g_pEffectManager != nullptr && m_nTime > m_nPrevTime) {
            g_pEffectManager->Update(static_cast<uint32_t>(m_nTime - m_nPrevTime), 0, 0);
        }
    }
    COnlineBaseView::Update(seconds);
}

// Works out the brave from the elapsed time rather than adding to it each frame, so the speed does
// not depend on the frame rate and rounding does not build up. The bar stops at the first of two
// points: the brave after the change, or the edge of the title, where STATE_CHANGE takes over.
void COnlineChangeBrave::UpdateBar()
{
    const int32_t lower = nLower();
    const int32_t upper = nUpper();
    const int32_t speed = nBefore() > nAfter() ? -nBarSpeed(lower, upper) : nBarSpeed(lower, upper);
    const int64_t elapsed = std::max(m_nTime - m_nStateStart, 0);
    // The speed is in points per second and the time in ms: at speed 500, 250 ms give 125 points.
    // The 64-bit product cannot overflow here, and on a fall the speed is negative.
    m_nCurrent = static_cast<int32_t>(m_nBarBase + elapsed * speed / 1000);
    if (nAfter() > nBefore()) {
        m_nCurrent = std::min(m_nCurrent, nAfter());
        // The edge is tested before the goal, so a goal equal to the upper bound still brings the
        // title change; the next bar run then ends at once. If the upper bound is the maximum
        // brave there is no further title, and the run ends there.
        if (m_nCurrent >= upper && upper < net_util::GetMaxBrave()) {
            m_nCurrent = upper;
            ChangeState(STATE_CHANGE);
        } else if (m_nCurrent >= nAfter()) {
            m_nCurrent = nAfter();
            ChangeState(STATE_END);
        }
    } else if (nAfter() < nBefore()) {
        m_nCurrent = std::max(m_nCurrent, nAfter());
        // A fall stays in the title down to its floor, and a goal exactly on the floor ends the
        // run without a title change.
        if (m_nCurrent > lower) {
            if (m_nCurrent <= nAfter()) {
                m_nCurrent = nAfter();
                ChangeState(STATE_END);
            }
        } else if (nAfter() < lower) {
            // One below the floor is the highest brave of the title beneath. With a floor of 3000
            // and a goal of 2900 the next run starts at 2999, and since the goal is below the
            // floor this never passes it.
            m_nCurrent = lower - 1;
            ChangeState(STATE_CHANGE);
        } else {
            m_nCurrent = nAfter();
            ChangeState(STATE_END);
        }
    } else {
        ChangeState(STATE_END);
    }
    UpdateGauge();
    UpdateRows();
    // The run's sound, on its second update, only on the run that starts in the first title.
    if (m_nTime > m_nStateStart && m_nStateStart >= m_nPrevTime &&
        lower == nLowerBrave(net_util::GetShougou(nBefore()))) {
        nPlaySe(isRising() ? kSeRiseRun : kSeFallRun);
    }
}

// One frame of the title change, with all alphas and offsets looked up from the elapsed time. The
// sounds, the effect and the darkening are each started once.
void COnlineChangeBrave::UpdateTitleChange()
{
    const bool rising = isRising();
    // Milliseconds to frames of 1/30 s, rounded down: 1000 ms is frame 30, 666 ms is still frame
    // 19.
    const int32_t f = (m_nTime - m_nStateStart) * 30 / 1000;
    SetGaugeGroupAlpha(byAlpha(nKey(kGaugeGroupAlpha, f)));
    SetSpriteAlpha(SPR_TITLE, byAlpha(rising ? nKey(kRiseTitleAlpha, f) : nKey(kFallTitleAlpha, f)));
    SetSpriteAlpha(SPR_NEXT_TITLE, byAlpha(rising ? nKey(kRiseNextAlpha, f) : nKey(kFallNextAlpha, f)));
    m_nBannerOffset = rising ? nKey(kRiseBannerOffset, f) : nKey(kFallBannerOffset, f);
    if (CImageSprite* banner = m_apcSprite[SPR_BANNER]; banner != nullptr) {
        const CREGION& r = kSprites[SPR_BANNER].region;
        banner->SetArea(CREGION(r.x, r.y + m_nBannerOffset, r.width, r.height));
        banner->SetAlpha(byAlpha(rising ? nKey(kRiseBannerAlpha, f) : nKey(kFallBannerAlpha, f)));
    }
    SetSpriteAlpha(SPR_FLASH, byAlpha(nKey(kFlashAlpha, f)));
    const int32_t sinceStart = m_nStateStart;
    // isPassed works on the clock of the scene, so the start of the state is added to the moment
    // within the change.
    if (rising && isPassed(sinceStart + kRiseMomentMs)) {
        if (g_pEffectManager != nullptr && m_apcSprite[SPR_TITLE] != nullptr) {
            // The effect is placed by its centre in absolute coordinates, hence the title's
            // absolute position plus half its size.
            const CNPOINT at = m_apcSprite[SPR_TITLE]->ptGetAreaPosAbs();
            const CREGION& r = kSprites[SPR_TITLE].region;
            if (CEffectAnime* effect = g_pEffectManager->pcCreateEffect(
                    static_cast<EEffect>(kRiseEffect), CNPOINT(at.x + r.width / 2, at.y + r.height / 2), 0, 0, 0,
                    CEffectManager::BUFFER_AUTO);
                effect != nullptr) {
                effect->ChangePriority(uiGetPriority() + 10);
            }
        }
        // The music is silenced under the rise sound. The handle is kept so that EndTitleChange
        // can fade the sound out when it brings the music back.
        sndmgrSetVolumeBGM(0);
        m_nSoundHandle = nPlaySe(kSeRise);
    }
    if (!rising && isPassed(sinceStart + kFallSoundMs)) {
        nPlaySe(kSeFall);
    }
    // The first update of the change darkens the screen behind it.
    if (!m_bDarkened) {
        if (CQuorScreenEffect* effect = pActiveEffect(); effect != nullptr) {
            // One priority below the scene, so the darkening covers what lies behind and leaves
            // the scene bright.
            effect->bBeginEffect(uiGetPriority() - 1, kDarkLevel, static_cast<EFFECT_TYPE>(0), 1, kDarkMs, 0);
        }
        m_bDarkened = true;
    }
    if (f >= kChangeEndFrame) {
        EndTitleChange();
    }
}

// Tells the gains, then hands over to the next bar run with the new title. The narration comes
// first, while the state is still STATE_CHANGE and the banner still shows.
void COnlineChangeBrave::EndTitleChange()
{
    const bool rising = isRising();
    NarrationGetHisakuAndParts();
    if (m_nSoundHandle >= 0) {
        sndmgrStopSE(m_nSoundHandle, static_cast<int32_t>(kRiseSoundFadeMs));
        // Cleared so that a later change does not stop a sound that has already ended.
        m_nSoundHandle = -1;
    }
    sndmgrSetVolumeBGM(m_nSavedVolume);
    const int32_t from = m_nTitle;
    ChangeState(STATE_BAR);
    if (m_bDarkened) {
        if (CQuorScreenEffect* effect = pActiveEffect(); effect != nullptr) {
            effect->bEndEffect(1, 0, 0);
        }
        m_bDarkened = false;
    }
    // Must come before the drawing below, because the bounds for the gauge, the rows and the
    // numbers follow from m_nTitle. A rise from title 3 draws 4 as the title and 5 as the next
    // one.
    m_nTitle += rising ? 1 : -1;
    char line[48];
    std::snprintf(line, sizeof(line), "brave title %d -> %d", static_cast<int>(from), static_cast<int>(m_nTitle));
    Note(line);
    DrawTitle(SPR_TITLE, m_nTitle);
    DrawTitle(SPR_NEXT_TITLE, rising ? m_nTitle + 1 : m_nTitle - 1);
    UpdateTexts();
    UpdateGauge();
    UpdateRows();
    // Brings back what the change faded out and blanks the parts that belong only to the change,
    // so the next bar run and the next change start from the same picture.
    SetGaugeGroupAlpha(255);
    SetSpriteAlpha(SPR_TITLE, 255);
    SetSpriteAlpha(SPR_NEXT_TITLE, 0);
    SetSpriteAlpha(SPR_BANNER, 0);
    SetSpriteAlpha(SPR_FLASH, 0);
    m_nBannerOffset = 0;
    if (CImageSprite* banner = m_apcSprite[SPR_BANNER]; banner != nullptr) {
        banner->SetArea(kSprites[SPR_BANNER].region);
    }
}

// ---- the player ----

void COnlineChangeBrave::NarrationGetHisakuAndParts()
{
    if (m_nNarrated != 0) {
        return;
    }
    m_nNarrating = 1;
    const _SNetCsSrvData& block = g_NetSrvData.GetData();
    struct SGain {
        int32_t word;
        int32_t message;
        int32_t number;
    } const gains[] = {
        {SParams::NEW_SECRET_PLAN, kMesSecretPlan, 0},
        {SParams::NEW_PARTS_1, kMesParts1, 0},
        {SParams::NEW_PARTS_2, kMesParts2, 0},
        {SParams::NEW_PARTS_3, kMesParts3, 0},
        {SParams::LIMIT_UP_WIN, kMesBoxByWins, static_cast<int32_t>(block.uiGet<_SNetCsSrvData::kWins>())},
        {SParams::LIMIT_UP_BATTLE, kMesBoxByBattles, static_cast<int32_t>(block.uiGet<_SNetCsSrvData::kBattles>())},
    };
    for (const SGain& gain : gains) {
        if (m_Param.anWord[gain.word] == 0) {
            continue;
        }
        nPlaySe(kSeGain);
        CMsgArgs args(static_cast<uint32_t>(gain.message));
        args.SetNum(0, gain.number);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
    m_nNarrated = 1;
    m_nNarrating = 0;
}

// Gains not yet told come before the base class acts on the button; after a title change the first
// call does nothing.
void COnlineChangeBrave::EnterDecideButton()
{
    NarrationGetHisakuAndParts();
    COnlineBaseView::EnterDecideButton();
}

int32_t COnlineChangeBrave::on_ru_up(EVENT_DATA* /*event*/) { return 0; }

// Returns 1 when the press was taken and 0 when it was ignored because the decide button is not
// yet pushable.
int32_t COnlineChangeBrave::on_rr_up(EVENT_DATA* /*event*/)
{
    CQuorButton* decide = m_pManager != nullptr ? m_pManager->pcGetDecide() : nullptr;
    if (decide != nullptr && !decide->isPushable()) {
        return 0;
    }
    online_sound::PlaySe(online_sound::kSeDecide);
    EnterDecideButton();
    return 1;
}

bool COnlineChangeBrave::bRunScriptReady() const { return m_eState == STATE_END; }

void COnlineChangeBrave::AnswerRunScript()
{
    // A scripted run reads the whole brave run, then goes on as the player's A would.
    if (!bRunScriptReady() || m_nAnswered != 0) {
        return;
    }
    // Set before the press, so that a call arriving while the press is still telling the gains
    // does not press again.
    m_nAnswered = 1;
    // The handler does not use its event, so null can be passed.
    on_rr_up(nullptr);
}
