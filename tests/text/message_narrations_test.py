"""The messages the one-line narration bar shows: the scan of the bar's callers
(tools/message_content/message_narrations.py) against its table, and the ways a text reaches the bar."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(ROOT, 'tools', 'message_content')
sys.path.insert(0, CONTENT)
import message_narrations  # noqa: E402

TABLE = os.path.join(CONTENT, 'message_narrations.tsv')


class MessageNarrationsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.narrations = message_narrations.scan(os.path.join(ROOT, 'src'))

    def test_the_table_is_the_scans(self):
        # QUOR_UPDATE_GOLDEN=1 rewrites the table.
        self.assertEqual(message_narrations.check(self.narrations, TABLE), [])

    def test_each_way_to_the_bar_is_found(self):
        cases = (
            (10187, 'a main command\'s narration copied into a local before the button takes it'),
            (10210, 'a sub-command\'s narration, a number parameter of the function that fills the button'),
            (10270, 'a refusal handed to that function as its text'),
            (5264, 'a refusal given to a lambda that holds the button\'s call'),
            (5001, 'a dialog\'s own refusal, a local the decide button takes'),
            (5235, 'a column of a table of a struct of its own (the new officers\' buttons)'),
            (11097, 'a column of a layout whose struct its header declares (the house choice)'),
            (11213, 'a member written in another function than the one that shows it'),
            (10229, 'a command controller\'s refusal'),
            (11016, 'a command controller\'s enabling line'),
            (6786, 'a card offer\'s odds, a number parameter at its calls'),
            (5273, 'a list\'s line for a full choice, handed on through two functions to the list'),
            (10182, 'a member copied into by another file of its class (the strategy screen\'s turn caption)'),
            (10641, 'an element of a local table of refusals (the appointment\'s buttons)'),
            (10658, 'a function named for its message, defined in another file alone (the sortie map\'s refusals)'),
            (5293, 'a column of the rows a file using the menu\'s header writes (the made items\' menu)'),
            (6772, 'a record\'s text copied into a local, written into the record by another file (the online '
                   'sub-command\'s refusal)'),
            (10670, 'a record\'s field pointed at a local table of messages (the arm choice\'s refusals)'),
            (6759, 'a record\'s number a function of another file writes (the compose button\'s refusal)'),
            (10897, 'a record holding a message that a function of another file answers (the negotiation '
                    'markers\' refusals)'),
        )
        for number, how in cases:
            with self.subTest(number=number, how=how):
                self.assertIn(number, self.narrations)

    def test_a_text_is_followed_through_records_and_member_calls(self):
        # A list's rows whose narrations its owner writes, a list whose refusal is a text parameter the
        # runner keeps in its policy, and a view's refusal handed through a member call of its owner:
        # the numbers named where the rows are filled, at the runner's calls and at the member call are
        # the bar's; a number the owner names for another use is not.
        files = {
            'ui/rows.h': 'struct SRow {\n    int32_t nWidth;\n    char narration[81];\n};\n'
                         'struct SPolicy {\n    const char* pszDisabled;\n};\n'
                         'int32_t nRunList(const char* disabledMessage);\n'
                         'class CRowView {\npublic:\n    void SetRefusal(const char* text);\n};\n',
            'ui/rows.cpp': '#include "ui/rows.h"\n'
                           'void ShowRows(SRow* rows, int32_t count) {\n'
                           '    for (int32_t i = 0; i < count; ++i) {\n'
                           '        button->SetNarrationMsg(rows[i].narration, "");\n'
                           '    }\n'
                           '}\n'
                           'void RunPolicy(const SPolicy& policy) {\n'
                           '    decide->SetDisableMsg(policy.pszDisabled);\n'
                           '}\n'
                           'void CRowView::SetRefusal(const char* text) {\n'
                           '    button->SetDisableMsg(text);\n'
                           '}\n'
                           'int32_t nRunList(const char* disabledMessage) {\n'
                           '    SPolicy policy;\n'
                           '    policy.pszDisabled = disabledMessage;\n'
                           '    RunPolicy(policy);\n'
                           '    return 0;\n'
                           '}\n',
            'edit/owner.cpp': '#include "ui/rows.h"\n'
                              'constexpr uint32_t kMsgRowNarration = 5001;\n'
                              'constexpr uint32_t kMsgListRefusal = 5003;\n'
                              'constexpr uint32_t kMsgCaption = 5004;\n'
                              'constexpr uint32_t kMsgViewRefusal = 5005;\n'
                              'void Fill(SRow* rows) {\n'
                              '    CMsgArgs args(kMsgRowNarration);\n'
                              '    std::snprintf(rows[0].narration, sizeof(rows[0].narration), "%s", CreateMessage(args));\n'
                              '    rows[0].nWidth = 10;\n'
                              '    ShowCaption(CreateMessage(CMsgArgs(kMsgCaption)));\n'
                              '    nRunList(CreateMessage(CMsgArgs(kMsgListRefusal)));\n'
                              '    m_pcView->SetRefusal(CreateMessage(CMsgArgs(kMsgViewRefusal)));\n'
                              '}\n',
        }
        with tempfile.TemporaryDirectory() as src:
            for rel, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
                with open(os.path.join(src, rel), 'w', encoding='utf-8') as f:
                    f.write(text)
            narrations = message_narrations.scan(src)
        self.assertEqual(sorted(narrations), [5001, 5003, 5005])

    def test_the_texts_the_code_writes_for_the_bar_keep_to_its_line(self):
        # Not every text the bar shows is a message: some refusals and narrations are the code's own
        # constants (the scenario choice's refusal, the battle editor's two refusals, the staffing
        # policies' narrations, one of them made of two literals).
        texts = message_narrations.constant_texts(os.path.join(ROOT, 'src'))
        places = {place.split()[0] for found in texts.values() for place in found}
        for rel in ('startup/newgame/startup_side_dialogs.cpp', 'edit/mode/edit_battle.cpp',
                    'strategy/commands/dialogs/haizoku_zinzai_cmd_dialog.cpp'):
            with self.subTest(rel=rel):
                self.assertIn(rel, places)
        self.assertIn(35, {len(text) for text in texts})
        self.assertEqual(message_narrations.text_faults(texts), [])

    def test_a_text_that_leaves_the_bars_line_is_found(self):
        cases = (
            (b'A' * 60, 0),
            (b'A' * 61, 1),
            (b'\x82\xa0' * 30, 0),
            (b'\x82\xa0' * 31, 1),
            (b'Two\nlines', 1),
            (b'A' * 128, 2),
        )
        for text, faults in cases:
            with self.subTest(text=text):
                self.assertEqual(len(message_narrations.text_faults({text: ['f.cpp F']})), faults)
        # The code's escapes are read as the compiler reads them.
        self.assertEqual(message_narrations.c_bytes(r'\x83\x56 x\n'), b'\x83\x56 x\n')

    def test_what_only_shares_a_name_with_the_bar_is_not_its(self):
        # state.uiMessage of the compose panel is not the tutorial's uiMessage, and m_eMode of a dialog
        # is not the list box's: neither the tutorial's explanation nor the lists' key guides stand in
        # the bar; nor does the expedition's caption, which a header declares beside the dialog's own
        # narration handler (a declaration, not a call).
        for number in (5188, 5191, 7128, 7261, 11214):
            with self.subTest(number=number):
                self.assertNotIn(number, self.narrations)


if __name__ == '__main__':
    unittest.main()
