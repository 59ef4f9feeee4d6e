#!/usr/bin/python3
"""Opens pages in headless Chromium from a local server and prints what they measure: the
projection's worst case (worst_case.html, from worst_case.cpp) and the time from navigation to
the program's window being ready in the site (the page's "interactive" mark), the median of
several loads.

Usage: bench/web/measure.py WORST_CASE_DIR SITE_DIR
"""

import os
import statistics
import sys
import time

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests',
                                'web'))
from chromium import new_browser, serve, url  # noqa: E402

LOADS = 15


def main():
    worst_case_url = url(serve(sys.argv[1]))
    site_url = url(serve(sys.argv[2]))
    driver = new_browser(console=True)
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
