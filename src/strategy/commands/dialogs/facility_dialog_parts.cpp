// The parts the command dialogs share: the candidates' image list, the officer list, button parts and
// pictures, the background and the rows' kept texts.
#include "strategy/commands/dialogs/facility_dialog_parts.h"

#include <cstdio>

#include "gamedata/data_kind.h"
#include "gamedata/person.h"
#include "rules/realm_lookup.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace facility_dialog_parts {

namespace {

constexpr int32_t kButtonGroup = 82;
constexpr int32_t kFirstPartGroup = 10;
constexpr int32_t kLastPartGroup = 21;
constexpr int32_t kOpenSE = 1;
constexpr int32_t kBalloonSE = 2;
constexpr uint32_t kDetailedOfficers = 78;
constexpr int32_t kLineGroup = 50;
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;

}  // namespace

CImageListCtrl* pNewCandidateList(uint32_t priority, const LayoutHelper::SLayout& layout, int32_t count, uint32_t capacity,
                                  CSelData* rows, CView* parent, ovra::IMemoryAllocator* allocator, CListCtrl& control) {
    if (allocator == nullptr || parent == nullptr) {
        return nullptr;
    }
    CImageListCtrl* list = pNewWidgetObject<CPersonImageListCtrl>(
        allocator, priority, CREGION(layout.x, layout.y, layout.width, layout.height),
        static_cast<uint32_t>(count > 0 ? count : 0), capacity, rows, 1U, nullptr, nullptr, 9,
        CImageListPersonBtn::MARKER_WORKPLACE, parent, allocator, 0U);
    if (list != nullptr) {
        list->SetBalloonType(0);
        list->SetBalloonPos(1);
        list->SetBtnBalloonVisible(0);
        control.SetImageList(list);
    }
    return list;
}

CImageListCtrl* pNewOfficerImageList(uint32_t priority, const CREGION& region, int32_t count, uint32_t capacity,
                                     CSelData* rows, int32_t balloonType, CView* parent,
                                     ovra::IMemoryAllocator* allocator, CListCtrl& control) {
    if (allocator == nullptr || parent == nullptr || count <= 0) {
        return nullptr;
    }
    CImageListCtrl* list = pNewWidgetObject<CPersonImageListCtrl>(
        allocator, priority, region, static_cast<uint32_t>(count), capacity, rows, static_cast<uint32_t>(count), nullptr,
        nullptr, 9, CImageListPersonBtn::MARKER_WORKPLACE, parent, allocator, 0U);
    if (list != nullptr) {
        list->SetBalloonType(balloonType);
        list->SetBalloonPos(1);
        list->SetBtnBalloonVisible(0);
        control.SetImageList(list);
    }
    return list;
}

int32_t nFillOfficerRows(const EPerson* officers, int32_t count, CSelData* rows) {
    int32_t filled = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (CPerson* person = realm_lookup::pcValidPerson(officers[i]); person != nullptr) {
            rows[filled++] = CSelData(person, 1, 0);
        }
    }
    return filled;
}

int32_t nChosenOfficers(const CSelData* rows, int32_t count, EPerson* chosen) {
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = static_cast<const CPerson*>(rows[i].pGetData());
        if (rows[i].isSelected() && person != nullptr) {
            chosen[n++] = person->eGetNumber();
        }
    }
    return n;
}

void DropCandidateList(CImageListCtrl*& list, CListCtrl& control, ovra::IMemoryAllocator* allocator) {
    if (list == nullptr) {
        return;
    }
    if (CView* focus = g_WindowSystem.pGetFocusView();
        focus == list || (focus != nullptr && focus->pcGetParentView() == list)) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    control.SetImageList(nullptr);
    DropDialogChild(list, allocator);
}

EPerson eFirstSelected(const CSelData* rows, const EPerson* persons, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (rows[i].isSelected()) {
            return persons[i];
        }
    }
    return kNoPerson;
}

void ToggleBalloons(CImageListCtrl* list, int32_t& shown) {
    if (list == nullptr) {
        return;
    }
    PlayDialogSE(kBalloonSE);
    shown = shown != 0 ? 0 : 1;
    list->SetBtnBalloonVisible(shown);
}

void OpenOfficerList(CListCtrl& control, CSelData* rows, int32_t count, CView* parent, uint32_t priority,
                     ovra::IMemoryAllocator* allocator, bool many) {
    if (count <= 0) {
        return;
    }
    PlayDialogSE(kOpenSE);
    control.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kDetailedOfficers), rows, static_cast<uint32_t>(count),
                  many ? 0 : 1, many ? count : 1, many ? LBMODE_MULTI : LBMODE_SINGLE_DECIDE, parent, nullptr, priority,
                  static_cast<ECancel>(2), allocator, nullptr, 0, 0, nullptr, 0);
}

bool isListFocused(const CImageListCtrl* list) {
    const CView* focus = g_WindowSystem.pGetFocusView();
    return list != nullptr && focus != nullptr && (focus == list || focus->pcGetParentView() == list);
}

void SwitchAllRows(CSelData* rows, int32_t count, int32_t chosen) {
    const bool all = count > 0 && chosen == count;
    for (int32_t i = 0; i < count; ++i) {
        rows[i].SetSelected(!all);
    }
}

void LoadButtonParts(int32_t load) {
    LoadDialogParts(kButtonGroup, load);
    for (int32_t group = kFirstPartGroup; group <= kLastPartGroup; ++group) {
        LoadDialogParts(group, load);
    }
}

void HoldButtonParts(int32_t& loaded, int32_t load) {
    if ((loaded != 0) != (load != 0)) {
        LoadButtonParts(load);
        loaded = load != 0 ? 1 : 0;
    }
}

void DrawBackground(CQuorSurface* background, const CREGION& base, int32_t dividerY, const SBackgroundText* texts,
                    int32_t count, ovra::IMemoryAllocator* allocator) {
    if (background == nullptr) {
        return;
    }
    LoadDialogParts(kLineGroup, 1);
    LayoutHelper::bCreateFromParts(DialogPart(kLineFirst), DialogPart(kLineLast), background,
                                   CREGION(base.x - 42, base.y + dividerY, 1108, 10), 1, allocator,
                                   static_cast<DRAW_TYPE>(2), 0);
    LoadDialogParts(kLineGroup, 0);
    CTextArea area(background);
    area.SetFontType(FONT_TYPE_20);
    area.SetTextColor(CTextArea::kDefaultTextColour, CTextArea::kDefaultEdgeColour);
    for (int32_t i = 0; i < count; ++i) {
        LayoutHelper::DrawTextAsFormat(area, TEXT_LOCATE_LEFT, base.x + texts[i].x, base.y + texts[i].y,
                                       texts[i].pszText);
    }
}

void SetThreePartImages(CQuorStrNarButton& button, int32_t part) {
    // Normal, pushed, off, focused, pushed with focus, off with focus.
    button.SetImageID(DialogPart(part), DialogPart(part + 3), DialogPart(part + 9), DialogPart(part + 6),
                      DialogPart(part + 3), DialogPart(part + 9), 3);
}

CGroupButton* pNewTabGroup(uint32_t priority, const CREGION& area, uint32_t firstId, const int32_t* parts,
                           const char* const* labels, CQuorStrNarButton** tabs, CView* view,
                           ovra::IMemoryAllocator* allocator) {
    CGroupButton* group = allocator != nullptr && view != nullptr ? pNewWidgetObject<CGroupButton>(allocator) : nullptr;
    if (group == nullptr) {
        return nullptr;
    }
    group->Create(priority, area, 2, GBMODE_RADIO, view, allocator);
    view->AddView(group);
    for (int32_t i = 0; i < 2; ++i) {
        CQuorStrNarButton* tab = pNewWidgetObject<CQuorStrNarButton>(allocator);
        if (tab == nullptr) {
            continue;
        }
        tab->Create(firstId + static_cast<uint32_t>(i), priority,
                    CREGION(i * area.width / 2, 0, area.width / 2, area.height), group, allocator);
        SetThreePartImages(*tab, parts[i]);
        tab->SetString(labels[i], nullptr, TEXT_LOCATE_CENTER);
        if (!group->AddButton(tab)) {
            tab->Destroy();
            DeleteWidgetObject(tab, allocator);
            continue;
        }
        tabs[i] = tab;
    }
    return group;
}

void DropTabGroup(CGroupButton*& group, CQuorStrNarButton** tabs, ovra::IMemoryAllocator* allocator) {
    for (int32_t i = 0; i < 2; ++i) {
        CQuorStrNarButton*& tab = tabs[i];
        if (tab == nullptr) {
            continue;
        }
        if (g_WindowSystem.pGetFocusView() == tab) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        if (group != nullptr) {
            group->DelButton(tab);
        }
        tab->Destroy();
        DeleteWidgetObject(tab, allocator);
    }
    DropDialogChild(group, allocator);
}

void KeepRowText(CParamView2* row, char* buffer, uint32_t size, const char* text, bool left) {
    if (buffer == nullptr || size == 0) {
        return;
    }
    std::snprintf(buffer, size, "%s", text != nullptr ? text : "");
    if (row != nullptr && left) {
        row->set_left(buffer);
    } else if (row != nullptr) {
        row->set_right(buffer);
    }
}

}  // namespace facility_dialog_parts
