// The help glossary's data: the topic tree (a root, row headings, kana headings and topics, stored
// depth first), the table that turns the link codes of explanation texts into topics, and the
// layout regions shared by the help screens.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

// A help topic: the index of its record in the help topic table, 0 (the root) to HELP_ID_NUM - 1.
enum EHelpId : int32_t {
    HELP_ID_ROOT = 0,
    HELP_ID_NUM = 568,
};

// One record of the help topic table.
struct SHelpData {
    int32_t parent;       // index of the parent record; -1 for the root
    const char* title;    // Shift-JIS; the root's is the empty string
    int32_t message;      // message that explains the topic; -1 for the root and every heading
    uint32_t id;          // the record's own index

    SHelpData() = default;  // leaves the fields unset
    constexpr SHelpData(int32_t p, const char* t, int32_t m, uint32_t i)
        : parent(p), title(t), message(m), id(i) {}
};

// The help topic table, indexed by EHelpId; a reader must keep its index below HELP_ID_NUM.
extern const SHelpData g_HelpData[HELP_ID_NUM];

// The link target table: entry k is the topic that link code k opens.
constexpr uint32_t HELP_LINK_TABLE_SIZE = 495;
extern const uint32_t g_HelpLinkCount;
extern const uint32_t g_HelpLinkTable[HELP_LINK_TABLE_SIZE];

// The topic link code opens: its entry when below the count, otherwise entry 0.
EHelpId eGetHelpLinkTarget(uint32_t code);

// The record is a heading (or the root), which opens a list rather than an explanation.
bool bIsHelpHeading(const SHelpData& data);

// The children of node in table order (which is the order the index shows them), written to
// children up to capacity; returns the number written.
int32_t nGetHelpChildren(int32_t node, EHelpId* children, int32_t capacity);

// Layout of the help screens (x, y, width, height).
constexpr CREGION kHelpIndexRowRegion{0, 0, 220, 32};       // one index row: its surface; row height 32
constexpr CREGION kHelpIndexSeparatorRegion{0, 24, 220, 8};  // the separator drawn into each index row
constexpr CREGION kHelpExpLineRegion{0, 0, 524, 24};        // one explanation line; line height 24
constexpr CREGION kHelpIndexTextRegion{10, 4, 200, 20};     // the text area of an index row
