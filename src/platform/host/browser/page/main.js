import { offerReload, showMessage, showProgress } from './cover.js';
import * as device from './device.js';
import { download, unpack } from './download.js';
import { GameLoop } from './game_loop.js';
import { Keyboard } from './keyboard.js';
import { LocalSave, OPEN_ELSEWHERE, PLAY_HERE, waitForOtherTabs } from './local_save.js';
import { PolygonMesh } from './polygon_mesh.js';
import { Sound } from './sound.js';

function hasWebGl2() {
  return Boolean(document.createElement('canvas').getContext('webgl2'));
}

/** The game writes its whole log to standard error. */
function printLogLine(line) {
  if (/^(error|exception): /.test(line)) console.error(line);
  else if (line.startsWith('warning: ')) console.warn(line);
  else console.log(line);
}

async function loadGame() {
  const sound = new Sound(); // first, so that a touch on the loading screen counts
  const [files, gameModule, recastModule] =
    await Promise.all([download(showProgress), import('./game.js'), import('./recast.js')]);
  const mesh = new PolygonMesh(await recastModule.default({ wasmBinary: files['recast.wasm'] }));
  const game = await gameModule.default({ wasmBinary: files['game.wasm'], printErr: printLogLine });
  unpack(files['game.data'], game.FS);
  // imports.js looks for these on the module.
  return Object.assign(game, { device, sound, mesh, keyboard: new Keyboard() });
}

async function play() {
  const game = await loadGame();
  await waitForOtherTabs();
  game.save = new LocalSave();
  const loop = new GameLoop(game);
  game.save.onOvertaken = () => loop.end(OPEN_ELSEWHERE, PLAY_HERE);
}

if (hasWebGl2()) {
  play().catch((error) => {
    console.error(error);
    offerReload('Spudline could not be loaded. Check your connection, and that your browser is up to date.', 'Try again');
  });
} else {
  showMessage('Spudline needs WebGL 2, which this browser does not have or has switched off.');
}
