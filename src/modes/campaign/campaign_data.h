// The campaign mode's record: its 7,624-byte save image (the campaign officer, training points, high
// scores, stage and mission clears, companions, tutorials), the working state of the stage being
// played, the training screens' working copy, the bond flags and the officer bond table; the table
// that owns record and image, and the one manager through which the rest of the program reaches them.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "gamedata/data_index.h"
#include "gamedata/element.h"
#include "gamedata/object.h"

class CPerson;
namespace ovra {
class IMemoryAllocator;
}

// The campaign's save image, the body of its file, as the file holds it (big-endian).
struct SCampaignDataSaveData : TRawRecord<7624> {
    static constexpr SRawBytes kMeiName = RawBytes(0, 5);    // given name; empty: no campaign officer yet
    static constexpr SRawBytes kSeiName = RawBytes(5, 5);    // family name
    static constexpr SRawBytes kRuby = RawBytes(10, 25);     // reading of the full name
    static constexpr SRawBytes kAzaName = RawBytes(35, 5);   // courtesy name
    static constexpr SRawBytes kAzaRuby = RawBytes(40, 13);  // its reading (last byte inside the next word)
    static constexpr SRawField kSex = RawBits(52, 23, 22);
    static constexpr SRawField kFace = RawBits(52, 21, 10);
    static constexpr SRawField kBirthYear = RawSignedBits(52, 9, 0);
    static constexpr SRawField kDeathYear = RawSignedBits(56, 31, 22);
    static constexpr SRawField kTousotsu = RawBits(56, 21, 14);
    static constexpr SRawField kBuryoku = RawBits(56, 13, 6);
    static constexpr SRawField kChiryoku = RawU8(60);
    static constexpr SRawField kSeiji = RawU8(61);
    static constexpr SRawField kHeika = RawI8(62);
    static constexpr SRawField kTactics = RawSignedBits(64, 31, 23);
    static constexpr SRawArray kTacticsFlag = RawArray(RawI32(68), 255);
    static constexpr SRawArray kSkill = RawArray(RawI32(1088), 20);
    static constexpr SRawField kBravery = RawBits(1168, 31, 29);
    static constexpr SRawField kAffinity = RawBits(1168, 28, 20);
    static constexpr SRawField kAffinityPerson = RawSignedBits(1168, 19, 8);
    static constexpr SRawArray kFavorites = RawArray(RawI32(1172), 5);
    static constexpr SRawArray kHates = RawArray(RawI32(1192), 5);
    static constexpr SRawField kVoiceType = RawBits(1212, 31, 25);
    static constexpr SRawField kGiri = RawBits(1212, 24, 21);
    static constexpr SRawArray kEquipHisaku = RawArray(RawI32(1216), 5);
    static constexpr SRawArray kHisakuFlag = RawArray(RawI32(1236), 60);
    static constexpr SRawField kIkuseiPoint = RawI32(1496);
    static constexpr SRawArray kHighScore = RawArray(RawU16(1500), 30);
    static constexpr SRawArray kClear = RawArray(RawI32(1560), 30);
    // Missions 1..5 of the 30 stages: mission m's flags are entries 30 x m + stage.
    static constexpr SRawArray kMissionClear = RawArray(RawI32(1680), 150);
    static constexpr SRawArray kNakama = RawArray(RawI32(2280), 1300);
    static constexpr SRawArray kTutorial = RawArray(RawI32(7480), 32);
};
static_assert(sizeof(SCampaignDataSaveData) == 7624);

// What a record is bound to.
struct SCampaignDataInit {
    SCampaignDataSaveData* pSaveData;
};

// The campaign record. Index bounds are tested unsigned (a negative index is out of range): a getter
// out of range answers 0, a setter does nothing; flag setters store 1 for any non-zero value. Fields
// that name an officer, a face, an arm, a tactic, a plan or a voice are bounded to their ranges where
// they are read, whatever a loaded file holds.
class CCampaignData : public CObject {
public:
    static constexpr int32_t kStageNum = 30;
    static constexpr int32_t kAllClearStageNum = 15;
    static constexpr int32_t kMissionNum = 5;
    static constexpr int32_t kMissionGetNum = 3;
    static constexpr int32_t kNakamaPersonNum = 1300;
    static constexpr int32_t kKizunaPersonNum = 1300;
    static constexpr int32_t kKizunaNum = 50;
    static constexpr int32_t kTacticsNum = 255;
    static constexpr int32_t kSkillNum = 20;
    static constexpr int32_t kHisakuNum = 60;
    static constexpr int32_t kSlotNum = 5;
    static constexpr int32_t kTutorialNum = 32;
    // The troop tables: 4 groups of 6 unit slots, index 6 x group + slot.
    static constexpr int32_t kHeiryokuNum = 24;
    static constexpr int32_t kIkuseiPointMax = 999999;
    static constexpr int32_t kHighScoreMax = 65535;
    static constexpr int32_t kPersonMax = 1499;
    static constexpr int32_t kFaceMax = 1999;
    static constexpr int32_t kHeikaMax = 17;
    static constexpr int32_t kTacticsMax = 254;
    static constexpr int32_t kVoiceMax = 44;

    // The working state cleared, every officer bond entry -1, no image bound.
    CCampaignData();
    ~CCampaignData() override;

    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_CAMPAIGN_DATA; }
    // The given name in the image is not empty.
    bool IsDataValid() const override;

    // Binds the image, then fills the officer bond table.
    void Initialize(const SCampaignDataInit& init);
    // The image back to a new campaign's defaults, the working state cleared, the bond table refilled.
    void InvalidateCampaignData();
    // Copies a whole image over the bound one.
    void CopyCampaignDataSaveData(const SCampaignDataSaveData* from);
    SCampaignDataSaveData* pGetSaveData() { return m_pSaveData; }
    const SCampaignDataSaveData* pGetSaveData() const { return m_pSaveData; }
    SCampaignDataSaveData* pGetTmpData() { return &m_TmpData; }

    // Family name then given name, an empty part skipped, in a ring-buffer text.
    const char* strGetFullName() const;

    bool IsGetClear(int32_t stage) const;
    void SetClear(int32_t stage, int32_t value);
    int32_t nGetClearNum() const;
    // Stages 0..14 are all cleared (the other fifteen are not looked at).
    bool IsAllClear() const;
    bool IsGetMission1Clear(int32_t stage) const { return IsGetMissionClear(stage, 0); }
    bool IsGetMission2Clear(int32_t stage) const { return IsGetMissionClear(stage, 1); }
    bool IsGetMission3Clear(int32_t stage) const { return IsGetMissionClear(stage, 2); }
    bool IsGetMission4Clear(int32_t stage) const { return IsGetMissionClear(stage, 3); }
    bool IsGetMission5Clear(int32_t stage) const { return IsGetMissionClear(stage, 4); }
    void SetMission1Clear(int32_t stage, int32_t value) { SetMissionClear(stage, 0, value); }
    void SetMission2Clear(int32_t stage, int32_t value) { SetMissionClear(stage, 1, value); }
    void SetMission3Clear(int32_t stage, int32_t value) { SetMissionClear(stage, 2, value); }
    void SetMission4Clear(int32_t stage, int32_t value) { SetMissionClear(stage, 3, value); }
    void SetMission5Clear(int32_t stage, int32_t value) { SetMissionClear(stage, 4, value); }
    // Mission 0..4 of a stage; another mission number reads 0 and changes nothing.
    bool IsGetMissionClear(int32_t stage, int32_t mission) const;
    void SetMissionClear(int32_t stage, int32_t mission, int32_t value);
    int32_t nGetClearMissionNum(int32_t stage) const;

    bool IsGetNakama(EPerson p) const;
    void SetNakama(EPerson p, int32_t value);
    int32_t nGetNakamaNum() const;

    bool IsGetTactics(ETactics t) const;
    bool IsGetSkill(ESkill s) const;
    bool IsGetHisaku(EHisaku h) const;
    int32_t nGetHisakuNum() const;
    // Equipped plan of slot 0..4: -1 or 0..59. The setter keeps -1 and clamps other values.
    EHisaku eGetEquipHisaku(int32_t slot) const;
    void SetEquipHisaku(int32_t slot, EHisaku h);
    // Whether one of the image's five equipped slots holds the plan; false for a null image or -1.
    static bool IsEquipHisaku(const SCampaignDataSaveData* image, EHisaku h);
    bool IsEquipHisaku(EHisaku h) const { return IsEquipHisaku(m_pSaveData, h); }
    // Favourite and disliked officers of slot 0..4: -1 or 0..1,499; the setters keep -1 and clamp.
    EPerson eGetFavorites(int32_t slot) const;
    void SetFavorites(int32_t slot, EPerson p);
    EPerson eGetHates(int32_t slot) const;
    void SetHates(int32_t slot, EPerson p);

    int32_t nGetIkuseiPoint() const;
    // Stored clamped to 0..999,999.
    void SetIkuseiPoint(int32_t points);
    int32_t nGetHighScore(int32_t stage) const;
    // Stored clamped to 0..65,535.
    void SetHighScore(int32_t stage, int32_t score);
    bool IsGetTutorial(int32_t n) const;
    void SetTutorial(int32_t n, int32_t value);

    // The working state of the stage being played.
    ECampaignStage eGetStage() const { return m_eStage; }
    void SetStage(ECampaignStage stage) { m_eStage = stage; }
    // The last battle's outcome: 0 none or defeat, 1 victory, 3 council left, 4 battle abandoned.
    int32_t nGetBattleResult() const { return m_nBattleResult; }
    void SetBattleResult(int32_t result) { m_nBattleResult = result; }
    // Mission 0..2 (missions 1..3) achieved in the last battle.
    bool IsGetMissionGet(int32_t mission) const;
    void SetMissionGet(int32_t mission, int32_t value);
    // Remaining and wounded troops of unit slot 0..23 in the last battle.
    int32_t nGetHeiryoku(int32_t slot) const;
    int32_t nGetFushouhei(int32_t slot) const;
    void AddHeiryoku(int32_t slot, int32_t troops);
    void AddFushouhei(int32_t slot, int32_t troops);

    // The stage, outcome and achieved missions to 0, then both troop tables.
    void ClearTmpData();
    void ClearTmpHeiryoku();
    // Takes the working copy of the image and notes which bonds the committed image already meets.
    void InitializeTmpData();
    // Commits the working copy into the image.
    void ReflectTmpData();
    // Bond 0..49's conditions were met when the working copy was taken.
    bool IsGetKizunaFlag(EKizuna k) const;

    // The bond that lists officer p, -1 when none does and for p outside 0..1,299.
    EKizuna eGetPersonKizuna(EPerson p) const;
    // Each officer a bond of the catalogue lists takes the bond's number (a later bond's over an
    // earlier one's); entries not named keep theirs; officers outside the table are passed over.
    void CalcPersonKizuna();

private:
    SCampaignDataSaveData* m_pSaveData;
    ECampaignStage m_eStage;
    int32_t m_nBattleResult;
    int32_t m_anMissionGet[kMissionGetNum];
    int32_t m_anHeiryoku[kHeiryokuNum];
    int32_t m_anFushouhei[kHeiryokuNum];
    SCampaignDataSaveData m_TmpData;
    int32_t m_anKizunaFlag[kKizunaNum];
    EKizuna m_aeKizuna[kKizunaPersonNum];
};

// The campaign table: record 0 and its image, both taken from the allocator handed in (tag 40).
class CCampaignDataElement : public CElement {
public:
    constexpr CCampaignDataElement() = default;
    ~CCampaignDataElement() override;

    void Initialize() override {}
    bool LoadScenario(CScenarioFile& /*file*/) override { return true; }
    bool Save(CSaveDataFile& /*file*/) const override { return true; }
    bool Load(CSaveDataFile& /*file*/) override { return true; }
    void TurnOperation() override {}

    // Makes record 0 and its image in allocator and resets them; nothing without an allocator or when
    // either allocation fails (then no record exists). A table that exists is reset in place.
    void CreateData(ovra::IMemoryAllocator* allocator);
    // Gives record and image back (to the allocator they came from); a null allocator keeps both.
    void DeleteData(ovra::IMemoryAllocator* allocator);
    CCampaignData* pcGetCampaignData(int32_t n) const;
    SCampaignDataSaveData* pGetSaveData() const { return m_pRecord != nullptr ? m_pSaveData : nullptr; }
    void ClearData();
    // The image into to (size bytes): 7,624, or 0 (nothing copied) without an image or room.
    uint32_t SaveSaveDataToMemory(uint8_t* to, uint32_t size) const;
    // A whole image from from: 7,624; 0, the record left as it was, without an image or for a body
    // of any other size.
    uint32_t LoadSaveDataFromMemory(const uint8_t* from, uint32_t size);

private:
    CCampaignData* m_pRecord = nullptr;
    SCampaignDataSaveData* m_pSaveData = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The only way to the campaign data: one table for the whole run, empty until created.
class CCampaignDataManager {
public:
    static constexpr int32_t kCampaignPerson = 1297;
    static constexpr uint32_t kSaveBytes = sizeof(SCampaignDataSaveData);

    static void CreateCampaignData(ovra::IMemoryAllocator* allocator);
    static void DeleteCampaignData(ovra::IMemoryAllocator* allocator);
    // Record 0; null for any other index or while the table is empty.
    static CCampaignData* pcGetCampaignData(int32_t n);
    static SCampaignDataSaveData* pcGetCampaignDataSaveData();
    // The working copy inside record 0; null without a record.
    static SCampaignDataSaveData* pcGetTmpData();
    // The save service's builder and loader of the campaign file's body.
    static uint32_t SaveCampaignData(uint8_t* out, uint32_t size);
    static uint32_t LoadCampaignData(const uint8_t* in, uint32_t size);
    // Copies the campaign officer of record 0 into officer 1,297, every value bounded.
    static void ReflectCampaignPerson();
    // Copies an officer's data into record 0's image.
    static void ReflectCampaignData(const CPerson* person);
    // Takes every item from its owner and every officer's rank away.
    static void ClearItemAndRank();
};
