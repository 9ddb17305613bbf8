import { DATA_FILES, DOWNLOADS } from './contents.js';

async function fetchCounting(name, count) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  const bytes = new Uint8Array(DOWNLOADS[name]);
  const reader = response.body.getReader();
  let length = 0;
  for (let part; !(part = await reader.read()).done; length += part.value.length) {
    bytes.set(part.value, length);
    count(part.value.length);
  }
  if (length !== bytes.length) throw new Error(`${name} belongs to another version of the game`);
  return bytes;
}

/** The large files by name. Their sizes are known beforehand, as a server that compresses does not tell them. */
export async function download(showProgress) {
  const total = Object.values(DOWNLOADS).reduce((sum, size) => sum + size);
  let arrived = 0;
  const count = (size) => showProgress((arrived += size) / total);
  const fetches = Object.keys(DOWNLOADS).map(async (name) => [name, await fetchCounting(name, count)]);
  return Object.fromEntries(await Promise.all(fetches));
}

/** Lays the files of game.data out in the game's file system. */
export function unpack(data, files) {
  let start = 0;
  for (const [path, size] of Object.entries(DATA_FILES)) {
    files.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    files.writeFile(path, data.subarray(start, (start += size)));
  }
}
