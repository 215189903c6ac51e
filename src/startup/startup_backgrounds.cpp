// The start-up dialogs' backgrounds: the shared backdrop, the base surface filled with a plain
// background or the backdrop and the bottom strip, the rooms with the gate around them painted into the
// background sprite, and the manager of the backdrop cut to the screen.
#include "startup/startup_backgrounds.h"

#include <iterator>

#include "shell/work_resource_stream.h"
#include "startup/startup_base_dialog.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_backgrounds {

// The shared backdrop and its surfaces' count.
CQuorSurface* s_pcBackdrop = nullptr;
// The count that the load returned, handed back to DestroyFromStream with the pointer; it is set
// and zeroed together with s_pcBackdrop.
uint32_t s_uiBackdropCount = 0;

// The size of the plain canvas and the unit of the backdrop's source region; the screen's real
// size is read separately at each drawing.
constexpr int32_t kDesignWidth = 1280;
constexpr int32_t kDesignHeight = 720;
constexpr DRAW_ACCESS_MODE kAccess0 = static_cast<DRAW_ACCESS_MODE>(0);
constexpr DRAW_ACCESS_MODE kAccess1 = static_cast<DRAW_ACCESS_MODE>(1);
constexpr DRAW_ACCESS_MODE kAccess2 = static_cast<DRAW_ACCESS_MODE>(2);
// The opening items of the strip and the rooms.
constexpr int32_t kStripItem = 1;
constexpr int32_t kRoomItem = 17;
constexpr int32_t kRoom2Item = 26;
// The gate pieces' pictures, piece 0 to 9.
constexpr uint32_t kGatePictures[CStartupBaseDialog::kGatePieceCount] = {11, 12, 13, 14, 2, 15, 16, 17, 18, 3};

// A room's pictures with their opening items, and the access mode they are drawn with.
struct SRoom {
    // auiPicture[i] is drawn at item anItem[i]; entries from nCount on are zero-filled and must
    // not be read, since 0 is also a picture in use.
    uint32_t auiPicture[4];
    int32_t anItem[4];
    int32_t nCount;
    DRAW_ACCESS_MODE eMode;
};
// Indexed by the numeric value of E_OPBASE_ROOM, so the rows must keep that enum's order. The
// third row's picture 0 is a real picture, drawn because its nCount is 1.
constexpr SRoom kRooms[] = {
    {{22}, {kRoomItem}, 1, kAccess2},
    {{28, 29, 8, 9}, {13, 14, 15, 16}, 4, kAccess2},
    {{0}, {kRoom2Item}, 1, kAccess1},
    {{21}, {kRoomItem}, 1, kAccess2},
    {{10}, {kRoomItem}, 1, kAccess2},
};

// No picture: a number that loads nothing.
constexpr uint32_t kNoPicture = UINT32_MAX;

// A start-up picture, loaded for one drawing and given back (nothing for kNoPicture).
class CPicture {
public:
    // The load writes m_pcSurface by reference while m_uiCount is being initialised. This relies
    // on m_pcSurface being declared first: with the members swapped, its null initialiser would
    // run after the load and lose the surface.
    CPicture(uint32_t id, ovra::IMemoryAllocator* allocator)
        : m_uiCount(id == kNoPicture ? 0 : CStartupBaseDialog::CreateFromStreamAtOpening(id, m_pcSurface, allocator))
    {
    }
    ~CPicture() { CQuorSurface::DestroyFromStream(m_pcSurface, m_uiCount); }
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;
    // The count decides, not the pointer: a load that returned 0 gives null here whatever it left
    // in m_pcSurface.
    CQuorSurface* pcGet() const { return m_uiCount != 0 ? m_pcSurface : nullptr; }

private:
    CQuorSurface* m_pcSurface = nullptr;
    uint32_t m_uiCount;
};

}  // namespace startup_backgrounds

// ======== the shared backdrop ========

void CStartupBaseDialog::CreateFromStreamBaseDialogBG()
{
    using namespace startup_backgrounds;
    // There is no user count: further calls while the backdrop exists do nothing, and a single
    // delete releases it for every dialog.
    if (s_pcBackdrop == nullptr) {
        // The picture's group is held for the copy only (the copy outlives it).
        s_uiBackdropCount = CreateFromStreamAtOpening(kBackdropPicture, s_pcBackdrop, pWidgetAllocator(nullptr));
    }
}

void CStartupBaseDialog::DeleteFromStreamBaseDialogBG()
{
    using namespace startup_backgrounds;
    if (s_pcBackdrop != nullptr) {
        CQuorSurface::DestroyFromStream(s_pcBackdrop, s_uiBackdropCount);
        s_pcBackdrop = nullptr;
        s_uiBackdropCount = 0;
    }
}

// Null until the backdrop is loaded and again after its deletion. The pointer stays owned here, so
// callers must not keep it across DeleteFromStreamBaseDialogBG.
CQuorSurface* CStartupBaseDialog::pcGetSharedBackdrop() { return startup_backgrounds::s_pcBackdrop; }

// ======== the base surface ========

void CStartupBaseDialog::DrawPlainBackground(int32_t group, int32_t part)
{
    using namespace startup_backgrounds;
    ovra::IMemoryAllocator* allocator = m_Param.pAllocator;
    CQuorSurface* plain = allocator != nullptr ? CQuorSurface::pNewFromAllocator(allocator) : nullptr;
    if (plain == nullptr) {
        return;
    }
    if (plain->bCreateEmptyImage(kDesignWidth, kDesignHeight, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // The part group is needed only while the part is copied into plain, so the call with 0
        // can follow before plain is drawn to the base surface.
        LoadDialogParts(group, 1);
        LayoutHelper::CreateFromSingleParts(DialogPart(part), plain, CREGION(0, 0, kDesignWidth, kDesignHeight),
                                            static_cast<DRAW_TYPE>(0), kAccess0);
        LoadDialogParts(group, 0);
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        // The canvas is centred without scaling: on a 1920x1080 screen its corner lies at (320,
        // 180), and the border around it keeps the fill made by InitBackGround.
        LayoutHelper::DrawSurface(m_pcBaseSurface, plain, CREGION(0, 0, kDesignWidth, kDesignHeight),
                                  CREGION((screen.x - kDesignWidth) / 2, (screen.y - kDesignHeight) / 2, kDesignWidth,
                                          kDesignHeight),
                                  255, kAccess1, static_cast<DRAW_TYPE>(0));
    }
    // Reached also when the image could not be made, so the temporary surface is given up on both
    // paths.
    plain->Clear();
}

void CStartupBaseDialog::InitBackGround()
{
    using namespace startup_backgrounds;
    // Without a base surface the whole step is skipped, including the strip sprite further down.
    if (m_pcBaseSurface == nullptr) {
        return;
    }
    // Filled first because the backgrounds below may cover only the middle of the screen, or
    // nothing at all when a picture fails to load.
    m_pcBaseSurface->DrawFillClear(0);
    // The flags are tested in order: kFlagPlain3044 wins if both plain flags are set, and the
    // backdrop is used only when neither is.
    if ((m_dwFrameFlags & kFlagPlain3044) != 0) {
        DrawPlainBackground(153, 3044);
    } else if ((m_dwFrameFlags & kFlagPlain3049) != 0) {
        DrawPlainBackground(158, 3049);
    } else {
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        CREGION standard;
        GetStandardRegionAndCenterAtOpening(standard);
        // Only the standard area's size is used, and its position is computed anew: a 1920x1080
        // area on a 1920x1200 screen lands at (0, 60).
        const CREGION to((screen.x - standard.width) / 2, (screen.y - standard.height) / 2, standard.width,
                         standard.height);
        const CREGION from(0, 0, kDesignWidth, kDesignHeight);
        // The shared backdrop, else the picture loaded for this drawing, copied opaque in the neutral
        // colour (a colour word of 255 with alpha 1 would leave it black and transparent).
        const CPicture loaded(s_pcBackdrop == nullptr ? kBackdropPicture : kNoPicture, m_Param.pAllocator);
        // A picture in loaded belongs to that object, which lives to the end of this block, so the
        // pointer stays valid through the drawing.
        CQuorSurface* backdrop = s_pcBackdrop != nullptr ? s_pcBackdrop : loaded.pcGet();
        if (backdrop != nullptr) {
            LayoutHelper::DrawSurface(m_pcBaseSurface, backdrop, rgPictureSource(backdrop, from), to, 255, kAccess0,
                                      static_cast<DRAW_TYPE>(0));
        }
    }
    const CParamView2::SLayoutParamBase* items[kModeCount] = {pcGetOpeningItems(0) + kStripItem,
                                                              pcGetOpeningItems(1) + kStripItem,
                                                              pcGetOpeningItems(2) + kStripItem};
    // The strip in the base surface takes precedence: with both strip flags set, the return below
    // means no strip sprite is made.
    if ((m_dwFrameFlags & kFlagStripInBase) != 0) {
        const CPicture strip(kStripPicture, m_Param.pAllocator);
        if (strip.pcGet() != nullptr) {
            DrawSurfacStandardRegionAndCenterAtOpening(m_pcBaseSurface, strip.pcGet(), nullptr, items[0], items[1],
                                                       items[2], nullptr, kAccess1);
        }
        return;
    }
    // The sprite is made once. A later call repaints the base surface but leaves an existing
    // sprite as it is.
    if ((m_dwFrameFlags & kFlagStripSprite) == 0 || m_pcStripSprite != nullptr || m_Param.pAllocator == nullptr) {
        return;
    }
    const CREGION at = rgGetOpeningItem(kStripItem, 1);
    m_pcStripSprite = pNewWidgetObject<CImageSprite>(m_Param.pAllocator);
    if (m_pcStripSprite == nullptr) {
        return;
    }
    if (!m_pcStripSprite->bInitialize(CNPOINT(at.x, at.y), kStripSpritePriority, CNPOINT(at.width, at.height), this,
                                      nullptr, nullptr, nullptr, 0, 0, m_Param.pAllocator, 1)) {
        DeleteWidgetObject(m_pcStripSprite, m_Param.pAllocator);
        return;
    }
    // If the surface or the picture is missing, the sprite stays without its strip, and later
    // calls do not try again because the member is no longer null.
    if (CQuorSurface* surface = m_pcStripSprite->pGetOwnSurface(); surface != nullptr) {
        const CPicture strip(kStripPicture, m_Param.pAllocator);
        if (strip.pcGet() != nullptr) {
            const CParamView2::SLayoutParamBase& design = *items[2];
            // The source is measured by the item of table 2, while the target is the sprite's
            // whole surface from (0, 0), since the sprite itself already stands at the item's
            // place.
            LayoutHelper::DrawSurface(surface, strip.pcGet(),
                                      rgPictureSource(strip.pcGet(), CREGION(0, 0, design.w, design.h)),
                                      CREGION(0, 0, at.width, at.height), 255, kAccess1, static_cast<DRAW_TYPE>(2));
        }
    }
}

void CStartupBaseDialog::DestroyBackGround()
{
    // Only the base surface goes here; the strip and background sprites are untouched. The null
    // makes InitBackGround do nothing until a new base surface is set.
    if (m_pcBaseSurface != nullptr) {
        m_pcBaseSurface->Clear();
        m_pcBaseSurface = nullptr;
    }
}

// ======== rooms and gate ========

void CStartupBaseDialog::DrawPictureAtItem(uint32_t id, const CParamView2::SLayoutParamBase* items, int32_t index,
                                           int32_t stride, DRAW_ACCESS_MODE mode)
{
    if (m_pcBackgroundSprite == nullptr || m_pcBackgroundSprite->pGetOwnSurface() == nullptr) {
        return;
    }
    // Loaded and released on each call, with nothing cached: drawing room 1 loads fifteen
    // pictures, four for the room, ten for the gate and one for the strip.
    const startup_backgrounds::CPicture picture(id, m_Param.pAllocator);
    if (picture.pcGet() == nullptr) {
        return;
    }
    // The three modes' tables must lie one after another, stride items each. Gate piece 3 with a
    // stride of 10 is read from entries 3, 13 and 23.
    DrawSurfacStandardRegionAtOpening(m_pcBackgroundSprite->pGetOwnSurface(), picture.pcGet(), nullptr,
                                      items + index, items + stride + index, items + 2 * stride + index, nullptr,
                                      mode);
}

void CStartupBaseDialog::DrawRoomSprite(E_OPBASE_ROOM room)
{
    using namespace startup_backgrounds;
    if (m_pcBackgroundSprite == nullptr) {
        return;
    }
    const int32_t r = static_cast<int32_t>(room);
    // A room value outside the table paints no room picture, but the gate and the strip are still
    // drawn.
    if (r >= 0 && r < static_cast<int32_t>(std::size(kRooms))) {
        const SRoom& pictures = kRooms[r];
        for (int32_t i = 0; i < pictures.nCount; ++i) {
            DrawPictureAtItem(pictures.auiPicture[i], pcGetOpeningItems(0), pictures.anItem[i], kOpeningItemCount,
                              pictures.eMode);
        }
    }
    // The order sets the layers: the gate covers the room's edges, and the strip comes last, over
    // both.
    DrawGateSprite();
    DrawPictureAtItem(kStripPicture, pcGetOpeningItems(0), kStripItem, kOpeningItemCount, kAccess1);
}

void CStartupBaseDialog::DrawGateSprite()
{
    using namespace startup_backgrounds;
    for (int32_t k = 0; k < kGatePieceCount; ++k) {
        // Piece k takes both its picture and its item by k, so piece 4 is picture 2 at gate item
        // 4; reordering one table alone would misplace pieces.
        DrawPictureAtItem(kGatePictures[k], pcGetGateItems(0), k, kGatePieceCount, kAccess1);
    }
}

// ======== the backdrop cut to the screen ========

CStartupBaseDialogManager g_StartupBaseDialogManager;

void CStartupBaseDialogManager::Create(ovra::IMemoryAllocator* allocator)
{
    // The old surface has to go first, because CreateSurface leaves an existing one alone.
    DeleteSurface();
    m_pAllocator = allocator;
    CreateSurface();
}

void CStartupBaseDialogManager::ReCreate()
{
    // Uses the allocator of the last Create and reads the screen size again, so the cut fits a
    // changed screen. Before any Create the allocator is null and nothing is made.
    DeleteSurface();
    CreateSurface();
}

// The allocator is kept, so a later ReCreate builds the surface again.
void CStartupBaseDialogManager::Destroy() { DeleteSurface(); }

uint32_t CStartupBaseDialogManager::CreateFromStreamAtStartupBaseDialog(uint32_t resource, CQuorSurface*& surface,
                                                                        ovra::IMemoryAllocator* allocator)
{
    uint32_t count = 0;
    const bool made = bWithWorkResourceStream(resource, [&](ovra::IInputStream* stream) {
        return CQuorSurface::bCreateFromStream(stream, surface, count, allocator);
    });
    if (!made) {
        // A failed load gives back whatever it had already made; the returned 0 tells the caller
        // there is no picture to draw.
        CQuorSurface::DestroyFromStream(surface, count);
        return 0;
    }
    return count;
}

void CStartupBaseDialogManager::CreateSurface()
{
    constexpr int32_t kSourceWidth = 1920;
    constexpr int32_t kSourceHeight = 1200;
    if (m_pAllocator == nullptr || m_pcSurface != nullptr) {
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    m_pcSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pcSurface == nullptr) {
        return;
    }
    if (!m_pcSurface->bCreateEmptyImage(screen.x, screen.y, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // Dropping the surface leaves the member null, so a half-made one is never kept and a
        // later call can try again.
        DeleteSurface();
        return;
    }
    m_pcSurface->DrawFillClear(0);
    CQuorSurface* picture = nullptr;
    uint32_t count = CreateFromStreamAtStartupBaseDialog(CStartupBaseDialog::kBackdropPicture, picture, m_pAllocator);
    if (count != 0) {
        // Cuts the middle of the picture at its own scale: a 1280x720 screen takes the source
        // region starting at (320, 240). If the picture did not load, the cleared surface is kept.
        LayoutHelper::DrawSurface(m_pcSurface, picture,
                                  CREGION((kSourceWidth - screen.x) / 2, (kSourceHeight - screen.y) / 2, screen.x,
                                          screen.y),
                                  CREGION(0, 0, screen.x, screen.y), 255, static_cast<DRAW_ACCESS_MODE>(0),
                                  static_cast<DRAW_TYPE>(0));
    }
    CQuorSurface::DestroyFromStream(picture, count);
    // Set only after the surface was made; DeleteSurface does not reset it, so it has meaning only
    // while m_pcSurface is not null.
    m_Region = CREGION(0, 0, screen.x, screen.y);
}

void CStartupBaseDialogManager::DeleteSurface()
{
    if (m_pcSurface != nullptr) {
        m_pcSurface->Clear();
        m_pcSurface = nullptr;
    }
}
