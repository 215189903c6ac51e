// The display manager's frame: the device's frame opened (the back buffer cleared), the active sprite
// screen drawn into the off-screen picture through the device, the picture put on the back buffer as
// one quad at the screen scale (at full scale over a back buffer of its own shape, copied instead), the
// frame closed and presented to the TV and the GamePad through the shell's present step; and the frame
// nobody sees, stepped and presented but not drawn. The rendering hold suspends the frame.
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_calls.h"
#include "shell/platform_startup.h"
#include "ui/framework/own_render_pass.h"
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

// The back buffer's surface when the quad lays the picture on it texel for texel: the quad covers the
// whole back buffer, which has the picture's size, format and sampling, and the picture's texture
// shows its channels unswizzled. The white modulation keeps every texel's colour, so a copy of the
// picture's surface then leaves the same colours as the drawn quad. Null otherwise.
GX2Surface* pCopyTarget(ovra::CCafeGraphicsDevice* device, const ovra::CCafeTexture& texture,
                        const ovra::S_FLOAT_RECT& quad) {
    const ovra::CCafeSurface* back = device->pGetCurrentBackBuffer();
    if (back == nullptr || back->surface.rtData == nullptr) {
        return nullptr;
    }
    GX2Surface& to = back->surface.rtData->colorBuffer.surface;
    const GX2Texture& view = texture.GetElem().texture;
    const GX2Surface& from = view.surface;
    const bool whole = quad.left == 0.0f && quad.top == 0.0f && quad.right == static_cast<float>(to.width) &&
                       quad.bottom == static_cast<float>(to.height);
    const bool sameShape = from.dim == GX2_SURFACE_DIM_2D && to.dim == GX2_SURFACE_DIM_2D && from.width == to.width &&
                           from.height == to.height && from.format == to.format && from.aa == to.aa;
    const bool plainView = view.compSel == GX2_COMP_SEL_RGBA && view.viewFirstMip == 0 && view.viewFirstSlice == 0;
    return whole && sameShape && plainView && from.image != nullptr && to.image != nullptr ? &to : nullptr;
}

// Puts the picture's texture on the current target (the back buffer) over quad: colour times white,
// at full alpha (the texture operation takes the vertex's alpha). Where the picture can be copied it
// is, and only its alpha is drawn over it, flat, which shades no texel. The pipeline state is left as
// the drawn quad leaves it either way.
void DrawPicture(ovra::CCafeGraphicsDevice* device, ovra::CCafeTexture* texture, const ovra::S_FLOAT_RECT& quad) {
    if (texture == nullptr) {
        return;
    }
    GX2Surface* copyTo = pCopyTarget(device, *texture, quad);
    if (copyTo != nullptr) {
        GX2CopySurface(&texture->GetElem().texture.surface, 0, 0, copyTo, 0, 0);
    }
    if (!device->Begin2D()) {
        return;
    }
    device->SetAlphaBlendEnable(0, false);
    device->SetAlphaTestEnable(false);
    device->SetDepthTestEnable(false);
    device->SetDepthWriteEnable(false);
    if (copyTo != nullptr) {
        const ovra::S_GD_RENDER_STATE& state = device->GetRenderState();
        const bool colour = state.abColourWrite[0];
        const bool alpha = state.abAlphaWrite[0];
        device->SetColourWriteEnable(0, false, true);
        device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_COLOUR, nullptr);
        device->Draw2DSpriteInternal(quad, kWholeTexture, kWhite, kScreenDepth);
        device->End2D();
        device->SetColourWriteEnable(0, colour, alpha);
        if (device->Begin2D()) {
            device->SetTexture(0, &texture->GetElem());
            device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_RGB, nullptr);
            device->End2D();
        }
        device->SetTexture(0, nullptr);
        return;
    }
    device->SetTexture(0, &texture->GetElem());
    device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_RGB, nullptr);
    device->Draw2DSpriteInternal(quad, kWholeTexture, kWhite, kScreenDepth);
    device->End2D();
    device->SetTexture(0, nullptr);
}

}  // namespace quor_display_manager_frame

void CQuorDisplayManager::ManagedDrawOffScreen() {
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    if (screen == nullptr) {
        return;
    }
    // Outside a frame (a list or an event taking its picture of the screen behind it) the draw opens
    // the device's pass for itself, nothing cleared, and closes it without presenting: the picture
    // then holds the screen as it stands now, not as the last frame showed it.
    const COwnRenderPass pass(ovra::CCafeGraphicsDevice::GetGraphicsDevice());
    screen->pcGetSpriteManager()->ManagedDrawToOffScreen();
}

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
                        m_rcLastScreenQuad);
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
