// A text area that records every text drawn through it with its region, locate and font colour, for
// the tests of panels that draw their texts into a surface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/text_area.h"

class CRecordingText : public CTextArea {
public:
    struct SLine {
        std::string strText;
        CREGION rgArea;
        int32_t nLocate;
        int32_t nColour;
    };

    void SetFontColor(EFontColor colour) override
    {
        m_nColour = static_cast<int32_t>(colour);
        CTextArea::SetFontColor(colour);
    }
    void OnDrawText(const char* text) override
    {
        m_aLine.push_back(SLine{text != nullptr ? text : "", GetArea(), eGetLocate(), m_nColour});
    }

    // The line drawn at (x, y), or null.
    const SLine* pcAt(int32_t x, int32_t y) const
    {
        for (const SLine& line : m_aLine) {
            if (line.rgArea.x == x && line.rgArea.y == y) {
                return &line;
            }
        }
        return nullptr;
    }
    std::vector<SLine> m_aLine;

private:
    int32_t m_nColour = 0;
};
