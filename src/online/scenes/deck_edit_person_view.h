// One place of the deck edit scene: the place's card as a large button, its leadership, war ability
// and intelligence, a plate with its tactic; pressing the button chooses the place's card, the
// removal button empties it, and the focus shows the card's skills or tactic in the balloon.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"

class CFontSprite;
class COnlineSceneDeckEdit;
class CParamView2;
class CQuorNarButton;
class CQuorSurface;
struct SDeckEditParam;

class CDeckEditPersonView : public CView {
public:
    static constexpr CNPOINT kSize{168, 356};
    static constexpr CNPOINT kButtonSize{166, 240};

    CDeckEditPersonView() = default;
    ~CDeckEditPersonView() override;
    CDeckEditPersonView(const CDeckEditPersonView&) = delete;
    CDeckEditPersonView& operator=(const CDeckEditPersonView&) = delete;

    using CView::Create;
    void Create(const CNPOINT& position, uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator, CField* parent);
    void SetUnitParam(SDeckEditParam* param) { m_pParam = param; }
    void SetScene(COnlineSceneDeckEdit* scene) { m_pScene = scene; }
    // The card of the record on the button, the values and the plate; the button pushable or not.
    void Update(int32_t pushable);
    using CView::Update;
    // The skill balloon of the place's card (hidden for an empty place or a card without skills).
    void UpdateSkillBalloon();

    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void OnKillFocus() override;
    void DrawNarration(const char* text) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    SDeckEditParam* pGetParam() const { return m_pParam; }
    CQuorNarButton* pcGetButton() const { return m_pcButton; }
    CParamView2* pcGetValue(int32_t i) const { return i >= 0 && i < 3 ? m_apcValue[i] : nullptr; }
    const char* pszGetTactic() const { return m_szTactic; }

private:
    void CreateButton();
    void SetUserCardButton(int32_t card);
    void UpdateSprite();
    void ShowTacticBalloon();
    void HideBalloon();

    CQuorSurface* m_apcState[6] = {};
    CQuorNarButton* m_pcButton = nullptr;
    CParamView2* m_apcValue[3] = {};
    CView* m_pcPlate = nullptr;
    CQuorSurface* m_pcPlateSurface = nullptr;
    CFontSprite* m_pcTacticText = nullptr;
    SDeckEditParam* m_pParam = nullptr;
    COnlineSceneDeckEdit* m_pScene = nullptr;
    char m_szTactic[64] = {};
};
