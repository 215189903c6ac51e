// The start-up menus' list openers over the list control: one recipe (control made from the caller's
// allocator, caption pushed and popped, list opened at the start-up lists' priority) with each
// opener's own kind, tab set, selection mode, checks and answer.
#include "startup/newgame/startup_list_openers.h"

#include <new>

#include "core/memory/memory_allocator.h"
#include "gamedata/game_data.h"
#include "params/param_city.h"
#include "params/param_hisaku.h"
#include "params/param_person.h"
#include "startup/newgame/new_bushou.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/widget_alloc.h"

namespace STARTUP_UTIL {

namespace {

// Each public function here fills an SOpen, through PersonOpen, CityOpen or by hand, and passes it
// to nRun, which builds a list control, opens it and removes it again before returning. The row
// number that comes back goes one of two ways: pvChosen and nChosenRow turn it into a record or a
// yes/no answer, or the opener passes it on raw. The overloads without rows go through
// WithAllRows, which gathers the rows and then calls the overload that takes them. Nothing is kept
// here between two openings; what must last lives in the caller's rows, index and return value.
constexpr uint32_t kListPriority = 0x58000;
// The officer tab sets of the start-up lists and the city sets of the plain list and the map picks.
constexpr int32_t kPersonStartupTabSet = 1;
// The officer tab set constants have the same value, so the officer lists show the same tabs;
// changing one affects only the openers that name it.
constexpr int32_t kPersonFaceEditTabSet = 1;
constexpr int32_t kPersonFaceEditInitTabSet = 1;
constexpr int32_t kPersonDirectoryTabSet = 1;
// Bounds both the officer numbers walked and the row array in WithAllRows. That array also takes
// the city rows, so this must not fall below kCityNum.
constexpr int32_t kRowMax = 1500;
constexpr int32_t kCityNum = 40;

LIST_TAB_PARAM* pcPersonTabs(int32_t set) { return SParamPerson::pGetTabSet(set); }
LIST_TAB_PARAM* pcCityListTabs() { return SParamCity::pGetTabSet(SParamCity::kTabSetCityList); }
LIST_TAB_PARAM* pcCityMapTabs() { return SParamCity::pGetNewForceTabs(); }

// One opening: what varies between the openers.
struct SOpen {
    // The defaults describe a plain officer list with one choice, no checks and no start row. An
    // opener sets only what differs, but pTabs has no usable default and has to be filled in.
    E_LISTTYPE eType = LISTTYPE_NORMAL;
    EDataKind eKind = kListDataPerson;
    uint32_t uiMaximum = 1;
    ELBMode eMode = LBMODE_NORMAL;
    LIST_TAB_PARAM* pTabs = nullptr;
    ECancel eCancel = kCancelAllowed;
    PFN_LISTBOX_CHECK pfnDecide = nullptr;
    PFN_LISTBOX_CHECK pfnThird = nullptr;
    // -1 asks for no particular start row; only the face-editing list sets another value.
    int32_t nStartRow = -1;
    const void* pcScrollTo = nullptr;
    bool bLastChoose = false;
    uint32_t uiPriority = kListPriority;
    bool bJisseki = false;
    bool bShoki = false;
};

// The list run over rows; failed is set (and -1 returned) when the control cannot be made.
int32_t nRun(const SOpen& open, CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
             CView* parent, bool* failed)
{
    *failed = false;
    // The control, its working memory and the final Free must use the same allocator, so the
    // resolved one is kept in a local instead of resolving the caller's again.
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    void* memory = heap != nullptr ? heap->Alloc(sizeof(CListCtrl), ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    // Leaves before the caption is pushed, so there is nothing to undo on this path.
    if (memory == nullptr) {
        *failed = true;
        return -1;
    }
    CListCtrl* list = new (memory) CListCtrl();
    list->SetFlag(CListCtrl::FLAG_NOT_DRAW_BG, 1);
    // Switched on for city lists only, whichever list type they use.
    list->SetFlag(CListCtrl::FLAG_KIRIKAE, open.eKind == kListDataCity ? 1 : 0);
    list->SetCheckFuncs(open.pfnDecide, nullptr, open.pfnThird);
    // The third button appears only when there is a check to go with it; in this file that is the
    // deploy list.
    if (open.pfnThird != nullptr) {
        list->SetThirdBtn(1);
    }
    if (open.bLastChoose) {
        list->SetFlag(CListCtrl::FLAG_ENABLE_LAST_CHOOSE, 1);
    }
    list->SetFlag(CListCtrl::FLAG_JISSEKI, open.bJisseki ? 1 : 0);
    list->SetFlag(CListCtrl::FLAG_SHOKI, open.bShoki ? 1 : 0);
    // Flags, checks and scroll target must be in place before nOpen, since the control is
    // destroyed as soon as nOpen has given its result.
    if (open.pcScrollTo != nullptr) {
        list->SetScrollH(rows, count, open.pcScrollTo);
    }
    // The same condition guards the removal below. The two must stay in step, or a caption would
    // outlast its list or one that was never pushed would be taken away.
    if (caption != DLGCAPTION_NONE) {
        CListManager::AddCaption(caption);
    }
    auto* work = const_cast<ovra::CMemoryAllocator*>(heap->AsCMemoryAllocator());
    const int32_t result = list->nOpen(open.eType, open.eKind, rows, count, 0, static_cast<int32_t>(open.uiMaximum),
                                       open.eMode, parent, open.pTabs, open.uiPriority, open.eCancel, heap, work,
                                       open.nStartRow, 0, nullptr, 0);
    // The control was built by placement new in allocator memory, so it is destroyed by hand and
    // its memory returned to that allocator; a plain delete would not match. The result is a plain
    // number and outlives it.
    list->~CListCtrl();
    heap->Free(memory);
    if (caption != DLGCAPTION_NONE) {
        CListManager::RemoveCaption(caption);
    }
    return result;
}

// The record of the chosen row, or null.
void* pvChosen(const SOpen& open, CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator,
               E_DLGCAPTION caption, CView* parent, int32_t* row = nullptr)
{
    // The flag needs no test here: a control that could not be made gives -1, which nChosenRow
    // treats like a cancel.
    bool failed = false;
    const int32_t chosen = nChosenRow(nRun(open, rows, count, allocator, caption, parent, &failed), count);
    // Written on a cancel too, as -1, so a caller that wants to keep its old row has to test the
    // value first.
    if (row != nullptr) {
        *row = chosen;
    }
    // The pointer returned is the record held by the row, not the row itself, so it stays usable
    // after a temporary row array is gone.
    return chosen >= 0 ? rows[chosen].pGetData() : nullptr;
}

SOpen PersonOpen(ELBMode mode, uint32_t maximum, ECancel cancel, int32_t tabs = kPersonStartupTabSet)
{
    SOpen open;
    open.eKind = kListDataPerson;
    open.eMode = mode;
    open.uiMaximum = maximum;
    open.eCancel = cancel;
    open.pTabs = pcPersonTabs(tabs);
    return open;
}

SOpen CityOpen(E_LISTTYPE type, ELBMode mode, uint32_t maximum, ECancel cancel, LIST_TAB_PARAM* tabs)
{
    SOpen open;
    open.eType = type;
    open.eKind = kListDataCity;
    open.eMode = mode;
    open.uiMaximum = maximum;
    open.eCancel = cancel;
    open.pTabs = tabs;
    return open;
}

// The raw result of a multiple officer list with its checks; -1 when the control cannot be made.
int32_t nPersonMulti(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                     E_DLGCAPTION caption, CView* parent, PFN_LISTBOX_CHECK decide, PFN_LISTBOX_CHECK third,
                     int32_t tabs = kPersonStartupTabSet)
{
    // Always opened with kCancelAllowed. The result stays raw because the callers read it
    // differently: some test it with nChosenRow, others return it as it is.
    SOpen open = PersonOpen(LBMODE_MULTI, maximum, kCancelAllowed, tabs);
    open.pfnDecide = decide;
    open.pfnThird = third;
    bool failed = false;
    return nRun(open, rows, count, allocator, caption, parent, &failed);
}

// Rows over every available officer / every valid city, made for one opening.
template <class TOpen>
auto WithAllRows(bool officers, TOpen openRows)
{
    // The array lives on the stack and only until openRows returns, so the callback must finish
    // with the rows before then and may return a record but never a row pointer.
    CSelData rows[kRowMax];
    uint32_t count = 0;
    if (officers) {
        CPersonElement* table = g_GameData.cGetPersonElement();
        for (int32_t n = 0; n < kRowMax; ++n) {
            CPerson* person = table->pcGetPerson(static_cast<EPerson>(n));
            // Rejected officers leave no gap, so a row number is not an officer number: if
            // officers 0 and 2 pass and 1 does not, row 1 holds officer 2. The count cannot pass
            // kRowMax, as each number adds at most one row.
            if (IsAvailablePerson(person)) {
                rows[count++] = CSelData(person, true);
            }
        }
    } else {
        CCityElement* table = g_GameData.cGetCityElement();
        for (int32_t c = 0; c < kCityNum; ++c) {
            CCity* city = table->pcGetCity(static_cast<ECity>(c));
            // Cities are packed the same way, without gaps, so the answer has to be read through
            // the row's record and not as a city number.
            if (city != nullptr && city->IsDataValid()) {
                rows[count++] = CSelData(city, true);
            }
        }
    }
    return openRows(rows, count);
}

}  // namespace

int32_t nChosenRow(int32_t result, uint32_t count)
{
    // The sign is tested before the cast, since a negative number cast to unsigned would become a
    // huge one. With 40 rows, 39 stays 39 while 40 and -1 both give -1; with no rows the answer is
    // always -1.
    return result >= 0 && static_cast<uint32_t>(result) < count ? result : -1;
}

CPerson* PersonList(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                    CView* parent, ECancel cancel)
{
    return static_cast<CPerson*>(pvChosen(PersonOpen(LBMODE_NORMAL, 1, cancel), rows, count, allocator, caption, parent));
}

CPerson* PersonList(ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption, CView* parent, ECancel cancel)
{
    return WithAllRows(true, [&](CSelData* rows, uint32_t count) {
        // Passing rows and count picks the overload above, so both forms share the same list
        // settings.
        return PersonList(rows, count, allocator, caption, parent, cancel);
    });
}

bool PersonListMulti(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                     E_DLGCAPTION caption, CView* parent)
{
    // Only says that a row was decided; which officers were chosen has to be read from the rows'
    // selected flags.
    return nChosenRow(nPersonMulti(rows, count, maximum, allocator, caption, parent, nullptr, nullptr), count) >= 0;
}

int32_t PersonListMultiEnter(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                             E_DLGCAPTION caption, CView* parent)
{
    return nPersonMulti(rows, count, maximum, allocator, caption, parent, &IsEnableEnterListDecide, nullptr);
}

int32_t PersonListMultiDeploy(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                              E_DLGCAPTION caption, CView* parent)
{
    // The raw result matters here. Leaving with decide answers the row count, which nChosenRow
    // would turn into -1 and so make look like a cancel: with 12 rows, 12 means decided.
    return nPersonMulti(rows, count, maximum, allocator, caption, parent, &IsEnableDeployListDecide,
                        &IsEnableDeployListDeploy);
}

int32_t PersonListMultiUndeploy(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                                E_DLGCAPTION caption, CView* parent)
{
    return nPersonMulti(rows, count, maximum, allocator, caption, parent, &IsEnableUndeployListDecide, nullptr);
}

CPerson* PersonListFaceEdit(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                            CView* parent, ECancel cancel, const CPerson* cursor, int32_t* lastIndex)
{
    SOpen open = PersonOpen(LBMODE_NORMAL, 1, cancel, kPersonFaceEditTabSet);
    open.pcScrollTo = cursor;
    // A null lastIndex switches off both the last-choice flag and the start row, leaving cursor as
    // the only thing that positions the list.
    open.bLastChoose = lastIndex != nullptr;
    open.nStartRow = lastIndex != nullptr ? *lastIndex : -1;
    int32_t row = -1;
    auto* person = static_cast<CPerson*>(pvChosen(open, rows, count, allocator, caption, parent, &row));
    // After a cancel row is -1 and the caller's index keeps its old value, so the next opening
    // starts on the same row as this one.
    if (lastIndex != nullptr && row >= 0) {
        *lastIndex = row;
    }
    return person;
}

bool PersonListMultiFaceEditInit(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                                 E_DLGCAPTION caption, CView* parent)
{
    // Differs from PersonListMulti in its decide check and in the tab set constant it names; the
    // answer is formed the same way.
    return nChosenRow(nPersonMulti(rows, count, maximum, allocator, caption, parent,
                                   &CListCtrl::IsEnablePersonListDecide, nullptr, kPersonFaceEditInitTabSet),
                      count) >= 0;
}

CCity* CityList(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                CView* parent, ECancel cancel)
{
    return static_cast<CCity*>(pvChosen(CityOpen(LISTTYPE_NORMAL, LBMODE_NORMAL, 1, cancel, pcCityListTabs()), rows,
                                        count, allocator, caption, parent));
}

CCity* CityList(ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption, CView* parent, ECancel cancel)
{
    return WithAllRows(false, [&](CSelData* rows, uint32_t count) {
        return CityList(rows, count, allocator, caption, parent, cancel);
    });
}

CCity* CityListHonkyo(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                      CView* parent, ECancel cancel)
{
    // Same path as CityList, but with the map list type and the new force tabs.
    return static_cast<CCity*>(pvChosen(CityOpen(LISTTYPE_MIDDLEMAP, LBMODE_NORMAL, 1, cancel, pcCityMapTabs()), rows,
                                        count, allocator, caption, parent));
}

CCity* CityListNewForce(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                        CView* parent, ECancel cancel)
{
    // Both map picks open the same list, so a change to CityListHonkyo changes this one too; only
    // the arguments, such as the caption, can tell them apart.
    return CityListHonkyo(rows, count, allocator, caption, parent, cancel);
}

CCity* CityListNewForce(ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption, CView* parent, ECancel cancel)
{
    return WithAllRows(false, [&](CSelData* rows, uint32_t count) {
        return CityListNewForce(rows, count, allocator, caption, parent, cancel);
    });
}

int32_t CityListMultiNewForce(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                              E_DLGCAPTION caption, CView* parent)
{
    bool failed = false;
    // Returns the raw number, so the caller must tell a cancel (negative) from a decision itself
    // and read the chosen cities from the rows.
    return nRun(CityOpen(LISTTYPE_MIDDLEMAP, LBMODE_MULTI, maximum, kCancelAllowed, pcCityMapTabs()), rows, count,
                allocator, caption, parent, &failed);
}

}  // namespace STARTUP_UTIL

namespace STARTUP_UTIL {

int32_t PersonListDirectory(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                            CView* parent, uint32_t priority)
{
    // Uses cancel mode 1, not the kCancelAllowed (2) of the multiple lists, and the caller's
    // priority in place of kListPriority.
    SOpen open = PersonOpen(LBMODE_JUMP, 1, static_cast<ECancel>(1), kPersonDirectoryTabSet);
    open.uiPriority = priority;
    open.bJisseki = true;
    bool failed = false;
    return nRun(open, rows, count, allocator, caption, parent, &failed);
}

int32_t HisakuListAchievement(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                              CView* parent, uint32_t priority)
{
    // Built by hand because neither helper covers this data kind. The maximum stays at its default
    // of 1 and no checks are set, as the list is opened in view mode.
    SOpen open;
    open.eKind = kListDataHisaku;
    open.eMode = LBMODE_VIEW;
    open.eCancel = static_cast<ECancel>(1);
    open.pTabs = SParamHisaku::pGetTabSet(SParamHisaku::kTabSetAchievements);
    open.uiPriority = priority;
    open.bJisseki = true;
    open.bShoki = true;
    bool failed = false;
    return nRun(open, rows, count, allocator, caption, parent, &failed);
}

}  // namespace STARTUP_UTIL
