import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Phone, SAVE_KEY, until } from './support/phone.js';
import { Twins } from './support/twins.js';

const saveWith = (money) => JSON.stringify({ version: 1, ints: {}, floats: { Money: money }, strings: {} });
const money = async (tab) => (await tab.save()).floats.Money;
const OPEN_CONSOLE = ['tap ConsoleButton', 'wait 1'];

async function drawsAFrame(tab) {
  const before = await tab.seen((seen) => seen.draws);
  await tab.runFrames(3);
  return (await tab.seen((seen) => seen.draws)) > before;
}

test('on its own clock it boots, and fits the screen through a rotation', async (t) => {
  const tab = await (await Phone.start(t, { realTime: true })).openTab();
  const canvasSize = () => tab.page.evaluate(() => `${game.width}x${game.height}`);
  await until(() => tab.seen((seen) => seen.draws > 3));
  assert.equal(await canvasSize(), '780x1688');
  await tab.page.setViewportSize({ width: 844, height: 390 });
  await until(async () => (await canvasSize()) === '1688x780');
});

test('a hidden page saves, stands still and is silent until it is shown again', async (t) => {
  const twins = await Twins.start(t);
  const { tab } = twins;
  assert.equal(await tab.seen((seen) => seen.voices), 0);
  // The second gift comes too soon after the first to have been written yet.
  await twins.play(...OPEN_CONSOLE, 'tap SetMoneyButton', 'tap SetMoneyButton');
  await until(() => tab.seen((seen) => seen.audio?.state === 'running'));

  await tab.setHidden(true);
  assert.equal(await money(tab), 2000);
  assert.ok(!(await drawsAFrame(tab)));
  await until(() => tab.seen((seen) => seen.audio.state === 'suspended'));

  await tab.setHidden(false);
  assert.ok(await drawsAFrame(tab));
  await until(() => tab.seen((seen) => seen.audio.state === 'running'));
});

test("the console's level field brings up the keyboard and takes what is typed", async (t) => {
  const twins = await Twins.start(t);
  const { tab } = twins;
  const focused = () => tab.page.evaluate(() => document.activeElement.tagName);
  await twins.play(...OPEN_CONSOLE, 'tap LevelInput');
  assert.equal(await focused(), 'INPUT');
  for (const key of ['9', 'Backspace', '5']) await tab.page.keyboard.press(key);
  await twins.play('type 5', 'tap LoadLevelButton', 'wait 2');
  assert.equal(await focused(), 'BODY');
  assert.equal((await tab.save()).ints.Level_V102, 6);
});

test('after a lost graphics context the same picture comes back', async (t) => {
  const twins = await Twins.start(t, { save: saveWith(750) });
  await twins.tab.page.evaluate(async () => {
    const next = (type) => new Promise((resolve) => game.addEventListener(type, () => setTimeout(resolve)));
    const breaker = game.getContext('webgl2').getExtension('WEBGL_lose_context');
    breaker.loseContext();
    await next('webglcontextlost');
    breaker.restoreContext();
    await next('webglcontextrestored');
  });
  await twins.tab.started();
  await twins.play('wait 1');
  await twins.expectSamePicture('restored');
});

test('a second tab waits for the first, and neither overwrites the other', async (t) => {
  const twins = await Twins.start(t);
  const second = await twins.phone.openTab();
  await until(async () => /another tab/.test(await second.message()));
  await twins.play(...OPEN_CONSOLE, 'tap SetMoneyButton', 'wait 1');

  // This is also how it goes where the browser has no locks: the first tab to save again stops the other.
  await second.page.click('#choice');
  await second.started();
  await twins.play('tap SetMoneyButton', 'wait 1');
  await until(async () => /another tab/.test(await second.message()));
  await second.runFrames(200);
  await second.page.close({ runBeforeUnload: true });
  assert.equal(await money(twins.tab), 2000);
});

test('a damaged save is set aside, and the one before it is loaded', async (t) => {
  const storage = { [SAVE_KEY]: '{"version": 1, "in', [`${SAVE_KEY}.previous`]: saveWith(750) };
  const { tab } = await Twins.start(t, { storage });
  assert.equal(await money(tab), 750);
  assert.equal(await tab.stored(`${SAVE_KEY}.damaged-1`), storage[SAVE_KEY]);
});

const STORAGE_FAULTS = {
  blocked: () => Object.defineProperty(window, 'localStorage', { get: () => { throw new DOMException('', 'SecurityError'); } }),
  full: () => (Storage.prototype.setItem = () => { throw new DOMException('', 'QuotaExceededError'); }),
};
for (const [fault, prepare] of Object.entries(STORAGE_FAULTS)) {
  test(`with storage ${fault} it plays on, and says so once`, async (t) => {
    const twins = await Twins.start(t, { prepare });
    await twins.play(...OPEN_CONSOLE, 'tap SetMoneyButton', 'wait 1');
    assert.ok(await drawsAFrame(twins.tab));
    assert.match(await twins.tab.page.textContent('#notice'), /not being saved/);
    assert.equal(twins.phone.warnings.filter((line) => /not being saved/.test(line)).length, 1);
  });
}

test('without WebGL 2 there is a plain message', async (t) => {
  const tab = await (await Phone.start(t)).openTab(() => (HTMLCanvasElement.prototype.getContext = () => null));
  await until(async () => /needs WebGL 2/.test(await tab.message()));
});
