// Plays the browser build in headless Chromium as a new player: serves build-web/ on the loopback
// address, runs the first-run autopilot through the page's address, checks its run report (tutorial
// and level 1 completed, back at the menu), checks a picture of a level in progress is not blank,
// then reloads the page and checks the progress was kept in the browser's storage; last, holds the gas
// pedal and a rotate button with two fingers at once, and types a name as a phone's keyboard does.
// Usage: node scripts/web-test.cjs BUILD_DIR [--width W --height H --timeout SECONDS --shots DIR]
'use strict';

const fs = require('fs');
const path = require('path');
const {serve, openBrowser} = require('./web-page.cjs');

const args = process.argv.slice(2);
const buildDir = path.resolve(args[0] || 'build-web');
const option = (name, fallback) => {
  const at = args.indexOf('--' + name);
  return at >= 0 ? args[at + 1] : fallback;
};
const width = Number(option('width', 640));
const height = Number(option('height', 360));
const timeoutMs = Number(option('timeout', 900)) * 1000;
const shotsDir = option('shots', buildDir);

// Resolves with the first console line that `test` accepts, or rejects after the time limit.
function waitForLine(lines, test, what) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('timed out waiting for ' + what)), timeoutMs);
    const check = (line) => {
      if (test(line)) {
        clearTimeout(timer);
        lines.off('line', check);
        resolve(line);
      }
    };
    lines.on('line', check);
  });
}

// How many distinct colours (in 4-bit channels) the picture has, a blank canvas has one or two; and
// the mean brightness (0 to 255) of a square patch around each of `points`.
async function readPicture(page, png, points = []) {
  return page.evaluate(async (data, points) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4) {
      seen.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4);
    }
    const patch = 6;
    const brightness = points.map(({x, y}) => {
      let sum = 0;
      let count = 0;
      for (let py = Math.round(y) - patch; py <= Math.round(y) + patch; ++py) {
        for (let px = Math.round(x) - patch; px <= Math.round(x) + patch; ++px) {
          const i = (py * image.width + px) * 4;
          sum += (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3;
          ++count;
        }
      }
      return sum / count;
    });
    return {colours: seen.size, brightness};
  }, png.toString('base64'), points);
}

// Where the gas pedal and the rotate-left button sit, as fractions of a 16:9 page.
const gasAt = {x: 0.9, y: 0.68};
const rotateAt = {x: 0.065, y: 0.7};
// A held button is tinted to 200/255 of its colour; this much darker counts as held.
const heldDarker = 0.9;
// The name field of the UI rig's settings panel, and where letters typed after its "Racer" show.
const nameFieldAt = {x: 0.85, y: 0.525};
const typedAt = {x: 0.82, y: 0.525};
// Letters cover part of the patch, so they darken it less than a held button's tint.
const inkDarker = 0.95;

function report(line) {
  const parsed = JSON.parse(line);
  if (typeof parsed !== 'object' || parsed === null || !('frames' in parsed)) {
    throw new Error('not a run report: ' + line);
  }
  return parsed;
}

const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) {
    failures.push(what);
  }
}

async function main() {
  const server = await serve(buildDir);
  const base = 'http://127.0.0.1:' + server.address().port + '/stuntcar.html';
  const browser = await openBrowser();
  try {
    const lines = new (require('events'))();
    lines.setMaxListeners(0);
    // A page whose console lines go to `lines`.
    const openPage = async (context) => {
      const opened = await context.newPage();
      await opened.setViewport({width, height, hasTouch: true});
      opened.on('console', (message) => {
        const text = message.text();
        if (process.env.STUNTCAR_WEB_TEST_LOG) {
          console.log('  page: ' + text);
        }
        lines.emit('line', text);
      });
      opened.on('pageerror', (error) => lines.emit('line', 'page error: ' + error.message));
      return opened;
    };
    const page = await openPage(browser);

    const started = Date.now();
    const consent = waitForLine(lines, (l) => l.includes('agreed to the consent dialog'), 'the consent dialog');
    // The countdown's "go" after the tutorial is won starts level 1.
    const tutorialWon = waitForLine(lines, (l) => l.includes('level 0 completed'), 'the tutorial to be won');
    const levelOne = tutorialWon.then(() => waitForLine(lines, (l) => l === 'GoImage', 'level 1 to start'));
    const firstReport = waitForLine(lines, (l) => l.startsWith('{'), 'the run report');
    const crashed = waitForLine(lines, (l) => l.startsWith('page error'), 'nothing');
    await page.goto(base + '?autopilot&levels=1&report=json', {waitUntil: 'load'});
    await Promise.race([consent, crashed]);
    console.log('consent dialog answered ' + ((Date.now() - started) / 1000).toFixed(1) + ' s after the page was asked for');

    await Promise.race([levelOne, crashed]);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const shot = await page.screenshot({type: 'png'});
    fs.mkdirSync(shotsDir, {recursive: true});
    fs.writeFileSync(path.join(shotsDir, 'web-test-level.png'), shot);
    const {colours} = await readPicture(page, shot);
    check(colours > 50, 'level 1 in progress is drawn (' + colours + ' colours, web-test-level.png)');

    const first = report(await Promise.race([firstReport, crashed]));
    const levels = first.levels || [];
    const completed = (n) => levels.some((l) => l.level === n && l.outcome === 'completed');
    check(completed(0), 'the tutorial was completed');
    check(completed(1), 'level 1 was completed');
    check(first.screen === 'menuScreen', 'the run ended at the menu (' + first.screen + ')');
    check(first.exit === 0, 'the run exited cleanly');
    console.log('first run took ' + ((Date.now() - started) / 1000).toFixed(0) + ' s');

    await page.evaluate(() => window.stuntcarStorage.idle());
    const secondReport = waitForLine(lines, (l) => l.startsWith('{'), 'the report after reloading');
    // Real seconds, not frames: the splash and loading screens take the same time at any frame rate.
    await page.goto(base + '?seconds=20&report=json', {waitUntil: 'load'});
    const second = report(await Promise.race([secondReport, crashed]));
    check(second.scene === 'MainMenu', 'after a reload the game opens at the menu (' + second.scene + ')');
    check(second.coins === first.coins && second.diamonds === first.diamonds,
      'after a reload the balances are kept (' + second.coins + ' coins, ' + second.diamonds + ' diamonds)');

    // Two fingers at once, as on a phone: the gas pedal and a rotate button held together. A new
    // player's storage, so no returning player's app-open ad holds the level back.
    const fresh = await openPage(await browser.createBrowserContext());
    const go = waitForLine(lines, (l) => l === 'GoImage', 'level 1 to start without the autopilot');
    await fresh.goto(base + '?play=arcade:1', {waitUntil: 'load'});
    await Promise.race([go, crashed]);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const points = [gasAt, rotateAt].map((p, i) => ({x: p.x * width, y: p.y * height, id: i + 1}));
    const before = (await readPicture(fresh, await fresh.screenshot({type: 'png'}), points)).brightness;
    const touch = await fresh.createCDPSession();
    await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [points[0]]});
    await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: points});
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const held = (await readPicture(fresh, await fresh.screenshot({type: 'png'}), points)).brightness;
    await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    const shows = (i) => before[i].toFixed(0) + ' -> ' + held[i].toFixed(0);
    check(held[0] < before[0] * heldDarker && held[1] < before[1] * heldDarker,
      'gas and rotate held by two fingers at once (brightness ' + shows(0) + ', ' + shows(1) + ')');

    // A phone's keyboard types into the page's own text box only: a tap on a name field focuses the
    // hidden one, and text the keyboard puts there (no key events, as a phone's keyboard sends) shows.
    await fresh.goto(base + '?rig=ui', {waitUntil: 'load'});
    await new Promise((resolve) => setTimeout(resolve, 4000));
    const field = {x: nameFieldAt.x * width, y: nameFieldAt.y * height, id: 1};
    const typedPoint = [{x: typedAt.x * width, y: typedAt.y * height}];
    const empty = (await readPicture(fresh, await fresh.screenshot({type: 'png'}), typedPoint)).brightness[0];
    await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [field]});
    await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const focused = await fresh.evaluate(() => document.activeElement && document.activeElement.id);
    check(focused === 'stuntcar-keyboard', 'a tap on the name field focuses the page\'s text box (' + focused + ')');
    await touch.send('Input.insertText', {text: 'Go'});
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const typed = (await readPicture(fresh, await fresh.screenshot({type: 'png'}), typedPoint)).brightness[0];
    check(typed < empty * inkDarker,
      'text from a phone\'s keyboard shows in the name field (brightness ' + empty.toFixed(0) + ' -> ' + typed.toFixed(0) + ')');
  } catch (error) {
    check(false, error.message);
  } finally {
    await browser.close();
    server.close();
  }
  console.log((failures.length === 0 ? 'web test passed' : 'web test FAILED: ' + failures.join('; ')));
  process.exit(failures.length === 0 ? 0 : 1);
}

main();
