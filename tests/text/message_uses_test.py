"""The message content has a text for every message number the game's sources ask for: the scan of the
sources (tools/message_content/message_uses.py) against the *_messages.txt files, and what the scan
counts as a use."""
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(ROOT, 'tools', 'message_content')
SCRIPT = os.path.join(CONTENT, 'message_uses.py')
sys.path.insert(0, CONTENT)
import message_uses  # noqa: E402


TABLE = os.path.join(CONTENT, 'message_uses.tsv')


class MessageUsesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.uses = message_uses.scan(os.path.join(ROOT, 'src'))

    def test_every_used_number_has_a_text(self):
        # Fails naming each number the content lacks or whose text is still a placeholder, and when
        # the table of uses is not the scan's (QUOR_UPDATE_GOLDEN=1 rewrites the table).
        faults = message_uses.check(self.uses, CONTENT, TABLE, True)
        self.assertEqual(faults, [])

    def test_the_command_line_checks(self):
        result = subprocess.run([sys.executable, SCRIPT, 'check', '--no-placeholders'], capture_output=True, text=True,
                                check=False)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn('message numbers used', result.stdout)

    def test_a_removed_text_fails_naming_where_it_is_used(self):
        # The quit question (a constant), a search's offer (a range the code computes) and a help
        # explanation (a table of messages).
        for number, where in ((5033, 'shell/game_mode_loop.cpp kQuitMessage'),
                              (10344, 'strategy_kensaku_cmd_ctrl_is_do.cpp'),
                              (20206, 'text/help_data_table.cpp')):
            with self.subTest(number=number), tempfile.TemporaryDirectory() as temp:
                content = os.path.join(temp, 'content')
                shutil.copytree(CONTENT, content)
                removed = 0
                for name in os.listdir(content):
                    if not name.endswith('_messages.txt'):
                        continue
                    path = os.path.join(content, name)
                    with open(path, encoding='utf-8') as f:
                        lines = f.readlines()
                    # The message's line, and the alternatives under it when it has them.
                    kept = []
                    inside = False
                    for line in lines:
                        if line.startswith('message '):
                            inside = line.startswith(f'message {number}:') or line.rstrip('\n') == f'message {number}'
                            removed += inside
                        elif inside and not line.startswith(('when ', 'else', 'select ', 'case', 'default')):
                            inside = False
                        if not inside:
                            kept.append(line)
                    with open(path, 'w', encoding='utf-8') as f:
                        f.writelines(kept)
                self.assertEqual(removed, 1)
                faults = message_uses.check(self.uses, content, TABLE, False)
                self.assertEqual(len(faults), 1)
                self.assertIn(f'message {number} has no text', faults[0])
                self.assertIn(where, faults[0])

    def test_a_placeholder_fails_when_they_are_refused(self):
        with tempfile.TemporaryDirectory() as temp:
            content = os.path.join(temp, 'content')
            shutil.copytree(CONTENT, content)
            with open(os.path.join(content, 'zz_messages.txt'), 'w', encoding='utf-8') as f:
                f.write('section 6\nmessage 34998: MSG 34998\n')
            faults = message_uses.check(self.uses, content, TABLE, True)
            self.assertIn('zz_messages.txt:2: message 34998 is a placeholder', faults)
            self.assertEqual(message_uses.check(self.uses, content, TABLE, False), [])

    def test_what_counts_as_a_use(self):
        files = {
            # Counted: a message constant (with a suffix), a call's argument in a narration.
            'strategy/a.cpp': '''
                constexpr uint32_t kMsgAsk = 10001u;
                void f() { Narration(10002); }
                ''',
            # Not counted: a screen part, a time, a size, numbers in comments and strings, a number
            # in no message's statement.
            'strategy/b.cpp': '''
                constexpr int32_t kPartFrame = 10003;  // 10004 in a comment
                constexpr uint32_t kWaitMs = 10005;
                const char* kMsgName = "10006";
                /* kMsgOld = 10007; */
                int32_t nSoldiers = 10008;
                ''',
            # A table of messages: every number but its parts.
            'text/help_data_table.cpp': '''
                const SHelpData g_HelpData[2] = {
                    {2, "x", 20391, 3},
                    {kPartIcon, "y", 20392, 4},
                };
                ''',
            # A table whose declaration names messages: the numbers of its rows, which hold only
            # regions and numbers; a table of other numbers named otherwise is not read.
            'battle/ui/d.cpp': '''
                constexpr SText kLegendMessages[2] = {
                    {{847, 55, 100, 20}, 6, 10010, true},
                    {{837, 255, 140, 20}, 0, 10011, false},
                };
                constexpr SArmy kTutorialArmies[1] = {
                    {10012, 3},
                };
                ''',
            # A number a function named for a message returns, inside its branches; a number another
            # function returns is not one.
            'battle/ui/e.cpp': '''
                uint32_t CCouncil::uiOpeningKeyGuide() const {
                    if (bOnline()) {
                        return tutorial ? 10013u : 10014u;
                    }
                    return 10015u;
                }
                int32_t nLimit() { return 10016; }
                ''',
            # The platform's folder is not read.
            'platform/c.cpp': 'constexpr uint32_t kMsgPlatform = 10009;',
        }
        with tempfile.TemporaryDirectory() as src:
            for name, text in files.items():
                path = os.path.join(src, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(textwrap.dedent(text))
            uses = message_uses.scan(src)
        ranges = {n for numbers, _, _ in message_uses.RANGES for n in numbers}
        found = {n: where for n, where in uses.items() if n not in ranges}
        self.assertEqual(found, {10001: [('strategy/a.cpp', 'kMsgAsk')], 10002: [('strategy/a.cpp', 'Narration()')],
                                 10010: [('battle/ui/d.cpp', 'kLegendMessages')],
                                 10011: [('battle/ui/d.cpp', 'kLegendMessages')],
                                 10013: [('battle/ui/e.cpp', 'CCouncil::uiOpeningKeyGuide()')],
                                 10014: [('battle/ui/e.cpp', 'CCouncil::uiOpeningKeyGuide()')],
                                 10015: [('battle/ui/e.cpp', 'CCouncil::uiOpeningKeyGuide()')],
                                 20391: [('text/help_data_table.cpp', 'g_HelpData')]})


if __name__ == '__main__':
    unittest.main()
