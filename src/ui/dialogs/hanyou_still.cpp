// The general-purpose still: its picture from the background loader, the quadratic fades and the
// frozen interface around its wait.
#include "ui/dialogs/hanyou_still.h"

#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "ui/dialogs/modal_state.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"

namespace {

// Runs a picture as a blocking interlude: one call returns only after the still has faded in,
// waited for input or a timeout, and faded out. Every phase pumps frames itself, so the rest of
// the program advances only through those frames. Membership in the sprite manager is the mark of
// a still being up, and closing, reopening and destruction all go by it. The interface state is
// saved before the first fade and restored after the last.
constexpr uint32_t kFadeSquare = CHanyouStill::kFadeMs * CHanyouStill::kFadeMs;
constexpr uint32_t kLevelOpaque = 64;
constexpr uint32_t kColourRgb = 0x00404040;

// The still size, worked out on first use and kept.
CNPOINT StillSize()
{
    static const CNPOINT s_Size = LayoutHelper::ptGetStillSize(STILL_TYPE_EVENT);
    return s_Size;
}

bool bButtonHeld()
{
    const CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    return windows != nullptr && windows->isMouseDown();
}

void RunFramesWhileHeld()
{
    while (bButtonHeld()) {
        DefaultRenderScene();
    }
}

}  // namespace

CHanyouStill::~CHanyouStill()
{
    if (isInManager()) {
        bRemoveFromManager();
        Destroy();
    }
}

uint8_t CHanyouStill::byFadeInLevel(uint32_t elapsed)
{
    // Keeps the unsigned subtraction below from wrapping. At 250 ms, t is 250 and the level is 64
    // x 187,500 / 250,000 = 48, so the rise slows towards the end.
    if (elapsed >= kFadeMs) {
        return kLevelOpaque;
    }
    const uint32_t t = kFadeMs - elapsed;
    return static_cast<uint8_t>(kLevelOpaque * (kFadeSquare - t * t) / kFadeSquare);
}

uint8_t CHanyouStill::byFadeOutLevel(uint32_t elapsed)
{
    if (elapsed >= kFadeMs) {
        return 0;
    }
    // The fall is steepest at the start: at 250 ms the level is already 64 x 62,500 / 250,000 =
    // 16.
    const uint32_t t = kFadeMs - elapsed;
    return static_cast<uint8_t>(kLevelOpaque * t * t / kFadeSquare);
}

void CHanyouStill::Fade(uint8_t (*level)(uint32_t))
{
    const uint32_t start = uiOSGetTimeMs32();
    for (;;) {
        // Unsigned difference, so a clock that wraps during the fade still gives the right elapsed
        // time.
        const uint32_t elapsed = uiOSGetTimeMs32() - start;
        SetColour(static_cast<uint32_t>(level(elapsed)) << 24 | kColourRgb);
        DefaultRenderScene();
        // Tested after the frame is rendered, so the last frame shows the exact end level however
        // long the frames take.
        if (elapsed >= kFadeMs) {
            return;
        }
    }
}

void CHanyouStill::Show(int32_t kind)
{
    Close();
    const int32_t picture = nGetStillPicture(kind);
    if (picture < 0) {
        return;
    }
    const CNPOINT size = StillSize();
    CQuorSurface* surface = CBgLoader::pLoadBin(static_cast<uint32_t>(picture), size, CBgLoader::STILL_TYPE_0);
    if (surface == nullptr || !bCreate(surface, kPriority, nullptr, static_cast<DRAW_TYPE>(2))) {
        return;
    }
    SetSrcRegion(CREGION(0, 0, size.x, size.y));
    if (!bAddToManager()) {
        Destroy();
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    SetArea(CREGION((screen.x - size.x) / 2, (screen.y - size.y) / 2, size.x, size.y));
    SetVisible(1);
    Fade(byFadeInLevel);
}

void CHanyouStill::Close()
{
    if (!isInManager()) {
        return;
    }
    Fade(byFadeOutLevel);
    SetColour(kColourRgb);
    DefaultRenderScene();
    bRemoveFromManager();
    Destroy();
}

void CHanyouStill::Open(int32_t kind)
{
    g_StandInJournal.Record("CHanyouStill::Open", kind);
    if (g_SystemManager.pGetWindowSystem() == nullptr) {
        return;
    }
    CModalState state;
    state.Save();
    Show(kind);
    // A button still down from before the still must be released first, or the same press could
    // count as the answer to the wait.
    RunFramesWhileHeld();
    bInpWaitWithRender(kWaitUnits);
    RunFramesWhileHeld();
    Close();
    state.Restore();
}
