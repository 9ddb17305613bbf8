import { hideCover, offerReload } from './cover.js';
import { Pointer } from './pointer.js';

const MOST_PIXEL_RATIO = 2;
const GRAPHICS_PATIENCE = 4000; // milliseconds that a lost context gets to come back unasked

/** Runs the game's frames on the canvas for as long as nothing holds them up. */
export class GameLoop {
  #game;
  #canvas = document.getElementById('game');
  #safeArea = document.getElementById('safe-area');
  #pointer;
  #holds = new Set(['starting']);
  #request = 0;
  #last = 0; // when the last frame ran
  #due = 0; // when the next is to be drawn

  /** Throws if the game cannot start. Its log then says why. */
  constructor(game) {
    this.#game = game;
    if (!game._GameOpen(Math.random() * 2 ** 32)) throw new Error('The game could not be opened');
    this.#fitScreen();
    if (!game._GameStart()) throw new Error('The game could not be started');

    this.#pointer = new Pointer(this.#canvas, game);
    // Safari opens a keyboard or a link only from inside a touch, so the game sees each release at once.
    this.#pointer.onReleased = () => this.#holds.size === 0 && this.#runFrame(performance.now(), false);
    game.keyboard.onTyped = (text) => new TextEncoder().encode(text).forEach((byte) => game._GameType(byte));
    this.#watchVisibility();
    this.#watchGraphics();
    this.#hold('starting', false);
  }

  /** Ends the game on this page, leaving a message and a button that loads it again. */
  end(text, label) {
    this.#hold('ended', true);
    offerReload(text, label);
  }

  #hold(reason, held) {
    const wasRunning = this.#holds.size === 0;
    held ? this.#holds.add(reason) : this.#holds.delete(reason);
    const running = this.#holds.size === 0;
    if (running === wasRunning) return;
    this.#game.sound.hold('page', !running);
    if (running) {
      this.#last = this.#due = performance.now();
      this.#requestFrame();
      return hideCover();
    }
    cancelAnimationFrame(this.#request);
    this.#pointer.release();
    // A phone may give no later warning. But a game that has failed half way through a frame must save nothing.
    if (reason !== 'ended') this.#game._GameQuit();
  }

  #watchVisibility() {
    const follow = () => this.#hold('hidden', document.hidden);
    document.addEventListener('visibilitychange', follow);
    window.addEventListener('pageshow', follow);
    window.addEventListener('pagehide', () => this.#hold('hidden', true));
    follow();
  }

  #watchGraphics() {
    let patience;
    this.#canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault(); // or the browser would never restore it
      this.#hold('graphics', true);
      this.#game._GameDropGraphics();
      patience = setTimeout(() => offerReload('The picture was lost.', 'Bring it back'), GRAPHICS_PATIENCE);
    });
    this.#canvas.addEventListener('webglcontextrestored', () => {
      clearTimeout(patience);
      this.#hold('graphics', false);
    });
  }

  #requestFrame() {
    this.#request = requestAnimationFrame((now) => {
      this.#requestFrame();
      // A display that is faster than the game wants has some of its frames left out.
      const rate = this.#game._GameFrameRate();
      const period = rate > 0 ? 1000 / rate : 0;
      if (now <= this.#last || now < this.#due - period / 4) return;
      this.#due = Math.max(this.#due + period, now + period * 0.75);
      this.#fitScreen();
      this.#runFrame(now, true);
    });
  }

  #runFrame(now, drawn) {
    const seconds = Math.max(0, now - this.#last) / 1000;
    this.#last = now;
    let succeeded = false;
    try {
      succeeded = this.#game._GameFrame(seconds, drawn);
    } finally {
      if (!succeeded) this.end('Something went wrong, and the game has stopped.', 'Start again');
    }
  }

  #fitScreen() {
    const canvas = this.#canvas;
    const ratio = Math.min(devicePixelRatio, MOST_PIXEL_RATIO);
    const [width, height] = [canvas.clientWidth, canvas.clientHeight].map((side) => Math.round(side * ratio) || 1);
    if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
    const top = this.#safeArea.offsetTop;
    const bottom = canvas.clientHeight - top - this.#safeArea.offsetHeight;
    this.#game._GameResize(width, height, top * ratio, bottom * ratio);
  }
}
