// Link text: a finished message text with link spans laid out into positioned segments (plain text
// and links, each on one line), drawn onto a surface with a vertical scroll offset (links in the link
// colours, the one under the pointer highlighted), hit-tested, and listed as rows of the help index.
// A link span is 1C 5B, 1C 49, eight decimal digits (the link code), the link's text, then 1C 5D.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "text/help_data.h"

class CQuorSurface;
struct SScrollSpriteRenderBaseData;

namespace ovra {
class IMemoryAllocator;
}

// One segment of a laid-out text.
class CLinkTextNode {
public:
    enum EType : int32_t {
        TYPE_EMPTY = -1,
        TYPE_TEXT = 0,
        TYPE_LINK = 1,
    };

    CLinkTextNode() = default;
    void Clear() { *this = CLinkTextNode(); }
    void SetData(EType kind, int32_t linkIndex, uint32_t start, uint32_t length, const CREGION& region,
                 uint32_t code);

    EType eGetType() const { return m_eType; }
    // The link's number in the text (the first link is 1); -1 for plain text.
    int32_t nGetLinkIndex() const { return m_nLinkIndex; }
    // Where the segment's text lies in the built text.
    uint32_t uiGetStart() const { return m_uiStart; }
    uint32_t uiGetLength() const { return m_uiLength; }
    // The first character's place relative to the whole text's top left, the width, the line height.
    const CREGION& rcGetRegion() const { return m_rcRegion; }
    uint32_t uiGetCode() const { return m_uiCode; }

private:
    EType m_eType = TYPE_EMPTY;
    int32_t m_nLinkIndex = -1;
    uint32_t m_uiStart = 0;
    uint32_t m_uiLength = 0;
    CREGION m_rcRegion;
    uint32_t m_uiCode = 0;
};

class CLinkTextMgr {
public:
    // Bytes a plain segment holds before its line breaks.
    static constexpr uint32_t kSegmentBytes = 50;
    // The font the text is laid out and drawn in, and the gap under each line.
    static constexpr int32_t kLineGap = 4;
    // Font colours: plain text, a link, the link under the pointer.
    static constexpr int32_t kColourText = 0;
    static constexpr int32_t kColourLink = 69;
    static constexpr int32_t kColourHover = 70;
    // The work buffer a segment is drawn from.
    static constexpr uint32_t kDrawBufferSize = 1024;

    CLinkTextMgr() = default;
    virtual ~CLinkTextMgr();
    CLinkTextMgr(const CLinkTextMgr&) = delete;
    CLinkTextMgr& operator=(const CLinkTextMgr&) = delete;

    // The built-text buffer (textCapacity bytes, the terminator included) and the segment table, from
    // allocator (tag 40); false when either cannot be had (nothing is then kept).
    bool Create(ovra::IMemoryAllocator* allocator, uint32_t textCapacity, uint32_t segmentCapacity);
    void Destroy();
    // No text, no segments, height 0; the hovered link and the scroll offset stay.
    void Empty();

    // Lays text out. False when the segment table or the built text is full: the segments laid out
    // before stay, the content height is not updated.
    bool SetText(const char* text);
    void SetScrollOffset(int32_t pixels) { m_nScrollOffset = pixels; }
    int32_t nGetScrollOffset() const { return m_nScrollOffset; }
    int32_t nGetContentHeight() const { return m_nContentHeight; }
    // Clears surface and draws the segments that the scroll offset leaves on it.
    void DrawString(CQuorSurface* surface) const;
    // The link segment under point (in the drawing surface's coordinates), or null; the hovered link
    // becomes its link index (-1 without a hit).
    CLinkTextNode* GetHitLinkNode(const CNPOINT& point);
    // One index row (row number, 0, 0, the link's target topic) per link segment from rows[first], at
    // most up to row capacity - 1; selected becomes the last row whose target is current (unchanged
    // when none is). The number of the row after the last one written.
    int32_t GetLinkNodeData(SScrollSpriteRenderBaseData* rows, int32_t first, int32_t& selected, EHelpId current,
                            int32_t capacity) const;
    // The font's line height plus the gap.
    int32_t GetLineHeight() const;
    // Fills the next segment; false when the table is full.
    bool AddNode(CLinkTextNode::EType kind, int32_t linkIndex, uint32_t start, uint32_t length,
                 const CREGION& region, uint32_t code);
    // The character at p may not begin a line.
    static bool IsLineHeadKinsokuString(const uint8_t* p);

    int32_t nGetHoverIndex() const { return m_nHoverIndex; }
    void SetHoverIndex(int32_t index) { m_nHoverIndex = index; }
    uint32_t uiGetNodeCount() const { return m_uiNodeCount; }
    const CLinkTextNode* pcGetNode(uint32_t i) const { return i < m_uiNodeCount ? &m_pNodes[i] : nullptr; }
    const char* pszGetText() const { return m_pszText != nullptr ? m_pszText : ""; }
    bool isCreated() const { return m_pszText != nullptr && m_pNodes != nullptr; }

private:
    // The font's half-width cell.
    static CNPOINT ptCell();
    // Appends length bytes of from to the built text; false when they do not fit.
    bool bAppend(const char* from, uint32_t length);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    char* m_pszText = nullptr;
    uint32_t m_uiTextCapacity = 0;
    uint32_t m_uiTextLength = 0;
    CLinkTextNode* m_pNodes = nullptr;
    uint32_t m_uiNodeCapacity = 0;
    uint32_t m_uiNodeCount = 0;
    int32_t m_nHoverIndex = -1;
    int32_t m_nContentHeight = 0;
    int32_t m_nScrollOffset = 0;
};
