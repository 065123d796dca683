// Plays the web build in headless Chromium as a player would: the title, New Game by
// touch, a port on the chart and PLAY by mouse, the voyage, the main lever dragged full
// ahead; a screenshot that shows something; a smaller window that the lever still answers
// in; a reload that finds the save still there; and quitting from the title.
//   node web/smoke-test.js URL OUT_DIR   (playwright-core on NODE_PATH)
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const [url, outDir] = process.argv.slice(2);
const kViewport = { width: 800, height: 450 };
// Software WebGL on two cores is slow: waits are on the game's state, with long limits.
const kLimit = 180000;

const browserArgs = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-sandbox'];

function step(text) {
  console.log(`[smoke] ${text}`);
}

async function screen(page) {
  return page.evaluate(() => (window.marenostrum && marenostrum.ready ? UTF8ToString(Module._mn_screen()) : ''));
}

async function waitForScreen(page, interfaceName, popupName) {
  const wanted = `${interfaceName}|${popupName ?? ''}`;
  await page.waitForFunction(
      ([i, p]) => {
        if (!window.marenostrum || !marenostrum.ready) return false;
        const [shown, popup] = UTF8ToString(Module._mn_screen()).split('|');
        return shown === i && (p === undefined || popup === p);
      },
      [interfaceName, popupName], { timeout: kLimit, polling: 250 })
    .catch(async (e) => { throw new Error(`waiting for ${wanted}, the game shows "${await screen(page)}": ${e}`); });
}

// A control's point in CSS pixels, once it shows.
async function controlPoint(page, query, name, value) {
  const handle = await page.waitForFunction(
      ([q, n, v]) => {
        const at = q === 'button' ? UTF8ToString(Module._mn_button_point(allocateUTF8OnStack(n)))
                                  : UTF8ToString(Module._mn_slider_point(allocateUTF8OnStack(n), v));
        if (!at) return null;
        const box = Module.canvas.getBoundingClientRect();
        const [x, y] = at.split(',').map(Number);
        return { x: box.left + x * box.width, y: box.top + y * box.height };
      },
      [query, name, value ?? 0], { timeout: kLimit, polling: 250 });
  return handle.jsonValue();
}

async function savedFiles(page) {
  return page.evaluate(() => {
    const out = {};
    for (const name of FS.readdir('/marenostrum'))
      if (name !== '.' && name !== '..' && FS.isFile(FS.stat('/marenostrum/' + name).mode))
        out[name] = Array.from(FS.readFile('/marenostrum/' + name)).join(',');
    return out;
  });
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const browser = await chromium.launch({ executablePath: '/usr/lib/chromium/chromium', args: browserArgs });
  const context = await browser.newContext({ viewport: kViewport, hasTouch: true, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push(`[page error] ${e}`));
  try {
    const started = Date.now();
    await page.goto(url);
    await waitForScreen(page, 'TitleScreenInterface');
    step(`title after ${((Date.now() - started) / 1000).toFixed(1)} s`);

    const soundRuns = () => Object.values(AL.contexts).some((c) => c && c.audioCtx.state === 'running');
    const newGame = await controlPoint(page, 'button', 'NewGameButton');
    await page.touchscreen.tap(newGame.x, newGame.y);
    await waitForScreen(page, 'TitleScreenInterface', 'MapPopup');
    step('chart open');
    // Phones hold sound back until the page is touched; after the first tap it plays.
    await page.waitForFunction(soundRuns, null, { timeout: 10000 })
      .catch(() => { throw new Error('the sound did not start on the first tap'); });
    step('sound on');
    const port = await controlPoint(page, 'button', 'Barcelona');
    await page.mouse.click(port.x, port.y);
    const play = await controlPoint(page, 'button', 'PlayButton');
    await page.mouse.click(play.x, play.y);
    await waitForScreen(page, 'InGameInterface');
    step('voyage started');
    // A touch screen is asked once which controls it wants; then come the first lessons.
    const arrows = await controlPoint(page, 'button', 'ArrowsButton');
    await page.touchscreen.tap(arrows.x, arrows.y);
    for (const lesson of ['TutorialSelectMission', 'TutorialAcceleration']) {
      await waitForScreen(page, 'InGameInterface', `Tutorials/${lesson}`);
      const close = await controlPoint(page, 'button', 'CloseButton');
      await page.touchscreen.tap(close.x, close.y);
    }
    await waitForScreen(page, 'InGameInterface', '');

    const stop = await controlPoint(page, 'slider', 'MainEngine', 0);
    const ahead = await controlPoint(page, 'slider', 'MainEngine', 1);
    await page.mouse.move(stop.x, stop.y);
    await page.mouse.down();
    // On past the top, as a thumb does: the lever stops at full ahead.
    await page.mouse.move(ahead.x, ahead.y - 30, { steps: 8 });
    await page.mouse.up();
    await page.waitForFunction(() => Module._mn_slider_value(allocateUTF8OnStack('MainEngine')) > 0.99,
                               null, { timeout: kLimit, polling: 250 });
    step('main lever full ahead');

    const shot = path.join(outDir, 'web-voyage.png');
    await page.screenshot({ path: shot });
    // A blank or single-colour canvas packs into a few kilobytes; a drawn sea and ship do not.
    const bytes = fs.statSync(shot).size;
    if (bytes < 40000) throw new Error(`the voyage screenshot looks empty (${bytes} bytes): ${shot}`);
    step(`screenshot ${shot} (${bytes} bytes)`);

    // A window made smaller (or a phone turned): the canvas follows, and the lever, laid
    // out again for the new size, still answers a drag back to stop.
    const small = { width: 640, height: 360 };
    await page.setViewportSize(small);
    await page.waitForFunction(([w, h]) => Module.canvas.width === w && Module.canvas.height === h,
                               [small.width, small.height], { timeout: kLimit, polling: 250 })
      .catch(() => { throw new Error('the canvas did not follow the window to 640x360'); });
    const top = await controlPoint(page, 'slider', 'MainEngine', 1);
    const middle = await controlPoint(page, 'slider', 'MainEngine', 0);
    await page.mouse.move(top.x, top.y);
    await page.mouse.down();
    await page.mouse.move(middle.x, middle.y, { steps: 8 });
    await page.mouse.up();
    await page.waitForFunction(() => Math.abs(Module._mn_slider_value(allocateUTF8OnStack('MainEngine'))) < 0.05,
                               null, { timeout: kLimit, polling: 250 })
      .catch(() => { throw new Error('after the resize the main lever did not follow a drag to stop'); });
    step('resized: the lever follows a drag back to stop');

    await page.waitForFunction(() => window.marenostrum.savesStored > 0, null, { timeout: kLimit });
    const before = await savedFiles(page);
    if (!before.Player) throw new Error(`no Player save after the voyage started: ${Object.keys(before)}`);
    await page.reload();
    await waitForScreen(page, 'TitleScreenInterface');
    const after = await savedFiles(page);
    if (after.Player !== before.Player) throw new Error('the Player save did not come back after a reload');
    step('save kept across a reload');

    // Quitting from the title cannot close the tab: the game stops and the page says so.
    const exit = await controlPoint(page, 'button', 'ExitButton');
    await page.mouse.click(exit.x, exit.y);
    await waitForScreen(page, 'TitleScreenInterface', 'ExitPopup');
    const yes = await controlPoint(page, 'button', 'YesButton');
    await page.mouse.click(yes.x, yes.y);
    await page.waitForFunction(
        () => window.marenostrum.quit && getComputedStyle(document.getElementById('status')).display !== 'none',
        null, { timeout: kLimit, polling: 250 })
      .catch(() => { throw new Error('Yes on the exit question did not stop the game'); });
    await page.screenshot({ path: path.join(outDir, 'web-quit.png') });
    step('quit: the game stopped and the page says so');
    console.log('web smoke test passed');
  } catch (e) {
    await page.screenshot({ path: path.join(outDir, 'web-failure.png') }).catch(() => {});
    console.log(log.slice(-60).join('\n'));
    console.log(`FAIL: ${e.message}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
  }
}

main();
