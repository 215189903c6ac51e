// The campaign mode's data record: the companions gained so far, one flag per officer. Least form
// until the campaign mode keeps its record in the save: one in-memory record that can be set.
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

private:
    int32_t m_anWord[kWordNum] = {};
};

class CCampaignDataManager {
public:
    // The campaign data record n: only record 0 exists; null for any other n.
    static CCampaignData* pcGetCampaignData(int32_t n);
};
