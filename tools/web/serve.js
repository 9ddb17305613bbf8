// Serves build/web/ to the local network and prints where. Progress is kept by address, so the port stays the same.
import os from 'node:os';
import { serveSite } from './server.js';

const port = Number(process.env.SPUDLINE_PORT ?? 8080);
try {
  await serveSite('0.0.0.0', port);
} catch (error) {
  console.error(`Cannot serve on port ${port}: ${error.message}\nSPUDLINE_PORT chooses another.`);
  process.exit(1);
}

const outward = Object.values(os.networkInterfaces()).flat().filter((at) => at.family === 'IPv4' && !at.internal);
for (const { address } of outward) console.log(`On a phone in this network, open  http://${address}:${port}/`);
if (outward.length === 0) console.log('This computer is in no network that a phone could join.');
console.log(`On this computer, open            http://localhost:${port}/\nCtrl+C stops it.`);
