"""Each message text reads only the arguments its callers set: the check of the content against the
game's sources (tools/message_content/message_args.py), and how it reads a caller's setters."""
import os
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(ROOT, 'tools', 'message_content')
sys.path.insert(0, CONTENT)
import message_args  # noqa: E402


def write_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(textwrap.dedent(text))


class MessageArgsTest(unittest.TestCase):
    def test_no_text_reads_an_argument_its_callers_leave_unset(self):
        rows = message_args.verdicts(os.path.join(ROOT, 'src'), CONTENT)
        self.assertEqual(message_args.faults(rows), [])
        # The texts that read arguments are among those checked, not only the plain ones.
        params = message_args.text_params(CONTENT)
        reading = [number for number, verdict, _, _, _ in rows if verdict == 'ok' and params[number]]
        self.assertGreater(len(reading), 300)

    def test_the_callers_setters_are_read(self):
        # Each case: a caller's body, the text, and the arguments the check finds unset.
        head = 'constexpr uint32_t kMsgSay = 10001;\nstruct SParty { CCity* pTown; };\n'
        cases = [
            ('a record by its declaration', 'const CPerson* who = f(); CMsgArgs a(kMsgSay); a.SetBase(0, who);',
             '{officer0.name} came.', []),
            ('a record of the wrong kind', 'const CPerson* who = f(); CMsgArgs a(kMsgSay); a.SetBase(0, who);',
             '{city0.name} fell.', ['city0']),
            ('a record by the function that gives it', 'CMsgArgs a(kMsgSay); a.SetBase(0, pcSeat(x));',
             '{city0.name} fell.', []),
            ('a record by its member', 'CMsgArgs a(kMsgSay); a.SetBase(0, party.pTown);', '{force0.name} fell.',
             ['force0']),
            ('a ternary of two kinds counts for any', 'CMsgArgs a(kMsgSay); a.SetBase(0, c ? pcSeat(x) : who);',
             '{force0.name} fell.', []),
            ('a number and a text', 'CMsgArgs a(kMsgSay); a.SetNum(1, n); a.SetStr(0, s);',
             '{text0}: {num1} and {num0}.', ['num0']),
            ('a slot in a variable', 'CMsgArgs a(kMsgSay); for (int i = 0; i < 3; ++i) { a.SetNum(i, n); }',
             '{num0}, {num2}.', []),
            ('a select reads its operand', 'CMsgArgs a(kMsgSay); a.SetNum(0, n);', None, ['num1']),
            ('a helper of the same file', 'Tell(kMsgSay, who);', '{officer1.name} came.', []),
            ('the helper a helper hands it to', 'Say(kMsgSay, who);', '{officer1.name} came.', []),
        ]
        for what, body, text, unset in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as temp:
                src = os.path.join(temp, 'src')
                content = os.path.join(temp, 'content')
                message = (f'message 10001: {text}\n' if text is not None else
                           'message 10001\nselect num1:\ncase: none\ndefault: {num0} some\n')
                write_tree(src, {'strategy/a.cpp': head + '''
                    CCity* pcSeat(int x) { return nullptr; }
                    void Tell(uint32_t m, const CPerson* p) { CMsgArgs a(m); a.SetBase(0, p); a.SetBase(1, p); }
                    void Say(uint32_t m, const CPerson* p) { Tell(m, p); }
                    void Run(int c, int n, const char* s, const CPerson* who, SParty& party) {
                        ''' + body + '''
                        Narrate(a);
                    }
                    '''})
                write_tree(content, {'a_messages.txt': 'section 2\n' + message})
                message_args.MEMBERS.clear()
                rows = message_args.verdicts(src, content)
                self.assertEqual([r[0] for r in rows], [10001])
                self.assertEqual(message_args.param_text(rows[0][2]), ', '.join(unset))
                self.assertEqual(rows[0][1], 'unset' if unset else 'ok')

    def test_a_number_handed_elsewhere_must_be_gone_through_by_hand(self):
        with tempfile.TemporaryDirectory() as temp:
            src = os.path.join(temp, 'src')
            content = os.path.join(temp, 'content')
            write_tree(src, {'strategy/a.cpp': '''
                constexpr uint32_t kMsgSay = 10001;
                void Run() { Elsewhere(kMsgSay); }
                '''})
            write_tree(content, {'a_messages.txt': 'section 2\nmessage 10001: {officer0.name} came.\n'})
            rows = message_args.verdicts(src, content)
            self.assertEqual(rows[0][1], 'not derived')
            self.assertIn('message 10001: the callers\' arguments are not derived', message_args.faults(rows)[0])


if __name__ == '__main__':
    unittest.main()
