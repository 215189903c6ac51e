// The troop-arm choice of a formation unit: the choice table per category, the line of arms with the
// refused ones disabled (message 10670), and the decision that only an accepted arm passes.
#include "strategy/commands/dialogs/shutsujin_heika_dialog.h"

#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/widget_alloc.h"

namespace shutsujin_heika_dialog_cpp {

// Offers the troop arms open to one formation row and returns the chosen one, or -1 when there is
// none. The officer's own arm gives the category, and the category selects both the choices and
// the stock rows shown below them. eChoose stores the formation, row and category before the modal
// run, since Open and EnterDecideButton read them while the dialog is up. The formation is asked
// whether an arm is allowed and how much stock remains; the result goes back as a return value and
// is not entered into the formation here.
constexpr int32_t kMsgRefused = 10670;
constexpr int32_t kMsgKeyGuide = 7242;
// The category's arms after its base arm (which the officer's own arm replaces).
constexpr int32_t kChoices[3][CShutsujinHeikaDialog::kChoiceMax] = {
    {0, 3, 4, 5, 8, -1},
    {1, 3, 4, 6, 9, 10},
    {2, 3, 4, 7, 11, -1},
};
constexpr char kHeading[] = "\x95\xba\x89\xc8";  // 兵科

}  // namespace shutsujin_heika_dialog_cpp

using namespace shutsujin_heika_dialog_cpp;

int32_t CShutsujinHeikaDialog::s_anCursor[1] = {};
int32_t CToubatsuHeikaDialog::s_anCursor[1] = {};

int32_t CShutsujinHeikaDialog::nGetHeikaType(EHeika arm) {
    // A negative or unknown arm gives -1, which nMakeChoices answers with a count of 0.
    const CHeika* heika = arm >= 0 ? cGetHeikaElement()->pcGetHeika(arm) : nullptr;
    return heika != nullptr ? heika->pGetRecord()->nGet<SHeikaSaveData::kEquipType>() : -1;
}

int32_t CShutsujinHeikaDialog::nMakeChoices(int32_t category, EHeika own, EHeika (&out)[kChoiceMax]) {
    // Cleared before the category is checked, so the caller gets defined values even when it is
    // refused.
    for (EHeika& choice : out) {
        choice = static_cast<EHeika>(-1);
    }
    if (category < 0 || category > 2) {
        return 0;
    }
    for (int32_t i = 0; i < kChoiceMax; ++i) {
        out[i] = static_cast<EHeika>(kChoices[category][i]);
    }
    // Only the first slot changes: category 2 with own arm 12 would give 12, 3, 4, 7, 11 and -1.
    out[0] = own;
    // Must match the number of filled entries in the table row: six for category 1, five for the
    // others, whose last slot is -1.
    return category == 1 ? 6 : 5;
}

int32_t CShutsujinHeikaDialog::nChoiceX(int32_t count, int32_t index) {
    // Keeps the line centred in the 858 wide view: six choices of width 60 span 149 to 709 and
    // five span 199 to 659, both with their middle at 429.
    return (count == 6 ? 149 : 199) + index * 100;
}

EHeika CShutsujinHeikaDialog::eRun(CShutsujinCmdDialog& formation, int32_t row, ovra::IMemoryAllocator* allocator,
                                   uint32_t priority) {
    CShutsujinHeikaDialog dialog;
    return dialog.eChoose(formation, row, allocator, priority);
}

EHeika CToubatsuHeikaDialog::eRun(CShutsujinCmdDialog& formation, int32_t row, ovra::IMemoryAllocator* allocator,
                                  uint32_t priority) {
    CToubatsuHeikaDialog dialog;
    // eChoose is inherited, so the two runs differ only in the class of dialog built.
    return dialog.eChoose(formation, row, allocator, priority);
}

EHeika CShutsujinHeikaDialog::eChoose(CShutsujinCmdDialog& formation, int32_t row, ovra::IMemoryAllocator* allocator,
                                      uint32_t priority) {
    // Checked before the row is used as an index into the units.
    if (row < 0 || row >= CShutsujinCmdDialog::kUnitNum) {
        return static_cast<EHeika>(-1);
    }
    const SShutsujinUnitParam& unit = formation.rGetRecord().sUnit[row];
    if (unit.pcPerson == nullptr) {
        return static_cast<EHeika>(-1);
    }
    m_pcFormation = &formation;
    m_nRow = row;
    // The category follows the officer's own arm, not an arm already set for the unit.
    const EHeika own = unit.pcPerson->eGetHeika();
    m_nCategory = nGetHeikaType(own);
    const int32_t count = nMakeChoices(m_nCategory, own, m_aeChoice);
    if (count == 0) {
        return static_cast<EHeika>(-1);
    }
    const char* texts[kChoiceMax] = {};
    CREGION regions[kChoiceMax];
    int32_t disabled[kChoiceMax] = {};
    int32_t messages[kChoiceMax] = {};
    for (int32_t i = 0; i < count; ++i) {
        const CHeika* heika = cGetHeikaElement()->pcGetHeika(m_aeChoice[i]);
        texts[i] = heika != nullptr ? heika->strGetName() : "";
        regions[i] = CREGION(nChoiceX(count, i), 8, 60, 20);
        // The sense is turned round here: the formation reports what is allowed, the list wants
        // what is disabled.
        disabled[i] = formation.IsEnableHeika(row, m_aeChoice[i]) ? 0 : 1;
        messages[i] = kMsgRefused;
    }
    // The cursor starts on the officer's own arm, the first choice.
    m_pnCursor[0] = 0;
    // This holds pointers to the local arrays above, and the dialog in turn points to it; that
    // works because DoModal returns before these locals end.
    SFontSelectData data;
    data.rgView = CREGION(40, 103, 858, 36);
    data.ptLeftArrow = CNPOINT(20, 4);
    data.ptRightArrow = CNPOINT(818, 4);
    data.nCount = count;
    data.ppText = texts;
    data.pRegion = regions;
    data.pDisable = disabled;
    data.pDisableMsg = messages;
    const char* titles[1] = {""};
    SQuorDialogParam param;
    param.pAllocator = allocator;
    param.uiPriority = priority;
    param.rgRequest = CREGION(0, 0, 938, 230);
    param.uiDialogId = 0x400;
    Initialize(param);
    m_pszHeading = kHeading;
    m_nCount = 1;
    m_pData = &data;
    m_ppTitle = titles;
    m_pnSelect = m_pnCursor;
    m_rgTitle = CREGION(24, 24, 24, 24);
    m_nKeyGuideMsg = kMsgKeyGuide;
    m_dwButtonFlags |= kDecide | kCancel | kFrameBackground;
    // Called once the data, count and cursor pointer are in place, and before the modal run.
    InitSelect();
    if (DoModal() != 1) {
        return static_cast<EHeika>(-1);
    }
    const int32_t chosen = m_pnCursor[0];
    // Checked against the count, so with five choices index 5 yields -1.
    return chosen >= 0 && chosen < count ? m_aeChoice[chosen] : static_cast<EHeika>(-1);
}

bool CShutsujinHeikaDialog::bRowOf(int32_t category, int32_t i, int32_t& summary) {
    // The formation's summary rows: 1 soldiers, 3 rams, 4 catapults, 5..9 heavy armour, big shields,
    // tiger armour, chariots and repeating crossbows.
    static constexpr int32_t kRows[3][kChoiceMax] = {{1, 3, 4, 5, 6, -1}, {1, 3, 4, 5, 7, 8}, {1, 3, 4, 5, 9, -1}};
    if (category < 0 || category > 2 || i < 0 || i >= kChoiceMax) {
        return false;
    }
    // A -1 entry means the category has no such row: category 1 at index 4 gives 7, while category
    // 0 at index 5 returns false.
    summary = kRows[category][i];
    return summary >= 0;
}

void CShutsujinHeikaDialog::Open() {
    // The base opens first because the rows are created inside the dialog's view.
    CSelectDialog::Open();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr || m_pcFormation == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kChoiceMax; ++i) {
        int32_t summary = -1;
        if (!bRowOf(m_nCategory, i, summary)) {
            continue;
        }
        m_apcRow[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[i] == nullptr) {
            continue;
        }
        // A step of 145 with a width of 140 leaves gaps of 5; the sixth row ends at 905, inside
        // the 938 wide dialog.
        const CParamView2::SLayoutParamBase region{40 + i * 145, 150, 140, 30};
        const CParamView2::SLayoutParam layout{8, 62, TEXT_LOCATE_LEFT, 70, 62, TEXT_LOCATE_RIGHT,
                                               CParamView2::kStylePlate68};
        // With dialog id 0x400 the rows take ids 0x600 to 0x605.
        m_apcRow[i]->Create(rGetParam().uiDialogId + 0x200 + static_cast<uint32_t>(i), rGetParam().uiPriority + 2,
                            &region, &layout, view, allocator, 20);
        m_apcRow[i]->set_left(CShutsujinCmdDialog::strSummaryLabel(summary));
        int32_t value = 0;
        bool warn = false;
        // Soldiers and armour warn below 1000, so 999 warns and 1000 does not, while rams and
        // catapults warn only when none are left. Armour numbers are the summary row less 3, so
        // row 7 asks for armour 4.
        if (summary == 1) {
            value = m_pcFormation->nGetNokoriHeiryoku();
            warn = value < 1000;
        } else if (summary <= 4) {
            value = m_pcFormation->nGetNokoriHeiki(static_cast<EHeika>(summary));
            warn = value <= 0;
        } else {
            value = m_pcFormation->nGetNokoriHeisou(static_cast<EHeisou>(summary - 3));
            warn = value < 1000;
        }
        m_apcRow[i]->set_right(value);
        m_apcRow[i]->SetSlotColour(1, warn ? static_cast<EFontColor>(22) : static_cast<EFontColor>(21));
        m_apcRow[i]->bAddToManager();
    }
}

void CShutsujinHeikaDialog::Close() {
    // The rows go before the base closes, the reverse of the order in Open.
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pGetParamAllocator());
    }
    CSelectDialog::Close();
}

void CShutsujinHeikaDialog::EnterDecideButton() {
    // An index on an unused slot passes this range check but yields -1, which the next condition
    // refuses.
    const int32_t chosen = m_pnCursor[0];
    const EHeika arm = chosen >= 0 && chosen < kChoiceMax ? m_aeChoice[chosen] : static_cast<EHeika>(-1);
    // The formation is asked again at the moment of decision. A refused arm only plays sound 5 and
    // the dialog stays open.
    if (m_pcFormation != nullptr && arm >= 0 && m_pcFormation->IsEnableHeika(m_nRow, arm)) {
        PlayDialogSE(1);
        CSelectDialog::EnterDecideButton();
        return;
    }
    PlayDialogSE(5);
}

int32_t CShutsujinHeikaDialog::on_rr_up(EVENT_DATA* /*event*/) {
    // Goes through the same check as the decide button, so a refused arm cannot pass this way
    // either.
    EnterDecideButton();
    return 0;
}
