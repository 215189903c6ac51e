// The battle view's pass on the graphics device: the display's picture copied aside, drawn back over
// itself through the view shader with the map picture, the sight circles and the aimed tactic's area,
// then a halo in its force's colour under each unit shown.
#include <algorithm>
#include <cmath>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_view_manager.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/gfx2_shader_file.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shader_manager.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/display/quor_surface_blend.h"
#include "ui/framework/display/quor_surface_vertex.h"
#include "ui/framework/sprite_pass_calls.h"

namespace btl_view_render {

// The halo's size at display scale 1, in pixels.
constexpr float kHaloWidth = 130.0f;
constexpr float kHaloHeight = 90.0f;
// The scene's fade counter at rest: halos at the unit's own alpha.
constexpr int32_t kFadeRest = 10;
// The draw type of the halos: blended over by their alpha.
constexpr int32_t kHaloDrawType = 2;

float f(int32_t v) { return static_cast<float>(v); }

// Uploads a block of shader 0's constants when the shader has it.
void SetBlock(ovra::CCafeGraphicsDevice* device, ovra::CCafeHLPixelShader* shader, const void* handle,
              const float* values, uint32_t count)
{
    ovra::S_GFX2_UNIFORM uniform = {};
    if (handle != nullptr && shader->bGetUniform(handle, &uniform)) {
        device->SetPixelShaderParamsInternal(uniform, 0, count, values);
    }
}

// A field point's texel on the map picture: the map's bitmap point of the zoom now, scaled to the
// picture's size, and the texels a field unit spans there (measured one square along x, inwards).
bool bFieldToTexel(const CNPOINT& field, float texel[3])
{
    constexpr int32_t kProbe = 50;
    constexpr int32_t kFieldSide = btl_map_grid::kSquareSide * kProbe;
    const CBtlMapManager* map = g_pBtlMapManager;
    const CQuorSurface* picture = map != nullptr ? map->pGetMapBmp() : nullptr;
    if (picture == nullptr) {
        return false;
    }
    const EZoomMode zoom = map->eGetZoomMode();
    const int32_t w = map->GetCxMapBmp2(zoom);
    const int32_t h = map->GetCyMapBmp2(zoom);
    if (w <= 0 || h <= 0) {
        return false;
    }
    const float sx = static_cast<float>(picture->nGetWidth()) / static_cast<float>(w);
    const float sy = static_cast<float>(picture->nGetHeight()) / static_cast<float>(h);
    const EGridType ground = static_cast<EGridType>(2);
    CNPOINT at, beside;
    map->MeterToMapBmp(zoom, &at, field, ground);
    const int32_t step = field.x + kProbe <= kFieldSide ? kProbe : -kProbe;
    map->MeterToMapBmp(zoom, &beside, CNPOINT(field.x + step, field.y), ground);
    const float dx = static_cast<float>(beside.x - at.x) * sx;
    const float dy = static_cast<float>(beside.y - at.y) * sy;
    texel[0] = static_cast<float>(at.x) * sx;
    texel[1] = static_cast<float>(at.y) * sy;
    texel[2] = std::sqrt(dx * dx + dy * dy) / static_cast<float>(kProbe);
    return texel[2] > 0.0f;
}

bool isOffField(const CUnitFormation& unit)
{
    const int32_t state = unit.eGetState();
    return state == UNIT_STATE_AT_HEADQUARTERS || state == UNIT_STATE_REAWAKE || state == UNIT_STATE_AT_FORT;
}

// The halo's colour of a unit (its force's battle colour), false when it has none.
bool bHaloOf(const CUnitFormation& unit, ovra::S_RGBA8* colour)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t army = unit.nGetGunzei();
    if (scene == nullptr || army < 0) {
        return false;
    }
    const int32_t entry = btl_view::nArmyColourEntry(army);
    uint8_t rgb[3] = {};
    if (!btl_view::bHaloColour(static_cast<int32_t>(scene->eGetBattleColor(entry / 2, entry % 2)), rgb)) {
        return false;
    }
    *colour = ovra::S_RGBA8{rgb[0], rgb[1], rgb[2], btl_view::byHaloAlpha(unit.byGetAlpha(), kFadeRest)};
    return true;
}

// The halos of the units shown: those of the viewing side and those spotted.
void DrawHalos(ovra::CCafeGraphicsDevice* device, ovra::CCafeTexture* map)
{
    ovra::CCafeHLPixelShader* shader = pGetGamePixelShader(PIXELSHADER_BTL_HALO);
    const CUnitManager* units = g_pUnitManager;
    if (shader == nullptr || units == nullptr || !device->Begin2D()) {
        return;
    }
    device->SetNormalRenderState();
    SetupDrawTypeBlend(device, kHaloDrawType);
    device->SetDepthTestEnable(false);
    device->SetDepthWriteEnable(false);
    CCafeSurfaceUtil::SetDrawTexture(0, map);
    CCafeSurfaceUtil::InvalidateTextureInfo(1);
    device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_CUSTOM, shader);
    const uint32_t shown = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->byGetShownSideMask() : 3u;
    const float scale = g_pBtlMapManager != nullptr ? g_pBtlMapManager->fGetSpriteScale() : 1.0f;
    const float w = kHaloWidth * scale;
    const float h = kHaloHeight * scale;
    for (int32_t slot = 0; slot < CUnitManager::kUnitNum; ++slot) {
        const CUnitFormation* unit = units->pcGetUnit(slot);
        if (unit == nullptr || !unit->isCreated() || isOffField(*unit)) {
            continue;
        }
        const bool ownSide = (shown >> (slot / 16) & 1u) != 0;
        if (!ownSide && (unit->dwGetState() & CUnitFormation::kUnitSpotted) == 0) {
            continue;
        }
        ovra::S_RGBA8 colour = {};
        if (!bHaloOf(*unit, &colour) || colour.a == 0) {
            continue;
        }
        const CUnitSoldier* commander = unit->pcGetCommander();
        CNPOINT at = unit->ptGetScreenPoint();
        if (commander != nullptr) {
            CUnitManager::MilliMeterToScreen(&at, commander->ptGetFigureDisplayPos(0));
        }
        const ovra::S_FLOAT_RECT position = {f(at.x) - w / 2, f(at.y) - h / 2, f(at.x) + w / 2, f(at.y) + h / 2};
        const ovra::S_FLOAT_RECT uv = {0.0f, 0.0f, 1.0f, 1.0f};
        bQueueSurfaceQuad(device, position, uv, colour, 0.0f);
    }
    device->End2D();
}

}  // namespace btl_view_render

ovra::CCafeTexture* CQuorViewSprite::pSpriteCopy(int32_t width, int32_t height)
{
    const uint32_t serial = ovra::CCafeGraphicsDevice::uiGetCreationSerial();
    if (m_pSpriteCopy != nullptr && m_uiCopyDevice == serial) {
        const auto& surface = m_pSpriteCopy->GetElem().texture.surface;
        if (static_cast<int32_t>(surface.width) == width && static_cast<int32_t>(surface.height) == height) {
            return m_pSpriteCopy;
        }
    }
    ReleaseSpriteCopy();
    m_pSpriteCopy = CCafeSurfaceUtil::pCreateRTT(width, height, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8);
    m_uiCopyDevice = serial;
    return m_pSpriteCopy;
}

void CQuorViewSprite::ReleaseSpriteCopy()
{
    // A texture of a device that has gone went with it.
    if (m_pSpriteCopy != nullptr && m_uiCopyDevice == ovra::CCafeGraphicsDevice::uiGetCreationSerial() &&
        ovra::CCafeGraphicsDevice::GetGraphicsDevice() != nullptr) {
        ovra::bReleaseResource(m_pSpriteCopy);
    }
    m_pSpriteCopy = nullptr;
}

void CQuorViewSprite::RenderViewWithShader(const SFriendUnitFormationInfo* circles, int32_t count,
                                           const SSenpouUnitFormationInfo* tactic, const CNPOINT& screen,
                                           const CNPOINT& map)
{
    using namespace btl_view_render;
    ovra::CCafeGraphicsDevice* device = ovra::CCafeGraphicsDevice::GetGraphicsDevice();
    CQuorSurface* mapPicture = g_pBtlMapManager != nullptr ? g_pBtlMapManager->pGetMapBmp() : nullptr;
    ovra::CCafeTexture* mapTexture = mapPicture != nullptr ? mapPicture->pGetDeviceTextureToDraw() : nullptr;
    ovra::CCafeHLPixelShader* shader = pGetGamePixelShader(PIXELSHADER_BTL_VIEW);
    CQuorSurface* picture = sprite_pass::pcGetOffScreen();
    if (device == nullptr || !device->isRendering() || mapTexture == nullptr || shader == nullptr ||
        circles == nullptr || tactic == nullptr || picture == nullptr || !picture->isImage()) {
        return;
    }
    sprite_pass::WaitDrawDone();
    if (!sprite_pass::bBeginScreenScene(false)) {
        return;
    }
    // The pass reads the picture it draws over from a copy: a target is never sampled while drawn.
    ovra::CCafeTexture* copy = pSpriteCopy(picture->nGetWidth(), picture->nGetHeight());
    if (copy == nullptr || copy->pGetSurfaces() == nullptr || !device->Begin2D()) {
        sprite_pass::EndScreenScene();
        return;
    }
    device->CopyColorRenderTarget(0, nullptr, copy->pGetSurfaces(), nullptr);
    device->SetNormalRenderState();
    device->SetAlphaBlendEnable(0, false);
    device->SetDepthTestEnable(false);
    device->SetDepthWriteEnable(false);
    device->SetAlphaTestEnable(false);
    CCafeSurfaceUtil::SetDrawTexture(0, copy);
    CCafeSurfaceUtil::SetDrawTexture(1, mapTexture);
    device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_CUSTOM, shader);

    btl_view::SViewConstants constants = {};
    const CNPOINT offset = g_pBtlMapManager->ptGetScreenOffset();
    btl_view::BuildConstants(circles, count, *tactic, screen, map, offset, bFieldToTexel, &constants);
    // The shader measures the field in the map picture's texels, as sampled.
    const auto& mapSurface = mapTexture->GetElem().texture.surface;
    btl_view::BuildSightTiles(f(static_cast<int32_t>(mapSurface.width)), f(static_cast<int32_t>(mapSurface.height)),
                              &constants);
    device->FlushDL();
    SetBlock(device, shader, g_pShaderManager->pGetPictParams(), constants.afView, kPictParamFloats);
    SetBlock(device, shader, g_pShaderManager->pGetFrndParams(), &constants.aafCircle[0][0], kFrndParamFloats);
    SetBlock(device, shader, g_pShaderManager->pGetSnpParams(), constants.afTactic, kSnpParamFloats);
    SetBlock(device, shader, g_pShaderManager->pGetTileParams(), constants.afTiles, btl_view::kSightTileFloats);
    const ovra::S_FLOAT_RECT position = {0.0f, 0.0f, f(picture->nGetWidth()), f(picture->nGetHeight())};
    const ovra::S_FLOAT_RECT uv = {0.0f, 0.0f, 1.0f, 1.0f};
    bQueueSurfaceQuad(device, position, uv, ovra::S_RGBA8{255, 255, 255, 255}, 0.0f);
    device->End2D();
    CCafeSurfaceUtil::InvalidateTextureInfo(0);
    CCafeSurfaceUtil::InvalidateTextureInfo(1);

    DrawHalos(device, mapTexture);
    CCafeSurfaceUtil::InvalidateTextureInfo(0);
    CCafeSurfaceUtil::InvalidateTextureInfo(1);
    sprite_pass::EndScreenScene();
}
