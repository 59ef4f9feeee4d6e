// An input method's compositions as each engine's driver can give them (browsers.mjs). Chromium's
// DevTools protocol composes any text: Input.imeSetComposition opens or updates a composition (an
// empty one cancels it, as Escape does) and Input.insertText commits it. WebKitGTK's driver
// composes only a character that no key of the keyboard makes, and commits it at once; Firefox's
// composes nothing.

// The cases a field must come through: the composition's steps, each ['compose', text],
// ['commit', text] or ['keys', ...steps of browser.press], whether WebKit's driver can give it,
// and the field's text after it, from '12' (kept: what it was unless given). A dead key of the
// US-International layout opens a composition of its accent, which the next key commits together
// with it, as one character or as both; the field keeps the digit.
export const COMPOSITIONS = {
  'a letter committed': {steps: [['compose', 'я'], ['commit', 'я']]},
  'a character no key makes, committed': {steps: [['compose', '😀'], ['commit', '😀']],
                                          webkit: true},
  'a composition emptied': {steps: [['compose', 'я'], ['compose', '']]},
  'a composition cancelled by Escape': {steps: [['compose', 'я'], ['keys', 'Escape'],
                                                ['compose', '']]},
  'a digit turned into a letter': {steps: [['compose', '7'], ['compose', 'я'], ['commit', 'я']]},
  "dead key ' then e": {steps: [['compose', "'"], ['commit', 'é']]},
  "dead key ' then a digit": {steps: [['compose', "'"], ['commit', "'1"]], kept: '121'},
  'a composition left open, the field left and entered again':
      {steps: [['compose', 'я'], ['keys', 'Tab', 'Shift+Tab']]},
};

// Whether the driver of `engine` can give the composition.
export const canCompose = (engine, {webkit = false}) =>
  engine === 'chromium' || (engine === 'webkit' && webkit);

// Gives the focused field the composition's steps, where the driver of `browser` can
// (canCompose).
export async function compose(browser, {steps}) {
  if (browser.engine === 'webkit') {
    for (const [kind, text] of steps) if (kind === 'commit') await browser.press(text);
    return;
  }
  const session = await browser.page.createCDPSession();
  try {
    for (const [kind, ...values] of steps) {
      const [text] = values;
      if (kind === 'compose') {
        await session.send('Input.imeSetComposition',
                           {text, selectionStart: text.length, selectionEnd: text.length});
      } else if (kind === 'commit') {
        await session.send('Input.insertText', {text});
      } else {
        await browser.press(...values);
      }
    }
  } finally {
    await session.detach();
  }
}
