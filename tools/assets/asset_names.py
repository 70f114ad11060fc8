"""Reads names.txt: the list of every file the game loads by name."""
import os
import re
from dataclasses import dataclass

NAMES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "names.txt")
_CONVERSION = re.compile(r"%(0?\d*)d")


@dataclass(frozen=True)
class Entry:
    pattern: str   # a file name, or a format with one %d / %02d
    first: int
    last: int
    kind: str      # image, sound, music or font
    meaning: str

    def names(self):
        if self.first < 0:
            return [self.pattern]
        return [_CONVERSION.sub(lambda m: ("%" + m.group(1) + "d") % n, self.pattern)
                for n in range(self.first, self.last + 1)]


def entries(path=NAMES_FILE):
    result = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            pattern, span, kind, meaning = line.split(None, 3)
            if span == "-":
                first = last = -1
            else:
                a, b = span.split("..")
                first, last = int(a), int(b)
            result.append(Entry(pattern, first, last, kind, meaning))
    return result


def names(kind=None):
    """Every expanded file name, optionally only those of one kind, in list order."""
    return [n for e in entries() if kind in (None, e.kind) for n in e.names()]
