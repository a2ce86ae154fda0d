#!/usr/bin/env python3
"""Tries a few hundred hostile inputs against a built korvanta and counts what goes wrong.

    tools/attack/hostile_inputs.py KORVANTA ASSETS [--jobs N] [--keep DIR] [--only PREFIX,...]

Every case runs the real executable in a data folder of its own: hostile save files (deep
nesting, wrong types, extreme integers, damaged cipher text), `save import` of the same texts,
hostile settings and preferences, command lines, wall-clock offsets, a second game on a
folder in use, a folder where saves cannot go, a hang-up, and a damaged picture; numbers at
the edges of a double in settings, fonts and saves that are folders, devices or FIFOs,
damaged tables in a copied assets folder, output files onto things that are no files, and
option values that are no plain numbers (--only picks the kinds by name). A case
fails on a crash, a hang (past its time limit), a wrong exit code, or a lost or wrong
profile afterwards. Prints one line per failure and the totals.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

CIPHER_KEY = "morak"
TIMEOUT = 30
DAY = 86400


def encipher(text):
    """The save file's bytes: Triple DES (MD5 of the key), ECB, PKCS #7, Base64, UTF-16 LE."""
    key = hashlib.md5(CIPHER_KEY.encode()).hexdigest()
    out = subprocess.run(["openssl", "enc", "-des-ede", "-K", key, "-nosalt", "-base64", "-A"],
                         input=text.encode(), capture_output=True, check=True).stdout
    return out.strip().decode().encode("utf-16-le")


def player(at_wave, **fields):
    profile = {"wave": at_wave, "reLv": at_wave, "gold": "20", "gem": 0, "cmBx": 1, "rrBx": 1, "epBx": 1, "bl": 1,
               "wStr": 0, "ps": 0, "plc": 1, "OG": "0", "stuckB": False, "unlockedGun": [], "spb": [],
               "boardData": [], "gData": [{"id": 1, "rank": 1, "card": 0, "level": 1, "pres": 0}],
               "bb": {"id": 7, "rank": 1, "card": 0, "level": 1, "pres": 0}}
    profile.update(fields)
    return json.dumps(profile, separators=(",", ":"))


def nested(depth, obj=False):
    return ('{"a":' * depth + "1" + "}" * depth) if obj else ("[" * depth + "]" * depth)


class Run:
    def __init__(self, korvanta, assets, root):
        self.korvanta, self.assets, self.root = korvanta, assets, root

    def folder(self, name):
        path = os.path.join(self.root, name)
        shutil.rmtree(path, ignore_errors=True)
        os.makedirs(path)
        return path

    def game(self, data, *args, timeout=TIMEOUT, assets=None):
        cmd = [self.korvanta, *args, "--data-dir", data, "--assets", assets or self.assets]
        try:
            p = subprocess.run(cmd, capture_output=True, timeout=timeout)
            return p.returncode, p.stdout.decode(errors="replace"), p.stderr.decode(errors="replace")
        except subprocess.TimeoutExpired:
            return "hang", "", ""

    def play(self, data, *extra, timeout=TIMEOUT):
        return self.game(data, "--headless", "--frames", "60", *extra, timeout=timeout)

    def stored(self, data):
        """The stored profile as save show prints it, or None."""
        try:
            p = subprocess.run([self.korvanta, "save", "show", "--data-dir", data], capture_output=True, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return None
        if p.returncode != 0:
            return None
        try:
            return json.loads(p.stdout)
        except ValueError:
            return None


def crashed(rc):
    return rc == "hang" or (isinstance(rc, int) and (rc < 0 or rc >= 128))


# ---- the cases: (name, function(run, scratch) -> "" or what went wrong) ----

FILE_WAVE, COPY_WAVE = 12, 23


def hostile_profiles():
    """(name, text) of profiles with one thing wrong each; the rest is a player at FILE_WAVE."""
    out = []
    for depth in (100, 1000, 10000, 70000):
        for key in ("gold", "gData", "bb", "spb", "extra"):
            out.append((f"nested {depth} under {key}", player(FILE_WAVE, **{key: "@@"}).replace('"@@"', nested(depth))))
        out.append((f"objects nested {depth}", player(FILE_WAVE, extra="@@").replace('"@@"', nested(depth, True))))
    wrong = {"wave": "abc", "reLv": [], "gold": [1], "gem": "x", "cmBx": {}, "bl": True, "wStr": "1.5x",
             "plc": None, "X2AS": [], "LOT": {}, "OG": [], "plD": 5, "stuckB": "yes", "unlockedGun": "x",
             "spb": 3, "boardData": "x", "gData": {"id": 1}, "bb": 9}
    for key, value in wrong.items():
        out.append((f"{key} of the wrong type", player(FILE_WAVE, **{key: value})))
    extremes = (2147483647, -2147483648, 2147483648, 1e300, -1, 1000001)
    for key in ("wave", "reLv", "gem", "cmBx", "rrBx", "epBx", "bl", "wStr", "ps", "plc"):
        for value in extremes:
            out.append((f"{key} = {value}", player(FILE_WAVE, **{key: value})))
    for field in ("rank", "card", "level", "pres"):
        for value in extremes:
            gun = {"id": 1, "rank": 1, "card": 0, "level": 1, "pres": 0, field: value}
            out.append((f"gun {field} = {value}", player(FILE_WAVE, gData=[gun])))
            out.append((f"big gun {field} = {value}", player(FILE_WAVE, bb=dict(gun, id=7))))
    for value in extremes:
        out.append((f"cell level = {value}", player(FILE_WAVE, boardData=[{"id": 1, "gunID": 1, "level": value}])))
        out.append((f"skill point = {value}", player(FILE_WAVE, spb=[{"id": 1, "point": value}])))
    out.append(("not an object", "[1,2,3]"))
    out.append(("not JSON", '{"wave":'))
    return out


def depth(text):
    """How deep arrays and objects nest, brackets inside strings not counted."""
    level = deepest = 0
    in_string = escaped = False
    for c in text:
        if in_string:
            escaped, in_string = (False, True) if escaped else (c == "\\", c != '"')
        elif c == '"':
            in_string = True
        elif c in "[{":
            level += 1
            deepest = max(deepest, level)
        elif c in "]}" and level:
            level -= 1
    return deepest


def is_int(v, low, high):
    return isinstance(v, int) and not isinstance(v, bool) and low <= v <= high


def in_range(text):
    """Whether a profile text loads with no value changed (what the game should keep as it is)."""
    if depth(text) > 64:
        return False
    try:
        p = json.loads(text)
        top = {"wave": (1, 10**6), "reLv": (1, 10**6), "gem": (0, 2**31 - 1), "cmBx": (0, 2**31 - 1),
               "rrBx": (0, 2**31 - 1), "epBx": (0, 2**31 - 1), "bl": (1, 10**6), "wStr": (0, 5),
               "ps": (0, 2**31 - 1), "plc": (1, 10**6)}
        ok = all(is_int(p.get(k, low), low, high) for k, (low, high) in top.items())
        for gun in list(p.get("gData", [])) + [p.get("bb", {})]:
            pres = gun.get("pres", 0)
            ok = ok and is_int(gun.get("rank", 1), 1, 1000) and is_int(gun.get("card", 0), 0, 2**31 - 1)
            ok = ok and is_int(pres, 0, 39999) and is_int(gun.get("level", 1), 1, 25 * pres + 25)
        ok = ok and all(is_int(c.get("level", 1), 1, 10**6) for c in p.get("boardData", []))
        ok = ok and all(is_int(c.get("point", 0), 0, 10) for c in p.get("spb", []))
        ok = ok and all(isinstance(p.get(k, ""), str) for k in ("gold", "OG", "X2AS", "LOT", "plD"))
        ok = ok and isinstance(p.get("unlockedGun", []), list) and isinstance(p.get("stuckB", False), bool)
        ok = ok and isinstance(p.get("gData", []), list) and isinstance(p.get("bb", {}), dict)
        return ok and isinstance(p.get("spb", []), list) and isinstance(p.get("boardData", []), list)
    except (ValueError, AttributeError, TypeError):
        return False


def save_case(name, text):
    def run(r, data):
        os.makedirs(os.path.join(data, "atad"))
        with open(os.path.join(data, "atad", "mi.dat"), "wb") as f:
            f.write(encipher(text))
        with open(os.path.join(data, "prefs.json"), "w") as f:
            json.dump({"SuperFetch": player(COPY_WAVE)}, f)
        rc, _, _ = r.play(data)
        if crashed(rc) or rc != 0:
            return f"run ended with {rc}"
        stored = r.stored(data)
        wave = stored.get("wave") if stored else None
        expected = FILE_WAVE if in_range(text) else COPY_WAVE
        return "" if wave == expected else f"the player came back at wave {wave}, expected {expected}"
    return ("save: " + name, run)


def import_case(name, text):
    def run(r, data):
        source = os.path.join(data, "..", os.path.basename(data) + ".json")
        with open(source, "w") as f:
            f.write(text)
        rc, _, err = r.game(data, "save", "import", source)
        if crashed(rc):
            return f"import ended with {rc}"
        if rc not in (0, 1) or len(err.strip().splitlines()) > 1:
            return f"import gave {rc} and {err!r}"
        if rc == 1:
            return "" if not in_range(text) else "a profile that loads unchanged was refused"
        if not in_range(text):
            return "a profile that loading would change was imported"
        rc, _, _ = r.play(data)
        return "" if rc == 0 else f"the imported profile plays with {rc}"
    return ("import: " + name, run)


def settings_cases():
    bodies = {"deep": '{"SaveCipherKey":' + nested(70000) + "}", "not json": "{", "array": "[]",
              "huge autosave": '{"AutoSaveSeconds":1e308}', "tiny autosave": '{"AutoSaveSeconds":1e-300}',
              "negative autosave": '{"AutoSaveSeconds":-5}', "fill rate nan": '{"AdsFillRate":"nan"}',
              "cipher key empty": '{"SaveCipherKey":""}', "cipher key long": '{"SaveCipherKey":"' + "k" * 100000 + '"}',
              "font path missing": '{"FontPath":"/nonexistent.ttf"}', "device ids": '{"AdsTestDeviceIds":[1,2,3]}',
              "load delay huge": '{"AdsLoadDelaySeconds":1e300}', "binary": "\x00\xff\xfe{}"}
    for name, body in bodies.items():
        def run(r, data, body=body):
            with open(os.path.join(data, "settings.json"), "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(body)
            rc, _, _ = r.play(data)
            return "" if rc == 0 else f"run ended with {rc}"
        yield ("settings: " + name, run)


def preferences_cases():
    bodies = {"deep": '{"SuperFetch":"x","d":' + nested(70000) + "}", "deep objects": nested(70000, True),
              "not json": "{", "array": "[1]", "superfetch number": '{"SuperFetch":5}',
              "superfetch deep": json.dumps({"SuperFetch": player(3, extra="@@")}).replace('\\"@@\\"', nested(70000)),
              "superfetch garbage": '{"SuperFetch":"garbage"}', "free box huge": '{"tmb":2147483647}',
              "free box negative": '{"tmb":-2147483648}', "free box time garbage": '{"LastTimeAddtmb":"garbage"}',
              "free box time future": '{"LastTimeAddtmb":"9999-12-31 23:59:59","tmb":0}',
              "free box time past": '{"LastTimeAddtmb":"0001-01-01 00:00:00","tmb":0}',
              "tutorial keys odd": '{"key_tutorial_BigGun":"yes","key_tutorial_Merge":99999999999}',
              "long key": '{"' + "k" * 100000 + '":1}'}
    for name, body in bodies.items():
        def run(r, data, body=body):
            with open(os.path.join(data, "prefs.json"), "w") as f:
                f.write(body)
            rc, _, _ = r.play(data)
            return "" if rc == 0 else f"run ended with {rc}"
        yield ("preferences: " + name, run)


def command_line_cases():
    usage = [["--dt", "1e-300", "--waves", "1", "--max-minutes", "1"], ["--dt", "0.0001"], ["--dt", "0"],
             ["--dt", "1.5"], ["--dt", "nan"], ["--frames", "1", "--frames", "2"], ["--seed", "1", "--seed", "2"],
             ["--headless", "--headless"], ["--waves", "1", "--waves=2"], ["--data-dir", "a", "--data-dir", "b"],
             ["save", "bogus"], ["save"], ["bogus"], ["--frames", "-1"], ["--frames", "99999999999"],
             ["--clock-offset", "inf"], ["--clock-offset", "1e400"], ["--max-minutes", "0"], ["--max-minutes", "-1"],
             ["--screenshot-every", "0", "x"], ["--gallery"], ["--frames"], ["-"], ["--="], ["save", "import"],
             ["save", "import", "a", "b"], ["save", "show", "extra"], ["notifications", "x"]]
    for args in usage:
        def run(r, data, args=args):
            rc, _, err = r.game(data, "--headless", *args, timeout=60)
            if rc != 2:
                return f"exit {rc}, expected 2"
            if args[:2] == ["save", "bogus"] and "bogus" not in err:
                return "the line does not name the unknown command"
            return "" if len(err.strip().splitlines()) == 1 else f"expected one line, got {err!r}"
        yield ("command line: " + " ".join(args), run)
    good = [["--dt", "0.001", "--frames", "30"], ["--dt", "1", "--frames", "30"], ["--dt", "0.5", "--waves", "1"],
            ["--frames", "30", "--seed", "18446744073709551615"], ["--frames", "30", "--clock-offset", "-1e9"]]
    for args in good:
        def run(r, data, args=args):
            rc, _, _ = r.game(data, "--headless", *args, timeout=120)
            return "" if rc == 0 else f"exit {rc}, expected 0"
        yield ("command line: " + " ".join(args), run)


def clock_cases():
    for offset in ("1e12", "-1e12", "-6.3e10", "6.3e10", "31536000", "-31536000", "0.5", "-0.5"):
        def run(r, data, offset=offset):
            rc, _, _ = r.play(data, "--clock-offset", offset)
            if rc != 0:
                return f"run at offset {offset} ended with {rc}"
            rc, _, _ = r.play(data)
            return "" if rc == 0 and r.stored(data) else f"the run after it ended with {rc}"
        yield (f"clock: offset {offset} then back", run)
    year = 365 * DAY

    def future_play_day(r, data):
        r.play(data, "--clock-offset", str(year))
        r.play(data)
        r.play(data, "--clock-offset", str(DAY + 60))
        stored = r.stored(data) or {}
        return "" if stored.get("plc") == 2 else f"after a year ahead, back, and a day on: {stored.get('plc')} days played"
    yield ("clock: a play day a year ahead, then back, then the next day", future_play_day)

    for key in ("X2AS", "X2GE", "atTap"):
        def boost(r, data, key=key):
            os.makedirs(os.path.join(data, "atad"))
            ahead = time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(time.time() + year))
            text = player(FILE_WAVE, **{key: ahead})
            with open(os.path.join(data, "atad", "mi.dat"), "wb") as f:
                f.write(encipher(text))
            r.play(data)
            stored = r.stored(data) or {}
            end = stored.get(key, "")
            try:
                left = time.mktime(time.strptime(end, "%Y-%m-%d %H:%M:%S")) - time.time()
            except ValueError:
                return f"{key} reads {end!r}"
            return "" if left <= DAY + 120 else f"{key} still runs {left / DAY:.0f} days"
        yield (f"clock: a {key} boost ending a year ahead", boost)


def process_cases():
    def second(r, data, command):
        first = subprocess.Popen([r.korvanta, "--headless", "--frames", "100000000", "--data-dir", data,
                                  "--assets", r.assets], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            for _ in range(200):
                if os.path.exists(os.path.join(data, "atad", "mi.dat")):
                    break
                time.sleep(0.05)
            if command == "import":
                src = data + ".json"
                with open(src, "w") as f:
                    f.write(player(3))
                rc, _, err = r.game(data, "save", "import", src)
            else:
                rc, _, err = r.play(data)
            return "" if rc == 1 and data in err else f"a second {command} on a folder in use gave {rc}"
        finally:
            first.terminate()
            first.wait()
    for n in range(5):
        yield (f"processes: a second game ({n + 1})", lambda r, d: second(r, d, "game"))
        yield (f"processes: an import while a game runs ({n + 1})", lambda r, d: second(r, d, "import"))

    def hang_up(r, data, sig):
        p = subprocess.Popen([r.korvanta, "--headless", "--frames", "100000000", "--data-dir", data,
                              "--assets", r.assets], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        p.send_signal(sig)
        try:
            rc = p.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            p.kill()
            return "it did not end"
        with open(os.path.join(data, "korvanta.log"), errors="replace") as f:
            saved_last = "Save" in f.read().splitlines()[-3:]
        return "" if rc == 0 and saved_last else f"{signal.Signals(sig).name} ended it with {rc}, saved: {saved_last}"
    for sig in (signal.SIGHUP, signal.SIGTERM, signal.SIGINT):
        yield (f"signals: {signal.Signals(sig).name}", lambda r, d, sig=sig: hang_up(r, d, sig))

    def blocked(r, data, how):
        if how == "atad is a file":
            open(os.path.join(data, "atad"), "w").close()
        else:
            os.makedirs(os.path.join(data, "atad", "mi.dat"))
        rc, _, err = r.play(data)
        return "" if rc == 1 and err.strip() else f"a run whose saves all failed exited {rc}"
    for how in ("atad is a file", "mi.dat is a folder"):
        for n in range(3):
            yield (f"failed save: {how} ({n + 1})", lambda r, d, how=how: blocked(r, d, how))


def picture_cases(assets):
    damages = {"cut short": lambda t: t[: len(t) // 2], "header only": lambda t: t[: t.find(">") + 1],
               "no closing tag": lambda t: t.replace("</svg>", "")}
    for name, damage in damages.items():
        def run(r, data, damage=damage):
            copy = data + "-assets"
            shutil.copytree(assets, copy)
            path = os.path.join(copy, "sprites", "guns", "gun_1_1.svg")
            with open(path) as f:
                text = f.read()
            with open(path, "w") as f:
                f.write(damage(text))
            rc, _, _ = r.game(data, "--headless", "--frames", "300", "--screenshot", data + ".png", assets=copy)
            shutil.rmtree(copy, ignore_errors=True)
            with open(os.path.join(data, "korvanta.log"), errors="replace") as f:
                said = sum(line.count("gun_1_1.svg") for line in f)
            return "" if rc == 0 and said == 1 else f"exit {rc}, the damaged picture named {said} times"
        yield (f"pictures: a gun picture {name}", run)


NUMERIC_SETTINGS = ("AdsFillRate", "AdsLoadDelaySeconds", "AdsVideoSeconds", "AdsRandomSeed",
                    "AnalyticsCheckSeconds", "AutoSaveSeconds", "AutoplayVideoGapMinutes")
EDGE_NUMBERS = ("1e-310", "4.9e-324", "-1e-310", "1e-400", "1e400", "1e308", "-0", "0", "2.5e-308",
                '"nan"', '" 5"', "123456789012345678901234567890")


def number_settings_cases():
    """Every numeric setting with numbers at the edges of a double: the game starts either way."""
    for key in NUMERIC_SETTINGS:
        for value in EDGE_NUMBERS:
            def run(r, data, key=key, value=value):
                with open(os.path.join(data, "settings.json"), "w") as f:
                    f.write('{"%s": %s}' % (key, value))
                rc, _, err = r.play(data)
                if rc != 0:
                    return f"run ended with {rc}: {err.strip()[-200:]!r}"
                rc, _, err = r.game(data, "save", "show")
                return "" if rc == 0 else f"save show ended with {rc}: {err.strip()[-200:]!r}"
            yield (f"number setting: {key} = {value}", run)


DEVICES = {"/dev/null": (1, 3), "/dev/zero": (1, 5), "/dev/full": (1, 7), "/dev/urandom": (1, 9)}


def device_node(folder, kind):
    """A device node of its own that works as the system's one of that name: a faulty game
    that replaces it by rename replaces this copy, never the system's node."""
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, os.path.basename(kind) + "-node")
    if not os.path.exists(path):
        os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(*DEVICES[kind]))
    return path


def special_file(data, kind, name):
    """Puts a file of the given kind at data/name; the path."""
    path = os.path.join(data, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if kind == "folder":
        os.makedirs(path)
    elif kind == "fifo":
        os.mkfifo(path)
    elif kind in DEVICES:
        os.symlink(device_node(data + "-nodes", kind), path)
    elif kind == "100 MB sparse":
        with open(path, "wb") as f:
            f.truncate(100 << 20)
    elif kind == "empty":
        open(path, "wb").close()
    return path


SPECIAL_KINDS = ("folder", "fifo", "/dev/zero", "/dev/urandom", "/dev/null", "100 MB sparse", "empty")


def bounded_read_cases():
    """Files the game reads that are folders, devices, FIFOs or far too large: no hang, no crash."""
    for kind in SPECIAL_KINDS:
        def font(r, data, kind=kind):
            path = special_file(data, kind, "font/f.ttf")
            with open(os.path.join(data, "settings.json"), "w") as f:
                json.dump({"FontPath": path}, f)
            rc, _, _ = r.play(data, "--screenshot", data + ".png")
            return "" if rc == 0 else f"run ended with {rc}"
        yield (f"bounded read: FontPath is {kind}", font)
        for name in ("atad/mi.dat", "prefs.json", "settings.json", "notifications.json"):
            def file(r, data, kind=kind, name=name):
                special_file(data, kind, name)
                rc, _, _ = r.play(data, timeout=60)
                return "" if rc in (0, 1) else f"run ended with {rc}"
            yield (f"bounded read: {name} is {kind}", file)

        def imported(r, data, kind=kind):
            path = special_file(data + "-src", kind, "p.json")
            rc, _, err = r.game(data, "save", "import", path)
            return "" if rc == 1 and len(err.strip().splitlines()) == 1 else f"import gave {rc}: {err!r}"
        yield (f"bounded read: save import of {kind}", imported)


TABLE_VALUES = ('"nan"', '"inf"', '"-inf"', '"1e999"', "0", "-5")
TABLE_KEYS = (("Enemy", 0, "HP"), ("Enemy", 1, "Speed"), ("Enemy", 2, "MaxSpeed"), ("Weapon", 0, "Damage"),
              ("Weapon", 1, "AttackSpeed"), ("Weapon", 2, "AttackRange"), ("GunPrice", 3, "Price"))
FINITE_ONLY_KEYS = (("Weapon", 3, "BulletSpeed"), ("Weapon", 4, "SlowRate"), ("Gun", 1, "Power"),
                    ("Enemy", 3, "Acceleration"))


def copied_assets(r, data, edit):
    copy = data + "-assets"
    shutil.copytree(r.assets, copy)
    edit(copy)
    return copy


def edit_record(table, index, key, value):
    def edit(copy):
        path = os.path.join(copy, "config", table + ".json")
        with open(path) as f:
            records = json.load(f)
        records[index][key] = json.loads(value)
        with open(path, "w") as f:
            json.dump(records, f)
    return edit


def drop_record(table, record_id):
    def edit(copy):
        path = os.path.join(copy, "config", table + ".json")
        with open(path) as f:
            records = [rec for rec in json.load(f) if int(rec["ID"]) != record_id]
        with open(path, "w") as f:
            json.dump(records, f)
    return edit


def table_cases():
    """A damaged value in a copied table: check-assets tells (exit 1), a game ends on its own."""
    keys = [(k, v) for k in TABLE_KEYS for v in TABLE_VALUES]
    keys += [(k, v) for k in FINITE_ONLY_KEYS for v in TABLE_VALUES[:4]]
    for (table, index, key), value in keys:
        def run(r, data, table=table, index=index, key=key, value=value):
            copy = copied_assets(r, data, edit_record(table, index, key, value))
            rc, _, err = r.game(data, "check-assets", assets=copy)
            if rc != 1 or key not in err:
                return f"check-assets gave {rc} and did not name {key}"
            rc, _, _ = r.game(data, "--headless", "--autoplay", "--waves", "5", "--seed", "1", assets=copy, timeout=120)
            return "" if rc in (0, 1) else f"the game ended with {rc}"
        yield (f"table: {table} {key} = {value}", run)
    for table, record_id in (("Gun", 1), ("Gun", 7), ("Weapon", 7), ("Weapon", 2), ("Enemy", 3)):
        def missing(r, data, table=table, record_id=record_id):
            copy = copied_assets(r, data, drop_record(table, record_id))
            rc, _, err = r.game(data, "--headless", "--frames", "60", assets=copy)
            return "" if rc == 1 and "has no record" in err else f"a game without {table} {record_id} gave {rc}"
        yield (f"table: no {table} record {record_id}", missing)
    for name, edit in (("a board layout that does not parse", lambda c: open(os.path.join(c, "Level", "Level_1.json"), "w").write("{")),
                       ("an empty gun table", lambda c: open(os.path.join(c, "config", "Gun.json"), "w").write("[]")),
                       ("enemy hit points 1e308", lambda c: [edit_record("Enemy", i, "HP", '"1e308"')(c) for i in range(6)]),
                       ("a tutorial overlay that does not parse",
                        lambda c: open(os.path.join(c, "UI", "Tutorial", "UITutorial_MERGE_GUN.json"), "w").write("{"))):
        def gallery(r, data, edit=edit):
            copy = copied_assets(r, data, edit)
            rc, _, _ = r.game(data, "--headless", "--gallery", data + "-gallery", assets=copy, timeout=300)
            return "" if rc in (0, 1) else f"the gallery ended with {rc}"
        yield (f"table: gallery with {name}", gallery)


def output_cases():
    """Output files onto folders, devices and FIFOs: one line, exit 1, the thing left alone."""
    targets = ("folder", "fifo", "/dev/null", "/dev/full")
    runs = {"screenshot": ["--headless", "--frames", "5", "--screenshot"],
            "screenshot-every": ["--headless", "--frames", "10", "--screenshot-every", "5"],
            "balance --svg": ["balance", "--to", "5", "--svg"]}
    for what, args in runs.items():
        # A folder is what --screenshot-every asks for.
        for kind in targets[1:] if what == "screenshot-every" else targets:
            def run(r, data, args=args, kind=kind):
                path = device_node(data + "-out", kind) if kind in DEVICES else special_file(data + "-out", kind, "out")
                rc, _, err = r.game(data, *args, path, timeout=60)
                if rc != 1 or len(err.strip().splitlines()) != 1:
                    return f"gave {rc} and {err.strip()[-200:]!r}"
                mode = os.lstat(path).st_mode
                return "" if not stat.S_ISREG(mode) else f"{path} was replaced by a file"
            yield (f"output: {what} onto {kind}", run)

        def link(r, data, args=args):
            target = os.path.join(data + "-out", "real")
            os.makedirs(os.path.dirname(target))
            os.symlink(target, target + "-link")
            rc, _, _ = r.game(data, *args, target + "-link", timeout=60)
            written = os.path.exists(target) and os.path.islink(target + "-link")
            if "--screenshot-every" in args:
                return "" if rc == 1 else f"a link to no folder gave {rc}"
            return "" if rc == 0 and written else f"gave {rc}, written through the link: {written}"
        yield (f"output: {what} through a link", link)


NUMBER_OPTIONS = (["--frames"], ["--waves"], ["--dt"], ["--seed"], ["--clock-offset"], ["--max-minutes"],
                  ["--until-wave"], ["--stall-minutes"], ["--screenshot-every", "@", "d"])
NOT_PLAIN = (" 5", "5 ", "0x10", "+5", "", "5e", "--", "1,5")


def option_number_cases():
    """Option values that are no plain decimal number, and empty values: usage errors (exit 2)."""
    for option in NUMBER_OPTIONS:
        for value in NOT_PLAIN:
            args = [value if a == "@" else a for a in option] if "@" in option else option + [value]
            yield (f"option: {' '.join(option)} {value!r}", lambda r, d, args=args: usage(r, d, ["--headless", *args]))
    sweep = ["sweep", "--seeds", "1", "--waves", "2"]
    for option in ("--max-hours", "--stall-minutes", "--jobs", "--waves", "--seeds"):
        for value in (" 5", "0x10", "+5", ""):
            args = [a for a in sweep if a != option] if option in sweep else list(sweep)
            if option in sweep:
                at = sweep.index(option)
                args = sweep[:at] + sweep[at + 2:]
            yield (f"option: sweep {option} {value!r}", lambda r, d, args=args + [option, value]: usage(r, d, args))
    for args in (["--headless", "--gallery", ""], ["--headless", "--data-dir=", "--frames", "1"],
                 ["--headless", "--assets", ""], ["--headless", "--screenshot", ""], ["balance", "--svg", ""],
                 ["balance", "--from", " 1"], ["balance", "--to", "0x10"], sweep + ["--csv", ""], sweep + ["--svg="]):
        yield (f"option: {' '.join(args)!r}", lambda r, d, args=args: usage(r, d, args))
    for option, value in (("--max-hours", "1e-9"), ("--stall-minutes", "1e-7")):
        def tiny(r, data, option=option, value=value):
            rc, _, err = r.game(data, *sweep, option, value, timeout=120)
            return "" if rc == 0 else f"sweep {option} {value} gave {rc}: {err.strip()[-200:]!r}"
        yield (f"option: sweep {option} {value}", tiny)


def usage(r, data, args):
    rc, _, err = r.game(data, *args, timeout=60)
    if rc != 2:
        return f"exit {rc}, expected 2"
    return "" if len(err.strip().splitlines()) == 1 else f"expected one line, got {err!r}"


def input_cases():
    return (list(number_settings_cases()) + list(bounded_read_cases()) + list(table_cases()) + list(output_cases())
            + list(option_number_cases()))


def all_cases(assets):
    cases = []
    for name, text in hostile_profiles():
        cases.append(save_case(name, text))
        cases.append(import_case(name, text))
    cases.append(save_case("garbage cipher", "x"))
    cases += list(settings_cases()) + list(preferences_cases()) + list(command_line_cases())
    cases += list(clock_cases()) + list(process_cases()) + list(picture_cases(assets))
    return cases + input_cases()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("korvanta")
    parser.add_argument("assets")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--keep", help="keep the data folders here")
    parser.add_argument("--only", help="run only the cases whose names start with one of these, comma separated")
    args = parser.parse_args()
    root = args.keep or tempfile.mkdtemp(prefix="korvanta-attack-")
    runner = Run(os.path.abspath(args.korvanta), os.path.abspath(args.assets), root)
    cases = all_cases(args.assets)
    if args.only:
        cases = [case for case in cases if case[0].startswith(tuple(args.only.split(",")))]

    def one(index_case):
        index, (name, run) = index_case
        data = runner.folder(f"case{index:04d}")
        try:
            return name, run(runner, data)
        except Exception as error:  # a harness fault counts as a failure of the case
            return name, f"harness: {error!r}"
    failures = []
    kinds = {"crash or hang": 0, "wrong exit or output": 0}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for name, problem in pool.map(one, enumerate(cases)):
            if problem:
                failures.append((name, problem))
                hard = "hang" in problem or re.search(r"(with|gave) (-\d+|13[4-9])", problem) is not None
                kinds["crash or hang" if hard else "wrong exit or output"] += 1
                print(f"FAIL {name}: {problem}", flush=True)
    print(f"{len(cases)} cases, {len(failures)} failed: " + ", ".join(f"{n} {k}" for k, n in kinds.items()))
    if not args.keep:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
