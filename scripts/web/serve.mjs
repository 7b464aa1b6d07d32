// Serves the built page (build-web/page) over http: node serve.mjs DIR HOST PORT (PORT 0: any
// free one). Prints "serving http://HOST:PORT/" once listening. The game's files go out gzipped
// (made once, kept in memory) with X-Uncompressed-Length for the page's loading bar.
import http from 'node:http';
import os from 'node:os';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [dir, host = '127.0.0.1', port = '0'] = process.argv.slice(2);
const root = path.resolve(dir);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};
const packed = new Map();  // path -> {mtime, body, gzipped}

function load(file) {
  const mtime = fs.statSync(file).mtimeMs;
  const known = packed.get(file);
  if (known && known.mtime === mtime) return known;
  const body = fs.readFileSync(file);
  const entry = { mtime, body, gzipped: zlib.gzipSync(body, { level: 9 }) };
  packed.set(file, entry);
  return entry;
}

const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://localhost');
  const name = url.pathname === '/' ? '/index.html' : decodeURIComponent(url.pathname);
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('not found\n');
    return;
  }
  const entry = load(file);
  const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
  const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
  const body = gzip ? entry.gzipped : entry.body;
  if (gzip) headers['Content-Encoding'] = 'gzip';
  headers['Content-Length'] = body.length;
  headers['X-Uncompressed-Length'] = entry.body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
});

server.listen(Number(port), host, () => {
  const address = server.address();
  const shown = address.family === 'IPv6' ? '[' + address.address + ']' : address.address;
  console.log('serving http://' + shown + ':' + address.port + '/');
  // Served on every interface: the addresses a phone on the same network can open.
  if (host === '0.0.0.0' || host === '::') {
    for (const nets of Object.values(os.networkInterfaces())) {
      for (const net of nets || []) {
        if (!net.internal && net.family === 'IPv4') console.log('  on this network: http://' + net.address + ':' + address.port + '/');
      }
    }
  }
});
