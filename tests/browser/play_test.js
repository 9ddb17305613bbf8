import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { gzipSync } from 'node:zlib';
import { SITE } from '../../tools/web/server.js';
import { Playtest } from './support/playtest.js';
import { Twins } from './support/twins.js';

const LEVEL_KEY = 'Level_V102';
const PILE_KEY = /^SavedMoneyCountCounter/;

const inScene = (name) => (state) => state.scene === name;

test('the whole download is at most 2 MB under gzip', (t) => {
  const sizes = fs.readdirSync(SITE).map((name) => gzipSync(fs.readFileSync(`${SITE}/${name}`)).length);
  const total = sizes.reduce((sum, size) => sum + size);
  t.diagnostic(`${total} bytes`);
  assert.ok(total <= 2_000_000, `it is ${total} bytes`);
});

test('level 1 is played by touch, and a reload keeps the money and the level', async (t) => {
  const twins = await Twins.start(t);
  const { native, tab } = twins;
  t.diagnostic(await twins.expectSamePicture('title'));
  const atFirst = await tab.save();

  await twins.play('auto 8 runner');
  t.diagnostic(await twins.expectSamePicture('level', 0.05));
  await native.repeat('auto 3 runner', 'state', inScene('Level2'));
  await twins.play();
  assert.match(await tab.stored('spudline.analytics'), /"status":"complete"/);
  assert.ok(await tab.seen((seen) => seen.voices > 10 && seen.vibrations.length > 0), 'it was heard and felt');

  await tab.setHidden(true);
  const earned = await tab.save();
  assert.ok(earned.floats.Money > (atFirst.floats.Money ?? 0));
  assert.equal(earned.ints[LEVEL_KEY], (await native.ask('prefs')).ints[LEVEL_KEY]);

  // A game that had not read its save would show level 1 and no money, and would store that.
  await twins.reload(t);
  t.diagnostic(await twins.expectSamePicture('reloaded'));
  const kept = await tab.save();
  assert.deepEqual([kept.floats.Money, kept.ints[LEVEL_KEY]], [earned.floats.Money, earned.ints[LEVEL_KEY]]);
});

test('from a prepared save, the player walks in the restaurant and sells a bucket', async (t) => {
  const preparer = new Playtest(t);
  await preparer.repeat('auto 3 restaurant', 'state', inScene('Restaurant'));
  const twins = await Twins.start(t, { save: await preparer.quit() });
  const { native, tab } = twins;
  await native.repeat('auto 1 restaurant', 'state', inScene('Restaurant'));
  await twins.play('wait 3');
  t.diagnostic(await twins.expectSamePicture('restaurant', 0.05));

  // What a customer pays lies on a pile, whose count is stored.
  const onPiles = ({ ints }) => Object.entries(ints).reduce((sum, [key, count]) => sum + (PILE_KEY.test(key) ? count : 0), 0);
  let before = onPiles(await tab.save());
  for (let round = 0; ; ++round) {
    assert.ok(round < 150, 'nothing was sold');
    await twins.play('auto 2 restaurant');
    const now = onPiles(await tab.save());
    if (now > before) break;
    before = now;
  }
  t.diagnostic(await twins.expectSamePicture('sale', 0.15));
});
