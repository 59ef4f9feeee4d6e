#!/usr/bin/python3
"""Runs a GoogleTest program built for the page (Emscripten, -sEXIT_RUNTIME=1) in headless
Chromium: serves it on 127.0.0.1 in a page with the site's style sheet, prints what the tests
print and exits with their exit code.

Usage: tests/web/run_in_chromium.py [--language LANG] [--timeout SECONDS] PROGRAM.js [ARG...]
ARGs go to the program (e.g. --gtest_filter=Form1Test.*); LANG is the browser's language, which
the page reads numbers in (uk-UA: a decimal comma).
"""

import argparse
import json
import os
import sys
import tempfile
import time

from selenium.common.exceptions import TimeoutException, WebDriverException

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402

STYLE_SHEET = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'app', 'web',
                           'style.css')

# The program's output and exit code are kept by the page until the runner reads them; an error
# that escapes the program ends the run as a failure.
PAGE = """<!doctype html>
<html lang="en">
<meta charset="utf-8">
<title>Tests</title>
<link rel="stylesheet" href="style.css">
<body>
<script>
const testRun = {output: [], exitCode: null};
testRun.output.push('In a browser whose language is ' + navigator.language + ', which writes ' +
                    new Intl.NumberFormat(navigator.language).format(1.5) + ' for one and a half');
const fail = (message) => {
  testRun.output.push(message);
  if (testRun.exitCode === null) testRun.exitCode = 1;
};
window.addEventListener('error', (event) => fail('error: ' + event.message));
var Module = {
  arguments: %(arguments)s,
  print: (text) => testRun.output.push(text),
  printErr: (text) => testRun.output.push(text),
  onExit: (code) => { testRun.exitCode = code; },
  onAbort: (what) => fail('aborted: ' + what),
};
</script>
<script src="%(program)s"></script>
</body>
</html>
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--language', default='en-US')
    parser.add_argument('--timeout', type=float, default=600)
    parser.add_argument('program')
    arguments, program_arguments = parser.parse_known_args()
    program = os.path.abspath(arguments.program)
    name = os.path.basename(program)

    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, 'index.html'), 'w', encoding='utf-8') as page:
            page.write(PAGE % {'arguments': json.dumps(program_arguments), 'program': name})
        os.symlink(os.path.abspath(STYLE_SHEET), os.path.join(folder, 'style.css'))
        for built in (name, name[:-len('.js')] + '.wasm'):
            os.symlink(os.path.join(os.path.dirname(program), built), os.path.join(folder, built))
        server = chromium.serve(folder)
        browser = chromium.new_browser(arguments.language)
        try:
            # The tests run in the page's one thread: the browser answers once they are done.
            browser.set_script_timeout(arguments.timeout)
            browser.set_page_load_timeout(arguments.timeout)
            browser.get(chromium.url(server))
            deadline = time.time() + arguments.timeout
            result = None
            while result is None or result['exitCode'] is None:
                if time.time() > deadline:
                    print('%s: no exit within %.0f s' % (name, arguments.timeout))
                    break
                try:
                    result = browser.execute_script('return testRun')
                except (TimeoutException, WebDriverException) as error:
                    print('%s: %s' % (name, error.msg))
                    break
                time.sleep(0.1)
        finally:
            browser.quit()
            server.shutdown()
    if result:
        print('\n'.join(result['output']))
    exit_code = result['exitCode'] if result else None
    sys.exit(exit_code if exit_code is not None else 1)


if __name__ == '__main__':
    main()
