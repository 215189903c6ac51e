// The detail panes of a screen test in its transcript: each time a pane becomes the modal view,
// "pane <kind> open #<n>." (the n-th opening of that kind), which the input script's "on pane" lines
// react to; while it is open, a line each time what it shows changes ("pane <kind>: record <r>, tab
// <t>, narrow <k>, cancelled <c>", the item pane adding its description); and the pane log's line
// when it closes.
#pragma once

#include <map>
#include <string>

#include "ui/framework/window_system.h"
#include "ui/panes/detail_info_city.h"
#include "ui/panes/detail_info_district.h"
#include "ui/panes/detail_info_force.h"
#include "ui/panes/detail_info_foreigner_force.h"
#include "ui/panes/detail_info_item.h"
#include "ui/panes/detail_info_net_user_card.h"
#include "ui/panes/detail_info_person.h"
#include "ui/panes/detail_panes.h"

namespace pane_screen {

class CPaneWatch {
public:
    // Called once a frame.
    void Poll(std::string& transcript)
    {
        for (; const detail_pane_log::SEntry* entry = detail_pane_log::pGetEntry(m_uiLogged); ++m_uiLogged) {
            char line[96];
            detail_pane_log::Format(*entry, line, sizeof(line));
            transcript += std::string(line) + " (closed)\n";
        }
        const CDetailsInfoBase* pane = dynamic_cast<const CDetailsInfoBase*>(g_WindowSystem.pGetModalView());
        const char* kind = nullptr;
        int32_t record = -1;
        std::string extra;
        if (const auto* person = dynamic_cast<const CDetailsInfoPerson*>(pane)) {
            kind = "person";
            record = person->eGetPerson();
        } else if (const auto* city = dynamic_cast<const CDetailsInfoCity*>(pane)) {
            kind = "city";
            record = city->eGetCity();
        } else if (const auto* force = dynamic_cast<const CDetailsInfoForce*>(pane)) {
            kind = "force";
            record = force->eGetForce();
        } else if (const auto* district = dynamic_cast<const CDetailsInfoDistrict*>(pane)) {
            kind = "district";
            record = district->eGetDistrict();
        } else if (const auto* tribe = dynamic_cast<const CDetailsInfoForeignerForce*>(pane)) {
            kind = "foreigner";
            record = tribe->eGetForeignerForce();
        } else if (const auto* item = dynamic_cast<const CDetailsInfoItem*>(pane)) {
            kind = "item";
            record = item->eGetItem();
            extra = std::string(", description \"") + item->strGetDescription() + "\"";
        } else if (dynamic_cast<const CDetailsInfoNetUserCard*>(pane) != nullptr) {
            kind = "card";
        }
        if (kind == nullptr) {
            pane = nullptr;
        }
        const bool fresh = pane != nullptr && (!m_bOpen || m_uiLogged != m_uiLogAtOpen);
        m_bOpen = pane != nullptr;
        if (pane == nullptr) {
            return;
        }
        if (fresh) {
            m_uiLogAtOpen = m_uiLogged;
            transcript += std::string("pane ") + kind + " open #" + std::to_string(++m_Count[kind]) + ".\n";
            m_strState.clear();
        }
        const std::string state = std::string("pane ") + kind + ": record " + std::to_string(record) +
                                  ", tab " + std::to_string(pane->uiGetTab()) + ", narrow " +
                                  std::to_string(pane->uiGetNarrowDownKind()) + ", cancelled " +
                                  std::to_string(pane->isCancelled()) + extra;
        if (state != m_strState) {
            m_strState = state;
            transcript += state + "\n";
        }
    }

private:
    bool m_bOpen = false;
    uint32_t m_uiLogged = 0;
    uint32_t m_uiLogAtOpen = 0;
    std::string m_strState;
    std::map<std::string, int32_t> m_Count;
};

}  // namespace pane_screen
