// Functions that run in the page before its own scripts do.

/** Counts what the page does with the device, in `window.seen`. */
export function watchDevice() {
  const seen = (window.seen = { draws: 0, voices: 0, vibrations: [], audio: null });
  const watch = (owner, name, note) => {
    const original = owner[name];
    owner[name] = function (...parameters) {
      note(this, ...parameters);
      return original.apply(this, parameters);
    };
  };
  watch(WebGL2RenderingContext.prototype, 'drawElements', () => ++seen.draws);
  watch(navigator, 'vibrate', (_, pattern) => seen.vibrations.push(pattern));
  watch(AudioBufferSourceNode.prototype, 'start', (source) => {
    ++seen.voices;
    seen.audio = source.context;
  });
}

/**
 * Takes over the page's time and chance: frames pass only in `window.runFrames`, however slow the machine is.
 * Software WebGL needs most of a second for a frame, so it is spared all that are not asked for.
 */
export function takeOverTime({ seed, framesPerSecond, clock }) {
  let now = 0;
  let lastRequest = 0;
  const requests = new Map();
  performance.now = () => now;
  Date.now = () => Date.parse(clock) + now;
  Math.random = () => seed / 2 ** 32;
  window.requestAnimationFrame = (callback) => requests.set(++lastRequest, callback) && lastRequest;
  window.cancelAnimationFrame = (request) => requests.delete(request);

  let drawing = true;
  let small = false; // a portrait is painted only once, so it cannot be left out
  const gl = WebGL2RenderingContext.prototype;
  const viewport = gl.viewport;
  gl.viewport = function (x, y, width, height) {
    small = width === height && width <= 512;
    viewport.call(this, x, y, width, height);
  };
  for (const name of ['clear', 'drawArrays', 'drawElements', 'drawElementsInstanced', 'blitFramebuffer']) {
    const original = gl[name];
    gl[name] = function (...parameters) {
      if (drawing || small) original.apply(this, parameters);
    };
  }

  // Between calls the clock stands at the next frame, to which any touch then belongs.
  window.runFrames = (count, drawLast) => {
    for (let frame = 1; frame <= count; ++frame) {
      drawing = drawLast && frame === count;
      const due = [...requests.values()];
      requests.clear();
      for (const callback of due) callback(now);
      now += 1000 / framesPerSecond;
    }
  };
}
