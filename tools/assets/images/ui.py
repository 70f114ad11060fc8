"""Buttons, plates, panels and badges of the interface."""
from svg import doc, rect, circle, path, poly, text, group, star_points, radial, linear
from palette import (INK, PAPER, EDGE, SHADOW, COLOURS, MINT, LAVENDER, SLATE, ROSE, PEACH, SKY,
                     GOLD, CREAM)
import icons


def round_plate(cx, cy, r, face=PAPER, rim=EDGE, lip=SHADOW):
    return circle(cx, cy + r * 0.09, r, lip) + circle(cx, cy, r, face, rim, 3)


def round_button(size, icon_body, face=PAPER, rim=EDGE, lip=SHADOW):
    c = size / 2
    return doc(size, size, round_plate(c, c - size * 0.03, c * 0.88, face, rim, lip) + icon_body)


def pill(x, y, w, h, face, lip, rim=None):
    r = h / 2
    return rect(x, y + h * 0.08, w, h, r, lip) + rect(x, y, w, h, r, face, rim or lip, 3)


def pill_button(w, h, face, lip, body=""):
    return doc(w, h, pill(4, 4, w - 8, h - 8 - h * 0.08, face, lip) + body)


def panel(w, h, band=PEACH, body="", band_h=0):
    out = rect(10, 22, w - 20, h - 30, 56, SHADOW) + rect(10, 10, w - 20, h - 30, 56, PAPER, EDGE, 4)
    if band_h:
        clip = f'<clipPath id="pc"><rect x="10" y="10" width="{w-20}" height="{h-30}" rx="56"/></clipPath>'
        out = (rect(10, 22, w - 20, h - 30, 56, SHADOW) + rect(10, 10, w - 20, h - 30, 56, PAPER) +
               group(rect(0, 0, w, band_h, 0, band["light"]), "") .replace("<g ", '<g clip-path="url(#pc)" ') +
               rect(10, 10, w - 20, h - 30, 56, "none", EDGE, 4))
        return doc(w, h, out + body, clip)
    return doc(w, h, out + body)


def confetti(w, h, seed, count=14, area=None):
    """Small pastel dots and pluses at fixed pseudo-random places."""
    x0, y0, x1, y1 = area or (0, 0, w, h)
    out, s = "", seed
    cols = [COLOURS[1]["main"], COLOURS[2]["main"], COLOURS[3]["main"], MINT["main"], LAVENDER["main"]]
    for i in range(count):
        s = (s * 1103515245 + 12345) % (1 << 31)
        x = x0 + (s % 1000) / 1000 * (x1 - x0)
        s = (s * 1103515245 + 12345) % (1 << 31)
        y = y0 + (s % 1000) / 1000 * (y1 - y0)
        col = cols[i % len(cols)]
        if i % 3 == 0:
            out += path(f"M{x-7},{y} L{x+7},{y} M{x},{y-7} L{x},{y+7}", stroke=col, sw=4)
        else:
            out += circle(x, y, 4 + (i % 4), col, opacity=0.8)
    return out


# Level select and goal
def level_tile(locked):
    face, rim, lip = (SLATE["light"], SLATE["main"], SLATE["main"]) if locked else (PAPER, SKY["main"], SKY["dark"])
    body = rect(10, 16, 180, 174, 40, lip) + rect(10, 8, 180, 174, 40, face, rim, 4)
    if locked:
        body += icons.padlock(160, 158, 34, SLATE["dark"], SLATE["dark"], SLATE["light"])
    return doc(200, 200, body)


def level_stars(n):
    out = ""
    for i, x in enumerate((62, 100, 138)):
        y = 44 if i == 1 else 50
        if i < n:
            out += icons.star(x, y, 38, GOLD["main"], GOLD["dark"])
        else:
            out += icons.star(x, y, 38, "#eceef4", "#d6dae4")
    return doc(200, 200, out)


def goal_tile():
    body = (rect(8, 14, 164, 160, 36, PEACH["dark"]) + rect(8, 6, 164, 160, 36, PAPER, PEACH["main"], 5) +
            path("M78,26 L78,46 M78,27 L98,32 L78,38", stroke=PEACH["main"], sw=4))
    return doc(180, 180, body)


def operator_icon(op):
    """Drawn at the card size beside the board, so rendered at 180 px."""
    col = {"add": MINT, "sub": SKY, "mul": PEACH, "div": LAVENDER}[op]
    x, y, u = 65, 62, 22
    v = u * 0.8
    sym = {"add": f"M{x-u},{y} L{x+u},{y} M{x},{y-u} L{x},{y+u}",
           "sub": f"M{x-u},{y} L{x+u},{y}",
           "mul": f"M{x-v},{y-v} L{x+v},{y+v} M{x+v},{y-v} L{x-v},{y+v}",
           "div": f"M{x-u},{y} L{x+u},{y}"}[op]
    body = round_plate(x, y, 56, col["light"], col["main"], col["dark"]) + path(sym, stroke=INK, sw=9)
    if op == "div":
        body += circle(x, y - 17, 5.5, INK) + circle(x, y + 17, 5.5, INK)
    return doc(130, 130, body, scale=180 / 130)


def hint_arrow(direction):
    return doc(150, 150, icons.arrow(75, 75, 130, PEACH["main"], direction, "#ffffff", 8))


def guide_frame(w, h, r):
    return doc(w, h, rect(7, 7, w - 14, h - 14, r, "none", "#ffffff", 14, opacity=0.9) +
               rect(7, 7, w - 14, h - 14, r, "none", GOLD["main"], 8, extra='stroke-dasharray="22 12"'))


def plate(kind):
    w, h = 300, 110
    col = {"level": SKY, "iq": MINT, "best": GOLD}[kind]
    body = pill(6, 8, w - 12, h - 24, PAPER, col["main"], col["main"])
    body += circle(56, 51, 34, col["light"])
    if kind == "level":
        for i in range(3):
            for j in range(3):
                body += rect(36 + i * 14, 31 + j * 14, 11, 11, 3, col["dark"])
    elif kind == "iq":
        body += text(56, 49, "IQ", 32, fill=col["dark"])
    else:
        body += poly([(34, 64), (34, 38), (45, 50), (56, 32), (67, 50), (78, 38), (78, 64)], col["dark"],
                     col["dark"], 5)
    return doc(w, h, body)


def hud_button(kind):
    s = 150
    c = s / 2 - 4
    body = {"home": icons.home(s / 2, c, 70), "undo": icons.undo(s / 2, c, 74),
            "regame": icons.restart(s / 2, c, 86), "hint": icons.bulb(s / 2, c, 72, GOLD["dark"])}[kind]
    face = GOLD["light"] if kind == "hint" else PAPER
    rim = GOLD["main"] if kind == "hint" else EDGE
    return round_button(s, body, face, rim, GOLD["main"] if kind == "hint" else SHADOW)


def ring(n):
    col = {1: COLOURS[1]["main"], 2: COLOURS[2]["main"], 3: COLOURS[3]["main"]}[n]
    return doc(640, 640, circle(320, 320, 300, "none", col, 16, opacity=0.75) +
               circle(320, 320, 300, "none", "#ffffff", 4, opacity=0.7))


def burst_star():
    return doc(64, 64, icons.star(32, 33, 58, "#ffffff"))


def flash():
    return doc(400, 400, circle(200, 200, 200, "url(#g)"),
               radial("g", [(0, "#ffffff", 1), (0.55, "#ffffff", 0.7), (1, "#ffffff", 0)]))


def clear(w, h):
    return doc(w, h, "")


def page_arrow(direction):
    return round_button(120, icons.chevron(60, 56, 100, INK, direction, 0.13))


def big_star(earned):
    if earned:
        return doc(150, 150, poly(star_points(75, 82, 66, 33), GOLD["dark"], GOLD["dark"], 12) +
                   poly(star_points(75, 75, 66, 33), GOLD["main"], GOLD["main"], 12) +
                   poly(star_points(66, 66, 22, 11), "#fff3c4", "#fff3c4", 4))
    return doc(150, 150, poly(star_points(75, 82, 66, 33), "#d6dae4", "#d6dae4", 12) +
               poly(star_points(75, 75, 66, 33), "#eef0f5", "#eef0f5", 12))


# Menu bar
def title_plate():
    return pill_button(600, 160, PAPER, SHADOW)


def title_label(words, lang, stars=0, accent=None):
    body = text(300, 52, words, 64 if lang == "en" else 62, lang, INK, 700, spacing=4 if lang == "en" else 6)
    for i in range(stars):
        x = 300 + (i - (stars - 1) / 2) * 30
        body += icons.star(x, 100, 24, accent or GOLD["main"])
    return doc(600, 120, body)


def menu_round():
    return doc(150, 150, circle(75, 75, 72, "#ffffff"))


def menu_centre():
    return doc(200, 200, round_plate(100, 96, 88, PAPER, PEACH["main"], PEACH["dark"]))


def menu_door(left):
    w, h = 1080, 220
    x = 0 if left else 520
    bar = rect(x - 40 if left else x, 30, 600, 170, 60, SHADOW) + rect(x - 40 if left else x, 20, 600, 170,
                                                                       60, CREAM, EDGE, 4)
    return doc(w, h, bar)


def menu_icon(kind):
    s = 150
    c = s / 2 - 4
    body = {"tips": icons.book(s / 2, c, 84) + icons.star(s / 2 + 28, c - 26, 30, GOLD["main"]),
            "sound_on": icons.speaker(s / 2, c, 80), "sound_off": icons.speaker(s / 2, c, 80, GREYISH, False),
            "close": icons.cross(s / 2, c, 86), "decor": icons.palette_icon(s / 2, c, 88),
            "store": icons.bag(s / 2, c, 84)}[kind]
    return round_button(s, body)


GREYISH = "#8a90a0"


# Hint panel
def hint_panel(lang, words):
    w, h = 820, 1000
    body = icons.bulb(w / 2 - 110 if lang == "en" else w / 2 - 100, 95, 60, GOLD["dark"])
    body += text(w / 2 + 30, 92, words["title"], 60, lang, INK, 700, spacing=3)
    for i, (offer, price) in enumerate(zip(words["offers"], (50, 100, 150))):
        y = 250 + 200 * i
        body += pill(70, y - 62, w - 140, 124, [MINT, SKY, LAVENDER][i]["light"], [MINT, SKY, LAVENDER][i]["main"])
        body += text(110, y - 4, offer, 48, lang, INK, 700, anchor="start")
        body += icons.coin(w - 210, y - 6, 52) + text(w - 170, y - 4, str(price), 46, "en", INK, 700, "start")
    return panel(w, h, GOLD, body, 170)


def hint_marker():
    return doc(700, 160, rect(6, 6, 688, 148, 74, GOLD["light"], GOLD["main"], 6, opacity=0.9) +
               icons.check(90, 80, 90, GOLD["dark"]))


def video_hint_button():
    body = icons.play_button(80, 60, 70, "#ffffff", COLOURS[1]["main"]) + icons.bulb(170, 56, 60, GOLD["dark"])
    return pill_button(240, 130, PAPER, SHADOW, body)


def close_button():
    return round_button(120, icons.cross(60, 56, 100, INK, 0.11))


def white_sheet():
    return doc(1080, 1920, rect(0, 0, 1080, 1920, 0, "#ffffff", opacity=0.72))


def coin_picture(size):
    return doc(size, size + size // 10, icons.coin(size / 2, size / 2, size * 0.94))


def reward_badge(label, kind):
    col = GOLD if kind == "coin" else MINT
    body = round_plate(110, 106, 92, col["light"], col["main"], col["dark"])
    if kind == "coin":
        body += icons.coin(110, 70, 58) + text(110, 140, label, 54, "en", INK)
    else:
        body += text(110, 72, "IQ", 50, "en", col["dark"]) + text(110, 135, label, 58, "en", INK)
    return doc(220, 230, body)


# Win and offers
def win_panel():
    w, h = 860, 1000
    body = rect(130, 110, w - 260, 200, 100, GOLD["light"], opacity=0.8)
    body += confetti(w, h, 7, 18, (60, 40, w - 60, 330))
    return panel(w, h, PEACH, body, 0)


def coin_button():
    body = icons.coin(56, 56, 62) + icons.coin(w_(520) - 56, 56, 62)
    return pill_button(520, 124, GOLD["light"], GOLD["dark"], body)


def w_(x):
    return x


def offer_panel():
    w, h = 860, 640
    return panel(w, h, PEACH, confetti(w, h, 3, 10, (50, 40, w - 50, 120)), 0)


def video_button(w=460, h=140, col=COLOURS[1]):
    body = icons.play_button(70, h / 2 - 8, 64, "#ffffff", col["dark"])
    return pill_button(w, h, col["light"], col["main"], body)


# Time-mode results
def result_panel():
    w, h = 900, 1100
    body = rect(110, 70, w - 220, 130, 65, GOLD["light"])
    for y in (325, 458):
        body += rect(90, y - 55, w - 180, 110, 55, CREAM)
    body += rect(90, 698 - 110, w - 180, 220, 60, CREAM)
    body += confetti(w, h, 11, 12, (40, 30, w - 40, 230))
    return panel(w, h, GOLD, body, 0)


RANK_COLOURS = {"b": SKY, "a": MINT, "s": GOLD, "ss": PEACH, "sss": ROSE, "x": LAVENDER}


def rank_badge(rank):
    col = RANK_COLOURS[rank]
    body = ""
    for i in range(12):
        body += path(f"M110,112 L{110 + 104 * __import__('math').cos(i * 0.5236):.1f},"
                     f"{112 + 104 * __import__('math').sin(i * 0.5236):.1f}", stroke=col["main"], sw=10,
                     opacity=0.5)
    body += round_plate(110, 106, 84, PAPER, col["main"], col["dark"])
    body += circle(110, 106, 70, col["light"])
    size = {1: 96, 2: 80, 3: 62}[len(rank)]
    body += text(110, 104, rank.upper(), size, "en", col["dark"], 700, spacing=-2)
    return doc(220, 230, body)


def share_button():
    body = icons.share(80, 58, 60) + icons.camera(170, 58, 66)
    return pill_button(260, 130, PAPER, SHADOW, body)


# Tips book
def tips_cover():
    w, h = 920, 1400
    body = rect(60, 60, w - 120, 400, 60, SKY["light"])
    body += icons.book(w / 2, 250, 300, SKY["dark"])
    body += icons.star(w / 2 + 110, 150, 90, GOLD["main"])
    body += confetti(w, h, 5, 16, (80, 80, w - 80, 440))
    return panel(w, h, SKY, body, 0)


def tips_page():
    """Centred on the screen: the well behind the tip picture (drawn 40 units below the screen
    centre) and ruled lines behind the tip text below it."""
    w, h = 920, 1400
    body = rect(80, 520, w - 160, 440, 50, CREAM)
    body += rect(200, 70, w - 400, 90, 45, SKY["light"])
    for y in range(1010, 1270, 64):
        body += path(f"M120,{y} L{w-120},{y}", stroke=EDGE, sw=3)
    return panel(w, h, SKY, body, 0)


def cover_plate():
    return doc(150, 150, round_plate(75, 71, 66))


def share_icon():
    return doc(130, 130, icons.share(65, 62, 70))


def rate_icon():
    return doc(130, 130, icons.heart(65, 62, 80, COLOURS[1]["main"]) +
               icons.star(65, 58, 28, "#ffffff"))


def language_icon(name, lang):
    body = circle(65, 42, 22, "none", INK, 5) + path("M43,42 L87,42 M65,20 C52,32 52,52 65,64 "
                                                     "M65,20 C78,32 78,52 65,64", stroke=INK, sw=4)
    size = 26 if lang == "en" else 24
    body += text(65, 96, name, size, lang, INK, 700)
    return doc(130, 130, body)


def other_game_button():
    body = (rect(14, 22, 212, 204, 48, LAVENDER["dark"]) + rect(14, 14, 212, 204, 48, LAVENDER["main"]))
    for i, (x, y) in enumerate(((70, 70), (120, 70), (170, 70), (70, 120), (120, 120), (170, 120),
                                (70, 170), (120, 170), (170, 170))):
        c = [PAPER, COLOURS[1]["light"], PAPER, COLOURS[3]["light"], PAPER, COLOURS[2]["light"],
             PAPER, MINT["light"], PAPER][i]
        body += rect(x - 20, y - 20, 40, 40, 10, c)
    return doc(240, 240, body)


def tip_nav(direction):
    return round_button(120, icons.chevron(60, 56, 100, INK, direction, 0.13), SKY["light"], SKY["main"],
                        SKY["dark"])


# Store and daily bonus
def store_panel():
    w, h = 820, 760
    body = rect(60, 60, w - 120, 180, 60, GOLD["light"])
    for i, x in enumerate((300, 410, 520)):
        body += icons.coin(x, 150 - (i % 2) * 20, 110)
    return panel(w, h, GOLD, body, 0)


def store_video_button():
    body = (icons.play_button(80, 62, 70, "#ffffff", COLOURS[1]["dark"]) +
            text(225, 58, "+100", 52, "en", INK) + icons.coin(330, 62, 50))
    return pill_button(380, 140, COLOURS[1]["light"], COLOURS[1]["main"], body)


def daily_panel():
    w, h = 980, 1100
    body = rect(70, 60, w - 140, 150, 75, PEACH["light"]) + confetti(w, h, 13, 14, (60, 40, w - 60, 230))
    return panel(w, h, PEACH, body, 0)


def daily_tile(day, coins):
    """Amount in the top band, coins in the middle, the day as dots at the bottom left (the
    collected stamp lands on the bottom right)."""
    w, h = 170, 230
    col = [MINT, SKY, LAVENDER, PEACH, GOLD][day - 1]
    body = rect(6, 14, w - 12, h - 20, 30, col["main"]) + rect(6, 6, w - 12, h - 20, 30, PAPER, col["main"], 4)
    body += rect(6, 6, w - 12, 58, 0, col["light"], extra='clip-path="url(#tc)"')
    body += text(w / 2, 35, str(coins), 38, "en", INK)
    stack = min(day, 5)
    for i in range(stack):
        body += icons.coin(w / 2 + ((i % 2) * 2 - 1) * (8 if stack > 1 else 0), 140 - i * 12, 66)
    for i in range(5):
        body += circle(30 + i * 15, 190, 5, col["dark"] if i < day else col["light"])
    clip = f'<clipPath id="tc"><rect x="6" y="6" width="{w-12}" height="{h-20}" rx="30"/></clipPath>'
    return doc(w, h, body, clip)


def daily_stamp():
    return doc(120, 120, circle(60, 60, 52, MINT["light"], MINT["dark"], 6) +
               circle(60, 60, 42, "none", MINT["dark"], 2) + icons.check(60, 60, 76, MINT["dark"], 0.13))


# Decorations shop
def shop_frame():
    w, h = 980, 1560
    body = rect(60, 50, w - 120, 110, 55, LAVENDER["light"]) + rect(50, 190, w - 100, h - 280, 40, CREAM)
    return panel(w, h, LAVENDER, body, 0)


def owned_mark(in_use):
    if in_use:
        return doc(64, 64, circle(32, 32, 28, MINT["main"], MINT["dark"], 3) + icons.check(32, 32, 46, "#ffffff"))
    return doc(64, 64, circle(32, 32, 27, PAPER, MINT["main"], 5) + icons.check(32, 32, 42, MINT["main"], 0.12))
