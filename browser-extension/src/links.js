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
  const NOT_CONFIRMED =
    'Zelvaronix Download Manager did not confirm that it took the links. ' +
    'Start a current version of the program, or look at its log for the reason.';

  // The program reads one message of at most this many bytes per start:
  // larger batches go in several messages.
  const MESSAGE_LIMIT = 512 * 1024;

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

  // After it has stored the links the program answers {"taken": count}.
  function isTakenAnswer(answer) {
    return answer !== null && typeof answer === 'object' && Number.isInteger(answer.taken) && answer.taken >= 0;
  }

  // What the taken answer means for a message of `sent` links: done only
  // when every link was taken.
  function takenResult(answer, sent) {
    if (!isTakenAnswer(answer)) return { ok: false, error: NOT_CONFIRMED, detail: JSON.stringify(answer) };
    if (answer.taken >= sent) return { ok: true, taken: answer.taken };
    const error =
      answer.taken === 0
        ? 'Zelvaronix Download Manager took none of the links. Look at its log for the reason.'
        : `Zelvaronix Download Manager took ${answer.taken} of ${sent} links. Look at its log for the reason.`;
    return { ok: false, error, taken: answer.taken };
  }

  // Link records in messages of at most `limit` bytes each (UTF-8), in
  // their order; a record larger than the limit goes alone.
  function splitMessages(records, limit = MESSAGE_LIMIT) {
    const encoder = new TextEncoder();
    const overhead = encoder.encode(JSON.stringify(linksMessage([]))).length;
    const messages = [];
    let batch = [];
    let size = overhead;
    for (const record of records || []) {
      const bytes = encoder.encode(JSON.stringify(linkRecord(record))).length + 1;
      if (batch.length > 0 && size + bytes > limit) {
        messages.push(linksMessage(batch));
        batch = [];
        size = overhead;
      }
      batch.push(record);
      size += bytes;
    }
    if (batch.length > 0) messages.push(linksMessage(batch));
    return messages;
  }

  function parsedHttp(url) {
    if (!isHandable(url)) return null;
    return new URL(url);
  }

  // The Referer a browser sends for `linkUrl` from the page `pageUrl` under
  // "strict-origin-when-cross-origin": the page's address (without its
  // fragment and user name) to its own origin, only the origin elsewhere,
  // nothing from https to http. Never the fragment.
  function refererFor(pageUrl, linkUrl) {
    const page = parsedHttp(pageUrl);
    const link = parsedHttp(linkUrl);
    if (!page) return '';
    if (link && page.protocol === 'https:' && link.protocol === 'http:') return '';
    page.hash = '';
    page.username = '';
    page.password = '';
    if (link && link.origin === page.origin) return page.href;
    return page.origin + '/';
  }

  // Whether `linkUrl` lies on the site of `pageUrl`: the same scheme and the
  // page's host, one of its subdomains, or the host without "www.". Narrower
  // than the registrable domain, so that no cookie goes to another site.
  function onPageSite(pageUrl, linkUrl) {
    const page = parsedHttp(pageUrl);
    const link = parsedHttp(linkUrl);
    if (!page || !link || page.protocol !== link.protocol) return false;
    const site = page.hostname.replace(/^www\./, '');
    return link.hostname === page.hostname || link.hostname === site || link.hostname.endsWith('.' + site);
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
    NOT_CONFIRMED,
    MESSAGE_LIMIT,
    isHandable,
    handableLinks,
    cookieHeader,
    linkRecord,
    linksMessage,
    isProgramAnswer,
    isTakenAnswer,
    takenResult,
    splitMessages,
    refererFor,
    onPageSite,
    meetsMinimumSize,
    describeHostError,
  };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.ZdmLinks = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
