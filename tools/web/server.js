import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

export const SITE = fileURLToPath(new URL('../../build/web', import.meta.url));

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain',
  '.wasm': 'application/wasm',
};

/** Serves build/web/ as it is now. A request is only ever looked up among its names, so nothing else can be read. */
export async function serveSite(host, port) {
  const files = new Map(fs.readdirSync(SITE).map((name) => {
    const plain = fs.readFileSync(path.join(SITE, name));
    return [`/${name}`, { plain, packed: gzipSync(plain), type: TYPES[path.extname(name)] }];
  }));
  files.set('/', files.get('/index.html'));

  const server = http.createServer((request, response) => {
    const file = files.get(request.url.split('?')[0]);
    if (!file) return response.writeHead(404).end('Not found\n');
    const packed = /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    response.setHeader('Content-Type', file.type ?? 'application/octet-stream');
    response.setHeader('Cache-Control', 'no-cache');
    if (packed) response.setHeader('Content-Encoding', 'gzip');
    response.end(packed ? file.packed : file.plain);
  });
  await new Promise((resolve, reject) => server.once('error', reject).listen(port, host, resolve));
  return server;
}
