// The personality dialog: five choice rows over the current officer, the sex change guarded by the
// relations' question, and the write of the decided traits.
#include "edit/creation/personality_edit_dialog.h"

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/person_edit_util.h"
#include "gamedata/person.h"
#include "ui/dialogs/font_select_view.h"

namespace personality_edit_dialog {

using S = SPersonSaveData;
using R = CPersonalityEditDialog;

// "性別" "義理" "勇猛" "兵科" "音声"
constexpr const char* kTitles[R::kRowNum] = {"\x90\xab\x95\xca", "\x8b\x60\x97\x9d", "\x97\x45\x96\xd2",
                                             "\x95\xba\x89\xc8", "\x89\xb9\x90\xba"};
constexpr const char* kSex[] = {"\x92\x6a", "\x8f\x97"};
constexpr const char* kGiri[] = {"1", "2", "3", "4", "5"};
constexpr const char* kBravery[] = {"1", "2", "3", "4"};
// 軽槍 軽騎 軽弓 山越 藤甲 鉄車 戦象 烏丸 匈奴
constexpr const char* kHeika[] = {"\x8c\x79\x91\x84", "\x8c\x79\x8b\x52", "\x8c\x79\x8b\x7c",
                                  "\x8e\x52\x89\x7a", "\x93\xa1\x8d\x62", "\x93\x53\x8e\xd4",
                                  "\x90\xed\x8f\xdb", "\x89\x47\x8a\xdb", "\x99\xb1\x93\x7a"};
// 若者 勇将 乱暴 威厳 老将 普通 丁寧 策士 能吏 老獪 清楚 妙齢 勇敢 妖艶
constexpr const char* kVoice[] = {"\x8e\xe1\x8e\xd2", "\x97\x45\x8f\xab", "\x97\x90\x96\x5c", "\x88\xd0\x8c\xb5",
                                  "\x98\x56\x8f\xab", "\x95\x81\x92\xca", "\x92\x9a\x94\x4a", "\x8d\xf4\x8e\x6d",
                                  "\x94\x5c\x97\x99", "\x98\x56\xe0\xd4", "\x90\xb4\x91\x5e", "\x96\xad\x97\xee",
                                  "\x97\x45\x8a\xb8", "\x97\x64\x89\x90"};
constexpr const char* const* kTexts[R::kRowNum] = {kSex, kGiri, kBravery, kHeika, kVoice};
constexpr int32_t kCounts[R::kRowNum] = {2, 5, 4, 9, 14};
constexpr int32_t kWidths[R::kRowNum] = {370, 695, 575, 690, 1014};
constexpr int32_t kMaxChoices = 14;
// "人物"
constexpr const char* kCaption = "\x90\x6c\x95\xa8";
constexpr int32_t kHeikaArm[9] = {0, 1, 2, 12, 13, 14, 15, 16, 17};
constexpr int32_t kHeikaMax = 17;
constexpr int32_t kVoiceMax = 44;
constexpr CNPOINT kSpritePos[CEditSelectDialog::kSpriteNum] = {{128, 228}, {752, 228}};

// Built on the first opening and kept for the run; the values are read from the officer at each one.
SFontSelectData s_aRow[R::kRowNum];
CREGION s_aChoice[R::kRowNum][kMaxChoices];
bool s_bBuilt = false;
int32_t s_anValue[R::kRowNum] = {};

void BuildRows()
{
    if (s_bBuilt) {
        return;
    }
    for (int32_t r = 0; r < R::kRowNum; ++r) {
        const int32_t pitch = r < 3 ? 120 : 60;
        for (int32_t i = 0; i < kCounts[r]; ++i) {
            const int32_t x = (r == 4 && i >= 10) ? 734 + 60 * (i - 10) : 110 + pitch * i;
            s_aChoice[r][i] = CREGION(x, 8, 40, 20);
        }
        SFontSelectData& row = s_aRow[r];
        row.rgView = CREGION(40, 44 + 44 * r, kWidths[r], 36);
        row.ptLeftArrow = CNPOINT(80, 4);
        row.ptRightArrow = CNPOINT(kWidths[r] - 40, 4);
        row.nCount = kCounts[r];
        row.ppText = kTexts[r];
        row.pRegion = s_aChoice[r];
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
    person->pGetRecord()->SetMinMax<S::kHeika, 0, kHeikaMax>(kHeikaArm[index]);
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
    s_anValue[3] = nGetHeikaIndex(p->eGetHeika());
    s_anValue[4] = p->nGetVoiceType();
    m_nCount = kRowNum;
    m_pData = s_aRow;
    m_ppTitle = kTitles;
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
