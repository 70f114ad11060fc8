#!/usr/bin/python3
"""Lays every picture of a folder out on one sheet, to look at the style as a whole.

Usage: contact_sheet.py IMAGE_DIR OUT.png [CELL_PX] [NAME_PREFIX...]
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import asset_names  # noqa: E402


def main():
    src, out = sys.argv[1], sys.argv[2]
    cell = int(sys.argv[3]) if len(sys.argv) > 3 else 150
    prefixes = sys.argv[4:]
    names = [n for n in asset_names.names("image") if not prefixes or n.startswith(tuple(prefixes))]
    cols = 12
    rows = (len(names) + cols - 1) // cols
    label_h = 14
    sheet = Image.new("RGBA", (cols * cell, rows * (cell + label_h)), "#c9ccd6")
    font = ImageFont.truetype("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 11)
    draw = ImageDraw.Draw(sheet)
    for i, name in enumerate(names):
        x, y = (i % cols) * cell, (i // cols) * (cell + label_h)
        # a cream square under each picture, so white and transparent parts both show
        draw.rectangle([x + 2, y + 2, x + cell - 3, y + cell - 3], fill="#fff6ea")
        img = Image.open(os.path.join(src, name)).convert("RGBA")
        img.thumbnail((cell - 8, cell - 8))
        sheet.alpha_composite(img, (x + (cell - img.width) // 2, y + (cell - img.height) // 2))
        draw.text((x + 4, y + cell), name, fill="#3e4454", font=font)
    sheet.save(out)


if __name__ == "__main__":
    main()
