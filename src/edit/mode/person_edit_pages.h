// The officer editor's pages: the ability, personal (loyalty and salary) and life-span pages of
// sliders, and the person page of choice rows (righteousness, bravery, troop arm, voice). Each reads the
// editor's working officer when it opens and, decided, hands its values to the editor's write-back.
#pragma once

#include <cstdint>

#include "edit/creation/edit_select_dialog.h"
#include "edit/mode/edit_slider_page.h"
#include "edit/mode/person_edit.h"

class CPerson;

// A slider page of the officer editor over his working record: the ability page (four abilities and
// their sum), the personal page (loyalty and salary, with his district's gold and its balance before
// and after the salary change) or the life page (the life span, with the birth year and the death year
// it gives).
class CPersonEditSliderDlg : public CEditSliderPageDlg {
public:
    enum EKind : int32_t { KIND_ABILITY = 0, KIND_PERSONAL = 1, KIND_LIFE = 2 };
    CPersonEditSliderDlg(EKind kind, const SPage& page, const CPerson* person);
    // The slider values as they stand (the page's values once decided).
    int32_t nGetValue(int32_t i) const;
    void UpdateParam() override;

private:
    EKind m_eKind;
    const CPerson* m_pcPerson;
};

// The person page: righteousness, bravery, troop arm and voice rows over selections (the voice row's
// entry fourth), the two arrows beside the voice row; the voice key plays the voice of the chosen
// entry, "専用" an officer's own voice. Its decide takes the choices into the editor's page record and
// asks, while the page stands, whether a tactic the chosen arm cannot use gives way to the first one.
class CPersonEditPersonDlg : public CEditSelectDialog {
public:
    static constexpr int32_t kArrowParts[kSpriteNum] = {4941, 4942};
    // The UI-part group held while the page is open.
    static constexpr int32_t kGroup = 283;

    // ownVoice: the officer's own voice (-1 for none), which also places the right-hand arrow; the
    // decide fills page through editor (both may be null: the choices stay in selections alone).
    CPersonEditPersonDlg(int32_t ownVoice, const int32_t* selections, CPersonEdit* editor = nullptr,
                         CPersonEdit::SPersonPage* page = nullptr);
    ~CPersonEditPersonDlg() override;
    int32_t nGetSampleVoice() const override;
    void Open() override;
    void Close() override;
    void EnterDecideButton() override;

private:
    int32_t m_nOwnVoice;
    const int32_t* m_pnSelections;
    CPersonEdit* m_pcEditor;
    CPersonEdit::SPersonPage* m_pPage;
    bool m_bGroupHeld = false;
};

namespace person_edit_pages {

// The pages of the buttons: each runs modally over the editor's working officer and, decided, writes
// its values through the editor; true when decided.
bool bRunAbilityPage(CPersonEdit& editor);
bool bRunPersonalPage(CPersonEdit& editor);
bool bRunLifePage(CPersonEdit& editor);
bool bRunPersonPage(CPersonEdit& editor);
// Whether the personal page may edit p: he serves a force and is neither its sovereign nor a close
// blood relation of him.
bool bPersonalEditable(const CPerson& p);
// The person page's labels of a troop arm and a voice ("" for one without a choice).
const char* pszHeikaLabel(int32_t heika);
const char* pszVoiceLabel(int32_t voice);
// The person page's choice index of a troop arm (0 for an arm without a choice) and back.
int32_t nHeikaIndex(int32_t heika);
int32_t nHeikaOf(int32_t index);
// The voice of an officer's own (one of 14 to 44), -1 for an officer without one.
int32_t nOwnVoice(int32_t person);
// The person page's voice entry of a voice: with an own voice "専用" is entry 10 and stands for every
// voice from 14 to 44, the voices 10 to 13 move one on; a voice without an entry opens on entry 0.
int32_t nVoiceEntry(int32_t voice, bool ownVoice);
// The voice a decided entry stores (ownVoice: the officer's own voice, or -1).
int32_t nVoiceOfEntry(int32_t entry, int32_t ownVoice);
// The person page's record of its four choices (righteousness, bravery, troop-arm index, voice entry),
// no tactic set yet.
CPersonEdit::SPersonPage PersonPageOf(const int32_t* selections, int32_t ownVoice);

// A test's stand-in for a page's modal run: page (the button), the page's values in their order (in:
// as opened; out: as decided) and their count; true decides. Null: the modal run.
using PFN_PAGE = bool (*)(int32_t page, int32_t* values, int32_t count);
void SetPageRun(PFN_PAGE run);

}  // namespace person_edit_pages
