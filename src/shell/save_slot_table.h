// The game slots as the save and load dialogs list them: the 15 slot headers, their file times and
// which slots hold a valid save (read through the save service's slot list), the newest slot, and
// the text of a slot's line in each dialog.
#pragma once

#include <cstdint>

#include "gamedata/save_header.h"
#include "shell/save_load.h"

struct SSaveSlotTable {
    SSaveHeader aHeader[CSaveLoad::kSlotNum];
    uint64_t aullTime[CSaveLoad::kSlotNum];
    // Bit n: slot n holds a valid save (its file was read and its header passed the check).
    uint32_t uiMask;
    int32_t nCount;

    // Everything cleared: no slot holds a save.
    void Clear();
    // Reads the slot list through the service (cleared first; stays cleared without a service or a
    // ready save folder); answers the count.
    int32_t nRead();
    bool isExisting(int32_t slot) const;
    // The slot with the latest file time among the valid ones (compared as unsigned 64-bit values, a
    // later slot only with a strictly later time, so ties keep the lower slot); -1 with none.
    int32_t nGetNewest() const;
    // The save dialog's newest slot: the same rule with the best time starting at zero, so that with no
    // valid slot or only zero times it is slot 0.
    int32_t nGetNewestOrFirst() const;
};

// The slots shown on one page, and the pages.
inline constexpr int32_t kSaveSlotsPerPage = 5;
inline constexpr int32_t kSaveSlotPageNum = 3;

// The newest slot's mark, the colour escapes that set it apart in the load dialog's lines (colour 33)
// and the save dialog's (colour 1), and the escape back to the default colour.
inline constexpr const char kSaveSlotNewest[] = "\x8d\xc5\x90\x56";
inline constexpr const char kLoadSlotNewestColour[] = "\x1b[33x";
inline constexpr const char kSaveSlotNewestColour[] = "\x1b[1x";
inline constexpr const char kSaveSlotDefaultColour[] = "\x1b[0x";

// The longest line text, terminator included.
inline constexpr uint32_t kSaveSlotLineMax = 96;

// The save dialog's line texts of slot: its number ("%2u"), and for a valid save the ruler's name,
// the file time ("%3u/%2u/%2u %02u:%02u") and whether it is the newest; for another slot message
// 7278. Each part into its own buffer of kSaveSlotLineMax bytes.
struct SSaveSlotLine {
    char szNumber[kSaveSlotLineMax];
    char szRuler[kSaveSlotLineMax];
    char szTime[kSaveSlotLineMax];
    bool bNewest;
};
void FormatSaveDlgSlotLine(const SSaveSlotTable& table, int32_t slot, int32_t newest, SSaveSlotLine& out);

// The load dialog's line of slot, one text: "%2d  %s" with message 7278 for a slot without a valid
// save; "%2d  %-20s%4d/%2d/%2d %02d:%02d  " with the ruler's name and the file time, then the newest
// mark in font colour 33 ("最新" on the latest slot, nothing otherwise) for a valid one.
void FormatLoadDlgSlotLine(const SSaveSlotTable& table, int32_t slot, int32_t latest, char (&out)[kSaveSlotLineMax]);
