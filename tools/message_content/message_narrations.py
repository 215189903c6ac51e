#!/usr/bin/env python3
"""The message numbers the game shows in the one-line narration bar, found by a scan of src/ (the
callers of the bar and of the texts it shows), and their table message_narrations.tsv, which the
message layout test reads: the bar shows one line of 60 cells, so each of these texts keeps to it.

  message_narrations.py table [--src DIR]      print the table: number, then the calls that show it
  message_narrations.py check [--src DIR] [--table FILE]
                                               fail (status 1) when the table file is not the scan's
                                               (QUOR_UPDATE_GOLDEN=1 rewrites it)

A text reaches the bar through the bar's own setter (SetOneNarration), through a view's narration
handed up the view tree (DrawNarration), through a narration button's two texts (SetNarrationMsg,
SetDisableMsg: the narration while it can be pushed, the refusal otherwise, shown while it has the
focus), through a command controller's refusal and enabling line (SetDisableMsg, SetEnableMsg: the
sub-command window shows them on its buttons) and through a list's enabling line and its line for a
full choice (SetEnableMsg, SetSelMaxMsg: the list box shows them while no row narration stands). The
messages each call shows are found by the rules of the question scan (message_questions.py): the
constants its argument names, the locals it is made of, the numbers given to the function whose
parameter it is. A number the rules take wrongly goes into NOT_NARRATIONS.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import message_questions  # noqa: E402
import message_uses  # noqa: E402

SHOW = re.compile(r'\b(SetOneNarration|DrawNarration|SetNarrationMsg|SetDisableMsg|SetEnableMsg|SetSelMaxMsg)\s*\(')
# The bar's and the narration buttons' own definitions.
BAR_FILES = {'text/one_narration_view_manager.h', 'text/one_narration_view_manager.cpp', 'ui/widgets/nar_button.h'}
# Numbers a call's function names besides what it shows: (file, number).
NOT_NARRATIONS = set()
# The parameters a shown text is handed in: a message's number or arguments, or the text itself.
TEXT_PARAMETERS = r'(?:uint32_t|int32_t|CMsgArgs\s*&|const\s+char\s*\*)'


def scan(src, uses=None):
    """{number: [call places]} of every message the narration bar shows."""
    return message_questions.scan_callers(src, SHOW, BAR_FILES, NOT_NARRATIONS, uses, TEXT_PARAMETERS)


def table_text(narrations):
    lines = ['# The messages the one-line narration bar shows: number, then the calls that show it (file under',
             '# src/ and the function holding the call). Written by message_narrations.py (QUOR_UPDATE_GOLDEN=1',
             '# on the message_narrations test rewrites it); the message layout test holds each text to the',
             '# bar\'s one line.']
    for number in sorted(narrations):
        lines.append(f'{number}\t{"; ".join(sorted(set(narrations[number])))}')
    return '\n'.join(lines) + '\n'


def check(narrations, table_path):
    """The faults of the table file against the scan (QUOR_UPDATE_GOLDEN=1 rewrites it)."""
    return message_uses.check_table(table_path, table_text(narrations), 'the table of the narration bar\'s texts')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('mode', choices=['table', 'check'])
    parser.add_argument('--src', default=os.path.join(message_uses.ROOT, 'src'))
    parser.add_argument('--table', default=os.path.join(HERE, 'message_narrations.tsv'))
    args = parser.parse_args()
    narrations = scan(args.src)
    if args.mode == 'table':
        sys.stdout.write(table_text(narrations))
        return 0
    faults = check(narrations, args.table)
    for fault in faults:
        print(fault)
    print(f'{len(narrations)} messages shown in the narration bar')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
