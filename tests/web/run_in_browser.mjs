// Runs a GoogleTest program built for the page (Emscripten, -sEXIT_RUNTIME=1) in a browser engine
// (browsers.mjs): serves it on 127.0.0.1 in a page with the site's style sheet, prints what the
// tests print and exits with their exit code.
//
// Usage: node tests/web/run_in_browser.mjs [--engine=ENGINE] [--language=LANG]
//        [--timeout=SECONDS] PROGRAM.js [ARG...]
// ENGINE is chromium, firefox or webkit (default: $WEB_ENGINE, else chromium). ARGs go to the
// program (e.g. --gtest_filter=Form1Test.*); LANG is the browser's language, which the page
// reads numbers in (uk-UA: a decimal comma).
import {access, mkdtemp, rm, symlink, writeFile} from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launch} from './browsers.mjs';
import {serve, stop} from './site_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const STYLE_SHEET = path.join(here, '..', '..', 'app', 'web', 'style.css');

// The runner's options come first, as --name=value; the program's path and its own arguments
// follow.
const options = {engine: process.env.WEB_ENGINE || 'chromium', language: 'en-US', timeout: '600'};
const argv = process.argv.slice(2);
while (argv.length && argv[0].startsWith('--') && argv[0].slice(2).split('=')[0] in options) {
  const [option, value] = argv.shift().slice(2).split('=');
  options[option] = value;
}
const [program, ...programArguments] = argv;

// The program's output and exit code are kept by the page until the runner reads them; an error
// that escapes the program ends the run as a failure.
const page = (name) => `<!doctype html>
<html lang="en">
<meta charset="utf-8">
<title>Tests</title>
<link rel="stylesheet" href="style.css">
<body>
<script>
const testRun = {output: [], exitCode: null};
testRun.output.push('In ' + ${JSON.stringify(options.engine)} + ', whose language is ' +
                    navigator.language + ', which writes ' +
                    new Intl.NumberFormat(navigator.language).format(1.5) + ' for one and a half');
const fail = (message) => {
  testRun.output.push(message);
  if (testRun.exitCode === null) testRun.exitCode = 1;
};
window.addEventListener('error', (event) => fail('error: ' + event.message));
var Module = {
  arguments: ${JSON.stringify(programArguments)},
  print: (text) => testRun.output.push(text),
  printErr: (text) => testRun.output.push(text),
  onExit: (code) => { testRun.exitCode = code; },
  onAbort: (what) => fail('aborted: ' + what),
};
// The tests start once the page is the active one, as a page in front of a user is. Headless
// Firefox never makes its window the system's active one, even under its test mode (a limit of
// the engine's automation, not of the page): there the page is taken as active after a while.
const takenAsActive = ${JSON.stringify(options.engine === 'firefox')};
const start = () => {
  const program = document.createElement('script');
  program.src = ${JSON.stringify(name)};
  document.body.append(program);
};
let waits = 40;
const startWhenActive = () => {
  if (document.hasFocus()) return start();
  if (--waits > 0) return setTimeout(startWhenActive, 50);
  if (takenAsActive) {
    testRun.output.push('The page never became the active one; it is taken as active');
    Document.prototype.hasFocus = () => true;
  }
  start();
};
startWhenActive();
</script>
</body>
</html>
`;

async function main() {
  const name = path.basename(program);
  // A page without its program would only wait for the run to time out.
  try {
    await access(program);
  } catch {
    console.log(`${name}: not built (${program})`);
    return 1;
  }
  const folder = await mkdtemp(path.join(os.tmpdir(), 'page-tests-'));
  const timeout = Number(options.timeout) * 1000;
  let run = null;
  try {
    await writeFile(path.join(folder, 'index.html'), page(name));
    await symlink(path.resolve(STYLE_SHEET), path.join(folder, 'style.css'));
    for (const built of [name, name.replace(/\.js$/, '.wasm')]) {
      await symlink(path.resolve(path.dirname(program), built), path.join(folder, built));
    }
    const server = await serve(folder);
    const browser = await launch(options.engine, options.language, timeout);
    try {
      // The tests run in the page's one thread: the browser answers once they are done.
      await browser.open(server.url);
      const deadline = Date.now() + timeout;
      while (!run || run.exitCode === null) {
        if (Date.now() > deadline) {
          console.log(`${name}: no exit within ${options.timeout} s`);
          break;
        }
        run = await browser.script(() => testRun);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    } catch (error) {
      console.log(`${name}: ${error.message}`);
    } finally {
      await browser.close();
      await stop(server);
    }
  } finally {
    await rm(folder, {recursive: true, force: true});
  }
  if (run) console.log(run.output.join('\n'));
  return run?.exitCode ?? 1;
}

process.exitCode = await main();
