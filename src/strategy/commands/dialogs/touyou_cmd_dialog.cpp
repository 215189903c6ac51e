// The recruitment dialog: the officer's view (rows, names, skill and health markers, portrait), the
// extra button of the recruitment and treatment questions, the answers with their questions, the
// campaign's line and bond tutorial.
#include "strategy/commands/dialogs/touyou_cmd_dialog.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "params/param_person.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "text/msg_args.h"
#include "text/person_mes.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace touyou_cmd_dialog_cpp {

// Part groups 230 to 234, both ends included: CreateButton loads them and DeleteButton releases
// them over the same range.
constexpr int32_t kGroupFirst = 230;
constexpr int32_t kGroupLast = 234;
constexpr int32_t kExtraPart = 754;
constexpr int32_t kFontSize = 20;
// Values compared with nDecideKind. Confirm hides the decide button, while recruit and treat are
// the two kinds that get the extra button.
constexpr int32_t kDecideConfirm = 1;
constexpr int32_t kDecideRecruit = 6;
constexpr int32_t kDecideTreat = 7;
constexpr int32_t kCancelRecruit = 4;
constexpr uint32_t kMsgGuideConfirm = 7225;
constexpr uint32_t kMsgGuideRecruit = 7116;
constexpr uint32_t kMsgCampaignLine = 30050;
constexpr uint32_t kMsgBondTutorial = 30035;
constexpr int32_t kBondTutorialFlag = 1;
constexpr EPerson kBondSpeaker = static_cast<EPerson>(194);
// Both the size of the tutorial's id buffer and the upper bound of its scan.
constexpr int32_t kBondScanMax = 1300;
constexpr int32_t kSkillShinsan = 18;
// Plates of the skill markers: the first for a skill the officer holds, the second for one he
// lacks. CreateMarker starts every marker on the second.
constexpr int32_t kPlateHeld = 38;
constexpr int32_t kPlateLacking = 42;
// One plan goes into the row's right slot and the other four into appended slots, so CreateParam
// lays out kHisakuShown - 1 of them.
constexpr int32_t kHisakuShown = 5;
// The black screen of the campaign's line.
constexpr uint32_t kCampaignEffectPriority = 0x10000FFE;
constexpr int32_t kCampaignEffectLevel = 128;
constexpr uint32_t kCampaignEffectIn = 300;
constexpr uint32_t kCampaignEffectOut = 500;
// The columns of rows 1 and 5 to 9: age, the four abilities, troop arm; the salary's title.
constexpr int32_t kColumnAge = 65;
constexpr int32_t kColumnAbility[4] = {15, 16, 17, 18};
constexpr int32_t kColumnArm = 23;
constexpr int32_t kColumnSalary = 27;

constexpr CREGION kPortrait{44, 6, 290, 412};
constexpr CREGION kNameText[2] = {{371, 63, 160, 22}, {551, 63, 200, 22}};
constexpr CREGION kExtraRegion{524, 437, 140, 56};
// The rows of three and four columns stand 140 apart, so each plate is 136 wide and leaves a 4-pixel
// gap: a wider plate would lie under its right neighbour's label with its value running into it. The
// troop-arm row stands below the abilities' (at 186, clear of their 182) and above the tactics' 226.
constexpr int32_t kColumnPlate = 136;
// Indexed by row number, which CreateParam and InitPerson use as well, so the order must not
// change on its own. Row 0 is the plate behind the names, 1 the age, 2 and 3 the cities, 4 the
// salary, 5 to 8 the abilities, 9 the troop arm, 10 the tactics' explanation and 11 the plans.
constexpr CParamView2::SLayoutParamBase kRowRegions[CTouyouCmdDialog::kRowNum] = {
    {361, 56, 400, 36},          {761, 56, 120, 36},          {361, 96, kColumnPlate, 36},
    {501, 96, kColumnPlate, 36}, {641, 96, kColumnPlate, 36}, {361, 146, kColumnPlate, 36},
    {501, 146, kColumnPlate, 36}, {641, 146, kColumnPlate, 36}, {781, 146, kColumnPlate, 36},
    {361, 186, kColumnPlate, 36}, {481, 226, 500, 36},        {361, 376, 600, 36}};
constexpr CREGION kHealthMarker{881, 60, 80, 28};
constexpr CREGION kTacticsMarker{361, 230, 120, 28};
// "仕官先", "秘策", "－", "登用" is the decide button's; "否", "処断".
const char* const kServeCaption = "\x8e\x64\x8a\xaf\x90\xe6";
const char* const kHisakuCaption = "\x94\xe9\x8d\xf4";
const char* const kDash = "\x81\x7c";
const char* const kExtraNo = "\x94\xdb";
const char* const kExtraExecute = "\x8f\x88\x92\x66";

CREGION rgSkillMarker(int32_t skill) {
    const int32_t line = skill < 7 ? 0 : (skill < 14 ? 1 : 2);
    const int32_t k = skill - line * 7;
    return CREGION(391 + 80 * k, 280 + 30 * line, 80, 28);
}

}  // namespace touyou_cmd_dialog_cpp

using namespace touyou_cmd_dialog_cpp;

CTouyouCmdDialog::~CTouyouCmdDialog() {
    DeleteButton();
    DeleteParam();
    DeleteMarker();
    DeleteText();
    DeleteSprite();
}

void CTouyouCmdDialog::SetParam(const SStrategyTouyouCmdParam& param) {
    m_Param = param;
    // Both officers are looked up again by number, so the members hold either what the validity
    // check returned or null. The code below tests these members and not the pointers in m_Param.
    m_pcOwn = param.pPerson != nullptr ? realm_lookup::pcValidPerson(param.pPerson->eGetNumber()) : nullptr;
    m_pcTarget = param.pTarget != nullptr ? realm_lookup::pcValidPerson(param.pTarget->eGetNumber()) : nullptr;
    // Reset before the lookup, so a dialog set up a second time without an own officer does not
    // keep the former force and district.
    m_eOwnForce = -1;
    m_pcOwnDistrict = nullptr;
    if (m_pcOwn != nullptr) {
        const CForce* force = realm_lookup::pcValidForce(m_pcOwn->eGetForce());
        m_eOwnForce = force != nullptr ? static_cast<int32_t>(force->eGetNumber()) : -1;
        m_pcOwnDistrict = realm_lookup::pcValidDistrict(m_pcOwn->eGetDistrict());
    }
}

// Hands back the whole record. After a refusal its pTarget is null, set by EnterCancelButton, and
// that is how the caller can tell the answers apart.
bool CTouyouCmdDialog::GetParam(SStrategyTouyouCmdParam& out) const {
    out = m_Param;
    return true;
}

// The salary the target wants from the own force. It is 0 when there is no target or no own force,
// and callers treat any value not above 0 as no figure.
int32_t CTouyouCmdDialog::nWishToOwnForce() const {
    int32_t wish = 0;
    if (m_pcTarget == nullptr || m_eOwnForce < 0) {
        return 0;
    }
    m_pcTarget->CalcKibouHouroku(wish, static_cast<EForce>(m_eOwnForce), 0);
    return wish;
}

// ======== parts ========

void CTouyouCmdDialog::CreateButton() {
    CQuorDialog::CreateButton();
    for (int32_t g = kGroupFirst; g <= kGroupLast; ++g) {
        LoadDialogParts(g, 1);
    }
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    const int32_t decide = nDecideKind();
    // Confirming has no second choice, so the extra button is made for recruiting and treating
    // alone. The test on m_pcExtra keeps a repeated call from making a second one and losing the
    // first.
    if (allocator == nullptr || view == nullptr || m_pcExtra != nullptr ||
        (decide != kDecideRecruit && decide != kDecideTreat)) {
        return;
    }
    m_pcExtra = pNewWidgetObject<CQuorStrNarButton>(allocator);
    if (m_pcExtra == nullptr) {
        return;
    }
    // The id is offset from the dialog's own; EventHandle recognises the button by comparing ids.
    m_pcExtra->Create(rGetParam().uiDialogId + kExtraIdOffset, rGetParam().uiPriority + 1, kExtraRegion, view,
                      allocator);
    facility_dialog_parts::SetThreePartImages(*m_pcExtra, kExtraPart);
    // The same button carries the refusal of a recruitment and, for the other cancel kinds, the
    // execution. Either way its push runs EnterCancelButton.
    m_pcExtra->SetString(m_nCancelKind == kCancelRecruit ? kExtraNo : kExtraExecute, nullptr, TEXT_LOCATE_CENTER);
    view->AddView(m_pcExtra);
}

void CTouyouCmdDialog::DeleteButton() {
    // The focus is taken away before the button is destroyed; otherwise the window system would go
    // on pointing at a deleted view.
    if (m_pcExtra != nullptr && g_WindowSystem.pGetFocusView() == m_pcExtra) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    DropDialogChild(m_pcExtra, pAllocator());
    for (int32_t g = kGroupFirst; g <= kGroupLast; ++g) {
        LoadDialogParts(g, 0);
    }
    CQuorDialog::DeleteButton();
}

void CTouyouCmdDialog::CreateMarker() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t n = 0; n < kMarkerNum; ++n) {
        // Markers that exist are kept, so a second call fills only the gaps.
        if (m_apcMarker[n] != nullptr) {
            continue;
        }
        m_apcMarker[n] = pNewWidgetObject<CMarkerView>(allocator);
        if (m_apcMarker[n] == nullptr) {
            continue;
        }
        // Marker 0 is the health, marker 1 the tactics' name and marker 2 + k skill k. InitPerson
        // relies on the same numbering.
        const CREGION region = n == 0 ? kHealthMarker : (n == 1 ? kTacticsMarker : rgSkillMarker(n - 2));
        // Marker ids start at 0x200 above the dialog's and row ids at 0x100, which keeps the two
        // ranges apart as long as there are no more than 256 rows.
        m_apcMarker[n]->Create(rGetParam().uiDialogId + 0x200 + static_cast<uint32_t>(n), rGetParam().uiPriority + 2,
                               region, static_cast<EG1T>(kPlateLacking), view, allocator);
        // Made while the dialog opens, after it went to the manager: shown only once there themselves.
        view->AddView(m_apcMarker[n]);
        m_apcMarker[n]->bAddToManager();
    }
}

void CTouyouCmdDialog::CreateParam() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t r = 0; r < kRowNum; ++r) {
        if (m_apcRow[r] != nullptr) {
            continue;
        }
        m_apcRow[r] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[r] == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParamBase& region = kRowRegions[r];
        // The default is a title 66 wide at 4 and a value at 70, right-aligned. On a plate of 136
        // the value is 136 - 74 = 62 wide, so it ends at 132 and leaves 4 pixels at the edge.
        CParamView2::SLayoutParam layout{4, 66, TEXT_LOCATE_LEFT, 70, region.w - 74, TEXT_LOCATE_RIGHT,
                                         CParamView2::kStylePlate68};
        // Row 0 has no text areas: it is only the plate under the two name sprites made by
        // CreateText.
        if (r == 0) {
            layout = CParamView2::SLayoutParam{0, 0, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_LEFT,
                                               CParamView2::kStylePlate70};
        } else if (r == 10) {
            // The explanation is one running text, so the left slot takes the full width, 500 - 8
            // = 492, and the right slot gets none.
            layout = CParamView2::SLayoutParam{4, region.w - 8, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_LEFT,
                                               CParamView2::kStylePlate68};
        } else if (r == 11) {
            layout = CParamView2::SLayoutParam{4, 56, TEXT_LOCATE_LEFT, 60, 100, TEXT_LOCATE_LEFT,
                                               CParamView2::kStylePlate68};
        }
        m_apcRow[r]->Create(rGetParam().uiDialogId + 0x100 + static_cast<uint32_t>(r), rGetParam().uiPriority + 2,
                            &region, &layout, view, allocator, kFontSize);
        if (r == 11) {
            // Continues the row after its first plan, which covers 60 to 160. The slots start 110
            // apart, each 106 wide with a gap of 4, and the last is 102 wide so that it ends at
            // 494 + 102 = 596 inside the plate of 600.
            static constexpr CParamView2::SAppendLayoutParam kPlans[kHisakuShown - 1] = {
                {164, 106, TEXT_LOCATE_LEFT, 0}, {274, 106, TEXT_LOCATE_LEFT, 0}, {384, 106, TEXT_LOCATE_LEFT, 0},
                {494, 102, TEXT_LOCATE_LEFT, 0}};
            m_apcRow[r]->CreateAppend(kPlans, kHisakuShown - 1, 0);
        }
    }
}

void CTouyouCmdDialog::CreateText() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < 2; ++i) {
        if (m_apcText[i] != nullptr) {
            continue;
        }
        m_apcText[i] = pNewWidgetObject<CFontSprite>(allocator);
        const CREGION& area = kNameText[i];
        // A sprite that fails to initialise is deleted at once. The null test after it relies on
        // DeleteWidgetObject clearing the pointer it is given.
        if (m_apcText[i] != nullptr &&
            !m_apcText[i]->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 3,
                                       CNPOINT(area.width, area.height), view, allocator)) {
            DeleteWidgetObject(m_apcText[i], allocator);
        }
        // Drawn only once the sprite manager holds it (the dialog's views are registered before).
        if (m_apcText[i] != nullptr) {
            m_apcText[i]->bAddToManager();
        }
    }
}

void CTouyouCmdDialog::CreateSprite() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr || m_pcPortrait != nullptr) {
        return;
    }
    // Created without a picture. InitPerson later draws the officer's face into the sprite's own
    // surface.
    m_pcPortrait = pNewWidgetObject<CImageSprite>(allocator);
    if (m_pcPortrait != nullptr &&
        !m_pcPortrait->bInitialize(CNPOINT(kPortrait.x, kPortrait.y), rGetParam().uiPriority + 2,
                                   CNPOINT(kPortrait.width, kPortrait.height), view, nullptr, nullptr, nullptr, 0, 0,
                                   allocator, 1)) {
        DeleteWidgetObject(m_pcPortrait, allocator);
    }
    if (m_pcPortrait != nullptr) {
        m_pcPortrait->bAddToManager();
    }
}

void CTouyouCmdDialog::DeleteSprite() { DeleteWidgetObject(m_pcPortrait, pAllocator()); }

void CTouyouCmdDialog::DeleteText() {
    // Taken by reference, so that the deletion acts on the array's own entry and not on a copy. A
    // sprite is terminated before its memory is given back.
    for (CFontSprite*& text : m_apcText) {
        if (text != nullptr) {
            text->Terminate();
        }
        DeleteWidgetObject(text, pAllocator());
    }
}

void CTouyouCmdDialog::DeleteParam() {
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
}

void CTouyouCmdDialog::DeleteMarker() {
    for (CMarkerView*& marker : m_apcMarker) {
        DropDialogChild(marker, pAllocator());
    }
}

// ======== the officer ========

void CTouyouCmdDialog::InitPerson() {
    CPerson* p = m_pcTarget;
    void* record = p;
    const auto column = [](int32_t c) { return SParamPerson::GetListParamChecked(c); };
    if (CParamView2* row = m_apcRow[1]; row != nullptr) {
        row->set(column(kColumnAge), record);
    }
    if (CParamView2* row = m_apcRow[2]; row != nullptr) {
        row->set_right(m_Param.szTargetCity);
    }
    if (CParamView2* row = m_apcRow[3]; row != nullptr) {
        row->set(kServeCaption, m_Param.szHouseCity);
    }
    m_nShownSalary = -1;
    if (CParamView2* row = m_apcRow[4]; row != nullptr) {
        row->set_left(column(kColumnSalary));
        char text[16] = {};
        // The wished salary is worked out only when recruiting or dealing with a prisoner, and
        // only with an own force. In other modes, or when the wish is not above 0, m_nShownSalary
        // stays -1 and the row shows the dash.
        if ((bMode(kModeRecruit) || bMode(kModePrisoner)) && m_eOwnForce >= 0) {
            const int32_t wish = nWishToOwnForce();
            m_nShownSalary = wish > 0 ? wish : -1;
        }
        if (m_nShownSalary > 0) {
            std::snprintf(text, sizeof(text), "%d", m_nShownSalary);
        }
        row->set_right(m_nShownSalary > 0 ? text : kDash);
    }
    for (int32_t k = 0; k < 4; ++k) {
        if (CParamView2* row = m_apcRow[5 + k]; row != nullptr) {
            row->set(column(kColumnAbility[k]), record);
        }
    }
    if (CParamView2* row = m_apcRow[9]; row != nullptr) {
        row->set(column(kColumnArm), record);
    }
    const CTactics* tactics = p != nullptr ? pcBound(cGetTacticsElement()->pcGetTactics(p->eGetTactics())) : nullptr;
    if (CParamView2* row = m_apcRow[10]; row != nullptr) {
        row->set_left(tactics != nullptr ? tactics->strGetExplanation() : "");
    }
    if (CParamView2* row = m_apcRow[11]; row != nullptr) {
        // One colour serves all the plans of the row: 0 if the officer holds skill 18, otherwise
        // 4.
        const EFontColor colour =
            static_cast<EFontColor>(p != nullptr && p->IsGetSkills(static_cast<ESkill>(kSkillShinsan)) ? 0 : 4);
        row->set_left(kHisakuCaption);
        int32_t shown = 0;
        // The index i runs over the officer's plan slots while shown counts the plans found, so
        // empty slots leave no gap. With plans in slots 0 and 3 only, the first goes to the right
        // slot and the second to append slot 0.
        for (uint32_t i = 0; p != nullptr && i < kHisakuShown; ++i) {
            const CHisaku* plan = pcBound(cGetHisakuElement()->pcGetHisaku(p->eGetHisaku(i)));
            if (plan == nullptr) {
                continue;
            }
            // The colour is set for the slot about to be written: the right slot for the first
            // plan, then SPRITE_APPEND + shown - 1, which matches the index given to set_append.
            const int32_t slot = shown == 0 ? CParamView2::SPRITE_RIGHT : CParamView2::SPRITE_APPEND + shown - 1;
            row->SetSlotColour(slot, colour);
            if (shown == 0) {
                row->set_right(plan->strGetName());
            } else {
                row->set_append(shown - 1, plan->strGetName());
            }
            ++shown;
        }
    }
    // Without a target the name texts are asked for number -1.
    const EPerson number = p != nullptr ? p->eGetNumber() : static_cast<EPerson>(-1);
    LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
    if (m_apcText[0] != nullptr) {
        LayoutHelper::SetTextSpriteInfo(m_apcText[0], info, str::strGetPersonFullNameKakkoAza(number), FONT_TYPE_20);
    }
    if (m_apcText[1] != nullptr) {
        LayoutHelper::SetTextSpriteInfo(m_apcText[1], info, str::strGetPersonFullNameRubyKakkoAza(number), FONT_TYPE_20);
    }
    if (CMarkerView* health = m_apcMarker[0]; health != nullptr) {
        health->SetString(p != nullptr ? str::strGetHealth(static_cast<EHealth>(p->nGetHealth())) : "");
    }
    if (CMarkerView* name = m_apcMarker[1]; name != nullptr) {
        name->SetString(tactics != nullptr ? tactics->strGetName() : "");
    }
    for (int32_t k = 0; k < kSkillNum; ++k) {
        CMarkerView* marker = m_apcMarker[2 + k];
        if (marker == nullptr) {
            continue;
        }
        // Every skill keeps its marker and name whether held or not; the plate alone tells the
        // difference.
        const bool held = p != nullptr && p->IsGetSkills(static_cast<ESkill>(k));
        marker->SetMarkerBase(static_cast<EG1T>(held ? kPlateHeld : kPlateLacking), 1);
        const CSkill* skill = pcBound(cGetSkillElement()->pcGetSkill(static_cast<ESkill>(k)));
        marker->SetString(skill != nullptr ? skill->strGetName() : "");
        marker->SetSkill(k);
        // Only this marker gets the officer himself. The pointer is borrowed, and it is set to
        // null along with p when there is no target.
        if (k == kSkillShinsan) {
            marker->m_pcPerson = p;
        }
    }
    if (m_pcPortrait != nullptr && m_pcPortrait->pGetOwnSurface() != nullptr) {
        CQuorSurface* surface = m_pcPortrait->pGetOwnSurface();
        // Cleared first, so that no earlier face remains when there is no target or a new picture
        // does not cover the whole surface.
        surface->DrawFillClear(0);
        if (p != nullptr) {
            LayoutHelper::CopyKaoSurface(surface, p->nGetFace(), static_cast<enDiffSize>(0),
                                         CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()));
        }
    }
}

// ======== opening and closing ========

void CTouyouCmdDialog::Open() {
    CreateBase();
    CreateButton();
    CreateMarker();
    CreateParam();
    CreateText();
    CreateSprite();
    CQuorDialog::Open();
    InitPerson();
    UpdateAll();
    const int32_t decide = nDecideKind();
    if (decide == kDecideConfirm) {
        // With nothing to choose, the decide button is hidden and the focus goes to the dialog's
        // view itself; on_rr_up then gives the answer.
        SetVisibleDecideButton(0);
        DrawKeyGuide(CreateMessage(CMsgArgs(kMsgGuideConfirm)));
        g_WindowSystem.SetFocusView(pcGetDialogView(), 0);
    } else {
        DrawKeyGuide(decide == kDecideRecruit ? CreateMessage(CMsgArgs(kMsgGuideRecruit)) : "");
        CView* button = pcGetDecide();
        if (button != nullptr && m_pcExtra != nullptr) {
            // Each button names the other as its neighbour in the same two directions, so the pad
            // moves back and forth between them. Without the extra button no link is made.
            AddPadInfo(button, nullptr, nullptr, m_pcExtra, m_pcExtra, 0, 0, 0, 0, 0);
            AddPadInfo(m_pcExtra, nullptr, nullptr, button, button, 0, 0, 0, 0, 0);
        }
        if (button != nullptr) {
            g_WindowSystem.SetFocusView(button, 0);
        }
    }
    if (bMode(kModeCampaign) && m_pcTarget != nullptr) {
        // The darkening is optional: without an effect object the line is still spoken. If the
        // effect was begun, it is ended after the line.
        CQuorScreenEffect* effect = pActiveFog();
        if (effect != nullptr) {
            effect->bBeginEffect(kCampaignEffectPriority, kCampaignEffectLevel, EFFECT_TYPE_BLACK, 1,
                                 kCampaignEffectIn, 0);
        }
        CMsgArgs args(kMsgCampaignLine);
        // The target fills the message's person slot 0, and the two numbers of the record fill its
        // number slots in the same order.
        args.SetBase(0, m_pcTarget);
        args.SetNum(0, m_Param.anDialog[0]);
        args.SetNum(1, m_Param.anDialog[1]);
        PersonMes(m_pcTarget, CreateMessage(args), 1, 0);
        if (effect != nullptr) {
            effect->bEndEffect(kCampaignEffectOut, 0, 0);
        }
    }
}

void CTouyouCmdDialog::Close() {
    pGetBalloonInfo()->SetPositionCode(CBalloonInfo::BALLOON_POS_UP);
    // The pad links name the buttons, so they are removed before the base closes the dialog.
    AllDeletePadNode();
    CQuorDialog::Close();
    ReleaseFocus();
}

// Shows or hides all rows, markers and sprites alike, then the base. UpdateVisible must come last
// when showing, because it hides again what the current kind and mode do not use.
void CTouyouCmdDialog::SetVisible(int32_t visible) {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisible(visible);
        }
    }
    for (CMarkerView* marker : m_apcMarker) {
        if (marker != nullptr) {
            marker->SetVisible(visible);
        }
    }
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_apcText[0]), static_cast<CQuorSprite*>(m_apcText[1]),
                                static_cast<CQuorSprite*>(m_pcPortrait)}) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible != 0 ? 1 : 0);
        }
    }
    CQuorDialog::SetVisible(visible);
    if (visible != 0) {
        UpdateVisible();
    }
}

void CTouyouCmdDialog::UpdateVisible() {
    // The base's SetVisible may have brought the button back, and a confirmation has none.
    if (nDecideKind() == kDecideConfirm) {
        SetVisibleDecideButton(0);
    }
    if (!bMode(kModeCampaign)) {
        return;
    }
    // The campaign leaves out the age, both cities, the salary and the health marker. The
    // abilities, skills and plans remain.
    for (int32_t r = 1; r <= 4; ++r) {
        if (m_apcRow[r] != nullptr) {
            m_apcRow[r]->SetVisible(0);
        }
    }
    if (m_apcMarker[0] != nullptr) {
        m_apcMarker[0]->SetVisible(0);
    }
}

bool CTouyouCmdDialog::bAddToManager() {
    // Only the rows are added here; markers, name texts and the portrait register themselves when
    // they are created.
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    return CQuorDialog::bAddToManager();
}

bool CTouyouCmdDialog::bRemoveFromManager() {
    // The children are destroyed here and not just taken out, so the dialog has to go through the
    // Create methods again before it can be shown with its contents.
    DeleteParam();
    DeleteMarker();
    DeleteText();
    DeleteSprite();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}

void CTouyouCmdDialog::UpdateAll() { UpdateButton(); }

void CTouyouCmdDialog::UpdateButton() {
    if (m_pcExtra != nullptr) {
        m_pcExtra->SetPushable(1);
        m_pcExtra->SetVisible(1);
    }
}

// ======== answers ========

bool CTouyouCmdDialog::bYesNoCancelDlg() const {
    // True when the player confirms the refusal. The question names the target, and
    // EnterCancelButton goes on only with this consent.
    CMsgArgs args(kMsgDecline);
    args.SetBase(0, m_pcTarget);
    return bYesNoNarration(CreateMessage(args), nullptr);
}

// Asks first when the district cannot carry the new salary. With a balance of 300 and a wish of
// 500 the difference is -200, so the question names a shortfall of 200; a balance of exactly 500
// passes without it. The check applies to recruiting into a district of the player, and the other
// cases go straight to the base.
void CTouyouCmdDialog::EnterDecideButton() {
    if (bMode(kModeRecruit) && m_eOwnForce >= 0 && m_pcOwnDistrict != nullptr && m_pcOwnDistrict->IsUserDistrict() &&
        m_pcTarget != nullptr) {
        const int32_t wish = nWishToOwnForce();
        const int32_t balance = m_pcOwnDistrict->CalcMoneyIncomeAndExpenditure();
        // The balance is widened before the subtraction, so that a strongly negative one cannot
        // overflow in the test.
        if (wish > 0 && static_cast<int64_t>(balance) - wish < 0) {
            CMsgArgs args(kMsgShortfall);
            args.SetNum(0, wish - balance);
            if (!bYesNoNarration(CreateMessage(args), nullptr)) {
                // Answering no returns before the base is called, so the decision is not taken and
                // the dialog stays as it was.
                return;
            }
        }
    }
    CQuorDialog::EnterDecideButton();
}

void CTouyouCmdDialog::EnterCancelButton() {
    // A confirmation has nothing to refuse: it ends without a question and keeps the target in the
    // record.
    if (bMode(kModeConfirm)) {
        CQuorDialog::EnterCancelButton();
        return;
    }
    // Treating skips the question, because there the cancel side is one of the two regular
    // answers.
    if (!bMode(kModeTreat) && !bYesNoCancelDlg()) {
        return;
    }
    // The null target marks the refusal for GetParam, so it is written before the base acts on the
    // cancel. m_pcTarget is left alone and can still be used by this dialog.
    m_Param.pTarget = nullptr;
    CQuorDialog::EnterCancelButton();
}

void CTouyouCmdDialog::EventHandle(SEventRecord& record) {
    // The extra button acts as cancel, and the event still goes on to the base afterwards.
    if (record.nType == SEventRecord::kTypePush && m_pcExtra != nullptr && record.uiId == m_pcExtra->uiGetId()) {
        // In the treatment question a right click is swallowed, so it cannot stand in for one of
        // the two answers.
        EnterCancelButton();
    } else if (record.nType == SEventRecord::kTypeRightUp && bMode(kModeTreat)) {
        return;
    }
    UpdateAll();
    CQuorDialog::EventHandle(record);
}

// Plays the bond tutorial at most once per campaign record: only in campaign mode, only while its
// flag is unset and only if the target is among the bond officers. The flag is set after the line,
// so an officer without a bond leaves the tutorial open for a later one.
void CTouyouCmdDialog::CampaignTutorial() {
    if (!bMode(kModeCampaign) || m_pcTarget == nullptr) {
        return;
    }
    CCampaignData* campaign = CCampaignDataManager::pcGetCampaignData(0);
    if (campaign == nullptr || campaign->IsGetTutorial(kBondTutorialFlag)) {
        return;
    }
    // Static, because 1300 ids are a large block for the stack. The contents are used only within
    // this call.
    static EPerson s_aeBond[kBondScanMax];
    int32_t count = 0;
    quorfunc::GetKizunaPersonArray(s_aeBond, count);
    bool bond = false;
    // The scan ends at the first match, at the reported count or at the buffer's size, whichever
    // comes first.
    for (int32_t i = 0; i < count && i < kBondScanMax && !bond; ++i) {
        bond = s_aeBond[i] == m_pcTarget->eGetNumber();
    }
    if (!bond) {
        return;
    }
    CPerson* speaker = realm_lookup::pcValidPerson(kBondSpeaker);
    CMsgArgs args(kMsgBondTutorial);
    args.SetBase(0, speaker);
    args.SetBase(1, CAMPAIGN_DATA_UTIL::pcGetCampaignPerson());
    PersonMes(speaker, CreateMessage(args), 1, 0);
    campaign->SetTutorial(kBondTutorialFlag, true);
}

int32_t CTouyouCmdDialog::on_rr_up(EVENT_DATA* /*event*/) {
    // Handles the dialogs that only need acknowledging. The tutorial runs before the decision,
    // while the dialog is still open. In other cases the key does nothing here, and the base's
    // handler is not called.
    if (nDecideKind() == kDecideConfirm || m_nCancelKind == 1) {
        PlayDialogSE(1);
        CampaignTutorial();
        EnterDecideButton();
    }
    return 0;
}

int32_t CTouyouCmdDialog::on_ru_up(EVENT_DATA* event) {
    // The tutorial comes before the tests below, so it is not skipped when this key is the one
    // that ends the dialog.
    if (nDecideKind() == kDecideConfirm || m_nCancelKind == 1) {
        CampaignTutorial();
    }
    // Treating needs an explicit choice between the two buttons, so this key is ignored, as it is
    // in on_rd_up.
    if (bMode(kModeTreat)) {
        return 0;
    }
    // For this cancel kind the key counts as agreement: the decision is entered first, and the
    // base then handles the key as usual.
    if (m_nCancelKind == 1) {
        EnterDecideButton();
    }
    return CQuorDialog::on_ru_up(event);
}

int32_t CTouyouCmdDialog::on_rd_up(EVENT_DATA* event) {
    if (bMode(kModeTreat)) {
        return 0;
    }
    return CQuorDialog::on_rd_up(event);
}
