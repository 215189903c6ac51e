// The face editor: the candidate table of 19 categories, the 18-portrait page with the wearers'
// names, the category and page keys, and the historical officers' face dialog.
#include "edit/creation/face_edit_view.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/framework/input_script.h"
#include "ui/framework/kao_face_table.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_button.h"

namespace face_edit_view {

using V = CFaceEditView;

// Shows the faces an officer may be given as pages of 18 portrait buttons and writes the chosen
// one into his record. Create builds the widgets and fills m_Grid with the candidate faces;
// RefreshData, called after it, selects the officer's own face, finds its page and draws it. From
// then on focus events move m_nSelectedFace, and a push or a decide key runs ChooseFocused, which
// stores the face and sets m_nDone. The dialog sees that on a push event, copies the face into the
// edit record and enters its decide button.
constexpr int32_t kFrameGroup = 44;
constexpr int32_t kFrameFirst = 537;
constexpr int32_t kFrameLast = 545;
// These groups stay loaded from Create until Destroy, while kCellGroups are needed only as long as
// Create is making the cells.
constexpr int32_t kFaceGroups[2] = {95, 282};
constexpr int32_t kCellGroups[2] = {65, 52};
constexpr int32_t kCellFirst = 583;
constexpr int32_t kCellLast = 591;
constexpr CNPOINT kButtonSize{96, 120};
// A column is 108 wide for a frame of 96 + 8 = 104, which leaves 4 between frames. A row is 170
// high: the label ends 120 + 6 + 24 = 150 below the button's top, so 20 remain before the next
// row.
constexpr int32_t kPitchX = 108;
constexpr int32_t kPitchY = 170;
constexpr int32_t kGridX = 14;
constexpr int32_t kGridY = 24;
constexpr int32_t kLabelHeight = 24;
constexpr CREGION kGuides[V::kGuideNum] = {{14, 370, 480, 36}, {506, 370, 480, 36}};
// Key glyphs of L2/R2 and L1/R1.
constexpr const char* kCategoryKeys = "\x87\x60\x87\x63";
constexpr const char* kPageKeys = "\x87\x5f\x87\x62";
constexpr auto kLabelColour = static_cast<EFontColor>(0);

// Gives null both for a number without an officer and for an officer whose data is not valid, so
// callers need a single test.
CPerson* pcValid(int32_t n)
{
    CPerson* p = edit_view_parts::pcPersonOf(n);
    return p != nullptr && p->IsDataValid() ? p : nullptr;
}

// Scenario faces stand for officers 0..749 and 800..899; the others wear their current face.
int32_t nWornFace(int32_t n, const CPerson& p)
{
    // MakeCandidate takes scenario faces for the same two ranges. The two must stay in step, or a
    // listed portrait would no longer match the officer it was listed for and would lose his name.
    // Officer 750, for example, falls outside and is compared by his current face.
    const bool scenario = (n >= 0 && n < 750) || (n >= 800 && n < 900);
    return scenario ? g_PersonEditManager.GetScenarioFaceID(static_cast<uint32_t>(n)) : p.nGetFace();
}

}  // namespace face_edit_view

// The grid is cleared here and not in MakeCandidate, which only adds to it.
CFaceEditView::CFaceEditView(CPerson* person) : m_pcPerson(person) { m_Grid.Clear(); }

// Safe to run after an explicit Destroy, since the null allocator makes the second call return at
// once.
CFaceEditView::~CFaceEditView() { CFaceEditView::Destroy(); }

// Without an officer this is face 0, which ChooseFocused would accept as a choice; SetData then
// still writes nothing.
int32_t CFaceEditView::nOwnFace() const { return m_pcPerson != nullptr ? m_pcPerson->nGetFace() : 0; }

void CFaceEditView::Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                           ovra::IMemoryAllocator* allocator)
{
    using namespace face_edit_view;
    // The stored allocator also marks the view as created: Destroy does nothing while it is null.
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, area, parent, m_pAllocator);
    for (int32_t group : kFaceGroups) {
        LoadDialogParts(group, 1);
    }
    m_pcBase = edit_view_parts::pcCreateFrameBase(*this, kFrameGroup, kFrameFirst, kFrameLast, area, m_pAllocator);
    for (int32_t group : kCellGroups) {
        LoadDialogParts(group, 1);
    }
    for (int32_t k = 0; k < kButtonNum; ++k) {
        // Cells run left to right, then down. Button 17 is column 8, row 1, so x = 14 + 8 * 108 =
        // 878 and y = 24 + 170 = 194.
        const int32_t x = kGridX + (k % kColumns) * kPitchX;
        const int32_t y = kGridY + (k / kColumns) * kPitchY;
        // The frame reaches 4 beyond the button on each side and has the lower priority value, +1
        // against +2 for the button and label.
        m_apcFrame[k] = newgame_parts::pMakePartSprite(this, m_pAllocator, CREGION(x - 4, y - 4, kButtonSize.x + 8,
                                                                                      kButtonSize.y + 8),
                                                       uiGetPriority() + 1, kCellFirst, kCellLast);
        m_apcLabel[k] = newgame_parts::pMakeText(this, m_pAllocator,
                                                 CREGION(x - 4, y + kButtonSize.y + 6, kButtonSize.x + 8, kLabelHeight),
                                                 uiGetPriority() + 2);
        auto* button = pNewWidgetObject<CQuorButton>(m_pAllocator);
        if (button == nullptr) {
            // The frame and label of this cell remain, but its button and state surfaces stay
            // null, which is why later code tests m_apcButton[k] before use.
            continue;
        }
        button->Create(uiGetId() + kButtonIdOffset + static_cast<uint32_t>(k), uiGetPriority() + 2,
                       CREGION(x, y, kButtonSize.x, kButtonSize.y), this, m_pAllocator);
        AddView(button);
        newgame_parts::MakeStateSurfaces(m_apcState[k], kButtonSize, m_pAllocator);
        m_apcButton[k] = button;
    }
    // The cell groups are let go in reverse order of loading, once the last frame sprite has been
    // made from them.
    for (int32_t i = static_cast<int32_t>(std::size(kCellGroups)) - 1; i >= 0; --i) {
        LoadDialogParts(kCellGroups[i], 0);
    }
    // Needs a second pass, because a button's neighbours to the right and below do not exist yet
    // while the first loop runs.
    for (int32_t k = 0; k < kButtonNum; ++k) {
        const int32_t c = k % kColumns;
        const int32_t r = k / kColumns;
        auto at = [this](int32_t column, int32_t row) {
            // Adding the size before the remainder keeps an index of -1 from going negative, so
            // the pad wraps around the page: left of column 0 gives (-1 + 9) % 9 = 8, and up from
            // row 0 gives (-1 + 2) % 2 = 1.
            return m_apcButton[((row + 2) % 2) * kColumns + (column + kColumns) % kColumns];
        };
        if (m_apcButton[k] != nullptr) {
            AddPadInfo(m_apcButton[k], at(c, r - 1), at(c, r + 1), at(c - 1, r), at(c + 1, r), 1, 1, 1, 1, 0);
        }
    }
    edit_view_parts::MakeKeyGuides(*this, m_apcGuide, kGuides, kGuideNum, uiGetPriority() + 3, m_pAllocator);
    MakeCandidate();
}

void CFaceEditView::Destroy()
{
    using namespace face_edit_view;
    // Covers a view that was never created as well as one already destroyed.
    if (m_pAllocator == nullptr) {
        return;
    }
    edit_view_parts::DropSprites(m_apcGuide, m_pAllocator);
    edit_view_parts::DropViews(m_apcButton, m_pAllocator);
    for (auto& states : m_apcState) {
        newgame_parts::DropStateSurfaces(states);
    }
    edit_view_parts::DropSprites(m_apcLabel, m_pAllocator);
    edit_view_parts::DropSprites(m_apcFrame, m_pAllocator);
    edit_view_parts::DropFrameBase(*this, m_pcBase);
    // Answers the loads at the start of Create in reverse order, after the widgets and the frame
    // base have been dropped.
    for (int32_t i = static_cast<int32_t>(std::size(face_edit_view::kFaceGroups)) - 1; i >= 0; --i) {
        LoadDialogParts(face_edit_view::kFaceGroups[i], 0);
    }
    CView::Destroy();
    m_pAllocator = nullptr;
}

// Places one face at the cursor that category and slot form, and moves the cursor on only when the
// face was accepted. A refused face therefore leaves no gap, and slot 179 is followed by slot 0 of
// the next category. Once category reaches 19 the table is full and further faces are ignored.
void CFaceEditView::Take(int32_t face, int32_t& category, int32_t& slot)
{
    if (category >= kCategoryNum || !PERSON_EDIT_UTIL::bIsSelectableFace(static_cast<uint32_t>(face), GetQuorFrameBuffer(),
                                                                         m_pcPerson)) {
        return;
    }
    m_Grid.Put(category, slot, face);
    if (++slot >= kSlotNum) {
        slot = 0;
        ++category;
    }
}

void CFaceEditView::MakeCandidate()
{
    using face_edit_view::pcValid;
    struct SRun {
        int32_t nFirst;
        int32_t nLast;
    };
    // Fills from slot 0 of the start category with the faces of the given runs, both ends
    // included, spilling into the next category after 180.
    auto faces = [this](int32_t start, std::initializer_list<kao_face::SFaceRun> runs) {
        int32_t category = start;
        int32_t slot = 0;
        for (const kao_face::SFaceRun& run : runs) {
            for (uint32_t f = run.uiFirst; f <= run.uiLast; ++f) {
                Take(static_cast<int32_t>(f), category, slot);
            }
        }
        return std::pair<int32_t, int32_t>(category, slot);
    };
    // Four categories, 0 to 3, lie ahead of the officers' block, which makes room for 4 * 180 =
    // 720 new-officer faces.
    faces(0, {kao_face::kNewOfficerFaces[0], kao_face::kNewOfficerFaces[1]});
    {
        // The three loops below share one cursor, so their faces follow each other without a
        // break. At most 750 + 100 + 7 + 100 = 957 faces arrive, which ends in category 9 (5 * 180
        // = 900, then 57 more), well before category 15.
        int32_t category = 4;
        int32_t slot = 0;
        for (const SRun run : {SRun{0, 749}, SRun{800, 899}}) {
            for (int32_t n = run.nFirst; n <= run.nLast; ++n) {
                if (pcValid(n) != nullptr) {
                    Take(g_PersonEditManager.GetScenarioFaceID(static_cast<uint32_t>(n)), category, slot);
                }
            }
        }
        for (int32_t n = 1300; n <= 1306; ++n) {
            if (const CPerson* p = pcValid(n)) {
                Take(p->nGetFace(), category, slot);
            }
        }
        for (int32_t f = 1000; f <= 1099; ++f) {
            Take(f, category, slot);
        }
    }
    {
        // Up to 150 officers' current faces, which fit in the 180 slots of this one category.
        int32_t category = 15;
        int32_t slot = 0;
        for (int32_t n = 1150; n <= 1299; ++n) {
            if (const CPerson* p = pcValid(n)) {
                Take(p->nGetFace(), category, slot);
            }
        }
    }
    // The runs hold 100 + 50 = 150 faces, so they stay within category 16 and leave 17 without an
    // entry.
    faces(16, {{1100, 1199}, {1550, 1599}});
    faces(18, {{1700, 1799}});
}

void CFaceEditView::UpdateUIInfo() { m_Grid.Find(m_nSelectedFace); }

void CFaceEditView::RefreshData()
{
    // The order matters: UpdateUIInfo looks up the selected face to set the grid's category and
    // page, and UpdateUI draws whatever page the grid then stands on.
    m_nSelectedFace = nOwnFace();
    UpdateUIInfo();
    UpdateUI();
}

void CFaceEditView::UpdateUI()
{
    using namespace face_edit_view;
    if (m_pcPerson == nullptr) {
        return;
    }
    // The held mark follows the face stored in the officer, not m_nSelectedFace, so it does not
    // move with the focus.
    const int32_t own = m_pcPerson->nGetFace();
    for (int32_t k = 0; k < kButtonNum; ++k) {
        const int32_t face = nFaceAt(k);
        if (CQuorButton* button = m_apcButton[k]) {
            LayoutHelper::CreatePersonButtonSurface(face, static_cast<enDiffSize>(1),
                                                    CREGION(0, 0, kButtonSize.x, kButtonSize.y),
                                                    CREGION(0, 0, kButtonSize.x, kButtonSize.y), m_apcState[k],
                                                    m_pAllocator);
            button->SetImageSurface(m_apcState[k], nullptr);
            button->SetHeld(face == own);
            button->DrawButton(face == own ? 1 : 0);
        }
        // An empty text is also the sign that no wearer has been found yet, both for the inner
        // loop and for the break after it.
        m_aszLabel[k][0] = 0;
        if (face >= 0) {
            // The lowest-numbered officer with this face and a non-empty name gives the label,
            // even when others share the face. Numbers 900 to 999 are not searched.
            for (const auto [first, last] : {std::pair{0, 899}, std::pair{1000, 1409}}) {
                for (int32_t n = first; n <= last && m_aszLabel[k][0] == 0; ++n) {
                    const CPerson* p = pcValid(n);
                    if (p != nullptr && nWornFace(n, *p) == face) {
                        std::snprintf(m_aszLabel[k], sizeof(m_aszLabel[k]), "%s", p->strGetFullName());
                    }
                }
                if (m_aszLabel[k][0] != 0) {
                    break;
                }
            }
        }
        if (m_apcLabel[k] != nullptr) {
            newgame_parts::DrawText(m_apcLabel[k], m_aszLabel[k], TEXT_LOCATE_CENTER, kLabelColour);
        }
    }
    std::snprintf(m_aszGuide[0], sizeof(m_aszGuide[0]), "%s %s", kCategoryKeys, str::strGetFaceCategory(m_Grid.nCategory()));
    // The grid counts pages from 0, the guide from 1.
    std::snprintf(m_aszGuide[1], sizeof(m_aszGuide[1]), "%s %d/%d", kPageKeys, static_cast<int>(m_Grid.nPage() + 1),
                  static_cast<int>(GetCurrentGroupNum()));
    for (int32_t i = 0; i < kGuideNum; ++i) {
        if (m_apcGuide[i] != nullptr) {
            m_apcGuide[i]->SetText(m_aszGuide[i], 0, nullptr, 0, 0);
        }
    }
}

CView* CFaceEditView::pGetDefaultFocusView() const
{
    if (m_pcPerson != nullptr) {
        for (int32_t k = 0; k < kButtonNum; ++k) {
            // Looks at the current page only, so RefreshData must have turned to the officer's
            // page first.
            if (nFaceAt(k) == m_pcPerson->nGetFace() && m_apcButton[k] != nullptr) {
                return m_apcButton[k];
            }
        }
    }
    // May itself be null when the first button could not be made; the dialog tests for that.
    return m_apcButton[0];
}

void CFaceEditView::SetData()
{
    if (m_pcPerson == nullptr) {
        return;
    }
    // An empty cell's -1 is raised to 0 before the clamp to kFaceMax, so 2500, for instance, would
    // be stored as 1999.
    m_pcPerson->pGetRecord()->SetMinMax<SPersonSaveData::kFace, 0, kFaceMax>(FuncMax(m_nSelectedFace, 0));
}

void CFaceEditView::ChooseFocused()
{
    // A negative face means an empty cell: the push or key has no effect and the view stays open.
    // Face 0 is a valid choice. The record is written before m_nDone is set, because the dialog
    // reads the face back from the officer once isDone holds.
    if (m_nSelectedFace >= 0) {
        SetData();
        m_nDone = 1;
    }
}

void CFaceEditView::EventHandle(SEventRecord& record)
{
    // The subtraction is unsigned, so an id below the view's own wraps to a large value and
    // normally falls outside the button range.
    const uint32_t offset = record.uiId - uiGetId();
    const bool button = offset >= kButtonIdOffset && offset < kButtonIdOffset + kButtonNum;
    if (!button) {
        return;
    }
    const int32_t k = static_cast<int32_t>(offset - kButtonIdOffset);
    if (record.nType == SEventRecord::kTypeFocus) {
        m_nSelectedFace = nFaceAt(k);
    } else if (record.nType == SEventRecord::kTypeKillFocus) {
        // With no cell focused the selection falls back to the officer's own face, so a decide key
        // then keeps what he has. When focus passes between two cells, the loss has to arrive
        // before the gain for the new cell to stay selected.
        m_nSelectedFace = nOwnFace();
    } else if (record.nType == SEventRecord::kTypePush) {
        // Reads the cell again, so a push does not depend on an earlier focus event.
        m_nSelectedFace = nFaceAt(k);
        ChooseFocused();
    }
}

int32_t CFaceEditView::on_rr_up(EVENT_DATA* /*event*/)
{
    ChooseFocused();
    // Reports the key as handled even when an empty cell made it do nothing.
    return 1;
}

int32_t CFaceEditView::on_ru_up(EVENT_DATA* event) { return on_rr_up(event); }

void CFaceEditView::SetVisible(int32_t visible)
{
    // Frames, labels and guides are switched here one array at a time; the buttons were attached
    // with AddView and are left to the base call.
    edit_view_parts::ShowAll(m_apcFrame, visible);
    edit_view_parts::ShowAll(m_apcLabel, visible);
    edit_view_parts::ShowAll(m_apcGuide, visible);
    CView::SetVisible(visible);
}

bool CFaceEditView::bAddToManager()
{
    edit_view_parts::AddSpritesToManager(m_apcFrame);
    edit_view_parts::AddSpritesToManager(m_apcLabel);
    edit_view_parts::AddSpritesToManager(m_apcGuide);
    edit_view_parts::AddChildViews(*this, m_apcButton);
    // The result is the base view's alone; the sprites and buttons registered before it do not
    // affect it.
    return CView::bAddToManager();
}

// ======== the historical officers' face dialog ========

void CFaceEditDlg::Open()
{
    // The view has to exist before the base dialog opens, and its faces are drawn only afterwards
    // by RefreshData.
    CreateBase();
    CreateButton();
    CreateView(kViewIdOffset, CFaceEditView::kWidth, CFaceEditView::kHeight);
    CStartupBaseDialog::Open();
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 16);
    if (m_pcView != nullptr) {
        m_pcView->RefreshData();
    }
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
    if (m_pcView != nullptr && m_pcView->pGetDefaultFocusView() != nullptr) {
        // Comes after RefreshData, since the default button is searched on the page that call has
        // found.
        g_WindowSystem.SetFocusView(m_pcView->pGetDefaultFocusView(), 0);
    }
    UpdateFocus(1);
    // Opened: its faces drawn and the current one focused.
    input_script::ReachPoint(input_script::kPointEditors);
}

void CFaceEditDlg::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypeDeactivate) {
        // Returns without passing the event to the base dialog.
        return;
    }
    // isDone tells a push that chose a face from any other push, such as one on an empty cell.
    if (record.nType == SEventRecord::kTypePush && m_pcView != nullptr && m_pcView->isDone() && m_pcRecord != nullptr) {
        const int32_t n = static_cast<int32_t>(m_pcRecord->eGetNumber());
        if (CEditPerson* edit = n >= 0 ? g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(n)) : nullptr) {
            // The face comes from the officer's record, where SetData has already clamped it.
            // Without an edit record for his number, neither the copy nor the decide takes place.
            edit->pGetRecord()->SetMinMax<SEditPersonSaveData::kFace, 0, CFaceEditView::kFaceMax>(m_pcRecord->nGetFace());
            EnterDecideButton();
        }
    }
    CStartupBaseDialog::EventHandle(record);
}

