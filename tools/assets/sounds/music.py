"""Looping tunes: a music box melody over soft chords, bass and light percussion.

Each loop is a whole number of MP3 frames long (1152 samples) and every note that rings past
the end is folded back onto the start, so the loop seam is seamless."""
import numpy as np

RATE = 44100
FRAME = 1152

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C4' -> 60, 'F#3' -> 54."""
    pitch = NOTE[name[0]] + (1 if "#" in name else 0) - (1 if "b" in name[1:] else 0)
    return 12 * (int(name[-1]) + 1) + pitch


def freq(m):
    return 440.0 * 2 ** ((m - 69) / 12)


# Tracks: tempo, chord roots (one per bar, major/minor by case), melody scale, seed, voicing.
TRACKS = {
    "test1": dict(bpm=92, chords="C Am F G C Am Dm G F G Em Am F G C C", seed=3, box=1.0, drums=0.5),
    "game1": dict(bpm=100, chords="F Dm Bb C F Dm Gm C Bb C Am Dm Gm C F F", seed=11, box=0.9, drums=0.7),
    "game2": dict(bpm=84, chords="G Em C D G Em Am D C D Bm Em C D G G", seed=23, box=1.0, drums=0.4),
    "game3": dict(bpm=108, chords="D Bm G A D Bm Em A G A F#m Bm G A D D", seed=37, box=0.85, drums=0.8),
    "game4": dict(bpm=96, chords="Am F C G Am F Dm E Am F C G F G Am Am", seed=41, box=0.9, drums=0.6),
}


def chord_notes(symbol):
    minor = symbol.endswith("m")
    root = symbol[:-1] if minor else symbol
    base = midi(root + "3")
    return [base, base + (3 if minor else 4), base + 7]


def envelope(n, attack, decay):
    t = np.arange(n) / RATE
    env = np.minimum(1.0, t / max(attack, 1e-4)) * np.exp(-t / decay)
    tail = min(n, int(0.01 * RATE))
    env[-tail:] *= np.linspace(1, 0, tail)
    return env


def voice(f, length, kind):
    n = int(length * RATE)
    t = np.arange(n) / RATE
    if kind == "box":          # music box: a bell-like tone with a quick decay
        w = np.sin(2 * np.pi * f * t) + 0.35 * np.sin(2 * np.pi * 2 * f * t) + 0.12 * np.sin(2 * np.pi * 4.01 * f * t)
        return w * envelope(n, 0.004, 0.45)
    if kind == "pad":          # soft triangle chord tone
        w = 2 / np.pi * np.arcsin(np.sin(2 * np.pi * f * t))
        return w * envelope(n, 0.12, 2.5)
    if kind == "bass":
        w = np.sin(2 * np.pi * f * t) + 0.2 * np.sin(2 * np.pi * 2 * f * t)
        return w * envelope(n, 0.01, 0.6)
    raise ValueError(kind)


def drum(kind, rng):
    if kind == "kick":
        n = int(0.25 * RATE)
        t = np.arange(n) / RATE
        f = 110 * np.exp(-t * 18) + 45
        return np.sin(2 * np.pi * np.cumsum(f) / RATE) * envelope(n, 0.002, 0.09)
    n = int(0.06 * RATE)
    w = rng.standard_normal(n)
    w = np.diff(w, prepend=0)                  # brighter: a crude high-pass
    return w * envelope(n, 0.001, 0.015) * 0.5


def tune(name):
    track = TRACKS[name]
    bars = track["chords"].split()
    beats = 4 * len(bars)
    # one beat in samples, chosen so the whole loop is a whole number of MP3 frames
    unit = FRAME // np.gcd(FRAME, beats)
    beat = int(round(RATE * 60 / track["bpm"] / unit)) * unit
    total = beat * beats
    assert total % FRAME == 0
    tail = 3 * RATE
    out = np.zeros(total + tail)
    rng = np.random.default_rng(track["seed"])

    def add(sample, at, gain):
        out[at:at + len(sample)] += gain * sample

    sec = beat / RATE
    scale_steps = [0, 2, 4, 7, 9]
    phrase = None
    for b, symbol in enumerate(bars):
        notes = chord_notes(symbol)
        start = b * 4 * beat
        for m in notes:                                     # chord pad for the whole bar
            add(voice(freq(m + 12), 4 * sec, "pad"), start, 0.06)
        add(voice(freq(notes[0] - 12), 2 * sec, "bass"), start, 0.22)
        add(voice(freq(notes[0] - 12 + 7), 2 * sec, "bass"), start + 2 * beat, 0.16)
        # melody: eighth notes mostly on chord tones, the second half of the loop echoing the first
        if b % 4 == 0 and b < len(bars) // 2:
            phrase = rng.integers(0, 8, size=8)
            rests = rng.random(8) < 0.3
        for i in range(8):
            if rests[i] and i % 2 == 1:
                continue
            tone_set = [n + 12 for n in notes] + [notes[0] + 24 + s for s in scale_steps[:3]]
            m = tone_set[(phrase[i] + b) % len(tone_set)]
            add(voice(freq(m + 12), 1.2, "box"), start + i * beat // 2, 0.11 * track["box"])
        for k in range(4):                                  # light percussion
            if k % 2 == 0:
                add(drum("kick", rng), start + k * beat, 0.35 * track["drums"])
            add(drum("hat", rng), start + k * beat + beat // 2, 0.12 * track["drums"])
    # fold what rings past the loop's end back onto its start
    loop = out[:total].copy()
    loop[:tail] += out[total:]
    loop *= 0.89 / max(1e-9, np.max(np.abs(loop)))
    return loop


def pcm16(samples):
    return (np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
