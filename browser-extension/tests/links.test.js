// What the extension hands to the program, checked without a browser:
// node --test browser-extension/tests/
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const links = require('../src/links.js');

test('only http and https links are offered', () => {
  const cases = [
    ['http://127.0.0.1/a.iso', true],
    ['https://example.invalid/b?c=d#e', true],
    ['HTTPS://EXAMPLE.INVALID/', true],
    ['ftp://example.invalid/a', false],
    ['file:///etc/passwd', false],
    ['javascript:alert(1)', false],
    ['data:text/plain,x', false],
    ['blob:https://example.invalid/0a1b', false],
    ['mailto:someone@example.invalid', false],
    ['not a link', false],
    ['', false],
    [undefined, false],
  ];
  for (const [url, expected] of cases) assert.equal(links.isHandable(url), expected, String(url));
});

test('a batch keeps the handable links in their order, each once', () => {
  assert.deepEqual(
    links.handableLinks([
      'http://h/1',
      'mailto:x@h',
      'https://h/2',
      'http://h/1',
      'javascript:void(0)',
      'https://h/3',
    ]),
    ['http://h/1', 'https://h/2', 'https://h/3']
  );
  assert.deepEqual(links.handableLinks([]), []);
  assert.deepEqual(links.handableLinks(undefined), []);
});

test('the cookies of a site become one Cookie header line', () => {
  assert.equal(
    links.cookieHeader([
      { name: 'session', value: 'abc123' },
      { name: 'lang', value: 'en' },
    ]),
    'Cookie: session=abc123; lang=en'
  );
  assert.equal(links.cookieHeader([]), '');
  assert.equal(links.cookieHeader(undefined), '');
});

test('the message has url_links with the five text members the program reads', () => {
  const message = links.linksMessage([
    { url: 'http://h/a', header: 'Cookie: s=1', referrer: 'http://h/', useragent: 'UA/1' },
    { url: 'http://h/b', filename: '/tmp/x/b.bin' },
  ]);
  assert.deepEqual(message, {
    url_links: [
      { url: 'http://h/a', header: 'Cookie: s=1', referrer: 'http://h/', filename: '', useragent: 'UA/1' },
      { url: 'http://h/b', header: '', referrer: '', filename: '/tmp/x/b.bin', useragent: '' },
    ],
  });
  // Framed by the browser as JSON text.
  assert.equal(JSON.parse(JSON.stringify(message)).url_links.length, 2);
});

test("the program's first message is recognised as its answer", () => {
  assert.equal(links.isProgramAnswer(JSON.parse('{"enable": true, "version": "1.85"}')), true);
  for (const other of [null, {}, { enable: false }, { enable: 'true' }, 'enable', 1])
    assert.equal(links.isProgramAnswer(other), false, JSON.stringify(other));
});

test('downloads of unknown size, or at least the minimum, are handed over', () => {
  const MB = 1024 * 1024;
  const cases = [
    [-1, 5, true],
    [0, 5, true],
    [undefined, 5, true],
    [5 * MB - 1, 5, false],
    [5 * MB, 5, true],
    [1, 0, true],
    [1, '', true],
    [2 * MB, '1', true],
  ];
  for (const [bytes, minimum, expected] of cases)
    assert.equal(links.meetsMinimumSize(bytes, minimum), expected, `${bytes} bytes, minimum ${minimum}`);
});

test("the browsers' error texts become a notice the user can act on", () => {
  const cases = [
    ['Specified native messaging host not found.', links.NOT_INSTALLED],
    ['No such native application com.zelvaronix.zdmchromewrapper', links.NOT_INSTALLED],
    ['Failed to start native messaging host.', links.NOT_INSTALLED],
    ['Access to the specified native messaging host is forbidden.', links.NOT_ALLOWED],
    ['Native host has exited.', links.NO_ANSWER],
    ['', links.NO_ANSWER],
  ];
  for (const [text, notice] of cases) assert.equal(links.describeHostError(text), notice, text);
  assert.match(links.describeHostError('Something else'), /could not be reached: Something else$/);
  assert.equal(links.HOST_NAME, 'com.zelvaronix.zdmchromewrapper');
});

test("a hand-over is done only when the program's second answer counts every link", () => {
  const cases = [
    [{ taken: 3 }, 3, true],
    [{ taken: 0 }, 3, false],
    [{ taken: 2 }, 3, false],
    [undefined, 1, false], // gone without a word
    [{ enable: true }, 1, false],
    [{ taken: '3' }, 3, false],
    [{ taken: -1 }, 1, false],
    [{ taken: 1.5 }, 1, false],
  ];
  for (const [answer, sent, ok] of cases) {
    const result = links.takenResult(answer, sent);
    assert.equal(result.ok, ok, JSON.stringify(answer));
    if (!ok) assert.ok(result.error.length > 0);
  }
  assert.match(links.takenResult({ taken: 0 }, 2).error, /took none of the links/);
  assert.match(links.takenResult({ taken: 1 }, 2).error, /took 1 of 2 links/);
  assert.equal(links.takenResult(null, 1).error, links.NOT_CONFIRMED);
});

test('a selection larger than the message limit goes in several messages, in order', () => {
  const records = [];
  for (let i = 0; i < 300; i++) records.push({ url: `https://h.example/file-${i}.bin`, header: 'Cookie: s=' + 'x'.repeat(100) });
  const limit = 8 * 1024;
  const messages = links.splitMessages(records, limit);
  assert.ok(messages.length > 1, `${messages.length} messages`);
  for (const message of messages) assert.ok(new TextEncoder().encode(JSON.stringify(message)).length <= limit);
  assert.deepEqual(
    messages.flatMap((m) => m.url_links.map((r) => r.url)),
    records.map((r) => r.url)
  );
  // Small batches stay one message; none gives none.
  assert.equal(links.splitMessages(records.slice(0, 3)).length, 1);
  assert.deepEqual(links.splitMessages([]), []);
  // A record larger than the limit still goes, alone.
  const huge = { url: 'https://h.example/' + 'y'.repeat(limit) };
  assert.deepEqual(
    links.splitMessages([records[0], huge, records[1]], limit).map((m) => m.url_links.length),
    [1, 1, 1]
  );
});

test('the Referer follows strict-origin-when-cross-origin and never carries the fragment', () => {
  const page = 'https://user:pw@site.example/path/page.html?q=secret#frag';
  const cases = [
    // same origin: the page without fragment and user name
    ['https://site.example/files/a.bin', 'https://site.example/path/page.html?q=secret'],
    // another site, or another origin of the same site: only the origin
    ['https://cdn.other.example/a.bin', 'https://site.example/'],
    ['https://dl.site.example/a.bin', 'https://site.example/'],
    ['https://site.example:8443/a.bin', 'https://site.example/'],
    // from https to http: nothing
    ['http://site.example/a.bin', ''],
    ['http://other.example/a.bin', ''],
  ];
  for (const [link, expected] of cases) assert.equal(links.refererFor(page, link), expected, link);
  assert.equal(links.refererFor('http://127.0.0.1:8000/p.html#x', 'http://localhost:8000/a'), 'http://127.0.0.1:8000/');
  assert.equal(links.refererFor('http://127.0.0.1:8000/p.html#x', 'http://127.0.0.1:8000/a'), 'http://127.0.0.1:8000/p.html');
  for (const bad of ['', undefined, 'file:///home/a/p.html', 'about:blank'])
    assert.equal(links.refererFor(bad, 'https://site.example/a'), '', String(bad));
});

test("only links on the page's own site get its cookies", () => {
  const page = 'https://www.site.example/page.html';
  const cases = [
    ['https://www.site.example/a', true],
    ['https://site.example/a', true],
    ['https://dl.site.example/a', true],
    ['https://site.example.evil.example/a', false],
    ['https://evilsite.example/a', false],
    ['https://other.example/a', false],
    ['http://www.site.example/a', false], // another scheme
    ['mailto:x@site.example', false],
  ];
  for (const [link, expected] of cases) assert.equal(links.onPageSite(page, link), expected, link);
  assert.equal(links.onPageSite('http://127.0.0.1:8000/p', 'http://localhost:8000/a'), false);
  assert.equal(links.onPageSite('http://127.0.0.1:8000/p', 'http://127.0.0.1:9000/a'), true);
});
