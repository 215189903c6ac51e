"""The help explanations' links resolve (tools/help_table/help_links.py), and the links a topic's
subject gives."""
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'help_table'))
import help_links  # noqa: E402


class HelpLinksTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.titles, cls.messages, cls.links = help_links.table()
        cls.by_name = {t: k for k, t in cls.titles.items() if k in set(cls.links)}
        cls.codes = {cls.titles[t]: c for c, t in enumerate(cls.links)}

    def test_every_link_of_the_content_resolves(self):
        self.assertEqual(help_links.faults(), [])
        texts, _ = help_links.read_texts(help_links.CONTENT)
        # A line feed (written where the page's width would cut a word) stands in a space's place.
        unlinked = [self.titles[t] for t, m in self.messages.items()
                    if help_links.SEE_ALSO not in texts[m][1].replace('\\n', ' ')]
        self.assertEqual(unlinked, [])

    def test_a_link_that_does_not_resolve_fails(self):
        # Each case replaces the first link of the market's explanation.
        market = self.messages[self.by_name['市場']]
        cases = [
            ('a code outside the table', f'{{link {len(self.links)}}}市場活性{{/link}}', 'outside the link table'),
            ('a text that is not the target\'s title', f'{{link {self.codes["市場活性"]}}}農園{{/link}}',
             'its target is 市場活性'),
            ('a link to itself', f'{{link {self.codes["市場"]}}}市場{{/link}}', 'links to itself'),
        ]
        for what, link, fault in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as temp:
                path = os.path.join(temp, 'help_messages.txt')
                shutil.copy(help_links.CONTENT, path)
                with open(path, encoding='utf-8') as f:
                    lines = f.read().split('\n')
                k = next(i for i, line in enumerate(lines) if line.startswith(f'message {market}:'))
                match = help_links.LINK.search(lines[k])
                lines[k] = lines[k][:match.start()] + link + lines[k][match.end():]
                with open(path, 'w', encoding='utf-8') as f:
                    f.write('\n'.join(lines))
                found = help_links.faults(path)
                self.assertEqual(len(found), 1, found)
                self.assertIn(fault, found[0])

    def test_the_links_a_subject_gives(self):
        cases = [
            ('a plan: the plans\' own topics', '烏合の策', ['秘策（全般）', '秘策発動']),
            ('the pair under another heading', '大盾（兵科）', ['大盾（兵装）', '兵科', '兵科相性']),
            ('the base it builds on', '遠射技能', ['遠射', '特技']),
            ('a skill of the skills\' table and the topics built on it', '神速', ['特技', '神速技能', '騎軍神速',
                                                                                 '神速猛射']),
            ('the titles it holds whole, then a general entry\'s members', '都市技術',
             ['都市', '保安強化', '防災技術', '量産技術']),
            ('the same arm in the subject', '弓兵防御', ['兵科相性', '兵科', '防御', '弓兵射程']),
            ('a subject without a general entry', 'いなご', ['疫病', '洪水']),
            ('a topic whose title names no subject: the rule it explains', '栄誉', ['名声', '勇名', '称号']),
            ('a city technique named by its effect', '屯田制', ['都市技術', '内政']),
            ('a step of the new game, which no link reaches', '勢力選択', ['自勢力', '勢力名', '君主']),
            ('an officer\'s fighting quality', '剛勇', ['武力', '特技', '一騎討ち']),
            ('a way of fighting a tactic gives', '槍軍堅守', ['戦法', '戦法発動']),
            ('a kind of relationship combo', '連携', ['強敵', '絆', '義兄弟', '戦闘情報']),
            ('a city cut off', '分断', ['州都', '都市特徴', '都市']),
        ]
        for what, title, expected in cases:
            with self.subTest(what):
                found = help_links.subject_links(title, self.by_name)
                self.assertEqual(found, expected)
                self.assertNotIn(title, found)
                self.assertLessEqual(len(found), help_links.LINK_MAX)


if __name__ == '__main__':
    unittest.main()
