// The tactic banners: one banner's making, motion and release, and the per-side queues that show them.
#include "battle/presentation/btl_simple_direction.h"

#include <new>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/tactics.h"
#include "params/param_arms.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

// The banners' picture groups, and the group of the tactic pictures held while a banner is built.
constexpr int32_t kBannerGroups[3] = {121, 122, 123};
constexpr int32_t kBannerTacticGroup = 134;
// The nine parts of the plate by colour (0, other), of the face frame, and the tactic pictures.
constexpr int32_t kBannerPlateFirst[2] = {2243, 2252};
// A run is given by its first part and read as first to first + 8, so the frame takes parts 2261
// to 2269.
constexpr int32_t kBannerFrameFirst = 2261;
constexpr int32_t kBannerTacticPart = 2810;
constexpr int32_t kBannerFaceWidth = 48;
constexpr int32_t kBannerFaceHeight = 60;
constexpr int32_t kBannerFontColour = 6;
constexpr DRAW_TYPE kBannerType0 = static_cast<DRAW_TYPE>(0);
constexpr DRAW_TYPE kBannerType2 = static_cast<DRAW_TYPE>(2);
constexpr DRAW_TYPE kBannerType3 = static_cast<DRAW_TYPE>(3);

// Loads the groups in table order and unloads them in reverse, 123 down to 121. The manager's
// m_bGroups flag pairs the two calls.
void BannerGroups(bool load)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr) {
        return;
    }
    for (int32_t i = 0; i < 3; ++i) {
        const EG1T group = static_cast<EG1T>(kBannerGroups[load ? i : 2 - i]);
        if (load) {
            parts->Load(group, -1, nullptr);
        } else {
            parts->UnLoad(group, -1, nullptr);
        }
    }
}

}  // namespace

// ---- the base ----

CBtlSimpleDirectionBase::~CBtlSimpleDirectionBase() = default;

void CBtlSimpleDirectionBase::Update(const uint32_t& elapsed) { m_uiElapsed += elapsed; }

// SetVisible is virtual, so for a tactic banner this hides the part sprites as well as the view.
void CBtlSimpleDirectionBase::SetWait()
{
    m_eStatus = SIMPLE_DIRECTION_WAITING;
    SetVisible(0);
}

void CBtlSimpleDirectionBase::SetInterrupted() { m_eStatus = SIMPLE_DIRECTION_INTERRUPTED; }

void CBtlSimpleDirectionBase::SetExecute()
{
    m_eStatus = SIMPLE_DIRECTION_RUNNING;
    SetVisible(1);
    // The motion is measured from this point, so the banner must already stand at its off-screen
    // start when it is set running.
    m_ptStart = CNPOINT(rcGetArea().x, rcGetArea().y);
    m_nPlaced = 0;
}

// Uses m_pBannerAllocator for the view, the surface and its image, so the derived class must set
// that member first. A false return may leave the view or the surface behind; Destroy is what
// releases them.
bool CBtlSimpleDirectionBase::CreateBase(const CNPOINT& size)
{
    if (!CView::Create(kViewId, kPriority, CREGION(0, 0, size.x, size.y), nullptr, m_pBannerAllocator)) {
        return false;
    }
    m_pBaseSurface = pNewWidgetSurface(m_pBannerAllocator);
    if (m_pBaseSurface == nullptr ||
        !m_pBaseSurface->bCreateEmptyImage(size.x, size.y, m_pBannerAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1) ||
        !CreateBaseSprite(CREGION(0, 0, size.x, size.y))) {
        return false;
    }
    m_pBaseSurface->DrawFillClear(1);
    SetBaseSpriteSurface(m_pBaseSurface);
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, size.x, size.y));
    return true;
}

void CBtlSimpleDirectionBase::Destroy()
{
    // Comes before CView::Destroy because the base sprite that shows the surface is still needed
    // here.
    ReleaseShownSurface(pcGetBaseSprite(), m_pBaseSurface);
    CView::Destroy();
}

// ---- the tactic banner ----

CBtlSimpleSenpouDirection::~CBtlSimpleSenpouDirection() = default;

void CBtlSimpleSenpouDirection::Create(uint32_t unitNumber, ovra::IMemoryAllocator* allocator)
{
    m_uiUnitNumber = unitNumber;
    // Set before any building: CreateBase, the layout calls and pMakePart all draw their memory
    // from it.
    m_pBannerAllocator = allocator;
    m_uiElapsed = 0;
    const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnitFormation(unitNumber) : nullptr;
    // Leaving here keeps m_nNotBuilt at -1 and m_eSide at -1; Remove then skips the banner's
    // Destroy.
    if (unit == nullptr) {
        return;
    }
    m_eSide = unit->eGetBattleSide();
    CreateDirectionBaseSprite();
    CreateDirectionPartsSprite(*unit);
    SetVisible(0);
    // Marks that a unit was found, not that every surface and part was made. A banner with only
    // some of its pieces therefore still goes through Destroy, which releases those it has.
    m_nNotBuilt = 0;
}

void CBtlSimpleSenpouDirection::CreateDirectionBaseSprite()
{
    if (!CreateBase(CNPOINT(kWidth, kHeight))) {
        return;
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // Without a scene, or for a side other than 0 and 1, the colour falls back to 0, which also
    // keeps the side from being passed on as a bad index.
    const int32_t colour = scene != nullptr && (m_eSide == 0 || m_eSide == 1) ? scene->eGetBattleColor(m_eSide, 0) : 0;
    // Colour 0 takes parts 2243 to 2251; a colour of 1 or more takes 2252 to 2260.
    const int32_t first = kBannerPlateFirst[colour == 0 ? 0 : 1];
    if (!LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(first + 8),
                                        m_pBaseSurface, CREGION(0, 0, kWidth, kHeight), 0, m_pBannerAllocator, kBannerType0,
                                        0)) {
        return;
    }
    // The result is not checked: without a frame surface pMakePart later returns null for the
    // frame, and the tactic picture is left out with it.
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kBannerFrameFirst), static_cast<ESurfaceParts>(kBannerFrameFirst + 8),
                                   m_pFrameSurface, CREGION(0, 0, 50, 62), 0, m_pBannerAllocator, kBannerType2, 0);
    bAddToManager();
}

// Makes one sprite on top of the banner, cutting source out of surface and placing it at area. A
// null surface gives null, so callers can pass on a failed lookup unchecked. The caller owns the
// sprite, which has to be destroyed and freed through m_pBannerAllocator, as Destroy does.
CQuorSprite* CBtlSimpleSenpouDirection::pMakePart(CQuorSurface* surface, const CREGION& source, const CREGION& area,
                                                  uint32_t priority)
{
    if (surface == nullptr || m_pBannerAllocator == nullptr) {
        return nullptr;
    }
    void* memory = m_pBannerAllocator->Alloc(sizeof(CQuorSprite), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (memory == nullptr) {
        return nullptr;
    }
    CQuorSprite* sprite = new (memory) CQuorSprite();
    if (!sprite->bCreate(surface, priority, this, kBannerType3)) {
        // The sprite was built by placement new, so its destructor is called by hand before the
        // memory goes back to the allocator.
        sprite->~CQuorSprite();
        m_pBannerAllocator->Free(memory);
        return nullptr;
    }
    sprite->SetSrcRegion(source);
    sprite->SetArea(area);
    sprite->bAddToManager();
    return sprite;
}

// Fills m_apPart strictly in order: the frame is tried only when the face exists, and the picture
// only when the frame exists. The loops over m_apPart rely on this and stop at the first null.
void CBtlSimpleSenpouDirection::CreateDirectionPartsSprite(const CUnitFormation& unit)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts != nullptr) {
        parts->Load(static_cast<EG1T>(kBannerTacticGroup), -1, nullptr);
    }
    const CTactics* tactic = param_arms::pcTactics(unit.eGetTactics());
    if (tactic != nullptr && m_pBaseSurface != nullptr) {
        // Both passes draw the same name in the same region; k shifts nothing, so this is no
        // offset shadow.
        for (int32_t k = 0; k < 2; ++k) {
            LayoutHelper::DrawTextInRegion(m_pBaseSurface, CREGION(102, 8, 100, 20), tactic->strGetName(), TEXT_LOCATE_CENTER,
                                           static_cast<EFontColor>(kBannerFontColour), static_cast<EFontType>(0));
        }
        // The face: the picture the unit's command bar shows, else the officer's picture of the face
        // cache.
        const CUnitSrc* source = unit.pcGetSource();
        quorframebuffer* faces = GetQuorFrameBuffer();
        // The command bar's picture is looked up by unit ID, while the face cache below goes by
        // the source's face number, where a negative number means no face.
        CQuorSurface* picture = g_pBtlSceneManager != nullptr
                                    ? g_pBtlSceneManager->pcGetFaceSurface(static_cast<uint32_t>(unit.nGetUnitID()))
                                    : nullptr;
        int32_t texture = 0;
        tagRECT rect{};
        if (picture != nullptr) {
            // The 48 x 60 face sits one pixel inside the 50 x 62 frame, at (44, 1) against (43,
            // 0), and its priority is one above the frame's.
            m_apPart[0] = pMakePart(picture, CREGION(0, 0, kBannerFaceWidth, kBannerFaceHeight),
                                    CREGION(44, 1, kBannerFaceWidth, kBannerFaceHeight), kPriority + 2);
        } else if (faces != nullptr && source != nullptr && source->nFace >= 0 &&
                   faces->create(source->nFace, static_cast<enDiffSize>(2), picture, texture, rect) == 0) {
            // The cache's picture may hold the face anywhere, so rect gives the corner to cut
            // from; the size stays the fixed 48 x 60.
            m_apPart[0] = pMakePart(picture, CREGION(rect.left, rect.top, kBannerFaceWidth, kBannerFaceHeight),
                                    CREGION(44, 1, kBannerFaceWidth, kBannerFaceHeight), kPriority + 2);
        }
        if (m_apPart[0] != nullptr) {
            m_apPart[1] = pMakePart(m_pFrameSurface, CREGION(0, 0, 50, 62), CREGION(43, 0, 50, 62), kPriority + 1);
        }
        if (m_apPart[1] != nullptr) {
            CREGION region;
            // The part is the tactic's number counted from 2810: number 5 gives part 2815. region
            // receives its place on the sheet and also sets the size at which it is shown.
            CQuorSurface* sheet = parts != nullptr
                                      ? parts->pGetParts(static_cast<ESurfaceParts>(kBannerTacticPart + tactic->pGetRecord()->nGet<STacticsSaveData::kNumber>()), &region)
                                      : nullptr;
            m_apPart[2] = pMakePart(sheet, region, CREGION(102, 29, region.width, region.height), kPriority + 1);
        }
    }
    if (parts != nullptr) {
        parts->UnLoad(static_cast<EG1T>(kBannerTacticGroup), -1, nullptr);
    }
}

void CBtlSimpleSenpouDirection::SetAreaPos(const CNPOINT& position) { CView::SetAreaPos(position); }

void CBtlSimpleSenpouDirection::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    for (CQuorSprite* part : m_apPart) {
        if (part == nullptr) {
            break;
        }
        part->SetVisible(visible);
    }
}

// The base sprite can be missing when the view could not be made, hence the test; the parts carry
// their own alpha and are set one by one.
void CBtlSimpleSenpouDirection::SetAlpha(uint8_t alpha)
{
    if (CQuorSprite* base = pcGetBaseSprite()) {
        base->SetAlpha(alpha);
    }
    for (CQuorSprite* part : m_apPart) {
        if (part == nullptr) {
            break;
        }
        part->SetAlpha(alpha);
    }
}

void CBtlSimpleSenpouDirection::SetExecute() { CBtlSimpleDirectionBase::SetExecute(); }

// Works out the distance d from the total elapsed time rather than adding steps, so uneven frames
// leave no drift. With a width of 300, t = 250 gives 300 * 250 / 500 = 150, the hold gives 300,
// and t = 3,900 gives 400 * 300 / 800 = 150 on the way out.
void CBtlSimpleSenpouDirection::Update(const uint32_t& elapsed)
{
    m_uiElapsed += elapsed;
    const uint32_t t = m_uiElapsed;
    const int32_t w = kWidth;
    int32_t d = 0;
    if (t < kInMs) {
        d = static_cast<int32_t>(static_cast<int64_t>(w) * t / kInMs);
    } else if (t < kHoldEndMs) {
        d = w;
        // Set only by an update that falls within the hold; one long step from the slide-in past
        // 3,500 ms leaves it 0.
        m_nPlaced = 1;
    } else if (t < kEndMs) {
        d = static_cast<int32_t>(static_cast<int64_t>(kEndMs - t) * w / (kEndMs - kHoldEndMs));
    } else {
        // Only the status changes here. The banner stays in its queue, hidden, until the manager's
        // next Update sees the status and removes it.
        m_eStatus = SIMPLE_DIRECTION_FINISHED;
        SetVisible(0);
        return;
    }
    // The direction follows the unit's own side, while Add picks the starting edge from the side
    // it is given. The two must agree for the banner to slide into the screen.
    const bool players = m_eSide == CBtlSceneManager::eGetPlayerSide();
    SetAreaPos(CNPOINT(m_ptStart.x + (players ? d : -d), m_ptStart.y));
}

void CBtlSimpleSenpouDirection::Destroy()
{
    // Stops at the first null, which is enough because the parts are filled in order. Clearing
    // each entry makes a second call harmless to them.
    for (CQuorSprite*& part : m_apPart) {
        if (part == nullptr) {
            break;
        }
        part->bRemoveFromManager();
        part->~CQuorSprite();
        if (m_pBannerAllocator != nullptr) {
            m_pBannerAllocator->Free(part);
        }
        part = nullptr;
    }
    // The frame's surface goes only after the loop, since the frame sprite shows it until then.
    ReleaseShownSurface(nullptr, m_pFrameSurface);
    CBtlSimpleDirectionBase::Destroy();
}

// ---- the manager ----

void CBtlSimpleDirectionManager::Create(ovra::IMemoryAllocator* allocator)
{
    // Runs before the new allocator is stored, because banners still queued have to go back to the
    // allocator they came from.
    Destroy();
    m_pAllocator = allocator;
    for (auto& side : m_aapBanner) {
        for (CBtlSimpleDirectionBase*& banner : side) {
            banner = nullptr;
        }
    }
    m_anCount[0] = 0;
    m_anCount[1] = 0;
    BannerGroups(true);
    m_bGroups = true;
}

void CBtlSimpleDirectionManager::Destroy()
{
    // The flag lets the groups go once per Create, so the destructor may follow an explicit
    // Destroy.
    if (m_bGroups) {
        BannerGroups(false);
        m_bGroups = false;
    }
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t slot = 0; slot < kQueueNum; ++slot) {
            if (m_aapBanner[side][slot] != nullptr) {
                Remove(static_cast<EBTL_SIDE>(side), slot);
                // Remove frees the banner but leaves the pointer, so the entry is cleared here.
                m_aapBanner[side][slot] = nullptr;
                --m_anCount[side];
            }
        }
        m_anCount[side] = 0;
    }
}

void CBtlSimpleDirectionManager::SetVisible(int32_t visible)
{
    // Touches only the first banner of each side; those queued behind it stay hidden until their
    // turn.
    for (int32_t side = 0; side < 2; ++side) {
        if (CBtlSimpleDirectionBase* banner = m_aapBanner[side][0]) {
            banner->SetVisible(visible);
        }
    }
}

void CBtlSimpleDirectionManager::AddSenpouDirection(EBTL_SIDE side, uint32_t unitNumber)
{
    if (m_pAllocator == nullptr || (side != 0 && side != 1)) {
        return;
    }
    void* memory = m_pAllocator->Alloc(sizeof(CBtlSimpleSenpouDirection), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (memory == nullptr) {
        return;
    }
    auto* banner = new (memory) CBtlSimpleSenpouDirection();
    banner->Create(unitNumber, m_pAllocator);
    Add(side, banner);
}

// Takes over the banner, which must come from m_pAllocator, since that is where it is freed. The
// newcomer goes to the end; the shown banner is only marked as interrupted, and the next Update
// drops it and starts the one behind it.
void CBtlSimpleDirectionManager::Add(EBTL_SIDE side, CBtlSimpleDirectionBase* banner)
{
    if (banner == nullptr || (side != 0 && side != 1)) {
        return;
    }
    banner->SetWait();
    // A reference, so the decrement in CloseUpDirection shows here: a full queue drops from 60 to
    // 59 and the new banner takes slot 59.
    int32_t& count = m_anCount[side];
    if (count >= kQueueNum && m_aapBanner[side][0] != nullptr) {
        // A full queue needs its slot now, so the first banner is released at once instead of
        // being marked. The next one is still waiting, and Update starts it.
        CloseUpDirection(side);
    } else if (count >= 1) {
        if (m_aapBanner[side][0] != nullptr) {
            m_aapBanner[side][0]->SetInterrupted();
        }
        for (int32_t slot = 1; slot < count; ++slot) {
            if (m_aapBanner[side][slot] != nullptr) {
                m_aapBanner[side][slot]->SetWait();
            }
        }
    }
    if (count >= kQueueNum) {
        // No free slot is left: the banner goes at once.
        banner->~CBtlSimpleDirectionBase();
        m_pAllocator->Free(banner);
        return;
    }
    m_aapBanner[side][count] = banner;
    ++count;
    const bool players = side == CBtlSceneManager::eGetPlayerSide();
    const int32_t width = banner->rcGetArea().width;
    // Starts the banner just outside its edge: a 300-wide one at x = -300 for the player's side,
    // or at the screen's width for the other. SetExecute later takes this as the start of the
    // motion.
    banner->SetAreaPos(players ? CNPOINT(-width, kPlayersY) : CNPOINT(g_WindowSystem.ptGetScreenSize().x, kOthersY));
}

// After this the queue entry points to freed memory; the caller must overwrite or clear it before
// the slot is read again.
void CBtlSimpleDirectionManager::Remove(EBTL_SIDE side, int32_t slot)
{
    CBtlSimpleDirectionBase* banner = pcGetBanner(side, slot);
    if (banner == nullptr || m_pAllocator == nullptr) {
        return;
    }
    // A banner never built (its unit was missing) holds nothing but its memory, which goes back too.
    if (banner->isBuilt()) {
        banner->Destroy();
    }
    banner->~CBtlSimpleDirectionBase();
    m_pAllocator->Free(banner);
}

// Moving every entry down one overwrites the pointer Remove left in slot 0. The last slot is
// cleared so that it does not repeat slot 58 when the queue was full.
void CBtlSimpleDirectionManager::CloseUpDirection(EBTL_SIDE side)
{
    if (pcGetBanner(side, 0) == nullptr) {
        return;
    }
    Remove(side, 0);
    for (int32_t slot = 1; slot < kQueueNum; ++slot) {
        m_aapBanner[side][slot - 1] = m_aapBanner[side][slot];
    }
    m_aapBanner[side][kQueueNum - 1] = nullptr;
    --m_anCount[side];
}

// Handles one status per side and call. A banner that finishes during this call is removed in the
// next, and its successor is set running in that same call but first moves in the one after.
void CBtlSimpleDirectionManager::Update(const uint32_t& elapsed)
{
    for (int32_t s = 0; s < 2; ++s) {
        const EBTL_SIDE side = static_cast<EBTL_SIDE>(s);
        CBtlSimpleDirectionBase* banner = m_aapBanner[s][0];
        if (banner == nullptr) {
            continue;
        }
        switch (banner->eGetStatus()) {
        case SIMPLE_DIRECTION_RUNNING:
            banner->Update(elapsed);
            break;
        case SIMPLE_DIRECTION_FINISHED:
        case SIMPLE_DIRECTION_INTERRUPTED:
            CloseUpDirection(side);
            if (m_aapBanner[s][0] != nullptr) {
                m_aapBanner[s][0]->SetExecute();
            }
            break;
        // Reached by a banner added to an empty queue, or by one that moved up when a full queue
        // was cut.
        case SIMPLE_DIRECTION_WAITING:
            banner->SetExecute();
            break;
        default:
            break;
        }
    }
}
