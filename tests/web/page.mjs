// What the checks of the web program share, in any engine (browsers.mjs): the site served with an
// error collector, the page made ready, the window's answer read, the account typed, a paste.
import {serve} from './site_server.mjs';

export const TIMEOUT_MS = 20000;
export const RED = 'rgb(255, 0, 0)';

// Placed first in the page, before its Content-Security-Policy takes effect: keeps what escapes
// the page's scripts, what it writes to the console as an error, the files it fails to load and
// what its policy refuses, for engines whose driver does not report them.
const COLLECTOR = `<script>
window.pageErrors = [];
addEventListener('error', (event) => pageErrors.push(event.message ||
    'failed to load ' + (event.target.src || event.target.href)), true);
addEventListener('unhandledrejection', (event) => pageErrors.push(String(event.reason)));
addEventListener('securitypolicyviolation', (event) => pageErrors.push(
    'refused by the policy (' + event.effectiveDirective + '): ' + event.blockedURI));
const consoleError = console.error;
console.error = (...args) => { pageErrors.push(args.join(' ')); consoleError(...args); };
</script>`;

// Serves the built site, its pages carrying the collector; `extra` maps paths to more pages.
export function serveSite(site, extra = {}) {
  return serve(site, extra, (name, text) => text.replace('<head>', '<head>' + COLLECTOR));
}

export async function waitFor(browser, check, what, ...args) {
  const deadline = Date.now() + TIMEOUT_MS;
  while (!(await browser.script(check, ...args))) {
    if (Date.now() > deadline) throw new Error(`${browser.engine}: no ${what} within ${TIMEOUT_MS} ms`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The page made ready; if it never is, the failure says what the page met on the way.
export async function open(browser, url) {
  await browser.open(url);
  try {
    await waitFor(browser, () => 'ready' in document.documentElement.dataset, 'ready page');
  } catch (error) {
    error.message += `; the page met ${JSON.stringify(await pageErrors(browser))}`;
    throw error;
  }
}

// Every error the page met, as the driver and the page's collector saw them.
export async function pageErrors(browser) {
  const collected = await browser.script(() => window.pageErrors || []);
  return [...browser.errors.splice(0), ...collected];
}

// The result label's text and colour, in the page or in the page of its first frame.
export function result(browser, inFrame = false) {
  return browser.script((framed) => {
    const page = framed ? document.querySelector('iframe').contentDocument : document;
    const label = page.querySelector('[role=status]');
    return [label.textContent, getComputedStyle(label).color];
  }, inFrame);
}

export const typeAccount = (browser) => browser.press('1000', 'Tab', '48', 'Tab', '50', 'Tab', ' ');

export const focused = (browser) => browser.script(() => {
  const element = document.activeElement;
  const field = [...document.querySelectorAll('.edit')].indexOf(element);
  return field >= 0 ? field : element.tagName;
});

// A user's paste over the focused field's selection: the text copied with Ctrl+C from a scratch
// text box outside the window, then Ctrl+V in the field, which gets back its focus and selection.
// False, and nothing done, when no field has the focus.
export async function paste(browser, text) {
  const copying = await browser.script((copied) => {
    const field = document.activeElement;
    if (field?.tagName !== 'INPUT') return false;
    const scratch = document.createElement('textarea');
    scratch.id = 'scratch';
    scratch.style.position = 'fixed';
    scratch.style.top = '-200px';
    document.body.append(scratch);
    window.scratchFor = [field, field.selectionStart, field.selectionEnd];
    scratch.value = copied;
    scratch.focus();
    scratch.select();
    return true;
  }, text);
  if (!copying) return false;
  await browser.press('Control+c');
  await browser.script(() => {
    const [field, start, end] = window.scratchFor;
    document.getElementById('scratch').remove();
    field.focus();
    field.setSelectionRange(start, end);
  });
  await browser.press('Control+v');
  return true;
}
