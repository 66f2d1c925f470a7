"""Plays the sanitizer build of the game for MONTHS months by random taps on the buttons it shows
(now and then passing the month or opening the month's live show, so that months turn) and checks
the game's invariants at every turn of the month, and its money between every two looks: at a
turnover the money, the rooms' arrears and dissatisfaction and the tenants' incomes are what the
month rules give from the state before it; between turnovers the money never rises and falls only
by what was bought. Run by scripts/soak."""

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


last = None   # the dump before the latest commands
economy_checks = 0


def send(commands):
    """Runs the commands, then a dump; checks the money between the dump before and this one;
    the dump."""
    global last
    proc.stdin.write(commands + "dump\n")
    proc.stdin.flush()
    line = proc.stdout.readline()
    if not line:
        proc.wait()
        sys.exit(f"soak: the game ended after {turned} months ({taps} taps), exit {proc.returncode}:\n"
                 + proc.stderr.read()[-4000:])
    d = json.loads(line)
    if last is not None:
        follow(last, d, commands.strip().replace("\n", "; "))
    last = d
    return d


# Each comedian's income when he moves in, from the game's own roster.
INCOMES = [c["cinc"] for c in json.loads(subprocess.run([game, "--dump-catalogues"], capture_output=True,
                                                        check=True).stdout)["charas"]]
MONEY_CAP = 99995000
FINAL_NOTICE = 5


def month_end(s):
    """The state after a turnover, by the month rules, from the state on the frame before it:
    the performers' fees into their places' incomes and their rooms content again, 20 more
    dissatisfaction for a room none of whose tenants performed, the rents of the rooms that can
    pay, arrears counted, and a room already at its final notice emptied. Returns the money and
    the rooms (None for a room emptied)."""
    rooms = [dict(r, rc=list(r["rc"]), rcinc=list(r["rcinc"])) for r in s["rooms"]]
    income = 0
    if s["flag"] == 0:
        return min(s["yen"] + 60000, MONEY_CAP), None
    for r in rooms:
        matched = False
        for performer in s["livemember"]:
            if performer and performer in r["rc"]:
                k = r["rc"].index(performer)
                r["rcinc"][k] = min(r["rcinc"][k] + s["guara"], MONEY_CAP)
                r["rdis"] = 0
                matched = True
        if not matched:
            r["rdis"] = min(r["rdis"] + 20, 100000)
    for i, r in enumerate(rooms):
        if r["rc"][0] == 0:
            continue
        if r["rdis"] < 100 and sum(r["rcinc"]) >= r["rrent"]:
            income += r["rrent"]
            r["rnopay"] = 0
        elif r["rnopay"] >= FINAL_NOTICE:
            rooms[i] = None
        else:
            r["rnopay"] += 1
    return min(s["yen"] + income, MONEY_CAP), rooms


def follow(before, after, what):
    """The money between two dumps: at a turnover exactly what the month rules give; otherwise it
    never rises, and falls only by what was bought (publicity, an extension, a live)."""
    global economy_checks
    b, a = before["status"], after["status"]
    where = f"month {turned} ({b['monthint']} to {a['monthint']}) after \"{what}\""
    steps = (a["monthint"] - b["monthint"]) % 12
    if (a["monthint"], a["flag"]) == (b["monthint"], b["flag"]):
        spent = b["yen"] - a["yen"]
        if spent < 0:
            problems.append(f"{where}: the money rose by {-spent} without a turnover")
        elif spent > 0:
            live = spent == b["cost"] + b["allguara"] and b["livemember"][0] != 0
            bought = a["pop"] > b["pop"] or a["apartlv"] > b["apartlv"] or a["livelv"] > b["livelv"]
            if not live and not bought:
                problems.append(f"{where}: the money fell by {spent} and nothing was bought")
        return
    if steps != 1:
        return   # more than one turnover between the dumps: nothing to compare step by step
    economy_checks += 1
    money, rooms = month_end(b)
    if a["yen"] != money:
        problems.append(f"{where}: the money is {a['yen']}, the month rules give {money} (before: {b['yen']})")
    for old, want, got in zip(b["rooms"], rooms or [], a["rooms"]):
        if want is None:
            # Emptied, and perhaps let at once: whoever lives there now has just moved in.
            arrived = [(c, got["rcinc"][k]) for k, c in enumerate(got["rc"]) if c]
            if (got["rnopay"], got["rdis"], got["rrent"]) != (0, 0, 60000) or any(
                    income != INCOMES[c] for c, income in arrived):
                problems.append(f"{where}: room {old['rno']} should have been emptied: {got}")
            continue
        for field in ("rnopay", "rdis", "rrent"):
            if got[field] != want[field]:
                problems.append(f"{where}: room {old['rno']} {field} is {got[field]}, the rules give {want[field]}")
        for k, c in enumerate(old["rc"]):
            if c and (got["rc"][k], got["rcinc"][k]) != (c, want["rcinc"][k]):
                problems.append(f"{where}: room {old['rno']} place {k}: comedian {got['rc'][k]} earning "
                                f"{got['rcinc'][k]}, the rules give comedian {c} earning {want['rcinc'][k]}")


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
print(f"months: {turned}, shows: {shows}, random taps: {taps}, turnovers checked against the month rules: "
      f"{economy_checks}, invariant breaks: {len(problems)}, sanitizer reports: {int(sanitizer)}, "
      f"exit: {proc.returncode}")
if sanitizer:
    print(err[-4000:])
subprocess.run(["rm", "-rf", folder])
sys.exit(0 if not problems and not sanitizer and proc.returncode == 0 else 1)
