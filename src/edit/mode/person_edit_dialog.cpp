// The officer editor's window: the header and seventeen rows of the shown officer, his face, his
// force's colour chip, his status, health, sex, tactic and skill markers, his favoured and hated
// officers and secret plans, the ten buttons that open the pages and lists, the pad's keys, and the
// entry that runs the editor modally.
#include <cstdio>

#include "edit/creation/person_edit_manager.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/mode/edit_header_text.h"
#include "edit/mode/edit_panes.h"
#include "edit/mode/person_edit.h"
#include "edit/mode/person_edit_pages.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "gamedata/tactics.h"
#include "params/param_person.h"
#include "rules/skill_util.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/panes/pane_parts.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_alloc.h"

namespace person_edit_dialog {

using S = SPersonSaveData;
using SLayout = CParamView2::SLayoutParam;

// Offsets added to the dialog's own uiPriority. The rows, markers and texts share the first level
// and the page buttons take the next one.
constexpr uint32_t kRowPriority = 1;
constexpr uint32_t kButtonPriority = 2;
// Indexed by button number, like kLabels. The tops step by 39, which leaves 3 between buttons 36
// high, except for the step of 45 from 163 to 208 that sets the first four apart from the other
// six.
constexpr int32_t kButtonTops[CPersonEdit::kButtonNum] = {46, 85, 124, 163, 208, 247, 286, 325, 364, 403};
// 個人 顔変更 生没 親愛 嫌悪 人物 能力 特技１ 特技２ 戦法 秘策
constexpr const char* kLabels[CPersonEdit::kButtonNum] = {
    "\x8c\xc2\x90\x6c", "\x90\xb6\x96\x76", "\x90\x65\x88\xa4", "\x8c\x99\x88\xab", "\x90\x6c\x95\xa8",
    "\x94\x5c\x97\xcd", "\x93\xc1\x8b\x5a\x82\x50", "\x93\xc1\x8b\x5a\x82\x51", "\x90\xed\x96\x40", "\x94\xe9\x8d\xf4"};
// Takes the place of the first label in history mode. The choice is made once, when CreateViews
// makes the button, so the mode has to be set before that.
constexpr const char* kFaceLabel = "\x8a\xe7\x95\xcf\x8d\x58";
// The rows' titles: loyalty, salary, birth, death, life span, -, -, righteousness, bravery, troop arm,
// voice, leadership, war, intelligence, politics, tactic, -.
constexpr const char* kRowTitles[CPersonEdit::kRowNum] = {
    "\x92\x89\x90\xbd", "\x95\xee\x98\x5c", "\x90\xb6\x94\x4e", "\x96\x76\x94\x4e", "\x8e\xf5\x96\xbd", "", "",
    "\x8b\x60\x97\x9d", "\x97\x45\x96\xd2", "\x95\xba\x89\xc8", "\x89\xb9\x90\xba", "\x93\x9d\x97\xa6",
    "\x95\x90\x97\xcd", "\x92\x6d\x97\xcd", "\x90\xad\x8e\xa1", "\x90\xed\x96\x40", ""};
// Rows 5, 6 and 16 have no name here, and UpdatePerson writes no text for them. ROW_ABILITY is the
// first of four rows, 11 to 14, reached by adding the ability's index, so nothing else may be put
// between it and ROW_TACTICS.
enum ERow : int32_t {
    ROW_LOYALTY = 0, ROW_SALARY = 1, ROW_BIRTH = 2, ROW_DEATH = 3, ROW_LIFE = 4, ROW_GIRI = 7, ROW_BRAVERY = 8,
    ROW_HEIKA = 9, ROW_VOICE = 10, ROW_ABILITY = 11, ROW_TACTICS = 15,
};
// A row's value well runs from the caption's end in steps of ten and closes with the plate's end: a
// value 90 wide from 150 keeps that end inside the 260-wide row, the value in the well's middle.
constexpr SLayout kRowLayout = {10, 120, 0, 150, 90, 2, 0};
// Row r starts at 76 + 22 * r, so the last one, row 16, runs from 428 to 450.
constexpr int32_t kRowX = 20;
constexpr int32_t kRowY = 76;
constexpr int32_t kRowPitch = 22;
// Added to the dialog's id. The header takes 0x100 and the rows 0x101 to 0x111, which keeps them
// clear of the markers that start at 0x200.
constexpr uint32_t kHeaderId = 0x100;
// The name and reading run 56 cells wide, across the buttons' column: the header stands above its
// first button (46) and the markers (44), so that no button hides the reading.
constexpr int32_t kHeaderY = 8;
// The order is that of the ability rows and their titles, and kGrow must keep the same one,
// because UpdatePerson takes both values and the row by a single index.
constexpr SRawField kBase[CPersonEdit::kAbilityNum] = {S::kTousotsuBase, S::kBuryokuBase, S::kChiryokuBase,
                                                        S::kSeijiBase};
// The pictures right of the buttons: the face at the far right; above the first separator the chip and
// the status, health and sex markers; the favoured, hated and secret-plan columns; below the second
// separator the tactic marker and the skills in two columns of ten.
constexpr CREGION kFace = {716, 46, 288, 410};
constexpr CNPOINT kChip = {404, 52};
constexpr CREGION kSeparators[2] = {{400, 84, 300, 4}, {400, 206, 300, 4}};
constexpr int32_t kMarkerId = 0x200;
constexpr int32_t kTextX = 404;
constexpr int32_t kTextY = 92;
constexpr int32_t kTextPitchX = 100;
// Five cells of 22 from 92 end at 202, just above the second separator at 206. A sixth cell in a
// column would run across it.
constexpr int32_t kTextPitchY = 22;
constexpr int32_t kSkillX = 404;
constexpr int32_t kSkillY = 244;
constexpr int32_t kSkillPitchX = 150;
constexpr int32_t kSkillPitchY = 20;
// Ten rows of 20 from 244 end at 444. The second column starts at 554 and its plates end at 700,
// short of the face at 716.
constexpr int32_t kSkillRows = 10;
// The markers' plates: status, health (43 while he is unwell, 34 in health), sex, tactic; a skill held
// (38, colour 8) or not (42, colour 9).
constexpr int32_t kStatusKind = 35;
constexpr int32_t kHealthKind = 34;
constexpr int32_t kUnwellKind = 43;
constexpr int32_t kSexKind = 35;
constexpr int32_t kTacticKind = 37;
constexpr int32_t kSkillHeld = 38;
constexpr int32_t kSkillNotHeld = 42;
constexpr int32_t kTextColour = 0;
// An exclusive bound, in spite of the name: UpdateTexts shows plans with an index from 0 to 59.
constexpr int32_t kPlanLast = 60;

// Pairs with kBase entry by entry.
constexpr SRawField kGrow[CPersonEdit::kAbilityNum] = {S::kTousotsuGrow, S::kBuryokuGrow, S::kChiryokuGrow,
                                                        S::kSeijiGrow};

}  // namespace person_edit_dialog

// A row number out of range gives an empty string. Otherwise the pointer leads into the editor's
// own buffer, whose text changes with the next UpdatePerson.
const char* CPersonEdit::pszGetRow(int32_t r) const { return r >= 0 && r < kRowNum ? m_aszRow[r] : ""; }

// The single rule for whether a button works: UpdateStrButton uses it to set the buttons' look and
// RunButton asks it again at the press. Without an officer no button is enabled.
bool CPersonEdit::isButtonEnabled(int32_t i) const
{
    if (i < 0 || i >= kButtonNum || m_pcPerson == nullptr) {
        return false;
    }
    // In history mode this button opens the face editor instead of the personal page, so the
    // page's own condition does not apply there. The cast is needed because pcGetWorking is not a
    // const method.
    if (i == BTN_PERSONAL && !m_bHistory) {
        const CPerson* p = const_cast<CPersonEdit*>(this)->pcGetWorking();
        return p != nullptr && person_edit_pages::bPersonalEditable(*p);
    }
    return true;
}

// Builds the views with no officer's values in them; UpdatePerson fills them in later. The pad's
// ring is made last, after the buttons and pictures exist.
void CPersonEdit::CreateViews()
{
    using namespace person_edit_dialog;
    ovra::IMemoryAllocator* a = pAllocator();
    CView* base = pcGetDialogView();
    const uint32_t priority = rGetParam().uiPriority;
    m_pcHeaderRow = newgame_parts::pMakeRow(base, a, uiGetId() + kHeaderId, priority + kRowPriority,
                                            CREGION(kRowX, kHeaderY, 620, 30), SLayout{10, 600, 0, 0, 0, 0, 0}, nullptr);
    for (int32_t r = 0; r < kRowNum; ++r) {
        m_apcRow[r] = newgame_parts::pMakeRow(base, a, uiGetId() + kHeaderId + 1 + static_cast<uint32_t>(r),
                                              priority + kRowPriority,
                                              CREGION(kRowX, kRowY + kRowPitch * r, 260, kRowPitch), kRowLayout,
                                              kRowTitles[r]);
    }
    // The shared button parts are loaded before the first page button is made. DeleteViews holds
    // the matching call with 0, and the two have to stay paired.
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < kButtonNum; ++i) {
        pcMakePageButton(i, uiGetId() + kButtonIdOffset + static_cast<uint32_t>(i), priority + kButtonPriority,
                         CREGION(286, kButtonTops[i], 100, 36), i == BTN_PERSONAL && m_bHistory ? kFaceLabel : kLabels[i]);
    }
    CreatePictures();
    MakePadRing();
}

void CPersonEdit::CreatePictures()
{
    using namespace person_edit_dialog;
    ovra::IMemoryAllocator* a = pAllocator();
    CView* base = pcGetDialogView();
    const uint32_t priority = rGetParam().uiPriority;
    m_Sprites.Create(*base, a, priority, kChip, kFace, kSeparators);
    for (int32_t m = 0; m < kMarkerNum; ++m) {
        auto* marker = pNewWidgetObject<CMarkerView>(a);
        // A marker that could not be allocated is skipped and the others are still made. For this
        // reason UpdateMarkers and UpdateVisible test each marker for null before touching it.
        if (marker == nullptr) {
            continue;
        }
        CREGION region;
        int32_t kind = kSkillNotHeld;
        // The markers numbered below the tactic stand in one line above the first separator:
        // number 0 at x 436, 1 at 524 and 2 at 612, the last ending at 696.
        if (m < MARKER_TACTICS) {
            region = CREGION(436 + 88 * m, 44, 84, 30);
            kind = m == MARKER_SEX ? kSexKind : m == MARKER_HEALTH ? kHealthKind : kStatusKind;
        } else if (m == MARKER_TACTICS) {
            region = CREGION(kSkillX, 214, 180, 28);
            kind = kTacticKind;
        } else {
            // Skills fill the first column downwards and then the second. Skill 13 gives column 1
            // and row 3, so its plate stands at x 554, y 304.
            const int32_t s = m - MARKER_SKILL;
            region = CREGION(kSkillX + kSkillPitchX * (s / kSkillRows), kSkillY + kSkillPitchY * (s % kSkillRows),
                             kSkillPitchX - 4, kSkillPitchY);
        }
        marker->Create(uiGetId() + kMarkerId + static_cast<uint32_t>(m), priority + kRowPriority, region,
                       static_cast<EG1T>(kind), base, a);
        base->AddView(marker);
        m_apcMarker[m] = marker;
        // A skill marker's name and number do not depend on the officer, so they are set once
        // here. UpdateMarkers then changes only its plate and colour, starting from the plate of a
        // skill not held.
        if (m >= MARKER_SKILL) {
            marker->SetString(skill_util::strGetSkillName(static_cast<ESkill>(m - MARKER_SKILL)));
            marker->SetSkill(m - MARKER_SKILL);
        }
    }
    // Five cells make a column: k 7 is column 1, row 2, at x 504, y 136. UpdateTexts relies on the
    // same split when it starts its three columns at 0, 5 and 10.
    for (int32_t k = 0; k < kTextNum; ++k) {
        m_apcText[k] = pane_parts::pcTextSprite(
            a, base, CNPOINT(kTextX + kTextPitchX * (k / 5), kTextY + kTextPitchY * (k % 5)),
            CNPOINT(kTextPitchX - 4, kTextPitchY - 2), priority + kRowPriority, "", TEXT_LOCATE_LEFT, kTextColour);
    }
}

void CPersonEdit::DeleteViews()
{
    // Every view is given back through this allocator, so without one there is nothing that can be
    // dropped.
    if (pAllocator() == nullptr) {
        return;
    }
    // The button parts stay loaded while the buttons live.
    if (bDropPageButtons()) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
    m_Sprites.Drop(pAllocator());
    edit_view_parts::DropViews(m_apcMarker, pAllocator());
    for (CFontSprite*& text : m_apcText) {
        newgame_parts::Drop(text, pAllocator());
    }
    DropRows();
}

void CPersonEdit::Open()
{
    // The help id is replaced before the base class opens the window, and m_nOpen is raised only
    // once that has returned. Close goes the other way round and lowers m_nOpen first.
    if (m_bHistory) {
        m_eHelpId = static_cast<EHelpId>(433);
    }
    CEditFrameDlg::Open();
    m_nOpen = 1;
}

void CPersonEdit::Close()
{
    m_nOpen = 0;
    CEditFrameDlg::Close();
}

// The buttons, sprites and texts are registered ahead of the dialog itself, and the result is the
// dialog's own; what the texts' calls return is not looked at.
bool CPersonEdit::bAddToManager()
{
    if (CView* base = pcGetDialogView()) {
        edit_view_parts::AddChildViews(*base, m_apcButton);
    }
    m_Sprites.AddToManager();
    for (CFontSprite* text : m_apcText) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    return CQuorDialog::bAddToManager();
}

void CPersonEdit::SetVisible(int32_t visible)
{
    ShowPageButtons(visible);
    CQuorDialog::SetVisible(visible);
    edit_view_parts::ShowAll(m_apcMarker, visible);
    for (CFontSprite* text : m_apcText) {
        newgame_parts::Show(text, visible);
    }
    m_Sprites.Show(visible);
    // Has to come last. The calls above switch on every marker, including the two that history
    // mode hides, and UpdateVisible acts on the markers only once isVisible reports the new state.
    if (visible != 0) {
        UpdateVisible();
    }
}

void CPersonEdit::UpdateVisible()
{
    // Done before the visibility test, so the loyalty and salary rows follow the mode even while
    // the dialog is hidden.
    for (int32_t r : {person_edit_dialog::ROW_LOYALTY, person_edit_dialog::ROW_SALARY}) {
        if (m_apcRow[r] != nullptr) {
            m_apcRow[r]->SetVisible(m_bHistory ? 0 : 1);
        }
    }
    // UpdatePerson calls this method whether or not the window is up. Without this return, the
    // markers and sprites would be switched on below for a hidden dialog.
    if (!isVisible()) {
        return;
    }
    // History mode shows neither status nor health nor the chip.
    for (int32_t m : {MARKER_STATUS, MARKER_HEALTH}) {
        if (m_apcMarker[m] != nullptr) {
            m_apcMarker[m]->SetVisible(m_bHistory ? 0 : 1);
        }
    }
    // Show takes no account of the mode. History mode reaches these sprites through UpdatePerson,
    // which then passes them a null force.
    m_Sprites.Show(1);
}

// Reports the press as handled even when RunButton refuses it with a sound.
bool CPersonEdit::bOnPageButton(int32_t n)
{
    RunButton(n);
    return true;
}

// A disabled button answers with a sound and opens nothing. Each page or list does its work inside
// bRunPage, whose function returns true when the edit was decided and false when it was given up.
void CPersonEdit::RunButton(int32_t i)
{
    if (!isButtonEnabled(i)) {
        edit_view_parts::PlaySe(5);
        return;
    }
    switch (i) {
    case BTN_PERSONAL:
        if (m_bHistory) {
            EditFace();
        } else {
            // The pages leave the second argument of bRunPage at its default, while the lists and
            // the face editor pass false.
            bRunPage([this] { return person_edit_pages::bRunPersonalPage(*this); });
        }
        break;
    case BTN_LIFE:
        bRunPage([this] { return person_edit_pages::bRunLifePage(*this); });
        break;
    case BTN_FAVORITE:
        EditFavorite();
        break;
    case BTN_HATE:
        EditHate();
        break;
    case BTN_PERSON:
        bRunPage([this] { return person_edit_pages::bRunPersonPage(*this); });
        break;
    case BTN_ABILITY:
        bRunPage([this] { return person_edit_pages::bRunAbilityPage(*this); });
        break;
    case BTN_SKILL1:
        EditSkill1();
        break;
    case BTN_SKILL2:
        EditSkill2();
        break;
    case BTN_TACTICS:
        EditTactics();
        break;
    // Nine of the ten buttons have a case above, and isButtonEnabled has already refused numbers
    // out of range, so only the secret plans are left.
    default:
        EditSecretplan();
        break;
    }
}

// ======== showing the officer ========

void CPersonEdit::UpdateAll()
{
    // The officer's values come first and the buttons second, since the personal button's state
    // depends on the same working officer.
    UpdatePerson();
    UpdateStrButton();
}

// Shows the working officer, not the stored one, so an edit is visible before it is decided. The
// texts are composed in the editor's buffers and then handed to the views. Without a working
// officer the old display stays as it is.
void CPersonEdit::UpdatePerson()
{
    using namespace person_edit_dialog;
    const CPerson* p = pcGetWorking();
    if (p == nullptr) {
        return;
    }
    char name[64];
    char reading[64];
    const char* aza = p->strGetAza();
    // When strGetAza gives a text, it follows the full name in two-byte brackets, and its reading
    // follows the name's reading in single-byte ones. A null or empty text leaves the brackets
    // out.
    if (aza != nullptr && aza[0] != '\0') {
        std::snprintf(name, sizeof(name), "%s\x81\x69%s\x81\x6a", p->strGetFullName(), aza);
        std::snprintf(reading, sizeof(reading), "%s(%s)", p->strGetFullNameRuby(), p->strGetAzaRuby());
    } else {
        std::snprintf(name, sizeof(name), "%s", p->strGetFullName());
        std::snprintf(reading, sizeof(reading), "%s", p->strGetFullNameRuby());
    }
    edit_header_text::Format(m_szHeader, sizeof(m_szHeader), name, 16, reading, 38);
    if (m_pcHeaderRow != nullptr) {
        m_pcHeaderRow->set_left(m_szHeader);
    }
    const S& r = *p->pGetRecord();
    const int32_t birth = r.nGet<S::kBirthYear>();
    const int32_t death = r.nGet<S::kDeathYear>();
    auto put = [this](int32_t row, int32_t value) {
        std::snprintf(m_aszRow[row], sizeof(m_aszRow[row]), "%d", static_cast<int>(value));
    };
    put(ROW_LOYALTY, r.nGet<S::kChuusei>());
    put(ROW_SALARY, r.nGet<S::kHouroku>());
    put(ROW_BIRTH, birth);
    put(ROW_DEATH, death);
    // Both end years count: a birth in 161 and a death in 208 give 48.
    put(ROW_LIFE, death - birth + 1);
    // This value and the next are stored from 0 and shown from 1, so a stored 0 reads as 1.
    put(ROW_GIRI, r.nGet<S::kGiri>() + 1);
    put(ROW_BRAVERY, r.nGet<S::kBravery>() + 1);
    std::snprintf(m_aszRow[ROW_HEIKA], sizeof(m_aszRow[ROW_HEIKA]), "%s",
                  person_edit_pages::pszHeikaLabel(r.nGet<S::kHeika>()));
    std::snprintf(m_aszRow[ROW_VOICE], sizeof(m_aszRow[ROW_VOICE]), "%s",
                  person_edit_pages::pszVoiceLabel(r.nGet<S::kVoiceType>()));
    // Base and growth stand in one text, the growth padded to three places so that the column
    // lines up: 80 and 5 give "80+  5".
    for (int32_t i = 0; i < kAbilityNum; ++i) {
        std::snprintf(m_aszRow[ROW_ABILITY + i], sizeof(m_aszRow[ROW_ABILITY + i]), "%d+%3d",
                      static_cast<int>(nGetRawField(r.aby, kBase[i])), static_cast<int>(nGetRawField(r.aby, kGrow[i])));
    }
    // An officer without a valid tactic gets an empty text, which also wipes the name left by the
    // officer shown before.
    const CTactics* tactic = pcValid(cGetTacticsElement()->pcGetTactics(p->eGetTactics()));
    std::snprintf(m_aszRow[ROW_TACTICS], sizeof(m_aszRow[ROW_TACTICS]), "%s",
                  tactic != nullptr ? tactic->strGetName() : "");
    // Passed on in one sweep once all buffers are written. A missing row view loses only its
    // display; pszGetRow still gives the text.
    for (int32_t row = 0; row < kRowNum; ++row) {
        if (m_apcRow[row] != nullptr) {
            m_apcRow[row]->set_right(m_aszRow[row]);
        }
    }
    UpdateMarkers(*p);
    UpdateTexts(*p);
    // A force is looked up only outside history mode and for an officer for whom IsGeneki holds.
    // In the other cases the sprites are given null.
    const CForce* force = m_bHistory || !p->IsGeneki() ? nullptr : pcValid(cGetForceElement()->pcGetForce(p->eGetForce()));
    m_Sprites.Update(force, p, pAllocator());
    UpdateVisible();
    if (m_bHistory) {
        UpdateInitFlag(1);
    }
}

void CPersonEdit::UpdateMarkers(const CPerson& p)
{
    using namespace person_edit_dialog;
    // The column functions of SParamPerson take an untyped, non-const pointer, hence the cast.
    void* object = const_cast<CPerson*>(&p);
    if (CMarkerView* status = m_apcMarker[MARKER_STATUS]) {
        status->SetString(SParamPerson::str_mibun(object));
    }
    if (CMarkerView* health = m_apcMarker[MARKER_HEALTH]) {
        // Health 0 takes the healthy plate and any other value the unwell one. The plate is set on
        // every refresh, because the officer shown before may have had the other.
        health->SetMarkerBase(static_cast<EG1T>(SParamPerson::i_health(object) != 0 ? kUnwellKind : kHealthKind), 1);
        // The health by name, "健康" too: the column's text leaves a healthy officer's cell empty, which
        // on a marker's plate read as nothing.
        health->SetString(str::strGetHealth(static_cast<EHealth>(SParamPerson::i_health(object))));
    }
    if (CMarkerView* sex = m_apcMarker[MARKER_SEX]) {
        sex->SetString(str::strGetSex(static_cast<ESex>(p.nGetSex())));
    }
    if (CMarkerView* tactic = m_apcMarker[MARKER_TACTICS]) {
        const CTactics* t = pcValid(cGetTacticsElement()->pcGetTactics(p.eGetTactics()));
        tactic->SetString(t != nullptr ? t->strGetName() : "");
    }
    // Plate and colour are set for held and unheld skills alike, so nothing remains from the
    // previous officer.
    for (int32_t s = 0; s < kSkillNum; ++s) {
        if (CMarkerView* marker = m_apcMarker[MARKER_SKILL + s]) {
            const bool held = p.IsGetSkills(static_cast<ESkill>(s));
            marker->SetMarkerBase(static_cast<EG1T>(held ? kSkillHeld : kSkillNotHeld), 1);
            marker->SetFontColor(static_cast<EFontColor>(held ? 8 : 9));
        }
    }
}

// Fills the three columns from the officer's slots. An empty or invalid slot takes no cell:
// favoured officers in slots 0 and 3 land in cells 0 and 1.
void CPersonEdit::UpdateTexts(const CPerson& p)
{
    using namespace person_edit_dialog;
    for (char* text : m_aszText) {
        text[0] = '\0';
    }
    // Each column closed up: the officers and plans that exist in slot order, then empty places.
    int32_t at[3] = {0, 5, 10};
    // Moves the column's own counter on and does not check where the column ends. With five cells
    // to a column, kFavoriteNum and kHisakuSlots must not exceed five, or one column would write
    // into the next.
    auto put = [this](int32_t& k, const char* text) {
        std::snprintf(m_aszText[k], sizeof(m_aszText[k]), "%s", text);
        ++k;
    };
    for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
        if (const CPerson* f = pcValid(cGetPersonElement()->pcGetPerson(p.eGetFavorites(i)))) {
            put(at[0], f->strGetFullName());
        }
        if (const CPerson* h = pcValid(cGetPersonElement()->pcGetPerson(p.eGetHates(i)))) {
            put(at[1], h->strGetFullName());
        }
    }
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(p.eGetHisaku(i)));
        if (plan != nullptr && plan->eGetIndex() >= 0 && plan->eGetIndex() < kPlanLast) {
            put(at[2], plan->strGetName());
        }
    }
    // The empty cells are sent too, which clears names that the previous officer had there.
    for (int32_t k = 0; k < kTextNum; ++k) {
        pane_parts::SetSpriteText(m_apcText[k], m_aszText[k], TEXT_LOCATE_LEFT, kTextColour);
    }
}

void CPersonEdit::UpdateStrButton()
{
    for (int32_t i = 0; i < kButtonNum; ++i) {
        if (m_apcButton[i] != nullptr) {
            m_apcButton[i]->SetPushable(isButtonEnabled(i) ? 1 : 0);
        }
    }
}

// ======== the entry ========

namespace person_edit_ctrl_script {

namespace {
// Both hooks are shared by all runs of the editor. s_pfnRun stays in force until it is set again
// or cleared, while s_pfnApply serves a single DoCommand.
PFN_RUN s_pfnRun = nullptr;
PFN_APPLY s_pfnApply = nullptr;
}  // namespace

void SetRun(PFN_RUN run) { s_pfnRun = run; }
// Holds one function only: a second call before the next DoCommand replaces the first.
void PushApply(PFN_APPLY apply) { s_pfnApply = apply; }
void Clear()
{
    s_pfnRun = nullptr;
    s_pfnApply = nullptr;
}

}  // namespace person_edit_ctrl_script

// Runs the editor on one officer in one of three ways, tried in this order: a pending apply
// function, the run hook, or the ordinary modal window. The editor is a local object, so it exists
// only for the length of this call.
void CPersonEditCtrl::DoCommand(ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane, EPerson person,
                                int32_t initialData, int32_t historyMode)
{
    using namespace person_edit_ctrl_script;
    if (pcBound(cGetPersonElement()->pcGetPerson(person)) == nullptr) {
        return;
    }
    CPersonEdit editor;
    SQuorDialogParam param = EditFrameParam(list, 143);
    param.dwReserved = 0;
    static_cast<void>(pane);
    // Comes before Initialize because CreateViews takes the first button's label from this flag
    // and Open the help id.
    editor.SetHistoryMode(historyMode != 0);
    editor.Initialize(param);
    // The history mode's look: the editor stands over the start-up menus without the fog.
    if (historyMode != 0) {
        editor.m_dwButtonFlags |= CQuorDialog::kNoFog;
    }
    if (initialData != 0) {
        editor.m_eBackground = CQuorDialog::BG_NONE;
    }
    editor.SetPerson(person);
    // SetPerson can leave the editor without a working officer, and both hooks and the window need
    // one.
    if (editor.pcGetWorking() == nullptr) {
        return;
    }
    if (PFN_APPLY apply = s_pfnApply) {
        // Taken out before it runs, so that neither a DoCommand started from within it nor the
        // next one applies it again. The change goes through bRunPage like a page's edit and is
        // then decided at once, with no modal loop.
        s_pfnApply = nullptr;
        static_cast<void>(editor.bRunPage([&editor, apply] {
            apply(*editor.pcGetWorking());
            return true;
        }));
        editor.EnterDecideButton();
        return;
    }
    // The hook receives the prepared editor and takes the place of DoModal.
    if (s_pfnRun != nullptr) {
        s_pfnRun(editor);
        return;
    }
    static_cast<void>(editor.DoModal(nullptr));
}
