#!/usr/bin/python3
"""Draws every picture on the list into assets/images/ (run by tools/assets/build-assets).

Usage: make_images.py OUTPUT_DIR [NAME...]   (names limit the run to those pictures)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import asset_names  # noqa: E402
import cards  # noqa: E402
import logo  # noqa: E402
import render  # noqa: E402
import scenery  # noqa: E402
import tips  # noqa: E402
import ui  # noqa: E402
from palette import COLOURS, MINT, SKY, PEACH, LAVENDER  # noqa: E402
from texts import TITLE_LABELS, LANGUAGE_NAMES, HINT_PANEL  # noqa: E402

LANGS = ["en", "sc", "ja", "tc"]


def recipes():
    r = {
        "cardb1.png": cards.empty_cell, "cardb2.png": cards.number_card, "cardb3.png": cards.block_card,
        "cardb8.png": lambda: cards.function_card(cards.power_label(2)),
        "cardb9.png": lambda: cards.function_card(cards.power_label(3)),
        "cardb10.png": lambda: cards.function_card("+1"),
        "cardb11.png": lambda: cards.function_card("\u22121"),
        "cardb12.png": cards.deletion_card, "cardb20.png": cards.selector_card,
        "locksprite.png": cards.lock_overlay, "m1.png": cards.bar,
        "cardb99.png": cards.clear_tile, "bgfx1.png": lambda: cards.channel(True),
        "bgfx2.png": lambda: cards.channel(False), "bggear.png": cards.gear_tile,
        "goalnum.png": ui.goal_tile,
        "jia.png": lambda: ui.operator_icon("add"), "jian.png": lambda: ui.operator_icon("sub"),
        "chen.png": lambda: ui.operator_icon("mul"), "chu.png": lambda: ui.operator_icon("div"),
        "frame2.png": lambda: ui.guide_frame(230, 420, 40), "frame3.png": lambda: ui.guide_frame(160, 160, 80),
        "frame4.png": lambda: ui.guide_frame(200, 200, 50),
        "levelnum.png": lambda: ui.plate("level"), "iqnum.png": lambda: ui.plate("iq"),
        "bestnum.png": lambda: ui.plate("best"),
        "star.png": ui.burst_star, "flash.png": ui.flash,
        "menu4.png": lambda: ui.level_tile(False), "menu5.png": lambda: ui.level_tile(True),
        "tmmenu.png": lambda: ui.clear(200, 200), "left.png": lambda: ui.page_arrow("left"),
        "right.png": lambda: ui.page_arrow("right"),
        "star1.png": lambda: ui.big_star(True), "star2.png": lambda: ui.big_star(False),
        "backc.png": lambda: scenery.background(-1),
        "menubuttonb.png": ui.title_plate, "menumb.png": ui.menu_round, "menum11.png": ui.menu_centre,
        "menulb.png": lambda: ui.menu_door(True), "menurb.png": lambda: ui.menu_door(False),
        "menul1b.png": lambda: ui.menu_icon("tips"), "menul2b.png": lambda: ui.menu_icon("sound_on"),
        "menul2b1.png": lambda: ui.menu_icon("sound_off"), "menul3b.png": lambda: ui.menu_icon("close"),
        "menul4b.png": lambda: ui.menu_icon("decor"), "menul5b.png": lambda: ui.menu_icon("store"),
        "tmhint.png": lambda: ui.clear(660, 150), "tmhints.png": ui.hint_marker,
        "closehint.png": ui.close_button, "hintvideo50.png": ui.video_hint_button,
        "whiteb.png": ui.white_sheet, "coin.png": lambda: ui.coin_picture(90),
        "coin1.png": lambda: ui.coin_picture(80),
        "addhint1.png": lambda: ui.reward_badge("+10", "coin"), "addhint3.png": lambda: ui.reward_badge("+30", "coin"),
        "win.png": ui.win_panel, "getcoin.png": ui.coin_button, "collectbg.png": ui.offer_panel,
        "collectbt.png": ui.video_button, "timemodewin.png": ui.result_panel, "tmwinshare.png": ui.share_button,
        "tipb.png": ui.tips_cover, "share.png": ui.share_icon, "rate.png": ui.rate_icon,
        "tmrate.png": ui.cover_plate, "tmpvq.png": ui.other_game_button, "showtipb.png": ui.tips_page,
        "lasttip.png": lambda: ui.tip_nav("left"), "nexttip.png": lambda: ui.tip_nav("right"),
        "closestore.png": ui.close_button, "storeb.png": ui.store_panel,
        "storeaddhint100.png": ui.store_video_button, "dailybanner.png": ui.daily_panel,
        "collectdaily.png": lambda: ui.video_button(440, 140, COLOURS[3]), "dailygetted.png": ui.daily_stamp,
        "zswaku.png": ui.shop_frame, "zscardbg.png": cards.number_card,
        "coin60.png": lambda: ui.coin_picture(60), "usable.png": lambda: ui.owned_mark(False),
        "checked.png": lambda: ui.owned_mark(True), "zscard00.png": lambda: ui.clear(8, 8),
    }
    for c, (card, tinter, area) in {1: (5, 25, 15), 2: (6, 26, 16), 3: (7, 27, 17)}.items():
        r[f"cardb{card}.png"] = lambda c=c: cards.colour_card(c)
        r[f"cardb{tinter}.png"] = lambda c=c: cards.tinter_card(c)
        r[f"cardb{area}.png"] = lambda c=c: cards.colour_area(c)
        r[f"r{c}.png"] = lambda c=c: ui.ring(c)
    for n in (1, 2, 3):
        r[f"countdown{n}.png"] = lambda n=n: cards.countdown_badge(n)
        r[f"addiq{n}.png"] = lambda n=n: ui.reward_badge(f"+{n}", "iq")
    for d in ("up", "down", "left", "right"):
        r[f"move{d}.png"] = lambda d=d: ui.hint_arrow(d)
    for kind in ("home", "undo", "regame", "hint"):
        r[f"{kind}.png"] = lambda kind=kind: ui.hud_button(kind)
    for n in range(4):
        r[f"menustar{n}.png"] = lambda n=n: ui.level_stars(n)
    for n in range(8):
        r[f"backc{n}.png"] = lambda n=n: scenery.background(n)
        r[f"01{n:02d}.png"] = lambda n=n: scenery.shop_picture(n)
    for n in range(14):
        r[f"02{n:02d}.png"] = lambda n=n: scenery.card_face(n)
    for day, coins in enumerate((100, 300, 500, 700, 1000), start=1):
        r[f"daily{day}.png"] = lambda day=day, coins=coins: ui.daily_tile(day, coins)
    for k in range(1, 18):
        r[f"showtip{k}.png"] = lambda k=k: tips.picture(k)
    for rank in ("b", "a", "s", "ss", "sss", "x"):
        r[f"rate{rank}.png"] = lambda rank=rank: ui.rank_badge(rank)
    # Words: each language's title labels, language buttons and hint panels.
    group_stars = {"easy": (1, MINT["main"]), "normal": (2, SKY["main"]), "hard": (3, PEACH["main"]),
                   "ultra": (4, LAVENDER["main"])}
    suffix = {"en": "", "sc": "1", "ja": "2", "tc": "3"}
    for key, words in TITLE_LABELS.items():
        stars, accent = group_stars.get(key, (0, None))
        for lang in LANGS:
            if "ja_tc" in words:
                if lang == "tc":
                    continue        # shares the Japanese picture
                text = words["ja_tc" if lang == "ja" else lang]
                draw_lang = "ja" if lang == "ja" else lang
            else:
                text, draw_lang = words[lang], lang
            name = f"{key}b{suffix[lang]}.png"
            r[name] = lambda t=text, l=draw_lang, s=stars, a=accent: ui.title_label(t, l, s, a)
    for i, lang in enumerate(LANGS):
        r[f"lang{i + 1}.png"] = lambda lang=lang: ui.language_icon(LANGUAGE_NAMES[lang], lang)
        r[f"hintb{i + 1}.png"] = lambda lang=lang: ui.hint_panel(lang, HINT_PANEL[lang])
    return r


def logo_recipes():
    out = {}
    for i, lang in enumerate(LANGS):
        for k, svg in enumerate(logo.pieces(lang), start=1):
            out[f"p{i + 1}{k}.png"] = svg
    return out


# Pictures whose files hold fewer pixels than the game lays them out with: (pixels, layout).
# The backgrounds are laid out at 2160 x 3840 and drawn at half that, so they are shipped at
# the drawn size (a quarter of the pixels to decode, upload and draw every frame); the white
# sheet is one flat colour, which a few pixels stretched over the screen draw the same.
SHIPPED_SMALLER = {name: (scenery.SHIPPED, (scenery.W, scenery.H)) for name in scenery.BACKGROUNDS}
SHIPPED_SMALLER["whiteb.png"] = ((9, 16), (1080, 1920))


def main():
    out_dir = sys.argv[1]
    only = set(sys.argv[2:])
    wanted = asset_names.names("image")
    r = recipes()
    pieces = logo_recipes()
    known = set(r) | set(pieces)
    missing = [n for n in wanted if n not in known]
    extra = sorted(known - set(wanted))
    if missing or extra:
        sys.exit(f"pictures without a recipe: {missing}; recipes not on the list: {extra}")
    for name in wanted:
        if only and name not in only:
            continue
        svg = pieces[name] if name in pieces else r[name]()
        # Large flat backgrounds stay full colour only if the palette form would band.
        if name in SHIPPED_SMALLER:
            pixels, layout = SHIPPED_SMALLER[name]
            render.svg_to_png(svg, os.path.join(out_dir, name), *pixels, design_size=layout)
        else:
            render.svg_to_png(svg, os.path.join(out_dir, name))


if __name__ == "__main__":
    main()
