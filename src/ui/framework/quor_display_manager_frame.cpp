// The display manager's frame: the device's frame opened (the back buffer cleared), the active sprite
// screen drawn into the off-screen picture through the device, the picture put on the back buffer as
// one quad at the screen scale, the frame closed and presented to the TV and the GamePad through the
// shell's present step; and the frame nobody sees, stepped and presented but not drawn. The rendering
// hold suspends the frame.
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_texture.h"
#include "shell/platform_startup.h"
#include "ui/framework/quor_display_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/sprite_pass_calls.h"

namespace quor_display_manager_frame {

// Colour targets and depth cleared; the frame ends with colour slots 0 and 4 named as rendered
// (the back buffer has slot 0 only).
constexpr uint32_t kFrameClearFlags = 0x1F;
constexpr uint32_t kFrameClearColour = 0x000000FF;
constexpr uint32_t kFrameEndFlags = 0x11;
// The picture's quad: the whole texture, white at full alpha (the texel as it is), half depth.
constexpr ovra::S_FLOAT_RECT kWholeTexture = {0.0f, 0.0f, 1.0f, 1.0f};
constexpr ovra::S_RGBA8 kWhite = {255, 255, 255, 255};
constexpr float kScreenDepth = 0.5f;

// Puts the picture's texture on the current target (the back buffer) over quad. At the full scale
// every pixel takes its own texel at its centre, where a linear filter gives the texel itself: the
// texture is then sampled by point, the same pixels at less cost, and its filter set back after.
void DrawPicture(ovra::CCafeGraphicsDevice* device, ovra::CCafeTexture* texture, const ovra::S_FLOAT_RECT& quad,
                 bool fullScale) {
    if (texture == nullptr || !device->Begin2D()) {
        return;
    }
    ovra::S_CAFE_TEXCTX_ELEM& elem = texture->GetElem();
    const ovra::OVRA_GD_TEXFILTER mag = elem.eGetMagFilter();
    const ovra::OVRA_GD_TEXFILTER min = elem.eGetMinFilter();
    const ovra::OVRA_GD_MIPFILTER mip = elem.eGetMipFilter();
    if (fullScale) {
        elem.SetTexFilterMode(ovra::OVRA_GD_TEXFILTER_POINT, ovra::OVRA_GD_TEXFILTER_POINT, mip);
    }
    device->SetAlphaBlendEnable(0, false);
    device->SetAlphaTestEnable(false);
    device->SetDepthTestEnable(false);
    device->SetDepthWriteEnable(false);
    device->SetTexture(0, &texture->GetElem());
    device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_RGB, nullptr);
    device->Draw2DSpriteInternal(quad, kWholeTexture, kWhite, kScreenDepth);
    device->End2D();
    device->SetTexture(0, nullptr);
    if (fullScale) {
        elem.SetTexFilterMode(mag, min, mip);
    }
}

}  // namespace quor_display_manager_frame

void CQuorDisplayManager::ManagedUpdateOffScreen() {
    ++m_uiUpdateCount;
    if (isRenderHeld()) {
        ++m_uiHeldFrameCount;
        return;
    }
    OpenDeviceFrame();
    ManagedDrawOffScreen();
    ManagedDrawScreen();
}

void CQuorDisplayManager::ManagedUpdateUndrawn() {
    // The movie's pass feeds the movie's own frames: a playing movie is drawn.
    if (sprite_pass::isMoviePlaying()) {
        ManagedUpdateOffScreen();
        return;
    }
    ++m_uiUpdateCount;
    if (isRenderHeld()) {
        ++m_uiHeldFrameCount;
        return;
    }
    if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
        screen->pcGetSpriteManager()->ManagedStepUndrawn();
    }
    m_rcLastScreenQuad = ScreenQuad(m_nScreenScale);
    // The present step still runs: it is where the frame's time passes and its sound is rendered.
    if (ovra::CCafeGraphicsDevice::GetGraphicsDevice() != nullptr) {
        RenderHold();
        PresentForCafe(false);
        RenderRelease();
    }
    ++m_uiPresentCount;
}

void CQuorDisplayManager::OpenDeviceFrame() {
    using namespace quor_display_manager_frame;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    if (device == nullptr || m_bFrameOpen) {
        return;
    }
    // The back buffer cleared to opaque black and its depth to 1.0. The device answers false while a
    // frame is open already (someone else's): then this display does not own it.
    m_bFrameOpen = ovra::CCafeRawGraphicsDevice(device).BeginRendering(kFrameClearFlags, kFrameClearColour, 1.0f, 0);
}

void CQuorDisplayManager::ManagedDrawScreen() {
    using namespace quor_display_manager_frame;
    // Where the picture goes: the whole screen at scale 100, shrunk around the centre below it.
    m_rcLastScreenQuad = ScreenQuad(m_nScreenScale);
    if (ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice()) {
        OpenDeviceFrame();
        // A frame that cannot open is still presented.
        if (m_bFrameOpen) {
            DrawPicture(device, m_pOffScreen != nullptr ? m_pOffScreen->pGetDeviceTextureToDraw() : nullptr,
                        m_rcLastScreenQuad, m_nScreenScale == kFullScale);
            device->EndRendering(kFrameEndFlags);
            m_bFrameOpen = false;
        }
        // The shell's present step draws the platform applets on screen over the frame, copies the
        // back buffer to the GamePad and presents it; the display is held meanwhile.
        const bool held = isRenderHeld();
        RenderHold();
        PresentForCafe(false);
        if (!held) {
            RenderRelease();
        }
    }
    ++m_uiPresentCount;
}
