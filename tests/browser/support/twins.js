import assert from 'node:assert/strict';
import fs from 'node:fs';
import { Phone, SAVE_KEY } from './phone.js';
import { BUILD, Playtest, RUN } from './playtest.js';

const PICTURES = `${BUILD}/pictures`;
const FIRST_PLAYED_SCENE = 2; // after the boot scene and the services

/** Runs in the page: the share of two pictures in which they plainly differ. */
async function shareThatDiffers(files) {
  const [one, other] = await Promise.all(files.map(async (file) => {
    const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(file), (byte) => byte.charCodeAt())]));
    const canvas = new OffscreenCanvas(195, 422).getContext('2d');
    canvas.imageSmoothingQuality = 'high';
    canvas.drawImage(picture, 0, 0, 195, 422);
    return canvas.getImageData(0, 0, 195, 422).data;
  }));
  let differing = 0;
  for (let i = 0; i < one.length; i += 4) differing += [i, i + 1, i + 2].some((k) => Math.abs(one[k] - other[k]) > 24);
  return differing / (one.length / 4);
}

/**
 * The game twice over, from one save. The native one can be looked into and has the autopilot, so it leads; the
 * browser's gets the same finger, as real touches. No test needs to know where anything is on the screen.
 */
export class Twins {
  static async start(test, { save, storage = save ? { [SAVE_KEY]: save } : {}, prepare } = {}) {
    const twins = new Twins();
    twins.phone = await Phone.start(test, { storage });
    twins.tab = await twins.phone.openTab(prepare);
    await twins.#boot(test, save);
    return twins;
  }

  /** Loads the page again, and starts a native game on the save that the page had made. */
  async reload(test) {
    const save = await this.tab.stored(SAVE_KEY);
    await this.tab.page.reload();
    await this.#boot(test, save);
  }

  async #boot(test, save) {
    await this.tab.started();
    this.native = new Playtest(test, save);
    await this.native.ask('touches');
    await this.native.repeat('wait 1', 'state', (state) => state.sceneIndex >= FIRST_PLAYED_SCENE);
    await this.play('wait 2');
  }

  /** Has playtest carry out the lines, then brings the browser up to the same frame. */
  async play(...lines) {
    for (const line of lines) await this.native.ask(line);
    await this.tab.replay((await this.native.ask('touches')).touches);
  }

  /** Leaves both pictures in build/pictures. `allowed` is the share of the screen that may differ. */
  async expectSamePicture(name, allowed = 0.02) {
    await this.native.ask(`wait ${1 / RUN.framesPerSecond}`);
    await this.tab.runFrames((await this.native.ask('touches')).touches.length, true);
    fs.mkdirSync(PICTURES, { recursive: true });
    const files = ['native', 'browser'].map((host) => `${PICTURES}/${name}-${host}.png`);
    await Promise.all([this.native.ask(`shot ${files[0]}`), this.tab.page.screenshot({ path: files[1] })]);
    const share = await this.tab.page.evaluate(shareThatDiffers, files.map((file) => fs.readFileSync(file, 'base64')));
    assert.ok(share <= allowed, `${files.join(' and ')} differ in ${(share * 100).toFixed(1)}% of the screen`);
    return `${name}: ${(share * 100).toFixed(2)}% of the picture differs from the native one`;
  }
}
