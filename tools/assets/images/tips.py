"""Tip pictures: small scenes built from the board's own card pictures."""
from svg import doc, rect, text, path, circle, group
from palette import INK, PEACH, GOLD, SKY
import cards
import icons
import ui

W, H = 720, 380


def _embed(svg, x, y, size):
    inner = svg.replace('<svg xmlns="http://www.w3.org/2000/svg"', '<svg', 1)
    head, rest = inner.split(">", 1)
    head = head.replace(' width="', ' data-w="', 1).replace(' height="', ' data-h="', 1)
    return f'{head} x="{x}" y="{y}" width="{size}" height="{size}">{rest}'


def _card(svg, cx, cy, size=150, label=None, label_size=64):
    out = _embed(svg, cx - size / 2, cy - size / 2, size)
    if label is not None:
        out += text(cx, cy - size * 0.04, label, label_size, "en", INK, 400)
    return out


def _num(cx, cy, n, size=150):
    return _card(cards.number_card(), cx, cy, size, str(n))


def _arrow(x0, x1, y, col=PEACH["main"]):
    return (path(f"M{x0},{y} L{x1},{y}", stroke=col, sw=12) +
            path(f"M{x1-22},{y-22} L{x1},{y} L{x1-22},{y+22}", stroke=col, sw=12))


def _row(*items):
    return "".join(items)


def picture(k):
    y = H / 2
    if k == 1:
        body = _row(_num(130, y, 2), _num(300, y, 3), _arrow(400, 500, y), _num(610, y, 5),
                    _card(ui.goal_tile(), 610, 70, 110, "5", 50).replace(INK, "#969696"))
    elif k == 2:
        body = _row(_num(160, y, 4), _arrow(260, 360, y), _card(cards.block_card(), 470, y),
                    icons.cross(600, y, 120, "#e0607d"))
    elif k == 3:
        body = _row(_num(190, y, 6), _card(cards.number_card(), 360, y, 150, "2"),
                    _embed(cards.lock_overlay(), 285, y - 75, 150), _arrow(460, 560, y, "#c6cbd8"),
                    icons.cross(510, y, 90, "#e0607d"))
    elif k == 4:
        body = _row(_num(150, y, 3), _arrow(250, 350, y), _card(cards.function_card(cards.power_label(2)), 450, y),
                    text(620, y, "= 9", 70, "en", INK))
    elif k == 5:
        body = _row(_num(180, y, 7), _arrow(280, 380, y), _card(cards.deletion_card(), 490, y))
    elif k == 6:
        body = _row(_card(cards.colour_card(1), 140, y, 150, "3"), _card(cards.colour_card(1), 310, y, 150, "4"),
                    _arrow(410, 490, y), _num(600, y, 7))
    elif k == 7:
        body = _row(_num(150, y, 5), _arrow(250, 350, y), _card(cards.tinter_card(2), 450, y),
                    _card(cards.colour_card(2), 620, y, 130, "5", 56))
    elif k == 8:
        body = _row(_card(cards.colour_card(3), 200, y, 150, "2"), _arrow(300, 400, y),
                    _card(cards.colour_card(3), 520, y, 150, "2"), _embed(cards.colour_area(3), 520 - 85, y - 85, 170))
    elif k == 9:
        body = ""
        for i, n in enumerate((3, 2, 1)):
            x = 130 + i * 200
            body += _card(cards.number_card(), x, y, 150, "8") + _embed(cards.countdown_badge(n), x - 75, y - 75, 150)
            if i < 2:
                body += _arrow(x + 80, x + 120, y, "#c6cbd8")
    elif k == 10:
        body = (rect(380, 40, 300, 300, 30, "#ffffff", "#e2e5ee", 4, opacity=0.6) +
                _embed(cards.empty_cell(), 455, y - 75, 150) + _num(160, y, 4) + _arrow(250, 440, y))
    elif k == 11:
        body = _row(_card(cards.number_card(), 250, y, 150, "6"), _embed(cards.channel(True), 165, y - 85, 170),
                    _card(cards.number_card(), 500, y, 150, "6"), _embed(cards.channel(False), 415, y - 85, 170))
    elif k == 12:
        body = _row(_card(cards.number_card(), 220, y, 150, "6"), _embed(cards.channel(True), 135, y - 85, 170),
                    _embed(cards.gear_tile(), 135, y - 85, 170), _arrow(330, 400, y),
                    _card(cards.number_card(), 510, y, 150, "6"), _embed(cards.channel(False), 425, y - 85, 170),
                    _embed(cards.gear_tile(), 425, y - 85, 170))
    elif k == 13:
        body = _row(_embed(ui.operator_icon("add"), 170, y - 65, 130), _embed(ui.operator_icon("mul"), 420, y - 65, 130),
                    path(f"M250,{y-80} C300,{y-150} 420,{y-150} 470,{y-80}", stroke=PEACH["main"], sw=10),
                    path(f"M470,{y+80} C420,{y+150} 300,{y+150} 250,{y+80}", stroke=PEACH["main"], sw=10),
                    path(f"M450,{y-105} L472,{y-80} L440,{y-72}", stroke=PEACH["main"], sw=10),
                    path(f"M270,{y+105} L248,{y+80} L280,{y+72}", stroke=PEACH["main"], sw=10))
    elif k == 14:
        body = _row(_num(170, y, 5), _embed(cards.empty_cell(), 470, y - 75, 150),
                    path(f"M250,{y-40} C320,{y-130} 400,{y-130} 460,{y-70}", stroke=PEACH["main"], sw=10,
                         extra='stroke-dasharray="20 16"'),
                    path(f"M430,{y-80} L462,{y-68} L458,{y-102}", stroke=PEACH["main"], sw=10))
    elif k == 15:
        body = _card(cards.selector_card(), 200, y)
        for i, n in enumerate((1, 2, 3)):
            body += _card(cards.number_card(), 420 + i * 100, y - 60, 90, str(n), 40)
        for i, f in enumerate((cards.function_card("+1"), cards.deletion_card(), cards.function_card(cards.power_label(3)))):
            body += _card(f, 420 + i * 100, y + 60, 90)
    elif k == 16:
        body = "".join(icons.star(150 + i * 110, y - 10, 100, GOLD["main"], GOLD["dark"]) for i in range(3))
        body += _arrow(440, 510, y) + icons.coin(600, y - 20, 110) + text(600, y + 80, "+10", 54, "en", INK)
    else:
        body = (_embed(ui.hud_button("hint"), 140, y - 110, 220) + icons.book(480, y, 240, SKY["dark"]) +
                text(480, y - 10, "?", 70, "en", SKY["dark"]))
    return doc(W, H, body)
