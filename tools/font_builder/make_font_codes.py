#!/usr/bin/env python3
"""Writes the full-width character list of the game's fonts as a C++ fragment, from the cp932 codec.

Every two-byte cp932 code the codec decodes to one character, except the user-defined area
0xF040-0xF9FC (whose glyphs, where the game has any, are designs of the font builder's own),
sorted by Shift-JIS code: {code, UTF-16 unit}. The codec walk is the Shift-JIS/UTF-16 table's.
Usage: make_font_codes.py <output file>
"""
import os
import sys

# The imported table script must leave no byte-code in the source tree.
sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "ui", "framework"))
import make_sjis_unicode_table  # noqa: E402

USER_DEFINED = (0xF040, 0xF9FC)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    table = make_sjis_unicode_table.pairs(excluded=(USER_DEFINED,), half_width=False)
    make_sjis_unicode_table.write_table(sys.argv[1], table, "make_font_codes.py")


if __name__ == "__main__":
    main()
