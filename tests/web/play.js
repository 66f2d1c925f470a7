// Plays the web build in headless Chromium (run by scripts/test-web, which serves build/web and
// passes its address): the page loads without a console error, the title is drawn, a tap on
// はじめる shows the hub, a month passes, and after a reload the month is still there. Then it
// measures the frame rate on the title, the hub and a full-house show, and the first frame time.
// Prints one line per check and a JSON line of figures; exits 1 at the first failed check.
//
//   node tests/web/play.js URL CHROMIUM SHOTS_DIR [FONT_CHARACTERS]
'use strict';
const puppeteer = require('puppeteer-core');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [url, chromium, shots, font_characters] = process.argv.slice(2);
// The characters the page's font was cut down to (scripts/web-font writes the list): every text
// the game shows must be among them, or it would show as empty boxes.
const font_set = font_characters ? new Set(fs.readFileSync(font_characters, 'utf8')) : null;
const shown = new Set();
const viewport = { width: 540, height: 960 };   // exactly 3/4 of the game's 720 x 1280 canvas

// Where a point of the game's canvas (origin at its centre, y up) lands in the page: the game
// letterboxes its canvas into the viewport.
function page_point(x, y) {
  const s = Math.min(viewport.width / 720, viewport.height / 1280);
  return { x: viewport.width / 2 + x * s, y: viewport.height / 2 - y * s };
}
const start_button = page_point(0, -328);   // はじめる on the title

// Colours of the title at points of the canvas, from the desktop build's own title screen; each
// is the mean of a small patch, so a falling leaf or a sparkle does not decide it.
const title_colours = [
  { what: 'はじめる button', at: [0, -310], rgb: [252, 235, 200] },
  { what: 'lit window upstairs', at: [-107, -5], rgb: [254, 215, 140] },
  { what: 'lit window downstairs', at: [-110, -110], rgb: [254, 217, 146] },
  { what: 'green hill', at: [-250, -60], rgb: [168, 200, 142] },
  { what: 'leaves of the tree', at: [-300, 560], rgb: [116, 149, 77] },
];

let failed = false;
function check(ok, what, detail) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what + (detail ? ' (' + detail + ')' : ''));
  if (!ok)
    failed = true;
  return ok;
}
function bail() {
  if (failed)
    throw new Error('a check failed');
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function dump(page) {
  const out = await page.evaluate(() => Module.komorebiRun('dump'));
  const d = JSON.parse(out.split('\n')[0]);
  for (const t of [...d.texts, ...d.popups, ...d.guide])
    for (const c of t)
      shown.add(c);
  return d;
}

async function wait_for_first_frame(page) {
  await page.waitForFunction(() => window.Module && Module.komorebiFirstFrameAt, { timeout: 30000 });
  return page.evaluate(() => Module.komorebiFirstFrameAt);
}

// Frames the browser drew per second over `ms` (the game draws in each animation frame, and a
// frame that takes too long holds the next one back), and the game's own 60 Hz frames run per
// second of that time (60 when it keeps up with the clock). Figures, not checks: the targets are
// the README's.
// With them, the share of one core the page's main thread was busy (Chromium's TaskDuration).
async function frame_rate(page, ms) {
  const before = (await dump(page)).frame;
  const busy_before = (await page.metrics()).TaskDuration;
  const started = Date.now();
  const drawn = await drawn_rate(page, ms);
  const busy = (await page.metrics()).TaskDuration - busy_before;
  const elapsed = Date.now() - started;
  const game = ((await dump(page)).frame - before) * 1000 / elapsed;
  return { drawn: Math.round(drawn), game: Math.round(game), cpu_percent: Math.round(busy * 100000 / elapsed) };
}

async function drawn_rate(page, ms) {
  return page.evaluate((ms) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    function tick(now) {
      frames++;
      if (now - start < ms)
        requestAnimationFrame(tick);
      else
        resolve(frames * 1000 / (now - start));
    }
    requestAnimationFrame(tick);
  }), ms);
}

// Mean colour of a 9 x 9 patch around a canvas point, read from a screenshot of the page.
async function colours_at(page, points) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (png, points) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return points.map(([x, y]) => {
      const d = g.getImageData(Math.round(x) - 4, Math.round(y) - 4, 9, 9).data;
      const sum = [0, 0, 0];
      for (let i = 0; i < d.length; i += 4)
        for (let k = 0; k < 3; k++)
          sum[k] += d[i + k];
      return sum.map((v) => Math.round(v / (d.length / 4)));
    });
  }, png, points);
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'komorebi-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');   // Chromium refuses to start its sandbox as root
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, pipe: true });
  const figures = {};
  try {
    const page = await browser.newPage();
    await page.setViewport({ ...viewport, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    const errors = [];
    const messages = [];   // everything the page said, written out for a failed run
    process.on('exit', () => fs.writeFileSync(path.join(shots, 'console.log'), messages.join('\n') + '\n'));
    page.on('console', (m) => {
      messages.push(m.type() + ': ' + m.text());
      if (m.type() === 'error')
        errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('requestfailed', (r) => errors.push('request failed: ' + r.url()));

    // The page and its title.
    await page.goto(url, { waitUntil: 'load' });
    figures.first_frame_ms = Math.round(await wait_for_first_frame(page));
    console.log('     first frame ' + figures.first_frame_ms + ' ms after the start of the page load');
    await sleep(1500);
    const title = await dump(page);
    check(title.texts.includes('はじめる'), 'the title screen is shown', title.texts.join(' '));
    const seen = await colours_at(page, title_colours.map((c) => { const p = page_point(...c.at); return [p.x, p.y]; }));
    title_colours.forEach((c, i) => {
      const off = Math.max(...c.rgb.map((v, k) => Math.abs(v - seen[i][k])));
      check(off <= 40, 'the title shows its ' + c.what, 'rgb ' + seen[i].join(',') + ', expected ' + c.rgb.join(','));
    });
    await page.screenshot({ path: path.join(shots, 'title.png') });
    figures.title_fps = await frame_rate(page, 3000);
    bail();

    // A tap, as a finger gives it, reaches the hub; one tap is one tap (the browser's made-up
    // mouse events after a touch must not tap again).
    const month_before = title.status.monthint;
    await page.touchscreen.tap(start_button.x, start_button.y);
    await sleep(500);
    let hub = await dump(page);
    check(hub.texts.includes('ライブ') && hub.texts.includes('アパート'), 'a tap on はじめる shows the hub',
      hub.texts.slice(-8).join(' '));
    await page.screenshot({ path: path.join(shots, 'hub-opening.png') });
    bail();

    // The new game's opening ends with the turn of its first month, 150.6 s after the tap: run
    // through it at once, then let the page copy the save to its storage.
    const persisted = await page.evaluate(() => Module.komorebiPersisted);
    await page.evaluate(() => Module.komorebiRun('wait 152'));
    hub = await dump(page);
    check(hub.status.monthint === month_before + 1, 'a month passes',
      'month ' + month_before + ' -> ' + hub.status.monthint);
    check(hub.texts.includes(hub.status.monthint + '月'), 'the hub shows the new month');
    await page.waitForFunction((n) => Module.komorebiPersisted > n, { timeout: 10000 }, persisted);
    figures.hub_fps = await frame_rate(page, 3000);
    await page.screenshot({ path: path.join(shots, 'hub.png') });
    bail();

    // After a reload the save is read back from the browser's storage.
    await page.reload({ waitUntil: 'load' });
    await wait_for_first_frame(page);
    await sleep(1000);
    const again = await dump(page);
    check(again.status.monthint === hub.status.monthint, 'after a reload the month is still there',
      'month ' + again.status.monthint);
    await page.mouse.click(start_button.x, start_button.y);
    await sleep(500);
    const back = await dump(page);
    check(back.texts.includes(hub.status.monthint + '月'), 'a click on はじめる shows the hub at that month');
    check(back.status.flag === 1 || back.texts.includes('ライブ'), 'the opening does not play again');
    bail();

    // A full-house show: the top theatre and popularity, five duos with three routines each.
    const out = await page.evaluate(() => Module.komorebiRun([
      'set status.livelv 4', 'set status.pop 5000', 'set status.yen 5000000',
      'tap manbutton', 'wait 0.1', 'tap manzaiopen', 'frames 1',
      'set status.livemember [1,2,3,5,6,4,8,13,14,19]',
      'set status.liveneta.0 [13,35,24,24,11,21,31,6,22,30]',
      'set status.liveneta.1 [1,5,9,3,7,2,6,2,8,4]',
      'set status.liveneta.2 [3,7,1,5,9,4,8,4,2,6]',
      'set status.allguara 200000', 'frames 1', 'tap openbutton', 'wait 30', 'dump'].join('\n')));
    check(!out.includes('error:'), 'a full-house show starts', out.split('\n').filter((l) => l.startsWith('error')).join(''));
    await sleep(500);
    figures.show_fps = await frame_rate(page, 5000);
    await page.screenshot({ path: path.join(shots, 'show.png') });

    // Once visited, the page loads without a network: the service worker serves its copy.
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, { timeout: 10000 })
      .catch(() => {});
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    const offline = await wait_for_first_frame(page).then(() => true, () => false);
    check(offline, 'the page loads and draws offline');
    if (offline) {
      await sleep(500);
      check((await dump(page)).status.monthint === hub.status.monthint, 'offline, the saved month is there');
    }
    await page.setOfflineMode(false);

    check(errors.length === 0, 'no console error', errors.join(' | '));
    if (font_set) {
      const missing = [...shown].filter((c) => !/\s/.test(c) && !font_set.has(c));
      check(missing.length === 0, 'the font has every character shown (' + shown.size + ')', missing.join(''));
    }
    for (const [what, fps] of [['title', figures.title_fps], ['hub', figures.hub_fps], ['show', figures.show_fps]])
      console.log('     ' + what + ': ' + fps.drawn + ' frames drawn a second, ' + fps.game + ' game frames a second, '
        + fps.cpu_percent + ' % of a core busy');
    console.log(JSON.stringify(figures));
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.log('FAIL ' + (e && e.message ? e.message : e));
  process.exit(1);
});
