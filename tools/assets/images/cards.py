"""Board pictures: the cards (192 px for 173 units) and background cells (216 px for 196)."""
from svg import doc, rect, circle, path, poly, text, group
from palette import COLOURS, MINT, LAVENDER, SLATE, ROSE, PEACH, INK, PAPER, EDGE, SHADOW
import icons

C = 192           # card picture side
T = 216           # background-tile picture side


def card_base(face, edge, lip, body=""):
    return doc(C, C, rect(8, 14, 176, 172, 32, lip) + rect(8, 6, 176, 172, 32, face, edge, 3) + body)


def empty_cell():
    return doc(C, C, rect(10, 10, 172, 172, 32, "#ffffff", "#dfe3ee", 3, opacity=0.55))


def number_card():
    return card_base(PAPER, EDGE, SHADOW)


def block_card():
    s = SLATE
    bricks = ""
    for row, y in enumerate((50, 92, 134)):
        bricks += path(f"M24,{y} L168,{y}", stroke=s["dark"], sw=4, opacity=0.55)
        off = 0 if row % 2 == 0 else 36
        for x in range(60 + off, 168, 72):
            bricks += path(f"M{x},{y - 42 + 4} L{x},{y - 4}", stroke=s["dark"], sw=4, opacity=0.55)
    for x in (60, 132):
        bricks += path(f"M{x},{138} L{x},{168}", stroke=s["dark"], sw=4, opacity=0.55)
    return card_base(s["main"], s["dark"], s["dark"], bricks)


def corner_motifs(c, r=12, which="dark"):
    # top left and bottom right, clear of the number (drawn a little below the centre)
    return (icons.colour_motif(c, 36, 34, r, which) + icons.colour_motif(c, 158, 158, r, which))


def colour_card(c):
    col = COLOURS[c]
    band = rect(8, 6, 176, 172, 32, "none", col["main"], 8)
    return card_base(col["light"], col["main"], col["dark"], band + corner_motifs(c))


def function_card(label):
    m = MINT
    sym = text(96, 88, label, 78, fill=INK)
    ring = rect(20, 18, 152, 148, 24, "none", m["main"], 4, extra='stroke-dasharray="10 9"')
    return card_base(m["light"], m["main"], m["dark"], ring + sym)


def power_label(power):
    return "x" + {2: "\u00b2", 3: "\u00b3"}[power]


def deletion_card():
    r = ROSE
    return card_base(r["light"], r["main"], r["dark"], icons.trash(96, 94, 96, r["dark"]))


def tinter_card(c):
    col = COLOURS[c]
    body = (rect(8, 140, 176, 38, 0, col["main"], extra='clip-path="url(#cardclip)"') +
            icons.drop(96, 78, 104, col["main"], col["dark"], 4) +
            icons.colour_motif(c, 96, 92, 16, "light") +
            icons.colour_motif(c, 36, 34, 11, "dark"))
    defs = '<clipPath id="cardclip"><rect x="8" y="6" width="176" height="172" rx="32"/></clipPath>'
    base = rect(8, 14, 176, 172, 32, SHADOW) + rect(8, 6, 176, 172, 32, PAPER, EDGE, 3)
    return doc(C, C, base + body + rect(8, 6, 176, 172, 32, "none", col["main"], 3), defs)


def selector_card():
    l = LAVENDER
    mini = (rect(46, 40, 62, 78, 12, "#ffffff", l["main"], 3, extra='transform="rotate(-12 77 79)"') +
            rect(84, 40, 62, 78, 12, "#ffffff", l["main"], 3, extra='transform="rotate(12 115 79)"'))
    return card_base(l["light"], l["main"], l["dark"], mini + text(96, 92, "?", 84, fill=l["dark"]))


def countdown_badge(n):
    p = PEACH
    frame = rect(14, 12, 164, 160, 27, "none", p["main"], 4, extra='stroke-dasharray="12 10"')
    badge = circle(156, 36, 28, "#ffffff") + circle(156, 36, 24, p["main"])
    return doc(C, C, frame + badge + text(156, 35, str(n), 36, fill="#ffffff"))


def lock_overlay():
    # top centre: the number sits below the centre, the corners carry colour and countdown
    return doc(C, C, circle(96, 34, 24, "#ffffff", SLATE["main"], 3) +
               icons.padlock(96, 34, 32, SLATE["dark"], SLATE["dark"]))


def bar():
    return doc(72, 12, rect(0, 0, 72, 12, 6, INK))


# Background cells: drawn above the cards, so only their rims are painted.
def clear_tile():
    return doc(8, 8, "")


def colour_area(c):
    col = COLOURS[c]
    rim = (rect(5, 5, T - 10, T - 10, 36, "none", col["main"], 9) +
           rect(5, 5, T - 10, T - 10, 36, "none", "#ffffff", 2, opacity=0.8))
    marks = ""
    for x, y in ((22, 22), (T - 22, 22), (22, T - 22), (T - 22, T - 22)):
        marks += icons.colour_motif(c, x, y, 14, "main", "#ffffff", 3)
    mids = ""
    for x, y in ((T / 2, 9), (T / 2, T - 9), (9, T / 2), (T - 9, T / 2)):
        mids += icons.colour_motif(c, x, y, 7, "dark")
    return doc(T, T, rim + marks + mids)


def channel(vertical):
    col = INK
    rails = (path("M12,40 L12,176 M204,40 L204,176", stroke=col, sw=5, opacity=0.35) if vertical
             else path("M40,12 L176,12 M40,204 L176,204", stroke=col, sw=5, opacity=0.35))
    if vertical:
        heads = icons.chevron(T / 2, 12, 60, col, "up", 0.14) + icons.chevron(T / 2, T - 12, 60, col,
                                                                               "down", 0.14)
    else:
        heads = icons.chevron(12, T / 2, 60, col, "left", 0.14) + icons.chevron(T - 12, T / 2, 60, col,
                                                                                "right", 0.14)
    glow = group(heads.replace(f'stroke="{col}"', 'stroke="#ffffff"').replace('stroke-width="8.4',
                                                                                'stroke-width="15'))
    return doc(T, T, rails + glow + group(heads, opacity=0.8))


def gear_tile():
    g = icons.gear(T / 2, T / 2, 107, 99, 18, PEACH["main"], hole_r=95)
    return doc(T, T, group(g, opacity=0.85) + circle(T / 2, T / 2, 95, "none", "#ffffff", 2))
