// The editors' select dialog with its two decoration pictures and the voice key.
#include "edit/creation/edit_select_dialog.h"

#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/widgets/sprite_kinds.h"

namespace {
// Adds two pictures and a voice key to the base select dialog. The pictures are attached to the
// dialog's view, so Open creates them after the base dialog has opened and Close drops them before
// it closes.
constexpr uint32_t kTopPriority = 0x7FFF;
}

CEditSelectDialog::CEditSelectDialog(const CNPOINT (&spritePos)[kSpriteNum], const int32_t* voice,
                                     const int32_t (&spriteParts)[kSpriteNum])
    : m_pnVoice(voice)
{
    // Positions and picture numbers are copied, whereas the voice is kept as a pointer, so the
    // caller's variable must outlive the dialog.
    for (int32_t i = 0; i < kSpriteNum; ++i) {
        m_aSpritePos[i] = spritePos[i];
        m_anSpritePart[i] = spriteParts[i];
    }
}

CEditSelectDialog::~CEditSelectDialog() { DestroySprite(); }

void CEditSelectDialog::SetVisible(int32_t visible)
{
    for (CImageSprite* sprite : m_apcSprite) {
        newgame_parts::Show(sprite, visible);
    }
    CSelectDialog::SetVisible(visible);
}

int32_t CEditSelectDialog::nGetSampleVoice() const { return m_pnVoice != nullptr ? *m_pnVoice : -1; }

int32_t CEditSelectDialog::on_rl_up(EVENT_DATA* /*event*/)
{
    // The selection is read afresh at each press, so the voice follows the caller's current
    // choice; a negative value plays nothing.
    if (const int32_t voice = nGetSampleVoice(); voice >= 0) {
        sndmgrPlaySenryakuVoice(static_cast<EVoiceType>(voice), static_cast<E_SENRYAKU_VOICE>(0), 0, 0);
    }
    return 1;
}

void CEditSelectDialog::Open()
{
    CSelectDialog::Open();
    CreateSprite();
}

void CEditSelectDialog::Close()
{
    DestroySprite();
    CSelectDialog::Close();
}

void CEditSelectDialog::CreateSprite()
{
    for (int32_t i = 0; i < kSpriteNum; ++i) {
        auto* sprite = pNewWidgetObject<CImageSprite>(pGetParamAllocator());
        if (sprite != nullptr &&
            !sprite->bInitialize(m_aSpritePos[i], uiGetPriority() + kTopPriority,
                                 static_cast<ESurfaceParts>(m_anSpritePart[i]), pcGetDialogView(), 0,
                                 pGetParamAllocator())) {
            // A picture that fails to initialise is deleted and its slot stays null, without
            // stopping the other one or the dialog.
            DeleteWidgetObject(sprite, pGetParamAllocator());
            sprite = nullptr;
        }
        m_apcSprite[i] = sprite;
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
}

void CEditSelectDialog::DestroySprite()
{
    for (CImageSprite*& sprite : m_apcSprite) {
        newgame_parts::Drop(sprite, pGetParamAllocator());
    }
}
