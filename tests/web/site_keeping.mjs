// What the checks of keeping the site for offline use share: the errors the page raised.
import {pageErrors} from './page.mjs';

// Chromium notes a worker script it failed to fetch in the page's console itself, as it notes any
// failed load; the page raises nothing.
const FETCH_NOTICE = 'An unknown error occurred when fetching the script.';
export const raised = async (browser) =>
  (await pageErrors(browser)).filter((error) => error !== FETCH_NOTICE);
