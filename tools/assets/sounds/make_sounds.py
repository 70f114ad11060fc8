#!/usr/bin/python3
"""Makes every sound on the list: effects with sox, tunes with music.py, all encoded with lame.

Usage: make_sounds.py OUTPUT_DIR [NAME...]
"""
import os
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import asset_names  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402


def run(cmd):
    subprocess.run(cmd, check=True, capture_output=True)


def make_effect(stem, layers, out_mp3, tmp):
    parts = []
    for i, (delay, args) in enumerate(layers):
        part = os.path.join(tmp, f"{stem}-{i}.wav")
        pad = ["pad", str(delay)] if delay else []
        run(["sox", "-R", "-n", "-r", str(effects.RATE), "-c", "1", "-b", "16", part] + args + pad)
        parts.append(part)
    mixed = os.path.join(tmp, f"{stem}.wav")
    gain = ["gain", "-n", str(effects.PEAK.get(stem, effects.DEFAULT_PEAK))]
    run(["sox", "-R"] + (["-m"] if len(parts) > 1 else []) + parts + [mixed] + gain)
    # short, mono, low bit rate (64 kbit/s is the least whose first frame holds lame's length header)
    run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "64", mixed, out_mp3])


def make_tune(stem, out_mp3, tmp):
    wav = os.path.join(tmp, f"{stem}.wav")
    with wave.open(wav, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(music.RATE)
        w.writeframes(music.pcm16(music.tune(stem)))
    # lame's header records the encoder delay and padding, so players trim them: exact length
    run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "64", wav, out_mp3])


def main():
    out_dir = sys.argv[1]
    only = set(sys.argv[2:])
    os.makedirs(out_dir, exist_ok=True)
    wanted = asset_names.names("sound") + asset_names.names("music")
    stems = {n[:-4] for n in wanted}
    known = set(effects.EFFECTS) | set(music.TRACKS)
    if stems != known:
        sys.exit(f"sounds without a recipe: {sorted(stems - known)}; recipes not on the list: "
                 f"{sorted(known - stems)}")
    with tempfile.TemporaryDirectory() as tmp:
        for name in wanted:
            if only and name not in only:
                continue
            stem = name[:-4]
            out = os.path.join(out_dir, name)
            if stem in music.TRACKS:
                make_tune(stem, out, tmp)
            else:
                make_effect(stem, effects.EFFECTS[stem], out, tmp)


if __name__ == "__main__":
    main()
