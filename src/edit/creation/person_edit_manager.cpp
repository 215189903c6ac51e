// The officer edit manager: reflection of edited officers with clamps, the start-up step, the current
// officer's made-officer entry and the backup.
#include "edit/creation/person_edit_manager.h"

#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "shell/app_end.h"

// Carries player edits from the edit table into the game's officer records, and keeps one copy of
// the officer data for undoing. The three reflection overloads narrow step by step: the walk picks
// the edited records, the numbered one pairs an officer with the record of the same number, and
// the last writes the clamped values. At start-up the edit table lives just long enough for that
// walk. Backup and restore share a single set of buffers, so a later backup replaces the earlier
// one.
CPersonEditManager g_PersonEditManager;

namespace {

using SE = SEditPersonSaveData;
using SP = SPersonSaveData;
using M = CPersonEditManager;

}  // namespace

void CPersonEditManager::ReflectEditPerson(CPerson* person, const CEditPerson* edit)
{
    if (person == nullptr || person->pGetRecord() == nullptr || !person->IsDataValid() || edit == nullptr ||
        edit->pGetRecord() == nullptr) {
        return;
    }
    SP& p = *person->pGetRecord();
    const SE& e = *edit->pGetRecord();
    p.SetMinMax<SP::kFace, 0, M::kFaceMax>(e.nGet<SE::kFace>());
    p.SetMinMax<SP::kSex, 0, 1>(e.nGet<SE::kSex>());
    p.SetMinMax<SP::kVoiceType, 0, M::kVoiceTypeMax>(e.nGet<SE::kVoiceType>());
    p.SetMinMax<SP::kBravery, 0, M::kBraveryMax>(e.nGet<SE::kBravery>());
    p.SetMinMax<SP::kGiri, 0, M::kGiriMax>(e.nGet<SE::kGiri>());
    // For example, an edited ability of 120 is stored as 100 and one of 0 as 1.
    p.SetMinMax<SP::kTousotsuBase, M::kAbilityMin, M::kAbilityMax>(e.nGet<SE::kTousotsu>());
    p.SetMinMax<SP::kBuryokuBase, M::kAbilityMin, M::kAbilityMax>(e.nGet<SE::kBuryoku>());
    p.SetMinMax<SP::kChiryokuBase, M::kAbilityMin, M::kAbilityMax>(e.nGet<SE::kChiryoku>());
    p.SetMinMax<SP::kSeijiBase, M::kAbilityMin, M::kAbilityMax>(e.nGet<SE::kSeiji>());
    // Skills are copied entry by entry without a clamp; the edit field's count sets the length, so
    // the officer's field needs at least as many entries.
    for (uint32_t s = 0; s < SE::kSkill.uiCount; ++s) {
        p.SetAt<SP::kSkill>(s, e.nGetAt<SE::kSkill>(s));
    }
    p.SetMinMax<SP::kHeika, 0, M::kHeikaMax>(e.nGet<SE::kHeika>());
    p.SetMinMax<SP::kTactics, 0, M::kTacticsMax>(e.nGet<SE::kTactics>());
    p.SetMinMax<SP::kDeathYear, M::kDeathYearMin, M::kDeathYearMax>(e.nGet<SE::kDeathYear>());
    // Affinity is read through the unsigned getter, so a stored 200 arrives as 200 and is cut to
    // 149.
    p.SetMinMax<SP::kAffinity, 0, M::kAffinityMax>(static_cast<int32_t>(e.uiGet<SE::kAffinity>()));
    for (uint32_t i = 0; i < CEditPerson::kListNum; ++i) {
        person->SetFavorites(i, static_cast<EPerson>(e.nGetAt<SE::kFavorites>(i)));
        person->SetHates(i, static_cast<EPerson>(e.nGetAt<SE::kHates>(i)));
        person->SetHisaku(i, static_cast<EHisaku>(e.nGetAt<SE::kHisaku>(i)));
    }
}

void CPersonEditManager::ReflectEditPerson(EPerson n)
{
    // Null pointers need no test here, because the overload called rejects them.
    ReflectEditPerson(g_GameData.cGetPersonElement()->pcGetPerson(n), pcGetEditPerson(static_cast<EEditPerson>(n)));
}

void CPersonEditManager::ReflectEditPerson()
{
    for (uint32_t n = 0; n < CEditPersonElement::kEditPersonNum; ++n) {
        const CPerson* person = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
        const CEditPerson* edit = pcGetEditPerson(static_cast<EEditPerson>(n));
        // This is where unedited records are filtered out; the overloads below would write them
        // too.
        if (person != nullptr && edit != nullptr && edit->IsDataValid()) {
            ReflectEditPerson(static_cast<EPerson>(n));
        }
    }
}

void CPersonEditManager::StartupEditPerson(ovra::IMemoryAllocator* heap)
{
    // Creation also fails when a table already exists, and returning here leaves that table to its
    // owner.
    if (!bCreateEditPerson(heap)) {
        return;
    }
    // Without either file every record stays unedited and the reflection changes nothing.
    static_cast<void>(PERSON_EDIT_UTIL::bLoadEditPersonData());
    // The frames the load pumped may have run the program's orderly end, which took the heap away
    // with the table: the table is then dropped, never read or freed again.
    if (isSystemTerminated() != 0) {
        m_EditPerson.Forget();
        return;
    }
    ReflectEditPerson();
    DeleteEditPerson(heap);
}

CMakePerson* CPersonEditManager::pcGetMakePerson()
{
    constexpr auto kFirst = static_cast<int32_t>(CPersonElement::kTourokuFirst);
    constexpr auto kNum = static_cast<int32_t>(CPersonElement::kTourokuNum);
    const int32_t n = m_eCurrentPerson;
    // The initial current officer, -1, falls below the range and so gives null.
    if (n < kFirst || n >= kFirst + kNum) {
        return nullptr;
    }
    return g_GameData.cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(n - kFirst));
}

void CPersonEditManager::BackUp()
{
    g_GameData.cGetPersonElement()->Backup(&m_PersonBackup);
    g_GameData.cGetMakePersonElement()->Backup(&m_MakePersonBackup);
    g_GameData.cGetPersonBiographyElement()->Backup(&m_BiographyBackup);
}

void CPersonEditManager::Restore()
{
    // Needs an earlier BackUp, since the buffers start out blank.
    g_GameData.cGetPersonElement()->Restore(&m_PersonBackup);
    g_GameData.cGetMakePersonElement()->Restore(&m_MakePersonBackup);
    g_GameData.cGetPersonBiographyElement()->Restore(&m_BiographyBackup);
}
