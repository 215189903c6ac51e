// Officer voices in the officer edit view: the voice type that belongs to a made officer's face, and
// the choice among the 14 ordinary voices of the promoted-officer page, with a listen key.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/person_edit_view.h"
#include "gamedata/game_data.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/select_dialog.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"

namespace person_edit_voice {

constexpr int32_t kFaceFirst = 1200;
constexpr int32_t kFaceNum = 80;
constexpr int32_t kVoiceMax = 44;
// The voice type of each face 1,200..1,279.
constexpr int8_t kFaceVoice[kFaceNum] = {
    1,  7,  5,  6,  2,  0,  2,  3,  0,  5,  1,  5,  3,  1,  3,  2,  8,  3,  3,  2,
    9,  4,  5,  4,  4,  7,  6,  5,  0,  8,  8,  0,  8,  6,  7,  8,  7,  8,  3,  7,
    5,  6,  1,  5,  5,  9,  7,  9,  4,  8,  12, 11, 10, 12, 11, 12, 12, 11, 12, 10,
    13, 12, 11, 13, 12, 10, 11, 10, 10, 13, 11, 13, 10, 13, 11, 13, 11, 13, 11, 11,
};

constexpr int32_t kChoiceNum = 14;
// 若者 勇将 乱暴 威厳 老将 普通 丁寧 策士 能吏 老獪 清楚 妙齢 勇敢 妖艶
constexpr const char* kLabels[kChoiceNum] = {
    "\x8e\xe1\x8e\xd2", "\x97\x45\x8f\xab", "\x97\x90\x96\x5c", "\x88\xd0\x8c\xb5", "\x98\x56\x8f\xab",
    "\x95\x81\x92\xca", "\x92\x9a\x94\x4a", "\x8d\xf4\x8e\x6d", "\x94\x5c\x97\x99", "\x98\x56\xe0\xd4",
    "\x90\xb4\x91\x5e", "\x96\xad\x97\xee", "\x97\x45\x8a\xb8", "\x97\x64\x89\x90"};
constexpr const char* kCaption = "\x89\xb9\x90\xba";  // 音声
constexpr uint32_t kKeyGuideMsg = 7125;
constexpr int32_t kSpriteParts[2] = {1301, 1302};
constexpr CNPOINT kSpritePos[2] = {{82, 61}, {706, 61}};
constexpr uint32_t kTopPriority = 0x7FFF;

// The choice list's labels, filled on the first opening and kept for the run.
const char* s_apszLabel[kChoiceNum] = {};
bool s_bLabelsFilled = false;
// The chosen voice, written by the list and reset from the officer at each opening.
int32_t s_nSelect = 0;

CREGION rgChoice(int32_t i)
{
    return CREGION(i < 10 ? 64 + 60 * i : 688 + 60 * (i - 10), 8, 40, 20);
}

}  // namespace person_edit_voice

int32_t CPersonEditView::nGetFaceVoice(int32_t face)
{
    using namespace person_edit_voice;
    if (face < kFaceFirst || face >= kFaceFirst + kFaceNum) {
        return -1;
    }
    return kFaceVoice[face - kFaceFirst];
}

void CPersonEditView::UpdateVoice()
{
    CPerson* person = pcGetPerson();
    if (person == nullptr) {
        return;
    }
    const int32_t voice = nGetFaceVoice(person->nGetFace());
    if (voice >= 0) {
        person->pGetRecord()->SetMinMax<SPersonSaveData::kVoiceType, 0, person_edit_voice::kVoiceMax>(voice);
    }
}

// The voice choice: the select dialog with two decorations and the listen key.
class CBattekiVoiceSelect : public CSelectDialog {
public:
    CBattekiVoiceSelect() = default;
    ~CBattekiVoiceSelect() override { DropSprites(); }

    void SetVisible(int32_t visible) override
    {
        for (CImageSprite* sprite : m_apcSprite) {
            newgame_parts::Show(sprite, visible);
        }
        CSelectDialog::SetVisible(visible);
    }
    // Listens to the voice the selection holds.
    int32_t on_rl_up(EVENT_DATA* /*event*/) override
    {
        sndmgrPlaySenryakuVoice(static_cast<EVoiceType>(person_edit_voice::s_nSelect), static_cast<E_SENRYAKU_VOICE>(0),
                                0, 0);
        return 1;
    }
    void Open() override
    {
        using namespace person_edit_voice;
        CSelectDialog::Open();
        for (int32_t i = 0; i < 2; ++i) {
            auto* sprite = pNewWidgetObject<CImageSprite>(pGetParamAllocator());
            if (sprite != nullptr &&
                !sprite->bInitialize(kSpritePos[i], uiGetPriority() + kTopPriority,
                                     static_cast<ESurfaceParts>(kSpriteParts[i]), pcGetDialogView(), 0,
                                     pGetParamAllocator())) {
                DeleteWidgetObject(sprite, pGetParamAllocator());
            }
            m_apcSprite[i] = sprite;
            if (sprite != nullptr) {
                sprite->bAddToManager();
            }
        }
    }
    void Close() override
    {
        DropSprites();
        CSelectDialog::Close();
    }

private:
    void DropSprites()
    {
        for (CImageSprite*& sprite : m_apcSprite) {
            newgame_parts::Drop(sprite, pGetParamAllocator());
        }
    }

    CImageSprite* m_apcSprite[2] = {};
};

void BattekiSelectVoice()
{
    using namespace person_edit_voice;
    CPerson* person = CPersonEditView::pcGetPerson();
    if (person == nullptr) {
        return;
    }
    if (!s_bLabelsFilled) {
        for (int32_t i = 0; i < kChoiceNum; ++i) {
            s_apszLabel[i] = kLabels[i];
        }
        s_bLabelsFilled = true;
    }
    s_nSelect = person->nGetVoiceType();
    CREGION regions[kChoiceNum];
    for (int32_t i = 0; i < kChoiceNum; ++i) {
        regions[i] = rgChoice(i);
    }
    SFontSelectData data;
    data.rgView = CREGION(40, 103, 858, 36);
    data.ptLeftArrow = CNPOINT(20, 4);
    data.ptRightArrow = CNPOINT(818, 4);
    data.nCount = kChoiceNum;
    data.ppText = s_apszLabel;
    data.pRegion = regions;
    const char* titles[1] = {""};
    CBattekiVoiceSelect dialog;
    SQuorDialogParam param;
    param.pAllocator = nullptr;
    param.rgRequest = CREGION(0, 0, 938, 230);
    param.uiDialogId = 0x400;
    dialog.Initialize(param);
    dialog.m_pszHeading = kCaption;
    dialog.m_nCount = 1;
    dialog.m_pData = &data;
    dialog.m_ppTitle = titles;
    dialog.m_pnSelect = &s_nSelect;
    dialog.m_nKeyGuideMsg = static_cast<int32_t>(kKeyGuideMsg);
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    dialog.InitSelect();
    if (dialog.DoModal() == 1) {
        person->pGetRecord()->SetMinMax<SPersonSaveData::kVoiceType, 0, kVoiceMax>(s_nSelect);
    }
}
