// The web build played in Debian's Chromium, headless, as a player would: the page served on a loopback
// port, clicks and touches on its canvas, and what it shows compared with the screens the Linux build's
// replay driver shot on the same clicks (tests/web/references.replay). It checks that the title appears,
// a click opens the menu, the first visit registers a member by clicks, the member is still there after
// the page is reloaded (the saves were kept in the browser's storage), a save the storage refuses shows
// the failed-save notice and keeps nothing, and on a touch screen a long press opens a card's
// information panel and a tap closes it.
// Usage: node browser_test.js SITE_DIR REFERENCE_DIR (NODE_PATH names the node_modules holding
// playwright-core). Prints one line per step; exits non-zero on the first failure.
'use strict';

const { chromium } = require('playwright-core');
const fs = require('fs');
const http = require('http');
const path = require('path');

const [siteDir, referenceDir] = process.argv.slice(2);
if (!siteDir || !referenceDir) {
  console.error('usage: node browser_test.js SITE_DIR REFERENCE_DIR');
  process.exit(2);
}

// A pixel differs when a colour channel is off by more than this (the browser's WebGL may round a
// blend differently); a screen matches its reference when fewer than kMatchShare of its pixels differ.
// The web build draws the same pixels as the Linux build: texts too, laid out by the same HarfBuzz.
const kChannelTolerance = 48;
const kMatchShare = 0.002;
const kStepTimeoutMs = 45000;
const started = Date.now();

function log(text) {
  console.log(`web page: ${text} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
}

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.gz': 'application/gzip', '.txt': 'text/plain' };

// The site as a static host serves it, on a free loopback port.
function serve(dir) {
  const root = path.resolve(dir);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

async function main() {
  const server = await serve(siteDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  try {
    await play(browser, url);
  } finally {
    await browser.close();
    server.close();
  }
}

async function play(browser, url) {
  // A touch screen that also has a mouse: clicks come from the mouse, the long press from a finger.
  const context = await browser.newContext({ viewport: { width: 768, height: 480 }, deviceScaleFactor: 1, hasTouch: true });
  const page = await context.newPage();
  const messages = [];
  page.on('console', (m) => messages.push(m.text()));
  page.on('pageerror', (e) => messages.push('page error: ' + e.message));
  // Decodes and compares pictures. In a context of its own, which headless Chromium shows as a window
  // of its own: a second tab beside the game's would hide the game's, and the browser would then show
  // the game's frames about once a second.
  const judge = await (await browser.newContext()).newPage();
  const references = {};
  for (const name of ['title', 'menu', 'register', 'hub', 'refused', 'showcase', 'panel', 'closed'])
    references[name] = fs.readFileSync(path.join(referenceDir, name + '.png')).toString('base64');
  await referencesDiffer(judge, references);

  // What the canvas shows, the page's own button hidden (it stands over the picture's corner).
  async function shot() {
    return (await page.screenshot({ clip: { x: 0, y: 0, width: 768, height: 480 } })).toString('base64');
  }
  async function share(name) {
    return differingShare(judge, await shot(), references[name]);
  }
  // Waits until the page shows the reference screen, doing `nudge` between looks when given.
  async function reach(name, nudge) {
    const until = Date.now() + kStepTimeoutMs;
    let last = 1;
    while (Date.now() < until) {
      last = await share(name);
      if (last < kMatchShare) {
        log(`${name}: shown (${(100 * last).toFixed(2)}% of the pixels differ from the Linux build's)`);
        return;
      }
      if (nudge) await nudge();
      await sleep(nudge ? 700 : 250);
    }
    fs.writeFileSync(`web-${name}-seen.png`, Buffer.from(await shot(), 'base64'));
    throw new Error(`${name} never appeared: ${(100 * last).toFixed(1)}% of the pixels differ (what the page ` +
                    `showed: web-${name}-seen.png); the page said:\n${messages.slice(-20).join('\n')}`);
  }
  // A click as a hand makes one: the mouse comes to rest, then the button goes down and up.
  async function click(x, y) {
    await page.mouse.move(x, y);
    await sleep(120);
    await page.mouse.down();
    await sleep(60);
    await page.mouse.up();
  }
  async function saveFile(name) {
    return page.evaluate(readSaveFile, name);
  }

  await page.goto(url);
  await page.addStyleTag({ content: '#fullscreen { display: none !important; }' });
  await reach('title');
  await click(400, 400);
  await reach('menu');
  await click(400, 305);
  await reach('register', () => click(400, 420));
  await click(384, 240);
  // The manager's lines go on with a click anywhere. In the shop, the click lands on the floor where
  // nothing is (400, 420 would open the showcase), and the mouse goes back over the showcase, where the
  // Linux build's shot has it.
  await reach('hub', async () => {
    await click(250, 420);
    await page.mouse.move(400, 420);
  });
  const registered = {};
  for (const name of ['pdata0', 'pdata2', 'ddata1', 'card0']) {
    registered[name] = await saveFile(name);
    if (!registered[name]) throw new Error(`the browser storage holds no DATA/${name} after the registration`);
  }
  log(`registered: the browser storage holds the profile ${registered.pdata0.join(' ')}`);

  // The saves outlive the page: after a reload the member goes straight to the hub.
  await page.reload();
  await page.addStyleTag({ content: '#fullscreen { display: none !important; }' });
  await reach('title');
  await click(400, 400);
  await reach('menu');
  await click(400, 305);
  await reach('hub', () => page.mouse.move(400, 420)); // the mouse over the showcase, as in the shot
  log('reloaded: the member is still there');

  // A pat the browser's storage refuses (as when it is full): the notice, and nothing kept.
  await page.evaluate(() => {
    window.lcqPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function () {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  await click(530, 230);
  await sleep(500);
  await click(300, 225);
  await reach('refused');
  await page.evaluate(() => { IDBObjectStore.prototype.put = window.lcqPut; });
  const afterRefusal = await saveFile('pdata2');
  if (afterRefusal.join(' ') !== registered.pdata2.join(' '))
    throw new Error(`the refused pat reached the storage: pdata2 ${afterRefusal.join(' ')}`);
  log('refused save: the notice was shown and the storage kept the profile as it was');
  await sleep(3500); // the notice stays three seconds

  // Touch: a long press on a showcase card opens its information panel, a tap closes it again.
  await click(450, 400);
  await reach('showcase');
  const touch = await context.newCDPSession(page);
  const finger = (type, x, y) => touch.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  await finger('touchStart', 430, 100);
  await sleep(800);
  await finger('touchEnd');
  await reach('panel');
  await finger('touchStart', 430, 100);
  await sleep(80);
  await finger('touchEnd');
  await reach('closed');
  log('touch: a long press opened the card panel and a tap closed it');
}

// The bytes of DATA/NAME of the player's folder, as the browser's storage holds them (Emscripten's IDBFS
// keeps each file as a record of its path, in a database named by the folder), or null. Runs in the page.
async function readSaveFile(name) {
  const db = await new Promise((resolve, reject) => {
    const request = indexedDB.open('/save');
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  try {
    const record = await new Promise((resolve, reject) => {
      const request = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get('/save/DATA/' + name);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    return record && record.contents ? Array.from(record.contents) : null;
  } finally {
    db.close();
  }
}

// The share of pixels that differ between two PNG pictures (base64), decoded by the browser.
async function differingShare(judge, a, b) {
  return judge.evaluate(async ([a, b, tolerance]) => {
    async function pixels(data) {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = 768;
      canvas.height = 480;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, 768, 480).data;
    }
    const [p, q] = await Promise.all([pixels(a), pixels(b)]);
    let differing = 0;
    for (let i = 0; i < p.length; i += 4) {
      if (Math.abs(p[i] - q[i]) > tolerance || Math.abs(p[i + 1] - q[i + 1]) > tolerance ||
          Math.abs(p[i + 2] - q[i + 2]) > tolerance)
        differing++;
    }
    return differing / (p.length / 4);
  }, [a, b, kChannelTolerance]);
}

// Each step waits for its screen, so the screens one step leads from and to must not pass for each
// other, or the test would prove nothing.
async function referencesDiffer(judge, references) {
  const order = ['title', 'menu', 'register', 'hub', 'refused', 'showcase', 'panel', 'closed'];
  for (let i = 1; i < order.length; ++i) {
    const s = await differingShare(judge, references[order[i - 1]], references[order[i]]);
    if (s < 2 * kMatchShare)
      throw new Error(`the reference screens ${order[i - 1]} and ${order[i]} differ in only ${(100 * s).toFixed(1)}% of their pixels`);
  }
}

main().then(
  () => {
    log('passed');
    process.exit(0);
  },
  (error) => {
    console.error('web page: FAILED: ' + (error && error.stack ? error.stack : error));
    process.exit(1);
  });
