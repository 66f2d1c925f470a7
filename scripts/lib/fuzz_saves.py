"""Starts the sanitizer build of the game on mutated saves (byte flips, truncations, journals and
WALs beside, wrong kinds, extreme values) and plays a month on each. Counts crashes (a signal or
an exit status other than 0), sanitizer reports, originals moved aside but not byte for byte,
damaged saves that were not moved aside at all (deleted, or changed where they lie), and readable
saves that were moved aside. Whether a save is damaged is judged on a copy, beside the game, by
the save file's rules. Run by scripts/fuzz-saves."""

import concurrent.futures
import hashlib
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile

build, count = sys.argv[1], int(sys.argv[2])
game = os.path.join(build, "komorebi")
jobs = int(os.environ.get("KOMOREBI_FUZZ_JOBS", "4"))
env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=1",
           UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
# Start from the title, play on into a month's turnover and a look at the hub.
script = b"wait 1\ntap startb\nframes 2\nset monthcon.monthup true\nwait 12\ndump\nquit\n"
opening = b"wait 1\ntap startb\nwait 170\n" + b"tap manbutton\nwait 0.1\ntap manzaiclose\nframes 2\ntap agreeyes\nwait 20\n" * 2 + b"quit\n"

work = tempfile.mkdtemp(prefix="komorebi-fuzz-")
SUFFIXES = ["", "-wal", "-journal"]


def play(folder, what_script, timeout=300):
    return subprocess.run([game, "--headless", "--seed", "1", "--save", os.path.join(folder, "save.db"),
                           "--script", "-"], input=what_script, capture_output=True, env=env, timeout=timeout)


def read(path):
    with open(path, "rb") as f:
        return f.read()


# The seeds: a save of a game two months in, and a copy of its files taken while a commit sits
# in the WAL (a kill's leftovers).
seed_folder = os.path.join(work, "seed")
os.mkdir(seed_folder)
r = play(seed_folder, opening)
if r.returncode != 0:
    sys.exit("fuzz-saves: the seed game failed:\n" + r.stderr.decode())
good = read(os.path.join(seed_folder, "save.db"))
wal_db = sqlite3.connect(os.path.join(seed_folder, "save.db"))
wal_db.execute("PRAGMA journal_mode=WAL")
wal_db.execute("UPDATE prefs SET value = value + 1 WHERE key = 'yen'")
wal_db.commit()
wal_copy = read(os.path.join(seed_folder, "save.db")), read(os.path.join(seed_folder, "save.db-wal"))
wal_db.close()
db = sqlite3.connect(os.path.join(seed_folder, "save.db"))
keys = [k for (k,) in db.execute("SELECT key FROM prefs")]
db.close()

EXTREMES = [2147483647, -2147483648, 2147483648, -2147483649, 1 << 40, -1, 0, 99995001, 100000000, 2, 13, 999]


def sql_mutation(chance, folder):
    """A save whose rows are changed with SQL: wrong kinds, odd values, extreme values, lost rows."""
    path = os.path.join(folder, "save.db")
    with open(path, "wb") as f:
        f.write(good)
    db = sqlite3.connect(path)
    db.execute("PRAGMA ignore_check_constraints=ON")
    for _ in range(chance.randint(1, 12)):
        key = chance.choice(keys + ["flag", "yen", "month", "pop", "alv", "llv", "sbgm", "sse",
                                    "netadata001data000", "netadata999data999", "rentdata10"])
        kind = chance.random()
        if kind < 0.45:
            db.execute("INSERT OR REPLACE INTO prefs VALUES (?, 'int', ?)", (key, chance.choice(EXTREMES)))
        elif kind < 0.55:
            db.execute("INSERT OR REPLACE INTO prefs VALUES (?, 'float', ?)",
                       (key, chance.choice([1e300, -1e300, 3.5, -80.0, float("inf"), float("-inf")])))
        elif kind < 0.65:
            db.execute("INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)",
                       (key, chance.choice(["int", "float", "text", ""]),
                        chance.choice(["lots", b"\x00\x01", 1.5, 7, ""])))
        elif kind < 0.75:
            db.execute("DELETE FROM prefs WHERE key = ?", (key,))
        elif kind < 0.8:
            db.execute("PRAGMA user_version = %d" % chance.choice([0, 2, -1]))
        elif kind < 0.85:
            db.execute("PRAGMA application_id = %d" % chance.choice([0, 1, 0x4b4d5243]))
        elif kind < 0.9:
            db.execute("INSERT OR REPLACE INTO prefs VALUES (?, 'int', ?)", (key, chance.randint(-100000, 100000000)))
        else:
            db.execute("UPDATE prefs SET value = -value WHERE kind = 'int'")
    db.commit()
    db.close()
    for suffix in ["-wal", "-shm"]:
        if os.path.exists(path + suffix):
            os.remove(path + suffix)


def byte_mutation(chance, folder):
    """Damaged files: flipped bytes, truncation, garbage, journals and WALs beside, wrong kinds of file."""
    path = os.path.join(folder, "save.db")
    kind = chance.randrange(7)
    data = bytearray(good)
    if kind == 0:
        for _ in range(chance.randint(1, 40)):
            data[chance.randrange(len(data))] ^= 1 << chance.randrange(8)
    elif kind == 1:
        data = data[:chance.randrange(len(data))]
    elif kind == 2:
        data = bytearray(chance.randbytes(chance.randint(0, 9000)))
        if chance.random() < 0.5:
            data[:16] = b"SQLite format 3\x00"
    elif kind == 3:
        main, wal = bytearray(wal_copy[0]), bytearray(wal_copy[1])
        for _ in range(chance.randint(0, 10)):
            wal[chance.randrange(len(wal))] ^= 1 << chance.randrange(8)
        if chance.random() < 0.3:
            wal = wal[:chance.randrange(len(wal))]
        data = main
        with open(path + "-wal", "wb") as f:
            f.write(wal)
    elif kind == 4:
        with open(path + "-journal", "wb") as f:
            f.write(chance.choice([chance.randbytes(chance.randint(1, 5000)), good[:4096], b"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7"
                                   + chance.randbytes(600)]))
    elif kind == 5:
        with open(path + chance.choice(["-wal", "-journal"]), "wb") as f:
            f.write(chance.randbytes(chance.randint(1, 70000)))
        for _ in range(chance.randint(0, 5)):
            data[chance.randrange(len(data))] ^= 1 << chance.randrange(8)
    else:
        choice = chance.randrange(3)
        if choice == 0:
            os.mkdir(path)
            return
        if choice == 1:
            os.symlink("/nonexistent/save.db", path)
            return
        data = bytearray()
    with open(path, "wb") as f:
        f.write(data)


APP_ID, VERSION = 0x4B4D5242, 1
SCHEMA = [("index", "sqlite_autoindex_prefs_1", None),
          ("table", "prefs", "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN "
                             "('int','float')), value NOT NULL)")]


def verdict(folder):
    """What the files at the save's place are, judged on a copy as the game's rules say and
    without the game: "damaged" (not a save of the game: it must be moved aside as it is),
    "save" (a readable save, odd values and all: it must be loaded where it is), "blank" (no file
    or an empty database: a new game starts in it) or "unusable" (not a file at all: left alone)."""
    path = os.path.join(folder, "save.db")
    if not os.path.lexists(path) or not os.path.exists(path):
        return "blank"
    if not os.path.isfile(path):
        return "unusable"
    if os.path.getsize(path) == 0:
        return "blank"
    if read(path)[:16] != b"SQLite format 3\x00":
        return "damaged"
    copy = tempfile.mkdtemp(prefix="verdict-", dir=work)
    try:
        for suffix in SUFFIXES:
            if os.path.isfile(path + suffix) and os.path.getsize(path + suffix) > 0:
                shutil.copy(path + suffix, os.path.join(copy, "save.db" + suffix))
        db = sqlite3.connect(os.path.join(copy, "save.db"))
        # A flipped byte may leave text that is not UTF-8; it is compared as the game compares it.
        db.text_factory = lambda raw: raw.decode("utf-8", "replace")
        try:
            if db.execute("PRAGMA quick_check").fetchall() != [("ok",)]:
                return "damaged"
            app, version = db.execute("SELECT application_id, user_version FROM pragma_application_id, "
                                      "pragma_user_version").fetchone()
            tables = db.execute("SELECT type, name, sql FROM sqlite_schema ORDER BY name").fetchall()
            if not tables and app in (0, APP_ID):
                return "blank"
            if app != APP_ID or version != VERSION or sorted(tables) != SCHEMA:
                return "damaged"
            for key_type, kind, value_type, value in db.execute(
                    "SELECT typeof(key), kind, typeof(value), value FROM prefs"):
                if key_type != "text":
                    return "damaged"
                if kind == "int" and value_type == "integer" and -2 ** 31 <= value < 2 ** 31:
                    continue
                if kind == "float" and value_type in ("real", "integer"):
                    continue
                return "damaged"
            return "save"
        except (sqlite3.DatabaseError, UnicodeDecodeError):   # SQLite's own message may quote the bad bytes
            return "damaged"
        finally:
            db.close()
    finally:
        shutil.rmtree(copy, ignore_errors=True)


def one(i):
    chance = random.Random(i)
    folder = tempfile.mkdtemp(prefix=f"case-{i}-", dir=work)
    try:
        (sql_mutation if chance.random() < 0.45 else byte_mutation)(chance, folder)
        path = os.path.join(folder, "save.db")
        before = {s: read(path + s) for s in SUFFIXES if os.path.isfile(path + s) and not os.path.islink(path + s)}
        expected = verdict(folder)
        r = play(folder, script)
        err = r.stderr.decode(errors="replace")
        result = {"crash": 0, "sanitizer": 0, "overwritten": 0, "not moved": 0, "save refused": 0, "moved": 0}
        if "runtime error" in err or "Sanitizer" in err:
            result["sanitizer"] = 1
        elif r.returncode != 0:
            result["crash"] = 1
        aside = sorted(n for n in os.listdir(folder) if ".broken-" in n and not n.endswith(("-wal", "-journal", "-shm")))
        result["moved"] = int(bool(aside))
        for name in aside:
            for suffix, original in before.items():
                moved = os.path.join(folder, name + suffix)
                if not os.path.exists(moved) or read(moved) != original:
                    result["overwritten"] = 1
                    err += f"\n{name + suffix} differs from the original ({len(original)} bytes before)"
        if "moved to" in err and not aside:
            result["overwritten"] = 1
        # A damaged save deleted, or changed where it lies, is lost to the player as surely as one
        # written over; a readable save moved aside is a game lost for nothing.
        if expected == "damaged" and not aside:
            result["not moved"] = 1
            err += "\nthe damaged save was not moved aside"
            if os.path.isfile(path) and read(path) != before.get(""):
                err += " (its file was changed where it lies)"
            elif not os.path.exists(path):
                err += " (it is gone)"
        if expected == "save" and aside:
            result["save refused"] = 1
            err += "\na readable save was moved aside"
        problem = any(result[k] for k in ("crash", "sanitizer", "overwritten", "not moved", "save refused"))
        return result, (f"case {i}: exit {r.returncode}\n{err[-2000:]}" if problem else None)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


tally = {"saves": 0, "crash": 0, "sanitizer": 0, "overwritten": 0, "not moved": 0, "save refused": 0, "moved": 0}
try:
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for result, report in pool.map(one, range(count)):
            tally["saves"] += 1
            for k, v in result.items():
                tally[k] += v
            if report:
                print(report)
finally:
    shutil.rmtree(work, ignore_errors=True)

print(f"mutated saves: {tally['saves']} ({tally['moved']} of them moved aside), crashes: {tally['crash']}, "
      f"sanitizer reports: {tally['sanitizer']}, originals overwritten: {tally['overwritten']}, "
      f"damaged saves not moved aside: {tally['not moved']}, readable saves moved aside: {tally['save refused']}")
sys.exit(0 if tally["crash"] == tally["sanitizer"] == tally["overwritten"] == tally["not moved"]
         == tally["save refused"] == 0 else 1)
