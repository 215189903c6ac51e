#!/usr/bin/env python3
"""Writes one kind's column table and tab sets as C++ fragments, from the kind's UTF-8 table file.

The table file names the kind and its record type, then one line per column row:

    INDEX STEM "TITLE" WIDTH ALIGN ALIGN2 ascending|descending ORDER/DESCENDING[@STEM] COLOUR built|later

ORDER is the ascending comparator: a shared order of param_order.h (count, desc-count, stored,
signed, flag, year, difference, reversed-stored, none), whose comparator this script writes over the
row's value function, or custom for a hand-written one. DESCENDING is negated (the row has no descending
comparator: the ascending one, negated), own (a hand-written one beside a custom ascending one) or a
shared order. @STEM takes the comparators of another stem (written by hand). COLOUR is the row's
font-colour function or -. A later row is not built yet: it shows the empty text, has the value -1
and ties every pair (its comparators are still those of @STEM when it names one).

A line "text STEM reading|object-reading" says that the hand-written comparators of STEM are that
reading order of param_order.h (own descending: its descending form) over the rows' texts, which the
hand-written t_STEM gives; the column sort then reads each row's text once.

After a [tabs] line come the tab sets: "list KEY "TITLE" HOOK: COLUMNS" (a column list and its
title, HOOK a line hook or -), "tab KEY "TITLE" HOOK = LIST" (another title or hook over the column
list of LIST, which it shares), "set N: KEYS" (a tab set ended by the empty tab record; without keys,
the end record alone), "record N: KEY" (a single tab record without an end record, numbered with the
sets) and "related N: KEY" (a related tab, numbered on its own, which screens copy over a set's first
record; never written itself).

Usage: make_param_tables.py <table file> <declarations file> <definitions file>
The declarations go inside the record type's body; the definitions into the kind's table source.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "text"))
from make_str_texts import literal, sjis  # noqa: E402  the titles' Shift-JIS, as the other text tables

SHARED_ORDERS = {
    "count": "nCount",
    "desc-count": "nCountDesc",
    "stored": "nStoredAmount",
    "signed": "nSigned",
    "flag": "nFlag",
    "year": "nYear",
    "difference": "nSigned",  # the plain difference: only its sign orders
    "reversed-stored": "nYear",  # the stored-amount order reversed: below 0 last, the rest descending
    "none": "nNone",
}

# The text orders a "text" line may name: the ascending and the descending one.
TEXT_ORDERS = {
    "reading": ("nReading", "nReadingDesc"),
    "object-reading": ("nObjectReading", "nObjectReadingDesc"),
}

ROW = re.compile(r'(\d+)\s+([a-z][a-z0-9_]*)\s+"((?:[^"\\]|\\.)*)"\s+(-?\d+)\s+([012])\s+([012])\s+'
                 r'(ascending|descending)\s+([a-z-]+)/([a-z-]+)(?:@([a-z][a-z0-9_]*))?\s+(-|e_[a-z0-9_]+)\s+'
                 r'(built|later)')
LIST = re.compile(r'list\s+([A-Za-z0-9_]+)\s+"((?:[^"\\]|\\.)*)"\s+(-|[a-z][a-z0-9_]*)\s*:\s*((?:\d+\s*)+)')
TAB = re.compile(r'tab\s+([A-Za-z0-9_]+)\s+"((?:[^"\\]|\\.)*)"\s+(-|[a-z][a-z0-9_]*)\s*=\s*([A-Za-z0-9_]+)')
SET = re.compile(r'(set|record|related)\s+(\d+)\s*:\s*((?:[A-Za-z0-9_]+\s*)*)')


class Row:
    pass


def fail(where, why):
    sys.exit("%s: %s" % (where, why))


def read_table(path):
    kind = None
    rows = []
    end = None
    lists = {}
    tabs = {}
    sets = []
    related = []
    text_orders = {}
    in_tabs = False
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            line = line.strip()
            where = "%s:%d" % (path, number)
            if not line or line.startswith("#"):
                continue
            if line == "[tabs]":
                in_tabs = True
                continue
            if in_tabs:
                match = LIST.fullmatch(line)
                if match:
                    key = match.group(1)
                    if key in lists:
                        fail(where, "list %s given twice" % key)
                    columns = [int(c) for c in match.group(4).split()]
                    if any(c >= len(rows) for c in columns):
                        fail(where, "a column past the table")
                    lists[key] = (sjis(match.group(2), where), match.group(3), columns, len(lists))
                    continue
                match = TAB.fullmatch(line)
                if match:
                    key = match.group(1)
                    if key in lists or key in tabs:
                        fail(where, "tab %s given twice" % key)
                    if match.group(4) not in lists:
                        fail(where, "no list %s" % match.group(4))
                    tabs[key] = (sjis(match.group(2), where), match.group(3), match.group(4))
                    continue
                match = SET.fullmatch(line)
                if not match:
                    fail(where, "expected a list, tab, set, record or related line")
                keys = match.group(3).split()
                for key in keys:
                    if key not in lists and key not in tabs:
                        fail(where, "no list or tab %s" % key)
                if match.group(1) != "set" and len(keys) != 1:
                    fail(where, "a record holds one tab")
                number = int(match.group(2))
                if match.group(1) == "related":
                    if any(n == number for n, _ in related):
                        fail(where, "related tab %d given twice" % number)
                    related.append((number, keys[0]))
                    continue
                if any(n == number for n, _, _ in sets):
                    fail(where, "set %d given twice" % number)
                sets.append((number, match.group(1) == "set", keys))
                continue
            words = line.split()
            if words[0] == "kind" and len(words) == 3:
                kind = (words[1], words[2])
                continue
            if words[0] == "text" and len(words) == 3:
                if words[2] not in TEXT_ORDERS:
                    fail(where, "unknown text order %s" % words[2])
                if words[1] in text_orders:
                    fail(where, "text order of %s given twice" % words[1])
                text_orders[words[1]] = words[2]
                continue
            if words[0] == "end" and len(words) == 3:
                end = (int(words[1]), int(words[2]))
                continue
            match = ROW.fullmatch(line)
            if not match:
                fail(where, "expected a column row")
            row = Row()
            row.index = int(match.group(1))
            row.stem = match.group(2)
            row.title = sjis(match.group(3), where)
            row.title_text = match.group(3)
            row.width = int(match.group(4))
            row.align = int(match.group(5))
            row.align2 = int(match.group(6))
            row.ascending = match.group(7) == "ascending"
            row.order = match.group(8)
            row.descending = match.group(9)
            row.compare_stem = match.group(10)
            row.colour = match.group(11)
            row.built = match.group(12) == "built"
            row.compare_text = "%s/%s%s" % (row.order, row.descending,
                                            "@" + row.compare_stem if row.compare_stem else "")
            if row.index != len(rows):
                fail(where, "row %d out of order" % row.index)
            if row.order != "custom" and row.order not in SHARED_ORDERS:
                fail(where, "unknown order %s" % row.order)
            if row.descending not in ("negated", "own") and row.descending not in SHARED_ORDERS:
                fail(where, "unknown descending order %s" % row.descending)
            if row.descending == "own" and row.order != "custom":
                fail(where, "own descends only beside a custom order")
            if row.compare_stem and row.order != "custom":
                fail(where, "another stem's comparators are custom")
            if row.order == "custom" and row.descending in SHARED_ORDERS:
                fail(where, "a custom order descends by its own comparator or negated")
            rows.append(row)
    if kind is None or end is None or not rows:
        fail(path, "the kind, the end row and the rows are needed")
    for row in rows:
        row.text_order = None
        if row.order == "custom" and (row.built or row.compare_stem):
            row.text_order = text_orders.get(row.compare_stem or row.stem)
    for stem in text_orders:
        if not any(row.text_order and (row.compare_stem or row.stem) == stem for row in rows):
            fail(path, "no custom row orders by the text of %s" % stem)
    return kind, rows, end, lists, tabs, sets, related


def comparator_names(row):
    """The ascending and descending comparators' names (None for a negated descending order)."""
    stem = row.compare_stem or row.stem
    if row.descending == "negated":
        return "less_" + stem, None
    return "less_%s_acend" % stem, "less_%s_decend" % stem


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    (kind, record), rows, end, lists, tabs, sets, related = read_table(sys.argv[1])
    source = os.path.basename(sys.argv[1])
    header = "// Generated by make_param_tables.py from %s; do not edit." % source

    declared = []
    generated = []
    seen = set()

    def declare(text):
        if text not in seen:
            seen.add(text)
            declared.append(text)

    for row in rows:
        ascending, descending = comparator_names(row)
        if row.built:
            declare("    static const char* str_%s(void* object);" % row.stem)
            declare("    static int32_t i_%s(void* object);" % row.stem)
            if row.colour != "-":
                declare("    static EFontColor %s(void* object);" % row.colour)
        if row.order == "custom":
            if row.built or row.compare_stem:
                for name in (ascending, descending):
                    if name:
                        declare("    static int32_t %s(const CSelData* a, const CSelData* b);" % name)
            if row.text_order:
                declare("    static const char* t_%s(const CSelData* row);" % (row.compare_stem or row.stem))
        elif row.built:
            for name, order in ((ascending, row.order), (descending, row.descending)):
                if name:
                    declare("    static int32_t %s(const CSelData* a, const CSelData* b);" % name)
                    generated.append("int32_t %s::%s(const CSelData* a, const CSelData* b)\n{\n"
                                     "    return param_order::nRowOrder<param_order::%s, &%s::i_%s>(a, b);\n}"
                                     % (record, name, SHARED_ORDERS[order], record, row.stem))

    if related:
        declared += ["    // The related tab n; null for a number the kind has none of.",
                     "    static const LIST_TAB_PARAM* pcGetRelatedTab(int32_t n);"]
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write("\n".join([header, "// The functions of the built columns, named by their stems."] + declared) + "\n")

    def function(name):
        return "&%s::%s" % (record, name)

    lines = [header, ""]
    lines += generated
    lines += ["", "namespace param_table_%s {" % kind, "",
              "constexpr uint32_t kColumnNum = %d;" % len(rows), "",
              "// The rows, and the end row.",
              "constinit const LIST_PARAM kListParam[kColumnNum + 1] = {"]
    for row in rows:
        ascending, descending = comparator_names(row)
        if row.built or row.compare_stem:
            compare = function(ascending)
            compare_desc = function(descending) if descending else "nullptr"
        else:
            compare = "&SParam::less_none"
            compare_desc = "&SParam::less_none" if descending else "nullptr"
        if row.built:
            text = function("str_" + row.stem)
            value = function("i_" + row.stem)
            colour = function(row.colour) if row.colour != "-" else "nullptr"
        else:
            text = "&SParam::str_empty"
            value = "&SParam::i_none"
            colour = "&SParam::e_none" if row.colour != "-" else "nullptr"
        # A built row of a shared order tells the sort its orders over the values.
        value_order = value_order_desc = "nullptr"
        if row.built and row.order != "custom":
            value_order = "&param_order::" + SHARED_ORDERS[row.order]
            if descending:
                value_order_desc = "&param_order::" + SHARED_ORDERS[row.descending]
        # And a custom row over a text order its text function and orders.
        order_text = text_order = text_order_desc = "nullptr"
        if row.text_order:
            order_text = function("t_" + (row.compare_stem or row.stem))
            text_order = "&param_order::" + TEXT_ORDERS[row.text_order][0]
            if descending:
                text_order_desc = "&param_order::" + TEXT_ORDERS[row.text_order][1]
        lines.append("    {%d, %d, %d, %s, %s, %s, %s, %s, %s, %d, %s, %s, %s, %s, %s},  // %d %s %s" % (
            row.align, row.align2, row.width, literal(row.title), text, compare, compare_desc, value, colour,
            1 if row.ascending else 0, value_order, value_order_desc, order_text, text_order, text_order_desc,
            row.index, row.stem, row.title_text.replace("\\", "/")))
    lines += ["    {%d, %d, -1, \"\", nullptr, nullptr, nullptr, nullptr, nullptr, 0}," % end, "};", "",
              "// What the table's lines do not say: each row's stem, comparators, colour function and state.",
              "constexpr SParamColumnInfo kColumnInfo[kColumnNum] = {"]
    for row in rows:
        lines.append("    {\"%s\", \"%s\", %s, %d}," % (
            row.stem, row.compare_text, '"%s"' % row.colour if row.colour != "-" else "nullptr",
            1 if row.built else 0))
    lines += ["};", ""]

    ordered = sorted(lists.items(), key=lambda item: item[1][3])
    for key, (_, _, columns, position) in ordered:
        lines.append("constexpr int32_t kColumns%d[] = {%s, -1};  // %s" % (
            position, ", ".join(str(c) for c in columns), key))
    lines.append("")
    def tab_record(key):
        """The record of a list or tab key and its hook's name text."""
        if key in tabs:
            title, hook, of = tabs[key]
            position = lists[of][3]
        else:
            title, hook, _, position = lists[key]
        return ("{kColumns%d, %s, %s}" % (position, literal(title), function(hook) if hook != "-" else "nullptr"),
                '"%s"' % hook if hook != "-" else "nullptr")

    infos = []
    for number, ended, keys in sets:
        size = len(keys) + (1 if ended else 0)
        records = []
        hooks = []
        for key in keys:
            text, hook = tab_record(key)
            records.append(text)
            hooks.append(hook)
        if ended:
            records.append("{nullptr, \"\", nullptr}")
        name = "%s%d" % ("Set" if ended else "Record", number)
        lines.append("constexpr std::array<LIST_TAB_PARAM, %d> k%sInitial = {{" % (size, name))
        lines += ["    %s," % r for r in records]
        # A set of the end record alone still has a hook array, of one entry that nothing reads.
        lines += ["}};", "constinit std::array<LIST_TAB_PARAM, %d> s_a%s = k%sInitial;" % (size, name, name),
                  "constexpr const char* kHooks%s[] = {%s};" % (name, ", ".join(hooks) or "nullptr"), ""]
        infos.append((number, name, len(keys), ended))
    lines.append("constexpr uint32_t kTabSetNum = %d;" % len(infos))
    lines.append("constinit const SParamTabSetInfo kTabSetInfo[kTabSetNum + 1] = {")
    for number, name, count, ended in infos:
        lines.append("    {%d, s_a%s.data(), %d, %d, kHooks%s}," % (number, name, count, 1 if ended else 0, name))
    lines += ["    {-1, nullptr, 0, 0, nullptr},", "};", ""]
    if related:
        for number, key in sorted(related):
            lines.append("constexpr LIST_TAB_PARAM kRelated%d = %s;" % (number, tab_record(key)[0]))
        lines.append("constexpr uint32_t kRelatedTabNum = %d;" % len(related))
        lines.append("constinit const SParamRelatedTabInfo kRelatedInfo[kRelatedTabNum] = {")
        for number, key in sorted(related):
            lines.append("    {%d, &kRelated%d, %s}," % (number, number, tab_record(key)[1]))
        lines += ["};", ""]
    lines += ["}  // namespace param_table_%s" % kind, ""]

    ns = "param_table_%s" % kind
    lines += [
        "const LIST_PARAM* %s::GetListParam(int32_t column)\n{\n    return &%s::kListParam[column];\n}" % (record, ns),
        "",
        "const LIST_PARAM* %s::GetListParamChecked(int32_t column)\n{\n"
        "    return static_cast<uint32_t>(column) < %s::kColumnNum ? &%s::kListParam[column] : nullptr;\n}"
        % (record, ns, ns),
        "",
        "LIST_TAB_PARAM* %s::pGetTabSet(int32_t number)\n{\n"
        "    for (const SParamTabSetInfo& set : %s::kTabSetInfo) {\n"
        "        if (set.pTabs != nullptr && set.nNumber == number) {\n"
        "            return set.pTabs;\n        }\n    }\n    return nullptr;\n}" % (record, ns),
        "",
        "void %s::ResetTabSets()\n{" % record]
    for _, name, _, _ in infos:
        lines.append("    %s::s_a%s = %s::k%sInitial;" % (ns, name, ns, name))
    lines += ["}", ""]
    if related:
        lines += ["const LIST_TAB_PARAM* %s::pcGetRelatedTab(int32_t n)\n{\n"
                  "    for (const SParamRelatedTabInfo& tab : %s::kRelatedInfo) {\n"
                  "        if (tab.nNumber == n) {\n            return tab.pcTab;\n        }\n    }\n"
                  "    return nullptr;\n}" % (record, ns), ""]
        related_info = "%s::kRelatedInfo, %s::kRelatedTabNum" % (ns, ns)
    else:
        related_info = "nullptr, 0"
    lines += ["constinit const SParamKindInfo %s::kKindInfo = {\"%s\", \"%s\", &%s::GetListParam, %s::kColumnNum,"
              % (record, kind, record, record, ns),
              "    %s::kColumnInfo, %s::kTabSetInfo, %s::kTabSetNum, &%s::ResetTabSets, %s};"
              % (ns, ns, ns, record, related_info), ""]
    with open(sys.argv[3], "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


main()
