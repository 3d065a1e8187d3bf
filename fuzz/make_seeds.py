#!/usr/bin/env python3
"""Writes the seed files of the save-file fuzz targets: small valid files of every kind."""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent / "seeds"


def text_mode(values):
    """The bytes a text-mode stream writes: the value 10 becomes 13, 10."""
    out = bytearray()
    for v in values:
        if v == 10:
            out.append(13)
        out.append(v)
    return bytes(out)


def digits(n, count):
    return [n // 10 ** (count - 1 - i) % 10 for i in range(count)]


STANDARD_LIMITS = [3, 12, 8, 8, 0, 0, 0, 0, 0, 0, 0, 28, 8]
STATS = digits(12, 4) + digits(3, 4) + digits(1, 4) * 5 + digits(9, 2) + [3] + digits(40, 4) + digits(8, 4) \
    + digits(0, 4) + digits(17, 4) + [0, 0, 0]
PROFILE = [1, 1, 2, 3, 0, 4, 5, 0, 7, 2, 1, 0, 0, 3]
STARTER_DECK = [36, 32, 42, 44, 49, 51, 53, 31, 33, 36]
TOURNAMENT = [2, 3, 35, 41, 33, 50, 58, 31, 39, 1, 2, 1, 1, 1, 0, 0]

SEEDS = {
    "fuzz_sys0": {"standard": STANDARD_LIMITS, "two_series": [2, 10, 12, 0, 0, 0, 0, 0, 0, 0, 0, 22, 6]},
    "fuzz_join_date": {"october_2013": [13, 10, 35], "may_2024": [24, 5, 61]},
    "fuzz_stats": {"new_member": [0] * 29 + [7, 3] + [0] * 19, "played": STATS},
    "fuzz_profile": {"member": PROFILE, "defaults": [0] * 10 + [1, 1, 0, 0]},
    "fuzz_deck_list": {"starter": [36] + [30] * 7, "three_decks": [36, 57, 43, 30, 30, 30, 30, 30]},
    "fuzz_deck": {"starter": STARTER_DECK, "empty": [30] * 10},
    "fuzz_collection": {"starter_series1": [0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1], "complete_series2": [1] * 8 + [0] * 4},
    "fuzz_tournament": {"eight_entrants": TOURNAMENT, "national_final": [5, 2, 34, 42, 49, 30, 30, 30, 30, 1, 1, 0, 0, 0, 0, 0]},
}

# fuzz_save_folder: records of (file index, length, content), file indices as in save_folder_fuzz.cpp.
FOLDER_FILES = ["sys0", "pdata0", "pdata1", "pdata2", "ddata0", "ddata1", "ddata2", "card0", "card1", "card2",
                "card10", "savet"]


def folder(files):
    out = bytearray()
    for name, values in files:
        content = text_mode(values)
        out += bytes([FOLDER_FILES.index(name), len(content)]) + content
    return bytes(out)


MEMBER_FOLDER = folder([
    ("sys0", STANDARD_LIMITS), ("pdata0", [13, 10, 35]), ("pdata1", STATS), ("pdata2", PROFILE),
    ("ddata0", [36] + [30] * 7), ("ddata1", STARTER_DECK), ("ddata2", [30] * 10),
    ("card0", [0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1]), ("card1", [0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0]),
    ("card2", [1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0]), ("card10", [1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0]),
    ("savet", TOURNAMENT),
])


def commit_record(files):
    """A commit record as the game writes it: each file's name, length and bytes in hex, then the count
    and an FNV-1a checksum of the lines above."""
    text = "lcq save commit 1\n"
    for name, values in files:
        content = text_mode(values)
        text += f"file {name} {len(content)} {content.hex()}\n"
    checksum = 14695981039346656037
    for byte in text.encode():
        checksum = ((checksum ^ byte) * 1099511628211) % 2 ** 64
    return (text + f"end {len(files)} {checksum:016x}\n").encode()


def main():
    for target, seeds in SEEDS.items():
        for name, values in seeds.items():
            path = HERE / target / name
            path.parent.mkdir(exist_ok=True)
            path.write_bytes(text_mode(values))
    (HERE / "fuzz_save_folder").mkdir(exist_ok=True)
    (HERE / "fuzz_save_folder" / "member").write_bytes(MEMBER_FOLDER)
    (HERE / "fuzz_save_folder" / "new_player").write_bytes(b"")
    (HERE / "fuzz_commit_record").mkdir(exist_ok=True)
    (HERE / "fuzz_commit_record" / "capsule_turn").write_bytes(commit_record(
        [("card0", [0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1]), ("pdata2", PROFILE), ("pdata1", STATS)]))
    (HERE / "fuzz_commit_record" / "october_join_date").write_bytes(commit_record(
        [("pdata0", [13, 10, 35]), ("ddata0", [36] + [30] * 7)]))


if __name__ == "__main__":
    main()
