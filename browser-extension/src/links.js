// Pure helpers of the extension: what is handed to Zelvaronix and how the
// answers of the browser's native-messaging layer are put into words. No
// browser API is touched here, so Node can test these functions as they are.
'use strict';

(function (root) {
  const HOST_NAME = 'com.zelvaronix.zdmchromewrapper';

  const NOT_INSTALLED =
    'Zelvaronix Download Manager is not installed, or not registered with this browser. ' +
    'Install it and start it once: every start registers it with the browsers it knows.';
  const NOT_ALLOWED =
    'Zelvaronix Download Manager does not accept this extension: its registration names another ' +
    'extension identity. Start a current version of the program once to renew it.';
  const NO_ANSWER =
    'Zelvaronix Download Manager was started but did not answer. Check that it starts from a terminal.';

  // Only links the program can download are offered: http and https.
  function isHandable(url) {
    if (typeof url !== 'string' || url === '') return false;
    try {
      const parsed = new URL(url);
      return parsed.protocol === 'http:' || parsed.protocol === 'https:';
    } catch (e) {
      return false;
    }
  }

  // The handable links of a list, in their order, each once.
  function handableLinks(urls) {
    const seen = new Set();
    const out = [];
    for (const url of urls || []) {
      if (!isHandable(url) || seen.has(url)) continue;
      seen.add(url);
      out.push(url);
    }
    return out;
  }

  // The header text that carries a site's cookies, or '' without cookies.
  function cookieHeader(cookies) {
    const pairs = (cookies || []).filter((c) => c && c.name !== undefined).map((c) => `${c.name}=${c.value}`);
    return pairs.length ? 'Cookie: ' + pairs.join('; ') : '';
  }

  // One element of "url_links"; every member is text.
  function linkRecord({ url, header = '', referrer = '', filename = '', useragent = '' }) {
    return {
      url: String(url),
      header: String(header || ''),
      referrer: String(referrer || ''),
      filename: String(filename || ''),
      useragent: String(useragent || ''),
    };
  }

  function linksMessage(records) {
    return { url_links: records.map(linkRecord) };
  }

  // The program writes {"enable": true, ...} before it reads anything.
  function isProgramAnswer(answer) {
    return answer !== null && typeof answer === 'object' && answer.enable === true;
  }

  // A download the browser starts is handed over when its size is unknown
  // or at least the minimum (in megabytes).
  function meetsMinimumSize(bytes, minimumMegabytes) {
    const minimum = Number(minimumMegabytes) > 0 ? Number(minimumMegabytes) * 1024 * 1024 : 0;
    if (!(Number(bytes) > 0)) return true;
    return Number(bytes) >= minimum;
  }

  // The notice for an error text of the native-messaging layer (Chromium
  // and Firefox word them differently).
  function describeHostError(text) {
    const message = String(text || '');
    if (/not found|no such native application|failed to start/i.test(message)) return NOT_INSTALLED;
    if (/forbidden|not allowed|access denied/i.test(message)) return NOT_ALLOWED;
    if (message === '' || /exited|closed|timed out/i.test(message)) return NO_ANSWER;
    return 'Zelvaronix Download Manager could not be reached: ' + message;
  }

  const api = {
    HOST_NAME,
    NOT_INSTALLED,
    NOT_ALLOWED,
    NO_ANSWER,
    isHandable,
    handableLinks,
    cookieHeader,
    linkRecord,
    linksMessage,
    isProgramAnswer,
    meetsMinimumSize,
    describeHostError,
  };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.ZdmLinks = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
