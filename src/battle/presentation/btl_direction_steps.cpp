// The presentation steps' effect: the camera move's command and lock, the 2-D sound at the step's
// start and the wait's milliseconds with the camera locked. The other steps' presentations (zoom,
// effect, arrow, message, advice, pictures, resumption) come with the steps' own issue, which
// replaces CBtlDirectionStep here: until then each ends at its first update.
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_scene_manager.h"

bool CBtlDirectionStep::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    Action();
    return false;
}

void CBtlDirection2DSE::Execute(SBtlDirectionData& data)
{
    CBtlDirectionStep::Execute(data);
    btl_direction::PlaySE(data.anParam[0]);
}

void CBtlDirectionCameraMove::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_nX = data.anParam[0];
    m_nY = data.anParam[1];
    m_uiDuration = static_cast<uint32_t>(data.anParam[2] < 0 ? 0 : data.anParam[2]);
    if (CBtlCameraManager* camera = g_pBtlCameraManager) {
        SFocusCommand command;
        command.nKind = SFocusCommand::kScroll;
        command.ptStart = camera->ptGetFocus();
        command.ptOffset = CNPOINT(m_nX - command.ptStart.x, m_nY - command.ptStart.y);
        command.nDuration = static_cast<int32_t>(m_uiDuration);
        camera->bSetCommand(command);
    }
    btl_direction::SetCameraLock(1);
}

bool CBtlDirectionCameraMove::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    const CBtlCameraManager* camera = g_pBtlCameraManager;
    const bool arrived = camera == nullptr || (camera->ptGetFocus().x == m_nX && camera->ptGetFocus().y == m_nY);
    if (m_uiElapsed < m_uiDuration && !arrived) {
        return true;
    }
    Action();
    EndDirection();
    return false;
}

void CBtlDirectionCameraMove::Action() { btl_direction::SetCameraLock(0); }

void CBtlDirectionCameraMove::EndDirection()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->EndDirection();
    }
}

void CBtlDirectionWait::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_uiDuration = static_cast<uint32_t>(data.anParam[0] < 0 ? 0 : data.anParam[0]);
}

bool CBtlDirectionWait::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    if (m_uiElapsed < m_uiDuration) {
        btl_direction::SetCameraLock(1);
        return true;
    }
    Action();
    return false;
}

void CBtlDirectionWait::Action() { btl_direction::SetCameraLock(0); }
