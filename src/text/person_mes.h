// The officer-speech entry functions: a text spoken by an officer beside his portrait in the global
// message window, with or without a pop-up command menu after it. Each opens the window, shows the
// message, closes the window and gives the focus back; a journal keeps the speeches for tests.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "text/mes_transcript.h"

class CPerson;
class CNetCard;
struct CMenuData;

// Shows text as speaker's speech (null: a narration at the standard place); wait 1 waits for the
// player, with wait 0 the text stays ms milliseconds (0: one frame).
void PersonMes(const CPerson* speaker, const char* text, int32_t wait, uint32_t ms);
void PersonMes(EPerson person, const char* text, int32_t wait, uint32_t ms);
// The text of message messageId spoken by person (the addressee is not used by the window).
void PersonMes(EPerson person, uint32_t messageId, EPerson addressee, int32_t wait, uint32_t ms);
void PersonMes(const CPerson* speaker, uint32_t messageId, const CPerson* addressee, int32_t wait, uint32_t ms);
// A card's officer with the card's own face.
void PersonMes(const CNetCard* card, const char* text, int32_t wait, uint32_t ms);
// A duel's speech with the face faceId.
void PersonMesforSingleCombat(const CPerson* speaker, const char* text, int32_t wait, uint32_t ms, int32_t faceId);
// The speech, then the menu: the command chosen, -1 when cancelled. The speaker by number or handle
// (none: a narration), the text given or message messageId (the addressee is not used by the window).
int32_t dwPersonMes(const CMenuData& menu, EPerson person, const char* text);
int32_t dwPersonMes(const CMenuData& menu, EPerson person, uint32_t messageId, EPerson addressee);
int32_t dwPersonMes(const CMenuData& menu, const CPerson* speaker, const char* text);
int32_t dwPersonMes(const CMenuData& menu, const CPerson* speaker, uint32_t messageId, const CPerson* addressee);

// ---- the record of speeches, for tests ----

struct SPersonMesCall {
    static constexpr uint32_t kTextMax = 255;
    const CPerson* pcSpeaker;
    char szText[kTextMax + 1];  // cut at a character boundary to kTextMax bytes
    SMesArgSnapshot message;    // the numbered message the text was built from, as its transcript entry names it
    int32_t nMode;
    uint32_t uiOption;
};

// Calls since the last ClearPersonMesJournal (kept or not).
uint32_t uiGetPersonMesCount();
// Call i among the kept calls (the first 64), or null.
const SPersonMesCall* pGetPersonMesCall(uint32_t i);
void ClearPersonMesJournal();
