"""Turns SVG text into an optimised PNG with rsvg-convert and Pillow."""
import io
import os
import subprocess

from PIL import Image


# The text chunk that gives the size a picture is laid out at when its file holds fewer pixels
# (a background shipped at the size it is drawn at); the engine reads it as the image's size.
DESIGN_SIZE_KEY = "Qarnel design size"


def svg_to_png(svg, out_path, width=None, height=None, palette=True, design_size=None):
    """Rasterises svg; with palette, stores 8-bit colours when that loses next to nothing.

    design_size (w, h) marks a picture rendered at width x height pixels that the game lays
    out as w x h."""
    cmd = ["rsvg-convert", "--format=png"]
    if width:
        cmd += ["--width", str(width)]
    if height:
        cmd += ["--height", str(height)]
    png = subprocess.run(cmd, input=svg.encode("utf-8"), capture_output=True, check=True).stdout
    img = Image.open(io.BytesIO(png)).convert("RGBA")
    save(img, out_path, palette, design_size)


def save(img, out_path, palette=True, design_size=None):
    if palette:
        q = img.quantize(256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
        if _close(img, q.convert("RGBA")):
            img = q
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    info = None
    if design_size:
        from PIL.PngImagePlugin import PngInfo
        info = PngInfo()
        info.add_text(DESIGN_SIZE_KEY, "%dx%d" % design_size)
    img.save(out_path, optimize=True, pnginfo=info)


def _close(a, b, limit=6.0):
    """True when the palette image differs from the original by little on average."""
    from PIL import ImageChops, ImageStat
    diff = ImageChops.difference(a, b)
    return max(ImageStat.Stat(diff).mean) < limit / 4 and max(ImageStat.Stat(diff).rms) < limit
