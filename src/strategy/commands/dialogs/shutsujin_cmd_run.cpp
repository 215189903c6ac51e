// The player's runs of the sortie and the subjugation: the sortie's target picked on the middle map
// and its formation dialog in a loop back to the target, the subjugation's dialog against the tribe
// staying at the city, and the formation dialogs the answering sorties and subjugations open for the
// player.
#include <algorithm>

#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "params/param_city.h"
#include "rules/quorfunc_houshin.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"
#include "strategy/commands/dialogs/shutsujin_cmd_run.h"
#include "strategy/commands/dialogs/toubatsu_cmd_dialog.h"
#include "text/msg_args.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/nar_button.h"

namespace shutsujin_cmd_run_cpp {

// Two commands follow one pattern: fill a record, let a modal dialog edit it, and pass it to
// PostProcess only if the run succeeds. The sortie goes back to its target list when the dialog is
// left without a decision, while the subjugation has a fixed target and gets a single run. A
// separate path, nFormInDialog, edits a record owned by its caller and posts nothing, so the
// caller learns the outcome from the returned 1 or 0. The middle map's target is shared state held
// by CListManager, which is why ePickTarget resets it after its list closes.
constexpr int32_t kDialogHeight = CShutsujinCmdDialog::kFrameHeight;
constexpr int32_t kDecideY = CShutsujinCmdDialog::kFrameDecideY;
constexpr E_DLGCAPTION kCaptionSortie = static_cast<E_DLGCAPTION>(4);
constexpr E_DLGCAPTION kCaptionToubatsu = static_cast<E_DLGCAPTION>(146);
constexpr EHelpId kHelpSortie = static_cast<EHelpId>(201);
constexpr EHelpId kHelpToubatsu = static_cast<EHelpId>(362);
constexpr EDataKind kCityKind = static_cast<EDataKind>(28);
constexpr int32_t kCityNum = 40;

// A fresh sortie record from city: six empty units, the report asked for.
SStrategyShutsujinCmdParam FreshSortie(ECity city, int32_t advised) {
    SStrategyShutsujinCmdParam record;
    record.eCity = city;
    record.bSpeech = 1;
    // Taken from the caller because it is the one value that survives a return to the target list;
    // everything else starts afresh.
    record.bAdvised = advised;
    return record;
}

// The target picked among the cities the force can attack from city; -1 when none was.
ECity ePickTarget(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city) {
    ECity attackable[kCityNum];
    // The count bounds the loop and the list, so it must stay within the 40 rows; a negative
    // result becomes 0 and leaves before anything is opened.
    const int32_t count = std::clamp(quorfunc::CalcAtackableCities(city, attackable), 0, kCityNum);
    if (count == 0) {
        return static_cast<ECity>(-1);
    }
    // The list gets this context by pointer and hands it to MapButtonCallback, so it has to live
    // until nOpen has returned.
    SShutsujinMapContext context;
    CStrategyShutsujinCmdCtrl::MakeMapContext(city, context);
    CSelData rows[kCityNum];
    for (int32_t i = 0; i < count; ++i) {
        // Each row carries the city object as its data, which is what allows the cast back to
        // CCity after the choice.
        rows[i] = CSelData(realm_lookup::pcBoundCity(attackable[i]), 1, 0);
    }
    // Caption and map target are set up in a pair and undone right after the list closes. A return
    // added in between would leave both behind.
    CListManager::AddCaption(kCaptionSortie);
    CListManager::SetMiddleMapTarget(realm_lookup::pcBoundCity(city), kCityKind);
    CListCtrl list;
    list.SetMapButtonCreateFunc(CStrategyShutsujinCmdCtrl::MapButtonCallback, &context);
    const int32_t result =
        list.nOpen(LISTTYPE_MIDDLEMAP, kCityKind, rows, static_cast<uint32_t>(count), 1, 1, LBMODE_NORMAL, nullptr,
                   SParamCity::pUseTemplateTab(SParamCity::kTemplateShutsujin), 0x51000, static_cast<ECancel>(2), allocator,
                   static_cast<ovra::CMemoryAllocator*>(nullptr), 0, 0, nullptr, 0);
    static_cast<void>(allocator2);
    CListManager::RemoveCaption(kCaptionSortie);
    CListManager::SetMiddleMapTarget(nullptr, kListDataNone);
    // The result only tells whether a choice was made: with 5 rows, 0 to 4 go on, while -1 or 5
    // count as no target. The city itself is read from the selected row.
    if (result < 0 || result >= count) {
        return static_cast<ECity>(-1);
    }
    const CSelData* chosen = CListManager::pGetSelectedData(rows, static_cast<uint32_t>(count));
    const CCity* target = chosen != nullptr ? static_cast<const CCity*>(chosen->pGetData()) : nullptr;
    return target != nullptr ? target->eGetNumber() : static_cast<ECity>(-1);
}

// The player's formation of record in a dialog of kind TDialog (help: its help page).
template <class TDialog, class TRecord>
int32_t nFormInDialog(ovra::IMemoryAllocator* allocator, TRecord& record, int32_t maxUnits, int32_t cancelKind,
                      int32_t caption, EHelpId help) {
    // Initialize comes first, then the record and the unit limit, so that the candidates gathered
    // further down are judged with both in place.
    SQuorDialogParam param = cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY,
                                                         static_cast<E_DLGCAPTION>(caption));
    TDialog dialog;
    dialog.Initialize(param);
    dialog.SetParam(record);
    dialog.SetMaxUnitNum(maxUnits);
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide;
    // The cancel kind doubles as a switch: 0 or more shows the cancel button and is stored, a
    // negative value such as -1 marks a formation that must be decided.
    if (cancelKind >= 0) {
        dialog.m_dwButtonFlags |= CQuorDialog::kCancel;
        dialog.m_nCancelKind = cancelKind;
    } else {
        // An interception offers only decide; when no unit can be formed at all the player could never
        // decide, so the dialog then lets him send none.
        dialog.GatherCandidates();
        if (!dialog.bCanFormUnit()) {
            dialog.m_dwButtonFlags |= CQuorDialog::kCancel;
        }
    }
    dialog.m_eHelpId = help;
    // Without a decision GetParam is not reached, so the dialog's edits are not copied back into
    // the caller's record.
    if (dialog.DoModal(nullptr) != 1) {
        return 0;
    }
    return dialog.GetParam(record) ? 1 : 0;
}

// Binds the dialog type and help page, which leaves a plain function that Install can take as a
// hook.
int32_t nFormForPlayer(ovra::IMemoryAllocator* allocator, SStrategyShutsujinCmdParam& record, int32_t maxUnits,
                       int32_t cancelKind, int32_t caption) {
    return nFormInDialog<CShutsujinCmdDialog>(allocator, record, maxUnits, cancelKind, caption, kHelpSortie);
}

int32_t nFormToubatsuForPlayer(ovra::IMemoryAllocator* allocator, SStrategyToubatsuCmdParam& record,
                               int32_t maxUnits, int32_t cancelKind, int32_t caption) {
    return nFormInDialog<CToubatsuCmdDialog>(allocator, record, maxUnits, cancelKind, caption, kHelpToubatsu);
}

}  // namespace shutsujin_cmd_run_cpp

using namespace shutsujin_cmd_run_cpp;

void CStrategyShutsujinCmdCtrl::MapButtonCallback(void* context, void* button, int32_t city) {
    const auto* map = static_cast<const SShutsujinMapContext*>(context);
    auto* nar = static_cast<CQuorNarButton*>(button);
    // Both pointers arrive untyped; if either is null the button is left as it was.
    if (map == nullptr || nar == nullptr) {
        return;
    }
    // The message number is also the verdict: 0 means the city can be chosen, and any other number
    // is the text shown on the disabled button.
    if (const uint32_t message = uiGetMapButtonDisableMsg(map, static_cast<ECity>(city)); message != 0) {
        nar->SetDisableMsg(CreateMessage(CMsgArgs(message)));
    }
}

void CStrategyShutsujinCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2,
                                          ECity city) {
    int32_t advised = 0;
    for (;;) {
        // Built anew in each round, so units formed against one target are not carried over to the
        // next.
        SStrategyShutsujinCmdParam record = FreshSortie(city, advised);
        const ECity target = ePickTarget(allocator, allocator2, city);
        // Giving up in the target list is the only way out of the loop without a sortie.
        if (target == -1) {
            return;
        }
        record.eTargetCity = target;
        record.eStrategist = kNoPerson;
        SQuorDialogParam param = cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY, kCaptionSortie);
        CShutsujinCmdDialog dialog;
        const auto set = [&record](CShutsujinCmdDialog& d) { d.SetParam(record); };
        if (cmd_dialog_frame::bRun(dialog, param, kHelpSortie, set, record)) {
            PostProcess(record, nullptr);
            return;
        }
        // Read from the dialog because the run did not succeed, and done before the dialog is
        // destroyed at the end of this round.
        advised = dialog.rGetRecord().bAdvised;
        CListManager::SetMiddleMapTarget(nullptr, kListDataNone);
    }
}

void CStrategyToubatsuCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* /*allocator2*/,
                                         ECity city) {
    const CCity* handle = realm_lookup::pcBoundCity(city);
    if (handle == nullptr) {
        return;
    }
    SStrategyToubatsuCmdParam record;
    record.eCity = city;
    // The tribe stays at the city itself, so the city is both origin and target.
    record.eTargetCity = city;
    record.eTargetGunzei = handle->eGetStayForeignerGunzei();
    // A negative army number skips the lookup; the tribe is then null and the target force becomes
    // -1.
    const CForeignerGunzei* tribe =
        record.eTargetGunzei >= 0
            ? pcBound(cGetForeignerGunzeiElement()->pcGetForeignerGunzei(record.eTargetGunzei))
            : nullptr;
    record.eTargetForce = tribe != nullptr ? tribe->eGetForeignerForce() : static_cast<EForeignerForce>(-1);
    record.eType = SHUTSUZIN_GEIGEKI;
    record.bSpeech = 1;
    SQuorDialogParam param = cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY, kCaptionToubatsu);
    CToubatsuCmdDialog dialog;
    const auto set = [&record](CToubatsuCmdDialog& d) { d.SetParam(record); };
    if (cmd_dialog_frame::bRun(dialog, param, kHelpToubatsu, set, record)) {
        PostProcess(record, nullptr);
    }
    // Reached after a posted command as well as after a cancelled one.
    CListManager::SetMiddleMapTarget(nullptr, kListDataNone);
}

namespace shutsujin_cmd_run {

void InstallPlayerForm() {
    // Only function pointers are handed over here; a dialog is built when one of them is called.
    shutsujin_player_form::Install(nFormForPlayer);
    toubatsu_player_form::Install(nFormToubatsuForPlayer);
}

}  // namespace shutsujin_cmd_run
