import assert from 'node:assert/strict';
import { execSync } from 'node:child_process';
import { setTimeout as sleep } from 'node:timers/promises';
import { chromium } from 'playwright-core';
import { serveSite } from '../../../tools/web/server.js';
import { takeOverTime, watchDevice } from './in_page.js';
import { Playtest, RUN } from './playtest.js';

export const SAVE_KEY = 'spudline.save';

const SCREEN = { width: 390, height: 844 };
const REFERENCE_WIDTH = 1080;
const PATIENCE = 180_000; // milliseconds; only a failing test waits this long

export async function until(condition) {
  for (const end = Date.now() + PATIENCE; !(await condition()); await sleep(50)) {
    assert.ok(Date.now() < end, `it never came to ${condition}`);
  }
}

/** One tab of the game. */
class Tab {
  #finger = null;

  constructor(page, devtools) {
    this.page = page;
    this.devtools = devtools;
  }

  /** Waits until the game has started, after which frames can be run. */
  async started() {
    await until(async () => {
      assert.doesNotMatch(await this.message(), /could not be loaded/);
      return this.page.isHidden('#cover');
    });
    await this.runFrames(1); // the page leaves it out, as no time has passed yet
  }

  runFrames(count, drawLast = false) {
    return this.page.evaluate((given) => runFrames(...given), [count, drawLast]);
  }

  /** Puts the finger at a point in the game's reference pixels, or lifts it for null. */
  async touch(point) {
    const type = !point ? 'touchEnd' : this.#finger ? 'touchMove' : 'touchStart';
    const scale = SCREEN.width / REFERENCE_WIDTH;
    const touchPoints = point ? [{ x: point[0] * scale, y: SCREEN.height - point[1] * scale }] : [];
    this.#finger = point;
    await this.devtools.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  /** Plays playtest's record of the finger, frame for frame. */
  async replay(touches) {
    for (let start = 0, end = 0; start < touches.length; start = end) {
      const point = touches[start];
      while (end < touches.length && `${touches[end]}` === `${point}`) ++end;
      if (`${point}` !== `${this.#finger}`) await this.touch(point);
      await this.runFrames(end - start);
    }
  }

  /** Playwright keeps every tab visible, so the page is told otherwise. */
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  stored(key) {
    return this.page.evaluate((name) => localStorage.getItem(name), key);
  }

  async save() {
    return JSON.parse(await this.stored(SAVE_KEY));
  }

  async message() {
    return (await this.page.isVisible('#message')) ? this.page.textContent('#message') : '';
  }

  /** Reads from what watchDevice has seen. */
  seen(read) {
    return this.page.evaluate(`(${read})(window.seen)`);
  }
}

/** Chromium as a touch phone, and the game on a loopback server. */
export class Phone {
  errors = [];
  warnings = [];

  /** It lasts until the end of `test`, which fails if a page logs an error or asks for anything from outside. */
  static async start(test, { storage = {}, realTime = false } = {}) {
    const phone = new Phone();
    const server = await serveSite('127.0.0.1', 0);
    const browser = await chromium.launch({
      executablePath: process.env.CHROMIUM ?? execSync('command -v chromium', { encoding: 'utf8' }).trim(),
      args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    test.after(async () => {
      await browser.close();
      server.close();
      await Playtest.endAll(); // no later hook runs if this one fails
      assert.deepEqual(phone.errors, []);
    });

    phone.origin = `http://127.0.0.1:${server.address().port}`;
    const localStorage = Object.entries(storage).map(([name, value]) => ({ name, value }));
    phone.context = await browser.newContext({
      viewport: SCREEN,
      deviceScaleFactor: 3,
      isMobile: true,
      hasTouch: true,
      timezoneId: 'UTC',
      storageState: { cookies: [], origins: [{ origin: phone.origin, localStorage }] },
    });
    phone.context.setDefaultTimeout(PATIENCE);
    if (!realTime) await phone.context.addInitScript(takeOverTime, RUN);
    await phone.context.addInitScript(watchDevice);
    return phone;
  }

  /** `prepare` runs in the page before its own scripts. */
  async openTab(prepare = () => {}) {
    const page = await this.context.newPage();
    page.on('pageerror', (error) => this.errors.push(error.stack ?? `${error}`));
    page.on('request', (request) => request.url().startsWith(this.origin) || this.errors.push(request.url()));
    page.on('console', (line) => {
      // Chromium reports a misuse of WebGL only as a warning.
      const wrong = line.type() === 'error' || /INVALID_(ENUM|VALUE|OPERATION|FRAMEBUFFER)/.test(line.text());
      if (wrong) this.errors.push(line.text());
      else if (line.type() === 'warning') this.warnings.push(line.text());
    });
    await page.addInitScript(prepare);
    await page.goto(this.origin);
    return new Tab(page, await this.context.newCDPSession(page));
  }
}
