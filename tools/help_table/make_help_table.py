#!/usr/bin/env python3
"""Writes the help topic table and the link target table as C++ source.

The help is a glossary ordered like a Japanese dictionary: a root, ten syllabary row headings, forty
kana headings and the topics under them, stored depth first. Titles are stored as Shift-JIS (cp932)
bytes written as hex escapes, with the text beside each in a comment. The output is committed; run
this again after changing the data below:

    python3 tools/help_table/make_help_table.py src/text/help_data_table.cpp
"""

import re
import sys

# The index: each row heading with its kana headings, as "title (index)".
ROWS = [
    ('あ行 (1)', 'あ (2), い (4), う (21), え (29), お (38)'),
    ('か行 (45)', 'か (46), き (62), く (105), け (121), こ (136)'),
    ('さ行 (163)', 'さ (164), し (177), す (245), せ (250), そ (299)'),
    ('た行 (309)', 'た (310), ち (324), つ (342), て (344), と (356)'),
    ('な行 (386)', 'な (387), の (391)'),
    ('は行 (398)', 'は (399), ひ (409), ふ (422), へ (450), ほ (472)'),
    ('ま行 (494)', 'ま (495), み (497), む (501), め (503), も (510)'),
    ('や行 (516)', 'や (517), ゆ (526), よ (538)'),
    ('ら行 (544)', 'ら (545), り (547), れ (550), ろ (563)'),
    ('わ行 (565)', 'わ (566)'),
]

# The topics under each kana heading, as "index title" separated by ", ".
TOPICS = [
    ('あ',
     '3 浅瀬'),
    ('い',
     '5 育成Ｐ, 6 一時停止, 7 市場, 8 市場活性, 9 一騎, 10 一騎討ち, 11 一般, 12 移動, 13 いなご, 14 委任, 15 異民族, '
     '16 異民族外交, 17 異民族軍勢, 18 医療術, 19 医療都市, 20 威力'),
    ('う',
     '22 烏丸（異民族）, 23 烏丸（兵科）, 24 烏合の策, 25 討死, 26 馬攻撃強化, 27 馬防御強化, 28 運搬術'),
    ('え',
     '30 栄誉, 31 疫病, 32 援軍, 33 遠射, 34 遠射技能, 35 遠射兵撃, 36 援兵の策, 37 遠望の策'),
    ('お',
     '39 老当益壮, 40 大盾（兵科）, 41 大盾（兵装）, 42 大盾研究, 43 オプションメニュー, 44 オンライン対戦'),
    ('か',
     '47 外交, 48 潰走（解説）, 49 潰走状態, 50 回避, 51 壊滅, 52 獲得模擬戦, 53 火計, 54 加増, 55 環境設定, 56 勧告（交渉）, '
     '57 監視, 58 漢室復興, 59 官爵（賞罰）, 60 官爵（情報）, 61 漢帝'),
    ('き',
     '63 義兄弟, 64 騎軍神速, 65 騎軍兵撃, 66 帰陣の策, 67 絆, 68 機動上昇, 69 機動力, 70 機動力弱化, 71 機能, 72 魏武の強, '
     '73 騎兵機動, 74 騎兵系統, 75 騎兵撃封印, 76 騎兵攻撃, 77 騎兵特殊攻撃威力上昇, 78 騎兵防御, 79 義兵募集, 80 鬼謀, 81 技法（交渉）, '
     '82 技法（全般）, 83 技法所, 84 偽報の策, 85 基本ルール, 86 弓軍強射, 87 弓軍兵撃, 88 求賢の策, 89 求財の策, 90 求人所, '
     '91 義勇兵, 92 強化状態, 93 強化陣, 94 強襲, 95 強敵, 96 匈奴（異民族）, 97 匈奴（兵科）, 98 匈奴乱射, 99 凶猛, 100 虚誘掩殺, '
     '101 金（交渉）, 102 金（情報）, 103 禁帰の策, 104 禁出の策'),
    ('く',
     '106 空城の策, 107 グループ化, 108 軍医育成, 109 軍楽台, 110 軍議, 111 軍師, 112 軍事, 113 軍師制覇, 114 君主, '
     '115 軍勢, 116 軍勢撤退, 117 軍団, 118 軍略, 119 訓練選択, 120 群狼猛進'),
    ('け',
     '122 軽騎, 123 軽弓, 124 経験, 125 軽槍, 126 計略府, 127 ゲーム速度変更, 128 穴攻の策, 129 現役, 130 献策, 131 建設, '
     '132 建設（全般）, 133 建造物, 134 建築術, 135 見聞'),
    ('こ',
     '137 後継者選択, 138 攻撃強化, 139 攻撃弱化, 140 攻撃方法, 141 攻撃力, 142 豪傑, 143 耕作, 144 公式対戦, 145 交渉, '
     '146 攻城, 147 攻城技能, 148 攻城強化, 149 交渉術, 150 洪水, 151 合成, 152 行動力, 153 攻防一体, 154 攻防上昇, '
     '155 剛勇, 156 虎鎧, 157 国号, 158 コスト, 159 虎豹騎, 160 虎豹騎育成, 161 鼓舞の策, 162 固有'),
    ('さ',
     '165 再出撃, 166 歳入改善, 167 采配の策, 168 采配ポイント, 169 在野, 170 索敵, 171 山越（異民族）, 172 山越（兵科）, '
     '173 参軍, 174 山賊, 175 桟道, 176 三連射'),
    ('し',
     '178 視界, 179 視界（建造物）, 180 視界上昇, 181 士気ゲージ, 182 指揮兵力, 183 視察先選択, 184 自勢力, 185 施設Lv, '
     '186 実績メニュー, 187 シナリオ選択, 188 弱化状態, 189 射程, 190 射程強化, 191 射程弱化, 192 重騎, 193 重弓, 194 収集, '
     '195 重装, 196 重槍, 197 収奪の策, 198 州都, 199 縮地の策, 200 主軍, 201 出陣, 202 出陣大妨害, 203 出陣妨害, '
     '204 巡察局, 205 商業都市, 206 条件, 207 称号, 208 商才, 209 衝車（兵科）, 210 衝車（兵装）, 211 賞罰, 212 使用秘策, '
     '213 傷兵, 214 傷兵回復, 215 城壁, 216 城門, 217 城門堅固, 218 城門破壊, 219 勝利条件, 220 処罰, 221 人, 222 陣, '
     '223 神火計, 224 新軍師, 225 陣効果, 226 人材, 227 心証（交渉）, 228 心証（情報）, 229 新勢力管理, 230 新設, 231 神速, '
     '232 神速技能, 233 神速猛射, 234 心胆, 235 新武将管理, 236 新武将削除, 237 新武将作成, 238 新武将登録, 239 新武将変更, '
     '240 人脈, 241 新名品削除, 242 新名品作成, 243 新名品登録, 244 新名品変更'),
    ('す',
     '246 水練, 247 水練技能, 248 ズームイン・アウト, 249 スタートメニュー'),
    ('せ',
     '251 政治, 252 製造所, 253 製造妨害, 254 生年一括編集, 255 政略, 256 勢力カード編集, 257 勢力圏, 258 勢力選択, 259 勢力名, '
     '260 勢力ランキング, 261 セーブ, 262 関, 263 折衝の策, 264 設定確認, 265 絶道の策, 266 戦意高揚, 267 全軍遠射, 268 全軍凶猛, '
     '269 全軍索敵, 270 全軍速攻, 271 全軍兵撃, 272 全軍防護, 273 全軍猛攻, 274 全攻撃強化, 275 全攻城強化, 276 潜在, '
     '277 戦車（兵科）, 278 戦車（兵装）, 279 戦車研究, 280 前線, 281 全選択, 282 戦象, 283 戦闘, 284 戦闘演習, 285 戦闘画面, '
     '286 戦闘画面の操作, 287 戦闘結果, 288 戦闘情報, 289 戦闘力, 290 戦法, 291 全防御強化, 292 戦法の効果範囲, 293 戦法発動, '
     '294 戦法封印, 295 戦法編集, 296 千里行, 297 戦略, 298 占糧の策'),
    ('そ',
     '300 槍軍堅守, 301 槍軍兵撃, 302 操作説明, 303 総退却, 304 増築, 305 総兵力, 306 速戦固守, 307 底力, 308 速攻'),
    ('た',
     '311 退却, 312 待遇, 313 太守, 314 対戦結果, 315 対戦選択, 316 対戦履歴, 317 大打撃, 318 大都市, 319 体力, 320 他勢力, '
     '321 旅先選択, 322 旅人, 323 単騎駆'),
    ('ち',
     '325 地, 326 治安, 327 築城術, 328 築城術・極, 329 築城大妨害, 330 築城妨害, 331 地形, 332 忠誠, 333 中立陣, '
     '334 治癒の策, 335 挑発, 336 治療施設, 337 知力, 338 知力上昇, 339 知力低下, 340 陳情, 341 鎮静'),
    ('つ',
     '343 通常都市'),
    ('て',
     '345 羌, 346 停戦（交渉）, 347 停戦（情報）, 348 停戦延長（交渉）, 349 敵中突破, 350 鉄車, 351 鉄壁, 352 鉄壁突撃, 353 手札, '
     '354 天, 355 天地人'),
    ('と',
     '357 動員術, 358 藤甲, 359 投石（兵科）, 360 投石（兵装）, 361 統率, 362 討伐, 363 討伐戦, 364 同盟（交渉）, '
     '365 同盟（情報）, 366 同盟延長（交渉）, 367 動揺状態, 368 道路開発, 369 特技, 370 毒霧被害, 371 毒射, 372 特殊攻撃, '
     '373 特殊札, 374 毒状態, 375 毒泉の策, 376 都市, 377 都市画面, 378 都市技術, 379 都市襲撃, 380 都市特徴, 381 突撃, '
     '382 突進, 383 突破, 384 都督, 385 屯田制'),
    ('な',
     '388 内政, 389 仲間武将, 390 南蛮'),
    ('の',
     '392 農園, 393 農園開発, 394 農業都市, 395 残り時間, 396 残り武将, 397 残り兵力'),
    ('は',
     '400 配属, 401 破壊力, 402 破壊力弱化, 403 弾返, 404 八陣の法, 405 発動, 406 範囲攻撃, 407 蛮声恫喝, 408 万人敵'),
    ('ひ',
     '410 秘策（コマンド）, 411 秘策（オンライン）, 412 秘策（全般）, 413 秘策状況, 414 秘策発動, 415 秘策Ｐ, 416 美女連環, '
     '417 被挑発状態, 418 必殺, 419 兵糧（交渉）, 420 兵糧（情報）, 421 兵糧購入'),
    ('ふ',
     '423 封印の策, 424 封都の策, 425 伏兵, 426 伏兵状態, 427 伏兵神速, 428 伏兵の策, 429 武将カード, 430 武将カード名鑑, '
     '431 武将くじ, 432 武将抜擢, 433 武将編集, 434 部隊切替, 435 部隊行動, 436 部隊ジャンプ, 437 部隊状態, 438 部隊情報, '
     '439 部隊選択, 440 部隊配置, 441 復活, 442 武力, 443 武力上昇, 444 武力低下, 445 粉砕打撃, 446 奮迅, 447 分断, '
     '448 憤怒状態, 449 文武低下'),
    ('へ',
     '451 兵科, 452 兵科相性, 453 兵科系統, 454 兵器, 455 兵器技能, 456 兵器系統, 457 兵器製造, 458 兵撃封印, 459 兵舎, '
     '460 兵心, 461 兵装, 462 平地, 463 兵法陣, 464 兵法陣看破, 465 兵力（交渉）, 466 兵力, 467 兵力雇用, 468 編集, '
     '469 編制（コマンド）, 470 編制（オンライン）, 471 弁舌'),
    ('ほ',
     '473 保安強化, 474 忘技の策, 475 防御, 476 防御強化, 477 防御弱化, 478 防御値, 479 防御力, 480 暴撃, 481 防災技術, '
     '482 豊作, 483 防策, 484 方針, 485 褒美, 486 俸禄, 487 補修, 488 捕縛, 489 捕縛の策, 490 捕虜（交渉）, '
     '491 捕虜（身分）, 492 本陣, 493 本陣強化'),
    ('ま',
     '496 埋伏の毒'),
    ('み',
     '498 貢物（交渉）, 499 身分, 500 民間支援'),
    ('む',
     '502 無策の策'),
    ('め',
     '504 名工の策, 505 名士, 506 名声, 507 名品（交渉）, 508 名品（情報）, 509 メイン画面'),
    ('も',
     '511 猛攻, 512 猛射, 513 猛襲突撃, 514 模擬戦, 515 森'),
    ('や',
     '518 槍攻撃強化, 519 槍兵系統, 520 槍兵撃封印, 521 槍兵攻撃, 522 槍兵特殊攻撃威力上昇, 523 槍兵破壊, 524 槍兵防御, 525 槍防御強化'),
    ('ゆ',
     '527 勇名, 528 勇猛果敢, 529 輸送, 530 弓攻撃強化, 531 弓兵系統, 532 弓兵撃封印, 533 弓兵攻撃, 534 弓兵射程, '
     '535 弓兵特殊攻撃威力上昇, 536 弓兵防御, 537 弓防御強化'),
    ('よ',
     '539 用衆の策, 540 要請（交渉）, 541 要請（情報）, 542 予備兵, 543 呼寄'),
    ('ら',
     '546 乱突'),
    ('り',
     '548 離間の策, 549 量産技術'),
    ('れ',
     '551 レアリティ, 552 冷静, 553 Lv, 554 連環の計, 555 連環の策, 556 連携, 557 連撃, 558 連合, 559 連弩（兵科）, '
     '560 連弩（兵装）, 561 連弩研究, 562 練兵'),
    ('ろ',
     '564 ロード'),
    ('わ',
     '567 技札'),
]

# Message numbers of the topics that other screens open directly and of the ends of the range.
FIXED_MESSAGES = {
    3: 20391, 44: 20651, 67: 20734, 113: 20729, 131: 20232, 206: 20731, 249: 20205, 261: 20649,
    285: 20289, 304: 20233, 377: 20229, 400: 20234, 509: 20228, 564: 20650, 567: 20449,
}
# The range of the explanations and the numbers in it that belong to no topic.
MESSAGE_FIRST = 20205
MESSAGE_LAST = 20734
UNUSED_MESSAGES = [20220, 20258, 20271, 20300, 20312, 20316, 20320, 20343, 20446, 20664, 20665,
                   20680, 20681]

# Link codes with a fixed target, and the topics that no link reaches.
FIXED_LINKS = {0: 564, 1: 261, 2: 44, 3: 224, 4: 114, 5: 376, 26: 509, 27: 377, 494: 206}
UNLINKED_TOPICS = [43, 48, 113, 137, 157, 186, 187, 227, 229, 235, 249, 258, 264, 280, 302, 303,
                   413, 441, 447, 468, 482, 558]

RECORD_COUNT = 568
TOPIC_COUNT = 517
LINK_COUNT = 495


def fail(text):
    sys.exit("make_help_table: " + text)


def parse_headed(text):
    """'title (index)' -> (index, title)."""
    m = re.fullmatch(r"(\S+) \((\d+)\)", text)
    if not m:
        fail("bad heading %r" % text)
    return int(m.group(2)), m.group(1)


def parse_topic(text):
    """'index title' -> (index, title)."""
    m = re.fullmatch(r"(\d+) (\S+)", text)
    if not m:
        fail("bad topic %r" % text)
    return int(m.group(1)), m.group(2)


def build_records():
    """The records in table order as (index, parent, title, is_topic)."""
    topics = dict(TOPICS)
    if len(topics) != len(TOPICS):
        fail("a kana heading is listed twice")
    records = [(0, -1, "", False)]
    for row_text, kana_text in ROWS:
        row_index, row_title = parse_headed(row_text)
        records.append((row_index, 0, row_title, False))
        for kana in kana_text.split(", "):
            kana_index, kana_title = parse_headed(kana)
            records.append((kana_index, row_index, kana_title, False))
            for topic in topics.pop(kana_title).split(", "):
                topic_index, topic_title = parse_topic(topic)
                records.append((topic_index, kana_index, topic_title, True))
    if topics:
        fail("topics under no heading: %r" % sorted(topics))
    for position, record in enumerate(records):
        if record[0] != position:
            fail("record %d stands at position %d" % (record[0], position))
    if len(records) != RECORD_COUNT:
        fail("%d records" % len(records))
    return records


def assign_messages(topic_ids):
    """Message number of every topic: the fixed ones, then the free numbers ascending in table order."""
    used = set(FIXED_MESSAGES.values()) | set(UNUSED_MESSAGES)
    free = [n for n in range(MESSAGE_FIRST, MESSAGE_LAST + 1) if n not in used]
    rest = [t for t in topic_ids if t not in FIXED_MESSAGES]
    if len(free) != len(rest):
        fail("%d free message numbers for %d topics" % (len(free), len(rest)))
    messages = dict(FIXED_MESSAGES)
    messages.update(zip(rest, free))
    return messages


def assign_links(topic_ids):
    """Link target table: the fixed codes, then the other reachable topics in table order."""
    fixed_targets = set(FIXED_LINKS.values())
    rest = [t for t in topic_ids if t not in fixed_targets and t not in UNLINKED_TOPICS]
    free_codes = [c for c in range(LINK_COUNT) if c not in FIXED_LINKS]
    if len(rest) != len(free_codes):
        fail("%d free link codes for %d topics" % (len(free_codes), len(rest)))
    links = dict(FIXED_LINKS)
    links.update(zip(free_codes, rest))
    return [links[c] for c in range(LINK_COUNT)]


def c_string(text):
    return '"' + "".join("\\x%02x" % b for b in text.encode("cp932")) + '"'


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_help_table.py OUTPUT.cpp")
    records = build_records()
    topic_ids = [r[0] for r in records if r[3]]
    if len(topic_ids) != TOPIC_COUNT:
        fail("%d topics" % len(topic_ids))
    messages = assign_messages(topic_ids)
    links = assign_links(topic_ids)

    out = [
        "// The help topic table and the link target table. Generated by",
        "// tools/help_table/make_help_table.py; do not edit.",
        '#include "text/help_data.h"',
        "",
        "// Fields: parent, title (Shift-JIS), message number (-1 for a heading), own index.",
        "constinit const SHelpData g_HelpData[HELP_ID_NUM] = {",
    ]
    for index, parent, title, is_topic in records:
        message = messages[index] if is_topic else -1
        line = "    {%d, %s, %d, %d}," % (parent, c_string(title), message, index)
        out.append(line + ("  // " + title if title else "  // the table of contents"))
    out += [
        "};",
        "",
        "constinit const uint32_t g_HelpLinkCount = %d;" % LINK_COUNT,
        "",
        "// Entry k is the topic that link code k opens.",
        "constinit const uint32_t g_HelpLinkTable[HELP_LINK_TABLE_SIZE] = {",
    ]
    for first in range(0, LINK_COUNT, 10):
        chunk = links[first:first + 10]
        out.append("    " + " ".join("%d," % t for t in chunk) + "  // codes %d-%d" % (
            first, first + len(chunk) - 1))
    out += ["};", ""]
    with open(sys.argv[1], "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
