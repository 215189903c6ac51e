// The made- and edited-officer files moved through the save service with their narrations.
#include "edit/creation/person_edit_util.h"

#include "shell/cafe_home_manager.h"
#include "shell/save_job.h"
#include "shell/save_load.h"
#include "shell/view_loading.h"

namespace PERSON_EDIT_UTIL {

bool bLoadEditPersonDataSub()
{
    return bRunNarratedSaveLoadJob(SLMODE_EDITED_OFFICER_LOAD, kMsgEditPersonLoad, SLFLAG_READ);
}

bool bLoadOldEditPersonData()
{
    return bRunNarratedSaveLoadJob(SLMODE_IMPORT_EDITED_OFFICER, kMsgOldEditPersonLoad, SLFLAG_READ);
}

bool bLoadEditPersonData() { return bLoadEditPersonDataSub() || bLoadOldEditPersonData(); }

bool bSaveEditPersonData()
{
    return bRunNarratedSaveLoadJob(SLMODE_EDITED_OFFICER_SAVE, kMsgEditPersonSave, SLFLAG_WRITTEN);
}

bool bLoadMakePersonData(int32_t /*unused*/)
{
    return bRunNarratedSaveLoadJob(SLMODE_MADE_OFFICER_LOAD, kMsgMakePersonLoad, SLFLAG_READ, IsLoadingNow() != 0);
}

bool bLoadOriginalMakePersonData()
{
    return bRunNarratedSaveLoadJob(SLMODE_IMPORT_MADE_OFFICER, kMsgMakePersonLoad, SLFLAG_READ);
}

bool bSaveMakePersonData()
{
    // Lowered again on every path, the failed save's too: a lock left raised would keep the HOME
    // menu away for the rest of the run.
    const CHomeMenuLockScope lock;
    return bRunNarratedSaveLoadJob(SLMODE_MADE_OFFICER_SAVE, kMsgMakePersonSave, SLFLAG_WRITTEN, IsLoadingNow() != 0);
}

bool bTakeInOriginalMakePersonData()
{
    if (bLoadMakePersonData() || !bLoadOriginalMakePersonData()) {
        return false;
    }
    static_cast<void>(bSaveMakePersonData());
    return true;
}

bool bSaveExchangePersonData(uint32_t /*count*/, const char*& /*text*/) { return true; }

bool bFindSameFileName(const CPerson* /*person*/, int32_t /*kind*/) { return false; }

}  // namespace PERSON_EDIT_UTIL
