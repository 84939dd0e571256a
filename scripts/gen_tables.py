#!/usr/bin/env python3
"""Writes the eight balancing tables (assets/tables/*.csv) from the curves below.

The CSV files are what ships; this script is how they were made, so a change of curve
is made here and the tables are written again:

    python3 scripts/gen_tables.py            # writes assets/tables/*.csv
    python3 scripts/gen_tables.py --report   # also prints the curve figures of docs/tables.md
    python3 scripts/gen_tables.py --out DIR  # writes a trial set into DIR instead
    python3 scripts/gen_tables.py --check    # exit 1 unless assets/tables are what it makes

Income model (the baseline of docs/tables.md): the tank alone, auto fire at 60 frames a
second exactly as the tank's clocks run (cool time +1.5/s, reload +2/s, overshoot lost),
critical level 1, no cards, no skills, no boxes, no taps. Every point of damage pays a coin.
"""
import csv
import io
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "tables")
COIN_CAP = 999_999_999
INT32_MAX = 2**31 - 1

TANK_LEVELS = 250
DUMMY_LEVELS = 200
HELI_LEVELS = 15
SKILL_LEVELS = 50
BOSSES = 16
FIRST_BOSS_TANK = 121
SHOTGUN_FROM = 181

# ---------------------------------------------------------------- numbers

def round_half_even(x):
    return int(round(x))  # Python rounds exact halves to the even neighbour


def nice(x):
    """Rounds to three significant digits (whole numbers below 1000)."""
    x = max(0, x)
    if x < 1000:
        return int(round(x))
    digits = int(math.floor(math.log10(x))) - 2
    step = 10 ** digits
    return int(round(x / step)) * step


def nice_step(x):
    return 1 if x < 1000 else 10 ** (int(math.floor(math.log10(x))) - 2)


def increasing(values):
    """Makes a list strictly increasing by bumping a value to the next nice step."""
    out = []
    for v in values:
        if out and v <= out[-1]:
            v = out[-1] + nice_step(out[-1])
        out.append(v)
    return out


def fmt_real(x, places):
    s = f"{x:.{places}f}"
    return s


# ---------------------------------------------------------------- tank curves

def tank_band(level):
    return (level - 1) // 10


def tank_bullet(level):
    b = tank_band(level)
    return 6 + b if level < SHOTGUN_FROM else 24 + 2 * (b - 18)  # even once shotgun shots take two


def tank_rof(level):
    return round(1.5 * 0.9952 ** (level - 1), 2)


def tank_reload(level):
    return round(4.0 - 2.0 * (level - 1) / (TANK_LEVELS - 1), 1)


POWER_START = 4
POWER_GROWTH = 1.0352
# From the first boss on, power follows the baseline income instead: it grows by
# LATE_INCOME_GROWTH a level (shells a second included), so the income has no kink where
# shotgun fire doubles the shells (power then stays, one point a level, until the income
# catches up) and the late prices, which grow evenly (below), take about the same minutes of
# play at every level.
LATE_INCOME_GROWTH = 1.035


def _powers():
    """Geometric growth, but never less than one more point than the level before."""
    out = []
    for L in range(1, TANK_LEVELS + 1):
        if L <= FIRST_BOSS_TANK:
            p = round(POWER_START * POWER_GROWTH ** (L - 1))
        else:
            income = _income_at(FIRST_BOSS_TANK, out[FIRST_BOSS_TANK - 1]) * LATE_INCOME_GROWTH ** (L - FIRST_BOSS_TANK)
            p = round(income / (_income_at(L, 1000) / 1000))  # the income of one point of power
        out.append(max(p, out[-1] + 1) if out else p)
    return out


def critical_chance(crit_level):
    return crit_level  # percent


def shells_per_second(rof, reload, bullet, shotgun, seconds=120.0):
    """Auto fire frame by frame, as the tank's clocks run (60 frames a second)."""
    dt = 1.0 / 60.0
    cool = 0.0
    reload_t = 0.0
    reloading = False
    left = bullet
    shells = 0
    for _ in range(int(seconds * 60)):
        if reloading:
            reload_t += dt * 2.0
            if reload_t >= reload:
                reloading = False
        cool += dt * 1.5
        if cool >= rof:
            cool = 0.0
            if not reloading:
                n = 2 if shotgun else 1
                shells += n
                left -= n
                if left <= 0:
                    reload_t = 0.0
                    left = bullet
                    reloading = True
    return shells / seconds


def shell_damage(power, crit_percent):
    normal = round_half_even(1.5 * power)
    critical = 3 * power
    c = crit_percent / 100.0
    return (1 - c) * normal + c * critical


def _income_at(level, power, crit_level=1):
    rate = shells_per_second(tank_rof(level), tank_reload(level), tank_bullet(level), level >= SHOTGUN_FROM)
    return rate * shell_damage(power, critical_chance(crit_level))


POWERS = _powers()


def tank_power(level):
    return POWERS[level - 1]


def tank_income(level, crit_level=1):
    return _income_at(level, tank_power(level), crit_level)


# Seconds of baseline income that tank level L costs: a few seconds early, tens of
# minutes at the end; the sum up to level 121 is the road to the first boss.
AFFORD_BASE = 3.0
AFFORD_SCALE = 0.00165
AFFORD_POWER = 2.6


# The baseline's seconds are stretched for the player the game is made for: the greedy
# simulated player (`barrage sim --policy greedy`: boxes, crits, skills, burst, cards)
# earns several times the baseline income, and without the stretch it met the first boss
# in 45 minutes. The stretch rises from 1 at level 1 (the first minutes stay quick) to 7 at
# level 100 and eases to 6.1 at the first boss. Past the first boss prices follow
# LATE_PRICE_GROWTH instead (below).
STRETCH_KNOTS = [(1, 1.0), (100, 7.0), (121, 6.1)]


def along(knots, level):
    """The value at `level` of the line through knots (level, value), level by level; flat past the ends."""
    for (l0, v0), (l1, v1) in zip(knots, knots[1:]):
        if level <= l1:
            return v0 + (v1 - v0) * (max(level, l0) - l0) / (l1 - l0)
    return knots[-1][1]


def stretch(level):
    return along(STRETCH_KNOTS, level)


def afford_seconds(level):
    return (AFFORD_BASE + AFFORD_SCALE * (level - 1) ** AFFORD_POWER) * stretch(level)


# From the first boss to the last level each price is the same share above the one before,
# up to LAST_PRICE. Every other shop line is priced as a tank level some way ahead of the
# tank (targets, skills, the gunship); a kink in the tank's curve (shotgun fire doubles the
# baseline at 181) would put one line's next level far above the others' for hours, and
# the greedy player, who buys the cheapest line, would leave that line standing.
LAST_PRICE = 900_000_000


def _late_price(level, first):
    growth = (LAST_PRICE / first) ** (1 / (TANK_LEVELS - FIRST_BOSS_TANK))
    return nice(first * growth ** (level - FIRST_BOSS_TANK))


INCOME = {L: tank_income(L) for L in range(1, TANK_LEVELS + 1)}
TANK_PRICE = {1: 0}
_first_boss_price = nice(INCOME[FIRST_BOSS_TANK - 1] * afford_seconds(FIRST_BOSS_TANK))
_prices = increasing([nice(INCOME[L - 1] * afford_seconds(L)) if L <= FIRST_BOSS_TANK
                      else _late_price(L, _first_boss_price) for L in range(2, TANK_LEVELS + 1)])
for L, p in zip(range(2, TANK_LEVELS + 1), _prices):
    TANK_PRICE[L] = p


def tank_price_at(level):
    return TANK_PRICE[max(2, min(TANK_LEVELS, level))]


# ---------------------------------------------------------------- texts

TANK_BANDS = [  # (Korean, English, Japanese, Korean description)
    ("깡통 전차", "Tin Can", "ブリキ戦車", "고철을 두드려 만든 연습용 전차."),
    ("정찰 전차", "Scout", "偵察戦車", "가볍고, 빠르고, 아직은 약하다."),
    ("불독", "Bulldog", "ブルドッグ", "짧은 포신에 단단한 차체."),
    ("오소리", "Badger", "アナグマ", "땅을 파고 버티는 끈질긴 전차."),
    ("강철 멧돼지", "Iron Boar", "鋼鉄イノシシ", "앞만 보고 돌진하는 중전차."),
    ("코뿔소", "Rhino", "サイ", "두꺼운 장갑과 긴 포신."),
    ("말벌", "Hornet", "スズメバチ", "빠른 연사로 적을 쏘아붙인다."),
    ("회색곰", "Grizzly", "グリズリー", "한 방, 한 방이 묵직하다."),
    ("천둥", "Thunder", "サンダー", "포성이 천둥처럼 울린다."),
    ("십자군", "Crusader", "クルセイダー", "침략자 토벌을 위해 태어난 전차."),
    ("매머드", "Mammoth", "マンモス", "쌍열 포신의 거대한 전차."),
    ("폭풍", "Tempest", "テンペスト", "폭풍 같은 탄막을 퍼붓는다."),
    ("타이탄", "Titan", "タイタン", "첫 번째 보스에 맞설 수 있는 힘."),
    ("바실리스크", "Basilisk", "バジリスク", "노려본 적은 놓치지 않는다."),
    ("저거너트", "Juggernaut", "ジャガーノート", "무엇도 막을 수 없는 강철 덩어리."),
    ("발키리", "Valkyrie", "ヴァルキリー", "전장을 지배하는 고속 전차."),
    ("베헤모스", "Behemoth", "ベヒモス", "대지를 흔드는 괴물 전차."),
    ("불사조", "Phoenix", "フェニックス", "불꽃 속에서 다시 태어난 전차."),
    ("리바이어던", "Leviathan", "リヴァイアサン", "산탄 포격, 두 발씩 쏜다."),
    ("용기병", "Dragoon", "竜騎兵", "용의 숨결 같은 산탄 포격."),
    ("유성", "Meteor", "メテオ", "하늘에서 떨어지는 유성처럼."),
    ("노바", "Nova", "ノヴァ", "별이 터지는 듯한 화력."),
    ("일식", "Eclipse", "エクリプス", "태양을 가리는 포연."),
    ("라그나로크", "Ragnarok", "ラグナロク", "세계의 끝을 부르는 전차."),
    ("오메가", "Omega", "オメガ", "마지막, 그리고 최강의 전차."),
]

INVADERS = [  # (Korean, English, Japanese, description ko, en, jp)
    ("말랑이", "Blob", "プルプル",
     "하늘에서 떨어진 젤리 덩어리. 포탄을 맞으면 출렁인다.",
     "A jelly blob that fell from the sky. It wobbles with every hit.",
     "空から落ちてきたゼリーの塊。砲弾が当たるとぷるぷる揺れる。"),
    ("톱니벌레", "Sprocket Bug", "歯車ムシ",
     "톱니바퀴로 기어 다니는 기계 벌레.",
     "A mechanical bug that crawls on tiny gears.",
     "小さな歯車で這い回る機械の虫。"),
    ("촉수꼬투리", "Tentacle Pod", "触手ポッド",
     "촉수를 휘두르는 외계 씨앗 꼬투리.",
     "An alien seed pod that lashes out with tentacles.",
     "触手を振り回す異星の種ポッド。"),
    ("가시게", "Spike Crab", "トゲガニ",
     "등껍질이 가시로 뒤덮인 거대한 게.",
     "A giant crab whose shell bristles with spikes.",
     "甲羅がトゲで覆われた巨大なカニ。"),
    ("눈알 드론", "Eyeball Drone", "目玉ドローン",
     "커다란 눈으로 전장을 감시하는 드론.",
     "A drone that watches the battlefield with one huge eye.",
     "大きな目玉で戦場を見張るドローン。"),
    ("바위 골렘", "Rock Golem", "岩ゴーレム",
     "운석 조각으로 만들어진 느리고 단단한 골렘.",
     "A slow, hard golem built from meteor fragments.",
     "隕石のかけらでできた、遅くて硬いゴーレム。"),
    ("송곳니 지렁이", "Fang Worm", "キバミミズ",
     "땅속에서 튀어나와 무엇이든 씹어 먹는다.",
     "It bursts out of the ground and chews up anything.",
     "地中から飛び出し、何でも噛み砕く。"),
    ("접시 도깨비", "Saucer Imp", "円盤小鬼",
     "작은 비행접시를 타고 장난치는 도깨비.",
     "A prankster imp riding a tiny flying saucer.",
     "小さな空飛ぶ円盤に乗ったいたずら小鬼。"),
    ("용암 민달팽이", "Lava Slug", "溶岩ナメクジ",
     "지나간 자리를 녹여 버리는 뜨거운 민달팽이.",
     "A scorching slug that melts the ground it crosses.",
     "通った跡を溶かしてしまう灼熱のナメクジ。"),
    ("서리 도깨비불", "Frost Wisp", "氷の鬼火",
     "차가운 빛으로 포신을 얼려 버린다.",
     "Its cold glow freezes gun barrels solid.",
     "冷たい光で砲身を凍らせてしまう。"),
    ("기계 딱정벌레", "Mecha Beetle", "メカカブト",
     "강철 껍질을 두른 전투용 딱정벌레.",
     "A battle beetle wrapped in a steel shell.",
     "鋼鉄の殻をまとった戦闘用カブトムシ。"),
    ("그림자 나방", "Shadow Moth", "影ガ",
     "날갯짓 한 번에 하늘이 어두워진다.",
     "One beat of its wings darkens the sky.",
     "羽ばたき一つで空が暗くなる。"),
    ("번개 가오리", "Thunder Ray", "雷エイ",
     "구름 사이를 헤엄치며 번개를 내리친다.",
     "It swims through the clouds and strikes with lightning.",
     "雲の間を泳ぎ、雷を落とす。"),
    ("뼈 랩터", "Bone Raptor", "ホネラプトル",
     "화석에서 되살아난 사나운 사냥꾼.",
     "A fierce hunter raised from a fossil.",
     "化石からよみがえった獰猛なハンター。"),
    ("수정 히드라", "Crystal Hydra", "水晶ヒドラ",
     "머리를 부숴도 수정처럼 다시 자란다.",
     "Break a head and it grows back like crystal.",
     "頭を砕いても水晶のように生えてくる。"),
    ("별 오징어", "Star Squid", "星イカ",
     "우주에서 온 빛나는 오징어, 먹물 대신 별빛을 뿜는다.",
     "A glowing squid from space. It squirts starlight, not ink.",
     "宇宙から来た光るイカ。墨の代わりに星の光を吐く。"),
    ("강철 외눈거인", "Iron Cyclops", "鋼鉄サイクロプス",
     "하나뿐인 눈에서 광선을 쏘는 거인.",
     "A giant that fires beams from its single eye.",
     "一つ目から光線を放つ巨人。"),
    ("플라즈마 뱀", "Plasma Serpent", "プラズマ大蛇",
     "푸른 불꽃으로 이루어진 거대한 뱀.",
     "A huge serpent made of blue fire.",
     "青い炎でできた巨大な蛇。"),
    ("공허 크라켄", "Void Kraken", "虚空クラーケン",
     "차원의 틈에서 촉수를 뻗어 온다.",
     "It reaches out with tentacles from a rift between worlds.",
     "次元の裂け目から触手を伸ばしてくる。"),
    ("모선", "Mothership", "マザーシップ",
     "모든 침략자를 실어 온 거대한 모선.",
     "The vast mothership that carried every invader here.",
     "すべての侵略者を運んできた巨大な母船。"),
]

INVADER_TIERS = [  # (Korean prefix, English prefix, Japanese prefix, ko, en, jp sentence)
    ("", "", "", "", "", ""),
    ("장갑 ", "Armored ", "装甲", "고철 장갑을 덧댔다. ", "Plated with scrap armour. ", "スクラップの装甲を貼り付けた。"),
    ("정예 ", "Elite ", "精鋭", "무리 중 가장 강한 개체. ", "The strongest of its swarm. ", "群れで最も強い個体。"),
    ("광폭한 ", "Savage ", "凶暴", "분노로 몸이 붉게 달아올랐다. ", "Red hot with rage. ", "怒りで体が赤く燃えている。"),
    ("거대 ", "Giant ", "巨大", "평소의 세 배는 크다. ", "Three times its usual size. ", "普段の三倍は大きい。"),
    ("고대 ", "Ancient ", "古代", "수천 년을 살아남은 개체. ", "It has survived for thousands of years. ", "数千年を生き延びた個体。"),
    ("지옥의 ", "Infernal ", "地獄の", "지옥불을 두르고 나타났다. ", "It arrives wreathed in hellfire. ", "地獄の炎をまとって現れた。"),
    ("우주 ", "Cosmic ", "宇宙", "별의 힘을 흡수했다. ", "It has soaked up the power of the stars. ", "星の力を吸収した。"),
    ("공허의 ", "Void ", "虚空の", "빛조차 삼켜 버린다. ", "It swallows even light. ", "光さえも飲み込む。"),
    ("최강 ", "Supreme ", "至高の", "모든 침략자의 정점. ", "The peak of all invaders. ", "すべての侵略者の頂点。"),
]

BOSS_NAMES = [  # boss k is invader k grown up: (Korean, English, Japanese)
    ("말랑이 대왕", "Blob King", "プルプル大王"),
    ("톱니 군주", "Gearlord", "歯車ロード"),
    ("어미 꼬투리", "Mother Pod", "マザーポッド"),
    ("가시게 황제", "Spike Emperor", "トゲガニ皇帝"),
    ("감시자", "The Overseer", "オーバーシア"),
    ("산악 골렘", "Mountain Golem", "山岳ゴーレム"),
    ("대식가 지렁이", "Great Devourer", "大喰らいミミズ"),
    ("접시 두목", "Saucer Boss", "円盤親分"),
    ("마그마 폭군", "Magma Tyrant", "マグマ暴君"),
    ("눈보라 망령", "Blizzard Wraith", "吹雪の亡霊"),
    ("거신 딱정벌레", "Titan Beetle", "巨神カブト"),
    ("악몽 나방", "Nightmare Moth", "悪夢ガ"),
    ("폭풍 가오리", "Storm Ray", "嵐エイ"),
    ("뼈 폭군", "Bone Tyrant", "ホネ暴君"),
    ("히드라 프라임", "Hydra Prime", "ヒドラ・プライム"),
    ("심연 오징어", "Abyss Squid", "深淵イカ"),
]

HELI_MODELS = [  # the picture changes every three gunship levels
    ("잠자리", "Dragonfly", "トンボ"),
    ("매", "Hawk", "ホーク"),
    ("맹금", "Raptor", "ラプター"),
    ("썬더버드", "Thunderbird", "サンダーバード"),
    ("하늘 요새", "Sky Fortress", "天空要塞"),
]

HELI_WEAPONS = {  # by the weapons carried
    1: ("기관총으로 침략자를 쓸어 버린다.",
        "Sweeps the invader with its machine gun.",
        "機関銃で侵略者をなぎ払う。"),
    2: ("기관총, 그리고 소형 로켓 연발.",
        "Machine gun, plus salvos of small rockets.",
        "機関銃、そして小型ロケットの連射。"),
    3: ("기관총, 소형 로켓, 그리고 대형 로켓까지.",
        "Machine gun, small rockets, and a big rocket too.",
        "機関銃、小型ロケット、さらに大型ロケット。"),
}

CARDS = [  # card index 0..15: (Korean, English, Japanese effect name, level_1..level_5)
    ("탱크 탄창", "Tank magazine", "戦車の弾倉", [1, 2, 3, 4, 5]),
    ("헬기 탄창", "Gunship magazine", "ガンシップの弾倉", [2, 4, 6, 8, 10]),
    ("탱크 재장전 속도", "Tank reload speed", "戦車のリロード速度", [5, 10, 15, 20, 25]),
    ("탱크 탄창 확장", "Tank magazine extension", "戦車の拡張弾倉", [1, 2, 3, 4, 5]),
    ("헬기 탄창 확장", "Gunship magazine extension", "ガンシップの拡張弾倉", [2, 4, 6, 8, 10]),
    ("탱크 재장전 강화", "Tank reload boost", "戦車のリロード強化", [5, 10, 15, 20, 25]),
    ("헬기 기관총 피해", "Gunship gun damage", "ガンシップ機関銃のダメージ", [10, 20, 30, 40, 50]),
    ("헬기 재장전 속도", "Gunship reload speed", "ガンシップのリロード速度", [10, 20, 30, 40, 50]),
    ("탱크 발사 속도", "Tank fire rate", "戦車の連射速度", [5, 10, 15, 20, 25]),
    ("헬기 기관총 피해 강화", "Gunship gun damage boost", "ガンシップ機関銃ダメージ強化", [10, 20, 30, 40, 50]),
    ("헬기 재장전 강화", "Gunship reload boost", "ガンシップのリロード強化", [10, 20, 30, 40, 50]),
    ("탱크 발사 속도 강화", "Tank fire rate boost", "戦車の連射速度強化", [5, 10, 15, 20, 25]),
    ("코인 획득량", "Coin payout", "コイン獲得量", [10, 20, 30, 40, 50]),
    ("다이아 획득량", "Diamond payout", "ダイヤ獲得量", [20, 40, 60, 80, 100]),
    ("코인 획득량 강화", "Coin payout boost", "コイン獲得量強化", [10, 20, 30, 40, 50]),
    ("다이아 획득량 강화", "Diamond payout boost", "ダイヤ獲得量強化", [20, 40, 60, 80, 100]),
]

# ---------------------------------------------------------------- tables

def tank_rows():
    rows = []
    for L in range(1, TANK_LEVELS + 1):
        ko, en, jp, info = TANK_BANDS[tank_band(L)]
        n = (L - 1) % 10 + 1
        rows.append([L, f"{ko} {n}호", info, tank_power(L), tank_bullet(L), fmt_real(tank_rof(L), 2),
                     fmt_real(tank_reload(L), 1), 1, 1 if L >= SHOTGUN_FROM else 0, TANK_PRICE[L],
                     f"{en} Mk.{n}", f"{jp} {n}号"])
    return ["level", "name", "info", "power", "bullet", "rof", "reloadspeed", "autofire", "shotgunfire",
            "price", "name_en", "name_jp"], rows


def dummy_tank_level(d):
    """The tank level a player has when target level d is due."""
    return 1 + round((d - 1) * (TANK_LEVELS - 1) / (DUMMY_LEVELS - 1))


DUMMY_KILL_SECONDS = 6.0  # the target falls every few seconds when it matches the tank
DUMMY_PRICE_SHARE = 0.3  # a target level costs this share of the tank level due with it


def dummy_box_share(d):
    """Coins of the boxes of one fall, as a share of the target's hit points."""
    return 0.25 + 0.45 * (d - 1) / (DUMMY_LEVELS - 1)


def dummy_boxes(d):
    return 1 + (d - 1) // 40


def dummy_rows():
    rows = []
    hps = increasing([nice(INCOME[dummy_tank_level(d)] * DUMMY_KILL_SECONDS) for d in range(1, DUMMY_LEVELS + 1)])
    prices = [0] + increasing([nice(DUMMY_PRICE_SHARE * tank_price_at(dummy_tank_level(d))) for d in range(2, DUMMY_LEVELS + 1)])
    for d in range(1, DUMMY_LEVELS + 1):
        species = INVADERS[(d - 1) % len(INVADERS)]
        tier = INVADER_TIERS[(d - 1) // len(INVADERS)]
        hp = hps[d - 1]
        boxes = dummy_boxes(d)
        # a coin box is 10 boxes in 11; the boxes of one fall pay dummy_box_share of its hit points
        coin = max(1, round(dummy_box_share(d) * hp * 11 / 10 / boxes))
        dia = 1 + (d - 1) // 50
        rows.append([d, tier[0] + species[0], tier[3] + species[3], prices[d - 1], coin, dia, boxes, hp,
                     tier[1] + species[1], tier[2] + species[2], tier[4] + species[4], tier[5] + species[5]])
    return ["level", "name", "info", "price", "maxcnt_coin", "maxcnt_dia", "maxcnt_box", "maxhp", "name_en",
            "name_jp", "info_en", "info_jp"], rows


def heli_tank_level(h):
    """The tank level a player has when gunship level h is due."""
    return 10 + 16 * (h - 1)


SMALL_FROM = 4
BIG_FROM = 8
# Launcher settings of the scene that the rocket damage assumes: small rockets in salvos
# of 3 at 0.5 s, the big rocket alone.
SMALL_SALVO, SMALL_GAP = 3, 0.5
BIG_SALVO, BIG_GAP = 1, 1.0


def heli_rows():
    rows = []
    for h in range(1, HELI_LEVELS + 1):
        target = INCOME[heli_tank_level(h)]
        bullet_a = 10 + 2 * (h - 1)
        rof_a = round(0.25 - 0.01 * (h - 1), 2)
        reload_a = round(3.0 - 0.1 * (h - 1), 1)
        # the gun alone deals half the tank's baseline income, each rocket type a quarter more
        power_a = max(1, round(0.5 * target * (bullet_a * rof_a + reload_a) / bullet_a))
        reload_b = round(4.0 - 0.1 * (h - SMALL_FROM), 1) if h >= SMALL_FROM else 0.0
        reload_c = round(6.0 - 0.2 * (h - BIG_FROM), 1) if h >= BIG_FROM else 0.0
        power_b = round(0.25 * target * (SMALL_SALVO * SMALL_GAP + reload_b) / SMALL_SALVO) if h >= SMALL_FROM else 0
        power_c = round(0.25 * target * (BIG_SALVO * BIG_GAP + reload_c) / BIG_SALVO) if h >= BIG_FROM else 0
        ko, en, jp = HELI_MODELS[(h - 1) // 3]
        mark = (h - 1) % 3 + 1
        weapons = HELI_WEAPONS[1 + (h >= SMALL_FROM) + (h >= BIG_FROM)]
        rows.append([h, f"{ko} {mark}호", weapons[0], fmt_real(reload_a, 1), fmt_real(reload_b, 1),
                     fmt_real(reload_c, 1), power_a, power_b, power_c, bullet_a, fmt_real(rof_a, 2),
                     f"{en} Mk.{mark}", f"{jp} {mark}号", weapons[1], weapons[2]])
    return ["level", "name", "info", "reloadspd_a", "reloadspd_b", "reloadspd_c", "power_a", "power_b", "power_c",
            "bullet_a", "rof_a", "name_en", "name_jp", "info_en", "info_jp"], rows


# A skill level is priced as a tank level: levels 1..SKILL_EARLY spread over the tank levels
# before the first boss, the rest over the levels after it. The late tank levels take the
# greedy player the longest, so more skill levels fall there and no skill waits for hours.
SKILL_EARLY = 18
SKILL_EARLY_STEP = (FIRST_BOSS_TANK - 1) / SKILL_EARLY  # tank levels a skill level, before the boss


def skill_tank_level(level, offset):
    """The tank level whose price skill level `level` follows; offset shifts the early part."""
    if level <= SKILL_EARLY:
        return round(offset + SKILL_EARLY_STEP * (level - 1) if offset else SKILL_EARLY_STEP * level)
    early_end = skill_tank_level(SKILL_EARLY, offset)
    return round(early_end + (level - SKILL_EARLY) * (TANK_LEVELS - early_end) / (SKILL_LEVELS - SKILL_EARLY))


def skill_rows():
    rows = []
    crit = [0] + increasing([nice(0.8 * tank_price_at(skill_tank_level(c, 0))) for c in range(2, SKILL_LEVELS + 1)])
    rapid = increasing([nice(0.6 * tank_price_at(skill_tank_level(l, 3))) for l in range(1, SKILL_LEVELS + 1)])
    dual = increasing([nice(0.6 * tank_price_at(skill_tank_level(l, 6))) for l in range(1, SKILL_LEVELS + 1)])
    heli = increasing([nice(1.0 * tank_price_at(heli_tank_level(h))) for h in range(1, HELI_LEVELS + 1)])
    for l in range(1, SKILL_LEVELS + 1):
        seconds = 15 + round((l - 1) * 45 / (SKILL_LEVELS - 1))
        dia = 5 + (l - 1) // 5
        if l <= HELI_LEVELS:
            heli_cells = [heli[l - 1], 10 + 2 * (l - 1), 20 + 5 * (l - 1)]
        else:
            heli_cells = [0, 0, 0]  # beyond the gunship's last level: never read
        rows.append([l, crit[l - 1], critical_chance(l), rapid[l - 1], dia, seconds, dual[l - 1], dia, seconds]
                    + heli_cells)
    return ["level", "price_critial", "value_critical", "price_rapid", "reqdia_rapid", "maxtime_rapid",
            "price_dual", "reqdia_dual", "maxtime_dual", "price_heli", "reqdia_heli", "maxtime_heli"], rows


LIMITS = {"tank": TANK_LEVELS, "critical": SKILL_LEVELS, "target": DUMMY_LEVELS,
          "dual": SKILL_LEVELS, "rapid": SKILL_LEVELS, "heli": HELI_LEVELS}


def achievement_rows():
    rewards = [  # (limit, diamonds for reaching level n)
        (LIMITS["tank"], lambda n: 5 + n // 10),
        (LIMITS["critical"], lambda n: 10 + n // 2),
        (LIMITS["target"], lambda n: 5 + n // 10),
        (LIMITS["dual"], lambda n: 10 + n),
        (LIMITS["rapid"], lambda n: 10 + n),
        (LIMITS["heli"], lambda n: 20 + 5 * n),
    ]
    limits = [LIMITS[k] for k in ("tank", "critical", "target", "dual", "rapid", "heli")]
    rows = [[0] + [0] * 6 + limits]
    for n in range(1, max(limits) + 1):
        rows.append([n] + [f(n) if n <= limit else 0 for limit, f in rewards] + [0] * 6)
    return ["level", "reward_tankLv", "reward_critical_Lv", "reward_targetLv", "reward_backuptankLv",
            "reward_rapidLv", "reward_heliLv", "max_tanklv", "max_critical", "max_target", "max_backuptank",
            "max_rapid", "max_hli"], rows


def ad_rows():
    dia = [10, 15, 20, 25, 30, 40, 50, 60, 80, 100]
    rows = [[l, 60 * (l + 4), 3 * l, dia[l - 1]] for l in range(1, len(dia) + 1)]
    return ["level", "maxtime_autofire", "maxexp_autofire", "recv_dia"], rows


# Bosses are made for the greedy player, not the baseline: its damage per second in
# ordinary play over the baseline's, measured with `barrage sim --policy greedy` at the tank
# levels of the knots (crits, skills, burst, the gunship, fire support and the cards
# together). Shotgun fire at 181 doubles the shells of both tanks at once, so the player's
# damage jumps about fourfold at that one level.
BOSS_PLAYER = [(121, 5.0), (130, 5.0), (147, 6.1), (172, 6.7), (180, 7.0), (181, 12.7), (204, 16.4),
               (227, 17.1), (250, 15.5)]
BOSS_SECONDS = 45.0  # seconds of that damage a boss takes at the tank level it is made for
# Boss 1 is met as the boss menu opens, without the battles lost before a victory that hold
# back the others, so it is made a little harder than the rest.
FIRST_BOSS_SECONDS = 50.0
BOSS_LEVEL_GROWTH = 1.2  # each boss level after a victory holds this much more
# The tank levels the bosses are made for: the greedy player spends about the same minutes on
# every level past the first boss, so even steps in level are even steps in time. No boss
# lies within the jump of shotgun fire (all of those would fall at once when 181 is bought):
# nine before it, one made for the jump itself, and six after it, from where the damage
# has grown past the jump's.
BOSS_TANK_LEVELS = [121, 128, 134, 141, 148, 155, 162, 169, 176, 181, 205, 214, 223, 232, 241, 250]


def boss_player_factor(level):
    return along(BOSS_PLAYER, level)


def boss_tank_level(k):
    """The tank level boss k (from 1) is made for at its first level."""
    return BOSS_TANK_LEVELS[k - 1]


def _boss_first_hp():
    """Hit points of each boss at its first level: BOSS_SECONDS of the greedy player's damage
    at its tank level, and at least BOSS_STEP times the boss before's. A victory waits until
    the player's damage has grown past a lost battle's (docs/simulator.md), so a boss within
    that growth of the one before would fall in the same minutes."""
    out = []
    for k in range(1, BOSSES + 1):
        L = boss_tank_level(k)
        hp = (FIRST_BOSS_SECONDS if k == 1 else BOSS_SECONDS) * boss_player_factor(L) * INCOME[L]
        out.append(max(hp, BOSS_STEP * out[-1]) if out else hp)
    return out


BOSS_STEP = 1.33
BOSS_FIRST_HP = _boss_first_hp()


def boss_hp(k, j):
    return nice(BOSS_FIRST_HP[k - 1] * BOSS_LEVEL_GROWTH ** (j - 1))


def boss_rows():
    rows = []
    for k in range(1, BOSSES + 1):
        ko, en, jp = BOSS_NAMES[k - 1]
        rows.append([k, ko, en, jp] + [boss_hp(k, j) for j in range(1, 6)])
    return ["index", "name", "name_en", "name_jp", "hp_level1", "hp_level2", "hp_level3", "hp_level4",
            "hp_level5"], rows


def card_rows():
    rows = [[i + 1, ko, en, jp] + values for i, (ko, en, jp, values) in enumerate(CARDS)]
    return ["index_card", "info", "info_en", "info_jp", "level_1", "level_2", "level_3", "level_4",
            "level_5"], rows


TABLES = {
    "AchievementTable": achievement_rows,
    "AdLevelTable": ad_rows,
    "BossTable": boss_rows,
    "CardTable": card_rows,
    "DummyTable": dummy_rows,
    "HeliTable": heli_rows,
    "SkillTable": skill_rows,
    "TankTable": tank_rows,
}


def table_text(header, rows):
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    w.writerow(header)
    for r in rows:
        w.writerow([str(c) for c in r])
    return buf.getvalue().encode("utf-8")


def write_table(name, data):
    with open(os.path.join(OUT, name + ".csv"), "wb") as f:
        f.write(data)


def differs(name, data):
    """Why the committed table is not what the curves make; None when they match byte for byte."""
    path = os.path.join(OUT, name + ".csv")
    try:
        with open(path, "rb") as f:
            committed = f.read()
    except OSError as e:
        return f"{path}: {e.strerror}"
    if committed == data:
        return None
    a, b = committed.split(b"\n"), data.split(b"\n")
    line = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    return f"{path}:{line + 1}: differs from what scripts/gen_tables.py makes"


def check(name, header, rows):
    for r in rows:
        assert len(r) == len(header), (name, r)
    if name == "TankTable":
        for r in rows:
            assert 4 * r[3] <= INT32_MAX and r[9] <= COIN_CAP, r
    if name == "DummyTable":
        assert all(r[3] <= COIN_CAP for r in rows)
    if name == "SkillTable":
        assert all(r[i] <= COIN_CAP for r in rows for i in (1, 3, 6, 9))


# ---------------------------------------------------------------- report

def hms(seconds):
    seconds = int(round(seconds))
    h, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    return f"{h}h {m:02d}m {s:02d}s" if h else (f"{m}m {s:02d}s" if m else f"{s}s")


def report():
    print("| level | power | shells/s | coins/s | price | time to afford | total time |")
    print("|---:|---:|---:|---:|---:|---:|---:|")
    total = 0.0
    marks = {2, 5, 10, 16, 20, 30, 40, 50, 60, 80, 100, 120, 121, 150, 180, 181, 200, 220, 241, 250}
    for L in range(2, TANK_LEVELS + 1):
        t = TANK_PRICE[L] / INCOME[L - 1]
        total += t
        if L in marks:
            rate = INCOME[L] / shell_damage(tank_power(L), 1)
            print(f"| {L} | {tank_power(L)} | {rate:.2f} | {INCOME[L]:,.0f} | {TANK_PRICE[L]:,} | {hms(t)} | {hms(total)} |")
    print()
    print("Bosses: hit points at levels 1 and 5, and seconds of the greedy player's damage at the tank level made for")
    for k in range(1, BOSSES + 1):
        L = boss_tank_level(k)
        dps = boss_player_factor(L) * INCOME[L]
        print(f"boss {k}: tank {L} greedy {dps:,.0f}/s  hp1 {boss_hp(k, 1):,} ({boss_hp(k, 1) / dps:.0f} s)"
              f"  hp5 {boss_hp(k, 5):,} ({boss_hp(k, 5) / dps:.0f} s)")


def report_others():
    _, dummy = dummy_rows()
    print()
    print("| target level | matching tank level | maxhp | falls every | price | coin box | boxes | dia box |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|")
    for d in (1, 20, 50, 100, 150, 200):
        r = dummy[d - 1]
        L = dummy_tank_level(d)
        print(f"| {d} | {L} | {r[7]:,} | {r[7] / INCOME[L]:.1f} s | {r[3]:,} | {r[4]:,} | {r[6]} | {r[5]} |")
    _, heli = heli_rows()
    print()
    print("| gunship level | tank level due | gun dps | small rockets dps | big rocket dps | tank coins/s | price |")
    print("|---:|---:|---:|---:|---:|---:|---:|")
    _, skill = skill_rows()
    for h in (1, 4, 8, 12, 15):
        r = heli[h - 1]
        gun = r[9] * r[6] / (r[9] * float(r[10]) + float(r[3]))
        small = SMALL_SALVO * r[7] / (SMALL_SALVO * SMALL_GAP + float(r[4])) if r[7] else 0
        big = BIG_SALVO * r[8] / (BIG_SALVO * BIG_GAP + float(r[5])) if r[8] else 0
        L = heli_tank_level(h)
        print(f"| {h} | {L} | {gun:,.0f} | {small:,.0f} | {big:,.0f} | {INCOME[L]:,.0f} | {skill[h - 1][9]:,} |")
    print()
    print("| skill level | price_critial | value_critical | price_rapid | price_dual | seconds | diamonds |")
    print("|---:|---:|---:|---:|---:|---:|---:|")
    for l in (1, 2, 10, 25, 50):
        r = skill[l - 1]
        print(f"| {l} | {r[1]:,} | {r[2]} % | {r[3]:,} | {r[6]:,} | {r[5]} | {r[4]} |")


def main():
    global OUT
    if "--out" in sys.argv:  # write a trial set elsewhere (barrage sim --assets DIR reads DIR/tables)
        OUT = sys.argv[sys.argv.index("--out") + 1]
    if "--check" in sys.argv:  # the committed tables are exactly what the curves make (a test)
        faults = []
        for name, make in TABLES.items():
            header, rows = make()
            if (why := differs(name, table_text(header, rows))) is not None:
                faults.append(why)
        for why in faults:
            print(why, file=sys.stderr)
        sys.exit(1 if faults else 0)
    os.makedirs(OUT, exist_ok=True)
    for name, make in TABLES.items():
        header, rows = make()
        check(name, header, rows)
        write_table(name, table_text(header, rows))
    if "--report" in sys.argv:
        report()
        report_others()


if __name__ == "__main__":
    main()
