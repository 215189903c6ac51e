// The technology box of the force pane's technology page: a technology's name on the background of its
// category and five level pips telling, for one force, the levels held, the levels it could reach and
// the levels it has lost for a while; with the focus it explains the technology in the balloon.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"

class CFontSprite;
class CForce;
class CImageSprite;
class CQuorSurface;
class CTechnology;

class CDITechnologyView : public CView {
public:
    static constexpr int32_t kWidth = 144;
    static constexpr int32_t kHeight = 48;
    static constexpr int32_t kPipNum = 5;
    // The pips' pictures: a level the force could reach, one it holds, one it has lost.
    enum EPip : int32_t { PIP_NONE = -1, PIP_AVAILABLE = 0, PIP_HELD = 1, PIP_LOST = 2 };
    static constexpr int32_t kaPipPart[3] = {1500, 1501, 4912};

    CDITechnologyView() = default;
    ~CDITechnologyView() override;

    // Keeps the technology, builds the look only when one is given.
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CTechnology* technology, CField* parent,
                ovra::IMemoryAllocator* allocator);
    // Shows the box when both exist, hides it otherwise, then redraws.
    void UpdateTechnology(CTechnology* technology, CForce* force);
    void UpdateVisible();
    void SetVisible(int32_t visible) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    void Destroy() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // Draws the base, the pips below the force's maximum and the name into target moved by offset.
    void Render(CQuorSurface* target, CNPOINT offset) const;

    // The picture of pip k for a force at base level base, current level current and maximum max.
    static EPip ePip(int32_t k, int32_t base, int32_t current, int32_t max);

    CTechnology* pcGetTechnology() const { return m_pcTechnology; }
    CForce* pcGetForce() const { return m_pcForce; }
    EPip eGetPip(int32_t k) const { return m_aePip[k]; }
    CImageSprite* pcGetPipSprite(int32_t k) const { return m_apcPip[k]; }

private:
    void ShowBalloon();

    CTechnology* m_pcTechnology = nullptr;
    CForce* m_pcForce = nullptr;
    CQuorSurface* m_apPipSurface[3] = {};
    CQuorSurface* m_pBase = nullptr;
    CImageSprite* m_apcPip[kPipNum] = {};
    CFontSprite* m_pcName = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CREGION m_rcBox;
    EPip m_aePip[kPipNum] = {PIP_NONE, PIP_NONE, PIP_NONE, PIP_NONE, PIP_NONE};
};
