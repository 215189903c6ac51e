"""The battle's help explains the keys the battle's key guides name: the help on the battle controls
names each key of the guides the battle shows (the command bar's), so that a player who opens it from
the battle's menu learns what every key of the guide does."""
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'help_table'))
import help_links  # noqa: E402

GUIDES = os.path.join(ROOT, 'tools', 'message_content', 'key_guide_messages.txt')
# The battle's command-bar guides: a unit or nothing under the cursor, a unit selected, the other
# army shown, a fort under the cursor.
BATTLE_GUIDES = (7196, 7207, 7208, 7209, 7210)
# The button glyphs of those guides and the names a text gives the keys.
KEY_NAMES = {'876A': 'A', '8769': 'X', '8768': 'B', '8767': 'Y', '875F': 'L', '8762': 'R',
             '8760': 'ZL', '8763': 'ZR', '8761': '+', '876B': '-'}
KEY = re.compile(r'\{key ([0-9A-F]{4})\}')


def guide_keys(path, numbers):
    """The glyphs of the keys the guides numbers name, in their order, each once."""
    keys = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            m = help_links.MESSAGE.match(line.rstrip('\n'))
            if m and int(m.group(1)) in numbers:
                keys += [k for k in KEY.findall(m.group(2)) if k not in keys]
    return keys


def unnamed_keys(text, keys):
    """The names of keys the text does not name as a word of its own."""
    words = set(re.split(r'[\s,.;:()]+', help_links.LINK.sub(r'\2', text.replace('\\n', ' '))))
    return [KEY_NAMES.get(k, k) for k in keys if KEY_NAMES.get(k) not in words]


class HelpBattleKeysTest(unittest.TestCase):
    def test_the_battle_controls_help_names_every_key_of_the_battles_guides(self):
        titles, messages, _ = help_links.table()
        topic = next(t for t, title in titles.items() if title == '戦闘画面の操作')
        texts, _ = help_links.read_texts(help_links.CONTENT)
        keys = guide_keys(GUIDES, BATTLE_GUIDES)
        self.assertEqual(sorted(KEY_NAMES[k] for k in keys), sorted(KEY_NAMES.values()))
        self.assertEqual(unnamed_keys(texts[messages[topic]][1], keys), [])

    def test_a_key_the_text_leaves_out_is_found(self):
        keys = ['876A', '8760', '876B']
        cases = [
            ('every key named', 'A selects; ZL delegates, - pauses.', []),
            ('a letter inside a word is no key', 'Alone, ZLs pause.', ['A', 'ZL', '-']),
            ('a key named in a link', '{link 8}A{/link} and ZL, -', []),
            ('the line feed stands for a space', 'A\\nZL\\n-', []),
        ]
        for what, text, missing in cases:
            with self.subTest(what):
                self.assertEqual(unnamed_keys(text, keys), missing)


if __name__ == '__main__':
    unittest.main()
