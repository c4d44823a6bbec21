#!/usr/bin/env python3
"""Plays the game for a long time at random, kills it, and fills its disk, and checks what it keeps.

    soak.py --build DIR [--jobs N] monkey [ACTIONS]   seeded random play, from a fresh install and a late save
    soak.py --build DIR [--jobs N] kill [KILLS]       SIGKILLs at random moments of play
    soak.py --build DIR [--jobs N] disk [ROUNDS]      the data folder on a small filesystem that fills
    soak.py --build DIR [--jobs N] all                all three, at their full counts

Every session is a script of bursts of `monkey`, each followed by checks that no balance is negative and that
the world map can be reached, and by a change of the world round the game: the network, the clock, the
background, a restart or a crash. The late save is made once, by playing the whole campaign, and kept in the
build folder. Sessions that fail keep their folder, script and output under DIR/soak/WHAT/.
"""

import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

top = Path(__file__).resolve().parents[2]

# Errors that the game logs, by design, for an action that it refuses or cannot do offline.
expected_errors = [
    "The network is not reachable",
    "Rewarded ad failed to load",
    "Attempting to load the ad again",
    "has not been loaded",
    "failed to open full screen content",
    "which the player does not have",
    "CallDeleteAccountFunction was called when no user was logged in",
    "PlayFab failed to delete the player's account",
]
# What a full disk makes the game log: each store that cannot write says so, once for each row of failures,
# and the analytics provider names the result of every event that it could not write down.
disk_errors = ["No space left on device", "Kestrum Analytics error for event", "WriteFailed"]

burst_actions = 200
# How much play a restart may lose, in seconds of play in the foreground.
allowed_loss = 1.0
# The loss is measured between frames, which are a sixtieth of a second apart.
frame_seconds = 1 / 60


@dataclass
class Setup:
    build: Path
    jobs: int
    work: Path
    starts: tuple = ("fresh", "late")
    first_seed: int = 1000
    session_actions: int = 2500
    late_save: Path = None
    late_clock: str = None
    findings: list = field(default_factory=list)

    @property
    def player(self):
        return self.build / "bin" / "orvel-play"


def log(text):
    print(text, flush=True)


# Scripts


def world_change(rng, state):
    """One change of the world round the game, as a line or two of a script."""
    roll = rng.random()
    if roll < 0.2:
        state["online"] = not state["online"]
        return [f"network {'on' if state['online'] else 'off'}"]
    if roll < 0.35:
        return [f"clock +{rng.choice([5, 90, 3600, 20000, 90000])}"]
    if roll < 0.5:
        return ["background", f"clock +{rng.choice([2, 60, 7200, 86400])}", "foreground"]
    if roll < 0.6:
        return ["restart"]
    if roll < 0.7:
        return ["crash"]
    if roll < 0.75:
        return [f"ads {rng.choice(['fill', 'no-fill', 'failure'])}"]
    return []


# Where a kill hurts most: a run, whose report pays, and the prize wheel, whose spins and bar pay. A fresh install
# plays the first-time tutorial's runs and rewards instead.
earning_flows = [
    ["levelinfo desertlevel01", "monkey 80", "home"],
    ["levelinfo desertlevel02", "monkey 80", "home"],
    ["show UI/WheelOfTreasurePanel", "monkey 30", "home"],
]


def session_script(seed, actions, extra_errors=(), restarts=True, flows=False):
    rng = random.Random(seed)
    state = {"online": True}
    lines = [f"# A soak session of {actions} random actions.", f"seed {seed}"]
    lines += [f'allow-error "{text}"' for text in expected_errors + list(extra_errors)]
    done = 0
    while done < actions:
        burst = min(burst_actions, actions - done)
        if flows:
            # Shorter bursts, so that a kill often comes in the middle of one of the flows.
            burst = min(burst, 40)
        lines += [f"monkey {burst}", "expect wallet at-least 0", "home", "expect wallet at-least 0"]
        if flows:
            # After `home`, which passes the age gate of a start after the account was deleted.
            lines += rng.choice(earning_flows)
        change = world_change(rng, state)
        if restarts or change not in (["restart"], ["crash"]):
            lines += change
        done += burst
    lines += ["home", "expect wallet at-least 0"]
    return "\n".join(lines) + "\n"


# The late save


def ensure_late_save(setup):
    """A data folder with the whole campaign played, made once for each build folder."""
    folder = setup.build / "soak-late-save"
    clock = folder.with_suffix(".clock")
    if not (folder / "rec.dmp").exists() or not clock.exists():
        shutil.rmtree(folder, ignore_errors=True)
        # The plain build plays it far faster, and writes the same saves.
        fast = top / "build" / "bin" / "orvel-play"
        player = fast if fast.exists() else setup.player
        log(f"making the late save with {player.relative_to(top)}: the whole campaign, once")
        scratch = folder.with_name("soak-late-save-making")
        shutil.rmtree(scratch, ignore_errors=True)
        result = subprocess.run(
            [player, "--data-dir", scratch, "--clock-file", clock, "tests/play/campaign/whole.play"],
            cwd=top, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"the campaign failed, so there is no late save:\n{result.stdout}{result.stderr}")
        scratch.rename(folder)
    setup.late_save = folder
    setup.late_clock = clock.read_text().strip()


def data_folder(setup, name, late, scratch=False):
    # Random play needs no durable disk, and syncing would only slow it down.
    memory = Path("/dev/shm")
    folder = (memory if scratch and os.access(memory, os.W_OK) else setup.work) / name
    shutil.rmtree(folder, ignore_errors=True)
    if late:
        shutil.copytree(setup.late_save, folder)
    else:
        folder.mkdir(parents=True)
    return folder


def clock_options(setup, late):
    return ["--clock", setup.late_clock] if late else []


# Random play


def monkey_session(setup, seed, actions):
    late = setup.starts[seed % len(setup.starts)] == "late"
    name = f"monkey-{seed}-{'late' if late else 'fresh'}"
    folder = data_folder(setup, f"orvel-soak-{os.getpid()}-{name}", late, scratch=True)
    script = setup.work / f"{name}.play"
    script.write_text(session_script(seed, actions))
    started = time.monotonic()
    result = subprocess.run(
        [setup.player, "--data-dir", folder, "--seed", str(seed), *clock_options(setup, late), script],
        cwd=setup.work, capture_output=True, text=True)
    seconds = time.monotonic() - started
    output = result.stdout + result.stderr
    (setup.work / f"{name}.out").write_text(output)
    sanitizer = "ERROR: AddressSanitizer" in output or "runtime error:" in output
    if result.returncode == 0 and not sanitizer:
        shutil.rmtree(folder, ignore_errors=True)
        return name, actions, seconds, None
    kept = setup.work / f"{name}-data"
    if folder != kept:
        shutil.move(folder, kept)
    return name, actions, seconds, output.strip().splitlines()[-12:]


def run_monkey(setup, actions):
    if "late" in setup.starts:
        ensure_late_save(setup)
    per_session = setup.session_actions
    sessions = max(1, -(-actions // per_session))
    sizes = [actions // sessions + (1 if n < actions % sessions else 0) for n in range(sessions)]
    log(f"monkey: {actions} actions in {sessions} sessions, {setup.jobs} at a time")
    total = 0
    with concurrent.futures.ThreadPoolExecutor(setup.jobs) as pool:
        futures = [pool.submit(monkey_session, setup, setup.first_seed + n, size) for n, size in enumerate(sizes)]
        for future in concurrent.futures.as_completed(futures):
            name, done, seconds, failure = future.result()
            total += done
            if failure:
                setup.findings.append(f"{name}: " + "\n    ".join(failure))
                log(f"  {name}: FAILED after {seconds:.0f} s")
            else:
                log(f"  {name}: {done} actions in {seconds:.0f} s")
    log(f"monkey: {total} actions played")
    return total


# What the player was shown as held, and what each side holds after a start

currency_codes = ("CR", "WS", "TI", "TK")
# The words of a reward's contents: "crystals:60,stars:10".
currency_of_award = {"crystal": "CR", "star": "WS", "ticket": "TI", "token": "TK"}


def holdings_of(words):
    """The holdings that the progress log writes as words: balances by code, characters as (level, xp),
    levels as their best score. None for "none" or a line that the kill cut short."""
    holdings = {}
    for word in words:
        item, equals, value = word.partition("=")
        if not equals:
            return None
        try:
            if item.startswith("character_"):
                level, _, xp = value.partition("/")
                holdings[item] = None if value == "none" else (int(level), int(xp))
            else:
                holdings[item] = None if value == "none" else int(value)
        except ValueError:
            return None
    return holdings if all(code in holdings for code in currency_codes) else None


# Calls whose effect on the wallet the log cannot tell: a reply that the kill cut off may have carried them
# out, unseen. The first three start the player over, with nothing.
resetting_calls = {"ClearSave", "RestartTutorial", "DeleteAccount"}
unknown_wallet_calls = resetting_calls | {"DoubleLevelRewardFromAd", "AddTicketsFromAd",
                                          "TryRedeemLeaderboardReward"}
reward_calls = {"CallTryRedeemGenericRewardFunction", "TryRedeemGenericReward"}


@dataclass
class Pending:
    """A call that the outbox held as a start began, which the start sends again, or one that was on its way
    as the game ended, which the backend may have carried out without the game showing its result."""

    operation: str
    charges: dict
    awards: dict
    # An exchange is carried out whole or not at all: (what it costs, what it gives), each {code: amount}.
    exchange: tuple = None

    @staticmethod
    def parse(words):
        operation, code, amount, contents = words
        charges = {code: int(amount)} if code != "-" else {}
        if operation == "ExchangeCurrency":
            return Pending(operation, {}, {}, exchange_terms().get(contents))
        return Pending(operation, charges, amounts_of(contents))


def amounts_of(contents):
    """The currencies of "crystals:60,stars:10", by code."""
    amounts = {}
    for piece in contents.lower().split(",") if contents != "-" else []:
        name, _, count = piece.partition(":")
        code = currency_of_award.get(name.removesuffix("s"))
        if code and count.isdigit():
            amounts[code] = amounts.get(code, 0) + int(count)
    return amounts


def exchange_terms(cache={}):
    """The exchanges of the game's configuration: id to (cost, gain)."""
    if not cache:
        blocks = json.loads((top / "content" / "Config" / "config.json").read_text())
        for block in blocks.values():
            for command in block if isinstance(block, list) else []:
                if isinstance(command, list) and len(command) == 4 and command[0] == "defineExchangeItem":
                    cache[command[1]] = (amounts_of(command[2]), amounts_of(command[3]))
    return cache


def compare_holdings(side, held, window, pending, progress):
    """What one side holds after a start, against what the player was shown in the last moments before it:
    `window` is the snapshot shown a second (and a frame) before the end and each shown after it. Nothing
    shown for longer may be missing, and nothing may be held beyond what was shown and what the outbox still
    had to pay. Returns (kind, text) for each fault, kind being "lost" or "doubled"."""
    faults = []
    if any(call.operation in resetting_calls for call in pending):
        return faults
    if not any(call.operation in unknown_wallet_calls for call in pending):
        faults += wallet_faults(side, held, window, pending)
    if not progress:
        return faults
    # A run report or a purchase on its way may raise a character or a record beyond what was shown.
    may_rise = any(call.operation not in reward_calls for call in pending)
    for item in (key for key in window[0] if key not in currency_codes):
        shown = [snapshot[item] for snapshot in window if snapshot.get(item) is not None]
        value = held.get(item)
        if not shown:
            continue
        if value is None or value < min(shown):
            faults.append(("lost", f"{side} holds {item} {value}, shown {'/'.join(map(str, shown))}"))
        elif value > max(shown) and not may_rise:
            faults.append(("doubled", f"{side} holds {item} {value}, shown {'/'.join(map(str, shown))}"))
    return faults


def wallet_faults(side, held, window, pending):
    """Each currency must lie between the least shown, less what purchases on their way may charge, and the
    most shown, with what rewards on their way may pay. An exchange on its way has been carried out whole or
    not at all, so each way is tried; the wallet must fit one of them in every currency."""
    exchanges = [call.exchange for call in pending if call.exchange]
    ways = [[]]
    for exchange in exchanges:
        ways = [way + [done] for way in ways for done in (False, True)]
    best = None
    for way in ways:
        faults = []
        for code in currency_codes:
            shown = [snapshot[code] for snapshot in window]
            traded = sum(gain.get(code, 0) - cost.get(code, 0)
                         for (cost, gain), done in zip(exchanges, way) if done)
            least = min(shown) + traded - sum(call.charges.get(code, 0) for call in pending)
            most = max(shown) + traded + sum(call.awards.get(code, 0) for call in pending)
            seen = "/".join(map(str, shown)) + (f", {traded:+} by an exchange" if traded else "")
            if held[code] < least:
                faults.append(("lost", f"{side} holds {code} {held[code]}, shown {seen}"))
            elif held[code] > most:
                faults.append(("doubled", f"{side} holds {code} {held[code]}, shown {seen}"
                               + (f" with {most - max(shown) - traded} to come from calls on their way"
                                  if most > max(shown) + traded else "")))
        if best is None or len(faults) < len(best):
            best = faults
    return best


# Progress logs


@dataclass
class Journal:
    """The progress log of one data folder, over every launch."""

    path: Path
    # The team's experience and the levels' records are compared with the backend's only from the late save:
    # until the first-time tutorial is done the game takes none of the backend's, by design.
    progress: bool = True
    offset: float = 0
    # (played over all launches, digest, real seconds) for every frame and save
    states: list = field(default_factory=list)
    # (played over all launches, holdings) each time that what the player was shown as held changed
    shown: list = field(default_factory=list)
    starts: int = 0
    boots: int = 0
    worst: float = 0
    read_to: int = 0
    # Starts whose holdings were compared with what was shown before them, and the faults found
    compared: int = 0
    lost: int = 0
    doubled: int = 0
    # The start whose `held` line is awaited: (the end of play before it, the moment it forgives from,
    # the calls the outbox held and those on their way as the game ended)
    awaiting: tuple = None
    frames: int = 0
    # (frames logged before it, call) for each server function asked, since the last start
    sent: list = field(default_factory=list)

    def has_booted_since(self, position):
        with open(self.path) as file:
            file.seek(position)
            return "booted" in file.read()

    def read_launch(self, findings, name, allowance_from=None):
        """Reads what the last launch added and checks each start in it. A full disk before the first of them
        also forgives the play since `allowance_from`. Returns whether the launch booted."""
        with open(self.path) as file:
            file.seek(self.read_to)
            text = file.read()
        self.read_to += len(text.encode())
        launch_offset = self.offset
        last_played = 0
        booted = False
        first = True
        for line in text.splitlines():
            words = line.split()
            if words and words[0] == "start" and len(words) == 3:
                self.starts += 1
                forgiven_from = allowance_from if first else None
                self.check_start(words[1], findings, name, forgiven_from)
                # What was asked after the last change that the player was shown, or during the last frame, may
                # have been carried out without its result on the screen: an exchange shows it a second later.
                on_their_way = [call for _, call in self.sent]
                self.awaiting = (self.states[-1][0] if self.states else None, forgiven_from, on_their_way)
                self.sent = []
                first = False
            elif words and words[0] == "sent" and len(words) == 5:
                self.sent.append((self.frames, Pending.parse(words[1:])))
            elif words and words[0] == "pending" and len(words) == 5 and self.awaiting:
                self.awaiting[2].append(Pending.parse(words[1:]))
            elif words and words[0] == "shown" and len(words) > 4:
                holdings = holdings_of(words[4:])
                if holdings:
                    self.shown.append((launch_offset + float(words[1]), holdings))
                    # What was asked before this frame has shown its result, or shows none.
                    self.sent = [(frames, call) for frames, call in self.sent if frames >= self.frames - 1]
            elif words and words[0] == "held" and self.awaiting:
                self.check_holdings(line, findings, name)
                self.awaiting = None
            elif words and words[0] == "booted":
                booted = True
                self.boots += 1
            # The last line of a killed process may be cut short.
            elif words and words[0] in ("frame", "saved") and len(words) == 4:
                self.frames += words[0] == "frame"
                last_played = float(words[1])
                self.states.append((launch_offset + last_played, words[2], float(words[3])))
        self.offset = launch_offset + last_played
        return booted

    def check_start(self, digest, findings, name, allowance_from):
        if not self.states:
            return
        now = self.states[-1][0]
        matches = [played for played, seen, _ in self.states if seen == digest]
        if not matches:
            findings.append(f"{name}: a start loaded a state that the game never held ({digest})")
            return
        lost = now - matches[-1]
        forgiven = max(0.0, now - allowance_from) if allowance_from is not None else 0.0
        self.worst = max(self.worst, lost - forgiven)
        if lost - forgiven > allowed_loss + frame_seconds:
            beyond = f", {forgiven:.2f} s of it on a full disk" if forgiven else ""
            findings.append(f"{name}: a start lost {lost:.2f} s of play{beyond}")

    def check_holdings(self, line, findings, name):
        """After a start: what the game and the backend hold, against what the player was shown before it."""
        parts = line.split("|")
        words = parts[0].split()
        if len(parts) != 3 or len(words) != 5:
            return
        agreement, stage = words[3:5]
        here, there = holdings_of(parts[1].split()), holdings_of(parts[2].split())
        end, forgiven_from, pending = self.awaiting
        if here is None or there is None or end is None:
            return
        base = end - allowed_loss - frame_seconds
        if forgiven_from is not None:
            base = min(base, forgiven_from)
        before = [holdings for played, holdings in self.shown if played <= base]
        window = before[-1:] + [holdings for played, holdings in self.shown if base < played <= end]
        if not window:
            return
        self.compared += 1
        moment = f"the start after {end:.2f} s of play"
        if agreement == "apart" or (agreement == "wallet" and self.progress):
            findings.append(f"{name}: at {moment} the game and the backend disagree:\n"
                            f"    here  {parts[1].strip()}\n    there {parts[2].strip()}")
        for side, held in (("the game", here), ("the backend", there)):
            for kind, text in compare_holdings(side, held, window, pending, self.progress):
                # The first-time tutorial starts over with nothing on both sides, by design, and so does a
                # player whose account was deleted: what it showed is earned again as it is played again.
                if kind == "lost" and stage == "tutorial":
                    continue
                setattr(self, kind, getattr(self, kind) + 1)
                calls = ", ".join(call.operation for call in pending) or "nothing"
                findings.append(f"{name}: {'LOST' if kind == 'lost' else 'PAID TWICE'} at {moment}: {text}; "
                                f"the outbox held or the game had sent {calls}")

    def played_at(self, real):
        """The play over all launches at a moment of the machine's monotonic clock."""
        before = [played for played, _, moment in self.states if moment <= real]
        return before[-1] if before else 0


def endless_script(seed, extra_errors=(), restarts=True, flows=False):
    return session_script(seed, 1_000_000, extra_errors, restarts, flows)


class Launch:
    """One start of orvel-play on a data folder, with its progress log."""

    def __init__(self, setup, folder, journal, seed, late, script_text, name, backend=None):
        self.setup = setup
        self.name = name
        self.journal = journal
        self.logged_from = journal.path.stat().st_size if journal.path.exists() else 0
        script = setup.work / f"{name}.play"
        script.write_text(script_text)
        clock_file = setup.work / f"{name}.clock"
        clock = ["--clock", clock_file.read_text().strip()] if clock_file.exists() else clock_options(setup, late)
        self.output_path = setup.work / f"{name}.out"
        with open(self.output_path, "a") as output:
            self.process = subprocess.Popen(
                [setup.player, "--data-dir", folder, "--seed", str(seed), "--progress-log", journal.path,
                 "--clock-file", clock_file, *clock, *(["--backend", backend] if backend else []), script],
                cwd=setup.work, stdout=output, stderr=subprocess.STDOUT, start_new_session=True)

    def await_boot(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and self.process.poll() is None:
            if self.journal.path.exists() and self.journal.has_booted_since(self.logged_from):
                return True
            time.sleep(0.1)
        return False

    def ended_by_itself(self, findings):
        """Every script here is longer than any launch, so a launch that ends has failed."""
        if self.process.poll() is None:
            return False
        tail = self.output_path.read_text().strip().splitlines()[-12:]
        findings.append(f"{self.name}: ended by itself with {self.process.returncode}:\n    " + "\n    ".join(tail))
        return True

    def kill(self):
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()


# Kills


def settle_script(seed, late):
    """The last start after the kills: back in reach, the wallet and the backend's balances must come to agree,
    and the outbox must empty, so that nothing shown as earned is missing or paid twice on either side. So must
    the team's experience and the levels' records, once the first-time tutorial is done: until then the game
    takes none of the backend's, by design, and a fresh install's kills may have kept it from ending."""
    lines = [f"# The settlement after the kills.", f"seed {seed}"]
    lines += [f'allow-error "{text}"' for text in expected_errors]
    lines += ["network on", "home", "until backend wallet 90"]
    if late:
        lines += ["until backend progress 60"]
    lines += ["print wallet", "wait 5", "expect backend wallet"]
    if late:
        lines += ["expect backend progress"]
    return "\n".join(lines) + "\n"


def outbox_left(folder):
    """The backend calls that the outbox still holds."""
    path = folder / "backend-outbox.json"
    if not path.exists():
        return []
    try:
        return [entry.get("operation", "?") for entry in json.loads(path.read_text()).get("waiting", [])]
    except ValueError:
        return ["an outbox that cannot be read"]


def kill_chain(setup, chain, kills, rng_seed):
    rng = random.Random(rng_seed)
    late = setup.starts[chain % len(setup.starts)] == "late"
    name = f"kill-{chain}-{'late' if late else 'fresh'}"
    folder = data_folder(setup, name + "-data", late)
    journal = Journal(setup.work / f"{name}.progress", progress=late)
    journal.path.unlink(missing_ok=True)
    # The backend on a loopback port of its own, which lives through the game's kills: it may have carried out
    # a call whose answer the kill cut off, and the resend must not pay twice.
    server = Server(setup, name, folder, late)
    findings = []
    done = 0
    try:
        for round in range(kills + 1):
            # The seeds of the game and of the script, which play the launch again.
            launch_name = f"{name} launch {round} (--seed {rng_seed * 1000 + round}, script seed {rng_seed + round})"
            if round == kills:
                # The last launch shows that the game starts on what the kills left, and that both sides agree.
                started = Launch(setup, folder, journal, rng_seed * 1000 + round, late, settle_script(rng_seed, late),
                                 name, server.url)
                if not started.await_boot(180):
                    findings.append(f"{name}: the game did not boot after the last kill")
                try:
                    started.process.wait(300)
                except subprocess.TimeoutExpired:
                    started.kill()
                    findings.append(f"{name}: the settlement after the last kill did not end")
                if started.process.returncode != 0:
                    tail = started.output_path.read_text().strip().splitlines()[-8:]
                    findings.append(f"{name}: the wallet and the backend did not agree after the kills:\n    "
                                    + "\n    ".join(tail))
                left = outbox_left(folder)
                if left:
                    findings.append(f"{name}: the outbox still holds {', '.join(left)}")
                journal.read_launch(findings, launch_name)
                break
            started = Launch(setup, folder, journal, rng_seed * 1000 + round, late,
                             endless_script(rng_seed + round, flows=late), name, server.url)
            # Most kills come during play, the rest during the boot.
            if rng.random() < 0.8:
                started.await_boot(180)
            time.sleep(rng.uniform(0.05, 6))
            if started.ended_by_itself(findings):
                journal.read_launch(findings, launch_name)
                break
            started.kill()
            done += 1
            journal.read_launch(findings, launch_name)
    finally:
        server.close()
    setup.findings.extend(findings)
    if not findings:
        shutil.rmtree(folder, ignore_errors=True)
    return name, done, journal


def holdings_figures(counts):
    get = counts.get if isinstance(counts, dict) else lambda kind: getattr(counts, kind)
    return (f"{get('compared')} starts compared with what was shown, {get('lost')} rewards lost, "
            f"{get('doubled')} paid twice")


def run_kills(setup, kills):
    if "late" in setup.starts:
        ensure_late_save(setup)
    chains = setup.jobs
    shares = [kills // chains + (1 if n < kills % chains else 0) for n in range(chains)]
    log(f"kill: {kills} kills over {chains} data folders")
    worst = 0
    total = 0
    totals = dict(compared=0, lost=0, doubled=0)
    with concurrent.futures.ThreadPoolExecutor(chains) as pool:
        futures = [pool.submit(kill_chain, setup, n, share, 7000 + n) for n, share in enumerate(shares)]
        for future in concurrent.futures.as_completed(futures):
            name, done, journal = future.result()
            total += done
            worst = max(worst, journal.worst)
            for kind in totals:
                totals[kind] += getattr(journal, kind)
            log(f"  {name}: {done} kills, {journal.starts} starts checked, {journal.boots} boots, "
                f"worst loss {journal.worst:.3f} s; {holdings_figures(journal)}")
    log(f"kill: {total} kills, worst loss {worst:.3f} s of play; {holdings_figures(totals)}")
    return total, worst


# A full disk


class SmallDisk:
    """A filesystem of its own for the data folder, which a filler file can fill."""

    def __init__(self, size_mb):
        self.mount = Path(tempfile.mkdtemp(prefix="orvel-disk-"))
        result = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size_mb}m", "tmpfs", self.mount],
                                capture_output=True, text=True)
        if result.returncode != 0:
            self.mount.rmdir()
            raise PermissionError(result.stderr.strip() or "mount failed")
        self.filler = self.mount / "filler"

    def fill(self):
        try:
            with open(self.filler, "ab") as file:
                while True:
                    file.write(b"\0" * 4096)
                    file.flush()
        except OSError:
            pass

    def free(self):
        self.filler.unlink(missing_ok=True)

    def close(self):
        subprocess.run(["umount", "-l", self.mount])
        self.mount.rmdir()


class Server:
    """The backend on a loopback port, with its database off the small disk: it stands for the service's own,
    whose disk is not the player's."""

    def __init__(self, setup, name, folder, late):
        # The game's own backend database, which the data folder brought, moves to the server; the game and the
        # server share one clock file.
        database = setup.work / f"{name}-backend.db"
        for part in folder.glob("backend.db*"):
            shutil.move(part, database.with_name(database.name + part.name.removeprefix("backend.db")))
        clock_file = setup.work / f"{name}.clock"
        clock_file.write_text((setup.late_clock if late else "2027-01-04T10:00:00Z") + "\n")
        self.output = open(setup.work / f"{name}-server.out", "w")
        self.process = subprocess.Popen(
            [setup.build / "bin" / "orvel-server", "--db", database, "--port", "0", "--clock-file", clock_file],
            stdout=subprocess.PIPE, stderr=self.output, text=True)
        # The first line names the address.
        self.url = self.process.stdout.readline().split()[-1].rstrip("/")

    def close(self):
        self.process.kill()
        self.process.wait()
        self.output.close()


def disk_rounds(setup, disk, late, rounds, findings):
    """Fills the disk under a running game in three ways, in turn: space returns while it runs; it is killed
    on the full disk and starts once space has returned; it is killed, starts on the full disk and is killed
    again. Returns the rounds played and the journal."""
    name = f"disk-{'late' if late else 'fresh'}"
    folder = disk.mount / f"{name}-data"
    if late:
        shutil.copytree(setup.late_save, folder)
    else:
        folder.mkdir()
    journal = Journal(setup.work / f"{name}.progress", progress=late)
    journal.path.unlink(missing_ok=True)
    server = Server(setup, name, folder, late)
    try:
        return disk_rounds_served(setup, disk, late, rounds, findings, name, folder, journal, server.url)
    finally:
        server.close()


def disk_rounds_served(setup, disk, late, rounds, findings, name, folder, journal, backend):
    # The play since this moment could not be written: the next start may lack it.
    forgiven_from = None
    seed = 9000 + (100 if late else 0)
    # Restarts inside a script would be judged without the full disk's allowance.
    script = lambda: endless_script(seed, disk_errors, restarts=False)
    done = 0
    for round in range(rounds + 1):
        rng = random.Random(seed)
        seed += 1
        game = Launch(setup, folder, journal, seed, late, script(), name, backend)
        if round == rounds:
            if not game.await_boot(180):
                findings.append(f"{name}: the game did not boot after the last round")
            game.ended_by_itself(findings) or game.kill()
            journal.read_launch(findings, name, forgiven_from)
            break
        game.await_boot(180)
        time.sleep(rng.uniform(1, 5))
        disk.fill()
        filled = time.monotonic()
        time.sleep(rng.uniform(2, 6))
        if game.ended_by_itself(findings):
            break
        way = round % 3
        if way == 0:
            disk.free()
            time.sleep(rng.uniform(1.5, 4))
            if game.ended_by_itself(findings):
                break
            game.kill()
            journal.read_launch(findings, name, forgiven_from)
            forgiven_from = None
        else:
            game.kill()
            journal.read_launch(findings, name, forgiven_from)
            forgiven_from = journal.played_at(filled)
            if way == 2:
                game = Launch(setup, folder, journal, seed + 500, late, script(), name, backend)
                if not game.await_boot(180):
                    findings.append(f"{name}: the game did not boot on a full disk")
                time.sleep(rng.uniform(2, 6))
                if game.ended_by_itself(findings):
                    break
                game.kill()
                journal.read_launch(findings, name, forgiven_from)
            disk.free()
        done += 1
    shutil.rmtree(folder, ignore_errors=True)
    disk.free()
    return done, journal


def run_disk(setup, rounds):
    # Room for what the game writes as it plays, its backend's journal too, until the filler takes the rest.
    size = 32
    if "late" in setup.starts:
        ensure_late_save(setup)
        size += sum(f.stat().st_size for f in setup.late_save.rglob("*") if f.is_file()) // 2**20
    try:
        disk = SmallDisk(size)
    except PermissionError as error:
        log(f"disk: skipped, since no filesystem can be mounted here ({error})")
        return 0, 0
    log(f"disk: {rounds} rounds of filling a {size} MB filesystem under the game")
    findings = []
    done = 0
    worst = 0
    totals = dict(compared=0, lost=0, doubled=0)
    try:
        for late in (start == "late" for start in setup.starts):
            share = rounds // len(setup.starts) + (1 if not late and rounds % len(setup.starts) else 0)
            played, journal = disk_rounds(setup, disk, late, share, findings)
            done += played
            worst = max(worst, journal.worst)
            for kind in totals:
                totals[kind] += getattr(journal, kind)
            log(f"  {'late' if late else 'fresh'}: {played} rounds, {journal.starts} starts checked, "
                f"{journal.boots} boots, worst loss beside what the full disk kept out {journal.worst:.3f} s; "
                f"{holdings_figures(journal)}")
    finally:
        disk.close()
    setup.findings.extend(findings)
    log(f"disk: {done} rounds, worst loss {worst:.3f} s; {holdings_figures(totals)}")
    return done, worst


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--jobs", type=int, default=4, help="processes at once (4)")
    parser.add_argument("--from", dest="starts", choices=["fresh", "late", "both"], default="both",
                        help="start from a fresh install, a late save, or both in turn (both)")
    parser.add_argument("--session", type=int, default=2500, help="random actions in each session (2500)")
    parser.add_argument("--seed", type=int, default=1000, help="the first session's seed (1000)")
    parser.add_argument("what", choices=["monkey", "kill", "disk", "all"], nargs="?", default="all")
    parser.add_argument("count", type=int, nargs="?")
    options = parser.parse_args()
    build = options.build.resolve()
    work = build / "soak" / options.what
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    starts = ("fresh", "late") if options.starts == "both" else (options.starts,)
    setup = Setup(build=build, jobs=options.jobs, work=work, starts=starts, first_seed=options.seed,
                  session_actions=options.session)
    if not setup.player.exists():
        sys.exit(f"there is no {setup.player}: build first")
    if options.what in ("monkey", "all"):
        run_monkey(setup, options.count or 200_000)
    if options.what in ("kill", "all"):
        run_kills(setup, options.count if options.what == "kill" and options.count else 300)
    if options.what in ("disk", "all"):
        run_disk(setup, options.count if options.what == "disk" and options.count else 12)
    for finding in setup.findings:
        log(f"FINDING {finding}")
    log(f"{len(setup.findings)} findings")
    return 1 if setup.findings else 0


if __name__ == "__main__":
    sys.exit(main())
