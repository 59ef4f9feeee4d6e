// The web program as a user meets it, in each browser engine: serves the built site on 127.0.0.1
// and checks the answer typed from the keyboard, the error box for a pasted text, typing that is
// not digits refused however it arrives, the controls in one column on a phone's screen and the
// window as it is on a wider one, an offline reload, what a phone needs to install the page as an
// app and a Ukrainian browser's decimal comma. Optionally saves Chromium's screenshot of the
// answered window.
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

// Phones' screens, in CSS pixels.
const PHONES = [[360, 640], [320, 568]];
// The page in a frame of a phone's screen size, for an engine whose window cannot be that small.
const inPhoneFrame = (width, height) => `<!doctype html><html><head><meta charset="utf-8">
<title>Phone</title></head><body style="margin:0">
<iframe src="./" style="width:${width}px;height:${height}px;border:0"></iframe>`;
const PHONE_PAGES = Object.fromEntries(
    PHONES.map(([width, height]) => [`/phone-${width}.html`, inPhoneFrame(width, height)]));
// The least a finger hits, and the least text size at which phones do not zoom in on a field.
const FINGER = 44;
const UNZOOMED_TEXT = 16;
// The column top to bottom: each field between its captions, the button, the result between its.
const COLUMN = [
  'Кількість боїв на аккаунті', 'field 0', 'Количество боев на аккаунте',
  'Поточний %', 'field 1', 'Текущий %',
  'Бажаний %', 'field 2', 'Желаемый %',
  'button', 'Необхідно замовити', 'result', 'Необходимо заказать',
];

// What a phone's user meets: the screen's width, the page's (a scroll bar aside) and how far it
// scrolls sideways, the controls top to bottom, those that leave the page's width, the heights of
// the fields and the button and the fields' text sizes.
const phoneLayout = (framed) => {
  const page = framed ? document.querySelector('iframe').contentDocument : document;
  const root = page.documentElement;
  const fields = [...page.querySelectorAll('.edit')];
  const name = (element) => {
    if (fields.includes(element)) return `field ${fields.indexOf(element)}`;
    if (element.matches('.button')) return 'button';
    return element.getAttribute('role') === 'status' ? 'result' : element.textContent.trim();
  };
  const box = (element) => element.getBoundingClientRect();
  const controls = [...page.querySelector('.client').children]
      .sort((one, other) => box(one).top - box(other).top);
  const outside = (element) => box(element).left < 0 || box(element).right > root.clientWidth;
  return {
    screen: page.defaultView.innerWidth,
    width: root.clientWidth,
    scrollWidth: root.scrollWidth,
    order: controls.map(name),
    outside: controls.filter(outside).map(name),
    heights: [...fields, page.querySelector('.client > .button')].map((each) => box(each).height),
    fontSizes: fields.map((element) => parseFloat(getComputedStyle(element).fontSize)),
  };
};

// The error box: whether it is open, where it is and its OK button's size.
const errorBox = (framed) => {
  const page = framed ? document.querySelector('iframe').contentDocument : document;
  const dialog = page.querySelector('dialog');
  const {left, right, top, bottom} = dialog.getBoundingClientRect();
  const {width, height} = dialog.querySelector('.button').getBoundingClientRect();
  return {open: dialog.open, left, right, top, bottom, ok: {width, height}};
};

// A desktop's window, and the window's own width with its frame.
const WINDOW_WIDE = {width: 800, height: 600};
const WINDOW_WIDTH = 623;
// The window's size with its frame, its client area's, and the fields' and the button's places
// in it, as the program lays them out.
const windowGeometry = () => {
  const size = (element) => [element.offsetWidth, element.offsetHeight];
  const place = (element) => [element.offsetLeft, element.offsetTop, ...size(element)];
  return [size(document.querySelector('.form')), size(document.querySelector('.client')),
          ...[...document.querySelectorAll('.client > .edit, .client > .button')].map(place)];
};
const WINDOW_GEOMETRY = [[623, 244], [615, 217], [56, 36, 121, 34], [288, 36, 121, 34],
                         [455, 36, 121, 34], [8, 144, 241, 51]];

const field = (browser, index) =>
  browser.script((i) => document.querySelectorAll('.edit')[i].value, index);

// One browser of the engine, in `language`, for the checks that `define` registers; each check
// opens the page afresh and leaves no page error behind.
function inBrowser(engine, language, define) {
  describe(`${engine} in ${language}`, () => {
    const context = {};
    before(async () => {
      context.server = await serveSite(site, PHONE_PAGES);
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
        const {kept = '12'} = composition;
        await open(browser, url);
        await browser.press('12');
        await compose(browser, composition);
        assert.equal(await field(browser, 0), kept);
        await browser.press('End', '3');
        assert.equal(await field(browser, 0), `${kept}3`);
        await browser.press('Backspace');
        assert.equal(await field(browser, 0), kept);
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

    // A finger's height for every field and button, and field text that phones do not zoom in on.
    for (const [width, height] of PHONES) {
      check(`a ${width} x ${height} phone screen shows the controls in one column`,
            async (browser, {url}) => {
        // Where the window cannot be made that small, the page sits in a frame of that size.
        const inFrame = !(await browser.setViewport(width, height));
        try {
          if (inFrame) {
            await browser.open(`${url}phone-${width}.html`);
            await waitFor(browser, () => 'ready' in
                document.querySelector('iframe').contentDocument.documentElement.dataset,
                          'ready page in the frame');
            await browser.script(() => document.querySelector('iframe').contentWindow.focus());
          } else {
            await open(browser, url);
          }
          const layout = await browser.script(phoneLayout, inFrame);
          const described = JSON.stringify(layout);
          assert.equal(layout.screen, width);
          assert.ok(layout.scrollWidth <= layout.width, described);
          assert.deepEqual(layout.outside, [], described);
          assert.deepEqual(layout.order, COLUMN, described);
          assert.ok(layout.heights.every((tall) => tall >= FINGER), described);
          assert.ok(layout.fontSizes.every((size) => size >= UNZOOMED_TEXT), described);
          await typeAccount(browser);
          assert.deepEqual(await result(browser, inFrame), ['134', RED]);
          // The longest message the window reports: the desired share is out of reach.
          await browser.press('Shift+Tab', '99', 'Shift+Tab', '1', 'Tab', 'Tab', ' ');
          const box = await browser.script(errorBox, inFrame);
          assert.ok(box.open, JSON.stringify(box));
          assert.ok(box.left >= 0 && box.right <= width && box.top >= 0 && box.bottom <= height,
                    JSON.stringify(box));
          assert.ok(box.ok.height >= FINGER && box.ok.width >= FINGER, JSON.stringify(box));
          await browser.press('Enter');
          assert.equal((await browser.script(errorBox, inFrame)).open, false);
        } finally {
          if (!inFrame) await browser.setViewport(WINDOW_WIDE.width, WINDOW_WIDE.height, false);
        }
      });
    }

    check('from the window\'s width up, the page shows the window as it is',
          async (browser, {url}) => {
      try {
        // The window's own width where the engine's window can be made that narrow.
        for (const width of [WINDOW_WIDTH, WINDOW_WIDE.width]) {
          const sized = await browser.setViewport(width, WINDOW_WIDE.height, false);
          if (!sized && width !== WINDOW_WIDE.width) continue;
          await open(browser, url);
          assert.deepEqual(await browser.script(windowGeometry), WINDOW_GEOMETRY, `${width} wide`);
        }
      } finally {
        await browser.setViewport(WINDOW_WIDE.width, WINDOW_WIDE.height, false);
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
