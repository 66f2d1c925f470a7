"""Kills the headless game with SIGKILL at chosen writes, syncs and truncations of its save and
WAL (through the fault shim) and at random times, and checks every save left behind: it passes
PRAGMA integrity_check, holds the values of exactly one turnover of an unkilled run of the same
game, and the game loads it without moving it aside. Run by scripts/crashtest."""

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

build, kills = sys.argv[1], int(sys.argv[2])
game = os.path.join(build, "komorebi")
shim = os.path.join(build, "libkomorebi_fault_shim.so")
months = 8

# A new game: the title, the opening with its first turnover, then months passed one by one.
script = "wait 1\ntap startb\nwait 170\ndump\n"
script += "tap manbutton\nwait 0.1\ntap manzaiclose\nframes 2\ntap agreeyes\nwait 20\ndump\n" * months
script += "quit\n"

ROOM_KEYS = ["rent", "nopay", "dis"] + [f"rc{p}" for p in range(5)] + [f"rcinc{p}" for p in range(5)]


def state_of_dump(d):
    """The turnover values a dump shows, keyed as the save keys them."""
    s = d["status"]
    out = {"flag": s["flag"], "yen": s["yen"], "month": s["monthint"], "pop": s["pop"],
           "alv": s["apartlv"], "llv": s["livelv"]}
    for i, r in enumerate(s["rooms"]):
        R = f"data{i + 1:02d}"
        out["rent" + R], out["nopay" + R], out["dis" + R] = r["rrent"], r["rnopay"], r["rdis"]
        for p in range(5):
            out[f"rc{p}{R}"], out[f"rcinc{p}{R}"] = r["rc"][p], r["rcinc"][p]
    return out


def state_of_rows(rows):
    """The same values from the save's rows (routine lists and volumes left out), or None for a
    save that holds no turnover yet."""
    keys = {"flag", "yen", "month", "pop", "alv", "llv"}
    keys |= {k + f"data{i:02d}" for k in ROOM_KEYS for i in range(1, 11)}
    found = {k: v for k, v in rows.items() if k in keys}
    if not found:
        return None
    if len(found) != len(keys):
        return "partial: " + ", ".join(sorted(keys - set(found))[:5])
    return found


def run(folder, env=None, timeout=120):
    path = os.path.join(folder, "save.db")
    full_env = dict(os.environ, **(env or {}))
    return subprocess.run([game, "--headless", "--seed", str(seed), "--save", path, "--script", "-"],
                          input=script.encode(), capture_output=True, env=full_env, timeout=timeout)


def shim_env(folder, **extra):
    env = {"LD_PRELOAD": shim, "KOMOREBI_FAULT_PATH": os.path.join(os.path.realpath(folder), "save.db")}
    env.update({k: str(v) for k, v in extra.items()})
    return env


references = {}


def reference(seed_):
    """Total watched events and the turnover states of an unkilled run."""
    if seed_ not in references:
        folder = tempfile.mkdtemp(prefix="komorebi-crash-ref-", dir=work)
        count = os.path.join(folder, "count")
        started = time.monotonic()
        r = run(folder, shim_env(folder, KOMOREBI_FAULT_COUNT=count))
        took = time.monotonic() - started
        if r.returncode != 0:
            sys.exit("crashtest: the unkilled run failed:\n" + r.stderr.decode())
        dumps = [json.loads(line) for line in r.stdout.decode().splitlines()]
        states = [state_of_dump(d) for d in dumps]
        with open(count) as f:
            total = int(f.read())
        references[seed_] = (total, states, took)
        shutil.rmtree(folder)
    return references[seed_]


def check(folder, states, tally, what):
    path = os.path.join(folder, "save.db")
    # Read a copy: opening the save replays its WAL, and the game must meet the files as left.
    copy = os.path.join(folder, "copy")
    os.mkdir(copy)
    for suffix in ["", "-wal", "-journal"]:
        if os.path.exists(path + suffix):
            shutil.copy(path + suffix, os.path.join(copy, "save.db" + suffix))
    rows = {}
    copied = os.path.join(copy, "save.db")
    if os.path.exists(copied) and os.path.getsize(copied) > 0:
        db = sqlite3.connect(copied)
        try:
            ok = db.execute("PRAGMA integrity_check").fetchall() == [("ok",)]
            tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
            if "prefs" in tables:
                rows = dict(db.execute("SELECT key, value FROM prefs"))
        except sqlite3.DatabaseError as e:
            ok = False
            print(f"  {what}: {e}")
        db.close()
        if not ok:
            tally["corrupt"] += 1
            print(f"  {what}: integrity check failed")
            return
    state = state_of_rows(rows)
    if state is not None and state not in states:
        tally["inconsistent"] += 1
        print(f"  {what}: the save holds no one turnover ({state if isinstance(state, str) else 'mixed values'})")
    loaded = subprocess.run([game, "--headless", "--seed", "1", "--save", path, "--script", "-"],
                            input=b"frames 1\ndump\nquit\n", capture_output=True, timeout=60)
    broken = [n for n in os.listdir(folder) if ".broken-" in n]
    if loaded.returncode != 0 or broken or b"moved" in loaded.stderr or b"not be kept" in loaded.stderr:
        tally["moved aside"] += 1
        print(f"  {what}: the game did not load the save: {loaded.stderr.decode().strip()}")
        return
    if state is not None and not isinstance(state, str):
        d = state_of_dump(json.loads(loaded.stdout.decode().splitlines()[0]))
        if (d["month"], d["yen"]) != (state["month"], state["yen"]):
            tally["inconsistent"] += 1
            print(f"  {what}: the game loaded month {d['month']} and {d['yen']} yen, the save holds "
                  f"month {state['month']} and {state['yen']} yen")


work = tempfile.mkdtemp(prefix="komorebi-crashtest-")
tally = {"kills": 0, "corrupt": 0, "inconsistent": 0, "moved aside": 0}
chance = random.Random(int(os.environ.get("KOMOREBI_CRASHTEST_SEED", "1")))
try:
    seed = 1
    plan = []   # (seed, kill point or None for a random time, "before" or "after")
    chosen = kills * 3 // 4
    while len(plan) < chosen:
        total, _, _ = reference(seed)
        points = [(seed, k, when) for k in range(1, total + 1) for when in ("before", "after")]
        chance.shuffle(points)
        plan += points[:chosen - len(plan)]
        seed += 1
    plan += [(1 + i % max(seed - 1, 1), None, None) for i in range(kills - chosen)]
    for i, (seed, point, when) in enumerate(plan):
        total, states, took = reference(seed)
        folder = tempfile.mkdtemp(prefix="kill-", dir=work)
        if point is None:
            what = f"seed {seed}, random time"
            game_run = subprocess.Popen([game, "--headless", "--seed", str(seed), "--save",
                                         os.path.join(folder, "save.db"), "--script", "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
            game_run.stdin.write(script.encode())
            game_run.stdin.close()
            time.sleep(chance.uniform(0, took))
            game_run.send_signal(signal.SIGKILL)
            game_run.wait()
        else:
            what = f"seed {seed}, {when} event {point} of {total}"
            r = run(folder, shim_env(folder, KOMOREBI_FAULT_KILL_AT=point, KOMOREBI_FAULT_KILL_WHEN=when))
            if r.returncode != -signal.SIGKILL:
                print(f"  {what}: the game was not killed (exit {r.returncode})")
        tally["kills"] += 1
        check(folder, [None] + states, tally, what)
        shutil.rmtree(folder)
finally:
    shutil.rmtree(work, ignore_errors=True)

print(", ".join(f"{k}: {v}" for k, v in tally.items()))
sys.exit(0 if tally["corrupt"] == tally["inconsistent"] == tally["moved aside"] == 0 else 1)
