// What the page itself tells the player: over the whole game, or in a passing notice.

const NOTICE_MILLISECONDS = 8000;

const [cover, progress, message, choice, notice] =
  ['cover', 'progress', 'message', 'choice', 'notice'].map((id) => document.getElementById(id));
let noticeTimer;

/** `share` is 0..1. */
export function showProgress(share) {
  progress.value = share;
}

/** Covers the game. Given a button's label, it answers with a promise that the button fulfils. */
export function showMessage(text, label = '') {
  message.textContent = text;
  choice.textContent = label;
  cover.hidden = message.hidden = false;
  progress.hidden = true;
  choice.hidden = !label;
  return new Promise((resolve) => (choice.onclick = resolve));
}

export function offerReload(text, label) {
  showMessage(text, label).then(() => location.reload());
}

export function hideCover() {
  cover.hidden = true;
}

export function showNotice(text) {
  console.warn(text);
  notice.textContent = text;
  notice.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => (notice.hidden = true), NOTICE_MILLISECONDS);
}
