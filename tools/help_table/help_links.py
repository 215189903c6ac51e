#!/usr/bin/env python3
"""The help explanations' links ("See also"): their check, and the links a topic's subject gives.

  help_links.py check [--content FILE]     fail (status 1) on a link that does not resolve: a code
                                           outside the link table, a text that is not its target's
                                           title, a link to the topic itself, a target without an
                                           explanation
  help_links.py subject TITLE...           print the links the subject table below gives each title

An explanation links to the topics the screen or command that shows it names together (written into
help_messages.txt by hand), or else to the topics of its subject: the subject's own topics (the
general entries that explain the whole subject), the topic its title is built on (知力上昇 builds on
知力), its pair under another heading (大盾（兵科） and 大盾（兵装）) and the subject's members of
the same arm or kind.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CONTENT = os.path.join(ROOT, 'tools', 'message_content', 'help_messages.txt')
sys.path.insert(0, HERE)
import make_help_table  # noqa: E402

MESSAGE = re.compile(r'^message (\d+): (.*)$')
LINK = re.compile(r'\{link (\d+)\}(.*?)\{/link\}')
SEE_ALSO = ' See also '


def table():
    """(titles {topic: title}, messages {topic: message}, links [topic of code k])."""
    records = make_help_table.build_records()
    topics = [r[0] for r in records if r[3]]
    return ({r[0]: r[2] for r in records}, make_help_table.assign_messages(topics),
            make_help_table.assign_links(topics))


def read_texts(path):
    """{message: (line index, text)} of the explanations, and the file's lines."""
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    texts = {}
    for k, line in enumerate(lines):
        m = MESSAGE.match(line)
        if m:
            texts[int(m.group(1))] = (k, m.group(2))
    return texts, lines


def faults(path=CONTENT):
    titles, messages, links = table()
    texts, _ = read_texts(path)
    out = []
    for topic, message in sorted(messages.items()):
        if message not in texts:
            out.append(f'topic {topic} ({titles[topic]}): message {message} has no explanation')
            continue
        for code, text in LINK.findall(texts[message][1]):
            code = int(code)
            if code >= len(links):
                out.append(f'message {message}: link code {code} is outside the link table')
                continue
            target = links[code]
            if titles.get(target) != text:
                out.append(f'message {message}: link {code} reads {text}, its target is {titles.get(target)}')
            if target == topic:
                out.append(f'message {message}: {text} links to itself')
            if messages.get(target) not in texts:
                out.append(f'message {message}: link {code} opens a topic without an explanation')
    return out


# The subjects: (their own topics, then the members' title patterns). A topic belongs to the first
# subject one of whose patterns its title matches (in full).
SUBJECTS = [
    # The officers' twenty skills and the arms' special attacks, as the game's text tables list them.
    (['特技'], [r'商才', r'耕作', r'名士', r'兵心', r'練兵', r'収集', r'人脈', r'監視', r'補修', r'弁舌', r'豪傑', r'一騎',
              r'神速', r'水練', r'遠射', r'攻城', r'兵器', r'冷静', r'軍師', r'鬼謀']),
    (['特殊攻撃'], [r'奮迅', r'突撃', r'猛射', r'暴撃', r'毒射', r'乱突', r'突進', r'三連射']),
    (['秘策（全般）', '秘策発動'], [r'.+の策', r'.+計', r'.+の法', r'美女連環', r'埋伏の毒', r'使用秘策', r'秘策状況']),
    (['部隊状態'], [r'.+状態']),
    (['異民族', '異民族外交'], [r'.+（異民族）', r'羌', r'南蛮', r'異民族軍勢', r'山賊']),
    (['兵科相性', '兵科'], [r'(騎兵|弓兵|槍兵)(攻撃|防御|射程)']),
    (['兵科', '兵科相性'], [r'.+（兵科）', r'[軽重](騎|弓|槍)', r'虎豹騎', r'戦象', r'.+系統']),
    (['兵装', '兵科'], [r'.+（兵装）', r'.+研究', r'虎鎧', r'藤甲', r'鉄車', r'重装']),
    (['兵器', '兵器系統'], [r'兵器製造']),
    (['交渉', '外交'], [r'.+（交渉）', r'勧告.*', r'兵力雇用', r'兵糧購入']),
    (['都市特徴', '都市'], [r'.+都市', r'州都']),
    (['都市技術'], [r'.+技術', r'保安強化']),
    (['建設', '増築'], [r'市場', r'農園', r'兵舎', r'製造所', r'技法所', r'求人所', r'巡察局', r'軍楽台', r'計略府',
                     r'治療施設', r'新設', r'補修']),
    (['建造物'], [r'城壁', r'城門堅固', r'城門破壊', r'視界（建造物）', r'本陣強化']),
    (['新武将作成', '武将編集'], [r'新武将.+']),
    (['新名品作成', '新名品登録'], [r'新名品.+']),
    (['武将編集'], [r'新勢力管理', r'生年一括編集', r'勢力カード編集', r'戦法編集']),
    (['地形'], [r'浅瀬', r'森', r'平地', r'桟道', r'関']),
    (['特技'], [r'.+術', r'.+術・極', r'.+技能', r'商才', r'弁舌', r'名士', r'見聞']),
    (['戦法', '戦法発動'], [r'.+兵撃', r'全軍.+', r'.+神速', r'.+猛射', r'.+強射', r'.+乱射', r'.+突撃', r'騎兵機動',
                          r'槍兵破壊', r'三連射', r'単騎駆', r'敵中突破', r'群狼猛進', r'蛮声恫喝', r'.+封印',
                          r'戦法の効果範囲', r'範囲攻撃', r'特殊攻撃']),
    (['強化状態'], [r'.+強化', r'.+上昇']),
    (['弱化状態'], [r'.+弱化', r'.+低下']),
    (['戦闘画面の操作', '戦闘画面'], [r'部隊.+', r'一時停止', r'ズームイン・アウト', r'総退却', r'退却', r'再出撃']),
    (['オンライン対戦', '武将カード'], [r'武将カード.+', r'対戦.+', r'手札', r'特殊札', r'技札', r'レアリティ',
                                  r'勢力ランキング', r'武将くじ', r'獲得模擬戦', r'模擬戦', r'公式対戦']),
    # Subjects without a general entry: their members link to each other.
    ([], [r'いなご', r'疫病', r'洪水', r'豊作']),
    ([], [r'賞罰', r'褒美', r'処罰', r'俸禄', r'待遇', r'忠誠', r'加増']),
    ([], [r'君主', r'太守', r'都督', r'軍師', r'参軍', r'身分']),
    ([], [r'攻撃力', r'防御力', r'機動力', r'破壊力', r'戦闘力', r'射程', r'視界', r'防御値']),
    ([], [r'武力', r'知力', r'統率', r'政治', r'体力', r'指揮兵力']),
    ([], [r'義兄弟', r'絆', r'人脈']),
    ([], [r'天', r'地', r'人', r'天地人']),
    ([], [r'セーブ', r'ロード']),
    ([], [r'オプションメニュー', r'ゲーム速度変更', r'操作説明', r'基本ルール', r'実績メニュー', r'環境設定']),
    ([], [r'出陣妨害', r'出陣大妨害', r'築城妨害', r'築城大妨害', r'製造妨害']),
    ([], [r'自勢力', r'他勢力', r'勢力圏', r'勢力名']),
    ([], [r'陣', r'陣効果', r'中立陣', r'強化陣', r'兵法陣']),
    ([], [r'漢室復興', r'漢帝']),
    ([], [r'義兵募集', r'義勇兵']),
    ([], [r'大打撃', r'粉砕打撃', r'必殺']),
    ([], [r'治安', r'鎮静', r'巡察局']),
    ([], [r'輸送', r'移動', r'呼寄', r'配属', r'委任']),
    # The new game's three steps (no link reaches them, but they link on to what they choose).
    (['基本ルール', '勝利条件'], [r'シナリオ選択']),
    (['自勢力', '勢力名', '君主'], [r'勢力選択']),
    (['環境設定', 'ゲーム速度変更'], [r'設定確認']),
    ([], [r'訓練選択', r'旅先選択', r'視察先選択', r'旅人', r'後継者選択']),
    # Topics whose title names no subject: the topics of the screen or rule they explain.
    (['都市技術', '内政'], [r'歳入改善', r'道路開発', r'屯田制', r'民間支援', r'軍医育成']),
    (['戦法', '戦法発動'], [r'士気ゲージ', r'戦意高揚']),
    (['秘策（全般）', '秘策発動'], [r'采配ポイント']),
    (['毒状態', '部隊状態'], [r'毒霧被害']),
    (['戦闘画面の操作', '部隊選択'], [r'グループ化', r'全選択']),
    (['防御', '防御力'], [r'回避']),
    (['潰走状態', '捕縛', '討死'], [r'壊滅']),
    (['攻撃力', '特殊攻撃', '範囲攻撃'], [r'攻撃方法']),
    (['兵科', '兵科系統'], [r'合成']),
    (['勝利条件', '残り兵力', '残り時間'], [r'残り武将']),
    (['出陣', '部隊配置', '秘策発動'], [r'軍議']),
    (['育成Ｐ', '戦闘結果'], [r'経験']),
    (['戦闘情報', '戦闘力'], [r'強敵']),
    (['セーブ', 'ロード', '環境設定'], [r'機能']),
    (['都市画面', '都市', '軍勢'], [r'メイン画面']),
    (['献策', '待遇', '忠誠'], [r'陳情']),
    (['在野', '武将抜擢', '求人所'], [r'人材']),
    (['軍略', '政略', '方針'], [r'戦略']),
    (['官爵（賞罰）', '官爵（情報）', '名声'], [r'称号']),
    (['名声', '勇名', '称号'], [r'栄誉']),
    (['勢力名', '漢帝'], [r'国号']),
    (['同盟（交渉）', '外交', '他勢力'], [r'連合']),
    # The relationship combos' two kinds, as the war council's balloon heads them, and the bonds they
    # stand on; a unit's reviving state; the city's cut-off badge beside its capital and front-line ones.
    (['強敵', '絆', '義兄弟', '戦闘情報'], [r'連携']),
    (['部隊状態', '潰走状態', '再出撃'], [r'復活']),
    (['前線', '州都', '都市特徴', '都市'], [r'分断']),
    # The officers' fighting qualities, and the ways units fight that the battle's tactics give.
    (['武力', '特技', '一騎討ち'], [r'老当益壮', r'剛勇', r'心胆', r'潜在', r'底力', r'万人敵', r'勇猛果敢', r'千里行']),
    (['戦法', '戦法発動'], [r'攻防一体', r'速戦固守', r'槍軍堅守', r'魏武の強', r'虚誘掩殺', r'強襲', r'連撃']),
]
# Title endings that a topic's title builds on its base with.
SUFFIXES = ['特殊攻撃威力上昇', '攻撃強化', '防御強化', '上昇', '低下', '強化', '弱化', '技能', '研究', '封印', '育成',
            '開発', '延長（交渉）', '・極', '（全般）', '状態']
ARMS = ['騎兵', '弓兵', '槍兵', '騎', '弓', '槍', '馬']
LINK_MAX = 4


def subject_links(title, titles_by_name):
    """The titles the subject table gives title, at most LINK_MAX, none the title itself."""
    found = []

    def add(name):
        if name != title and name in titles_by_name and name not in found:
            found.append(name)

    hubs, members = next(((h, m) for h, m in SUBJECTS if any(re.fullmatch(p, title) for p in m)), ([], []))
    for suffix in SUFFIXES:  # the base it builds on
        if title.endswith(suffix) and len(title) > len(suffix):
            base = title[:-len(suffix)]
            add(base)
            add(base + '力')
            break
    paired = re.fullmatch(r'(.+)（.+）', title)  # its pair under another heading, or its state
    if paired:
        add(paired.group(1) + '状態')
        for name in sorted(titles_by_name):
            if name.startswith(paired.group(1) + '（'):
                add(name)
    for hub in hubs:
        add(hub)
    for name in sorted(titles_by_name, key=titles_by_name.get):  # the topics built on it
        if name.startswith(title) and name[len(title):] in SUFFIXES + ['技能', '兵撃', '神速', '系統']:
            add(name)
    for name in sorted(titles_by_name, key=titles_by_name.get):  # the titles that hold it whole, or it them
        shorter, longer = sorted((name, title), key=len)
        if len(shorter) >= 2 and shorter in longer and not re.search(r'（.*' + re.escape(shorter), longer):
            add(name)
    for own, listed in SUBJECTS:  # a subject's general entry: the others, then its members
        if title in own:
            for name in own:
                add(name)
            for name in sorted(titles_by_name, key=titles_by_name.get):
                if any(re.fullmatch(p, name) for p in listed) and len(found) < LINK_MAX:
                    add(name)
    if not hubs:  # a subject without a general entry: the other members named in its list
        for pattern in members:
            add(pattern)
    arm = next((a for a in ARMS if title.startswith(a)), None)
    if arm and members:  # the subject's members of the same arm
        for name in sorted(titles_by_name):
            if name.startswith(arm) and any(re.fullmatch(p, name) for p in members):
                add(name)
    return found[:LINK_MAX]


def see_also(names, titles_by_name, codes):
    return SEE_ALSO + ', '.join(f'{{link {codes[titles_by_name[n]]}}}{n}{{/link}}' for n in names) + '.'


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('mode', choices=['check', 'subject'])
    parser.add_argument('titles', nargs='*')
    parser.add_argument('--content', default=CONTENT)
    args = parser.parse_args()
    if args.mode == 'check':
        found = faults(args.content)
        for fault in found:
            print(fault)
        return 1 if found else 0
    titles, _, links = table()
    by_name = {t: k for k, t in titles.items() if k in set(links)}
    for title in args.titles:
        print(title, ' '.join(subject_links(title, by_name)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
