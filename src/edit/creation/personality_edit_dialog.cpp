// The personality dialog: five choice rows over the current officer, the sex change guarded by the
// relations' question, and the write of the decided traits.
#include "edit/creation/personality_edit_dialog.h"

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/person_edit_util.h"
#include "edit/creation/personality_rows.h"
#include "gamedata/person.h"
#include "ui/dialogs/font_select_view.h"

namespace personality_edit_dialog {

using S = SPersonSaveData;
using R = CPersonalityEditDialog;

constexpr int32_t kWidths[R::kRowNum] = {370, 695, 575, 690, 1014};
// "人物"
constexpr const char* kCaption = "\x90\x6c\x95\xa8";
constexpr int32_t kHeikaMax = 17;
constexpr int32_t kVoiceMax = 44;
constexpr CNPOINT kSpritePos[CEditSelectDialog::kSpriteNum] = {{128, 228}, {752, 228}};

// Built on the first opening and kept for the run; the values are read from the officer at each one.
SFontSelectData s_aRow[R::kRowNum];
CREGION s_aChoice[R::kRowNum][personality_rows::kVoiceNum];
bool s_bBuilt = false;
int32_t s_anValue[R::kRowNum] = {};

void BuildRows()
{
    if (s_bBuilt) {
        return;
    }
    for (int32_t r = 0; r < R::kRowNum; ++r) {
        personality_rows::BuildRow(s_aRow[r], s_aChoice[r], r, CREGION(40, 44 + 44 * r, kWidths[r], 36), 734);
    }
    s_bBuilt = true;
}

}  // namespace personality_edit_dialog

void SetHeika(CPerson* person, int32_t index)
{
    using namespace personality_edit_dialog;
    if (person == nullptr || index < 0 || index >= 9) {
        return;
    }
    person->pGetRecord()->SetMinMax<S::kHeika, 0, kHeikaMax>(personality_rows::kHeikaArm[index]);
}

int32_t nGetHeikaIndex(EHeika heika)
{
    const int32_t arm = static_cast<int32_t>(heika);
    return arm >= 12 && arm <= 17 ? arm - 9 : arm;
}

int32_t* CPersonalityEditDialog::pnGetValues() { return personality_edit_dialog::s_anValue; }

CPersonalityEditDialog::CPersonalityEditDialog()
    : CEditSelectDialog(personality_edit_dialog::kSpritePos, &personality_edit_dialog::s_anValue[4])
{
}

void CPersonalityEditDialog::Open()
{
    using namespace personality_edit_dialog;
    const CPerson* p = edit_view_parts::pcCurrentPerson();
    if (p == nullptr) {
        return;
    }
    SQuorDialogParam param;
    param.pAllocator = nullptr;
    param.uiPriority = kPriority;
    param.rgRequest = CREGION(0, 0, 1094, 276);
    Initialize(param);
    BuildRows();
    s_anValue[0] = p->nGetSex();
    s_anValue[1] = p->nGetGiri();
    s_anValue[2] = p->nGetBravery();
    // An arm the row does not offer opens on no choice: its unchanged number would name another arm's
    // choice (arm 5 reads as the choice of arm 14), and deciding would write that arm.
    const int32_t heika = nGetHeikaIndex(p->eGetHeika());
    const bool offered = heika >= 0 && heika < personality_rows::kHeikaNum && personality_rows::kHeikaArm[heika] == static_cast<int32_t>(p->eGetHeika());
    s_anValue[3] = offered ? heika : -1;
    s_anValue[4] = p->nGetVoiceType();
    m_nCount = kRowNum;
    m_pData = s_aRow;
    m_ppTitle = personality_rows::kTitles;
    m_pnSelect = s_anValue;
    m_rgTitle = CREGION(20, 8, 40, 20);
    m_pszHeading = kCaption;
    m_dwButtonFlags = kDecide | kCancel;
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
    m_nKeyGuideMsg = kKeyGuideMessage;
    InitSelect();
    CEditSelectDialog::Open();
}

bool CPersonalityEditDialog::IsSexSwitched() const
{
    const CPerson* p = edit_view_parts::pcCurrentPerson();
    return p != nullptr && p->nGetSex() != personality_edit_dialog::s_anValue[0];
}

void CPersonalityEditDialog::EnterDecideButton()
{
    if (IsSexSwitched() && !PERSON_EDIT_UTIL::bSexCheck(edit_view_parts::pcCurrentPerson())) {
        return;
    }
    CEditSelectDialog::EnterDecideButton();
}

bool bSetPersonality()
{
    using namespace personality_edit_dialog;
    CPerson* p = edit_view_parts::pcCurrentPerson();
    if (p == nullptr) {
        return false;
    }
    CPersonalityEditDialog dialog;
    if (dialog.DoModal() == 0 || (p = edit_view_parts::pcCurrentPerson()) == nullptr) {
        return false;
    }
    S* r = p->pGetRecord();
    r->SetMinMax<S::kSex, 0, 1>(s_anValue[0]);
    r->SetMinMax<S::kGiri, 0, 4>(s_anValue[1]);
    r->SetMinMax<S::kBravery, 0, 3>(s_anValue[2]);
    SetHeika(p, s_anValue[3]);
    r->SetMinMax<S::kVoiceType, 0, kVoiceMax>(s_anValue[4]);
    return true;
}
