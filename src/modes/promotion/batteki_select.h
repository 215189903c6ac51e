// The promotion event's dialogs: the house-kind choice, the candidate choice and the new officer's
// edit, each run modally once. Least forms until the selection screens exist: each records its run in
// the stand-in journal and answers from a script (batteki_select_script) instead of the player.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
enum EHouseDesignKind : int32_t;
namespace ovra {
class IMemoryAllocator;
}

// The candidate choice's record: the records and faces of the offered candidates (-1 for none) and
// the chosen record (-1 until chosen, and after a cancel).
struct SBattekiSelectPersonParam {
    static constexpr int32_t kButtonNum = 5;
    int32_t anPerson[kButtonNum] = {-1, -1, -1, -1, -1};
    int32_t anFace[kButtonNum] = {-1, -1, -1, -1, -1};
    int32_t nResult = -1;
};

class CBattekiSelectHouseCtrl {
public:
    static bool IsDoCommand() { return true; }
    // The house kind chosen for force, -1 when cancelled. Least form: records
    // "CBattekiSelectHouseCtrl::DoCommand" (force, answer) and answers the scripted kind; without
    // one, the first offered kind (2, 7, 4, 0, 5) the force holds a house of and that has a free face.
    static EHouseDesignKind DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work, EForce force);
};

class CBattekiSelectPersonDialog {
public:
    explicit CBattekiSelectPersonDialog(SBattekiSelectPersonParam& param) : m_rParam(param) {}
    // Least form: records "CBattekiSelectPersonDialog::DoModal" (the number of offered candidates,
    // the button pushed, the record chosen) and pushes the scripted button (0 without a script; -1
    // cancels); a button without a candidate cancels. Non-zero after a decide.
    int32_t DoModal();

private:
    SBattekiSelectPersonParam& m_rParam;
};

class CBattekiPersonEditDialog {
public:
    // Least form over the officer editor's current officer: records "CBattekiPersonEditDialog::DoModal"
    // (the officer) and decides with the values it was given; a scripted name (family, given) is
    // written first, made safe as every typed text is. Always 1: the dialog closes by its decide.
    int32_t DoModal();
};

namespace batteki_select_script {

// The next house dialog's answer (a kind, -1 to cancel).
void PushHouse(int32_t kind);
// The next candidate dialog's button (0..4, -1 to cancel).
void PushCandidateButton(int32_t button);
// The name the next edit dialog writes into the new officer (each part at most 4 bytes).
void SetName(const char* family, const char* given);
// The destination buttons the next destination dialog's player pushes, in order (each a province;
// without a script, province 0 once). When they run out the dialog ends without a choice.
void PushDestination(int32_t province);
void Clear();

// For the dialogs' own use: the next scripted answer, or dflt.
int32_t nTakeHouse(int32_t dflt);
int32_t nTakeCandidateButton(int32_t dflt);
bool bTakeName(char* family, char* given, uint32_t size);
// The destinations of the next destination dialog (count written), the script then emptied.
uint32_t uiTakeDestinations(int32_t* out, uint32_t capacity);

}  // namespace batteki_select_script
