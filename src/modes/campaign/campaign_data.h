// The campaign mode's data record: the companions gained so far, one flag per officer, the bond each
// officer's campaign formation needs, whether the record holds a valid campaign, and the save image's
// fields read so far. Least form until the campaign mode keeps its record in the save: one in-memory
// record and image that can be set, created and deleted by the manager.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "gamedata/data_index.h"

// The campaign's save image as its file holds it (7,624 bytes, big-endian): the fields read so far,
// the campaign officer's four abilities and his twenty skill flags.
struct SCampaignDataSaveData : TRawRecord<7624> {
    static constexpr SRawField kTousotsu = RawBits(56, 21, 14);
    static constexpr SRawField kBuryoku = RawBits(56, 13, 6);
    static constexpr SRawField kChiryoku = RawU8(60);
    static constexpr SRawField kSeiji = RawU8(61);
    static constexpr SRawArray kSkill = RawArray(RawI32(1088), 20);
};
static_assert(sizeof(SCampaignDataSaveData) == 7624);

class CCampaignData {
public:
    // The companion flags are the words from kNakamaWord on, one per officer 0..1,299.
    static constexpr int32_t kNakamaWord = 570;
    static constexpr int32_t kNakamaPersonNum = 1300;
    static constexpr int32_t kWordNum = kNakamaWord + kNakamaPersonNum;

    // The officer bond table covers these officers.
    static constexpr int32_t kKizunaPersonNum = 1300;

    // Every officer bond entry -1.
    CCampaignData();

    // Officer p is a companion; false for p outside 0..1,299.
    bool IsGetNakama(EPerson p) const;
    // Sets or clears p's companion flag; nothing for p outside 0..1,299.
    void SetNakama(EPerson p, bool on);
    // Clears the whole record; the officer bond entries back to -1.
    void Clear();

    // The bond the campaign formation of officer p needs: the number of a bond that lists him, -1 when
    // none does and for p outside 0..1,299.
    EKizuna eGetPersonKizuna(EPerson p) const;
    // Fills the officer bond table from the bond catalogue: each officer a bond lists takes the bond's
    // number, a later bond's over an earlier one's; entries not named keep theirs; officers outside
    // the table are passed over.
    void CalcPersonKizuna();

    // The campaign's secret plans learnt: one flag per plan 0..59. Least form until the campaign's
    // record layout is built: the flags live beside the words; false and nothing set outside 0..59.
    static constexpr int32_t kHisakuNum = 60;
    bool IsHisaku(EHisaku h) const
    {
        return static_cast<uint32_t>(h) < static_cast<uint32_t>(kHisakuNum) && m_abHisaku[h];
    }
    void SetHisaku(EHisaku h, bool on)
    {
        if (static_cast<uint32_t>(h) < static_cast<uint32_t>(kHisakuNum)) {
            m_abHisaku[h] = on;
        }
    }

    // The campaign's tutorial flags 0..31 (a tutorial seen); false for n of 32 or more. Least form until
    // the campaign's record layout is built: the flags live beside the words; setting n outside 0..31
    // does nothing.
    static constexpr int32_t kTutorialNum = 32;
    bool IsGetTutorial(int32_t n) const
    {
        return static_cast<uint32_t>(n) < static_cast<uint32_t>(kTutorialNum) && ((m_uiTutorial >> n) & 1u) != 0;
    }
    void SetTutorial(int32_t n, bool on)
    {
        if (static_cast<uint32_t>(n) < static_cast<uint32_t>(kTutorialNum)) {
            m_uiTutorial = on ? (m_uiTutorial | (1u << n)) : (m_uiTutorial & ~(1u << n));
        }
    }

    // The campaign's stage-clear flags 0..29 (a stage cleared). Least form until the campaign's record
    // layout is built: the flags live beside the words; false and nothing set outside 0..29.
    static constexpr int32_t kMissionNum = 30;
    static constexpr int32_t kAllClearMissionNum = 15;
    bool IsMissionClear(int32_t n) const
    {
        return static_cast<uint32_t>(n) < static_cast<uint32_t>(kMissionNum) && m_abMissionClear[n];
    }
    void SetMissionClear(int32_t n, bool on)
    {
        if (static_cast<uint32_t>(n) < static_cast<uint32_t>(kMissionNum)) {
            m_abMissionClear[n] = on;
        }
    }
    // The stages cleared among the 30.
    int32_t nGetClearNum() const;
    // Every one of the first 15 stages is cleared.
    bool IsAllClear() const;

    // Whether the record holds a valid campaign (the campaign save's loader sets it).
    bool IsDataValid() const { return m_bValid; }
    void SetDataValid(bool valid) { m_bValid = valid; }
    // Marks the record as holding no campaign.
    void InvalidateCampaignData() { m_bValid = false; }

private:
    int32_t m_anWord[kWordNum] = {};
    bool m_bValid = false;
    bool m_abHisaku[kHisakuNum] = {};
    bool m_abMissionClear[kMissionNum] = {};
    uint32_t m_uiTutorial = 0;
    EKizuna m_aeKizuna[kKizunaPersonNum];
};

namespace ovra {
class IMemoryAllocator;
}

class CCampaignDataManager {
public:
    // The campaign data record n: only record 0 exists; null for any other n, and for record 0 after
    // a creation that failed, until the data is deleted.
    static CCampaignData* pcGetCampaignData(int32_t n);
    // The save image of record 0; null while record 0 is missing. Least form: one image in memory that
    // holds only the fields the image's type names.
    static SCampaignDataSaveData* pcGetCampaignDataSaveData();
    // Makes the campaign data in heap and fills record 0's officer bond table. Least form: records the
    // call ("CCampaignDataManager::CreateCampaignData"); a failure scripted in the stand-in journal
    // leaves record 0 missing.
    static void CreateCampaignData(ovra::IMemoryAllocator* heap);
    // Gives the campaign data back; record 0 is there again. Recorded
    // ("CCampaignDataManager::DeleteCampaignData").
    static void DeleteCampaignData(ovra::IMemoryAllocator* heap);
    // Copies the campaign record into the campaign's own officer (officer 1,297). Least form until the
    // campaign keeps its record in the save: recorded ("CCampaignDataManager::ReflectCampaignPerson").
    static void ReflectCampaignPerson();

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
