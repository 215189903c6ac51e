// The item and prisoner negotiation dialogs: their rows of particulars, image lists, separators and
// the catalogue contexts of their full data lists.
#include "strategy/diplomacy/gaikou_item_cmd_dialog.h"

#include <algorithm>

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/lists/image_list_typed.h"

namespace gaikou_item_cmd_dialog_cpp {

// "名品", "種類", "特技", "効果".
constexpr const char* kItemCaptions[4] = {"\x96\xBC\x95\x69", "\x8E\xED\x97\xDE", "\x93\xC1\x8B\x5A",
                                          "\x8C\xF8\x89\xCA"};
// Each region is x, y, width and height, paired by index with its caption. The columns abut: 24 +
// 220 = 244, 244 + 140 = 384, 384 + 140 = 524, so a changed width moves the columns after it.
constexpr CREGION kItemRegions[4] = {{24, 102, 220, 36}, {244, 102, 140, 30}, {384, 102, 140, 30},
                                     {524, 102, 250, 36}};
// "捕虜武将", "統率", "武力", "知力", "政治", "忠誠".
constexpr const char* kHoryoCaptions[6] = {"\x95\xDF\x97\xB8\x95\x90\x8F\xAB", "\x93\x9D\x97\xA6", "\x95\x90\x97\xCD",
                                           "\x92\x6D\x97\xCD", "\x90\xAD\x8E\xA1", "\x92\x89\x90\xBD"};
// After the name column the ability columns stand 115 apart, 110 wide with a gap of 5: 244, 359,
// 474, 589, 704.
constexpr CREGION kHoryoRegions[6] = {{24, 102, 220, 36}, {244, 102, 110, 30}, {359, 102, 110, 30},
                                      {474, 102, 110, 30}, {589, 102, 110, 30}, {704, 102, 110, 30}};
// Shown by strParticular when a row has no object: the longer one in the name row, kNone in the
// others.
constexpr char kNoName[] = "\x81\x7C\x81\x7C";
constexpr char kNone[] = "\x81\x7C";
// Ceiling for the loyalty figure on display: a stored 130 is shown as 100, while 85 stays 85.
constexpr int32_t kLoyaltyShown = 100;

// Handed to the base constructor and read again by pNewImageList for its capacity, so the base and
// the list work from the same figure.
constexpr CGaikouSelectCmdDialog::SKind kItemKind{6, kItemCaptions, kItemRegions, static_cast<EDataKind>(61),
                                                  {1, 5, 4}, 300};
constexpr CGaikouSelectCmdDialog::SKind kHoryoKind{8, kHoryoCaptions, kHoryoRegions, static_cast<EDataKind>(78),
                                                   {1, 3, 2}, CGaikouSelectCmdDialog::kRowCapacity};

// The separator sprite under the rows: an own surface of size at pos, with the line parts drawn in it
// when lined.
CImageSprite* pNewSeparator(CView* view, uint32_t priority, const CNPOINT& pos, const CNPOINT& size, bool lined,
                            ovra::IMemoryAllocator* allocator) {
    // A null view skips the allocation, so that case and a failed allocation both meet the null
    // test below, and bInitialize is called on an existing sprite. On failure the caller gets
    // null; on success, a sprite made from allocator.
    CImageSprite* sprite = view != nullptr ? pNewWidgetObject<CImageSprite>(allocator) : nullptr;
    if (sprite == nullptr ||
        !sprite->bInitialize(pos, priority, size, view, nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    // The parts are loaded before DialogPart reads them, and the closing call follows the drawing.
    // The region starts at 0, 0 because it is in the sprite's own surface: the prisoner dialog's
    // line fills 0, 0, 1108, 10 although its sprite stands at -44, 76.
    if (lined) {
        CQuorSurface* surface = sprite->pGetOwnSurface();
        LoadDialogParts(50, 1);
        LayoutHelper::bCreateFromParts(DialogPart(577), DialogPart(579), surface, CREGION(0, 0, size.x, size.y), 1,
                                       allocator, static_cast<DRAW_TYPE>(2), 0);
        LoadDialogParts(50, 0);
    }
    return sprite;
}

}  // namespace gaikou_item_cmd_dialog_cpp

// ======== items ========

CGaikouItemCmdDialog::CGaikouItemCmdDialog() : CGaikouSelectCmdDialog(gaikou_item_cmd_dialog_cpp::kItemKind) {}

// The list is made at the dialog's priority + 2, one level over the separator's + 1, and works on
// the dialog's own rows from pGetRows(). Null is returned when the list cannot be made, so the
// balloon settings are guarded.
CImageListCtrl* CGaikouItemCmdDialog::pNewImageList(const CREGION& area, uint32_t count) {
    CImageListCtrl* list = pNewWidgetObject<CItemImageListCtrl>(
        pAllocator(), rGetParam().uiPriority + 2, area, count, gaikou_item_cmd_dialog_cpp::kItemKind.uiCapacity,
        pGetRows(), 1U, nullptr, nullptr, 6, pcGetDialogView(), pAllocator(), 0U);
    if (list != nullptr) {
        list->SetBalloonType(13);
        list->SetBalloonPos(1);
        list->SetBtnBalloonVisible(0);
    }
    return list;
}

// The separator sprite stays without line parts here; the lines of this dialog come from
// DrawBaseLine, at 76 and 312. m_pcSeparator can be null afterwards.
void CGaikouItemCmdDialog::CreateSeparator() {
    m_pcSeparator = gaikou_item_cmd_dialog_cpp::pNewSeparator(pcGetDialogView(), rGetParam().uiPriority + 1,
                                                              CNPOINT(24, 91), CNPOINT(976, 10), false, pAllocator());
    DrawBaseLine(76);
    DrawBaseLine(312);
}

// The cast is unchecked, so object must really be a CItem; -1 stands for no object.
int32_t CGaikouItemCmdDialog::nObjectNumber(const void* object) const {
    return object != nullptr ? static_cast<const CItem*>(object)->eGetNumber() : -1;
}

// The row order must follow kItemCaptions: ROW_NAME is caption 0 and ROW_NAME + 2 is caption 2.
// The default case takes the remaining row, the effect.
const char* CGaikouItemCmdDialog::strParticular(int32_t row, void* object) const {
    using namespace gaikou_item_cmd_dialog_cpp;
    if (object == nullptr) {
        return row == ROW_NAME ? kNoName : kNone;
    }
    switch (row) {
        case ROW_NAME:
            return static_cast<const CItem*>(object)->strGetName();
        case ROW_NAME + 1:
            return SParamItem::str_kind(object);
        case ROW_NAME + 2:
            return SParamItem::str_skill(object);
        default:
            return SParamItem::str_effect(object);
    }
}

LIST_TAB_PARAM* CGaikouItemCmdDialog::pGetTabSet(int32_t set) const { return SParamItem::pGetTabSet(set); }

void CGaikouItemCmdDialog::SetListContext(int32_t shinshou, CForce* a, CForce* b, CPerson* envoy) {
    SParamTechnologyGaikouParam& c = SParamItem::GaikouParam;
    // The context is static and shared, so it is reset as a whole first; a field not set below
    // then cannot keep a value from an earlier dialog.
    c = SParamTechnologyGaikouParam{};
    c.nFriendship = shinshou;
    c.pcForceA = a;
    c.pcForceB = b;
    c.pcEnvoy = envoy;
    c.eKind1 = m_Record.eYoukyuuNaiyou;
    c.nValue1 = m_Record.nYoukyuuValue;
    // The flag is the inverse of the record's side: side 0 gives 1, another side gives 0.
    c.bSideB = m_Record.eSide == 0 ? 1 : 0;
    // The conditional binds last, so both tests must hold for 1: no demand flag and no demand
    // content.
    c.bPlain = m_Record.bYoukyuu == 0 && m_Record.eYoukyuuNaiyou == GAIKOU_NAIYOU_NONE ? 1 : 0;
    // The kinds and values are parallel lists under one count, so the three fields have to be set
    // together.
    c.peListKinds = m_Record.piKibouNaiyou;
    c.pnListValues = m_Record.piKibouValue;
    c.nListCount = m_Record.nKibouCount;
    c.eKind2 = m_Record.eRefTeijiNaiyou;
    c.nValue2 = m_Record.nRefTeijiValue;
}

// ======== prisoners ========

CGaikouHoryoCmdDialog::CGaikouHoryoCmdDialog() : CGaikouSelectCmdDialog(gaikou_item_cmd_dialog_cpp::kHoryoKind) {}

// Built like the item list, at the same priority step, but from officers and with the workplace
// marker.
CImageListCtrl* CGaikouHoryoCmdDialog::pNewImageList(const CREGION& area, uint32_t count) {
    CImageListCtrl* list = pNewWidgetObject<CPersonImageListCtrl>(
        pAllocator(), rGetParam().uiPriority + 2, area, count, gaikou_item_cmd_dialog_cpp::kHoryoKind.uiCapacity,
        pGetRows(), 1U, nullptr, nullptr, 9, CImageListPersonBtn::MARKER_WORKPLACE, pcGetDialogView(), pAllocator(),
        0U);
    if (list != nullptr) {
        list->SetBalloonType(0);
        list->SetBalloonPos(1);
        list->SetBtnBalloonVisible(0);
    }
    return list;
}

// Unlike the item dialog's, this sprite is lined. It starts left of the view's origin and runs
// from x = -44 to 1064.
void CGaikouHoryoCmdDialog::CreateSeparator() {
    m_pcSeparator = gaikou_item_cmd_dialog_cpp::pNewSeparator(pcGetDialogView(), rGetParam().uiPriority + 1,
                                                              CNPOINT(-44, 76), CNPOINT(1108, 10), true, pAllocator());
    DrawBaseLine(276);
}

void CGaikouHoryoCmdDialog::UpdateAll() {
    // The base goes first, so that the buttons are refreshed from rows already brought up to date.
    CGaikouSelectCmdDialog::UpdateAll();
    if (CImageListCtrl* list = pcGetImageList(); list != nullptr) {
        list->RefreshBtn();
    }
}

int32_t CGaikouHoryoCmdDialog::nObjectNumber(const void* object) const {
    return object != nullptr ? static_cast<const CPerson*>(object)->eGetNumber() : -1;
}

// The name returns at once; the other rows pick a number and share the formatting at the end. The
// row order must follow kHoryoCaptions. The number's text belongs to the shared
// g_RingStringBuffer, so the caller does not free it.
const char* CGaikouHoryoCmdDialog::strParticular(int32_t row, void* object) const {
    using namespace gaikou_item_cmd_dialog_cpp;
    if (object == nullptr) {
        return row == ROW_NAME ? kNoName : kNone;
    }
    const CPerson* person = static_cast<const CPerson*>(object);
    int32_t value = 0;
    switch (row) {
        case ROW_NAME:
            return person->strGetFullName();
        case ROW_NAME + 1:
            value = person->nGetTousotsu();
            break;
        case ROW_NAME + 2:
            value = person->nGetBuryoku();
            break;
        case ROW_NAME + 3:
            value = person->nGetChiryoku();
            break;
        case ROW_NAME + 4:
            value = person->nGetSeiji();
            break;
        default:
            // The cap touches the shown value alone; the officer's loyalty is left as it is.
            value = std::min(person->nGetChuuseiBase(), kLoyaltyShown);
            break;
    }
    return g_RingStringBuffer.strFormat("%d", value);
}

LIST_TAB_PARAM* CGaikouHoryoCmdDialog::pGetTabSet(int32_t set) const { return SParamPerson::pGetTabSet(set); }

// The negotiation arguments go unused: for prisoners the record alone makes the context.
void CGaikouHoryoCmdDialog::SetListContext(int32_t /*shinshou*/, CForce* /*a*/, CForce* /*b*/, CPerson* /*envoy*/) {
    SParamPerson::SetHoryoGaikou(m_Record);
}

// Closes what SetListContext opened in SParamPerson, so the two calls belong together.
void CGaikouHoryoCmdDialog::EndListContext() { SParamPerson::EndHoryoGaikou(); }
