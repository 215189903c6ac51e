// The negotiation dialog's content choices: the content buttons enabled or disabled by the rules with
// the message that tells why, and the demand and tribute commands that run the goods, item, prisoner,
// city and technology choices and write the chosen content into the record.
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"

#include <algorithm>
#include <array>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "params/param_city.h"
#include "params/param_technology.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_gaikou_terms.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_busshi_cmd_dialog.h"
#include "strategy/diplomacy/gaikou_dialog_frame.h"
#include "strategy/diplomacy/gaikou_hisaku_cmd_dialog.h"
#include "strategy/diplomacy/gaikou_item_cmd_dialog.h"
#include "strategy/diplomacy/gaikou_rules_busshi.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace gaikou_kousyou_cmd_dialog_content_cpp {

// Turns a pushed content button into a new demand or tribute in m_Record. UpdateMarkerButton
// settles which buttons can be pushed, and bRunMarkerCommand passes a push on to its command. The
// larger choices open a modal list or child dialog, start it from the terms m_Record holds, and
// hand the result to SetChoice, which writes a demand itself and leaves a tribute to SetTeiji. The
// commands here write to m_Record only after the player has confirmed, so false means the record
// is as it was and the caller can stay on the page.
constexpr int32_t kMsgAskMitsugimono = 10945;
constexpr int32_t kMsgAskHisakuFull = 10941;
constexpr int32_t kMsgAskHisakuDeveloping = 10942;
// Sizes the held array in bCmdHisaku as well as its slot loop, so the two stay in step.
constexpr int32_t kHisakuSlots = 3;
constexpr int32_t kHisakuDlgType = 2;
// The goods, item and prisoner captions go into the child dialog's frame. The technology caption
// has no frame to go to, since that choice is a bare list, so it is added to and removed from
// CListCtrl around the call.
constexpr int32_t kCaptionBusshi = 75;
constexpr int32_t kCaptionItem = 76;
constexpr int32_t kCaptionHoryo = 77;
constexpr int32_t kCaptionTech = 78;
constexpr int32_t kListCaptionItemDemand = 15;
constexpr int32_t kListCaptionItemTribute = 16;
constexpr int32_t kBusshiHeight = 332;
constexpr int32_t kSelectHeight = 480;
constexpr int32_t kListCity = 28;
constexpr int32_t kListTechnology = 98;
constexpr uint32_t kListPriority = 0x1000;
// Room of the prisoner buffer in bCmdSelect. GatherHoryo receives only a pointer and no size, so
// this must cover the largest number it can write.
constexpr int32_t kHoryoRoom = 1500;
constexpr ECancel kCancelClose = static_cast<ECancel>(2);

// Anything other than food or soldiers comes out as gold, so a new kind of goods needs its own
// case here or it would be counted against the gold stock.
int32_t nBusshiType(EGaikouNaiyou kind) {
    return kind == GAIKOU_NAIYOU_HYOUROU ? GAIKOU_BUSSHI_FOOD
           : kind == GAIKOU_NAIYOU_HEIRYOKU ? GAIKOU_BUSSHI_SOLDIER
                                             : GAIKOU_BUSSHI_GOLD;
}

// A list over rows on a tab set; the chosen row or -1.
int32_t nRunList(int32_t type, int32_t kind, CSelData* rows, uint32_t count, LIST_TAB_PARAM* tabs, CView* parent,
                 uint32_t priority, ovra::IMemoryAllocator* allocator) {
    CListCtrl list;
    // Callers test the returned row against both ends of their own array before indexing with it,
    // because a closed list gives a negative row.
    return list.nOpen(static_cast<E_LISTTYPE>(type), static_cast<EDataKind>(kind), rows, count, 1, 1, LBMODE_NORMAL,
                      parent, tabs, priority, kCancelClose, allocator, nullptr, -1, -1, nullptr, -1);
}

// The words the goods, item and prisoner records share: the term the dialog sets (kind, and the
// value it holds already when the term is of that kind), the other term as it stands, the envoy and
// the side; a tribute also the wish list and the asked tribute as its reference.
template <class TRecord>
void FillChoiceRecord(TRecord& r, bool demand, EGaikouNaiyou kind, const SStrategyGaikouKousyouCmdParam& record,
                      EGaikouNaiyou* wishKinds, int32_t* wishValues, int32_t wishCount) {
    r.bYoukyuu = demand ? 1 : 0;
    // pEnvoy is dereferenced without a test, so the record must name an envoy before a choice is
    // opened.
    r.eEnvoy = record.pEnvoy->eGetNumber();
    r.eSide = record.eSide;
    if (demand) {
        r.eYoukyuuNaiyou = kind;
        // The old amount is carried over only within one kind. With a demand of 3000 gold in the
        // record, reopening gold starts at 3000, while opening food starts at 0 because 3000 was
        // never an amount of food.
        r.nYoukyuuValue = record.eYoukyuuNaiyou == kind ? record.nYoukyuuValue : 0;
        r.eTeijiNaiyou = record.eTeijiNaiyou;
        r.nTeijiValue = record.nTeijiValue;
        // A demand leaves the wish list and reference fields untouched, so they keep whatever the
        // caller's record was initialised with.
        return;
    }
    r.eYoukyuuNaiyou = record.eYoukyuuNaiyou;
    r.nYoukyuuValue = record.nYoukyuuValue;
    r.eTeijiNaiyou = kind;
    r.nTeijiValue = record.eTeijiNaiyou == kind ? record.nTeijiValue : 0;
    // These point into the dialog's own arrays and are not copies, so the arrays must stay
    // unchanged in place while the child dialog runs.
    r.piKibouNaiyou = wishKinds;
    r.piKibouValue = wishValues;
    r.nKibouCount = wishCount;
    // The reference keeps the tribute as it stood, whatever its kind. It is needed because
    // eTeijiNaiyou was just overwritten with the kind being chosen, which may differ.
    r.eRefTeijiNaiyou = record.eTeijiNaiyou;
    r.nRefTeijiValue = record.nTeijiValue;
}

}  // namespace gaikou_kousyou_cmd_dialog_content_cpp

// ======== the buttons' states ========

void CGaikouKousyouCmdDialog::SetDisableMarkerButton(E_MARKERBTN button, const char* message) {
    // Message and disabled state are set together or not at all: a number out of range, a button
    // that was not created or a null message leaves the button as it was.
    if (button < 0 || button >= MARKERBTN_NUM || m_apcMarkerButton[button] == nullptr || message == nullptr) {
        return;
    }
    m_apcMarkerButton[button]->SetDisableMsg(message);
    m_apcMarkerButton[button]->SetPushable(0);
}

// Refreshes one half of the buttons: the demand buttons on the demand detail page, the tribute
// buttons on every other page. The other half keeps its last state until its own page is updated.
void CGaikouKousyouCmdDialog::UpdateMarkerButton() {
    if (!m_bParties) {
        return;
    }
    const bool demand = m_nPage == kGaikouPageYoukyuuDetail;
    for (int32_t b = 0; b < MARKERBTN_NUM; ++b) {
        const E_MARKERBTN button = static_cast<E_MARKERBTN>(b);
        if (m_apcMarkerButton[b] == nullptr || bIsYoukyuuMarkerButton(button) != demand) {
            continue;
        }
        // The current demand is one of the inputs, so a button's state can be out of date once
        // eYoukyuuNaiyou changes and until this runs again.
        const SGaikouDisable why =
            CalcGaikouMarkerDisable(button, m_Record.pTargetForce, m_Parties, m_Record.eYoukyuuNaiyou);
        // Zero is stored for an allowed button too, which wipes the reason left from an earlier
        // update.
        m_anDisableMsg[b] = why.nMessage;
        if (why.nMessage == 0) {
            m_apcMarkerButton[b]->SetPushable(1);
            continue;
        }
        CMsgArgs args(static_cast<uint32_t>(why.nMessage));
        // A negative nNumber means the message takes no number. Zero is a real value and is filled
        // in.
        if (why.nNumber >= 0) {
            args.SetNum(0, why.nNumber);
        }
        SetDisableMarkerButton(button, CreateMessage(args));
    }
}

// ======== the commands ========

bool CGaikouKousyouCmdDialog::bRunMarkerCommand(E_MARKERBTN button) {
    // True means the record now holds the choice and the page handlers go back to the page they
    // came from; false keeps the detail page open. A new button needs a case here, otherwise its
    // push falls to the default and does nothing.
    switch (button) {
        case MARKERBTN_YOUKYUU_MITSUGIMONO: return bCmdYoukyuuMITSUGIMONO();
        case MARKERBTN_YOUKYUU_DOUMEI: return bCmdYoukyuuDOUMEI();
        case MARKERBTN_YOUKYUU_DOUMEIENCHOU: return bCmdYoukyuuDOUMEIENCHOU();
        case MARKERBTN_YOUKYUU_TEISEN: return bCmdYoukyuuTEISEN();
        case MARKERBTN_YOUKYUU_TEISENENCHOU: return bCmdYoukyuuTEISENENCHOU();
        case MARKERBTN_YOUKYUU_YOUSEI: return bCmdYoukyuuYOUSEI();
        case MARKERBTN_YOUKYUU_GOLD: return bCmdYoukyuuGOLD();
        case MARKERBTN_YOUKYUU_FOOD: return bCmdYoukyuuFOOD();
        case MARKERBTN_YOUKYUU_SOLDIER: return bCmdYoukyuuSOLDIER();
        case MARKERBTN_YOUKYUU_ITEM: return bCmdYoukyuuITEM();
        case MARKERBTN_YOUKYUU_HORYO: return bCmdYoukyuuHORYO();
        case MARKERBTN_YOUKYUU_TECH: return bCmdYoukyuuTECH();
        case MARKERBTN_YOUKYUU_KANKOKU: return bCmdYoukyuuKANKOKU();
        case MARKERBTN_TEIJI_GOLD: return bCmdTeijiGOLD();
        case MARKERBTN_TEIJI_FOOD: return bCmdTeijiFOOD();
        case MARKERBTN_TEIJI_SOLDIER: return bCmdTeijiSOLDIER();
        case MARKERBTN_TEIJI_ITEM: return bCmdTeijiITEM();
        case MARKERBTN_TEIJI_HORYO: return bCmdTeijiHORYO();
        case MARKERBTN_TEIJI_TECH: return bCmdTeijiTECH();
        case MARKERBTN_TEIJI_NONE: return bCmdTeijiNONE();
        default: return false;
    }
}

// The question comes before any write, so a refusal leaves the earlier demand standing. After a
// yes, EventHandleYoukyuuDetail goes straight on to the decide command.
bool CGaikouKousyouCmdDialog::bCmdYoukyuuMITSUGIMONO() {
    if (!bAsk(gaikou_kousyou_cmd_dialog_content_cpp::kMsgAskMitsugimono)) {
        return false;
    }
    m_Record.eYoukyuuNaiyou = GAIKOU_NAIYOU_MITSUGIMONO;
    m_Record.nYoukyuuValue = 0;
    return true;
}

bool CGaikouKousyouCmdDialog::bCmdYoukyuuDOUMEI() {
    m_Record.eYoukyuuNaiyou = GAIKOU_NAIYOU_DOUMEI;
    return true;
}

bool CGaikouKousyouCmdDialog::bCmdYoukyuuTEISEN() {
    m_Record.eYoukyuuNaiyou = GAIKOU_NAIYOU_TEISEN;
    return true;
}

// An extension carries no value of its own, so the value is zeroed; otherwise the amount or city
// number of an earlier demand would stay beside the new kind.
bool CGaikouKousyouCmdDialog::bCmdYoukyuuDOUMEIENCHOU() {
    m_Record.eYoukyuuNaiyou = GAIKOU_NAIYOU_DOUMEI_ENCHOU;
    m_Record.nYoukyuuValue = 0;
    return true;
}

bool CGaikouKousyouCmdDialog::bCmdYoukyuuTEISENENCHOU() {
    m_Record.eYoukyuuNaiyou = GAIKOU_NAIYOU_TEISEN_ENCHOU;
    m_Record.nYoukyuuValue = 0;
    return true;
}

// This demand is made without a tribute, so any tribute chosen earlier is dropped. The fields are
// written directly and not through SetTeiji, which would also overwrite the answer fields.
bool CGaikouKousyouCmdDialog::bCmdYoukyuuKANKOKU() {
    m_Record.eYoukyuuNaiyou = GAIKOU_NAIYOU_KANKOKU;
    m_Record.eTeijiNaiyou = GAIKOU_NAIYOU_NONE;
    m_Record.nTeijiValue = 0;
    return true;
}

// Lets the player pick one of the cities in m_aeCity. The rows are built in the same order as that
// array, so the chosen row is also the index of the city.
bool CGaikouKousyouCmdDialog::bCmdYoukyuuYOUSEI() {
    using namespace gaikou_kousyou_cmd_dialog_content_cpp;
    std::array<CSelData, kCityNum> rows{};
    // The clamp keeps the loop inside rows, whose size is kCityNum, and turns a negative count
    // into an empty list.
    const int32_t count = std::clamp(m_nCityCount, 0, kCityNum);
    for (int32_t i = 0; i < count; ++i) {
        rows[static_cast<uint32_t>(i)] = CSelData(cGetCityElement()->pcGetCity(m_aeCity[i]), 1, 0);
    }
    if (count == 0) {
        return false;
    }
    const int32_t row = nRunList(1, kListCity, rows.data(), static_cast<uint32_t>(count),
                                 SParamCity::pGetTabSet(SParamCity::kTabSetCityList), this,
                                 rGetParam().uiPriority + kListPriority, pGetParamAllocator());
    if (row < 0 || row >= count) {
        return false;
    }
    const ECity city = m_aeCity[row];
    // The city is looked up again before it is written; if the lookup finds none, the command
    // counts as not chosen.
    if (realm_lookup::pcBoundCity(city) == nullptr) {
        return false;
    }
    m_Record.eYoukyuuNaiyou = GAIKOU_NAIYOU_YOUSEI;
    m_Record.nYoukyuuValue = city;
    return true;
}

bool CGaikouKousyouCmdDialog::bCmdTeijiNONE() {
    // Offering nothing is a choice like the others: it passes through SetTeiji, so the answer is
    // cleared as well, and it returns true so that the page closes.
    SetTeiji(GAIKOU_NAIYOU_NONE, 0);
    return true;
}

// The common end of the choosers. Kind and value are written together, since the value is an
// amount, an item, a person, a plan or a technology depending on the kind.
void CGaikouKousyouCmdDialog::SetChoice(bool demand, EGaikouNaiyou kind, int32_t value) {
    if (demand) {
        m_Record.eYoukyuuNaiyou = kind;
        m_Record.nYoukyuuValue = value;
    } else {
        SetTeiji(kind, value);
    }
}

// A tribute always becomes the answer (the Kaitou fields). It also becomes the asked tribute (the
// Teiji fields) when the detail page was entered from the GAIKOUSTATE_MITSUGIMONO page. From
// another page the asked tribute stays, so that the answer can differ from it. This relies on
// m_nReturnPage having been set before the detail page opened.
void CGaikouKousyouCmdDialog::SetTeiji(EGaikouNaiyou kind, int32_t value) {
    if (m_nReturnPage == GAIKOUSTATE_MITSUGIMONO) {
        m_Record.eTeijiNaiyou = kind;
        m_Record.nTeijiValue = value;
    }
    m_Record.eKaitouNaiyou = kind;
    m_Record.nKaitouValue = value;
}

// Runs the amount dialog for gold, food or soldiers. The stocks are those of the two districts in
// m_Parties, not of the whole forces, and both are needed because the giver's stock and the
// receiver's free room each bound the amount.
bool CGaikouKousyouCmdDialog::bCmdBusshi(bool demand, EGaikouNaiyou kind) {
    using namespace gaikou_kousyou_cmd_dialog_content_cpp;
    if (!m_bParties) {
        return false;
    }
    const int32_t type = nBusshiType(kind);
    const int32_t limit = nGetBusshiStockLimit(type);
    const int32_t envoyStock = nGetBusshiStock(m_Parties.pEnvoyDistrict, type);
    const int32_t targetStock = nGetBusshiStock(m_Parties.pTargetDistrict, type);
    SStrategyGaikouBusshiCmdParam r{};
    FillChoiceRecord(r, demand, kind, m_Record, m_aeWishKind, m_anWishValue, m_nWishCount);
    r.eBusshiType = type;
    r.eEnvoyDistrict = m_Parties.pEnvoyDistrict->eGetNumber();
    r.eTargetDistrict = m_Parties.pTargetDistrict->eGetNumber();
    // The most that can move is the smaller of what the giver has and what the receiver can still
    // store. For a demand with 5000 in the target's district, a limit of 10000 and 8000 in the
    // envoy's district, it is min(5000, 2000) = 2000. A tribute swaps the two districts.
    r.nMax = demand ? std::min(targetStock, limit - envoyStock) : std::min(envoyStock, limit - targetStock);
    r.bAutoTeiji = demand ? 0 : 1;
    SQuorDialogParam frame = MakeGaikouDialogFrame(pGetParamAllocator(), kBusshiHeight,
                                                   static_cast<E_DLGCAPTION>(kCaptionBusshi), &rGetParam());
    CGaikouBusshiCmdDialog* dialog = pNewWidgetObject<CGaikouBusshiCmdDialog>(frame.pAllocator);
    if (dialog == nullptr) {
        return false;
    }
    dialog->Initialize(frame);
    dialog->m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    dialog->SetParam(r);
    const bool decided = dialog->DoModal(nullptr) != 0;
    // The result has to be fetched before the dialog is destroyed below. After a cancel r is not
    // read back.
    if (decided) {
        dialog->GetParam(r);
    }
    // Runs for decide and cancel alike, before the early return, so the dialog is freed on both
    // paths, and with the allocator that created it.
    DeleteWidgetObject(dialog, frame.pAllocator);
    if (!decided) {
        return false;
    }
    SetChoice(demand, kind, demand ? r.nYoukyuuValue : r.nTeijiValue);
    return true;
}

// Runs the item or the prisoner dialog through their common base. The rows are written straight
// into the dialog's own buffer, so the dialog has to be created before the candidates are gathered
// and destroyed after the result is read.
bool CGaikouKousyouCmdDialog::bCmdSelect(bool demand, EGaikouNaiyou kind) {
    using namespace gaikou_kousyou_cmd_dialog_content_cpp;
    if (!m_bParties) {
        return false;
    }
    const bool item = kind == GAIKOU_NAIYOU_MEIHIN;
    // A demand takes from the target and a tribute takes from the envoy's force. The gathering
    // below needs only giver and receiver and does not look at the direction again.
    CForce* giver = demand ? m_Record.pTargetForce : m_Parties.pEnvoyForce;
    CForce* receiver = demand ? m_Parties.pEnvoyForce : m_Record.pTargetForce;
    SQuorDialogParam frame =
        MakeGaikouDialogFrame(pGetParamAllocator(), kSelectHeight,
                              static_cast<E_DLGCAPTION>(item ? kCaptionItem : kCaptionHoryo), &rGetParam());
    CGaikouSelectCmdDialog* dialog = nullptr;
    if (item) {
        dialog = pNewWidgetObject<CGaikouItemCmdDialog>(frame.pAllocator);
    } else {
        dialog = pNewWidgetObject<CGaikouHoryoCmdDialog>(frame.pAllocator);
    }
    if (dialog == nullptr) {
        return false;
    }
    const EGaikouNaiyou currentKind = demand ? m_Record.eYoukyuuNaiyou : m_Record.eTeijiNaiyou;
    const int32_t currentValue = demand ? m_Record.nYoukyuuValue : m_Record.nTeijiValue;
    // A row is marked only if the standing term is of this same kind. Without that test a demand
    // of 12 gold would mark item number 12.
    const bool current = currentKind == kind;
    int32_t count = 0;
    CSelData* rows = dialog->pGetRows();
    if (item) {
        std::array<EItem, quorfunc::kForceItemMax> items{};
        const int32_t n = quorfunc::GatherForceItem(giver->eGetNumber(), items.data());
        // Two bounds apply: the number gathered and the dialog's row capacity. Candidates beyond
        // the capacity are left out of the list.
        for (int32_t i = 0; i < n && count < static_cast<int32_t>(CGaikouSelectCmdDialog::kRowCapacity); ++i) {
            const EItem e = items[static_cast<uint32_t>(i)];
            rows[count++] = CSelData(cGetItemElement()->pcGetItem(e), 1, current && currentValue == e ? 1 : 0);
        }
    } else {
        // Static because of its size, which keeps 1500 entries off the stack. Old entries remain
        // from earlier calls, so only the first n are valid, and two calls must not use it at
        // once.
        static std::array<EPerson, kHoryoRoom> s_Prisoners;
        const int32_t n = giver->GatherHoryo(s_Prisoners.data(), receiver->eGetNumber());
        for (int32_t i = 0; i < n && count < static_cast<int32_t>(CGaikouSelectCmdDialog::kRowCapacity); ++i) {
            const EPerson p = s_Prisoners[static_cast<uint32_t>(i)];
            rows[count++] = CSelData(cGetPersonElement()->pcGetPerson(p), 1, current && currentValue == p ? 1 : 0);
        }
    }
    // Items use the prisoner record too, since both dialogs are driven through the same base class
    // and return their choice in eResult.
    SStrategyGaikouHoryoCmdParam r{};
    FillChoiceRecord(r, demand, kind, m_Record, m_aeWishKind, m_anWishValue, m_nWishCount);
    r.eEnvoyForce = m_Parties.pEnvoyForce->eGetNumber();
    r.eTargetForce = m_Record.pTargetForce->eGetNumber();
    r.nRowCount = count;
    // Starts at the standing choice, or at -1 for none, which the test after the dialog takes as
    // nothing chosen.
    r.eResult = current ? currentValue : -1;
    dialog->Initialize(frame);
    dialog->m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    dialog->SetParam(r);
    const E_DLGCAPTION listCaption =
        static_cast<E_DLGCAPTION>(demand ? kListCaptionItemDemand : kListCaptionItemTribute);
    if (item) {
        CListCtrl::AddRemoveCaption(listCaption, 1);
    }
    const bool decided = dialog->DoModal(nullptr) != 0;
    // The caption is registered with CListCtrl and not with this dialog, so it must come off after
    // a cancel as well; that is why this stands before the test of decided.
    if (item) {
        CListCtrl::AddRemoveCaption(listCaption, 0);
    }
    if (decided) {
        dialog->GetParam(r);
    }
    DeleteWidgetObject(dialog, frame.pAllocator);
    // Deciding with no row chosen leaves eResult negative and counts as a cancel, so a negative
    // number never reaches the record.
    if (!decided || r.eResult < 0) {
        return false;
    }
    SetChoice(demand, kind, r.eResult);
    return true;
}

// Chooses a plan to demand or to offer. Only a demand can overfill the envoy's slots, so only a
// demand asks the question first.
bool CGaikouKousyouCmdDialog::bCmdHisaku(bool demand) {
    using namespace gaikou_kousyou_cmd_dialog_content_cpp;
    if (!m_bParties) {
        return false;
    }
    CForce* envoyForce = m_Parties.pEnvoyForce;
    if (demand) {
        // The plans the envoy's force holds: with every slot taken, or all but one while a plan is
        // being developed, a plan gained would push one out.
        const CHisaku* held[kHisakuSlots] = {};
        int32_t n = 0;
        for (uint32_t i = 0; i < static_cast<uint32_t>(kHisakuSlots); ++i) {
            const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(envoyForce->eGetHisaku(i)));
            if (plan != nullptr && plan->IsDataValid()) {
                // Valid plans are packed to the front, so an empty slot between two plans leaves
                // no gap and the message arguments run from 0 to n - 1.
                held[n++] = plan;
            }
        }
        const bool full = n == kHisakuSlots;
        // With 3 slots, three plans give the full message, and two plans with one in development
        // give the developing message. Two plans without development, or fewer, ask nothing.
        if (full || (n == kHisakuSlots - 1 && envoyForce->bIsHisakuKaihatsu())) {
            CMsgArgs ask(full ? kMsgAskHisakuFull : kMsgAskHisakuDeveloping);
            for (int32_t i = 0; i < n; ++i) {
                ask.SetBase(i, held[i]);
            }
            if (!bYesNoNarration(CreateMessage(ask), nullptr)) {
                return false;
            }
        }
    }
    const EGaikouNaiyou currentKind = demand ? m_Record.eYoukyuuNaiyou : m_Record.eTeijiNaiyou;
    const int32_t currentValue = demand ? m_Record.nYoukyuuValue : m_Record.nTeijiValue;
    CGaikouHisakuCmdDialog dialog(CREGION(0, 0, rcGetDialogRegion().width, rGetParam().rgRequest.height),
                                  pGetParamAllocator());
    FillChoiceRecord(dialog.m_Record, demand, GAIKOU_NAIYOU_HISAKU, m_Record, m_aeWishKind, m_anWishValue,
                     m_nWishCount);
    dialog.m_Record.eEnvoyForce = envoyForce->eGetNumber();
    dialog.m_Record.eTargetForce = m_Record.pTargetForce->eGetNumber();
    dialog.SetDlgType(kHisakuDlgType);
    // The plans offered for choice are the giver's: the target's for a demand, the envoy's force's
    // for a tribute.
    dialog.SetForce(demand ? m_Record.pTargetForce : envoyForce, 0, 0);
    if (currentKind == GAIKOU_NAIYOU_HISAKU) {
        dialog.SetDefaultHisaku(static_cast<EHisaku>(currentValue));
    }
    EHisaku chosen = static_cast<EHisaku>(-1);
    // GetParam is called only after a decide, and it may itself report that no plan was chosen;
    // either way the record stays as it was.
    if (dialog.DoModal(nullptr) == 0 || !dialog.GetParam(chosen)) {
        return false;
    }
    SetChoice(demand, GAIKOU_NAIYOU_HISAKU, chosen);
    return true;
}

// Chooses a technology from those that can pass between the two forces. Row i and technologies[i]
// belong together, so neither array may be sorted or filtered alone.
bool CGaikouKousyouCmdDialog::bCmdTech(bool demand) {
    using namespace gaikou_kousyou_cmd_dialog_content_cpp;
    if (!m_bParties) {
        return false;
    }
    std::array<ETechnology, quorfunc::kGaikouDemandTechnologyRoom> technologies{};
    // The forces are passed in the same order both ways and the flag alone gives the direction.
    // The cap keeps the loops inside the two fixed arrays whatever count is returned.
    const int32_t n = std::min(quorfunc::GatherYoukyuKanouTecnology(m_Parties.pEnvoyForce->eGetNumber(),
                                                                    m_Record.pTargetForce->eGetNumber(), demand ? 1 : 0,
                                                                    technologies.data()),
                               quorfunc::kGaikouDemandTechnologyRoom);
    // With nothing to choose, no list is opened and the context stays untouched.
    if (n <= 0) {
        return false;
    }
    const EGaikouNaiyou currentKind = demand ? m_Record.eYoukyuuNaiyou : m_Record.eTeijiNaiyou;
    const int32_t currentValue = demand ? m_Record.nYoukyuuValue : m_Record.nTeijiValue;
    std::array<CSelData, quorfunc::kGaikouDemandTechnologyRoom> rows{};
    for (int32_t i = 0; i < n; ++i) {
        const ETechnology t = technologies[static_cast<uint32_t>(i)];
        rows[static_cast<uint32_t>(i)] = CSelData(cGetTechnologyElement()->pcGetTechnology(t), 1,
                                                  currentKind == GAIKOU_NAIYOU_GIHOU && currentValue == t ? 1 : 0);
    }
    // The columns read the deal from the technology kind's context: a demand only the force that
    // would receive the technology (the envoy's), an offer the whole deal as the side whose view
    // counts sees it. The context names this dialog's records, so it is forgotten after the list.
    SParamTechnologyGaikouParam& context = SParamTechnology::GaikouParam;
    int32_t set = SParamTechnology::kTabSetDemand;
    if (demand) {
        context.pcForce = m_Parties.pEnvoyForce;
    } else {
        CForce* a = m_Parties.pEnvoyForce;
        CForce* b = m_Record.pTargetForce;
        const bool sideB = m_Record.eSide == GAIKOUSIDE_SHISHA;
        // The whole context is reset before it is filled, so that no field from an earlier list
        // survives into this one.
        context = SParamTechnologyGaikouParam{};
        context.pcForce = b;
        // The friendship is read from the side opposite the one using the dialog: on the envoy's
        // side it is the target's towards the envoy's force, on the receiving side the envoy's
        // force's towards the target.
        context.nFriendship = sideB ? b->nGetFriendship(a->eGetNumber()) : a->nGetFriendship(b->eGetNumber());
        context.pcForceA = a;
        context.pcForceB = b;
        context.pcEnvoy = m_Record.pEnvoy;
        context.eKind1 = m_Record.eYoukyuuNaiyou;
        context.nValue1 = m_Record.nYoukyuuValue;
        context.bSideB = sideB ? 1 : 0;
        // An offer with no demand behind it is a plain gift. The same test picks the tab set
        // below, so bPlain and the columns must change together.
        context.bPlain = m_Record.eYoukyuuNaiyou == GAIKOU_NAIYOU_NONE ? 1 : 0;
        context.peListKinds = m_aeWishKind;
        context.pnListValues = m_anWishValue;
        context.nListCount = m_nWishCount;
        context.eKind2 = m_Record.eTeijiNaiyou;
        context.nValue2 = m_Record.nTeijiValue;
        set = m_Record.eYoukyuuNaiyou == GAIKOU_NAIYOU_NONE ? SParamTechnology::kTabSetShinshou
                                                            : SParamTechnology::kTabSetMikomi;
    }
    const E_DLGCAPTION caption = static_cast<E_DLGCAPTION>(kCaptionTech);
    CListCtrl::AddRemoveCaption(caption, 1);
    const int32_t row = nRunList(0, kListTechnology, rows.data(), static_cast<uint32_t>(n),
                                 SParamTechnology::pGetTabSet(set), this, rGetParam().uiPriority + kListPriority,
                                 pGetParamAllocator());
    // Caption and context are both shared state outside this dialog, so they are cleared before
    // the row is tested, and a cancelled list leaves nothing behind.
    CListCtrl::AddRemoveCaption(caption, 0);
    SParamTechnology::ClearGaikouParam();
    if (row < 0 || row >= n) {
        return false;
    }
    const ETechnology chosen = technologies[static_cast<uint32_t>(row)];
    SetChoice(demand, GAIKOU_NAIYOU_GIHOU, chosen);
    return true;
}
