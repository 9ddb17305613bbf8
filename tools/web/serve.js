// Serves build/web/ to the local network and prints where.
import os from 'node:os';
import { serveSite } from './server.js';

// A browser keeps progress by address, so the port is the same every time that it is free.
const USUAL_PORT = 8080;
const ANY_PORT = 0;

const server = await serveSite('0.0.0.0', USUAL_PORT).catch(() => serveSite('0.0.0.0', ANY_PORT));
const { port } = server.address();

const outward = Object.values(os.networkInterfaces()).flat().filter((at) => at.family === 'IPv4' && !at.internal);
for (const { address } of outward) console.log(`On a phone in this network, open  http://${address}:${port}/`);
if (outward.length === 0) console.log('This computer is in no network that a phone could join.');
console.log(`On this computer, open            http://localhost:${port}/\nCtrl+C stops it.`);
