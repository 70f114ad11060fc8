"""Sound effects as sox synthesis recipes: each is a list of layers mixed together. A layer is
(delay seconds, sox effect arguments after `sox -n out.wav`)."""

RATE = 44100


def tone(delay, length, kind, freq, vol, fade_out=None, extra=()):
    fade = ["fade", "q", "0.004", str(length), str(fade_out if fade_out is not None else length * 0.8)]
    return (delay, ["synth", str(length), kind, str(freq)] + fade + list(extra) + ["vol", str(vol)])


def noise(delay, length, colour, vol, extra=()):
    return (delay, ["synth", str(length), colour, "fade", "q", "0.005", str(length), str(round(min(length * 0.85, length - 0.006), 4))] +
            list(extra) + ["vol", str(vol)])


def pluck(delay, note, length, vol):
    return (delay, ["synth", str(length), "pluck", note, "fade", "0", str(length), str(length * 0.7),
                    "vol", str(vol)])


# Peak level in dB of each effect; square-wave effects sit lower because they sound louder.
DEFAULT_PEAK = -2
PEAK = {"getcoin": -8, "alarm": -9, "timeup": -9, "randomcoin": -5, "counter": -5, "ticks": -4}

EFFECTS = {
    # a button opens or confirms: a soft rising pop
    "pop": [tone(0, 0.09, "sine", "380:900", 0.7), noise(0, 0.02, "pinknoise", 0.08, ["lowpass", "3000"])],
    # a panel closes: the same pop falling
    "popout": [tone(0, 0.1, "sine", "900:360", 0.7), noise(0, 0.02, "pinknoise", 0.08, ["lowpass", "3000"])],
    # refused: two low muffled bonks
    "popout2": [tone(0, 0.09, "triangle", "260:220", 0.55, extra=["lowpass", "1200"]),
                tone(0.11, 0.12, "triangle", "200:160", 0.55, extra=["lowpass", "1200"])],
    # cards slide: a short papery swish
    "paper2": [noise(0, 0.16, "pinknoise", 0.5, ["highpass", "1800", "lowpass", "7000", "fade", "t", "0.05"])],
    # a card is thrown away: a crumple and a soft thud
    "trash": [noise(0, 0.08, "whitenoise", 0.3, ["bandpass", "2500", "1.5q"]),
              noise(0.07, 0.1, "whitenoise", 0.25, ["bandpass", "1800", "1.5q"]),
              noise(0.16, 0.09, "whitenoise", 0.22, ["bandpass", "3000", "1.5q"]),
              tone(0.22, 0.18, "sine", "120:70", 0.8)],
    # the goal turns in: a fluttering whoosh
    "flip": [noise(0, 0.5, "pinknoise", 0.45, ["bandpass", "1400", "0.8q", "tremolo", "22", "80",
                                                "fade", "t", "0.15", "0.5", "0.3"])],
    # a page turns
    "flap1": [noise(0, 0.28, "pinknoise", 0.5, ["highpass", "900", "lowpass", "6000", "tremolo", "14", "60",
                                                 "fade", "t", "0.08", "0.28", "0.18"])],
    # the hint button is pointed out: a friendly ding-ding
    "hint": [pluck(0, "A5", 0.5, 0.5), pluck(0.16, "D6", 0.7, 0.5)],
    # win chimes for one, two and three stars
    "effects1": [pluck(0, "C5", 0.9, 0.45), pluck(0.12, "G5", 1.0, 0.45)],
    "effects2": [pluck(0, "C5", 0.9, 0.4), pluck(0.12, "E5", 0.9, 0.4), pluck(0.24, "G5", 1.1, 0.45)],
    "effects3": [pluck(0, "C5", 0.9, 0.38), pluck(0.1, "E5", 0.9, 0.38), pluck(0.2, "G5", 0.9, 0.4),
                 pluck(0.3, "C6", 1.3, 0.45)],
    # a star lands: a bright sparkle
    "star": [tone(0, 0.35, "sine", 1568, 0.35), tone(0.03, 0.3, "sine", 2349, 0.25), tone(0.06, 0.25, "sine", 3136, 0.15)],
    # IQ or hints credited: a rising blip
    "addiq": [tone(0, 0.16, "sine", "660:1320", 0.6), tone(0.08, 0.2, "sine", 1760, 0.25)],
    # coins credited: two quick bright notes
    "getcoin": [tone(0, 0.07, "square", 988, 0.18, extra=["lowpass", "4000"]),
                tone(0.07, 0.3, "square", 1319, 0.18, extra=["lowpass", "4000"])],
    # one tick of the coin roulette
    "randomcoin": [tone(0, 0.045, "triangle", 1400, 0.5)],
    # a result number counts up
    "counter": [tone(0, 0.04, "sine", 1050, 0.55)],
    # a badge lands: a soft thump with a slap
    "stamp": [tone(0, 0.22, "sine", "140:55", 0.9), noise(0, 0.06, "pinknoise", 0.35, ["lowpass", "2500"])],
    # the clock passes a second
    "ticks": [noise(0, 0.025, "whitenoise", 0.35, ["highpass", "3000"]), tone(0, 0.03, "sine", 2600, 0.25)],
    # the last seconds
    "alarm": [tone(0, 0.14, "square", 880, 0.16, extra=["lowpass", "3000"]),
              tone(0.16, 0.14, "square", 880, 0.16, extra=["lowpass", "3000"])],
    # time is up
    "timeup": [tone(0, 0.18, "square", 659, 0.16, extra=["lowpass", "2500"]),
               tone(0.2, 0.18, "square", 523, 0.16, extra=["lowpass", "2500"]),
               tone(0.4, 0.45, "square", 392, 0.16, extra=["lowpass", "2500"])],
    # a screenshot: a shutter click-clack
    "camera": [noise(0, 0.03, "whitenoise", 0.45, ["bandpass", "3500", "2q"]),
               noise(0.09, 0.05, "whitenoise", 0.4, ["bandpass", "2200", "2q"])],
}
