// The save stream helpers of the event runtime data and the list of header files.
#include "events/event_read_info.h"

#include <new>

#include "events/event_file_reader.h"
#include "events/event_merge_sort.h"
#include "gamedata/save_data_file.h"
#include "platform/kernel/os_byte_order.h"

// Moves words and event file identifies through a save stream in big-endian order, and builds,
// saves and loads the sorted list of header files on top of that. A new game fills the list from a
// file search, a loaded one from the stream. Both go through Initialize, which sets count and
// capacity together. Save and Load must keep the same layout: the count, then at least 64
// identifies.
COldEventSaveData::~COldEventSaveData() = default;

namespace event_save {

bool bPutWord(CSaveDataFile& file, uint32_t value) {
    uint8_t bytes[4];
    StoreBigEndian(bytes, 4, value);
    return file.bWrite(bytes, 4);
}

bool bGetWord(CSaveDataFile& file, uint32_t& value) {
    uint8_t bytes[4];
    if (!file.bRead(bytes, 4)) {
        return false;
    }
    value = uiLoadBigEndian(bytes, 4);
    return true;
}

bool bPutIdentify(CSaveDataFile& file, EvFileIdentify id) {
    // High word first; bGetIdentify must read them in the same order.
    return bPutWord(file, uiGetIdentifyHigh(id)) && bPutWord(file, uiGetIdentifyLow(id));
}

bool bGetIdentify(CSaveDataFile& file, EvFileIdentify& id) {
    uint32_t high = 0;
    uint32_t low = 0;
    // Both halves must arrive before id is written, so a short read leaves the caller's value
    // alone.
    if (!bGetWord(file, high) || !bGetWord(file, low)) {
        return false;
    }
    id = MakeEventFileIdentify(high, low);
    return true;
}

bool bPutWords(CSaveDataFile& file, const uint32_t* words, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        if (!bPutWord(file, words[i])) {
            return false;
        }
    }
    return true;
}

bool bGetWords(CSaveDataFile& file, uint32_t* words, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        if (!bGetWord(file, words[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace event_save

bool chkIdentifyOrder(int order, EvFileIdentify left, EvFileIdentify right) {
    return order != 0 ? right < left : left < right;
}

void CEventReadInfo::InitializeNewGame(EPerson /*person*/) {
    CEventFileFinder finder;
    char pattern[kEventFileNameBytes];
    if (bGetEventFileWildCard(pattern, kEventHeaderExt, EVENT_FILE_KIND_C, static_cast<EPerson>(-1), 0)) {
        finder.nDoModal(pattern);
    }
    const uint32_t count = finder.nGetTotal(nullptr);
    // Too many files empty the list instead of cutting it: 5000 found gives a count of 0.
    Initialize(count <= kMaxEntries ? count : 0);
    // Also covers a failed allocation, after which there is no array to fill.
    if (m_uiCount == 0) {
        return;
    }
    // The first call only counted; this one fills the array, which now has room for that count.
    finder.nGetTotal(m_pId.get());
    CMergeSort<EvFileIdentify, int32_t, int32_t> sort;
    sort.bMain(1, m_uiCount, chkIdentifyOrder, m_pId.get(), nullptr, nullptr);
}

void CEventReadInfo::Initialize(uint32_t count) {
    Terminate();
    if (count > kMaxEntries) {
        return;
    }
    // At least 64 entries are allocated, so a count of 3 leaves 61 set to none.
    const uint32_t entries = count > kMinEntries ? count : kMinEntries;
    m_pId.reset(new (std::nothrow) EvFileIdentify[entries]);
    if (m_pId == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < entries; ++i) {
        m_pId[i] = kNoEventFile;
    }
    m_uiCount = count;
    m_uiEntries = entries;
}

void CEventReadInfo::Terminate() {
    m_pId.reset();
    m_uiCount = 0;
    m_uiEntries = 0;
}

bool CEventReadInfo::Save(CSaveDataFile& file) const {
    if (!event_save::bPutWord(file, m_uiCount)) {
        return false;
    }
    // Short lists are padded with none: a count of 3 still writes 64 identifies, 516 bytes with
    // the count.
    for (uint32_t i = 0; i < kMinEntries || i < m_uiCount; ++i) {
        if (!event_save::bPutIdentify(file, i < m_uiEntries ? m_pId[i] : kNoEventFile)) {
            return false;
        }
    }
    return true;
}

bool CEventReadInfo::Load(CSaveDataFile& file) {
    uint32_t count = 0;
    // The count is checked before it sizes the array.
    if (!event_save::bGetWord(file, count) || count > kMaxEntries) {
        Terminate();
        return false;
    }
    Initialize(count);
    for (uint32_t i = 0; i < m_uiEntries; ++i) {
        if (!event_save::bGetIdentify(file, m_pId[i])) {
            Terminate();
            return false;
        }
    }
    return true;
}
