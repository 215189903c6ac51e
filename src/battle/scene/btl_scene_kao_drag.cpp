// The drag of a command bar's face button: which bar's button the press is on and which face button
// it means, the drag picture following the pointer, and the end of the drag handed to the player's bar.
#include "battle/scene/btl_scene_manager.h"

#include "battle/ui/btl_button.h"
#include "ui/framework/window_system.h"

namespace {

// The drag picture's size: a face.
constexpr int32_t kPictureWidth = CKaoButton::kFaceWidth;
constexpr int32_t kPictureHeight = CKaoButton::kFaceHeight;

}  // namespace

void CBtlSceneManager::StartDruggingKaoButton(CBtlDruggableButton* button)
{
    CBtlCommandWindow* owner = nullptr;
    for (CBtlCommandWindow& bar : m_aCommandWindow) {
        if (button != nullptr && button->pcGetParentView() == &bar) {
            owner = &bar;
        }
    }
    if (owner != nullptr) {
        CQuorSurface* surface = nullptr;
        CNPOINT offset;
        const int32_t index = owner->nGetDruggingBtnIdx(button, &surface, &offset);
        m_Input.nDragButton = index;
        if (index == -1) {
            return;
        }
        m_Input.ptDragOffset = offset;
        m_Input.nDragSurface = surface != nullptr ? 1 : 0;
    } else if (m_Input.nDragButton == -1) {
        return;
    }
    const CNPOINT mouse = g_WindowSystem.ptGetMousePos();
    m_Input.rgDrag = CREGION(mouse.x - m_Input.ptDragOffset.x, mouse.y - m_Input.ptDragOffset.y, kPictureWidth, kPictureHeight);
    m_Input.nLeftUpSuppress = 1;
    m_Input.ptLastCursor = mouse;
}

void CBtlSceneManager::DrugKaoButton(EVENT_DATA* event)
{
    if (event == nullptr) {
        return;
    }
    m_Input.rgDrag = CREGION(event->ptPos.x - m_Input.ptDragOffset.x, event->ptPos.y - m_Input.ptDragOffset.y,
                             kPictureWidth, kPictureHeight);
}

void CBtlSceneManager::EndDruggingKaoButton(CBtlDruggableButton* button)
{
    if (m_nFullUI != 0) {
        rPlayerBar().EndDrugging(button, m_Input.nDragButton, g_WindowSystem.ptGetMousePos(), CNPOINT(-1, -1));
    }
    m_Input.nDragButton = -1;
    m_Input.nDragSurface = 0;
    m_Input.ptEdgeAccum = CNPOINT();
    m_Input.nLeftUpSuppress = 0;
}
