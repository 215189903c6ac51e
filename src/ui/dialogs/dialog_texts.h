// The fixed words of the standard dialogs and controls, in Shift-JIS, made at build time from their
// UTF-8 data file.
#pragma once

#include <cstdint>

enum EDialogText : int32_t {
    DIALOG_TEXT_ARROW = 0,       // the arrow of a split value
    DIALOG_TEXT_LIST_GUIDE = 1,  // key glyph 0x8760 and "list"
    DIALOG_TEXT_MAP_GUIDE = 2,   // key glyph 0x8760 and "map"
    DIALOG_TEXT_BUY = 3,         // the shop's purchase hint
    DIALOG_TEXT_NUM = 4,
};

// The word's text; the empty text for any other value.
const char* strDialogText(EDialogText text);
// The decide button's text for a kind (0 decide, 1 and 2 confirm, ... 12 refuse the offer); null for
// any other kind.
const char* strDecideButtonText(int32_t kind);
// The filter dialog of cost-limited lists: its heading; a row's (0 cost, 1 troop type, 2 rarity) title
// as entry 0 and its choices from entry 1; null past a row's entries or for another row.
const char* strListFilterHeading();
const char* strListFilterText(int32_t row, int32_t entry);

// The text of message number from the message source, by default the message manager (strDoMessage);
// the empty text for -1, without a manager, or for a message it has no text for.
const char* strDialogMessage(int32_t number);
// Another source of the message texts (null: the message manager again), for screens shown without the
// game's message files.
using PFN_DIALOG_MESSAGE = const char* (*)(int32_t number);
void SetDialogMessageSource(PFN_DIALOG_MESSAGE source);
