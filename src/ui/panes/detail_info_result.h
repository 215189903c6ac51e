// The result pane: what the buildings of one city produced in the last turn, one line per result
// (the city, the building and its level, the officer who worked there and the yield), in a plain
// modal dialog of its own.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/scroll_view.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CCity;
class CImageSprite;
class CParamView2;
class CQuorSurface;
class CResult;
class CMsgArgs;

namespace ovra {
class IMemoryAllocator;
}

// The result list's lines: the line surface with its four underlines, then the result's columns.
class CRenderResult : public CRenderScrollSpriteBase {
public:
    static constexpr int32_t kWidth = 912;
    static constexpr int32_t kHeight = 30;

    ~CRenderResult() override;
    void Render(CImageSprite* line, SScrollSpriteRenderData* data) override;
    void RenderInValid(CImageSprite* line) override;
    bool Create(ovra::IMemoryAllocator* allocator);
    void Destroy();
    void SetResults(CResult* const* results) { m_ppResult = results; }

    // The yield sentence of a result (its message by the design's effect type; "" for none); a result
    // without design gives "".
    static void YieldSentence(const CResult& result, char* out, uint32_t size);
    // The yield sentence's message and arguments by the design's effect type; false for a result
    // without design or an effect type of 8 or more (no sentence).
    static bool bYieldArgs(const CResult& result, CMsgArgs& args);

private:
    CQuorSurface* m_pLine = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CResult* const* m_ppResult = nullptr;
};

class CDetailsInfoResult : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kLineMax = 12;
    static constexpr int32_t kHeadingNum = 4;
    static constexpr uint32_t kBaseId = 0x10000;
    static constexpr uint32_t kListId = 0x1000;

    CDetailsInfoResult() = default;
    ~CDetailsInfoResult() override;

    void SetCity(ECity city);
    ECity eGetCity() const { return m_eCity; }

    void Open() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t on_rd_up(EVENT_DATA* event) override;

    // The results of the city's buildings that belong to its district, in slot order (at most 12);
    // their count.
    static int32_t nCollectResults(const CCity* city, CResult** out);

    // ---- what tests read ----
    int32_t nGetLineCount() const { return m_nLineCount; }
    CResult* pcGetLine(int32_t n) const { return n >= 0 && n < m_nLineCount ? m_apcResult[n] : nullptr; }
    CRenderResult* pcGetRenderer() const { return m_pcRenderer; }
    CScrollView* pcGetList() const { return m_pcList; }

private:
    void DeleteContent();

    CParamView2* m_apcHeading[kHeadingNum] = {};
    CImageSprite* m_pcFrame = nullptr;
    SScrollViewData m_ScrollData;
    CScrollView* m_pcList = nullptr;
    CRenderResult* m_pcRenderer = nullptr;
    SScrollSpriteRenderBaseData m_aLine[kLineMax] = {};
    CResult* m_apcResult[kLineMax] = {};
    int32_t m_nLineCount = 0;
    ECity m_eCity = static_cast<ECity>(-1);
    CCity* m_pcCity = nullptr;
};
