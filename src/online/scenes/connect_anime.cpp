// The connecting indicator: its view over part group 107, the picture of the moment drawn into its
// surface, and the module's open count, indicator and shown flag.
#include "online/scenes/connect_anime.h"

#include "core/lowlib/census.h"
#include "gfx/resources/pixel_format.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/startup_memory.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Keeps at most one animated indicator for the whole program and turns it by the clock. Opens and
// closes move a shared count: an open that finds no indicator at a count below 2 builds one, and a
// close that takes the count below 1 tears it down. Each update reads the platform time, turns it
// into a part number and redraws that part into the surface behind the view's base sprite. The
// shown flag is kept apart from the indicator pointer, so callers still see an open when the
// object could not be made.
constexpr ovra::OVRA_PIXEL_FORMAT kSurfaceFormat = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8;  // 9
constexpr uint32_t kFramesPerSecond = 30;
constexpr uint32_t kCycleFrames = 36;
// 36 / 12 gives 3 with no remainder. A picture count that does not divide 36 would run past the
// last part: with 10 pictures, frame 35 / 3 would give picture 11.
constexpr uint32_t kFramesPerPicture = kCycleFrames / COnlineConnectAnime::kPictures;
constexpr CREGION kWhole{0, 0, COnlineConnectAnime::kSize, COnlineConnectAnime::kSize};

// Opens less closes; the indicator from the first open until the count falls below 1.
constinit int32_t s_nOpenCount = 0;
constinit COnlineConnectAnime* s_pIndicator = nullptr;
// The object goes back to the allocator it came from; the close takes no parameter, so the open
// notes it here.
constinit ovra::IMemoryAllocator* s_pIndicatorAllocator = nullptr;
constinit int32_t s_nShown = 0;
constinit uint32_t s_uiUpdateCount = 0;

}  // namespace

SOnlineConnectAnimeInitParam::SOnlineConnectAnimeInitParam()
    : pAllocator(nullptr), uiPriority(0), nX(0), nY(0)
{
    // On a 1920 x 1080 screen this gives 860 and 440; a screen smaller than the square gives
    // negative positions.
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    nX = (screen.x - COnlineConnectAnime::kSize) / 2;
    nY = (screen.y - COnlineConnectAnime::kSize) / 2;
}

COnlineConnectAnime::~COnlineConnectAnime()
{
    // An indicator still up when it goes gives back what it holds like a closed one.
    if (m_pSurface != nullptr || m_bGroupLoaded) {
        // After an ordinary close both tests fail, so nothing is given back twice. Called from the
        // destructor, this is the class's own Close, not an override in a derived class.
        Close();
    }
}

void COnlineConnectAnime::Initialize(const SOnlineConnectAnimeInitParam& param) { m_Param = param; }

int32_t COnlineConnectAnime::nPartAt(uint32_t ms)
{
    // The product is taken in 64 bits because ms x 30 passes 32 bits after about 39 hours. At 1000
    // ms the frame is 30, picture 10, part 1797; at 1250 ms frame 37 wraps to 1 and the part is
    // 1787 again.
    const uint32_t frame = static_cast<uint32_t>(uint64_t{ms} * kFramesPerSecond / 1000 % kCycleFrames);
    return kFirstPart + static_cast<int32_t>(frame / kFramesPerPicture);
}

void COnlineConnectAnime::Open()
{
    census::Made("COnlineConnectAnime");
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr) {
        // The result is kept so that Close unloads the group only after a successful load.
        m_bGroupLoaded = parts->Load(static_cast<EG1T>(kPartGroup), 0, nullptr);
    }
    CView::Create(kViewId, m_Param.uiPriority, CREGION(m_Param.nX, m_Param.nY, kSize, kSize), nullptr,
                  m_Param.pAllocator);
    CreateBaseSprite(kWhole);
    // A surface left from an earlier open is taken off the sprite before it is cleared, so the
    // sprite does not go on pointing at it.
    if (m_pSurface != nullptr) {
        SetBaseSpriteSurface(nullptr);
        m_pSurface->Clear();
        m_pSurface = nullptr;
    }
    m_pSurface = CQuorSurface::pNewFromAllocator(m_Param.pAllocator);
    // A surface without an image is dropped at once; the view still opens, and UpdateAnimation
    // then draws nothing.
    if (m_pSurface != nullptr && !m_pSurface->bCreateEmptyImage(kSize, kSize, m_Param.pAllocator, kSurfaceFormat, 0)) {
        m_pSurface->Clear();
        m_pSurface = nullptr;
    }
    if (m_pSurface != nullptr) {
        SetBaseSpriteSurface(m_pSurface);
        SetBaseSpriteSurfaceRegion(kWhole);
    }
    bAddToManager();
    SetVisible(1);
    m_uiOpenMs = uiOSGetTimeMs32();
    m_uiNowMs = m_uiOpenMs;
}

void COnlineConnectAnime::Close()
{
    SetVisible(0);
    bRemoveFromManager();
    if (m_pSurface != nullptr) {
        SetBaseSpriteSurface(nullptr);
        m_pSurface->Clear();
        m_pSurface = nullptr;
    }
    DestroyBaseSprite();
    if (m_bGroupLoaded) {
        if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr) {
            parts->UnLoad(static_cast<EG1T>(kPartGroup), 0, nullptr);
        }
        m_bGroupLoaded = false;
    }
    // Back to the value before the first drawing; Open draws no picture itself, so -1 holds until
    // the next update.
    m_nShownPart = -1;
}

void COnlineConnectAnime::Update()
{
    census::Updated("COnlineConnectAnime");
    m_uiNowMs = uiOSGetTimeMs32();
    UpdateAnimation();
}

void COnlineConnectAnime::UpdateAnimation()
{
    if (m_pSurface == nullptr) {
        return;
    }
    // The surface is reused for each picture, so the last one is wiped first or it would show
    // through the new one's transparent parts.
    m_pSurface->DrawFillClear(0);
    m_nShownPart = nPartAt(m_uiNowMs);
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(m_nShownPart), m_pSurface, kWhole,
                                        static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(0));
}

void OpenConnectAnime()
{
    SOnlineConnectAnimeInitParam param;
    param.uiPriority = COnlineConnectAnime::kDefaultPriority;
    // The general work heap once the start-up has carved it.
    param.pAllocator = pGetGlobalHeapBlock(GLOBAL_HEAP_WORK) != nullptr ? pGetGlobalHeap(GLOBAL_HEAP_WORK)
                                                                         : pWidgetAllocator(nullptr);
    OpenConnectAnime(param);
}

void OpenConnectAnime(const SOnlineConnectAnimeInitParam& param)
{
    ++s_nOpenCount;
    // The pointer test keeps an existing indicator from being overwritten even when the count
    // alone would allow a new one.
    if (s_nOpenCount >= 2 || s_pIndicator != nullptr) {
        return;
    }
    // Without memory for the view nothing is drawn, but the waits still count the indicator as up.
    s_pIndicator = pNewWidgetObject<COnlineConnectAnime>(param.pAllocator);
    if (s_pIndicator != nullptr) {
        s_pIndicatorAllocator = param.pAllocator;
        s_pIndicator->Initialize(param);
        s_pIndicator->Open();
    }
    s_nShown = 1;
}

void CloseConnectAnime()
{
    --s_nOpenCount;
    if (s_nOpenCount >= 1) {
        return;
    }
    s_nShown = 0;
    if (s_pIndicator != nullptr) {
        s_pIndicator->Close();
        DeleteWidgetObject(s_pIndicator, s_pIndicatorAllocator);
        s_pIndicatorAllocator = nullptr;
    }
}

bool bOpenConnectAnime() { return s_nShown != 0; }

void UpdateConnectAnime(int32_t render)
{
    ++s_uiUpdateCount;
    if (s_nShown == 0 || s_pIndicator == nullptr) {
        return;
    }
    // Updated before the frame is rendered, so that frame shows the new picture.
    s_pIndicator->Update();
    if (render != 0) {
        DefaultRenderScene();
    }
}

uint32_t uiGetConnectAnimeUpdateCount() { return s_uiUpdateCount; }

int32_t nGetConnectAnimeOpenCount() { return s_nOpenCount; }

const COnlineConnectAnime* pGetConnectAnime() { return s_pIndicator; }
