// A user's random hands on the web program, in each browser engine, for a bounded time: keys
// (digits, letters, signs, editing keys, Tab and Shift+Tab, Enter, Escape, Space), clicks anywhere
// on the window, pastes of any text up to 100,000 characters, the button pressed and the error box
// opened and closed. Passes when no action hangs, the page reports no error (escaped, written to
// its console or a failed load) and it still computes 134 for 1000, 48, 50 afterwards.
//
// Usage: node tests/web/random_actions.mjs SITE_DIR [--engines chromium,firefox,webkit]
//        [--seconds N] [--seed N]
// The engines default to $WEB_ENGINES, else all three; the time per engine is N seconds (default:
// $WEB_RANDOM_SECONDS, else 20); the seed repeats a run.
import {parseArgs} from 'node:util';

import {ENGINES, launch} from './browsers.mjs';
import {open, pageErrors, paste, RED, result, serveSite} from './page.mjs';
import {stop} from './site_server.mjs';

const {values: options, positionals: [site]} = parseArgs({
  allowPositionals: true,
  options: {
    engines: {type: 'string', default: process.env.WEB_ENGINES || ENGINES.join(',')},
    seconds: {type: 'string', default: process.env.WEB_RANDOM_SECONDS || '20'},
    seed: {type: 'string', default: String(Date.now() % 1000000)},
  },
});
// Longer than any one action takes, even a long paste on a loaded machine.
const ACTION_LIMIT_MS = 15000;
const MAX_PASTE = 100000;

// A small seeded generator (mulberry32), so that a failing run can be repeated.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const KEYS = ['Tab', 'Shift+Tab', 'Enter', 'Escape', ' ', 'Backspace', 'Delete', 'Home', 'End',
              'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Shift+Enter', 'Control+a'];
const TYPED = '0123456789'.repeat(4) + 'aZя.,-+eE ';
// Code points a paste may hold: digits and signs the conversion reads, Latin, Cyrillic, Arabic,
// combining marks, blanks of every kind, emoji.
const PASTED_RANGES = [[0x30, 0x39], [0x20, 0x7e], [0x400, 0x4ff], [0x600, 0x6ff], [0x300, 0x36f],
                       [0x2000, 0x200f], [0x1f600, 0x1f64f], [0x9, 0xa]];

function actions(random) {
  const pick = (list) => list[Math.floor(random() * list.length)];
  const pastedText = () => {
    // Mostly short, now and then up to the longest.
    const length = random() < 0.1 ? Math.floor(random() * MAX_PASTE) + 1 :
                                    Math.floor(random() * 12) + 1;
    const [low, high] = pick(PASTED_RANGES);
    const mixed = random() < 0.5;
    let text = '';
    while (text.length < length) {
      const [from, to] = mixed ? pick(PASTED_RANGES) : [low, high];
      text += String.fromCodePoint(from + Math.floor(random() * (to - from + 1)));
    }
    return text;
  };
  return [
    [40, 'key', (browser) => browser.press(pick(KEYS))],
    [40, 'typed', (browser) => browser.press(pick([...TYPED]))],
    [15, 'click', async (browser) => {
      const [x, y] = await browser.script((dx, dy) => {
        const box = document.querySelector('.form').getBoundingClientRect();
        return [Math.round(box.left + dx * box.width), Math.round(box.top + dy * box.height)];
      }, random(), random());
      await browser.clickAt(Math.max(0, x), Math.max(0, y));
    }],
    [6, 'paste', (browser) => paste(browser, pastedText())],
    [4, 'button', (browser) => browser.click('.button')],
    [3, 'error box', async (browser) => {
      // Keys on the error box, when it is open: how often a run meets it.
      if (!(await browser.script(() => document.querySelector('dialog').open))) return false;
      await browser.press(pick(['Enter', 'Escape', ' ', 'Tab']));
      return true;
    }],
  ];
}

function choose(table, random) {
  let left = random() * table.reduce((sum, [weight]) => sum + weight, 0);
  for (const entry of table) {
    left -= entry[0];
    if (left < 0) return entry;
  }
  return table[table.length - 1];
}

function limited(promise, what) {
  let timer;
  return Promise.race([promise, new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer within ${ACTION_LIMIT_MS} ms`)),
                       ACTION_LIMIT_MS);
  })]).finally(() => clearTimeout(timer));
}

// Closes the error box if open, then types the account afresh into each field and presses the
// button: the answer must still be 134 in red.
async function stillComputes(browser) {
  if (await browser.script(() => document.querySelector('dialog').open)) {
    await browser.click('dialog button');
    // The box gives the focus back once its close event has run, a task later.
    await browser.script(() => new Promise((resolve) => setTimeout(resolve, 100)));
  }
  for (const [index, value] of ['1000', '48', '50'].entries()) {
    const [x, y] = await browser.script((i) => {
      const box = document.querySelectorAll('.edit')[i].getBoundingClientRect();
      return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
    }, index);
    await browser.clickAt(x, y);
    await browser.script((i) => document.querySelectorAll('.edit')[i].select(), index);
    await browser.press('Backspace', value);
    const typed = await browser.script((i) => [document.querySelectorAll('.edit')[i].value,
                                                document.activeElement.outerHTML.slice(0, 80)],
                                       index);
    if (typed[0] !== value) return [`field ${index + 1} took ${JSON.stringify(typed)}`];
  }
  await browser.click('.button');
  return result(browser);
}

async function run(engine, seconds, seed) {
  const random = generator(seed);
  const table = actions(random);
  const server = await serveSite(site);
  const browser = await launch(engine);
  const counts = {};
  const started = Date.now();
  try {
    await open(browser, server.url);
    while (Date.now() - started < seconds * 1000) {
      const [, name, act] = choose(table, random);
      // An action that could not be done (a paste with no field focused, an error box that is
      // not open) is not counted.
      if ((await limited(act(browser), `${engine} ${name}`)) === false) continue;
      counts[name] = (counts[name] || 0) + 1;
    }
    const errors = await pageErrors(browser);
    const answer = await limited(stillComputes(browser), `${engine} final answer`);
    errors.push(...await pageErrors(browser));
    const total = Object.values(counts).reduce((sum, count) => sum + count, 0);
    console.log(`${engine}: ${total} actions in ${((Date.now() - started) / 1000).toFixed(1)} s ` +
                `(${JSON.stringify(counts)}), seed ${seed}`);
    const failures = errors.map((error) => `${engine}: page error: ${error}`);
    if (answer[0] !== '134' || answer[1] !== RED) {
      failures.push(`${engine}: afterwards 1000, 48, 50 gave ${JSON.stringify(answer)}`);
    }
    return failures;
  } finally {
    await browser.close();
    await stop(server);
  }
}

const failures = [];
for (const engine of options.engines.split(',')) {
  try {
    failures.push(...await run(engine, Number(options.seconds), Number(options.seed)));
  } catch (error) {
    failures.push(`${engine}: ${error.stack || error} (seed ${options.seed})`);
  }
}
for (const failure of failures) console.error(failure);
process.exit(failures.length ? 1 : 0);
