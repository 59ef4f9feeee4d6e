// A browser that keeps the site for offline use meets the site's next release on the server, in
// each browser engine, visit after visit, the network gone between them: first with each file of
// the new release cut off in turn while the browser would keep it (the server drops the request,
// as a server that stops does), then plainly. Every visit starts the page, which computes 1000, 48
// and 50 into 134 and raises no error; after each visit the browser keeps one whole release
// alone: the first until the new one could be kept whole, then the new one.
//
// The new release is another build whose script and module do not fit the first one's
// (next_build.mjs), or a site given with --next.
//
// Usage: node tests/web/next_release.mjs SITE_DIR [--next SITE_DIR]
//   [--engines chromium,firefox,webkit]
// The engines default to $WEB_ENGINES, else all three.
import assert from 'node:assert/strict';
import {readFile, rm} from 'node:fs/promises';
import {after, test} from 'node:test';
import {parseArgs} from 'node:util';

import {ENGINES, inEachEngine} from './browsers.mjs';
import {nextBuild} from './next_build.mjs';
import {open, RED, result, serveSite, TIMEOUT_MS, typeAccount, waitFor} from './page.mjs';
import {raised} from './site_keeping.mjs';
import {dropRequests, keepServing, serveFolder, setOffline, stop} from './site_server.mjs';

const {values: options, positionals: [site]} = parseArgs({
  allowPositionals: true,
  options: {
    next: {type: 'string'},
    engines: {type: 'string', default: process.env.WEB_ENGINES || ENGINES.join(',')},
  },
});

const next = options.next ?? await nextBuild(site);
after(() => options.next || rm(next, {recursive: true, force: true}));

// A release's whole copy as the browser keeps it: the cache its worker names, with every file of
// the release and the page's address; and the addresses of its files, the page's own first.
async function release(folder) {
  const worker = await readFile(`${folder}/service-worker.js`, 'utf8');
  const files = JSON.parse(worker.match(/const siteFiles = (\[.*\]);/)[1]);
  return {
    copy: [worker.match(/const cacheName = '([^']+)';/)[1], files.length],
    addresses: [...files.map((file) => file.replace(/^\./, '')), '/service-worker.js'],
  };
}
const [first, second] = await Promise.all([release(site), release(next)]);

// Has the browser try to keep the release on the server now, as it does after a visit at a time
// of its own choosing; resolves once the attempt is over: its worker in use, or given up.
const tryUpdate = () => navigator.serviceWorker.ready
    .then((registration) => registration.update().then(() => registration.installing, () => null))
    .then((worker) => worker && new Promise((resolve) => {
      const over = () => worker.state === 'activated' || worker.state === 'redundant';
      if (over()) resolve();
      worker.addEventListener('statechange', () => over() && resolve());
    }))
    .then(() => true);

// Waits until the browser keeps one of `copies` alone (a visit's attempt to keep a release, or to
// drop the earlier one, may still be under way); resolves to the one it keeps.
async function keptAlone(browser, copies, what) {
  await waitFor(browser, (expected) => caches.keys().then(
      (names) => names.length === 1 && caches.open(names[0]).then((cache) => cache.keys()).then(
          (requests) => expected.some(([name, files]) => name === names[0] &&
                                                         files === requests.length))),
      `${what}: one whole release alone`, copies);
  const [name] = await browser.script(() => caches.keys());
  return copies.find((copy) => copy[0] === name);
}

// A visit: the page starts and computes, with no error.
async function visit(browser, server, what) {
  await open(browser, server.url).catch((error) => {
    throw new Error(`${what}: ${error.message}`, {cause: error});
  });
  await typeAccount(browser);
  assert.deepEqual(await result(browser), ['134', RED], what);
  assert.deepEqual(await raised(browser), [], what);
}

inEachEngine(options.engines, (launched) => {
  test('a kept site meets its next release, with each of its files cut off once, then plainly',
       {timeout: 3 * (second.addresses.length + 2) * TIMEOUT_MS}, async () => {
    const browser = launched();
    const server = await serveSite(site);
    try {
      await visit(browser, server, 'the first release');
      await browser.script(tryUpdate);
      await keptAlone(browser, [first.copy], 'the first release');
      serveFolder(server, next);
      // Each file stays cut off until the next visit, so that no attempt of the browser's own
      // after the visit keeps the new release then. Once the new release is kept, the first
      // never comes back.
      let copies = [first.copy, second.copy];
      for (const file of [...second.addresses, null]) {
        const what = file ? `the next release with ${file} cut off` : 'the next release';
        if (file) dropRequests(server, file);
        await visit(browser, server, what);
        await browser.script(tryUpdate);
        setOffline(server, true);
        await visit(browser, server, `${what}, then offline`);
        if (!file) copies = [second.copy];
        copies = copies.slice(copies.indexOf(await keptAlone(browser, copies, what)));
        setOffline(server, false);
        if (file) keepServing(server, file);
      }
    } finally {
      await stop(server);
    }
  });
});
