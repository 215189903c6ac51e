// The compose scene of the online card mode: one owned card chosen as the base and up to 100 owned
// cards as materials, each from a sorted card list; the panels preview the experience, level and
// abilities the base would reach; composing asks the card layer to use the materials up, then plays
// the reinforcement (or, where the composition table names a result, the fusion) presentation.
#pragma once

#include <cstdint>

#include "online/scenes/online_base_view.h"

enum ENetCard : int32_t;
class CFontSprite;
class CImageSprite;
class CMarkerView;
class CNetUserCard;
class CParamView2;
class CQuorNarButton;
class CQuorSprite;
class CQuorStrNarButton;
class CQuorSurface;
class CSelData;
struct SOnlineCardFusionAnimeInitParam;
struct SOnlineCardReinforceAnimeInitParam;

class COnlineSceneComposeView : public COnlineBaseView {
public:
    // The panels: the base card left, the material card(s) right.
    enum ECARD_POS : int32_t {
        CARD_POS_BASE = 0,
        CARD_POS_MATERIAL = 1,
        CARD_POS_NUM = 2,
    };
    static constexpr int32_t kMaterialMax = 100;
    static constexpr int32_t kRows = 19;
    static constexpr int32_t kMarkers = 10;
    static constexpr int32_t kCentres = 10;
    static constexpr int32_t kButtonStates = 6;
    static constexpr uint32_t kCardButtonIdOffset = 240;
    static constexpr uint32_t kComposeButtonId = 0xFF00;
    // The gauges' full width.
    static constexpr int32_t kGaugeWidth = 256;
    // The panels' own sprites per side.
    enum EPanelSprite : int32_t {
        PANEL_SPRITE_PANEL = 0,
        PANEL_SPRITE_PLATE = 1,
        PANEL_SPRITE_FRAME = 2,
        PANEL_SPRITE_GAUGE = 3,
        PANEL_SPRITE_PREVIEW = 4,
        PANEL_SPRITE_NUM = 5,
    };

    COnlineSceneComposeView();
    ~COnlineSceneComposeView() override;

    // ---- the scene's slots ----
    void SetVisible(int32_t visible) override;
    void SetAlpha(uint8_t alpha) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;

    // Runs the card list of one panel and keeps the choice (a cancel keeps the earlier one).
    void ShowNetUserCardList(ECARD_POS pos);
    // The compose flow: 1 when a composition was attempted, 0 when nothing happened.
    int32_t DoCompose();
    // Whether a base card and a first material are chosen and both cards can be had.
    bool IsComposePossible() const;
    // The display pass: every panel brought up to date from the choice.
    void UpdateUI();
    void SetVisiblePreviousDialog(COnlineMainManager* manager, int32_t top, int32_t bottom, int32_t third);
    void MakeFusionDirectionParam(SOnlineCardFusionAnimeInitParam& param) const;
    void MakePowerUpDirectionParam(SOnlineCardReinforceAnimeInitParam& param) const;

    // ---- what the reinforcement presentation calls back ----
    // The base card's current and preview gauges from the current and target experience within the
    // level start..end.
    void DrawExpBar(int32_t current, int32_t target, int32_t levelStart, int32_t levelEnd);
    // The base card's experience text "value/maximum", the value in the raised colour when raised.
    void DrawExpFont(int32_t value, int32_t maximum, int32_t raised);
    // The material stack (at most three kinds, the first on top) onto target.
    static void DrawMultiCardSurface(const ENetCard* kinds, int32_t count, CQuorSurface* target,
                                     ovra::IMemoryAllocator* allocator);
    // One step of the reinforcement on the base panel: level, abilities, gauge and text.
    void UpdateExpAnime(int32_t current, int32_t target, int32_t levelStart, int32_t levelEnd, ENetCard kind,
                        int32_t startExp, int32_t maxExp);

    // ---- rules ----
    // The experience material gives base (the one rule the storage's composition also reads).
    static int32_t nGetAddExp(const CNetUserCard* base, const CNetUserCard* material);
    // The most materials the material list allows: rows listed (less the base when chosen), and the
    // selections kept outside the filtered rows.
    static int32_t nMaterialListMax(int32_t rows, bool baseChosen, int32_t selectedOutside);
    // The widths of the current and preview gauges of a level start..end; a level without span shows
    // both full.
    static void ExpBarWidths(int32_t current, int32_t target, int32_t levelStart, int32_t levelEnd, int32_t& now,
                             int32_t& preview);
    // The experience text's value part: the value followed by one blank and one per digit of maximum.
    static void FormatExpValue(int32_t value, int32_t maximum, char* out, uint32_t size);

    // ---- the choice, for the run script and tests ----
    void SetBaseSlot(int32_t slot) { m_nBase = slot; }
    // The materials from slots (at most 100; the rest free).
    void SetMaterialSlots(const int32_t* slots, int32_t count);
    int32_t nGetBaseSlot() const { return m_nBase; }
    int32_t nGetMaterialSlot(int32_t i) const { return i >= 0 && i < kMaterialMax ? m_anMaterial[i] : -1; }
    int32_t nGetMaterialCount() const;
    int32_t nGetMaterialExpFlag() const { return m_nMaterialExp; }

    // ---- what tests read ----
    CQuorNarButton* pcGetCardButton(int32_t pos) const { return m_apcCardButton[pos]; }
    CQuorStrNarButton* pcGetComposeButton() const { return m_pcComposeButton; }
    CParamView2* pcGetRow(int32_t i) const { return m_apcRow[i]; }
    CMarkerView* pcGetMarker(int32_t i) const { return m_apcMarker[i]; }
    CQuorSprite* pcGetCentre(int32_t i) const { return m_apcCentre[i]; }
    CImageSprite* pcGetPanelSprite(int32_t side, int32_t sprite) const { return m_apcPanel[side][sprite]; }
    CFontSprite* pcGetExpText(int32_t side) const { return m_apcExpText[side]; }

protected:
    // The run script's compose line: its ids become the choice and the compose button is pressed.
    void AnswerRunScript() override;

private:
    const CNetUserCard* pcCard(int32_t slot) const;
    // The composition search's result for the choice (-1 without a fusion).
    int32_t nFusionResult() const;
    void CreateObjects();
    void CreateButtons();
    void DestroyObjects();
    // The six state surfaces of a card button: cleared, a background part (0: none), the focus frame in
    // states 1 and 3, then the image and the stack (each when given); the button takes them.
    void FillCardButton(int32_t pos, int32_t background, CQuorSurface* image, const ENetCard* stack,
                        int32_t stackCount);
    void DrawCardButton(int32_t pos, const CNetUserCard* card);
    void DrawMaterialStack();
    void ShowSkills(int32_t first, const CNetUserCard* card);
    void ShowSide(int32_t side, const CNetUserCard* card);
    void UpdateCentre(const CNetUserCard* base);
    void DrawCentreText(int32_t sprite, const char* text);
    static bool isCentreText(int32_t i);
    // The area of a view on the screen (its parents' positions added).
    static CNPOINT ptScreen(const CView* view);
    // Notes the composition in the online transcript.
    static void NoteCompose(int32_t baseId, int32_t materials, int32_t expBefore, int32_t expAfter,
                            int32_t levelBefore, int32_t levelAfter);
    template <class F>
    void ForEachSprite(F&& f);

    CView* m_pcSceneView = nullptr;
    CImageSprite* m_apcPanel[CARD_POS_NUM][PANEL_SPRITE_NUM] = {};
    CFontSprite* m_apcExpText[CARD_POS_NUM] = {};
    CParamView2* m_apcRow[kRows] = {};
    CMarkerView* m_apcMarker[kMarkers] = {};
    // Image sprites, but for the three drawn texts (font sprites).
    CQuorSprite* m_apcCentre[kCentres] = {};
    CQuorNarButton* m_apcCardButton[CARD_POS_NUM] = {};
    CQuorSurface* m_apcButtonImage[CARD_POS_NUM][kButtonStates] = {};
    CQuorStrNarButton* m_pcComposeButton = nullptr;
    int32_t m_nBase = -1;
    int32_t m_anMaterial[kMaterialMax];
    int32_t m_nMaterialExp = 0;
    int32_t m_nFocusedCard = 0;
};
