// The item edit view: its frame, value rows, picture, owner's face, name and abilities, skill markers,
// buttons and key guides; the redraw from the edited item, the owner candidates, the decide rule, the
// keyboard entry of name and reading and the two clears.
#include "edit/creation/item_edit_view.h"

#include <cstdio>

#include "edit/creation/edit_view_parts.h"
#include "edit/creation/item_edit_manager.h"
#include "edit/creation/person_reading.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "rules/skill_util.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/system_input_dlg.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/inp_retsuden_win.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace item_edit_view {

using SI = SItemSaveData;
using V = CItemEditView;
using SLayout = CParamView2::SLayoutParam;

// Offsets added to the view's own priority: panels, then rows and pictures, then buttons. The
// owner's name uses the button offset to be set apart from the plate it is written on.
constexpr uint32_t kPanelPriority = 1;
constexpr uint32_t kRowPriority = 2;
constexpr uint32_t kButtonPriority = 3;
// Held while the view lives: the rows' and markers' parts, the name plate's.
constexpr int32_t kHeldGroups[2] = {52, 289};
constexpr int32_t kFrameGroup = 44;
constexpr int32_t kFrameFirst = 537;
constexpr int32_t kFrameLast = 545;
constexpr int32_t kPanelGroup = 50;
constexpr int32_t kPanelFirst = 577;
constexpr int32_t kPanelLast = 579;
constexpr int32_t kPlateFirst = 583;
constexpr int32_t kPlateLast = 591;
constexpr int32_t kButtonPart = 303;
constexpr int32_t kDecidePart = 739;
// Needed just while the decide button is being built; CreateButtons loads and releases them around
// that one button.
constexpr int32_t kDecideGroups[4] = {225, 226, 227, 228};
constexpr int32_t kMarkerHeld = 38;
constexpr int32_t kMarkerNotHeld = 42;
constexpr auto kColourHeld = static_cast<EFontColor>(8);
constexpr auto kColourNotHeld = static_cast<EFontColor>(9);
// Item columns of rows 0..5, officer columns of rows 6..9 (base leadership, war, intelligence, politics).
constexpr int32_t kPersonColumnFirst = 19;
// The system keyboard's modes: the name's, the reading's.
constexpr int32_t kNameMode = 4;
constexpr int32_t kReadingMode = 3;

// "ＣＧ変更", "名称", "読み", "種類", "効果", "価値", "特技", "所有", "決定"
constexpr const char* kLabels[V::BUTTON_NUM] = {
    "\x82\x62\x82\x66\x95\xcf\x8d\x58", "\x96\xbc\x8f\xcc", "\x93\xc7\x82\xdd", "\x8e\xed\x97\xde", "\x8c\xf8\x89\xca",
    "\x89\xbf\x92\x6c", "\x93\xc1\x8b\x5a", "\x8f\x8a\x97\x4c", "\x8c\x88\x92\xe8"};
// "なし": the effect row of an item without effect.
constexpr const char* kNone = "\x82\xc8\x82\xb5";
// The R3 glyph and "解除".
constexpr const char* kClearGuide = "\x87\x64\x89\xf0\x8f\x9c";

// ---- layout ----
constexpr CREGION kPicture{20, 16, 246, 246};
constexpr CREGION kFace{780, 16, 96, 134};
constexpr CREGION kNamePlate{740, 154, 180, 28};
constexpr CREGION kPanels[V::kFrameNum] = {{286, 8, 440, 290}, {730, 8, 256, 290}, {12, 306, 976, 128}};
constexpr int32_t kButtonX = 296;
constexpr int32_t kButtonY = 16;
constexpr int32_t kButtonPitch = 38;
constexpr int32_t kButtonW = 110;
constexpr int32_t kButtonH = 34;
constexpr CREGION kPictureButton{60, 266, 170, 34};
constexpr CREGION kDecideButton{836, 438, 150, 40};
constexpr int32_t kRowX = 414;
constexpr int32_t kRowW = 300;
// Places of rows 6..9, the owner's four abilities, 26 apart under the name plate.
constexpr CREGION kOwnerRows[4] = {{740, 186, 240, 26}, {740, 212, 240, 26}, {740, 238, 240, 26}, {740, 264, 240, 26}};
// Beside the skill and owner buttons, right of their rows' short texts.
constexpr CREGION kGuides[V::kGuideNum] = {{600, kButtonY + 5 * kButtonPitch, 110, 34},
                                           {600, kButtonY + 6 * kButtonPitch, 110, 34}};
constexpr int32_t kMarkerX = 22;
constexpr int32_t kMarkerY = 314;
constexpr int32_t kMarkerPitchX = 194;
constexpr int32_t kMarkerPitchY = 30;
constexpr int32_t kMarkerColumns = 5;
constexpr SLayout kValueRow = {0, 0, 0, 10, 280, 0, 0};
constexpr SLayout kOwnerRow = {10, 110, 0, 130, 90, 1, 0};

// Picture and decide have places of their own; the others stand in one column, counted from button
// 1. Button 1 is at y 16 and button 6 at 16 + 5 * 38 = 206, which is also the height of row 5, so
// a button acts as the label of its row.
CREGION rcButton(int32_t b)
{
    if (b == V::BUTTON_PICTURE) {
        return kPictureButton;
    }
    if (b == V::BUTTON_DECIDE) {
        return kDecideButton;
    }
    return CREGION(kButtonX, kButtonY + (b - 1) * kButtonPitch, kButtonW, kButtonH);
}

// Rows 0..5 hold the item's values beside the buttons, at the same pitch: row 2 is at y 16 + 2 *
// 38 = 92. From row 6 on the index is shifted into the owner's table, so row 9 takes entry 3, the
// last one.
CREGION rcRow(int32_t r)
{
    return r < 6 ? CREGION(kRowX, kButtonY + r * kButtonPitch, kRowW, kButtonH) : kOwnerRows[r - 6];
}

// Texts are read out of the record's raw bytes by offset and length, so a field is bounded by its
// length and not by a terminator alone.
const char* pszField(const SI* record, SRawBytes field)
{
    return edit_view_parts::pszRecordField(record->aby + field.uiOffset, field.uiLength);
}

// Null for no item, for a negative owner number and for a number without a person; DrawOwner
// treats these alike as an item without owner.
CPerson* pcOwnerOf(const CItem* item)
{
    const int32_t owner = item != nullptr ? static_cast<int32_t>(item->eGetOwner()) : -1;
    return owner >= 0 ? edit_view_parts::pcPersonOf(owner) : nullptr;
}

}  // namespace item_edit_view

// Destroy returns at once when the view was never created or is already destroyed, so it can be
// called here in any case. Naming the class makes plain that it is this class's version that runs.
CItemEditView::~CItemEditView() { CItemEditView::Destroy(); }

// The item is looked up anew on each call and not kept, so the view follows the manager's number.
// A number outside the range gives null before it is used as an index, and the callers have to be
// ready for that null.
CItem* CItemEditView::pcGetItem()
{
    const int32_t n = static_cast<int32_t>(g_ItemEditManager.eGetEditItem());
    CItem* item = n >= CItem::kTourokuFirst && n <= CItem::kTourokuLast
                      ? pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(n)))
                      : nullptr;
    return item;
}

void CItemEditView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                           ovra::IMemoryAllocator* allocator)
{
    using namespace item_edit_view;
    // Set first because the parts below are made with it, and because Destroy takes a null
    // allocator as the sign that there is nothing to take down.
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    // Loaded before the rows, markers and name plate that draw with these parts, and held until
    // Destroy releases them with the same call and a 0.
    newgame_parts::LoadGroups(kHeldGroups, 1);
    m_pcBase = edit_view_parts::pcCreateFrameBase(*this, kFrameGroup, kFrameFirst, kFrameLast,
                                                  CREGION(0, 0, region.width, region.height), m_pAllocator);
    CreateRows();
    CreateSprites();
    CreateMarkers();
    CreateButtons();
    CreateGuides();
    // The owner candidates are gathered and the screen is filled last, when the parts they are
    // shown in exist.
    UpdatePersonSelData();
    UpdateUI();
}

void CItemEditView::CreateRows()
{
    using namespace item_edit_view;
    for (int32_t r = 0; r < kRowNum; ++r) {
        // Row ids follow directly on the view's own id: row 0 gets id + 1.
        m_apcRow[r] = newgame_parts::pMakeRow(this, m_pAllocator, uiGetId() + 1 + static_cast<uint32_t>(r),
                                              uiGetPriority() + kRowPriority, rcRow(r), r < 6 ? kValueRow : kOwnerRow,
                                              nullptr);
        // The owner's rows take their heading from the officer column table: row 6 uses column 19,
        // row 9 column 22. The item's rows get none, as the buttons to their left name them.
        if (r >= 6 && m_apcRow[r] != nullptr) {
            m_apcRow[r]->set_left(SParamPerson::GetListParam(kPersonColumnFirst + r - 6));
        }
    }
}

void CItemEditView::CreateSprites()
{
    using namespace item_edit_view;
    const uint32_t panel = uiGetPriority() + kPanelPriority;
    // The panel parts are needed only while the panels are drawn into their own surfaces, so they
    // are released right after the loop.
    LoadDialogParts(kPanelGroup, 1);
    for (int32_t i = 0; i < kFrameNum; ++i) {
        m_apcFrame[i] = pane_parts::pcOwnSprite(m_pAllocator, this, kPanels[i], panel);
        // A panel whose sprite or surface could not be made is passed over; the rest of the view
        // is still built.
        if (m_apcFrame[i] != nullptr && m_apcFrame[i]->pGetOwnSurface() != nullptr) {
            CQuorSurface* surface = m_apcFrame[i]->pGetOwnSurface();
            surface->DrawFillClear(0);
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kPanelFirst), static_cast<ESurfaceParts>(kPanelLast),
                                           surface, CREGION(0, 0, kPanels[i].width, kPanels[i].height), 1,
                                           m_pAllocator, static_cast<DRAW_TYPE>(1), 0);
        }
    }
    LoadDialogParts(kPanelGroup, 0);
    m_pcPicture = pane_parts::pcOwnSprite(m_pAllocator, this, kPicture, uiGetPriority() + kRowPriority);
    m_pcFace = pane_parts::pcOwnSprite(m_pAllocator, this, kFace, uiGetPriority() + kRowPriority);
    m_pcNamePlate = pane_parts::pcPlateSprite(m_pAllocator, this, kNamePlate, uiGetPriority() + kRowPriority,
                                              kPlateFirst, kPlateLast, kHeldGroups[0]);
    // The name is inset in its plate by 4 at the sides and 2 above and below: x 744, y 156, size
    // 172 by 24. It starts empty and is filled by DrawOwner.
    m_pcOwnerName = pane_parts::pcTextSprite(m_pAllocator, this, CNPOINT(kNamePlate.x + 4, kNamePlate.y + 2),
                                             CNPOINT(kNamePlate.width - 8, kNamePlate.height - 4),
                                             uiGetPriority() + kButtonPriority, "", TEXT_LOCATE_CENTER, 0);
}

void CItemEditView::CreateMarkers()
{
    using namespace item_edit_view;
    for (int32_t s = 0; s < kSkillNum; ++s) {
        auto* marker = pNewWidgetObject<CMarkerView>(m_pAllocator);
        // A marker that cannot be made is skipped, which is why DrawOwner tests each one before
        // use.
        if (marker == nullptr) {
            continue;
        }
        // Markers fill rows of five from left to right. Skill 7 falls in column 2 of row 1, at x
        // 22 + 2 * 194 = 410 and y 314 + 30 = 344. The size is 6 and 4 less than the pitch, which
        // leaves the gaps between them.
        const CREGION region(kMarkerX + kMarkerPitchX * (s % kMarkerColumns), kMarkerY + kMarkerPitchY * (s / kMarkerColumns),
                             kMarkerPitchX - 6, kMarkerPitchY - 4);
        // Each marker starts in the not-held look; UpdateUI gives it its real state once the owner
        // is known.
        marker->Create(uiGetId() + kMarkerIdOffset + static_cast<uint32_t>(s), uiGetPriority() + kRowPriority, region,
                       static_cast<EG1T>(kMarkerNotHeld), this, m_pAllocator);
        marker->SetString(skill_util::strGetSkillName(static_cast<ESkill>(s)));
        marker->SetSkill(s);
        AddView(marker);
        m_apcMarker[s] = marker;
    }
}

void CItemEditView::CreateButtons()
{
    using namespace item_edit_view;
    // These parts have to be loaded while the buttons are built from them, and are released in
    // reverse order after the loop.
    LayoutHelper::LoadHanyouBtnParts(1);
    LayoutHelper::LoadGreenBtnParts(1);
    for (int32_t b = 0; b < BUTTON_NUM; ++b) {
        auto* button = pNewWidgetObject<CQuorStrNarButton>(m_pAllocator);
        if (button == nullptr) {
            continue;
        }
        const bool decide = b == BUTTON_DECIDE;
        // The decide button has its own art, whose groups are loaded before its parts are set and
        // dropped again once it is built.
        if (decide) {
            newgame_parts::LoadGroups(kDecideGroups, 1);
        }
        button->Create(uiGetId() + kButtonIdOffset + static_cast<uint32_t>(b), uiGetPriority() + kButtonPriority,
                       rcButton(b), this, m_pAllocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(decide ? kDecidePart : kButtonPart));
        // The label table is indexed by button number, so its order must follow E_BUTTON.
        // InputString uses the same entries as the keyboard's caption.
        button->SetString(kLabels[b], nullptr, TEXT_LOCATE_CENTER);
        button->SetNarrationMsg("", "");
        if (decide) {
            newgame_parts::LoadGroups(kDecideGroups, 0);
        }
        AddView(button);
        m_apcButton[b] = button;
    }
    LayoutHelper::LoadGreenBtnParts(0);
    LayoutHelper::LoadHanyouBtnParts(0);
}

void CItemEditView::CreateGuides()
{
    using namespace item_edit_view;
    edit_view_parts::MakeKeyGuides(*this, m_apcGuide, kGuides, kGuideNum, uiGetPriority() + kButtonPriority, m_pAllocator);
    for (CKeyGuideHelper* guide : m_apcGuide) {
        if (guide != nullptr) {
            // Both guides carry the same text, and the first one's width serves for both since
            // they are equally wide.
            guide->SetText(kClearGuide, kGuides[0].width, nullptr, 0, 0);
        }
    }
}

void CItemEditView::Destroy()
{
    using namespace item_edit_view;
    // Makes a second call harmless, such as the destructor's after an explicit Destroy.
    if (m_pAllocator == nullptr) {
        return;
    }
    // Children go first, roughly in the reverse order of their creation, then the frame base.
    edit_view_parts::DropSprites(m_apcGuide, m_pAllocator);
    edit_view_parts::DropViews(m_apcButton, m_pAllocator);
    edit_view_parts::DropViews(m_apcMarker, m_pAllocator);
    newgame_parts::Drop(m_pcOwnerName, m_pAllocator);
    newgame_parts::Drop(m_pcNamePlate, m_pAllocator);
    newgame_parts::Drop(m_pcFace, m_pAllocator);
    newgame_parts::Drop(m_pcPicture, m_pAllocator);
    edit_view_parts::DropSprites(m_apcFrame, m_pAllocator);
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, m_pAllocator);
    }
    edit_view_parts::DropFrameBase(*this, m_pcBase);
    // Released after the rows, markers and plate that use these parts are gone.
    newgame_parts::LoadGroups(kHeldGroups, 0);
    CView::Destroy();
    // Cleared last, since the drops above need it; from here on the view counts as not created.
    m_pAllocator = nullptr;
}

// ======== drawing ========

void CItemEditView::SetRow(int32_t row, const char* text)
{
    // The text is copied into the view's own buffer, cut to its size, so the row is given a string
    // that lives as long as the view, whatever becomes of the source. Null is shown as empty.
    std::snprintf(m_aszRow[row], sizeof(m_aszRow[row]), "%s", text != nullptr ? text : "");
    if (m_apcRow[row] != nullptr) {
        m_apcRow[row]->set_right(m_aszRow[row]);
    }
}

void CItemEditView::DrawOwner(const CItem* item)
{
    using namespace item_edit_view;
    const CPerson* owner = pcOwnerOf(item);
    if (owner != nullptr) {
        pane_parts::DrawFace(m_pcFace, owner->nGetFace(), m_pAllocator);
        pane_parts::SetSpriteText(m_pcOwnerName, owner->strGetFullName(), TEXT_LOCATE_CENTER, 0);
    } else {
        // Without an owner the old face must be wiped by hand; the update flag marks the surface
        // as changed after drawing into it directly.
        if (CQuorSurface* face = m_pcFace != nullptr ? m_pcFace->pGetOwnSurface() : nullptr) {
            face->DrawFillClear(0);
            face->SetFlag(CQuorSurface::kFlagUpdate);
        }
        pane_parts::SetSpriteText(m_pcOwnerName, "", TEXT_LOCATE_CENTER, 0);
    }
    for (int32_t r = 6; r < kRowNum; ++r) {
        // The row's text comes from the same column entry that gave its heading in CreateRows, so
        // both must use the same offset. The cast is there because the column's text function
        // takes a non-const person.
        SetRow(r, owner != nullptr ? SParamPerson::GetListParam(kPersonColumnFirst + r - 6)->pfnText(const_cast<CPerson*>(owner))
                                   : "");
    }
    for (int32_t s = 0; s < kSkillNum; ++s) {
        if (CMarkerView* marker = m_apcMarker[s]) {
            // The markers show the skills of the owner, not the skill the item carries, which
            // stands in row 5. Without an owner they all take the not-held look.
            const bool held = owner != nullptr && owner->IsGetSkills(static_cast<ESkill>(s));
            marker->SetMarkerBase(static_cast<EG1T>(held ? kMarkerHeld : kMarkerNotHeld), 0);
            marker->SetFontColor(held ? kColourHeld : kColourNotHeld);
        }
    }
}

// Redraws everything from the record. The methods that change the item here, InputString and the
// two clears, end with this call so that the screen does not lag behind the data. With no item the
// screen stays as it is.
void CItemEditView::UpdateUI()
{
    using namespace item_edit_view;
    CItem* item = pcGetItem();
    if (item == nullptr) {
        return;
    }
    SI* record = item->pGetRecord();
    // A stored picture outside the stills (a damaged item file) is no index into them: none is drawn.
    const int32_t still = item->nGetStill();
    pane_parts::DrawItemStill(m_pcPicture, still <= CItem::kStillMax ? still : -1, m_pAllocator);
    SetRow(0, pszField(record, SI::kName));
    SetRow(1, pszField(record, SI::kYomi));
    SetRow(2, SParamItem::str_kind(item));
    // A negative effect title means the item has no effect, and the fixed text takes the place of
    // the lookup.
    SetRow(3, item->eGetEffectTitle() < 0 ? kNone : SParamItem::str_effect(item));
    SetRow(4, SParamItem::str_rank(item));
    SetRow(5, SParamItem::str_skill(item));
    DrawOwner(item);
    // Applies the view's present visibility again, so that the freshly drawn pictures and sprites
    // follow it and a hidden view stays hidden.
    SetVisible(isVisible() ? 1 : 0);
}

// ======== the owner and the decide rule ========

void CItemEditView::UpdatePersonSelData()
{
    const CItem* item = pcGetItem();
    const int32_t owner = item != nullptr ? static_cast<int32_t>(item->eGetOwner()) : -1;
    // The list is rebuilt from the start on each call. It ends at the last candidate number or
    // when the array is full, whichever comes first.
    m_nOwnerRows = 0;
    for (int32_t n = 0; n <= kOwnerCandidateLast && m_nOwnerRows < kOwnerRowMax; ++n) {
        CPerson* p = edit_view_parts::pcPersonOf(n);
        if (p == nullptr || !ITEM_EDIT_UTIL::IsOwnerCandidate(item, p)) {
            continue;
        }
        // The present owner's row starts out selected, so the list opens with the current choice
        // marked.
        m_aOwnerRows[m_nOwnerRows++] = CSelData(p, 1, n == owner ? 1 : 0);
    }
}

bool CItemEditView::UpdateDecideButton()
{
    using item_edit_view::SI;
    CQuorStrNarButton* decide = m_apcButton[BUTTON_DECIDE];
    const CItem* item = pcGetItem();
    if (decide == nullptr || item == nullptr) {
        return false;
    }
    // Starts from the allowed state, so that a lock from an earlier check does not outlast the
    // fault that caused it.
    decide->SetPushable(1);
    m_uiDecideMsg = 0;
    const SI* record = item->pGetRecord();
    const char* name = reinterpret_cast<const char*>(record->aby + SI::kName.uiOffset);
    const char* reading = reinterpret_cast<const char*>(record->aby + SI::kYomi.uiOffset);
    // Locks the button with the reason to be shown, keeps that reason in m_uiDecideMsg, and
    // returns false so that a failed check can return it directly. A message of 0 means that the
    // button is free.
    auto lock = [this, decide](uint32_t message) {
        m_uiDecideMsg = message;
        decide->SetPushable(0);
        decide->SetDisableMsg(CreateMessage(CMsgArgs(message)));
        return false;
    };
    // Emptiness is tested first, so a filled name with an empty reading reports the empty message
    // and not the one for bad text.
    if (name[0] == 0 || reading[0] == 0) {
        return lock(kMsgEmpty);
    }
    // The name has to pass the shared string check, and the reading must be half-width throughout,
    // which is the form InputString stores it in.
    if (ITEM_EDIT_UTIL::bNameStringsCheck(name, SI::kName.uiLength) &&
        bAllHankaku(reading, static_cast<int32_t>(SI::kYomi.uiLength))) {
        return true;
    }
    return lock(kMsgBadText);
}

// ======== the name and the reading ========

const char* CItemEditView::Hiragana2Katakana(const char* text) { return person_reading::Hiragana2Katakana(text); }
const char* CItemEditView::Zenkaku2Hankaku(const char* text) { return person_reading::Zenkaku2Hankaku(text); }
const char* CItemEditView::Hankaku2Zenkaku(const char* text) { return person_reading::Hankaku2Zenkaku(text); }

// Edits the chosen field in the record itself, not in a copy. If the whole edit is cancelled
// later, the menu commands take the change back with the manager's Restore.
void CItemEditView::InputString(E_BUTTON button)
{
    using namespace item_edit_view;
    CItem* item = pcGetItem();
    if (item == nullptr || (button != BUTTON_NAME && button != BUTTON_READING)) {
        return;
    }
    const bool reading = button == BUTTON_READING;
    const SRawBytes field = reading ? SI::kYomi : SI::kName;
    SI* record = item->pGetRecord();
    const char* current = pszField(record, field);
    CSystemInputDlg dialog(reading ? kReadingMode : kNameMode);
    dialog.SetMaxChar(reading ? kReadingChars : kNameChars);
    dialog.SetCaption(kLabels[button]);
    // The reading is stored half-width but typed full-width, so it is widened for the keyboard
    // here and brought back to its stored form by StoredReading below.
    dialog.SetDefaultString(reading ? Hankaku2Zenkaku(current) : current);
    dialog.DoModal();
    const char* typed = dialog.pszGetText();
    // Cut before a two-byte character that would not fit whole, never splitting one.
    person_reading::PutField(record->aby + field.uiOffset, field.uiLength,
                             reading ? person_reading::StoredReading(typed) : typed);
    UpdateUI();
}

// ======== the clears ========

void CItemEditView::ClearSkill()
{
    if (CItem* item = pcGetItem()) {
        item->SetSkill(static_cast<ESkill>(-1));
    }
    UpdateUI();
}

void CItemEditView::ClearPerson()
{
    if (CItem* item = pcGetItem()) {
        item->SetOwnerOnlyStartup(static_cast<EPerson>(-1));
    }
    // The candidate rows carry their own selection marks; without this the owner list would still
    // show the removed owner as chosen.
    for (int32_t i = 0; i < m_nOwnerRows; ++i) {
        m_aOwnerRows[i].SetSelected(false);
    }
    UpdateUI();
}

// ======== input, focus and showing ========

void CItemEditView::AddFocus()
{
    // May be null, in which case the buttons still get their pad links but are entered in no focus
    // list.
    CDialog* dialog = edit_view_parts::pcDialogOf(pcGetParentView());
    const CREGION area = rcGetArea();
    CView* views[BUTTON_NUM] = {};
    int32_t n = 0;
    for (int32_t b = 0; b < BUTTON_NUM; ++b) {
        // Only buttons that exist are collected, so the ring built below has no holes.
        if (CQuorStrNarButton* button = m_apcButton[b]) {
            views[n++] = button;
            const CREGION r = button->rcGetArea();
            // Button areas are relative to the view, so its origin is added: with the view at 10,
            // 20, the decide button at 836, 438 is entered at 846, 458. The layouts are members
            // because the dialog is given their address.
            m_aFocus[b] = LayoutHelper::SLayout{area.x + r.x, area.y + r.y, r.width, r.height};
            if (dialog != nullptr) {
                dialog->AddFocusList(button, &m_aFocus[b]);
            }
        }
    }
    // Links the buttons in a ring by index. With nine of them, button 0 has 8 before it and 1
    // after it, and button 8 leads back to 0; adding n before the remainder keeps the index from
    // going negative. The first and last also get a flag marking the ends. With no buttons the
    // loop does not run, so there is no division by zero.
    for (int32_t i = 0; i < n; ++i) {
        AddPadInfo(views[i], views[(i + n - 1) % n], views[(i + 1) % n], nullptr, nullptr, i == 0 ? 1 : 0,
                   i == n - 1 ? 1 : 0, 0, 0, 0);
    }
}

void CItemEditView::EventHandle(SEventRecord& record)
{
    // Only pushes matter here, and of those only the name and reading buttons; a push on another
    // button passes through without effect.
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    for (int32_t b : {BUTTON_NAME, BUTTON_READING}) {
        if (m_apcButton[b] != nullptr && record.uiId == m_apcButton[b]->uiGetId()) {
            InputString(static_cast<E_BUTTON>(b));
        }
    }
}

int32_t CItemEditView::on_r3_up(EVENT_DATA* /*event*/)
{
    const CView* focus = g_WindowSystem.pGetFocusView();
    // This test has to come first: a button that could not be made is a null entry, and a null
    // focus would compare equal to it and clear the skill.
    if (focus == nullptr) {
        return 0;
    }
    // The clears work on the focused button, and these are the two that have a key guide beside
    // them. Returning 1 reports the key as used, 0 leaves it unused.
    if (focus == m_apcButton[BUTTON_SKILL]) {
        ClearSkill();
        edit_view_parts::PlaySe(3);
        return 1;
    }
    if (focus == m_apcButton[BUTTON_OWNER]) {
        ClearPerson();
        edit_view_parts::PlaySe(3);
        return 1;
    }
    return 0;
}

void CItemEditView::SetVisible(int32_t visible)
{
    // Panels, guides, pictures and the name are switched one by one, and the base call then sets
    // the view itself. UpdateUI relies on this to apply the current state again after drawing.
    edit_view_parts::ShowAll(m_apcFrame, visible);
    edit_view_parts::ShowAll(m_apcGuide, visible);
    for (CImageSprite* sprite : {m_pcPicture, m_pcFace, m_pcNamePlate}) {
        newgame_parts::Show(sprite, visible);
    }
    newgame_parts::Show(m_pcOwnerName, visible);
    CView::SetVisible(visible);
}

bool CItemEditView::bAddToManager()
{
    // Registers the sprites first and then the buttons and markers as child views. The result is
    // the base class's alone, so a sprite that fails to register does not show in it.
    edit_view_parts::AddSpritesToManager(m_apcFrame);
    edit_view_parts::AddSpritesToManager(m_apcGuide);
    for (CImageSprite* sprite : {m_pcPicture, m_pcFace, m_pcNamePlate}) {
        // Sprites that could not be made are null and are passed over, as in the rest of the view.
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    if (m_pcOwnerName != nullptr) {
        m_pcOwnerName->bAddToManager();
    }
    edit_view_parts::AddChildViews(*this, m_apcButton);
    edit_view_parts::AddChildViews(*this, m_apcMarker);
    return CView::bAddToManager();
}
