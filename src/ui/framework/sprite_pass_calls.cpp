// The sprite passes' graphics calls over the graphics device: scenes on the display's off-screen
// picture (with the device's depth buffer) and on the stencil texture, the 2-D batch, the sprites'
// batch draws, the picture transforms of the screen effects and the waits. Each call is also noted
// in the stand-in journal, so that the passes' order can be read back, and the key of the stencil
// picture last made on the device is kept with the calls that make it. Without a device (or before
// its frame is open) the scenes and batches "begin" and nothing is drawn. The movie's picture is drawn
// by the movie manager inside its own screen scene.
#include "for_cafe/video/movie_manager.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/sprite_pass_calls.h"
#include "ui/framework/stencil_pass_key.h"
#include "ui/framework/window_system.h"

namespace sprite_pass_calls {

// Stands for the display's off-screen picture while the display is not up (tests without a display):
// a surface object without image, so that the screen effects have their surface to be created on.
CQuorSurface& OffScreenStandIn() {
    static CQuorSurface s_OffScreen;
    return s_OffScreen;
}

// Scene clears: colour (every target), depth and stencil; the screen is cleared to opaque black, the
// stencil target's colour to white with alpha 0 (nothing in front).
constexpr uint32_t kScreenClearFlags = 0x3F;
constexpr uint32_t kScreenClearColour = 0x000000FFu;
constexpr uint32_t kStencilClearFlags = 0xF;
constexpr uint32_t kStencilClearColour = 0xFFFFFF00u;
constexpr uint32_t kEndWithDepth = 0x40000001u;
constexpr uint32_t kEndColour = 1u;

// The scene this file has open on the device: none, the screen, or the stencil target.
enum class EScene { NONE, SCREEN, STENCIL };
EScene s_eScene = EScene::NONE;

// What the stencil target holds (known only after a clear and draws made on the device), and whether
// the stencil scene now open on the device adds to it.
CStencilPassKey s_StencilHeld;
bool s_bStencilJustCleared = false;
bool s_bStencilMaking = false;

// The device while its frame is open (scenes can begin only then); null otherwise.
ovra::CCafeGraphicsDevice* pFrameDevice() {
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    return device != nullptr && device->isRendering() ? device : nullptr;
}

// The first colour surface of a render-target texture.
ovra::CCafeSurface* pTargetOf(ovra::CCafeTexture* texture) {
    return texture != nullptr ? texture->pGetSurfaces() : nullptr;
}

// A scene on a render target: null colours mean none can begin.
bool bBeginDeviceScene(ovra::CCafeGraphicsDevice* device, ovra::CCafeSurface* colour, uint32_t flags,
                       uint32_t clearColour, EScene scene) {
    if (colour == nullptr) {
        return false;
    }
    ovra::CCafeSurface* colours[] = {colour};
    if (!device->BeginScene(colours, CCafeSurfaceUtil::pGetDepthBuffer(), 1, true, flags, clearColour, 1.0f, 0)) {
        return false;
    }
    s_eScene = scene;
    return true;
}

void EndDeviceScene(EScene scene, uint32_t flags = kEndWithDepth) {
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (s_eScene != scene || device == nullptr) {
        return;
    }
    if (device->is2DOpen()) {
        device->End2D();
    }
    device->EndScene(flags);
    s_eScene = EScene::NONE;
    if (scene == EScene::SCREEN) {
        if (CQuorSurface* picture = g_WindowSystem.pcGetOffScreenSurface()) {
            picture->MarkDeviceDrawn();
        }
    }
}

// A transform of the display's picture, recorded with its level so that tests see which ran. The
// picture is read back from the device first when the GPU drew it (the surface does that), and
// goes back before the next scene draws into it.
void Transform(const char* name, uint32_t (CQuorSurface::*change)(int32_t), int32_t level) {
    g_StandInJournal.Record(name, level);
    (sprite_pass::pcGetOffScreen()->*change)(level);
}

}  // namespace sprite_pass_calls

namespace sprite_pass {

CQuorSurface* pcGetOffScreen() {
    CQuorSurface* picture = g_WindowSystem.pcGetOffScreenSurface();
    return picture != nullptr ? picture : &sprite_pass_calls::OffScreenStandIn();
}

uint32_t dwGetDisplayTime() { return g_WindowSystem.dwGetElapseTime(); }

void BeforeDrawToOffScreen() { CCafeSurfaceUtil::CallBeforeDrawToOffScreen(); }

void AfterDrawToOffScreen() { CCafeSurfaceUtil::CallAfterDrawToOffScreen(); }

bool bBeginScreenScene(bool clear) {
    using namespace sprite_pass_calls;
    g_StandInJournal.Record("sprite_pass::bBeginScreenScene", clear ? 1 : 0);
    if (g_StandInJournal.bTakeFailure("sprite_pass::bBeginScreenScene")) {
        return false;
    }
    ovra::CCafeGraphicsDevice* device = pFrameDevice();
    CQuorSurface* picture = g_WindowSystem.pcGetOffScreenSurface();
    if (device == nullptr || picture == nullptr) {
        return true;
    }
    return bBeginDeviceScene(device, pTargetOf(picture->pGetDeviceTextureToDraw()), clear ? kScreenClearFlags : 0,
                             kScreenClearColour, EScene::SCREEN);
}

void EndScreenScene() {
    g_StandInJournal.Record("sprite_pass::EndScreenScene");
    sprite_pass_calls::EndDeviceScene(sprite_pass_calls::EScene::SCREEN);
}

void ClearStencil(bool onDevice) {
    using namespace sprite_pass_calls;
    g_StandInJournal.Record("sprite_pass::ClearStencil");
    if (ovra::CCafeGraphicsDevice* device = onDevice ? pFrameDevice() : nullptr) {
        s_StencilHeld.Forget();
        s_bStencilJustCleared = false;
        if (bBeginDeviceScene(device, pTargetOf(CCafeSurfaceUtil::pGetStencilTexture()), kStencilClearFlags,
                              kStencilClearColour, EScene::STENCIL)) {
            device->EndScene(kEndColour);
            s_eScene = EScene::NONE;
            // The cleared picture: a key with no draws yet, which the scene that follows fills.
            s_StencilHeld.Begin();
            s_bStencilJustCleared = true;
        }
    }
}

bool isStencilHeld(const CStencilPassKey& key) { return sprite_pass_calls::s_StencilHeld.isSameAs(key); }

bool bBeginStencilScene(bool onDevice) {
    using namespace sprite_pass_calls;
    g_StandInJournal.Record("sprite_pass::bBeginStencilScene");
    if (g_StandInJournal.bTakeFailure("sprite_pass::bBeginStencilScene")) {
        return false;
    }
    ovra::CCafeGraphicsDevice* device = onDevice ? pFrameDevice() : nullptr;
    const bool cleared = s_bStencilJustCleared;
    s_bStencilJustCleared = false;
    if (device == nullptr) {
        return true;
    }
    if (!bBeginDeviceScene(device, pTargetOf(CCafeSurfaceUtil::pGetStencilTexture()), 0, 0, EScene::STENCIL)) {
        s_StencilHeld.Forget();
        return false;
    }
    // The scene's draws add to the key of the picture cleared just before; draws over a picture
    // not so cleared leave what the target holds unknown.
    s_bStencilMaking = cleared && s_StencilHeld.isKnown();
    if (!s_bStencilMaking) {
        s_StencilHeld.Forget();
    }
    return true;
}

void EndStencilScene() {
    g_StandInJournal.Record("sprite_pass::EndStencilScene");
    sprite_pass_calls::EndDeviceScene(sprite_pass_calls::EScene::STENCIL);
    sprite_pass_calls::s_bStencilMaking = false;
}

bool bBegin2D() {
    using namespace sprite_pass_calls;
    g_StandInJournal.Record("sprite_pass::bBegin2D");
    if (g_StandInJournal.bTakeFailure("sprite_pass::bBegin2D")) {
        return false;
    }
    ovra::CCafeGraphicsDevice* device = pFrameDevice();
    if (device == nullptr || s_eScene == EScene::NONE) {
        return true;
    }
    if (!device->Begin2D()) {
        return false;
    }
    // Every batch starts from the normal 2-D state: blending and depth as each draw sets them.
    device->SetNormalRenderState();
    return true;
}

void End2D() {
    g_StandInJournal.Record("sprite_pass::End2D");
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (device != nullptr && device->is2DOpen()) {
        device->End2D();
    }
}

void DrawDummySurface() { CCafeSurfaceUtil::DrawDummySurface(pcGetOffScreen()); }

void WaitDrawDone() { CCafeSurfaceUtil::WaitDrawDone(); }

// The destination's position and the draw type identify the draw for a reader of the journal.
void DrawToOffScreen(const CQuorSurface::SDrawParameter& param, uint32_t target) {
    g_StandInJournal.Record("CQuorSurface::DrawToOffScreen", param.rcDestination.x, param.rcDestination.y,
                            param.eDrawType, static_cast<int32_t>(target));
    CQuorSurface::DrawToOffScreen(param, static_cast<int32_t>(target));
}

void DrawLineToOffScreen(const CNPOINT& from, const CNPOINT& to, uint32_t colour, DRAW_TYPE type) {
    g_StandInJournal.Record("CQuorSurface::DrawLineToOffScreen", from.x, from.y, to.x, type);
    CQuorSurface::DrawLineToOffScreen(from, to, colour, type);
}

void PrepareDrawToOffScreenForCafe(const CQuorSurface::SDrawParameter& param) {
    g_StandInJournal.Record("CQuorSurface::PrepareDrawToOffScreenForCafe", param.rcDestination.x,
                            param.rcDestination.y, param.eDrawType);
    using namespace sprite_pass_calls;
    quor_surface_gpu::SStencilDraw made = {};
    if (!CQuorSurface::bPrepareDrawToOffScreenForCafe(param, &made)) {
        return;
    }
    if (s_bStencilMaking && s_eScene == EScene::STENCIL) {
        s_StencilHeld.Add(made);
    } else {
        s_StencilHeld.Forget();
    }
}

void ChangeBlack(int32_t level) {
    sprite_pass_calls::Transform("CQuorSurface::ChangeBlack", &CQuorSurface::ChangeBlack, level);
}

void ChangeWhite(int32_t level) {
    sprite_pass_calls::Transform("CQuorSurface::ChangeWhite", &CQuorSurface::ChangeWhite, level);
}

void ChangeGray(int32_t level) {
    sprite_pass_calls::Transform("CQuorSurface::ChangeGray", &CQuorSurface::ChangeGray, level);
}

void ChangeSepia(int32_t level) {
    sprite_pass_calls::Transform("CQuorSurface::ChangeSepia", &CQuorSurface::ChangeSepia, level);
}

bool isMoviePlaying() {
    const CMovieManager* movie = CMovieManager::GetInstance();
    return movie != nullptr && movie->nGetState() >= CMovieManager::kStateOpen;
}

void RenderMovie()
{
    CMovieManager* movie = CMovieManager::GetInstance();
    if (movie == nullptr || !bBeginScreenScene(false)) {
        return;
    }
    movie->Render();
    g_StandInJournal.Record("sprite_pass::EndScreenScene");
    sprite_pass_calls::EndDeviceScene(sprite_pass_calls::EScene::SCREEN, sprite_pass_calls::kEndColour);
}

}  // namespace sprite_pass
