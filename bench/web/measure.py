#!/usr/bin/python3
"""Opens pages in headless Chromium from a local server and prints what they measure: the
projection's worst case (worst_case.html, from worst_case.cpp) and the time from navigation to
the program's window being ready in the site (the page's "interactive" mark), the median of
several loads.

Usage: bench/web/measure.py WORST_CASE_DIR SITE_DIR
"""

import functools
import http.server
import statistics
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

LOADS = 15


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return 'http://127.0.0.1:%d/' % server.server_address[1]


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--no-sandbox'):
        options.add_argument(argument)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def main():
    worst_case_url = serve(sys.argv[1])
    site_url = serve(sys.argv[2])
    driver = browser()
    try:
        driver.get(worst_case_url + 'worst_case.html')
        line = None
        deadline = time.time() + 60
        while line is None and time.time() < deadline:
            for entry in driver.get_log('browser'):
                if 'worst case' in entry['message']:
                    line = entry['message']
            time.sleep(0.2)
        print('browser:', line.split('"')[1] if line and '"' in line else line)
        # A fresh profile for each load would time the fetches; the cache is cleared instead,
        # and the service worker is bypassed, so every file comes from the server.
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        times = []
        for _ in range(LOADS):
            driver.execute_cdp_cmd('Network.clearBrowserCache', {})
            driver.get(site_url)
            WebDriverWait(driver, 20).until(lambda d: d.execute_script(
                "return performance.getEntriesByName('interactive').length > 0"))
            times.append(driver.execute_script(
                "return performance.getEntriesByName('interactive')[0].startTime"))
        print('interactive: median %.0f ms of %d loads (from %.0f to %.0f)' %
              (statistics.median(times), LOADS, min(times), max(times)))
    finally:
        driver.quit()


if __name__ == '__main__':
    main()
