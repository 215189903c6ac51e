// The registered officers of a new game (user-made 1,000..1,149, ancient 1,150..1,299): which of them
// may enter the loaded scenario, entering them, placing them in cities and withdrawing them, the
// counts the new-officer screen shows, the list checks, and the snapshot of the realm's tables that
// undoes a whole visit.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CListBox;
class CPerson;
class CSelData;
class CView;
namespace ovra {
class IMemoryAllocator;
}

// A snapshot of the force, district, city and officer tables. The owner makes the buffers
// (CreateData), takes and puts back the snapshot and gives the buffers back (DeleteData); the
// destructor frees nothing.
class CNBManageBackup {
public:
    CNBManageBackup() = default;
    // Allocates the four buffers (forces, districts, cities, officers); false when one could not be
    // made (those made stay, for DeleteData).
    bool CreateData(ovra::IMemoryAllocator* allocator);
    // Frees the buffers that are set, in the reverse order, and forgets them.
    void DeleteData(ovra::IMemoryAllocator* allocator);
    // The four tables into the buffers, and back; a missing buffer is passed over.
    void Backup() const;
    void Restore() const;

private:
    void* m_pForce = nullptr;
    void* m_pDistrict = nullptr;
    void* m_pCity = nullptr;
    void* m_pPerson = nullptr;
};

namespace STARTUP_UTIL {

// Registered officers that are always first in every list, and the ancient officers never offered.
inline constexpr int32_t kFirstListedPerson = 1297;
inline constexpr uint32_t kListRowMax = 300;

// The record exists and is valid, and an ancient officer (1,150..1,297) has been unlocked.
bool IsAvailablePerson(const CPerson* person);
// The scenario's start year, its ageless flag, and whether an officer born in birthYear is grown up
// (15 or older) in year.
int32_t nGetStartYear();
bool IsAgeless();
bool IsGrownUp(const CPerson* person, int32_t year);

// An officer's status and district written into his record (the district held to 0..39, -1 kept).
void SetPersonMibun(CPerson* person, int32_t mibun);
void SetPersonDistrict(CPerson* person, int32_t district);
// Asks the yes/no question of message, the parent (may be null) hidden while it is asked.
bool bAskHidden(uint32_t message, CView* parent);

// The tests on one officer (false for null).
bool IsEnterNewBushouCandidate(const CPerson* person);
bool IsEnterable(const CPerson* person);
bool IsEntered(const CPerson* person);
bool IsDeployable(const CPerson* person);
bool IsCancelableDeployment(const CPerson* person);
bool IsSovereignCandidate(const CPerson* person);

// The counts over the available officers 0..1,499.
uint32_t unGetEnterNewBushouCandidateNum();
uint32_t unGetEnterableNum();
uint32_t unGetEnteredNum();
uint32_t unGetEnteredNum(int32_t grownUp, int32_t placedOnly);
uint32_t unGetDeployableNum();
uint32_t unGetCancelableDeploymentNum();
uint32_t unGetSovereignCandidate();
// Something has entered: an available candidate whose status is not 5.
bool IsResetable();

// The rows (at most kListRowMax) of every available officer passing test, 1,297 first.
uint32_t uiMakePersonRows(CSelData* rows, bool (*test)(const CPerson*));
// The same with a test that reads context.
uint32_t uiMakePersonRows(CSelData* rows, bool (*test)(const CPerson*, const void*), const void* context);

// The flows of the new-officer screen; the parent is hidden around every question.
void EnterNewBushou(ovra::IMemoryAllocator* allocator, CView* parent);
void DeployNewBushou(ovra::IMemoryAllocator* allocator, CView* parent);
void UndeployNewBushou(ovra::IMemoryAllocator* allocator, CView* parent);
void ResetNewBushouAndNewForce();
// Whether the last DeployNewBushou placed anybody.
bool IsDeployChanged();

// The lists' checks.
int32_t IsEnableEnterListDecide(CListBox* box);
int32_t IsEnableDeployListDecide(CListBox* box);
int32_t IsEnableDeployListDeploy(CListBox* box);
int32_t IsEnableUndeployListDecide(CListBox* box);

}  // namespace STARTUP_UTIL
