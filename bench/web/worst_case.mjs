// The projection's worst cases in the built site, in Chromium, Firefox and WebKit: each case on a
// freshly loaded page, left idle for a while as a user would leave it, then the button pressed
// PRESSES times. The share is never reached, so the answer is the error box: a press is timed in
// the page from the click to the box open with its message (the program opens it in the same
// task; the engine paints it with the next frame), and the box is closed before the next press.
// Prints the first press and the median of the later ones.
//
// Usage: node worst_case.mjs SITE_URL   (WebKitWebDriver and xvfb-run on the PATH)
import {spawn} from 'node:child_process';
import net from 'node:net';

import puppeteer from 'puppeteer-core';
import {Builder} from 'selenium-webdriver';

const PRESSES = 11;
// Long enough for the page's idle work after start-up to be done.
const IDLE_MS = 3000;
const CASES = [[1000, 1, 70], [1000, 70, 80]];
const MINI_BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Runs in the page: fills the fields as typing does, then presses the button again and again.
const PRESS_SCRIPT = `
  const [values, presses, idle] = arguments;
  return (async () => {
    await new Promise((ready) => {
      const wait = () => 'ready' in document.documentElement.dataset ? ready() : setTimeout(wait, 50);
      wait();
    });
    await new Promise((rest) => setTimeout(rest, idle));
    const edits = document.querySelectorAll('.edit');
    // Typed through the editor, which the fields judge as they judge typing.
    values.forEach((value, index) => {
      edits[index].focus();
      document.execCommand('insertText', false, String(value));
    });
    const button = document.querySelector('.client > .button');
    const box = document.querySelector('dialog');
    const times = [];
    for (let press = 0; press < presses; ++press) {
      const start = performance.now();
      button.click();
      times.push(performance.now() - start);
      if (!box.open) throw new Error('no answer shown');
      box.querySelector('.button').click();
      await new Promise((next) => setTimeout(next, 50));
    }
    return times;
  })();`;

async function withPuppeteer(browser, executablePath, url) {
  const instance = await puppeteer.launch({
    browser, executablePath, headless: true,
    args: browser === 'chrome' ? ['--no-sandbox'] : [],
  });
  try {
    const times = [];
    for (const values of CASES) {
      const page = await instance.newPage();
      await page.goto(url);
      times.push(await page.evaluate((body, ...values) => new Function(body)(...values),
                                     PRESS_SCRIPT, values, PRESSES, IDLE_MS));
      await page.close();
    }
    return times;
  } finally {
    await instance.close();
  }
}

function freePort() {
  return new Promise((found) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => found(port));
    });
  });
}

async function withWebKit(url) {
  const port = await freePort();
  const driverProcess = spawn('xvfb-run', ['-a', 'WebKitWebDriver', `--port=${port}`,
                                            '--host=127.0.0.1'], {
    detached: true,
    stdio: 'ignore',
    // WebKit takes the page's language from the environment; a bare "C" is no language.
    env: {...process.env, LANG: 'uk_UA.UTF-8', LANGUAGE: 'uk_UA'},
  });
  try {
    let driver;
    for (let attempt = 0; !driver; ++attempt) {
      try {
        driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': {binary: MINI_BROWSER, args: ['--automation']},
        }).build();
      } catch (error) {
        if (attempt > 50) throw error;
        await new Promise((retry) => setTimeout(retry, 200));
      }
    }
    try {
      const times = [];
      for (const values of CASES) {
        await driver.get(url);
        times.push(await driver.executeScript(PRESS_SCRIPT, values, PRESSES, IDLE_MS));
      }
      return times;
    } finally {
      await driver.quit();
    }
  } finally {
    process.kill(-driverProcess.pid);
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const url = process.argv[2];
const engines = [
  ['Chromium', () => withPuppeteer('chrome', '/usr/bin/chromium', url)],
  ['Firefox', () => withPuppeteer('firefox', '/usr/bin/firefox-esr', url)],
  ['WebKit', () => withWebKit(url)],
];
for (const [engine, run] of engines) {
  const times = await run();
  CASES.forEach((values, index) => {
    const [first, ...later] = times[index];
    console.log(`${engine} ${values.join(', ')}: first ${first.toFixed(1)} ms, median` +
                ` ${median(later).toFixed(1)} ms of ${later.length} later presses`);
  });
}
