"""Backgrounds (2160 x 3840 and their shop pictures) and the card faces sold in the shop."""
import math
from svg import doc, rect, circle, path, poly, group, star_points
from palette import COLOURS, MINT, LAVENDER, SLATE, ROSE, PEACH, SKY, GOLD, CREAM
import icons

W, H = 2160, 3840
# The backgrounds' files hold the pixels they are drawn with on a 1080 x 1920 screen (scale
# 0.5); the game still lays them out as W x H.
SHIPPED = (1080, 1920)
BACKGROUNDS = {"backc.png"} | {f"backc{n}.png" for n in range(8)}

# base, blob, motif colour and motif kind of each background; -1 is the menu background.
THEMES = {
    -1: ("#fff6ea", "#ffeedd", "#ffd9c2", "ops"),
    0: ("#f3f7ff", "#e6efff", "#cfe0fb", "dots"),
    1: ("#eefaf4", "#dcf4e8", "#bfe9d5", "plus"),
    2: ("#fff3f6", "#ffe3ea", "#ffc9d6", "hearts"),
    3: ("#f6f2ff", "#ebe3ff", "#d8cbfb", "stars"),
    4: ("#fffae8", "#fff1c7", "#ffe39a", "suns"),
    5: ("#eef8fd", "#dcf0fb", "#bfe3f7", "waves"),
    6: ("#fff4ec", "#ffe6d6", "#ffd0b3", "grid"),
    7: ("#f1f3f8", "#e3e7f0", "#cdd3e1", "cards"),
}


def _lcg(seed):
    s = seed
    while True:
        s = (s * 1103515245 + 12345) % (1 << 31)
        yield s


def _motif(kind, x, y, s, col):
    if kind == "dots":
        return circle(x, y, s * 0.35, col)
    if kind == "plus":
        return path(f"M{x-s*0.4},{y} L{x+s*0.4},{y} M{x},{y-s*0.4} L{x},{y+s*0.4}", stroke=col, sw=s * 0.22)
    if kind == "hearts":
        return icons.heart(x, y, s, col)
    if kind == "stars":
        return poly(star_points(x, y, s * 0.5, s * 0.25), col, col, s * 0.12)
    if kind == "suns":
        return circle(x, y, s * 0.3, col) + circle(x, y, s * 0.5, "none", col, s * 0.08)
    if kind == "waves":
        return path(f"M{x-s},{y} q{s*0.5},{-s*0.4} {s},0 t{s},0", stroke=col, sw=s * 0.16)
    if kind == "grid":
        return rect(x - s * 0.4, y - s * 0.4, s * 0.8, s * 0.8, s * 0.2, "none", col, s * 0.12)
    if kind == "cards":
        return rect(x - s * 0.35, y - s * 0.45, s * 0.7, s * 0.9, s * 0.15, col)
    # ops0..ops3: the four operators in turn
    k = int(kind[3])
    u = s * 0.38
    d = [f"M{x-u},{y} L{x+u},{y} M{x},{y-u} L{x},{y+u}", f"M{x-u},{y} L{x+u},{y}",
         f"M{x-u*0.8},{y-u*0.8} L{x+u*0.8},{y+u*0.8} M{x+u*0.8},{y-u*0.8} L{x-u*0.8},{y+u*0.8}",
         f"M{x-u},{y} L{x+u},{y}"][k]
    out = path(d, stroke=col, sw=s * 0.16)
    if k == 3:
        out += circle(x, y - u * 0.8, s * 0.09, col) + circle(x, y + u * 0.8, s * 0.09, col)
    return out


def _mix(a, b, t):
    """Colour a moved by t toward colour b (both #rrggbb)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def background(n):
    base, blob, mcol, kind = THEMES[n]
    mcol = _mix(mcol, base, 0.35)       # quiet enough that cards and texts stay in front
    rnd = _lcg(1000 + n * 77)
    body = rect(0, 0, W, H, 0, base)
    for i in range(5):
        x = next(rnd) % W
        y = (i * H) // 5 + next(rnd) % (H // 5)
        r = 420 + next(rnd) % 380
        body += circle(x, y, r, blob, opacity=0.7)
    step = 320
    for row in range(H // step + 1):
        for col in range(W // step + 1):
            x = col * step + (step / 2 if row % 2 else 0) + 40
            y = row * step + 60
            size = 70 + (next(rnd) % 40)
            body += _motif(kind if kind != "ops" else "ops%d" % ((row + col) % 4), x, y, size, mcol)
    return doc(W, H, body)


def shop_picture(n):
    """The background shrunk into a rounded shop tile."""
    w, h = 252, 448
    clip = f'<clipPath id="sc"><rect x="6" y="6" width="{w-12}" height="{h-12}" rx="30"/></clipPath>'
    inner = background(n).replace('<svg xmlns="http://www.w3.org/2000/svg"', '<svg', 1)
    inner = inner.replace(f'width="{W}" height="{H}"', f'x="6" y="6" width="{w-12}" height="{h-12}"', 1)
    body = (rect(6, 14, w - 12, h - 12, 30, "#d3d8e6") + f'<g clip-path="url(#sc)">{inner}</g>' +
            rect(6, 6, w - 12, h - 12, 30, "none", "#e2e5ee", 4))
    return doc(w, h, body, clip)


# Card faces: patterns kept to the edges so the number, the colour shapes in the corners, the
# countdown badge and the padlock stay clear.
C = 192


def _edge_spots():
    """Places along the four edges, away from the corners."""
    return [(70, 20), (96, 18), (122, 20), (70, 166), (96, 168), (122, 166), (20, 80), (20, 112),
            (172, 80), (172, 112)]


def card_face(n):
    col = [None, COLOURS[1], SKY, MINT, LAVENDER, GOLD, PEACH, ROSE, COLOURS[2], MINT, COLOURS[3],
           LAVENDER, SKY, PEACH][n]
    if n == 0:
        return doc(C, C, rect(14, 12, 164, 160, 26, "none", "#e2e5ee", 3, opacity=0.6))
    c = col["main"]
    body = ""
    if n == 1:      # hearts
        body = "".join(icons.heart(x, y, 20, c) for x, y in [(96, 20), (96, 166), (20, 96), (172, 96)])
    elif n == 2:    # stars
        body = "".join(icons.star(x, y, 20, c) for x, y in [(72, 20), (120, 20), (72, 166), (120, 166)])
    elif n == 3:    # leaves
        for x, y, a in [(84, 20, -30), (108, 20, 30), (84, 166, 30), (108, 166, -30)]:
            body += group(path("M0,-9 C8,-4 8,4 0,9 C-8,4 -8,-4 0,-9 Z", c), f"translate({x},{y}) rotate({a})")
    elif n == 4:    # dotted rim
        body = rect(16, 14, 160, 156, 26, "none", c, 5, extra='stroke-dasharray="1 13"')
    elif n == 5:    # little suns
        body = "".join(circle(x, y, 7, c) + circle(x, y, 12, "none", c, 2) for x, y in _edge_spots()[1::3])
    elif n == 6:    # scallops along top and bottom
        for x in range(60, 140, 18):
            body += path(f"M{x},18 a9,9 0 0 0 18,0", stroke=c, sw=4)
            body += path(f"M{x},166 a9,9 0 0 1 18,0", stroke=c, sw=4)
    elif n == 7:    # flowers
        for x, y in [(96, 20), (96, 166)]:
            for k in range(5):
                a = math.radians(k * 72)
                body += circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 5, c)
            body += circle(x, y, 4, GOLD["main"])
    elif n == 8:    # waves along the bottom
        body = path("M52,164 q11,-10 22,0 t22,0 t22,0 t22,0", stroke=c, sw=5)
    elif n == 9:    # pluses
        body = "".join(path(f"M{x-6},{y} L{x+6},{y} M{x},{y-6} L{x},{y+6}", stroke=c, sw=4)
                       for x, y in _edge_spots())
    elif n == 10:   # ribbon at the top
        body = (poly([(76, 10), (96, 22), (116, 10), (116, 34), (96, 22), (76, 34)], c, c, 4) +
                circle(96, 22, 5, "#ffffff"))
    elif n == 11:   # double rim
        body = rect(18, 16, 156, 152, 24, "none", c, 3) + rect(24, 22, 144, 140, 20, "none", c, 2)
    elif n == 12:   # snowflakes
        for x, y in [(72, 20), (120, 20), (72, 166), (120, 166)]:
            body += path(f"M{x-8},{y} L{x+8},{y} M{x-4},{y-7} L{x+4},{y+7} M{x+4},{y-7} L{x-4},{y+7}",
                         stroke=c, sw=3)
    elif n == 13:   # music notes
        for x, y in [(80, 24), (116, 24), (96, 166)]:
            body += circle(x - 4, y + 6, 5, c) + path(f"M{x},{y+6} L{x},{y-10} L{x+8},{y-7}", stroke=c, sw=3)
    return doc(C, C, group(body, opacity=0.9))
