// The expedition's destination dialog: six province buttons in two rows over the dialog's own
// picture sprite, each composed once into its six state pictures (frame, province picture, separator
// lines, caption); a push asks the officer whether to go there and yes decides with his and his
// sovereign's words.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/nar_button.h"

class CForce;
class CGroupButton;
class CImageSprite;
class CQuorSurface;
struct SBattekiExpeditionStartStartCmdParam;
namespace ovra {
class IMemoryAllocator;
}

// A destination button: province's picture and caption in a frame, its six state pictures owned by
// the button (the off states dimmed). Without the province's picture the button keeps no picture.
class CExpeditionSelectButton : public CQuorStrNarButton {
public:
    static constexpr int32_t kWidth = 324;
    static constexpr int32_t kHeight = 216;
    static constexpr int32_t kStateNum = 6;

    ~CExpeditionSelectButton() override;
    void Create(int32_t province, uint32_t id, uint32_t priority, const CNPOINT& position, int32_t visible,
                CView* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;

    int32_t eGetProvince() const { return m_eProvince; }
    // Whether the state pictures were composed and handed to the button.
    bool isPictured() const { return m_bPictured; }
    // The caption the button shows (for transcripts).
    const char* strGetCaption() const { return m_szCaption; }

private:
    void Compose(ovra::IMemoryAllocator* allocator);

    CQuorSurface* m_apcState[kStateNum] = {};
    int32_t m_eProvince = -1;
    int32_t m_nVisible = 0;
    bool m_bPictured = false;
    char m_szCaption[128] = {};
};

// The destination dialog: six province buttons, provinces 0..2 the upper row from right to left and
// 3..5 the lower; the pad wraps in both directions and starts on province 2 (upper left). The decide
// button is hidden and never pushable: a button's push asks question 11222, and yes decides.
class CBattekiExpeditionStartStartCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kProvinceNum = 6;
    static constexpr uint32_t kCaption = 67;
    static constexpr int32_t kHelpTopic = 321;

    CBattekiExpeditionStartStartCmdDialog() = default;
    ~CBattekiExpeditionStartStartCmdDialog() override;
    CBattekiExpeditionStartStartCmdDialog(const CBattekiExpeditionStartStartCmdDialog&) = delete;
    CBattekiExpeditionStartStartCmdDialog& operator=(const CBattekiExpeditionStartStartCmdDialog&) = delete;

    // The dialog's frame (caption 67, help 321, the decide button) over allocator (null: the
    // promotion screens') for force.
    void Setup(ovra::IMemoryAllocator* allocator, const CForce* force);
    // The run; 0 without a player (the headless reader) or memory: nobody can choose then. Records
    // "CBattekiExpeditionStartStartCmdDialog::DoModal" (the force, the result, the destination).
    int32_t DoModal(CView* parent) override;

    void SetVisible(int32_t visible) override;
    // The stick pressed left: the promoted officer's sheet between sounds 2 and 3.
    int32_t on_rl_up(EVENT_DATA* event) override;
    // ZL: the city information window on the sovereign's city.
    int32_t on_l2_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // The empty text shows message 11213 while the dialog is shown.
    void DrawNarration(const char* text) override;
    void Open() override;
    void Close() override;
    void UpdateAll() override {}
    // The officer's voice and words, his sovereign's, then the decide.
    void EnterDecideButton() override;
    void EnterCancelButton() override {}

    bool bGetParam(SBattekiExpeditionStartStartCmdParam& out) const;
    // The push of province's button (0..5): it becomes the destination and, when the promoted officer's
    // officer exists, his question is asked; yes decides. True after a decide.
    bool bPushDestination(int32_t province);

    CExpeditionSelectButton* pcGetButton(int32_t province) const {
        return province >= 0 && province < kProvinceNum ? m_apcButton[province] : nullptr;
    }
    CImageSprite* pcGetSprite() const { return m_pcSprite; }
    // The province whose button has the focus, -1 when none has it.
    int32_t nGetFocusedProvince() const;
    int32_t eGetDestination() const { return m_eDestination; }

    // A button's place in the group by province.
    static CNPOINT ptButton(int32_t province);

private:
    void CreatePart();
    void DestroyPart();
    void CreateExpeditionSelectButton();
    void DestroyExpeditionSelectButton();
    void SetPadInfo();

    CImageSprite* m_pcSprite = nullptr;
    CExpeditionSelectButton* m_apcButton[kProvinceNum] = {};
    int32_t m_eDestination = -1;
    const CForce* m_pcForce = nullptr;
    CGroupButton* m_pcGroup = nullptr;
    bool m_bPartsLoaded = false;
    char m_szNarration[256] = {};
};
