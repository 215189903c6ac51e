// The movable battle windows: creation under the battle scene, registration, pointer routing to the
// scene, their buttons, and the manager's order and priorities. With nobody watching (the no-player
// mode, nothing drawn) a window's background is left blank.
#include "battle/ui/btl_move_window.h"

#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_button.h"
#include "battle/ui/btl_command_window_util.h"
#include "shell/zero_nin_mode.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

namespace {

// The view placed under the scene, added to its children and enabled.
void OpenUnderScene(CBtlMoveWindow& window, const CREGION& region, ovra::IMemoryAllocator* allocator)
{
    // Both bCreate overloads come through here, so each new window starts at priority 1280;
    // windows only get distinct priorities once the manager's SetFocusWindow hands them out. The
    // parent may be null when there is no scene.
    window.Create(0, CBtlMoveWindow::kPriority, region, g_pBtlSceneManager, allocator);
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->AddView(&window);
    }
    window.SetEnable(1);
}

}  // namespace

bool CBtlMoveWindow::bRegister()
{
    // No scene counts as a refusal too, so both bCreate overloads answer false without one even
    // though the view itself was created.
    if (g_pBtlSceneManager != nullptr && g_pBtlSceneManager->rGetMoveWindowManager().bSetMoveWindow(this)) {
        return true;
    }
    // Refused: nothing of the scene keeps pointing at a window that its owner takes for not made.
    if (CView* parent = pcGetParentView()) {
        parent->DelView(this);
    }
    return false;
}

bool CBtlMoveWindow::bCreate(const CREGION& region, ovra::IMemoryAllocator* allocator)
{
    OpenUnderScene(*this, region, allocator);
    return bRegister();
}

bool CBtlMoveWindow::bCreate(ESurfaceParts part, const CNPOINT& position, ovra::IMemoryAllocator* allocator)
{
    CREGION source;
    CQuorSurface* surface = nullptr;
    if (CPartsMgr* parts = pGetPartsMgr()) {
        surface = parts->pGetParts(part, &source);
    }
    // The part's region lies in its sheet, so only its width and height are used for the window;
    // the base sprite below starts at 0, 0 and takes the sheet offset as its source region.
    const CREGION area(position.x, position.y, source.width, source.height);
    OpenUnderScene(*this, area, allocator);
    if (CreateBaseSprite(CREGION(0, 0, source.width, source.height))) {
        SetBaseSpriteSurface(surface);
        SetBaseSpriteSurfaceRegion(source);
        pcGetBaseSprite()->bAddToManager();
    }
    SetAreaPos(position);
    SetAreaSize(CNPOINT(source.width, source.height));
    SetViewFlag(kFlagPixelHit, true);
    return bRegister();
}

CQuorSurface* CBtlMoveWindow::pComposeBackground(int32_t group, int32_t first, int32_t last, const CREGION& region,
                                                const CNPOINT& position, int32_t drawType,
                                                ovra::IMemoryAllocator* allocator)
{
    if (CreateBaseSprite(region)) {
        pcGetBaseSprite()->bAddToManager();
    }
    // The base sprite already exists at this point; when the picture cannot be had, the early
    // return skips the move, the sizing and the pixel test.
    CQuorSurface* background = btl_bar::pNewImage(region.width, region.height, allocator);
    if (background == nullptr) {
        return nullptr;
    }
    // Unseen, the picture is still allocated and the window still placed and sized, so the layout
    // is the same as in a watched battle; only the loading and drawing of parts are skipped.
    const bool unseen = isZeroNinUnseen();
    CPartsMgr* parts = unseen ? nullptr : pGetPartsMgr();
    // Whether the load succeeded is kept so that the unload at the end happens only for a group
    // this call really loaded.
    const bool loaded = parts != nullptr && parts->Load(static_cast<EG1T>(group), -1, nullptr);
    if (!unseen) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), background,
                                       region, 1, allocator, static_cast<DRAW_TYPE>(drawType), 0);
    }
    SetBaseSpriteSurface(background);
    SetBaseSpriteSurfaceRegion(region);
    SetAreaPos(position);
    SetAreaSize(CNPOINT(region.width, region.height));
    SetViewFlag(kFlagPixelHit, true);
    if (loaded) {
        parts->UnLoad(static_cast<EG1T>(group), -1, nullptr);
    }
    return background;
}

void CBtlMoveWindow::Destroy()
{
    SetEnable(0);
    // The sprite leaves the drawing manager before it is destroyed, so the manager is not left
    // holding a dead sprite.
    if (CQuorSprite* base = pcGetBaseSprite()) {
        base->bRemoveFromManager();
    }
    DestroyBaseSprite();
    // The window detaches itself only if its parent is the scene that exists now; a scene that is
    // gone or has been replaced is not touched.
    if (g_pBtlSceneManager != nullptr && pcGetParentView() == g_pBtlSceneManager) {
        g_pBtlSceneManager->DelView(this);
    }
    CView::Destroy();
}

bool CBtlMoveWindow::bCreateButton(uint32_t priority, const CNPOINT& position, const CNPOINT& size, CBtlButton* button,
                                   int32_t id, const ESurfaceParts* parts, CQuorSurface* overlay,
                                   ovra::IMemoryAllocator* allocator)
{
    if (button == nullptr || allocator == nullptr) {
        return false;
    }
    const CREGION area(position.x, position.y, size.x, size.y);
    if (!button->bCreate(id, priority, area, this, allocator)) {
        return false;
    }
    const CREGION to(0, 0, size.x, size.y);
    CPartsMgr* manager = pGetPartsMgr();
    // With no parts table the loop does not run at all, so the overlay is not drawn either. A
    // single missing part skips only its own picture, and that state still receives the overlay.
    for (int32_t state = 0; state < BTN_STATE_COUNT && parts != nullptr; ++state) {
        CQuorSurface* image = button->pcGetStateImage(state);
        CREGION from;
        CQuorSurface* source = manager != nullptr ? manager->pGetParts(parts[state], &from) : nullptr;
        if (source != nullptr) {
            // The part is drawn from its own region to the full button area, so a part of another
            // size is scaled to the button.
            image->DrawSurface(source, from, to, 255, 0x40404040u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                               static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain), 0);
        }
        if (overlay != nullptr) {
            image->DrawSurface(overlay, to, to, 255, 0x40404040u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                               static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain), 0);
        }
    }
    return true;
}

void CBtlMoveWindow::OnMouseMove(EVENT_DATA* event)
{
    // The scene gets the move first and the window still handles it afterwards, so a drag begun on
    // the field goes on while the pointer crosses a window.
    if (g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isPassPointer() != 0) {
        g_pBtlSceneManager->OnMouseMove(event);
    }
    CView::OnMouseMove(event);
}

void CBtlMoveWindow::OnMouseLeftDown(EVENT_DATA* event)
{
    // A press outside is given to the scene alone and the return keeps the window from handling it
    // as well. A null event has no position to test and goes to the base view.
    if (event != nullptr && !isInViewAbs(event->ptPos) && g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->OnMouseLeftDown(event);
        return;
    }
    CView::OnMouseLeftDown(event);
}

void CBtlMoveWindow::OnMouseLeftUp(EVENT_DATA* event)
{
    if (g_pBtlSceneManager != nullptr) {
        if (g_pBtlSceneManager->isPassPointer() != 0) {
            g_pBtlSceneManager->OnMouseLeftUp(event);
        }
        // The flags are cleared on a release over whichever movable window uses this handler, not
        // only the mini-map, so a drag that ends elsewhere still stops. This does not depend on
        // the scene's pass-pointer state.
        CBtlMiniMapWindow& map = g_pBtlSceneManager->rGetMiniMapWindow();
        map.anPress[0] = 0;
        map.anPress[1] = 0;
    }
    CView::OnMouseLeftUp(event);
}

bool CBtlMoveWindowManager::bCreate()
{
    // This doubles as the manager's Destroy: the slots are only forgotten, since the windows
    // belong to others, and the common enabled state is left as it was.
    for (int32_t i = 0; i < kWindowNum; ++i) {
        m_apWindow[i] = nullptr;
        m_auiOrder[i] = static_cast<uint32_t>(i);
    }
    return true;
}

bool CBtlMoveWindowManager::bSetMoveWindow(CBtlMoveWindow* window)
{
    // The slots are not searched for the same window, so registering one twice uses two of the
    // four.
    for (CBtlMoveWindow*& slot : m_apWindow) {
        if (slot == nullptr) {
            slot = window;
            return true;
        }
    }
    return false;
}

void CBtlMoveWindowManager::SetFocusWindow(CBtlMoveWindow* window)
{
    int32_t place = -1;
    for (int32_t i = 0; i < kWindowNum; ++i) {
        // The order holds slot indices, not windows, so the lookup goes through both arrays. A
        // window that is not registered leaves place at -1 and the order unchanged, but the
        // priorities are still handed out again.
        if (m_apWindow[m_auiOrder[i]] == window) {
            place = i;
            break;
        }
    }
    if (place >= 0) {
        // The places behind the window close up by one and its slot goes last. With the order 0,
        // 1, 2, 3, focusing slot 1 gives 0, 2, 3, 1, and so the priorities 1280, 1536, 1792 and
        // 2048 in that order.
        const uint32_t slot = m_auiOrder[place];
        for (int32_t i = place; i + 1 < kWindowNum; ++i) {
            m_auiOrder[i] = m_auiOrder[i + 1];
        }
        m_auiOrder[kWindowNum - 1] = slot;
    }
    for (int32_t i = 0; i < kWindowNum; ++i) {
        // An empty slot keeps its place and its priority goes unused, so the windows shown may
        // have gaps of more than one step between them.
        if (CBtlMoveWindow* shown = m_apWindow[m_auiOrder[i]]) {
            shown->ChangePriority(CBtlMoveWindow::kPriority + CBtlMoveWindow::kPriorityStep * static_cast<uint32_t>(i));
        }
    }
}

void CBtlMoveWindowManager::SetEnable(int32_t enable)
{
    // The state is remembered for isEnable but not applied to windows registered later, which are
    // enabled by their own creation.
    m_nEnable = enable;
    for (CBtlMoveWindow* window : m_apWindow) {
        if (window != nullptr) {
            window->SetEnable(enable);
        }
    }
}
