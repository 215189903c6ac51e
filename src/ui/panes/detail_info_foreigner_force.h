// The foreign force pane: one foreign tribe on one page (its name, leader, officers, items, affinity,
// the request it answers, its army and up to six unit cards, and a minimap of the cities it holds)
// beside the list of tribes the caller handed in, with the related lists of its officers and items.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/framework/view.h"
#include "ui/panes/detail_info_base.h"

class CDIMinimapView;
class CFontSprite;
class CForeignerForce;
class CImageSprite;
class CParamView2;
class CQuorSurface;

// The tribe list's lines: the tribe's name centred in its field.
class CRenderForeignerForce : public CRenderNameLine {
public:
    CRenderForeignerForce();
};

// A unit of the tribe's army as a small card: the commander's face, name, arms and soldiers, and a
// badge when he holds an item. A card without a valid, commanded unit stays hidden.
class CDetailInfoButaiView : public CView {
public:
    static constexpr int32_t kWidth = 96;
    static constexpr int32_t kHeight = 122;
    static constexpr int32_t kArmsPart = 5043;
    static constexpr int32_t kSpriteNum = 5;

    CDetailInfoButaiView() = default;
    ~CDetailInfoButaiView() override;

    using CView::Create;
    void Create(CNPOINT position, uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator, CField* parent);
    // The unit shown (nothing when it is unchanged).
    void SetButai(EButai unit);
    EButai eGetButai() const { return m_eButai; }
    using CView::Update;
    void Update();
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The arms strip's cell of an arms kind (0 for 18 and above, and for negatives).
    static int32_t nHeikaCell(int32_t heika);
    // The surface of the arms strip with rect set to the kind's 20 x 20 cell; null when the strip is
    // not loaded (rect then still set from an empty part).
    static CQuorSurface* pcGetHeikaSurface(EHeika heika, CREGION& rect);

    // ---- what tests read ----
    CImageSprite* pcGetSprite(int32_t n) const { return m_apcSprite[n]; }
    CFontSprite* pcGetSoldierText() const { return m_pcSoldier; }

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    EButai m_eButai = static_cast<EButai>(-1);
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CFontSprite* m_pcName = nullptr;
    CFontSprite* m_pcSoldier = nullptr;
};

class CDetailsInfoForeignerForce : public CDetailsInfoBase {
public:
    static constexpr int32_t kRowNum = 9;
    static constexpr int32_t kSpriteNum = 6;
    static constexpr int32_t kCardNum = 6;
    static constexpr uint32_t kMinimapId = 10;

    CDetailsInfoForeignerForce();
    ~CDetailsInfoForeignerForce() override;

    void SetForeignerForce(EForeignerForce force);
    EForeignerForce eGetForeignerForce() const { return m_eForce; }
    CForeignerForce* pcGetForeignerForce() const { return m_pcForce; }
    // Opened without the decide button.
    void SetViewOnly(int32_t viewOnly) { m_nViewOnly = viewOnly; }

    void UpdateAll() override;
    void UpdateForeignerForce();
    void UpdateNarrowDown();
    uint32_t GetTabNum() const override { return 1; }
    void CreateRenderScrollSprite() override { CreateNameRenderer<CRenderForeignerForce>(); }

    void Open() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // ---- what tests read ----
    CParamView2* pcGetRow(int32_t row) const { return m_apcRow[row]; }
    CDetailInfoButaiView* pcGetCard(int32_t n) const { return m_apcCard[n]; }
    CQuorStrButton* pcGetNarrowButton(int32_t kind) const { return m_apcNarrow[kind]; }
    CImageSprite* pcGetSprite(int32_t i) const { return m_apcSprite[i]; }
    uint32_t dwGetChipColour() const { return m_dwColour; }

private:
    void DeleteContent();

    CParamView2* m_apcRow[kRowNum] = {};
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CFontSprite* m_pcCaption = nullptr;
    CDIMinimapView* m_pcMinimap = nullptr;
    CDetailInfoButaiView* m_apcCard[kCardNum] = {};
    EForeignerForce m_eForce = static_cast<EForeignerForce>(-1);
    CForeignerForce* m_pcForce = nullptr;
    int32_t m_nViewOnly = 0;
    uint32_t m_dwColour = 0x40404040u;
};
