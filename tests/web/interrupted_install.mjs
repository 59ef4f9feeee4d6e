// A first visit during which keeping the site for offline use is cut off, in each browser engine:
// one file of the site cannot be fetched while the service worker keeps the site, or the worker's
// script while the page registers it (the server drops the request, as a server that stops
// does). The page goes on working online and reports no error, nor does the worker (watched in
// Chromium, whose driver reaches workers); no partial copy of the site is left behind; the next
// visit keeps the site, which then works offline.
//
// Usage: node tests/web/interrupted_install.mjs SITE_DIR [--engines chromium,firefox,webkit]
// The engines default to $WEB_ENGINES, else all three.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {parseArgs} from 'node:util';

import {ENGINES, inEachEngine} from './browsers.mjs';
import {open, RED, result, serveSite, TIMEOUT_MS, typeAccount, waitFor} from './page.mjs';
import {raised} from './site_keeping.mjs';
import {dropRequests, keepServing, stop} from './site_server.mjs';

const {values: options, positionals: [site]} = parseArgs({
  allowPositionals: true,
  options: {
    engines: {type: 'string', default: process.env.WEB_ENGINES || ENGINES.join(',')},
  },
});

// What is cut off: a file of the site that the page itself never loads, which only keeping the
// site fetches, so the worker runs and fails; or the worker's own script, so the page's
// registration fails.
const CUT_OFF = [
  {file: '/fonts/Z003-LICENSE.txt', workerRuns: true},
  {file: '/service-worker.js', workerRuns: false},
];

// What the Chromium service worker of the site at `url` throws or writes to its console as an
// error, from now on and (as the worker's inspector keeps them) before.
async function workerErrors(browser, url) {
  const target = await browser.browser.waitForTarget(
      (candidate) => candidate.type() === 'service_worker' && candidate.url().startsWith(url));
  const session = await target.createCDPSession();
  const errors = [];
  session.on('Runtime.exceptionThrown', ({exceptionDetails: details}) =>
    errors.push(details.exception?.description ?? details.text));
  session.on('Runtime.consoleAPICalled', ({type, args}) => {
    if (type === 'error') errors.push(args.map((arg) => arg.value ?? arg.description).join(' '));
  });
  await session.send('Runtime.enable');
  return errors;
}

// The caches of the page's site, each as the number of requests it holds.
const keptCopies = (browser) => browser.script(async () => Promise.all(
    (await caches.keys()).map(async (name) => (await (await caches.open(name)).keys()).length)));

const installSettled = () => navigator.serviceWorker.getRegistration().then(
    (registration) => !registration?.installing);

inEachEngine(options.engines, (launched, engine) => {
  for (const {file, workerRuns} of CUT_OFF) {
    test(`a first visit with ${file} cut off works on, and the next visit keeps the site`,
         {timeout: 6 * TIMEOUT_MS}, async () => {
      const browser = launched();
      // A server of its own: its address is a site of its own, not kept before.
      const server = await serveSite(site);
      let cutOff;
      const requested = dropRequests(server, file, new Promise((resolve) => {
        cutOff = resolve;
      }));
      let errors = [];
      try {
        await open(browser, server.url);
        await requested;
        if (workerRuns && engine === 'chromium') errors = await workerErrors(browser, server.url);
        cutOff();
        await waitFor(browser, installSettled, 'settled install');
        assert.deepEqual(await keptCopies(browser), []);
        await typeAccount(browser);
        assert.deepEqual(await result(browser), ['134', RED]);
        assert.deepEqual(await raised(browser), []);

        keepServing(server, file);
        await open(browser, server.url);
        await waitFor(browser, () => caches.match('./').then(Boolean), 'site kept');
      } finally {
        await stop(server);
      }
      await open(browser, server.url);
      await typeAccount(browser);
      assert.deepEqual(await result(browser), ['134', RED]);
      assert.deepEqual(errors, []);
      assert.deepEqual(await raised(browser), []);
    });
  }
});
