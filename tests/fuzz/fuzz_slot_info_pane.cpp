// Fuzz target for the save-slot information pane: any 208 bytes (shorter inputs are padded with
// zeros) as a slot's descrambled header. Every text the pane shows ends within its buffer, the ruler's
// and the scenario's names within their 10 and 20 bytes, and every city colour is a colour of the
// force colour table or none.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "shell/slot_info_pane.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using fuzz_env::Check;
    SSaveHeader header;
    std::memcpy(header.aby, data, size < sizeof(header.aby) ? size : sizeof(header.aby));
    static CSlotInfoPane pane;
    pane.Show(&header);
    Check(pane.isShown());
    for (int32_t item = 0; item < CSlotInfoPane::TEXT_NUM; ++item) {
        const char* text = pane.pcGetText(static_cast<CSlotInfoPane::EText>(item));
        Check(std::memchr(text, 0, CSlotInfoPane::kTextMax + 1) != nullptr);
    }
    char ruler[SSaveHeader::kRulerNameMax + 1];
    GetSaveHeaderRulerName(header, ruler);
    Check(std::strlen(ruler) <= SSaveHeader::kRulerNameMax);
    Check(std::strcmp(pane.pcGetText(CSlotInfoPane::TEXT_FORCE), ruler) == 0);
    char title[SSaveHeader::kScenarioTitleMax + 1];
    GetSaveHeaderScenarioTitle(header, title);
    Check(std::strlen(title) <= SSaveHeader::kScenarioTitleMax);
    Check(std::strstr(pane.pcGetText(CSlotInfoPane::TEXT_DATE), title) != nullptr);
    for (int32_t city = 0; city < CDIMinimapView::kCityNum; ++city) {
        const int32_t colour = pane.eGetCityColor(city);
        Check(colour >= -1 && colour < kForceColorNum);
        Check(colour == eGetSaveHeaderCityColor(header, city));
    }
    pane.Clear();
    Check(!pane.isShown() && pane.pcGetText(CSlotInfoPane::TEXT_DATE)[0] == '\0');
    return 0;
}
