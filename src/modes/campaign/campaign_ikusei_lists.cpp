// The campaign training's four lists: the header of points and learnt counts, the costs of the chosen
// rows against the committed image, the rows a budget allows, the bonds a skill selection would
// complete, and the modal run that charges the working copy on a decide.
#include "modes/campaign/campaign_ikusei_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/kizuna.h"
#include "gamedata/record_table.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "params/param_hisaku.h"
#include "params/param_kizuna.h"
#include "params/param_skill.h"
#include "params/param_tactics.h"
#include "modes/campaign/campaign_sprites.h"
#include "text/msg_args.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_base_run.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_ikusei_lists_impl {

// These counts bound the id loops in SetData and UpdateKizuna. Ids run from 0 to count - 1, and
// ids without a valid record are skipped there, so a total can be lower than its constant.
// kSkillNum also guards the skill index written by ReflectSelection.
constexpr int32_t kHisakuNum = 60;
constexpr int32_t kSkillNum = 20;
constexpr int32_t kTacticsNum = 255;
constexpr int32_t kKizunaNum = 50;
// Tactics numbers left out of both the learnt count and the total, even when they have a cost.
// nGetRowCost does not consult this list, so it has no effect on what a row costs.
constexpr int32_t kTacticsNoCount[] = {69, 70};
// "育成Ｐ", "→", "新規獲得絆" and the learnt captions by kind: skills, plans, tactics, bonds.
constexpr const char* kPointCaption = "\x88\xe7\x90\xac\x82\x6f";
constexpr const char* kArrow = "\x81\xa8";
constexpr const char* kNewKizunaCaption = "\x90\x56\x8b\x4b\x8a\x6c\x93\xbe\xe3\x4a";
// Indexed by nKindIndex, so the order must follow the kind values 257 to 260.
constexpr const char* kaLearntCaption[4] = {"\x8f\x4b\x93\xbe\x93\xc1\x8b\x5a", "\x8f\x4b\x93\xbe\x94\xe9\x8d\xf4",
                                            "\x8f\x4b\x93\xbe\x90\xed\x96\x40", "\x8a\x6c\x93\xbe\xe3\x4a"};
// "他%2d"
constexpr const char* kMoreKizuna = "\x91\xbc%2d";
// Stands in for the line height when Create is given 0; the four entry functions pass kListWord
// instead.
constexpr uint32_t kListWordDefault = 1;
// The pictures around the list box: part or frame parts, place from the item region's corner (the bond
// list's height or top where it differs), priority above the list's.
struct SImageLayout {
    int32_t nFirst;
    int32_t nLast;
    CREGION rgPlace;
    // Replaces rgPlace.y and rgPlace.height in the bond list only; the x and the width are the
    // same for the four kinds.
    int32_t nKizunaY;
    int32_t nKizunaHeight;
    uint32_t uiPriority;
};
// The order is fixed by use: CreateSprite hangs the name text on entry 0, and UpdateVisible
// switches the entries by index. In the bond list the plate and the separator sit 73 higher (-110
// to -183, -109 to -182), the same shift Create gives the header panels, which clears the space
// for the explanation frame at -132 to -48.
constexpr SImageLayout kaImage[CCampaignIkuseiListBase::kImageNum] = {
    {5806, 0, {745, -110, 180, 52}, -183, 52, 256},
    {667, 675, {-25, -132, 1000, 84}, -132, 84, 256},
    {1399, 1407, {-48, -43, 1045, 376}, -43, 282, 1},
    {580, 582, {605, -109, 10, 56}, -182, 56, 256},
};
// The name on the plate, from the plate's corner; the further-bonds count; the explanation lines.
constexpr CNPOINT kPlateName{55, 16};
constexpr CREGION kMoreKizunaPlace{929, -94, 40, 20};
// Also 73 above the usual -94, so the count stays level with the plate in the bond list.
constexpr int32_t kMoreKizunaBondsY = -167;
constexpr int32_t kExplainX = 175;
constexpr int32_t kaExplainY[3] = {-124, -100, -76};
constexpr uint32_t kMsgExplainFirst = 30038;
// One step over the 256 of the plate and the explanation frame, so the texts rank above the
// pictures they are written on.
constexpr uint32_t kTextPriority = 257;
constexpr uint32_t kListWord = 32;
// The header rows on the alternative plate, captions centred: the points and the learnt counts with
// their values right-aligned, the new bonds' caption alone.
constexpr CParamView2::SLayoutParam kHeaderLayout[CCampaignIkuseiListBase::kHeaderNum] = {
    {10, 60, TEXT_LOCATE_CENTER, 90, 140, TEXT_LOCATE_RIGHT, CParamView2::kStyleAltPlate},
    {10, 80, TEXT_LOCATE_CENTER, 110, 160, TEXT_LOCATE_RIGHT, CParamView2::kStyleAltPlate},
    {0, 120, TEXT_LOCATE_CENTER, 0, 0, TEXT_LOCATE_LEFT, CParamView2::kStyleAltPlate},
};

// Maps 257 to 0 and 260 to 3. The clamp keeps a kind outside that range within the caption table:
// 300 gives 3 and 0 gives 0.
int32_t nKindIndex(EDataKind kind) { return std::clamp(static_cast<int32_t>(kind) - 257, 0, 3); }

// A null record, a cost of zero or less, or a number in kTacticsNoCount keeps a tactic out of the
// header's figures. SetData applies this test before counting both total and learnt, so learnt
// cannot exceed the total.
bool bTacticsCounted(const CTactics* tactics, int32_t n)
{
    return tactics != nullptr && tactics->nGetCost() > 0 &&
           std::find(std::begin(kTacticsNoCount), std::end(kTacticsNoCount), n) == std::end(kTacticsNoCount);
}

}  // namespace campaign_ikusei_lists_impl

using namespace campaign_ikusei_lists_impl;

// ======== the list ========

CCampaignIkuseiListBase::CCampaignIkuseiListBase(CListBaseData* data, EDataKind kind) : CPanelListBase(data), m_eKind(kind)
{
}

// Covers a list that is deleted without Destroy having been called. The base part still exists at
// this point, so its allocator can still be asked for.
CCampaignIkuseiListBase::~CCampaignIkuseiListBase() { DeleteSprite(); }

void CCampaignIkuseiListBase::Destroy()
{
    // The sprites go first, while the list they were made for and its allocator are still in
    // place.
    DeleteSprite();
    CPanelListBase::Destroy();
}

void CCampaignIkuseiListBase::SetVisible(int32_t visible)
{
    CPanelListBase::SetVisible(visible);
    // Remembered because the sprites' visibility depends on this and on the bond preview. The flag
    // starts false, so UpdateVisible keeps the sprites hidden until a non-zero SetVisible arrives,
    // and later previews do not bring them up on a hidden list.
    m_bShown = visible != 0;
    UpdateVisible();
}

// Places the sprites relative to m_rgList and ranks them from m_uiPriority, so Create must have
// set both before calling this.
void CCampaignIkuseiListBase::CreateSprite()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    if (a == nullptr) {
        return;
    }
    const bool bonds = m_eKind == kDataKindIkuseiKizuna;
    const int32_t x = m_rgList.x;
    const int32_t y = m_rgList.y;
    for (int32_t i = 0; i < kImageNum; ++i) {
        const SImageLayout& l = kaImage[i];
        const CREGION place(x + l.rgPlace.x, y + (bonds ? l.nKizunaY : l.rgPlace.y), l.rgPlace.width,
                            bonds ? l.nKizunaHeight : l.rgPlace.height);
        m_apcImage[i] = campaign_sprites::pMakePartSprite(this, a, place, m_uiPriority + l.uiPriority, l.nFirst, l.nLast);
        if (m_apcImage[i] == nullptr) {
            // The remaining pictures and all the texts stay null after a failure here.
            // UpdateVisible and DeleteSprite run over the full arrays regardless, so UpdateVisible
            // tests each pointer.
            return;
        }
        m_apcImage[i]->bAddToManager();
    }
    // Picture 0 exists here, since the loop above returns at the first one that could not be made.
    // Measuring from its actual area lets the name follow the plate to its higher place in the
    // bond list.
    const CREGION& plate = m_apcImage[0]->rcGetArea();
    const CREGION places[kTextNum] = {
        CREGION(plate.x + kPlateName.x, plate.y + kPlateName.y, 120, 20),
        CREGION(x + kMoreKizunaPlace.x, y + (bonds ? kMoreKizunaBondsY : kMoreKizunaPlace.y), kMoreKizunaPlace.width,
                kMoreKizunaPlace.height),
        CREGION(x + kExplainX, y + kaExplainY[0], 600, 20),
        CREGION(x + kExplainX, y + kaExplainY[1], 600, 20),
        CREGION(x + kExplainX, y + kaExplainY[2], 600, 20),
    };
    for (int32_t i = 0; i < kTextNum; ++i) {
        m_apcText[i] = campaign_sprites::pMakeText(this, a, places[i], m_uiPriority + kTextPriority);
        if (m_apcText[i] != nullptr) {
            m_apcText[i]->bAddToManager();
        }
    }
    for (int32_t line = 0; line < 3; ++line) {
        // Text slots 2 to 4 hold the explanation. The lines are drawn once for every kind, and
        // UpdateVisible shows them in the bond list only.
        campaign_sprites::DrawText(m_apcText[2 + line], CreateMessage(CMsgArgs(kMsgExplainFirst + static_cast<uint32_t>(line))),
                                   0, 0);
    }
}

void CCampaignIkuseiListBase::DeleteSprite()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    for (CFontSprite*& text : m_apcText) {
        campaign_sprites::Drop(text, a);
    }
    for (CImageSprite*& image : m_apcImage) {
        campaign_sprites::Drop(image, a);
    }
}

void CCampaignIkuseiListBase::UpdateVisible()
{
    const bool bonds = m_eKind == kDataKindIkuseiKizuna;
    // The pictures' flags come first, then the texts' flags from kImageNum on, in the order of the
    // two member arrays. A skill list with three new bonds shows the plate, list frame, separator,
    // name and further count, and hides the explanation frame and its lines.
    const bool shown[kImageNum + kTextNum] = {m_nNewKizuna >= 1, bonds, true, true, m_nNewKizuna >= 1,
                                              m_nNewKizuna >= 2, bonds, bonds, bonds};
    for (int32_t i = 0; i < kImageNum; ++i) {
        if (m_apcImage[i] != nullptr) {
            m_apcImage[i]->SetVisible(m_bShown && shown[i] ? 1 : 0);
        }
    }
    for (int32_t i = 0; i < kTextNum; ++i) {
        if (m_apcText[i] != nullptr) {
            m_apcText[i]->SetVisible(m_bShown && shown[kImageNum + i] ? 1 : 0);
        }
    }
}

int32_t CCampaignIkuseiListBase::nGetTmpIkuseiPoint()
{
    const SCampaignDataSaveData* tmp = CCampaignDataManager::pcGetTmpData();
    return tmp != nullptr ? std::clamp(tmp->nGet<SCampaignDataSaveData::kIkuseiPoint>(), 0, kPointMax) : 0;
}

// The kind decides which type the row's untyped entry is cast to, so the rows must hold entries of
// the list's own kind. Ownership is checked in the committed image, not the working copy: a skill
// chosen earlier but not yet committed still has its full cost here, which SetData relies on when
// it adds that cost back.
int32_t CCampaignIkuseiListBase::nGetRowCost(const CSelData& row) const
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const void* entry = row.pGetData();
    if (data == nullptr || entry == nullptr) {
        return 0;
    }
    switch (static_cast<int32_t>(m_eKind)) {
    case kDataKindIkuseiSkill: {
        const ESkill s = static_cast<const CSkill*>(entry)->eGetNumber();
        return data->IsGetSkill(s) ? 0 : std::max(CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(s), 0);
    }
    case kDataKindIkuseiHisaku: {
        const EHisaku h = static_cast<const CHisaku*>(entry)->eGetIndex();
        return data->IsGetHisaku(h) ? 0 : CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(h);
    }
    case kDataKindIkuseiTactics: {
        const ETactics t = static_cast<ETactics>(static_cast<const CTactics*>(entry)->nGetNumber());
        return data->IsGetTactics(t) ? 0 : CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(t);
    }
    default:
        return 0;
    }
}

// Sums over the current selection marks on each call and keeps no cached total. With two unlearnt
// rows of 120 and 80 and one learnt row selected, the result is 200.
int32_t CCampaignIkuseiListBase::nGetCost() const
{
    int32_t sum = 0;
    for (uint32_t i = 0; m_pData != nullptr && m_pData->m_pRows != nullptr && i < m_pData->m_uiCount; ++i) {
        const CSelData& row = m_pData->m_pRows[i];
        if (row.pGetData() != nullptr && row.isSelected()) {
            sum += nGetRowCost(row);
        }
    }
    return sum;
}

int32_t CCampaignIkuseiListBase::nSelectedRows() const
{
    int32_t n = 0;
    for (uint32_t i = 0; m_pData != nullptr && m_pData->m_pRows != nullptr && i < m_pData->m_uiCount; ++i) {
        n += m_pData->m_pRows[i].isSelected() ? 1 : 0;
    }
    return n;
}

// Reads the selection as well as the images, so it has to run before the player changes any row.
// When the campaign data, the committed image or the working copy is absent, the members keep
// their earlier values.
void CCampaignIkuseiListBase::SetData()
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData();
    if (data == nullptr || image == nullptr || CCampaignDataManager::pcGetTmpData() == nullptr) {
        return;
    }
    m_nLearnt = m_nTotal = m_nLearntAfter = 0;
    // The working copy has already paid for the rows that arrive selected, so their cost is added
    // back to get the full budget. With 300 points left and selected rows worth 200, the list
    // opens at 500. Running this after a new row was chosen would add a cost that had not been
    // paid.
    m_nOpeningPoint = std::min(nGetTmpIkuseiPoint() + nGetCost(), kPointMax);
    CGameData& gd = g_GameData;
    switch (static_cast<int32_t>(m_eKind)) {
    case kDataKindIkuseiHisaku:
        for (int32_t h = 0; h < kHisakuNum; ++h) {
            if (pcValid(gd.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h))) != nullptr) {
                ++m_nTotal;
                m_nLearnt += data->IsGetHisaku(static_cast<EHisaku>(h)) ? 1 : 0;
            }
        }
        break;
    case kDataKindIkuseiSkill:
        for (int32_t s = 0; s < kSkillNum; ++s) {
            if (pcValid(gd.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s))) != nullptr) {
                ++m_nTotal;
                m_nLearnt += data->IsGetSkill(static_cast<ESkill>(s)) ? 1 : 0;
            }
        }
        break;
    case kDataKindIkuseiTactics:
        for (int32_t t = 0; t < kTacticsNum; ++t) {
            if (bTacticsCounted(pcValid(gd.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t))), t)) {
                ++m_nTotal;
                m_nLearnt += data->IsGetTactics(static_cast<ETactics>(t)) ? 1 : 0;
            }
        }
        break;
    // Bonds have no simple learnt flag in this count: each one is tested against the committed
    // image, which is the only use of that image here beyond the null check.
    default:
        for (int32_t k = 0; k < kKizunaNum; ++k) {
            const CKizuna* bond = pcValid(gd.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k)));
            if (bond != nullptr) {
                ++m_nTotal;
                m_nLearnt += CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, image) ? 1 : 0;
            }
        }
        break;
    }
}

// Writes 1 or 0 for the skill of each row, so a deselected skill is cleared as well. Skills
// without a row keep the value the image came with. UpdateKizuna calls this on its scratch copy,
// never on the working copy.
void CCampaignIkuseiSkillListBase::ReflectSelection(SCampaignDataSaveData* image)
{
    for (uint32_t i = 0; image != nullptr && m_pData != nullptr && m_pData->m_pRows != nullptr && i < m_pData->m_uiCount;
         ++i) {
        const CSelData& row = m_pData->m_pRows[i];
        const CSkill* skill = pcValid(static_cast<CSkill*>(row.pGetData()));
        const int32_t s = skill != nullptr ? skill->eGetNumber() : -1;
        if (s >= 0 && s < kSkillNum) {
            image->SetAt<SCampaignDataSaveData::kSkill>(static_cast<uint32_t>(s), row.isSelected() ? 1 : 0);
        }
    }
    // Set here because UpdateSelect counts the selection only for plans and tactics. The figure is
    // one above the number of selected rows: three selected give 4. It is updated even when the
    // image is null.
    m_nLearntAfter = nSelectedRows() + 1;
}

// Tests the bonds against a trial image made of the working copy plus the current selection. It
// also fills the right text of header row 2 and, for the bond list, the learnt count after, so it
// has to run before WriteHeaders.
void CCampaignIkuseiListBase::UpdateKizuna()
{
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const SCampaignDataSaveData* tmp = CCampaignDataManager::pcGetTmpData();
    if (data == nullptr || tmp == nullptr) {
        return;
    }
    // One scratch image shared by every list. The full copy below resets it on each call, so a
    // selection tried earlier leaves no trace.
    static SCampaignDataSaveData local;
    local = *tmp;
    // Does nothing for plans, tactics and bonds, whose preview therefore shows what the working
    // copy alone completes, whatever rows are selected.
    ReflectSelection(&local);
    m_nNewKizuna = 0;
    const char* first = "";
    for (int32_t k = 0; k < kKizunaNum; ++k) {
        const CKizuna* bond = pcValid(g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k)));
        // A bond is new when its flag is not yet set in the campaign data and the trial image
        // meets its condition.
        if (bond != nullptr && !data->IsGetKizunaFlag(static_cast<EKizuna>(k)) &&
            CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, &local)) {
            // Only the first match in id order supplies the name; later ones just raise the count.
            first = m_nNewKizuna == 0 ? bond->strGetName() : first;
            ++m_nNewKizuna;
        }
    }
    char* plate = m_aszHeader[2][1];
    std::snprintf(plate, sizeof(m_aszHeader[2][1]), "%s", m_nNewKizuna > 0 ? first : "");
    char more[16] = {};
    if (m_nNewKizuna >= 2) {
        // The named bond is not counted again: three new bonds give the first name and a further
        // count of 2.
        std::snprintf(more, sizeof(more), kMoreKizuna, m_nNewKizuna - 1);
        const size_t used = std::strlen(plate);
        // Appends behind the name within what is left of the buffer. The earlier snprintf ends the
        // name inside the 64 bytes, so at least one byte remains and a long name cuts the count
        // short instead of overrunning.
        std::snprintf(plate + used, sizeof(m_aszHeader[2][1]) - used, " %s", more);
    }
    campaign_sprites::DrawText(m_apcText[0], m_nNewKizuna > 0 ? first : nullptr, 1, 0);
    campaign_sprites::DrawText(m_apcText[1], m_nNewKizuna >= 2 ? more : nullptr, 1, 0);
    // Comes after the new count is known, since the plate appears from one new bond and the
    // further count from two.
    UpdateVisible();
    if (m_eKind == kDataKindIkuseiKizuna) {
        m_nLearntAfter = m_nLearnt + m_nNewKizuna;
    }
}

const char* CCampaignIkuseiListBase::strGetHeader(int32_t row, bool right) const
{
    return row >= 0 && row < kHeaderNum ? m_aszHeader[row][right ? 1 : 0] : "";
}

void CCampaignIkuseiListBase::WriteHeaders()
{
    const SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData();
    const bool bonds = m_eKind == kDataKindIkuseiKizuna;
    const int32_t committed =
        image != nullptr ? std::clamp(image->nGet<SCampaignDataSaveData::kIkuseiPoint>(), 0, kPointMax) : 0;
    // The bond list compares the committed points with the working copy's, showing what the
    // training has spent so far. The other lists compare their opening points with what the
    // selection leaves: opening at 500 with 200 selected reads 500 to 300.
    const int32_t before = bonds ? committed : m_nOpeningPoint;
    const int32_t after = bonds ? m_nOpeningPoint : m_nOpeningPoint - nGetCost();
    std::snprintf(m_aszHeader[0][0], sizeof(m_aszHeader[0][0]), "%s", kPointCaption);
    // Six places hold the largest value, 999,999, so the figures keep their columns.
    std::snprintf(m_aszHeader[0][1], sizeof(m_aszHeader[0][1]), "%6d%s%6d", before, kArrow, after);
    std::snprintf(m_aszHeader[1][0], sizeof(m_aszHeader[1][0]), "%s", kaLearntCaption[nKindIndex(m_eKind)]);
    std::snprintf(m_aszHeader[1][1], sizeof(m_aszHeader[1][1]), "%3d/%3d%s%3d/%3d", m_nLearnt, m_nTotal, kArrow,
                  m_nLearntAfter, m_nTotal);
    std::snprintf(m_aszHeader[2][0], sizeof(m_aszHeader[2][0]), "%s", kNewKizunaCaption);
    for (int32_t row = 0; row < kHeaderNum; ++row) {
        // Panels that do not exist are skipped; the text stays in m_aszHeader, where strGetHeader
        // can still read it.
        if (CParamView2* panel = pGetPanel(row)) {
            panel->set_left(m_aszHeader[row][0]);
            panel->set_right(m_aszHeader[row][1]);
        }
    }
}

// Refreshes everything that depends on the selection, in a fixed order: the learnt count after,
// the bond preview, then the headers that print both. Without campaign data the bond list still
// writes its headers, while the others leave theirs as they were.
void CCampaignIkuseiListBase::UpdateSelect()
{
    if (CCampaignDataManager::pcGetCampaignData(0) == nullptr || CCampaignDataManager::pcGetTmpData() == nullptr) {
        if (m_eKind != kDataKindIkuseiKizuna) {
            return;
        }
    }
    if (m_eKind == kDataKindIkuseiHisaku || m_eKind == kDataKindIkuseiTactics) {
        m_nLearntAfter = nSelectedRows();
    }
    UpdateKizuna();
    WriteHeaders();
    // The box itself is refreshed only once Create has given the list a line source.
    if (m_pLineSource != nullptr) {
        CListBox::UpdateSelect();
    }
}

bool CCampaignIkuseiListBase::Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum,
                                     ELBMode mode, CView* /*parent*/, eIMAGE_LIST_TYPE /*imageType*/, uint32_t priority,
                                     ECancel cancel, uint32_t lineHeight, uint32_t currentLine, int32_t /*background*/)
{
    ovra::IMemoryAllocator* a = pWidgetAllocator(allocator);
    CListBaseDL* source = nullptr;
    if (a != nullptr) {
        // The bond list takes the plain row source, so points do not limit its rows. The other
        // three use CCampaignIkuseiDL, which checks the budget.
        source = m_eKind == kDataKindIkuseiKizuna ? pNewWidgetObject<CListBaseDL>(a, m_pData)
                                                  : static_cast<CListBaseDL*>(pNewWidgetObject<CCampaignIkuseiDL>(a, m_pData));
    }
    if (source == nullptr || !bPrepare(a, IMAGE_LIST_NONE, source)) {
        // Until bPrepare succeeds the source belongs to this function and is deleted here; after
        // that, the failure path further down leaves it to the list.
        DeleteWidgetObject(source, a);
        return false;
    }
    // Must come before the box is made: without the list, CCampaignIkuseiDL::IsSelectable applies
    // no budget.
    source->SetIkuseiListBase(this);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const bool bonds = m_eKind == kDataKindIkuseiKizuna;
    // Centres a page 478 high and places the box inside it. On a screen 768 high the page starts
    // at 145, so the box is at 277 with height 324, or at 340 with height 228 for bonds, whose
    // explanation needs the room above.
    m_rgList = CREGION((screen.x - kPageWidth) / 2 + kMargin, (screen.y - 478) / 2 + (bonds ? 195 : 132), 982,
                       bonds ? 228 : 324);
    m_uiPriority = priority;
    SetData();
    const int32_t x = m_rgList.x;
    // Continuing that example, the header row lies at 175, or at 165 in the bond list, where the
    // extra 73 lifts it over the explanation frame. The third panel ends at x + 745, exactly where
    // the name plate begins.
    const int32_t y = m_rgList.y - 102 - (bonds ? 73 : 0);
    pMakePanel(0, CREGION(x + 55, y, 250, 36), kHeaderLayout[0]);
    pMakePanel(1, CREGION(x + 305, y, 290, 36), kHeaderLayout[1]);
    // The new bonds' caption alone: the name plate beside it holds the value.
    pMakePanel(2, CREGION(x + 625, y, 120, 36), kHeaderLayout[2]);
    if (!bCreateBox(m_rgList, minimum, maximum, mode, priority, cancel, lineHeight != 0 ? lineHeight : kListWordDefault,
                    currentLine, 1)) {
        return false;
    }
    ShowPanels();
    // The sprites have to exist before UpdateSelect, which draws the first bond name and further
    // count into them and sets their visibility.
    CreateSprite();
    UpdateSelect();
    return true;
}

// The base class's refusals come first, then the checks for a record and campaign data, and the
// budget last.
bool CCampaignIkuseiDL::IsSelectable(uint32_t row) const
{
    if (!CListBaseDL::IsSelectable(row) || pRecord(row) == nullptr || m_pData == nullptr ||
        row >= m_pData->m_uiCount) {
        return false;
    }
    if (CCampaignDataManager::pcGetCampaignData(0) == nullptr || CCampaignDataManager::pcGetTmpData() == nullptr) {
        return false;
    }
    const CSelData& data = m_pData->m_pRows[row];
    // Answered before the budget is looked at, so a chosen row can be taken back even when no
    // points are left.
    if (data.isSelected()) {
        return true;
    }
    // Worked out afresh from the selection marks, so there is no stored remainder to keep in step.
    // Opening at 500 with 450 selected leaves 50: a row costing 50 can be chosen, one costing 60
    // cannot, and an already learnt one costs 0.
    const int32_t available = m_pList != nullptr ? m_pList->nGetOpeningPoint() - m_pList->nGetCost()
                                                 : CCampaignIkuseiListBase::nGetTmpIkuseiPoint();
    return m_pList == nullptr || m_pList->nGetRowCost(data) <= available;
}

// ======== making and running ========

CCampaignIkuseiListBase* AllocateIkuseiList(EDataKind kind, CListBaseData* data, ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr) {
        return nullptr;
    }
    // The caller owns the result and gives it back through FreeIkuseiList with the same kind and
    // allocator.
    switch (static_cast<int32_t>(kind)) {
    case kDataKindIkuseiSkill: return pNewWidgetObject<CCampaignIkuseiSkillListBase>(allocator, data);
    case kDataKindIkuseiHisaku: return pNewWidgetObject<CCampaignIkuseiHisakuListBase>(allocator, data);
    case kDataKindIkuseiTactics: return pNewWidgetObject<CCampaignIkuseiTacticsListBase>(allocator, data);
    case kDataKindIkuseiKizuna: return pNewWidgetObject<CCampaignIkuseiKizunaListBase>(allocator, data);
    default: return nullptr;
    }
}

void FreeIkuseiList(CCampaignIkuseiListBase* list, EDataKind kind, ovra::IMemoryAllocator* allocator)
{
    // Accepts the same four kinds that AllocateIkuseiList can make; with another kind or no
    // allocator the list is not released.
    if (list != nullptr && allocator != nullptr && kind >= kDataKindIkuseiSkill && kind <= kDataKindIkuseiKizuna) {
        DeleteWidgetObject(list, allocator);
    }
}

int32_t nSelectCampaignIkuseiListBaseMain(EDataKind kind, CSelData* rows, uint32_t count, int32_t minimum,
                                          int32_t maximum, ELBMode mode, CView* parent, PFN_GET_LIST_PARAM provider,
                                          LIST_TAB_PARAM* tabs, CListBase::eIMAGE_LIST_TYPE imageType,
                                          uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator,
                                          uint32_t word)
{
    ovra::IMemoryAllocator* a = pWidgetAllocator(CAMPAIGN_DATA_UTIL::pOrSystemAllocator(allocator));
    // Null rows count as none, so the loops below never index them.
    const uint32_t n = rows != nullptr ? count : 0;
    // The argument after parent is 1 when more than one row may be chosen, by the maximum or by
    // the mode.
    CListBaseData data(rows, n, static_cast<uint32_t>(minimum), static_cast<uint32_t>(maximum), mode, parent,
                       maximum > 1 || mode == LBMODE_MULTI ? 1 : 0, provider, tabs, nullptr);
    data.Initialize(a);
    CCampaignIkuseiListBase* list = AllocateIkuseiList(kind, &data, a);
    if (list == nullptr) {
        // Leaves the working copy and the rows untouched.
        return -1;
    }
    // The points the run starts from, worked out before the rows change.
    list->SetData();
    // Kept in a local because the list is freed before the points are written.
    const int32_t opening = list->nGetOpeningPoint();
    SListRunPolicy policy;
    policy.bGenerateScreen = true;
    policy.pParent = parent;
    policy.uiPriority = priority;
    // Captures by reference, which holds because the policy is used only by the run below, while
    // these arguments are still alive.
    policy.create = [&](CListBase& l) {
        return l.Create(a, minimum, maximum, mode, parent, imageType, priority, cancel, word, 0xFFFFFFFFu, 1);
    };
    const int32_t answer = nRunListBase(*list, data, policy);
    // The cost of the rows as they were left (the rows are the caller's and outlive the list).
    int32_t cost = 0;
    // Needs the list for its kind and cost rules, so it runs before FreeIkuseiList. The sum is
    // taken on a cancel too, but is then not used.
    for (uint32_t i = 0; i < n; ++i) {
        cost += rows[i].pGetData() != nullptr && rows[i].isSelected() ? list->nGetRowCost(rows[i]) : 0;
    }
    FreeIkuseiList(list, kind, a);
    SCampaignDataSaveData* tmp = CCampaignDataManager::pcGetTmpData();
    if (answer != -1 && tmp != nullptr && CCampaignDataManager::pcGetCampaignData(0) != nullptr) {
        // Sets the points instead of subtracting from them, so rows that were deselected are
        // refunded. With 300 points and 200 preselected the opening is 500; leaving rows worth 350
        // selected stores 150. Only the points are written: which entries were chosen stays in the
        // caller's row marks, for the caller to apply.
        tmp->Set<SCampaignDataSaveData::kIkuseiPoint>(std::clamp(opening - cost, 0, CCampaignIkuseiListBase::kPointMax));
    }
    return nListBaseResult(answer, rows, n);
}

// This and the three functions below differ only in the kind and the parameter provider, which
// must match the type of the rows' entries. Here these are CSkill records.
int32_t nSelectCampaignIkuseiSkill(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                   CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                   ovra::IMemoryAllocator* allocator)
{
    return nSelectCampaignIkuseiListBaseMain(kDataKindIkuseiSkill, rows, count, minimum, maximum, mode, parent,
                                             &SParamSkill::GetListParam, tabs, CListBase::IMAGE_LIST_NONE, priority,
                                             cancel, allocator, kListWord);
}

// The rows' entries must be CHisaku records, since the kind makes nGetRowCost read them as such.
int32_t nSelectCampaignIkuseiHisaku(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                    CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                    ovra::IMemoryAllocator* allocator)
{
    return nSelectCampaignIkuseiListBaseMain(kDataKindIkuseiHisaku, rows, count, minimum, maximum, mode, parent,
                                             &SParamHisaku::GetListParam, tabs, CListBase::IMAGE_LIST_NONE, priority,
                                             cancel, allocator, kListWord);
}

// The rows' entries must be CTactics records; their cost is looked up by the record's number.
int32_t nSelectCampaignIkuseiTactics(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                     CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                     ovra::IMemoryAllocator* allocator)
{
    return nSelectCampaignIkuseiListBaseMain(kDataKindIkuseiTactics, rows, count, minimum, maximum, mode, parent,
                                             &SParamTactics::GetListParam, tabs, CListBase::IMAGE_LIST_NONE, priority,
                                             cancel, allocator, kListWord);
}

// Bonds cost nothing, so a decide writes back the working copy's own points, held within 0 to
// 999,999.
int32_t nSelectCampaignIkuseiKizuna(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                    CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                    ovra::IMemoryAllocator* allocator)
{
    return nSelectCampaignIkuseiListBaseMain(kDataKindIkuseiKizuna, rows, count, minimum, maximum, mode, parent,
                                             &SParamKizuna::GetListParam, tabs, CListBase::IMAGE_LIST_NONE, priority,
                                             cancel, allocator, kListWord);
}
