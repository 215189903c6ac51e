// The catalogue dump: each kind's rows and tab records as the program holds them, titles turned from
// Shift-JIS back into UTF-8.
#include "catalogue_dump/catalogue_dump.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "message_compiler/msg_cp932.h"
#include "params/param_catalogue.h"

namespace catalogue_dump {

// A null text is read as an empty one, so the result is then empty too.
std::string strUtf8(const char* text)
{
    std::string out;
    const std::string_view bytes(text != nullptr ? text : "");
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<uint8_t>(bytes[i]);
        // A lead byte (0x81 to 0x9F, or 0xE0 to 0xFC) takes the next byte with it: 0x90 0x56 is
        // one character, 0x41 stands alone. A lead byte at the very end counts as a single byte,
        // so the step never runs past the text.
        const bool pair = ((lead >= 0x81u && lead <= 0x9Fu) || (lead >= 0xE0u && lead <= 0xFCu)) && i + 1 < bytes.size();
        const size_t length = pair ? 2 : 1;
        char32_t cp = 0;
        if (msgc::bDecodeCp932(bytes.substr(i, length), cp)) {
            msgc::AppendUtf8(out, cp);
        } else {
            out += '?';
        }
        // The step is the same whether or not decoding worked, so a bad pair leaves one "?" and
        // the loop still moves on.
        i += length;
    }
    return out;
}

namespace {

// Appending a null pointer to a std::string is undefined, so optional names pass through here
// first.
const char* strOr(const char* text, const char* none)
{
    return text != nullptr ? text : none;
}

}  // namespace

bool bDumpColumns(const char* kind, std::string& out)
{
    const SParamKindInfo* info = pcFindParamKind(kind);
    if (info == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < info->uiColumnNum; ++i) {
        // The row and the column record are matched by index alone, so the two tables must keep
        // the same order.
        const LIST_PARAM& row = *info->pfnGetListParam(static_cast<int32_t>(i));
        const SParamColumnInfo& column = info->pcColumns[i];
        out += std::to_string(i) + '\t' + column.pszStem + '\t' + strUtf8(row.strTitle) + '\t' +
               std::to_string(row.nWidth) + '\t' + std::to_string(row.uiAlign) + '\t' + std::to_string(row.uiAlign2) +
               '\t' + (row.isDefaultAscending != 0 ? "ascending" : "descending") + '\t' + column.pszCompare + '\t' +
               strOr(column.pszColour, "-") + '\t' + (column.bBuilt != 0 ? "built" : "later") + '\n';
    }
    return true;
}

namespace {

// One tab record's line: what holds it, its number and place, its title, columns and hook.
void DumpTab(const char* holder, int32_t number, uint32_t place, const LIST_TAB_PARAM& tab, const char* hook,
             std::string& out)
{
    std::string columns;
    // The list ends at its first negative number: {3, 5, -1} gives "3 5". A null list gives an
    // empty field.
    for (uint32_t c = 0; tab.pnColumns != nullptr && tab.pnColumns[c] >= 0; ++c) {
        columns += (c == 0 ? "" : " ") + std::to_string(tab.pnColumns[c]);
    }
    out += std::string(holder) + '\t' + std::to_string(number) + '\t' + std::to_string(place) + '\t' +
           strUtf8(tab.strTitle) + '\t' + columns + '\t' + strOr(hook, "-") + '\n';
}

}  // namespace

bool bDumpTabs(const char* kind, std::string& out)
{
    const SParamKindInfo* info = pcFindParamKind(kind);
    if (info == nullptr) {
        return false;
    }
    for (uint32_t s = 0; s < info->uiTabSetNum; ++s) {
        const SParamTabSetInfo& set = info->pcTabSets[s];
        for (uint32_t t = 0; t < set.uiTabNum; ++t) {
            // The hooks run parallel to the tabs; t starts again from 0 in each set.
            DumpTab(set.bEnded != 0 ? "set" : "record", set.nNumber, t, set.pTabs[t], set.ppszHooks[t], out);
        }
    }
    for (uint32_t r = 0; r < info->uiRelatedTabNum; ++r) {
        const SParamRelatedTabInfo& related = info->pcRelatedTabs[r];
        // A related tab belongs to no set, so its place is always 0.
        DumpTab("related", related.nNumber, 0, *related.pcTab, related.pszHook, out);
    }
    return true;
}

std::string strKindNames()
{
    std::string names;
    // The null returned past the last kind ends the loop.
    for (uint32_t i = 0; const SParamKindInfo* info = pcGetParamKind(i); ++i) {
        names += (i == 0 ? "" : " ") + std::string(info->pszName);
    }
    return names;
}

}  // namespace catalogue_dump
