#!/usr/bin/env python3
"""Screenshots of the game's screens, and one contact sheet (PNG) of them all.

Each screen is reached by a short replay script played by the replay driver in a fresh copy of the
game folder (with the save files of a test fixture where the screen needs a member, decks or a
tournament), ending with a `shot`. The shots are then laid out in a grid, each labelled with its name,
and written as one PNG, so that the whole game can be looked at once after a change of the art.

Usage:
  tools/contact_sheet.py [--build DIR] [--out FILE] [--shots DIR] [--only NAME ...] [--columns N]
                         [--lang ja|en]

  --build DIR    the build folder holding lcq-replay and game/ (default: build)
  --out FILE     the contact sheet (default: BUILD/screens-contact-sheet.png)
  --shots DIR    also keep every screenshot there as NAME.png (default: a temporary folder)
  --only NAME    shoot only these screens (no sheet unless --out is given too)
  --list         print the screens' names and exit
  --lang LANG    the language the game is played in (default ja); `--lang en` makes the English sheet,
                 BUILD/screens-contact-sheet-en.png by default

The sheet is put together with SDL2, SDL2_image and SDL2_ttf (the game's own libraries), called
through ctypes, and labelled in the game's font (IPA Gothic).
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The starter deck's battle cards, as the whole-battle test plays them.
BATTLE_START = """\
deck 6 2 12 14 19 21 23 1 3 6
enter 10
until battle.sceneStep 1
"""

# The preparation turn played to the COM's first attack, as tests/battle/whole_battle.replay does.
BATTLE_TO_COM_ATTACK = BATTLE_START + """\
click 461 450
click 161 450
click 561 450
rclick 384 125
rand 2 1
click 234 240
until battle.sceneStep 30
rand 0 2
until battle.modalState 9
click 400 240
rand 0 0 0 0
until battle.sceneStep 42
"""

# On to the player's attack step, with card 19 tired after its attack.
BATTLE_TO_ATTACK_STEP = BATTLE_TO_COM_ATTACK + """\
click 54 323
click 234 240
until battle.sceneStep 45
rclick 384 125
until battle.sceneStep 8
click 723 458
click 508 450
click 234 240
until battle.sceneStep 8
click 361 450
click 234 240
until battle.sceneStep 8
click 177 295
click 234 240
until battle.sceneStep 8
click 384 70
click 177 295
rand 0 2
click 234 240
until battle.sceneStep 18
click 608 450
click 234 240
until battle.sceneStep 14
frames 2
"""

# The battle's end as the result screen finds it (tests/flow/result_learning.replay).
RESULT = """\
enter 99
sprite backdrop 0 DATA\\stg0 0 0 768 480 0 0 1
sprite layer3 0 DATA\\C06 108 115 120 170 0 0 1
sprite layer3 1 DATA\\C21e 540 115 120 170 0 0 1
sprite layer4 18 DATA\\sys02 213 162 341 157 341 0 1
sprite layer4 20 DATA\\bg00 0 0 768 480 0 0 0
sprite layer4 21 DATA\\sys01b 134 210 200 60 0 0 0
sprite layer4 22 DATA\\sys01b 434 210 200 60 0 60 0
set battle.turnCount 12
set battle.life.0 2
set battle.charactersLeft.0 6
set battle.items.0.1.used 1
set shell.battleMode 1
set profile.stampCount 7
set shell.sceneStep -1
frames 1
click 400 100
frames 30
"""

# A free match lost, on to the menu whose rows 再戦 and デッキ選択 are greyed
# (tests/flow/result_free_loss.replay).
RESULT_MENU = """\
enter 99
sprite layer4 18 DATA\\sys02 213 162 341 157 341 157 1
sprite layer4 20 DATA\\bg00 0 0 768 480 0 0 0
sprite layer4 21 DATA\\sys01b 134 210 200 60 0 0 0
sprite layer4 22 DATA\\sys01b 434 210 200 60 0 60 0
set battle.turnCount 15
set shell.battleMode 1
set shell.sceneStep -1
until step 0 5
click 400 100
click 384 410
move 100 100
frames 2
"""

# Both fields full, where the four slots of a side overlap.
BATTLE_FULL_FIELD = BATTLE_START + """\
place 0 0 6
place 0 1 12 1
place 0 2 14
place 0 3 19
place 1 0 2
place 1 1 9 1
place 1 2 21
place 1 3 23
move 384 240
frames 2
"""

# (name, fixture folder of save files or None, script); each script ends with its shot.
SCREENS = [
    ("title", None, "frames 40\nclick 384 240\nframes 3\n"),
    ("options", None, "enter 90\nframes 2\n"),
    ("options_confirm", None, "enter 90\nframes 1\nclick 450 285\nframes 2\n"),
    ("manual_contents", None, "enter 80\nframes 2\n"),
    ("manual_p03", None, "enter 80\nframes 1\nmove 500 93\nframes 1\nclick 500 93\nframes 2\n"),
    ("manual_p16", None, "enter 80\nframes 1\nmove 500 380\nframes 1\nclick 500 380\nframes 2\n"),
    ("manual_p19", None, "enter 80\nframes 1\nmove 500 445\nframes 1\nclick 500 445\nframes 2\n"),
    ("help_f1", None, BATTLE_START + "frames 2\nkey f1\nframes 2\n"),
    ("shop_hub", "tests/flow/tournament.data", "set profile.tournamentLevel 1\nenter 30\nframes 60\n"),
    ("capsule_machine", "tests/shop/capsule.data",
     "enter 35\nuntil step 1\nmove 140 250\nframes 1\nclick 140 250\nuntil step 1\n"
     "move 670 300\nframes 1\nrand 0 3 0\nclick 670 300\nuntil step 4\nclick 380 420\nuntil step 7\n"
     "frames 6\n"),
    ("capsule_ready", "tests/shop/capsule.data",
     "enter 35\nuntil step 1\nmove 140 250\nframes 1\nclick 140 250\nuntil step 1\nmove 400 100\n"
     "frames 2\n"),
    ("packs", None, "set profile.wpBalance 500\nenter 31\nframes 2\n"),
    ("pack_opened", None,
     "set profile.wpBalance 500\nenter 31\nframes 1\nmove 590 200\nframes 1\nclick 590 200\n"
     "move 200 440\nframes 1\nclick 200 440\nuntil step 4\nframes 10\nclick 100 100\nuntil step 8\n"
     "frames 2\n"),
    ("showcase", "tests/shop/single_cards.data", "enter 34\nframes 2\n"),
    ("stamp_card", None, "set profile.stampCount 5\nenter 37\nuntil step 1\nframes 2\n"),
    ("members_card", "tests/shop/members_card.data", "enter 39\nuntil step 1\nframes 2\n"),
    ("deck_list", "tests/editor/new_deck.data", "enter 60\nframes 2\n"),
    ("card_choice", "tests/editor/new_deck.data", "enter 60\nframes 1\nclick 296 130\nframes 2\n"),
    ("deck_choice", "tests/flow/deck_choice.data", "set shell.battleMode 1\nenter 4\nframes 2\n"),
    ("stage_choice", None,
     "set shell.battleMode 1\ndeck 2 3 6 9 12 18 19 1 3 7\nenter 5\nmove 384 160\nframes 2\n"),
    ("stage_choice_idle", None,
     "set shell.battleMode 1\ndeck 2 3 6 9 12 18 19 1 3 7\nenter 5\nmove 384 440\nframes 2\n"),
    ("bracket", "tests/flow/bracket_eight.data", "set shell.battleMode 10\nenter 8\nframes 2\n"),
    ("bracket_out", "tests/flow/bracket_out.data", "set shell.battleMode 10\nenter 8\nframes 2\n"),
    ("versus", "tests/flow/bracket_eight.data",
     "set shell.battleMode 10\nenter 8\nframes 1\nmove 660 36\nframes 1\nclick 660 36\n"
     "until step 5 40\n"),
    ("battle_preparation", None, BATTLE_START + "click 461 450\nclick 161 450\nclick 561 450\nframes 2\n"),
    ("battle_com_attack", None, BATTLE_TO_COM_ATTACK + "frames 2\n"),
    ("battle_attack_step", None, BATTLE_TO_ATTACK_STEP),
    ("battle_full_field", None, BATTLE_FULL_FIELD),
    ("result", "tests/flow/result_learning.data", RESULT),
    ("result_menu", None, RESULT_MENU),
    ("victory", "tests/flow/victory.data", "enter 8\nframes 1\nclick 384 36\nuntil step 2 10\nframes 2\n"),
]


def shoot(build, name, fixture, script, shots, lang="ja"):
    """Plays one screen's script in a fresh game folder and returns the PNG's path."""
    folder = tempfile.mkdtemp(prefix="lcq-sheet-")
    try:
        shutil.copytree(os.path.join(build, "game"), folder, dirs_exist_ok=True)
        if fixture:
            shutil.copytree(os.path.join(ROOT, fixture), os.path.join(folder, "DATA"), dirs_exist_ok=True)
        png = os.path.join(shots, name + ".png")
        script_file = os.path.join(folder, "sheet.replay")
        with open(script_file, "w", encoding="utf-8") as f:
            f.write(script + "shot " + png + "\n")
        run = subprocess.run(
            [os.path.join(build, "lcq-replay"), "--game-dir", folder, "--seed", "1", "--date", "2013-10-05",
             "--lang", lang, script_file],
            capture_output=True, text=True)
        if run.returncode != 0 or not os.path.exists(png):
            raise RuntimeError(f"screen {name}: the replay failed: {run.stderr.strip()}")
        return png
    finally:
        shutil.rmtree(folder, ignore_errors=True)


class SDL_Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class SDL_Color(ctypes.Structure):
    _fields_ = [("r", ctypes.c_uint8), ("g", ctypes.c_uint8), ("b", ctypes.c_uint8), ("a", ctypes.c_uint8)]


def library(name):
    found = ctypes.util.find_library(name)
    if not found:
        raise RuntimeError(f"lib{name} is not installed")
    return ctypes.CDLL(found)


def font_file():
    for path in ("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                 "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"):
        if os.path.exists(path):
            return path
    return None


def compose(pngs, out, columns):
    """Lays the shots out at half size, columns wide, each with its name above it."""
    sdl, img, ttf = library("SDL2"), library("SDL2_image"), library("SDL2_ttf")
    vp = ctypes.c_void_p
    sdl.SDL_CreateRGBSurfaceWithFormat.restype = vp
    sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_uint32]
    sdl.SDL_FillRect.argtypes = [vp, ctypes.POINTER(SDL_Rect), ctypes.c_uint32]
    sdl.SDL_UpperBlitScaled.argtypes = [vp, ctypes.POINTER(SDL_Rect), vp, ctypes.POINTER(SDL_Rect)]
    sdl.SDL_UpperBlit.argtypes = [vp, ctypes.POINTER(SDL_Rect), vp, ctypes.POINTER(SDL_Rect)]
    sdl.SDL_FreeSurface.argtypes = [vp]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    img.IMG_Load.restype = vp
    img.IMG_Load.argtypes = [ctypes.c_char_p]
    img.IMG_SavePNG.argtypes = [vp, ctypes.c_char_p]
    ttf.TTF_OpenFont.restype = vp
    ttf.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
    ttf.TTF_RenderUTF8_Blended.restype = vp
    ttf.TTF_RenderUTF8_Blended.argtypes = [vp, ctypes.c_char_p, SDL_Color]

    scale_w, scale_h, label_h, gap = 384, 240, 20, 8
    rows = (len(pngs) + columns - 1) // columns
    width = columns * (scale_w + gap) + gap
    height = rows * (scale_h + label_h + gap) + gap
    rgb24 = 0x17101803  # SDL_PIXELFORMAT_RGB24
    sheet = sdl.SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, rgb24)
    if not sheet:
        raise RuntimeError("cannot make the sheet: " + sdl.SDL_GetError().decode())
    sdl.SDL_FillRect(sheet, None, 0x202028)
    font = None
    if ttf.TTF_Init() == 0 and font_file():
        font = ttf.TTF_OpenFont(font_file().encode(), 14)
    for i, (name, png) in enumerate(pngs):
        x = gap + (i % columns) * (scale_w + gap)
        y = gap + (i // columns) * (scale_h + label_h + gap)
        shot = img.IMG_Load(png.encode())
        if not shot:
            raise RuntimeError(f"cannot read {png}")
        sdl.SDL_UpperBlitScaled(shot, None, sheet, ctypes.byref(SDL_Rect(x, y + label_h, scale_w, scale_h)))
        sdl.SDL_FreeSurface(shot)
        if font:
            label = ttf.TTF_RenderUTF8_Blended(font, name.encode(), SDL_Color(240, 240, 240, 255))
            if label:
                sdl.SDL_UpperBlit(label, None, sheet, ctypes.byref(SDL_Rect(x + 2, y + 2, 0, 0)))
                sdl.SDL_FreeSurface(label)
    if img.IMG_SavePNG(sheet, out.encode()) != 0:
        raise RuntimeError(f"cannot write {out}")
    sdl.SDL_FreeSurface(sheet)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--out")
    parser.add_argument("--shots")
    parser.add_argument("--only", nargs="*")
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--lang", default="ja", choices=["ja", "en"])
    args = parser.parse_args()
    if args.list:
        print("\n".join(name for name, _, _ in SCREENS))
        return 0
    chosen = [s for s in SCREENS if not args.only or s[0] in args.only]
    unknown = set(args.only or []) - {s[0] for s in SCREENS}
    if unknown:
        print("unknown screens: " + ", ".join(sorted(unknown)), file=sys.stderr)
        return 2
    shots = args.shots or tempfile.mkdtemp(prefix="lcq-shots-")
    os.makedirs(shots, exist_ok=True)
    shots = os.path.abspath(shots)
    failed = False
    pngs = []
    for name, fixture, script in chosen:
        try:
            pngs.append((name, shoot(args.build, name, fixture, script, shots, args.lang)))
        except RuntimeError as error:
            print(error, file=sys.stderr)
            failed = True
    sheet = "screens-contact-sheet.png" if args.lang == "ja" else "screens-contact-sheet-" + args.lang + ".png"
    out = args.out or (None if args.only else os.path.join(args.build, sheet))
    if out and pngs:
        compose(pngs, out, args.columns)
        print(out)
    if not args.shots:
        shutil.rmtree(shots, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
