// The web program as a user meets it, in each browser engine: serves the built site on 127.0.0.1
// and checks the answer typed from the keyboard, the error box for a pasted text, typing that is
// not digits refused however it arrives, the fit on a phone's screen, an offline reload, what a
// phone needs to install the page as an app and a Ukrainian browser's decimal comma. Optionally
// saves Chromium's screenshot of the answered window.
//
// Usage: node tests/web/end_to_end.mjs SITE_DIR [--engines chromium,firefox,webkit]
//        [--screenshot PATH]
// The engines default to $WEB_ENGINES, else all three.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {parseArgs} from 'node:util';

import {ENGINES, launch} from './browsers.mjs';
import {canCompose, compose, COMPOSITIONS} from './input_method.mjs';
import {focused, open, pageErrors, paste, RED, result, serveSite, typeAccount, waitFor}
  from './page.mjs';
import {stop} from './site_server.mjs';

const {values: options, positionals: [site]} = parseArgs({
  allowPositionals: true,
  options: {
    engines: {type: 'string', default: process.env.WEB_ENGINES || ENGINES.join(',')},
    screenshot: {type: 'string'},
  },
});

// Unicode's first-strong isolate and its end, which set a quoted text apart in the error box.
const withoutIsolates = (text) => text.replace(/[\u2068\u2069]/g, '');

// The page in a frame of a phone's screen size, for an engine whose window cannot be that small.
const PHONE = `<!doctype html><html><head><meta charset="utf-8"><title>Phone</title></head>
<body style="margin:0"><iframe src="./" style="width:360px;height:740px;border:0"></iframe>`;

const field = (browser, index) =>
  browser.script((i) => document.querySelectorAll('.edit')[i].value, index);

// One browser of the engine, in `language`, for the checks that `define` registers; each check
// opens the page afresh and leaves no page error behind.
function inBrowser(engine, language, define) {
  describe(`${engine} in ${language}`, () => {
    const context = {};
    before(async () => {
      context.server = await serveSite(site, {'/phone.html': PHONE});
      context.url = context.server.url;
      context.browser = await launch(engine, language);
    });
    after(async () => {
      await context.browser?.close();
      await stop(context.server);
    });
    const check = (name, body) => test(name, async () => {
      await body(context.browser, context);
      assert.deepEqual(await pageErrors(context.browser), []);
    });
    define(check);
  });
}

const engines = options.engines.split(',');
for (const engine of engines) {
  inBrowser(engine, 'en-US', (check) => {
    check('the answer from the keyboard, in red', async (browser, {url}) => {
      await open(browser, url);
      await typeAccount(browser);
      assert.deepEqual(await result(browser), ['134', RED]);
      assert.equal(await focused(browser), 'BUTTON');
      if (options.screenshot && engine === 'chromium') {
        await browser.page.setViewport({width: 680, height: 290});
        await browser.page.screenshot({path: options.screenshot});
      }
    });

    check('a pasted text is reported in a modal box, and the focus comes back',
          async (browser, {url}) => {
      await open(browser, url);
      await browser.press('1000', 'Tab', '48', 'Tab', '50', 'Shift+Tab');
      assert.equal(await field(browser, 1), '48');
      // The field's text is selected on entry; the paste replaces it.
      await paste(browser, '4x');
      assert.equal(await field(browser, 1), '4x');
      await browser.press('Tab', 'Tab', ' ');
      const box = await browser.script(() => {
        const dialog = document.querySelector('dialog');
        return [dialog.open, dialog.matches(':modal'), dialog.getAttribute('role'),
                dialog.querySelector('.caption-bar').textContent,
                dialog.querySelector('.error-text').textContent];
      });
      assert.deepEqual(box.slice(0, 4), [true, true, 'alertdialog', 'Project1']);
      assert.equal(withoutIsolates(box[4]), "'4x' is not a valid floating point value.");
      await browser.press('Enter');
      assert.equal(await browser.script(() => document.querySelector('dialog').open), false);
      assert.equal(await focused(browser), 'BUTTON');
      assert.equal((await result(browser))[0], '');
    });

    check('fields take typed digits only, and pasted text up to their length',
          async (browser, {url}) => {
      await open(browser, url);
      await browser.press('1a-2,3 ');
      assert.equal(await field(browser, 0), '123');
      await browser.script(() => document.querySelector('.edit').select());
      await paste(browser, '12345678');
      assert.equal(await field(browser, 0), '123456');
      assert.equal(await browser.script(() => document.querySelector('.edit').inputMode),
                   'numeric');
    });

    // A phone's keyboard and an input method send no key that names the character, or none.
    check('text typed without a key naming it is refused unless it is digits',
          async (browser, {url}) => {
      await open(browser, url);
      await browser.press('10');
      for (const text of ['я', 'ب', '😀', '.', '0']) await browser.insertText(text);
      assert.equal(await field(browser, 0), '100');
      if (await browser.compose('😀')) assert.equal(await field(browser, 0), '100');
      if (!(await browser.compose('0'))) await browser.press('0');
      assert.equal(await field(browser, 0), '1000');
      // The readiness rule saw the field as it is.
      await browser.press('Tab', '48', 'Tab', '50', 'Tab', ' ');
      assert.deepEqual(await result(browser), ['134', RED]);
    });

    // However a composition ends, or fails to end, the field is as one that never saw one.
    for (const [name, composition] of Object.entries(COMPOSITIONS)) {
      if (!canCompose(engine, composition)) continue;
      check(`after ${name}, the field takes digits, Backspace and a paste`,
            async (browser, {url}) => {
        await open(browser, url);
        await browser.press('12');
        await compose(browser, composition);
        assert.equal(await field(browser, 0), '12');
        await browser.press('End', '3');
        assert.equal(await field(browser, 0), '123');
        await browser.press('Backspace');
        assert.equal(await field(browser, 0), '12');
        await browser.script(() => document.querySelector('.edit').select());
        await paste(browser, '4x');
        assert.equal(await field(browser, 0), '4x');
        await browser.press('5a');
        assert.equal(await field(browser, 0), '4x5');
      });
    }

    check('keys move along the keyboard order', async (browser, {url}) => {
      await open(browser, url);
      // The disabled button is skipped: from the last field Tab goes round to the first.
      await browser.press('1', 'Tab', 'Tab', 'Tab');
      assert.equal(await focused(browser), 0);
      await browser.press('Tab', '2', 'Tab', '3', 'Tab');
      assert.equal(await focused(browser), 'BUTTON');
      // Arrows on the button move the focus; the field entered has its text selected.
      await browser.press('ArrowLeft');
      assert.equal(await focused(browser), 2);
      assert.deepEqual(await browser.script(() => {
        const element = document.activeElement;
        return [element.selectionStart, element.selectionEnd];
      }), [0, 1]);
      await browser.press('Tab', 'ArrowRight');
      assert.equal(await focused(browser), 0);
    });

    check('Enter and Escape in a field do nothing', async (browser, {url}) => {
      await open(browser, url);
      await browser.press('1000', 'Tab', '48', 'Tab', '50', 'Enter', 'Escape');
      assert.equal((await result(browser))[0], '');
      assert.equal(await focused(browser), 2);
      assert.equal(await field(browser, 2), '50');
    });

    check('clicks beside a field leave it the focus; a click on the button presses it',
          async (browser, {url}) => {
      await open(browser, url);
      await browser.press('1');
      for (const target of ['.client', '.label', '.button']) {
        await browser.click(target);
        assert.equal(await focused(browser), 0, target);
      }
      await browser.press('000', 'Tab', '48', 'Tab', '50');
      await browser.click('.button');
      assert.deepEqual(await result(browser), ['134', RED]);
    });

    check('pointers and the names screen readers read', async (browser, {url}) => {
      await open(browser, url);
      assert.deepEqual(await browser.script(() => ['.client', '.label', '.button', '.edit']
          .map((selector) => getComputedStyle(document.querySelector(selector)).cursor)),
                       ['not-allowed', 'not-allowed', 'not-allowed', 'text']);
      assert.deepEqual(await browser.script(() => {
        const text = (ids) => ids.split(' ')
            .map((id) => document.getElementById(id).textContent.trim()).join(' / ');
        return [...document.querySelectorAll('.edit, [role=status]')]
            .map((element) => text(element.getAttribute('aria-labelledby')));
      }), ['Кількість боїв на аккаунті / Количество боев на аккаунте',
           'Поточний % / Текущий %', 'Бажаний % / Желаемый %',
           'Необхідно замовити / Необходимо заказать']);
    });

    check('a phone screen shows the whole window', async (browser, {url}) => {
      // Where the window cannot be made that small, the page sits in a frame of that size.
      const inFrame = !(await browser.setViewport(360, 640));
      try {
        if (inFrame) {
          await browser.open(url + 'phone.html');
          await waitFor(browser, () => 'ready' in
              document.querySelector('iframe').contentDocument.documentElement.dataset,
                        'ready page in the frame');
          await browser.script(() => document.querySelector('iframe').contentWindow.focus());
        } else {
          await open(browser, url);
        }
        const [scrollWidth, width, left, right] = await browser.script((framed) => {
          const page = framed ? document.querySelector('iframe').contentDocument : document;
          const form = page.querySelector('.form').getBoundingClientRect();
          const root = page.documentElement;
          return [root.scrollWidth, root.clientWidth, form.left, form.right];
        }, inFrame);
        assert.ok(scrollWidth <= width, `${scrollWidth} > ${width}`);
        assert.ok(left >= 0 && right <= width, `${left}..${right} in ${width}`);
        // Scaled, not reflowed: still the whole window, within a pixel.
        assert.ok(right - left > width - 2, `${right - left} of ${width}`);
        await typeAccount(browser);
        assert.deepEqual(await result(browser, inFrame), ['134', RED]);
      } finally {
        if (!inFrame) await browser.setViewport(800, 600, false);
      }
    });

    check('works offline after the first visit', async (browser) => {
      // A server of its own: its address is a site of its own, kept by its own service worker.
      const server = await serveSite(site);
      try {
        await open(browser, server.url);
        await waitFor(browser, () => navigator.serviceWorker.controller !== null,
                      'service worker in control');
      } finally {
        await stop(server);
      }
      await open(browser, server.url);
      await typeAccount(browser);
      assert.deepEqual(await result(browser), ['134', RED]);
    });

    check('installable as an app', async (browser, {url}) => {
      await open(browser, url);
      if (engine === 'chromium') {
        const session = await browser.page.createCDPSession();
        const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
        await session.detach();
        assert.deepEqual(installabilityErrors, []);
      }
      // Home screens that take no SVG want these two sizes as bitmaps.
      const loaded = await browser.script(async () => {
        const manifest = await (await fetch('manifest.webmanifest')).json();
        return Promise.all(manifest.icons.filter((icon) => icon.type === 'image/png')
            .map((icon) => new Promise((resolve) => {
              const image = new Image();
              image.onload = () =>
                resolve(`${icon.sizes}=${image.naturalWidth}x${image.naturalHeight}`);
              image.onerror = () => resolve(`${icon.sizes} missing`);
              image.src = icon.src;
            })));
      });
      assert.deepEqual(loaded.sort(), ['192x192=192x192', '512x512=512x512']);
    });
  });

  inBrowser(engine, 'uk-UA', (check) => {
    check('a pasted comma is the decimal separator', async (browser, {url}) => {
      await open(browser, url);
      await browser.press('1000', 'Tab');
      await paste(browser, '48,5');
      await browser.press('Tab', '50', 'Tab', ' ');
      assert.equal(await browser.script(() => document.querySelector('dialog').open), false);
      assert.match((await result(browser))[0], /^[0-9]+$/);
    });
  });
}
