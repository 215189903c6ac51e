// The officer-speech entry functions over the global message window, and their journal.
#include "text/person_mes.h"

#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "text/mes_win_entry.h"

namespace person_mes_cpp {

// Only the first 64 calls after a clear are stored. The array does not wrap, so an entry's index
// is also its place in call order.
constexpr uint32_t kKeptPersonMesCalls = 64;

// Goes on counting past the array's end, so it must not be used as an index without a check
// against kKeptPersonMesCalls.
uint32_t s_uiPersonMesCount = 0;
SPersonMesCall s_aPersonMesCall[kKeptPersonMesCalls];

// Takes the spoken text from the window's last transcript entry, since a caller with a numbered
// message has only the id. Callers therefore run the window first and record afterwards.
void Record(const CPerson* speaker, int32_t wait, uint32_t ms)
{
    // Counted before the limit check: the 65th call gets index 64 and stores nothing, yet the
    // count becomes 65.
    const uint32_t index = s_uiPersonMesCount++;
    if (index >= kKeptPersonMesCalls) {
        return;
    }
    SPersonMesCall& call = s_aPersonMesCall[index];
    // A slot can hold an earlier call, because clearing resets the count alone. Without this, old
    // text and message data would remain when there is no transcript entry.
    std::memset(&call, 0, sizeof(call));
    call.pcSpeaker = speaker;
    if (const SMesTranscriptEntry* entry = mes_win_entry::pLastEntry(); entry != nullptr) {
        szStrNCpy(call.szText, entry->szText, SPersonMesCall::kTextMax);
        call.message = entry->message;
    }
    call.nMode = wait;
    call.uiOption = ms;
}

// Null for a number outside 0 to kPersonLimit - 1, or when there is no person table. The range is
// tested before the table is fetched.
const CPerson* pcSpeaker(EPerson person)
{
    const int32_t n = static_cast<int32_t>(person);
    CPersonElement* persons = n >= 0 && n < CMesWin::kPersonLimit ? cGetPersonElement() : nullptr;
    return persons != nullptr ? persons->pcGetPerson(person) : nullptr;
}

}  // namespace person_mes_cpp

// Face -1 is passed here, where the duel's version passes its own faceId.
void PersonMes(const CPerson* speaker, const char* text, int32_t wait, uint32_t ms)
{
    mes_win_entry::Run(
        [&](CMesWin& window) { window.PersonMes(speaker, text, wait, ms, BUSTUP_POS_CENTRE, 1, -1); });
    person_mes_cpp::Record(speaker, wait, ms);
}

void PersonMes(EPerson person, const char* text, int32_t wait, uint32_t ms)
{
    // The overload called here makes the journal entry; recording here too would count the speech
    // twice.
    PersonMes(person_mes_cpp::pcSpeaker(person), text, wait, ms);
}

// The window gets the officer's number unresolved; the handle is looked up just for the journal.
void PersonMes(EPerson person, uint32_t messageId, EPerson addressee, int32_t wait, uint32_t ms)
{
    mes_win_entry::Run([&](CMesWin& window) {
        window.PersonMes(person, messageId, addressee, wait, ms, BUSTUP_POS_CENTRE, 1);
    });
    person_mes_cpp::Record(person_mes_cpp::pcSpeaker(person), wait, ms);
}

void PersonMes(const CPerson* speaker, uint32_t messageId, const CPerson* addressee, int32_t wait, uint32_t ms)
{
    mes_win_entry::Run([&](CMesWin& window) {
        window.PersonMes(speaker, messageId, addressee, wait, ms, BUSTUP_POS_CENTRE, 1);
    });
    person_mes_cpp::Record(speaker, wait, ms);
}

void PersonMes(const CNetCard* card, const char* text, int32_t wait, uint32_t ms)
{
    mes_win_entry::Run([&](CMesWin& window) { window.PersonMes(card, text, wait, ms, BUSTUP_POS_CENTRE, 1, 0); });
    // A card has no CPerson handle here, so its entry has a null speaker, as a narration's does.
    person_mes_cpp::Record(nullptr, wait, ms);
}

void PersonMesforSingleCombat(const CPerson* speaker, const char* text, int32_t wait, uint32_t ms, int32_t faceId)
{
    mes_win_entry::Run(
        [&](CMesWin& window) { window.PersonMes(speaker, text, wait, ms, BUSTUP_POS_CENTRE, 1, faceId); });
    person_mes_cpp::Record(speaker, wait, ms);
}

int32_t dwPersonMes(const CMenuData& menu, EPerson person, const char* text)
{
    // The answer is held in a local so that the journal entry can be made after the menu and
    // before returning.
    const int32_t result =
        mes_win_entry::Run([&](CMesWin& window) { return window.dwPersonMes(menu, person, text); });
    // The menu forms take no wait or ms, so fixed values of 1 and 0 are recorded for them.
    person_mes_cpp::Record(person_mes_cpp::pcSpeaker(person), 1, 0);
    return result;
}

int32_t dwPersonMes(const CMenuData& menu, EPerson person, uint32_t messageId, EPerson addressee)
{
    const int32_t result =
        mes_win_entry::Run([&](CMesWin& window) { return window.dwPersonMes(menu, person, messageId, addressee); });
    person_mes_cpp::Record(person_mes_cpp::pcSpeaker(person), 1, 0);
    return result;
}

int32_t dwPersonMes(const CMenuData& menu, const CPerson* speaker, const char* text)
{
    const int32_t result =
        mes_win_entry::Run([&](CMesWin& window) { return window.dwPersonMes(menu, speaker, text); });
    person_mes_cpp::Record(speaker, 1, 0);
    return result;
}

int32_t dwPersonMes(const CMenuData& menu, const CPerson* speaker, uint32_t messageId, const CPerson* addressee)
{
    const int32_t result =
        mes_win_entry::Run([&](CMesWin& window) { return window.dwPersonMes(menu, speaker, messageId, addressee); });
    person_mes_cpp::Record(speaker, 1, 0);
    return result;
}

uint32_t uiGetPersonMesCount() { return person_mes_cpp::s_uiPersonMesCount; }

const SPersonMesCall* pGetPersonMesCall(uint32_t i)
{
    using namespace person_mes_cpp;
    // Both limits matter: after 3 calls, index 3 is refused by the count; after 70 calls, index 64
    // is refused by the array size.
    return i < s_uiPersonMesCount && i < kKeptPersonMesCalls ? &s_aPersonMesCall[i] : nullptr;
}

// Entries stay in memory and are overwritten by later calls, so a pointer got earlier may then
// show a different speech.
void ClearPersonMesJournal() { person_mes_cpp::s_uiPersonMesCount = 0; }
