// Texts laid out as the game's text areas lay them out (their cells, their line-breaking rules, which
// break a line wherever the next character no longer fits, as Japanese wants), to find where the
// edge falls inside an English word, splits a key guide's entry or runs past the lines a window holds.
// Widths are counted in half-width cells: a Latin letter takes one, a two-byte character two, a key-guide
// picture the cells of its picture (two where no picture is loaded, as the text areas count it).
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/text_area_base.h"

namespace word_layout {

// A text area that records the row of each glyph it puts, in order.
class CRecordingArea final : public CTextAreaBase {
public:
    static constexpr CNPOINT kCell{12, 24};

    void PutsFunc(const CNPOINT& pos, uint16_t /*code*/, int32_t /*keyGuide*/) override
    {
        m_Rows.push_back(pos.y);
        m_Xs.push_back(pos.x);
    }
    void SetFontColor(EFontColor /*colour*/) override {}
    void SetTextColor(uint32_t /*colour*/, uint32_t /*colour2*/) override {}
    EFontType eGetFontType() const override { return FONT_TYPE_24; }
    CNPOINT ptGetFontSize() const override { return kCell; }
    CNPOINT ptGetFontAddSize() const override { return kCell; }

    std::vector<int32_t> m_Rows;
    std::vector<int32_t> m_Xs;
};

inline bool bLeadByte(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// A byte of an English word: a letter, a digit, an apostrophe or a hyphen.
inline bool bWordByte(char c)
{
    const auto byte = static_cast<uint8_t>(c);
    return byte < 0x80 && (std::isalnum(byte) != 0 || byte == '\'' || byte == '-');
}

// The word of text a line break before at cuts, as "word|word" (words end at spaces and line feeds).
inline std::string strCutAt(const std::string& text, size_t at)
{
    size_t a = at;
    while (a > 0 && text[a - 1] != ' ' && text[a - 1] != '\n') {
        --a;
    }
    size_t b = at;
    while (b < text.size() && text[b] != ' ' && text[b] != '\n') {
        ++b;
    }
    return text.substr(a, at - a) + "|" + text.substr(at, b - at);
}

// text laid out in an area cells wide and as tall as it needs.
inline void LayOut(const std::string& text, int32_t cells, CRecordingArea& area)
{
    area.SetKinsoku(1);
    area.SetPitch(0, 8);
    area.SetArea(CREGION(0, 0, cells * CRecordingArea::kCell.x, 100000));
    area.SetPos(CNPOINT(0, 0));
    area.strDrawText(text.c_str());
}

// The word cuts of text laid out in cells a line: the words around each break the area makes by
// itself (not at a line feed of the text), as "word|word", and each break it makes just before a
// space, which would open the next line, as "word| ".
inline std::vector<std::string> Cuts(const std::string& text, int32_t cells)
{
    CRecordingArea area;
    LayOut(text, cells, area);
    // The characters the area puts, in order: every byte but line feeds, lead bytes with their trail;
    // for each its start and whether a line feed stands before it.
    struct SGlyph {
        size_t uStart;
        bool bAfterFeed;
    };
    std::vector<SGlyph> glyphs;
    bool feed = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c == '\n') {
            feed = true;
            continue;
        }
        glyphs.push_back({i, feed});
        feed = false;
        if (bLeadByte(c)) {
            ++i;
        }
    }
    std::vector<std::string> cuts;
    const size_t n = std::min(glyphs.size(), area.m_Rows.size());
    auto isWord = [&](size_t g) { return bWordByte(text[glyphs[g].uStart]); };
    for (size_t g = 1; g < n; ++g) {
        if (area.m_Rows[g] == area.m_Rows[g - 1] || glyphs[g].bAfterFeed) {
            continue;
        }
        if (isWord(g) && isWord(g - 1)) {
            cuts.push_back(strCutAt(text, glyphs[g].uStart));
        } else if (text[glyphs[g].uStart] == ' ' && isWord(g - 1)) {
            // The edge falls just before a space, which then opens the next line: "word| ".
            cuts.push_back(strCutAt(text, glyphs[g].uStart) + " ");
        }
    }
    return cuts;
}

// The entries of a key guide laid out in cells a line (its parts between line feeds and runs of two
// spaces, as "B: Back") that the area's edge splits over two lines.
inline std::vector<std::string> SplitKeys(const std::string& text, int32_t cells)
{
    CRecordingArea area;
    LayOut(text, cells, area);
    // The row of each byte the area puts a glyph for, in order (line feeds put none).
    std::vector<int32_t> rowAt(text.size(), -1);
    size_t put = 0;
    for (size_t i = 0; i < text.size() && put < area.m_Rows.size(); ++i) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c == '\n') {
            continue;
        }
        rowAt[i] = area.m_Rows[put++];
        if (bLeadByte(c)) {
            ++i;
        }
    }
    std::vector<std::string> split;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] != '\n' && text.compare(end, 2, "  ") != 0) {
            ++end;
        }
        int32_t first = -1;
        bool splitHere = false;
        for (size_t i = start; i < end; ++i) {
            if (text[i] == ' ' || rowAt[i] < 0) {
                continue;
            }
            first = first < 0 ? rowAt[i] : first;
            splitHere = splitHere || rowAt[i] != first;
        }
        if (splitHere) {
            split.push_back(text.substr(start, end - start));
        }
        start = end;
        while (start < text.size() && (text[start] == ' ' || text[start] == '\n')) {
            ++start;
        }
    }
    return split;
}

// The lines that the area's own breaks (not a line feed of the text) start with a space, when text
// is laid out in cells a line: such a line stands indented by a cell.
inline int32_t nBrokenLinesStartingWithASpace(const std::string& text, int32_t cells)
{
    CRecordingArea area;
    LayOut(text, cells, area);
    int32_t count = 0;
    size_t put = 0;
    bool feed = false;
    int32_t row = 0;
    for (size_t i = 0; i < text.size() && put < area.m_Rows.size(); ++i) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c == '\n') {
            feed = true;
            continue;
        }
        const int32_t at = area.m_Rows[put++];
        count += put > 1 && at != row && !feed && c == ' ' ? 1 : 0;
        row = at;
        feed = false;
        if (bLeadByte(c)) {
            ++i;
        }
    }
    return count;
}

// The line feeds of text that end a line early, laid out in cells a line: the word after the feed
// would have stood whole on the line the feed ends, so a reader meets a short line and the word
// alone below it. A feed after the end of a sentence (".", "?", "!", ":"), or standing by another
// feed, breaks where the text means it to. Each as "line\nword" (the line the feed ends).
inline std::vector<std::string> EarlyBreaks(const std::string& text, int32_t cells)
{
    std::vector<std::string> early;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' || at == 0 || at + 1 >= text.size()) {
            continue;
        }
        const char before = text[at - 1];
        const char after = text[at + 1];
        if (before == '\n' || after == '\n' || after == ' ' || std::string(".?!:").find(before) != std::string::npos) {
            continue;
        }
        // The same text with a space for the feed: where do the line's last glyph and the word's
        // last glyph go?
        std::string joined = text;
        joined[at] = ' ';
        size_t wordEnd = at + 1;
        while (wordEnd < joined.size() && joined[wordEnd] != ' ' && joined[wordEnd] != '\n') {
            wordEnd += bLeadByte(static_cast<uint8_t>(joined[wordEnd])) ? 2 : 1;
        }
        CRecordingArea area;
        LayOut(joined, cells, area);
        size_t put = 0;
        int32_t lineRow = -1;
        int32_t wordRow = -1;
        for (size_t i = 0; i < joined.size() && put < area.m_Rows.size(); ++i) {
            const auto c = static_cast<uint8_t>(joined[i]);
            if (c == '\n') {
                continue;
            }
            const size_t start = i;
            const int32_t row = area.m_Rows[put++];
            i += bLeadByte(c) ? 1 : 0;
            if (start < at) {
                lineRow = row;
            } else if (start < wordEnd) {
                wordRow = row;
            }
        }
        if (lineRow >= 0 && wordRow == lineRow) {
            size_t lineStart = text.rfind('\n', at - 1);
            lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
            early.push_back(text.substr(lineStart, at - lineStart) + "\\n" + text.substr(at + 1, wordEnd - at - 1));
        }
    }
    return early;
}

// The lines text takes laid out in cells a line, its own line feeds and the area's breaks.
inline int32_t nLines(const std::string& text, int32_t cells)
{
    CRecordingArea area;
    LayOut(text, cells, area);
    std::vector<int32_t> rows = area.m_Rows;
    std::sort(rows.begin(), rows.end());
    return static_cast<int32_t>(std::unique(rows.begin(), rows.end()) - rows.begin());
}

// The written lines of text that the area breaks again by itself, at cells a line: where a text
// carries its own line feeds, a written line that runs past the edge leaves its last words on a line
// of their own before the next written one ("...its order fell" / "by" / "137."). A text without a
// line feed of its own is the area's to break.
inline std::vector<std::string> BrokenAgain(const std::string& text, int32_t cells)
{
    std::vector<std::string> broken;
    if (text.find('\n') == std::string::npos) {
        return broken;
    }
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (nLines(line, cells) > 1) {
            broken.push_back(line);
        }
        start = end + 1;
    }
    return broken;
}

// The three faults of an English text laid out in cells a line, each as "kind: where": a word the
// edge cuts ("cut: wo|rd"), a line feed that ends a line before the edge ("early: line\nword") and a
// written line the area breaks again ("broken again: line").
inline std::vector<std::string> Faults(const std::string& text, int32_t cells)
{
    std::vector<std::string> faults;
    for (const std::string& cut : Cuts(text, cells)) {
        faults.push_back("cut: " + cut);
    }
    for (const std::string& early : EarlyBreaks(text, cells)) {
        faults.push_back("early: " + early);
    }
    for (const std::string& line : BrokenAgain(text, cells)) {
        faults.push_back("broken again: " + line);
    }
    return faults;
}

}  // namespace word_layout
