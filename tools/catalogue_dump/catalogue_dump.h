// The catalogue dump: a kind's column table and tab sets as tab-separated UTF-8 lines, for people
// reading the catalogue and for the goldens kept beside its tests.
#pragma once

#include <string>

namespace catalogue_dump {

// One line per column row of the kind (the end row left out, no header): index, stem, title, width,
// the cell and the second alignment word, the default order ("ascending" or "descending"), the
// comparators as the kind's table file gives them, the colour function ("-" for none) and whether
// the column is built ("built", or "later" for a column that still shows nothing). False, with
// nothing written, for a kind the catalogue does not have.
bool bDumpColumns(const char* kind, std::string& out);
// One line per tab record of the kind's tab sets, set by set (end records left out), then one per
// related tab: "set", "record" or "related", the set's or related tab's number, the tab's place in
// the set, its title, its columns separated by spaces and its line hook ("-" for none). False for a
// kind the catalogue does not have.
bool bDumpTabs(const char* kind, std::string& out);
// A Shift-JIS text as UTF-8; a byte pair the code page does not have shows as "?".
std::string strUtf8(const char* text);
// The names of the kinds, separated by spaces.
std::string strKindNames();

}  // namespace catalogue_dump
