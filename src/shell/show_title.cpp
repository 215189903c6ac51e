// The title backdrop: the start-up background over the standard start-up region while the main menu
// runs, its remaking and hiding, and the touch wait.
#include "shell/show_title.h"

#include "core/lowlib/geometry.h"
#include "shell/frame_pump.h"
#include "shell/screen_fade.h"
#include "shell/startup_memory.h"
#include "sound/sound_manager.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"

namespace show_title {

// Kept for the whole run: made before the program starts, gone when it ends.
CQuorSprite s_Sprite;
CQuorSurface s_Surface;
int32_t s_nOpen = 0;
// Close leaves this count alone, and RemakeBackground adds to it because it goes through Open.
uint32_t s_uiOpenCount = 0;

// The background picture's layout item: the whole 1280 x 720 design in every screen mode.
constexpr CParamView2::SLayoutParamBase kBackgroundItem = {0, 0, 1280, 720};
constexpr uint8_t kOpaque = 255;
constexpr DRAW_ACCESS_MODE kScaledAccess = static_cast<DRAW_ACCESS_MODE>(1);
constexpr DRAW_TYPE kBlendDraw = static_cast<DRAW_TYPE>(2);
constexpr DRAW_TYPE kPlainSprite = static_cast<DRAW_TYPE>(0);

}  // namespace show_title

void CShowTitle::Open()
{
    using namespace show_title;
    ClearScreenPicture();
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (int32_t group : kPartGroups) {
            parts->Load(static_cast<EG1T>(group), -1, nullptr);
        }
    }
    CreateBackground(&s_Sprite, &s_Surface);
    s_nOpen = 1;
    ++s_uiOpenCount;
}

void CShowTitle::Close()
{
    using namespace show_title;
    // The sprite leaves the manager before it is destroyed, and the surface goes last because the
    // sprite was created on it.
    s_Sprite.bRemoveFromManager();
    s_Sprite.Destroy();
    s_Surface.Destroy();
    ClearScreenPicture();
    s_nOpen = 0;
}

void CShowTitle::CreateBackground(CQuorSprite* sprite, CQuorSurface* surface)
{
    using namespace show_title;
    if (sprite == nullptr || surface == nullptr) {
        return;
    }
    CREGION standard;
    CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(standard);
    CREGION drawn;
    CREGION local;
    // The drawn region is used twice: for drawing the picture into the surface, and as the
    // sprite's source region.
    CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(&drawn, &local, &kBackgroundItem, &kBackgroundItem,
                                                                &kBackgroundItem, nullptr);
    ovra::IMemoryAllocator* scene = pGetGlobalHeap(GLOBAL_HEAP_SCENE);
    surface->bCreateEmptyImage(standard.width, standard.height, scene, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0);
    sprite->bCreate(surface, kSpritePriority, nullptr, kPlainSprite);

    CQuorSurface* picture = nullptr;
    // A count of 0 means that nothing was loaded, and the surface stays empty. Otherwise the same
    // count is handed back to DestroyFromStream, as the picture is needed only until it has been
    // drawn into the surface.
    uint32_t count = CStartupBaseDialog::CreateFromStreamAtOpening(kBackgroundPicture, picture, scene);
    if (count != 0) {
        surface->DrawSurface(picture, local, drawn, kOpaque, CQuorSurface::kNeutralColour, 0, 0, 0, 0, kScaledAccess,
                             kBlendDraw, 0);
        CQuorSurface::DestroyFromStream(picture, count);
    }

    sprite->SetVisible(1);
    sprite->SetSrcRegion(drawn);
    sprite->SetAlpha(kOpaque);
    sprite->SetAreaPos(standard.x, standard.y);
    sprite->SetAreaSize(standard.width, standard.height);
    // Registered last, once its visibility, source region, alpha, position and size are all set.
    sprite->bAddToManager();
}

void CShowTitle::RemakeBackground()
{
    // The flag is tested first because Close sets it to 0; a backdrop that is not open stays
    // closed.
    if (show_title::s_nOpen != 0) {
        Close();
        Open();
    }
}

// The open flag stays at 1, so a later RemakeBackground still rebuilds the backdrop and makes it
// visible again.
void CShowTitle::Hide() { show_title::s_Sprite.SetVisible(0); }

bool CShowTitle::bInpWait(int32_t seconds)
{
    using namespace show_title;
    DefaultRenderScene();
    // A touch still held from the screen before must end first, or it could be taken for the
    // answer to this wait.
    WaitTouchReleased();
    // The wait answers false when the screen was touched before the time ran out.
    if (bInpWaitWithRender(seconds * 100)) {
        // The result is turned round here: true from the wait means that the time ran out, which
        // this method reports as false.
        return false;
    }
    sndmgrPlaySE(static_cast<eSE_ID>(kTouchSe), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    // Returning only after the release keeps this same touch from acting on whatever the caller
    // does next.
    WaitTouchReleased();
    return true;
}

int32_t CShowTitle::nGetOpenFlag() { return show_title::s_nOpen; }

const CQuorSprite& CShowTitle::GetSprite() { return show_title::s_Sprite; }

const CQuorSurface& CShowTitle::GetSurface() { return show_title::s_Surface; }

uint32_t CShowTitle::uiGetOpenCount() { return show_title::s_uiOpenCount; }

void CShowTitle::ResetOpenCount() { show_title::s_uiOpenCount = 0; }
