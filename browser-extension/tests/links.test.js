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
