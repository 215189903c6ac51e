// The battle mini-map: creation from the stage's picture and the parts, the per-frame picture with its
// objects, dots, flares, alerts and view frame, and the coordinate conversions.
#include "battle/ui/btl_mini_map.h"

#include <algorithm>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/btl_ui_windows.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "shell/work_resource_stream.h"
#include "ui/framework/own_render_pass.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"

using btl_bar::pUIPart;

namespace btl_mini_map_cpp {

// The picture region R0 and the covered region R1, in zoom-0 map-bitmap pixels.
constexpr int32_t kR0x = 264;
constexpr int32_t kR0y = 232;
constexpr int32_t kR1x = 568;
constexpr int32_t kR1y = 812;
constexpr int32_t kR1w = 2508;
constexpr int32_t kR1h = 1653;
// The shift (304, 580) between map bitmap and covered area. It is taken off on the way to the
// mini-map and added on the way back, so both directions must agree on it.
constexpr int32_t kQx = kR1x - kR0x;
constexpr int32_t kQy = kR1y - kR0y;
// The last pixel index, 191. Markers are clamped to 0..kLast, not to the size.
constexpr int32_t kLast = CBtlMiniMap::kSize - 1;

constexpr int32_t kPartIcon = 2325;
constexpr int32_t kPartDot = 2326;
constexpr int32_t kPartCorner = 2450;
constexpr int32_t kPartHighlight = 2322;
constexpr int32_t kPartFlare = 2482;
constexpr int32_t kPartAlert = 2480;
// The tint for untinted draws. Its 0x40 per byte equals the base of 64 from which the attack pulse
// is computed.
constexpr uint32_t kNeutral = 0x40404040u;
// Pixel format of the canvases.
constexpr ovra::OVRA_PIXEL_FORMAT kFormat = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8;
constexpr DRAW_TYPE kBlend = static_cast<DRAW_TYPE>(2);
constexpr DRAW_ACCESS_MODE kScaled = static_cast<DRAW_ACCESS_MODE>(1);
// Pad flags of the fort-jump highlight.
constexpr uint32_t kPadZL = 0x100;
constexpr uint32_t kPadZR = 0x200;
constexpr uint32_t kPadL = 0x400;
constexpr uint32_t kPadR = 0x800;
// Unit states that keep a unit off the map: at headquarters, re-awaking, at a fort.
constexpr int32_t kStateAtHeadQuarters = 6;
constexpr int32_t kStateReawake = 14;
constexpr int32_t kStateAtFort = 20;
// A bit of dwGetState(), unlike the state values above, which are compared with eGetState().
constexpr uint32_t kUnitWithdrawn = 0x200;
// The attack pulse's period in milliseconds.
constexpr int32_t kPulsePeriod = 600;
EZoomMode eSceneZoom()
{
    // Without a scene zoom 0 is assumed, the zoom in which the region constants are given, so no
    // rescaling takes place.
    return static_cast<EZoomMode>(g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetZoomMode() : 0);
}

// Keeps things outside the covered area visible at the border: (-5, 200) becomes (0, 191).
CNPOINT ptClampMini(const CNPOINT& p) { return CNPOINT(std::clamp(p.x, 0, kLast), std::clamp(p.y, 0, kLast)); }

// The colour column of an object's side: its first force's battle colour / 2, 2 for no side.
int32_t nColourColumn(int32_t side)
{
    if (side != 0 && side != 1) {
        return 2;
    }
    // Halving puts battle colours 0 and 1 in column 0, and 2 and 3 in column 1.
    return g_pBtlSceneManager != nullptr ? static_cast<int32_t>(g_pBtlSceneManager->eGetBattleColor(side, 0)) / 2 : 0;
}

// Two parabolas over t = 0..period, one for each direction. With period 600, base 64 and swing 32
// the rising half goes 80, 96, 80 and the falling half 80, 64, 80. As h is twice the largest d,
// both give 80 at the ends, so a change of direction makes no jump.
int32_t nPulseValue(int32_t t, int32_t period, int32_t rising, int32_t base, int32_t swing)
{
    const int32_t h = std::max(1, period * period / 2);
    const int32_t d = (t - period / 2) * (t - period / 2);
    const int32_t v = rising != 0 ? base + swing * (h - d) / h : base + swing * d / h;
    return v & 0xFF;
}

}  // namespace btl_mini_map_cpp

using namespace btl_mini_map_cpp;

uint32_t CBtlMiniMap::uiGetMinimapFileID(uint32_t stage) { return btl_map_stage_ids::uiMinimapFileID(stage); }

CBtlMiniMap::~CBtlMiniMap() { Destroy(); }

// Can be called again, as it destroys the earlier map first. The map, object and scene managers
// should be set up beforehand: the places of headquarters and forts are converted here once, and
// DrawObjects reuses them every frame.
bool CBtlMiniMap::bCreate(uint32_t priority, CView* parent, ovra::IMemoryAllocator* allocator, const CNPOINT& position,
                          uint32_t stage, int32_t showViewFrame)
{
    Destroy();
    m_pParent = parent;
    m_rcArea = CREGION(position.x, position.y, kSize, kSize);
    m_pAllocator = allocator;
    m_uiStage = stage;
    if (allocator == nullptr) {
        return false;
    }
    // The background: the stage's picture; empty for a stage without one or whose picture cannot be
    // read, so that the battle still runs.
    m_pBackground = btl_bar::pNewImage(kSize, kSize, allocator);
    if (m_pBackground == nullptr) {
        return false;
    }
    // With nobody watching the picture waits for the first frame that composes the mini-map.
    m_uiPendingPicture = uiGetMinimapFileID(stage);
    if (!isZeroNinUnseen()) {
        DrawPendingPicture();
    }
    // The canvas is what the sprite shows. The background stays a separate image because each
    // frame starts by copying it over the canvas.
    m_pCanvas = btl_bar::pNewImage(kSize, kSize, allocator);
    if (m_pCanvas == nullptr || !m_Sprite.bCreate(m_pCanvas, priority, parent, kBlend)) {
        Destroy();
        return false;
    }
    m_Sprite.SetSrcRegion(CREGION(0, 0, kSize, kSize));
    m_Sprite.SetArea(m_rcArea);
    m_Sprite.SetVisible(1);
    // Without a sprite screen (a battle run headless) the picture is kept but not shown.
    m_Sprite.bAddToManager();
    // The parts, at the sizes the picture uses.
    m_Icon.pSurface = pUIPart(kPartIcon, m_Icon.rcSource);
    // DrawPart takes only the origin from these rectangles and gets the size and the offset within
    // the strip from its caller.
    m_Icon.rcSource.width = 20;
    m_Dot.pSurface = pUIPart(kPartDot, m_Dot.rcSource);
    m_Dot.rcSource.width = 20;
    m_Corner.pSurface = pUIPart(kPartCorner, m_Corner.rcSource);
    m_Corner.rcSource.width = 12;
    m_Corner.rcSource.height = 12;
    m_Highlight.pSurface = pUIPart(kPartHighlight, m_Highlight.rcSource);
    m_Highlight.rcSource.width = 40;
    m_Flare.pSurface = pUIPart(kPartFlare, m_Flare.rcSource);
    m_Flare.rcSource.width = 16;
    m_Flare.rcSource.height = 16;
    // Keeps its full size, because UpdateAlert scales the whole part by rcSource's width and
    // height.
    m_Alert.pSurface = pUIPart(kPartAlert, m_Alert.rcSource);
    // A negative counter means that the animation is idle; 0 is its first frame.
    m_nHighlightCounter = -1;
    m_nEchoCounter = -1;
    ClearFlareUnitID();
    m_nFlareCounter = -1;
    for (int32_t i = 0; i < 2; ++i) {
        m_auiAlertTimer[i] = kAlertIdle;
        m_aptAlert[i] = CNPOINT(0, 0);
    }
    // The objects' places.
    for (CNPOINT& p : m_aptHeadQuarters) {
        p = CNPOINT(0, 0);
    }
    for (CNPOINT& p : m_aptFort) {
        p = CNPOINT(0, 0);
    }
    // Without the object manager the places stay at (0, 0), and DrawObjects draws none of them.
    if (const CBtlObjManager* objects = g_pBtlObjManager) {
        for (int32_t i = 0; i < kHeadQuartersSlots; ++i) {
            if (const CBtlObjHeadQuarters* hq = objects->pcGetHeadQuarters(i)) {
                CNPOINT at;
                hq->ptGetTargetMilliMeterPos(at);
                m_aptHeadQuarters[i] = ptMilliMeterToMiniMap(at);
            }
        }
        for (int32_t i = 0; i < kFortSlots; ++i) {
            if (const CBtlObjFort* fort = objects->pcGetFort(i)) {
                CNPOINT at;
                fort->ptGetTargetMilliMeterPos(at);
                m_aptFort[i] = ptMilliMeterToMiniMap(at);
            }
        }
    }
    m_nShowViewFrame = showViewFrame;
    // Dragging over the map has no effect until this is set; a click works regardless.
    nDragFollow = 0;
    return true;
}

void CBtlMiniMap::DrawPendingPicture()
{
    const uint32_t file = m_uiPendingPicture;
    // Cleared before reading, so the picture is tried once only. A failed read leaves the
    // background empty and is not repeated on every frame.
    m_uiPendingPicture = 0;
    if (file == 0 || m_pBackground == nullptr) {
        return;
    }
    CQuorSurface* decoded = CQuorSurface::pNewFromAllocator(m_pAllocator);
    const bool read = decoded != nullptr && bWithWorkResourceStream(file, [decoded](ovra::IInputStream* stream) {
                          return decoded->bCreateOneTexFromStream(stream);
                      });
    if (read) {
        m_pBackground->DrawSurfaceCopy(decoded, CREGION(0, 0, kSize, kSize), CNPOINT(0, 0), 0);
    }
    // The decoded image is only a source for the copy and is given back whether or not the read
    // succeeded.
    if (decoded != nullptr) {
        decoded->Clear();
    }
}

void CBtlMiniMap::Destroy()
{
    // Drops a picture still waiting, so that it cannot be drawn for a map that is gone. After that
    // the sprite goes before the canvas it shows.
    m_uiPendingPicture = 0;
    m_Sprite.bRemoveFromManager();
    m_Sprite.Destroy();
    btl_bar::ReleaseImage(m_pCanvas);
    btl_bar::ReleaseImage(m_pBackground);
}

void CBtlMiniMap::SetAreaPos(const CNPOINT& position)
{
    // The stored area has to move along with the sprite, since the hit test and the screen
    // conversions read m_rcArea.
    m_rcArea.x = position.x;
    m_rcArea.y = position.y;
    m_Sprite.SetArea(m_rcArea);
}

// ---- conversions ----

void CBtlMiniMap::MapBmpToMiniMap(CNPOINT& out, const CNPOINT& in) const
{
    CNPOINT p = in;
    // The region constants hold for zoom 0, so a zoom-1 point is first scaled by the ratio of the
    // two bitmap sizes.
    if (eSceneZoom() == static_cast<EZoomMode>(1) && g_pBtlMapManager != nullptr) {
        const int32_t cx0 = g_pBtlMapManager->GetCxMapBmp2(static_cast<EZoomMode>(0));
        const int32_t cy0 = g_pBtlMapManager->GetCyMapBmp2(static_cast<EZoomMode>(0));
        const int32_t cx1 = g_pBtlMapManager->GetCxMapBmp2(static_cast<EZoomMode>(1));
        const int32_t cy1 = g_pBtlMapManager->GetCyMapBmp2(static_cast<EZoomMode>(1));
        // With no zoom-0 width, out keeps the value the caller gave it.
        if (cx0 == 0) {
            return;
        }
        p.x = cx1 != 0 ? p.x * cx0 / cx1 : p.x;
        p.y = cy1 != 0 ? p.y * cy0 / cy1 : p.y;
    }
    // Map x 304 gives 0 and 1558 gives 1254 * 192 / 2508 = 96. The result may lie outside the
    // picture; callers clamp it when they draw.
    out.x = (p.x - kR1x + kR0x) * kSize / kR1w;
    out.y = (p.y - kR1y + kR0y) * kSize / kR1h;
}

void CBtlMiniMap::ScreenToMiniMap(CNPOINT& out, const CNPOINT& in) const
{
    const CNPOINT origin = g_pBtlMapManager != nullptr ? g_pBtlMapManager->ptGetScreenOffset() : CNPOINT(0, 0);
    // Taking off the map's screen offset turns a screen point into a map-bitmap point.
    MapBmpToMiniMap(out, in - origin);
}

void CBtlMiniMap::MiniMapToScreenOverlapMiniMap(CNPOINT& out, const CNPOINT& in) const
{
    const CNPOINT parent = m_pParent != nullptr ? CNPOINT(m_pParent->rcGetArea().x, m_pParent->rcGetArea().y) : CNPOINT(0, 0);
    // The map's area is relative to its parent, so both origins are added; only the direct parent
    // is counted.
    out = in + CNPOINT(m_rcArea.x, m_rcArea.y) + parent;
}

void CBtlMiniMap::ScreenOverlapMiniMapToMapBmp(CNPOINT& out, const CNPOINT& in) const
{
    CNPOINT origin;
    MiniMapToScreenOverlapMiniMap(origin, CNPOINT(0, 0));
    // Points off the mini-map are pulled to its nearest edge, so a drag that leaves the map still
    // gives a place within the covered area.
    const CNPOINT d(std::clamp(in.x, origin.x, origin.x + kSize) - origin.x, std::clamp(in.y, origin.y, origin.y + kSize) - origin.y);
    // The inverse of MapBmpToMiniMap: 96 pixels from the left gives 2508 * 96 / 192 + 304 = 1558.
    // The result is then scaled to zoom 1 if that is the current zoom.
    out.x = kR1w * d.x / kSize + kQx;
    out.y = kR1h * d.y / kSize + kQy;
    if (eSceneZoom() == static_cast<EZoomMode>(1) && g_pBtlMapManager != nullptr) {
        const int32_t cx0 = g_pBtlMapManager->GetCxMapBmp2(static_cast<EZoomMode>(0));
        const int32_t cy0 = g_pBtlMapManager->GetCyMapBmp2(static_cast<EZoomMode>(0));
        if (cx0 != 0 && cy0 != 0) {
            out.x = out.x * g_pBtlMapManager->GetCxMapBmp2(static_cast<EZoomMode>(1)) / cx0;
            out.y = out.y * g_pBtlMapManager->GetCyMapBmp2(static_cast<EZoomMode>(1)) / cy0;
        }
    }
}

void CBtlMiniMap::ScreenOverlapMiniMapToMilliMeter(CNPOINT& out, const CNPOINT& in) const
{
    CNPOINT bmp;
    ScreenOverlapMiniMapToMapBmp(bmp, in);
    CNPOINT metres(0, 0);
    if (g_pBtlMapManager != nullptr) {
        g_pBtlMapManager->MapBmpToMeter(eSceneZoom(), &metres, bmp);
    }
    // The fine unit is 1/1024 of a metre, not 1/1000: 3 metres become 3072. Without a map manager
    // the result is (0, 0).
    out = CNPOINT(metres.x << 10, metres.y << 10);
}

bool CBtlMiniMap::bIsOverlap(const CNPOINT& point) const
{
    if (!isCreated()) {
        return false;
    }
    CNPOINT origin;
    MiniMapToScreenOverlapMiniMap(origin, CNPOINT(0, 0));
    // Both borders count as inside, matching the inclusive clamp in ScreenOverlapMiniMapToMapBmp.
    return point.x >= origin.x && point.x <= origin.x + m_rcArea.width && point.y >= origin.y &&
           point.y <= origin.y + m_rcArea.height;
}

// Goes by way of screen coordinates, from which ScreenToMiniMap takes the map's offset again. The
// result is not clamped.
CNPOINT CBtlMiniMap::ptMilliMeterToMiniMap(const CNPOINT& position) const
{
    CNPOINT screen;
    CUnitManager::MilliMeterToScreen(&screen, position);
    CNPOINT mini;
    ScreenToMiniMap(mini, screen);
    return mini;
}

void CBtlMiniMap::OnMouseLeftDown(const CNPOINT& point)
{
    CNPOINT target;
    ScreenOverlapMiniMapToMapBmp(target, point);
    if (g_pBtlCameraManager == nullptr) {
        return;
    }
    SFocusCommand command;
    command.nKind = SFocusCommand::kScroll;
    command.ptStart = g_pBtlCameraManager->ptGetFocus();
    // The command wants a displacement from the camera's focus, not a target: focus (1000, 800)
    // and target (1558, 700) give (558, -100). Both are in map-bitmap pixels of the current zoom.
    command.ptOffset = target - command.ptStart;
    command.nElapsed = 0;
    command.nDuration = 1000;
    command.nInstant = 1;
    command.nEase = 1;
    command.nCursorFollows = 0;
    command.nSmoothHoming = 0;
    g_pBtlCameraManager->bSetCommand(command);
}

void CBtlMiniMap::OnMouseMove(const CNPOINT& point, int32_t held)
{
    // Each move with the button held issues a new scroll command, as if the point had been
    // clicked.
    if (held != 0 && nDragFollow != 0) {
        OnMouseLeftDown(point);
    }
}

// ---- flares and alerts ----

void CBtlMiniMap::ClearFlareUnitID()
{
    // Empties the list only. The flare counter is left alone, so a running flare goes on with no
    // units to draw.
    m_nFlareCount = 0;
    for (int32_t& id : m_anFlareUnit) {
        id = -1;
    }
}

void CBtlMiniMap::SetFlareUnitID(int32_t unit, int32_t clearFirst)
{
    if (clearFirst != 0) {
        ClearFlareUnitID();
    }
    // Restarts the flare for every unit in the list, even when the list is full and the new unit
    // is dropped. The list outlives the animation, so a call without clearFirst shows the earlier
    // units again. Duplicates are not filtered out.
    m_nFlareCounter = 0;
    if (m_nFlareCount < kFlareMax) {
        m_anFlareUnit[m_nFlareCount++] = unit;
    }
}

void CBtlMiniMap::SetAlert(int32_t slot)
{
    // A running alert is not restarted. DrawObjects calls this on every frame of an attack, which
    // would otherwise hold the ring at its first frame.
    if (slot < 0 || slot >= 2 || m_auiAlertTimer[slot] < kAlertIdle) {
        return;
    }
    m_auiAlertTimer[slot] = 0;
}

void CBtlMiniMap::UpdateAlert(int32_t simple)
{
    // The display runs at 60 frames a second.
    const uint32_t step = static_cast<uint32_t>(1000.0 / 60.0);
    for (int32_t i = 0; i < 2; ++i) {
        const uint32_t t = m_auiAlertTimer[i];
        if (t >= kAlertIdle) {
            m_auiAlertTimer[i] = kAlertIdle;
            continue;
        }
        // One ring takes 1000 ms: it grows from 10% to 100% in the first 600, then to 150% while
        // fading out. At 300 the scale is 0.55 with full alpha; at 800 it is 1.25 with alpha 51000
        // / 400 = 127.
        const int32_t m = static_cast<int32_t>(t % 1000);
        float scale;
        int32_t alpha;
        if (m < 600) {
            scale = (90.0f * static_cast<float>(m) / 600.0f + 10.0f) / 100.0f;
            alpha = 255;
        } else {
            scale = (static_cast<float>(m - 600) / 400.0f * 50.0f + 100.0f) / 100.0f;
            alpha = (255000 - 255 * m) / 400;
        }
        const CNPOINT size(static_cast<int32_t>(static_cast<float>(m_Alert.rcSource.width) * scale),
                           static_cast<int32_t>(static_cast<float>(m_Alert.rcSource.height) * scale));
        // Half the scaled size is taken off so that the ring grows around its point.
        const CREGION to(m_aptAlert[i].x - size.x / 2, m_aptAlert[i].y - size.y / 2, size.x, size.y);
        if (m_Alert.pSurface != nullptr && m_pCanvas != nullptr) {
            if (simple != 0) {
                LayoutHelper::DrawSurfaceSimple(m_pCanvas, m_Alert.pSurface, m_Alert.rcSource, to, kNeutral,
                                                static_cast<uint8_t>(std::clamp(alpha, 0, 255)), kScaled, kBlend);
            } else {
                LayoutHelper::DrawSurface(m_pCanvas, m_Alert.pSurface, m_Alert.rcSource, to, kNeutral,
                                          static_cast<uint8_t>(std::clamp(alpha, 0, 255)), kScaled, kBlend);
            }
        }
        // Advances by a fixed 16 ms per call, not by measured time, and stops exactly at
        // kAlertIdle, where SetAlert may start it again.
        m_auiAlertTimer[i] = std::min(t + step, kAlertIdle);
    }
}

// ---- the frame ----

void CBtlMiniMap::DrawPart(const SPart& part, const CNPOINT& offset, const CNPOINT& size, const CNPOINT& at,
                           uint32_t colour, uint8_t alpha)
{
    // A part that was not loaded is left out and the rest of the picture is still drawn.
    if (part.pSurface == nullptr || m_pCanvas == nullptr) {
        return;
    }
    const CREGION from(part.rcSource.x + offset.x, part.rcSource.y + offset.y, size.x, size.y);
    LayoutHelper::DrawSurfaceSimple(m_pCanvas, part.pSurface, from, CREGION(at.x, at.y, size.x, size.y), colour, alpha,
                                    kScaled, kBlend);
}

void CBtlMiniMap::Update()
{
    if (!isCreated()) {
        return;
    }
    m_nDots = 0;
    m_nFlaresDrawn = 0;
    // The parts are drawn in one pass of the device: outside the frame each part's scene would
    // otherwise open and close a pass of its own.
    const COwnRenderPass pass(ovra::CCafeGraphicsDevice::GetGraphicsDevice());
    DrawPendingPicture();
    // Wipes the previous frame's marks. Everything after this is drawn in layers, later over
    // earlier, and DrawObjects must come before UpdateAlert because it starts the alerts and sets
    // their places.
    m_pCanvas->DrawSurfaceCopy(m_pBackground, CREGION(0, 0, kSize, kSize), CNPOINT(0, 0), 0);
    DrawObjects();
    UpdateHighlight();
    DrawHighlight();
    DrawUnits();
    DrawFlares();
    UpdateAlert(1);
    if (m_nShowViewFrame != 0) {
        DrawViewFrame();
    }
}

void CBtlMiniMap::DrawObjects()
{
    const CBtlObjManager* objects = g_pBtlObjManager;
    if (objects == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kHeadQuartersSlots; ++i) {
        CBtlObjHeadQuarters* hq = objects->pcGetHeadQuarters(i);
        if (hq == nullptr) {
            continue;
        }
        const int32_t c = nColourColumn(hq->eGetBattleSide());
        const CNPOINT at = ptClampMini(m_aptHeadQuarters[i]);
        if (hq->isUnderAttack()) {
            // The call counts only when the alert is idle, while its place is renewed on every
            // frame of the attack.
            SetAlert(i);
            m_aptAlert[i] = at;
        }
        // The offset (10, 14) puts the icon's foot, not its centre, near the headquarters' place.
        DrawPart(m_Icon, CNPOINT(20 * c, 0), CNPOINT(20, 20), at - CNPOINT(10, 14), kNeutral, 255);
    }
    for (int32_t i = 0; i < kFortSlots; ++i) {
        const CBtlObjFort* fort = objects->pcGetFort(i);
        if (fort == nullptr) {
            continue;
        }
        const int32_t c = nColourColumn(fort->eGetBattleSide());
        const int32_t kind = fort->nGetEffectKind();
        const bool standing = fort->nGetEndurance() > 0;
        int32_t x;
        if (kind < 6) {
            if (!standing && c == 2) {
                // A fallen fort that holds no side has no icon.
                continue;
            }
            x = standing ? 220 + 20 * c : 260 + 20 * c;
        } else if (!standing || kind > 8) {
            x = 40 + 20 * c;
        } else {
            // Kind 8 comes before kind 7 in the strip: with colour column 1, kinds 6, 7 and 8
            // start at 120, 200 and 160.
            x = (kind == 6 ? 100 : kind == 8 ? 140 : 180) + 20 * c;
        }
        DrawPart(m_Icon, CNPOINT(x, 0), CNPOINT(20, 20), ptClampMini(m_aptFort[i]) - CNPOINT(11, 15), kNeutral, 255);
    }
}

void CBtlMiniMap::UpdateHighlight()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    // The mask keeps the index at 0 or 1 whatever side value comes back.
    const CBtlCommandWindow& bar = g_pBtlSceneManager->rGetCommandWindow(CBtlSceneManager::eGetPlayerSide() & 1);
    const bool playable = bar.IsCurrentGunzeiPlayable();
    const bool player = scene->nGetUserArmy(0) != -1;
    const auto held = [](uint32_t flag) { return g_WindowSystem.is_pad_down(flag) != 0; };
    if (btl_bar::nOpeMode() != 2) {
        // In the standard modes a press starts the highlight, and a second press restarts it while
        // the counter is below 12.
        if (player && g_WindowSystem.pGetFocusView() == scene && playable && g_WindowSystem.is_pad_trigger(kPadZR) != 0 &&
            m_nHighlightCounter < 12) {
            m_nHighlightCounter = 0;
        }
        // Release counts only from frame 12 on, so a short tap still plays the opening. A second
        // button or an unplayable force ends it at once.
        if (!held(kPadZR) && m_nHighlightCounter >= 12) {
            m_nHighlightCounter = -1;
        } else if (g_WindowSystem.get_multi_pad_down() > 1 || !playable) {
            m_nHighlightCounter = -1;
        }
        return;
    }
    // In the expert mode the highlight lasts only while ZR is held without L, ZL or R, and release
    // ends it immediately. It starts only from idle and not while a battle prompt is open.
    const bool others = held(kPadL) || held(kPadZL) || held(kPadR);
    if (!others && player && playable && scene->isBattlePromptOpen() == 0 && held(kPadZR) && m_nHighlightCounter < 0) {
        m_nHighlightCounter = 0;
    } else if ((!held(kPadZR) && m_nHighlightCounter >= 0) || others || !playable) {
        m_nHighlightCounter = -1;
    }
}

void CBtlMiniMap::DrawHighlight()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const IBtlFocusableObj* target = scene != nullptr ? scene->pcGetSortedFort(scene->nGetHomeFortIndex()) : nullptr;
    // The counter does not advance while the highlight is suppressed here.
    if (target == nullptr || (scene->uiGetStateFlags() & CBtlSceneManager::kStateOpening) != 0 || scene->isMapWar() != 0 ||
        m_nHighlightCounter < 0) {
        return;
    }
    CNPOINT at;
    target->ptGetTargetMilliMeterPos(at);
    const CNPOINT position = ptClampMini(ptMilliMeterToMiniMap(at));
    const CNPOINT offset = target->eGetObjType() == BTL_OBJ_HEADQUARTERS ? CNPOINT(0, -4) : CNPOINT(-1, -5);
    const int32_t t = m_nHighlightCounter;
    int32_t f = 0;
    if (t >= 8) {
        // Steps to the next picture every 3 frames, there and back: 0, 1, 2, 3, 4, 3, 2, 1. At t =
        // 23, r is 5 and picture 3 is drawn.
        const int32_t r = ((t - 8) / 3) % 8;
        f = r <= 4 ? r : 8 - r;
    }
    if (t > 30) {
        // The increment below makes this 9, so the loop runs from 9 to 31 and never returns to the
        // opening frames 0..7.
        m_nHighlightCounter = 8;
    }
    const CNPOINT base = position - CNPOINT(20, 20) + offset;
    CNPOINT dest = base;
    CNPOINT size(40, 40);
    uint8_t alpha = 255;
    if (t < 8) {
        // The opening rectangle shrinks around a fixed centre, moving out by half of what it is
        // enlarged: at t = 0 it is 60 x 60, shifted by 10, with alpha 127; at t = 4 it is 50 x 50,
        // shifted by 5, with alpha 191.
        const int32_t zoom = 10 * (8 - t) / 8;
        dest = dest - CNPOINT(zoom, zoom);
        size = size + CNPOINT(20 * (8 - t) / 8, 20 * (8 - t) / 8);
        alpha = static_cast<uint8_t>(127 + 16 * t);
    }
    DrawPart(m_Highlight, CNPOINT(40 * f, 0), size, dest, kNeutral, alpha);
    ++m_nHighlightCounter;
    // Holds the echo at its first frame during t = 3..6. It then runs on by itself through u =
    // 1..7 at t = 7..13, trailing the main highlight.
    if (m_nHighlightCounter >= 4 && m_nHighlightCounter <= 7) {
        m_nEchoCounter = 0;
    }
    const int32_t u = m_nEchoCounter;
    if (u < 0) {
        return;
    }
    if (u >= 8) {
        m_nEchoCounter = -1;
        return;
    }
    const int32_t zoom = 10 * (8 - u) / 8;
    const int32_t grow = 20 * (8 - u) / 8;
    DrawPart(m_Highlight, CNPOINT(0, 0), CNPOINT(40 + grow, 40 + grow), base - CNPOINT(zoom, zoom), kNeutral,
             static_cast<uint8_t>(127 + 16 * u));
    ++m_nEchoCounter;
}

void CBtlMiniMap::DrawUnits()
{
    const CUnitManager* units = g_pUnitManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (units == nullptr) {
        return;
    }
    // The attack pulse moves with the frame's time.
    const int32_t elapsed = scene != nullptr ? std::max(0, scene->nGetFrameDelta()) : 0;
    // One pulse serves all attacking units, so their dots brighten together. It runs on even when
    // nobody attacks.
    m_nPulse += m_nPulseRising != 0 ? elapsed : -elapsed;
    if (m_nPulse >= kPulsePeriod) {
        m_nPulse = kPulsePeriod;
        m_nPulseRising = 0;
    } else if (m_nPulse <= 0) {
        m_nPulse = 0;
        m_nPulseRising = 1;
    }
    const bool noField = scene != nullptr && scene->isMapWarBattle() != 0;
    // Indexed by battle colour: the strip holds colours 1 and 2 in swapped order, 8 pixels apart.
    static constexpr int32_t kDotOffset[4] = {0, 16, 8, 24};
    for (SFocusableObjNode* node = units->pcGetListAll()->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        const CUnitFormation* unit = btl_bar::pcAsUnit(node->pObj);
        if (unit == nullptr || !units->bIsVisibleFromViewSide(unit->nGetUnitID())) {
            continue;
        }
        const int32_t state = unit->eGetState();
        if (state == kStateAtHeadQuarters || state == kStateReawake || state == kStateAtFort ||
            (unit->dwGetState() & kUnitWithdrawn) != 0) {
            continue;
        }
        // Units faded out completely get no dot, except in a map-war battle, where alpha is not
        // considered.
        if (!noField && unit->byGetAlpha() == 0) {
            continue;
        }
        CNPOINT screen;
        CUnitManager::MilliMeterToScreen(&screen, unit->ptGetCommanderPos());
        CNPOINT mini;
        ScreenToMiniMap(mini, screen);
        // Eight unit numbers make a force and two forces a side: unit 27 belongs to force 3, which
        // is side 1's second force.
        const int32_t force = unit->nGetUnitID() / 8;
        const int32_t k = scene != nullptr ? static_cast<int32_t>(scene->eGetBattleColor(force / 2, force % 2)) & 3 : 0;
        uint32_t colour = kNeutral;
        if (unit->pcGetAttackTarget() != nullptr) {
            const uint32_t v = static_cast<uint32_t>(nPulseValue(m_nPulse, kPulsePeriod, m_nPulseRising, 64, 32));
            // Only the three lower bytes pulse, equally; the top byte stays 0x40. A pulse of 96
            // gives 0x40606060.
            colour = 0x40u << 24 | v << 16 | v << 8 | v;
        }
        DrawPart(m_Dot, CNPOINT(kDotOffset[k], 0), CNPOINT(5, 5), ptClampMini(mini) - CNPOINT(2, 2), colour, 255);
        ++m_nDots;
    }
}

void CBtlMiniMap::DrawFlares()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const bool opening = scene != nullptr && (scene->uiGetStateFlags() & CBtlSceneManager::kStateOpening) != 0;
    const bool mapWar = scene != nullptr && (scene->isMapWar() != 0 || scene->isMapWarBattle() != 0);
    if (m_nFlareCounter < 0 || mapWar || opening) {
        // The opening and map war cancel the flare outright; it does not resume afterwards.
        m_nFlareCounter = -1;
        return;
    }
    const int32_t u = m_nFlareCounter;
    // Counted once per frame, before the units are looked at, so the flare ends on time even if
    // none of them can be placed.
    m_nFlareCounter = u + 1 >= kFlareFrames ? -1 : u + 1;
    const CNPOINT size(16 * (kFlareFrames - u) / kFlareFrames, 16 * (kFlareFrames - u) / kFlareFrames);
    // Always half the size, which keeps the shrinking flare centred: 16 and 8 at the start, 8 and
    // 4 half way through.
    const CNPOINT hot(8 * (kFlareFrames - u) / kFlareFrames, 8 * (kFlareFrames - u) / kFlareFrames);
    const CBtlObjManager* objects = g_pBtlObjManager;
    for (int32_t i = 0; i < m_nFlareCount; ++i) {
        const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(m_anFlareUnit[i]) : nullptr;
        if (unit == nullptr || !unit->isCreated() || unit->byGetAlpha() == 0) {
            continue;
        }
        const int32_t state = unit->eGetState();
        CNPOINT mini;
        bool placed = false;
        if (state == kStateAtHeadQuarters || state == kStateReawake) {
            // The headquarters of the unit's side; none: no flare.
            for (int32_t h = 0; h < kHeadQuartersSlots && objects != nullptr && !placed; ++h) {
                const CBtlObjHeadQuarters* hq = objects->pcGetHeadQuarters(h);
                // Sixteen unit numbers make a side, the same numbering that DrawUnits splits into
                // forces.
                if (hq != nullptr && hq->eGetBattleSide() == unit->nGetUnitID() / 16) {
                    CNPOINT at;
                    hq->ptGetTargetMilliMeterPos(at);
                    mini = ptMilliMeterToMiniMap(at) - CNPOINT(1, 0);
                    placed = true;
                }
            }
        } else if (state == kStateAtFort) {
            // The first fort of a tactic kind; none: no flare.
            for (int32_t f = 0; f < kFortSlots && objects != nullptr && !placed; ++f) {
                const CBtlObjFort* fort = objects->pcGetFort(f);
                if (fort != nullptr && fort->nGetEffectKind() < 6) {
                    CNPOINT at;
                    fort->ptGetTargetMilliMeterPos(at);
                    mini = ptMilliMeterToMiniMap(at) - CNPOINT(2, 2);
                    placed = true;
                }
            }
        } else {
            CNPOINT screen;
            CUnitManager::MilliMeterToScreen(&screen, unit->ptGetCommanderPos());
            ScreenToMiniMap(mini, screen);
            placed = true;
        }
        if (!placed) {
            continue;
        }
        DrawPart(m_Flare, CNPOINT(0, 0), size, ptClampMini(mini) - hot, kNeutral, 255);
        ++m_nFlaresDrawn;
    }
}

// Returns edges, not a size: width holds the right edge and height the bottom one. With p1 (304,
// 580), p2 (2812, 2233), offset (-1000, -900) and view 1280 x 720, the result is left 53, top 37,
// right 151, bottom 120.
CREGION CBtlMiniMap::rcViewFrame(const CNPOINT& p1, const CNPOINT& p2, const CNPOINT& o, const CNPOINT& view)
{
    // The corners never come closer than their own pieces: 167 = 191 - 2 x 12, 25 = 2 x 12 + 1.
    const int32_t dx = std::max(1, p2.x - p1.x);
    const int32_t dy = std::max(1, p2.y - p1.y);
    const int32_t left = std::clamp((-o.x - p1.x) * kSize / dx, 0, 167);
    const int32_t top = std::clamp((-o.y - p1.y) * kSize / dy, 0, 167);
    const int32_t right = std::clamp((view.x - o.x - p1.x) * kSize / dx, 25, kLast);
    const int32_t bottom = std::clamp((view.y - o.y - p1.y) * kSize / dy, 25, kLast);
    return CREGION(left, top, right, bottom);
}

void CBtlMiniMap::DrawViewFrame()
{
    const CBtlMapManager* map = g_pBtlMapManager;
    if (map == nullptr) {
        return;
    }
    CNPOINT p1;
    CNPOINT p2;
    const EGridType grid = static_cast<EGridType>(2);
    // These two points serve as the top left and bottom right of the covered area. Converting them
    // at the current zoom lets rcViewFrame work in either zoom without rescaling.
    map->MeterToMapBmp(eSceneZoom(), &p1, CNPOINT(6400, 3200), grid);
    map->MeterToMapBmp(eSceneZoom(), &p2, CNPOINT(6400, 9600), grid);
    m_rcViewFrame = rcViewFrame(p1, p2, map->ptGetScreenOffset(), g_WindowSystem.ptGetScreenSize());
    const int32_t left = m_rcViewFrame.x;
    const int32_t top = m_rcViewFrame.y;
    const int32_t right = m_rcViewFrame.width;
    const int32_t bottom = m_rcViewFrame.height;
    const CNPOINT corner(12, 12);
    DrawPart(m_Corner, CNPOINT(0, 0), corner, CNPOINT(left, top), kNeutral, 255);
    // The right edge is the last pixel covered, so a 12-pixel corner starts 11 before it: right
    // 151 fills 140..151. The bottom edge works the same way.
    DrawPart(m_Corner, CNPOINT(24, 0), corner, CNPOINT(right - 11, top), kNeutral, 255);
    DrawPart(m_Corner, CNPOINT(0, 24), corner, CNPOINT(left, bottom - 11), kNeutral, 255);
    DrawPart(m_Corner, CNPOINT(24, 24), corner, CNPOINT(right - 11, bottom - 11), kNeutral, 255);
}
