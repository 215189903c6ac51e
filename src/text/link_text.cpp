// Link text: the layout of a text with link spans into segments, their drawing, hit tests and the
// rows they give the help index.
#include "text/link_text.h"

#include <cstring>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "text/msg_text_util.h"
#include "text/string_util.h"
#include "ui/dialogs/scroll_view.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"

namespace {

// Turns a text with embedded links into a plain copy and a list of segments, which it then draws,
// hit-tests and lists as index rows. Create must succeed before SetText can build segments.
// SetText leaves the link marks out of the copy and records each segment's kind, its place in the
// copy and its region in unscrolled pixels. Drawing and hit-testing subtract the same scroll
// offset from those regions, so they agree on where a link is. The hit test also stores the
// hovered link's index, which DrawString turns into a colour.
constexpr uint8_t kLinkMark = 0x1C;
constexpr uint8_t kEsc = 0x1B;
// Four opening bytes (mark, '[', mark, 'I') and eight digits: 4 + 8 = 12.
constexpr uint32_t kLinkStartBytes = 12;
constexpr uint32_t kLinkCodeDigits = 8;
constexpr EFontType kFont = static_cast<EFontType>(0);

bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// The length of a text-layout escape at p (ESC '[', at most two digits, then d, g, h, x or z); 0 when
// p holds none.
uint32_t uiEscapeLength(const uint8_t* p)
{
    if (p[0] != kEsc || p[1] != '[') {
        return 0;
    }
    uint32_t digits = 0;
    // The terminator is not a digit, so the scan stops inside the text. ESC[12x gives 3 + 2 = 5
    // and ESC[g gives 3; a third digit means no escape.
    while (isDigit(p[2 + digits])) {
        if (++digits > 2) {
            return 0;
        }
    }
    const uint8_t letter = p[2 + digits];
    const bool known = letter == 'd' || letter == 'g' || letter == 'h' || letter == 'x' || letter == 'z';
    return known ? 3 + digits : 0;
}

// The code of a complete link start at p, or -1 when p holds none.
int64_t nLinkStartCode(const uint8_t* p)
{
    if (p[0] != kLinkMark || p[1] != '[' || p[2] != kLinkMark || p[3] != 'I') {
        return -1;
    }
    uint32_t code = 0;
    for (uint32_t i = 0; i < kLinkCodeDigits; ++i) {
        const uint8_t c = p[4 + i];
        if (!isDigit(c)) {
            return -1;
        }
        // Eight digits give at most 99999999, which fits 32 bits, and 00000042 gives 42. The wider
        // return type keeps -1 apart from every code.
        code = code * 10 + static_cast<uint32_t>(c - '0');
    }
    return code;
}

}  // namespace

void CLinkTextNode::SetData(EType kind, int32_t linkIndex, uint32_t start, uint32_t length, const CREGION& region,
                            uint32_t code)
{
    m_eType = kind;
    m_nLinkIndex = linkIndex;
    m_uiStart = start;
    m_uiLength = length;
    m_rcRegion = region;
    m_uiCode = code;
}

CLinkTextMgr::~CLinkTextMgr() { Destroy(); }

bool CLinkTextMgr::Create(ovra::IMemoryAllocator* allocator, uint32_t textCapacity, uint32_t segmentCapacity)
{
    // Runs before the new allocator is stored, since the old buffers must go back to the one they
    // came from.
    Destroy();
    m_pAllocator = allocator;
    if (allocator == nullptr || textCapacity == 0 || segmentCapacity == 0) {
        return false;
    }
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    m_pszText = static_cast<char*>(allocator->Alloc(textCapacity, info));
    void* nodes = allocator->Alloc(sizeof(CLinkTextNode) * segmentCapacity, info);
    if (m_pszText == nullptr || nodes == nullptr) {
        // The node block is not in its member yet, so Destroy would miss it; the text buffer is
        // already there and Destroy frees it.
        if (nodes != nullptr) {
            allocator->Free(nodes);
        }
        Destroy();
        return false;
    }
    m_pNodes = static_cast<CLinkTextNode*>(nodes);
    for (uint32_t i = 0; i < segmentCapacity; ++i) {
        // The block is raw memory, so each node is constructed before Empty calls a method on it.
        new (&m_pNodes[i]) CLinkTextNode();
    }
    m_uiTextCapacity = textCapacity;
    m_uiNodeCapacity = segmentCapacity;
    Empty();
    return true;
}

// Leaves the pointers null and the counts zero, so a second call frees nothing. The allocator
// pointer stays until the next Create replaces it.
void CLinkTextMgr::Destroy()
{
    if (m_pAllocator != nullptr) {
        if (m_pszText != nullptr) {
            m_pAllocator->Free(m_pszText);
        }
        if (m_pNodes != nullptr) {
            m_pAllocator->Free(m_pNodes);
        }
    }
    m_pszText = nullptr;
    m_pNodes = nullptr;
    m_uiTextCapacity = 0;
    m_uiTextLength = 0;
    m_uiNodeCapacity = 0;
    m_uiNodeCount = 0;
    m_nContentHeight = 0;
}

// Keeps both buffers for the next text. The scroll offset and the hover index are not reset here.
void CLinkTextMgr::Empty()
{
    if (m_pszText != nullptr) {
        m_pszText[0] = '\0';
    }
    m_uiTextLength = 0;
    for (uint32_t i = 0; i < m_uiNodeCapacity; ++i) {
        m_pNodes[i].Clear();
    }
    m_uiNodeCount = 0;
    m_nContentHeight = 0;
}

// SetText and GetLineHeight both measure through here, so the layout and the callers' line height
// come from the same cell.
CNPOINT CLinkTextMgr::ptCell()
{
    const CFontMgr* fonts = CFontMgr::pGetInstance();
    return fonts != nullptr ? fonts->ptGetFontSize(kFont) : CFontMgr::ptGetTypeCellSize(kFont);
}

int32_t CLinkTextMgr::GetLineHeight() const { return ptCell().y + kLineGap; }

bool CLinkTextMgr::IsLineHeadKinsokuString(const uint8_t* p) { return ::IsLineHeadKinsokuString(p); }

bool CLinkTextMgr::AddNode(CLinkTextNode::EType kind, int32_t linkIndex, uint32_t start, uint32_t length,
                           const CREGION& region, uint32_t code)
{
    if (m_uiNodeCount >= m_uiNodeCapacity) {
        return false;
    }
    m_pNodes[m_uiNodeCount++].SetData(kind, linkIndex, start, length, region, code);
    return true;
}

// Takes a piece whole or not at all. With a capacity of 16 and 10 bytes held, 5 more fit (15 and
// the terminator) but 6 do not.
bool CLinkTextMgr::bAppend(const char* from, uint32_t length)
{
    // The terminator needs its byte too.
    if (m_pszText == nullptr || m_uiTextLength + length >= m_uiTextCapacity) {
        return false;
    }
    std::memcpy(m_pszText + m_uiTextLength, from, length);
    m_uiTextLength += length;
    m_pszText[m_uiTextLength] = '\0';
    return true;
}

// The outer loop makes one segment per pass and the inner loop fills it up to a line feed, a link
// mark or the byte limit. A null or empty text succeeds with no segments. When a buffer runs full
// it returns false, with the segments built so far still listed and the content height still 0.
bool CLinkTextMgr::SetText(const char* text)
{
    Empty();
    if (text == nullptr || text[0] == '\0') {
        return true;
    }
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text);
    const uint32_t textLength = static_cast<uint32_t>(std::strlen(text));
    const CNPOINT cell = ptCell();
    const int32_t lineHeight = cell.y + kLineGap;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t p = 0;
    uint32_t segmentStart = 0;
    uint32_t segmentLength = 0;
    int32_t linkCount = 0;
    uint32_t linkCode = 0;
    bool link = false;
    bool testLink = true;
    while (p < textLength) {
        if (testLink) {
            link = false;
            if (const int64_t code = nLinkStartCode(bytes + p); code >= 0) {
                link = true;
                ++linkCount;
                linkCode = static_cast<uint32_t>(code);
                p += kLinkStartBytes;
            } else if (bytes[p] == kLinkMark) {
                // A mark that starts no whole link here (a broken start, or an end without an open
                // link) is left out, so that it cannot end one empty segment after another.
                p += bytes[p + 1] == ']' ? 2 : 1;
                continue;
            }
            if (p >= textLength) {
                break;
            }
        }
        // A new segment where the last one ended.
        segmentStart += segmentLength;
        // The start is an offset into the copy, not into the source, as marks are skipped there.
        // For "AB", a link start, "CD" and the link end, the link segment starts at 2 although its
        // first source byte is at 14.
        segmentLength = 0;
        const CNPOINT origin(x, y);
        int32_t width = 0;
        bool carryOn = true;
        // Moves n bytes into the built text and the segment.
        const auto take = [&](uint32_t n) {
            if (!bAppend(text + p, n)) {
                return false;
            }
            p += n;
            segmentLength += n;
            return true;
        };
        while (p < textLength) {
            const uint8_t c = bytes[p];
            // A lead byte right before the terminator counts as a single byte, so p cannot step
            // over the end.
            uint32_t n = string_util::IsZenkaku(c) && bytes[p + 1] != '\0' ? 2 : 1;
            // Tested before the byte limit, so a line feed right after a full segment ends the
            // line once instead of adding an empty one. The line feed itself stays in the segment
            // and adds no width.
            if (c == '\n') {
                if (!take(n)) {
                    return false;
                }
                x = 0;
                y += lineHeight;
                break;
            }
            if (c == kLinkMark) {
                // Only an open link swallows its end mark. Any other mark stays at p for the link
                // test of the next pass, which opens a link there or drops the mark. x and y are
                // kept, so the next segment goes on in the same line.
                if (link && bytes[p + 1] == ']') {
                    p += 2;
                }
                carryOn = false;
                break;
            }
            // The limit counts the bytes of this segment, not of the line. A character that may
            // not begin a line is still taken into the ending segment, so that the next line does
            // not start with it.
            if (segmentLength >= kSegmentBytes) {
                if (IsLineHeadKinsokuString(bytes + p) && !take(n)) {
                    return false;
                }
                x = 0;
                y += lineHeight;
                break;
            }
            // An escape is copied whole but moves nothing on. Other characters take one cell per
            // byte, so a two-byte character is two cells wide.
            if (const uint32_t escape = uiEscapeLength(bytes + p); escape != 0) {
                n = escape;
            } else {
                x += static_cast<int32_t>(n) * cell.x;
                width += static_cast<int32_t>(n) * cell.x;
            }
            if (!take(n)) {
                return false;
            }
        }
        const CLinkTextNode::EType kind = link ? CLinkTextNode::TYPE_LINK : CLinkTextNode::TYPE_TEXT;
        // The parts of a broken link share one link index, which lets them light up together. Text
        // segments get index -1 and whatever code the last link left, so the kind has to be
        // checked before the code is used.
        if (!AddNode(kind, link ? linkCount : -1, segmentStart, segmentLength,
                     CREGION(origin.x, origin.y, width, lineHeight), linkCode)) {
            return false;
        }
        // After a line's end the segment goes on (a link broken at the limit goes on as a link);
        // after a link mark the next segment begins with the link test.
        testLink = !carryOn;
    }
    // y is already below the last line when the text ends in a line feed: "A\n" is one line high
    // and "A\nB" is two.
    m_nContentHeight = p > 0 && bytes[p - 1] == '\n' ? y : y + lineHeight;
    return true;
}

void CLinkTextMgr::DrawString(CQuorSurface* surface) const
{
    if (surface == nullptr) {
        return;
    }
    surface->DrawFillClear(0);
    CTextArea area(surface);
    area.SetFontType(kFont);
    char work[kDrawBufferSize];
    for (uint32_t i = 0; i < m_uiNodeCount; ++i) {
        const CLinkTextNode& node = m_pNodes[i];
        const CREGION& region = node.rcGetRegion();
        const int32_t top = region.y - m_nScrollOffset;
        // Segments that touch an edge are still drawn. With a height of 24 and an offset of 48,
        // the one at y 24 ends at 0 and is drawn, while the one at y 0 ends at -24 and is skipped.
        if (top + region.height < 0 || top > surface->nGetHeight()) {
            continue;
        }
        // Segments lie end to end in the copy without terminators of their own, so each is cut out
        // into the work buffer; a longer one is shortened to leave room for the terminator.
        const uint32_t length = node.uiGetLength() < kDrawBufferSize - 1 ? node.uiGetLength() : kDrawBufferSize - 1;
        std::memcpy(work, m_pszText + node.uiGetStart(), length);
        work[length] = '\0';
        int32_t colour = kColourText;
        if (node.eGetType() == CLinkTextNode::TYPE_LINK) {
            colour = node.nGetLinkIndex() == m_nHoverIndex ? kColourHover : kColourLink;
        }
        area.SetFontColor(static_cast<EFontColor>(colour));
        LayoutHelper::DrawTextAsFormat(area, static_cast<ETextLocate>(0), region.x, top, work);
    }
}

CLinkTextNode* CLinkTextMgr::GetHitLinkNode(const CNPOINT& point)
{
    // Cleared first, so a miss also takes the highlight off at the next drawing.
    m_nHoverIndex = -1;
    for (uint32_t i = 0; i < m_uiNodeCount; ++i) {
        CLinkTextNode& node = m_pNodes[i];
        if (node.eGetType() != CLinkTextNode::TYPE_LINK) {
            continue;
        }
        const CREGION& region = node.rcGetRegion();
        const int32_t top = region.y - m_nScrollOffset;
        // All four edges belong to the region; on an edge that two links share, the earlier
        // segment wins. The returned node lies in the manager's own array and is overwritten by
        // the next SetText.
        if (region.x <= point.x && point.x <= region.x + region.width && top <= point.y &&
            point.y <= top + region.height) {
            m_nHoverIndex = node.nGetLinkIndex();
            return &node;
        }
    }
    return nullptr;
}

// Appends one row per link segment from row first on and returns the next free row. The capacity
// is that of the whole array: with first 1, three link segments and room for 100, rows 1 to 3 are
// filled and 4 comes back.
int32_t CLinkTextMgr::GetLinkNodeData(SScrollSpriteRenderBaseData* rows, int32_t first, int32_t& selected,
                                      EHelpId current, int32_t capacity) const
{
    int32_t row = first;
    for (uint32_t i = 0; i < m_uiNodeCount && row < capacity; ++i) {
        const CLinkTextNode& node = m_pNodes[i];
        if (node.eGetType() != CLinkTextNode::TYPE_LINK) {
            continue;
        }
        const EHelpId target = eGetHelpLinkTarget(node.uiGetCode());
        rows[row] = SScrollSpriteRenderBaseData{static_cast<uint32_t>(row), 0, 0, static_cast<uint32_t>(target)};
        // Without a match selected keeps the caller's value; with several, the last one stands.
        if (target == current) {
            selected = row;
        }
        ++row;
    }
    return row;
}
