/** A page cannot learn whether an app takes a link. Refusing those makes the game fall back on its web link. */
export function openLink(url) {
  const opened = /^https?:/.test(url) && window.open(url, '_blank');
  if (opened) opened.opener = null;
  return Boolean(opened);
}

export function vibrate(pattern) {
  // Before the first tap the browser refuses, and logs an error.
  if (navigator.userActivation?.hasBeenActive ?? true) navigator.vibrate?.(pattern);
}
