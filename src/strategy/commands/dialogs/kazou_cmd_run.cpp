// The stipend command's runs: the player's command, a decision committed at a time with the dialog
// opened again until he cancels, and the turn's stipend prompt with the hook that answers in place of a
// player.
#include <algorithm>
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/kazou_cmd_dialog.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"
#include "text/mes_win.h"
#include "ui/framework/system_manager.h"

namespace kazou_cmd_run_cpp {

constexpr int32_t kCaption = 17;
constexpr int32_t kHeight = 476;
constexpr int32_t kDecideY = 413;
constexpr uint32_t kWindowId = 0x20000;
constexpr int32_t kCancelKind = 1;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(54);

// While this is null, the turn's prompt goes to the dialog; once set, it answers every prompt
// until Set(nullptr).
kazou_cmd_hook::PFN_ANSWER s_pfnAnswer = nullptr;

SQuorDialogParam MakeParam(ovra::IMemoryAllocator* allocator) {
    SQuorDialogParam param =
        cmd_dialog_frame::MakeParam(allocator, kHeight, kDecideY, static_cast<E_DLGCAPTION>(kCaption));
    param.uiWindowId = kWindowId;
    return param;
}

}  // namespace kazou_cmd_run_cpp

void kazou_cmd_hook::Set(PFN_ANSWER answer) { kazou_cmd_run_cpp::s_pfnAnswer = answer; }

kazou_cmd_hook::PFN_ANSWER kazou_cmd_hook::pfnGet() { return kazou_cmd_run_cpp::s_pfnAnswer; }

// Runs one dialog per pass and commits each decision before the next one opens. A city without a
// bound record or a valid district ends the command before anything is shown.
void CStrategyKazouCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* /*allocator2*/,
                                      ECity city) {
    using namespace kazou_cmd_run_cpp;
    const CCity* handle = realm_lookup::pcBoundCity(city);
    CDistrict* district = handle != nullptr ? realm_lookup::pcValidDistrict(handle->eGetDistrict()) : nullptr;
    if (district == nullptr) {
        return;
    }
    // The candidates of the first opening stay listed at every reopening: one raised to the highest
    // stipend shows again, no longer selectable.
    static EPerson s_aeCandidate[SStrategyKazouCmdParam::kPersonMax];
    static SStrategyKazouCmdParam s_Record;
    // -1 means no list has been taken yet. Zero is a real count, so an empty first list is still
    // reused and not gathered again.
    int32_t candidates = -1;
    int32_t firstFocus = 0;
    for (;;) {
        SQuorDialogParam param = MakeParam(allocator);
        // Built anew on each pass, so selections start empty; only the candidate list, its count
        // and the focus flag carry over.
        CKazouCmdDialog dialog;
        dialog.m_nCancelKind = kCancelKind;
        dialog.SetFirstFocus(firstFocus);
        const bool decided = cmd_dialog_frame::bRun(
            dialog, param, kHelpTopic,
            [&](CKazouCmdDialog& d) {
                if (candidates < 0) {
                    d.SetDistrict(district);
                    // This call also writes the count into candidates, which sends the next pass
                    // to the other branch. The numbers must be copied out because the returned
                    // array belongs to the dialog, which is destroyed at the end of the pass.
                    const EPerson* gathered = d.pcGetCandidates(candidates);
                    std::copy(gathered, gathered + candidates, s_aeCandidate);
                } else {
                    d.SetCandidates(s_aeCandidate, candidates, district);
                }
            },
            s_Record);
        if (!decided) {
            return;
        }
        // The first opening focuses the selected option, every later one the officer list.
        firstFocus = 1;
        PostProcess(s_Record);
    }
}

int32_t CStrategyKazouCmdCtrl::DoTurnPrompt(ovra::IMemoryAllocator* allocator, const CPerson** officers,
                                            int32_t count, CDistrict* district, SStrategyKazouCmdParam& param) {
    using namespace kazou_cmd_run_cpp;
    // Tested before the screen check, so the hook also answers where no window system exists.
    if (s_pfnAnswer != nullptr) {
        static EPerson s_aeOffered[SStrategyKazouCmdParam::kPersonMax];
        // A null array or a negative count offers nobody, and 1,500 officers would be cut to
        // 1,300.
        const int32_t n = officers != nullptr ? std::clamp(count, 0, SStrategyKazouCmdParam::kPersonMax) : 0;
        for (int32_t i = 0; i < n; ++i) {
            // A null entry becomes -1 instead of being skipped, so index i still matches the
            // caller's officers[i].
            s_aeOffered[i] = officers[i] != nullptr ? officers[i]->eGetNumber() : static_cast<EPerson>(-1);
        }
        return s_pfnAnswer(s_aeOffered, n, district, param);
    }
    // Without a screen (or with the headless reader answering the waits) nobody can answer.
    if (g_SystemManager.pGetWindowSystem() == nullptr || mes_win_reader::isActive()) {
        // Reads to the caller like a cancelled dialog, with param left untouched.
        return 0;
    }
    SQuorDialogParam dialogParam = MakeParam(allocator);
    if (dialogParam.pAllocator == nullptr) {
        return 0;
    }
    CKazouCmdDialog dialog;
    dialog.m_nCancelKind = kCancelKind;
    // Opens once, without a loop, and does not call PostProcess: the decision is left in param for
    // the caller.
    return cmd_dialog_frame::bRun(dialog, dialogParam, kHelpTopic,
                                  [&](CKazouCmdDialog& d) { d.SetMember(officers, count, district); }, param)
               ? 1
               : 0;
}
