// The event runtime data: its tables, their save record, and their rebuilding from the header files.
#include "events/event_runtime_data.h"

#include <cstring>
#include <new>

#include "core/lowlib/sjis_string.h"
#include "gamedata/event_save_data.h"
#include "gamedata/game_data.h"
#include "gamedata/save_data_file.h"
#include "platform/kernel/os_byte_order.h"

namespace {

// The most entries a loaded table may give (a header's bounds are held to kMaxHeaderBound).
constexpr uint32_t kMaxTableEntries = EventFileHeader::kMaxHeaderBound + 1;

// Gives null both for a count of 0 and when memory runs out, so a caller that must tell the two
// apart has to look at the count. The trailing parentheses set the elements to zero.
template <class T>
std::unique_ptr<T[]> pMakeZeroed(uint32_t count) {
    return std::unique_ptr<T[]>(count != 0 ? new (std::nothrow) T[count]() : nullptr);
}

}  // namespace

// The flag methods of CEventDataManager go through this check, so the two possible nulls, no data
// and data without a record, are handled in one place.
const CEventSaveData* pcGetEventSaveRecord() {
    const CEventSaveData* data = cGetEventSaveDataElement()->pcGetEventSaveData(static_cast<EEventSaveData>(0));
    return data != nullptr && data->pGetRecord() != nullptr ? data : nullptr;
}

CProperFileTable::~CProperFileTable() = default;

// The old table is dropped before the count is checked, so a refused count or a failed allocation
// leaves an empty table, never the previous one. The count is set only once the memory is there,
// which keeps index tests against m_uiCount valid.
void CProperFileTable::Initialize(uint32_t count) {
    m_pId.reset();
    m_uiCount = 0;
    if (count == 0 || count > kMaxTableEntries) {
        return;
    }
    m_pId.reset(new (std::nothrow) EvFileIdentify[count]);
    if (m_pId != nullptr) {
        m_uiCount = count;
        ResetRegister();
    }
}

void CProperFileTable::Terminate() { Initialize(0); }

void CProperFileTable::ResetRegister() {
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        m_pId[i] = kNoEventFile;
    }
}

void CProperFileTable::Register(uint32_t index, EvFileIdentify id, int32_t /*arg*/) {
    if (m_pId != nullptr && index < m_uiCount && m_pId[index] == kNoEventFile) {
        m_pId[index] = id;
    }
}

// The filter runs before the base class claims the entry, so a rejected file leaves the event free
// for a later one. With scenario 3, a set with selector 3 and kind 0 registers; selector 3 with
// kind 2 does not.
void CCommonProperFileTable::Register(uint32_t index, EvFileIdentify id, int32_t scenario) {
    const uint32_t selector = uiGetIdentifyScenario(id);
    const uint32_t kind = uiGetIdentifyKind(id);
    if ((selector == kEventScenarioAll || selector == static_cast<uint32_t>(scenario)) && (kind < 1 || kind > 4)) {
        CProperFileTable::Register(index, id, scenario);
    }
}

bool CCommonProperFileTable::Save(CSaveDataFile& file) const {
    if (!event_save::bPutWord(file, m_uiResetWord) || !event_save::bPutWord(file, m_uiCount)) {
        return false;
    }
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        if (!event_save::bPutIdentify(file, m_pId[i])) {
            return false;
        }
    }
    return true;
}

bool CCommonProperFileTable::Load(CSaveDataFile& file) {
    uint32_t count = 0;
    Terminate();
    // The count is checked here because Initialize would quietly turn one that is too large into
    // an empty table.
    if (!event_save::bGetWord(file, m_uiResetWord) || !event_save::bGetWord(file, count) ||
        count > kMaxTableEntries) {
        return false;
    }
    Initialize(count);
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        if (!event_save::bGetIdentify(file, m_pId[i])) {
            Terminate();
            return false;
        }
    }
    // Catches a failed allocation: if 500 entries were saved and no memory was had, m_uiCount is
    // 0, the loop reads nothing and the comparison fails. A saved count of 0 passes.
    return m_uiCount == count;
}

template <uint32_t kPerWord>
void TEventWordTable<kPerWord>::Initialize(uint32_t count) {
    m_pWord.reset();
    m_uiCount = 0;
    if (count > kMaxTableEntries) {
        return;
    }
    // Rounds up to whole words: 33 flags at 32 a word need (33 + 31) / 32 = 2 words, while 32 need
    // 1. A count of 0 needs no words and ends as an empty table.
    m_pWord = pMakeZeroed<uint32_t>((count + kPerWord - 1) / kPerWord);
    m_uiCount = m_pWord != nullptr ? count : 0;
}

// The count goes first because Load needs it to size the table before reading the words.
template <uint32_t kPerWord>
bool TEventWordTable<kPerWord>::Save(CSaveDataFile& file) const {
    return event_save::bPutWord(file, m_uiCount) && event_save::bPutWords(file, m_pWord.get(), uiWords());
}

template <uint32_t kPerWord>
bool TEventWordTable<kPerWord>::Load(CSaveDataFile& file) {
    uint32_t count = 0;
    Terminate();
    if (!event_save::bGetWord(file, count) || count > kMaxTableEntries) {
        return false;
    }
    Initialize(count);
    // A count that differs after Initialize means the memory was not had; reading stops there,
    // since there is no room for the words.
    if (m_uiCount != count || !event_save::bGetWords(file, m_pWord.get(), uiWords())) {
        Terminate();
        return false;
    }
    return true;
}

// The member bodies above live in this source file, so each packing in use must be instantiated
// here: 32 for CEventFlag, 16 for CChapterState, 1 for CEventSaveNumber. Another packing without
// its line would fail to link.
template class TEventWordTable<32>;
template class TEventWordTable<16>;
template class TEventWordTable<1>;

void CEventMissionData::Initialize() {
    m_uiNumber = kNoMission;
    m_szText0[0] = '\0';
    m_szText1[0] = '\0';
    m_szText2[0] = '\0';
    m_aushWord[0] = 0xFFFF;
}

// Replaces only the number and text 0; texts 1 and 2 keep what they held.
void CEventMissionData::SetEventMission(uint32_t number, const char* text) {
    m_uiNumber = number;
    SetString(EVENT_MISSION_STRING_0, text);
}

// The one place that maps a kind to its buffer. Null marks an unknown kind, which SetString
// ignores and strGetString turns into the empty text.
char* CEventMissionData::pGetText(EEventMissionStringKind kind) {
    switch (kind) {
        case EVENT_MISSION_STRING_0:
            return m_szText0;
        case EVENT_MISSION_STRING_1:
            return m_szText1;
        case EVENT_MISSION_STRING_2:
            return m_szText2;
        default:
            return nullptr;
    }
}

void CEventMissionData::SetString(EEventMissionStringKind kind, const char* text) {
    char* target = pGetText(kind);
    if (target == nullptr) {
        return;
    }
    // One byte of each buffer is kept for the terminator, giving 12, 12 and 24. The size of text 0
    // serves for text 1 as well, so the two buffers must stay equally long.
    const uint32_t length = kind == EVENT_MISSION_STRING_2 ? sizeof m_szText2 - 1 : sizeof m_szText0 - 1;
    szStrNCpy(target, text != nullptr ? text : "", length);
}

const char* CEventMissionData::strGetString(EEventMissionStringKind kind) const {
    // The cast only lets this const method share pGetText; nothing is written through the pointer.
    const char* text = const_cast<CEventMissionData*>(this)->pGetText(kind);
    return text != nullptr ? text : "";
}

// The texts are written at full buffer size whatever their length, 13 + 13 + 25 = 51 bytes, so the
// record has a fixed layout. The two words are stored high byte first: 0x0102 becomes 01 02.
bool CEventMissionData::Save(CSaveDataFile& file) const {
    uint8_t words[4];
    StoreBigEndian(words, 2, m_aushWord[0]);
    StoreBigEndian(words + 2, 2, m_aushWord[1]);
    return event_save::bPutWord(file, m_uiNumber) && file.bWrite(m_szText0, sizeof m_szText0) &&
           file.bWrite(m_szText1, sizeof m_szText1) && file.bWrite(m_szText2, sizeof m_szText2) &&
           file.bWrite(words, sizeof words);
}

bool CEventMissionData::Load(CSaveDataFile& file) {
    uint8_t words[4];
    if (!event_save::bGetWord(file, m_uiNumber) || !file.bRead(m_szText0, sizeof m_szText0) ||
        !file.bRead(m_szText1, sizeof m_szText1) || !file.bRead(m_szText2, sizeof m_szText2) ||
        !file.bRead(words, sizeof words)) {
        // A read that breaks off may already have replaced the number, so the record is set back
        // to no mission.
        Initialize();
        return false;
    }
    // The bytes come from a file and need not contain a terminator; setting the last one keeps
    // later string reads inside the buffers.
    m_szText0[sizeof m_szText0 - 1] = '\0';
    m_szText1[sizeof m_szText1 - 1] = '\0';
    m_szText2[sizeof m_szText2 - 1] = '\0';
    m_aushWord[0] = static_cast<uint16_t>(uiLoadBigEndian(words, 2));
    m_aushWord[1] = static_cast<uint16_t>(uiLoadBigEndian(words + 2, 2));
    return true;
}

// The identify is set last, so a failed allocation leaves the entry cleared with no file. A count
// of 0 or a null list still succeeds, with an empty list. The list must not be this entry's own,
// as Clear frees that first.
bool CIncludeEventInfo::bSet(EvFileIdentify id, uint32_t count, const uint32_t* list) {
    Clear();
    if (count != 0 && list != nullptr) {
        m_pList.reset(new (std::nothrow) uint32_t[count]);
        if (m_pList == nullptr) {
            return false;
        }
        std::memcpy(m_pList.get(), list, count * sizeof(uint32_t));
        m_uiCount = count;
    }
    m_Identify = id;
    return true;
}

void CIncludeEventInfo::Clear() {
    m_pList.reset();
    m_uiCount = 0;
    m_Identify = kNoEventFile;
}

void CIncludeEventInfoManager::Initialize(uint32_t count) {
    m_pInfo.reset();
    m_uiCount = 0;
    if (count == 0 || count > CEventReadInfo::kMaxEntries) {
        return;
    }
    m_pInfo.reset(new (std::nothrow) CIncludeEventInfo[count]);
    m_uiCount = m_pInfo != nullptr ? count : 0;
}

// A failed copy is not reported: the entry stays empty, and bInitialize then registers no events
// for it.
void CIncludeEventInfoManager::SetIndexTable(uint32_t index, EvFileIdentify id, uint32_t count, const uint32_t* list) {
    if (index < m_uiCount) {
        m_pInfo[index].bSet(id, count, list);
    }
}

void CEventTriggerData::Initialize(uint32_t total, uint32_t bytes) {
    m_pData.reset();
    m_pId.reset();
    m_uiTotal = 0;
    m_uiBytes = 0;
    m_uiAppended = 0;
    m_uiPosition = 0;
    if (total == 0) {
        return;
    }
    // At least one byte is requested, so records without data still get a buffer. Both arrays must
    // be had; otherwise both are dropped and the room stays 0, which makes bAppendData refuse any
    // records.
    m_pData.reset(new (std::nothrow) uint8_t[bytes != 0 ? bytes : 1]);
    m_pId.reset(new (std::nothrow) EvFileIdentify[total]);
    if (m_pData == nullptr || m_pId == nullptr) {
        m_pData.reset();
        m_pId.reset();
        return;
    }
    m_uiTotal = total;
    m_uiBytes = bytes;
}

bool CEventTriggerData::bAppendData(EvFileIdentify id, uint32_t count, uint32_t bytes, const void* data) {
    if (count == 0) {
        return true;
    }
    // Comparing with the room left avoids a sum that could overflow. With a total of 10 and 7
    // appended, 3 are left and a count of 4 is refused. All tests come before the first write, so
    // a refusal changes nothing.
    if (data == nullptr || count > m_uiTotal - m_uiAppended || bytes > m_uiBytes - m_uiPosition) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        m_pId[m_uiAppended + i] = id;
    }
    std::memmove(m_pData.get() + m_uiPosition, data, bytes);
    m_uiAppended += count;
    m_uiPosition += bytes;
    return true;
}

bool CEventDataManager::bInitialize(EPerson person, uint32_t resetWord, int32_t scenario) {
    Terminate();
    m_ReadInfo.InitializeNewGame(person);
    CMultiReader reader;
    if (!reader.bOpen(m_ReadInfo)) {
        return true;
    }
    bool good[CEventReadInfo::kMaxEntries];
    GatherTriggers(reader, good);
    // A bound is itself a usable index, hence the + 1: a bound of 120 gives 121 entries, 0 to 120.
    // The table must have its size before the loop below, since Register ignores indices beyond
    // it.
    m_ProperFile.Initialize(reader.uiGetEventBound() + 1);
    m_ProperFile.ResetRegister(resetWord);
    // Goes through the files in reader order, which decides ownership: if the first and third file
    // both list event 40 and both pass the filter, the first keeps it.
    for (uint32_t i = 0; i < m_IncludeInfo.uiGetCount(); ++i) {
        const CIncludeEventInfo* info = m_IncludeInfo.pcGetIncludeEventInfo(i);
        for (uint32_t j = 0; j < info->uiGetCount(); ++j) {
            m_ProperFile.Register(info->nEventIndex(j), info->GetFileIdentify(), scenario);
        }
    }
    // Table B is sized by the event bound and table A by the flag bound; the two are easily
    // swapped.
    m_FlagB.Initialize(reader.uiGetEventBound() + 1);
    m_FlagA.Initialize(reader.uiGetFlagBound() + 1);
    m_ChapterState.Initialize(reader.uiGetChapterBound() + 1);
    m_SaveNumber.Initialize(kSaveNumberCount);
    m_MissionData.Initialize();
    return true;
}

// Works in two passes. The first reads each file into one shared buffer, appends its triggers and
// counts the files that could be read; the second fills an include table of exactly that size. The
// good array needs room for every file of the reader.
void CEventDataManager::GatherTriggers(const CMultiReader& reader, bool* good) {
    for (uint32_t k = 0; k < EVENT_TRIGGER_KIND_NUM; ++k) {
        m_aTrigger[k].Initialize(reader.nTriggerTotal(k), reader.nTriggerByteSize(k));
    }
    const uint32_t files = reader.uiGetFileCount();
    // The extra byte keeps the size above 0, as pMakeZeroed returns null for 0 and null here means
    // no memory, which marks every file as unreadable.
    std::unique_ptr<uint8_t[]> buffer = pMakeZeroed<uint8_t>(reader.uiGetMaxDataSize() + 1);
    uint32_t goodCount = 0;
    for (uint32_t i = 0; i < files; ++i) {
        EventFileHeader::CEventFileReader* file = reader.pGetReader(i);
        good[i] = buffer != nullptr && file->bReadData(buffer.get());
        if (!good[i]) {
            continue;
        }
        ++goodCount;
        for (uint32_t k = 0; k < EVENT_TRIGGER_KIND_NUM; ++k) {
            // Must copy the records now, because the next file's bReadData overwrites the buffer.
            m_aTrigger[k].bAppendData(file->GetIdentify(), file->GetTriggerCount(k), file->GetTriggerDataByteSize(k),
                                      buffer.get() + file->GetTriggerDataOffset(k));
        }
    }
    m_IncludeInfo.Initialize(goodCount);
    uint32_t entry = 0;
    for (uint32_t i = 0; i < files; ++i) {
        if (good[i]) {
            const EventFileHeader::CEventFileReader* file = reader.pGetReader(i);
            // Entries are packed without gaps: if the second of three files could not be read,
            // entries 0 and 1 hold the first and third. An entry number is therefore not a file
            // number.
            m_IncludeInfo.SetIndexTable(entry++, file->GetIdentify(), file->GetIncludeEventTotal(),
                                        file->puiGetIncludeList());
        }
    }
}

void CEventDataManager::Terminate() {
    m_ReadInfo.Terminate();
    m_ProperFile.Terminate();
    m_FlagA.Terminate();
    m_FlagB.Terminate();
    m_ChapterState.Terminate();
    m_SaveNumber.Terminate();
    m_IncludeInfo.Terminate();
    for (CEventTriggerData& trigger : m_aTrigger) {
        trigger.Terminate();
    }
}

bool CEventDataManager::bGetDoneFlag(uint32_t event) const {
    const CEventSaveData* data = pcGetEventSaveRecord();
    return data != nullptr && data->IsGetIdentify(event) != 0;
}

// Const although it sets something: the flag lives in the game data's save record, not in this
// object.
void CEventDataManager::SetDoneFlag(uint32_t event, int32_t on) const {
    if (const CEventSaveData* data = pcGetEventSaveRecord()) {
        data->SetIdentify(event, on);
    }
}

bool CEventDataManager::bGetFlag(uint32_t flag) const {
    const CEventSaveData* data = pcGetEventSaveRecord();
    // The range is tested while the number is still unsigned, so a huge value is refused instead
    // of turning negative in the cast.
    return data != nullptr && flag < CEventSaveData::kFlagNum && data->nGetFlag(static_cast<int32_t>(flag)) != 0;
}

void CEventDataManager::SetFlag(uint32_t flag, int32_t value) const {
    const CEventSaveData* data = pcGetEventSaveRecord();
    if (data != nullptr && flag < CEventSaveData::kFlagNum) {
        data->SetFlag(static_cast<int32_t>(flag), value);
    }
}

// The order of these calls is the file format, and Load must read in the same order. Writing stops
// at the first failure.
bool CEventDataManager::Save(CSaveDataFile& file) const {
    return event_save::bPutWord(file, kSaveVersion) && m_ReadInfo.Save(file) && m_ProperFile.Save(file) &&
           m_FlagA.Save(file) && m_FlagB.Save(file) && m_ChapterState.Save(file) && m_SaveNumber.Save(file) &&
           m_MissionData.Save(file);
}

bool CEventDataManager::Load(CSaveDataFile& file) {
    uint32_t version = 0;
    if (!event_save::bGetWord(file, version)) {
        return false;
    }
    // Up to here the current tables are untouched, so failing to read the version word changes
    // nothing. From this point the old data is gone, and a later failure ends with emptied tables.
    Terminate();
    if (!m_ReadInfo.Load(file) || !m_ProperFile.Load(file) || !m_FlagA.Load(file) || !m_FlagB.Load(file) ||
        !m_ChapterState.Load(file) || !m_SaveNumber.Load(file) || !m_MissionData.Load(file)) {
        Terminate();
        return false;
    }
    CMultiReader reader;
    // Header files that do not open are no failure: the trigger tables and include info just stay
    // empty. The proper-file table is not registered anew, so event ownership stays as it was
    // saved.
    if (reader.bOpen(m_ReadInfo)) {
        bool good[CEventReadInfo::kMaxEntries];
        GatherTriggers(reader, good);
    }
    return true;
}
