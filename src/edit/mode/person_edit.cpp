// The officer editor's questions that screens outside the editor ask: whether an edit still differs
// from the scenario.
#include "edit/mode/person_edit.h"

#include "edit/creation/person_edit_manager.h"
#include "gamedata/person.h"

bool CPersonEdit::IsChangedEditPersonSaveData(const CPerson* person)
{
    if (person == nullptr || person->pGetRecord() == nullptr) {
        return false;
    }
    const int32_t n = static_cast<int32_t>(person->eGetNumber());
    return n >= 0 && g_PersonEditManager.IsChangedFromScenario(static_cast<uint32_t>(n));
}
