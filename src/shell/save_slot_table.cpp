// The game slots as the dialogs list them: reading the slot list, the newest slot, the line texts.
#include "shell/save_slot_table.h"

#include <cstdio>
#include <cstring>

#include "platform/fs/fs_client.h"
#include "shell/slot_info_pane.h"
#include "text/msg_args.h"

namespace save_slot_table {

// Message: the slot holds no save.
constexpr uint32_t kMsgNoSave = 7278;
// "最新" (newest), and the colour escapes around it.
constexpr const char* kNewest = kSaveSlotNewest;
// The table's header owns the mark and the escapes; these local names keep both formatters on the
// same bytes.
constexpr const char* kNewestColour = kLoadSlotNewestColour;
constexpr const char* kDefaultColour = kSaveSlotDefaultColour;

// Indexes the table directly, so the caller must have checked the slot; both formatters call it
// after isExisting. The month comes back counted from 0, which is why they print mon + 1.
SOSCalendarTime SlotTime(const SSaveSlotTable& table, int32_t slot)
{
    SOSCalendarTime time{};
    FSTimeToCalendarTime(table.aullTime[slot], &time);
    return time;
}

// The unsigned casts let one comparison reject both ends: -1 turns into a huge value and fails
// just as 15 does.
bool isSlot(int32_t slot) { return static_cast<uint32_t>(slot) < static_cast<uint32_t>(CSaveLoad::kSlotNum); }

}  // namespace save_slot_table

void SSaveSlotTable::Clear()
{
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        aHeader[slot] = SSaveHeader{};
        aullTime[slot] = 0;
    }
    uiMask = 0;
    nCount = 0;
}

int32_t SSaveSlotTable::nRead()
{
    // Clearing first means a missing service leaves an empty mask and a count of 0, not the
    // results of an earlier read.
    Clear();
    if (CSaveLoad* service = CSaveLoad::pGetInstance()) {
        nCount = service->GetSaveHeaders(uiMask, aHeader, aullTime);
    }
    return nCount;
}

bool SSaveSlotTable::isExisting(int32_t slot) const
{
    // The range test has to come first, since shifting by a negative or too large slot number is
    // undefined.
    return save_slot_table::isSlot(slot) && (uiMask & (1u << slot)) != 0;
}

int32_t SSaveSlotTable::nGetNewest() const
{
    int32_t newest = -1;
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        // The first valid slot is taken even with time 0, because newest is still negative. With
        // times 5, 9, 9 in valid slots 0 to 2 the answer is 1: slot 2 ties and does not replace
        // it.
        if (isExisting(slot) && (newest < 0 || aullTime[slot] > aullTime[newest])) {
            newest = slot;
        }
    }
    return newest;
}

int32_t SSaveSlotTable::nGetNewestOrFirst() const
{
    const int32_t newest = nGetNewest();
    // The answer can name a slot without a save: if slot 4 holds the sole save and its time is 0,
    // nGetNewest gives 4 but this gives 0.
    return newest >= 0 && aullTime[newest] > 0 ? newest : 0;
}

void FormatSaveDlgSlotLine(const SSaveSlotTable& table, int32_t slot, int32_t newest, SSaveSlotLine& out)
{
    // Zeroing the whole record lets the early returns below leave empty texts and bNewest false.
    std::memset(&out, 0, sizeof(out));
    if (!save_slot_table::isSlot(slot)) {
        return;
    }
    // Slots count from 0 but are shown from 1, so slot 0 prints as " 1" and slot 14 as "15".
    std::snprintf(out.szNumber, sizeof(out.szNumber), "%2u", static_cast<unsigned>(slot + 1));
    if (!table.isExisting(slot)) {
        std::snprintf(out.szRuler, sizeof(out.szRuler), "%s",
                      CreateMessage(CMsgArgs(save_slot_table::kMsgNoSave)));
        return;
    }
    char ruler[SSaveHeader::kRulerNameMax + 1];
    GetSaveHeaderRulerName(table.aHeader[slot], ruler);
    std::snprintf(out.szRuler, sizeof(out.szRuler), "%s", ruler);
    const SOSCalendarTime time = save_slot_table::SlotTime(table, slot);
    std::snprintf(out.szTime, sizeof(out.szTime), "%3u/%2u/%2u %02u:%02u", static_cast<unsigned>(time.year),
                  static_cast<unsigned>(time.mon + 1), static_cast<unsigned>(time.mday),
                  static_cast<unsigned>(time.hour), static_cast<unsigned>(time.min));
    out.bNewest = slot == newest;
}

void FormatLoadDlgSlotLine(const SSaveSlotTable& table, int32_t slot, int32_t latest, char (&out)[kSaveSlotLineMax])
{
    out[0] = '\0';
    if (!save_slot_table::isSlot(slot)) {
        return;
    }
    if (!table.isExisting(slot)) {
        std::snprintf(out, sizeof(out), "%2d  %s", static_cast<int>(slot + 1),
                      CreateMessage(CMsgArgs(save_slot_table::kMsgNoSave)));
        return;
    }
    char ruler[SSaveHeader::kRulerNameMax + 1];
    GetSaveHeaderRulerName(table.aHeader[slot], ruler);
    const SOSCalendarTime time = save_slot_table::SlotTime(table, slot);
    // The name is padded to 20 columns but not cut there, so a longer one shifts the time right.
    // Both colour escapes are written even when the mark is empty. As out is a reference to an
    // array, sizeof gives its full 96 bytes and snprintf cuts at that.
    std::snprintf(out, sizeof(out), "%2d  %-20s%4d/%2d/%2d %02d:%02d  %s%s%s", static_cast<int>(slot + 1), ruler,
                  static_cast<int>(time.year), static_cast<int>(time.mon + 1), static_cast<int>(time.mday),
                  static_cast<int>(time.hour), static_cast<int>(time.min), save_slot_table::kNewestColour,
                  slot == latest ? save_slot_table::kNewest : "", save_slot_table::kDefaultColour);
}
