/** Makes the game's one pointer out of the mouse and any number of fingers. */
export class Pointer {
  /** Called while the browser still counts the release as the player's own doing. */
  onReleased = () => {};
  #canvas;
  #game;
  #heldBy = null;

  constructor(canvas, game) {
    this.#canvas = canvas;
    this.#game = game;
    canvas.addEventListener('pointerdown', (event) => this.#press(event));
    window.addEventListener('pointermove', (event) => this.#move(event));
    window.addEventListener('pointerup', (event) => this.#lift(event));
    window.addEventListener('pointercancel', (event) => this.#lift(event));
    // Styles alone do not stop every browser from zooming, selecting, or taking the focus off the keyboard.
    for (const type of ['touchstart', 'touchmove', 'mousedown', 'contextmenu', 'gesturestart', 'wheel']) {
      canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false });
    }
  }

  release() {
    if (this.#heldBy !== null) this.#game._GameRelease();
    this.#heldBy = null;
  }

  #press(event) {
    if (event.button !== 0) return;
    // A primary pointer is the only one down: whichever held the game's before has gone unnoticed.
    if (this.#heldBy !== null && !event.isPrimary && !this.#game._GameTakesSecondFinger()) return;
    this.release();
    this.#heldBy = event.pointerId;
    this.#game._GamePress(...this.#onCanvas(event));
  }

  #move(event) {
    if (event.pointerId === this.#heldBy) this.#game._GameMove(...this.#onCanvas(event));
  }

  #lift(event) {
    if (event.pointerId !== this.#heldBy) return;
    this.release();
    this.onReleased();
  }

  #onCanvas({ clientX, clientY }) {
    const { width, height, clientWidth, clientHeight } = this.#canvas;
    return [(clientX * width) / clientWidth, (clientY * height) / clientHeight];
  }
}
