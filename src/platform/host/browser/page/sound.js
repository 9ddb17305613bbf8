const GLIDE = 0.004; // seconds: the time constant of every change of loudness
const FADE = 10 * GLIDE; // seconds until a glide is over
const WAKING = 300; // milliseconds in which a waking device may be given short sounds
const MASTER = 0.8; // takes back what the limiter adds to everything

/** Plays the game's clips through Web Audio. Browsers allow that only from the first touch on. */
export class Sound {
  #context = null;
  #mix;
  #master;
  #clips = new Map();
  #voices = new Map();
  #holds = new Set();
  #wokenAt = 0;

  constructor() {
    // Every touch tries: a phone call or a switch of apps can leave the device asleep.
    for (const type of ['pointerup', 'touchend', 'mousedown']) {
      window.addEventListener(type, () => this.#open(), { capture: true });
    }
  }

  load(clip, samples, sampleRate) {
    if (!window.AudioBuffer || samples.length === 0) return;
    const buffer = new AudioBuffer({ length: samples.length, sampleRate });
    buffer.copyToChannel(samples, 0);
    this.#clips.set(clip, buffer);
  }

  drop(clip) {
    this.#clips.delete(clip);
  }

  start(id, clip, volume, loop) {
    // A loop waits for the device. Short sounds that waited would all come at once.
    const awake = this.#context?.state === 'running' || (this.#context && performance.now() < this.#wokenAt + WAKING);
    if (!loop && !awake) return;
    this.#voices.set(id, { buffer: this.#clips.get(clip), volume, loop });
    if (this.#context) this.#play(id);
  }

  setVolume(id, volume) {
    const voice = this.#voices.get(id);
    if (!voice || voice.volume === volume) return;
    voice.volume = volume;
    if (voice.fader) this.#glide(voice.fader, volume);
  }

  stop(id) {
    this.setVolume(id, 0);
    this.#voices.get(id)?.source?.stop(this.#context.currentTime + FADE);
    this.#voices.delete(id);
  }

  /** While any reason holds, every voice is silent and keeps its place. */
  hold(reason, held) {
    if (held === this.#holds.has(reason)) return;
    held ? this.#holds.add(reason) : this.#holds.delete(reason);
    if (!this.#context) return;
    if (this.#holds.size === 0) return this.#wake();
    this.#glide(this.#master, 0);
    setTimeout(() => this.#holds.size > 0 && this.#context.suspend(), FADE * 1000);
  }

  #open() {
    if (!window.AudioContext) return;
    if (!this.#context) {
      const context = (this.#context = new AudioContext());
      this.#mix = new DynamicsCompressorNode(context, { threshold: -3, knee: 0, ratio: 20, attack: 0.001 });
      this.#master = new GainNode(context, { gain: 0 });
      this.#mix.connect(this.#master).connect(context.destination);
      for (const id of this.#voices.keys()) this.#play(id);
    }
    if (this.#holds.size === 0) this.#wake();
  }

  #wake() {
    this.#wokenAt = performance.now();
    this.#context.resume().catch(() => {}); // without a device the game plays silently
    this.#glide(this.#master, MASTER);
  }

  #play(id) {
    const voice = this.#voices.get(id);
    // A loop has no silence to start from.
    voice.fader = new GainNode(this.#context, { gain: voice.loop ? 0 : voice.volume });
    this.#glide(voice.fader, voice.volume);
    voice.source = new AudioBufferSourceNode(this.#context, { buffer: voice.buffer, loop: voice.loop });
    voice.source.onended = () => this.#voices.delete(id);
    voice.source.connect(voice.fader).connect(this.#mix);
    voice.source.start();
  }

  #glide(node, gain) {
    node.gain.setTargetAtTime(gain, this.#context.currentTime, GLIDE);
  }
}
