// The campaign mode's data record: the companions gained so far, one flag per officer, and whether
// the record holds a valid campaign. Least form until the campaign mode keeps its record in the save:
// one in-memory record that can be set, created and deleted by the manager.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCampaignData {
public:
    // The companion flags are the words from kNakamaWord on, one per officer 0..1,299.
    static constexpr int32_t kNakamaWord = 570;
    static constexpr int32_t kNakamaPersonNum = 1300;
    static constexpr int32_t kWordNum = kNakamaWord + kNakamaPersonNum;

    // Officer p is a companion; false for p outside 0..1,299.
    bool IsGetNakama(EPerson p) const;
    // Sets or clears p's companion flag; nothing for p outside 0..1,299.
    void SetNakama(EPerson p, bool on);
    // Clears the whole record.
    void Clear();

    // Whether the record holds a valid campaign (the campaign save's loader sets it).
    bool IsDataValid() const { return m_bValid; }
    void SetDataValid(bool valid) { m_bValid = valid; }
    // Marks the record as holding no campaign.
    void InvalidateCampaignData() { m_bValid = false; }

private:
    int32_t m_anWord[kWordNum] = {};
    bool m_bValid = false;
};

namespace ovra {
class IMemoryAllocator;
}

class CCampaignDataManager {
public:
    // The campaign data record n: only record 0 exists; null for any other n, and for record 0 after
    // a creation that failed, until the data is deleted.
    static CCampaignData* pcGetCampaignData(int32_t n);
    // Makes the campaign data in heap. Least form: records the call
    // ("CCampaignDataManager::CreateCampaignData"); a failure scripted in the stand-in journal leaves
    // record 0 missing.
    static void CreateCampaignData(ovra::IMemoryAllocator* heap);
    // Gives the campaign data back; record 0 is there again. Recorded
    // ("CCampaignDataManager::DeleteCampaignData").
    static void DeleteCampaignData(ovra::IMemoryAllocator* heap);

    // The campaign data as its save file holds it.
    static constexpr uint32_t kSaveBytes = 7624;
    // Writes the save image into out (size bytes); the bytes written, 0 when out is null or too short.
    // Least form until the campaign keeps its record in the save: the buffer is left as given;
    // recorded ("CCampaignDataManager::SaveCampaignData").
    static uint32_t SaveCampaignData(uint8_t* out, uint32_t size);
    // Takes a save image from in (size bytes); the bytes taken, 0 when in is null or too short. Least
    // form: recorded ("CCampaignDataManager::LoadCampaignData").
    static uint32_t LoadCampaignData(const uint8_t* in, uint32_t size);
};
