#!/usr/bin/python3
"""Opens the site in headless Chromium from a local server and prints the time from navigation to
the program's window being ready (the page's "interactive" mark), the median of several loads.

Usage: bench/web/measure.py SITE_DIR
"""

import os
import statistics
import sys

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests',
                                'web'))
from chromium import new_browser, serve, url  # noqa: E402

LOADS = 15


def main():
    site_url = url(serve(sys.argv[1]))
    driver = new_browser(console=True)
    try:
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
