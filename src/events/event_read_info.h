// The tables of the event runtime data that write themselves to a save stream, and the first of
// them: the list of the game's event header files.
#pragma once

#include <cstdint>
#include <memory>

#include "events/event_file_name.h"
#include "gamedata/data_index.h"

class CSaveDataFile;

// A table that can write itself to and read itself from a save stream. Load fails (the table then
// empty) on a short read or counts beyond the table's limit.
class COldEventSaveData {
public:
    COldEventSaveData() = default;
    virtual ~COldEventSaveData();
    COldEventSaveData(const COldEventSaveData&) = delete;
    COldEventSaveData& operator=(const COldEventSaveData&) = delete;

    virtual bool Save(CSaveDataFile& file) const = 0;
    virtual bool Load(CSaveDataFile& file) = 0;
};

namespace event_save {
// Big-endian words, 16-bit values, identifies and byte blocks through a save stream.
bool bPutWord(CSaveDataFile& file, uint32_t value);
bool bGetWord(CSaveDataFile& file, uint32_t& value);
bool bPutIdentify(CSaveDataFile& file, EvFileIdentify id);
bool bGetIdentify(CSaveDataFile& file, EvFileIdentify& id);
bool bPutWords(CSaveDataFile& file, const uint32_t* words, uint32_t count);
bool bGetWords(CSaveDataFile& file, uint32_t* words, uint32_t count);
}  // namespace event_save

// The ascending order of whole identifies for the merge sort: right before left when it is smaller
// (order non-zero) or larger (order 0).
bool chkIdentifyOrder(int order, EvFileIdentify left, EvFileIdentify right);

// The identifies of the game's header files: count n and max(n, 64) entries, the unused ones none.
class CEventReadInfo : public COldEventSaveData {
public:
    static constexpr uint32_t kMinEntries = 64;
    // The most header files a game takes (the finder's further files and a loaded larger count are
    // refused).
    static constexpr uint32_t kMaxEntries = 4096;

    CEventReadInfo() = default;
    ~CEventReadInfo() override = default;

    // The header files of the content's kind C sets, found in the event folder, ordered by their whole
    // identify, ascending. The officer is not used.
    void InitializeNewGame(EPerson person);
    // count entries (at most kMaxEntries), every one none.
    void Initialize(uint32_t count);
    void Terminate();
    // Entry i; none beyond the count.
    EvFileIdentify GetFileIdentify(uint32_t i) const { return i < m_uiCount ? m_pId[i] : kNoEventFile; }
    void SetFileIdentify(uint32_t i, EvFileIdentify id) {
        if (i < m_uiCount) {
            m_pId[i] = id;
        }
    }
    uint32_t uiGetCount() const { return m_uiCount; }
    const EvFileIdentify* pGetIdentifies() const { return m_pId.get(); }

    bool Save(CSaveDataFile& file) const override;
    bool Load(CSaveDataFile& file) override;

private:
    uint32_t m_uiCount = 0;
    uint32_t m_uiEntries = 0;
    std::unique_ptr<EvFileIdentify[]> m_pId;
};
