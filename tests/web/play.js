// Plays the web build in headless Chromium (run by scripts/test-web, which serves build/web and
// passes its address). First a whole game at one size: the page loads without a console error,
// the title is drawn, a tap on はじめる shows the hub, a month passes, after a reload the month
// is still there, a full-house show plays, and offline the page still loads. Then the picture at
// phone and desktop densities (device pixel ratios 1 to 3), in portrait and landscape, drawn by
// SDL's software renderer and by WebGL: the canvas has the screen's own pixels, the title's
// colours are where they belong, its text is sharp, a touch on the drawn はじめる starts the game,
// and all of that again after the screen turns; drawn in software, which hands the canvas only
// the rectangles that changed, the canvas shows exactly the whole current frame after the turn, on
// the hub and in the show. It measures frame rates and the first frame
// (figures, not checks). Prints one line per check and a JSON line of figures; exits 1 when a
// check failed.
//
//   node tests/web/play.js URL CHROMIUM SHOTS_DIR FONT_CHARACTERS NATIVE_GAME SITE_DIR [--all-densities]
//
// NATIVE_GAME is the desktop build's binary: a save moves between it and the page both ways.
//
// The densities CI plays are a few; --all-densities plays every density in both orientations
// with both renderers, and measures the full-house show at each.
'use strict';
const puppeteer = require('puppeteer-core');
const child_process = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const cli = process.argv.slice(2);
const all_densities = cli.includes('--all-densities');
const [url, chromium, shots, font_characters, native, site_dir] = cli.filter((a) => !a.startsWith('--'));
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
const replace_question = 'いまのセーブは上書きされます。よろしいですか？';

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

// ---- a save that moves between the browser and the desktop --------------------------------

// The native game on a save file, headless: what its last dump says.
function native_dump(save, script) {
  const out = child_process.execFileSync(native, ['--headless', '--seed', '5', '--save', save, '--script', '-'],
    { input: script + '\ndump\nquit\n', env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  const lines = out.toString().trim().split('\n');
  return JSON.parse(lines[lines.length - 1]);
}

// Waits until a file appears in the folder (a download finishing) and returns its path.
async function downloaded(folder, ms) {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    const done = fs.readdirSync(folder).filter((f) => !f.endsWith('.crdownload'));
    if (done.length)
      return path.join(folder, done[0]);
    await sleep(100);
  }
  return null;
}

// Loads a file through the page's own picker, as a player does after セーブを読み込む.
async function load_through_picker(page, file) {
  await page.evaluate(() => Module.komorebiRun('tap savein\nframes 1'));
  await page.waitForSelector('#chooser .choose', { timeout: 5000 });
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 5000 }), page.click('#chooser .choose')]);
  await chooser.accept([file]);
  await sleep(500);
  await page.evaluate(() => Module.komorebiRun('frames 2'));
}

async function play_save_transfer(browser, work) {
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads, { recursive: true });
  const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } });
  try {
    const page = await context.newPage();
    const errors = watch_console(page);
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    await page.goto(url, { waitUntil: 'load' });
    await wait_for_first_frame(page);
    // A month into a new game, then the save is written out of the settings.
    await page.evaluate(() => Module.komorebiRun('wait 1\ntap startb\nwait 152\nset status.yen 31415\n'
      + 'set monthcon.monthup true\nwait 10\ntap conbutton\nwait 0.5\ntap saveout\nwait 3'));
    const web = await dump(page);
    const copy = await downloaded(downloads, 10000);
    check(copy !== null && /^komorebi-save-\d{4}-\d{2}-\d{2}\.db$/.test(path.basename(copy)),
      'セーブを書き出す downloads the save with the date in its name', copy ? path.basename(copy) : 'nothing downloaded');
    check(web.guide.some((g) => g.includes('セーブを書き出しました')), 'the guide tells that the save was written out');
    if (copy) {
      const desktop = native_dump(copy, 'wait 1');
      check(desktop.status.monthint === web.status.monthint && desktop.status.yen === web.status.yen,
        'the desktop game loads the save the browser wrote out',
        'month ' + desktop.status.monthint + ' and ' + desktop.status.yen + ' yen, in the browser month '
          + web.status.monthint + ' and ' + web.status.yen + ' yen');
    }

    // Not a save: refused, and the game goes on.
    await load_through_picker(page, path.join(site_dir, "icon-64.png"));
    await page.evaluate(() => Module.komorebiRun('wait 3'));
    let d = await dump(page);
    check(d.guide.some((g) => g.includes('セーブではない')) && !d.texts.includes(replace_question),
      'a file that is not a save is refused with a guide message', d.guide.join(' / '));

    // A desktop save (in WAL mode, as the desktop keeps it) loads after the question's yes.
    const desktop_save = path.join(work, 'desktop.db');
    const before = native_dump(desktop_save, 'wait 1\ntap startb\nwait 152\nset monthcon.monthup true\nwait 10\n'
      + 'set monthcon.monthup true\nwait 10');
    await page.evaluate(() => Module.komorebiRun('wait 8'));
    await load_through_picker(page, desktop_save);
    d = await dump(page);
    check(d.texts.includes(replace_question), 'a save of the game is offered with the question', d.texts.slice(-6).join(' '));
    await page.evaluate(() => Module.komorebiRun('tap yes\nframes 3'));
    await sleep(500);
    d = await dump(page);
    check(d.texts.includes('はじめる') && d.status.monthint === before.status.monthint,
      'after yes the game starts again at the title on the desktop\'s save',
      'month ' + d.status.monthint + ', the desktop\'s ' + before.status.monthint);
    await page.waitForFunction(() => Module.komorebiPersisted > 0, { timeout: 10000 }).catch(() => {});
    await sleep(500);
    await page.reload({ waitUntil: 'load' });
    await wait_for_first_frame(page);
    await sleep(500);
    d = await dump(page);
    check(d.status.monthint === before.status.monthint, 'after a reload the loaded save is still there',
      'month ' + d.status.monthint);
    check(errors.length === 0, 'moving saves: no console error', errors.join(' | '));
  } finally {
    await context.close();
  }
}

// ---- an app that installs, and its licences -------------------------------------------------

// The manifest an install asks for, the licences page the credits link to (every library the
// credits name, every text it links loading), and zoom left to the player but not to the game's
// own gestures.
async function play_site(browser, page) {
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  const icons = manifest.icons || [];
  check(manifest.id && manifest.lang === 'ja' && (manifest.categories || []).includes('games'),
    'the manifest has its id, language and category', JSON.stringify({ id: manifest.id, lang: manifest.lang }));
  check(icons.some((i) => i.sizes === '192x192') && icons.some((i) => (i.purpose || '').includes('maskable')),
    'the manifest has a 192 pixel icon and a maskable one');
  const shots = (manifest.screenshots || []).filter((x) => x.form_factor === 'narrow');
  check(shots.length >= 1, 'the manifest has narrow screenshots', String(shots.length));
  const wrong = await page.evaluate(async (files) => {
    const out = [];
    for (const f of files) {
      const img = new Image();
      img.src = f.src;
      try {
        await img.decode();
        if (img.naturalWidth + 'x' + img.naturalHeight !== f.sizes)
          out.push(f.src + ' is ' + img.naturalWidth + 'x' + img.naturalHeight);
      } catch (e) {
        out.push(f.src + ' does not load');
      }
    }
    return out;
  }, [...icons, ...shots]);
  check(wrong.length === 0, 'every icon and screenshot of the manifest loads at its size', wrong.join(', '));

  // The credits' link, tapped as a finger does, opens the licences in a page of their own.
  await page.evaluate(() => Module.komorebiRun('tap credit\nframes 2'));
  const g = await canvas_geometry(page);
  const link = css_point(g, 0, -330);
  const opened = browser.waitForTarget((t) => t.url().endsWith('/licenses.html'), { timeout: 5000 }).catch(() => null);
  await page.touchscreen.tap(link.x, link.y);
  const target = await opened;
  check(target !== null, 'the credits open the licences page');
  const still = await dump(page);
  check(still.texts.includes('画面のどこかをタップすると閉じます'), 'the credits stay open under the link');
  if (target) {
    const lic = await target.page();
    await lic.waitForSelector('table');
    const found = await lic.evaluate(async () => {
      const names = [...document.querySelectorAll('th')].map((t) => t.textContent);
      const links = [...document.querySelectorAll('td a')].map((a) => a.href);
      const bad = [];
      for (const l of links)
        if (!(await fetch(l)).ok)
          bad.push(l);
      return { names, links: links.length, bad };
    });
    const credits = JSON.parse((await page.evaluate(() => Module.komorebiRun('dump'))).split('\n')[0]).texts
      .find((t) => t.includes('使わせていただいたソフトウェア')) || '';
    const named = credits.split('\n').slice(credits.split('\n').findIndex((l) => l.includes('使わせて')) + 1)
      .join('・').split(/[・\n]/).map((n) => n.replace(/^フォント\s*/, '').replace(/（.*$/, '').trim())
      .filter((n) => /^[A-Za-z]/.test(n));
    const missing = named.filter((n) => !found.names.some((m) => m.includes(n)));
    check(named.length >= 9 && missing.length === 0, 'the licences page lists everything the credits name',
      'missing ' + missing.join(', '));
    check(found.links > 10 && found.bad.length === 0, 'every licence text the page links loads',
      found.links + ' texts' + (found.bad.length ? ', broken: ' + found.bad.join(' ') : ''));
    await lic.close();
  }
  await page.evaluate(() => Module.komorebiRun('tap credit\nframes 1'));   // any tap closes them

  // Zoom: the page does not forbid it, and a pinch on the canvas does not zoom the page.
  const meta = await page.evaluate(() => document.querySelector('meta[name=viewport]').content);
  check(!/user-scalable\s*=\s*no|maximum-scale/.test(meta), 'the page leaves zoom to the player', meta);
  const cdp = await page.createCDPSession();
  await cdp.send('Input.synthesizePinchGesture', { x: 200, y: 400, scaleFactor: 2, gestureSourceType: 'touch' })
    .catch(() => {});
  await sleep(300);
  const zoom = await page.evaluate(() => window.visualViewport ? window.visualViewport.scale : 1);
  check(zoom === 1, 'a pinch on the game does not zoom the page', 'scale ' + zoom);
}

// ---- one game per site ------------------------------------------------------------------------

// A second tab on the same site says that another plays and waits; once the first tab is closed
// it starts by itself, on the save the first left.
async function play_second_tab(browser) {
  const context = await browser.createBrowserContext();
  try {
    const first = await context.newPage();
    const errors = watch_console(first);
    await first.goto(url, { waitUntil: 'load' });
    await wait_for_first_frame(first);
    await first.evaluate(() => Module.komorebiRun('wait 1\ntap startb\nwait 152'));
    const month = (await dump(first)).status.monthint;
    await first.waitForFunction(() => Module.komorebiPersisted > 0, { timeout: 10000 });
    const second = await context.newPage();
    const second_errors = watch_console(second);
    await second.goto(url, { waitUntil: 'load' });
    await sleep(2000);
    const told = await second.evaluate(() => ({
      notice: document.getElementById('notice').textContent, started: !!(window.Module && Module.komorebiFirstFrameAt),
    }));
    check(!told.started && told.notice.includes('ほかのタブ'), 'a second tab says another one plays, and waits',
      told.notice);
    await first.close();
    const started = await wait_for_first_frame(second).then(() => true, () => false);
    check(started, 'once the first tab is closed, the second starts by itself');
    if (started) {
      await sleep(500);
      const d = await dump(second);
      check(d.status.monthint === month, 'the second tab plays on the save the first left', 'month ' + d.status.monthint);
    }
    check(errors.length + second_errors.length === 0, 'two tabs: no console error', [...errors, ...second_errors].join(' | '));
  } finally {
    await context.close();
  }
}

// ---- one seed, one game ----------------------------------------------------------------------

// A new game's opening, its first month, then a full-house live and the turn after it: every kind
// of random draw the game makes (arrivals, learning, the audience, their laughs). The page plays
// it on a game of its own with the seed and must print exactly what the desktop's driver prints.
function compare_with_native(page_output, native_output) {
  const a = page_output.trim().split('\n'), b = native_output.trim().split('\n');
  if (a.length !== b.length)
    return a.length + ' lines in the page, ' + b.length + ' on the desktop';
  for (let i = 0; i < a.length; i++) {
    if (a[i] === b[i])
      continue;
    const x = JSON.parse(a[i]), y = JSON.parse(b[i]);
    const keys = Object.keys(y).filter((k) => JSON.stringify(x[k]) !== JSON.stringify(y[k]));
    return 'dump ' + (i + 1) + ' differs in ' + keys.join(', ');
  }
  return '';
}

async function play_same_seed(page) {
  const live = fs.readFileSync(path.join(__dirname, '..', 'scenarios', 'scripts', 'full_house_live.txt'), 'utf8')
    .split('\n').filter((l) => !/^(wait 1|set status\.flag 1|tap startb|quit)$/.test(l.trim())).join('\n');
  const script = 'wait 1\ntap startb\nwait 152\ndump\n' + live + '\n';
  for (const seed of [3, 20261226]) {
    const started = Date.now();
    const in_page = await page.evaluate((script, seed) => Module.komorebiPlay(script, seed), script, seed);
    const ms = Date.now() - started;
    // A new save file of its own, as the page's game is new (never the player's save).
    const save = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'komorebi-seed-')), 'save.db');
    const on_desktop = child_process.execFileSync(native, ['--headless', '--seed', String(seed), '--save', save,
      '--script', '-'], { input: script, env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } })
      .toString();
    fs.rmSync(path.dirname(save), { recursive: true, force: true });
    const diff = in_page.includes('error:') ? in_page.slice(in_page.indexOf('error:')) : compare_with_native(in_page, on_desktop);
    check(diff === '', 'seed ' + seed + ': the page plays the same game as the desktop',
      diff || (in_page.trim().split('\n').length + ' dumps alike, ' + ms + ' ms in the page'));
  }
}

// ---- densities ------------------------------------------------------------------------------

// Phones and a desktop window, in CSS pixels at their device pixel ratio. CI plays the lean set;
// --all-densities plays each in portrait and landscape with both renderers.
const densities = [
  { name: 'desktop', width: 540, height: 960, dpr: 1 },
  { name: 'hidpi-laptop', width: 600, height: 900, dpr: 2 },
  { name: 'android', width: 412, height: 915, dpr: 2.625 },
  { name: 'iphone', width: 390, height: 844, dpr: 3 },
];
const lean = [
  { density: 'iphone', renderer: 'software', turn: true, show: true, safe: { top: 47, bottom: 34 } },
  { density: 'android', renderer: 'webgl', turn: true, show: true },
  { density: 'hidpi-laptop', renderer: 'software', landscape: true },
];
function density_cases() {
  if (!all_densities)
    return lean;
  const out = [];
  for (const d of densities)
    for (const renderer of ['software', 'webgl'])
      for (const landscape of [false, true])
        out.push({ density: d.name, renderer, landscape, turn: true, show: true,
          safe: d.name === 'iphone' ? { top: 47, bottom: 34 } : undefined });
  return out;
}

// The canvas as the game draws it: its backing store in device pixels and where the 720 x 1280
// picture lands in it (the game's own letterbox: the largest fit inside the safe area, centred).
async function canvas_geometry(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    const inset = Module.komorebiSafeInsets || [0, 0, 0, 0];
    const ppp = c.width / Math.floor(r.width);   // device pixels per whole CSS pixel, as SDL counts
    const [top, right, bottom, left] = inset.map((v) => Math.round(v * ppp));
    const room_w = c.width - left - right, room_h = c.height - top - bottom;
    const scale = Math.min(room_w / 720, room_h / 1280);
    const w = Math.round(720 * scale), h = Math.round(1280 * scale);
    return {
      width: c.width, height: c.height, css_width: r.width, css_height: r.height, dpr: devicePixelRatio,
      renderer: Module.komorebiRenderer, scale,
      viewport: { x: left + Math.floor((room_w - w) / 2), y: top + Math.floor((room_h - h) / 2), w, h },
    };
  });
}
// A canvas point (origin at the centre, y up) in the canvas's device pixels, and in CSS pixels.
function device_point(g, x, y) {
  return { x: g.viewport.x + (x + 360) * g.scale, y: g.viewport.y + (640 - y) * g.scale };
}
function css_point(g, x, y) {
  const d = device_point(g, x, y);
  return { x: d.x * g.css_width / g.width, y: d.y * g.css_height / g.height };
}

// The page's pixels, at device resolution, as a function (x, y) -> [r, g, b].
async function page_pixels(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  const data = await page.evaluate(async (png) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    // Handed back as a string of bytes: much faster across the protocol than an array.
    let s = '';
    for (let i = 0; i < d.length; i += 4)
      s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return { w: img.width, h: img.height, s };
  }, png);
  const at = (x, y) => {
    x = Math.max(0, Math.min(data.w - 1, Math.round(x)));
    y = Math.max(0, Math.min(data.h - 1, Math.round(y)));
    const i = (y * data.w + x) * 3;
    return [data.s.charCodeAt(i), data.s.charCodeAt(i + 1), data.s.charCodeAt(i + 2)];
  };
  // Mean of a 9 x 9 patch, so that a falling leaf or a sparkle does not decide a colour.
  at.patch = (x, y) => {
    const sum = [0, 0, 0];
    for (let dy = -4; dy <= 4; dy++)
      for (let dx = -4; dx <= 4; dx++)
        at(x + dx, y + dy).forEach((v, k) => { sum[k] += v; });
    return sum.map((v) => Math.round(v / 81));
  };
  return at;
}
const luminance = ([r, g, b]) => 0.299 * r + 0.587 * g + 0.114 * b;
const bar_rgb = [38, 28, 22];   // the window's colour around the picture
const off = (a, b) => Math.max(...a.map((v, k) => Math.abs(v - b[k])));

// The title as one density and renderer shows it: colours at their points, sharp text, the
// scene's backdrop rather than bars above and below on a tall screen.
async function check_title(page, what) {
  const g = await canvas_geometry(page);
  const px = await page_pixels(page);
  title_colours.forEach((c) => {
    const p = device_point(g, ...c.at);
    const seen = px.patch(p.x, p.y);
    check(off(seen, c.rgb) <= 40, what + ': the title shows its ' + c.what,
      'rgb ' + seen.join(',') + ', expected ' + c.rgb.join(','));
  });
  // Drawn at the screen's own pixels, the label's strokes change colour from one device pixel to
  // the next; stretched up from fewer pixels they would fade over several.
  let step = 0;
  for (const y of [-318, -322, -326, -330, -334, -338, -342]) {
    const row = device_point(g, 0, y).y;
    const x0 = device_point(g, -110, y).x, x1 = device_point(g, 110, y).x;
    for (let x = Math.ceil(x0); x < x1; x++)
      step = Math.max(step, Math.abs(luminance(px(x, row)) - luminance(px(x + 1, row))));
  }
  check(step >= 100, what + ': はじめる is drawn sharp at the screen\'s pixels', 'strongest step ' + Math.round(step));
  // Above and below the picture, or beside it, the scene goes on instead of the bars.
  if (g.viewport.y >= 12) {
    const top = px.patch(g.width / 2, g.viewport.y / 2), bottom = px.patch(g.width / 2, (g.viewport.y + g.viewport.h + g.height) / 2);
    check(off(top, bar_rgb) > 20 && off(bottom, bar_rgb) > 20, what + ': the backdrop fills the screen above and below',
      'rgb ' + top.join(',') + ' and ' + bottom.join(','));
  }
  return g;
}

// With the software renderer the page is handed only the rectangles of the frame that changed, and
// the canvas keeps the rest: it must show exactly the window's framebuffer (the whole frame the game
// composed), with no region left from an earlier frame or from before a resize. How many pixels
// differ; null where the page has no framebuffer (WebGL).
async function stale_pixels(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const look = () => {
      const fb = Module.SDL2;
      if (!fb || !fb.image || !fb.ctx)
        return resolve(null);
      const kept = fb.image.data;
      if (kept.length === 0)   // the wasm memory grew: the next frame makes the view again
        return requestAnimationFrame(look);
      const c = Module.canvas;
      if (fb.image.width !== c.width || fb.image.height !== c.height)
        return resolve(c.width * c.height);
      const shown = fb.ctx.getImageData(0, 0, c.width, c.height).data;
      let n = 0;
      for (let i = 0; i < kept.length; i += 4)
        if (shown[i] !== kept[i] || shown[i + 1] !== kept[i + 1] || shown[i + 2] !== kept[i + 2])
          n++;
      resolve(n);
    };
    look();
  }));
}
async function check_no_stale(page, what) {
  const n = await stale_pixels(page);
  if (n !== null)
    check(n === 0, what + ': the canvas shows the whole of the current frame', n + ' pixels differ');
}

// After the screen turns: enough drawn frames for the game to have painted everything afresh at
// the new size (it stretches what it has for a few frames while a window is being resized), however
// slowly this browser draws.
async function settle(page) {
  await sleep(300);
  await page.evaluate(() => new Promise((resolve) => {
    let n = 0;
    const next = () => (++n >= 20 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
}

// One density and renderer, on a page of its own with storage of its own.
async function play_density(browser, c, figures) {
  const d = densities.find((x) => x.name === c.density);
  const portrait = { width: d.width, height: d.height };
  const view = c.landscape ? { width: d.height, height: d.width } : portrait;
  const what = d.name + ' ' + view.width + 'x' + view.height + '@' + d.dpr + ' ' + c.renderer;
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const errors = watch_console(page);
    await page.setViewport({ ...view, deviceScaleFactor: d.dpr, hasTouch: true, isMobile: true });
    if (c.safe) {
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: c.safe }).catch(() => {});
    }
    await page.goto(url + '?renderer=' + c.renderer, { waitUntil: 'load' });
    await wait_for_first_frame(page);
    await sleep(1200);
    let g = await canvas_geometry(page);
    check(g.renderer === (c.renderer === 'webgl' ? 'opengles2' : 'software'), what + ': drawn by the renderer asked for',
      g.renderer);
    const device_w = Math.round(view.width * d.dpr), device_h = Math.round(view.height * d.dpr);
    check(g.width === device_w && g.height === device_h, what + ': the canvas has the screen\'s own pixels',
      g.width + 'x' + g.height + ', the screen ' + device_w + 'x' + device_h);
    if (c.safe) {
      check(g.viewport.y >= Math.round(c.safe.top * d.dpr), what + ': the picture keeps clear of the notch',
        'top at ' + g.viewport.y + ' device pixels');
    }
    g = await check_title(page, what);
    await page.screenshot({ path: path.join(shots, 'title-' + d.name + '-' + c.renderer + (c.landscape ? '-landscape' : '') + '.png') });

    if (c.turn) {
      // The screen turns: the canvas follows, and the picture and the taps with it.
      const turned = { width: view.height, height: view.width };
      await page.setViewport({ ...turned, deviceScaleFactor: d.dpr, hasTouch: true, isMobile: true });
      await settle(page);
      const t = await canvas_geometry(page);
      const tw = Math.round(turned.width * d.dpr), th = Math.round(turned.height * d.dpr);
      check(t.width === tw && t.height === th, what + ' turned: the canvas follows the screen',
        t.width + 'x' + t.height + ', the screen ' + tw + 'x' + th);
      await check_title(page, what + ' turned');
      await check_no_stale(page, what + ' turned');
      // And back: the taps below land on what is drawn after two turns.
      await page.setViewport({ ...view, deviceScaleFactor: d.dpr, hasTouch: true, isMobile: true });
      await settle(page);
      g = await canvas_geometry(page);
    }
    const tag = d.name + '_' + c.renderer + (c.landscape ? '_landscape' : '');
    if (c.show)
      figures['title_fps_' + tag] = await frame_rate(page, 2500);
    const start = css_point(g, 0, -330);
    await page.touchscreen.tap(start.x, start.y);
    await sleep(500);
    const hub = await dump(page);
    check(hub.texts.includes('ライブ') && hub.texts.includes('アパート'), what + ': a touch on the drawn はじめる starts the game');
    await check_no_stale(page, what + ' hub');
    if (c.show) {
      figures['hub_fps_' + tag] = await frame_rate(page, 2500);
      // Past the new game's opening (150.6 s) at once, then a full house.
      await page.evaluate(() => Module.komorebiRun('wait 152'));
      const out = await start_full_house_show(page);
      check(!out.includes('error:'), what + ': a full-house show starts', out.split('\n').filter((l) => l.startsWith('error')).join(''));
      await sleep(500);
      figures['show_fps_' + tag] =
        await frame_rate(page, 4000);
      await check_no_stale(page, what + ' show');
      await page.screenshot({ path: path.join(shots, 'show-' + d.name + '-' + c.renderer + '.png') });
    }
    check(errors.length === 0, what + ': no console error', errors.join(' | '));
  } finally {
    await context.close();
  }
}

// Collects a page's console errors (and writes everything it said into the log at the end).
const messages = [];
function watch_console(page) {
  const errors = [];
  page.on('console', (m) => {
    messages.push(m.type() + ': ' + m.text());
    if (m.type() === 'error')
      errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e) + (e.stack ? ' ' + e.stack.split('\n').slice(1, 8).join(' <') : '')));
  page.on('requestfailed', (r) => errors.push('request failed: ' + r.url()));
  return errors;
}

// A full-house show: the top theatre and popularity, five duos with three routines each. Returns
// the driver's output.
async function start_full_house_show(page) {
  return page.evaluate(() => Module.komorebiRun([
    'set status.livelv 4', 'set status.pop 5000', 'set status.yen 5000000',
    'tap manbutton', 'wait 0.1', 'tap manzaiopen', 'frames 1',
    'set status.livemember [1,2,3,5,6,4,8,13,14,19]',
    'set status.liveneta.0 [13,35,24,24,11,21,31,6,22,30]',
    'set status.liveneta.1 [1,5,9,3,7,2,6,2,8,4]',
    'set status.liveneta.2 [3,7,1,5,9,4,8,4,2,6]',
    'set status.allguara 200000', 'frames 1', 'tap openbutton', 'wait 30', 'dump'].join('\n')));
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'komorebi-chromium-'));
  // No GPU here: WebGL, where a page asks for it, runs on SwiftShader.
  const args = ['--headless', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');   // Chromium refuses to start its sandbox as root
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, pipe: true });
  const figures = {};
  try {
    const page = await browser.newPage();
    await page.setViewport({ ...viewport, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    // Everything the pages said, written out for a failed run.
    process.on('exit', () => fs.writeFileSync(path.join(shots, 'console.log'), messages.join('\n') + '\n'));
    const errors = watch_console(page);

    // The page and its title.
    await page.goto(url, { waitUntil: 'load' });
    figures.first_frame_ms = Math.round(await wait_for_first_frame(page));
    console.log('     first frame ' + figures.first_frame_ms + ' ms after the start of the page load');
    await sleep(1500);
    const title = await dump(page);
    check(title.texts.includes('はじめる'), 'the title screen is shown', title.texts.join(' '));
    const px = await page_pixels(page);   // at 1 device pixel a point: pixels are CSS pixels
    const seen = title_colours.map((c) => { const p = page_point(...c.at); return px.patch(p.x, p.y); });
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
    const out = await start_full_house_show(page);
    check(!out.includes('error:'), 'a full-house show starts', out.split('\n').filter((l) => l.startsWith('error')).join(''));
    await sleep(500);
    figures.show_fps = await frame_rate(page, 5000);
    await check_no_stale(page, 'the show');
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

    await play_same_seed(page);
    await play_site(browser, page);
    await play_second_tab(browser);
    await play_save_transfer(browser, fs.mkdtempSync(path.join(os.tmpdir(), 'komorebi-transfer-')));

    for (const c of density_cases())
      await play_density(browser, c, figures);

    if (font_set) {
      const missing = [...shown].filter((c) => !/\s/.test(c) && !font_set.has(c));
      check(missing.length === 0, 'the font has every character shown (' + shown.size + ')', missing.join(''));
    }
    for (const [what, fps] of Object.entries(figures).filter(([k]) => k.includes('_fps')))
      console.log('     ' + what.replace(/_fps$/, '').replace(/_fps_/, ' ').replace(/_/g, ' ') + ': ' + fps.drawn
        + ' frames drawn a second, ' + fps.game + ' game frames a second, ' + fps.cpu_percent + ' % of a core busy');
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
