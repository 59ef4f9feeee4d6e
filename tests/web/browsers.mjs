// The three browser engines behind one small interface, so that a user's scenario is written once
// and run in each: Chromium and Firefox through puppeteer-core (Chromium over its DevTools
// protocol, Firefox over WebDriver BiDi, since Debian ships no geckodriver), WebKit through
// WebKitGTK's own WebDriver and selenium-webdriver. Each takes Debian's installed browser.
import {spawn} from 'node:child_process';
import {after, before, describe} from 'node:test';
import net from 'node:net';
import puppeteer from 'puppeteer-core';
import {Builder, Key} from 'selenium-webdriver';

export const ENGINES = ['chromium', 'firefox', 'webkit'];

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const WINDOW = {width: 800, height: 600};

// Key names as the page's KeyboardEvent.key gives them; a step of `press` that is not one of
// these, nor a chord of them joined by '+', is text typed character by character.
const SELENIUM_KEYS = {
  Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE,
  Delete: Key.DELETE, Home: Key.HOME, End: Key.END, ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT,
};

const MODIFIERS = ['Shift', 'Control', 'Alt'];
const isKey = (step) => {
  const names = step.length > 1 ? step.split('+') : [step];
  const key = names.pop();
  return names.every((name) => MODIFIERS.includes(name)) && (names.length > 0 || key in SELENIUM_KEYS);
};

// Runs `code` (a function's source) in the page with `args`; the page's promise is awaited.
const call = (code, args) => `return (${code}).apply(null, arguments)`;

class PuppeteerEngine {
  constructor(engine, browser, page) {
    this.engine = engine;
    this.browser = browser;
    this.page = page;
    // What the page wrote to its console as errors, and what escaped its scripts.
    this.errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  // The page is made the active one, so that its document has the focus, as a user's would.
  async open(url) {
    await this.page.bringToFront();
    await this.page.goto(url, {waitUntil: 'load'});
  }

  script(code, ...args) { return this.page.evaluate(code, ...args); }

  async press(...steps) {
    const keyboard = this.page.keyboard;
    for (const step of steps) {
      if (!isKey(step)) {
        await keyboard.type(step);
        continue;
      }
      const names = step.split('+');
      const key = names.pop();
      for (const modifier of names) await keyboard.down(modifier);
      await keyboard.press(key);
      for (const modifier of names.reverse()) await keyboard.up(modifier);
    }
  }

  async click(selector) { await this.page.click(selector); }

  async clickAt(x, y) { await this.page.mouse.click(x, y); }

  // A phone's screen (twice as many device pixels, touch) or a desktop's.
  async setViewport(width, height, phone = true) {
    await this.page.setViewport({width, height, deviceScaleFactor: phone ? 2 : 1, isMobile: phone});
    return true;
  }

  async close() { await this.browser.close(); }

  // Text put in as a phone's keyboard or an input method does, with no key events: Chromium
  // inserts it through its editor; puppeteer has Firefox's editor insert it
  // (document.execCommand), which announces it with an input event alone.
  async insertText(text) {
    for (const character of text) await this.page.keyboard.sendCharacter(character);
  }

  // An input method's composition of `text`, then its commit: only Chromium's protocol has one.
  async compose(text) {
    if (this.engine !== 'chromium') return false;
    const session = await this.page.createCDPSession();
    await session.send('Input.imeSetComposition',
                       {text, selectionStart: text.length, selectionEnd: text.length});
    await session.send('Input.insertText', {text});
    await session.detach();
    return true;
  }
}

// Firefox over BiDi: a driven Space or Enter does not press a focused button (measured on a plain
// test page, so a driver limit), so there the page presses it, as the key would.
class FirefoxEngine extends PuppeteerEngine {
  async press(...steps) {
    for (const step of steps) {
      const onButton = (step === ' ' || step === 'Enter') &&
          await this.script(() => document.activeElement?.tagName === 'BUTTON');
      if (onButton && step === ' ') {
        await this.script(() => document.activeElement.click());
      } else if (onButton) {
        // The page's own key handling may press it; the browser's default action would not.
        await super.press(step);
        await this.script(() => {
          const button = document.activeElement;
          if (button?.tagName === 'BUTTON' && button.closest('form[method=dialog]')) button.click();
        });
      } else {
        await super.press(step);
      }
    }
  }
}

class WebKitEngine {
  constructor(driver, service, display) {
    this.engine = 'webkit';
    this.driver = driver;
    this.service = service;
    this.display = display;
    // WebKitWebDriver does not hand over the console: the pages collect their own errors.
    this.errors = [];
  }

  async open(url) { await this.driver.get(url); }

  script(code, ...args) { return this.driver.executeScript(call(code.toString()), ...args); }

  async press(...steps) {
    let actions = this.driver.actions();
    for (const step of steps) {
      if (!isKey(step)) {
        actions = actions.sendKeys(...step);
        continue;
      }
      const names = step.split('+').map((name) => SELENIUM_KEYS[name] || name);
      const key = names.pop();
      for (const modifier of names) actions = actions.keyDown(modifier);
      actions = actions.sendKeys(key);
      for (const modifier of names.reverse()) actions = actions.keyUp(modifier);
    }
    await actions.perform();
  }

  // At the element's centre, as puppeteer clicks (WebKit's driver finds some elements, such as
  // the window's client area, not interactable).
  async click(selector) {
    const [x, y] = await this.script((chosen) => {
      const box = document.querySelector(chosen).getBoundingClientRect();
      return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
    }, selector);
    await this.clickAt(x, y);
  }

  async clickAt(x, y) {
    await this.driver.actions().move({x, y, origin: 'viewport'}).click().perform();
  }

  // WebDriver has no such input: the page has WebKit's editor insert the text
  // (document.execCommand), which announces it as typing does.
  async insertText(text) {
    await this.script((inserted) => document.execCommand('insertText', false, inserted), text);
  }

  // WebKitGTK's driver types a character that no key of the keyboard makes (an emoji, say)
  // through an input method's composition.
  async compose(text) {
    await this.press(text);
    return true;
  }

  // MiniBrowser's window is at least 447 CSS pixels wide: smaller screens are not reachable.
  async setViewport() { return false; }

  async close() {
    try {
      await this.driver.quit();
    } finally {
      this.service.kill();
      this.display.kill();
    }
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A virtual X server for MiniBrowser.
function startDisplay() {
  return new Promise((resolve, reject) => {
    const server = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0',
                                  '1024x768x24'], {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
    server.on('error', reject);
    // Not left behind by a run that ends without closing its browser.
    process.on('exit', () => server.kill());
    server.stdio[3].once('data', (data) => resolve({server, display: ':' + String(data).trim()}));
  });
}

async function waitForPort(port, process) {
  for (let attempt = 0; attempt < 100; attempt++) {
    if (process.exitCode !== null) throw new Error('WebKitWebDriver exited');
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => {
        socket.end();
        resolve(true);
      });
      socket.on('error', () => resolve(false));
    });
    if (open) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error('WebKitWebDriver did not listen');
}

async function launchWebKit(language, timeout) {
  // A display of its own: windows sharing one, with no window manager, take each other's focus.
  const {server: display, display: name} = await startDisplay();
  const env = {...process.env, DISPLAY: name};
  // WebKitGTK takes the page's language from the process's locale.
  const locale = language.replace('-', '_') + '.UTF-8';
  Object.assign(env, {LANGUAGE: language.replace('-', '_'), LANG: locale, LC_ALL: locale});
  const port = await freePort();
  const service = spawn('WebKitWebDriver', ['--port=' + port, '--host=127.0.0.1'],
                        {env, stdio: 'ignore'});
  try {
    await waitForPort(port, service);
    const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': {binary: MINIBROWSER, args: ['--automation']},
    }).build();
    await driver.manage().window().setRect(WINDOW);
    await driver.manage().setTimeouts({script: timeout, pageLoad: timeout});
    return new WebKitEngine(driver, service, display);
  } catch (error) {
    service.kill();
    display.kill();
    throw error;
  }
}

async function launchPuppeteer(engine, language, timeout) {
  const options = engine === 'firefox' ? {
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    extraPrefsFirefox: {
      'intl.accept_languages': language,
      'intl.locale.requested': language,
      // A headless window is never the system's active one: without this its document never
      // has the focus, as a user's page in front has.
      'focusmanager.testmode': true,
    },
  } : {
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--lang=' + language, '--accept-lang=' + language],
  };
  const browser = await puppeteer.launch({
    headless: true, defaultViewport: {...WINDOW, deviceScaleFactor: 1}, protocolTimeout: timeout,
    ...options,
  });
  const [page] = await browser.pages();
  page.setDefaultTimeout(timeout);
  const Engine = engine === 'firefox' ? FirefoxEngine : PuppeteerEngine;
  return new Engine(engine, browser, page);
}

// A fresh browser of `engine` whose pages see `language` as the user's; a page's load or script
// may take up to `timeout` milliseconds.
export function launch(engine, language = 'en-US', timeout = 60000) {
  if (engine === 'webkit') return launchWebKit(language, timeout);
  if (engine === 'chromium' || engine === 'firefox') {
    return launchPuppeteer(engine, language, timeout);
  }
  throw new Error(`unknown engine ${engine}; known: ${ENGINES.join(', ')}`);
}

// The tests `define` makes, grouped under each engine of a comma-separated list, sharing one
// browser of that engine: `launched()` gives it to a test, `engine` names it.
export function inEachEngine(engines, define) {
  for (const engine of engines.split(',')) {
    describe(engine, () => {
      let browser;
      before(async () => {
        browser = await launch(engine);
      });
      after(() => browser?.close());
      define(() => browser, engine);
    });
  }
}
