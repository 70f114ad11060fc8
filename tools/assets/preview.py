#!/usr/bin/python3
"""Composes the title screen and a board from the pictures at their places in the game's
1080 x 1920 layout, to judge the look as a whole (the game itself does not use this).

Usage: preview.py IMAGE_DIR OUT.png [PANELS_OUT.png]
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

INK = (62, 68, 84)
GREY = (150, 150, 150)
W, H = 1080, 1920
NUMBERS = "/usr/share/fonts/truetype/quicksand/Quicksand-Light.ttf"
TEXT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


class Screen:
    def __init__(self, src):
        self.src = src
        self.img = Image.new("RGBA", (W, H), "white")

    def put(self, name, x, y, size=None, scale=1.0, tint=None):
        """Draws a picture centred at (x, y) in game coordinates (y up)."""
        p = Image.open(os.path.join(self.src, name)).convert("RGBA")
        if size:
            p = p.resize(size, Image.LANCZOS)
        elif scale != 1.0:
            p = p.resize((round(p.width * scale), round(p.height * scale)), Image.LANCZOS)
        if tint:
            ink = Image.new("RGBA", p.size, tint + (255,))
            ink.putalpha(p.getchannel("A"))
            p = ink
        self.img.alpha_composite(p, (round(x - p.width / 2), round(H - y - p.height / 2)))

    def card_number(self, text, x, y, card=173):
        """A card's number: font 80 scaled 1.3, then 1.4 wide, at 3/7 of the card's height."""
        f = ImageFont.truetype(NUMBERS, 80)
        box = f.getbbox(text)
        t = Image.new("RGBA", (box[2] + 8, 110), (0, 0, 0, 0))
        ImageDraw.Draw(t).text((4, 55), text, font=f, fill=INK, anchor="lm")
        t = t.resize((round(t.width * 1.82), round(t.height * 1.3)), Image.LANCZOS)
        if t.width > card:   # wide numbers are shrunk to the card
            t = t.resize((card, round(t.height * card / t.width)), Image.LANCZOS)
        cy = y - card / 2 + card * 3 / 7
        self.img.alpha_composite(t, (round(x - t.width / 2), round(H - cy - t.height / 2)))

    def label(self, text, x, y, size, colour=INK, font=NUMBERS, index=0):
        f = ImageFont.truetype(font, size, index=index)
        ImageDraw.Draw(self.img).text((x, H - y), text, font=f, fill=colour, anchor="mm")


def title(src):
    s = Screen(src)
    s.put("backc.png", W / 2, H / 2, scale=0.5)
    for k in range(1, 17):
        s.put(f"p1{k}.png", W / 2, H - 200, tint=INK if k % 5 else (255, 143, 168))
    for y, label in ((1060, "classicb.png"), (860, "timeb.png")):
        s.put("menubuttonb.png", W / 2, y)
        s.put(label, W / 2, y)
    s.put("menulb.png", W / 2 - 490, 123)
    s.put("menurb.png", W / 2 + 490, 123)
    for i, icon in enumerate(("menul1b.png", "menul2b.png", "menul3b.png", "menul4b.png", "menul5b.png")):
        s.put(icon, 180 + 180 * i, 123)
    return s.img


def board(src):
    s = Screen(src)
    s.put("backc3.png", W / 2, H / 2, scale=0.5)
    c = 196
    xs = [98 + c * (i + 1) for i in range(3)]
    ys = [H * 8 / 24 + (c - 76) + j * c for j in range(3)]
    cells = {(0, 2): ("cardb2.png", "3"), (1, 2): ("cardb5.png", "4"), (2, 2): ("cardb3.png", None),
             (0, 1): ("cardb8.png", None), (1, 1): ("cardb2.png", "125"), (2, 1): ("cardb6.png", "5"),
             (0, 0): ("cardb1.png", None), (1, 0): ("cardb2.png", "-2"), (2, 0): ("cardb26.png", None)}
    for (i, j), (face, number) in cells.items():
        s.put(face, xs[i], ys[j], size=(173, 173))
        if number:
            s.put("0201.png", xs[i], ys[j], size=(173, 173))
            s.card_number(number, xs[i], ys[j])
    s.put("locksprite.png", xs[1], ys[1], size=(173, 173))
    s.put("countdown2.png", xs[1], ys[0], size=(173, 173))
    s.put("cardb15.png", xs[1], ys[2], size=(196, 196))
    s.put("bgfx1.png", xs[0], ys[0], size=(196, 196))
    s.put("bggear.png", xs[0], ys[0], size=(196, 196))
    s.put("cardb16.png", xs[2], ys[1], size=(196, 196))
    s.put("jia.png", W / 2, ys[2] + c)
    s.put("jian.png", W / 2, ys[0] - c)
    s.put("chen.png", xs[0] - c, ys[1])
    s.put("chu.png", xs[2] + c, ys[1])
    s.put("goalnum.png", W / 2, 1560, scale=1.5)
    s.label("24", W / 2, 1560 - 10, 120)
    s.put("levelnum.png", 150, 1720)
    s.label("12", 175, 1720, 60)
    s.put("iqnum.png", 930, 1720)
    s.label("108", 955, 1720, 60)
    s.label("Step : 3 / 5", W / 2, 0.18 * H, 60, font=TEXT)
    for x, name in ((140, "home.png"), (440, "undo.png"), (640, "regame.png"), (920, "hint.png")):
        s.put(name, x, 123)
    s.put("moveup.png", 900, 380)
    return s.img


def main():
    src, out = sys.argv[1], sys.argv[2]
    sheet = Image.new("RGBA", (2 * W + 40, H), "#c9ccd6")
    sheet.alpha_composite(title(src), (0, 0))
    sheet.alpha_composite(board(src), (W + 40, 0))
    sheet.save(out)
    if len(sys.argv) > 3:
        panels(src).save(sys.argv[3])


def panels(src):
    """Second sheet: the closed menu with the daily bonus, and a won board with its panel."""
    a = Screen(src)
    a.put("backc.png", W / 2, H / 2, scale=0.5)
    a.put("menulb.png", W / 2, 123)
    a.put("menurb.png", W / 2, 123)
    a.put("menum11.png", W / 2, 123)
    for y in (161, 123, 85):
        a.put("m1.png", W / 2, y)
    a.put("whiteb.png", W / 2, H / 2)
    a.put("dailybanner.png", W / 2, 1000)
    a.label("Daily Bonus", W / 2, 1440, 80, font=TEXT)
    for d in range(5):
        x = 540 + (d - 2) * 185
        a.put(f"daily{d + 1}.png", x, 1100)
        if d < 2:
            a.put("dailygetted.png", x + 50, 1040)
    a.put("collectdaily.png", W / 2, 760)
    a.label("Coin x2", W / 2 + 30, 768, 65, font=TEXT)
    b = Screen(src)
    b.put("backc1.png", W / 2, H / 2, scale=0.5)
    b.put("r1.png", W / 2, 956, scale=1.2)
    b.put("whiteb.png", W / 2, H / 2)
    b.put("win.png", W / 2, 910)
    for i, x in enumerate((-180, 0, 180)):
        b.put("star1.png" if i < 2 else "star2.png", W / 2 + x, 1200)
    b.label("In a room of 60 people", W / 2, 930, 50, font=TEXT)
    b.label("there's 99% chance of two", W / 2, 860, 50, font=TEXT)
    b.put("getcoin.png", W / 2, 560)
    b.label("+ 20 × 10", W / 2, 566, 70, font=TEXT)
    sheet = Image.new("RGBA", (2 * W + 40, H), "#c9ccd6")
    sheet.alpha_composite(a.img, (0, 0))
    sheet.alpha_composite(b.img, (W + 40, 0))
    return sheet


if __name__ == "__main__":
    main()
