// Puts build/web/ together from the page, the compiled game, the navigation library and the game's files.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

process.chdir(fileURLToPath(new URL('../..', import.meta.url)));

const PAGE = 'src/platform/host/browser/page';
const RECAST = 'node_modules/@recast-navigation/wasm';
const SITE = 'build/web';

const COPIES = {
  ...Object.fromEntries(fs.readdirSync(PAGE).map((name) => [name, `${PAGE}/${name}`])),
  'logo.svg': 'assets/sprites/brand/logo.svg',
  'icon.svg': 'assets/sprites/icons/potato.svg',
  'game.js': 'build/wasm/bin/game.js',
  'game.wasm': 'build/wasm/bin/game.wasm',
  'recast.js': `${RECAST}/dist/recast-navigation.wasm.js`,
  'recast.wasm': `${RECAST}/dist/recast-navigation.wasm.wasm`,
  'recast-license.txt': `${RECAST}/LICENSE`,
};

function filesUnder(folder) {
  return fs.readdirSync(folder).sort().flatMap((name) => {
    const file = `${folder}/${name}`;
    return fs.statSync(file).isDirectory() ? filesUnder(file) : [file];
  });
}

const sizes = (files, nameOf) =>
  JSON.stringify(Object.fromEntries(files.map((file) => [nameOf(file), fs.statSync(file).size])));

fs.rmSync(SITE, { recursive: true, force: true });
fs.mkdirSync(SITE);
for (const [name, source] of Object.entries(COPIES)) fs.copyFileSync(source, `${SITE}/${name}`);

const data = [...filesUnder('assets').filter((file) => file.endsWith('.toml')), ...filesUnder('build/baked')];
fs.writeFileSync(`${SITE}/game.data`, Buffer.concat(data.map((file) => fs.readFileSync(file))));

const large = filesUnder(SITE).filter((file) => /\.(wasm|data)$/.test(file));
fs.writeFileSync(`${SITE}/contents.js`,
  `export const DOWNLOADS = ${sizes(large, (file) => path.basename(file))};\n` +
  `export const DATA_FILES = ${sizes(data, (file) => `/${file.replace(/^build\//, '')}`)};\n`);
