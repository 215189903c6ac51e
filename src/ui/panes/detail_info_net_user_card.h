// The online card pane: one officer card of the online card battles on one page (the card picture,
// its tactic's name plate and explanation, and the officer's biography), beside the list of cards the
// caller handed in. It shows either one of the player's own cards or a card kind of the catalogue.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/panes/detail_info_base.h"

class CFontSprite;
class CImageSprite;
class CMarkerView;
class CNetCard;
class CNetUserCard;
class CParamView2;
class CQuorSurface;

// The user cards' list lines: the card's name, in the selection colours.
class CRenderNetUserCard : public CRenderNameLine {
public:
    CRenderNetUserCard();
};

// The card kinds' list lines: family and given name joined, always in colour 0.
class CRenderNetCard : public CRenderNameLine {
public:
    CRenderNetCard();
    // "%s%s" of the card's two name texts.
    static const char* strJoinedName(const CNetCard& card);
};

class CDetailsInfoNetUserCard : public CDetailsInfoBase {
public:
    static constexpr int32_t kSpriteNum = 4;
    static constexpr CREGION kExplanationPanel{448, 36, 500, 36};
    static constexpr CREGION kBiographyPanel{448, 114, 540, 252};
    // The biography's lines: 50 columns, at most 10 lines.
    static constexpr int32_t kBiographyColumns = 50;
    static constexpr int32_t kBiographyLines = 10;
    enum ESprite : int32_t { SPRITE_PLATE = 0, SPRITE_CARD = 1, SPRITE_EXPLANATION = 2, SPRITE_BIOGRAPHY = 3 };

    CDetailsInfoNetUserCard();
    ~CDetailsInfoNetUserCard() override;

    // The record shown and the mode: a user card (card-kind mode 0) or a card kind (mode 1).
    void SetNetUserCard(ENetUserCard card);
    void SetNetCard(ENetCard card);
    int32_t isCardKindMode() const { return m_nCardKindMode; }
    // The allocator the card picture is drawn with.
    void SetCardAllocator(ovra::IMemoryAllocator* allocator) { m_pCardAllocator = allocator; }

    void UpdateAll() override;
    void UpdateNetUserCard();
    void UpdateVisible() override;
    // A frame of a page slide: the heading, the tactic plate and both panels hidden and drawn into the
    // slide surface at their places less the page's left edge. The pane has one page, so only a tab
    // event starts a slide.
    void RenderSlide() override;
    uint32_t GetTabNum() const override { return 1; }
    void CreateRenderScrollSprite() override;

    void Open() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // That pad button does nothing here: the pane stays open.
    int32_t on_ru_up(EVENT_DATA* event) override;

    // The biography broken into the panel's lines (line feeds between them); the number of lines.
    static int32_t nBiographyLines(const char* text, char* out, uint32_t size);

    // ---- what tests read ----
    CImageSprite* pcGetSprite(int32_t n) const { return m_apcSprite[n]; }
    CMarkerView* pcGetTacticPlate() const { return m_pcTactic; }
    CParamView2* pcGetHeading() const { return m_pcHeading; }
    const char* strGetExplanation() const { return m_szExplanation; }
    const char* strGetBiography() const { return m_szBiography; }

private:
    void DeleteContent();
    // The panel sprite's surface: its frame, then text (nothing more for an empty text).
    void DrawPanel(int32_t sprite, const CQuorSurface* frame, const char* text);

    CParamView2* m_pcHeading = nullptr;
    CMarkerView* m_pcTactic = nullptr;
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CFontSprite* m_pcCaption = nullptr;
    CQuorSurface* m_pcExplanationFrame = nullptr;
    CQuorSurface* m_pcBiographyFrame = nullptr;
    ENetUserCard m_eUserCard = static_cast<ENetUserCard>(-1);
    CNetUserCard* m_pcUserCard = nullptr;
    ENetCard m_eCard = static_cast<ENetCard>(-1);
    CNetCard* m_pcCard = nullptr;
    int32_t m_nCardKindMode = 0;
    ovra::IMemoryAllocator* m_pCardAllocator = nullptr;
    char m_szExplanation[256] = {};
    char m_szBiography[1024] = {};
};
