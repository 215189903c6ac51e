// The campaign table (record 0 and its image in the allocator handed in) and the one manager through
// which the program reaches it, with the image's copies to and from the save service's buffers.
#include <cstring>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "modes/campaign/campaign_data.h"

namespace {

// The one table of the run.
CCampaignDataElement g_CampaignDataElement;

}  // namespace

CCampaignDataElement::~CCampaignDataElement() = default;

void CCampaignDataElement::CreateData(ovra::IMemoryAllocator* allocator)
{
    if (m_pRecord != nullptr) {
        m_pRecord->InvalidateCampaignData();
        return;
    }
    if (allocator == nullptr) {
        return;
    }
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    void* record = allocator->Alloc(sizeof(CCampaignData), info);
    if (record == nullptr) {
        return;
    }
    void* image = allocator->Alloc(sizeof(SCampaignDataSaveData), info);
    if (image == nullptr) {
        // A record without its image would be read as a missing table anyway: none is kept.
        allocator->Free(record);
        return;
    }
    m_pAllocator = allocator;
    m_pRecord = new (record) CCampaignData();
    m_pSaveData = new (image) SCampaignDataSaveData();
    m_pRecord->Initialize(SCampaignDataInit{m_pSaveData});
    m_pRecord->InvalidateCampaignData();
}

void CCampaignDataElement::DeleteData(ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr || m_pAllocator == nullptr) {
        return;
    }
    // The blocks go back to the allocator they came from, whichever one the caller names.
    allocator = m_pAllocator;
    m_pAllocator = nullptr;
    if (m_pSaveData != nullptr) {
        allocator->Free(m_pSaveData);
        m_pSaveData = nullptr;
    }
    if (m_pRecord != nullptr) {
        m_pRecord->~CCampaignData();
        allocator->Free(m_pRecord);
        m_pRecord = nullptr;
    }
}

CCampaignData* CCampaignDataElement::pcGetCampaignData(int32_t n) const { return n == 0 ? m_pRecord : nullptr; }

void CCampaignDataElement::ClearData()
{
    if (m_pRecord != nullptr) {
        m_pRecord->InvalidateCampaignData();
    }
}

uint32_t CCampaignDataElement::SaveSaveDataToMemory(uint8_t* to, uint32_t size) const
{
    const SCampaignDataSaveData* image = pGetSaveData();
    if (image == nullptr || to == nullptr || size < sizeof(image->aby)) {
        return 0;
    }
    std::memmove(to, image->aby, sizeof(image->aby));
    return sizeof(image->aby);
}

uint32_t CCampaignDataElement::LoadSaveDataFromMemory(const uint8_t* from, uint32_t size)
{
    SCampaignDataSaveData* image = pGetSaveData();
    // The file comes from the save folder: only a whole body is taken, as it stands.
    if (image == nullptr || from == nullptr || size != sizeof(image->aby)) {
        return 0;
    }
    std::memmove(image->aby, from, sizeof(image->aby));
    return sizeof(image->aby);
}

void CCampaignDataManager::CreateCampaignData(ovra::IMemoryAllocator* allocator)
{
    g_CampaignDataElement.CreateData(allocator);
}

void CCampaignDataManager::DeleteCampaignData(ovra::IMemoryAllocator* allocator)
{
    g_CampaignDataElement.DeleteData(allocator);
}

CCampaignData* CCampaignDataManager::pcGetCampaignData(int32_t n)
{
    return n > 0 ? nullptr : g_CampaignDataElement.pcGetCampaignData(n);
}

SCampaignDataSaveData* CCampaignDataManager::pcGetCampaignDataSaveData() { return g_CampaignDataElement.pGetSaveData(); }

SCampaignDataSaveData* CCampaignDataManager::pcGetTmpData()
{
    CCampaignData* data = pcGetCampaignData(0);
    return data != nullptr ? data->pGetTmpData() : nullptr;
}

uint32_t CCampaignDataManager::SaveCampaignData(uint8_t* out, uint32_t size)
{
    return g_CampaignDataElement.SaveSaveDataToMemory(out, size);
}

uint32_t CCampaignDataManager::LoadCampaignData(const uint8_t* in, uint32_t size)
{
    return g_CampaignDataElement.LoadSaveDataFromMemory(in, size);
}
