// The officer editor of edit mode: one officer of the game in progress (direct mode) or of the freshly
// loaded scenario (history mode) shown with his editable attributes and changed through ten buttons,
// each a page or a list over a working copy of the officer table; decide writes the copy back (history
// mode: as edited-officer records), cancel throws it away after a question when something changed.
#pragma once

#include <cstdint>
#include <cstring>

#include "edit/mode/edit_frame.h"
#include "edit/mode/edit_record_sprites.h"
#include "edit/mode/edit_working_copy.h"
#include "gamedata/person.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

class CEditPerson;
class CParamView2;
class CQuorStrButton;
class CImageSprite;
class CFontSprite;
class CMarkerView;
struct SEditPersonSaveData;

class CPersonEdit : public CEditFrameDlg {
public:
    static constexpr uint32_t kPersonNum = 1500;
    static constexpr uint32_t kEditNum = 1300;
    static constexpr int32_t kButtonNum = 10;
    static constexpr uint32_t kButtonIdOffset = 4608;
    static constexpr int32_t kAbilityNum = 4;
    static constexpr int32_t kSkillNum = 20;
    static constexpr int32_t kListNum = 5;
    // Message numbers: the key guide of the editor in each mode; the question of a cancel after a change.
    static constexpr uint32_t kMsgKeyGuideHistory = 7240;
    static constexpr uint32_t kMsgKeyGuideDirect = 7241;
    enum E_BTN : int32_t {
        BTN_PERSONAL = 0,  // history mode: the face editor
        BTN_LIFE = 1,
        BTN_FAVORITE = 2,
        BTN_HATE = 3,
        BTN_PERSON = 4,
        BTN_ABILITY = 5,
        BTN_SKILL1 = 6,
        BTN_SKILL2 = 7,
        BTN_TACTICS = 8,
        BTN_HISAKU = 9,
    };

    // The values the person page hands back: the tactic -1 leaves the tactic alone.
    struct SPersonPage {
        int32_t nVoice = 0;
        int32_t nBravery = 0;
        int32_t nGiri = 0;
        int32_t nHeika = 0;
        int32_t nTactics = -1;
    };

    CPersonEdit();
    ~CPersonEdit() override;
    CPersonEdit(const CPersonEdit&) = delete;
    CPersonEdit& operator=(const CPersonEdit&) = delete;

    // History mode is fixed before Initialize.
    void SetHistoryMode(bool history) { m_bHistory = history; }
    bool isHistoryMode() const { return m_bHistory; }

    // The working copy taken (BackupPersonData), then the dialog base's initialisation.
    void Initialize(SQuorDialogParam& param) override;
    // The game's officer table copied; in history mode each edited-officer record's edited flag into
    // the officer's initial and current edited flags. False without a copy (no allocator, refused).
    bool BackupPersonData(ovra::IMemoryAllocator* allocator);
    // The shown officer: SetPersonData when he has a record; the number kept in any case.
    void SetPerson(EPerson person);
    void SetPersonData(EPerson person);
    EPerson eGetPerson() const { return m_ePerson; }
    // The working handle (unbound without a shown officer) and the game's officer.
    CPerson* pcGetWorking();
    CPerson* pcGetPerson() const { return m_pcPerson; }
    // The allocator the editor was built with (its pages and lists take theirs from it).
    ovra::IMemoryAllocator* pGetAllocator() const { return pWidgetAllocator(pGetParamAllocator()); }
    // Whether the working copy of officer n differs from the snapshot; 0 for 1,500 or more.
    int32_t IsChangedData(EPerson n) const;
    // Whether officer p differs from his scenario values, compared as edited-officer records.
    int32_t IsChangedEditData(const CPerson* p) const;
    // Whether officer p differs from his stored edited-officer record; 0 for a null officer, one of
    // 1,300 or more and while the edit table is absent.
    static int32_t IsChangedEditPersonSaveData(const CPerson* p);
    // The fields the officer carries written over an edited-officer record (edited flag and reserved
    // bits kept).
    static void CopyPersonToEditRecord(SEditPersonSaveData& out, const SPersonSaveData& person);

    // Decide: the working copy written back (history mode: as edited-officer records), result 1.
    void EnterDecideButton() override;
    // The copy into the game: the officer table (direct mode) or the touched officers' records (history
    // mode); true when at least one record was written in history mode.
    bool RestorePersonData();

    // History mode: the shown officer (l3) or every officer (r3) back to his scenario values.
    int32_t on_l3_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    // Officer n (-1: every officer 0..1,299) back to the scenario values in the working copy.
    void ClearEdit(int32_t n);
    void UpdateInitFlag(int32_t scanAll);
    bool isShownEdited() const { return m_bShownEdited; }
    bool isAnyEdited() const { return m_bAnyEdited; }
    bool isPending() const { return m_bPending; }
    bool isTouched(uint32_t n) const { return n < kPersonNum && m_abTouched[n] != 0; }
    bool isCurrentEdited(uint32_t n) const { return n < kPersonNum && m_abEdited[n] != 0; }

    // ---- the pages' write-backs into the working officer (each clamps) ----
    void EditAbility(const int32_t (&totals)[kAbilityNum]);
    void EditPersonal(int32_t loyalty, int32_t salary);
    void EditLife(int32_t lifeSpan);
    void EditPerson(const SPersonPage& page);
    // The person page's tactic rule: the arm chosen, unless the present tactic cannot be used with it
    // and question 5258 is answered no (the arm and the tactic then stay; tactic 0 on yes).
    void DecidePersonPage(SPersonPage& page) const;

    // ---- the lists (each by the page protocol) ----
    void EditSkill1() { EditSkill(0); }
    void EditSkill2() { EditSkill(10); }
    void EditTactics();
    void EditSecretplan();
    void EditFavorite() { EditRelation(false); }
    void EditHate() { EditRelation(true); }
    void EditFace();
    static int32_t IsFavoritesCandidate(const CPerson* officer, const CPerson* candidate);
    static int32_t IsHatesCandidate(const CPerson* officer, const CPerson* candidate);

    // Button i's page or list by the page protocol; the refusal sound for a button that cannot run.
    void RunButton(int32_t i);
    // The page protocol around run (which returns true when decided): the record kept, the editor
    // hidden, run, the history flags, the editor shown and refreshed.
    template <class FRun>
    bool bRunPage(FRun run, bool refreshAlways = true);

    void Open() override;
    void Close() override;
    void UpdateAll() override;
    virtual void UpdateVisible();
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;

    CQuorStrButton* pcGetButton(int32_t i) const { return i >= 0 && i < kButtonNum ? m_apcButton[i] : nullptr; }
    // Whether button i can be pushed now.
    bool isButtonEnabled(int32_t i) const;
    // The header's text and row r's value text as last shown.
    const char* pszGetHeader() const { return m_szHeader; }
    const CParamView2* pcGetHeaderRow() const { return m_pcHeaderRow; }
    const char* pszGetRow(int32_t r) const;
    static constexpr int32_t kRowNum = 17;
    // The markers: status, health, sex, tactic, then the skills.
    enum E_MARKER : int32_t { MARKER_STATUS = 0, MARKER_HEALTH = 1, MARKER_SEX = 2, MARKER_TACTICS = 3, MARKER_SKILL = 4 };
    static constexpr int32_t kMarkerNum = MARKER_SKILL + kSkillNum;
    static constexpr int32_t kTextNum = 15;
    CMarkerView* pcGetMarker(int32_t i) const { return i >= 0 && i < kMarkerNum ? m_apcMarker[i] : nullptr; }
    // Text k of the favoured (0..4), hated (5..9) and secret-plan (10..14) columns as last shown.
    const char* pszGetText(int32_t k) const { return k >= 0 && k < kTextNum ? m_aszText[k] : ""; }
    // Whether the colour chip and the face are shown with the officer.
    bool isChipShown() const { return m_Sprites.bForce; }

private:
    bool isAnyChange() const override { return m_bPending || IsChangedData(m_ePerson) != 0; }
    // Every push of a page button ends at the button (RunButton).
    bool bOnPageButton(int32_t n) override;
    uint32_t uiGetKeyGuideMessage() const override { return m_bHistory ? kMsgKeyGuideHistory : kMsgKeyGuideDirect; }
    void EditSkill(int32_t first);
    void EditRelation(bool hate);
    void ClearEditSub(uint32_t n);
    void UpdatePerson();
    void UpdateStrButton();
    void UpdateMarkers(const CPerson& p);
    void UpdateTexts(const CPerson& p);
    void CreatePictures();
    void CreateViews() override;
    void DeleteViews() override;
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    bool m_bHistory = false;
    EPerson m_ePerson = static_cast<EPerson>(-1);
    CPerson* m_pcPerson = nullptr;
    TEditWorkingCopy<CPersonElement, CPerson> m_Copy;
    bool m_bPending = false;
    uint8_t m_abTouched[kPersonNum] = {};
    uint8_t m_abInitEdited[kPersonNum] = {};
    uint8_t m_abEdited[kPersonNum] = {};
    bool m_bShownEdited = false;
    bool m_bAnyEdited = false;

    CParamView2* m_pcHeaderRow = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    // The face, the force's colour chip with its frame (direct mode) and the two separator lines.
    SEditRecordSprites m_Sprites;
    // The status, health and sex markers, the tactic marker and the 20 skill markers.
    CMarkerView* m_apcMarker[kMarkerNum] = {};
    // The favoured officers, the hated officers and the secret plans, five each.
    CFontSprite* m_apcText[kTextNum] = {};
    CQuorStrButton* m_apcButton[kButtonNum] = {};
    char m_szHeader[64] = {};
    char m_aszRow[kRowNum][24] = {};
    char m_aszText[kTextNum][40] = {};
    int32_t m_nOpen = 0;
};

template <class FRun>
bool CPersonEdit::bRunPage(FRun run, bool refreshAlways)
{
    CPerson* working = pcGetWorking();
    if (working == nullptr || working->pGetRecord() == nullptr) {
        return false;
    }
    const SPersonSaveData kept = *working->pGetRecord();
    const int32_t shown = m_nOpen;
    CView* focus = nullptr;
    if (shown != 0) {
        SetVisible(0);
        focus = g_WindowSystem.SetFocusView(nullptr, 1);
    }
    const bool decided = run();
    if (decided && m_bHistory && m_ePerson >= 0 && static_cast<uint32_t>(m_ePerson) < kPersonNum &&
        std::memcmp(&kept, working->pGetRecord(), sizeof(kept)) != 0) {
        m_abEdited[m_ePerson] = static_cast<uint8_t>(IsChangedEditData(working));
        m_abTouched[m_ePerson] = 1;
    }
    if (shown != 0) {
        static_cast<void>(g_WindowSystem.SetFocusView(focus, 0));
        SetVisible(1);
    }
    if (decided || refreshAlways) {
        UpdateAll();
    }
    return decided;
}

class CPersonEditCtrl;
// A test's stand-in for the editor's modal run (the pages and lists then run as the test calls them).
namespace person_edit_ctrl_script {

// Runs instead of the modal loop of every opening while set; null: the modal loop.
using PFN_RUN = void (*)(CPersonEdit& editor);
void SetRun(PFN_RUN run);
// The next opening changes the working officer by apply and decides (the run set is not used for it).
using PFN_APPLY = void (*)(CPerson& working);
void PushApply(PFN_APPLY apply);
void Clear();

}  // namespace person_edit_ctrl_script
