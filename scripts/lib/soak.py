"""Plays the sanitizer build of the game for MONTHS months by random taps on the buttons it shows
(now and then passing the month or opening the month's live show, so that months turn) and checks
the game's invariants at every turn of the month. Run by scripts/soak."""

import json
import os
import random
import subprocess
import sys
import tempfile
import time

build, months = sys.argv[1], int(sys.argv[2])
game = os.path.join(build, "komorebi")
seed = int(os.environ.get("KOMOREBI_SOAK_SEED", "1"))
chance = random.Random(seed)
env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=1",
           UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
folder = tempfile.mkdtemp(prefix="komorebi-soak-")
save = os.path.join(folder, "save.db")
proc = subprocess.Popen([game, "--headless", "--seed", str(seed), "--save", save, "--script", "-"],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
BUILT = {1: 3, 2: 5, 3: 8, 4: 10}
problems = []
turned = shows = taps = 0


def send(commands):
    """Runs the commands, then a dump; the dump."""
    proc.stdin.write(commands + "dump\n")
    proc.stdin.flush()
    line = proc.stdout.readline()
    if not line:
        proc.wait()
        sys.exit(f"soak: the game ended after {turned} months ({taps} taps), exit {proc.returncode}:\n"
                 + proc.stderr.read()[-4000:])
    return json.loads(line)


def check(d):
    s = d["status"]
    where = f"month {turned} ({s['monthint']})"
    rooms = s["rooms"]
    if len(rooms) != 10:
        problems.append(f"{where}: {len(rooms)} rooms")
        return
    built = [r["rrent"] > 0 for r in rooms]
    if built != [i < BUILT.get(s["apartlv"], -1) for i in range(10)]:
        problems.append(f"{where}: built rooms {built} with grade {s['apartlv']}")
    seen = set()
    for r in rooms:
        rc = r["rc"]
        if any(rc[p] == 0 and rc[p + 1] != 0 for p in range(4)):
            problems.append(f"{where}: room {r['rno']} has a gap among its tenants {rc}")
        for c in rc:
            if c and c in seen:
                problems.append(f"{where}: comedian {c} lives in two places")
            seen.add(c)
        if r["rrent"] == 0 and any(rc):
            problems.append(f"{where}: tenants in unbuilt room {r['rno']}")
    if not 0 <= s["yen"] <= 99995000:
        problems.append(f"{where}: money {s['yen']}")
    if not 1 <= s["monthint"] <= 12:
        problems.append(f"{where}: month {s['monthint']}")


started = time.monotonic()
d = send("wait 1\ntap startb\nwait 170\n")
month = (d["status"]["monthint"], d["status"]["flag"])
while turned < months:
    buttons = d["buttons"]
    pick = chance.random()
    if pick < 0.08 and "manbutton" in buttons:
        # The month's live: the proposal, the overview and the opening, then the whole show.
        d = send("tap manbutton\nwait 0.1\n")
        if "manzaiopen" in d["buttons"]:
            d = send("tap manzaiopen\nframes 2\n")
            if "openbutton" in d["buttons"]:
                paid = d["status"]["yen"]
                d = send("tap openbutton\nwait 2\n")
                if d["status"]["yen"] < paid:   # the costs and fees are paid as the show opens
                    shows += 1
                    d = send("wait 330\n")
    elif pick < 0.3 and "manbutton" in buttons:
        # Let the month pass: the proposal, 今月は見送る, はい; each step only when its button shows.
        d = send("tap manbutton\nwait 0.1\n")
        if "manzaiclose" in d["buttons"]:
            d = send("tap manzaiclose\nframes 2\n")
            if "agreeyes" in d["buttons"]:
                d = send("tap agreeyes\nwait 20\n")
    elif buttons:
        op = chance.choice(buttons)
        nth = 1 + [i for i, b in enumerate(buttons) if b == op].index(
            chance.choice([i for i, b in enumerate(buttons) if b == op]))
        taps += 1
        d = send(f"tap {op} {nth}\nwait {chance.choice(['0.05', '0.3', '1', '4'])}\n")
    else:
        d = send("wait 1\n")
    now = (d["status"]["monthint"], d["status"]["flag"])
    if now != month:
        month = now
        turned += 1
        check(d)
        if turned % 100 == 0:
            print(f"  {turned} months, {shows} shows, {taps} taps, {time.monotonic() - started:.0f} s", flush=True)

proc.stdin.write("quit\n")
proc.stdin.close()
proc.wait()
err = proc.stderr.read()
sanitizer = "runtime error" in err or "Sanitizer" in err
for p in problems[:50]:
    print("  " + p)
print(f"months: {turned}, shows: {shows}, random taps: {taps}, invariant breaks: {len(problems)}, "
      f"sanitizer reports: {int(sanitizer)}, exit: {proc.returncode}")
if sanitizer:
    print(err[-4000:])
subprocess.run(["rm", "-rf", folder])
sys.exit(0 if not problems and not sanitizer and proc.returncode == 0 else 1)
