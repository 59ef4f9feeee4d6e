#!/usr/bin/python3
"""The web program as a user meets it: serves the built site on 127.0.0.1, opens it in headless
Chromium and checks the answer typed from the keyboard, the error box for a pasted text, the
fit on a phone's screen, an offline reload and what a phone needs to install the page as an app.
Optionally saves a screenshot of the answered window.

Usage: tests/web/end_to_end.py SITE_DIR [--screenshot PATH]
Needs Debian's chromium, chromium-driver and python3-selenium (run with /usr/bin/python3).
"""

import argparse
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from chromium import new_browser, serve, url

TIMEOUT = 20
RED = 'rgb(255, 0, 0)'
# Unicode's first-strong isolate and its end, which set a quoted text apart in the error box.
ISOLATES = str.maketrans('', '', '\u2068\u2069')

site = None
screenshot = None


class PageTest(unittest.TestCase):
    """The site served and a fresh headless browser for each test."""

    @classmethod
    def setUpClass(cls):
        cls.server = serve(site)
        cls.url = url(cls.server)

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



class WebProgram(PageTest):
    """What a user does with the window."""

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

    def open_kept_for_offline(self):
        """Opens the page and waits until its service worker has taken it over."""
        self.open()
        WebDriverWait(self.browser, TIMEOUT).until(
            lambda b: b.execute_script('return navigator.serviceWorker.controller !== null'))

    def test_works_offline_after_the_first_visit(self):
        self.open_kept_for_offline()
        self.browser.execute_cdp_cmd('Network.enable', {})
        self.browser.execute_cdp_cmd('Network.emulateNetworkConditions', {
            'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
        self.open()
        self.type_account()
        self.assertEqual(self.result(), ['134', RED])

    def test_installable_as_an_app(self):
        self.open_kept_for_offline()
        errors = self.browser.execute_cdp_cmd('Page.getInstallabilityErrors', {})
        self.assertEqual(errors['installabilityErrors'], [])
        # Home screens that take no SVG want these two sizes as bitmaps.
        loaded = self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            fetch('manifest.webmanifest').then(r => r.json()).then(manifest => Promise.all(
                manifest.icons.filter(icon => icon.type === 'image/png').map(icon =>
                    new Promise(resolve => {
                        const image = new Image();
                        image.onload = () => resolve(icon.sizes + '=' + image.naturalWidth + 'x' +
                                                     image.naturalHeight);
                        image.onerror = () => resolve(icon.sizes + ' missing');
                        image.src = icon.src;
                    })))).then(done);""")
        self.assertEqual(sorted(loaded), ['192x192=192x192', '512x512=512x512'])


class PageControls(PageTest):
    """The controls' rules as the page's own elements keep them."""

    def field(self, index):
        return "document.querySelectorAll('.edit')[%d]" % index

    def value(self, index):
        return self.script('return %s.value' % self.field(index))

    def focused_field(self):
        return self.script("return [...document.querySelectorAll('.edit')]"
                           ".indexOf(document.activeElement)")

    def test_fields_take_typed_digits_only_and_pasted_text_up_to_their_length(self):
        self.open()
        self.keys('1a-2,3 ')
        self.assertEqual(self.value(0), '123')
        self.script('%s.select()' % self.field(0))
        self.browser.execute_cdp_cmd('Input.insertText', {'text': '12345678'})
        self.assertEqual(self.value(0), '123456')
        self.assertEqual(self.script('return %s.inputMode' % self.field(0)), 'numeric')

    def test_keys_move_along_the_keyboard_order(self):
        self.open()
        # The disabled button is skipped: from the last field Tab goes round to the first.
        self.keys('1', Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(self.focused_field(), 0)
        self.keys(Keys.TAB, '2', Keys.TAB, '3', Keys.TAB)
        self.assertEqual(self.script('return document.activeElement.tagName'), 'BUTTON')
        # Arrows on the button move the focus; the field entered has its text selected.
        self.keys(Keys.ARROW_LEFT)
        self.assertEqual(self.focused_field(), 2)
        self.assertEqual(self.script('const e = document.activeElement;'
                                     'return [e.selectionStart, e.selectionEnd]'), [0, 1])
        self.keys(Keys.TAB, Keys.ARROW_RIGHT)
        self.assertEqual(self.focused_field(), 0)

    def test_enter_and_escape_in_a_field_do_nothing(self):
        self.open()
        self.keys('1000', Keys.TAB, '48', Keys.TAB, '50', Keys.ENTER, Keys.ESCAPE)
        self.assertEqual(self.result()[0], '')
        self.assertEqual(self.focused_field(), 2)
        self.assertEqual(self.value(2), '50')

    def test_clicks_beside_a_field_leave_it_the_focus(self):
        self.open()
        self.keys('7')
        for target in ('.client', '.label', '.button'):
            element = self.browser.find_element('css selector', target)
            ActionChains(self.browser).move_to_element(element).click().perform()
            self.assertEqual(self.focused_field(), 0, target)
        self.keys('8')
        self.assertEqual(self.value(0), '78')

    def test_pointers(self):
        self.open()
        cursors = self.script("""
            const cursor = (selector) => getComputedStyle(document.querySelector(selector)).cursor;
            return [cursor('.client'), cursor('.label'), cursor('.button'), cursor('.edit')];""")
        self.assertEqual(cursors, ['not-allowed', 'not-allowed', 'not-allowed', 'text'])

    def test_screen_readers_meet_the_captions(self):
        self.open()
        names = self.script("""
            const text = (ids) => ids.split(' ')
                .map((id) => document.getElementById(id).textContent.trim()).join(' / ');
            return [...document.querySelectorAll('.edit, [role=status]')]
                .map((e) => text(e.getAttribute('aria-labelledby')));""")
        self.assertEqual(names, [
            'Кількість боїв на аккаунті / Количество боев на аккаунте',
            'Поточний % / Текущий %', 'Бажаний % / Желаемый %',
            'Необхідно замовити / Необходимо заказать'])


class CommaLanguage(PageTest):
    """A browser in Ukrainian reads and writes a decimal comma."""

    def setUp(self):
        self.browser = new_browser('uk')
        self.addCleanup(self.browser.quit)

    def test_pasted_comma_is_the_separator(self):
        self.open()
        self.keys('1000', Keys.TAB)
        self.browser.execute_cdp_cmd('Input.insertText', {'text': '48,5'})
        self.keys(Keys.TAB, '50', Keys.TAB, Keys.SPACE)
        self.assertFalse(self.script("return document.querySelector('dialog').open"))
        self.assertRegex(self.result()[0], r'^[0-9]+$')

if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--screenshot')
    arguments, rest = parser.parse_known_args()
    site = arguments.site
    screenshot = arguments.screenshot
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
