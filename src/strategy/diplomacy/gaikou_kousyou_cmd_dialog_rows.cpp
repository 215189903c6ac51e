// The negotiation dialog's estimates on the screen: the content buttons' faces with the impression
// each content needs or "見込無", the rows of contents, conditions, prospect and impression of each
// page, and the success rate they and page 0's warning are read from.
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"

#include <cstdio>

#include "gamedata/realm/force.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "strategy/diplomacy/gaikou_choice_rows.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog_layout.h"
#include "strategy/diplomacy/gaikou_rules_append.h"
#include "strategy/diplomacy/gaikou_rules_wording.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"

namespace gaikou_kousyou_cmd_dialog_rows_cpp {

// Turns the negotiation record and the two parties into what the player reads, along two separate
// paths. The faces go through DrawMarkerButton(), which estimates each made button on its own and
// hands the result to the three-argument overload that paints it. The rows go through
// UpdateParamView, which first takes one success rate from nCalcSuccessRate and then reads both
// the prospect and the form of the impression row from it. Taking that rate also writes the deny
// reason into m_Record, so refreshing the rows changes the record. Widgets and images that were
// not made are null and are passed over.
constexpr int32_t kItemOrPrisonerShift = 50;

// Kinds whose rows start 50 further right: a row laid out at x 24 then stands at 74 with its width
// unchanged.
bool bShifted(EGaikouNaiyou kind) { return kind == GAIKOU_NAIYOU_MEIHIN || kind == GAIKOU_NAIYOU_HORYO; }

}  // namespace gaikou_kousyou_cmd_dialog_rows_cpp

// The verdict depends on m_nPage, the page being shown, while the caller decides by m_nReturnPage
// whether estimates are drawn at all.
bool CGaikouKousyouCmdDialog::bCheckSimpleMikomi(E_MARKERBTN button) const {
    return bCheckGaikouSimpleMikomiOnPage(button, m_nPage, m_Parties.pEnvoyForce, m_Record.pTargetForce);
}

// Chooses by m_nReturnPage what is repainted: nothing in the final state, every made button with
// its estimate in the demand state, and otherwise just the buttons outside the demand set, which
// leaves the demand faces as they were.
void CGaikouKousyouCmdDialog::DrawMarkerButton() {
    if (m_nReturnPage == GAIKOUSTATE_SAISHUU) {
        return;
    }
    // Read once before the loop, so that all faces are measured against the same impression.
    const int32_t impression = nGetTargetShinshou();
    for (int32_t b = 0; b < MARKERBTN_NUM; ++b) {
        const E_MARKERBTN button = static_cast<E_MARKERBTN>(b);
        if (m_apcMarkerButton[b] == nullptr) {
            continue;
        }
        if (m_nReturnPage == GAIKOUSTATE_YOUKYUU) {
            // Starts at -1, the same value that the plain faces below pass for no need.
            int32_t need = -1;
            const E_SHINSHOU_MIKOMI outlook = eCalcShinshouMikomi(button, bCheckSimpleMikomi(button), impression, need);
            DrawMarkerButton(button, outlook, need);
        } else if (!bIsYoukyuuMarkerButton(button)) {
            DrawMarkerButton(button, SHINSHOU_MIKOMI_NO_NEED, -1);
        }
    }
}

// Paints one face from its outlook and remembers both outlook and need for the button. The range
// checks must come before the arrays are indexed, since button is used as an index straight after
// them.
void CGaikouKousyouCmdDialog::DrawMarkerButton(E_MARKERBTN button, E_SHINSHOU_MIKOMI outlook, int32_t need) {
    using namespace gaikou_kousyou_layout;
    if (button < 0 || button >= MARKERBTN_NUM || outlook < 0 || outlook > SHINSHOU_MIKOMI_NO_NEED ||
        m_apcMarkerButton[button] == nullptr) {
        return;
    }
    m_anOutlook[button] = outlook;
    m_anNeed[button] = need;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    const CREGION whole(0, 0, kMarkerWidth, kMarkerHeight);
    // Faces outside the demand set get their plate and label 9 lower: the plate then covers 17 to
    // 49 of the 80 high face instead of 8 to 40.
    const int32_t lower = bIsYoukyuuMarkerButton(button) ? 0 : 9;
    // Stays empty for SHINSHOU_MIKOMI_NO_NEED, and an empty string means that no second line is
    // drawn.
    char second[32] = "";
    int32_t colour = kFaceNormalColour;
    if (outlook == SHINSHOU_MIKOMI_REACHED || outlook == SHINSHOU_MIKOMI_BELOW) {
        // The number is padded to three places, so a need of 45 gets one leading blank and the
        // digits keep their place from face to face. Eight bytes of label, a blank and the longest
        // int still fit the 32 bytes.
        std::snprintf(second, sizeof(second), kFaceNeed, static_cast<int>(need));
        colour = outlook == SHINSHOU_MIKOMI_BELOW ? kFaceWarningColour : kFaceNormalColour;
    } else if (outlook == SHINSHOU_MIKOMI_NONE) {
        std::snprintf(second, sizeof(second), "%s", kFaceNoProspect);
        colour = kFaceWarningColour;
    }
    // Only images 0 and 4 of the button's kImageStates are painted here; button 2 therefore uses 2
    // * kImageStates and 2 * kImageStates + 4.
    for (const int32_t state : {0, 4}) {
        CQuorSurface* image = m_apcButtonImage[button * kImageStates + state];
        if (image == nullptr) {
            continue;
        }
        // The same image is painted again at each refresh, so it is cleared first to keep the old
        // number from remaining under the new one. Frame, plate and text follow in that order,
        // each over the one before.
        image->DrawFillClear(0);
        LayoutHelper::bCreateFromParts(DialogPart(kFaceFrameFirst), DialogPart(kFaceFrameLast), image, whole, 1,
                                       allocator, static_cast<DRAW_TYPE>(2), 0);
        LayoutHelper::bCreateFromParts(DialogPart(kFacePlateFirst), DialogPart(kFacePlateLast), image,
                                       CREGION(6, 8 + lower, kMarkerWidth - 12, 32), 1, allocator,
                                       static_cast<DRAW_TYPE>(2), 0);
        LayoutHelper::DrawTextInRegion(image, CREGION(6, 12 + lower, kMarkerWidth - 12, 24),
                                       kMarkerButtons[button].pszLabel, TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(kFaceLabelColour), static_cast<EFontType>(2));
        if (second[0] != '\0') {
            LayoutHelper::DrawTextInRegion(image, CREGION(6, 46 + lower, kMarkerWidth - 12, 20), second,
                                           TEXT_LOCATE_CENTER, static_cast<EFontColor>(colour),
                                           static_cast<EFontType>(0));
        }
        LayoutHelper::AddCursorAndAlphaTest(image, whole, allocator, state, 1);
    }
    // Called once after the loop, when both images carry the new face.
    m_apcMarkerButton[button]->MakeFocusAnimeSurface();
}

// Gives -1 without the parties and then leaves the stored deny reason untouched. Otherwise it asks
// the rules for the rate and stores the reason that comes with it.
int32_t CGaikouKousyouCmdDialog::nCalcSuccessRate() {
    if (!m_bParties) {
        return -1;
    }
    // Page 1 alone is judged with the list of wishes. Its detail page shares the rows of page 1
    // but is judged in full from the record, with null lists and a count of 0.
    const bool wishes = m_nPage == 1;
    EGaikouDenyReason reason = GAIKOU_DENY_NONE;
    const int32_t rate = quorfunc::nCheckSeikouMikomi(
        wishes ? SEIKOU_MIKOMI_TYPE_LIST : SEIKOU_MIKOMI_TYPE_FULL, m_Parties.pEnvoyForce, m_Record.pTargetForce,
        m_Record.pEnvoy, m_Record.eYoukyuuNaiyou, m_Record.eTeijiNaiyou, m_Record.eKaitouNaiyou,
        m_Record.nYoukyuuValue, m_Record.nTeijiValue, m_Record.nKaitouValue, wishes ? m_aeWishKind : nullptr,
        wishes ? m_anWishValue : nullptr, wishes ? m_nWishCount : 0, reason);
    m_Record.eDenyReason = reason;
    return rate;
}

// Fills the rows of the current page only. The row numbers chosen here must agree with kRows and
// bRowOnPage: page 2, for example, takes 3 for contents, 4 for conditions, 5 for prospect and 6
// for impression.
void CGaikouKousyouCmdDialog::UpdateParamView() {
    using namespace gaikou_kousyou_cmd_dialog_rows_cpp;
    using namespace gaikou_kousyou_layout;
    const int32_t page = m_nPage;
    const bool youkyuuPage = page == 0 || page == kGaikouPageYoukyuuDetail;
    const bool koushouPage = page == 1 || page == 2 || page == kGaikouPageKoushouDetail;
    const int32_t mainPage = youkyuuPage ? 0 : koushouPage ? 1 : 3;
    const int32_t naiyouRow = youkyuuPage ? 0 : koushouPage ? 3 : 7;
    // A row number of -1 means that the page has no such row, and it is tested below before
    // m_apcRow is indexed.
    const int32_t joukenRow = koushouPage ? 4 : page == 3 ? 8 : -1;
    const int32_t shinshouRow = youkyuuPage ? 1 : koushouPage ? 6 : 9;
    const int32_t mikomiRow = youkyuuPage ? 2 : koushouPage ? 5 : -1;
    const int32_t rate = nCalcSuccessRate();
    CForce* target = m_Record.pTargetForce;
    CForce* envoyForce = m_Parties.pEnvoyForce;
    static_cast<void>(mainPage);

    // The contents row, moved right for an item or a prisoner.
    if (CParamView2* row = m_apcRow[naiyouRow]; row != nullptr) {
        // On pages 2 and 3 a missing demand is named as GAIKOU_NAIYOU_MITSUGIMONO, while the
        // detail cell still goes by the real kind in the record.
        const bool noDemandShown = (page == 2 || page == 3) && m_Record.eYoukyuuNaiyou == GAIKOU_NAIYOU_NONE;
        const EGaikouNaiyou named = noDemandShown ? GAIKOU_NAIYOU_MITSUGIMONO : m_Record.eYoukyuuNaiyou;
        row->set_right(str::strGetGaikouNaiyou(named));
        row->set_append(0, strGetAppend(m_Record.eYoukyuuNaiyou, m_Record.nYoukyuuValue, envoyForce));
        row->DrawKugiri();
        // On page 2 without an offer the answer's kind decides the shift. The conditions row goes
        // by that same kind there, so both rows move together.
        const EGaikouNaiyou decides = page == 2 && m_Record.eTeijiNaiyou == GAIKOU_NAIYOU_NONE
                                          ? m_Record.eKaitouNaiyou
                                          : m_Record.eYoukyuuNaiyou;
        // The place is counted from the table and not from where the row stands now, so repeated
        // refreshes do not push it further right each time.
        const CParamView2::SLayoutParamBase& at = kRows[naiyouRow].region;
        row->SetArea(CREGION(at.x + (bShifted(decides) ? kItemOrPrisonerShift : 0), at.y, at.w, at.h));
    }
    // The conditions row.
    if (CParamView2* row = joukenRow >= 0 ? m_apcRow[joukenRow] : nullptr; row != nullptr) {
        // Page 1 and its detail page show the offer, pages 2 and 3 the answer. The detail is
        // worded for the target's force, whereas the contents row uses the envoy's.
        const bool asked = page == 1 || page == kGaikouPageKoushouDetail;
        const EGaikouNaiyou kind = asked ? m_Record.eTeijiNaiyou : m_Record.eKaitouNaiyou;
        const int32_t value = asked ? m_Record.nTeijiValue : m_Record.nKaitouValue;
        row->set_right(str::strGetGaikouNaiyou(kind));
        row->set_append(0, strGetAppend(kind, value, target));
        const CParamView2::SLayoutParamBase& at = kRows[joukenRow].region;
        row->SetArea(CREGION(at.x + (bShifted(kind) ? kItemOrPrisonerShift : 0), at.y, at.w, at.h));
    }
    const int32_t current = nGetCounterpartShinshou();
    // Without the parties, pages other than 0 and 4 leave this row's text as it was.
    if (CParamView2* row = m_apcRow[shinshouRow]; row != nullptr) {
        if (youkyuuPage) {
            // Pages 0 and 4: the current impression, "-" without the parties.
            if (m_bParties && current >= 0) {
                row->set_right(current);
            } else {
                row->set_right("-");
            }
        } else if (m_bParties) {
            int32_t a = 0;
            int32_t b = 0;
            int32_t cleared = 0;
            int32_t eloquence = 0;
            quorfunc::CalcShinshouHendou(envoyForce, target, m_Record.pEnvoy, m_Record.eYoukyuuNaiyou,
                                         m_Record.nYoukyuuValue, m_Record.eKaitouNaiyou, m_Record.nKaitouValue, a, b,
                                         cleared, eloquence);
            // The call gives one result for each side: the envoy's side reads b, the other side a.
            const int32_t expected = m_Record.eSide == GAIKOUSIDE_SHISHA ? b : a;
            switch (eGetGaikouShinshouRowForm(page, m_Record.eYoukyuuNaiyou, rate)) {
                case GAIKOU_SHINSHOU_ROW_CURRENT_ONLY:
                    row->set_right(current);
                    // Cells 1 to 3 are emptied because an earlier refresh may have filled them
                    // with the expected change.
                    row->set_append(1, "");
                    row->set_append(2, "");
                    row->set_append(3, "");
                    break;
                case GAIKOU_SHINSHOU_ROW_DASH:
                    SetGaikouShinshouRow(*row, true, false, current, expected);
                    break;
                default:
                    SetGaikouShinshouRow(*row, true, true, current, expected);
                    break;
            }
        }
    }
    if (CParamView2* row = mikomiRow >= 0 ? m_apcRow[mikomiRow] : nullptr; row != nullptr) {
        // The demand pages word the rate together with the target's impression. The others turn
        // the rate into a grade, whose wording depends on the side and the demand.
        if (youkyuuPage) {
            row->set_right(strGetGaikouMainMikomi(m_Record.eYoukyuuNaiyou, rate, nGetTargetShinshou()));
        } else {
            const int32_t wording = nGetGaikouMikomiWording(m_Record.eSide, m_Record.eYoukyuuNaiyou);
            row->set_right(str::strGetSeikouMikomi(quorfunc::eGetSeikouMikomi(rate),
                                                   wording == kSeikouMikomiWordingPlain));
        }
    }
}
