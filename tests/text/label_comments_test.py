"""The labels written as Shift-JIS hex escapes agree with the Japanese words of the comments beside them
(tools/label_check/label_comments.py): the sources as they stand, and what the check takes as agreeing."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'label_check'))
import label_comments  # noqa: E402


class LabelCommentsTest(unittest.TestCase):
    def test_every_commented_label_reads_as_its_comment(self):
        found = label_comments.scan([os.path.join(ROOT, 'src')])
        self.assertEqual([], [f'{p}:{n}: "{t}" against "{c}"' for p, n, t, c in found])

    def test_what_counts_as_agreeing(self):
        cases = [
            # (line, disagrees)
            (r'    "\x98\x41\x9c\x57",  // 連弩', False),
            (r'    "\x98\x41\x8b\x78",  // 連弩', True),  # one wrong byte pair reads 連休
            (r'const char k[] = "\x87\x5f\x8d\xc5\x8f\xac";  // the L1 glyph, 最小', False),  # the key mark is no word
            (r'const char k[] = "\x87\x80\x8d\xc5\x8f\xac";  // the L1 glyph, 最小', True),  # 〝 is a word
            (r'k = "\x83" "A\x83\x6f\x83\x5e\x81\x5b";  // アバター', False),  # pieces joined before decoding
            (r'{"\x95\x90", "\x92\x6d"},  // 武力', False),  # two strings: not compared
            (r'"\x95\x90\x97\xcd",  // the war value', False),  # no Japanese in the comment
            (r'url = "http://x";  // "\x95\x90" 知力', False),  # no label on the line
            (r'"\x90\x56\x8b\x4b\x8a\x6c\x93\xbe\x8a\x47"  // "新規獲得絆"', True),  # 絵 for 絆
        ]
        for line, disagrees in cases:
            with self.subTest(line=line):
                self.assertEqual(label_comments.check_line(line) is not None, disagrees)


if __name__ == '__main__':
    unittest.main()
