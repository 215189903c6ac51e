// The recruitment confirmations' runs: each entry's dialog (height, caption, buttons, modes), its
// modal wait and the record copied back; the hook that answers in place of a player.
#include <cstdint>

#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/touyou_cmd_dialog.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "text/mes_win.h"
#include "ui/framework/system_manager.h"

namespace touyou_cmd_run_cpp {

// Runs the modal officer dialog for six entry points through one routine. A constant table row
// gives the height, caption, button kinds, mode flags and help topic; Run builds the dialog from
// it, waits for the player and copies the dialog's record over the caller's. An installed answer
// function takes the place of the dialog. When nobody can answer, the caller's record comes back
// untouched, so what the caller put there stands as the answer.
constexpr int32_t kCaptionTouyou = 41;
constexpr int32_t kCaptionShoguu = 52;
constexpr int32_t kHeightChoice = 500;
constexpr int32_t kHeightConfirm = 454;
constexpr int32_t kHeightPrisoner = 426;
constexpr int32_t kDecideX = 363;
constexpr int32_t kDecideY = 437;
constexpr EHelpId kHelpTansaku = static_cast<EHelpId>(486);
constexpr uint32_t kPriorityCampaign = 0x6F000;

// Null means the dialog is shown. One pointer serves the six entries, which the function tells
// apart by the name it is given.
touyou_cmd_hook::PFN_ANSWER s_pfnAnswer = nullptr;

// One entry's dialog.
struct SEntry {
    // Read by the answer function alone, so changing a name changes what that function can match
    // on.
    const char* pszName;
    int32_t nHeight;
    int32_t nCaption;
    int32_t nDecideKind;
    int32_t nCancelKind;  // 0: no cancel button
    uint32_t uiMode;
    EHelpId eHelp;
};

void Run(const SEntry& entry, ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& record) {
    // Tested before the window system, so an answer function also works where there is no screen.
    if (s_pfnAnswer != nullptr) {
        s_pfnAnswer(entry.pszName, record);
        return;
    }
    // Without a screen (or with the headless reader answering the waits) nobody can answer: the wait
    // ends at once and the record stays as it is.
    if (g_SystemManager.pGetWindowSystem() == nullptr || mes_win_reader::isActive()) {
        return;
    }
    SQuorDialogParam param = cmd_dialog_frame::MakeParam(allocator, entry.nHeight, kDecideY,
                                                         static_cast<E_DLGCAPTION>(entry.nCaption));
    // The same point serves the three dialog heights; it adds the x that MakeParam was not given.
    param.ptDecideOffset = CNPOINT(kDecideX, kDecideY);
    // These settings have to be in the parameter block before Initialize receives it.
    if ((entry.uiMode & CTouyouCmdDialog::kModeCampaign) != 0) {
        param.uiPriority = kPriorityCampaign;
        param.nPreferSecond = 1;
    }
    if (param.pAllocator == nullptr) {
        return;
    }
    CTouyouCmdDialog dialog;
    dialog.Initialize(param);
    dialog.SetParam(record);
    dialog.SetMode(entry.uiMode);
    // A nonzero cancel kind is what adds the cancel button: kinds 4 and 8 (kTansaku, kShoguu) get
    // one, the entries with 0 offer the decide button alone.
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide | (entry.nCancelKind != 0 ? CQuorDialog::kCancel : 0u);
    dialog.m_eDecideKind = static_cast<CQuorDialog::E_DECIDEBTN>(entry.nDecideKind);
    dialog.m_nCancelKind = entry.nCancelKind;
    dialog.m_eHelpId = entry.eHelp;
    dialog.DoModal(nullptr);
    // Copied back whichever button ended the wait; DoModal's result is not looked at, so the
    // answer has to be read from the record.
    dialog.GetParam(record);
}

constexpr EHelpId kNoHelp = static_cast<EHelpId>(-1);
using D = CTouyouCmdDialog;
constexpr SEntry kTansaku{"CStrategyTouyouCmdCtrl::DoTansakuCommand", kHeightChoice, kCaptionTouyou, 6, 4,
                          D::kModeRecruit, kHelpTansaku};
constexpr SEntry kKakunin{"CStrategyTouyouCmdCtrl::DoKakunin", kHeightConfirm, kCaptionTouyou, 1, 0, D::kModeConfirm,
                          kNoHelp};
// Same settings as kKakunin; the name is the sole difference, and only an answer function sees it.
constexpr SEntry kKakunin2{"CStrategyTouyouCmdCtrl::DoKakunin2", kHeightConfirm, kCaptionTouyou, 1, 0,
                           D::kModeConfirm, kNoHelp};
constexpr SEntry kHoryo{"CStrategyTouyouCmdCtrl::DoKakuninHoryoTouyou", kHeightPrisoner, kCaptionTouyou, 1, 0,
                        D::kModePrisoner, kNoHelp};
constexpr SEntry kShoguu{"CStrategyTouyouCmdCtrl::DoShoguu", kHeightChoice, kCaptionShoguu, 7, 8, D::kModeTreat,
                         kNoHelp};
// Carries two mode bits: Run tests the campaign bit for the priority, while the dialog receives
// both.
constexpr SEntry kCampaign{"CStrategyTouyouCmdCtrl::DoKakuninCampaign", kHeightConfirm, kCaptionTouyou, 1, 0,
                           D::kModeConfirm | D::kModeCampaign, kNoHelp};

}  // namespace touyou_cmd_run_cpp

using namespace touyou_cmd_run_cpp;

void CStrategyTouyouCmdCtrl::DoTansakuCommand(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param) {
    Run(kTansaku, allocator, param);
}

void CStrategyTouyouCmdCtrl::DoKakunin(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param) {
    Run(kKakunin, allocator, param);
}

void CStrategyTouyouCmdCtrl::DoKakunin2(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param) {
    Run(kKakunin2, allocator, param);
}

void CStrategyTouyouCmdCtrl::DoKakuninHoryoTouyou(ovra::IMemoryAllocator* allocator,
                                                  SStrategyTouyouCmdParam& param) {
    Run(kHoryo, allocator, param);
}

void CStrategyTouyouCmdCtrl::DoShoguu(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param) {
    Run(kShoguu, allocator, param);
}

void CStrategyTouyouCmdCtrl::DoKakuninCampaign(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param) {
    Run(kCampaign, allocator, param);
}

namespace touyou_cmd_hook {

// Null brings the dialogs back.
void Set(PFN_ANSWER answer) { s_pfnAnswer = answer; }
PFN_ANSWER pfnGet() { return s_pfnAnswer; }

}  // namespace touyou_cmd_hook
