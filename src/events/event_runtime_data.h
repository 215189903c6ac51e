// The event runtime data: the per-kind trigger tables gathered from every header file of the game,
// which file owns which global event, the flag, chapter, save-number and mission tables, and the
// done flags and event flags kept in the game data's event save data.
#pragma once

#include <cstdint>
#include <memory>

#include "events/event_file_reader.h"
#include "events/event_read_info.h"

class CEventSaveData;

// The game data's event save record (done flags and event flags); null when the game data has none.
const CEventSaveData* pcGetEventSaveRecord();

// Which file set owns each global event: one identify per event, none when empty.
class CProperFileTable {
public:
    CProperFileTable() = default;
    virtual ~CProperFileTable();
    CProperFileTable(const CProperFileTable&) = delete;
    CProperFileTable& operator=(const CProperFileTable&) = delete;

    // count entries (at most kMaxHeaderBound + 1), all empty.
    void Initialize(uint32_t count);
    void Terminate();
    // Every entry empty.
    void ResetRegister();
    // Entry index := id when the table exists, the index is below the count and the entry is still
    // empty (the first file to register an event owns it).
    virtual void Register(uint32_t index, EvFileIdentify id, int32_t arg);
    // Entry index; none beyond the count.
    EvFileIdentify GetFileIdentify(uint32_t index) const { return index < m_uiCount ? m_pId[index] : kNoEventFile; }
    uint32_t uiGetCount() const { return m_uiCount; }

protected:
    uint32_t m_uiCount = 0;
    std::unique_ptr<EvFileIdentify[]> m_pId;
};

// The proper-file table of the game: registers only kind C sets of every scenario or of the scenario
// handed in (arg), never kinds 1-4; keeps a reset word.
class CCommonProperFileTable : public CProperFileTable, public COldEventSaveData {
public:
    CCommonProperFileTable() = default;
    ~CCommonProperFileTable() override = default;

    using CProperFileTable::ResetRegister;
    // The reset word := word; every entry empty.
    void ResetRegister(uint32_t word) {
        m_uiResetWord = word;
        ResetRegister();
    }
    void Register(uint32_t index, EvFileIdentify id, int32_t scenario) override;
    uint32_t uiGetResetWord() const { return m_uiResetWord; }

    bool Save(CSaveDataFile& file) const override;
    bool Load(CSaveDataFile& file) override;

private:
    uint32_t m_uiResetWord = 0;
};

// A table of count entries packed into 32-bit words (kPerWord entries a word), all 0 after
// Initialize, saved as the count and its words.
template <uint32_t kPerWord>
class TEventWordTable : public COldEventSaveData {
public:
    // count entries (at most kMaxHeaderBound + 1; more leave the table empty).
    void Initialize(uint32_t count);
    void Terminate() { Initialize(0); }
    uint32_t uiGetCount() const { return m_uiCount; }

    bool Save(CSaveDataFile& file) const override;
    bool Load(CSaveDataFile& file) override;

protected:
    static constexpr uint32_t kBits = 32 / kPerWord;
    static constexpr uint32_t kMask = kBits >= 32 ? 0xFFFFFFFFu : (1u << kBits) - 1;

    uint32_t uiWords() const { return (m_uiCount + kPerWord - 1) / kPerWord; }
    // Entry i (0 beyond the count), and entry i := value's low bits (nothing beyond the count).
    uint32_t uiGetEntry(uint32_t i) const {
        return i < m_uiCount ? m_pWord[i / kPerWord] >> (kBits * (i % kPerWord)) & kMask : 0;
    }
    void SetEntry(uint32_t i, uint32_t value) {
        if (i < m_uiCount) {
            const uint32_t shift = kBits * (i % kPerWord);
            m_pWord[i / kPerWord] = (m_pWord[i / kPerWord] & ~(kMask << shift)) | (value & kMask) << shift;
        }
    }

    uint32_t m_uiCount = 0;
    std::unique_ptr<uint32_t[]> m_pWord;
};

// A table of count bits, all clear after Initialize.
class CEventFlag : public TEventWordTable<32> {
public:
    // Bit i; false beyond the count.
    bool bGet(uint32_t i) const { return uiGetEntry(i) != 0; }
    // Bit i := on; nothing beyond the count.
    void Set(uint32_t i, bool on) { SetEntry(i, on ? 1 : 0); }
};

// count chapter states of 2 bits, 16 to a word, lowest bits first; all 0 after Initialize.
class CChapterState : public TEventWordTable<16> {
public:
    static constexpr int32_t kStateBeyond = 2;

    // The state of chapter i; 2 at or beyond the count.
    int32_t eGetState(uint32_t i) const { return i < m_uiCount ? static_cast<int32_t>(uiGetEntry(i)) : kStateBeyond; }
    // The state of chapter i := state (its low 2 bits); nothing beyond the count.
    void SetState(uint32_t i, int32_t state) { SetEntry(i, static_cast<uint32_t>(state)); }
};

// count numbers the scripts write, 0 after Initialize.
class CEventSaveNumber : public TEventWordTable<1> {
public:
    // Number i; 0 beyond the count.
    int32_t nGetNumber(uint32_t i) const { return static_cast<int32_t>(uiGetEntry(i)); }
    // Number i := value; nothing beyond the count.
    void SetNumber(uint32_t i, int32_t value) { SetEntry(i, static_cast<uint32_t>(value)); }
};

enum EEventMissionStringKind : int32_t {
    EVENT_MISSION_STRING_0 = 0,  // 12 characters
    EVENT_MISSION_STRING_1 = 1,  // 12 characters
    EVENT_MISSION_STRING_2 = 2,  // 24 characters
};

// The mission record: number (65535 none), three texts and two 16-bit words.
class CEventMissionData : public COldEventSaveData {
public:
    static constexpr uint32_t kNoMission = 65535;

    constexpr CEventMissionData() = default;
    // No mission, three empty texts, the first word 0xFFFF.
    void Initialize();
    bool IsEnable() const { return m_uiNumber != kNoMission; }
    uint32_t uiGetNumber() const { return m_uiNumber; }
    // The number and text 0.
    void SetEventMission(uint32_t number, const char* text);
    // Text kind := a copy of at most its length, never splitting a two-byte character; other kinds
    // are ignored.
    void SetString(EEventMissionStringKind kind, const char* text);
    // Text kind; the empty text for other kinds.
    const char* strGetString(EEventMissionStringKind kind) const;
    uint16_t ushGetWord(uint32_t i) const { return m_aushWord[i & 1]; }

    bool Save(CSaveDataFile& file) const override;
    bool Load(CSaveDataFile& file) override;

private:
    char* pGetText(EEventMissionStringKind kind);

    uint32_t m_uiNumber = kNoMission;
    char m_szText0[13]{};
    char m_szText1[13]{};
    char m_szText2[25]{};
    uint16_t m_aushWord[2]{0xFFFF, 0};
};

// The include list of one header file: its identify and the global event of each of its events.
class CIncludeEventInfo {
public:
    // Owns a copy of count entries of list; false (empty) when it cannot be had.
    bool bSet(EvFileIdentify id, uint32_t count, const uint32_t* list);
    void Clear();
    EvFileIdentify GetFileIdentify() const { return m_Identify; }
    uint32_t uiGetCount() const { return m_uiCount; }
    // Entry j; 0xFFFFFF beyond the count.
    uint32_t nEventIndex(uint32_t j) const {
        return j < m_uiCount ? m_pList[j] : EventFileHeader::kNoEventNumber;
    }

private:
    EvFileIdentify m_Identify = kNoEventFile;
    uint32_t m_uiCount = 0;
    std::unique_ptr<uint32_t[]> m_pList;
};

class CIncludeEventInfoManager {
public:
    // count empty entries (at most CEventReadInfo::kMaxEntries).
    void Initialize(uint32_t count);
    void Terminate() { Initialize(0); }
    // Entry index := id and a copy of the list; ignored for an index beyond the count.
    void SetIndexTable(uint32_t index, EvFileIdentify id, uint32_t count, const uint32_t* list);
    // Entry index; null beyond the count.
    const CIncludeEventInfo* pcGetIncludeEventInfo(uint32_t index) const {
        return index < m_uiCount ? &m_pInfo[index] : nullptr;
    }
    uint32_t uiGetCount() const { return m_uiCount; }

private:
    uint32_t m_uiCount = 0;
    std::unique_ptr<CIncludeEventInfo[]> m_pInfo;
};

// The trigger records of one kind from every header file, concatenated in file order, with the
// identify of the file of each record.
class CEventTriggerData {
public:
    // Room for total records of bytes in all; empty when it cannot be had.
    void Initialize(uint32_t total, uint32_t bytes);
    void Terminate() { Initialize(0, 0); }
    // Appends count records of bytes from data, each of file id. A count of 0 succeeds at once;
    // false, nothing appended, when the records or the bytes would pass the room.
    bool bAppendData(EvFileIdentify id, uint32_t count, uint32_t bytes, const void* data);
    // The file of record i; none beyond the records appended.
    EvFileIdentify GetFileIdentify(uint32_t i) const { return i < m_uiAppended ? m_pId[i] : kNoEventFile; }
    // The records appended and their bytes.
    uint32_t uiGetCount() const { return m_uiAppended; }
    uint32_t uiGetBytes() const { return m_uiPosition; }
    const uint8_t* pbyGetData() const { return m_pData.get(); }

private:
    uint32_t m_uiTotal = 0;
    uint32_t m_uiBytes = 0;
    uint32_t m_uiAppended = 0;
    uint32_t m_uiPosition = 0;
    std::unique_ptr<uint8_t[]> m_pData;
    std::unique_ptr<EvFileIdentify[]> m_pId;
};

// What the event system knows of the running game's event files, rebuilt at every new game and load.
class CEventDataManager : public COldEventSaveData {
public:
    // The version word of the saved record.
    static constexpr uint32_t kSaveVersion = 19;
    static constexpr uint32_t kSaveNumberCount = CMultiReader::kSaveNumberBound + 1;

    CEventDataManager() = default;
    ~CEventDataManager() override = default;

    // Rebuilds every table from the content's header files for the scenario; the officer is not used
    // and the reset word goes to the proper-file table. Always true (the tables stay empty when no
    // header file opens).
    bool bInitialize(EPerson person, uint32_t resetWord, int32_t scenario);
    void Terminate();

    // The done flag of a global event and the 50 event flags, in the game data's event save data
    // (false and ignored beyond them or without it).
    bool bGetDoneFlag(uint32_t event) const;
    void SetDoneFlag(uint32_t event, int32_t on) const;
    bool bGetFlag(uint32_t flag) const;
    void SetFlag(uint32_t flag, int32_t value) const;

    const CEventReadInfo& GetReadInfo() const { return m_ReadInfo; }
    const CCommonProperFileTable& GetProperFileTable() const { return m_ProperFile; }
    const CEventFlag& GetFlagA() const { return m_FlagA; }
    const CEventFlag& GetFlagB() const { return m_FlagB; }
    const CChapterState& GetChapterState() const { return m_ChapterState; }
    CChapterState& GetChapterState() { return m_ChapterState; }
    CEventSaveNumber& GetSaveNumber() { return m_SaveNumber; }
    const CEventSaveNumber& GetSaveNumber() const { return m_SaveNumber; }
    CEventMissionData& GetMissionData() { return m_MissionData; }
    const CEventMissionData& GetMissionData() const { return m_MissionData; }
    const CIncludeEventInfoManager& GetIncludeInfo() const { return m_IncludeInfo; }
    // The trigger table of kind k; null for k of 10 or more.
    const CEventTriggerData* pcGetTriggerData(uint32_t kind) const {
        return kind < EVENT_TRIGGER_KIND_NUM ? &m_aTrigger[kind] : nullptr;
    }

    // The record: version, read info, proper-file table, flag tables A and B, chapter states, save
    // numbers and mission data. Load reads the same and then rebuilds the trigger tables and include
    // info from the header files the loaded read info lists.
    bool Save(CSaveDataFile& file) const override;
    bool Load(CSaveDataFile& file) override;

private:
    // Trigger tables and include info from the open readers; a file whose trigger data cannot be read
    // is left out of both and marked in good (false).
    void GatherTriggers(const CMultiReader& reader, bool* good);

    CEventReadInfo m_ReadInfo;
    CCommonProperFileTable m_ProperFile;
    CEventFlag m_FlagA;
    CEventFlag m_FlagB;
    CChapterState m_ChapterState;
    CEventSaveNumber m_SaveNumber;
    CEventMissionData m_MissionData;
    CIncludeEventInfoManager m_IncludeInfo;
    CEventTriggerData m_aTrigger[EVENT_TRIGGER_KIND_NUM];
};
