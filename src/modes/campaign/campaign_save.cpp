// The campaign file moved through the save service with its narrations, and the campaign menu's end.
#include "core/system/cafe_system.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "shell/cafe_home_manager.h"
#include "shell/game_system.h"
#include "shell/save_job.h"
#include "shell/view_loading.h"

namespace CAMPAIGN_DATA_UTIL {

bool bSaveCampaignData()
{
    // Lowered again on every path, the failed save's too.
    const CHomeMenuLockScope lock;
    return bRunNarratedSaveLoadJob(SLMODE_CAMPAIGN_SAVE, kMsgCampaignSave, SLFLAG_WRITTEN, IsLoadingNow() != 0);
}

bool bLoadCampaignData(int32_t* /*out*/)
{
    return bRunNarratedSaveLoadJob(SLMODE_CAMPAIGN_LOAD, kMsgCampaignLoad, SLFLAG_READ, IsLoadingNow() != 0);
}

bool bDeleteCampaignData() { return true; }

ovra::IMemoryAllocator* pOrSystemAllocator(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
        allocator = system != nullptr ? system->pGetAllocator() : nullptr;
    }
    return allocator;
}

void CampaignMenu(ovra::IMemoryAllocator* allocator, CWindow* /*parent*/)
{
    allocator = pOrSystemAllocator(allocator);
    static_cast<void>(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    CCampaignDataManager::ReflectCampaignPerson();
    CCampaignDataManager::DeleteCampaignData(allocator);
}

}  // namespace CAMPAIGN_DATA_UTIL
