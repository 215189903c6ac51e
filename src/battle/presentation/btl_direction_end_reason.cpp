// The end-reason cut-in: the music stopped, the picture of why the battle ended centred on the
// screen, its sound, and the picture held until the sound ends (5,000 ms at most); its end runs the
// scripted battle event's end effects and leaves the battle UI hidden.
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_sound_manager.h"
#include "sound/sound_manager.h"
#include "ui/framework/quor_sprite.h"

namespace {

constexpr int32_t kGroupFirst = 135;
constexpr int32_t kGroupSecond = 261;
constexpr uint32_t kPriority = 0x30000;
constexpr int32_t kSound = 141;
// The picture of each reason: troops exhausted, headquarters taken, time up, side 0's retreat,
// side 1's retreat, the player's side gave up, the computer's side gave up.
constexpr int32_t kReasonPart[BTL_END_REASON_NUM] = {2464, 2465, 2466, 2467, 5052, 2469, 2470};

}  // namespace

int32_t CBtlDirectionEndReason::nGetPart(int32_t reason)
{
    // A reason no caller gives shows the first picture.
    return reason >= 0 && reason < BTL_END_REASON_NUM ? kReasonPart[reason] : kReasonPart[0];
}

bool CBtlDirectionEndReason::bCreate(ovra::IMemoryAllocator* allocator)
{
    const bool created = CBtlDirectionBase::bCreate(allocator);
    m_pSprite = nullptr;
    m_pSound = nullptr;
    m_nReason = 0;
    m_uiTimeLimit = 0;
    m_bPartsLoaded = false;
    return created;
}

void CBtlDirectionEndReason::Release()
{
    btl_direction::FreeSprite(m_pAllocator, m_pSprite);
    if (m_bPartsLoaded) {
        btl_direction::UnloadGroup(kGroupSecond);
        btl_direction::UnloadGroup(kGroupFirst);
        m_bPartsLoaded = false;
    }
}

void CBtlDirectionEndReason::Destroy()
{
    Release();
    CBtlDirectionBase::Destroy();
}

void CBtlDirectionEndReason::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_pSprite = nullptr;
    m_uiTimeLimit = kTimeLimitMs;
    SetState(1);
    m_pSound = nullptr;
    m_nReason = data.anParam[0];
}

bool CBtlDirectionEndReason::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    CBtlSceneManager* scene = g_pBtlSceneManager;
    switch (m_nState) {
    case 1:
        sndmgrStopBGM();
        btl_direction::LoadGroup(kGroupFirst);
        btl_direction::LoadGroup(kGroupSecond);
        m_bPartsLoaded = true;
        m_pSprite = btl_direction::pcMakePartSprite(m_pAllocator, nGetPart(m_nReason), kPriority);
        SetState(m_pSprite != nullptr ? 2 : 9);
        return true;
    case 2:
        m_pSprite->SetVisible(1);
        if (scene != nullptr && scene->isMapWarBattle() == 0) {
            m_pSound = scene->rGetSoundManager().pcPlay2D(kSound, 0, 1);
        }
        SetState(9);
        return true;
    case 9:
        if (m_uiElapsed < m_uiTimeLimit && (m_pSound == nullptr || m_pSound->isPlaying())) {
            return true;
        }
        Release();
        m_pSound = nullptr;
        SetState(kStateEnd);
        return true;
    default:
        Release();
        Action();
        EndDirection();
        return false;
    }
}

void CBtlDirectionEndReason::Action()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager; scene != nullptr && scene->isBtlEvent()) {
        scene->ExecBtlEndEvent();
    }
}

void CBtlDirectionEndReason::EndDirection()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->EndDirection();
    }
}
