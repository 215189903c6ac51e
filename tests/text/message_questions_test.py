"""The messages the game asks as yes/no questions: the scan of the question window's callers
(tools/message_content/message_questions.py) against its table, and the ways the code asks."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(ROOT, 'tools', 'message_content')
sys.path.insert(0, CONTENT)
import message_questions  # noqa: E402

TABLE = os.path.join(CONTENT, 'message_questions.tsv')


class MessageQuestionsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.questions = message_questions.scan(os.path.join(ROOT, 'src'))

    def test_the_table_is_the_scans(self):
        # QUOR_UPDATE_GOLDEN=1 rewrites the table.
        self.assertEqual(message_questions.check(self.questions, TABLE), [])

    def test_each_way_of_asking_is_found(self):
        cases = (
            (5033, 'a constant asked where it is made (the quit question)'),
            (10484, 'a local made from a constant (the extension\'s confirmation)'),
            (11094, 'a lambda that asks the number it is given (the promotion\'s question)'),
            (10478, 'a lambda holding the call, asked by its calls (the construction\'s confirmations)'),
            (10710, 'a local made from a parameter, the constant at the function\'s call'),
            (10531, 'a helper of another file, declared in its header (the plan guard\'s question)'),
            (5018, 'a helper that asks the message arguments it is given'),
            (5376, 'a function of the file that gives the message (the plan choice\'s confirmation)'),
            (5370, 'a range a function of the file computes from its base (the battle plans\' confirmations)'),
            (10945, 'a member that asks the number it is given, called from another file of its class'),
            (11413, 'a column of the file\'s table rows (the tribe\'s deal asked with its form)'),
            (10943, 'a record\'s member a function stores its parameter in (the negotiation\'s warnings)'),
            (5383, 'a local of the caller made before the if that holds the call (the retreat of a side)'),
        )
        for number, how in cases:
            with self.subTest(number=number, how=how):
                self.assertIn(number, self.questions)

    def test_an_event_scripts_question_asks_the_messages_its_text_inserts(self):
        # The question mode (2) asks; a speech or narration shown (0) or not waited for (1) does not.
        script = '\n'.join((
            'set EC000000',
            'chunk 0',
            '  converse 2 1500 1501 \\%0259',
            '  converse 0 1500 1501 \\%025A',
            'end',
            'set ECF00000',
            'chunk 3',
            '  narration 2 \\%0264 and \\%0265',
            '  narration 1 \\%0266',
            '  soliloquy 2 \\%0267',
            'end',
        ))
        with tempfile.TemporaryDirectory() as events:
            with open(os.path.join(events, 'events.txt'), 'w', encoding='utf-8') as f:
                f.write(script + '\n')
            found = message_questions.event_questions(events)
        self.assertEqual(sorted(found), [25601, 25612, 25613, 25615])
        self.assertEqual(found[25601], ['event_content/events.txt set EC000000 chunk 0'])
        self.assertEqual(found[25615], ['event_content/events.txt set ECF00000 chunk 3'])

    def test_what_is_said_after_the_answer_is_not_a_question(self):
        # The campaign guide's reply after a yes, and the envoy turned away after a no.
        for number in (30007, 10740):
            with self.subTest(number=number):
                self.assertNotIn(number, self.questions)


if __name__ == '__main__':
    unittest.main()
