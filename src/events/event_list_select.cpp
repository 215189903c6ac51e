// The container's list select: rows over the container's records, the modal list, and the container
// rebuilt from the rows chosen.
#include "events/event_list_select.h"

#include <memory>

#include "core/memory/memory_allocator.h"
#include "events/event_manager.h"
#include "events/event_presentation.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "params/param_force.h"
#include "params/param_hisaku.h"
#include "params/param_skill.h"
#include "params/param_tactics.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/framework/window_system.h"

namespace event_list_select {

namespace {

// These numbers are compared with the container's data kind and are also cast to EDataKind when
// the list opens, so they have to agree with that enum. A kind added here also needs a case in
// pRecord and pTabsOfKind and an entry in hasRows.
constexpr uint32_t kPersonKind = 78;
constexpr uint32_t kCityKind = 28;
constexpr uint32_t kForceKind = 43;
constexpr uint32_t kDistrictKind = 35;
constexpr uint32_t kHisakuKind = 58;
constexpr uint32_t kSkillKind = 91;
constexpr uint32_t kTacticsKind = 92;
constexpr int32_t kCaptionPerson = 66;
constexpr int32_t kCaptionOther = 56;
constexpr uint32_t kListFlags = 0x80000;

// The record of id for the data kind; null for kinds without rows and missing records.
void* pRecord(uint32_t kind, int16_t id) {
    // The record goes back untyped, so a row made from it is only meaningful in a list opened with
    // the same kind.
    switch (kind) {
        case kPersonKind:
            return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(id));
        case kCityKind:
            return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(id));
        case kForceKind:
            return g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(id));
        case kDistrictKind:
            return g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(id));
        case kHisakuKind:
            return g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(id));
        case kSkillKind:
            return g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(id));
        case kTacticsKind:
            return g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(id));
        default:
            return nullptr;
    }
}

// The kind's own tab set: the list control's default sets of persons, cities, forces and districts,
// the information set of secret plans, the feature sets of skills and tactics; none for kinds
// without rows.
LIST_TAB_PARAM* pTabsOfKind(uint32_t kind) {
    switch (kind) {
        case kPersonKind:
        case kCityKind:
        case kForceKind:
        case kDistrictKind: {
            // The set comes back through the address of tabs; starting from null means that a call
            // which sets nothing yields no tab set.
            LIST_TAB_PARAM* tabs = nullptr;
            CListCtrl::SetTabParam(static_cast<EDataKind>(kind), &tabs, static_cast<EDataKind>(kind));
            return tabs;
        }
        case kHisakuKind:
            return SParamHisaku::pGetTabSet(SParamHisaku::kTabSetInfo);
        case kSkillKind:
            return SParamSkill::pGetTabSet(SParamSkill::kTabSetFeature);
        case kTacticsKind:
            return SParamTactics::pGetTabSet(SParamTactics::kTabSetFeature);
        default:
            return nullptr;
    }
}

// Must name exactly the kinds pRecord resolves: Run chooses the caption by it and decides whether
// a chosen row gives back its id or 0.
bool hasRows(uint32_t kind) {
    return kind == kPersonKind || kind == kCityKind || kind == kForceKind || kind == kDistrictKind ||
           kind == kHisakuKind || kind == kSkillKind || kind == kTacticsKind;
}

}  // namespace

// Blocks inside nOpen until the list ends. The caption is added before and removed after with the
// same value, so no return may come between the two calls. The rows stay the caller's and must
// outlive the call, because the choices are also left in them as selection marks.
int32_t nOpenList(const SEventList& list) {
    ovra::IMemoryAllocator* heap = g_WindowSystem.pcGetAllocator();
    // The control takes the heap twice, as the interface and as the concrete allocator; the latter
    // is handed out const, hence the cast. Without a heap both are null.
    auto* work = heap != nullptr ? const_cast<ovra::CMemoryAllocator*>(heap->AsCMemoryAllocator()) : nullptr;
    CListManager::AddCaption(list.eCaption);
    CListCtrl control;
    const int32_t row = control.nOpen(LISTTYPE_NORMAL, list.eKind, list.pRows, static_cast<uint32_t>(list.nCount),
                                      list.nFirst, list.nSecond, list.eMode, nullptr, list.pTabs, kListFlags,
                                      CANCEL_NONE, heap, work, -1, 0, nullptr, 0);
    CListManager::RemoveCaption(list.eCaption);
    return row;
}

// Copies the ids out, builds one row for each, opens the list, then empties the container and
// refills it from the marked rows. With ids 12, 7 and 30 and the first and third rows chosen, 12
// and 30 are pushed, in that order.
void Run(CEventContainer& container, int32_t first, int32_t second) {
    const int32_t count = container.nGetCount();
    if (!isOpenable(count)) {
        return;
    }
    const uint32_t kind = container.uiGetDataKind();
    // Both arrays have the container's full capacity, and isOpenable has kept count below it, so
    // the loops over count stay inside them.
    auto rows = std::make_unique<CSelData[]>(CEventContainer::kCapacity);
    auto ids = std::make_unique<int16_t[]>(CEventContainer::kCapacity);
    for (int32_t i = 0; i < count; ++i) {
        ids[i] = container.shGetId(i);
        rows[i] = CSelData(pRecord(kind, ids[i]), 1, 0);
        if (kind == kForceKind) {
            SParamForce::CreateForceHisakuData(0);
        }
    }
    // The skip view exists only while a script plays, so it may be null. The shown flag implies a
    // view, which lets the later SetVisible do without a null test, and a view that was already
    // hidden stays hidden.
    CEvSkipView* skip = Event()->pGetSkipView();
    const bool shown = skip != nullptr && skip->isVisible() != 0;
    if (shown) {
        skip->SetVisible(0);
    }
    // Kind 78 and kinds without rows get caption 66, the other kinds with rows get 56: a city list
    // (28) has 56.
    const auto caption = static_cast<E_DLGCAPTION>(kind == kPersonKind || !hasRows(kind) ? kCaptionPerson : kCaptionOther);
    // The returned row is not used: in multi mode several rows can be chosen, and the marks in
    // rows tell which.
    nOpenList(SEventList{static_cast<EDataKind>(kind), rows.get(), count, first, second, LBMODE_MULTI,
                           pTabsOfKind(kind), caption});
    if (shown) {
        skip->SetVisible(1);
    }
    // The container can be emptied only because its ids were copied into the ids array above.
    container.Reset();
    for (int32_t i = 0; i < count; ++i) {
        if (rows[i].isSelected()) {
            // Row i belongs to ids[i], so the two arrays must keep the same order. For a kind
            // without rows a chosen row pushes 0 instead of its id.
            container.Push(hasRows(kind) ? ids[i] : 0);
        }
    }
    if (container.nGetCount() == 0) {
        container.SetSelect(-1);
    }
}

}  // namespace event_list_select
