// Reading the help topic table: link codes to topics, the heading test and a node's children.
#include "text/help_data.h"

EHelpId eGetHelpLinkTarget(uint32_t code) {
    // The count can never exceed the table it describes.
    const uint32_t count = g_HelpLinkCount < HELP_LINK_TABLE_SIZE ? g_HelpLinkCount : HELP_LINK_TABLE_SIZE;
    return static_cast<EHelpId>(g_HelpLinkTable[code < count ? code : 0]);
}

bool bIsHelpHeading(const SHelpData& data) {
    return data.message == -1;
}

int32_t nGetHelpChildren(int32_t node, EHelpId* children, int32_t capacity) {
    int32_t count = 0;
    for (int32_t i = 0; i < HELP_ID_NUM && count < capacity; ++i) {
        if (g_HelpData[i].parent == node) {
            children[count++] = static_cast<EHelpId>(i);
        }
    }
    return count;
}
