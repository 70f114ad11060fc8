"""Line icons drawn in a square of side s centred at (cx, cy), in one colour."""
import math
from svg import path, circle, rect, poly, star_points, group, text
from palette import COLOURS, INK


def motif(shape, cx, cy, r, fill, stroke=None, sw=0):
    """The shape that names a card colour: circle, triangle or diamond."""
    if shape == "circle":
        return circle(cx, cy, r * 0.85, fill, stroke, sw)
    if shape == "triangle":
        h = r * 1.0
        return poly([(cx, cy - h), (cx + h * 1.05, cy + h * 0.75), (cx - h * 1.05, cy + h * 0.75)],
                    fill, stroke or fill, sw or r * 0.25)
    return poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill, stroke or fill,
                sw or r * 0.2)


def colour_motif(c, cx, cy, r, which="dark", stroke=None, sw=0):
    return motif(COLOURS[c]["shape"], cx, cy, r, COLOURS[c][which], stroke, sw)


def line(d, s, col, w=0.085):
    return path(d, "none", col, s * w)


def home(cx, cy, s, col=INK):
    u = s / 2
    d = (f"M{cx-u*0.75},{cy-u*0.05} L{cx},{cy-u*0.72} L{cx+u*0.75},{cy-u*0.05} "
         f"M{cx-u*0.55},{cy-u*0.2} L{cx-u*0.55},{cy+u*0.65} L{cx+u*0.55},{cy+u*0.65} "
         f"L{cx+u*0.55},{cy-u*0.2} M{cx-u*0.15},{cy+u*0.65} L{cx-u*0.15},{cy+u*0.25} "
         f"L{cx+u*0.15},{cy+u*0.25} L{cx+u*0.15},{cy+u*0.65}")
    return line(d, s, col)


def arc_arrow(cx, cy, s, col, start, end, head_at_end=True):
    """An arc of radius 0.55 s/2 from angle start to end (degrees) with an arrow head."""
    r = s * 0.3
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if abs(end - start) > 180 else 0
    sweep = 1 if end > start else 0
    d = f"M{x0:.1f},{y0:.1f} A{r},{r} 0 {large} {sweep} {x1:.1f},{y1:.1f}"
    # head: tangent direction at the end
    t = a1 + (math.pi / 2 if sweep else -math.pi / 2)
    hx, hy = math.cos(t), math.sin(t)
    nx, ny = -hy, hx
    hs = s * 0.14
    head = (f"M{x1 - hx*hs + nx*hs:.1f},{y1 - hy*hs + ny*hs:.1f} L{x1 + hx*hs*0.4:.1f},"
            f"{y1 + hy*hs*0.4:.1f} L{x1 - hx*hs - nx*hs:.1f},{y1 - hy*hs - ny*hs:.1f}")
    return line(d, s, col) + line(head, s, col)


def undo(cx, cy, s, col=INK):
    u = s / 2
    d = (f"M{cx-u*0.35},{cy-u*0.55} L{cx-u*0.7},{cy-u*0.2} L{cx-u*0.35},{cy+u*0.15} "
         f"M{cx-u*0.68},{cy-u*0.2} L{cx+u*0.2},{cy-u*0.2} "
         f"A{u*0.48},{u*0.45} 0 0 1 {cx+u*0.2},{cy+u*0.7} L{cx-u*0.3},{cy+u*0.7}")
    return line(d, s, col)


def restart(cx, cy, s, col=INK):
    return arc_arrow(cx, cy, s, col, 140, 440 - 25)


def bulb(cx, cy, s, col=INK):
    u = s / 2
    d = (f"M{cx-u*0.22},{cy+u*0.3} C{cx-u*0.3},{cy+u*0.05} {cx-u*0.55},{cy-u*0.05} "
         f"{cx-u*0.55},{cy-u*0.32} A{u*0.55},{u*0.55} 0 1 1 {cx+u*0.55},{cy-u*0.32} "
         f"C{cx+u*0.55},{cy-u*0.05} {cx+u*0.3},{cy+u*0.05} {cx+u*0.22},{cy+u*0.3} Z")
    base = f"M{cx-u*0.2},{cy+u*0.5} L{cx+u*0.2},{cy+u*0.5} M{cx-u*0.12},{cy+u*0.7} L{cx+u*0.12},{cy+u*0.7}"
    return path(d, "none", col, s * 0.08) + line(base, s, col)


def cross(cx, cy, s, col=INK, w=0.1):
    u = s * 0.26
    return line(f"M{cx-u},{cy-u} L{cx+u},{cy+u} M{cx+u},{cy-u} L{cx-u},{cy+u}", s, col, w)


def check(cx, cy, s, col=INK, w=0.12):
    u = s / 2
    return line(f"M{cx-u*0.5},{cy} L{cx-u*0.12},{cy+u*0.38} L{cx+u*0.55},{cy-u*0.42}", s, col, w)


def chevron(cx, cy, s, col, direction, w=0.12):
    u = s * 0.22
    pts = {"left": [(u * 0.5, -u), (-u * 0.5, 0), (u * 0.5, u)],
           "right": [(-u * 0.5, -u), (u * 0.5, 0), (-u * 0.5, u)],
           "up": [(-u, u * 0.5), (0, -u * 0.5), (u, u * 0.5)],
           "down": [(-u, -u * 0.5), (0, u * 0.5), (u, -u * 0.5)]}[direction]
    d = "M" + " L".join(f"{cx+x:.1f},{cy+y:.1f}" for x, y in pts)
    return line(d, s, col, w)


def star(cx, cy, s, fill, stroke=None):
    return poly(star_points(cx, cy, s * 0.48, s * 0.24), fill, stroke or fill, s * 0.09)


def coin(cx, cy, s, face="#ffcc4d", rim="#e8a21f", mark="#fff3c4"):
    r = s / 2
    return (circle(cx, cy + r * 0.08, r * 0.96, rim) + circle(cx, cy, r * 0.96, face) +
            circle(cx, cy, r * 0.7, "none", mark, r * 0.1) +
            poly(star_points(cx, cy, r * 0.36, r * 0.17), mark, mark, r * 0.08))


def play_button(cx, cy, s, col="#ffffff", plate="#ff8fa8"):
    """A rounded screen with a play triangle: 'watch a video'."""
    w, h = s, s * 0.72
    u = s * 0.18
    return (rect(cx - w / 2, cy - h / 2, w, h, s * 0.16, plate) +
            poly([(cx - u * 0.7, cy - u), (cx + u * 1.0, cy), (cx - u * 0.7, cy + u)], col, col,
                 s * 0.05))


def speaker(cx, cy, s, col=INK, on=True):
    u = s / 2
    body = (f"M{cx-u*0.65},{cy-u*0.22} L{cx-u*0.35},{cy-u*0.22} L{cx},{cy-u*0.55} L{cx},{cy+u*0.55} "
            f"L{cx-u*0.35},{cy+u*0.22} L{cx-u*0.65},{cy+u*0.22} Z")
    out = path(body, "none", col, s * 0.08)
    if on:
        out += line(f"M{cx+u*0.25},{cy-u*0.25} A{u*0.35},{u*0.35} 0 0 1 {cx+u*0.25},{cy+u*0.25}", s, col)
        out += line(f"M{cx+u*0.42},{cy-u*0.5} A{u*0.65},{u*0.65} 0 0 1 {cx+u*0.42},{cy+u*0.5}", s, col)
    else:
        out += line(f"M{cx+u*0.25},{cy-u*0.3} L{cx+u*0.75},{cy+u*0.3} M{cx+u*0.75},{cy-u*0.3} "
                    f"L{cx+u*0.25},{cy+u*0.3}", s, col)
    return out


def book(cx, cy, s, col=INK):
    u = s / 2
    d = (f"M{cx},{cy-u*0.45} C{cx-u*0.25},{cy-u*0.62} {cx-u*0.55},{cy-u*0.62} {cx-u*0.75},{cy-u*0.5} "
         f"L{cx-u*0.75},{cy+u*0.55} C{cx-u*0.55},{cy+u*0.43} {cx-u*0.25},{cy+u*0.43} {cx},{cy+u*0.6} "
         f"C{cx+u*0.25},{cy+u*0.43} {cx+u*0.55},{cy+u*0.43} {cx+u*0.75},{cy+u*0.55} "
         f"L{cx+u*0.75},{cy-u*0.5} C{cx+u*0.55},{cy-u*0.62} {cx+u*0.25},{cy-u*0.62} {cx},{cy-u*0.45} "
         f"L{cx},{cy+u*0.6}")
    return line(d, s, col, 0.075)


def palette_icon(cx, cy, s, col=INK):
    u = s / 2
    d = (f"M{cx},{cy-u*0.65} C{cx+u*0.55},{cy-u*0.65} {cx+u*0.75},{cy-u*0.2} {cx+u*0.7},{cy+u*0.1} "
         f"C{cx+u*0.65},{cy+u*0.35} {cx+u*0.3},{cy+u*0.2} {cx+u*0.2},{cy+u*0.42} "
         f"C{cx+u*0.1},{cy+u*0.65} {cx-u*0.05},{cy+u*0.68} {cx-u*0.2},{cy+u*0.62} "
         f"C{cx-u*0.65},{cy+u*0.5} {cx-u*0.75},{cy} {cx-u*0.65},{cy-u*0.3} "
         f"C{cx-u*0.55},{cy-u*0.55} {cx-u*0.3},{cy-u*0.65} {cx},{cy-u*0.65} Z")
    dots = "".join(circle(cx + u * x, cy + u * y, u * 0.11, COLOURS[c]["main"])
                   for (x, y), c in zip([(-0.35, -0.2), (0.0, -0.38), (0.35, -0.2)], (1, 2, 3)))
    return path(d, "none", col, s * 0.075) + dots + circle(cx - u * 0.3, cy + u * 0.22, u * 0.11,
                                                          "#6fd1a6")


def bag(cx, cy, s, col=INK):
    u = s / 2
    d = (f"M{cx-u*0.6},{cy-u*0.25} L{cx+u*0.6},{cy-u*0.25} L{cx+u*0.5},{cy+u*0.65} "
         f"L{cx-u*0.5},{cy+u*0.65} Z M{cx-u*0.28},{cy-u*0.25} L{cx-u*0.28},{cy-u*0.4} "
         f"A{u*0.28},{u*0.28} 0 0 1 {cx+u*0.28},{cy-u*0.4} L{cx+u*0.28},{cy-u*0.25}")
    return line(d, s, col, 0.075) + coin(cx, cy + u * 0.22, s * 0.34)


def share(cx, cy, s, col=INK):
    u = s / 2
    a, b, c = (cx + u * 0.4, cy - u * 0.45), (cx - u * 0.45, cy), (cx + u * 0.4, cy + u * 0.45)
    d = f"M{a[0]},{a[1]} L{b[0]},{b[1]} L{c[0]},{c[1]}"
    return line(d, s, col, 0.07) + "".join(circle(x, y, u * 0.2, col) for x, y in (a, b, c))


def heart(cx, cy, s, fill, stroke=None, sw=0):
    u = s / 2
    d = (f"M{cx},{cy+u*0.62} C{cx-u*0.9},{cy} {cx-u*0.75},{cy-u*0.75} {cx},{cy-u*0.35} "
         f"C{cx+u*0.75},{cy-u*0.75} {cx+u*0.9},{cy} {cx},{cy+u*0.62} Z")
    return path(d, fill, stroke, sw)


def camera(cx, cy, s, col=INK):
    u = s / 2
    d = (f"M{cx-u*0.7},{cy-u*0.3} L{cx-u*0.3},{cy-u*0.3} L{cx-u*0.18},{cy-u*0.5} L{cx+u*0.18},{cy-u*0.5} "
         f"L{cx+u*0.3},{cy-u*0.3} L{cx+u*0.7},{cy-u*0.3} L{cx+u*0.7},{cy+u*0.5} L{cx-u*0.7},{cy+u*0.5} Z")
    return line(d, s, col, 0.075) + circle(cx, cy + u * 0.08, u * 0.25, "none", col, s * 0.075)


def padlock(cx, cy, s, body="#7b849b", shackle="#7b849b", hole="#ffffff"):
    u = s / 2
    d = f"M{cx-u*0.4},{cy-u*0.05} L{cx-u*0.4},{cy-u*0.35} A{u*0.4},{u*0.42} 0 0 1 {cx+u*0.4},{cy-u*0.35} L{cx+u*0.4},{cy-u*0.05}"
    return (path(d, "none", shackle, s * 0.14) +
            rect(cx - u * 0.65, cy - u * 0.1, u * 1.3, u * 0.95, u * 0.18, body) +
            circle(cx, cy + u * 0.3, u * 0.13, hole) +
            rect(cx - u * 0.05, cy + u * 0.32, u * 0.1, u * 0.28, u * 0.05, hole))


def trash(cx, cy, s, col=INK, lid_col=None):
    u = s / 2
    lid = lid_col or col
    return (line(f"M{cx-u*0.7},{cy-u*0.45} L{cx+u*0.7},{cy-u*0.45} M{cx-u*0.2},{cy-u*0.45} "
                 f"L{cx-u*0.15},{cy-u*0.65} L{cx+u*0.15},{cy-u*0.65} L{cx+u*0.2},{cy-u*0.45}", s, lid) +
            line(f"M{cx-u*0.52},{cy-u*0.3} L{cx-u*0.42},{cy+u*0.7} L{cx+u*0.42},{cy+u*0.7} "
                 f"L{cx+u*0.52},{cy-u*0.3} M{cx-u*0.17},{cy-u*0.1} L{cx-u*0.14},{cy+u*0.48} "
                 f"M{cx+u*0.17},{cy-u*0.1} L{cx+u*0.14},{cy+u*0.48}", s, col))


def drop(cx, cy, s, fill, stroke=None, sw=0):
    u = s / 2
    d = (f"M{cx},{cy-u*0.8} C{cx+u*0.2},{cy-u*0.45} {cx+u*0.62},{cy-u*0.05} {cx+u*0.62},{cy+u*0.3} "
         f"A{u*0.62},{u*0.55} 0 0 1 {cx-u*0.62},{cy+u*0.3} C{cx-u*0.62},{cy-u*0.05} "
         f"{cx-u*0.2},{cy-u*0.45} {cx},{cy-u*0.8} Z")
    return path(d, fill, stroke, sw)


def gear(cx, cy, r_out, r_in, teeth, fill, hole_r=0, hole_fill="none", rot=0):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        r = r_out if (i % 4) in (0, 1) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + " Z"
    if hole_r:
        d += (f" M{cx + hole_r},{cy} A{hole_r},{hole_r} 0 1 0 {cx - hole_r},{cy} "
              f"A{hole_r},{hole_r} 0 1 0 {cx + hole_r},{cy} Z")
    return path(d, fill, extra='fill-rule="evenodd"')


def arrow(cx, cy, s, fill, direction, stroke="#ffffff", sw=0):
    """A fat rounded arrow pointing up, turned for the other directions."""
    u = s / 2
    pts = [(0, -0.85), (0.7, -0.05), (0.28, -0.05), (0.28, 0.8), (-0.28, 0.8), (-0.28, -0.05),
           (-0.7, -0.05)]
    angle = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]
    body = poly([(x * u, y * u) for x, y in pts], fill, stroke if sw else fill, sw or s * 0.06)
    return group(body, f"translate({cx},{cy}) rotate({angle})")


def question(cx, cy, s, col):
    return text(cx, cy, "?", s, fill=col)
