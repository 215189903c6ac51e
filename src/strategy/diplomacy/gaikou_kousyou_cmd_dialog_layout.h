// The negotiation dialog's layout: where its text buttons, content buttons, panels, plates, texts,
// rows and contents views stand, their labels and parts, which page shows each, and the portraits'
// size at each step of their animation.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/dialogs/param_view2.h"

namespace gaikou_kousyou_layout {

// Labels (Shift-JIS).
inline constexpr char kLabelHenkou[] = "\x95\xCF\x8D\x58";                          // change
inline constexpr char kLabelTeiji[] = "\x92\xF1\x8E\xA6";                           // present
inline constexpr char kLabelUchikiri[] = "\x8C\xF0\x8F\xC2\x91\xC5\x90\xD8";        // break off
inline constexpr char kLabelJoukenSentaku[] = "\x8F\xF0\x8C\x8F\x91\x49\x91\xF0";   // choose conditions
inline constexpr char kLabelKaitouTeiji[] = "\x89\xF1\x93\x9A\x92\xF1\x8E\xA6";     // present the answer
inline constexpr char kLabelKyohi[] = "\x8C\xF0\x8F\xC2\x8B\x91\x94\xDB";           // refuse the negotiation
inline constexpr char kLabelYoukyuuJouken[] = "\x97\x76\x8B\x81\x8F\xF0\x8C\x8F";   // the asked conditions
inline constexpr char kLabelShoudaku[] = "\x8F\xB3\x91\xF8";                        // accept
inline constexpr char kLabelKyohiShort[] = "\x8B\x91\x94\xDB";                      // refuse
inline constexpr char kLabelNaiyouSentaku[] = "\x93\xE0\x97\x65\x91\x49\x91\xF0";   // choose the contents
inline constexpr char kLabelDoumei[] = "\x93\xAF\x96\xBF";                          // alliance
inline constexpr char kLabelSeiji[] = "\x90\xAD\x8E\xA1";                           // politics
inline constexpr char kLabelAishou[] = "\x91\x8A\x90\xAB";                          // affinity
inline constexpr char kCaptionKoushouNaiyou[] = "\x8C\xF0\x8F\xC2\x93\xE0\x97\x65"; // negotiation contents
inline constexpr char kCaptionJouken[] = "\x8F\xF0\x8C\x8F";                        // conditions
inline constexpr char kCaptionNaiyou[] = "\x93\xE0\x97\x65";                        // contents
inline constexpr char kCaptionMikomi[] = "\x90\xAC\x8C\xF7\x8C\xA9\x8D\x9E";        // success prospect
inline constexpr char kFaceNeed[] = "\x95\x4B\x97\x76\x90\x53\x8F\xD8 %3d";         // needed impression
inline constexpr char kFaceNoProspect[] = "\x8C\xA9\x8D\x9E\x96\xB3";               // no prospect

// Text buttons 0-11: the main page each stands on, its place, its face part and label.
struct STextButton {
    int32_t nPage;
    CREGION area;
    int32_t nPart;
    const char* pszLabel;
};
inline constexpr STextButton kTextButtons[12] = {
    {0, {452, 176, 120, 36}, 303, kLabelHenkou},        {0, {362, 414, 140, 56}, 739, kLabelTeiji},
    {0, {523, 414, 140, 56}, 754, kLabelUchikiri},      {1, {452, 358, 120, 36}, 303, kLabelJoukenSentaku},
    {1, {362, 414, 140, 56}, 739, kLabelKaitouTeiji},   {1, {523, 414, 140, 56}, 754, kLabelKyohi},
    {2, {392, 358, 120, 36}, 303, kLabelJoukenSentaku}, {2, {512, 358, 120, 36}, 303, kLabelYoukyuuJouken},
    {2, {362, 414, 140, 56}, 739, kLabelKaitouTeiji},   {2, {523, 414, 140, 56}, 754, kLabelUchikiri},
    {3, {362, 414, 140, 56}, 739, kLabelShoudaku},      {3, {523, 414, 140, 56}, 754, kLabelKyohiShort},
};
// Text button 6 on page 2 without a demand.
inline constexpr CREGION kTextButtonChooseAlone{452, 176, 120, 36};

// Content buttons 0-19: place and label.
struct SMarkerButton {
    int32_t x;
    int32_t y;
    const char* pszLabel;
};
inline constexpr int32_t kMarkerWidth = 144;
inline constexpr int32_t kMarkerHeight = 80;
inline constexpr SMarkerButton kMarkerButtons[20] = {
    {292, 71, "\x8D\x76\x95\xA8"},                   {144, 157, kLabelDoumei},
    {292, 157, "\x93\xAF\x96\xBF\x89\x84\x92\xB7"},  {440, 157, "\x92\xE2\x90\xED"},
    {588, 157, "\x92\xE2\x90\xED\x89\x84\x92\xB7"},  {736, 157, "\x97\x76\x90\xBF"},
    {292, 243, "\x8B\xE0"},                          {440, 243, "\x95\xBA\x97\xC6"},
    {588, 243, "\x95\xBA\x97\xCD"},                  {292, 329, "\x96\xBC\x95\x69"},
    {440, 329, "\x95\xDF\x97\xB8"},                  {588, 329, "\x8B\x5A\x96\x40"},
    {588, 71, "\x8A\xA9\x8D\x90"},                   {212, 120, "\x8B\xE0"},
    {364, 120, "\x95\xBA\x97\xC6"},                  {516, 120, "\x95\xBA\x97\xCD"},
    {668, 120, "\x96\xBC\x95\x69"},                  {288, 232, "\x95\xDF\x97\xB8"},
    {440, 232, "\x8B\x5A\x96\x40"},                  {592, 232, "\x82\xC8\x82\xB5"},
};
// The faces: frame parts, label plate parts and the font colours of label and needs.
inline constexpr int32_t kFaceFrameFirst = 4635;
inline constexpr int32_t kFaceFrameLast = 4637;
inline constexpr int32_t kFacePlateFirst = 4500;
inline constexpr int32_t kFacePlateLast = 4508;
inline constexpr int32_t kFaceLabelColour = 101;
inline constexpr int32_t kFaceNormalColour = 10;
inline constexpr int32_t kFaceWarningColour = 94;

// Panels 0-9: place and parts (-1: painted by the dialog).
struct SPanel {
    CREGION area;
    int32_t nFirst;
    int32_t nLast;
};
inline constexpr SPanel kPanels[10] = {
    {{0, 39, 220, 313}, -1, -1},      {{804, 39, 220, 313}, -1, -1},    {{-20, 332, 270, 70}, 667, 675},
    {{774, 332, 270, 70}, 667, 675},  {{-42, 405, 1108, 10}, 577, 579}, {{0, 3, 100, 36}, 1540, 1540},
    {{924, 3, 100, 36}, 1541, 1541},  {{346, 22, 332, 44}, 1390, 1398}, {{232, 55, 560, 172}, 640, 648},
    {{232, 234, 560, 172}, 640, 648},
};

// The eloquence and alliance plates, drawn from group 38 when they hold, 42 otherwise.
inline constexpr CREGION kPlates[2] = {{133, 366, 48, 28}, {949, 340, 48, 28}};
inline constexpr int32_t kPlateOn = 38;
inline constexpr int32_t kPlateOff = 42;

// Texts 0-6: the envoy's plate, the target's plate, the affinity, the asked conditions of page 2,
// two blank lines and page 0's warning.
inline constexpr CREGION kTexts[7] = {{-4, 346, 250, 40},  {790, 346, 250, 40}, {804, 6, 116, 28},
                                      {240, 360, 150, 40}, {0, 0, 1, 1},        {0, 0, 1, 1},
                                      {232, 372, 560, 28}};

// Ids after the dialog view's: plates, rows, views.
inline constexpr uint32_t kPlateId = 40;
inline constexpr uint32_t kRowId = 50;
inline constexpr uint32_t kViewId = 70;
inline constexpr int32_t kRowFontSize = 20;

// The rows of 8.114's table.
enum ERowKind : int32_t { ROW_KIND_NAIYOU = 0, ROW_KIND_JOUKEN, ROW_KIND_MIKOMI, ROW_KIND_SHINSHOU };
struct SRow {
    CParamView2::SLayoutParamBase region;
    CParamView2::SLayoutParam layout;
    const char* pszCaption;  // null: the counterpart force's name
    ERowKind eKind;
};
inline constexpr CParamView2::SLayoutParam kRowLayout{8, 110, TEXT_LOCATE_LEFT, 120, 90, TEXT_LOCATE_LEFT,
                                                      CParamView2::kStylePlate68};
// The detail cell of the contents and conditions rows, after a divider drawn over the 20 between the
// kind's name and the detail.
inline constexpr CParamView2::SAppendLayoutParam kDetailCell{230, 84, TEXT_LOCATE_RIGHT, 1};
inline constexpr CParamView2::SLayoutParam kShinshouLayout{8, 100, TEXT_LOCATE_LEFT, 110, 80, TEXT_LOCATE_RIGHT,
                                                           CParamView2::kStylePlate68};
inline constexpr SRow kRows[10] = {
    {{24, 412, 320, 30}, kRowLayout, kCaptionKoushouNaiyou, ROW_KIND_NAIYOU},
    {{720, 412, 280, 30}, kShinshouLayout, nullptr, ROW_KIND_SHINSHOU},
    {{720, 444, 280, 30}, kRowLayout, kCaptionMikomi, ROW_KIND_MIKOMI},
    {{24, 412, 320, 30}, kRowLayout, kCaptionKoushouNaiyou, ROW_KIND_NAIYOU},
    {{24, 444, 320, 30}, kRowLayout, kCaptionJouken, ROW_KIND_JOUKEN},
    {{720, 444, 280, 30}, kRowLayout, kCaptionMikomi, ROW_KIND_MIKOMI},
    {{720, 412, 280, 30}, kShinshouLayout, nullptr, ROW_KIND_SHINSHOU},
    {{24, 412, 320, 30}, kRowLayout, kCaptionKoushouNaiyou, ROW_KIND_NAIYOU},
    {{24, 444, 320, 30}, kRowLayout, kCaptionJouken, ROW_KIND_JOUKEN},
    {{720, 412, 280, 30}, kShinshouLayout, nullptr, ROW_KIND_SHINSHOU},
};
// The rows of a page: 0-2 on pages 0 and 4, 3-6 on pages 1, 2 and 5, 7-9 on page 3.
inline bool bRowOnPage(int32_t row, int32_t page) {
    if (page == 0 || page == 4) {
        return row >= 0 && row <= 2;
    }
    if (page == 1 || page == 2 || page == 5) {
        return row >= 3 && row <= 6;
    }
    return page == 3 && row >= 7 && row <= 9;
}

// The contents views: 0, 1 and 3 in the upper panel, 2 and 4 in the lower one; the views of a page.
inline constexpr CNPOINT kViewPlaces[5] = {{272, 64}, {272, 64}, {272, 246}, {272, 64}, {272, 246}};
inline bool bViewOnPage(int32_t view, int32_t page, int32_t teijiKind) {
    switch (page) {
        case 0: return view == 0;
        case 1: return view == 1 || view == 2;
        case 2: return view == 1 || (view == 2 && teijiKind != 0);
        case 3: return view == 3 || view == 4;
        default: return false;
    }
}

// The portraits at animation step k (0-5): their size and the right one's x.
struct SPortraitStep {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nRightX;
};
inline SPortraitStep CalcPortraitStep(int32_t k, bool rising) {
    const float d = rising ? static_cast<float>((k - 5) * (k - 5)) / 25.0f : static_cast<float>(k * k) / 25.0f;
    if (rising) {
        return {static_cast<int32_t>(200.0f + 20.0f * d), static_cast<int32_t>(284.0f + 29.0f * d),
                static_cast<int32_t>(824.0f - 20.0f * d)};
    }
    return {static_cast<int32_t>(220.0f - 20.0f * d), static_cast<int32_t>(313.0f - 29.0f * d),
            static_cast<int32_t>(804.0f + 20.0f * d)};
}

}  // namespace gaikou_kousyou_layout
