"""The title logo, cut into pieces that share one canvas so they line up when drawn at one
point. Pieces are white: the game tints them."""
from PIL import ImageFont
from svg import doc, text, circle, path, poly, star_points
from texts import LOGO_NAME, LOGO_SUBTITLE, LOGO_PIECES

W, H = 960, 420
LATIN = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
CJK_FACE = {"sc": 2, "ja": 0, "tc": 3}
WHITE = "#ffffff"


def _glyph_row(chars, size, y, font, lang):
    """One text piece per character, laid out with the font's own advances."""
    widths = [font.getlength(ch) for ch in chars]
    x = W / 2 - sum(widths) / 2
    pieces = []
    for ch, w in zip(chars, widths):
        pieces.append(text(round(x + w / 2, 1), y, ch, size, lang, WHITE, 700))
        x += w
    return pieces


def _symbol(kind, x, y, s):
    u = s / 2
    if kind == "+":
        return path(f"M{x-u},{y} L{x+u},{y} M{x},{y-u} L{x},{y+u}", stroke=WHITE, sw=s * 0.26)
    if kind == "-":
        return path(f"M{x-u},{y} L{x+u},{y}", stroke=WHITE, sw=s * 0.26)
    if kind == "x":
        v = u * 0.8
        return path(f"M{x-v},{y-v} L{x+v},{y+v} M{x+v},{y-v} L{x-v},{y+v}", stroke=WHITE, sw=s * 0.26)
    if kind == "/":
        return (path(f"M{x-u},{y} L{x+u},{y}", stroke=WHITE, sw=s * 0.22) + circle(x, y - u * 0.7, s * 0.14, WHITE) +
                circle(x, y + u * 0.7, s * 0.14, WHITE))
    if kind == "*":
        return poly(star_points(x, y, u, u * 0.45), WHITE, WHITE, s * 0.1)
    return circle(x, y, u, WHITE)


# Places for the small symbols, used in order until the language has its piece count.
_SYMBOLS = [("+", 70, 90, 56), ("x", 890, 95, 52), ("-", 80, 300, 50), ("/", 885, 300, 58),
            ("*", 170, 40, 40), ("*", 800, 390, 36), ("o", 150, 370, 22), ("o", 815, 35, 24),
            ("o", 30, 200, 16), ("o", 935, 205, 18), ("*", 480, 22, 30), ("o", 260, 395, 14),
            ("o", 700, 400, 14), ("+", 30, 390, 28)]


def pieces(lang):
    latin = ImageFont.truetype(LATIN, 190 if not LOGO_SUBTITLE[lang] else 170)
    sub = LOGO_SUBTITLE[lang]
    if sub:
        out = _glyph_row(LOGO_NAME, 170, 160, latin, "en")
        cjk = ImageFont.truetype(CJK, 76, index=CJK_FACE[lang])
        out += _glyph_row(sub, 76, 318, cjk, lang)
    else:
        out = _glyph_row(LOGO_NAME, 190, 200, latin, "en")
    need = LOGO_PIECES[lang] - len(out)
    assert 0 <= need <= len(_SYMBOLS), (lang, need)
    out += [_symbol(*s) for s in _SYMBOLS[:need]]
    return [doc(W, H, p) for p in out]
