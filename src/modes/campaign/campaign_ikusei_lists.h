// The campaign training's lists a list run opens: the skills, secret plans and tactics to learn and the
// bonds, each with a header of the training points before and after the selection, the learnt counts
// and the bonds the selection would newly complete; deciding charges the working copy.
#pragma once

#include <cstdint>

#include "ui/lists/list_base_variants.h"
#include "ui/lists/list_ctrl.h"

class CFontSprite;
class CImageSprite;
struct SCampaignDataSaveData;

// The list kinds of the campaign training.
inline constexpr EDataKind kDataKindIkuseiSkill = static_cast<EDataKind>(257);
inline constexpr EDataKind kDataKindIkuseiHisaku = static_cast<EDataKind>(258);
inline constexpr EDataKind kDataKindIkuseiTactics = static_cast<EDataKind>(259);
inline constexpr EDataKind kDataKindIkuseiKizuna = static_cast<EDataKind>(260);

class CCampaignIkuseiListBase : public CPanelListBase {
public:
    static constexpr int32_t kPointMax = 999'999;
    static constexpr int32_t kHeaderNum = 3;

    // The pictures: the new bond's name plate, the explanation frame, the list frame, the separator.
    static constexpr int32_t kImageNum = 4;
    // The texts: the first new bond's name, the count of further new bonds, three explanation lines.
    static constexpr int32_t kTextNum = 5;

    CCampaignIkuseiListBase(CListBaseData* data, EDataKind kind);
    ~CCampaignIkuseiListBase() override;

    bool Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel, uint32_t lineHeight,
                uint32_t currentLine, int32_t background) override;
    // No tab buttons of its own.
    void CreateIndexButton(uint32_t /*priority*/, CNPOINT /*origin*/) override { m_nTabCount = 0; }
    void UpdateSelect() override;
    void SetVisible(int32_t visible) override;
    // The pictures and texts given back, then the list.
    void Destroy() override;

    // The working copy's training points, read within 0..999,999.
    static int32_t nGetTmpIkuseiPoint();
    // The training points the chosen rows cost: entries the committed image does not hold (bonds 0).
    virtual int32_t nGetCost() const;
    // The opening points and the learnt counts and totals of the committed image.
    void SetData();
    // The selection written into an image (skills only).
    virtual void ReflectSelection(SCampaignDataSaveData* /*image*/) {}
    // The bonds the selection would newly complete, shown in the header.
    void UpdateKizuna();

    // The training points of row's entry for this kind (0 when the committed image holds it already).
    int32_t nGetRowCost(const CSelData& row) const;
    EDataKind eGetKind() const { return m_eKind; }
    int32_t nGetOpeningPoint() const { return m_nOpeningPoint; }
    int32_t nGetLearnt() const { return m_nLearnt; }
    int32_t nGetLearntAfter() const { return m_nLearntAfter; }
    int32_t nGetTotal() const { return m_nTotal; }
    int32_t nGetNewKizunaNum() const { return m_nNewKizuna; }
    // The header's texts: row 0..2, left or right.
    const char* strGetHeader(int32_t row, bool right) const;
    const CImageSprite* pcGetImage(int32_t i) const { return i >= 0 && i < kImageNum ? m_apcImage[i] : nullptr; }
    const CFontSprite* pcGetText(int32_t i) const { return i >= 0 && i < kTextNum ? m_apcText[i] : nullptr; }

protected:
    void WriteHeaders();
    // The pictures and texts around the list box; an image that cannot be made ends the making.
    void CreateSprite();
    void DeleteSprite();
    // The explanation frame and lines shown in the bond list only; the bond plate and the further-bonds
    // count as the preview has them.
    void UpdateVisible();
    // The selected rows' count.
    int32_t nSelectedRows() const;

    EDataKind m_eKind;
    int32_t m_nOpeningPoint = 0;
    int32_t m_nLearnt = 0;
    int32_t m_nTotal = 0;
    int32_t m_nLearntAfter = 0;
    int32_t m_nNewKizuna = 0;
    char m_aszHeader[kHeaderNum][2][64] = {};
    char m_szFirstKizuna[64] = {};
    CImageSprite* m_apcImage[kImageNum] = {};
    CFontSprite* m_apcText[kTextNum] = {};
    bool m_bShown = false;
};

class CCampaignIkuseiSkillListBase : public CCampaignIkuseiListBase {
public:
    explicit CCampaignIkuseiSkillListBase(CListBaseData* data) : CCampaignIkuseiListBase(data, kDataKindIkuseiSkill) {}
    void ReflectSelection(SCampaignDataSaveData* image) override;
};
class CCampaignIkuseiHisakuListBase : public CCampaignIkuseiListBase {
public:
    explicit CCampaignIkuseiHisakuListBase(CListBaseData* data) : CCampaignIkuseiListBase(data, kDataKindIkuseiHisaku) {}
};
class CCampaignIkuseiTacticsListBase : public CCampaignIkuseiListBase {
public:
    explicit CCampaignIkuseiTacticsListBase(CListBaseData* data)
        : CCampaignIkuseiListBase(data, kDataKindIkuseiTactics) {}
};
class CCampaignIkuseiKizunaListBase : public CCampaignIkuseiListBase {
public:
    explicit CCampaignIkuseiKizunaListBase(CListBaseData* data) : CCampaignIkuseiListBase(data, kDataKindIkuseiKizuna) {}
};

// The rows of the skill, secret-plan and tactics lists: a row is selectable only while the points left
// after the selection pay for it (a chosen row can always be taken back).
class CCampaignIkuseiDL : public CListBaseDL {
public:
    using CListBaseDL::CListBaseDL;
    void SetIkuseiListBase(CCampaignIkuseiListBase* list) override { m_pList = list; }
    bool IsSelectable(uint32_t row) const override;
    bool IsEnabledContinueAllCheck(uint32_t row) const override { return IsSelectable(row); }

private:
    CCampaignIkuseiListBase* m_pList = nullptr;
};
class CCampaignIkuseiSkillDL : public CCampaignIkuseiDL {
public:
    using CCampaignIkuseiDL::CCampaignIkuseiDL;
};
class CCampaignIkuseiHisakuDL : public CCampaignIkuseiDL {
public:
    using CCampaignIkuseiDL::CCampaignIkuseiDL;
};
class CCampaignIkuseiTacticsDL : public CCampaignIkuseiDL {
public:
    using CCampaignIkuseiDL::CCampaignIkuseiDL;
};

// The kind's list over data (257..260), from allocator; null for another kind or no allocator.
CCampaignIkuseiListBase* AllocateIkuseiList(EDataKind kind, CListBaseData* data, ovra::IMemoryAllocator* allocator);
void FreeIkuseiList(CCampaignIkuseiListBase* list, EDataKind kind, ovra::IMemoryAllocator* allocator);

// Runs the kind's list modally: -1 when cancelled or no list could be made, else the first chosen row,
// else the row count. A decided list leaves the working copy's points at the opening points less the
// cost; a cancelled one leaves them.
int32_t nSelectCampaignIkuseiListBaseMain(EDataKind kind, CSelData* rows, uint32_t count, int32_t minimum,
                                          int32_t maximum, ELBMode mode, CView* parent, PFN_GET_LIST_PARAM provider,
                                          LIST_TAB_PARAM* tabs, CListBase::eIMAGE_LIST_TYPE imageType,
                                          uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator,
                                          uint32_t word);

// Each takes what the selection entry functions take and answers as they do: -1 for a cancel or a
// navigation request, else the first chosen row, else the row count.
int32_t nSelectCampaignIkuseiSkill(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                   CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                   ovra::IMemoryAllocator* allocator);
int32_t nSelectCampaignIkuseiHisaku(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                    CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                    ovra::IMemoryAllocator* allocator);
int32_t nSelectCampaignIkuseiTactics(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                     CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                     ovra::IMemoryAllocator* allocator);
int32_t nSelectCampaignIkuseiKizuna(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                    CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                    ovra::IMemoryAllocator* allocator);
