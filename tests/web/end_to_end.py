#!/usr/bin/python3
"""The web program as a user meets it: serves the built site on 127.0.0.1, opens it in headless
Chromium and checks the answer typed from the keyboard, the error box for a pasted text, the
fit on a phone's screen and an offline reload. Optionally saves a screenshot of the answered
window.

Usage: tests/web/end_to_end.py SITE_DIR [--screenshot PATH]
Needs Debian's chromium, chromium-driver and python3-selenium (run with /usr/bin/python3).
"""

import argparse
import functools
import http.server
import sys
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

TIMEOUT = 20
RED = 'rgb(255, 0, 0)'
# Unicode's first-strong isolate and its end, which set a quoted text apart in the error box.
ISOLATES = str.maketrans('', '', '\u2068\u2069')

site = None
screenshot = None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def new_browser():
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox', '--window-size=800,600'):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


class WebProgram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(site)
        cls.url = 'http://127.0.0.1:%d/' % cls.server.server_address[1]

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()

    def setUp(self):
        self.browser = new_browser()
        self.addCleanup(self.browser.quit)

    def open(self):
        self.browser.get(self.url)
        self.wait_until_ready()

    def wait_until_ready(self):
        WebDriverWait(self.browser, TIMEOUT).until(
            lambda b: b.execute_script("return 'ready' in document.documentElement.dataset"))

    def script(self, code, *arguments):
        return self.browser.execute_script(code, *arguments)

    def keys(self, *keys):
        ActionChains(self.browser).send_keys(*keys).perform()

    def result(self):
        return self.script("""
            const label = [...document.querySelectorAll('.label')]
                .find((l) => l.getAttribute('role') === 'status');
            return [label.textContent, getComputedStyle(label).color];""")

    def type_account(self):
        self.keys('1000', Keys.TAB, '48', Keys.TAB, '50', Keys.TAB, Keys.SPACE)

    def test_answer_from_the_keyboard(self):
        self.open()
        self.type_account()
        self.assertEqual(self.result(), ['134', RED])
        self.assertEqual(self.script('return document.activeElement.tagName'), 'BUTTON')
        if screenshot:
            self.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': 680, 'height': 290, 'deviceScaleFactor': 1, 'mobile': False})
            self.browser.save_screenshot(screenshot)

    def test_pasted_text_is_reported_in_a_modal_box(self):
        self.open()
        self.keys('1000', Keys.TAB, '48', Keys.TAB, '50')
        ActionChains(self.browser).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()
        self.assertEqual(self.script('return document.activeElement.value'), '48')
        # The field's text is selected on entry; the paste replaces it.
        self.browser.execute_cdp_cmd('Input.insertText', {'text': '4x'})
        self.assertEqual(self.script('return document.activeElement.value'), '4x')
        self.keys(Keys.TAB, Keys.TAB, Keys.SPACE)
        box = self.script("""
            const box = document.querySelector('dialog');
            return [box.open, box.matches(':modal'), box.getAttribute('role'),
                    box.querySelector('.caption-bar').textContent,
                    box.querySelector('.error-text').textContent];""")
        self.assertEqual(box[:4], [True, True, 'alertdialog', 'Project1'])
        self.assertEqual(box[4].translate(ISOLATES), "'4x' is not a valid floating point value.")
        self.keys(Keys.ENTER)
        self.assertFalse(self.script("return document.querySelector('dialog').open"))
        self.assertEqual(self.script('return document.activeElement.tagName'), 'BUTTON')
        self.assertEqual(self.result()[0], '')

    def test_a_phone_screen_shows_the_whole_window(self):
        self.browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 360, 'height': 640, 'deviceScaleFactor': 2, 'mobile': True})
        self.open()
        fit = self.script("""
            const page = document.documentElement;
            const form = document.querySelector('.form').getBoundingClientRect();
            return [page.scrollWidth, page.clientWidth, form.left, form.right];""")
        scroll_width, width, left, right = fit
        self.assertLessEqual(scroll_width, width)
        self.assertGreaterEqual(left, 0)
        self.assertLessEqual(right, width)
        # Scaled, not reflowed: still the whole window, within a pixel.
        self.assertGreater(right - left, width - 2)
        self.type_account()
        self.assertEqual(self.result(), ['134', RED])

    def test_works_offline_after_the_first_visit(self):
        self.open()
        WebDriverWait(self.browser, TIMEOUT).until(
            lambda b: b.execute_script('return navigator.serviceWorker.controller !== null'))
        self.browser.execute_cdp_cmd('Network.enable', {})
        self.browser.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
        self.open()
        self.type_account()
        self.assertEqual(self.result(), ['134', RED])


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--screenshot')
    arguments, rest = parser.parse_known_args()
    site = arguments.site
    screenshot = arguments.screenshot
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
