// The drag of a command bar's face button: which bar's button the press is on and which face button
// it means, the drag picture following the pointer, and the end of the drag handed to the player's bar.
#include "battle/scene/btl_scene_manager.h"

#include <algorithm>

#include "battle/ui/btl_button.h"
#include "ui/framework/quor_surface.h"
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
        m_Input.nDragEnded = 0;
        m_Input.ptDragOffset = offset;
        m_Input.nDragSurface = surface != nullptr ? 1 : 0;
        // The drag picture shows the button's face (its own cleared picture without one).
        if (surface != nullptr) {
            m_KaoDragImage.SetSurface(surface);
            m_KaoDragImage.SetSrcRegion(CREGION(0, 0, std::min(surface->nGetWidth(), kPictureWidth),
                                                std::min(surface->nGetHeight(), kPictureHeight)));
        } else if (CQuorSurface* own = m_KaoDragImage.pGetOwnSurface()) {
            m_KaoDragImage.SetSurface(own);
            m_KaoDragImage.SetSrcRegion(CREGION(0, 0, kPictureWidth, kPictureHeight));
        }
    } else if (m_Input.nDragButton == -1) {
        return;
    }
    const CNPOINT mouse = g_WindowSystem.ptGetMousePos();
    m_Input.rgDrag = CREGION(mouse.x - m_Input.ptDragOffset.x, mouse.y - m_Input.ptDragOffset.y, kPictureWidth, kPictureHeight);
    ShowKaoDragImage();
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
    ShowKaoDragImage();
}

void CBtlSceneManager::ShowKaoDragImage()
{
    if (!m_KaoDragImage.isCreated()) {
        return;
    }
    if (m_KaoDragImage.rcGetArea() != m_Input.rgDrag) {
        m_KaoDragImage.SetArea(m_Input.rgDrag);
    }
    m_KaoDragImage.SetVisible(1);
}

void CBtlSceneManager::EndDruggingKaoButton(CBtlDruggableButton* button)
{
    if (m_nFullUI != 0) {
        rPlayerBar().EndDrugging(button, m_Input.nDragButton, g_WindowSystem.ptGetMousePos(), CNPOINT(-1, -1));
    }
    m_Input.nDragButton = -1;
    m_Input.nDragSurface = 0;
    if (m_KaoDragImage.isCreated()) {
        m_KaoDragImage.SetVisible(0);
    }
    m_Input.ptEdgeAccum = CNPOINT();
    m_Input.nLeftUpSuppress = 0;
    m_Input.nDragEnded = 1;
}
