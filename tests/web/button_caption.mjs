// The button's caption as each browser engine draws it, from screenshots: disabled (at start) and
// enabled (the fields filled), the engines must agree on its colour, its ink and how much bolder
// it is than the same text in the regular weight (the caption is bold italic, in a face with no
// bold, which each engine would make up its own way: the page draws that bold itself).
//
// Usage: node tests/web/button_caption.mjs SITE_DIR [--engines chromium,firefox,webkit]
// The engines default to $WEB_ENGINES, else all three, which are compared with each other.
import assert from 'node:assert/strict';
import {before, test} from 'node:test';
import {parseArgs} from 'node:util';

import {ENGINES, launch} from './browsers.mjs';
import {open, pageErrors, serveSite, typeAccount} from './page.mjs';
import {stop} from './site_server.mjs';

const {values: options, positionals: [site]} = parseArgs({
  allowPositionals: true,
  options: {
    engines: {type: 'string', default: process.env.WEB_ENGINES || ENGINES.join(',')},
  },
});

// The engines draw the same black text with different ink, the regular weight as much as the
// bold: WebKitGTK's has up to a fifth less than Chromium's. The bold, as a multiple of each
// engine's own regular, must agree more closely: left to the engines, Chromium's bold drew 1.7
// times the ink of its regular weight, WebKit's 1.7 to 1.9 times, Firefox's 1.4 times.
const INK_SPREAD = 0.2;
const BOLD_SPREAD = 0.1;
const BOLDER_THAN_REGULAR = 1.25;
// Inside the button's raised border and its focus outline.
const INSET = 7;

// The whole viewport, as a PNG in base64 (WebKit's element screenshots come out black).
function screenshot(browser) {
  return browser.page ? browser.page.screenshot({encoding: 'base64'}) :
                        browser.driver.takeScreenshot();
}

// The caption's box inside the button, and the same text drawn beside the window in the regular
// weight, in the button's colour on the button's face; both in CSS pixels, once painted.
const layOut = (inset) => {
  const button = document.querySelector('.button');
  const style = getComputedStyle(button);
  const regular = document.getElementById('regular') ?? document.createElement('span');
  regular.id = 'regular';
  regular.textContent = button.textContent;
  Object.assign(regular.style, {
    position: 'fixed', left: '0', bottom: '0', padding: '8px', font: style.font,
    fontWeight: 'normal', color: style.color, textShadow: style.textShadow,
    background: style.backgroundColor,
  });
  document.body.append(regular);
  const box = (element, margin) => {
    const rect = element.getBoundingClientRect();
    return [rect.left + margin, rect.top + margin, rect.width - 2 * margin,
            rect.height - 2 * margin];
  };
  return new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted)))
      .then(() => ({caption: box(button, inset), regular: box(regular, 0),
                    face: style.backgroundColor}));
};

// Within each box of the screenshot: the ink, how much darker than the face its pixels are (in
// CSS pixels of full black), and the darkest pixel's colour.
const measure = async (png, boxes, face) => {
  // Decoded from its bytes: the page's policy lets it load no image from elsewhere.
  const bytes = Uint8Array.from(atob(png), (character) => character.charCodeAt(0));
  const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
  const scale = devicePixelRatio;
  const faceProbe = document.createElement('canvas').getContext('2d');
  faceProbe.fillStyle = face;
  faceProbe.fillRect(0, 0, 1, 1);
  const lightness = (data, i) => data[i] + data[i + 1] + data[i + 2];
  const faceLightness = lightness(faceProbe.getImageData(0, 0, 1, 1).data, 0);
  return boxes.map(([left, top, width, height]) => {
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(width * scale);
    canvas.height = Math.round(height * scale);
    const context = canvas.getContext('2d');
    context.drawImage(image, -Math.round(left * scale), -Math.round(top * scale));
    const {data} = context.getImageData(0, 0, canvas.width, canvas.height);
    let ink = 0;
    let darkest = 0;
    for (let i = 0; i < data.length; i += 4) {
      ink += Math.max(0, faceLightness - lightness(data, i)) / faceLightness;
      if (lightness(data, i) < lightness(data, darkest)) darkest = i;
    }
    return {ink: ink / scale ** 2, darkest: `rgb(${[...data.slice(darkest, darkest + 3)]})`};
  });
};

async function caption(browser) {
  const {caption: box, regular, face} = await browser.script(layOut, INSET);
  const png = await screenshot(browser);
  const [drawn, regularDrawn] = await browser.script(measure, png, [box, regular], face);
  return {...drawn, bolder: drawn.ink / regularDrawn.ink};
}

// Each engine's caption, disabled then enabled.
const drawn = {};
const engines = options.engines.split(',');
before(async () => {
  for (const engine of engines) {
    const server = await serveSite(site);
    const browser = await launch(engine);
    try {
      await open(browser, server.url);
      drawn[engine] = {disabled: await caption(browser)};
      await typeAccount(browser);
      drawn[engine].enabled = await caption(browser);
      assert.deepEqual(await pageErrors(browser), []);
    } finally {
      await browser.close();
      await stop(server);
    }
  }
});

for (const state of ['disabled', 'enabled']) {
  test(`the ${state} button's caption is drawn alike, bold`, () => {
    const captions = engines.map((engine) => ({engine, ...drawn[engine][state]}));
    const described = JSON.stringify(captions);
    // The desktop programs' button text: black, or grey while disabled.
    const colour = state === 'enabled' ? 'rgb(0,0,0)' : 'rgb(128,128,128)';
    assert.ok(captions.every(({darkest}) => darkest === colour), described);
    const most = Math.max(...captions.map(({ink}) => ink));
    assert.ok(captions.every(({ink}) => ink >= most * (1 - INK_SPREAD)), described);
    const boldest = Math.max(...captions.map(({bolder}) => bolder));
    assert.ok(captions.every(({bolder}) => bolder >= boldest * (1 - BOLD_SPREAD)), described);
    assert.ok(captions.every(({bolder}) => bolder >= BOLDER_THAN_REGULAR), described);
  });
}
