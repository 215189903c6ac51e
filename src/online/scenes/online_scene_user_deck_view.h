// One deck slot of the home scene: a card's picture with the card's name on a plate below it; a slot
// without a card stays hidden.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/view.h"

class CFontSprite;
class CImageSprite;
class CQuorSurface;

class COnlineSceneUserDeckView : public CView {
public:
    static constexpr int32_t kPlateFirst = 583;
    static constexpr int32_t kPlateLast = 591;
    static constexpr int32_t kPlateGroup = 52;

    COnlineSceneUserDeckView() = default;
    ~COnlineSceneUserDeckView() override;
    COnlineSceneUserDeckView(const COnlineSceneUserDeckView&) = delete;
    COnlineSceneUserDeckView& operator=(const COnlineSceneUserDeckView&) = delete;

    using CView::Create;
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent, ovra::IMemoryAllocator* allocator);
    // The card the slot shows (-1: none), drawn at once.
    void SetData(ENetCard kind);
    // Redraws the card and its name and shows the slot; a kind naming no card record hides it.
    void Update();
    using CView::Update;

    void Destroy() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    ENetCard eGetKind() const { return m_eKind; }
    CFontSprite* pcGetName() const { return m_pcName; }
    CImageSprite* pcGetPlate() const { return m_pcPlate; }

private:
    bool hasCard() const;

    CQuorSurface* m_pcCard = nullptr;
    CImageSprite* m_pcPlate = nullptr;
    CFontSprite* m_pcName = nullptr;
    ENetCard m_eKind = static_cast<ENetCard>(-1);
};
