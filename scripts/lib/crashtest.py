"""Kills the headless game at chosen writes, syncs and truncations of its save, WAL and journal
(through the fault shim) and at random times, and checks every save left behind: it passes PRAGMA
integrity_check, holds exactly the whole save of one turnover of an unkilled run of the same game
(every key, routine lists included), is no older than what the game had written by then, and
loads without being moved aside.

With --power-cut the kills become power cuts: the shim keeps each file as of its last completed
sync and every write since, and after the kill the files are rebuilt as a power cut could leave
them (the unsynced writes dropped, some kept, torn at a 512-byte boundary), several times per
kill; each rebuilt save must pass the same checks, and hold at least every turnover whose commit
the game had finished (moved on from) before the cut. Run by scripts/crashtest."""

import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

args = [a for a in sys.argv[1:] if not a.startswith("--")]
power_cut = "--power-cut" in sys.argv[1:]
build, wanted = args[0], int(args[1])
game = os.path.join(build, "komorebi")
shim = os.path.join(build, "libkomorebi_fault_shim.so")
months = 8
VARIANTS = ["dropped", "torn", "subset", "mixed"]   # the rebuilt saves of one power cut
TAGS = {"db": "", "wal": "-wal", "journal": "-journal"}

# A new game: the title, the opening with its first turnover, then months passed one by one.
script = "wait 1\ntap startb\nwait 170\ndump\n"
script += "tap manbutton\nwait 0.1\ntap manzaiclose\nframes 2\ntap agreeyes\nwait 20\ndump\n" * months
script += "quit\n"

ROOM_KEYS = ["rent", "nopay", "dis"] + [f"rc{p}" for p in range(5)] + [f"rcinc{p}" for p in range(5)]


def state_of_dump(d):
    """The whole save a dump's state is stored as: every key the game writes, keyed as the save
    keys them, the routine lists included."""
    s = d["status"]
    out = {"flag": s["flag"], "yen": s["yen"], "month": s["monthint"], "pop": s["pop"],
           "alv": s["apartlv"], "llv": s["livelv"]}
    for i, r in enumerate(s["rooms"]):
        R = f"data{i + 1:02d}"
        out["rent" + R], out["nopay" + R], out["dis" + R] = r["rrent"], r["rnopay"], r["rdis"]
        for p in range(5):
            out[f"rc{p}{R}"], out[f"rcinc{p}{R}"] = r["rc"][p], r["rcinc"][p]
    for c, known in enumerate(s["charasave"]):
        for e, routine in enumerate(known):
            out[f"netadata{c:03d}data{e:03d}"] = routine
    return out


def read_save(folder):
    """The save in folder as SQLite reads it (through a copy: opening replays a WAL or a journal,
    and the game must meet the files as left): None for no save or an empty one, the rows as a
    dict, or ("corrupt", why)."""
    path = os.path.join(folder, "save.db")
    if not os.path.exists(path) or os.path.getsize(path) == 0:
        return None
    copy = tempfile.mkdtemp(prefix="read-", dir=work)
    try:
        for suffix in TAGS.values():
            if os.path.exists(path + suffix):
                shutil.copy(path + suffix, os.path.join(copy, "save.db" + suffix))
        db = sqlite3.connect(os.path.join(copy, "save.db"))
        try:
            check = db.execute("PRAGMA integrity_check").fetchall()
            if check != [("ok",)]:
                return ("corrupt", str(check[:3]))
            tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
            if "prefs" not in tables:
                return None
            rows = dict(db.execute("SELECT key, value FROM prefs"))
            return as_loaded(rows) if rows else None
        except sqlite3.DatabaseError as e:
            return ("corrupt", str(e))
        finally:
            db.close()
    finally:
        shutil.rmtree(copy, ignore_errors=True)


# A comedian with no stored list knows his starting routine, as the game loads a save.
STARTING = [c["cboke"] for c in json.loads(subprocess.run([game, "--dump-catalogues"], capture_output=True,
                                                          check=True).stdout)["charas"]]


def as_loaded(rows):
    """The rows as the game reads them: a routine list never written is the starting routine."""
    out = dict(rows)
    for c, routine in enumerate(STARTING):
        if not any(k.startswith(f"netadata{c:03d}data") for k in rows):
            out[f"netadata{c:03d}data000"] = routine
    return out


def describe(state, states):
    """Why a save is not one of the turnover states: its keys that differ from the nearest one."""
    nearest = min(states, key=lambda s: len(set(s.items()) ^ set(state.items())))
    diff = sorted(k for k in set(state) | set(nearest) if state.get(k) != nearest.get(k))
    return ", ".join(f"{k}={state.get(k, '-')} (turnover: {nearest.get(k, '-')})" for k in diff[:6])


def run(folder, env=None, timeout=120):
    path = os.path.join(folder, "save.db")
    full_env = dict(os.environ, **(env or {}))
    return subprocess.run([game, "--headless", "--seed", str(seed), "--save", path, "--script", "-"],
                          input=script.encode(), capture_output=True, env=full_env, timeout=timeout)


def shim_env(folder, **extra):
    env = {"LD_PRELOAD": shim, "KOMOREBI_FAULT_PATH": os.path.join(os.path.realpath(folder), "save.db")}
    env.update({k: str(v) for k, v in extra.items()})
    return env


class Reference:
    """An unkilled run of one seed: its turnover states (from its dumps), and after each watched
    event the save as it stood (what a kill after it leaves) and the event's kind."""

    def __init__(self, seed_):
        folder = tempfile.mkdtemp(prefix="ref-", dir=work)
        snapshots = os.path.join(folder, "snapshots")
        os.mkdir(snapshots)
        log = os.path.join(folder, "events.log")
        started = time.monotonic()
        r = run(folder, shim_env(folder, KOMOREBI_FAULT_SNAPSHOT=snapshots, KOMOREBI_FAULT_LOG=log))
        self.took = time.monotonic() - started
        if r.returncode != 0:
            sys.exit("crashtest: the unkilled run failed:\n" + r.stderr.decode())
        self.states = [state_of_dump(json.loads(line)) for line in r.stdout.decode().splitlines()]
        with open(log) as f:
            self.kinds = [None] + [line.split()[1] for line in f]
        self.total = len(self.kinds) - 1
        # after[n]: the save after event n (after[0]: before any).
        self.after = [None] + [read_save(os.path.join(snapshots, str(n))) for n in range(1, self.total + 1)]
        final = read_save(folder)
        shutil.rmtree(folder)
        # The unkilled run itself: each state it ever wrote is a turnover's, and it ends with the
        # last. A state that is none is counted, and stands for the nearest before it.
        for n, state in enumerate(self.after):
            if state is not None and self.position(state) is None:
                tally["mixed"] += 1
                print(f"  seed {seed_}, unkilled: after event {n} ({self.kinds[n]}) the save holds no one turnover: "
                      f"{describe(state, self.states) if isinstance(state, dict) else state}")
                self.after[n] = self.after[n - 1]
        if final != self.states[-1]:
            tally["lost"] += 1
            print(f"  seed {seed_}, unkilled: the save at the end holds "
                  f"{'nothing' if final is None else 'not the last turnover: ' + describe(final, self.states)}")

    def position(self, state):
        """The last turnover whose whole save this is; -1 for no save; None for none."""
        if state is None:
            return -1
        found = [i for i, s in enumerate(self.states) if s == state]
        return found[-1] if found else None

    def floor_kill(self, done):
        """A kill after `done` events leaves every write made: the save after event `done`."""
        return self.position(self.after[done])

    def floor_power(self, done):
        """A power cut after `done` events may take any write not synced, but not a commit the game
        had finished: one after whose last write the game went on (an event other than the
        commit's own syncs followed it)."""
        floor = -1
        for c in range(1, done + 1):
            if self.after[c] != self.after[c - 1] and self.after[c] is not None:
                if any(self.kinds[e] != "sync" for e in range(c + 1, done + 1)):
                    floor = max(floor, self.position(self.after[c]))
        return floor


def check(folder, ref, floor, tally, what):
    state = read_save(folder)
    if isinstance(state, tuple):
        tally["corrupt"] += 1
        print(f"  {what}: {state[1]}")
        return
    at = ref.position(state)
    if at is None:
        tally["mixed"] += 1
        print(f"  {what}: the save holds no one turnover: {describe(state, ref.states)}")
        return
    if at < floor:
        tally["lost"] += 1
        print(f"  {what}: the save holds {'no turnover' if at < 0 else 'turnover ' + str(at + 1)}, "
              f"but the game had written turnover {floor + 1}")
    loaded = subprocess.run([game, "--headless", "--seed", "1", "--save", os.path.join(folder, "save.db"),
                             "--script", "-"], input=b"frames 1\ndump\nquit\n", capture_output=True, timeout=60)
    broken = [n for n in os.listdir(folder) if ".broken-" in n]
    if loaded.returncode != 0 or broken or b"moved" in loaded.stderr or b"not be kept" in loaded.stderr:
        tally["moved aside"] += 1
        print(f"  {what}: the game did not load the save: {loaded.stderr.decode().strip()}")
        return
    if state is not None:
        d = state_of_dump(json.loads(loaded.stdout.decode().splitlines()[0]))
        if (d["month"], d["yen"]) != (state["month"], state["yen"]):
            tally["mixed"] += 1
            print(f"  {what}: the game loaded month {d['month']} and {d['yen']} yen, the save holds "
                  f"month {state['month']} and {state['yen']} yen")


def read_ops(path):
    """A file's writes and truncations since its last sync, as the shim recorded them."""
    ops = []
    with open(path, "rb") as f:
        data = f.read()
    at = 0
    while at < len(data):
        end = data.index(b"\n", at)
        head = data[at:end].split()
        at = end + 1
        if head[0] == b"W":
            offset, length = int(head[1]), int(head[2])
            ops.append(("W", offset, data[at:at + length]))
            at += length + 1
        else:
            ops.append(("T", int(head[1]), None))
    return ops


def apply(base, ops):
    content = bytearray(base)
    for kind, offset, payload in ops:
        if kind == "T":
            del content[offset:]
        else:
            if len(content) < offset:
                content.extend(b"\0" * (offset - len(content)))
            content[offset:offset + len(payload)] = payload
    return bytes(content)


def torn(op, chance):
    """The write cut at one of the 512-byte boundaries it crosses, as a disk that lost power
    mid-write keeps its first sectors; the write itself when it crosses none."""
    kind, offset, payload = op
    if kind != "W":
        return op
    cuts = [c for c in range((offset // 512 + 1) * 512, offset + len(payload), 512)]
    return op if not cuts else (kind, offset, payload[:chance.choice(cuts) - offset])


def rebuild(power, folder, into, variant, chance):
    """The save, WAL and journal as a power cut could leave them: each file as of its last sync,
    plus some of the writes since, by variant. Returns whether the shim's records add up to what
    the kill left (all writes kept), a check on the records themselves."""
    exact = True
    os.mkdir(into)
    for tag, suffix in TAGS.items():
        left = os.path.join(folder, "save.db" + suffix)
        if not os.path.exists(left):
            continue   # deleted (a journal after its commit): gone with the cut as well
        with open(os.path.join(power, "durable-" + tag), "rb") as f:
            base = f.read()
        ops = read_ops(os.path.join(power, "ops-" + tag))
        with open(left, "rb") as f:
            exact = exact and apply(base, ops) == f.read()
        if variant == "dropped":
            kept = []
        elif variant == "torn":
            n = chance.randint(0, len(ops))
            kept = ops[:n] + ([torn(ops[n], chance)] if n < len(ops) else [])
        elif variant == "subset":
            kept = [op for op in ops if chance.random() < 0.5]
        else:
            kept = []
            for op in ops:
                roll = chance.random()
                if roll < 0.4:
                    kept.append(op)
                elif roll < 0.7:
                    kept.append(torn(op, chance))
        with open(os.path.join(into, "save.db" + suffix), "wb") as f:
            f.write(apply(base, kept))
    return exact


work = tempfile.mkdtemp(prefix="komorebi-crashtest-")
counted = "power cuts" if power_cut else "kills"
tally = {counted: 0, "corrupt": 0, "mixed": 0, "lost": 0, "moved aside": 0}
chance = random.Random(int(os.environ.get("KOMOREBI_CRASHTEST_SEED", "1")))
references = {}
try:
    seed = 1
    plan = []   # (seed, kill point or None for a random time, "before" or "after")
    kills = -(-wanted // len(VARIANTS)) if power_cut else wanted
    chosen = kills if power_cut else kills * 3 // 4
    while len(plan) < chosen:
        references[seed] = Reference(seed)
        points = [(seed, k, when) for k in range(1, references[seed].total + 1) for when in ("before", "after")]
        chance.shuffle(points)
        plan += points[:chosen - len(plan)]
        seed += 1
    plan += [(1 + i % max(seed - 1, 1), None, None) for i in range(kills - chosen)]
    for seed, point, when in plan:
        ref = references[seed]
        folder = tempfile.mkdtemp(prefix="kill-", dir=work)
        save_folder = os.path.join(folder, "game")
        os.mkdir(save_folder)
        if point is None:
            what = f"seed {seed}, random time"
            game_run = subprocess.Popen([game, "--headless", "--seed", str(seed), "--save",
                                         os.path.join(save_folder, "save.db"), "--script", "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
            game_run.stdin.write(script.encode())
            game_run.stdin.close()
            time.sleep(chance.uniform(0, ref.took))
            game_run.send_signal(signal.SIGKILL)
            game_run.wait()
            tally[counted] += 1
            check(save_folder, ref, -1, tally, what)
        else:
            what = f"seed {seed}, {when} event {point} of {ref.total} ({ref.kinds[point]})"
            done = point if when == "after" else point - 1
            extra = {"KOMOREBI_FAULT_KILL_AT": point, "KOMOREBI_FAULT_KILL_WHEN": when}
            power = os.path.join(folder, "power")
            if power_cut:
                os.mkdir(power)
                extra["KOMOREBI_FAULT_POWER"] = power
            r = run(save_folder, shim_env(save_folder, **extra))
            if r.returncode != -signal.SIGKILL:
                print(f"  {what}: the game was not killed (exit {r.returncode})")
            if not power_cut:
                tally[counted] += 1
                check(save_folder, ref, ref.floor_kill(done), tally, what)
            else:
                for variant in VARIANTS:
                    if tally[counted] >= wanted:
                        break
                    into = os.path.join(folder, variant)
                    if not rebuild(power, save_folder, into, variant, chance):
                        sys.exit(f"crashtest: {what}: the shim's records do not add up to the files the kill left")
                    tally[counted] += 1
                    check(into, ref, ref.floor_power(done), tally, f"{what}, {variant}")
        shutil.rmtree(folder)
finally:
    shutil.rmtree(work, ignore_errors=True)

print(", ".join(f"{k}: {v}" for k, v in tally.items()))
sys.exit(0 if tally["corrupt"] == tally["mixed"] == tally["lost"] == tally["moved aside"] == 0 else 1)
