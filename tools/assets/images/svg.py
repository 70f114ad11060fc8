"""Small SVG building blocks: every picture is a string of elements inside one <svg>."""
import math

INK = "#3e4454"          # the game's text colour (62, 68, 84)

# Fonts of the drawn words: the same families the game ships, installed from Debian packages.
FAMILY = {
    "en": "Quicksand",
    "sc": "Noto Sans CJK SC",
    "ja": "Noto Sans CJK JP",
    "tc": "Noto Sans CJK TC",
}


def doc(w, h, body, defs="", scale=1.0):
    """A picture drawn in a w x h box, rendered at scale times that size."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * scale)}" '
            f'height="{round(h * scale)}" viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


def rect(x, y, w, h, r, fill, stroke=None, sw=0, opacity=1.0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    o = f' opacity="{opacity}"' if opacity != 1.0 else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{s}{o} {extra}/>'


def circle(cx, cy, r, fill, stroke=None, sw=0, opacity=1.0):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    o = f' opacity="{opacity}"' if opacity != 1.0 else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}{o}/>'


def path(d, fill="none", stroke=None, sw=0, cap="round", join="round", opacity=1.0, extra=""):
    s = (f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="{cap}" stroke-linejoin="{join}"'
         if stroke else "")
    o = f' opacity="{opacity}"' if opacity != 1.0 else ""
    return f'<path d="{d}" fill="{fill}"{s}{o} {extra}/>'


def poly(points, fill, stroke=None, sw=0, opacity=1.0):
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"
    return path(d, fill, stroke, sw, opacity=opacity)


def group(body, transform="", opacity=1.0):
    o = f' opacity="{opacity}"' if opacity != 1.0 else ""
    return f'<g transform="{transform}"{o}>{body}</g>'


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def text(x, y, s, size, lang="en", fill=INK, weight=700, anchor="middle", spacing=0, stroke=None,
         sw=0):
    """One line of text whose visual centre sits at (x, y)."""
    st = (f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" paint-order="stroke"'
          if stroke else "")
    ls = f' letter-spacing="{spacing}"' if spacing else ""
    return (f'<text x="{x}" y="{y + size * 0.35:.1f}" font-family="{FAMILY[lang]}" '
            f'font-size="{size}" font-weight="{weight}" text-anchor="{anchor}" fill="{fill}"{ls}{st}>'
            f'{esc(s)}</text>')


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, r, fill, stroke=None, sw=0):
    return poly(star_points(cx, cy, r, r * 0.5), fill, stroke or fill, sw or r * 0.18)


def linear(id_, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'
