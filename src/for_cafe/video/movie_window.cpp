// The movie windows: the modal run of a movie window, and the secret-plan and castle-gate window with
// its darkened scene, its frame opening from the middle of the screen, its banner over the movie and
// the movie played through a movie player (a plan) or the movie manager (the gate).
#include "for_cafe/video/movie_window.h"

#include <cstdio>
#include <cstring>

#include "battle/scene/btl_scene_manager.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video/movie_player.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/record_table.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"

namespace movie_window_cpp {

// The frame of the window: group 80, nine parts.
constexpr int32_t kFrameGroup = 80;
constexpr int32_t kFrameFirstPart = 799;
constexpr int32_t kFrameLastPart = 807;
// The banner: group 277, a strip of three parts.
constexpr int32_t kBannerGroup = 277;
constexpr int32_t kBannerFirstPart = 4686;
constexpr int32_t kBannerLastPart = 4688;
// The banner frame fits a name of this many bytes; each byte less narrows it by 12 pixels a side.
constexpr int32_t kBannerNameBytes = 16;
constexpr int32_t kBannerStep = 12;
// The text is drawn at 4/3 of its shown size and scaled down over the text region.
constexpr CNPOINT kBannerTextSize{864, 64};
constexpr DRAW_TYPE kDrawType = static_cast<DRAW_TYPE>(3);
constexpr EFontType kBannerFont = FONT_TYPE_64;
constexpr EFontColor kBannerColour = static_cast<EFontColor>(0);
// The opened frame stands 120 pixels above and below the screen.
constexpr CREGION kOpenedFrame{0, -120, 1280, 960};
constexpr int32_t kOpenedHeight = 960;
constexpr uint32_t kFadeMs = 1000;

// "%s" followed by the words for a force's plan set off, and the words for the gate broken.
constexpr const char* kPlanBanner = "%s\x8c\x52\x20\x94\xe9\x8d\xf4\x94\xad\x93\xae";
constexpr const char* kGateBanner = "\x8f\xe9\x96\xe5\x93\xcb\x94\x6a";

CQuorScreenEffect* pActiveEffect()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect() : nullptr;
}

void PumpUntilEffectAt(int32_t level)
{
    while (!CQuorSpriteScreenManager::isActiveEffectAtLevel(level)) {
        DefaultRenderScene();
    }
}

const CHisaku* pcPlanRecord(int32_t plan)
{
    CHisakuElement* plans = cGetHisakuElement();
    return plans != nullptr && plan >= 0 ? pcBound(plans->pcGetHisaku(static_cast<EHisaku>(plan))) : nullptr;
}

}  // namespace movie_window_cpp

// ======== the movie window ========

void CMovieWindow::Initialize(const SMovieWindowParam& param)
{
    m_pMovieAllocator = param.pAllocator;
    m_uiMoviePriority = param.uiPriority;
}

int32_t CMovieWindow::DoModal()
{
    g_WindowSystem.ManagedDrawOffScreen();
    const bool screenMade = g_WindowSystem.GenerateScreen() != 0;
    Open();
    Execute();
    Close();
    if (screenMade) {
        g_WindowSystem.DestructScreen();
    }
    return 1;
}

// ======== the secret-plan and gate window ========

CMovieHisakuGateWindow::CMovieHisakuGateWindow(EHisaku plan, const char* forceName, int32_t gateVariant,
                                               int32_t cancellable, int32_t shortVariant)
    : m_nHisaku(plan),
      m_pszForceName(forceName),
      m_nGateVariant(gateVariant),
      m_nCancellable(cancellable),
      m_nShort(shortVariant)
{
}

CMovieHisakuGateWindow::~CMovieHisakuGateWindow()
{
    if (CMovieManager* movies = CMovieManager::GetInstance()) {
        movies->SetOverlaySprites(nullptr, nullptr);
    }
    ReleaseSurfaces();
    m_BannerText.Terminate();
    m_Banner.Destroy();
}

uint32_t CMovieHisakuGateWindow::uiPlanMovie(int32_t plan, bool kind2, bool shortForm)
{
    if (kind2) {
        const int32_t movie = plan >= 30 && plan <= 34 ? plan - 1 : plan + 9;
        return static_cast<uint32_t>(movie + (shortForm ? 15 : 0));
    }
    return static_cast<uint32_t>(plan >= 20 && plan <= 24 ? plan - 6 : plan + 4);
}

CREGION CMovieHisakuGateWindow::rgBannerFrame(uint32_t nameBytes)
{
    using namespace movie_window_cpp;
    const int32_t n = kBannerNameBytes - static_cast<int32_t>(nameBytes);
    return CREGION(kBannerFrame.x + kBannerStep * n, kBannerFrame.y, kBannerFrame.width - 2 * kBannerStep * n,
                   kBannerFrame.height);
}

void CMovieHisakuGateWindow::FormatBanner(const char* forceName, char* out, uint32_t size)
{
    using namespace movie_window_cpp;
    if (out == nullptr || size == 0) {
        return;
    }
    if (forceName != nullptr) {
        std::snprintf(out, size, kPlanBanner, forceName);
    } else {
        std::snprintf(out, size, "%s", kGateBanner);
    }
}

void CMovieHisakuGateWindow::Open()
{
    using namespace movie_window_cpp;
    ChangeMouseCursorToNormal();
    if (CQuorScreenEffect* effect = pActiveEffect()) {
        effect->bBeginEffect(m_uiMoviePriority + 1, kDarkLevel, EFFECT_TYPE_BLACK, 1, kFadeMs, 0);
        PumpUntilEffectAt(kDarkLevel);
    }

    // The window over the screen's middle, its frame hidden until Execute opens it.
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CREGION area((screen.x - kFullScreen.width) / 2, (screen.y - kFullScreen.height) / 2, kFullScreen.width,
                       kFullScreen.height);
    Create(kWindowId, m_uiMoviePriority, area, nullptr, m_pMovieAllocator);
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFrameFirstPart), static_cast<ESurfaceParts>(kFrameLastPart),
                                   m_pBaseSurface, kFullScreen, 1, m_pMovieAllocator, kDrawType, 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 0);
    if (CQuorSprite* base = pcGetBaseSprite()) {
        SetBaseSpriteSurface(m_pBaseSurface);
        SetBaseSpriteSurfaceRegion(kFullScreen);
        base->SetVisible(0);
        base->bAddToManager();
    }

    // The banner, as wide as the force's name needs.
    const uint32_t nameBytes = m_pszForceName != nullptr ? static_cast<uint32_t>(std::strlen(m_pszForceName)) : 0;
    const CREGION frame = rgBannerFrame(nameBytes);
    LayoutHelper::LoadParts(static_cast<EG1T>(kBannerGroup), 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kBannerFirstPart),
                                   static_cast<ESurfaceParts>(kBannerLastPart), m_pBannerSurface,
                                   CREGION(0, 0, frame.width, frame.height), 1, m_pMovieAllocator, kDrawType, 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kBannerGroup), 0);
    if (m_pBannerSurface != nullptr && m_Banner.bCreate(m_pBannerSurface, m_uiMoviePriority, this, kDrawType)) {
        m_Banner.SetArea(frame);
        m_Banner.bAddToManager();
        m_Banner.SetVisible(0);
    }

    // The banner's words, drawn large and shown scaled down by 3/4.
    if (m_BannerText.bInitialize(CNPOINT{kBannerText.x, kBannerText.y}, m_uiMoviePriority, kBannerTextSize, this,
                                 m_pMovieAllocator)) {
        char text[128] = {};
        FormatBanner(m_pszForceName, text, sizeof(text));
        LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_CENTER, kBannerColour, 0};
        LayoutHelper::SetTextSpriteInfo(&m_BannerText, info, text, kBannerFont);
        m_BannerText.SetSrcRegion(CREGION(0, 0, kBannerTextSize.x, kBannerTextSize.y));
        m_BannerText.SetArea(kBannerText);
        m_BannerText.bAddToManager();
        m_BannerText.SetVisible(0);
    }

    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    SetViewFlag(kFlagKeepFocus, true);
    CWindow::Open();
}

void CMovieHisakuGateWindow::Execute()
{
    using namespace movie_window_cpp;
    // The frame opens from the middle of the screen.
    if (CQuorSprite* base = pcGetBaseSprite()) {
        base->SetVisible(1);
        const uint32_t start = uiOSGetTimeMs32();
        for (uint32_t t = 0; t < kOpenMs; t = uiOSGetTimeMs32() - start) {
            const int32_t h = static_cast<int32_t>(t * static_cast<uint32_t>(kOpenedHeight) / kOpenMs);
            base->SetArea(CREGION(0, (kFullScreen.height - h) / 2, kFullScreen.width, h));
            DefaultRenderScene();
        }
        base->SetArea(kOpenedFrame);
    }
    CMovieManager* movies = CMovieManager::GetInstance();
    if (movies != nullptr) {
        movies->SetOverlaySprites(&m_BannerText, &m_Banner);
    }
    ExecuteSub_MovieOn();
    if (movies != nullptr) {
        movies->SetOverlaySprites(nullptr, nullptr);
    }
    m_BannerText.SetVisible(0);
    m_Banner.SetVisible(0);
}

void CMovieHisakuGateWindow::ExecuteSub_MovieOn()
{
    using namespace movie_window_cpp;
    if (const CHisaku* plan = pcPlanRecord(m_nHisaku)) {
        SMoviePlayerParam param;
        param.pAllocator = m_pMovieAllocator;
        const CNPOINT at = ptGetAreaPosAbs();
        param.region = CREGION(at.x, at.y, kFullScreen.width, kFullScreen.height);
        param.uiMovie = uiPlanMovie(m_nHisaku, static_cast<int32_t>(plan->eGetType()) == 2, m_nShort != 0);
        param.uiWord = 1;
        param.nHisaku = m_nHisaku;
        param.uiShort = m_nShort != 0 ? 1 : 0;
        CMoviePlayer player;
        player.Initialize(param);
        player.PlayMovie();
        const uint32_t start = uiOSGetTimeMs32();
        for (;;) {
            if (player.isStop() || (m_nCancellable != 0 && player.isCancel())) {
                break;
            }
            if (uiOSGetTimeMs32() - start > kStallMs && player.GetPosition() < kStallPositionMs) {
                break;
            }
            DefaultRenderScene();
        }
        player.Destroy();
        return;
    }
    CMovieManager* movies = CMovieManager::GetInstance();
    if (movies == nullptr) {
        return;
    }
    movies->InitializeManager(0, 0, 0);
    movies->Open(static_cast<int32_t>(m_nGateVariant != 0 ? kGateMovie : kGateMovieOther),
                 m_nCancellable != 0 ? CMovieManager::CANCEL_A : CMovieManager::CANCEL_NONE, &kFullScreen);
    movies->Play();
    movies->Loop();
    movies->Term();
}

void CMovieHisakuGateWindow::ReleaseSurfaces()
{
    ReleaseShownSurface(&m_Banner, m_pBannerSurface);
    ReleaseShownSurface(pcGetBaseSprite(), m_pBaseSurface);
}

void CMovieHisakuGateWindow::Close()
{
    using namespace movie_window_cpp;
    if (!isOpen()) {
        return;
    }
    ReleaseSurfaces();
    DestroyBaseSprite();
    // The banner leaves the window's screen before that screen is given back.
    m_Banner.bRemoveFromManager();
    m_BannerText.bRemoveFromManager();
    g_WindowSystem.SetModalView(m_pcPrevModal);
    m_pcPrevModal = nullptr;
    CWindow::Close();
    if (CQuorScreenEffect* effect = pActiveEffect()) {
        effect->bEndEffect(kFadeMs, 0, 0);
        PumpUntilEffectAt(0);
    }
    // An online battle waits for the presentation: its end releases the wait.
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene != nullptr && scene->isOnline(0) && scene->isOpen()) {
        scene->SetPresentationWait(0);
    }
}
