// The campaign table made in a heap of its own for one test and given back after it; its image
// emptied (no officer, no companions, no flags) unless the new-campaign defaults are asked for.
#pragma once

#include "modes/campaign/campaign_data.h"
#include "support/test_heap.h"

class CCampaignDataScope {
public:
    explicit CCampaignDataScope(bool defaults = false) : m_Heap(1u << 20)
    {
        CCampaignDataManager::CreateCampaignData(m_Heap.pGet());
        if (!defaults) {
            Empty();
        }
    }
    ~CCampaignDataScope() { CCampaignDataManager::DeleteCampaignData(m_Heap.pGet()); }
    CCampaignDataScope(const CCampaignDataScope&) = delete;
    CCampaignDataScope& operator=(const CCampaignDataScope&) = delete;

    // Every byte of the image 0 and the working state cleared.
    static void Empty()
    {
        if (SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData()) {
            *image = SCampaignDataSaveData{};
        }
        if (CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0)) {
            data->ClearTmpData();
        }
    }
    CCampaignData* pGet() const { return CCampaignDataManager::pcGetCampaignData(0); }
    ovra::IMemoryAllocator* pGetHeap() { return m_Heap.pGet(); }

private:
    CTestHeap m_Heap;
};
