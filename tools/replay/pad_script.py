#!/usr/bin/env python3
"""Turns a replay script played by the mouse into the same play by a game pad.

Usage: pad_script.py DRIVER GAME_DIR MOUSE_SCRIPT OUT_SCRIPT [DRIVER_OPTION...]

The driver plays the game through its standard input (`lcq-replay ... -`) while this program writes
every command it sends to OUT_SCRIPT. A `click X Y` becomes D-pad taps that take the pad's pointer
to the clickable thing at (X, Y), found among the ones the screen lists (`pad.areas` of the state),
then a tap of A; `rclick` the same with B. A spot on none of them is reached with the right stick,
pushed gently until the pointer stands on it; on a screen that lists nothing (it waits for a click
anywhere) the button is tapped where the pointer stands. `key esc|f1|delete` become Start, Y and
Select, `press/release space` a shoulder button; `move X Y` takes the pointer there as a click would.
Every other command (frames, until, expect, rand, set, ...) is passed on as it is.
"""
import subprocess
import sys

WIDTH, HEIGHT = 768, 480
KEYS = {"esc": "start", "f1": "y", "delete": "back"}
DIRECTIONS = {"dpup": (0, -1), "dpdown": (0, 1), "dpleft": (-1, 0), "dpright": (1, 0)}


def holds(a, x, y):
    return a[0] < x < a[0] + a[2] and a[1] < y < a[1] + a[3]


def visible_middle(start, length, limit):
    lo, hi = max(start, 0), min(start + length, limit)
    return None if hi - lo < 2 else (lo + hi) // 2


def target_of(a):
    x, y = visible_middle(a[0], a[2], WIDTH), visible_middle(a[1], a[3], HEIGHT)
    return None if x is None or y is None else (x, y)


def next_area(x, y, d, areas):
    """The platform's choice of the next clickable thing (platform/pad.cpp's nextArea)."""
    dx, dy = d
    on_something = any(holds(a, x, y) for a in areas)
    best, best_key = -1, None
    for i, a in enumerate(areas):
        t = target_of(a)
        if t is None or holds(a, x, y):
            continue
        vx, vy = t[0] - x, t[1] - y
        along = vx * dx + vy * dy
        across = abs(vx * dy - vy * dx)
        rank = 2 if along <= 0 else 0 if across <= along else 1
        if rank > 0 and on_something:
            continue
        score = vx * vx + vy * vy if rank == 2 else along + 2 * across
        if best < 0 or (rank, score) < best_key:
            best, best_key = i, (rank, score)
    return best


def route(x, y, goal, areas):
    """The shortest list of D-pad buttons from (x, y) onto area `goal`, or None."""
    seen = {(x, y)}
    paths = [((x, y), [])]
    while paths:
        following = []
        for (px, py), path in paths:
            for name, d in DIRECTIONS.items():
                i = next_area(px, py, d, areas)
                if i < 0:
                    continue
                t = target_of(areas[i])
                if i == goal:
                    return path + [name]
                if t not in seen and len(path) < 12:
                    seen.add(t)
                    following.append((t, path + [name]))
        paths = following
    return None


class Driver:
    def __init__(self, argv, out):
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.out = out

    def send(self, command, write=True):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline().strip()
        if write:
            self.out.write(command + "\n")
        if answer.endswith("failed") or not answer:
            sys.exit("failed: " + command)
        return answer

    def ask(self, path):
        self.proc.stdin.write("print " + path + "\n")
        self.proc.stdin.flush()
        value = self.proc.stdout.readline().strip()
        self.proc.stdout.readline()  # ok
        return value

    def pointer(self):
        return int(self.ask("shell.mouseX")), int(self.ask("shell.mouseY"))

    def areas(self):
        import json
        return [tuple(a) for a in json.loads(self.ask("pad.areas"))]


# Pushes of the right stick that move the pointer exactly 10 pixels and 1 pixel a frame.
FULL_PUSH, ONE_PIXEL_PUSH = 32767, 15837


def stick_to(driver, x, y):
    """Pushes the right stick until the pointer stands at (x, y): all the way from afar, gently near."""
    for axis, coordinate, goal in (("rightx", 0, x), ("righty", 1, y)):
        gap = goal - driver.pointer()[coordinate]
        sign = 1 if gap > 0 else -1
        for push, frames in ((FULL_PUSH, abs(gap) // 10), (ONE_PIXEL_PUSH, abs(gap) % 10)):
            if frames:
                driver.send("pad axis %s %d" % (axis, sign * push))
                driver.send("frames %d" % frames)
        if gap:
            driver.send("pad axis %s 0" % axis)
            driver.send("frames 1")  # the game sees where the pointer went from the next frame on
        if driver.pointer()[coordinate] != goal:
            sys.exit("the right stick missed %d, %d" % (x, y))


def point_at(driver, x, y):
    """Takes the pad's pointer onto the thing at (x, y); False when the screen lists nothing."""
    areas = driver.areas()
    if not areas:
        return False
    goals = [i for i, a in enumerate(areas) if holds(a, x, y)]
    px, py = driver.pointer()
    if goals and any(holds(areas[i], px, py) for i in goals):
        return True
    for _ in range(20):
        if not goals:
            break
        path = route(px, py, goals[0], areas)
        if path is None:
            break
        driver.send("pad tap " + path[0])
        areas = driver.areas()
        goals = [i for i, a in enumerate(areas) if holds(a, x, y)]
        px, py = driver.pointer()
        if any(holds(areas[i], px, py) for i in goals):
            return True
    stick_to(driver, x, y)
    return True


def main():
    driver_path, game_dir, script, out_path = sys.argv[1:5]
    with open(out_path, "w") as out, open(script) as src:
        driver = Driver([driver_path, "--game-dir", game_dir, "--seed", "1"] + sys.argv[5:] + ["-"], out)
        for line in src:
            words = line.split()
            if not words or words[0].startswith("#"):
                out.write(line)
                continue
            op = words[0]
            if op in ("click", "rclick"):
                point_at(driver, int(words[1]), int(words[2]))
                # As the mouse's click, a frame with the pointer in place before the press.
                driver.send("frames 1")
                driver.send("pad tap " + ("a" if op == "click" else "b"))
            elif op == "move":
                point_at(driver, int(words[1]), int(words[2]))
            elif op == "key" and words[1] in KEYS:
                driver.send("pad tap " + KEYS[words[1]])
            elif op in ("press", "release") and words[1] == "space":
                driver.send("pad %s leftshoulder" % op)
            elif op in ("press", "release", "key"):
                sys.exit("no pad button for: " + line.strip())
            else:
                driver.send(line.strip())
        driver.proc.stdin.close()
        driver.proc.wait()


if __name__ == "__main__":
    main()
