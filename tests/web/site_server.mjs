// A static server for a folder on 127.0.0.1 (a service worker needs http, not file:), which can be
// stopped or cut off to take the site offline, made to fail one file, or given another folder.
import {createReadStream} from 'node:fs';
import {readFile, stat} from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.otf': 'font/otf', '.ttf': 'font/ttf',
  '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8',
};

// Serves `folder`, and `extra` (a path to a page's text) beside it, each text file passed through
// `edit` (its path and text); resolves to the server, whose `url` is its address.
export async function serve(folder, extra = {}, edit = (name, text) => text) {
  const server = http.createServer(async (request, response) => {
    if (server.offline) {
      request.socket.destroy();
      return;
    }
    const root = server.root;
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const drop = server.drops.get(name);
    if (drop) {
      await drop();
      request.socket.destroy();
      return;
    }
    if (name in extra) {
      response.writeHead(200, {'Content-Type': TYPES['.html']});
      response.end(edit(name, extra[name]));
      return;
    }
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    try {
      if (!file.startsWith(root + path.sep) || !(await stat(file)).isFile()) throw new Error();
    } catch {
      response.writeHead(404).end();
      return;
    }
    const type = TYPES[path.extname(file)] || 'application/octet-stream';
    response.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-cache'});
    if (type.startsWith('text/html')) {
      response.end(edit(name, await readFile(file, 'utf8')));
    } else {
      createReadStream(file).pipe(response);
    }
  });
  server.drops = new Map();
  serveFolder(server, folder);
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  server.url = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

// Stops serving at once, open connections included.
export function stop(server) {
  return new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
}

// From now on the server drops each request for `name` unanswered, as a server that stops does,
// once `when` resolves; resolves when the first such request arrives. Undone by keepServing.
export function dropRequests(server, name, when = Promise.resolve()) {
  return new Promise((requested) => server.drops.set(name, () => {
    requested();
    return when;
  }));
}

export function keepServing(server, name) { server.drops.delete(name); }

// From now on the server serves `folder` at the same address, as a site given a new release.
export function serveFolder(server, folder) { server.root = path.resolve(folder); }

// Whether the server drops every request unanswered from now on, as when the network is gone.
export function setOffline(server, offline) { server.offline = offline; }
