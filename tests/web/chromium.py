"""Headless Chromium and a local server for the pages it opens, for the web program's measurements
(bench/web/measure.py). Needs Debian's chromium, chromium-driver and python3-selenium (run with
/usr/bin/python3).
"""

import functools
import http.server
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(directory):
    """Serves `directory` on 127.0.0.1 from a thread of its own; returns the server."""
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def url(server):
    return 'http://127.0.0.1:%d/' % server.server_address[1]


def new_browser(language='en-US', console=False):
    """A fresh headless browser whose pages see `language` as the user's; with `console`, what
    pages write to their console can be read from its 'browser' log."""
    options = webdriver.ChromeOptions()
    options.add_argument('--lang=' + language)
    options.add_experimental_option('prefs', {'intl.accept_languages': language})
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--window-size=800,600'):
        options.add_argument(argument)
    if console:
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
