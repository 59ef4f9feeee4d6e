#!/usr/bin/python3
"""Opens pages in headless Chromium from a local server and prints what they measure: the
projection's worst case (worst_case.html, from worst_case.cpp) and the time from navigation to
the program's window being ready in the site (the page's "interactive" mark), each the median of
several loads.

Usage: bench/web/measure.py WORST_CASE_DIR SITE_DIR
"""

import os
import re
import statistics
import sys
import time

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests',
                                'web'))
from chromium import new_browser, serve, url  # noqa: E402

LOADS = 15
WORST_CASE_LOADS = 5


def worst_case(driver, page):
    """Loads the worst case's page and returns the time it prints, in milliseconds."""
    driver.get(page)
    deadline = time.time() + 60
    while time.time() < deadline:
        for entry in driver.get_log('browser'):
            found = re.search(r'worst case .*: ([0-9.]+) ms', entry['message'])
            if found:
                return float(found.group(1))
        time.sleep(0.2)
    raise RuntimeError('the worst case printed nothing within a minute')


def main():
    worst_case_url = url(serve(sys.argv[1]))
    site_url = url(serve(sys.argv[2]))
    driver = new_browser(console=True)
    try:
        # The first load shares the processor with the browser's own start-up, so the page is
        # loaded several times.
        bests = [worst_case(driver, worst_case_url + 'worst_case.html')
                 for _ in range(WORST_CASE_LOADS)]
        print('browser: worst case median %.1f ms of %d loads (from %.1f to %.1f), each the best'
              ' of its runs' % (statistics.median(bests), WORST_CASE_LOADS, min(bests),
                                max(bests)))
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
