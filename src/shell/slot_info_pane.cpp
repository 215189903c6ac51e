// The save-slot information pane: its texts, face and city colours from a slot's save header.
#include "shell/slot_info_pane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ui/framework/kao_face_table.h"
#include "ui/framework/quor_frame_buffer.h"

namespace slot_info_pane {

// Shift-JIS texts of the pane.
constexpr const char* kDifficultyText[] = {
    "\x8f\x89\x8b\x89",  // beginner
    "\x92\x86\x8b\x89",  // intermediate
    "\x8f\xe3\x8b\x89",  // advanced
};
constexpr const char kForceLabel[] = "\x92\x53\x93\x96\x90\xa8\x97\xcd";  // force in charge
constexpr const char kLifeLabel[] = "\x8e\xf5\x96\xbd";                   // lifespan
constexpr const char* kLifeText[] = {
    "\x8e\x6a\x8e\xc0",  // historical
    "\x92\xb7\x8e\xf5",  // long
    "\x82\xc8\x82\xb5",  // none
};
constexpr const char kFemaleLabel[] = "\x8f\x97\x90\xab";  // women
constexpr const char* kFemaleText[] = {
    "\x95\x90\x8f\xab\x82\xc6\x82\xb5\x82\xc4\x93\x6f\x8f\xea",  // appear as officers
    "\x83\x43\x83\x78\x83\x93\x83\x67\x82\xcc\x82\xdd",          // in events only
};
constexpr const char kCityLabel[] = "\x93\x6f\x8f\xea\x93\x73\x8e\x73";  // appearing cities
constexpr const char* kCityText[] = {
    "\x8e\x6a\x8e\xc0",  // historical
    "\x89\xbc\x91\x7a",  // fictional
};
constexpr const char kEventLabel[] = "\x97\xf0\x8e\x6a\x83\x43\x83\x78\x83\x93\x83\x67";  // historical events
constexpr const char kPromotionLabel[] = "\x95\x90\x8f\xab\x94\xb2\x93\x46";              // officer promotion
constexpr const char* kOnOffText[] = {
    "\x82\xa0\x82\xe8",  // on
    "\x82\xc8\x82\xb5",  // off
};
// The date line, for a year of 0 or more and for a year before the common era.
constexpr const char kDateFormat[] = "      %3d\x94\x4e%2d\x8c\x8e  %-16s   %s";
constexpr const char kDateFormatBce[] = "    \x91\x4f%3d\x94\x4e%2d\x8c\x8e  %-16s   %s";

constexpr uint8_t kNoOwner = 0xFF;

// The bytes of a text field up to its first zero, at most max, terminated in out.
void CopyBoundedText(const uint8_t* field, uint32_t max, char* out)
{
    uint32_t n = 0;
    while (n < max && field[n] != 0) {
        out[n] = static_cast<char>(field[n]);
        ++n;
    }
    out[n] = '\0';
}

}  // namespace slot_info_pane

void GetSaveHeaderRulerName(const SSaveHeader& header, char (&out)[SSaveHeader::kRulerNameMax + 1])
{
    slot_info_pane::CopyBoundedText(header.pbyGet<SSaveHeader::kRulerName>(), SSaveHeader::kRulerNameMax, out);
}

void GetSaveHeaderScenarioTitle(const SSaveHeader& header, char (&out)[SSaveHeader::kScenarioTitleMax + 1])
{
    slot_info_pane::CopyBoundedText(header.pbyGet<SSaveHeader::kScenarioTitle>(), SSaveHeader::kScenarioTitleMax,
                                    out);
}

EForceColor eGetSaveHeaderCityColor(const SSaveHeader& header, int32_t city)
{
    if (static_cast<uint32_t>(city) >= static_cast<uint32_t>(CDIMinimapView::kCityNum)) {
        return static_cast<EForceColor>(-1);
    }
    const uint8_t colour = header.pbyGet<SSaveHeader::kCityColor>()[city];
    if (colour == slot_info_pane::kNoOwner || colour >= kForceColorNum) {
        return static_cast<EForceColor>(-1);
    }
    return static_cast<EForceColor>(colour);
}

void CSlotInfoPane::SetText(EText item, const char* text)
{
    std::snprintf(m_aszText[item], sizeof(m_aszText[item]), "%s", text);
}

const char* CSlotInfoPane::pcGetText(EText item) const
{
    return static_cast<uint32_t>(item) < static_cast<uint32_t>(TEXT_NUM) ? m_aszText[item] : "";
}

EForceColor CSlotInfoPane::eGetCityColor(int32_t city) const
{
    return static_cast<uint32_t>(city) < static_cast<uint32_t>(CDIMinimapView::kCityNum)
               ? m_aeCityColor[city]
               : static_cast<EForceColor>(-1);
}

void CSlotInfoPane::Show(const SSaveHeader* header)
{
    using namespace slot_info_pane;
    m_bShown = header != nullptr;
    m_bFaceDrawn = false;
    m_nFace = -1;
    m_pcFace = nullptr;
    for (auto& text : m_aszText) {
        text[0] = '\0';
    }
    for (int32_t c = 0; c < CDIMinimapView::kCityNum; ++c) {
        m_aeCityColor[c] = header != nullptr ? eGetSaveHeaderCityColor(*header, c) : static_cast<EForceColor>(-1);
    }
    if (m_pMinimap != nullptr) {
        m_pMinimap->SetCityColor(m_aeCityColor);
        m_pMinimap->SetVisible(m_bShown ? 1 : 0);
    }
    if (header == nullptr) {
        return;
    }

    char title[SSaveHeader::kScenarioTitleMax + 1];
    GetSaveHeaderScenarioTitle(*header, title);
    const int32_t year = header->nGet<SSaveHeader::kYear>();
    const int32_t month = header->nGet<SSaveHeader::kMonth>() + 1;
    if (year >= 0) {
        std::snprintf(m_aszText[TEXT_DATE], sizeof(m_aszText[TEXT_DATE]), kDateFormat, static_cast<int>(year),
                      static_cast<int>(month), title, "");
    } else {
        std::snprintf(m_aszText[TEXT_DATE], sizeof(m_aszText[TEXT_DATE]), kDateFormatBce, static_cast<int>(-year),
                      static_cast<int>(month), title, "");
    }

    // The three-valued options modulo 3 (the save dialog's difficulty limited to 2), the two-valued
    // ones modulo 2.
    const uint32_t difficulty = header->uiGet<SSaveHeader::kDifficulty>();
    SetText(TEXT_DIFFICULTY, kDifficultyText[m_bDifficultyLimited ? std::min(difficulty, 2u) : difficulty % 3u]);
    char ruler[SSaveHeader::kRulerNameMax + 1];
    GetSaveHeaderRulerName(*header, ruler);
    SetText(TEXT_FORCE_LABEL, kForceLabel);
    SetText(TEXT_FORCE, ruler);
    SetText(TEXT_LIFE_LABEL, kLifeLabel);
    SetText(TEXT_LIFE, kLifeText[header->uiGet<SSaveHeader::kLifeMode>() % 3u]);
    SetText(TEXT_FEMALE_LABEL, kFemaleLabel);
    SetText(TEXT_FEMALE, kFemaleText[header->uiGet<SSaveHeader::kFemaleMode>() % 2u]);
    SetText(TEXT_CITY_LABEL, kCityLabel);
    SetText(TEXT_CITY, kCityText[header->uiGet<SSaveHeader::kCityMode>() % 2u]);
    SetText(TEXT_EVENT_LABEL, kEventLabel);
    SetText(TEXT_EVENT, kOnOffText[header->uiGet<SSaveHeader::kHistoryEvent>() % 2u]);
    SetText(TEXT_PROMOTION_LABEL, kPromotionLabel);
    SetText(TEXT_PROMOTION, kOnOffText[header->uiGet<SSaveHeader::kSaveFlag>() % 2u]);

    // The face: only a face number's own picture that the portrait cache has; a number beyond the faces
    // (the cache would read it as another size's face, an item still or another picture) or a face it
    // does not have leaves the area empty.
    m_nFace = header->nGet<SSaveHeader::kRulerFace>();
    CQuorSurface* face = nullptr;
    int32_t index = 0;
    tagRECT rect{0, 0, 0, 0};
    quorframebuffer* cache = GetQuorFrameBuffer();
    m_bFaceDrawn = cache != nullptr && static_cast<uint32_t>(m_nFace) < kao_face::kFaceNum &&
                   cache->create(m_nFace, static_cast<enDiffSize>(kFaceSize), face, index, rect) == 0 &&
                   face != nullptr;
    if (m_bFaceDrawn) {
        m_pcFace = face;
        m_rcFace = rect;
    }
}
