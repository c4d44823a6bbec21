"""Buttons, panels, rewards and results. Notes are from C major, so that they agree with the hub tune."""

from catalogue import FAINT, LOUD, NORMAL, SOFT, Sound
from instruments import (
    blip, chime, clang, fanfare, flute, guitar, hand_drum, knock, marimba, phrase, puff, sparkle, thud,
    whoosh,
)
from synth import at, fold, hz, mix, reverb, series, swell, tone


def pip(pitch):
    return blip(pitch, 0.13)


def coin(pitch):
    return mix(blip(pitch, 0.22), 0.2 * clang(pitch * 2, 0.08))


def tap(pitch):
    return mix(blip([pitch * 0.7, pitch, pitch, pitch], 0.09), 0.35 * knock(pitch * 2, 0.03))


def refusal():
    return series(0.12, [mix(blip(hz(note), 0.22), 0.5 * knock(hz(note) * 2)) for note in ("F4", "D4")])


def purchase():
    return mix(0.5 * knock(520), at(0.03, phrase(coin, "G5 C6 E6", 0.05)), at(0.18, 0.6 * chime(hz("G6"))))


def reward():
    return reverb(mix(phrase(chime, "C5 E5 G5 C6"), at(0.25, 0.3 * sparkle(7, 0.4))), 0.4)


def defeat():
    sigh = mix(phrase(flute, "E5 D5 C5", 0.24), at(0.72, flute(hz("A4"), 0.6)))
    chords = series(0.72, [phrase(guitar, "D3 A3 F4", 0.03), phrase(guitar, "A2 E3 C4", 0.04)])
    return reverb(mix(sigh, 0.4 * chords), 0.5)


def chest_open():
    lid = mix(series(0.028, [0.3 * knock(300 + 35 * step, 0.04) for step in range(7)]), at(0.22, thud(150)))
    return mix(knock(700), at(0.05, lid), at(0.28, 0.6 * reward()))


def chest_appear():
    """A chest lands with a bump, and glints."""
    return mix(0.7 * whoosh([300, 900], 0.2, 0.5), at(0.16, thud(170)), at(0.2, 0.5 * knock(420, 0.05)),
               at(0.26, 0.35 * sparkle(5, 0.35)))


def claim():
    return reverb(mix(phrase(coin, "E5 G5 C6", 0.06), at(0.16, 0.5 * chime(hz("E6")))), 0.3)


def stamp():
    return mix(thud(140), 0.5 * puff(0.06, 400, 2500), at(0.02, 0.4 * chime(hz("G5"))))


def flag(pitch, notes):
    return mix(0.6 * whoosh(pitch, 0.28), at(0.1, phrase(marimba, notes, 0.09)))


def ticking(voice, notes, gap):
    return fold(at(gap / 2, phrase(voice, notes, gap)), gap * len(notes.split()))


def wheel_spin():
    """The pointer's clicks on a wheel that slows to a stop in four seconds."""
    pegs = 56
    times = [4.9 * (1 - (1 - peg / pegs) ** 0.42) for peg in range(pegs)]
    clicks = [at(time, knock(900 + 90 * (peg % 2), 0.05)) for peg, time in enumerate(times)]
    return mix(0.15 * whoosh([900, 600, 300], 1.6, 0.1), *clicks)


def heal(notes):
    return reverb(mix(0.4 * swell(tone([330, 660], 0.25)), at(0.08, phrase(chime, notes, 0.08))), 0.4)


def upgrade():
    return reverb(phrase(chime, "G4 C5 E5 G5 C6 E6", 0.05), 0.4)


def level_unlock():
    """A padlock's click, then the node opening with a rising sparkle."""
    return mix(0.6 * knock(900, 0.04), at(0.05, 0.5 * knock(1300, 0.03)),
               at(0.1, reverb(mix(phrase(chime, "E5 A5 C6 E6", 0.06), at(0.1, 0.25 * sparkle(6, 0.35))), 0.35)))


def coin_stream():
    return ticking(coin, "C6 E6 G6 E6 D6 G6 A6 E6", 0.08)


FOLDER = "Interface"
SOUNDS = [
    Sound("UI_Button_Press", SOFT, lambda: tap(hz("G5"))),
    Sound("UI_Button_Back", SOFT, lambda: series(0.055, [tap(hz("E5")), 0.8 * tap(hz("C5"))])),
    Sound("UI_Button_Press_Disable", SOFT, lambda: series(0.08, [knock(240), 0.7 * knock(215)])),
    Sound("UI_Button_Press_Purchase", NORMAL, purchase),
    Sound("UI_Button_Character_Upgrade", NORMAL, upgrade),
    Sound("UI_Toggle", SOFT, lambda: series(0.045, [0.6 * knock(700, 0.04), knock(1050, 0.07)])),
    Sound("UI_PanelIn", FAINT, lambda: whoosh([450, 1500], 0.24, 0.6)),
    Sound("UI_PanelOut", FAINT, lambda: whoosh([1300, 400], 0.2, 0.3)),
    Sound("UI_Popup", SOFT, lambda: mix(blip([300, 700, 790], 0.12), at(0.06, 0.5 * pip(hz("C6"))))),
    Sound("UI_Error", NORMAL, refusal),
    Sound("UI_TypeTick", FAINT - 6, lambda: knock(hz("E5"), 0.04)),
    Sound("UI_CountTick", FAINT, lambda: blip(hz("E6"), 0.05)),
    Sound("UI_Reward", NORMAL, reward),
    Sound("UI_RewardArrive", SOFT, lambda: coin(hz("C6"))),
    Sound("UI_RewardTransfer_Loop", FAINT, coin_stream, loops=True),
    Sound("UI_XPGain_Loop", FAINT, lambda: ticking(pip, "C5 E5 G5 D5 G5 A5 E5 A5 C6", 0.065), loops=True),
    Sound("UI_ChestAppear", SOFT, chest_appear),
    Sound("UI_ChestOpen", NORMAL, chest_open),
    Sound("UI_Claim", NORMAL, claim),
    Sound("UI_Stamp", NORMAL, stamp),
    Sound("UI_AddLife", NORMAL, lambda: heal("E5 A5")),
    Sound("UI_RestoreLives", NORMAL, lambda: heal("E5 G5 A5 C6")),
    Sound("UI_LevelUp", LOUD, lambda: fanfare("C5 D5 E5 G5 A5", "C4 G4 E5 C6", 0.06)),
    Sound("UI_PurchaseCharacter", LOUD, lambda: fanfare("G4 C5 E5 D5 G5 B5", "C3 G3 E4 C6", 0.1)),
    Sound("UI_ResultsWin", LOUD, lambda: fanfare("E5 G5 E5 F5 A5 F5 G5 B5", "C3 G3 E4 G4 C6", 0.11)),
    Sound("UI_ResultsLoss", NORMAL, defeat),
    Sound("UI_Pause", SOFT, lambda: phrase(marimba, "G5 C5", 0.08)),
    Sound("UI_Resume", SOFT, lambda: phrase(marimba, "C5 G5", 0.08)),
    Sound("UI_Countdown", SOFT, lambda: mix(pip(hz("A5")), 0.5 * hand_drum(440))),
    Sound("UI_AbilityReady", SOFT, lambda: reverb(phrase(chime, "G5 D6", 0.06), 0.3)),
    Sound("UI_FlagStart", NORMAL, lambda: flag([500, 1600], "C5 E5 G5")),
    Sound("UI_FlagEnd", SOFT, lambda: flag([1500, 500], "C6")),
    Sound("UI_VisageTing", SOFT, lambda: chime(hz("E6"))),
    Sound("UI_WheelSpin", SOFT, wheel_spin),
    Sound("UI_Tab", SOFT, lambda: mix(tap(hz("C5")), at(0.05, 0.6 * pip(hz("G5"))))),
    Sound("UI_LevelUnlock", NORMAL, level_unlock),
    Sound("UI_WorldComplete", LOUD, lambda: fanfare("C5 E5 G5 C6 E6 G6", "C3 G3 E4 G4 C6", 0.09)),
    Sound("UI_WheelAward", LOUD, lambda: fanfare("G5 E5 G5", "C4 G4 E5 C6", 0.08)),
]
