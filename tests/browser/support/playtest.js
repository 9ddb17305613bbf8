import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';

export const BUILD = fileURLToPath(new URL('../../../build', import.meta.url));

/** What both games are started with, so that the same touches make the same run. */
export const RUN = { seed: 7, framesPerSecond: 25, clock: '2026-01-31T09:00:00Z' };

/** The native game, on a screen like the phone's. */
export class Playtest {
  static #running = [];
  #folder = fs.mkdtempSync(path.join(os.tmpdir(), 'spudline-'));
  #process;
  #answers;
  #ended;

  /** It lasts until the end of `test`. */
  constructor(test, save) {
    if (save) fs.writeFileSync(`${this.#folder}/save.json`, save);
    const options = ['--save', this.#folder, '--size', '780x1688', '--seed', RUN.seed, '--clock', RUN.clock];
    this.#process = spawn(`${BUILD}/bin/playtest`, [...options, '--fps', RUN.framesPerSecond], {
      stdio: ['pipe', 'pipe', 'ignore'],
    });
    this.#answers = readline.createInterface({ input: this.#process.stdout })[Symbol.asyncIterator]();
    this.#ended = once(this.#process, 'close');
    Playtest.#running.push(this);
    test.after(() => Playtest.endAll());
  }

  static async endAll() {
    for (const playtest of Playtest.#running.splice(0)) {
      playtest.#process.stdin.end();
      await playtest.#ended;
      fs.rmSync(playtest.#folder, { recursive: true });
    }
  }

  async ask(line) {
    this.#process.stdin.write(`${line}\n`);
    const answer = JSON.parse((await this.#answers.next()).value ?? '{"error": "it has ended"}');
    if (!answer.ok) throw new Error(`playtest: ${line}: ${answer.error}`);
    return answer;
  }

  /** Gives the command again and again, until the answer to `question` is what is waited for. */
  async repeat(command, question, isDone) {
    for (let round = 0; round < 300; ++round) {
      if (isDone(await this.ask(question))) return;
      await this.ask(command);
    }
    throw new Error(`playtest: '${command}' never led to ${isDone}`);
  }

  /** Answers with the save that it leaves. */
  async quit() {
    await this.ask('quit');
    await this.#ended;
    return fs.readFileSync(`${this.#folder}/save.json`, 'utf8');
  }
}
