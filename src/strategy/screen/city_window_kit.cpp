// The pieces the city view's command windows share: part groups, surfaces with their sprites, the
// dimming, the balloon toggle and the narration plate.
#include "strategy/screen/city_window_kit.h"

#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_haizoku_algo.h"
#include "strategy/screen/panel_text.h"
#include "strategy/screen/panel_text_steps.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_base.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/widget_alloc.h"

namespace city_window {

namespace {
constexpr int32_t kDimLevel = 178;
// Passed both when the dimming begins and when it ends.
constexpr uint32_t kDimMs = 1000;
constexpr uint32_t kNarrationBarPriority = 0xFFFFE;
}  // namespace

// Holds a part group for the life of the object. The result of the load is kept, so the destructor
// gives back only a group this object really got.
CPartGroupHold::CPartGroupHold(EG1T group) : m_eGroup(group)
{
    CPartsMgr* parts = pGetPartsMgr();
    m_bLoaded = parts != nullptr && parts->Load(group, -1, nullptr);
}

CPartGroupHold::~CPartGroupHold()
{
    // The manager is fetched again because it may have gone since the constructor ran.
    if (m_bLoaded && pGetPartsMgr() != nullptr) {
        pGetPartsMgr()->UnLoad(m_eGroup, -1, nullptr);
    }
}

// Both arrays need count entries. A group that fails is marked false and the loop goes on, so
// callers learn of it only through loaded. Old marks are overwritten, so release the groups before
// loading with the same array again.
void LoadGroups(const EG1T* groups, bool* loaded, int32_t count)
{
    CPartsMgr* parts = pGetPartsMgr();
    for (int32_t g = 0; g < count; ++g) {
        loaded[g] = parts != nullptr && parts->Load(groups[g], -1, nullptr);
    }
}

void ReleaseGroups(const EG1T* groups, bool* loaded, int32_t count)
{
    // Releases in the reverse order of loading. Each mark is cleared even if the manager is gone,
    // so a second call unloads nothing.
    for (int32_t g = count - 1; g >= 0; --g) {
        if (loaded[g] && pGetPartsMgr() != nullptr) {
            pGetPartsMgr()->UnLoad(groups[g], -1, nullptr);
        }
        loaded[g] = false;
    }
}

// Brings the algorithm manager up just for this one assignment and takes it down afterwards, even
// when bCreate failed. Without the global manager the city stays as it is.
void AssignWholeCity(CCity* city)
{
    if (g_pStrategyAlgoManager == nullptr) {
        return;
    }
    if (g_pStrategyAlgoManager->bCreate()) {
        if (CStrategyHaizokuAlgo* algo = g_pStrategyAlgoManager->pGetHaizokuAlgo()) {
            algo->ExecuteAutoHaizoku(city, 1);
        }
    }
    g_pStrategyAlgoManager->Destory();
}

// Afterwards either surface is set and the sprite was made on it, or surface is null and the
// sprite was not touched; bAddParts and ShowParts therefore test isCreated. The incoming pointer
// is overwritten, so an earlier surface must go through DestroySurfaceSprite first.
void CreateSurfaceSprite(CQuorSurface*& surface, CQuorSprite& sprite, CNPOINT size, const CREGION& area,
                         uint32_t priority, ovra::IMemoryAllocator* allocator)
{
    surface = CQuorSurface::pNewFromAllocator(pWidgetAllocator(allocator));
    if (surface != nullptr &&
        surface->bCreateEmptyImage(size.x, size.y, pWidgetAllocator(allocator), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        sprite.bCreate(surface, priority + 1, nullptr, static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain));
        sprite.SetArea(area);
    } else if (surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
}

void DestroySurfaceSprite(CQuorSurface*& surface, CQuorSprite& sprite)
{
    // The sprite goes first, since it still shows the surface cleared below.
    sprite.Destroy();
    if (surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
}

// Scales nothing itself: the part's own rectangle is the source and region the target. A missing
// surface or picture leaves the target as it was.
void BlendPart(CQuorSurface* surface, int32_t part, const CREGION& region)
{
    CREGION from;
    CQuorSurface* picture = pPartPicture(part, &from);
    if (surface != nullptr && picture != nullptr) {
        surface->DrawSurfaceBlend(picture, from, region, 255);
    }
}

void BeginDimming(uint32_t priority)
{
    if (CQuorScreenEffect* fog = pActiveFog(0)) {
        // The effect goes one step under the given priority, so the window at that priority stays
        // clear of it. The value is unsigned and must be at least 1, as 0 would wrap to
        // 0xFFFFFFFF.
        fog->bBeginEffect(priority - 1, kDimLevel, EFFECT_TYPE_BLACK, 1, kDimMs, 0);
    }
}

void EndDimming()
{
    if (CQuorScreenEffect* fog = pActiveFog(0)) {
        fog->bEndEffect(kDimMs, 0, 0);
    }
}

void ToggleBalloons(CImageListBase* list)
{
    if (CBalloonInfo* balloon = pGetBalloonInfo()) {
        // The balloon's own state decides, and the list's button follows it, so the two cannot
        // drift apart. The sound plays even when there is no balloon.
        const bool show = !balloon->isVisible();
        balloon->SetVisible(show ? 1 : 0);
        if (list != nullptr) {
            list->SetBtnBalloonVisible(show ? 1 : 0);
        }
    }
    PlayButtonSE(2);
}

// Pairs with BringNarrationBarBack. Both hide the balloon, so one from before the change is not
// left on the screen.
void TakeNarrationBarAway()
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->bRemoveFromManager();
    }
    if (CBalloonInfo* balloon = pGetBalloonInfo()) {
        balloon->Hide();
    }
}

void BringNarrationBarBack()
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->bAddToManager(kNarrationBarPriority, 0);
    }
    if (CBalloonInfo* balloon = pGetBalloonInfo()) {
        balloon->Hide();
    }
}

void DrawNarrationPlate(CQuorSurface* surface, const CREGION& textArea, const char* text,
                        ovra::IMemoryAllocator* allocator)
{
    if (surface == nullptr) {
        return;
    }
    // Cleared before the text is tested, so null text wipes the plate together with the old words.
    surface->DrawFillClear(0);
    if (text == nullptr) {
        return;
    }
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(4471), static_cast<ESurfaceParts>(4479), surface,
                                   CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), 0, allocator,
                                   static_cast<DRAW_TYPE>(2), 0);
    CTextArea area(surface);
    // The text goes in as an argument of "%s", so a percent sign in it is printed and not read as
    // a format.
    PutPanelText(area, textArea, TEXT_LOCATE_LEFT, 0, "%s", text);
}

// The caller owns the result and gives it back through ReleaseBase. On null the window has not
// been given a base sprite.
CQuorSurface* pCreateBaseSurface(CView& window, const CREGION& region, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* base = CQuorSurface::pNewFromAllocator(pWidgetAllocator(allocator));
    if (base == nullptr) {
        return nullptr;
    }
    if (!base->bCreateEmptyImage(region.width, region.height, pWidgetAllocator(allocator),
                                 ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        base->Clear();
        return nullptr;
    }
    window.CreateBaseSprite(CREGION(0, 0, region.width, region.height));
    window.SetBaseSpriteSurface(base);
    // Set explicitly because the base sprite was created before it had a surface to take a source
    // region from.
    window.SetBaseSpriteSurfaceRegion(CREGION(0, 0, region.width, region.height));
    return base;
}

// Builds the picture from the bottom up: frame, title plate, title picture, header plate. Later
// layers cover earlier ones, so the order matters. Each part group is held only while its pieces
// are drawn, since the pixels then live in base.
void ComposeFrame(CQuorSurface* base, const CREGION& frame, const CREGION& titlePlate, int32_t titlePart,
                  const CREGION& titlePicture, const CREGION& headerPlate, ovra::IMemoryAllocator* allocator)
{
    {
        const CPartGroupHold group(static_cast<EG1T>(102));
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(1591), static_cast<ESurfaceParts>(1599), base,
                                       frame, 0, allocator, static_cast<DRAW_TYPE>(0), 0);
    }
    {
        const CPartGroupHold group(static_cast<EG1T>(243));
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(4462), static_cast<ESurfaceParts>(4470), base,
                                       titlePlate, 0, allocator, static_cast<DRAW_TYPE>(2), 0);
    }
    BlendPart(base, titlePart, titlePicture);
    const CPartGroupHold group(static_cast<EG1T>(244));
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(4471), static_cast<ESurfaceParts>(4479), base,
                                   headerPlate, 0, allocator, static_cast<DRAW_TYPE>(2), 0);
}

void ReleaseBase(CView& window, CQuorSurface*& base)
{
    // The sprite is destroyed before its surface is cleared, and base is set to null so that a
    // repeated call finds nothing to clear.
    window.DestroyBaseSprite();
    if (base != nullptr) {
        base->Clear();
        base = nullptr;
    }
}

bool bAddParts(CView& window, CView* list, std::initializer_list<CQuorSprite*> sprites)
{
    if (list != nullptr) {
        window.AddView(list);
    }
    for (CQuorSprite* sprite : sprites) {
        // Skips sprites whose surface could not be had, so a window with a missing piece still
        // opens.
        if (sprite->isCreated()) {
            sprite->bAddToManager();
        }
    }
    // Names the base class outright, so a window's own override can call this function without
    // calling itself again. The result tells of the view alone, not of the sprites.
    return window.CView::bAddToManager();
}

// The counterpart of bAddParts for the sprites and the view; a list added there stays attached to
// the window.
bool bRemoveParts(CView& window, std::initializer_list<CQuorSprite*> sprites)
{
    for (CQuorSprite* sprite : sprites) {
        sprite->bRemoveFromManager();
    }
    return window.CView::bRemoveFromManager();
}

// Leaves the window's own visibility to the caller.
void ShowParts(CView* list, std::initializer_list<CQuorSprite*> sprites, int32_t visible)
{
    for (CQuorSprite* sprite : sprites) {
        if (sprite->isCreated()) {
            sprite->SetVisible(visible);
        }
    }
    if (list != nullptr) {
        list->SetVisible(visible);
    }
}

// The pointer is emptied after use, so a second call cannot pull the focus back again. The
// remembered view must still exist at this point.
void RestoreFocus(CView*& previous)
{
    if (previous != nullptr) {
        g_WindowSystem.SetFocusView(previous, 0);
        previous = nullptr;
    }
}

}  // namespace city_window
