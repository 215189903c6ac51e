// The formation dialogs' officer and strategist views: their buttons, faces and workplace icons, what
// each shows of its unit or strategist, the pushes they hand to the dialog and the balloon beside them.
#include "strategy/commands/dialogs/shutsujin_person_view.h"

#include <cstdio>

#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_beside.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/pane_parts.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace shutsujin_person_view_cpp {

// The face button, and the soldier and troop-arm buttons under it, in the view.
constexpr int32_t kWidth = 110;
// Rows down the view: the face takes 0 to 132, the soldier button 135 to 171 and the troop-arm
// button 176 to 212. A change of one height moves nothing else, so the two Y values have to be
// changed with it.
constexpr int32_t kFaceHeight = 132;
constexpr int32_t kSoldierY = 135;
constexpr int32_t kHeikaY = 176;
constexpr int32_t kButtonHeight = 36;
constexpr int32_t kButtonPart = 315;
// The face inside the face button, and the workplace icon on it: UI part 1473 + the building design's
// kind, of group 95.
constexpr CREGION kFaceInButton{7, 5, 96, 122};
// Measured from the button's corner, not from the face's. The face starts at x 7 and is 96 wide,
// so 55 puts the icon's left edge on the middle of the face, and both share the top edge at y 5.
constexpr CNPOINT kWorkplaceAt{55, 5};
constexpr int32_t kWorkplacePart = 1473;
constexpr int32_t kWorkplaceGroup = 95;
// The strategist's view: its placeholders' group, and over the foot of his face the frame (the plate
// parts of group 52), its caption and the plan label (a marker plate of group 35) over the caption.
constexpr int32_t kStrategistGroup = 282;
// This region and the two below count from the view's corner, one pixel up and left of the
// position given to Create. For a position of (100, 50) the corner is (99, 49) and the frame lands
// at (100, 145), flush with the left edge of the face button.
constexpr CREGION kFrame{1, 96, 108, 30};
constexpr int32_t kFrameFirst = 583;
constexpr int32_t kFrameLast = 591;
constexpr int32_t kFrameGroup = 52;
constexpr CREGION kCaption{36, 100, 40, 20};
// Spans x 16 to 96 and y 97 to 123, so it contains the whole caption (36 to 76, 100 to 120) and
// stays inside the frame.
constexpr CREGION kPlanLabel{16, 97, 80, 26};
constexpr int32_t kPlanGroup = 35;
constexpr int32_t kLabelColour = 20;
constexpr char kNoPlan[] = "-";
constexpr uint32_t kMsgNoStrategist = 10694;
constexpr int32_t kBalloonOfficer = 2;
constexpr int32_t kBalloonStrategist = 28;
constexpr char kLabelSangun[] = "\x8e\x51\x8c\x52";  // 参軍
// The face above its button's cursor frame (the frame's border stays visible around it), the
// workplace icon above the face and the strategist's plate above both.
constexpr uint32_t kFaceAbove = CQuorButton::kFocusPriorityOffset + 1;
// The icon takes kFaceAbove + 1, so the frame starts at + 2; the caption follows at + 3 and the
// plan label at + 4. A new layer between face and frame would need these shifted.
constexpr uint32_t kPlateAbove = kFaceAbove + 2;

// A string button at region of parent, "-" until told otherwise: a face button (face) shows the face
// laid over it and the cursor frame around it, the others the three-part button pictures.
CQuorStrNarButton* pcNewButton(uint32_t id, uint32_t priority, const CREGION& region, CView* parent,
                               ovra::IMemoryAllocator* allocator, bool face) {
    // Without an allocator or a parent no button is made and null comes back. The views keep that
    // null and test for it before each use of the button.
    CQuorStrNarButton* button = allocator != nullptr && parent != nullptr
                                    ? pNewWidgetObject<CQuorStrNarButton>(allocator)
                                    : nullptr;
    if (button == nullptr) {
        return nullptr;
    }
    if (face) {
        button->SetCursorButtonFlag(1, nullptr);
    }
    button->Create(id, priority, region, parent, allocator);
    if (!face) {
        facility_dialog_parts::SetThreePartImages(*button, kButtonPart);
    }
    button->SetFontType(FONT_TYPE_24);
    button->SetString("-", nullptr, TEXT_LOCATE_CENTER);
    // The button becomes a child of the dialog's field, not of the officer or strategist view.
    // That is why the views pass visibility on to their buttons by hand and drop them in their own
    // Destroy.
    parent->AddView(button);
    return button;
}

// The balloon of person (kind) beside the button, or hidden.
void ShowBalloon(const CQuorStrNarButton* button, EPerson person, int32_t kind, int32_t show) {
    // Officers and strategist draw on the one balloon the manager hands out, so showing it for one
    // person replaces what it held for another.
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    if (balloon == nullptr) {
        return;
    }
    // A missing person hides the balloon even when show is 1, which clears away the figures of
    // whoever was in it before.
    if (show == 0 || button == nullptr || person == kNoPerson) {
        balloon->Hide();
        return;
    }
    if (kind == kBalloonStrategist) {
        balloon->SetData_StrategistShutsujin(person);
    } else {
        balloon->SetData_PersonShutsujin(person);
    }
    // The region beside which the balloon stands has the button's absolute corner but the size
    // from its area; the last argument is the area's own x, not the absolute one.
    const CNPOINT corner = button->ptGetAreaPosAbs();
    balloon_beside::Show(*balloon, CREGION(corner.x, corner.y, button->rcGetArea().width, button->rcGetArea().height),
                         button->rcGetArea().x);
}

// Asks the parent field, not the view itself; a view without a parent counts as shown.
int32_t nFieldShown(const CView& view) {
    const CView* parent = view.pcGetParentView();
    return parent == nullptr || parent->isVisible() ? 1 : 0;
}

}  // namespace shutsujin_person_view_cpp

using namespace shutsujin_person_view_cpp;

// ======== the face ========

void CFormationFace::Create(const CNPOINT& at, uint32_t priority, CView* parent, ovra::IMemoryAllocator* allocator) {
    // Position, priority and parent are kept because the workplace icon is not made here: Show
    // makes it later, whenever the officer's building kind changes.
    m_At = at;
    m_uiPriority = priority;
    m_pcParent = parent;
    // The flag pairs each load of the icon group with one unload, so a repeated Create does not
    // load it a second time.
    if (!m_bGroupLoaded) {
        LoadDialogParts(kWorkplaceGroup, 1);
        m_bGroupLoaded = true;
    }
    m_pcFace = pane_parts::pcOwnSprite(allocator, parent,
                                       CREGION(at.x + kFaceInButton.x, at.y + kFaceInButton.y, kFaceInButton.width,
                                               kFaceInButton.height),
                                       priority);
    m_nFace = kNoFace;
    m_nWork = -1;
    // Hidden until Show has drawn a face into it.
    if (m_pcFace != nullptr) {
        m_pcFace->SetVisible(0);
    }
}

// The sprites go before their part group is unloaded, since the icon takes its picture from that
// group. Resetting both numbers makes the first Show after a new Create draw the face and build
// the icon again.
void CFormationFace::Destroy(ovra::IMemoryAllocator* allocator) {
    DropTerminated(m_pcFace, allocator);
    DropTerminated(m_pcWork, allocator);
    m_nFace = kNoFace;
    m_nWork = -1;
    if (m_bGroupLoaded) {
        LoadDialogParts(kWorkplaceGroup, 0);
        m_bGroupLoaded = false;
    }
}

void CFormationFace::Show(const CPerson* officer, int32_t shown, ovra::IMemoryAllocator* allocator) {
    const int32_t face = officer != nullptr ? officer->nGetFace() : kNoFace;
    if (m_pcFace != nullptr) {
        // Draws only when the number changes. Face 12 followed by 12 is drawn once; 12, then no
        // officer, then 12 is drawn twice, because the empty call leaves kNoFace in m_nFace.
        if (face != kNoFace && face != m_nFace) {
            pane_parts::DrawFace(m_pcFace, face, allocator);
        }
        m_pcFace->SetVisible(face != kNoFace ? shown : 0);
    }
    m_nFace = face;
    const int32_t work = officer != nullptr ? officer->nGetWorkplaceKind() : -1;
    // The icon is replaced rather than redrawn. Going from kind 3 to kind 5 drops the sprite of
    // part 1476 and makes one of part 1478; going to -1 drops it and leaves none.
    if (work != m_nWork) {
        DropTerminated(m_pcWork, allocator);
        m_nWork = work;
        if (work >= 0 && m_pcParent != nullptr) {
            m_pcWork = pane_parts::pcPartSprite(allocator, m_pcParent,
                                                CNPOINT(m_At.x + kWorkplaceAt.x, m_At.y + kWorkplaceAt.y),
                                                m_uiPriority + 1, kWorkplacePart + work, kWorkplaceGroup);
            if (m_pcWork != nullptr) {
                // Show can run long after AddToManager, so a new icon has to register itself here;
                // AddToManager sees to the face only.
                m_pcWork->bAddToManager();
            }
        }
    }
    // Outside the change test, so that an unchanged icon still follows shown.
    if (m_pcWork != nullptr) {
        m_pcWork->SetVisible(shown);
    }
}

// The face needs a number as well as visible, or an empty unit would show a sprite with no current
// picture. The icon needs no such test, as it is made only for a building kind of 0 or more.
void CFormationFace::SetVisible(int32_t visible) {
    if (m_pcFace != nullptr) {
        m_pcFace->SetVisible(visible != 0 && m_nFace != kNoFace ? 1 : 0);
    }
    if (m_pcWork != nullptr) {
        m_pcWork->SetVisible(visible);
    }
}

void CFormationFace::AddToManager() {
    if (m_pcFace != nullptr) {
        m_pcFace->bAddToManager();
    }
}

// ======== the officer view ========

CShutsujinPersonView::~CShutsujinPersonView() { Destroy(); }

bool CShutsujinPersonView::Create(const CNPOINT& pos, uint32_t idBase, uint32_t priority,
                                  ovra::IMemoryAllocator* allocator, CView* parent, CShutsujinCmdDialog& dialog,
                                  int32_t row) {
    m_pcDialog = &dialog;
    m_nRow = row;
    // Points into the dialog's own record, so the dialog must outlive this view's use of it. The
    // row is not checked here and must be a valid index of sUnit.
    m_pUnit = &dialog.rGetRecord().sUnit[row];
    m_pViewAllocator = allocator;
    // Starts one pixel up and left of pos and is 213 high, so its lower edge meets that of the
    // troop-arm button: -1 + 213 = 176 + 36.
    CView::Create(idBase + CShutsujinCmdDialog::kIdOfficer + static_cast<uint32_t>(row), priority,
                  CREGION(pos.x - 1, pos.y - 1, kWidth, kHeikaY + kButtonHeight + 1), parent, allocator);
    const uint32_t offset = static_cast<uint32_t>(row);
    m_pcFace = pcNewButton(idBase + CShutsujinCmdDialog::kIdOfficer + offset, priority,
                           CREGION(pos.x, pos.y, kWidth, kFaceHeight), parent, allocator, true);
    m_pcSoldier = pcNewButton(idBase + CShutsujinCmdDialog::kIdSoldier + offset, priority,
                              CREGION(pos.x, pos.y + kSoldierY, kWidth, kButtonHeight), parent, allocator, false);
    m_pcHeika = pcNewButton(idBase + CShutsujinCmdDialog::kIdHeika + offset, priority,
                            CREGION(pos.x, pos.y + kHeikaY, kWidth, kButtonHeight), parent, allocator, false);
    m_Face.Create(pos, priority + kFaceAbove, parent, allocator);
    // False when any of the three buttons is missing, as with a null allocator. Those that were
    // made stay held until Destroy.
    return m_pcFace != nullptr && m_pcSoldier != nullptr && m_pcHeika != nullptr;
}

void CShutsujinPersonView::Destroy() {
    // Loops over the members' addresses, so that DropDialogChild is given the member itself and
    // not a copy of the pointer.
    for (CQuorStrNarButton** button : {&m_pcFace, &m_pcSoldier, &m_pcHeika}) {
        if (*button != nullptr) {
            DropDialogChild(*button, m_pViewAllocator);
        }
    }
    m_Face.Destroy(m_pViewAllocator);
}

// Compares the pointer only. Changes made inside the same unit record, such as new soldiers or
// another arm, are not noticed and need a call of Update.
void CShutsujinPersonView::SetUnitParam(SShutsujinUnitParam* unit) {
    if (unit != m_pUnit) {
        m_pUnit = unit;
        Update();
    }
}

int32_t CShutsujinPersonView::nShown() const { return nFieldShown(*this); }

void CShutsujinPersonView::Update() {
    const CPerson* officer = m_pUnit != nullptr ? m_pUnit->pcPerson : nullptr;
    // A commander shows his face; an empty unit its dash.
    std::snprintf(m_szOfficer, kTextBytes, "%s", officer != nullptr ? "" : "-");
    if (officer != nullptr) {
        std::snprintf(m_szSoldier, kTextBytes, "%d", m_pUnit->nHeiryoku);
    } else {
        std::snprintf(m_szSoldier, kTextBytes, "-");
    }
    if (m_pcFace != nullptr) {
        m_pcFace->SetString(m_szOfficer, nullptr, TEXT_LOCATE_CENTER);
    }
    if (m_pcSoldier != nullptr) {
        m_pcSoldier->SetString(m_szSoldier, nullptr, TEXT_LOCATE_CENTER);
        // Rows count from 0: with a maximum of 3 units, rows 0 to 2 can be pushed and row 3
        // cannot, even if it holds an officer.
        const bool inRange = m_pcDialog != nullptr && m_nRow < m_pcDialog->nGetMaxUnitNum();
        m_pcSoldier->SetPushable(officer != nullptr && inRange ? 1 : 0);
    }
    UpdateHeika();
    UpdateHaizoku();
}

void CShutsujinPersonView::UpdateHeika() {
    if (m_pcHeika == nullptr) {
        return;
    }
    const CPerson* officer = m_pUnit != nullptr ? m_pUnit->pcPerson : nullptr;
    // An officer implies a unit, so m_pUnit is not tested again. A negative arm and an arm without
    // an element both end as "-".
    const CHeika* heika = officer != nullptr && m_pUnit->eHeika >= 0 ? cGetHeikaElement()->pcGetHeika(m_pUnit->eHeika)
                                                                     : nullptr;
    std::snprintf(m_szHeika, kTextBytes, "%s", heika != nullptr ? heika->strGetName() : "-");
    m_pcHeika->SetString(m_szHeika, nullptr, TEXT_LOCATE_CENTER);
    if (officer == nullptr) {
        m_pcHeika->SetDisableMsg("");
    }
    const bool inRange = m_pcDialog != nullptr && m_nRow < m_pcDialog->nGetMaxUnitNum();
    // With a single arm allowed there is nothing to choose, so the button opens only from two
    // upward. Without a dialog the count is 0 and the button stays shut.
    m_pcHeika->SetPushable(officer != nullptr && inRange && nGetEnableHeikaNum() >= 2 ? 1 : 0);
}

// An empty unit passes null on, which hides the face and drops the workplace icon.
void CShutsujinPersonView::UpdateHaizoku() {
    m_Face.Show(m_pUnit != nullptr ? m_pUnit->pcPerson : nullptr, nShown(), m_pViewAllocator);
}

bool CShutsujinPersonView::IsEnableHeika(EHeika arm) const {
    return m_pcDialog != nullptr && m_pcDialog->IsEnableHeika(m_nRow, arm);
}

int32_t CShutsujinPersonView::nGetEnableHeikaNum() const {
    return m_pcDialog != nullptr ? m_pcDialog->nGetEnableHeikaNum(m_nRow) : 0;
}

int32_t CShutsujinPersonView::nGetNokoriHeiryoku() const {
    return m_pcDialog != nullptr ? m_pcDialog->nGetNokoriHeiryoku() : 0;
}

int32_t CShutsujinPersonView::nGetNokoriHeiki(EHeika arm) const {
    return m_pcDialog != nullptr ? m_pcDialog->nGetNokoriHeiki(arm) : 0;
}

int32_t CShutsujinPersonView::nGetNokoriHeisou(EHeisou arm) const {
    return m_pcDialog != nullptr ? m_pcDialog->nGetNokoriHeisou(arm) : 0;
}

// Only starts the dialog's slider for this row; EventHandle refreshes the views afterwards.
// CallHeikaDialog works the same way.
void CShutsujinPersonView::CallSliderDialog() {
    if (m_pcDialog != nullptr) {
        m_pcDialog->CallSliderDialog(m_nRow);
    }
}

void CShutsujinPersonView::CallHeikaDialog() {
    if (m_pcDialog != nullptr) {
        m_pcDialog->CallHeikaDialog(m_nRow);
    }
}

void CShutsujinPersonView::UpdateBalloonInfo(int32_t show) {
    const CPerson* officer = m_pUnit != nullptr ? m_pUnit->pcPerson : nullptr;
    ShowBalloon(m_pcFace, officer != nullptr ? officer->eGetNumber() : kNoPerson, kBalloonOfficer, show);
}

// The buttons and the face hang on the field, so hiding the view alone would leave them standing.
void CShutsujinPersonView::SetVisible(int32_t visible) {
    for (CQuorStrNarButton* button : {m_pcFace, m_pcSoldier, m_pcHeika}) {
        if (button != nullptr) {
            button->SetVisible(visible);
        }
    }
    m_Face.SetVisible(visible);
    CView::SetVisible(visible);
}

void CShutsujinPersonView::OnKillFocus() {
    UpdateBalloonInfo(0);
    CView::OnKillFocus();
}

bool CShutsujinPersonView::bOwns(uint32_t id) const {
    for (const CQuorStrNarButton* button : {m_pcFace, m_pcSoldier, m_pcHeika}) {
        if (button != nullptr && button->uiGetId() == id) {
            return true;
        }
    }
    return false;
}

void CShutsujinPersonView::EventHandle(SEventRecord& record) {
    // The field's events reach more than one row, so the id decides whether this view answers.
    // Past this test the record belongs to one of the three buttons.
    if (m_bInputEnabled == 0 || m_pcDialog == nullptr || !bOwns(record.uiId)) {
        return;
    }
    if (record.nType == SEventRecord::kTypeFocus) {
        m_pcDialog->SetPadInfoPersonView(this);
        return;
    }
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    if (m_pcFace != nullptr && record.uiId == m_pcFace->uiGetId()) {
        m_pcDialog->EnterPersonButton(m_nRow);
        m_pcDialog->UpdateBalloon();
    } else if (m_pcSoldier != nullptr && record.uiId == m_pcSoldier->uiGetId()) {
        CallSliderDialog();
        m_pcDialog->UpdateAll();
    } else {
        // Neither face nor soldier button, so by the test of bOwns it is the troop-arm button.
        CallHeikaDialog();
        m_pcDialog->UpdateAll();
    }
}

bool CShutsujinPersonView::bAddToManager() {
    m_Face.AddToManager();
    return true;
}

// Removal also frees the buttons and the face, so the view needs a new Create before it can show
// anything again.
bool CShutsujinPersonView::bRemoveFromManager() {
    Destroy();
    return true;
}

// ======== the strategist's view ========

CShutsujinStrategistView::~CShutsujinStrategistView() { Destroy(); }

bool CShutsujinStrategistView::Create(const CNPOINT& pos, uint32_t idBase, uint32_t priority,
                                      ovra::IMemoryAllocator* allocator, CView* parent,
                                      CShutsujinCmdDialog& dialog) {
    m_pcDialog = &dialog;
    m_pViewAllocator = allocator;
    const CNPOINT corner(pos.x - 1, pos.y - 1);
    CView::Create(idBase + CShutsujinCmdDialog::kIdStrategist, priority, CREGION(corner.x, corner.y, kWidth, 130),
                  parent, allocator);
    if (!m_bGroupLoaded) {
        LoadDialogParts(kStrategistGroup, 1);
        m_bGroupLoaded = true;
    }
    // Moves a region from the view's corner to the field's coordinates, in which the sprites are
    // placed.
    const auto at = [&corner](const CREGION& r) { return CREGION(corner.x + r.x, corner.y + r.y, r.width, r.height); };
    if (allocator != nullptr && parent != nullptr) {
        m_pcFrame = pane_parts::pcPlateSprite(allocator, parent, at(kFrame), priority + kPlateAbove, kFrameFirst,
                                              kFrameLast, kFrameGroup);
        const CREGION caption = at(kCaption);
        m_pcCaption = pane_parts::pcTextSprite(allocator, parent, CNPOINT(caption.x, caption.y),
                                               CNPOINT(caption.width, caption.height), priority + kPlateAbove + 1,
                                               kLabelSangun, TEXT_LOCATE_CENTER, kLabelColour);
        // Only allocated here; its Create comes after the face button's, and its priority puts it
        // above the caption.
        m_pcPlan = pNewWidgetObject<CMarkerView>(allocator);
    }
    m_pcFace = pcNewButton(idBase + CShutsujinCmdDialog::kIdStrategist, priority,
                           CREGION(pos.x, pos.y, kWidth - 2, kFaceHeight - 4), parent, allocator, true);
    if (m_pcFace != nullptr) {
        m_pcFace->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoStrategist)));
    }
    m_Face.Create(pos, priority + kFaceAbove, parent, allocator);
    if (m_pcPlan != nullptr) {
        m_pcPlan->Create(0, priority + kPlateAbove + 2, at(kPlanLabel), static_cast<EG1T>(kPlanGroup), parent,
                         allocator);
        m_pcPlan->SetString(kNoPlan);
        m_pcPlan->SetVisible(0);
    }
    // The face button alone decides. Frame, caption and label may be missing, and the methods that
    // show them test for null.
    return m_pcFace != nullptr;
}

// As with the face's icons, everything drawn goes first and the part group last, under a flag that
// allows one unload per load.
void CShutsujinStrategistView::Destroy() {
    if (m_pcFace != nullptr) {
        DropDialogChild(m_pcFace, m_pViewAllocator);
    }
    DropDialogChild(m_pcPlan, m_pViewAllocator);
    DropTerminated(m_pcCaption, m_pViewAllocator);
    DropTerminated(m_pcFrame, m_pViewAllocator);
    m_Face.Destroy(m_pViewAllocator);
    if (m_bGroupLoaded) {
        LoadDialogParts(kStrategistGroup, 0);
        m_bGroupLoaded = false;
    }
}

void CShutsujinStrategistView::SetPushable(int32_t pushable) {
    if (m_pcFace != nullptr) {
        m_pcFace->SetPushable(pushable);
    }
}

int32_t CShutsujinStrategistView::nShown() const { return nFieldShown(*this); }

void CShutsujinStrategistView::Update() {
    // The one place where m_pcStrategist is set. The balloon and ShowPlan read this stored
    // pointer, so they follow a new choice in the dialog only after Update.
    m_pcStrategist = m_pcDialog != nullptr ? realm_lookup::pcValidPerson(m_pcDialog->eGetStrategist()) : nullptr;
    char label[64];
    CShutsujinCmdDialog::MakePlanLabel(m_pcStrategist, label);
    std::snprintf(m_szFace, sizeof(m_szFace), "%s", m_pcStrategist != nullptr ? "" : "-");
    m_Face.Show(m_pcStrategist, nShown(), m_pViewAllocator);
    if (m_pcPlan != nullptr) {
        // The label made above is used only with a strategist; otherwise the text returns to "-"
        // and ShowPlan hides the plate.
        m_pcPlan->SetString(m_pcStrategist != nullptr ? label : kNoPlan);
    }
    ShowPlan(nShown());
    if (m_pcFace != nullptr) {
        m_pcFace->SetString(m_szFace, nullptr, TEXT_LOCATE_CENTER);
    }
}

void CShutsujinStrategistView::ShowPlan(int32_t visible) {
    if (m_pcPlan != nullptr) {
        m_pcPlan->SetVisible(visible != 0 && m_pcStrategist != nullptr ? 1 : 0);
    }
}

void CShutsujinStrategistView::UpdateBalloonInfo(int32_t show) {
    ShowBalloon(m_pcFace, m_pcStrategist != nullptr ? m_pcStrategist->eGetNumber() : kNoPerson, kBalloonStrategist,
                show);
}

void CShutsujinStrategistView::SetVisible(int32_t visible) {
    CView::SetVisible(visible);
    // The strategist may have changed while the view was hidden, so showing it reads him anew.
    // Update goes by the parent's visibility; the calls below then settle each part by visible.
    if (visible != 0) {
        Update();
    }
    if (m_pcFace != nullptr) {
        m_pcFace->SetVisible(visible);
    }
    // Both are cast to their common base because a braced list in a range loop needs elements of
    // one type.
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcFrame), static_cast<CQuorSprite*>(m_pcCaption)}) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    ShowPlan(visible);
    m_Face.SetVisible(visible);
}

void CShutsujinStrategistView::EventHandle(SEventRecord& record) {
    if (m_bInputEnabled == 0 || m_pcDialog == nullptr || m_pcFace == nullptr ||
        record.nType != SEventRecord::kTypePush || record.uiId != m_pcFace->uiGetId()) {
        return;
    }
    m_pcDialog->EnterStrategistButton();
    // Must stand between the two dialog calls: the choice has to be made before it is read, and
    // the balloon takes its person from what Update stored.
    Update();
    m_pcDialog->UpdateBalloon();
}

bool CShutsujinStrategistView::bAddToManager() {
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcFrame), static_cast<CQuorSprite*>(m_pcCaption)}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    if (m_pcPlan != nullptr) {
        m_pcPlan->bAddToManager();
    }
    m_Face.AddToManager();
    return true;
}

// Frees nothing, unlike the officer view's: buttons, sprites and part group stay until Destroy,
// which the destructor also calls.
bool CShutsujinStrategistView::bRemoveFromManager() { return true; }
