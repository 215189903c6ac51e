// The least forms of the promotion event's dialogs: recorded runs answered from a script.
#include "modes/promotion/batteki_select.h"

#include <cstring>
#include <vector>

#include "edit/creation/person_edit_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_event.h"
#include "rules/quorfunc_kaisou.h"
#include "ui/widgets/layout_helper.h"

namespace {

// Answers the promotion event's house, candidate and name dialogs from a script and records each
// of these calls in the journal. The answers wait in one static SScript that the
// batteki_select_script functions fill, hand out and clear. Houses and candidate buttons are used
// up one per call from the front, a name serves once, and destinations go out together. Answers
// must therefore be pushed before the dialogs run, in the order in which they will be asked for.
constexpr uint32_t kNameBytes = 5;

struct SScript {
    std::vector<int32_t> houses;
    std::vector<int32_t> buttons;
    std::vector<int32_t> destinations;
    bool bNamed = false;
    char szFamily[kNameBytes] = {};
    char szGiven[kNameBytes] = {};
};

// The one shared script, built on first use and kept until the program ends, so unread answers
// carry over to a later run unless Clear is called.
SScript& Script() {
    static SScript script;
    return script;
}

// Removes and returns the oldest answer, or gives the default when none is left. A list of 3, 1
// with default -1 yields 3, then 1, then -1 from there on.
int32_t nTakeFront(std::vector<int32_t>& list, int32_t dflt) {
    if (list.empty()) {
        return dflt;
    }
    const int32_t front = list.front();
    list.erase(list.begin());
    return front;
}

// Whether a city the force manages holds a house of the kind.
bool IsForceHasHouseKind(EForce force, int32_t kind) {
    ECity cities[40];
    const int32_t n = quorfunc::GatherForceManagingCity(force, cities);
    for (int32_t i = 0; i < n; ++i) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(cities[i]));
        if (city != nullptr &&
            city->nGetHouseDesignKindNum(static_cast<EHouseDesignKind>(kind), 0, 0, nullptr) > 0) {
            return true;
        }
    }
    return false;
}

// A name part made safe as a typed text is, into the record's field of kNameBytes.
void WriteName(uint8_t* field, const char* text) {
    // Five bytes hold four bytes of text and the terminator, room for two double-byte characters.
    char shown[kNameBytes] = {};
    LayoutHelper::ShownText(text, shown, kNameBytes);
    // Clears the whole field first, so a shorter name leaves no tail of the old one and the copy
    // below needs no terminator of its own.
    std::memset(field, 0, kNameBytes);
    std::memcpy(field, shown, std::strlen(shown));
}

}  // namespace

EHouseDesignKind CBattekiSelectHouseCtrl::DoCommand(ovra::IMemoryAllocator*, ovra::IMemoryAllocator*, EForce force) {
    // The default is the first offered kind for which the force has a house and at least one face
    // can still be selected; it stays -1 if no kind passes. A scripted kind replaces it without
    // going through these tests.
    int32_t dflt = -1;
    for (const int32_t kind : batteki::kOfferedKinds) {
        int32_t faces[batteki::kFaceNum];
        if (IsForceHasHouseKind(force, kind) &&
            nSelectBattekiFaceStill(faces, static_cast<EHouseDesignKind>(kind)) > 0) {
            dflt = kind;
            break;
        }
    }
    const int32_t answer = batteki_select_script::nTakeHouse(dflt);
    g_StandInJournal.Record("CBattekiSelectHouseCtrl::DoCommand", force, answer);
    return static_cast<EHouseDesignKind>(answer);
}

int32_t CBattekiSelectPersonDialog::DoModal() {
    int32_t count = 0;
    // Counts faces up to the first -1 only. With faces 12, 7, -1, 9 the count is 2, so a scripted
    // button 3 gives -1.
    while (count < SBattekiSelectPersonParam::kButtonNum && m_rParam.anFace[count] != -1) {
        ++count;
    }
    // Without a script the first candidate is taken. A button outside the counted range, for
    // instance -1, plays the cancel.
    const int32_t button = batteki_select_script::nTakeCandidateButton(0);
    m_rParam.nResult = (button >= 0 && button < count) ? m_rParam.anPerson[button] : -1;
    g_StandInJournal.Record("CBattekiSelectPersonDialog::DoModal", count, button, m_rParam.nResult);
    return m_rParam.nResult != -1 ? 1 : 0;
}

int32_t CBattekiPersonEditDialog::DoModal() {
    const EPerson target = g_PersonEditManager.eGetCurrentPerson();
    g_StandInJournal.Record("CBattekiPersonEditDialog::DoModal", target);
    CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(target));
    char family[kNameBytes] = {};
    char given[kNameBytes] = {};
    // The person is tested first, so a scripted name is not used up when there is nobody to give
    // it to.
    if (person != nullptr && batteki_select_script::bTakeName(family, given, kNameBytes)) {
        WriteName(person->pGetRecord()->pbyGet<SPersonSaveData::kSeiName>(), family);
        WriteName(person->pGetRecord()->pbyGet<SPersonSaveData::kMeiName>(), given);
    }
    return 1;
}

namespace batteki_select_script {

void PushHouse(int32_t kind) { Script().houses.push_back(kind); }
void PushCandidateButton(int32_t button) { Script().buttons.push_back(button); }
void PushDestination(int32_t province) { Script().destinations.push_back(province); }

void SetName(const char* family, const char* given) {
    SScript& s = Script();
    // At most four bytes are copied. The fifth is never written and keeps the zero it was
    // initialised with, which terminates a name of full length.
    std::strncpy(s.szFamily, family, kNameBytes - 1);
    std::strncpy(s.szGiven, given, kNameBytes - 1);
    s.bNamed = true;
}

// Replaces the script as a whole, dropping unread answers and a pending name.
void Clear() { Script() = SScript{}; }

int32_t nTakeHouse(int32_t dflt) { return nTakeFront(Script().houses, dflt); }
int32_t nTakeCandidateButton(int32_t dflt) { return nTakeFront(Script().buttons, dflt); }

bool bTakeName(char* family, char* given, uint32_t size) {
    SScript& s = Script();
    // A size of 0 is refused before size - 1 could wrap round to a huge length. On false the
    // caller's buffers are untouched.
    if (!s.bNamed || size == 0) {
        return false;
    }
    std::strncpy(family, s.szFamily, size - 1);
    family[size - 1] = 0;
    std::strncpy(given, s.szGiven, size - 1);
    given[size - 1] = 0;
    s.bNamed = false;
    return true;
}

// Hands out the destinations in pushed order and returns how many were written; an empty script
// stands for the single province 0. The list is emptied afterwards even if capacity cut it short:
// 4, 9, 2 with a capacity of 2 writes 4 and 9 and drops 2.
uint32_t uiTakeDestinations(int32_t* out, uint32_t capacity) {
    SScript& s = Script();
    if (s.destinations.empty()) {
        s.destinations.push_back(0);
    }
    uint32_t n = 0;
    for (; n < capacity && n < s.destinations.size(); ++n) {
        out[n] = s.destinations[n];
    }
    s.destinations.clear();
    return n;
}

}  // namespace batteki_select_script
