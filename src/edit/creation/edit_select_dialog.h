// The editors' select dialog: the standard select dialog with two decoration pictures and the left
// key that plays the voice the caller's selection names.
#pragma once

#include <cstdint>

#include "ui/dialogs/select_dialog.h"

class CImageSprite;

class CEditSelectDialog : public CSelectDialog {
public:
    static constexpr int32_t kSpriteNum = 2;
    static constexpr int32_t kSpriteParts[kSpriteNum] = {1301, 1302};

    // The decorations' places inside the dialog and their pictures; voice: the selection that names
    // the voice to play.
    CEditSelectDialog(const CNPOINT (&spritePos)[kSpriteNum], const int32_t* voice,
                      const int32_t (&spriteParts)[kSpriteNum] = kSpriteParts);
    ~CEditSelectDialog() override;

    void SetVisible(int32_t visible) override;
    // Plays the strategy-screen voice of the selected voice type; the dialog stays open.
    int32_t on_rl_up(EVENT_DATA* event) override;
    // The voice type the selection names (-1 without a selection): the selection itself here.
    virtual int32_t nGetSampleVoice() const;
    void Open() override;
    void Close() override;
    // Decoration i while the dialog is open (null when its picture's group is not loaded).
    const CImageSprite* pcGetSprite(int32_t i) const { return i >= 0 && i < kSpriteNum ? m_apcSprite[i] : nullptr; }

protected:
    void CreateSprite();
    void DestroySprite();

private:
    CNPOINT m_aSpritePos[kSpriteNum];
    int32_t m_anSpritePart[kSpriteNum];
    const int32_t* m_pnVoice;
    CImageSprite* m_apcSprite[kSpriteNum] = {};
};
