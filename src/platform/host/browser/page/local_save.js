import { showMessage, showNotice } from './cover.js';

const SAVE = 'spudline.save';
const PREVIOUS = 'spudline.save.previous';
const COPIES = [SAVE, PREVIOUS];
const EVENTS = 'spudline.analytics';
const EVENTS_CAP = 32 * 1024; // characters
const LOCK_PATIENCE = 1500; // milliseconds: after a reload, the page before this one takes a moment to let go

export const OPEN_ELSEWHERE = 'Spudline is open in another tab.';
export const PLAY_HERE = 'Play here';

/** Merely naming localStorage throws where it is blocked. */
function attempt(action) {
  try {
    return action(localStorage);
  } catch {
    return null;
  }
}

/**
 * Waits until no other tab has the game open, or the player chooses this one all the same. Browsers have locks
 * only on https and on localhost; elsewhere it is LocalSave's own check that keeps two tabs apart.
 */
export function waitForOtherTabs() {
  if (!navigator.locks) return Promise.resolve();
  return new Promise((resolve) => {
    const patience = setTimeout(() => showMessage(OPEN_ELSEWHERE, PLAY_HERE).then(resolve), LOCK_PATIENCE);
    const proceed = () => {
      clearTimeout(patience);
      resolve();
      return new Promise(() => {}); // holds the lock for as long as the page lives
    };
    navigator.locks.request(SAVE, proceed).catch(proceed);
  });
}

/** The save in local storage. It never writes over a text that it has not read or written itself. */
export class LocalSave {
  /** Called when another tab has saved. Nothing is written from then on. */
  onOvertaken = () => {};
  #known = null; // what this page last saw under SAVE
  #lastGood = null;
  #damaged = []; // keys whose texts are still to be set aside
  #overtaken = false;
  #faultTold = false;

  constructor() {
    window.addEventListener('storage', (event) => event.key === SAVE && this.#isOvertaken());
  }

  read(copy) {
    const text = attempt((storage) => storage.getItem(COPIES[copy]));
    if (copy === 0) this.#known = text;
    return text;
  }

  judge(copy, sound) {
    if (sound) {
      this.#lastGood = this.read(copy);
    } else {
      this.#damaged.push(COPIES[copy]);
      showNotice('Your saved progress is damaged. The game goes on from the save before it, if there is one.');
    }
  }

  write(text) {
    if (this.#isOvertaken()) return;
    // Where room is short, the save comes before all that is kept beside it.
    if (this.#replace(text) || (this.#makeRoom() && this.#replace(text))) {
      if (this.#lastGood) attempt((storage) => storage.setItem(PREVIOUS, this.#lastGood));
      this.#known = this.#lastGood = text;
    } else if (!this.#faultTold) {
      this.#faultTold = true;
      showNotice("Your progress is not being saved: this browser's storage is blocked or full.");
    }
  }

  appendEvent(line) {
    attempt((storage) => {
      let lines = `${storage.getItem(EVENTS) ?? ''}${line}\n`;
      if (lines.length > EVENTS_CAP) lines = lines.slice(lines.indexOf('\n', lines.length - EVENTS_CAP / 2) + 1);
      storage.setItem(EVENTS, lines);
    });
  }

  #isOvertaken() {
    const stored = attempt((storage) => storage.getItem(SAVE));
    if (!this.#overtaken && stored !== null && stored !== this.#known) {
      this.#overtaken = true;
      this.onOvertaken();
    }
    return this.#overtaken;
  }

  #replace(text) {
    return attempt((storage) => {
      for (let number = 1; this.#damaged.length > 0; ++number) {
        const freshKey = `${SAVE}.damaged-${number}`;
        if (storage.getItem(freshKey) !== null) continue;
        storage.setItem(freshKey, storage.getItem(this.#damaged[0]));
        this.#damaged.shift();
      }
      storage.setItem(SAVE, text);
      return true;
    });
  }

  #makeRoom() {
    return attempt((storage) => {
      storage.removeItem(EVENTS);
      // While the newest save is damaged, the previous one is all that the player has.
      if (this.#damaged.length === 0 && this.#known === this.#lastGood) storage.removeItem(PREVIOUS);
      return true;
    });
  }
}
