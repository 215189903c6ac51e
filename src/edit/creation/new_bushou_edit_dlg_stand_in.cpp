// The least new-officer editor: a recorded run, a scripted answer and a scripted name.
#include "edit/creation/new_bushou_edit_dlg.h"

#include <cstring>

#include "edit/creation/person_edit_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"

namespace {

// Answers DoModal without opening a window: the call is journalled with the current officer, a
// scripted failure gives 0, and otherwise the scripted names go into that officer's record and the
// answer is 1. The script is state shared across the file, so names given to SetName hold for
// later runs until Clear.
constexpr uint32_t kNameBytes = 5;
char s_szFamily[kNameBytes] = {};
char s_szGiven[kNameBytes] = {};
bool s_bNamed = false;

// Copies at most four bytes over a zeroed field, so "ABCDEF" is stored as "ABCD" with a closing
// zero.
void CopyName(uint8_t* to, const char* from)
{
    std::memset(to, 0, kNameBytes);
    for (uint32_t i = 0; i + 1 < kNameBytes && from[i] != 0; ++i) {
        to[i] = static_cast<uint8_t>(from[i]);
    }
}

}  // namespace

int32_t CNewBushouEditDlg::DoModal()
{
    const EPerson target = g_PersonEditManager.eGetCurrentPerson();
    g_StandInJournal.Record("CNewBushouEditDlg::DoModal", target);
    if (g_StandInJournal.bTakeFailure("CNewBushouEditDlg::DoModal")) {
        return 0;
    }
    CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(target));
    if (person != nullptr && s_bNamed) {
        CopyName(person->pGetRecord()->pbyGet<SPersonSaveData::kSeiName>(), s_szFamily);
        CopyName(person->pGetRecord()->pbyGet<SPersonSaveData::kMeiName>(), s_szGiven);
    }
    return 1;
}

namespace new_bushou_script {

void SetName(const char* family, const char* given)
{
    // The fifth byte is zero from static initialisation and is not written here, so a name cut at
    // four bytes is still terminated.
    std::strncpy(s_szFamily, family, kNameBytes - 1);
    std::strncpy(s_szGiven, given, kNameBytes - 1);
    s_bNamed = true;
}

void Clear()
{
    s_szFamily[0] = 0;
    s_szGiven[0] = 0;
    s_bNamed = false;
}

}  // namespace new_bushou_script
