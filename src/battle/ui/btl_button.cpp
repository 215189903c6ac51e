// The battle buttons: their state images, their creation and teardown, and the pointer routing that
// hands input back to the battle scene.
#include "battle/ui/btl_button.h"

#include "battle/scene/btl_scene_manager.h"
#include "ui/framework/window_system.h"

namespace {

// Whether a press that began on the battle field is still held.
bool isFieldPress() { return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isPassPointer() != 0; }

// The six state images of a button: empty, of the region's size, each its state's surface.
template <class Button>
bool bMakeStateImages(Button& button, CQuorSurface* images, const CREGION& region, ovra::IMemoryAllocator* allocator)
{
    const CREGION whole(0, 0, region.width, region.height);
    for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
        if (!images[state].bCreateEmptyImage(region.width, region.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
            return false;
        }
        button.SetImageSurface(static_cast<EButtonState>(state), &images[state], &whole);
    }
    return true;
}

// Visible, pushable, enabled, hit on its picture's pixels only, and a child of its parent; its
// picture shows its state's image and is drawn from now on (a battle button is made after the battle
// screen's views were put up, so nothing else registers it).
void Open(CButton& button, CView* parent)
{
    button.SetViewFlag(CView::kFlagPixelHit, true);
    button.SetVisible(1);
    button.SetPushable(1);
    button.SetEnable(1);
    if (parent != nullptr) {
        parent->AddView(&button);
    }
    button.DrawView();
    button.bAddToManager();
}

// Out of the parent, the images gone, and the button shut.
void Close(CButton& button, CQuorSurface* images)
{
    if (CView* parent = button.pcGetParentView()) {
        parent->DelView(&button);
    }
    for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
        images[state].Destroy();
    }
    button.SetEnable(0);
    button.SetPushable(0);
    button.SetVisible(0);
}

}  // namespace

CBtlButton::~CBtlButton() { CBtlButton::Destroy(); }

bool CBtlButton::bCreate(int32_t id, uint32_t priority, const CREGION& region, CView* parent,
                         ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return false;
    }
    CQuorButton::Create(static_cast<uint32_t>(id), priority, region, parent, allocator);
    if (!bMakeStateImages(*this, m_aImage, region, allocator)) {
        return false;
    }
    Open(*this, parent);
    return true;
}

void CBtlButton::Destroy()
{
    Close(*this, m_aImage);
    CQuorButton::Destroy();
}

void CBtlButton::OnMouseMove(EVENT_DATA* event)
{
    CButton::OnMouseMove(event);
    if (g_pBtlSceneManager != nullptr && (isFieldPress() || g_WindowSystem.is_pad_decide() != 0)) {
        g_pBtlSceneManager->OnMouseMove(event);
    }
}

void CBtlButton::OnMouseLeftDown(EVENT_DATA* event) { CButton::OnMouseLeftDown(event); }

void CBtlButton::OnMouseLeftUp(EVENT_DATA* event) { CButton::OnMouseLeftUp(event); }

void CBtlButton::OnMouseRightUp(EVENT_DATA* /*event*/)
{
    if (g_pBtlSceneManager == nullptr) {
        return;
    }
    CBtlMiniMapWindow& map = g_pBtlSceneManager->rGetMiniMapWindow();
    if (map.isBtlMap() != 0) {
        map.LeaveBtlMap();
    }
}

CBtlStrButton::~CBtlStrButton() { CBtlStrButton::Destroy(); }

bool CBtlStrButton::bCreate(int32_t id, uint32_t priority, const CREGION& region, CView* parent,
                            ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return false;
    }
    CQuorStrButton::Create(static_cast<uint32_t>(id), priority, region, parent, allocator);
    if (!bMakeStateImages(*this, m_aImage, region, allocator)) {
        return false;
    }
    Open(*this, parent);
    return true;
}

void CBtlStrButton::Destroy()
{
    Close(*this, m_aImage);
    CQuorStrButton::Destroy();
}

void CBtlStrButton::OnMouseMove(EVENT_DATA* event)
{
    CQuorStrButton::OnMouseMove(event);
    if (isFieldPress()) {
        g_pBtlSceneManager->OnMouseMove(event);
    }
}

void CBtlStrButton::OnMouseLeftDown(EVENT_DATA* event)
{
    CButton::OnMouseLeftDown(event);
    if (CView* parent = pcGetParentView()) {
        parent->OnMouseLeftDown(event);
    }
}

void CBtlStrButton::OnMouseLeftUp(EVENT_DATA* event)
{
    CButton::OnMouseLeftUp(event);
    if (isFieldPress()) {
        g_pBtlSceneManager->OnMouseLeftUp(event);
    }
}

void CBtlDruggableButton::OnMouseMove(EVENT_DATA* event)
{
    CBtlButton::OnMouseMove(event);
    if (g_pBtlSceneManager != nullptr && g_pBtlSceneManager->nGetDruggingKaoButton() != -1) {
        g_pBtlSceneManager->DrugKaoButton(event);
    }
}

void CBtlDruggableButton::OnMouseLeftDown(EVENT_DATA* event)
{
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->StartDruggingKaoButton(this);
    }
    CBtlButton::OnMouseLeftDown(event);
}

void CBtlDruggableButton::OnMouseLeftUp(EVENT_DATA* event)
{
    CBtlButton::OnMouseLeftUp(event);
    if (g_pBtlSceneManager != nullptr && g_pBtlSceneManager->nGetDruggingKaoButton() != -1) {
        g_pBtlSceneManager->EndDruggingKaoButton(this);
    }
}

void CBtlDruggableButton::OnGestureBegin(EVENT_DATA* /*event*/) {}

void CBtlDruggableButton::OnGesturePan(EVENT_DATA* /*event*/) {}
