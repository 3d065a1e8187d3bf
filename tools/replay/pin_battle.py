#!/usr/bin/env python3
"""Plays one battle through the replay driver's standard-input mode on a plain plan and writes it as a
replay script block: the clicks, `until` waits on the battle's state between decisions, and every
random draw pinned with `rand` before the command during which it was drawn, so the block replays the
same battle whatever the seed. The battle scripts of tests/com, tests/flow, tests/editor and
tests/walkthrough were written this way; run it again when a rule of the battle changes on purpose.

The player's plan: the preparation turn summons the hand cards given by --prep (default: the cost-1
cards from the left, at most three); in its turns the player levels up a ready LV1 card while it has
3 AP, summons the first card it can pay keeping one AP, then attacks with its strongest ready card
while AP lasts; it blocks a COM attack with its weakest card that beats the attacker, else it takes
the hit. Item choices are skipped; ability banners and panels are closed.

usage: pin_battle.py [--driver build/lcq-replay] [--game build/game] [--data DIR] [--date YYYY-MM-DD]
                     [--seed N] [--setup FILE] [--prep K,K,K] OUT
--setup holds the commands that lead into the battle (run first, not written); the block starts with
`until battle.sceneStep 1` and ends with `until scene 99`.
"""
import argparse
import json
import shutil
import subprocess
import sys
import tempfile

# Click spots of the battle screen.
YES, OK, TURN_END = (234, 240), (384, 240), (384, 70)
LIFE_ICONS, BANNER, BESIDE_HAND = (200, 18), (400, 240), (384, 125)
DIALOG_STEPS = (9, 11, 13, 15, 29, 43)
ITEM_CHOICE_STEPS = (18, 45)


class Driver:
    def __init__(self, args, folder):
        command = [args.driver, '--game-dir', folder, '--seed', str(args.seed)]
        if args.date:
            command += ['--date', args.date]
        self.folder = folder
        self.process = subprocess.Popen(command + ['-'], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)

    def send(self, command):
        self.process.stdin.write(command + '\n')
        self.process.stdin.flush()
        while True:
            line = self.process.stdout.readline()
            if not line:
                sys.exit('the driver ended at: ' + command)
            if line.strip() in ('ok', 'failed'):
                return line.strip() == 'ok'

    def state(self):
        self.send(f'state {self.folder}/state.json')
        with open(f'{self.folder}/state.json') as f:
            return json.load(f)

    def close(self):
        self.send('close')
        self.process.stdin.close()
        self.process.wait()


def plate(s, slot):
    p = s['sprites']['layer4'][10 + slot]
    return p['x'] + 29, p['y'] + 8


def shown(s, k):
    return s['sprites']['layer4'][k]['state'] != 0


def ready_slots(s):
    field = s['battle']['field'][0]
    return [k for k in range(4) if field[k]['cardState'] == 1 and shown(s, 10 + k)]


def click(x_y, right=False):
    return f"{'rclick' if right else 'click'} {x_y[0]} {x_y[1]}"


def main_step(s):
    b = s['battle']
    field, hand, ap = b['field'][0], b['hand'][0], b['ap'][0]
    if ap >= 3:
        for k in range(4):
            c = field[k]
            if c['cardState'] == 1 and c['level'] == 0 and c['number'] not in (0, 12) and shown(s, 10 + k):
                return click(plate(s, k))
    if b['fieldCount'][0] < 4:
        for k in range(7):
            c = hand[k]
            if c['cardState'] == 0 and shown(s, k) and c['cost'] + 1 <= ap and c['number'] != 12:
                return click((s['sprites']['layer4'][k]['x'] + 60, 450))
    return click(TURN_END)


def attack_step(s):
    b = s['battle']
    if b['turnEndPending'] == 1:
        return None  # the OK button comes
    ready = ready_slots(s)
    if b['ap'][0] >= 1 and ready:
        return click(plate(s, max(ready, key=lambda k: b['field'][0][k]['bp'])))
    return click(TURN_END)


def block_choice(s, refused):
    b = s['battle']
    attacker = b['field'][1][b['comSlot']]['bp'] if 0 <= b['comSlot'] < 4 else 0
    ready = ready_slots(s)
    stronger = [k for k in ready if b['field'][0][k]['bp'] > attacker]
    if stronger:
        return click(plate(s, min(stronger, key=lambda k: b['field'][0][k]['bp'])))
    if refused and ready:  # the attacker forbids taking the hit while a character is ready
        return click(plate(s, ready[0]))
    return click(LIFE_ICONS)


def next_command(s, refused):
    """The player's next command in this state, or None to wait a frame."""
    step, modal = s['step'], s['modal']
    if modal == 9:
        return click(BANNER)
    if modal in (2, 3, 50):
        return click(BESIDE_HAND, right=True)
    if modal != 0:
        return None
    if step == 8:
        return main_step(s)
    if step in DIALOG_STEPS:
        return click(YES)
    if step == 14:
        return attack_step(s)
    if step == 91:
        return click(OK)
    if step in ITEM_CHOICE_STEPS:
        return click(BESIDE_HAND, right=True)
    if step == 42:
        return block_choice(s, refused)
    return None


def draws(s):
    return [value for _, value in s['randomCalls']]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--driver', default='build/lcq-replay')
    parser.add_argument('--game', default='build/game')
    parser.add_argument('--data')
    parser.add_argument('--date')
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--setup')
    parser.add_argument('--prep', default='')
    parser.add_argument('out')
    args = parser.parse_args()

    folder = tempfile.mkdtemp()
    shutil.copytree(args.game, folder, dirs_exist_ok=True)
    if args.data:
        shutil.copytree(args.data, folder + '/DATA', dirs_exist_ok=True)
    driver = Driver(args, folder)
    block, pending = [], []

    def write_draws():
        for start in range(0, len(pending), 40):
            block.append('rand ' + ' '.join(map(str, pending[start:start + 40])))
        pending.clear()

    def run(command, written=True):
        if not driver.send(command):
            sys.exit('failed: ' + command)
        s = driver.state()
        if written:
            pending.extend(draws(s))
            write_draws()
            block.append(command)
        return s

    if args.setup:
        with open(args.setup) as f:
            for line in f:
                line = line.split('#')[0].strip()
                if line:
                    run(line, written=False)
    s = run('until battle.sceneStep 1')
    hand = s['battle']['hand'][0]
    cheap = [k for k in range(7) if hand[k]['cost'] == 1][:3]
    prep = [int(k) for k in args.prep.split(',')] if args.prep else cheap
    for k in prep:
        s = run(click((s['sprites']['layer4'][k]['x'] + 60, 450)))
    s = run(click(BESIDE_HAND, right=True))
    s = run(click(YES))

    refused = False
    for _ in range(100000):
        if s['scene'] != 10:
            break
        command = next_command(s, refused)
        if command:
            # The pending draws happened in frames that led here; they are written before the command.
            s = run(command)
            refused = command == click(LIFE_ICONS) and s['step'] == 42
            continue
        driver.send('frames 1')
        s = driver.state()
        pending.extend(draws(s))
        if s['scene'] != 10 or next_command(s, refused):
            write_draws()
            if s['scene'] != 10:
                block.append(f"until scene {s['scene']}")
            elif s['modal'] != 0:
                block.append(f"until battle.modalState {s['modal']}")
            else:
                block.append(f"until battle.sceneStep {s['step']}")
    b = s['battle']
    outcome = 'won' if s['sprites']['layer4'][18]['srcY'] == 0 else 'lost'
    print(f"scene {s['scene']}, turn {b['turnCount']}, life {b['life']}, "
          f"characters left {b['charactersLeft']}, {outcome}")
    with open(args.out, 'w') as f:
        f.write('\n'.join(block) + '\n')
    driver.close()
    shutil.rmtree(folder)


if __name__ == '__main__':
    main()
