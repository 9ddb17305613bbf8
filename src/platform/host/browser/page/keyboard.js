// Something to delete, so that a phone's keyboard reports backspace for text that only the game holds.
const PADDING = ' '.repeat(64);

/** Brings up the keyboard by focusing an unseen field, and passes on what is typed there. */
export class Keyboard {
  /** Takes text in which '\b' is backspace and '\n' is enter. */
  onTyped = () => {};
  #field = document.getElementById('keyboard');
  #shown = false;
  #known = '';

  constructor() {
    // Phones name no keys in their key events, so the field's text is compared instead.
    this.#field.addEventListener('input', () => this.#passChange());
    this.#field.addEventListener('keydown', (event) => event.key === 'Enter' && this.onTyped('\n'));
    this.#field.addEventListener('blur', () => this.#shown && this.onTyped('\n'));
  }

  show(shown) {
    if (shown === this.#shown) return;
    this.#shown = shown;
    if (!shown) return this.#field.blur();
    this.#field.value = this.#known = PADDING;
    this.#field.focus({ preventScroll: true });
    this.#field.setSelectionRange(PADDING.length, PADDING.length);
  }

  #passChange() {
    const [before, after] = [[...this.#known], [...this.#field.value]];
    let same = 0;
    while (same < before.length && before[same] === after[same]) ++same;
    this.#known = this.#field.value;
    this.onTyped('\b'.repeat(before.length - same) + after.slice(same).join(''));
  }
}
