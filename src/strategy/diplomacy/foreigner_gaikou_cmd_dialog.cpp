// The foreign-tribe negotiation dialog: the visit's parties and prices, the four service buttons with
// their pictures and refusals, the break-off button, the faces, plates and lines of both sides, and
// the choice with the city a raid is aimed at, and the information window that L2 opens.
#include "strategy/diplomacy/foreigner_gaikou_cmd_dialog.h"

#include <cstdio>

#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/skill.h"
#include "params/param_force.h"
#include "params/param_foreigner_force.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_choice_rows.h"
#include "strategy/diplomacy/gaikou_info_win.h"
#include "strategy/diplomacy/gaikou_rules_busshi.h"
#include "strategy/diplomacy/gaikou_seiji.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace foreigner_gaikou_cmd_dialog_cpp {

// Lets the player ask a foreign tribe for one of four services or break the talks off. SetParam
// looks the parties up and keeps them with their prices in m_Parties; Open builds the widgets from
// that record, so SetParam has to come first. UpdateButton blocks what
// nGetForeignerServiceDisableMsg refuses, EventHandle turns a press into m_ePurpose, and into
// m_eCity for a raid, and GetData copies the choice out afterwards. A service index from 0 to 3
// ties prices, messages, buttons and pictures together; the purpose is that index plus
// kForeignerServiceFirst.
constexpr int32_t kRaid = 0;
constexpr int32_t kWithdraw = 1;
constexpr int32_t kHire = 2;
constexpr int32_t kFood = 3;
// Pictures per service button. The header sizes m_apcPicture with a literal 6 per service, so the
// two numbers must change together.
constexpr int32_t kStates = 6;
constexpr int32_t kEloquence = 9;
// Has to match the 40 entries of aeCity and of the array nSelectForeignerAttackCity takes.
constexpr int32_t kCityNum = 40;
// Messages: the services' lines, and why one cannot be asked for.
constexpr int32_t kMsgLine[kForeignerServiceNum] = {11392, 11393, 11394, 11395};
constexpr int32_t kMsgNoAttack = 11396;
constexpr int32_t kMsgArmyOut = 11397;
constexpr int32_t kMsgOnMission = 11398;
constexpr int32_t kMsgNoCity = 11399;
constexpr int32_t kMsgNoArmy = 11401;
constexpr int32_t kMsgNoGold = 11402;
constexpr int32_t kMsgSoldierFull = 11403;
constexpr int32_t kMsgFoodFull = 11404;
constexpr int32_t kMsgInOwnLands = 11437;
// The layout.
constexpr CREGION kServiceAreas[kForeignerServiceNum] = {
    {378, 61, 268, 80}, {378, 147, 268, 80}, {378, 233, 268, 80}, {378, 319, 268, 80}};
constexpr CREGION kBreakOffArea{442, 425, 140, 56};
// In order: the envoy's and the chief's faces, the two plates under the text lines, the skill
// plate, two small plates at the top and a bar. The bar starts at -42 and is 1108 wide, so it runs
// 42 past both edges of a dialog 1024 wide.
constexpr CREGION kImageAreas[8] = {{0, 39, 220, 313},  {804, 39, 220, 313}, {-20, 332, 270, 70}, {774, 332, 270, 70},
                                    {133, 366, 48, 28}, {0, 3, 100, 36},     {924, 3, 100, 36},   {-42, 416, 1108, 10}};
// The first two regions equal those of images 2 and 3, so each party's line lies on its plate;
// move them together.
constexpr CREGION kTextAreas[3] = {{-20, 332, 270, 70}, {774, 332, 270, 70}, {505, 15, 24, 24}};
constexpr CParamView2::SLayoutParamBase kGoldRegion{24, 440, 300, 36};
constexpr CParamView2::SLayoutParam kGoldLayout{8, 180, TEXT_LOCATE_LEFT, 190, 100, TEXT_LOCATE_RIGHT,
                                                CParamView2::kStylePlate68};
// The services' names (Shift-JIS): raid on a city, withdrawal, hiring soldiers, buying food; the
// break-off; gold; politics; affinity.
constexpr const char* kServiceNames[kForeignerServiceNum] = {"\x93\x73\x8E\x73\x8F\x50\x8C\x82",
                                                             "\x8C\x52\x90\xA8\x93\x50\x91\xDE",
                                                             "\x95\xBA\x97\xCD\x8C\xD9\x97\x70",
                                                             "\x95\xBA\x97\xC6\x8D\x77\x93\xFC"};
constexpr char kBreakOffWord[] = "\x8C\xF0\x8F\xC2\x91\xC5\x90\xD8";
constexpr char kGoldWord[] = "\x8B\xE0";
constexpr char kSeijiWord[] = "\x90\xAD\x8E\xA1";
constexpr char kAffinityWord[] = "\x91\x8A\x90\xAB";
// The font colours of the parties' lines: names and values, their captions, a boosted politics.
constexpr int32_t kColourPlain = 0;
constexpr int32_t kColourCaption = 20;
constexpr int32_t kColourBoost = 2;
constexpr uint32_t kNeutral = 0x40404040u;
// Half of kNeutral in each of the three low bytes, with the same top byte.
constexpr uint32_t kDimmed = 0x40202020u;

// A null tribe gives a null army, so callers test only the result. A returned army may still be
// out of use, which IsUsed tells.
CForeignerGunzei* pcArmy(const CForeignerForce* tribe) {
    return tribe != nullptr ? foreigner_util::pcGetForeignerGunzei(tribe->eGetNumber()) : nullptr;
}

}  // namespace foreigner_gaikou_cmd_dialog_cpp

// Clears the record first, so nothing of an earlier visit survives a failed look-up. Even a true
// result may leave the chief, the district, the ruler or the ruler's city null, and code that
// reads those has to test them.
bool bLookUpForeignerGaikouParties(CForeignerForce* tribe, CPerson* envoy, SForeignerGaikouParties& out) {
    out = SForeignerGaikouParties{};
    if (tribe == nullptr || envoy == nullptr) {
        return false;
    }
    out.pTribe = tribe;
    out.pChief = realm_lookup::pcValidPerson(tribe->eGetSovereign());
    out.pEnvoy = envoy;
    out.pEnvoyForce = realm_lookup::pcValidForce(envoy->eGetForce());
    if (out.pEnvoyForce == nullptr) {
        return false;
    }
    out.pEnvoyDistrict = realm_lookup::pcValidDistrict(envoy->eGetDistrict());
    out.pRuler = realm_lookup::pcValidPerson(out.pEnvoyForce->eGetSovereign());
    // This is the place of the ruler, not of the envoy; hired soldiers are counted against this
    // city's garrison.
    out.pRulerCity = out.pRuler != nullptr ? realm_lookup::pcBoundCity(out.pRuler->eGetLocationCity()) : nullptr;
    const EForeignerForce ff = tribe->eGetNumber();
    const EPerson who = envoy->eGetNumber();
    // The calls take purposes, not indexes: index 0 is priced as purpose 8, index 3 as purpose 11.
    // Only hiring and food also hand back an amount, from the same call as the price, so the two
    // belong together.
    out.anPrice[0] = foreigner_util::nCalcRequestGold(kForeignerServiceFirst, ff, who, nullptr);
    out.anPrice[1] = foreigner_util::nCalcRequestGold(kForeignerServiceFirst + 1, ff, who, nullptr);
    out.anPrice[2] = foreigner_util::nCalcRequestGold(kForeignerServiceFirst + 2, ff, who, &out.nHired);
    out.anPrice[3] = foreigner_util::nCalcRequestGold(kForeignerServiceFirst + 3, ff, who, &out.nBought);
    // Only the first nCityCount entries of aeCity count.
    out.nCityCount = foreigner_util::nCalcAttackableCity(ff, out.pEnvoyForce->eGetNumber(), out.aeCity);
    return true;
}

// Tests the reasons one after another and returns the first that holds, so the order of the tests
// decides which message the player reads when several apply.
int32_t nGetForeignerServiceDisableMsg(int32_t service, const SForeignerGaikouParties& p) {
    using namespace foreigner_gaikou_cmd_dialog_cpp;
    if (p.pTribe == nullptr || p.pEnvoyDistrict == nullptr || p.pRulerCity == nullptr || service < 0 ||
        service >= kForeignerServiceNum) {
        return 0;
    }
    // The purse is the gold of the envoy's district, the same sum UpdateParam shows.
    const int32_t gold = p.pEnvoyDistrict->nGetGold();
    const int32_t price = p.anPrice[service];
    const CForeignerGunzei* army = pcArmy(p.pTribe);
    // An army record that exists but is not in use counts as no army.
    const bool out = army != nullptr && army->IsUsed();
    const CCity* armyCity = out ? realm_lookup::pcBoundCity(army->eGetCity()) : nullptr;
    // True when the tribe's army stands in a city of the envoy's own force. With no army out
    // armyCity is null, so this is false.
    const bool inOwnLands = armyCity != nullptr && p.pEnvoyForce != nullptr &&
                            armyCity->eGetForce() == p.pEnvoyForce->eGetNumber();
    const CForeigner* record = foreigner_util::pcGetForeigner(p.pTribe->eGetNumber());
    switch (service) {
        case kRaid:
            // The tribe's own obstacles come first, then the purse, then the targets. At a price
            // of 500 with 300 gold and no city in reach the answer is kMsgNoGold, since the city
            // count is looked at last. A price equal to the gold is affordable.
            if (out) {
                return kMsgArmyOut;
            }
            if (record != nullptr && record->IsMission()) {
                return kMsgOnMission;
            }
            if (!p.pTribe->IsEnableAttackRequest()) {
                return kMsgNoAttack;
            }
            return price > gold ? kMsgNoGold : p.nCityCount <= 0 ? kMsgNoCity : 0;
        case kWithdraw:
            // The reverse of the raid's first test: a raid needs the army at home, a withdrawal
            // needs it out, so the two are not on offer at the same time.
            return !out ? kMsgNoArmy : price > gold ? kMsgNoGold : 0;
        case kHire:
            // A full city or a short purse tells more than the army's place: its reason wins.
            return p.nHired + p.pRulerCity->nGetSoldier() > kGaikouStockLimitSoldier ? kMsgSoldierFull
                   : price > gold                                                    ? kMsgNoGold
                   : inOwnLands                                                      ? kMsgInOwnLands
                                                                                     : 0;
        // The range test at the top leaves only kFood for this branch.
        default:
            // Food is stored in the envoy's district, unlike soldiers, who go by the ruler's city.
            // The limit itself is allowed: a purchase that fills the stock exactly to
            // kGaikouStockLimitGoods passes, one unit more is refused.
            return p.nBought + p.pEnvoyDistrict->nGetFood() > kGaikouStockLimitGoods ? kMsgFoodFull
                   : price > gold                                                    ? kMsgNoGold
                   : inOwnLands                                                      ? kMsgInOwnLands
                                                                                     : 0;
    }
}

// bRemoveFromManager releases the sprites too; doing it here covers a dialog destroyed without
// passing through there.
CForeignerGaikouKousyouCmdDialog::~CForeignerGaikouKousyouCmdDialog() { DeleteSprites(); }

// Call it before Open: CreateButton draws the prices and amounts into the button pictures, and
// UpdateAll does not redraw those. A null argument keeps the parties of an earlier call.
void CForeignerGaikouKousyouCmdDialog::SetParam(CForeignerForce* tribe, CPerson* envoy) {
    if (tribe == nullptr || envoy == nullptr) {
        return;
    }
    m_bParties = bLookUpForeignerGaikouParties(tribe, envoy, m_Parties);
}

// Reads the choice EventHandle stored. Purpose 10 gives service 2, hence the hiring price and
// nHired; the initial purpose -1 gives service -9, which the range test turns into a price of 0.
// Any purpose other than hiring hands back nBought as the second amount.
void CForeignerGaikouKousyouCmdDialog::GetData(SForeignerGaikouData& data) const {
    data.ePurpose = m_ePurpose;
    data.eCity = m_eCity;
    const int32_t service = m_ePurpose - kForeignerServiceFirst;
    const bool known = service >= 0 && service < kForeignerServiceNum;
    data.nGold = known ? m_Parties.anPrice[service] : 0;
    data.nSecond = m_ePurpose == kForeignerServiceFirst + 2 ? m_Parties.nHired : m_Parties.nBought;
}

// ======== open and close ========

void CForeignerGaikouKousyouCmdDialog::Open() {
    CreateBase();
    // Without a parts manager no child is made here and the pointers stay null, which is one
    // reason the later code tests each of them.
    if (pGetPartsMgr() != nullptr) {
        CreateParam();
        CreateSprite();
        CreateButton();
        CreateFontSprite();
        // Has to run after the widgets are made and before the focus is chosen below, because
        // UpdateButton decides which services are pushable.
        UpdateAll();
    }
    CQuorDialog::Open();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    // The four services and the break-off button stand in a vertical ring.
    CView* ring[kForeignerServiceNum + 1] = {m_apcService[0], m_apcService[1], m_apcService[2], m_apcService[3],
                                             m_pcBreakOff};
    for (int32_t i = 0; i <= kForeignerServiceNum; ++i) {
        // Neighbours before and after, modulo 5: button 0 has (0 + 4) % 5 = 4, the break-off,
        // before it and button 1 after it; the break-off has button 3 before it and button 0 after
        // it.
        AddPadInfo(ring[i], ring[(i + kForeignerServiceNum) % (kForeignerServiceNum + 1)],
                   ring[(i + 1) % (kForeignerServiceNum + 1)], nullptr, nullptr, 0, 0, 0, 0, 0);
    }
    // The focus starts on the first service that can be asked for. When all are refused it falls
    // back to the raid button.
    CQuorNarButton* first = nullptr;
    for (CQuorNarButton* button : m_apcService) {
        if (button != nullptr && first == nullptr && button->isPushable()) {
            first = button;
        }
    }
    if (first == nullptr) {
        first = m_apcService[0];
    }
    if (first != nullptr) {
        g_WindowSystem.SetFocusView(first, 0);
    }
    // Set last: EventHandle and on_l2_down ignore input until everything above stands.
    m_nReady = 1;
}

void CForeignerGaikouKousyouCmdDialog::Close() {
    // Cleared first, so input arriving during the close is ignored.
    m_nReady = 0;
    // The ring's records name the buttons the close gives back.
    AllDeletePadNode();
    CQuorDialog::Close();
    // The focus is given up only if it rests on a child of this dialog; a focus elsewhere stays.
    if (CView* focus = g_WindowSystem.pGetFocusView(); focus != nullptr && focus->pcGetParentView() == this) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
}

// A missing allocator, view or widget leaves m_pcGold null, and UpdateParam then does nothing.
void CForeignerGaikouKousyouCmdDialog::CreateParam() {
    using namespace foreigner_gaikou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    m_pcGold = pNewWidgetObject<CParamView2>(allocator);
    if (m_pcGold != nullptr) {
        // The id is the dialog's plus 1; the break-off button has plus 2 and the services plus 3
        // to plus 6, so none collide.
        m_pcGold->Create(rGetParam().uiDialogId + 1, rGetParam().uiPriority + 2, &kGoldRegion, &kGoldLayout, view,
                         allocator, kGaikouChoiceFontSize);
    }
}

void CForeignerGaikouKousyouCmdDialog::CreateSprite() {
    using namespace foreigner_gaikou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    // A nonzero skill word means the envoy has the skill; it selects the plate's parts below and
    // the colour of its caption.
    const bool eloquent = m_Parties.pEnvoy != nullptr && m_Parties.pEnvoy->nGetSkillWord(kEloquence) != 0;
    // Parts per sprite (first, last, group); -1: the sprite is painted by the dialog.
    struct SParts {
        int32_t nFirst;
        int32_t nLast;
        int32_t nGroup;
    };
    // One row per entry of kImageAreas, in the same order. The two faces have no parts, as
    // UpdateSprite copies them in; row 4 takes parts 483 to 491 of group 38 with the skill and 519
    // to 527 of group 42 without.
    const SParts parts[8] = {{-1, -1, -1},        {-1, -1, -1},        {667, 675, 68},      {667, 675, 68},
                             {eloquent ? 483 : 519, eloquent ? 491 : 527, eloquent ? 38 : 42},
                             {1540, 1540, 50},    {1541, 1541, 50},    {577, 579, 50}};
    for (int32_t i = 0; i < 8; ++i) {
        const CREGION& area = kImageAreas[i];
        m_apcImage[i] = pNewWidgetObject<CImageSprite>(allocator);
        // A sprite that fails to initialise is deleted and skipped; the others are still made.
        if (m_apcImage[i] == nullptr ||
            !m_apcImage[i]->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 1,
                                        CNPOINT(area.width, area.height), view, nullptr, nullptr, nullptr, 0, 0,
                                        allocator, 1)) {
            DeleteWidgetObject(m_apcImage[i], allocator);
            continue;
        }
        CQuorSurface* surface = m_apcImage[i]->pGetOwnSurface();
        if (parts[i].nFirst >= 0 && surface != nullptr) {
            // The parts group is held only around the drawing, as the result stays in the sprite's
            // own surface.
            LoadDialogParts(parts[i].nGroup, 1);
            LayoutHelper::bCreateFromParts(DialogPart(parts[i].nFirst), DialogPart(parts[i].nLast), surface,
                                           CREGION(0, 0, area.width, area.height), 1, allocator,
                                           static_cast<DRAW_TYPE>(2), 0);
            LoadDialogParts(parts[i].nGroup, 0);
        }
    }
    // Writes the skill's name on its plate whether or not the envoy has it; only the colour
    // differs. A skill without a valid record leaves the caption empty.
    if (m_apcImage[4] != nullptr && m_apcImage[4]->pGetOwnSurface() != nullptr) {
        const CSkill* skill = pcValid(cGetSkillElement()->pcGetSkill(static_cast<ESkill>(kEloquence)));
        LayoutHelper::DrawTextInRegion(m_apcImage[4]->pGetOwnSurface(), CREGION(4, 4, 40, 20),
                                       skill != nullptr ? skill->strGetName() : "", TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(eloquent ? 8 : 9), FONT_TYPE_20);
    }
}

void CForeignerGaikouKousyouCmdDialog::CreateButton() {
    using namespace foreigner_gaikou_cmd_dialog_cpp;
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // Once the first service button exists, a further call adds nothing here, so pictures and
    // buttons are not made twice.
    if (allocator == nullptr || m_apcService[0] != nullptr) {
        return;
    }
    // Both groups stay loaded across the loop because every picture draws from them; they are
    // released in reverse order after it.
    LoadDialogParts(264, 1);
    LoadDialogParts(248, 1);
    for (int32_t service = 0; service < kForeignerServiceNum; ++service) {
        const CREGION whole(0, 0, kServiceAreas[service].width, kServiceAreas[service].height);
        for (int32_t state = 0; state < kStates; ++state) {
            // Pictures are stored service by service: hiring in state 4 is 2 * 6 + 4 = 16.
            CQuorSurface*& picture = m_apcPicture[service * kStates + state];
            picture = CQuorSurface::pNewFromAllocator(allocator);
            // A picture that cannot be made leaves a null slot, and the loop goes on with the next
            // state.
            if (picture == nullptr ||
                !picture->bCreateEmptyImage(whole.width, whole.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                            1)) {
                if (picture != nullptr) {
                    picture->Clear();
                    picture = nullptr;
                }
                continue;
            }
            // Drawing order matters: the backing, the title strip, the texts, then the tint, so
            // that the texts are dimmed along with the rest.
            LayoutHelper::bCreateFromParts(DialogPart(4635), DialogPart(4637), picture, whole, 1, allocator,
                                           static_cast<DRAW_TYPE>(2), 0);
            LayoutHelper::bCreateFromParts(DialogPart(4500), DialogPart(4508), picture, CREGION(0, 7, 268, 36), 1,
                                           allocator, static_cast<DRAW_TYPE>(2), 0);
            LayoutHelper::DrawTextInRegion(picture, CREGION(75, 47, 20, 20), kGoldWord, TEXT_LOCATE_CENTER,
                                           static_cast<EFontColor>(10), FONT_TYPE_20);
            // Hiring and food show an amount beside the name, so the name moves left: 44 + 96 =
            // 140 ends before the amount at 152, whereas 86 + 96 = 182 would run into it.
            const bool amount = service == kHire || service == kFood;
            LayoutHelper::DrawTextInRegion(picture, CREGION(amount ? 44 : 86, 13, 96, 24), kServiceNames[service],
                                           TEXT_LOCATE_LEFT, static_cast<EFontColor>(7), static_cast<EFontType>(2));
            char number[24];
            if (amount) {
                std::snprintf(number, sizeof(number), "%d", service == kHire ? m_Parties.nHired : m_Parties.nBought);
                LayoutHelper::DrawTextInRegion(picture, CREGION(152, 13, 72, 24), number, TEXT_LOCATE_RIGHT,
                                               static_cast<EFontColor>(7), static_cast<EFontType>(2));
            }
            std::snprintf(number, sizeof(number), "%d", m_Parties.anPrice[service]);
            LayoutHelper::DrawTextInRegion(picture, CREGION(113, 46, 80, 20), number, TEXT_LOCATE_RIGHT,
                                           static_cast<EFontColor>(10), FONT_TYPE_20);
            // Draws the picture onto itself with a tint; states 4 and 5 get the darker one.
            LayoutHelper::DrawSurface(picture, picture, whole, whole, state >= 4 ? kDimmed : kNeutral, 255,
                                      static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
            LayoutHelper::AddCursorAndAlphaTest(picture, whole, allocator, state, 1);
        }
        // The ids rise with the service index, directly after the break-off button's; EventHandle
        // counts on that order.
        CQuorNarButton* button = pMakeChildButton<CQuorNarButton>(
            *this, allocator, rGetParam().uiDialogId + kServiceId + static_cast<uint32_t>(service),
            rGetParam().uiPriority + 2, kServiceAreas[service]);
        m_apcService[service] = button;
        if (button != nullptr) {
            // Hands over the start of this service's run of six pictures. The dialog keeps the
            // array and clears the pictures itself in DeleteButton.
            button->SetImageSurface(&m_apcPicture[service * kStates], nullptr);
        }
    }
    LoadDialogParts(248, 0);
    LoadDialogParts(264, 0);
    LayoutHelper::LoadRedBtnParts(1);
    m_pcBreakOff = pMakeChildButton<CQuorStrNarButton>(*this, allocator, rGetParam().uiDialogId + kBreakOffId,
                                                       rGetParam().uiPriority + 2, kBreakOffArea);
    if (m_pcBreakOff != nullptr) {
        LayoutHelper::SetButtonMultiParts(m_pcBreakOff, DialogPart(754));
        m_pcBreakOff->SetString(kBreakOffWord, nullptr, TEXT_LOCATE_CENTER);
    }
    LayoutHelper::LoadRedBtnParts(0);
}

void CForeignerGaikouKousyouCmdDialog::DeleteButton() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (CQuorSurface*& picture : m_apcPicture) {
        // Nulling the slot lets CreateButton fill it afresh and makes a repeated call pass over
        // it.
        if (picture != nullptr) {
            picture->Clear();
            picture = nullptr;
        }
    }
    for (CQuorNarButton*& button : m_apcService) {
        DropChildButton(*this, button, allocator);
    }
    DropChildButton(*this, m_pcBreakOff, allocator);
    CQuorDialog::DeleteButton();
}

// The texts take priority + 3 against the images' + 1, since two of them share their regions with
// plates. A text that fails to initialise is deleted, and the refresh tests for that.
void CForeignerGaikouKousyouCmdDialog::CreateFontSprite() {
    using namespace foreigner_gaikou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < 3; ++i) {
        const CREGION& area = kTextAreas[i];
        m_apcText[i] = pNewWidgetObject<CFontSprite>(allocator);
        if (m_apcText[i] != nullptr &&
            !m_apcText[i]->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 3,
                                       CNPOINT(area.width, area.height), view, allocator)) {
            DeleteWidgetObject(m_apcText[i], allocator);
        }
    }
}

// ======== refresh ========

void CForeignerGaikouKousyouCmdDialog::UpdateAll() {
    UpdateParam();
    UpdateSprite();
    UpdateFontSprite();
    UpdateButton();
    CQuorDialog::UpdateAll();
}

void CForeignerGaikouKousyouCmdDialog::UpdateParam() {
    // The gold line needs both the district for the sum and the force for its name; if either is
    // missing it stays as it was.
    if (m_pcGold == nullptr || m_Parties.pEnvoyDistrict == nullptr || m_Parties.pEnvoyForce == nullptr) {
        return;
    }
    m_pcGold->set_left(SParamForce::str_kingdom(m_Parties.pEnvoyForce));
    m_pcGold->set_right(m_Parties.pEnvoyDistrict->nGetGold());
}

void CForeignerGaikouKousyouCmdDialog::UpdateSprite() {
    // Index 0 is the left face and 1 the right, as in kImageAreas. A person not found leaves that
    // picture untouched.
    const CPerson* faces[2] = {m_Parties.pEnvoy, m_Parties.pChief};
    for (int32_t i = 0; i < 2; ++i) {
        CQuorSurface* surface = m_apcImage[i] != nullptr ? m_apcImage[i]->pGetOwnSurface() : nullptr;
        if (surface != nullptr && faces[i] != nullptr) {
            LayoutHelper::CopyKaoSurface(surface, faces[i]->nGetFace(), static_cast<enDiffSize>(0),
                                         CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()));
        }
    }
}

void CForeignerGaikouKousyouCmdDialog::UpdateFontSprite() {
    using namespace foreigner_gaikou_cmd_dialog_cpp;
    char name[160];
    char value[16];
    if (m_apcText[0] != nullptr && m_Parties.pEnvoy != nullptr && m_Parties.pEnvoyForce != nullptr) {
        // snprintf cuts a longer text to the buffer instead of running past it.
        std::snprintf(name, sizeof(name), "%s %s ", SParamForce::str_kingdom(m_Parties.pEnvoyForce),
                      m_Parties.pEnvoy->strGetFullName());
        std::snprintf(value, sizeof(value), "%u", static_cast<uint32_t>(nGetGaikouSeiji(m_Parties.pEnvoy)));
        // The colour follows the envoy's force, while the number beside it is the envoy's own.
        const int32_t boost = bIsGaikouSeijiBoost(m_Parties.pEnvoyForce) ? kColourBoost : kColourPlain;
        DrawCaptionedLine(m_apcText[0], name, kSeijiWord, value, boost);
    }
    if (m_apcText[1] != nullptr && m_Parties.pTribe != nullptr) {
        // Affinity is taken between the ruler of the envoy's force and the tribe's chief, not from
        // the envoy; it counts as 0 when either is missing.
        const int32_t affinity = m_Parties.pRuler != nullptr && m_Parties.pChief != nullptr
                                     ? quorfunc::CalcAffinity(m_Parties.pRuler->eGetNumber(),
                                                              m_Parties.pChief->eGetNumber())
                                     : 0;
        std::snprintf(name, sizeof(name), "%s ", SParamForeignerForce::str_kingdom(m_Parties.pTribe));
        DrawCaptionedLine(m_apcText[1], name, kAffinityWord, str::strGetAffiny(affinity), kColourPlain);
    }
    // This caption does not depend on the parties, so it is drawn even when they were not found.
    if (m_apcText[2] != nullptr) {
        LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_CENTER, static_cast<EFontColor>(kColourCaption), 0};
        LayoutHelper::SetTextSpriteInfo(m_apcText[2], info, kGoldWord, FONT_TYPE_20);
    }
}

void CForeignerGaikouKousyouCmdDialog::DrawCaptionedLine(CFontSprite* sprite, const char* name, const char* caption,
                                                         const char* value, int32_t valueColour) {
    using namespace foreigner_gaikou_cmd_dialog_cpp;
    CQuorSurface* surface = sprite->pGetOwnSurface();
    if (surface == nullptr) {
        return;
    }
    // One line in three colours: the name, the caption, the value, each going on where the last ended.
    surface->DrawFillClear(0);
    CTextArea area(surface);
    area.SetFontType(FONT_TYPE_20);
    // The pieces are drawn in array order through one text area, so changing the order changes the
    // line.
    const struct {
        const char* pszText;
        int32_t nColour;
    } pieces[] = {{name, kColourPlain}, {caption, kColourCaption}, {value, valueColour}};
    for (const auto& piece : pieces) {
        area.SetFontColor(static_cast<EFontColor>(piece.nColour));
        // The text goes in as an argument, not as the format, so a percent sign in a name prints
        // as it stands.
        area.DrawFormatText("%s", piece.pszText);
    }
}

void CForeignerGaikouKousyouCmdDialog::UpdateButton() {
    using namespace foreigner_gaikou_cmd_dialog_cpp;
    for (int32_t service = 0; service < kForeignerServiceNum; ++service) {
        CQuorNarButton* button = m_apcService[service];
        if (button == nullptr) {
            continue;
        }
        // One result decides both the message and the block, so a button cannot be refused without
        // a reason to show.
        const int32_t refusal = nGetForeignerServiceDisableMsg(service, m_Parties);
        button->SetNarrationMsg(strDialogMessage(kMsgLine[service]),
                                refusal != 0 ? strDialogMessage(refusal) : nullptr);
        button->SetPushable(refusal != 0 ? 0 : 1);
    }
}

// ======== input ========

void CForeignerGaikouKousyouCmdDialog::EventHandle(SEventRecord& record) {
    if (m_nReady == 0) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush) {
        // Counts from the break-off button: with dialog id 100, id 102 gives 0 and 103 to 106 give
        // 1 to 4. A lower id such as 101 wraps in the unsigned subtraction and becomes -1, which
        // falls through to the base class.
        const int32_t k = static_cast<int32_t>(record.uiId - (rGetParam().uiDialogId + kBreakOffId));
        if (k == 0) {
            EnterCancelButton();
            return;
        }
        // Refusals are not tested again here; UpdateButton keeps refused services out by making
        // their buttons unpushable.
        if (k >= 1 && k <= kForeignerServiceNum) {
            // Only a raid needs a target. If the city choice is cancelled, nothing is stored and
            // the dialog stays open for another choice.
            if (k == 1 && !bSelectAttackCity()) {
                return;
            }
            // Turns the button count into a purpose: hiring is k = 3, so 3 + 8 - 1 = 10.
            m_ePurpose = k + kForeignerServiceFirst - 1;
            SetResult(1);
            CInpEvent::s_dwValue = k;
            return;
        }
    }
    CQuorDialog::EventHandle(record);
}

// Passes the raidable cities on as one flag per city number and stores the chosen one in m_eCity.
// The dialog is hidden meanwhile and shown again whether or not a city was chosen.
bool CForeignerGaikouKousyouCmdDialog::bSelectAttackCity() {
    using namespace foreigner_gaikou_cmd_dialog_cpp;
    SetVisible(0);
    bool selectable[kCityNum] = {};
    // Bounded by the array as well as by the count, and each number is range-checked before it is
    // used as an index.
    for (int32_t i = 0; i < m_Parties.nCityCount && i < kCityNum; ++i) {
        const int32_t city = m_Parties.aeCity[i];
        if (city >= 0 && city < kCityNum) {
            selectable[city] = true;
        }
    }
    const int32_t chosen = nSelectForeignerAttackCity(selectable);
    // The range is tested first, so the -1 of a cancelled choice never indexes the array. A city
    // that was not on offer is turned down too.
    const bool ok = chosen >= 0 && chosen < kCityNum && selectable[chosen];
    if (ok) {
        m_eCity = static_cast<ECity>(chosen);
    }
    SetVisible(1);
    return ok;
}

// Input that comes before Open has finished or after Close has begun gets 0 and opens nothing.
int32_t CForeignerGaikouKousyouCmdDialog::on_l2_down(EVENT_DATA* event) {
    static_cast<void>(event);
    if (m_nReady == 0) {
        return 0;
    }
    Information();
    return 1;
}

void CForeignerGaikouKousyouCmdDialog::Information() {
    // Goes through this class's SetVisible, so faces, plates and texts vanish with the dialog
    // while the window runs.
    SetVisible(0);
    RunGaikouInfoWin(pGetParamAllocator());
    SetVisible(1);
}

// The break-off button leads here from EventHandle. Unless the question is answered with yes, the
// base class is not told and the negotiation goes on.
void CForeignerGaikouKousyouCmdDialog::EnterCancelButton() {
    if (bYesNoNarration(strDialogMessage(kMsgBreakOff), nullptr)) {
        CQuorDialog::EnterCancelButton();
    }
}

// ======== showing and the sprite manager ========

void CForeignerGaikouKousyouCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcImage, show);
    ForEachMade(m_apcText, show);
    CQuorDialog::SetVisible(visible);
}

// Enters this class's own sprites and the gold line before the base class; the result is the base
// class's alone.
bool CForeignerGaikouKousyouCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcImage, enter);
    ForEachMade(m_apcText, enter);
    if (m_pcGold != nullptr) {
        m_pcGold->bAddToManager();
    }
    return CQuorDialog::bAddToManager();
}

// The children are released before the base class takes the dialog out.
bool CForeignerGaikouKousyouCmdDialog::bRemoveFromManager() {
    DeleteSprites();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}

// Each sprite is terminated before its memory goes back to the allocator it was made with, so the
// dialog's parameters must still be valid here.
void CForeignerGaikouKousyouCmdDialog::DeleteSprites() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (CFontSprite*& text : m_apcText) {
        if (text != nullptr) {
            text->Terminate();
        }
        DeleteWidgetObject(text, allocator);
    }
    for (CImageSprite*& image : m_apcImage) {
        if (image != nullptr) {
            image->Terminate();
        }
        DeleteWidgetObject(image, allocator);
    }
    DropDialogChild(m_pcGold, allocator);
}
